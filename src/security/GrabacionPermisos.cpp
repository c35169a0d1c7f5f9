/*
 * Saves the user maintenance window's changes to the users file and to the per-user rows keyed by
 * prefix and name. The save is a three-way merge: what the window read, what it holds now and what
 * the file holds under the lock are compared, and a clash on the same header field or user stops
 * it before anything is written. Rows are then deleted and inserted inside a transaction, the file
 * is written, and the commit comes last. Loading uses the same key layout as writing, and the row
 * snapshots taken at reading are compared with fresh ones at saving. The state's per-user lists
 * share one index, so they must grow and shrink together.
 */
#include "GrabacionPermisos.h"

#include "ArchivoCompartido.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace {

const QString kPrefijoRestricciones = QStringLiteral("SI631");

// The name is filled to a fixed width because rows are found and deleted by key prefix: unpadded,
// the prefix for ANA would also match the rows of ANABEL.
QString nombreDeClave(const QString &usuario)
{
    return RutinasPemrin::CompletoEspacios(usuario.trimmed(), ArchivoUsuarios::kLargoNombre);
}

bool borroPrefijo(const QString &prefijo)
{
    return RutinasDorsel::GraboTablas(QStringLiteral("L"), prefijo, {});
}

bool insertoFila(const QString &clave, const QString &funcion)
{
    RutinasGenerales::LimpioParametros();
    return RutinasDorsel::GraboTablas(QStringLiteral("I"), clave, funcion);
}

// Restriction rows go one kind at a time, so only the letters listed in kClasesRestriccion are
// deleted. The first failure stops the work and leaves the undoing to the caller's transaction.
bool borroUsuario(const QString &usuario)
{
    if (!borroPrefijo(kPrefijoBloqueos + nombreDeClave(usuario)))
        return false;
    for (const MantenimientoUsuarios::ClaseRestriccion &c :
         MantenimientoUsuarios::kClasesRestriccion)
        if (!borroPrefijo(kPrefijoRestricciones + nombreDeClave(usuario) + c.letra))
            return false;
    return true;
}

// Replaces the user's rows instead of updating them: each prefix is emptied first, so a lock or
// code taken away in the window leaves no old row behind. It must run inside a transaction, since
// a failed insert comes after the old rows are gone.
bool reescriboUsuario(const QString &usuario, const std::array<QString, kEntradasBloqueo> &bloqueos,
                      const MantenimientoUsuarios::CodigosRestringidos &codigos,
                      const TablaBloqueos &tabla)
{
    if (!borroPrefijo(kPrefijoBloqueos + nombreDeClave(usuario)))
        return false;
    for (int e = 0; e < kEntradasBloqueo; ++e) {
        // A row is written only for an entry that has a form and at least one S in its lock
        // string; an entry without an S is represented by having no row.
        const QString &forma = tabla.Entradas()[e].forma;
        if (!forma.isEmpty() && bloqueos[e].contains(u'S') &&
            !insertoFila(kPrefijoBloqueos + nombreDeClave(usuario) + forma,
                         RutinasPemrin::CompletoEspacios(bloqueos[e], 100)))
            return false;
    }
    for (std::size_t k = 0; k < MantenimientoUsuarios::kClasesRestriccion.size(); ++k) {
        const MantenimientoUsuarios::ClaseRestriccion &c =
            MantenimientoUsuarios::kClasesRestriccion[k];
        const QString prefijo = kPrefijoRestricciones + nombreDeClave(usuario) + c.letra;
        if (!borroPrefijo(prefijo))
            return false;
        // The packed text is cut at the kind's width and each code becomes part of a key, with an
        // empty text. With width 4, "00010002" gives two rows, from positions 0 and 4; a tail
        // shorter than the width is not written.
        for (qsizetype i = 0; i + c.ancho <= codigos[k].size(); i += c.ancho)
            if (!insertoFila(prefijo + codigos[k].mid(i, c.ancho), {}))
                return false;
    }
    return true;
}

using ArchivoUsuarios::Cabecera;
using ArchivoUsuarios::Usuario;

// The pointer leads into the list passed in, so it holds only while that list is neither changed
// nor destroyed.
const Usuario *llamado(const QList<Usuario> &lista, const QString &nombre)
{
    for (const Usuario &u : lista)
        if (u.Nombre.trimmed() == nombre.trimmed())
            return &u;
    return nullptr;
}

// The same user's data, wherever the file keeps its record.
bool mismo(const Usuario &a, const Usuario &b)
{
    Usuario c = a;
    c.Registro = b.Registro;
    return c == b;
}

// The header this save writes: the file's, with each field the window changed over what it
// read; a field that another workstation changed too (to another value) is named.
Cabecera compongoCabecera(const Cabecera &leida, const Cabecera &mia, const Cabecera &actual,
                          bool &ajena)
{
    Cabecera resultado = actual;
    const auto tomo = [&](auto Cabecera::*campo) {
        if (mia.*campo == leida.*campo)
            return;
        // Example with a minimum length read as 6 and set to 8 here: if the file still has 6, 8 is
        // written; if it has 8 already, there is no clash; if it has 10, the clash is flagged.
        if (actual.*campo != leida.*campo && actual.*campo != mia.*campo)
            ajena = true;
        resultado.*campo = mia.*campo;
    };
    // Only the fields listed here carry the window's changes into the file, so a new header field
    // needs its own line or its edits are dropped.
    tomo(&Cabecera::ClaveAdmin);
    tomo(&Cabecera::FechaClaveAdmin);
    tomo(&Cabecera::LargoMinimo);
    tomo(&Cabecera::DiasVencimiento);
    tomo(&Cabecera::ClavesNoRepetibles);
    tomo(&Cabecera::IntentosPermitidos);
    tomo(&Cabecera::SistemaBloqueado);
    tomo(&Cabecera::ClaveAdminP);
    tomo(&Cabecera::FechaClaveAdminP);
    tomo(&Cabecera::AdminPInhabilitado);
    return resultado;
}

// The users this save writes: the file's as they are now, in its order, with each user the
// window changed, added or deleted over what it read; a user that another workstation
// changed, added or deleted too (otherwise than this window) is named.
QList<Usuario> compongoUsuarios(const QList<Usuario> &leidos, const QList<Usuario> &mios,
                                const QList<Usuario> &actuales, QStringList &ajenos)
{
    QList<Usuario> resultado = actuales;
    // The position is searched again for each user because removals below shift the indexes.
    const auto indiceEn = [&resultado](const QString &nombre) -> qsizetype {
        for (qsizetype i = 0; i < resultado.size(); ++i)
            if (resultado[i].Nombre.trimmed() == nombre.trimmed())
                return i;
        return -1;
    };
    for (const Usuario &leido : leidos) {
        const Usuario *mio = llamado(mios, leido.Nombre);
        // A user the window left alone is skipped, which keeps the file's present version, even if
        // it was changed or deleted there meanwhile.
        if (mio != nullptr && mismo(*mio, leido))
            continue;
        const qsizetype i = indiceEn(leido.Nombre);
        const bool comoLoLei = i >= 0 && mismo(resultado[i], leido);
        // The file may already hold the result this window wants: the same edited data, or no such
        // user when the window deleted it. Neither counts as a clash.
        const bool comoLoDejo = mio != nullptr ? i >= 0 && mismo(resultado[i], *mio) : i < 0;
        if (!comoLoLei && !comoLoDejo) {
            ajenos << QStringLiteral("el usuario ") + leido.Nombre.trimmed();
            continue;
        }
        if (mio == nullptr) {
            if (i >= 0)
                resultado.removeAt(i);
        } else {
            // Here the index cannot be -1, since for a user still in the window both tests above
            // require it to be found. The record number kept is the file's current one, not the
            // one the window read.
            const int registro = resultado[i].Registro;
            resultado[i] = *mio;
            resultado[i].Registro = registro;
        }
    }
    for (const Usuario &mio : mios) {
        if (llamado(leidos, mio.Nombre) != nullptr)
            continue;
        // A user unknown at reading is new in this window. If the file has meanwhile gained the
        // same name with equal data nothing is added, which avoids a duplicate.
        const qsizetype i = indiceEn(mio.Nombre);
        if (i < 0)
            resultado.append(mio);
        else if (!mismo(resultado[i], mio))
            ajenos << QStringLiteral("el usuario ") + mio.Nombre.trimmed();
    }
    return resultado;
}

