#pragma once

#include "ArregloLineas.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class ClsCtaclicomp;

// The state of one customer receipt while it is entered, apart from any window: the arrays of
// vouchers applied, their data, the means of payment, the retentions suffered and the funds
// credits of the occasional customer, kept by the column numbers the confirmation and the
// postings read; the customer and the voucher code read at the header; the totals the footer
// shows. The receipt window fills it and shows it; what it reads of the database goes through
// bound values.
class SesionRecibo final
{
public:
    // The rows of the voucher, value and funds-credit arrays: 0 to 300.
    static constexpr int kFilas = 301;
    // The last row index, which the limit messages name.
    static constexpr int kUltimaFila = kFilas - 1;
    // The internal number of an advance, which applies to no voucher.
    static inline const QString kAnticipo = QStringLiteral("000000000000");
    // The occasional customer, credited to funds accounts instead of an account.
    static inline const QString kOcasional = QStringLiteral("9999999");

    // MatrizComprobantes: code, its name, internal number, currency, amount, discount note.
    enum ColComprobante { CCodigo = 0, CNombre, CNumero, CMoneda, CImporte, CNota };
    // MatrizDatosComprobantes, beside it row for row (3, 4 and 10 belong to the posting). The
    // voucher's balances as read when its row was loaded are what the confirmation tells
    // another workstation's collection by: empty for an advance.
    enum ColDatos {
        DCodigo = 0,
        DNroReal = 1,
        DMonedaOrig = 2,
        DVencimiento = 5,
        DNetoAnticipo = 6,
        DModoNota = 7,
        DPorcentaje = 8,
        DCodigoNota = 9,
        DCotizacion = 11,
        DEmision = 12,
        DSaldoML = 13,
        DSaldoME = 14
    };
    static constexpr int kColumnasDatos = 15;
    // MatrizValores.
    enum ColValor {
        VCodigo = 0,
        VNumero,
        VTalon,
        VVencimiento,
        VBanco,
        VNombre,
        VClearing,
        VMoneda,
        VImporteML,
        VImporteME,
        VTipo,
        VProcedencia,
        VFamilia,
        VSucursal,
        VFirmante,
        VCuitFirmante,
        VEmision,
        VFactura,
        VAutorizacion,
        VTarjeta
    };
    // MatrizRetenciones: a row is in use while its type code (6) is not blank.
    enum ColRetencion {
        RNombre = 0,
        RJurisdiccionNombre,
        RCertificado,
        RRegimen,
        RImporteML,
        RImporteME,
        RTipo,
        RJurisdiccion
    };
    // MatrizImputaciones.
    enum ColImputacion {
        ICuenta = 0,
        INombre,
        ICCosto,
        IANegocio,
        ILado,
        IImporteML,
        IImporteME,
        IConcepto
    };

    // The settings of a receipt's voucher code (the code's row of the coded table); blank until
    // a code is read.
    struct Codigo
    {
        QString codigo, nombre, tipo, casilla, formato, subdiario, comisionVentas, comisionCobranza,
            opcionMoneda, sinIva, opcionFondos, signo, concepto;
        // "F" (and "Q", read as "F"): the receipt posts a fund movement.
        bool posteaFondos() const { return opcionFondos == QLatin1String("F"); }
    };

    // What the single fields of the cash tab hold, for the totals.
    struct Efectivo
    {
        double localML = 0, extranjeroME = 0, moneda1 = 0, moneda2 = 0, deposito = 0;
        bool depositoExtranjero = false;
    };
    struct Totales
    {
        double aCobrar = 0, asignado = 0, saldo = 0;
    };

    SesionRecibo();

    // A new receipt: the arrays empty (the retentions for the company's country), the totals
    // and the applied amounts 0. The header's code, date, rate and collector stay.
    void Limpio();
    static int FilasRetenciones();

    // The code's row read into `codigo`; false (and every setting blank) when it does not exist.
    bool LeoCodMovimiento(const QString &codigo);
    // The customer read into the account holder, the real customer and their data; false when
    // the code names none (its warning shown when asked).
    bool LeoCliente(QString &codigo, bool mensaje);
    bool Ocasional() const { return ClienteReal == kOcasional; }

    // The rate a foreign voucher is applied with: its own while the receipt's lies within the
    // company's tolerances of it and the customer takes exchange differences, else the
    // receipt's.
    double RecalculoCotizacion(double cotizacionComprobante) const;

