// How long a supplier's check against the garnishment list takes with a list of 1,000,000
// suppliers, in both of its forms, beside one sequential read of the same file: the fixed form
// halves its records and must not grow with the list (it is also measured at 10,000); the text
// form reads until the first greater identifier, so its worst case (the last supplier) costs
// about one read of the file.
//
// Beside them, the VAT exclusion import of 20,000 suppliers against a list of 200,000 records
// on SQLite, searched by halving in the file, and the same work written plainly: the suppliers
// read by one query, the same halving search, the same updates by one prepared statement in one
// transaction and the same news lines written to a file.
//
// What the plain side leaves out, measured with callgrind: the import reads the whole list
// through before it touches a supplier (a record that does not read, or out of CUIT order, would
// have the halving write a wrong rate or miss a taxpayer), 2.31 G instructions of its 10.48 G;
// without that review it costs what the plain side does (8.30 G). The review's read of the file
// and the searches' reads of the records past the halving's first steps, where the plain side
// maps the file, are what the processor's time adds to that.

#include "ActualizacionPadrones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "RegistroListado.h"
#include "RutinasDorselPadrones.h"
#include "RutinasImpresionListado.h"
#include "TablasSeguridad.h"
#include "Transaccion.h"
#include "VentanasConfiguracion.h"
#include "clsConexion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "InformeDeMedianas.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {

QTemporaryDir &carpetaBase()
{
    static QTemporaryDir carpeta;
    return carpeta;
}

// Identifiers 20000000000 + 2k: every odd one is unlisted.
QByteArray cuit(qint64 k)
{
    return QByteArray::number(20000000000LL + 2 * k);
}

// A folder holding one list of `cantidad` suppliers in one form; written once per size and form.
QString lista(qint64 cantidad, bool fija)
{
    static std::map<std::pair<qint64, bool>, QString> hechas;
    QString &carpeta = hechas[{cantidad, fija}];
    if (!carpeta.isEmpty())
        return carpeta;
    carpeta = carpetaBase().path() + QStringLiteral("/%1%2/").arg(cantidad).arg(fija ? 'F' : 'T');
    QDir().mkpath(carpeta);
    QFile f(carpeta + QStringLiteral("Padron_202402.txt"));
    f.open(QIODevice::WriteOnly);
    QByteArray bloque;
    for (qint64 k = 0; k < cantidad; ++k) {
        QByteArray l = QByteArray("20240301") + cuit(k) + "0000000123456";
        // The text form carries only the fields read; the fixed one fills to 152.
        bloque += (fija ? l.leftJustified(152, ' ') : l + " RAZON SOCIAL") + "\r\n";
        if (bloque.size() > (1 << 20)) {
            f.write(bloque);
            bloque.clear();
        }
    }
    f.write(bloque);
    return carpeta;
}

