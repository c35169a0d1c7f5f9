// User report definitions: the checks of their fields, and their heads, lines and accounts
// written, copied, generated and deleted on SQLite and PostgreSQL.

#include "ConexionQueFalla.h"
#include "EmpresaDePrueba.h"
#include "OtroPuesto.h"
#include "ReportesUsuario.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

namespace {

using namespace ReportesUsuario;

TEST(ReportesUsuarioCampos, CodigosMesesYCuentasSeControlanComoSeTipean)
{
    // A code is trimmed, padded on the left with zeros to two characters and cut to its last two,
    // so "123" gives "23". Empty text stays empty and does not become "00". The underscore is kept
    // as "0_", a value the deletion checks further down depend on.
    for (const auto &[tipeado, codigo] :
         {std::pair{"7", "07"}, {"07", "07"}, {"123", "23"}, {" 3 ", "03"}, {"", ""}, {"_", "0_"}})
        EXPECT_EQ(CodigoReporte(QString::fromLatin1(tipeado)), QString::fromLatin1(codigo))
            << tipeado;

    // Months are read in slots of two characters, each blank or a number from 1 to 24. "1 2 1 13"
    // splits into "1 ", "2 ", "1 " and "13", so a repeated month is accepted. " 1 0" splits into "
    // 1" and " 0", and the zero makes it fail. Blank slots may come before a month, as in the last
    // case.
    const std::pair<const char *, bool> meses[] = {
        {"1 2 1 13", true}, {"", true},
        {"  24", true},     {"25", false},
        {"0 ", false},      {"1a", false},
        {" 1 0", false},    {"                                      24", true},
    };
    for (const auto &[texto, valido] : meses) {
        SCOPED_TRACE(texto);
        // An accepted text gives an empty optional; a refused one gives the message to show.
        const std::optional<QString> error = ControlMeses(QString::fromLatin1(texto));
        EXPECT_EQ(!error.has_value(), valido);
        if (error) {
            EXPECT_EQ(*error, QStringLiteral("Verifique los meses."));
        }
    }

    // A reference is either R with two three-digit numbers or two characters in angle brackets
    // with three digits. Near misses must come out as Invalida: were "R001-01" or "<07-003" taken
    // for Fondos, a mistyped reference would be saved as an ordinary account. The pair R000 and
    // 501 marks both ends of the accepted line numbers.
    const std::pair<const char *, ClaseCuenta> cuentas[] = {
        {"R001-010", ClaseCuenta::Referencia}, {"<07>003", ClaseCuenta::Referencia},
        {"R000-010", ClaseCuenta::Invalida},   {"R001-501", ClaseCuenta::Invalida},
        {"<  >003", ClaseCuenta::Invalida},    {"<07-003", ClaseCuenta::Invalida},
        {"R0a1-010", ClaseCuenta::Invalida},   {"R001-01", ClaseCuenta::Invalida},
        {"1.1.01.001", ClaseCuenta::Fondos},
    };
    for (const auto &[cuenta, clase] : cuentas)
        EXPECT_EQ(ClasificoCuenta(QString::fromLatin1(cuenta)), clase) << cuenta;
}

// Adds an account builder to the company fixture. Each TEST_P starts from its own SetUp, so the
// rows a test counts are the ones it wrote itself.
class Reportes : public EmpresaDePrueba
{
protected:
    // Builds a funds account with fixed centre and amounts. Called with an empty code it serves as
    // the template for GeneroCuentas, which takes the account codes from another argument.
    static Cuenta deFondos(const QString &cuenta)
    {
        Cuenta c;
        c.cuenta = cuenta;
        c.centro = QStringLiteral("CC01");
        // Amounts fill the first, second and eighth places and leave five empty between them, so a
        // writer that skipped empty amounts would put "-3" in the wrong column.
        c.importes = {QStringLiteral("+1"), QStringLiteral("+2"), {}, {}, {}, {}, {},
                      QStringLiteral("-3")};
        return c;
    }
};

// Follows one head through a save, a read by a second object and a save with its headings cleared,
// then reads a damaged row.
TEST_P(Reportes, LaCabezaSeGrabaBajoSuCodigoYBorraLosTitulosVacios)
{
    CabezaReporte cabeza;
    // Nothing is stored yet, so Busco returns false; the same object is then filled in and saved
    // as a new report.
    EXPECT_FALSE(cabeza.Busco(CodigoReporte(QStringLiteral("7"))));
    cabeza.Datos.nombre = QStringLiteral("Flujo de fondos");
    cabeza.Datos.columnas = 5;
    cabeza.Datos.tipo = u'S';
    cabeza.Datos.titulos = {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres"),
                            QStringLiteral("Cuatro")};
    cabeza.Datos.descripciones = {QStringLiteral("D1"), QStringLiteral("D2")};
    // The twenty headings go two to a row from sequence 04, so heading i lands in row 04 + i/2:
    // heading 0 in 04, heading 3 in 05 and heading 19 in 13. Choosing the first, an odd one and
    // the last covers both halves of a row and both ends of the range.
    cabeza.Datos.encabezados[0] = {QStringLiteral("Enero"), QStringLiteral("2026")};
    cabeza.Datos.encabezados[3] = {QStringLiteral("Abril"), {}};
    cabeza.Datos.encabezados[19] = {QString(), QStringLiteral("Total")};
    ASSERT_TRUE(cabeza.Grabo(QStringLiteral("07"), QStringLiteral("Reportes")));
    // Rows 06 to 12 are missing because both of their headings are empty.
    EXPECT_EQ(clavesTablas(QStringLiteral("SIRE1")),
              (QStringList{QStringLiteral("SIRE10700000"), QStringLiteral("SIRE10700001"),
                           QStringLiteral("SIRE10700002"), QStringLiteral("SIRE10700003"),
                           QStringLiteral("SIRE10700004"), QStringLiteral("SIRE10700005"),
                           QStringLiteral("SIRE10700013")}));
    // The column count starts at offset 21 and the type sits at offset 24, whatever the length of
    // the name.
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700000")),
              QStringLiteral("Flujo de fondos      5  S"));
    // Each heading takes 30 characters, 15 for each of its two texts. "Enero" is therefore padded
    // to 15 before "2026", "Abril" starts at 30 as the second heading of its row, and "Total"
    // starts at 45 as that heading's second text.
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700004")), QStringLiteral("Enero          2026"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700005")),
              QString(30, u' ') + QStringLiteral("Abril"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700013")),
              QString(45, u' ') + QStringLiteral("Total"));

    // A fresh object is used so that the values compared come from the tables and not from what
    // cabeza still holds.
    CabezaReporte leida;
    ASSERT_TRUE(leida.Busco(QStringLiteral("07")));
    EXPECT_EQ(leida.Datos.nombre, QStringLiteral("Flujo de fondos"));
    EXPECT_EQ(leida.Datos.columnas, 5);
    EXPECT_EQ(leida.Datos.tipo, u'S');
    EXPECT_EQ(leida.Datos.titulos, cabeza.Datos.titulos);
    EXPECT_EQ(leida.Datos.descripciones, cabeza.Datos.descripciones);
    EXPECT_EQ(leida.Datos.encabezados, cabeza.Datos.encabezados);

    // Every heading cleared: rows 04 to 13 go, the lines stay.
    ASSERT_TRUE(GraboRenglon(QStringLiteral("07"), 1, QStringLiteral("Caja"), {}, {},
                             QStringLiteral("Renglones")));
    leida.Datos.encabezados = {};
    leida.Datos.tipo = u'F';
    ASSERT_TRUE(leida.Grabo(QStringLiteral("07"), QStringLiteral("Reportes")));
    EXPECT_EQ(clavesTablas(QStringLiteral("SIRE107")),
              (QStringList{QStringLiteral("SIRE10700000"), QStringLiteral("SIRE10700001"),
                           QStringLiteral("SIRE10700002"), QStringLiteral("SIRE10700003"),
                           QStringLiteral("SIRE10700100")}));

    // A damaged column count reads as one; an unknown type as suppliers.
    filaTablas(QStringLiteral("SIRE10800000"),
               QStringLiteral("Otro").leftJustified(21) + QStringLiteral("x9 Z"));
    CabezaReporte danada;
    // Busco still returns true for the damaged row: a bad field falls back to its default and does
    // not make the report unreadable.
    ASSERT_TRUE(danada.Busco(QStringLiteral("08")));
    EXPECT_EQ(danada.Datos.columnas, 1);
    EXPECT_EQ(danada.Datos.tipo, u'P');
}

