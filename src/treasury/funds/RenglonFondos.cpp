/*
 * Checks and writes the single lines of a fund movement, together with the values that they bring
 * in or take out. VerificoRenglon runs the checks field by field, completes the data it receives
 * and names the first field to correct; Grabar then writes the line and its value in one
 * transaction through escribo, which SeleccionValores also uses to write many lines at once. The
 * code check leaves class, direction and side in the shared ValorClase, ValorSentido and
 * ValorLado, which belong to the last code checked, so whatever reads them has to follow the check
 * of its own line. Audit rows come after the commit.
 */
#include "RenglonFondos.h"

#include "Auditoria.h"
#include "Bloqueos.h"
#include "Chequeras.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "ClsValor.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "OperacionesMovimientos.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasPemrinFondos.h"
#include "RutinasSarvelIdentificadores.h"
#include "Secuencia.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace RenglonFondos {

namespace {

using RutinasBaseDatos::ValorTexto;

const QString kTituloMovimientos = QString::fromLatin1(MovimientoFondos::kTitulo);

void informo(const QString &mensaje, Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    Dialogos::MsgBox(mensaje, icono, kTituloMovimientos);
}

// The callers take true as a row found and read the current row straight away.
bool leo(Recordset &rst, clsConexion &cn, const QString &sentencia, const QVariantList &valores)
{
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                           cn.UbicacionCursor, cn) != 0;
}

bool conValores(const ClsPlanctas &cuenta)
{
    const QString t = cuenta.TIPOCUENTA().trimmed();
    return t == QLatin1String("V") || t == QLatin1String("T");
}

// Exactly eight zeros count as blank, as a number with nothing typed in it; "0" or "0000" does
// not.
bool vacio(const QString &numero)
{
    return numero.trimmed().isEmpty() || numero.trimmed() == QLatin1String("00000000");
}

QString usuario()
{
    // The name is cut to 8 characters before trimming: "ADMINISTRADOR" is stamped as "ADMINIST".
    return PerfilUsuario.left(8).trimmed();
}

// The accounting program's tables when the company reaches them, else the coded table.
bool enContabilidad()
{
    // The pointer is tested before State() is called, so a company without that connection falls
    // back to the coded table.
    return DatosGenerales.ImpProv == QLatin1String("C") && ConexionContabilidad &&
           ConexionContabilidad->State() == 1;
}

// The cost centre (CCOSTOS) or business area (CCOSTO2) against the account's mask.
bool leoCentro(const ClsPlanctas &cuenta, QString &codigo, QString &nombre, bool area)
{
    // An empty mask, or one that begins with '?', takes any code. Otherwise the code has to begin
    // with the mask: "12" takes "1205" and refuses "2105".
    const QString mascara = (area ? cuenta.CHKANegoc() : cuenta.CHKCCosto()).trimmed();
    if (!mascara.isEmpty() && !mascara.startsWith(QLatin1Char('?')) &&
        !codigo.trimmed().startsWith(mascara)) {
        Dialogos::MsgBox(area ? QStringLiteral("El Area de Negocio No Coincide.")
                              : QStringLiteral("El Centro de Costo No Coincide."),
                         Dialogos::Icono::Exclamacion, kTituloMovimientos);
        // On this refusal the name carries the mask, which gives the caller the expected beginning
        // of the code, and the code stays as typed.
        nombre = mascara;
        return false;
    }
    if (enContabilidad()) {
        clsConexion &cn = *ConexionContabilidad;
        Recordset rst;
        if (leo(rst, cn,
                QStringLiteral("SELECT * FROM ") +
                    (area ? QStringLiteral("CCOSTO2") : QStringLiteral("CCOSTOS")) +
                    QStringLiteral(" WHERE CCOSTO = ? AND IMPUTABLEO = 'S'"),
                {ValorTexto(codigo)})) {
            // A centre with CONTCTA "S" is tied to the accounts that begin with CTACONT: "411"
            // takes account "411020" and refuses "412001". A blank CTACONT ties it to nothing.
            if (rst.Texto(QStringLiteral("CONTCTA")).trimmed() == QLatin1String("S") &&
                !rst.Texto(QStringLiteral("CTACONT")).trimmed().isEmpty() &&
                !cuenta.NroCuenta().startsWith(rst.Texto(QStringLiteral("CTACONT")).trimmed())) {
                Dialogos::MsgBox(QStringLiteral("No Coincide la Cuenta."),
                                 Dialogos::Icono::Exclamacion, kTituloMovimientos);
                return false;
            }
            nombre = rst.Texto(QStringLiteral("NOMBRE")).trimmed();
            codigo = rst.Texto(QStringLiteral("CCOSTO")).trimmed();
            return true;
        }
    } else if (area) {
        // The coded table keeps no business areas: any is taken.
        nombre.clear();
        return true;
    } else {
        // The first row in CLAVE order gives the name, cut to 30 characters. The code stays as
        // typed here, while the accounting branch replaces it with the stored one.
        Recordset rst;
        if (leo(rst, *ConexionGestion,
                QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE LIKE ?") +
                    QLatin1String(Dialecto::kEscapeLike) + QStringLiteral(" ORDER BY CLAVE"),
                {Dialecto::PrefijoLike(QStringLiteral("SI441") + codigo.trimmed())})) {
            nombre = rst.Texto(QStringLiteral("FUNCION")).left(30).trimmed();
            return true;
        }
    }
    // Both lookups end here when they find no row; one that failed in the accounting tables is not
    // tried again in the coded table. Code and name are cleared, so the caller is not left with a
    // centre that does not exist.
    informo(area ? QStringLiteral("El Area de Negocios no existe.")
                 : QStringLiteral("El Centro de Costo no existe."));
    codigo.clear();
    nombre.clear();
    return false;
}

