#include "ClsArticulo.h"

#include "DescripcionTabla.h"
#include "Dialecto.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> campos()
{
    return {{QStringLiteral("NUMERO"), T::Texto, 20, true},
            {QStringLiteral("DESCRIP"), T::Texto, 50},
            {QStringLiteral("INVENTARIO"), T::Texto, 1},
            {QStringLiteral("KIT"), T::Texto, 1},
            {QStringLiteral("STKMINIMO"), T::Doble},
            {QStringLiteral("PPPML"), T::Doble},
            {QStringLiteral("PPPME"), T::Doble},
            {QStringLiteral("INTERNOFIJO"), T::Texto, 1},
            {QStringLiteral("INTERNOVALOR"), T::Doble},
            {QStringLiteral("DESPACHO"), T::Texto, 1},
            {QStringLiteral("PARTIDA"), T::Texto, 1},
            {QStringLiteral("NROSERIE"), T::Texto, 1},
            {QStringLiteral("ORIGEN"), T::Texto, 3},
            {QStringLiteral("FECPPBATCH"), T::Fecha},
            {QStringLiteral("MARCA"), T::Texto, 4},
            {QStringLiteral("MODIFDESCR"), T::Texto, 1},
            {QStringLiteral("DOBLEMED"), T::Texto, 1},
            {QStringLiteral("NOMMERCOSUR"), T::Texto, 20},
            {QStringLiteral("FECULTCPA"), T::Fecha},
            {QStringLiteral("CANTULTCPA"), T::Doble},
            {QStringLiteral("PRULTCPAML"), T::Doble},
            {QStringLiteral("PRULTCPAME"), T::Doble},
            {QStringLiteral("FACTURABLE"), T::Texto, 1},
            {QStringLiteral("FECULTVTA"), T::Fecha},
            {QStringLiteral("FECINHAB"), T::Fecha},
            {QStringLiteral("AUXILIAR1"), T::Texto, 1},
            // The purchase, sales and cost-of-sales accounts of its accounting entries.
            {QStringLiteral("IMPCOMPRA"), T::Texto, 12},
            {QStringLiteral("CCCOMPRA"), T::Texto, 12},
            {QStringLiteral("ANCOMPRA"), T::Texto, 12},
            {QStringLiteral("IMPVENTA"), T::Texto, 12},
            {QStringLiteral("CCVENTAS"), T::Texto, 12},
            {QStringLiteral("ANVENTAS"), T::Texto, 12},
            {QStringLiteral("IMPCOSTVTA"), T::Texto, 12},
            {QStringLiteral("COSCOSTVTA"), T::Texto, 12},
            {QStringLiteral("ANCOSTVTA"), T::Texto, 12}};
}

} // namespace

ClsArticulo::ClsArticulo()
    : RegistroBase(QStringLiteral("ARTICULO"), QStringLiteral("Artículo"),
                   DescripcionTabla::Columnas(campos()), Sellos{})
{
}

Esquema::Tabla ClsArticulo::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("ARTICULO"), campos(), true);
}

bool ClsArticulo::Leer(const QString &IDArticulo, bool MensajeInexistente,
                       const QString &poClausula)
{
    return LeerPorClave({IDArticulo}, MensajeInexistente, poClausula);
}

bool ClsArticulo::LeerBloqueando(const QString &IDArticulo)
{
    clsConexion &cn = *ConexionActiva();
    QString sentencia = QStringLiteral("SELECT * FROM ARTICULO WHERE NUMERO = ") +
                        cn.Comillas(IDArticulo.trimmed());
    if (Dialecto::Motor(cn.TipoDeBase) == QLatin1String("POSTGRESQL"))
        sentencia += QStringLiteral(" FOR UPDATE");
    return LeerPorClave({IDArticulo}, false, sentencia);
}
