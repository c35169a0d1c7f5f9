// The batch invoice on paper and by mail, on each engine: the copies it prints on a direct
// printer, the delivery note with its prices at 0, the customer's copies, the comment of the
// documents it covers, the lines of one article added into one, the further sheets of a
// pre-printed form numbered, the mail copies sent only once the invoice is posted, what a
// printer that fails leaves, and installation "LURV"'s documents by article prefix.

#include "BatchDePrueba.h"
#include "CamposImpresionFactura.h"
#include "ConexionQueFalla.h"
#include "CorreoDeVentas.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "ImpresionBatch.h"
#include "ImpresorasEstacion.h"
#include "ProcesoBatch.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "SentenciaQueFalla.h"
#include "ServidorSmtpDePrueba.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using namespace FacturacionBatch;
using namespace SesionFacturacion;
using FacturasDePrueba::BatchDePrueba;
using FacturasDePrueba::filaCodificada;

// A coded row: the texts at their positions (from 1), blanks elsewhere.
QString codificada(const QList<std::pair<int, QString>> &campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// The entry of a format field: line, column, field, length, decimals, text.
QString campo(char linea, int columna, const char *id, int largo, char decimales = ' ',
              const char *texto = "")
{
    return QLatin1Char(linea) + QString::number(columna).rightJustified(3, u'0') +
           QString::fromLatin1(id).leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + QLatin1Char(decimales) +
           QLatin1Char(' ') + QString::fromLatin1(texto);
}

// The lines received, without the printer's control codes and trailing blanks, empty ones
// left out.
QStringList renglones(const QByteArray &recibido)
{
    QByteArray limpio;
    for (qsizetype i = 0; i < recibido.size(); ++i) {
        const char c = recibido.at(i);
        if (c == '\x1B')
            ++i;
        else if (static_cast<unsigned char>(c) >= 32 || c == '\n')
            limpio += c;
    }
    QStringList lineas;
    for (const QString &l : QString::fromLatin1(limpio).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            lineas << l.trimmed();
    return lineas;
}

// The batch company with a direct printer on a FIFO at this workstation and format "A" of the
// invoice code: company, number and sheet, the delivery note's and the invoice's numbers, the
// customer, the copy's name, the first comment
// line and the order's date; per item its code, description, units and net; the total at the foot.
class ImpresionBatchDePrueba : public BatchDePrueba
{
protected:
    void SetUp() override
    {
        BatchDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        m_tmpdir = qEnvironmentVariable("TMPDIR");
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        LetraRemito = QStringLiteral("R");
        ImpresorasDePrueba::DefinoMatricial();
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT = 1, COPIASREM = 1"));
        formato('A', "C",
                {campo('1', 1, "A00", 15), campo('1', 17, "A15", 13), campo('1', 31, "A39", 13),
                 campo('1', 45, "A22", 13), campo('1', 59, "A23", 13), campo('2', 1, "A02", 15),
                 campo('2', 17, "A14", 10), campo('2', 28, "A30", 40), campo('2', 70, "A43", 8)});
        formato('A', "I",
                {campo('1', 1, "A01", 4), campo('1', 6, "A02", 12), campo('1', 19, "N02", 6, '2'),
                 campo('1', 26, "N10", 10, 'I')});
        formato('A', "P", {campo('1', 19, "L", 6, ' ', "Total:"), campo('1', 26, "N10", 10, 'I')});
        m_dialogos.pidoNumero = [this](const SesionFacturacion::PedidoNumero &pedido) {
            m_pedidos.append(pedido);
            return m_numeros.isEmpty() ? NumeroTomado{} : m_numeros.takeFirst();
        };
    }
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        if (m_tmpdir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir.toLocal8Bit());
        LetraRemito.clear();
        DatosGenerales.NombreEmpresa.clear();
        DatosGenerales.NMOD.clear();
        BatchDePrueba::TearDown();
    }

    void formato(char letra, const char *seccion, const QStringList &entradas)
    {
        for (int i = 0; i < entradas.size(); ++i)
            cambioFila(QStringLiteral("SI641") + QLatin1Char(letra) + QLatin1String(seccion) +
                           QString::number(i + 1).rightJustified(3, u'0'),
                       entradas.at(i));
    }
    // A copy row of the invoice code's kind and format letter, on printer "01" unless said.
    void copia(const QString &clave, const char *nombre, bool valorizada, int porHoja = 0,
               bool mail = false, const char *impresora = "01")
    {
        cambioFila(QStringLiteral("SI141") + clave,
                   codificada({{1, QLatin1String(nombre)},
                               {16, valorizada ? QStringLiteral("S") : QStringLiteral("N")},
                               {17, QStringLiteral("01")},
                               {19, QString::number(porHoja).rightJustified(2, u'0')},
                               {21, QStringLiteral("01")},
                               {23, QStringLiteral("1")},
                               {24, QStringLiteral("A")},
                               {25, QString(QLatin1Char(impresora[0]))},
                               {71, mail ? QStringLiteral("S") : QStringLiteral(" ")},
                               {72, QString(QLatin1Char(impresora[1]))}}));
    }
    FacturacionBatch::Servicios servicios()
    {
        FacturacionBatch::Servicios s;
        s.impresion = ImpresionBatch::Servicios(m_dialogos);
        // The control row the print wrote, which the posting deletes.
        s.impresion.Imprimo = [this, imprimo = s.impresion.Imprimo](DatosPosteo &d) {
            const ResultadoImpresion r = imprimo(d);
            m_control << filas(QStringLiteral("SELECT OPCION FROM CONTROL"));
            if (m_trasImprimir)
                std::exchange(m_trasImprimir, {})();
            return r;
        };
        return s;
    }
    // What the printer received while the run went.
    QStringList corro(const Opciones &o, FacturacionBatch::Resultado *resultado = nullptr)
    {
        ExtremoDelPuerto extremo(m_puerto);
        const FacturacionBatch::Resultado r = ProcesoBatch(o, servicios());
        if (resultado)
            *resultado = r;
        return renglones(extremo.recibido());
    }

    QString m_puerto;
    QString m_tmpdir;
    ServiciosImpresion m_dialogos;
    QList<SesionFacturacion::PedidoNumero> m_pedidos;
    QList<NumeroTomado> m_numeros;
    QStringList m_control;
    std::function<void()> m_trasImprimir; // once, between the print and the posting
};

TEST_P(ImpresionBatchDePrueba, LaFacturaYSuRemitoSalenEnPapelConSusCampos)
{
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    copia(QStringLiteral("FCA02"), "REMITO", false);
    documento("0000001", "000000000001", {{"A1", 2}, {"A2", 1}});
    ejecuto(QStringLiteral("UPDATE PDCABEZA SET COMENTARIO = 'Entregar por la tarde'"));
    filaTablas(QStringLiteral("SI091RE0001R"), QStringLiteral("00000006"));
    FacturacionBatch::Resultado r;
    const QStringList lineas = corro(opciones(), &r);
    ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
    // The delivery note took the next number of its own row; its copy prints no amount.
    EXPECT_EQ(lineas, (QStringList{
                          "Ferreteria Sur  0001-00000001 Hoja 1 de 1.  0001-00000007",
                          "Cliente Uno     ORIGINAL   Entregar por la tarde",
                          "A1   Articulo A1    2,00     200,00",
                          "A2   Articulo A2    1,00     100,00",
                          "Total:     363,00",
                          "Ferreteria Sur  0001-00000007 Hoja 1 de 1.                0001-00000001",
                          "Cliente Uno     REMITO     Entregar por la tarde",
                          "A1   Articulo A1    2,00",
                          "A2   Articulo A2    1,00",
                          "Total:",
                      }))
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_control, QStringList{"Facturacion Batch"});
}

