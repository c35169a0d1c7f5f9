/*
 * Copies supplier account rows from the company database to the export file in two passes, ledger
 * first and vouchers second, inside one CorroDocumentos run. Both passes build their query with
 * the same function and share the date range, the transfer choice, the branch and the progress
 * labels. Ledger rows go through a common row-copying helper. Vouchers are handled one at a time
 * here, each with its companion rows and its stamp under a pair of transactions, one per database.
 */
#include "GeneracionCuentaProveedor.h"

#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "FilasDocumento.h"
#include "GeneracionODPT.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Transaccion.h"

namespace Consolidador {

namespace {

const QStringList kClaveLibro = {QStringLiteral("PROVEEDOR"), QStringLiteral("CABEZA"),
                                 QStringLiteral("CODCABEZA"), QStringLiteral("APLICADO"),
                                 QStringLiteral("CODAPLICAD")};
// These columns order the reading, identify the row in the file, find the companion rows and
// locate the voucher to stamp, so a change here reaches all four.
const QStringList kClaveComprobante = {QStringLiteral("PROVEEDOR"), QStringLiteral("NROINTERNO"),
                                       QStringLiteral("CODIGO")};

// The rows of an accounting-date range in accounting order, then by key, so that each is read
// once.
QString consulta(const QString &tablaOrigen, const QString &condicion, const QStringList &clave)
{
    // Callers bind exactly two values, the first and last date, both included. CondicionTraspaso
    // therefore has to add plain text without placeholders of its own.
    return QStringLiteral("SELECT * FROM ") + tablaOrigen +
           QStringLiteral(" WHERE FECCONTAB >= ? AND FECCONTAB <= ?") +
           CondicionTraspaso(condicion) +
           QStringLiteral(" ORDER BY FECCONTAB, LETRA, NROREAL, ") +
           clave.join(QStringLiteral(", "));
}

void etiquetas(PasoExportacion &paso, const Recordset &r)
{
    paso.Muestro(
        0, r.Fields(QStringLiteral("FECCONTAB")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    paso.Muestro(1, r.Texto(QStringLiteral("LETRA")).trimmed() + QStringLiteral(" - ") +
                        r.Texto(QStringLiteral("NROREAL")).trimmed());
}

} // namespace

const QStringList &GeneracionCuentaProveedor::Tablas()
{
    static const QStringList tablas = {QStringLiteral("CTAPRO"), QStringLiteral("CTAPROCOMP"),
                                       QStringLiteral("CTAPROPERCEP"),
                                       QStringLiteral("CTAPROTASAS"), QStringLiteral("IMPUTAC")};
    return tablas;
}

PasoExportacion::Fin GeneracionCuentaProveedor::Corro(PasoExportacion &paso, const Seleccion &s)
{
    // Both counts restart so that the same object can run again. The branch is normalised once,
    // for both passes to compare against the same text. The lambda captures by reference, so it
    // has to run before Corro returns.
    m_filas = 0;
    m_comprobantes = 0;
    const QString sucursal = GeneracionODPT::Sucursal(s.sucursal);
    return paso.CorroDocumentos(Tablas(), QStringLiteral("CTAPRO"), [&] {
        return Libro(paso, s, sucursal) && Comprobantes(paso, s, sucursal);
    });
}

bool GeneracionCuentaProveedor::Libro(PasoExportacion &paso, const Seleccion &s,
                                      const QString &sucursal)
{
    clsConexion &cn = *ConexionGestion;
    paso.Muestro(2, QStringLiteral("Cuenta Corriente"));
    Recordset filas;
    // A source that cannot be read ends the program through the wrapper.
    RutinasBaseDatos::AbroRecordset(filas,
                                    consulta(QStringLiteral("CTAPRO"), s.condicion, kClaveLibro),
                                    {s.desde, s.hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // The ledger's branch is looked for in CABEZA, while the voucher pass looks in NROINTERNO.
    const TablaExportada libro =
        TablaDeCopia(QStringLiteral("CTAPRO"), kClaveLibro, QStringLiteral("Cta.Cte."));
    // A stop among the ledger rows leaves the vouchers unread.
    const bool sigo = CopioFilasDeSucursal(
        paso, filas, libro, QStringLiteral("CABEZA"), sucursal,
        [&paso](const Recordset &fila) { etiquetas(paso, fila); },
        QStringLiteral("Actualiza Cuenta Corriente"), m_filas);
    cn.CloseRecordset(filas);
    return sigo;
}

bool GeneracionCuentaProveedor::Comprobantes(PasoExportacion &paso, const Seleccion &s,
                                             const QString &sucursal)
{
    clsConexion &cn = *ConexionGestion;
    // Clears the date and number left by the last ledger row, which would otherwise stand under
    // the new phase title until the first voucher is shown.
    for (int i = 0; i < 2; ++i)
        paso.Muestro(i, {});
    paso.Muestro(2, QStringLiteral("Comprobantes"));
    Recordset comprobantes;
    RutinasBaseDatos::AbroRecordset(
        comprobantes, consulta(QStringLiteral("CTAPROCOMP"), s.condicion, kClaveComprobante),
        {s.desde, s.hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    const TablaExportada comprobante = TablaDeCopia(QStringLiteral("CTAPROCOMP"), kClaveComprobante,
                                                    QStringLiteral("Comprobantes"));
    // Each companion by its own key column after the voucher's.
    const std::tuple<const char *, const char *, const char *> companieras[] = {
        {"CTAPROTASAS", "TASA", "Tasas"},
        {"CTAPROPERCEP", "JURISDICCION", "Percepciones"},
        {"IMPUTAC", "RENGLON", "Imputaciones"}};
    bool sigo = true;
    for (; sigo && !comprobantes.Eof(); comprobantes.MoveNext()) {
        Sistema::DejoProcesarEventos();
        // A stop is looked for only between vouchers, after pending events have run, so it never
        // cuts a voucher in half.
        if (paso.Detengo()) {
            sigo = false;
            break;
        }
        etiquetas(paso, comprobantes);
        // With branch "0002", an internal number starting "0002" goes on and one starting "0001"
        // is passed over before either transaction is opened.
        if (!sucursal.isEmpty() &&
            comprobantes.Texto(QStringLiteral("NROINTERNO")).trimmed().left(4) != sucursal)
            continue;
        // The stamp waits in the company's transaction until the voucher is whole in the file.
        Transaccion sello(cn);
        Transaccion escritura(*ConexionTemporaria);
        sigo =
            sello.Iniciada() && escritura.Iniciada() && paso.CopioFila(comprobante, comprobantes);
        const QVariantList clave =
            FilasDocumento::ValoresClave(comprobantes, kClaveComprobante, false);
        // Every companion is read from the company with the same three key values. The first
        // failure ends the round, and the commits below are then not reached.
        for (const auto &[nombre, columna, titulo] : companieras) {
            if (!sigo)
                break;
            const QString t = QString::fromLatin1(nombre);
            const QString c = QString::fromLatin1(columna);
            Recordset filas;
            // A false result from OpenRecordset counts as an error only when Fallo() confirms it;
            // a voucher without rows in this table simply goes on to the next one.
            sigo =
                cn.OpenRecordset(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE ") +
                                     FilasDocumento::CondicionClave(kClaveComprobante) +
                                     QStringLiteral(" ORDER BY ") + c,
                                 clave, filas, 1, 2, QString::fromLatin1(titulo)) ||
                !cn.Fallo();
            // The companion's own column completes the key, so two rates of one voucher stay two
            // rows in the file.
            const TablaExportada destino =
                TablaDeCopia(t, kClaveComprobante + QStringList{c}, QString::fromLatin1(titulo));
            for (; sigo && !filas.Eof(); filas.MoveNext())
                sigo = paso.CopioFila(destino, filas);
            cn.CloseRecordset(filas);
        }
        // The order of this chain matters: stamp, commit the file, commit the company. If the
        // file's commit fails, the stamp is not committed; if only the last one fails, the voucher
        // is in the file without its stamp.
        sigo = sigo &&
               FilasDocumento::Sello(QStringLiteral("CTAPROCOMP"), kClaveComprobante, comprobantes,
                                     QStringLiteral("Actualiza Comprobante")) &&
               escritura.commit() && sello.commit();
        // Counted only after both commits. A failure ends the loop, but vouchers committed earlier
        // stay in the file and stay stamped.
        if (sigo)
            ++m_comprobantes;
    }
    cn.CloseRecordset(comprobantes);
    return sigo;
}

} // namespace Consolidador
