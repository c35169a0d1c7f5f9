#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The stock slip listings without their window: the items of the production slips (the goods
// vouchers whose movement code is of kind "VP") of a period, with what each brought in or took
// out of stock, by date, by raw material or by production order, each group's total and the
// general total.
namespace ListadosVales {

// The listing types ("code;label" as the window offers them), in its order.
const QStringList &Tipos();
// The raw materials' orders of the listing by raw material ("label;code").
const QStringList &Ordenes();

struct Pedido
{
    // "1" by date, "2" by raw material, "3" by production order.
    QString tipo = QStringLiteral("1");
    // By raw material: "N" number, "D" description, "E" equivalence, "M" brand.
    QString orden = QStringLiteral("N");
    // 1 every item and the totals; 2 the group totals; 3 the general total alone.
    int nivel = 1;
    QDate desde, hasta;
    // The ranges as typed; the upper bounds are completed with "z".
    QString desdeArticulo, hastaArticulo;
    QString desdeDescripcion, hastaDescripcion;
    QString desdeMarca, hastaMarca;
    // The production orders as typed: zero-filled to 8; an empty upper one sets no limit.
    QString desdeOrden, hastaOrden;
    // The movement codes chosen (none lists nothing).
    QStringList codigos;
};

// A production-order bound as it is compared: zero-filled on the left to 8 digits; an empty
// upper bound is "zzzzzzzz".
QString CotaOrden(const QString &orden, bool hasta);

// The listing on the opened output, `cancelo` asked before each item and each raw material.
// True when it stands (it reached its end and printed something, the totals alone included);
// otherwise the output is discarded.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadosVales
