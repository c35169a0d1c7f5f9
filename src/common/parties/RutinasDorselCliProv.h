#pragma once

#include "FilasHijas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What the customer and supplier windows and the voucher forms share of their parties: the
// e-mail addresses by purpose, the partners of a partnership, the next free code of a master
// and the party's own code and description of an article.
namespace RutinasDorsel {

// The e-mail grid: six rows of purpose and addresses.
using GrillaMails = std::array<std::array<QString, 2>, 6>;
// The partners of a supplier: member code, member name, share as text. Every partner is kept,
// however many the window shows.
using IntegrantesSociedad = QList<std::array<QString, 3>>;

// The party's address rows as read ("P" a supplier's, any other kind a customer's), which the
// save compares with.
FilasHijas FilasMailsCliProv(const QString &tipo);
// The party's addresses by purpose, in purpose order, remembered in `leidas`; several lines of
// one purpose come joined by ";".
void LeoMailsCliProv(const QString &codigo, GrillaMails &grilla, FilasHijas &leidas);
// Makes the party's addresses the grid's rows, writing only what changed since they were read
// into `leidas`; a row without purpose or addresses, or with a purpose already given, is left
// out.
bool GraboMailsCliProv(const QString &codigo, const GrillaMails &grilla, FilasHijas &leidas);

// The supplier's partner rows as read, which the save compares with.
FilasHijas FilasIntegrantesSociedad();
// The supplier's partners with a share above 0, by member code, remembered in `leidos`.
void LeoIntegrantesSociedad(const QString &proveedor, IntegrantesSociedad &integrantes,
                            FilasHijas &leidos);
// Makes the supplier's partners those with a code and a share above 0, writing only what
// changed since they were read into `leidos`.
bool GraboIntegrantesSociedad(const QString &proveedor, const IntegrantesSociedad &integrantes,
                              FilasHijas &leidos);

// The code that follows the highest one under the prefix of the code typed (or of the code
// given instead) in the master of the kind: "A" articles, "C" customers, "P" suppliers, any
// other sellers. Empty, with a message, when the last level has no free value left.
QString PropongoProximoCodigo(const QString &tipo, const QString &tipeado,
                              const QString &enLugar = {});

// The party's own code (element 38) and description lines (39 on) of the item's article
// (element 1) for the description kind, else the general ones of that kind; without them, or
// when the party's description is not wanted ("S"), the article's code and description
// (elements 1 and 2).
void CargoDescripcionCliProv(QStringList &etiquetas, const QString &usar, const QString &tipo,
                             const QString &parte);

} // namespace RutinasDorsel
