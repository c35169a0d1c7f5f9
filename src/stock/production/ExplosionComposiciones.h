#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class clsConexion;

// What raw material a quantity of a product takes: its composition walked level by level into
// the compositions of its raw materials, each raw material once with its quantity per run of
// the product's composition and its total for the quantity asked.
namespace ExplosionComposiciones {

// The working tables' limits: compositions waiting to be exploded, distinct raw materials.
constexpr int kMaximoExplosion = 300;
constexpr int kMaximoMateriasPrimas = 2100;

const QString kDescripcionComposicion = QStringLiteral("** COMPOSICION **");
// A raw material that is neither an article nor a composition: listed, never lost.
const QString kDescripcionInexistente = QStringLiteral("** INEXISTENTE **");

struct Opciones
{
    bool conExplosion = true;
    bool itemsInventario = false;
    // 1 to 9: an article is exploded only when its own explosion level is not above it.
    int nivel = 9;
};

struct MateriaPrima
{
    QString codigo;
    QString descripcion;
    double unitaria = 0; // per run of the product's composition
    double total = 0;    // for the quantity asked
};

// A row the user marked, as it is handed over to the production order entry.
struct Entregada
{
    QString materiaPrima;
    QString descripcion;
    double total = 0;
};

enum class Fin { Terminada, ExcedeExplosion, ExcedeMateriasPrimas, Cancelada };

struct Resultado
{
    Fin fin = Fin::Terminada;
    // Sorted by code; empty unless the run ended Terminada.
    std::vector<MateriaPrima> filas;
    // Compositions left out because their units are 0 (they cannot be divided), in the order met.
    QStringList sinUnidades;
};

// A row of a product's composition: its raw material (blank rows kept), substitute, quantity
// and the product units it is written for.
struct FilaComposicion
{
    QString materiaPrima;
    QString sustituto;
    double cantidad = 0;
    double unidades = 0;
};
// The product's rows in sequence order.
std::vector<FilaComposicion> LeoComposicion(const QString &producto, clsConexion &cn);

// One composition's rows walked in order, each non-blank one through `trato` (false stops the
// walk) and `detener` asked after each row (true stops it as cancelled, in `fin`). A
// composition with a row of units 0 is walked not at all and named in `sinUnidades`. False
// when stopped.
bool RecorroComposicion(const std::vector<FilaComposicion> &filas, const QString &producto,
                        QStringList &sinUnidades, Fin &fin,
                        const std::function<bool(const FilaComposicion &)> &trato,
                        const std::function<bool()> &detener);

// Whether the product has a composition.
bool TieneComposicion(const QString &producto, clsConexion &cn);

// One run for the product and quantity. `detener` is asked after each composition row (the
// window lets its events through and asks the user there): true ends the run as cancelled.
Resultado Exploto(const QString &producto, double cantidad, const Opciones &opciones,
                  clsConexion &cn, const std::function<bool()> &detener = {});

// The message of a run that did not end Terminada; empty for one that did.
QString MensajeDeFin(Fin fin);

} // namespace ExplosionComposiciones
