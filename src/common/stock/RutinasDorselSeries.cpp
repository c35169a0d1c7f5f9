/*
 * Records the serial numbers of voucher items, reads them back, and checks or suggests the
 * dispatch and lot an item takes. An item's serials travel as one text of 15-character slots:
 * GraboNumerosSerie walks it, keeps the NROSERIE row of each unit up to date and, when history is
 * switched on, adds a row to ITSERIE. The reading functions rebuild such a text from ITSERIE, so
 * they depend on that history having been written. The suggestion functions change the caller's
 * dispatch and lot in place, while the controls only read and warn.
 */
#include "RutinasDorselSeries.h"

#include "ApoyoRutinas.h"
#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "ClsNroserie.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesTextos.h"

namespace RutinasDorsel {

namespace {

// The slot width governs how serials are cut when written, how they are padded when read back and
// how wide the ITSERIE column is. BuscoSerieRepetida has its own constant of the same value, which
// must change along with it.
constexpr int kLargoSerie = 15;
constexpr int kLargoVencimiento = 10;

bool graboHistoria(const QString &ranura, const QString &itemPedido, const ClsItitems &item)
{
    // The values follow the column list by position. The insert uses the item's own connection, as
    // the NROSERIE row does, so both writes of a serial go the same way.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,"
                       "ARTICULO,ITEMPED) VALUES (?,?,?,?,?,?,?,?)"),
        {item.FECEMISION(), RutinasBaseDatos::ValorTexto(item.CODMOV()),
         RutinasBaseDatos::ValorTexto(item.NROCOMP()), RutinasBaseDatos::ValorTexto(item.LETRA()),
         RutinasBaseDatos::ValorTexto(item.ITEM()), RutinasBaseDatos::ValorTexto(ranura),
         RutinasBaseDatos::ValorTexto(item.ARTICULO()), RutinasBaseDatos::ValorTexto(itemPedido)},
        *item.ConexionActiva(), QStringLiteral("Grabando Historico Serie"));
}

// The row of one serial, as the entry or exit of the item leaves it.
bool graboSerie(const QString &modo, const QString &serie, const QString &vencimiento,
                const QString &parte, const QString &nombre, const ClsItitems &item,
                ClsNroserie &fila)
{
    // Anything other than "E" is handled as an exit.
    const bool entrada = item.ES() == QLatin1String("E");
    const auto pongo = [&fila](const char *columna, const QVariant &v) {
        fila.setPropiedad(QString::fromLatin1(columna), v);
    };
    // A serial already on file is updated. In mode "F" an entry clears the exit columns whether or
    // not they were filled; in other modes it does so only when an exit voucher is recorded.
    if (fila.Leer(item.ARTICULO().trimmed(), serie)) {
        const bool factura = modo == QLatin1String("F");
        if (entrada) {
            // A reception of a unit in stock writes nothing; one that had gone out (sold, or
            // returned or consumed and stamped) is in the item's deposit again and belongs to
            // nobody.
            if (!factura && fila.COMSALIDA().trimmed().isEmpty())
                return true;
            pongo("FECSALIDA", QDate());
            pongo("COMSALIDA", QString());
            pongo("CLIENTE", QString());
            pongo("RAZSOCCLI", QString());
            pongo("DEPOSITO", item.REGISTRO());
        } else {
            // A unit returned or consumed keeps its row, stamped with the exit, so that undoing
            // the voucher, which clears the exit columns, finds it in stock again.
            pongo("FECSALIDA", item.FECEMISION());
            pongo("COMSALIDA", item.NROCOMP());
            // Only mode "F" names a customer; other exits leave those two columns as they were
            // read.
            if (factura) {
                pongo("CLIENTE", parte);
                pongo("RAZSOCCLI", nombre);
            }
        }
        return fila.Grabar(QStringLiteral("U"));
    }
    // The exit of a serial that has no row writes nothing and is not an error.
    if (!entrada)
        return true;
    // The same object serves every serial of the item, so it is emptied first; otherwise columns
    // not set below could carry over values of an earlier unit.
    fila.Limpiar();
    pongo("ARTICULO", item.ARTICULO());
    pongo("NUMERO", serie);
    pongo("FECENTRADA", item.FECEMISION());
    pongo("COMENTRADA", item.NROCOMP());
    pongo("PROVEEDOR", parte);
    pongo("RAZSOCPROV", nombre);
    pongo("DEPOSITO", item.REGISTRO());
    pongo("FECHAVTO", RutinasGenerales::ConviertoFecha(vencimiento, QStringLiteral("D")));
    pongo("DESPACHO", item.DESPACHO());
    pongo("PARTIDA", item.PARTIDA());
    return fila.Grabar(QStringLiteral("I"));
}

} // namespace

