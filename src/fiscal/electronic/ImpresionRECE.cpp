/*
 * Prints and mails the copies of an accepted electronic voucher, with its authorization code,
 * expiry date and barcode. Imprimo first finds out from the voucher's code whether there are
 * copies, and reads the complete row only if so. A run object then gathers customer, items and
 * rates once, and lays out each copy as numbered text and number slots that the copy's form places
 * on the page. Slot numbers are therefore a contract with the stored forms and cannot be moved
 * freely. Table rows and copies already read are shared through the request, so later vouchers of
 * the same run reuse them.
 */
#include "ImpresionRECE.h"

#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "ClsDespacho.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DestinoComprobante.h"
#include "EncriptaBarras.h"
#include "Esquema.h"
#include "ImpresionWindows.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RespuestaRECE.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselDescuentos.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselImpuestos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QHash>
#include <QTime>

#include <map>
#include <memory>
#include <vector>

namespace ImpresionRECE {

namespace {

using RutinasDorsel::FormatoComprobante;
using RutinasDorsel::LineasImpresion;

// Positions count from 1, as in the table row layouts: position 21 with length 1 is index 20 of
// the string. A row that is too short gives an empty text rather than an error.
QString posicionRECE(const QString &texto, int posicion, int largo)
{
    return texto.mid(posicion - 1, largo);
}

// A null or invalid date prints as blank.
QString fechaRECE(const QDate &d, const char *formato)
{
    return d.isValid() ? d.toString(QString::fromLatin1(formato)) : QString();
}

// One item as the item section prints it: its texts and numbers.
struct ItemRECE
{
    // The index is the slot number a form refers to. The lists are created at full size because
    // the code below assigns straight into slots, and a slot nobody fills prints as blank or zero.
    QStringList textos = QStringList(71);
    QList<double> numeros = QList<double>(30, 0.0);
};

// A copy row of the electronic vouchers.
struct CopiaRECE
{
    RutinasSarvel::CopiaComprobante copia;
    QString nombre;
    bool factura = false;
    FormatoComprobante formato;
};

// The copies a voucher's code and print currency name, apart by where they go.
struct CopiasRECE
{
    std::vector<CopiaRECE> enPapel, porMail;
};

} // namespace

// What has been read from the tables during one run, reached through the request and shared by its
// vouchers. Entries are not refreshed, so a change to the copy tables shows only in a run started
// with a new object.
struct CopiasDeLaCorrida
{
    QHash<QString, QString> funciones;    // each code's row, by code
    std::map<QString, CopiasRECE> copias; // by code, print currency and letter
};

std::shared_ptr<CopiasDeLaCorrida> NuevasCopiasDeLaCorrida()
{
    return std::make_shared<CopiasDeLaCorrida>();
}

namespace {

// Handles one voucher and is meant for one use: items, discounts and unit totals are added up in
// members that are never reset, so a second Corro on the same object would count them twice. It
// keeps references to the voucher, the answer and the request, which must outlive it.
class CorridaRECE final
{
public:
    CorridaRECE(const ClsCtaclicomp &c, const RespuestaRECE::Aceptado &a, qint64 facturaServicio,
                const Pedido &p)
        : m_c(c), m_a(a), m_facturaServicio(facturaServicio), m_p(p)
    {
    }
    bool Corro();
    // Whether the voucher's code prints or mails a copy in its print currency: found by the
    // voucher's code, letter and currencies alone.
    bool ConCopias();

private:
    // The voucher's code and the currency it prints in, which name its copies.
    void leoCodigo();
    void leo();
    void itemsFacturacion();
    void delArticulo(ItemRECE &item, const ClsArticulo &articulo,
                     const QString &presentacion) const;
    void series(ItemRECE &item, const QDate &fecha, const QString &codigo, const QString &letra,
                const QString &articulo, const QString &itemPedido, double unidades) const;
    void despacho(ItemRECE &item, const ClsArticulo &articulo, const QString &numero,
                  const QString &partida) const;
    void itemsConcepto();
    void itemsServicio();
    const CopiasRECE &copias() const;
    bool imprimoCopia(const CopiaRECE &fila, DestinoComprobante &destino);
    QStringList textosCabecera(const CopiaRECE &fila) const;
    // The letter the form announces: the voucher's on an invoice copy, else the delivery note's.
    QString letraDe(const CopiaRECE &fila) const
    {
        if (fila.factura)
            return m_c.Letra().trimmed();
        return LetraRemito.isEmpty() ? RutinasDorsel::ObtengoLetraRemito() : LetraRemito;
    }
    QStringList textosPie(const CopiaRECE &fila) const;
    QList<double> numerosPie() const;
    // A voucher amount in the print currency (first) or in the other one.
    double importe(const char *columna, bool otra = false) const;
    void rotulo(const QString &fin) const
    {
        if (m_p.estado)
            m_p.estado(m_rotulo + fin);
    }

