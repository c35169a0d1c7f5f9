// The coded table TABLAS: its header rows, row readers and writers, the record classes over
// TABLAS and LISTAS, on SQLite and on PostgreSQL.

#include "BaseMariaDB.h"
#include "ClsListas.h"
#include "ClsTablas.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "EmpresaDePrueba.h"
#include "Esquema.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroBase.h"
#include "TablasCabeceras.h"
#include "TablasFilas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QSqlError>

#include <gtest/gtest.h>

namespace {

using namespace RutinasGenerales;

class Tablas : public EmpresaDePrueba
{
protected:
    void fila(const QString &clave, const QString &funcion, const QString &alfa01 = {})
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,NUME01) VALUES (") +
                ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(',') +
                ConexionGestion->Comillas(alfa01) + QStringLiteral(",7)"));
    }

    QVariant columna(const QString &clave, const QString &nombre)
    {
        const Recordset rst =
            LecturaDe(*ConexionGestion, QStringLiteral("SELECT ") + nombre +
                                            QStringLiteral(" FROM TABLAS WHERE CLAVE=") +
                                            ConexionGestion->Comillas(clave));
        return rst.Eof() ? QVariant(QStringLiteral("<sin fila>")) : rst.Fields(nombre);
    }

    QStringList claves(const QString &prefijo = {})
    {
        QStringList lista;
        for (Recordset rst = LecturaDe(*ConexionGestion,
                                       QStringLiteral("SELECT CLAVE FROM TABLAS ORDER BY CLAVE"));
             !rst.Eof(); rst.MoveNext())
            if (rst.Texto(QStringLiteral("CLAVE")).startsWith(prefijo))
                lista << rst.Texto(QStringLiteral("CLAVE"));
        return lista;
    }

    QString traza() const
    {
        QFile f(base->carpeta() + QCoreApplication::applicationName() +
                QStringLiteral("Traza.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_P(Tablas, LasCabecerasSeCreanUnaVezConSusNombresYLargos)
{
    // Some header rows from an earlier, interrupted run: rewritten, their free columns cleared.
    fila(QStringLiteral("SI03000000000"), QStringLiteral("PROVINCIAS VIEJAS"), QStringLiteral("X"));
    RutinasDorsel::CreoCabecerasTablas();

    const QStringList cabeceras = claves();
    EXPECT_EQ(cabeceras.size(), 75);
    QSet<QString> distintas;
    for (const auto &f : RutinasDorsel::CabecerasTablas())
        distintas.insert(f.clave);
    EXPECT_EQ(distintas.size(), 75);
    EXPECT_EQ(columna(QStringLiteral("SI05000000000"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("OPCIONES USUARIOS   12"));
    EXPECT_EQ(columna(QStringLiteral("SI65000000000"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("ESTADO IMPORTACION  02"));
    EXPECT_EQ(columna(QStringLiteral("SI69000000000"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("LEYENDAS IMPORTACION02"));
    EXPECT_EQ(columna(QStringLiteral("SI33000000000"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("MONEDAS             03"));
    EXPECT_EQ(columna(QStringLiteral("SI77000000000"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("MONEDAS             01"));
    EXPECT_EQ(columna(QStringLiteral("SI03000000000"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("PROVINCIAS          02"));
    EXPECT_TRUE(columna(QStringLiteral("SI03000000000"), QStringLiteral("ALFA01")).isNull());
    EXPECT_EQ(columna(QStringLiteral("SI03000000000"), QStringLiteral("NUME01")).toDouble(), 0.0);

    // Once the marker row exists nothing is written again, even where a row went missing.
    RutinasDorsel::GraboTablas(QStringLiteral("D"), QStringLiteral("SI03000000000"), {});
    RutinasDorsel::CreoCabecerasTablas();
    EXPECT_EQ(claves().size(), 74);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Tablas, LeoFuncionTablasRellenaACienYDistingueLaFilaQueFalta)
{
    fila(QStringLiteral("SI031BA"), QStringLiteral("BUENOS AIRES"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE) VALUES ('SI031CF')"));
    const QString leida = RutinasPemrin::LeoFuncionTablas(QStringLiteral("  SI031BA "));
    EXPECT_EQ(leida.size(), 100);
    EXPECT_TRUE(leida.startsWith(QStringLiteral("BUENOS AIRES     ")));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031CF")),
              QString(100, QLatin1Char(' ')));
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031XX")).isEmpty());

    // A read the database refuses is no missing row: it is shown and ends the program.
    ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
        if (s.contains(QStringLiteral("FROM TABLAS")))
            return QSqlError({}, QStringLiteral("lectura rechazada"), QSqlError::StatementError);
        return std::nullopt;
    });
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031BA")).isEmpty());
    ConexionGestion->setInterceptor({});
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("lectura rechazada")))
        << dialogos.mostrados().first().texto.toStdString();
    EXPECT_EQ(finales, QList<int>{1});
}

TEST_P(Tablas, GraboTablasEnCadaModo)
{
    ParametrosTexto[1] = QStringLiteral("primero");
    ParametrosTexto[15] = QStringLiteral("último");
    ParametrosNumero[1] = 1.5;
    ParametrosNumero[10] = -2;
    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI081CO"),
                                           QStringLiteral("CONTADO")));
    EXPECT_TRUE(ParametrosTexto[1].isEmpty()) << "the arrays are cleared after every write";
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("ALFA15")).toString(),
              QStringLiteral("último"));
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("NUME01")).toDouble(), 1.5);
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("NUME10")).toDouble(), -2.0);

    // An update with the arrays cleared rewrites every free column.
    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("U"), QStringLiteral("SI081CO  "),
                                           QStringLiteral("CONTADO EFECTIVO")));
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("CONTADO EFECTIVO"));
    EXPECT_TRUE(columna(QStringLiteral("SI081CO"), QStringLiteral("ALFA01")).isNull());
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("NUME01")).toDouble(), 0.0);

    // Any other option writes nothing, answers True and still clears the arrays.
    ParametrosTexto[2] = QStringLiteral("x");
    EXPECT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("Z"), QStringLiteral("SI081ZZ"), {}));
    EXPECT_TRUE(ParametrosTexto[2].isEmpty());
    EXPECT_EQ(columna(QStringLiteral("SI081ZZ"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("<sin fila>"));

    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("D"), QStringLiteral("SI081CO"), {}));
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("<sin fila>"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Tablas, BorrarPorPrefijoBorraExactamenteElPrefijoPedido)
{
    // Lock rows of two users whose codes share a beginning, and codes with wildcard characters.
    const QString venta =
        QStringLiteral("SI631") + RutinasPemrin::CompletoEspacios(QStringLiteral("VENTA"), 8);
    const QString ventas =
        QStringLiteral("SI631") + RutinasPemrin::CompletoEspacios(QStringLiteral("VENTAS"), 8);
    for (const QString &opcion : {QStringLiteral("0101"), QStringLiteral("0102")}) {
        fila(venta + opcion, QStringLiteral("S"));
        fila(ventas + opcion, QStringLiteral("S"));
    }
    fila(QStringLiteral("SI6311%      0101"), QStringLiteral("S"));
    fila(QStringLiteral("SI63112      0101"), QStringLiteral("S"));
    fila(QStringLiteral("SI03000000000"), QStringLiteral("PROVINCIAS          02"));

    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("L"), venta, {}));
    EXPECT_EQ(claves(QStringLiteral("SI631V")),
              (QStringList{ventas + QStringLiteral("0101"), ventas + QStringLiteral("0102")}));
    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("L"), QStringLiteral("SI6311%"), {}));
    EXPECT_EQ(claves(QStringLiteral("SI6311")), QStringList{QStringLiteral("SI63112      0101")});

    // A prefix shorter than a family's is refused, never widened to the table.
    EXPECT_FALSE(RutinasDorsel::GraboTablas(QStringLiteral("L"), QStringLiteral("SI"), {}));
    EXPECT_FALSE(RutinasDorsel::GraboTablas(QStringLiteral("L"), QString(), {}));
    EXPECT_EQ(claves().size(), 4);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Borrar Tablas"));
}

