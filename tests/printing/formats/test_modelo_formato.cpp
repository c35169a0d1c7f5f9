// The voucher format being designed, apart from its windows: checks, commands and limits
// in memory, and its load and save on SQLite and PostgreSQL.

#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "EncriptaBarras.h"
#include "ModeloFormato.h"
#include "OtroPuesto.h"
#include "RutinasDorselFormatos.h"

#include <gtest/gtest.h>

namespace {

using namespace DisenoFormato;

// Starts from a blank literal and overwrites the fields a case cares about. The description
// decides how messages name the element: a literal goes by its own text, anything else by "Dato "
// plus its code, hence "Campo Dato A01" in the expected texts. A literal without text has an empty
// description, which leaves two spaces in "del Campo  debe".
ElementoFormato elemento(QChar seccion, int linea, int columna, const QString &codigo, int longitud,
                         const QString &texto = {})
{
    ElementoFormato e = ModeloFormato::LiteralNuevo(QStringLiteral("FC"), seccion, linea, columna);
    e.codigo = codigo;
    e.longitud = longitud;
    e.texto = texto;
    e.descripcion = codigo == QLatin1String("L") ? texto : QStringLiteral("Dato ") + codigo;
    return e;
}

// Returns the index CreaCampo gave, which starts at 1 because 0 means refused. EXPECT is used
// instead of ASSERT since a function that returns a value cannot hold a fatal assertion, so a
// refused element still comes back as 0.
int agrego(ModeloFormato &m, const ElementoFormato &e)
{
    QString error;
    const int i = m.CreaCampo(e, error);
    EXPECT_GT(i, 0) << error.toStdString();
    return i;
}

TEST(ModeloFormatoControles, CadaReglaRechazaSuCasoConSuMensajeYSuSector)
{
    struct Caso
    {
        const char *nombre;
        ElementoFormato e;
        const char *mensaje; // nullptr: accepted
        // Section as a number: 0 for the header (C), 1 for the items (I), 2 for the foot (P).
        // Accepted cases do not read it.
        int seccion;
    };
    // A field with text before it needs 15 free columns on its left: column 16 leaves columns 1 to
    // 15, column 15 leaves only 14. Without that text, column 1 is fine.
    const Caso casos[] = {
        {"prefix at column 15",
         elemento(u'C', 1, 15, QStringLiteral("A01"), 5, QStringLiteral("Sr.")),
         "La columna del Campo Dato A01 no puede ser menor a 16 por poseer un Literal Antepuesto.",
         0},
        {"prefix at column 16",
         elemento(u'C', 1, 16, QStringLiteral("N01"), 5, QStringLiteral("Total:")), nullptr, 0},
        {"no prefix at column 1", elemento(u'C', 1, 1, QStringLiteral("A01"), 5), nullptr, 0},
        {"column 0", elemento(u'P', 1, 0, QStringLiteral("A01"), 5),
         "La columna del Campo Dato A01 no puede ser menor a 1.", 2},
        {"128 + 5", elemento(u'C', 1, 128, QStringLiteral("A01"), 5),
         "La columna mas la longitud del Campo Dato A01 no puede ser mayor a 132.", 0},
        {"127 + 5", elemento(u'C', 1, 127, QStringLiteral("A01"), 5), nullptr, 0},
        {"length 0", elemento(u'C', 1, 10, QStringLiteral("A01"), 0),
         "La longitud del Campo Dato A01 debe estar entre 1 y 99.", 0},
        {"length past two digits", elemento(u'C', 1, 10, QStringLiteral("L"), 100),
         "La longitud del Campo  debe estar entre 1 y 99.", 0},
        {"line 0", elemento(u'C', 0, 10, QStringLiteral("A01"), 5),
         "La línea del Campo Dato A01 no puede ser menor a 1.", 0},
        // An item on line 21 would be saved and then never read: the items hold 20 lines.
        {"item line 21", elemento(u'I', 21, 10, QStringLiteral("A01"), 5),
         "La línea del Campo Dato A01 no puede ser mayor a 20.", 1},
        {"item line 20", elemento(u'I', 20, 10, QStringLiteral("A01"), 5), nullptr, 1},
        {"header line 25", elemento(u'C', 25, 10, QStringLiteral("A01"), 5), nullptr, 0},
        {"foot line 61", elemento(u'P', 61, 10, QStringLiteral("A01"), 5),
         "La línea del Campo Dato A01 no puede ser mayor a 60.", 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ModeloFormato m;
        agrego(m, elemento(u'C', 5, 1, QStringLiteral("A02"), 4)); // a sound one first
        // Being second, the element under test has a different index from the sound one, so the
        // check on indice below proves that Controles points at the culprit and not just at the
        // first entry.
        const int i = agrego(m, c.e);
        const std::optional<Rechazo> r = m.Controles();
        if (c.mensaje == nullptr) {
            // The streamed message is evaluated only when the expectation fails, that is, when r
            // does hold a value, so reading r here is valid.
            EXPECT_FALSE(r) << r->mensaje.toStdString();
            continue;
        }
        // Has to be fatal: the lines below dereference r. A failure here also ends the test,
        // leaving the later cases unrun.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->mensaje, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(r->seccion, c.seccion);
        EXPECT_EQ(r->indice, i);
    }
}

// CampoDelCatalogo cuts an entry "name;code" into an element, and Pegado places a copy of an
// element elsewhere. Both take the voucher type and the section, because the same field code has a
// different name in each section.
TEST(ModeloFormatoComandos, UnCampoDelCatalogoTomaSusValoresYUnoPegadoElNombreDelOtroSector)
{
    const ElementoFormato total = ModeloFormato::CampoDelCatalogo(
        QStringLiteral("Total Facturas Pagadas;N0112I"), QStringLiteral("OP"), u'C', 3, 12);
    // "N0112I" splits into code N01, length 12 and decimals I. A numeric field starts with
    // separators on (S), while the text field below, "A0107", gets N and a blank for decimals.
    EXPECT_EQ(total.codigo, QStringLiteral("N01"));
    EXPECT_EQ(total.longitud, 12);
    EXPECT_EQ(total.decimales, u'I');
    EXPECT_EQ(total.separadores, u'S');
    EXPECT_EQ(total.descripcion, QStringLiteral("Total Facturas Pagadas"));
    EXPECT_EQ(total.linea, 3);
    EXPECT_EQ(total.columna, 12);

    const ElementoFormato texto = ModeloFormato::CampoDelCatalogo(
        QStringLiteral("Número de Cliente;A0107"), QStringLiteral("FC"), u'C', 1, 1);
    EXPECT_EQ(texto.longitud, 7);
    EXPECT_EQ(texto.separadores, u'N');
    EXPECT_EQ(texto.decimales, u' ');
    const ElementoFormato literal = ModeloFormato::CampoDelCatalogo(
        QStringLiteral("Literal;L"), QStringLiteral("FC"), u'C', 1, 1);
    EXPECT_EQ(literal.codigo, QStringLiteral("L"));
    EXPECT_EQ(literal.longitud, 10); // a length of 0 becomes 10
    EXPECT_TRUE(literal.descripcion.isEmpty());

    // Header field 1 of an invoice is the customer number; in the foot, the sale condition.
    const ElementoFormato pie = ModeloFormato::Pegado(texto, QStringLiteral("FC"), u'P', 4, 30);
    // The paste keeps code and length and takes the new section, line and column. Only the name is
    // looked up again, since A01 stands for another datum in the foot.
    EXPECT_EQ(pie.codigo, QStringLiteral("A01"));
    EXPECT_EQ(pie.longitud, 7);
    EXPECT_EQ(pie.seccion, u'P');
    EXPECT_EQ(pie.linea, 4);
    EXPECT_EQ(pie.columna, 30);
    EXPECT_EQ(pie.descripcion, QStringLiteral("Condición de Venta"));
    // Within its own section, and for a literal, the name stays.
    EXPECT_EQ(ModeloFormato::Pegado(texto, QStringLiteral("FC"), u'C', 2, 2).descripcion,
              QStringLiteral("Número de Cliente"));
    // A literal has no catalogue name to look up, so its description must survive even a change of
    // section.
    ElementoFormato rotulo = literal;
    rotulo.descripcion = QStringLiteral("Hola");
    EXPECT_EQ(ModeloFormato::Pegado(rotulo, QStringLiteral("FC"), u'P', 1, 1).descripcion,
              QStringLiteral("Hola"));
}

// ControlDesplazar decides and Desplazar moves: the check must come first, since it is the one
// that reports what would leave the page. One element at the edge refuses the move for its whole
// section, even when the others have room.
TEST(ModeloFormatoComandos, DesplazarMueveElSectorORechazaConElPrimerElementoQueNoPuede)
{
    struct Caso
    {
        const char *nombre;
        int seccion;
        Direccion direccion;
        QList<ElementoFormato> elementos;
        int lineaLetra; // 0: none
        const char *mensaje;
    };
    // Closing sentence shared by the refusals. It begins with a space because it is joined
    // straight to the reason.
    const QString fin = QStringLiteral(" La operación no se realizara.");
    const Caso casos[] = {
        {"left from column 2",
         0,
         Direccion::Izquierda,
         {elemento(u'C', 2, 2, QStringLiteral("L"), 3, QStringLiteral("A")),
          elemento(u'C', 4, 40, QStringLiteral("A01"), 3)},
         0,
         nullptr},
        {"left at column 1",
         0,
         Direccion::Izquierda,
         {elemento(u'C', 2, 5, QStringLiteral("A02"), 3),
          elemento(u'C', 4, 1, QStringLiteral("A01"), 3)},
         0,
         "El Campo Dato A01 no se puede Desplazar una columna a la Izquierda por estar en la "
         "primer columna."},
        {"left with a prefix at 16",
         2,
         Direccion::Izquierda,
         {elemento(u'P', 2, 16, QStringLiteral("A01"), 3, QStringLiteral("Sr."))},
         0,
         "El Campo Dato A01 no se puede Desplazar una columna a la Izquierda por estar el Literal "
         "Antepuesto en la primer columna."},
        {"right at column 132",
         0,
         Direccion::Derecha,
         {elemento(u'C', 2, 132, QStringLiteral("L"), 1, QStringLiteral("X"))},
         0,
         "El Campo X no se puede Desplazar una columna a la Derecha por estar en la última "
         "columna."},
        {"down the items from line 20",
         1,
         Direccion::Abajo,
         {elemento(u'I', 20, 5, QStringLiteral("A01"), 3)},
         0,
         "El Campo Dato A01 no se puede Desplazar una línea hacia Abajo por estar en la última "
         "línea."},
        {"up a line font on line 1",
         0,
         Direccion::Arriba,
         {elemento(u'C', 2, 5, QStringLiteral("A01"), 3)},
         1,
         "La definición de Letra no se puede Desplazar una línea hacia Arriba por estar en la "
         "primer línea."},
        {"down with a line font",
         0,
         Direccion::Abajo,
         {elemento(u'C', 2, 5, QStringLiteral("A01"), 3)},
         7,
         nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ModeloFormato m;
        for (const ElementoFormato &e : c.elementos)
            agrego(m, e);
        // Another section's element is never looked at nor moved.
        const int ajeno =
            agrego(m, elemento(c.seccion == 2 ? u'C' : u'P', 1, 1, QStringLiteral("A01"), 3));
        QString error;
        // Without a font line the index stays 0, which the check after the move uses to skip the
        // definition. LetraSeccion turns the section number into the letter CreaLetra expects.
        const int letra =
            c.lineaLetra > 0 ? m.CreaLetra(LetraSeccion(c.seccion), c.lineaLetra, error) : 0;
        // Copy taken before the move, so the loop below can compare each element with its own
        // former place.
        const ModeloFormato antes = m;
        const std::optional<QString> r = m.ControlDesplazar(c.seccion, c.direccion);
        if (c.mensaje != nullptr) {
            ASSERT_TRUE(r);
            EXPECT_EQ(*r, QString::fromUtf8(c.mensaje) + fin);
            continue;
        }
        ASSERT_FALSE(r) << r->toStdString();
        m.Desplazar(c.seccion, c.direccion);
        // Expected step in columns and, next, in lines. One of the two is 0 in each direction, so
        // the loop also proves that a sideways move leaves the lines alone and the reverse.
        const int columnas = c.direccion == Direccion::Izquierda ? -1
                             : c.direccion == Direccion::Derecha ? 1
                                                                 : 0;
        const int lineas = c.direccion == Direccion::Abajo    ? 1
                           : c.direccion == Direccion::Arriba ? -1
                                                              : 0;
        // The case's elements went first into an empty model, so they hold indexes 1 to n. The
        // foreign element comes after them and is checked apart.
        for (qsizetype i = 1; i <= c.elementos.size(); ++i) {
            EXPECT_EQ(m.Elementos.at(i).columna, antes.Elementos.at(i).columna + columnas);
            EXPECT_EQ(m.Elementos.at(i).linea, antes.Elementos.at(i).linea + lineas);
        }
        EXPECT_EQ(m.Elementos.at(ajeno).columna, 1);
        EXPECT_EQ(m.Elementos.at(ajeno).linea, 1);
        if (letra > 0) {
            EXPECT_EQ(m.Letras.at(letra).linea, c.lineaLetra + lineas);
        }
    }
}

// Fills the tables up to their limits and then asks for one more. Order matters here: the header
// is full before the codes are added, and the deletion near the end needs the full tables to show
// that a place is reused.
TEST(ModeloFormatoLimites, LasTablasYLasSecuenciasDeUnSectorRechazanLoQueNoCabe)
{
    ModeloFormato m;
    for (int i = 0; i < kFilasPorSeccion; ++i)
        agrego(m,
               elemento(u'C', 1 + i % 60, 1 + i / 60, QStringLiteral("L"), 1, QStringLiteral("x")));
    QString error;
    // A refusal is the index 0 plus a text in error that names the section.
    EXPECT_EQ(m.CreaCampo(elemento(u'C', 1, 1, QStringLiteral("L"), 1), error), 0);
    EXPECT_EQ(error, QStringLiteral("El Sector Cabeza no admite más de 199 elementos."));
    // A line's codes count as rows of its section too, so the save refuses what would number
    // past 995.
    const int letra = m.CreaLetra(u'C', 3, error);
    ASSERT_GT(letra, 0);
    // Creating the definition was accepted because with no codes it writes no row. This start code
    // adds the row that makes 200, and numbering in steps of 5 would then reach 1000, which does
    // not fit the three digits of the key.
    m.Letras[letra].inicio = CodigoLetra::Desde(QStringLiteral("NB"));
    const std::optional<Rechazo> r = m.Controles();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, QStringLiteral("El Sector Cabeza no admite más de 199 elementos."));

    // The other sections still take theirs; the three together stay within the table.
    for (int i = 0; i < kFilasPorSeccion; ++i) {
        agrego(m, elemento(u'I', 1 + i % 20, 1 + i / 20 * 5, QStringLiteral("L"), 1));
        agrego(m, elemento(u'P', 1 + i % 60, 1 + i / 60, QStringLiteral("L"), 1));
    }
    // The one extra entry is slot 0, which is kept unused so that real elements count from 1.
    EXPECT_LE(m.Elementos.size(), kElementos + 1);
    EXPECT_EQ(m.CreaCampo(elemento(u'I', 2, 110, QStringLiteral("L"), 1), error), 0);
    EXPECT_EQ(error, QStringLiteral("El Sector Items no admite más de 199 elementos."));
    // A deleted entry frees its place, and its section's row.
    m.Letras[letra].inicio = {};
    m.EliminoCampo(5);
    // The new element takes index 5 itself: deleting leaves a hole and the other elements keep
    // their indexes. Code that holds an index across a deletion relies on this.
    EXPECT_EQ(m.CreaCampo(elemento(u'C', 2, 110, QStringLiteral("L"), 1), error), 5);

    for (int i = 1; i < kLetras; ++i)
        ASSERT_GT(m.CreaLetra(u'P', i % 60 + 1, error), 0) << i;
    // Cleared so that the text compared below can only come from the refused call.
    error.clear();
    EXPECT_EQ(m.CreaLetra(u'P', 1, error), 0);
    EXPECT_EQ(error, QStringLiteral("El Formato no admite más de 100 definiciones de Letra."));
}

// A line's font codes are saved as rows of its section: the start code with column 000 and the end
// code with column 999, so that they sort before and after the elements of that line. An empty
// code writes no row.
TEST(ModeloFormatoLetras, LosCodigosDeLineaSeMuestranYSeGrabanComoLosEligio)
{
    struct Caso
    {
        const char *inicio, *fin;
        const char *rotulo, *muestra;
        // In "2999LN 15 NCode128 SIZE:14" the 2 is the line, 999 the column and 15 the length of
        // the code "Code128 SIZE:14".
        QStringList filas; // the rows of line 2 of the header
    };
    const Caso casos[] = {
        {"NB",
         "NU",
         "I-F",
         "Inicio =  Normal Resaltada Final =  Normal",
         {QStringLiteral("2000LN 02 NNB"), QStringLiteral("2999LN 02 NNU")}},
        {"CU", "", "I", "Inicio =  Comprimida", {QStringLiteral("2000LN 02 NCU")}},
        {"",
         "Code128 SIZE:14",
         "F",
         " Final = Code128 SIZE:14",
         {QStringLiteral("2999LN 15 NCode128 SIZE:14")}},
        {"", "", "", "", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotulo);
        ModeloFormato m;
        QString error;
        const int i = m.CreaLetra(u'C', 2, error);
        m.Letras[i].inicio = CodigoLetra::Desde(QString::fromLatin1(c.inicio));
        m.Letras[i].fin = CodigoLetra::Desde(QString::fromLatin1(c.fin));
        EXPECT_EQ(m.Letras.at(i).rotulo(), QString::fromLatin1(c.rotulo));
        EXPECT_EQ(m.Letras.at(i).textoMuestra(), QString::fromLatin1(c.muestra));
        QStringList filas;
        // Position 6 of the key is the section letter: in "SI6411C005" it is the C after the
        // format code 1. The filter drops the title and font rows, which also come out of
        // FilasAGrabar.
        for (const FilaGrabada &f : m.FilasAGrabar(QStringLiteral("1"), QStringLiteral("FC"), {}))
            if (f.clave.at(6) == u'C')
                filas << f.funcion;
        EXPECT_EQ(filas, c.filas);
    }
}

TEST(ModeloFormatoVista, LasFilasDeLaVistaSiguenALaCabezaYLosItems)
{
    ModeloFormato m;
    agrego(m, elemento(u'C', 8, 1, QStringLiteral("A01"), 3));
    agrego(m, elemento(u'C', 2, 1, QStringLiteral("A02"), 3));
    const int item = agrego(m, elemento(u'I', 1, 1, QStringLiteral("A03"), 3));
    const int pie = agrego(m, elemento(u'P', 1, 1, QStringLiteral("A04"), 3));
    ASSERT_EQ(m.UltimaLineaCabeza(), 8);
    const Espaciado espaciado{2, 10, 3};
    // Counted from 0: row 11 and row 21 as a user counts them.
    EXPECT_EQ(FilaEnVista(m.Elementos.at(item), 8, espaciado), 10);
    EXPECT_EQ(FilaEnVista(m.Elementos.at(pie), 8, espaciado), 20);
    EXPECT_EQ(FilaEnVista(m.Elementos.at(2), 8, espaciado), 1);
}

// Runs the load and save tests against a test company on each database engine. The model depends
// on process-wide data (DatosGenerales and the company folder), so the fixture sets it before each
// test and clears it afterwards.
class ModeloFormatos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it must be
        // asked for here. Going on would use base when it may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales = {};
        DatosGenerales.DecimalImporte = 2;
        // The picture's path is saved relative to this folder and completed with it on load, so it
        // must be set before any save or load.
        DirectorioEmpresaActual = base->carpeta();
    }

