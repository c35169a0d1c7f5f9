/*
 * Shared steps for moving documents row by row between the intermediate file and the company's
 * database. LeoDelArchivo reads from the file; Existe, Escribo and Sello work on the company.
 * ImportoDocumento wraps a caller's body in a transaction that can be retried, and within it
 * EscriboEnDocumento tells a row refused for its data from a failed database call. Key conditions
 * and key values are built separately from the same column list, whose order must therefore match.
 */
#include "FilasDocumento.h"

#include "ActualizacionArticulos.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

namespace Consolidador::FilasDocumento {

// PROVEEDOR and NUMERO give "PROVEEDOR=? AND NUMERO=?". An empty list gives an empty text, which
// is why Escribo has its own condition for that case.
QString CondicionClave(const QStringList &columnas)
{
    QStringList partes;
    for (const QString &c : columnas)
        partes << c + QStringLiteral("=?");
    return partes.join(QStringLiteral(" AND "));
}

// Values come out in the order of the columns, to fit the question marks of CondicionClave. Texts
// are trimmed, so padding in the source does not enter the comparison.
QVariantList ValoresClave(const Recordset &fila, const QStringList &columnas, bool fechas)
{
    QVariantList valores;
    for (const QString &c : columnas) {
        const QVariant v = fila.Fields(c);
        // Goes by the column's name: with fechas set, a key column starting with FEC is compared
        // as a date without its time.
        if (fechas && c.startsWith(QLatin1String("FEC")))
            valores << v.toDate();
        else
            valores << (v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
    }
    return valores;
}

// A false from uso just ends the reading; the result is still true. False is returned only when
// the query fails, so a caller that must tell the two apart keeps its own flag.
bool LeoDelArchivo(const QString &consulta, const QVariantList &valores,
                   const std::function<bool(const Recordset &)> &uso)
{
    clsConexion &cn = *ConexionTemporaria;
    Recordset rst;
    if (!cn.OpenRecordset(consulta, valores, rst, 1, 2, QStringLiteral("Temporaria")) && cn.Fallo())
        return false;
    bool sigo = true;
    for (; sigo && !rst.Eof(); rst.MoveNext())
        sigo = uso(rst);
    cn.CloseRecordset(rst);
    return true;
}

// On failure hay is left untouched, so it may be read only after a true result.
bool Existe(const QString &consulta, const QVariantList &valores, bool &hay)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    if (!cn.OpenRecordset(consulta, valores, rst, 1, 2, QStringLiteral("Comprobante Unico")) &&
        cn.Fallo())
        return false;
    hay = !rst.Eof();
    cn.CloseRecordset(rst);
    return true;
}

// Returns empty when the row was written, "!" when the database failed, or else the reason the row
// was refused. With a key, a row already there is updated and a missing one added; without a key,
// "1=2" finds nothing and the row is always added.
QString Escribo(const QString &tabla, const QString &titulo, const Recordset &fila,
                const std::function<void(Recordset &)> &ajusto, const QStringList &clave)
{
    clsConexion &cn = *ConexionGestion;
    Recordset destino;
    if (!cn.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") +
                              (clave.isEmpty() ? QStringLiteral("1=2") : CondicionClave(clave)),
                          ValoresClave(fila, clave, true), destino, 2, 0, titulo) &&
        cn.Fallo())
        return QStringLiteral("!");
    // The first value set puts a row found in edit mode.
    if (destino.Eof())
        destino.AddNew();
    QString motivo = EscrituraImportada::TextoDemasiadoAncho(tabla, fila, destino);
    // Columns the target table lacks are skipped. The first value refused ends the copy and
    // becomes the reason, as in "NUMERO rechazado"; a reason from the width check means no column
    // is copied.
    for (int i = 0; motivo.isEmpty() && i < fila.FieldCount(); ++i) {
        const QString campo = fila.FieldName(i);
        if (destino.TieneCampo(campo) && !destino.setField(campo, fila.Fields(i)))
            motivo = campo.toUpper() + QStringLiteral(" rechazado");
    }
    // ajusto runs after the copy, so its values prevail over the file's, and only for a row whose
    // values were all accepted.
    if (motivo.isEmpty()) {
        if (ajusto)
            ajusto(destino);
        QString tituloGrabacion = titulo;
        if (!RutinasBaseDatos::GraboRecordset(destino, false, tituloGrabacion, cn))
            motivo = QStringLiteral("!");
    } else {
        // Drops the half-filled row before the recordset is closed.
        destino.CancelUpdate();
    }
    cn.CloseRecordset(destino);
    return motivo;
}

bool EscriboEnDocumento(const QString &tabla, const QString &titulo, const Recordset &fila,
                        QString &nota, bool &fallo, const std::function<void(Recordset &)> &ajusto,
                        const QStringList &clave)
{
    const QString motivo = Escribo(tabla, titulo, fila, ajusto, clave);
    // "!" is an internal mark: it becomes fallo and never reaches nota. A refused row does the
    // reverse, leaving fallo false and its reason in nota.
    fallo = motivo == QLatin1String("!");
    if (!fallo && !motivo.isEmpty())
        nota = QStringLiteral("No grabado: ") + motivo;
    return motivo.isEmpty();
}

// cuerpo has three outcomes: false is a failure, true without guardo leaves the document out but
// keeps its note, and true with guardo commits it.
QString ImportoDocumento(const QString &titulo, int &altas, bool &detengo,
                         const std::function<bool(QString &nota, bool &guardo)> &cuerpo)
{
    clsConexion &cn = *ConexionGestion;
    QString nota;
    bool agregado = false;
    const bool grabado = GraboConReintento(cn, titulo, [&] {
        // The block may run again after a failure, so whatever an earlier attempt left in these
        // variables is cleared first.
        nota.clear();
        agregado = false;
        Transaccion transaccion(cn);
        if (!transaccion.Iniciada())
            return false;
        bool guardo = false;
        if (!cuerpo(nota, guardo))
            return false;
        // Returns without a commit but as a success, so a document left out on purpose is not
        // retried.
        if (!guardo)
            return true;
        if (!transaccion.commit())
            return false;
        agregado = true;
        return true;
    });
    if (!grabado) {
        // Declined after its failure: nothing of the document stays and the run stops here.
        detengo = true;
        return QStringLiteral("No grabado: ") + cn.ErrDescription();
    }
    // Counted outside the block, once per document, however many attempts it took.
    if (agregado)
        ++altas;
    return nota;
}

// A row that already carries FECTRANS keeps its first stamp, and nothing is written.
bool Sello(const QString &tabla, const QStringList &clave, const Recordset &fila,
           const QString &titulo)
{
    if (!fila.Fields(QStringLiteral("FECTRANS")).isNull())
        return true;
    // The stamp goes first because the question mark of SET comes before those of WHERE: a
    // two-column key makes three values in all.
    QVariantList valores{RutinasBaseDatos::AhoraEnlazado()};
    valores << ValoresClave(fila, clave, false);
    return ConexionGestion->Execute(QStringLiteral("UPDATE ") + tabla +
                                        QStringLiteral(" SET FECTRANS=? WHERE ") +
                                        CondicionClave(clave),
                                    valores, titulo);
}

} // namespace Consolidador::FilasDocumento
