/*
 * Carries fund lines from MOVFDOSI to a file of fixed records and back, with one Renglon as the
 * form between the database and the file. The export walks the lines in key order, joins each to
 * its header, which is read once per movement, and writes through a QSaveFile that is committed at
 * the very end. The import goes over the file in three passes of one RegistrosDelArchivo:
 * revisoArchivo checks and counts, controlo asks the user, and the last pass writes. The order
 * matters: the count from the first pass scales the progress of the other two, and the missing
 * accounts from the second tell the third what to create. The writing pass runs inside
 * Transaccion::Reintentando and rebuilds its state on entry, so that it can be run again.
 */
#include "TransferenciaFondos.h"

#include "Auditoria.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "LineasDanadas.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RegistroTransferencia.h"
#include "RutinasBaseDatos.h"
#include "RutinasPemrinFondos.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <optional>

namespace Cierres {

namespace {

using RegistroTransferencia::Renglon;

const QString kExportacion = QStringLiteral("Exportación");
const QString kImportacion = QStringLiteral("Importación");

// The branch as it is compared with CASA: "1" becomes "0001", and the comparison is then exact. An
// empty result means no filter, so callers test for that before comparing.
QString sucursalFiltro(const ParametrosTransferencia &p)
{
    return p.sucursal.trimmed().isEmpty() ? QString() : ConCeros(p.sucursal, 4);
}

// Under "DRAV" the name of the file chooses the movement codes it carries.
bool codigoDelArchivo(const QString &archivo, const QString &codigo)
{
    // Any other NMOD exports every code, whatever the file is called.
    if (DatosGenerales.NMOD.trimmed() != QLatin1String("DRAV"))
        return true;
    const QString nombre = archivo.trimmed().toUpper();
    const QString c = codigo.trimmed();
    if (nombre == QLatin1String("FDSTRA"))
        return c != QLatin1String("AD");
    // The last character of the file name is the one the code must end in: FDSTRA2 takes "A2" and
    // leaves out "A3".
    if (nombre == QLatin1String("FDSTRA2") || nombre == QLatin1String("FDSTRA3"))
        return c.endsWith(nombre.right(1));
    if (nombre == QLatin1String("FDSTRA5"))
        return c.endsWith(u'5') || c == QLatin1String("1L");
    // A name that is none of the above carries every code.
    return true;
}

// The export's range over code, branch and number, as bound values.
QString rangoClave(const ParametrosTransferencia &p, const QString &where, QVariantList &valores)
{
    const QString codigo = p.codigoDesde.trimmed();
    // The lower end is built to the same 14 positions as CODIGO, CASA and NUMERO joined: code "5"
    // and branch "1" with no number give " 5", "0001" and "00000000". With all three blank it
    // stays empty, since padding would turn it into a real bound of blanks and zeros.
    const QString desde = p.codigoDesde.trimmed().isEmpty() && p.casaDesde.trimmed().isEmpty() &&
                                  p.numeroDesde.trimmed().isEmpty()
                              ? QString()
                              : codigo.rightJustified(2, u' ') + ConCeros(p.casaDesde, 4) +
                                    ConCeros(p.numeroDesde, 8);
    // Blank parts of the upper end are filled with "z" to their width, so code "AD" alone gives
    // "AD" and twelve "z", above every branch and number written in digits.
    const QString hasta =
        p.codigoHasta.trimmed().rightJustified(2, u'z') +
        (p.casaHasta.trimmed().isEmpty() ? QStringLiteral("zzzz") : ConCeros(p.casaHasta, 4)) +
        (p.numeroHasta.trimmed().isEmpty() ? QStringLiteral("zzzzzzzz")
                                           : ConCeros(p.numeroHasta, 8));
    return RutinasBaseDatos::ArmoRangoWhere(
        RutinasBaseDatos::ConcatenoSQL(QStringLiteral("CODIGO"), QStringLiteral("CASA"),
                                       QStringLiteral("NUMERO")),
        desde, hasta, where, valores);
}

// Fills the part of the record that comes from the line, including OrdenCheq, CuitFirm, CodEfe,
// SucComp, Cotizacion, FecAlta and UsrModi, which Renglon lists after the header's fields. LETRA
// is not read here: the export sets it, because it needs it to find the header.
void lineaDe(const Recordset &l, Renglon &r)
{
    const auto t = [&l](const char *columna) { return l.Texto(QLatin1String(columna)); };
    const auto f = [&l](const char *columna) { return l.Fields(QLatin1String(columna)).toDate(); };
    const auto d = [&l](const char *columna) {
        return l.Fields(QLatin1String(columna)).toDouble();
    };
    r.Fecha = f("FECHA");
    r.Codigo = t("CODIGO");
    r.Casa = t("CASA");
    r.Numero = t("NUMERO");
    r.Rng = t("RNG");
    r.Cuenta = t("CUENTA");
    r.CCosto = t("CCOSTO");
    r.ANegoc = t("ANEGOC");
    r.DH = t("DH");
    r.ImpLocal = d("IMPLOCAL");
    r.ImpExtr = d("IMPEXTR");
    r.CodComp = t("CODCOMP");
    r.NroComp = t("NROCOMP");
    r.CopAsoc = t("COPASOC");
    r.CtaAsoc = t("CTAASOC");
    r.Talon = t("TALON");
    r.Banco = t("BANCO");
    r.Clearing = t("CLEARING");
    r.FecEmision = f("FECEMISION");
    r.FVto = f("FVTO");
    r.CantCuotas = t("CANTCUOTAS");
    r.Autoriz = t("AUTORIZ");
    r.OrigDest = t("ORIGDEST");
    r.Concepto = t("CONCEPTO");
    r.FecConcil = f("FECCONCIL");
    r.NumTarj = t("NUMTARJ");
    r.FecModi = f("FECMODI");
    r.Usuario = t("USUARIO");
    r.OrdenCheq = t("ORDENCHEQ");
    r.CuitFirm = t("CUITFIRM");
    r.CodEfe = t("CODEFE");
    r.SucComp = t("SUCCOMP");
    r.Cotizacion = d("COTIZACION");
    r.FecAlta = f("FECALTA");
    r.UsrModi = t("USRMODI");
}

// Adds the header's part to a record that lineaDe has already filled. Letra is overwritten with
// the header's own, so a key taken after this call is built from the header's letter. The time of
// FECALTA and FECMODI is dropped, as the record holds dates.
void cabezaDe(const ClsMovfdosc &c, Renglon &r)
{
    r.Cod = c.Cod();
    r.Texto = c.Texto();
    r.Letra = c.Letra();
    r.OrigMov = c.ORIGMOV();
    r.Generado = c.GENERADO();
    r.UsuarioCabeza = c.USUARIO();
    r.UsrModiCabeza = c.USRMODI();
    r.FecAltaCabeza = c.FECALTA().date();
    r.FecModiCabeza = c.FECMODI().date();
    r.Filler = c.FILLER();
}

// The file put in place whole; nothing of a failed write is left.
bool comprometo(QSaveFile &archivo)
{
    // Until commit succeeds the data sits in a temporary file, so an earlier file of the same name
    // survives a failed export.
    if (archivo.commit())
        return true;
    AvisoArchivo(archivo.fileName(), archivo.errorString(), kExportacion);
    return false;
}

// The cut to eight characters comes before the trim, so leading blanks count towards the eight.
QString usuario8()
{
    return PerfilUsuario.left(8).trimmed();
}

// The account a line is posted to. Both controlo and graboLinea go through here, so a blank
// account is checked, created and written under the same number, "WYA".
QString cuentaDe(const Renglon &r)
{
    const QString cuenta = r.Cuenta.trimmed();
    return cuenta.isEmpty() ? QStringLiteral("WYA") : cuenta;
}

// A missing funds account as the import creates it, from what the record carries.
bool creoCuenta(const QString &numero, const Renglon &r)
{
    ClsPlanctas c;
    c.setConexionActiva(*ConexionGestion);
    c.Limpiar();
    c.setNroCuenta(numero);
    c.setCTCONTABLE(numero);
    c.setNOMCUENTA(QStringLiteral("."));
    c.setIMPUTABLE(QStringLiteral("S"));
    c.setCODMONEDA(QStringLiteral("L"));
    c.setTIPOCUENTA(QStringLiteral("Y"));
    const auto siTiene = [](const QString &campo) {
        return campo.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
    };
    c.setGENCCOSTO(siTiene(r.CCosto));
    c.setGENANEGOC(siTiene(r.ANegoc));
    c.setCTAEFE(siTiene(r.CodEfe));
    const QDateTime hoy(QDate::currentDate(), QTime(0, 0));
    c.setFECALTA(hoy);
    c.setFECMODI(hoy);
    c.setUSUARIO(usuario8());
    c.setUSRMODI(usuario8());
    return c.Grabar(QStringLiteral("I"));
}

bool existeCuenta(const QString &numero)
{
    Recordset rst;
    return RutinasPemrin::AbroPlanCuentas(rst, numero) > 0 && !rst.Eof();
}

// The movement as the questions show it, for example "05/03/2024 AD 0001-00000123 A".
QString textoMovimiento(const Renglon &r)
{
    return r.Fecha.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + r.Codigo + u' ' + r.Casa + u'-' +
           r.Numero + u' ' + r.Letra;
}

// Looks the movement up by its full key, date and letter included. In the writing pass it would
// also find headers that the same pass has inserted, so the caller checks its own set first.
bool existeMovimiento(const Renglon &r)
{
    ClsMovfdosc c;
    c.setConexionActiva(*ConexionGestion);
    return c.Existe(r.Fecha, r.Codigo, r.Casa, r.Numero, r.Letra);
}

// Anything but an explicit yes counts as no, and a no stops the import.
bool pregunto(const QString &texto)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, kImportacion,
                            Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si;
}

// The records of the transfer file that take part (whole, marked "7", within the period and
// branch), read one at a time from the file in each pass, so that a file of any size takes the
// memory of one record.
class RegistrosDelArchivo final
{
public:
    // Keeps a reference to the parameters, which must outlive this object. A file that cannot be
    // opened raises no error here: it shows as zero records in cantidad().
    RegistrosDelArchivo(const QString &ruta, const ParametrosTransferencia &p)
        : m_archivo(ruta), m_p(p), m_sucursal(sucursalFiltro(p))
    {
        m_abierto = m_archivo.open(QIODevice::ReadOnly);
    }
    // The whole records of the file.
    qint64 cantidad() const
    {
        // Integer division: 1000 bytes hold 2 records, and the remaining 120 bytes are not read.
        return m_abierto ? m_archivo.size() / RegistroTransferencia::kLargo : 0;
    }
    // Back to the first record, for another pass.
    bool reinicio()
    {
        m_leidos = 0;
        return m_archivo.seek(0);
    }
    // The next whole record as it stands; false at the end.
    bool siguienteCrudo(QByteArray &registro)
    {
        if (m_leidos >= cantidad())
            return false;
        registro = m_archivo.read(RegistroTransferencia::kLargo);
        // Counted after the read, so leidos() gives the number, from 1, of the record in hand.
        // revisoArchivo names damaged records by it.
        ++m_leidos;
        return registro.size() == RegistroTransferencia::kLargo;
    }
    // The next record that takes part; false at the end. The file was checked first: a record
    // that does not read is none.
    bool siguiente(Renglon &r)
    {
        QByteArray registro;
        while (siguienteCrudo(registro))
            if (participa(registro, r))
                return true;
        return false;
    }
    // Whether the record takes part, read into `r` when it does.
    bool participa(const QByteArray &registro, Renglon &r) const
    {
        // Needs a non-empty record, which siguienteCrudo ensures by returning true just for full
        // ones. The mark is tested first so that records of other kinds are not parsed.
        if (registro.front() != '7')
            return false;
        std::optional<Renglon> leido = RegistroTransferencia::Leo(registro);
        // Both ends of the period take part.
        if (!leido || leido->Fecha < m_p.desde || leido->Fecha > m_p.hasta ||
            (!m_sucursal.isEmpty() && leido->Casa != m_sucursal))
            return false;
        // Replaces the whole Renglon, so no field of the previous record is left over. When the
        // record does not take part, `r` keeps what it had.
        r = std::move(*leido);
        return true;
    }
    // The records read in this pass, from 1.
    qint64 leidos() const { return m_leidos; }

private:
    QFile m_archivo;
    const ParametrosTransferencia &m_p;
    QString m_sucursal;
    bool m_abierto = false;
    qint64 m_leidos = 0;
};

// The file read through: the records that take part, or nothing after naming every record that
// does not read (nothing is imported of a damaged file).
std::optional<qint64> revisoArchivo(RegistrosDelArchivo &registros, const QString &ruta)
{
    LineasDanadas danadas;
    QByteArray registro;
    qint64 participan = 0;
    Renglon r;
    while (registros.siguienteCrudo(registro)) {
        // The defect is looked for before the period and branch, so a damaged record stops the
        // import even when it would not have taken part.
        if (const QString defecto = RegistroTransferencia::Defecto(registro); !defecto.isEmpty())
            danadas.Anoto(registros.leidos(), defecto);
        else if (registros.participa(registro, r))
            ++participan;
    }
    if (danadas.Hay()) {
        Dialogos::MsgBox(danadas.Texto(ruta), Dialogos::Icono::Critico, kImportacion);
        return std::nullopt;
    }
    return participan;
}

// The check pass: the accounts that are missing, once the user agreed to create them; nothing
// when the import stops here. Nothing is written yet.
std::optional<QSet<QString>> controlo(RegistrosDelArchivo &registros, qint64 participan,
                                      const Seguimiento &s)
{
    s.Estado(QStringLiteral("Controlando"));
    // Each account is looked up once and remembered in one of the two sets, so a file with
    // thousands of lines on one account costs one query.
    QSet<QString> faltan, existen;
    bool agrega = false;
    QString anterior;
    qint64 hechos = 0;
    Renglon r;
    for (registros.reinicio(); registros.siguiente(r);) {
        s.Avance(++hechos, participan);
        if (s.Cancelado())
            return std::nullopt;
        const QString cuenta = cuentaDe(r);
        if (!faltan.contains(cuenta) && !existen.contains(cuenta)) {
            if (existeCuenta(cuenta)) {
                existen.insert(cuenta);
            } else {
                // Asked for the first missing account; a yes covers all the later ones, which are
                // gathered without asking.
                if (!agrega && !pregunto(QStringLiteral("Cuenta ") + cuenta +
                                         QStringLiteral(" No Existe. \nDesea agregar las "
                                                        "Cuentas Inexistentes?")))
                    return std::nullopt;
                agrega = true;
                faltan.insert(cuenta);
            }
        }
        const QString clave = r.Clave();
        // The order of the conditions saves work: lines that follow another of the same movement
        // skip both the query and the question. A yes does not overwrite the existing movement;
        // the writing pass leaves it as it is and passes over its lines.
        if (clave != anterior && existeMovimiento(r) &&
            !pregunto(QStringLiteral("Movimto ") + textoMovimiento(r) +
                      QStringLiteral(" Ya Existe.\nContinua Importación?")))
            return std::nullopt;
        anterior = clave;
    }
    return faltan;
}

// Movements are counted once each, while `agregados` and `anulados` count lines: an existing
// movement of 3 lines adds 3 to `anulados`.
struct Contadores
{
    int movimientos = 0, agregados = 0, altas = 0, anulados = 0;

