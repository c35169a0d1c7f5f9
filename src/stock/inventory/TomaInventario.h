#pragma once

#include <QDate>
#include <QString>

#include <array>

class ClsArticulo;
class ClsInventar;

// The work behind the count window apart from any widget: the article a count may be taken of,
// the dispatch and lot it is keyed by, the size captions of its curve, the quantities as they
// are saved and the save and deletion of a count, each in one transaction with its audit row.
namespace TomaInventario {

inline const QString kTitulo = QStringLiteral("Toma de Inventario");
inline const QString kSinDespacho = QStringLiteral("000000000000");

// A count as the window's fields hold it.
struct Conteo
{
    QString articulo, deposito, despacho, partida;
    QDate fecha;
    double unidades = 0, bultos = 0;
    std::array<double, 15> talles{};
};

// The article of a count: it must exist (false, with the lookup's message) and be counted in
// inventory (false, with "Articulo No Corresponde Inventario"). The article is left read.
bool ValidoArticulo(const QString &codigo, ClsArticulo &articulo, const QString &titulo);
// The dispatch or lot an article keeps: what was typed when it is tracked, else all zeros.
QString DespachoDe(const ClsArticulo &articulo, const QString &tipeado);
QString PartidaDe(const ClsArticulo &articulo, const QString &tipeado);

// The captions of a size curve, 15 of 4 characters, trimmed; all blank without its row.
std::array<QString, 15> TitulosTalle(const QString &curva);

// The count as it is saved: with sizes in use a size without a caption counts 0, the units are
// the sum of the sizes and the packages 0; without sizes units and packages as typed.
void CompletoCantidades(Conteo &conteo, const std::array<QString, 15> &titulos, bool talles);

// Writes the count (a new one when `nuevo`, else the one `registro` read) with its audit row
// ("TI", the mode, the key run together, what changed), all in one transaction. False, nothing
// written, when the write or the audit failed; a new count whose key has one already is
// refused with "Inventario Existente.".
bool Grabo(const Conteo &conteo, bool nuevo, ClsInventar &registro);
// Deletes the count `registro` read with its audit row, in one transaction.
bool Elimino(ClsInventar &registro);

} // namespace TomaInventario
