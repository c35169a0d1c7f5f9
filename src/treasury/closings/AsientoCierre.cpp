/*
 * Builds the accounting entry for the funds movements of a period, as a summary or in detail, and
 * delivers it as a file, a listing or a direct import. GeneroAsiento leads the run: resumido or
 * detallado reads the movements and passes signed lines to one Escritura, which encodes them in
 * memory, prints them and keeps the running totals. Nothing leaves memory until those totals come
 * to zero. Then the order matters: import first, next the commit of the movements' marks, then the
 * file, and last the period, so that a failure stops the steps that depend on it.
 */
#include "AsientoCierre.h"

#include "AvisosDeEventos.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroAsiento.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasPemrinAsientos.h"
#include "RutinasPemrinFondos.h"
#include "RutinasSarvelCuentas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>

namespace Cierres {

namespace {

using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;
using RutinasPemrin::CompletoEspacios;

const QString kTitulo = QStringLiteral("Generación Asiento Contable");

// Brings codes to one form, trimmed and filled to 12, so that the same account or cost centre
// gives the same key however it was stored.
QString doce(const QString &texto)
{
    return CompletoEspacios(texto.trimmed(), 12);
}

QString fechaVista(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// Whether a movement code lies outside the range asked; a blank end does not bound it.
bool fueraDeRango(const ParametrosAsiento &p, const QString &codigo)
{
    // Both ends are included and the comparison is by text, not by number: with "05" as the start
    // and a blank end, "03" is out and "07" is in, but "9" comes after "10". Codes therefore need
    // the same width to sort as numbers do.
    const QString desde = p.codigoDesde.trimmed(), hasta = p.codigoHasta.trimmed();
    const QString c = codigo.trimmed();
    return (!desde.isEmpty() && c < desde) || (!hasta.isEmpty() && c > hasta);
}

// The listing "Asiento Contable del Periodo": 131 columns, each line with the voucher shown on
// the first line of its entry (or movement), and the balance control at the end.
class ListadoAsientoFondos final
{
public:
    // The member order counts: m_titulo must exist before m_pag, which receives it. The heading
    // callback holds `this`, so the object has to stay where it was built; GeneroAsiento makes it
    // in place inside an optional.
    ListadoAsientoFondos(RegistroListado &r, const QDate &desde, const QDate &hasta)
        : m_r(r), m_titulo(QStringLiteral("Asiento Contable del Periodo ") + fechaVista(desde) +
                           QStringLiteral(" al ") + fechaVista(hasta)),
          m_pag(r, m_titulo, [this](bool primera) { encabezado(primera); })
    {
        // The listing's pages carry a heading of their own, not the common one.
        m_pag.carta({});
        // Starts from blank cells, so that none left from before passes into this listing.
        CeldasListado.assign(12, CeldaListado());
    }

    // Prints the entry's text between two blank lines. Room is asked for before each line, as a
    // page may end inside the block, and false goes back as soon as the listing refuses one.
    bool Bloque(const QString &texto)
    {
        for (const QString &l : {QString(), texto, QString()}) {
            if (!m_pag.lugar())
                return false;
            if (!l.isEmpty())
                PongoCeldas({QStringLiteral("$") + l});
            if (!m_pag.linea(l))
                return false;
        }
        return true;
    }

    // The printed line adds up to the 131 columns of the heading: 24 + 12 + 1 + 30 + 1 + 12 + 1 +
    // 12 + 1 + 1 + 1 + 18 + 1 + 16. The cells, in contrast, repeat the voucher on every line, with
    // its number uncut.
    bool Linea(const RutinasPemrin::LineaAsiento &l, bool conComprobante)
    {
        if (!m_pag.lugar())
            return false;
        QString cuenta = l.Cuenta;
        const QString nombre = RutinasSarvel::LeoCuentaContable(cuenta).Nombre;
        const QString fecha = l.Fecha.toString(QStringLiteral("ddMMyy"));
        const QString numero = l.Numero.right(6);
        // Date, entry, code and the last six of the number take 6 + 1 + 6 + 1 + 2 + 1 + 6 = 23 of
        // the 24 columns; on the following lines of an entry the space stays blank.
        const QString comprobante =
            conComprobante ? fecha + u' ' + l.Asiento + u' ' + l.Codigo + u' ' + numero : QString();
        const double extranjero = l.ImpExtr;
        PongoCeldas({QStringLiteral("$") + fecha, QStringLiteral("$") + l.Asiento,
                     QStringLiteral("$") + l.Codigo, QStringLiteral("$") + l.Numero,
                     QStringLiteral("$") + l.Cuenta.trimmed(),
                     QStringLiteral("$") + nombre.trimmed(),
                     QStringLiteral("$") + l.CCosto.trimmed(),
                     QStringLiteral("$") + l.ANegocio.trimmed(), QStringLiteral("$") + l.DH,
                     celda(l.ImpLocal, DatosGenerales.DecimalImporte), celda(extranjero, 2)});
        return m_pag.linea(CompletoEspacios(comprobante, 24) + CompletoEspacios(l.Cuenta, 12) +
                           u' ' + CompletoEspacios(nombre, 30) + u' ' +
                           CompletoEspacios(l.CCosto, 12) + u' ' +
                           CompletoEspacios(l.ANegocio, 12) + u' ' + l.DH + u' ' +
                           cifra(l.ImpLocal, DatosGenerales.DecimalImporte) + u' ' +
                           cifra(extranjero, 2).right(16));
    }

    // Prints the signed sums of the whole run under the amount columns. GeneroAsiento calls it
    // before it tests the balance, so the listing of an entry that does not balance shows the
    // difference.
    void Totales(double local, double extranjero)
    {
        if (!m_pag.lugar())
            return;
        PongoCeldas({QStringLiteral("$CONTROL DE BALANCEO"),
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     celda(local, DatosGenerales.DecimalImporte),
                     celda(extranjero, 2)});
        m_pag.linea(QStringLiteral("         CONTROL DE BALANCEO                        ") +
                    QString(44, u' ') + cifra(local, DatosGenerales.DecimalImporte) + u' ' +
                    cifra(extranjero, 2).right(16));
    }

    bool Impreso() const { return m_pag.impreso(); }
    // The listing ends well only if the run did and something was printed.
    void Termino(bool bien) { PaginasListado::Termino(m_r, bien && m_pag.impreso()); }

private:
    // Amounts are formatted 18 wide; the callers cut the foreign one to its last 16 to stay within
    // the 131 columns.
    static QString cifra(double valor, int decimales)
    {
        return RutinasImpresion::FormateoImporte(qint16(decimales), valor, 18, 0, true);
    }
    // Number cells start with "#" and text cells with "$". The fixed notation keeps large amounts
    // from turning into exponents.
    static QString celda(double valor, int decimales)
    {
        return QStringLiteral("#") + QString::number(valor, 'f', decimales);
    }

    // Called by m_pag for its pages.
    void encabezado(bool primera)
    {
        const QString raya(131, u'-');
        m_pag.linea(RutinasPemrin::CompletoEspacios(DatosGenerales.NombreEmpresa, 40) +
                    QString(77, u' ') + QStringLiteral("Pag.Nro.:") +
                    QString::number(m_r.HojaActual));
        m_pag.linea(QStringLiteral("Fecha : ") + m_r.Fecha);
        // Centres the title: with two dates of ten characters it is 53 long, so (131 - 53) / 2 - 1
        // gives 38 blanks. The lower bound of 0 covers a title wider than the page.
        m_pag.linea(QString(std::max(0, int(131 - m_titulo.size()) / 2 - 1), u' ') + m_titulo);
        m_pag.linea(raya);
        // The cells get their headings once, while the printed ones return on each page.
        if (primera)
            PongoCeldas({QStringLiteral("FECHA"), QStringLiteral("N.ASTO"), QStringLiteral("CC"),
                         QStringLiteral("N.COMPR."), QStringLiteral("NRO DE CTA"),
                         QStringLiteral("NOMBRE"), QStringLiteral("C.COSTO"),
                         QStringLiteral("A.NEGOCIO"), QStringLiteral("DH"),
                         QStringLiteral("IMPORTE"), QStringLiteral("IMPORTE M.E.")});
        m_pag.linea(QStringLiteral("FECHA  N.ASTO CC N.CMP. NRO DE CTA   NOMBRE DE LA CUENTA       "
                                   "     C.CTO.       A.NEGOCIO    DH           IMPORTE   "
                                   "IMPORTE M.EXT."));
        m_pag.linea(raya);
    }

    RegistroListado &m_r;
    const QString m_titulo;
    PaginasListado m_pag;
};

// The entry that the lines being written belong to.
struct Entrada
{
    // The date of the entry, which can be the period's end; fechaMov below keeps the movement's
    // own date, and only format 6 records it.
    QDate fecha;
    QString asiento;
    QString texto;
    QString codigo, casa, numero; // the header voucher
    QDate fechaMov;
    QString letra;
};

// A line to enter, its amounts signed (a credit negative).
struct Aporte
{
    QString cuenta, ccosto, anegocio;
    QString codigo, casa, numero;
    double local = 0, extranjero = 0;
    std::optional<double> cotizacion; // the line's own; else worked out from the amounts
    QString concepto, letra;
    QDate fechaMov;
};

// The records and the listing of a run, and the entry's totals.
class Escritura
{
public:
    // Keeps a reference to the parameters and a pointer to the listing, which may be null for a
    // run without one; both must outlive it.
    Escritura(const ParametrosAsiento &p, ListadoAsientoFondos *listado)
        : m_p(p), m_listado(listado)
    {
        m_buffer.open(QIODevice::WriteOnly);
    }

    // The entry's header record (version 3) and its listing block.
    bool Abro(const Entrada &e, bool cabeceraAntes)
    {
        // The entry is stored first because the header record is built from it. Line numbers and
        // the voucher flag start again here, but the totals and the record count run on over all
        // entries of the run.
        m_entrada = e;
        m_renglon = 0;
        m_primera = true;
        if (cabeceraAntes && !Cabecera())
            return false;
        return !m_listado || m_listado->Bloque(e.texto);
    }
    bool Cabecera()
    {
        if (m_p.formato != 3 || !m_p.generaArchivo)
            return true;
        RutinasPemrin::LineaAsiento r = base();
        r.Renglon = 0;
        r.Codigo = m_entrada.codigo;
        r.Casa = m_entrada.casa;
        r.Numero = m_entrada.numero;
        return graba(r);
    }
    // A line with both amounts 0 is not made.
    bool Escribo(const Aporte &a)
    {
        // Leaving before the number is taken keeps the line numbers of the entry without gaps.
        if (a.local == 0 && a.extranjero == 0)
            return true;
        RutinasPemrin::LineaAsiento r = base();
        r.Renglon = ++m_renglon;
        r.Cuenta = a.cuenta;
        r.CCosto = a.ccosto;
        // Outside format 6 the business area is dropped here, so the listing, which prints this
        // same record, shows it blank too.
        r.ANegocio = m_p.formato == 6 ? a.anegocio : QString();
        r.Codigo = a.codigo;
        r.Casa = a.casa;
        r.Numero = a.numero;
        // The local amount decides the side; the foreign one does so only when the local is 0. A
        // line of 0 and -50 is thus a credit of 50 in foreign currency.
        const bool haber = a.local < 0 || (a.local == 0 && a.extranjero < 0);
        r.DH = haber ? QStringLiteral("H") : QStringLiteral("D");
        r.ImpLocal = std::abs(a.local);
        const bool mismoSigno = (a.local < 0) == (a.extranjero < 0);
        // Both amounts lose their sign to the D or H, unless they point opposite ways: -100 and
        // -50 give H, 100 and 50, while 100 and -50 give D, 100 and -50, so the foreign amount
        // still counts against the side.
        r.ImpExtr = a.local == 0 || mismoSigno ? std::abs(a.extranjero) : -std::abs(a.extranjero);
        r.Concepto = a.concepto;
        r.Letra = a.letra;
        if (m_p.formato == 6) {
            // The implied rate is taken from the record's amounts, so it has to come after they
            // are set.
            r.Cotizacion = a.cotizacion ? *a.cotizacion
                                        : RutinasPemrin::CotizacionImplicita(r.ImpLocal, r.ImpExtr);
            r.FechaMov = a.fechaMov;
        }
        // The record goes first: a line that could not be encoded is neither added to the totals
        // nor printed.
        if (m_p.generaArchivo && !graba(r))
            return false;
        // Rounding after each sum removes the binary remainder (0.1 + 0.2 - 0.3 is not exactly 0
        // in doubles). The balance test in GeneroAsiento compares with 0 and depends on it.
        m_local = RedondeoImportes(m_local + a.local);
        m_extranjero = RedondeoDosDecimales(m_extranjero + a.extranjero);
        // The exchange clears the flag as it is read, so only the first line of an entry prints
        // its voucher.
        if (m_listado && !m_listado->Linea(r, std::exchange(m_primera, false)))
            return false;
        return true;
    }

    int Registros() const { return m_registros; }
    double Local() const { return m_local; }
    double Extranjero() const { return m_extranjero; }
    const QByteArray &Datos() const { return m_datos; }

private:
    // The fields that header and lines share, taken from the current entry; Abro must have run
    // before. Format 6 adds the adjustment date, the origin and the movement's own date and
    // letter.
    RutinasPemrin::LineaAsiento base() const
    {
        RutinasPemrin::LineaAsiento r;
        r.Fecha = m_entrada.fecha;
        r.Asiento = m_entrada.asiento;
        r.Texto = m_entrada.texto;
        r.Reversion = QStringLiteral("N");
        r.CodigoAsiento = m_entrada.codigo;
        r.CasaAsiento = m_entrada.casa;
        r.NumeroAsiento = m_entrada.numero;
        if (m_p.formato == 6) {
            r.FAjuste = m_entrada.fecha;
            r.Origen = QStringLiteral("MF");
            r.FechaMovAsiento = m_entrada.fechaMov;
            r.LetraAsiento = m_entrada.letra;
        }
        return r;
    }
    bool graba(const RutinasPemrin::LineaAsiento &r)
    {
        if (!RutinasPemrin::GraboRegistroAsiento(m_buffer, m_p.formato, r))
            return false;
        ++m_registros;
        return true;
    }

    const ParametrosAsiento &m_p;
    // Not owned; null when no listing was asked for.
    ListadoAsientoFondos *m_listado;
    QByteArray m_datos;
    // Writes straight into m_datos, which is declared before it and so exists first and is
    // destroyed last.
    QBuffer m_buffer{&m_datos};
    Entrada m_entrada;
    int m_renglon = 0;
    int m_registros = 0;
    bool m_primera = true;
    double m_local = 0, m_extranjero = 0;
};

// The summary entry: every funds account's lines of the period added up by key.
bool resumido(const ParametrosAsiento &p, const Seguimiento &s, Escritura &e)
{
    // Reads the chart account by account and gathers the lines in memory; nothing is written or
    // printed until the reading has ended. A cancel, too many rows or no rows at all return false
    // with no entry opened.
    clsConexion &cn = *ConexionGestion;
    Recordset cuentas;
    RutinasPemrin::AbroPlanCuentas(cuentas, {}, QStringLiteral("ORDER BY CTCONTABLE, NROCUENTA"));
    const qint32 total = RutinasPemrin::CuentoRegistros(cuentas);
    ResumenAsiento resumen;
    int leidas = 0;
    for (; !cuentas.Eof(); cuentas.MoveNext()) {
        s.Avance(++leidas, total);
        const QString cuenta = cuentas.Texto(QStringLiteral("NROCUENTA"));
        // Several funds accounts may lead to the same accounting account, and their lines then
        // meet in one row.
        const QString contable = doce(cuentas.Texto(QStringLiteral("CTCONTABLE")));
        // An account that does not ask for cost centre or business area gets blanks there, so
        // lines that differ only in these are added together.
        const bool conCentro = cuentas.Texto(QStringLiteral("GENCCOSTO")) == QLatin1String("S");
        const bool conArea = cuentas.Texto(QStringLiteral("GENANEGOC")) == QLatin1String("S");
        Recordset lineas;
        RutinasBaseDatos::AbroRecordset(
            lineas,
            QStringLiteral("SELECT * FROM MOVFDOSI WHERE FECHA >= ? AND FECHA <= ? AND CUENTA = ? "
                           "ORDER BY CUENTA, CCOSTO, FECHA, CODIGO, CASA, NUMERO, LETRA, RNG"),
            {p.desde, p.hasta, cuenta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        for (; !lineas.Eof(); lineas.MoveNext()) {
            if (s.Cancelado())
                return false;
            const QString codigo = lineas.Texto(QStringLiteral("CODIGO"));
            s.Movimiento(lineas.Fields(QStringLiteral("FECHA")).toDate(),
                         codigo + u' ' + lineas.Texto(QStringLiteral("CASA")) + u'-' +
                             lineas.Texto(QStringLiteral("NUMERO")),
                         0, cuenta);
            if (fueraDeRango(p, codigo))
                continue;
            FilaResumen f;
            // The side travels with amounts that are still as stored; the sign is applied when the
            // rows are written.
            f.dh = lineas.Texto(QStringLiteral("DH")).left(1);
            f.cuenta = contable;
            f.ccosto = conCentro ? doce(lineas.Texto(QStringLiteral("CCOSTO"))) : doce({});
            f.anegocio = conArea ? doce(lineas.Texto(QStringLiteral("ANEGOC"))) : doce({});
            f.local = RedondeoImportes(lineas.Fields(QStringLiteral("IMPLOCAL")).toDouble());
            f.extranjero =
                RedondeoDosDecimales(lineas.Fields(QStringLiteral("IMPEXTR")).toDouble());
            // Dropped here so that a line with no amounts does not use up one of the limited rows.
            if (f.local == 0 && f.extranjero == 0)
                continue;
            // False means that a new row was needed and the limit was reached; lines for rows
            // already there are still accepted.
            if (!resumen.Agrego(f)) {
                Dialogos::MsgBox(QStringLiteral("Mas de 9990 Renglones"),
                                 Dialogos::Icono::Exclamacion, kTitulo);
                return false;
            }
        }
    }
    if (resumen.Filas().empty()) {
        Dialogos::MsgBox(QStringLiteral("Ningún Renglón Generado"), Dialogos::Icono::Exclamacion,
                         kTitulo);
        return false;
    }
    resumen.Ordeno();

    // The summary is one entry dated at the end of the period, under the voucher given in the
    // parameters, with the text cut to 50.
    const Entrada entrada{p.hasta,        p.asiento,    p.texto.left(50), p.codigoComp,
                          p.sucursalComp, p.numeroComp, p.hasta,          {}};
    // Version 3 writes the entry's header record after its lines.
    if (!e.Abro(entrada, p.formato != 3))
        return false;
    for (const FilaResumen &f : resumen.Filas()) {
        // Anything but "H" counts as a debit. No rate is set below, so Escribo works it out from
        // the amounts in format 6.
        const double signo = f.dh == QLatin1String("H") ? -1 : 1;
        Aporte a;
        a.cuenta = f.cuenta;
        a.ccosto = f.ccosto;
        a.anegocio = f.anegocio;
        a.codigo = p.codigoComp;
        a.casa = p.sucursalComp;
        a.numero = p.numeroComp;
        a.local = RedondeoImportes(signo * f.local);
        a.extranjero = RedondeoDosDecimales(signo * f.extranjero);
        a.fechaMov = p.hasta;
        if (!e.Escribo(a))
            return false;
    }
    // The header still describes the right entry, because Escritura keeps the one that Abro
    // received.
    return p.formato != 3 || e.Cabecera();
}

// The detailed entries: one per movement (per day under "CASP"), each movement marked
// generated in direct mode.
bool detallado(const ParametrosAsiento &p, const Seguimiento &s, Escritura &e, bool directo,
               bool marca)
{
    // `directo` lets the generated mark filter the movements, and `marca` writes it. They differ
    // in a run without a file, which filters but marks nothing. With `marca`, the caller has a
    // transaction open and undoes the marks if this returns false.
    clsConexion &cn = *ConexionGestion;
    QString sentencia = QStringLiteral("SELECT * FROM MOVFDOSC WHERE FECHA >= ? AND FECHA <= ?");
    // The test for NULL is needed because in SQL a NULL compared with 'S' is neither equal nor
    // different, and unmarked movements would be lost. Other conditions take the movements marked
    // or not.
    if (directo && p.condicion == QLatin1String("G"))
        sentencia += QStringLiteral(" AND GENERADO = 'S'");
    else if (directo && p.condicion == QLatin1String("N"))
        sentencia += QStringLiteral(" AND (GENERADO IS NULL OR GENERADO <> 'S')");
    // The date has to lead the order: under "CASP" a day's movements share an entry only if they
    // come one after another.
    sentencia += QStringLiteral(" ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA");
    Recordset movimientos;
    RutinasBaseDatos::AbroRecordset(movimientos, sentencia, {p.desde, p.hasta}, cn.TipoDeCursor,
                                    cn.UbicacionCursor, cn);
    const qint32 total = RutinasPemrin::CuentoRegistros(movimientos);
    const bool casp = DatosGenerales.NMOD.trimmed() == QLatin1String("CASP");
    const bool bimonetario = DatosGenerales.PeriodoFondos.TipoContab == QLatin1String("B");
    // Advances on a copy; the number in the parameters stays that of the first entry.
    QString asiento = p.asiento;
    std::optional<QDate> anterior;
    int leidos = 0;
    for (; !movimientos.Eof(); movimientos.MoveNext()) {
        s.Avance(++leidos, total);
        if (s.Cancelado())
            return false;
        const QDate fecha = movimientos.Fields(QStringLiteral("FECHA")).toDate();
        const QString codigo = movimientos.Texto(QStringLiteral("CODIGO"));
        const QString casa = movimientos.Texto(QStringLiteral("CASA"));
        const QString numero = movimientos.Texto(QStringLiteral("NUMERO"));
        const QString letra = movimientos.Texto(QStringLiteral("LETRA"));
        const QString texto = movimientos.Texto(QStringLiteral("TEXTO"));
        // Movements out of range are passed over before the numbering, so they use up no entry
        // number.
        if (fueraDeRango(p, codigo))
            continue;
        s.Movimiento(fecha, codigo + u' ' + casa + u'-' + numero, 0, {});
        // With movements on days 1, 1 and 2, "CASP" makes two entries, the first holding both
        // movements of day 1; without it there are three. The first movement opens the entry with
        // the starting number, and Sequence gives the next one from the second entry on.
        const bool sigue = casp && anterior && *anterior == fecha;
        if (anterior && !sigue) {
            asiento = RutinasPemrin::Sequence(asiento);
            if (asiento.isEmpty()) {
                Dialogos::MsgBox(QStringLiteral("No hay más números de asiento."),
                                 Dialogos::Icono::Exclamacion, kTitulo);
                return false;
            }
        }
        anterior = fecha;
        // The entries may all be dated at the end of the period, but the grouping above still goes
        // by the movement's date.
        const QDate fechaAsiento = p.fechaCierre ? p.hasta : fecha;
        const bool caspSeis = casp && p.formato == 6;
        if (!sigue) {
            // In an entry for a whole day, the voucher and letter are those of its first movement.
            const Entrada entrada{fechaAsiento,
                                  asiento,
                                  caspSeis ? QStringLiteral("MOVIMIENTOS DE FONDOS DEL DIA ") +
                                                 fechaVista(fecha)
                                           : texto.left(50),
                                  codigo,
                                  casa,
                                  numero,
                                  fecha,
                                  letra};
            if (!e.Abro(entrada, true))
                return false;
        }
        // The values follow the order of the placeholders in both statements below, the update and
        // the reading of the lines.
        const QVariantList clave{fecha, codigo, casa, numero, letra};
        if (marca && !RutinasBaseDatos::EjecutoSentencia(
                         QStringLiteral("UPDATE MOVFDOSC SET GENERADO = 'S' WHERE FECHA = ? AND "
                                        "CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ?"),
                         clave, cn, QStringLiteral("Actualiza Generado Movimiento Fondos")))
            return false;
        Recordset lineas;
        RutinasBaseDatos::AbroRecordset(
            lineas,
            QStringLiteral("SELECT * FROM MOVFDOSI WHERE FECHA = ? AND CODIGO = ? AND CASA = ? AND "
                           "NUMERO = ? AND LETRA = ? ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA, "
                           "RNG"),
            clave, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // Counts the lines read, for the progress display; the numbers in the records are kept by
        // Escritura and leave out the lines not made.
        int renglones = 0;
        for (; !lineas.Eof(); lineas.MoveNext()) {
            const QString cuenta = lineas.Texto(QStringLiteral("CUENTA"));
            s.Movimiento(fecha, codigo + u' ' + casa + u'-' + numero, ++renglones, cuenta);
            Recordset plan;
            // A line whose account is not in the chart stays out of the entry and of the totals.
            if (RutinasPemrin::AbroPlanCuentas(plan, cuenta) <= 0 || plan.Eof())
                continue;
            const double signo = lineas.Texto(QStringLiteral("DH")) == QLatin1String("H") ? -1 : 1;
            Aporte a;
            a.cuenta = doce(plan.Texto(QStringLiteral("CTCONTABLE")));
            a.ccosto = lineas.Texto(QStringLiteral("CCOSTO"));
            a.anegocio = lineas.Texto(QStringLiteral("ANEGOC"));
            // In format 6 under "CASP" the lines carry the voucher and text of the movement, which
            // tell the movements apart inside the day's entry; otherwise they carry their own.
            a.codigo = caspSeis ? codigo : lineas.Texto(QStringLiteral("CODCOMP"));
            a.casa = casa;
            a.numero = caspSeis ? numero : lineas.Texto(QStringLiteral("NROCOMP"));
            a.local =
                RedondeoImportes(signo * lineas.Fields(QStringLiteral("IMPLOCAL")).toDouble());
            // Without two-currency accounting the foreign amount is 0, so a line that has nothing
            // else is not made.
            a.extranjero = bimonetario
                               ? RedondeoDosDecimales(
                                     signo * lineas.Fields(QStringLiteral("IMPEXTR")).toDouble())
                               : 0;
            // Set for each detailed line, even when the field is empty and gives 0, so the implied
            // rate is not used here.
            a.cotizacion = lineas.Fields(QStringLiteral("COTIZACION")).toDouble();
            a.concepto = caspSeis ? texto.left(30) : lineas.Texto(QStringLiteral("CONCEPTO"));
            a.letra = letra;
            a.fechaMov = fecha;
            if (!e.Escribo(a))
                return false;
        }
    }
    return true;
}

// The file put in place whole, replacing the one there; nothing of a failed write is left.
bool comprometo(const QString &ruta, const QByteArray &datos)
{
    QSaveFile archivo(ruta);
    // QSaveFile writes to a temporary file and commit() puts it in the place of the old one. If
    // the open, the write or the commit fails, the function goes on to the notice and the previous
    // file remains.
    if (archivo.open(QIODevice::WriteOnly) && archivo.write(datos) == datos.size() &&
        archivo.commit())
        return true;
    AvisoArchivo(ruta, archivo.errorString(), QStringLiteral("Abrir Archivo"));
    return false;
}

// The entries loaded into the accounting database from a copy beside the file, so that the file
// itself is only written once they are in.
bool importo(const ParametrosAsiento &p, const QByteArray &datos)
{
    // Qt replaces the X's with a unique name and deletes the copy when the object goes out of
    // scope, which is after the import has returned.
    QTemporaryFile copia(QFileInfo(p.archivo).absolutePath() + QStringLiteral("/ACFDOS-XXXXXX"));
    // The flush brings a failed write to light here, before the import could read an incomplete
    // copy.
    if (!copia.open() || copia.write(datos) != datos.size() || !copia.flush()) {
        AvisoArchivo(copia.fileName(), copia.errorString(), QStringLiteral("Abrir Archivo"));
        return false;
    }
    // Closing releases the file for the import to open; the copy and its name remain.
    copia.close();
    return RutinasPemrin::ImportoAsientosContables(QStringLiteral("MF"), QString::number(p.formato),
                                                   copia.fileName(), p.renumera);
}

// Positions 19-34 of "SI00152", the row's other positions kept (100 blanks when it is new). The
// general data in memory keeps the dates it was loaded with until it is loaded again (the
// closings load it as they open).
bool graboPeriodo(const ParametrosAsiento &p)
{
    const QString clave = QStringLiteral("SI00152");
    // The filling to 100 guarantees that the positions replaced exist. Index 18 is position 19,
    // and the two dates of eight digits take exactly the 16 characters removed, so what follows
    // does not shift.
    QString funcion = RutinasPemrin::LeoFuncionTablas(clave).leftJustified(100, u' ');
    funcion.replace(18, 16,
                    p.desde.toString(QStringLiteral("yyyyMMdd")) +
                        p.hasta.toString(QStringLiteral("yyyyMMdd")));
    return !RutinasPemrin::GraboFuncionTablas(clave, funcion).isEmpty();
}

} // namespace

QString NumeroAsiento(const QString &prefijo, const QString &tecleado)
{
    // The number has six characters, prefix included: "12" and "7" give "120007". Only the last
    // characters typed are kept, so a complete "120007" comes out unchanged and applying this
    // twice does no harm.
    const QString pre = prefijo.trimmed();
    const int resto = 6 - int(pre.size());
    return pre + tecleado.trimmed().rightJustified(resto, u'0').right(resto);
}

// Adds a line to the row with its key. The limit is tested only when a new row is needed. Two
// lines of 100.10 and 50.25 with one key leave a single row of 150.35.
bool ResumenAsiento::Agrego(const FilaResumen &aporte)
{
    const QString clave = aporte.Clave();
    auto it = m_indice.find(clave);
    if (it == m_indice.end()) {
        if (int(m_filas.size()) >= kMaximo)
            return false;
        // The new row starts at 0 because the common step below adds the amounts; keeping them
        // here would count the first line twice.
        FilaResumen nueva = aporte;
        nueva.local = 0;
        nueva.extranjero = 0;
        m_filas.push_back(nueva);
        // The index stores positions and not pointers, since the vector may move its rows as it
        // grows.
        it = m_indice.insert(clave, m_filas.size() - 1);
    }
    FilaResumen &f = m_filas[*it];
    f.local = RedondeoImportes(f.local + aporte.local);
    f.extranjero = RedondeoDosDecimales(f.extranjero + aporte.extranjero);
    return true;
}

// Sorting moves the rows, so the positions in the index are built again; otherwise a later Agrego
// would add to the wrong row.
void ResumenAsiento::Ordeno()
{
    std::stable_sort(
        m_filas.begin(), m_filas.end(),
        [](const FilaResumen &a, const FilaResumen &b) { return a.Clave() < b.Clave(); });
    m_indice.clear();
    for (std::size_t i = 0; i < m_filas.size(); ++i)
        m_indice.insert(m_filas[i].Clave(), i);
}

// Returns true only if the steps asked for were completed. The parameters are changed in place, so
// the caller sees the completed entry and voucher numbers.
bool GeneroAsiento(ParametrosAsiento &p, const Seguimiento &seguimiento, RegistroListado *listado)
{
    // Completed before the reading starts, since these values go into the records: a voucher
    // number "45" becomes "00000045".
    p.asiento = NumeroAsiento(DatosGenerales.PeriodoFondos.Prefijo, p.asiento);
    p.numeroComp = ConCeros(p.numeroComp, 8);
    p.codigoComp = ConCeros(p.codigoComp, 2);
    p.sucursalComp = ConCeros(p.sucursalComp, 4);

    // Format 3 is not imported directly, whatever the general data says.
    const bool directoSegunFormato =
        p.formato != 3 && DatosGenerales.PeriodoFondos.AsientoDirecto == QLatin1String("S");
    // Without a file to generate there is no import and no marking, even where direct mode is set.
    const bool directo = directoSegunFormato && p.generaArchivo;
    std::optional<ListadoAsientoFondos> listadoAsiento;
    if (listado)
        listadoAsiento.emplace(*listado, p.desde, p.hasta);
    ListadoAsientoFondos *l = listadoAsiento ? &*listadoAsiento : nullptr;
    Escritura escritura(p, l);

    // The marks of the movements stand only once their entries are in the accounting database.
    std::optional<Transaccion> marcas;
    // The summary marks no movements, so it needs no transaction.
    if (directo && !p.resumido)
        marcas.emplace(*ConexionGestion);
    // If the transaction could not be started, the run fails here, before a movement is read or
    // marked.
    bool bien = marcas ? marcas->Iniciada() : true;
    // The detailed run gets both flags: the first filters by the mark, the second decides whether
    // to write it.
    if (bien)
        bien = p.resumido ? resumido(p, seguimiento, escritura)
                          : detallado(p, seguimiento, escritura, directoSegunFormato, directo);
    if (bien) {
        if (l)
            l->Totales(escritura.Local(), escritura.Extranjero());
        // An exact comparison, possible because Escritura rounds after each sum. It covers the run
        // as a whole, not entry by entry.
        if (escritura.Local() != 0 || escritura.Extranjero() != 0) {
            Dialogos::MsgBox(QStringLiteral("Asiento No Balancea"), Dialogos::Icono::Exclamacion,
                             kTitulo);
            bien = false;
        }
    }
    // Answering No counts as a failure: nothing is imported, the marks are undone and no file is
    // written.
    if (bien && directo) {
        bien = Dialogos::MsgBox(QStringLiteral("Preparado para Importar en Contabilidad.\n"
                                               "Continua Importación?"),
                                Dialogos::Icono::Pregunta, kTitulo,
                                Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si &&
               importo(p, escritura.Datos());
        if (bien && marcas && !marcas->commit()) {
            // The entries are in the accounting database; only the marks are missing.
            Dialogos::MsgBox(QStringLiteral("Los movimientos del ") + fechaVista(p.desde) +
                                 QStringLiteral(" al ") + fechaVista(p.hasta) +
                                 QStringLiteral(" se importaron en Contabilidad pero no se "
                                                "pudieron marcar como generados."),
                             Dialogos::Icono::Critico, kTitulo);
            // The file is still written as a record of what was imported, but the run counts as
            // failed, so neither the period nor the event notice follows.
            comprometo(p.archivo, escritura.Datos());
            bien = false;
        }
    }
    // The period is recorded only once the file is in place. A run for the listing alone skips
    // both and keeps its result.
    if (bien && p.generaArchivo)
        bien = comprometo(p.archivo, escritura.Datos()) && graboPeriodo(p);
    // Reached on success and failure alike, so marks that were not committed do not stay in the
    // database.
    if (marcas)
        marcas->rollback();
    if (l)
        l->Termino(bien);
    if (bien)
        AvisosDeEventos::Aviso(QStringLiteral("6080109"),
                               QStringLiteral("Desde Fecha: ") + fechaVista(p.desde) +
                                   QStringLiteral(" Hasta Fecha: ") + fechaVista(p.hasta));
    return bien;
}

} // namespace Cierres
