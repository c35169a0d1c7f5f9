// Voucher kinds, printed numbers, the duplicate and date checks and the code-in-use check, on
// SQLite and on PostgreSQL.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGeneralesDePrueba.h"
#include "EmpresaDePrueba.h"
#include "PerfilUsuario.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasCombos.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;
using RutinasSarvel::CargoTiposComprobante;

TEST(NumeroComprobante, SeImprimeSegunElPais)
{
    // Twelve digits are read as four and eight. Country "P" splits the first four in two pairs,
    // widened to three digits in the long form, and prints the last seven: 0101 00000042 is
    // 001-001-0000042 or 01-01-0000042. "B" prints the digits without dashes. A short number is
    // trimmed and filled with zeros, and a blank one stays empty.
    const struct
    {
        const char *numero;
        const char *pais;
        const char *largo;
        const char *corto;
    } casos[] = {
        {"", "", "", ""},
        {"   ", "P", "", ""},
        {"000100000042", "", "0001-00000042", "0001-00000042"},
        {"000100000042", "A", "0001-00000042", "0001-00000042"},
        {"000100000042", "B", "000100000042", "000100000042"},
        {"000100000042", "P", "000-001-0000042", "00-01-0000042"},
        {"010100000042", "P", "001-001-0000042", "01-01-0000042"},
        {" 42 ", "", "0042-00000042", "0042-00000042"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(
            FormateoNumeroComprobante(QString::fromLatin1(c.numero), QString::fromLatin1(c.pais)),
            QString::fromLatin1(c.largo))
            << c.numero << "/" << c.pais;
        EXPECT_EQ(FormateoNumeroCorto(QString::fromLatin1(c.numero), QString::fromLatin1(c.pais)),
                  QString::fromLatin1(c.corto))
            << c.numero << "/" << c.pais;
    }
}

// The marker is replaced according to the voucher kind, and a kind without a name, such as "RC",
// gives an empty text. A text that is not the marker comes back trimmed, whatever the kind.
TEST(NumeroComprobante, ElMarcadorDelNombre)
{
    using RutinasSarvel::ReemplazoNombreComprobante;
    EXPECT_EQ(ReemplazoNombreComprobante(QStringLiteral(" #DC# "), QStringLiteral("FC")),
              QStringLiteral("FACTURA"));
    EXPECT_EQ(ReemplazoNombreComprobante(QStringLiteral("#DC#"), QStringLiteral("ND")),
              QStringLiteral("NOTA DE DEBITO"));
    EXPECT_EQ(ReemplazoNombreComprobante(QStringLiteral("#DC#"), QStringLiteral("NC")),
              QStringLiteral("NOTA DE CREDITO"));
    EXPECT_EQ(ReemplazoNombreComprobante(QStringLiteral("#DC#"), QStringLiteral("RC")), QString());
    EXPECT_EQ(ReemplazoNombreComprobante(QStringLiteral("  REMITO "), QStringLiteral("FC")),
              QStringLiteral("REMITO"));
}

// Lists what the combo offers for one of the three mark columns, as "NAME;CODE" texts. The rows
// come from the table as the last CargoTiposComprobante left it, so that call goes first.
QStringList combo(int columna)
{
    ComboMultiColumna c;
    RutinasSarvel::CargoComboTiposComprobante(c, columna);
    QStringList l;
    for (int i = 0; i < c.ListCount(); ++i)
        l << c.List(i);
    return l;
}

TEST(TiposComprobante, LaTablaTieneCodigoYMarcasEnSusPosiciones)
{
    CargoTiposComprobante(QString());
    // The size is asserted before anything else because the test then reads the table by fixed
    // index, up to 60.
    ASSERT_EQ(TablaTiposComprobante.size(), 61);
    const QString factura = TablaTiposComprobante[1];
    // The layout is by position: thirty characters of name, the code at index 32, and the marks at
    // 37, 41 and 45. Code that cuts the row with mid() depends on these places.
    EXPECT_EQ(factura,
              QStringLiteral("FACTURA").leftJustified(30) + QStringLiteral("| FC | X | X | X |"));
    const QString pedido = TablaTiposComprobante[9];
    EXPECT_EQ(pedido.mid(32, 2), QStringLiteral("PD"));
    // Marked in the first and third columns but not in the second, which is why PEDIDO is missing
    // from combo(2) below.
    EXPECT_EQ(pedido.mid(37, 1) + pedido.mid(41, 1) + pedido.mid(45, 1), QStringLiteral("X X"));
    // This name fills the thirty characters exactly; a longer one would push the code and the
    // marks out of their places.
    EXPECT_EQ(TablaTiposComprobante[25].left(30), QStringLiteral("CERTIFICADO SERVICIOS LIMPIEZA"));
    EXPECT_EQ(TablaTiposComprobante[52].mid(32, 2), QStringLiteral("FN"));
    // The last places exist but are empty, so a reader of the table must accept empty rows.
    for (int n = 53; n <= 60; ++n)
        EXPECT_TRUE(TablaTiposComprobante[n].isEmpty()) << n;
    EXPECT_TRUE(combo(2).contains(QStringLiteral("FACTURA DE CREDITO;FR")));
    EXPECT_FALSE(combo(2).contains(QStringLiteral("PEDIDO;PD")));
    EXPECT_TRUE(combo(3).contains(QStringLiteral("IMPUTACIONES PROVEEDOR;IM")));
}

TEST(TiposComprobante, ElPaisAdaptaLasRetenciones)
{
    // Reads the global table when it is called, so the same helper serves after each reload.
    const auto nombre = [](int n) { return TablaTiposComprobante[n].left(30).trimmed(); };
    CargoTiposComprobante(QStringLiteral("P"));
    // The three combos are searched, since a kind can be offered in more than one. The semicolon
    // ends the name, so a longer name with the same beginning would not match.
    for (const QString &fila : combo(1) + combo(2) + combo(3)) {
        EXPECT_FALSE(fila.startsWith(QStringLiteral("FACTURA DE CREDITO;"))) << qPrintable(fila);
        EXPECT_FALSE(fila.startsWith(QStringLiteral("RECIBO FACTURA DE CREDITO;")));
    }
    // A country can rename a place or empty it, but the other kinds keep their index.
    EXPECT_EQ(nombre(21), QStringLiteral("CERTIFICADO GANANCIAS"));
    EXPECT_TRUE(nombre(50).isEmpty());

    CargoTiposComprobante(QStringLiteral("B"));
    // The whole row is compared because the code and the marks matter here as well as the name:
    // one mark in the first column and two blanks.
    EXPECT_EQ(TablaTiposComprobante[20], QStringLiteral("CERTIFICADO IT").leftJustified(30) +
                                             QStringLiteral("| CB | X |   |   |"));
    EXPECT_EQ(nombre(30), QStringLiteral("RETENCION IBE"));
    EXPECT_TRUE(nombre(22).isEmpty());
    // The kind removed for "P" is back, so each load starts from the full list and does not pile
    // up the changes of the country before.
    EXPECT_EQ(nombre(3), QStringLiteral("FACTURA DE CREDITO"));

    CargoTiposComprobante(QStringLiteral("R"));
    EXPECT_EQ(nombre(21), QStringLiteral("CERTIFICADO 4ta.CATEGORIA"));

    CargoTiposComprobante(QStringLiteral("C"));
    EXPECT_TRUE(nombre(20).isEmpty());
    EXPECT_EQ(nombre(21), QStringLiteral("CERTIFICADO RENTAS"));
    // The code is checked at its position, since the country decides it and not just the name.
    EXPECT_EQ(TablaTiposComprobante[30].mid(32, 2), QStringLiteral("RG"));

    CargoTiposComprobante(QStringLiteral("Z"));
    // These places are emptied for this country, while place 19 holds a single certificate.
    for (int n : {20, 21, 25, 29, 34, 47, 50})
        EXPECT_TRUE(nombre(n).isEmpty()) << n;
    EXPECT_EQ(nombre(19), QStringLiteral("CERTIFICADO UNICO"));
    // The table is global, so it goes back to the list without a country for whatever test runs
    // next.
    CargoTiposComprobante(QString());
}

// The fixture prepares a company with small tables of its own and with the global data cleared.
// Tests store vouchers through inserto, parameter rows through fila and the two switches through
// datosGenerales, then call the checks and compare the answer with the recorded dialogs.
class Duplicados : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // The base SetUp may have skipped or failed, and returning from it does not stop this one;
        // the statements below need its connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        // General data and user profile are globals that outlive a test, so each test starts with
        // both empty.
        LimpioDatosGenerales();
        PerfilUsuario.clear();
        // The columns these checks read of tables that other modules own, in tables of their
        // own in place of any the schema describes.
        for (const char *tabla :
             {"ITCABEZA", "ITITEMS", "PDCABEZA", "ARTICULO", "CLIENTES", "PROVEEDO"})
            ejecuto(QStringLiteral("DROP TABLE IF EXISTS ") + QString::fromLatin1(tabla));
        // Text columns of one size let inserto write each value as a quoted literal without
        // knowing its type.
        const QString t = QStringLiteral(" VARCHAR(30)");
        // Both sides get the same pair of tables and differ in the suffix and in the name of the
        // party column: CTACLI and CTACLICOMP with CLIENTE, CTAPRO and CTAPROCOMP with PROVEEDOR.
        // They are not among the tables dropped above, so the base schema must not create them.
        for (const QString &parte : {QStringLiteral("CLIENTE"), QStringLiteral("PROVEEDOR")}) {
            const QString sufijo =
                parte == QLatin1String("CLIENTE") ? QStringLiteral("CLI") : QStringLiteral("PRO");
            ejecuto(QStringLiteral("CREATE TABLE CTA") + sufijo + QStringLiteral(" (") + parte + t +
                    QStringLiteral(",CABEZA") + t + QStringLiteral(",CODCABEZA") + t +
                    QStringLiteral(",APLICADO") + t + QStringLiteral(",CODAPLICAD") + t +
                    QStringLiteral(",NROREAL") + t + QStringLiteral(")"));
            ejecuto(QStringLiteral("CREATE TABLE CTA") + sufijo + QStringLiteral("COMP (") + parte +
                    t + QStringLiteral(",NROINTERNO") + t + QStringLiteral(",CODIGO") + t +
                    QStringLiteral(",NROREAL") + t + QStringLiteral(",LETRA") + t +
                    QStringLiteral(")"));
        }
        // The order of the columns is part of the contract with the tests, whose INSERT statements
        // name no columns.
        for (const QString &tabla : {QStringLiteral("ITCABEZA"), QStringLiteral("ITITEMS")})
            ejecuto(QStringLiteral("CREATE TABLE ") + tabla +
                    QStringLiteral(" (FECEMISION DATE,CODMOV") + t + QStringLiteral(",NROCOMP") +
                    t + QStringLiteral(",LETRA") + t + QStringLiteral(")"));
        ejecuto(QStringLiteral("CREATE TABLE PDCABEZA (TIPO") + t + QStringLiteral(",CLIENTE") + t +
                QStringLiteral(",NROPED") + t + QStringLiteral(")"));
        ejecuto(QStringLiteral("CREATE TABLE ARTICULO (IMPUESTOS") + t + QStringLiteral(")"));
        ejecuto(QStringLiteral("CREATE TABLE CLIENTES (IMPUESTO") + t + QStringLiteral(")"));
        ejecuto(QStringLiteral("CREATE TABLE PROVEEDO (IMPUESTO") + t + QStringLiteral(")"));
        ejecuto(QStringLiteral("CREATE TABLE MOVFDOSC (CODIGO") + t + QStringLiteral(")"));
    }

    void TearDown() override
    {
        // Cleared before the base class finishes, so that no switch or profile set here reaches
        // another suite.
        LimpioDatosGenerales();
        PerfilUsuario.clear();
        EmpresaDePrueba::TearDown();
    }

    // The values go by position, so the list must have as many items as the table has columns, in
    // the order of SetUp. Quoting is left to the connection, since the engines differ.
    void inserto(const QString &tabla, const QStringList &valores)
    {
        QStringList literales;
        for (const QString &v : valores)
            literales << ConexionGestion->Comillas(v);
        ejecuto(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" VALUES (") +
                literales.join(QLatin1Char(',')) + QLatin1Char(')'));
    }

    // Stores one parameter row. The routines read FUNCION by character position, which is why the
    // tests fill it with runs of blanks or letters. ALFA02 is needed just by the rows that tie a
    // voucher code to its kind.
    void fila(const QString &clave, const QString &funcion, const QString &alfa02 = {})
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02) VALUES (") +
                ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(',') +
                ConexionGestion->Comillas(alfa02) + QLatin1Char(')'));
    }

    // Positions 60 ("Numeración Unica") and 79 ("Controlar Duplicación"), stored and loaded.
    void datosGenerales(QChar numeracionUnica, QChar controlarDuplicacion)
    {
        // Positions count from 1 and indexes from 0, hence 59 and 78. The text has to reach at
        // least position 79.
        QString f(80, QLatin1Char(' '));
        f[59] = numeracionUnica;
        f[78] = controlarDuplicacion;
        GraboDatosGenerales(QStringLiteral("06"), f);
    }

    // Fixes the party C1, the code F1 and the letter A, so that a case varies the side, the
    // number, the kind, the date and the head voucher. An empty head means that the number is
    // looked for as a voucher in its own right.
    bool duplicado(const QString &lado, const QString &numero, const QString &tipo,
                   const QDate &fecha = {}, const QString &cabeza = {})
    {
        return ControloNumeroDuplicado(lado, QStringLiteral("C1"), numero, QStringLiteral("F1"),
                                       cabeza, QStringLiteral("F1"), QStringLiteral("C1"), fecha,
                                       QStringLiteral("A"), tipo, true, QString());
    }
};