    // Clears the globals so that nothing leaks into the next test, and then lets the base class
    // close its part.
    void TearDown() override
    {
        DatosGenerales = {};
        DirectorioEmpresaActual.clear();
        EncriptaBarras::FuenteBarrasActual.clear();
        EmpresaDePrueba::TearDown();
    }

    // Every row of the format as stored, "key=FUNCION".
    QStringList filas(const QString &codigo)
    {
        QStringList todas;
        // The key is trimmed but FUNCION is not: its blanks hold positions, and a lost one would
        // shift the fields that follow.
        Recordset rst =
            filasTablas(QStringLiteral("SI641") + codigo, QStringLiteral("CLAVE,FUNCION"));
        for (; !rst.Eof(); rst.MoveNext())
            todas << rst.Texto(QStringLiteral("CLAVE")).trimmed() + u'=' +
                         rst.Texto(QStringLiteral("FUNCION"));
        return todas;
    }

    // Gives rows still in memory the same "key=FUNCION" form as filas(), so both can be compared
    // with one expected list.
    static QStringList comoFilas(const QList<FilaGrabada> &grabadas)
    {
        QStringList todas;
        for (const FilaGrabada &f : grabadas)
            todas << f.clave + u'=' + f.funcion;
        return todas;
    }

    // A payment order's format: a picture, the font, header line 3 with its two codes and
    // twelve elements made right to left, an item and two foot lines.
    ModeloFormato ordenDePago()
    {
        ModeloFormato m;
        m.Fondo = {base->carpeta() + QStringLiteral("fondo.png"), 120, 45};
        m.Fuente = {QStringLiteral("Courier New"), true, 12};
        // Made from column 125 down to 25, so the creation order is the reverse of the printed
        // order. The saved numbering can only come out right if the save sorts by position.
        for (int i = 10; i >= 0; --i)
            agrego(m, elemento(u'C', 3, 25 + 10 * i, QStringLiteral("L"), 5,
                               QStringLiteral("T") + QString::number(i)));
        agrego(m, ModeloFormato::CampoDelCatalogo(QStringLiteral("Total Facturas Pagadas;N0112I"),
                                                  QStringLiteral("OP"), u'C', 3, 12));
        QString error;
        const int letra = m.CreaLetra(u'C', 3, error);
        m.Letras[letra].inicio = CodigoLetra::Desde(QStringLiteral("NB"));
        m.Letras[letra].fin = CodigoLetra::Desde(QStringLiteral("NU"));
        agrego(m, elemento(u'I', 1, 5, QStringLiteral("A03"), 20));
        // A literal with separadores at S is repeated over its whole length: this one prints 40
        // hyphens from a single stored "-".
        ElementoFormato guiones =
            elemento(u'P', 1, 1, QStringLiteral("L"), 40, QStringLiteral("-"));
        guiones.separadores = u'S';
        agrego(m, guiones);
        ElementoFormato cliente =
            elemento(u'P', 2, 20, QStringLiteral("A01"), 10, QStringLiteral("Cliente:"));
        cliente.alineacion = u'D';
        agrego(m, cliente);
        return m;
    }
};

