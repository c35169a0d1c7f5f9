#pragma once

#include "ClsArticulo.h"
#include "ItemCompra.h"
#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
namespace Campos {
class Tabla;
}

// "Ingreso de Cotizaciones": one supplier's quotation for one line of a request for quotation
// (presentation, packages, quantity, purchase condition, price, currency and delivery date).
// A restricted line changes only its delivery date. A line without price is offered the
// supplier's last purchase when the buyer asks for it. "&Aceptar" hands the line back once
// presentation, condition, currency and delivery date are given; "&Cancelar" leaves it as it
// came.
class FRMArtCotCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    FRMArtCotCarga(ItemCompra &item, QWidget *padre = nullptr);
    ~FRMArtCotCarga() override;

    void CargaInicial();
    void SuguiereUltimaCompra();
    void Acepto();
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void leoPresentacion();
    void bultosAUnidades();

    ItemCompra &m_item;
    ClsArticulo m_articulo;
    double m_porBulto = 1;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
