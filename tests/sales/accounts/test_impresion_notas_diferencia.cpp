// The printing of the exchange-difference notes on each engine, on a direct printer's port: a
// whole note against its golden text, the lines of a note against its fields (the concept's "/"
// replaced, the subtotal with the taxes when the customer's condition does not show them apart,
// the per-rate fields then 0), the program's own numbers printed and nothing written,
// pre-printed notes renumbered everywhere and re-dated once printed, a number confirmed after
// the print asked again while used, in the numbering dialog of the window too, a customer
// without copies keeping the internal number, a second run printing nothing, two workstations
// printing the same notes at once and one ended while it numbers, and the copies by mail on a
// real SMTP server.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "CorreoDeVentas.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMImpresionNCND.h"
#include "FRMNumera.h"
#include "FilasDeFormato.h"
#include "GrillaArreglo.h"
#include "ImpresionNotasDiferencia.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"
#include "ServidorSmtpDePrueba.h"
#include "SesionesDelServidor.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "clsConexion.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

namespace IN = ImpresionNotasDiferencia;

class ImpresionNotasDiferenciaPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS = QStringLiteral("A");
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        DatosGenerales.VariosPre = QStringLiteral("S");
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,COPIASFACT) "
                               "VALUES ('0000001','Cliente Uno','01','1')"));
        filaTablas(QStringLiteral("SI021C01"), FilaCodificada({{1, QStringLiteral("Resp.Inscripto")},
                                                               {18, QStringLiteral("A")}}));
        filaTablas(QStringLiteral("SI121ND"), FilaCodificada({{1, QStringLiteral("Nota Deb. Dif.")},
                                                              {16, QStringLiteral("ND")},
                                                              {19, QStringLiteral("1")},
                                                              {21, QStringLiteral("1")}}));
        filaTablas(QStringLiteral("SI2610002"), QStringLiteral("SUCURSAL DOS"));
        m_puerto = definoMatricialEnPuerto();
        const auto formato = [this](const char *seccion, const QStringList &entradas) {
            formatoDePrueba(QStringLiteral("1"), seccion, entradas);
        };
        // Header: the number, the applied voucher's, the name and the issue date; items: the
        // concept and the subtotal; foot: VAT, total and the first rate's taxed amount.
        formato("C", {CampoDeFormato(u'1', 1, "A15", 14), CampoDeFormato(u'1', 20, "A38", 14),
                      CampoDeFormato(u'2', 1, "A02", 12), CampoDeFormato(u'2', 20, "A17", 8)});
        formato("I", {CampoDeFormato(u'1', 1, "A02", 30), CampoDeFormato(u'1', 32, "N10", 10, u'I')});
        formato("P", {CampoDeFormato(u'1', 1, "N06", 10, u'I'), CampoDeFormato(u'1', 12, "N10", 10, u'I'),
                      CampoDeFormato(u'1', 24, "N51", 10, u'I')});
        filaTablas(QStringLiteral("SI141ND101"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                                 {16, QStringLiteral("S")},
                                                                 {17, QStringLiteral("00")},
                                                                 {19, QStringLiteral("03")},
                                                                 {21, QStringLiteral("01")},
                                                                 {23, QStringLiteral("1")},
                                                                 {24, QStringLiteral("1")},
                                                                 {25, QStringLiteral("0")},
                                                                 {26, QStringLiteral("S")},
                                                                 {72, QStringLiteral("1")}}));
        // The invoice 0001-00000010 and the debit note generated for it.
        ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROREAL,LETRA,FECEMISION,MONEDAORIG,TOTALML,SIGNO,SIGNOSALDO) "
                               "VALUES ('0000001','000100000010','FA','000000000000','FA',"
                               "'000100000010','A','2026-01-10','E',30000,1,1)"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EstacionDePrueba::TearDown();
    }
    // The note under that internal number: 5,000.00 of which 4,166.67 taxed and 833.33 VAT,
    // applied to the invoice, with its rate line.
    void nota(const char *interno)
    {
        const QString n = QLatin1String(interno);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,NROREALCLI,"
                           "LETRA,FECEMISION,FECVENC,FECENTREGA,MONEDAORIG,MONEDAIMP,TOTALML,"
                           "GRAVT1ML,IVAT1ML,SIGNO,SIGNOSALDO,VENDEDOR) VALUES ('0000001',?,'ND',"
                           "?,'0000001','A',?,?,?,'L','L',5000,4166.67,833.33,1,1,'')"),
            {n, n, QDate(2026, 3, 31), QDate(2026, 3, 31), QDate(2026, 3, 31)}));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SIGNO,"
                           "SIGNOSALDO) VALUES ('0000001','000100000010','FA',?,'ND',?,?,'A',?,?,"
                           "'L',5000,1,1)"),
            {n, n, n, QDate(2026, 3, 31), QDate(2026, 3, 31)}));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                           "GRAVADOML,IVAML) VALUES ('0000001',?,'ND','1',20,4166.67,833.33)"),
            {n}));
    }
    IN::Pedido pedido() const
    {
        IN::Pedido p;
        p.tipo = QStringLiteral("ND");
        p.codigos = {QStringLiteral("ND")};
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.sucursal = QStringLiteral("0002");
        p.conceptos[0] = QStringLiteral("Dif. cambio s/ /////////////");
        p.conceptos[2] = QStringLiteral("Cierre de marzo");
        return p;
    }
    // The run on the port: the lines the printer received, its escape sequences, form feeds and
    // other control codes left out.
    QStringList imprimo(const IN::Pedido &p, bool &bien, const IN::PidoNumero &pido = {})
    {
        QByteArray recibido;
        {
            ExtremoDelPuerto extremo(m_puerto);
            bien = IN::ImprimoNotas(p, pido);
            recibido = extremo.recibido();
        }
        QStringList lineas;
        for (QString l : QString::fromLatin1(recibido).split(QStringLiteral("\r\n"))) {
            l.remove(QRegularExpression(QStringLiteral("\\x1b.|[\\x00-\\x1f]")));
            lineas << l;
        }
        while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty())
            lineas.removeLast();
        return lineas;
    }
    QString ultimo() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
    // Where the note's number is: "table number" of every row that names it.
    QStringList filasDeNota()
    {
        return columna(QStringLiteral(
            "SELECT 'CTACLICOMP ' || NROINTERNO || ' ' || NROREAL FROM CTACLICOMP WHERE CODIGO="
            "'ND' UNION ALL SELECT 'CTACLI ' || APLICADO || ' ' || NROREAL FROM CTACLI WHERE "
            "CODAPLICAD='ND' UNION ALL SELECT 'CTACLITASAS ' || NROINTERNO FROM CTACLITASAS "
            "WHERE CODIGO='ND' ORDER BY 1"));
    }

    // Another workstation printing the internal notes (impresor_notas_de_prueba) in the mode
    // given, its settings, temporary files and port in a folder of the test's own.
    void otroPuesto(QProcess &puesto, const QString &nombre, const char *modo)
    {
        const QString carpeta = m_dir.filePath(nombre);
        ASSERT_TRUE(QDir().mkpath(carpeta));
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("TMOX_REGISTRO"), carpeta + QStringLiteral("/registro.ini"));
        entorno.insert(QStringLiteral("TMPDIR"), carpeta);
        puesto.setProcessEnvironment(entorno);
        puesto.start(RutasDePrueba::ProgramaVecino(QStringLiteral("impresor_notas_de_prueba")),
                     {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                          : QStringLiteral("postgres"),
                      base->archivoSqlite(), carpeta + QStringLiteral("/puerto"),
                      QLatin1String(modo)});
    }

    struct DatosGenerales m_datos;
    QString m_puerto;
};

