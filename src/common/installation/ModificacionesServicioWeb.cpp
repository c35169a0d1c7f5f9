/*
 * Turns document rows into the client service's format and sends or validates them. Each public
 * function picks an ini key for the address and a section for the operation codes; envio and
 * validacion read the address, have documento filter and convert the rows, and call the matching
 * service function. A missing setting, or a document with no row for the service, counts as
 * success: true when sending, 0 when validating. Stored vouchers are first read back into the
 * windows' row layout and then take the same path as movements.
 */
#include "ModificacionesServicioWeb.h"

#include "ArchivoIni.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "ServicioWebZuv.h"
#include "TablasFilas.h"

#include <optional>

namespace Modificaciones {

namespace {

// The refusal message further down spells this limit out as text, so the two must change together.
constexpr int kSeriesPorItem = 40;
const QString kMovimientos = QStringLiteral("WSCODIGOSMOVIMIENTOS");
// Besides naming the ini section, this value tells a reception from a movement in documento, envio
// and validacion.
const QString kRecepcion = QStringLiteral("WSCODIGOSRECEPCION");
const QString kSinDato = QStringLiteral("000000000000");

// Reads one setting from the company's ini file. The folder is joined directly to the file name,
// so it must already end in a separator. A missing key gives an empty text, which the callers take
// as not configured.
QString ajuste(const QString &seccion, const QString &clave)
{
    return ArchivoIni::leo(DirectorioEmpresaActual + QStringLiteral("Tmo7Base.ini"), seccion, clave,
                           {})
        .trimmed();
}

// Looks at the 31st character, as mid counts from 0. A shorter or empty text gives no match, so a
// brand without a TABLAS row does not belong to the service.
bool marcaDelServicio(const QString &funcion)
{
    return funcion.mid(30, 1) == QLatin1String("S");
}

// QList::value gives an empty default outside the range, so missing rows or short ones read as
// blank cells instead of failing.
QString celda(const QList<QStringList> &tabla, qsizetype fila, qsizetype columna)
{
    return tabla.value(fila).value(columna).trimmed();
}

// The document as the service receives it, or nothing when it does not concern the service.
std::optional<ServicioWebZuv::Documento> documento(const QDate &fecha, const QString &codigo,
                                                   const QString &numero, const QString &comentario,
                                                   const QString &seccionCodigos,
                                                   const ItemsServicioWeb &d)
{
    const QString empresa = ajuste(QStringLiteral("DATABASE"), QStringLiteral("NROEMPRESA"));
    // The movement code is translated through the ini section; a code not listed there takes the
    // whole document out of the service.
    const QString operacion = ajuste(seccionCodigos, codigo.trimmed());
    if (empresa.isEmpty() || operacion.isEmpty())
        return std::nullopt;
    ServicioWebZuv::Documento doc{
        fecha, operacion, RutinasGenerales::DejoSoloDigitos(numero, {}), comentario, empresa, {}};
    clsConexion &cn = Gestion();
    // The same index ties together items, extras and series, so the three lists must be filled row
    // by row in step.
    for (qsizetype i = 0; i < d.items.size(); ++i) {
        const QString articulo = celda(d.items, i, 1);
        const double cantidad = RutinasGenerales::ConviertoNumero(celda(d.items, i, 5));
        // Rows with no article or a zero quantity, such as the blank lines of a window's grid, are
        // passed over.
        if (articulo.isEmpty() || cantidad == 0)
            continue;
        Recordset rst;
        // The LEFT JOIN keeps an article whose brand has no TABLAS row; its FUNCION is then empty
        // and the brand check drops it. An article that is not found is dropped too.
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT A.NUMERO, A.MARCA, A.NROSERIE, A.PARTIDA, A.DESPACHO, "
                               "T.FUNCION FROM ARTICULO A "
                               "LEFT JOIN TABLAS T ON T.CLAVE = ") +
                    RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI401'"),
                                                   QStringLiteral("A.MARCA")) +
                    QStringLiteral(" WHERE A.NUMERO = ?"),
                {articulo}, cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0 ||
            !marcaDelServicio(rst.Texto(QStringLiteral("FUNCION"))))
            continue;
        // A lot or dispatch of twelve zeros is sent as empty.
        const auto sinDato = [](const QString &t) { return t == kSinDato ? QString() : t; };
        const auto si = [&rst](const char *columna) {
            return rst.Texto(QLatin1String(columna)).trimmed() == QLatin1String("S");
        };
        const bool recepcion = seccionCodigos == kRecepcion;
        // Filled by position, so the order must follow the fields of Detalle: column 4 is the
        // deposit the goods leave, column 3 the one they enter, and the empty value is the serial
        // number, set further down.
        ServicioWebZuv::Detalle detalle{articulo,
                                        rst.Texto(QStringLiteral("MARCA")).trimmed(),
                                        cantidad,
                                        RutinasGenerales::RedondeoDecimales(
                                            RutinasGenerales::ConviertoNumero(celda(d.items, i, 6)),
                                            DatosGenerales.DecimalPrecios),
                                        celda(d.items, i, 4),
                                        celda(d.items, i, 3),
                                        {},
                                        sinDato(celda(d.extras, i, 1)),
                                        sinDato(celda(d.extras, i, 0))};
        // A reception comes from no deposit and carries a lot or the dispatch only for the
        // articles that keep them.
        if (recepcion) {
            detalle.depositoDesde.clear();
            if (!si("PARTIDA"))
                detalle.partida.clear();
            if (!si("DESPACHO"))
                detalle.despacho.clear();
        }
        // An article with serial numbers is sent as one detail of quantity 1 per serial: a row
        // with three serials gives three details. The row's own quantity is not used, and a row
        // without serials adds none.
        if (rst.Texto(QStringLiteral("NROSERIE")) == QLatin1String("S")) {
            detalle.cantidad = 1;
            // A reception keeps a row's serials as one text of 15-character slots.
            QStringList series = d.series.value(i);
            // A text of 40 characters is cut at 0, 15 and 30 into pieces of 15, 15 and 10. A
            // movement's single serial is left whole, whatever its length.
            if (recepcion && series.size() == 1) {
                const QString texto = series.first();
                series.clear();
                for (qsizetype p = 0; p < texto.size(); p += 15)
                    series << texto.mid(p, 15);
            }
            // Blank slots are skipped. The one detalle is reused, as the list stores a copy each
            // time.
            for (const QString &serie : series)
                if (!serie.trimmed().isEmpty()) {
                    detalle.serie = serie.trimmed();
                    doc.detalles << detalle;
                }
        } else {
            doc.detalles << detalle;
        }
    }
    // When no row concerns the service there is no document to send, which the callers treat as
    // success.
    if (doc.detalles.isEmpty())
        return std::nullopt;
    return doc;
}

