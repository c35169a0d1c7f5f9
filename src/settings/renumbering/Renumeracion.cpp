/*
 * Changes a code or a voucher number in the tables that hold it, all in one transaction.
 * SentenciasCodigo and SentenciasComprobante only build the UPDATE statements, the first from the
 * column lists below and the second from the voucher's identity; Ejecuto runs either set after a
 * last check that the new value is free. RenumeroCodigo also logs each statement in RENUMERAR and,
 * once committed, sends a notice and renames the attached images. The same column lists feed the
 * schema registered through RegistroTablas, so a column added to a list is both renumbered and
 * described.
 */
#include "Renumeracion.h"

#include "ClsCuentaCorriente.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ClsMovfdosc.h"
#include "ClsPdcabeza.h"
#include "ClsPditems.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "ImagenesAdjuntos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselSeries.h"
#include "Transaccion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Renumeracion {

namespace {

// The lists are read while the tables are registered, before the program's globals may have
// been built: they are made on first use.
constexpr char kConVendedor[] = "(VENDEDOR<>'' AND VENDEDOR IS NOT NULL)";
// The exact complement of the condition above, so each ITCABEZA row falls on one side: with a
// VENDEDOR its CLIENTE is renumbered as a customer, and with an empty or null one as a supplier.
constexpr char kSinVendedor[] = "(VENDEDOR='' OR VENDEDOR IS NULL)";
// Statement 3 of a customer: every customer without a current-account number takes its own.
constexpr char kCuentaPropia[] = "*NUMCTACTE";

// Describes one column to renumber. The condition is SQL added after an AND, or the kCuentaPropia
// mark; an installation restricts the column to companies whose NMOD equals it, and an empty one
// applies everywhere.
Columna c(const char *tabla, const char *columna, const char *condicion = "",
          const char *instalacion = "")
{
    return {QString::fromLatin1(tabla), QString::fromLatin1(columna),
            QString::fromLatin1(condicion), QString::fromLatin1(instalacion)};
}

// A table appears once for each of its columns that holds an article code, and each entry becomes
// its own UPDATE. COMPOSIC therefore gets three, and a row whose PRODUCTO and SUSTITUTO are both
// the old code ends up with both changed.
const std::vector<Columna> &kArticulo()
{
    static const std::vector<Columna> lista = {
        c("ARTICULO", "NUMERO"),
        c("COMPOSIC", "PRODUCTO"),
        c("COMPOSIC", "MATPRIMA"),
        c("COMPOSIC", "SUSTITUTO"),
        c("DESPACHO", "ARTICULO"),
        c("INVENTAR", "ARTICULO"),
        c("ITITEMS", "ARTICULO"),
        c("ITSERIE", "ARTICULO"),
        c("LISTAS", "ARTICULO"),
        c("NROSERIE", "ARTICULO"),
        c("OCITEMS", "ARTICULO"),
        c("OIITEMS", "ARTICULO"),
        c("ORDPROD", "ARTICULO"),
        c("RCAITEMS", "ARTICULO"),
        c("REQITEMS", "ARTICULO"),
        c("RPAITEMS", "ARTICULO"),
        c("PDITEMS", "ARTICULO"),
        c("STOCK", "ARTICULO"),
        c("DESCRIPCIONES", "ARTICULO"),
        c("DEPOSITOS", "ARTICULO"),
        c("CONDFACTI", "ARTICULO", "", "RUMB"),
        c("CONDFACTI", "ARTABONO", "", "RUMB"),
        c("LOGPREFACT", "ARTICULO", "", "RUMB"),
        c("MANIFI", "ARTICULO", "", "RUMB"),
        c("MANIFNACI", "ARTICULO", "", "RUMB"),
        c("RESIDUO", "ARTICULO", "", "RUMB"),
        c("SERVRECI", "PRODUCTO", "", "RUMB"),
        c("RARTPROV", "ARTICULO", "", "MEGO"),
        c("SUSTITUTOS", "ARTICULO", "", "WERN"),
        c("SUSTITUTOS", "SUSTITUTO", "", "WERN"),
    };
    return lista;
}

// The order of the first three entries matters, because the third copies NUMERO. Renumbering 100
// to 200 for a customer with an empty NUMCTACTE, the first sets NUMERO to 200, the second does not
// match the empty column, and the third fills it with 200. Columns shared with suppliers carry a
// condition, such as COPORIGEN='C', so that a supplier with the same code is left alone.
const std::vector<Columna> &kCliente()
{
    static const std::vector<Columna> lista = {
        c("CLIENTES", "NUMERO"),
        c("CLIENTES", "NUMCTACTE"),
        c("CLIENTES", "NUMCTACTE", kCuentaPropia),
        c("CLTESPERCEP", "CLIENTE"),
        c("CTACLI", "CLIENTE"),
        c("CTACLI", "NROREALCLI"),
        c("CTACLICOMP", "CLIENTE"),
        c("CTACLICOMP", "NROREALCLI"),
        c("CTACLITASAS", "CLIENTE"),
        c("CTACLIRETEN", "CLIENTE"),
        c("CTACLIPERCEP", "CLIENTE"),
        c("EMAILSCLTE", "CLIENTE"),
        c("ITCABEZA", "CLIENTE", kConVendedor),
        c("LISTAS", "CLIENTE"),
        c("MOVFDOSI", "CTAASOC", "COPASOC='C'"),
        c("NROSERIE", "CLIENTE"),
        c("OICABEZA", "CLIENTE"),
        c("PDCABEZA", "CLIENTE"),
        c("PDITEMS", "CLIENTE"),
        c("SERVICIO", "CLIENTE"),
        c("SERVICIOIT", "CLIENTE"),
        c("VALOR", "CTAORIGEN", "COPORIGEN='C'"),
        c("VALOR", "CTADESTINO", "COPDESTINO='C'"),
        c("DESCRIPCIONES", "CLIPROV", "TIPO='C'"),
        c("COBRANZAS", "CLIENTE"),
        c("CLTEVEND", "CLIENTE"),
        c("CLIENTES", "AUXILIAR1", "", "RUMB"),
        c("CERTIFC", "CLIENTEREM", "", "RUMB"),
        c("CERTIFC", "GENERADOR", "", "RUMB"),
        c("CERTIFI", "CLIENTE", "", "RUMB"),
        c("CONDFACTC", "CLIENTE", "", "RUMB"),
        c("CONDFACTI", "CLIENTE", "", "RUMB"),
        c("SERVRECC", "CLIENTE", "", "RUMB"),
        c("SERVRECI", "CLIENTE", "", "RUMB"),
        c("MANIFC", "CLIENTE", "", "RUMB"),
        c("MANIFI", "CLIENTE", "", "RUMB"),
        c("MANIFI", "CLIENTEMC", "", "RUMB"),
        c("MANIFI", "CLIENTEREM", "", "RUMB"),
        c("MANIFNACI", "GENERADOR", "", "RUMB"),
        c("LOGPREFACT", "CLIENTE", "", "RUMB"),
        c("LOGPREFACT", "CLIENTEREM", "", "RUMB"),
    };
    return lista;
}

// The counterpart of the customer list for the shared columns: VALOR, MOVFDOSI and DESCRIPCIONES
// are filtered by 'P' here and by 'C' there, and ITCABEZA by the missing VENDEDOR. A change to the
// condition of one list has to be matched in the other, or rows would be renumbered twice or not
// at all.
const std::vector<Columna> &kProveedor()
{
    static const std::vector<Columna> lista = {
        c("ARTICULO", "PROVEEDOR"),
        c("CTAPRO", "PROVEEDOR"),
        c("CTAPROCOMP", "PROVEEDOR"),
        c("CTAPROTASAS", "PROVEEDOR"),
        c("DESPACHO", "PROVEEDOR"),
        c("IMPUTAC", "PROVEEDOR"),
        c("ITCABEZA", "CLIENTE", kSinVendedor),
        c("MOVFDOSI", "CTAASOC", "COPASOC='P'"),
        c("NROSERIE", "PROVEEDOR"),
        c("OCCABEZA", "PROVEEDOR"),
        c("OCITEMS", "PROVEEDOR"),
        c("OICABEZA", "PROVEEDOR"),
        c("OICABEZA", "DESPACHANTE"),
        c("OIITEMS", "PROVEEDOR"),
        c("OPCABEZA", "PROVEEDOR"),
        c("OPITEMS", "PROVEEDOR"),
        c("REQITEMS", "PROVEEDOR"),
        c("REQPROV", "PROVEEDOR"),
        c("RPAITEMS", "PROVEEDOR"),
        c("PROVEEDO", "NUMERO"),
        c("RETENCIO", "PROVEEDOR"),
        c("RETENCIO", "INTEGRANTE"),
        c("VALOR", "CTAORIGEN", "COPORIGEN='P'"),
        c("VALOR", "CTADESTINO", "COPDESTINO='P'"),
        c("DESCRIPCIONES", "CLIPROV", "TIPO='P'"),
        c("PROVPERCEP", "PROVEEDOR"),
        c("CTAPROPERCEP", "PROVEEDOR"),
        c("EMAILSPROV", "PROVEEDOR"),
        c("PROVPARSOC", "PROVEEDOR"),
        c("PROVPARSOC", "INTEGRANTE"),
        c("NOTAPEDIDO", "PROVEEDOR", "", "ZALK"),
    };
    return lista;
}

// These columns do not identify a serial number by themselves: SentenciasCodigo adds the article
// to each WHERE, because two articles may carry the same serial.
const std::vector<Columna> &kSerie()
{
    static const std::vector<Columna> lista = {c("NROSERIE", "NUMERO"), c("ITSERIE", "NROSERIE")};
    return lista;
}

// What sets one kind of code apart from the others. The label and titles hold accented letters and
// are decoded as UTF-8, while the kind and the table name are plain ASCII.
struct Clase
{
    const char *tipo;
    const char *etiqueta;
    const char *titulo;
    // Identifies the event under which the notice is sent.
    const char *evento;
    // The table whose NUMERO column is the code itself: it is held and searched to decide whether
    // a new code is free.
    const char *maestro;
    // Used as the input limit when the schema gives none, and as the width with which the listed
    // columns are registered.
    int largo; // of the code, in the schema
};

const Clase kClases[] = {
    {"A", "Artículo", "Renumerar Artículo", "2010101", "ARTICULO", 20},
    {"C", "Cliente", "Renumerar Cliente", "3020101", "CLIENTES", 10},
    {"P", "Proveedor", "Renumerar Proveedor", "5010101", "PROVEEDO", 7},
    {"NS", "Número de Serie", "Renumerar Número de Serie", "2030101", "NROSERIE", 15},
};

// The comparison is exact, so "c" or "A " finds nothing. An unknown kind gives nullptr, which
// callers test before using the entry.
const Clase *clase(const QString &tipo)
{
    for (const Clase &k : kClases)
        if (tipo == QLatin1String(k.tipo))
            return &k;
    return nullptr;
}

// Reads the global pointer on each call, so the connection must exist before any function here
// that reaches the database is used.
clsConexion &conexion()
{
    return *ConexionGestion;
}

// The tables where the duplicate checks look for a voucher's number.
const QStringList &tablasDeNumeros()
{
    static const QStringList tablas = {QStringLiteral("CTACLI"),     QStringLiteral("CTACLICOMP"),
                                       QStringLiteral("CTAPROCOMP"), QStringLiteral("ITCABEZA"),
                                       QStringLiteral("ITITEMS"),    QStringLiteral("PDCABEZA"),
                                       QStringLiteral("CONTROL")};
    return tablas;
}

QString hoy()
{
    return RutinasBaseDatos::HoySQL();
}

// The statement as the log keeps it: each "?" replaced by its value's literal.
QString conValores(const QString &texto, const QVariantList &valores)
{
    QString escrito;
    qsizetype v = 0;
    for (const QChar ch : texto) {
        // Values are taken in order, one for each mark, so the statement must not contain a "?"
        // that is not a parameter. Once the values run out, further marks are copied as they are.
        if (ch == QLatin1Char('?') && v < valores.size()) {
            const QVariant &valor = valores[v++];
            if (valor.metaType().id() == QMetaType::QDate)
                escrito += RutinasBaseDatos::FechaSQL(valor.toDate());
            else if (valor.isNull())
                escrito += QStringLiteral("NULL");
            else
                escrito += RutinasBaseDatos::ComillasSQL(valor.toString());
        } else {
            escrito += ch;
        }
    }
    return escrito;
}

// Keeps the parameterised text and values for running, next to the written-out text for the log.
// Both come from the same arguments, so the log shows the values that were bound.
Sentencia sentencia(const QString &texto, const QVariantList &valores)
{
    return {texto, valores, conValores(texto, valores)};
}

QVariant texto(const QString &valor)
{
    return RutinasBaseDatos::ValorTexto(valor);
}

} // namespace

