#pragma once

// The script that the raw floors of a benchmark replay: the statements of one document, each
// with the values it binds, written by the benchmark from the rows the program itself left, so
// that a floor writes the same rows, every column, with no layer of the program's between it
// and the engine's own library. Plain C++ and the standard library only, as any reader of the
// engine's documentation would write it.
//
// One line per statement ("S\t" and its text, "?" for each value) followed by one line per
// value ("V\t" and a kind: "T" text, "I" integer, "R" real, "N" null, "P" a text holding the
// document's number where "#N#" stands).

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace GuionDePiso {

struct Valor
{
    char clase = 'N';
    std::string texto;
};

struct Sentencia
{
    std::string sql;
    std::vector<Valor> valores;
};

inline constexpr const char *kMarcaNumero = "#N#";

inline bool Leo(const char *ruta, std::vector<Sentencia> &guion)
{
    std::ifstream archivo(ruta);
    if (!archivo)
        return false;
    std::string linea;
    while (std::getline(archivo, linea)) {
        if (linea.size() >= 2 && linea[0] == 'S' && linea[1] == '\t') {
            guion.push_back({linea.substr(2), {}});
        } else if (linea.size() >= 3 && linea[0] == 'V' && linea[1] == '\t' && !guion.empty()) {
            Valor v;
            v.clase = linea[2];
            if (linea.size() > 4)
                v.texto = linea.substr(4);
            guion.back().valores.push_back(v);
        } else if (!linea.empty()) {
            return false;
        }
    }
    return !guion.empty();
}

// The text of a value for the document numbered `numero`.
inline std::string Texto(const Valor &v, const std::string &numero)
{
    if (v.clase != 'P')
        return v.texto;
    std::string t = v.texto;
    for (std::size_t en = t.find(kMarcaNumero); en != std::string::npos;
         en = t.find(kMarcaNumero, en + numero.size()))
        t.replace(en, 3, numero);
    return t;
}

// The number of the i-th document of a run: the run in four digits, the document in eight, as
// the benchmark numbers its own.
inline std::string Numero(int corrida, int i)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d%08d", corrida, i);
    return texto;
}

using Reloj = std::chrono::steady_clock;

inline double Segundos(Reloj::time_point desde)
{
    return std::chrono::duration<double>(Reloj::now() - desde).count();
}

// The processor time the process has taken, in seconds: its own, and the system's on its behalf
// (the commits' writes).
struct Cpu
{
    double usuario = 0;
    double sistema = 0;
};

inline Cpu CpuDelProceso()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const auto segundos = [](const timeval &t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return {segundos(uso.ru_utime), segundos(uso.ru_stime)};
}

// What a floor prints when its documents are written: their seconds and the processor's.
inline void InformoTiempos(Reloj::time_point desde, const Cpu &cpuDesde)
{
    const Cpu cpu = CpuDelProceso();
    std::printf("segundos %.9f usuario %.9f sistema %.9f\n", Segundos(desde),
                cpu.usuario - cpuDesde.usuario, cpu.sistema - cpuDesde.sistema);
}

} // namespace GuionDePiso
