/*
 * Holds the rules of one petty-cash line apart from its window. A line travels as a struct: it is
 * read from a table row, changed as fields are left, checked, and written back to the row. The
 * nine local amounts and their nine foreign twins share one index, and the helpers that derive VAT
 * or convert currency rely on that numbering. The supplier has to be read before the
 * authorisation-code check, which compares against the class and expiry that reading leaves in the
 * line. Checks show their own message in most cases and return the field to focus, while tax rows
 * are added last from a finished voucher line.
 */
#include "LineaFondoFijo.h"

#include "CabeceraProveedor.h"
#include "ClsCuentaCorriente.h"
#include "ClsPlanctas.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <vector>

namespace FondoFijo {

namespace {

// Dates compare as YYYYMMDD texts: an empty date is before every other.
QString amd(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("yyyyMMdd")) : QString();
}

void foraneo(Linea &l, int i)
{
    // Without an exchange rate the foreign amount stays as it was, which also avoids a division by
    // zero. Local 100.00 at rate 3 gives 33.33.
    if (l.cotizacion != 0)
        l.me[static_cast<size_t>(i)] = Redondeo2(l.ml[static_cast<size_t>(i)] / l.cotizacion);
}

QString pais(const QString &p)
{
    return p.trimmed();
}

// The funds account a line may take: one that exists, is imputable and is of the kinds "Y",
// "W" or "R".
bool cuentaDeLinea(ClsPlanctas &c, const QString &cuenta)
{
    c.setConexionActiva(*ConexionGestion);
    // The account must be read before its attributes are asked for. The separate test for an empty
    // kind is needed because a search for an empty text succeeds in any string. On success the
    // object keeps the account loaded, and the tax lines take its name and flags from it.
    return !cuenta.isEmpty() && c.Leer(cuenta) && c.IMPUTABLE().trimmed() != QLatin1String("N") &&
           QStringLiteral("YWR").contains(c.TIPOCUENTA().trimmed()) &&
           !c.TIPOCUENTA().trimmed().isEmpty();
}

QString filaImputacion(const QString &codigo, const char *sub)
{
    // The voucher code's own row wins, and a blank one falls back to the shared row. For code "FC"
    // and sub-row "03" the keys tried are "SI581FFC03" and then "SI581F0003".
    const QString propia = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI581F") +
                                                           codigo.trimmed() + QLatin1String(sub));
    if (!propia.trimmed().isEmpty())
        return propia;
    return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI581F00") + QLatin1String(sub));
}

// The voucher amounts 1-8 in the row's columns.
constexpr std::array kColumnasML{kGravadoML, kNoGravadoML, kIvaML,      kIvaNoInscML,
                                 kPercIvaML, kPercIBML,    kGravado2ML, kIva2ML};
// Same order as the local columns. Position i holds amount i + 1, and the row writer and reader
// walk both arrays with one index, so they must stay parallel.
constexpr std::array kColumnasME{kGravadoME, kNoGravadoME, kIvaME,      kIvaNoInscME,
                                 kPercIvaME, kPercIBME,    kGravado2ME, kIva2ME};

// The amount a field holds and those it feeds: the taxed net its VAT and VAT of non-registered,
// taxed net 2 its VAT 2.
std::vector<int> gemelosDe(int indice)
{
    // The field itself is in the list along with the amounts computed from it, so callers convert
    // the whole group in one loop.
    if (indice == 1)
        return {1, 3, 4};
    if (indice == 7)
        return {7, 8};
    return {indice};
}

} // namespace

