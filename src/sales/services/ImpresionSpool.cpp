/*
 * Replays a spool file on the printers in a single forward pass. Each line is decoded and parsed,
 * tested against the requested ranges and sent to the output of the printer it names, and a
 * voucher is settled (marked, and renumbered under pre-printed numbering) once a line with another
 * key or the end of the file shows that it is complete. The voucher in progress, the voucher being
 * skipped and the open output are the state carried from line to line. An interruption leaves the
 * voucher in progress unsettled, so printing must come before settling.
 */
#include "ImpresionSpool.h"

#include "Auditoria.h"
#include "ClsClientes.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImpresionWindows.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QFile>

namespace ImpresionSpool {

namespace {

// Lines are grouped into vouchers by this test on consecutive records, so the lines of a voucher
// have to be contiguous in the spool: a line of another voucher in between would settle the first
// one early.
bool mismoComprobante(const SpoolServicios::Clave &a, const SpoolServicios::Clave &b)
{
    return a.cliente == b.cliente && a.interno == b.interno && a.codigo == b.codigo &&
           a.letra == b.letra && a.sucursal == b.sucursal;
}

using Cierre = NumeracionImpresa::Fin;

class Impresion
{
public:
    Impresion(const Pedido &p, const PidoNumero &pido) : m_p(p), m_pido(pido) {}
    Resultado corro(const std::function<bool()> &cancelacionPedida);

private:
    bool admitida(const Linea &l) const;
    bool imprimo(const Linea &l);
    bool cambioImpresora(const QString &impresora);
    void terminoSalida();
    Cierre cierro(const SpoolServicios::Clave &c);
    bool sigueInterno(const SpoolServicios::Clave &c) const;
    QString cuentaDe(const QString &cliente) const;

    // Both are references to the caller's objects, which must outlive this one.
    const Pedido &m_p;
    const PidoNumero &m_pido;
    QString m_hasta, m_numeroDesde, m_numeroHasta;
    // Any value but "S", blank included, means pre-printed numbering. It is read once, so a whole
    // run keeps one mode.
    const bool m_preimpresa = DatosGenerales.VariosPre.trimmed() != QLatin1String("S");
    std::optional<RegistroListado> m_salida;
    std::optional<SpoolServicios::Clave> m_impreso; // the voucher whose lines are printing
    std::optional<SpoolServicios::Clave> m_salteado; // the voucher whose lines are skipped
    Resultado m_r;
};

// The number is the eight characters after the first four of the internal number: "000100000150"
// gives "00000150". Comparing as text works because corro pads the bounds with zeros to the same
// width. The upper customer bound is not tested here, since corro ends the reading there.
bool Impresion::admitida(const Linea &l) const
{
    const QString numero = l.clave.interno.mid(4, 8);
    if (l.clave.cliente < m_p.clienteDesde.trimmed() || numero < m_numeroDesde ||
        numero > m_numeroHasta)
        return false;
    if (m_p.letras == QLatin1String("A"))
        return l.clave.letra == QLatin1String("A") || l.clave.letra == QLatin1String("C");
    if (m_p.letras == QLatin1String("B"))
        return l.clave.letra == QLatin1String("B");
    // Any other choice, "T" included, sets no limit on the letter.
    return true;
}

void Impresion::terminoSalida()
{
    if (m_salida)
        RutinasImpresion::CierroListado(*m_salida);
    // Emptying the optional makes a second call do nothing, so an output is closed once.
    m_salida.reset();
}

// Keeps the open output while the printer stays the same; otherwise closes it before opening the
// next. Lines for printers A, B and A again therefore give three outputs.
bool Impresion::cambioImpresora(const QString &impresora)
{
    if (m_salida && m_salida->Impresora == impresora)
        return true;
    terminoSalida();
    m_salida.emplace();
    m_salida->Destino = QStringLiteral("I");
    m_salida->Impresora = impresora;
    m_salida->Hoja = 0;
    RutinasImpresion::AbroListado(*m_salida);
    if (!m_salida->Cancelado)
        return true;
    // An output cancelled while opening is dropped here, so terminoSalida finds nothing to close
    // later.
    m_salida.reset();
    return false;
}

// False means that the output did not open or was cancelled, and corro then interrupts the run.
bool Impresion::imprimo(const Linea &l)
{
    if (!cambioImpresora(l.impresora))
        return false;
    RegistroListado &r = *m_salida;
    // On this type the font changes are separate calls, so the leading one must precede the text
    // and the trailing one follow it.
    if (r.TipoImpresora == QLatin1String("W")) {
        if (!l.inicio.isEmpty())
            RutinasImpresion::CambioFuenteImpresora(r, l.inicio);
        r.Linea = l.texto;
        RutinasImpresion::ImprimoLinea(r);
        if (!l.fin.isEmpty())
            RutinasImpresion::CambioFuenteImpresora(r, l.fin);
    } else {
        // A direct printer takes the font as its control sequences around the text.
        const auto secuencia = [&r](const QString &modo) {
            // A marker other than "C" or "N" yields no sequence. With "C" before and "N" after,
            // the line sent is the compressed sequence, the text and the normal sequence.
            return (modo == QLatin1String("C")   ? r.FuenteComprimida
                    : modo == QLatin1String("N") ? r.FuenteNormal
                                                 : QString())
                .trimmed();
        };
        r.Linea = secuencia(l.inicio) + l.texto + secuencia(l.fin);
        RutinasImpresion::ImprimoLinea(r);
    }
    return !r.Cancelado;
}

// The current account is looked up by this number, while the spool table is updated by the
// customer's own. A customer that cannot be read, or has no account number, stands for its own
// account.
QString Impresion::cuentaDe(const QString &cliente) const
{
    ClsClientes c;
    c.setConexionActiva(*ConexionGestion);
    if (!c.Leer(cliente) || c.NUMCTACTE().trimmed().isEmpty())
        return cliente;
    return c.NUMCTACTE().trimmed();
}

// Whether the account still holds the voucher under the internal number it was spooled with.
bool Impresion::sigueInterno(const SpoolServicios::Clave &c) const
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CLIENTE=? AND NROINTERNO=? AND "
                       "CODIGO=?"),
        {cuentaDe(c.cliente), c.interno, c.codigo}, 0, 0, *ConexionGestion);
    return rst.Abierto() && !rst.Eof();
}

