/*
 * Checks an item line against the database before it is accepted and turns scanned or typed text
 * into numbers. The functions keep no state between calls; the caller passes in what they need and
 * gets back a pass, a value or nothing. The dispatch check asks TomadaDelOrigen whether the source
 * already settled the line, while the serial check leaves that question to its caller through
 * cuentaRequerida.
 */
#include "CargaItem.h"
#include "SesionFacturacion.h"

#include "ApoyoRutinas.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasDorselSeries.h"
#include "RutinasGeneralesNumeros.h"

namespace CargaItem {

namespace {

constexpr int kLargoSerie = 15;

using SesionFacturacion::EsUno;

} // namespace

// For "FR" the line itself must name an item, while "FP" and "DPF" depend on the company setting
// alone, whatever itemPedido holds.
bool TomadaDelOrigen(const QString &origenItems, const QString &itemPedido)
{
    if (origenItems == QLatin1String("FR") && !itemPedido.trimmed().isEmpty())
        return true;
    return EsUno(origenItems, {"FP", "DPF"}) && DatosGenerales.FacSoloPedidos == QLatin1String("S");
}

bool ControloDespachoPartida(DespachoLinea &linea, const QString &titulo)
{
    // Blanking comes before the query so that text left from an earlier article is neither looked
    // up nor kept on the line. Negative units are not 0 and go on to the checks.
    if (linea.unidades == 0 || (!linea.usaDespacho && !linea.usaPartida)) {
        linea.despacho.clear();
        linea.partida.clear();
        return true;
    }
    Recordset rst;
    if (!ApoyoRutinas::Abro(
            rst,
            QStringLiteral("SELECT ARTICULO FROM DESPACHO WHERE ARTICULO=? AND DESPACHO=? AND "
                           "PARTIDA=?"),
            {RutinasBaseDatos::ValorTexto(linea.articulo.trimmed()),
             RutinasBaseDatos::ValorTexto(linea.despacho.trimmed()),
             RutinasBaseDatos::ValorTexto(linea.partida.trimmed())})) {
        Dialogos::MsgBox(QStringLiteral("Despacho/Partida Inexistente"),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    // Incoming goods and other voucher kinds stop here: their pair had to exist, but no stock is
    // compared.
    if (linea.entradaSalida != QLatin1String("S") ||
        !EsUno(linea.tipoComprobante, {"FC", "RE", "RP", "TQ", "FO"}) ||
        TomadaDelOrigen(linea.origenItems, linea.itemPedido))
        return true;
    return RutinasDorsel::ControloStockDespacho(linea.articulo.trimmed(), linea.deposito.trimmed(),
                                                linea.despacho.trimmed(), linea.partida.trimmed(),
                                                linea.renglon, linea.unidades, linea.opcionStock);
}

bool ControloSeriesLinea(const std::array<QString, ControlesItem::kSeries> &series, int requeridas,
                         bool cuentaRequerida, const QString &articulo, const QString &despacho,
                         const QString &partida, bool usaDespachoOPartida, const QString &titulo)
{
    if (cuentaRequerida && ControlesItem::CuentoSeries(series) != requeridas) {
        Dialogos::MsgBox(QStringLiteral("Números de serie Ingresados No coinciden con la "
                                        "cantidad."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    if (!usaDespachoOPartida)
        return true;
    QList<QStringList> filas;
    // Cells are numbered from 0 in rows of five, so cell 7 is row 1, column 2. kSeries must stay a
    // multiple of five, or the last cells would not reach the check.
    for (int f = 0; f < ControlesItem::kSeries / 5; ++f) {
        QStringList fila;
        for (int c = 0; c < 5; ++c)
            fila << series[std::size_t(f * 5 + c)];
        filas << fila;
    }
    return RutinasDorsel::ControloSerieDespacho(QStringLiteral("F"), articulo, despacho, partida,
                                                filas);
}

RepartoSeries RepartoRespuesta(const QString &respuesta, int desde)
{
    RepartoSeries r;
    // An answer of 32 characters is cut at 0, 15 and 30, the last piece being 2 long. A blank
    // piece takes no cell and is not counted as left out.
    for (qsizetype i = 0; i < respuesta.size(); i += kLargoSerie) {
        const QString numero = respuesta.mid(i, kLargoSerie).trimmed();
        if (numero.isEmpty())
            continue;
        // desde counts from 0: starting at kSeries - 2, two numbers fit and a third adds 1 to
        // omitidos.
        if (desde + int(r.numeros.size()) < ControlesItem::kSeries)
            r.numeros.push_back(numero);
        else
            ++r.omitidos;
    }
    return r;
}

std::optional<CodigoBalanza> LeoCodigoBalanza(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.size() != 13 || !(t.startsWith(QLatin1String("20")) || t.startsWith(QLatin1String("24"))))
        return std::nullopt;
    bool numero = false;
    // "2000123015007" gives article "00123" and 01500, which is 1.5 packages; beginning with "24"
    // it would be 1500. The thirteenth character is not looked at.
    const double bultos = t.mid(7, 5).toDouble(&numero);
    if (!numero)
        return std::nullopt;
    return CodigoBalanza{t.mid(2, 5), t.startsWith(QLatin1String("20")) ? bultos / 1000 : bultos};
}

std::optional<double> FactorMedidas(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 1.0;
    // The order of this list decides, not the position in the text: a capital X is looked for
    // first and "+" last. "100X50" gives 0.5 and "100+50" gives 3.
    for (const QChar separador : {QLatin1Char('X'), QLatin1Char('x'), QLatin1Char('+')}) {
        const qsizetype en = t.indexOf(separador);
        if (en < 0)
            continue;
        const double a = RutinasGenerales::ConviertoNumero(t.left(en));
        const double b = RutinasGenerales::ConviertoNumero(t.mid(en + 1));
        return separador == QLatin1Char('+') ? (a + b) * 2 / 100 : a * b / 10000;
    }
    return std::nullopt;
}

} // namespace CargaItem