// True means either that the service call returned true or that there was nothing to send; the
// caller cannot tell these apart.
bool envio(const QString &clave, const QString &seccion, const QDate &fecha, const QString &codigo,
           const QString &numero, const QString &comentario, const ItemsServicioWeb &items)
{
    const QString direccion = ajuste(QStringLiteral("DATABASE"), clave);
    if (direccion.isEmpty())
        return true;
    const auto doc = documento(fecha, codigo, numero, comentario, seccion, items);
    if (!doc)
        return true;
    return seccion == kRecepcion ? ServicioWebZuv::QuarlinArticulosRecepcion(direccion, *doc)
                                 : ServicioWebZuv::QuarlinArticulosMovimientos(direccion, *doc);
}

// Follows the same steps as envio but calls the validation functions and hands their number back
// unchanged; 0 is also the answer when the service is not involved.
int validacion(const QString &clave, const QString &seccion, const QDate &fecha,
               const QString &codigo, const QString &numero, const QString &comentario,
               const ItemsServicioWeb &items)
{
    const QString direccion = ajuste(QStringLiteral("DATABASE"), clave);
    if (direccion.isEmpty())
        return 0;
    const auto doc = documento(fecha, codigo, numero, comentario, seccion, items);
    if (!doc)
        return 0;
    return seccion == kRecepcion
               ? ServicioWebZuv::QuarlinArticulosRecepcionValidacion(direccion, *doc)
               : ServicioWebZuv::QuarlinArticulosMovimientosValidacion(direccion, *doc);
}

} // namespace

// The brand is checked first, so articles of other brands return without the ini being read. The
// "S" texts become booleans here, and the values are passed by position, so their order matters.
bool EnvioArticuloServicioWeb(const QString &articulo, const QString &descripcion,
                              const QString &presentacion, const QString &origen,
                              const QString &inventario, const QString &facturable,
                              const QString &marca, const QString &despacho, const QString &partida,
                              const QString &serie)
{
    if (!marcaDelServicio(
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI401") + marca.trimmed())))
        return true;
    const QString direccion = ajuste(QStringLiteral("DATABASE"), QStringLiteral("WSARTICULOS"));
    const QString empresa = ajuste(QStringLiteral("DATABASE"), QStringLiteral("NROEMPRESA"));
    if (direccion.isEmpty() || empresa.isEmpty())
        return true;
    const auto si = [](const QString &t) { return t.trimmed() == QLatin1String("S"); };
    return ServicioWebZuv::QuarlinArticulos(
        direccion, empresa,
        {articulo.trimmed(), descripcion.trimmed(), presentacion.trimmed(), origen.trimmed(),
         si(inventario), si(facturable), marca.trimmed(), si(despacho), si(partida), si(serie)});
}

// The letter is not passed on; the parameter stays unnamed so the signature matches those of the
// other document functions.
bool EnvioMovimientoServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                                const QString & /*letra*/, const QString &comentario,
                                const ItemsServicioWeb &items)
{
    return envio(QStringLiteral("WSMOVIMIENTOS"), kMovimientos, fecha, codigo, numero, comentario,
                 items);
}

// Validation has its own address key, so it can be left unset, giving 0, while sending stays
// active.
int ValidoMovimientoServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                                const QString & /*letra*/, const QString &comentario,
                                const ItemsServicioWeb &items)
{
    return validacion(QStringLiteral("WSMOVIMIENTOSVALIDACION"), kMovimientos, fecha, codigo,
                      numero, comentario, items);
}