    void Muestro(const Seguimiento &s) const
    {
        s.Contador(QStringLiteral("Movtos"), movimientos);
        s.Contador(QStringLiteral("Movtos Leidos"), movimientos);
        s.Contador(QStringLiteral("Agregados"), agregados);
        s.Contador(QStringLiteral("Alta Cuentas"), altas);
        s.Contador(QStringLiteral("Reg.Anulados"), anulados);
    }
};

bool grabo(RegistroBase &registro)
{
    return registro.Grabar(QStringLiteral("I"));
}

// Writes the header from the first line of its movement, before any of its lines. The users and
// dates that the file carries for the header are not set here.
bool graboCabeza(const Renglon &r)
{
    ClsMovfdosc c;
    c.setConexionActiva(*ConexionGestion);
    c.Limpiar();
    c.setFecha(r.Fecha);
    c.setCODIGO(r.Codigo);
    c.setCASA(r.Casa);
    c.setNUMERO(r.Numero);
    c.setLetra(r.Letra);
    c.setTexto(r.Texto.trimmed());
    c.setCod(r.Cod.trimmed());
    c.setORIGMOV(r.OrigMov.trimmed());
    c.setGENERADO(r.Generado.trimmed());
    c.setFILLER(r.Filler.trimmed());
    RutinasSarvel::GraboAuditoria(QStringLiteral("IF"), QStringLiteral("N"), r.Clave(), {},
                                  QStringLiteral("MOVFDOSC"));
    return grabo(c);
}

// The line written on its account, and the value it carries posted as at entry.
bool graboLinea(const Renglon &r, Contadores &n, QSet<QString> &faltan)
{
    const QString cuenta = cuentaDe(r);
    // An account that controlo found is looked up again, so one deleted since then is created too.
    // Once created it leaves the set, and the next line on it finds it in the table.
    if (faltan.contains(cuenta) || !existeCuenta(cuenta)) {
        if (!creoCuenta(cuenta, r))
            return false;
        faltan.remove(cuenta);
        ++n.altas;
    }
    // Read after any creation, since the type and currency of the account decide how values are
    // posted below.
    ClsPlanctas plan;
    plan.setConexionActiva(*ConexionGestion);
    if (!plan.Leer(cuenta))
        return false;
    ClsMovfdosi l;
    l.setConexionActiva(*ConexionGestion);
    l.Limpiar();
    l.setFecha(r.Fecha);
    l.setCODIGO(r.Codigo);
    l.setCASA(r.Casa);
    l.setNUMERO(r.Numero);
    l.setLetra(r.Letra);
    l.setRNG(r.Rng);
    l.setCuenta(cuenta);
    l.setCCOSTO(r.CCosto.trimmed());
    l.setANEGOC(r.ANegoc.trimmed());
    l.setDH(r.DH);
    l.setIMPLOCAL(r.ImpLocal);
    l.setIMPEXTR(r.ImpExtr);
    // The signed amounts follow the side: 150.25 with "D" is stored as 150.25, and with any other
    // side as -150.25. IMPLOCAL and IMPEXTR keep the amount as the file gives it.
    const double signo = r.DH == QLatin1String("D") ? 1 : -1;
    l.setIMPSLOCAL(signo * r.ImpLocal);
    l.setIMPSEXTR(signo * r.ImpExtr);
    l.setCotizacion(r.Cotizacion);
    l.setCodComp(r.CodComp);
    l.setNROCOMP(r.NroComp);
    // A voucher number without a branch gets branch "0000"; when both are blank, the branch stays
    // blank.
    l.setSUCCOMP(r.SucComp.trimmed().isEmpty() && !r.NroComp.trimmed().isEmpty()
                     ? QStringLiteral("0000")
                     : r.SucComp);
    l.setCOPASOC(r.CopAsoc);
    l.setCTAASOC(r.CtaAsoc);
    l.setORIGDEST(r.OrigDest);
    l.setTALON(r.Talon);
    l.setBANCO(r.Banco);
    l.setAUTORIZ(r.Autoriz);
    l.setNUMTARJ(r.NumTarj);
    l.setCUITFIRM(r.CuitFirm);
    l.setCLEARING(r.Clearing);
    l.setCANTCUOTAS(r.CantCuotas);
    l.setCODEFE(r.CodEfe);
    l.setConcepto(r.Concepto);
    l.setORDENCHEQ(r.OrdenCheq);
    l.setFECEMISION(r.FecEmision);
    l.setFVto(r.FVto);
    l.setFECCONCIL(r.FecConcil);
    if (!grabo(l))
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("IF"), QStringLiteral("N"), r.Clave() + r.Rng, {},
                                  QStringLiteral("MOVFDOSI"));
    const QString tipo = plan.TIPOCUENTA().trimmed();
    if (tipo == QLatin1String("V") || tipo == QLatin1String("T")) {
        // ValorClase, ValorSentido and ValorLado are globals that go with the code just validated,
        // so they must be read after ValidoCodigoValor and before another call to it. A code that
        // does not validate, or an empty ValorSentido, leaves the line written without values; a
        // failed posting fails the import.
        if (RutinasPemrin::ValidoCodigoValor(r.CodComp, r.DH, tipo) && !ValorSentido.isEmpty() &&
            !l.ActualizarValores(QStringLiteral("A"), ValorClase, ValorSentido, ValorLado,
                                 plan.CODMONEDA()))
            return false;
    }
    ++n.agregados;
    return true;
}

} // namespace