bool GraboNumerosSerie(const QString &modo, const QString &series, const QString &vencimientos,
                       const QString &itemPedido, const QString &parte, const QString &nombre,
                       const ClsArticulo &articulo, const ClsItitems &item)
{
    // An item with sign 0, no serials, or an article not controlled by serial has nothing to
    // record, and that counts as success.
    if (item.SIGNO() == 0 || series.trimmed().isEmpty() ||
        articulo.NROSERIE() != QLatin1String("S"))
        return true;
    ClsNroserie fila;
    fila.setConexionActiva(*item.ConexionActiva());
    const bool historia = DatosGenerales.HistorialSerie == QLatin1String("S");
    // Expiry dates have their own position because they are packed per serial, not per slot. With
    // serials in slots 0 and 2 and slot 1 blank, the first takes characters 0 to 9 and the second
    // 10 to 19.
    qsizetype vencimiento = 0;
    for (qsizetype i = 0; i < series.size(); i += kLargoSerie) {
        const QString ranura = series.mid(i, kLargoSerie);
        const QString serie = ranura.trimmed();
        if (serie.isEmpty())
            continue;
        // A failure leaves at once, with the earlier serials already written; nothing here takes
        // them back, so that falls to whoever started the work.
        if (!graboSerie(modo, serie, vencimientos.mid(vencimiento, kLargoVencimiento), parte,
                        nombre, item, fila))
            return false;
        if (historia && !graboHistoria(ranura, itemPedido, item))
            return false;
        // Reached only for slots that hold a serial, which keeps dates and serials paired.
        vencimiento += kLargoVencimiento;
    }
    return true;
}

Esquema::Tabla TablaHistorialSeries()
{
    using Esquema::De;
    using Esquema::Texto;
    // These columns must cover the ones graboHistoria inserts. NROSERIE takes its width from the
    // slot constant, so a whole slot fits.
    return {QStringLiteral("ITSERIE"),
            {De("FECEMISION", Esquema::Tipo::Fecha), Texto("CODMOV", 2), Texto("NROCOMP", 12),
             Texto("LETRA", 1), Texto("ITEM", 4), Texto("NROSERIE", kLargoSerie),
             Texto("ARTICULO", 20), Texto("ITEMPED", 20)},
            Esquema::Nombres({"FECEMISION", "CODMOV", "NROCOMP", "LETRA", "ITEM", "NROSERIE"}),
            {}};
}

namespace {

// The serials of the voucher's items whose column (ITEM, or ITEMPED for the source item) holds
// the item given, packed into 15-character slots in serial order.
QString numerosSerieDe(const QString &columnaItem, const QDate &fecha, const QString &codigo,
                       const QString &numero, const QString &letra, const QString &item)
{
    clsConexion &cn = Gestion();
    using RutinasBaseDatos::ValorTexto;
    Recordset rst;
    QString series;
    // The column name is joined into the text, so it must come from the fixed names the two
    // callers pass. Each serial is cut or padded to 15 characters: two serials give 30, with the
    // second starting at offset 15 even if the first is "AB1".
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT NROSERIE FROM ITSERIE WHERE FECEMISION = ? AND CODMOV = ? AND "
                           "NROCOMP = ? AND LETRA = ? AND ") +
                columnaItem + QStringLiteral(" = ? ORDER BY NROSERIE"),
            {fecha, ValorTexto(codigo.trimmed()), ValorTexto(numero.trimmed()),
             ValorTexto(letra.trimmed()), ValorTexto(item.trimmed())},
            cn.TipoDeCursor, cn.UbicacionCursor, cn))
        for (; !rst.Eof(); rst.MoveNext())
            series += rst.Texto(QStringLiteral("NROSERIE"))
                          .left(kLargoSerie)
                          .leftJustified(kLargoSerie, QLatin1Char(' '));
    return series;
}

} // namespace