void SeparoIvaIncluido(Linea &l, int indice, const Tasas &tasas)
{
    const auto separo = [&l](int neto, int iva, int tipeado, double alicuota) {
        // The gross is copied first because the typed field is itself the net or the VAT slot and
        // is overwritten below.
        const double bruto = l.ml[static_cast<size_t>(tipeado)];
        const double tasa = alicuota / 100;
        double n = 0;
        double v = 0;
        if (pais(DatosGenerales.PAIS) == QLatin1String("B")) {
            // Here the rate applies to the gross: 100.00 at 13 % gives VAT 13.00 and net 87.00.
            v = RedondeoML(bruto * tasa);
            n = RedondeoML(bruto - v);
        } else {
            // The rate applies to the net: 121.00 at 21 % gives net 100.00 and VAT 21.00. Taking
            // the VAT as the remainder makes the two rounded parts add up to the gross typed.
            n = RedondeoML(bruto / (1 + tasa));
            v = RedondeoML(bruto - n);
        }
        l.ml[static_cast<size_t>(neto)] = n;
        l.ml[static_cast<size_t>(iva)] = v;
        foraneo(l, neto);
        foraneo(l, iva);
    };
    // The gross may have been typed in the net or in the VAT field, with the same result. Indexes
    // 7 and 8 without a second rate, and any index outside the cases here, leave the line
    // untouched.
    if (indice == 1 || indice == 3)
        separo(1, 3, indice, tasas.De(l.tasa1));
    else if ((indice == 7 || indice == 8) && !l.tasa2.trimmed().isEmpty())
        separo(7, 8, indice, tasas.De(l.tasa2));
    else if (indice != 2)
        return;
    // The line amount is the untaxed net plus both taxed nets; VAT and perceptions stay out of it.
    // It has to follow the split, which has just changed the nets.
    l.ml[0] = RedondeoML(l.ml[2] + l.ml[1] + l.ml[7]);
    foraneo(l, 0);
}

