#include "ValesProduccion.h"

#include "Auditoria.h"
#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "PerfilUsuario.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelStock.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace ValesProduccion {

namespace {

using RutinasBaseDatos::ValorTexto;

void ErrorVale(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
}

QString CuatroDigitosVale(int n)
{
    return QString::number(n).rightJustified(4, QLatin1Char('0'));
}

double RedondeoCantidadVale(double valor)
{
    return RutinasDorsel::RedondeoCantidades(valor, RutinasGenerales::DecimalesDeLaEmpresa());
}

// A statement that must change exactly one row; otherwise the posting fails with the reason.
bool UnaFilaVale(const QString &sentencia, const QVariantList &valores, const QString &motivo,
                 const QString &titulo)
{
    qint32 cambiadas = 0;
    if (!RutinasBaseDatos::EjecutoContando(sentencia, valores, Gestion(), titulo, cambiadas))
        return false;
    if (cambiadas == 1)
        return true;
    ErrorVale(motivo, titulo);
    return false;
}

const QString kSerieEnDeposito = QStringLiteral(
    " WHERE ARTICULO = ? AND NUMERO = ? AND DEPOSITO = ? AND FECSALIDA IS NULL AND (COMSALIDA "
    "IS NULL OR TRIM(COMSALIDA) = '')");

// Whether each serial of an exit is a unit still in the row's deposit, or each of an entry a unit
// that went out: the serial routine's write must find the one row it changes.
bool SeriesDisponibles(const FilaVale &fila, const ClsItitems &item)
{
    const bool salida = item.ES() == QLatin1String("S");
    const QString condicion =
        salida ? kSerieEnDeposito
               : QStringLiteral(" WHERE ARTICULO = ? AND NUMERO = ? AND (FECSALIDA IS NOT NULL OR "
                                "TRIM(COALESCE(COMSALIDA,'')) <> '')");
    for (const QString &s : fila.series) {
        const QString serie = s.trimmed();
        if (serie.isEmpty())
            continue;
        QVariantList valores{ValorTexto(item.ARTICULO()), ValorTexto(serie)};
        if (salida)
            valores << ValorTexto(item.REGISTRO());
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT COUNT(*) AS N FROM NROSERIE") + condicion, valores,
            Gestion().TipoDeCursor, Gestion().UbicacionCursor, Gestion());
        if (rst.Eof() || rst.Fields(QStringLiteral("N")).toInt() != 1) {
            ErrorVale(QStringLiteral("El Número de Serie ") + serie +
                          (salida ? QStringLiteral(" no está en stock en el depósito ") +
                                        item.REGISTRO().trimmed()
                                  : QStringLiteral(" no salió del stock")) +
                          QLatin1Char('.'),
                      QStringLiteral("Actualizando Numero de Serie"));
            return false;
        }
    }
    return true;
}

QString SeriesJuntas(const FilaVale &fila)
{
    QString juntas;
    for (const QString &s : fila.series)
        if (!s.trimmed().isEmpty())
            juntas += s.trimmed().left(kLargoSerie).leftJustified(kLargoSerie);
    return juntas;
}