// An invoice past a window's 400 rows prints every line it holds, and its total.
TEST_P(ImpresionBatchDePrueba, UnaFacturaDeMasDe400ItemsImprimeTodasSusLineas)
{
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    documentoDeItems(1, 450);
    FacturacionBatch::Resultado r;
    const QStringList lineas = corro(opciones(), &r);
    ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(lineas.filter(QStringLiteral("Articulo A1")).size(), 450);
    EXPECT_EQ(lineas.last(), QStringLiteral("Total:     544,50"));
    EXPECT_EQ(facturas(), QStringList{"000100000001|0000001|000000000001|450"});
}

// On pre-printed forms each further sheet of the first invoice copy is a form of its own number,
// taken from the invoice's row; the other copies and the posting keep the first.
TEST_P(ImpresionBatchDePrueba, CadaHojaDeLaPrimeraCopiaPreimpresaLlevaSuNumero)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    copia(QStringLiteral("FCA01"), "ORIGINAL", true, 2);
    copia(QStringLiteral("FCA02"), "DUPLICADO", true, 2);
    documento("0000001", "000000000001",
              {{"A1", 1}, {"A2", 1}, {"A1", 1}, {"A2", 1}, {"A1", 1}, {"A2", 1}, {"A1", 1}});
    FacturacionBatch::Resultado r;
    const QStringList lineas = corro(opciones(), &r);
    ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
    QStringList hojas;
    for (const QString &l : lineas)
        if (l.startsWith(QLatin1String("Ferreteria Sur")))
            hojas << l.mid(16);
    EXPECT_EQ(hojas, (QStringList{"0001-00000001 Hoja 1 de 3.", "0001-00000002 Hoja 2 de 3.",
                                  "0001-00000003 Hoja 3 de 3.", "0001-00000001 Hoja 1 de 3.",
                                  "0001-00000001 Hoja 2 de 3.", "0001-00000001 Hoja 3 de 3."}))
        << lineas.join(QLatin1Char('\n')).toStdString();
    // The carried net closes each full sheet and opens the next.
    QStringList transportes;
    for (const QString &l : lineas)
        if (l.startsWith(QLatin1String("Transporte")))
            transportes << l.mid(10).trimmed();
    EXPECT_EQ(transportes, (QStringList{"300,00", "300,00", "500,00", "500,00", "300,00", "300,00",
                                        "500,00", "500,00"}));
    EXPECT_EQ(facturas(), QStringList{"000100000001|0000001|000000000001|7"});
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000003"));
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")), QStringList{"000100000001"});
}

