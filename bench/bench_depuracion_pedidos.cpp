// The purge of 100,000 finished orders (each a header with its item, fulfilled, in a state that
// allows purging), one real transaction with the tables held, on SQLite and (when TMOX_TEST_PG
// names a server) on PostgreSQL. Beside it, in the same run, a plain baseline makes the same
// reads and the same deletes by statements prepared once by QSqlQuery and bound by position, in
// one transaction. The documents purged per second of each, from the medians of nine interleaved
// runs, and their ratio are printed. Each engine runs in a process of its own.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DepuracionPedidos.h"
#include "Dialecto.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "MedidaPorVuelta.h"
#include "PerfilUsuario.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasVentas.h"

#include <QDateTime>
#include <QSqlQuery>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kDocumentos = 100'000;
const QDate kHasta(2026, 2, 28);

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) &&
                ConexionGestion->Execute(QStringLiteral(
                    "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA04) VALUES ('SI04101','Cumplido','D')"));
        if (!lista && error.isEmpty())
            error = ConexionGestion->ErrDescription();
        PerfilUsuario = QStringLiteral("ANA");
    }

    // The finished orders again, with their items, and no audit row of a run.
    bool deshago()
    {
        const bool sqlite = base->motor() == MotorDePrueba::Sqlite;
        const QString cliente =
            QStringLiteral("'C' || ") + NumeroEnSerie(sqlite, QStringLiteral("I % 500"), 6);
        const QString numero =
            QStringLiteral("'0001' || ") + NumeroEnSerie(sqlite, QStringLiteral("I"), 8);
        return CorroSentencias(
            {QStringLiteral("DELETE FROM PDITEMS"), QStringLiteral("DELETE FROM PDCABEZA"),
             QStringLiteral("DELETE FROM AUDITA"),
             InsertoEnSerie(sqlite,
                            QStringLiteral("PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,"
                                           "FECEMISION,ESTADO)"),
                            QStringLiteral("'P',") + cliente + QLatin1Char(',') + numero +
                                QStringLiteral(",'01','2026-01-10','01'"),
                            kDocumentos),
             InsertoEnSerie(sqlite,
                            QStringLiteral("PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,"
                                           "CANTPED,BULTPED,BULTFAC,CUMPLIDO)"),
                            QStringLiteral("'P',") + cliente + QLatin1Char(',') + numero +
                                QStringLiteral(",'001','A1',1,1,1,'S'"),
                            kDocumentos)},
            error);
    }
};

std::unique_ptr<Empresa> g_empresa;

DepuracionPedidos::Pedido pedido()
{
    DepuracionPedidos::Pedido p;
    p.fecha = kHasta;
    return p;
}

void Programa(benchmark::State &state)
{
    if (Empresa *e = EmpresaDelCaso(state, g_empresa))
        MidoVueltas(state, *e, "la depuración no terminó", [] {
            return DepuracionPedidos::Depuro(*DepuracionPedidos::ModoDe(QStringLiteral("P")),
                                             pedido());
        });
}

// The purge's reads and deletes, each prepared once: the states, the documents of the range in
// key order, the audit row, each document's finished items, then each header left without
// items; one transaction.
struct SentenciasPlanas
{
    explicit SentenciasPlanas(const QSqlDatabase &db)
        : estados(db), cabezas(db), auditoria(db), items(db), cabeza(db)
    {
        estados.setForwardOnly(true);
        cabezas.setForwardOnly(true);
        ok = estados.prepare(QStringLiteral(
                 "SELECT CLAVE, ALFA04, ALFA05 FROM TABLAS WHERE CLAVE LIKE 'SI041%'")) &&
             cabezas.prepare(QStringLiteral(
                 "SELECT CLIENTE, NROPED, ESTADO, USRANULACION FROM PDCABEZA WHERE TIPO = ? AND "
                 "FECEMISION <= ? AND NROPED NOT LIKE '8888%' ORDER BY TIPO, CLIENTE, NROPED")) &&
             auditoria.prepare(QStringLiteral(
                 "INSERT INTO AUDITA (USUARIO,FECHA,MENU,OPERACION,CLAVE,DETALLES,TABLA) VALUES "
                 "(?,?,'PD','D',?,'Depuracion Pedidos','PDCABEZA')")) &&
             items.prepare(QStringLiteral(
                 "DELETE FROM PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ? AND (BULTFAC "
                 ">= BULTPED OR CUMPLIDO = 'S' OR (USRANULACION IS NOT NULL AND USRANULACION <> "
                 "''))")) &&
             cabeza.prepare(QStringLiteral(
                 "DELETE FROM PDCABEZA WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ? AND NOT "
                 "EXISTS (SELECT 1 FROM PDITEMS I WHERE I.TIPO = PDCABEZA.TIPO AND I.CLIENTE = "
                 "PDCABEZA.CLIENTE AND I.NROPED = PDCABEZA.NROPED)"));
    }
    QSqlQuery estados, cabezas, auditoria, items, cabeza;
    bool ok = false;
};

bool corroPlano(SentenciasPlanas &s, QSqlDatabase &db)
{
    // The tables held as the program holds them, where the engine holds tables.
    const QString bloqueo = Dialecto::BloqueoDeTablas(
        ConexionGestion->TipoDeBase, {QStringLiteral("PDCABEZA"), QStringLiteral("PDITEMS")});
    QSqlQuery sostengo(db);
    if (!db.transaction() || (!bloqueo.isEmpty() && !sostengo.exec(bloqueo)) || !s.estados.exec())
        return false;
    QStringList purgables;
    while (s.estados.next())
        if (s.estados.value(1).toString().trimmed() == QLatin1String("D") ||
            s.estados.value(2).toString().trimmed() == QLatin1String("I"))
            purgables << s.estados.value(0).toString().mid(5).trimmed();
    s.cabezas.addBindValue(QStringLiteral("P"));
    s.cabezas.addBindValue(kHasta);
    if (!s.cabezas.exec())
        return false;
    std::vector<std::pair<QString, QString>> documentos;
    while (s.cabezas.next())
        if (purgables.contains(s.cabezas.value(2).toString().trimmed()) ||
            !s.cabezas.value(3).toString().trimmed().isEmpty())
            documentos.emplace_back(s.cabezas.value(0).toString(), s.cabezas.value(1).toString());
    for (const QVariant &v :
         {QVariant(PerfilUsuario.left(8)), QVariant(QDateTime::currentDateTime()),
          QVariant(QStringLiteral(" - zzzzzzz -  - "))})
        s.auditoria.addBindValue(v);
    if (!s.auditoria.exec())
        return false;
    for (QSqlQuery *borro : {&s.items, &s.cabeza})
        for (const auto &[cliente, numero] : documentos) {
            for (const QVariant &v :
                 {QVariant(QStringLiteral("P")), QVariant(cliente), QVariant(numero)})
                borro->addBindValue(v);
            if (!borro->exec())
                return false;
        }
    return db.commit() && documentos.size() == std::size_t(kDocumentos);
}

void Plano(benchmark::State &state)
{
    MidoPlano<SentenciasPlanas>(state, g_empresa, corroPlano);
}

} // namespace

BENCHMARK(Programa)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
            VentanasVentas::Registro();
        },
        [](double programa, double plano) {
            std::printf("\n%d pedidos depurados: programa %.0f/s, plano %.0f/s; el programa tarda "
                        "%.2f veces lo plano\n",
                        kDocumentos, kDocumentos * 1000.0 / programa, kDocumentos * 1000.0 / plano,
                        programa / plano);
        },
        [] { g_empresa.reset(); });
}
