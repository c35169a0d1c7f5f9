#pragma once

#include "../GrabacionDePrueba.h"
#include "ConfirmacionFactura.h"
#include "ImpresoraFiscal.h"
#include "ProcesoBatch.h"

#include <QStringList>

#include <initializer_list>

// The company the batch run invoices in: the posting tests' company (customer 0000001, articles
// A1 and A2 with 10 units each), its voucher code FA of format "A" numbered by the program from
// counter 1 of branch 0001, sale condition 01 on account, seller V1, order state "PE" that may
// be invoiced, and customer 0000002 ("Alfa"), both customers of letter A (condition 02 gives
// letter B). Documents are added by each case.
namespace FacturasDePrueba {

class BatchDePrueba : public GrabacionDePrueba
{
protected:
    void SetUp() override
    {
        GrabacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.VariosPre = QStringLiteral("S");
        DatosGenerales.StockFact = QStringLiteral("N");
        ImpresoraFiscalTerminal = false;
        filaTablas(QStringLiteral("SI121FA"), filaCodificada({{1, "Factura"},
                                                              {16, "FC"},
                                                              {19, "1"},
                                                              {21, "A"},
                                                              {22, "S"},
                                                              {45, "FA"},
                                                              {60, "+"}}));
        filaTablas(QStringLiteral("SI021I08"), filaCodificada({{1, "Interno"}, {19, "A"}}));
        filaTablas(QStringLiteral("SI021C01"),
                   filaCodificada({{1, "Inscripto"}, {16, "01"}, {18, "A"}, {19, "A"}}));
        filaTablas(QStringLiteral("SI021C02"),
                   filaCodificada({{1, "Consumidor"}, {16, "05"}, {18, "B"}, {19, "B"}}));
        filaTablas(QStringLiteral("SI08101"), filaCodificada({{1, "Cuenta Corriente"}}));
        filaTablas(QStringLiteral("SI041PE"), filaCodificada({{1, "Pendiente"}}));
        filaTablas(QStringLiteral("SI041FA"), filaCodificada({{1, "Facturado"}}));
        ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA02 = 'F' WHERE CLAVE = 'SI041PE'"));
        ejecuto(
            QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC) VALUES ('V1','Uno',50)"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET CODFACT = 'FA', CONDVTA = '01', "
                               "VENDEDOR = 'V1' WHERE NUMERO = '0000001'"));
        ejecuto(QStringLiteral(
            "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CODFACT,CONDVTA,VENDEDOR) "
            "VALUES ('0000002','Alfa','01','S','FA','01','V1')"));
    }
    void TearDown() override
    {
        DatosGenerales.StockFact.clear();
        GrabacionDePrueba::TearDown();
    }

    // A pending document of the customer (an order "P" unless said) whose prices are frozen,
    // its state "PE", with an item per article given: its packages and units ordered at
    // 100.00, none invoiced.
    void documento(const char *cliente, const char *numero,
                   std::initializer_list<std::pair<const char *, double>> items,
                   const char *congelaCotizacion = "N", const char *tipo = "P")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,CONDVENTA,VENDEDOR,"
                           "ESTADO,CONGELA,CONGELACOT,COTIZACION,MONEDAINGR,MONEDAEMIS) VALUES "
                           "(?,?,?,'FA','01','V1','PE','S',?,4,'L','L')"),
            {QLatin1String(tipo), QLatin1String(cliente), QLatin1String(numero),
             QLatin1String(congelaCotizacion)},
            QStringLiteral("Documento")));
        int n = 0;
        for (const auto &[articulo, cantidad] : items)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRESENTA,"
                               "LISTA,DESCUENTO,PRECIO,CANTPED,BULTPED,CANTFAC,BULTFAC,CANTFRE,"
                               "BULTFRE,CANTREM,BULTREM,CANTARE,BULTARE,DEPSALIDA,CUMPLIDO) "
                               "VALUES (?,?,?,?,?,'01','01',0,100,?,?,0,0,0,0,0,0,0,0,'01','N')"),
                {QLatin1String(tipo), QLatin1String(cliente), QLatin1String(numero),
                 QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0')), QLatin1String(articulo),
                 cantidad, cantidad},
                QStringLiteral("Item")));
    }

    // Order `d` of customer 0000001 with `items` items of one unit of article A1 at 1, numbered from 001,
    // in two statements: an invoice's worth of items one by one would outlast the case.
    void documentoDeItems(int d, int items)
    {
        const QString numero = QStringLiteral("%1").arg(d, 12, 10, QLatin1Char('0'));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,CONDVENTA,VENDEDOR,"
                           "ESTADO,CONGELA,CONGELACOT,COTIZACION,MONEDAINGR,MONEDAEMIS) VALUES "
                           "('P','0000001',?,'FA','01','V1','PE','S','N',4,'L','L')"),
            {numero}, QStringLiteral("Documento")));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral(
                "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRESENTA,LISTA,DESCUENTO,"
                "PRECIO,CANTPED,BULTPED,CANTFAC,BULTFAC,CANTFRE,BULTFRE,CANTREM,BULTREM,CANTARE,"
                "BULTARE,DEPSALIDA,CUMPLIDO) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                "i + 1 FROM n WHERE i < ?) SELECT 'P','0000001',?,SUBSTR(CAST(1000 + i AS "
                "VARCHAR(4)),2,3),'A1','01','01',0,1,1,1,0,0,0,0,0,0,0,0,'01','N' FROM n"),
            {items, numero}, QStringLiteral("Items")));
    }

    // Every row a run reads or writes gone, the numbering from 1 and the stock as at the start,
    // for the next case of a table.
    void empiezoDeNuevo()
    {
        for (const char *tabla : {"ITITEMS", "ITCABEZA", "PDITEMS", "PDCABEZA", "CTACLICOMP",
                                  "CTACLI", "CTACLITASAS", "AUDITA", "FACPENDIENTES"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        ejecuto(QStringLiteral("UPDATE STOCK SET UNIDADES = 10, BULTOS = 10"));
        dialogos.olvido();
    }

    // A coded row written again with the text given.
    void cambioFila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = ?"),
                                             {clave}, QStringLiteral("Fila")));
        filaTablas(clave, funcion);
    }

    static FacturacionBatch::Opciones opciones()
    {
        FacturacionBatch::Opciones o;
        o.sucursal = QStringLiteral("0001");
        o.emision = FacturaDePrueba::kEmision;
        return o;
    }
    // The invoices posted by letter and number: number, customer, the order it names and how
    // many items it holds.
    QStringList facturas()
    {
        return filas(QStringLiteral(
            "SELECT ITCABEZA.NROCOMP, ITCABEZA.CLIENTE, ITCABEZA.NROPEDIDO, COUNT(*) FROM "
            "ITCABEZA, ITITEMS WHERE ITITEMS.NROCOMP = ITCABEZA.NROCOMP AND ITITEMS.LETRA = "
            "ITCABEZA.LETRA GROUP BY ITCABEZA.LETRA, ITCABEZA.NROCOMP, ITCABEZA.CLIENTE, "
            "ITCABEZA.NROPEDIDO ORDER BY ITCABEZA.LETRA, ITCABEZA.NROCOMP"));
    }
    int pendientes() { return FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")); }
    bool mostrado(const QString &parte)
    {
        for (const auto &m : dialogos.mostrados())
            if (m.texto.contains(parte))
                return true;
        return false;
    }
};

} // namespace FacturasDePrueba
