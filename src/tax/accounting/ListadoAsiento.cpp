/*
 * Prints the control listing of an accounting entry while a run produces its lines. Genero opens
 * the output and lends a listing to the run's callback, which passes lines to Imprimo and can
 * close with Totales and Termino. Each line goes out in two shapes: a fixed-width text for the
 * page and a row in the shared CeldasListado. The debit and credit sums grow with the printed
 * lines and feed the totals row.
 */
#include "ListadoAsiento.h"

#include "DatosGenerales.h"
#include "RegistroListado.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelCuentas.h"
#include "TablasFilas.h"

namespace {

using RutinasPemrin::CompletoEspacios;

// The cells are numbered from 1, so CeldasListado has one element more and its element 0 stays
// unused.
constexpr int kCeldas = 19;

// Local amounts follow the configured decimals and foreign ones take two. The 16 matches the blank
// that Imprimo prints in the opposite column.
QString cifra(double valor, bool local)
{
    return RutinasImpresion::FormateoImporte(local ? DatosGenerales.DecimalImporte : 2, valor, 16);
}

// Numeric cells begin with "#" and text cells with "$". QString::number ignores the locale, so a
// foreign 1234.5 gives "#1234.50", with a point and no thousands separator.
QString numeroCelda(double valor, bool local)
{
    return QStringLiteral("#") +
           QString::number(valor, 'f', local ? DatosGenerales.DecimalImporte : 2);
}

} // namespace

// The listing and its output record live in this frame, so the callback must not keep the pointer
// after it returns.
void ListadoAsiento::Genero(bool lista, const std::function<Forma()> &forma,
                            const std::function<void(ListadoAsiento *)> &genero)
{
    if (!lista) {
        genero(nullptr);
        return;
    }
    RegistroListado r = ListadoGlobal;
    r.Cancelado = false;
    RutinasImpresion::AbroListado(r);
    // The callback is not called at all here: when the output fails to open, the run itself does
    // not take place, not just its listing.
    if (r.Cancelado)
        return;
    // The form is asked for only now, so a run without a listing never builds it.
    ListadoAsiento listado(r, forma());
    genero(&listado);
}

// m_forma must stay declared before m_pag, which reads its title after the argument has been moved
// from. The heading callback captures this, so the object cannot be copied or moved while in use.
ListadoAsiento::ListadoAsiento(RegistroListado &r, Forma forma)
    : m_r(r), m_forma(std::move(forma)),
      m_pag(r, m_forma.titulo, [this](bool primeraHoja) { encabezado(primeraHoja); })
{
    CeldasListado.assign(kCeldas + 1, QString());
}

void ListadoAsiento::encabezado(bool primeraHoja)
{
    if (primeraHoja) {
        m_pag.linea(m_forma.rangoFechas);
        m_pag.linea(m_forma.rangoCodigos);
    }
    const QString raya(131, QLatin1Char('-'));
    m_pag.linea(raya);
    m_pag.linea(QString(68, QLatin1Char(' ')) +
                QStringLiteral("--------- Moneda Local -------- ------ Moneda Extanjera -------"));
    if (primeraHoja) {
        // The order must match that of celdas in Imprimo, since title and value meet only by
        // position. The titles are set on the first page alone, so they are not repeated among the
        // data.
        const char *const titulos[kCeldas] = {
            "Fecha",         "Numero",       "Texto",        "Cuenta",       "Descripcion",
            "Centro Costos", "Descripcion",  "Area Negocio", "Descripcion",  "D/H",
            "Importe M.L.",  "Importe M.E.", "Debito M.L.",  "Credito M.L.", "Debito M.E.",
            "Credito M.E.",  "Codigo",       "Numero",       "Concepto"};
        for (int c = 0; c < kCeldas; ++c)
            CeldasListado[std::size_t(c + 1)] = QString::fromLatin1(titulos[c]);
    }
    m_pag.linea(QStringLiteral("Cuenta       Descripcion                 Costos       Area Negocio"
                               "          Debitos        Creditos         Debitos        "
                               "Creditos"));
    m_pag.linea(raya);
}

