/*
 * Supplies an audit viewer with its filter lists and the conditions of its queries, all driven by
 * three constant tables. The code of an entry picked from a list is what the query builders expect
 * back: a menu code also selects the operations to offer, and a table name decides which columns
 * hold its modification stamps. The builders return the WHERE text, the values to bind and the
 * ORDER BY apart, and run nothing themselves. No state is kept between calls, so the lists and
 * conditions can be asked for in any order.
 */
#include "ConsultaAuditoria.h"

#include <QDateTime>

namespace {

using ConsultaAuditoria::Entrada;

struct MenuAuditado
{
    const char *codigo;
    const char *descripcion;
};
// The order here is the order of the list shown. The descriptions hold accented letters and are
// read as UTF-8, while the codes are plain ASCII.
constexpr MenuAuditado kMenus[] = {
    {"LG", "Login al Sistema"},
    {"AR", "Artículos"},
    {"LP", "Lista de Precios"},
    {"NS", "Número de Serie"},
    {"DS", "Despacho/Partida"},
    {"ST", "Movimientos de Stock"},
    {"OC", "Ordenes de Compra"},
    {"IR", "Recepción de Stock"},
    {"RQ", "Requerimientos"},
    {"PA", "Relación Proveedor/Artículo"},
    {"CA", "Relación Comprador/Artículo"},
    {"UD", "Relación Usuario/Departamento"},
    {"AP", "Aprobadores"},
    {"CM", "Composiciones"},
    {"OR", "Ordenes de Producción"},
    {"TI", "Control de Inventario"},
    {"VE", "Vendedores"},
    {"CL", "Clientes"},
    {"SE", "Servicios"},
    {"CC", "Movimientos de Clientes"},
    {"RC", "Recibos"},
    {"FC", "Facturación"},
    {"PD", "Pedidos"},
    {"RE", "Remitos"},
    {"PS", "Presupuestos"},
    {"PR", "Proveedores"},
    {"CP", "Movimientos de Proveedores"},
    {"OP", "Orden de Pago"},
    {"PT", "Orden de Pago Transitoria"},
    {"RT", "Retenciones"},
    {"CF", "Cuentas de Fondos"},
    {"MF", "Movimientos de Fondos"},
    {"FF", "Fondo Fijo"},
    {"EX", "Extractos"},
    {"CB", "Conciliacion Bancaria"},
    {"VA", "Valores"},
    {"IF", "Importación de Fondos"},
    {"OI", "Ordenes de Importación"},
    {"AG", "Agrupación"},
    {"ES", "Estadísticas"},
    {"NC", "Número de Control"},
    {"TA", "Opciones"},
};

// The operations of the menus that have more than the three of every record ("B" stands for
// them); a menu not listed has only those.
struct OperacionesDeMenu
{
    const char *menus;
    const char *entradas; // "B" or description=code, joined by "|"
};
// An operation letter has a meaning only together with its menu: "A" is "Anular" under OC but
// "Aprobar" under OR, and "N" is "Facturación Mayorista" under FC. A row without "B" offers just
// its own operations, so ES has no "Modificación". Keep each menu in a single row, since the
// search in Operaciones lets a later row replace an earlier one.
constexpr OperacionesDeMenu kOperaciones[] = {
    {"LG", "Ingreso al Sistema=I|Cambio de Contraseña=P|Inhabilitación de Usuario=H|Nuevo "
           "Login=N|Cerrar Sesión=C|Egreso del Sistema=O"},
    {"AR", "B|Renumerar=U|Recálculo P.P.P.=P"},
    {"LP", "B|Actualización=A"},
    {"NS DS ST RT", "B|Depuración=D"},
    {"OC PD PS RE", "B|Anular=A|Desanular=S|Dar Por Cumplido=C|Depuración=D"},
    {"IR RC OP AG IF", "Nuevo o Alta=N"},
    {"RQ", "B|Aprobar 1er Nivel=1|Aprobar 2do Nivel=2"},
    {"CM", "B|Alta Automática=A"},
    {"OR", "B|Aprobar=A|Actualización Materia Prima=T|Cierre=C|Depuración=D"},
    {"TI", "B|Alta Automática=A|Generación Diferencias=G|Depuración=D"},
    {"CL", "B|Renumerar=U|Actualización de Crédito=A"},
    {"SE", "B|Actualización de Importes=A|Facturación=F|Impresión Facturas=I|Depuración=D"},
    {"CC", "B|NC/ND Saldos Impagos=A|Reaplicación=R|Renumerar=U|Depuración=D"},
    {"FC", "Facturación Mayorista=N|Facturación Mostrador=M|Facturación Batch=B|Ingreso del "
           "Cobro=F|Registración del Recibo=R"},
    {"PR", "B|Renumerar=U|Actualización Regimen de I.V.A.=A"},
    {"CP", "B|Aprobar=P|Desaprobar=S|NC/ND Saldos Impagos=A|Reaplicación=R|Depuración=D"},
    {"PT", "B|Aprobar 1er Nivel=1|Aprobar 2do Nivel=2|Aprobar 3er Nivel=3|Desaprobar=S"},
    {"CF FF", "B|Renumerar=U"},
    {"MF", "B|Renumerar=U|Revertir=V|Depurar=D"},
    {"EX", "B|Renumerar=U|Depurar=D"},
    {"VA", "B|Depurar=D"},
    {"CB", "Nuevo o Alta=N|Fecha Conciliación=F|Conciliación Directa=C|Desconciliación "
           "Directa=S"},
    {"OI", "B|Aprobar=A|Desaprobar=S|Depuración=D"},
    {"ES", "Actualización=A|Depuración=D"},
    {"NC", "Eliminación o Baja=E"},
};

// The tables the viewer knows: name, description, offered for the audit rows, for its changes.
struct TablaConocida
{
    const char *nombre;
    const char *descripcion;
    bool auditoria;
    bool cambios;
};
// Names must be in upper case, because TablasConocidas raises the catalogue's names before
// comparing. The last flag also decides what Cambios accepts, so setting it requires that the
// table have the stamp columns named there. CTACLI and CTACLICOMP share a description but never
// meet in one list: the first is for audit rows, the second for changes.
constexpr TablaConocida kTablas[] = {
    {"APROBADORES", "Aprobadores", true, false},
    {"ARTICULO", "Artículos", true, true},
    {"CLIENTES", "Clientes", true, true},
    {"COMPOSIC", "Fórmulas o Composiciones", true, false},
    {"CONTROL", "Números de Control", true, false},
    {"CTACLI", "Cuenta Corriente Clientes", true, false},
    {"CTACLICOMP", "Cuenta Corriente Clientes", false, true},
    {"CTAPRO", "Cuenta Corriente Proveedores", true, false},
    {"CTAPROCOMP", "Cuenta Corriente Proveedores", true, false},
    {"DESCRIPCIONES", "Descripcion Adicional Artículo", true, false},
    {"DESPACHO", "Despacho/Partida", true, false},
    {"ESTADIST", "Estadísticas", true, false},
    {"EXTRACTC", "Extracto Cabeza", true, false},
    {"EXTRACTI", "Extracto Items", true, false},
    {"INVENTAR", "Toma de Inventario", true, false},
    {"ITCABEZA", "Movimientos de Stock Cabeza", true, false},
    {"ITITEMS", "Movimientos de Stock Items", true, false},
    {"LISTAS", "Listas de Precios", true, false},
    {"MOVFDOSC", "Movimientos de Fondos Cabeza", true, true},
    {"MOVFDOSI", "Movimientos de Fondos Items", true, true},
    {"NROSERIE", "Números de Serie", true, false},
    {"OCCABEZA", "Orden de Compra Cabeza", true, true},
    {"OCITEMS", "Orden de Compra Items", true, false},
    {"OICABEZA", "Orden de Importación", true, false},
    {"OPCABEZA", "Orden de Pago Transitoria", true, false},
    {"ORDPROD", "Orden de Producción", true, false},
    {"PDCABEZA", "Pedido Cabeza", true, true},
    {"PDITEMS", "Pedido Items", true, false},
    {"PLANCTAS", "Cuentas de Fondos", true, true},
    {"PROVEEDO", "Proveedores", true, true},
    {"RCAITEMS", "Relación Comprador-Artículo", true, false},
    {"REQCABEZA", "Requerimientos Cabeza", true, true},
    {"REQITEMS", "Requerimientos Items", true, false},
    {"RETENCIO", "Retenciones", true, true},
    {"RPAITEMS", "Relación Proveedor-Artículo", true, false},
    {"RUDITEMS", "Relación Usuario-Departamento", true, false},
    {"SERVICIO", "Servicios", true, false},
    {"TABLAS", "Opciones de Configuración", true, false},
    {"VALOR", "Valores", true, true},
    {"VENDEDOR", "Vendedores", true, true},
};

// The funds tables stamp their changes in columns of their own.
bool sellosDeFondos(const QString &tabla)
{
    return tabla == QLatin1String("MOVFDOSC") || tabla == QLatin1String("MOVFDOSI") ||
           tabla == QLatin1String("PLANCTAS") || tabla == QLatin1String("VALOR");
}

// The upper limit is midnight after the last day, to be compared with "<", so that times late on
// that day are included. From 1 to 31 March gives 1 March 00:00 and 1 April 00:00; the same date
// twice covers one whole day.
QVariantList limites(const QDate &desde, const QDate &hasta)
{
    return {QDateTime(desde, QTime(0, 0)), QDateTime(hasta.addDays(1), QTime(0, 0))};
}

} // namespace

