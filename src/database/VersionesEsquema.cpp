/*
 * Turns the schema changes of seventeen numbered versions into each engine's SQL, and runs them on
 * the Gestion connection. cambios describes a version in neutral terms, Sentencias writes those
 * changes as statements for one family, and Texto joins them into a script. CorroVersion asks the
 * user, runs the statements and stamps the version in TABLAS once each has succeeded or was found
 * done. CorroDatos is called apart and fills the new columns with the steps Datos gives, so the
 * columns must be there first. A version is known throughout by its position in Catalogo, from 0.
 */
#include "VersionesEsquema.h"

#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace VersionesEsquema {

namespace {

const QString kTituloAgregar = QStringLiteral("Agregar Campos");

// The column types the versions are written in, whatever the engine.
enum class Neutro { Texto, Decimales, Real, Doble, FechaHora, TextoLargo, Contador, EnteroCero };

// One column as a version needs it, with no engine's type in it: columnaEsquema turns it into the
// schema's own column for the families that run, and tipoDeTexto writes it for the others.
struct ColumnaNeutra
{
    QString nombre;
    Neutro tipo = Neutro::Texto;
    // Has a meaning for Texto alone; the other types leave it at 0, and a long text takes
    // kLargoTextoLargo or the engine's own type.
    int largo = 0;
    // Becomes NOT NULL in a new table. agregoColumna does not look at it: a table that has rows
    // cannot in general take a required column without a default.
    bool requerida = false;
};

ColumnaNeutra tx(const char *nombre, int largo, bool requerida = false)
{
    return {QString::fromLatin1(nombre), Neutro::Texto, largo, requerida};
}

ColumnaNeutra de(const char *nombre, Neutro tipo, bool requerida = false)
{
    return {QString::fromLatin1(nombre), tipo, 0, requerida};
}

struct Indice
{
    QString nombre;
    QStringList columnas;
};

// One change of a version.
struct Cambio
{
    enum class Clase { Agrego, Ensancho, Indice, TablaNueva, ClaveCarta };
    // Says which fields below are filled, and Sentencias picks by it the function that writes the
    // SQL. ClaveCarta fills none but tabla, as claveCarta names its table itself.
    Clase clase = Clase::Agrego;
    QString tabla;
    ColumnaNeutra columna;               // Agrego, Ensancho
    bool sinNulo = false;                // Agrego: written without a null clause
    bool ensanchaTodos = true;           // Ensancho: false when MySQL and PostgreSQL do not widen
    Indice indice;                       // Indice
    bool indiceSimple = false;           // Indice: Oracle without storage, MySQL by ALTER TABLE
    std::vector<ColumnaNeutra> columnas; // TablaNueva
    Indice clave;                        // TablaNueva
    std::vector<Indice> indices;         // TablaNueva
};

QStringList nombres(std::initializer_list<const char *> n)
{
    return Esquema::Nombres(n);
}

Cambio agrego(const char *tabla, ColumnaNeutra c, bool sinNulo = false)
{
    Cambio x;
    x.clase = Cambio::Clase::Agrego;
    x.tabla = QString::fromLatin1(tabla);
    x.columna = std::move(c);
    x.sinNulo = sinNulo;
    return x;
}

Cambio ensancho(const char *tabla, const char *columna, int largo, bool todos)
{
    Cambio x;
    x.clase = Cambio::Clase::Ensancho;
    x.tabla = QString::fromLatin1(tabla);
    x.columna = tx(columna, largo);
    x.ensanchaTodos = todos;
    return x;
}

Cambio indice(const char *nombre, const char *tabla, QStringList columnas, bool simple = false)
{
    Cambio x;
    x.clase = Cambio::Clase::Indice;
    x.tabla = QString::fromLatin1(tabla);
    x.indice = {QString::fromLatin1(nombre), std::move(columnas)};
    x.indiceSimple = simple;
    return x;
}

// The counter column, when there is one, must be the whole of clave: SQLite makes that column the
// key and writes no separate one. AFIPWSAA keeps to this with UNIQUEID, and AFIPWSFE with ID.
Cambio tablaNueva(const char *tabla, std::vector<ColumnaNeutra> columnas, Indice clave,
                  std::vector<Indice> indices)
{
    Cambio x;
    x.clase = Cambio::Clase::TablaNueva;
    x.tabla = QString::fromLatin1(tabla);
    x.columnas = std::move(columnas);
    x.clave = std::move(clave);
    x.indices = std::move(indices);
    return x;
}

// The changes of the version at position i, in the order they must run: a column comes before the
// index that uses it, as CODOTRSIS does before CLI8 at position 6. Position 15 has no case and,
// like a number outside the catalogue, yields an empty list, so that version is stamped without a
// statement being run.
std::vector<Cambio> cambios(int i)
{
    using N = Neutro;
    switch (i) {
    case 0:
        return {agrego("REQITEMS", tx("IMPUTACION", 12)),
                agrego("REQITEMS", tx("CCOSTOS", 12)),
                agrego("REQITEMS", tx("ANEGOCIO", 12)),
                agrego("ARTICULO", de("DECBULTOS", N::Decimales)),
                agrego("ARTICULO", de("DECUNIDADES", N::Decimales)),
                ensancho("ITCABEZA", "LEYENDA", 40, false),
                ensancho("PDCABEZA", "ENTREGA", 40, false),
                ensancho("OCCABEZA", "ENTREGA", 40, false)};
    case 1:
        return {agrego("ARTICULO", tx("NOMMERCOSUR", 6)), agrego("ITCABEZA", tx("RAZONSOC", 40)),
                agrego("ITCABEZA", tx("DIRECCION", 30)),  agrego("ITCABEZA", tx("LOCALIDAD", 30)),
                agrego("ITCABEZA", tx("CODPOSTAL", 8)),   agrego("ITCABEZA", tx("PROVINCIA", 2)),
                agrego("ITCABEZA", tx("PAIS", 20)),       agrego("ITCABEZA", tx("CUIT", 15)),
                agrego("ITCABEZA", tx("IGRBRT", 15))};
    case 2:
        return {agrego("CLIENTES", tx("DIREENT", 30)), agrego("CLIENTES", tx("LOCENT", 30)),
                agrego("CLIENTES", tx("CPOENT", 8)),   agrego("CLIENTES", tx("PROENT", 2)),
                agrego("CLIENTES", tx("CONFENT", 1)),  agrego("PDCABEZA", tx("DIREENT", 30)),
                agrego("PDCABEZA", tx("LOCENT", 30)),  agrego("PDCABEZA", tx("CPOENT", 8)),
                agrego("PDCABEZA", tx("PROENT", 2))};
    case 3:
        return {agrego("CLTESPERCEP", de("COEFICIENTE", N::Real), true),
                agrego("CTACLIPERCEP", de("COEFICIENTE", N::Real), true),
                agrego("PROVPERCEP", de("COEFICIENTE", N::Real), true),
                agrego("CTAPROPERCEP", de("COEFICIENTE", N::Real), true)};
    // CARTA enters the primary key of CTACLIRETEN. CorroVersion fills its nulls from NROINTERNO
    // before these statements run, since a key column may hold none.
    case 4: {
        Cambio x;
        x.clase = Cambio::Clase::ClaveCarta;
        x.tabla = QStringLiteral("CTACLIRETEN");
        return {x};
    }
    case 5:
        return {agrego("OCCABEZA", tx("USRAPROB", 8)),
                agrego("OCCABEZA", de("FECAPROB", N::FechaHora)),
                agrego("OCITEMS", tx("USRAPROB", 8)),
                agrego("OCITEMS", de("FECAPROB", N::FechaHora)),
                agrego("REQITEMS", tx("USRRECHAZO", 8)),
                agrego("REQITEMS", de("FECRECHAZO", N::FechaHora)),
                agrego("CTACLICOMP", tx("GENERADO", 1)),
                agrego("CTAPROCOMP", tx("GENERADO", 1)),
                agrego("ITCABEZA", tx("GENERADO", 1))};
    case 6:
        return {agrego("CLIENTES", tx("CODOTRSIS", 12)),
                agrego("ARTICULO", tx("CODOTRSIS", 26)),
                agrego("PROVEEDO", tx("CODOTRSIS", 12)),
                indice("CLI8", "CLIENTES", nombres({"CODOTRSIS"}), true),
                indice("ART7", "ARTICULO", nombres({"CODOTRSIS"}), true),
                indice("PRO5", "PROVEEDO", nombres({"CODOTRSIS"}), true)};
    // SERVICIOS must hold two characters before Datos rewrites its codes as 'SP' and 'OT', and
    // CLASIFICACION has the same width because it receives them.
    case 7:
        return {ensancho("PROVEEDO", "SERVICIOS", 2, true),
                agrego("CTAPROCOMP", tx("CLASIFICACION", 2))};
    case 8:
        return {agrego("CLTESPERCEP", de("ALICUOTALOCAL", N::Real), true),
                agrego("CLTESPERCEP", de("ALICUOTAMULTI", N::Real), true),
                agrego("PROVPERCEP", de("ALICUOTALOCAL", N::Real), true),
                agrego("PROVPERCEP", de("ALICUOTAMULTI", N::Real), true),
                agrego("PROVEEDO", de("RETIIBBBA", N::Real), true)};
    // Three columns for ITCABEZA, four for each of the three item tables and one for each of the
    // last two tables: 3 + 12 + 2 makes 17 changes.
    case 9: {
        std::vector<Cambio> v{agrego("ITCABEZA", de("FECALTA", N::FechaHora)),
                              agrego("ITCABEZA", tx("USRMOD", 8)),
                              agrego("ITCABEZA", de("FECMOD", N::FechaHora))};
        for (const char *t : {"ITITEMS", "PDITEMS", "OCITEMS"}) {
            v.push_back(agrego(t, de("FECALTA", N::FechaHora)));
            v.push_back(agrego(t, tx("USUARIO", 8)));
            v.push_back(agrego(t, tx("USRMOD", 8)));
            v.push_back(agrego(t, de("FECMOD", N::FechaHora)));
        }
        v.push_back(agrego("CLTESPERCEP", tx("SITUACION", 1)));
        v.push_back(agrego("PROVPERCEP", tx("SITUACION", 1)));
        return v;
    }
    case 10:
        return {agrego("PROVEEDO", de("RETIIBBCF", N::Real), true)};
    case 11:
        return {agrego("CTACLIRETEN", tx("REGIMEN", 3))};
    // Both log tables are made whole here, key and indexes with them, by the next position.
    // AFIPWSAA must exist before position 16 adds SERVICIO to it, so the versions are to be run in
    // order.
    case 12:
        return {tablaNueva("AFIPWSAA",
                           {de("UNIQUEID", N::Contador), tx("MODO", 1, true),
                            de("GENERATIONTIME", N::FechaHora), de("EXPIRATIONTIME", N::FechaHora),
                            de("XMLENVIADO", N::TextoLargo), de("XMLDEVUELTO", N::TextoLargo),
                            de("CODIGOERROR", N::EnteroCero), de("DESCRIPCIONERROR", N::TextoLargo),
                            tx("USUARIO", 8), tx("COMPUTADORA", 15),
                            de("FECHAALTA", N::FechaHora, true)},
                           {QStringLiteral("WSAA0"), nombres({"UNIQUEID"})},
                           {{QStringLiteral("WSAA1"), nombres({"GENERATIONTIME"})},
                            {QStringLiteral("WSAA2"), nombres({"EXPIRATIONTIME"})},
                            {QStringLiteral("WSAA3"), nombres({"FECHAALTA"})}}),
                tablaNueva("AFIPWSFE",
                           {de("ID", N::Contador), de("IDWSAA", N::EnteroCero, true),
                            tx("MODO", 1, true), tx("LETRA", 1, true), tx("COMPROBANTE", 12, true),
                            tx("CODIGO", 2, true), tx("CODIGOAFIP", 2, true),
                            de("XMLENVIADO", N::TextoLargo), de("XMLDEVUELTO", N::TextoLargo),
                            tx("RESULTADO", 1), tx("MOTIVO", 10), tx("REPROCESO", 1),
                            de("CODIGOERROR", N::EnteroCero), de("DESCRIPCIONERROR", N::TextoLargo),
                            tx("USUARIO", 8), tx("COMPUTADORA", 15),
                            de("FECHAALTA", N::FechaHora, true)},
                           {QStringLiteral("WSFE0"), nombres({"ID"})},
                           {{QStringLiteral("WSFE1"), nombres({"CODIGOAFIP", "COMPROBANTE"})},
                            {QStringLiteral("WSFE2"), nombres({"LETRA", "COMPROBANTE", "CODIGO"})},
                            {QStringLiteral("WSFE3"), nombres({"FECHAALTA"})}}),
                ensancho("DESPACHO", "OBSER", 50, false)};
    case 13:
        return {agrego("ARTICULO", tx("CATALOGO", 1)), agrego("CLIENTES", tx("CATEGORIA", 1)),
                agrego("CLIENTES", tx("CLAVEPERSONAL", 40)),
                tablaNueva("CLTEVEND", {tx("CLIENTE", 7, true), tx("VENDEDOR", 3, true)},
                           {QStringLiteral("CLVE0"), nombres({"CLIENTE", "VENDEDOR"})},
                           {{QStringLiteral("CLVE1"), nombres({"VENDEDOR"})}})};
    // RET3 leads with INTEGRANTE, so it stands after that column is added; otherwise CREATE INDEX
    // would name a column that is not there.
    case 14:
        return {tablaNueva("PROVPARSOC",
                           {tx("PROVEEDOR", 7, true), tx("INTEGRANTE", 7, true),
                            de("PARTICIPACION", N::Real)},
                           {QStringLiteral("PROPS0"), nombres({"PROVEEDOR", "INTEGRANTE"})},
                           {{QStringLiteral("PROPS1"), nombres({"INTEGRANTE"})}}),
                agrego("RETENCIO", tx("INTEGRANTE", 7)),
                agrego("RETENCIO", de("PARTICIPACION", N::Real)),
                indice("RET3", "RETENCIO", nombres({"INTEGRANTE", "TIPO", "FECRETEN", "NRORETEN"})),
                agrego("CTAPROCOMP", de("RETCONSARQ", N::Doble))};
    case 16:
        return {agrego("AFIPWSAA", tx("SERVICIO", 10)),
                agrego("CLIENTES", tx("CODPAIS", 3)),
                agrego("CLIENTES", tx("PAISENT", 3)),
                agrego("CLIENTES", tx("TIPOEXPORTACION", 1)),
                agrego("CLIENTES", tx("IDIOMACOMP", 1)),
                agrego("CLIENTES", tx("MONEDAEXPORTACION", 3)),
                agrego("CLIENTES", tx("INCOTERMS", 3)),
                agrego("CLIENTES", tx("IDTRIBUTARIA1", 20)),
                agrego("CLIENTES", tx("IDTRIBUTARIA2", 20)),
                agrego("CTACLICOMP", tx("TIPOEXPORTACION", 1)),
                agrego("CTACLICOMP", tx("DESPACHO", 16)),
                agrego("CTACLICOMP", tx("INCOTERMS", 3))};
    default:
        return {};
    }
}

// The engine name under which the schema description writes a family's types.
QString motorDe(Familia f)
{
    switch (f) {
    case Familia::Sqlite:
        return QStringLiteral("SQLITE");
    case Familia::PostgreSql:
        return QStringLiteral("POSTGRESQL");
    case Familia::MySql:
        return QStringLiteral("MYSQL");
    default:
        return {};
    }
}

// The long texts as the schema describes them where they are kept (the web-service log).
constexpr int kLargoTextoLargo = 32000;

// A neutral column as the schema describes it, for the families that run.
Esquema::Columna columnaEsquema(const ColumnaNeutra &c)
{
    using Esquema::Tipo;
    Esquema::Columna e{c.nombre, Tipo::Texto, c.largo, {}, c.requerida};
    switch (c.tipo) {
    case Neutro::Texto:
        break;
    case Neutro::TextoLargo:
        e.largo = kLargoTextoLargo;
        break;
    case Neutro::Decimales:
        e.tipo = Tipo::Entero;
        break;
    case Neutro::EnteroCero:
        e.tipo = Tipo::Entero;
        e.porDefecto = QStringLiteral("0");
        break;
    case Neutro::Real:
        e.tipo = Tipo::Simple;
        break;
    case Neutro::Doble:
        e.tipo = Tipo::Doble;
        break;
    case Neutro::FechaHora:
        e.tipo = Tipo::FechaHora;
        break;
    case Neutro::Contador:
        e.tipo = Tipo::Autonumerico;
        break;
    }
    return e;
}

// The type of a neutral column on a family that runs.
QString tipoQueCorre(const ColumnaNeutra &c, Familia f)
{
    // MySQL keeps a row within 64 KB: its long texts live outside the row.
    if (f == Familia::MySql && c.tipo == Neutro::TextoLargo)
        return QStringLiteral("TEXT");
    // Leaves the type to the schema's own writer, so that apart from MySQL's long texts an added
    // column is typed by the same rules as the schema's.
    return Esquema::TipoSql(columnaEsquema(c), motorDe(f));
}

// The type of a neutral column on a family kept as text.
QString tipoDeTexto(const ColumnaNeutra &c, Familia f)
{
    // Serves the families SeEjecuta turns down: Access, Oracle, SQL Server and DB2. The last
    // alternative of each choice is SQL Server's, shared by the families not named before it. On
    // Oracle the default is part of the type text, because it has to come before the null clause:
    // CODIGOERROR becomes NUMBER DEFAULT 0 NULL.
    switch (c.tipo) {
    case Neutro::Texto:
        switch (f) {
        case Familia::Access:
            return QStringLiteral("TEXT(%1)").arg(c.largo);
        case Familia::Oracle:
            return QStringLiteral("VARCHAR2(%1)").arg(c.largo);
        default:
            return QStringLiteral("VARCHAR(%1)").arg(c.largo);
        }
    case Neutro::Decimales:
        return f == Familia::Access   ? QStringLiteral("SMALLINT")
               : f == Familia::Oracle ? QStringLiteral("NUMBER DEFAULT 0")
                                      : QStringLiteral("INT");
    case Neutro::Real:
        return f == Familia::Oracle ? QStringLiteral("NUMBER")
               : f == Familia::Db2  ? QStringLiteral("FLOAT")
                                    : QStringLiteral("REAL");
    case Neutro::Doble:
        return f == Familia::Oracle ? QStringLiteral("NUMBER")
               : f == Familia::Db2  ? QStringLiteral("DOUBLE")
                                    : QStringLiteral("FLOAT");
    case Neutro::FechaHora:
        return f == Familia::Oracle ? QStringLiteral("DATE") : QStringLiteral("DATETIME");
    case Neutro::TextoLargo:
        return f == Familia::Access   ? QStringLiteral("MEMO")
               : f == Familia::Oracle ? QStringLiteral("VARCHAR2(4000)")
                                      : QStringLiteral("TEXT");
    case Neutro::Contador:
        return f == Familia::Access   ? QStringLiteral("COUNTER")
               : f == Familia::Oracle ? QStringLiteral("NUMBER(6)")
                                      : QStringLiteral("INT IDENTITY(1,1)");
    case Neutro::EnteroCero:
        return f == Familia::Access   ? QStringLiteral("INTEGER")
               : f == Familia::Oracle ? QStringLiteral("NUMBER DEFAULT 0")
                                      : QStringLiteral("INT");
    }
    return {};
}

// A column inside a new table's definition.
QString columnaDeTabla(const QString &tabla, const ColumnaNeutra &c, Familia f)
{
    // The clause is kept apart because its place varies with the family and the type. On MySQL the
    // IDWSAA column, a required EnteroCero, ends in DEFAULT 0 NOT NULL.
    const QString nulo = c.requerida ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL");
    if (SeEjecuta(f)) {
        QString d = c.nombre + QLatin1Char(' ') + tipoQueCorre(c, f);
        // A counter leaves here with neither a default nor NULL: as the table's key it can never
        // hold a null. MySQL has the NOT NULL written out, SQLite and PostgreSQL the type alone.
        if (c.tipo == Neutro::Contador)
            return f == Familia::MySql ? d + QStringLiteral(" NOT NULL") : d;
        if (c.tipo == Neutro::EnteroCero)
            d += QStringLiteral(" DEFAULT 0");
        return d + nulo;
    }
    if (c.tipo == Neutro::Contador)
        return c.nombre + QLatin1Char(' ') + tipoDeTexto(c, f) + QStringLiteral(" NOT NULL");
    // Access writes its integers without a default, as required; its web-service log keeps the
    // error description as a short text and the time stamp as such.
    if (f == Familia::Access && c.tipo == Neutro::EnteroCero)
        return c.nombre + QStringLiteral(" INTEGER NOT NULL");
    if (f == Familia::Access && tabla == QLatin1String("AFIPWSFE")) {
        if (c.nombre == QLatin1String("DESCRIPCIONERROR"))
            return c.nombre + QStringLiteral(" TEXT NULL");
        if (c.nombre == QLatin1String("FECHAALTA"))
            return c.nombre + QStringLiteral(" TIMESTAMP NOT NULL");
    }
    // SQL Server's type text carries no default, unlike Oracle's, so it is added here, after the
    // null clause: IDWSAA INT NOT NULL DEFAULT 0.
    if (c.tipo == Neutro::EnteroCero && f == Familia::SqlServer)
        return c.nombre + QStringLiteral(" INT") + nulo + QStringLiteral(" DEFAULT 0");
    return c.nombre + QLatin1Char(' ') + tipoDeTexto(c, f) + nulo;
}

QString lista(const QStringList &columnas)
{
    return columnas.join(QLatin1Char(','));
}

// A statement with no table or name to look up, so hecho cannot confirm it afterwards: if it
// fails, the version stays unstamped.
Sentencia otra(QString texto)
{
    return {std::move(texto), Sentencia::Hace::Otra, {}, {}};
}

// On SQL Server, IMPUTACION of 12 for REQITEMS gives ALTER TABLE REQITEMS ADD IMPUTACION
// VARCHAR(12) NULL; with the semicolon. The null clause is left off for DB2 and for the changes
// marked sinNulo. On SQLite, PostgreSQL and MySQL the column admits nulls either way, and several
// steps of Datos look for those nulls to fill them.
void agregoColumna(std::vector<Sentencia> &v, const Cambio &x, Familia f)
{
    QString d = QStringLiteral("ALTER TABLE ") + x.tabla + QStringLiteral(" ADD ") +
                x.columna.nombre + QLatin1Char(' ') +
                (SeEjecuta(f) ? tipoQueCorre(x.columna, f) : tipoDeTexto(x.columna, f));
    if (!x.sinNulo && f != Familia::Db2)
        d += QStringLiteral(" NULL");
    v.push_back({d + QLatin1Char(';'), Sentencia::Hace::Columna, x.tabla, x.columna.nombre});
}

// How many statements come out depends on the family: SERVICIOS widened to 2 gives three on
// PostgreSQL, one each on MySQL, Oracle, SQL Server and Access, and none on SQLite or DB2.
void ensanchoColumna(std::vector<Sentencia> &v, const Cambio &x, Familia f)
{
    const QString alter = QStringLiteral("ALTER TABLE ") + x.tabla;
    const QString &c = x.columna.nombre;
    switch (f) {
    case Familia::Sqlite:
    case Familia::Db2:
        // SQLite keeps any length in a column declared before its length was checked.
        return;
    case Familia::PostgreSql: {
        if (!x.ensanchaTodos)
            return;
        // The case-blind type the schema gives texts, with its length check; an older column
        // of the plain type takes it too, so that its codes are found in any case.
        const QString chequeo =
            (x.tabla + QLatin1Char('_') + c + QStringLiteral("_check")).toLower();
        // The check is dropped first, because the old limit would go on refusing longer texts and
        // the new check takes the same name: proveedo_servicios_check, the form PostgreSQL itself
        // gives a column's check, in lower case as it folds unquoted names. IF EXISTS lets a
        // column without a check pass.
        v.push_back(otra(alter + QStringLiteral(" DROP CONSTRAINT IF EXISTS ") + chequeo +
                         QLatin1Char(';')));
        v.push_back(otra(alter + QStringLiteral(" ALTER COLUMN ") + c +
                         QStringLiteral(" TYPE CITEXT COLLATE \"C\";")));
        // The check keeps the limit that the type does not have: CITEXT takes a text of any
        // length. The rows already there must pass it, which holds when the column only grows.
        v.push_back(otra(alter + QStringLiteral(" ADD CONSTRAINT ") + chequeo +
                         QStringLiteral(" CHECK (LENGTH(%1) <= %2);").arg(c).arg(x.columna.largo)));
        return;
    }
    case Familia::MySql:
        if (x.ensanchaTodos)
            v.push_back(otra(alter + QStringLiteral(" MODIFY COLUMN ") + c + QLatin1Char(' ') +
                             tipoQueCorre(x.columna, f) + QLatin1Char(';')));
        return;
    case Familia::Oracle:
        v.push_back(otra(alter + QStringLiteral(" MODIFY ") + c + QLatin1Char(' ') +
                         tipoDeTexto(x.columna, f) + QLatin1Char(';')));
        return;
    case Familia::SqlServer:
    case Familia::Access:
        v.push_back(otra(alter + QStringLiteral(" ALTER COLUMN ") + c + QLatin1Char(' ') +
                         tipoDeTexto(x.columna, f) + QLatin1Char(';')));
        return;
    }
}

const QString kStorage = QStringLiteral(" STORAGE (MAXEXTENTS UNLIMITED)");

// On MySQL an index marked simple gives ALTER TABLE CLIENTES ADD INDEX CLI8 (CODOTRSIS); where the
// other families get CREATE INDEX CLI8 ON CLIENTES(CODOTRSIS);. On Oracle the mark leaves out the
// storage clause.
void creoIndice(std::vector<Sentencia> &v, const Cambio &x, Familia f)
{
    const Indice &i = x.indice;
    QString d;
    if (f == Familia::MySql && x.indiceSimple)
        d = QStringLiteral("ALTER TABLE ") + x.tabla + QStringLiteral(" ADD INDEX ") + i.nombre +
            QStringLiteral(" (") + lista(i.columnas) + QStringLiteral(");");
    else
        d = QStringLiteral("CREATE INDEX ") + i.nombre + QStringLiteral(" ON ") + x.tabla +
            QLatin1Char('(') + lista(i.columnas) + QLatin1Char(')') +
            (f == Familia::Oracle && !x.indiceSimple ? kStorage : QString()) + QLatin1Char(';');
    v.push_back({d, Sentencia::Hace::Indice, x.tabla, i.nombre});
}

// Builds the column list once and then branches: SQL Server, Oracle and MySQL finish in their own
// case and return, while SQLite, Access, PostgreSQL and DB2 break out to the common ending that
// creates the table and its indexes. Statements that work on the table come after its CREATE TABLE
// in the list, since they are run in that order.
void creoTabla(std::vector<Sentencia> &v, const Cambio &x, Familia f)
{
    const QString &t = x.tabla;
    const auto tabla = [&](const QString &texto) {
        v.push_back({texto, Sentencia::Hace::Tabla, t, {}});
    };
    const auto indiceAparte = [&](const Indice &i, const QString &cola) {
        v.push_back({QStringLiteral("CREATE INDEX ") + i.nombre + QStringLiteral(" ON ") + t +
                         QLatin1Char('(') + lista(i.columnas) + QLatin1Char(')') + cola +
                         QLatin1Char(';'),
                     Sentencia::Hace::Indice, t, i.nombre});
    };
    QStringList columnas;
    const ColumnaNeutra *contador = nullptr;
    for (const ColumnaNeutra &c : x.columnas) {
        columnas << columnaDeTabla(t, c, f);
        if (c.tipo == Neutro::Contador)
            contador = &c;
    }
    const QString crear = QStringLiteral("CREATE TABLE ") + t + QLatin1Char('(');
    const QString clave = lista(x.clave.columnas);
    switch (f) {
    case Familia::SqlServer:
        tabla(crear + columnas.join(QLatin1Char(',')) + QStringLiteral(");"));
        v.push_back(otra(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" WITH NOCHECK ADD ") +
                         QStringLiteral("CONSTRAINT ") + x.clave.nombre +
                         QStringLiteral(" PRIMARY KEY CLUSTERED (") + clave +
                         QStringLiteral(");")));
        for (const Indice &i : x.indices)
            indiceAparte(i, {});
        return;
    case Familia::Oracle:
        // Oracle's NUMBER(6) does not count by itself, so the numbers come from a sequence named
        // after table and column: AFIPWSAA_UNIQUEID.
        if (contador)
            v.push_back(otra(QStringLiteral("CREATE SEQUENCE ") + t + QLatin1Char('_') +
                             contador->nombre + QStringLiteral(" INCREMENT BY 1;")));
        tabla(crear + columnas.join(QLatin1Char(',')) + QLatin1Char(')') + kStorage.trimmed() +
              QLatin1Char(';'));
        // The unique index is made first, under the key's name and with its storage clause; the
        // constraint added after it then uses that index instead of making one of its own.
        v.push_back(otra(QStringLiteral("CREATE UNIQUE INDEX ") + x.clave.nombre +
                         QStringLiteral(" ON ") + t + QLatin1Char('(') + clave + QLatin1Char(')') +
                         kStorage + QLatin1Char(';')));
        v.push_back(otra(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD( CONSTRAINT ") +
                         x.clave.nombre + QStringLiteral(" PRIMARY KEY (") + clave +
                         QStringLiteral("));")));
        for (const Indice &i : x.indices)
            indiceAparte(i, kStorage);
        return;
    case Familia::MySql:
        // MySQL takes key and indexes inside CREATE TABLE, so the whole is one statement: if the
        // table exists already, hecho finds it by its name and the change counts as done.
        columnas << QStringLiteral("PRIMARY KEY (") + clave + QLatin1Char(')');
        for (const Indice &i : x.indices)
            columnas << QStringLiteral("INDEX ") + i.nombre + QStringLiteral(" (") +
                            lista(i.columnas) + QLatin1Char(')');
        tabla(crear + columnas.join(QLatin1Char(',')) + QStringLiteral(") ENGINE=InnoDB;"));
        return;
    case Familia::Sqlite:
        // SQLite's generated column is its row number, which is the key already.
        if (!contador)
            columnas << QStringLiteral("CONSTRAINT ") + x.clave.nombre +
                            QStringLiteral(" PRIMARY KEY(") + clave + QLatin1Char(')');
        break;
    case Familia::Access:
    case Familia::PostgreSql:
    case Familia::Db2:
        columnas << QStringLiteral("CONSTRAINT ") + x.clave.nombre +
                        QStringLiteral(" PRIMARY KEY(") + clave + QLatin1Char(')');
        break;
    }
    tabla(crear + columnas.join(QLatin1Char(',')) + QStringLiteral(");"));
    for (const Indice &i : x.indices)
        indiceAparte(i, {});
}

const QString kColumnasCarta =
    QStringLiteral("CLIENTE, NROINTERNO, CODIGO, TIPO, JURISDICCION, CARTA");

// Makes CARTA required, drops the old key and creates the new one, in that order: SQL Server
// refuses a key over a column that admits nulls, and a table holds one primary key at a time.
void claveCarta(std::vector<Sentencia> &v, Familia f)
{
    const QString t = QStringLiteral("ALTER TABLE CTACLIRETEN ");
    const QString sinBlancos = QString(kColumnasCarta).remove(QLatin1Char(' '));
    switch (f) {
    case Familia::SqlServer:
        v.push_back(otra(t + QStringLiteral("ALTER COLUMN CARTA VARCHAR(16) NOT NULL;")));
        v.push_back(otra(t + QStringLiteral("DROP CONSTRAINT CTCR1;")));
        v.push_back(
            otra(t + QStringLiteral("WITH NOCHECK ADD CONSTRAINT CTCR1 PRIMARY KEY CLUSTERED (") +
                 kColumnasCarta + QStringLiteral(");")));
        return;
    case Familia::Access:
        v.push_back(otra(t + QStringLiteral("ALTER COLUMN CARTA TEXT(16) NOT NULL;")));
        v.push_back(otra(t + QStringLiteral("DROP CONSTRAINT CTCR1;")));
        v.push_back(otra(QStringLiteral("CREATE UNIQUE INDEX CTCR1 ON CTACLIRETEN (") + sinBlancos +
                         QStringLiteral(") WITH PRIMARY;")));
        return;
    case Familia::MySql:
        v.push_back(otra(t + QStringLiteral("MODIFY CARTA VARCHAR(16) NOT NULL;")));
        v.push_back(otra(t + QStringLiteral("DROP PRIMARY KEY;")));
        v.push_back(
            otra(t + QStringLiteral("ADD PRIMARY KEY (") + sinBlancos + QStringLiteral(");")));
        return;
    case Familia::Oracle:
        v.push_back(otra(t + QStringLiteral("MODIFY CARTA VARCHAR2(16) NOT NULL;")));
        v.push_back(otra(t + QStringLiteral("DROP PRIMARY KEY;")));
        v.push_back(otra(QStringLiteral("CREATE UNIQUE INDEX \"CTCR1\" ON \"CTACLIRETEN\"(") +
                         sinBlancos + QLatin1Char(')') + kStorage + QLatin1Char(';')));
        v.push_back(otra(QStringLiteral("ALTER TABLE \"CTACLIRETEN\" ADD(CONSTRAINT \"CTCR1\" "
                                        "PRIMARY KEY (") +
                         sinBlancos + QStringLiteral("));")));
        return;
    // No statements for SQLite, which cannot alter a key in place: CorroVersion calls
    // reconstruyoClaveSqlite instead. On PostgreSQL the version only fills CARTA, and the key
    // stays as it is.
    case Familia::Sqlite:
    case Familia::PostgreSql:
    case Familia::Db2:
        return;
    }
}

// The join updates: each row of the first table takes a value of its row of the second.
struct Union
{
    // tabla is the one updated and otra the one read; destino and origen are bare column names,
    // which actualizacionUnida qualifies. condicion and soloNulos must name tabla before each of
    // its columns, as the Oracle form depends on replacing that prefix.
    QString tabla, otra, destino, origen; // SET tabla.destino = otra.origen
    QString condicion;                    // the match, " WHERE ..." without the null test
    QString soloNulos;                    // " AND ... IS NULL", or empty
    QString destino2, origen2;            // a second column, or empty
};

// The engines differ in where the second table stands. For CLASIFICACION from SERVICIOS, MySQL and
// Access get UPDATE CTAPROCOMP,PROVEEDO SET CTAPROCOMP.CLASIFICACION=PROVEEDO.SERVICIOS and the
// condition; SQLite and PostgreSQL get UPDATE CTAPROCOMP SET CLASIFICACION=PROVEEDO.SERVICIOS FROM
// PROVEEDO and the condition. SQL Server and DB2 name both tables after FROM, and Oracle reads the
// value by a subquery.
QString actualizacionUnida(const Union &u, Familia f)
{
    QString set = u.destino + QLatin1Char('=') + u.otra + QLatin1Char('.') + u.origen;
    QString setCalificado = u.tabla + QLatin1Char('.') + set;
    if (!u.destino2.isEmpty()) {
        set += QLatin1Char(',') + u.destino2 + QLatin1Char('=') + u.otra + QLatin1Char('.') +
               u.origen2;
        setCalificado += QLatin1Char(',') + u.tabla + QLatin1Char('.') + u.destino2 +
                         QLatin1Char('=') + u.otra + QLatin1Char('.') + u.origen2;
    }
    const QString donde = u.condicion + u.soloNulos;
    switch (f) {
    case Familia::Access:
    case Familia::MySql:
        return QStringLiteral("UPDATE ") + u.tabla + QLatin1Char(',') + u.otra +
               QStringLiteral(" SET ") + setCalificado + donde;
    case Familia::SqlServer:
    case Familia::Db2:
        return QStringLiteral("UPDATE ") + u.tabla + QStringLiteral(" SET ") + setCalificado +
               QStringLiteral(" FROM ") + u.tabla + QLatin1Char(',') + u.otra + donde;
    case Familia::PostgreSql:
    case Familia::Sqlite:
        // The columns set are the updated table's own, and are named without it.
        return QStringLiteral("UPDATE ") + u.tabla + QStringLiteral(" SET ") + set +
               QStringLiteral(" FROM ") + u.otra + donde;
    case Familia::Oracle: {
        // Oracle's subquery refers to the row being updated through the alias CUENTA, so each
        // CTAPROCOMP. in the condition becomes CUENTA. here.
        const QString match =
            QString(u.condicion).replace(u.tabla + QLatin1Char('.'), QStringLiteral("CUENTA."));
        const QString columnas =
            u.destino2.isEmpty() ? u.destino : u.destino + QLatin1Char(',') + u.destino2;
        const QString origenes =
            u.origen2.isEmpty() ? u.origen : u.origen + QLatin1Char(',') + u.origen2;
        const QString sub = QStringLiteral("(SELECT ") + origenes + QStringLiteral(" FROM ") +
                            u.otra + match + QLatin1Char(')');
        QString filtro =
            QString(u.soloNulos).replace(u.tabla + QLatin1Char('.'), QStringLiteral("CUENTA."));
        // The update needs a filter of its own, because a subquery that finds nothing gives null
        // and would still be assigned. With a null test, the leading AND and its blanks (5
        // characters) give way to WHERE, and an unmatched row goes from null to null. Without one,
        // as for REQITEMS, WHERE EXISTS keeps items that have no header from losing their values.
        if (filtro.startsWith(QLatin1String(" AND ")))
            filtro = QStringLiteral(" WHERE ") + filtro.mid(5);
        else
            filtro = QStringLiteral(" WHERE EXISTS ") + sub;
        // Two columns set from one subquery need parentheses: (USRRECHAZO,FECRECHAZO)=(SELECT
        // USRRECHAZO,FECRECHAZO FROM REQCABEZA and the match).
        const QString destino =
            u.destino2.isEmpty() ? columnas : QLatin1Char('(') + columnas + QLatin1Char(')');
        return QStringLiteral("UPDATE ") + u.tabla + QStringLiteral(" CUENTA SET ") + destino +
               QLatin1Char('=') + sub + filtro;
    }
    }
    return {};
}

Paso paso(const char *texto, const QString &titulo)
{
    return {QString::fromUtf8(texto), titulo, {}};
}

} // namespace

// Names beginning with ACCESS are taken as SQLite, so the Access family never comes from here and
// its statements are written only for a caller that passes it. A name not recognised falls to SQL
// Server, which SeEjecuta does not accept.
Familia FamiliaDe(const QString &tipoDeBase)
{
    const QString m = Dialecto::Motor(tipoDeBase);
    if (m == QLatin1String("SQLITE") || m.startsWith(QLatin1String("ACCESS")))
        return Familia::Sqlite;
    if (m == QLatin1String("POSTGRESQL"))
        return Familia::PostgreSql;
    if (m == QLatin1String("MYSQL") || m == QLatin1String("MYSQL UNIX"))
        return Familia::MySql;
    if (m == QLatin1String("ORACLE") || m == QLatin1String("ORACLE 10G"))
        return Familia::Oracle;
    if (m == QLatin1String("DB2 EXPRESS"))
        return Familia::Db2;
    return Familia::SqlServer;
}

// The dividing line between the two type writers: a family accepted here is typed by tipoQueCorre,
// the others by tipoDeTexto. Accepting another one means giving motorDe its name and hecho a query
// for its indexes.
bool SeEjecuta(Familia familia)
{
    return familia == Familia::Sqlite || familia == Familia::PostgreSql ||
           familia == Familia::MySql;
}