bool TipoValido(const QString &tipo)
{
    return clase(tipo) != nullptr;
}

// An unknown kind gets an empty list that lives as long as the program, so the returned reference
// stays valid and SentenciasCodigo builds no statements from it.
const std::vector<Columna> &Lista(const QString &tipo)
{
    static const std::vector<Columna> ninguna;
    if (tipo == QLatin1String("A"))
        return kArticulo();
    if (tipo == QLatin1String("C"))
        return kCliente();
    if (tipo == QLatin1String("P"))
        return kProveedor();
    if (tipo == QLatin1String("NS"))
        return kSerie();
    return ninguna;
}

QString Etiqueta(const QString &tipo)
{
    const Clase *k = clase(tipo);
    return k ? QString::fromUtf8(k->etiqueta) : QString();
}

QString Titulo(const QString &tipo)
{
    const Clase *k = clase(tipo);
    return k ? QString::fromUtf8(k->titulo) : QString();
}

// The registered schema decides and the figure in kClases is the fallback: for "C" it is the
// length of CLIENTES.NUMERO, or 10 when the schema returns none. An unknown kind gives 0, which
// FRMRenumera takes as no limit to set.
int Largo(const QString &tipo)
{
    const Clase *k = clase(tipo);
    if (k == nullptr)
        return 0;
    const int largo = Esquema::LargoDe(QString::fromLatin1(k->maestro), QStringLiteral("NUMERO"));
    return largo > 0 ? largo : k->largo;
}

