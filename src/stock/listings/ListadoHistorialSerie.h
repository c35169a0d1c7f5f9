#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The serial-number history listing without its window: every serial that the goods vouchers
// of a period moved, with its voucher, article, deposit, direction, the customer or supplier of
// the voucher and its production order, by date, by article or by serial.
namespace ListadoHistorialSerie {

struct Pedido
{
    QDate desde, hasta;
    // The ranges as typed; the upper bounds are completed with "z".
    QString desdeArticulo, hastaArticulo;
    QString desdeSerie, hastaSerie;
    // The movement codes and deposits chosen (none lists nothing).
    QStringList codigos, depositos;
    // "F" by date, "A" by article, "N" by serial.
    QString orden = QStringLiteral("F");
};

// The listing on the opened output, `cancelo` asked before each serial. True when it stands;
// otherwise the output is discarded.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoHistorialSerie
