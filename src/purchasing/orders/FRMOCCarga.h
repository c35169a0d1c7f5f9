#pragma once

#include "CargaItemOC.h"
#include "ClsArticulo.h"

#include <QDialog>

#include <memory>

class QPushButton;
namespace Campos {
class Tabla;
}

// The item dialog of the purchase order: the article typed (or chosen), its presentation,
// deposit, price, discount and reception date, the packages and units ordered and received and
// the fulfilled mark. "&Aceptar" checks them in order and hands the item back; "&Cancelar"
// leaves it as it came.
class FRMOCCarga final : public QDialog
{
    Q_OBJECT

public:
    FRMOCCarga(OrdenesCompra::ItemOC &item, QWidget *padre = nullptr);
    ~FRMOCCarga() override;

    // The article typed: found (the master's warning when not), the item reset from it for a
    // new article; the focus stays in the field when it is not found.
    bool LeoArticulo();
    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void muestro();
    OrdenesCompra::FilaOrden tomo() const;
    void leoPresentacion();
    void bultosAUnidades(const char *bultos, const char *unidades);

    OrdenesCompra::ItemOC &m_item;
    // The item as it is being edited; the one handed in changes only on acceptance.
    OrdenesCompra::FilaOrden m_fila;
    ClsArticulo m_articulo;
    double m_porBulto = 1;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
