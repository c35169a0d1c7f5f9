#pragma once

#include "VentanaExportacion.h"

#include <QDate>

#include <functional>

class EditFecha;
class QLineEdit;

namespace Consolidador {

// The window of a document export by dates and branch: "&Ordenes Pago Transitorias",
// "Re&tenciones" (whose "Hasta" may stay blank) and "Cu&entas Corrientes Acreedoras" of the
// "&Generar" menu. The branch typed is completed to four digits when the run starts.
class FRMGeneracionSucursal final : public VentanaExportacion
{
    Q_OBJECT

public:
    // What the step runs: the dates (a blank optional "Hasta" null), the branch and the
    // transfer condition.
    using Corrida = std::function<PasoExportacion::Fin(
        PasoExportacion &, const QDate &, const QDate &, const QString &, const QString &)>;

    FRMGeneracionSucursal(const QString &nombre, const QString &titulo, bool hastaOpcional,
                          Corrida corrida, QWidget *padre = nullptr);

    // The three windows.
    static FRMGeneracionSucursal *OrdenesPago(QWidget *padre = nullptr);
    static FRMGeneracionSucursal *Retenciones(QWidget *padre = nullptr);
    static FRMGeneracionSucursal *CuentaProveedores(QWidget *padre = nullptr);

    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }
    QLineEdit *Sucursal() const { return TXTSucursal; }

private:
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    Corrida m_corrida;
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QLineEdit *TXTSucursal;
};

} // namespace Consolidador
