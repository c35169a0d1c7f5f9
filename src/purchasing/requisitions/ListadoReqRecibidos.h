#pragma once

#include <QString>

#include <functional>

struct RegistroListado;

// The listing of the requisition items received: each item of a requisition beside every
// reception item that names it (a reception annulled since left out), with the quantity asked
// for, the reception's date and voucher and the units received, for ranges of departments,
// requisition numbers and sectors.
namespace ListadoReqRecibidos {

inline const QString kTitulo = QStringLiteral("Listado de Requerimientos Recibidos");

struct Pedido
{
    QString desdeDepartamento, hastaDepartamento;
    QString desdeNumero, hastaNumero; // as typed
    QString desdeSector, hastaSector;
};

// The listing on the opened output, asking `cancelo` before each row; the listing is closed
// (given up when nothing was listed or it was cut short). True when what it printed stands.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoReqRecibidos
