/*
 * Turns a production order's closing into stock vouchers and updates of its ORDPROD rows. A
 * `Cierre` carries what was typed and what was read of the order. Valorizo, ControlaStock and
 * ControlaCierre price and check it, then Grabo numbers its vouchers, stores it as JSON with the
 * pending number and registers the writers listed by PosteoDe. Process 0 issues raw materials on
 * slot 0, process 1 enters the product on slot 1, and process 2 issues materials on slot 3 and
 * enters the product on slot 2. The writers depend on their order: GuardoOrden compares used
 * quantities that the later ones change. ReanudoPendientes posts stored sessions through the same
 * writers.
 */
#include "CierreOrdenes.h"

#include "Auditoria.h"
#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "ModificacionesServicioWeb.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCostos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselPrecios.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelStock.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <memory>
#include <vector>

namespace CierreOrdenes {

namespace {

using RutinasBaseDatos::ValorTexto;

// Stands in for the blank half of a dispatch and lot pair. ControlaCierre searches with it and
// GraboItem stores it, so both must use the same value or an existing pair would not be found.
const QString kSinCodigo = QStringLiteral("000000000000");
const QString kCaptionOrden = QStringLiteral("Actualizando Orden Producción");
const QString kCaptionItem = QStringLiteral("Actualizando Item Orden Producción");

void Aviso(const QString &texto, Dialogos::Icono icono, const QString &titulo)
{
    Dialogos::MsgBox(texto, icono, titulo);
}

// ControlaStock, ActualizoMateriaPrima and group 1 of Valorizo round through here, so the quantity
// checked, the one posted and the one priced get the same decimals.
double RedondeoCantidad(double valor)
{
    return RutinasDorsel::RedondeoCantidades(valor, RutinasGenerales::DecimalesDeLaEmpresa());
}

// Part of the voucher's key: header, item, duplicate check, pending number and web service all
// take it from here and have to agree.
QString Letra()
{
    return QStringLiteral("X");
}

// Line numbers are stored as padded text: 7 becomes "0007". A number of five digits would keep
// them all, as padding doesn't cut.
QString CuatroDigitos(int n)
{
    return QString::number(n).rightJustified(4, QLatin1Char('0'));
}

// The order's item rows, by item: only the columns the caller reads of them, not the whole rows
// with their sizes.
void LeoItems(Recordset &rst, const QString &orden, const QString &columnas)
{
    // Leaves out the header row, which shares the table under the item ClsOrdprod::Cabecera.
    // `columnas` is joined into the statement as SQL text, so it has to be a literal list from the
    // code; the values go as parameters.
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT ") + columnas +
                                        QStringLiteral(" FROM ORDPROD WHERE NUMERO = ? AND ITEM "
                                                       "<> ? ORDER BY ITEM"),
                                    {ValorTexto(orden), ClsOrdprod::Cabecera},
                                    Gestion().TipoDeCursor, Gestion().UbicacionCursor, Gestion());
}

// False for a blank code, without a read, as well as for a code not found. Callers use it to tell
// an article from a composition or an empty table row.
bool LeoArticulo(ClsArticulo &a, const QString &codigo)
{
    a.setConexionActiva(Gestion());
    return !codigo.trimmed().isEmpty() && a.Leer(codigo.trimmed());
}

bool Sentencia(const QString &sql, const QVariantList &valores, const QString &caption)
{
    return RutinasBaseDatos::EjecutoSentencia(sql, valores, Gestion(), caption);
}

// Whether the order header still stands as the closing read it: open, with the used quantities
// it was read with.
bool Vigente(const Cierre &c)
{
    // An order that can't be read counts as changed. The comparison is exact, with no tolerance,
    // since both sides come from the same columns.
    ClsOrdprod o;
    o.setConexionActiva(Gestion());
    return o.Leer(c.orden.NUMERO(), ClsOrdprod::Cabecera) && !o.FECCIERRE().isValid() &&
           o.UTILIZADO() == c.orden.UTILIZADO() && o.UTILIZADOP() == c.orden.UTILIZADOP();
}

// The first write of a posting: the header row as the window read it, still open. Another
// workstation that posted the order meanwhile changed its used quantities or closed it, and this
// posting then adds nothing on top of what it did not see.
bool GuardoOrden(const Cierre &c)
{
    // The assignment leaves the value as it was: the statement is there for its WHERE clause and
    // the count of rows it reached. Being an update, it also holds the header row for the rest of
    // the transaction, so a second posting can't slip in between this test and the writes that
    // follow.
    qint32 cambiadas = 0;
    if (!RutinasBaseDatos::EjecutoContando(
            QStringLiteral("UPDATE ORDPROD SET UTILIZADOP = UTILIZADOP WHERE NUMERO = ? AND "
                           "ITEM = ? AND FECCIERRE IS NULL AND COALESCE(UTILIZADO, 0) = ? AND "
                           "COALESCE(UTILIZADOP, 0) = ?"),
            {ValorTexto(c.orden.NUMERO()), ClsOrdprod::Cabecera, c.orden.UTILIZADO(),
             c.orden.UTILIZADOP()},
            Gestion(), kCaptionOrden, cambiadas))
        return false;
    // The key is the order and its header item, so one row is expected. Zero means the order was
    // closed or its used quantities moved; a statement that failed has already returned above,
    // without this message.
    if (cambiadas == 1)
        return true;
    Aviso(QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para "
                         "volver a intentar."),
          Dialogos::Icono::Exclamacion, kCaptionOrden);
    return false;
}

// Writes the header of the voucher in slot `casilla`, its code and number both taken from that
// slot. Materials pass a rate of 0, the product the rate of its group.
bool GraboCabecera(const Cierre &c, int casilla, double cotizacion)
{
    ClsItcabeza cabeza;
    cabeza.setConexionActiva(Gestion());
    cabeza.setFECEMISION(c.emision);
    cabeza.setFECVENC(c.emision);
    cabeza.setCODMOV(c.codigos[std::size_t(casilla)]);
    cabeza.setNROCOMP(c.NroComp(casilla));
    cabeza.setLETRA(Letra());
    cabeza.setCOTIZACION(cotizacion);
    cabeza.setNROORDPRO(c.orden.NUMERO());
    cabeza.setMONEDAORIG(QStringLiteral("L"));
    cabeza.setMONEDAIMP(QStringLiteral("L"));
    cabeza.setTRANSPORTE(QStringLiteral("000"));
    cabeza.setNROREF(c.orden.REFERENCIA());
    cabeza.setLEYENDA(c.orden.OBSERVACIONES());
    cabeza.setCOMENTARIO(c.comentario);
    cabeza.setUSUARIO(PerfilUsuario.left(8));
    return cabeza.Grabar(QStringLiteral("I"));
}

