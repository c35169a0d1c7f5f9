/*
 * Works out what an invoice paid at once has collected and still owes, and turns a typed cheque or
 * card into a stored line. Calculo is the centre: Propuesto and SaldoEnEfectivo call it with zero
 * amounts just to read the balance, and RenglonNuevo starts a line from the Totales it is given.
 * The lines' total lives in the Cobro and is changed by Calculo, so replacing a line means taking
 * the old amounts out with -1 and adding the new ones with 1. CodigosValor and AceptoRenglon also
 * query the database.
 */
#include "CobroFacturacion.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesRedondeo.h"
#include "clsConexion.h"

namespace CobroFacturacion {

namespace {

using RutinasGenerales::RedondeoDecimales;

// Blank text stays blank instead of becoming a row of zeros, so AceptoRenglon can still tell that
// a number is missing. "123" at width 8 gives "00000123"; text longer than the width is kept
// whole.
QString ceros(const QString &texto, int ancho)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(ancho, QLatin1Char('0'));
}

} // namespace

qint16 Cobro::Decimales() const
{
    return Local() ? qint16(DatosGenerales.DecimalImporte) : qint16(2);
}

// The bond's own rate takes it to the foreign currency and the invoice's rate from there to local:
// 10 units at 0.5 with a rate of 40 give 200.
double BonoEnLocal(double bono, double cotizacionBono, double cotizacion)
{
    return RutinasGenerales::RedondeoImportes(bono * cotizacionBono * cotizacion);
}

// Worked in the invoice's currency throughout. Local invoice of 1000 at rate 40, lines for 300,
// cash of 200 local and 10 foreign: 200 + 400 apart from the lines, 900 collected, balance 100.
Totales Calculo(Cobro &c, double local, double extranjero, int signo)
{
    const qint16 d = c.Decimales();
    double cobradoAparte = 0;
    double linea = 0;
    if (c.Local()) {
        linea = local * signo;
        // The foreign cash is rounded on its own before it is added, while the bonds are rounded
        // only with the whole sum.
        cobradoAparte = RedondeoDecimales(c.efectivoML + c.importeNC +
                                              RedondeoDecimales(c.efectivoME * c.cotizacion, d) +
                                              c.bonoNac * c.cotizacion1 * c.cotizacion +
                                              c.bonoProv * c.cotizacion2 * c.cotizacion,
                                          d);
    } else {
        // A foreign invoice counts the line by its foreign amount alone. The `local` declared
        // below hides the parameter: it is the cash, credit note and bonds in local currency,
        // taken to foreign by the invoice's rate.
        linea = extranjero * signo;
        // Without a rate what came in local currency has no foreign value: never a division by
        // zero.
        const double local = c.cotizacion != 0
                                 ? RedondeoDecimales((c.efectivoML + c.importeNC +
                                                      c.bonoNac * c.cotizacion1 * c.cotizacion +
                                                      c.bonoProv * c.cotizacion2 * c.cotizacion) /
                                                         c.cotizacion,
                                                     d)
                                 : 0.0;
        cobradoAparte = RedondeoDecimales(c.efectivoME + local, d);
    }
    // Written back into the caller's Cobro, the one thing that outlives the call. Rounding at each
    // step keeps fractions from building up as lines are added and taken out.
    c.lineas = RedondeoDecimales(c.lineas + linea, d);
    Totales t;
    t.cobrado = RedondeoDecimales(c.lineas + cobradoAparte, d);
    t.saldo = RedondeoDecimales(c.total - t.cobrado, d);
    return t;
}

