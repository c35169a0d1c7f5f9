#pragma once

#include "../common/DatosGeneralesDePrueba.h"
#include "DatosGenerales.h"
#include "FacturaDePrueba.h"
#include "FacturacionDePrueba.h"
#include "ImpresionFiscalFactura.h"
#include "ImpresoraFiscal.h"

#include <QList>
#include <QStringList>

#include <initializer_list>
#include <utility>

// The fiscal printer as a test sees it: every call with the buffers as they were handed, each
// accepted but the one the test refuses; the closing and the annulment report the number the
// test gives them, as a printer does in the number slot and in text slot 0.
struct ImpresoraGrabadora
{
    struct Llamada
    {
        QString operacion;
        QStringList textos;
        QList<double> items;
        QStringList datos;
    };
    QList<Llamada> llamadas;
    int rechazada = -1; // the call refused, counted from 0
    QString numero;     // what "A" and "C" report; empty: no number

    SesionFacturacion::ImpresoraFiscal driver()
    {
        return [this](const QString &operacion, SesionFacturacion::BuffersFiscales &b) {
            llamadas.append(
                {operacion, b.TextosImpresion, b.NumerosItemImpresion, b.DatosFiscales});
            if (llamadas.size() - 1 == rechazada)
                return false;
            if ((operacion == QLatin1String(SesionFacturacion::kFiscalCierro) ||
                 operacion == QLatin1String(SesionFacturacion::kFiscalAnulo)) &&
                !numero.isEmpty()) {
                b.DatosFiscales[5] = numero;
                b.TextosImpresion[0] = numero;
            }
            return true;
        };
    }
    QString operaciones() const
    {
        QString o;
        for (const Llamada &l : llamadas)
            o += l.operacion;
        return o;
    }
};