TEST_P(Tablas, UnTextoMasLargoQueSuCampoSeRechazaSinCambiarLoGuardado)
{
    fila(QStringLiteral("SI031BA"), QStringLiteral("BUENOS AIRES"));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No); // no error mail
    EXPECT_FALSE(RutinasDorsel::GraboTablas(QStringLiteral("U"), QStringLiteral("SI031BA"),
                                            QString(101, QLatin1Char('X'))));
    EXPECT_EQ(dialogos.titulos().first(), QStringLiteral("Actualiza Tablas"));
    EXPECT_EQ(columna(QStringLiteral("SI031BA"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("BUENOS AIRES"));
    EXPECT_TRUE(finales.isEmpty()) << "a failed write is not fatal";
}

TEST_P(Tablas, GraboFuncionTablasYLosParametros)
{
    fila(QStringLiteral("SI031BA"), QStringLiteral("BUENOS AIRES"), QStringLiteral("conservado"));
    EXPECT_EQ(RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI031BA"), QStringLiteral("BS AS")),
              QStringLiteral("U"));
    EXPECT_EQ(columna(QStringLiteral("SI031BA"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("BS AS"));
    EXPECT_EQ(columna(QStringLiteral("SI031BA"), QStringLiteral("ALFA01")).toString(),
              QStringLiteral("conservado"));
    EXPECT_EQ(
        RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI031CO"), QStringLiteral("CORDOBA")),
        QStringLiteral("I"));
    EXPECT_TRUE(columna(QStringLiteral("SI031CO"), QStringLiteral("ALFA01")).isNull());
    // A refused update or insert answers nothing, and the row stays as it was.
    for (const auto &[clave, antes] :
         {std::pair{"SI031BA", "BS AS"}, std::pair{"SI031SF", "<sin fila>"}}) {
        ConexionQueFalla falla(*ConexionGestion, 2);
        EXPECT_TRUE(
            RutinasPemrin::GraboFuncionTablas(QLatin1String(clave), QStringLiteral("SANTA FE"))
                .isEmpty())
            << clave;
        EXPECT_TRUE(falla.fallo()) << clave;
        EXPECT_EQ(columna(QLatin1String(clave), QStringLiteral("FUNCION")).toString(),
                  QLatin1String(antes))
            << clave;
    }
    EXPECT_TRUE(finales.isEmpty()) << "a failed write is not fatal";

    GraboParametro(QStringLiteral("00117"), QStringLiteral("  /home/datos/  "));
    EXPECT_EQ(LeoParametro(QStringLiteral(" 00117 ")), QStringLiteral("/home/datos/"));
    ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA01='x' WHERE CLAVE='SI00117'"));
    GraboParametro(QStringLiteral("00117"), QStringLiteral("/otra/"));
    EXPECT_TRUE(columna(QStringLiteral("SI00117"), QStringLiteral("ALFA01")).isNull());
    EXPECT_TRUE(LeoParametro(QStringLiteral("00999")).isEmpty());
}

// Rows kept for a scope, or their absence: read once while it lives (a scope inside it keeping
// other families), replaced by a locked read, read again after a write through the table's
// writers (in any scope around it too) and once the scope has ended; keys of other families
// always read the database.
TEST_P(Tablas, LasFilasRetenidasSeLeenUnaVezMientrasViveSuAmbito)
{
    fila(QStringLiteral("SI021A01"), QStringLiteral("IVA 21"));
    fila(QStringLiteral("SI031BA"), QStringLiteral("BS AS"));
    const auto cambio = [&](const char *clave, const char *funcion) {
        ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '%1' WHERE CLAVE = '%2'")
                    .arg(QLatin1String(funcion), QLatin1String(clave)));
    };
    const auto leo = [](const char *clave) {
        return RutinasPemrin::LeoFuncionTablas(QLatin1String(clave)).trimmed();
    };
    {
        const RutinasPemrin::FilasTablasRetenidas afuera({QStringLiteral("SI021")});
        EXPECT_EQ(leo("SI021A01"), QStringLiteral("IVA 21"));
        EXPECT_EQ(leo("SI031BA"), QStringLiteral("BS AS"));
        EXPECT_TRUE(leo("SI021I05").isEmpty());
        fila(QStringLiteral("SI021I05"), QStringLiteral("INTERNO"));
        EXPECT_TRUE(leo("SI021I05").isEmpty()) << "a missing row is kept missing";
        cambio("SI021A01", "IVA 10.5");
        cambio("SI031BA", "BUENOS AIRES");
        EXPECT_EQ(leo("SI021A01"), QStringLiteral("IVA 21")) << "kept";
        EXPECT_EQ(leo("SI031BA"), QStringLiteral("BUENOS AIRES")) << "not a family kept";
        ASSERT_TRUE(ConexionGestion->Transaction(0));
        EXPECT_EQ(RutinasPemrin::LeoFuncionTablasBloqueando(QStringLiteral("SI021A01")).trimmed(),
                  QStringLiteral("IVA 10.5"));
        ASSERT_TRUE(ConexionGestion->Transaction(1));
        EXPECT_EQ(leo("SI021A01"), QStringLiteral("IVA 10.5")) << "a locked read replaces it";
        cambio("SI021A01", "IVA 12");
        {
            const RutinasPemrin::FilasTablasRetenidas adentro({QStringLiteral("SI031")});
            EXPECT_EQ(leo("SI021A01"), QStringLiteral("IVA 10.5")) << "kept by the scope around";
            EXPECT_EQ(RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI031CO"),
                                                        QStringLiteral("CORDOBA")),
                      QStringLiteral("I"));
        }
        EXPECT_EQ(leo("SI021A01"), QStringLiteral("IVA 12")) << "a write forgets what was kept";
        EXPECT_EQ(
            RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI021A01"), QStringLiteral("IVA 5")),
            QStringLiteral("U"));
        EXPECT_EQ(leo("SI021A01"), QStringLiteral("IVA 5")) << "a kept key written is read back";
        cambio("SI021A01", "IVA 27");
        EXPECT_EQ(leo("SI021A01"), QStringLiteral("IVA 5"));
    }
    EXPECT_EQ(leo("SI021A01"), QStringLiteral("IVA 27")) << "read again once the scope ended";
    EXPECT_EQ(leo("SI021I05"), QStringLiteral("INTERNO"));
}

// On PostgreSQL the kept families come in one statement and a key not among them is missing
// without asking again; families past the bound, and SQLite always, read a key at a time. The
// answers are those of the database either way: keys blind to the case of their letters, a
// longer key never standing for the key asked, a write reading the families again.
TEST_P(Tablas, LasFamiliasRetenidasSeLeenEnUnaSentenciaHastaSuLimite)
{
    const bool unaLectura = GetParam() == MotorDePrueba::Postgres;
    struct Caso
    {
        const char *nombre;
        int relleno; // rows of a kept family besides the ones looked up
    };
    const Caso casos[] = {
        {"familias chicas", 3},
        // The write below adds the row that fills the bound.
        {"familias en el limite", RutinasPemrin::FilasTablasRetenidas::kFilasDeUnaLectura - 5},
        {"familias pasado el limite", RutinasPemrin::FilasTablasRetenidas::kFilasDeUnaLectura},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ejecuto(QStringLiteral("DELETE FROM TABLAS"));
        ASSERT_TRUE(ConexionGestion->Transaction(0));
        fila(QStringLiteral("SI021A01"), QStringLiteral("IVA 21"));
        fila(QStringLiteral("SI021A011"), QStringLiteral("LARGA"));
        fila(QStringLiteral("SI201L1"), QStringLiteral("LISTA UNO"));
        fila(QStringLiteral("si201l2"), QStringLiteral("LISTA DOS"));
        fila(QStringLiteral("SI031BA"), QStringLiteral("BS AS"));
        for (int n = 0; n < caso.relleno; ++n)
            fila(QStringLiteral("SI201X%1").arg(n, 4, 10, QLatin1Char('0')), QStringLiteral("R"));
        ASSERT_TRUE(ConexionGestion->Transaction(1));
        const bool enUna =
            unaLectura &&
            caso.relleno + 4 <= RutinasPemrin::FilasTablasRetenidas::kFilasDeUnaLectura;

        int lecturas = 0;
        ConexionGestion->setInterceptor([&lecturas](const QString &s) -> std::optional<QSqlError> {
            if (s.contains(QStringLiteral("FROM TABLAS")))
                ++lecturas;
            return std::nullopt;
        });
        const auto leo = [](const char *clave) {
            return RutinasPemrin::LeoFuncionTablas(QLatin1String(clave)).trimmed();
        };
        {
            const RutinasPemrin::FilasTablasRetenidas filas(
                {QStringLiteral("SI021"), QStringLiteral("SI201")});
            const char *claves[] = {"SI021A01", "SI201L1", "SI021A02",
                                    "SI201l1",  "SI201L2", "SI021A0"};
            const QString esperadas[] = {
                QStringLiteral("IVA 21"),    QStringLiteral("LISTA UNO"), QString(),
                QStringLiteral("LISTA UNO"), QStringLiteral("LISTA DOS"), QString()};
            for (int vuelta = 0; vuelta < 2; ++vuelta)
                for (std::size_t i = 0; i < std::size(claves); ++i)
                    EXPECT_EQ(leo(claves[i]), esperadas[i]) << claves[i];
            // Five keys as the database tells them apart.
            EXPECT_EQ(lecturas, enUna ? 1 : 5 + (unaLectura ? 1 : 0));

            EXPECT_EQ(leo("SI031BA"), QStringLiteral("BS AS"));
            lecturas = 0;
            EXPECT_EQ(RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI021A02"),
                                                        QStringLiteral("IVA 10.5")),
                      QStringLiteral("I"));
            lecturas = 0;
            EXPECT_EQ(leo("SI021A02"), QStringLiteral("IVA 10.5")) << "read again after a write";
            EXPECT_EQ(leo("SI021A01"), QStringLiteral("IVA 21"));
            EXPECT_EQ(lecturas, enUna ? 1 : 2);
        }
        ConexionGestion->setInterceptor({});
    }
}

