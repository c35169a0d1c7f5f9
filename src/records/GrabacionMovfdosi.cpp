/*
 * Writes one line of a voucher as a MOVFDOSI row, after making sure that its funds account exists.
 * The account comes first because its flags and type decide which optional columns the row
 * receives. Both records are supplied by the caller, are pointed at the caller's connection and
 * keep their contents afterwards.
 */
#include "GrabacionMovfdosi.h"

#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QStringList>

namespace GrabacionMovfdosi {

namespace {

// The account of the line, read or created. Two workstations may both find it absent: the
// second to hold the table reads it again once the first committed, and creates nothing.
bool cuentaDelRenglon(clsConexion &cn, const CabeceraMovfdosi &c, const RenglonMovfdosi &r,
                      ClsPlanctas &pc)
{
    pc.setConexionActiva(cn);
    if (pc.Leer(r.cuenta))
        return true;
    // A false Leer can mean an absent account or a failed query, and Fallo tells them apart; only
    // a real absence goes on to take the table.
    if (cn.Fallo() || !RutinasBaseDatos::SostengoTablas(cn, {QStringLiteral("PLANCTAS")},
                                                        QStringLiteral("Asiento de Fondos")))
        return false;
    if (pc.Leer(r.cuenta))
        return true;
    if (cn.Fallo())
        return false;
    // Clears what earlier lines or the failed reads left in the record, so the new account holds
    // only the values set below and the defaults.
    pc.Limpiar();
    pc.setNroCuenta(r.cuenta);
    pc.setCTCONTABLE(r.cuenta);
    pc.setTIPOCUENTA(r.tipo);
    pc.setNOMCUENTA(c.alta);
    pc.setCODMONEDA(QStringLiteral("L"));
    pc.setCTAEFE(QStringLiteral("N"));
    // The account keeps a cost centre or business area from the start only if the line that
    // creates it brings one.
    pc.setGENCCOSTO(r.ccosto.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
    pc.setGENANEGOC(r.anegocio.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
    pc.setIMPUTABLE(QStringLiteral("S"));
    return pc.Grabar(QStringLiteral("I"));
}

} // namespace

bool Grabo(clsConexion &cn, const CabeceraMovfdosi &c, const RenglonMovfdosi &r, const QString &rng,
           ClsPlanctas &pc, ClsMovfdosi &m)
{
    if (!cuentaDelRenglon(cn, c, r, pc))
        return false;
    // IMPLOCAL and IMPEXTR stay unsigned beside the side in DH, while the IMPS columns carry the
    // sign: 150 on "H" is written as 150 and -150, on "D" as 150 and 150. Summing the signed
    // columns therefore gives debits less credits.
    const bool haber = r.dh == QLatin1String("H");
    m.setConexionActiva(cn);
    m.Limpiar();
    m.setCuenta(r.cuenta);
    m.setFecha(c.fecha);
    m.setCODIGO(c.codigo);
    m.setCASA(c.casa);
    m.setNUMERO(c.numero);
    m.setLetra(c.letra);
    m.setRNG(rng);
    // An account created just above took its flag from this same line, so the line's own cost
    // centre is not lost.
    if (pc.GENCCOSTO() == QLatin1String("S"))
        m.setCCOSTO(r.ccosto);
    if (pc.GENANEGOC() == QLatin1String("S"))
        m.setANEGOC(r.anegocio);
    // The line's item wins over the voucher's, and only the voucher's depends on the account's
    // CTAEFE.
    if (!r.codEfe.isEmpty())
        m.setCODEFE(r.codEfe);
    else if (pc.CTAEFE() == QLatin1String("S"))
        m.setCODEFE(c.codEfe);
    m.setDH(r.dh);
    m.setIMPLOCAL(r.local);
    m.setIMPEXTR(r.extranjero);
    m.setIMPSLOCAL(haber ? -r.local : r.local);
    m.setIMPSEXTR(haber ? -r.extranjero : r.extranjero);
    m.setCodComp(r.codComp);
    m.setSUCCOMP(r.sucComp);
    m.setNROCOMP(r.nroComp);
    static const QStringList deUnaParte{QStringLiteral("B"), QStringLiteral("Y"),
                                        QStringLiteral("V"), QStringLiteral("T"),
                                        QStringLiteral("R"), QStringLiteral("W")};
    // The type is trimmed so that padding does not hide a match. On other types the party columns
    // stay as Limpiar left them.
    if (deUnaParte.contains(pc.TIPOCUENTA().trimmed())) {
        m.setCOPASOC(c.asociado);
        m.setCTAASOC(c.cuentaAsociada);
    }
    m.setORIGDEST(r.origen.left(20));
    m.setTALON(r.talon);
    m.setBANCO(r.banco);
    m.setCLEARING(r.clearing);
    m.setCANTCUOTAS(r.cuotas);
    m.setAUTORIZ(r.autoriz);
    m.setNUMTARJ(r.numTarj);
    m.setFVto(r.vencimiento);
    m.setFECEMISION(r.emision);
    m.setFECCONCIL(r.conciliacion);
    m.setConcepto(r.concepto);
    m.setCUITFIRM(r.cuitFirm);
    m.setORDENCHEQ(r.ordenCheque);
    // With a single amount there is nothing to convert, so the rate is left cleared even if the
    // caller supplied one.
    if (r.local != 0 && r.extranjero != 0)
        m.setCotizacion(r.cotizacion);
    return m.Grabar(QStringLiteral("I"));
}

} // namespace GrabacionMovfdosi