TEST_P(Reportes, RenglonesYCuentasSeGrabanCopianGeneranYBorran)
{
    const QString titulo = QStringLiteral("Renglones");
    // The empty argument before the title stands for a row that was not read beforehand; the test
    // with two workstations passes the text it had read there.
    ASSERT_TRUE(GraboRenglon(QStringLiteral("07"), 5, QStringLiteral("Bancos"),
                             QStringLiteral("1 2 1 13"), {}, titulo));
    ASSERT_TRUE(GraboCuenta(QStringLiteral("07"), 5, QStringLiteral("1"),
                            deFondos(QStringLiteral("1.1.01")), {}, titulo));
    Cuenta suma;
    suma.cuenta = QStringLiteral("R001-010");
    suma.sumaRenglones = QStringLiteral("+1+2");
    // Sequence "107" is cut to 07 as report codes are, while the "1" above became 01.
    ASSERT_TRUE(GraboCuenta(QStringLiteral("07"), 5, QStringLiteral("107"), suma, {}, titulo));
    // The text is padded to 30 characters before the months: "Bancos" has 6, hence the 24 blanks.
    EXPECT_EQ(
        ListoRenglones(QStringLiteral("07")),
        QStringList{QStringLiteral("005 Bancos") + QString(24, u' ') + QStringLiteral("1 2 1 13")});
    const QStringList cuentas = ListoCuentas(QStringLiteral("07"), 5);
    ASSERT_EQ(cuentas.size(), 2);
    // After the sequence and a blank come 12 characters of account, 13 of centre, the N with four
    // blanks, and amounts of 5 each. The "+2" is padded to 30 because it covers its own place and
    // the five empty ones.
    EXPECT_EQ(cuentas.at(0), QStringLiteral("01 ") + QStringLiteral("1.1.01").leftJustified(12) +
                                 QStringLiteral("CC01").leftJustified(13) + QStringLiteral("N") +
                                 QString(4, u' ') + QStringLiteral("+1").leftJustified(5) +
                                 QStringLiteral("+2").leftJustified(30) + QStringLiteral("-3"));
    // In a reference the sum of lines starts at offset 30 of the stored text, where the amounts of
    // a funds account begin.
    EXPECT_EQ(cuentas.at(1),
              QStringLiteral("07 R001-010") + QString(17, u' ') + QStringLiteral("N    +1+2"));
    // DesarmoCuenta expects the stored text, so the three leading characters of the listing are
    // dropped first.
    EXPECT_EQ(DesarmoCuenta(cuentas.at(0).mid(3)).importes[7], QStringLiteral("-3"));

    // Refused: months 25, sequence 00, a bad range; nothing written.
    dialogos.olvido();
    EXPECT_FALSE(GraboRenglon(QStringLiteral("07"), 6, QStringLiteral("X"), QStringLiteral("25"),
                              {}, titulo));
    EXPECT_FALSE(GraboCuenta(QStringLiteral("07"), 5, QStringLiteral("00"),
                             deFondos(QStringLiteral("9")), {}, titulo));
    Cuenta mala;
    mala.cuenta = QStringLiteral("R000-010");
    EXPECT_FALSE(GraboCuenta(QStringLiteral("07"), 5, QStringLiteral("3"), mala, {}, titulo));
    // The first two refusals use the title passed by the caller; the bad range has a title of its
    // own.
    EXPECT_EQ(dialogos.titulos(), (QStringList{titulo, titulo, QStringLiteral("Error en rango")}));
    // Silent: line 0, 501, letters, a blank sequence.
    EXPECT_FALSE(GraboRenglon(QStringLiteral("07"), 0, QStringLiteral("X"), {}, {}, titulo));
    EXPECT_FALSE(GraboRenglon(QStringLiteral("07"), 501, QStringLiteral("X"), {}, {}, titulo));
    EXPECT_FALSE(GraboCuenta(QStringLiteral("07"), 5, QStringLiteral(" "), suma, {}, titulo));
    EXPECT_FALSE(GraboCuenta(QStringLiteral("07"), 5, QStringLiteral("a"), suma, {}, titulo));
    EXPECT_EQ(dialogos.mostrados().size(), 3);
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107")), 3);

    // Copying 5 to 12; again onto 12 is refused.
    ASSERT_TRUE(CopioRenglon(QStringLiteral("07"), 5, QStringLiteral("12"), titulo));
    // The copied accounts keep their sequences, and the source line is checked afterwards to be
    // unchanged.
    EXPECT_EQ(ListoCuentas(QStringLiteral("07"), 12), cuentas);
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10701200")),
              funcionTablas(QStringLiteral("SIRE10700500")));
    EXPECT_EQ(ListoCuentas(QStringLiteral("07"), 5), cuentas);
    // "012" and "12" name the same line, so the existence check works on the number and not on the
    // typed text.
    EXPECT_FALSE(CopioRenglon(QStringLiteral("07"), 5, QStringLiteral("012"), titulo));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("El Renglón 012 ya existe."));
    // An empty target, one outside 1 to 500, the source line itself and a non-number are refused.
    for (const char *nuevo : {"", "0", "501", "5", "x"})
        EXPECT_FALSE(CopioRenglon(QStringLiteral("07"), 5, QString::fromLatin1(nuevo), titulo));

    // Three accounts after sequence 07 take 08, 09 and 10, with the template's fields.
    ASSERT_TRUE(GeneroCuentas(QStringLiteral("07"), 5,
                              QStringLiteral("1.1.02").leftJustified(12) +
                                  QStringLiteral("1.1.03").leftJustified(12) +
                                  QStringLiteral("1.1.04").leftJustified(12) + QString(12, u' ') +
                                  QStringLiteral("1.1.05"),
                              deFondos({}), titulo));
    // The chosen accounts came in slots of 12 characters, and the blank fourth slot ended the
    // list: 1.1.05 after it does not appear among the results.
    QStringList secuencias;
    for (const QString &c : ListoCuentas(QStringLiteral("07"), 5))
        secuencias << c.left(2) + u'=' + DesarmoCuenta(c.mid(3)).cuenta + u'/' +
                          DesarmoCuenta(c.mid(3)).centro;
    EXPECT_EQ(secuencias,
              (QStringList{QStringLiteral("01=1.1.01/CC01"), QStringLiteral("07=R001-010/"),
                           QStringLiteral("08=1.1.02/CC01"), QStringLiteral("09=1.1.03/CC01"),
                           QStringLiteral("10=1.1.04/CC01")}));

    // Deleting an account leaves its line; deleting the line takes its accounts.
    ASSERT_TRUE(EliminoCuenta(QStringLiteral("07"), 5, 8, titulo));
    EXPECT_EQ(ListoCuentas(QStringLiteral("07"), 5).size(), 4);
    ASSERT_TRUE(EliminoRenglon(QStringLiteral("07"), 5, titulo));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107005")), 0);
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107012")), 3);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Reportes, LaGeneracionNoPasaDe99NiDejaFilasAMedias)
{
    const QString titulo = QStringLiteral("Genera Cuentas");
    ASSERT_TRUE(GraboRenglon(QStringLiteral("07"), 3, QStringLiteral("Caja"), {}, {}, titulo));
    // Sequence 98 leaves room for 99 alone, so the second of two new accounts would need 100.
    ASSERT_TRUE(GraboCuenta(QStringLiteral("07"), 3, QStringLiteral("98"),
                            deFondos(QStringLiteral("1")), {}, titulo));
    const QString dos = QStringLiteral("A").leftJustified(12) + QStringLiteral("B");
    dialogos.olvido();
    EXPECT_FALSE(GeneroCuentas(QStringLiteral("07"), 3, dos, deFondos({}), titulo));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El Renglón 003 no admite más de 99 Secuencias: no se generó ninguna "
                             "Cuenta."));
    // The line's row and account 98 are still the whole content: 99 was not written although it
    // would have fitted.
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107003")), 2);

    // A write failing in turn leaves the line as it was (the first statement is the read of
    // the line's last sequence, whose failure ends the program as every read does).
    ASSERT_TRUE(EliminoCuenta(QStringLiteral("07"), 3, 98, titulo));
    // Each pass makes a later statement fail, until a pass ends without reaching the failing one.
    for (int enesima = 2;; ++enesima) {
        SCOPED_TRACE(enesima);
        ConexionQueFalla falla(*ConexionGestion, enesima);
        const bool generado = GeneroCuentas(QStringLiteral("07"), 3, dos, deFondos({}), titulo);
        if (!falla.fallo()) {
            EXPECT_TRUE(generado);
            // Ending beyond 3 proves that failures at statements 2 and 3 were both tried, so the
            // loop did not pass by succeeding at once.
            EXPECT_GT(enesima, 3);
            break;
        }
        EXPECT_FALSE(generado);
        // One row is the line itself; an account written before the failure must have been undone.
        EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107003")), 1);
    }
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107003")), 3);
    EXPECT_TRUE(finales.isEmpty());
}