// One goods-voucher item of the row on the side and deposit given, written and posted to stock
// at the article's average cost, without touching the costs.
bool EscriboItemVale(const Vale &v, const FilaVale &fila, const QString &es,
                     const QString &deposito, int numeroItem, ClsArticulo &articulo, ClsItitems &it)
{
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    it.setConexionActiva(Gestion());
    it.setFECEMISION(v.emision);
    it.setCODMOV(v.codigo.codigo);
    it.setNROCOMP(v.numero);
    it.setLETRA(QStringLiteral("X"));
    it.setITEM(CuatroDigitosVale(numeroItem));
    it.setARTICULO(articulo.NUMERO().trimmed());
    it.setDESCART(articulo.MODIFDESCR() == QLatin1String("S") ? fila.descripcion.trimmed()
                                                              : QString());
    it.setES(es);
    it.setREGISTRO(deposito);
    it.setDESPACHO(fila.despacho.trimmed());
    it.setPARTIDA(fila.partida.trimmed());
    it.setPRESENTA(articulo.PRESVENTA().trimmed());
    it.setTASA(QStringLiteral("1"));
    it.setBULTOS(fila.bultos);
    it.setUNIDADES(fila.cantidad);
    it.setPIEZAS(articulo.DOBLEMED() == QLatin1String("S") ? fila.bultos : 0);
    it.setCANTALLE(0, fila.cantidad);
    const double ml = RutinasGenerales::RedondeoImportes(articulo.PPPML() * fila.cantidad, dec);
    const double me = RutinasGenerales::RedondeoDosDecimales(articulo.PPPME() * fila.cantidad);
    for (const char *c : {"PRECIOML", "PRECIOIMML", "PPPML"})
        it.setImporte(QString::fromLatin1(c), articulo.PPPML());
    for (const char *c : {"PRECIOME", "PRECIOIMME", "PPPME"})
        it.setImporte(QString::fromLatin1(c), articulo.PPPME());
    for (const char *c : {"TOTALML", "NOGRAVT1ML"})
        it.setImporte(QString::fromLatin1(c), ml);
    for (const char *c : {"TOTALME", "NOGRAVT1ME"})
        it.setImporte(QString::fromLatin1(c), me);
    // An entry keeps the last purchase as its posting leaves it, so that its row is written once.
    if (es == QLatin1String("E")) {
        RutinasSarvel::UltimaCompraDelItem(articulo, it);
    } else {
        it.setPUCML(articulo.PRULTCPAML());
        it.setPUCME(articulo.PRULTCPAME());
    }
    it.setLISTAPRE(QStringLiteral("B"));
    if (DatosGenerales.NMOD == QLatin1String("ZAPU"))
        it.setNPI(fila.npi.trimmed());
    return it.Grabar(QStringLiteral("I")) &&
           RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("N"),
                                               QStringLiteral("N"), {}, articulo, it);
}

// The order item a row's quantity goes to: its own, or for a row added by hand the first item
// of its article still short of its quantity (else the first of the article); empty when the
// order has none of the article.
QString ItemDeOrden(const Vale &v, const FilaVale &fila)
{
    if (!fila.origen.trimmed().isEmpty())
        return fila.origen.trimmed();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ITEM, APRODUCIR, UTILIZADO FROM ORDPROD WHERE NUMERO = ? AND "
                       "ITEM <> ? AND ARTICULO = ? ORDER BY ITEM"),
        {ValorTexto(v.orden.NUMERO()), ClsOrdprod::Cabecera, ValorTexto(fila.articulo.trimmed())},
        Gestion().TipoDeCursor, Gestion().UbicacionCursor, Gestion());
    QString primero;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString item = rst.Texto(QStringLiteral("ITEM")).trimmed();
        if (primero.isEmpty())
            primero = item;
        if (rst.Fields(QStringLiteral("APRODUCIR")).toDouble() -
                rst.Fields(QStringLiteral("UTILIZADO")).toDouble() >
            0)
            return item;
    }
    return primero;
}

// The used quantities of an order row raised by `cantidad` (rounded by the database to the
// quantity decimals), and the day it started stamped with `hoy` when it has none, in one
// statement.
bool SumoOrden(const Vale &v, const QString &item, const QStringList &columnas, double cantidad,
               const QDate &hoy, const QString &titulo)
{
    QStringList partes;
    QVariantList valores;
    for (const QString &c : columnas) {
        partes << QStringLiteral("%1 = ROUND(%1 + ?, ?)").arg(c);
        valores << cantidad << int(DatosGenerales.DecimalCantidades);
    }
    partes << QStringLiteral("FECCOMIENZO = COALESCE(FECCOMIENZO, ?)");
    valores << hoy;
    QString condicion = QStringLiteral(" WHERE NUMERO = ? AND ITEM = ?");
    valores << ValorTexto(v.orden.NUMERO()) << ValorTexto(item);
    // The order is read again where it is written: one closed or unapproved meanwhile by another
    // workstation takes no slip.
    const bool cabecera = item == ClsOrdprod::Cabecera;
    if (cabecera)
        condicion += QStringLiteral(" AND FECCIERRE IS NULL AND FECAPROBADA IS NOT NULL");
    return UnaFilaVale(
        QStringLiteral("UPDATE ORDPROD SET ") + partes.join(QLatin1Char(',')) + condicion, valores,
        cabecera ? QStringLiteral("La orden de producción ") + v.orden.NUMERO() +
                       QStringLiteral(" fue cerrada, desaprobada o eliminada.")
                 : QStringLiteral("El item ") + item +
                       QStringLiteral(" de la orden de producción fue eliminado."),
        titulo);
}