// What one line carries besides the article: its quantity and packages, and for a product line
// its group.
struct Linea
{
    // Index into the closing's codes and numbers, which gives the line the same voucher key as the
    // header GraboCabecera wrote.
    int casilla = 0;
    int numero = 0;
    QString signo;
    double cantidad = 0;
    double bultos = 0;
    const Grupo *grupo = nullptr; // the product's group; none for a raw material
    QString partida;              // the product table row's batch
    // Zero in either price leaves the article's average cost in that currency.
    double precioML = 0;
    double precioME = 0;
    QString npi;
};

// Fills and inserts one voucher line. The article supplies the costs and presentation, the line
// its quantities, and the group, for a product entry, the deposit, sizes, dispatch and agreed
// prices. It doesn't touch stock: callers follow it with ActualizoStockCostos on the same `it`.
bool GraboItem(const Cierre &c, const Linea &l, ClsArticulo &articulo, ClsItitems &it)
{
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    it.setConexionActiva(Gestion());
    it.setFECEMISION(c.emision);
    it.setCODMOV(c.codigos[std::size_t(l.casilla)]);
    it.setNROCOMP(c.NroComp(l.casilla));
    it.setLETRA(Letra());
    it.setITEM(CuatroDigitos(l.numero));
    it.setARTICULO(articulo.NUMERO().trimmed());
    it.setES(l.signo);
    it.setTASA(QStringLiteral("1"));
    it.setBULTOS(l.bultos);
    it.setUNIDADES(l.cantidad);
    // Pieces are kept only for articles measured in two units; the others store 0 even when the
    // line has packages.
    it.setPIEZAS(articulo.DOBLEMED() == QLatin1String("S") ? l.bultos : 0);
    double ml = articulo.PPPML();
    double me = articulo.PPPME();
    // Exits and raw materials go against the order's own deposit at average cost, the whole
    // quantity in the first size. A product line whose code has sign "S" comes this way too, so
    // its group's deposit, sizes and prices are not used.
    if (l.signo == QLatin1String("S") || !l.grupo) {
        it.setREGISTRO(c.orden.Deposito());
        it.setCANTALLE(0, l.cantidad);
        it.setLISTAPRE(QStringLiteral("B"));
        it.setPRESENTA(articulo.PRESVENTA().trimmed());
        if (DatosGenerales.NMOD == QLatin1String("ZAPU"))
            it.setNPI(l.npi);
    } else {
        const Grupo &g = *l.grupo;
        it.setREGISTRO(g.deposito.trimmed());
        // A product entered without its size dialog carries its quantity in the first size, as
        // a raw material does, so that its stock by sizes adds up to its units.
        bool conTalles = false;
        for (const double t : g.talles)
            conTalles = conTalles || t != 0;
        // With sizes 3, 0, 5 typed, those are stored as they are; with none typed and a quantity
        // of 8, the first size gets 8 and the rest 0.
        for (int t = 0; t < ClsOrdprod::kTalles; ++t)
            it.setCANTALLE(t, conTalles ? g.talles[std::size_t(t)] : (t == 0 ? l.cantidad : 0));
        // A pair is stored with both halves or with neither: dispatch "A1" without a lot gets
        // kSinCodigo as its lot, and the other way round. Two blanks stay blank.
        QString despacho = g.despacho.trimmed();
        QString partida = l.partida.trimmed();
        if (!despacho.isEmpty() && partida.isEmpty())
            partida = kSinCodigo;
        else if (despacho.isEmpty() && !partida.isEmpty())
            despacho = kSinCodigo;
        it.setDESPACHO(despacho);
        it.setPARTIDA(partida);
        it.setLISTAPRE(g.valorizacion.trimmed());
        it.setPRESENTA(articulo.PRESCOMPRA().trimmed());
        // Each currency falls back by itself: a local price of 50 with a foreign one of 0 stores
        // 50 and the article's average in foreign currency.
        if (l.precioML != 0)
            ml = l.precioML;
        if (l.precioME != 0)
            me = l.precioME;
    }
    // Totals come from the unrounded prices. Local amounts follow the company's decimals, foreign
    // ones take two.
    const double totalML = RutinasGenerales::RedondeoImportes(ml * l.cantidad, dec);
    const double totalME = RutinasGenerales::RedondeoDosDecimales(me * l.cantidad);
    for (const char *col : {"PRECIOML", "PRECIOIMML"})
        it.setImporte(QString::fromLatin1(col), ml);
    for (const char *col : {"PRECIOME", "PRECIOIMME"})
        it.setImporte(QString::fromLatin1(col), me);
    for (const char *col : {"TOTALML", "NOGRAVT1ML"})
        it.setImporte(QString::fromLatin1(col), totalML);
    for (const char *col : {"TOTALME", "NOGRAVT1ME"})
        it.setImporte(QString::fromLatin1(col), totalME);
    // The averages as the article object holds them when the line is written, which for a product
    // is before ActualizoStockCostos runs on it.
    it.setImporte(QStringLiteral("PPPML"), articulo.PPPML());
    it.setImporte(QStringLiteral("PPPME"), articulo.PPPME());
    it.setPUCML(articulo.PRULTCPAML());
    it.setPUCME(articulo.PRULTCPAME());
    return it.Grabar(QStringLiteral("I"));
}

// The raw materials' used quantities raised by their part of the posting, and the day the order
// started stamped once: `hoy`, taken once by the posting for all its rows.
bool SumoUsado(const Cierre &c, const QString &item, const QStringList &columnas, double cantidad,
               const QDate &hoy, const QString &caption)
{
    // The markers are filled by position: a quantity and its decimals for each column, then the
    // date, the order and the item. A clause added here needs its values appended at the same
    // point. An empty column counts as 0, so adding 12.5 to it leaves 12.5.
    QStringList partes;
    QVariantList valores;
    for (const QString &col : columnas) {
        partes << QStringLiteral("%1 = ROUND(COALESCE(%1, 0) + ?, ?)").arg(col);
        valores << cantidad << int(DatosGenerales.DecimalCantidades);
    }
    partes << QStringLiteral("FECCOMIENZO = COALESCE(FECCOMIENZO, ?)");
    valores << hoy << ValorTexto(c.orden.NUMERO()) << ValorTexto(item);
    return Sentencia(QStringLiteral("UPDATE ORDPROD SET ") + partes.join(QLatin1Char(',')) +
                         QStringLiteral(" WHERE NUMERO = ? AND ITEM = ?"),
                     valores, caption);
}

