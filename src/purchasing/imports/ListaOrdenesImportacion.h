#pragma once

#include "AccionesOrdenImportacion.h"
#include "RutinasGrilla.h"

#include <QWidget>

class BrowseGrid;
class QComboBox;
class QPushButton;

namespace OrdenesImportacion {

// The import order header's columns in a browse grid, as the list captions them or, with
// `deConsulta`, as the lookup does.
void ColumnasCabeza(BrowseGrid &grilla, bool deConsulta);

} // namespace OrdenesImportacion

// Tab 0 of "Ordenes de Importación": the import order versions of the condition chosen, read
// when "&Aceptar" is pressed, and where every action on an order starts (the context menu, the
// keys, a double click, and moving on the list to show the current order). The actions drive
// the entry tabs through the EntradaOrden the window gives.
class ListaOrdenesImportacion final : public QWidget
{
    Q_OBJECT
public:
    ListaOrdenesImportacion(OrdenesImportacion::EntradaOrden &entrada, QWidget *padre = nullptr);
    ~ListaOrdenesImportacion() override;

    BrowseGrid *Tabla() const { return m_tabla; }
    QComboBox *COMCondicion() const { return m_condicion; }
    QPushButton *CMDContinuar() const { return m_continuar; }

    // "&Aceptar": the list opened again under the condition chosen, its selection, sort and
    // filter cleared.
    void Continuo();
    // The list read again, keeping its place.
    void Refresco();
    // The current row as the actions weigh it.
    OrdenesImportacion::FilaLista FilaActual() const;
    OrdenesImportacion::ContextoLista Contexto() const;
    // The action of the code on the current row.
    void ProcesoOperacion(const QString &codigo);
    // The context menu's items for the current row.
    std::vector<MenuABM::Opcion> Menu() const;
    // The menu at the place given; its choice to ProcesoOperacion.
    void MuestroMenu(const QPoint &donde);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    OrdenesImportacion::EntradaOrden &m_entrada;
    BrowseGrid *m_tabla;
    QComboBox *m_condicion;
    QPushButton *m_continuar;
    EstadoGrilla m_estado;
    QString m_bloqueos;
};
