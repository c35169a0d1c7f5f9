/*
 * Builds and writes the AUDITA rows. GraboAuditoria first drops calls that must leave no row, then
 * binds the values and hands them, with the text from SentenciaAuditoria, to EjecutoAparte on the
 * Gestion connection. The values are matched to columns by position alone, so the list in one
 * routine and the columns in the other must change together.
 */
#include "Auditoria.h"

#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

bool ControlDeClaves = false;

namespace RutinasSarvel {

QString SentenciaAuditoria()
{
    return QStringLiteral(" INSERT INTO AUDITA (") +
           RutinasBaseDatos::ColumnaAutonumerica(QStringLiteral("SECUENCIA")) +
           QStringLiteral("USUARIO,FECHA,MENU,OPERACION,CLAVE,DETALLES,TABLA,COMPUTADORA"
                          ") VALUES (") +
           RutinasBaseDatos::ValorAutonumerico(QStringLiteral("AUDITA"),
                                               QStringLiteral("SECUENCIA")) +
           QStringLiteral("?,?,?,?,?,?,?,?)");
}

void GraboAuditoria(const QString &menu, const QString &operacion, const QString &clave,
                    const QString &detalles, const QString &tabla)
{
    if (!DatosGenerales.Audit || !ControlDeClaves)
        return;
    // For the invoicing menu "M" names counter invoicing, not a modification.
    if (DatosGenerales.DatosAudit && operacion == QLatin1String("M") &&
        detalles.trimmed().isEmpty() && menu != QLatin1String("FC"))
        return;
    // The logged-in profile's user, whatever the connections were stamped with.
    using RutinasBaseDatos::ValorTexto;
    // Eight values for the eight "?" of the statement; SECUENCIA is not among them, because the
    // autonumber helpers supply its part of the text. With DatosAudit off the details go empty,
    // whatever the caller passed.
    const QVariantList valores{
        ValorTexto(ArchivoUsuarios::UsuarioConectado()),
        RutinasBaseDatos::AhoraEnlazado(),
        ValorTexto(menu),
        ValorTexto(operacion),
        ValorTexto(clave),
        ValorTexto(DatosGenerales.DatosAudit ? detalles.trimmed() : QString()),
        ValorTexto(tabla),
        ValorTexto(RutinasBaseDatos::NombreComputadora().left(15))};
    RutinasBaseDatos::EjecutoAparte(SentenciaAuditoria(), valores, Gestion(),
                                    QStringLiteral("Auditoria"));
}

bool AuditoriaConDetalles()
{
    return DatosGenerales.Audit && ControlDeClaves && DatosGenerales.DatosAudit;
}

} // namespace RutinasSarvel