TEST_P(Tablas, LectoresDeFamiliasParticulares)
{
    fila(QStringLiteral("SI141FC01"), QStringLiteral("ORIGINAL"));
    EXPECT_TRUE(RutinasDorsel::ExistenCopiasComprobante(QStringLiteral("FC"), QStringLiteral("0")));
    EXPECT_FALSE(
        RutinasDorsel::ExistenCopiasComprobante(QStringLiteral("NC"), QStringLiteral("0")));

    // Print lengths: element n for the n-th field of the list, only from "A" lines.
    fila(QStringLiteral("SI641F1001"), QStringLiteral("    A2040"));
    fila(QStringLiteral("SI641F1002"), QStringLiteral("    A2135"));
    fila(QStringLiteral("SI641F1003"), QStringLiteral("    B2299"));
    QList<int> largos{0, -1, -1, -1};
    RutinasDorsel::LeoLongitudCampos(QStringLiteral("SI641F10"), QStringLiteral("202122"), largos);
    EXPECT_EQ(largos, (QList<int>{0, 40, 35, -1}));

    fila(QStringLiteral("SI161C30A"), QStringLiteral(" 30      ") + QStringLiteral(" 60"));
    fila(QStringLiteral("SI161C30B"),
         QStringLiteral("   ") + QString(6, QLatin1Char(' ')) + QStringLiteral("045"));
    EXPECT_EQ(RutinasDorsel::MaximoDiasCuotas(QStringLiteral("C30")), 60);
    EXPECT_EQ(RutinasDorsel::MaximoDiasCuotas(QStringLiteral("C99")), 0);

    // Auxiliary fields of an entity: up to four, dates shown with slashes.
    fila(QStringLiteral("SI511C01"), QStringLiteral("RUBRO"));
    fila(QStringLiteral("SI511C02"),
         QStringLiteral("ALTA") + QString(16, QLatin1Char(' ')) + QStringLiteral("f"));
    class Auxiliares final : public RegistroBase
    {
    public:
        Auxiliares()
            : RegistroBase(QStringLiteral("X"), QStringLiteral("X"),
                           {{QStringLiteral("AUXILIAR1")},
                            {QStringLiteral("AUXILIAR2")},
                            {QStringLiteral("AUXILIAR3")}})
        {
            setPropiedad(QStringLiteral("AUXILIAR1"), QStringLiteral(" MAYORISTA "));
            setPropiedad(QStringLiteral("AUXILIAR2"), QStringLiteral("31122024"));
            setPropiedad(QStringLiteral("AUXILIAR3"), QStringLiteral("no definido"));
        }
    } cliente;
    QStringList valores{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                        QStringLiteral("d")};
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), cliente, valores);
    EXPECT_EQ(valores, (QStringList{QStringLiteral("MAYORISTA"), QStringLiteral("31/12/2024"),
                                    QString(), QString()}));
}

// The rows of a prefix are those whose key begins with it blind to the case of ASCII letters,
// as the database compares keys, whatever the prefix's last character: one that the next
// character past it reads in the other case ("@" then "A"), a wildcard of LIKE, a blank, one
// past which a key has more. Other letters keep their case, before the last character too.
TEST_P(Tablas, LasFilasDeUnPrefijoSonLasQueEmpiezanConElSinMirarMayusculasAscii)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS"));
    for (const char *clave :
         {"SI161C3", "SI161C30A", "si161c30b", "SI161C30%X", "SI161C4", "SI161C@1", "SI161CA1",
          "SI161C[1", "SI161C_1", "SI161CX1", "SI161C 1", "SI161C!1", "SI161CZ1", "si161cz2",
          "SI161C{1", "SI161D1", "SI161"})
        fila(QLatin1String(clave), QStringLiteral("F"));
    fila(QStringLiteral("SI161CÑ1"), QStringLiteral("F"));
    fila(QStringLiteral("SI161Cñ2"), QStringLiteral("F"));
    const struct
    {
        const char *prefijo;
        QStringList claves; // in key order
    } casos[] = {
        {"SI161C30", {"SI161C30%X", "SI161C30A", "si161c30b"}},
        {"si161c3", {"SI161C3", "SI161C30%X", "SI161C30A", "si161c30b"}},
        {"SI161C@", {"SI161C@1"}},
        {"SI161C_", {"SI161C_1"}},
        {"SI161C%", {}},
        {"SI161C30%", {"SI161C30%X"}},
        {"SI161C ", {"SI161C 1"}},
        {"SI161Cz", {"SI161CZ1", "si161cz2"}},
        {"SI161CÑ", {"SI161CÑ1"}},
        {"SI161CÑ2", {}},
        {"SI161E", {}},
    };
    for (const auto &caso : casos) {
        const QString prefijo = QString::fromUtf8(caso.prefijo);
        SCOPED_TRACE(prefijo.toStdString());
        Recordset rst;
        // It tells whether any row came, as the readers of copies ask it.
        EXPECT_EQ(RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), prefijo),
                  !caso.claves.isEmpty());
        QStringList leidas;
        for (; !rst.Eof(); rst.MoveNext())
            leidas << rst.Texto(QStringLiteral("CLAVE"));
        EXPECT_EQ(leidas, caso.claves);
    }
    Recordset todas;
    ASSERT_TRUE(
        RutinasPemrin::AbroFilasTablas(todas, QStringLiteral("CLAVE"), QStringLiteral("si161c")));
    int cuantas = 0;
    for (; !todas.Eof(); todas.MoveNext())
        ++cuantas;
    EXPECT_EQ(cuantas, 17);
}

TEST_P(Tablas, ClsTablasActualizaSoloLoQueCambioYLoDescribe)
{
    fila(QStringLiteral("SI081CO"), QStringLiteral("   CONTADO"), QStringLiteral("  A  "));
    ejecuto(QStringLiteral("UPDATE TABLAS SET NUME01=0, NUME03=NULL WHERE CLAVE='SI081CO'"));

    ClsTablas t;
    t.setConexionActiva(*ConexionGestion);
    EXPECT_TRUE(t.Diferencias().isEmpty());
    EXPECT_TRUE(t.Grabar(QStringLiteral("U"))) << "nothing changed: nothing to write";
    ASSERT_TRUE(t.Leer(QStringLiteral("SI081CO")));
    EXPECT_EQ(t.Funcion(), QStringLiteral("   CONTADO")) << "leading blanks of the record stay";
    EXPECT_EQ(t.ALFA(1), QStringLiteral("A"));
    EXPECT_EQ(t.NUME(3), 0.0);
    EXPECT_TRUE(t.ALFA(2).isEmpty());

    t.setNUME(1, 5);
    t.setALFA(1, QString());
    ConexionGestion->TrazaUpdate = true;
    ASSERT_TRUE(t.Grabar(QStringLiteral("U")));
    ConexionGestion->TrazaUpdate = false;
    EXPECT_EQ(
        traza(),
        QStringLiteral(
            "Sentencia: UPDATE TABLAS SET ALFA01=?,NUME01=? WHERE CLAVE = ? AND "
            "(COALESCE(TRIM(ALFA01),'') = COALESCE(?,'') OR COALESCE(TRIM(ALFA01),'') = "
            "COALESCE(?,'')) AND (COALESCE(NUME01,0) = ? OR COALESCE(NUME01,0) = ?) <- (NULL, 5, "
            "'SI081CO', 'A', NULL, 0, 5)\r\nResultado: 1 Registro(s) Afectado(s)\r\n\r\n"));
    EXPECT_EQ(t.Diferencias(), QStringLiteral("ALFA01 = A -  ; NUME01 = 0 - 5"));

    // Read again, the row holds what was written.
    ClsTablas otra;
    otra.setConexionActiva(*ConexionGestion);
    otra.setClave(QStringLiteral("SI081CO"));
    ASSERT_TRUE(otra.Leer()) << "a blank key argument stands for the current key";
    EXPECT_EQ(otra.NUME(1), 5.0);
    EXPECT_TRUE(otra.ALFA(1).isEmpty());

    EXPECT_EQ(t.Propiedad(QStringLiteral("nume01")).toDouble(), 5.0);
    EXPECT_TRUE(t.setPropiedad(QStringLiteral("Funcion"), 12));
    EXPECT_EQ(t.Funcion(), QStringLiteral("12"));
    EXPECT_FALSE(t.Propiedad(QStringLiteral("NOEXISTE")).isValid());
    EXPECT_EQ(t.Error().Number, RegistroBase::kPropiedadInexistente);
    EXPECT_EQ(t.Error().Description, QStringLiteral("La propiedad no existe"));
}

