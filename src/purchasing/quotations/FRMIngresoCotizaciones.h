#pragma once

#include "ArregloLineas.h"
#include "DeclaracionControles.h"
#include "DosPaneles.h"
#include "IngresoCotizaciones.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <functional>
#include <memory>

// "Ingreso de Cotizaciones": the requests for quotation of the buyer's and the generic buyer's
// items by date with the lines of the current one, and the quotation panel where each line of
// one request takes the supplier's answer through the line dialog and the quotation is saved.
// From the requests grid a purchase sheet is generated from the requests chosen, or dissolved.
class FRMIngresoCotizaciones final : public VentanaDosPaneles
{
    Q_OBJECT

public:
    explicit FRMIngresoCotizaciones(QWidget *padre = nullptr);
    ~FRMIngresoCotizaciones() override;

    // The line dialog over the item handed; true when accepted. Tests answer it.
    std::function<bool(ItemCompra &)> PidoLinea;

    void Consulto();
    void Procesar(const QString &codigo);
    void EditoFila(int fila);
    void Grabo();
    void Cancelo();
    const std::vector<IngresoCotizaciones::Linea> &Lineas() const { return m_lineas; }
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString valor(const BrowseGrid &grilla, const char *campo) const;
    void muestroLineas();
    void cargoLineas();
    void refrescoLineas();
    void vuelvoAlBrowse();
    void menuPedidos();
    void menuLineas();
    void menuElementos();

    std::vector<IngresoCotizaciones::Linea> m_lineas;
    ArregloLineas m_tabla;
    QString m_proveedor;
    GrillaArreglo *TBLElementos = nullptr;
    QLabel *LBLProveedor = nullptr;
    QLabel *LBLNumero = nullptr;
    QLabel *LBLFecha = nullptr;
};
