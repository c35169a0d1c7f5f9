// The number of a payment order and the copies of its certificates, on each engine: the
// proposal from the slot asked for, the slot raised only by a higher number, the copies kept
// as defaults, and two workstations taking numbers from one row at once.

#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMNumeraOP.h"
#include "NumeracionOrdenPago.h"
#include "NumeracionSugerida.h"
#include "NumerosYParametros.h"
#include "OtroPuesto.h"
#include "ParametrosConsulta.h"
#include "RutasDePrueba.h"
#include "TablasFilas.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using namespace NumeracionOrdenPago;
using NumeracionSugerida::Sugerencia;
using NumeracionSugerida::Toma;

class NumeracionOrdenPagoEnBase : public EmpresaDePrueba
{
protected:
    QString funcion(const QString &clave) { return RutinasPemrin::LeoFuncionTablas(clave); }
    // The slot's eight characters of the row.
    QString casilla(const QString &clave, int n) { return funcion(clave).mid(8 * (n - 1), 8); }
    // The number typed, chosen and taken as an order's save takes it (with nothing else to
    // write); nothing for a zero number, which chooses nothing.
    static std::optional<Toma> tomo(const Sugerencia &s, int casilla, const QString &tecleado,
                                    QString &numero)
    {
        NumeracionSugerida::Eleccion e;
        if (!Elijo(s, s.sucursal, casilla, tecleado, numero, e))
            return std::nullopt;
        return NumeracionSugerida::TomoNumero(
            e, [] { return false; }, [] { return true; });
    }
};

TEST_P(NumeracionOrdenPagoEnBase, TheSlotAskedForProposesAndOnlyAHigherNumberRaisesIt)
{
    Sugerencia s;
    ASSERT_TRUE(Propongo(QStringLiteral("PT"), QStringLiteral("1"), 1, s));
    EXPECT_EQ(s.clave, QStringLiteral("SI091PT0001"));
    EXPECT_EQ(s.numero, QStringLiteral("00000001"));
    EXPECT_EQ(funcion(s.clave).trimmed(), QString());

    struct Caso
    {
        const char *nombre;
        int casillaPedida;
        int casillaPrevia; // the slot the row holds a number in before, the others blank
        const char *previo;
        const char *tecleado;
        std::optional<Toma> resultado;
        const char *numero;
        int casillaEscrita;
        const char *queda; // the slot afterwards
    };
    const Caso casos[] = {
        {"a lower number is taken and leaves the slot", 9, 9, "00000009", "7", Toma::Tomado,
         "00000007", 9, "00000009"},
        {"a higher number is stored", 9, 9, "00000009", "12", Toma::Tomado, "00000012", 9,
         "00000012"},
        {"slot 0 numbers slot 1", 0, 1, "00000004", "5", Toma::Tomado, "00000005", 1, "00000005"},
        {"slot 10 numbers slot 1", 10, 1, "00000004", "5", Toma::Tomado, "00000005", 1, "00000005"},
        {"a blank slot is lower than any number", 2, 1, "00000004", "1", Toma::Tomado, "00000001",
         2, "00000001"},
        {"zero is no number", 1, 1, "00000004", "0", std::nullopt, "00000000", 1, "00000004"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI091PT0002'"));
        filaTablas(QStringLiteral("SI091PT0002"),
                   QString(8 * (c.casillaPrevia - 1), u' ') + QString::fromLatin1(c.previo));
        Sugerencia p;
        ASSERT_TRUE(Propongo(QStringLiteral("PT"), QStringLiteral("0002"), c.casillaPedida, p));
        QString numero;
        EXPECT_EQ(tomo(p, c.casillaPedida, QString::fromLatin1(c.tecleado), numero), c.resultado);
        EXPECT_EQ(numero, QString::fromLatin1(c.numero));
        EXPECT_EQ(casilla(QStringLiteral("SI091PT0002"), c.casillaEscrita),
                  QString::fromLatin1(c.queda));
    }
}

TEST_P(NumeracionOrdenPagoEnBase, ARowChangedMeanwhileIsToldAndProposedAgainFromWhatItHolds)
{
    filaTablas(QStringLiteral("SI091OP0001"), QStringLiteral("00000007"));
    Sugerencia s;
    ASSERT_TRUE(Propongo(QStringLiteral("OP"), QStringLiteral("0001"), 1, s));
    EXPECT_EQ(s.numero, QStringLiteral("00000008"));
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000020' WHERE CLAVE='SI091OP0001'"));
    dialogos.olvido();
    QString numero;
    EXPECT_EQ(tomo(s, 1, s.numero, numero), Toma::Cambiado);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR "
                             "para volver a intentar."));
    EXPECT_EQ(casilla(QStringLiteral("SI091OP0001"), 1), QStringLiteral("00000020"));
    ASSERT_TRUE(Propongo(QStringLiteral("OP"), QStringLiteral("0001"), 1, s));
    EXPECT_EQ(s.numero, QStringLiteral("00000021"));
    EXPECT_EQ(tomo(s, 1, s.numero, numero), Toma::Tomado);
    EXPECT_EQ(casilla(QStringLiteral("SI091OP0001"), 1), QStringLiteral("00000021"));
}

