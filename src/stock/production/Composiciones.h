#pragma once

#include "GrabacionRegistro.h"

#include <QString>
#include <QStringList>

#include <vector>

class clsConexion;

// What the compositions editor does apart from its window: the item table's order and checks,
// the save of a composition written whole in one transaction, its deletion, and the structure
// list of the products of a range with the compositions of their raw materials beneath them.
namespace Composiciones {

constexpr int kFilas = 501;
const QString kDescripcionComposicion = QStringLiteral("Composición");
const QString kMarcaCiclo = QStringLiteral(" (ciclo)");

// A row of the item table: its number ("001"), raw material, description, substitute and
// quantity as the user sees it (the workstation's number format). No raw material: empty.
struct Item
{
    QString numero;
    QString materiaPrima;
    QString descripcion;
    QString sustituto;
    QString cantidad;
    bool vacio() const { return materiaPrima.trimmed().isEmpty(); }
};

// A stored row of a composition.
struct Fila
{
    QString secuencia;
    double unidades = 0;
    QString materiaPrima;
    double cantidad = 0;
    QString sustituto;
    bool operator==(const Fila &) const = default;
};

// The level label of the structure list: 0 "..........", 3 "..3.......", 10 ".........10",
// beyond "Mas de 10..".
QString ArmoNivel(int nivel);

// The description of a code: a blank code is empty and found; an article its description; any
// other code "Composición", not found.
QString LeoDescripcion(const QString &codigo, clsConexion &cn, bool *encontrado = nullptr);

// Whether the code may stand in a composition: an article, or a product with a composition of
// its own; `descripcion` takes what LeoDescripcion gives for it.
bool ArticuloOComposicion(const QString &codigo, clsConexion &cn, QString *descripcion = nullptr);

// The product's stored rows in sequence order.
std::vector<Fila> LeoComposicion(const QString &producto, clsConexion &cn);
// Those rows as the item table shows them, at most kFilas.
std::vector<Item> ItemsDe(const std::vector<Fila> &filas, clsConexion &cn);

// Sorts the filled rows up to the last one by raw material, empties last, and numbers them
// "001".. without gaps; the rest stay empty. Not at the installation that keeps the items in
// the order they were entered.
void OrdenoItems(std::vector<Item> &items);
// False, with its message, when another row than `fila` has the raw material; always true at
// the installation that accepts a raw material twice.
bool ControloMPDuplicada(const std::vector<Item> &items, int fila, const QString &materiaPrima);
// The first filled row whose raw material or substitute is the product, told; -1 when none.
int ControlMateriaPrima(const QString &producto, const std::vector<Item> &items,
                        const QString &titulo);

// The save of a composition: sorted, then in one forced transaction the rows loaded are taken
// away (each only while the database holds it as loaded, and no other row of the product
// must remain) and the filled items inserted numbered from "001"; audited "N" for a new one,
// "M" for a modification. Without a filled item it is refused with its message; a composition
// another workstation changed meanwhile is refused with the saves' message.
GrabacionRegistro::Resultado Grabo(const QString &producto, double unidades,
                                   std::vector<Item> &items, const std::vector<Fila> &cargadas,
                                   bool nueva, clsConexion &cn, const QString &titulo);
// The rows inserted for the product in the order given, numbered "001".. (their own sequence
// is not used); false at the first that fails.
bool InsertoFilas(const QString &producto, const std::vector<Fila> &filas, clsConexion &cn);
// Every row of the product in one forced transaction, audited "E".
bool Elimino(const QString &producto, clsConexion &cn);

// A row of the structure list. A product's row carries its code, units and description in
// bold; a raw material's row its level, the code after two dots per level below the first,
// its description, substitute and quantity, in bold when it has a composition of its own,
// whose rows follow it one level deeper. A code met again on the path that led to it is marked
// and not followed.
struct FilaEstructura
{
    QString producto;
    QString nivel;
    QString materiaPrima;
    QString descripcion;
    QString sustituto;
    double cantidad = 0;
    bool negrita = false;
    int profundidad = 0; // 0 for a product's row
};
// The products of the range (bounds bound as typed; an empty bound sets no limit).
std::vector<FilaEstructura> Estructura(const QString &desde, const QString &hasta, clsConexion &cn);

} // namespace Composiciones