// The program numbers its vouchers: the note prints with its stored number, its fields as the
// tables give them, and nothing is written.
TEST_P(ImpresionNotasDiferenciaPrueba, ConNumeracionDelProgramaImprimeElNumeroGuardadoSinGrabar)
{
    nota("000100000001");
    const QStringList antes = filasDeNota();
    bool bien = false;
    const QStringList lineas = imprimo(pedido(), bien);
    ASSERT_TRUE(bien);
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    ASSERT_GE(lineas.size(), 7) << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lineas.mid(0, 6),
              (QStringList{QStringLiteral("0001-00000001      0001-00000010"),
                           QStringLiteral("Cliente Uno        31/03/26"),
                           QStringLiteral("Dif. cambio s/ 0001-00000010     4.166,67"),
                           QString(),
                           QStringLiteral("Cierre de marzo"),
                           QStringLiteral("    833,33   5.000,00    4.166,67")}))
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(filasDeNota(), antes);
}

// A whole note against the golden text of its print: every field of the header, the items and
// the foot on a line of its own (the foot amounts four to a line), from a customer, seller, sale
// condition and province of their own and a note in both currencies. The time of day is the
// one field that moves: it is checked apart.
TEST_P(ImpresionNotasDiferenciaPrueba, UnaNotaEnteraImprimeSuTextoDeReferencia)
{
    const QString lineasFormato =
        QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy");
    const auto porLinea = [&](const QList<int> &campos, const char *tipo, int largo) {
        QStringList entradas;
        for (int i = 0; i < campos.size(); ++i)
            entradas << CampoDeFormato(lineasFormato.at(i), 1,
                                       qPrintable(QLatin1String(tipo) +
                                                  QString::number(campos.at(i)).rightJustified(2, u'0')),
                                       largo);
        return entradas;
    };
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6411%'"));
    formatoDePrueba(QStringLiteral("1"), "C",
                    porLinea({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                              14, 15, 16, 17, 18, 19, 20, 25, 26, 27, 28, 37, 38, 39,
                              40, 41, 42, 44, 45, 48, 49, 50, 51, 52, 53, 46},
                             "A", 40));
    formatoDePrueba(QStringLiteral("1"), "I",
                    {CampoDeFormato(u'1', 1, "A02", 30), CampoDeFormato(u'1', 32, "N08", 10, u'I'),
                     CampoDeFormato(u'1', 43, "N10", 10, u'I'),
                     CampoDeFormato(u'1', 54, "N13", 10, u'I'),
                     CampoDeFormato(u'1', 65, "N15", 10, u'I'),
                     CampoDeFormato(u'1', 76, "A39", 30)});
    QStringList pie = porLinea({0,  1,  2,  3,  6,  7,  9,  10, 11, 12, 21, 22, 25,
                                26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 38, 39},
                               "A", 50);
    const QList<QList<int>> importes{{1, 2, 3, 4},     {5, 6, 7, 8},     {9, 10, 11, 12},
                                     {13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24},
                                     {35, 36, 37, 38}, {42, 45, 46, 47}, {48, 51, 52, 53},
                                     {54, 55, 56, 57}, {58, 59, 60, 61}, {62, 63, 64, 67},
                                     {68, 69, 70}};
    for (int i = 0; i < importes.size(); ++i)
        for (int k = 0; k < importes.at(i).size(); ++k)
            pie << CampoDeFormato(lineasFormato.at(26 + i), 1 + 13 * k,
                                  qPrintable(QStringLiteral("N") +
                                             QString::number(importes[i][k]).rightJustified(2, u'0')),
                                  12, u'I');
    formatoDePrueba(QStringLiteral("1"), "P", pie);

    ejecuto(QStringLiteral("UPDATE CLIENTES SET DIRECCION='Av. Mitre 1234',CODPOSTAL='1870',"
                           "LOCALIDAD='Avellaneda',PROVINCIA='B',CUIT='30-70000001-5',"
                           "IGRBRT='901-123456-7',COBRANZAS='Lunes 9 a 12',DOMENTREGA='Deposito "
                           "Sur',CONTACTO='Ana Perez',TELEFONOS='4201-0000'"));
    filaTablas(QStringLiteral("SI031B"), QStringLiteral("Buenos Aires"));
    filaTablas(QStringLiteral("SI08101"), QStringLiteral("Cuenta corriente 30 dias"));
    ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('05','Juan Gomez')"));
    nota("000100000001");
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CONDCOMPRA='01',VENDEDOR='05',COTIZACION=350,"
                           "FECVENC='2026-04-30',TOTALME=14.29,GRAVT1ME=11.91,IVAT1ME=2.38"));
    ejecuto(QStringLiteral("UPDATE CTACLITASAS SET GRAVADOME=11.91,IVAME=2.38"));
    IN::Pedido p = pedido();
    p.conceptos[1] = QStringLiteral("   ");
    bool bien = false;
    QStringList lineas = imprimo(p, bien);
    ASSERT_TRUE(bien) << ultimo().toStdString();
    const QString todo = lineas.join(u'\n');
    const qsizetype hora = lineas.indexOf(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")));
    ASSERT_GE(hora, 0) << "the time of day\n" << todo.toStdString();
    lineas[hora] = QStringLiteral("HH:MM:SS");
    for (QString &l : lineas)
        while (l.endsWith(u' '))
            l.chop(1);
    QFile referencia(RutasDePrueba::Fixture(QStringLiteral("notas_diferencia/nota_entera.txt")));
    ASSERT_TRUE(referencia.open(QIODevice::ReadOnly | QIODevice::Text)) << lineas.join(u'\n').toStdString();
    QStringList esperadas = QString::fromUtf8(referencia.readAll()).split(u'\n');
    while (!esperadas.isEmpty() && esperadas.last().isEmpty())
        esperadas.removeLast();
    EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();
}

