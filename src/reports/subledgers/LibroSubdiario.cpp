/*
 * Prints a subledger book of customers or suppliers page by page, and the two summaries that can
 * close it. Text goes out through Linea, after Lleno has set the matching cells in the shared
 * CeldasListado. Lugar is asked before a row and turns the page through Pagina, which prints the
 * heading again. While the book runs, amounts are gathered by operation, rate and condition and by
 * class and code; the summaries print them later. LeoOperaciones must come before SumoOperacion,
 * which needs its list. A false result means that printing must stop.
 */
#include "LibroSubdiario.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <algorithm>

using RutinasPemrin::CompletoEspacios;

const QString LibroSubdiario::kRaya(131, QLatin1Char('-'));

// Makes the text exactly `ancho` long, padding on the right or cutting: "1" in 2 gives "1 ", and
// "ABC" in 2 gives "AB". The columns that follow in a row depend on this.
QString LibroSubdiario::Ajustado(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

bool LibroSubdiario::EsPais(const char *pais)
{
    return DatosGenerales.PAIS == QLatin1String(pais);
}

bool LibroSubdiario::EsInstalacion(const char *codigo)
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String(codigo);
}

// Centres over 132 columns by adding blanks on the left: a title of 24 characters gets (132 - 24)
// / 2 = 54. A text longer than the line gets none, as the count is held at zero.
QString LibroSubdiario::Centrado(const QString &texto)
{
    return QString(std::max<qsizetype>(0, (132 - texto.size()) / 2), QLatin1Char(' ')) + texto;
}

// Keeps a reference to the caller's print record, which must outlive this object, and resets the
// shared cells for a new listing.
LibroSubdiario::LibroSubdiario(RegistroListado &r, Lado lado, FormatoSubdiario formato,
                               int decimales)
    : m_r(r), m_lado(lado), m_formato(std::move(formato)), m_decimales(decimales)
{
    m_r.LineaActual = 80;
    // Gives the shared list 21 empty slots. Lleno writes within this size and does not grow it, so
    // the list must be sized before the first row.
    CeldasListado.assign(21, QString());
}

// Prints one line and tells whether the user has let the listing go on. It also marks that
// something was printed, which is how Pagina knows that there is a page to close.
bool LibroSubdiario::Linea(const QString &texto)
{
    m_r.Linea = texto;
    RutinasImpresion::ImprimoLinea(m_r);
    m_impreso = true;
    return !m_r.Cancelado;
}

// Cell i goes to slot i + 1; slot 0 is left alone. With 21 slots the first 20 cells fit and
// further ones are dropped, while slots past the end of `celdas` are not touched here. Call it
// just before the Linea it belongs to.
void LibroSubdiario::Lleno(const std::vector<CeldaListado> &celdas)
{
    for (std::size_t i = 0; i < celdas.size() && i + 1 < CeldasListado.size(); ++i)
        CeldasListado[i + 1] = celdas[i];
}

bool LibroSubdiario::Lugar()
{
    if (m_impreso && m_r.LineaActual < m_r.Lineas - 6)
        return true;
    return Pagina();
}

// Closes the page in use, if any, and opens the next with its heading. False comes from a
// cancelled listing or from reaching the last page asked for; `m_fin` is set in the second case,
// which tells the two apart.
bool LibroSubdiario::Pagina()
{
    if (m_impreso) {
        RutinasImpresion::CierroPagina(m_r);
        if (m_r.Cancelado)
            return false;
        // With HastaHoja at 3, page 3 is closed and page 4 is not begun. Zero sets no limit.
        if (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja) {
            m_fin = true;
            return false;
        }
    }
    RutinasImpresion::ImprimoEncabezado(m_r);
    return encabezado();
}