// An own cheque from a bank account: within one of its chequebooks, and not issued twice.
Campo controloCheque(const Clave &clave, const ClsPlanctas &cuenta, const Datos &d)
{
    const Chequeras::Encaje encaje =
        Chequeras::Controlo(cuenta.NroCuenta(), clave.fecha, d.nroComp);
    if (encaje == Chequeras::Encaje::Fuera) {
        informo(QStringLiteral("Chequera Inexistente."));
        return Campo::NroValor;
    }
    const bool tiene = encaje != Chequeras::Encaje::SinChequeras;
    // For an account without chequebooks the duplicate search is skipped, unless NMOD is "FALP".
    if (tiene || DatosGenerales.NMOD == QLatin1String("FALP")) {
        Recordset rst;
        if (leo(rst, *ConexionGestion,
                QStringLiteral("SELECT FECHA, CODIGO, CASA, NUMERO, LETRA, RNG FROM MOVFDOSI "
                               "WHERE CUENTA = ? AND DH = 'H' AND CODCOMP = ? AND NROCOMP = ?"),
                {ValorTexto(cuenta.NroCuenta()), ValorTexto(d.codComp), ValorTexto(d.nroComp)})) {
            // When a stored line is checked again, the row found can be that very line. The five
            // parts of the key and the line number all have to match; without this comparison, an
            // unchanged cheque would be refused as its own duplicate.
            const bool mismo =
                rst.Fields(0).toDate() == clave.fecha &&
                rst.Texto(QStringLiteral("CODIGO")).trimmed() == clave.codigo.trimmed() &&
                rst.Texto(QStringLiteral("CASA")).trimmed() == clave.casa.trimmed() &&
                rst.Texto(QStringLiteral("NUMERO")).trimmed() == clave.numero.trimmed() &&
                rst.Texto(QStringLiteral("LETRA")).trimmed() == clave.letra.trimmed() &&
                rst.Texto(QStringLiteral("RNG")).trimmed() == d.rng.trimmed();
            if (!mismo) {
                informo(QStringLiteral("Nro. de Cheque Duplicado."));
                return Campo::NroValor;
            }
        }
    }
    return Campo::Ninguno;
}

