// The imputation table of supplier vouchers: stored and loaded as IMPUTAC rows, checked against
// the voucher's totals and balanced by the rounding adjustment; on SQLite and on PostgreSQL.

#include "Conexiones.h"
#include "DatosGeneralesDePrueba.h"
#include "EmpresaDePrueba.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasGeneralesNumeros.h"

#include <QSqlError>

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;
using namespace RutinasDorsel::Imputacion;

// Writes one row and leaves its other cells alone. Amounts go in as text with two decimals,
// because the table holds strings and not numbers. The concept is "c" plus the table row, so that
// a line read back from the database still tells which row it came from: row 7 gives c7.
void linea(TablaImputaciones &t, int fila, const char *cuenta, const char *dh, double ml,
           double me = 0)
{
    t[fila][Cuenta] = QString::fromLatin1(cuenta);
    t[fila][DH] = QString::fromLatin1(dh);
    t[fila][ImporteML] = RutinasGenerales::FormateoNumero(ml, 2);
    t[fila][ImporteME] = RutinasGenerales::FormateoNumero(me, 2);
    t[fila][Concepto] = QStringLiteral("c") + QString::number(fila);
}

// Goes back from the formatted text to a number, the reverse of what linea() does, so that amounts
// are compared by value and not by their separators.
double importe(const TablaImputaciones &t, int fila, Celda celda = ImporteML)
{
    return RutinasGenerales::ConviertoNumero(t[fila][celda]);
}

class Imputaciones : public EmpresaDePrueba
{
protected:
    // DatosGenerales is global to the process, so it is cleared before each test; a switch such as
    // TotalAst or ImpProv left on by one test would change the next. The decimals are set after
    // the clearing so that they stand whatever the clearing writes.
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        LimpioDatosGenerales();
        DatosGenerales.DecimalImporte = 2;
    }
    void TearDown() override
    {
        LimpioDatosGenerales();
        EmpresaDePrueba::TearDown();
    }
    QStringList renglones()
    {
        Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT RENGLON, IMPUTACION, DH, IMPORTEML, IMPORTEME, CONCEPTO, "
                           "CCOSTOS FROM IMPUTAC ORDER BY RENGLON"));
        QStringList salida;
        for (; !rst.Eof(); rst.MoveNext())
            salida
                << QStringList{rst.Texto(QStringLiteral("RENGLON")),
                               rst.Texto(QStringLiteral("IMPUTACION")),
                               rst.Texto(QStringLiteral("DH")),
                               QString::number(rst.Fields(QStringLiteral("IMPORTEML")).toDouble()),
                               QString::number(rst.Fields(QStringLiteral("IMPORTEME")).toDouble()),
                               rst.Texto(QStringLiteral("CONCEPTO")),
                               rst.Fields(QStringLiteral("CCOSTOS")).isNull()
                                   ? QStringLiteral("NULL")
                                   : rst.Texto(QStringLiteral("CCOSTOS"))}
                       .join(QLatin1Char('|'));
        return salida;
    }
};

TEST_P(Imputaciones, GrabaLasLineasEnOrdenYLasVuelveALeer)
{
    TablaImputaciones t{};
    // The filled rows are 3, 7 and 9, with gaps between them, to show that the position in the
    // table is not what gets stored.
    linea(t, 3, "1101", "D", 100.5);
    linea(t, 5, "1102", "D", 0, 0); // no amounts: not stored
    linea(t, 7, "2101", "H", 0, 7.25);
    linea(t, 9, "2102", "H", 100.5);
    t[8][DH] = QStringLiteral("D"); // no account: no line
    ASSERT_TRUE(GraboImputaciones(QStringLiteral("P0001"), QStringLiteral("000000000042"),
                                  QStringLiteral("FC"), t));
    // Lines are renumbered without gaps as three digits: rows 3, 7 and 9 become 001, 002 and 003.
    // Row 7 has only a foreign amount, 7.25, and that is enough for it to be stored.
    EXPECT_EQ(renglones(), (QStringList{QStringLiteral("001|1101|D|100.5|0|c3|NULL"),
                                        QStringLiteral("002|2101|H|0|7.25|c7|NULL"),
                                        QStringLiteral("003|2102|H|100.5|0|c9|NULL")}));

    TablaImputaciones leida;
    // Old content in a row that the load fills again; it must be replaced.
    leida[0][Cuenta] = QStringLiteral("resto de antes");
    // The supplier is passed with a trailing blank and must still find the rows stored under
    // P0001.
    LeoImputaciones(QStringLiteral("P0001 "), QStringLiteral("000000000042"), QStringLiteral("FC"),
                    leida);
    EXPECT_EQ(leida[0][Cuenta], QStringLiteral("1101"));
    EXPECT_EQ(leida[1][Cuenta], QStringLiteral("2101"));
    EXPECT_DOUBLE_EQ(importe(leida, 1, ImporteME), 7.25);
    EXPECT_EQ(leida[2][Concepto], QStringLiteral("c9"));
    EXPECT_TRUE(leida[3][Cuenta].isEmpty());
    // No account exists in TABLAS here, yet none is marked, since ImpProv is not set. The next
    // test sets it to T and gets the marks.
    EXPECT_TRUE(leida[0][MarcaCuenta].isEmpty());

    ASSERT_TRUE(GraboImputaciones(QStringLiteral("P0001"), QStringLiteral("000000000042"),
                                  QStringLiteral("FC"), TablaImputaciones{}));
    EXPECT_TRUE(renglones().isEmpty()) << "an empty table deletes the stored lines";
}

