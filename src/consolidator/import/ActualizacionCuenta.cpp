/*
 * Brings current-account vouchers of customers or suppliers from the import file into the company,
 * each as one document with its companion and ledger rows. A LadoCuenta holds the tables, key
 * column, types and texts of one side, so the same code serves both. Importo first settles the
 * voucher's code and condition; then, inside ImportoDocumento, it turns away duplicates and
 * unknown parties, locks the ledger heads, writes the rows and rebuilds the heads' balances. That
 * order matters, because the rebuild reads the ledger rows just written.
 */
#include "ActualizacionCuenta.h"

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "FilasDocumento.h"
#include "FilasImportadas.h"
#include "NumerosYParametros.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "RutinasDorselCostos.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"

#include <QDateTime>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Consolidador {

namespace {

// The APLICADO value, compared after trimming, by which ajustoLibro recognises a head row.
const QString kCabeza = QStringLiteral("000000000000");

// The ledger object of the side, on the company connection.
std::unique_ptr<FilaLibroCuenta> libroDe(const LadoCuenta &lado)
{
    // A `parte` other than "CLIENTE" gives the supplier ledger. The caller owns the object.
    std::unique_ptr<FilaLibroCuenta> libro;
    if (lado.parte == QLatin1String("CLIENTE"))
        libro = std::make_unique<ClsCtacli>();
    else
        libro = std::make_unique<ClsCtapro>();
    libro->setConexionActiva(*ConexionGestion);
    return libro;
}

} // namespace

const LadoCuenta &LadoCuenta::Clientes()
{
    // The values are given by position, so a member added to LadoCuenta needs its value at the
    // same place in both sides. The object is built on the first call and lasts until the program
    // ends.
    static const LadoCuenta lado{QStringLiteral("CLIENTE"),
                                 QStringLiteral("CTACLICOMP"),
                                 QStringLiteral("CTACLI"),
                                 QStringLiteral("CTACLITASAS"),
                                 QStringLiteral("CTACLIPERCEP"),
                                 QStringLiteral("CTACLIRETEN"),
                                 QStringLiteral("Retenciones"),
                                 QStringLiteral("CLIENTES"),
                                 QStringLiteral("Cliente Inexistente"),
                                 QStringLiteral("C"),
                                 {QStringLiteral("DC"), QStringLiteral("RC")},
                                 {QStringLiteral("FC"), QStringLiteral("FO"), QStringLiteral("NC"),
                                  QStringLiteral("ND"), QStringLiteral("RC"), QStringLiteral("DC"),
                                  QStringLiteral("TQ"), QStringLiteral("FR"), QStringLiteral("RR")},
                                 QStringLiteral("Ctas.Ctes. Deudoras"),
                                 QStringLiteral("Cliente Nro.Interno  CM Observaciones"),
                                 {QStringLiteral("Cliente"), QStringLiteral("Nro.Inerno"),
                                  QStringLiteral("Codigo"), QStringLiteral("Observaciones")},
                                 6};
    return lado;
}

const LadoCuenta &LadoCuenta::Proveedores()
{
    // `otra` is of a different nature on each side, retentions for customers and expense
    // allocations here, which is why Importo decides by side when to read it.
    static const LadoCuenta lado{QStringLiteral("PROVEEDOR"),
                                 QStringLiteral("CTAPROCOMP"),
                                 QStringLiteral("CTAPRO"),
                                 QStringLiteral("CTAPROTASAS"),
                                 QStringLiteral("CTAPROPERCEP"),
                                 QStringLiteral("IMPUTAC"),
                                 QStringLiteral("Imputaciones"),
                                 QStringLiteral("PROVEEDO"),
                                 QStringLiteral("Proveedor Inexistente"),
                                 QStringLiteral("P"),
                                 {QStringLiteral("DA"), QStringLiteral("OP")},
                                 {QStringLiteral("FP"), QStringLiteral("RF"), QStringLiteral("FF"),
                                  QStringLiteral("CP"), QStringLiteral("DP"), QStringLiteral("OP"),
                                  QStringLiteral("DA"), QStringLiteral("FD")},
                                 QStringLiteral("Ctas.Ctes. Acreedoras"),
                                 QStringLiteral("Provdor Nro.Interno  CM Observaciones"),
                                 {QStringLiteral("Proveedor"), QStringLiteral("Nro.Interno"),
                                  QStringLiteral("CM"), QStringLiteral("Observaciones")},
                                 6};
    return lado;
}

