#pragma once

#include "ArregloLineas.h"
#include "ClsItcabeza.h"
#include "GrabacionMovimiento.h"
#include "ImpresionMovimiento.h"
#include "MovimientosStock.h"
#include "RutinasGrilla.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <memory>

class BrowseGrid;
class ComboMultiColumna;
class EditFecha;
class EditNumero;
class GrillaArreglo;
class QLabel;
class QLineEdit;
class QPushButton;

// "Movimientos de Artículos": the stock movements of a date range listed with their items and
// serials, and one movement entered or opened in the entry panel: its header checked, then its
// items taken one by one through the item dialog. The work behind it is MovimientosStock's (the
// dispatcher, the header's checks and the item table) and CargaMovimiento's (the item's).
class FRMArtMovimientos final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMArtMovimientos(QWidget *padre = nullptr);
    ~FRMArtMovimientos() override;

    // The dispatcher: "N", "M", "E", "C", "I", "6", "7", "9" to "13".
    void ProcesoOpcion(const QString &comando);
    // "&Aceptar" of the list: the headers of the range by display mode.
    void Consulto();
    // "Cont&inuar": the header's checks; accepted, the items grid takes over.
    void Continuo();
    // The items grid's keys: Enter or Insert open the item dialog, Delete removes the selected
    // items, "Eliminar Todo" every item of a new movement.
    void TeclaItems(int tecla);
    // "&Aceptar" of the entry panel: the movement numbered, printed and posted.
    void Acepto();
    // "&Cancelar" of the entry panel: back to the list; a movement numbered and not posted gives
    // its reservation up first.
    void VuelvoALaLista();

    EfectoEnter AlEnter(QWidget *control) override;

    QWidget *Control(const QString &nombre) const;
    BrowseGrid *TablaC() const { return m_tablaC; }
    BrowseGrid *TablaI() const { return m_tablaI; }
    BrowseGrid *TablaSeries() const { return m_tablaSeries; }
    GrillaArreglo *Tabla() const { return m_tabla; }
    GrillaArreglo *TalleT() const { return m_talleT; }
    QWidget *Panel(int indice) const { return indice == 0 ? m_panel0 : m_panel1; }
    const MovimientosStock::Sesion &Sesion() const { return m_sesion; }
    const MovimientosStock::ItemsMovimiento &Items() const { return m_items; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }
    void armoLista();
    void armoEntrada();
    void conecto();
    MovimientosStock::FilaLista filaActual() const;
    void cargoCodigos(const QString &filtro);
    void tituloGrilla();
    void veoItems();
    void cargoItemsGrilla();
    void cargoSeriesGrilla();
    void menuLista();
    void menuItems();
    void limpioMovimiento();
    void nuevo();
    bool abroMovimiento();
    void muestroCabeza();
    void cambioCodigo();
    void cotizacionDelDia();
    bool leeImputacion();
    // The cost centre or business area of that box, when it is enabled, looked up by `busco`:
    // shown as the lookup leaves it, the focus kept on it when there is no such code.
    bool leeCentroOArea(const char *nombre, bool (*busco)(QString &, QString &, bool));
    void refrescoItems();
    void limpioTalles();
    void muestroTallesItem(int fila);
    void abroItem(int fila);
    void eliminoItems();
    void eliminoTodo();
    QString sentidoActual() const;
    GrabacionMovimiento::Movimiento movimiento() const;
    GrabacionMovimiento::Servicios servicios();
    ImpresionMovimiento::Preguntas preguntasImpresion();
    void reimprimo();
    void nuevoSegunArchivo(const QString &clase);
    // The print order of the listed movement's header; empty when the header is gone.
    static QString ordenImpresion(const MovimientosStock::FilaLista &f);
    void elimino();
    void anulo();

    MovimientosStock::Sesion m_sesion;
    MovimientosStock::ItemsMovimiento m_items;
    ClsItcabeza m_cabeza;
    std::unique_ptr<Campos::Tabla> m_campos;
    QWidget *m_panel0;
    QWidget *m_panel1;
    QWidget *m_pnlCabeza;
    EditFecha *m_desde;
    EditFecha *m_hasta;
    QPushButton *m_continuar;
    QPushButton *m_cancelar;
    BrowseGrid *m_tablaC;
    BrowseGrid *m_tablaI;
    BrowseGrid *m_tablaSeries;
    GrillaArreglo *m_tabla;
    GrillaArreglo *m_talleT;
    QLabel *m_lblSuc;
    QLabel *m_lblNumero;
    QPushButton *m_siguiente;
    QPushButton *m_aceptar2;
    QPushButton *m_cancelar2;
    EstadoGrilla m_estadoC;
    EstadoGrilla m_estadoI;
    EstadoGrilla m_estadoSeries;
    ArregloLineas m_tallesFila{1, MovimientosStock::kTalles + 1};
    QString m_sentidoFila; // the movement type of the list row, read as the row changes
    int m_grillaActiva = 1;
    bool m_enTecla = false;
    GrabacionMovimiento::Grabacion m_grabacion;
};
