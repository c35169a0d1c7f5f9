#pragma once

#include "GrabacionRegistro.h"
#include "RutinasGrilla.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class BrowseGrid;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;
struct ColumnaGrilla;

// What the customer and supplier master windows do alike over their browse grid: the range
// that opens it, the balances shown or hidden (kept per user between sessions), the pop-up
// menu with "Renumerar", "Enviar mail" and "Mostrar Saldo", the actions and their mode (new,
// copy, modify and view open the tabs over the party; delete, images, renumber, mail and the
// balances need nothing of the fields), what follows a save, the way back to the grid and the
// quick new party a document window asks for. Each window keeps its fields, how they are
// emptied, shown and saved, and tells its side here.
class MaestroPartes final : public QObject
{
public:
    struct Lado
    {
        // The kind of codes ("C", "P"): their ranges, images, auxiliary captions, renumbering.
        QString tipo;
        // The registry section of "Ver Saldo" (followed by the user) and the grid's layout.
        QString seccion;
        // The form code of the user's barred operations.
        QString formulario;
        // The barred-operation positions of renumbering and of the mail.
        int barraRenumerar = 0, barraMail = 0;
        // The menu item that shows or hides the balances, as its code.
        QString opcionSaldo;
        // The mail goes through the sending window (the supplier's), else straight to the
        // mail program.
        bool ventanaDeCorreo = false;
        // How the tag "NUEVO" of a quick new party is compared.
        Qt::CaseSensitivity etiquetaNuevo = Qt::CaseSensitive;
    };
    // What only the window knows.
    struct Ventana
    {
        // The window's range "Ac&eptar", run again when the balances are shown or hidden.
        std::function<void()> continuo;
        // The e-mail address the fields show.
        std::function<QString()> email;
        // Whether the party of that code exists.
        std::function<bool(const QString &)> existe;
        // Deletes the party of that code, with its checks and questions.
        std::function<void(const QString &)> elimino;
        // Audits a renumbering, old code and new.
        std::function<void(const QString &, const QString &)> auditoRenumeracion;
        // Whether the grid's column is a computed balance.
        std::function<bool(const QString &)> esSaldo;
        // The select part of the grid, with or without the balances.
        std::function<QString(bool)> select;
        // Adds the window's own items between "Enviar mail" and "Mostrar Saldo".
        std::function<void(QMenu &, const QString &)> menuPropio;
        // Runs one of the window's own actions on the code given; false when the action is
        // none of its own.
        std::function<bool(const QString &, const QString &)> accionPropia;
        // Bars the fields the user's operations bar, as each action starts.
        std::function<void()> habilito;
        // Reads the party of that code into the window's record, to modify it or only to view
        // it; false when it cannot.
        std::function<bool(const QString &, bool)> leo;
        // Shows the record's party in the fields and lists.
        std::function<void()> muestro;
        // Empties the fields for a new party, or only the codes a copy of the party shown
        // leaves behind, and starts the record anew.
        std::function<void(bool copia)> nuevo;
        // The lists beside the record (e-mails, jurisdictions...) taken as not edited.
        std::function<void()> sinEditar;
        // The code of the party in the window's record.
        std::function<QString()> codigo;
    };

    MaestroPartes(QWidget &ventana, BrowseGrid &tabla, Lado lado, Ventana propia);

    // The list's tab: the range's two fields, each `nombre` with "_0" or "_1", of `largo`
    // characters, their events filtered by the window, a right click running `consulto` for
    // its end (0 from, 1 to); the range's "Ac&eptar" beside them and the grid below.
    QWidget *Lista(QLineEdit *(&rango)[2], const QString &nombre, int largo, QPushButton &continuar,
                   const std::function<void(int)> &consulto);
    // The grid's columns, adapted to the company's country; while the window loads.
    void Columnas(const std::vector<ColumnaGrilla> &columnas);
    // The user's barred operations, the auxiliary captions and the saved layout; the grid
    // hooked to the window: sorting refused on the balances, the menu, a row's change shown
    // ("V") while the list's tab is enabled, a double click or Enter modifies ("M"), Insert
    // adds ("N"), Delete removes ("E"). The tabs (the grid's first), "&Aceptar" and the code
    // and name fields are the ones the actions open, enable and focus.
    void Conecto(QTabWidget &pestanas, QPushButton &aceptar, QWidget &numero, QWidget &nombre);

    // The range's "Ac&eptar": the grid over the codes given, with the balances or without.
    void Continuo(const QString &desde, const QString &hasta);
    // The pop-up menu; the code of the item chosen goes to the window's actions.
    void Menu();
    // Runs one action on the party of the grid's current row: "N" new, "C" copy (both in
    // mode "N"), "M" modify, "V" view, the shared ones ("E", "I", "6", "7", the balances) and
    // the window's own.
    void Accion(const QString &accion);
    // After a save attempt: a party another workstation changed is shown again as it now
    // stands when the user asked for it; a refused save keeps what was typed and the mode; a
    // saved one closes a quick window, brings a modification back to the grid and prepares
    // the next new party.
    void Grabado(const GrabacionRegistro::Resultado &grabado);
    // "&Cancelar": closes the window from the grid or a quick window, else back to the grid.
    void Cancelo();

    const QString &Modo() const { return m_modo; }
    bool VerSaldo() const { return m_verSaldo; }
    const QString &Bloqueos() const { return m_bloqueos; }
    EstadoGrilla &Estado() { return m_estado; }
    const EstadoGrilla &Estado() const { return m_estado; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // False when the action needs the grid's current row and there is none.
    bool HayCodigo(const QString &accion, const QString &actual) const;
    // Runs one of the shared actions ("E", "I", "6", "7" and the balances) on the code given;
    // nothing for any other. False when the user's barred operations refuse it.
    bool Proceso(const QString &accion, const QString &actual);
    // The tabs open over the party, new (its code typed) or to modify.
    void Edito(bool nuevo);
    void VuelvoALaGrilla();
    // At the first showing: a quick new party when a document window asked for one.
    void AlMostrar();
    // Writes the balances flag back; when the window closes.
    void GraboVerSaldo() const;
    void Renumero(const QString &codigo);
    void EnvioMail();
    QString SeccionUsuario() const;

    QWidget &m_ventana;
    BrowseGrid &m_tabla;
    Lado m_lado;
    Ventana m_propia;
    EstadoGrilla m_estado;
    QString m_bloqueos;
    QString m_modo;
    bool m_verSaldo = false;
    // Opened by a document window for a quick new party.
    bool m_llamado = false;
    bool m_activada = false;
    QTabWidget *m_pestanas = nullptr;
    QPushButton *m_aceptar = nullptr;
    QWidget *m_numero = nullptr;
    QWidget *m_nombre = nullptr;
};
