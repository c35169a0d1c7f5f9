/*
 * Describes the columns of APROBADORES and RASITEMS, and reads, checks and deletes approvers by
 * their user. One field list feeds both the record, whose accessors reach a value by its position,
 * and the table's schema, so the two keep the same columns. The public calls wrap the single key
 * in a list and leave the work to the base class, while Titulo and Aviso supply this table's
 * wording.
 */
#include "ClsAprobadores.h"

#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// The position of each entry is the index that the header's accessors use: USUARIO is 0, MONTO is
// 3, MONTOPAC2 is 11. A column put in the middle shifts the ones after it, so their accessors must
// be renumbered with it.
std::vector<Campo> camposAprobadores()
{
    const QString no = QStringLiteral("N");
    return {
        {.nombre = QStringLiteral("USUARIO"), .largo = 8, .clave = true},
        {.nombre = QStringLiteral("NOMBRE"), .largo = 30},
        {.nombre = QStringLiteral("EMAIL"), .largo = 60},
        {.nombre = QStringLiteral("MONTO"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CONDICION"), .largo = 1, .porDefecto = no},
        {.nombre = QStringLiteral("TIPOAPROB"), .largo = 1, .porDefecto = no},
        {.nombre = QStringLiteral("AVISOS"), .largo = 1, .porDefecto = no},
        {.nombre = QStringLiteral("MONTOPAC"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CONDICIONPAC"), .largo = 1, .porDefecto = no},
        {.nombre = QStringLiteral("TIPOAPROBPAC"), .largo = 1, .porDefecto = no},
        {.nombre = QStringLiteral("AVISOSPAC"), .largo = 1, .porDefecto = no},
        {.nombre = QStringLiteral("MONTOPAC2"),
         .tipo = T::Doble,
         .instalacion = QStringLiteral("GISP"),
         .siempreEnActualizacion = false},
    };
}

} // namespace

ClsAprobadores::ClsAprobadores()
    : RegistroBase(QStringLiteral("APROBADORES"), QStringLiteral("Aprobadores"),
                   DescripcionTabla::Compartidas<camposAprobadores>())
{
}

Esquema::Tabla ClsAprobadores::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("APROBADORES"), camposAprobadores(), false);
}

Esquema::Tabla ClsAprobadores::TablaSuperiores()
{
    // A superior is kept once per kind and approver.
    return {
        QStringLiteral("RASITEMS"),
        {Esquema::Texto("TIPO", 1), Esquema::Texto("APROBADOR", 8), Esquema::Texto("SUPERIOR", 8)},
        Esquema::Nombres({"TIPO", "APROBADOR", "SUPERIOR"}),
        {Esquema::Nombres({"APROBADOR"})}};
}

QString ClsAprobadores::Titulo(Operacion operacion) const
{
    if (operacion == Operacion::Leer)
        return QStringLiteral("Leyendo Aprobador");
    return RegistroBase::Titulo(operacion);
}

QString ClsAprobadores::Aviso(bool existente, const QStringList &claves) const
{
    // value(0) yields an empty text for an empty list, so the message is still formed. With the
    // key ANA and existente false it reads "Aprobador ANA Inexistente."
    return QStringLiteral("Aprobador ") + claves.value(0) +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}

bool ClsAprobadores::Leer(const QString &IDUsuario, bool MensajeInexistente,
                          const QString &poClausula)
{
    return LeerPorClave({IDUsuario}, MensajeInexistente, poClausula);
}

bool ClsAprobadores::Existe(const QString &IDUsuario, bool MensajeExistente)
{
    return ExistePorClave({IDUsuario}, MensajeExistente);
}

bool ClsAprobadores::EliminarSuperiores(const QString &IDUsuario)
{
    // The key goes through clavesEfectivas before it is bound, so a blank argument deletes the
    // superiors of the approver held in the record.
    return ejecuto(ConexionActiva()->DeleteFrom + QStringLiteral(" RASITEMS WHERE APROBADOR = ?"),
                   {RutinasBaseDatos::ValorTexto(clavesEfectivas({IDUsuario}).value(0))},
                   QStringLiteral("Eliminando Superiores"));
}

bool ClsAprobadores::Eliminar(const QString &IDUsuario)
{
    if (!EliminarSuperiores(IDUsuario))
        return false;
    return EliminarPorClave({IDUsuario});
}