InicioRenglon IniciarRenglon(const QString &modo, Renglones &renglones, int fila,
                             bool habilitaIvaProveedores)
{
    InicioRenglon r;
    if (modo == QLatin1String("N")) {
        r.inicia = true;
        // The number is a preview for the tab: no row is added to the table here.
        r.numero = NumeroRenglon(renglones.Vacia() ? 0 : renglones.Ultima() + 1);
        return r;
    }
    if (modo != QLatin1String("M") && modo != QLatin1String("E"))
        return r;
    if (fila < 0 || fila >= renglones.Cantidad())
        return r;
    const Fila &f = renglones[fila];
    // The lock is tested before modifying and deleting alike. Rows without a supplier stay
    // editable while it is on.
    if (!habilitaIvaProveedores && !f[kProveedor].trimmed().isEmpty()) {
        Aviso(QStringLiteral("Fecha fuera de Rango de Proveedores.\nNo podrá incorporar, "
                             "modificar o eliminar información de IVA Proveedores."),
              Dialogos::Icono::Exclamacion);
        return r;
    }
    if (modo == QLatin1String("M")) {
        r.inicia = true;
        r.numero = f[kRng];
        return r;
    }
    // No is the default button, so accepting the dialog without choosing keeps the row.
    if (Dialogos::MsgBox(QStringLiteral("Confirma la eliminación del renglón ") + f[kRng] +
                             QLatin1Char('?'),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        renglones.EliminaRenglon(fila);
        r.eliminado = true;
    }
    return r;
}

Campo ControlComprobante(const Linea &l, const QDate &fechaRendicion)
{
    // This test comes before the voucher flag, so it also applies to a line without a voucher that
    // holds an issue date. The same day as the rendering is accepted.
    if (l.emision.isValid() && l.emision > fechaRendicion) {
        Aviso(QStringLiteral("La fecha de emision del comprobante no puede ser superior\n"
                             "a la de rendición del fondo fijo."),
              Dialogos::Icono::Exclamacion);
        return Campo::Emision;
    }
    if (!l.genera)
        return Campo::Ninguno;
    const bool segunda = !l.tasa2.trimmed().isEmpty();
    // A non-zero amount in either currency is enough. This refusal and the next two show no
    // message; they just name the field to focus.
    if (!segunda && (l.ml[7] != 0 || l.ml[8] != 0 || l.me[7] != 0 || l.me[8] != 0))
        return Campo::Tasa2;
    if (l.sucursal.trimmed().isEmpty())
        return Campo::Sucursal;
    if (l.numero.trimmed().isEmpty())
        return Campo::Numero;
    if (!l.emision.isValid()) {
        Aviso(QStringLiteral("Falta la Fecha de Emisión."));
        return Campo::Emision;
    }
    if (!l.cai.trimmed().isEmpty() && !l.vencimientoCai.isValid()) {
        Aviso(QStringLiteral("Falta la Fecha de Vto."));
        return Campo::VencimientoCai;
    }
    // Two empty codes do not clash, because the comparison is made when a second rate was chosen.
    if (segunda && l.tasa1.trimmed() == l.tasa2.trimmed()) {
        Aviso(QStringLiteral("Las 2 Tasas no pueden ser iguales."));
        return Campo::Tasa2;
    }
    return Campo::Ninguno;
}

int IvaNoCorresponde(const Linea &l, const Tasas &tasas, const QString &p)
{
    if (pais(p) == QLatin1String("Z") || pais(p) == QLatin1String("B"))
        return 0;
    // The comparison has no tolerance: net 100.00 at 21 % needs exactly 21.00, and 20.99 returns
    // 1. When both rates disagree, the first one is reported.
    if (!l.tasa1.trimmed().isEmpty() && l.ml[3] != RedondeoML(l.ml[1] * tasas.De(l.tasa1) / 100))
        return 1;
    // Rate 2 is rounded to two decimals here, whatever the amount decimals of the installation
    // are.
    if (!l.tasa2.trimmed().isEmpty() && l.ml[8] != Redondeo2(l.ml[7] * tasas.De(l.tasa2) / 100))
        return 2;
    return 0;
}

Campo ControlCai(Linea &l, const QString &p)
{
    // The order of the rules matters: exemptions by country, service class and letter come first
    // and leave at once, and the comparisons of dates and codes follow. The line may be altered
    // even when it is accepted.
    const QString pa = pais(p);
    const bool argentina = pa.isEmpty() || pa == QLatin1String("A");
    if (!argentina && pa != QLatin1String("P") && pa != QLatin1String("B"))
        return Campo::Ninguno;
    const auto sinCai = [&l] {
        l.cai.clear();
        l.vencimientoCai = {};
    };
    // The class comes from the last supplier reading, not from the table row, so a line loaded
    // from a row needs its supplier read again before this check.
    if (l.servicios.trimmed() == QLatin1String("SP")) {
        sinCai();
        l.fiscal = QStringLiteral("N");
        return Campo::Ninguno;
    }
    // For other letters the code and expiry are dropped, but the fiscal kind is kept.
    if (l.letra != QLatin1String("A") && l.letra != QLatin1String("B") &&
        l.letra != QLatin1String("M")) {
        sinCai();
        return Campo::Ninguno;
    }
    const auto rechazo = [](const QString &texto, Campo campo) {
        Aviso(texto);
        return campo;
    };
    const bool ocasional = l.proveedor.trimmed().startsWith(QLatin1String("99"));
    // Occasional suppliers, whose codes begin with "99", are exempt, since reading them leaves no
    // expiry to compare with. Two empty dates count as equal.
    const bool vencimientoAjeno =
        !ocasional && amd(l.vencimientoCaiProveedor) != amd(l.vencimientoCai);
    // An empty expiry becomes an empty text, which sorts before a real issue date, so a missing
    // expiry is refused by this same test. An expiry on the day of issue passes.
    const bool vencidoAntes = amd(l.vencimientoCai) < amd(l.emision);
    const bool sinCodigo = l.cai.trimmed().isEmpty();
    if (pa == QLatin1String("B")) {
        if (amd(l.vencimientoCai) > amd(l.vencimientoCaiProveedor))
            return rechazo(QStringLiteral("La fecha de vencimiento del Nº Autorización es mayor "
                                          "que la definida en el Proveedor."),
                           Campo::VencimientoCai);
        if (vencidoAntes)
            return rechazo(QStringLiteral("La fecha de vencimiento del Nº Autorización es menor "
                                          "que la Fecha de Emisión."),
                           Campo::VencimientoCai);
        if (sinCodigo)
            return rechazo(QStringLiteral("No se ha ingresado el Nº Autorización."), Campo::Cai);
        // Fiscal kind "C" requires a control code; for the other kinds any code typed is
        // discarded.
        if (l.fiscal == QLatin1String("C")) {
            if (l.control.trimmed().isEmpty())
                return rechazo(QStringLiteral("No se ha ingresado el código de Control."),
                               Campo::Control);
        } else {
            l.control.clear();
        }
        return Campo::Ninguno;
    }
    // Blank, "A" and "P" share the rule; the names and dates differ.
    const bool paraguay = pa == QLatin1String("P");
    if (l.fiscal != QLatin1String("N")) {
        // Outside kind "N", a code is kept just for letter "A" with kind "C", or kind "F" in
        // country "P". Other combinations lose code and expiry and are accepted.
        if (l.fiscal != (paraguay ? QLatin1String("F") : QLatin1String("C")) ||
            l.letra != QLatin1String("A")) {
            sinCai();
            return Campo::Ninguno;
        }
        // The expiry typed is replaced by the issue date, and the expiry comparisons worked out
        // above are not applied to this branch.
        l.vencimientoCai = l.emision;
        const QDate desde = paraguay ? QDate(2006, 12, 31) : QDate(2004, 12, 31);
        // The limit day itself is still exempt: outside country "P", a voucher of 31/12/2004
        // passes without a code and one of 01/01/2005 is refused.
        if (sinCodigo && l.emision > desde)
            return rechazo(paraguay ? QStringLiteral("No se ha ingresado el Nº de Timbrado.")
                                    : QStringLiteral("No se ha ingresado el CAI."),
                           Campo::Cai);
        return Campo::Ninguno;
    }
    // Kind "N" is checked in a fixed order: the supplier's expiry, then the issue date, then the
    // code. With several faults the user is told of the first.
    if (vencimientoAjeno)
        return rechazo(paraguay ? QStringLiteral("La Fecha de Vto. del Timbrado es distinta a la "
                                                 "definida en el Proveedor.")
                                : QStringLiteral("La Fecha de Vto. del CAI es distinta que la del "
                                                 "Proveedor."),
                       Campo::VencimientoCai);
    if (vencidoAntes)
        return rechazo(paraguay ? QStringLiteral("La Fecha de Vto. del Timbrado es menor que la "
                                                 "Fecha de Emisión.")
                                : QStringLiteral("La Fecha de Vto. del CAI es menor que la de "
                                                 "Emisión."),
                       Campo::VencimientoCai);
    // Country "P" requires the code whatever the date. For the others it is required from
    // 01/01/2004 on.
    if (sinCodigo && (paraguay || l.emision > QDate(2003, 12, 31)))
        return rechazo(paraguay ? QStringLiteral("No se ha ingresado el Nº de Timbrado.")
                                : QStringLiteral("No se ha ingresado el CAI."),
                       Campo::Cai);
    return Campo::Ninguno;
}

bool Duplicado(const Linea &l, const Renglones &renglones, int fila, const Clave &rendicion,
               bool cambiado)
{
    const QString proveedor = l.proveedor.trimmed();
    const QString codigo = l.codigo.trimmed();
    const QString sucursal = l.sucursal.trimmed();
    const QString numero = l.numero.trimmed();
    for (int f = 0; f < renglones.Cantidad(); ++f) {
        const Fila &r = renglones[f];
        // The row being modified must not match itself. With -1 for a new line no index is
        // skipped, so the voucher is compared with every row.
        if (f != fila && r[kProveedor].trimmed() == proveedor && r[kCodigo].trimmed() == codigo &&
            r[kSucursal].trimmed() == sucursal && r[kNumero].trimmed() == numero) {
            Aviso(QStringLiteral("Comprobante Duplicado."));
            return true;
        }
    }
    {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT FECHA, CODIGO, CASA, NUMERO, LETRA FROM MOVFDOSI WHERE "
                           "CTAASOC = ? AND COPASOC = 'P' AND CODCOMP = ? AND SUCCOMP = ? AND "
                           "NROCOMP = ? ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA, RNG"),
            {proveedor, codigo, sucursal, numero}, ConexionGestion->TipoDeCursor,
            ConexionGestion->UbicacionCursor, *ConexionGestion);
        if (!rst.Eof()) {
            const Clave otra{rst.Fields(QStringLiteral("FECHA")).toDate(),
                             rst.Texto(QStringLiteral("CODIGO")).trimmed(),
                             rst.Texto(QStringLiteral("CASA")).trimmed(),
                             rst.Texto(QStringLiteral("NUMERO")).trimmed(),
                             rst.Texto(QStringLiteral("LETRA")).trimmed()};
            // Stored lines of this same rendering also answer the query when it is being modified,
            // so finding one is no duplicate unless its key differs.
            if (!OperacionesMovimientos::MismaClave(otra, rendicion)) {
                Aviso(QStringLiteral("Comprobante Duplicado en otro movimiento."));
                return true;
            }
        }
    }
    if (fila < 0 || cambiado) {
        ClsCtaprocomp c;
        c.setConexionActiva(*ConexionGestion);
        // The account is searched by branch and number joined in one text, with no padding added
        // here: "0001" and "00000012" become "000100000012".
        if (c.Existe(proveedor, sucursal + numero, codigo)) {
            Aviso(QStringLiteral("Comprobante Duplicado en Cuenta Corriente."));
            return true;
        }
    }
    return false;
}

void PoneCampos(const Linea &l, Fila &f, int indice, bool nueva, const Tasas &tasas)
{
    const int dec = DatosGenerales.DecimalImporte;
    // The number shown derives from the row's index, not from the line, so a caller passing
    // another index renumbers the row.
    f[kRng] = NumeroRenglon(indice);
    f[kCuenta] = l.cuenta;
    f[kNombreCuenta] = l.nombreCuenta;
    f[kCCosto] = l.ccosto;
    f[kANegoc] = l.anegoc;
    f[kDH] = l.dh;
    // Local amounts take the configured decimals, foreign ones two, and the exchange rate below
    // four.
    f[kImporteML] = TextoImporte(l.ml[0], dec);
    f[kImporteME] = TextoImporte(l.me[0], 2);
    f[kConcepto] = l.concepto;
    f[kCotizacion] = TextoImporte(l.cotizacion, 4);
    if (l.genera) {
        f[kProveedor] = l.proveedor;
        f[kRazonSocial] = l.razonSocial;
        f[kCuit] = l.cuit;
        f[kLetra] = l.letra;
        f[kCodigo] = l.codigo;
        f[kSucursal] = l.sucursal;
        f[kNumero] = l.numero;
        f[kNroReal] = l.real;
        f[kMoneda] = l.moneda;
        f[kEmision] = TextoFecha(l.emision);
        f[kOperacion] = l.operacion;
        // The array position runs from 0 while voucher amounts start at 1, hence the + 1. Amount 0
        // went to the line amount columns above.
        for (size_t i = 0; i < kColumnasML.size(); ++i) {
            f[kColumnasML[i]] = TextoImporte(l.ml[i + 1], dec);
            f[kColumnasME[i]] = TextoImporte(l.me[i + 1], 2);
        }
        f[kFiscal] = l.fiscal;
        f[kCai] = l.cai;
        f[kVtoCai] = TextoFecha(l.vencimientoCai);
        f[kTasa1] = l.tasa1;
        // The percentage is stored beside its code as it stands now. When the row is read back,
        // just the code returns to the line.
        f[kAlicuota1] = TextoImporte(tasas.De(l.tasa1), 2);
        const bool segunda = !l.tasa2.trimmed().isEmpty();
        f[kTasa2] = segunda ? l.tasa2 : QString();
        // Without a second rate the code column is empty but the percentage is "0", not blank.
        f[kAlicuota2] = segunda ? TextoImporte(tasas.De(l.tasa2), 2) : QStringLiteral("0");
        f[kClasificacion] = l.clasificacion;
        f[kControl] = l.control;
        f[kReferencia] = l.referencia;
    } else {
        // A modified row may have carried a voucher before. The supplier column above all must be
        // emptied, because a filled one makes the row count as a voucher when it is read back.
        for (const int c :
             {kProveedor, kRazonSocial, kCuit,      kLetra,     kCodigo,    kSucursal,
              kNumero,    kMoneda,      kEmision,   kOperacion, kFiscal,    kCai,
              kVtoCai,    kTasa1,       kAlicuota1, kTasa2,     kAlicuota2, kClasificacion,
              kNroReal,   kControl,     kReferencia})
            f[c].clear();
        for (size_t i = 0; i < kColumnasML.size(); ++i) {
            f[kColumnasML[i]].clear();
            f[kColumnasME[i]].clear();
        }
    }
    // One reading of the clock serves both stamps, so a new row starts with equal creation and
    // modification times.
    const QString ahora = SerialDeFecha(RutinasBaseDatos::AhoraAlSegundo());
    const QString usuario = PerfilUsuario.left(8).trimmed();
    if (nueva) {
        f[kFecAlta] = ahora;
        f[kUsuario] = usuario;
    }
    // The modification stamp is renewed on every write, while the creation stamp of an existing
    // row is left as it was.
    f[kFecModi] = ahora;
    f[kUsrModi] = usuario;
}

