#pragma once

#include "ArregloLineas.h"
#include "ClsArticulo.h"
#include "DialogoItemRecepcion.h"
#include "TablasBusquedas.h"

#include <optional>

class GrillaArreglo;
class QPushButton;

// "Recepción de  Artículos": one line of a goods reception, entered or changed over the record
// the reception window hands it: the article, its deposit, packages and units, price and
// discount (locked when the order froze them), the lot, and up to 40 serial numbers with their
// due dates, checked before the line goes back.
class FRMArtRecCarga final : public DialogoItemRecepcion
{
    Q_OBJECT
public:
    FRMArtRecCarga(RegistroItemRecepcion &registro, const QString &proveedor,
                   QWidget *padre = nullptr);
    ~FRMArtRecCarga() override;

    // Shows the dialog modally over the line; its answer: "Aceptar" (the record then holds the
    // line), "Cancelar", or empty when it was closed another way.
    static QString Muestro(RegistroItemRecepcion &registro, const QString &proveedor,
                           QWidget *padre = nullptr);

    GrillaArreglo *TBLNumeroSerie() const { return m_grillaSeries; }

    EfectoEnter AlEnter(QWidget *control) override;
    // "&Aceptar": the checks in order, each refusal focusing its field; the line goes back when
    // all pass.
    void Aceptar() override;
    // "E&jecutar": serials from the start number for the line's quantity, each with the due
    // date given; "Pega&r": the clipboard's serials into the free pairs.
    void Ejecutar();

protected:
    // An upper-case "I" typed on the price takes it from its tax-included form to its net.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool leoArticulo();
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
    // Where a refused quantity is mended: packages, else units, when open to typing.
    QString focoCantidad() const;
    // The first check that refuses, told, with the field to focus; nothing when all pass.
    std::optional<QString> controlo();

    QString m_proveedor;
    ClsArticulo m_articulo;
    bool m_leido = false;
    QString m_opciones;
    RutinasSarvel::NombresImpuesto m_letras{};
    RutinasSarvel::FactoresImpuesto m_tasas{};
    bool m_seriePorBulto = false;
    ArregloLineas m_series;
    GrillaArreglo *m_grillaSeries;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