// Checks the exact rows, then reads them back and saves again. The round trip must be stable,
// because a difference would rewrite rows that nobody changed each time a format is opened and
// saved.
TEST_P(ModeloFormatos, LoGrabadoSeNumeraPorSectorYSeLeeIgual)
{
    ModeloFormato m = ordenDePago();
    ASSERT_FALSE(m.Controles());
    ASSERT_TRUE(m.Grabo(QStringLiteral("1"), QStringLiteral("OP"), QStringLiteral("Orden de Pago"),
                        QStringLiteral("Formato")));
    // Header rows go in steps of 5 by line and column: the start code is C005, the field at column
    // 12 is C010, the eleven literals take C015 to C065 and the end code C070. Items and foot
    // start again at 005. The voucher type goes at the head of row A000.
    QStringList esperadas{
        QStringLiteral("SI6411A000= OP  Orden de Pago"),
        QStringLiteral("SI6411B000= fondo.png") + QString(80, u' ') + QStringLiteral("  120   45"),
        QStringLiteral("SI6411B010= Courier New") + QString(18, u' ') +
            QStringLiteral("S       12"),
        QStringLiteral("SI6411C005=3000LN 02 NNB"),
        QStringLiteral("SI6411C010=3012N0112IS"),
    };
    for (int i = 0; i <= 10; ++i)
        esperadas << QStringLiteral("SI6411C%1=3%2LN 05 NT%3")
                         .arg(15 + 5 * i, 3, 10, QChar(u'0'))
                         .arg(25 + 10 * i, 3, 10, QChar(u'0'))
                         .arg(i);
    esperadas << QStringLiteral("SI6411C070=3999LN 02 NNU")
              << QStringLiteral("SI6411I005=1005A0320 I")
              << QStringLiteral("SI6411P005=1001LN 40 S-")
              << QStringLiteral("SI6411P010=2020A0110 DCliente:");
    EXPECT_EQ(filas(QStringLiteral("1")), esperadas);
    EXPECT_EQ(columna(QStringLiteral("SELECT ALFA01 FROM TABLAS WHERE CLAVE = 'SI6411A000'")),
              QStringList{QStringLiteral("OP")});

    ModeloFormato leido;
    EXPECT_TRUE(leido.CargoComprobante(QStringLiteral("1"), QStringLiteral("OP")).isEmpty());
    // Only "fondo.png" is stored, and the load puts the company folder back in front of it.
    EXPECT_EQ(leido.Fondo.imagen, base->carpeta() + QStringLiteral("fondo.png"));
    EXPECT_EQ(leido.Fuente.nombre, QStringLiteral("Courier New"));
    EXPECT_TRUE(leido.Fuente.negrita);
    EXPECT_EQ(leido.Fuente.puntos, 12);
    // Slot 0 plus one definition: the two rows with columns 000 and 999 are joined again into a
    // single entry with start and end.
    ASSERT_EQ(leido.Letras.size(), 2);
    EXPECT_EQ(leido.Letras.at(1).rotulo(), QStringLiteral("I-F"));
    EXPECT_EQ(comoFilas(leido.FilasAGrabar(QStringLiteral("1"), QStringLiteral("OP"),
                                           QStringLiteral("Orden de Pago"))),
              esperadas);
    // A second save of what was read writes the same rows.
    ASSERT_TRUE(leido.Grabo(QStringLiteral("1"), QStringLiteral("OP"),
                            QStringLiteral("Orden de Pago"), QStringLiteral("Formato")));
    EXPECT_EQ(filas(QStringLiteral("1")), esperadas);

    // The print-time reader makes forty hyphens of the repeated literal.
    RutinasDorsel::FormatoComprobante formato;
    RutinasDorsel::LeoFormatoComprobante(QStringLiteral("SI6411"), formato);
    RutinasDorsel::LineasImpresion salida;
    QString pie = QStringLiteral("P");
    RutinasDorsel::ArmoLineasImpresion(static_cast<int>(formato.Pie.size()), pie, formato, salida,
                                       {}, {}, {});
    EXPECT_EQ(salida.Lineas[1], QString(40, u'-'));
    // The test print reads the designer's tables as the reader reads the saved rows.
    RutinasDorsel::FormatoComprobante prueba;
    RutinasDorsel::InterpretoFormato(leido.FilasDePrueba(), prueba);
    // Comparing the header as sets leaves the order of its rows out of the check. Foot and columns
    // must match in order too.
    EXPECT_EQ(QSet<QString>(prueba.Cabeza.cbegin(), prueba.Cabeza.cend()),
              QSet<QString>(formato.Cabeza.cbegin(), formato.Cabeza.cend()));
    EXPECT_EQ(prueba.Pie, formato.Pie);
    EXPECT_EQ(prueba.Columnas, formato.Columnas);
}

