// The numbering rows of the voucher-type editor: keys, counters, the program-numbering guard.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DosPuestos.h"
#include "EmpresaDePrueba.h"
#include "Numeraciones.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// ArmoClave joins the fixed prefix SI091, the voucher type, the branch as four digits, the letter
// and the jurisdiction. Type FC, branch 1 and letter A give SI091FC0001A. The key carries no
// separators, so the zero padding of the branch is what keeps its parts at fixed positions.
TEST(Numeraciones, Claves)
{
    struct Caso
    {
        const char *tipo, *sucursal, *letra, *jurisdiccion, *clave;
    };
    // The rows are the edge cases: OP leaves out the letter A it is given, a letter or
    // jurisdiction made of blanks adds nothing to the key, and branch 12345 keeps its last four
    // digits, 2345.
    const Caso casos[] = {
        {"FC", "1", "A", "", "SI091FC0001A"},     {"OP", "2", "A", "", "SI091OP0002"},
        {"CB", "1", "", "BA", "SI091CB0001BA"},   {"CB", "1", "", "  ", "SI091CB0001"},
        {"FC", "12345", "B", "", "SI091FC2345B"}, {"RE", "7", " ", "", "SI091RE0007"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Numeraciones::ArmoClave(
                      QString::fromLatin1(c.tipo), QString::fromLatin1(c.sucursal),
                      QString::fromLatin1(c.letra), QString::fromLatin1(c.jurisdiccion)),
                  QString::fromLatin1(c.clave));
}

// ArmoFuncion writes eight counters of eight characters each, 64 in all, at the start of the row.
// A zero counter is written as eight blanks, not as zeros, so 125, 0, 7 begin the row as 00000125,
// eight blanks, 00000007.
TEST(Numeraciones, ContadoresDeOchoCifras)
{
    std::array<qint64, 8> contadores{125, 0, 7, 0, 0, 0, 0, 0};
    // The 64 blanks fill the place of the eight counters, so the text after them starts at
    // position 64, the first one ArmoFuncion must leave alone.
    const QString almacenada = QString(64, QLatin1Char(' ')) + QStringLiteral("00000099XYZ");
    const std::optional<QString> f = Numeraciones::ArmoFuncion(contadores, almacenada);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->left(24), QStringLiteral("00000125        00000007"));
    // After the eighth counter the row keeps what it had.
    EXPECT_EQ(f->mid(64, 11), QStringLiteral("00000099XYZ"));
    // A counter of nine digits would be stored as another number: it is refused.
    contadores[0] = 123456789;
    // The refusal comes back as an empty optional, so a caller has to test the result before using
    // it.
    EXPECT_FALSE(Numeraciones::ArmoFuncion(contadores, {}));
}

class NumeracionesEnTablas : public EmpresaDePrueba
{
protected:
    // VariosPreDefecto is a global that these tests set to S or N. It is emptied here so that the
    // choice of one test does not decide whether the next may write its rows.
    void TearDown() override
    {
        DatosGenerales.VariosPreDefecto.clear();
        EmpresaDePrueba::TearDown();
    }
};

