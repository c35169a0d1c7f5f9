/*
 * Builds the where part of the supplier lookup, a code range and KEMA's level condition being
 * added in turn to one Parte.
 */
#include "ConsultaProveedores.h"

#include "ClsProveedo.h"
#include "DatosGenerales.h"
#include "PerfilUsuario.h"
#include "RangoCodigos.h"

namespace ConsultaProveedores {

namespace {

bool Confidencial()
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String("KEMA");
}

// KEMA's level condition, joined to the where built so far.
void AgregoNivel(Parte &p)
{
    if (!Confidencial())
        return;
    p.where += (p.where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
               ClsProveedo::CondicionNivel(PerfilUsuario.mid(8, 1), p.valores);
}

} // namespace

Parte WhereProveedores()
{
    Parte p;
    AgregoNivel(p);
    return p;
}

Parte WhereRango(const QString &desde, const QString &hasta)
{
    Parte p;
    p.where = RangoCodigos::Condicion(QStringLiteral("P"), QStringLiteral("NUMERO"), desde, hasta,
                                      p.valores);
    // The level goes in after the range because AgregoNivel picks WHERE or AND by the text already
    // there; with no range it writes the WHERE itself.
    AgregoNivel(p);
    return p;
}

} // namespace ConsultaProveedores
