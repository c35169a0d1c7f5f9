#pragma once

#include "ArregloLineas.h"
#include "RutinasGrilla.h"
#include "TablaDeCampos.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class BrowseGrid;
class GrillaArreglo;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// What the windows of order documents (customer orders, quotations and delivery notes, purchase
// orders) lay out alike: their fields declared in short, and the totals tab of eleven amounts,
// the last two the total in each currency.
namespace VentanaDocumento {

Campos::Campo Campo(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                    const char *marco = "", bool alLado = false);
Campos::Campo Numero(const char *nombre, const char *etiqueta, const char *mascara,
                     bool alLado = false);
Campos::Campo Texto(const char *nombre, const char *etiqueta, int largo, bool alLado = false);
// A number box's pattern with the decimals given ("#########0.00").
QString MascaraNumero(int decimales);

// The browse panel ("Panel_0"): the party's code range (`prefijoRango` + "_0" and "_1", in the
// frame `tercero`) and the issue-date range ("TXTDesde", "TXTHasta") with "&Aceptar" and
// "&Cancelar" beside them, over the grid of headers ("TablaC") and that of the current
// header's items ("TablaI"), which reads no rows of its own.
struct Browse
{
    QWidget *panel = nullptr;
    std::unique_ptr<Campos::Tabla> rango;
    QPushButton *continuar = nullptr;
    QPushButton *cancelar = nullptr;
    BrowseGrid *cabezas = nullptr;
    BrowseGrid *items = nullptr;
};
Browse ArmoBrowse(const char *prefijoRango, const char *tercero);

class Totales
{
public:
    static constexpr int kEtiquetas = 11;

    // The captions and amounts ("LBLTotales_n") laid on the tab, one row each.
    Totales(QWidget &pestania, const std::array<const char *, kEtiquetas> &titulos);

    QLabel *Titulo(int i) const { return m_titulos[std::size_t(i)]; }
    QLabel *Valor(int i) const { return m_valores[std::size_t(i)]; }
    // Hides a line the company's country leaves out.
    void Oculto(int i) const;

    // The amounts in the document's currency (foreign ones with two decimals), the last in the
    // other; an empty document shows its zeros blank. The last two are captioned "TOTAL " and
    // the name of their currency.
    void Muestro(const std::array<double, kEtiquetas> &valores, bool extranjera,
                 bool sinItems) const;

private:
    std::array<QLabel *, kEtiquetas> m_titulos{};
    std::array<QLabel *, kEtiquetas> m_valores{};
};

// A quantity as the document grids show it: blank when zero.
QString Cantidad(double v);

// The sizes of the items grid's current row, in a read-only grid ("TalleT") under it: a row a
// kind of quantity, captioned in the first column "Tipo", then a column a size.
class Talles
{
public:
    static constexpr int kTalles = 15;

    Talles(QVBoxLayout &columna, const QStringList &tipos);
    Talles(const Talles &) = delete;
    Talles &operator=(const Talles &) = delete;

    GrillaArreglo *Grilla() const { return m_grilla; }
    // The kinds' captions alone, and every size's column shown uncaptioned.
    void Limpio();
    // A row's sizes: each column captioned with its size's label (`rotulos`, 15 or none) and
    // shown only when it has one; the cells of a labelled size from `cantidad` (kind, size),
    // blank for zero.
    void Muestro(const QStringList &rotulos,
                 const std::function<double(int tipo, int talle)> &cantidad);

private:
    QStringList m_tipos;
    ArregloLineas m_filas;
    GrillaArreglo *m_grilla;
};

// A grid column: the field and its caption.
struct ColumnaBrowse
{
    const char *campo, *titulo;
};
// The item columns of the browse that every document keeps last: who added and changed the
// item, when, and the description typed.
const std::vector<ColumnaBrowse> &ColumnasAltaItems();

// The first cells of an item row of the document panel: item, article, description,
// presentation, discount and deposit.
template <class Fila> QStringList PrimerasCeldas(const Fila &r, const QString &descuento)
{
    return {r.item, r.articulo, r.descripcion, r.presentacion, descuento, r.deposito};
}

// One column of the document panel's items grid.
struct ColumnaItem
{
    const char *titulo;
    int ancho = 1000;
    bool derecha = false;
};

// The items grid's columns: the first six every document shows (item, article, description,
// presentation, discount and deposit) and then its own.
std::vector<ColumnaItem> ColumnasItems(std::initializer_list<ColumnaItem> propias);

// The totals tab's captions, with the document's names of the gross-income perception and of
// the total in the other currency.
std::array<const char *, Totales::kEtiquetas> TitulosTotales(const char *percepcionIB,
                                                             const char *otraMoneda);

// The one window of an order document: the browse panel ("Panel_0") and the document panel
// ("Panel_1") with its header strip (the party and branch, the number and "Ac&eptar"), the
// tabs of the header's fields, the items and the totals, and "&Aceptar" and "&Cancelar" below.
// The browse's grids, the items grid's keys and double click, the user's bars and the options
// kept at closing work alike for every document; a window gives what its document is.
class Ventana : public QWidget
{
public:
    struct Descripcion
    {
        const char *nombre;       // the window's object name
        const char *prefijoRango; // the browse's party range fields
        const char *tercero;      // the frame of the party range, and the party's label
        const char *campoTercero; // the header strip's party field
        const char *etiquetaTercero;
        std::vector<Campos::Campo> campos; // the header tab
        std::vector<ColumnaItem> columnas; // the items grid
        std::array<const char *, Totales::kEtiquetas> titulosTotales;
        // What goes under the items grid.
        std::function<void(QVBoxLayout &)> debajoDeItems;
    };