// The installation GISP's service told of the voucher of a slot; the posting's answer.
bool EnvioServicio(const Cierre &c, int casilla, const QString &concepto)
{
    // Other installations get true without any call, so the writer passes and the posting goes on.
    return DatosGenerales.NMOD != QLatin1String("GISP") ||
           Modificaciones::EnvioComprobanteServicioWeb(c.emision, c.codigos[std::size_t(casilla)],
                                                       c.NroComp(casilla), Letra(), concepto);
}

// Both texts go to the audit entry and to the web service.
const QString kConceptoMateria = QStringLiteral("Actualizacion Materia Prima");
const QString kConceptoCierre = QStringLiteral("Cierre Orden Produccion");

// The product line of a posting, written and posted to stock and costs.
bool EntroProducto(const Cierre &c, const Linea &l, const CodigoMovimiento &cm,
                   const QString &vencimiento, ClsArticulo &articulo, ClsItitems &it)
{
    // The line is inserted first, and stock and costs are posted only if that succeeded; the
    // movement code says whether last purchase and average cost take part.
    RutinasSarvel::DatosDespacho d;
    d.vencimiento = vencimiento;
    d.razonSocial = DatosGenerales.NombreEmpresa;
    return GraboItem(c, l, articulo, it) &&
           RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), cm.ultimaCompra,
                                               cm.costoPromedio, d, articulo, it);
}

// The array is positional: entry i is size i, and SesionDeTexto reads it back by the same index.
QJsonArray ArregloNumeros(const double *v, int n)
{
    QJsonArray a;
    for (int i = 0; i < n; ++i)
        a.append(v[i]);
    return a;
}

} // namespace

// Reads the code's row in the function table, a text of fixed positions, and cuts it into fields.
// Empty when the code is blank or has no row, so callers must test it before use.
std::optional<CodigoMovimiento> LeoCodigoMovimiento(const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    // Padding to 60 lets the cuts below reach position 54 on a shorter row, where they give
    // blanks, or 0 for the numeric one.
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed())
                          .leftJustified(60);
    if (f.trimmed().isEmpty())
        return std::nullopt;
    return CodigoMovimiento{codigo.trimmed(),     f.left(15).trimmed(),   f.mid(15, 2).trimmed(),
                            f.mid(18, 1).toInt(), f.mid(20, 1).trimmed(), f.mid(21, 1),
                            f.mid(22, 1),         f.mid(23, 1),           f.mid(53, 2).trimmed()};
}

// The slots that will get a voucher. A product quantity of 0 gives none, which is how an order is
// closed with nothing to enter. For process 2 the product's slot comes last because Grabo takes
// the last as the principal voucher.
std::vector<int> Cierre::Casillas() const
{
    switch (proceso) {
    case 0:
        return {0};
    case 1:
        return grupos[0].cantidad != 0 ? std::vector<int>{1} : std::vector<int>{};
    default:
        return grupos[1].cantidad != 0 ? std::vector<int>{3, 2} : std::vector<int>{};
    }
}

// Share of the order that a quantity stands for: 50 of an order of 200 gives 0.25, and each
// material is then taken at a quarter of its plan. An order with nothing planned gives 1, which
// avoids the division and takes the materials in full.
double Factor(const ClsOrdprod &orden, double cantidad)
{
    return orden.APRODUCIR() == 0 ? 1 : cantidad / orden.APRODUCIR();
}

