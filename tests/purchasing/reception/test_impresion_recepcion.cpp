// The print of a goods reception on each engine, on a direct printer whose port the test reads:
// the header, items and foot of its format, serials four to a field, the stock articles without
// units left out, "Transporte" between sheets, a copy without amounts, the comment asked once
// however many times the print is repeated, and a code that prints nothing.

#include "ComprobanteRecibidoDePrueba.h"
#include "EmpresaActual.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilasDeFormato.h"
#include "ImpresionRecepcion.h"
#include "ImpresorasEstacion.h"
#include "RecepcionDePrueba.h"
#include "RutinasDorselPercepciones.h"
#include "TextoComentario.h"
#include "TextoDePdf.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcion;

class ImpresionRecepcionPrueba : public RecepcionDePrueba
{
protected:
    void SetUp() override
    {
        RecepcionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Ferreteria");
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        TextoComentario = {};
        ImpresorasDePrueba::DefinoMatricial();
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE = 'S' WHERE NUMERO = 'A1'"));
        // Header: the number and the supplier; item: article, units, amount, description, two serial
        // fields;
        // foot: the total and the comment's first line.
        formato("C", {CampoDeFormato(u'1', 1, "A15", 13), CampoDeFormato(u'1', 16, "A02", 12)});
        formato("I", {CampoDeFormato(u'1', 1, "A01", 11), CampoDeFormato(u'1', 13, "N02", 6, u'2'),
                      CampoDeFormato(u'1', 20, "N10", 9, u'2'), CampoDeFormato(u'1', 30, "A02", 12),
                      CampoDeFormato(u'2', 1, "A19", 64),
                      CampoDeFormato(u'3', 1, "A20", 64)});
        formato("P", {CampoDeFormato(u'1', 20, "N10", 9, u'2'),
                      CampoDeFormato(u'2', 1, "A17", 20)});
    }
    void TearDown() override
    {
        TextoComentario = {};
        qunsetenv("TMOX_REGISTRO");
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        RecepcionDePrueba::TearDown();
    }
    void formato(const char *seccion, const QStringList &entradas)
    {
        for (int i = 0; i < entradas.size(); ++i)
            filaTablas(QStringLiteral("SI641R") + QLatin1String(seccion) +
                           QString::number(i + 1).rightJustified(3, u'0'),
                       entradas.at(i));
    }
    // A copy row of kind "IR" and letter "1" on printer 01 (or the one given), valued or not,
    // with the item lines a sheet holds, in format "R" or the one given.
    void copia(const char *orden, bool valorizada, int items, char impresora = '1',
               char formatoCopia = 'R')
    {
        filaTablas(QStringLiteral("SI141IR1") + QLatin1String(orden),
                   FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                   {16, valorizada ? QStringLiteral("S") : QStringLiteral("N")},
                                   {17, QStringLiteral("00")},
                                   {19, QString::number(items).rightJustified(2, u'0')},
                                   {21, QStringLiteral("00")},
                                   {23, QStringLiteral("1")},
                                   {24, QString(QLatin1Char(formatoCopia))},
                                   {25, QStringLiteral("0")},
                                   {26, QStringLiteral("S")},
                                   {72, QString(QLatin1Char(impresora))}}));
    }
    // A reception numbered 0001-00000042 of code "RC" printing on letter "1": twenty serials
    // of the serial article, a service without units, a stock article without units and one
    // more item.
    SesionRecepcion recepcion()
    {
        SesionRecepcion s = sesion();
        s.cabecera.numero = QStringLiteral("000100000042");
        s.cabecera.tipo.formato = QStringLiteral("1");
        s.cabecera.comentario = QStringLiteral("Entregar en playa\r\nsegunda linea");
        RegistroItemRecepcion a = linea("A1", 20, 10);
        for (int i = 0; i < 20; ++i)
            a.Series[std::size_t(i)] = QStringLiteral("SERIE%1").arg(i + 1, 10, 10, QLatin1Char('0'));
        EXPECT_TRUE(s.AgregoItem(a));
        EXPECT_TRUE(s.AgregoItem(linea("SV", 0, 5)));
        EXPECT_TRUE(s.AgregoItem(linea("A0", 0, 7)));
        EXPECT_TRUE(s.AgregoItem(linea("A2", 1, 3)));
        return s;
    }
    // The lines the port received while the reception printed, without trailing blanks.
    QStringList imprimo(SesionRecepcion &s, const Recepcion::PreguntasImpresion &p = {})
    {
        ExtremoDelPuerto extremo(m_puerto);
        Recepcion::ImprimoRecepcion(s, p);
        return LineasRecortadasDelPuerto(extremo.recibido());
    }

    QTemporaryDir m_dir;
    QString m_puerto;
};

