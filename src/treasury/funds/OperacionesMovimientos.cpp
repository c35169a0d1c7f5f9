/*
 * Runs the operations on a whole fund movement: it deletes or annuls one, renumbers it, and copies
 * or reverses it under another key. A single deletion or annulment goes through date, origin,
 * barred position, stored lines and question, in that order, and then reaches borro, which has the
 * header record do the writes in one transaction. Renumbering and copying come in two halves: the
 * Puedo functions ask before the new key is typed, and Renumerar and Copiar check that key against
 * the table. The check of a stored line's value reads ValorSentido, a shared variable, so it has
 * to follow the code check of the same line. Audit rows are written after the commit.
 */
#include "OperacionesMovimientos.h"

#include "Auditoria.h"
#include "Bloqueos.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "ClsValor.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "MovimientoFondos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasPemrinFondos.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace OperacionesMovimientos {

namespace {

// Positions of the barred-operations text of the form "MF".
constexpr int kEliminar = 2;
constexpr int kRenumerar = 4;
constexpr int kFechaFueraDePeriodo = 5;
constexpr int kOtrosOrigenes = 6;
constexpr int kEliminarVarios = 7;
constexpr int kCopiar = 8;
constexpr int kRevertir = 9;
constexpr int kAnular = 12;

// The width of the header's text column: a reversal's prefix must not push it past.
constexpr int kLargoTexto = 60;

// Positions count from 1 and mid counts from 0: with "SSSSN", position 5 reads index 4 and gives
// "N". A text shorter than the position gives an empty string, which equals neither "N" nor "S",
// so it sets off neither of the two refusals that read a position this way.
QString posicion(const QString &opciones, int n)
{
    return opciones.mid(n - 1, 1);
}

void informo(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTitulo);
}

// Just the answer Si gives true; any other result of the dialog stops the operation before its
// first write.
bool confirmo(const QString &pregunta)
{
    return Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The key of the audit rows: the date as YYYYMMDD, code, branch, number and letter.
QString claveAuditoria(const Clave &c)
{
    // The parts are joined as they come, neither trimmed nor separated: code "RC", branch "0001",
    // number "00000123" and letter "A" follow the date as "RC000100000123A". Copiar adds the line
    // number at the end for the row of a line.
    return c.fecha.toString(QStringLiteral("yyyyMMdd")) + c.codigo + c.casa + c.numero + c.letra;
}

QVariantList valoresClave(const Clave &c)
{
    using RutinasBaseDatos::ValorTexto;
    // The values are bound by position, so their order has to stay that of the placeholders in
    // kDonde.
    return {c.fecha, ValorTexto(c.codigo), ValorTexto(c.casa), ValorTexto(c.numero),
            ValorTexto(c.letra)};
}

const QString kDonde =
    QStringLiteral(" WHERE FECHA = ? AND CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ?");

// What a check needs of each stored line, in line order.
struct Linea
{
    QString rng, cuenta, dh, codComp, sucComp, nroComp;
};

// The lines are gathered in memory, so the recordset is gone before the callers run further
// queries or show messages. A movement without lines gives an empty list, and the callers' loops
// then find nothing to refuse.
std::vector<Linea> lineasDe(const Clave &c)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    std::vector<Linea> lineas;
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT * FROM MOVFDOSI") + kDonde +
                                        QStringLiteral(" ORDER BY FECHA, CODIGO, CASA, NUMERO, "
                                                       "LETRA, RNG"),
                                    valoresClave(c), cn.TipoDeCursor, cn.UbicacionCursor, cn);
    for (; !rst.Eof(); rst.MoveNext()) {
        const auto t = [&](const char *columna) {
            return rst.Texto(QLatin1String(columna)).trimmed();
        };
        lineas.push_back(
            {t("RNG"), t("CUENTA"), t("DH"), t("CODCOMP"), t("SUCCOMP"), t("NROCOMP")});
    }
    return lineas;
}

// An account that the lookup does not find gives an empty type, which conValores counts as an
// account without values.
QString tipoDeCuenta(const QString &numero)
{
    ClsPlanctas cuenta;
    cuenta.setConexionActiva(*ConexionGestion);
    return RutinasPemrin::LeoCuentaFondos(cuenta, numero).isEmpty() ? QString()
                                                                    : cuenta.TIPOCUENTA().trimmed();
}