void LeeCampos(const Fila &f, Linea &l)
{
    // Starting from a fresh line restores the defaults, such as fiscal kind "N" and currency "L",
    // so nothing of the line edited before survives when the row has no voucher.
    l = Linea();
    l.cuenta = f[kCuenta];
    l.nombreCuenta = f[kNombreCuenta];
    l.ccosto = f[kCCosto];
    l.anegoc = f[kANegoc];
    l.dh = f[kDH];
    l.ml[0] = Importe(f[kImporteML]);
    l.me[0] = Importe(f[kImporteME]);
    l.concepto = f[kConcepto];
    l.cotizacion = Importe(f[kCotizacion]);
    // The supplier column decides whether there is a voucher; no separate flag is stored in the
    // row.
    l.genera = !f[kProveedor].trimmed().isEmpty();
    if (!l.genera)
        return;
    l.proveedor = f[kProveedor];
    l.razonSocial = f[kRazonSocial];
    l.cuit = f[kCuit];
    l.letra = f[kLetra];
    l.codigo = f[kCodigo];
    l.sucursal = f[kSucursal];
    l.numero = f[kNumero];
    l.real = f[kNroReal];
    l.moneda = f[kMoneda];
    l.emision = FechaDeTexto(f[kEmision]);
    l.operacion = f[kOperacion];
    for (size_t i = 0; i < kColumnasML.size(); ++i) {
        l.ml[i + 1] = Importe(f[kColumnasML[i]]);
        l.me[i + 1] = Importe(f[kColumnasME[i]]);
    }
    l.fiscal = f[kFiscal];
    l.cai = f[kCai];
    l.vencimientoCai = FechaDeTexto(f[kVtoCai]);
    l.tasa1 = f[kTasa1];
    l.tasa2 = f[kTasa2];
    l.clasificacion = f[kClasificacion];
    l.control = f[kControl];
    l.referencia = f[kReferencia];
}