// The position of a version in this list is its identity: cambios, Datos, Sentencias and
// CorroVersion compare it with fixed numbers, so a new version goes at the end. The list must hold
// at least kVersiones entries, since LineaVersion and IndiceDe index up to that count without
// asking the list its size. It is built at the first call and shared from then on.
const std::vector<Version> &Catalogo()
{
    static const std::vector<Version> catalogo{
        {QStringLiteral("7.0.082"), QStringLiteral("24/08/2006")},
        {QStringLiteral("7.0.167"), QStringLiteral("30/01/2007")},
        {QStringLiteral("7.0.190"), QStringLiteral("30/03/2007")},
        {QStringLiteral("7.0.191"), QStringLiteral("04/04/2007")},
        {QStringLiteral("7.0.215"), QStringLiteral("31/05/2007")},
        {QStringLiteral("7.0.248"), QStringLiteral("15/08/2007")},
        {QStringLiteral("7.0.266"), QStringLiteral("21/09/2007")},
        {QStringLiteral("7.0.273"), QStringLiteral("04/10/2007")},
        {QStringLiteral("7.0.285"), QStringLiteral("31/10/2007")},
        {QStringLiteral("7.0.357"), QStringLiteral("17/03/2008")},
        {QStringLiteral("7.0.390"), QStringLiteral("04/06/2008")},
        {QStringLiteral("7.0.395"), QStringLiteral("27/06/2008")},
        {QStringLiteral("7.0.437"), QStringLiteral("06/02/2009")},
        {QStringLiteral("7.0.447"), QStringLiteral("09/06/2009")},
        {QStringLiteral("7.0.463"), QStringLiteral("17/12/2009")},
        {QStringLiteral("7.0.467"), QStringLiteral("30/12/2009")},
        {QStringLiteral("7.0.473"), QStringLiteral("24/02/2010")}};
    return catalogo;
}