bool conValores(const QString &tipo)
{
    return tipo == QLatin1String("V") || tipo == QLatin1String("T");
}

// True means that the operation is barred. The callers stop on it without adding a message.
bool barrado(int n, const QString &opciones)
{
    return RutinasGenerales::VerificoInhabilitacion(n, opciones);
}

// The period check: refused only for a user held to the period.
bool dentroDelPeriodo(const Clave &c, const QString &opciones)
{
    const QDate desde = DatosGenerales.PeriodoFondos.IngresoDesde;
    const QDate hasta = DatosGenerales.PeriodoFondos.IngresoHasta;
    // Both ends belong to the period: a movement dated on IngresoDesde or on IngresoHasta passes
    // with neither message nor mail.
    if (c.fecha >= desde && c.fecha <= hasta)
        return true;
    if (posicion(opciones, kFechaFueraDePeriodo) == QLatin1String("N")) {
        informo(QStringLiteral("Fecha Fuera de Rango.\n") +
                MovimientoFondos::RangoPermitido(false));
        return false;
    }
    FRMMailWinsock::SendMail(QStringLiteral("6030109"), QStringLiteral("Fecha Fuera de Rango: ") +
                                                            FormatoFecha::Texto(c.fecha));
    return true;
}

// Audits each movement of a committed deletion or annulment.
void auditoEliminados(const std::vector<Clave> &claves)
{
    for (const Clave &c : claves)
        RutinasSarvel::GraboAuditoria(QStringLiteral("MF"), QStringLiteral("E"), claveAuditoria(c),
                                      {}, QStringLiteral("MOVFDOSC"));
}

// Removes the movements' lines, their values undone, and deletes their headers or, `cabeza`
// holding "**ANULAR**", keeps them with its text; all in one transaction.
Resultado borro(const std::vector<Clave> &claves, ClsMovfdosc &cabeza, bool bajaCabeza)
{
    Sistema::RelojDeArena reloj;
    // All the keys share this transaction. With three movements and a failure on the second, the
    // third is not tried, the commit is not reached and the first is kept as it was too.
    Transaccion transaccion(*ConexionGestion);
    bool bien = transaccion.Iniciada();
    for (auto it = claves.begin(); bien && it != claves.end(); ++it)
        bien = cabeza.Borrar(it->fecha, it->codigo, it->casa, it->numero, it->letra, bajaCabeza);
    if (!bien || !transaccion.commit())
        return Resultado::Fallo;
    // Reached after a successful commit, so a deletion that was undone leaves no audit row.
    auditoEliminados(claves);
    return Resultado::Hecho;
}

// The new key against the old one and the table, as the header step's acceptance asks.
std::optional<Aceptacion> rechazoNuevaClave(const Clave &anterior, const Clave &nueva)
{
    const bool igual = anterior.fecha == nueva.fecha &&
                       anterior.codigo.trimmed() == nueva.codigo.trimmed() &&
                       anterior.casa.trimmed() == nueva.casa.trimmed() &&
                       anterior.numero.trimmed() == nueva.numero.trimmed() &&
                       anterior.letra.trimmed() == nueva.letra.trimmed();
    // The unchanged key has to be answered before the table is read: the movement would otherwise
    // find itself there and be reported as another one with the same number.
    if (igual) {
        informo(QStringLiteral("No se ha modificado."));
        return Aceptacion::SinCambios;
    }
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    if (cabeza.Leer(nueva.fecha, nueva.codigo, nueva.casa, nueva.numero, nueva.letra, false)) {
        informo(QStringLiteral("Ya existe un Movimiento con esa numeración."));
        return Aceptacion::Existente;
    }
    // Leer gives false for a free key and for a read that failed. The connection's state tells
    // them apart, so an error is not taken for a free key.
    if (ConexionGestion->Fallo())
        return Aceptacion::Fallo;
    // An empty result lets the caller go on; any value is the answer that it returns as it is.
    return std::nullopt;
}