    // The browse's "&Aceptar" reads the documents again; the items grid opens its item dialog.
    virtual void RefrescoItemsConsulta() = 0;
    virtual void AgregoItem() = 0;
    virtual void CambioItem(int fila) = 0;

    // The price and amount formats of the items grid for the document's currency.
    static std::pair<QString, QString> FormatosItems(bool extranjera);

protected:
    Ventana(QWidget *padre, int filas, int columnas);

    // Lays out both panels; the document panel is hidden.
    void Armo(const Descripcion &d);
    // The user's bar at the position given (from 1) is set.
    bool barrada(int posicion) const;
    // The browse's "&Aceptar": the documents of the party code range over `columna` (under the
    // party structure given) and of the issue-date range, after the condition `where` and its
    // `valores` already say, in the order given (none: as it stands).
    void ConsultoRango(const QString &columna, const QString &estructura, QString where,
                       QVariantList valores, const QString &orden);
    // The header grid's columns: the document's own, then those every document keeps (the
    // exchange rate, the stamps of addition, change and annulment, the comment), then `despues`;
    // the fields named in `numeros` show as a voucher number, discounts and the update as
    // percentages.
    void ColumnasCabezas(const std::vector<ColumnaBrowse> &propias,
                         const std::vector<ColumnaBrowse> &despues, const QStringList &numeros);
    // The document opened in its panel: the header strip stays as accepted, "&Aceptar" as
    // `acepta` says, the header tab in front with its fields as the document is editable.
    void MuestroDocumentoAbierto(bool acepta);
    // The header tab in front, with the focus on the field to mend, after a refusal.
    void VuelvoACabecera(const QString &foco);
    // The lists of the header tab named that show no value and offer a single entry take it:
    // a new document has nothing else to choose there, and a list left empty would only be
    // refused when the header is left.
    void PropongoUnicas(std::initializer_list<const char *> combos);
    // The party's name, address and place, in the three lines under the header strip.
    void MuestroTercero(const QString &nombre, const QString &direccion, const QString &lugar);
    // Ticking "CHKCongelaCot" puts the day's rate of the issue date ("TXTEmision") in
    // "TXTCotizacion", the first or the second of the day's row as the document takes it;
    // unticking puts 0. `habilito` then enables the fields as the tick and the user's bars say.
    void CongeloCotizacion(bool segunda, std::function<void()> habilito);
    // The day's rate of the issue date the header shows.
    double CotizacionDelDia(bool segunda) const;

    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

    // The browse: whether its current row is a document; a new document or the current one
    // opened; the document's selected items deleted.
    virtual bool hayDocumento() const = 0;
    // Whether the items grid's row holds an item of the document.
    virtual bool filaEnUso(int fila) const = 0;
    virtual void nuevo() = 0;
    virtual void abro() = 0;
    virtual void eliminoItems() = 0;
    // Leaving the header tab for the tab given: false keeps it in front.
    virtual bool dejoCabecera(int pestania) = 0;
    virtual void alCambiarPestania(int) {}

    QString m_bloqueos;
    QString m_seccionOpciones;
    bool m_editable = true;
    bool m_cambioCabecera = false;
    int m_pestania = 0;

    QWidget *Panel_0 = nullptr;
    QWidget *Panel_1 = nullptr;
    std::unique_ptr<Campos::Tabla> m_rango;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    BrowseGrid *TablaC = nullptr;
    BrowseGrid *TablaI = nullptr;
    EstadoGrilla m_estadoC;
    EstadoGrilla m_estadoI;
    QPushButton *CMDContinuar = nullptr;
    QPushButton *CMDCancelar = nullptr;
    QPushButton *CMDAceptar = nullptr;
    QPushButton *CMDAceptar2 = nullptr;
    QPushButton *CMDCancelar2 = nullptr;
    QLabel *LBLNumero = nullptr;
    std::array<QLabel *, 3> LBLTexto{};
    QTabWidget *TabDatos = nullptr;
    ArregloLineas m_lineas;
    GrillaArreglo *Tabla = nullptr;
    std::unique_ptr<Totales> m_totales;

private:
    QString m_prefijoRango;
    QString m_campoTercero;
    QWidget *armoBrowse(const Descripcion &d);
    QWidget *armoDocumento(const Descripcion &d);
};

} // namespace VentanaDocumento