TEST_P(NumeracionOrdenPagoEnBase, TheCopiesChosenBecomeTheDefaultsAndAZeroKeepsOne)
{
    Tipos todos;
    todos.fill(true);
    // No row: no defaults.
    EXPECT_EQ(TextoCopias(CopiasPorDefecto(todos)), QStringLiteral("0000000000"));
    GraboCopias({2, 0, 1, 0, 0, 0, 0, 0, 0, 3});
    EXPECT_EQ(funcion(kClaveCopias).left(10), QStringLiteral("2 1      3"));
    GraboCopias({0, 4, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(funcion(kClaveCopias).left(10), QStringLiteral("241      3"));
    EXPECT_EQ(funcion(kClaveCopias).size(), 100);
    // A kind that is not printed offers no copies, whatever its default.
    Tipos algunos{};
    algunos[0] = algunos[1] = algunos[9] = true;
    EXPECT_EQ(TextoCopias(CopiasPorDefecto(algunos)), QStringLiteral("2400000003"));
}

// Another workstation keeps its default of another kind between this one's read and its write:
// both defaults stay.
TEST_P(NumeracionOrdenPagoEnBase, ADefaultKeptMeanwhileByAnotherWorkstationStays)
{
    GraboCopias({2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    bool cruzada = false;
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        if (!cruzada && s.startsWith(QLatin1String("UPDATE TABLAS"))) {
            cruzada = true;
            otro.actuo([] { GraboCopias({0, 0, 0, 0, 7, 0, 0, 0, 0, 0}); });
        }
        return std::nullopt;
    });
    GraboCopias({0, 4, 0, 0, 0, 0, 0, 0, 0, 0});
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(cruzada);
    EXPECT_EQ(funcion(kClaveCopias).left(10), QStringLiteral("24  7     "));
}

// Two workstations take 500 numbers each from one row, as the dialog does: every number from 1
// to 1000 goes to one of them, none twice.
TEST_P(NumeracionOrdenPagoEnBase, TwoWorkstationsTakingNumbersAtOnceShareOneSequence)
{
    constexpr int kPorPuesto = 500;
    filaTablas(QStringLiteral("SI091PT0003"), QString());
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("numerar"), QStringLiteral("0003"),
                 QStringLiteral("-"), QString::number(kPorPuesto)});
    QStringList numeros;
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        numeros += QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    std::sort(numeros.begin(), numeros.end());
    ASSERT_EQ(numeros.size(), 2 * kPorPuesto);
    for (int i = 0; i < numeros.size(); ++i)
        ASSERT_EQ(numeros[i], NumeracionSugerida::OchoCifras(i + 1));
    EXPECT_EQ(casilla(QStringLiteral("SI091PT0003"), 1), QStringLiteral("00001000"));
}

