#include "ClsListas.h"

#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using Col = RegistroBase::Columna;
using T = RegistroBase::Tipo;

std::vector<Col> columnas()
{
    return {{QStringLiteral("ARTICULO"), T::Texto, true},
            {QStringLiteral("CLIENTE"), T::Texto, true},
            {QStringLiteral("LISTA"), T::Texto, true},
            {QStringLiteral("MONEDA")},
            {QStringLiteral("INCLUYEIMP")},
            {QStringLiteral("PRECIO"), T::Doble},
            {QStringLiteral("FECULTACT"), T::Fecha},
            {QStringLiteral("DESCTO"), T::Simple}};
}

const QStringList kClaves = {QStringLiteral("ARTICULO"), QStringLiteral("CLIENTE"),
                             QStringLiteral("LISTA")};

} // namespace

ClsListas::ClsListas()
    : RegistroBase(QStringLiteral("LISTAS"), QStringLiteral("Listas"), columnas())
{
}

bool ClsListas::Leer(const QString &IDArticulo, const QString &IDCliente, const QString &IDLista,
                     bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDArticulo, IDCliente, IDLista}, MensajeInexistente, poClausula);
}

bool ClsListas::Existe(const QString &IDArticulo, const QString &IDCliente, const QString &IDLista,
                       bool MensajeExistente)
{
    return ExistePorClave({IDArticulo, IDCliente, IDLista}, MensajeExistente);
}

bool ClsListas::Eliminar(const QString &IDArticulo, const QString &IDCliente,
                         const QString &IDLista)
{
    // A part left empty means every value of that part, whatever row was read last; only a
    // call that names no part at all stands for the current key.
    QStringList partes{IDArticulo.trimmed(), IDCliente.trimmed(), IDLista.trimmed()};
    if (std::all_of(partes.begin(), partes.end(), [](const QString &p) { return p.isEmpty(); }))
        partes = {Articulo().trimmed(), CLIENTE().trimmed(), Lista().trimmed()};
    QString condiciones;
    QVariantList valores;
    for (int i = 0; i < partes.size(); ++i)
        if (!partes[i].isEmpty()) {
            condiciones +=
                (condiciones.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                kClaves[i] + QStringLiteral(" = ?");
            valores << RutinasBaseDatos::ValorTexto(partes[i]);
        }
    // Nothing to tell the rows apart: the table is never emptied by a delete of one price.
    if (condiciones.isEmpty())
        return false;
    return ejecuto(ConexionActiva()->DeleteFrom + QStringLiteral(" LISTAS") + condiciones, valores,
                   QStringLiteral("Eliminando Listas"));
}

bool ClsListas::EliminarPor(const QString &opcion, const QString &clave)
{
    const int parte = opcion == QLatin1String("A")   ? 0
                      : opcion == QLatin1String("C") ? 1
                      : opcion == QLatin1String("L") ? 2
                                                     : -1;
    if (parte < 0)
        return true;
    // An empty key is NULL, which no row equals: nothing is deleted.
    return ejecuto(ConexionActiva()->DeleteFrom + QStringLiteral(" LISTAS WHERE ") +
                       kClaves[parte] + QStringLiteral(" = ?"),
                   {RutinasBaseDatos::ValorTexto(clave)}, QStringLiteral("Eliminando Listas"));
}
