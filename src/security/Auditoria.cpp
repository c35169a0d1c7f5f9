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

namespace {

bool grabo(const QString &menu, const QString &operacion, const QString &clave,
           const QString &detalles, const QString &tabla, bool sinEspera)
{
    if (!DatosGenerales.Audit || !ControlDeClaves)
        return true;
    // For the invoicing menu "M" names counter invoicing, not a modification.
    if (DatosGenerales.DatosAudit && operacion == QLatin1String("M") &&
        detalles.trimmed().isEmpty() && menu != QLatin1String("FC"))
        return true;
    // The logged-in profile's user, whatever the connections were stamped with.
    using RutinasBaseDatos::ValorTexto;
    const QVariantList valores{
        ValorTexto(ArchivoUsuarios::UsuarioConectado()),
        RutinasBaseDatos::AhoraEnlazado(),
        ValorTexto(menu),
        ValorTexto(operacion),
        ValorTexto(clave),
        ValorTexto(DatosGenerales.DatosAudit ? detalles.trimmed() : QString()),
        ValorTexto(tabla),
        ValorTexto(RutinasBaseDatos::NombreComputadora().left(15))};
    // The audit row is no part of the document: a database that refuses it stops nothing.
    if (sinEspera) {
        RutinasBaseDatos::EjecutoAparte(SentenciaAuditoria(), valores, Gestion(),
                                        QStringLiteral("Auditoria"));
        return true;
    }
    const clsConexion::Aparte aparte(Gestion());
    return RutinasBaseDatos::EjecutoSentencia(SentenciaAuditoria(), valores, Gestion(),
                                              QStringLiteral("Auditoria"));
}

} // namespace

bool GraboAuditoria(const QString &menu, const QString &operacion, const QString &clave,
                    const QString &detalles, const QString &tabla)
{
    return grabo(menu, operacion, clave, detalles, tabla, false);
}

void AnotoAuditoria(const QString &menu, const QString &operacion, const QString &clave,
                    const QString &detalles, const QString &tabla)
{
    grabo(menu, operacion, clave, detalles, tabla, true);
}

bool AuditoriaConDetalles()
{
    return DatosGenerales.Audit && ControlDeClaves && DatosGenerales.DatosAudit;
}

} // namespace RutinasSarvel
