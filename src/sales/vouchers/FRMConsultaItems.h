#pragma once

#include "RutinasGrilla.h"

#include <QDialog>

class BrowseGrid;
class QPushButton;

// "Consulta de Items de Factura": the items of one stored goods voucher and, beside them, the
// serial numbers the current item moved. It only reads. The caller hands the voucher in
// ParametroFecha (issue date) and ParametrosTexto 0 to 2 (code, number and letter) and shows
// it modally.
class FRMConsultaItems final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsultaItems(QWidget *padre = nullptr);
    ~FRMConsultaItems() override;

    BrowseGrid *TablaI() const { return m_items; }
    BrowseGrid *TablaSeries() const { return m_series; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void done(int resultado) override;

private:
    // The serials of the item under the cursor; none for a row whose first column is blank.
    void MuestroSeries();

    BrowseGrid *m_items;
    BrowseGrid *m_series;
    QPushButton *CMDCancelar;
    EstadoGrilla m_estadoItems;
    EstadoGrilla m_estadoSeries;
};
