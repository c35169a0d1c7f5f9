#pragma once

#include "RutinasGrilla.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class BrowseGrid;
class QMenu;
class QTabWidget;
class QWidget;
struct ColumnaGrilla;

// What the customer and supplier master windows do alike over their browse grid: the range
// that opens it, the balances shown or hidden (kept per user between sessions), the pop-up
// menu with "Renumerar", "Enviar mail" and "Mostrar Saldo", and the actions that need nothing
// of the window's fields: delete, images, renumber, mail and the balances. Each window keeps
// its fields, its new, copy, modify and view, and tells its side here.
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
    };
    // What only the window knows.
    struct Ventana
    {
        // Runs one of the window's actions (its own or one of these).
        std::function<void(const QString &)> proceso;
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
    };

    MaestroPartes(QWidget &ventana, BrowseGrid &tabla, Lado lado, Ventana propia);

    // The grid's columns, adapted to the company's country; while the window loads.
    void Columnas(const std::vector<ColumnaGrilla> &columnas);
    // The user's barred operations, the auxiliary captions and the saved layout; the grid
    // hooked to the window: sorting refused on the balances, the menu, a row's change shown
    // ("V") while the list's tab is enabled, a double click or Enter modifies ("M"), Insert
    // adds ("N"), Delete removes ("E").
    void Conecto(const QTabWidget &pestanas);
    // Writes the balances flag back; when the window closes.
    void GraboVerSaldo() const;

    // The range's "Ac&eptar": the grid over the codes given, with the balances or without.
    void Continuo(const QString &desde, const QString &hasta);
    // The pop-up menu; the code of the item chosen goes to the window's actions.
    void Menu();
    // False when the action needs the grid's current row and there is none.
    bool HayCodigo(const QString &accion, const QString &actual) const;
    // Runs one of the shared actions ("E", "I", "6", "7" and the balances) on the code given;
    // nothing for any other. False when the user's barred operations refuse it.
    bool Proceso(const QString &accion, const QString &actual);

    bool VerSaldo() const { return m_verSaldo; }
    const QString &Bloqueos() const { return m_bloqueos; }
    EstadoGrilla &Estado() { return m_estado; }
    const EstadoGrilla &Estado() const { return m_estado; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Renumero(const QString &codigo);
    void EnvioMail();
    QString SeccionUsuario() const;

    QWidget &m_ventana;
    BrowseGrid &m_tabla;
    Lado m_lado;
    Ventana m_propia;
    EstadoGrilla m_estado;
    QString m_bloqueos;
    bool m_verSaldo = false;
};