// Builds the statements without touching the database, in the order of the list, which Ejecuto
// then keeps. The article matters only for serial numbers.
std::vector<Sentencia> SentenciasCodigo(const QString &tipo, const QString &actual,
                                        const QString &nuevo, const QString &articulo)
{
    std::vector<Sentencia> sentencias;
    const QString instalacion = DatosGenerales.NMOD.trimmed();
    for (const Columna &col : Lista(tipo)) {
        // Columns of another installation are passed over, so no statement names a table or column
        // that this company is not listed as having.
        if (!col.instalacion.isEmpty() && col.instalacion != instalacion)
            continue;
        // The mark is not SQL and has to be caught before the general case, which would append it
        // after an AND. The statement takes no values and reaches every customer without an
        // account number, not just the renumbered one.
        if (col.condicion == QLatin1String(kCuentaPropia)) {
            sentencias.push_back(sentencia(
                QStringLiteral("UPDATE CLIENTES SET NUMCTACTE=NUMERO WHERE NUMCTACTE IS NULL OR "
                               "NUMCTACTE=''"),
                {}));
            continue;
        }
        // For the supplier entry VALOR.CTAORIGEN this gives "UPDATE VALOR SET CTAORIGEN=? WHERE
        // CTAORIGEN=? AND COPORIGEN='P'".
        QString t = QStringLiteral("UPDATE ") + col.tabla + QStringLiteral(" SET ") + col.columna +
                    QStringLiteral("=? WHERE ") + col.columna + QStringLiteral("=?");
        // The values follow the order of the marks: the new code for SET, then the old one for
        // WHERE. The article's value is appended last because its mark is added last.
        QVariantList valores{texto(nuevo), texto(actual)};
        if (!col.condicion.isEmpty())
            t += QStringLiteral(" AND ") + col.condicion;
        if (tipo == QLatin1String("NS")) {
            t += QStringLiteral(" AND ARTICULO=?");
            valores << texto(articulo);
        }
        sentencias.push_back(sentencia(t, valores));
    }
    return sentencias;
}

