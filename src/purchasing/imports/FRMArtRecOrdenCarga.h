#pragma once

#include "ArregloLineas.h"
#include "CargaMovimiento.h"
#include "DialogoItemRecepcion.h"

class GrillaArreglo;
class QPushButton;

// "Recepción de Artículos": one item of an import order's reception over the record the
// reception window hands it: its deposit (when the code leaves it free), packages, quantity
// (typed for double-measure articles), price, presentation, lot, the dispatch's expiry and up
// to 40 serial numbers, typed, loaded from a start number or pasted, every one checked before
// the item goes back.
class FRMArtRecOrdenCarga final : public DialogoItemRecepcion
{
    Q_OBJECT
public:
    explicit FRMArtRecOrdenCarga(RegistroItemRecepcion &registro, QWidget *padre = nullptr);
    ~FRMArtRecOrdenCarga() override;

    // Shows the dialog modally over the item; its answer: "Aceptar" (the record then holds the
    // item), "Cancelar", or empty when it was closed another way.
    static QString Muestro(RegistroItemRecepcion &registro, QWidget *padre = nullptr);

    // "E&jecutar" with a start number, "Pega&r" without one.
    void Ejecutar();
    void Aceptar() override;

    EfectoEnter AlEnter(QWidget *control) override;

private:
    void abroSegunArticulo();

    QString m_nroserie, m_partida, m_despacho, m_doblemed;
};
