/*
 * Keeps the installation's company list, a text file with one "name,folder" line per company, in
 * the folder held by DirectorioEmpresas. That folder has to be set before the rest is used,
 * because the file's path is built from it on each call. The free functions locate, parse, create,
 * append to and replace the file, and those that write take its lock first. ListaDeEmpresas works
 * on a copy in memory that the user reorders or shortens, and merges it with the file's current
 * content when saving. File failures are shown to the user here, so callers only need the result.
 */
#include "ArchivoEmpresas.h"

#include "ArchivoCompartido.h"
#include "ArchivoUsuarios.h"
#include "CodePage.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

// FijoDirectorioEmpresas leaves this empty or ending in "/", so file and folder names are joined
// to it directly. Empty means the current folder.
QString DirectorioEmpresas;
QString DirectorioModelo;

namespace RutinasGenerales {

namespace {

const QString kTituloAbrir = QStringLiteral("Abrir Archivo");

// The numbers and descriptions the earlier program showed for the same failures, so that a
// support desk reads the same messages as before.
struct Fallo
{
    int numero;
    QString descripcion;
};

// Works out the reason after the open has failed, by looking at the path again, from the most
// general cause to the most specific. A missing file counts as a cause only when reading: in an
// existing folder it gives 53 for a read, but 75 for a write, which would have created it.
Fallo falloAlAbrir(const QString &ruta, bool lectura)
{
    const QFileInfo archivo(ruta);
    if (!QFileInfo(archivo.absolutePath()).isDir())
        return {76, QStringLiteral("No se ha encontrado la ruta de acceso")};
    if (lectura && !archivo.exists())
        return {53, QStringLiteral("No se ha encontrado el archivo")};
    if (archivo.exists() && (lectura ? !archivo.isReadable() : !archivo.isWritable()))
        return {70, QStringLiteral("Permiso denegado")};
    return {75, QStringLiteral("Error de acceso a la ruta o el archivo")};
}

void muestroFallo(const Fallo &fallo, const QString &ruta, const QString &titulo)
{
    Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(fallo.numero) +
                         QStringLiteral("\n\n") + fallo.descripcion +
                         QStringLiteral("\n\nArchivo: ") + ruta,
                     Dialogos::Icono::Critico, titulo);
}

// When the file does not open, the message has already been shown and `contenido` is left
// untouched, so callers just return.
bool leoArchivo(const QString &ruta, QByteArray &contenido)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        muestroFallo(falloAlAbrir(ruta, true), ruta, kTituloAbrir);
        return false;
    }
    contenido = f.readAll();
    return true;
}

// "C:\Datos" becomes "C:/Datos/". An empty folder stays empty, since adding the slash would turn
// the current folder into the root.
QString conBarraFinal(QString carpeta)
{
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return carpeta;
}

QList<Empresa> empresasModelo()
{
    return {{QStringLiteral("Empresa Modelo"), DirectorioEmpresas + QStringLiteral("Modelo/")},
            {QStringLiteral("Empresa Modelo Con Talle"),
             DirectorioEmpresas + QStringLiteral("ModeloConTalle/")}};
}

} // namespace

void CargoDirectorioEmpresas()
{
    FijoDirectorioEmpresas(
        Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("Directorio")));
}

void FijoDirectorioEmpresas(const QString &carpeta)
{
    DirectorioEmpresas = conBarraFinal(carpeta);
    DirectorioModelo = DirectorioEmpresas + QStringLiteral("MODELO");
}

QString RutaArchivoEmpresas()
{
    // Another workstation may have written the name in another case: the file there is the one.
    const QString carpeta =
        DirectorioEmpresas.isEmpty() ? QStringLiteral("./") : DirectorioEmpresas;
    // Qt matches name filters without regard to case unless told otherwise, which is what finds
    // the variants. When several exist the exact name wins, and when none does the exact name is
    // returned for the file to be created.
    const QStringList nombres =
        QDir(carpeta).entryList({ConstantesInicio::ArchivoEmpresas}, QDir::Files | QDir::Hidden);
    return DirectorioEmpresas +
           (nombres.contains(ConstantesInicio::ArchivoEmpresas) || nombres.isEmpty()
                ? QString(ConstantesInicio::ArchivoEmpresas)
                : nombres.first());
}