// On pre-printed forms the delivery note's number is asked before the first invoice copy,
// whatever the company says of asking numbers before printing, and both copies print it.
TEST_P(ImpresionBatchDePrueba, ElNumeroDelRemitoPreimpresoSePideAntesDeLaPrimeraCopia)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    copia(QStringLiteral("FCA02"), "REMITO", false);
    for (const char *preguntaAntes : {"N", "S"}) {
        SCOPED_TRACE(preguntaAntes);
        empiezoDeNuevo();
        documento("0000001", "000000000001", {{"A1", 1}});
        DatosGenerales.FactNum = QLatin1String(preguntaAntes);
        m_pedidos.clear();
        m_numeros = {{QStringLiteral("0001"), QStringLiteral("00000009"), {}}};
        FacturacionBatch::Resultado r;
        const QStringList lineas = corro(opciones(), &r);
        EXPECT_EQ(r.fin, Fin::Terminado) << mensajes();
        ASSERT_EQ(m_pedidos.size(), 1);
        EXPECT_EQ(m_pedidos.first().tipo, QStringLiteral("RE"));
        EXPECT_EQ(m_pedidos.first().letra, QStringLiteral("R"));
        EXPECT_EQ(lineas.mid(0, 1),
                  QStringList{"Ferreteria Sur  0001-00000001 Hoja 1 de 1.  0001-00000009"});
        EXPECT_EQ(
            lineas.mid(4, 1),
            QStringList{"Ferreteria Sur  0001-00000009 Hoja 1 de 1.                0001-00000001"})
            << lineas.join(QLatin1Char('\n')).toStdString();
    }
    DatosGenerales.FactNum.clear();
}