// A customer whose condition includes the taxes: the subtotal is the total, the per-rate
// fields 0 (an amount of 0 prints blank).
TEST_P(ImpresionNotasDiferenciaPrueba, SinDiscriminarIvaElSubtotalLosIncluyeYLasTasasVanEnCero)
{
    filaTablas(QStringLiteral("SI021C02"), FilaCodificada({{1, QStringLiteral("Cons. Final")},
                                                           {18, QStringLiteral("B")},
                                                           {19, QStringLiteral("B")}}));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='02'"));
    nota("000100000001");
    bool bien = false;
    const QStringList lineas = imprimo(pedido(), bien);
    ASSERT_TRUE(bien);
    ASSERT_GE(lineas.size(), 6);
    EXPECT_EQ(lineas[2], QStringLiteral("Dif. cambio s/ 0001-00000010     5.000,00"));
    EXPECT_EQ(lineas[5], QStringLiteral("    833,33   5.000,00"));
}

// Pre-printed forms: the internal note gets the next number of the chosen branch, printed and
// stored in every table of the account with the new date; a second run prints nothing.
TEST_P(ImpresionNotasDiferenciaPrueba, PreimpresaRenumeraYFechaLaNotaUnaSolaVez)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    nota("888800000001");
    nota("000100000099"); // printed before: not printed again
    IN::Pedido p = pedido();
    p.nuevaFecha = true;
    p.emision = QDate(2026, 4, 15);
    bool bien = false;
    const QStringList lineas = imprimo(p, bien);
    ASSERT_TRUE(bien) << ultimo().toStdString();
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(lineas[0], QStringLiteral("0002-00000001      0001-00000010"));
    EXPECT_EQ(lineas[1], QStringLiteral("Cliente Uno        15/04/26"));
    EXPECT_EQ(filasDeNota(), (QStringList{QStringLiteral("CTACLI 000100000099 000100000099"),
                                          QStringLiteral("CTACLI 000200000001 000200000001"),
                                          QStringLiteral("CTACLICOMP 000100000099 000100000099"),
                                          QStringLiteral("CTACLICOMP 000200000001 000200000001"),
                                          QStringLiteral("CTACLITASAS 000100000099"),
                                          QStringLiteral("CTACLITASAS 000200000001")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO="
                                     "'000200000001' AND FECEMISION=FECVENC AND "
                                     "FECVENC=FECENTREGA AND FECEMISION='2026-04-15'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE APLICADO='000200000001' "
                                     "AND FECEMISION='2026-04-15'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(columna(QStringLiteral("SELECT CONCEPTO FROM CTACLICOMP WHERE NROINTERNO="
                                     "'000200000001'")),
              QStringList{QStringLiteral("Dif. cambio s/ 0001-00000010\r\nCierre de marzo")});

    const QStringList otra = imprimo(p, bien);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(otra.isEmpty()) << otra.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='ND'")),
              QStringList{QStringLiteral("2")});
}

