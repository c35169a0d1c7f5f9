#include "RestriccionesUsuarios.h"

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "Conexiones.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace {

const QString kPrefijo = QStringLiteral("SI631");

// The keys of every restriction row, in key order.
QStringList claves()
{
    QStringList lista;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), kPrefijo);
    for (; !rst.Eof(); rst.MoveNext())
        lista << rst.Texto(QStringLiteral("CLAVE"));
    return lista;
}

} // namespace

namespace RutinasDorsel {

bool ExistenRestricciones(const QString &tipo)
{
    if (!ControlDeClaves)
        return false;
    for (const QString &clave : claves())
        if (clave.mid(13, 1) == tipo)
            return true;
    return false;
}

bool ActualizoRestriccionesUsuarios(const QString &accion, const QString &tipo,
                                    const QString &codigo)
{
    const QString buscado = QString(tipo + codigo).trimmed();
    Transaccion transaccion(Gestion());
    if (accion == QLatin1String("B")) {
        for (const QString &clave : claves())
            if (clave.mid(13).trimmed() == buscado &&
                !RutinasDorsel::GraboTablas(QStringLiteral("D"), clave, {}))
                return false;
        return transaccion.commit();
    }
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    if (!ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios,
                              QStringLiteral("Restricciones de Usuarios")))
        return false;
    for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
        if (u.Nombre.isEmpty() || u.Nombre == QLatin1String("SUPER"))
            continue;
        const QString clave = kPrefijo + u.Nombre.leftJustified(8, QLatin1Char(' ')) + buscado;
        if (!RutinasPemrin::LeoFuncionTablas(clave).isEmpty())
            continue;
        RutinasGenerales::LimpioParametros();
        if (!RutinasDorsel::GraboTablas(QStringLiteral("I"), clave, {}))
            return false;
    }
    return transaccion.commit();
}

} // namespace RutinasDorsel