// Prints the heading of a page. The results of the single lines are not looked at; a cancellation
// in any of them shows in `m_r.Cancelado`, tested once at the end.
bool LibroSubdiario::encabezado()
{
    const struct DatosGenerales &g = DatosGenerales;
    const bool pt = m_formato.portugues;
    Linea(CompletoEspacios(g.NombreEmpresa, 40));
    // The customer books print the address, locality and province trimmed, the supplier
    // books at their full widths.
    const auto parte = [this](const QString &texto, int ancho) {
        const QString t = CompletoEspacios(texto, ancho);
        return m_lado == Lado::Cliente ? t.trimmed() : t;
    };
    // The address is padded again to 112 after the trimming, so the date starts in the same column
    // on both sides. The Portuguese labels are as long as the Spanish ones for the same reason.
    Linea(CompletoEspacios(parte(g.Direccion, 35), 112) +
          (pt ? QStringLiteral("Data  : ") : QStringLiteral("Fecha : ")) + m_r.Fecha);
    Linea(CompletoEspacios(parte(g.Localidad, 20) + QStringLiteral(" - ") + parte(g.Provincia, 30),
                           116) +
          (pt ? QStringLiteral("Pag. Nro:") : QStringLiteral("Hoja Nro:")) +
          QString::number(m_r.HojaActual).rightJustified(5));
    // Without a tax number the line is left out, and the heading is one line shorter.
    if (!g.Cuit.trimmed().isEmpty())
        Linea(EtiquetaIdTributaria + QLatin1Char(' ') + g.Cuit.trimmed());
    Linea(Centrado(m_formato.titulo));
    // The parameters and the column titles for the cells go on the first page alone; `exchange`
    // clears the mark as it is read. Later pages print just the rule here.
    if (std::exchange(m_primera, false)) {
        for (const QString &l : m_formato.parametros)
            if (!l.isEmpty())
                Linea(l);
        Linea(kRaya);
        std::vector<CeldaListado> titulos;
        if (m_formato.celdas)
            for (const QString &t : m_formato.celdas())
                titulos.push_back(Texto(t));
        Lleno(titulos);
    } else
        Linea(kRaya);
    // While a summary is printing, its heading takes the place of the book's columns. Otherwise
    // the format's function is called anew for each page, and a format without one prints no
    // column lines.
    const QStringList columnas = !m_encabezadoResumen.isEmpty() ? QStringList{m_encabezadoResumen}
                                 : m_formato.encabezado         ? m_formato.encabezado()
                                                                : QStringList{};
    for (const QString &l : columnas)
        Linea(l);
    Linea(kRaya);
    return !m_r.Cancelado;
}

// Gives the percentages that head the columns of rates 1 and 2: those used by the vouchers dated
// from `desde` to `hasta`, both included, else those of the rates table. `columnaFecha` goes into
// the SQL as text, so it must be a column of the side's voucher table; the dates travel as
// parameters.
std::pair<QString, QString> LibroSubdiario::RotulosTasas(const QString &columnaFecha,
                                                         const QDate &desde,
                                                         const QDate &hasta) const
{
    const bool cliente = m_lado == Lado::Cliente;
    const QString comp = cliente ? QStringLiteral("CTACLICOMP") : QStringLiteral("CTAPROCOMP");
    const QString tasas = cliente ? QStringLiteral("CTACLITASAS") : QStringLiteral("CTAPROTASAS");
    const QString parte = cliente ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR");
    const QString fecha = comp + QLatin1Char('.') + columnaFecha;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT %1.TASA,%1.ALICUOTA FROM %2,%1 WHERE %3>=? AND %3<=? AND "
                       "%1.%4=%2.%4 AND %1.NROINTERNO=%2.NROINTERNO AND %1.CODIGO=%2.CODIGO "
                       "GROUP BY %1.TASA,%1.ALICUOTA ORDER BY %1.TASA,%1.ALICUOTA")
            .arg(tasas, comp, fecha, parte),
        {desde, hasta}, 0, 0, *ConexionGestion);
    QString uno, dos;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString tasa = rst.Fields(0).toString().trimmed();
        if (tasa != QLatin1String("1") && tasa != QLatin1String("2"))
            continue;
        // The rows come by rate and rising percentage, so the first one found is the lowest. If
        // rate 1 was used at 10.5 and at 21, its label is made from 10.5.
        QString &rotulo = tasa == QLatin1String("1") ? uno : dos;
        if (rotulo.isEmpty())
            rotulo = RutinasGenerales::TextoNumero(rst.Fields(1).toDouble());
    }
    // Reached when no voucher of the period has the rate, and also when the query did not open.
    if (uno.isEmpty())
        uno = RutinasDorsel::LeoAlicuotaTasa(QStringLiteral("1"));
    if (dos.isEmpty())
        dos = RutinasDorsel::LeoAlicuotaTasa(QStringLiteral("2"));
    return {uno, dos};
}

