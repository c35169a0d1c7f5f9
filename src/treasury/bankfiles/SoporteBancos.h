#pragma once

#include "ArchivosDeSalida.h"
#include "PaginasListado.h"
#include "RegistroFijo.h"
#include "ResumenArchivos.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Recordset;
class clsConexion;
struct RegistroListado;

// The frame every bank payment file runs in, apart from the window: the selection of the
// supplier payments of one bank account, the files written whole under temporary names, the
// control listing, and the marks of exactly the lines written. A writer gives what its bank
// differs in (`Escritor`): the columns it reads, the records of a line, what completes its
// files, and the counters it keeps in the coded table.
//
// What a completed run changes lands together: the lines' sent date (`MOVFDOSI.FECBANCO`), the
// suppliers' reported date (`PROVEEDO.FECINFBCO`) and the writer's counters commit in one
// transaction, and only then do the files take their names; a file that cannot take its name
// undoes the marks. So a bank file never exists with its lines unmarked, and a cancelled or
// failed run leaves no file, no mark and its counters as they were.
namespace SoporteBancos {

// What a run is told when a line or counter it read changed meanwhile.
inline const QString kOtroPuesto =
    QStringLiteral("Otro puesto envió pagos de este soporte mientras se generaba.");

// The process state of the tab: which lines are selected by their sent date.
enum class Proceso { NoEnviados, Enviados, Ambos };

struct Pedido
{
    QString titulo; // the window's caption: the title of every message
    QString cuenta; // the firm's funds account at the bank
    QDate desde, hasta;
    Proceso proceso = Proceso::NoEnviados;
    QStringList codigos; // the value codes, the normal one first
    QStringList formas;  // the payment forms the bank takes
    QDate fecha;         // the run's date: the stamp of the lines, "today" in the files
    QTime hora;          // the run's time of day, for the headers that carry it
    QString carpeta;     // the folder of the files
};

// A payment line's key, and the sent date it was read with.
struct ClaveLinea
{
    QString cuenta;
    QDate fecha;
    QString codigo, casa, numero, letra, rng;
    QDate enviada; // invalid: not sent when read
};

// A writer's counter in the coded table, written with the marks and put back when the files
// cannot take their names.
struct Contador
{
    std::function<bool(clsConexion &)> grabo;
    std::function<bool(clsConexion &)> deshago;
};

enum class Resultado {
    Hecho,    // files named, lines marked
    SinPagos, // nothing to send: no mark, and no file but the ones that stand empty
    Cancelado,
    Fallido // refused, stopped or failed: no file, no mark (the user was told)
};

// A voucher the payment of a line settles, as the supplier's account applied it: the voucher's
// number and type (those of its head row; the row's own number and no type when the head is
// gone), and the amount applied.
struct Aplicacion
{
    QString nroReal;
    QString tipo; // empty when the head row is gone
    double total = 0;
    QDate emision;     // the voucher's issue date (the row's own when its head is gone)
    QString codigo;    // the row's own voucher code (CODAPLICAD)
    QDate vence;       // the voucher's due date (the row's own when its head is gone)
    QString codCabeza; // the code of the voucher the row belongs to (CODCABEZA)
};

// A row of the supplier's account that belongs to a payment, by its document: the head row of the
// voucher the row settles, or the row itself for the payment's own head row and when that head
// row is gone (then without a type).
struct ComprobantePagado
{
    QDate emision, vence;
    QString tipo;        // the document's voucher type; empty when its head row is gone
    QString descripcion; // the first 15 characters of the type's name; blank without them
    QString signo;       // "DB" for a type that subtracts, else "CR"
    QString clase;       // the type's kind (positions 16-17 of its row)
    QString letra, numero;
    double total = 0;     // the row's amount, signed
    bool deOtro = false;  // it settles another voucher, not the payment's own head row
    bool conTipo = false; // the type has its row in the coded table
};

class Corrida final
{
public:
    Corrida(Pedido pedido, ArchivosDeSalida &archivos);

    const Pedido &pedido() const { return m_pedido; }
    ArchivosDeSalida &archivos() { return m_archivos; }
    // The path of a file of the run in the tab's folder.
    QString Ruta(const QString &nombre) const;

    // Opens the selection: the line's key columns (and its sent date as FECBANCOLEIDA), then
    // `columnas` of MOVFDOSI and PROVEEDO, every value of the request bound; in the common order
    // (supplier, then the line's key) unless the writer gives its own.
    void Selecciono(Recordset &rst, const QString &columnas, const QString &orden = {}) const;

    // The current line of the selection was written: its key is kept for the marking.
    void Anoto(const Recordset &rst);
    // The supplier is stamped as reported to the bank, with that date, on a completed run.
    void AnotoProveedor(const QString &numero, const QDate &fecha);
    bool Informado(const QString &numero) const;
    qint32 Escritas() const { return static_cast<qint32>(m_lineas.size()); }
    const std::vector<ClaveLinea> &Lineas() const { return m_lineas; }