bool ExportoMovimientos(const ParametrosTransferencia &p, const Seguimiento &s)
{
    // The name is appended directly to the company folder. Every return before comprometo leaves
    // the QSaveFile uncommitted, which discards what was written.
    QSaveFile archivo(DirectorioEmpresaActual + p.archivo.trimmed() + QStringLiteral(".DAT"));
    if (!archivo.open(QIODevice::WriteOnly)) {
        AvisoArchivo(archivo.fileName(), archivo.errorString(), kExportacion);
        return false;
    }
    clsConexion &cn = *ConexionGestion;
    // The dates come first because the placeholders are filled in order; rangoClave adds its own
    // values after them.
    QVariantList valores{p.desde, p.hasta};
    QString where = QStringLiteral(" WHERE FECHA >= ? AND FECHA <= ?");
    where += rangoClave(p, where, valores);
    Recordset lineas;
    // The order keeps the lines of a movement together, which is what lets the loop read each
    // header once and count movements by a change of key.
    RutinasBaseDatos::AbroRecordset(
        lineas,
        QStringLiteral("SELECT * FROM MOVFDOSI") + where +
            QStringLiteral(" ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA, RNG"),
        valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    const qint32 total = RutinasPemrin::CuentoRegistros(lineas);
    const QString sucursal = sucursalFiltro(p);
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(cn);
    QString claveAnterior, movimientoAnterior;
    bool conCabeza = false;
    int movimientos = 0, registros = 0, leidas = 0;
    for (; !lineas.Eof(); lineas.MoveNext()) {
        if (s.Cancelado())
            return false;
        // Counted before the filters, because `total` covers the lines of the query, including
        // those skipped below.
        s.Avance(++leidas, total);
        Renglon r;
        lineaDe(lineas, r);
        if ((!sucursal.isEmpty() && r.Casa != sucursal) || !codigoDelArchivo(p.archivo, r.Codigo))
            continue;
        r.Letra = lineas.Texto(QStringLiteral("LETRA"));
        const QString clave = r.Clave();
        if (clave != claveAnterior) {
            claveAnterior = clave;
            conCabeza = cabeza.Leer(r.Fecha, r.Codigo, r.Casa, r.Numero, r.Letra);
        }
        // Stops at a line without a header, since its record would lack the header's columns.
        if (!conCabeza) {
            Dialogos::MsgBox(QStringLiteral("Movimiento de Fondos sin Cabeza.\n") + clave,
                             Dialogos::Icono::Exclamacion, kExportacion);
            return false;
        }
        cabezaDe(cabeza, r);
        if (r.Clave() != movimientoAnterior) {
            movimientoAnterior = r.Clave();
            s.Contador(QStringLiteral("Movtos"), ++movimientos);
        }
        const std::optional<QByteArray> registro = RegistroTransferencia::Armo(r);
        // An amount too wide for its field ends the whole export, so no file with a line missing
        // is put in place.
        if (!registro) {
            Dialogos::MsgBox(QStringLiteral("Un importe del movimiento ") + clave +
                                 QStringLiteral(" no cabe en el archivo."),
                             Dialogos::Icono::Exclamacion, kExportacion);
            return false;
        }
        if (archivo.write(*registro) != registro->size()) {
            AvisoArchivo(archivo.fileName(), archivo.errorString(), kExportacion);
            return false;
        }
        s.Contador(QStringLiteral("Agregados"), ++registros);
    }
    return comprometo(archivo);
}

bool ImportoMovimientos(const ParametrosTransferencia &p, const Seguimiento &s)
{
    const QString ruta = p.archivo.trimmed() + QStringLiteral(".DAT");
    RegistrosDelArchivo registros(ruta, p);
    // Covers a file that is missing, cannot be opened or is shorter than one record.
    if (registros.cantidad() == 0) {
        Dialogos::MsgBox(QStringLiteral("Archivo ") + ruta +
                             QStringLiteral(" inexistente o vacío."),
                         Dialogos::Icono::Exclamacion, kImportacion);
        return false;
    }
    s.Contador(QStringLiteral("Max.Cant.Movimientos"), kTopeMovimientos);
    const std::optional<qint64> participan = revisoArchivo(registros, ruta);
    if (!participan)
        return false;
    std::optional<QSet<QString>> faltan = controlo(registros, *participan, s);
    if (!faltan)
        return false;

    const bool soloPeriodo = p.soloPeriodoFondos;
    const auto &periodo = DatosGenerales.PeriodoFondos;
    Contadores n;
    bool detenido = false;
    s.Estado(QStringLiteral("Importando"));
    const bool bien = Transaccion::Reintentando(*ConexionGestion, 3, [&] {
        // Everything the pass gathers is reset here. After a rollback the accounts and movements
        // of the failed attempt are gone, so counters and sets carried over would skip headers and
        // accounts that have to be written again.
        n = Contadores{};
        QSet<QString> creadas = *faltan;
        QSet<QString> creados;
        QString existente;
        qint64 hechos = 0;
        Renglon r;
        for (registros.reinicio(); registros.siguiente(r);) {
            s.Avance(++hechos, *participan);
            // These lines move the progress but enter no counter. The date is part of the key, so
            // a movement is taken or left out whole.
            if (soloPeriodo && (r.Fecha < periodo.IngresoDesde || r.Fecha > periodo.IngresoHasta))
                continue;
            const QString clave = r.Clave();
            // `existente` is the last movement passed over, so its following lines are skipped
            // without another query or question.
            if (clave == existente) {
                ++n.anulados;
                continue;
            }
            // Must come before existeMovimiento. For a movement of 3 lines the first writes the
            // header; without this test the second would find that header in the table and be
            // passed over as already existing.
            if (!creados.contains(clave)) {
                if (existeMovimiento(r)) {
                    existente = clave;
                    ++n.anulados;
                    continue;
                }
                // Asked when a new movement is about to start, not at each line. Stopping here
                // returns false from within the transaction, so the movements already written in
                // this pass are undone too.
                if (s.Cancelado()) {
                    detenido = true;
                    return false;
                }
                // With 10000 movements created, the next new one brings the question. A yes passes
                // over that movement and goes on with the file, so another new movement asks
                // again; a no undoes the whole import.
                if (creados.size() >= kTopeMovimientos) {
                    if (!pregunto(QStringLiteral("Movimto ") + textoMovimiento(r) +
                                  QStringLiteral(" Supera Tope.\nContinua Importación?"))) {
                        detenido = true;
                        return false;
                    }
                    existente = clave;
                    ++n.anulados;
                    continue;
                }
                creados.insert(clave);
                ++n.movimientos;
                if (!graboCabeza(r))
                    return false;
            }
            if (!graboLinea(r, n, creadas))
                return false;
            n.Muestro(s);
        }
        return true;
    });
    // Lines passed over skip the update inside the loop, so without this call a file ending in
    // existing movements would show too low a "Reg.Anulados".
    n.Muestro(s);
    return bien && !detenido;
}

} // namespace Cierres