// Position 0 gives Versión 7.0.082 del 24/08/2006. CodigoDeLinea cuts the code out of this text by
// position, so the two must change together. A position out of range gives an empty text.
QString LineaVersion(int indice)
{
    if (indice < 0 || indice >= kVersiones)
        return {};
    const Version &v = Catalogo()[std::size_t(indice)];
    return QStringLiteral("Versión ") + v.codigo + QStringLiteral(" del ") + v.fecha;
}

// The word Versión and its blank take 8 characters, so the code starts at 8; of the 8 characters
// read, 7.0.082 fills 7 and the blank after it is trimmed. A line too short gives an empty text.
QString CodigoDeLinea(const QString &linea)
{
    return linea.mid(8, 8).trimmed();
}

int IndiceDe(const QString &codigo)
{
    for (int i = 0; i < kVersiones; ++i)
        if (Catalogo()[std::size_t(i)].codigo == codigo)
            return i;
    return -1;
}

std::vector<Sentencia> Sentencias(int indice, Familia familia)
{
    std::vector<Sentencia> v;
    // DB2 Express gained the layout of its first version at 7.0.447.
    if (familia == Familia::Db2 && indice < 13)
        return v;
    for (const Cambio &x : cambios(indice)) {
        switch (x.clase) {
        case Cambio::Clase::Agrego:
            agregoColumna(v, x, familia);
            break;
        case Cambio::Clase::Ensancho:
            ensanchoColumna(v, x, familia);
            break;
        case Cambio::Clase::Indice:
            creoIndice(v, x, familia);
            break;
        case Cambio::Clase::TablaNueva:
            creoTabla(v, x, familia);
            break;
        case Cambio::Clase::ClaveCarta:
            claveCarta(v, familia);
            break;
        }
    }
    return v;
}

