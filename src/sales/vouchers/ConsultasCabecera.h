#pragma once

#include "RutinasGrilla.h"

#include <QObject>

#include <functional>

class BrowseGrid;
class QLineEdit;
class QWidget;

// The lookups of a sales voucher's header that the wholesale and the counter windows share: the
// customer search by description that opens a grid under the customer box, the customer lookup
// of the box's right button, and the picker of the open voucher a note applies to.
class ConsultasCabecera final : public QObject
{
    Q_OBJECT
public:
    // `alElegir` is the window's Enter on the customer box, run once a code is put in it; it
    // answers whether the focus moves on.
    ConsultasCabecera(QWidget &ventana, QLineEdit &cliente, std::function<bool()> alElegir);

    BrowseGrid *Tabla() const { return m_tabla; }
    // The search by description of what the customer box holds: true when the grid opened.
    bool Busco();
    // Closed with its rows, which the next search reads again.
    void Cierro();
    // The customer of the grid's current row into the box, and the box's Enter.
    void Elijo();
    // The lookup of the box's right button (with Shift a new customer).
    void ConsultoClientes(Qt::KeyboardModifiers teclas);
    // The open vouchers of the customer's account `cuenta`: the one chosen goes to the boxes of
    // its branch and number, its code to `codigo`, and the focus moves on.
    void ConsultoAplicacion(QLineEdit &sucursal, QLineEdit &numero, const QString &cuenta,
                            QString &codigo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget &m_ventana;
    QLineEdit &m_cliente;
    std::function<bool()> m_alElegir;
    EstadoGrilla m_consulta;
    BrowseGrid *m_tabla;
};

// The control a refusal names, brought forward on its tab and given the focus.
void EnfocoControl(QWidget *control);