// With confirmation the number fields print empty and the number is asked after the print,
// again while it is used; a cancel stops the run with the note internal.
TEST_P(ImpresionNotasDiferenciaPrueba, ConfirmadaPideElNumeroDeNuevoMientrasEsteUsado)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    nota("888800000001");
    nota("000200000005"); // a number already used
    IN::Pedido p = pedido();
    p.confirmoNumero = true;
    QStringList pedidos;
    QStringList respuestas{QStringLiteral("00000005"), QStringLiteral("00000007")};
    const IN::PidoNumero pido = [&](const QString &codigo, const QString &tipo,
                                    const QString &letra, const QString &sucursal,
                                    int) -> std::optional<NumeracionSugerida::Eleccion> {
        pedidos << codigo + tipo + letra + sucursal;
        if (respuestas.isEmpty())
            return std::nullopt;
        NumeracionSugerida::Eleccion e;
        e.sucursal = sucursal;
        e.numero = respuestas.takeFirst();
        e.valor = e.numero.toLongLong();
        return e;
    };
    bool bien = false;
    const QStringList lineas = imprimo(p, bien, pido);
    ASSERT_TRUE(bien) << ultimo().toStdString();
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_EQ(lineas[0], QStringLiteral("                   0001-00000010"));
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("NDNDA0002"), QStringLiteral("NDNDA0002")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND' ORDER "
                                     "BY NROINTERNO")),
              (QStringList{QStringLiteral("000200000005"), QStringLiteral("000200000007")}));

    // Another internal note, the dialog cancelled: the run stops and the note stays internal.
    nota("888800000002");
    const QStringList cancelada = imprimo(p, bien, pido);
    EXPECT_FALSE(bien);
    EXPECT_TRUE(ultimo().startsWith(QStringLiteral("Proceso Interrumpido")));
    EXPECT_TRUE(ultimo().contains(QStringLiteral("888800000002"))) << ultimo().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO="
                                     "'888800000002'")),
              QStringList{QStringLiteral("1")});
}