// Cost of one unit of product, in both currencies: the materials' quantities by their price,
// summed and divided by the group's quantity. Materials of 10 at 3 and 5 at 4 add up to 50; for 20
// units of product that is 2.5 each.
Valor Valorizo(const Cierre &c, int grupo)
{
    const Grupo &g = c.grupos[std::size_t(grupo)];
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    const double factor = Factor(c.orden, g.cantidad);
    const QString base = g.valorizacion.trimmed();
    // Without an exchange rate the foreign price is 0 instead of a division by zero.
    const auto porCotizacion = [&g](double precio) {
        return g.cotizacion == 0 ? 0 : precio / g.cotizacion;
    };
    double totalML = 0;
    double totalME = 0;
    Recordset rst;
    LeoItems(rst, c.orden.NUMERO(), QStringLiteral("ARTICULO,APRODUCIR,UTILIZADO,UTILIZADOP"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const double aProducir = rst.Fields(QStringLiteral("APRODUCIR")).toDouble();
        const double usadoP = rst.Fields(QStringLiteral("UTILIZADOP")).toDouble();
        double q = 0;
        // Group 1 belongs to process 2, which issues its materials in the same posting, so their
        // share is added to what was already used. For group 0, "1" takes the planned share, "2"
        // all that was ever used, and anything else what is in UTILIZADOP, used since the last
        // product entry that left the order open.
        if (grupo == 1)
            q = RedondeoCantidad(usadoP + aProducir * factor);
        else if (g.baseCantidad == QLatin1String("1"))
            q = aProducir * factor;
        else if (g.baseCantidad == QLatin1String("2"))
            q = rst.Fields(QStringLiteral("UTILIZADO")).toDouble();
        else
            q = usadoP;
        ClsArticulo a;
        // A material with no article adds nothing to the cost.
        if (!LeoArticulo(a, rst.Texto(QStringLiteral("ARTICULO"))))
            continue;
        double ml = 0;
        double me = 0;
        if (base == QLatin1String("B")) {
            ml = a.PPPML();
            me = a.PPPME();
        } else if (base == QLatin1String("D")) {
            ml = a.PRULTCPAML();
            me = a.PRULTCPAME();
        } else if (base == QLatin1String("F")) {
            ml = a.PRECIOREP();
            me = porCotizacion(ml);
        } else if (base == QLatin1String("G")) {
            ml = a.PRECIOSTD();
            me = porCotizacion(ml);
        } else if (base.size() == 2) {
            // A base of two characters is a price list. Its currency decides which price is the
            // direct one: at a rate of 20, a list price of 100 in "L" gives 100 and 5, while 5 in
            // another currency gives 100 and 5 as well. A base that matches no case leaves both
            // prices at 0.
            double descuento = 0;
            double precio = 0;
            RutinasDorsel::BuscoPrecioLista(a.NUMERO().trimmed(), QStringLiteral("0"), base,
                                            descuento, precio);
            QString nombre, moneda, incluye, funcion;
            RutinasSarvel::LeoListaPrecios(base, nombre, moneda, incluye, false, funcion);
            if (moneda.trimmed() == QLatin1String("L")) {
                ml = precio;
                me = porCotizacion(precio);
            } else {
                me = precio;
                ml = precio * g.cotizacion;
            }
        }
        // Each material is rounded before it is added, with the same functions GraboItem applies
        // to a line's totals.
        totalML += RutinasGenerales::RedondeoImportes(q * ml, dec);
        totalME += RutinasGenerales::RedondeoDosDecimales(q * me);
    }
    // No product quantity, no unit cost: the empty value is returned before the division.
    if (g.cantidad == 0)
        return {};
    return {RutinasGenerales::RedondeoDecimales(totalML / g.cantidad, dec.DecimalPrecios),
            RutinasGenerales::RedondeoDecimales(totalME / g.cantidad, dec.DecimalPreciosME)};
}

// Checks the materials one by one and stops at the first refusal. It writes nothing, so it has to
// pass before ActualizoMateriaPrima is posted with the same factor.
bool ControlaStock(const Cierre &c, double factor, const QString &titulo)
{
    Recordset rst;
    LeoItems(rst, c.orden.NUMERO(), QStringLiteral("ARTICULO,APRODUCIR"));
    const QString cola =
        QStringLiteral(", no se puede hacer la salida de materia prima por esta opción, realice "
                       "la misma por Vales de Movimientos.");
    for (; !rst.Eof(); rst.MoveNext()) {
        // Planned 10 with a factor of 0.25 asks for 2.5, rounded as the posting will round it.
        const double q =
            RedondeoCantidad(rst.Fields(QStringLiteral("APRODUCIR")).toDouble() * factor);
        ClsArticulo a;
        if (!LeoArticulo(a, rst.Texto(QStringLiteral("ARTICULO"))))
            continue;
        const QString inicio = QStringLiteral("El articulo ") + a.NUMERO().trimmed();
        QString motivo;
        // The posting's material lines carry no serial, dispatch or lot, so an article that tracks
        // one of them can't go out this way. Only the first reason found is told.
        if (a.NROSERIE() == QLatin1String("S"))
            motivo = QStringLiteral(" tiene números de serie");
        else if (a.DESPACHO() == QLatin1String("S"))
            motivo = QStringLiteral(" tiene despachos");
        else if (a.PARTIDA() == QLatin1String("S"))
            motivo = QStringLiteral(" tiene partidas");
        if (!motivo.isEmpty()) {
            Aviso(inicio + motivo + cola, Dialogos::Icono::Informacion, titulo);
            return false;
        }
        // The order's deposit is the one GraboItem takes the exit from, so the stock is checked
        // where it will be lowered. The date check comes first and, if it refuses, the stock isn't
        // looked at.
        if (!RutinasDorsel::ControloFechaPPP(a, c.emision) ||
            !RutinasDorsel::ControloStockDisponible(
                QStringLiteral("V"), a, c.orden.Deposito(), {}, {}, -1, q, DatosGenerales.VariosPPP,
                DatosGenerales.StockFact, QStringLiteral("N"), c.opciones.mid(4, 1)))
            return false;
    }
    return true;
}

// Checks the product before a closing and collects its serials. No value means it passes; a name
// is the control to focus; an empty text refuses without moving the focus. It also changes the
// group: its serials and their dates are rewritten or cleared.
std::optional<QString> ControlaCierre(Cierre &c, int grupo, const DialogoSeries &dialogo,
                                      const Pregunta &pregunta, const QString &titulo)
{
    Grupo &g = c.grupos[std::size_t(grupo)];
    ClsArticulo a;
    if (!LeoArticulo(a, c.orden.Articulo())) {
        // Nothing can enter stock for a composition: its order would count as produced with no
        // voucher behind it.
        g.series.clear();
        g.vencimientos.clear();
        Aviso(QStringLiteral("El producto de la orden no es un artículo."),
              Dialogos::Icono::Informacion, titulo);
        return QString();
    }
    // An article measured in two units needs its packages, since GraboItem stores them as pieces.
    if (a.DOBLEMED() == QLatin1String("S") && g.bultos == 0)
        return QStringLiteral("TXTBultos");
    const bool despachos = a.DESPACHO() == QLatin1String("S");
    const bool partidas = a.PARTIDA() == QLatin1String("S");
    // Looks for the article's exact pair. Callers put kSinCodigo in the blank half, as GraboItem
    // does when it stores one.
    const auto existe = [&a](const QString &despacho, const QString &partida) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT ARTICULO FROM DESPACHO WHERE ARTICULO = ? AND DESPACHO = ? "
                           "AND PARTIDA = ?"),
            {ValorTexto(a.NUMERO().trimmed()), ValorTexto(despacho), ValorTexto(partida)},
            Gestion().TipoDeCursor, Gestion().UbicacionCursor, Gestion());
        return !rst.Eof();
    };
    const QString despacho = g.despacho.trimmed();
    const QString partida = g.partida.trimmed();
    if (despachos) {
        if (despacho.isEmpty())
            return QStringLiteral("TXTDespacho");
        // A pair already on file isn't an error: the user may add to it. Answering no goes back to
        // the field to type another.
        if (existe(despacho, partida.isEmpty() ? kSinCodigo : partida) &&
            !pregunta(QStringLiteral("El Despacho ") + despacho +
                      QStringLiteral(" ya existe. Desea acumular las cantidades ?")))
            return QStringLiteral("TXTDespacho");
    }
    if (partidas) {
        if (partida.isEmpty())
            return QStringLiteral("TXTPartida");
        if (existe(despacho.isEmpty() ? kSinCodigo : despacho, partida) &&
            !pregunta(QStringLiteral("La Partida ") + partida +
                      QStringLiteral(" ya existe. Desea acumular las cantidades ?")))
            return QStringLiteral("TXTPartida");
    }
    // Drops serials left from an earlier product, so that the posting has none to record.
    if (a.NROSERIE() != QLatin1String("S")) {
        g.series.clear();
        g.vencimientos.clear();
        return std::nullopt;
    }
    QString nombre, presentacion;
    double unidades = 0;
    RutinasSarvel::LeoPresentacion(a.PRESCOMPRA().trimmed(), nombre, unidades, false, presentacion);
    // The presentation says whether serials count packages or units. For 5 packages making 60
    // units, "S" asks for 5 serials, and anything else asks for 60, which is over the limit below.
    const double cantidad = presentacion.mid(30, 1) == QLatin1String("S") ? g.bultos : g.cantidad;
    if (cantidad != std::floor(cantidad)) {
        // A fractional count can never be matched by the serials typed.
        Aviso(QStringLiteral("La cantidad de números de serie debe ser entera."),
              Dialogos::Icono::Informacion, titulo);
        return QStringLiteral("TXTProducida");
    }
    if (cantidad > kMaximoSeries) {
        Aviso(QStringLiteral("La Cantidad ingresada no puede superar el valor de 40."),
              Dialogos::Icono::Informacion, titulo);
        return QStringLiteral("TXTProducida");
    }
    EntradaSeries e;
    e.articulo = a.NUMERO().trimmed();
    e.descripcion = a.DESCRIP().trimmed();
    e.cantidad = int(cantidad);
    e.vencimiento = g.vencimiento.left(8);
    // Serials and dates travel as two texts of fixed-width pieces, matched by position. A serial
    // with no date at its position gets a blank one.
    const QStringList series = RutinasDorsel::TrozosSeries(g.series, kLargoSerie);
    const QStringList fechas = RutinasDorsel::TrozosSeries(g.vencimientos, kLargoVencimiento);
    for (int i = 0; i < kMaximoSeries && i < series.size(); ++i) {
        e.series[std::size_t(i)] = series[i];
        e.fechas[std::size_t(i)] = i < fechas.size() ? fechas[i] : QString();
    }
    // With no dialog supplied, the check ends as if the user had cancelled.
    const bool aceptado = dialogo && dialogo(e);
    g.series.clear();
    g.vencimientos.clear();
    // Runs after a cancel too, so what was typed is there when the dialog opens again. Blank slots
    // are skipped in both texts at once, which closes the gaps and keeps each date beside its
    // serial: slots 1 and 3 filled become pieces 1 and 2.
    for (int i = 0; i < kMaximoSeries; ++i) {
        if (e.series[std::size_t(i)].trimmed().isEmpty())
            continue;
        // Cut and padded to the exact width; a piece of another length would shift all the
        // following ones when the text is split again.
        g.series += e.series[std::size_t(i)].trimmed().left(kLargoSerie).leftJustified(kLargoSerie);
        g.vencimientos += e.fechas[std::size_t(i)]
                              .trimmed()
                              .left(kLargoVencimiento)
                              .leftJustified(kLargoVencimiento);
    }
    if (!aceptado)
        return QString();
    return std::nullopt;
}