TEST_P(Imputaciones, CuentasInexistentesQuedanMarcadas)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    // The name is padded to 30 characters because the fields of FUNCION go by position; without
    // the padding SN would move to the left and be read as part of the name.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI4311101','") +
            QStringLiteral("Caja").leftJustified(30) + QStringLiteral("SN')"));
    // Only centre 01 gets a row. Centre 02, used by the second line below, is therefore unknown
    // although its account is good.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI44101','Centro uno')"));
    TablaImputaciones t{};
    linea(t, 0, "1101", "D", 1);
    t[0][CCosto] = QStringLiteral("01");
    linea(t, 1, "1101", "D", 1);
    t[1][CCosto] = QStringLiteral("02");
    linea(t, 2, "9999", "H", 2);
    ASSERT_TRUE(
        GraboImputaciones(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("FC"), t));
    TablaImputaciones leida;
    LeoImputaciones(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("FC"), leida);
    EXPECT_EQ(leida[0][NombreCuenta].trimmed(), QStringLiteral("Caja"));
    EXPECT_EQ(leida[0][CCosto], QStringLiteral("01"));
    EXPECT_TRUE(leida[0][MarcaCentro].isEmpty());
    EXPECT_EQ(leida[1][MarcaCentro], QStringLiteral("CI"));
    EXPECT_EQ(leida[2][MarcaCuenta], QStringLiteral("CI"));
    EXPECT_EQ(leida[2][NombreCuenta], QStringLiteral("INEXISTENTE"));
    // The marks are the whole report; loading a line with an unknown account must not stop the
    // user with a dialog.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Imputaciones, UnaSentenciaQueFallaDevuelveFalso)
{
    TablaImputaciones t{};
    linea(t, 0, "1101", "D", 1);
    linea(t, 1, "2101", "H", 1);
    int inserciones = 0;
    // Returning an error makes the statement fail and nullopt lets it run. The counter moves only
    // for inserts into IMPUTAC, because && stops at the first false operand, so the first line
    // goes in and the second one fails.
    ConexionGestion->setInterceptor([&](const QString &sentencia) -> std::optional<QSqlError> {
        if (sentencia.startsWith(QStringLiteral("INSERT INTO IMPUTAC")) && ++inserciones == 2)
            return QSqlError(QStringLiteral("falla de prueba"), {}, QSqlError::StatementError);
        return std::nullopt;
    });
    EXPECT_FALSE(
        GraboImputaciones(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("FC"), t));
    // The interceptor holds a reference to the local counter and the connection goes on being used
    // after this test body, so it has to be taken off here.
    ConexionGestion->setInterceptor({});
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
}

TEST_P(Imputaciones, ControlDeLosDebitosContraElComprobante)
{
    TablaImputaciones t{};
    // The debits add up to 60.1 + 40 = 100.1 local and 6 + 4 = 10 foreign. The credit of 999 is
    // there to show that credits do not enter the comparison.
    linea(t, 0, "1101", "D", 60.1, 6);
    linea(t, 1, "1102", "D", 40, 4);
    linea(t, 2, "2101", "H", 999, 999);
    EXPECT_TRUE(ControloImputaciones(t, 1, 1)) << "the control switch is off";
    DatosGenerales.TotalAst = QStringLiteral("S");
    EXPECT_TRUE(ControloImputaciones(t, 100.1, 10));
    // The local total agrees, so the refusal comes from the foreign one alone: 10 against 10.5.
    EXPECT_FALSE(ControloImputaciones(t, 100.1, 10.5));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
        QStringLiteral("Total de Debitos en Moneda Extranjera No coincide")));
    EXPECT_FALSE(ControloImputaciones(t, 100, 10));
    // The difference told is the voucher's total less the debits, with its sign: 100 - 100.1 =
    // -0.1. The foreign total agrees this time, so the message is the one for local currency.
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Total de Debitos en Moneda Local No coincide Con el Total del "
                             "Comprobante.\nExiste una diferencia de: ") +
                  RutinasGenerales::FormateoNumero(-0.1, 2));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Control de Imputaciones"));
}