// Confirming each pre-printed number once printed: the dialog is asked until a number no
// voucher holds is given, and the invoice takes it.
TEST_P(ImpresionBatchDePrueba, ElNumeroPreimpresoConfirmadoSePideHastaUnoLibre)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    documento("0000001", "000000000001", {{"A1", 1}});
    ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA) VALUES (") +
            RutinasBaseDatos::FechaSQL(FacturaDePrueba::kEmision) +
            QStringLiteral(",'FA','000100000005','A')"));
    m_numeros = {{QStringLiteral("0001"), QStringLiteral("00000005"), {}},
                 {QStringLiteral("0001"), QStringLiteral("00000006"), {}}};
    Opciones o = opciones();
    o.confirmaNumero = true;
    FacturacionBatch::Resultado r;
    corro(o, &r);
    ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(r.facturas, QStringList{"000100000006"});
    ASSERT_EQ(m_pedidos.size(), 2);
    EXPECT_EQ(m_pedidos.first().tipo, QStringLiteral("FC"));
    EXPECT_EQ(pendientes(), 0);
}

// Accumulating, the lines of one article come out as one, and the comment lists the orders the
// invoice covers; the invoice keeps each line.
TEST_P(ImpresionBatchDePrueba, AcumulandoArticulosTresLineasIgualesSalenEnUnaConLosPedidos)
{
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    documento("0000001", "000000000001", {{"A1", 1}});
    documento("0000001", "000000000002", {{"A1", 1}, {"A2", 1}});
    documento("0000001", "000000000003", {{"A1", 1}});
    Opciones o = opciones();
    o.acumular = o.acumularArticulos = o.imprimirNumeros = true;
    FacturacionBatch::Resultado r;
    const QStringList lineas = corro(o, &r);
    ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(lineas,
              (QStringList{"Ferreteria Sur  0001-00000001 Hoja 1 de 1.",
                           "Cliente Uno     ORIGINAL   PEDIDOS: 0000-00000001 0000-00000002",
                           "A1   Articulo A1    3,00     300,00",
                           "A2   Articulo A2    1,00     100,00", "Total:     484,00"}))
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(facturas(), QStringList{"000100000001|0000001||4"});
}

// A code without a print format prints nothing: no delivery note goes with the invoice, and
// none takes a number.
TEST_P(ImpresionBatchDePrueba, SinFormatoNoSeTomaNumeroDeRemito)
{
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    copia(QStringLiteral("FCA02"), "REMITO", false);
    cambioFila(QStringLiteral("SI121FA"),
               FacturasDePrueba::filaCodificada(
                   {{1, "Factura"}, {16, "FC"}, {19, "1"}, {22, "S"}, {45, "FA"}, {60, "+"}}));
    documento("0000001", "000000000001", {{"A1", 2}});
    filaTablas(QStringLiteral("SI091RE0001R"), QStringLiteral("00000006"));
    FacturacionBatch::Resultado r;
    const QStringList lineas = corro(opciones(), &r);
    ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
    EXPECT_TRUE(lineas.isEmpty()) << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCOMP, NROREMITO FROM ITCABEZA")),
              QStringList{"000100000001|"});
    EXPECT_EQ(filas(QStringLiteral("SELECT REMITO FROM CTACLICOMP")), QStringList{""});
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091RE0001R")).left(8), QStringLiteral("00000006"));
}

