/*
 * Reads rows of VALOR into Valor records and builds the fixed-width texts that the values listings
 * print. A listing finds the column places once with Valor::Columnas::De and then reads each row
 * with them. For the projection, LeoColumnas gives the six columns of an analysis type, EnColumna
 * places an amount in them, and Titulos, Limites and Cifras print titles, limit dates and amounts,
 * all through Fila so that they line up.
 */
#include "HojasValores.h"

#include "LineasListado.h"
#include "Recordset.h"
#include "RutinasImpresionImportes.h"
#include "TablasFilas.h"

#include <algorithm>

namespace HojasValores {

Valor::Columnas Valor::Columnas::De(const Recordset &rst)
{
    const LineasListado::ColumnasLeidas de(rst);
    // The value's own code, branch and number come from CODVALOR, SUCVALOR and NROVALOR; those of
    // its movement from CODIGO, CASA and NUMERO. The initializers must keep the order in which the
    // struct declares its members, or it does not compile.
    return Columnas{.codigo = de("CODVALOR"),
                    .sucursal = de("SUCVALOR"),
                    .numero = de("NROVALOR"),
                    .talon = de("TALON"),
                    .codMov = de("CODIGO"),
                    .casa = de("CASA"),
                    .nroMov = de("NUMERO"),
                    .clearing = de("CLEARING"),
                    .banco = de("BANCO"),
                    .moneda = de("MONEDA"),
                    .origen = de("ORIGEN"),
                    .destino = de("DESTINO"),
                    .ctaOrigen = de("CTAORIGEN"),
                    .ctaDestino = de("CTADESTINO"),
                    .cuit = de("CUITFIRM"),
                    .rechazo = de("CODRECH"),
                    .cuotas = de("CANTCUOTAS"),
                    .autorizacion = de("AUTORIZ"),
                    .fecha = de("FECHA"),
                    .vence = de("FVTO"),
                    .deposito = de("FECDEN"),
                    .local = de("IMPLOCAL"),
                    .extranjero = de("IMPEXTR")};
}

Valor Valor::De(const Recordset &rst)
{
    // Looks up the columns by name at each call, so it suits a single row; a loop over many should
    // find them once and use the other overload.
    return De(rst, Columnas::De(rst));
}

Valor Valor::De(const Recordset &rst, const Columnas &c)
{
    using RutinasPemrin::CompletoEspacios;
    const auto t = [&rst](int columna) { return rst.Fields(columna).toString(); };
    const auto f = [&rst](int columna) { return rst.Fields(columna).toDate(); };
    Valor v;
    // Codes are filled to a fixed width so that they line up when printed or joined; names, the
    // stub and the CUIT are only trimmed.
    v.codigo = CompletoEspacios(t(c.codigo), 2);
    v.sucursal = CompletoEspacios(t(c.sucursal), 4);
    v.numero = CompletoEspacios(t(c.numero), 8);
    v.talon = t(c.talon).trimmed();
    v.codMov = CompletoEspacios(t(c.codMov), 2);
    v.casa = CompletoEspacios(t(c.casa), 4);
    v.nroMov = CompletoEspacios(t(c.nroMov), 8);
    v.clearing = CompletoEspacios(t(c.clearing), 2);
    v.banco = CompletoEspacios(t(c.banco), 3);
    v.moneda = CompletoEspacios(t(c.moneda), 1);
    v.origen = t(c.origen).trimmed();
    v.destino = t(c.destino).trimmed();
    v.ctaOrigen = CompletoEspacios(t(c.ctaOrigen), 7);
    v.ctaDestino = CompletoEspacios(t(c.ctaDestino), 7);
    v.cuit = t(c.cuit).trimmed();
    v.rechazo = CompletoEspacios(t(c.rechazo), 1);
    // The stored blanks go first and the width is filled afterwards, so the count of instalments
    // starts from its digits alone.
    v.cuotas = CompletoEspacios(t(c.cuotas).trimmed(), 2);
    v.autorizacion = CompletoEspacios(t(c.autorizacion), 6);
    v.fecha = f(c.fecha);
    v.vence = f(c.vence);
    v.deposito = f(c.deposito);
    v.local = rst.Fields(c.local).toDouble();
    v.extranjero = rst.Fields(c.extranjero).toDouble();
    return v;
}

QString Blancos(int n)
{
    // A negative count gives an empty text, so a caller may pass the difference of two widths.
    return QString(std::max(0, n), QLatin1Char(' '));
}
QString Corta(const QDate &d)
{
    return LineasListado::FechaCorta(d);
}
QString Media(const QDate &d)
{
    // The blanks are as wide as a printed date, 8, so a missing one does not shift what follows on
    // the line.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : Blancos(8);
}
QString Larga(const QDate &d)
{
    return LineasListado::FechaLarga(d);
}

CorridaValores::CorridaValores(RegistroListado &r, const QString &titulo, const QString &moneda,
                               const QDate &desde, const QDate &hasta)
    : m_r(r), m_valores(CorridaListado::ValoresDeFondos(r, titulo, moneda)),
      m_dec(m_valores.decimales), m_desde(desde.isValid() ? desde : QDate(1900, 1, 1)),
      m_hasta(hasta.isValid() ? hasta : QDate(2099, 12, 31))
{
}

FormaPagina Forma(const QString &moneda, const QString &bajoTitulo, int ancho)
{
    return FormaPagina{.ancho = ancho,
                       .fondos = EncabezadoFondos{.moneda = moneda,
                                                  .hojaConCeros = false,
                                                  .lugarMoneda = EncabezadoFondos::Moneda::AlMargen,
                                                  .fechaListado = true,
                                                  .bajoTitulo = bajoTitulo}};
}

QString Analisis(const QString &analisis)
{
    // "5" becomes "05"; an empty text is filled to "00" and so ends as "01". Longer texts are not
    // cut.
    const QString a = analisis.trimmed().rightJustified(2, QLatin1Char('0'));
    return a == QLatin1String("00") ? QStringLiteral("01") : a;
}

bool ExisteAnalisis(const QString &analisis)
{
    // The key is the table, the two-digit type and a final "0": type "5" looks for "SI221050". An
    // empty type is therefore checked as "01".
    return !RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI221") + Analisis(analisis) +
                                            QLatin1Char('0'))
                .isEmpty();
}