// Joins names for the message: one name stands alone, three give "a, b y c", and an empty list
// gives an empty text.
QString enumero(const QStringList &nombres)
{
    if (nombres.size() < 2)
        return nombres.value(0);
    return nombres.mid(0, nombres.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") +
           nombres.last();
}

} // namespace

namespace MantenimientoUsuarios {

CodigosRestringidos CargoCodigosUsuarios(const QString &usuario)
{
    CodigosRestringidos codigos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"),
                                   kPrefijoRestricciones + nombreDeClave(usuario));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        // The letter sits at position 13, after the 5-character prefix and a name 8 wide, and the
        // code starts at 14. The code is padded again so that a key returned without its trailing
        // blanks still fills its slot: "12" of kind S becomes 12 and two blanks. Rows with another
        // letter are ignored.
        for (std::size_t k = 0; k < kClasesRestriccion.size(); ++k)
            if (clave.mid(13, 1) == kClasesRestriccion[k].letra)
                codigos[k] +=
                    RutinasPemrin::CompletoEspacios(clave.mid(14), kClasesRestriccion[k].ancho);
    }
    return codigos;
}

// Save conflicts are detected by comparing these lists whole, so the order of the rows matters.
// The text is trimmed so that its blank filling does not count as a difference.
QStringList FilasDe(const QString &usuario)
{
    QStringList filas;
    for (const QString &prefijo : {kPrefijoBloqueos, kPrefijoRestricciones}) {
        Recordset rst;
        RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE, FUNCION"),
                                       prefijo + nombreDeClave(usuario));
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Texto(QStringLiteral("CLAVE")) + QLatin1Char('=') +
                         rst.Texto(QStringLiteral("FUNCION")).trimmed();
    }
    return filas;
}

void EstadoUsuarios::Agrego(const ArchivoUsuarios::Usuario &usuario,
                            const std::array<QString, kEntradasBloqueo> &bloqueosUsuario,
                            const CodigosRestringidos &codigosUsuario)
{
    usuarios.append(usuario);
    bloqueos.append(bloqueosUsuario);
    codigos.append(codigosUsuario);
    cambiados.append(QString());
}

// Takes the user out of the four parallel lists only. Its rows are deleted at the save only if its
// name is also in eliminados.
void EstadoUsuarios::Quito(qsizetype indice)
{
    usuarios.removeAt(indice);
    bloqueos.removeAt(indice);
    codigos.removeAt(indice);
    cambiados.removeAt(indice);
}

qsizetype EstadoUsuarios::Indice(const QString &nombre) const
{
    for (qsizetype i = 0; i < usuarios.size(); ++i)
        if (usuarios[i].Nombre.trimmed() == nombre.trimmed())
            return i;
    return -1;
}

// Both marks are needed: the save looks at the per-index names only when the general flag is set.
// The index must be valid.
void EstadoUsuarios::MarcoCambiado(qsizetype indice)
{
    cambiados[indice] = usuarios[indice].Nombre;
    cambiado = true;
}

bool GrabaPermisos(const QString &carpeta, EstadoUsuarios &estado, const TablaBloqueos &tabla,
                   const QString &titulo, bool *releer)
{
    if (releer != nullptr)
        *releer = false;
    // The file is held from its reading to its write, so that no other workstation's save
    // comes between them.
    const ArchivoCompartido::Cerrojo cerrojo(ArchivoUsuarios::Ruta(carpeta), titulo);
    if (!cerrojo.Tomado())
        return false;
    Cabecera cabeceraActual;
    QList<Usuario> actuales;
    if (!ArchivoUsuarios::Leo(carpeta, cabeceraActual, actuales, titulo))
        return false;
    bool cabeceraAjena = false;
    const Cabecera cabecera =
        compongoCabecera(estado.cabeceraLeida, estado.cabecera, cabeceraActual, cabeceraAjena);
    QStringList ajenos;
    if (cabeceraAjena)
        ajenos << QStringLiteral("las reglas y las claves de los administradores");
    const QList<Usuario> usuarios =
        compongoUsuarios(estado.leidos, estado.usuarios, actuales, ajenos);
    // The rows of the users this save rewrites, as the window read them: every save of them
    // holds the users file's lock, so that they cannot change between this reading and the
    // writes below.
    QStringList reescritos = estado.eliminados;
    if (estado.cambiado)
        for (const QString &c : std::as_const(estado.cambiados))
            if (!c.isEmpty())
                reescritos << c;
    for (const QString &nombre : std::as_const(reescritos)) {
        const auto leidas = estado.filasLeidas.constFind(nombre.trimmed());
        const QString ajeno = QStringLiteral("el usuario ") + nombre.trimmed();
        // A name with no snapshot has nothing to compare and passes. The text built here matches
        // the one from the user merge, so a user found by both checks is named once.
        if (leidas != estado.filasLeidas.cend() && FilasDe(nombre) != *leidas &&
            !ajenos.contains(ajeno))
            ajenos << ajeno;
    }
    if (!ajenos.isEmpty()) {
        const bool otraVez = GrabacionRegistro::OfrezcoReleer(enumero(ajenos), titulo);
        if (releer != nullptr)
            *releer = otraVez;
        return false;
    }
    // The transaction starts only after the clash question is answered, so none stays open while
    // the message waits. The early returns below leave without a commit.
    Transaccion transaccion(Gestion());
    if (!transaccion.Iniciada())
        return false;
    // Deletions come before rewrites so that a user deleted and then added again under the same
    // name keeps the rows written for the new one.
    for (const QString &eliminado : std::as_const(estado.eliminados))
        if (!borroUsuario(eliminado))
            return false;
    if (estado.cambiado)
        for (qsizetype i = 0; i < estado.usuarios.size(); ++i)
            if (!estado.cambiados[i].isEmpty() &&
                !reescriboUsuario(estado.usuarios[i].Nombre, estado.bloqueos[i], estado.codigos[i],
                                  tabla))
                return false;
    // The file goes last before the commit: a rollback then leaves rows and file as they were.
    const ArchivoUsuarios::Contenido anterior = ArchivoUsuarios::LeoContenido(carpeta);
    if (!ArchivoUsuarios::GraboArchivo(carpeta, cabecera, usuarios, titulo))
        return false;
    // The file is already written at this point and the transaction cannot undo it, so a failed
    // commit puts back the contents taken just before the write.
    if (!transaccion.commit()) {
        const bool restaurado = ArchivoUsuarios::RestauroContenido(carpeta, anterior, titulo);
        Dialogos::MsgBox(
            QStringLiteral("No se pudieron grabar los permisos de los usuarios en la base de "
                           "datos.") +
                (restaurado ? QStringLiteral(" El archivo de usuarios quedó como estaba.")
                            : QString()),
            Dialogos::Icono::Critico, titulo);
        return false;
    }
    estado.eliminados.clear();
    // The names are blanked one by one because the list must keep one entry per user.
    for (QString &c : estado.cambiados)
        c.clear();
    estado.cambiado = false;
    // What the window holds is what it wrote; what it did not change (another workstation's
    // users) counts as unchanged at a later save, so that their version stays.
    estado.cabeceraLeida = estado.cabecera;
    estado.leidos = estado.usuarios;
    // Snapshots are taken again so that the next save does not mistake this window's own writes
    // for another workstation's. The names come from a separate copy, which the clearing above
    // does not empty.
    for (const QString &nombre : std::as_const(reescritos))
        if (estado.filasLeidas.contains(nombre.trimmed()))
            estado.filasLeidas.insert(nombre.trimmed(), FilasDe(nombre));
    return true;
}

} // namespace MantenimientoUsuarios
