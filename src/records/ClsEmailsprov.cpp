/*
 * Reads, checks and deletes a supplier's addresses on top of RegistroBase, which gets the table
 * name and the columns from the constructor. The accessors reach a column by its position in that
 * list, so its order cannot change alone. Joining several lines into one ";" list is left to
 * ClsEmailsclte, so both tables read alike. LeerEmail goes round the record: it runs its own query
 * and leaves the loaded fields as they were.
 */
#include "ClsEmailsprov.h"

#include "ClsEmailsclte.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

ClsEmailsprov::ClsEmailsprov()
    : RegistroBase(QStringLiteral("EMAILSPROV"), QStringLiteral("Emails Proveedor"),
                   {{.nombre = QStringLiteral("PROVEEDOR"), .clave = true},
                    {.nombre = QStringLiteral("TIPO"), .clave = true},
                    {.nombre = QStringLiteral("EMAIL")}})
{
}

QString ClsEmailsprov::EnUnaLinea(const QString &texto)
{
    return ClsEmailsclte::EnUnaLinea(texto);
}

QString ClsEmailsprov::TextoLeido(int columna, const QString &texto) const
{
    // Position of EMAIL in the constructor's list; the key columns pass through untouched.
    constexpr int kEmail = 2;
    return columna == kEmail ? EnUnaLinea(texto).trimmed() : texto;
}

QString ClsEmailsprov::Aviso(bool existente, const QStringList &claves) const
{
    return existente ? QStringLiteral("Emailsprov ") + TextoDeClave(claves) +
                           QStringLiteral(" Existente.")
                     : QStringLiteral("Emails Proveedor ") + TextoDeClave(claves) +
                           QStringLiteral(" Inexistente.");
}

QString ClsEmailsprov::LeerEmail(const QString &IDProveedor, const QString &IDTipo)
{
    Recordset rst;
    const QVariantList valores{RutinasBaseDatos::ValorTexto(IDProveedor),
                               RutinasBaseDatos::ValorTexto(IDTipo)};
    if (!abro(QStringLiteral("SELECT EMAIL FROM EMAILSPROV WHERE PROVEEDOR = ? AND TIPO = ?"),
              &valores, QStringLiteral("Leyendo Email"), rst))
        return {};
    // Trimmed before joining so that a closing line break does not become a ";": two lines "a" and
    // "b", each ended by a break, give "a;b" and not "a;b;".
    return EnUnaLinea(rst.Texto(QStringLiteral("EMAIL")).trimmed()).trimmed();
}

bool ClsEmailsprov::Leer(const QString &IDProveedor, const QString &IDTipo, bool MensajeInexistente,
                         const QString &poClausula)
{
    return LeerPorClave({IDProveedor, IDTipo}, MensajeInexistente, poClausula);
}

bool ClsEmailsprov::Existe(const QString &IDProveedor, const QString &IDTipo, bool MensajeExistente)
{
    return ExistePorClave({IDProveedor, IDTipo}, MensajeExistente);
}

bool ClsEmailsprov::Eliminar(const QString &IDProveedor, const QString &IDTipo)
{
    const QStringList claves = clavesEfectivas({IDProveedor, IDTipo});
    QString sentencia =
        ConexionActiva()->DeleteFrom + QStringLiteral(" EMAILSPROV WHERE PROVEEDOR = ?");
    QVariantList valores{RutinasBaseDatos::ValorTexto(claves.value(0))};
    // A blank argument takes the purpose the record holds, so a record that still has one deletes
    // just that purpose; the supplier alone selects the rows when both are blank.
    if (!claves.value(1).trimmed().isEmpty()) {
        sentencia += QStringLiteral(" AND TIPO = ?");
        valores << RutinasBaseDatos::ValorTexto(claves.value(1));
    }
    return ejecuto(sentencia, valores, Titulo(Operacion::Eliminar));
}