// Saving a loaded format under another code must write a full new set of rows and leave the source
// alone. The second half checks that a save is all or nothing, whichever of its statements fails.
TEST_P(ModeloFormatos, CopiarAOtroCodigoDejaElOrigenYUnaFallaDejaLasFilasViejas)
{
    ASSERT_TRUE(ordenDePago().Grabo(QStringLiteral("1"), QStringLiteral("OP"),
                                    QStringLiteral("Orden de Pago"), QStringLiteral("Formato")));
    const QStringList uno = filas(QStringLiteral("1"));
    ModeloFormato copia;
    copia.CargoComprobante(QStringLiteral("1"), QStringLiteral("OP"));
    ASSERT_TRUE(copia.Grabo(QStringLiteral("2"), QStringLiteral("RC"), QStringLiteral("Recibo"),
                            QStringLiteral("Formato")));
    EXPECT_EQ(filas(QStringLiteral("1")), uno);
    QStringList dos = uno;
    // Position 5 of the key is the format code, so the copy's rows differ from the source in that
    // one character. The exception is the first row, which carries the new type and title.
    for (QString &f : dos)
        f.replace(5, 1, u'2');
    dos[0] = QStringLiteral("SI6412A000= RC  Recibo");
    EXPECT_EQ(filas(QStringLiteral("2")), dos);

    // Each statement of the save failing in turn leaves the old rows and says so.
    ModeloFormato cambiado;
    cambiado.CargoComprobante(QStringLiteral("1"), QStringLiteral("OP"));
    // Deleting a header element and adding a foot one gives the save rows to change, remove and
    // insert. With no difference from the stored rows, the failure loop would prove little.
    cambiado.EliminoCampo(1);
    agrego(cambiado, elemento(u'P', 9, 1, QStringLiteral("L"), 3, QStringLiteral("Fin")));
    for (int enesima = 1; enesima <= 4; ++enesima) {
        SCOPED_TRACE(enesima);
        // Forgets the dialogs of the previous round, so the message checked below belongs to this
        // failure.
        dialogos.olvido();
        {
            // Makes statement number enesima fail. It lives in its own block so that the working
            // connection is back before filas() reads the table.
            ConexionQueFalla falla(*ConexionGestion, enesima);
            EXPECT_FALSE(cambiado.Grabo(QStringLiteral("1"), QStringLiteral("OP"),
                                        QStringLiteral("Orden de Pago"),
                                        QStringLiteral("Formato")));
            // Confirms that the chosen statement was reached. If the save came to use fewer than
            // four statements, the later rounds would fail here instead of passing for nothing.
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_EQ(filas(QStringLiteral("1")), uno);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().last().texto,
                  QStringLiteral("El formato no fue grabado: sus filas quedan como estaban."));
    }
    EXPECT_TRUE(finales.isEmpty());
}

