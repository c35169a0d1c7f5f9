#pragma once

#include "DescripcionTabla.h"

#include <vector>

// The columns that the goods vouchers (ITCABEZA, ITITEMS), the order documents (PDCABEZA,
// PDITEMS) and the purchase orders (OCCABEZA) keep alike.
namespace ColumnasDocumento {

// The party's address and tax numbers a header keeps, after its name; the gross-income number
// in `ingresosBrutos` (the goods and order headers' "IGRBRT").
std::vector<DescripcionTabla::Campo> DomicilioParte(const char *ingresosBrutos = "IGRBRT");

// An order header's price update and two discounts.
std::vector<DescripcionTabla::Campo> ActualizacionYBonificaciones();
// An order header's delivery terms, after its party's columns: transport, reference, comment,
// frozen price, place of delivery and the currencies of entry and issue.
// `entrega`: the width of the delivery place.
std::vector<DescripcionTabla::Campo> CondicionesOrden(int entrega = 40);
// An order header's frozen exchange rate and its stamps of addition, change and annulment.
std::vector<DescripcionTabla::Campo> CotizacionYSellos();

// An item's article line and section (installation NANS).
std::vector<DescripcionTabla::Campo> RubroYSeccion();
// The transport guide (installation SARP) and the material movement (GISP).
std::vector<DescripcionTabla::Campo> GuiaYMovimiento();
// The sizes an item keeps quantities of, one column each.
inline constexpr int kTalles = 15;
// The index of a size among an item's per-size columns, 0 to 14; another is refused
// (std::out_of_range).
int Talle(int indice);

// `mas` added at the end of `campos`.
void Agrego(std::vector<DescripcionTabla::Campo> &campos, std::vector<DescripcionTabla::Campo> mas);

} // namespace ColumnasDocumento
