/*
 * Holds the catalogue of table families and writes one header row per family prefix into TABLAS.
 * CabecerasTablas builds the list once, and CreoCabecerasTablas walks it in order, inserting or
 * updating each header through GraboTablas. The list order carries meaning: the last entry's
 * header doubles as the mark that a whole run has finished, and a later entry with a repeated
 * prefix replaces the earlier one.
 */
#include "TablasCabeceras.h"

#include "Conexiones.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"

namespace RutinasDorsel {

// The list is built on the first call and kept for the rest of the program, so the returned
// reference stays valid and later calls cost nothing. Callers share this one copy.
const std::vector<FamiliaTablas> &CabecerasTablas()
{
    static const std::vector<FamiliaTablas> familias = [] {
        const auto f = [](const char *prefijo, const char *nombre, int largo) {
            QString clave = QString::fromLatin1(prefijo);
            // Zeros fill the key to 13 characters: "SI03" gets nine and becomes "SI03000000000".
            // The lookups in TablasBusquedas put "1" after the prefix, so a header cannot be
            // mistaken for an entry. A prefix must not exceed 13 characters.
            clave += QString(13 - clave.size(), QLatin1Char('0'));
            return FamiliaTablas{clave, QString::fromUtf8(nombre), largo};
        };
        // SI33 has to stay last, because CreoCabecerasTablas takes its header as proof that the
        // others were written; add new families before it. SI57, SI65, SI68 and SI69 appear twice
        // and the later entry wins, so SI65 ends up as "ESTADO IMPORTACION" and SI69 as "LEYENDAS
        // IMPORTACION". Names have at most 20 characters to fit the header record.
        return std::vector<FamiliaTablas>{f("LPTS", "IMPRESORAS", 3),
                                          f("SI00", "DATOS PARAMETRICOS", 2),
                                          f("SI01", "PRESENTACIONES", 2),
                                          f("SI02", "IMPUESTOS", 3),
                                          f("SI03", "PROVINCIAS", 2),
                                          f("SI04", "ESTADOS DE PEDIDOS", 2),
                                          f("SI05", "OPCIONES USUARIOS", 12),
                                          f("SI07", "TRANSPORTES", 4),
                                          f("SI08", "CONDICIONES CPRA/VTA", 2),
                                          f("SI09", "NUMERACIONES", 7),
                                          f("SI10", "ORIGENES", 2),
                                          f("SI11", "COMENTARIOS", 3),
                                          f("SI12", "CODIGOS COMPROBANTES", 2),
                                          f("SI14", "COPIAS COMPROBANTES", 4),
                                          f("SI15", "DEPOSITOS", 2),
                                          f("SI16", "CUOTAS", 3),
                                          f("SI18", "ACTUAL.ESTADISTICAS", 3),
                                          f("SI19", "CODIGOS TALLES", 6),
                                          f("SI20", "LISTAS DE PRECIOS", 2),
                                          f("SI21", "CODIGOS DE CUIT", 2),
                                          f("SI22", "PROYECCIONES", 3),
                                          f("SI23", "ANTIGUEDADES", 3),
                                          f("SI24", "OPERACIONES VENTA", 2),
                                          f("SI25", "OPERACIONES COMPRA", 2),
                                          f("SI30", "ESTADISTICAS", 4),
                                          f("SI34", "CODIGOS DE VALORES", 2),
                                          f("SI35", "BANCOS", 3),
                                          f("SI37", "COTIZACION DIARIA", 8),
                                          f("SI40", "MARCAS", 3),
                                          f("SI43", "IMPUTACIONES", 12),
                                          f("SI44", "CENTROS DE COSTOS", 12),
                                          f("SI46", "COMPLEMENTOS", 2),
                                          f("SI48", "RETENCION DE I.V.A.", 2),
                                          f("SI49", "RETENCION GANANCIAS", 2),
                                          f("SI51", "CAMPOS AUXILIARES", 3),
                                          f("SI52", "REGIMENES AFIP", 3),
                                          f("SI53", "RETENCION ING.BRUTOS", 4),
                                          f("SI55", "INDICES DE AJUSTE", 6),
                                          f("SI56", "ASIENTOS", 4),
                                          f("SI57", "ASIENTO IMPORTACION", 4),
                                          f("SI58", "IMPUTACIONES-FONDOS", 5),
                                          f("SI64", "FORMATO COMPROBANTES", 5),
                                          f("SI65", "ESTADOS IMPORTACION", 2),
                                          f("SI68", "POSICION ARANCELARIA", 15),
                                          f("SI69", "LEYENDAS GASTOS", 2),
                                          f("SI70", "FERIADOS BANCARIOS", 4),
                                          f("SI71", "CODIGOS EXTRACTOS", 14),
                                          f("SI72", "SELECCION CUENTAS", 4),
                                          f("SI73", "TEXTO FONDOS", 3),
                                          f("SI74", "MODELO DE CHEQUES", 5),
                                          f("SI75", "SECTOR SOLICITANTE", 5),
                                          f("SI77", "MONEDAS", 1),
                                          f("SI80", "RUBROS ARTICULOS", 12),
                                          f("SIRE", "REPORTES", 7),
                                          f("SI26", "SUCURSALES", 4),
                                          f("SI57", "ASIENTO IMPORTACION", 4),
                                          f("SI65", "ESTADO IMPORTACION", 2),
                                          f("SI68", "POSICION ARANCELARIA", 15),
                                          f("SI69", "LEYENDAS IMPORTACION", 2),
                                          f("SI27", "NUMEROS C.A.I.", 8),
                                          f("SI06", "ADUANAS", 2),
                                          f("SI13", "CODIGOS DESTINACION", 4),
                                          f("SI63", "CODIGOS USUARIOS", 15),
                                          f("SI38", "CONTROL CHEQUERAS", 15),
                                          f("SI78", "DEPARTAMENTOS", 5),
                                          f("SI79", "DATANET", 8),
                                          f("SI81", "COMPRADORES", 8),
                                          f("SI82", "RUBROS CLIENTES", 6),
                                          f("SI83", "RUBROS PROVEEDORES", 6),
                                          f("SI84", "COTIZACIONES MONEDAS", 9),
                                          f("SI91", "INGR/EGR. FONDOS", 3),
                                          f("SI17", "REGLAS DE SEGURIDAD", 7),
                                          f("SI29", "LEYENDA", 3),
                                          f("SI32", "CODIGOS OTROS SIST", 8),
                                          f("SI39", "ACTUALIZACIONES", 8),
                                          f("SI31", "INSTANTANEAS", 11),
                                          f("SI54", "RET. MONOTRIBUTISTAS", 2),
                                          f("SI28", "PAISES", 3),
                                          f("SI33", "MONEDAS", 3)};
    }();
    return familias;
}

// Once the last header exists, a call costs a single query and changes nothing. That also means a
// family added to the list, or a corrected name, does not reach a database where an earlier run
// finished. If a run stops halfway, the next one starts again from the first family.
void CreoCabecerasTablas()
{
    // ConexionGestion is dereferenced unchecked, so it must point to a connection before this is
    // called.
    clsConexion &cn = *ConexionGestion;
    // Tests for the exact key with a recordset of its own per call, so checks made inside the loop
    // do not disturb one another.
    const auto existe = [&](const QString &clave) {
        Recordset rst;
        return RutinasBaseDatos::AbroRecordset(
                   rst, QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE=?"),
                   {RutinasBaseDatos::ValorTexto(clave)}, cn.TipoDeCursor, cn.UbicacionCursor,
                   cn) != 0;
    };
    // The currencies' header is written last: while it is missing, a run has not finished.
    if (existe(QStringLiteral("SI33000000000")))
        return;
    RutinasGenerales::LimpioParametros();
    for (const FamiliaTablas &familia : CabecerasTablas()) {
        // The record is the name in columns 1-20 and the length in 21-22: "PROVINCIAS" with 2
        // gives the name, ten blanks and "02". A longer name is cut at 20. The two digits are a
        // minimum width, so a length above 99 would spill into a third column.
        const QString funcion = familia.nombre.leftJustified(20, QLatin1Char(' '), true) +
                                QStringLiteral("%1").arg(familia.largo, 2, 10, QLatin1Char('0'));
        // Existence is checked right before each write, not once for the list. This lets a
        // restarted run update the headers left by an interrupted one, and turns the second entry
        // of a repeated prefix into an update rather than a second insert of the same key.
        GraboTablas(existe(familia.clave) ? QStringLiteral("U") : QStringLiteral("I"),
                    familia.clave, funcion);
    }
}

} // namespace RutinasDorsel