ProyeccionSaldos::Cubetas LeoColumnas(const QString &analisis, const QDate &referencia,
                                      ProyeccionSaldos::OpcionesCubetas opciones)
{
    // The options are a copy, so switching this one off does not reach the caller.
    opciones.todoElResto = false;
    ProyeccionSaldos::Cubetas c;
    ProyeccionSaldos::LeoCubetas(QStringLiteral("P"), Analisis(analisis), referencia, c, opciones);
    return c;
}

Columnas EnColumna(double importe, const QDate &vence, const ProyeccionSaldos::Cubetas &c,
                   int decimales)
{
    // The amount is presented as an open item whose total and balance are equal, with a single due
    // date, so that Reparto places it by the same rules as the other projections. The "P" matches
    // the one LeoColumnas reads the columns with.
    ProyeccionSaldos::Abierto a;
    a.total = a.saldo = importe;
    a.vencimiento = vence;
    a.documentado = true;
    a.cuotas[1] = 1;
    return ProyeccionSaldos::Reparto(a, c, QStringLiteral("P"), decimales);
}

QString Fila(const QString &izquierda, const std::array<QString, 7> &textos)
{
    // The widths add up to 29 + 6 × (1 + 16) = 131, the default page width of Forma. A text over
    // 16 characters loses its end and does not push the next columns; place 0 of the array is not
    // printed.
    QString linea = RutinasPemrin::CompletoEspacios(izquierda, 29);
    for (std::size_t k = 1; k <= 6; ++k)
        linea += QLatin1Char(' ') + textos[k].left(16).rightJustified(16);
    return linea;
}

QString Cifras(const QString &izquierda, const Columnas &c, int decimales)
{
    // Place 0 stays empty, as the columns count from 1.
    std::array<QString, 7> textos;
    for (std::size_t k = 1; k <= 6; ++k)
        textos[k] = RutinasImpresion::FormateoImporte(qint16(decimales), c[k], 16);
    return Fila(izquierda, textos);
}

QString Titulos(const QString &izquierda, const ProyeccionSaldos::Cubetas &c)
{
    std::array<QString, 7> textos;
    for (std::size_t k = 1; k <= 6; ++k)
        textos[k] = c.rotulos[k];
    return Fila(izquierda, textos);
}

QString Limites(const QString &izquierda, const ProyeccionSaldos::Cubetas &c)
{
    std::array<QString, 7> textos;
    // A column without a limit date keeps an empty text, which Fila turns into 16 blanks. A date
    // of 10 characters gets 6 blanks before it, so it ends where the amounts below end.
    for (std::size_t k = 1; k <= 6; ++k)
        if (c.limites[k].isValid())
            textos[k] = Larga(c.limites[k]);
    return Fila(izquierda, textos);
}

} // namespace HojasValores
