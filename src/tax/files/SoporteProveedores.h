#pragma once

#include "PedidoSoporteProveedores.h"
#include "RegistroFijo.h"
#include "ResumenArchivos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The supplier-side tax files: for the kind of a request, the fixed-width files the company hands
// the tax authorities about its purchases, written into the request's folder. The files of a run
// are named together at its normal end, or not at all: a cancel, a file that cannot be opened or
// a record that does not fit its layout leave every file as it was before the run.
namespace SoporteProveedores {

enum class Fin {
    Terminado,  // every file written, the summary in the shared slots
    Cancelado,  // stopped by the user or by a failure already shown: nothing written
    SinArchivos // the request names no file this writer makes: nothing written
};

struct Resultado
{
    Fin fin = Fin::SinArchivos;
    ResumenArchivos resumen;     // the files written, for the summary window
    bool listadoImpreso = false; // the request's control listing holds what the run printed
};

// The kinds of file, each its text and its code after ";", in the order the window offers them;
// the last, VAT withholdings on cereals, only to the installations that make them.
const QStringList &TiposDeArchivo();

// Runs the request. At a normal end the shared parameter slots hold the summary, which the
// window then shows in FRMSoporteMagneticoResumen; after any other end no summary is due.
Resultado GeneroSoporteMagnetico(const PedidoSoporteProveedores &pedido);

// A condition that limits a column to a list of one-character codes: " AND column IN (?,?)"
// with each code a bound value, or an empty text without codes. Only letters and digits are
// codes; blanks between them and any other character are passed over, so that what a user types
// never reaches the statement's text.
struct CondicionCodigos
{
    QString texto;
    QVariantList valores;
};
CondicionCodigos ArmoSQLIN(const QString &codigos, const QString &columna);

// The voucher code (CODCABEZA) of the first withholding, by number, of the kind, supplier, day,
// payment order and certificate given; empty when there is none. Every value is bound.
QString CodigoMovimiento(const QString &tipo, const QString &proveedor, const QDate &fecha,
                         const QString &ordenPago, const QString &certificado);

// The values every file derives from its rows.

// The digits of a tax identifier, zero-padded on the left and cut to the last 11.
QString Cuit11(const QString &identificador);
// The tax authority's document type for position 21 of the identification type's row (a blank
// or missing row counts as "C").
QString TipoDocumento(const QString &clase);
// A voucher, certificate or payment-order number: trimmed and zero-padded on the left to 12.
QString Numero12(const QString &numero);
// The rate of an amount over its base, in percent rounded to 2 decimals; 0 when the base is 0.
double Tasa(double importe, double base);
// The VAT rate as whole hundredths (21 % gives 2100); 0 when the taxed amount is 0.
qint64 AlicuotaCentesimos(double iva, double gravado);

// The layouts, by their tables of fields.
// The records a file takes whose layout numbers or counts them in the field at `posicion`: as
// many as the field's digits write. A run stops, told, at the record past them.
qint64 RegistrosQueCaben(const RegistroFijo::Tabla &tabla, int posicion);

const RegistroFijo::Tabla &EncabezadoIvacpr();
const RegistroFijo::Tabla &DetalleIvacpr();
const RegistroFijo::Tabla &CierreIvacpr();
const RegistroFijo::Tabla &RegistroIvacpr340();
const RegistroFijo::Tabla &RegistroIvapv51();
const RegistroFijo::Tabla &RegistroSicolper();
const RegistroFijo::Tabla &RegistroIbstp3();
const RegistroFijo::Tabla &RegistroIbmenp2();
const RegistroFijo::Tabla &RegistroRetenv31();
const RegistroFijo::Tabla &RegistroRetenv43();
const RegistroFijo::Tabla &RegistroAribr1r10();
const RegistroFijo::Tabla &RegistroArbancos();
const RegistroFijo::Tabla &RegistroArciba();
const RegistroFijo::Tabla &RegistroSirepe();
const RegistroFijo::Tabla &RegistroSipribr2();
const RegistroFijo::Tabla &RegistroCorrret();
const RegistroFijo::Tabla &RegistroArpretenRetencion();
const RegistroFijo::Tabla &RegistroArpretenOrden();
const RegistroFijo::Tabla &RegistroArpprov();
const RegistroFijo::Tabla &RegistroAgrreten();
const RegistroFijo::Tabla &RegistroAgrprov();
const RegistroFijo::Tabla &RegistroRetencionesSicore();
const RegistroFijo::Tabla &RegistroSujetosSicore();

} // namespace SoporteProveedores