    const ClsCtaclicomp &m_c;
    const RespuestaRECE::Aceptado &m_a;
    qint64 m_facturaServicio; // the voucher's own service invoice, -1 when none
    const Pedido &m_p;
    ClsClientes m_cliente;
    QString m_funcionCodigo, m_nombreVendedor, m_nombreImpuesto, m_condicion, m_email, m_rotulo;
    QString m_hora, m_mostrado, m_numero, m_transporte[3], m_leyenda, m_operacion;
    QString m_monedaImpresion;   // "L" or "E"
    QString m_monedaComprobante; // the voucher's own currency, "L" or "E"
    double m_cotizacion = 1;     // the voucher's rate, 1 where it holds none
    QStringList m_auxiliares;
    double m_factor = 1; // 0: the customer's tax condition does not discriminate taxes
    double m_bonifica = 0, m_recfinan = 0;
    // Index 0 is in the print currency and index 1 in the other one, matching the two blocks of
    // numerosPie.
    double m_descuento[2] = {0, 0};
    double m_bultos = 0, m_unidades = 0;
    // Each holds three totals in this order: taxed base, VAT, and VAT for the non-registered.
    RutinasDorsel::TotalesTasa m_tasa1{}, m_tasa2{};
    std::vector<ItemRECE> m_items;
    QString m_barras; // the barcode in the font of the copy's format
};

// Chooses the ML or ME column of an amount. Printing in "L", TOTAL gives TOTALML and, with otra,
// TOTALME; printing in "E" the two are swapped.
double CorridaRECE::importe(const char *columna, bool otra) const
{
    const bool local = (m_monedaImpresion == QLatin1String("L")) != otra;
    return m_c
        .Propiedad(QLatin1String(columna) + (local ? QStringLiteral("ML") : QStringLiteral("ME")))
        .toDouble();
}

// Has to run before copias, whose key includes the print currency. Character 21 of the code's row
// decides it: "E" is foreign, "O" follows the voucher's own currency, "I" its MONEDAIMP, and the
// rest are local. A voucher value other than "E" also ends as "L", so later code has just two
// cases to handle.
void CorridaRECE::leoCodigo()
{
    const QString codigo = m_c.CODIGO().trimmed();
    QHash<QString, QString> &funciones = m_p.leidas->funciones;
    auto leida = funciones.constFind(codigo);
    if (leida == funciones.cend())
        leida = funciones.insert(codigo,
                                 RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo));
    m_funcionCodigo = *leida;
    const QString moneda = posicionRECE(m_funcionCodigo, 21, 1);
    m_monedaImpresion = moneda == QLatin1String("E")   ? QStringLiteral("E")
                        : moneda == QLatin1String("O") ? m_c.MONEDAORIG().trimmed()
                        : moneda == QLatin1String("I") ? m_c.MONEDAIMP().trimmed()
                                                       : QStringLiteral("L");
    if (m_monedaImpresion != QLatin1String("E"))
        m_monedaImpresion = QStringLiteral("L");
}

// Collects what the copies have in common, whichever form they use. The order matters: the tax
// condition, the rate and the print currency must be known before the items are built, since each
// item line is computed from them.
void CorridaRECE::leo()
{
    // The number is padded to 12 digits, 12345 becoming 000000012345. This padded form is also the
    // key that finds the invoice header and its items.
    m_numero = m_c.NroReal().trimmed().rightJustified(12, u'0');
    m_mostrado = RutinasDorsel::FormateoNumeroComprobante(m_numero, DatosGenerales.PAIS);
    m_rotulo = QStringLiteral("Cliente: ") + m_c.NROREALCLI().trimmed() +
               QStringLiteral("  Comprobante: ") + m_c.Letra().trimmed() + QLatin1Char(' ') +
               m_mostrado;
    m_monedaComprobante = m_c.MONEDAORIG().trimmed() == QLatin1String("E") ? QStringLiteral("E")
                                                                           : QStringLiteral("L");
    m_cotizacion = m_c.Cotizacion() == 0 ? 1 : m_c.Cotizacion();
    m_cliente.setConexionActiva(Gestion());
    m_cliente.Leer(m_c.NROREALCLI().trimmed());
    m_email = m_cliente.LeerEmail(QStringLiteral("FE")).trimmed();
    const QString impuesto =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + m_cliente.IMPUESTO().trimmed());
    m_nombreImpuesto = posicionRECE(impuesto, 1, 15).trimmed();
    // Character 19 of the tax condition row decides how taxes show. With "B" the factor is 0: tax
    // amounts in the foot are multiplied away and the item amounts carry them instead.
    m_factor = posicionRECE(impuesto, 19, 1) == QLatin1String("B") ? 0 : 1;
    ClsVendedor vendedor;
    vendedor.setConexionActiva(Gestion());
    if (!m_c.Vendedor().trimmed().isEmpty() && vendedor.Leer(m_c.Vendedor().trimmed()))
        m_nombreVendedor = vendedor.APEYNOM().trimmed();
    m_condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + m_c.CONDCOMPRA().trimmed());
    m_auxiliares = QStringList(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), m_cliente, m_auxiliares);
    m_hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    // The rate lines in the print currency.
    ArregloLineas local, extranjera;
    RutinasDorsel::LeoTasasComprobante(QStringLiteral("C"), m_c.CLIENTE(), m_c.NROINTERNO(),
                                       m_c.CODIGO(), local, extranjera);
    const ArregloLineas &tasas = m_monedaImpresion == QLatin1String("L") ? local : extranjera;
    // A voucher may have fewer rate rows than are asked for; a missing one leaves its totals at
    // zero.
    const auto fila = [&tasas](int n, RutinasDorsel::TotalesTasa &t) {
        if (n >= tasas.Filas())
            return;
        t = {RutinasGenerales::ConviertoNumero(tasas(n, RutinasDorsel::kTasaGravado)),
             RutinasGenerales::ConviertoNumero(tasas(n, RutinasDorsel::kTasaIva)),
             RutinasGenerales::ConviertoNumero(tasas(n, RutinasDorsel::kTasaNoInscripto))};
    };
    // In mode "A" these totals come from the items, one by one, in itemsFacturacion. Loading them
    // here as well would give them two sources.
    if (m_p.modo != QLatin1String("A")) {
        fila(0, m_tasa1);
        fila(1, m_tasa2);
    }
    if (m_p.modo == QLatin1String("A"))
        itemsFacturacion();
    else if (m_p.modo == QLatin1String("S"))
        itemsServicio();
    else
        itemsConcepto();
}