TEST_P(Duplicados, CadaLugarDelNumeroInternoSeNombra)
{
    // Each place gets a number of its own, so the place named in the message shows which search
    // found it. The zeros as applied number mark the row of a voucher that is its own head.
    inserto(QStringLiteral("CTACLI"),
            {QStringLiteral("C1"), QStringLiteral("000000000001"), QStringLiteral("F1"),
             QStringLiteral("000000000000"), QStringLiteral("F1"), QString()});
    inserto(QStringLiteral("CTACLICOMP"), {QStringLiteral("C1"), QStringLiteral("000000000002"),
                                           QStringLiteral("F1"), QString(), QStringLiteral("A")});
    inserto(QStringLiteral("PDCABEZA"),
            {QStringLiteral("R"), QStringLiteral("C1"), QStringLiteral("000000000003")});
    ejecuto(QStringLiteral("INSERT INTO ITITEMS VALUES ('2024-03-05','F1','000000000004','A')"));
    // The side decides where to look: the current account for "C", in either case of the letter,
    // and the single voucher for "CU". "S" finds neither of those numbers nor the item. The
    // delivery notes are searched for kind "RE" and not for "FC".
    const struct
    {
        const char *lado;
        const char *numero;
        const char *tipo;
        const char *lugar; // empty: free
    } casos[] = {
        {"c", "000000000001", "FC", "Cuenta Corriente"},
        {"CU", "000000000001", "FC", ""},
        {"CU", "000000000002", "FC", "Comprobante Unico"},
        {"S", "000000000002", "FC", ""},
        {"S", "000000000003", "RE", "Remitos"},
        {"S", "000000000003", "FC", ""},
        {"C", "000000000004", "FC", "Items/Items"},
        {"S", "000000000004", "FC", ""},
    };
    for (const auto &c : casos) {
        dialogos.olvido();
        // The date is the one stored with the item row, which is found by it and the number in the
        // case of side "C".
        const bool hay = duplicado(QString::fromLatin1(c.lado), QString::fromLatin1(c.numero),
                                   QString::fromLatin1(c.tipo), QDate(2024, 3, 5));
        // The first character of an empty place is the terminator, so this compares the answer
        // with whether a place is expected.
        EXPECT_EQ(hay, *c.lugar != 0) << c.lado << c.numero << c.tipo;
        if (!hay) {
            // A free number must also be silent, and the rest of the round would read a dialog
            // that does not exist.
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        // The message prints the number in the form without a country, so 000000000001 appears as
        // 0000-00000001.
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("Comprobante A ") +
                      FormateoNumeroComprobante(QString::fromLatin1(c.numero), QString()) +
                      QStringLiteral(" duplicado en ") + QString::fromLatin1(c.lugar));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control Número"));
    }
    // An application is looked for under its head voucher.
    inserto(QStringLiteral("CTACLI"),
            {QStringLiteral("C1"), QStringLiteral("000000000009"), QStringLiteral("F1"),
             QStringLiteral("000000000005"), QStringLiteral("F1"), QString()});
    // Number 5 is stored as applied to head 9, and it is found when the head is given. Without it,
    // 5 would have to be a voucher by itself, and no row has it so.
    EXPECT_TRUE(duplicado(QStringLiteral("C"), QStringLiteral("000000000005"), QStringLiteral("RC"),
                          {}, QStringLiteral("000000000009")));
    EXPECT_FALSE(
        duplicado(QStringLiteral("C"), QStringLiteral("000000000005"), QStringLiteral("RC")));
}

