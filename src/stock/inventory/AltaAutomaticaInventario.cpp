/*
 * Loads inventory counts from a text file or workbook into INVENTAR in two passes. The first pass
 * reads the file to its end and collects the defects of its lines without writing; the second
 * opens it again and, inside one transaction, resolves article, deposit, dispatch and lot for a
 * line, then inserts or updates its count. ArchivoDeConteos gives both passes the same field order
 * whatever the file's kind. The flag `bien` carries a failure, a cancellation or a refusal by the
 * user down to the end of the run, where it decides between commit and rollback. The optional
 * listing follows the second pass and is closed before the transaction ends.
 */
#include "AltaAutomaticaInventario.h"

#include "Auditoria.h"
#include "ClsInventar.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "LineasDanadas.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselSeries.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QFile>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace AltaAutomaticaInventario {

namespace {

// Twelve zeros stand for no dispatch and for no lot alike, so that neither part of a count's key
// is left empty.
const QString kSinDespachoAlta = QStringLiteral("000000000000");

// Rounds to the decimals configured for quantities; applied to what is read and again to running
// sums, so that binary remainders do not build up.
double cantidadAlta(double v)
{
    return RutinasGenerales::RedondeoDecimales(v, DatosGenerales.DecimalCantidades);
}

// A quantity of the file: empty is 0; "." or "," before the decimals.
std::optional<double> numeroDeArchivoAlta(const QVariant &v)
{
    // A field past the end of a short line arrives here as an invalid value and so counts as 0,
    // not as an error.
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
        v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    QString t = v.toString().trimmed();
    if (t.isEmpty())
        return 0.0;
    // The comma is turned into a point only when there is no point: "1,5" reads as 1.5, while
    // "1.234,5" keeps both signs, fails to convert and is refused. A lone comma is therefore a
    // decimal one: "1,234" is 1.234.
    if (!t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// Gives an empty text for a field that is beyond the line's end, invalid or null, so callers need
// not check the line's length.
QString textoDeLinea(const Linea &l, int i)
{
    return i < l.size() && l[i].isValid() && !l[i].isNull() ? l[i].toString().trimmed() : QString();
}

// What refuses a line's fields before anything is loaded, empty when they read. A text line
// carries the article, deposit, dispatch, lot and date, then the fifteen sizes or the units and
// packages; a sheet's row may end before its last cells.
QString defectoAlta(const Linea &l, bool deTexto, bool talles, const Pedido &p)
{
    // Five fields identify the count; the upper limit is 20 with sizes (5 + 15) and 7 without (5 +
    // 2).
    const qsizetype minimo = 5;
    const qsizetype maximo = minimo + (talles ? 15 : 2);
    if (deTexto && l.size() < minimo)
        return QStringLiteral("tiene %1 campos y el registro lleva al menos %2.")
            .arg(l.size())
            .arg(minimo);
    if (deTexto && l.size() > maximo)
        return QStringLiteral("tiene %1 campos y el registro lleva a lo sumo %2.")
            .arg(l.size())
            .arg(maximo);
    // The line's date matters only when the window gives none. An empty one passes here and is met
    // in the second pass as "Fecha erronea", where the user may skip that line.
    if (!p.fecha.isValid() && !textoDeLinea(l, 4).isEmpty() &&
        !FechaDeArchivo(l.value(4)).isValid())
        return QStringLiteral("la fecha \"%1\" no es un día del calendario.")
            .arg(textoDeLinea(l, 4));
    // Stops at the shorter of the line and the limit, so extra cells of a sheet are ignored.
    // Fields are named from 1: index 5 is reported as field 6.
    for (qsizetype c = minimo; c < std::min(l.size(), maximo); ++c)
        if (!numeroDeArchivoAlta(l.value(c)))
            return QStringLiteral("la cantidad del campo %1 \"%2\" no es un número.")
                .arg(c + 1)
                .arg(textoDeLinea(l, int(c)));
    return {};
}

// Asked in both passes once a cancellation is requested; an answer other than Si lets the run go
// on.
bool confirmoCancelacionAlta()
{
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?.\r\n\r\nSi "
                                           "cancela el proceso todas las actualizaciones se "
                                           "descartarán."),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The listing of what the load did: one line per line added, changed or refused.
class ListadoNovedadesAlta final
{
public:
    // The heading callback captures `this`, so the object must stay where it was built: the run
    // constructs it in place inside its optional and does not move it.
    explicit ListadoNovedadesAlta(RegistroListado &r)
        : m_pag(r, QStringLiteral("Listado de Novedades de Alta Automatica de Toma de Inventario"),
                [this](bool primera) { encabezado(primera); })
    {
        // The row of cells is shared with the listing code. Here cells 1 to 6 hold the texts, 7
        // the units, 8 to 22 the fifteen sizes and 23 the remark.
        CeldasListado.assign(24, QString());
    }
    bool linea(const QString &articulo, const QString &descripcion, const QString &deposito,
               const QString &despacho, const QString &partida, const QString &fecha,
               double unidades, const std::array<double, 15> &talles, const QString &observacion)
    {
        const QString textos[] = {articulo, descripcion, deposito, despacho, partida, fecha};
        for (std::size_t c = 0; c < 6; ++c)
            CeldasListado[1 + c] = QStringLiteral("$") + textos[c];
        CeldasListado[7] = CeldaListado::Numero(unidades);
        for (std::size_t t = 0; t < 15; ++t)
            CeldasListado[8 + t] = CeldaListado::Numero(talles[t]);
        CeldasListado[23] = QStringLiteral("$") + observacion;
        // False when there is no room to be had or the line cannot be printed, which makes the run
        // stop. The printed line cuts long texts to their column widths and leaves out the sizes,
        // which go only to the cells.
        return m_pag.lugar() &&
               m_pag.linea(QString(articulo + QLatin1Char(' ') + descripcion)
                               .leftJustified(60, QLatin1Char(' '), true) +
                           QLatin1Char(' ') + deposito.leftJustified(2, QLatin1Char(' '), true) +
                           QLatin1Char(' ') + despacho.leftJustified(12, QLatin1Char(' '), true) +
                           QLatin1Char(' ') + partida.leftJustified(12, QLatin1Char(' '), true) +
                           QLatin1Char(' ') + fecha + QLatin1Char(' ') +
                           RutinasImpresion::FormateoImporte(DatosGenerales.DecimalCantidades,
                                                             unidades, 12) +
                           QLatin1Char(' ') + observacion);
    }
    // Meant for the end of a run that went well, since the totals it prints are those of the whole
    // load.
    bool resumen(int modificados, int altas)
    {
        const QString texto = QStringLiteral("** Registros Modificados= ") +
                              QString::number(modificados) + QStringLiteral("   Dados de Alta= ") +
                              QString::number(altas);
        CeldasListado[3] = QStringLiteral("$") + texto;
        return m_pag.lugar() && m_pag.linea(texto);
    }
    bool impreso() const { return m_pag.impreso(); }

private:
    void encabezado(bool primera)
    {
        // The column titles go into the cells once per listing; the ruled heading below is printed
        // at every call.
        if (primera && m_titulos) {
            const char *const titulos[] = {"Articulo", "Descripcion", "Deposito", "Despacho",
                                           "Partida",  "Fecha",       "Unidades"};
            for (std::size_t c = 0; c < 7; ++c)
                CeldasListado[1 + c] = QString::fromLatin1(titulos[c]);
            for (std::size_t t = 0; t < 15; ++t)
                CeldasListado[8 + t] = QStringLiteral("Talle %1").arg(t + 1);
            CeldasListado[23] = QStringLiteral("Observaciones");
            m_titulos = false;
        }
        const QString raya(131, QLatin1Char('-'));
        m_pag.linea(raya);
        m_pag.linea(QStringLiteral("Articulo Descripcion").leftJustified(60) +
                    QStringLiteral(" DP Despacho     Partida       Fecha       Unidades "
                                   "Observaciones"));
        m_pag.linea(raya);
    }

    PaginasListado m_pag;
    bool m_titulos = true;
};

} // namespace

// Date cells are taken as they are and a time of day is dropped; other values are read as text,
// reduced to plain digits and then cut into day, month and year.
QDate FechaDeArchivo(const QVariant &valor)
{
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate();
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    QString t = valor.toString().trimmed();
    static const QRegularExpression partes(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = partes.match(t);
    // Pads day and month to two digits so that both spellings meet in one form: "5/3/24" becomes
    // "050324".
    if (m.hasMatch())
        t = m.captured(1).rightJustified(2, QLatin1Char('0')) +
            m.captured(2).rightJustified(2, QLatin1Char('0')) + m.captured(3);
    static const QRegularExpression digitos(QStringLiteral("^\\d{6}(\\d{2})?$"));
    if (!digitos.match(t).hasMatch())
        return {};
    // A two-digit year is always of this century: "050324" gives 2024 and "050399" gives 2099.
    const int anio = t.size() == 8 ? t.mid(4).toInt() : 2000 + t.mid(4).toInt();
    // QDate itself rejects impossible days, so "31/02/2024" comes back invalid.
    return QDate(anio, t.mid(2, 2).toInt(), t.left(2).toInt());
}

bool ArchivoDeConteos::Abro(const QString &ruta, bool talles, QString &error)
{
    m_talles = talles;
    return m_filas.Abro(ruta, error);
}

bool ArchivoDeConteos::Siguiente(Linea &linea, QString &error)
{
    // A text line already has the fields in the expected order and goes through untouched.
    if (!m_filas.EsLibro())
        return m_filas.Siguiente(linea, error);
    QList<QVariant> fila;
    if (!m_filas.Siguiente(fila, error))
        return false;
    // A sheet's units and packages columns stand before its sizes, and are not read while the
    // sizes make the units.
    linea = fila.mid(0, 5);
    // Pads a short row to five fields so that the quantities appended next begin at index 5; with
    // three cells, two empty ones are added.
    while (linea.size() < 5)
        linea << QVariant();
    // With sizes, columns 5 and 6 are skipped and the sizes start at column 7; without them just
    // those two are taken. A row that ends earlier adds nothing, and the missing quantities later
    // read as 0.
    linea += m_talles ? fila.mid(7) : fila.mid(5, 2);
    return true;
}

qint64 ArchivoDeConteos::Hecho() const
{
    return m_filas.Hecho();
}

qint64 ArchivoDeConteos::Total() const
{
    return m_filas.Total();
}

// Leaves `terminado` false and both counts at 0 unless the commit succeeds. Problems with the
// file's form refuse it whole in the first pass; unknown articles or deposits are found in the
// second, where each is put to the user.
Resultado ProcesoAlta(const Pedido &pedido, RegistroListado *listado, const Avance &avance)
{
    clsConexion &cn = *ConexionGestion;
    Resultado res;
    QString error;
    const bool talles = cn.Talle;
    // The way out before the transaction exists: gives up the listing, if there is one, tells the
    // user and returns the still empty result. Once the transaction is open, the end of the
    // function does this work instead.
    const auto interrumpo = [&] {
        if (listado != nullptr)
            PaginasListado::Termino(*listado, false);
        Dialogos::MsgBox(QStringLiteral("Proceso Interrumpido"), Dialogos::Icono::Informacion,
                         kTitulo);
        return res;
    };
    // The whole file is read before the first count is loaded.
    {
        // Lives in its own block so that this reader is gone before the file is opened again for
        // loading.
        ArchivoDeConteos revision;
        bool bien = revision.Abro(pedido.archivo, talles, error);
        LineasDanadas danadas;
        for (Linea l; bien && revision.Siguiente(l, error);) {
            if (avance.cancelacionPedida && avance.cancelacionPedida() &&
                confirmoCancelacionAlta()) {
                bien = false;
                break;
            }
            // The progress of the reading, now and then: the file may be hundreds of megabytes.
            if (avance.linea && (revision.NumeroDeLinea() & 255) == 1)
                avance.linea(QString(), revision.Hecho(), revision.Total());
            // The reader's own reason comes first: a line it rejects has no fields, and checking
            // it further would only report that there are too few.
            QString defecto = revision.Rechazo();
            if (defecto.isEmpty())
                defecto = defectoAlta(l, !revision.EsLibro(), talles, pedido);
            // A defect does not stop the reading, so that one message can name all the damaged
            // lines.
            if (!defecto.isEmpty())
                danadas.Anoto(revision.NumeroDeLinea(), defecto);
        }
        // A reading failure is told in place of the list of damaged lines, which would be
        // incomplete.
        if (!error.isEmpty() || danadas.Hay()) {
            Dialogos::MsgBox(error.isEmpty() ? danadas.Texto(pedido.archivo) : error,
                             Dialogos::Icono::Informacion, kTitulo);
            bien = false;
        }
        if (!bien)
            return interrumpo();
    }
    ArchivoDeConteos archivo;
    if (!archivo.Abro(pedido.archivo, talles, error)) {
        Dialogos::MsgBox(error, Dialogos::Icono::Informacion, kTitulo);
        return interrumpo();
    }
    std::optional<ListadoNovedadesAlta> novedades;
    if (listado != nullptr)
        novedades.emplace(*listado);
    Transaccion transaccion(cn);
    // When the transaction does not start, the loop is skipped and the closing steps below report
    // the run as interrupted.
    bool bien = transaccion.Iniciada();
    while (bien) {
        // Checked between lines; leaving with `bien` false undoes what was loaded so far.
        if (avance.cancelacionPedida && avance.cancelacionPedida() && confirmoCancelacionAlta()) {
            bien = false;
            break;
        }
        Linea l;
        if (!archivo.Siguiente(l, error)) {
            // A file that stops reading partway loads none of it.
            if (!error.isEmpty()) {
                Dialogos::MsgBox(error, Dialogos::Icono::Informacion, kTitulo);
                bien = false;
            }
            break;
        }
        // Holds the article's number or its bar code, as the window chose, until the article is
        // found.
        QString articulo = textoDeLinea(l, 0);
        QString deposito = pedido.deposito.isEmpty() ? textoDeLinea(l, 1) : pedido.deposito;
        QString despacho = textoDeLinea(l, 2);
        QString partida = textoDeLinea(l, 3);
        const QDate fecha = pedido.fecha.isValid() ? pedido.fecha : FechaDeArchivo(l.value(4));
        // For a date of the line's own, the listing shows the text as the file gave it, so that a
        // wrong one can be recognised.
        const QString fechaTexto = pedido.fecha.isValid()
                                       ? fecha.toString(QStringLiteral("dd/MM/yyyy"))
                                       : textoDeLinea(l, 4);
        if (avance.linea)
            avance.linea(articulo + QStringLiteral(" / ") + deposito, archivo.Hecho(),
                         archivo.Total());
        // Stays all zeros without sizes, and is stored that way.
        std::array<double, 15> cantidades{};
        double unidades = 0, bultos = 0;
        bool numerosBien = true;
        const int cuantos = talles ? 15 : 2;
        for (int c = 0; c < cuantos; ++c) {
            const std::optional<double> v = numeroDeArchivoAlta(l.value(5 + c));
            // An unreadable quantity counts as 0 for the listing while the flag remembers that the
            // line must be refused.
            numerosBien = numerosBien && v.has_value();
            const double q = cantidadAlta(v.value_or(0));
            if (talles) {
                cantidades[std::size_t(c)] = q;
                // With sizes the units are their rounded running sum: 2, 3 and 1.5 give 6.5.
                // Without sizes the first quantity is the units and the second the packages, which
                // have their own number of decimals.
                unidades = cantidadAlta(unidades + q);
            } else if (c == 0) {
                unidades = q;
            } else {
                bultos = RutinasGenerales::RedondeoDecimales(v.value_or(0),
                                                             DatosGenerales.DecimalBultos);
            }
        }

        QString observacion, descripcion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT NUMERO,DESCRIP,DESPACHO,PARTIDA,DOBLEMED FROM ARTICULO WHERE ") +
                (pedido.codigoDeBarras ? QStringLiteral("CODBARRAS") : QStringLiteral("NUMERO")) +
                QStringLiteral("=?"),
            {articulo}, 0, 0, cn);
        QString nombre, funcion;
        // An empty `funcion` after this call is what marks the deposit as wrong further down.
        if (!deposito.isEmpty())
            RutinasSarvel::LeoDeposito(deposito, nombre, false, funcion);
        // The first cause found is the one told, so a line with several shows only one remark.
        if (!rst.Abierto() || rst.Eof()) {
            observacion = pedido.codigoDeBarras ? QStringLiteral("Codigo de barras inexistente")
                                                : QStringLiteral("Articulo inexistente");
        } else if (deposito.isEmpty() || funcion.trimmed().isEmpty()) {
            observacion = QStringLiteral("Deposito erroneo");
        } else if (!fecha.isValid()) {
            observacion = QStringLiteral("Fecha erronea");
        } else if (!numerosBien) {
            observacion = QStringLiteral("Cantidad erronea");
        }
        if (observacion.isEmpty()) {
            // From here on the article's own number replaces what the file gave, so a count found
            // by bar code is stored under that number.
            articulo = rst.Texto(QStringLiteral("NUMERO")).trimmed();
            descripcion = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
            const bool conDespacho = rst.Texto(QStringLiteral("DESPACHO")) == QLatin1String("S");
            const bool conPartida = rst.Texto(QStringLiteral("PARTIDA")) == QLatin1String("S");
            // An article not kept by dispatch, or by lot, gets the zeros whatever the file says,
            // so its counts are not split by a stray value.
            if (!conDespacho)
                despacho = kSinDespachoAlta;
            if (!conPartida)
                partida = kSinDespachoAlta;
            // Only parts still empty are completed with the latest dispatch and lot; what the file
            // gave is kept, and the zeros set above are not empty and so stay too.
            if (pedido.ultimoDespacho && (conDespacho || conPartida) &&
                (despacho.isEmpty() || partida.isEmpty())) {
                QString d, p;
                RutinasDorsel::BuscoUltimoDespacho(articulo, d, p);
                if (despacho.isEmpty())
                    despacho = d;
                if (partida.isEmpty())
                    partida = p;
            }
            // What remains empty after that search falls back to the zeros, which also covers a
            // search that finds nothing.
            if (despacho.isEmpty())
                despacho = kSinDespachoAlta;
            if (partida.isEmpty())
                partida = kSinDespachoAlta;
        } else {
            // The refused line is listed before the question; if it cannot be printed the run ends
            // without asking.
            if (novedades && !novedades->linea(articulo, descripcion, deposito, despacho, partida,
                                               fechaTexto, unidades, cantidades, observacion)) {
                bien = false;
                break;
            }
            // Si keeps `bien` true and goes on to the next line; another answer ends the loop and
            // the whole load is rolled back.
            bien = Dialogos::MsgBox(
                       observacion +
                           QStringLiteral("\r\n\r\nDesea continuar con el proceso ?, si elige SI "
                                          "este artículo no será agregado a la toma de "
                                          "inventario."),
                       Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                       Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
            continue;
        }
        ClsInventar conteo;
        conteo.setConexionActiva(cn);
        // The four key parts must be final by now, since this reading decides between update and
        // insert. A key repeated in the file finds the row its earlier line inserted, and is then
        // updated or passed over like an existing one.
        const bool existe = conteo.Leer(articulo, deposito, despacho, partida);
        // A count the window does not allow is passed over quietly: it is neither listed nor added
        // to the totals.
        if (existe ? !pedido.actualizo : !pedido.agregoNuevos)
            continue;
        // Cleared after the failed reading, so that the new row starts blank before its key is
        // set.
        if (!existe) {
            conteo.Limpiar();
            conteo.setArticulo(articulo);
            conteo.setDeposito(deposito);
            conteo.setDESPACHO(despacho);
            conteo.setPartida(partida);
        }
        conteo.setFecha(fecha);
        // The quantity replaces the stored one and is not added to it: a stock of 10 with 7 in the
        // file becomes 7.
        conteo.setStock(unidades);
        // With sizes the file's packages are not read, so 0 is stored, also over an earlier value.
        conteo.setBULTOS(talles ? 0 : bultos);
        for (int t = 0; t < 15; ++t)
            conteo.setSTKTALLE(t, cantidades[std::size_t(t)]);
        bien = conteo.Grabar(existe ? QStringLiteral("U") : QStringLiteral("I"));
        // A failed save ends the load without a question, before its audit row is written or the
        // line is counted.
        if (!bien)
            break;
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("TI"), QStringLiteral("A"), articulo + deposito + despacho + partida,
            QStringLiteral("Alta Automatica Inventario"), QStringLiteral("INVENTAR"));
        observacion = existe ? QStringLiteral("Actualizacion") : QStringLiteral("Alta");
        ++(existe ? res.modificados : res.altas);
        // Failing to list a loaded line counts as a failure of the run, and the load is undone
        // with it.
        if (novedades && !novedades->linea(articulo, descripcion, deposito, despacho, partida,
                                           fechaTexto, unidades, cantidades, observacion))
            bien = false;
    }
    // The totals are printed only under a listing that has lines and a run still going well. With
    // nothing printed the listing is given up, but the load itself may still be committed.
    if (novedades) {
        const bool impreso = novedades->impreso();
        if (bien && impreso)
            bien = novedades->resumen(res.modificados, res.altas);
        PaginasListado::Termino(*listado, bien && impreso);
    }
    if (bien)
        bien = transaccion.commit();
    else
        transaccion.rollback();
    res.terminado = bien;
    // The counters grew line by line; after a rollback none of those rows stand, so they return to
    // 0.
    if (!bien)
        res.altas = res.modificados = 0;
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Informacion, kTitulo);
    return res;
}

} // namespace AltaAutomaticaInventario
