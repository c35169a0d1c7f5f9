/*
 * Turns the statement lines left by the matching into one fund movement, with a contra line and a
 * bank line for each. GeneroMovimientos gives the posting frame a writer that locks the statement
 * and then rereads, filters, numbers, books and stamps the lines one by one. The header waits for
 * the first line that qualifies, so its flag also tells whether anything was booked. That flag,
 * the interrupt flag and the line counter live in the Generacion object: the writer resets them at
 * each attempt, and they are read after the frame returns.
 */
#include "GeneracionConciliacion.h"

#include "Auditoria.h"
#include "ClsExtracti.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "GrabacionMovfdosi.h"
#include "MovimientoFondos.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasPemrinConciliacion.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QCoreApplication>

namespace GeneracionConciliacion {

namespace {

const QString kMenu = QStringLiteral("CB");
const QString kAlta = QStringLiteral("N");

// The day's first rate of the coded table; 1 when there is none.
double cotizacionDel(const QDate &fecha)
{
    const double primera = RutinasSarvel::PrimeraCotizacionFecha(fecha);
    // The rate is used as a divisor for local accounts, so a zero must not get through; with 1
    // both amounts of a line are equal.
    return primera == 0 ? 1 : primera;
}

// What a statement code that books automatically says of its lines.
struct Contrapartida
{
    // Filled by position, both from the table row and for the bank line in renglon, which leaves
    // the first three empty, so the order of these fields matters.
    QString cuenta, ccosto, anegoc, codEfe;
};
std::optional<Contrapartida> contrapartidaDe(const QString &cuenta, const QString &codigo)
{
    // The account is padded to twelve characters so that the statement code starts at a fixed
    // place in the key.
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI711") +
                                                      cuenta.leftJustified(12) + codigo);
    // Offsets count from zero: offset 7 is the eighth character, the "S" that allows booking, and
    // the contra account takes the twelve from offset 9. A missing row, another mark or a blank
    // account all mean that the line is not booked.
    if (f.isEmpty() || f.mid(7, 1) != QLatin1String("S") || f.mid(9, 12).trimmed().isEmpty())
        return std::nullopt;
    return Contrapartida{f.mid(9, 12).trimmed(), f.mid(29, 12).trimmed(), f.mid(49, 12).trimmed(),
                         f.mid(69, 3).trimmed()};
}

// The number a statement line without one takes: the next of its value code's voucher code
// for the movement's branch; empty when the line has no value code or no number can be taken.
QString numeroNuevo(const QString &codigoValor, const QString &casa, bool &fallo)
{
    const QString valor = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + codigoValor);
    if (valor.isEmpty())
        return {};
    QString clave = QStringLiteral("SI091") + valor.mid(45, 2) + casa;
    int casilla = 1;
    const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
    // An empty number has two meanings and this flag tells them apart: set, the numbering failed
    // and the posting must stop; untouched, the line has no value code and is skipped. The caller
    // therefore has to start it as false.
    fallo = numero.isEmpty();
    return numero;
}

class Generacion
{
public:
    Generacion(const Corrida &c, const Movimiento &m)
        : m_corrida(c), m_cuenta(c.cuenta.trimmed()), m_cotizacion(cotizacionDel(c.fecha))
    {
        // The key is built once and padded as the window pads it, so "3" and "27" become "0003"
        // and "00000027" and the header written is the one whose absence was checked.
        m_clave.fecha = c.fecha;
        m_clave.codigo = m.codigo.trimmed();
        m_clave.casa = m.casa.trimmed().rightJustified(4, QLatin1Char('0')).right(4);
        m_clave.numero = m.numero.trimmed().rightJustified(8, QLatin1Char('0')).right(8);
        m_clave.letra = QStringLiteral("F");
    }

