// A workbook from outside, as importing forms open it: the list of its sheets, then every
// sheet. Built once for .xlsx and once for .xls (LIBRO_EXTENSION), whose reads go through the
// reader program; for those, no input may take that program past the memory a run allows.

#include "Entrada.h"
#include "LibroDeCalculo.h"

#include <sys/resource.h>

namespace {

// What the reader program may use for one input, as the harness itself (-rss_limit_mb).
constexpr long kMemoriaDelLector = 256L * 1024; // kilobytes

qsizetype lugares(const LibroDeCalculo::Celdas &celdas)
{
    qsizetype n = 0;
    for (const auto &fila : celdas)
        n += fila.size();
    return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const QString ruta =
        Entrada::escribo(QStringLiteral("libro." LIBRO_EXTENSION), Entrada::bytes(datos, largo));
    LibroDeCalculo libro;
    if (libro.abro(ruta)) {
        for (const QString &hoja : libro.hojas()) {
            LibroDeCalculo::Celdas celdas;
            const bool leida = libro.leoHoja(hoja, celdas);
            Entrada::exijo(leida || celdas.empty(), "una hoja que falla no deja celdas");
            Entrada::exijo(lugares(celdas) <= LibroDeCalculo::kCeldasMaximas,
                           "una hoja no pasa de las celdas que se pueden leer");
            Entrada::exijo(leida || !libro.error().isEmpty(), "una hoja que falla dice por qué");
        }
    } else {
        Entrada::exijo(!libro.error().isEmpty(), "un libro que no abre dice por qué");
    }
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    Entrada::exijo(uso.ru_maxrss <= kMemoriaDelLector,
                   "el lector de .xls no pasa de la memoria de una entrada");
    return 0;
}
