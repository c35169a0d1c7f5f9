#pragma once

#include "VentanaExportacionPeriodo.h"

class QCheckBox;

namespace Consolidador {

struct GeneracionFacturacion;

// "&Generar" / "&Facturacion Diaria": the sales vouchers issued between two dates, as the
// transfer choice says, and, with "Generar Cuenta Corriente", the customer current account of
// those dates, of every branch or of the one typed (the branch is the account's alone).
class FRMGeneracionFacturacion final : public VentanaExportacionPeriodo
{
    Q_OBJECT

public:
    explicit FRMGeneracionFacturacion(QWidget *padre = nullptr);

    QCheckBox *GeneraCtaCte() const { return CHKGeneraCtaCte; }
    // The export the window's fields describe.
    GeneracionFacturacion Exportacion() const;

private:
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    QCheckBox *CHKGeneraCtaCte;
};

} // namespace Consolidador