// Builds the item lines of an invoice from ITITEMS, one line per item or, when accumulating, one
// per article, rate and presentation. Along the way it adds up discounts, packages, units and rate
// totals, which numerosPie later prints.
void CorridaRECE::itemsFacturacion()
{
    // The same four values identify the header and the items, so both queries share them in this
    // order.
    const QVariantList clave{m_c.FECEMISION(), m_c.CODIGO().trimmed(), m_numero,
                             m_c.Letra().trimmed()};
    Recordset cabeza;
    if (RutinasBaseDatos::AbroRecordset(
            cabeza,
            QStringLiteral("SELECT TRANSPORTE,BONIFICA,RECFINAN,LEYENDA,OPERACION FROM ITCABEZA "
                           "WHERE FECEMISION=? AND CODMOV=? AND NROCOMP=? AND LETRA=?"),
            clave, 3, 3, Gestion()) != 0) {
        QString localidad, postal, funcion;
        RutinasSarvel::LeoTransporte(cabeza.Texto(QStringLiteral("TRANSPORTE")).trimmed(),
                                     m_transporte[0], m_transporte[1], localidad, postal, false,
                                     funcion);
        m_transporte[2] = localidad;
        for (QString &t : m_transporte)
            t = t.trimmed();
        m_bonifica = cabeza.Fields(QStringLiteral("BONIFICA")).toDouble();
        m_recfinan = cabeza.Fields(QStringLiteral("RECFINAN")).toDouble();
        m_leyenda = cabeza.Texto(QStringLiteral("LEYENDA")).trimmed();
        m_operacion = cabeza.Texto(QStringLiteral("OPERACION")).trimmed();
    }
    // A voucher that invoices a delivery note prints the serials the note took out.
    const bool conRemito =
        m_operacion == QLatin1String("FR") || m_operacion == QLatin1String("DRF");
    QDate fechaRemito;
    QString codigoRemito;
    // Serials print under single items, so the delivery note is not looked up when items are
    // grouped. If none is found the date stays invalid, and that is what later skips the serials.
    if (conRemito && !m_p.acumular) {
        Recordset remito;
        if (RutinasBaseDatos::AbroRecordset(
                remito,
                QStringLiteral("SELECT FECEMISION,CODIGO FROM PDCABEZA WHERE TIPO='R' AND "
                               "CLIENTE=? AND NROPED=? ORDER BY FECEMISION,CODIGO"),
                QVariantList{m_c.NROREALCLI().trimmed(), m_c.REMITO().trimmed()}, 3, 3,
                Gestion()) != 0) {
            fechaRemito = remito.Fields(QStringLiteral("FECEMISION")).toDate();
            codigoRemito = remito.Texto(QStringLiteral("CODIGO")).trimmed();
        }
    }
    const QString letraRemito =
        LetraRemito.isEmpty() ? RutinasDorsel::ObtengoLetraRemito() : LetraRemito;
    const bool local = m_monedaImpresion == QLatin1String("L");
    const qint16 decImporte = local ? DatosGenerales.DecimalImporte : qint16(2);
    const qint16 decPrecio =
        local ? DatosGenerales.DecimalPrecios : DatosGenerales.DecimalPreciosME;
    // The items hold their amounts in the voucher's own currency: each is shown in the print
    // currency and in the other one at the voucher's rate.
    const QString de =
        m_monedaComprobante == QLatin1String("E") ? QStringLiteral("ME") : QStringLiteral("ML");
    const auto enMonedas = [this](double importe) {
        return RutinasDorsel::ImporteEnMonedas(importe, m_monedaComprobante, m_monedaImpresion,
                                               m_cotizacion);
    };
    // The marker is replaced by ML or ME throughout, so PRECIO%1 becomes PRECIOML for a voucher in
    // local currency.
    const QString sumas =
        QStringLiteral("SUM(PRECIO%1*UNIDADES) AS BRUTOP,SUM(PRECIOIM%1*UNIDADES) AS PRECIOP,"
                       "SUM(GRAVT1%1) AS GRAVADOP,SUM(IVAT1%1) AS IVAP,SUM(IVANOIT1%1) AS NOINSP,"
                       "SUM(DESCART%1) AS DESCARTP,SUM(BONIFIC%1) AS BONIFICP")
            .arg(de);
    Recordset rst;
    // The two queries differ in shape but give the amounts read in both cases the same names
    // (GRAVADOP, IVAP, NOINSP, BONIFICP), so the loop reads them without asking which one ran.
    // Columns such as ITEM or DESPACHO exist only in the second and may be read only when not
    // accumulating.
    RutinasBaseDatos::AbroRecordset(
        rst,
        m_p.acumular
            ? QStringLiteral("SELECT ARTICULO,TASA,PRESENTA,SUM(BULTOS) AS BULTOS,SUM(UNIDADES) AS "
                             "UNIDADES,MAX(DESCART) AS DESCART,") +
                  sumas +
                  QStringLiteral(" FROM ITITEMS WHERE FECEMISION=? AND CODMOV=? AND NROCOMP=? "
                                 "AND LETRA=? GROUP BY ARTICULO,TASA,PRESENTA ORDER BY "
                                 "ARTICULO,TASA,PRESENTA")
            : QStringLiteral("SELECT ITEM,ARTICULO,TASA,PRESENTA,BULTOS,UNIDADES,DESCART,"
                             "REGISTRO,LISTAPRE,ITEMPED,DESPACHO,PARTIDA,DESCUENTO,PRECIOIM%1 AS "
                             "PRECIOU,GRAVT1%1 AS GRAVADOP,IVAT1%1 AS IVAP,IVANOIT1%1 AS NOINSP,"
                             "BONIFIC%1 AS BONIFICP FROM ITITEMS WHERE FECEMISION=? AND "
                             "CODMOV=? AND NROCOMP=? AND LETRA=? ORDER BY ITEM")
                  .arg(de),
        clave, 3, 3, Gestion());
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    const auto valor = [&rst](const char *columna) {
        return rst.Fields(QLatin1String(columna)).toDouble();
    };
    for (; !rst.Eof(); rst.MoveNext()) {
        // An item whose article cannot be read gives no line and adds nothing to the totals built
        // here.
        if (!articulo.Leer(rst.Texto(QStringLiteral("ARTICULO")).trimmed()))
            continue;
        const double unidades = valor("UNIDADES");
        // An item without units is dropped when its article has a fixed description. With an
        // editable one it stays, as it may be a line of text.
        if (unidades == 0 && articulo.MODIFDESCR().trimmed() == QLatin1String("N"))
            continue;
        ItemRECE item;
        const double gravado = valor("GRAVADOP");
        const double iva = valor("IVAP");
        // A customer who is not shown the taxes sees the discount with them.
        const double conIva = m_factor == 0 && gravado != 0 ? 1 + iva / gravado : 1;
        const auto [bonificado, bonificadoOtra] = enMonedas(valor("BONIFICP"));
        m_descuento[0] += bonificado * conIva;
        m_descuento[1] += bonificadoOtra * conIva;
        // The printed price carries the taxes the customer is not shown apart.
        double impreso, porcentaje;
        // A group has no single price, so one is worked out: amounts adding up to 500 over 5 units
        // print as 100. A discount of 100 on a gross of 1000 prints as 10 percent. Both divisions
        // are skipped when the divisor is zero.
        if (m_p.acumular) {
            impreso = unidades != 0 ? valor("PRECIOP") / unidades : 0;
            // The group's discount over its gross, the same in either currency.
            const double bruto = valor("BRUTOP");
            porcentaje = bruto != 0 ? valor("DESCARTP") / bruto * 100 : 0;
        } else {
            impreso = valor("PRECIOU");
            porcentaje = valor("DESCUENTO");
            const QString itemPedido = rst.Texto(QStringLiteral("ITEMPED")).trimmed();
            item.textos[12] =
                itemPedido.isEmpty() ? rst.Texto(QStringLiteral("ITEM")).trimmed() : itemPedido;
            item.textos[32] = rst.Texto(QStringLiteral("REGISTRO")).trimmed();
            item.textos[35] = rst.Texto(QStringLiteral("LISTAPRE")).trimmed();
            // Must stay ahead of the "KURV" block below. Both use texts 13 and 14, and in that
            // installation the reception date, when found, and the deposit are meant to replace
            // the dispatch data.
            if (unidades != 0)
                despacho(item, articulo, rst.Texto(QStringLiteral("DESPACHO")).trimmed(),
                         rst.Texto(QStringLiteral("PARTIDA")).trimmed());
            if (unidades != 0 && conRemito && fechaRemito.isValid() &&
                articulo.NROSERIE().trimmed() == QLatin1String("S"))
                series(item, fechaRemito, codigoRemito, letraRemito, articulo.NUMERO().trimmed(),
                       itemPedido, unidades);
            // Installation "KURV": when the order item was received, and from which deposit.
            if (DatosGenerales.NMOD == QLatin1String("KURV")) {
                Recordset pedido;
                if (RutinasBaseDatos::AbroRecordset(
                        pedido,
                        QStringLiteral("SELECT FECRECEP FROM PDITEMS WHERE TIPO='P' AND "
                                       "CLIENTE=? AND NROPED=? AND ITEM=? ORDER BY ITEM"),
                        QVariantList{m_c.NROREALCLI().trimmed(), m_c.PEDIDO().trimmed(),
                                     itemPedido},
                        3, 3, Gestion()) != 0)
                    item.textos[13] =
                        fechaRECE(pedido.Fields(QStringLiteral("FECRECEP")).toDate(), "dd/MM/yy");
                QString deposito, funcion;
                RutinasSarvel::LeoDeposito(item.textos[32], deposito, false, funcion);
                item.textos[14] = deposito.trimmed();
            }
        }
        delArticulo(item, articulo, rst.Texto(QStringLiteral("PRESENTA")).trimmed());
        const auto [precio, precioOtra] = enMonedas(impreso);
        // The discount is taken from the unrounded price and rounded once. A price of 100 with 10
        // percent off gives 90.
        const double neto =
            RutinasGenerales::RedondeoDecimales(precio * (1 - porcentaje / 100), decPrecio);
        const double netoOtra =
            RutinasGenerales::RedondeoDecimales(precioOtra * (1 - porcentaje / 100), decPrecio);
        const QString descripcion = rst.Texto(QStringLiteral("DESCART")).trimmed();
        item.textos[1] = articulo.NUMERO().trimmed();
        item.textos[2] = descripcion.isEmpty() ? articulo.DESCRIP().trimmed() : descripcion;
        // The customer's own code and description of the article, when it has them.
        RutinasDorsel::CargoDescripcionCliProv(item.textos, articulo.MODIFDESCR(),
                                               QStringLiteral("C"), m_c.NROREALCLI().trimmed());
        item.numeros[1] = RutinasDorsel::RedondeoBultos(valor("BULTOS"),
                                                        RutinasGenerales::DecimalesDeLaEmpresa());
        item.numeros[2] =
            RutinasDorsel::RedondeoCantidades(unidades, RutinasGenerales::DecimalesDeLaEmpresa());
        item.numeros[5] = porcentaje;
        item.numeros[6] = precio;
        item.numeros[7] = neto;
        // Amounts per line: gross in slot 8, net in 10, and the discount in 9 as their difference,
        // so the three agree after rounding. With a price of 100, 10 percent off and 3 units they
        // are 300, 270 and 30. Slots 10 and 15, the net in each currency, are the ones that page
        // carries and foot totals add up.
        item.numeros[8] = RutinasGenerales::RedondeoDecimales(precio * unidades, decImporte);
        item.numeros[10] = RutinasGenerales::RedondeoDecimales(neto * unidades, decImporte);
        item.numeros[9] = item.numeros[8] - item.numeros[10];
        item.numeros[11] = precioOtra;
        item.numeros[12] = netoOtra;
        item.numeros[15] = RutinasGenerales::RedondeoDecimales(netoOtra * unidades, 2);
        m_bultos += item.numeros[1];
        m_unidades += item.numeros[2];
        RutinasDorsel::AcumuloItemImpresion(rst.Texto(QStringLiteral("TASA")).trimmed().toInt(),
                                            m_monedaComprobante, m_monedaImpresion, m_cotizacion,
                                            gravado, iva, valor("NOINSP"), m_tasa1, m_tasa2);
        m_items.push_back(std::move(item));
    }
}