// Loads the operations that the summary groups by. Run it once, before the first SumoOperacion: it
// appends to the list, and a second run would repeat the entries.
void LibroSubdiario::LeoOperaciones()
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   m_lado == Lado::Cliente ? QStringLiteral("SI241")
                                                           : QStringLiteral("SI251"));
    // The key's first five characters are skipped, as many as the table name has: a key "SI24101"
    // gives "01", followed by up to 20 characters of the name. SumoOperacion compares those two
    // leading characters.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        m_operaciones << rst.Fields(0).toString().mid(5, 2) + QStringLiteral(" - ") +
                             rst.Fields(1).toString().left(20).trimmed();
    // The catch-all must stay last, because SumoOperacion finds it by position and not by its
    // text.
    m_operaciones << QStringLiteral("   - OTRAS OPERACIONES");
    // The customers' summary lists the untaxed rate first, whenever it comes.
    if (m_lado == Lado::Cliente)
        m_alicuotas = {0.0};
}

// Adds a voucher's amounts to the cells of its operation, rate and condition. `signo` multiplies
// each amount, so with -1 the voucher is subtracted.
void LibroSubdiario::SumoOperacion(const QString &operacion, const QString &condicion,
                                   const std::vector<PartesTasa> &tasas, int signo)
{
    // Starts at the catch-all, which keeps the vouchers with an empty or unlisted operation. The
    // list must hold at least that entry, or the index would wrap round.
    std::size_t o = std::size_t(m_operaciones.size() - 1);
    // The loop stops before the catch-all. A one-character code is padded to two, so "1" matches
    // an entry that begins with "1 ".
    for (qsizetype i = 0; i + 1 < m_operaciones.size(); ++i)
        if (!operacion.isEmpty() && m_operaciones[i].left(2) == operacion.leftJustified(2))
            o = std::size_t(i);
    qsizetype k = m_condiciones.indexOf(condicion);
    if (k < 0) {
        m_condiciones << condicion;
        k = m_condiciones.size() - 1;
    }
    // Rounding to four decimals lets the plain equality of `find` work: 21.00001 and 21 become the
    // same rate. New rates go at the end, so the positions already used as keys stay valid.
    for (const PartesTasa &f : tasas) {
        // Rates are told apart by their percentage.
        const double alicuota = RutinasGenerales::RedondeoDecimales(f.alicuota, 4);
        auto hallada = std::find(m_alicuotas.begin(), m_alicuotas.end(), alicuota);
        if (hallada == m_alicuotas.end())
            hallada = m_alicuotas.insert(m_alicuotas.end(), alicuota);
        // A combination met for the first time starts with its four amounts at zero.
        std::array<double, 4> &celda =
            m_porOperacion[{o, std::size_t(hallada - m_alicuotas.begin()), std::size_t(k)}];
        // The same order in which ResumenOperaciones prints the four columns.
        const double partes[] = {f.gravado, f.noGravado, f.iva, f.ivaNoInscripto};
        for (std::size_t i = 0; i < celda.size(); ++i)
            celda[i] += partes[i] * signo;
    }
}