TEST_P(Duplicados, ElArchivoDeControlSalvoFacturasDeSucursalElectronica)
{
    // The key ends in branch 0001 and the "S" stands at position 35. Branch 0002 has no such row.
    fila(QStringLiteral("SI2610001"), QString(34, QLatin1Char(' ')) + QStringLiteral("S"));
    // The two numbers differ in the branch alone, so the parameter row is what separates the
    // answers.
    for (const char *numero : {"000100000042", "000200000042"})
        ejecuto(QStringLiteral("INSERT INTO CONTROL (TIPO,LETRA,COMPROBANTE) VALUES ('FC','A','") +
                QLatin1String(numero) + QStringLiteral("')"));
    EXPECT_FALSE(
        duplicado(QStringLiteral("S"), QStringLiteral("000100000042"), QStringLiteral("FC")));
    // The blanks around the number are removed before the search.
    EXPECT_TRUE(
        duplicado(QStringLiteral("S"), QStringLiteral(" 000200000042 "), QStringLiteral("FC")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Comprobante A 0002-00000042 duplicado en Archivo de Control"));
}

TEST_P(Duplicados, ElNumeroImpresoPorTipoYConLosInterruptores)
{
    // These rows tie the stored codes to kinds: F1 is an "FC", N1 an "NC" and P1 an "FP". The
    // checks are asked by kind while the vouchers are stored by code.
    fila(QStringLiteral("SI121F1"), QStringLiteral("FACTURA"), QStringLiteral("FC"));
    fila(QStringLiteral("SI121N1"), QStringLiteral("NOTA CREDITO"), QStringLiteral("NC"));
    fila(QStringLiteral("SI121P1"), QStringLiteral("FACTURA PROV"), QStringLiteral("FP"));
    inserto(QStringLiteral("CTACLICOMP"),
            {QStringLiteral("C7"), QStringLiteral("000000000001"), QStringLiteral("F1"),
             QStringLiteral("000100000099"), QStringLiteral("A")});
    inserto(QStringLiteral("CTAPROCOMP"),
            {QStringLiteral("P7"), QStringLiteral("000000000001"), QStringLiteral("P1"),
             QStringLiteral("000100000099"), QStringLiteral("A")});
    const QString numero = QStringLiteral("000100000099");
    const QString a = QStringLiteral("A");

    // With the duplicate switch blank, the customer's invoice passes although its number is
    // stored. The supplier's "FP" is checked all the same, and within one supplier: P7 has the
    // number and P8 does not.
    datosGenerales(QLatin1Char('S'), QLatin1Char(' '));
    EXPECT_FALSE(ControloNumeroRealDuplicado({}, numero, QStringLiteral("FC"), a, true));
    EXPECT_TRUE(
        ControloNumeroRealDuplicado(QStringLiteral("P7"), numero, QStringLiteral("FP"), a, true));
    EXPECT_FALSE(
        ControloNumeroRealDuplicado(QStringLiteral("P8"), numero, QStringLiteral("FP"), a, true));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El Comprobante 000100000099 esta Duplicado para el proveedor P7"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Comprobante"));
    dialogos.olvido();

    // With single numbering, a credit note collides with the invoice that carries the same number.
    // The letter still separates them, so "B" is free.
    datosGenerales(QLatin1Char('S'), QLatin1Char('S'));
    EXPECT_TRUE(ControloNumeroRealDuplicado({}, numero, QStringLiteral("NC"), a, true));
    EXPECT_FALSE(
        ControloNumeroRealDuplicado({}, numero, QStringLiteral("NC"), QStringLiteral("B"), true));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El Comprobante 000100000099 esta Duplicado en el cliente C7"));

    // Without single numbering a number counts within its own kind: the credit note is free and
    // the invoice is not. "VM" has no code stored and finds nothing.
    datosGenerales(QLatin1Char(' '), QLatin1Char('S'));
    EXPECT_FALSE(ControloNumeroRealDuplicado({}, numero, QStringLiteral("NC"), a, false));
    EXPECT_TRUE(ControloNumeroRealDuplicado({}, numero, QStringLiteral("FC"), a, false));
    EXPECT_FALSE(ControloNumeroRealDuplicado({}, numero, QStringLiteral("VM"), a, false));

    // A delivery note is found in PDCABEZA, which has no letter column, and has a message of its
    // own.
    inserto(QStringLiteral("PDCABEZA"), {QStringLiteral("R"), QStringLiteral("C9"), numero});
    dialogos.olvido();
    EXPECT_TRUE(
        ControloNumeroRealDuplicado({}, numero, QStringLiteral("RE"), QStringLiteral("R"), true));
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El Remito 000100000099 esta Duplicado en el cliente C9"));
}