bool LeoProveedor(Linea &l, const QString &alEntrar, TasasProveedor &tasas)
{
    ClsProveedo proveedor;
    proveedor.setConexionActiva(*ConexionGestion);
    CtaCteProveedores::LecturaProveedor r;
    QString codigo = l.proveedor.trimmed();
    // An empty code counts as not found without a lookup. On this path the typed code stays in the
    // line and the rates of the caller are not touched.
    if (codigo.isEmpty() || !CtaCteProveedores::LeoProveedor(proveedor, codigo, true, r, kTitulo)) {
        l.razonSocial.clear();
        l.cuit.clear();
        l.clasificacion.clear();
        l.servicios.clear();
        l.vencimientoCaiProveedor = {};
        return false;
    }
    l.proveedor = codigo;
    l.clasificacion = r.clasificacion;
    // The same value is kept twice: the classification goes to the table row, while this copy is
    // what the authorisation-code check consults.
    l.servicios = r.clasificacion;
    l.vencimientoCaiProveedor = {};
    if (!r.ocasional) {
        l.razonSocial = r.nombre;
        l.cuit = r.cuit;
        l.vencimientoCaiProveedor = FechaDeTexto(r.vencimientoCAI);
        const QString pa = pais(DatosGenerales.PAIS);
        const bool conCai = pa.isEmpty() || pa == QLatin1String("A") || pa == QLatin1String("P") ||
                            pa == QLatin1String("B");
        // Leaving the field without changing the supplier must not replace a code typed by hand.
        const bool yaTipeado = codigo == alEntrar.trimmed() && !l.cai.trimmed().isEmpty();
        if (conCai && !yaTipeado) {
            // Code and fiscal kind are taken together, but an expiry already entered is respected.
            // A code typed earlier stays even if the supplier has changed.
            if (l.cai.trimmed().isEmpty()) {
                l.cai = r.cai;
                l.fiscal = r.fiscal.isEmpty() ? QStringLiteral("N") : r.fiscal;
                if (!l.vencimientoCai.isValid())
                    l.vencimientoCai = l.vencimientoCaiProveedor;
            }
            // This has to come after the copy above, since it clears what may just have been taken
            // from the supplier.
            if (r.clasificacion == QLatin1String("SP")) {
                l.cai.clear();
                l.vencimientoCai = {};
                l.fiscal = QStringLiteral("N");
            }
        }
    }
    if (l.letra.trimmed().isEmpty())
        l.letra = r.letra;
    tasas = r.tasas;
    return true;
}