// The line record loaded from the fields.
void armo(ClsMovfdosi &r, const Clave &clave, const ClsPlanctas &cuenta, const Datos &d,
          const Leido &leido)
{
    OperacionesMovimientos::PongoClave(r, clave);
    r.setRNG(d.rng);
    r.setCuenta(d.cuenta);
    r.setCCOSTO(d.ccosto);
    r.setANEGOC(d.anegoc);
    r.setDH(d.dh);
    // The amounts are kept unsigned and signed: 250 on "H" stores IMPLOCAL 250 and IMPSLOCAL -250.
    // The signed columns are the ones that the balances grid of the accounts tab adds up. A side
    // other than "D" counts as a credit.
    const double signo = d.dh == QLatin1String("D") ? 1.0 : -1.0;
    r.setIMPLOCAL(d.local);
    r.setIMPEXTR(d.extranjero);
    r.setIMPSLOCAL(d.local * signo);
    r.setIMPSEXTR(d.extranjero * signo);
    r.setCotizacion(d.cotizacion);
    r.setCodComp(d.codComp);
    r.setSUCCOMP(d.sucComp);
    // Eight zeros are stored as a blank, so the column does not hold a number that vacio takes for
    // none.
    r.setNROCOMP(vacio(d.nroComp) ? QString() : d.nroComp);
    r.setCOPASOC(d.copAsoc);
    r.setCTAASOC(d.ctaAsoc);
    r.setORIGDEST(d.origDest);
    r.setTALON(d.talon);
    r.setBANCO(d.banco);
    // The field clearingCuotas serves two columns: instalments on a card account, clearing on the
    // others. The column that does not apply is blanked, so changing a line from one kind of
    // account to the other leaves no old content behind.
    const bool tarjeta = cuenta.TIPOCUENTA().trimmed() == QLatin1String("T");
    r.setCLEARING(tarjeta ? QString() : d.clearingCuotas);
    r.setCANTCUOTAS(tarjeta ? d.clearingCuotas : QString());
    r.setAUTORIZ(d.autoriz);
    r.setNUMTARJ(d.numTarj);
    r.setCUITFIRM(d.cuit);
    r.setFVto(d.fvto);
    r.setFECEMISION(d.fecEmision);
    r.setConcepto(d.concepto);
    r.setORDENCHEQ(d.orden);
    // The code is stored for an account with CTAEFE "S" alone; for another account, whatever the
    // field holds is dropped.
    r.setCODEFE(cuenta.CTAEFE().trimmed() == QLatin1String("S") ? d.codEfe : QString());
    // This date is not among the typed fields. It comes from what was read before, so modifying a
    // line keeps its reconciliation.
    r.setFECCONCIL(leido.fechaConciliacion);
}

// The stamps as the audit text tells them: today's change by the user, and the creation, today's
// for a new line and the one read for a modification. The record's write sets the table's stamps
// itself (an insert its creation and no change, an update its change), so only the audit text
// shows these.
void sello(ClsMovfdosi &r, const Leido &leido, bool modificacion)
{
    // Midnight, so that the stamps tell the day and no time.
    const QDateTime hoy(QDate::currentDate(), QTime(0, 0));
    r.setFECMODI(hoy);
    r.setUSRMODI(usuario());
    r.setFECALTA(modificacion ? leido.fechaAlta : hoy);
    r.setUSUARIO(modificacion ? leido.usuarioAlta : usuario());
}

// The direction of the line's value, from its code, side and account; blank when the code is
// unknown or the account holds no values.
QString sentido(const QString &codigo, const QString &dh, const ClsPlanctas &cuenta)
{
    // The call is needed for more than its answer: it also leaves the direction in ValorSentido,
    // which is why that variable is read right after it.
    if (!RutinasPemrin::ValidoCodigoValor(codigo, dh, cuenta.TIPOCUENTA().trimmed()))
        return {};
    return ValorSentido;
}

// The value effect of a stored or built line: "A" applies, "B" undoes.
bool efectoValor(ClsMovfdosi &r, const ClsPlanctas &cuenta, const QString &ab)
{
    // True also means that there was nothing to do. False is left for an update that failed, and
    // the callers then go out without committing.
    if (!conValores(cuenta))
        return true;
    const QString s = sentido(r.CodComp(), r.DH(), cuenta);
    if (s.isEmpty())
        return true;
    // ValorClase and ValorLado still belong to this line because sentido has just checked its
    // code; the direction travels in s.
    return r.ActualizarValores(ab, ValorClase, s, ValorLado, cuenta.CODMONEDA());
}

bool leoCuenta(ClsPlanctas &cuenta, const QString &numero)
{
    cuenta.setConexionActiva(*ConexionGestion);
    return cuenta.Leer(numero, false);
}