// Goes through the reception section, so documento clears the exit deposit and splits the serial
// text.
bool EnvioRecepcionServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                               const QString & /*letra*/, const QString &comentario,
                               const ItemsServicioWeb &items)
{
    return envio(QStringLiteral("WSRECEPCION"), kRecepcion, fecha, codigo, numero, comentario,
                 items);
}

// Uses the same operation codes as sending a reception, but an address of its own.
int ValidoRecepcionServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                               const QString & /*letra*/, const QString &comentario,
                               const ItemsServicioWeb &items)
{
    return validacion(QStringLiteral("WSRECEPCIONVALIDACION"), kRecepcion, fecha, codigo, numero,
                      comentario, items);
}

// Rebuilds the rows of a voucher already stored, including its serials, and sends them as a
// movement. A voucher without rows, or a query that does not open, yields empty lists and so
// nothing to send.
bool EnvioComprobanteServicioWeb(const QDate &fecha, const QString &codigo, const QString &numero,
                                 const QString &letra, const QString &comentario)
{
    clsConexion &cn = Gestion();
    // Shared by both queries, so its order must match the placeholders: date, code, number,
    // letter. The serial query adds the item at the end.
    const QVariantList clave{fecha, codigo.trimmed(), numero.trimmed(),
                             RutinasBaseDatos::ValorTexto(letra)};
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT I.ITEM, I.ARTICULO, I.DESCART, I.REGISTRO, I.ES, I.UNIDADES, "
                       "I.PRECIOML, I.DESPACHO, I.PARTIDA, A.DESCRIP, A.MODIFDESCR FROM ITITEMS I "
                       "INNER JOIN ARTICULO A ON A.NUMERO = I.ARTICULO WHERE I.FECEMISION = ? AND "
                       "I.CODMOV = ? AND I.NROCOMP = ? AND I.LETRA = ? ORDER BY I.ITEM"),
        clave, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    ItemsServicioWeb d;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString item = rst.Texto(QStringLiteral("ITEM")).trimmed();
        const bool entrada = rst.Texto(QStringLiteral("ES")) == QLatin1String("E");
        const QString propia = rst.Texto(QStringLiteral("DESCART")).trimmed();
        const QString deposito = rst.Texto(QStringLiteral("REGISTRO")).trimmed();
        const double unidades = rst.Fields(QStringLiteral("UNIDADES")).toDouble();
        const double precio = rst.Fields(QStringLiteral("PRECIOML")).toDouble();
        // The columns follow the windows' layout that documento reads. The voucher's own
        // description is used only when the article allows changing it and it is not blank. The
        // single stored deposit goes to column 3 for an entry and to column 4 otherwise.
        d.items << QStringList{
            item,
            rst.Texto(QStringLiteral("ARTICULO")).trimmed(),
            rst.Texto(QStringLiteral("MODIFDESCR")) == QLatin1String("S") && !propia.isEmpty()
                ? propia
                : rst.Texto(QStringLiteral("DESCRIP")).trimmed(),
            entrada ? deposito : QString(),
            entrada ? QString() : deposito,
            RutinasGenerales::FormateoNumero(unidades, DatosGenerales.DecimalCantidades),
            RutinasGenerales::FormateoNumero(precio, DatosGenerales.DecimalPrecios),
            {}};
        // Dispatch first and lot second, as documento expects them.
        d.extras << QStringList{rst.Texto(QStringLiteral("DESPACHO")).trimmed(),
                                rst.Texto(QStringLiteral("PARTIDA")).trimmed()};
        // Stays unopened when serial history is off, so the loop below does not run and the item
        // gets an empty list.
        Recordset series;
        if (DatosGenerales.HistorialSerie == QLatin1String("S"))
            RutinasBaseDatos::AbroRecordset(
                series,
                QStringLiteral(
                    "SELECT NROSERIE FROM ITSERIE WHERE FECEMISION = ? AND CODMOV = ? AND "
                    "NROCOMP = ? AND LETRA = ? AND ITEM = ? ORDER BY NROSERIE"),
                clave + QVariantList{item}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        QStringList numeros;
        for (; series.Abierto() && !series.Eof(); series.MoveNext())
            numeros << series.Texto(QStringLiteral("NROSERIE")).trimmed();
        // Checked while the rows are being gathered and before the only send, so an item over the
        // limit stops the voucher with no part of it transmitted. 40 serials pass, 41 do not.
        if (numeros.size() > kSeriesPorItem) {
            Dialogos::MsgBox(QStringLiteral("El item ") + item + QStringLiteral(" tiene ") +
                                 QString::number(numeros.size()) +
                                 QStringLiteral(" números de serie; el Web Service recibe hasta "
                                                "40 por item. El comprobante no se envía."),
                             Dialogos::Icono::Critico, QStringLiteral("Web Service ZUV"));
            return false;
        }
        // Added even when empty, because leaving a row out would shift the serials of the items
        // after it.
        d.series << numeros;
    }
    return EnvioMovimientoServicioWeb(fecha, codigo, numero, letra, comentario, d);
}

} // namespace Modificaciones