// The save compares with what the model read or last wrote, row by row. Changes by others survive
// in rows this save does not touch, and a row changed on both sides stops it altogether.
TEST_P(ModeloFormatos, ElCambioDeOtroPuestoQuedaOLaGrabacionSeRechaza)
{
    ASSERT_TRUE(ordenDePago().Grabo(QStringLiteral("1"), QStringLiteral("OP"),
                                    QStringLiteral("Orden de Pago"), QStringLiteral("Formato")));
    ModeloFormato m;
    m.CargoComprobante(QStringLiteral("1"), QStringLiteral("OP"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Updates a row from the other workstation after m has loaded its copy, so the model's idea of
    // that row is out of date.
    const auto cambia = [&otro](const QString &clave, const QString &funcion) {
        otro.actuo([&] {
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"), {funcion, clave}));
        });
    };
    // A row this save leaves as it read it keeps the other workstation's change.
    cambia(QStringLiteral("SI6411P010"), QStringLiteral("2020A0110 DSeñor:"));
    // After loading, the indexes follow the saved order, so the field at column 12 is now number 1
    // although it was the last header element created.
    ASSERT_EQ(m.Elementos.at(1).codigo, QStringLiteral("N01"));
    m.Elementos[1].columna = 100;
    ASSERT_TRUE(m.Grabo(QStringLiteral("1"), QStringLiteral("OP"), QStringLiteral("Orden de Pago"),
                        QStringLiteral("Formato")));
    QStringList ahora = filas(QStringLiteral("1"));
    EXPECT_TRUE(ahora.contains(QStringLiteral("SI6411P010=2020A0110 DSeñor:")));
    // At column 100 the field falls after the eight literals at columns 25 to 95, which take C010
    // to C045, so it moves to C050.
    EXPECT_TRUE(ahora.contains(QStringLiteral("SI6411C050=3100N0112IS")));

    // A row both changed refuses the whole save.
    cambia(QStringLiteral("SI6411C050"), QStringLiteral("3100N0112IN"));
    ahora = filas(QStringLiteral("1"));
    // At column 90 the field would go to C045 and push the literal at column 95 into C050. That is
    // the row the other workstation has just altered, so the two changes collide.
    m.Elementos[1].columna = 90;
    dialogos.olvido();
    EXPECT_FALSE(m.Grabo(QStringLiteral("1"), QStringLiteral("OP"), QStringLiteral("Orden de Pago"),
                         QStringLiteral("Formato")));
    // Not only the disputed row: nothing else of this save may remain either.
    EXPECT_EQ(filas(QStringLiteral("1")), ahora);
    EXPECT_FALSE(dialogos.mostrados().isEmpty());

    // A new format whose code another workstation took meanwhile.
    ModeloFormato nuevo;
    // This model was never loaded, so it expects no rows under the code it is saved to. The row
    // inserted next breaks that, and the save must not replace it.
    agrego(nuevo, elemento(u'C', 1, 1, QStringLiteral("L"), 3, QStringLiteral("Uno")));
    otro.actuo([] {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            {QStringLiteral("SI6413A000"), QStringLiteral(" FC  Factura")}));
    });
    EXPECT_FALSE(nuevo.Grabo(QStringLiteral("3"), QStringLiteral("RC"), QStringLiteral("Recibo"),
                             QStringLiteral("Formato")));
    EXPECT_EQ(filas(QStringLiteral("3")), QStringList{QStringLiteral("SI6413A000= FC  Factura")});
    EXPECT_TRUE(finales.isEmpty());
}