TEST_P(Duplicados, UnaFilaHalladaEsDuplicadoAunqueNoNombreSuParte)
{
    fila(QStringLiteral("SI121F1"), QStringLiteral("FACTURA"), QStringLiteral("FC"));
    fila(QStringLiteral("SI121O1"), QStringLiteral("ORDEN DE PAGO"), QStringLiteral("OP"));
    const QString numero = QStringLiteral("000100000099");
    // The duplicate switch has to be on, or the customer's voucher would pass without being
    // searched.
    datosGenerales(QLatin1Char(' '), QLatin1Char('S'));
    // One party is empty and the next is blanks. The answer must come from the row having been
    // found and not from the party read in it, or these duplicates would be accepted.
    inserto(QStringLiteral("CTACLICOMP"), {QString(), QStringLiteral("000000000001"),
                                           QStringLiteral("F1"), numero, QStringLiteral("A")});
    inserto(QStringLiteral("CTAPROCOMP"), {QStringLiteral("   "), QStringLiteral("000000000001"),
                                           QStringLiteral("O1"), numero, QStringLiteral("A")});
    inserto(QStringLiteral("PDCABEZA"), {QStringLiteral("R"), QString(), numero});
    const struct
    {
        const char *tipo;
        const char *mensaje;
    } casos[] = {
        {"FC", "El Comprobante 000100000099 esta Duplicado en el cliente "},
        {"OP", "El Comprobante 000100000099 esta Duplicado en el proveedor "},
        {"RE", "El Remito 000100000099 esta Duplicado en el cliente "},
    };
    for (const auto &c : casos) {
        dialogos.olvido();
        // The first argument, the party, is empty, so the search covers them all and the message
        // ends where the name would go.
        EXPECT_TRUE(ControloNumeroRealDuplicado({}, numero, QString::fromLatin1(c.tipo),
                                                QStringLiteral("A"), true))
            << c.tipo;
        ASSERT_EQ(dialogos.mostrados().size(), 1) << c.tipo;
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromLatin1(c.mensaje)) << c.tipo;
    }
}

