// The raw floor of the invoice posting on SQLite: the script's statements (GuionDePiso.h), each
// prepared once with libsqlite3 and run for every invoice with its values bound, one durable
// commit per invoice, on the database file the benchmark made. Started by bench_facturas:
//     piso_facturas_sqlite <database file> <script> <invoices> <run>
// It prints the seconds the invoices took and the processor time it spent on them
// ("segundos <s> usuario <s> sistema <s>"); its opening and preparing are not timed.

#include "GuionDePiso.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool fallo(sqlite3 *db, const char *que)
{
    std::fprintf(stderr, "%s: %s\n", que, sqlite3_errmsg(db));
    return false;
}

bool corro(sqlite3 *db, sqlite3_stmt *s, const char *que)
{
    const int r = sqlite3_step(s);
    sqlite3_reset(s);
    return r == SQLITE_DONE || r == SQLITE_ROW || fallo(db, que);
}

} // namespace

int main(int argc, char **argv)
{
    using namespace GuionDePiso;
    std::vector<Sentencia> guion;
    if (argc != 5 || !Leo(argv[2], guion)) {
        std::fprintf(stderr, "uso: %s <base> <guion> <facturas> <corrida>\n", argv[0]);
        return 2;
    }
    const int facturas = std::atoi(argv[3]);
    const int corrida = std::atoi(argv[4]);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return fallo(db, "open"), 1;
    // As the program opens its databases: write-ahead log, foreign keys, a busy time-out.
    sqlite3_busy_timeout(db, 2000);
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        return fallo(db, "pragma"), 1;
    std::vector<sqlite3_stmt *> preparadas;
    sqlite3_stmt *comienzo = nullptr, *fin = nullptr;
    if (sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &comienzo, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "COMMIT", -1, &fin, nullptr) != SQLITE_OK)
        return fallo(db, "prepare"), 1;
    for (const Sentencia &s : guion) {
        sqlite3_stmt *p = nullptr;
        if (sqlite3_prepare_v2(db, s.sql.c_str(), -1, &p, nullptr) != SQLITE_OK)
            return fallo(db, s.sql.c_str()), 1;
        preparadas.push_back(p);
    }
    const Cpu cpuDesde = CpuDelProceso();
    const Reloj::time_point desde = Reloj::now();
    for (int i = 0; i < facturas; ++i) {
        const std::string numero = Numero(corrida, i);
        if (!corro(db, comienzo, "BEGIN"))
            return 1;
        for (std::size_t k = 0; k < guion.size(); ++k) {
            sqlite3_stmt *p = preparadas[k];
            const std::vector<Valor> &valores = guion[k].valores;
            for (std::size_t j = 0; j < valores.size(); ++j) {
                const int n = static_cast<int>(j + 1);
                const Valor &v = valores[j];
                switch (v.clase) {
                case 'I':
                    sqlite3_bind_int64(p, n, std::strtoll(v.texto.c_str(), nullptr, 10));
                    break;
                case 'R':
                    sqlite3_bind_double(p, n, std::strtod(v.texto.c_str(), nullptr));
                    break;
                case 'N':
                    sqlite3_bind_null(p, n);
                    break;
                default: {
                    const std::string t = Texto(v, numero);
                    sqlite3_bind_text(p, n, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                }
                }
            }
            if (!corro(db, p, guion[k].sql.c_str()))
                return 1;
        }
        if (!corro(db, fin, "COMMIT"))
            return 1;
    }
    InformoTiempos(desde, cpuDesde);
    for (sqlite3_stmt *p : preparadas)
        sqlite3_finalize(p);
    sqlite3_finalize(comienzo);
    sqlite3_finalize(fin);
    sqlite3_close(db);
    return 0;
}
