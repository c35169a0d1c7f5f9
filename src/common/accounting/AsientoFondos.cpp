/*
 * Turns the amounts of a voucher into one header row and numbered lines of funds, and keeps the
 * balance of what was written. The CasillasFondos functions pick account, centre and area out of
 * one flat list by slot number, and their lines are then passed to Escribo. Escribo straightens,
 * numbers and saves a line and remembers the last and the largest one; Redondeo uses that memory
 * to correct a row already written, so it has to be called after the last line.
 */
#include "AsientoFondos.h"

#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"

#include <cmath>
#include <utility>

using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

namespace CasillasFondos {

// A slot outside the list gives an empty account instead of a bad index; Escribo later replaces a
// blank account with the undefined one and adds a notice.
QString Cuenta(const QStringList &cuentas, int casilla)
{
    return casilla >= 0 && casilla < cuentas.size() ? cuentas[casilla] : QString();
}

QString Centro(const QStringList &cuentas, int casilla)
{
    // Up to slot 20 the centre lies 20 places after the account (slot 2 at 22, slot 13 at 33);
    // above that it is the very next place (slot 41 at 42).
    return Cuenta(cuentas, casilla <= 20 ? casilla + 20 : casilla + 1);
}

QString Area(const QStringList &cuentas, int casilla)
{
    // The area lies 50 places on for slots up to 20 (slot 2 at 52), and 31 places on above that
    // (slot 41 at 72).
    return Cuenta(cuentas, casilla <= 20 ? casilla + 50 : casilla + 31);
}

RenglonMovfdosi Linea(const QStringList &cuentas, double local, double extranjero, int casilla,
                      const QString &tipo, const QString &dh)
{
    RenglonMovfdosi l;
    l.local = local;
    l.extranjero = extranjero;
    l.cuenta = Cuenta(cuentas, casilla);
    l.ccosto = Centro(cuentas, casilla);
    l.anegocio = Area(cuentas, casilla);
    l.tipo = tipo;
    l.dh = dh;
    return l;
}

std::array<RenglonMovfdosi, 2> DiferenciaCambio(const QStringList &cuentas,
                                                const RenglonMovfdosi &comprobante, bool extranjera,
                                                double diferencia, const QString &lado)
{
    const auto enCasilla = [&cuentas](RenglonMovfdosi &l, int casilla) {
        l.cuenta = Cuenta(cuentas, casilla);
        l.ccosto = Centro(cuentas, casilla);
        l.anegocio = Area(cuentas, casilla);
    };
    // Copied from the voucher's line so that it keeps the voucher's identification and dates; just
    // the side, amounts and account are replaced.
    RenglonMovfdosi parte = comprobante;
    parte.dh = lado;
    parte.local = extranjera ? diferencia : 0;
    parte.extranjero = extranjera ? 0 : diferencia;
    enCasilla(parte, extranjera ? 2 : 1);
    // Copies the finished first line, so both carry the same amounts on opposite sides and cancel
    // out. A negative difference keeps that balance, because Enderezo later turns both lines
    // round.
    RenglonMovfdosi contra = parte;
    contra.dh = lado == u"D" ? QStringLiteral("H") : QStringLiteral("D");
    enCasilla(contra, extranjera ? 13 : 41);
    contra.codComp.clear();
    contra.sucComp.clear();
    contra.nroComp.clear();
    contra.vencimiento = contra.emision = QDate();
    return {parte, contra};
}

} // namespace CasillasFondos

namespace {

const QString kCuentaSinDefinir = QStringLiteral("000000000001");

} // namespace

AsientoFondos::AsientoFondos(clsConexion &cn, CabeceraMovfdosi cabecera, QStringList cuentas,
                             Reglas reglas)
    : m_cn(cn), m_cabecera(std::move(cabecera)), m_cuentas(std::move(cuentas)),
      m_reglas(std::move(reglas))
{
}

bool AsientoFondos::Enderezo(RenglonMovfdosi &l)
{
    // Rounding comes before the zero test, so an amount that rounds to nothing is dropped rather
    // than written as an empty line.
    l.local = RedondeoImportes(l.local);
    l.extranjero = RedondeoDosDecimales(l.extranjero);
    if (l.local == 0 && l.extranjero == 0)
        return false;
    // For example, -50 local and -5 foreign on side D become 50 and 5 on side H; with no local
    // amount, -3.20 foreign on D becomes 3.20 on H.
    if (l.local < 0 || (l.local == 0 && l.extranjero < 0))
        l.dh = l.dh == u"D" ? QStringLiteral("H") : QStringLiteral("D");
    l.local = std::abs(l.local);
    l.extranjero = std::abs(l.extranjero);
    return true;
}

bool AsientoFondos::GraboCabecera(const QString &texto, const QString &origen,
                                  const std::optional<QString> &codigo)
{
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(m_cn);
    // Clears the object before the fields are set; later it would wipe them.
    cabeza.Limpiar();
    cabeza.setFecha(m_cabecera.fecha);
    cabeza.setCODIGO(m_cabecera.codigo);
    cabeza.setCASA(m_cabecera.casa);
    cabeza.setNUMERO(m_cabecera.numero);
    cabeza.setLetra(m_cabecera.letra);
    cabeza.setTexto(texto);
    cabeza.setORIGMOV(origen);
    if (codigo)
        cabeza.setCod(*codigo);
    return cabeza.Grabar(QStringLiteral("I"));
}