// A customer of 0 invoice copies prints nothing: the note keeps its internal number, no number
// is taken, and the end message names it.
TEST_P(ImpresionNotasDiferenciaPrueba, SinCopiasLaNotaConservaSuNumeroInterno)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT='0'"));
    nota("888800000001");
    bool bien = false;
    const QStringList lineas = imprimo(pedido(), bien);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(lineas.isEmpty());
    EXPECT_TRUE(ultimo().contains(QStringLiteral("0000001 888800000001 ND: no se imprimió")))
        << ultimo().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND'")),
              QStringList{QStringLiteral("888800000001")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE CLAVE LIKE 'SI091ND0002%' "
                                     "AND FUNCION NOT LIKE '00000000%' AND TRIM(FUNCION)<>''")),
              QStringList{QStringLiteral("0")});
}

TEST_P(ImpresionNotasDiferenciaPrueba, LosControlesDeFechasDetienen)
{
    IN::Pedido p = pedido();
    p.hasta = QDate(2026, 2, 1);
    EXPECT_EQ(IN::Controlo(p), IN::Campo::Hasta);
    EXPECT_EQ(ultimo(), QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    p.hasta = QDate(2026, 3, 31);
    EXPECT_EQ(IN::Controlo(p), IN::Campo::Ninguno);
    p.codigos.clear();
    bool bien = false;
    nota("000100000001");
    EXPECT_TRUE(imprimo(p, bien).isEmpty()) << "no code chosen selects no note";
}

// The window: twenty numbered concept lines, the codes of the kind (a right click chooses none
// or all), the number and date options only under pre-printed forms, the request it runs.
TEST_P(ImpresionNotasDiferenciaPrueba, LaVentanaArmaElPedidoDeSusCampos)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMImpresionNCND")));
    filaTablas(QStringLiteral("SI121NC"), FilaCodificada({{1, QStringLiteral("Nota Cred. Dif.")},
                                                          {16, QStringLiteral("NC")}}));
    filaTablas(QStringLiteral("SI121NS"), FilaCodificada({{1, QStringLiteral("NC con stock")},
                                                          {16, QStringLiteral("NC")},
                                                          {22, QStringLiteral("E")}}));
    for (const char *pre : {"S", "N"}) {
        SCOPED_TRACE(pre);
        DatosGenerales.VariosPre = QLatin1String(pre);
        FRMImpresionNCND v;
        Campos::Tabla &c = v.Campos();
        auto *grilla = c.Control<GrillaArreglo>(QStringLiteral("TBLConceptos"));
        ASSERT_EQ(grilla->Arreglo()->Filas(), IN::kConceptos);
        EXPECT_EQ(grilla->Texto(19, 0), QStringLiteral("20"));
        auto *codigos = c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
        EXPECT_EQ(v.Pedido().codigos, QStringList{QStringLiteral("NC")}) << "no code that moves stock";
        c.Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
        EXPECT_EQ(v.Pedido().tipo, QStringLiteral("ND"));
        EXPECT_EQ(v.Pedido().codigos, QStringList{QStringLiteral("ND")});
        ASSERT_EQ(codigos->ListCount(), 1);
        EXPECT_EQ(c.Control(QStringLiteral("CHKAcumula"))->isEnabled(), *pre == 'N');
        EXPECT_EQ(c.Control(QStringLiteral("CHKConfirmaNumero"))->isEnabled(), *pre == 'N');
        EXPECT_FALSE(c.Control(QStringLiteral("TXTFechaEmision"))->isEnabled());
        if (*pre == 'N') {
            c.Control<QCheckBox>(QStringLiteral("CHKAcumula"))->setChecked(true);
            EXPECT_TRUE(c.Control(QStringLiteral("TXTFechaEmision"))->isEnabled());
            EXPECT_TRUE(v.Pedido().nuevaFecha);
        }
        (*grilla->Arreglo())(0, 1) = QStringLiteral("Primera línea");
        EXPECT_EQ(v.Pedido().conceptos[0], QStringLiteral("Primera línea"));
        EXPECT_EQ(v.Pedido().desde, QDate::currentDate());
    }
}

