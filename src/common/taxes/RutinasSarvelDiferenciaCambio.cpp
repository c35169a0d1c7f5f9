/*
 * Works out the exchange difference between a settlement and the voucher it settles, and writes it
 * as a debit or credit note. The work runs through one internal routine that computes the
 * difference, scales the settled voucher's amounts to it, settles the user's decision, takes a
 * number and stores the note with its ledger row, rates, perceptions and, for suppliers, account
 * entries. Two entry points share that routine: one only collects the user's answers beforehand,
 * the other writes. The decision passes by reference from call to call, so an answer given for one
 * voucher can hold for the next. A result of true also covers the cases where no note is due;
 * false means the posting must not go on.
 */
#include "RutinasSarvelDiferenciaCambio.h"

#include "ApoyoRutinas.h"
#include "ClsCuentaCorriente.h"
#include "ClsEmailsclte.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselArmoImputaciones.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <cmath>
#include <functional>
#include <memory>

namespace RutinasSarvel {

namespace {

using namespace DecisionDiferencia;

const QString kTitulo = QStringLiteral("Diferencia de Cambio");

// The general-data switches an electronic note reads otherwise for the rest of the call, put
// back on every way out.
class SwitchesElectronicos
{
public:
    // Does nothing until cambio() has run, so an instance can be declared before it is known
    // whether the note is electronic, and returns taken with the switches untouched restore
    // nothing.
    ~SwitchesElectronicos()
    {
        if (!m_cambiados)
            return;
        DatosGenerales.VariosPre = m_pre;
        DatosGenerales.VariosUnica = m_unica;
        DatosGenerales.Autoimpresor = m_autoimpresor;
    }
    // To be called once per instance: a second call would save the already changed values and the
    // destructor would then put those back instead of the originals.
    void cambio()
    {
        m_pre = DatosGenerales.VariosPre;
        m_unica = DatosGenerales.VariosUnica;
        m_autoimpresor = DatosGenerales.Autoimpresor;
        m_cambiados = true;
        DatosGenerales.VariosPre = QStringLiteral("S");
        DatosGenerales.VariosUnica = QStringLiteral("N");
        DatosGenerales.Autoimpresor = QStringLiteral("N");
    }

private:
    bool m_cambiados = false;
    QString m_pre, m_unica, m_autoimpresor;
};

// Whether the party has a voucher of that number and code.
template <class Registro>
bool existe(const QString &parte, const QString &nroInterno, const QString &codigo)
{
    // Registro is the voucher class of the side, ClsCtaclicomp or ClsCtaprocomp; both are used
    // through the same two calls, which is why the numbering loop can pick one with a plain
    // condition.
    Registro r;
    r.setConexionActiva(Gestion());
    return r.Existe(parte, nroInterno, codigo);
}

// Whether the customer receives electronic vouchers by mail.
bool recibeElectronicos(const QString &cliente)
{
    ClsEmailsclte correo;
    correo.setConexionActiva(Gestion());
    return correo.Existe(cliente, QStringLiteral("FE"));
}

// Reduces a currency text to the one-letter form by its first character; whatever does not start
// with a capital L, an empty text included, counts as "E".
QString letraDe(const QString &moneda)
{
    return moneda.startsWith(QLatin1Char('L')) ? QStringLiteral("L") : QStringLiteral("E");
}

// A null or non-numeric value reads as 0, so the columns a voucher leaves empty scale to 0.
double numeroDe(const Recordset &rst, const QString &columna)
{
    return rst.Fields(columna).toDouble();
}

// The user's standing answer for the document's form: "S" generates without asking.
bool opcionDelUsuario(bool cliente)
{
    QString usuario;
    const QString opciones = RutinasDorsel::LeoOpcionesUsuario(
        usuario, cliente ? QStringLiteral("RC") : QStringLiteral("OP"), PerfilUsuario);
    // Positions count from 1 in the option string, hence the minus 1 below: character 7 for
    // customers, 14 for suppliers. A string shorter than that gives an empty piece, which is not
    // "S", so the user gets asked.
    const int posicion = cliente ? 7 : 14;
    return opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

// Shows the note's final total, after rounding and adjustment, in the note's own currency, which
// is the opposite of the settled voucher's.
bool preguntoSaldo(const NotaDiferencia &n, const Recordset &saldado)
{
    const QString patron =
        n.extranjera ? QStringLiteral("##########,##0.00") : DatosGenerales.FormatoImportes;
    const QString moneda =
        (n.extranjera ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal).trimmed();
    return Dialogos::MsgBox(
               QStringLiteral("Desea generar la Diferencia de Cambio por un Total de ") +
                   RutinasGenerales::FormateoPatron(n.total, patron) + QLatin1Char(' ') + moneda +
                   QStringLiteral(" para el Comprobante ") +
                   RutinasDorsel::FormateoNumeroComprobante(
                       saldado.Texto(QStringLiteral("NROREAL")), DatosGenerales.PAIS),
               Dialogos::Icono::Pregunta, kTitulo,
               Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si;
}

// The note's amounts: the settled voucher's, in the note's currency, in the proportion of the
// difference to its total.
bool armoImportes(NotaDiferencia &n, const Recordset &saldado, const QString &lado,
                  const QString &parte, double diferencia, bool cliente, bool comision)
{
    // The amounts are read from the columns of the note's currency only: "TOTAL" becomes TOTALME
    // for a foreign note and TOTALML for a local one.
    const QString sufijo = n.extranjera ? QStringLiteral("ME") : QStringLiteral("ML");
    const auto suyo = [&](const char *columna) {
        return numeroDe(saldado, QLatin1String(columna) + sufijo);
    };
    // This total is the divisor of the proportion, so a voucher with no total in the note's
    // currency gives no note.
    const double total = suyo("TOTAL");
    if (total == 0)
        return false;
    // A difference of 200 on a voucher of 1210 (base 1000, tax 210) gives a factor of 0.165289,
    // and with two decimals a base of 165.29 and a tax of 34.71, together 200.
    const double factor = diferencia / total;
    const auto proporcional = [&](const char *columna) {
        return n.redondeo(suyo(columna) * factor);
    };
    n.percepcionIva = proporcional("PERCIVA");
    n.impuestoInterno = proporcional("IMPINT");

    const QString nroInterno = saldado.Texto(QStringLiteral("NROINTERNO"));
    const QString codigo = saldado.Texto(QStringLiteral("CODIGO"));
    // The factor of the other currency is 0, so the same loading routines fill both tables while
    // only the note's currency carries amounts.
    const double factorML = n.extranjera ? 0 : factor;
    const double factorME = n.extranjera ? factor : 0;
    RutinasDorsel::CargoTasasConFactor(lado, parte, nroInterno, codigo, n.tasasML, n.tasasME,
                                       factorML, factorME);
    // The rate amounts come from the scaled rate rows and not from the voucher's header columns,
    // so that the note's header and the rows stored with it agree.
    const RutinasDorsel::ImportesTasa tasas =
        RutinasDorsel::TotalizoTasas(n.tasas(), n.decimales());
    n.gravado = tasas.gravado;
    n.noGravado = tasas.noGravado;
    n.iva = tasas.iva;
    n.noInscripto = tasas.noInscripto;
    double percML = 0;
    double percME = 0;
    RutinasDorsel::CargoPercepcionesConFactor(lado, parte, nroInterno, codigo, n.percepciones,
                                              factorML, factorME, percML, percME);
    n.percepcionIB = n.redondeo(n.extranjera ? percME : percML);
    // The taxed base for GRAVGAN and the commission are scaled like the rest but do not enter the
    // total below; the other three supplier amounts do.
    if (!cliente) {
        n.percepcionAduana = proporcional("PERCADU");
        n.gravadoGanancias = proporcional("GRAVGAN");
        n.percepcionVA = proporcional("PERCVA");
        n.percepcionOtras = proporcional("PERCOTR");
    } else if (comision) {
        n.comision = proporcional("COMISION");
    }

    // For the country "Z" the total leaves out the value-added tax, the surcharge, the PERCIB
    // perceptions and the internal tax, even when they hold amounts. The supplier perceptions are
    // added after this choice, in both cases.
    double suma = DatosGenerales.PAIS == QLatin1String("Z")
                      ? n.gravado + n.noGravado + n.percepcionIva
                      : n.gravado + n.noGravado + n.iva + n.noInscripto + n.percepcionIB +
                            n.percepcionIva + n.impuestoInterno;
    if (!cliente)
        suma += n.percepcionAduana + n.percepcionVA + n.percepcionOtras;
    n.total = n.redondeo(suma);
    // The settled voucher has a total but its components add up to nothing, so there is no
    // breakdown to scale: the whole difference becomes untaxed amount, and the rate rows are left
    // as loaded.
    if (n.total == 0) {
        n.total = n.noGravado = diferencia;
        return true;
    }
    // What the proportion's rounding left goes to the taxed base (the untaxed amount when there
    // is one), in the voucher and in its rate row.
    const double resto = n.redondeo(diferencia - n.total);
    // With three equal components and a difference of 10.00, each scales to 3.33 and they add up
    // to 9.99; the remaining 0.01 makes the base 3.34 and the total 10.00. The header amount and
    // its rate row must take the same remainder, or the stored rows would no longer add up to the
    // voucher.
    if (resto != 0) {
        const bool alGravado = n.noGravado == 0;
        (alGravado ? n.gravado : n.noGravado) += resto;
        RutinasDorsel::AjustoDiferenciaTasa(
            n.tasas(), n.decimales(),
            alGravado ? RutinasDorsel::kTasaGravado : RutinasDorsel::kTasaNoGravado, resto);
        n.total = n.redondeo(n.total + resto);
    }
    return true;
}

// Copies the named columns that are not null; a null leaves the destination's property as it was.
// Texts lose their surrounding blanks, while numbers and dates pass with their own type. A name
// has to exist both in the query and as a property of the destination.
void copio(RegistroBase &destino, const Recordset &origen,
           std::initializer_list<const char *> columnas)
{
    for (const char *c : columnas) {
        const QVariant v = origen.Fields(QLatin1String(c));
        if (!v.isNull())
            destino.setPropiedad(QLatin1String(c), v.typeId() == QMetaType::QString
                                                       ? QVariant(v.toString().trimmed())
                                                       : v);
    }
}

} // namespace

// Foreign amounts have two decimals, local ones the number set in the general data. Amounts,
// remainder and rate adjustment go through this one choice, so that they round alike.
qint16 NotaDiferencia::decimales() const
{
    return extranjera ? 2 : DatosGenerales.DecimalImporte;
}

double NotaDiferencia::redondeo(double v) const
{
    return RutinasGenerales::RedondeoDecimales(v, decimales());
}

// Lays the note's amounts out in the numbered boxes that the accounting models read. Index 0 of
// the first dimension is local currency and 1 foreign; only the note's own side is filled and the
// other stays at 0.
RutinasDorsel::CasillasModelo CasillasNota(const NotaDiferencia &n)
{
    RutinasDorsel::CasillasModelo c{};
    auto &s = c[n.extranjera ? 1 : 0];
    // Pairs of box number and amount. The number is held as a double only because it shares the
    // array with the amount, and is cast back when used as an index.
    const double importes[][2] = {
        {1, n.gravado},           {2, n.noGravado},       {3, n.iva},
        {4, n.noInscripto},       {9, n.impuestoInterno}, {10, n.percepcionIva},
        {11, n.percepcionAduana}, {12, n.percepcionIB},   {13, n.total},
        {32, n.percepcionVA},     {33, n.percepcionOtras}};
    for (const auto &[casilla, importe] : importes)
        s[std::size_t(casilla)] = importe;
    const ArregloLineas &tasas = n.extranjera ? n.tasasME : n.tasasML;
    // Rate numbers 1 to 4 each take three boxes: number 1 goes to 5 (tax), 38 (taxed base) and 42
    // (untaxed), number 4 to 8, 41 and 45. Number 0 is not asked for, since SumoTasa answers it
    // with a sum over several rates.
    for (qint16 t = 1; t <= 4; ++t) {
        s[std::size_t(4 + t)] = RutinasDorsel::SumoTasa(t, tasas, QStringLiteral("IV"));
        s[std::size_t(37 + t)] = RutinasDorsel::SumoTasa(t, tasas, QStringLiteral("GR"));
        s[std::size_t(41 + t)] = RutinasDorsel::SumoTasa(t, tasas, QStringLiteral("NG"));
    }
    const int columna = n.extranjera ? RutinasDorsel::kPercImporteME : RutinasDorsel::kPercImporte;
    // Perceptions fill boxes 46 to 50 in row order. Empty rows use up no box, and after five
    // filled rows the rest are not placed.
    for (int f = 0, casilla = 46; f < n.percepciones.Filas() && casilla <= 50; ++f) {
        if (n.percepciones.Vacia(f))
            continue;
        s[std::size_t(casilla++)] = RutinasGenerales::ConviertoNumero(n.percepciones(f, columna));
    }
    return c;
}

namespace {

// Answers the question of the note for the settled voucher of the key: yes, no, or none (the
// posting does not go on).
using Pregunta =
    std::function<std::optional<bool>(const QString &, const NotaDiferencia &, const Recordset &)>;

// The note of GeneroDiferenciaCambio, written only when `escribo` (otherwise the question alone
// is asked, as the writing would ask it).
bool diferencia(int &decision, const QString &lado, const RegistroBase &aplicacion, QString &letra,
                double saldoML, double saldoME, double &totalML, double &totalME,
                const Pregunta &pregunta, bool escribo)
{
    // Any side other than "P" is treated as a customer, the same rule the storage routines follow.
    const bool cliente = lado != QLatin1String("P");
    const auto propiedad = [&](const char *columna) {
        return aplicacion.Propiedad(QLatin1String(columna));
    };
    const QString aplicado = propiedad("APLICADO").toString();
    // Without an exchange rate on the application, or with nothing applied, there is no difference
    // to work out, and the posting carries on.
    if (propiedad("COTIZACION").toDouble() == 0 || aplicado == ApoyoRutinas::kSinAplicar)
        return true;
    const QString parte = propiedad(cliente ? "CLIENTE" : "PROVEEDOR").toString();
    // Branch of the note's number: the fixed "8888" or the first four characters of the applied
    // voucher's number. It is decided on the switches as configured, before an electronic note
    // changes them, and such a note replaces it further down.
    QString sucursal = (cliente ? DatosGenerales.VariosPre == QLatin1String("N")
                                : DatosGenerales.Suc8888OP == QLatin1String("S"))
                           ? QStringLiteral("8888")
                           : aplicado.left(4);

    // Modes: "G" generates without asking, "C" asks once, "D" asks for each voucher, "U" and "V"
    // are like "C" and "D" but first look at the user's standing answer. Anything else, an empty
    // setting included, counts as "C".
    QString modo = cliente ? DatosGenerales.SolicitaCnfRC : DatosGenerales.SolicitaCnfOP;
    if (!QStringList{QStringLiteral("G"), QStringLiteral("C"), QStringLiteral("D"),
                     QStringLiteral("U"), QStringLiteral("V")}
             .contains(modo))
        modo = QStringLiteral("C");
    const bool cadaComprobante = modo == QLatin1String("D") || modo == QLatin1String("V");
    // In the modes with a single question a refusal holds for the vouchers that follow; in "D" and
    // "V" it concerns only the voucher it was given for.
    if (decision == kRechazada && !cadaComprobante)
        return true;
    // Turns a note generated by an earlier call into an earlier acceptance, so kGenerada after
    // this call can only come from a note of this call. The acceptance still stands and, outside
    // "D" and "V", prevents a new question.
    if (decision == kAceptadaAntes || decision == kGenerada)
        decision = kAceptadaAntes;

    // The settled voucher, found by party, head number and head code. The whole row is read
    // because its amounts and descriptive columns are later taken by name.
    Recordset saldado;
    const QString cabeza = propiedad("CABEZA").toString();
    const QString codigoCabeza = propiedad("CODCABEZA").toString();
    if (RutinasBaseDatos::AbroRecordset(
            saldado,
            QStringLiteral("SELECT * FROM ") +
                (cliente ? QStringLiteral("CTACLICOMP WHERE CLIENTE")
                         : QStringLiteral("CTAPROCOMP WHERE PROVEEDOR")) +
                QStringLiteral(" = ? AND NROINTERNO = ? AND CODIGO = ?"),
            {parte, cabeza, codigoCabeza}, 3, 3, Gestion()) == 0)
        return true;
    // The type's definition is a text read by fixed position; its two characters from offset 15
    // are the class. When the head itself is of one of the four classes below, or the code has no
    // definition, no note is made.
    const QString tipoSaldado =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigoCabeza);
    if (tipoSaldado.isEmpty() || QStringList{QStringLiteral("RC"), QStringLiteral("RR"),
                                             QStringLiteral("OP"), QStringLiteral("FF")}
                                     .contains(tipoSaldado.mid(15, 2)))
        return true;

    // Both amounts are rounded before they are divided, so the zero checks and the rates work on
    // the amounts as they are kept, without stray fractions.
    const double pagadoML = RutinasGenerales::RedondeoImportes(propiedad("TOTALML").toDouble());
    const double pagadoME = RutinasGenerales::RedondeoDosDecimales(propiedad("TOTALME").toDouble());
    NotaDiferencia nota;
    // The note goes in the currency the settled voucher was not issued in: one issued in local
    // currency gets a foreign note, any other a local one.
    nota.extranjera = letraDe(saldado.Texto(QStringLiteral("MONEDAORIG"))) == QLatin1String("L");
    double diferencia = 0;
    // Foreign note: with a balance of 1000 local and 10 foreign, a payment of 1000 local and 8
    // foreign gives 1000 * (0.008 - 0.010) = -2, a credit of 2. Both local amounts are divisors,
    // hence the check for 0.
    if (nota.extranjera) {
        if (saldoML == 0 || pagadoML == 0)
            return true;
        diferencia = RutinasGenerales::RedondeoDosDecimales(
            pagadoML * (pagadoME / pagadoML - saldoME / saldoML));
    } else {
        // Local note: with a balance of 1000 local and 10 foreign, a payment of 1200 local and 10
        // foreign gives 10 * (120 - 100) = 200, a debit. The balance enters only as a rate, so
        // paying 5 foreign for 600 local yields 100, the part that belongs to that payment.
        if (saldoME == 0 || pagadoME == 0)
            return true;
        diferencia = RutinasGenerales::RedondeoImportes(pagadoME *
                                                        (pagadoML / pagadoME - saldoML / saldoME));
    }
    if (diferencia == 0)
        return true;
    // The sign has to be kept here, because the difference is made absolute before the amounts are
    // scaled.
    const bool debito = diferencia > 0;
    // The codes go by the settled voucher's currency, not the note's, so a foreign note takes one
    // of the Local codes. A blank code means that no note is made for that combination.
    const QString codigo =
        nota.extranjera ? (cliente ? (debito ? DatosGenerales.NDRLocal : DatosGenerales.NCRLocal)
                                   : (debito ? DatosGenerales.NDOLocal : DatosGenerales.NCOLocal))
                        : (cliente ? (debito ? DatosGenerales.NDRExt : DatosGenerales.NCRExt)
                                   : (debito ? DatosGenerales.NDOExt : DatosGenerales.NCOExt));
    if (codigo.trimmed().isEmpty())
        return true;
    const QString tipoNota = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    const QString clase = tipoNota.mid(15, 2);
    // The configured code must be of a debit or credit class of the same side; otherwise a
    // customer's difference could be stored under a supplier's type, or the reverse.
    const QStringList clases = cliente ? QStringList{QStringLiteral("ND"), QStringLiteral("NC")}
                                       : QStringList{QStringLiteral("DP"), QStringLiteral("CP")};
    if (tipoNota.isEmpty() || !clases.contains(clase))
        return true;
    diferencia = std::abs(diferencia);
    const bool comision = !tipoNota.mid(26, 1).trimmed().isEmpty();
    // Receives the absolute difference, so the note's total is positive for debits and credits
    // alike. The amounts are needed before the decision, because the question shows the total.
    if (!armoImportes(nota, saldado, lado, parte, diferencia, cliente, comision) || nota.total == 0)
        return true;

    // Outside "D" and "V" this runs only while nothing is decided. The key of party, head number
    // and head code is built here for both the asking and the writing run, so an answer collected
    // by one is found by the other.
    if (decision == kSinDecidir || cadaComprobante) {
        if (modo == QLatin1String("G") ||
            ((modo == QLatin1String("U") || modo == QLatin1String("V")) &&
             opcionDelUsuario(cliente)))
            decision = kAceptada;
        else if (const std::optional<bool> si =
                     pregunta(parte + QLatin1Char('|') + cabeza + QLatin1Char('|') + codigoCabeza,
                              nota, saldado))
            decision = *si ? kAceptada : kRechazada;
        else
            return false;
    }
    // The asking run ends here, before a number is taken or anything is written, with the letter
    // and totals of the caller untouched.
    if (decision == kRechazada || !escribo)
        return true;
    letra = debito ? QStringLiteral("D") : QStringLiteral("H");

    // Declared at this level so that the changed switches last through the numbering and the
    // writes and are put back on whichever return is taken.
    SwitchesElectronicos switches;
    bool electronica = false;
    // Electronic only for customers, and only when the type allows it, the feature is enabled and
    // the customer receives such vouchers by mail.
    if (cliente && tipoNota.mid(25, 1) == QLatin1String("S") &&
        DatosGenerales.HabilitarFE == QLatin1String("S") && recibeElectronicos(parte)) {
        electronica = true;
        switches.cambio();
        // The application's letter, not the settled voucher's, chooses between the two electronic
        // branches: "E" and "Z" take SucursalFEX, the rest SucursalFE.
        const QString letraAplicacion = propiedad("Letra").toString();
        sucursal = letraAplicacion == QLatin1String("E") || letraAplicacion == QLatin1String("Z")
                       ? DatosGenerales.SucursalFEX
                       : DatosGenerales.SucursalFE;
    }

    // The number, taken again while the party already has a voucher of that number and code.
    const QString letraSaldado = saldado.Texto(QStringLiteral("LETRA"));
    QString nroInterno;
    // Ends only with a number the party does not have yet under this code, or with no number at
    // all. The key and the position are built anew on each turn, so nothing the numbering call
    // does to them carries over.
    for (;;) {
        QString clave = QStringLiteral("SI091") + clase + sucursal + letraSaldado;
        int casilla = tipoNota.mid(18, 1).toInt();
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
        // A missing number series does not stop the settlement: the result is true, the totals
        // stay untouched and the decision does not become kGenerada.
        if (numero.isEmpty()) {
            const QString texto =
                QStringLiteral("No existe numeración para ") + clase + QLatin1Char(' ') + sucursal +
                QLatin1Char(' ') + letraSaldado +
                QStringLiteral("\n\nIngrese a opciones de numeraciones y defina el "
                               "número inicial.\n\nLa diferencia de cambio no se "
                               "generara.");
            // Told once the posting has let go its rows.
            Gestion().MuestroFueraDeTransaccion(
                [texto] { Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTitulo); });
            return true;
        }
        // The internal number is branch followed by number; it also serves as the real number of
        // the voucher and of its ledger row.
        nroInterno = sucursal + numero;
        if (!(cliente ? existe<ClsCtaclicomp>(parte, nroInterno, codigo)
                      : existe<ClsCtaprocomp>(parte, nroInterno, codigo)))
            break;
    }

    // Stays blank unless the supplier's type asks for entries; it is passed to the write in either
    // case. Customer notes get no entries here.
    RutinasDorsel::TablaImputaciones asiento{};
    if (!cliente) {
        Recordset proveedor;
        // Unlike the conditions above, a supplier that cannot be found stops the posting.
        if (RutinasBaseDatos::AbroRecordset(
                proveedor, QStringLiteral("SELECT NUMERO FROM PROVEEDO WHERE NUMERO = ?"), {parte},
                3, 3, Gestion()) == 0)
            return false;
        const QString marca = tipoNota.mid(49, 1);
        // Only these two marks have the entries built from the accounting model; the model's name,
        // sign and account come from fixed positions of the type's text.
        if (marca == QLatin1String("O") || marca == QLatin1String("P")) {
            RutinasDorsel::CasillasModelo casillas = CasillasNota(nota);
            RutinasDorsel::ArmoImputacionesModelo(
                tipoNota.mid(50, 2), tipoNota.mid(59, 1), tipoNota.mid(70, 12), asiento, casillas,
                true, nota.moneda(), RutinasDorsel::CuentasDeProveedor(parte));
        }
    }

    const double signo = tipoNota.mid(59, 1) == QLatin1String("-") ? -1 : 1;
    // Reference to the applied voucher in a fixed width of 14: the number padded or cut to 12
    // characters, then the code to 2. A one-character code therefore ends in a blank, and the code
    // can be read back from offset 12.
    const QString usoInterno =
        aplicado.leftJustified(12, QLatin1Char(' '), true) +
        propiedad("CODAPLICAD").toString().leftJustified(2, QLatin1Char(' '), true);
    const QVariant fecha = propiedad("FECEMISION");
    const QString columnaParte = cliente ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR");

    // The two sides have their own classes, but the properties are set through the common base so
    // that one path serves both. The reference below is valid only as long as this pointer holds
    // the object.
    std::unique_ptr<RegistroBase> comprobante;
    if (cliente)
        comprobante = std::make_unique<ClsCtaclicomp>();
    else
        comprobante = std::make_unique<ClsCtaprocomp>();
    RegistroBase &nueva = *comprobante;
    nueva.setConexionActiva(Gestion());
    nueva.setPropiedad(columnaParte, parte);
    nueva.setPropiedad(QStringLiteral("NROINTERNO"), nroInterno);
    nueva.setPropiedad(QStringLiteral("NROREAL"), nroInterno);
    nueva.setPropiedad(QStringLiteral("CODIGO"), codigo);
    for (const char *columna : {"FECEMISION", "FECVENC"})
        nueva.setPropiedad(QLatin1String(columna), fecha);
    nueva.setPropiedad(QStringLiteral("LETRA"), letraSaldado);
    nueva.setPropiedad(QStringLiteral("MONEDAIMP"), nota.moneda());
    nueva.setPropiedad(QStringLiteral("MONEDAORIG"), nota.moneda());
    if (cliente) {
        nueva.setPropiedad(QStringLiteral("FECENTREGA"), fecha);
        if (comision)
            nueva.setPropiedad(QStringLiteral("FECLIQCOM"), fecha);
        copio(nueva, saldado,
              {"REFERENCIA", "RAZSOCIAL", "CUIT", "OPERACION", "VENDEDOR", "INGBRT", "IMPUESTO",
               "PEDIDO", "REMITO", "NROREALCLI", "TIPOEXPORTACION", "DESPACHO", "INCOTERMS"});
        if (electronica)
            nueva.setPropiedad(QStringLiteral("FISCAL"), QStringLiteral("E"));
    } else {
        nueva.setPropiedad(QStringLiteral("FECCONTAB"), fecha);
        copio(nueva, saldado,
              {"RAZSOCIAL", "CUIT", "OPERACION", "CODRETGAN", "ORDENCPRA", "REMITO", "DESPACHO",
               "ORIGEN", "ADUANA", "DESTINACION", "ANIODESP", "FECHADESP", "FISCAL", "REFERENCIA",
               "CLASIFICACION"});
    }
    nueva.setPropiedad(QStringLiteral("USOINTERNO"), usoInterno);
    // The total is stored positive; SIGNO carries the sign of the note's type.
    nueva.setPropiedad(QStringLiteral("SIGNO"), signo);
    nueva.setPropiedad(QStringLiteral("SIGNOSALDO"), 1);
    nueva.setPropiedad(QStringLiteral("CONCEPTO"), QStringLiteral("Diferencia de Cambio"));
    const QString sufijo = nota.extranjera ? QStringLiteral("ME") : QStringLiteral("ML");
    // Column names without their currency: "GRAVT1" becomes GRAVT1ME in a foreign note and
    // GRAVT1ML in a local one. The columns of the other currency are not set here.
    const std::pair<const char *, double> importes[] = {{"GRAVT1", nota.gravado},
                                                        {"NOGRAVT1", nota.noGravado},
                                                        {"IVAT1", nota.iva},
                                                        {"IVANOIT1", nota.noInscripto},
                                                        {"PERCIB", nota.percepcionIB},
                                                        {"PERCIVA", nota.percepcionIva},
                                                        {"IMPINT", nota.impuestoInterno},
                                                        {"TOTAL", nota.total}};
    for (const auto &[columna, importe] : importes)
        nueva.setPropiedad(QLatin1String(columna) + sufijo, importe);
    if (cliente)
        nueva.setPropiedad(QStringLiteral("COMISION") + sufijo, nota.comision);
    else
        for (const auto &[columna, importe] :
             {std::pair{"PERCADU", nota.percepcionAduana},
              std::pair{"GRAVGAN", nota.gravadoGanancias}, std::pair{"PERCVA", nota.percepcionVA},
              std::pair{"PERCOTR", nota.percepcionOtras}})
            nueva.setPropiedad(QLatin1String(columna) + sufijo, importe);

    // The ledger row ties the note to the settled voucher: CABEZA and CODCABEZA name that
    // voucher's head, while NROINTERNO and APLICADO both name the note. With another head, the
    // note would not count in the balance it corrects.
    std::unique_ptr<RegistroBase> cuenta;
    if (cliente)
        cuenta = std::make_unique<ClsCtacli>();
    else
        cuenta = std::make_unique<ClsCtapro>();
    RegistroBase &fila = *cuenta;
    fila.setConexionActiva(Gestion());
    fila.setPropiedad(columnaParte, parte);
    fila.setPropiedad(QStringLiteral("CABEZA"), cabeza);
    fila.setPropiedad(QStringLiteral("CODCABEZA"), codigoCabeza);
    fila.setPropiedad(QStringLiteral("NROINTERNO"), nroInterno);
    fila.setPropiedad(QStringLiteral("APLICADO"), nroInterno);
    fila.setPropiedad(QStringLiteral("CODAPLICAD"), codigo);
    fila.setPropiedad(QStringLiteral("NROREAL"), nroInterno);
    fila.setPropiedad(QStringLiteral("LETRA"), letraSaldado);
    for (const char *columna : {"FECEMISION", "FECVENC"})
        fila.setPropiedad(QLatin1String(columna), fecha);
    copio(fila, saldado, {"RAZSOCIAL", "REFERENCIA"});
    if (cliente)
        copio(fila, saldado, {"VENDEDOR", "NROREALCLI"});
    else
        fila.setPropiedad(QStringLiteral("FECCONTAB"), fecha);
    fila.setPropiedad(QStringLiteral("MONEDAORIG"), nota.moneda());
    fila.setPropiedad(QStringLiteral("USOINTERNO"), usoInterno);
    fila.setPropiedad(QStringLiteral("SIGNO"), signo);
    fila.setPropiedad(QStringLiteral("SIGNOSALDO"), 1);
    // Reports the note to the caller in its currency, with 0 in the other, and stores the same
    // pair in the ledger row. These outputs are set only when the call gets as far as writing.
    totalML = nota.extranjera ? 0 : nota.total;
    totalME = nota.extranjera ? nota.total : 0;
    fila.setPropiedad(QStringLiteral("TOTALML"), totalML);
    fila.setPropiedad(QStringLiteral("TOTALME"), totalME);

    const QString ladoTablas = cliente ? QStringLiteral("C") : QStringLiteral("P");
    // The writes run in this order and stop at the first that fails. Nothing is undone here: on
    // false the caller has to roll back what the earlier ones stored.
    const bool grabado =
        // Each side's classes' own writes: the voucher's insert defaults, and the ledger's
        // recomputation of the balance of the head the note applies to.
        (cliente ? static_cast<ClsCtaclicomp &>(nueva).Grabar(QStringLiteral("I"))
                 : static_cast<ClsCtaprocomp &>(nueva).Grabar(QStringLiteral("I"))) &&
        (cliente ? static_cast<ClsCtacli &>(fila).Grabar(QStringLiteral("I"))
                 : static_cast<ClsCtapro &>(fila).Grabar(QStringLiteral("I"))) &&
        RutinasDorsel::GraboTasasComprobante(ladoTablas, parte, nroInterno, codigo, nota.tasasML,
                                             nota.tasasME, QString()) &&
        RutinasDorsel::GraboPercepcionesComprobante(ladoTablas, parte, nroInterno, codigo,
                                                    nota.percepciones) &&
        (cliente || RutinasDorsel::GraboImputaciones(parte, nroInterno, codigo, asiento));
    decision = kGenerada;
    return grabado;
}

} // namespace

// Runs the same routine without writing, for the sake of its questions. m_decision lasts between
// calls as the decision does during the posting, so a single-question mode asks only once here
// too; letter and totals are discarded.
void RespuestasDiferencia::Pregunto(const QString &lado, const RegistroBase &aplicacion,
                                    double saldoML, double saldoME)
{
    QString letra;
    double totalML = 0, totalME = 0;
    diferencia(
        m_decision, lado, aplicacion, letra, saldoML, saldoME, totalML, totalME,
        [this](const QString &clave, const NotaDiferencia &nota, const Recordset &saldado) {
            // Asking again for the same key replaces the earlier answer.
            return m_respuestas[clave] = preguntoSaldo(nota, saldado);
        },
        false);
}

// Looks up an answer and never asks. A key without one sets m_falto and gives no value, which
// makes the writing run return false; the flag tells that case apart from a failed write.
std::optional<bool> RespuestasDiferencia::Respuesta(const QString &clave)
{
    const auto hallada = m_respuestas.find(clave);
    if (hallada != m_respuestas.end())
        return hallada->second;
    m_falto = true;
    return std::nullopt;
}

// With collected answers no question is shown during the posting, and a missing one stops it. With
// a null pointer the user is asked on the spot, in the middle of the call.
bool GeneroDiferenciaCambio(int &decision, const QString &lado, const RegistroBase &aplicacion,
                            QString &letra, double saldoML, double saldoME, double &totalML,
                            double &totalME, RespuestasDiferencia *respuestas)
{
    return diferencia(
        decision, lado, aplicacion, letra, saldoML, saldoME, totalML, totalME,
        [respuestas](const QString &clave, const NotaDiferencia &nota,
                     const Recordset &saldado) -> std::optional<bool> {
            if (respuestas != nullptr)
                return respuestas->Respuesta(clave);
            return preguntoSaldo(nota, saldado);
        },
        true);
}

} // namespace RutinasSarvel
