/*
 * Writes, checks and stamps the rows of one document by its key columns. CondicionClave and
 * ValoresClave are a pair: given the same column list, they yield placeholders and values in the
 * same order. ImportoDocumento wraps a whole document in a transaction and a retry, and the checks
 * and writes are meant to run inside its body. Sello serves the opposite direction, marking a
 * company row once it has been exported.
 */
#include "FilasDocumento.h"

#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "FilasImportadas.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

#include <QDateTime>

namespace Consolidador::FilasDocumento {

QString CondicionClave(const QStringList &columnas)
{
    QStringList partes;
    for (const QString &c : columnas)
        partes << c + QStringLiteral("=?");
    return partes.join(QStringLiteral(" AND "));
}

QVariantList ValoresClave(const Recordset &fila, const QStringList &columnas, bool fechas)
{
    QVariantList valores;
    for (const QString &c : columnas) {
        const QVariant v = fila.Fields(c);
        // The column name decides, not the value's type: with fechas, a FEC column holding 3 May
        // 10:15 is searched as 3 May.
        if (fechas && c.startsWith(QLatin1String("FEC")))
            valores << v.toDate();
        else
            valores << (v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
    }
    return valores;
}

QString Escribo(const QString &tabla, const QString &titulo, const Recordset &fila,
                const std::function<void(Recordset &)> &ajusto, const QStringList &clave)
{
    // Without key columns the condition has to be wholly empty, as a bare WHERE would not be valid
    // SQL; an empty condition asks for a new row.
    return EscriboEnEmpresa(tabla, titulo, fila, ajusto,
                            clave.isEmpty() ? QString()
                                            : QStringLiteral(" WHERE ") + CondicionClave(clave),
                            ValoresClave(fila, clave, true));
}

bool EscriboEnDocumento(const QString &tabla, const QString &titulo, const Recordset &fila,
                        QString &nota, bool &fallo, const std::function<void(Recordset &)> &ajusto,
                        const QStringList &clave)
{
    return Escrito(Escribo(tabla, titulo, fila, ajusto, clave), nota, fallo);
}

bool ControloDocumento(const QString &tabla, const QStringList &clave, const QVariantList &valores,
                       const std::optional<QString> &proveedor, QString &nota)
{
    // Cleared first, so a note left by an earlier attempt is not taken for a refusal of this one.
    nota.clear();
    const QString titulo = QStringLiteral("Comprobante Unico");
    bool hay = false;
    if (!HayEnEmpresa(QStringLiteral("SELECT ") + clave.constFirst() + QStringLiteral(" FROM ") +
                          tabla + QStringLiteral(" WHERE ") + CondicionClave(clave),
                      valores, titulo, hay))
        return false;
    // A duplicate ends the check here, so its note wins over a missing supplier. The answer is
    // still true, since the reads worked; callers must look at nota too.
    if (hay) {
        nota = QStringLiteral("Alta Duplicada");
        return true;
    }
    if (!proveedor)
        return true;
    if (!HayEnEmpresa(QStringLiteral("SELECT NUMERO FROM PROVEEDO WHERE NUMERO=?"), {*proveedor},
                      titulo, hay))
        return false;
    if (!hay)
        nota = QStringLiteral("Proveedor Inexistente");
    return true;
}

bool EscriboCabezaLlegada(const QString &tabla, const QString &titulo, const Recordset &fila,
                          QString &nota, bool &fallo)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    return EscriboEnDocumento(tabla, titulo, fila, nota, fallo, [&ahora](Recordset &nuevo) {
        nuevo.setField(QStringLiteral("FECTRANS"), ahora);
    });
}

QString ImportoDocumento(const QString &titulo, int &altas, bool &detengo,
                         const std::function<bool(QString &nota, bool &guardo)> &cuerpo)
{
    bool agregado = false;
    // The qualifier reaches the outer function of the same name, which this one adapts.
    const QString nota = Consolidador::ImportoDocumento(
        titulo, agregado, detengo, [&](Transaccion &transaccion, QString &texto, bool &hecho) {
            bool guardo = false;
            if (!cuerpo(texto, guardo))
                return false;
            // There are three outcomes: a failed body or a failed commit answers false and counts
            // as a failure to retry; a body that declines to keep the document answers true with
            // nothing committed; a successful commit sets hecho.
            hecho = guardo && transaccion.commit();
            return !guardo || hecho;
        });
    // Counting after the retries have ended keeps a document that needed several attempts from
    // being added more than once.
    if (agregado)
        ++altas;
    return nota;
}

bool Sello(const QString &tabla, const QStringList &clave, const Recordset &fila,
           const QString &titulo)
{
    // A row sent again keeps the time of its first transfer and costs no update.
    if (!fila.Fields(QStringLiteral("FECTRANS")).isNull())
        return true;
    // The time comes first for SET FECTRANS=?, then the key for the WHERE. The key dates keep
    // their time part here, because the row must match the company's own values.
    QVariantList valores{RutinasBaseDatos::AhoraEnlazado()};
    valores << ValoresClave(fila, clave, false);
    return ConexionGestion->Execute(QStringLiteral("UPDATE ") + tabla +
                                        QStringLiteral(" SET FECTRANS=? WHERE ") +
                                        CondicionClave(clave),
                                    valores, titulo);
}

} // namespace Consolidador::FilasDocumento