// The window under pre-printed forms, each number confirmed in the numbering dialog after the
// paper: the dialog proposes the window's branch, a used number is told and the dialog comes
// back, the free one renumbers the note and raises the counter; a dialog cancelled stops the run
// with the next note internal.
TEST_P(ImpresionNotasDiferenciaPrueba, LaVentanaConfirmaCadaNumeroEnElDialogoDeNumeracion)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.Sucursal = QStringLiteral("0002");
    nota("888800000001");
    nota("000200000005"); // a number already used
    FRMImpresionNCND v;
    Campos::Tabla &c = v.Campos();
    c.Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
    c.Control<EditFecha>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2026, 3, 1));
    c.Control<EditFecha>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2026, 3, 31));
    c.Control<QCheckBox>(QStringLiteral("CHKConfirmaNumero"))->setChecked(true);
    (*c.Control<GrillaArreglo>(QStringLiteral("TBLConceptos"))->Arreglo())(0, 1) =
        QStringLiteral("Dif. cambio s/ /////////////");
    QStringList propuestos;
    const auto respondo = [&propuestos](FRMNumera *n, const char *numero) {
        propuestos << n->TXTSucursal()->text() + QLatin1Char('-') + n->TXTNumeracion()->text();
        n->TXTNumeracion()->setText(QLatin1String(numero));
        n->CMDAceptar()->click();
    };
    alMostrarse<FRMNumera>([&](FRMNumera *n) {
        alMostrarse<FRMNumera>([&](FRMNumera *otra) { respondo(otra, "00000007"); });
        respondo(n, "00000005");
    });
    QByteArray recibido;
    {
        ExtremoDelPuerto extremo(m_puerto);
        v.Acepto();
        recibido = extremo.recibido();
    }
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    EXPECT_TRUE(LineasDelPuerto(recibido).join(u'\n').contains(QStringLiteral("0001-00000010")));
    ASSERT_EQ(propuestos.size(), 2);
    EXPECT_TRUE(propuestos[0].startsWith(QStringLiteral("0002-"))) << propuestos[0].toStdString();
    EXPECT_TRUE(std::any_of(dialogos.mostrados().begin(), dialogos.mostrados().end(),
                            [](const Dialogos::Mensaje &m) {
                                return m.texto.contains(QStringLiteral("0002-00000005"));
                            }))
        << "the used number is told";
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND' ORDER "
                                     "BY NROINTERNO")),
              (QStringList{QStringLiteral("000200000005"), QStringLiteral("000200000007")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE CLAVE LIKE 'SI091ND0002%' "
                                     "AND FUNCION LIKE '00000007%'")),
              QStringList{QStringLiteral("1")})
        << "the counter raised to the number taken";

    nota("888800000002");
    alMostrarse<FRMNumera>([](FRMNumera *n) { n->CMDCancelar()->click(); });
    {
        ExtremoDelPuerto extremo(m_puerto);
        v.Acepto();
        extremo.recibido();
    }
    EXPECT_TRUE(ultimo().startsWith(QStringLiteral("Proceso Interrumpido"))) << ultimo().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO="
                                     "'888800000002'")),
              QStringList{QStringLiteral("1")});
}

