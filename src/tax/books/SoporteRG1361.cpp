/*
 * Writes the sales and purchase books of one month into period-named text files, with a control
 * listing when one is asked for. Genero sets up what the whole run shares (the output files, the
 * summary, the listing and both sides' totals), and corro takes the sales and then the purchases
 * through them. Each voucher line reaches Control through the `linea` function, which stays empty
 * without a listing. A cancel travels in the result and not in the return value, so the shared
 * ending in TerminoCorrida needs both to tell the three outcomes apart: done, failed and
 * cancelled.
 */
#include "SoporteRG1361.h"

#include "ApoyoLibros.h"
#include "ArchivosDeSalida.h"
#include "DatosGenerales.h"
#include "FueraDelLibroIva.h"
#include "LibroComprasRG1361.h"
#include "PaginasListado.h"
#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"
#include "VentasRG1361.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace SoporteRG1361 {

namespace {

struct ArchivoVentas
{
    const char *prefijo;
    const char *descripcion;
};
// Indexed by VentasRG1361::Archivo cast to a number, and in step with `registros`: the rows must
// keep the order of that enumeration. A row too few would still compile and leave null pointers at
// the end.
constexpr std::array<ArchivoVentas, VentasRG1361::kArchivos> kVentas{{
    {"CABECERA_", "Cabecera de Facturas Emitidas"},
    {"DETALLE_", "Detalle de Facturas Emitidas"},
    {"VENTAS_", "Registro o Libro de Ventas"},
    {"OTRAS_PERCEP_", "Otras Percepciones de Facturas Emitidas"},
    {"OBSER_", "Observaciones"},
}};

// The control listing: a page of voucher lines under their column heading after another, and a
// last page of the month's totals. The listing ends where the user stops it or at the last page
// asked for; the files are written whole all the same. Only an output that fails cancels the run.
class Control
{
public:
    // The page heading is a callback that holds `this`, so a Control must stay where it was built.
    // The period line is copied into it and does not depend on the Pedido. m_columnas is declared
    // after m_pag, so the callback may read it only once construction is over.
    Control(RegistroListado &r, const Pedido &p)
        : m_r(r),
          m_pag(r, QStringLiteral("Listado Soporte Magnetico R.G. 1361/02"),
                [this, periodo = ApoyoLibros::LineaPeriodo(p.mes, p.anio)](bool) {
                    m_pag.linea(periodo);
                    if (!m_columnas)
                        return;
                    const QString guiones(131, u'-');
                    m_pag.linea(guiones);
                    m_pag.linea(QStringLiteral("  Fecha    Tipo Descripcion     Numero        "
                                               "Letra Cliente/Proveedor Razon Social"));
                    m_pag.linea(guiones);
                })
    {
    }

    // True means "go on writing the files", not "the line was printed": once the listing has
    // ended, each later line is dropped and still answers true. False stops the run, and comes
    // only from a cancelled output or a line that could not be written.
    bool Linea(const QString &texto)
    {
        if (m_terminado)
            return true;
        if (!m_pag.lugar()) {
            m_terminado = true;
            return !m_r.Cancelado;
        }
        return m_pag.linea(texto);
    }