void Busco(benchmark::State &state, bool fija, qint64 buscado)
{
    const qint64 cantidad = state.range(0);
    const QString carpeta = lista(cantidad, fija);
    DatosGenerales.PAIS.clear();
    // An unlisted identifier just above the one chosen: the search runs to its end, no question.
    const qint64 k = buscado < 0 ? cantidad - 1 : buscado;
    const QString noListado = QString::number(20000000000LL + 2 * k + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(RutinasDorsel::ControloPadronEmbargos(
            noListado, QDate(2024, 3, 15), carpeta, QString()));
}

void RegistrosFijos(benchmark::State &state)
{
    Busco(state, true, -1);
}
void RegistrosFijosPocos(benchmark::State &state)
{
    Busco(state, true, -1);
}
void LineasPrimero(benchmark::State &state)
{
    Busco(state, false, 0);
}
void LineasUltimo(benchmark::State &state)
{
    Busco(state, false, -1);
}

void LecturaSecuencial(benchmark::State &state)
{
    const QString ruta = lista(state.range(0), false) + QStringLiteral("Padron_202402.txt");
    QByteArray bloque(1 << 16, '\0');
    for (auto _ : state) {
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        qint64 total = 0;
        while (qint64 n = f.read(bloque.data(), bloque.size()))
            total += n > 0 ? n : 0;
        benchmark::DoNotOptimize(total);
    }
}

constexpr int kProveedoresIva = 20'000;
constexpr int kRegistrosIva = 200'000;

// The company with kProveedoresIva suppliers, every tenth CUIT of the list's, none excluded,
// and the list of kRegistrosIva records (CUITs 20000000000 + k, ascending), made once.
struct ExclusionesIva
{
    BaseDePrueba base{MotorDePrueba::Sqlite};
    QString lista, error;
    bool preparada = false;

    ExclusionesIva()
    {
        if (!AbroEmpresaDelMotor(base, error))
            return;
        lista = carpetaBase().path() + QStringLiteral("/exclusiones_iva.txt");
        QFile f(lista);
        f.open(QIODevice::WriteOnly);
        QByteArray bloque;
        for (qint64 k = 0; k < kRegistrosIva; ++k) {
            QByteArray r = " " + QByteArray::number(20000000000LL + k) + " " +
                           QByteArray("CONTRIBUYENTE").leftJustified(60) +
                           " 01/01/2024 31/12/2099 " + QByteArray("50,00").rightJustified(12) + " ";
            bloque += r.leftJustified(129, ' ') + "\r\n";
        }
        f.write(bloque);
        Transaccion t(*ConexionGestion);
        for (int n = 1; n <= kProveedoresIva; ++n)
            if (!ConexionGestion->Execute(
                    QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES (?,?,?)"),
                    {QString::number(n).rightJustified(7, QLatin1Char('0')),
                     QStringLiteral("PROVEEDOR"), QString::number(20000000000LL + 10LL * n)})) {
                error = ConexionGestion->ErrDescription();
                return;
            }
        preparada = t.commit();
    }
    void limpio() const
    {
        ConexionGestion->Execute(
            QStringLiteral("UPDATE PROVEEDO SET EXCLUSIONIVA=0,FECVTOEXI=NULL"), {});
    }
};

// Made by the first case that needs it, closed before the program ends.
std::unique_ptr<ExclusionesIva> empresa;

ExclusionesIva *exclusionesIva(benchmark::State &state)
{
    if (!empresa)
        empresa = std::make_unique<ExclusionesIva>();
    if (!empresa->preparada) {
        state.SkipWithError(
            ("no se pudo preparar la base: " + empresa->error).toUtf8().constData());
        return nullptr;
    }
    return empresa.get();
}

void ImportacionExclusionIva(benchmark::State &state)
{
    ExclusionesIva *e = exclusionesIva(state);
    if (e == nullptr)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        e->limpio();
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = carpetaBase().path() + QStringLiteral("/novedades.txt");
        RutinasImpresion::AbroListado(r);
        state.ResumeTiming();
        const bool bien = ActualizacionPadrones::Proceso(
            {ActualizacionPadrones::Lista::ExcRetIVA, e->lista, false}, r);
        if (!bien)
            state.SkipWithError("la importacion no termino");
    }
}