// Two workstations print the same internal notes at once, each on its own printer: every note
// comes out on paper once, and gets one number, the one it printed.
TEST_P(ImpresionNotasDiferenciaPrueba, DosPuestosImprimenYNumeranCadaNotaUnaSolaVez)
{
    constexpr int kNotas = 60;
    for (int i = 1; i <= kNotas; ++i)
        nota(qPrintable(QStringLiteral("8888") + QString::number(i).rightJustified(8, u'0')));
    std::array<QProcess, 2> puestos;
    for (std::size_t i = 0; i < puestos.size(); ++i)
        otroPuesto(puestos[i], QStringLiteral("puesto%1").arg(i), "corro");
    QStringList impresos;
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(300000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        for (const QString &l : QString::fromLatin1(p.readAllStandardOutput()).split(u'\n'))
            if (l.startsWith(QStringLiteral("0002-")))
                impresos << l.left(13).remove(u'-');
    }
    impresos.sort();
    EXPECT_EQ(impresos.size(), kNotas) << "notes printed more than once";
    EXPECT_EQ(impresos.removeDuplicates(), 0) << "a number printed twice";
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND' ORDER "
                                     "BY NROINTERNO")),
              impresos)
        << "each note keeps the number it printed";
}

// A workstation ended after its paper, while it renumbers the note it held: the next run lets
// its hold go, gives its number back and prints and numbers the note with it, once.
TEST_P(ImpresionNotasDiferenciaPrueba, UnPuestoTerminadoAlNumerarDejaLaNotaParaLaProximaCorrida)
{
    nota("888800000001");
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    QProcess puesto;
    otroPuesto(puesto, QStringLiteral("puesto"), "detengo");
    ASSERT_TRUE(puesto.waitForStarted());
    while (!puesto.canReadLine())
        ASSERT_TRUE(puesto.waitForReadyRead(60000)) << puesto.readAllStandardError().toStdString();
    ASSERT_EQ(QString::fromLatin1(puesto.readLine()).trimmed(), QStringLiteral("detenido"));
    ASSERT_TRUE(sesiones.Mato(puesto));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND'")),
              QStringList{QStringLiteral("888800000001")});
    DatosGenerales.VariosPre = QStringLiteral("N");
    bool bien = false;
    const QStringList lineas = imprimo(pedido(), bien);
    ASSERT_TRUE(bien) << ultimo().toStdString();
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_EQ(lineas[0], QStringLiteral("0002-00000001      0001-00000010"));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND'")),
              QStringList{QStringLiteral("000200000001")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")),
              QStringList{QStringLiteral("0")});
}

TMOX_MOTORES_DE_PRUEBA(ImpresionNotasDiferenciaPrueba);