// Adds one line to the running balances. The amounts have to come unsigned, because the side gives
// the sign here: 100 on "D" and then 30 on "H" leave local at 70, debitos at 100 and creditos at
// 30. Rounding after each line keeps binary remainders from piling up. The two totals are in local
// currency.
void sumo(Saldos &s, const QString &dh, double local, double extranjero)
{
    const double signo = dh == QLatin1String("D") ? 1 : -1;
    s.local = RutinasGenerales::RedondeoImportes(s.local + local * signo);
    s.extranjero = RutinasGenerales::RedondeoDosDecimales(s.extranjero + extranjero * signo);
    if (dh == QLatin1String("D"))
        s.debitos = RutinasGenerales::RedondeoImportes(s.debitos + local);
    else
        s.creditos = RutinasGenerales::RedondeoImportes(s.creditos + local);
}

// The new line of a copy or reversal: the listed columns of the source, the new key, neither
// reconciled nor sent to the bank.
void armoCopia(const ClsMovfdosi &o, const Clave &nueva, bool reversion, ClsMovfdosi &l)
{
    // Copiar reuses one record for all the lines. Clearing it first keeps a column that is not
    // listed below from carrying over from the line before.
    l.Limpiar();
    PongoClave(l, nueva);
    // The line number is kept, so the new movement has the same numbering as its source, gaps
    // included.
    l.setRNG(o.RNG());
    l.setCuenta(o.Cuenta());
    l.setANEGOC(o.ANEGOC());
    l.setCCOSTO(o.CCOSTO());
    l.setCotizacion(o.Cotizacion());
    l.setIMPLOCAL(o.IMPLOCAL());
    l.setIMPEXTR(o.IMPEXTR());
    l.setCodComp(o.CodComp());
    l.setNROCOMP(o.NROCOMP());
    l.setSUCCOMP(o.SUCCOMP());
    l.setCOPASOC(o.COPASOC());
    l.setCTAASOC(o.CTAASOC());
    l.setORIGDEST(o.ORIGDEST());
    l.setTALON(o.TALON());
    l.setBANCO(o.BANCO());
    l.setConcepto(o.Concepto());
    l.setORDENCHEQ(o.ORDENCHEQ());
    l.setAUTORIZ(o.AUTORIZ());
    l.setNUMTARJ(o.NUMTARJ());
    l.setCUITFIRM(o.CUITFIRM());
    l.setCODEFE(o.CODEFE());
    l.setCLEARING(o.CLEARING());
    l.setCANTCUOTAS(o.CANTCUOTAS());
    l.setFECEMISION(o.FECEMISION());
    l.setFVto(o.FVto());
    // A reversal changes the side and the signed amounts and leaves IMPLOCAL and IMPEXTR as they
    // are: a "D" line with IMPLOCAL 100 and IMPSLOCAL 100 becomes an "H" line with 100 and -100. A
    // side other than "D" turns into "D".
    if (reversion) {
        l.setIMPSLOCAL(RutinasGenerales::RedondeoImportes(-o.IMPSLOCAL()));
        l.setIMPSEXTR(RutinasGenerales::RedondeoDosDecimales(-o.IMPSEXTR()));
        l.setDH(o.DH().trimmed() == QLatin1String("D") ? QStringLiteral("H") : QStringLiteral("D"));
    } else {
        l.setIMPSLOCAL(o.IMPSLOCAL());
        l.setIMPSEXTR(o.IMPSEXTR());
        l.setDH(o.DH());
    }
}

} // namespace

bool MismaClave(const Clave &a, const Clave &b)
{
    // Padding is ignored but zeros are not filled in: "0001 " equals "0001", while "1" does not.
    return a.fecha == b.fecha && a.codigo.trimmed() == b.codigo.trimmed() &&
           a.casa.trimmed() == b.casa.trimmed() && a.numero.trimmed() == b.numero.trimmed() &&
           a.letra.trimmed() == b.letra.trimmed();
}

bool VerificoOrigen(const Clave &c, const QString &opciones)
{
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    // A movement that cannot be read is refused here, so no operation that asks for this check
    // goes on without its header.
    if (!cabeza.Leer(c.fecha, c.codigo, c.casa, c.numero, c.letra, true))
        return false;
    if (cabeza.ORIGMOV().trimmed() == QLatin1String("MF"))
        return true;
    // Both conditions are needed to refuse outright. If RCOP or position 6 is anything but "S",
    // the decision passes to the user.
    if (DatosGenerales.RCOP == QLatin1String("S") &&
        posicion(opciones, kOtrosOrigenes) == QLatin1String("S")) {
        informo(QStringLiteral("Este Movimiento NO fue generado por Movimientos de Fondos."));
        return false;
    }
    // The mail goes out before the question, so it is sent even when the user then answers no.
    FRMMailWinsock::SendMail(QStringLiteral("6030113"),
                             QStringLiteral("Movimiento: ") + FormatoFecha::Texto(c.fecha) +
                                 QLatin1Char('-') + c.codigo + QLatin1Char('-') + c.casa +
                                 QLatin1Char('-') + c.numero + c.letra);
    return confirmo(QStringLiteral("ADVERTENCIA: Este Movto NO fue generado por Movimientos de "
                                   "Fondos.\nSu modificación o eliminación puede traer problemas "
                                   "de integridad de la información.\nEstá Seguro que desea "
                                   "Continuar?"));
}

