/*
 * Prints an accounting entry line by line and fills, beside each printed line, the spreadsheet
 * cells in the shared CeldasListado. Imprimo is called per entry line, adds it to the running sums
 * and reports whether the listing goes on; Totales then prints those sums and the trailer, and
 * Termino closes the listing. The page header is a callback given to m_pag, so page breaks are
 * handled there and not by the caller.
 */
#include "ListadoAsientoImportacion.h"

#include "DatosGenerales.h"
#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelCuentas.h"
#include "TablasFilas.h"

namespace {

using RutinasPemrin::CompletoEspacios;

// Cells are numbered from 1, so the array has 20 entries, entry 0 stays unused and table index c
// goes to cell c + 1.
constexpr int kCeldasAsientoImp = 19;

QString cifraAsientoImp(double valor, bool local)
{
    return RutinasImpresion::FormateoImporte(local ? DatosGenerales.DecimalImporte : 2, valor, 16);
}

// Number cells start with "#" and text cells with "$". Local amounts take the configured decimals
// and foreign ones 2: a foreign 1234.5 gives "#1234.50".
QString numeroCeldaAsientoImp(double valor, bool local)
{
    return QStringLiteral("#") +
           QString::number(valor, 'f', local ? DatosGenerales.DecimalImporte : 2);
}

} // namespace

// The header callback captures `this`, so the object must stay at its address while m_pag may call
// it; a copy would still print through the first object.
ListadoAsientoImportacion::ListadoAsientoImportacion(RegistroListado &r, QString rangoFechas,
                                                     QString rangoOrdenes)
    : m_r(r), m_pag(r, QStringLiteral("Asiento de Ordenes de Importación"),
                    [this](bool primeraHoja) { encabezado(primeraHoja); }),
      m_rangoFechas(std::move(rangoFechas)), m_rangoOrdenes(std::move(rangoOrdenes))
{
    CeldasListado.assign(kCeldasAsientoImp + 1, QString());
}

void ListadoAsientoImportacion::encabezado(bool primeraHoja)
{
    // The ranges and the cell titles go out with the first page only, so the spreadsheet gets one
    // title row, while the printed headings repeat on each page.
    if (primeraHoja) {
        m_pag.linea(m_rangoFechas);
        m_pag.linea(m_rangoOrdenes);
    }
    const QString raya(131, QLatin1Char('-'));
    m_pag.linea(raya);
    m_pag.linea(QString(68, QLatin1Char(' ')) +
                QStringLiteral("--------- Moneda Local -------- ------ Moneda Extanjera -------"));
    if (primeraHoja) {
        const char *const titulos[kCeldasAsientoImp] = {
            "Fecha",         "Numero",       "Texto",        "Cuenta",       "Descripcion",
            "Centro Costos", "Descripcion",  "Area Negocio", "Descripcion",  "D/H",
            "Importe M.L.",  "Importe M.E.", "Debito M.L.",  "Credito M.L.", "Debito M.E.",
            "Credito M.E.",  "Codigo",       "Numero",       "Concepto"};
        for (int c = 0; c < kCeldasAsientoImp; ++c)
            CeldasListado[std::size_t(c + 1)] = QString::fromLatin1(titulos[c]);
    }
    m_pag.linea(QStringLiteral("Cuenta       Descripcion                 Costos       Area Negocio"
                               "          Debitos        Creditos         Debitos        "
                               "Creditos"));
    m_pag.linea(raya);
}

