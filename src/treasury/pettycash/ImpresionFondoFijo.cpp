/*
 * Prints a petty-cash rendering as fixed-width text on the listing engine. Each attempt reloads
 * the rows by the rendering's key, starts the page, then sends headings, one line per row and two
 * closing lines through the same output object. A line counter seeded beyond the page drives the
 * page breaks, and it restarts from the number of heading lines just written. Column widths are
 * repeated by hand in the headings, the row layout and the totals, so a change to one has to be
 * carried to the others. The first failed write ends the attempt.
 */
#include "ImpresionFondoFijo.h"

#include "DatosGenerales.h"
#include "HojasFondos.h"
#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

namespace ImpresionFondoFijo {

namespace {

using FondoFijo::Fila;
using RutinasPemrin::CompletoEspacios;

// Width of the dashed rules; the other lines reach their width by the columns they add up, not by
// this constant.
constexpr int kAncho = 131;

// Right-aligned in n columns, keeping the last n characters.
QString derecha(const QString &texto, int n)
{
    return texto.right(n).rightJustified(n, QLatin1Char(' '));
}

QString importe(double valor, int decimales)
{
    return RutinasImpresion::FormateoImporte(static_cast<qint16>(decimales), valor, 12, 0, true);
}

// An empty value keeps the columns its number would take, so that what follows stays in place.
QString numeroCorto(const QString &sucursal, const QString &numero)
{
    // Both parts must be blank to count as empty. The sample number serves just to measure how
    // wide a formatted number is for the country.
    if (sucursal.trimmed().isEmpty() && numero.trimmed().isEmpty())
        return QString(
            RutinasDorsel::FormateoNumeroCorto(QStringLiteral("000100000001"), DatosGenerales.PAIS)
                .size(),
            QLatin1Char(' '));
    return RutinasDorsel::FormateoNumeroCorto(
        CompletoEspacios(sucursal, 4) + CompletoEspacios(numero, 8), DatosGenerales.PAIS);
}

QStringList encabezado(const Datos &d, int pagina)
{
    const QString raya(kAncho, QLatin1Char('-'));
    QStringList l;
    l << CompletoEspacios(DatosGenerales.NombreEmpresa, 116) + QStringLiteral("Pagina: ") +
             QString::number(pagina);
    // The title has 23 characters, so starting at column 54 centres it: 54 + 23 + 54 = 131.
    l << CompletoEspacios(
             QStringLiteral("Fecha: ") + d.clave.fecha.toString(QStringLiteral("dd/MM/yy")), 54) +
             QStringLiteral("RENDICION DE FONDO FIJO");
    // The account and value block makes the first heading 9 lines long against 6 on later pages,
    // which is why the caller counts the lines returned.
    if (pagina == 1) {
        l << raya;
        l << QStringLiteral("CUENTA: ") + CompletoEspacios(d.cuenta, 12) + QLatin1Char(' ') +
                 CompletoEspacios(d.nombreCuenta, 30) + QStringLiteral(" CCOSTO: ") +
                 CompletoEspacios(d.ccosto, 12) + QLatin1Char(' ') +
                 CompletoEspacios(d.nombreCCosto, 30) + QStringLiteral(" COMPR.: ") +
                 d.clave.codigo.trimmed() + QLatin1Char(' ') +
                 RutinasDorsel::FormateoNumeroComprobante(
                     d.clave.casa.trimmed() + d.clave.numero.trimmed(), DatosGenerales.PAIS);
        l << QStringLiteral("VALOR: ") + CompletoEspacios(d.valorCodigo, 2) + QStringLiteral("  ") +
                 numeroCorto(d.valorSucursal, d.valorNumero) + QStringLiteral("  F.VTO: ") +
                 CompletoEspacios(FondoFijo::TextoFecha(d.valorVencimiento), 10) +
                 QStringLiteral("   ") + CompletoEspacios(d.texto, 80);
    }
    l << raya;
    // These widths follow those of the row line: the local amount starts after 65 columns, the
    // foreign one after 78 and the supplier after 93.
    l << CompletoEspacios(QStringLiteral("CUENTA"), 12) + QLatin1Char(' ') +
             CompletoEspacios(QStringLiteral("NOMBRE"), 17) + QLatin1Char(' ') +
             CompletoEspacios(QStringLiteral("C.COSTO"), 12) + QLatin1Char(' ') +
             CompletoEspacios(QStringLiteral("CONCEPTO"), 18) + QStringLiteral("DH ") +
             derecha(QStringLiteral("IMPORTE M.L."), 12) + QLatin1Char(' ') +
             derecha(QStringLiteral("IMPORTE M.E."), 12) + QStringLiteral(" M ") +
             CompletoEspacios(QStringLiteral("PROVEED"), 7) + QLatin1Char(' ') +
             CompletoEspacios(QStringLiteral("COD.   COMPROBANTE"), 18) + QLatin1Char(' ') +
             CompletoEspacios(QStringLiteral("FECHA"), 10);
    l << raya;
    l << QString();
    return l;
}

QString detalle(const Fila &f)
{
    using namespace FondoFijo;
    QString l = CompletoEspacios(f[kCuenta], 12) + QLatin1Char(' ') +
                CompletoEspacios(f[kNombreCuenta], 17) + QLatin1Char(' ') +
                CompletoEspacios(f[kCCosto], 12) + QLatin1Char(' ') +
                CompletoEspacios(f[kConcepto], 18) + QLatin1Char(' ') +
                CompletoEspacios(f[kDH], 1) + QLatin1Char(' ') + derecha(f[kImporteML], 12) +
                QLatin1Char(' ') + derecha(f[kImporteME], 12) + QLatin1Char(' ');
    // A row without a supplier has no voucher, so its line ends after the amounts and the currency
    // is left out too.
    if (f[kProveedor].trimmed().isEmpty())
        return l;
    return l + CompletoEspacios(f[kMoneda], 1) + QLatin1Char(' ') +
           CompletoEspacios(f[kProveedor], 7) + QLatin1Char(' ') + CompletoEspacios(f[kCodigo], 2) +
           QLatin1Char(' ') + CompletoEspacios(f[kLetra], 1) + QLatin1Char(' ') +
           numeroCorto(f[kSucursal], f[kNumero]) + QLatin1Char(' ') +
           CompletoEspacios(f[kEmision], 10);
}

} // namespace

bool Imprimo(RegistroListado &r, const Datos &d, const FondoFijo::Tasas &tasas)
{
    FondoFijo::Rendicion rendicion;
    rendicion.clave = d.clave;
    // Loading comes before the page is begun, so a failed load sends nothing to the listing.
    if (!FondoFijo::CargaGrillaI(rendicion, tasas))
        return false;
    const FondoFijo::Renglones &renglones = rendicion.renglones;
    if (!HojasFondos::EmpiezoPagina(r))
        return false;
    HojasFondos::Salida s(r);
    const int largo = HojasFondos::LargoPagina(r);
    // The counter starts past any page, so that the first line begins the first one.
    int contador = 80;
    int pagina = 0;
    for (int f = 0; f <= renglones.Ultima(); ++f) {
        // Two lines stay free at the foot for the rule and the total. With a page of 66 lines, a
        // row is printed while the counter is at most 63, so after the last row at least 2 lines
        // remain.
        if (contador >= largo - 2) {
            // The first page was already begun above, so the jump is made from the second one on,
            // with the lines left on the current page.
            if (pagina > 0 && !s.saltoPagina(largo - contador))
                return false;
            ++pagina;
            const QStringList cabeza = encabezado(d, pagina);
            for (const QString &linea : cabeza)
                if (!s.linea(linea))
                    return false;
            contador = static_cast<int>(cabeza.size());
        }
        if (!s.linea(detalle(renglones[f])))
            return false;
        ++contador;
    }
    // The lines' sums: the rendering's total with its sign changed.
    const FondoFijo::Totales t = FondoFijo::CalculoTotales(renglones);
    // The 65 blank columns put the rule under the two amounts: 12 + 1 + 12 = 25 signs.
    return s.linea(QString(65, QLatin1Char(' ')) + QString(25, QLatin1Char('='))) &&
           s.linea(CompletoEspacios(QStringLiteral("TOTAL RENDICION:"), 65) +
                   importe(-t.local, DatosGenerales.DecimalImporte) + QLatin1Char(' ') +
                   importe(-t.extranjero, 2));
}

void ListaFF(const Datos &d, const FondoFijo::Tasas &tasas)
{
    // Each repetition runs the whole attempt again, so the rows are read anew and the page number
    // restarts at 1.
    HojasFondos::ImprimoHastaQueSeaCorrecta(
        FondoFijo::kTitulo, [&d, &tasas](RegistroListado &r) { return Imprimo(r, d, tasas); });
}

} // namespace ImpresionFondoFijo