TEST_P(Imputaciones, AjusteDeRedondeo)
{
    // Each case lists its lines, the row expected to change and its new amount. In the second case
    // debits of 10.05 face credits of 10, so the 0.05 goes to the credit of 6, giving 6.05. The
    // side with more lines takes the adjustment, as in the case with two debits, where 6 drops to
    // 5.95. With two lines on each side it falls on the credits, and of two equal credits of 5 the
    // first one takes it.
    const struct
    {
        const char *caso;
        qint16 decimales;
        std::vector<std::pair<const char *, double>> lineas; // side, local amount
        int fila;                                            // -1: nothing changes
        double nuevo;
    } casos[] = {
        {"two lines are never adjusted", 2, {{"D", 10.05}, {"H", 10}}, -1, 0},
        {"0.05 absorbed by the larger credit", 2, {{"D", 10.05}, {"H", 6}, {"H", 4}}, 1, 6.05},
        {"0.15 is beyond the tolerance", 2, {{"D", 10.15}, {"H", 6}, {"H", 4}}, -1, 0},
        {"two debits: the debit side shrinks", 2, {{"D", 6}, {"D", 4.05}, {"H", 10}}, 0, 5.95},
        {"a tie goes to the credits", 2, {{"D", 5}, {"D", 5.04}, {"H", 5}, {"H", 5}}, 2, 5.04},
        {"credits beyond debits: a credit shrinks", 2, {{"D", 9.95}, {"H", 6}, {"H", 4}}, 1, 5.95},
        {"no decimals: 1 absorbed", 0, {{"D", 11}, {"H", 6}, {"H", 4}}, 1, 7},
        {"no decimals: 2 is not", 0, {{"D", 12}, {"H", 6}, {"H", 4}}, -1, 0},
    };
    for (const auto &c : casos) {
        // The tolerance follows the decimals in use: with two decimals 0.05 is absorbed and 0.15
        // is not, with none 1 is absorbed and 2 is not. It has to be set before the adjustment
        // runs.
        DatosGenerales.DecimalImporte = c.decimales;
        TablaImputaciones t{};
        for (size_t i = 0; i < c.lineas.size(); ++i)
            linea(t, static_cast<int>(i), "1", c.lineas[i].first, c.lineas[i].second);
        // The rows that must not change are compared with this copy as text, so even an amount
        // written back in another format would fail.
        const TablaImputaciones antes = t;
        AjustoRedondeoImputaciones(t);
        for (size_t i = 0; i < c.lineas.size(); ++i) {
            if (static_cast<int>(i) == c.fila)
                EXPECT_DOUBLE_EQ(importe(t, c.fila), c.nuevo) << c.caso;
            else
                EXPECT_EQ(t[i][ImporteML], antes[i][ImporteML]) << c.caso << " line " << i;
        }
    }
    // Credits beyond debits, debits adjusted.
    DatosGenerales.DecimalImporte = 2;
    TablaImputaciones t{};
    linea(t, 0, "1", "D", 6);
    linea(t, 1, "1", "D", 4);
    linea(t, 2, "1", "H", 10.05);
    AjustoRedondeoImputaciones(t);
    // One credit of 10.05 against debits of 10: the debits are the side with more lines, so the
    // larger debit grows from 6 to 6.05.
    EXPECT_DOUBLE_EQ(importe(t, 0), 6.05);
    // The foreign amounts balance apart, on the line with the larger foreign amount.
    TablaImputaciones me{};
    // Local amounts already balance, 10 against 5 + 5. The foreign ones do not, 1.02 against 0.5 +
    // 0.5, and the 0.02 goes to the first of the two equal credits, giving 0.52 without touching
    // its local 5.
    linea(me, 0, "1", "D", 10, 1.02);
    linea(me, 1, "1", "H", 5, 0.5);
    linea(me, 2, "1", "H", 5, 0.5);
    AjustoRedondeoImputaciones(me);
    EXPECT_DOUBLE_EQ(importe(me, 1, ImporteME), 0.52);
    EXPECT_DOUBLE_EQ(importe(me, 1), 5);
}

// Tests written with TEST_P run only once their suite is instantiated for its parameters, here the
// database engines.
TMOX_MOTORES_DE_PRUEBA(Imputaciones);

} // namespace