// Returns true when the code is taken, after telling the user, so callers only have to stop.
bool AvisoCodigoUsado(const QString &tipo, const QString &nuevo, const QString &articulo)
{
    if (!CodigoUsado(tipo, nuevo, articulo))
        return false;
    Dialogos::MsgBox(QStringLiteral("Ya existe el ") + Etiqueta(tipo) + QLatin1Char(' ') +
                         nuevo.trimmed() + QLatin1Char('.'),
                     Dialogos::Icono::Informacion, Titulo(tipo));
    return true;
}

// Looks in the kind's master table alone. A serial number counts as used only within the same
// article, and an unknown kind is reported as not used.
bool CodigoUsado(const QString &tipo, const QString &nuevo, const QString &articulo)
{
    const Clase *k = clase(tipo);
    if (k == nullptr)
        return false;
    QString t = QStringLiteral("SELECT NUMERO FROM ") + QString::fromLatin1(k->maestro) +
                QStringLiteral(" WHERE NUMERO=?");
    QVariantList valores{texto(nuevo)};
    if (tipo == QLatin1String("NS")) {
        t += QStringLiteral(" AND ARTICULO=?");
        valores << texto(articulo);
    }
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(rst, t, valores, conexion().TipoDeCursor,
                                           conexion().UbicacionCursor, conexion()) == 1;
}