// The same row goes through each state of the guard: with S a new row is refused, with N it is
// created, with S again it can be edited but not deleted, and with N it is deleted. The order
// matters, since each step starts from the row the previous one left.
TEST_P(NumeracionesEnTablas, GuardaDeLaNumeracionDelPrograma)
{
    std::array<qint64, 8> contadores{125, 0, 7, 0, 0, 0, 0, 0};
    const QString titulo = QStringLiteral("Numeraciones");
    DatosGenerales.VariosPreDefecto = QStringLiteral("S");
    DatosGenerales.PAIS.clear();
    // A new invoice row is refused, nothing written.
    EXPECT_FALSE(Numeraciones::Grabo(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("A"),
                                     {}, contadores, titulo));
    // An ASSERT and not an EXPECT, because the next line indexes the first message and would read
    // past an empty list.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Opción Inhabilitada"));
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091FC0001A")).isEmpty());

    // With pre-printed numbers it is written, ALFA copies and all; then editing works even with
    // program numbering, and deleting does not.
    DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    ASSERT_TRUE(Numeraciones::Grabo(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("A"),
                                    {}, contadores, titulo));
    DatosGenerales.VariosPreDefecto = QStringLiteral("S");
    // The second counter goes from 0 to 42, so its eight blanks have to become 00000042 while its
    // neighbours stay as they are.
    contadores[1] = 42;
    EXPECT_TRUE(Numeraciones::Grabo(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("A"),
                                    {}, contadores, titulo));
    // 24 characters are the first three counters: 00000125, 00000042 and 00000007.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091FC0001A")).left(24),
              QStringLiteral("000001250000004200000007"));
    // Each counter also has a copy in a column of its own, ALFA01 for the first and so on. The
    // columns are read by SQL to prove that the edit renewed the copies as well as FUNCION.
    Recordset rst;
    ASSERT_TRUE(Gestion().OpenRecordset(
        QStringLiteral("SELECT ALFA01, ALFA02, ALFA03 FROM TABLAS WHERE CLAVE = 'SI091FC0001A'"),
        rst, 3, 2));
    EXPECT_EQ(rst.Texto(QStringLiteral("ALFA01")), QStringLiteral("00000125"));
    EXPECT_EQ(rst.Texto(QStringLiteral("ALFA02")), QStringLiteral("00000042"));
    EXPECT_EQ(rst.Texto(QStringLiteral("ALFA03")), QStringLiteral("00000007"));
    rst.Close();
    // Forgets the earlier messages, so that the count after Elimino is of that call alone.
    dialogos.olvido();
    EXPECT_FALSE(Numeraciones::Elimino(QStringLiteral("SI091FC0001A"), titulo));
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_FALSE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091FC0001A")).isEmpty());
    // A counter too wide is refused and the row stays.
    contadores[0] = 123456789;
    // The row exists, so the numbering guard lets this edit through; it is the nine-digit counter
    // that makes Grabo fail. The first counter must still read 125 afterwards.
    EXPECT_FALSE(Numeraciones::Grabo(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("A"),
                                     {}, contadores, titulo));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091FC0001A")).left(8),
              QStringLiteral("00000125"));
    DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    EXPECT_TRUE(Numeraciones::Elimino(QStringLiteral("SI091FC0001A"), titulo));
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091FC0001A")).isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// Two workstations save the numbering row each has open: different counters are both kept
// (the numbers another workstation issued are not put back), the same counter refuses the
// second save.
TEST_P(NumeracionesEnTablas, DosPuestosQueGrabanLaMismaNumeracionNoPierdenSusContadores)
{
    const QString titulo = QStringLiteral("Numeraciones");
    DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    const QString clave = QStringLiteral("SI091FC0001A");
    // Both workstations start from this row: counter 0 is 100, counter 1 is 200 and counter 2 is
    // 300.
    ASSERT_TRUE(Numeraciones::Grabo(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("A"),
                                    {}, {100, 200, 300, 0, 0, 0, 0, 0}, titulo));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Reads counter n from the stored row each time it is called: counter 2 is the eight
    // characters from position 16. A counter left blank does not convert to a number and so reads
    // as 0.
    const auto contador = [clave](int n) {
        return RutinasPemrin::LeoFuncionTablas(clave).mid(n * 8, 8).toLongLong();
    };
    // Builds one scenario from two changes, one for each workstation, each a pair of counter index
    // and new value. The index cual picks the change to make, and later the one to look for in the
    // table.
    const auto caso = [&](const char *nombre, std::array<std::pair<int, qint64>, 2> cambios) {
        return DosPuestos::Caso{
            nombre,
            [clave, titulo, contador, cambios] {
                // The row as read and the counters being edited are held by shared pointers
                // because the two lambdas returned below outlive this one, and the save must see
                // what the change did to the same array.
                auto leida = std::make_shared<QString>(RutinasPemrin::LeoFuncionTablas(clave));
                auto contadores = std::make_shared<std::array<qint64, 8>>();
                for (int n = 0; n < 8; ++n)
                    (*contadores)[n] = contador(n);
                return DosPuestos::Edicion{
                    [contadores, cambios](int cual) {
                        (*contadores)[cambios[cual].first] = cambios[cual].second;
                    },
                    [leida, contadores, titulo] {
                        // The last argument is the row as it was when this edit was opened.
                        // Against it Grabo can tell a counter changed here from one that another
                        // workstation moved in the meantime.
                        return Numeraciones::Grabo(QStringLiteral("FC"), QStringLiteral("1"),
                                                   QStringLiteral("A"), {}, *contadores, titulo,
                                                   leida.get());
                    }};
            },
            [contador, cambios](int cual) {
                return contador(cambios[cual].first) == cambios[cual].second;
            }};
    };
    // In the first case the changes touch counters 1 and 0, so both fit in the row. In the second
    // both touch counter 2, with 350 and 301, and one of the saves must be refused.
    const DosPuestos::Caso casos[] = {
        caso("contadores distintos", {{{1, 250}, {0, 101}}}),
        caso("el mismo contador", {{{2, 350}, {2, 301}}}),
    };
    for (const DosPuestos::Caso &c : casos)
        DosPuestos::Pruebo(c, otro, dialogos);
    // The two cases run one after the other on the same row, so 101 and 250 from the first must
    // outlast the second, where 301 is the value that stays.
    EXPECT_EQ(contador(0), 101);
    EXPECT_EQ(contador(1), 250);
    EXPECT_EQ(contador(2), 301);
    Recordset rst;
    ASSERT_TRUE(Gestion().OpenRecordset(
        QStringLiteral("SELECT ALFA01, ALFA02 FROM TABLAS WHERE CLAVE = 'SI091FC0001A'"), rst, 3,
        2));
    // The copies must follow the merged row too: a copy left at 100 or 200 would disagree with
    // FUNCION.
    EXPECT_EQ(rst.Texto(QStringLiteral("ALFA01")), QStringLiteral("00000101"));
    EXPECT_EQ(rst.Texto(QStringLiteral("ALFA02")), QStringLiteral("00000250"));
}

// GoogleTest runs a TEST_P just for the parameters its suite is instantiated with, so the fixture
// has to be named here for the tests above to run.
TMOX_MOTORES_DE_PRUEBA(NumeracionesEnTablas);

} // namespace
