#pragma once

#include "VentanaImportacionListada.h"

#include <QList>

class QCheckBox;

namespace Consolidador {

// "&Actualizar" / "C&uentas Corrientes Deudoras": the intermediate database's customer vouchers
// of the ticked kinds added to the company with their ledger rows, the balances rebuilt.
class FRMActualizacionCuenta final : public VentanaImportacionListada
{
    Q_OBJECT

public:
    explicit FRMActualizacionCuenta(QWidget *padre = nullptr);

    // The eight boxes, in the order of the frame "Actualizar".
    const QList<QCheckBox *> &Casillas() const { return m_casillas; }
    // The kinds the ticked boxes admit.
    QStringList Tipos() const;

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;

    QList<QCheckBox *> m_casillas;
};

} // namespace Consolidador
