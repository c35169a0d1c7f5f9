#pragma once

#include "ClsArticulo.h"
#include "ConsultaArticuloItem.h"
#include "DialogoItemRecepcion.h"
#include "TablasBusquedas.h"

#include <optional>

class BrowseGrid;
class QPushButton;

// "Recepción de  Artículos": one line of a goods reception, entered or changed over the record
// the reception window hands it: the article, its presentation and deposit, packages and units
// (or the units of each size), price and discount (locked when the order froze them), the fixed
// internal tax, the lot and its due date, up to 40 serial numbers with their due dates, and the
// boxes some installations add, checked before the line goes back.
class FRMArtRecCarga final : public DialogoItemRecepcion
{
    Q_OBJECT
public:
    // The reception window's supplier (whose codes an article may be typed by), and the
    // movement code and branch one installation checks articles against.
    FRMArtRecCarga(RegistroItemRecepcion &registro, const QString &proveedor,
                   const QString &codigoMovimiento = {}, const QString &sucursal = {},
                   QWidget *padre = nullptr);
    ~FRMArtRecCarga() override;

    // Shows the dialog modally over the line; its answer: "Aceptar" (the record then holds the
    // line), "Cancelar", or empty when it was closed another way.
    static QString Muestro(RegistroItemRecepcion &registro, const QString &proveedor,
                           const QString &codigoMovimiento, const QString &sucursal,
                           QWidget *padre = nullptr);

    EfectoEnter AlEnter(QWidget *control) override;
    // "&Aceptar": the checks in order, each refusal focusing its field; the line goes back when
    // all pass.
    void Aceptar() override;
    // "E&jecutar": serials from the start number for the line's quantity, each with the due
    // date given; "Pega&r": the clipboard's serials into the free pairs.
    void Ejecutar();
    // The list a search by description opened under the article's box.
    BrowseGrid *TablaConsulta() const { return &m_consultaArticulo->Lista(); }

public Q_SLOTS:
    // "&Cancelar" and Escape close that list first, the dialog after.
    void reject() override;

protected:
    // An upper-case "I" typed on the price takes it from its tax-included form to its net.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The article typed, read (by its codes for a new line, by its number for one entered
    // before) and checked against the accounting date; its marks open or close the fields.
    bool leoArticulo();
    // What the article's marks open: description, internal tax, units, lot and due date, the
    // serial grid.
    void abroSegunArticulo();
    // A new article starts its line afresh: its internal tax and purchase presentation, no lot,
    // no quantities, discount or price, its sizes and serials reloaded, a price suggested.
    void reinicioLinea();
    // Packages to units by the presentation, unless an order's double-measure line has units
    // (a double click on the units does it always).
    void bultosAUnidades(bool siempre = false);
    // A size's quantity against the order item's received (a return) or pending (an entry with
    // the operation barred) units of that size, and the stock a return leaves.
    bool controloTalle(int talle, double cantidad);
    // Where the units are mended: packages, else units, else the sizes grid.
    QString focoCantidad() const;
    // The company's switch for serial numbers, which also gives lots to its articles.
    static bool seriesYPartidas();
    bool usaSeries() const;
    bool barrada(int posicion) const;
    void leoImpuestos();
    // The article's last purchase price in the reception's currency raised by its percentage,
    // with the taxes when prices are entered with them.
    void propongoPrecio();
    // The price with ("P") or without ("S") the article's taxes (a fixed internal tax counted
    // by its mark alone), and a price rounded as the price field.
    double convierto(const QString &direccion, double precio) const;
    double redondeo(double precio) const;
    // The first check that refuses, told, with the field to focus; nothing when all pass.
    std::optional<QString> controlo();

    QString m_proveedor;
    QString m_codigoMovimiento;
    QString m_sucursal;
    ClsArticulo m_articulo;
    bool m_leido = false;
    QString m_opciones;
    std::unique_ptr<ConsultaArticuloItem> m_consultaArticulo;
    RutinasSarvel::NombresImpuesto m_letras{};
    RutinasSarvel::FactoresImpuesto m_tasas{};
};