// The serials fill field 19 with four of them and go on in field 20; the stock article without
// units is left out, the service without units printed; the second sheet is carried with
// "Transporte" and the running amount.
TEST_P(ImpresionRecepcionPrueba, LaRecepcionImprimeSusCamposSeriesYTransporte)
{
    copia("1", true, 4);
    SesionRecepcion s = recepcion();
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = imprimo(s);
    const QStringList esperadas = {
        QStringLiteral("0001-00000042  Diez S.A."),
        QStringLiteral("A1           20,00    200,00 Tornillo"),
        QStringLiteral("SERIE0000000001 SERIE0000000002 SERIE0000000003 SERIE0000000004"),
        QStringLiteral("SERIE0000000005 SERIE0000000006 SERIE0000000007 SERIE0000000008"),
        QStringLiteral("                      200,00 Transporte"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("0001-00000042  Diez S.A."),
        QStringLiteral("                      200,00 Transporte"),
        QStringLiteral("SV                           Flete"),
        QStringLiteral("A2            1,00      3,00 Vino"),
        QString(),
        QStringLiteral("                      245,93"),
        QStringLiteral("Entregar en playa"),
        QStringLiteral("Ferreteria Sur"),
    };
    EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();
}

// The slots both receptions' supplier vouchers fill alike, on a valued copy and on one without
// amounts.
TEST_P(ImpresionRecepcionPrueba, ElComprobanteLlevaCopiaNumeroTransporteYMonedas)
{
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    PruebasComprobanteRecibido::DefinoFormato(
        [this](const QString &clave, const QString &funcion) { filaTablas(clave, funcion); });
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET TELEFONOS = '%1' WHERE NUMERO = '0000010'")
                .arg(PruebasComprobanteRecibido::kTelefonos));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET MARCA = 'AC' WHERE NUMERO = 'A2'"));
    for (const bool valorizada : {true, false}) {
        SCOPED_TRACE(valorizada ? "valorizada" : "sin importes");
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141IR1%'"));
        copia("1", valorizada, 20, '1', 'T');
        SesionRecepcion s = sesion();
        s.cabecera.numero = QStringLiteral("000100000042");
        s.cabecera.tipo.formato = QStringLiteral("1");
        s.cabecera.transporte = QStringLiteral("05");
        RegistroItemRecepcion r = linea("A2", 1, 3);
        r.Presentacion = QStringLiteral("CJ");
        ASSERT_TRUE(s.AgregoItem(r));
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList lineas = imprimo(s);
        for (const QString &esperada : PruebasComprobanteRecibido::LineasEsperadas(
                 valorizada, "A2", QStringLiteral("0001-00000042")))
            EXPECT_TRUE(lineas.contains(esperada)) << esperada.toStdString() << "\n"
                                                   << lineas.join(u'\n').toStdString();
    }
}

// A copy that prints no amounts prints the units alone: every amount is zero, and prints blank.
TEST_P(ImpresionRecepcionPrueba, UnaCopiaSinPreciosImprimeCantidadesYNingunImporte)
{
    copia("1", false, 20);
    SesionRecepcion s = recepcion();
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = imprimo(s);
    EXPECT_TRUE(lineas.contains(QStringLiteral("A1           20,00           Tornillo")))
        << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("A2            1,00           Vino")));
    EXPECT_TRUE(lineas.filter(QStringLiteral("245,93")).isEmpty());
}