bool ListadoAsiento::Imprimo(const Linea &l)
{
    // Answers true so that the caller goes on with the next line. Both amounts must be zero: a
    // line with only a foreign amount is printed.
    if (l.local == 0 && l.extranjero == 0)
        return true;
    // Asked before the cells are filled and the sums grow, so a refused line leaves the totals
    // untouched.
    if (!m_pag.lugar())
        return false;
    QString cuenta = l.cuenta;
    const QString nombre = RutinasSarvel::LeoCuentaContable(cuenta).Nombre;
    // Any side other than an exact "D" goes to the credit columns.
    const bool debe = l.lado == QLatin1String("D");
    const QString sp(1, QLatin1Char(' '));
    const QString blanco(16, QLatin1Char(' '));
    const QString local = cifra(l.local, true);
    const QString extranjero = cifra(l.extranjero, false);
    // The text part takes 12+1+27+1+12+1+12+1 = 67 characters, the margin that Totales uses, and
    // four amounts of 16 bring it to 131, the length of the heading's rule. Changing a width means
    // changing all three places.
    const QString linea = CompletoEspacios(l.cuenta, 12) + sp +
                          CompletoEspacios(nombre.left(m_forma.largoNombre), 27) + sp +
                          CompletoEspacios(l.ccosto, 12) + sp + CompletoEspacios(l.anegocio, 12) +
                          sp + (debe ? local : blanco) + (debe ? blanco : local) +
                          (debe ? extranjero : blanco) + (debe ? blanco : extranjero);
    QString centro = l.ccosto.trimmed(), nombreCentro;
    // A blank code is not looked up and its name stays empty; the area below works the same way.
    if (!centro.isEmpty())
        RutinasSarvel::LeoCentroCostos(centro, nombreCentro, false);
    QString area = l.anegocio.trimmed(), nombreArea;
    if (!area.isEmpty())
        RutinasSarvel::LeoAreaNegocio(area, nombreArea, false);
    // In the cells the opposite side carries a zero, whereas the printed line leaves it blank.
    const QString cero = numeroCelda(0, true), ceroME = numeroCelda(0, false);
    // Amounts appear twice: cells 11 and 12 without sign, cells 13 to 16 signed and by side. A
    // debit of -50 in local currency puts 50 in cell 11, -50 in cell 13 and 0 in cell 14.
    const QString celdas[kCeldas] = {
        QStringLiteral("$") + l.fecha.toString(QStringLiteral("yyMMdd")),
        QStringLiteral("$") + l.asiento,
        QStringLiteral("$") + l.texto,
        QStringLiteral("$") + l.cuenta.trimmed(),
        QStringLiteral("$") + nombre.trimmed(),
        QStringLiteral("$") + l.ccosto.trimmed(),
        QStringLiteral("$") + nombreCentro.trimmed().left(m_forma.largoNombreCentro),
        QStringLiteral("$") + l.anegocio.trimmed(),
        QStringLiteral("$") + nombreArea.trimmed().left(30),
        QStringLiteral("$") + l.lado,
        numeroCelda(std::abs(l.local), true),
        numeroCelda(std::abs(l.extranjero), false),
        debe ? numeroCelda(l.local, true) : cero,
        debe ? cero : numeroCelda(l.local, true),
        debe ? numeroCelda(l.extranjero, false) : ceroME,
        debe ? ceroME : numeroCelda(l.extranjero, false),
        QStringLiteral("$") + l.codigo,
        QStringLiteral("$") + l.numero,
        QStringLiteral("$") + l.texto};
    for (int c = 0; c < kCeldas; ++c)
        CeldasListado[std::size_t(c + 1)] = celdas[c];
    // The signed amount is added, so a negative debit lowers the debit total and does not pass to
    // the credit.
    sumo(debe ? m_debeML : m_haberML, l.local, true);
    sumo(debe ? m_debeME : m_haberME, l.extranjero, false);
    return m_pag.linea(linea);
}

// Rounding after each addition stops binary residue from piling up: 0.1 + 0.2 is kept as 0.3 and
// not as 0.30000000000000004.
void ListadoAsiento::sumo(double &suma, double importe, bool local) const
{
    suma += importe;
    if (m_forma.redondeo)
        suma = local ? RutinasGenerales::RedondeoImportes(suma)
                     : RutinasGenerales::RedondeoDosDecimales(suma);
}

void ListadoAsiento::Totales(const Pie &pie)
{
    const QString margen(67, QLatin1Char(' '));
    m_pag.linea(margen +
                QStringLiteral("================ =============== =============== ==============="));
    // celdaTotal counts from 1 and must stay within the 19 cells and outside 13 to 16, which the
    // sums overwrite next.
    CeldasListado[std::size_t(m_forma.celdaTotal)] = QStringLiteral("$TOTAL");
    CeldasListado[13] = numeroCelda(m_debeML, true);
    CeldasListado[14] = numeroCelda(m_haberML, true);
    CeldasListado[15] = numeroCelda(m_debeME, false);
    CeldasListado[16] = numeroCelda(m_haberME, false);
    m_pag.linea(margen + cifra(m_debeML, true) + cifra(m_haberML, true) + cifra(m_debeME, false) +
                cifra(m_haberME, false));
    m_pag.linea(QString());
    m_pag.linea(QStringLiteral("FECHA: ") + pie.fecha.toString(QStringLiteral("yyMMdd")) +
                QStringLiteral("   NUMERO: ") + pie.asiento + QStringLiteral("   CODIGO: ") +
                pie.codigo + QStringLiteral("   COMPROBANTE: ") + pie.comprobante +
                QStringLiteral("    ARCHIVO: ") + pie.archivo);
    m_pag.linea(QStringLiteral("TEXTO: ") + pie.texto);
}

// Genero does not call this, so closing the listing is left to the callback that received it.
void ListadoAsiento::Termino(bool bien)
{
    PaginasListado::Termino(m_r, bien);
}