// Writes one statement to the log through the same connection, so inside Ejecuto's transaction a
// rollback removes the log rows together with the changes they describe. An empty statement writes
// nothing and counts as success.
bool Renumeraciones(const QString &sentencia)
{
    if (sentencia.trimmed().isEmpty())
        return true;
    // The texts of the two autonumber helpers are joined to FECHA and to the date without a comma
    // here, so they have to bring their own whenever they are not empty.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("INSERT INTO RENUMERAR (") +
            RutinasBaseDatos::ColumnaAutonumerica(QStringLiteral("RENUMERA")) +
            QStringLiteral("FECHA,TABLA) VALUES (") +
            RutinasBaseDatos::ValorAutonumerico(QStringLiteral("RENUMERAR"),
                                                QStringLiteral("RENUMERA")) +
            hoy() + QStringLiteral(",?)"),
        QVariantList{sentencia}, conexion(), QStringLiteral("Renumeraciones"));
}

Resultado Ejecuto(const std::vector<Sentencia> &sentencias, const QString &titulo, bool conRegistro,
                  const std::function<void(const QString &)> &progreso,
                  const std::function<bool()> &libre)
{
    // A real transaction whatever the company's settings: a failure half-way must not leave a
    // code split between tables.
    Transaccion transaccion(conexion());
    // Nothing has been changed yet, so there is nothing to roll back.
    if (!transaccion.Iniciada())
        return Resultado::Cancelado;
    // The check runs inside the transaction and before the first statement. Its failure gives
    // Rechazado, which leaves the dialog open for another value, whereas a failed statement gives
    // Cancelado, which closes it.
    if (libre && !libre()) {
        transaccion.rollback();
        return Resultado::Rechazado;
    }
    for (const Sentencia &s : sentencias) {
        // The second word of the statement is taken as the table: "UPDATE CTACLI SET ..." reports
        // "CTACLI". Statements have to keep that form for the progress text to be right.
        if (progreso)
            progreso(s.texto.section(QLatin1Char(' '), 1, 1));
        // A statement marked unRegistro goes through EjecutoUnRegistro instead of the ordinary
        // call. The log row is written only after its statement succeeded, and a failure of either
        // one undoes everything done so far.
        if (!(s.unRegistro
                  ? RutinasBaseDatos::EjecutoUnRegistro(s.texto, s.valores, conexion(), titulo)
                  : RutinasBaseDatos::EjecutoSentencia(s.texto, s.valores, conexion(), titulo)) ||
            (conRegistro && !Renumeraciones(s.registro))) {
            transaccion.rollback();
            return Resultado::Cancelado;
        }
    }
    // A commit that fails is reported as Cancelado, so Terminado means the changes are really in
    // the database.
    return transaccion.commit() ? Resultado::Terminado : Resultado::Cancelado;
}

// Renumbers a code from the last check to the follow-up work outside the database. It returns
// Rechazado for an unknown kind, a master table that could not be held or a code already taken.
Resultado RenumeroCodigo(const QString &tipo, const QString &actual, const QString &nuevo,
                         const QString &articulo,
                         const std::function<void(const QString &)> &progreso)
{
    const Clase *k = clase(tipo);
    if (k == nullptr)
        return Resultado::Rechazado;
    const QString titulo = QStringLiteral("Renumeración ") + QString::fromUtf8(k->etiqueta);
    // The window checked the code before its question; another workstation may have taken it
    // while the question was open.
    const auto libre = [&] {
        // The master table is held first and searched afterwards; the other way round, another
        // workstation could add the code between the two steps. If it cannot be held, the search
        // is skipped.
        return RutinasBaseDatos::SostengoTablas(conexion(), {QString::fromLatin1(k->maestro)},
                                                titulo) &&
               !AvisoCodigoUsado(tipo, nuevo, articulo);
    };
    const Resultado r =
        Ejecuto(SentenciasCodigo(tipo, actual, nuevo, articulo), titulo, true, progreso, libre);
    if (r != Resultado::Terminado)
        return r;
    // The notice tells of what was done, so it goes out once the work is committed.
    const QString etiqueta = QString::fromUtf8(k->etiqueta);
    // A serial number is named together with its article, since the number alone does not identify
    // it; the other kinds give the old and the new code under their label.
    const QString aviso =
        tipo == QLatin1String("NS")
            ? QString(QStringLiteral("Artículo: ") + articulo.trimmed() +
                      QStringLiteral("\r\nNúmero de Serie: ") + actual.trimmed() +
                      QStringLiteral("\r\nNuevo Número de Serie: ") + nuevo.trimmed())
            : QString(etiqueta + QStringLiteral(": ") + actual.trimmed() +
                      QStringLiteral("\r\nNuevo ") + etiqueta + QStringLiteral(": ") +
                      nuevo.trimmed());
    FRMMailWinsock::SendMail(QString::fromLatin1(k->evento), aviso);
    // File renames cannot be rolled back, so they also wait for the commit. Serial numbers have no
    // images renamed here.
    if (tipo != QLatin1String("NS"))
        RenumeraImagen(tipo, actual.trimmed(), nuevo.trimmed());
    // In this installation a customer has a second set of images under the prefix "SR", renamed
    // with the same pair of codes.
    if (tipo == QLatin1String("C") && DatosGenerales.NMOD.trimmed() == QLatin1String("RUMB"))
        RenumeraImagen(QStringLiteral("SR"), actual.trimmed(), nuevo.trimmed());
    return r;
}

