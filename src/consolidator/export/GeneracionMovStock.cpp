/*
 * Copies stock movement vouchers from the company database to the export file, with their items,
 * serial numbers, serial masters and any article the file still lacks. Codigos lists the voucher
 * codes that suit a house type. Corro walks the headers of the chosen dates and codes and hands
 * those that travel to CopioComprobante, which writes one voucher under two transactions, one per
 * database. CopioComprobante also returns true for a voucher it deliberately leaves out, so false
 * is kept for failures and ends the walk.
 */
#include "GeneracionMovStock.h"

#include "BaseTemporaria.h"
#include "ComprobantesStock.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "FilasDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Transaccion.h"

namespace Consolidador {

namespace {

using ComprobantesStock::Clave;

} // namespace

QStringList GeneracionMovStock::Codigos(const QString &tipoCasa)
{
    QStringList codigos;
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE >= ? AND CLAVE <= ? ORDER "
                       "BY CLAVE"),
        {QStringLiteral("SI121"), QStringLiteral("SI122")}, cn.TipoDeCursor, cn.UbicacionCursor,
        cn);
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        // The range includes its upper end, so a row keyed exactly "SI122" is read too and dropped
        // here.
        if (!clave.startsWith(QLatin1String("SI121")))
            continue;
        // Fields sit at fixed positions, so a short text is padded before it is cut: the name in
        // the first 15 characters, the kind in the two from index 15, the effect at index 21.
        const QString funcion = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100);
        const QString efecto = funcion.mid(21, 1);
        const bool deStock = ComprobantesStock::EsDeStock(funcion.mid(15, 2)) &&
                             (efecto == QLatin1String("E") || efecto == QLatin1String("S") ||
                              efecto == QLatin1String("T"));
        // House type "C" gets only codes with effect "T", "S" gets all three effects, and another
        // value gets an empty list. A key "SI12107" whose text begins with the name "Ajuste" gives
        // "07;Ajuste".
        if (deStock && ((tipoCasa == QLatin1String("C") && efecto == QLatin1String("T")) ||
                        tipoCasa == QLatin1String("S")))
            codigos << clave.mid(5, 2) + QLatin1Char(';') + funcion.left(15).trimmed();
    }
    cn.CloseRecordset(rst);
    return codigos;
}

PasoExportacion::Fin GeneracionMovStock::Corro(PasoExportacion &paso, const Seleccion &s)
{
    m_copiados = 0;
    return paso.CorroDocumentos(ComprobantesStock::Tablas(), QStringLiteral("ITCABEZA"), [&] {
        clsConexion &cn = *ConexionGestion;
        Recordset cabezas;
        // A source that cannot be read ends the program through the wrapper.
        RutinasBaseDatos::AbroRecordset(
            cabezas,
            QStringLiteral("SELECT * FROM ITCABEZA WHERE FECEMISION >= ? AND FECEMISION <= ? AND "
                           "CODMOV >= ? AND CODMOV <= ?") +
                CondicionTraspaso(s.condicion) + QStringLiteral(" ORDER BY ") +
                Clave().join(QStringLiteral(", ")),
            {s.desde, s.hasta, s.codigoDesde.trimmed(), s.codigoHasta.trimmed()}, cn.TipoDeCursor,
            cn.UbicacionCursor, cn);
        bool sigo = true;
        for (; sigo && !cabezas.Eof(); cabezas.MoveNext()) {
            Sistema::DejoProcesarEventos();
            if (paso.Detengo())
                break;
            paso.Muestro(0, cabezas.Fields(QStringLiteral("FECEMISION"))
                                .toDate()
                                .toString(QStringLiteral("dd/MM/yyyy")));
            paso.Muestro(1, cabezas.Texto(QStringLiteral("LETRA")).trimmed() +
                                QStringLiteral(" - ") +
                                cabezas.Texto(QStringLiteral("NROCOMP")).trimmed());
            const ComprobantesStock::Codigo codigo =
                ComprobantesStock::LeoCodigo(cabezas.Texto(QStringLiteral("CODMOV")).trimmed());
            // A voucher passed over here or just below leaves `sigo` true, so the walk goes on to
            // the next header.
            if (!ComprobantesStock::Lleva(codigo, cabezas.Texto(QStringLiteral("CLIENTE"))))
                continue;
            const bool transferencia = codigo.efecto == QLatin1String("T");
            if (s.tipoCasa == QLatin1String("C") && !transferencia)
                continue;
            // For house type "C" a transfer is copied with only the items of the chosen deposit;
            // for other types the voucher goes without that restriction.
            sigo = CopioComprobante(paso, s, cabezas,
                                    s.tipoCasa == QLatin1String("C") && transferencia);
        }
        cn.CloseRecordset(cabezas);
        return sigo;
    });
}

