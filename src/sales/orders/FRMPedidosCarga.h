#pragma once

#include "CargaItemPedido.h"
#include "ClsArticulo.h"

#include <QDialog>

#include <memory>

class GrillaArreglo;
class QPushButton;
namespace Campos {
class Tabla;
}

// The item dialog of the orders window: one item of an order, quotation or delivery note,
// handed in and back as an ItemPedidoCarga. Its quantities are typed per size in the size grid,
// whose sums the five frames show. It reads articles, lists and stock and writes nothing.
class FRMPedidosCarga final : public QDialog
{
    Q_OBJECT

public:
    FRMPedidosCarga(SesionPedidos::ItemPedidoCarga &item, SesionPedidos::CabeceraItem cabecera,
                    QWidget *padre = nullptr);
    ~FRMPedidosCarga() override;

    // Enter in the article: read, and for a new article its values, sizes and price taken.
    bool LeoArticulo(bool nuevo);
    // "&Aceptar": the checks in order; the item handed back and the dialog closed when all pass.
    void Acepto();
    const SesionPedidos::TallesItem &Talles() const { return m_talles; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void muestroCantidades();
    void cargoTalles();
    void buscoPrecio();
    SesionPedidos::FilaPedido tomoFila() const;

    SesionPedidos::ItemPedidoCarga &m_item;
    SesionPedidos::CabeceraItem m_cabecera;
    SesionPedidos::TallesItem m_talles;
    ClsArticulo m_articulo;
    double m_maximoDescuento = 0;
    double m_referencia = 0;
    QString m_bloqueos;
    std::unique_ptr<Campos::Tabla> m_campos;
    GrillaArreglo *TalleT;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
