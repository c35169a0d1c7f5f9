#pragma once

// A company that imports from supplier 0000020 (its order 00000001-01-00 approved, at COTIZ1 1
// and COTIZ2 100) and buys locally from supplier 0000030, its user "COMPRAS" logged in: an
// article kept plainly (P1), one by dispatch and lot (D1), one by dispatch only (D2), one by
// serial number (S1) and a non-inventory one (NI), the entry code "IM" (kind "FP", average cost
// and last purchase, deposit 01) and the reception of the order as its header checks leave it.

#include "ClsOicabeza.h"
#include "ClsOiitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "SesionRecepcionOrden.h"
#include "clsConexion.h"

#include <QDate>
#include <QString>

#include <functional>

namespace PruebasRecepcionOrden {

using RecepcionImportacion::SesionRecepcionOrden;

// The company's decimals for the reception: 2 for amounts, prices, quantities and packages, 3
// for import prices.
inline void DecimalesRecepcionOrden()
{
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 4;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.DecimalPreciosImp = 3;
}

// An import order version written as its entry window writes it, approved by "JEFE".
inline bool GraboOrdenImportacion(const QString &orden, const QString &despacho = {})
{
    ClsOicabeza c;
    c.setConexionActiva(*ConexionGestion);
    c.Limpiar();
    c.setORDENIMP(orden);
    c.setSECUENCIA(QStringLiteral("01"));
    c.setHISTORICO(QStringLiteral("00"));
    c.setFECEMISION(QDate(2026, 1, 10));
    c.setProveedor(QStringLiteral("0000020"));
    c.setTRANSPORTE(QStringLiteral("T1"));
    c.setCOTIZ1(1);
    c.setCOTIZ2(100);
    c.setDESPACHO(despacho);
    if (!despacho.isEmpty()) {
        c.setADUANA(QStringLiteral("09"));
        c.setEMBARQUE(QStringLiteral("PREVIO"));
        c.setFECHADESP(QDate(2026, 1, 5));
    }
    const QString usuario = ConexionGestion->AppUserLoggin;
    ConexionGestion->AppUserLoggin = QStringLiteral("JEFE");
    const bool ok = c.Grabar(QStringLiteral("I")) && c.AprobarDesaprobar(QStringLiteral("A"));
    ConexionGestion->AppUserLoggin = usuario;
    return ok;
}

// One item of the order: article, packages and quantity to receive, unit price, costed total,
// its purchase order's supplier and number, and what `mas` adds.
inline bool GraboItemOrden(const QString &orden, const char *item, const char *articulo,
                           double bultos, double cantidad, double precio, double calculado,
                           const char *proveedor = "", const char *ordenCompra = "",
                           const std::function<void(ClsOiitems &)> &mas = {})
{
    ClsOiitems i;
    i.setConexionActiva(*ConexionGestion);
    i.Limpiar();
    i.setORDENIMP(orden);
    i.setSECUENCIA(QStringLiteral("01"));
    i.setHISTORICO(QStringLiteral("00"));
    i.setITEM(QLatin1String(item));
    i.setArticulo(QLatin1String(articulo));
    i.setPRESENTA(QStringLiteral("01"));
    i.setBULTAREC(bultos);
    i.setCANTAREC(cantidad);
    i.setCantidad(cantidad);
    i.setBULTOS(bultos);
    i.setPrecio(precio);
    i.setTotal(precio * cantidad);
    i.setCalculado(calculado);
    i.setProveedor(QLatin1String(proveedor));
    i.setORDENCPRA(QLatin1String(ordenCompra));
    if (mas)
        mas(i);
    return i.Grabar(QStringLiteral("I"));
}

// The reception of the order with its header as the checks leave it (number 0001-<numero>,
// dated 2 March 2026, dispatch "DSP000000001" through customs office 01), its items loaded as
// they come.
inline SesionRecepcionOrden RecepcionDeOrden(const QString &orden, int numero = 1)
{
    SesionRecepcionOrden s;
    RecepcionImportacion::Cabecera &c = s.cabecera;
    c.orden = orden;
    c.secuencia = QStringLiteral("01");
    c.historico = QStringLiteral("00");
    RecepcionImportacion::LeoCodigoMovimiento(QStringLiteral("IM"), c.movimiento,
                                              QStringLiteral("T"));
    c.sucursal = QStringLiteral("0001");
    c.contable = QDate(2026, 3, 2);
    c.leyenda = QStringLiteral("Importacion ") + orden + QStringLiteral("/01/00");
    c.cuenta = QStringLiteral("1105");
    c.despacho = QStringLiteral("DSP000000001");
    c.aduana = QStringLiteral("01");
    c.origen = QStringLiteral("02");
    c.embarque = QStringLiteral("EMB1");
    c.fechaDespacho = QDate(2026, 2, 20);
    c.anioDespacho = QStringLiteral("2026");
    c.nroRealS = QStringLiteral("0003");
    c.nroReal = QStringLiteral("00000123");
    c.cotizacion = 100;
    c.cotizacion1 = 1;
    c.proveedor = QStringLiteral("0000020");
    c.razonSocial = QStringLiteral("Ultramar S.A.");
    c.transporte = QStringLiteral("T1");
    c.numero = QStringLiteral("0001") + QString::number(numero).rightJustified(8, u'0');
    RecepcionImportacion::CargoItemsRecepcion(s, false, {});
    return s;
}

// The company's rows the fixture and the workstation program share.
inline QStringList FilasEmpresaRecepcionOrden()
{
    QString movimiento(100, QLatin1Char(' '));
    const auto pongo = [&](int posicion, const char *texto) {
        movimiento.replace(posicion - 1, int(qstrlen(texto)), QLatin1String(texto));
    };
    pongo(1, "Importacion");
    pongo(16, "FP");
    pongo(19, "1");
    pongo(21, "1");
    pongo(22, "ESS");
    pongo(54, "01");
    return {QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000020','Ultramar "
                           "S.A.')"),
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000030','Treinta "
                           "S.R.L.')"),
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,DESPACHO,PARTIDA,"
                           "NROSERIE) VALUES ('P1','Perno','S','N','N','N'),('D1','Motor','S','S',"
                           "'S','N'),('D2','Bomba','S','S','N','N'),('S1','Radio','S','N','N','S')"
                           ",('NI','Flete','N','N','N','N')"),
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121IM','%1')")
                .arg(movimiento)};
}

} // namespace PruebasRecepcionOrden
