#pragma once

#include "FilaCuenta.h"
#include "RutinasGrilla.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>

class BrowseGrid;
class ModeloGrilla;
class QWidget;

// What the customer and supplier movements windows do alike with their list panel's three
// grids: the ledger, the vouchers, and the voucher of the ledger's current row. Their states
// over the side's two tables, the saved layouts, the grids hooked to the window, the grid shown
// by "Ver Comprobantes" and the ledger's application columns shown or hidden. Each window keeps
// its columns, its ranges, its menu and its actions, and tells its side here.
class ListaCuentaCorriente final
{
public:
    struct Lado
    {
        // The ledger's table ("CTACLI", "CTAPRO") and the vouchers' ("CTACLICOMP").
        QString libro, comprobantes;
        // The names of the two lists' saved layouts and states ("Cta. Cte. Clientes",
        // "Comprobantes Clientes").
        QString nombreLibro, nombreComprobantes;
        // The ledger's order and the vouchers' without a party range.
        QString ordenLibro, ordenComprobantes;
    };

    // The three grids, named "Tabla", "TablaUnicos" and "TablaComp".
    ListaCuentaCorriente(BrowseGrid &libro, BrowseGrid &unicos, BrowseGrid &comp);

    // The saved layouts of the two lists and the three states; once the columns are in.
    void Armo(const Lado &lado);
    // The two lists hooked to the window: their order and filter; the menu asked, with Shift
    // the grid's own, else `menu`; a double click runs `abro`; their keys through the window's
    // event filter.
    void Conecto(QWidget &ventana, const std::function<void()> &menu,
                 const std::function<void()> &abro);
    // Both lists' selections and orders cleared, before their conditions are built again.
    void LimpioSelecciones();
    // The ledger's applied voucher and code columns shown, or hidden while only heads show.
    void MuestroAplicaciones(bool visibles);

    // The other columns of the row `LeoFila` read, by name; false when no row is current.
    class Fila
    {
    public:
        Fila() = default;
        Fila(const ModeloGrilla &modelo, int fila, bool recorto);
        explicit operator bool() const { return m_modelo != nullptr; }
        QVariant Valor(const char *columna) const;
        // Trimmed when the side reads its texts so.
        QString Texto(const char *columna) const;

    private:
        const ModeloGrilla *m_modelo = nullptr;
        int m_fila = -1;
        bool m_recorto = false;
    };
    // The current row of the list shown (the vouchers' when `comprobantes`), its key read into
    // `clave`, its texts trimmed when `recorto`; the answer reads its other columns.
    Fila LeoFila(bool comprobantes, FilaCuenta &clave, bool recorto) const;

    // The amount columns of a voucher added to a grid: the side's `conceptos` ("TOTAL",
    // "GRAVT1", ...) in the local currency and then in the foreign one ("TOTALML" ...
    // "TOTALME" ...), each with the caption both sides' lists give it ("Total ML"), the local
    // total with `mascaraTotal`.
    static void ColumnasImporte(BrowseGrid &grilla, std::initializer_list<const char *> conceptos,
                                const QString &mascaraTotal = {});

    // The vouchers when "Ver Comprobantes" is ticked, else the ledger.
    BrowseGrid *Visible(bool comprobantes) const { return comprobantes ? &m_unicos : &m_libro; }
    EstadoGrilla &EstadoVisible(bool comprobantes)
    {
        return comprobantes ? m_estadoUnicos : m_estadoLibro;
    }

    EstadoGrilla &EstadoLibro() { return m_estadoLibro; }
    EstadoGrilla &EstadoUnicos() { return m_estadoUnicos; }
    EstadoGrilla &EstadoComp() { return m_estadoComp; }
    const EstadoGrilla &EstadoLibro() const { return m_estadoLibro; }
    const EstadoGrilla &EstadoUnicos() const { return m_estadoUnicos; }

private:
    BrowseGrid &m_libro;
    BrowseGrid &m_unicos;
    BrowseGrid &m_comp;
    EstadoGrilla m_estadoLibro;
    EstadoGrilla m_estadoUnicos;
    EstadoGrilla m_estadoComp;
};
