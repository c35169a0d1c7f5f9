#pragma once

#include "VentanaExportacion.h"

class QLineEdit;

namespace Consolidador {

// "&Generar" / "&Artículos": the articles of a range of codes, with their deposits.
class FRMGeneracionArticulos final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionArticulos(QWidget *padre = nullptr);

    QLineEdit *Campo(int indice) const { return TXTCampo[indice]; }

private:
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    QLineEdit *TXTCampo[2];
};

} // namespace Consolidador