bool GeneracionMovStock::CopioComprobante(PasoExportacion &paso, const Seleccion &s,
                                          Recordset &cabeza, bool soloDeposito)
{
    clsConexion &cn = *ConexionGestion;
    clsConexion &archivo = *ConexionTemporaria;
    // The condition text serves both databases, but the values do not: ValoresClave is called with
    // false for the company's queries and with true for the lookup in the file.
    const QString deLaCabeza = FilasDocumento::CondicionClave(Clave());
    const QVariantList clave = FilasDocumento::ValoresClave(cabeza, Clave(), false);
    // A voucher the user keeps in the file stays as it is there, whole.
    if (ConservoDatos()) {
        Recordset hay;
        if (!archivo.OpenRecordset(QStringLiteral("SELECT CODMOV FROM ITCABEZA WHERE ") +
                                       deLaCabeza,
                                   FilasDocumento::ValoresClave(cabeza, Clave(), true), hay, 1, 2,
                                   QStringLiteral("Items")) &&
            archivo.Fallo())
            return false;
        const bool esta = !hay.Eof();
        archivo.CloseRecordset(hay);
        if (esta)
            return true;
    }
    // The transfer choice applies to the items as well as to the header, so an item that does not
    // meet it is left out even when its header was selected.
    QString condicionItems = QStringLiteral("SELECT * FROM ITITEMS WHERE ") + deLaCabeza +
                             CondicionTraspaso(s.condicion);
    QVariantList valoresItems = clave;
    // The deposit's placeholder is added last, and so is its value; the two lists must keep the
    // same order.
    if (soloDeposito) {
        condicionItems += QStringLiteral(" AND REGISTRO=?");
        valoresItems << s.deposito.trimmed();
    }
    Recordset items;
    if (!cn.OpenRecordset(condicionItems + QStringLiteral(" ORDER BY ITEM"), valoresItems, items, 1,
                          2, QStringLiteral("Items")) &&
        cn.Fallo())
        return false;
    // Without items left after the filters, the header is neither copied nor stamped, and the
    // voucher does not count as a failure.
    if (items.Eof()) {
        cn.CloseRecordset(items);
        return true;
    }

    // The stamps wait in the company's transaction until the voucher is whole in the file.
    Transaccion sellos(cn);
    // Both transactions are opened only after the reads that can end the method early. From here
    // on a failure is carried in `bien` instead of returning at once, so the recordsets still get
    // closed.
    Transaccion escritura(archivo);
    bool bien = sellos.Iniciada() && escritura.Iniciada();
    const QStringList claveItem = Clave() + QStringList{QStringLiteral("ITEM")};
    // The header is stamped before its items are copied, but that stamp stays uncommitted, so a
    // later failure among the items keeps it from being committed.
    bien =
        bien &&
        paso.CopioFila(TablaDeCopia(QStringLiteral("ITCABEZA"), Clave(), QStringLiteral("Items")),
                       cabeza) &&
        FilasDocumento::Sello(QStringLiteral("ITCABEZA"), Clave(), cabeza,
                              QStringLiteral("Actualiza Cabeza Items"));
    for (; bien && !items.Eof(); items.MoveNext()) {
        bien = paso.CopioFila(
            TablaDeCopia(QStringLiteral("ITITEMS"), claveItem, QStringLiteral("Items")), items);
        Recordset series;
        // False without Fallo() means there is nothing to read: an item without serials goes on as
        // usual.
        bien = bien && (cn.OpenRecordset(QStringLiteral("SELECT * FROM ITSERIE WHERE ") +
                                             FilasDocumento::CondicionClave(claveItem),
                                         FilasDocumento::ValoresClave(items, claveItem, false),
                                         series, 1, 2, QStringLiteral("Items Serie")) ||
                        !cn.Fallo());
        for (; bien && !series.Eof(); series.MoveNext()) {
            bien = paso.CopioFila(TablaDeCopia(QStringLiteral("ITSERIE"),
                                               claveItem + QStringList{QStringLiteral("NROSERIE")},
                                               QStringLiteral("Items Serie")),
                                  series);
            Recordset numero;
            // NROSERIE is both a table and a column: the serial in ITSERIE.NROSERIE is matched
            // with NUMERO in the table NROSERIE. A serial without a master is copied alone.
            bien = bien && (cn.OpenRecordset(QStringLiteral("SELECT * FROM NROSERIE WHERE "
                                                            "ARTICULO=? AND NUMERO=?"),
                                             {series.Texto(QStringLiteral("ARTICULO")).trimmed(),
                                              series.Texto(QStringLiteral("NROSERIE")).trimmed()},
                                             numero, 1, 2, QStringLiteral("Serie")) ||
                            !cn.Fallo());
            // The master row goes over the file's row of that article and number.
            if (bien && !numero.Eof())
                bien = paso.CopioFila(
                    TablaDeCopia(QStringLiteral("NROSERIE"),
                                 {QStringLiteral("ARTICULO"), QStringLiteral("NUMERO")},
                                 QStringLiteral("Serie")),
                    numero, true);
            cn.CloseRecordset(numero);
        }
        cn.CloseRecordset(series);
        // The item is stamped only when it and all its serials have been written.
        bien = bien && FilasDocumento::Sello(QStringLiteral("ITITEMS"), claveItem, items,
                                             QStringLiteral("Actualiza Items Items"));
        // Each article once: the file's row, when there is one, is left as it is.
        const QString articulo = items.Texto(QStringLiteral("ARTICULO")).trimmed();
        Recordset enArchivo;
        // Looked up for each item, within the open transaction: if items 1 and 2 share an article,
        // the first copies it and the second finds it there.
        bien = bien &&
               (archivo.OpenRecordset(QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE "
                                                     "NUMERO=?"),
                                      {articulo}, enArchivo, 1, 2, QStringLiteral("Articulos")) ||
                !archivo.Fallo());
        // Requiring `bien` keeps a failed lookup from being taken for a missing article.
        const bool falta = bien && enArchivo.Eof();
        archivo.CloseRecordset(enArchivo);
        if (falta) {
            Recordset maestro;
            bien = cn.OpenRecordset(QStringLiteral("SELECT * FROM ARTICULO WHERE NUMERO=?"),
                                    {articulo}, maestro, 1, 2, QStringLiteral("Articulos")) ||
                   !cn.Fallo();
            // An article the company does not have either is no error; the voucher travels without
            // that master.
            if (bien && !maestro.Eof())
                bien = paso.CopioFila(TablaDeCopia(QStringLiteral("ARTICULO"),
                                                   {QStringLiteral("NUMERO")},
                                                   QStringLiteral("Articulos")),
                                      maestro, true);
            cn.CloseRecordset(maestro);
        }
    }
    cn.CloseRecordset(items);
    // The file first: a voucher whose stamps could not be kept is in the file unstamped, never
    // stamped and missing from it.
    if (!bien || !escritura.commit() || !sellos.commit())
        return false;
    // Only vouchers whose two commits succeeded are counted; those kept as they were in the file,
    // or left without items, returned earlier.
    ++m_copiados;
    return true;
}

} // namespace Consolidador