TEST_P(Duplicados, LaExencionDeFechasEsLaDelPerfilConectadoLeidaCompleta)
{
    // After two blanks come the first and last day allowed, 2024-01-01 to 2024-12-31. The date
    // tried below falls five days after it.
    fila(QStringLiteral("SI00150"), QStringLiteral("  2024010120241231"));
    // The exemption is the letter at position 17.
    const QString exento = QString(16, QLatin1Char('N')) + QStringLiteral("S");
    // The key carries the user filled with blanks to eight characters, so the spacing in these
    // literals matters.
    fila(QStringLiteral("SI051JEFE    CC"), exento);
    fila(QStringLiteral("SI051VENTAS  CC"), QString(20, QLatin1Char('N')));
    // A row written before the option existed: the positions it lacks are not exemptions.
    fila(QStringLiteral("SI051CAJA    CC"), QStringLiteral("NNS"));
    // A profile holds the user in its first eight characters and may name a profile user from
    // position 21. When it does, the options of that user apply; when it is blank, the user's own.
    // The second and fourth cases give the connection a different user, to show that it does not
    // count. CAJA has an "S" at position 3, which must not be taken for the one at 17.
    const struct
    {
        const char *perfil;
        const char *usuarioDeLaConexion;
        bool aceptada;
    } casos[] = {
        // VENTAS takes the options of JEFE, his profile user.
        {"VENTAS  500000000   JEFE    SSSS", "VENTAS", true},
        {"VENTAS  500000000           SSSS", "JEFE", false},
        {"CAJA    500000000           SSSS", "CAJA", false},
        {"JEFE    500000000           SSSS", "VENTAS", true},
    };
    for (const auto &c : casos) {
        PerfilUsuario = QString::fromLatin1(c.perfil);
        ConexionGestion->AppUserLoggin = QString::fromLatin1(c.usuarioDeLaConexion);
        dialogos.olvido();
        EXPECT_EQ(ControloFechaEmision(QDate(2025, 1, 5), true, false, false, false, true),
                  c.aceptada)
            << c.perfil;
        // A refusal gives exactly one message, and an exempt date gives none.
        EXPECT_EQ(dialogos.mostrados().size(), c.aceptada ? 0 : 1) << c.perfil;
    }
}