// The script of a version, one statement to a line with its semicolon; a version with no
// statements gives an empty text. The data steps of Datos are not in it, nor is the rebuild of the
// CTACLIRETEN key on SQLite.
QString Texto(int indice, Familia familia)
{
    QStringList lineas;
    for (const Sentencia &s : Sentencias(indice, familia))
        lineas << s.texto;
    return lineas.join(QLatin1Char('\n'));
}

// SQLite cannot change a primary key in place, so the table is made anew beside the old one,
// filled, and put in its place. definiciones holds one column each, beginning with its name and a
// blank, and indices the CREATE INDEX texts without a semicolon. With two indexes the result is 4
// + 2 = 6 statements, to be run in this order.
QStringList SentenciasClaveCarta(const QStringList &definiciones, const QStringList &indices)
{
    QStringList columnas;
    QStringList nombresColumnas;
    for (const QString &d : definiciones) {
        // What stands before the first blank is the column's name. Only the definition of CARTA is
        // replaced, by a required text of 16, so that it can enter the key; the rest pass
        // unchanged.
        const QString nombre = d.section(QLatin1Char(' '), 0, 0);
        nombresColumnas << nombre;
        if (nombre.compare(QLatin1String("CARTA"), Qt::CaseInsensitive) == 0)
            columnas << QStringLiteral("CARTA ") +
                            Esquema::TipoSql(Esquema::Texto("CARTA", 16),
                                             QStringLiteral("SQLITE")) +
                            QStringLiteral(" NOT NULL");
        else
            columnas << d;
    }
    columnas << QStringLiteral("CONSTRAINT CTCR1 PRIMARY KEY (") + kColumnasCarta +
                    QLatin1Char(')');
    const QString todas = nombresColumnas.join(QLatin1Char(','));
    QStringList v{QStringLiteral("CREATE TABLE CTACLIRETEN_NUEVA (") +
                      columnas.join(QStringLiteral(", ")) + QStringLiteral(");"),
                  QStringLiteral("INSERT INTO CTACLIRETEN_NUEVA (") + todas +
                      QStringLiteral(") SELECT ") + todas + QStringLiteral(" FROM CTACLIRETEN;"),
                  QStringLiteral("DROP TABLE CTACLIRETEN;"),
                  QStringLiteral("ALTER TABLE CTACLIRETEN_NUEVA RENAME TO CTACLIRETEN;")};
    // The indexes come last: dropping the old table removes them and frees their names, and their
    // texts name CTACLIRETEN, which exists again only after the rename.
    for (const QString &i : indices)
        v << i + QLatin1Char(';');
    return v;
}