// Renames the images of a code, whose names begin with the kind followed by the code. Nothing is
// renamed unless both the old and the new stem are valid.
void RenumeraImagen(const QString &tipo, const QString &anterior, const QString &nuevo)
{
    const QString viejo = tipo + anterior;
    const QString otro = tipo + nuevo;
    if (!ImagenesAdjuntos::StemValido(viejo) || !ImagenesAdjuntos::StemValido(otro))
        return;
    const QString carpeta = ImagenesAdjuntos::CarpetaImagenes();
    const QDir dir(carpeta);
    for (const QString &archivo : ImagenesAdjuntos::Archivos(carpeta, viejo)) {
        // Whatever follows the old stem is kept: going from "A100" to "A2000", "A100.jpg" loses
        // its first four characters and becomes "A2000.jpg".
        const QString destino = otro + archivo.mid(viejo.size());
        // QFile::rename does not overwrite, so a name already in use makes it return false, and
        // the loop ends there.
        if (!QFile::rename(dir.filePath(archivo), dir.filePath(destino)))
            return;
    }
}

// Pads to exactly four characters: "3" becomes "0003" and an empty text "0000". The final true
// cuts a longer text to its first four.
QString Sucursal(const QString &texto)
{
    return texto.trimmed().rightJustified(4, QLatin1Char('0'), true);
}

// Pads to exactly eight characters: "123" becomes "00000123". An empty text becomes eight zeros,
// the value that Acepto and RenumeroComprobante refuse.
QString Numero(const QString &texto)
{
    return texto.trimmed().rightJustified(8, QLatin1Char('0'), true);
}

