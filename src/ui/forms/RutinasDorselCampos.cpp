#include "RutinasDorselCampos.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace RutinasDorsel {

namespace {

// Names the validator these routines give a field, so that configuring the field again
// replaces it rather than piling one on another.
const char *const kValidador = "RutinasDorselCaracteresPermitidos";

void limitoCaracteres(QLineEdit &campo, const QString &pais, const QString &permitidos)
{
    delete campo.findChild<QValidator *>(QLatin1String(kValidador), Qt::FindDirectChildrenOnly);
    if (!pais.isEmpty() && pais != QLatin1String("A")) {
        campo.setValidator(nullptr);
        return;
    }
    auto *validador = new QRegularExpressionValidator(
        QRegularExpression(QLatin1Char('[') + QRegularExpression::escape(permitidos) +
                           QStringLiteral("]*")),
        &campo);
    validador->setObjectName(QLatin1String(kValidador));
    campo.setValidator(validador);
}

} // namespace

void ConfiguroCampoCUIT(QLineEdit &campo, const QString &pais)
{
    limitoCaracteres(campo, pais, QStringLiteral("0123456789.-/ NnOoSsEePp"));
}

void ConfiguroCampoIIBB(QLineEdit &campo, const QString &pais)
{
    limitoCaracteres(campo, pais, QStringLiteral("0123456789.-/"));
}

} // namespace RutinasDorsel