// A line with both amounts at zero returns true: it is skipped without ending the run. A line with
// only one of them at zero is still printed.
bool ListadoAsientoImportacion::Imprimo(const Linea &l)
{
    if (l.local == 0 && l.extranjero == 0)
        return true;
    // Room is asked for before the cells are filled, because a first-page header writes its titles
    // into the same CeldasListado and would overwrite the line's values.
    if (!m_pag.lugar())
        return false;
    QString cuenta = l.cuenta;
    const QString nombre = RutinasSarvel::LeoCuentaContable(cuenta).Nombre;
    // Any side other than exactly "D" is printed as credit.
    const bool debe = l.lado == QLatin1String("D");
    const QString sp(1, QLatin1Char(' '));
    const QString blanco(16, QLatin1Char(' '));
    const QString local = cifraAsientoImp(l.local, true);
    const QString extranjero = cifraAsientoImp(l.extranjero, false);
    // The text before the amounts takes 12+1+27+1+12+1+12+1 = 67 characters, the margin Totales
    // uses, and four columns of 16 bring it to 131, the length of the ruled line. Changing one
    // width means changing all three. The unused side is filled with 16 blanks to keep the columns
    // in place.
    const QString linea = CompletoEspacios(l.cuenta, 12) + sp +
                          CompletoEspacios(nombre.left(26), 27) + sp +
                          CompletoEspacios(l.ccosto, 12) + sp + CompletoEspacios(l.anegocio, 12) +
                          sp + (debe ? local : blanco) + (debe ? blanco : local) +
                          (debe ? extranjero : blanco) + (debe ? blanco : extranjero);
    QString centro = l.ccosto.trimmed(), nombreCentro;
    // Names are looked up only for codes that are given; otherwise their cells hold just the "$".
    if (!centro.isEmpty())
        RutinasSarvel::LeoCentroCostos(centro, nombreCentro, false);
    QString area = l.anegocio.trimmed(), nombreArea;
    if (!area.isEmpty())
        RutinasSarvel::LeoAreaNegocio(area, nombreArea, false);
    const QString cero = numeroCeldaAsientoImp(0, true), ceroME = numeroCeldaAsientoImp(0, false);
    // The order must match the titles in encabezado. Cells 11 and 12 carry the amounts without
    // sign, while 13 to 16 keep the sign and put zero on the other side: a "D" line of 100 local
    // and 2 foreign gives 100, 0, 2, 0.
    const QString celdas[kCeldasAsientoImp] = {
        QStringLiteral("$") + l.fecha.toString(QStringLiteral("yyMMdd")),
        QStringLiteral("$") + l.asiento,
        QStringLiteral("$") + l.texto,
        QStringLiteral("$") + l.cuenta.trimmed(),
        QStringLiteral("$") + nombre.trimmed(),
        QStringLiteral("$") + l.ccosto.trimmed(),
        QStringLiteral("$") + nombreCentro.trimmed().left(14),
        QStringLiteral("$") + l.anegocio.trimmed(),
        QStringLiteral("$") + nombreArea.trimmed().left(30),
        QStringLiteral("$") + l.lado,
        numeroCeldaAsientoImp(std::abs(l.local), true),
        numeroCeldaAsientoImp(std::abs(l.extranjero), false),
        debe ? numeroCeldaAsientoImp(l.local, true) : cero,
        debe ? cero : numeroCeldaAsientoImp(l.local, true),
        debe ? numeroCeldaAsientoImp(l.extranjero, false) : ceroME,
        debe ? ceroME : numeroCeldaAsientoImp(l.extranjero, false),
        QStringLiteral("$") + l.codigo,
        QStringLiteral("$") + l.numero,
        QStringLiteral("$") + l.texto};
    for (int c = 0; c < kCeldasAsientoImp; ++c)
        CeldasListado[std::size_t(c + 1)] = celdas[c];
    // Summed only once the line has its place, so a line refused by lugar() is not in the totals.
    m_sumas.Sumo(l.lado, l.local, l.extranjero);
    return m_pag.linea(linea);
}

// Call it after the last Imprimo, since the sums are those gathered so far. They are printed as
// they are, with no check that debit equals credit.
void ListadoAsientoImportacion::Totales(const Pie &pie)
{
    const QString margen(67, QLatin1Char(' '));
    m_pag.linea(margen +
                QStringLiteral("================ =============== =============== ==============="));
    // Set after the ruled line and just before the totals line they belong to. Cells 13 to 16 fall
    // under the debit and credit titles of the first page.
    CeldasListado[8] = QStringLiteral("$TOTAL");
    CeldasListado[13] = numeroCeldaAsientoImp(m_sumas.debeML, true);
    CeldasListado[14] = numeroCeldaAsientoImp(m_sumas.haberML, true);
    CeldasListado[15] = numeroCeldaAsientoImp(m_sumas.debeME, false);
    CeldasListado[16] = numeroCeldaAsientoImp(m_sumas.haberME, false);
    m_pag.linea(margen + cifraAsientoImp(m_sumas.debeML, true) +
                cifraAsientoImp(m_sumas.haberML, true) + cifraAsientoImp(m_sumas.debeME, false) +
                cifraAsientoImp(m_sumas.haberME, false));
    m_pag.linea(QString());
    m_pag.linea(QStringLiteral("FECHA: ") + pie.fecha.toString(QStringLiteral("yyMMdd")) +
                QStringLiteral("   NUMERO: ") + pie.asiento + QStringLiteral("   CODIGO: ") +
                pie.codigo + QStringLiteral("   COMPROBANTE: ") + pie.comprobante +
                QStringLiteral("    ARCHIVO: ") + pie.archivo);
    m_pag.linea(QStringLiteral("TEXTO: ") + pie.texto);
}

void ListadoAsientoImportacion::Termino(bool bien)
{
    PaginasListado::Termino(m_r, bien);
}
