// The element and line-font dialogs of the format designers, offscreen, on the designer's
// tables: what each check refuses, what the text box keeps and what an accepted entry holds.

#include "DialogosDePrueba.h"
#include "FRMFormatoCampos.h"
#include "FRMFormatoLetra.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DisenoFormato::ElementoFormato;
using DisenoFormato::LetraFormato;

// Sets just the six fields the tests vary; texto, descripcion and separadores keep whatever
// ElementoFormato starts with, so a test that needs a text assigns it afterwards.
ElementoFormato entrada(const char *tipo, QChar seccion, const char *codigo, int linea, int columna,
                        int largo)
{
    ElementoFormato e;
    e.tipo = QString::fromLatin1(tipo);
    e.seccion = seccion;
    e.codigo = QString::fromLatin1(codigo);
    e.linea = linea;
    e.columna = columna;
    e.longitud = largo;
    return e;
}

// Sends key events instead of setting the value, so the box's own limits act on each character as
// they would for a user. The box is emptied first because keys insert at the cursor. A failed
// ASSERT returns from this helper alone: the calling test goes on.
void tipeoEn(Campos::Tabla &campos, const char *nombre, const QString &texto)
{
    auto *linea = campos.Control<QLineEdit>(QString::fromLatin1(nombre));
    ASSERT_NE(linea, nullptr) << nombre;
    linea->setFocus();
    linea->clear();
    QTest::keyClicks(linea, texto);
}

