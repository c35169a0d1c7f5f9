#pragma once

#include <QString>
#include <QStringList>

class ClsArticulo;
class Recordset;

namespace Consolidador {

// The costs a document import carries on with for an item's article.
struct CostosArticulo
{
    double UltimaCompraML = 0;
    double UltimaCompraME = 0;
    double PromedioML = 0;
    double PromedioME = 0;
};

// The article of a document item that an import brings, added to the company when it lacks it,
// inside the caller's transaction. `modo` is "I" for goods-voucher items (sales vouchers, stock
// movements: a dispatch or lot on the item marks the new article as using them), "P" for order
// and delivery-note items and "O" for purchase-order items (their item's description, when
// given, names the new article). The item row has ARTICULO and PRESENTA (and by mode DESPACHO,
// PARTIDA or DESCART). `articulo`, on the main connection, is read with the columns of the
// article that ClsArticulo::LeerParaStock reads; `costos` are the existing article's, or 0 for a
// new one. `nota` is "Alta de Articulo [<numero>]" for an article added, empty otherwise. False
// when the article was missing and could not be added (the save wrapper has said why): there is
// no note, and the caller rolls back its document.
bool AltaArticuloConsolidacion(const QString &modo, const Recordset &item, ClsArticulo &articulo,
                               CostosArticulo &costos, QString &nota);
// The same for an item of a document whose novelty lists the articles it added: the note of an
// article added is appended to `altas`.
bool AltaArticuloConsolidacion(const QString &modo, const Recordset &item, ClsArticulo &articulo,
                               CostosArticulo &costos, QStringList &altas);

} // namespace Consolidador