// `c` is a copy, so clearing the field here leaves the caller's figures as they were.
double Propuesto(Cobro c, Campo campo)
{
    switch (campo) {
    case Campo::EfectivoML:
        c.efectivoML = 0;
        break;
    case Campo::EfectivoME:
        c.efectivoME = 0;
        break;
    case Campo::ImporteNC:
        c.importeNC = 0;
        break;
    case Campo::BonoNac:
        c.bonoNac = 0;
        break;
    case Campo::BonoProv:
        c.bonoProv = 0;
        break;
    }
    // With the field at 0, the balance is exactly what the field has to cover. It is negative when
    // the other amounts already exceed the total, and so is the proposal.
    const double s = Calculo(c, 0, 0, 1).saldo;
    switch (campo) {
    case Campo::EfectivoML:
    case Campo::ImporteNC:
        return c.Local() ? s : RutinasGenerales::RedondeoImportes(s * c.cotizacion);
    case Campo::EfectivoME:
        if (!c.Local())
            return s;
        return c.cotizacion != 0 ? RutinasGenerales::RedondeoDosDecimales(s / c.cotizacion) : 0.0;
    case Campo::BonoNac:
    case Campo::BonoProv: {
        const double tasa = campo == Campo::BonoNac ? c.cotizacion1 : c.cotizacion2;
        // A local balance goes back through both rates, a foreign one only through the bond's. For
        // a local balance of 1005, a bond rate of 0.5 and an invoice rate of 40, 1005 / 20 is
        // 50.25 and 50 units are proposed, which leaves 5 to collect.
        const double divisor = c.Local() ? tasa * c.cotizacion : tasa;
        return divisor != 0 ? RedondeoDecimales(s / divisor, kDecimalesBonos) : 0.0;
    }
    }
    return 0;
}

void SaldoEnEfectivo(Cobro &c)
{
    const double s = Calculo(c, 0, 0, 1).saldo;
    // Change is a negative balance and goes through the same sum, lowering the cash: a total of
    // 100 with 120 in local cash ends with 100.
    if (c.total == 0 || s == 0)
        return;
    const qint16 d = c.Decimales();
    c.efectivoML =
        c.Local() ? RedondeoDecimales(c.efectivoML + s, d)
                  : RedondeoDecimales(c.efectivoML + RedondeoDecimales(s * c.cotizacion, d), d);
}

std::optional<int> FilaNueva(const RenglonesDeCobro &m)
{
    for (int f = 0; f < kRenglonesCobro; ++f)
        if (m[std::size_t(f)].Vacio())
            return f;
    return std::nullopt;
}

bool Duplicado(const RenglonesDeCobro &m, int fila)
{
    const RenglonDeCobro &r = m[std::size_t(fila)];
    if (r.codigo.trimmed().isEmpty() || r.numero.trimmed().isEmpty())
        return false;
    // The row meets itself in the loop, so one match is expected and a second one makes the
    // duplicate. The texts are compared as they stand apart from outer spaces, which works on
    // numbers already padded by AceptoRenglon.
    int iguales = 0;
    for (const RenglonDeCobro &otro : m)
        if (otro.codigo.trimmed() == r.codigo.trimmed() &&
            otro.numero.trimmed() == r.numero.trimmed())
            ++iguales;
    return iguales > 1;
}

RenglonDeCobro RenglonNuevo(const Cobro &c, const Totales &t, const QString &sucursal)
{
    RenglonDeCobro r;
    r.moneda = c.Local() ? QStringLiteral("L") : QStringLiteral("E");
    // The balance is in the invoice's currency, and so is the amount that counts for the line:
    // accepted as shown, the line settles the balance.
    if (c.Local()) {
        r.local = t.saldo;
        r.extranjero = c.cotizacion != 0
                           ? RutinasGenerales::RedondeoDosDecimales(t.saldo / c.cotizacion)
                           : 0.0;
    } else {
        r.extranjero = t.saldo;
        r.local = RutinasGenerales::RedondeoImportes(t.saldo * c.cotizacion);
    }
    // AceptoRenglon reads the rate and the branch from the line, not from what was typed, so they
    // have to be in place before the line dialog opens.
    r.cotizacion = c.cotizacion;
    r.sucursal = sucursal;
    return r;
}

QList<CodigoValor> CodigosValor()
{
    QList<CodigoValor> codigos;
    clsConexion &cn = Gestion();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE "
                                                   "CLAVE LIKE 'SI341%' ORDER BY CLAVE"),
                                    {}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    for (; !rst.Eof(); rst.MoveNext()) {
        // Padded to 50 so that every fixed position read below exists even when the column comes
        // back short; the last one used is 48.
        const QString funcion = rst.Texto(QStringLiteral("FUNCION")).leftJustified(50);
        const QChar tipo = funcion.at(17);
        // The customers' cheques and the cards.
        if (funcion.at(15) != QLatin1Char('C') ||
            (tipo != QLatin1Char('C') && tipo != QLatin1Char('T')))
            continue;
        // A character that is not a digit converts to 0, and 0 falls back to 1, so the value stays
        // between 1 and 9.
        const int casilla = funcion.mid(48, 1).toInt();
        // The code is what follows the five characters of the key's prefix.
        codigos.append({rst.Texto(QStringLiteral("CLAVE")).mid(5).trimmed(),
                        funcion.left(15).trimmed(), QString(tipo), funcion.mid(45, 2),
                        casilla >= 1 && casilla <= 9 ? casilla : 1});
    }
    return codigos;
}

