#include "Esquema.h"

#include "Dialecto.h"
#include "NombreSinCaso.h"
#include "Recordset.h"
#include "clsConexion.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <variant>

namespace Esquema {

Columna Texto(const QString &nombre, int largo)
{
    return {nombre, Tipo::Texto, largo, {}, false};
}

Columna Texto(const char *nombre, int largo)
{
    return Texto(QString::fromLatin1(nombre), largo);
}

Columna De(const QString &nombre, Tipo tipo)
{
    return {nombre, tipo, 0, {}, false};
}

Columna De(const char *nombre, Tipo tipo)
{
    return De(QString::fromLatin1(nombre), tipo);
}

QStringList Nombres(std::initializer_list<const char *> nombres)
{
    QStringList lista;
    for (const char *n : nombres)
        lista << QString::fromLatin1(n);
    return lista;
}

std::vector<Columna> Con(std::vector<Columna> primeras, const std::vector<Columna> &resto)
{
    primeras.insert(primeras.end(), resto.begin(), resto.end());
    return primeras;
}

namespace {

// The tables of the database layer itself: the coded table, the price lists of its record
// class and the sellers that its code lists read.
std::vector<Tabla> propias()
{
    std::vector<Tabla> tablas;

    // The coded table: every family of small master tables, numbering and settings. Free
    // numbers a family does not use hold 0.
    Tabla tablasCodificadas{
        QStringLiteral("TABLAS"),
        {Texto(QStringLiteral("CLAVE"), 40), Texto(QStringLiteral("FUNCION"), 100)},
        {QStringLiteral("CLAVE")},
        {}};
    for (int n = 1; n <= 15; ++n)
        tablasCodificadas.columnas.push_back(
            Texto(QStringLiteral("ALFA%1").arg(n, 2, 10, QLatin1Char('0')), 100));
    for (int n = 1; n <= 10; ++n)
        tablasCodificadas.columnas.push_back(
            {QStringLiteral("NUME%1").arg(n, 2, 10, QLatin1Char('0')), Tipo::Doble, 0,
             QStringLiteral("0"), false});
    tablas.push_back(std::move(tablasCodificadas));

    // Prices per article, customer ("0" for the general price) and list.
    tablas.push_back(
        {QStringLiteral("LISTAS"),
         {Texto(QStringLiteral("ARTICULO"), 20), Texto(QStringLiteral("CLIENTE"), 15),
          Texto(QStringLiteral("LISTA"), 5), Texto(QStringLiteral("MONEDA"), 1),
          Texto(QStringLiteral("INCLUYEIMP"), 1), De(QStringLiteral("PRECIO"), Tipo::Doble),
          De(QStringLiteral("FECULTACT"), Tipo::Fecha), De(QStringLiteral("DESCTO"), Tipo::Simple)},
         {QStringLiteral("ARTICULO"), QStringLiteral("CLIENTE"), QStringLiteral("LISTA")},
         {{QStringLiteral("LISTA")}, {QStringLiteral("CLIENTE")}}});

    // Sellers: the columns the code lists read; the sellers' own folder adds the rest.
    tablas.push_back({QStringLiteral("VENDEDOR"),
                      {Texto(QStringLiteral("NUMERO"), 10), Texto(QStringLiteral("APEYNOM"), 40)},
                      {QStringLiteral("NUMERO")},
                      {}});
    return tablas;
}

// The tables as merged so far (descripcion() merges what is pending first).
std::vector<Tabla> &lista()
{
    static std::vector<Tabla> tablas = propias();
    return tablas;
}

// Where each described table stands, by its name without regard to case: a search through the
// list for each table registered grew with the square of the tables. The index is built again when
// the list no longer has the tables it was built for (the tests put back a copy they took).
struct Indice
{
    QHash<NombreSinCaso, std::size_t> posiciones;
    std::size_t largo = 0; // tables of the list the index was built for
};

Indice &indiceDeTablas()
{
    static Indice i;
    return i;
}

void reindexo()
{
    Indice &i = indiceDeTablas();
    const std::vector<Tabla> &tablas = lista();
    i.posiciones.clear();
    // The first of a name is the one found, as a search through the list would.
    for (std::size_t n = 0; n < tablas.size(); ++n)
        if (const NombreSinCaso clave{tablas[n].nombre}; !i.posiciones.contains(clave))
            i.posiciones.insert(clave, n);
    i.largo = tablas.size();
}

// The place in the list of the table of that name; nothing when it is not described.
std::optional<std::size_t> posicion(const QString &nombre)
{
    const std::vector<Tabla> &tablas = lista();
    for (bool deNuevo : {false, true}) {
        if (deNuevo || indiceDeTablas().largo != tablas.size())
            reindexo();
        const auto hallada = indiceDeTablas().posiciones.constFind(NombreSinCaso{nombre});
        if (hallada == indiceDeTablas().posiciones.constEnd())
            return std::nullopt;
        if (*hallada < tablas.size() &&
            tablas[*hallada].nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return *hallada;
    }
    return std::nullopt;
}

bool esSqlite(const QString &motor)
{
    return motor == QLatin1String("SQLITE") || motor.startsWith(QLatin1String("ACCESS"));
}

bool esClave(const Tabla &tabla, const Columna &c)
{
    return tabla.clave.contains(c.nombre, Qt::CaseInsensitive);
}

// The generated column of the table, if it has one.
const Columna *generada(const Tabla &tabla)
{
    for (const Columna &c : tabla.columnas)
        if (c.tipo == Tipo::Autonumerico)
            return &c;
    return nullptr;
}

QString tipoSql(const Columna &c, const QString &motor)
{
    const bool sqlite = esSqlite(motor);
    const bool oracle = motor.startsWith(QLatin1String("ORACLE"));
    const bool mysql = motor.startsWith(QLatin1String("MYSQL"));
    const bool sqlServer =
        motor == QLatin1String("SQL SERVER") || motor.startsWith(QLatin1String("SYBASE"));
    switch (c.tipo) {
    case Tipo::Texto:
        // The program compares codes and names without regard to case, as its databases do,
        // in the order of their characters whatever the server's language. SQLite and the
        // case-blind type of PostgreSQL would store any length: a text wider than its column
        // is refused there as on the other engines.
        if (sqlite)
            return QStringLiteral("VARCHAR(%1) COLLATE NOCASE CHECK (LENGTH(%2) <= %1)")
                .arg(c.largo)
                .arg(c.nombre);
        if (motor == QLatin1String("POSTGRESQL"))
            return QStringLiteral("CITEXT COLLATE \"C\" CHECK (LENGTH(%2) <= %1)")
                .arg(c.largo)
                .arg(c.nombre);
        return (oracle ? QStringLiteral("VARCHAR2(%1)") : QStringLiteral("VARCHAR(%1)"))
            .arg(c.largo);
    case Tipo::Entero:
        return oracle ? QStringLiteral("NUMBER(10)") : QStringLiteral("INTEGER");
    case Tipo::Doble:
        return sqlServer || oracle ? QStringLiteral("FLOAT") : QStringLiteral("DOUBLE PRECISION");
    case Tipo::Simple:
        // PostgreSQL's REAL would sum and compare in single precision, where SQLite works in
        // double precision with the same values.
        return motor == QLatin1String("POSTGRESQL") ? QStringLiteral("DOUBLE PRECISION")
                                                    : QStringLiteral("REAL");
    case Tipo::Fecha:
        return sqlServer ? QStringLiteral("DATETIME") : QStringLiteral("DATE");
    case Tipo::FechaHora:
        if (sqlServer || mysql)
            return QStringLiteral("DATETIME");
        return oracle ? QStringLiteral("DATE") : QStringLiteral("TIMESTAMP");
    case Tipo::Autonumerico:
        // SQLite generates only its row number: the column is that number, and so its key.
        if (sqlite)
            return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        if (motor == QLatin1String("POSTGRESQL"))
            return QStringLiteral("SERIAL");
        if (mysql)
            return QStringLiteral("INTEGER AUTO_INCREMENT");
        if (sqlServer)
            return QStringLiteral("INTEGER IDENTITY(1,1)");
        if (motor == QLatin1String("DB2 EXPRESS"))
            return QStringLiteral("INTEGER GENERATED ALWAYS AS IDENTITY");
        return oracle ? QStringLiteral("NUMBER(10)") : QStringLiteral("INTEGER");
    }
    return {};
}

// The column as a CREATE or ALTER statement declares it.
QString definicion(const Tabla &tabla, const Columna &c, const QString &motor)
{
    QString d = c.nombre + QLatin1Char(' ') + tipoSql(c, motor);
    if (c.tipo == Tipo::Autonumerico)
        return d;
    if (!c.porDefecto.isEmpty())
        d += QStringLiteral(" DEFAULT ") + c.porDefecto;
    if (c.requerida || esClave(tabla, c))
        d += QStringLiteral(" NOT NULL");
    return d;
}

void agregoFaltantes(Tabla &descrita, const Tabla &nueva)
{
    // Folders describe again the columns they read of a table of many: the names it has are
    // looked up in a set rather than compared one by one.
    QSet<NombreSinCaso> tiene;
    tiene.reserve(descrita.columnas.size() + nueva.columnas.size());
    for (const Columna &d : descrita.columnas)
        tiene.insert(NombreSinCaso{d.nombre});
    for (const Columna &c : nueva.columnas) {
        const NombreSinCaso clave{c.nombre};
        if (!tiene.contains(clave)) {
            tiene.insert(clave);
            descrita.columnas.push_back(c);
        }
    }
    for (const QStringList &indice : nueva.indices)
        if (std::find(descrita.indices.begin(), descrita.indices.end(), indice) ==
            descrita.indices.end())
            descrita.indices.push_back(indice);
    if (descrita.clave.isEmpty())
        descrita.clave = nueva.clave;
}

// The upper-cased names of the columns the table has in the database.
std::optional<QSet<QString>> columnasEnLaBase(clsConexion &cn, const QString &tabla)
{
    Recordset rst;
    cn.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE 1=2"), rst,
                     3, 3, QStringLiteral("Completando ") + tabla);
    if (cn.Fallo())
        return std::nullopt;
    QSet<QString> nombres;
    for (int i = 0; i < rst.FieldCount(); ++i)
        nombres.insert(rst.FieldName(i).trimmed().toUpper());
    return nombres;
}

// The statement that makes an index of the table under the name given.
QString sentenciaIndice(const Tabla &tabla, const QString &nombre, const QStringList &columnas)
{
    return QStringLiteral("CREATE INDEX ") + nombre + QStringLiteral(" ON ") + tabla.nombre +
           QStringLiteral(" (") + columnas.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The indexes the database has, upper-cased: the columns of each, in their order, by the name of
// its table, and the names taken. A partial index or one over an expression has an empty column
// there, so that it stands for no described index.
struct IndicesEnLaBase
{
    // False on an engine whose catalogue is not read here: its tables gain no index.
    bool leidos = false;
    QHash<QString, std::vector<QStringList>> columnas;
    QSet<QString> nombres;
};

// Every index of the database in one query: asked table by table, a company of a few hundred
// tables would take as many round trips more to open on a server. Rows come as table, index and
// column, in the order of the columns in each index.
std::optional<IndicesEnLaBase> indicesEnLaBase(clsConexion &cn)
{
    const QString motor = Dialecto::Motor(cn.TipoDeBase);
    QString consulta;
    if (esSqlite(motor))
        consulta = QStringLiteral(
            "SELECT m.name, l.name, CASE WHEN l.partial = 0 THEN i.name END "
            "FROM sqlite_master m, pragma_index_list(m.name) l, pragma_index_info(l.name) i "
            "WHERE m.type = 'table' ORDER BY m.name, l.name, i.seqno");
    else if (motor == QLatin1String("POSTGRESQL"))
        // The tables of the schemas this connection finds its own tables in, as it finds them.
        // Each column by its name as stored: the index's definition would quote one whose name
        // is a word of the language, which then matched no described index.
        consulta = QStringLiteral(
            "SELECT t.relname, c.relname, CASE WHEN i.indpred IS NULL THEN a.attname END "
            "FROM pg_index i JOIN pg_class t ON t.oid = i.indrelid "
            "JOIN pg_class c ON c.oid = i.indexrelid "
            "JOIN pg_namespace n ON n.oid = t.relnamespace "
            "CROSS JOIN generate_series(1, i.indnkeyatts) k "
            "LEFT JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = i.indkey[k - 1] "
            "WHERE n.nspname = ANY (current_schemas(false)) AND pg_table_is_visible(t.oid) "
            "ORDER BY t.relname, c.relname, k");
    else if (motor.startsWith(QLatin1String("MYSQL")))
        consulta = QStringLiteral(
            "SELECT TABLE_NAME, INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS "
            "WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX");
    else
        return IndicesEnLaBase{};
    Recordset rst;
    cn.OpenRecordset(consulta, rst, 3, 3, QStringLiteral("Completando la base de datos"));
    if (cn.Fallo())
        return std::nullopt;
    IndicesEnLaBase indices;
    indices.leidos = true;
    QString tabla, indice;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString deLaFila = rst.Fields(0).toString().trimmed().toUpper();
        const QString nombre = rst.Fields(1).toString().trimmed().toUpper();
        std::vector<QStringList> &deLaTabla = indices.columnas[deLaFila];
        if (deLaFila != tabla || nombre != indice) {
            deLaTabla.emplace_back();
            indices.nombres.insert(nombre);
            tabla = deLaFila;
            indice = nombre;
        }
        deLaTabla.back() << rst.Fields(2).toString().trimmed().toUpper();
    }
    return indices;
}

// Adds to a table the database has each described index that no index of it covers, the same
// columns in the same order, named as the table's own are with a number no name takes yet.
bool completoIndices(clsConexion &cn, const Tabla &t, IndicesEnLaBase &indices,
                     const QSet<QString> &tablas)
{
    if (!indices.leidos)
        return true;
    std::vector<QStringList> &tiene = indices.columnas[t.nombre.trimmed().toUpper()];
    int n = 0;
    for (const QStringList &indice : t.indices) {
        QStringList columnas;
        for (const QString &c : indice)
            columnas << c.trimmed().toUpper();
        if (std::find(tiene.begin(), tiene.end(), columnas) != tiene.end())
            continue;
        // Index names share the engines' name space with the tables' on SQLite and PostgreSQL.
        QString nombre;
        do
            nombre = QStringLiteral("%1_I%2").arg(t.nombre).arg(++n);
        while (indices.nombres.contains(nombre.toUpper()) || tablas.contains(nombre.toUpper()));
        if (!cn.Execute(sentenciaIndice(t, nombre, indice),
                        QStringLiteral("Completando ") + t.nombre))
            return false;
        indices.nombres.insert(nombre.toUpper());
        tiene.push_back(columnas);
    }
    return true;
}

// PostgreSQL compares texts without regard to case through its case-blind text type, whose
// extension ships with the server.
bool preparoTextos(clsConexion &cn)
{
    if (Dialecto::Motor(cn.TipoDeBase) != QLatin1String("POSTGRESQL"))
        return true;
    Recordset rst;
    if (cn.OpenRecordset(QStringLiteral("SELECT 1 AS HAY WHERE to_regtype('citext') IS NOT NULL"),
                         rst, 3, 3, QStringLiteral("Completando la base de datos")))
        return true;
    if (cn.Fallo())
        return false;
    return cn.Execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"),
                      QStringLiteral("Completando la base de datos"));
}

// The tables registered and not merged yet, and the folders whose tables are described when
// the description is first read: every folder registers its tables at the program's start,
// where nothing reads them, and merging them there took a tenth of the time to the main window;
// building them there, twice for the folders that two callers register, took another 8 % of
// its instructions. They are merged in the order they were registered when the description is
// next read; what a folder describes then is merged in the place the folder was registered in.
using Pendiente = std::variant<std::vector<Tabla>, void (*)()>;

std::vector<Pendiente> &pendientes()
{
    static std::vector<Pendiente> tablas;
    return tablas;
}

// The folders whose tables the merge under way has described: describing them again would add
// nothing. A later merge describes again a folder registered again, since the description may
// have been cleared in between (the tests describe each folder alone).
std::vector<void (*)()> &yaDescritas()
{
    static std::vector<void (*)()> funciones;
    return funciones;
}

// Describes the folder's tables unless they are described already.
void describoUnaVez(void (*describo)())
{
    std::vector<void (*)()> &ya = yaDescritas();
    if (std::find(ya.begin(), ya.end(), describo) != ya.end())
        return;
    ya.push_back(describo);
    describo();
}

// True while the pending tables are merged: what is registered then goes in its place at once.
bool g_mezclando = false;

void agrego(const std::vector<Tabla> &tablas)
{
    std::vector<Tabla> &descritas = lista();
    for (const Tabla &t : tablas) {
        if (const std::optional<std::size_t> hallada = posicion(t.nombre)) {
            agregoFaltantes(descritas[*hallada], t);
        } else {
            descritas.push_back(t);
            indiceDeTablas().posiciones.insert(NombreSinCaso{t.nombre}, descritas.size() - 1);
            indiceDeTablas().largo = descritas.size();
        }
    }
}

std::vector<Tabla> &descripcion()
{
    if (!pendientes().empty() && !g_mezclando) {
        const std::vector<Pendiente> porAgregar = std::move(pendientes());
        pendientes().clear();
        yaDescritas().clear();
        g_mezclando = true;
        for (const Pendiente &p : porAgregar) {
            if (const auto *tablas = std::get_if<std::vector<Tabla>>(&p))
                agrego(*tablas);
            else
                describoUnaVez(std::get<void (*)()>(p));
        }
        g_mezclando = false;
    }
    return lista();
}

} // namespace

