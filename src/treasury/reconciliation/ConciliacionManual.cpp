/*
 * Settles one book entry against one or more statement entries held in the shared work arrays
 * RenglonesMovimientos and RenglonesExtracto. Elijo fixes the entry and its target, Marco moves
 * statement entries in and out of the running total, and Confirmo writes the marked ones once the
 * two amounts agree; Cancelo ends the choice. Entries are referred to by array position, so a
 * position is good only until Confirmo closes the arrays up.
 */
#include "ConciliacionManual.h"

#include "ApareoConciliacion.h"
#include "ClsExtracti.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasPemrinConciliacion.h"
#include "Transaccion.h"

using RutinasPemrin::RenglonesExtracto;
using RutinasPemrin::RenglonesMovimientos;

ConciliacionManual::ConciliacionManual(int decimales, const QDate &fecha, const QString &cuenta)
    : m_decimales(decimales), m_fecha(fecha), m_cuenta(cuenta.trimmed())
{
}

double ConciliacionManual::redondeo(double valor) const
{
    // Target and total both pass through here, which is what lets Confirmo compare them with a
    // plain !=. Unrounded, 0.1 + 0.2 would differ from 0.3.
    return RutinasGenerales::RedondeoDecimales(valor, qint16(m_decimales));
}

int ConciliacionManual::Igual(int movimiento) const
{
    if (movimiento < 0 || movimiento >= RenglonesMovimientos.Cantidad)
        return -1;
    const RutinasPemrin::RenglonMovimiento &m = RenglonesMovimientos[qint16(movimiento)];
    for (qint16 i = 0; i < RenglonesExtracto.Cantidad; ++i) {
        const RutinasPemrin::RenglonExtracto &e = RenglonesExtracto[i];
        // A blank Fecha marks a removed entry. The amounts are compared unsigned, as the side is
        // already tested by DH, and with several equal entries the lowest position wins.
        if (!e.Fecha.trimmed().isEmpty() && e.DH != m.DH && e.Importe == m.Importe)
            return i;
    }
    return -1;
}

bool ConciliacionManual::Elijo(int movimiento)
{
    if (movimiento < 0 || movimiento >= RenglonesMovimientos.Cantidad)
        return false;
    const RutinasPemrin::RenglonMovimiento &m = RenglonesMovimientos[qint16(movimiento)];
    if (m.Fecha.trimmed().isEmpty())
        return false;
    // Marks are not touched here, so an earlier choice has to be ended with Cancelo before another
    // is made, or the zero total would not agree with them.
    m_elegido = movimiento;
    m_objetivo = redondeo(Conciliacion::SignoLibros(m.DH, m.Importe));
    m_total = 0;
    return true;
}

bool ConciliacionManual::Marco(int extracto)
{
    if (m_elegido < 0 || extracto < 0 || extracto >= RenglonesExtracto.Cantidad)
        return false;
    RutinasPemrin::RenglonExtracto &e = RenglonesExtracto[qint16(extracto)];
    if (e.Fecha.trimmed().isEmpty())
        return false;
    const bool marca = e.Marca != QLatin1String("<");
    e.Marca = marca ? QStringLiteral("<") : QStringLiteral(" ");
    const double importe = Conciliacion::SignoExtracto(e.DH, e.Importe);
    // Entries with signed amounts 100 and 200 bring the total to 100 and then 300; unmarking the
    // first leaves 200.
    m_total = redondeo(m_total + (marca ? importe : -importe));
    return true;
}

bool ConciliacionManual::Confirmo()
{
    if (m_elegido < 0 || m_total != m_objetivo)
        return false;
    RutinasPemrin::RenglonMovimiento &m = RenglonesMovimientos[qint16(m_elegido)];
    bool cambiada = false;
    {
        Transaccion t(*ConexionGestion);
        bool bien = t.Iniciada();
        for (qint16 i = 0; bien && i < RenglonesExtracto.Cantidad; ++i) {
            const RutinasPemrin::RenglonExtracto &e = RenglonesExtracto[i];
            if (e.Marca != QLatin1String("<"))
                continue;
            ClsExtracti l;
            l.setConexionActiva(*ConexionGestion);
            l.setFecha(m_fecha);
            l.setCuenta(m_cuenta);
            l.setRNG(e.Rng);
            l.setCODCONT(m.Codigo);
            l.setNROCOMP(m.Numero);
            qint32 afectados = 0;
            // The code and number passed are the reference as read, while the setters hold the new
            // one from the book entry. Zero rows affected means that the line no longer carries
            // the old reference.
            bien = l.ActualizarConciliacionSi(e.Codigo, e.Numero, afectados);
            if (bien && afectados == 0) {
                cambiada = true;
                bien = false;
            }
        }
        if (!bien || !t.commit()) {
            if (cambiada)
                Dialogos::MsgBox(QStringLiteral("Los datos han sido cambiados por otra terminal. "
                                                "Oprima ACEPTAR para volver a intentar."),
                                 Dialogos::Icono::Informacion,
                                 QStringLiteral("Conciliación Manual"));
            return false;
        }
    }
    // The arrays change only after the commit, so a failed attempt leaves entries, marks and total
    // ready for another try.
    for (qint16 i = 0; i < RenglonesExtracto.Cantidad; ++i) {
        RutinasPemrin::RenglonExtracto &e = RenglonesExtracto[i];
        if (e.Marca == QLatin1String("<"))
            e = {};
    }
    m = {};
    RutinasPemrin::CompactoMovimientos();
    RutinasPemrin::CompactoExtracto();
    // Comes after the compacting, because m_elegido would now point at a different entry or past
    // the end.
    Cancelo();
    return true;
}

void ConciliacionManual::Cancelo()
{
    for (qint16 i = 0; i < RenglonesExtracto.Cantidad; ++i)
        RenglonesExtracto[i].Marca = QStringLiteral(" ");
    m_elegido = -1;
    m_objetivo = 0;
    m_total = 0;
}