// Prints the amounts gathered by SumoOperacion, by operation, then rate, then condition, with
// rates and conditions in the order they were first seen.
bool LibroSubdiario::ResumenOperaciones(const FormatoOperaciones &f)
{
    // From here on a new page heads its columns with the summary's heading.
    m_encabezadoResumen = f.encabezado;
    // Taken before Lugar, which changes the line counter. If the page was full, the new page
    // already carries the summary's heading, so the block below prints it just when the summary
    // goes on in the same page.
    const bool paginaLlena = m_r.LineaActual >= m_r.Lineas - 6;
    if (!Lugar())
        return false;
    if (!paginaLlena) {
        std::vector<CeldaListado> titulos;
        for (const QString &t : f.celdas)
            titulos.push_back(Texto(t));
        Lleno(titulos);
        if (!Linea(f.encabezado) || !Linea(kRaya))
            return false;
    }
    const QString tablaCondicion =
        m_lado == Lado::Cliente ? QStringLiteral("SI021C") : QStringLiteral("SI021P");
    const auto importe = [this](double v) -> QString {
        return QLatin1Char(' ') + RutinasImpresion::FormateoImporte(qint16(m_decimales), v, 16, 0);
    };
    for (std::size_t o = 0; o < std::size_t(m_operaciones.size()); ++o) {
        bool operacionImpresa = false;
        for (std::size_t t = 0; t < m_alicuotas.size(); ++t) {
            bool tasaImpresa = false;
            for (std::size_t k = 0; k < std::size_t(m_condiciones.size()); ++k) {
                // Looked up with `find` because the subscript would add an empty cell for each
                // combination that never came.
                const auto celda = m_porOperacion.find({o, t, k});
                if (celda == m_porOperacion.end())
                    continue;
                const std::array<double, 4> &m = celda->second;
                // The total is rounded before it is compared with zero, so neither the remains of
                // floating point sums nor amounts that cancel out make a row: 121 less 121 prints
                // nothing.
                const double total = RutinasGenerales::RedondeoDecimales(m[0] + m[1] + m[2] + m[3],
                                                                         qint16(m_decimales));
                if (total == 0)
                    continue;
                if (!Lugar())
                    return false;
                const QString &operacion = m_operaciones[qsizetype(o)];
                // The operation's title waits for its first row, so an operation without amounts
                // leaves no title behind. Lugar has run by then, and the title and the row stay on
                // the same page.
                if (!std::exchange(operacionImpresa, true) &&
                    (!Linea(operacion) || !Linea(QString())))
                    return false;
                tasaImpresa = true;
                const QString &condicion = m_condiciones[qsizetype(k)];
                const QString nombre =
                    RutinasPemrin::LeoFuncionTablas(tablaCondicion + condicion).left(15);
                std::vector<CeldaListado> celdas{
                    Texto(operacion),
                    CeldaListado::Numero(m_alicuotas[t]),
                    Texto(condicion + QLatin1Char(' ') + nombre.trimmed()),
                    CeldaListado::Numero(m[0]),
                    CeldaListado::Numero(m[1]),
                    CeldaListado::Numero(m[2]),
                    CeldaListado::Numero(m[3])};
                // The same values as the cells, laid out in fixed columns. The rate has two
                // decimals whatever the listing uses, and the optional total is added to both the
                // cells and the text.
                QString texto = QString(8, QLatin1Char(' ')) +
                                RutinasImpresion::FormateoImporte(2, m_alicuotas[t], 6, -1, true) +
                                QLatin1Char(' ') + Ajustado(condicion, 2) + QLatin1Char(' ') +
                                Ajustado(nombre, 15) + importe(m[0]) + importe(m[1]) +
                                importe(m[2]) + importe(m[3]);
                if (f.conTotal) {
                    celdas.push_back(CeldaListado::Numero(total));
                    texto += importe(total);
                }
                Lleno(celdas);
                if (!Linea(texto))
                    return false;
            }
            // A blank line parates the rates, left out for a rate that printed no row.
            if (tasaImpresa && !Linea(QString()))
                return false;
        }
    }
    return Linea(kRaya);
}