QList<Empresa> LeoEmpresas(const QByteArray &contenido)
{
    QList<Empresa> empresas;
    for (const QString &linea : CodePage::lineasDesdeWindows(contenido)) {
        // Only the first comma separates, so a folder may contain commas: "Uno, /datos/a,b/" gives
        // "Uno" and "/datos/a,b/". Lines without a comma are skipped.
        const qsizetype coma = linea.indexOf(QLatin1Char(','));
        if (coma >= 0)
            empresas.append({linea.left(coma).trimmed(), linea.mid(coma + 1).trimmed()});
    }
    return empresas;
}

QByteArray EscriboEmpresas(const QList<Empresa> &empresas)
{
    QStringList lineas;
    for (const Empresa &e : empresas) {
        const QString nombre = e.Nombre.trimmed();
        const QString carpeta = e.Carpeta.trimmed();
        // An entry lacking its name or its folder is dropped, so the file may end up with fewer
        // companies than the list passed in.
        if (!nombre.isEmpty() && !carpeta.isEmpty())
            lineas.append(nombre + QLatin1Char(',') + carpeta);
    }
    return CodePage::lineasWindows(lineas);
}

// The model companies may be listed by bare name and are then placed under the companies folder,
// keeping the case as written: "Modelo" becomes DirectorioEmpresas + "Modelo/". Any other folder
// only gets its slashes normalised.
QString ResuelvoCarpetaEmpresa(const QString &carpeta)
{
    const QString escrita = conBarraFinal(carpeta.trimmed());
    const QString mayusculas = escrita.toUpper();
    if (mayusculas == QLatin1String("MODELO/") || mayusculas == QLatin1String("MODELOCONTALLE/") ||
        mayusculas == QLatin1String("MODELO CON TALLE/"))
        return DirectorioEmpresas + escrita;
    return escrita;
}

// The name must match exactly, case included, and the first match wins. The folder comes back as
// the file has it, not passed through ResuelvoCarpetaEmpresa. An empty result stands for a blank
// name, an unreadable file or an unknown company.
QString BuscoDirectorioEmpresa(const QString &nombre)
{
    const QString buscado = nombre.trimmed();
    if (buscado.isEmpty())
        return {};
    QByteArray contenido;
    if (!leoArchivo(RutaArchivoEmpresas(), contenido))
        return {};
    for (const Empresa &e : LeoEmpresas(contenido))
        if (e.Nombre == buscado)
            return e.Carpeta;
    return {};
}

bool AbroArchivoEmpresas()
{
    const QFileInfo carpeta(DirectorioEmpresas.isEmpty() ? QStringLiteral(".")
                                                         : DirectorioEmpresas);
    // A folder that is not there or refuses to be listed (an unreachable network folder) is a
    // fault the user must hear of.
    if (!carpeta.isDir()) {
        muestroFallo({76, QStringLiteral("No se ha encontrado la ruta de acceso")},
                     RutaArchivoEmpresas(), ConstantesInicio::TituloPrograma());
        return false;
    }
    if (!carpeta.isReadable() || !carpeta.isExecutable()) {
        muestroFallo({70, QStringLiteral("Permiso denegado")}, RutaArchivoEmpresas(),
                     ConstantesInicio::TituloPrograma());
        return false;
    }
    // Reaching this point with no file returns false without a message: a list not created yet is
    // not a fault.
    return QFileInfo(RutaArchivoEmpresas()).isFile();
}

bool PreparoArchivoEmpresas()
{
    const QString ruta = RutaArchivoEmpresas();
    const ArchivoCompartido::Cerrojo cerrojo(ruta, kTituloAbrir);
    if (!cerrojo.Tomado())
        return false;
    QFile f(ruta);
    QIODevice::OpenMode modo = QIODevice::WriteOnly | QIODevice::Append;
    // A file of a few bytes is what an interrupted write leaves: it is started anew, unless
    // it holds a company line (a short Linux folder fits in it).
    const qint64 largo = QFileInfo(ruta).size();
    // For example, "abc" has no comma and is truncated, while the five bytes "A,/d/" are a valid
    // line and are kept.
    if (largo >= 1 && largo <= 9) {
        QByteArray contenido;
        if (f.open(QIODevice::ReadOnly))
            contenido = f.readAll();
        // A QFile that is already open refuses a second open, so it is closed before being opened
        // for writing below.
        f.close();
        if (LeoEmpresas(contenido).isEmpty())
            modo = QIODevice::WriteOnly | QIODevice::Truncate;
    }
    if (!f.open(modo)) {
        muestroFallo(falloAlAbrir(ruta, false), ruta, kTituloAbrir);
        return false;
    }
    // The size is zero when the open has just created or truncated the file, or when it was
    // already empty. In any other case nothing is written.
    if (f.size() == 0) {
        const QByteArray modelos = EscriboEmpresas(empresasModelo());
        if (f.write(modelos) != modelos.size()) {
            muestroFallo(falloAlAbrir(ruta, false), ruta, kTituloAbrir);
            return false;
        }
    }
    return true;
}