bool Escribible(const FilaVale &f)
{
    return !f.articulo.trimmed().isEmpty() && f.cantidad != 0;
}

// A slip that wrote no goods line leaves no goods voucher: its head goes.
bool CierroComprobante(const Vale &v, int items)
{
    if (items > 0)
        return true;
    ClsItcabeza cabeza;
    cabeza.setConexionActiva(Gestion());
    return cabeza.Eliminar(v.emision, v.codigo.codigo, v.numero, QStringLiteral("X"));
}

// Every article the slip's rows post locked in one statement, in the database's order of codes,
// before its first row, as the sale and the supplier posting take theirs: a slip and a posting
// of shared articles then follow each other instead of each holding one the other waits for.
// The same statement reads them for their rows.
bool LeoArticulosVale(const Vale &v, RutinasDorsel::ArticulosParaStock &articulos,
                      const QString &titulo)
{
    QStringList codigos;
    for (const FilaVale &f : v.filas)
        if (Escribible(f))
            codigos << f.articulo;
    return RutinasDorsel::LeoArticulosParaStock(codigos, Gestion(), titulo, articulos);
}

// The row's article as read for the slip; none when it is not an article (a composition). Its
// rows write nothing of the article, so one object serves each row of it.
ClsArticulo *ArticuloDeFila(RutinasDorsel::ArticulosParaStock &articulos, const FilaVale &fila)
{
    const auto leido = articulos.find(Dialecto::SinCaso(fila.articulo.trimmed()));
    return leido == articulos.end() ? nullptr : &leido->second;
}

} // namespace

QString NumeroOrden(const QString &tecleado)
{
    return QString(QStringLiteral("00000000") + tecleado.trimmed()).right(8);
}

EstadoOrden LeoOrden(const QString &numero, ClsOrdprod &orden, bool mensaje, const QString &titulo)
{
    orden.setConexionActiva(Gestion());
    if (!orden.Leer(NumeroOrden(numero), ClsOrdprod::Cabecera, mensaje))
        return EstadoOrden::Inexistente;
    if (orden.FECCIERRE().isValid()) {
        ErrorVale(QStringLiteral("La orden de producción esta cerrada"), titulo);
        return EstadoOrden::Cerrada;
    }
    if (!orden.FECAPROBADA().isValid()) {
        ErrorVale(QStringLiteral("La orden de producción NO está Aprobada"), titulo);
        return EstadoOrden::NoAprobada;
    }
    return EstadoOrden::Valida;
}

double CantidadPropuesta(const ClsOrdprod &orden)
{
    const double q =
        RedondeoCantidadVale(orden.APRODUCIR() - orden.UTILIZADO() - orden.UTILIZADOP());
    return q > 0 ? q : 0;
}

QString DescripcionProducto(const QString &articulo)
{
    ClsArticulo a;
    a.setConexionActiva(Gestion());
    return a.Leer(articulo.trimmed()) ? a.DESCRIP().trimmed() : QStringLiteral("Composición");
}

std::optional<CodigoVale> LeoCodigoVale(const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed());
    if (f.isEmpty())
        return std::nullopt;
    return CodigoVale{codigo.trimmed(),      f.left(15).trimmed(),   f.mid(15, 2).trimmed(),
                      f.mid(18, 1).toInt(),  f.mid(20, 1).trimmed(), f.mid(21, 1),
                      f.mid(55, 2).trimmed()};
}

QString ControloEncabezado(Vale &v, const QString &titulo)
{
    if (v.orden.NUMERO().trimmed().isEmpty())
        return QStringLiteral("TXTNumero");
    if (v.codigo.codigo.isEmpty())
        return QStringLiteral("COMCodigo");
    if (v.sucursal.trimmed().isEmpty())
        return QStringLiteral("COMSucursal");
    if (v.transferencia && v.depositoSalida.trimmed().isEmpty())
        return QStringLiteral("COMDeposito");
    if (LeoOrden(v.orden.NUMERO(), v.orden, true, titulo) != EstadoOrden::Valida)
        return QStringLiteral("TXTNumero");
    if (v.transferencia && v.depositoSalida.trimmed() == v.orden.Deposito()) {
        ErrorVale(QStringLiteral("El deposito de salida NO puede ser el mismo al asignado en la "
                                 "orden de producción"),
                  titulo);
        return QStringLiteral("COMDeposito");
    }
    if (v.aProducir <= 0) {
        ErrorVale(QStringLiteral("La cantidad a producir no puede ser menor o igual a cero."),
                  titulo);
        return QStringLiteral("TXTProducida");
    }
    if (!RutinasDorsel::ControloFechaEmision(v.emision, false, false, false, true, false))
        return QStringLiteral("TXTFechaEmision");
    return {};
}