// "Impresión Correcta ?" answered No prints every copy again, without asking the comment again;
// the comment edited becomes the reception's.
TEST_P(ImpresionRecepcionPrueba, NoAImpresionCorrectaReimprimeSinPedirElComentario)
{
    copia("1", true, 20);
    SesionRecepcion s = recepcion();
    int comentarios = 0;
    Recepcion::PreguntasImpresion p;
    p.PidoComentario = [&comentarios] {
        ++comentarios;
        TextoComentario[50] = QStringLiteral("Otro comentario");
    };
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = imprimo(s, p);
    EXPECT_EQ(comentarios, 1);
    EXPECT_EQ(lineas.filter(QStringLiteral("0001-00000042")).size(), 2);
    EXPECT_EQ(lineas.filter(QStringLiteral("Otro comentario")).size(), 2);
    EXPECT_EQ(s.cabecera.comentario, QStringLiteral("Otro comentario"));
}

// A code without print letter prints nothing and asks no comment.
TEST_P(ImpresionRecepcionPrueba, UnCodigoSinFormatoNoImprimeNiPideComentario)
{
    copia("1", true, 20);
    SesionRecepcion s = recepcion();
    s.cabecera.tipo.formato.clear();
    int comentarios = 0;
    Recepcion::PreguntasImpresion p;
    p.PidoComentario = [&comentarios] { ++comentarios; };
    Recepcion::ImprimoRecepcion(s, p);
    EXPECT_EQ(comentarios, 0);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// On a PDF printer the copy is named "ST", the accounting date, the code, the number and the
// letter, and a code holding a separator still leaves its file in the PDF folder.
TEST_P(ImpresionRecepcionPrueba, ElPdfLlevaSuNombreYNoSaleDeSuCarpeta)
{
    const QString carpeta = m_dir.filePath(QStringLiteral("pdf")) + QLatin1Char('/');
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("PDF Compras"), carpeta);
    copia("1", true, 20, '2');
    for (const char *codigo : {"RC", "../"}) {
        SCOPED_TRACE(codigo);
        SesionRecepcion s = recepcion();
        s.cabecera.codigoMovimiento = QLatin1String(codigo);
        dialogos.respondo(Dialogos::Respuesta::Si);
        Recepcion::ImprimoRecepcion(s, {});
    }
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("ST20260302-.._-000100000042-A.pdf"),
                           QStringLiteral("ST20260302-RC-000100000042-A.pdf")}));
    EXPECT_TRUE(TextoDePdf(carpeta + QStringLiteral("ST20260302-RC-000100000042-A.pdf"))
                    .contains(QStringLiteral("0001-00000042")));
}

