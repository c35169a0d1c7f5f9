/*
 * Replaces the fund movements up to a date with one summary movement that carries their net
 * amounts. DepuroMovimientos() reads headers and lines joined in key order and walks them movement
 * by movement inside a transaction: one without a blocking bank line is deleted and its lines are
 * added to a ResumenDepuracion. When the walk ends, graboResumen() writes the collected rows and a
 * balancing line, and the date and key of the purge go to row SI00130. An older summary movement
 * within the range is read, deleted and summed like the rest, so the new one must be written after
 * the deletes.
 */
#include "DepuracionFondos.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasPemrinFondos.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Cierres {

namespace {

using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

const QString kCierres = QStringLiteral("Cierres");
const QString kErrorBorrado =
    QStringLiteral("Error intentar eliminar Movimientos. Proceso Cancelado.");
const QString kErrorResumen =
    QStringLiteral("Error al intentar grabar Movimiento Resumen. Proceso Cancelado.");

// Empty for an invalid date. In this form text order equals date order, and an empty text sorts
// before every date, so a missing due date does not count as later than the cutoff.
QString textoFecha(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// The separator keeps different splits apart: account "1" with cost centre "23" and account "12"
// with cost centre "3" would otherwise share the key "123".
QString claveFila(const FilaDepuracion &f)
{
    return f.cuenta + u'\x1f' + f.ccosto + u'\x1f' + f.anegocio;
}

// A line of a movement being read, and whether it keeps its movement.
struct Linea
{
    FilaDepuracion fila;
    bool bloquea = false;
};

// The movements up to the date that a total purge takes, beyond the last accounting entry: the
// user is told before they go.
int posterioresAlAsiento()
{
    // Without a last accounting entry the count starts after 1 January 1900, so the movements
    // later than that are all reported to the user.
    const QDate ultimo = DatosGenerales.PeriodoFondos.AsientoHasta;
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE FECHA > ?"),
        {ultimo.isValid() ? ultimo : QDate(1900, 1, 1)}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    return rst.Eof() ? 0 : rst.Fields(0).toInt();
}

// Asked before DepuroMovimientos() opens its recordset, so a refusal leaves the data untouched.
// The setting DepTotal must be "S", and the question is put with No as its default answer.
bool confirmoTotal()
{
    const QString titulo = QStringLiteral("Depuración Total");
    if (DatosGenerales.DepTotal != QLatin1String("S")) {
        Dialogos::MsgBox(QStringLiteral("La Depuración Total No está permitida"),
                         Dialogos::Icono::Informacion, titulo);
        return false;
    }
    const int posteriores = posterioresAlAsiento();
    QString texto = QStringLiteral("Esta Depuración Borra Totalmente el Archivo de Movimientos.\n");
    if (posteriores > 0)
        texto += QString::number(posteriores) +
                 QStringLiteral(" Movimientos son posteriores a la Última Generación Asiento.\n");
    return Dialogos::MsgBox(texto + QStringLiteral("Está Seguro?"), Dialogos::Icono::Pregunta,
                            titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// A line of the summary movement: its amounts from the signed totals.
bool graboLinea(const ParametrosDepuracion &p, const QString &rng, const FilaDepuracion &f,
                bool conciliada)
{
    ClsMovfdosi l;
    l.setConexionActiva(*ConexionGestion);
    l.Limpiar();
    // Date, code, branch, number and letter must equal those graboResumen() gives the header,
    // because the purge's query joins lines to headers on these five fields.
    l.setFecha(p.hasta);
    l.setCODIGO(p.codigo);
    l.setCASA(p.casa);
    l.setNUMERO(p.numero);
    l.setLetra(QStringLiteral("F"));
    l.setRNG(rng);
    l.setCuenta(f.cuenta);
    l.setCCOSTO(f.ccosto);
    l.setANEGOC(f.anegocio);
    // The sign becomes the side and the plain amounts lose it: a total of -250 is stored as side H
    // with 250, while the two signed fields below keep -250. A zero total goes to side D.
    l.setDH(f.local < 0 ? QStringLiteral("H") : QStringLiteral("D"));
    l.setIMPLOCAL(std::abs(f.local));
    l.setIMPEXTR(std::abs(f.extranjero));
    l.setIMPSLOCAL(f.local);
    l.setIMPSEXTR(f.extranjero);
    // Local amount per foreign unit to 4 decimals, such as 1500 / 4 = 375. It is 0 when either
    // total is 0, which also avoids a division by zero.
    l.setCotizacion(f.local == 0 || f.extranjero == 0
                        ? 0
                        : RutinasGenerales::RedondeoDecimales(std::abs(f.local / f.extranjero), 4));
    // A summed bank row counts as reconciled on the purge date, so a later purge finds a
    // reconciliation date within its own cutoff and can take this movement in turn.
    if (conciliada)
        l.setFECCONCIL(p.hasta);
    return l.Grabar(QStringLiteral("I"));
}

// Writes the header, then a numbered line per summary row, then the counter line. The first write
// that fails returns false and leaves the undoing to the caller's transaction.
bool graboResumen(const ParametrosDepuracion &p, const ResumenDepuracion &resumen)
{
    ClsMovfdosc c;
    c.setConexionActiva(*ConexionGestion);
    c.Limpiar();
    c.setFecha(p.hasta);
    c.setCODIGO(p.codigo);
    c.setCASA(p.casa);
    c.setNUMERO(p.numero);
    c.setLetra(QStringLiteral("F"));
    c.setTexto(QStringLiteral("Movimiento Unico de Depuración"));
    c.setORIGMOV(QStringLiteral("MF"));
    if (!c.Grabar(QStringLiteral("I")))
        return false;
    // Starts at zero and has each row subtracted from it, so that the movement balances: rows of
    // 100 and -30 leave -70, written as 70 on side H.
    FilaDepuracion contra{p.contrapartida, {}, {}, QStringLiteral("Y")};
    int rng = 0;
    for (const FilaDepuracion &f : resumen.Filas()) {
        // Line numbers are padded to 4 so that ordering them as text, as the purge's query does,
        // gives "0002" before "0010". Rows of kind "B" are the ones dated as reconciled.
        if (!graboLinea(p, QString::number(++rng).rightJustified(4, u'0'), f,
                        f.tipo == QLatin1String("B")))
            return false;
        contra.local = RedondeoImportes(contra.local - f.local);
        contra.extranjero = RedondeoDosDecimales(contra.extranjero - f.extranjero);
    }
    return graboLinea(p, QString::number(++rng).rightJustified(4, u'0'), contra, false);
}

// Row "SI00130": the purge date and the summary movement's key and counter account in the
// window's layout; what follows them in the row is kept.
bool graboUltimaDepuracion(const ParametrosDepuracion &p)
{
    const QString clave = QStringLiteral("SI00130");
    const QString antes = RutinasPemrin::LeoFuncionTablas(clave).leftJustified(100, u' ');
    // Fixed positions: date at 0, code at 10, branch at 15, number at 20 and account at 30, 42
    // characters in all. The closings window reads the last four back at these offsets when it
    // opens, so both places must change together. The justifying also cuts a longer value, which
    // would otherwise shift the fields after it.
    const QString datos = textoFecha(p.hasta) + QStringLiteral("  ") +
                          p.codigo.leftJustified(2, u' ', true) + QStringLiteral("   ") +
                          p.casa.leftJustified(4, u' ', true) + u'-' +
                          p.numero.leftJustified(8, u' ', true) + QStringLiteral("  ") +
                          p.contrapartida.leftJustified(12, u' ', true);
    return !RutinasPemrin::GraboFuncionTablas(clave, datos + antes.mid(datos.size())).isEmpty();
}

} // namespace

// Finds the row of the line's key, or opens one, and adds the signed amounts to it. For a contra
// line true means left out on purpose: the single counter line of graboResumen() takes the place
// of all of them.
bool ResumenDepuracion::Agrego(const FilaDepuracion &linea)
{
    if (linea.tipo == QLatin1String("Y"))
        return true;
    const QString clave = claveFila(linea);
    auto it = m_indice.find(clave);
    if (it == m_indice.end()) {
        // Tested for a new key only, so lines of known keys still add up once the limit is
        // reached.
        if (int(m_filas.size()) >= kMaximo)
            return false;
        FilaDepuracion nueva = linea;
        // The copy takes key and kind from the first line; its amounts are zeroed because the
        // addition below, shared with existing rows, would count them twice.
        nueva.local = 0;
        nueva.extranjero = 0;
        m_filas.push_back(nueva);
        // The map holds positions rather than pointers, since adding a row can move the vector's
        // contents.
        it = m_indice.insert(clave, m_filas.size() - 1);
    }
    FilaDepuracion &f = m_filas[*it];
    f.local = RedondeoImportes(f.local + linea.local);
    f.extranjero = RedondeoDosDecimales(f.extranjero + linea.extranjero);
    return true;
}

bool DepuroMovimientos(const ParametrosDepuracion &p, const Seguimiento &s)
{
    if (p.hasta == kDepuracionTotal && !confirmoTotal())
        return false;
    clsConexion &cn = *ConexionGestion;
    // The left joins also return headers that have no lines. The ordering keeps the lines of a
    // movement together, which the change of key in the loop depends on.
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT MOVFDOSC.FECHA, MOVFDOSC.CODIGO, MOVFDOSC.CASA, MOVFDOSC.NUMERO, "
            "MOVFDOSC.LETRA, MOVFDOSI.RNG, MOVFDOSI.CUENTA, MOVFDOSI.CCOSTO, MOVFDOSI.ANEGOC, "
            "MOVFDOSI.DH, MOVFDOSI.IMPLOCAL, MOVFDOSI.IMPEXTR, MOVFDOSI.FVTO, MOVFDOSI.FECCONCIL, "
            "PLANCTAS.TIPOCUENTA FROM MOVFDOSC LEFT JOIN MOVFDOSI ON MOVFDOSI.FECHA = "
            "MOVFDOSC.FECHA AND MOVFDOSI.CODIGO = MOVFDOSC.CODIGO AND MOVFDOSI.CASA = "
            "MOVFDOSC.CASA AND MOVFDOSI.NUMERO = MOVFDOSC.NUMERO AND MOVFDOSI.LETRA = "
            "MOVFDOSC.LETRA LEFT JOIN PLANCTAS ON MOVFDOSI.CUENTA = PLANCTAS.NROCUENTA WHERE "
            "MOVFDOSC.FECHA <= ? ORDER BY MOVFDOSC.FECHA, MOVFDOSC.CODIGO, MOVFDOSC.CASA, "
            "MOVFDOSC.NUMERO, MOVFDOSC.LETRA, MOVFDOSI.RNG"),
        {p.hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    if (rst.Eof())
        return true;
    const qint32 total = RutinasPemrin::CuentoRegistros(rst);
    const bool conConciliacion = DatosGenerales.DepSinFecha != QLatin1String("S");
    const QString tope = textoFecha(p.hasta);

    QString motivo;
    bool interrumpido = false, depurado = false;
    // Written whole or not at all: on PostgreSQL its deletes need no savepoint each, which would
    // hold every other session of the server on the subtransactions' log while a long purge goes.
    const clsConexion::Entera entera(cn);
    const bool bien = Transaccion::Reintentando(cn, 3, [&] {
        // The body can be run again, so message, flag, cursor, totals and row count start afresh;
        // totals left from a failed attempt would be added twice.
        motivo.clear();
        depurado = false;
        rst.MoveFirst();
        ResumenDepuracion resumen;
        std::vector<Linea> lineas;
        ClsMovfdosc movimiento;
        movimiento.setConexionActiva(cn);
        qint32 leidas = 0;
        while (!rst.Eof()) {
            if (s.Cancelado()) {
                interrumpido = true;
                return false;
            }
            // Progress counts the rows of the join, that is lines, and not movements.
            s.Avance(++leidas, total);
            const QDate fecha = rst.Fields(QStringLiteral("FECHA")).toDate();
            const QString codigo = rst.Texto(QStringLiteral("CODIGO"));
            const QString casa = rst.Texto(QStringLiteral("CASA"));
            const QString numero = rst.Texto(QStringLiteral("NUMERO"));
            const QString letra = rst.Texto(QStringLiteral("LETRA"));
            const QString cuenta = rst.Texto(QStringLiteral("CUENTA"));
            // A header without lines comes back with account and line number blank: no line is
            // stored for it, but the movement still reaches the delete below.
            if (!cuenta.isEmpty() || !rst.Texto(QStringLiteral("RNG")).isEmpty()) {
                Linea l;
                // Side D counts as positive and anything else as negative, so adding the lines
                // gives the net amount.
                const double signo = rst.Texto(QStringLiteral("DH")) == QLatin1String("D") ? 1 : -1;
                l.fila = {
                    cuenta,
                    rst.Texto(QStringLiteral("CCOSTO")),
                    rst.Texto(QStringLiteral("ANEGOC")),
                    rst.Texto(QStringLiteral("TIPOCUENTA")).trimmed(),
                    RedondeoImportes(signo * rst.Fields(QStringLiteral("IMPLOCAL")).toDouble()),
                    RedondeoDosDecimales(signo * rst.Fields(QStringLiteral("IMPEXTR")).toDouble())};
                const QString concil = textoFecha(rst.Fields(QStringLiteral("FECCONCIL")).toDate());
                const QString vto = textoFecha(rst.Fields(QStringLiteral("FVTO")).toDate());
                // A bank line holds its movement back when it has no reconciliation date, or when
                // that date or its due date is after the cutoff: with cutoff 20240331, a line
                // reconciled on 20240402 blocks. DepSinFecha "S" switches the test off.
                l.bloquea = l.fila.tipo == QLatin1String("B") && conConciliacion &&
                            (concil.isEmpty() || concil > tope || vto > tope);
                lineas.push_back(l);
                s.Movimiento(fecha, codigo + u' ' + casa + u'-' + numero, int(lineas.size()),
                             cuenta);
            }
            // The cursor moves on before the decision, because the next row's key tells whether
            // the movement is complete; the end of the recordset closes the last one. The key was
            // copied to locals above for this reason.
            rst.MoveNext();
            const bool mismo = !rst.Eof() &&
                               rst.Fields(QStringLiteral("FECHA")).toDate() == fecha &&
                               rst.Texto(QStringLiteral("CODIGO")) == codigo &&
                               rst.Texto(QStringLiteral("CASA")) == casa &&
                               rst.Texto(QStringLiteral("NUMERO")) == numero &&
                               rst.Texto(QStringLiteral("LETRA")) == letra;
            if (mismo)
                continue;
            const bool bloqueado =
                std::any_of(lineas.begin(), lineas.end(), [](const Linea &l) { return l.bloquea; });
            if (!bloqueado) {
                // Lines enter the summary only once their movement is deleted. A kept movement
                // adds nothing to it, or its amounts would count twice in the balances.
                if (!movimiento.Depurar(fecha, codigo, casa, numero, letra)) {
                    motivo = kErrorBorrado;
                    return false;
                }
                depurado = true;
                for (const Linea &l : lineas)
                    if (!resumen.Agrego(l.fila)) {
                        motivo = QStringLiteral("Más de 9999 renglones en el Movimiento "
                                                "Resumen. Proceso Cancelado.");
                        return false;
                    }
            }
            lineas.clear();
        }
        // Every movement kept: there is nothing to sum up.
        if (!depurado)
            return true;
        s.Estado(QStringLiteral("Grabando Asto Resumen"));
        if (!graboResumen(p, resumen)) {
            motivo = kErrorResumen;
            return false;
        }
        RutinasSarvel::GraboAuditoria(QStringLiteral("MF"), QStringLiteral("D"), tope, {},
                                      QStringLiteral("MOVFDOSC"));
        // This last write decides the whole attempt: if it fails, the body returns false just as
        // for a failed delete.
        return graboUltimaDepuracion(p);
    });
    if (!bien) {
        if (interrumpido)
            Dialogos::MsgBox(QStringLiteral("Proceso Interrumpido."), Dialogos::Icono::Ninguno,
                             kCierres);
        else if (!motivo.isEmpty())
            Dialogos::MsgBox(motivo, Dialogos::Icono::Critico, kCierres);
        return false;
    }
    // The notice goes out after the transaction has ended well, and not when every movement was
    // kept.
    if (depurado)
        AvisosDeEventos::Aviso(QStringLiteral("6080105"),
                               QStringLiteral("Hasta Fecha: ") +
                                   p.hasta.toString(QStringLiteral("dd/MM/yyyy")));
    return true;
}

} // namespace Cierres