// Builds the statements that move a voucher from c.actual to nuevo, both twelve characters long.
// Nothing is run here, and historialSerie decides whether ITSERIE is included.
std::vector<Sentencia> SentenciasComprobante(const Comprobante &c, const QString &nuevo,
                                             bool historialSerie)
{
    const QString viejo = c.actual;
    const QVariant nue = texto(nuevo);
    const QVariant vie = texto(viejo);
    const QVariant cli = texto(c.cliente);
    const QVariant cod = texto(c.codigo);
    const QVariant let = texto(c.letra);
    // Some tables keep branch and number in separate columns, so both numbers are split as well:
    // "000300000123" gives "0003" and "00000123".
    const QVariant sucNueva = nuevo.left(4);
    const QVariant nroNuevo = nuevo.mid(4, 8);
    const QVariant sucVieja = viejo.left(4);
    const QVariant nroViejo = viejo.mid(4, 8);
    // Every voucher that reaches the customer's account, whatever its kind (invoices, notes,
    // receipts), has its one row of CTACLICOMP: finding none, the voucher was renumbered or
    // deleted by another workstation since the account showed it, and nothing is done. The
    // other statements may rightly find none: a voucher without rates, perceptions,
    // retentions, goods, serial numbers, orders or a fund movement, or not applied to any.
    std::vector<Sentencia> s;
    for (const ClsCtaclicomp::Sentencia &m :
         ClsCtaclicomp::SentenciasRenumerar(c.cliente, viejo, c.codigo, nuevo)) {
        s.push_back(sentencia(m.texto, m.valores));
        // Carries over which statement has to find its one row; Ejecuto reads the mark to choose
        // how to run it, and the ones added below do not set it.
        s.back().unRegistro = m.unaFila;
    }
    QStringList mercaderia{QStringLiteral("ITCABEZA"), QStringLiteral("ITITEMS")};
    if (historialSerie)
        mercaderia << QStringLiteral("ITSERIE");
    // The goods tables are matched by issue date, movement code, old number and letter together,
    // since the number alone can be shared by vouchers of another kind or letter.
    for (const QString &tabla : mercaderia)
        s.push_back(sentencia(QStringLiteral("UPDATE ") + tabla +
                                  QStringLiteral(" SET NROCOMP=? WHERE FECEMISION=? AND CODMOV=? "
                                                 "AND NROCOMP=? AND LETRA=?"),
                              {nue, c.fecha, cod, vie, let}));
    // Serial numbers are matched by clienteReal, unlike the orders and funds below, which use
    // cliente.
    s.push_back(sentencia(QStringLiteral("UPDATE NROSERIE SET COMSALIDA=? WHERE FECSALIDA=? AND "
                                         "COMSALIDA=? AND CLIENTE=?"),
                          {nue, c.fecha, vie, texto(c.clienteReal)}));
    for (const char *tipo : {"P", "R"})
        s.push_back(sentencia(QStringLiteral("UPDATE PDCABEZA SET FACTURA=? WHERE TIPO=? AND "
                                             "CLIENTE=? AND FACTURA=?"),
                              {nue, QString::fromLatin1(tipo), cli, vie}));
    // The voucher's fund movement moves with the values it brought in or took out, as the
    // movement's own renumbering moves them.
    for (const ClsMovfdosc::Sentencia &m : ClsMovfdosc::SentenciasRenumerar(
             c.fecha, c.codigo, viejo.left(4), viejo.mid(4, 8), c.letra, c.fecha, c.codigo,
             nuevo.left(4), nuevo.mid(4, 8), c.letra))
        s.push_back(sentencia(m.texto, m.valores));
    // Fund items that refer to this voucher as the one they apply to. COPASOC='C' keeps out a
    // supplier's item with the same account and number.
    s.push_back(sentencia(QStringLiteral("UPDATE MOVFDOSI SET SUCCOMP=?,NROCOMP=? WHERE "
                                         "COPASOC='C' AND CTAASOC=? AND CODCOMP=? AND SUCCOMP=? "
                                         "AND NROCOMP=?"),
                          {sucNueva, nroNuevo, cli, cod, sucVieja, nroViejo}));
    return s;
}

// Pads both parts and joins them, so "3" and "123" give "000300000123". A number of zeros is
// refused here too, before any transaction is opened.
Resultado RenumeroComprobante(const Comprobante &c, const QString &sucursal, const QString &numero)
{
    const QString nro = Numero(numero);
    if (nro == QLatin1String("00000000"))
        return Resultado::Rechazado;
    const QString nuevo = Sucursal(sucursal) + nro;
    const QString titulo = QStringLiteral("Renumeración");
    // Checked inside the transaction that renumbers, so that no other workstation gives a
    // voucher the number between the check and the statements.
    const auto libre = [&] {
        // The tables are held before either duplicate check reads them. The conditions stop at the
        // first that fails, and any failure ends as Rechazado with nothing changed.
        return RutinasBaseDatos::SostengoTablas(conexion(), tablasDeNumeros(), titulo) &&
               !RutinasDorsel::ControloNumeroDuplicado(
                   QStringLiteral("C"), c.cliente, nuevo, c.codigo, {}, {}, c.cliente, c.fecha,
                   c.letra, c.tipo, true, DatosGenerales.PAIS) &&
               !RutinasDorsel::ControloNumeroRealDuplicado(c.cliente, nuevo, c.tipo, c.letra, true);
    };
    // Unlike a code's renumbering, this one writes no rows to RENUMERAR and reports no progress.
    return Ejecuto(
        SentenciasComprobante(c, nuevo, DatosGenerales.HistorialSerie == QLatin1String("S")),
        titulo, false, {}, libre);
}