bool AsientoFondos::Escribo(RenglonMovfdosi l, ClsPlanctas *cuenta, ClsMovfdosi *escrita)
{
    // Emptied before anything else, so a caller that reuses the object does not take an earlier
    // number for this line when it is left out.
    if (escrita != nullptr)
        escrita->setRNG({});
    if (!Enderezo(l))
        return true;
    if (l.cuenta.trimmed().isEmpty()) {
        m_avisos << QStringLiteral("Hay una cuenta de Fondos que no se definio en "
                                   "Opciones/Fondos/Cuentas de Fondos o Opciones/Fondos/Bancos. "
                                   "Para no cancelar el proceso el sistema asignara el número "
                                   "000000000001 a esta cuenta.");
        l.cuenta = kCuentaSinDefinir;
    }
    // The number is taken after the zero test, so dropped lines leave no gaps: the first line
    // written is 0001, the next 0002.
    const QString rng = QStringLiteral("%1").arg(++m_renglon, 4, 10, QLatin1Char('0'));
    // Places 21 and 51 are the centre and area of slot 1, since 1 + 20 = 21 and 1 + 50 = 51.
    if (l.ccosto == u"*")
        l.ccosto = CasillasFondos::Cuenta(m_cuentas, 21);
    if (l.anegocio == u"*")
        l.anegocio = CasillasFondos::Cuenta(m_cuentas, 51);
    l.concepto =
        l.ordenCheque.trimmed().isEmpty() ? l.concepto.left(30) : l.ordenCheque.left(30).trimmed();
    // The rate the line was converted at: its own, else the movement's; only a line whose two
    // amounts were typed apart takes the rate of the two.
    if (l.cotizacion == 0 && m_reglas.cotizacion)
        l.cotizacion = *m_reglas.cotizacion;
    else if (l.cotizacion == 0 && l.local != 0 && l.extranjero != 0)
        l.cotizacion = RutinasGenerales::RedondeoDecimales(l.local / l.extranjero, 4);
    ClsPlanctas propia;
    ClsMovfdosi propio;
    if (!GrabacionMovfdosi::Grabo(m_cn, m_cabecera, l, rng, cuenta != nullptr ? *cuenta : propia,
                                  escrita != nullptr ? *escrita : propio))
        return false;
    const bool credito = l.dh == u"H";
    // The balance is debits less credits: a debit of 100 and a credit of 99.99 leave 0.01. It is
    // rounded at each step so that binary residue does not pass for a difference.
    m_saldoML = RedondeoImportes(m_saldoML + (credito ? -l.local : l.local));
    m_saldoME = RedondeoDosDecimales(m_saldoME + (credito ? -l.extranjero : l.extranjero));
    m_ultimo = {rng, credito, l.local, l.extranjero};
    // The maximum starts at -1, so a line with foreign currency alone, whose local amount is 0,
    // can still be chosen. On a tie the later line wins.
    if (l.dh == m_reglas.ladoComprobantes && l.local >= m_mayorImporte) {
        m_mayorImporte = l.local;
        m_mayor = m_ultimo;
    }
    return true;
}

bool AsientoFondos::Redondeo()
{
    if ((m_saldoML == 0 && m_saldoME == 0) || m_ultimo.rng.isEmpty())
        return true;
    const Escrito &linea = m_mayor.rng.isEmpty() ? m_ultimo : m_mayor;
    // The line absorbs what is left: a credit adds the balance, a debit takes it away.
    const double signo = linea.credito ? 1 : -1;
    // With a balance of 0.01, a credit of 99.99 becomes 100.00, while a debit of 100.00 becomes
    // 99.99.
    const double ml = RedondeoImportes(linea.local + signo * m_saldoML);
    double me = linea.extranjero;
    // The conversions' half cents, one per line at most.
    if (!m_reglas.soloCentavosME || std::abs(m_saldoME) <= 0.01 * (0.5 * m_renglon + 1e-9))
        me = RedondeoDosDecimales(me + signo * m_saldoME);
    // IMPSLOCAL and IMPSEXTR hold the same amounts with a sign, positive for a debit and negative
    // for a credit, so they are updated along with the unsigned ones.
    const double firmado = linea.credito ? -1 : 1;
    // The line was written in this transaction: a statement that finds no row must not pass.
    return RutinasBaseDatos::EjecutoUnRegistro(
        QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL=?,IMPEXTR=?,IMPSLOCAL=?,IMPSEXTR=? WHERE "
                       "FECHA=? AND CODIGO=? AND CASA=? AND NUMERO=? AND LETRA=? AND RNG=?"),
        {ml, me, ml * firmado, me * firmado, m_cabecera.fecha, m_cabecera.codigo, m_cabecera.casa,
         m_cabecera.numero, m_cabecera.letra, linea.rng},
        m_cn, QStringLiteral("Al grabar el redondeo en fondos"));
}