    // "A cobrar", "Asignado" and "Saldo", keeping SaldoRecibo, the applied totals and the
    // receipt's invoice.
    Totales LabelsTotales(const Efectivo &efectivo);
    // The card commission of the values of kind "T".
    void CalculoComisionTarjeta();
    // What a double click on a cash field proposes, given the balance with that field at 0.
    double PropongoEfectivoML(double saldo) const { return saldo; }
    double PropongoExtranjero(double saldo) const;
    double PropongoOtraMoneda(double saldo, double cotizacionMoneda) const;

    // The first free row of an array (kFilas when full).
    static int PrimeraLibre(const ArregloLineas &arreglo, int columna = 0);

    // One voucher of the account added to the next free row (the "Seleccionar Varios" and "Todos
    // los Impagos" road); the messages are shown with the title. Answers false when the grid is
    // full, which stops the adding.
    struct Cuenta
    {
        QString cabeza, codigo, moneda, nroReal;
        double saldoML = 0, saldoME = 0, cotizacion = 0;
        QDate vencimiento, emision;
    };
    bool AgregoDeCuenta(const Cuenta &cuenta, const QString &titulo);
    // The heads chosen in the picker, each read again from the ledger (one that cannot be read
    // is skipped) and added.
    void AgregoCabezas(const QList<QPair<QString, QString>> &cabezas, const QString &titulo);
    // Every head of the account with an open balance in its currency, by head and code.
    void AgregoImpagos(const QString &titulo);
    // Whether a row in use (other than `salvo`) holds that code and internal number.
    int FilaComprobante(const QString &codigo, const QString &numero, int salvo = -1) const;

    // A value row, new or changed: duplicate when another row in use has the same code, number
    // and branch.
    int FilaValor(const QString &codigo, const QString &numero, const QString &sucursal,
                  int salvo = -1) const;
    // The credit invoices chosen (14 characters each: code 2, branch 4, number 8) added to the
    // values; each read from the credit invoices of the account.
    void AgregoFacturasCredito(const QString &elegidas, const QString &titulo);
    // A retention duplicate of another row in use: same type, jurisdiction and certificate.
    int FilaRetencion(const QString &tipo, const QString &jurisdiccion, const QString &certificado,
                      int salvo = -1) const;

    // The confirmation's checks: the receipt's number free in the account and in funds (the
    // use found told when `avisa`); the credit-invoice receipt's rules; the invoice a
    // credit-invoice receipt pays.
    bool VerificaDup(const QString &numero, const QString &titulo, bool avisa = true) const;
    bool VerificaFC(const QString &titulo) const;
    void LeoFactura();
    // The voucher row of the credit invoice a credit-invoice receipt pays: the first applied
    // voucher found; false for any other receipt or when none is.
    bool FacturaCobrada(ClsCtaclicomp &comprobante) const;

    // The discount-note text of the vouchers grid for a mode and percentage.
    static QString TextoNota(const QString &modo, double porcentaje);

    ArregloLineas MatrizComprobantes;
    ArregloLineas MatrizDatosComprobantes;
    ArregloLineas MatrizValores;
    ArregloLineas MatrizRetenciones;
    ArregloLineas MatrizImputaciones;

    // The header.
    Codigo CodigoRecibo;
    QDate Emision;
    double Cotizacion = 0;
    double CotizacionMoneda1 = 0, CotizacionMoneda2 = 0;
    QString Cobrador;
    QString OpcionesUsuario;
    QStringList CuentasCodigo;
    QString Referencia;

    // The customer.
    QString ClienteCuenta, ClienteReal, NombreCliente, Provincia, NombreProvincia, CondicionAfip,
        LetraCliente, DifCambio, MailRecibos, CobradorCliente;
    QString LetraRecibo, SucursalRecibo;

    // The totals.
    double SaldoRecibo = 0, TotalAplicadoML = 0, TotalAplicadoME = 0, ComisionTarjetas = 0;
    QString FacturaRecibo, CodigoFacturaRecibo;

private:
    bool barrada(int posicion) const;
};

namespace RetencionSufrida {

// The amount of a retention not typed, from the other and the receipt's rate: the foreign one
// (2 decimals) when only the local was given and the rate is not 0, the local one (the amount
// decimals) when only the foreign was given.
void CompletoImportes(double &local, double &extranjero, double cotizacion);
// A regime typed, zero-padded to its 3 digits; blank stays blank.
QString Regimen(const QString &texto);

} // namespace RetencionSufrida