    void Totales(const VentasRG1361::Totales &v, const LibroComprasRG1361::Totales &c)
    {
        // Must come before lugar(true): the heading callback reads it when the page starts, and
        // the totals page carries the period line without the voucher columns.
        m_columnas = false;
        if (m_terminado || !m_pag.lugar(true))
            return;
        // The formatted amount comes padded; trimming it puts the figure right after its label.
        const auto importe = [](const char *rotulo, double valor) -> QString {
            return QString::fromUtf8(rotulo) +
                   RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, valor, 16, 0)
                       .trimmed();
        };
        // Empty strings are blank lines. The municipal perceptions of the purchases are a literal
        // 0, not a figure taken from `c`.
        const QStringList lineas = {
            QString(),
            ApoyoLibros::Centrado(QStringLiteral("T O T A L E S    V E N T A S")),
            QString(),
            importe("Importe total de la operacion: ", v.total),
            importe("Importe que no integra el precio neto gravado: ", v.noGravado),
            importe("Importe neto gravado: ", v.gravado),
            importe("Impuesto liquidado: ", v.iva),
            importe("Impuesto liquidado a RNI o percepcion a no categorizados: ", v.ivaNoInscripto),
            importe("Importe de operaciones exentas: ", v.exento),
            importe("Importe de percepciones o pagos a cuenta de impuestos nacionales: ",
                    v.percepcionIva),
            importe("Importe de percepcion de ingresos brutos: ", v.percepcionProvincial),
            importe("Importe de percepcion de impuestos municipales: ", v.percepcionMunicipal),
            importe("Importe de impuestos internos: ", v.impuestosInternos),
            QString(),
            ApoyoLibros::Centrado(QStringLiteral("T O T A L E S    C O M P R A S")),
            QString(),
            importe("Importe total de la operacion: ", c.total),
            importe("Importe que no integra el precio neto gravado: ", c.noGravado),
            importe("Importe neto gravado: ", c.gravado),
            importe("Impuesto liquidado: ", c.iva),
            importe("Importe de operaciones exentas: ", c.exento),
            importe("Importe de percepciones o pagos a cuenta del impuesto al valor agregado: ",
                    c.percepcionIva),
            importe("Importe de percepciones o pagos a cuenta de otros impuestos nacionales: ",
                    c.percepcionNacional),
            importe("Importe de percepciones de ingresos brutos: ", c.percepcionProvincial),
            importe("Importe de percepciones de impuestos municipales: ", 0),
            importe("Importe de impuestos internos: ", c.impuestosInternos)};
        for (const QString &l : lineas)
            if (!m_pag.linea(l))
                return;
    }

    // Ends the listing: kept when the run ended well and printed something.
    void Termino(bool bien) { PaginasListado::Termino(m_r, bien && m_pag.impreso()); }

private:
    RegistroListado &m_r;
    PaginasListado m_pag;
    bool m_columnas = true;
    // Set once and never reset: from then on Linea drops its lines and Totales prints nothing.
    bool m_terminado = false;
};