    // Every qualifying line, from the beginning: the posting frame runs it again after a
    // deadlock.
    bool Escribo(const Seguimiento &s)
    {
        // A repeated attempt starts after the earlier one was undone. A header flag still set
        // would book lines without their header, and the counter would not start again at 0001.
        m_cabezaEscrita = false;
        m_interrumpido = false;
        m_rng = 0;
        if (!tomoElExtracto())
            return false;
        for (qint16 i = 0; i < RutinasPemrin::RenglonesExtracto.Cantidad; ++i) {
            // Events go first so that a cancel just given is seen by the question that follows.
            // Both callbacks may be empty, since the caller can leave them out.
            QCoreApplication::processEvents();
            if (s.interrumpo && s.interrumpo()) {
                m_interrumpido = true;
                return false;
            }
            if (!renglon(RutinasPemrin::RenglonesExtracto[i]))
                return false;
            // The count is of movement lines, two for each statement line booked: after three of
            // them it shows 6. Nothing is reported until the header exists.
            if (s.generados && m_cabezaEscrita)
                s.generados(m_rng);
        }
        return true;
    }
    bool CabezaEscrita() const { return m_cabezaEscrita; }
    bool Interrumpido() const { return m_interrumpido; }

private:
    // The statement's lines held until the posting ends, so that a workstation booking the same
    // statement meanwhile waits for this one and then finds its lines booked.
    bool tomoElExtracto()
    {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        // The rows are not used; the query is made for the lock that the dialect's clause adds. A
        // statement without lines is not a failure, an error on the connection is.
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RNG FROM EXTRACTI WHERE FECHA = ? AND CUENTA = ?") +
                Dialecto::Bloqueando(cn.TipoDeBase),
            {m_corrida.fecha, RutinasBaseDatos::ValorTexto(m_cuenta)}, cn.TipoDeCursor,
            cn.UbicacionCursor, cn);
        return !cn.Fallo();
    }

    // Whether a movement born reconciled with this statement already books the line's voucher
    // on the bank account: a run of another workstation booked it since this run's matching.
    bool yaGenerado(const QString &codigo, const QString &numero)
    {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        // The letter "F" and the reconciliation date are the values lineaDeMovimiento gives to a
        // bank line, which is how such a movement is recognised here.
        return RutinasBaseDatos::AbroRecordset(
                   rst,
                   QStringLiteral("SELECT RNG FROM MOVFDOSI WHERE CUENTA = ? AND LETRA = 'F' AND "
                                  "FECCONCIL = ? AND CODCOMP = ? AND NROCOMP = ?"),
                   {RutinasBaseDatos::ValorTexto(m_cuenta), m_corrida.fecha,
                    RutinasBaseDatos::ValorTexto(codigo), RutinasBaseDatos::ValorTexto(numero)},
                   cn.TipoDeCursor, cn.UbicacionCursor, cn) > 0;
    }

    // True also covers a line that is passed over, so one that cannot be booked does not hold back
    // the rest. False makes the whole posting fail.
    bool renglon(const RutinasPemrin::RenglonExtracto &e)
    {
        if (e.Fecha.trimmed().isEmpty())
            return true;
        ClsExtracti linea;
        linea.setConexionActiva(*ConexionGestion);
        if (!linea.Leer(m_corrida.fecha, m_cuenta, e.Rng))
            return true;
        // A line given a voucher since the matching (another workstation booked it, or the
        // user matched it by hand) is no longer this run's to book.
        const QString codigoLeido = linea.CODCONT().trimmed();
        const QString numeroLeido = linea.NROCOMP().trimmed();
        // The work array holds the line as the matching saw it and linea as it is stored now, read
        // after the lock was taken.
        if (codigoLeido != e.Codigo.trimmed() || numeroLeido != e.Numero.trimmed() ||
            (!numeroLeido.isEmpty() && yaGenerado(codigoLeido, numeroLeido)))
            return true;
        const auto contra = contrapartidaDe(m_cuenta, linea.CODEXT());
        if (!contra)
            return true;
        QString numero = e.Numero.trimmed();
        // A line that brings its own number keeps it; the counter is used just for those without
        // one.
        if (numero.isEmpty()) {
            bool fallo = false;
            numero = numeroNuevo(e.Codigo.trimmed(), m_clave.casa, fallo);
            if (fallo)
                return false;
            if (numero.isEmpty())
                return true;
        }
        if (!m_cabezaEscrita && !cabeza())
            return false;
        m_cabezaEscrita = true;
        // The contra account takes this sign and the bank the opposite. A statement "D" of 100
        // gives a debit of 100 on the contra account and a credit of 100 on the bank; any other
        // side gives the reverse.
        const double importe = e.DH == QLatin1String("D") ? e.Importe : -e.Importe;
        const QString &codigo = codigoLeido;
        if (!lineaDeMovimiento(contra->cuenta, importe, *contra, codigo, numero, linea) ||
            !lineaDeMovimiento(m_cuenta, -importe, {{}, {}, {}, contra->codEfe}, codigo, numero,
                               linea))
            return false;
        // The statement line takes the same code and number as the two movement lines. The update
        // also receives the voucher as it was read, and its failure undoes the posting.
        linea.setCODCONT(codigo);
        linea.setNROCOMP(numero);
        return linea.ActualizarConciliacionDesde(codigoLeido, numeroLeido);
    }

    bool cabeza()
    {
        ClsPlanctas banco;
        banco.setConexionActiva(*ConexionGestion);
        banco.Leer(m_cuenta);
        ClsMovfdosc c;
        c.setConexionActiva(*ConexionGestion);
        OperacionesMovimientos::PongoClave(c, m_clave);
        c.setORIGMOV(QStringLiteral("MF"));
        c.setTexto(QStringLiteral("CONCILIACION ") + banco.NOMCUENTA().trimmed());
        if (!c.Grabar(QStringLiteral("I")))
            return false;
        RutinasSarvel::GraboAuditoria(kMenu, kAlta, MovimientoFondos::ClaveAuditoria(m_clave), {},
                                      QStringLiteral("MOVFDOSC"));
        return true;
    }

    // One line of `importe` (positive a debit) on the account; only a bank account's line is
    // born reconciled, with the clearing, due date and cash-flow item of a bank line.
    bool lineaDeMovimiento(const QString &cuenta, double importe, const Contrapartida &datos,
                           const QString &codigo, const QString &numero,
                           const ClsExtracti &extracto)
    {
        ClsPlanctas pc;
        pc.setConexionActiva(*ConexionGestion);
        // The account's type decides, not which of the two lines is being written: a contra
        // account of type "B" also gets the bank data and is born reconciled.
        const bool bancaria = pc.Leer(cuenta) && pc.TIPOCUENTA().trimmed() == QLatin1String("B");
        // The amount is stored without sign because the side goes in dh: -125.456 with two
        // decimals becomes 125.46 on "H".
        const double monto =
            qAbs(RutinasGenerales::RedondeoDecimales(importe, qint16(m_corrida.decimales)));
        RenglonMovfdosi r;
        r.cuenta = cuenta;
        r.ccosto = datos.ccosto;
        r.anegocio = datos.anegoc;
        r.dh = importe < 0 ? QStringLiteral("H") : QStringLiteral("D");
        r.tipo = QStringLiteral("Y");
        // The amount comes in the bank account's currency and the other one is worked out from the
        // rate. With 100 at a rate of 40, a foreign account gives 100 foreign and 4000 local; a
        // local one gives 100 local and 2.50 foreign.
        if (m_corrida.extranjera) {
            r.extranjero = monto;
            r.local = RutinasGenerales::RedondeoImportes(monto * m_cotizacion);
        } else {
            r.local = monto;
            r.extranjero = RutinasGenerales::RedondeoDosDecimales(monto / m_cotizacion);
        }
        r.cotizacion = m_cotizacion;
        r.codComp = codigo;
        r.sucComp = m_clave.casa;
        r.nroComp = numero;
        if (bancaria) {
            r.clearing = QStringLiteral("00");
            // The due date is that of the statement line itself, while the reconciliation date is
            // that of the whole statement, the one yaGenerado searches by.
            r.vencimiento = extracto.FECHARNG();
            r.conciliacion = m_corrida.fecha;
            r.codEfe = datos.codEfe;
        }
        CabeceraMovfdosi cabecera;
        cabecera.codigo = m_clave.codigo;
        cabecera.casa = m_clave.casa;
        cabecera.numero = m_clave.numero;
        cabecera.letra = m_clave.letra;
        cabecera.fecha = m_clave.fecha;
        cabecera.alta = QStringLiteral(".");
        const QString rng = QStringLiteral("%1").arg(++m_rng, 4, 10, QLatin1Char('0'));
        ClsMovfdosi escrita;
        if (!GrabacionMovfdosi::Grabo(*ConexionGestion, cabecera, r, rng, pc, escrita))
            return false;
        RutinasSarvel::GraboAuditoria(kMenu, kAlta, MovimientoFondos::ClaveAuditoria(m_clave) + rng,
                                      {}, QStringLiteral("MOVFDOSI"));
        return true;
    }

    // Held by reference, so the caller's run has to outlive this object.
    const Corrida &m_corrida;
    const QString m_cuenta; // the bank account, as the window may hand it padded
    const double m_cotizacion;
    MovimientoFondos::Clave m_clave;
    bool m_cabezaEscrita = false;
    bool m_interrumpido = false;
    int m_rng = 0;
};

