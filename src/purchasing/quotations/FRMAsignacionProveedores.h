#pragma once

#include "AsignacionProveedores.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <array>

class BrowseGrid;
class ComboMultiColumna;
class EditFecha;
class QLabel;
class QPushButton;

// "Asignación de Proveedores": the buyer's items of approved requisitions in a range, with the
// supplier lines of the current one under them; the manual panel with the suppliers of the
// article's relation and those assigned to the item. Every command goes through Procesar, and
// the runs themselves are AsignacionProveedores'.
class FRMAsignacionProveedores final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMAsignacionProveedores(QWidget *padre = nullptr);
    ~FRMAsignacionProveedores() override;

    // "M" the manual panel, "I" the automatic run over the items selected, "N" the suppliers
    // selected in the relation grid, "C" a supplier from the lookup, "E" the removal of the
    // assigned line shown; nothing without a current item.
    void Procesar(const QString &codigo);
    // "&Aceptar": the items of the range and condition.
    void Listo();
    // The manual panel's "&Aceptar": back to the items.
    void VuelvoALosItems();

    BrowseGrid *Items() const { return Tabla1; }
    BrowseGrid *Relacion() const { return Tabla2; }
    BrowseGrid *Asignados() const { return Tabla3; }
    BrowseGrid *Lineas() const { return Tabla4; }
    bool ArticuloRelacionado() const { return m_relacionado; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void sigoItem();
    void abroLineas(EstadoGrilla &estado, const AsignacionProveedores::Item &item);
    void menu(BrowseGrid &grilla);
    QString valor(BrowseGrid &grilla, int fila, const char *campo) const;
    AsignacionProveedores::Item itemDeFila(int fila) const;
    bool hayItem() const;

    EstadoGrilla m_items;
    EstadoGrilla m_relacion;
    EstadoGrilla m_asignados;
    EstadoGrilla m_lineas;
    bool m_relacionado = false;
    QWidget *Panel0;
    QWidget *Panel1;
    EditFecha *TXTDesde;
    EditFecha *TXTHasta;
    ComboMultiColumna *COMCondicion;
    BrowseGrid *Tabla1;
    BrowseGrid *Tabla2;
    BrowseGrid *Tabla3;
    BrowseGrid *Tabla4;
    std::array<QLabel *, 5> Label;
    QPushButton *CMDContinuar;
    QPushButton *CMDCancelar;
    QPushButton *CMDAceptar2;
};