// The dialog as the saving routines open it: the request read and cleared, the proposal of the
// slot, the kinds to print with their defaults, and the answer only after "&Aceptar".
TEST_P(NumeracionOrdenPagoEnBase, TheDialogAnswersTheNumberAndCopiesOnlyWhenAccepted)
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    filaTablas(QStringLiteral("SI091PT0002"),
               QStringLiteral("00000000") + QStringLiteral("00000041"));
    filaTablas(kClaveCopias, QStringLiteral("3"));
    for (const bool acepto : {false, true}) {
        SCOPED_TRACE(acepto);
        ParametrosEntero[0] = 2;
        ParametrosEntero[1] = 1;
        ParametrosEntero[3] = 1;
        ParametrosTexto[1] = QStringLiteral("PT");
        ParametrosTexto[3] = QStringLiteral("2");
        ParametrosTexto[10] = QStringLiteral("Buenos Aires");
        FRMNumeraOP d;
        EXPECT_TRUE(ParametrosTexto[1].isEmpty());
        EXPECT_EQ(d.TXTNumeracion()->text(), QStringLiteral("00000042"));
        EXPECT_EQ(d.SPNCopias(0)->value(), 3);
        EXPECT_TRUE(d.SPNCopias(2)->isEnabled());
        EXPECT_FALSE(d.SPNCopias(1)->isEnabled());
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("Label_6"))->text(),
                  QStringLiteral("Buenos Aires"));
        if (!acepto) {
            d.reject();
            EXPECT_TRUE(ParametrosTexto[4].isEmpty());
            EXPECT_TRUE(CodigoConsulta.isEmpty());
            EXPECT_EQ(casilla(QStringLiteral("SI091PT0002"), 2), QStringLiteral("00000041"));
            continue;
        }
        d.SPNCopias(2)->setValue(2);
        QTest::mouseClick(d.CMDAceptar(), Qt::LeftButton);
        EXPECT_EQ(ParametrosTexto[3], QStringLiteral("0002"));
        EXPECT_EQ(ParametrosTexto[4], QStringLiteral("00000042"));
        EXPECT_EQ(CodigoConsulta, QStringLiteral("3020000000"));
        EXPECT_EQ(casilla(QStringLiteral("SI091PT0002"), 2), QStringLiteral("00000041"))
            << "the dialog only chooses";
        EXPECT_EQ(funcion(kClaveCopias).left(3), QStringLiteral("3 2"));
    }
    RutinasGenerales::LimpioParametros();
    CodigoConsulta.clear();
}

// The dialog only chooses: the row stays as read and the choice is raised by its taking,
// together with what holds the number, or not at all.
TEST_P(NumeracionOrdenPagoEnBase, AChoosingDialogLeavesTheRowForTheTakingToRaise)
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    filaTablas(QStringLiteral("SI091OP0002"),
               QStringLiteral("00000000") + QStringLiteral("00000041"));
    ParametrosEntero[0] = 2;
    ParametrosTexto[1] = QStringLiteral("OP");
    ParametrosTexto[3] = QStringLiteral("2");
    FRMNumeraOP d;
    d.TXTNumeracion()->setText(QStringLiteral("0"));
    QTest::mouseClick(d.CMDAceptar(), Qt::LeftButton);
    EXPECT_TRUE(ParametrosTexto[4].isEmpty()) << "a zero number is no choice";
    d.TXTNumeracion()->setText(QStringLiteral("45"));
    QTest::mouseClick(d.CMDAceptar(), Qt::LeftButton);
    EXPECT_EQ(ParametrosTexto[4], QStringLiteral("00000045"));
    EXPECT_EQ(casilla(QStringLiteral("SI091OP0002"), 2), QStringLiteral("00000041"));
    NumeracionSugerida::Eleccion elegido = d.Elegido();
    EXPECT_EQ(elegido.sucursal + elegido.numero, QStringLiteral("000200000045"));
    EXPECT_EQ(elegido.casilla, 2);

    // What holds the number cannot be written: nothing is raised.
    NumeracionSugerida::Eleccion fallida = elegido;
    EXPECT_EQ(NumeracionSugerida::TomoNumero(
                  fallida, [] { return false; }, [] { return false; }),
              Toma::Falla);
    EXPECT_EQ(casilla(QStringLiteral("SI091OP0002"), 2), QStringLiteral("00000041"));
    NumeracionSugerida::Eleccion otra = elegido;
    EXPECT_EQ(NumeracionSugerida::TomoNumero(
                  elegido, [] { return false; }, [] { return true; }),
              Toma::Tomado);
    EXPECT_EQ(casilla(QStringLiteral("SI091OP0002"), 2), QStringLiteral("00000045"));
    // A second choice made from the same reading finds the row changed and is told.
    otra.valor = 46;
    dialogos.olvido();
    EXPECT_EQ(NumeracionSugerida::TomoNumero(
                  otra, [] { return false; }, [] { return true; }),
              Toma::Cambiado);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QLatin1String("otra terminal")));
    EXPECT_EQ(casilla(QStringLiteral("SI091OP0002"), 2), QStringLiteral("00000045"));
    RutinasGenerales::LimpioParametros();
    CodigoConsulta.clear();
    dialogos.olvido();
}

TMOX_MOTORES_DE_PRUEBA(NumeracionOrdenPagoEnBase);

} // namespace
