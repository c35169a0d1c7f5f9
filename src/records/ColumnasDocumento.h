#pragma once

#include "DescripcionTabla.h"

#include <vector>

// The columns that the goods-voucher items (ITITEMS) and the order items (PDITEMS) keep alike,
// each kept only by the installations named.
namespace ColumnasItem {

// The article's line and section (installation NANS).
std::vector<DescripcionTabla::Campo> RubroYSeccion();
// The transport guide (installation SARP) and the material movement (GISP).
std::vector<DescripcionTabla::Campo> GuiaYMovimiento();
// `mas` added at the end of `campos`.
void Agrego(std::vector<DescripcionTabla::Campo> &campos, std::vector<DescripcionTabla::Campo> mas);

} // namespace ColumnasItem
