#pragma once

#include "RutinasGrilla.h"

#include <QWidget>

#include <array>

class BrowseGrid;
class ComboMultiColumna;
class EditFecha;
class QPushButton;
class QTabWidget;

// "Auditoría": the audit rows of a range of days, filtered by menu, operation, table and
// user, and the recent changes of one table read from its own modification stamps. It only
// reads.
class FRMAuditoria final : public QWidget
{
    Q_OBJECT

public:
    explicit FRMAuditoria(QWidget *parent = nullptr);
    ~FRMAuditoria() override;

    void CargoUsuarios();
    void CargoMenu();
    void CargoOperaciones();
    void CargoTablas();
    // Runs the query of a panel: 0 the audit rows, 1 the changes of a table.
    void Ejecutar(int panel);
    void Cancelar();

    QTabWidget *TABDatos() const { return m_tabs; }
    BrowseGrid *Tabla(int panel) const { return m_grillas[panel]; }
    EditFecha *TXTDesdeFecha(int panel) const { return m_desde[panel]; }
    EditFecha *TXTHastaFecha(int panel) const { return m_hasta[panel]; }
    ComboMultiColumna *COMUsuario(int panel) const { return m_usuarios[panel]; }
    ComboMultiColumna *COMMenu() const { return m_menu; }
    ComboMultiColumna *COMOperacion() const { return m_operacion; }
    ComboMultiColumna *COMTablas(int panel) const { return m_tablas[panel]; }

private:
    std::array<EstadoGrilla, 2> m_estados;
    QTabWidget *m_tabs;
    std::array<BrowseGrid *, 2> m_grillas{};
    std::array<EditFecha *, 2> m_desde{};
    std::array<EditFecha *, 2> m_hasta{};
    std::array<ComboMultiColumna *, 2> m_usuarios{};
    std::array<ComboMultiColumna *, 2> m_tablas{};
    ComboMultiColumna *m_menu;
    ComboMultiColumna *m_operacion;
    QPushButton *m_cancelar;
};
