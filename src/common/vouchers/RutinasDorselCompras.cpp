/*
 * Fills numbered print labels with the approvers and requisition data behind a purchase order
 * item, and reads the accounts to charge from a requisition item. The label functions go from the
 * order item to its requisition through the department, number and item stored in the order's row,
 * and stop when that row is not found. LeoImputacionRequerimiento is given the requisition keys
 * directly. User names come from a reader installed at run time and shared by the whole program;
 * until one is installed, the names stay blank.
 */
#include "RutinasDorselCompras.h"

#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelCuentas.h"

namespace RutinasDorsel {

namespace {

// Created on first use, so it exists however early InstaloNombresUsuarios is called. It is
// returned by reference because installing assigns to it.
LectorNombreUsuario &lectorNombres()
{
    static LectorNombreUsuario lector;
    return lector;
}

QString nombreUsuario(const QString &usuario)
{
    if (usuario.isEmpty() || !lectorNombres())
        return {};
    return lectorNombres()(usuario);
}

// Grows the list with empty labels up to the slot asked for, so writing slot 34 in an empty list
// leaves 35 elements. Slots other than casilla keep their text.
void pongo(QStringList &etiquetas, int casilla, const QString &texto)
{
    while (etiquetas.size() <= casilla)
        etiquetas << QString();
    etiquetas[casilla] = texto;
}

// The values replace the question marks by position, so their order must follow the WHERE clause.
// The columns are read only when this returns true.
bool leoCompra(Recordset &rst, const QString &sentencia, const QVariantList &valores)
{
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 3, 3, Gestion()) != 0;
}

// Trimming makes a column of blanks count as empty in the tests below, and gives clean keys for
// the next query.
QString recortado(const Recordset &rst, const char *columna)
{
    return rst.Texto(QLatin1String(columna)).trimmed();
}

// The order item's row, with the requisition item it came from.
bool leoItemOrden(Recordset &rst, const QString &proveedor, const QString &numero,
                  const QString &item)
{
    // A blank order number or item is treated as not found, without a query.
    if (numero.trimmed().isEmpty() || item.trimmed().isEmpty())
        return false;
    return leoCompra(
        rst,
        QStringLiteral("SELECT DEPARTAMENTO, NROREQ, ITEMREQ, PLANILLA, DESADIC FROM OCITEMS "
                       "WHERE PROVEEDOR = ? AND NUMERO = ? AND ITEM = ?"),
        {proveedor.trimmed(), numero.trimmed(), item.trimmed()});
}

// Expects keys already trimmed, which its callers take care of.
bool leoItemRequerimiento(Recordset &rst, const QString &departamento, const QString &numero,
                          const QString &item)
{
    return leoCompra(rst,
                     QStringLiteral("SELECT SECTOR, COMPRADOR, IMPUTACION, CCOSTOS, ANEGOCIO FROM "
                                    "REQITEMS WHERE DEPARTAMENTO = ? AND NUMERO = ? AND ITEM = ?"),
                     {departamento, numero, item});
}

} // namespace

void InstaloNombresUsuarios(LectorNombreUsuario lector)
{
    lectorNombres() = std::move(lector);
}

// When the order item is not found, the labels keep what the caller had in them.
void CargoAprobadoresOrden(QStringList &etiquetas, const QString &proveedor, const QString &numero,
                           const QString &item)
{
    Recordset oc;
    if (!leoItemOrden(oc, proveedor, numero, item))
        return;
    const QString departamento = recortado(oc, "DEPARTAMENTO");
    const QString requerimiento = recortado(oc, "NROREQ");
    const QString itemRequerimiento = recortado(oc, "ITEMREQ");
    Recordset prov;
    if (leoCompra(prov,
                  QStringLiteral("SELECT USRAPROB1, USRAPROB2, USRAPROB3 FROM REQPROV WHERE "
                                 "DEPARTAMENTO = ? AND NUMERO = ? AND ITEM = ? AND PROVEEDOR = ?"),
                  {departamento, requerimiento, itemRequerimiento, proveedor.trimmed()})) {
        // Each approver fills two slots three apart: the user code in 31 to 33 and the name in 34
        // to 36. The second one goes to 32 and 35.
        for (int i = 0; i < 3; ++i) {
            const QString usuario =
                prov.Texto(QStringLiteral("USRAPROB") + QString::number(i + 1)).trimmed();
            pongo(etiquetas, 31 + i, usuario);
            pongo(etiquetas, 34 + i, nombreUsuario(usuario));
        }
    }
    // Read whether or not the supplier's approval row exists, so sector and buyer can appear
    // without approvers.
    Recordset req;
    if (leoItemRequerimiento(req, departamento, requerimiento, itemRequerimiento)) {
        pongo(etiquetas, 29, recortado(req, "SECTOR"));
        pongo(etiquetas, 30, recortado(req, "COMPRADOR"));
    }
}

