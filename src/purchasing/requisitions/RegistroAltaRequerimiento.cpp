/*
 * Checks and converts one record of an import file, whose fields are known by place, 0 to 8.
 * Defecto comes first and returns the reason for a refusal; Leo then builds the Registro and
 * reports nothing. Both read through Texto and Numero, so they see the same values.
 */
#include "RegistroAltaRequerimiento.h"

#include <QRegularExpression>

#include <cmath>

namespace RegistroAltaRequerimiento {

std::optional<double> Numero(const QVariant &valor, const QLocale &numeros)
{
    // Blank gives 0 and not nullopt, which is kept for values that do not read as a number.
    if (!valor.isValid() || valor.isNull())
        return 0.0;
    const int tipo = valor.typeId();
    if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
        const double v = valor.toDouble();
        return std::isfinite(v) ? std::optional(v) : std::nullopt;
    }
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return 0.0;
    bool ok = false;
    // The separators are those of the locale: where the comma marks decimals and the point
    // thousands, "1.234,5" gives 1234.5.
    const double v = numeros.toDouble(texto, &ok);
    return ok && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

QString Texto(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    // A date cell takes the very form that Fecha accepts, so it passes the due date check like
    // typed text.
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString().trimmed();
}

QDate Fecha(const QString &texto)
{
    // The pattern checks the shape and QDate the calendar: "31/02/2024" matches but gives an
    // invalid date, while "1/2/24" does not match at all.
    static const QRegularExpression partes(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = partes.match(texto.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString Defecto(const QList<QVariant> &campos, bool deTexto, const QString &departamento,
                const QLocale &numeros)
{
    // The count is checked for text lines alone. From a workbook, missing cells read as blank and
    // cells past the ninth are ignored.
    if (deTexto && campos.size() != kCampos)
        return QStringLiteral("tiene %1 campos y el registro lleva %2.")
            .arg(campos.size())
            .arg(kCampos);
    const auto campo = [&campos](int i) { return i < campos.size() ? campos[i] : QVariant(); };
    const auto texto = [&](int i) { return Texto(campo(i)); };
    // The widths of the requisition item's columns that the fields fill.
    const struct
    {
        int campo;
        int ancho;
        const char *que;
    } codigos[] = {{0, 8, "el departamento"},
                   {1, 20, "el artículo"},
                   {5, 7, "el proveedor"},
                   {7, 20, "el comprador"},
                   {8, 30, "el solicitante"}};
    // The checks return at the first defect, so the order here decides which message is given.
    // Lengths are measured on the trimmed text.
    for (const auto &c : codigos)
        if (texto(c.campo).size() > c.ancho)
            return QStringLiteral("%1 \"%2\" pasa de %3 caracteres.")
                .arg(QString::fromUtf8(c.que), texto(c.campo))
                .arg(c.ancho);
    // Blank is a defect here just when the window gives no department either, since Leo would then
    // have nothing to fall back on.
    if (texto(0).isEmpty() && departamento.trimmed().isEmpty())
        return QStringLiteral("no tiene departamento.");
    if (texto(1).isEmpty())
        return QStringLiteral("no tiene artículo.");
    const struct
    {
        int campo;
        const char *que;
    } numerosDelRegistro[] = {{2, "los bultos"}, {3, "la cantidad"}};
    for (const auto &n : numerosDelRegistro)
        if (!Numero(campo(n.campo), numeros))
            return QStringLiteral("%1 \"%2\" no es un número.")
                .arg(QString::fromUtf8(n.que), texto(n.campo));
    // A blank due date passes, because Leo replaces it with the window's.
    if (const QString vence = texto(4); !vence.isEmpty() && !Fecha(vence).isValid())
        return QStringLiteral("la fecha de vencimiento \"%1\" no es un día del calendario "
                              "(dd/mm/aaaa).")
            .arg(vence);
    return {};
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
    // The 0 of value_or serves fields that Defecto refuses; a blank quantity is already 0 from
    // Numero.
    r.bultos = Numero(campo(2), numeros).value_or(0);
    r.cantidad = Numero(campo(3), numeros).value_or(0);
    // The text is kept as written: "1/2/2025" is not padded to two digits.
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