// Issues the raw materials of a posting: one voucher line and one stock movement for each material
// with an article, and the used quantities raised on its order row. The header row comes last,
// raised by the product quantity the issue was made for.
bool ActualizoMateriaPrima(const Cierre &c, int casilla)
{
    RutinasSarvel::GraboAuditoria(QStringLiteral("OR"), QStringLiteral("T"), c.orden.NUMERO(),
                                  kConceptoMateria, QStringLiteral("ORDPROD"));
    // Slot 0 issues for the quantity given for production; slot 3, part of a closing, for the
    // product being entered.
    const double producto = casilla == 0 ? c.aProducir : c.grupos[1].cantidad;
    const double factor = Factor(c.orden, producto);
    struct Materia
    {
        // Copy of an order row, so that the recordset is closed before the loop below updates
        // those same rows.
        QString item, articulo, npi;
        double aProducir = 0;
    };
    std::vector<Materia> materias;
    {
        Recordset rst;
        // The NPI is a column of that installation's order rows, which its orders write.
        const bool conNpi = DatosGenerales.NMOD == QLatin1String("ZAPU");
        LeoItems(rst, c.orden.NUMERO(),
                 QStringLiteral("ITEM,ARTICULO,APRODUCIR") +
                     (conNpi ? QStringLiteral(",NPI") : QString()));
        for (; !rst.Eof(); rst.MoveNext())
            materias.push_back({rst.Texto(QStringLiteral("ITEM")),
                                rst.Texto(QStringLiteral("ARTICULO")).trimmed(),
                                conNpi ? rst.Texto(QStringLiteral("NPI")).trimmed() : QString(),
                                rst.Fields(QStringLiteral("APRODUCIR")).toDouble()});
        // A read that broke off would leave a short list, and posting it would issue only part of
        // the materials.
        if (rst.Fallo())
            return false;
    }
    // The raw materials' articles read in one statement, the posting holding their locks. Their
    // lines write nothing of the article but its stock, so one object serves each line of it.
    QStringList codigos;
    for (const Materia &m : materias)
        codigos << m.articulo;
    RutinasDorsel::ArticulosParaStock articulos;
    if (!RutinasDorsel::LeoArticulosParaStock(codigos, Gestion(), kCaptionItem, articulos))
        return false;
    const QDate hoy = QDate::currentDate();
    int lineas = 0;
    for (const Materia &m : materias) {
        const double q = RedondeoCantidad(m.aProducir * factor);
        // A material without an article gets no voucher line and moves no stock, but its row still
        // has its used quantities raised below.
        const auto leido = articulos.find(Dialecto::SinCaso(m.articulo));
        if (leido != articulos.end()) {
            ClsArticulo &a = leido->second;
            // The header waits for the first line, so an order with no article among its materials
            // leaves no voucher without lines. `lineas` counts the lines written, so the numbers
            // run without gaps.
            if (lineas == 0 && !GraboCabecera(c, casilla, 0))
                return false;
            Linea l;
            l.casilla = casilla;
            l.numero = ++lineas;
            l.signo = QStringLiteral("S");
            // Packages equal the quantity, as the order's rows are read for a single figure.
            l.cantidad = l.bultos = q;
            l.npi = m.npi;
            ClsItitems it;
            if (!GraboItem(c, l, a, it) ||
                !RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("N"),
                                                     QStringLiteral("N"), {}, a, it))
                return false;
        }
        if (!SumoUsado(c, m.item, {QStringLiteral("UTILIZADO"), QStringLiteral("UTILIZADOP")}, q,
                       hoy, kCaptionItem))
            return false;
    }
    // The header gets UTILIZADOP only: its UTILIZADO counts product entered and is raised by
    // CierroOrden.
    return SumoUsado(c, ClsOrdprod::Cabecera, {QStringLiteral("UTILIZADOP")}, producto, hoy,
                     kCaptionOrden);
}