namespace {

void describoTablas()
{
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    // The goods vouchers and order documents whose codes and numbers it rewrites, whole.
    Esquema::Registro({ClsItcabeza::Descripcion(), ClsItitems::Descripcion(),
                       RutinasDorsel::TablaHistorialSeries(), ClsPdcabeza::Descripcion(),
                       ClsPditems::Descripcion()});
    std::vector<Esquema::Tabla> tablas;
    // Adds a column to its table, creating the table on first sight. The first description of a
    // column wins: VALOR.CTAORIGEN arrives from the customers with 10 characters and again from
    // the suppliers with 7, and stays at 10 because "C" precedes "P" in kClases.
    const auto agrego = [&tablas](const QString &tabla, Esquema::Columna columna) {
        for (Esquema::Tabla &t : tablas) {
            if (t.nombre != tabla)
                continue;
            for (const Esquema::Columna &ya : t.columnas)
                if (ya.nombre == columna.nombre)
                    return;
            t.columnas.push_back(std::move(columna));
            return;
        }
        tablas.push_back({tabla, {std::move(columna)}, {}, {}});
    };
    // Each code's columns, and those its conditions read.
    for (const Clase &k : kClases)
        for (const Columna &col : Lista(QString::fromLatin1(k.tipo))) {
            // Each listed column is as wide as the code it holds. A condition such as
            // "COPORIGEN='C'" also registers the part before the "=" as one character, and those
            // on VENDEDOR register that column; the kCuentaPropia mark matches neither test and
            // adds nothing. A new form of condition needs its own case here.
            agrego(col.tabla, Texto(col.columna, k.largo));
            if (col.condicion.startsWith(QStringLiteral("COP")) ||
                col.condicion.startsWith(QStringLiteral("TIPO")))
                agrego(col.tabla, Texto(col.condicion.section(QLatin1Char('='), 0, 0), 1));
            else if (col.condicion == QLatin1String(kConVendedor) ||
                     col.condicion == QLatin1String(kSinVendedor))
                agrego(col.tabla, Texto("VENDEDOR", 3));
        }
    agrego(QStringLiteral("NROSERIE"), Texto("ARTICULO", 20));
    // The voucher's columns.
    for (const char *col : {"APLICADO", "NROINTERNO", "NROREAL", "CABEZA"})
        agrego(QStringLiteral("CTACLI"), Texto(col, 12));
    agrego(QStringLiteral("CTACLI"), Texto("CODCABEZA", 2));
    agrego(QStringLiteral("CTACLI"), Texto("CODAPLICAD", 2));
    // NROINTERNO holds the whole twelve-character number, branch included.
    for (const char *tabla : {"CTACLICOMP", "CTACLITASAS", "CTACLIPERCEP", "CTACLIRETEN"}) {
        agrego(QString::fromLatin1(tabla), Texto("NROINTERNO", 12));
        agrego(QString::fromLatin1(tabla), Texto("CODIGO", 2));
    }
    agrego(QStringLiteral("CTACLICOMP"), Texto("NROREAL", 12));
    agrego(QStringLiteral("CTACLICOMP"), Texto("HASTAFAC", 8));
    agrego(QStringLiteral("NROSERIE"), Texto("COMSALIDA", 12));
    agrego(QStringLiteral("NROSERIE"), De("FECSALIDA", Tipo::Fecha));
    // Here the number is split as in SentenciasComprobante, four characters in CASA and eight in
    // NUMERO.
    for (const char *tabla : {"MOVFDOSI", "MOVFDOSC"}) {
        agrego(QString::fromLatin1(tabla), De("FECHA", Tipo::Fecha));
        agrego(QString::fromLatin1(tabla), Texto("CODIGO", 2));
        agrego(QString::fromLatin1(tabla), Texto("CASA", 4));
        agrego(QString::fromLatin1(tabla), Texto("NUMERO", 8));
        agrego(QString::fromLatin1(tabla), Texto("LETRA", 1));
    }
    // The width follows from the first letter: CODCOMP gets 2, SUCCOMP 4 and NROCOMP 8.
    for (const char *col : {"CODCOMP", "SUCCOMP", "NROCOMP"})
        agrego(QStringLiteral("MOVFDOSI"), Texto(col, col[0] == 'C' ? 2 : (col[0] == 'S' ? 4 : 8)));
    // The log of the statements run; a statement can be long.
    tablas.push_back(
        {QStringLiteral("RENUMERAR"),
         {De("RENUMERA", Tipo::Autonumerico), De("FECHA", Tipo::Fecha), Texto("TABLA", 4000)},
         {QStringLiteral("RENUMERA")},
         {}});
    Esquema::Registro(tablas);
}

} // namespace

// Passes the address of describoTablas instead of its result, so the tables are put together when
// Esquema calls it.
void RegistroTablas()
{
    Esquema::RegistroDiferido(&describoTablas);
}

} // namespace Renumeracion
