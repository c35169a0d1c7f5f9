#pragma once

#include "ArregloLineas.h"
#include "ClsArticulo.h"
#include "ConsultaArticuloItem.h"
#include "ControlesItem.h"
#include "PrecioItem.h"
#include "RegistroItem.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "TablaDeCampos.h"

#include <QDialog>

#include <memory>

class BrowseGrid;
class GrillaArreglo;
class QLabel;
class QLineEdit;
class QPushButton;

// "Facturación de Artículos": one line of a wholesale invoice or note, entered or changed. It
// resolves the article, prices it from the lists, takes the units size by size, the serial
// numbers and the dispatch and lot, guards the discount and the cost floor, and checks the
// quantities against the source document and the stock before handing the line back.
class FRMArtFacCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    // The dialog over the line: it reads what the caller put in and writes back what was
    // entered only when the line is accepted.
    explicit FRMArtFacCarga(SesionFacturacion::RegistroItem &registro, QWidget *padre = nullptr);
    ~FRMArtFacCarga() override;

    // Shows the dialog modally over the line. True when the line was accepted: the record then
    // holds it. The shared lookup text answers "Aceptar" or "Cancelar" as well.
    static bool Muestro(SesionFacturacion::RegistroItem &registro, QWidget *padre = nullptr);

    QWidget *Control(const QString &nombre) const;
    GrillaArreglo *TalleT() const { return m_grillaTalles; }
    GrillaArreglo *TBLNumeroSerie() const { return m_grillaSeries; }
    BrowseGrid *TablaConsulta() const { return &m_consultaArticulo->Lista(); }
    const ArregloLineas &TallesItem() const { return m_talles; }
    const ArregloLineas &SeriesItem() const { return m_series; }
    double PrecioLista() const { return m_precioLista; }
    // The net price of what is typed, after the line's and the header's discounts.
    double CalcularPrecioNeto() const;

    EfectoEnter AlEnter(QWidget *control) override;
    // "&Aceptar": every check in order; the line goes back when all pass.
    void Aceptar();

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }
    // Whether the user's option bars the operation: position `mayorista` for the wholesale
    // window, `mostrador` for the counter's.
    bool Barrada(int mayorista, int mostrador) const;
    void CargaInicial();
    void LayoutInstalacion();
    bool LeoArticulo(bool mensajes);
    // Whether the article's average cost allows the issue date; the article is blanked if not.
    bool ControloCierrePPP();
    void ArticuloIngresado();
    void ActualizoPrecio();
    PrecioItem::Linea LineaDePrecio() const;
    void PonerDecimales();
    void CalcularDisponible();
    void MuestroPrecioNeto();
    void LeoPresentacionElegida();
    void CambioLista();
    void CambioDeposito();
    void BultosAUnidades(bool siempre);
    void PreparoDespacho();
    void SugieroDespacho();
    void ConsultaDespachos(QLineEdit *campo);
    bool ControloDespachoPartida();

    // Sizes.
    void CargoTalles();
    // The measures an article without sizes takes, and why none when it takes none (nullptr: an
    // article with sizes, or none).
    void MuestroSinTalles(const ClsArticulo *articulo);
    ControlesItem::TallesLinea TallesDeLinea() const;
    // The units and packages of the line: the total of the sizes with the cell's new value.
    void TomoTalles(int columna, double valor);
    // Serial numbers.
    void CargoSeries();
    std::array<QString, ControlesItem::kSeries> SeriesTecleadas() const;
    bool AceptoSerie(int celda, const QString &texto);
    void ConsultaSeries();

    SesionFacturacion::RegistroItem &m_registro;
    ClsArticulo m_articulo;
    std::unique_ptr<Campos::Tabla> m_campos;
    GrillaArreglo *m_grillaTalles;
    GrillaArreglo *m_grillaSeries;
    std::unique_ptr<ConsultaArticuloItem> m_consultaArticulo;
    QLabel *LBLPrecioNeto;
    QLabel *LBLStock;
    // Why the article in hand takes no quantity, and what to set for it to take one.
    QLabel *LBLSinCantidad;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;

    ArregloLineas m_talles;
    // The units each size's cell took, checked against the stock as they were typed.
    std::array<std::optional<double>, ControlesItem::kTalles> m_tallesAceptados{};
    ArregloLineas m_series;
    double m_unidadesPorBulto = 1;
    QString m_seriePorBulto;
    double m_maximoDescuento = 0;
    double m_precioLista = 0;
    bool m_articuloLeido = false;
    bool m_cargado = false;
    QString m_opciones;
};