// An invoice of one order prints that order's date; one gathering several orders prints none,
// and its first order's comment.
TEST_P(ImpresionBatchDePrueba, LaFechaDelPedidoSaleSoloEnLaFacturaDeUnPedido)
{
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    const QString conFecha = QStringLiteral("Cliente Uno     ORIGINAL   x") + QString(41, u' ') +
                             QStringLiteral("09/03/26");
    for (const bool acumula : {false, true}) {
        SCOPED_TRACE(acumula);
        empiezoDeNuevo();
        documento("0000001", "000000000001", {{"A1", 1}});
        documento("0000001", "000000000002", {{"A2", 1}});
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE PDCABEZA SET FECEMISION = ?, COMENTARIO = 'x'"),
            {QDate(2026, 3, 9)}));
        Opciones o = opciones();
        o.acumular = acumula;
        FacturacionBatch::Resultado r;
        const QStringList lineas = corro(o, &r);
        ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
        QStringList segundas;
        for (const QString &l : lineas)
            if (l.startsWith(QLatin1String("Cliente Uno")))
                segundas << l;
        const QStringList esperadas =
            acumula ? QStringList{QStringLiteral("Cliente Uno     ORIGINAL   x")}
                    : QStringList{conFecha, conFecha};
        EXPECT_EQ(segundas, esperadas) << lineas.join(QLatin1Char('\n')).toStdString();
    }
}

// The printer of a copy that does not open: the user is told and tries again, which prints and
// posts the invoice; stopping posts nothing and keeps it pending, and the next run prints and
// posts it under the number it had.
TEST_P(ImpresionBatchDePrueba, UnaImpresoraQueFallaSeReintentaOLaFacturaQuedaPendiente)
{
    for (const bool reintenta : {true, false}) {
        SCOPED_TRACE(reintenta);
        empiezoDeNuevo();
        copia(QStringLiteral("FCA01"), "ORIGINAL", true, 0, false, "07");
        documento("0000001", "000000000001", {{"A1", 1}});
        QStringList motivos;
        m_dialogos.reintento = [&](const QString &motivo) {
            motivos << motivo;
            if (reintenta)
                copia(QStringLiteral("FCA01"), "ORIGINAL", true);
            return reintenta;
        };
        FacturacionBatch::Resultado r;
        QStringList lineas = corro(opciones(), &r);
        EXPECT_EQ(motivos.size(), 1);
        EXPECT_EQ(r.fin, reintenta ? Fin::Terminado : Fin::Interrumpido) << mensajes();
        EXPECT_EQ(lineas.count(QStringLiteral("Cliente Uno     ORIGINAL")), reintenta ? 1 : 0);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), reintenta ? 1 : 0);
        EXPECT_EQ(pendientes(), reintenta ? 0 : 1);
        if (reintenta)
            continue;
        copia(QStringLiteral("FCA01"), "ORIGINAL", true);
        // Never printed, its number went back to its row and the invoice takes it again.
        lineas = corro(opciones(), &r);
        EXPECT_EQ(r.fin, Fin::Terminado) << mensajes();
        EXPECT_EQ(lineas.count(QStringLiteral("Cliente Uno     ORIGINAL")), 1);
        EXPECT_EQ(filas(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
                  QStringList{"000100000001"});
        EXPECT_EQ(pendientes(), 0);
    }
    m_dialogos.reintento = {};
}

// Installation "LURV": after the invoice, one document per article prefix through its own
// copies, each with the invoice's number in its comment, its first item's order and its own
// total, carried from sheet to sheet.
TEST_P(ImpresionBatchDePrueba, PorPrefijoDeArticuloCadaGrupoEsUnDocumentoConSusTotales)
{
    DatosGenerales.NMOD = QStringLiteral("LURV");
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    copia(QStringLiteral("PD901"), "", true);
    documento("0000001", "000000000007", {{"A1", 2}, {"A2", 1}});
    FacturacionBatch::Resultado r;
    const QStringList lineas = corro(opciones(), &r);
    ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(lineas.mid(5),
              (QStringList{"Ferreteria Sur  0000-00000007 Hoja 1 de 1.",
                           "Cliente Uno     Factura    FACTURA: 0001-00000001",
                           "A1   Articulo A1    2,00     200,00", "Total:     200,00",
                           "Ferreteria Sur  0000-00000007 Hoja 1 de 1.",
                           "Cliente Uno     Factura    FACTURA: 0001-00000001",
                           "A2   Articulo A2    1,00     100,00", "Total:     100,00"}))
        << lineas.join(QLatin1Char('\n')).toStdString();
}

