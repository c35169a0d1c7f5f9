#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

#include <memory>
#include <type_traits>
#include <vector>

// A record class's table described once: the columns its objects hold (key columns first, in
// key order) give both the class's column list and the schema's table, so that the two never
// disagree on a name, a type or the key.
namespace DescripcionTabla {

struct Campo
{
    QString nombre;
    RegistroBase::Tipo tipo = RegistroBase::Tipo::Texto;
    int largo = 0; // texts only
    bool clave = false;
    // The value of a cleared record; invalid for the type's own.
    QVariant porDefecto = {};
    // As in RegistroBase::Columna.
    QString instalacion = {};
    bool siempreEnActualizacion = true;
    bool porTalle = false;
    QString etiqueta = {};
    RegistroBase::Auditoria auditoria = RegistroBase::Auditoria::ConValores;
    // As in RegistroBase::Columna: a text read that keeps its leading blanks.
    bool conservaBlancosIniciales = false;
    // As in RegistroBase::Columna: the database's autonumber.
    bool generada = false;
};

std::vector<RegistroBase::Columna> Columnas(const std::vector<Campo> &campos);

// A class's columns, with the row a cleared record holds, worked out once and shared by all its
// records, for a class built per item, per line or per voucher. `describo` gives the class's
// campos, or its columns when the class lists them itself.
template <auto describo> const std::shared_ptr<const RegistroBase::Descripcion> &Compartidas()
{
    static const auto descripcion = [] {
        if constexpr (std::is_same_v<decltype(describo()), std::vector<Campo>>)
            return std::make_shared<const RegistroBase::Descripcion>(Columnas(describo()));
        else
            return std::make_shared<const RegistroBase::Descripcion>(describo());
    }();
    return descripcion;
}

// The indexes of the columns of those names, in the order given: an order of the class's
// columns found once, for a class built per item or per voucher. A name not among them is a
// fault of the class: it is left out and written to the main connection's error log.
std::vector<int> Indices(const std::vector<RegistroBase::Columna> &columnas,
                         const QStringList &nombres);

// The names of the columns at those indexes, in that order.
QStringList Nombres(const std::vector<RegistroBase::Columna> &columnas,
                    const std::vector<int> &indices);

// The table with the audit stamps when the class keeps them.
Esquema::Tabla Tabla(const QString &nombre, const std::vector<Campo> &campos, bool conSellos,
                     std::vector<QStringList> indices = {});

// Campos of a numbered family: "TALLE00" to "TALLE14", say.
void AgregoNumerados(std::vector<Campo> &campos, const char *prefijo, int desde, int hasta,
                     int digitos, RegistroBase::Tipo tipo);

} // namespace DescripcionTabla
