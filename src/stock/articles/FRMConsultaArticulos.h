#pragma once

#include "ArregloLineas.h"
#include "ConsultaArticulos.h"
#include "DeclaracionControles.h"
#include "RutinasGrilla.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class RangoDeCodigos;

// The stock per deposit of a dispatch or an article as its grids show it (the lookup's, the
// dispatches window's): units and every size in the quantity format, read-only; the packages
// after the units, in the package format, where the grid asks for them.
void ColumnasStockPorDeposito(BrowseGrid &grilla, bool conBultos = false);
// Opens a grid that follows the row of another (a stock under its article or dispatch) without
// the elapsed time in the window's caption, which belongs to the main list.
void AbroSinTiempo(QWidget &ventana, EstadoGrilla &estado, const ConsultaArticulos::Partes &p);

// "Consulta de Artículos": the article picker of every item dialog and a consultation of one
// article. The caller leaves the customer whose own prices are shown in CodigoConsulta, "F" in
// SubtipoConsulta for invoiceable articles only, the document's rate in number parameter 0 and
// maybe a function key's action in AccionConsulta; the answer comes back in CodigoConsulta (the
// article chosen, its description in text parameter 0, the found flag raised) or empty when the
// user cancelled. Six more tabs show the prices, stock per deposit and size, dispatches, serial
// numbers, movements and components of the article under the cursor, each read when first
// shown for it.
class FRMConsultaArticulos final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsultaArticulos(QWidget *padre = nullptr);
    ~FRMConsultaArticulos() override;

    // The typed form for new callers.
    struct Pedido
    {
        QString cliente;          // whose own prices the price tab shows
        bool facturacion = false; // invoiceable articles only
        double cotizacion = 0;    // the document's rate; 0: the day's
    };
    struct Eleccion
    {
        QString numero;
        QString descripcion;
    };
    // The article chosen; nullopt when the user cancelled.
    static std::optional<Eleccion> Elijo(QWidget *padre, const Pedido &pedido);

    enum Ficha { Articulos, Listas, Depositos, Despachos, Series, Movimientos, Componentes };

    QTabWidget *TabDatos() const { return m_tabs; }
    BrowseGrid *Tabla() const { return m_tabla; }
    BrowseGrid *TablaStock() const { return m_stock; }
    BrowseGrid *TablaSustitutos() const { return m_sustitutos; }
    GrillaArreglo *TListas() const { return m_listas; }
    GrillaArreglo *TablaDepT() const { return m_depositos; }
    BrowseGrid *TablaDespacho() const { return m_despacho; }
    BrowseGrid *TablaStockDesp() const { return m_stockDespacho; }
    BrowseGrid *TablaSerie() const { return m_serie; }
    BrowseGrid *TablaMovimientos() const { return m_movimientos; }
    BrowseGrid *TablaComponentes() const { return m_componentes; }
    QString ArticuloActual() const { return m_actual; }
    double CotizacionUsada() const { return m_cotizacion; }

    // "&Aceptar": the current article, when there is one.
    void Aceptar();
    // The range's "Ac&eptar".
    void AbroRango();
    // The choice of the list's own pop-up menu: "N" deposits per row, "E" stock per row, "I"
    // the images and attachments of the current row.
    void ProcesoOpcion(const QString &opcion);
    // The same choice over the dispatch grid ("N", "E").
    void ProcesoOpcionDespacho(const QString &opcion);
    // The stock per deposit of the current article, or of the dispatch row under the cursor.
    void AbroStockArticulo();
    void AbroStockDespacho();

protected:
    void showEvent(QShowEvent *evento) override;
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void construyoArticulos();
    void construyoFichas();
    // The rows of the price and deposit tables, one per list and five per deposit, read once.
    void CargoListas();
    void CargoDepositos();
    void AccionInicial();
    void PreparaArticulos();
    void AbroArticulos();
    void CambioArticulo();
    void CambioSustituto();
    void HagoActual(const QString &numero, const ModeloGrilla *filas, int fila);
    void ArticulosSustitutos();
    void MenuArticulos();
    void MenuDespachos();
    void MuestroFicha(int ficha);
    void ListasPrecios();
    void StockDepositos();
    void PreparaDespachos();
    void CargoDespachos();
    void abroDetalle(EstadoGrilla &estado, const ConsultaArticulos::Partes &partes);

    QString m_cliente;
    double m_cotizacion = 1;
    bool m_facturacion = false;
    bool m_sustitutosEnUso = false;
    QString m_opciones;
    bool m_depositosPorRenglon = true;
    bool m_stockPorRenglon = true;
    bool m_despachoDepositos = true;
    bool m_despachoStock = true;
    QString m_actual;
    QString m_descripcionActual;
    QString m_curvaActual;
    QString m_curvaLeida;
    QStringList m_etiquetas;
    std::array<bool, 7> m_recargar{};
    std::vector<ConsultaArticulos::PrecioConsulta> m_precios;
    std::vector<GrabacionArticulo::LimiteDeposito> m_catalogoDepositos;
    ArregloLineas m_arregloListas;
    ArregloLineas m_arregloDepositos;

    EstadoGrilla m_estado;
    EstadoGrilla m_estadoStock;
    EstadoGrilla m_estadoSustitutos;
    EstadoGrilla m_estadoDespacho;
    EstadoGrilla m_estadoStockDespacho;
    EstadoGrilla m_estadoSerie;
    EstadoGrilla m_estadoMovimientos;
    EstadoGrilla m_estadoComponentes;

    QTabWidget *m_tabs;
    BrowseGrid *m_tabla;
    BrowseGrid *m_stock;
    BrowseGrid *m_sustitutos;
    GrillaArreglo *m_listas;
    GrillaArreglo *m_depositos;
    BrowseGrid *m_despacho;
    BrowseGrid *m_stockDespacho;
    BrowseGrid *m_serie;
    BrowseGrid *m_movimientos;
    BrowseGrid *m_componentes;
    QCheckBox *CHKPedirRangos;
    QGroupBox *FRARango;
    QLineEdit *TXTDHArticulo[2];
    std::unique_ptr<RangoDeCodigos> m_rango;
    QPushButton *CMDContinuar;
    QLabel *LBLTexto;
    QLabel *LBLStock;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_activada = false;
};