// Every field of the foot on one format, golden: the company, the condition and its three
// terms (their dates, discounts and totals less them), the currencies, the carrier, the
// supplier's extra field, the delivery place, the comment, the copy's name and legend, the
// number, the total in words, the perceptions' provinces and amounts, the bonifications; the
// totals in the print currency and, at the rate of 2, in the other one; packages and units; the
// rate, the bonification, the surcharge and the VAT percentages.
TEST_P(ImpresionRecepcionPrueba, ElPieImprimeCadaUnoDeSusCampos)
{
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    DatosGenerales.RecargoFin = 3;
    PruebasComprobanteRecibido::DefinoFormato(
        [this](const QString &clave, const QString &funcion) { filaTablas(clave, funcion); });
    // Condition 01: 10 days less 5 %, 20 days less 2.5 %, 30 days net.
    filaTablas(QStringLiteral("SI08101"), FilaCodificada({{1, QStringLiteral("Treinta dias")},
                                                          {46, QStringLiteral("010")},
                                                          {49, QStringLiteral("05.00")},
                                                          {54, QStringLiteral("020")},
                                                          {57, QStringLiteral("02.50")},
                                                          {62, QStringLiteral("030")},
                                                          {65, QStringLiteral("00.00")}}));
    filaTablas(QStringLiteral("SI511P1"), QStringLiteral("Rubro"));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET AUXILIAR1 = 'Ferretero' WHERE NUMERO = '0000010'"));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI641RP%'"));
    const auto n = [](char linea, int columna, int campo) {
        return CampoDeFormato(
            QLatin1Char(linea), columna,
            QStringLiteral("N%1").arg(campo, 2, 10, QLatin1Char('0')).toLatin1().constData(), 8,
            u'2');
    };
    QStringList pie = {CampoDeFormato(u'1', 1, "A00", 15),  CampoDeFormato(u'1', 17, "A01", 12),
                       CampoDeFormato(u'1', 30, "A02", 8),  CampoDeFormato(u'1', 39, "A06", 5),
                       CampoDeFormato(u'1', 45, "A07", 7),  CampoDeFormato(u'1', 53, "A08", 11),
                       CampoDeFormato(u'2', 1, "A09", 9),   CampoDeFormato(u'2', 11, "A16", 8),
                       CampoDeFormato(u'2', 20, "A21", 8),  CampoDeFormato(u'2', 29, "A22", 13),
                       CampoDeFormato(u'2', 43, "A25", 10), CampoDeFormato(u'2', 54, "A40", 9),
                       CampoDeFormato(u'3', 1, "A13", 8),   CampoDeFormato(u'3', 10, "A14", 8),
                       CampoDeFormato(u'3', 19, "A15", 8),  CampoDeFormato(u'3', 28, "A17", 8),
                       CampoDeFormato(u'3', 37, "A18", 8),  CampoDeFormato(u'3', 46, "A23", 9),
                       CampoDeFormato(u'3', 56, "A24", 7),  CampoDeFormato(u'4', 1, "A26", 20),
                       CampoDeFormato(u'4', 22, "A27", 20), CampoDeFormato(u'4', 43, "A28", 20),
                       CampoDeFormato(u'5', 1, "A32", 9),   CampoDeFormato(u'5', 11, "A33", 9)};
    for (int c = 1; c <= 12; ++c)
        pie << n('6', 9 * c - 8, c);
    for (int c = 13; c <= 24; ++c)
        pie << n('7', 9 * (c - 12) - 8, c);
    for (int c = 25; c <= 33; ++c)
        pie << n('8', 9 * (c - 24) - 8, c);
    int columna = 1;
    for (int c : {35, 36, 40, 42, 43, 44, 45, 46, 47, 48, 50}) {
        pie << n('9', columna, c);
        columna += 9;
    }
    columna = 1;
    for (int c : {61, 62, 63, 64, 65, 66}) {
        pie << n('A', columna, c);
        columna += 9;
    }
    formato("P", pie);
    filaTablas(QStringLiteral("SI141IR11"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                            {16, QStringLiteral("S")},
                                                            {17, QStringLiteral("00")},
                                                            {19, QStringLiteral("20")},
                                                            {21, QStringLiteral("00")},
                                                            {23, QStringLiteral("1")},
                                                            {24, QStringLiteral("R")},
                                                            {25, QStringLiteral("0")},
                                                            {26, QStringLiteral("S")},
                                                            {27, QStringLiteral("Triplicado")},
                                                            {72, QStringLiteral("1")}}));

    SesionRecepcion s = sesion();
    Recepcion::Cabecera &c = s.cabecera;
    c.numero = QStringLiteral("000100000042");
    c.tipo.formato = QStringLiteral("1");
    c.nombreCondicion = QStringLiteral("Treinta dias");
    c.vencimiento = c.emision.addDays(60);
    c.cotizacion = 2;
    c.bonificacion1 = 10;
    c.bonificacion2 = 5;
    c.transporte = QStringLiteral("05");
    c.lugarEntrega = QStringLiteral("Deposito");
    c.comentario = QStringLiteral("Frágil\r\nArriba");
    s.CalculoFactores();
    ASSERT_TRUE(s.AgregoItem(linea("A1", 2, 100)));
    ASSERT_TRUE(s.AgregoItem(linea("A2", 3, 10)));
    // Two gross-income perceptions of the supplier.
    s.percepciones.Redimensiono(2, RutinasDorsel::kColumnasPercepciones);
    s.percepciones(0, RutinasDorsel::kPercNombre) = QStringLiteral("Cordoba");
    s.percepciones(0, RutinasDorsel::kPercImporte) = QStringLiteral("4");
    s.percepciones(1, RutinasDorsel::kPercNombre) = QStringLiteral("Santa Fe");
    s.percepciones(1, RutinasDorsel::kPercImporte) = QStringLiteral("6");
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = imprimo(s);
    const auto primera = std::find_if(lineas.cbegin(), lineas.cend(), [](const QString &l) {
        return l.startsWith(QLatin1String("Ferreteria Sur"));
    });
    const int desde = primera == lineas.cend() ? -1 : int(primera - lineas.cbegin());
    ASSERT_GE(desde, 0) << lineas.join(u'\n').toStdString();
    const QStringList esperadas = {
        QStringLiteral("Ferreteria Sur  Treinta dias 02/03/26 Pesos Dolares Expreso Sur"),
        QStringLiteral("Ferretero Deposito ORIGINAL 0001-00000042 Triplicado 10+5"),
        QStringLiteral("12/03/26 22/03/26 01/04/26 Frágil   Arriba   Mitre 100 Rosario"),
        QStringLiteral(" DOSCIENTOS           CINCUENTA Y CUATRO   Pesos CON 94/100"),
        QStringLiteral("Cordoba   Santa Fe"),
        // Subtotal 230, surcharge 6 %, less 14.5 %, VAT 21 %, internal tax 10 % of the wine.
        QStringLiteral("  230,00    13,80   243,80    35,35   208,45    43,77              2,72"
                       "            254,94   208,45"),
        QStringLiteral("  115,00     6,90   121,90    17,68   104,23    21,89              1,36"
                       "            127,47   104,23"),
        QStringLiteral("    5,00     2,50             12,75     6,37            242,19   248,57"
                       "   254,94"),
        QStringLiteral("    6,00     3,00     5,00     2,00    14,50     6,00    21,00"
                       "              4,00     2,00     5,00"),
        QStringLiteral("   10,00     5,00    24,38    10,97    10,00     5,00"),
    };
    EXPECT_EQ(lineas.mid(desde, esperadas.size()), esperadas) << lineas.join(u'\n').toStdString();
}