std::vector<FilaVale> FilasDeOrden(const Vale &v)
{
    const double razon = v.orden.APRODUCIR() == 0 ? 1 : v.aProducir / v.orden.APRODUCIR();
    const bool devolucion = !v.transferencia && v.codigo.sentido == QLatin1String("E");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT * FROM ORDPROD WHERE NUMERO = ? AND ITEM <> ? ORDER BY ITEM"),
        {ValorTexto(v.orden.NUMERO()), ClsOrdprod::Cabecera}, Gestion().TipoDeCursor,
        Gestion().UbicacionCursor, Gestion());
    std::vector<FilaVale> filas;
    for (; !rst.Eof() && int(filas.size()) <= kUltimaFila; rst.MoveNext()) {
        const double utilizado = rst.Fields(QStringLiteral("UTILIZADO")).toDouble();
        if (devolucion && utilizado == 0)
            continue;
        FilaVale f;
        f.item = rst.Texto(QStringLiteral("ITEM")).trimmed();
        f.origen = f.item;
        f.articulo = rst.Texto(QStringLiteral("ARTICULO")).trimmed();
        f.descripcion = DescripcionProducto(f.articulo);
        f.deposito = v.transferencia ? v.depositoSalida.trimmed()
                                     : rst.Texto(QStringLiteral("DEPOSITO")).trimmed();
        f.formula = rst.Fields(QStringLiteral("APRODUCIR")).toDouble();
        f.aUtilizar = f.formula * razon;
        f.utilizado = utilizado;
        if (DatosGenerales.NMOD == QLatin1String("ZAPU") && rst.TieneCampo(QStringLiteral("NPI")))
            f.npi = rst.Texto(QStringLiteral("NPI")).trimmed();
        const double propuesta = RedondeoCantidadVale(devolucion ? f.utilizado : f.aUtilizar);
        f.cantidad = f.bultos = propuesta > 0 ? propuesta : 0;
        filas.push_back(f);
    }
    return filas;
}

void CargoItemsOrden(Vale &v, bool automatico, const DialogoItem &dialogo)
{
    v.filas = FilasDeOrden(v);
    bool cancelado = false;
    for (std::size_t r = 0; r < v.filas.size(); ++r) {
        FilaVale &f = v.filas[r];
        if (!cancelado) {
            FilaVale editada = f;
            if (dialogo && dialogo(editada, int(r), automatico)) {
                f = editada;
                continue;
            }
            cancelado = true;
        }
        f.cantidad = f.bultos = 0;
        f.despacho.clear();
        f.partida.clear();
        f.series.clear();
    }
}

std::optional<SerieRepetida> ControloSerie(const Vale &v)
{
    const auto participa = [&v](std::size_t f) {
        return Escribible(v.filas[f]) && !v.filas[f].series.isEmpty();
    };
    for (std::size_t j = 0; j < v.filas.size(); ++j) {
        if (!participa(j))
            continue;
        for (std::size_t i = 0; i < v.filas.size(); ++i) {
            if (i == j || !participa(i) ||
                v.filas[i].articulo.trimmed() != v.filas[j].articulo.trimmed())
                continue;
            QSet<QString> deI;
            for (const QString &s : v.filas[i].series)
                if (!s.trimmed().isEmpty())
                    deI.insert(s.trimmed());
            for (const QString &s : v.filas[j].series)
                if (!s.trimmed().isEmpty() && deI.contains(s.trimmed()))
                    return SerieRepetida{s.trimmed(), int(i), int(j)};
        }
    }
    return std::nullopt;
}

