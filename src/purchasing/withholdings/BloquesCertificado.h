#pragma once

#include "CertificadosRetencion.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class Recordset;

// The text blocks that the withholding certificates of every kind share, so that each layout
// names its blocks instead of writing them again.
namespace CertificadosRetencion {

// Who a certificate is addressed to: the order's payee, or a partner of a partnership.
struct Destinatario
{
    QString RazonSocial, Direccion, CodigoPostal, Localidad, Provincia, Cuit;
};

// The titles of the S.U.S.S. family and its concept line, the register's when re-emitted.
QString TituloContribuciones(const Orden &o);
QString TituloAportes(const Orden &o);
QString ConceptoSUSS(const Orden &o);

QString Empresa();
QString FechaEmision(const Orden &o);
// The order's branch and number as a voucher number of the country.
QString NumeroOrden(const Orden &o);
QString CpLocalidad(const QString &cp, const QString &localidad);
// The signature (F1, F2): the dotted run always at column 55, the signer centred under it.
QStringList Firma();
// The heading with the place (P1 to P5), the number text of the kind on the first line.
QStringList EncabezadoConLugar(const Orden &o, const QString &numero, const QString &tipo);
Destinatario DestinatarioDe(const Orden &o);
// The short block of the addressee (S1 to S5).
QStringList ProveedorCorto(const Destinatario &d);
// The amount in words on four lines of the width, with no currency.
std::array<QString, 4> EnLetras(double importe, qint16 ancho);
// The amount in words of the S.U.S.S. family, gross income and Paraguayan VAT (W1 to W3).
QStringList SonEnLetras(double importe);
// The first lines of the S.U.S.S. family: title, resolution, heading, addressee, liquidation
// up to the concept line.
QStringList CabeceraSUSS(const Orden &o, const QString &numero, const QString &tipo,
                         const QString &titulo, const QString &resolucion,
                         const Destinatario &destinatario, const QString &concepto);
// The certificates of the family that list their vouchers: the head, the voucher heading, the
// lines, the amount in words and the signature.
QStringList ListaSUSS(const QStringList &cabecera, const QStringList &comprobantes,
                      double retenido);
// A voucher line of those lists: the voucher's letter, number and date as the record read
// (LETRA, NROREAL, FECEMISION), then its base, the rate and the amount.
QString LineaComprobanteSUSS(const Recordset &comprobante, double base, double tasa,
                             double importe);

// Each voucher paid of those lists that has its head row in the supplier account and its amount
// in the column `columna` of the vouchers' data not 0: its head, its code and that amount.
void PorComprobanteSUSS(
    const Orden &o, int columna,
    const std::function<void(const QString &cabeza, const QString &codigo, double importe)> &cada);

// The Peruvian certificate of a withholding on account of a tax: its kind, the title line, the
// line that names the tax, the concept that opens the amounts line, the base and the amount.
struct RentaPeru
{
    QString tipo, titulo, pagosACuenta, concepto;
    double sujeto = 0, retenido = 0;
};
QStringList LineasPeru(const Orden &o, const QString &numero, const RentaPeru &renta);

} // namespace CertificadosRetencion