QString LeoNumerosSerie(const QDate &fecha, const QString &codigo, const QString &numero,
                        const QString &letra, const QString &item)
{
    // Matches the item's own number within the voucher.
    return numerosSerieDe(QStringLiteral("ITEM"), fecha, codigo, numero, letra, item);
}

QString LeoNumerosSerieItemPedido(const QDate &fecha, const QString &codigo, const QString &numero,
                                  const QString &letra, const QString &itemPedido)
{
    // Matches the source item noted when the serials were recorded; the date, code, number and
    // letter are still those of the voucher that recorded them.
    return numerosSerieDe(QStringLiteral("ITEMPED"), fecha, codigo, numero, letra, itemPedido);
}

bool ControloStockDespacho(const QString &articulo, const QString &deposito,
                           const QString &despacho, const QString &partida, int filaPropia,
                           double pedida, const QString &opcionUsuario)
{
    // The need is the quantity requested plus what the other items take. With 10 in stock, 5
    // requested and 7 in other items, 12 are needed and the message reports 2 missing.
    const double enStock = SumoStockArticulo(articulo, despacho, partida, deposito).unidades;
    const double otras = SumoCantidadOtrosItems(QStringLiteral("P"), articulo, deposito, despacho,
                                                partida, filaPropia);
    const double necesaria = ApoyoRutinas::Cantidad(pedida + otras);
    if (enStock >= necesaria)
        return true;
    const QString mensaje = QStringLiteral("Despacho/Partida Sin Stock en:") +
                            CantidadEnTexto(qAbs(ApoyoRutinas::Cantidad(necesaria - enStock)));
    const QString titulo = QStringLiteral("Control de Stock");
    // On a shortage "N" lets the user decide, with No as the default answer; "S" shows the message
    // and refuses; any other option shows it and accepts.
    if (opcionUsuario == QLatin1String("N"))
        return Dialogos::MsgBox(mensaje + QStringLiteral("\n\nDesea Continuar ?"),
                                Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    Dialogos::MsgBox(mensaje, Dialogos::Icono::Critico, titulo);
    return opcionUsuario != QLatin1String("S");
}

void SugieroDespachoPartida(const QString &articulo, QString &despacho, QString &partida,
                            const QString &deposito, double pedida, const QString &entradaSalida,
                            const ComprobanteReferido &referido)
{
    clsConexion &cn = Gestion();
    Recordset rst;
    // For an exit, one lot must cover the whole quantity: asking for 8 with lots of 5 and 6 finds
    // none, and the caller's texts stay as they were. The join also leaves out stock that has no
    // row in DESPACHO.
    if (entradaSalida != QLatin1String("E")) {
        QVariantList valores{articulo.trimmed(), deposito.trimmed()};
        QString sentencia =
            QStringLiteral("SELECT S.DESPACHO, S.PARTIDA, ROUND(SUM(S.UNIDADES), ") +
            QString::number(DatosGenerales.DecimalCantidades) +
            QStringLiteral(") AS DISPONIBLE FROM STOCK S INNER JOIN DESPACHO D ON "
                           "D.ARTICULO = S.ARTICULO AND D.DESPACHO = S.DESPACHO AND "
                           "D.PARTIDA = S.PARTIDA WHERE S.ARTICULO = ? AND S.DEPOSITO = ?");
        // A dispatch already entered narrows the search to its lots. The lot entered does not
        // filter; it is replaced by the one found.
        if (!despacho.trimmed().isEmpty()) {
            sentencia += QStringLiteral(" AND S.DESPACHO = ?");
            valores << despacho.trimmed();
        }
        // The sum is rounded to the configured decimals before comparing, so a total of 4.9999999
        // still satisfies a request for 5. Lots that expire first come first, then those that
        // entered first; both dates are grouped as well because the order uses them.
        sentencia +=
            QStringLiteral(
                " GROUP BY S.ARTICULO, S.DEPOSITO, S.DESPACHO, S.PARTIDA, D.FECHAVTO, D.FECENTRADA "
                "HAVING ROUND(SUM(S.UNIDADES), ") +
            QString::number(DatosGenerales.DecimalCantidades) +
            QStringLiteral(") >= ? ORDER BY D.FECHAVTO, D.FECENTRADA, S.DESPACHO, "
                           "S.PARTIDA");
        // Its placeholder is in HAVING, after the optional dispatch, so it must be added last.
        valores << pedida;
        if (RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                            cn.UbicacionCursor, cn) == 0)
            return;
        despacho = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
        partida = rst.Texto(QStringLiteral("PARTIDA")).trimmed();
        return;
    }
    // An entry takes its dispatch and lot from the voucher it refers to; without a voucher number
    // the caller's texts are kept.
    if (referido.numero.trimmed().isEmpty())
        return;
    QVariantList valores{referido.fecha,
                         referido.codigo.trimmed(),
                         referido.numero.trimmed(),
                         RutinasBaseDatos::ValorTexto(referido.letra),
                         articulo.trimmed(),
                         deposito.trimmed()};
    // REGISTRO is where an item keeps its deposit, hence the deposit bound last.
    QString sentencia = QStringLiteral(
        "SELECT DESPACHO, PARTIDA FROM ITITEMS WHERE FECEMISION = ? AND CODMOV = ? AND "
        "NROCOMP = ? AND LETRA = ? AND ARTICULO = ? AND REGISTRO = ?");
    if (!despacho.trimmed().isEmpty()) {
        sentencia += QStringLiteral(" AND DESPACHO = ?");
        valores << despacho.trimmed();
    }
    // Unlike the exit search, finding no matching item here empties both texts, including a
    // dispatch the user had entered.
    if (RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                        cn.UbicacionCursor, cn) == 0) {
        despacho.clear();
        partida.clear();
        return;
    }
    despacho = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
    partida = rst.Texto(QStringLiteral("PARTIDA")).trimmed();
}

