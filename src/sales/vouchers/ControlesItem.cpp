/*
 * Decides whether the units per size and the serial numbers of an item line can stand, telling the
 * user why when they cannot. The size checks run twice: for one cell while it is typed, then for
 * the whole line on acceptance, first against the source document and then against the stock. Both
 * take the line as a snapshot and the user's options as a string of flags, and change neither. The
 * serial check compares a number with the other cells before it reads the serial master.
 */
#include "ControlesItem.h"

#include "ApoyoRutinas.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FuncionTablas.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace ControlesItem {

namespace {

const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// Options are counted from 1, so option 3 of "NNS" is set. A position past the end reads as an
// empty string and counts as not set.
bool opcion(const QString &opciones, int posicion)
{
    return opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

double cantidad(double valor)
{
    return ApoyoRutinas::Cantidad(valor);
}

void error(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
}

// Whether the stock the line leaves below zero may stand: never where the company forbids
// invoicing without stock; otherwise by the user's answer, unless option 7 bars it.
bool aceptoStockNegativo(const QString &texto, const QString &pregunta, const QString &opciones,
                         const QString &titulo)
{
    if (DatosGenerales.FacturaStock == QLatin1String("S")) {
        error(texto, titulo);
        return false;
    }
    const bool si = Dialogos::MsgBox(texto + kCrLf2 + pregunta, Dialogos::Icono::Pregunta, titulo,
                                     Dialogos::Botones::SiNo,
                                     Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    // The question comes before option 7 is looked at, so for a user who has it even a Yes gives
    // false.
    return si && !opcion(opciones, 7);
}

// Goods going out of a deposit whose stock the company checks at invoicing.
bool controlaStock(const TallesLinea &linea)
{
    // Lines of origin "FR" skip the stock check, as does a company whose StockFact is "N".
    return linea.entradaSalida == QLatin1String("S") && linea.origenItems != QLatin1String("FR") &&
           DatosGenerales.StockFact != QLatin1String("N");
}

} // namespace

bool ControloCeldaTalle(const TallesLinea &linea, int talle, double valor, const QString &opciones,
                        const QString &titulo)
{
    const std::size_t i = std::size_t(talle);
    // A free line has no source document to exceed and goes straight to the stock.
    if (!linea.itemPedido.trimmed().isEmpty()) {
        const QString &origen = linea.origenItems;
        if (linea.entradaSalida != QLatin1String("E")) {
            // Going out, the value adds to what was already invoiced: 4 invoiced plus 7 typed
            // against 10 ordered gives 11, an excess of 1.
            const double q = cantidad(linea.facturado[i] + valor);
            const double p = linea.pedido[i];
            const QString exceso = FuncionTablas::TextoStr(q - p);
            // For "FP" and "RP" the excess is refused to users with option 20 or 19; for "FR" it
            // is refused whatever the options say.
            if (q > p && origen == QLatin1String("FP") && opcion(opciones, 20)) {
                error(QStringLiteral("Cantidad Excede Pendiente del Pedido/Presupuesto en:") +
                          exceso,
                      titulo);
                return false;
            }
            if (q > p && ((origen == QLatin1String("RP") && opcion(opciones, 19)) ||
                          origen == QLatin1String("FR"))) {
                error(QStringLiteral("Cantidad Excede Pendiente del Remito en:") + exceso, titulo);
                return false;
            }
        } else if (valor > linea.facturado[i]) {
            // Goods coming in are measured against what was already invoiced, not against what is
            // still pending.
            error(QStringLiteral("Cantidad Excede Facturado/Remitido del "
                                 "Pedido/Presupuesto/Remito en:") +
                      FuncionTablas::TextoStr(valor - linea.facturado[i]),
                  titulo);
            return false;
        }
    }
    if (!controlaStock(linea))
        return true;
    // A stock of 3 and a value of 5 leave -2, shown to the user as 2.
    const double d = cantidad(linea.stock[i] - valor);
    return d >= 0 || aceptoStockNegativo(QStringLiteral("Stock debajo de cero en:") +
                                             FuncionTablas::TextoStr(std::abs(d)),
                                         QStringLiteral("Desea Continuar ?"), opciones, titulo);
}

std::optional<int> ControloTalles(const TallesLinea &linea, const QString &opciones,
                                  const QString &titulo)
{
    if (!linea.itemPedido.trimmed().isEmpty()) {
        const QString &origen = linea.origenItems;
        for (int t = 0; t < kTalles; ++t) {
            const std::size_t i = std::size_t(t);
            const double q = cantidad(linea.cantidad[i]);
            const double p = cantidad(linea.pedido[i]);
            const double f = cantidad(linea.facturado[i]);
            const bool excedePendiente = p < cantidad(q + f);
            // The first branch that matches the origin gives the reason, so a size raises one
            // message; an empty reason means it passed.
            QString motivo;
            if (((origen == QLatin1String("FP") && opcion(opciones, 20)) ||
                 (origen == QLatin1String("RP") && opcion(opciones, 19))) &&
                excedePendiente)
                motivo = QStringLiteral(" Excede Pendiente del Pedido/Presupuesto");
            else if (origen == QLatin1String("FR") && excedePendiente)
                motivo = QStringLiteral(" Excede Pendiente del Remito");
            else if ((origen == QLatin1String("DRF") || origen == QLatin1String("DPF")) && q > f)
                motivo = QStringLiteral(" Excede Facturado/Remitido del Pedido/Presupuesto/Remito");
            else if (origen == QLatin1String("DR") && q > p)
                motivo = QStringLiteral(" Excede lo Remitido del Remito");
            if (!motivo.isEmpty()) {
                error(QStringLiteral("Cantidad del Talle ") + linea.nombres[i] + motivo, titulo);
                return t;
            }
        }
    }
    if (!controlaStock(linea))
        return std::nullopt;
    // The stock pass waits until the sizes have passed the source check, so nobody is asked about
    // stock on a line that would be refused anyway.
    for (int t = 0; t < kTalles; ++t) {
        const std::size_t i = std::size_t(t);
        // A size without units raises no question even when its stock is already below zero.
        if (linea.cantidad[i] == 0)
            continue;
        const double c = cantidad(linea.stock[i] - linea.cantidad[i]);
        // An earlier acceptance counts for the same units alone: accepted at 5 and now 6, the size
        // is asked about again.
        if (c < 0 && linea.aceptado[i] && *linea.aceptado[i] == linea.cantidad[i])
            continue;
        if (c < 0 &&
            !aceptoStockNegativo(QStringLiteral("Stock del Talle ") + linea.nombres[i] +
                                     QStringLiteral(" debajo de cero en:") +
                                     FuncionTablas::TextoStr(std::abs(c)) + QLatin1Char('.'),
                                 QStringLiteral("Desea Continua ?"), opciones, titulo))
            return t;
    }
    return std::nullopt;
}

Serie ControloSerie(const QString &tecleado, int celda, const std::array<QString, kSeries> &series,
                    const QString &articulo, const QString &deposito, const QString &entradaSalida,
                    const QString &titulo)
{
    Serie s;
    s.numero = tecleado.right(15).trimmed();
    // A blank cell passes without reading the master, which lets a number be erased.
    if (s.numero.isEmpty()) {
        s.aceptada = true;
        return s;
    }
    // The cell's own position is skipped, as the caller may already have put this same number
    // there.
    for (int i = 0; i < kSeries; ++i)
        if (i != celda && series[std::size_t(i)].trimmed() == s.numero) {
            error(QStringLiteral("Número de Serie Duplicado"), titulo);
            return s;
        }
    // The read answers whether the master has the number (a failed read never returns).
    Recordset rst;
    s.enMaestro = ApoyoRutinas::Abro(
        rst,
        QStringLiteral("SELECT FECSALIDA,COMSALIDA,DEPOSITO,DESPACHO,PARTIDA FROM NROSERIE "
                       "WHERE ARTICULO=? AND NUMERO=?"),
        {RutinasBaseDatos::ValorTexto(articulo.trimmed()), RutinasBaseDatos::ValorTexto(s.numero)});
    // Either a departure date or a departure voucher is enough to count the serial as gone out.
    const bool salio = s.enMaestro && (!rst.Fields(QStringLiteral("FECSALIDA")).isNull() ||
                                       !rst.Texto(QStringLiteral("COMSALIDA")).trimmed().isEmpty());
    bool refusada = false;
    // Without a row there is nothing more to compare, so that case returns at once; the next two
    // checks both run, and a serial that fails both shows both errors.
    if (entradaSalida != QLatin1String("E")) {
        if (!s.enMaestro) {
            error(QStringLiteral("Número de Serie Inexistente"), titulo);
            return s;
        }
        if (salio) {
            error(QStringLiteral("Número de Serie No Disponible"), titulo);
            refusada = true;
        }
        if (rst.Texto(QStringLiteral("DEPOSITO")).trimmed() != deposito.trimmed()) {
            error(QStringLiteral("Número de Serie No Disponible para el Deposito."), titulo);
            refusada = true;
        }
    } else if (s.enMaestro && !salio) {
        error(QStringLiteral("Número de Serie No Vendido/Salido"), titulo);
        refusada = true;
    }
    // A refusal can leave enMaestro true with the dispatch and lot blank, so callers must look at
    // aceptada first.
    if (refusada)
        return s;
    s.aceptada = true;
    if (s.enMaestro) {
        s.despacho = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
        s.partida = rst.Texto(QStringLiteral("PARTIDA")).trimmed();
    }
    return s;
}

int CuentoSeries(const std::array<QString, kSeries> &series)
{
    int cuenta = 0;
    for (const QString &s : series)
        if (!s.trimmed().isEmpty())
            ++cuenta;
    return cuenta;
}

} // namespace ControlesItem