// The copy rows marked for mail go to the customer's voucher address on a real SMTP server, one
// message per copy, once the note stands with the number it printed: its stored one, the next of
// the branch, or the one confirmed after the paper. A note that printed nothing and stays
// internal is not mailed.
class CopiasPorMailNotas : public ImpresionNotasDiferenciaPrueba
{
protected:
    void SetUp() override
    {
        ImpresionNotasDiferenciaPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_servidor.listo());
        InstaloCorreoDeVentas(m_servidor.puerto(), [this](const QString &clave,
                                                          const QString &funcion) {
            filaTablas(clave, funcion);
        });
        filaTablas(QStringLiteral("SI141ND102"), FilaCodificada({{1, QStringLiteral("POR MAIL")},
                                                                 {16, QStringLiteral("S")},
                                                                 {17, QStringLiteral("00")},
                                                                 {19, QStringLiteral("03")},
                                                                 {21, QStringLiteral("01")},
                                                                 {23, QStringLiteral("2")},
                                                                 {24, QStringLiteral("1")},
                                                                 {71, QStringLiteral("S")}}));
        ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                               "('0000001','CO','cliente@otra.com')"));
    }
    void TearDown() override
    {
        QuitoCorreoDeVentas();
        ImpresionNotasDiferenciaPrueba::TearDown();
    }

    ServidorSmtp m_servidor{{}};
};

TEST_P(CopiasPorMailNotas, CadaCopiaPorMailLlevaElNumeroConQueQuedoLaNota)
{
    struct Caso
    {
        const char *nombre, *numeracion, *interno;
        bool confirmo;
        const char *copiasFactura;
        int mensajes;
        const char *numero; // printed in the mail, and the note's number at the end
    };
    const Caso casos[] = {
        {"numeración del programa", "S", "000100000001", false, "1", 2, "0001-00000001"},
        {"preimpresa, el próximo de la sucursal", "N", "888800000001", false, "1", 2,
         "0002-00000001"},
        {"preimpresa, confirmado tras el papel", "N", "888800000001", true, "1", 2,
         "0002-00000007"},
        {"preimpresa sin copias en papel", "N", "888800000001", false, "0", 0, "8888-00000001"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        ejecuto(QStringLiteral("DELETE FROM CTACLI WHERE CODAPLICAD='ND'"));
        ejecuto(QStringLiteral("DELETE FROM CTACLITASAS"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT=") +
                RutinasBaseDatos::ComillasSQL(QLatin1String(caso.copiasFactura)));
        DatosGenerales.VariosPre = QLatin1String(caso.numeracion);
        nota(caso.interno);
        IN::Pedido p = pedido();
        p.confirmoNumero = caso.confirmo;
        const IN::PidoNumero pido = [](const QString &, const QString &, const QString &,
                                       const QString &sucursal,
                                       int) -> std::optional<NumeracionSugerida::Eleccion> {
            NumeracionSugerida::Eleccion e;
            e.sucursal = sucursal;
            e.numero = QStringLiteral("00000007");
            e.valor = 7;
            return e;
        };
        const qsizetype antes = m_servidor.recibidos().size();
        bool bien = false;
        imprimo(p, bien, pido);
        EXPECT_TRUE(bien) << ultimo().toStdString();
        const QList<QJsonObject> recibidos = m_servidor.recibidos().mid(antes);
        ASSERT_EQ(recibidos.size(), caso.mensajes);
        for (const QJsonObject &m : recibidos) {
            const QString texto = m[QStringLiteral("texto")].toString();
            EXPECT_TRUE(texto.contains(QStringLiteral("Subject: POR MAIL")));
            EXPECT_TRUE(texto.contains(QStringLiteral("cliente@otra.com")));
            EXPECT_TRUE(m[QStringLiteral("cuerpo")].toString().startsWith(
                QLatin1String(caso.numero) + QStringLiteral("      0001-00000010")))
                << m[QStringLiteral("cuerpo")].toString().toStdString();
        }
        EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND'")),
                  QStringList{QString::fromLatin1(caso.numero).remove(QLatin1Char('-'))});
    }
}

TMOX_MOTORES_DE_PRUEBA(CopiasPorMailNotas);

} // namespace
