/*
 * Builds the queries of the production order lookup and holds the three view options that filter
 * it. Ordenes lists header rows under those options and Items the other rows of one order, both
 * from the same SELECT. A Vista is loaded by DelUsuario, changed by Alterno, turned into SQL by
 * Condicion and stored by Grabo.
 */
#include "ConsultaOrdenesProduccion.h"

#include "ClsOrdprod.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesOpciones.h"

namespace ConsultaOrdenesProduccion {

namespace {

// These texts are the keys the options are stored under, so a changed one no longer finds the
// user's kept choice.
const QString kAprobadas = QStringLiteral("Ver Aprobadas");
const QString kAprobadasNoCerradas = QStringLiteral("Ver Aprobadas No Cerradas");
const QString kCerradas = QStringLiteral("Ver Cerradas");

// The headers and items alike, each with its article's description (none for a composition).
const QString kSeleccion =
    QStringLiteral("SELECT ORDPROD.NUMERO,ORDPROD.ITEM,ORDPROD.ARTICULO,ARTICULO.DESCRIP,"
                   "ORDPROD.APRODUCIR,ORDPROD.AUTILIZAR,ORDPROD.UTILIZADO,ORDPROD.UTILIZADOP,"
                   "ORDPROD.DEPOSITO,ORDPROD.FECEMISION,ORDPROD.FECTERMIN,ORDPROD.FECCIERRE,"
                   "ORDPROD.OBSERVACIONES,ORDPROD.FECAPROBADA,ORDPROD.FECCOMIENZO,"
                   "ORDPROD.REFERENCIA FROM ORDPROD LEFT JOIN ARTICULO ON "
                   "ORDPROD.ARTICULO=ARTICULO.NUMERO ");

} // namespace

Vista Vista::DelUsuario()
{
    using RutinasGenerales::LeoOpcionUsuario;
    // Filled by position, so the order must follow the fields of Vista.
    return {LeoOpcionUsuario(kSeccion, kAprobadas),
            LeoOpcionUsuario(kSeccion, kAprobadasNoCerradas),
            LeoOpcionUsuario(kSeccion, kCerradas)};
}

void Vista::Grabo() const
{
    using RutinasGenerales::GraboOpcionUsuario;
    GraboOpcionUsuario(kSeccion, kAprobadas, aprobadas);
    GraboOpcionUsuario(kSeccion, kAprobadasNoCerradas, aprobadasNoCerradas);
    GraboOpcionUsuario(kSeccion, kCerradas, cerradas);
}

void Vista::Alterno(int entrada)
{
    switch (entrada) {
    case 1:
        aprobadas = !aprobadas;
        break;
    case 2:
        aprobadasNoCerradas = !aprobadasNoCerradas;
        // The reverse is not done here: turning entry 1 or 3 on leaves this option as it is until
        // Condicion clears it.
        if (aprobadasNoCerradas)
            aprobadas = cerradas = false;
        break;
    case 3:
        cerradas = !cerradas;
        break;
    default:
        break;
    }
}

// Not const, because it settles conflicting options in the object itself. With all three on, the
// text asks for orders both approved and closed, and `aprobadasNoCerradas` ends false, which the
// caller of Ordenes sees in its own Vista.
QString Vista::Condicion()
{
    QString condicion;
    if (aprobadas) {
        condicion += QStringLiteral(" AND ORDPROD.FECAPROBADA IS NOT NULL ");
        aprobadasNoCerradas = false;
    }
    if (cerradas) {
        condicion += QStringLiteral(" AND ORDPROD.FECCIERRE IS NOT NULL ");
        aprobadasNoCerradas = false;
    }
    if (aprobadasNoCerradas)
        condicion +=
            QStringLiteral(" AND ORDPROD.FECAPROBADA IS NOT NULL AND ORDPROD.FECCIERRE IS NULL");
    return condicion;
}

MovimientosStock::ConsultaLista Ordenes(Vista &vista)
{
    // The options add no parameter marks, so the single value stays matched to ITEM=?.
    return {.seleccion = kSeleccion,
            .condicion = QStringLiteral(" WHERE ORDPROD.ITEM=? ") + vista.Condicion(),
            .orden = QStringLiteral(" ORDER BY ORDPROD.NUMERO,ORDPROD.ITEM"),
            .valores = {ClsOrdprod::Cabecera}};
}

MovimientosStock::ConsultaLista Items(const QString &numero)
{
    return {.seleccion = kSeleccion,
            .condicion = QStringLiteral(" WHERE ORDPROD.NUMERO=? AND ORDPROD.ITEM<>? "),
            .orden = QStringLiteral(" ORDER BY ORDPROD.ITEM"),
            .valores = {RutinasBaseDatos::ValorTexto(numero), ClsOrdprod::Cabecera}};
}

} // namespace ConsultaOrdenesProduccion