QStringList LadoCuenta::Tablas() const
{
    // `otra` is listed even when a run will not read it, so Paso has it verified with the rest.
    return {comprobantes, libro, tasas, percepciones, otra};
}

// `Tipos` starts as the side's own list; Importo passes over a voucher whose type is not in it.
ActualizacionCuenta::ActualizacionCuenta(const LadoCuenta &lado) : Tipos(lado.tipos), m_lado(lado)
{
}

PasoImportacion::Paso ActualizacionCuenta::Paso()
{
    Empiezo();
    PasoImportacion::Paso paso;
    // Every table the vouchers bring, the companions and the ledger too, is verified first:
    // a file without one would otherwise stop the run at its first voucher, asking to retry what
    // cannot be read.
    paso.tablas = m_lado.Tablas();
    paso.principal = m_lado.comprobantes;
    // The vouchers travel with the ledger, whose export the file records.
    paso.origen = m_lado.libro;
    paso.orden = m_lado.parte + QStringLiteral(", NROINTERNO, CODIGO");
    // The column name is copied into this function, while `fila` below works through `this`, so
    // the object has to live as long as the step.
    paso.etiqueta0 = [parte = m_lado.parte](const Recordset &r) {
        return r.Texto(parte).trimmed();
    };
    paso.etiqueta1 = [](const Recordset &r) -> QString {
        return r.Texto(QStringLiteral("NROINTERNO")).trimmed() + QStringLiteral(" - ") +
               r.Texto(QStringLiteral("CODIGO")).trimmed();
    };
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString ActualizacionCuenta::Importo(const Recordset &fila, bool &detengo)
{
    // Counted before the checks, so vouchers passed over or turned away are included.
    ++m_leidos;
    const LadoCuenta &lado = m_lado;
    const QString cliente = fila.Texto(lado.parte).trimmed();
    const QString interno = fila.Texto(QStringLiteral("NROINTERNO")).trimmed();
    const QString codigo = fila.Texto(QStringLiteral("CODIGO")).trimmed();
    QString funcion;
    // The answer comes back in the shared Encontrado and ComprobanteTipo. They have to be read
    // before LeoCondicion, after which Encontrado speaks of the condition instead.
    RutinasSarvel::LeoCodigoComprobante(codigo, funcion);
    if (!Encontrado)
        return QStringLiteral("Codigo Movimiento Inexistente [") + codigo + QLatin1Char(']');
    const QString tipo = ComprobanteTipo.trimmed();
    // A type that was not asked for gives an empty answer, so it leaves no note. An unknown code
    // has been reported before this point, since its type cannot be told.
    if (!Tipos.contains(tipo))
        return {};
    const QString condicion = fila.Texto(QStringLiteral("CONDCOMPRA")).trimmed();
    QString nombre;
    QString marca;
    RutinasSarvel::LeoCondicion(condicion, nombre, marca, false, funcion);
    // An empty condition counts as not found whatever the reader answered, and the next check lets
    // it pass.
    const bool condicionExiste = Encontrado && !condicion.isEmpty();
    // On the customer side an unknown condition turns an FC away but not an RC, which is among the
    // types that can go without one.
    if (!condicionExiste && !lado.sinCondicion.contains(tipo) && !condicion.isEmpty())
        return QStringLiteral("Condicion de Venta Inexistente [") + condicion + QLatin1Char(']');
    // The mark "S" makes a voucher without balance: SIGNOSALDO is set to zero in the voucher, and
    // SIGNOSALDO, SALDOML and SALDOME in its ledger rows.
    const bool sinSaldo = condicionExiste && marca == QLatin1String("S");
    const QVariantList comprobante = {cliente, interno, codigo};

    // The function has three outcomes: false when the database failed, true with `guardo` unset
    // when the voucher is left out with its reason in `nota`, and true with `guardo` set when it
    // was written whole. A new path has to end in one of these.
    return FilasDocumento::ImportoDocumento(
        QStringLiteral("Comprobante Unico"), m_altas, detengo, [&](QString &nota, bool &guardo) {
            bool hay = false;
            // The return value tells whether the query could be run, and `hay` whether it found a
            // row, so a failed read is not mistaken for a missing voucher.
            if (!HayEnEmpresa(QStringLiteral("SELECT NROINTERNO FROM ") + lado.comprobantes +
                                  QStringLiteral(" WHERE ") + lado.parte +
                                  QStringLiteral("=? AND NROINTERNO=? AND CODIGO=?"),
                              comprobante, QStringLiteral("Comprobante Unico"), hay))
                return false;
            // A voucher the company already has is left as it stands, its companion and ledger
            // rows too; this import adds and does not update.
            if (hay) {
                nota = QStringLiteral("Alta Duplicada");
                return true;
            }
            if (!HayEnEmpresa(QStringLiteral("SELECT NUMERO FROM ") + lado.maestro +
                                  QStringLiteral(" WHERE NUMERO=?"),
                              {cliente}, QStringLiteral("Comprobante Unico"), hay))
                return false;
            // Checked before the locks and writes, so a voucher of an unknown party leaves nothing
            // to undo.
            if (!hay) {
                nota = lado.inexistente;
                return true;
            }
            // The ledger rows the voucher brings, and their heads locked before anything is
            // written, in key order, as every posting takes them.
            std::vector<std::pair<QString, QString>> cabezas;
            // Rows are found by the voucher that applies, through CODAPLICAD, and not by their
            // head, so one voucher can bring rows of several heads. The three marks take party,
            // number and code in the order of `comprobante`. The same query serves again below to
            // write the rows.
            const QString libro =
                QStringLiteral("SELECT * FROM ") + lado.libro + QStringLiteral(" WHERE ") +
                lado.parte + QStringLiteral("=? AND NROINTERNO=? AND CODAPLICAD=? ORDER BY ") +
                lado.parte + QStringLiteral(", CABEZA, APLICADO, CODCABEZA, CODAPLICAD");
            if (!LeoDelArchivo(libro, comprobante, [&cabezas](const Recordset &r) {
                    cabezas.emplace_back(r.Texto(QStringLiteral("CABEZA")).trimmed(),
                                         r.Texto(QStringLiteral("CODCABEZA")).trimmed());
                    return true;
                }))
                return false;
            // Sorting brings equal heads together so that unique can drop the repeats: heads 2, 1,
            // 2 become 1, 2. With a fixed order, two postings that share heads do not each hold
            // the one the other waits for.
            std::sort(cabezas.begin(), cabezas.end());
            cabezas.erase(std::unique(cabezas.begin(), cabezas.end()), cabezas.end());
            const std::unique_ptr<FilaLibroCuenta> cuenta = libroDe(lado);
            if (!cuenta->BloqueoCabezas(cliente, cabezas))
                return false;

            // Taken once, so the voucher and its ledger rows carry the same FECTRANS.
            const QDateTime ahora = QDateTime::currentDateTime();
            // A row the company refuses leaves the whole voucher out, with the reason as its note;
            // a save that failed is the run's failure.
            bool fallo = false;
            // Whoever gets false from this returns !fallo: a refused row gives true with `nota`
            // filled and `guardo` unset, a failed save gives false.
            const auto escribo = [&](const QString &tabla, const QString &titulo,
                                     const Recordset &r,
                                     const std::function<void(Recordset &)> &ajusto) {
                return FilasDocumento::EscriboEnDocumento(tabla, titulo, r, nota, fallo, ajusto);
            };
            if (!escribo(lado.comprobantes, QStringLiteral("Comprobante Unico"), fila,
                         [&](Recordset &nuevo) {
                             nuevo.setField(QStringLiteral("FECTRANS"), ahora);
                             if (sinSaldo)
                                 nuevo.setField(QStringLiteral("SIGNOSALDO"), 0);
                         }))
                return !fallo;
            // A customer's voucher names its second customer; a supplier's the supplier again.
            const QString segunda = lado.parte == QLatin1String("CLIENTE")
                                        ? fila.Texto(QStringLiteral("NROREALCLI")).trimmed()
                                        : cliente;
            // Receives the voucher's emission date, not the moment of the import.
            if (!RutinasDorsel::ActualizoUltVentaCliProv(
                    lado.ultimaVenta, codigo, cliente, segunda,
                    fila.Fields(QStringLiteral("FECEMISION")).toDate()))
                return false;

            // Every row of a file table that belongs to the voucher, written in order; false when
            // one was not.
            const auto copio = [&](const QString &tabla, const QString &titulo,
                                   const QString &consulta,
                                   const std::function<void(Recordset &)> &ajusto) {
                // The callback stops the reading at the first row not written, and `todas`
                // remembers it. A false from LeoDelArchivo itself is a failure of the run. A
                // voucher without rows in the table goes on normally, since `todas` stays true.
                bool todas = true;
                if (!LeoDelArchivo(consulta, comprobante, [&](const Recordset &r) {
                        todas = escribo(tabla, titulo, r, ajusto);
                        return todas;
                    }))
                    fallo = true;
                return todas && !fallo;
            };
            // Rates and perceptions go with vouchers of both sides; the third table joins the list
            // just under the condition below.
            QList<std::pair<QString, QString>> companieras = {
                {lado.tasas, QStringLiteral("Tasas")},
                {lado.percepciones, QStringLiteral("Percepciones")}};
            // Only a customer's receipt brings the retentions it suffered; a supplier's voucher its
            // expense allocations when they were asked for.
            if (lado.parte == QLatin1String("CLIENTE") ? tipo == QLatin1String("RC") : Imputaciones)
                companieras.append({lado.otra, lado.otraTitulo});
            // The empty last argument means no adjustment is passed for these rows, unlike the
            // voucher and the ledger rows, which get a new FECTRANS.
            for (const auto &[tabla, titulo] : companieras)
                if (!copio(tabla, titulo,
                           QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") +
                               lado.parte + QStringLiteral("=? AND NROINTERNO=? AND CODIGO=?"),
                           {}))
                    return !fallo;
            const auto ajustoLibro = [&](Recordset &nuevo) {
                nuevo.setField(QStringLiteral("FECTRANS"), ahora);
                const double signo = nuevo.Fields(QStringLiteral("SIGNO")).toDouble();
                // A head starts with its signed total as balance: SIGNO -1 and TOTALML 1500 give a
                // SALDOML of -1500. Rows applied to another voucher skip this step.
                if (nuevo.Texto(QStringLiteral("APLICADO")).trimmed() == kCabeza) {
                    nuevo.setField(QStringLiteral("SALDOML"),
                                   signo * nuevo.Fields(QStringLiteral("TOTALML")).toDouble());
                    nuevo.setField(QStringLiteral("SALDOME"),
                                   signo * nuevo.Fields(QStringLiteral("TOTALME")).toDouble());
                }
                // Has to follow the head's balances, because these zeros replace them.
                if (sinSaldo)
                    for (const char *campo : {"SIGNOSALDO", "SALDOML", "SALDOME"})
                        nuevo.setField(QString::fromLatin1(campo), 0);
            };
            // Written before the heads are rebuilt, so that ActualizarSaldo finds the new
            // applications among the company's rows.
            if (!copio(lado.libro, QStringLiteral("Cta.Cte."), libro, ajustoLibro))
                return !fallo;
            // Each head is rebuilt from every row of it the company now holds: a voucher already
            // there changes its balance when an application to it arrives.
            for (const auto &[cabeza, codCabeza] : cabezas)
                if (!cuenta->ActualizarSaldo(cliente, cabeza, codCabeza))
                    return false;
            // Set after the last head is rebuilt; each earlier return leaves it unset, so a
            // voucher written in part is not reported as saved.
            guardo = true;
            return true;
        });
}

QString ActualizacionCuenta::LineaNovedad(const Recordset &fila, const QString &nota,
                                          QStringList &celdas) const
{
    const QString cliente = fila.Texto(m_lado.parte);
    const QString interno = fila.Texto(QStringLiteral("NROINTERNO"));
    const QString codigo = fila.Texto(QStringLiteral("CODIGO"));
    // The cells take the trimmed values, while the line below pads or cuts them to fixed widths.
    celdas = {cliente.trimmed(), interno.trimmed(), codigo.trimmed(), nota};
    // Widths of 7, 12 and 2 with a blank after each put the note at column 25, under
    // "Observaciones" in the headings of both sides. A longer value is cut, so it cannot push the
    // note along.
    return cliente.leftJustified(7, u' ', true) + QLatin1Char(' ') +
           interno.leftJustified(12, u' ', true) + QLatin1Char(' ') +
           codigo.leftJustified(2, u' ', true) + QLatin1Char(' ') + nota;
}

} // namespace Consolidador
