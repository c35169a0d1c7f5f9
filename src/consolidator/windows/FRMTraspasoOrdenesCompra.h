#pragma once

#include "VentanaExportacion.h"
#include "VentanaImportacionListada.h"

class EditFecha;
class QLineEdit;

namespace Consolidador {

// "&Generar" / "Or&denes de Compra": the orders of a supplier range and an issue-date range,
// with their pending items.
class FRMGeneracionOrdenCompra final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionOrdenCompra(QWidget *padre = nullptr);

    QLineEdit *Campo(int indice) const { return TXTCampo[indice]; }
    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }

private:
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    QLineEdit *TXTCampo[2];
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
};

// "&Actualizar" / "Or&denes de Compra": the file's orders the company lacks.
class FRMActualizacionOrdenCompra final : public VentanaImportacionListada
{
    Q_OBJECT

public:
    explicit FRMActualizacionOrdenCompra(QWidget *padre = nullptr);

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;
};

} // namespace Consolidador