// Installation "FURN" asks once per run whether to print in summary: then only the articles
// whose description may change print their lines, the others still counting in the foot.
TEST_P(ImpresionBatchDePrueba, FurnPreguntaUnaVezYElResumenDejaSoloLosArticulosDeDescripcion)
{
    DatosGenerales.NMOD = QStringLiteral("FURN");
    ejecuto(QStringLiteral("UPDATE ARTICULO SET MODIFDESCR = 'S' WHERE NUMERO = 'A1'"));
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    documento("0000001", "000000000001", {{"A1", 1}, {"A2", 1}});
    documento("0000001", "000000000002", {{"A2", 1}});
    dialogos.respondo(Dialogos::Respuesta::Si);
    FacturacionBatch::Resultado r;
    const QStringList lineas = corro(opciones(), &r);
    ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(dialogos.textos().count(
                  QStringLiteral("Desea imprimir los comprobantes en forma resumida.")),
              1);
    EXPECT_EQ(lineas.filter(QStringLiteral("Articulo A")),
              QStringList{"A1   Articulo A1    1,00     100,00"})
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lineas.filter(QStringLiteral("Total:")),
              (QStringList{"Total:     242,00", "Total:     121,00"}));
}

// Installation "KEFE" prints the payment code of its invoices with their check digit at the
// foot; any other prints nothing there.
TEST_P(ImpresionBatchDePrueba, ElCodigoDePagoDeKefeLlevaSuDigitoVerificador)
{
    formato('A', "P",
            {campo('1', 19, "L", 6, ' ', "Total:"), campo('1', 26, "N10", 10, 'I'),
             campo('2', 1, "A36", 40)});
    copia(QStringLiteral("FCA01"), "ORIGINAL", true);
    const std::pair<const char *, const char *> casos[] = {{"KEFE",
                                                            "10960001000000010000000036300260310"
                                                            "4"},
                                                           {"", ""}};
    for (const auto &[instalacion, codigo] : casos) {
        SCOPED_TRACE(instalacion);
        empiezoDeNuevo();
        DatosGenerales.NMOD = QLatin1String(instalacion);
        documento("0000001", "000000000001", {{"A1", 2}, {"A2", 1}});
        FacturacionBatch::Resultado r;
        const QStringList lineas = corro(opciones(), &r);
        ASSERT_EQ(r.fin, Fin::Terminado) << mensajes();
        QStringList pie{QStringLiteral("Total:     363,00")};
        if (*codigo != '\0')
            pie << QLatin1String(codigo);
        EXPECT_EQ(lineas.mid(4), pie) << lineas.join(QLatin1Char('\n')).toStdString();
    }
}

TMOX_MOTORES_DE_PRUEBA(ImpresionBatchDePrueba);

// The comment of an invoice of several documents, packed at the width of its country or
// installation.
TEST(LineasDocumentosBatch, LosNumerosSeEmpaquetanAlAnchoDeCadaInstalacion)
{
    struct Caso
    {
        const char *pais, *instalacion, *tipo;
        QStringList lineas;
    };
    const QStringList numeros{"000100000001", "000100000002", "000100000003", "000100000004"};
    const Caso casos[] = {
        {"", "", "P", {"PEDIDOS: 0001-00000001 0001-00000002", "0001-00000003 0001-00000004"}},
        {"", "", "R", {"REMITOS: 0001-00000001 0001-00000002", "0001-00000003 0001-00000004"}},
        {"P", "", "P", {"PEDIDOS: 00-01-0000001   00-01-0000002", "00-01-0000003   00-01-0000004"}},
        {"", "FISN", "P", {"PEDIDOS: 00001 00002 00003 00004"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.pais) + caso.instalacion + caso.tipo);
        DatosGenerales.PAIS = QLatin1String(caso.pais);
        DatosGenerales.NMOD = QLatin1String(caso.instalacion);
        EXPECT_EQ(ImpresionBatch::LineasDocumentos(QLatin1String(caso.tipo), numeros), caso.lineas);
    }
    DatosGenerales.PAIS.clear();
    DatosGenerales.NMOD.clear();
}

