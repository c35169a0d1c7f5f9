#pragma once

#include "CargaItemOC.h"
#include "ClsArticulo.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "TablasBusquedas.h"

#include <QDialog>

#include <memory>

class BrowseGrid;
class GrillaArreglo;
class QPushButton;
namespace Campos {
class Tabla;
}
namespace RutinasGrilla {
class ConsultaRapida;
}

// The item dialog of the purchase order: the article typed (or chosen), its presentation,
// deposit, price, discount and reception date, the packages and units ordered and received (or,
// when the company works with sizes, the units of each size, whose sums they become) and the
// fulfilled mark. "&Aceptar" checks them in order and hands the item back; "&Cancelar"
// leaves it as it came. An article is found by its code, by a description typed with the
// search wildcard (a list under the field) or through the article lookup (the right button).
// The dialog answers its opener in the shared answer as well: "Aceptar" or "Cancelar".
class FRMOCCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    FRMOCCarga(OrdenesCompra::ItemOC &item, QWidget *padre = nullptr);
    ~FRMOCCarga() override;

    // The article typed: found (the master's warning when not), the item reset from it for a
    // new article; the focus stays in the field when it is not found.
    bool LeoArticulo();
    void Acepto();
    EfectoEnter AlEnter(QWidget *control) override;
    // "&Cancelar" and Escape close the list of articles while it shows, else the dialog.
    void reject() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void conectoConsultas();
    void muestro();
    OrdenesCompra::FilaOrden tomo() const;
    // The units per package of the presentation chosen; false when it is not on file.
    bool leoPresentacion();
    void leoImpuestos();
    void bultosAUnidades(const char *bultos, const char *unidades, bool redondeo);
    // The sizes grid of the article and deposit shown, with the item's sizes.
    void cargoTalles();
    // A size typed in a row of the grid (0 ordered, 1 received): the row's sum into its units
    // and packages.
    bool tomoTalle(int fila, int talle, double valor);
    // The price typed as tax-included, taken to its net; the focus moves on.
    void precioSinImpuestos();

    OrdenesCompra::ItemOC &m_item;
    // The item as it is being edited; the one handed in changes only on acceptance.
    OrdenesCompra::FilaOrden m_fila;
    ClsArticulo m_articulo;
    double m_porBulto = 1;
    // The article's tax rates, for the price typed with its taxes.
    RutinasSarvel::NombresImpuesto m_letras{};
    RutinasSarvel::FactoresImpuesto m_tasas{};
    std::unique_ptr<Campos::Tabla> m_campos;
    BrowseGrid *TablaConsulta = nullptr;
    EstadoGrilla m_estadoConsulta;
    RutinasGrilla::ConsultaRapida *m_consultaRapida = nullptr;
    GrillaArreglo *TalleT;
    CargaMovimiento::Talles m_talles;
    // The user may type neither the units ordered nor those received.
    bool m_tallesBarrados = false;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