// Rows that cannot be placed are dropped without a message, whereas an overlap is reported and
// both elements stay, so that the user can separate them.
TEST_P(ModeloFormatos, LaCargaSaltaFilasDanadasYAvisaCadaSuperposicion)
{
    // The first character is the line in one symbol: 1 to 9 and then letters, so K is 20, the last
    // item line, and L is 21. Three digits of column follow, then the code and the length.
    const QStringList guardadas{
        QStringLiteral("SI6411A000= FC  Factura"),
        QStringLiteral("SI6411C005=1010A0110 I"),
        QStringLiteral("SI6411C010=1015L  06 NTexto largo"), // overlaps the field
        QStringLiteral("SI6411C015=1"),                      // short
        QStringLiteral("SI6411C020=z001A0105 I"),            // line outside the alphabet
        QStringLiteral("SI6411C025=2abcA0105 I"),            // column not a number
        QStringLiteral("SI6411C030=3150A0105 I"),            // column past 132
        QStringLiteral("SI6411I005=L001A0305 I"),            // item line 21
        QStringLiteral("SI6411I010=K001A0305 I"),            // item line 20
        QStringLiteral("SI6411P005=5001A0100 D"),            // length 0 reads as 1
        QStringLiteral("SI6411X005=1001A0105 I"),            // no such section
    };
    // Cuts at the first equals sign: the left part is the key, and all that follows is FUNCION.
    for (const QString &f : guardadas)
        filaTablas(f.section(u'=', 0, 0), f.section(u'=', 1));
    ModeloFormato m;
    const QStringList avisos = m.CargoComprobante(QStringLiteral("1"), QStringLiteral("FC"));
    // The field covers columns 10 to 19 and the literal begins at 15, so they overlap. This is the
    // whole list: the damaged rows add no notice.
    EXPECT_EQ(avisos, QStringList{QStringLiteral("El Literal Texto largo\n\nSe Superpone con el "
                                                 "Campo Número de Cliente\n\nEn la linea 1 del "
                                                 "Sector Cabeza.")});
    QStringList leidos;
    // Starts at 1 to pass over the unused slot 0.
    for (qsizetype i = 1; i < m.Elementos.size(); ++i) {
        const ElementoFormato &e = m.Elementos.at(i);
        leidos << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(e.seccion)
                      .arg(e.linea)
                      .arg(e.columna)
                      .arg(e.codigo)
                      .arg(e.longitud);
    }
    EXPECT_EQ(leidos, (QStringList{QStringLiteral("C 1 10 A01 10"), QStringLiteral("C 1 15 L 6"),
                                   QStringLiteral("I 20 1 A03 5"), QStringLiteral("P 5 1 A01 1")}));
    EXPECT_EQ(m.Elementos.at(4).alineacion, u'D');
    EXPECT_TRUE(finales.isEmpty());
}

