#pragma once

#include "ExplosionComposiciones.h"
#include "ValorizacionProduccion.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ClsArticulo;
class clsConexion;

// What the composition listings print of each product: its bill of materials turned into one
// table of components, subassemblies exploded down as the options allow, each component valued
// and checked against the availability of the exit deposits; for the stock control and the
// production sheet the requirement divided between a component and its substitute by what
// each has available. Widget-free: the window runs it per product and lays out what it gives.
namespace ListadoComposiciones {

using ExplosionComposiciones::Fin;
using ExplosionComposiciones::kMaximoExplosion;
using ExplosionComposiciones::kMaximoMateriasPrimas;

// The listing kinds (there is no kind 1).
enum class Tipo {
    Composicion = 2,
    ControlStock = 3,
    Planilla = 4,
    Implosion = 5,
    Faltantes = 6,
};

struct Opciones
{
    Tipo tipo = Tipo::Composicion;
    bool explosion = true;
    // Compared as text with the articles' explosion level; "9" when the explosion is off.
    QString nivel = QStringLiteral("9");
    bool itemsInventario = true; // non-inventory articles included
    bool sustitutos = true;
    // "A" to "H", or a 2-character price list code.
    QString valorizacion = QStringLiteral("A");
    // The closing month's index of valuation "G".
    double indiceCierre = 0;
    bool revalorizar = false;
    double cantidad = 0; // to produce; 0 for kinds 2, 5 and 6
    // 2-character codes run together; empty is every deposit.
    QString depositos;
    // Kinds 5 and 6: the stock reference is the deposits' minimum instead of zero.
    bool contraMinimo = false;
    // Installation BROX's production sheet: rows in composition sequence, each its own entry.
    bool porSecuencia = false;
};

using ValorizacionProduccion::DecimalesValor;
using ValorizacionProduccion::IndiceDelMes;

// What a code is as a component: an article's data, or a composition (or nothing) with no
// value, unit or availability.
struct Componente
{
    bool articulo = false;
    QString descripcion;
    QString unidad;
    QString equivalencia;
    bool inventario = true;
    bool relevante = true;
    QString nivel;
    double valor = 0;      // unit value by the valuation
    double disponible = 0; // stock − customer orders + purchases − production, exit deposits
    double minimo = 0;     // minimum stock of the exit deposits
    DecimalesValor decimales;
};

struct MateriaPrima
{
    QString codigo;
    double unitaria = 0; // per unit of the listed product
    double total = 0;    // for the quantity to produce
    Componente datos;
};

// A first-level subassembly as the explosion queued it, with the value of its components per
// unit of the listed product.
struct Subconjunto
{
    QString codigo;
    double factor = 0;
    double total = 0;
    double valor = 0;
};

struct Explosion
{
    Fin fin = Fin::Terminada;
    // Sorted by code (in composition sequence for the BROX sheet); empty: the product is not
    // listed.
    std::vector<MateriaPrima> materias;
    std::vector<Subconjunto> subconjuntos;
    double unidades = 0; // the product's UNIDADES
    // Compositions left out because their units are 0 (they cannot be divided).
    QStringList sinUnidades;
};

// The kind's number columns of a line: Q1 the per-unit quantity × the product's units, Q2 to Q4
// by kind, V1 the unit value and V2 the line's value.
//   kind 2: V2 = V1 × Q1.
//   kind 3: Q2 total; Q3 = max(0, Q2 − A); Q4 = max(0, Q2 − (A − minimum)).
//   kind 4: Q2 total; V2 = V1 × Q2.
//   kind 5: Q2 = (A − reference) ÷ per-unit; Q3 = A − reference.
//   kind 6: Q2 = per-unit × the maximum; Q3 = max(0, Q2 − (A − reference)); V2 = V1 × Q3.
// A is the availability, the reference 0 or the minimum by the stock control option. Each
// value is rounded half away from zero: Q1 to the composition decimals, the other quantities
// to the quantity decimals, V1 to the price and V2 to the amount decimals of the line's value.
struct Columnas
{
    double q1 = 0, q2 = 0, q3 = 0, q4 = 0;
    double v1 = 0, v2 = 0;
};

// One listing run: its options and its valuation.
class Corrida
{
public:
    Corrida(const Opciones &opciones, clsConexion &cn);

    // The product's table. `detener` is asked after each composition row: true ends the run as
    // cancelled.
    Explosion Exploto(const QString &producto, const std::function<bool()> &detener = {});

    // The code's data, unit value and availability for the run's deposits.
    Componente Leo(const QString &codigo);

    // The quantity of product the stock allows: kind 5 the smallest, kind 6 the largest of what
    // each relevant article's availability over the reference gives; 999999 for other kinds.
    double Maximo(const Explosion &explosion) const;

    Columnas Calculo(const MateriaPrima &materia, double unidades, double maximo) const;

    const Opciones &opciones() const { return m_opciones; }
    // The amount and price decimals in force: a foreign-currency valuation or price list
    // changes them for the rest of the run.
    const DecimalesValor &decimales() const { return m_valorizador.decimales(); }

private:
    double referencia(const Componente &c) const;
    // What the availability over the reference gives of the product by this component.
    double cociente(const MateriaPrima &materia) const;

    Opciones m_opciones;
    clsConexion &m_cn;
    ValorizacionProduccion::Valorizador m_valorizador;
};

} // namespace ListadoComposiciones
