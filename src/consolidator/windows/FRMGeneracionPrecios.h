#pragma once

#include "VentanaExportacion.h"

class EditFecha;
class QCheckBox;
class QLineEdit;
class QListWidget;

namespace Consolidador {

// "&Generar" / "&Precios": the prices of the lists ticked, of a range of articles, changed
// between two dates, of article lists, of article/customer lists, or both.
class FRMGeneracionPrecios final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionPrecios(QWidget *padre = nullptr);

    QListWidget *Listas() const { return List1; }
    QLineEdit *Campo(int indice) const { return TXTCampo[indice]; }
    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }
    QCheckBox *ListasArticulos() const { return CHKArticulo; }
    QCheckBox *ListasArticulosClientes() const { return CHKArticuloCliente; }

private:
    bool Valido() override;
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;
    void CargoListas();

    QListWidget *List1;
    QLineEdit *TXTCampo[2];
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QCheckBox *CHKArticulo;
    QCheckBox *CHKArticuloCliente;
};

} // namespace Consolidador
