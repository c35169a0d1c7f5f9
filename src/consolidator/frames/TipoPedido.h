#pragma once

#include <QString>

namespace Consolidador {

// The orders or the delivery notes of the order steps, which share their tables (PDCABEZA and
// PDITEMS, told apart by TIPO) and differ only here.
struct TipoPedido
{
    QString tipo;            // "P", "R"
    QString nombre;          // "Pedidos", "Remitos": the windows' names end so
    QString tituloCabeza;    // the export's saves: "Pedido Cabeza", "Remitos"
    QString tituloItems;     // "Pedido Items", "Remitos Items"
    QString tituloEstampa;   // "Actualiza Cabeza Pedido", "Actualiza Cabeza Remito"
    QString cabezaImportada; // the import's saves: "Cabeza Pedido", "Cabeza Remitos"
    QString itemsImportados; // "Items Pedido", "Items Remitos"
    // The listing's column heading and the width of its customer column.
    QString cabecera;
    int anchoCliente;
    // A delivery note's code, customer and sale condition are checked on import; an order's
    // are not.
    bool remito;

    static const TipoPedido &Pedidos();
    static const TipoPedido &Remitos();
};

} // namespace Consolidador