bool VerificoMovimiento(const Clave &c, const QString &opciones)
{
    // The date comes first and && stops there: a refused date neither reads the header nor asks
    // about the origin.
    return dentroDelPeriodo(c, opciones) && VerificoOrigen(c, opciones);
}

bool VerificoValor(const QString &codigo, const QString &sucursal, const QString &numero,
                   const QString &sentido)
{
    const QString nro = numero.trimmed();
    // Exactly eight zeros count as no number. A shorter run such as "0000" passes this test and is
    // looked up like any other number.
    if (nro.isEmpty() || nro == QLatin1String("00000000") || sucursal.trimmed().isEmpty()) {
        informo(QStringLiteral("Falta la Suc. o el Nro. de Valor."));
        return false;
    }
    ClsValor valor;
    valor.setConexionActiva(*ConexionGestion);
    if (!valor.Leer(codigo.trimmed(), sucursal.trimmed(), nro, false)) {
        informo(QStringLiteral("El Valor No Existe."));
        return false;
    }
    // Undoing an entry takes the value away, so it must still be in portfolio, with CDE "C"; once
    // deposited or delivered, another operation has used it. For a line that took the value out,
    // CDE is not looked at, since the line itself moved it.
    if (sentido == QLatin1String("E") && valor.CDE().trimmed() != QLatin1String("C")) {
        informo(QStringLiteral("Valor Depositado o Entregado."));
        return false;
    }
    return true;
}

bool VerificoRenglones(const Clave &c)
{
    for (const Linea &l : lineasDe(c)) {
        const QString tipo = tipoDeCuenta(l.cuenta);
        if (!conValores(tipo))
            continue;
        // A line whose value code is gone names no value that the deletion would undo.
        if (!RutinasPemrin::ValidoCodigoValor(l.codComp, l.dh, tipo))
            continue;
        // A value line without a branch of its own names its value by the movement's branch.
        const QString sucursal = l.sucComp.isEmpty() ? c.casa : l.sucComp;
        // ValorSentido holds the direction found by ValidoCodigoValor for this same line. Another
        // code check between the two would hand over the wrong direction.
        if (!VerificoValor(l.codComp, sucursal, l.nroComp, ValorSentido))
            return false;
    }
    return true;
}

Resultado Eliminar(const Clave &c, const QString &opciones)
{
    // The chain stops at the first refusal. The question stands last, so the user is asked to
    // confirm a deletion that has passed the checks.
    if (!VerificoMovimiento(c, opciones) || barrado(kEliminar, opciones) || !VerificoRenglones(c) ||
        !confirmo(QStringLiteral("Está seguro que desea eliminar todo el Movimiento?")))
        return Resultado::Rechazado;
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    return borro({c}, cabeza, true);
}

Resultado EliminarVarios(const std::vector<Clave> &claves, const QString &opciones,
                         const std::function<void(const Clave &)> &muestro)
{
    if (claves.empty() || barrado(kEliminarVarios, opciones))
        return Resultado::Rechazado;
    // Sent as soon as the position allows the operation, before the checks and the question, so
    // the mail does not prove that anything was deleted.
    FRMMailWinsock::SendMail(QStringLiteral("6030105"), QStringLiteral("Ver Log de Auditoría"));
    // A row selected twice is deleted once.
    std::vector<Clave> unicas;
    // The first appearance of each key is kept, in the order of the selection, so a repeated row
    // is also shown and checked once.
    for (const Clave &c : claves)
        if (std::none_of(unicas.begin(), unicas.end(),
                         [&](const Clave &u) { return MismaClave(u, c); }))
            unicas.push_back(c);
    // All the movements are checked before the question and before the transaction: one refusal
    // among ten deletes none. Each is shown before its own checks, so that their messages refer to
    // the movement on view.
    for (const Clave &c : unicas) {
        if (muestro)
            muestro(c);
        if (!VerificoMovimiento(c, opciones) || !VerificoRenglones(c))
            return Resultado::Rechazado;
    }
    if (!confirmo(QStringLiteral("ADVERTENCIA: Esta opción ELIMINA todos los Movimientos "
                                 "seleccionados de la grilla.\nEstá Seguro que desea Continuar?")))
        return Resultado::Rechazado;
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    return borro(unicas, cabeza, true);
}