// Writes one line and applies its value, inside the caller's transaction.
bool escribo(const Clave &clave, const ClsPlanctas &cuenta, const Datos &d, const QString &modo,
             const Leido &leido, QString &diferencias)
{
    // "M" modifies a stored line; any other mode inserts a new one.
    const bool modificacion = modo == QLatin1String("M");
    ClsMovfdosi linea;
    linea.setConexionActiva(*ConexionGestion);
    if (modificacion) {
        // The stored line is read before armo overwrites the record, because its old value has to
        // be undone with the old account, code and amounts. When a line goes from 100 to 80, the
        // 100 is undone here and the 80 is applied at the end.
        if (!linea.Leer(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra, d.rng,
                        true))
            return false;
        ClsPlanctas anterior;
        if (leoCuenta(anterior, linea.Cuenta()) &&
            !efectoValor(linea, anterior, QStringLiteral("B")))
            return false;
    }
    // A record just built holds every column cleared already: a new line starts from it.
    armo(linea, clave, cuenta, d, leido);
    if (RutinasSarvel::AuditoriaConDetalles()) {
        // The stamps go in before the differences are taken, so that the audit text includes them.
        sello(linea, leido, modificacion);
        diferencias = linea.Diferencias();
    }
    // The value is applied after the line has been written. If either step fails the result is
    // false, and the caller has to leave its transaction uncommitted, since the old value may
    // already be undone.
    return linea.Grabar(modificacion ? QStringLiteral("U") : QStringLiteral("I")) &&
           efectoValor(linea, cuenta, QStringLiteral("A"));
}

QString claveAuditoria(const Clave &clave, const QString &rng)
{
    return MovimientoFondos::ClaveAuditoria(clave) + rng;
}

} // namespace

QString ProximoRenglon(const Clave &clave)
{
    // The first row in descending order holds the highest line number. Text order agrees with
    // numeric order because the numbers are filled to four digits: "0010" sorts after "0009",
    // whereas "10" would sort before "9". A movement without lines starts at "0001".
    Recordset rst;
    if (!leo(rst, *ConexionGestion,
             QStringLiteral("SELECT RNG FROM MOVFDOSI") + MovimientoFondos::DondeClave() +
                 QStringLiteral(" ORDER BY RNG DESC"),
             MovimientoFondos::ValoresClave(clave)))
        return QStringLiteral("0001");
    const std::optional<QString> siguiente =
        Secuencia::Sequence(CompletoRenglon(rst.Texto(QStringLiteral("RNG"))));
    if (!siguiente)
        informo(QStringLiteral("El movimiento no admite más renglones."));
    // An empty text tells the caller that no line number is left, so it has to be tested before it
    // is used.
    return siguiente.value_or(QString());
}

QString CompletoRenglon(const QString &texto)
{
    // " 7" becomes "0007" and a blank becomes "0000". A text longer than four characters is not
    // cut: "12345" stays as it is.
    return texto.trimmed().rightJustified(4, QLatin1Char('0'));
}

bool ValidoCuenta(ClsPlanctas &cuenta, const QString &texto)
{
    if (texto.trimmed().isEmpty()) {
        informo(QStringLiteral("Falta ingresar la Cuenta."));
        return false;
    }
    // On success the record is left loaded with the account, and the later checks of the line read
    // its type, masks and flags from it.
    cuenta.setConexionActiva(*ConexionGestion);
    if (RutinasPemrin::LeoCuentaFondos(cuenta, texto.trimmed()).isEmpty()) {
        informo(QStringLiteral("La Cuenta No Existe."));
        return false;
    }
    // An explicit "N" is what refuses the account; a blank IMPUTABLE passes.
    if (cuenta.IMPUTABLE().trimmed() == QLatin1String("N")) {
        informo(QStringLiteral("Cuenta No Imputable."));
        return false;
    }
    return true;
}

bool LeoCCosto(const ClsPlanctas &cuenta, QString &codigo, QString &nombre)
{
    return leoCentro(cuenta, codigo, nombre, false);
}

bool LeoANegoc(const ClsPlanctas &cuenta, QString &codigo, QString &nombre)
{
    return leoCentro(cuenta, codigo, nombre, true);
}

