/*
 * Turns one list of campos into the two forms the program needs: the columns a record class works
 * with (Columnas) and the table of the schema (Tabla). Both walk the list in its own order, which
 * keeps positions and key order the same on both sides. Indices and Nombres translate between
 * column names and positions, and AgregoNumerados writes the campos of a numbered family. Nothing
 * is kept between calls.
 */
#include "DescripcionTabla.h"
#include "Conexiones.h"
#include "ErrorBaseDatos.h"
#include "clsConexion.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>

namespace DescripcionTabla {

namespace {

Esquema::Tipo tipoDeEsquema(RegistroBase::Tipo tipo)
{
    switch (tipo) {
    case RegistroBase::Tipo::Doble:
        return Esquema::Tipo::Doble;
    case RegistroBase::Tipo::Simple:
        return Esquema::Tipo::Simple;
    case RegistroBase::Tipo::Fecha:
        return Esquema::Tipo::Fecha;
    case RegistroBase::Tipo::FechaHora:
        return Esquema::Tipo::FechaHora;
    case RegistroBase::Tipo::Entero:
        return Esquema::Tipo::Entero;
    case RegistroBase::Tipo::Texto:
        // Texto shares the final return, which also covers a value outside the enumeration. With
        // no default label, a compiler that checks enum switches can point out a Tipo added later
        // and not handled here.
        break;
    }
    return Esquema::Tipo::Texto;
}

} // namespace

// The column at position i comes from campo i, which the index-based accessors of the record
// classes rely on. `largo` is not carried over: the width matters only to the schema. A new member
// of Campo that records need has to be added to this list too, or it silently keeps its default.
std::vector<RegistroBase::Columna> Columnas(const std::vector<Campo> &campos)
{
    std::vector<RegistroBase::Columna> columnas;
    columnas.reserve(campos.size());
    for (const Campo &c : campos)
        columnas.push_back({.nombre = c.nombre,
                            .tipo = c.tipo,
                            .clave = c.clave,
                            .conservaBlancosIniciales = c.conservaBlancosIniciales,
                            .porDefecto = c.porDefecto,
                            .instalacion = c.instalacion,
                            .siempreEnActualizacion = c.siempreEnActualizacion,
                            .porTalle = c.porTalle,
                            .etiqueta = c.etiqueta,
                            .auditoria = c.auditoria,
                            .generada = c.generada});
    return columnas;
}

// Names match without regard to case, and the first match wins. With columns A, B, C, the names
// "c", "X", "a" give {2, 0}: the unknown one leaves no gap, so the result can be shorter than
// `nombres` and must not be paired with it by position.
std::vector<int> Indices(const std::vector<RegistroBase::Columna> &columnas,
                         const QStringList &nombres)
{
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(nombres.size()));
    for (const QString &nombre : nombres) {
        const auto hallada =
            std::find_if(columnas.begin(), columnas.end(), [&](const RegistroBase::Columna &c) {
                return c.nombre.compare(nombre, Qt::CaseInsensitive) == 0;
            });
        // The log entry needs the main connection; when there is none yet, the unknown name is
        // skipped without a trace.
        if (hallada != columnas.end())
            indices.push_back(static_cast<int>(hallada - columnas.begin()));
        else if (ConexionGestion)
            ConexionGestion->GrabarLog(
                QStringLiteral("Describiendo Columnas"),
                ErrorBaseDatos{RegistroBase::kPropiedadInexistente,
                               QStringLiteral("La propiedad no existe: ") + nombre,
                               QStringLiteral("DescripcionTabla"),
                               {},
                               0,
                               {},
                               {}},
                {});
    }
    return indices;
}

QStringList Nombres(const std::vector<RegistroBase::Columna> &columnas,
                    const std::vector<int> &indices)
{
    QStringList nombres;
    nombres.reserve(static_cast<qsizetype>(indices.size()));
    // The indexes are not checked, so they must come from this same column list, as those of
    // Indices do; one out of range is undefined behaviour.
    for (const int i : indices)
        nombres << columnas[static_cast<std::size_t>(i)].nombre;
    return nombres;
}

Esquema::Tabla Tabla(const QString &nombre, const std::vector<Campo> &campos, bool conSellos,
                     std::vector<QStringList> indices)
{
    Esquema::Tabla tabla{nombre, {}, {}, std::move(indices)};
    for (const Campo &c : campos) {
        // A generated column becomes Autonumerico whatever its tipo says. A width is passed on for
        // texts only, so a `largo` set by mistake on a date or a number has no effect.
        tabla.columnas.push_back({c.nombre,
                                  c.generada ? Esquema::Tipo::Autonumerico : tipoDeEsquema(c.tipo),
                                  c.tipo == RegistroBase::Tipo::Texto ? c.largo : 0,
                                  {},
                                  false});
        // The key takes its columns in the order of the campos, so moving a key campo changes the
        // key of the table.
        if (c.clave)
            tabla.clave << c.nombre;
    }
    // The stamps go after all the campos and take their names from a default Sellos. They are
    // added without looking for duplicates, so a description that already lists those columns
    // passes conSellos as false.
    if (conSellos) {
        const RegistroBase::Sellos s;
        tabla.columnas.push_back({s.alta, Esquema::Tipo::FechaHora, 0, {}, false});
        tabla.columnas.push_back({s.usuario, Esquema::Tipo::Texto, 8, {}, false});
        tabla.columnas.push_back({s.modificacion, Esquema::Tipo::FechaHora, 0, {}, false});
        tabla.columnas.push_back({s.usuarioModificacion, Esquema::Tipo::Texto, 8, {}, false});
    }
    return tabla;
}

// Both ends are included: "TALLE", 0, 14 and 2 digits give TALLE00 to TALLE14, fifteen campos. A
// number longer than `digitos` is not cut, so 100 with 2 digits stays 100, and nothing is added
// when `desde` is greater than `hasta`.
void AgregoNumerados(std::vector<Campo> &campos, const char *prefijo, int desde, int hasta,
                     int digitos, RegistroBase::Tipo tipo)
{
    for (int n = desde; n <= hasta; ++n) {
        // The values are positional (nombre, tipo, largo, clave), so they depend on the order of
        // the members in Campo. The width is always 0, which suits numeric families.
        campos.push_back({QString::fromLatin1(prefijo) +
                              QString::number(n).rightJustified(digitos, QLatin1Char('0')),
                          tipo, 0, false});
    }
}

} // namespace DescripcionTabla
