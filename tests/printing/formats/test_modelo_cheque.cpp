// Cheque print formats as their designer edits them: the five rows of a model written and
// read back on SQLite and PostgreSQL, and the checks and shifts of its fields.

#include "ConexionQueFalla.h"
#include "EmpresaDePrueba.h"
#include "ModeloCheque.h"
#include "OtroPuesto.h"

#include <gtest/gtest.h>

namespace {

using DisenoFormato::Direccion;
using DisenoFormato::ElementoFormato;
using namespace DisenoCheque;

// A catalogue entry is a label, a semicolon, a three-character code and a two-digit length:
// Importe;N0114I is N01, 14 wide, and Literal;L  20 is L, 20 wide. The text goes to literals
// alone, as their description too; for other fields it is ignored.
ElementoFormato campoCheque(const QString &entrada, int linea, int columna,
                            const QString &texto = {})
{
    ElementoFormato e = ModeloCheque::CampoDelCatalogo(entrada, linea, columna);
    if (e.esLiteral()) {
        e.texto = texto;
        e.descripcion = texto;
    }
    return e;
}

// Reports a refused field without stopping the test. A valid index is above 0, since entry 0 of
// the table is filler.
int agregoCheque(ModeloCheque &m, const ElementoFormato &e)
{
    QString error;
    const int i = m.CreaCampo(e, error);
    EXPECT_GT(i, 0) << error.toStdString();
    return i;
}

// Each placed field as "code line column width text", in table order.
QStringList ubicados(const ModeloCheque &m)
{
    QStringList todos;
    // Starts past the filler entry and skips the free ones. The text is filled in last, so a
    // percent sign in it is not taken for a place mark, and trimming removes the space a field
    // without text would leave.
    for (qsizetype i = 1; i < m.Elementos.size(); ++i) {
        const ElementoFormato &e = m.Elementos.at(i);
        if (!e.libre())
            todos << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(e.codigo)
                         .arg(e.linea)
                         .arg(e.columna)
                         .arg(e.longitud)
                         .arg(e.texto)
                         .trimmed();
    }
    return todos;
}

// Codes are padded with zeros on the left and cut to the last three characters, so 1234 becomes
// 234. A blank stays empty rather than turning into 000, and characters that are no digits pass: %
// becomes 00%.
TEST(ModeloChequeCodigo, ElCodigoTipeadoSeCompletaATresCaracteres)
{
    const std::pair<const char *, const char *> casos[] = {
        {"7", "007"}, {"12", "012"}, {"1234", "234"}, {" 5 ", "005"},
        {"", ""},     {"  ", ""},    {"%", "00%"}};
    for (const auto &[tipeado, codigo] : casos)
        EXPECT_EQ(CodigoModelo(QString::fromLatin1(tipeado)), QString::fromLatin1(codigo))
            << tipeado;
}

// The check compares column plus width with 132: 118 + 14 = 132 passes and 120 + 14 = 134 is
// refused. Lines run from 1 to 24.
TEST(ModeloChequeControles, LaUbicacionSeControlaEnVeinticuatroLineas)
{
    const struct
    {
        int linea, columna, ancho;
        const char *mensaje;
    } casos[] = {
        {3, 120, 14, "La columna mas la longitud del Campo Importe no puede ser mayor a 132."},
        {3, 118, 14, nullptr},
        {25, 1, 14, "La línea del Campo Importe no puede ser mayor a 24."},
        {24, 1, 14, nullptr},
        {0, 1, 14, "La línea del Campo Importe no puede ser menor a 1."},
        {3, 0, 14, "La columna del Campo Importe no puede ser menor a 1."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linea * 1000 + c.columna);
        ModeloCheque m;
        ElementoFormato e = campoCheque(QStringLiteral("Importe;N0114I"), c.linea, c.columna);
        e.longitud = c.ancho;
        // Adding a field accepts a position outside the limits; it is Controles that finds it. Its
        // optional is empty when nothing is wrong.
        agregoCheque(m, e);
        const auto r = m.Controles();
        if (c.mensaje == nullptr) {
            EXPECT_FALSE(r);
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(r->mensaje, QString::fromUtf8(c.mensaje));
    }
}

TEST(ModeloChequeComandos, DesplazarSeRechazaEnElBordeSinMoverNingunCampo)
{
    const QString fin = QStringLiteral(" La operación no se realizara.");
    const struct
    {
        Direccion direccion;
        int linea, columna; // of the second field
        const char *mensaje;
    } casos[] = {
        {Direccion::Derecha, 5, 132,
         "El Campo Orden no se puede Desplazar una columna a la Derecha por estar en la última "
         "columna."},
        {Direccion::Abajo, 24, 20,
         "El Campo Orden no se puede Desplazar una línea hacia Abajo por estar en la última "
         "línea."},
        {Direccion::Arriba, 1, 20,
         "El Campo Orden no se puede Desplazar una línea hacia Arriba por estar en la primer "
         "línea."},
        {Direccion::Izquierda, 5, 20, nullptr},
        {Direccion::Abajo, 5, 20, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(static_cast<int>(c.direccion));
        ModeloCheque m;
        agregoCheque(m, campoCheque(QStringLiteral("Importe;N0114I"), 2, 2));
        ElementoFormato orden = campoCheque(QStringLiteral("Orden;A0050"), c.linea, c.columna);
        orden.descripcion = QStringLiteral("Orden");
        agregoCheque(m, orden);
        const QStringList antes = ubicados(m);
        // Checking and moving are separate: ControlDesplazar answers with a message or nothing and
        // moves no field, so the caller must ask it before Desplazar.
        const std::optional<QString> r = m.ControlDesplazar(c.direccion);
        if (c.mensaje != nullptr) {
            ASSERT_TRUE(r);
            EXPECT_EQ(*r, QString::fromUtf8(c.mensaje) + fin);
            EXPECT_EQ(ubicados(m), antes);
            continue;
        }
        ASSERT_FALSE(r) << r->toStdString();
        m.Desplazar(c.direccion);
        const int dc = c.direccion == Direccion::Izquierda ? -1 : 0;
        const int dl = c.direccion == Direccion::Abajo ? 1 : 0;
        EXPECT_EQ(m.Elementos.at(1).columna, 2 + dc);
        EXPECT_EQ(m.Elementos.at(1).linea, 2 + dl);
        EXPECT_EQ(m.Elementos.at(2).columna, c.columna + dc);
        EXPECT_EQ(m.Elementos.at(2).linea, c.linea + dl);
    }
}

class ModelosCheque : public EmpresaDePrueba
{
protected:
    QString fila(const QString &codigo, int n)
    {
        // Model 001 has its first row under SI74100100: the prefix for the code and then a
        // two-digit row number.
        return funcionTablas(Prefijo(codigo) + QString::number(n).rightJustified(2, u'0'));
    }
};

TEST_P(ModelosCheque, CadaCampoSeGrabaEnSuRanuraYSeLeeIgual)
{
    ModeloCheque m;
    const QList<ElementoFormato> campos{
        campoCheque(QStringLiteral("Importe;N0114I"), 1, 100),
        campoCheque(QStringLiteral("Dia de Pago (DD);A0202"), 3, 60),
        campoCheque(QStringLiteral("Mes de Pago (En Letras);A0309"), 3, 64),
        campoCheque(QStringLiteral("Año de Pago (AAAA);A0504"), 3, 75),
        campoCheque(QStringLiteral("Orden;A0050"), 5, 10),
        campoCheque(QStringLiteral("No a la Orden;A1615"), 5, 61),
        campoCheque(QStringLiteral("1er Renglón Importe en letras;A1260"), 7, 20),
        campoCheque(QStringLiteral("2do Renglón Importe en letras;A1360"), 8, 20),
        campoCheque(QStringLiteral("Número Orden de Pago;A1411"), 9, 1),
        campoCheque(QStringLiteral("Nombre Empresa;A1540"), 10, 1),
        campoCheque(QStringLiteral("Dia de Emisión (DD);A0702"), 12, 60),
        campoCheque(QStringLiteral("Mes de Emisión (En Letas);A0809"), 12, 64),
        campoCheque(QStringLiteral("Año de Emisión (AA);A0902"), 12, 75),
        campoCheque(QStringLiteral("Orden en Talón;A0130"), 14, 1),
        campoCheque(QStringLiteral("Importe Talón;N0214I"), 15, 1),
        campoCheque(QStringLiteral("Fecha de Pago en Talón (DDMMAA);A0606"), 16, 1),
        campoCheque(QStringLiteral("Fecha de Emisión en Talón (DDMMAA);A1106"), 17, 1),
    };
    for (const ElementoFormato &e : campos)
        agregoCheque(m, e);
    for (int n = 1; n <= 6; ++n)
        agregoCheque(m, campoCheque(QStringLiteral("Literal;L  20"), 18 + n % 6, 30 * (n % 4) + 1,
                                    QStringLiteral("Texto %1").arg(n)));
    ASSERT_FALSE(m.Controles());
    ASSERT_TRUE(m.Grabo(QStringLiteral("007"),
                        QStringLiteral("Banco de la Provincia, cuenta corriente"),
                        QStringLiteral("Formato de Cheques")));

    // Row 00: the columns, the year flags and the description cut to 25.
    const QString cero = fila(QStringLiteral("007"), 0);
    // Row 00 starts with the columns, three characters to a slot; mid counts from zero, so 42 is
    // the fifteenth slot.
    EXPECT_EQ(cero.mid(0, 3), QStringLiteral("100"));
    EXPECT_EQ(cero.mid(42, 3), QStringLiteral(" 75")); // the payment year's slot
    EXPECT_EQ(cero.mid(60, 2), QStringLiteral("SN"));  // four digits paid, two issued
    EXPECT_EQ(cero.mid(75), QStringLiteral("Banco de la Provincia, cu"));
    // Widths of two digits: 14 for the amount and 60 for each of its two lines in words.
    EXPECT_EQ(fila(QStringLiteral("007"), 1).mid(30, 6), QStringLiteral("146060"));
    // The S at the sixtieth character records that "No a la Orden" is placed; on reading, that
    // field also depends on the payee being placed.
    EXPECT_EQ(fila(QStringLiteral("007"), 2), QString(59, u' ') + u'S');
    // Three literals to a row, 20 characters each, with no trailing blanks after the last. Texts 4
    // to 6 go to row 04.
    EXPECT_EQ(fila(QStringLiteral("007"), 3), QStringLiteral("Texto 1").leftJustified(20) +
                                                  QStringLiteral("Texto 2").leftJustified(20) +
                                                  QStringLiteral("Texto 3"));
    ASSERT_EQ(ListoModelos().size(), 1);
    EXPECT_EQ(ListoModelos().first().codigo, QStringLiteral("007"));
    EXPECT_EQ(ListoModelos().first().descripcion, QStringLiteral("Banco de la Provincia, cu"));

    ModeloCheque leido;
    EXPECT_TRUE(leido.Cargo(QStringLiteral("007")).isEmpty());
    QStringList esperados = ubicados(m);
    QStringList obtenidos = ubicados(leido);
    // The order after reading need not be the one in which the fields were added, so both lists
    // are sorted before comparing.
    esperados.sort();
    obtenidos.sort();
    EXPECT_EQ(obtenidos, esperados);
    // A second save of what was read changes nothing.
    const QStringList antes = clavesTablas(QStringLiteral("SI741"));
    const QString filas = fila(QStringLiteral("007"), 0) + fila(QStringLiteral("007"), 1);
    ASSERT_TRUE(leido.Grabo(QStringLiteral("007"), QStringLiteral("Banco de la Provincia, cu"),
                            QStringLiteral("Formato de Cheques")));
    EXPECT_EQ(fila(QStringLiteral("007"), 0) + fila(QStringLiteral("007"), 1), filas);
    EXPECT_EQ(clavesTablas(QStringLiteral("SI741")), antes);
}

TEST_P(ModelosCheque, LasRanurasCompartidasYLasBanderasSiguenAlUltimoCampo)
{
    // Row 02's sheet settings are the values form's: the designer leaves them.
    filaTablas(QStringLiteral("SI74100100"),
               QStringLiteral("  1  5  1  3  7") + QString(60, u' ') + QStringLiteral("Viejo"));
    // Row 01 gives two lines, for the amount and the payment day. The slots after them have
    // columns in row 00 but no line, so they count as not placed.
    filaTablas(QStringLiteral("SI74100101"), QStringLiteral(" 2 3"));
    filaTablas(QStringLiteral("SI74100102"), QStringLiteral("18 3 28C") + QString(51, u' ') + u'S');
    ModeloCheque m;
    const QStringList avisos = m.Cargo(QStringLiteral("001"));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'|').toStdString();
    // The payee is not placed (line 0): no "No a la Orden" either.
    EXPECT_EQ(ubicados(m), (QStringList{QStringLiteral("N01 2 1 1"), QStringLiteral("A02 3 5 2")}));

    agregoCheque(m, campoCheque(QStringLiteral("Mes de Pago (En Letras);A0309"), 5, 10));
    agregoCheque(m, campoCheque(QStringLiteral("Año de Pago (AA);A0402"), 5, 20));
    agregoCheque(m, campoCheque(QStringLiteral("Año de Pago (AAAA);A0504"), 5, 30));
    // Seven literals for six slots: the seventh is not stored. The first, 30 characters long, is
    // cut to 20.
    for (int n = 1; n <= 7; ++n)
        agregoCheque(m, campoCheque(QStringLiteral("Literal;L  20"), 10 + n, 1,
                                    n == 1 ? QString(30, u'x') : QStringLiteral("L%1").arg(n)));
    ASSERT_TRUE(m.Grabo(QStringLiteral("001"), QStringLiteral("Nuevo"), QStringLiteral("Cheques")));

    ModeloCheque leido;
    leido.Cargo(QStringLiteral("001"));
    QStringList esperados{QStringLiteral("N01 2 1 1"), QStringLiteral("A02 5 5 2"),
                          QStringLiteral("A03 5 10 9"), QStringLiteral("A05 5 30 4")};
    for (int n = 1; n <= 6; ++n)
        esperados << QStringLiteral("L %1 1 20 %2")
                         .arg(10 + n)
                         .arg(n == 1 ? QString(20, u'x') : QStringLiteral("L%1").arg(n));
    EXPECT_EQ(ubicados(leido), esperados);
    // The sheet settings in the first characters survive the save; the flag turns from S to N
    // because no "No a la Orden" is placed.
    EXPECT_EQ(fila(QStringLiteral("001"), 2),
              QStringLiteral("18 3 28C") + QString(51, u' ') + u'N');
    EXPECT_EQ(fila(QStringLiteral("001"), 4), QStringLiteral("L4").leftJustified(20) +
                                                  QStringLiteral("L5").leftJustified(20) +
                                                  QStringLiteral("L6"));
}

TEST_P(ModelosCheque, LoQueNoSeUbicaNoSeCargaYLosAnchosCeroTomanElSuyo)
{
    // Columns of the amount, the payee, the first amount line, the stub's payee and an issue
    // day; a column 150 and a line 30; a column that is no number.
    QString cero(100, u' ');
    // Overwrites at a position counted from 1, keeping the row at 100 characters.
    const auto pongo = [](QString &f, int posicion, const QString &texto) {
        f.replace(posicion - 1, texto.size(), texto);
    };
    pongo(cero, 1, QStringLiteral("  5"));
    pongo(cero, 7, QStringLiteral("  1"));
    pongo(cero, 10, QStringLiteral(" 60"));
    pongo(cero, 46, QStringLiteral(" 70"));
    pongo(cero, 51, QStringLiteral("150"));
    pongo(cero, 16, QStringLiteral("  9"));
    pongo(cero, 19, QStringLiteral("abc"));
    filaTablas(QStringLiteral("SI74100200"), cero);
    // With row 00 alone there are columns but no lines, so no field is placed. Saving such a model
    // still writes its five rows.
    ModeloCheque sinLineas;
    sinLineas.Cargo(QStringLiteral("002"));
    EXPECT_TRUE(ubicados(sinLineas).isEmpty());
    ASSERT_TRUE(sinLineas.Grabo(QStringLiteral("002"), QStringLiteral("Sin lineas"),
                                QStringLiteral("Cheques")));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI741002")), 5);

    QString uno(100, u' ');
    pongo(uno, 1, QStringLiteral(" 2"));
    pongo(uno, 5, QStringLiteral(" 4"));
    pongo(uno, 7, QStringLiteral(" 6"));
    pongo(uno, 11, QStringLiteral("30"));
    pongo(uno, 27, QStringLiteral(" 8"));
    pongo(uno, 50, QStringLiteral("10"));
    filaTablas(QStringLiteral("SI74100300"), cero);
    filaTablas(QStringLiteral("SI74100301"), uno);
    ModeloCheque m;
    EXPECT_TRUE(m.Cargo(QStringLiteral("003")).isEmpty());
    // The widths in row 01 are blank, so each field takes its own default: 1 for the amount, 50
    // for the payee, 40 for the first line in words and 30 for the stub's payee.
    EXPECT_EQ(ubicados(m),
              (QStringList{QStringLiteral("N01 2 5 1"), QStringLiteral("A00 4 1 50"),
                           QStringLiteral("A12 6 60 40"), QStringLiteral("A01 10 70 30")}));
}

// Orden covers columns 10 to 59 and the literal 40 to 59 on the same line. Neither adding nor
// saving refuses that; reading reports the pair once, from one side, and still loads both fields.
TEST_P(ModelosCheque, UnaSuperposicionSeAvisaUnaVezYElModeloSeAbre)
{
    ModeloCheque m;
    ElementoFormato orden = campoCheque(QStringLiteral("Orden;A0050"), 5, 10);
    agregoCheque(m, orden);
    agregoCheque(m, campoCheque(QStringLiteral("Literal;L  20"), 5, 40, QStringLiteral("Hola")));
    ASSERT_TRUE(
        m.Grabo(QStringLiteral("004"), QStringLiteral("Superpuesto"), QStringLiteral("Cheques")));
    ModeloCheque leido;
    EXPECT_EQ(
        leido.Cargo(QStringLiteral("004")),
        QStringList{QStringLiteral("El Literal Hola\n\nSe Superpone con el Campo Orden\n\nEn la "
                                   "linea 5.")});
    EXPECT_EQ(ubicados(leido).size(), 2);
}

TEST_P(ModelosCheque, OtroPuestoYUnaFallaNoPierdenFilas)
{
    ModeloCheque m;
    agregoCheque(m, campoCheque(QStringLiteral("Importe;N0114I"), 2, 100));
    ASSERT_TRUE(m.Grabo(QStringLiteral("005"), QStringLiteral("Banco"), QStringLiteral("Cheques")));
    // A second "Nuevo" with the same code finds it.
    EXPECT_TRUE(ExisteModelo(CodigoModelo(QStringLiteral("5"))));
    // The percent sign must be compared as a character; as a LIKE wildcard it would match model
    // 005.
    EXPECT_FALSE(ExisteModelo(QStringLiteral("%")));

    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Updates a row from the other station without m knowing, so m still holds the values it last
    // saved. A failed ASSERT leaves just the inner lambda.
    const auto cambia = [&otro](const QString &clave, const QString &funcion) {
        otro.actuo([&] {
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"), {funcion, clave}));
        });
    };
    // The values form sets the sheet: the designer's save keeps it.
    cambia(QStringLiteral("SI74100502"), QStringLiteral("20 2"));
    // The designer changes row 00 and the other station changed row 02, so the two writes do not
    // meet and both survive.
    m.Elementos[1].columna = 90;
    ASSERT_TRUE(m.Grabo(QStringLiteral("005"), QStringLiteral("Banco"), QStringLiteral("Cheques")));
    EXPECT_EQ(fila(QStringLiteral("005"), 2), QStringLiteral("20 2"));
    EXPECT_EQ(fila(QStringLiteral("005"), 0).left(3), QStringLiteral(" 90"));

    // A column it changed too refuses the save.
    cambia(QStringLiteral("SI74100500"), QStringLiteral(" 80"));
    // Row 00 no longer holds what m saved, so writing 70 would overwrite the other station's 80;
    // the save must return false and keep it.
    m.Elementos[1].columna = 70;
    EXPECT_FALSE(
        m.Grabo(QStringLiteral("005"), QStringLiteral("Banco"), QStringLiteral("Cheques")));
    EXPECT_EQ(fila(QStringLiteral("005"), 0), QStringLiteral(" 80"));

    // Each write failing in turn leaves every row as it was.
    ModeloCheque releido;
    // A fresh read is needed: m still expects the row 00 it saved, which the other station has
    // replaced.
    releido.Cargo(QStringLiteral("005"));
    releido.Elementos[1].linea = 9;
    QStringList antes;
    for (int n = 0; n < kFilas; ++n)
        antes << fila(QStringLiteral("005"), n);
    // Runs until a save finishes with no failure, that is, until enesima exceeds the number of
    // writes; the check that it is above 1 then proves a write did fail. A failed pass must leave
    // the rows as in antes and releido fit for saving, since the next pass uses it again.
    for (int enesima = 1;; ++enesima) {
        SCOPED_TRACE(enesima);
        ConexionQueFalla falla(*ConexionGestion, enesima);
        const bool grabado = releido.Grabo(QStringLiteral("005"), QStringLiteral("Banco"),
                                           QStringLiteral("Cheques"));
        if (!falla.fallo()) {
            EXPECT_TRUE(grabado);
            EXPECT_GT(enesima, 1);
            break;
        }
        EXPECT_FALSE(grabado);
        QStringList ahora;
        for (int n = 0; n < kFilas; ++n)
            ahora << fila(QStringLiteral("005"), n);
        EXPECT_EQ(ahora, antes);
    }
    EXPECT_EQ(fila(QStringLiteral("005"), 1).left(2), QStringLiteral(" 9"));
    EXPECT_TRUE(finales.isEmpty());

    // A blank code must be refused without deleting anything: the five rows are still there.
    EXPECT_FALSE(EliminoModelo(QStringLiteral(" "), QStringLiteral("Cheques")));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI741005")), 5);
    EXPECT_TRUE(EliminoModelo(QStringLiteral("005"), QStringLiteral("Cheques")));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI741")), 0);
}

TMOX_MOTORES_DE_PRUEBA(ModelosCheque);

} // namespace
