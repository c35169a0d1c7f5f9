#pragma once

#include "DocumentoPedido.h"

#include <QDate>
#include <QString>

// Installation "DAST": a complete order made from the order file another program leaves
// (ArchivoPedidoTexto), on the orders window's document.
namespace SesionPedidos {

inline const QString kTituloSegunArchivo = QStringLiteral("Nuevo Según Archivo");

// The file's customer read with its defaults (state and operation "01", local currency, the
// day given as issue and delivery date), its header numbered from the branch's order numbering
// at the movement code's counter, and one item for each line whose article is found by its
// equivalence code and whose quantity, rounded, is above zero: priced from the customer's list,
// deposit "01", packages equal to units (and, with sizes on, the quantity at the first size).
// All of it in one transaction, written only when the customer was read, an item was written
// and no write failed. Then the order is told, printed and the file deleted; otherwise nothing
// stays, the file is kept and the failure told. True when the order was written.
bool NuevoSegunArchivo(DocumentoPedido &d, const QString &ruta, const QDate &dia);

} // namespace SesionPedidos