    // The record of a payment line; nothing, after a message naming the payment, when a value
    // does not fit its field ("El importe del pago ... no cabe en el archivo." for an amount).
    // Fixed-width unless the bank's file is delimited; ended by CR LF unless the bank's records
    // end otherwise.
    std::optional<QByteArray>
    Registro(const RegistroFijo::Tabla &tabla, const std::vector<RegistroFijo::Valor> &valores,
             const Recordset &linea, RegistroFijo::Forma forma = RegistroFijo::Forma::Fijo,
             RegistroFijo::FinLinea fin = RegistroFijo::FinLinea::CRLF) const;
    // A record of the run's own (a header or trailer); nothing, after a message, when a value
    // does not fit.
    std::optional<QByteArray> Registro(const RegistroFijo::Tabla &tabla,
                                       const std::vector<RegistroFijo::Valor> &valores,
                                       RegistroFijo::Forma forma = RegistroFijo::Forma::Fijo) const;
    // Tells that a value does not fit the file: of that payment line (none: of the tab's
    // parameters), an amount or another value, for that reason.
    void NoCabe(const Recordset *linea, bool importe, const QString &motivo) const;
    // A parameter of the tab zero-filled to its field into `salida`: false, after a message
    // naming it (`dato`, "El número de cliente"), when it is longer.
    bool CerosParametro(const QString &texto, int ancho, const char *dato, QString &salida) const;
    // A message of the run, under the window's caption.
    void Informo(const QString &texto) const;
    // The files of the run's folder left empty, in place of any an earlier run left there; false
    // when one could not be written (told).
    bool DejoVacios(const QStringList &nombres);

    // Ends a run whose files are written: marks, stamps and counters in one transaction, then
    // the files named. Hecho, SinPagos (nothing written: the files dropped), or Fallido (told):
    // a mark that fails, a line another workstation stamped meanwhile, a commit or a file that
    // fails.
    Resultado Termino(const Contador &contador = {});

    // The vouchers the payment of the current line settles, in the account's key order. The
    // supplier account's rows of the request's period under the codes of the bank account's
    // payments are read once, on the first line that asks:
    // a payment's rows are found by its number, which no index of the account holds, so a
    // statement per line would walk the supplier's whole account each time.
    const std::vector<Aplicacion> &Aplicaciones(const Recordset &linea);
    // The payment's own head row and the rows it settles, as ComprobantesDelPago gives them, of
    // the payment of the current line. The accounts of the suppliers the bank account paid in
    // the request's period are read once, under their payments' codes, on the first line that
    // asks: no index of the account begins with the voucher a row settles, so a statement per
    // line walked the supplier's whole account each time.
    const std::vector<ComprobantePagado> &Comprobantes(const Recordset &linea);

private:
    bool marco(clsConexion &cn, const Contador &contador);
    void desmarco(clsConexion &cn, const Contador &contador);

    Pedido m_pedido;
    ArchivosDeSalida &m_archivos;
    std::vector<ClaveLinea> m_lineas;
    std::vector<std::pair<QString, QDate>> m_proveedores;
    std::vector<std::pair<QString, QVariant>> m_informados; // supplier, FECINFBCO before
    std::optional<QHash<QString, std::vector<Aplicacion>>> m_aplicaciones;        // by payment
    std::optional<QHash<QString, std::vector<ComprobantePagado>>> m_comprobantes; // by payment
};

// A bank's run begun from the window's request: the request given the payment forms the bank
// takes, the run's files under the window's caption, and the frame the bank's writer works on.
class Envio final
{
public:
    Envio(Pedido pedido, QStringList formas);

    Corrida &corrida() { return m_corrida; }

private:
    ArchivosDeSalida m_archivos;
    Corrida m_corrida;
};

// What every bank's writer stands on: the run's frame and the tab's parameters of its bank.
template <class Parametros> class EscrituraBanco
{
public:
    EscrituraBanco(Corrida &c, const Parametros &p) : m_c(c), m_p(p) {}

protected:
    Corrida &m_c;
    const Parametros &m_p;
};

// A running number kept in a row of the coded table, at `ancho` characters from `posicion`
// (1-based): the row as the run began is `leida`; `valor` gives the text the run leaves there.
// Written with the marks only while the row still holds what the run read, else the run is
// refused ("Otro puesto ..."), since another run took numbers meanwhile; put back when the
// files cannot take their names.
Contador ContadorEnTablas(const Corrida &corrida, const QString &clave, int posicion, int ancho,
                          const QString &leida, std::function<QString()> valor);

// The control listing of a run on its pages: under the company, date and title, the bank's
// account lines, the rule, the column header and the rule again.
class ListadoSoporte final
{
public:
    // The heading of its pages: the common one of the bank files, or the bank's own (the
    // company and the page number, the company's address and the listing date, the title from
    // the first column) over the rules and the column header, and an empty line.
    enum class Encabezado { Comun, Propio };

