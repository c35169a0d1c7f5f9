#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>

struct RegistroListado;

// The collectors' route sheet without its window: collector by collector and date by date, the
// customers assigned for collection with their addresses, places and hours, and, when asked,
// their open vouchers. Every bound reaches the statement as a bound value.
namespace HojaCobranza {

enum class Orden { Numero, RazonSocial, CodigoPostal, LugarCobro };

struct Pedido
{
    QString clienteDesde, clienteHasta; // as typed; see HastaCliente
    QString cobradorDesde, cobradorHasta;
    QDate fechaDesde, fechaHasta;
    Orden orden = Orden::Numero;
    bool listarComprobantes = false;
    bool saltoPorCobrador = false;
    bool soloVencidos = true; // "Comprobantes Vencidos"; else "Todos los Comprobantes"
};

// The customer "Hasta" as the listing takes it: padded with "z" and cut to 7 characters, so
// that an empty one sets no upper bound.
QString HastaCliente(const QString &hasta);

struct Seleccion
{
    QString sentencia;
    QVariantList valores;
};
// The rows of the sheet, in its order; "today" is the workstation's date.
Seleccion ArmoSeleccion(const Pedido &p, const QDate &hoy);

// Prints the sheet on the opened output; `cancelo` is asked before each row whether the user
// wants to stop. Ends the output, discarded when nothing was printed or it was cancelled or
// aborted. True when it printed anything and ran to its end (or to the last page asked).
bool Imprimo(RegistroListado &r, const Pedido &p, const QDate &hoy,
             const std::function<bool()> &cancelo);

} // namespace HojaCobranza
