#pragma once

#include "VentanaExportacion.h"

class EditFecha;
class ListaOpciones;
class QLineEdit;

namespace Consolidador {

// The window of a document export of a period: the issue dates "Desde" and "Hasta" (today at
// opening), the transfer choice "Condición" ("No Transmitidos" chosen) and the branch, with
// what the step adds beside the branch.
class VentanaExportacionPeriodo : public VentanaExportacion
{
    Q_OBJECT

public:
    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }
    ListaOpciones *Condicion() const { return OPTCondicion; }
    QLineEdit *Sucursal() const { return TXTSucursal; }
    // The choice as the steps take it: "S", "T" or "A".
    QString CondicionElegida() const;

protected:
    VentanaExportacionPeriodo(const QString &nombre, const QString &titulo, QWidget *padre);

    // Lays the window out with `junto` beside the branch and `arriba` over the dates (none
    // when null).
    void ArmoPeriodo(QWidget *junto = nullptr, QWidget *arriba = nullptr);

private:
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    ListaOpciones *OPTCondicion;
    QLineEdit *TXTSucursal;
};

} // namespace Consolidador
