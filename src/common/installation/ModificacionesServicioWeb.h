#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The client web service of one installation: articles reported when saved, stock movements and
// receptions validated before they are accepted and reported after they are posted, for the
// articles of the brands that the client's system manages. The addresses, the company number
// and the operation codes live in the company's base ini; with any of them missing the document
// does not concern the service.
namespace Modificaciones {

// The rows of a document as the movement and reception windows keep them: items (column 1
// article, 3 entry deposit, 4 exit deposit, 5 quantity, 6 unit price), extras (column 0
// dispatch, 1 lot) and serial numbers (up to 40 per item). A reception gives its one dispatch
// number in every row's column 0 and each row's serials as one text of 15-character slots.
struct ItemsServicioWeb
{
    QList<QStringList> items;
    QList<QStringList> extras;
    QList<QStringList> series;

    // A reception's row: its entry deposit, its quantity and price as plain numbers, the
    // reception's dispatch, the row's lot and its serials.
    void AgregoFilaRecepcion(const QString &item, const QString &articulo,
                             const QString &descripcion, const QString &deposito, double cantidad,
                             double precio, const QString &despacho, const QString &partida,
                             const QString &serie)
    {
        items << QStringList{item,
                             articulo,
                             descripcion,
                             deposito,
                             QString(),
                             QString::number(cantidad),
                             QString::number(precio)};
        extras << QStringList{despacho, partida};
        series << QStringList{serie};
    }
};

bool EnvioArticuloServicioWeb(const QString &articulo, const QString &descripcion,
                              const QString &presentacion, const QString &origen,
                              const QString &inventario, const QString &facturable,
                              const QString &marca, const QString &despacho, const QString &partida,
                              const QString &serie);
bool EnvioMovimientoServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                                const QString &letra, const QString &comentario,
                                const ItemsServicioWeb &items);
int ValidoMovimientoServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                                const QString &letra, const QString &comentario,
                                const ItemsServicioWeb &items);
bool EnvioRecepcionServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                               const QString &letra, const QString &comentario,
                               const ItemsServicioWeb &items);
int ValidoRecepcionServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                               const QString &letra, const QString &comentario,
                               const ItemsServicioWeb &items);
// Reports a stored goods voucher as a stock movement; an item with more serial numbers than the
// service takes (40) is refused with a message and nothing is sent.
bool EnvioComprobanteServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                                 const QString &letra, const QString &comentario);

} // namespace Modificaciones