// A company with what the fiscal texts of a voucher look up: the customer 0000001 with its
// collection and delivery addresses, contact and identification type, seller 001, carrier 01,
// province 01, packaging UN of 12 units, articles A1 (VAT 21 %, brand and origin named) and A2
// (VAT code 02, whose second rate is negative; dispatch, lot and serials, with its dispatch
// row); decimals 2.
class FiscalDePrueba : public FacturacionDePrueba
{
protected:
    static QString Fila(std::initializer_list<std::pair<int, const char *>> campos)
    {
        QString f(100, QLatin1Char(' '));
        for (const auto &[posicion, texto] : campos) {
            const QString t = QString::fromUtf8(texto);
            f.replace(posicion - 1, t.size(), t);
        }
        return f;
    }
    void SetUp() override
    {
        FacturacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        GraboDatosGenerales(QStringLiteral("06"),
                            Fila({{18, "2"}, {21, "2"}, {22, "2"}, {23, "2"}, {24, "2"}}));
        DatosGenerales.FechaTrabajo = Trabajo();
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.NombreEmpresa = QStringLiteral("  Firma de Prueba SA  ");
        m_fiscal = std::exchange(ImpresoraFiscalTerminal, true);
        filaTablas(QStringLiteral("SI021A01"),
                   Fila({{1, "IVA 21"}, {19, "DAA D"}, {26, "  21.00"}, {61, "1"}}));
        filaTablas(QStringLiteral("SI021A02"), Fila({{1, "IVA 10.5"},
                                                     {19, "DAA D"},
                                                     {26, "  21.00"},
                                                     {33, " -10.50"},
                                                     {40, "   5.00"},
                                                     {61, "1"}}));
        filaTablas(QStringLiteral("SI03101"), QStringLiteral("Buenos Aires"));
        filaTablas(QStringLiteral("SI07101"), QStringLiteral("Expreso Sur"));
        filaTablas(QStringLiteral("SI071011"), Fila({{1, "Ruta 3 km 40"}, {56, "30-11111111-1"}}));
        filaTablas(QStringLiteral("SI011UN"), Fila({{1, "Unidad"}, {21, "   12.00"}}));
        filaTablas(QStringLiteral("SI101AR"), QStringLiteral("Argentina"));
        filaTablas(QStringLiteral("SI101CN"), QStringLiteral("China"));
        filaTablas(QStringLiteral("SI401MAR"), QStringLiteral("Marca Uno"));
        ejecuto(QStringLiteral(
            "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,COBRANZAS,DOMENTREGA,"
            "CONTACTO,TELEFONOS,CODIGOCUIT) VALUES ('0000001','Cliente Uno','01','S',"
            "'Caja 2','Deposito Norte','Ana Paz','4444-5555','80')"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES "
                               "('001','Perez Juan')"));
        ejecuto(QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,CODBARRAS,FABRICANTE,"
            "ORIGEN,MARCA) VALUES ('A1','Articulo A1','01','S','779001','Fabrica Uno','AR',"
            "'MAR')"));
        ejecuto(QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,DESPACHO,PARTIDA,"
            "NROSERIE) VALUES ('A2','Articulo A2','02','S','S','S','S')"));
        ejecuto(QStringLiteral(
            "INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,ORIGEN,ADUANA,EMBARQUE,FECHAVTO,"
            "ANIODESP) VALUES ('A2','D0001','L07','CN','073','EMB-9','2027-05-31','2025')"));
    }
    void TearDown() override
    {
        ImpresoraFiscalTerminal = m_fiscal;
        LimpioDatosGenerales();
        FacturacionDePrueba::TearDown();
    }

    // The fixture's invoice (2 x 100.00 of A1) as the window holds it for the printer.
    static SesionFacturacion::DatosPosteo Factura()
    {
        using namespace SesionFacturacion;
        DatosPosteo d = FacturaDePrueba::Factura();
        d.lineas.MatrizItems(0, kItemNumero) = QStringLiteral("001");
        d.lineas.MatrizItems(0, kItemPresentacion) = QStringLiteral("UN");
        d.comprobante.codigo.nombre = QStringLiteral("FACTURA A");
        d.comprobante.codigo.tipoImpresion = QStringLiteral("FC");
        d.comprobante.codigo.formato = QStringLiteral("A");
        d.comprobante.codigo.numerador = 1;
        d.comprobante.datosFiscales[1] = QStringLiteral("A");
        d.comprobante.decimalesImporte = 2;
        d.comprobante.numeroPedido = QStringLiteral("000100000007");
        d.comprobante.numeroRemito = QStringLiteral("000200000003");
        d.comprobante.numeroAplicado = QStringLiteral("0001-00000002");
        d.cabecera.vendedor = QStringLiteral("001");
        d.cabecera.transporte = QStringLiteral("01");
        d.cabecera.lugarEntrega = QStringLiteral("Muelle 4");
        d.cabecera.fiscal = QStringLiteral("C");
        d.cliente.direccion = QStringLiteral("Calle 1");
        d.cliente.localidad = QStringLiteral("Lanus");
        d.cliente.codPostal = QStringLiteral("1824");
        d.cliente.provincia = QStringLiteral("01");
        d.cliente.cuit = QStringLiteral("30-22222222-2");
        d.cliente.ingresosBrutos = QStringLiteral("901-1");
        d.cliente.condicionIvaAfip = QStringLiteral("01");
        d.condicion.nombre = QStringLiteral("Cuenta Corriente");
        d.reglas.nombreMonedaLocal = QStringLiteral("Pesos");
        d.reglas.nombreMonedaExtranjera = QStringLiteral("Dolares");
        d.impuestos.letras[SesionFacturacion::kSlotCliente][0] = QStringLiteral("Resp. Inscripto");
        return d;
    }
    // Row `fila` of A2 with the dispatch, lot and serials of its dispatch row.
    static void LineaConDespacho(SesionFacturacion::DatosPosteo &d, int fila)
    {
        using namespace SesionFacturacion;
        FilaItem &f = FacturaDePrueba::Linea(d, fila, QStringLiteral("A2"), 2, 50);
        f.Despacho = QStringLiteral("D0001");
        f.Partida = QStringLiteral("L07");
        f.Series = QStringLiteral("A1").leftJustified(15) + QStringLiteral("B22").leftJustified(15);
        d.lineas.MatrizItems(fila, kItemNumero) =
            QStringLiteral("%1").arg(fila + 1, 3, 10, QLatin1Char('0'));
    }

    bool m_fiscal = false;
};