TEST_P(Duplicados, LaFechaDeEmisionPorAreaConLasExencionesDelUsuario)
{
    // SI00150 is the range behind the first flag and SI00152 the one behind the third. The second
    // and fourth have no range here.
    fila(QStringLiteral("SI00150"), QStringLiteral("  2024010120241231"));
    fila(QStringLiteral("SI00152"), QStringLiteral("  2024010120241231"));
    PerfilUsuario = QStringLiteral("ANA     500000000           SSSS");
    fila(QStringLiteral("SI051ANA     CC"), QString(16, QLatin1Char('N')) + QStringLiteral("S"));
    const QDate fuera(2025, 1, 5);
    // The last argument lets the user's exemption count. It covers the first area, so the same
    // date is refused for the third, and refused for the first when that argument is false.
    EXPECT_TRUE(ControloFechaEmision(fuera, true, false, false, false, true));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_FALSE(ControloFechaEmision(fuera, false, false, true, false, true));
    EXPECT_FALSE(ControloFechaEmision(fuera, true, false, false, false, false));
    // The last day of the range is still inside, and both areas asked must accept it.
    EXPECT_TRUE(ControloFechaEmision(QDate(2024, 12, 31), true, false, true, false, false));
    // An area without a stored range sets no limit, so the date passes without a message.
    EXPECT_TRUE(ControloFechaEmision(fuera, false, true, false, true, false)) << "no ranges";
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La fecha de emisión no se encuentra dentro del rango de fechas "
                             "definido en Control de Fechas."));
    EXPECT_EQ(dialogos.titulos(), QStringList(2, QStringLiteral("Control de Fechas")));

    // A day the month has not, typed as 31/02, is said to be no date, exempt user or not.
    dialogos.olvido();
    // QDate holds 31 February as an invalid date, and this is settled before ranges and exemptions
    // are looked at. With no area asked there is nothing to check and it passes.
    EXPECT_FALSE(ControloFechaEmision(QDate(2024, 2, 31), true, false, false, false, true));
    EXPECT_FALSE(ControloFechaEmision(QDate(2024, 2, 31), true, false, false, false, false));
    EXPECT_TRUE(ControloFechaEmision(QDate(2024, 2, 31), false, false, false, false, false))
        << "no area asked";
    EXPECT_EQ(dialogos.textos(),
              QStringList(2, QStringLiteral("La fecha de emisión no existe: revise el día y el "
                                            "mes.")));
}

