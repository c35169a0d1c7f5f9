#pragma once

#include "VentanaImportacionListada.h"

#include <QList>

class QCheckBox;

namespace Consolidador {

struct LadoCuenta;

// "&Actualizar" / "C&uentas Corrientes Deudoras" and "Cu&entas Corrientes Acreedoras": the
// intermediate database's customer or supplier vouchers of the ticked kinds added to the
// company with their ledger rows, the balances rebuilt; FRMActualizacionCuenta or
// FRMActualizacionCuentaProveedor as its side says.
class FRMActualizacionCuenta final : public VentanaImportacionListada
{
    Q_OBJECT

public:
    explicit FRMActualizacionCuenta(QWidget *padre = nullptr);
    FRMActualizacionCuenta(const LadoCuenta &lado, QWidget *padre);

    // The boxes, in the order of the frame "Actualizar": eight kinds of customer vouchers, or
    // six kinds of supplier vouchers and "Imputaciones".
    const QList<QCheckBox *> &Casillas() const { return m_casillas; }
    // The kinds the ticked boxes admit.
    QStringList Tipos() const;

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;

    const LadoCuenta &m_lado;
    QList<QCheckBox *> m_casillas;
};

} // namespace Consolidador