// Sets what each material should have used for the product entered so far. With 25 entered of 100
// planned, a material planned at 40 gets 10. An order with nothing planned gets 0.
bool ActualizaAUtilizar(const QString &orden)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT APRODUCIR, UTILIZADO FROM ORDPROD WHERE NUMERO = ? AND ITEM = ?"),
        {ValorTexto(orden), ClsOrdprod::Cabecera}, Gestion().TipoDeCursor,
        Gestion().UbicacionCursor, Gestion());
    // No header row means nothing to update and counts as success; only a failed read returns
    // false.
    if (rst.Eof())
        return !rst.Fallo();
    const double aProducir = rst.Fields(QStringLiteral("APRODUCIR")).toDouble();
    const double razon =
        aProducir == 0 ? 0 : rst.Fields(QStringLiteral("UTILIZADO")).toDouble() / aProducir;
    // The ratio goes unrounded: only the item's result is rounded, by the statement.
    return Sentencia(
        QStringLiteral("UPDATE ORDPROD SET AUTILIZAR = ROUND(APRODUCIR * ?, ?) "
                       "WHERE NUMERO = ? AND ITEM <> ?"),
        {razon, int(DatosGenerales.DecimalCantidades), ValorTexto(orden), ClsOrdprod::Cabecera},
        QStringLiteral("Actualizando Ordenes de Producción Items"));
}

// Enters the product and closes the order or leaves it open for more. Meant for process 1 or 2,
// whose group is the one before in the array; process 0 has no group. Any false return has to undo
// the whole posting, as earlier writes may already be made.
bool CierroOrden(const Cierre &c, int proceso, const QString &titulo)
{
    const int grupo = proceso - 1;
    const Grupo &g = c.grupos[std::size_t(grupo)];
    RutinasSarvel::GraboAuditoria(QStringLiteral("OR"), QStringLiteral("C"), c.orden.NUMERO(),
                                  kConceptoCierre, QStringLiteral("ORDPROD"));
    // With no quantity there is no voucher and the order's totals stay as they are; only the
    // closing or the reset at the end is done.
    if (g.cantidad != 0) {
        const int casilla = proceso;
        const std::optional<CodigoMovimiento> cm =
            LeoCodigoMovimiento(c.codigos[std::size_t(casilla)]);
        ClsArticulo a;
        if (!cm || !LeoArticulo(a, c.orden.Articulo())) {
            Aviso(QStringLiteral("El producto de la orden no es un artículo."),
                  Dialogos::Icono::Critico, titulo);
            return false;
        }
        // A code of sign "S" takes product out, so it lowers the order's totals: 10 units count as
        // -10. The voucher line itself keeps the positive quantity and carries the sign apart.
        const int signo = cm->signo == QLatin1String("S") ? -1 : 1;
        if (!GraboCabecera(c, casilla, g.cotizacion))
            return false;
        Linea l;
        l.casilla = casilla;
        l.numero = 1;
        l.signo = cm->signo == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("E");
        l.cantidad = g.cantidad;
        // Packages left at 0 are taken as one for each unit.
        l.bultos = g.bultos != 0 ? g.bultos : g.cantidad;
        l.grupo = &g;
        l.partida = g.partida;
        l.precioML = g.precioML;
        l.precioME = g.precioME;
        ClsItitems it;
        // The order matters: the serials are recorded against `it`, which has to be written first.
        if (!EntroProducto(c, l, *cm, g.vencimiento, a, it) ||
            !RutinasDorsel::GraboNumerosSerie(QStringLiteral("R"), g.series, g.vencimientos, {}, {},
                                              c.orden.NUMERO() + QLatin1Char(' ') + cm->nombre, a,
                                              it))
            return false;
        // Further products of the table, each at its own batch and price.
        for (int r = 1; r < kFilasProducto; ++r) {
            const FilaProducto &f = c.productos[std::size_t(r)];
            ClsArticulo otro;
            // An empty row, or one whose code isn't an article, is left out and doesn't stop the
            // posting.
            if (f.cantidad == 0 || !LeoArticulo(otro, f.articulo))
                continue;
            // The copy keeps the slot and the group, so these lines share the voucher, deposit,
            // dispatch and price base of the first one.
            Linea lf = l;
            lf.numero = r + 1;
            lf.signo = QStringLiteral("E");
            lf.cantidad = f.cantidad;
            lf.bultos = f.bultos;
            lf.partida = f.partida;
            lf.precioML = f.precio;
            // Table prices are local. At a rate of 20, 100 becomes 5; with no rate it is 0, and
            // GraboItem then uses the article's foreign average.
            lf.precioME = g.cotizacion == 0 ? 0 : f.precio / g.cotizacion;
            ClsItitems itf;
            if (!EntroProducto(c, lf, *cm, {}, otro, itf))
                return false;
        }
        // A size column an older order row left empty counts as nothing produced yet.
        QStringList partes{QStringLiteral("UTILIZADO = ROUND(COALESCE(UTILIZADO, 0) + ?, ?)"),
                           QStringLiteral("AUTILIZAR = ROUND(COALESCE(AUTILIZAR, 0) + ?, ?)"),
                           QStringLiteral("UTILIZADOP = 0")};
        const int d = int(DatosGenerales.DecimalCantidades);
        // Only the group's quantity counts as product of the order; the further rows don't raise
        // its totals. The values must keep the order of the clauses above.
        QVariantList valores{signo * g.cantidad, d, signo * g.cantidad, d};
        for (int t = 0; t < ClsOrdprod::kTalles; ++t) {
            // The size columns are numbered from 1, the array from 0.
            partes << QStringLiteral("UTILIT%1 = ROUND(COALESCE(UTILIT%1, 0) + ?, ?)").arg(t + 1);
            valores << signo * g.talles[std::size_t(t)] << d;
        }
        valores << ValorTexto(c.orden.NUMERO()) << ClsOrdprod::Cabecera;
        // ActualizaAUtilizar reads UTILIZADO back from the table, so it has to run after this
        // update.
        if (!Sentencia(QStringLiteral("UPDATE ORDPROD SET ") + partes.join(QLatin1Char(',')) +
                           QStringLiteral(" WHERE NUMERO = ? AND ITEM = ?"),
                       valores, kCaptionOrden) ||
            !ActualizaAUtilizar(c.orden.NUMERO()))
            return false;
    }
    // With no item in the WHERE, the date is stamped on the header and the materials alike. It is
    // the issue date, and once set GuardoOrden refuses any further posting of the order.
    if (g.cierra)
        return Sentencia(QStringLiteral("UPDATE ORDPROD SET FECCIERRE = ? WHERE NUMERO = ?"),
                         {c.emision, ValorTexto(c.orden.NUMERO())}, kCaptionOrden);
    // An order left open starts its next stretch with the materials' UTILIZADOP at 0, so the next
    // valuation by that column counts only what is used from here on.
    return Sentencia(
        QStringLiteral("UPDATE ORDPROD SET UTILIZADOP = 0 WHERE NUMERO = ? AND ITEM <> ?"),
        {ValorTexto(c.orden.NUMERO()), ClsOrdprod::Cabecera}, kCaptionItem);
}

