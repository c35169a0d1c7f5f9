/*
 * Maps the serial number table onto the generic record class. One column list feeds both the
 * record and the table description, and each operation packs article and number into a key that
 * the base class reads, tests or deletes by. Eliminar does not call VerificarEliminacion, so a
 * caller that wants that check makes it first.
 */
#include "ClsNroserie.h"

#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposNroserie()
{
    // The position here is the index the accessors use: NUMERO is 1, FECSALIDA 6, OBSER 14. A
    // column inserted or moved in the middle leaves the getters and setters after it on the wrong
    // field.
    return {{QStringLiteral("ARTICULO"), T::Texto, 20, true},
            {QStringLiteral("NUMERO"), T::Texto, 15, true},
            {QStringLiteral("FECENTRADA"), T::Fecha},
            {QStringLiteral("COMENTRADA"), T::Texto, 12},
            {QStringLiteral("PROVEEDOR"), T::Texto, 15},
            {QStringLiteral("RAZSOCPROV"), T::Texto, 60},
            {QStringLiteral("FECSALIDA"), T::Fecha},
            {QStringLiteral("COMSALIDA"), T::Texto, 12},
            {QStringLiteral("CLIENTE"), T::Texto, 15},
            {QStringLiteral("RAZSOCCLI"), T::Texto, 60},
            {QStringLiteral("DEPOSITO"), T::Texto, 2},
            {QStringLiteral("FECHAVTO"), T::Fecha},
            {QStringLiteral("DESPACHO"), T::Texto, 12},
            {QStringLiteral("PARTIDA"), T::Texto, 12},
            {QStringLiteral("OBSER"), T::Texto, 100}};
}

// A blank id gives way to the record's own number, so the warning can still name one when the
// caller passed none.
QString numeroAviso(const QString &id, const QString &propio)
{
    return id.trimmed().isEmpty() ? propio : id;
}

} // namespace

ClsNroserie::ClsNroserie()
    : RegistroBase(QStringLiteral("NROSERIE"), QStringLiteral("Numero de Serie"),
                   DescripcionTabla::Compartidas<camposNroserie>())
{
}

Esquema::Tabla ClsNroserie::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("NROSERIE"), camposNroserie(), false);
}

QString ClsNroserie::Aviso(bool existente, const QStringList &claves) const
{
    // Only the second key is shown, and value(1) yields an empty string on a shorter list. Keys
    // "A1" and "77" with existente false give "Nroserie 77 Inexistente."
    return QStringLiteral("Nroserie ") + claves.value(1) +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}

bool ClsNroserie::Leer(const QString &IDArticulo, const QString &IDNumero, bool MensajeInexistente,
                       const QString &Clausula)
{
    if (Clausula.trimmed().isEmpty())
        return LeerPorClave({IDArticulo, IDNumero}, MensajeInexistente, {});
    // A statement of the caller's own: the warning still names the number asked for.
    return LeerConsulta(Clausula, {}, MensajeInexistente,
                        Aviso(false, {QString(), numeroAviso(IDNumero, NUMERO())}));
}

bool ClsNroserie::Existe(const QString &IDArticulo, const QString &IDNumero, bool MensajeExistente)
{
    return ExistePorClave({IDArticulo, IDNumero}, MensajeExistente);
}

bool ClsNroserie::VerificarEliminacion(const QString &IDArticulo, const QString &IDNumero,
                                       bool MensajeEliminacion)
{
    // Same order as the ids passed in: entry 0 fills the ARTICULO placeholder and entry 1 the
    // NROSERIE one.
    const QStringList clave = clavesEfectivas({IDArticulo, IDNumero});
    return NadaImpide(
        {{QStringLiteral("SELECT * FROM ITSERIE WHERE ARTICULO = ? AND NROSERIE = ?"),
          {RutinasBaseDatos::ValorTexto(clave[0]), RutinasBaseDatos::ValorTexto(clave[1])},
          QStringLiteral("Numero de Serie Con Movimientos en Items. No puede ser "
                         "Eliminado.")}},
        MensajeEliminacion, {});
}

bool ClsNroserie::Eliminar(const QString &IDArticulo, const QString &IDNumero)
{
    return EliminarPorClave({IDArticulo, IDNumero});
}