    ListadoSoporte(RegistroListado &r, const QString &titulo, QStringList cuenta, QString columnas,
                   Encabezado encabezado = Encabezado::Comun);

    // A detail line, a page begun first when the page is full. False when the listing stopped.
    bool Detalle(const QString &linea);
    // The rule, "  TOTAL", the blanks and the amount in 16 characters, the rule.
    bool Total(int blancos, double total);
    // The rule and a total line of the bank's own.
    bool Total(const QString &linea);
    bool Impreso() const { return m_paginas.impreso(); }
    // Ends the listing: kept when `bien`, else discarded.
    bool Termino(bool bien);

    static QString Guiones() { return QString(131, QLatin1Char('-')); }

private:
    void encabezadoPropio();

    RegistroListado &m_r;
    QString m_titulo;
    QStringList m_cuenta;
    QString m_columnas;
    PaginasListado m_paginas;
};

// What a bank's writer gives the frame.
struct Escritor
{
    // Checks the tab's parameters before anything is read; false when one does not fit (told).
    std::function<bool()> preparo;
    QString columnas; // read besides the key columns
    QString orden;    // empty: the common order
    // Writes the current line's records; answers its detail line, or nothing when the run is
    // refused (the user was told).
    std::function<std::optional<QString>(const Recordset &)> linea;
    // After the last line: puts the headers and trailers and writes the files. False when
    // refused or failed (told).
    std::function<bool()> completo;
    std::function<double()> total;
    int blancosTotal = 0;
    // Some banks take no file whose total is not above zero: nothing is written or marked.
    bool totalPositivo = false;
    // A bank's own total line, printed under the rule in place of the common one.
    std::function<QString(double)> lineaTotal;
    Contador contador;
    // Some banks' writers do not ask after each line: a cancel asked meanwhile is confirmed
    // at the end.
    bool preguntaPorLinea = true;
    // Some banks' files are ordered otherwise than the lines are read: their writers list the
    // lines themselves as they complete the files, in the files' order.
    bool listaAlCompletar = false;
    // Some banks' files stand, empty, after a run with nothing to send: an earlier run's files,
    // already sent, are not left there to be taken for this one's and sent again. Their names.
    QStringList vaciosSinEnvio;
};

// A writer's steps taken from its run's object, which has Linea(const Recordset &), Completo()
// and Total(), and Preparo() when the bank's parameters are checked.
template <class Escritura> Escritor EscritorDe(Escritura &w, QString columnas, int blancosTotal)
{
    Escritor e;
    if constexpr (requires { w.Preparo(); })
        e.preparo = [&w] { return w.Preparo(); };
    e.columnas = std::move(columnas);
    e.linea = [&w](const Recordset &rst) { return w.Linea(rst); };
    e.completo = [&w] { return w.Completo(); };
    e.total = [&w] { return w.Total(); };
    e.blancosTotal = blancosTotal;
    return e;
}

// The run: the writer's parameters checked, the selection line by line, each line written and
// listed, the cancel asked for confirmed, then the files completed, marked and named, and the total
// listed. The listing is kept only for a run that is Hecho.
Resultado Corro(Corrida &corrida, ListadoSoporte &listado, const Escritor &escritor,
                const std::function<bool()> &cancelacionPedida);

// The name and tax identifier of the supplier of the current payment line (RAZONSOC and CUIT
// of the selection): for an occasional supplier ("99..."), whose master holds a generic name,
// those his payment's voucher in the supplier account kept, when it holds them.
void DatosCtaCte(const Recordset &linea, QString &nombre, QString &cuit);

// What the bank is to be told of the supplier of a line, by the date it was last sent
// (`FECINFBCO`) and the date it was last changed (`FECMOD`): all of it when never sent or sent
// within the request's period (that period sent again), its change when changed since, or
// nothing.
enum class Novedad { Ninguna, Alta, Cambio };
Novedad AccionBeneficiario(const Recordset &linea, const Pedido &pedido);

// The head row of the voucher a row of the supplier's account belongs to (its NROREAL, LETRA,
// CODAPLICAD, FECEMISION and FECVENC); false when it is gone.
bool LeoCabeza(const Recordset &fila, Recordset &cabeza);

// The payment voucher's own head row and one row per voucher it settles (supplier, the payment's
// voucher code, and its branch and number as head or as applied), in the account's key order.
std::vector<ComprobantePagado> ComprobantesDelPago(const QString &proveedor, const QString &codigo,
                                                   const QString &voucher);

// A column of the selection (`Corrida::Selecciono`) counting, as RETENCIONES, the supplier's
// withholdings dated the line's day for its payment order: read with the lines, where a
// statement per line would cost the run a round trip each.
QString ColumnaRetenciones();

// The supplier's gross-income withholdings ("G") of that code not annulled, from the first day
// of the date's month to the day before, and those of the day itself up to that certificate
// number (compared as text), summed and rounded.
double AcumuladoRetencion(const QString &proveedor, const QDate &fecha, const QString &certificado,
                          const QString &codigo);

} // namespace SoporteBancos