QString ProximoNumero(const CodigoValor &v, const QString &sucursal)
{
    QString clave = QStringLiteral("SI091") + v.numeracion + sucursal;
    int casilla = v.casilla;
    return RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
}

std::optional<Rechazo> AceptoRenglon(const Tipeado &t, RenglonDeCobro &r)
{
    if (t.valor.codigo.trimmed().isEmpty())
        return Rechazo{{}, CampoRenglon::Valor};
    double local = t.local;
    double extranjero = t.extranjero;
    // One positive amount is enough here, since the other can be worked out below.
    if (local <= 0 && extranjero <= 0)
        return Rechazo{QStringLiteral("El importe debe ser mayor que 0."), CampoRenglon::ImporteML};
    // One amount comes from the other at the line's rate; without a rate there is none.
    if ((local <= 0 || extranjero <= 0) && r.cotizacion == 0)
        return Rechazo{QStringLiteral("La cotización es cero: ingrese ambos importes."),
                       CampoRenglon::ImporteML};
    // The amount in the line's currency is the one that stands: the other follows it at the
    // line's rate, so a figure retyped after the proposal never leaves the other one stale.
    const bool enLocal = t.moneda != QLatin1String("E");
    // At rate 40, a local line with 400 gets 10 as its foreign amount; if only the foreign 10 was
    // typed, the local amount becomes 400. At rate zero both amounts stay as typed.
    if (r.cotizacion != 0) {
        if (enLocal ? local > 0 : extranjero <= 0)
            extranjero = RutinasGenerales::RedondeoDosDecimales(local / r.cotizacion);
        else
            local = RutinasGenerales::RedondeoImportes(extranjero * r.cotizacion);
    }
    const bool cheque = t.valor.tipo == QLatin1String("C");
    // Padded before the query, so the search uses the same form of the number that is stored in
    // the line.
    const QString numero = ceros(t.numero, 8);
    if (numero.isEmpty())
        return Rechazo{QStringLiteral("Falta ingresar el número."), CampoRenglon::Numero};
    if (!cheque && t.tarjeta.trimmed().isEmpty())
        return Rechazo{QStringLiteral("Falta ingresar el número de tarjeta."),
                       CampoRenglon::Tarjeta};
    if (cheque && t.talon.trimmed().isEmpty())
        return Rechazo{QStringLiteral("Falta ingresar el número de talón."), CampoRenglon::Talon};
    if (t.banco.trimmed().isEmpty())
        return Rechazo{{}, CampoRenglon::Banco};
    // Looks among the values already in the table; lines of the same payment are compared by
    // Duplicado.
    clsConexion &cn = Gestion();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CODVALOR FROM VALOR WHERE CODVALOR = ? AND SUCVALOR = ? AND "
                       "NROVALOR = ?"),
        {t.valor.codigo.trimmed(), r.sucursal.trimmed(), numero}, cn.TipoDeCursor,
        cn.UbicacionCursor, cn);
    if (!rst.Eof())
        return Rechazo{QStringLiteral("Valor o Tarjeta Duplicado en el archivo."),
                       CampoRenglon::Numero};
    // Nothing is refused from here on, which is what keeps a rejected line from being half
    // written.
    r.codigo = t.valor.codigo.trimmed();
    r.moneda = t.moneda;
    r.tipo = t.valor.tipo;
    r.nombre = t.valor.nombre;
    r.numero = numero;
    r.talon = cheque ? ceros(t.talon, 8) : t.talon.trimmed();
    // An empty entry is stored as "00" and "5" as "05".
    r.clearing = ceros(t.clearing.isEmpty() ? QStringLiteral("0") : t.clearing, 2);
    // The dialog hands over the card's fields even for a cheque, so they are blanked here.
    r.tarjeta = cheque ? QString() : t.tarjeta.trimmed();
    r.autorizacion = cheque ? QString() : t.autorizacion.trimmed();
    r.banco = t.banco.trimmed();
    r.vencimiento = t.vencimiento.trimmed();
    r.local = local;
    r.extranjero = extranjero;
    return std::nullopt;
}

} // namespace CobroFacturacion
