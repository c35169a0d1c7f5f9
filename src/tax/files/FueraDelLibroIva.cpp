/*
 * Counts the vouchers of a period that a VAT file skips because of their code, and words the
 * notice about them. Cuento lets the database narrow by date, amounts and annulment, then applies
 * the tests on kind, mark, sign, letter and branch row by row. Its count is what Observacion
 * expects; Remedio is a fixed text.
 */
#include "FueraDelLibroIva.h"

#include "CodigosComprobante.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QVariantList>

namespace FueraDelLibroIva {

qint32 Cuento(const Seleccion &s)
{
    // With no connection the count is 0, which Observacion turns into an empty text, just as when
    // nothing was left out.
    if (!ConexionGestion)
        return 0;
    // The voucher table is joined to TABLAS by a key made of SI121 and the voucher's code. Being
    // an inner join, it drops vouchers whose code has no such row, so they are not counted.
    const QString tabla =
        s.lado == Lado::Clientes ? QStringLiteral("CTACLICOMP") : QStringLiteral("CTAPROCOMP");
    const auto columna = [&tabla](const QString &nombre) -> QString {
        return tabla + QLatin1Char('.') + nombre;
    };
    // The date column and the amounts' condition are the callers' own texts; the dates go as
    // bound values. The code's kind, mark and sign are read from their copies in its row.
    QString sentencia = QStringLiteral("SELECT ") + columna(QStringLiteral("LETRA")) +
                        QStringLiteral(", ") + columna(QStringLiteral("NROREAL")) +
                        QStringLiteral(", TABLAS.ALFA02, TABLAS.ALFA05, TABLAS.ALFA11 FROM ") +
                        tabla + QStringLiteral(", TABLAS WHERE ") + columna(s.columnaFecha) +
                        QStringLiteral(">=? AND ") + columna(s.columnaFecha) +
                        QStringLiteral("<=? AND (") + s.importes +
                        QStringLiteral(") AND TABLAS.CLAVE=") +
                        RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                                       columna(QStringLiteral("CODIGO")));
    if (!s.anulados)
        sentencia += QStringLiteral(" AND ") + columna(QStringLiteral("FECANULACION")) +
                     QStringLiteral(" IS NULL");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, QVariantList{s.desde, s.hasta}, 3, 3,
                                    *ConexionGestion);
    const QString pais = DatosGenerales.PAIS.trimmed();
    qint32 omitidos = 0;
    for (; !rst.Eof(); rst.MoveNext()) {
        // Padding on the left puts the branch in the first four characters: 100001234 becomes
        // 000100001234, branch 0001. Without it the 8888 test and the branch filter would read the
        // wrong digits.
        const QString numero =
            rst.Texto(QStringLiteral("NROREAL")).trimmed().rightJustified(12, QLatin1Char('0'));
        const QString letra = rst.Texto(QStringLiteral("LETRA")).trimmed().left(1);
        const QString clase = rst.Texto(QStringLiteral("ALFA02")).trimmed();
        // An explicit list of kinds replaces the country's matrix altogether; the matrix is
        // consulted only when the list is empty.
        const bool tomada = s.clases.isEmpty()
                                ? CodigosComprobante::MatrizDe(clase, pais, false).subdiarioIva
                                : s.clases.contains(clase);
        if (tomada && rst.Texto(QStringLiteral("ALFA05")).trimmed() != QLatin1String("S") &&
            !rst.Texto(QStringLiteral("ALFA11")).trimmed().isEmpty() &&
            !numero.startsWith(QLatin1String("8888")) &&
            (s.letras.isEmpty() || s.letras.contains(letra)) &&
            (s.sucursales.isEmpty() || s.sucursales.contains(numero.left(4))))
            ++omitidos;
    }
    return omitidos;
}

QString Observacion(qint32 omitidos)
{
    // Zero or less gives an empty text; 1 takes the singular wording and 3 gives "3 comprobantes
    // del período no incluidos", both followed by the same reason.
    if (omitidos <= 0)
        return {};
    return (omitidos == 1 ? QStringLiteral("1 comprobante del período no incluido")
                          : QString::number(omitidos) +
                                QStringLiteral(" comprobantes del período no incluidos")) +
           QStringLiteral(": su código no está en el Subdiario de I.V.A.");
}

QString Remedio()
{
    return QStringLiteral("Para incluirlos, marque \"Incluir en Subdiario de I.V.A.\" en sus "
                          "códigos (Opciones > Comprobantes) y genere el archivo de nuevo.");
}

} // namespace FueraDelLibroIva
