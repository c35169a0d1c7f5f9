#pragma once

#include "ClsOrdprod.h"
#include "PosteoDocumento.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The closing of production orders apart from its window: the raw materials that leave the
// order's deposit for a quantity of product (process 0), the product that enters a deposit at
// the cost of what it used and the order closed when asked (process 1), or both at once
// (process 2); the checks made before, the valuation of the product and one posting on the
// posting frame, under pending rows of their own origin, whose first write is the order header's
// guarded update: a second workstation closing the same order meanwhile is refused, not added.
namespace CierreOrdenes {

constexpr int kMaximoSeries = 40;
constexpr int kLargoSerie = 15;
constexpr int kLargoVencimiento = 10;
constexpr int kFilasProducto = 11;

// A movement code's row as the closing reads it.
struct CodigoMovimiento
{
    QString codigo;
    QString nombre;
    QString tipo;          // "VP" or "VM"
    int casilla = 0;       // numbering slot
    QString copias;        // copy setting of the print; blank: not printed
    QString signo;         // "E" or "S"
    QString costoPromedio; // "S": the entry recomputes the average cost
    QString ultimaCompra;  // "S": the entry updates the last purchase
    QString deposito;      // default deposit of the product
};
std::optional<CodigoMovimiento> LeoCodigoMovimiento(const QString &codigo);

// A product group: group 0 belongs to process 1, group 1 to process 2.
struct Grupo
{
    double cantidad = 0;
    double bultos = 0;
    QString deposito;
    QString despacho;
    QString partida;
    QString vencimiento; // as typed
    bool cierra = false;
    QString valorizacion = QStringLiteral("B");
    QString baseCantidad = QStringLiteral("3"); // group 0 only: "1", "2" or "3"
    double cotizacion = 0;
    double precioML = 0;
    double precioME = 0;
    std::array<double, ClsOrdprod::kTalles> talles{};
    QString series;       // 15-character pieces
    QString vencimientos; // 10-character pieces, one per serial
};

// A row of the product table: row 0 is the order's product, rows 1 to 10 further products.
struct FilaProducto
{
    QString articulo;
    QString partida;
    double cantidad = 0;
    double bultos = 0;
    double precio = 0;
};

struct Cierre
{
    int proceso = 0;
    ClsOrdprod orden; // the header row, as read when the order was accepted
    QDate emision;
    QString sucursal; // 4 digits
    // Movement codes and numbers (8 digits) by slot: 0 raw-material exit of process 0,
    // 1 product movement of process 1, 2 product entry and 3 raw-material exit of process 2.
    std::array<QString, 4> codigos;
    std::array<QString, 4> numeros;
    double aProducir = 0; // process 0: the product whose raw materials leave now
    std::array<Grupo, 2> grupos;
    std::array<FilaProducto, kFilasProducto> productos;
    QString opciones; // the user's barred operations of the closing ("AC")
    QString comentario;

    QString NroComp(int casilla) const { return sucursal + numeros[std::size_t(casilla)]; }
    // The slots this posting numbers.
    std::vector<int> Casillas() const;

    QByteArray SesionEnTexto() const;
    bool SesionDeTexto(const QByteArray &texto);
};

// The product to produce of a quantity: the quantity over the order's (1 when that is 0).
double Factor(const ClsOrdprod &orden, double cantidad);

// The raw materials' cost of a group's product: unit prices in local and foreign currency.
struct Valor
{
    double precioML = 0;
    double precioME = 0;
};
Valor Valorizo(const Cierre &c, int grupo);

// The checks before the posting; each refusal told. The raw materials of the order for the
// factor: none with serials, dispatches or batches, each through the average-cost date and the
// availability controls.
bool ControlaStock(const Cierre &c, double factor, const QString &titulo);

// The serial dialog: fills the serials of the record given and answers whether accepted.
struct EntradaSeries
{
    QString articulo;
    QString descripcion;
    int cantidad = 0;
    QString vencimiento;
    std::array<QString, kMaximoSeries> series;
    std::array<QString, kMaximoSeries> fechas;
};
using DialogoSeries = std::function<bool(EntradaSeries &)>;
// A question answered Yes or No by the user.
using Pregunta = std::function<bool(const QString &)>;
// The product of a group checked and its serials captured; the control to focus when refused
// ("TXTBultos", "TXTDespacho", "TXTPartida", "TXTProducida", empty when refused without one),
// nothing when passed.
std::optional<QString> ControlaCierre(Cierre &c, int grupo, const DialogoSeries &dialogo,
                                      const Pregunta &pregunta, const QString &titulo);

// The writes inside the posting's transaction; false at the first that fails, after its message.
bool ActualizoMateriaPrima(const Cierre &c, int casilla);
bool CierroOrden(const Cierre &c, int proceso, const QString &titulo);
bool ActualizaAUtilizar(const QString &orden);

// The posting of the closing as the frame runs it.
PosteoDocumento::Posteo PosteoDe(const Cierre &c, const QString &titulo);

// What the save asks of the window (or a test).
struct Servicios
{
    // The comment of the entry voucher, asked before anything is written when it prints.
    std::function<QString(const Cierre &)> PidoComentario;
    // The print of the entry voucher, once the posting is committed.
    std::function<void(const Cierre &)> Imprimo;
};

enum class Fin { Detenida, Registrada, PorOtroPuesto, Fallida };

// Whether the product entry of a group prints: its code has a copy setting, its quantity is not
// 0 and the product is an article.
bool Imprime(const Cierre &c);

// The numbers checked and kept by a pending row, then the posting in one real transaction and,
// once committed, the print. The numbers have been chosen in `c.numeros`.
Fin Grabo(Cierre &c, const Servicios &servicios, const QString &titulo);

// The closings this computer left numbered and not posted whose owner is gone, each posted as
// it was left. How many were posted.
int ReanudoPendientes(const QString &titulo);

} // namespace CierreOrdenes
