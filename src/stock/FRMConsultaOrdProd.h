#pragma once

#include "RutinasGrilla.h"

#include <QDialog>

class BrowseGrid;

// "Consulta de Ordenes de Producción": the production orders to choose one from. The number
// chosen comes back in the shared lookup text, empty when nothing was chosen.
class FRMConsultaOrdProd final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsultaOrdProd(QWidget *padre = nullptr);
    ~FRMConsultaOrdProd() override;

    BrowseGrid *Tabla() const { return m_tabla; }
    // The current row chosen.
    void Acepto();

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    EstadoGrilla m_estado;
    BrowseGrid *m_tabla;
};
