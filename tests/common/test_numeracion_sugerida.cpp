// The suggested number of a document: the row each code reads, the next number of a counter,
// and the raise to the number accepted, alone and against another workstation.

#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "NumeracionSugerida.h"
#include "RutasDePrueba.h"
#include "TablasFilas.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace NumeracionSugerida;

TEST(DisposicionNumeracion, CadaCodigoSuTituloYSusCajas)
{
    using Caja = Disposicion::Caja;
    struct Caso
    {
        const char *codigo, *letra;
        bool impresa, unica;
        const char *codigoFilas, *letraFilas, *titulo;
        Caja sucursal, numero;
        bool rango, silencioso;
    };
    const Caso casos[] = {
        {"FC", "A", true, false, "FC", "A", "Numeración Impresa Factura 'A'", Caja::Deshabilitada,
         Caja::Habilitada, false, true},
        {"FC", "B", false, false, "FC", "B", "Numeración Preimpresa Factura 'B'",
         Caja::Deshabilitada, Caja::Habilitada, true, true},
        {"ND", "A", true, true, "FC", "A", "Numeración Impresa Nota de Débito 'A'",
         Caja::Deshabilitada, Caja::Habilitada, false, true},
        {"NC", "A", false, false, "NC", "A", "Numeración Preimpresa Nota de Crédito 'A'",
         Caja::Deshabilitada, Caja::Habilitada, true, true},
        {"RE", "A", true, false, "RE", "R", "Numeración Impresa Remito 'R'", Caja::Deshabilitada,
         Caja::Habilitada, false, true},
        {"FR", "A", true, false, "FR", " ", "Numeración Impresa Factura Crédito",
         Caja::Deshabilitada, Caja::Habilitada, false, true},
        {"TQ", "", true, false, "TQ", "", "Numeración Impresa Ticket", Caja::Deshabilitada,
         Caja::Habilitada, false, true},
        {"RR", "", true, false, "RR", "X", "Numeración Sugerida", Caja::Deshabilitada,
         Caja::BloqueadaPorPedido, false, false},
        {"OP", "", true, false, "OP", "", "Numeración Sugerida", Caja::Deshabilitada,
         Caja::BloqueadaPorPedido, false, false},
        {"FP", "A", true, false, "FP", "A", "Numeración Sugerida", Caja::BloqueadaPorPedido,
         Caja::BloqueadaPorPedido, false, false},
        {"PR", "", true, false, "PR", "", "Numeración Sugerida", Caja::Deshabilitada,
         Caja::Habilitada, false, false},
        {"ZZ", "", true, false, "ZZ", "", "Numeración Sugerida", Caja::Habilitada, Caja::Habilitada,
         false, false},
    };
    for (const Caso &c : casos) {
        const Disposicion d =
            DisposicionDe(QString::fromLatin1(c.codigo), QString::fromLatin1(c.letra), c.impresa,
                          c.unica, QStringLiteral("R"), QStringLiteral("X"));
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(d.codigo, QString::fromLatin1(c.codigoFilas));
        EXPECT_EQ(d.letra, QString::fromLatin1(c.letraFilas));
        EXPECT_EQ(d.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(d.sucursal, c.sucursal);
        EXPECT_EQ(d.numero, c.numero);
        EXPECT_EQ(d.rangoOfrecido, c.rango);
        EXPECT_EQ(d.reintentoSilencioso, c.silencioso);
    }
    EXPECT_TRUE(DisposicionDe(QStringLiteral("CG"), {}, true, false, {}, {}).usaPreset);
}

TEST(DisposicionNumeracion, OchoCifrasNuncaCortaUnNumero)
{
    EXPECT_EQ(OchoCifras(42), QStringLiteral("00000042"));
    EXPECT_EQ(OchoCifras(99999999), QStringLiteral("99999999"));
    EXPECT_TRUE(OchoCifras(100000000).isEmpty());
    EXPECT_EQ(CuatroCifras(QStringLiteral("1")), QStringLiteral("0001"));
    EXPECT_EQ(CuatroCifras(QStringLiteral("12345")), QStringLiteral("2345"));
}

class NumeracionSugeridaEnBase : public EmpresaDePrueba
{
protected:
    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    }
    QString funcion(const QString &clave) { return RutinasPemrin::LeoFuncionTablas(clave); }
    Sugerencia sugiero(const char *codigo, const char *sucursal, const char *letra, int casilla = 1,
                       const char *preset = "")
    {
        Sugerencia s;
        EXPECT_TRUE(Sugiero(QString::fromLatin1(codigo), QString::fromLatin1(sucursal),
                            QString::fromLatin1(letra), QString::fromLatin1(preset), casilla, s));
        return s;
    }
};

