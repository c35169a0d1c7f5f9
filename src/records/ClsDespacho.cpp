#include "ClsDespacho.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposDespacho()
{
    return {{QStringLiteral("ARTICULO"), T::Texto, 20, true},
            {QStringLiteral("DESPACHO"), T::Texto, 12, true},
            {QStringLiteral("PARTIDA"), T::Texto, 12, true},
            {QStringLiteral("ORIGEN"), T::Texto, 3},
            {QStringLiteral("ADUANA"), T::Texto, 3},
            {QStringLiteral("EMBARQUE"), T::Texto, 20},
            {QStringLiteral("FECHAVTO"), T::Fecha},
            {QStringLiteral("FECENTRADA"), T::Fecha},
            {QStringLiteral("COMENTRADA"), T::Texto, 12},
            {QStringLiteral("PROVEEDOR"), T::Texto, 7},
            {QStringLiteral("RAZSOCPROV"), T::Texto, 60},
            {QStringLiteral("OBSER"), T::Texto, 60},
            {QStringLiteral("FECHADESP"), T::Fecha},
            {QStringLiteral("ANIODESP"), T::Texto, 4},
            {QStringLiteral("FILLER"), T::Texto, 20}};
}

QString oSinDato(const QString &t)
{
    const QString s = t.trimmed();
    return s.isEmpty() ? QString::fromLatin1(ClsDespacho::kSinDato) : s;
}

} // namespace

ClsDespacho::ClsDespacho()
    : RegistroBase(QStringLiteral("DESPACHO"), QStringLiteral("Despacho"),
                   DescripcionTabla::Columnas(camposDespacho()))
{
}

Esquema::Tabla ClsDespacho::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("DESPACHO"), camposDespacho(), false);
}

void ClsDespacho::setClave(const QString &articulo, const QString &despacho, const QString &partida)
{
    asigno(0, articulo.trimmed());
    asigno(1, oSinDato(despacho));
    asigno(2, oSinDato(partida));
}

QString ClsDespacho::TextoDeClave(const QStringList &claves) const
{
    return claves.join(QLatin1Char('/'));
}

QStringList ClsDespacho::clave(const QString &articulo, const QString &despacho,
                               const QString &partida) const
{
    const QStringList claves = clavesEfectivas({articulo, despacho, partida});
    return {claves.value(0), oSinDato(claves.value(1)), oSinDato(claves.value(2))};
}

bool ClsDespacho::Existe(const QString &IDArticulo, const QString &IDDespacho,
                         const QString &IDPartida, bool MensajeExistente)
{
    return ExistePorClave(clave(IDArticulo, IDDespacho, IDPartida), MensajeExistente);
}

bool ClsDespacho::Leer(const QString &IDArticulo, const QString &IDDespacho,
                       const QString &IDPartida, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave(clave(IDArticulo, IDDespacho, IDPartida), MensajeInexistente, poClausula);
}

bool ClsDespacho::Grabar(const QString &opcion, const QString &poClausula)
{
    if (opcion == QLatin1String("I") && poClausula.trimmed().isEmpty()) {
        setDESPACHO(oSinDato(DESPACHO()));
        setPartida(oSinDato(Partida()));
    }
    return RegistroBase::Grabar(opcion, poClausula);
}

bool ClsDespacho::VerificarEliminacion(const QString &IDArticulo, const QString &IDDespacho,
                                       const QString &IDPartida, bool Mensaje)
{
    QVariantList valores;
    const QString donde = condicion(clave(IDArticulo, IDDespacho, IDPartida), valores);
    return NadaImpide({{QStringLiteral("SELECT ARTICULO FROM ITITEMS WHERE ") + donde, valores,
                        QStringLiteral("Con Movimientos en Items. No puede ser Eliminado.")}},
                      Mensaje, QStringLiteral("Despacho/Partida "));
}

bool ClsDespacho::Eliminar(const QString &IDArticulo, const QString &IDDespacho,
                           const QString &IDPartida)
{
    return EliminarPorClave(clave(IDArticulo, IDDespacho, IDPartida));
}
