/*
 * Reads the code typed in a slip item as an article or a composition, and runs the checks that
 * decide whether the item may be accepted. Acepto calls LeoMateriaPrima first, because it fills
 * the ClsArticulo that the later checks read. The first check that fails ends the run. Dispatch,
 * stock and serial checks apply to articles; a composition passes after the article and deposit
 * fields. The item is edited in place, so a late refusal can leave its code already replaced or
 * its dispatch and lot already blanked.
 */
#include "CargaVale.h"

#include "ClsArticulo.h"
#include "ClsDespacho.h"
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

namespace CargaVale {

namespace {

Aceptacion RechazoVale(const QString &texto, Dialogos::Icono icono, const QString &titulo,
                       const QString &foco)
{
    // An empty text refuses in silence: the focus alone shows what is lacking, as with a blank
    // deposit.
    if (!texto.isEmpty())
        Dialogos::MsgBox(texto, icono, titulo);
    return {false, foco};
}

} // namespace

Materia LeoMateriaPrima(QString &codigo, QString &descripcion, bool aviso, ClsArticulo &articulo,
                        const QString &titulo)
{
    articulo.setConexionActiva(Gestion());
    // The search works on a copy, so a failed one leaves `codigo` as typed for the composition
    // query below.
    QString buscado = codigo.trimmed();
    if (RutinasDorsel::BuscoCodigoEntidad(articulo, buscado, false)) {
        codigo = buscado;
        descripcion = articulo.DESCRIP().trimmed();
        return Materia::Articulo;
    }
    // Reached only when no article answers, so an article wins over a composition with the same
    // code. Only the first row is read: one is enough to prove that the product exists.
    Recordset rst;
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
    // The old description must not stay beside a code that names nothing; `codigo` itself is left
    // as typed.
    descripcion.clear();
    if (aviso)
        Dialogos::MsgBox(QStringLiteral("Composición o Materia Prima Inexistente"),
                         Dialogos::Icono::Exclamacion, titulo);
    return Materia::Nada;
}

Aceptacion Acepto(Item &item, const QDate &emision, const QString &opciones, const QString &titulo)
{
    using Dialogos::Icono;
    if (item.articulo.trimmed().isEmpty())
        return RechazoVale(QStringLiteral("Articulo Inexistente"), Icono::Critico, titulo,
                           QStringLiteral("TXTArticulo"));
    if (item.deposito.trimmed().isEmpty())
        return RechazoVale({}, Icono::Critico, titulo, QStringLiteral("COMDeposito"));
    // Only a transfer compares the two deposits, both trimmed so that padding does not make equal
    // codes look different.
    if (item.marca == QLatin1String("TR") &&
        item.deposito.trimmed() == item.depositoOrden.trimmed())
        return RechazoVale(QStringLiteral("El deposito de salida NO puede ser el mismo al "
                                          "asignado en la orden de producción"),
                           Icono::Critico, titulo, QStringLiteral("COMDeposito"));
    ClsArticulo articulo;
    // Read into a local copy, because LeoMateriaPrima overwrites or clears it, and the choice
    // between the typed text and the article's is made at the end.
    QString descripcion = item.descripcion;
    const Materia materia = LeoMateriaPrima(item.articulo, descripcion, true, articulo, titulo);
    if (materia == Materia::Nada)
        return {false, QStringLiteral("TXTArticulo")};
    if (materia == Materia::Articulo) {
        // With zero units the checks of packages, dispatch, lot and serials are skipped; the date
        // and available stock checks still run.
        const bool unidades = item.unidades != 0;
        if (unidades && item.bultos == 0 && articulo.DOBLEMED() == QLatin1String("S"))
            return {false, QStringLiteral("TXTBultos")};
        QString nombre, funcion;
        double porBulto = 1;
        RutinasSarvel::LeoPresentacion(articulo.PRESVENTA(), nombre, porBulto, false, funcion);
        // The flag is the 31st character of `funcion`; a shorter text yields an empty string and
        // so counts as no.
        const bool seriePorBulto = funcion.mid(30, 1) == QLatin1String("S");
        const bool usaDespacho = articulo.DESPACHO() == QLatin1String("S");
        const bool usaPartida = articulo.PARTIDA() == QLatin1String("S");
        if (unidades && usaDespacho && item.despacho.trimmed().isEmpty())
            return RechazoVale(QStringLiteral("Despacho Inexistente"), Icono::Critico, titulo,
                               QStringLiteral("TXTDespacho"));
        if (unidades && usaPartida && item.partida.trimmed().isEmpty())
            return RechazoVale(QStringLiteral("Partida Inexistente"), Icono::Critico, titulo,
                               QStringLiteral("TXTPartida"));
        const QString focoDespacho =
            usaPartida ? QStringLiteral("TXTPartida") : QStringLiteral("TXTDespacho");
        const QString opcion2 =
            opciones.mid(1, 1) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        // Values typed with zero units, or for an article that uses neither, are dropped so that
        // they reach neither the stock check below nor the caller.
        if (!unidades || (!usaDespacho && !usaPartida)) {
            item.despacho.clear();
            item.partida.clear();
        } else {
            ClsDespacho despacho;
            despacho.setConexionActiva(Gestion());
            if (!despacho.Existe(item.articulo, item.despacho.trimmed(), item.partida.trimmed()))
                return RechazoVale(QStringLiteral("Despacho/Partida Inexistente"),
                                   Icono::Exclamacion, titulo, focoDespacho);
            // Only an outgoing item, "S", is checked against the stock of the dispatch; an
            // incoming one just needs the pair to exist.
            if (item.sentido == QLatin1String("S") &&
                !RutinasDorsel::ControloStockDespacho(
                    item.articulo, item.deposito, item.despacho.trimmed(), item.partida.trimmed(),
                    item.fila, item.unidades, opcion2))
                return {false, focoDespacho};
        }
        if (!RutinasDorsel::ControloFechaPPP(articulo, emision))
            return {false, {}};
        if (item.sentido == QLatin1String("S") &&
            !RutinasDorsel::ControloStockDisponible(
                QStringLiteral("V"), articulo, item.deposito, item.despacho, item.partida,
                item.fila, item.unidades, DatosGenerales.VariosPPP, DatosGenerales.StockFact,
                QStringLiteral("N"), opcion2))
            return {false, {}};
        if (unidades && articulo.NROSERIE() == QLatin1String("S")) {
            // With 3 packages and 30 units, the flag set asks for 3 serials and unset for 30. The
            // count stays a double: 2.5 units match no whole number of serials, so the comparison
            // below refuses them.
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
            if (cargadas != cuenta)
                return RechazoVale(QStringLiteral("Números de serie Ingresados\nNo coinciden con "
                                                  "la cantidad."),
                                   Icono::Critico, titulo, QStringLiteral("TBLNumeroSerie"));
            if (usaDespacho || usaPartida) {
                QList<QStringList> filas;
                // The serials go over in rows of four, the last one shorter if need be: a list of
                // 10 gives rows of 4, 4 and 2.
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
    // Only blanks at the end are removed, so a gap between serials stays: "A", "", "B", "" becomes
    // "A", "", "B".
    while (!series.isEmpty() && series.last().isEmpty())
        series.removeLast();
    item.series = series;
    return {true, {}};
}

} // namespace CargaVale
