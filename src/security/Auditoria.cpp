#include "Auditoria.h"

#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "RutinasBaseDatos.h"

bool ControlDeClaves = false;

namespace RutinasSarvel {

QString SentenciaAuditoria(const QString &menu, const QString &operacion, const QString &clave,
                           const QString &detalles, const QString &tabla)
{
    using RutinasBaseDatos::ComillasSQL;
    // The logged-in profile's user, whatever the connections were stamped with.
    const QString usuario = ArchivoUsuarios::UsuarioConectado();
    return QStringLiteral(" INSERT INTO AUDITA (") +
           RutinasBaseDatos::ColumnaAutonumerica(QStringLiteral("SECUENCIA")) +
           QStringLiteral("USUARIO,FECHA,MENU,OPERACION,CLAVE,DETALLES,TABLA,COMPUTADORA"
                          ") VALUES (") +
           RutinasBaseDatos::ValorAutonumerico(QStringLiteral("AUDITA"),
                                               QStringLiteral("SECUENCIA")) +
           ComillasSQL(usuario) + QLatin1Char(',') + RutinasBaseDatos::AhoraSQL() +
           QLatin1Char(',') + ComillasSQL(menu) + QLatin1Char(',') + ComillasSQL(operacion) +
           QLatin1Char(',') + ComillasSQL(clave) + QLatin1Char(',') +
           ComillasSQL(DatosGenerales.DatosAudit ? detalles.trimmed() : QString()) +
           QLatin1Char(',') + ComillasSQL(tabla) + QLatin1Char(',') +
           ComillasSQL(RutinasBaseDatos::NombreComputadora().left(15)) + QLatin1Char(')');
}

bool GraboAuditoria(const QString &menu, const QString &operacion, const QString &clave,
                    const QString &detalles, const QString &tabla)
{
    if (!DatosGenerales.Audit || !ControlDeClaves)
        return true;
    // For the invoicing menu "M" names counter invoicing, not a modification.
    if (DatosGenerales.DatosAudit && operacion == QLatin1String("M") &&
        detalles.trimmed().isEmpty() && menu != QLatin1String("FC"))
        return true;
    return RutinasBaseDatos::EjecutoSentencia(
        SentenciaAuditoria(menu, operacion, clave, detalles, tabla), Gestion(),
        QStringLiteral("Auditoria"));
}

} // namespace RutinasSarvel
