#pragma once

#include "Permisos.h"
#include "PiezasVentanaPrincipal.h"

#include <QBrush>
#include <QHash>
#include <QList>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class CerrojoDeArchivo;
class QMdiArea;
class QMenu;

// The code of the item last chosen in one of the main window's pop-up menus; the window that
// shows the menu empties it before and reads it after.
extern QString OpcionMenuContextual;

// The program's one main window: the frame that holds every other window, the menu bar that
// reaches every function, and the status bar. It is built in the no-company state: only the
// File and Help menus work until a company is open.
class MDIMenuPrincipal final : public QMainWindow
{
    Q_OBJECT

public:
    explicit MDIMenuPrincipal(QWidget *parent = nullptr);
    ~MDIMenuPrincipal() override;

    // The program's main window while it exists, for the routines that prepare its menus;
    // nullptr before it is built and after it is gone.
    static MDIMenuPrincipal *Instancia();

    // False when the load refused to go on (another copy of the program runs, or the regional
    // settings cannot be worked with): the window must not be shown and closing it writes
    // nothing.
    bool Cargada() const { return m_cargada; }

    // The start-up check of the regional settings, which the interface folder installs and the
    // load runs once the window has its place; when it answers false the check has ended the
    // program and the load stops.
    static void InstaloControlRegional(std::function<bool()> control);

    // True when other windows are open: the user has been told to close them and the caller
    // must not go on. False when the main window is alone.
    bool ControlFormularios();

    QMdiArea *Area() const { return m_area; }
    // False for an item whose window is not part of the program yet (its status tip says so).
    static bool Disponible(const QAction *item);
    // Enables or disables an item; an item that is not available stays disabled.
    static void Habilito(QAction *item, bool habilitado);
    // Marks an item whose window is not part of the program yet: disabled, with a status tip
    // that says so, whatever the session or the user's rights say later.
    static QAction *NoDisponible(QAction *accion);
    // The Help menu of a main window: the help search (not available) and the about box.
    static void ArmoMenuAyuda(QMenu *menu, QWidget *ventana);
    // A top menu by its name (MNUArchivo, MNUStock, ... MNUAyuda).
    QMenu *MenuSuperior(const QString &nombre) const;
    // Item `indice` (from 1, separators counted) of the item array numbered `arreglo`: 1 the File
    // menu, 2 Stock, 21 its first submenu, and so on. nullptr when there is no such item.
    QAction *Item(int arreglo, int indice) const;
    // The hidden pop-up menus that other windows show: "PopUp", "PopUpABM", "PopUpGrilla".
    QMenu *MenuContextual(const QString &nombre) const;
    // Rebuilds the add-on menu from the add-on table: one item per entry (one with an empty
    // caption when there is none), separators enabled, commands disabled until the user's
    // rights enable them.
    void CargoMenuComplementos();
    // Status panel 1 (the open company) or 2 (the logged-in user).
    QLabel *Panel(int panel) const;
    // The frame's background: a colour as the base ini keeps it (blue, green and red bytes from
    // the high end down); nothing, or a system colour, gives the system's workspace colour.
    void PongoColorDeFondo(std::optional<qint32> color);

protected:
    void closeEvent(QCloseEvent *evento) override;
    // A right-button press on the frame's background chooses the user's background colour.
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void PreparoMenu();
    void ArmoMenuArchivo(QMenu *menu);
    void ArmoArreglo(int arreglo, QMenu *menu);
    void ArmoMenusContextuales();
    void ArmoBarraDeEstado();
    void AgregoUltimasEmpresas();
    void AbroUltimaEmpresa(const QString &caption);
    void NuevoLogin();
    void CambioContrasenia();
    void CierroSesion();
    void ElijoColorDeFondo();
    bool ReservoInstancia();
    void RestauroPosicion();
    void GraboPosicion();

    QMdiArea *m_area = nullptr;
    QBrush m_fondoSistema;
    QHash<int, QList<QAction *>> m_arreglos;
    QHash<QString, QMenu *> m_contextuales;
    PiezasVentanaPrincipal::PanelesDeSesion m_sesion;
    QLabel *m_panelFecha = nullptr;
    QLabel *m_panelHora = nullptr;
    std::unique_ptr<CerrojoDeArchivo> m_instancia;
    Qt::WindowStates m_estadoRecordado = Qt::WindowNoState;
    bool m_cargada = false;
    // The key of the last Alt and letter a child window's control took, whose press is not
    // typed.
    int m_letraTomada = 0;
};

// The menu as the option tree reads it; the window must outlive the function.
MenuDeOpciones MenuDe(const MDIMenuPrincipal &ventana);