bool LeoArchivoEmpresas(QList<Empresa> &empresas)
{
    QByteArray contenido;
    if (!leoArchivo(RutaArchivoEmpresas(), contenido))
        return false;
    empresas = LeoEmpresas(contenido);
    return true;
}

bool GraboArchivoEmpresas(const QList<Empresa> &empresas)
{
    const QString ruta = RutaArchivoEmpresas();
    // ListaDeEmpresas::grabo already holds the lock on this same path when it calls here, so
    // saving relies on the lock being takeable again by its holder.
    const ArchivoCompartido::Cerrojo cerrojo(ruta, kTituloAbrir);
    if (!cerrojo.Tomado())
        return false;
    // Written beside the old file and put in its place, so that a failure half-way never
    // leaves the installation with half a list.
    if (!ArchivoCompartido::Reemplazo(ruta, EscriboEmpresas(empresas))) {
        muestroFallo(falloAlAbrir(ruta, false), ruta, kTituloAbrir);
        return false;
    }
    return true;
}

// Reading and appending happen under one lock, so two workstations using it cannot both add the
// same entry. The file must already exist, unlike in PreparoArchivoEmpresas, and an entry already
// listed counts as success.
bool AgregoEmpresa(const Empresa &empresa)
{
    const QString ruta = RutaArchivoEmpresas();
    const ArchivoCompartido::Cerrojo cerrojo(ruta, kTituloAbrir);
    if (!cerrojo.Tomado())
        return false;
    QByteArray contenido;
    if (!leoArchivo(ruta, contenido))
        return false;
    const Empresa linea{empresa.Nombre.trimmed(), empresa.Carpeta.trimmed()};
    if (LeoEmpresas(contenido).contains(linea))
        return true;
    QFile f(ruta);
    // A last line without its end would join the new one.
    QByteArray agregado = contenido.isEmpty() || contenido.endsWith('\n') ? QByteArray() : "\r\n";
    agregado += EscriboEmpresas({linea});
    // The flush makes a full disk or a lost network folder show up here, while it can still be
    // reported, and not when the file closes.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(agregado) != agregado.size() ||
        !f.flush()) {
        muestroFallo(falloAlAbrir(ruta, false), ruta, kTituloAbrir);
        return false;
    }
    return true;
}

// The folder must already end in "/", because the file name is joined directly to it.
bool ClaveAdminAceptada(const QString &carpeta, const QString &tecleado)
{
    const QString ruta = carpeta + ConstantesInicio::ArchivoUsuarios;
    if (!QFileInfo::exists(ruta))
        return true;
    // The installation's master password is accepted for any company, whatever its users file
    // holds.
    if (ArchivoUsuarios::EsClaveMaestra(tecleado))
        return true;
    return ArchivoUsuarios::VerificoClave(carpeta, QStringLiteral("ADMIN"), tecleado);
}

bool EsCarpetaModelo(const QString &carpetaResuelta)
{
    return carpetaResuelta.contains(DirectorioModelo);
}

bool ListaDeEmpresas::Cargo(bool seleccion, const QString &ultimaEmpresa)
{
    m_empresas.clear();
    m_cambiado = false;
    m_ascendente = true;
    if (!PreparoArchivoEmpresas() || !LeoArchivoEmpresas(m_empresas))
        return false;
    // Taken before the swap below and kept as the file's state when read. grabo compares against
    // it to tell what other workstations added from what the user removed.
    m_leidas = m_empresas;
    const QString ultima = ultimaEmpresa.trimmed();
    const auto it = std::find_if(m_empresas.begin(), m_empresas.end(),
                                 [&](const Empresa &e) { return e.Nombre == ultima; });
    // The last company trades places with the first, the others staying put: A, B, C with C as the
    // last gives C, B, A. This does not count as a change to be saved.
    if (seleccion && it != m_empresas.end())
        std::iter_swap(m_empresas.begin(), it);
    return true;
}

