#pragma once

#include "CargaItemPedido.h"
#include "ClsArticulo.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QDialog>

#include <memory>

class BrowseGrid;
class GrillaArreglo;
class QLineEdit;
class QPushButton;
namespace Campos {
class Tabla;
}
namespace RutinasGrilla {
class ConsultaRapida;
}

// The item dialog of the orders window: one item of an order, quotation or delivery note,
// handed in and back as an ItemPedidoCarga. Its quantities are typed per size in the size grid,
// whose sums the five frames show. It reads articles, lists and stock and writes nothing.
class FRMPedidosCarga final : public QDialog, public VentanaConEnter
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
    // The dispatch and lot of the item's check quantity in its deposit, proposed as an exit.
    void SugieroDespachoPartida();
    const SesionPedidos::TallesItem &Talles() const { return m_talles; }
    // Enter on the article: a description with the search character lists the articles under
    // the field; a code is read, and the focus moves on only when it was taken.
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The article lookup of the right button (given the document's customer), the dispatch
    // lookup of the dispatch and lot, the calendar of the delivery date and the calculator.
    void conectoConsultas();
    void muestroCantidades();
    void cargoTalles();
    void buscoPrecio();
    SesionPedidos::FilaPedido tomoFila() const;
    // The units fields take what is typed: an order's or quotation's double-measure article.
    bool dobleMedidaEditable() const;
    // Those units over the sizes' sums.
    void unidadesEscritas(SesionPedidos::FilaPedido &f) const;

    SesionPedidos::ItemPedidoCarga &m_item;
    SesionPedidos::CabeceraItem m_cabecera;
    SesionPedidos::TallesItem m_talles;
    ClsArticulo m_articulo;
    double m_maximoDescuento = 0;
    double m_referencia = 0;
    QString m_bloqueos;
    std::unique_ptr<Campos::Tabla> m_campos;
    GrillaArreglo *TalleT;
    BrowseGrid *TablaConsulta;
    EstadoGrilla m_estadoConsulta;
    RutinasGrilla::ConsultaRapida *m_consulta = nullptr;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