// The mail copies go to a real SMTP server through the program's mail path.
class CorreoBatchDePrueba : public ImpresionBatchDePrueba
{
protected:
    void SetUp() override
    {
        ImpresionBatchDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_servidor.listo());
        InstaloCorreoDeVentas(
            m_servidor.puerto(),
            [this](const QString &clave, const QString &funcion) { filaTablas(clave, funcion); });
        ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                               "('0000001','CO','uno@cliente.com')"));
        copia(QStringLiteral("FCA01"), "ORIGINAL", true);
        copia(QStringLiteral("FCA02"), "POR MAIL", true, 0, true);
        documento("0000001", "000000000001", {{"A1", 2}});
    }
    void TearDown() override
    {
        QuitoCorreoDeVentas();
        ImpresionBatchDePrueba::TearDown();
    }
    QStringList asuntos()
    {
        QStringList lista;
        for (const QJsonObject &m : m_servidor.recibidos())
            for (const QString &l : m[QStringLiteral("texto")].toString().split(u'\n'))
                if (l.startsWith(QLatin1String("Subject: ")))
                    lista << l.mid(9).trimmed();
        return lista;
    }

    ServidorSmtp m_servidor{{}};
};

// An invoice whose posting rolls back after its print never reaches the customer; the run that
// posts it sends its copy, once.
TEST_P(CorreoBatchDePrueba, LaCopiaPorMailSaleSoloUnaVezRegistradaLaFactura)
{
    m_trasImprimir = [this] {
        ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'A1'"));
    };
    FacturacionBatch::Resultado r;
    QStringList papel = corro(opciones(), &r);
    EXPECT_EQ(r.fin, Fin::Interrumpido);
    EXPECT_EQ(papel.count(QStringLiteral("Cliente Uno     ORIGINAL")), 1);
    EXPECT_EQ(pendientes(), 1);
    EXPECT_TRUE(m_servidor.recibidos().isEmpty()) << "a voucher not posted is mailed to nobody";

    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) VALUES "
                           "('A1','Articulo A1','01','S')"));
    papel = corro(opciones(), &r);
    EXPECT_EQ(r.fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(r.reanudadas, 1);
    EXPECT_TRUE(papel.isEmpty()) << "taken up as printed";
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(asuntos(), QStringList{"POR MAIL"});
    ASSERT_EQ(m_servidor.recibidos().size(), 1);
    EXPECT_TRUE(m_servidor.recibidos().first()[QStringLiteral("cuerpo")].toString().contains(
        QStringLiteral("A1   Articulo A1    2,00     200,00")));
}

// A customer who takes no paper copy of the invoice still gets the mail one; a server that
// refuses it is told and the run goes on.
TEST_P(CorreoBatchDePrueba, SinCopiasEnPapelElMailLlegaYUnServidorQueRechazaNoDetieneLaCorrida)
{
    ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT = 0"));
    FacturacionBatch::Resultado r;
    EXPECT_TRUE(corro(opciones(), &r).isEmpty());
    EXPECT_EQ(r.fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(asuntos(), QStringList{"POR MAIL"});

    ServidorSmtp rechaza({QStringLiteral("--rechazo"), QStringLiteral("uno@cliente.com")});
    ASSERT_TRUE(rechaza.listo());
    cambioFila(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(rechaza.puerto()));
    documento("0000001", "000000000002", {{"A2", 1}});
    documento("0000001", "000000000003", {{"A2", 1}});
    dialogos.olvido();
    corro(opciones(), &r);
    EXPECT_EQ(r.fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(r.facturas.size(), 2);
    EXPECT_EQ(dialogos.titulos().count(QStringLiteral("Enviar Comprobante por E-Mail")), 2);
}

TMOX_MOTORES_DE_PRUEBA(CorreoBatchDePrueba);

} // namespace