void Registro(std::vector<Tabla> tablas)
{
    if (g_mezclando)
        agrego(tablas);
    else
        pendientes().emplace_back(std::move(tablas));
}

void RegistroDiferido(void (*describo)())
{
    if (g_mezclando)
        describoUnaVez(describo);
    else
        pendientes().emplace_back(describo);
}

const std::vector<Tabla> &Tablas()
{
    return descripcion();
}

const Tabla *Busco(const QString &nombre)
{
    std::vector<Tabla> &tablas = descripcion();
    const std::optional<std::size_t> hallada = posicion(nombre);
    return hallada ? &tablas[*hallada] : nullptr;
}

int LargoDe(const QString &tabla, const QString &columna)
{
    const Tabla *t = Busco(tabla);
    if (t == nullptr)
        return 0;
    for (const Columna &c : t->columnas)
        if (c.nombre.compare(columna, Qt::CaseInsensitive) == 0)
            return c.tipo == Tipo::Texto ? c.largo : 0;
    return 0;
}

QStringList Sentencias(const Tabla &tabla, const QString &tipoDeBase)
{
    const QString motor = Dialecto::Motor(tipoDeBase);
    const Columna *autonumerica = generada(tabla);
    QStringList columnas;
    for (const Columna &c : tabla.columnas)
        columnas << definicion(tabla, c, motor);
    if (!tabla.clave.isEmpty()) {
        const QString lista = tabla.clave.join(QLatin1Char(','));
        if (!(esSqlite(motor) && autonumerica))
            columnas << QStringLiteral("PRIMARY KEY (") + lista + QLatin1Char(')');
        else if (tabla.clave != QStringList{autonumerica->nombre})
            // The generated column is SQLite's key: the table's own key stays unique.
            columnas << QStringLiteral("UNIQUE (") + lista + QLatin1Char(')');
    }
    QStringList sentencias{QStringLiteral("CREATE TABLE ") + tabla.nombre + QStringLiteral(" (") +
                           columnas.join(QStringLiteral(", ")) + QLatin1Char(')')};
    int n = 0;
    for (const QStringList &indice : tabla.indices)
        sentencias << sentenciaIndice(tabla, QStringLiteral("%1_I%2").arg(tabla.nombre).arg(++n),
                                      indice);
    if (autonumerica) {
        const QString nombre = tabla.nombre + QLatin1Char('_') + autonumerica->nombre;
        if (motor.startsWith(QLatin1String("ORACLE")))
            sentencias << QStringLiteral("CREATE SEQUENCE ") + nombre;
        else if (motor == QLatin1String("INTERBASE"))
            sentencias << QStringLiteral("CREATE GENERATOR ") + nombre;
    }
    return sentencias;
}

QString TipoSql(const Columna &columna, const QString &tipoDeBase)
{
    return tipoSql(columna, Dialecto::Motor(tipoDeBase));
}

QString SentenciaColumna(const Tabla &tabla, const Columna &columna, const QString &tipoDeBase)
{
    const QString motor = Dialecto::Motor(tipoDeBase);
    // A column added to rows that exist is required only when it has a value for them.
    Columna agregada = columna;
    agregada.requerida = columna.requerida && !columna.porDefecto.isEmpty();
    Tabla sinClave = tabla;
    sinClave.clave.clear();
    const QString d = definicion(sinClave, agregada, motor);
    if (motor.startsWith(QLatin1String("ORACLE")))
        return QStringLiteral("ALTER TABLE ") + tabla.nombre + QStringLiteral(" ADD (") + d +
               QLatin1Char(')');
    if (motor == QLatin1String("SQL SERVER") || motor.startsWith(QLatin1String("SYBASE")) ||
        motor == QLatin1String("INTERBASE"))
        return QStringLiteral("ALTER TABLE ") + tabla.nombre + QStringLiteral(" ADD ") + d;
    return QStringLiteral("ALTER TABLE ") + tabla.nombre + QStringLiteral(" ADD COLUMN ") + d;
}

bool CreoTablasFaltantes(clsConexion &cn)
{
    return CreoTablasFaltantes(cn, Tablas());
}