bool ValidoCodigo(const ClsPlanctas &cuenta, const QString &codigo, const QString &dh)
{
    const QString tipo = cuenta.TIPOCUENTA().trimmed();
    if (!RutinasPemrin::ValidoCodigoValor(codigo.trimmed(), dh, tipo)) {
        informo(QStringLiteral("Código No Existe."));
        return false;
    }
    // ValorClase is the class of the code checked just above. A "T" account takes class "T", a "V"
    // account takes "C" or "D", and an account of another type takes any class.
    if (tipo == QLatin1String("T") && ValorClase != QLatin1String("T")) {
        informo(QStringLiteral("El Código debe ser Tipo Tarjeta."));
        return false;
    }
    if (tipo == QLatin1String("V") && ValorClase != QLatin1String("C") &&
        ValorClase != QLatin1String("D")) {
        informo(QStringLiteral("El Código debe ser Tipo Cheque o Documento."));
        return false;
    }
    return true;
}

bool ValidoValor(const Clave &clave, const ClsPlanctas &cuenta, Datos &d,
                 const QString &nroValorLeido, Origen *origen)
{
    // Other accounts hold no values, so their lines pass with the data unchanged.
    if (!conValores(cuenta))
        return true;
    if (vacio(d.nroComp) || d.sucComp.trimmed().isEmpty()) {
        informo(QStringLiteral("Falta la Suc. o el Nro. de Valor."));
        return false;
    }
    ClsValor valor;
    valor.setConexionActiva(*ConexionGestion);
    const bool existe = valor.Leer(d.codComp.trimmed(), d.sucComp.trimmed(), d.nroComp.trimmed());
    // The direction comes from the code check that the caller has to make just before; it is not
    // repeated here.
    const bool sale = ValorSentido == QLatin1String("S");
    // An unchanged number is the line's own value, which this line has already moved, so the
    // checks below would refuse it wrongly. For a new line nroValorLeido is blank, and any value
    // found is checked.
    if (existe && d.nroComp.trimmed() != nroValorLeido.trimmed()) {
        if (!sale) {
            informo(QStringLiteral("El Valor Ya Existe."));
            return false;
        }
        if (valor.CDE().trimmed() != QLatin1String("C")) {
            informo(QStringLiteral("Valor Depositado o Entregado."));
            return false;
        }
        // This is a warning and not a refusal: the line goes on with a value that falls due after
        // the movement's date.
        if (valor.FVto().isValid() && valor.FVto() > clave.fecha)
            Dialogos::MsgBox(QStringLiteral("Fecha Vto. Posterior a la Fecha del Movimiento."),
                             Dialogos::Icono::Exclamacion, kTituloMovimientos);
    }
    // A value that goes out brings its own data: amounts, bank, numbers and dates replace what was
    // typed, so that the line agrees with the stored value. The caller's data has changed when
    // this returns.
    if (existe && sale) {
        d.local = valor.IMPLOCAL();
        d.extranjero = valor.IMPEXTR();
        d.talon = valor.TALON();
        d.banco = valor.BANCO();
        d.clearingCuotas = valor.CLEARING();
        d.numTarj = valor.NUMTARJ();
        d.cuit = valor.CUITFIRM();
        // On a card account the shared field means instalments, as armo expects, so the clearing
        // copied above is replaced.
        if (cuenta.TIPOCUENTA().trimmed() == QLatin1String("T")) {
            d.clearingCuotas = valor.CANTCUOTAS();
            d.autoriz = valor.AUTORIZ();
        }
        d.fvto = valor.FVto();
        d.fecEmision = valor.FECEMISION();
    }
    if (existe && origen != nullptr)
        *origen = {valor.CTAORIGEN(), valor.Origen(), valor.COPORIGEN()};
    // A missing value stops a line that takes it out. One that brings it in may go on, since the
    // value is expected to be new.
    if (!existe && sale) {
        informo(QStringLiteral("El Valor No Existe."));
        return false;
    }
    return true;
}

bool VerificoValor(const ClsPlanctas &cuenta, const Datos &d)
{
    if (!conValores(cuenta))
        return true;
    // The direction is worked out afresh for this line instead of trusting what an earlier check
    // left. If it comes back blank, the value still has to exist, but its being in portfolio is
    // not asked.
    return OperacionesMovimientos::VerificoValor(d.codComp, d.sucComp, d.nroComp,
                                                 sentido(d.codComp, d.dh, cuenta));
}