Resultado Anular(const Clave &c, const QString &opciones, const QDate &hoy)
{
    if (!VerificoMovimiento(c, opciones) || barrado(kAnular, opciones) || !VerificoRenglones(c) ||
        !confirmo(QStringLiteral("Está seguro que desea Anular el Movimiento?")))
        return Resultado::Rechazado;
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    // Both fields have to be set before borro runs: with the last argument false the header stays,
    // and these are the contents it is kept with.
    cabeza.setFILLER(QStringLiteral("**ANULAR**"));
    cabeza.setTexto(QStringLiteral("Movimiento Anulado el ") + FormatoFecha::Texto(hoy));
    return borro({c}, cabeza, false);
}

bool PuedoRenumerar(const Clave &c, const QString &opciones)
{
    // Nothing is held between this answer and the typing of the new key, so Renumerar reads the
    // movement again under its own hold.
    return VerificoMovimiento(c, opciones) && !barrado(kRenumerar, opciones);
}

bool PuedoCopiar(const Clave &c, const QString &opciones, bool reversion)
{
    if (barrado(reversion ? kRevertir : kCopiar, opciones))
        return false;
    // One such line is enough to refuse. Copiar writes lines without applying any value, so a
    // copied line would name a value that the new movement had not moved.
    for (const Linea &l : lineasDe(c))
        if (conValores(tipoDeCuenta(l.cuenta))) {
            informo(QStringLiteral("No se puede Copiar/Revertir Movimientos con Cuentas V o T."));
            return false;
        }
    // The date is not checked here, because the source is read and not changed.
    return VerificoOrigen(c, opciones);
}

Aceptacion Renumerar(const Clave &anterior, const Clave &nueva)
{
    {
        // The new key is checked and the movement read where no other workstation can take the
        // key or renumber the movement before the statements run: the headers are held.
        Transaccion transaccion(*ConexionGestion);
        if (!transaccion.Iniciada() || !RutinasBaseDatos::SostengoTablas(
                                           *ConexionGestion, {QStringLiteral("MOVFDOSC")}, kTitulo))
            return Aceptacion::Fallo;
        if (const auto rechazo = rechazoNuevaClave(anterior, nueva))
            return *rechazo;
        ClsMovfdosc cabeza;
        cabeza.setConexionActiva(*ConexionGestion);
        // Deleted elsewhere since the grid was read: there is nothing to renumber.
        if (!cabeza.Leer(anterior.fecha, anterior.codigo, anterior.casa, anterior.numero,
                         anterior.letra, true))
            return Aceptacion::Fallo;
        Sistema::RelojDeArena reloj;
        // The commit is the last term of the chain, so it is tried when the renumbering has
        // succeeded.
        if (!cabeza.Renumerar(anterior.fecha, anterior.codigo, anterior.casa, anterior.numero,
                              anterior.letra, nueva.fecha, nueva.codigo, nueva.casa, nueva.numero,
                              nueva.letra) ||
            !transaccion.commit())
            return Aceptacion::Fallo;
    }
    // The block above has closed the transaction by now. The row is filed under the new key; the
    // old one does not appear in it.
    RutinasSarvel::GraboAuditoria(QStringLiteral("MF"), QStringLiteral("U"), claveAuditoria(nueva),
                                  {}, QStringLiteral("MOVFDOSC"));
    return Aceptacion::Hecha;
}

