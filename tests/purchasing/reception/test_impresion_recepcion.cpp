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
#include "TextoComentario.h"
#include "TextoDePdf.h"

#include <QDir>
#include <QTemporaryDir>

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

TMOX_MOTORES_DE_PRUEBA(ImpresionRecepcionPrueba);

} // namespace
