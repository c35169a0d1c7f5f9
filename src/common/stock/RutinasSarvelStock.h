#pragma once

#include <QString>
#include <QVariantList>

class ClsArticulo;
class ClsItitems;

// The posting of one goods-voucher item inside its document's transaction: the stock of its
// article in its deposit, dispatch and lot, the article's weighted average cost and last
// purchase, the costs copied onto the item, and the dispatch and lot row of a tracked article;
// and the same posting reversed.
namespace RutinasSarvel {

// The upper bound of a range of codes `largo` long: the code typed followed by "z" up to that
// length, so that every code beginning with it falls inside.
QString HastaConZetas(const QString &hasta, int largo);
// The same for an article code, at the full length of the company's article structure (20
// without one).
QString HastaArticulo(const QString &hasta);

// What the first entry of a dispatch or lot records of it; dates as day-first digits.
struct DatosDespacho
{
    QString origen;
    QString aduana;
    QString embarque;
    QString vencimiento;
    QString fechaDespacho;
    QString anioDespacho;
    QString proveedor;
    QString razonSocial;
};

// Option "A" posts, "B" reverses. The switches are the movement code's: "S" updates the last
// purchase, "S" recomputes the average cost. The article is read again inside the transaction
// and held until it ends, so postings of one article from several workstations follow one
// another; a caller that locked its document's articles in key order first and read this one
// after the lock, with nothing written to it since but through this object, says so
// (`leidoBloqueado`) and it is not read again. The caller's article and item objects receive what
// was written. False on the first write that fails, after its message: the caller rolls its
// transaction back.
bool ActualizoStockCostos(const QString &opcion, const QString &ultimaCompra,
                          const QString &costoPromedio, const DatosDespacho &despacho,
                          ClsArticulo &articulo, ClsItitems &item, bool leidoBloqueado = false);

// The last purchase prices an entry item keeps once posted: the article's, rounded to the
// company's price decimals. A document that writes its entry item with them writes the row once;
// the posting then finds nothing of them to change.
void UltimaCompraDelItem(const ClsArticulo &articulo, ClsItitems &item);

// The stock alone, on the item's connection with the company's quantity decimals.
bool ActualizoStockItem(const QString &opcion, const ClsItitems &item);

// Inside the caller's transaction, on the company connection: every item of the goods vouchers
// that `condicion` (over ITITEMS, with its bound values) selects reversed in stock, in number
// and item order. False after the first failure (told).
bool ReviertoStockComprobante(const QString &condicion, const QVariantList &valores,
                              const QString &titulo);
// The same vouchers annulled (their items' sign 0 and both rows dated today) or deleted, and
// with `historial` their serial history deleted too.
bool BajaComprobanteStock(const QString &condicion, const QVariantList &valores, bool anulo,
                          bool historial);

} // namespace RutinasSarvel
