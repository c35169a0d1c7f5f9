#pragma once

#include "ApoyoLibros.h"
#include "RegistroFijo.h"
#include "ResumenArchivos.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

struct RegistroListado;

// The tax authority's file of the firm's payments to suppliers of a period: one record of 152
// characters per means of payment and voucher paid. A payment order of several means of payment
// for several vouchers cannot tell which paid which, and is left out (the listing says so).
// Written under a temporary name and named only when the run ended well: a cancelled or stopped
// run writes nothing.
namespace SoporteRG1547 {

inline const QString kTitulo = QStringLiteral("R.G. 1547/03 A.F.I.P.");
inline constexpr int kLargo = 152;

const RegistroFijo::Tabla &Tabla();

struct Registro
{
    QDate fecha;
    QString medio;       // the means of payment's type, "01" to "07"
    QString descripcion; // the code's description and the cheque's book
    QString librador;    // the drawer's identifier (type "06")
    double importe = 0;
    QString banco; // the bank's identifier (types "01" to "03")
    QString condicion = QStringLiteral("01");
    QString proveedor, nombre;
    QString tipoComprobante, numero;
    double importeComprobantes = 0;
};

std::optional<QByteArray> ArmoRegistro(const Registro &r, QString *motivo);

struct Pedido
{
    QDate desde, hasta;
    QString carpeta; // ends in "/" or is empty
    RegistroListado *listado = nullptr;
};

using Resultado = ApoyoLibros::ResultadoArchivos;

// "DETALLE" and the year and month of the end date, without extension.
QString Nombre(const Pedido &p);

// False after a message when the file could not be written or no code of values or vouchers is
// defined; `cancelo` is asked before each payment order.
bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const ApoyoLibros::Avance &avance = {});

} // namespace SoporteRG1547
