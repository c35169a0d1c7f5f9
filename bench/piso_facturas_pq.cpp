// The raw floor of the invoice posting on PostgreSQL: the script's statements (GuionDePiso.h),
// each prepared once on the server with libpq and run for every invoice with its values as text
// parameters, one statement per round trip as the program waits for each, one commit per
// invoice. Started by bench_facturas, with the server's parameters in TMOX_TEST_PG (and the
// schema in PGOPTIONS, as the tests' databases set it):
//     piso_facturas_pq <database> <script> <invoices> <run>
// It prints the seconds the invoices took and the processor time it spent on them
// ("segundos <s> usuario <s> sistema <s>"); its connecting and preparing are not timed.

#include "GuionDePiso.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// "?" placeholders as "$n", outside quoted texts.
std::string numerados(const std::string &sql)
{
    std::string t;
    bool comillas = false;
    int n = 0;
    for (char c : sql) {
        if (c == '\'')
            comillas = !comillas;
        if (c == '?' && !comillas)
            t += '$' + std::to_string(++n);
        else
            t += c;
    }
    return t;
}

bool bien(PGconn *cn, PGresult *r, const char *que)
{
    const ExecStatusType e = PQresultStatus(r);
    PQclear(r);
    if (e == PGRES_COMMAND_OK || e == PGRES_TUPLES_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", que, PQerrorMessage(cn));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace GuionDePiso;
    std::vector<Sentencia> guion;
    const char *servidor = std::getenv("TMOX_TEST_PG");
    if (argc != 5 || !servidor || !Leo(argv[2], guion)) {
        std::fprintf(stderr, "uso: TMOX_TEST_PG=... %s <base> <guion> <facturas> <corrida>\n",
                     argv[0]);
        return 2;
    }
    const int facturas = std::atoi(argv[3]);
    const int corrida = std::atoi(argv[4]);
    // The last dbname of the parameters is the one taken.
    const std::string parametros = std::string(servidor) + " dbname=" + argv[1];
    PGconn *cn = PQconnectdb(parametros.c_str());
    if (PQstatus(cn) != CONNECTION_OK) {
        std::fprintf(stderr, "%s\n", PQerrorMessage(cn));
        return 1;
    }
    for (std::size_t k = 0; k < guion.size(); ++k) {
        const std::string nombre = "piso" + std::to_string(k);
        if (!bien(cn, PQprepare(cn, nombre.c_str(), numerados(guion[k].sql).c_str(), 0, nullptr),
                  guion[k].sql.c_str()))
            return 1;
    }
    std::vector<std::string> textos;
    std::vector<const char *> valores;
    const Cpu cpuDesde = CpuDelProceso();
    const Reloj::time_point desde = Reloj::now();
    for (int i = 0; i < facturas; ++i) {
        const std::string numero = Numero(corrida, i);
        if (!bien(cn, PQexec(cn, "BEGIN"), "BEGIN"))
            return 1;
        for (std::size_t k = 0; k < guion.size(); ++k) {
            const std::vector<Valor> &guardados = guion[k].valores;
            textos.assign(guardados.size(), {});
            valores.assign(guardados.size(), nullptr);
            for (std::size_t j = 0; j < guardados.size(); ++j)
                if (guardados[j].clase != 'N') {
                    textos[j] = Texto(guardados[j], numero);
                    valores[j] = textos[j].c_str();
                }
            const std::string nombre = "piso" + std::to_string(k);
            if (!bien(cn,
                      PQexecPrepared(cn, nombre.c_str(), static_cast<int>(valores.size()),
                                     valores.data(), nullptr, nullptr, 0),
                      guion[k].sql.c_str()))
                return 1;
        }
        if (!bien(cn, PQexec(cn, "COMMIT"), "COMMIT"))
            return 1;
    }
    InformoTiempos(desde, cpuDesde);
    PQfinish(cn);
    return 0;
}
