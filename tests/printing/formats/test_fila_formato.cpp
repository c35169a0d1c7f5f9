// The codec of a voucher format's rows and the rubber band's rectangle, without a database.

#include "ClsRect.h"
#include "FilaFormato.h"

#include <gtest/gtest.h>

namespace {

TEST(FilaFormatoFondo, LaImagenDeLaCarpetaDeLaEmpresaSeGuardaSinElla)
{
    const QString empresa = QStringLiteral("/datos/Empresa/");
    const struct
    {
        const char *elegida, *guardada, *leida;
    } casos[] = {
        {"/datos/Empresa/fondo.bmp", "fondo.bmp", "/datos/Empresa/fondo.bmp"},
        // Folders compare without regard to case.
        {"/DATOS/empresa/fondo.bmp", "fondo.bmp", "/datos/Empresa/fondo.bmp"},
        // A file in a folder below, or in another folder, keeps its folders.
        {"/datos/Empresa/sub/fondo.bmp", "/datos/Empresa/sub/fondo.bmp",
         "/datos/Empresa/sub/fondo.bmp"},
        {"/datos/EmpresaVieja/fondo.bmp", "/datos/EmpresaVieja/fondo.bmp",
         "/datos/EmpresaVieja/fondo.bmp"},
        {"", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.elegida);
        const QString fila =
            FilaFormato::FuncionFondo({QString::fromLatin1(c.elegida), 30, -5}, empresa);
        EXPECT_EQ(fila.mid(1, 89).trimmed(), QString::fromLatin1(c.guardada));
        const FilaFormato::Fondo leido = FilaFormato::DesarmoFondo(fila, empresa);
        EXPECT_EQ(leido.imagen, QString::fromLatin1(c.leida));
        EXPECT_EQ(leido.x, 30);
        EXPECT_EQ(leido.y, -5);
    }
    // A stored name with either separator is read as it is; offsets that are no number are 0.
    const FilaFormato::Fondo windows = FilaFormato::DesarmoFondo(
        QStringLiteral(" C:\\Fondos\\a.bmp").leftJustified(90) + QStringLiteral("  abc"), empresa);
    EXPECT_EQ(windows.imagen, QStringLiteral("C:\\Fondos\\a.bmp"));
    EXPECT_EQ(windows.x, 0);
}

TEST(FilaFormatoElemento, CadaFilaSeArmaYSeLeeIgualYLasDanadasNoSeUbican)
{
    const struct
    {
        const char *funcion;
        int lineas, linea, columna, longitud;
        const char *codigo;
    } casos[] = {
        {"3012N0112IS", 60, 3, 12, 12, "N01"},
        {"y001LN 40 S-", 60, 60, 1, 40, "L"},
        {"K005A0320 I", 20, 20, 5, 20, "A03"},
        {"L005A0320 I", 20, 0, 5, 20, "A03"},    // line 21 in the items
        {"1abcA0105 I", 60, 1, -1, 5, "A01"},    // column not a number
        {"1000LN 02 NNB", 60, 1, 0, 2, "LN"},    // a line's start code
        {"1010LN 05 NTexto", 60, 1, 10, 5, "L"}, // a literal with its transport flag "N"
        {"1", 60, 1, -1, 0, ""},                 // short
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.funcion);
        const FilaFormato::Elemento e =
            FilaFormato::Desarmo(QString::fromLatin1(c.funcion), c.lineas);
        EXPECT_EQ(e.linea, c.linea);
        EXPECT_EQ(e.columna, c.columna);
        EXPECT_EQ(e.longitud, c.longitud);
        EXPECT_EQ(e.codigo, QString::fromLatin1(c.codigo));
        if (e.linea > 0 && e.columna >= 0) {
            EXPECT_EQ(FilaFormato::Armo(e), QString::fromLatin1(c.funcion));
        }
    }
    EXPECT_EQ(FilaFormato::EntradaImpresion(QStringLiteral("y001L  40 S-")),
              QStringLiteral("y001L  40 S") + QString(40, u'-'));
}

TEST(RectanguloBanda, SeNormalizaYPasaDeTwipsAPixelesYVuelve)
{
    ClsRect r;
    r.SetRectToCtrl(QRect(1050, 420, 1470, 210));
    EXPECT_EQ(r.Width(), 1470);
    r.TwipsToScreen(96);
    EXPECT_EQ(r.Left, 70);
    EXPECT_EQ(r.Top, 28);
    EXPECT_EQ(r.Width(), 98);
    EXPECT_TRUE(r.PtInRect(70, 28));
    EXPECT_FALSE(r.PtInRect(168, 28)) << "the right side is outside";
    // A left side dragged past the right one.
    r.Left = 200;
    r.NormalizeRect();
    EXPECT_EQ(r.Left, 168);
    EXPECT_EQ(r.Right, 200);
    r.ScreenToTwips(96);
    EXPECT_EQ(r.SetCtrlToRect(), QRect(2520, 420, 480, 210));
    r.setHeight(-10);
    EXPECT_EQ(r.SetCtrlToRect(), QRect(2520, 410, 480, 10));
}

} // namespace
