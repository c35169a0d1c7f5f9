#include "Esquema.h"

#include "Dialecto.h"
#include "clsConexion.h"

namespace Esquema {

namespace {

Columna texto(const QString &nombre, int largo)
{
    return {nombre, Tipo::Texto, largo};
}

Columna de(const QString &nombre, Tipo tipo)
{
    return {nombre, tipo, 0};
}

std::vector<Tabla> describo()
{
    std::vector<Tabla> tablas;

    // The coded table: every family of small master tables, numbering and settings.
    Tabla tablasCodificadas{
        QStringLiteral("TABLAS"),
        {texto(QStringLiteral("CLAVE"), 40), texto(QStringLiteral("FUNCION"), 100)},
        {QStringLiteral("CLAVE")},
        {}};
    for (int n = 1; n <= 15; ++n)
        tablasCodificadas.columnas.push_back(
            texto(QStringLiteral("ALFA%1").arg(n, 2, 10, QLatin1Char('0')), 100));
    for (int n = 1; n <= 10; ++n)
        tablasCodificadas.columnas.push_back(
            de(QStringLiteral("NUME%1").arg(n, 2, 10, QLatin1Char('0')), Tipo::Doble));
    tablas.push_back(std::move(tablasCodificadas));

    // Prices per article, customer ("0" for the general price) and list.
    tablas.push_back(
        {QStringLiteral("LISTAS"),
         {texto(QStringLiteral("ARTICULO"), 20), texto(QStringLiteral("CLIENTE"), 15),
          texto(QStringLiteral("LISTA"), 5), texto(QStringLiteral("MONEDA"), 1),
          texto(QStringLiteral("INCLUYEIMP"), 1), de(QStringLiteral("PRECIO"), Tipo::Doble),
          de(QStringLiteral("FECULTACT"), Tipo::Fecha), de(QStringLiteral("DESCTO"), Tipo::Simple)},
         {QStringLiteral("ARTICULO"), QStringLiteral("CLIENTE"), QStringLiteral("LISTA")},
         {{QStringLiteral("LISTA")}, {QStringLiteral("CLIENTE")}}});

    // The audit trail: who did what, when, from which computer, to which record.
    tablas.push_back(
        {QStringLiteral("AUDITA"),
         {de(QStringLiteral("SECUENCIA"), Tipo::Autonumerico), texto(QStringLiteral("USUARIO"), 8),
          de(QStringLiteral("FECHA"), Tipo::FechaHora), texto(QStringLiteral("MENU"), 2),
          texto(QStringLiteral("OPERACION"), 1), texto(QStringLiteral("CLAVE"), 100),
          texto(QStringLiteral("DETALLES"), 4000), texto(QStringLiteral("TABLA"), 30),
          texto(QStringLiteral("COMPUTADORA"), 15)},
         {QStringLiteral("SECUENCIA")},
         {{QStringLiteral("FECHA")}, {QStringLiteral("USUARIO")}}});

    // Sellers: the columns the code lists read so far; the sellers' own module adds the rest.
    tablas.push_back({QStringLiteral("VENDEDOR"),
                      {texto(QStringLiteral("NUMERO"), 10), texto(QStringLiteral("APEYNOM"), 40)},
                      {QStringLiteral("NUMERO")},
                      {}});

    // Vouchers registered right before they are printed; the row goes when the voucher is
    // posted. The duplicate checks look numbers up by kind, letter and number.
    tablas.push_back(
        {QStringLiteral("CONTROL"),
         {de(QStringLiteral("CONTROL"), Tipo::Autonumerico),
          de(QStringLiteral("FECHA"), Tipo::FechaHora), texto(QStringLiteral("USUARIO"), 8),
          de(QStringLiteral("FECHAEMISION"), Tipo::Fecha), texto(QStringLiteral("CODIGO"), 10),
          texto(QStringLiteral("TIPO"), 2), texto(QStringLiteral("DESCRIPCION"), 30),
          texto(QStringLiteral("OPCION"), 50), texto(QStringLiteral("LETRA"), 1),
          texto(QStringLiteral("COMPROBANTE"), 12), texto(QStringLiteral("NUMERO"), 15),
          texto(QStringLiteral("RAZONSOCIAL"), 60), de(QStringLiteral("TOTALML"), Tipo::Doble),
          de(QStringLiteral("TOTALME"), Tipo::Doble), texto(QStringLiteral("COMPUTADORA"), 15),
          texto(QStringLiteral("HASTA"), 8)},
         {QStringLiteral("CONTROL")},
         {{QStringLiteral("TIPO"), QStringLiteral("LETRA"), QStringLiteral("COMPROBANTE")}}});

    // The departments and sectors each user may request purchases for.
    tablas.push_back(
        {QStringLiteral("RUDITEMS"),
         {texto(QStringLiteral("USUARIO"), 8), texto(QStringLiteral("DEPARTAMENTO"), 8),
          texto(QStringLiteral("SECTOR"), 8)},
         {QStringLiteral("USUARIO"), QStringLiteral("DEPARTAMENTO"), QStringLiteral("SECTOR")},
         {}});

    // The articles each buyer buys (buyers who buy every article need no rows).
    tablas.push_back(
        {QStringLiteral("RCAITEMS"),
         {texto(QStringLiteral("COMPRADOR"), 8), texto(QStringLiteral("ARTICULO"), 20)},
         {QStringLiteral("COMPRADOR"), QStringLiteral("ARTICULO")},
         {{QStringLiteral("ARTICULO")}}});
    return tablas;
}

QString tipoSql(const Columna &c, const QString &motor)
{
    const bool sqlite =
        motor == QLatin1String("SQLITE") || motor.startsWith(QLatin1String("ACCESS"));
    const bool oracle = motor.startsWith(QLatin1String("ORACLE"));
    const bool mysql = motor.startsWith(QLatin1String("MYSQL"));
    const bool sqlServer =
        motor == QLatin1String("SQL SERVER") || motor.startsWith(QLatin1String("SYBASE"));
    switch (c.tipo) {
    case Tipo::Texto:
        // The program compares codes and names without regard to case, as its databases do;
        // and SQLite, which would store any length, refuses a text wider than its column as
        // the other engines do.
        if (sqlite)
            return QStringLiteral("VARCHAR(%1) COLLATE NOCASE CHECK (LENGTH(%2) <= %1)")
                .arg(c.largo)
                .arg(c.nombre);
        return (oracle ? QStringLiteral("VARCHAR2(%1)") : QStringLiteral("VARCHAR(%1)"))
            .arg(c.largo);
    case Tipo::Entero:
        return oracle ? QStringLiteral("NUMBER(10)") : QStringLiteral("INTEGER");
    case Tipo::Doble:
        return sqlServer || oracle ? QStringLiteral("FLOAT") : QStringLiteral("DOUBLE PRECISION");
    case Tipo::Simple:
        return QStringLiteral("REAL");
    case Tipo::Fecha:
        return sqlServer ? QStringLiteral("DATETIME") : QStringLiteral("DATE");
    case Tipo::FechaHora:
        if (sqlServer || mysql)
            return QStringLiteral("DATETIME");
        return oracle ? QStringLiteral("DATE") : QStringLiteral("TIMESTAMP");
    case Tipo::Autonumerico:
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

} // namespace

const std::vector<Tabla> &Tablas()
{
    static const std::vector<Tabla> tablas = describo();
    return tablas;
}

const Tabla *Busco(const QString &nombre)
{
    for (const Tabla &t : Tablas())
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList Sentencias(const Tabla &tabla, const QString &tipoDeBase)
{
    const QString motor = Dialecto::Motor(tipoDeBase);
    const bool sqlite =
        motor == QLatin1String("SQLITE") || motor.startsWith(QLatin1String("ACCESS"));
    QStringList columnas;
    QString generada;
    for (const Columna &c : tabla.columnas) {
        columnas << c.nombre + QLatin1Char(' ') + tipoSql(c, motor);
        if (c.tipo == Tipo::Autonumerico)
            generada = c.nombre;
    }
    // SQLite declares its generated key on the column itself.
    if (!tabla.clave.isEmpty() && !(sqlite && !generada.isEmpty()))
        columnas << QStringLiteral("PRIMARY KEY (") + tabla.clave.join(QLatin1Char(',')) +
                        QLatin1Char(')');
    QStringList sentencias{QStringLiteral("CREATE TABLE ") + tabla.nombre + QStringLiteral(" (") +
                           columnas.join(QStringLiteral(", ")) + QLatin1Char(')')};
    int n = 0;
    for (const QStringList &indice : tabla.indices)
        sentencias << QStringLiteral("CREATE INDEX %1_I%2 ON %1 (%3)")
                          .arg(tabla.nombre)
                          .arg(++n)
                          .arg(indice.join(QLatin1Char(',')));
    if (!generada.isEmpty()) {
        const QString nombre = tabla.nombre + QLatin1Char('_') + generada;
        if (motor.startsWith(QLatin1String("ORACLE")))
            sentencias << QStringLiteral("CREATE SEQUENCE ") + nombre;
        else if (motor == QLatin1String("INTERBASE"))
            sentencias << QStringLiteral("CREATE GENERATOR ") + nombre;
    }
    return sentencias;
}

bool CreoTablasFaltantes(clsConexion &cn)
{
    for (const Tabla &t : Tablas()) {
        if (cn.ExisteTabla(t.nombre))
            continue;
        if (cn.Fallo())
            return false;
        for (const QString &s : Sentencias(t, cn.TipoDeBase))
            if (!cn.Execute(s, QStringLiteral("Creando ") + t.nombre))
                return false;
    }
    return true;
}

} // namespace Esquema
