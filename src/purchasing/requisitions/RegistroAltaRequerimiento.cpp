#include "RegistroAltaRequerimiento.h"

#include <QRegularExpression>

#include <cmath>

namespace RegistroAltaRequerimiento {

double Numero(const QVariant &valor, const QLocale &numeros)
{
    if (!valor.isValid() || valor.isNull())
        return 0;
    const int tipo = valor.typeId();
    if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
        const double v = valor.toDouble();
        return std::isfinite(v) ? v : 0;
    }
    bool ok = false;
    const double v = numeros.toDouble(valor.toString().trimmed(), &ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString Texto(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString().trimmed();
}

QDate Fecha(const QString &texto)
{
    static const QRegularExpression partes(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = partes.match(texto.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

Registro Leo(const QList<QVariant> &campos, const QString &departamento, const QString &vencimiento,
             const QLocale &numeros)
{
    const auto campo = [&campos](int i) { return i < campos.size() ? campos[i] : QVariant(); };
    Registro r;
    r.departamento = Texto(campo(0));
    if (r.departamento.isEmpty())
        r.departamento = departamento.trimmed();
    r.articulo = Texto(campo(1));
    r.bultos = Numero(campo(2), numeros);
    r.cantidad = Numero(campo(3), numeros);
    r.vencimiento = Texto(campo(4));
    if (r.vencimiento.isEmpty())
        r.vencimiento = vencimiento;
    r.proveedor = Texto(campo(5));
    r.reservado = Texto(campo(6));
    r.comprador = Texto(campo(7));
    if (r.comprador.isEmpty())
        r.comprador = QStringLiteral("GENERICO");
    // The requester goes as the file gives it.
    const QVariant solicitante = campo(8);
    r.solicitante =
        solicitante.isValid() && !solicitante.isNull() ? solicitante.toString() : QString();
    return r;
}

} // namespace RegistroAltaRequerimiento