namespace ConsultaAuditoria {

QList<Entrada> Menus()
{
    QList<Entrada> lista{{QStringLiteral("Cualquier Menú"), QString()}};
    for (const MenuAuditado &m : kMenus)
        lista.append({QString::fromUtf8(m.descripcion), QString::fromLatin1(m.codigo)});
    return lista;
}

QList<Entrada> Operaciones(const QString &menu)
{
    QList<Entrada> lista{{QStringLiteral("Cualquier Operación"), QString()}};
    QString entradas = QStringLiteral("B");
    // Splitting the row's menus compares whole codes rather than pieces of the string. An empty
    // menu, or one without a row, keeps the initial "B" and so gets the three common operations.
    for (const OperacionesDeMenu &o : kOperaciones)
        if (!menu.isEmpty() && QString::fromLatin1(o.menus).split(u' ').contains(menu.trimmed()))
            entradas = QString::fromUtf8(o.entradas);
    for (const QString &e : entradas.split(u'|')) {
        if (e == QLatin1String("B")) {
            lista.append({QStringLiteral("Nuevo o Alta"), QStringLiteral("N")});
            lista.append({QStringLiteral("Modificación"), QStringLiteral("M")});
            lista.append({QStringLiteral("Eliminación o Baja"), QStringLiteral("E")});
        } else {
            // "Renumerar=U" becomes the description "Renumerar" and the code "U".
            lista.append({e.section(u'=', 0, 0), e.section(u'=', 1)});
        }
    }
    return lista;
}

Tablas TablasConocidas(const QStringList &catalogo)
{
    Tablas t;
    // Only the audit list starts with an entry for any table. The changes are read from one table
    // at a time, and Cambios gives nothing for an empty name.
    t.auditoria.append({QStringLiteral("Cualquier Tabla"), QString()});
    for (const QString &nombre : catalogo) {
        // The normalised name becomes the entry's code, so a catalogue name such as "clientes " is
        // offered as "CLIENTES", the exact form Cambios looks for. Names that kTablas lacks are
        // left out.
        const QString n = nombre.trimmed().toUpper();
        for (const TablaConocida &k : kTablas)
            if (n == QLatin1String(k.nombre)) {
                const Entrada e{QString::fromUtf8(k.descripcion), n};
                if (k.auditoria)
                    t.auditoria.append(e);
                if (k.cambios)
                    t.cambios.append(e);
            }
    }
    return t;
}

Condicion Auditoria(const QDate &desde, const QDate &hasta, const QString &menu,
                    const QString &operacion, const QString &tabla, const QString &usuario)
{
    Condicion c{QStringLiteral("WHERE FECHA>=? AND FECHA<?"), limites(desde, hasta),
                QStringLiteral("ORDER BY FECHA DESC")};
    // The pairs point at the parameters, so they hold only during this call.
    const std::pair<const char *, const QString *> filtros[] = {{" AND MENU=?", &menu},
                                                                {" AND OPERACION=?", &operacion},
                                                                {" AND TABLA=?", &tabla},
                                                                {" AND USUARIO=?", &usuario}};
    for (const auto &[condicion, valor] : filtros)
        if (!valor->trimmed().isEmpty()) {
            // The text and its value are added in the same step, which keeps the placeholders and
            // the values in the same order after the two dates. With menu "AR" and user "ANA"
            // alone, the text ends in "AND MENU=? AND USUARIO=?" and the list holds four values.
            // Blank filters add neither.
            c.where += QLatin1String(condicion);
            c.valores.append(valor->trimmed());
        }
    return c;
}

std::optional<Condicion> Cambios(const QString &tabla, const QDate &desde, const QDate &hasta,
                                 const QString &usuario)
{
    // The comparison is exact, with no trimming or change of case, so callers should pass the code
    // of an entry from TablasConocidas.
    const bool conocida =
        std::any_of(std::begin(kTablas), std::end(kTablas), [&](const TablaConocida &k) {
            return k.cambios && tabla == QLatin1String(k.nombre);
        });
    if (!conocida)
        return std::nullopt;
    // Column names cannot be bound as values, so they are put into the text; they come from these
    // constants and never from an argument.
    const QString fecha =
        sellosDeFondos(tabla) ? QStringLiteral("FECMODI") : QStringLiteral("FECMOD");
    const QString quien =
        sellosDeFondos(tabla) ? QStringLiteral("USRMODI") : QStringLiteral("USRMOD");
    // A single arg() replaces both "%1" marks: for VALOR the text is "WHERE FECMODI>=? AND
    // FECMODI<?", for CLIENTES it uses FECMOD. The two limits fill the first two placeholders, so
    // the user's value must be appended after them.
    Condicion c{QStringLiteral("WHERE %1>=? AND %1<?").arg(fecha), limites(desde, hasta),
                QStringLiteral("ORDER BY %1 DESC").arg(fecha)};
    if (!usuario.trimmed().isEmpty()) {
        c.where += QStringLiteral(" AND %1=?").arg(quien);
        c.valores.append(usuario.trimmed());
    }
    return c;
}

} // namespace ConsultaAuditoria
