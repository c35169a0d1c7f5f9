#pragma once

#include "RutinasGrilla.h"

#include <QString>

#include <functional>

class BrowseGrid;
class QLineEdit;
class QWidget;
namespace RutinasGrilla {
class ConsultaRapida;
}

// The article's box of an item dialog and its two lookups: a search by description (the
// quick-search character at either end of what was typed) opens the list of matching articles
// under the box, and the right button on the box opens the article picker. The article either
// picks goes into the box, enabled again, and is taken on as if typed (the dialog's Enter).
class ConsultaArticuloItem
{
public:
    // What the picker is told before it opens: the shared lookup code and subtype, and the
    // exchange rate it shows prices at.
    struct Pedido
    {
        QString codigo;
        QString subtipo;
        double cotizacion = 0;
    };

    // `contexto`: the dialog's voucher kind for the search ("FC" lists invoiceable articles);
    // `pedido`: what the picker is told; `elegido`: called whenever either lookup puts an
    // article in the box, before it is taken on (the dialog reads it afresh).
    ConsultaArticuloItem(QWidget &ventana, QLineEdit &articulo, QString contexto,
                         std::function<Pedido()> pedido, std::function<void()> elegido);

    BrowseGrid &Lista() const { return *m_lista; }
    // Enter on the article's box: true when the text asked for a search and the list opened
    // (the dialog then does nothing further).
    bool Busco();
    // "Cancelar" while the list shows: it closes and the box is emptied for another search;
    // false, and nothing done, when the list was not showing.
    bool Cancelo();
    // The article picker, while the box is enabled (an article already entered stays).
    void Consulto();

private:
    QWidget &m_ventana;
    QLineEdit &m_articulo;
    QString m_contexto;
    std::function<Pedido()> m_pedido;
    std::function<void()> m_elegido;
    BrowseGrid *m_lista;
    EstadoGrilla m_estado;
    RutinasGrilla::ConsultaRapida *m_rapida;
};
