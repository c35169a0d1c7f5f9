#pragma once

#include "DescripcionTabla.h"

#include <vector>

// The columns that the goods vouchers (ITCABEZA, ITITEMS), the order documents (PDCABEZA,
// PDITEMS) and the purchase orders (OCCABEZA) keep alike.
namespace ColumnasDocumento {

// The party's address and tax numbers a header keeps, after its name.
std::vector<DescripcionTabla::Campo> DomicilioParte();

// An order header's price update and two discounts.
std::vector<DescripcionTabla::Campo> ActualizacionYBonificaciones();
// An order header's delivery terms, after its party's columns: transport, reference, comment,
// frozen price, place of delivery and the currencies of entry and issue.
std::vector<DescripcionTabla::Campo> CondicionesOrden();
// An order header's frozen exchange rate and its stamps of addition, change and annulment.
std::vector<DescripcionTabla::Campo> CotizacionYSellos();

// An item's article line and section (installation NANS).
std::vector<DescripcionTabla::Campo> RubroYSeccion();
// The transport guide (installation SARP) and the material movement (GISP).
std::vector<DescripcionTabla::Campo> GuiaYMovimiento();
// `mas` added at the end of `campos`.
void Agrego(std::vector<DescripcionTabla::Campo> &campos, std::vector<DescripcionTabla::Campo> mas);

} // namespace ColumnasDocumento