// What an item line shows of its article.
void CorridaRECE::delArticulo(ItemRECE &item, const ClsArticulo &articulo,
                              const QString &presentacion) const
{
    QString nombre, funcion;
    // Starting value for the units per presentation, passed in before the table is looked up.
    double unidades = 1;
    RutinasSarvel::LeoPresentacion(presentacion, nombre, unidades, false, funcion);
    item.textos[3] = nombre.trimmed();
    item.numeros[3] = unidades;
    RutinasSarvel::LeoMarca(articulo.MARCA().trimmed(), nombre, false, funcion);
    item.textos[4] = nombre.trimmed();
    RutinasSarvel::LeoOrigen(articulo.ORIGEN().trimmed(), nombre, false, funcion);
    item.textos[5] = nombre.trimmed();
    QStringList auxiliares(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("A"), articulo, auxiliares);
    // Four auxiliary fields go to texts 6 to 9; value() gives an empty text if the list came back
    // shorter.
    for (int i = 0; i < 4; ++i)
        item.textos[6 + i] = auxiliares.value(i);
    const bool local = m_monedaImpresion == QLatin1String("L");
    item.textos[10] = (local ? DatosGenerales.MonedaLocal : DatosGenerales.MonedaExt).trimmed();
    item.textos[11] = (local ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal).trimmed();
    item.textos[30] = articulo.CODBARRAS().trimmed();
    item.textos[31] = articulo.FABRICANTE().trimmed();
    item.textos[33] = articulo.EQUIVALENC().trimmed();
    RutinasSarvel::TasaImpuesto tasa;
    RutinasSarvel::LeoTasaImpuesto(articulo.IMPUESTOS().trimmed(), QStringLiteral("A"), tasa,
                                   funcion);
    item.numeros[4] = tasa.tasas[0];
    item.textos[37] = tasa.nombre.trimmed(); // shown on invoice copies only
}

// The customs dispatch and lot an item came with, for articles that track them.
void CorridaRECE::despacho(ItemRECE &item, const ClsArticulo &articulo, const QString &numero,
                           const QString &partida) const
{
    const bool porDespacho = articulo.DESPACHO().trimmed() == QLatin1String("S");
    const bool porPartida = articulo.PARTIDA().trimmed() == QLatin1String("S");
    // Articles that track neither dispatch nor lot cost no query, and a dispatch that is not found
    // leaves the slots blank.
    if (!porDespacho && !porPartida)
        return;
    ClsDespacho d;
    d.setConexionActiva(Gestion());
    if (!d.Leer(articulo.NUMERO().trimmed(), numero, partida))
        return;
    const auto de = [&d](const char *columna) {
        return d.Propiedad(QLatin1String(columna)).toString().trimmed();
    };
    QString nombre, funcion;
    if (porDespacho) {
        item.textos[13] = numero;
        RutinasSarvel::DescripcionAduana(de("ADUANA"), nombre);
        item.textos[14] = nombre.trimmed();
        item.textos[34] = de("EMBARQUE");
        RutinasSarvel::LeoOrigen(de("ORIGEN"), nombre, false, funcion);
        item.textos[15] = nombre.trimmed();
    }
    if (porPartida)
        item.textos[29] = partida;
    // Dates up to the year 1900 are treated as no expiry date and print as blank.
    const QDate vence = d.Propiedad(QStringLiteral("FECHAVTO")).toDate();
    item.textos[36] =
        vence.isValid() && vence.year() > 1900 ? fechaRECE(vence, "dd/MM/yyyy") : QString();
    item.textos[44] = de("ANIODESP");
}

// The serials of an item, 15 characters and a blank each, in text 19 and the ones after it once
// a text holds more than 63 characters; at most 40, and no more than the units.
void CorridaRECE::series(ItemRECE &item, const QDate &fecha, const QString &codigo,
                         const QString &letra, const QString &articulo, const QString &itemPedido,
                         double unidades) const
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NROSERIE FROM ITSERIE WHERE FECEMISION=? AND CODMOV=? AND "
                       "NROCOMP=? AND LETRA=? AND ARTICULO=? AND (ITEMPED=? OR ITEMPED='' OR "
                       "ITEMPED IS NULL) ORDER BY NROSERIE,ITEM"),
        QVariantList{fecha, codigo, m_c.REMITO().trimmed(), letra, articulo, itemPedido}, 3, 3,
        Gestion());
    int campo = 19;
    // Each serial takes 16 characters, so after four the text holds 64 and the next serial opens a
    // new one. Forty serials fill exactly ten texts, 19 to 28. Text 29 belongs to the lot, which
    // is why the count must not run past 28.
    for (int n = 0; !rst.Eof() && n < 40 && n < unidades && campo <= 28; rst.MoveNext(), ++n) {
        if (item.textos[campo].size() > 63)
            ++campo;
        if (campo > 28)
            break;
        // Serials are padded or cut to 15 characters, which keeps the columns aligned and the
        // arithmetic above true.
        item.textos[campo] +=
            rst.Texto(QStringLiteral("NROSERIE")).leftJustified(15, u' ', true) + QLatin1Char(' ');
    }
}

// An account movement has no item rows, so one line is made from the voucher's own totals, in both
// currencies.
void CorridaRECE::itemsConcepto()
{
    // The amount the concept stands for: the nets, and the taxes when they are not shown apart.
    const auto monto = [this](bool otra) {
        // The discount is added and the surcharge taken off because numerosPie applies them again
        // the other way round. Example: base 1000, discount 50 and VAT 210 give 1050 when taxes
        // are shown apart, and the foot returns to 1000. With factor 0 the line is 1260 and the
        // foot reaches 1210.
        return importe("GRAVT1", otra) + importe("NOGRAVT1", otra) + importe("BONIFIC", otra) -
               importe("RECFIN", otra) +
               (importe("IMPINT", otra) + importe("IVAT1", otra) + importe("IVANOIT1", otra) +
                importe("PERCIVA", otra)) *
                   (1 - m_factor);
    };
    ItemRECE item;
    item.numeros[10] = monto(false);
    item.numeros[15] = monto(true);
    m_items.push_back(std::move(item));
}

void CorridaRECE::itemsServicio()
{
    // Two installations bill from service invoices of their own, net of their discounts.
    const bool propia = m_facturaServicio != -1;
    Recordset rst;
    if (propia)
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RENGLON,IMPORTE_S_D AS IMPORTE,DESCUENTOS,INCIMP,CODIMP,MONORIG "
                           "FROM FCIT WHERE IDFCIT=? ORDER BY RENGLON"),
            QVariantList{m_facturaServicio}, 3, 3, Gestion());
    else
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RENGLON,IMPORTE,INCIMP,CODIMP,MONORIG FROM SERVICIOIT WHERE "
                           "CLIENTE=? AND ITEM=? ORDER BY RENGLON"),
            QVariantList{m_c.NROREALCLI().trimmed(), m_c.PEDIDO().trimmed()}, 3, 3, Gestion());
    // Reads at most 1001 lines.
    for (int n = 0; !rst.Eof() && n < 1001; rst.MoveNext(), ++n) {
        RutinasSarvel::TasaImpuesto tasa;
        QString funcion;
        RutinasSarvel::LeoTasaImpuesto(rst.Texto(QStringLiteral("CODIMP")).trimmed(),
                                       QStringLiteral("A"), tasa, funcion);
        const double iva = tasa.tasas[0] / 100;
        // Two conversions follow in a fixed order. A price marked as including taxes is converted
        // first, and the VAT for a customer who does not see it apart is applied to that result.
        // Rates are stored as percentages and passed as fractions, 21 becoming 0.21.
        double monto = rst.Fields(QStringLiteral("IMPORTE")).toDouble();
        if (rst.Texto(QStringLiteral("INCIMP")).trimmed() == QLatin1String("S"))
            monto = RutinasDorsel::ConviertoPrecioImpuestos(
                DatosGenerales.PAIS, QStringLiteral("S"), monto, {}, 0, iva, tasa.tasas[1] / 100,
                tasa.tasas[2] / 100);
        // A customer not shown the VAT apart sees it inside the line.
        if (m_factor == 0)
            monto = RutinasDorsel::ConviertoPrecioImpuestos(
                DatosGenerales.PAIS, QStringLiteral("N"), monto, {}, 0, iva, 0, 0);
        // The line is rounded in its own currency first and the other one is derived from that
        // rounded amount. At a rate of 1000, a local 5000 gives 5.00 foreign. The rate cannot be
        // zero here, since leo replaces zero with 1.
        double ml, me;
        if (rst.Texto(QStringLiteral("MONORIG")).trimmed() == QLatin1String("L")) {
            ml = RutinasGenerales::RedondeoDecimales(monto, DatosGenerales.DecimalImporte);
            me = RutinasGenerales::RedondeoDecimales(ml / m_cotizacion, 2);
        } else {
            me = RutinasGenerales::RedondeoDecimales(monto, 2);
            ml = RutinasGenerales::RedondeoDecimales(me * m_cotizacion,
                                                     DatosGenerales.DecimalImporte);
        }
        const bool local = m_monedaImpresion == QLatin1String("L");
        ItemRECE item;
        item.numeros[10] = local ? ml : me;
        item.numeros[15] = local ? me : ml;
        if (propia)
            item.textos[40] = rst.Texto(QStringLiteral("DESCUENTOS")).trimmed();
        m_items.push_back(std::move(item));
    }
}

// Returns the copies for this code, print currency and letter, reading the table only the first
// time. Having no copies is remembered too, which spares the query for the many codes that print
// nothing. The reference stays valid while the run's store lives, because adding to a std::map
// does not move its other entries.
const CopiasRECE &CorridaRECE::copias() const
{
    std::map<QString, CopiasRECE> &leidas = m_p.leidas->copias;
    const QString clave = m_c.CODIGO().trimmed() + QLatin1Char('|') + m_monedaImpresion +
                          QLatin1Char('|') + m_c.Letra().trimmed();
    if (const auto leida = leidas.find(clave); leida != leidas.end())
        return leida->second;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   QStringLiteral("SI141CE") + m_monedaImpresion);
    CopiasRECE v;
    for (; !rst.Eof(); rst.MoveNext()) {
        // Padded to at least 100 characters before it is taken apart, so trailing blanks lost in
        // storage do not shorten the row.
        const QString funcion = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100);
        CopiaRECE c;
        c.copia = RutinasSarvel::DesarmoCopiaComprobante(funcion, m_c.Letra().trimmed());
        c.factura = c.copia.valorizada == QLatin1String("S");
        // The name comes from the copy row, adjusted by characters 16 and 17 of the code's row. If
        // nothing is left, the first 15 characters of the code's row are used.
        c.nombre = RutinasSarvel::ReemplazoNombreComprobante(
            c.copia.nombre, posicionRECE(m_funcionCodigo, 16, 2).trimmed());
        if (c.nombre.trimmed().isEmpty())
            c.nombre = posicionRECE(m_funcionCodigo, 1, 15).trimmed();
        RutinasDorsel::LeoFormatoComprobante(c.copia.formato, c.formato);
        (c.copia.mail == QLatin1String("S") ? v.porMail : v.enPapel).push_back(std::move(c));
    }
    return leidas.emplace(clave, std::move(v)).first->second;
}

// Fills the numbered texts of the page head. textosPie takes several of them by number, so
// renumbering one here changes the foot as well. It needs leo to have run and m_barras to be set
// for the current copy.
QStringList CorridaRECE::textosCabecera(const CopiaRECE &fila) const
{
    QStringList t(71);
    const auto deCliente = [this](const char *columna) {
        return m_cliente.Propiedad(QLatin1String(columna)).toString().trimmed();
    };
    QString nombre, funcion;
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = m_c.NROREALCLI().trimmed();
    t[2] = m_cliente.RAZONSOC().trimmed();
    t[3] = m_cliente.DIRECCION().trimmed();
    t[4] = m_cliente.CODPOSTAL().trimmed();
    t[5] = m_cliente.LOCALIDAD().trimmed();
    RutinasSarvel::LeoProvincia(m_cliente.PROVINCIA().trimmed(), nombre, funcion);
    t[6] = nombre.trimmed();
    t[7] = m_cliente.Cuit().trimmed();
    t[8] = m_cliente.IGRBRT().trimmed();
    t[9] = m_nombreImpuesto;
    for (int i = 0; i < 4; ++i)
        t[10 + i] = m_auxiliares.value(i);
    t[14] = fila.nombre;
    t[15] = m_mostrado;
    t[16] = posicionRECE(m_condicion, 1, 30).trimmed();
    t[17] = fechaRECE(m_c.FECEMISION(), "dd/MM/yy");
    t[18] = fechaRECE(m_c.FECVENC(), "dd/MM/yy");
    t[19] = deCliente("COBRANZAS");
    t[20] = deCliente("DOMENTREGA");
    // In mode "S" the column holds the service item number that itemsServicio searches by, so it
    // is not shown as an order.
    if (m_p.modo != QLatin1String("S") && !m_c.PEDIDO().trimmed().isEmpty())
        t[21] = RutinasDorsel::FormateoNumeroComprobante(
            m_c.PEDIDO().trimmed().rightJustified(12, u'0'), DatosGenerales.PAIS);
    if (!m_c.REMITO().trimmed().isEmpty())
        t[22] = RutinasDorsel::FormateoNumeroComprobante(
            m_c.REMITO().trimmed().rightJustified(12, u'0'), DatosGenerales.PAIS);
    t[24] = m_c.REFERENCIA().trimmed();
    t[25] = m_c.Vendedor().trimmed();
    t[26] = m_nombreVendedor;
    t[27] = (m_monedaImpresion == QLatin1String("E") ? DatosGenerales.MonedaExt
                                                     : DatosGenerales.MonedaLocal)
                .trimmed();
    t[28] = m_c.Letra().trimmed();
    if (m_p.modo == QLatin1String("A"))
        t[29] = m_leyenda;
    // The first four lines of the comment are used; missing ones print as blank.
    const QStringList comentario = m_c.Comentario().split(QStringLiteral("\r\n"));
    for (int i = 0; i < 4; ++i)
        t[30 + i] = comentario.value(i).trimmed();
    for (int i = 0; i < 3; ++i)
        t[34 + i] = m_transporte[i];
    t[37] = fila.copia.leyenda.trimmed();
    t[40] = fechaRECE(m_c.FECEMISION(), "dd");
    t[41] = RutinasGenerales::NombreMes(m_c.FECEMISION().month());
    t[42] = fechaRECE(m_c.FECEMISION(), "yy");
    t[44] = deCliente("CONTACTO");
    t[45] = deCliente("TELEFONOS");
    t[46] = m_hora;
    t[48] = m_barras;
    t[49] = RutinasDorsel::ObtengoCodigoAFIP(m_c.CODIGO().trimmed(), m_c.Letra().trimmed(),
                                             DatosGenerales.PAIS);
    t[50] = m_a.cae;
    t[51] = fechaRECE(m_a.vencimiento, "dd/MM/yyyy");
    t[54] = m_cliente.DIREENT().trimmed();
    t[55] = m_cliente.CPOENT().trimmed();
    t[56] = m_cliente.LOCENT().trimmed();
    RutinasSarvel::LeoProvincia(m_cliente.PROENT().trimmed(), nombre, funcion);
    t[57] = nombre.trimmed();
    if (m_p.modo == QLatin1String("A") && !m_operacion.isEmpty())
        t[62] = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI241") + m_operacion).trimmed();
    t[65] = m_cliente.PAIS().trimmed();
    // These two take the list as filled so far, so they come last.
    RutinasDorsel::MarcoContadoCtaCte(t);
    RutinasDorsel::CargoLeyendaMotivo(m_a.observacion, QStringLiteral("C"), t);
    return t;
}

// Texts of the page foot, with a numbering of their own that differs from the head's. Shared
// values are copied from a freshly built head list, so both sections of a copy show the same data.
QStringList CorridaRECE::textosPie(const CopiaRECE &fila) const
{
    const QStringList c = textosCabecera(fila);
    QStringList t(71);
    t[0] = c[0];
    t[1] = c[16];
    t[2] = c[17];
    t[3] = c[18];
    t[4] = c[19];
    t[5] = c[20];
    t[6] = c[27];
    t[7] = (m_monedaImpresion == QLatin1String("E") ? DatosGenerales.MonedaLocal
                                                    : DatosGenerales.MonedaExt)
               .trimmed();
    t[8] = m_transporte[0];
    for (int i = 0; i < 4; ++i)
        t[9 + i] = m_auxiliares.value(i);
    if (fila.factura)
        for (int n = 1; n <= 3; ++n) {
            const QString dias = posicionRECE(m_condicion, 38 + 8 * n, 3).trimmed();
            const QString porcentaje = posicionRECE(m_condicion, 41 + 8 * n, 5).trimmed();
            if (!dias.isEmpty() || !porcentaje.isEmpty())
                t[12 + n] = fechaRECE(m_c.FECEMISION().addDays(dias.toInt()), "dd/MM/yy");
        }
    t[16] = fila.copia.leyenda.trimmed();
    for (int i = 0; i < 4; ++i)
        t[17 + i] = c[30 + i];
    t[21] = fila.nombre;
    t[22] = m_mostrado;
    t[23] = m_transporte[1];
    std::array<qint16, 4> anchos{};
    for (const QString &entrada : fila.formato.Pie)
        for (int n = 26; n <= 28; ++n)
            if (entrada.mid(4, 3) == QStringLiteral("A%1").arg(n))
                anchos[std::size_t(n - 26)] = qint16(entrada.mid(7, 2).toInt());
    std::array<QString, 4> letras;
    // The total is spelled without its sign.
    RutinasDorsel::ArmoImporteEnLetras(std::abs(importe("TOTAL")), {}, anchos, letras,
                                       m_cliente.IDIOMACOMP().trimmed());
    for (int i = 0; i < 3; ++i)
        t[26 + i] = letras[std::size_t(i)];
    t[29] = c[1];
    t[30] = c[2];
    t[31] = m_barras;
    t[38] = m_a.cae;
    t[39] = c[51];
    t[40] = m_bonifica != 0 ? RutinasDorsel::FormateoBonificaciones(m_bonifica, 0) : QString();
    for (int i = 0; i < 4; ++i)
        t[41 + i] = c[54 + i];
    // No assignment in textosCabecera sets texts 58 to 61; they hold what the two calls at its end
    // put there.
    for (int i = 0; i < 4; ++i)
        t[45 + i] = c[58 + i];
    return t;
}

// Numbers for the head and foot. Slots 1 to 12 are in the print currency and 13 to 24 repeat them
// in the other one, so slot 10 is the total and slot 22 the same total in the other currency.
QList<double> CorridaRECE::numerosPie() const
{
    QList<double> n(71, 0.0);
    for (int otra = 0; otra < 2; ++otra) {
        const int d = otra * 12;
        const bool o = otra == 1;
        double items = 0;
        for (const ItemRECE &i : m_items)
            items += i.numeros[o ? 15 : 10];
        // The chain is items, plus surcharge, gives slot 3; less discount gives slot 5. Items of
        // 1050 with a surcharge of 0 and a discount of 50 give 1050 and then 1000.
        n[1 + d] = items;
        n[2 + d] = importe("RECFIN", o);
        n[3 + d] = n[1 + d] + n[2 + d];
        // Invoices use the discount added up from their items, which already includes the tax when
        // it is not shown apart; the other modes take the voucher's column.
        n[4 + d] = m_p.modo == QLatin1String("A") ? m_descuento[otra] : importe("BONIFIC", o);
        n[5 + d] = n[3 + d] - n[4 + d];
        n[6 + d] = importe("IVAT1", o) * m_factor;
        n[7 + d] = importe("IVANOIT1", o) * m_factor;
        n[8 + d] = importe("IMPINT", o) * m_factor;
        n[9 + d] = importe("PERCIVA", o) * m_factor;
        n[10 + d] = importe("TOTAL", o);
        n[11 + d] = importe("GRAVT1", o) * m_factor;
        n[12 + d] = importe("NOGRAVT1", o) * m_factor;
    }
    // Three slots for each instalment, starting at 25, 28 and 31: percentage, its share of the
    // total, and the remainder. With a total of 1210 and 30 percent they hold 30, 363 and 847.
    // Blank percentages leave the whole total as remainder.
    for (int t = 1; t <= 3; ++t) {
        const double porcentaje = RutinasGenerales::ConviertoNumeroPunto(
            posicionRECE(m_condicion, 41 + 8 * t, 5).trimmed());
        n[22 + 3 * t] = porcentaje;
        n[23 + 3 * t] = n[10] * porcentaje / 100;
        n[24 + 3 * t] = n[10] - n[23 + 3 * t];
    }
    n[40] = m_bultos;
    n[50] = m_unidades;
    n[42] = m_c.Cotizacion();
    n[43] = m_bonifica;
    n[44] = m_recfinan;
    // Rates are worked back from amounts. With factor 0 both the base and the VAT are already zero
    // here, so this block and the next are skipped and no rate prints.
    if (n[11] != 0) {
        n[45] = RutinasDorsel::CalculoTasa(n[6], n[11]);
        n[46] = RutinasDorsel::CalculoTasa(n[7], n[11]);
    }
    if (n[6] != 0) {
        const auto tasa = [&n](int base, const RutinasDorsel::TotalesTasa &t) {
            n[base] = t[0];
            n[base + 1] = t[1];
            n[base + 2] = t[2];
            n[base + 3] = RutinasDorsel::CalculoTasa(t[1], t[0]);
            n[base + 4] = RutinasDorsel::CalculoTasa(t[2], t[0]);
        };
        tasa(51, m_tasa1);
        tasa(56, m_tasa2);
    }
    // Perceptions and the discount breakdown work on the number list as it stands, so they have to
    // follow all the assignments above.
    ArregloLineas percepciones;
    RutinasDorsel::LeoPercepcionesComprobante(QStringLiteral("C"), m_c.CLIENTE(), m_c.NROINTERNO(),
                                              m_c.CODIGO(), percepciones, {});
    QStringList sinUso(71);
    RutinasDorsel::CargoPercepcionesImpresion(m_monedaImpresion, m_monedaImpresion, percepciones,
                                              m_c.Cotizacion(), m_factor, n, sinUso,
                                              QStringLiteral("S"));
    RutinasDorsel::DesglosoDescuentos(m_monedaImpresion, 1, n, m_bonifica, 0, QStringLiteral("S"),
                                      RutinasGenerales::DecimalesDeLaEmpresa());
    return n;
}

// Prints one copy page by page: head, item area, foot, with blanks filling each area to the height
// set in the copy row so that preprinted forms stay aligned. It returns false as soon as the
// destination refuses a line. The voucher data is not changed, so it can be called again for more
// copies.
bool CorridaRECE::imprimoCopia(const CopiaRECE &fila, DestinoComprobante &destino)
{
    const FormatoComprobante &f = fila.formato;
    const QString empresa = DatosGenerales.NombreEmpresa.trimmed();
    bool conEmpresa = false;
    const auto imprimo = [&](const LineasImpresion &l, int n) {
        const QString &linea = l.Lineas[std::size_t(n)];
        // Remembers whether a printed line already showed the company's name, which decides the
        // closing line at the end.
        conEmpresa = conEmpresa || (!empresa.isEmpty() && linea.contains(empresa));
        return destino.Linea(linea, l.Control[1][std::size_t(n)], l.Control[2][std::size_t(n)]);
    };
    // A zero or negative count prints nothing and succeeds, so callers can pass a plain
    // difference.
    const auto blancos = [&destino](int n) {
        for (int i = 0; i < n; ++i)
            if (!destino.Linea(QString()))
                return false;
        return true;
    };
    const QStringList cabecera = textosCabecera(fila);
    const QStringList pie = textosPie(fila);
    const QList<double> numeros = numerosPie();
    const auto seccion = [&](const char *letra, int cantidad, const QList<double> &nums,
                             const QList<double> &numsItem, const QStringList &textos, int maximo) {
        LineasImpresion l;
        QString s = QString::fromLatin1(letra);
        RutinasDorsel::ArmoLineasImpresion(cantidad, s, f, l, nums, numsItem, textos);
        // Lines count from 1 and run up to the section's height in the form, blank ones included.
        for (int n = 1; n <= maximo; ++n)
            if (!imprimo(l, n))
                return false;
        return true;
    };
    const auto cabeza = [&] {
        destino.Fondo(f);
        return seccion("C", int(f.Cabeza.size()), numeros, {}, cabecera, f.MaximoCabeza) &&
               blancos(fila.copia.lineasCabecera);
    };
    // In invoicing the last two lines of the item area take no item (a full form carries its
    // sums there); an account voucher prints one line of its concept on each line of the area.
    const bool concepto = m_p.modo == QLatin1String("C");
    // Example: an invoice with an area of 30 lines and a form of 2 lines per item may use 28,
    // which is 14 items a page. The form's item height is held between 1 and 20, so a form without
    // item lines still advances.
    const int area = fila.copia.lineasItems;
    const int util = m_p.modo == QLatin1String("A") ? std::max(area - 2, 1) : area;
    const int lineasItem = concepto ? 1 : std::clamp(f.MaximoItems, 1, 20);
    const std::size_t total = concepto ? std::size_t(std::max(area, 1)) : m_items.size();
    const auto item = [&](const ItemRECE &i) {
        return seccion("I", int(f.Items.size()), {}, i.numeros, i.textos, lineasItem);
    };
    if (!cabeza())
        return false;
    int usadas = 0;
    double transporte[2] = {0, 0};
    const QStringList lineasConcepto = m_c.Concepto().split(QStringLiteral("\r\n"));
    for (std::size_t k = 0; k < total; ++k) {
        // For a concept only the first line carries the amounts. The others are empty items, so
        // the carried sum counts them once.
        ItemRECE i = concepto ? (k == 0 ? m_items.front() : ItemRECE()) : m_items[k];
        if (m_p.modo != QLatin1String("A")) {
            i.textos[2] = lineasConcepto.value(int(k));
            i.textos[39] = i.textos[2];
        }
        if (!fila.factura)
            i.textos[37].clear();
        // Page change. The carry line takes one item's height out of the area, blanks fill the
        // rest, and the foot is printed as section "T" instead of the final "P". With area 30 and
        // 2 lines per item, the fifteenth item finds 28 lines used and the carry takes the last
        // two. Requiring a used line keeps an item taller than the area from causing an empty page
        // first.
        if (usadas > 0 && usadas + lineasItem > util) {
            ItemRECE carga;
            carga.textos[2] = carga.textos[39] = QStringLiteral("Transporte");
            carga.numeros[10] = transporte[0];
            carga.numeros[15] = transporte[1];
            if (!item(carga) || !blancos(area - usadas - lineasItem) ||
                !seccion("T", int(f.Pie.size()), numeros, {}, pie, f.MaximoPie) ||
                !blancos(fila.copia.lineasPie) || !cabeza())
                return false;
            usadas = 0;
        }
        if (!item(i))
            return false;
        usadas += lineasItem;
        // Carried sums run from the first item and are not reset on a new page.
        transporte[0] += i.numeros[10];
        transporte[1] += i.numeros[15];
    }
    if (!blancos(area - usadas) || !seccion("P", int(f.Pie.size()), numeros, {}, pie, f.MaximoPie))
        return false;
    // The first line of the foot margin is used for the company's name when no earlier line
    // contained it, which is why one blank less follows.
    if (!destino.Linea(conEmpresa ? QString() : empresa))
        return false;
    return blancos(fila.copia.lineasPie - 1);
}

