/*
 * Writes the internal slips that go with a kit on an invoice, and gives the invoice item the
 * resulting cost. GeneroValeProduccion reads the composition, locks the articles involved and
 * passes each component to one Vale, then the kit itself to a second one. A Vale creates its
 * header on its first item, saves each item and posts it to stock and cost. The component amounts
 * add up to the kit's total cost, so the component slip must come first. All of it runs on the
 * invoice's connection, and a false return stops the sequence.
 */
#include "RutinasDorselValeProduccion.h"

#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelStock.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <optional>
#include <utility>
#include <vector>

namespace RutinasDorsel {

namespace {

// What a movement code's row says of the slips written under it.
struct CodigoMovimiento
{
    QString codigo;
    QString tipo;
    int casilla = 1;
    QString es;
    QString depositoEntrada;
    QString depositoSalida;
    // These two stay "N" unless leoCodigo is asked for the switches, which happens for the kit's
    // own slip but not for the components' slip.
    QString costoPromedio = QStringLiteral("N");
    QString ultimaCompra = QStringLiteral("N");
};

// Gives nothing when the code is blank or has no SI121 row; GeneroValeProduccion then skips the
// slip concerned instead of failing.
std::optional<CodigoMovimiento> leoCodigo(const QString &codigo, bool conSwitches)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed());
    if (f.isEmpty())
        return std::nullopt;
    // The row is a fixed-position string with offsets counted from 0, so the order and widths here
    // must match the stored layout. On a row that ends early, mid gives empty text and toInt gives
    // 0, which replaces the default casilla of 1.
    CodigoMovimiento c{codigo.trimmed(), f.mid(15, 2).trimmed(), f.mid(18, 1).toInt(),
                       f.mid(21, 1),     f.mid(53, 2).trimmed(), f.mid(55, 2).trimmed()};
    if (conSwitches) {
        c.costoPromedio = f.mid(22, 1);
        c.ultimaCompra = f.mid(23, 1);
    }
    return c;
}

// One slip: its header written before its first item, its items numbered from "0001".
class Vale
{
public:
    // The invoice and its item are held by reference and must outlive the slip; the movement code
    // is the slip's own copy.
    Vale(const ClsItcabeza &factura, const ClsItitems &itemFactura, CodigoMovimiento codigo,
         QString codigoEntrada)
        : m_factura(factura), m_itemFactura(itemFactura), m_codigo(std::move(codigo)),
          m_entrada(std::move(codigoEntrada))
    {
    }

    // Writes one item of the article with its quantities and prices, and posts it.
    bool agrego(ClsArticulo &articulo, double bultos, double unidades, double precioML,
                double precioME, double totalML, double totalME, bool componente)
    {
        // An empty number means that no header exists yet, so a slip that never gets an item
        // leaves no header and takes no number.
        if (m_numero.isEmpty() && !cabecera())
            return false;
        ClsItitems item;
        item.setConexionActiva(*m_factura.ConexionActiva());
        item.setFECEMISION(m_itemFactura.FECEMISION());
        item.setCODMOV(componente ? m_codigo.codigo : m_entrada);
        item.setNROCOMP(m_numero);
        item.setLETRA(QStringLiteral("X"));
        // Counts up before formatting: the first item becomes "0001", the tenth "0010".
        item.setITEM(QString::number(++m_items).rightJustified(4, QLatin1Char('0')));
        item.setARTICULO(articulo.NUMERO());
        item.setDESCART(articulo.MODIFDESCR() == QLatin1String("S") ? articulo.DESCRIP()
                                                                    : QString());
        // The direction letter comes from the movement code for sales and returns alike; the sign
        // of the quantities tells one from the other.
        item.setES(m_codigo.es);
        // A component leaves from the code's exit deposit and any other line uses its entry
        // deposit; when the code names none, the invoice item's deposit is taken.
        const QString deposito = componente ? m_codigo.depositoSalida : m_codigo.depositoEntrada;
        item.setREGISTRO(deposito.isEmpty() ? m_itemFactura.REGISTRO() : deposito);
        const auto pongo = [&item](const char *columna, const QVariant &v) {
            item.setPropiedad(QString::fromLatin1(columna), v);
        };
        pongo("PRESENTA", m_itemFactura.Propiedad(QStringLiteral("PRESENTA")));
        pongo("TASA", QStringLiteral("1"));
        pongo("LISTAPRE", QStringLiteral("B"));
        item.setBULTOS(bultos);
        item.setUNIDADES(unidades);
        item.setPIEZAS(articulo.DOBLEMED() == QLatin1String("S") ? bultos : 0);
        // The slip does not split by size: all the units go under the first one.
        item.setCANTALLE(0, unidades);
        for (const char *c : {"PRECIOML", "PRECIOIMML"})
            pongo(c, precioML);
        for (const char *c : {"PRECIOME", "PRECIOIMME"})
            pongo(c, precioME);
        for (const char *c : {"TOTALML", "NOGRAVT1ML"})
            pongo(c, totalML);
        for (const char *c : {"TOTALME", "NOGRAVT1ME"})
            pongo(c, totalME);
        // A component records the cost it was valued at, while the kit records the average cost
        // its article held before this posting.
        pongo("PPPML", componente ? precioML : articulo.PPPML());
        pongo("PPPME", componente ? precioME : articulo.PPPME());
        pongo("PUCML", articulo.PRULTCPAML());
        pongo("PUCME", articulo.PRULTCPAME());
        // The item is saved first, and stock and costs are posted only if that succeeded.
        return item.Grabar(QStringLiteral("I")) &&
               RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), m_codigo.ultimaCompra,
                                                   m_codigo.costoPromedio, {}, articulo, item);
    }