bool ActNumeracion(const QString &codigo, const QString &casa)
{
    QString funcion;
    // The lookup leaves its answer in the shared Encontrado, ComprobanteContador and
    // ComprobanteTipo, which have to be read before another lookup changes them.
    RutinasSarvel::LeoCodigoComprobante(codigo, funcion);
    if (!Encontrado || ComprobanteContador == 0)
        return true;
    // The counter is kept by voucher type and branch, and casilla picks the slot: type "X" in
    // branch "0001" gives the key "SI091X0001".
    QString clave = QStringLiteral("SI091") + ComprobanteTipo + casa;
    int casilla = ComprobanteContador;
    if (!RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1).isEmpty())
        return true;
    // Without its number the movement is not saved, and the user is told so: after the
    // counter's own reason when it has run out or cannot be written, and alone for a supplier
    // kind without its numbering row, of which the counter says nothing.
    informo(QStringLiteral("No se pudo actualizar la numeración del comprobante: el "
                           "movimiento no se grabó."));
    return false;
}

Aceptacion Copiar(const Clave &origen, const Clave &nueva, bool reversion, QString &numeroPropuesto,
                  Saldos *saldos)
{
    // The key is checked and the source header read before the counter moves, so a rejected key or
    // a vanished source uses up no number.
    if (const auto rechazo = rechazoNuevaClave(origen, nueva))
        return *rechazo;
    ClsMovfdosc fuente;
    fuente.setConexionActiva(*ConexionGestion);
    if (!fuente.Leer(origen.fecha, origen.codigo, origen.casa, origen.numero, origen.letra, true))
        return Aceptacion::Fallo;
    // The counter is advanced before anything is written and kept if the writes fail, as a new
    // movement does; a counter that cannot give its number stops the copy.
    if (nueva.numero.trimmed() == numeroPropuesto.trimmed()) {
        // This runs for the proposed number alone. With "00000124" proposed, a typed "00000200"
        // leaves the counter where it was.
        if (!ActNumeracion(nueva.codigo, nueva.casa))
            return Aceptacion::Fallo;
        numeroPropuesto = nueva.numero;
    }

    // Linea holds a few columns, so just the line numbers are taken from it; each source line is
    // read in full inside the transaction.
    std::vector<QString> renglones;
    for (const Linea &l : lineasDe(origen))
        renglones.push_back(l.rng);
    // Gathered apart and handed over after the commit, so a failed copy leaves the caller's
    // balances untouched.
    Saldos nuevos;
    {
        Sistema::RelojDeArena reloj;
        Transaccion transaccion(*ConexionGestion);
        if (!transaccion.Iniciada())
            return Aceptacion::Fallo;
        ClsMovfdosc cabeza;
        cabeza.setConexionActiva(*ConexionGestion);
        PongoClave(cabeza, nueva);
        // The prefix takes 10 of the 60 characters, so a reversal keeps at most the first 50 of
        // the source's text.
        cabeza.setTexto(
            reversion
                ? QString(QStringLiteral("REVERSION ") + fuente.Texto().trimmed()).left(kLargoTexto)
                : fuente.Texto());
        // The origin goes along with the copy, so a copy of another program's movement meets the
        // same origin check as its source.
        cabeza.setORIGMOV(fuente.ORIGMOV());
        if (!cabeza.Grabar(QStringLiteral("I")))
            return Aceptacion::Fallo;
        // Two records are needed: armoCopia clears the new line while it still reads the source
        // line.
        ClsMovfdosi leida;
        leida.setConexionActiva(*ConexionGestion);
        ClsMovfdosi linea;
        linea.setConexionActiva(*ConexionGestion);
        for (const QString &rng : renglones) {
            if (!leida.Leer(origen.fecha, origen.codigo, origen.casa, origen.numero, origen.letra,
                            rng, true))
                return Aceptacion::Fallo;
            armoCopia(leida, nueva, reversion, linea);
            if (!linea.Grabar(QStringLiteral("I")))
                return Aceptacion::Fallo;
            // Summed from the new line and not from the source, so a reversal's balances already
            // have the sides exchanged.
            sumo(nuevos, linea.DH().trimmed(), linea.IMPLOCAL(), linea.IMPEXTR());
        }
        if (!transaccion.commit())
            return Aceptacion::Fallo;
    }
    for (const QString &rng : renglones)
        RutinasSarvel::GraboAuditoria(QStringLiteral("MF"),
                                      reversion ? QStringLiteral("V") : QStringLiteral("N"),
                                      claveAuditoria(nueva) + rng, {}, QStringLiteral("MOVFDOSI"));
    if (saldos)
        *saldos = nuevos;
    return Aceptacion::Hecha;
}

} // namespace OperacionesMovimientos