// Returns the row where the company ends up, so the selection can follow it. At either end of the
// list nothing moves: Subo(0) asks for row -1 and gets 0 back.
int ListaDeEmpresas::intercambio(int fila, int otra)
{
    if (fila < 0 || otra < 0 || fila >= m_empresas.size() || otra >= m_empresas.size())
        return fila;
    m_empresas.swapItemsAt(fila, otra);
    m_cambiado = true;
    return otra;
}

int ListaDeEmpresas::Subo(int fila)
{
    return intercambio(fila, fila - 1);
}

int ListaDeEmpresas::Bajo(int fila)
{
    return intercambio(fila, fila + 1);
}

// Column 0 sorts by name and any other by folder. The direction flips on every call, whichever the
// column, so a first sort by name ascends and a following one by folder descends.
void ListaDeEmpresas::OrdenoPorColumna(int columna)
{
    const auto texto = [columna](const Empresa &e) -> QString {
        return (columna == 0 ? e.Nombre : e.Carpeta).toUpper();
    };
    const bool ascendente = m_ascendente;
    std::stable_sort(m_empresas.begin(), m_empresas.end(), [&](const Empresa &a, const Empresa &b) {
        return ascendente ? texto(a) < texto(b) : texto(b) < texto(a);
    });
    m_ascendente = !m_ascendente;
    m_cambiado = true;
}

int ListaDeEmpresas::SiguientePorInicial(int columna, int actual, QChar letra) const
{
    // The search starts below the current row and does not wrap round: with Ana, Beto, Alba and
    // the letter "a", row 0 leads to 2, and row 2 to -1. A current row of -1 starts from the top.
    for (int fila = std::max(actual + 1, 0); fila < m_empresas.size(); ++fila) {
        const Empresa &e = m_empresas.at(fila);
        if ((columna == 0 ? e.Nombre : e.Carpeta).startsWith(letra, Qt::CaseInsensitive))
            return fila;
    }
    return -1;
}

// The list shown is put on the file as it is now: a company that another workstation added
// since the list was read is kept after the others, and one it removed stays removed.
bool ListaDeEmpresas::grabo()
{
    // Held from the reading to the replacement, so that no other workstation's addition falls in
    // between and is lost.
    const ArchivoCompartido::Cerrojo cerrojo(RutaArchivoEmpresas(), kTituloAbrir);
    QList<Empresa> actuales;
    if (!cerrojo.Tomado() || !LeoArchivoEmpresas(actuales))
        return false;
    QList<Empresa> lista;
    for (const Empresa &e : std::as_const(m_empresas))
        if (actuales.contains(e))
            lista.append(e);
    // If A, B, C were read, the user removed B, and the file now holds A, B, D, the loop above
    // keeps A alone, as C has left the file. This one adds D and skips B, which was among those
    // read. The result is A, D.
    for (const Empresa &e : std::as_const(actuales))
        if (!m_leidas.contains(e))
            lista.append(e);
    if (!GraboArchivoEmpresas(lista))
        return false;
    // Both copies now equal the file, so the next save compares against what was just written.
    m_empresas = lista;
    m_leidas = lista;
    return true;
}

bool ListaDeEmpresas::GraboOrdenado()
{
    if (!m_cambiado)
        return true;
    // The flag stays up when the file was not replaced, so the user is asked again.
    if (!grabo())
        return false;
    m_cambiado = false;
    return true;
}

// Removal is saved at once, together with any reordering still pending, which is why the change
// flag is lowered afterwards. If saving fails the company returns to its row and the flag keeps
// its value.
bool ListaDeEmpresas::Elimino(int fila)
{
    if (fila < 0 || fila >= m_empresas.size())
        return false;
    const Empresa quitada = m_empresas.takeAt(fila);
    if (!grabo()) {
        m_empresas.insert(fila, quitada);
        return false;
    }
    m_cambiado = false;
    return true;
}

} // namespace RutinasGenerales
