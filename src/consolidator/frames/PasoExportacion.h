#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <utility>

class Recordset;
class clsConexion;

namespace Consolidador {

// What the steps ask when the user pressed "&Cancelar" during a run.
inline constexpr QLatin1String kPreguntaCancelar("Esta seguro que desea cancelar el Proceso.");

// How a step's run ended, told under its title: "Proceso Terminado" or "Proceso Interrumpido".
void AvisoFinal(bool interrumpido, const QString &titulo);

// A save tried again while it fails: a row that another workstation changed meanwhile is tried
// again up to three times without asking; any other failure (told by the save wrapper) asks
// whether to retry, naming `titulo` as it stands after the failed attempt. False when the user
// declined: the row is not written.
bool GraboConReintento(clsConexion &cn, const QString &titulo,
                       const std::function<bool()> &intento);

// How a step reads its main rows and shows each on the progress labels as the run goes.
struct LecturaPaso
{
    // The rows read, when not all: the conditions with "?" marks, and their values in order.
    QString condicion;
    QVariantList valores;
    // The ORDER BY columns: the rows are read in key order.
    QString orden;
    // The texts of progress labels 0 and 1 for a row; of label 2 too, for a step whose third
    // label follows the rows.
    std::function<QString(const Recordset &)> etiqueta0;
    std::function<QString(const Recordset &)> etiqueta1;
    std::function<QString(const Recordset &)> etiqueta2;

    // `desde` ("SELECT * FROM <tabla>") with the conditions and the order.
    QString Sentencia(const QString &desde) const;
    // The row's labels told to `muestro`: 0 and 1 always, empty without a text; 2 only with one.
    void Rotulo(const Recordset &fila,
                const std::function<void(int, const QString &)> &muestro) const;
};

// One company table an export step copies into the intermediate database.
struct TablaExportada : LecturaPaso
{
    QString tabla;
    // Its key columns, by which a row already in the intermediate table is found when the
    // user keeps the table's rows.
    QStringList clave;
    // The table in words: the title of its saves ("Artículos").
    QString titulo;
    // The phase shown while it is copied ("Generando Artículos"); empty for none.
    QString fase;
    // The source statement up to its conditions; "SELECT * FROM <tabla>" when empty. A third
    // label that follows the rows stands in place of the phase.
    QString consulta;
    // Whether a source row is sent; every row is when unset. A row not sent is not stamped.
    std::function<bool(const Recordset &)> enviada;
    // The tables whose rows travel with a source row (a voucher's rates, its items), each read
    // by that row's values: they go into the file together with it, or none of them does.
    std::function<QList<TablaExportada>(const Recordset &)> companieras;
    // A document's transfer stamp: the key columns by which its source row, still without
    // FECTRANS, takes the time it went into the file, in a statement with this title. Master
    // data have none and are never stamped.
    QStringList estampa;
    QString tituloEstampa;
    // A document already in the file is skipped, and not stamped, when the file's rows are
    // kept.
    bool saltaPresente = false;
    // A row found in the file by its key is overwritten even when the file's rows were
    // cleared: a row that several documents name (a serial number's master) is written once.
    bool reemplaza = false;
    // The document goes into the file only with some companion row (an order with items still
    // to invoice); it is stamped all the same.
    bool soloConCompanieras = false;
};

// The condition a document export adds for its transfer choice: " AND FECTRANS IS NULL" for
// "S" (not sent), " AND FECTRANS IS NOT NULL" for "T" (sent), nothing for "A" (both).
QString CondicionTraspaso(const QString &condicion);

// A table copied row by row by a document step, found by its key when the file keeps its rows.
inline TablaExportada TablaDeCopia(const QString &tabla, const QStringList &clave,
                                   const QString &titulo)
{
    TablaExportada t;
    t.tabla = tabla;
    t.clave = clave;
    t.titulo = titulo;
    return t;
}

// The run every export step shares, widget-free: the intermediate tables made when missing,
// the keep-data question, then each table copied row by row from the main connection into the
// intermediate database, with the cancel question between rows, and the end message titled with
// the step window's caption. The intermediate database is opened by the caller. Each source
// row with its companions is written in one transaction of the file, and a document's stamp
// follows in a short transaction of the company once the file holds it, so the file holds
// whole documents only and a stamp always means that its document is in the file.
class PasoExportacion final
{
public:
    enum class Fin {
        // No intermediate database, or a table that could not be made: nothing copied, nothing
        // more told.
        SinTemporaria,
        Terminado,
        Interrumpido,
    };

    explicit PasoExportacion(QString titulo);

    // Receives the progress labels (0 key, 1 description, 2 phase) as they change.
    void AlMostrar(std::function<void(int, const QString &)> etiqueta);
    // "&Cancelar" during the run: the user is asked before the next row.
    void Cancelo() { m_cancelado = true; }
    // Asked between rows whether the user pressed "&Cancelar" meanwhile, for a window whose
    // run notes the request itself.
    void AlPedirCancelacion(std::function<bool()> pedida) { m_pedida = std::move(pedida); }

    // `tablas` are made in the intermediate database in their order; the keep-data question is
    // asked of each of `previas`, then of `principal`, whose answer holds for the whole run;
    // `copias` are copied in their order. The file records the run as the export of
    // `principal` and of each of `previas`.
    Fin Corro(const QStringList &tablas, const QString &principal,
              const QList<TablaExportada> &copias, const QStringList &previas = {});

    // A document step's run on the same frame, for a step that writes its documents itself:
    // `tablas` made and the keep-data question asked of `principal` as above, then `documentos`
    // walks the step's documents, asking Detengo() before each and copying its rows with
    // CopioFila(); it answers false when the run failed.
    Fin CorroDocumentos(const QStringList &tablas, const QString &principal,
                        const std::function<bool()> &documentos);
    // Asks when the user pressed "&Cancelar"; true when the run stops.
    bool Detengo();
    // One source row written into the intermediate table `t.tabla` (over the row of the same key
    // when the user keeps the table's rows, or when `t.reemplaza` or `porClave` says the key must
    // always find it), tried again while it fails; false when given up.
    bool CopioFila(const TablaExportada &t, Recordset &origen, bool porClave = false);
    void Muestro(int etiqueta, const QString &texto) const;

    // Rows written into the intermediate database, and documents or rows given up, in the last
    // run.
    int Escritas() const { return m_escritas; }
    int NoEscritas() const { return m_noEscritas; }

private:
    bool CopioTabla(const TablaExportada &t);
    // The run both entries share; the keep-data question is asked of `previas` before
    // `principal`.
    Fin Corrida(const QStringList &tablas, const QString &principal, const QStringList &previas,
                const std::function<bool()> &documentos);
    // The source row and its companions in one transaction of the file; false when the run
    // stops.
    bool CopioDocumento(const TablaExportada &t, Recordset &origen);
    // A companion's rows of the document; `detenido` when the user stopped the run among them.
    bool CopioCompaniera(const TablaExportada &t, int &escritas, bool &detenido);
    bool EscriboFila(const TablaExportada &t, Recordset &origen);
    // The file's row of the source row's key into `destino`, or none when the file's rows are
    // not looked up; false when the file could not be read.
    static bool LeoEnArchivo(const TablaExportada &t, const Recordset &origen, Recordset &destino);
    bool Estampo(const TablaExportada &t, const Recordset &origen);

    QString m_titulo;
    std::function<void(int, const QString &)> m_etiqueta;
    std::function<bool()> m_pedida;
    bool m_cancelado = false;
    bool m_interrumpido = false;
    int m_escritas = 0;
    int m_noEscritas = 0;
};

} // namespace Consolidador