// Builds the list of writes without running any. Grabo and ReanudoPendientes both use it, so a
// resumed closing goes through the same steps as a new one.
PosteoDocumento::Posteo PosteoDe(const Cierre &c, const QString &titulo)
{
    PosteoDocumento::Posteo p;
    p.titulo = titulo;
    // The writers share one constant copy: they stay valid after the caller's object is gone, and
    // later changes to it don't reach them.
    auto original = std::make_shared<const Cierre>(c);
    // The articles the posting touches: the order's product, the table's rows and, where materials
    // are issued, theirs. Blank or repeated codes are not filtered here.
    p.articulos = [original] {
        QStringList articulos{original->orden.Articulo()};
        for (const FilaProducto &f : original->productos)
            articulos << f.articulo;
        // Process 1 moves no material, so it doesn't need theirs.
        if (original->proceso != 1) {
            Recordset rst;
            LeoItems(rst, original->orden.NUMERO(), QStringLiteral("ARTICULO"));
            for (; !rst.Eof(); rst.MoveNext())
                articulos << rst.Texto(QStringLiteral("ARTICULO"));
        }
        return articulos;
    };
    // Has to stay first: ActualizoMateriaPrima and CierroOrden change the quantities it compares,
    // and after them it would refuse its own posting.
    p.escritores.emplace_back([original] { return GuardoOrden(*original); });
    const Cierre &k = *original;
    if (k.proceso == 0) {
        p.escritores.emplace_back([original] { return ActualizoMateriaPrima(*original, 0); });
        p.escritores.emplace_back(
            [original] { return EnvioServicio(*original, 0, kConceptoMateria); });
    } else {
        // Materials go before the product: ActualizoMateriaPrima raises the header's UTILIZADOP
        // and CierroOrden puts it back to 0. The other way round, the raised quantity would
        // remain.
        if (k.proceso == 2 && k.grupos[1].cantidad != 0)
            p.escritores.emplace_back([original] { return ActualizoMateriaPrima(*original, 3); });
        p.escritores.emplace_back(
            [original, titulo] { return CierroOrden(*original, original->proceso, titulo); });
        // Told last, once every local write has been made: a refusal rolls them all back.
        if (k.proceso == 2 && k.grupos[1].cantidad != 0)
            p.escritores.emplace_back(
                [original] { return EnvioServicio(*original, 3, kConceptoMateria); });
        // A closing without product has no voucher to tell the service about.
        if (!k.Casillas().empty())
            p.escritores.emplace_back([original] {
                return EnvioServicio(*original, original->proceso, kConceptoCierre);
            });
    }
    return p;
}

// Whether the product's voucher gets printed: its code must ask for copies, and there must be a
// quantity and an article. The issue of process 0 is not printed.
bool Imprime(const Cierre &c)
{
    if (c.proceso == 0)
        return false;
    const Grupo &g = c.grupos[std::size_t(c.proceso - 1)];
    const std::optional<CodigoMovimiento> cm =
        LeoCodigoMovimiento(c.codigos[std::size_t(c.proceso)]);
    ClsArticulo a;
    return cm && !cm->copias.isEmpty() && g.cantidad != 0 && LeoArticulo(a, c.orden.Articulo());
}

// Runs the whole closing: comment, numbers, posting, printing. `Detenida` means it stopped before
// anything was posted; `Fallida` that the posting itself didn't go through.
Fin Grabo(Cierre &c, const Servicios &servicios, const QString &titulo)
{
    const bool imprime = Imprime(c);
    // Asked before numbering, because the comment is stored in the session and written in the
    // voucher's header. Without printing it is cleared.
    c.comentario = imprime && servicios.PidoComentario ? servicios.PidoComentario(c) : QString();
    ComprobantePendiente pendiente(ComprobantePendiente::CierreProduccion);
    // With no slots there is no number to reserve: the posting runs with no pending record.
    const std::vector<int> casillas = c.Casillas();
    if (!casillas.empty()) {
        if (!pendiente.Preparo(titulo))
            return Fin::Detenida;
        // The pending record holds one number, the product's in process 2. The materials' number
        // travels inside the session.
        const int principal = casillas.back();
        const bool numerado = PosteoDocumento::Numero(
            pendiente,
            [&] {
                // All the slots must be free: in process 2, a duplicate in either the materials'
                // or the product's number stops the closing.
                for (const int s : casillas)
                    if (RutinasDorsel::ControloNumeroDuplicado(
                            QStringLiteral("S"), {}, c.NroComp(s), c.codigos[std::size_t(s)], {},
                            {}, {}, c.emision, Letra(),
                            LeoCodigoMovimiento(c.codigos[std::size_t(s)])
                                .value_or(CodigoMovimiento{})
                                .tipo,
                            true, DatosGenerales.PAIS))
                        return false;
                return true;
            },
            [&] {
                // Evaluated when the numbering asks for it, so the session takes the numbers the
                // closing has at that moment.
                ComprobantePendiente::Datos d;
                d.numero = c.NroComp(principal);
                d.codigo = c.codigos[std::size_t(principal)];
                d.letra = Letra();
                d.estado = QStringLiteral("N");
                d.sesion = c.SesionEnTexto();
                return d;
            },
            titulo);
        if (!numerado)
            return Fin::Detenida;
    }
    const PosteoDocumento::Fin fin =
        PosteoDocumento::Registro(PosteoDe(c, titulo), casillas.empty() ? nullptr : &pendiente);
    switch (fin) {
    case PosteoDocumento::Fin::Registrado:
        // Printed only once registered, so no paper goes out for a voucher that wasn't posted.
        if (imprime && servicios.Imprimo)
            servicios.Imprimo(c);
        return Fin::Registrada;
    case PosteoDocumento::Fin::PorOtroPuesto:
        return Fin::PorOtroPuesto;
    case PosteoDocumento::Fin::Fallido:
        break;
    }
    // A closing of an order another workstation changed meanwhile can never post: its numbers
    // are let go instead of being tried again at every opening.
    if (pendiente.Tiene() && !Vigente(c)) {
        // The numbers are released in memory only after the deletion is committed. If any step
        // fails, the pending record remains.
        Transaccion t(Gestion());
        if (t.Iniciada() && pendiente.Borro(titulo) && t.commit())
            pendiente.Suelto();
    }
    return Fin::Fallida;
}

// A resumed order is still tested by GuardoOrden against the quantities saved in its session, so
// one that changed in between is refused. The function given here only builds the posting: it asks
// for no comment and prints nothing.
int ReanudoPendientes(const QString &titulo)
{
    return PosteoDocumento::ReanudoSesiones<Cierre>(
        ComprobantePendiente::CierreProduccion, titulo,
        QStringLiteral("al abrir de nuevo el cierre de órdenes de producción"),
        [](const Cierre &c, const QString &t) { return PosteoDe(c, t); });
}