private:
    // Takes the next number for the slip type within the invoice's branch, then saves the header.
    // The branch is the first four characters of the invoice number: with "000100001234" the slip
    // number starts with "0001" and NROREF keeps "00001234".
    bool cabecera()
    {
        const QString sucursal = m_factura.NROCOMP().left(4);
        QString clave = QStringLiteral("SI091") + m_codigo.tipo + sucursal + QStringLiteral("X");
        int casilla = m_codigo.casilla;
        const QString numero = ObtengoProximoNumero(clave, casilla, 0);
        // Without a number nothing is written, and agrego passes the failure up.
        if (numero.isEmpty())
            return false;
        m_numero = sucursal + numero;
        const bool consumo = m_codigo.tipo == QLatin1String("VP");
        ClsItcabeza cabeza;
        cabeza.setConexionActiva(*m_factura.ConexionActiva());
        const auto pongo = [&cabeza](const char *columna, const QVariant &v) {
            cabeza.setPropiedad(QString::fromLatin1(columna), v);
        };
        pongo("FECEMISION", m_factura.FECEMISION());
        pongo("CODMOV", consumo ? m_codigo.codigo : m_entrada);
        pongo("TRANSPORTE",
              consumo ? m_factura.Propiedad(QStringLiteral("TRANSPORTE")) : QStringLiteral("000"));
        pongo("NROCOMP", m_numero);
        pongo("LETRA", QStringLiteral("X"));
        pongo("FECVENC", m_factura.FECEMISION());
        pongo("NROREF", m_factura.NROCOMP().right(8));
        pongo("COTIZACION", m_factura.Propiedad(QStringLiteral("COTIZACION")));
        pongo("MONEDAORIG", QStringLiteral("L"));
        pongo("MONEDAIMP", QStringLiteral("L"));
        return cabeza.Grabar(QStringLiteral("I"));
    }

    const ClsItcabeza &m_factura;
    const ClsItitems &m_itemFactura;
    CodigoMovimiento m_codigo;
    QString m_entrada;
    QString m_numero;
    int m_items = 0;
};

} // namespace

std::vector<std::pair<QString, double>> ComposicionDelKit(const QString &kit, clsConexion &cn)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT MATPRIMA, CANTIDAD FROM COMPOSIC WHERE PRODUCTO = ? ORDER BY "
                       "SECUENCIA"),
        {kit.trimmed()}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    std::vector<std::pair<QString, double>> composicion;
    // A recordset that is not open yields an empty list, the same as a kit without components.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        composicion.emplace_back(rst.Texto(QStringLiteral("MATPRIMA")).trimmed(),
                                 rst.Fields(QStringLiteral("CANTIDAD")).toDouble());
    rst.Close();
    return composicion;
}

// Needs both a code and its table row, the same test GeneroValeProduccion applies, so the two
// agree on whether slips are written.
bool GeneroValesDeKit()
{
    return leoCodigo(DatosGenerales.SalidaKit, false).has_value();
}

