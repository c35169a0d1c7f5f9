/*
 * Turns a printed sheet into stored rows: one lambda fills the columns that header and items
 * share, then the header is checked and inserted before any item. Each refusal or failed insert
 * returns before the commit at the end.
 */
#include "OrdenDeListado.h"

#include "ClsOrdprod.h"
#include "Conexiones.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace OrdenDeListado {

bool Grabo(const Orden &orden, const std::vector<ListadoComposiciones::MateriaPrima> &materias)
{
    clsConexion &cn = Gestion();
    const QDate hoy = QDate::currentDate();
    // The quantity goes to APRODUCIR on both kinds of row: the product's quantity on the header,
    // the component's total on an item.
    const auto fila = [&](ClsOrdprod &f, const QString &item, const QString &articulo,
                          double cantidad) {
        f.setConexionActiva(cn);
        f.Limpiar();
        f.setNUMERO(orden.numero);
        f.setITEM(item);
        f.setArticulo(articulo);
        f.setDeposito(orden.deposito);
        f.setAPRODUCIR(cantidad);
        f.setOBSERVACIONES(orden.texto.left(30));
        f.setREFERENCIA(orden.referencia);
        f.setFECEMISION(hoy);
        f.setFECTERMIN(orden.terminacion);
        if (orden.aprobada)
            f.setFECAPROBADA(hoy);
    };
    Transaccion t(cn);
    if (!t.Iniciada())
        return false;
    ClsOrdprod cabeza;
    fila(cabeza, ClsOrdprod::Cabecera, orden.producto, orden.cantidad);
    // Checked again under the transaction: the number was free when the run was accepted.
    if (cabeza.Existe(orden.numero, ClsOrdprod::Cabecera, true))
        return false;
    for (int s = 0; s < ClsOrdprod::kTalles; ++s)
        cabeza.setAUTILT(s, orden.talles[std::size_t(s)]);
    if (!cabeza.Grabar(QStringLiteral("I")))
        return false;
    // Counts the rows stored, not the table's positions, so a blank code leaves no gap: codes A,
    // blank, B become items 0001 and 0002.
    int n = 0;
    for (const ListadoComposiciones::MateriaPrima &m : materias) {
        if (m.codigo.trimmed().isEmpty())
            continue;
        ClsOrdprod item;
        fila(item, QString::number(++n).rightJustified(4, QLatin1Char('0')), m.codigo, m.total);
        if (!item.Grabar(QStringLiteral("I")))
            return false;
    }
    return t.commit();
}

} // namespace OrdenDeListado
