#pragma once

#include "AgrupacionOrdenesImportacion.h"
#include "RutinasGrilla.h"

#include <QDialog>

#include <memory>
#include <vector>

class BrowseGrid;
class DetalleOrdenImportacion;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Agrupación de Ordenes de Importación": every import order version in a list with multiple
// selection, the containers, items and expenses of the current one in three read-only tabs, and
// the number and sequence of the new order the selected versions are grouped into; "&Aceptar"
// checks them against the list's current row, which is the reference whose header the new order
// takes, and runs the grouping (AgrupacionOrdenesImportacion::Agrupa).
class FRMAgrupacion final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMAgrupacion(QWidget *padre = nullptr);
    ~FRMAgrupacion() override;

    BrowseGrid *Tabla() const { return m_tabla; }
    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    AgrupacionOrdenesImportacion::FilaOrden fila(int posicion) const;
    std::vector<AgrupacionOrdenesImportacion::FilaOrden> elegidas() const;
    void rechazo(const QString &texto, QWidget *foco, bool error = false);
    void consultoOrden(QLineEdit *campo);
    void cargoPestania(int pestania);

    QTabWidget *m_pestanias;
    BrowseGrid *m_tabla;
    std::unique_ptr<DetalleOrdenImportacion> m_detalle;
    QLineEdit *TXTNumero;
    QLineEdit *TXTSecuencia;
    QLabel *m_orden;
    QLabel *m_paso;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    EstadoGrilla m_estado;
};