// A code typed by the user ends up in searches by key prefix, so it has to match literally. If %
// or _ acted as wildcards, or a blank code were accepted, a deletion could take other formats with
// it.
TEST_P(ModeloFormatos, LosCodigosTipeadosSoloTomanSuFormatoYLasCopiasDicenSusLineas)
{
    filaTablas(QStringLiteral("SI6411A000"), QStringLiteral(" FC  Factura"));
    filaTablas(QStringLiteral("SI6411C005"), QStringLiteral("1010A0110 I"));
    for (const char *codigo : {"%", "_", "'", "", " "}) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(ExisteFormato(QString::fromLatin1(codigo)));
        // A blank code, the prefix of every format, deletes nothing.
        EXPECT_EQ(EliminoFormato(QString::fromLatin1(codigo), QStringLiteral("Formato")),
                  !QString::fromLatin1(codigo).trimmed().isEmpty());
        ModeloFormato m;
        EXPECT_TRUE(
            m.CargoComprobante(QString::fromLatin1(codigo), QStringLiteral("FC")).isEmpty());
        // Nothing but slot 0: an unknown code loads as an empty format, with no warnings.
        EXPECT_EQ(m.Elementos.size(), 1);
    }
    EXPECT_TRUE(ExisteFormato(QStringLiteral("1")));
    // Both rows of format 1 are still there after the five attempts to delete.
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI6411")), 2);
    ASSERT_TRUE(EliminoFormato(QStringLiteral("1"), QStringLiteral("Formato")));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI641")), 0);

    // Copies of invoices: the first prints format 1 for letter A, the second format 1 for
    // letter B only, the third another format.
    const auto copia = [](const QString &nombre, const QString &a, const QString &b, int hA,
                          int hB) {
        QString f = nombre.leftJustified(15) + u'S';
        f += QString::number(hA).rightJustified(2, u'0') + QStringLiteral("1003") + u'1' + a;
        // The padding keeps the second block at its fixed position whatever the length of the
        // first.
        f = f.leftJustified(43);
        f += QString::number(hB).rightJustified(2, u'0') + QStringLiteral("0805") + u'1' + b;
        return f;
    };
    filaTablas(QStringLiteral("SI141FC11"),
               copia(QStringLiteral("Original"), QStringLiteral("1"), QStringLiteral("2"), 2, 4));
    filaTablas(QStringLiteral("SI141FC12"),
               copia(QStringLiteral("Duplicado"), QStringLiteral("3"), QStringLiteral("1"), 2, 4));
    filaTablas(QStringLiteral("SI141NC11"),
               copia(QStringLiteral("Otra"), QStringLiteral("5"), QStringLiteral("6"), 2, 4));
    // A copy is listed if either letter prints format 1: FC11 through A and FC12 through B. The NC
    // copy uses 5 and 6 and stays out. The name keeps its 15 positions, trailing blanks included.
    EXPECT_EQ(CargoCopiasComprobantes(QStringLiteral("1")),
              (QStringList{QStringLiteral("FC11;Original       "),
                           QStringLiteral("FC12;Duplicado      ")}));
    // The spacing comes from the block that names the format. FC11 has format 1 under A, so
    // "021003" gives 2, 10 and 3.
    const std::optional<Espaciado> a =
        EspaciadoDeCopia(QStringLiteral("FC11"), QStringLiteral("1"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->cabezaItems, 2);
    EXPECT_EQ(a->items, 10);
    EXPECT_EQ(a->pieCabeza, 3);
    // In FC12 letter A prints format 3, so the search goes on to B, where "040805" gives 4, 8 and
    // 5.
    const std::optional<Espaciado> b =
        EspaciadoDeCopia(QStringLiteral("FC12"), QStringLiteral("1"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->cabezaItems, 4);
    EXPECT_EQ(b->items, 8);
    EXPECT_EQ(b->pieCabeza, 5);
    // A copy that is not stored gives no value, not a spacing of zeros, so callers must test it
    // before use.
    EXPECT_FALSE(EspaciadoDeCopia(QStringLiteral("FC19"), QStringLiteral("1")));
    EXPECT_TRUE(CargoCopiasComprobantes(QStringLiteral("_")).isEmpty());
}

// Without this line the TEST_P cases above would have no engine to run on.
TMOX_MOTORES_DE_PRUEBA(ModeloFormatos);

} // namespace
