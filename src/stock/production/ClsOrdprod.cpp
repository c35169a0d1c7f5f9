/*
 * Keeps rows of the order table by describing its columns once, as a list, and letting the generic
 * record base read, write and delete from that description. A column's place in the list is also
 * the index the header's getters and setters use, so list and constants must change together. The
 * constructor hands the base the shared list, a separate insert order and the active connection;
 * copying goes through that constructor before the values are assigned. The keyed operations trim
 * their arguments and delegate, except the deletion of a whole order, which issues its own
 * statement.
 */
#include "ClsOrdprod.h"

#include "Conexiones.h"
#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// In the order of the audit text: the planned sizes, then the used ones, after the order's own
// columns.
std::vector<Campo> camposOrdprod()
{
    // These fifteen entries take positions 0 to 14, matching the literal indexes of the accessors
    // and kPlaneados = 15. Inserting or moving one shifts what the later accessors read and write.
    std::vector<Campo> campos{
        {.nombre = QStringLiteral("NUMERO"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("ITEM"), .largo = 4, .clave = true},
        {.nombre = QStringLiteral("ARTICULO"), .largo = 20},
        {.nombre = QStringLiteral("AUTILIZAR"), .tipo = T::Doble},
        {.nombre = QStringLiteral("UTILIZADO"), .tipo = T::Doble},
        {.nombre = QStringLiteral("DEPOSITO"), .largo = 2},
        {.nombre = QStringLiteral("FECEMISION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("FECTERMIN"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("UTILIZADOP"), .tipo = T::Doble},
        {.nombre = QStringLiteral("FECCIERRE"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("OBSERVACIONES"), .largo = 255},
        {.nombre = QStringLiteral("REFERENCIA"), .largo = 20},
        {.nombre = QStringLiteral("FECAPROBADA"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("FECCOMIENZO"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("APRODUCIR"), .tipo = T::Doble},
    };
    // Planned sizes occupy positions 15 to 29 and used ones 30 to 44: UTILIT(2) reads 30 + 2 = 32,
    // the column UTILIT3.
    DescripcionTabla::AgregoNumerados(campos, "AUTILT", 1, ClsOrdprod::kTalles, 1, T::Doble);
    DescripcionTabla::AgregoNumerados(campos, "UTILIT", 1, ClsOrdprod::kTalles, 1, T::Doble);
    // Must stay last, at position 45, which is kNpi.
    campos.push_back({.nombre = QStringLiteral("NPI"),
                      .largo = 15,
                      .instalacion = QStringLiteral("ZAPU"),
                      .auditoria = RegistroBase::Auditoria::Fuera});
    return campos;
}

// The insert's order: the sizes size by size, planned before used.
QStringList ordenDeInsercionOrdprod()
{
    QStringList orden;
    // The prefixes end in T, so AUTILIZAR, UTILIZADO and UTILIZADOP pass the filter and keep their
    // place here.
    for (const Campo &c : camposOrdprod())
        if (!c.nombre.startsWith(QLatin1String("AUTILT")) &&
            !c.nombre.startsWith(QLatin1String("UTILIT")) && c.nombre != QLatin1String("NPI"))
            orden << c.nombre;
    for (int n = 1; n <= ClsOrdprod::kTalles; ++n)
        orden << QStringLiteral("AUTILT") + QString::number(n)
              << QStringLiteral("UTILIT") + QString::number(n);
    orden << QStringLiteral("NPI");
    return orden;
}

} // namespace

const QString ClsOrdprod::Cabecera = QStringLiteral("0000");

ClsOrdprod::ClsOrdprod()
    : RegistroBase(QStringLiteral("ORDPROD"), QStringLiteral("Orden de Producción"),
                   DescripcionTabla::Compartidas<camposOrdprod>())
{
    static const QStringList orden = ordenDeInsercionOrdprod();
    setOrdenDeInsercion(orden);
    setConexionActiva(Gestion());
}

ClsOrdprod::ClsOrdprod(const ClsOrdprod &otra) : ClsOrdprod()
{
    *this = otra;
}

ClsOrdprod &ClsOrdprod::operator=(const ClsOrdprod &otra)
{
    if (this == &otra)
        return *this;
    // The bound is inclusive, so position 45, NPI, is copied too.
    for (int i = 0; i <= kNpi; ++i)
        asigno(i, otra.valor(i));
    // Follows the assignments so that the source's knowledge of its row is what finally stands.
    VuelvoA(otra.LoConocido());
    // A source without a connection leaves the target's own in place; in a new copy that is the
    // one from Gestion().
    if (otra.ConexionActiva() != nullptr)
        setConexionActiva(*otra.ConexionActiva());
    return *this;
}

QString ClsOrdprod::porNombre(const QString &nombre)
{
    return nombre.trimmed().compare(QLatin1String("NPI"), Qt::CaseInsensitive) == 0 ? QString()
                                                                                    : nombre;
}

QVariant ClsOrdprod::Propiedad(const QString &nombre) const
{
    return RegistroBase::Propiedad(porNombre(nombre));
}

bool ClsOrdprod::setPropiedad(const QString &nombre, const QVariant &valor)
{
    return RegistroBase::setPropiedad(porNombre(nombre), valor);
}

QString ClsOrdprod::TextoDeClave(const QStringList &claves) const
{
    // The order's messages name its number alone.
    return claves.value(0);
}

bool ClsOrdprod::Leer(const QString &numero, const QString &item, bool mensaje)
{
    return LeerPorClave({numero.trimmed(), item.trimmed()}, mensaje, {});
}

bool ClsOrdprod::Existe(const QString &numero, const QString &item, bool mensaje)
{
    return ExistePorClave({numero.trimmed(), item.trimmed()}, mensaje);
}

bool ClsOrdprod::Eliminar(const QString &numero, const QString &item)
{
    // A blank item does not fall back to the record's own: with item "0001" loaded,
    // Eliminar("123") still removes every row of order 123.
    if (!item.trimmed().isEmpty())
        return EliminarPorClave({numero.trimmed(), item.trimmed()});
    const QString n = numero.trimmed().isEmpty() ? NUMERO().trimmed() : numero.trimmed();
    return ejecuto(QStringLiteral("DELETE FROM ORDPROD WHERE NUMERO = ?"),
                   {RutinasBaseDatos::ValorTexto(n)}, Titulo(Operacion::Eliminar));
}

bool ClsOrdprod::Grabar(const QString &opcion)
{
    // The comparison is exact, so "u" is ignored as well, and true then does not mean that
    // something was written.
    if (opcion != QLatin1String("I") && opcion != QLatin1String("U"))
        return true;
    return RegistroBase::Grabar(opcion);
}

namespace {

void describoTablas()
{
    Esquema::Registro({DescripcionTabla::Tabla(QStringLiteral("ORDPROD"), camposOrdprod(), false)});
}

} // namespace

void ClsOrdprod::RegistroTablas()
{
    // Passes the function instead of calling it, so the column list is not built at this point.
    Esquema::RegistroDiferido(&describoTablas);
}
