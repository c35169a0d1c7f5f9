#pragma once

// The supplier vouchers the posting tests and the workstations they start post: the invoice of
// 2 x 100.00 with its VAT at 21 % and a gross-income perception, its rates and entry, the
// number the numbering dialog chooses, and a reception of goods for an invoice to price.

#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "Conexiones.h"
#include "NumeracionSugerida.h"
#include "PosteoProveedor.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"

#include <QDate>
#include <QString>

#include <optional>

namespace PruebasProveedores {

using namespace CtaCteProveedores;
namespace Imp = RutinasDorsel::Imputacion;

// An invoice of 2 x 100.00 with its VAT at 21 % and a gross-income perception.
inline ComprobanteProveedor factura()
{
    ComprobanteProveedor c;
    c.proveedor = QStringLiteral("0000010");
    c.razonSocial = QStringLiteral("Diez S.A.");
    c.cuit = QStringLiteral("30712345671");
    c.codigo = QStringLiteral("FA");
    c.tipo.tipo = c.tipo.tipoOriginal = QStringLiteral("FP");
    c.tipo.libroIva = QStringLiteral("S");
    c.letra = QStringLiteral("A");
    c.fiscal = QStringLiteral("N");
    c.nroRealS = QStringLiteral("3");
    c.nroReal = QStringLiteral("1234");
    c.condicion = QStringLiteral("01");
    c.contable = c.emision = QDate(2026, 12, 10);
    c.vencimiento = QDate(2027, 1, 9);
    c.cai = c.caiProveedor = QStringLiteral("12345678901234");
    c.vencimientoCAI = c.vencimientoCaiProveedor = QDate(2027, 6, 30);
    return c;
}

// A credit note of the invoice's supplier applied to its voucher `aplicado` (code "FA").
inline ComprobanteProveedor notaAplicada(const QString &aplicado)
{
    ComprobanteProveedor c = factura();
    c.accion = QStringLiteral("A");
    c.codigo = QStringLiteral("NC");
    c.tipo.tipo = c.tipo.tipoOriginal = QStringLiteral("CP");
    c.tipo.signo = -1;
    c.nroReal = QStringLiteral("77");
    c.aplicado = aplicado;
    c.codigoAplicado = QStringLiteral("FA");
    return c;
}

inline ImportesProveedor importes(double gravado, double iva, double percepcion)
{
    ImportesProveedor m;
    m.ml[kGravado] = gravado;
    m.ml[kIva] = iva;
    m.ml[kPercepcionIB] = percepcion;
    m.ml[kTotal] = gravado + iva + percepcion;
    m.tasasML = ArregloLineas(RutinasDorsel::kFilasTasas, RutinasDorsel::kColumnasTasas);
    m.tasasME = m.tasasML;
    m.tasasML(0, RutinasDorsel::kTasaNumero) = QStringLiteral("1");
    m.tasasML(0, RutinasDorsel::kTasaAlicuota) = QStringLiteral("21");
    m.tasasML(0, RutinasDorsel::kTasaGravado) = QString::number(gravado);
    m.tasasML(0, RutinasDorsel::kTasaIva) = QString::number(iva);
    m.tasasME(0, RutinasDorsel::kTasaNumero) = QStringLiteral("1");
    m.percepciones = ArregloLineas(2, RutinasDorsel::kColumnasPercepciones);
    m.percepciones(0, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("01");
    m.percepciones(0, RutinasDorsel::kPercAlicuota) = QStringLiteral("3");
    m.percepciones(0, RutinasDorsel::kPercImporte) = QString::number(percepcion);
    return m;
}

inline AsientoProveedor asiento(double total)
{
    AsientoProveedor a;
    a.lineas(0, Imp::Cuenta) = QStringLiteral("5.1.01");
    a.lineas(0, Imp::DH) = QStringLiteral("D");
    a.lineas(0, Imp::ImporteML) = QString::number(total);
    a.lineas(1, Imp::Cuenta) = QStringLiteral("2.1.01");
    a.lineas(1, Imp::DH) = QStringLiteral("H");
    a.lineas(1, Imp::ImporteML) = QString::number(total);
    a.sugerido = true;
    return a;
}

// What the numbering dialog chooses for a voucher "A" of the code and branch 0001: the next
// number of its counter as read, not raised; nothing when the row cannot be read.
inline std::optional<NumeracionSugerida::Eleccion>
elegidoDelContador(const QString &codigo = QStringLiteral("FA"))
{
    NumeracionSugerida::Eleccion e;
    if (!NumeracionSugerida::Sugiero(codigo, QStringLiteral("0001"), QStringLiteral("A"), {}, 1,
                                     e.sugerencia))
        return std::nullopt;
    e.sucursal = e.sugerencia.sucursal;
    e.numero = e.sugerencia.numero;
    e.valor = e.sugerencia.contador + 1;
    return e;
}

// Ten units of ART1 received on the day by the goods voucher RE "R" `numero` at 100.00 each, in
// a transaction of its own, posted as the goods reception posts it: its line, the stock and the
// average cost, under the article's lock.
inline bool recibo(const QString &numero, const QDate &dia)
{
    clsConexion &cn = *ConexionGestion;
    Transaccion t(cn);
    ClsItitems item;
    item.setConexionActiva(cn);
    item.setFECEMISION(dia);
    item.setCODMOV(QStringLiteral("RE"));
    item.setNROCOMP(numero);
    item.setLETRA(QStringLiteral("R"));
    item.setITEM(QStringLiteral("001"));
    item.setARTICULO(QStringLiteral("ART1"));
    item.setREGISTRO(QStringLiteral("01"));
    item.setES(QStringLiteral("E"));
    item.setUNIDADES(10);
    item.setPRECIOML(100);
    item.setImporte(QStringLiteral("GRAVT1ML"), 1000);
    ClsArticulo articulo;
    articulo.setConexionActiva(cn);
    articulo.setNUMERO(QStringLiteral("ART1"));
    articulo.setPropiedad(QStringLiteral("INVENTARIO"), QStringLiteral("S"));
    return t.Iniciada() && item.Grabar(QStringLiteral("I")) &&
           RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("N"),
                                               QStringLiteral("S"), {}, articulo, item) &&
           t.commit();
}

// That reception's line as the received-items dialog hands it to the invoice: its ten units
// invoiced at `precio` each.
inline ItemRecibido recibido(const QString &numero, const QDate &dia, double precio)
{
    ItemRecibido r;
    r.item->setFECEMISION(dia);
    r.item->setCODMOV(QStringLiteral("RE"));
    r.item->setNROCOMP(numero);
    r.item->setLETRA(QStringLiteral("R"));
    r.item->setITEM(QStringLiteral("001"));
    r.item->setARTICULO(QStringLiteral("ART1"));
    r.item->setUNIDADES(10);
    r.item->setPRECIOML(precio);
    r.item->setImporte(QStringLiteral("GRAVT1ML"), 10 * precio);
    r.seleccionado = true;
    return r;
}

} // namespace PruebasProveedores
