/*
 * Describes the export of customer orders as one head copy on PDCABEZA that builds, for a given
 * head row, the copy of its PDITEMS. The type, customer range, dates and transfer condition are
 * settled in SQL, while the branch is tested on the rows read. The bound values must follow the
 * order of the placeholders through the whole condition.
 */
#include "GeneracionPedidos.h"

#include "GeneracionCuenta.h"
#include "GeneracionPartes.h"
#include "LadoParte.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace Consolidador {

QStringList GeneracionPedidos::Tablas()
{
    return {QStringLiteral("PDCABEZA"), QStringLiteral("PDITEMS")};
}

QList<TablaExportada> GeneracionPedidos::Copias() const
{
    TablaExportada cabezas;
    cabezas.tabla = QStringLiteral("PDCABEZA");
    cabezas.clave = {QStringLiteral("TIPO"), QStringLiteral("CLIENTE"), QStringLiteral("NROPED")};
    cabezas.titulo = tipo.tituloCabeza;
    // The type goes in first because its placeholder opens the condition; ArmoRangoWhere then adds
    // the customer bounds to the same list, and the dates are appended last.
    cabezas.valores = {tipo.tipo};
    cabezas.condicion =
        QStringLiteral(" WHERE TIPO=?") +
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CLIENTE"), desde.trimmed(),
                                         GeneracionPartes::Tope(LadoParte::Clientes(), hasta),
                                         QStringLiteral("X"), cabezas.valores) +
        QStringLiteral(" AND FECEMISION>=? AND FECEMISION<=?") + CondicionTraspaso(condicion);
    cabezas.valores << desdeFecha << hastaFecha;
    cabezas.orden = QStringLiteral("TIPO, CLIENTE, NROPED");
    cabezas.etiqueta0 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("CLIENTE")).trimmed();
    };
    cabezas.etiqueta1 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("NROPED")).trimmed();
    };
    // The branch is worked out once and copied into the test below, which compares it with the
    // first four characters of NROPED; an empty one accepts every row.
    const QString rama = GeneracionCuenta::Sucursal(sucursal);
    cabezas.enviada = [rama](const Recordset &r) {
        return rama.isEmpty() || r.Texto(QStringLiteral("NROPED")).left(4) == rama;
    };
    // The title is captured by value, since this runs for a head row after Copias has returned.
    cabezas.companieras = [titulo = tipo.tituloItems](const Recordset &r) {
        TablaExportada items;
        items.tabla = QStringLiteral("PDITEMS");
        items.clave = {QStringLiteral("TIPO"), QStringLiteral("CLIENTE"), QStringLiteral("NROPED"),
                       QStringLiteral("ITEM")};
        items.titulo = titulo;
        // Only what is left to invoice travels.
        items.condicion =
            QStringLiteral(" WHERE TIPO=? AND CLIENTE=? AND NROPED=? AND CANTPED>CANTFAC");
        // The columns are listed in the order of the three placeholders above.
        for (const char *columna : {"TIPO", "CLIENTE", "NROPED"})
            items.valores << r.Texto(QString::fromLatin1(columna)).trimmed();
        items.orden = items.clave.join(QStringLiteral(", "));
        return QList<TablaExportada>{items};
    };
    // A document whose items all have, say, CANTPED 10 and CANTFAC 10 yields no item rows and so
    // stays out of the file; with CANTFAC 4 in one of them, the head and that item travel.
    cabezas.soloConCompanieras = true;
    cabezas.estampa = cabezas.clave;
    cabezas.tituloEstampa = tipo.tituloEstampa;
    return {cabezas};
}

} // namespace Consolidador
