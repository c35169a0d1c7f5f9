#pragma once

#include "VentanaExportacion.h"

class EditFecha;
class ListaOpciones;
class QLineEdit;

namespace Consolidador {

struct GeneracionCuenta;

// "&Generar" / "C&uentas Corrientes Deudoras": the customer ledger and vouchers issued between
// two dates, as the transfer choice says, of every branch or of the one typed.
class FRMGeneracionCuenta final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionCuenta(QWidget *padre = nullptr);

    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }
    ListaOpciones *Condicion() const { return OPTCondicion; }
    QLineEdit *Sucursal() const { return TXTSucursal; }
    // The export the window's fields describe.
    GeneracionCuenta Exportacion() const;

private:
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    ListaOpciones *OPTCondicion;
    QLineEdit *TXTSucursal;
};

} // namespace Consolidador