bool CorridaRECE::ConCopias()
{
    leoCodigo();
    const CopiasRECE &todas = copias();
    return !todas.enPapel.empty() || !todas.porMail.empty();
}

// Prints the paper copies and then mails the others. False means that a listing was cancelled or a
// paper copy did not finish, and mailing is then not reached. True also covers a voucher that has
// no copies.
bool CorridaRECE::Corro()
{
    // The code must be read first, as copias looks up by the print currency it sets.
    leoCodigo();
    const CopiasRECE &todas = copias();
    // A code that prints and mails no copy needs nothing more of the voucher: a month's answer
    // goes through thousands of them.
    if (todas.enPapel.empty() && todas.porMail.empty())
        return true;
    leo();
    const QString cuit = m_cliente.Cuit().trimmed();
    const QString valorBarras = RutinasDorsel::ArmoCodigoBarrasFiscal(
        m_c.CODIGO().trimmed(), m_c.Letra().trimmed(), m_numero, m_c.FECEMISION(), cuit,
        m_c.TOTALML(), m_c.Cotizacion(), m_c.MONEDAORIG(), m_monedaImpresion, m_a.cae,
        m_a.vencimiento, DatosGenerales.PAIS, RutinasGenerales::DecimalesDeLaEmpresa());
    // Multiplies the copies of each paper row: a customer with 2 and a row with 3 get 6 prints. A
    // blank or non-numeric value counts as 0 and prints none. Mailed copies do not use it.
    const int copiasCliente = m_cliente.COPIASFACT().trimmed().toInt();
    for (const CopiaRECE &fila : todas.enPapel) {
        // The barcode's value is the same for all copies, but its text depends on the current
        // barcode font, so it is made again for each row before the texts that include it are
        // built.
        m_barras = EncriptaBarras::ArmoTextoBarras(valorBarras, EncriptaBarras::FuenteBarrasActual,
                                                   DatosGenerales.PAIS, DatosGenerales.NMOD);
        // A new listing for each row, since each names its own printer. Cancelling one ends the
        // run, though earlier rows have already been handed over.
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = fila.copia.impresora.trimmed();
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return false;
        r.DatosMail[0] = fila.nombre;
        r.DatosMail[1] = m_mostrado;
        r.DatosMail[2] = fechaRECE(m_c.FECEMISION(), "dd/MM/yy");
        r.DatosMail[3] = m_c.NROREALCLI().trimmed();
        r.DatosMail[4] = m_cliente.RAZONSOC().trimmed();
        r.MailDestinatarios = m_email;
        // The name joins customer, padded number and code: customer 125 and number 000100004321
        // give CC125-000100004321- followed by the code.
        r.PDFArchivo = QStringLiteral("CC") + m_c.NROREALCLI().trimmed() + QLatin1Char('-') +
                       m_numero + QLatin1Char('-') + m_c.CODIGO().trimmed();
        DestinoComprobante destino(r);
        bool impreso = true;
        for (int cc = 0; impreso && cc < copiasCliente; ++cc)
            for (int n = 0; impreso && n < fila.copia.copias; ++n) {
                rotulo(QStringLiteral(" Armando Comprobante"));
                RutinasDorsel::AvisoColocarFormulario(fila.copia.continuo, fila.nombre,
                                                      QLatin1Char('\'') + letraDe(fila) +
                                                          QLatin1Char('\''),
                                                      QStringLiteral("Comprobante Electrónico"), r);
                impreso = imprimoCopia(fila, destino);
            }
        rotulo(QStringLiteral(" Enviando a la Impresora ") + r.NombreImpresora.trimmed());
        // Called even when a copy stopped halfway; only afterwards is the failure returned.
        RutinasImpresion::PreparoImpresoraWindows(r, false);
        if (!impreso || r.Cancelado)
            return false;
    }
    // Without an e-mail address the mail copies are skipped and the voucher still counts as done.
    if (m_email.isEmpty())
        return true;
    for (const CopiaRECE &fila : todas.porMail) {
        m_barras = EncriptaBarras::ArmoTextoBarras(valorBarras, EncriptaBarras::FuenteBarrasActual,
                                                   DatosGenerales.PAIS, DatosGenerales.NMOD);
        // Each copy is collected as lines in memory and goes out as a message of its own.
        for (int n = 0; n < fila.copia.copias; ++n) {
            QStringList lineas;
            DestinoComprobante destino(lineas, 501);
            imprimoCopia(fila, destino);
            RutinasDorsel::EnvioComprobanteMail(m_email, fila.nombre, lineas);
        }
    }
    return true;
}

// Describes the table that itemsServicio reads for a voucher with its own service invoice. Its
// columns are the ones named in that query, so the two should change together.
void describoTablas()
{
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    Esquema::Registro(
        {{QStringLiteral("FCIT"),
          {De("IDFCIT", Tipo::Entero), De("RENGLON", Tipo::Entero), De("IMPORTE_S_D", Tipo::Doble),
           Texto("DESCUENTOS", 30), Texto("INCIMP", 1), Texto("CODIMP", 3), Texto("MONORIG", 1)},
          Esquema::Nombres({"IDFCIT", "RENGLON"}),
          {}}});
}

} // namespace

void RegistroTablas()
{
    // Hands over the function without running it, leaving the moment to Esquema.
    Esquema::RegistroDiferido(&describoTablas);
}

// Entry point for one accepted voucher. The caller's row may be a partial read, as long as it
// holds the key, code, letter and currencies that the first check uses. It returns false when the
// complete row cannot be read or printing is broken off.
bool Imprimo(const ClsCtaclicomp &comprobante, const RespuestaRECE::Aceptado &aceptado,
             qint64 facturaServicio, const Pedido &pedido)
{
    // A month's answer goes through thousands of vouchers whose code prints no copy: the whole
    // row is read only for one that prints.
    if (!CorridaRECE(comprobante, aceptado, facturaServicio, pedido).ConCopias())
        return true;
    ClsCtaclicomp completo;
    completo.setConexionActiva(Gestion());
    if (!completo.Leer(comprobante.CLIENTE(), comprobante.NROINTERNO(), comprobante.CODIGO(), true))
        return false;
    // A second run object is needed because the first is bound to the caller's row; it repeats the
    // code lookup from the shared store without another query.
    CorridaRECE corrida(completo, aceptado, facturaServicio, pedido);
    return corrida.Corro();
}

} // namespace ImpresionRECE
