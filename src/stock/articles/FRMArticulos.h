#pragma once

#include "ArregloLineas.h"
#include "ClsArticulo.h"
#include "GrabacionArticulo.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace Campos {
class Tabla;
}
class BrowseGrid;
class CamposAuxiliares;
class EditFecha;
class GrillaArreglo;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class RangoDeCodigos;

// The article window: the articles of a range of numbers in a browse grid, and the current
// article's general and other data, edited, copied, saved, deleted, renumbered and given its
// attachments from the grid's pop-up menu. Every action goes through EjecutoOperacion with its
// one-character code; the writes are GrabacionArticulo's.
class FRMArticulos final : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMArticulos(QWidget *padre = nullptr);
    ~FRMArticulos() override;

    // "N" new, "C" copy, "M" modify, "V" display, "E" delete, "I" attachments, "6" renumber,
    // "8" unconditional deletion, "9" dispatch assignment; any other code only lowers the
    // modified flags.
    void EjecutoOperacion(const QString &codigo);
    // The grid's pop-up menu for the current row (the nine items of NavegacionArticulos).
    std::unique_ptr<QMenu> ArmoMenu();
    // "Ac&eptar" of the first tab: the range applied and the grid opened.
    void CMDContinuar_Click();
    // "&Aceptar": saves the edit.
    void CMDAceptar_Click();
    // "&Cancelar": abandons the edit, or closes the window while browsing.
    void CMDCancelar_Click();
    // Enter in the number box looks the number up and stays on an existing article; the tabs'
    // grids take Enter themselves; any other field moves on.
    EfectoEnter AlEnter(QWidget *control) override;
    // Leaving a date box: a date typed that is no date says so and keeps the focus there, unless
    // the focus goes to "&Cancelar"; an empty box is valid.
    bool DejoFecha(EditFecha &fecha, const QWidget *destino);
    // Leaving the number box: the code completed to the levels of article codes and trimmed,
    // unless the focus goes to "&Cancelar"; a code longer than the levels says so and keeps the
    // focus there.
    bool DejoNumero(const QWidget *destino);

    const QString &Operacion() const { return m_operacion; }
    QTabWidget *TABDatos() const { return m_tabs; }
    BrowseGrid *Tabla() const { return m_tabla; }
    QWidget *Control(const QString &nombre) const;
    QLabel *Disponible() const { return m_disponible; }
    GrillaArreglo *TListas() const { return m_listas; }
    GrillaArreglo *TablaDepT() const { return m_depositos; }
    // The sizes tab's grid (none in the installations whose tab 4 holds another grid).
    GrillaArreglo *TTalles() const { return m_talles; }
    BrowseGrid *TablaDespacho() const { return m_despacho.grilla; }
    BrowseGrid *TablaDespachoStock() const { return m_despachoStock.grilla; }
    BrowseGrid *TablaSerie() const { return m_serie.grilla; }
    BrowseGrid *TablaReservado() const { return m_reservado.grilla; }
    // Installation "MEGO": the supplier numbers' grid (TNrosProveedor); "WERN": the substitutes'
    // (TSustitutos); any other installation: none.
    GrillaArreglo *TExtras() const { return m_extras; }
    // The tabs' tables as the next save takes them.
    const GrabacionArticulo::Edicion &Edicion() const { return m_edicion; }
    const EstadoGrilla &Estado() const { return m_estado; }

