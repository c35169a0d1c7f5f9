/*
 * Keeps the restriction rows, whose key alone carries the data: prefix, user padded to eight
 * characters, kind letter and code. The two list filters ask codigosRestringidos for the logged-in
 * user's codes and drop the matching entries, while the other two functions walk the keys of all
 * users. Keys are cut at fixed positions, so the padding used when a row is written and the
 * offsets used when it is read must change together.
 */
#include "RestriccionesUsuarios.h"

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "EmpresaActual.h"
#include "ListaDeSeleccion.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace {

const QString kPrefijo = QStringLiteral("SI631");

// The keys of the restriction rows that begin with the prefix, in key order.
QStringList claves(const QString &prefijo = kPrefijo)
{
    // The keys are copied out first, so a caller can delete rows while it walks the list.
    QStringList lista;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), prefijo);
    for (; !rst.Eof(); rst.MoveNext())
        lista << rst.Texto(QStringLiteral("CLAVE"));
    return lista;
}

// The codes of the kind that the logged-in user may not use: the rows of the user's profile
// user when it has one, else its own; SUPER, logged in or as the profile, has none.
QStringList codigosRestringidos(const QString &tipo, int ancho)
{
    const QString usuario = ArchivoUsuarios::UsuarioConectado();
    const QString perfil = ArchivoUsuarios::PerfilDelConectado();
    const QLatin1String super("SUPER");
    QStringList codigos;
    if (usuario.trimmed() == super || perfil.trimmed() == super)
        return codigos;
    // Without the padding, "CAJA" with kind "D" would also match the rows of a user named
    // "CAJADOS".
    const QString duenio = (perfil.trimmed().isEmpty() ? usuario : perfil)
                               .leftJustified(ArchivoUsuarios::kLargoNombre, u' ', true);
    // Five characters of prefix, eight of user and one of kind put the code at position 14:
    // "SI631CAJA    D0012" with a width of 4 gives "0012".
    for (const QString &clave : claves(kPrefijo + duenio + tipo))
        codigos << clave.mid(14, ancho).trimmed();
    return codigos;
}

} // namespace

namespace RutinasDorsel {

void QuitoItemsRestringidos(ComboMultiColumna &combo, const QString &tipo, int ancho)
{
    for (const QString &codigo : codigosRestringidos(tipo, ancho))
        for (int i = 0; i < combo.count(); ++i)
            if (combo.List(i).left(ancho) == codigo) {
                // Removal shifts the later entries, so the loop ends here; a code drops only its
                // first match.
                combo.removeItem(i);
                break;
            }
    if (combo.count() > 0)
        combo.setCurrentIndex(0);
}

void QuitoItemsRestringidos(ListaDeSeleccion &lista, const QString &tipo, int ancho)
{
    for (const QString &codigo : codigosRestringidos(tipo, ancho))
        for (int i = 0; i < lista.count(); ++i)
            if (lista.List(i).left(ancho) == codigo) {
                // takeItem only detaches the item, so it has to be freed here.
                delete lista.takeItem(i);
                break;
            }
}

bool ExistenRestricciones(const QString &tipo)
{
    if (!ControlDeClaves)
        return false;
    for (const QString &clave : claves())
        if (clave.mid(13, 1) == tipo)
            return true;
    return false;
}

bool ActualizoRestriccionesUsuarios(const QString &accion, const QString &tipo,
                                    const QString &codigo)
{
    // Kind and code as they stand from position 13 of a key: "D" and "0012" give "D0012".
    const QString buscado = QString(tipo + codigo).trimmed();
    Transaccion transaccion(Gestion());
    if (accion == QLatin1String("B")) {
        for (const QString &clave : claves())
            if (clave.mid(13).trimmed() == buscado &&
                !RutinasDorsel::GraboTablas(QStringLiteral("D"), clave, {}))
                return false;
        return transaccion.commit();
    }
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    if (!ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios,
                              QStringLiteral("Restricciones de Usuarios")))
        return false;
    for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
        if (u.Nombre.isEmpty() || u.Nombre == QLatin1String("SUPER"))
            continue;
        // Padded as codigosRestringidos expects; a shorter name would move the kind letter away
        // from position 13.
        const QString clave = kPrefijo + u.Nombre.leftJustified(8, QLatin1Char(' ')) + buscado;
        if (!RutinasPemrin::LeoFuncionTablas(clave).isEmpty())
            continue;
        RutinasGenerales::LimpioParametros();
        if (!RutinasDorsel::GraboTablas(QStringLiteral("I"), clave, {}))
            return false;
    }
    return transaccion.commit();
}

} // namespace RutinasDorsel