TEST_P(Tablas, ClsTablasLeeConClausulaInsertaEliminaYAvisa)
{
    ClsTablas t;
    t.setConexionActiva(*ConexionGestion);
    t.setClave(QStringLiteral("SI401AC"));
    t.setFuncion(QStringLiteral("ACME"));
    t.setNUME(2, 3.25);
    ASSERT_TRUE(t.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(t.Diferencias().isEmpty());
    EXPECT_TRUE(t.Existe(QStringLiteral("SI401AC")));
    EXPECT_TRUE(t.Grabar(QStringLiteral("X"))) << "an unknown option writes nothing";

    ClsTablas c;
    c.setConexionActiva(*ConexionGestion);
    c.setALFA(5, QStringLiteral("previo"));
    ASSERT_TRUE(
        c.Leer(QStringLiteral("SI999"), false,
               QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE LIKE 'SI401%'")));
    EXPECT_EQ(c.Clave(), QStringLiteral("SI401AC"));
    EXPECT_TRUE(c.ALFA(5).isEmpty()) << "columns not selected keep their defaults";
    EXPECT_EQ(c.NUME(2), 0.0);

    EXPECT_FALSE(c.Leer(QStringLiteral("SI401ZZ"), true));
    EXPECT_EQ(c.Clave(), QStringLiteral("SI401AC")) << "a missing row leaves the values alone";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Leyendo Tablas"));
    EXPECT_TRUE(
        dialogos.mostrados().first().texto.endsWith(QStringLiteral("SI401ZZ Inexistente.")));
    // Read by a whole clause, the warning names no key: the one held is not what was asked.
    dialogos.olvido();
    EXPECT_FALSE(c.Leer(QStringLiteral("SI401AC"), true,
                        QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE = 'SI401NO'")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Tablas con clave  Inexistente."));
    EXPECT_TRUE(t.Existe(QStringLiteral("SI401AC"), true));
    EXPECT_TRUE(dialogos.mostrados().last().texto.endsWith(QStringLiteral(" Existente.")));

    EXPECT_TRUE(t.Eliminar(QStringLiteral("SI401AC")));
    EXPECT_TRUE(t.Eliminar(QStringLiteral("SI401AC"))) << "deleting a missing key is no error";
    EXPECT_FALSE(t.Existe(QStringLiteral("SI401AC")));

    // A failed read is fatal.
    ejecuto(QStringLiteral("DROP TABLE TABLAS"));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No);
    ClsTablas rota;
    rota.setConexionActiva(*ConexionGestion);
    EXPECT_FALSE(rota.Leer(QStringLiteral("SI401AC")));
    EXPECT_EQ(dialogos.titulos().first(), QStringLiteral("Leyendo Tablas"));
    EXPECT_EQ(finales, QList<int>{1});
}

TEST_P(Tablas, ClsListasLeeBorraPorPartesYNuncaVaciaLaTabla)
{
    const auto precio = [&](const char *articulo, const char *cliente, const char *lista,
                            double p) {
        ClsListas l;
        l.setConexionActiva(*ConexionGestion);
        l.setArticulo(QString::fromLatin1(articulo));
        l.setCLIENTE(QString::fromLatin1(cliente));
        l.setLista(QString::fromLatin1(lista));
        l.setMONEDA(QStringLiteral("L"));
        l.setINCLUYEIMP(QStringLiteral("N"));
        l.setPrecio(p);
        ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
    };
    precio("A1", "0", "01", 100);
    precio("A1", "0", "02", 110);
    precio("A1", "C7", "01", 95);
    precio("A2", "0", "01", 200);
    const auto cuantas = [&] { return FilasDe(*ConexionGestion, QStringLiteral("LISTAS")); };

    ClsListas l;
    l.setConexionActiva(*ConexionGestion);
    l.setArticulo(QStringLiteral("A1"));
    l.setCLIENTE(QStringLiteral("0"));
    l.setLista(QStringLiteral("02"));
    ASSERT_TRUE(l.Leer());
    EXPECT_EQ(l.Precio(), 110.0);
    EXPECT_FALSE(l.FECULTACT().isValid());
    EXPECT_TRUE(l.Grabar(QStringLiteral("U")));
    l.setPrecio(120);
    l.setFECULTACT(QDate(2026, 12, 1));
    ASSERT_TRUE(l.Grabar(QStringLiteral("U")));
    ASSERT_TRUE(l.Leer());
    EXPECT_EQ(l.FECULTACT(), QDate(2026, 12, 1));

    // After reading list 02, deleting the article's general prices takes every list, not
    // only the one read last.
    ASSERT_TRUE(l.Eliminar(QStringLiteral("A1"), QStringLiteral("0"), QString()));
    EXPECT_EQ(cuantas(), 2);
    EXPECT_TRUE(l.Existe(QStringLiteral("A1"), QStringLiteral("C7"), QStringLiteral("01")));

    ClsListas vacia;
    vacia.setConexionActiva(*ConexionGestion);
    EXPECT_FALSE(vacia.Eliminar({}, {}, {})) << "no key at all: never the whole table";
    EXPECT_TRUE(vacia.EliminarPor(QStringLiteral("X"), QStringLiteral("A2")));
    EXPECT_TRUE(vacia.EliminarPor(QStringLiteral("L"), QString()));
    EXPECT_EQ(cuantas(), 2);
    EXPECT_TRUE(vacia.EliminarPor(QStringLiteral("C"), QStringLiteral("C7")));
    EXPECT_EQ(cuantas(), 1);

    EXPECT_TRUE(vacia.setPropiedad(QStringLiteral("fecultact"), QString()));
    EXPECT_FALSE(vacia.FECULTACT().isValid());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Tablas, UnDescuentoDeSimplePrecisionSeGuardaComoSeEscribioYSeModificaAunqueOtroLoHayaGrabado)
{
    const auto descuento = [] {
        return ValorDe(*ConexionGestion,
                       QStringLiteral("SELECT DESCTO FROM LISTAS WHERE ARTICULO='A1'"))
            .toDouble();
    };
    ClsListas l;
    l.setConexionActiva(*ConexionGestion);
    l.setArticulo(QStringLiteral("A1"));
    l.setCLIENTE(QStringLiteral("0"));
    l.setLista(QStringLiteral("01"));
    l.setPrecio(100);
    l.setDESCTO(5.55f);
    ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
    // The figure typed, not the nearest single-precision number widened (5.55000019...).
    EXPECT_EQ(descuento(), 5.55);

    // A discount written as 7.35 by another program, or widened from single precision, is
    // the one read: changing it is no conflict with another workstation.
    const auto otroPrograma = [&](double d) {
        ejecuto(
            QStringLiteral("UPDATE LISTAS SET DESCTO=%1 WHERE ARTICULO='A1'").arg(d, 0, 'g', 17));
    };
    for (const double escrito : {7.35, static_cast<double>(7.35f)}) {
        SCOPED_TRACE(escrito);
        otroPrograma(escrito);
        ASSERT_TRUE(l.Leer(QStringLiteral("A1"), QStringLiteral("0"), QStringLiteral("01")));
        EXPECT_FLOAT_EQ(l.DESCTO(), 7.35f);
        l.setDESCTO(8);
        EXPECT_TRUE(l.Grabar(QStringLiteral("U")));
        EXPECT_EQ(descuento(), 8.0);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // A discount changed since it was read is still another workstation's change, even by the
    // least step a single can take, on either side and at the bottom of a binade.
    for (const float leido : {7.35f, 8.0f}) {
        for (const float cambiado :
             {7.36f, std::nextafter(leido, 100.0f), std::nextafter(leido, 0.0f)}) {
            SCOPED_TRACE(testing::Message() << leido << " -> " << std::setprecision(9) << cambiado);
            otroPrograma(static_cast<double>(leido));
            ASSERT_TRUE(l.Leer(QStringLiteral("A1"), QStringLiteral("0"), QStringLiteral("01")));
            otroPrograma(static_cast<double>(cambiado));
            l.setDESCTO(9);
            EXPECT_FALSE(l.Grabar(QStringLiteral("U")));
            EXPECT_EQ(ConexionGestion->ErrNumber(), NumeroError::kFilaCambiada);
            EXPECT_EQ(descuento(), static_cast<double>(cambiado));
        }
    }
}

TEST_P(Tablas, UnValorVueltoAlLeidoDespuesDeGrabarTambienSeGraba)
{
    fila(QStringLiteral("SI081CO"), QStringLiteral("CONTADO"));
    ClsTablas t;
    t.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(t.Leer(QStringLiteral("SI081CO")));
    t.setFuncion(QStringLiteral("CREDITO"));
    ASSERT_TRUE(t.Grabar(QStringLiteral("U")));
    // Back to the value read: the database holds CREDITO, so it must be written again.
    t.setFuncion(QStringLiteral("CONTADO"));
    ASSERT_TRUE(t.Grabar(QStringLiteral("U")));
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("CONTADO"));
}

TEST_P(Tablas, UnTextoLeidoVacioSeModificaSinPasarPorCambiadoEnOtraTerminal)
{
    fila(QStringLiteral("SI081CO"), QStringLiteral("CONTADO"));
    ClsTablas t;
    t.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(t.Leer(QStringLiteral("SI081CO")));
    ASSERT_TRUE(t.ALFA(2).isEmpty());
    t.setALFA(2, QStringLiteral("NUEVO"));
    ASSERT_TRUE(t.Grabar(QStringLiteral("U")));
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("ALFA02")).toString(),
              QStringLiteral("NUEVO"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Tablas, ClsTablasRechazaLoQueOtraTerminalCambioOBorroDesdeQueLoLeyo)
{
    fila(QStringLiteral("SI081CO"), QStringLiteral("CONTADO"), QStringLiteral("A"));
    fila(QStringLiteral("SI081CR"), QStringLiteral("CREDITO"), QStringLiteral("B"));
    const auto otraTerminal = [](const QString &sentencia) {
        ASSERT_TRUE(ConexionGestionData->Execute(sentencia)) << sentencia.toStdString();
    };
    const QString aviso = QStringLiteral(
        "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");

    ClsTablas t;
    t.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(t.Leer(QStringLiteral("SI081CO")));
    otraTerminal(QStringLiteral("UPDATE TABLAS SET FUNCION='CONTADO 30' WHERE CLAVE='SI081CO'"));
    t.setFuncion(QStringLiteral("CONTADO 10"));
    EXPECT_FALSE(t.Grabar(QStringLiteral("U")));
    EXPECT_TRUE(ConexionGestion->Fallo());
    EXPECT_EQ(ConexionGestion->ErrNumber(), NumeroError::kFilaCambiada);
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("CONTADO 30"))
        << "the other workstation's change is never overwritten";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, aviso);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Actualizando Tablas"));

    // A column the other workstation did not touch is written, and keeps what it wrote.
    ClsTablas u;
    u.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(u.Leer(QStringLiteral("SI081CR")));
    otraTerminal(QStringLiteral("UPDATE TABLAS SET ALFA02='DE OTRA' WHERE CLAVE='SI081CR'"));
    u.setALFA(1, QStringLiteral("  Z"));
    ASSERT_TRUE(u.Grabar(QStringLiteral("U")));
    EXPECT_EQ(columna(QStringLiteral("SI081CR"), QStringLiteral("ALFA01")).toString(),
              QStringLiteral("  Z"));
    EXPECT_EQ(columna(QStringLiteral("SI081CR"), QStringLiteral("ALFA02")).toString(),
              QStringLiteral("DE OTRA"));
    // Its own write is no change of another workstation's: it may write the column again.
    u.setALFA(1, QStringLiteral("Y"));
    ASSERT_TRUE(u.Grabar(QStringLiteral("U")));

    // Deleted by the other workstation: neither updated nor reported deleted.
    dialogos.olvido();
    otraTerminal(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI081CR'"));
    u.setALFA(3, QStringLiteral("nuevo"));
    EXPECT_FALSE(u.Grabar(QStringLiteral("U")));
    EXPECT_EQ(columna(QStringLiteral("SI081CR"), QStringLiteral("ALFA03")).toString(),
              QStringLiteral("<sin fila>"));
    EXPECT_FALSE(u.Eliminar());
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados().first().texto, aviso);
    EXPECT_TRUE(dialogos.mostrados().last().texto.endsWith(
        QStringLiteral("ya no existe: otra terminal lo eliminó.")));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Tablas, ClsTablasNuncaEscribeLaClaveNiActualizaOtraFila)
{
    fila(QStringLiteral("SI081CO"), QStringLiteral("CONTADO"));
    fila(QStringLiteral("SI081CR"), QStringLiteral("CREDITO"));
    ClsTablas t;
    t.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(t.Leer(QStringLiteral("SI081CO")));
    t.setClave(QStringLiteral("SI081CR"));
    t.setFuncion(QStringLiteral("PISADO"));
    EXPECT_FALSE(t.Grabar(QStringLiteral("U")));
    EXPECT_EQ(columna(QStringLiteral("SI081CO"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("CONTADO"));
    EXPECT_EQ(columna(QStringLiteral("SI081CR"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("CREDITO"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
        QStringLiteral("La clave de Tablas con clave SI081CO cambió desde que se leyó")));

    // A row never read is not updated either, whatever key it names.
    ClsTablas nueva;
    nueva.setConexionActiva(*ConexionGestion);
    nueva.setClave(QStringLiteral("SI081CR"));
    nueva.setFuncion(QStringLiteral("PISADO"));
    EXPECT_FALSE(nueva.Grabar(QStringLiteral("U")));
    EXPECT_EQ(columna(QStringLiteral("SI081CR"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("CREDITO"));
    EXPECT_EQ(dialogos.mostrados().size(), 2);
}

TEST_P(Tablas, UnaInsercionRechazadaNoPasaPorLeida)
{
    fila(QStringLiteral("SI401AC"), QStringLiteral("PREVIA"));
    ClsTablas t;
    t.setConexionActiva(*ConexionGestion);
    t.setClave(QStringLiteral("SI401AC"));
    t.setFuncion(QStringLiteral("DUPLICADA"));
    EXPECT_FALSE(t.Grabar(QStringLiteral("I")));
    // The snapshot is still that of a new instance: the values set are still changes, and an
    // update of the row (never read by this instance) is refused.
    EXPECT_EQ(t.Diferencias(), QStringLiteral("CLAVE =  - SI401AC ; FUNCION =  - DUPLICADA"));
    EXPECT_FALSE(t.Grabar(QStringLiteral("U")));
    EXPECT_EQ(columna(QStringLiteral("SI401AC"), QStringLiteral("FUNCION")).toString(),
              QStringLiteral("PREVIA"));
}

// The description finds a table and its columns by name whatever the case each folder wrote
// them in: a folder that names another's table in other letters completes it, never adds a
// second one, and the first description of a column holds.
TEST(DescripcionDeTablas, NombresDeTablasYColumnasSinMirarMayusculas)
{
    using Esquema::Tipo;
    // The description is the program's one registry: the case puts back the one it found.
    struct Devuelvo
    {
        std::vector<Esquema::Tabla> tablas = Esquema::Tablas();
        ~Devuelvo() { const_cast<std::vector<Esquema::Tabla> &>(Esquema::Tablas()) = tablas; }
    } devuelvo;
    Esquema::Registro({{QStringLiteral("Prueba_Mayusculas"),
                        {Esquema::Texto("Codigo", 10), Esquema::De("Importe", Tipo::Doble)},
                        {QStringLiteral("Codigo")},
                        {}}});
    Esquema::Registro({{QStringLiteral("PRUEBA_MAYUSCULAS"),
                        {Esquema::Texto("CODIGO", 30), Esquema::Texto("Detalle", 40)},
                        {},
                        {}}});
    Esquema::Registro(
        {{QStringLiteral("prueba_mayusculas"), {Esquema::Texto("detalle", 50)}, {}, {}}});

    const Esquema::Tabla *t = Esquema::Busco(QStringLiteral("pRUEBA_mAYUSCULAS"));
    ASSERT_NE(t, nullptr);
    QStringList columnas;
    for (const Esquema::Columna &c : t->columnas)
        columnas << c.nombre;
    EXPECT_EQ(columnas, (QStringList{QStringLiteral("Codigo"), QStringLiteral("Importe"),
                                     QStringLiteral("Detalle")}));
    EXPECT_EQ(t->clave, QStringList{QStringLiteral("Codigo")});
    EXPECT_EQ(std::count_if(Esquema::Tablas().begin(), Esquema::Tablas().end(),
                            [](const Esquema::Tabla &d) {
                                return d.nombre.compare(QStringLiteral("prueba_mayusculas"),
                                                        Qt::CaseInsensitive) == 0;
                            }),
              1);
    EXPECT_EQ(Esquema::LargoDe(QStringLiteral("PRUEBA_MAYUSCULAS"), QStringLiteral("codigo")), 10);
    EXPECT_EQ(Esquema::LargoDe(QStringLiteral("Prueba_Mayusculas"), QStringLiteral("DETALLE")), 40);
    EXPECT_EQ(Esquema::Busco(QStringLiteral("PRUEBA_MAYUSCULA")), nullptr);
}

// Folders whose tables are described when the description is first read: how many times each
// was asked to describe them, and what each describes.
int g_vecesPrimera = 0;
int g_vecesSegunda = 0;

void describoSegunda()
{
    ++g_vecesSegunda;
    Esquema::Registro({{QStringLiteral("PRUEBA_DIFERIDA"),
                        {Esquema::Texto("CODIGO", 40), Esquema::Texto("NOTA", 30)},
                        {},
                        {}}});
}

void describoPrimera()
{
    ++g_vecesPrimera;
    Esquema::Registro({{QStringLiteral("PRUEBA_DIFERIDA"),
                        {Esquema::Texto("CODIGO", 10), Esquema::De("FECHA", Esquema::Tipo::Fecha)},
                        {QStringLiteral("CODIGO")},
                        {}}});
    // A folder it stands on, described in its place: before the tables registered after it.
    Esquema::RegistroDiferido(&describoSegunda);
}

// A folder registered to be described later is merged in the place it was registered in, as if
// it had described its tables then, and described once however many times it is registered.
TEST(DescripcionDeTablas, LoDescritoAlLeerSeMezclaEnElLugarDondeSeRegistro)
{
    struct Devuelvo
    {
        std::vector<Esquema::Tabla> tablas = Esquema::Tablas();
        ~Devuelvo() { const_cast<std::vector<Esquema::Tabla> &>(Esquema::Tablas()) = tablas; }
    } devuelvo;
    Esquema::RegistroDiferido(&describoPrimera);
    Esquema::Registro(
        {{QStringLiteral("PRUEBA_DIFERIDA"),
          {Esquema::Texto("CODIGO", 50), Esquema::Texto("NOTA", 60), Esquema::Texto("DETALLE", 20)},
          {},
          {}}});
    Esquema::RegistroDiferido(&describoPrimera);
    Esquema::RegistroDiferido(&describoSegunda);
    EXPECT_EQ(g_vecesPrimera, 0) << "nothing is described before the description is read";

    const Esquema::Tabla *t = Esquema::Busco(QStringLiteral("PRUEBA_DIFERIDA"));
    ASSERT_NE(t, nullptr);
    QStringList columnas;
    for (const Esquema::Columna &c : t->columnas)
        columnas << c.nombre + QLatin1Char('/') + QString::number(c.largo);
    EXPECT_EQ(columnas, (QStringList{QStringLiteral("CODIGO/10"), QStringLiteral("FECHA/0"),
                                     QStringLiteral("NOTA/30"), QStringLiteral("DETALLE/20")}));
    EXPECT_EQ(t->clave, QStringList{QStringLiteral("CODIGO")});
    EXPECT_EQ(g_vecesPrimera, 1);
    EXPECT_EQ(g_vecesSegunda, 1);
}

TEST_P(Tablas, LaBaseSeCompletaConLasTablasYColumnasQueLeFaltan)
{
    // A database made by an earlier version: prices without their date and discount.
    ejecuto(QStringLiteral("DROP TABLE LISTAS"));
    ejecuto(QStringLiteral("CREATE TABLE LISTAS (ARTICULO VARCHAR(20), CLIENTE VARCHAR(15), "
                           "LISTA VARCHAR(5), MONEDA VARCHAR(1), INCLUYEIMP VARCHAR(1), "
                           "PRECIO DOUBLE PRECISION)"));
    ejecuto(QStringLiteral("INSERT INTO LISTAS VALUES ('A1','0','01','L','N',10)"));
    // A folder describes a table of its own, and later the columns it reads of it.
    using Esquema::Columna;
    using Esquema::Tipo;
    Esquema::Registro({{QStringLiteral("PRUEBA_ESQUEMA"),
                        {{QStringLiteral("ID"), Tipo::Autonumerico, 0, {}, false},
                         {QStringLiteral("CODIGO"), Tipo::Texto, 10, {}, false}},
                        {QStringLiteral("CODIGO")},
                        {}}});
    Esquema::Registro({{QStringLiteral("PRUEBA_ESQUEMA"),
                        {{QStringLiteral("CODIGO"), Tipo::Texto, 10, {}, false},
                         {QStringLiteral("CANTIDAD"), Tipo::Doble, 0, QStringLiteral("0"), true}},
                        {},
                        {}}});
    ASSERT_EQ(Esquema::Busco(QStringLiteral("prueba_esquema"))->columnas.size(), 3u);
    ASSERT_TRUE(Esquema::CreoTablasFaltantes(*ConexionGestion))
        << ConexionGestion->ErrDescription().toStdString();
    ASSERT_TRUE(Esquema::CreoTablasFaltantes(*ConexionGestion)) << "a second run adds nothing";

    // The row kept its values and reads through the record class with the new columns.
    ClsListas l;
    l.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(l.Leer(QStringLiteral("A1"), QStringLiteral("0"), QStringLiteral("01")));
    EXPECT_EQ(l.Precio(), 10.0);
    EXPECT_FALSE(l.FECULTACT().isValid());
    l.setDESCTO(2.5f);
    ASSERT_TRUE(l.Grabar(QStringLiteral("U")));
    // Another workstation adds a column while this one keeps its read prepared.
    ASSERT_TRUE(
        ConexionGestionData->Execute(QStringLiteral("ALTER TABLE LISTAS ADD COLUMN OTRA INTEGER")));
    ASSERT_TRUE(l.Leer(QStringLiteral("A1"), QStringLiteral("0"), QStringLiteral("01")));
    EXPECT_EQ(l.DESCTO(), 2.5f);
    EXPECT_TRUE(finales.isEmpty());

    // The key holds on SQLite too although the table has a generated column, and it takes no
    // NULL; the column with a default is filled for rows that do not give it.
    ejecuto(QStringLiteral("INSERT INTO PRUEBA_ESQUEMA (CODIGO) VALUES ('X1')"));
    ConexionGestion->MostrarErrores = false;
    EXPECT_FALSE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO PRUEBA_ESQUEMA (CODIGO) VALUES ('x1')")));
    EXPECT_FALSE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO PRUEBA_ESQUEMA (CODIGO) VALUES (NULL)")));
    Recordset rst;
    ConexionGestion->OpenRecordset(QStringLiteral("SELECT ID, CANTIDAD FROM PRUEBA_ESQUEMA"), rst,
                                   3, 2);
    EXPECT_EQ(rst.RecordCount(), 1);
    EXPECT_EQ(rst.Fields(QStringLiteral("ID")).toInt(), 1);
    EXPECT_EQ(rst.Fields(QStringLiteral("CANTIDAD")).toDouble(), 0.0);
    EXPECT_EQ(ConexionGestion->ClaveDe(QStringLiteral("PRUEBA_ESQUEMA")),
              QStringList{QStringLiteral("CODIGO")});
    // The free numbers of the coded table are 0 for a row that leaves them out.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE) VALUES ('SI999')"));
    EXPECT_EQ(columna(QStringLiteral("SI999"), QStringLiteral("NUME07")).toString(),
              QStringLiteral("0"));
}

// How many indexes the engine has on the table, by its own catalogue.
int indicesDe(clsConexion &cn, const QString &tabla)
{
    const QString motor = Dialecto::Motor(cn.TipoDeBase);
    if (motor == QLatin1String("POSTGRESQL"))
        return CuentaDe(cn,
                        QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE tablename = ? AND "
                                       "schemaname = ANY (current_schemas(false))"),
                        {tabla.toLower()});
    if (motor == QLatin1String("MYSQL"))
        return CuentaDe(cn,
                        QStringLiteral("SELECT COUNT(DISTINCT INDEX_NAME) FROM "
                                       "information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                                       "DATABASE() AND TABLE_NAME = ?"),
                        {tabla});
    return CuentaDe(
        cn,
        QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ?"),
        {tabla});
}

// A company made before its table was described with some of its indexes: the open adds each
// that no index of the table covers, the same columns in the same order, under a name of the
// table's own that no index takes; one there under another name stands, also on a column named
// as a word of the engine's language, and a second open adds nothing.
void completoLosIndices(clsConexion &cn)
{
    const Esquema::Tabla tabla{
        QStringLiteral("PRUEBA_INDICES"),
        {Esquema::Texto("CODIGO", 10), Esquema::Texto("NROREAL", 12),
         Esquema::Texto("PROVEEDOR", 10), Esquema::De("FECHA", Esquema::Tipo::Fecha),
         Esquema::Texto("POSITION", 4)},
        {QStringLiteral("CODIGO")},
        {Esquema::Nombres({"NROREAL", "PROVEEDOR"}), Esquema::Nombres({"FECHA"}),
         Esquema::Nombres({"PROVEEDOR", "NROREAL"}), Esquema::Nombres({"POSITION"})}};
    // The number's index made by hand under a name of its own, and the first name of the
    // table's naming taken by an index on other columns.
    for (const char *s :
         {"CREATE TABLE PRUEBA_INDICES (CODIGO VARCHAR(10) NOT NULL PRIMARY KEY, NROREAL "
          "VARCHAR(12), PROVEEDOR VARCHAR(10), FECHA DATE, POSITION VARCHAR(4))",
          "CREATE INDEX NUMERO_DEL_PROVEEDOR ON PRUEBA_INDICES (nroreal, proveedor)",
          "CREATE INDEX POR_POSICION ON PRUEBA_INDICES (POSITION)",
          "CREATE INDEX PRUEBA_INDICES_I1 ON PRUEBA_INDICES (FECHA,CODIGO)"})
        ASSERT_TRUE(cn.Execute(QString::fromLatin1(s))) << cn.ErrDescription().toStdString();
    const int antes = indicesDe(cn, QStringLiteral("PRUEBA_INDICES"));
    QStringList creados;
    cn.setInterceptor([&creados](const QString &s) -> std::optional<QSqlError> {
        if (s.startsWith(QLatin1String("CREATE INDEX")))
            creados << s;
        return std::nullopt;
    });
    ASSERT_TRUE(Esquema::CreoTablasFaltantes(cn, {tabla})) << cn.ErrDescription().toStdString();
    EXPECT_EQ(
        creados,
        QStringList({QStringLiteral("CREATE INDEX PRUEBA_INDICES_I2 ON PRUEBA_INDICES (FECHA)"),
                     QStringLiteral("CREATE INDEX PRUEBA_INDICES_I3 ON PRUEBA_INDICES "
                                    "(PROVEEDOR,NROREAL)")}));
    EXPECT_EQ(indicesDe(cn, QStringLiteral("PRUEBA_INDICES")), antes + 2);
    creados.clear();
    ASSERT_TRUE(Esquema::CreoTablasFaltantes(cn, {tabla})) << cn.ErrDescription().toStdString();
    EXPECT_EQ(creados, QStringList()) << "a second open adds nothing";
    EXPECT_EQ(indicesDe(cn, QStringLiteral("PRUEBA_INDICES")), antes + 2);
    cn.setInterceptor({});
}

TEST_P(Tablas, LaBaseSeCompletaConLosIndicesQueLeFaltan)
{
    completoLosIndices(*ConexionGestion);
}

TEST_P(Tablas, UnaLecturaDeTodasLasColumnasLasVeComoSonAhora)
{
    ejecuto(QStringLiteral("CREATE TABLE CAMBIANTE (CODIGO VARCHAR(10), VALOR INTEGER)"));
    ejecuto(QStringLiteral("INSERT INTO CAMBIANTE (CODIGO, VALOR) VALUES ('A', 1)"));
    // The same reads each time: kept prepared with a value bound, and as plain text.
    const auto columnas = [](bool enlazada) {
        Recordset rst;
        const bool leida =
            enlazada ? ConexionGestion->OpenRecordset(
                           QStringLiteral("SELECT * FROM CAMBIANTE WHERE CODIGO = ?"),
                           {QStringLiteral("A")}, rst, 3, 2)
                     : ConexionGestion->OpenRecordset(
                           QStringLiteral("SELECT * FROM CAMBIANTE WHERE CODIGO = 'A'"), rst, 3, 2);
        return leida && rst.Fields(QStringLiteral("VALOR")).toInt() == 1 ? rst.FieldCount() : -1;
    };
    const struct
    {
        const char *caso;
        bool deOtraEstacion;
        bool enTransaccion;
        int columnas;
    } cambios[] = {
        {"antes de cambiar", false, false, 2},
        {"otra estacion agrega una columna", true, false, 3},
        {"esta conexion agrega una", false, false, 4},
        {"otra estacion agrega una y se lee en una transaccion", true, true, 5},
    };
    for (const auto &c : cambios) {
        const int n = c.columnas;
        if (n > 2) {
            const QString alta =
                QStringLiteral("ALTER TABLE CAMBIANTE ADD COLUMN C%1 INTEGER").arg(n);
            ASSERT_TRUE((c.deOtraEstacion ? ConexionGestionData : ConexionGestion)->Execute(alta))
                << c.caso;
        }
        if (c.enTransaccion)
            ConexionGestion->Transaction(0);
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(columnas(true), n) << c.caso << " enlazada, vez " << vez;
            EXPECT_EQ(columnas(false), n) << c.caso << " texto, vez " << vez;
        }
        if (c.enTransaccion)
            ConexionGestion->Transaction(1);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A read given as text that SQLite compiles under the schema it knew, then finds changed as it
// runs: the driver had sized its first row by the old columns and lost the new one's value.
TEST_P(Tablas, UnaLecturaDeTextoTraeElValorDeLaColumnaQueOtraEstacionAgrego)
{
    ejecuto(QStringLiteral("CREATE TABLE AGREGADA (CODIGO VARCHAR(10), VALOR INTEGER)"));
    ejecuto(QStringLiteral("INSERT INTO AGREGADA (CODIGO, VALOR) VALUES ('A', 1)"));
    const QString lectura = QStringLiteral("SELECT * FROM AGREGADA WHERE CODIGO = 'A'");
    Recordset antes;
    ASSERT_TRUE(ConexionGestion->OpenRecordset(lectura, antes, 3, 2));
    EXPECT_EQ(antes.FieldCount(), 2);
    ASSERT_TRUE(ConexionGestionData->Execute(
        QStringLiteral("ALTER TABLE AGREGADA ADD COLUMN EXTRA INTEGER DEFAULT 7")));
    Recordset despues;
    ASSERT_TRUE(ConexionGestion->OpenRecordset(lectura, despues, 3, 2));
    EXPECT_EQ(despues.FieldCount(), 3);
    EXPECT_EQ(despues.Fields(QStringLiteral("EXTRA")).toInt(), 7);
    EXPECT_EQ(despues.Fields(QStringLiteral("VALOR")).toInt(), 1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A class may hold the change stamps without inserting them: a new row has none, so the record
// holds none after its insert either, whichever columns the insert names.
TEST_P(Tablas, UnaAltaDejaSinSellosDeCambioAunLosQueNoInserta)
{
    class Sellado final : public RegistroBase
    {
    public:
        explicit Sellado(const QStringList &insercion)
            : RegistroBase(QStringLiteral("SELLADOS"), QStringLiteral("Sellado"),
                           {{QStringLiteral("CODIGO")},
                            {.nombre = QStringLiteral("FECMOD"), .tipo = Tipo::FechaHora},
                            {QStringLiteral("USRMOD")}},
                           Sellos{})
        {
            setOrdenDeInsercion(insercion);
        }
    };
    ejecuto(QStringLiteral("CREATE TABLE SELLADOS (CODIGO VARCHAR(10) PRIMARY KEY, "
                           "FECMOD VARCHAR(30), USRMOD VARCHAR(20))"));
    const std::vector<QStringList> inserciones{
        {QStringLiteral("CODIGO"), QStringLiteral("FECMOD"), QStringLiteral("USRMOD")},
        {QStringLiteral("CODIGO"), QStringLiteral("USRMOD")},
        {QStringLiteral("CODIGO")},
    };
    int n = 0;
    for (const QStringList &insercion : inserciones) {
        SCOPED_TRACE(insercion.join(QLatin1Char(',')).toStdString());
        Sellado r(insercion);
        r.setConexionActiva(*ConexionGestion);
        r.setPropiedad(QStringLiteral("CODIGO"), QString::number(++n));
        r.setPropiedad(QStringLiteral("FECMOD"), QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
        r.setPropiedad(QStringLiteral("USRMOD"), QStringLiteral("OTRO"));
        ASSERT_TRUE(r.Grabar(QStringLiteral("I")));
        EXPECT_FALSE(r.Propiedad(QStringLiteral("FECMOD")).toDateTime().isValid());
        EXPECT_TRUE(r.Propiedad(QStringLiteral("USRMOD")).toString().isEmpty());
    }
}

// The records of a class share one insert text per installation (NMOD) and way of keeping sizes
// (Talle): a connection that changes either between two inserts, or a record of the class with
// its own insertion order, table or stamps, names the columns that this database has now, in that
// record's order, into its own table, each bound to its own value or stamp.
TEST_P(Tablas, CadaAltaNombraLasColumnasQueLaConexionTieneAhora)
{
    class Cambiante final : public RegistroBase
    {
    public:
        Cambiante(const QString &tabla, const QStringList &orden, std::optional<Sellos> sellos)
            : RegistroBase(tabla, QStringLiteral("Cambiante"), descripcion(), std::move(sellos))
        {
            if (!orden.isEmpty())
                setOrdenDeInsercion(orden);
        }

    private:
        static std::shared_ptr<const Descripcion> descripcion()
        {
            static const auto compartida = std::make_shared<const Descripcion>(std::vector<Columna>{
                {.nombre = QStringLiteral("CODIGO"), .clave = true},
                {QStringLiteral("NOMBRE")},
                {.nombre = QStringLiteral("RUBRO"), .instalacion = QStringLiteral("NANS,SARP")},
                {.nombre = QStringLiteral("TALLE01"), .tipo = Tipo::Doble, .porTalle = true},
                {.nombre = QStringLiteral("FECALTA"), .tipo = Tipo::FechaHora},
                {QStringLiteral("USUARIO")}});
            return compartida;
        }
    };
    for (const char *tabla : {"CAMBIANTES", "OTROSCAMBIANTES"})
        ejecuto(QStringLiteral("CREATE TABLE ") + QString::fromLatin1(tabla) +
                QStringLiteral(" (CODIGO VARCHAR(10) PRIMARY KEY, NOMBRE VARCHAR(20), "
                               "RUBRO VARCHAR(10), TALLE01 DOUBLE PRECISION, FECALTA TIMESTAMP, "
                               "USUARIO VARCHAR(10), FECMOD TIMESTAMP, USRMOD VARCHAR(10))"));
    const QStringList alReves{QStringLiteral("USUARIO"), QStringLiteral("FECALTA"),
                              QStringLiteral("TALLE01"), QStringLiteral("RUBRO"),
                              QStringLiteral("NOMBRE"),  QStringLiteral("CODIGO")};
    struct Caso
    {
        const char *instalacion;
        bool talles;
        QStringList orden; // empty: the class's
        const char *columnas;
        const char *tabla = "CAMBIANTES";
        std::optional<RegistroBase::Sellos> sellos = RegistroBase::Sellos{};
    };
    const Caso casos[] = {
        {"", false, {}, "CODIGO,NOMBRE,FECALTA,USUARIO"},
        {"NANS", false, {}, "CODIGO,NOMBRE,RUBRO,FECALTA,USUARIO"},
        {"SARP", true, {}, "CODIGO,NOMBRE,RUBRO,TALLE01,FECALTA,USUARIO"},
        {"", true, {}, "CODIGO,NOMBRE,TALLE01,FECALTA,USUARIO"},
        {"", false, {}, "CODIGO,NOMBRE,FECALTA,USUARIO"},
        {"NANS", false, alReves, "USUARIO,FECALTA,RUBRO,NOMBRE,CODIGO"},
        {"NANS", false, {}, "CODIGO,NOMBRE,RUBRO,FECALTA,USUARIO"},
        {"NANS", false, {}, "CODIGO,NOMBRE,RUBRO,FECALTA,USUARIO", "OTROSCAMBIANTES"},
        {"NANS", false, {}, "CODIGO,NOMBRE,RUBRO,FECALTA,USUARIO", "CAMBIANTES", std::nullopt},
    };
    // Without stamps the creation date and user are the record's own values.
    const QDateTime puesta(QDate(2001, 2, 3), QTime(4, 5, 6));
    int n = 0;
    for (const Caso &k : casos) {
        const QString codigo = QString::number(++n);
        SCOPED_TRACE(codigo.toStdString() + " " + k.columnas);
        ConexionGestion->NMOD = QString::fromLatin1(k.instalacion);
        ConexionGestion->Talle = k.talles;
        const QString tabla = QString::fromLatin1(k.tabla);
        Cambiante r(tabla, k.orden, k.sellos);
        r.setConexionActiva(*ConexionGestion);
        r.setPropiedad(QStringLiteral("CODIGO"), codigo);
        const QString nombre = QStringLiteral("Nombre ") + codigo;
        const QString rubro = QStringLiteral("R") + codigo;
        r.setPropiedad(QStringLiteral("NOMBRE"), nombre);
        r.setPropiedad(QStringLiteral("RUBRO"), rubro);
        r.setPropiedad(QStringLiteral("TALLE01"), n);
        const QString usuario = QStringLiteral("U") + codigo;
        r.setPropiedad(QStringLiteral("FECALTA"), puesta);
        r.setPropiedad(QStringLiteral("USUARIO"), usuario);
        QStringList sentencias;
        {
            ConexionQueFalla registro(*ConexionGestion, INT_MAX);
            ASSERT_TRUE(r.Grabar(QStringLiteral("I")));
            sentencias = registro.sentencias().filter(QStringLiteral("INSERT INTO "));
        }
        ASSERT_EQ(sentencias.size(), 1);
        const QString nombradas = QString::fromLatin1(k.columnas);
        EXPECT_TRUE(sentencias.first().contains(QStringLiteral("INSERT INTO ") + tabla +
                                                QStringLiteral(" (") + nombradas +
                                                QStringLiteral(") VALUES (")))
            << sentencias.first().toStdString();
        const Recordset fila =
            LecturaDe(*ConexionGestion,
                      QStringLiteral("SELECT NOMBRE,RUBRO,TALLE01,FECALTA,USUARIO FROM ") + tabla +
                          QStringLiteral(" WHERE CODIGO = ?"),
                      {codigo});
        ASSERT_FALSE(fila.Eof());
        EXPECT_EQ(fila.Fields(QStringLiteral("NOMBRE")).toString(), nombre);
        EXPECT_EQ(fila.Fields(QStringLiteral("RUBRO")).toString(),
                  nombradas.contains(QStringLiteral("RUBRO")) ? rubro : QString());
        EXPECT_EQ(fila.Fields(QStringLiteral("TALLE01")).toDouble(),
                  nombradas.contains(QStringLiteral("TALLE01")) ? n : 0);
        EXPECT_EQ(fila.Fields(QStringLiteral("FECALTA")).toDateTime() == puesta, !k.sellos);
        EXPECT_EQ(fila.Fields(QStringLiteral("USUARIO")).toString(),
                  k.sellos ? ConexionGestion->AppUserLoggin : usuario);
    }
}

TMOX_MOTORES_DE_PRUEBA(Tablas);

// The same on a MariaDB server, in a database made for the case; the SQLite company of the
// fixture gives the connection its folder.
TEST(TablasMariaDB, LaBaseSeCompletaConLosIndicesQueLeFaltan)
{
    BaseDePrueba empresa(MotorDePrueba::Sqlite);
    DialogosDePrueba dialogos;
    BaseMariaDB base;
    ASSERT_EQ(base.motivo(), QString());
    clsConexion cn;
    base.configuro(cn, empresa.carpeta());
    ASSERT_TRUE(cn.OpenDB()) << cn.ErrDescription().toStdString();
    completoLosIndices(cn);
    cn.CloseDB();
}

TEST(TablasSqlite, LosTextosSeComparanSinDistinguirMayusculas)
{
    BaseDePrueba base(MotorDePrueba::Sqlite);
    DialogosDePrueba dialogos;
    clsConexion cn;
    base.configuro(cn);
    ASSERT_TRUE(cn.OpenDB());
    ASSERT_TRUE(Esquema::CreoTablasFaltantes(cn));
    ASSERT_TRUE(
        cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI031ba','x')")));
    Recordset rst;
    EXPECT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE='SI031BA'"),
                                 rst, 3, 2));
    EXPECT_FALSE(cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE) VALUES ('SI031BA')")))
        << "keys that differ only in case are the same key";
}

// A record on a shared description holds its columns; one on no description is refused when
// built, before any use reads through it.
TEST(RegistroCompartido, UnaDescripcionNulaSeRechazaAlConstruir)
{
    class Compartido final : public RegistroBase
    {
    public:
        explicit Compartido(std::shared_ptr<const Descripcion> descripcion)
            : RegistroBase(QStringLiteral("X"), QStringLiteral("X"), std::move(descripcion))
        {
        }
    };
    const auto columnas = std::make_shared<const RegistroBase::Descripcion>(
        std::vector<RegistroBase::Columna>{{QStringLiteral("CODIGO")}});
    Compartido uno(columnas);
    Compartido otro(columnas);
    EXPECT_TRUE(uno.setPropiedad(QStringLiteral("CODIGO"), QStringLiteral("A")));
    EXPECT_EQ(uno.Propiedad(QStringLiteral("CODIGO")).toString(), QStringLiteral("A"));
    EXPECT_EQ(otro.Propiedad(QStringLiteral("CODIGO")).toString(), QString());
    EXPECT_THROW(Compartido(nullptr), std::invalid_argument);
}

} // namespace