// Each case opens the dialog on its own entry, types the four boxes and calls Aceptar. A refusal
// must show one message and keep the entry; an acceptance must show none and copy the typed values
// into it.
TEST(DialogoCampo, CadaControlRechazaSuCasoYLoAceptadoQuedaEnLaEntrada)
{
    // e is the entry as the dialog finds it; the four strings are what is typed, kept as text so
    // that blanks and letters can be tried too.
    struct Caso
    {
        const char *nombre;
        ElementoFormato e;
        const char *linea, *columna, *largo, *texto;
        const char *mensaje; // nullptr: accepted
    };
    const Caso casos[] = {
        {"prefix before 16", entrada("FC", u'P', "N01", 1, 10, 12), "1", "10", "12", "Total:",
         "La posición del dato NO puede ser menor a 16 cuando se le antepone un literal o leyenda "
         "a imprimir."},
        {"prefix at 16", entrada("FC", u'P', "N01", 1, 10, 12), "1", "16", "12", "Total:", nullptr},
        {"item line 25", entrada("FC", u'I', "A01", 1, 1, 5), "25", "1", "5", "",
         "El Numero de Renglón no puede ser Mayor a 20."},
        {"header line 25", entrada("FC", u'C', "A01", 1, 1, 5), "25", "1", "5", "", nullptr},
        {"foot line 61", entrada("FC", u'P', "A01", 1, 1, 5), "61", "1", "5", "",
         "El Numero de Renglón no puede ser Mayor a 60."},
        {"letters in the line", entrada("FC", u'C', "A01", 1, 1, 5), "ab", "1", "5", "",
         "Numero de Renglón Erróneo."},
        {"line 0", entrada("FC", u'C', "A01", 1, 1, 5), "0", "1", "5", "",
         "El Numero de Renglón no puede ser Menor a 1."},
        {"blank column", entrada("FC", u'C', "A01", 1, 1, 5), "1", "", "5", "", "Columna Errónea."},
        {"column 0", entrada("FC", u'C', "A01", 1, 1, 5), "1", "0", "5", "",
         "El Numero de Columna no puede ser Menor a 1."},
        {"length 0", entrada("FC", u'C', "A01", 1, 1, 5), "1", "1", "0", "",
         "La Longitud no puede ser Menor a Uno."},
        {"letters in the length", entrada("FC", u'C', "A01", 1, 1, 5), "1", "1", "x", "",
         "Longitud Errónea."},
        {"receipt item on line 2", entrada("RC", u'I', "L", 1, 1, 5), "2", "1", "5", "",
         "El número de linea debe ser 1."},
        {"receipt item on line 1", entrada("RC", u'I', "L", 1, 1, 5), "1", "30", "5", "", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DialogosDePrueba dialogos;
        // Entry 0 is filler: the entry being edited is number 1. The dialog writes through to this
        // list, which therefore has to outlive it.
        QList<ElementoFormato> tabla{ElementoFormato(), c.e};
        FRMFormatoCampos d(tabla, 1);
        Campos::Tabla &campos = d.CamposElemento();
        tipeoEn(campos, "TXTLinea", QString::fromLatin1(c.linea));
        tipeoEn(campos, "TXTPosicion", QString::fromLatin1(c.columna));
        tipeoEn(campos, "TXTLongitud", QString::fromLatin1(c.largo));
        tipeoEn(campos, "TXTLiteral", QString::fromLatin1(c.texto));
        const bool aceptado = d.Aceptar();
        if (c.mensaje != nullptr) {
            EXPECT_FALSE(aceptado);
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Campo"));
            EXPECT_EQ(tabla.at(1).linea, c.e.linea) << "a refusal leaves the entry";
            continue;
        }
        EXPECT_TRUE(aceptado);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(tabla.at(1).linea, QString::fromLatin1(c.linea).toInt());
        EXPECT_EQ(tabla.at(1).columna, QString::fromLatin1(c.columna).toInt());
        EXPECT_EQ(tabla.at(1).texto, QString::fromLatin1(c.texto));
    }
}

// Follows one literal through two dialogs on the same list, then a field with a prefix. The second
// dialog starts from the ABCDE the first one stored.
TEST(DialogoCampo, ElTextoSeLimitaSegunElDatoYLaLongitud)
{
    DialogosDePrueba dialogos;
    // A literal of length 5 keeps five characters; with repetition, one.
    QList<ElementoFormato> tabla{ElementoFormato(), entrada("FC", u'C', "L", 2, 10, 5)};
    {
        FRMFormatoCampos d(tabla, 1);
        d.show();
        // Keyboard focus reaches a box only in an active window, so typing before this could miss
        // what the box does on gaining or losing focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        tipeoEn(d.CamposElemento(), "TXTLiteral", QStringLiteral("ABCDEFG"));
        EXPECT_EQ(d.CamposElemento().Valor(QStringLiteral("TXTLiteral")).toString(),
                  QStringLiteral("ABCDE"));
        ASSERT_TRUE(d.Aceptar());
        EXPECT_EQ(tabla.at(1).texto, QStringLiteral("ABCDE"));
        EXPECT_EQ(tabla.at(1).descripcion, QStringLiteral("ABCDE"));
    }
    {
        FRMFormatoCampos d(tabla, 1);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // The mark has to be set before typing, since it lowers the limit from five characters to
        // one: of "-=-" the first "-" stays, and rotulo repeats it over the length, giving
        // "-----".
        d.CamposElemento().setValor(QStringLiteral("CHKSeparador"), true);
        tipeoEn(d.CamposElemento(), "TXTLiteral", QStringLiteral("-=-"));
        ASSERT_TRUE(d.Aceptar());
        EXPECT_EQ(tabla.at(1).texto, QStringLiteral("-"));
        EXPECT_EQ(tabla.at(1).separadores, u'S');
        EXPECT_EQ(tabla.at(1).rotulo(), QStringLiteral("-----"));
    }
    // A field before column 16 takes no prefix: the box empties.
    QList<ElementoFormato> campo{ElementoFormato(), entrada("FC", u'C', "A01", 2, 10, 5)};
    // Put straight into the entry, so that LimitoTexto has a text to remove; column 10 is below
    // the 16 a prefix needs.
    campo[1].texto = QStringLiteral("Sr.");
    FRMFormatoCampos d(campo, 1);
    d.LimitoTexto();
    EXPECT_TRUE(d.CamposElemento().Valor(QStringLiteral("TXTLiteral")).toString().isEmpty());
    // Its catalogue offers only text fields, and the entry's own is chosen.
    ASSERT_GT(d.COMDato()->count(), 1);
    // An item reads as a label, a semicolon and a code; section takes what follows the semicolon,
    // so an item ending in ";A01" gives "A". The count check above keeps this loop from passing on
    // an empty list.
    for (int i = 0; i < d.COMDato()->count(); ++i)
        EXPECT_EQ(d.COMDato()->itemText(i).section(u';', 1).left(1), QStringLiteral("A"));
    EXPECT_TRUE(d.COMDato()->currentText().endsWith(QStringLiteral(";A01")));
}

TEST(DialogoCampo, ElTransporteYLosDecimalesSiguenAlTipoYAlSector)
{
    DialogosDePrueba dialogos;
    // Rows two and three each change one property of the first: the transport box is on for a
    // literal in the foot of FC and goes off when the section becomes C or the type RC. Decimals
    // open for N01 in both FC and CH, but CH offers a single choice instead of nine, and N01 there
    // takes no text.
    const struct
    {
        ElementoFormato e;
        bool transporte, decimales, separador, texto;
        int opcionesDecimales;
    } casos[] = {
        {entrada("FC", u'P', "L", 1, 1, 5), true, false, true, true, 9},
        {entrada("FC", u'C', "L", 1, 1, 5), false, false, true, true, 9},
        {entrada("RC", u'P', "L", 1, 1, 5), false, false, true, true, 9},
        {entrada("FC", u'P', "N01", 1, 20, 12), false, true, true, true, 9},
        {entrada("FC", u'P', "A01", 1, 20, 12), false, false, false, true, 9},
        {entrada("CH", u'C', "N01", 1, 20, 14), false, true, true, false, 1},
        {entrada("CH", u'C', "L", 1, 20, 20), false, false, false, true, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QString(c.e.tipo + c.e.seccion + c.e.codigo).toStdString());
        QList<ElementoFormato> tabla{ElementoFormato(), c.e};
        FRMFormatoCampos d(tabla, 1);
        const Campos::Tabla &campos = d.CamposElemento();
        EXPECT_EQ(campos.Control(QStringLiteral("CHKForzar"))->isEnabled(), c.transporte);
        EXPECT_EQ(d.COMDecimales()->isEnabled(), c.decimales);
        EXPECT_EQ(campos.Control(QStringLiteral("CHKSeparador"))->isEnabled(), c.separador);
        EXPECT_EQ(campos.Control(QStringLiteral("TXTLiteral"))->isEnabled(), c.texto);
        EXPECT_EQ(d.COMDecimales()->count(), c.opcionesDecimales);
    }
}

// Three dialogs edit the same entry in turn, each starting from what the last one stored: option
// codes, then a font and a typed sequence, then no code at all.
TEST(DialogoLetra, LosCodigosElegidosQuedanEnLaEntrada)
{
    DialogosDePrueba dialogos;
    QList<LetraFormato> tabla{LetraFormato(), LetraFormato()};
    tabla[1].seccion = u'C';
    tabla[1].linea = 4;
    {
        FRMFormatoLetra d(tabla, 1);
        Campos::Tabla &campos = d.CamposLetra();
        EXPECT_EQ(campos.Valor(QStringLiteral("TXTLinea")).toString(), QStringLiteral("4"));
        // The final 0 in a control's name belongs to the start code and the final 1 to the end
        // code. Option 1 on both sides gives NB where CHKResaltada0 is on and NU on the side left
        // without it.
        campos.setValor(QStringLiteral("OPTLetra0"), 1);
        campos.setValor(QStringLiteral("CHKResaltada0"), true);
        campos.setValor(QStringLiteral("OPTLetra1"), 1);
        d.Aceptar();
    }
    EXPECT_EQ(tabla.at(1).inicio.texto(), QStringLiteral("NB"));
    EXPECT_EQ(tabla.at(1).fin.texto(), QStringLiteral("NU"));
    EXPECT_EQ(tabla.at(1).rotulo(), QStringLiteral("I-F"));
    {
        // A font from the font dialog as the start code; the end a typed escape sequence.
        QFont barras(QStringLiteral("Code 128"));
        barras.setPointSize(14);
        dialogos.respondoFuente(barras);
        FRMFormatoLetra d(tabla, 1);
        Campos::Tabla &campos = d.CamposLetra();
        campos.setValor(QStringLiteral("OPTLetra0"), 2);
        EXPECT_FALSE(campos.Control(QStringLiteral("CHKResaltada0"))->isEnabled());
        // The chosen font becomes text, its family and then the size: Code 128 at 14 points is
        // kept as "Code 128 SIZE:14". The answer had to be ready before this call, which asks for
        // the font.
        d.Examino(0);
        campos.setValor(QStringLiteral("OPTLetra1"), 2);
        tipeoEn(campos, "TXTFont1", QStringLiteral("027069"));
        d.Aceptar();
    }
    EXPECT_EQ(tabla.at(1).inicio.texto(), QStringLiteral("Code 128 SIZE:14"));
    EXPECT_EQ(tabla.at(1).textoMuestra(),
              QStringLiteral("Inicio = Code 128 SIZE:14 Final = 027069"));
    {
        FRMFormatoLetra d(tabla, 1);
        EXPECT_EQ(d.CamposLetra().Valor(QStringLiteral("TXTFont0")).toString(),
                  QStringLiteral("Code 128 SIZE:14"));
        d.CamposLetra().setValor(QStringLiteral("OPTLetra0"), 3);
        d.CamposLetra().setValor(QStringLiteral("OPTLetra1"), 3);
        EXPECT_TRUE(d.CamposLetra().Valor(QStringLiteral("TXTFont0")).toString().isEmpty());
        d.Aceptar();
    }
    EXPECT_TRUE(tabla.at(1).rotulo().isEmpty());
    DisenoFormato::ModeloFormato m;
    m.Letras = tabla;
    EXPECT_EQ(m.FilasAGrabar(QStringLiteral("1"), QStringLiteral("FC"), {}).size(), 2)
        << "only the head and font rows: both Ninguna write no code rows";
}

} // namespace
