#pragma once

#include "ArregloLineas.h"
#include "CalculoRetenciones.h"

#include <QDate>
#include <QFlags>
#include <QString>

#include <array>

// The payment-order window's state, which its list, header and tabs share: the mode, the
// barred options, the loaded order's approval and number, the supplier's data read for the
// order, the voucher code's settings and the arrays behind its grids. Nothing here needs a
// window, so that the checks and the loading of an order run and are tested without one.

// The positions of the user's barred options on the form code "OP" that the window reads.
enum class OpcionOrdenPago : int {
    NuevaTransitoria = 1,
    Eliminar = 2,
    Modificar = 3,
    Convertir = 4,
    NuevaDefinitiva = 5,
    FechaEmision = 6,
    ValoresTerceros = 7,
    NumeroSugerido = 8,
    Jurisdicciones = 9,
    Anticipos = 10,
    Cotizacion = 11,
    AprobarPrimerNivel = 12,
    AprobarSegundoNivel = 13,
    AprobarTercerNivel = 15,
    NoCancelarAnticipos = 16,
    PagarNoAprobados = 17,
    ControlFechas = 18,
};

// The installations whose variants the window follows, from the general data's code.
enum class InstalacionOrdenPago {
    Ninguna = 0,
    Kema = 1 << 0, // lists and pays only suppliers up to the user's level
    Guxo = 1 << 1, // the film field, stored in FILLER
    Welo = 1 << 2, // as Guxo
    Gisp = 1 << 3, // the text code field
    Hove = 1 << 4, // orders paid in bonds, asked at each order
};
Q_DECLARE_FLAGS(InstalacionesOrdenPago, InstalacionOrdenPago)
Q_DECLARE_OPERATORS_FOR_FLAGS(InstalacionesOrdenPago)

struct EstadoOrdenPago
{
    // Array-backed grids hold rows 0 to 400, packed from row 0; the first blank key ends them.
    static constexpr int kFilas = 401;
    static constexpr int kColumnasComprobantes = 7;
    // DatosComprobantes keeps, beside what the withholdings and the posting read, the voucher's
    // balances in its account as read when its row was loaded: what tells another
    // workstation's payment meanwhile. Empty for an amount on account.
    static constexpr int kDatoSaldoML = 19, kDatoSaldoME = 20;
    static constexpr int kColumnasDatosComprobantes = 21;
    static constexpr int kColumnasMedios = 19;
    static constexpr int kColumnasImputacion = 12;
    static constexpr int kJurisdicciones = 6;

    // The occasional party: it pays no vouchers and debits funds accounts instead.
    static inline const QString kOcasional = QStringLiteral("9999999");

    static InstalacionesOrdenPago InstalacionesDe(const QString &nmod);

    // Whether the option at that position is barred ("S") to the user.
    bool Barrada(OpcionOrdenPago opcion) const;
    // "N" and "M" save a transitory order; "C" and "7" post a definitive one.
    bool ModoDefinitivo() const { return ModoProceso == u"C" || ModoProceso == u"7"; }
    bool Ocasional() const { return Proveedor == kOcasional; }

    // Clears what an entry holds; the automatic conversion's choices survive it.
    void Limpio();

    QString ModoProceso;
    QString OpcionesUsuario;
    QString Usuario; // the logged user's code, as the approval columns hold it
    InstalacionesOrdenPago Instalaciones;
    bool ConversionAutomatica = false;
    QString ValorAutomatico, BancoAutomatico, CuentaAutomatica;

    QString Proveedor;
    QString NumeroOPT;
    QString UsuarioAutorizo;
    QDate FechaAutorizo;

    // The supplier as read for the order.
    QString EmailsAviso;
    QString OrdenCheque, OrdenBono, ImputacionML, ImputacionME;
    QString RetieneIVA = QStringLiteral("N");
    double FactorGanancias = 1;
    double FactorIVA = 1;
    QString NombreProvincia;
    QString CondicionImpositiva;
    std::array<QString, kJurisdicciones> Jurisdicciones;
    std::array<QString, kJurisdicciones> CodigosIB;

    // The voucher code's settings (its coded-table row).
    QString DescripcionMovimiento, ClaseComprobante, FormatoImpresion, TipoImputacion;
    QString ModeloAsiento, SignoComprobante, CuentaAsiento, FlujoSugerido;
    int NumeracionComprobante = 0;
    int NumeracionSecundaria = 0;

    // The income-tax regime of the order.
    QString NombreRegimen;
    QString LetraRegimen = QStringLiteral("A");
    QString CodigoRegimen = QStringLiteral("000");
    double MinimoNoImponible = 0;
    double MinimoRetencion = 0;
    std::array<double, 8> EscalaImportes{};
    std::array<double, 8> EscalaTasas{};

    QString CentroCostos, AreaNegocio;
    // The currencies the voucher code's funds accounts propose for a payment in other
    // currencies (empty: none).
    std::array<QString, 2> MonedasPropuestas;
    bool HayLetraM = false;
    bool PagaEnBonos = false;
    bool AsientoParcial = true;
    bool AsientoGenerado = false;

    // The withholdings: what "Co&ntinuar" read for them (settings, regimes, the month's and the
    // year's amounts) and what the last recomputation gave; the totals under the tabs.
    CalculoRetenciones::Foto Retencion;
    CalculoRetenciones::Resultado Retenciones;
    double ImporteAPagar = 0;
    double TotalComprobantesML = 0, TotalComprobantesME = 0;
    double NetoAPagarML = 0, NetoAPagarME = 0;
    double ImporteAsignado = 0;
    double SaldoOrden = 0;
    // The imputation's balance (debits less credits) in local and foreign currency.
    double SaldoAsientoML = 0, SaldoAsientoME = 0;
    // The rates on the issue date of the other currencies chosen on the cash tab.
    double CotizacionMoneda1 = 0, CotizacionMoneda2 = 0;

    ArregloLineas Comprobantes{kFilas, kColumnasComprobantes};
    ArregloLineas DatosComprobantes{kFilas, kColumnasDatosComprobantes};
    ArregloLineas MediosPago{kFilas, kColumnasMedios};
    ArregloLineas Imputaciones{kFilas, kColumnasImputacion};
};
