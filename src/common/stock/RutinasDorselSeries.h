#pragma once

#include "Esquema.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class ClsArticulo;
class ClsItitems;

// Serial numbers, dispatches and lots: the serials of a posted item recorded in the serial
// master (and its history), the dispatch and lot proposed for a quantity, and the checks that
// the item dialogs run before accepting one.
namespace RutinasDorsel {

// Records the serials of a posted item. The list holds 15-character slots, one serial each
// (blank slots skipped); the expiry list 10-character day-first dates, one per serial in the
// same order. Mode "F" invoices and slips, "R" receptions and production; the party is the
// customer or supplier of the voucher. An exit stamps the unit out (mode "F" with its customer),
// never deletes it. False on the first write that fails.
bool GraboNumerosSerie(const QString &modo, const QString &series, const QString &vencimientos,
                       const QString &itemPedido, const QString &parte, const QString &nombre,
                       const ClsArticulo &articulo, const ClsItitems &item);

// The history of the serials each goods voucher item moved (ITSERIE), kept while the company's
// "Historial Nros de Serie" is "S": the table, and the serials of one item as GraboNumerosSerie
// took them, packed again into 15-character slots in serial order.
Esquema::Tabla TablaHistorialSeries();
QString LeoNumerosSerie(const QDate &fecha, const QString &codigo, const QString &numero,
                        const QString &letra, const QString &item);
// The same of the voucher's items that came from the source document's item given.
QString LeoNumerosSerieItemPedido(const QDate &fecha, const QString &codigo, const QString &numero,
                                  const QString &letra, const QString &itemPedido);

// Whether the dispatch and lot hold the quantity with what the voucher's other rows already
// take of them; the user option as for the availability control.
bool ControloStockDespacho(const QString &articulo, const QString &deposito,
                           const QString &despacho, const QString &partida, int filaPropia,
                           double cantidad, const QString &opcionUsuario);

// The voucher an entry refers to (a return), by its key.
struct ComprobanteReferido
{
    QString numero; // 12
    QString codigo; // 2
    QDate fecha;
    QString letra; // 1
};

// Proposes the dispatch and lot of a quantity in the texts given: for an exit the single
// dispatch and lot of the deposit that holds it all, earliest expiry and oldest entry first
// (nothing changes when none does); for an entry ("E") those of the referred voucher's item.
void SugieroDespachoPartida(const QString &articulo, QString &despacho, QString &partida,
                            const QString &deposito, double cantidad, const QString &entradaSalida,
                            const ComprobanteReferido &referido);

// The latest dispatch and lot that came in of the article, within those given when not blank.
void BuscoUltimoDespacho(const QString &articulo, QString &despacho, QString &partida);

// Whether every serial typed (rows by columns; for kind "M" the odd columns are expiry dates)
// belongs to the dispatch and lot typed. Kinds other than "F" and "M" pass.
bool ControloSerieDespacho(const QString &tipo, const QString &articulo, const QString &despacho,
                           const QString &partida, const QList<QStringList> &series);

// The slots of a concatenation of fixed-width texts (serials of 15, dates of 10), blank ones
// included.
QStringList TrozosSeries(const QString &texto, int ancho);

// The first serial that two rows of one article both carry, each row given as its article and
// its serials in 15-character slots: the serial, the later row it is found in again and the
// row it comes from (indices into the list). Blank serials and rows without an article never
// match.
struct SerieRepetida
{
    QString serie;
    int fila = 0;
    int origen = 0;
};
std::optional<SerieRepetida>
BuscoSerieRepetida(const std::vector<std::pair<QString, QString>> &filas);
// The repeat told with the two rows' item numbers.
QString MensajeSerieRepetida(const QString &serie, const QString &itemFila,
                             const QString &itemOrigen);

} // namespace RutinasDorsel