// Only builds the steps. Each inner list of grupos becomes one transaction of corroGrupo, and an
// empty mensaje tells CorroDatos that the position has no data to convert. The decimals matter to
// position 0 alone, and familia to the positions that join two tables: 5, 7 and 9.
PasoDeDatos Datos(int indice, Familia familia, int decimalesBultos, int decimalesUnidades)
{
    PasoDeDatos d;
    const QString clientes = QStringLiteral("Actualizando Clientes");
    const QString proveedores = QStringLiteral("Actualizando Proveedores");
    const QString percepciones = QStringLiteral("Actualizando Percepciones");
    switch (indice) {
    case 0: {
        const QString t = QStringLiteral("Actualizando Artículos");
        d.mensaje = QStringLiteral(
            "Se Actualizarán los decimales para Bultos y Unidades en la Tabla Artículo.");
        d.grupos = {
            {{QStringLiteral("UPDATE ARTICULO SET DECBULTOS = ? WHERE DECBULTOS IS NULL"),
              t,
              {decimalesBultos}},
             {QStringLiteral("UPDATE ARTICULO SET DECUNIDADES = ? WHERE DECUNIDADES IS NULL"),
              t,
              {decimalesUnidades}}}};
        break;
    }
    // The delivery address is copied only where its four columns are all null; a client with one
    // of them filled keeps what it has, CONFENT included.
    case 2:
        d.mensaje = QStringLiteral(
            "Se Actualizará el Domicilio de Entrega con el Domicilio en la Tabla de Clientes.");
        d.grupos = {{paso("UPDATE CLIENTES SET DIREENT = DIRECCION, LOCENT = LOCALIDAD, CPOENT "
                          "=CODPOSTAL, PROENT=PROVINCIA, CONFENT='N' WHERE DIREENT IS NULL AND "
                          "LOCENT IS NULL AND CPOENT IS NULL AND PROENT IS NULL",
                          clientes)}};
        break;
    case 3:
        d.mensaje = QStringLiteral("Se Actualizará el Coeficiente en la Tabla de Jurisdicciones.");
        d.grupos = {
            {paso("UPDATE CLTESPERCEP SET COEFICIENTE = 0 WHERE COEFICIENTE IS NULL", clientes)},
            {paso("UPDATE CTACLIPERCEP SET COEFICIENTE = 100 WHERE COEFICIENTE IS NULL",
                  percepciones)},
            {paso("UPDATE PROVPERCEP SET COEFICIENTE = 0 WHERE COEFICIENTE IS NULL", proveedores)},
            {paso("UPDATE CTAPROPERCEP SET COEFICIENTE = 100 WHERE COEFICIENTE IS NULL",
                  percepciones)}};
        break;
    // The header's user and date go together to the items it matches by DEPARTAMENTO and NUMERO.
    // There is no null test, so an item takes the header's values whatever it held.
    case 5:
        d.mensaje =
            QStringLiteral("Se Actualizará la Fecha de Recházo en los items del Requerimiento.");
        d.grupos = {{{actualizacionUnida({QStringLiteral("REQITEMS"),
                                          QStringLiteral("REQCABEZA"),
                                          QStringLiteral("USRRECHAZO"),
                                          QStringLiteral("USRRECHAZO"),
                                          QStringLiteral(" WHERE REQITEMS.DEPARTAMENTO="
                                                         "REQCABEZA.DEPARTAMENTO AND "
                                                         "REQITEMS.NUMERO=REQCABEZA.NUMERO"),
                                          {},
                                          QStringLiteral("FECRECHAZO"),
                                          QStringLiteral("FECRECHAZO")},
                                         familia),
                      QStringLiteral("Actualizando Items Requerimientos"),
                      {}}}};
        break;
    // The order counts: SERVICIOS is recoded first, S to SP and N or null to OT, and only then
    // copied to CLASIFICACION. Copied earlier, a voucher would keep the one-letter code, because
    // the copy skips rows that are no longer null.
    case 7:
        d.mensaje = QStringLiteral("Se Actualizará la Clasificación del Proveedor.");
        d.grupos = {
            {paso("UPDATE PROVEEDO SET SERVICIOS = 'SP' WHERE SERVICIOS = 'S'", proveedores)},
            {paso("UPDATE PROVEEDO SET SERVICIOS = 'OT' WHERE SERVICIOS = 'N' OR SERVICIOS IS NULL",
                  proveedores)},
            {{actualizacionUnida({QStringLiteral("CTAPROCOMP"),
                                  QStringLiteral("PROVEEDO"),
                                  QStringLiteral("CLASIFICACION"),
                                  QStringLiteral("SERVICIOS"),
                                  QStringLiteral(" WHERE CTAPROCOMP.PROVEEDOR=PROVEEDO.NUMERO"),
                                  QStringLiteral(" AND CTAPROCOMP.CLASIFICACION IS NULL"),
                                  {},
                                  {}},
                                 familia),
              QStringLiteral("Actualizando Clasificación Comprobantes"),
              {}}}};
        break;
    case 9: {
        const QString t = QStringLiteral("Actualizando Situacion Comprobantes");
        d.mensaje =
            QStringLiteral("Se Actualizará la Situacion de IIBB de Clientes y Proveedores.");
        d.grupos = {
            {{actualizacionUnida({QStringLiteral("PROVPERCEP"),
                                  QStringLiteral("PROVEEDO"),
                                  QStringLiteral("SITUACION"),
                                  QStringLiteral("CALCPIBPR"),
                                  QStringLiteral(" WHERE PROVPERCEP.PROVEEDOR=PROVEEDO.NUMERO"),
                                  QStringLiteral(" AND PROVPERCEP.SITUACION IS NULL"),
                                  {},
                                  {}},
                                 familia),
              t,
              {}}},
            {{actualizacionUnida({QStringLiteral("CLTESPERCEP"),
                                  QStringLiteral("CLIENTES"),
                                  QStringLiteral("SITUACION"),
                                  QStringLiteral("CALCPIBPR"),
                                  QStringLiteral(" WHERE CLTESPERCEP.CLIENTE=CLIENTES.NUMERO"),
                                  QStringLiteral(" AND CLTESPERCEP.SITUACION IS NULL"),
                                  {},
                                  {}},
                                 familia),
              t,
              {}}}};
        break;
    }
    // CATALOGO gets its S before its N: the last update marks everything that is not S, and run
    // first it would leave no empty mark for the S update to find. A client's category follows
    // FACTURABLE, C for S and V for another value, and is set only where it is null or empty.
    case 13: {
        const QString articulos = QStringLiteral("Actualizando Articulos");
        d.mensaje = QStringLiteral("Se Actualizará la Categoría en los Clientes y la Marca de "
                                   "Catálogo en los Articulos.");
        d.grupos = {{paso("UPDATE CLIENTES SET CATEGORIA = 'C' WHERE FACTURABLE='S' AND "
                          "(CATEGORIA IS NULL OR CATEGORIA='')",
                          clientes)},
                    {paso("UPDATE CLIENTES SET CATEGORIA = 'V' WHERE FACTURABLE<>'S' AND "
                          "(CATEGORIA IS NULL OR CATEGORIA='')",
                          clientes)},
                    {paso("UPDATE ARTICULO SET CATALOGO = 'S' WHERE FACTURABLE='S' AND FECINHAB "
                          "IS NULL AND (CATALOGO IS NULL OR CATALOGO='')",
                          articulos)},
                    {paso("UPDATE ARTICULO SET CATALOGO = 'N' WHERE CATALOGO <> 'S' OR CATALOGO "
                          "IS NULL",
                          articulos)}};
        break;
    }
    case 14:
        d.mensaje = QStringLiteral(
            "Se Actualizará el integrante y el % de participación en la tabla de retenciones.");
        d.grupos = {{paso("UPDATE RETENCIO SET INTEGRANTE=PROVEEDOR,PARTICIPACION=100 WHERE "
                          "INTEGRANTE IS NULL OR INTEGRANTE=''",
                          QStringLiteral("Actualizando Integrante"))},
                    {paso("UPDATE RETENCIO SET CODRET='I' WHERE TIPO='S' AND (CODRET IS NULL OR "
                          "CODRET='')",
                          QStringLiteral("Actualizando Codigo Retencion"))},
                    {paso("UPDATE CTAPROCOMP SET RETCONSARQ=0 WHERE RETCONSARQ IS NULL",
                          QStringLiteral("Actualizando Base Arquitectura"))}};
        break;
    // The country updates share one group and run in order. A client with BRASIL gets 203; then
    // those still without a code get 200; then PAISENT copies CODPAIS where it is empty, and so
    // gets 203 or 200 too. Moved ahead of the codes, that copy would find nothing to take.
    case 16: {
        d.mensaje = QStringLiteral("Se Actualizarán los campos de Exportación.");
        std::vector<Paso> paises;
        const QString t = QStringLiteral("Actualizando Codigo Pais");
        for (const auto &[codigo, pais] :
             std::initializer_list<std::pair<const char *, const char *>>{{"202", "BOLIVIA"},
                                                                          {"203", "BRASIL"},
                                                                          {"208", "CHILE"},
                                                                          {"218", "MEXICO"},
                                                                          {"221", "PARAGUAY"},
                                                                          {"222", "PERU"},
                                                                          {"225", "URUGUAY"}})
            paises.push_back({QStringLiteral("UPDATE CLIENTES SET CODPAIS='%1' WHERE "
                                             "UCASE(PAIS)='%2'")
                                  .arg(QLatin1String(codigo), QLatin1String(pais)),
                              t,
                              {}});
        paises.push_back(
            paso("UPDATE CLIENTES SET CODPAIS='200' WHERE CODPAIS IS NULL OR CODPAIS=''", t));
        paises.push_back(
            paso("UPDATE CLIENTES SET PAISENT=CODPAIS WHERE PAISENT IS NULL OR PAISENT=''", t));
        paises.push_back(paso("UPDATE CLIENTES SET IDIOMACOMP='E' WHERE IDIOMACOMP IS NULL OR "
                              "IDIOMACOMP=''",
                              QStringLiteral("Actualizando Idioma Comprobante")));
        d.grupos = {{paso("UPDATE AFIPWSAA SET SERVICIO='wsfe' WHERE SERVICIO IS NULL OR "
                          "SERVICIO=''",
                          QStringLiteral("Actualizando Servicio"))},
                    std::move(paises)};
        // Tells CorroDatos to call graboPaisesYMonedas after the groups, since those rows go
        // through GraboTablas and not through a plain statement.
        d.filasPaisesYMonedas = true;
        break;
    }
    default:
        break;
    }
    return d;
}