Campo VerificoRenglon(const Clave &clave, ClsPlanctas &cuenta, Datos &d,
                      const QString &nroValorLeido, bool conComprobante)
{
    const bool conCodigo = !d.codComp.trimmed().isEmpty();
    if (conCodigo && vacio(d.nroComp) && conComprobante)
        return Campo::NroValor;
    // This has to come before the checks below, because it loads the account on which they depend.
    if (!ValidoCuenta(cuenta, d.cuenta))
        return Campo::Cuenta;
    // The typed account is replaced by the number as the chart holds it, and that is the one
    // written.
    d.cuenta = cuenta.NroCuenta();
    QString nombre;
    // The centre is asked for when the account has GENCCOSTO "S". A blank code is refused without
    // a lookup, and a found one may come back rewritten in d.
    if (cuenta.GENCCOSTO().trimmed() == QLatin1String("S") &&
        (d.ccosto.trimmed().isEmpty() || !LeoCCosto(cuenta, d.ccosto, nombre)))
        return Campo::CCosto;
    if (cuenta.GENANEGOC().trimmed() == QLatin1String("S") &&
        (d.anegoc.trimmed().isEmpty() || !LeoANegoc(cuenta, d.anegoc, nombre)))
        return Campo::ANegoc;
    const QString tipo = cuenta.TIPOCUENTA().trimmed();
    if (conComprobante) {
        // A line without a value code passes on a "Y" account, or on a "B" account when it is a
        // debit. A credit on a "B" account needs its code.
        if (conCodigo) {
            if (!ValidoCodigo(cuenta, d.codComp, d.dh))
                return Campo::CodValor;
        } else if (tipo != QLatin1String("Y") &&
                   !(tipo == QLatin1String("B") && d.dh == QLatin1String("D"))) {
            return Campo::CodValor;
        }
    }
    if (conCodigo) {
        // The code is checked again even after ValidoCodigo: that one is skipped when
        // conComprobante is false, and ValidoValor needs ValorSentido set for this code.
        if (!RutinasPemrin::ValidoCodigoValor(d.codComp.trimmed(), d.dh, tipo) ||
            !ValidoValor(clave, cuenta, d, nroValorLeido))
            return Campo::CodValor;
    }
    // The dates are asked for after ValidoValor because a value that goes out fills them in;
    // checked earlier, they would be demanded from the user for nothing.
    if (tipo == QLatin1String("B") || tipo == QLatin1String("V") || tipo == QLatin1String("T")) {
        if (!d.fvto.isValid()) {
            informo(QStringLiteral("Falta la Fecha de Vencimiento."));
            return Campo::FVto;
        }
        if (!d.fecEmision.isValid()) {
            informo(QStringLiteral("Falta la Fecha de Emision."));
            return Campo::FecEmision;
        }
    }
    // The digit is checked when PAIS is blank or "A" and a number was typed. Result 2 is the one
    // that refuses; the others pass.
    if ((DatosGenerales.PAIS.trimmed().isEmpty() || DatosGenerales.PAIS == QLatin1String("A")) &&
        !d.cuit.trimmed().isEmpty() &&
        RutinasSarvel::ValidoDigitoCuit(d.cuit, DatosGenerales.PAIS) == 2)
        return Campo::Cuit;
    // Left for the end, when account, code and number have been accepted, because the search for a
    // duplicate relies on the three.
    if (d.codComp.trimmed() == QLatin1String("CH") && d.dh == QLatin1String("H") &&
        tipo == QLatin1String("B"))
        return controloCheque(clave, cuenta, d);
    return Campo::Ninguno;
}

