// A layer between SQLite and the file system, loaded into a workstation by the tests of a power
// cut (LD_PRELOAD): with TMOX_CORTE_TRAS_SINCRONIZACIONES=n, the first n syncs of the process's
// database files reach the disk as usual; whatever is written after the n-th never does, as the
// operating system's cache is lost in a power cut, except half of the first such write (a page
// torn in the middle); and the process is killed at its next sync, the moment a commit waits
// for the disk. SQLite itself goes on reading what it wrote meanwhile, as it would from the
// cache. Without the variable the layer is not installed.

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

sqlite3_vfs *g_real = nullptr;
long g_durables = -1;
long g_sincronizaciones = 0;
bool g_cortado = false;
bool g_rota = false;

// A write that never reached the disk: what SQLite reads back of the file sees it.
struct Perdida
{
    sqlite3_int64 desde;
    std::string datos;
};

struct Archivo
{
    sqlite3_file base;
    std::vector<Perdida> *perdidas;
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

Archivo *archivo(sqlite3_file *f)
{
    return reinterpret_cast<Archivo *>(f);
}

sqlite3_int64 finDeLasPerdidas(const Archivo *a)
{
    sqlite3_int64 fin = 0;
    for (const Perdida &p : *a->perdidas)
        fin = std::max<sqlite3_int64>(fin, p.desde + sqlite3_int64(p.datos.size()));
    return fin;
}

int cierro(sqlite3_file *f)
{
    Archivo *a = archivo(f);
    const int rc = a->real()->pMethods ? a->real()->pMethods->xClose(a->real()) : SQLITE_OK;
    delete a->perdidas;
    a->perdidas = nullptr;
    return rc;
}

int leo(sqlite3_file *f, void *destino, int cuanto, sqlite3_int64 desde)
{
    Archivo *a = archivo(f);
    int rc = a->real()->pMethods->xRead(a->real(), destino, cuanto, desde);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return rc;
    auto *bytes = static_cast<char *>(destino);
    for (const Perdida &p : *a->perdidas) {
        const sqlite3_int64 inicio = std::max(desde, p.desde);
        const sqlite3_int64 fin = std::min(desde + cuanto, p.desde + sqlite3_int64(p.datos.size()));
        if (inicio < fin)
            std::memcpy(bytes + (inicio - desde), p.datos.data() + (inicio - p.desde),
                        size_t(fin - inicio));
    }
    if (rc == SQLITE_IOERR_SHORT_READ) {
        sqlite3_int64 tamanio = 0;
        a->real()->pMethods->xFileSize(a->real(), &tamanio);
        if (std::max(tamanio, finDeLasPerdidas(a)) >= desde + cuanto)
            rc = SQLITE_OK;
    }
    return rc;
}

int escribo(sqlite3_file *f, const void *datos, int cuanto, sqlite3_int64 desde)
{
    Archivo *a = archivo(f);
    if (!g_cortado)
        return a->real()->pMethods->xWrite(a->real(), datos, cuanto, desde);
    if (!g_rota) {
        g_rota = true;
        a->real()->pMethods->xWrite(a->real(), datos, cuanto / 2, desde);
    }
    a->perdidas->push_back({desde, std::string(static_cast<const char *>(datos), size_t(cuanto))});
    return SQLITE_OK;
}

int trunco(sqlite3_file *f, sqlite3_int64 tamanio)
{
    Archivo *a = archivo(f);
    return g_cortado ? SQLITE_OK : a->real()->pMethods->xTruncate(a->real(), tamanio);
}

int sincronizo(sqlite3_file *f, int banderas)
{
    Archivo *a = archivo(f);
    if (g_cortado) {
        // The power is gone before the disk has it; the test tells the cut from a crash by this.
        static const char kDicho[] = "CORTE DE ESCRITURAS\n";
        static_cast<void>(::write(2, kDicho, sizeof(kDicho) - 1));
        ::kill(::getpid(), SIGKILL);
        ::pause();
    }
    const int rc = a->real()->pMethods->xSync(a->real(), banderas);
    if (++g_sincronizaciones >= g_durables)
        g_cortado = true;
    return rc;
}

int tamanio(sqlite3_file *f, sqlite3_int64 *t)
{
    Archivo *a = archivo(f);
    const int rc = a->real()->pMethods->xFileSize(a->real(), t);
    if (rc == SQLITE_OK)
        *t = std::max(*t, finDeLasPerdidas(a));
    return rc;
}

int bloqueo(sqlite3_file *f, int nivel)
{
    return archivo(f)->real()->pMethods->xLock(archivo(f)->real(), nivel);
}

int desbloqueo(sqlite3_file *f, int nivel)
{
    return archivo(f)->real()->pMethods->xUnlock(archivo(f)->real(), nivel);
}

int reservado(sqlite3_file *f, int *r)
{
    return archivo(f)->real()->pMethods->xCheckReservedLock(archivo(f)->real(), r);
}

int control(sqlite3_file *f, int operacion, void *argumento)
{
    return archivo(f)->real()->pMethods->xFileControl(archivo(f)->real(), operacion, argumento);
}

int sector(sqlite3_file *f)
{
    return archivo(f)->real()->pMethods->xSectorSize(archivo(f)->real());
}

int caracteristicas(sqlite3_file *f)
{
    return archivo(f)->real()->pMethods->xDeviceCharacteristics(archivo(f)->real());
}

int mapeo(sqlite3_file *f, int region, int tam, int extiende, void volatile **p)
{
    return archivo(f)->real()->pMethods->xShmMap(archivo(f)->real(), region, tam, extiende, p);
}

int bloqueoCompartido(sqlite3_file *f, int desde, int cuantos, int banderas)
{
    return archivo(f)->real()->pMethods->xShmLock(archivo(f)->real(), desde, cuantos, banderas);
}

void barrera(sqlite3_file *f)
{
    archivo(f)->real()->pMethods->xShmBarrier(archivo(f)->real());
}

int desmapeo(sqlite3_file *f, int borra)
{
    return archivo(f)->real()->pMethods->xShmUnmap(archivo(f)->real(), borra);
}

// Pages are never handed out mapped: every read goes through leo, which sees what was lost.
int traigo(sqlite3_file *, sqlite3_int64, int, void **p)
{
    *p = nullptr;
    return SQLITE_OK;
}

int suelto(sqlite3_file *, sqlite3_int64, void *)
{
    return SQLITE_OK;
}

const sqlite3_io_methods kMetodos = {
    3,
    cierro,
    leo,
    escribo,
    trunco,
    sincronizo,
    tamanio,
    bloqueo,
    desbloqueo,
    reservado,
    control,
    sector,
    caracteristicas,
    mapeo,
    bloqueoCompartido,
    barrera,
    desmapeo,
    traigo,
    suelto,
};

int abro(sqlite3_vfs *, sqlite3_filename nombre, sqlite3_file *f, int banderas, int *salida)
{
    Archivo *a = archivo(f);
    a->base.pMethods = nullptr;
    a->perdidas = nullptr;
    const int rc = g_real->xOpen(g_real, nombre, a->real(), banderas, salida);
    if (rc == SQLITE_OK) {
        a->perdidas = new std::vector<Perdida>;
        a->base.pMethods = &kMetodos;
    }
    return rc;
}

int borro(sqlite3_vfs *, const char *nombre, int sincronizarCarpeta)
{
    // A file removed after the cut stays on the disk.
    return g_cortado ? SQLITE_OK : g_real->xDelete(g_real, nombre, sincronizarCarpeta);
}

int acceso(sqlite3_vfs *, const char *nombre, int banderas, int *r)
{
    return g_real->xAccess(g_real, nombre, banderas, r);
}

int nombreCompleto(sqlite3_vfs *, const char *nombre, int tam, char *salida)
{
    return g_real->xFullPathname(g_real, nombre, tam, salida);
}

int azar(sqlite3_vfs *, int cuantos, char *salida)
{
    return g_real->xRandomness(g_real, cuantos, salida);
}

int duermo(sqlite3_vfs *, int microsegundos)
{
    return g_real->xSleep(g_real, microsegundos);
}

int ahora(sqlite3_vfs *, double *t)
{
    return g_real->xCurrentTime(g_real, t);
}

int ultimoError(sqlite3_vfs *, int tam, char *salida)
{
    return g_real->xGetLastError(g_real, tam, salida);
}

int ahoraEntero(sqlite3_vfs *, sqlite3_int64 *t)
{
    return g_real->xCurrentTimeInt64(g_real, t);
}

sqlite3_vfs g_capa;

__attribute__((constructor)) void instalo()
{
    const char *valor = std::getenv("TMOX_CORTE_TRAS_SINCRONIZACIONES");
    if (valor == nullptr || *valor == '\0')
        return;
    g_durables = std::strtol(valor, nullptr, 10);
    g_cortado = g_durables <= 0;
    g_real = sqlite3_vfs_find(nullptr);
    if (g_real == nullptr)
        return;
    g_capa.iVersion = 2;
    g_capa.szOsFile = int(sizeof(Archivo)) + g_real->szOsFile;
    g_capa.mxPathname = g_real->mxPathname;
    g_capa.zName = "tmox_corte";
    g_capa.xOpen = abro;
    g_capa.xDelete = borro;
    g_capa.xAccess = acceso;
    g_capa.xFullPathname = nombreCompleto;
    g_capa.xDlOpen = g_real->xDlOpen;
    g_capa.xDlError = g_real->xDlError;
    g_capa.xDlSym = g_real->xDlSym;
    g_capa.xDlClose = g_real->xDlClose;
    g_capa.xRandomness = azar;
    g_capa.xSleep = duermo;
    g_capa.xCurrentTime = ahora;
    g_capa.xGetLastError = ultimoError;
    g_capa.xCurrentTimeInt64 = ahoraEntero;
    sqlite3_vfs_register(&g_capa, 1);
}

} // namespace