// Saves are compared field by field with the text read earlier, so two workstations can change
// different fields of one row.
TEST_P(Reportes, OtroPuestoConservaSusCambiosOLaGrabacionSeRechaza)
{
    const QString titulo = QStringLiteral("Renglones");
    ASSERT_TRUE(GraboRenglon(QStringLiteral("07"), 4, QStringLiteral("Caja"), QStringLiteral("1"),
                             {}, titulo));
    // This is the common starting text. It is kept unchanged for both later saves, which makes
    // them stale once the other workstation has written.
    const QString leida = funcionTablas(QStringLiteral("SIRE10700400"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // The other workstation reads the row just before saving, so its own save meets no conflict.
    otro.actuo([] {
        ASSERT_TRUE(GraboRenglon(QStringLiteral("07"), 4, QStringLiteral("Caja chica"),
                                 QStringLiteral("1"),
                                 RutinasPemrin::LeoFuncionTablas(QStringLiteral("SIRE10700400")),
                                 QStringLiteral("Renglones")));
    });
    // Only the months changed here: the other's text stays.
    ASSERT_TRUE(GraboRenglon(QStringLiteral("07"), 4, QStringLiteral("Caja"), QStringLiteral("2"),
                             leida, titulo));
    // Both changes survive: the text went from "Caja" to "Caja chica" there, the months from "1"
    // to "2" here.
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700400")),
              QStringLiteral("Caja chica").leftJustified(30) + u'2');
    // Both changed the text: refused, theirs kept.
    dialogos.olvido();
    EXPECT_FALSE(GraboRenglon(QStringLiteral("07"), 4, QStringLiteral("Efectivo"),
                              QStringLiteral("2"), leida, titulo));
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700400")),
              QStringLiteral("Caja chica").leftJustified(30) + u'2');
    EXPECT_FALSE(dialogos.mostrados().isEmpty());

    // Typed codes reach only their own report.
    EXPECT_FALSE(EliminoReporte(CodigoReporte(QStringLiteral(" ")), titulo));
    EXPECT_TRUE(EliminoReporte(CodigoReporte(QStringLiteral("_")), titulo));
    EXPECT_TRUE(ListoRenglones(CodigoReporte(QStringLiteral("%"))).isEmpty());
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107")), 1);
    ASSERT_TRUE(EliminoReporte(QStringLiteral("07"), titulo));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE1")), 0);
}

// TEST_P cases run only once their suite is instantiated, which this does for the engines.
TMOX_MOTORES_DE_PRUEBA(Reportes);

} // namespace