bool GeneroValeProduccion(const ClsItcabeza &factura, ClsItitems &itemFactura)
{
    const QString operacion =
        itemFactura.Propiedad(QStringLiteral("OPERACION")).toString().trimmed();
    // f is -1 when the invoice item goes out, 1 when it comes in, and 0 when no slip applies, as
    // with operations FR and DPR whatever their direction.
    const int f = operacion == QLatin1String("FR") || operacion == QLatin1String("DPR") ? 0
                  : itemFactura.ES() == QLatin1String("S")                              ? -1
                  : itemFactura.ES() == QLatin1String("E")                              ? 1
                                                                                        : 0;
    const std::optional<CodigoMovimiento> salida = leoCodigo(DatosGenerales.SalidaKit, false);
    // Having no slips to write counts as success, and the invoice item keeps its costs untouched.
    if (f == 0 || itemFactura.SIGNO() == 0 || !salida)
        return true;
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    const QString entrada = DatosGenerales.EntradaKit.trimmed();
    clsConexion &cn = *factura.ConexionActiva();

    // The components leave (or come back) at their average cost.
    Vale componentes(factura, itemFactura, *salida, entrada);
    const bool consumo = salida->tipo == QLatin1String("VP");
    double totalML = 0;
    double totalME = 0;
    const std::vector<std::pair<QString, double>> composicion =
        ComposicionDelKit(itemFactura.ARTICULO(), cn);
    // The components and the kit locked in one statement, in the database's order of codes,
    // before the first slip row, not in the order of the composition: a slip and another posting
    // of shared articles then follow each other instead of each holding one the other waits for.
    QStringList articulos{itemFactura.ARTICULO()};
    for (const auto &parte : composicion)
        articulos << parte.first;
    if (!BloqueoArticulosDistintos(articulos, cn, QStringLiteral("Lee Artículos")))
        return false;
    // Each article is read inside the loop, after the lock, so a material listed twice is read
    // again once its earlier line has been posted.
    for (const auto &[materia, cantidad] : composicion) {
        ClsArticulo componente;
        componente.setConexionActiva(cn);
        // A material without an article gets no line and adds nothing to the kit's cost.
        if (!componente.Leer(materia))
            continue;
        // Selling 2 kits that take 3 of a material gives q = 3 * -1 * -1 = 3, hence 6 units below;
        // with f = 1 the sign turns round.
        const double q = cantidad * f * -1;
        bool escrito = false;
        if (consumo) {
            const double unidades = RedondeoCantidades(q * itemFactura.UNIDADES(), dec);
            const double ml =
                RutinasGenerales::RedondeoImportes(unidades * componente.PPPML(), dec);
            const double me = RutinasGenerales::RedondeoDosDecimales(unidades * componente.PPPME());
            // Adds the already rounded line amounts, so the total passed to the kit's slip equals
            // the sum of the component lines.
            totalML = RutinasGenerales::RedondeoImportes(totalML + ml, dec);
            totalME = RutinasGenerales::RedondeoDosDecimales(totalME + me);
            escrito =
                componentes.agrego(componente, RedondeoCantidades(q * itemFactura.BULTOS(), dec),
                                   unidades, componente.PPPML(), componente.PPPME(), ml, me, true);
        } else {
            // Outside type "VP" the lines carry no prices or amounts, so both totals, and the unit
            // cost derived from them, stay at 0.
            escrito = componentes.agrego(componente, itemFactura.BULTOS() * f * -1,
                                         itemFactura.UNIDADES() * f * -1, 0, 0, 0, 0, false);
        }
        if (!escrito)
            return false;
    }
    const double unidadesFactura = itemFactura.UNIDADES();
    // Unit cost of the kit: components of 60 and 10 for 2 kits give 70 / 2 = 35. Zero units give a
    // cost of 0 instead of a division by zero.
    const double pl = unidadesFactura == 0 ? 0 : RedondeoPrecios(totalML / unidadesFactura, dec);
    const double pe = unidadesFactura == 0 ? 0 : RedondeoPreciosME(totalME / unidadesFactura, dec);
    const auto costos = [&itemFactura](double ml, double me, double ucML, double ucME) {
        itemFactura.setImporte(QStringLiteral("PPPML"), ml);
        itemFactura.setImporte(QStringLiteral("PUCML"), ucML);
        itemFactura.setImporte(QStringLiteral("PPPME"), me);
        itemFactura.setImporte(QStringLiteral("PUCME"), ucME);
    };
    // Set before the entry code is looked up, so the item has its components' cost even when no
    // kit slip follows.
    costos(pl, pe, pl, pe);

    // The kit enters (or leaves) at the cost of its components.
    const std::optional<CodigoMovimiento> codigoKit = leoCodigo(entrada, true);
    if (!codigoKit)
        return true;
    ClsArticulo kit;
    kit.setConexionActiva(cn);
    kit.Leer(itemFactura.ARTICULO().trimmed());
    Vale vale(factura, itemFactura, *codigoKit, entrada);
    // The unrounded-by-unit totals are passed along with the unit prices, so the slip's amount
    // does not depend on multiplying pl or pe back.
    if (!vale.agrego(kit, itemFactura.BULTOS() * f * -1, unidadesFactura * f * -1, pl, pe, totalML,
                     totalME, false))
        return false;
    // Must follow the posting: the item finally takes the average and last purchase costs the kit
    // object holds after agrego, replacing the provisional ones.
    costos(kit.PPPML(), kit.PPPME(), kit.PRULTCPAML(), kit.PRULTCPAME());
    return true;
}

} // namespace RutinasDorsel
