#pragma once

#include "MovimientosStock.h"
#include "RutinasGrilla.h"

#include <QDialog>

#include <functional>

class BrowseGrid;
class ModeloGrilla;

// A lookup that lists rows to choose one from: Enter, a double click or "Aceptar" takes the
// current row, whose answer goes back in the shared lookup text; "Cancelar" leaves it empty.
// A lookup built on it gives its columns, then opens its list.
class ConsultaEnLista : public QDialog
{
    Q_OBJECT
public:
    ~ConsultaEnLista() override;

    BrowseGrid *Tabla() const { return m_tabla; }
    // The current row chosen, unless it answers nothing.
    void Acepto();

public Q_SLOTS:
    void reject() override;

protected:
    // What the lookup answers for a row of its list; empty for a row that cannot be chosen.
    using Respuesta = std::function<QString(const ModeloGrilla &modelo, int fila)>;

    ConsultaEnLista(QWidget *padre, const QString &nombre, const QString &titulo);
    // Shows the list (its layout saved under `nombreGrilla`) once the columns are given; the
    // shared lookup text is emptied.
    void AbroLista(const MovimientosStock::ConsultaLista &consulta, const QString &nombreGrilla,
                   Respuesta respuesta);
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // The list's statement, whose condition a lookup that filters its rows changes before it
    // opens the list again (`Reabro`).
    EstadoGrilla &Estado() { return m_estado; }
    // The list opened again with the filter-bar texts cleared, and focused.
    void Reabro();
    // A grid of details under the list, above the buttons, sharing the window's height with
    // the list: Enter or a double click on it chooses the list's current row too.
    void AgregoDebajo(BrowseGrid *detalle);

private:
    EstadoGrilla m_estado;
    BrowseGrid *m_tabla;
    BrowseGrid *m_detalle = nullptr;
    Respuesta m_respuesta;
};
