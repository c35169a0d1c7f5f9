/*
 * Validates one item of a production voucher before it is accepted: its article or composition,
 * dispatch and lot, stock and serial numbers. Acepto runs the whole sequence and answers with the
 * field to return to on refusal, while the cell and dispatch checks can also be called on their
 * own during entry. PedidoSeries and RepartoSeries are the two ends of a serial number selection,
 * one building the request and the other spreading the reply over the grid. The checks turn on
 * item.sentido, "E" for entries and "S" for issues, and several of them rewrite the item or the
 * texts they are given.
 */
#include "CargaVale.h"

#include "ClsArticulo.h"
#include "ClsDespacho.h"
#include "ClsNroserie.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "MovimientosStock.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCostos.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "TablasBusquedas.h"
#include "ValesProduccion.h"

namespace CargaVale {

namespace {

// An empty text refuses silently, only sending the focus to the field.
Aceptacion RechazoVale(const QString &texto, Dialogos::Icono icono, const QString &titulo,
                       const QString &foco)
{
    if (!texto.isEmpty())
        Dialogos::MsgBox(texto, icono, titulo);
    return {false, foco};
}

// The user's option 2 of "VM", stock below zero, as the stock checks take it.
QString OpcionNegativoVale(const QString &opciones)
{
    // The option is the second character, so "NS" gives "S"; a string too short to have one gives
    // "N".
    return opciones.mid(1, 1) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
}

void ErrorSerieVale(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
}

} // namespace

// Looks for an article first and for a composition second, so a code that is both counts as an
// article. When an article is found, the articulo argument is left loaded and the caller goes on
// reading its settings from it.
Materia LeoMateriaPrima(QString &codigo, QString &descripcion, bool aviso, ClsArticulo &articulo,
                        const QString &titulo)
{
    articulo.setConexionActiva(Gestion());
    QString buscado = codigo.trimmed();
    // The search works on a copy, so the caller's code changes only when an article is found.
    if (RutinasDorsel::BuscoCodigoEntidad(articulo, buscado, false)) {
        codigo = buscado;
        descripcion = articulo.DESCRIP().trimmed();
        return Materia::Articulo;
    }
    Recordset rst;
    // A query that cannot be opened is treated like one with no rows, and ends as Nada.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT PRODUCTO FROM COMPOSIC WHERE PRODUCTO = ? ORDER BY SECUENCIA"),
            {RutinasBaseDatos::ValorTexto(codigo.trimmed())}, Gestion().TipoDeCursor,
            Gestion().UbicacionCursor, Gestion()) != 0 &&
        !rst.Eof()) {
        codigo = rst.Texto(QStringLiteral("PRODUCTO")).trimmed();
        descripcion = QStringLiteral("Composición");
        return Materia::Composicion;
    }
    // The description is emptied but the code stays as typed, so the user can correct it.
    descripcion.clear();
    if (aviso)
        Dialogos::MsgBox(QStringLiteral("Composición o Materia Prima Inexistente"),
                         Dialogos::Icono::Exclamacion, titulo);
    return Materia::Nada;
}