bool Grabar(const Clave &clave, const Datos &d, const QString &modo, const Leido &leido)
{
    ClsPlanctas cuenta;
    cuenta.setConexionActiva(*ConexionGestion);
    // The account is read before the transaction opens, so a failure here has nothing to undo.
    if (!cuenta.LeerParaRenglon(d.cuenta))
        return false;
    QString diferencias;
    {
        // One real transaction whatever the base ini says: a line never stays without its
        // value, nor a value without its line.
        Transaccion transaccion(*ConexionGestion);
        if (!transaccion.Iniciada() || !escribo(clave, cuenta, d, modo, leido, diferencias) ||
            !transaccion.commit())
            return false;
    }
    // The differences are empty unless the detailed audit is on, as escribo fills them just in
    // that case.
    RutinasSarvel::GraboAuditoria(QStringLiteral("MF"), modo, claveAuditoria(clave, d.rng),
                                  diferencias, QStringLiteral("MOVFDOSI"));
    return true;
}

bool Eliminar(const Clave &clave, const QString &rng)
{
    ClsMovfdosi linea;
    linea.setConexionActiva(*ConexionGestion);
    if (!linea.Leer(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra, rng)) {
        informo(QStringLiteral("No se pudo leer el renglón."));
        return false;
    }
    // The question shows the number as stored in the line that was read, and comes before any
    // check of its value.
    if (Dialogos::MsgBox(QStringLiteral("Confirma la eliminación del renglón ") + linea.RNG() +
                             QStringLiteral(" ?"),
                         Dialogos::Icono::Pregunta, kTituloMovimientos, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    ClsPlanctas cuenta;
    leoCuenta(cuenta, linea.Cuenta());
    // Four fields are filled because VerificoValor looks at no others.
    Datos d;
    d.dh = linea.DH();
    d.codComp = linea.CodComp();
    // A line with a blank branch names its value by the movement's: in a movement of branch
    // "0001", the value is looked up in "0001".
    d.sucComp = linea.SUCCOMP().trimmed().isEmpty() ? clave.casa : linea.SUCCOMP();
    d.nroComp = linea.NROCOMP();
    if (!VerificoValor(cuenta, d))
        return false;
    {
        Transaccion transaccion(*ConexionGestion);
        // The value is undone while the line still exists, and both steps share the transaction,
        // so a failed deletion brings the value's state back as well.
        if (!transaccion.Iniciada() || !efectoValor(linea, cuenta, QStringLiteral("B")) ||
            !linea.Eliminar(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra,
                            rng) ||
            !transaccion.commit())
            return false;
    }
    RutinasSarvel::GraboAuditoria(QStringLiteral("MF"), QStringLiteral("E"),
                                  claveAuditoria(clave, linea.RNG()), {},
                                  QStringLiteral("MOVFDOSI"));
    return true;
}

Todo BorroMovimiento(const Clave &clave, bool anular, const QString &bloqueos)
{
    // Annulling deletes every line as deleting does: the same bar stops both.
    if (RutinasGenerales::VerificoInhabilitacion(2, bloqueos))
        return Todo::Barrado;
    // The lines are verified before the question, so the user is not asked about a movement whose
    // values cannot be undone. Each way out has its own result, which lets the caller tell a
    // refusal from a failed write.
    if (!OperacionesMovimientos::VerificoRenglones(clave))
        return Todo::NoVerificado;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea ") +
                             (anular ? QStringLiteral("anular") : QStringLiteral("eliminar")) +
                             QStringLiteral(" todo el Movimiento?"),
                         Dialogos::Icono::Pregunta, kTituloMovimientos, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return Todo::NoConfirmado;
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    {
        Transaccion transaccion(*ConexionGestion);
        // The last argument decides the header: deleting passes true and removes it, annulling
        // passes false and keeps it.
        if (!transaccion.Iniciada() ||
            !cabeza.Borrar(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra,
                           !anular) ||
            !transaccion.commit())
            return Todo::Fallo;
    }
    RutinasSarvel::GraboAuditoria(QStringLiteral("MF"), QStringLiteral("E"),
                                  MovimientoFondos::ClaveAuditoria(clave), {},
                                  QStringLiteral("MOVFDOSC"));
    return Todo::Hecho;
}

Seleccion SeleccionValores(const Clave &clave, const Datos &base, const QList<ClaveValor> &valores,
                           const QString &cuentaDefecto, const QString &codValorDefecto)
{
    Seleccion s;
    // Set before any return, so that every way out gives the caller a line number to go on from.
    s.proximo = CompletoRenglon(base.rng);
    if (valores.isEmpty())
        return s;
    ClsPlanctas cuenta;
    if (!leoCuenta(cuenta, base.cuenta))
        return s;
    // The contra line needs both defaults, account and value code. With either blank, each value
    // gets its credit line alone.
    const bool conContra =
        !cuentaDefecto.trimmed().isEmpty() && !codValorDefecto.trimmed().isEmpty();
    ClsPlanctas contra;
    // A contra account missing from the chart still names the lines' account, as the movement
    // code gives it (the integrity check reports it); they never go to no account at all.
    const QString cuentaContra = conContra && leoCuenta(contra, cuentaDefecto.trimmed())
                                     ? contra.NroCuenta()
                                     : cuentaDefecto.trimmed();
    // The line numbers wait here until the commit; audited one by one, they would leave rows for
    // lines that were then undone.
    QStringList auditorias;
    QString rng = s.proximo;
    bool bien = true;
    // One transaction covers the whole selection: a write that fails on the fifth value undoes the
    // lines of the first four.
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return s;
    // The line numbers run out only for a line that needs one: the last line takes 9999.
    const auto escriboLinea = [&](const ClsPlanctas &c, const Datos &d) {
        if (d.rng.isEmpty()) {
            informo(QStringLiteral("El movimiento no admite más renglones."));
            return false;
        }
        QString diferencias;
        if (!escribo(clave, c, d, QStringLiteral("N"), {}, diferencias))
            return false;
        auditorias << d.rng;
        // The number advances after a line has been written, so a skipped value leaves no gap.
        // When none is left it becomes empty, which matters when another line asks for one.
        rng = Secuencia::Sequence(rng).value_or(QString());
        return true;
    };
    for (const ClaveValor &v : valores) {
        // Each value starts from a fresh copy, because ValidoValor overwrites amounts, bank and
        // dates; data of one value would otherwise pass to the next.
        Datos d = base;
        d.dh = QStringLiteral("H");
        d.codComp = v.codigo;
        d.sucComp = v.sucursal;
        d.nroComp = v.numero;
        d.rng = rng;
        d.copAsoc.clear();
        d.ctaAsoc.clear();
        // This runs before ValidoValor to set the direction for it. A value refused by either is
        // skipped, and the rest of the selection goes on.
        if (!RutinasPemrin::ValidoCodigoValor(v.codigo, d.dh, cuenta.TIPOCUENTA().trimmed()))
            continue;
        Origen origen;
        if (!ValidoValor(clave, cuenta, d, {}, &origen))
            continue;
        d.origDest = QStringLiteral("DEPOSITADO");
        if (!escriboLinea(cuenta, d)) {
            bien = false;
            break;
        }
        if (!conContra)
            continue;
        // Copied from the credit line after ValidoValor has filled it, so the debit starts with
        // the same amounts and dates.
        Datos c = d;
        c.cuenta = cuentaContra;
        c.codComp = codValorDefecto.trimmed();
        c.dh = QStringLiteral("D");
        c.rng = rng;
        // The contra account's code needs its own check, as ValorSentido still belongs to the
        // credit line.
        if (!RutinasPemrin::ValidoCodigoValor(c.codComp, c.dh, contra.TIPOCUENTA().trimmed()) ||
            !ValidoValor(clave, contra, c, {}))
            continue;
        // The debit line records where the value came from, as read before the credit line was
        // written, instead of the "DEPOSITADO" copied from d.
        c.origDest = origen.nombre;
        c.copAsoc = origen.tipo;
        c.ctaAsoc = origen.cuenta;
        if (!escriboLinea(contra, c)) {
            bien = false;
            break;
        }
    }
    if (!bien || !transaccion.commit()) {
        // Tells the caller that lines were tried and undone, apart from the earlier returns where
        // none was tried. The next number stays at the one given at the start.
        s.deshecha = true;
        return s;
    }
    for (const QString &r : auditorias)
        RutinasSarvel::GraboAuditoria(QStringLiteral("MF"), QStringLiteral("N"),
                                      claveAuditoria(clave, r), {}, QStringLiteral("MOVFDOSI"));
    // Lines are counted, not values: two values that each get their contra line give 4.
    s.escritos = int(auditorias.size());
    // Empty when the last line written used up the numbering.
    s.proximo = rng;
    return s;
}

} // namespace RenglonFondos