// The closing as JSON, enough to post it later. Of the order it keeps the number and the two used
// quantities; the rest is read again from the table. The keys are shared with SesionDeTexto, and
// renaming one on either side makes that value come back as blank or 0.
QByteArray Cierre::SesionEnTexto() const
{
    QJsonArray gs;
    for (const Grupo &g : grupos)
        gs.append(QJsonObject{
            {QStringLiteral("cantidad"), g.cantidad},
            {QStringLiteral("bultos"), g.bultos},
            {QStringLiteral("deposito"), g.deposito},
            {QStringLiteral("despacho"), g.despacho},
            {QStringLiteral("partida"), g.partida},
            {QStringLiteral("vencimiento"), g.vencimiento},
            {QStringLiteral("cierra"), g.cierra},
            {QStringLiteral("valorizacion"), g.valorizacion},
            {QStringLiteral("baseCantidad"), g.baseCantidad},
            {QStringLiteral("cotizacion"), g.cotizacion},
            {QStringLiteral("precioML"), g.precioML},
            {QStringLiteral("precioME"), g.precioME},
            {QStringLiteral("talles"), ArregloNumeros(g.talles.data(), ClsOrdprod::kTalles)},
            {QStringLiteral("series"), g.series},
            {QStringLiteral("vencimientos"), g.vencimientos}});
    QJsonArray ps;
    for (const FilaProducto &f : productos)
        ps.append(QJsonObject{{QStringLiteral("articulo"), f.articulo},
                              {QStringLiteral("partida"), f.partida},
                              {QStringLiteral("cantidad"), f.cantidad},
                              {QStringLiteral("bultos"), f.bultos},
                              {QStringLiteral("precio"), f.precio}});
    QJsonArray cs;
    QJsonArray ns;
    // Codes and numbers go as two arrays in step: position s in both is slot s.
    for (std::size_t s = 0; s < codigos.size(); ++s) {
        cs.append(codigos[s]);
        ns.append(numeros[s]);
    }
    const QJsonObject o{{QStringLiteral("proceso"), proceso},
                        {QStringLiteral("orden"), orden.NUMERO()},
                        {QStringLiteral("utilizado"), orden.UTILIZADO()},
                        {QStringLiteral("utilizadoP"), orden.UTILIZADOP()},
                        {QStringLiteral("emision"), emision.toString(Qt::ISODate)},
                        {QStringLiteral("sucursal"), sucursal},
                        {QStringLiteral("codigos"), cs},
                        {QStringLiteral("numeros"), ns},
                        {QStringLiteral("aProducir"), aProducir},
                        {QStringLiteral("grupos"), gs},
                        {QStringLiteral("productos"), ps},
                        {QStringLiteral("opciones"), opciones},
                        {QStringLiteral("comentario"), comentario}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Rebuilds a closing from its stored text. It works on a local copy assigned at the end, so a
// false return leaves this object as it was. Missing keys read as blank, 0 or false.
bool Cierre::SesionDeTexto(const QByteArray &texto)
{
    const QJsonObject o = QJsonDocument::fromJson(texto).object();
    const auto t = [](const QJsonObject &j, const char *k) {
        return j.value(QString::fromLatin1(k)).toString();
    };
    const auto n = [](const QJsonObject &j, const char *k) {
        return j.value(QString::fromLatin1(k)).toDouble();
    };
    Cierre c;
    c.orden.setConexionActiva(Gestion());
    if (!c.orden.Leer(t(o, "orden"), ClsOrdprod::Cabecera))
        return false;
    // The guard compares what the window read, not what the order holds now.
    c.orden.setUTILIZADO(n(o, "utilizado"));
    c.orden.setUTILIZADOP(n(o, "utilizadoP"));
    c.proceso = o.value(QStringLiteral("proceso")).toInt();
    c.emision = QDate::fromString(t(o, "emision"), Qt::ISODate);
    c.sucursal = t(o, "sucursal");
    const QJsonArray cs = o.value(QStringLiteral("codigos")).toArray();
    const QJsonArray ns = o.value(QStringLiteral("numeros")).toArray();
    // The loops run over the fixed arrays, not the JSON's, so a shorter list leaves blanks and a
    // longer one can't write past the end.
    for (std::size_t s = 0; s < c.codigos.size(); ++s) {
        c.codigos[s] = cs.at(qsizetype(s)).toString();
        c.numeros[s] = ns.at(qsizetype(s)).toString();
    }
    c.aProducir = n(o, "aProducir");
    const QJsonArray gs = o.value(QStringLiteral("grupos")).toArray();
    for (std::size_t i = 0; i < c.grupos.size(); ++i) {
        const QJsonObject j = gs.at(qsizetype(i)).toObject();
        Grupo &g = c.grupos[i];
        g.cantidad = n(j, "cantidad");
        g.bultos = n(j, "bultos");
        g.deposito = t(j, "deposito");
        g.despacho = t(j, "despacho");
        g.partida = t(j, "partida");
        g.vencimiento = t(j, "vencimiento");
        g.cierra = j.value(QStringLiteral("cierra")).toBool();
        g.valorizacion = t(j, "valorizacion");
        g.baseCantidad = t(j, "baseCantidad");
        g.cotizacion = n(j, "cotizacion");
        g.precioML = n(j, "precioML");
        g.precioME = n(j, "precioME");
        const QJsonArray ts = j.value(QStringLiteral("talles")).toArray();
        for (int k = 0; k < ClsOrdprod::kTalles; ++k)
            g.talles[std::size_t(k)] = ts.at(k).toDouble();
        g.series = t(j, "series");
        g.vencimientos = t(j, "vencimientos");
    }
    const QJsonArray ps = o.value(QStringLiteral("productos")).toArray();
    for (std::size_t r = 0; r < c.productos.size(); ++r) {
        const QJsonObject j = ps.at(qsizetype(r)).toObject();
        c.productos[r] = {t(j, "articulo"), t(j, "partida"), n(j, "cantidad"), n(j, "bultos"),
                          n(j, "precio")};
    }
    c.opciones = t(o, "opciones");
    c.comentario = t(o, "comentario");
    // The process becomes an index, to the slot and, less one, to the group, so a value outside 0
    // to 2 must not get through. A date that didn't parse is refused as well, since the vouchers
    // are issued with it.
    if (!c.emision.isValid() || c.proceso < 0 || c.proceso > 2)
        return false;
    *this = c;
    return true;
}

} // namespace CierreOrdenes