void DejoImporte(Linea &l, int indice, Editados &editados, const Tasas &tasas,
                 const TasasProveedor &proveedor)
{
    if (indice < 0 || indice > 8)
        return;
    if (indice > 0) {
        if (pais(DatosGenerales.PAIS) != QLatin1String("B")) {
            // VAT is recomputed when the net was typed, so a VAT corrected by hand survives
            // leaving the net field again unchanged.
            if (editados[1]) {
                // The supplier's rates are fractions and the table's are percentages, hence the
                // division in one case alone. Net 1000.00 with rate code 21 % gives 210.00, and a
                // supplier's second rate of 0.105 gives 105.00 for amount 4.
                const double tasa1 =
                    l.tasa1.trimmed().isEmpty() ? proveedor[0] : tasas.De(l.tasa1) / 100;
                l.ml[3] = RedondeoML(l.ml[1] * tasa1);
                l.ml[4] = RedondeoML(l.ml[1] * proveedor[1]);
            }
            if (editados[7] && !l.tasa2.trimmed().isEmpty())
                l.ml[8] = RedondeoML(l.ml[7] * tasas.De(l.tasa2) / 100);
        }
        // The flags are cleared for all fields and in every country, once the computations that
        // depend on them are done.
        editados.fill(false);
    }
    // The foreign twins the field left fed, where the user gave none.
    for (const int i : gemelosDe(indice))
        if (l.me[static_cast<size_t>(i)] == 0)
            foraneo(l, i);
}

void LocalDeExtranjero(Linea &l, int indice)
{
    if (l.cotizacion == 0 || indice < 0 || indice > 8)
        return;
    // Unlike the filling on leaving a field, this overwrites local amounts that already have a
    // value. Foreign 33.33 at rate 3 gives 99.99. The line amount is not recomputed from the nets.
    for (const int i : gemelosDe(indice))
        l.ml[static_cast<size_t>(i)] = RedondeoML(l.me[static_cast<size_t>(i)] * l.cotizacion);
}

void DejoCotizacion(Linea &l, const QString &monedaCuenta)
{
    if (l.cotizacion == 0 || l.cuenta.trimmed().isEmpty())
        return;
    // The account's currency sets the direction: the amounts in it are the source and the others
    // are derived.
    const bool local = monedaCuenta.trimmed() == QLatin1String("L");
    for (size_t i = 0; i < l.ml.size(); ++i) {
        // Just the zeros are filled, so changing the rate a second time leaves amounts that
        // already have a value. At rate 4, local 100.00 with foreign 0 becomes 25.00 foreign; a
        // foreign 30.00 already there stays.
        if (local && l.me[i] == 0)
            l.me[i] = Redondeo2(l.ml[i] / l.cotizacion);
        else if (!local && l.ml[i] == 0)
            l.ml[i] = RedondeoML(l.me[i] * l.cotizacion);
    }
}

bool VenceAntesDeEmitido(const Linea &l, const QString &p)
{
    // With either date missing there is nothing to compare and no message, so the check can run
    // while the voucher is half filled. Equal dates are accepted.
    if (!l.vencimientoCai.isValid() || !l.emision.isValid() || l.vencimientoCai >= l.emision)
        return false;
    const QString pa = pais(p);
    const QString nombre = pa == QLatin1String("P")   ? QStringLiteral("Timbrado")
                           : pa == QLatin1String("B") ? QStringLiteral("Alfanumérico")
                                                      : QStringLiteral("CAI");
    Aviso(QStringLiteral("La Fecha de Emision del comprobante NO puede ser superior\na la Fecha "
                         "de Vto. del ") +
              nombre + QLatin1Char('.'),
          Dialogos::Icono::Exclamacion);
    return true;
}

