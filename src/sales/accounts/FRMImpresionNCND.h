#pragma once

#include "ArregloLineas.h"
#include "ImpresionNotasDiferencia.h"
#include "VentanaEnLote.h"

// "Impresión NC y ND por Diferencia de Cambio": the kind of notes and its codes (a right click
// on the list chooses all or none), the customer and issue-date ranges, the branch of the
// printed numbers, the letters, whether each number is confirmed after its print and whether
// the notes take a new issue date, and the twenty concept lines every note prints; "&Aceptar"
// checks the dates and the printing authorisations and runs the printing
// (ImpresionNotasDiferencia), "&Cancelar" during a run asks whether to stop.
class FRMImpresionNCND final : public VentanaEnLote
{
    Q_OBJECT
public:
    explicit FRMImpresionNCND(QWidget *padre = nullptr);

    void Acepto() override;
    // The request as the fields hold it.
    ImpresionNotasDiferencia::Pedido Pedido() const;

private:
    void CodigosDelTipo();

    ArregloLineas m_conceptos{ImpresionNotasDiferencia::kConceptos, 2};
};
