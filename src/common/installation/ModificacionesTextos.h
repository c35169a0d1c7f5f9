#pragma once

#include <QString>

#include <array>
#include <vector>

// The client texts of requisition, quotation-request and purchase-order items of one
// installation: thirty lines per item in SULD, the additional description of articles in
// DESCRIP. The windows hand keys and texts over in shared data: the first four exchange text
// parameters (kind, supplier or department, number, item), a composed key (position 1 the kind,
// 2-8 the supplier or department, 9-20 the number, 21-24 the item) and the two arrays below.
inline constexpr int kLineasTexto = 30;

// The thirty lines of one item as a document keeps them.
using TextosItem = std::array<QString, kLineasTexto>;
// The lines of one item (slots 0 to 29 are lines 1 to 30).
extern std::array<QString, kLineasTexto + 1> LineasTexto;
// One row per item: slots 0 to 29 the lines, slot 31 the item number; the window sizes it.
using FilaTextos = std::array<QString, kLineasTexto + 2>;
extern std::vector<FilaTextos> TextosItems;

namespace Modificaciones {

// Replaces every text of the document (parameters 1-3) by the rows of TextosItems that carry an
// item number, in one transaction: a failure leaves the texts as they were and is told.
void GraboTextosDocumento();
// Loads every text of the document of the composed key into TextosItems, row after row.
void LeoTextosDocumento(const QString &claveCompuesta);
// Re-creates TextosItems with rows 0 to 99 and loads each item into the row of its number.
void LeoTextosPorItem(const QString &claveCompuesta);
// Inserts or updates the texts of one item (parameters 1-4) from LineasTexto; false when the
// write failed (told by the statement).
bool GraboTextosItem();
// Deletes the texts of one item, or of the whole document when parameter 4 is blank.
void BorroTextos();
// Loads the article's additional description into LineasTexto.
void LeoDescripcionArticulo(const QString &articulo);
// Loads the texts of the item of the composed key into LineasTexto.
void LeoTextosItem(const QString &claveCompuesta);

} // namespace Modificaciones
