#pragma once

#include "DescripcionTabla.h"

#include <vector>

// The columns that the goods vouchers (ITCABEZA, ITITEMS) and the order documents (PDCABEZA,
// PDITEMS) keep alike.
namespace ColumnasDocumento {

// The party's address and tax numbers a header keeps, after its name.
std::vector<DescripcionTabla::Campo> DomicilioParte();

// An item's article line and section (installation NANS).
std::vector<DescripcionTabla::Campo> RubroYSeccion();
// The transport guide (installation SARP) and the material movement (GISP).
std::vector<DescripcionTabla::Campo> GuiaYMovimiento();
// `mas` added at the end of `campos`.
void Agrego(std::vector<DescripcionTabla::Campo> &campos, std::vector<DescripcionTabla::Campo> mas);

} // namespace ColumnasDocumento