bool GraboVale(const Vale &v, const QString &tituloPosteo)
{
    const QString titulo = QStringLiteral("Actualizando Item Orden Producción");
    const QString texto = v.codigo.descripcion + QLatin1Char(' ') + v.orden.NUMERO();
    // The day is the clock's once for the whole slip: asked of it for each row, it cost more
    // than the row's statement.
    const QDate hoy = QDate::currentDate();
    RutinasDorsel::ArticulosParaStock articulos;
    // The order's header next: its row stays locked to this posting until it ends, so slips of
    // one order from several workstations follow one another.
    if (!LeoArticulosVale(v, articulos, tituloPosteo) ||
        !SumoOrden(v, ClsOrdprod::Cabecera, {QStringLiteral("UTILIZADOP")},
                   v.aProducir * v.Factor(), hoy, QStringLiteral("Actualizando Orden Producción")))
        return false;
    int items = 0;
    for (const FilaVale &f : v.filas) {
        if (!Escribible(f))
            continue;
        if (ClsArticulo *leido = ArticuloDeFila(articulos, f)) {
            ClsArticulo &articulo = *leido;
            ClsItitems it;
            if (!EscriboItemVale(v, f, v.codigo.sentido, f.deposito.trimmed(), ++items, articulo,
                                 it) ||
                (articulo.NROSERIE() == QLatin1String("S") && !SeriesDisponibles(f, it)) ||
                !RutinasDorsel::GraboNumerosSerie(QStringLiteral("F"), SeriesJuntas(f), {}, {}, {},
                                                  texto, articulo, it))
                return false;
        }
        const QString item = ItemDeOrden(v, f);
        if (!item.isEmpty() &&
            !SumoOrden(v, item, {QStringLiteral("UTILIZADO"), QStringLiteral("UTILIZADOP")},
                       f.cantidad * v.Factor(), hoy, titulo))
            return false;
    }
    // A slip of compositions only writes no goods line: the order alone changes.
    return CierroComprobante(v, items);
}

bool GraboTransferencia(const Vale &v, const QString &titulo)
{
    RutinasDorsel::ArticulosParaStock articulos;
    if (!LeoArticulosVale(v, articulos, titulo))
        return false;
    int items = 0;
    const bool historia = DatosGenerales.HistorialSerie == QLatin1String("S");
    for (const FilaVale &f : v.filas) {
        if (!Escribible(f))
            continue;
        ClsArticulo *leido = ArticuloDeFila(articulos, f);
        if (leido == nullptr)
            continue;
        ClsArticulo &articulo = *leido;
        for (const QString &es : {QStringLiteral("S"), QStringLiteral("E")}) {
            const bool salida = es == QLatin1String("S");
            ClsItitems it;
            if (!EscriboItemVale(v, f, es, salida ? f.deposito.trimmed() : v.orden.Deposito(),
                                 ++items, articulo, it))
                return false;
            if (articulo.NROSERIE() != QLatin1String("S"))
                continue;
            for (const QString &s : f.series) {
                const QString serie = s.trimmed();
                if (serie.isEmpty())
                    continue;
                // The unit must still be in the exit deposit: one moved or gone out meanwhile
                // fails the transfer instead of being carried over in silence.
                if (!salida &&
                    !UnaFilaVale(QStringLiteral("UPDATE NROSERIE SET DEPOSITO = ?") +
                                     kSerieEnDeposito,
                                 {ValorTexto(v.orden.Deposito()), ValorTexto(articulo.NUMERO()),
                                  ValorTexto(serie), ValorTexto(f.deposito.trimmed())},
                                 QStringLiteral("El Número de Serie ") + serie +
                                     QStringLiteral(" no está en stock en el depósito ") +
                                     f.deposito.trimmed() + QLatin1Char('.'),
                                 QStringLiteral("Actualizando Numero de Serie")))
                    return false;
                if (historia &&
                    !RutinasBaseDatos::EjecutoSentencia(
                        QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                       "NROSERIE,ARTICULO,ITEMPED) VALUES (?,?,?,?,?,?,?,NULL)"),
                        {v.emision, ValorTexto(v.codigo.codigo), ValorTexto(v.numero),
                         ValorTexto(it.LETRA()), ValorTexto(it.ITEM()), ValorTexto(serie),
                         ValorTexto(articulo.NUMERO())},
                        Gestion(), QStringLiteral("Grabando Historico Serie")))
                    return false;
            }
        }
    }
    return CierroComprobante(v, items);
}