// Reads the stamp ActualizacionGraba wrote: the date in characters 0 to 9 and the user in 20 to
// 27. A stamp of 24/02/2010 by USUARIO reads ", ejecutado 24/02/2010 - USUARIO"; the text is empty
// when the version has no stamp.
QString ActualizacionControla(const QString &codigo)
{
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
            QVariantList{QString(QStringLiteral("SI391") + codigo)}, 3, 3, Gestion()) == 0)
        return {};
    const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
    return QStringLiteral(", ejecutado ") + funcion.left(10) + QStringLiteral(" - ") +
           funcion.mid(20, 8).trimmed();
}

// Stamps a version once: a row already there answers true and keeps its first date and user, so
// running a version again does not move its stamp.
bool ActualizacionGraba(const QString &codigo, const QDate &fecha, const QString &usuario)
{
    const QString clave = QStringLiteral("SI391") + codigo;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(rst,
                                        QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                                        QVariantList{clave}, 3, 3, Gestion()) != 0)
        return true;
    // No rows can also mean that the read failed; the insert is then not tried, and the version is
    // answered as unstamped.
    if (Gestion().Fallo())
        return false;
    // Date 10, blanks 10, user up to 8: the user begins at position 20, where
    // ActualizacionControla looks for it. For the first version the key is SI3917.0.082.
    const QString funcion = fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                            QString(10, QLatin1Char(' ')) + usuario.left(8);
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion},
        Gestion(), QStringLiteral("Actualizando TABLAS"));
}

namespace {

// Whether the change a statement makes is in the database's catalogue already.
bool hecho(clsConexion &cn, const Sentencia &s)
{
    // CorroVersion asks this only after a statement failed, to tell a change made by an earlier
    // run from a real failure.
    switch (s.hace) {
    case Sentencia::Hace::Otra:
        // Key changes, sequences and widened columns carry no name to look up, so their failure
        // always counts as one.
        return false;
    case Sentencia::Hace::Columna:
        return cn.ExisteCampo(s.tabla, s.nombre);
    case Sentencia::Hace::Tabla:
        return cn.ExisteTabla(s.tabla);
    case Sentencia::Hace::Indice:
        break;
    }
    // Engines fold unquoted names differently, PostgreSQL to lower case for one, so both sides are
    // compared in capitals: CLI8 matches cli8. The PostgreSQL and MySQL queries keep to the
    // current schema or database, so another one's index is not taken for this one.
    QString consulta;
    switch (FamiliaDe(cn.TipoDeBase)) {
    case Familia::Sqlite:
        consulta = QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND "
                                  "UPPER(name)=UPPER(?)");
        break;
    case Familia::PostgreSql:
        consulta = QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = "
                                  "current_schema() AND UPPER(indexname)=UPPER(?)");
        break;
    case Familia::MySql:
        consulta = QStringLiteral("SELECT INDEX_NAME FROM information_schema.STATISTICS WHERE "
                                  "TABLE_SCHEMA=DATABASE() AND UPPER(INDEX_NAME)=UPPER(?)");
        break;
    default:
        return false;
    }
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(rst, consulta, QVariantList{s.nombre}, 3, 3, cn) != 0;
}