// Both sides' passes into the run's files; false after a message when one could not be written
// or a voucher's data stopped the run.
bool corro(const Pedido &p, ArchivosDeSalida &archivos, ResumenArchivos &resumen,
           const ApoyoLibros::LineaListado &linea, const std::function<bool()> &cancelo,
           const std::function<void(const QString &)> &informo, const ApoyoLibros::Avance &avance,
           Resultado &resultado, VentasRG1361::Totales &totalesVentas,
           LibroComprasRG1361::Totales &totalesCompras)
{
    // Each side is optional; with neither asked for, corro opens nothing and returns true.
    if (p.ventas) {
        informo(QStringLiteral("Generando Soportes de Ventas"));
        VentasRG1361::Resultado ventas;
        // Handed over as a function so that a sales file is opened only when the sales pass asks
        // for it.
        const auto abro = [&](VentasRG1361::Archivo a) {
            return archivos.Abro(Nombre(p, QLatin1String(kVentas[std::size_t(a)].prefijo)));
        };
        if (!VentasRG1361::Genero(abro, p.anio, p.mes, p.sucursal, kTitulo, cancelo, ventas, linea,
                                  avance))
            return false;
        // The assignment inside the condition is meant: it copies the flag and tests it. A cancel
        // returns true because it is no error, and leaves before the totals and the summary rows
        // are filled.
        if ((resultado.cancelado = ventas.cancelado))
            return true;
        totalesVentas = ventas.totales;
        // The summary names the five files, also the two a month without sales leaves out; the
        // vouchers' file tells those the VAT book left out.
        FueraDelLibroIva::Seleccion fuera;
        // First and last day of the month: for 2/2004, from 1 February, one month on is 1 March
        // and one day back is 29 February.
        fuera.desde = QDate(p.anio, p.mes, 1);
        fuera.hasta = fuera.desde.addMonths(1).addDays(-1);
        fuera.anulados = true;
        if (!p.sucursal.isEmpty())
            fuera.sucursales = {p.sucursal};
        const qint32 omitidos = FueraDelLibroIva::Cuento(fuera);
        // Index 0, the vouchers' file, is the one row that carries the omitted count; the others
        // get 0, so the same vouchers are not reported five times.
        for (int a = 0; a < VentasRG1361::kArchivos; ++a)
            resumen.Agrego(Nombre(p, QLatin1String(kVentas[std::size_t(a)].prefijo)),
                           QString::fromUtf8(kVentas[std::size_t(a)].descripcion),
                           ventas.registros[a], a == 0 ? omitidos : 0);
    }
    if (p.compras) {
        informo(QStringLiteral("Generando Soportes de Compras"));
        const QString nombre = Nombre(p, QStringLiteral("COMPRAS_"));
        // Opened before the pass, unlike the sales files, so the failure to open is checked here.
        QIODevice *archivo = archivos.Abro(nombre);
        if (!archivo)
            return false;
        LibroComprasRG1361::Resultado compras;
        if (!LibroComprasRG1361::Genero(*archivo, p.anio, p.mes, kTitulo, cancelo, compras, linea,
                                        avance))
            return false;
        if ((resultado.cancelado = compras.cancelado))
            return true;
        totalesCompras = compras.totales;
        // The branch of the request is used neither in the purchase pass nor in this count:
        // purchases cover the whole company even when the sales are limited to one branch. The
        // month is matched on FECCONTAB.
        FueraDelLibroIva::Seleccion fuera;
        fuera.lado = FueraDelLibroIva::Lado::Proveedores;
        fuera.columnaFecha = QStringLiteral("FECCONTAB");
        fuera.desde = QDate(p.anio, p.mes, 1);
        fuera.hasta = fuera.desde.addMonths(1).addDays(-1);
        resumen.Agrego(nombre, QStringLiteral("Registro o Libro de Compras"), compras.registros,
                       FueraDelLibroIva::Cuento(fuera));
    }
    return true;
}

} // namespace

QString Nombre(const Pedido &p, const QString &prefijo)
{
    // Plain concatenation, so the folder must already end in "/". With folder "libros/", prefix
    // "VENTAS_", year 2004 and month 3 the name is "libros/VENTAS_200403.TXT".
    return p.carpeta + prefijo + QString::number(p.anio).rightJustified(4, u'0') +
           QString::number(p.mes).rightJustified(2, u'0') + QStringLiteral(".TXT");
}

bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<void(const QString &)> &proceso, const ApoyoLibros::Avance &avance)
{
    // A result reused from an earlier run must not carry its cancel flag or summary into this one.
    resultado = Resultado();
    // Calling an empty std::function throws, and `proceso` is empty by default.
    const auto informo = [&proceso](const QString &texto) {
        if (proceso)
            proceso(texto);
    };
    ArchivosDeSalida archivos(kTitulo);
    ResumenArchivos resumen;
    std::optional<Control> control;
    ApoyoLibros::LineaListado linea;
    if (p.listado) {
        // Built in place because its heading callback keeps its address. `linea` refers to
        // `control`, which is declared first and so outlives it.
        control.emplace(*p.listado, p);
        linea = [&control](const QString &l) { return control->Linea(l); };
    }
    VentasRG1361::Totales totalesVentas;
    LibroComprasRG1361::Totales totalesCompras;
    bool bien = corro(p, archivos, resumen, linea, cancelo, informo, avance, resultado,
                      totalesVentas, totalesCompras);
    // The totals go in as a callback over the Control, since they are known only after both passes
    // and matter only when there is a listing.
    return ApoyoLibros::TerminoCorrida(
        bien, resultado, control, p.listado, archivos, resumen,
        [&](Control &c) { c.Totales(totalesVentas, totalesCompras); });
}

} // namespace SoporteRG1361
