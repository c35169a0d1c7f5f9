// How long a supplier's check against the garnishment list takes with a list of 1,000,000
// suppliers, in both of its forms, beside one sequential read of the same file: the fixed form
// halves its records and must not grow with the list (it is also measured at 10,000); the text
// form reads until the first greater identifier, so its worst case (the last supplier) costs
// about one read of the file.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "RutinasDorselPadrones.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "InformeDeMedianas.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DialogosDePrueba dialogos;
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
    benchmark::Shutdown();
    return 0;
}