protected:
    void closeEvent(QCloseEvent *evento) override;
    // The grid's keys: Enter modifies, Insert adds, Delete deletes (the grid itself gives the
    // menu key and Ctrl's descending sort).
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void construyoBrowse();
    void construyoFichas();
    void construyoListas();
    void construyoDepositos();
    // Tab 4: the sizes tab of the standard window (the curve and its figures per size), or the
    // supplier numbers ("MEGO") or substitutes ("WERN") grid.
    void construyoExtras();
    // The labels of the curve into the sizes grid and the deposits' size columns; a curve
    // without labels leaves the sizes grid disabled and empty. The curve already loaded does
    // nothing.
    void TallesCarga(const QString &curva);
    // The article's figures per size into the rows of the sizes grid that have a label.
    void muestroTalles();
    // Tabs 6 to 8: the article's dispatches and lots with the stock of the one chosen, its serial
    // numbers and the production orders that reserve it.
    void construyoDetalles();
    // The tab's grid read for the current article, once per article.
    void TABDatos_Click(int indice);
    // A detail grid opened on its where part (bound to the article), without the query time in
    // the caption.
    void abroDetalle(EstadoGrilla &estado, const QString &where, const QVariantList &valores);
    // The stock by deposit of the dispatch and lot of the current dispatch row.
    void DespachoStock();
    // The detail grids opened empty and taken as read.
    void LimpiaGrillas();
    // The tabs' tables into their grids, and an edit of a grid back into its table.
    void muestroListas();
    void muestroDepositos();
    void tomoListas();
    void tomoDepositos();
    void muestroExtras();
    void tomoExtras();
    // Reads the prices and deposits of the current article unless read already.
    void cargoFichas();
    // Every figure of the tabs emptied, their catalogue rows kept, and the modified flags down.
    void limpioFichas();
    // Hides the cost data that the user's options bar.
    void PreparoGrillaOpciones();
    // Disables the controls the user's option string locks; never enables one.
    void HabilitarCampos();
    void ArticuloCarga();
    void ArticuloDescarga();
    void LimpiaCampos(bool copia);
    bool ValidoDatos();
    void PoneStockDisponible(double stock, double comprometido, double reservado);
    void MuestroActual();
    void ModoEdicion(bool edicion);
    void VuelvoAlBrowse();
    QString NumeroActual() const;
    QString CampoActual(const QString &columna) const;
    void Elimino();
    void EliminoIncondicional();
    void Renumero();
    // Gives the article without dispatch or lot control a dispatch or lot, through its dialog.
    void AsignoDespacho();
    void MenuPropio();
    // The double clicks and right clicks of the number, other-system code and date boxes.
    void conectoCampos();
    // The article lookup over a range box, when it is available.
    void ConsultoArticulo(QLineEdit &caja);

    QTabWidget *m_tabs;
    QLineEdit *m_desde;
    QLineEdit *m_hasta;
    // The range boxes complete their codes on leaving; a double click in "&Hasta" copies
    // "&Desde".
    std::unique_ptr<RangoDeCodigos> m_rango;
    QPushButton *m_continuar;
    QCheckBox *m_excluir;
    BrowseGrid *m_tabla;
    QLabel *m_titulo;
    QLabel *m_disponible;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    std::unique_ptr<Campos::Tabla> m_generales;
    std::unique_ptr<Campos::Tabla> m_otros;
    GrillaArreglo *m_listas;
    GrillaArreglo *m_depositos;
    GrillaArreglo *m_talles = nullptr;
    ArregloLineas m_arregloTalles;
    std::unique_ptr<Campos::Tabla> m_curva; // COMCodTalle, on the sizes tab
    QStringList m_etiquetas;                // of the curve loaded
    std::optional<QString> m_curvaCargada;
    // The article's stock, committed, pending and reserved, as the sizes grid shows them.
    std::array<Cantidades, 4> m_figuras{};
    CamposAuxiliares *m_auxiliares = nullptr;
    EstadoGrilla m_despacho;
    EstadoGrilla m_despachoStock;
    EstadoGrilla m_serie;
    EstadoGrilla m_reservado;
    bool m_despachosLeidos = false;
    bool m_seriesLeidas = false;
    bool m_reservadoLeido = false;
    GrillaArreglo *m_extras = nullptr;
    ArregloLineas m_arregloExtras;
    std::vector<std::pair<QString, QString>> m_sustitutos; // substitute, description as shown
    ArregloLineas m_arregloListas;
    ArregloLineas m_arregloDepositos;
    double m_cotizacion = 1;
    bool m_fichasLeidas = false;
    EstadoGrilla m_estado;
    ClsArticulo m_articulo;
    GrabacionArticulo::Edicion m_edicion;
    QString m_operacion;
    QString m_opciones;
    QString m_usuario;
    QString m_numeroActual;
};
