#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace Campos {
class Tabla;
}

// What the supplier voucher listings (novelties and books) ask alike: the suppliers, the dates,
// the branch, the voucher codes chosen with their caption, and the level.
struct RangoComprobantesProveedor
{
    QString desdeProveedor, hastaProveedor; // the "to" code as typed, a prefix
    QDate desde, hasta;
    QString sucursal;       // empty: every branch
    QStringList codigos;    // the voucher codes chosen; none lists nothing
    QString leyendaCodigos; // "Todos" when every code is chosen
    int nivel = 1;          // 1 detail; the highest, the general totals only

    // As the listing window's fields hold it: TXTCampo0 and TXTCampo1, TXTDesdeFecha and
    // TXTHastaFecha, COMSucursal, LSTCodigos and SPNNivel.
    static RangoComprobantesProveedor Leo(const Campos::Tabla &campos);
};
