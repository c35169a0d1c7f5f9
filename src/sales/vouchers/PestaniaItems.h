#pragma once

#include "ArregloLineas.h"
#include "CabeceraFacturacion.h"
#include "ClsArticulo.h"
#include "ClsVendedor.h"
#include "GrabacionComprobante.h"
#include "LineasComprobante.h"
#include "RegistroItem.h"
#include "SesionFacturacion.h"
#include "TotalesComprobante.h"

#include <QWidget>

#include <functional>

class GrillaArreglo;

// The items tab of the wholesale invoice: the grid of the voucher's lines over `MatrizItems`,
// the sizes of the current line under it, and every addition, change and deletion of a line,
// each through the item dialog, with the voucher's totals kept line by line. Lines are never
// typed into the grid.
class PestaniaItems final : public QWidget
{
    Q_OBJECT
public:
    // The item dialog: shown modally with the line filled, it answers whether it was accepted
    // (the record then holds what was entered).
    using DialogoItem = std::function<bool(SesionFacturacion::RegistroItem &)>;
    // The header's boxes as they stand.
    using Cajas = std::function<SesionFacturacion::Cabecera()>;

    PestaniaItems(SesionFacturacion::Comprobante &comprobante,
                  SesionFacturacion::CabeceraFacturacion &cabecera, Cajas cajas,
                  DialogoItem dialogo, QWidget *padre = nullptr);
    ~PestaniaItems() override;

    // Every line, the totals and the sizes emptied for the next voucher.
    void Limpio();

    // The voucher in hand as the confirmation and the posting read it: the header `c` as its
    // window shows it, the customer, condition and perceptions read, and the lines with their
    // totals; the window adds what only it holds.
    SesionFacturacion::DatosPosteo Datos(const SesionFacturacion::Cabecera &c) const;

    // Entering the tab with the header still open to changes: the header data checked in
    // order (each refusal with its message), then the voucher's rates, the seller and the
    // decimals of the currency fixed for every line. The box to mend, or empty when all pass.
    QString Entro(const SesionFacturacion::Cabecera &c);

    // A key of the grid: Enter (13) changes the current line or adds one on a blank row,
    // Insert (45) adds one, Delete (46) deletes the selected ones, the menu key (93) shows the
    // item menu. False when the line handed to the dialog was refused afterwards (a running
    // load stops there).
    bool Tecla(int tecla);

    // A row that a loader of a source document filled (its grid columns, DatosItems, its
    // FilasItems with the sizes, row 0 of MatrizTalles and the item in course) handed to the
    // change path as Enter while loading: shown to the dialog (accepted as shown when
    // `automatico`), put into the totals and stored as the last line; blanked when the dialog
    // cancels it or a check after it refuses it, which answers Esc: the load stops.
    SesionFacturacion::RespuestaItem CargoFila(int fila, bool automatico);

    // What the loaders fill before each row: the line's values stand in the item being
    // computed while loading.
    SesionFacturacion::ItemActual &ItemEnCurso() { return m_item; }
    SesionFacturacion::LineasComprobante &LineasEnCarga() { return m_lineas; }
    ArregloLineas &TallesEnCarga() { return m_talles; }
    SesionFacturacion::RegistroItem &Registro() { return m_registro; }
    const SesionFacturacion::LineasComprobante &Lineas() const { return m_lineas; }
    const SesionFacturacion::TotalesComprobante &Totales() const { return m_totales; }
    const SesionFacturacion::ReglasComprobante &Reglas() const { return m_reglas; }
    const SesionFacturacion::ImpuestosComprobante &Impuestos() const { return m_impuestos; }
    const ArregloLineas &MatrizTalles() const { return m_talles; }
    GrillaArreglo *Tabla() const { return m_tabla; }
    GrillaArreglo *TalleT() const { return m_grillaTalles; }

Q_SIGNALS:
    // The totals changed: the window shows the panel.
    void TotalesCambiados();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString titulo() const;
    void llenoCabezaRegistro();
    // The lines of the order, quotation or delivery note the voucher follows, or else of the
    // voucher the note applies to, loaded on the first entry.
    void cargoOrigen();
    bool agrego(int fila);
    bool cambio(int fila);
    void elimino();
    // Shows the dialog and stores what it gives back; false when the line was refused.
    bool dialogo(int fila, bool nuevo, double precioGuardado);
    // The line's list, article and tax row read, ready for its first pass of the totals.
    void preparoFila(int fila);
    // What a line's passes read besides its stored values, as it went into the totals: a line
    // leaves them (or comes back) with the same, whatever became of its article and list since.
    struct CalculoFila
    {
        QString internoFijo;
        double internoValor = 0;
        QString grupoComision;
        QString auxiliar1;
        QString impuestos;
        QString listaConImpuestos = QStringLiteral("N");
        std::array<QString, 6> letras{};
        std::array<double, 6> tasas{};
    };
    CalculoFila calculoActual() const;
    void aplicoCalculo(int fila);
    void paso(SesionFacturacion::Operacion operacion);
    void sacoFila(int fila);
    void devuelvoFila(int fila, double precio);
    // The installation's own use of the line accepted into the row.
    void aplicoInstalacion(int fila);
    bool controloCredito();
    // The sizes grid takes the look's back colour of the items grid.
    void copioFondo();
    void InicializoTalles();
    void MuestroTalles(const QString &articulo, int fila);
    void refresco(int filaActual);

    SesionFacturacion::Comprobante &m_comprobante;
    SesionFacturacion::CabeceraFacturacion &m_cabecera;
    Cajas m_cajas;
    DialogoItem m_dialogo;
    SesionFacturacion::LineasComprobante m_lineas;
    ArregloLineas m_talles;
    SesionFacturacion::ItemActual m_item;
    SesionFacturacion::TotalesComprobante m_totales;
    SesionFacturacion::ImpuestosComprobante m_impuestos;
    SesionFacturacion::ReglasComprobante m_reglas;
    SesionFacturacion::RegistroItem m_registro;
    std::array<CalculoFila, SesionFacturacion::kFilasItems> m_calculos{};
    ClsArticulo m_articulo;
    ClsVendedor m_vendedor;
    GrillaArreglo *m_tabla;
    GrillaArreglo *m_grillaTalles;
    bool m_procesando = false;
    // What the last dialog exchange came to.
    SesionFacturacion::RespuestaItem m_respuesta = SesionFacturacion::RespuestaItem::Aceptar;
};