TEST_P(NumeracionSugeridaEnBase, LaFilaDeCadaCodigoYSuProximoNumero)
{
    fila(QStringLiteral("SI091FC0001A"), QStringLiteral("0000001200000041"));
    fila(QStringLiteral("SI091FP0003"), QStringLiteral("00000700"));
    fila(QStringLiteral("SI091CP0004"), QStringLiteral("00000020"));
    fila(QStringLiteral("SI091CH0000"), QStringLiteral("00000005"));
    struct Caso
    {
        const char *codigo, *sucursal, *letra;
        int casilla;
        const char *preset, *clave, *sucursalSugerida, *numero;
    };
    const Caso casos[] = {
        // The counter of the slot asked for; a slot out of 1-9 counts as the first.
        {"FC", "1", "A", 2, "", "SI091FC0001A", "0001", "00000042"},
        {"FC", "0001", "A", 12, "", "SI091FC0001A", "0001", "00000013"},
        // A supplier voucher: its letter's row, the row without letter, the FP row of the
        // branch, or the preset when none exists.
        {"CP", "4", "A", 1, "", "SI091CP0004", "0004", "00000021"},
        {"DP", "3", "B", 1, "", "SI091FP0003", "0003", "00000701"},
        {"RF", "9", "A", 1, "000900000077", "", "0009", "00000077"},
        // The company-wide documents fall back to branch 0000.
        {"CH", "2", "", 1, "", "SI091CH0000", "0000", "00000006"},
        // Payment orders carry no letter; withholding certificates show their preset.
        {"OP", "2", "A", 1, "", "SI091OP0002", "0002", "00000001"},
        {"CG", "2", "", 1, "000200000150", "SI091CG0002", "0002", "00000150"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        const Sugerencia s = sugiero(c.codigo, c.sucursal, c.letra, c.casilla, c.preset);
        EXPECT_EQ(s.clave, QString::fromLatin1(c.clave));
        EXPECT_EQ(s.sucursal, QString::fromLatin1(c.sucursalSugerida));
        EXPECT_EQ(s.numero, QString::fromLatin1(c.numero));
    }
    // Missing rows were created with an empty text; the preset of a voucher without any row
    // created nothing.
    EXPECT_EQ(funcion(QStringLiteral("SI091OP0002")), QString(100, QLatin1Char(' ')));
    EXPECT_TRUE(funcion(QStringLiteral("SI091FP0009")).isEmpty());
    EXPECT_TRUE(funcion(QStringLiteral("SI091RF0009")).isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(NumeracionSugeridaEnBase, ElevarSoloHaciaArribaYNuncaPasadoElUltimo)
{
    fila(QStringLiteral("SI091FC0001A"), QStringLiteral("00000041XY"));
    Sugerencia s = sugiero("FC", "1", "A");
    // A number at or below the counter is accepted and changes nothing.
    EXPECT_EQ(Elevo(s, 1, 30, true), Elevacion::SinCambio);
    EXPECT_EQ(funcion(QStringLiteral("SI091FC0001A")).left(10), QStringLiteral("00000041XY"));
    // The last number of a range is stored, the rest of the row kept.
    EXPECT_EQ(Elevo(s, 1, 105, true), Elevacion::Elevado);
    EXPECT_EQ(funcion(QStringLiteral("SI091FC0001A")).left(10), QStringLiteral("00000105XY"));
    // A number that does not fit eight digits is never written cut.
    EXPECT_EQ(Elevo(s, 1, 100000000, true), Elevacion::Falla);
    EXPECT_EQ(funcion(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000105"));

    fila(QStringLiteral("SI091FC0001B"), QStringLiteral("99999999"));
    s = sugiero("FC", "1", "B");
    EXPECT_TRUE(s.numero.isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Critico);
}

TEST_P(NumeracionSugeridaEnBase, OtraTerminalEscribioEntreLaSugerenciaYElAceptar)
{
    const QString clave = QStringLiteral("SI091FC0001A");
    fila(clave, QStringLiteral("00000041"));
    // Silent retry: raised against the new counter.
    Sugerencia s = sugiero("FC", "1", "A");
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000045' WHERE CLAVE='SI091FC0001A'"));
    EXPECT_EQ(Elevo(s, 1, 50, true), Elevacion::Elevado);
    EXPECT_EQ(funcion(clave).left(8), QStringLiteral("00000050"));
    // ... or left alone when the other terminal went past the number.
    s = sugiero("FC", "1", "A");
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000060' WHERE CLAVE='SI091FC0001A'"));
    EXPECT_EQ(Elevo(s, 1, 55, true), Elevacion::SinCambio);
    EXPECT_EQ(funcion(clave).left(8), QStringLiteral("00000060"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // Without silent retry the user is told and nothing is written.
    fila(QStringLiteral("SI091OP0001"), QStringLiteral("00000007"));
    s = sugiero("OP", "1", "");
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000009' WHERE CLAVE='SI091OP0001'"));
    EXPECT_EQ(Elevo(s, 1, 8, false), Elevacion::Conflicto);
    EXPECT_EQ(funcion(QStringLiteral("SI091OP0001")).left(8), QStringLiteral("00000009"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Actualización Numeración"));
}

// Two workstations accept numbers on one row at once, one the odd and the other the even ones,
// in rising order: every raise that the row held stays, and the counter ends at the last one.
TEST_P(NumeracionSugeridaEnBase, DosTerminalesAceptandoNoPierdenNingunaElevacion)
{
    const QString clave = QStringLiteral("SI091FC0001A");
    fila(clave, QString());
    constexpr int kPorTerminal = 300;
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> terminales;
    for (int i = 0; i < 2; ++i)
        terminales[i].start(RutasDePrueba::ProgramaVecino(QStringLiteral("tomador_de_numeros")),
                            {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                             base->archivoSqlite(), clave, QString::number(kPorTerminal),
                             QString::number(i)});
    for (QProcess &p : terminales) {
        ASSERT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    EXPECT_EQ(funcion(clave).left(8), OchoCifras(2 * kPorTerminal));
}

// Two workstations asking at once for the first number of numbering rows that do not exist
// yet: each creates the row or takes the other's, and neither is told of a failed statement.
TEST_P(NumeracionSugeridaEnBase, DosTerminalesCreanLaPrimeraFilaSinChocar)
{
    constexpr int kFilas = 150;
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> terminales;
    for (QProcess &p : terminales)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("tomador_de_numeros")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("SI091FC0000A"), QString::number(kFilas),
                 QStringLiteral("primeras")});
    for (QProcess &p : terminales) {
        ASSERT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(p.readAllStandardError().toStdString(), "");
    }
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE CLAVE LIKE 'SI091FC%A'")),
              kFilas);
}

TMOX_MOTORES_DE_PRUEBA(NumeracionSugeridaEnBase);

} // namespace