// SQLite's columns and other indexes of CTACLIRETEN, for the rebuild of its key.
bool leoCtaclireten(clsConexion &cn, QStringList &definiciones, QStringList &indices)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("PRAGMA table_info(CTACLIRETEN)"), 3, 3,
                                    cn);
    for (; !rst.Eof(); rst.MoveNext()) {
        QString d = rst.Texto(QStringLiteral("name")) + QLatin1Char(' ') +
                    rst.Texto(QStringLiteral("type"));
        if (rst.Fields(QStringLiteral("notnull")).toInt() != 0)
            d += QStringLiteral(" NOT NULL");
        const QString defecto = rst.Texto(QStringLiteral("dflt_value"));
        if (!defecto.isEmpty())
            d += QStringLiteral(" DEFAULT ") + defecto;
        definiciones << d;
    }
    if (definiciones.isEmpty())
        return false;
    Recordset ix;
    // Indexes SQLite makes for itself, such as the one behind a primary key, have a null sql and
    // are left out; the others bring their CREATE INDEX text, to be run again on the new table.
    RutinasBaseDatos::AbroRecordset(
        ix,
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND "
                       "UPPER(tbl_name)='CTACLIRETEN' AND sql IS NOT NULL"),
        3, 3, cn);
    for (; !ix.Eof(); ix.MoveNext())
        indices << ix.Texto(QStringLiteral("sql"));
    return true;
}

// The rebuild of SQLite's key: all its statements or none.
bool reconstruyoClaveSqlite(clsConexion &cn)
{
    QStringList definiciones;
    QStringList indices;
    if (!leoCtaclireten(cn, definiciones, indices))
        return false;
    // From here, a return before commit leaves t to roll back on its way out. SQLite undoes table
    // changes too, so a failure after DROP TABLE brings the old table back with its rows.
    Transaccion t(cn);
    if (!t.Iniciada())
        return false;
    for (const QString &s : SentenciasClaveCarta(definiciones, indices))
        if (!RutinasBaseDatos::EjecutoSentencia(s, cn, kTituloAgregar))
            return false;
    return t.commit();
}

// Runs a group of the conversion: committed when its last statement ran.
bool corroGrupo(clsConexion &cn, const std::vector<Paso> &grupo)
{
    // ultimo starts false, so an empty group is rolled back and answers false.
    Transaccion t(cn);
    bool ultimo = false;
    for (const Paso &p : grupo)
        ultimo = p.valores.isEmpty()
                     ? RutinasBaseDatos::EjecutoSentencia(p.texto, cn, p.titulo)
                     : RutinasBaseDatos::EjecutoSentencia(p.texto, p.valores, cn, p.titulo);
    return ultimo ? t.commit() : (t.rollback(), false);
}

void graboPaisesYMonedas()
{
    const std::initializer_list<std::pair<const char *, const char *>> filas{
        {"SI281221", "Paraguay"}, {"SI281202", "Bolivia"},   {"SI281225", "Uruguay"},
        {"SI281222", "Peru"},     {"SI281203", "Brasil"},    {"SI281218", "Mexico"},
        {"SI281208", "Chile"},    {"SI281200", "Argentina"}, {"SI331DOL", "Dólar Estadounidense"},
        {"SI331060", "Euro"}};
    // The shared arrays may hold values left by another writer, and GraboTablas would write them
    // to these rows.
    RutinasGenerales::LimpioParametros();
    for (const auto &[clave, nombre] : filas) {
        const QString k = QString::fromLatin1(clave);
        // Empty means there is no row and one must be inserted: a row whose FUNCION is empty still
        // gives 100 blanks, so the two cases are not confused.
        const QString leida = RutinasPemrin::LeoFuncionTablas(k);
        const bool existe = !leida.isEmpty();
        QString funcion = existe ? leida : QString(100, QLatin1Char(' '));
        // The name takes exactly the first 30 characters and the rest of an existing row stays:
        // Dólar Estadounidense is 20 long, gets 10 blanks, and the 70 characters from position 30
        // follow, 100 in all.
        funcion =
            QString::fromUtf8(nombre).leftJustified(30, QLatin1Char(' '), true) + funcion.mid(30);
        // Set again at each turn, because GraboTablas clears the shared arrays when it ends.
        RutinasGenerales::ParametrosTexto[1] = QString::fromUtf8(nombre);
        RutinasDorsel::GraboTablas(existe ? QStringLiteral("U") : QStringLiteral("I"), k, funcion);
    }
}

} // namespace

// Three ways out: NoConfirmada when the user declines, with no change made; Sellada when every
// change is in place and the stamp is written or was there; SinSello otherwise. SinSello does not
// mean that nothing was done: the statements that ran stay, and the version can be run again.
Resultado CorroVersion(int indice, const QDate &fecha, const QString &usuario)
{
    clsConexion &cn = Gestion();
    const Familia familia = FamiliaDe(cn.TipoDeBase);
    const std::vector<Sentencia> sentencias = Sentencias(indice, familia);
    const QString linea = LineaVersion(indice);
    ModoConsultaSQL consola;
    if (Dialogos::MsgBox(QString(21, QLatin1Char(' ')) + QStringLiteral("!!! IMPORTANTE !!!\n\n") +
                             QStringLiteral("Está seguro que desea agregar los campos a la base de "
                                            "datos para la opción ") +
                             linea + QStringLiteral("\n\n"),
                         Dialogos::Icono::Informacion, linea, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return Resultado::NoConfirmada;
    Sistema::RelojDeArena reloj;
    bool todo = true;
    // CARTA must be filled before it is made required and enters the key, so this runs ahead of
    // the statements claveCarta wrote. The update is committed at once, because the rebuild for
    // SQLite opens its own transaction and the later ALTER TABLE statements run outside this one.
    if (indice == 4) {
        Dialogos::MsgBox(QStringLiteral("Se Actualizará el Número de Certificado con el Número de "
                                        "Recibo en la Tabla de Retenciones de Clientes."),
                         Dialogos::Icono::Informacion, kTituloAgregar);
        Transaccion t(cn);
        todo = RutinasBaseDatos::EjecutoSentencia(
                   QStringLiteral("UPDATE CTACLIRETEN SET CARTA = NROINTERNO WHERE CARTA IS NULL"),
                   cn, QStringLiteral("Actualizando Certificado")) &&
               t.commit();
        if (todo && familia == Familia::Sqlite)
            todo = reconstruyoClaveSqlite(cn);
    }
    // No transaction is opened around these statements. MySQL would commit it at each change of
    // table anyway, and on PostgreSQL one failure would make the server refuse all that follow,
    // the queries of hecho included.
    for (const Sentencia &s : sentencias) {
        QString texto = s.texto.trimmed();
        if (texto.endsWith(QLatin1Char(';')))
            texto.chop(1);
        if (texto.trimmed().isEmpty())
            continue;
        // A failure does not stop the loop, so one run adds all it can. If 2 of 5 columns are
        // there from an earlier run, those 2 statements fail, hecho finds the columns, and the
        // version can still be stamped.
        if (!RutinasBaseDatos::EjecutoSentencia(texto, cn, kTituloAgregar) && !hecho(cn, s))
            todo = false;
    }
    if (!todo)
        return Resultado::SinSello;
    return ActualizacionGraba(Catalogo()[std::size_t(indice)].codigo, fecha, usuario)
               ? Resultado::Sellada
               : Resultado::SinSello;
}

// Runs whatever the stamp says, and needs the columns of the version to exist. The user is told of
// the conversion, not asked.
void CorroDatos(int indice, int decimalesBultos, int decimalesUnidades)
{
    clsConexion &cn = Gestion();
    const PasoDeDatos d =
        Datos(indice, FamiliaDe(cn.TipoDeBase), decimalesBultos, decimalesUnidades);
    if (d.mensaje.isEmpty())
        return;
    Dialogos::MsgBox(d.mensaje, Dialogos::Icono::Informacion, kTituloAgregar);
    Sistema::RelojDeArena reloj;
    // The groups are independent: the answer of each is not used, and one that is rolled back does
    // not stop those after it.
    for (const std::vector<Paso> &grupo : d.grupos)
        corroGrupo(cn, grupo);
    if (d.filasPaisesYMonedas)
        graboPaisesYMonedas();
}

} // namespace VersionesEsquema