// Adds a voucher's amounts under its class and code. There is no sign here, so the caller passes
// amounts that are already signed. Classes and codes are kept in the order they first come, which
// is the order of the summary.
void LibroSubdiario::SumoComprobante(const QString &clase, const QString &codigo,
                                     const MontosResumen &m)
{
    auto k = std::find_if(m_clases.begin(), m_clases.end(),
                          [&clase](const auto &c) { return c.first == clase; });
    if (k == m_clases.end())
        k = m_clases.insert(m_clases.end(), {clase, {}});
    auto c = std::find_if(k->second.begin(), k->second.end(),
                          [&codigo](const CodigoResumen &r) { return r.codigo == codigo; });
    if (c == k->second.end())
        c = k->second.insert(k->second.end(), {codigo, {}});
    for (std::size_t i = 0; i < m.size(); ++i)
        c->montos[i] += m[i];
}

// Prints the amounts gathered by SumoComprobante, with a total for each class. It opens its own
// page instead of calling Pagina, because its heading differs from the book's: company, date, page
// number and its own title and parameters.
bool LibroSubdiario::ResumenComprobantes(const FormatoComprobantes &f)
{
    RutinasImpresion::CierroPagina(m_r);
    if (m_r.Cancelado)
        return false;
    RutinasImpresion::ImprimoEncabezado(m_r);
    QStringList lineas{CompletoEspacios(DatosGenerales.NombreEmpresa, 40),
                       CompletoEspacios(QStringLiteral("Fecha : ") + m_r.Fecha, 116) +
                           QStringLiteral("Hoja Nro:") +
                           QString::number(m_r.HojaActual).rightJustified(5),
                       Centrado(QStringLiteral("Totales Por Comprobantes"))};
    lineas << f.parametros << kRaya;
    for (const QString &l : lineas)
        if (!Linea(l))
            return false;
    // The cells are set just for formats that ask for them; the text lines are printed in either
    // case.
    const auto lleno = [&](const std::vector<CeldaListado> &celdas) {
        if (f.conCeldas)
            Lleno(celdas);
    };
    std::vector<CeldaListado> titulos;
    for (const QString &t : f.celdas)
        titulos.push_back(Texto(t));
    lleno(titulos);
    if (!Linea(f.encabezado) || !Linea(kRaya))
        return false;
    // Nine amounts in 15 columns, the last six in 13 of them; an amount too wide for its
    // columns is starred over them, never cut.
    const auto montos = [this](QString t, const MontosResumen &m) {
        // Three amounts of 15 and six of 13 take 123 columns; with the 8 in front of them a row is
        // 131 wide, as long as the rule.
        for (std::size_t k = 0; k < m.size(); ++k)
            t += RutinasImpresion::FormateoImporte(qint16(m_decimales), m[k], k < 3 ? 15 : 13, -1);
        return t;
    };
    const auto celdas = [](const QString &clase, const QString &codigo, const MontosResumen &m) {
        std::vector<CeldaListado> c{Texto(clase), Texto(codigo)};
        for (double v : m)
            c.push_back(CeldaListado::Numero(v));
        return c;
    };
    for (const auto &[clase, codigos] : m_clases) {
        MontosResumen total{};
        for (const CodigoResumen &codigo : codigos) {
            // A code whose first amount rounds to zero is skipped before the sum, so the class
            // total matches the rows printed above it.
            if (RutinasGenerales::RedondeoDecimales(codigo.montos[0], qint16(m_decimales)) == 0)
                continue;
            for (std::size_t k = 0; k < total.size(); ++k)
                total[k] += codigo.montos[k];
            lleno(celdas(clase, codigo.codigo, codigo.montos));
            if (!Linea(montos(QLatin1Char(' ') + Ajustado(clase, 2) + QStringLiteral("  ") +
                                  Ajustado(codigo.codigo, 2) + QLatin1Char(' '),
                              codigo.montos)))
                return false;
        }
        if (!Linea(QString()))
            return false;
        // The arrow stands where the code goes. In the text the total's label is also 8 columns
        // wide, which keeps its amounts under those of the rows.
        lleno(celdas(clase, QStringLiteral("==>"), total));
        if (!Linea(montos(QStringLiteral("  ") + Ajustado(clase, 2) + QStringLiteral(" ==>"),
                          total)) ||
            !Linea(QString()))
            return false;
    }
    return true;
}
