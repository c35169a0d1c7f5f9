// The consolidator's article import of 20,000 articles from the intermediate file into a company
// that lacks them, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL. Each article is
// written in a transaction of its own, so that a run stopped at any point leaves whole rows; the
// floor beside it does the same work by hand with plain statements: the file's rows read in key
// order, and per row, in its own transaction, the company looked up by number and the row
// inserted with every column. Articles per second of each, from the medians of three
// interleaved runs, and their ratio are printed. Each engine runs in a process of its own.
//
// It sits near 1.5 times the floor on SQLite, for what the floor leaves out, in shares of the
// program's CPU (perf): each article is first read by its number in the company, whole, so that
// one already there is brought up to date instead of added, 20 % (Qt's SQLite driver describing
// every column of that read anew, lower-casing its declared type, 5 % of it), where the floor
// inserts without looking; the row is then saved through a recordset whose statement is built
// from the columns it set, 10 % with its run, where the floor binds into a statement prepared
// once. The commit of each article, 42 %, the floor pays alike.

#include "ActualizacionArticulos.h"
#include "BaseDePrueba.h"
#include "BaseTemporaria.h"
#include "ComparacionConPlano.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "InicioConsolidador.h"
#include "MedidaPorVuelta.h"
#include "PasoImportacion.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

namespace {

constexpr int kArticulos = 20000;

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
    }
    ~Empresa()
    {
        Consolidador::ConexionTemporaria.reset();
        Consolidador::DirectorioTemporaria.clear();
        DirectorioEmpresaActual.clear();
    }

    // The intermediate file beside the company, holding the articles to import.
    bool preparo()
    {
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales.EstructuraArticulos = QStringLiteral("17");
        Consolidador::ConexionTemporaria = std::make_unique<clsConexion>();
        Consolidador::ConexionTemporaria->Nombre = QStringLiteral("Temporaria");
        if (!Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"), base->carpeta()) ||
            Consolidador::CreoTablaTemporaria(QStringLiteral("ARTICULO")) != QLatin1String("S")) {
            error = QStringLiteral("no se abrió el archivo intermedio");
            return false;
        }
        QSqlDatabase db = Consolidador::ConexionTemporaria->ConexionActiva();
        db.transaction();
        QSqlQuery q(db);
        bool ok = q.prepare(QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,DESCRIP,MARCA,PROVEEDOR,PRESVENTA,PRESCOMPRA,IMPUESTOS,"
            "ORIGEN,STKMINIMO,PRULTCPAML,FECALTA) VALUES (?,?,?,?,'UN','CJ','A1','NA',?,?,?)"));
        for (int i = 1; i <= kArticulos && ok; ++i) {
            q.addBindValue(QString::number(i).rightJustified(7, u'0'));
            q.addBindValue(QStringLiteral("ARTICULO %1").arg((i * 7919) % kArticulos));
            q.addBindValue(QStringLiteral("M%1").arg(i % 200, 3, 10, QLatin1Char('0')));
            q.addBindValue(QStringLiteral("P%1").arg(i % 5000, 6, 10, QLatin1Char('0')));
            q.addBindValue(i % 50);
            q.addBindValue((i * 37) % 10007 + 0.5);
            q.addBindValue(QDate(2025, 6, 1));
            ok = q.exec();
        }
        if (!ok) {
            error = q.lastError().text();
            db.rollback();
            return false;
        }
        return db.commit();
    }
    // Each run starts from a company without articles.
    bool deshago()
    {
        if (ConexionGestion->Execute(QStringLiteral("DELETE FROM ARTICULO")))
            return true;
        error = ConexionGestion->ErrDescription();
        return false;
    }
};

std::unique_ptr<Empresa> g_empresa;

void Programa(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoVueltas(state, *e, "la importación no terminó o no dio todas las altas", [] {
        Consolidador::ActualizacionArticulos articulos;
        Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Articulos"));
        return paso.Corro(articulos.Paso()) == Consolidador::PasoImportacion::Fin::Terminado &&
               articulos.Altas() == kArticulos;
    });
}

// The same rows by hand: read in key order, each looked up in the company and inserted with
// every column in a transaction of its own.
void Plano(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoVueltas(state, *e, "la copia plana falló", [] {
        QSqlDatabase empresa = ConexionGestion->ConexionActiva();
        QSqlQuery filas(Consolidador::ConexionTemporaria->ConexionActiva());
        filas.setForwardOnly(true);
        if (!filas.exec(QStringLiteral("SELECT * FROM ARTICULO ORDER BY NUMERO")))
            return false;
        const QSqlRecord columnas = filas.record();
        QStringList nombres, marcas;
        for (int i = 0; i < columnas.count(); ++i) {
            nombres << columnas.fieldName(i);
            marcas << QStringLiteral("?");
        }
        QSqlQuery busco(empresa), agrego(empresa);
        if (!busco.prepare(QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE NUMERO=?")) ||
            !agrego.prepare(QStringLiteral("INSERT INTO ARTICULO (") +
                            nombres.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                            marcas.join(QLatin1Char(',')) + QLatin1Char(')')))
            return false;
        int copiadas = 0;
        while (filas.next()) {
            if (!empresa.transaction())
                return false;
            busco.addBindValue(filas.value(0));
            if (!busco.exec() || busco.next())
                return false;
            for (int i = 0; i < columnas.count(); ++i)
                agrego.addBindValue(filas.value(i));
            if (!agrego.exec() || !empresa.commit())
                return false;
            ++copiadas;
        }
        return copiadas == kArticulos;
    });
}

} // namespace

BENCHMARK(Programa)->Apply(TresRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(TresRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &dialogos) {
            Consolidador::RegistroTablas();
            // A file made here names no origin: the run goes on; the end is acknowledged.
            dialogos.respondoPor([](const Dialogos::Mensaje &m) {
                return m.botones == Dialogos::Botones::SiNo ? Dialogos::Respuesta::Si
                                                            : Dialogos::Respuesta::Aceptar;
            });
        },
        [](double programa, double plano) {
            std::printf("\nImportación de %d artículos, cada uno en su transacción: programa "
                        "%.0f artículos/s, copia plana fila por fila %.0f artículos/s; el "
                        "programa tarda %.2f veces lo plano\n",
                        kArticulos, kArticulos * 1000.0 / programa, kArticulos * 1000.0 / plano,
                        programa / plano);
        },
        [] { g_empresa.reset(); });
}