void BuscoUltimoDespacho(const QString &articulo, QString &despacho, QString &partida)
{
    QVariantList valores{articulo.trimmed()};
    QString sentencia = QStringLiteral("SELECT DESPACHO, PARTIDA FROM DESPACHO WHERE ARTICULO = ?");
    // Whatever the caller already holds narrows the search; with both texts blank, the latest
    // entry of the article is taken.
    if (!despacho.trimmed().isEmpty()) {
        sentencia += QStringLiteral(" AND DESPACHO = ?");
        valores << despacho.trimmed();
    }
    if (!partida.trimmed().isEmpty()) {
        sentencia += QStringLiteral(" AND PARTIDA = ?");
        valores << partida.trimmed();
    }
    // Dispatch and lot break ties between entries of the same date, so the answer is the same each
    // time.
    sentencia += QStringLiteral(" ORDER BY FECENTRADA DESC, DESPACHO, PARTIDA");
    Recordset rst;
    clsConexion &cn = Gestion();
    // When nothing matches, the caller's texts are left untouched.
    if (RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                        cn.UbicacionCursor, cn) == 0)
        return;
    despacho = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
    partida = rst.Texto(QStringLiteral("PARTIDA")).trimmed();
}

bool ControloSerieDespacho(const QString &tipo, const QString &articulo, const QString &despacho,
                           const QString &partida, const QList<QStringList> &series)
{
    // Type "M" keeps serials in every second column, so columns 0, 2, 4 are read; type "F" has one
    // in each column. Other types are accepted unchecked.
    const bool movimiento = tipo == QLatin1String("M");
    if (!movimiento && tipo != QLatin1String("F"))
        return true;
    clsConexion &cn = Gestion();
    const QString titulo = QStringLiteral("Control de números de serie");
    for (const QStringList &fila : series)
        for (qsizetype columna = 0; columna < fila.size(); columna += movimiento ? 2 : 1) {
            const QString serie = fila[columna].trimmed();
            if (serie.isEmpty())
                continue;
            Recordset rst;
            // A serial not on file has no dispatch to compare with and is passed over.
            if (RutinasBaseDatos::AbroRecordset(
                    rst,
                    QStringLiteral("SELECT DESPACHO, PARTIDA FROM NROSERIE WHERE ARTICULO = ? "
                                   "AND NUMERO = ?"),
                    {articulo.trimmed(), serie}, cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0)
                continue;
            const QString suDespacho = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
            const QString suPartida = rst.Texto(QStringLiteral("PARTIDA")).trimmed();
            // A unit stored without a dispatch accepts any, and the same goes for the lot below.
            // The first mismatch is reported and ends the check.
            if (!suDespacho.isEmpty() && suDespacho != despacho.trimmed()) {
                Dialogos::MsgBox(QStringLiteral("El despacho del número de serie ") + serie +
                                     QStringLiteral(" no coincide con el ingresado."),
                                 Dialogos::Icono::Informacion, titulo);
                return false;
            }
            if (!suPartida.isEmpty() && suPartida != partida.trimmed()) {
                Dialogos::MsgBox(QStringLiteral("La partida del número de serie ") + serie +
                                     QStringLiteral(" no coincide con el ingresado."),
                                 Dialogos::Icono::Informacion, titulo);
                return false;
            }
        }
    return true;
}

// The last piece may be shorter: 20 characters in widths of 15 give pieces of 15 and 5. The width
// must be above zero, or the loop would not advance.
QStringList TrozosSeries(const QString &texto, int ancho)
{
    QStringList t;
    for (int i = 0; i < texto.size(); i += ancho)
        t << texto.mid(i, ancho);
    return t;
}

std::optional<SerieRepetida>
BuscoSerieRepetida(const std::vector<std::pair<QString, QString>> &filas)
{
    constexpr int kAncho = 15;
    // Each row is compared with the other rows of the same article, so a serial repeated within a
    // single row is not looked for. Rows without an article or serials are skipped.
    for (std::size_t j = 0; j < filas.size(); ++j) {
        const QString articulo = filas[j].first.trimmed();
        if (articulo.isEmpty() || filas[j].second.trimmed().isEmpty())
            continue;
        const QStringList deJ = TrozosSeries(filas[j].second, kAncho);
        for (std::size_t i = 0; i < filas.size(); ++i) {
            if (i == j || filas[i].first.trimmed() != articulo)
                continue;
            const QStringList deI = TrozosSeries(filas[i].second, kAncho);
            // Slots are compared with their padding, so both texts must be packed alike. If rows 0
            // and 2 share a serial, the answer carries 2 and then 0: the row where it was found
            // again, followed by the row being checked.
            for (const QString &serie : deJ)
                if (!serie.trimmed().isEmpty() && deI.contains(serie))
                    return SerieRepetida{serie.trimmed(), int(i), int(j)};
        }
    }
    return std::nullopt;
}

QString MensajeSerieRepetida(const QString &serie, const QString &itemFila,
                             const QString &itemOrigen)
{
    return QStringLiteral("El numero de serie ") + serie + QStringLiteral(" del item ") +
           itemFila + u'\n' + QStringLiteral("se repite en el item ") + itemOrigen;
}

} // namespace RutinasDorsel
