/*
 * Stores the lines of a statement through RegistroBase's three-part key, and writes a line's
 * reconciliation match with direct updates of CODCONT and NROCOMP alone. ActualizarConciliacion
 * writes by key, whatever match the line holds now; ActualizarConciliacionSi adds the earlier
 * values to the WHERE; ActualizarConciliacionDesde calls it and turns zero rows into a notice and
 * false. All three take the new values from the record, so the setters must run first.
 */
#include "ClsExtracti.h"

#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

const QString kTituloConciliacion = QStringLiteral("Actualizando Nro.Comp. Renglón Extracto");

std::vector<Campo> camposExtracti()
{
    // The accessors in the header use these positions, FECHA 0 to FILLER 9, so a column put in the
    // middle shifts those after it. The three marked true form the key, in the order Leer, Existe
    // and Eliminar pass it.
    return {{QStringLiteral("FECHA"), T::Fecha, 0, true},
            {QStringLiteral("CUENTA"), T::Texto, 12, true},
            {QStringLiteral("RNG"), T::Texto, 4, true},
            {QStringLiteral("FECHARNG"), T::Fecha},
            {QStringLiteral("CODEXT"), T::Texto, 2},
            {QStringLiteral("CODCONT"), T::Texto, 2},
            {QStringLiteral("NROCOMP"), T::Texto, 8},
            {QStringLiteral("DH"), T::Texto, 1},
            {QStringLiteral("IMPORTE"), T::Doble},
            {QStringLiteral("FILLER"), T::Texto, 50}};
}

} // namespace

ClsExtracti::ClsExtracti()
    : RegistroBase(QStringLiteral("EXTRACTI"), QStringLiteral("Renglón Extracto"),
                   DescripcionTabla::Compartidas<camposExtracti>())
{
}

Esquema::Tabla ClsExtracti::Tabla()
{
    return DescripcionTabla::Tabla(QStringLiteral("EXTRACTI"), camposExtracti(), false);
}

QString ClsExtracti::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Renglón Extracto Existente.")
                     : QStringLiteral("Renglón Extracto Inexistente.");
}

bool ClsExtracti::Leer(const QDate &IDFecha, const QString &IDCuenta, const QString &IDRng,
                       bool MensajeInexistente)
{
    return LeerPorClave({IDFecha.toString(Qt::ISODate), IDCuenta, IDRng}, MensajeInexistente, {});
}

bool ClsExtracti::Existe(const QDate &IDFecha, const QString &IDCuenta, const QString &IDRng,
                         bool MensajeExistente)
{
    return ExistePorClave({IDFecha.toString(Qt::ISODate), IDCuenta, IDRng}, MensajeExistente);
}

bool ClsExtracti::Eliminar(const QDate &IDFecha, const QString &IDCuenta, const QString &IDRng)
{
    return EliminarPorClave({IDFecha.toString(Qt::ISODate), IDCuenta, IDRng});
}

bool ClsExtracti::ActualizarConciliacion()
{
    using RutinasBaseDatos::ValorTexto;
    qint32 afectados = 0;
    // The line is found by the date, account and number the record holds, with no arguments to
    // override them, so these must be the stored ones.
    if (!ejecuto(QStringLiteral("UPDATE EXTRACTI SET CODCONT = ?, NROCOMP = ? WHERE FECHA = ? "
                                "AND CUENTA = ? AND RNG = ?"),
                 {ValorTexto(CODCONT()), ValorTexto(NROCOMP()), Fecha(), ValorTexto(Cuenta()),
                  ValorTexto(RNG())},
                 kTituloConciliacion, &afectados))
        return false;
    if (afectados == 0) {
        aviso(QStringLiteral("El registro ya no existe"), kTituloConciliacion);
        return false;
    }
    return true;
}

bool ClsExtracti::ActualizarConciliacionSi(const QString &codigo, const QString &numero,
                                           qint32 &afectados)
{
    using RutinasBaseDatos::ValorTexto;
    // The record already holds the new match, which is why the old one comes as arguments. Say a
    // line was read with both empty and is to get number "00000012": if another workstation has
    // filled in NROCOMP since, the condition on the old number fails and no row changes.
    QVariantList valores{ValorTexto(CODCONT()), ValorTexto(NROCOMP()), Fecha(),
                         ValorTexto(Cuenta()), ValorTexto(RNG())};
    const QString sentencia =
        QStringLiteral("UPDATE EXTRACTI SET CODCONT = ?, NROCOMP = ? WHERE FECHA = ? AND "
                       "CUENTA = ? AND RNG = ? AND ") +
        ComoSeLeyo({.nombre = QStringLiteral("CODCONT")}, ValorTexto(codigo), valores) +
        QStringLiteral(" AND ") +
        ComoSeLeyo({.nombre = QStringLiteral("NROCOMP")}, ValorTexto(numero), valores);
    // Zero rows is not an error here: the result is true and the caller must look at afectados.
    afectados = 0;
    return ejecuto(sentencia, valores, kTituloConciliacion, &afectados);
}

bool ClsExtracti::ActualizarConciliacionDesde(const QString &codigoAnterior,
                                              const QString &numeroAnterior)
{
    qint32 afectados = 0;
    if (!ActualizarConciliacionSi(codigoAnterior, numeroAnterior, afectados))
        return false;
    // Zero stands for a changed line and for a deleted one alike; the notice is the same for both.
    if (afectados == 0) {
        aviso(QStringLiteral("El renglón ") + RNG() +
                  QStringLiteral(" del extracto fue cambiado por otro puesto."),
              kTituloConciliacion);
        return false;
    }
    return true;
}
