#pragma once

#include "RutinasGrilla.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the document pickers list and answer, apart from their windows: the statement of each
// mode in the four parts of the grid protocol, every value of the request bound to a "?" of the
// where part, and the answer texts the entry windows read back.
namespace ConsultasVarias {

enum class Modo { Ninguno, Pedidos, PedidosPendientes, OrdenesCompra, Motos, Serie };

// The request of "Consulta Varias" read from its mode and its request text.
struct Pedido
{
    Modo modo = Modo::Ninguno;
    int grilla = -1;        // 0 orders, 2 serial numbers, 3 purchase orders, 4 frames and engines
    QString tipo;           // the type letter of the order modes
    QString titulo;         // the window's caption
    QString nombre;         // the layout name
    QString titulo17;       // the caption of the orders grid's column 17
    bool conOpcion = false; // the orders/quotations switch is shown
    bool multiple = false;  // several serial numbers are chosen
};

// `modo` as the caller put it in SubtipoConsulta, `codigo` the request of CodigoConsulta and
// `seleccion` ParametroTexto(0) ("SM" for several serial numbers). The statement parts and
// their bound values go into `estado`; an unknown mode lists nothing.
Pedido ArmoConsulta(const QString &modo, const QString &codigo, const QString &seleccion,
                    bool facturarContraPedidos, EstadoGrilla &estado);

// The orders/quotations switch: "P" or "E" as the listed type, the caption that goes with it,
// and the filter part emptied.
QString CambioTipo(Pedido &pedido, const QString &tipo, EstadoGrilla &estado);

// One choice: the answer of the chosen row, whose stored texts are given by data field; empty
// when its first column is blank (the window then stays open).
QString RespuestaUna(const Pedido &pedido, const std::function<QString(const QString &)> &valor);
// Several serial numbers: each left-aligned in 15 characters, in the order given.
QString RespuestaVarias(const QStringList &numeros);

// "Selección Múltiple" of batch invoicing: the type letter and the customer and number ranges
// of ParametroTexto(0) to (4).
struct Seleccion
{
    QString tipo;
    QString titulo;
    QString nombre;
};
Seleccion ArmoSeleccion(const QString &tipo, const QString &clienteDesde,
                        const QString &clienteHasta, const QString &numeroDesde,
                        const QString &numeroHasta, bool cantidadAFacturar, EstadoGrilla &estado);
// A chosen row: CLIENTE in 7 characters, "$", NROPED in 12 and "#".
QString RenglonSeleccion(const QString &cliente, const QString &numero);

} // namespace ConsultasVarias