// Paraguay, under a code that does not break VAT down, prints the VAT of the printed items (a
// stock article without units left out) in place of the totals': in a foreign reception printed
// in local currency at the rate of 2 each side converts it once, as it does the totals' VAT
// under a code that breaks it down.
TEST_P(ImpresionRecepcionPrueba, ParaguayImprimeElIvaDeLosItemsSiElCodigoNoLoDiscrimina)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI641RP%'"));
    formato("P", {CampoDeFormato(u'1', 1, "N06", 8, u'2'), CampoDeFormato(u'1', 10, "N18", 8, u'2'),
                  CampoDeFormato(u'1', 19, "N10", 8, u'2')});
    copia("1", true, 20);
    for (const char *marca : {"B", ""}) {
        SCOPED_TRACE(marca);
        SesionRecepcion s = sesion();
        Recepcion::Cabecera &c = s.cabecera;
        c.numero = QStringLiteral("000100000042");
        c.tipo.formato = QStringLiteral("1");
        c.marcaIva = QLatin1String(marca);
        c.monedaOrigen = QStringLiteral("E");
        c.cotizacion = 2;
        c.bonificacion1 = 10;
        s.CalculoFactores();
        // 100 less 10 % with 21 % of VAT: 18.90 in the voucher's currency.
        ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 100)));
        ASSERT_TRUE(s.AgregoItem(linea("A0", 0, 50)));
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList lineas = imprimo(s);
        EXPECT_TRUE(lineas.contains(QStringLiteral("   37,80    18,90   217,80")))
            << lineas.join(u'\n').toStdString();
    }
}

TMOX_MOTORES_DE_PRUEBA(ImpresionRecepcionPrueba);

} // namespace