void CargoDatosRequerimiento(QStringList &etiquetas, const QString &proveedor,
                             const QString &numero, const QString &item)
{
    Recordset oc;
    if (!leoItemOrden(oc, proveedor, numero, item))
        return;
    const char *columnas[] = {"DEPARTAMENTO", "NROREQ", "ITEMREQ", "PLANILLA"};
    // Fills slots 44 to 47. The first three are read back below as the requisition's keys, so this
    // has to run first.
    for (int i = 0; i < 4; ++i)
        pongo(etiquetas, 44 + i, recortado(oc, columnas[i]));
    const QString adicional = recortado(oc, "DESADIC");
    if (!adicional.isEmpty()) {
        const QStringList renglones = adicional.split(QStringLiteral("\r\n"));
        // One slot per line with no upper limit: three lines take 57, 58 and 59, and longer texts
        // continue into the slots after them.
        for (int i = 0; i < renglones.size(); ++i)
            pongo(etiquetas, 57 + i, renglones[i]);
    }

    Recordset req;
    if (!leoItemRequerimiento(req, etiquetas[44], etiquetas[45], etiquetas[46]))
        return;
    pongo(etiquetas, 49, recortado(req, "SECTOR"));
    QString nombre;
    QString cuenta = recortado(req, "IMPUTACION");
    pongo(etiquetas, 51, cuenta);
    if (!cuenta.isEmpty())
        pongo(etiquetas, 52, RutinasSarvel::LeoCuentaContable(cuenta).Nombre);
    QString centro = recortado(req, "CCOSTOS");
    if (!centro.isEmpty()) {
        RutinasSarvel::LeoCentroCostos(centro, nombre, false);
        pongo(etiquetas, 54, nombre);
    }
    // Written after the lookup, so the slot shows the code as LeoCentroCostos leaves it; the area
    // below follows the same order.
    pongo(etiquetas, 53, centro);
    QString area = recortado(req, "ANEGOCIO");
    if (!area.isEmpty()) {
        RutinasSarvel::LeoAreaNegocio(area, nombre, false);
        pongo(etiquetas, 56, nombre);
    }
    pongo(etiquetas, 55, area);
}

// The three references come in with the caller's defaults and are changed only by what the
// requisition item holds. Blank keys or a missing row leave them as they were.
void LeoImputacionRequerimiento(QString &cuenta, QString &centro, QString &area,
                                const QString &departamento, const QString &numero,
                                const QString &item)
{
    if (departamento.trimmed().isEmpty() || numero.trimmed().isEmpty() || item.trimmed().isEmpty())
        return;
    Recordset req;
    if (!leoItemRequerimiento(req, departamento.trimmed(), numero.trimmed(), item.trimmed()))
        return;
    const QString suCuenta = recortado(req, "IMPUTACION");
    const QString suCentro = recortado(req, "CCOSTOS");
    const QString suArea = recortado(req, "ANEGOCIO");
    // An account brings its own centre and area, even blank ones, so defaults are not mixed with
    // it. Defaults 100, A, B with a requisition of 200, blank, C become 200, blank, C.
    if (!suCuenta.isEmpty()) {
        cuenta = suCuenta;
        centro = suCentro;
        area = suArea;
    }
    // Matters when the requisition has no account: centre and area then replace the defaults one
    // by one. Defaults 100, A, B with only area C become 100, A, C.
    if (!suCentro.isEmpty())
        centro = suCentro;
    if (!suArea.isEmpty())
        area = suArea;
}

} // namespace RutinasDorsel