// The import's work written plainly: the suppliers read by one query, each CUIT searched by
// halving in the list mapped in memory, the changed ones updated by one prepared statement in one
// transaction, and a line of the same fields written for each to a text file.
void ImportacionPlana(benchmark::State &state)
{
    ExclusionesIva *e = exclusionesIva(state);
    if (e == nullptr)
        return;
    constexpr qint64 kLargo = 131; // the list's record with its CR LF
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    for (auto _ : state) {
        state.PauseTiming();
        e->limpio();
        state.ResumeTiming();
        QFile lista(e->lista);
        QFile novedades(carpetaBase().path() + QStringLiteral("/novedades_planas.txt"));
        const uchar *mapa = lista.open(QIODevice::ReadOnly) ? lista.map(0, lista.size()) : nullptr;
        if (mapa == nullptr || !novedades.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("no se abrieron los archivos");
            return;
        }
        const qint64 registros = lista.size() / kLargo;
        QSqlQuery leo(db);
        leo.setForwardOnly(true);
        QSqlQuery actualizo(db);
        if (!leo.exec(QStringLiteral("SELECT NUMERO,RAZONSOC,CUIT,EXCLUSIONIVA,FECVTOEXI FROM "
                                     "PROVEEDO ORDER BY NUMERO")) ||
            !actualizo.prepare(
                QStringLiteral("UPDATE PROVEEDO SET EXCLUSIONIVA=?,FECVTOEXI=? WHERE NUMERO=?")) ||
            !db.transaction()) {
            state.SkipWithError("no se leyeron los proveedores");
            return;
        }
        const QDate hoy = QDate::currentDate();
        int actualizados = 0;
        while (leo.next()) {
            const QByteArray cuit = leo.value(2).toString().trimmed().toLatin1();
            if (cuit.size() != 11)
                continue;
            const char *hallado = nullptr;
            for (qint64 bajo = 0, alto = registros - 1; !hallado && alto >= bajo;) {
                const qint64 medio = (bajo + alto + 1) / 2;
                const char *r = reinterpret_cast<const char *>(mapa) + medio * kLargo;
                const int orden = std::memcmp(cuit.constData(), r + 1, 11);
                if (orden == 0)
                    hallado = r;
                else if (orden < 0)
                    alto = medio - 1;
                else
                    bajo = medio + 1;
            }
            if (!hallado)
                continue;
            const double porcentaje =
                QByteArray(hallado + 96, 12).trimmed().replace(',', '.').toDouble();
            const QDate vence = QDate::fromString(QString::fromLatin1(hallado + 85, 10),
                                                  QStringLiteral("dd/MM/yyyy"));
            const double antes = leo.value(3).toDouble();
            const QDate vencia = leo.value(4).toDate();
            if ((std::abs(porcentaje - antes) < 0.005 && vence == vencia) || !vence.isValid() ||
                vence < hoy)
                continue;
            const QString numero = leo.value(0).toString().trimmed();
            actualizo.bindValue(0, porcentaje);
            actualizo.bindValue(1, vence.toString(Qt::ISODate));
            actualizo.bindValue(2, numero);
            if (!actualizo.exec() || actualizo.numRowsAffected() != 1) {
                db.rollback();
                state.SkipWithError("una actualizacion fallo");
                return;
            }
            const QString linea =
                numero.leftJustified(10) + leo.value(1).toString().trimmed().leftJustified(41) +
                QString::fromLatin1(cuit).leftJustified(18) +
                QString::number(antes, 'f', 2).rightJustified(7) + QString(3, u' ') +
                (vencia.isValid() ? vencia.toString(QStringLiteral("dd/MM/yyyy"))
                                  : QString(10, u' ')) +
                QString(3, u' ') + QString::number(porcentaje, 'f', 2).rightJustified(10) +
                QString(2, u' ') + vence.toString(QStringLiteral("dd/MM/yyyy")) +
                QStringLiteral("\r\n");
            novedades.write(linea.toLatin1());
            ++actualizados;
        }
        // Every supplier whose CUIT the list holds (all but those past its last record) is
        // there with a later date: a side that updated fewer did less.
        if (!db.commit() || actualizados != (kRegistrosIva - 1) / 10)
            state.SkipWithError("no se actualizaron todos los proveedores");
    }
}

void Ajustes(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(RegistrosFijosPocos)->Arg(10000)->Apply(Ajustes);
BENCHMARK(RegistrosFijos)->Arg(1000000)->Apply(Ajustes);
BENCHMARK(LineasPrimero)->Arg(1000000)->Apply(Ajustes);
BENCHMARK(LineasUltimo)->Arg(1000000)->Apply(Ajustes);
BENCHMARK(LecturaSecuencial)->Arg(1000000)->Apply(Ajustes);
BENCHMARK(ImportacionExclusionIva)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(ImportacionPlana)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DialogosDePrueba dialogos;
    // The tables the program's start registers, for the company of the import.
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    InicioIntercalado(argc, argv);
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const auto t = [&informe](const char *nombre) {
        const auto i = informe.tiempos.find(nombre);
        return i == informe.tiempos.end() ? 0.0 : i->second;
    };
    std::printf("\nRegistros fijos: %.1f us con 10.000, %.1f us con 1.000.000; texto: %.0f us el "
                "primero, %.0f us el ultimo; una lectura secuencial del archivo: %.0f us; el "
                "ultimo cuesta %.2f veces la lectura\n",
                t("RegistrosFijosPocos"), t("RegistrosFijos"), t("LineasPrimero"),
                t("LineasUltimo"), t("LecturaSecuencial"),
                t("LecturaSecuencial") > 0 ? t("LineasUltimo") / t("LecturaSecuencial") : 0.0);
    std::printf("Exclusion de I.V.A.: %d proveedores contra %d registros en %.0f ms; lo mismo "
                "escrito plano: %.0f ms; la importacion cuesta %.2f veces lo plano\n",
                kProveedoresIva, kRegistrosIva, t("ImportacionExclusionIva"), t("ImportacionPlana"),
                t("ImportacionPlana") > 0 ? t("ImportacionExclusionIva") / t("ImportacionPlana")
                                          : 0.0);
    std::fflush(stdout);
    empresa.reset();
    ConstantesInicio::CierroConexiones();
    benchmark::Shutdown();
    return 0;
}