TEST_P(Duplicados, SiglasCabezaYCodigosEnUso)
{
    // The digit at position 21 classifies the document code: "2" gives DNI and "9" gives OTR. Code
    // 77 has no row and falls back to OTR.
    fila(QStringLiteral("SI21196"), QString(20, QLatin1Char(' ')) + QStringLiteral("2"));
    fila(QStringLiteral("SI21199"), QString(20, QLatin1Char(' ')) + QStringLiteral("9"));
    EXPECT_EQ(ObtengoSiglaDocumento(QStringLiteral("96")), QStringLiteral("DNI"));
    EXPECT_EQ(ObtengoSiglaDocumento(QStringLiteral("99")), QStringLiteral("OTR"));
    EXPECT_EQ(ObtengoSiglaDocumento(QStringLiteral("77")), QStringLiteral("OTR"));

    inserto(QStringLiteral("CTACLI"),
            {QStringLiteral("C1"), QStringLiteral("000000000009"), QStringLiteral("F1"),
             QStringLiteral("000000000000"), QStringLiteral("F1"), QStringLiteral(" 0001-77 ")});
    // The voucher with number 5 is applied to head 9, so the printed number of the head is
    // returned, trimmed.
    EXPECT_EQ(LeoNroRealCabeza(QStringLiteral("C1"), QStringLiteral("000000000009"),
                               QStringLiteral("F1"), QStringLiteral("000000000005")),
              QStringLiteral("0001-77"));
    // An applied number of zeros means that the voucher is the head itself, so there is no other
    // number to show.
    EXPECT_EQ(LeoNroRealCabeza(QStringLiteral("C1"), QStringLiteral("000000000009"),
                               QStringLiteral("F1"), QStringLiteral("000000000000")),
              QString());

    inserto(QStringLiteral("ARTICULO"), {QStringLiteral("21")});
    inserto(QStringLiteral("MOVFDOSC"), {QStringLiteral("M1")});
    // True means that the code may be deleted. For "SI02" the first letter chooses where to look
    // and the rest is the value: "A21" is held by ARTICULO, while "C21" finds CLIENTES empty and
    // "X21" matches no use.
    EXPECT_FALSE(ControloCodigoEnUso(QStringLiteral("SI02"), QStringLiteral("A21")));
    EXPECT_TRUE(ControloCodigoEnUso(QStringLiteral("SI02"), QStringLiteral("C21")));
    EXPECT_TRUE(ControloCodigoEnUso(QStringLiteral("SI02"), QStringLiteral("X21")));
    // The trailing blank does not hide the use: "M1 " is found as M1 in MOVFDOSC.
    EXPECT_FALSE(ControloCodigoEnUso(QStringLiteral("SI12"), QStringLiteral("M1 ")));
    EXPECT_TRUE(ControloCodigoEnUso(QStringLiteral("SI12"), QStringLiteral("M2")));
    // Two refusals, two messages: the accepted codes said nothing.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El Código A21 está en uso, NO puede ser Eliminado"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Eliminar Código"));
}

TMOX_MOTORES_DE_PRUEBA(Duplicados);

} // namespace