TotalComprobante TotalDe(const Linea &l)
{
    TotalComprobante t;
    // The sum starts at 1 because amount 0 is the line amount, which already contains the nets and
    // would count them twice.
    for (size_t i = 1; i < l.ml.size(); ++i) {
        t.local += l.ml[i];
        t.extranjero += l.me[i];
    }
    // Rounding the finished sum removes the residue of adding binary fractions.
    t.local = RedondeoML(t.local);
    t.extranjero = Redondeo2(t.extranjero);
    return t;
}

int LineasImpuestos(const Linea &l, Renglones &renglones, const Tasas &tasas)
{
    struct Impuesto
    {
        size_t indice;
        int posicion; // of its account in the mapping's row, from 1
    };
    // Positions count from 1 and each account takes 12 characters, so VAT at position 25 is read
    // from offset 24 to 35. Amounts 1, 2 and 7 are nets and get no line of their own.
    constexpr std::array kImpuestos{Impuesto{3, 25}, Impuesto{4, 37}, Impuesto{5, 49},
                                    Impuesto{6, 61}, Impuesto{8, 1}};
    std::vector<Impuesto> presentes;
    // A tax present in one currency alone still gets its line.
    for (const Impuesto &i : kImpuestos)
        if (l.ml[i.indice] != 0 || l.me[i.indice] != 0)
            presentes.push_back(i);
    if (presentes.empty())
        return 0;
    const QString cuentas = filaImputacion(l.codigo, "00");
    // The mapping is used when the first slot, for VAT 2, and at least one of the four others are
    // filled. Offset 24 with length 48 spans exactly those four accounts of 12.
    if (cuentas.mid(0, 12).trimmed().isEmpty() || cuentas.mid(24, 48).trimmed().isEmpty())
        return 0;
    const QString centros = filaImputacion(l.codigo, "03");
    const QString areas = filaImputacion(l.codigo, "06");
    // Lines are gathered here and added to the table after the loop, so an account refused halfway
    // leaves no partial set of tax rows behind.
    std::vector<Linea> lineas;
    for (const Impuesto &i : presentes) {
        Linea t;
        t.cuenta = cuentas.mid(i.posicion - 1, 12).trimmed();
        ClsPlanctas cuenta;
        // A mapped account a line may not take would leave a line nobody can accept: the
        // taxes stay on the voucher and on the line, as without a mapping.
        if (!cuentaDeLinea(cuenta, t.cuenta)) {
            Dialogos::MsgBox(QStringLiteral("La cuenta ") + t.cuenta +
                                 QStringLiteral(" de la imputación contable del comprobante ") +
                                 l.codigo.trimmed() +
                                 QStringLiteral(" no puede imputarse: los impuestos quedan en "
                                                "el renglón del comprobante."),
                             Dialogos::Icono::Exclamacion, kTitulo);
            return 0;
        }
        t.nombreCuenta = cuenta.NOMCUENTA().trimmed();
        // Cost centre and business area are taken from the same offset as the account, and just
        // when the account asks for them; otherwise they stay empty.
        if (cuenta.GENCCOSTO().trimmed() == QLatin1String("S"))
            t.ccosto = centros.mid(i.posicion - 1, 12).trimmed();
        if (cuenta.GENANEGOC().trimmed() == QLatin1String("S"))
            t.anegoc = areas.mid(i.posicion - 1, 12).trimmed();
        // The tax becomes the line amount of a plain line. As the voucher flag keeps its default
        // of false, writing it empties the voucher columns, and the voucher is not repeated in the
        // tax rows.
        t.ml[0] = l.ml[i.indice];
        t.me[0] = l.me[i.indice];
        t.dh = l.dh;
        t.concepto = l.concepto;
        t.cotizacion = l.cotizacion;
        lineas.push_back(t);
    }
    for (const Linea &t : lineas) {
        // The index returned by the table is used both to reach the new row and to number it.
        const int fila = renglones.Agrego();
        PoneCampos(t, renglones[fila], fila, true, tasas);
    }
    return static_cast<int>(lineas.size());
}

} // namespace FondoFijo