bool CreoTablasFaltantes(clsConexion &cn, const std::vector<Tabla> &tablas)
{
    if (!preparoTextos(cn))
        return false;
    // The tables there are, read once: asked table by table, the whole list was read again for
    // each, and a company of a few hundred tables took seconds to open on a server.
    QSet<QString> existentes;
    for (const QString &n : cn.Tablas(false)) {
        const QString nombre = n.trimmed().toUpper();
        existentes.insert(nombre.mid(nombre.lastIndexOf(QLatin1Char('.')) + 1));
    }
    if (cn.Fallo())
        return false;
    std::optional<IndicesEnLaBase> indices = indicesEnLaBase(cn);
    if (!indices)
        return false;
    for (const Tabla &t : tablas) {
        const QString nombre = t.nombre.trimmed().toUpper();
        if (!existentes.contains(nombre)) {
            for (const QString &s : Sentencias(t, cn.TipoDeBase))
                if (!cn.Execute(s, QStringLiteral("Creando ") + t.nombre))
                    return false;
            existentes.insert(nombre);
            continue;
        }
        const std::optional<QSet<QString>> tiene = columnasEnLaBase(cn, t.nombre);
        if (!tiene)
            return false;
        for (const Columna &c : t.columnas)
            if (!tiene->contains(c.nombre.toUpper()) &&
                !cn.Execute(SentenciaColumna(t, c, cn.TipoDeBase),
                            QStringLiteral("Completando ") + t.nombre))
                return false;
        if (!completoIndices(cn, t, *indices, existentes))
            return false;
    }
    return true;
}

} // namespace Esquema