// The voucher printed: its printed number with its mark under pre-printed numbering, its mark
// alone otherwise.
Cierre Impresion::cierro(const SpoolServicios::Clave &c)
{
    // Shared by both modes: run directly when there is no pre-printed numbering, or handed to
    // Renumero so that the mark goes with the new number.
    const auto marco = [&c] {
        return RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE ") + SpoolServicios::kTabla +
                QStringLiteral(" SET IMPRESO='S' WHERE CLIENTE=? AND NROINTERNO=? AND CODIGO=?"),
            {c.cliente, c.interno, c.codigo}, *ConexionGestion, kTitulo);
    };
    if (!m_preimpresa)
        return marco() ? Cierre::Hecho : Cierre::Detiene;
    return NumeracionImpresa::Renumero(c, cuentaDe(c.cliente), m_p.confirmaNumero, m_pido, marco)
        .fin;
}

Resultado Impresion::corro(const std::function<bool()> &cancelacionPedida)
{
    // The padding makes the bound inclusive of longer codes: "0012" becomes "0012zzz", and a blank
    // one "zzzzzzz", above any numeric code.
    m_hasta = QString(m_p.clienteHasta.trimmed() + QStringLiteral("zzzzzzz")).left(7);
    m_numeroDesde = m_p.numeroDesde.trimmed().rightJustified(8, u'0');
    m_numeroHasta = m_p.numeroHasta.trimmed().isEmpty()
                        ? QStringLiteral("99999999")
                        : m_p.numeroHasta.trimmed().rightJustified(8, u'0');
    QFile f(SpoolServicios::Ruta());
    if (!f.open(QIODevice::ReadOnly)) {
        Dialogos::MsgBox(QStringLiteral("No se puede abrir el archivo ") + f.fileName() +
                             QStringLiteral(": ") + f.errorString(),
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        m_r.interrumpido = true;
        return m_r;
    }
    // Recorded before the first line is printed, so an interrupted run leaves its trace too.
    RutinasSarvel::GraboAuditoria(QStringLiteral("SE"), QStringLiteral("I"),
                                  m_p.clienteDesde.trimmed() + QStringLiteral(" - ") + m_hasta +
                                      QStringLiteral(" - ") + m_numeroDesde +
                                      QStringLiteral(" - ") + m_numeroHasta,
                                  QStringLiteral("Impresion Facturas"), QStringLiteral("SERVICIO"));
    // Settles the voucher in progress, if there is one, and adds it to the right count. False
    // means that the run must stop; with nothing pending the answer is true.
    const auto cierroImpreso = [this] {
        if (!m_impreso)
            return true;
        const Cierre cierre = cierro(*m_impreso);
        m_impreso.reset();
        if (cierre == Cierre::Ausente)
            ++m_r.yaImpresos;
        else if (cierre == Cierre::Hecho)
            ++m_r.impresos;
        return cierre != Cierre::Detiene;
    };
    int numeroLinea = 0;
    while (!m_r.interrumpido && !f.atEnd()) {
        QByteArray bytes = f.readLine();
        ++numeroLinea;
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        Sistema::DejoProcesarEventos();
        // An empty callback switches cancelling off, and the question appears only when the
        // callback reports a request. Answering no lets the run go on with this same line.
        if (cancelacionPedida && cancelacionPedida() &&
            Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?"),
                             Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            m_r.interrumpido = true;
            break;
        }
        const std::optional<Linea> l = LeoLinea(CodePage::desdeWindows1252(bytes));
        if (!l) {
            Dialogos::MsgBox(QStringLiteral("La línea %1 del archivo %2 no tiene el formato del "
                                            "spool de facturas: se detiene la impresión.")
                                 .arg(numeroLinea)
                                 .arg(SpoolServicios::kArchivo),
                             Dialogos::Icono::Critico, kTitulo);
            m_r.interrumpido = true;
            break;
        }
        // Comes before the range tests, because a line outside the ranges also ends the previous
        // voucher.
        if (m_impreso && !mismoComprobante(*m_impreso, l->clave) && !cierroImpreso()) {
            m_r.interrumpido = true;
            break;
        }
        // The spool is in customer order.
        if (l->clave.cliente > m_hasta)
            break;
        if (!admitida(*l))
            continue;
        // The remaining lines of a skipped voucher pass here without another query and without
        // being counted again.
        if (m_salteado && mismoComprobante(*m_salteado, l->clave))
            continue;
        // Only the first line of a voucher gets here with nothing in progress, so the account is
        // queried once per voucher.
        if (!m_impreso) {
            // Renumbered already: printed before with its number, not printed again.
            if (m_preimpresa && !sigueInterno(l->clave)) {
                m_salteado = l->clave;
                ++m_r.yaImpresos;
                continue;
            }
            m_impreso = l->clave;
        }
        if (!imprimo(*l))
            m_r.interrumpido = true;
    }
    // No later key settles the last voucher, so it is done here, unless the run was interrupted.
    if (!m_r.interrumpido && !cierroImpreso())
        m_r.interrumpido = true;
    terminoSalida();
    QString fin = m_r.interrumpido ? QStringLiteral("Proceso Interrumpido")
                                   : QStringLiteral("Proceso Terminado");
    if (m_r.yaImpresos > 0)
        fin += QStringLiteral("\n\n%1 comprobante(s) ya impreso(s) con su número no se "
                              "imprimieron de nuevo.")
                   .arg(m_r.yaImpresos);
    Dialogos::MsgBox(fin, Dialogos::Icono::Informacion, kTitulo);
    return m_r;
}

} // namespace

Resultado Imprimo(const Pedido &pedido, const PidoNumero &pidoNumero,
                  const std::function<bool()> &cancelacionPedida)
{
    Impresion impresion(pedido, pidoNumero);
    return impresion.corro(cancelacionPedida);
}

} // namespace ImpresionSpool