// The stock check runs only for issues ("S"); an entry just needs the dispatch and lot to exist.
// The item's dispatch and lot are cleared when they do not apply.
bool ControloDespachoPartida(Item &item, const ClsArticulo &articulo, const QString &opciones,
                             const QString &titulo, QString &foco)
{
    const bool usaDespacho = articulo.DESPACHO() == QLatin1String("S");
    const bool usaPartida = articulo.PARTIDA() == QLatin1String("S");
    // Set before any check so that each refusal has a field to return to; an article that uses
    // both goes to the lot. It has a value on success too, so it means something only when the
    // result is false.
    foco = usaPartida ? QStringLiteral("TXTPartida") : QStringLiteral("TXTDespacho");
    // With no units, or an article that uses neither, leftover values are wiped so they are not
    // kept with the item.
    if (item.unidades == 0 || (!usaDespacho && !usaPartida)) {
        item.despacho.clear();
        item.partida.clear();
        return true;
    }
    ClsDespacho despacho;
    despacho.setConexionActiva(Gestion());
    if (!despacho.Existe(item.articulo, item.despacho.trimmed(), item.partida.trimmed())) {
        Dialogos::MsgBox(QStringLiteral("Despacho/Partida Inexistente"),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    return item.sentido != QLatin1String("S") ||
           RutinasDorsel::ControloStockDespacho(
               item.articulo, item.deposito, item.despacho.trimmed(), item.partida.trimmed(),
               item.fila, item.unidades, OpcionNegativoVale(opciones));
}

// Checks the serial number typed or received for one cell. An accepted number stays in the grid
// and in texto, trimmed; a refused one is blanked in both. An empty cell is valid.
bool ControloCeldaSerie(ArregloLineas &series, int fila, int columna, QString &texto,
                        const Item &item, const QString &titulo)
{
    // Keeps the last kLargoSerie characters of a longer text, not the first ones.
    texto = texto.right(ValesProduccion::kLargoSerie).trimmed();
    series(fila, columna) = texto;
    if (texto.isEmpty())
        return true;
    bool refusada = false;
    // The cell itself is skipped, since it already holds the new number and would match itself.
    // Blank cells cannot match because texto is not empty here.
    for (int f = 0; f < series.Filas() && !refusada; ++f)
        for (int c = 0; c < series.Columnas() && !refusada; ++c)
            if (!(f == fila && c == columna) && series(f, c).trimmed() == texto) {
                ErrorSerieVale(QStringLiteral("Número de Serie Duplicado"), titulo);
                refusada = true;
            }
    if (!refusada) {
        ClsNroserie unidad;
        unidad.setConexionActiva(Gestion());
        const bool existe = unidad.Leer(item.articulo.trimmed(), texto);
        // Either an exit voucher or a valid exit date is enough to count the unit as gone.
        const bool salio =
            existe && (!unidad.COMSALIDA().trimmed().isEmpty() || unidad.FECSALIDA().isValid());
        // Any direction but "E" needs a unit that exists, has not left and is in the item's
        // warehouse. An entry takes an unknown number, or one that had left and is coming back; a
        // unit still in stock cannot enter again.
        if (item.sentido != QLatin1String("E")) {
            if (!existe) {
                ErrorSerieVale(QStringLiteral("Número de Serie Inexistente"), titulo);
                refusada = true;
            } else {
                if (salio) {
                    ErrorSerieVale(QStringLiteral("Número de Serie No Disponible"), titulo);
                    refusada = true;
                }
                if (unidad.Deposito().trimmed() != item.deposito.trimmed()) {
                    ErrorSerieVale(QStringLiteral("Número de Serie No Disponible para el "
                                                  "Deposito."),
                                   titulo);
                    refusada = true;
                }
            }
        } else if (existe && !salio) {
            ErrorSerieVale(QStringLiteral("Número de Serie No Vendido/Salido"), titulo);
            refusada = true;
        }
    }
    if (refusada) {
        series(fila, columna).clear();
        texto.clear();
    }
    return !refusada;
}

// Builds a fixed-width request: the direction, "F", the article in exactly 20 characters and,
// except for entries, the warehouse. Direction "S", article "A1" and warehouse "03" give "SFA1",
// 18 spaces and "03". An entry leaves the warehouse out, as its units are not in one yet.
QString PedidoSeries(const Item &item)
{
    const bool entrada = item.sentido == QLatin1String("E");
    return item.sentido + QLatin1Char('F') +
           item.articulo.trimmed().leftJustified(20, QLatin1Char(' '), true) +
           (entrada ? QString() : item.deposito.trimmed());
}

// Cuts the reply into pieces of kLargoSerie characters and places them from the given cell on,
// left to right and then down. fila and columna are updated, so the caller gets back the position
// reached.
void RepartoSeries(ArregloLineas &series, const QString &respuesta, int &fila, int &columna,
                   const Item &item, const QString &titulo)
{
    for (qsizetype i = 0; i < respuesta.size(); i += ValesProduccion::kLargoSerie) {
        QString pieza = respuesta.mid(i, ValesProduccion::kLargoSerie).trimmed();
        // A blank or refused piece does not move the position, so the next one takes the same cell
        // and no gap is left.
        if (pieza.isEmpty() || !ControloCeldaSerie(series, fila, columna, pieza, item, titulo))
            continue;
        if (columna < kColumnasSeries - 1) {
            ++columna;
        } else if (fila < kFilasSeries - 1) {
            columna = 0;
            ++fila;
        }
    }
}

// Checks run from the cheapest to those that query stock, and the first failure ends them. The
// item may come back changed even when refused, as its code is normalised and its dispatch and lot
// may be cleared along the way. The description and the serial list are settled only on
// acceptance.
Aceptacion Acepto(Item &item, const QDate &emision, const QString &opciones, const QString &titulo)
{
    using Dialogos::Icono;
    if (item.articulo.trimmed().isEmpty())
        return RechazoVale(QStringLiteral("Articulo Inexistente"), Icono::Critico, titulo,
                           QStringLiteral("TXTArticulo"));
    if (item.deposito.trimmed().isEmpty())
        return RechazoVale({}, Icono::Critico, titulo, QStringLiteral("COMDeposito"));
    if (item.marca == QLatin1String("TR") &&
        item.deposito.trimmed() == item.depositoOrden.trimmed())
        return RechazoVale(QStringLiteral("El deposito de salida NO puede ser el mismo al "
                                          "asignado en la orden de producción"),
                           Icono::Critico, titulo, QStringLiteral("COMDeposito"));
    ClsArticulo articulo;
    // A copy is passed because the lookup overwrites or clears it; the typed description is still
    // needed at the end to decide which of the two stays.
    QString descripcion = item.descripcion;
    const Materia materia = LeoMateriaPrima(item.articulo, descripcion, true, articulo, titulo);
    if (materia == Materia::Nada)
        return {false, QStringLiteral("TXTArticulo")};
    // A composition has no article record behind it, so it skips all the checks in this block.
    if (materia == Materia::Articulo) {
        const bool unidades = item.unidades != 0;
        // An article with double measure needs its packages as well as its units; the refusal
        // shows no message and only moves the focus.
        if (unidades && item.bultos == 0 && articulo.DOBLEMED() == QLatin1String("S"))
            return {false, QStringLiteral("TXTBultos")};
        QString nombre, funcion;
        double porBulto = 1;
        RutinasSarvel::LeoPresentacion(articulo.PRESVENTA(), nombre, porBulto, false, funcion);
        // The 31st character of the presentation's function text says whether serial numbers are
        // counted per package instead of per unit.
        const bool seriePorBulto = funcion.mid(30, 1) == QLatin1String("S");
        const bool usaDespacho = articulo.DESPACHO() == QLatin1String("S");
        const bool usaPartida = articulo.PARTIDA() == QLatin1String("S");
        if (unidades && usaDespacho && item.despacho.trimmed().isEmpty())
            return RechazoVale(QStringLiteral("Despacho Inexistente"), Icono::Critico, titulo,
                               QStringLiteral("TXTDespacho"));
        if (unidades && usaPartida && item.partida.trimmed().isEmpty())
            return RechazoVale(QStringLiteral("Partida Inexistente"), Icono::Critico, titulo,
                               QStringLiteral("TXTPartida"));
        // Blank dispatch and lot were refused above, so this call looks up values that are
        // present, or clears them when there are no units.
        QString foco;
        if (!ControloDespachoPartida(item, articulo, opciones, titulo, foco))
            return {false, foco};
        if (!RutinasDorsel::ControloFechaPPP(articulo, emision))
            return {false, {}};
        if (item.sentido == QLatin1String("S") &&
            !RutinasDorsel::ControloStockDisponible(
                QStringLiteral("V"), articulo, item.deposito, item.despacho, item.partida,
                item.fila, item.unidades, DatosGenerales.VariosPPP, DatosGenerales.StockFact,
                QStringLiteral("N"), OpcionNegativoVale(opciones)))
            return {false, {}};
        if (unidades && articulo.NROSERIE() == QLatin1String("S")) {
            // With 3 packages and 36 units, 3 serial numbers are expected when they go by package
            // and 36 when they go by unit.
            const double cuenta = seriePorBulto ? item.bultos : item.unidades;
            if (cuenta > MovimientosStock::kSeries)
                return RechazoVale(QStringLiteral("La Cantidad ingresada no puede superar\nel "
                                                  "valor de 40."),
                                   Icono::Critico, titulo,
                                   seriePorBulto ? QStringLiteral("TXTBultos")
                                                 : QStringLiteral("TXTUtilizar"));
            int cargadas = 0;
            for (const QString &s : item.series)
                cargadas += s.trimmed().isEmpty() ? 0 : 1;
            // The count of filled cells is compared with a double, so a fractional quantity such
            // as 2.5 can never match and is refused.
            if (cargadas != cuenta)
                return RechazoVale(QStringLiteral("Números de serie Ingresados\nNo coinciden con "
                                                  "la cantidad."),
                                   Icono::Critico, titulo, QStringLiteral("TBLNumeroSerie"));
            if (usaDespacho || usaPartida) {
                QList<QStringList> filas;
                // The flat list is regrouped into rows of four for the check: 10 entries make rows
                // of 4, 4 and 2, as mid stops at the end of the list.
                for (qsizetype k = 0; k < item.series.size(); k += 4)
                    filas << item.series.mid(k, 4);
                if (!RutinasDorsel::ControloSerieDespacho(QStringLiteral("F"), item.articulo,
                                                          item.despacho.trimmed(),
                                                          item.partida.trimmed(), filas))
                    return {false, QStringLiteral("TBLNumeroSerie")};
            }
        }
    }
    // An article whose description may change keeps what was typed.
    if (materia != Materia::Articulo || articulo.MODIFDESCR() != QLatin1String("S") ||
        item.descripcion.trimmed().isEmpty())
        item.descripcion = descripcion;
    QStringList series;
    for (const QString &s : item.series)
        series << s.trimmed();
    // Only trailing blanks are dropped, so the remaining numbers keep their places: "A", "", "B",
    // "" becomes "A", "", "B".
    while (!series.isEmpty() && series.last().isEmpty())
        series.removeLast();
    item.series = series;
    return {true, {}};
}

} // namespace CargaVale
