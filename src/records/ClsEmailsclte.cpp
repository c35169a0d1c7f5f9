#include "ClsEmailsclte.h"

#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

ClsEmailsclte::ClsEmailsclte()
    : RegistroBase(QStringLiteral("EMAILSCLTE"), QStringLiteral("Emails Cliente"),
                   {{.nombre = QStringLiteral("CLIENTE"), .clave = true},
                    {.nombre = QStringLiteral("TIPO"), .clave = true},
                    {.nombre = QStringLiteral("EMAIL")}})
{
}

QString ClsEmailsclte::EnUnaLinea(const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
    t.replace(QLatin1Char('\r'), QLatin1Char(';'));
    t.replace(QLatin1Char('\n'), QLatin1Char(';'));
    return t;
}

QString ClsEmailsclte::TextoLeido(int columna, const QString &texto) const
{
    constexpr int kEmail = 2;
    return columna == kEmail ? EnUnaLinea(texto).trimmed() : texto;
}

QString ClsEmailsclte::Aviso(bool existente, const QStringList &claves) const
{
    return existente ? QStringLiteral("Emails Cliente ") + TextoDeClave(claves) +
                           QStringLiteral(" Existente.")
                     : QStringLiteral("Email Cliente ") + TextoDeClave(claves) +
                           QStringLiteral(" Inexistente.");
}

QString ClsEmailsclte::LeerEmail(const QString &CLIENTE, const QString &TIPO)
{
    Recordset rst;
    const QVariantList valores{RutinasBaseDatos::ValorTexto(CLIENTE),
                               RutinasBaseDatos::ValorTexto(TIPO)};
    if (!abro(QStringLiteral("SELECT EMAIL FROM EMAILSCLTE WHERE CLIENTE = ? AND TIPO = ?"),
              &valores, QStringLiteral("Leyendo Email"), rst))
        return {};
    return EnUnaLinea(rst.Texto(QStringLiteral("EMAIL")).trimmed()).trimmed();
}

bool ClsEmailsclte::Leer(const QString &IDCliente, const QString &IDTipo, bool MensajeInexistente,
                         const QString &poClausula)
{
    return LeerPorClave({IDCliente, IDTipo}, MensajeInexistente, poClausula);
}

bool ClsEmailsclte::Existe(const QString &IDCliente, const QString &IDTipo, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDTipo}, MensajeExistente);
}

bool ClsEmailsclte::Eliminar(const QString &IDCliente, const QString &IDTipo)
{
    const QStringList claves = clavesEfectivas({IDCliente, IDTipo});
    QString sentencia =
        ConexionActiva()->DeleteFrom + QStringLiteral(" EMAILSCLTE WHERE CLIENTE = ?");
    QVariantList valores{RutinasBaseDatos::ValorTexto(claves.value(0))};
    if (!claves.value(1).trimmed().isEmpty()) {
        sentencia += QStringLiteral(" AND TIPO = ?");
        valores << RutinasBaseDatos::ValorTexto(claves.value(1));
    }
    return ejecuto(sentencia, valores, Titulo(Operacion::Eliminar));
}
