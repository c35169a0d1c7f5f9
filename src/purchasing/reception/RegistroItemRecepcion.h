#pragma once

#include "ArregloLineas.h"

#include <QDate>
#include <QString>

#include <array>

// One line of a goods reception as the reception window hands it to its item dialog and takes
// it back when the dialog answers "Aceptar". The goods-reception window and the reception of
// import orders share it. Texts are kept trimmed; what the dialog only reads is marked so.
struct RegistroItemRecepcion
{
    static constexpr int kTalles = 15;
    static constexpr int kSeries = 40;
    // The dialog's answer for a line accepted.
    static inline const QString Aceptado = QStringLiteral("Aceptar");

    QString AutoAceptar = QStringLiteral("N"); // "S": the dialog accepts by itself when shown
    QString Articulo;
    QString Descripcion;
    QString Deposito;
    QString CambiaDeposito = QStringLiteral("S");   // read only
    QString DiferenciaPrecio = QStringLiteral("N"); // read only
    QString Signo = QStringLiteral("E");            // read only: "E" entry, "S" return
    QString ItemOrden;                              // read only
    QString Presentacion;
    QString Partida;
    QString PrecioFijo = QStringLiteral("N"); // read only: not "N" locks price and discount
    float Descuento = 0;
    double Bultos = 0;
    double Cantidad = 0;
    double CantPedida = 0;    // read only
    double BultPedidos = 0;   // read only
    double CantRecibida = 0;  // read only
    double BultRecibidos = 0; // read only
    std::array<float, kTalles> CantTalle{};
    std::array<float, kTalles> PedidoTalle{};   // read only
    std::array<float, kTalles> RecibidoTalle{}; // read only
    double Precio = 0;
    double Interno = 0; // fixed internal tax per unit
    std::array<QString, kSeries> Series{};
    std::array<QString, kSeries> VtoSeries{}; // "DD/MM/YYYY" or blank
    QString Cumplido = QStringLiteral("N");
    double Cotizacion = 1;                       // read only
    QString FecVtoDesp;                          // DDMMYYYY or blank
    QString Moneda = QStringLiteral("L");        // read only
    float PorcentajePrecio = 0;                  // read only
    qint32 FechaContable = 0;                    // read only: date serial
    QString PreciosConIva = QStringLiteral("N"); // read only
    QString CodInventario;
    float Humedad = 0;
    float DifPeso = 0;
    QString CodigoNPI;
    // read only: the supplier and purchase order an import order's item came from
    QString Proveedor;
    QString NombreProveedor;
    QString OrdenCompra;

    // The serial grid of the item dialogs (20 rows of serial, due date, serial, due date) from
    // the 40 slots, slot k in row k / 2, first pair when k is even; and the 40 slots back from
    // it in that reading order, blanks kept where they stand: serials trimmed and without CR,
    // LF and tabs, due dates trimmed.
    ArregloLineas GrillaSeries() const;
    // The accounting date as a date, none while it is 0; and set from one.
    QDate DiaContable() const;
    void setDiaContable(const QDate &dia);
    void TomoSeries(const ArregloLineas &grilla);
};
