#pragma once

#include "Auditoria.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "GrabacionComprobante.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QDate>
#include <QString>
#include <QVariantList>

// The wholesale invoice that the posting benchmarks post, and the company it posts into: one
// customer, one article with its stock, its VAT rate.

// The program as the posting needs it: the tables of its folders registered, two decimals for
// amounts, prices and quantities, the audit trail kept and the keys checked.
inline void PreparoProgramaDeFacturas()
{
    TablasRegistros::Registro();
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
}

inline constexpr int kFacturas = 200; // per timed run
inline const QDate kEmision(2026, 3, 10);

struct EmpresaDeFacturas : EmpresaConPiso
{
    explicit EmpresaDeFacturas(MotorDePrueba motor) : EmpresaConPiso(motor)
    {
        if (!abierta)
            return;
        QString f(100, QLatin1Char(' '));
        f.replace(0, 6, QStringLiteral("IVA 21"));
        f.replace(18, 5, QStringLiteral("DAA D"));
        f.replace(25, 7, QStringLiteral("  21.00"));
        f.replace(60, 1, QStringLiteral("1"));
        lista = piso.OpenDB() &&
                ConexionGestion->Execute(
                    QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021A01',?)"),
                    QVariantList{f}) &&
                ConexionGestion->Execute(
                    QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE) "
                                   "VALUES ('0000001','Cliente Uno','01','S')")) &&
                ConexionGestion->Execute(
                    QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                                   "VALUES ('A1','Articulo','01','S')")) &&
                ConexionGestion->Execute(QStringLiteral(
                    "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS) "
                    "VALUES ('A1','01','0','0',1000000,0)"));
        if (!lista)
            error = piso.Fallo() ? piso.ErrDescription() : ConexionGestion->ErrDescription();
    }
};

// The invoice of the tests: 2 x 100.00 of A1 at 21 % VAT, rate 4, on credit.
inline SesionFacturacion::DatosPosteo factura()
{
    using namespace SesionFacturacion;
    DatosPosteo d;
    d.comprobante.codigo.tipo = QStringLiteral("FC");
    d.comprobante.codigo.entradaSalida = QStringLiteral("S");
    d.comprobante.codigo.signo = QStringLiteral("+");
    d.cabecera.codigo = QStringLiteral("FA");
    d.cabecera.sucursal = QStringLiteral("0001");
    d.cabecera.cliente = QStringLiteral("0000001");
    d.cabecera.fechaEmision = kEmision;
    d.cabecera.fechaVencimiento = kEmision.addDays(30);
    d.cabecera.cotizacion = 4;
    d.cliente.letra = QStringLiteral("A");
    d.cliente.cuenta = QStringLiteral("0000001");
    d.cliente.razonSocial = QStringLiteral("Cliente Uno");
    d.reglas.decimalesImporte = d.reglas.decimalesPrecio = 2;
    d.reglas.cotizacion = 4;
    d.percepciones.Redimensiono(0, RutinasDorsel::kColumnasPercepciones);
    d.tasasML = RutinasDorsel::TablaTasasVacia();
    RutinasDorsel::ArmoTablaTasas(d.tasasML);
    d.tasasME = d.tasasML;
    d.lineas.MatrizItems(0, kItemArticulo) = QStringLiteral("A1");
    d.lineas.MatrizItems(0, kItemDeposito) = QStringLiteral("01");
    d.lineas.DatosItems(0, kDatoModificaDescripcion) = QStringLiteral("N");
    FilaItem &f = d.lineas.FilasItems[0];
    f.Unidades = f.Bultos = 2;
    f.Precio = f.PrecioIm = f.PrecioNeto = f.PrecioOriginal = 100;
    f.GravT1 = 200;
    f.IvaT1 = 42;
    f.Total = 242;
    f.Tasa = 1;
    d.lineas.UltimoItem = 0;
    d.totales.TotalComprobante = 242;
    return d;
}

// The invoice number of the `i`-th invoice of timed run `corrida`.
inline QString numero(int corrida, int i)
{
    return QString::number(corrida).rightJustified(4, QLatin1Char('0')) +
           QString::number(i).rightJustified(8, QLatin1Char('0'));
}
