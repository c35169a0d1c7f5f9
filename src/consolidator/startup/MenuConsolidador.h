#pragma once

#include "PiezasVentanaPrincipal.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace Consolidador {

class InstanciaUnica;

// The consolidator's main window: the menus that reach its export ("&Generar") and import
// ("&Actualizar") steps, each a modal window opened by its form name, and the status bar with
// the open company and the logged-in user. The steps wait for a company opened by a logged-in
// user; compaction waits for the intermediate database.
class MDIMenuPrincipal final : public QMainWindow
{
    Q_OBJECT

public:
    // Item arrays: 1 "&Archivo", 2 "&Generar", 3 "&Actualizar".
    enum Arreglo { Archivo = 1, Generar = 2, Actualizar = 3 };
    // Items of a step menu.
    static constexpr int kPasos = 15;

    explicit MDIMenuPrincipal(QWidget *parent = nullptr);
    ~MDIMenuPrincipal() override;

    // The window while it exists; nullptr before it is built and after it is gone.
    static MDIMenuPrincipal *Instancia();

    // The form name of item `item` (1 to 15) of a step menu.
    static QString FormularioPaso(Arreglo arreglo, int item);

    // Item `indice` (from 1, separators counted) of an item array; nullptr when there is none.
    QAction *Item(Arreglo arreglo, int indice) const;
    QMenu *Menu(Arreglo arreglo) const;
    // Status panel 1 (the company), 2 (the user), 3 "MAYÚS" or 4 "NÚM"; a key-state panel is
    // enabled while its lock is on.
    QLabel *Panel(int panel) const;
    // The hidden pop-up menus that the shared windows show: "PopUpABM", "PopUpGrilla".
    QMenu *MenuContextual(const QString &nombre) const;
    // The background's logo with its trademark sign, shown until a user logs in.
    QWidget *Logo() const;
    void MuestroLogo(bool visible);
    // The background: the user's colour as the base ini keeps it, or the system's workspace
    // colour.
    void PongoColorDeFondo(std::optional<qint32> color);

    // The no-company state: the step menus and compaction disabled, both panels cleared.
    void SinEmpresa();
    // Enables both step menus for the user (the first 8 characters of the user's record):
    // every item whose window is part of the program, except those the user's "CS" locks bar
    // (position N item N of "&Generar", position 15 + N item N of "&Actualizar").
    void HabilitoMenusProcesos(const QString &usuario);
    // Compaction works once the intermediate database is open.
    void HabilitoCompactar(bool habilitado);

    // True when another window of the program is loaded, shown or not: the user has been told
    // `texto` and the caller must not go on.
    bool ControlFormularios(const QString &texto);

    // Holds the program's one copy for this user: a later copy brings this window forward.
    void Reservo(std::unique_ptr<InstanciaUnica> instancia);

protected:
    void closeEvent(QCloseEvent *evento) override;
    // Every key the program receives tells the state of the locks.
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void ArmoMenuArchivo();
    void ArmoMenuPasos(Arreglo arreglo, const QString &nombre, const QString &titulo);
    void ArmoMenuAyuda();
    void ArmoBarraDeEstado();
    void ArmoFondo();
    void ArmoMenusContextuales();
    void UbicoLogo();
    void ElijoArchivo(int item);
    void VengoAdelante();

    QMenu *m_menus[4] = {};
    QList<QAction *> m_items[4];
    PiezasVentanaPrincipal::PanelesDeSesion m_sesion;
    QLabel *m_panelMayusculas = nullptr;
    QLabel *m_panelNumeros = nullptr;
    QWidget *m_fondo = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_registrado = nullptr;
    QMenu *m_menuABM = nullptr;
    QMenu *m_menuGrilla = nullptr;
    std::unique_ptr<InstanciaUnica> m_instancia;
    // The close under way comes from "Sa&lir", not from the window's control box.
    bool m_saliendo = false;
};

} // namespace Consolidador