void ningunoGenerado(const Corrida &c)
{
    Dialogos::MsgBox(QStringLiteral("Ningún Movimiento Generado"), Dialogos::Icono::Exclamacion,
                     c.titulo);
}

} // namespace

Fin GeneroMovimientos(const Corrida &corrida, const Movimiento &movimiento,
                      const Seguimiento &seguimiento)
{
    if (RutinasPemrin::RenglonesExtracto.Cantidad == 0) {
        ningunoGenerado(corrida);
        return Fin::Interrumpido;
    }
    // Declared outside the writer so that its flags can still be read once the posting has ended.
    Generacion g(corrida, movimiento);
    PosteoDocumento::Posteo posteo;
    posteo.titulo = corrida.titulo;
    posteo.escritores = {[&] { return g.Escribo(seguimiento); }};
    if (PosteoDocumento::Registro(posteo) != PosteoDocumento::Fin::Registrado || g.Interrumpido())
        return Fin::Interrumpido;
    // The posting can end well with nothing written, when every line was passed over; the user is
    // told, and the result is the same as for an interrupted run.
    if (!g.CabezaEscrita()) {
        ningunoGenerado(corrida);
        return Fin::Interrumpido;
    }
    return Fin::Terminado;
}

// Adapts the window's run to this module: the statement date becomes the date of the movement, and
// currency "E" means that the amounts are foreign. The temporary structures last until the call
// returns, which is as long as the references to them are needed.
bool GeneroDeLaConciliacion(Conciliacion::Corrida &c, const Conciliacion::PedidoGeneracion &p,
                            const std::function<void(int)> &cuento)
{
    return GeneroMovimientos(
               {c.titulo, c.fechaExtracto, c.cuenta, c.moneda == QLatin1String("E"), c.decimales},
               {p.codigo, p.casa, p.numero}, {c.interrumpo, cuento}) == Fin::Terminado;
}

} // namespace GeneracionConciliacion