QByteArray SesionEnTexto(const Vale &v)
{
    QJsonArray filas;
    for (const FilaVale &f : v.filas)
        filas.append(QJsonObject{{QStringLiteral("item"), f.item},
                                 {QStringLiteral("origen"), f.origen},
                                 {QStringLiteral("articulo"), f.articulo},
                                 {QStringLiteral("descripcion"), f.descripcion},
                                 {QStringLiteral("deposito"), f.deposito},
                                 {QStringLiteral("aUtilizar"), f.aUtilizar},
                                 {QStringLiteral("utilizado"), f.utilizado},
                                 {QStringLiteral("cantidad"), f.cantidad},
                                 {QStringLiteral("bultos"), f.bultos},
                                 {QStringLiteral("formula"), f.formula},
                                 {QStringLiteral("npi"), f.npi},
                                 {QStringLiteral("despacho"), f.despacho},
                                 {QStringLiteral("partida"), f.partida},
                                 {QStringLiteral("series"), QJsonArray::fromStringList(f.series)}});
    const QJsonObject o{{QStringLiteral("transferencia"), v.transferencia},
                        {QStringLiteral("orden"), v.orden.NUMERO()},
                        {QStringLiteral("codigo"), v.codigo.codigo},
                        {QStringLiteral("sucursal"), v.sucursal},
                        {QStringLiteral("emision"), v.emision.toString(Qt::ISODate)},
                        {QStringLiteral("aProducir"), v.aProducir},
                        {QStringLiteral("depositoSalida"), v.depositoSalida},
                        {QStringLiteral("numero"), v.numero},
                        {QStringLiteral("comentario"), v.comentario},
                        {QStringLiteral("control"), v.control},
                        {QStringLiteral("filas"), filas}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool SesionDeTexto(const QByteArray &texto, Vale &v)
{
    const QJsonObject o = QJsonDocument::fromJson(texto).object();
    const auto t = [](const QJsonObject &j, const char *c) {
        return j.value(QString::fromLatin1(c)).toString();
    };
    const auto n = [](const QJsonObject &j, const char *c) {
        return j.value(QString::fromLatin1(c)).toDouble();
    };
    Vale leido;
    leido.transferencia = o.value(QStringLiteral("transferencia")).toBool();
    const std::optional<CodigoVale> codigo = LeoCodigoVale(t(o, "codigo"));
    if (!codigo || !leido.orden.Leer(t(o, "orden"), ClsOrdprod::Cabecera))
        return false;
    leido.codigo = *codigo;
    leido.sucursal = t(o, "sucursal");
    leido.emision = QDate::fromString(t(o, "emision"), Qt::ISODate);
    leido.aProducir = n(o, "aProducir");
    leido.depositoSalida = t(o, "depositoSalida");
    leido.numero = t(o, "numero");
    leido.comentario = t(o, "comentario");
    leido.control = t(o, "control");
    for (const QJsonValue &e : o.value(QStringLiteral("filas")).toArray()) {
        const QJsonObject j = e.toObject();
        FilaVale f{t(j, "item"),      t(j, "origen"),
                   t(j, "articulo"),  t(j, "descripcion"),
                   t(j, "deposito"),  n(j, "aUtilizar"),
                   n(j, "utilizado"), n(j, "cantidad"),
                   n(j, "bultos"),    n(j, "formula"),
                   t(j, "npi"),       t(j, "despacho"),
                   t(j, "partida"),   {}};
        for (const QJsonValue &s : j.value(QStringLiteral("series")).toArray())
            f.series << s.toString();
        leido.filas.push_back(f);
    }
    if (!leido.emision.isValid() || leido.numero.size() != 12)
        return false;
    v = leido;
    return true;
}

Grabacion::Grabacion(Servicios servicios) : m_servicios(std::move(servicios))
{
}

Grabacion::~Grabacion() = default;

bool Grabacion::reservo(Vale &v, const QString &titulo)
{
    // The duplicate check, the header that reserves the number and the pending row that holds
    // the slip go together.
    auto fila = std::make_unique<ComprobantePendiente>(ComprobantePendiente::ValeProduccion);
    Transaccion t(Gestion());
    if (!t.Iniciada())
        return false;
    if (RutinasDorsel::ControloNumeroDuplicado(QStringLiteral("S"), {}, v.numero, v.codigo.codigo,
                                               {}, {}, {}, v.emision, QStringLiteral("X"),
                                               QStringLiteral("VP"), true, DatosGenerales.PAIS))
        return false;
    // Written as the header the posting then updates: a reservation rolled back is cleared
    // again by the next one.
    ClsItcabeza &cabeza = m_reservada;
    cabeza.Limpiar();
    cabeza.setConexionActiva(Gestion());
    cabeza.setFECEMISION(v.emision);
    cabeza.setCODMOV(v.codigo.codigo);
    cabeza.setNROCOMP(v.numero);
    cabeza.setLETRA(QStringLiteral("X"));
    cabeza.setFECVENC(v.emision);
    cabeza.setCOTIZACION(1);
    cabeza.setMONEDAORIG(QStringLiteral("L"));
    cabeza.setMONEDAIMP(QStringLiteral("L"));
    cabeza.setTRANSPORTE(QStringLiteral("000"));
    cabeza.setNROORDPRO(v.orden.NUMERO());
    cabeza.setNROREF(v.orden.REFERENCIA());
    cabeza.setLEYENDA(v.orden.OBSERVACIONES());
    cabeza.setUSUARIO(PerfilUsuario.left(8));
    ComprobantePendiente::Datos d;
    d.clave = QStringLiteral("SI091VP") + v.numero.left(4) + QStringLiteral("X");
    d.casilla = v.codigo.casilla;
    d.numero = v.numero;
    d.codigo = v.codigo.codigo;
    d.letra = QStringLiteral("X");
    d.estado = QStringLiteral("N");
    d.sesion = SesionEnTexto(v);
    if (!cabeza.Grabar(QStringLiteral("I")) || !fila->Escribo(d, titulo) || !t.commit()) {
        fila->Suelto();
        return false;
    }
    m_pendiente = std::move(fila);
    m_reservado = true;
    return true;
}

Fin Grabacion::posteo(Vale &v, const QString &titulo)
{
    if (!m_impreso) {
        if (m_servicios.Imprimo)
            m_servicios.Imprimo(v);
        m_impreso = true;
        m_retenido = v;
        ComprobantePendiente::Datos d = m_pendiente->Leido();
        d.estado = QStringLiteral("I");
        d.control = v.control;
        d.sesion = SesionEnTexto(v);
        // Posted on a row that still says "not printed", a crash before the commit would print
        // it again at the next opening.
        if (!m_pendiente->Actualizo(d, titulo))
            return fallido(titulo);
    }
    // The comment goes with the posting; rolled back, the header is known as it was again.
    const RegistroBase::Conocido reservada = m_reservada.LoConocido();
    PosteoDocumento::Posteo posteo;
    posteo.titulo = titulo;
    posteo.escritores = {
        [&] {
            m_reservada.VuelvoA(reservada);
            m_reservada.setCOMENTARIO(v.comentario);
            return m_reservada.ActualizarComentario();
        },
        [&] { return v.transferencia ? GraboTransferencia(v, titulo) : GraboVale(v, titulo); },
        [&v] { return RutinasDorsel::BorroControl(v.control); }};
    switch (PosteoDocumento::Registro(posteo, m_pendiente.get())) {
    case PosteoDocumento::Fin::Registrado:
        break;
    case PosteoDocumento::Fin::PorOtroPuesto:
    case PosteoDocumento::Fin::Fallido:
        m_reservada.VuelvoA(reservada);
        return fallido(titulo);
    }
    m_pendiente.reset();
    m_reservado = m_impreso = false;
    return Fin::Grabada;
}

Fin Grabacion::Acepto(Vale &v, const QString &titulo)
{
    m_filaFoco = -1;
    m_foco.clear();
    if (m_reservado) {
        // The slip held is posted as it was numbered and printed.
        v = m_retenido;
        return posteo(v, titulo);
    }
    bool hayItems = false;
    for (const FilaVale &f : v.filas)
        hayItems = hayItems || !f.articulo.trimmed().isEmpty();
    if (!hayItems)
        return Fin::Detenida;
    if (const std::optional<SerieRepetida> r = ControloSerie(v)) {
        ErrorVale(QStringLiteral("El numero de serie ") + r->serie + QStringLiteral(" del item ") +
                      v.filas[std::size_t(r->fila)].item + QLatin1Char('\n') +
                      QStringLiteral("se repite en el item ") +
                      v.filas[std::size_t(r->repetida)].item,
                  titulo);
        m_filaFoco = r->fila;
        return Fin::Detenida;
    }
    // A code whose print letter has no copies would be numbered and posted unprinted.
    if (m_servicios.SinCopias) {
        if (const QString sinCopias = m_servicios.SinCopias(v); !sinCopias.isEmpty()) {
            Dialogos::MsgBox(sinCopias, Dialogos::Icono::Critico, titulo);
            m_foco = QStringLiteral("COMCodigo");
            return Fin::Detenida;
        }
    }
    const std::optional<QString> numero =
        m_servicios.PidoNumero ? m_servicios.PidoNumero(v) : std::nullopt;
    if (!numero || numero->trimmed().isEmpty())
        return Fin::Detenida;
    v.numero = numero->trimmed();
    if (!reservo(v, titulo)) {
        v.numero.clear();
        return Fin::Detenida;
    }
    m_retenido = v;
    return posteo(v, titulo);
}

Fin Grabacion::fallido(const QString &titulo)
{
    if (!m_pendiente || !m_pendiente->PorOtroPuesto())
        return Fin::Retenida;
    // Its pending row gone: another workstation took the slip up and posted it.
    Dialogos::MsgBox(QStringLiteral("El vale ") + m_retenido.numero +
                         QStringLiteral(" fue grabado por otro puesto."),
                     Dialogos::Icono::Informacion, titulo);
    m_pendiente.reset();
    m_reservado = m_impreso = false;
    return Fin::Grabada;
}

bool Grabacion::Cancelo(const QString &titulo)
{
    if (!m_reservado)
        return true;
    Transaccion t(Gestion());
    ClsItcabeza c;
    c.setConexionActiva(Gestion());
    if (!t.Iniciada() ||
        !c.Eliminar(m_retenido.emision, m_retenido.codigo.codigo, m_retenido.numero,
                    QStringLiteral("X")) ||
        !RutinasDorsel::BorroControl(m_retenido.control) || !m_pendiente->Borro(titulo) ||
        !t.commit())
        return false;
    m_pendiente->Suelto();
    m_pendiente.reset();
    m_reservado = m_impreso = false;
    return true;
}

int Grabacion::ReanudoPendientes(const Servicios &servicios, const QString &titulo)
{
    int posteados = 0;
    for (std::unique_ptr<ComprobantePendiente> &fila :
         ComprobantePendiente::Huerfanos(ComprobantePendiente::ValeProduccion)) {
        const ComprobantePendiente::Datos d = fila->Leido();
        Vale v;
        if (!SesionDeTexto(d.sesion, v)) {
            ErrorVale(QStringLiteral("El vale pendiente ") + d.numero +
                          QStringLiteral(" no puede leerse y queda sin grabar."),
                      titulo);
            fila->Suelto();
            continue;
        }
        Grabacion g(servicios);
        g.m_reservada.setConexionActiva(Gestion());
        if (!g.m_reservada.Leer(v.emision, v.codigo.codigo, v.numero, QStringLiteral("X"))) {
            ErrorVale(QStringLiteral("El vale pendiente ") + v.numero +
                          QStringLiteral(" no pudo grabarse y sigue pendiente."),
                      titulo);
            fila->Suelto();
            continue;
        }
        g.m_retenido = v;
        g.m_reservado = true;
        g.m_impreso = d.estado == QLatin1String("I");
        g.m_pendiente = std::move(fila);
        const bool grabado = g.Acepto(v, titulo) == Fin::Grabada;
        posteados += grabado ? 1 : 0;
        Dialogos::MsgBox(grabado ? QString(QStringLiteral("Se grabó el vale pendiente ") +
                                           v.numero + QLatin1Char('.'))
                                 : QString(QStringLiteral("El vale pendiente ") + v.numero +
                                           QStringLiteral(" no pudo grabarse y sigue pendiente.")),
                         grabado ? Dialogos::Icono::Informacion : Dialogos::Icono::Exclamacion,
                         titulo);
    }
    return posteados;
}

} // namespace ValesProduccion
