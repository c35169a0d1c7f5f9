/*
 * Checks mail addresses and hands mails to whichever senders are installed, one for the desktop
 * mail program and one for SMTP. Both senders are pointers shared by the whole program and null at
 * first; a send that finds its own null answers with a text to show. The sends do not run the
 * address check, so a caller that wants it runs it first.
 */
#include "Correo.h"

namespace Correo {

namespace {
// Not owned: nothing here deletes either object, so each must outlive its use or be replaced
// before it goes.
Interfaz *g_interfaz = nullptr;
TransporteSmtp *g_transporte = nullptr;
// The text as the user can read it in a message: control characters spelled out.
QString visible(const QString &texto)
{
    QString v;
    for (const QChar c : texto) {
        // Code 7 comes out as "\x07": its single hex digit is padded to two.
        if (c == QLatin1Char('\r'))
            v += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            v += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            v += QStringLiteral("\\x") +
                 QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            v += c;
    }
    return v;
}

// ASCII goes by range; from 0x80 up Unicode decides, so "ñ" passes. Half of a surrogate pair is no
// letter, so characters stored as pairs fail.
bool esLetraODigito(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c.unicode() >= 0x80 && c.isLetterOrNumber());
}

// The characters of a dot-atom besides letters and digits.
bool esSimbolo(QChar c)
{
    return QStringView(u"!#$%&'*+-/=?^_`{|}~").contains(c);
}

// Dots may stand only between other characters: "a.b" passes; ".a", "a." and "a..b" do not. "@" is
// not accepted either, which refuses "a@b@c" once it is split at the last one.
bool localValido(QStringView local)
{
    if (local.isEmpty() || local.size() > 64 || local.startsWith(u'.') || local.endsWith(u'.') ||
        local.contains(u".."))
        return false;
    for (const QChar c : local)
        if (!esLetraODigito(c) && !esSimbolo(c) && c != QLatin1Char('.'))
            return false;
    return true;
}

bool dominioValido(QStringView dominio)
{
    if (dominio.size() > 253)
        return false;
    if (dominio.startsWith(u'[') && dominio.endsWith(u']')) {
        const QStringView literal = dominio.mid(1, dominio.size() - 2);
        if (literal.isEmpty())
            return false;
        for (const QChar c : literal)
            if (!esLetraODigito(c) && c != QLatin1Char('.') && c != QLatin1Char(':'))
                return false;
        return true;
    }
    // An empty domain splits into one empty label, so "a@" fails the same test as "a@b..c".
    const QList<QStringView> etiquetas = dominio.split(u'.');
    for (const QStringView e : etiquetas) {
        if (e.isEmpty() || e.size() > 63 || e.startsWith(u'-') || e.endsWith(u'-'))
            return false;
        for (const QChar c : e)
            if (!esLetraODigito(c) && c != QLatin1Char('-'))
                return false;
    }
    return true;
}

} // namespace

std::optional<QString> ControloDireccion(const QString &direccion)
{
    // No "@" gives -1 and one at the very start gives 0; both fail the test for more than 0.
    const qsizetype arroba = direccion.lastIndexOf(QLatin1Char('@'));
    if (direccion.size() <= 254 && arroba > 0 && localValido(QStringView(direccion).left(arroba)) &&
        dominioValido(QStringView(direccion).mid(arroba + 1)))
        return std::nullopt;
    return QStringLiteral("La dirección de correo \"") + visible(direccion) +
           QStringLiteral("\" no es válida.\n\nEl E-Mail no fue enviado.");
}

void instalar(Interfaz *interfaz)
{
    g_interfaz = interfaz;
}

int Send(const Envio &envio, QString &MsgError)
{
    const std::optional<Fallo> fallo =
        g_interfaz != nullptr
            ? g_interfaz->enviar(envio)
            : Fallo{-1,
                    QStringLiteral("No hay un programa de correo configurado en esta terminal.")};
    if (!fallo) {
        MsgError = QStringLiteral("El Mail fue enviado a la bandeja de salida sin errores.");
        return 0;
    }
    MsgError = QStringLiteral("El envio del Mail a la bandeja de salida falló.\n\nError Nº: ") +
               QString::number(fallo->numero) + QStringLiteral("\n\n") + fallo->descripcion;
    // 0 means sent, so a failure numbered 0 is returned as -1, while its text still shows 0.
    return fallo->numero == 0 ? -1 : fallo->numero;
}

void instalarTransporte(TransporteSmtp *transporte)
{
    g_transporte = transporte;
}

std::optional<QString> EnvioSmtp(const MensajeSmtp &mensaje)
{
    if (g_transporte == nullptr)
        return QStringLiteral("El envío de correo por SMTP no está disponible en este programa."
                              "\n\nEl E-Mail no fue enviado.");
    return g_transporte->enviar(mensaje);
}

} // namespace Correo
