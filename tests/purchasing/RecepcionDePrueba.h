#pragma once

// A company that receives goods from one supplier, its user "COMPRAS" logged in: articles with VAT, with a VAT perception,
// with an internal tax, untaxed and with a tax code that has no row, an entry code "RC" (an
// invoice) and a return code "DV" (a credit note), and the purchase orders and receptions the
// reception tests build.

#include "CabeceraProveedor.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "SesionRecepcion.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PruebasRecepcion {

using Recepcion::SesionRecepcion;

class RecepcionDePrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_guardados = DatosGenerales;
        m_perfil = PerfilUsuario;
        PerfilUsuario = QStringLiteral("COMPRAS");
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalBultos = 2;
        DatosGenerales.MinimoPerc = 0;
        DatosGenerales.MinimoIVARG212 = 0;
        DatosGenerales.RecargoFin = 0;
        // As a company's general data are loaded: its serial numbers kept.
        DatosGenerales.HistorialSerie = QStringLiteral("S");
        ConexionGestion->AppUserLoggin = QStringLiteral("COMPRAS");
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO) VALUES "
                               "('0000010','Diez S.A.','30712345671','RI')"));
        // VAT 21 on line 1; the perception article adds 3 on line 4, the internal-tax one 10
        // on line 3.
        impuesto("21", "DCCCC", {21, 0, 0, 0});
        impuesto("22", "DCDCC", {21, 0, 10, 0});
        impuesto("23", "DCCDC", {21, 0, 0, 3});
        impuesto("00", "CCCCC", {0, 0, 0, 0});
        for (const char *fila :
             {"'A1','Tornillo','21','S'", "'A2','Vino','22','S'", "'A3','Cemento','23','S'",
              "'SV','Flete','21','N'", "'SX','Sin impuesto','99','S'", "'A0','Libro','00','S'"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                                   "VALUES (%1)")
                        .arg(QLatin1String(fila)));
        filaTablas(
            QStringLiteral("SI121RC"),
            funcionTablas({{1, "Recepcion"}, {16, "FP"}, {19, "1"}, {22, "ENN"}, {60, "+"}}));
        filaTablas(
            QStringLiteral("SI121DV"),
            funcionTablas({{1, "Devolucion"}, {16, "CP"}, {19, "1"}, {22, "SNN"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121FA"), funcionTablas({{1, "Factura"}, {16, "FP"}}));
    }
    void TearDown() override
    {
        DatosGenerales = m_guardados;
        PerfilUsuario = m_perfil;
        EmpresaAuditada::TearDown();
    }

    // A tax code's row: the letters of its five lines and the rates of the first four.
    void impuesto(const char *codigo, const char *letras, std::array<double, 4> tasas)
    {
        QString f(100, QLatin1Char(' '));
        f.replace(0, 6, QStringLiteral("IVA %1").arg(QLatin1String(codigo)));
        f.replace(18, 5, QLatin1String(letras));
        for (int l = 0; l < 4; ++l)
            f.replace(25 + 7 * l, 7,
                      QString::number(tasas[std::size_t(l)], 'f', 2).rightJustified(7));
        f.replace(60, 1, QStringLiteral("1"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI021A%1'")
                    .arg(QLatin1String(codigo)));
        filaTablas(QStringLiteral("SI021A") + QLatin1String(codigo), f);
    }

    // A reception of the supplier with the code given, its header accepted: dated 2 March 2026,
    // numbered 0001-00000001, the internal and supplier slots showing every line apart.
    SesionRecepcion sesion(const char *codigo = "RC")
    {
        SesionRecepcion s;
        Recepcion::Cabecera &c = s.cabecera;
        c.proveedor = QStringLiteral("0000010");
        c.razonSocial = QStringLiteral("Diez S.A.");
        c.cuit = QStringLiteral("30712345671");
        c.codigoMovimiento = QLatin1String(codigo);
        EXPECT_TRUE(CtaCteProveedores::LeoCodMovimiento(c.codigoMovimiento, c.tipo));
        c.contable = c.emision = c.vencimiento = QDate(2026, 3, 2);
        c.condicion = QStringLiteral("01");
        c.numero = QStringLiteral("000100000001");
        for (int slot = 1; slot <= 2; ++slot)
            for (int linea = 1; linea <= 5; ++linea)
                s.impuestos.letras[std::size_t(slot)][std::size_t(linea)] = QStringLiteral("A");
        s.CalculoFactores();
        return s;
    }
    static RegistroItemRecepcion linea(const char *articulo, double unidades, double precio,
                                       const char *itemOrden = "")
    {
        RegistroItemRecepcion r;
        r.Articulo = QLatin1String(articulo);
        r.Deposito = QStringLiteral("01");
        r.Cantidad = r.Bultos = unidades;
        r.Precio = precio;
        r.ItemOrden = QLatin1String(itemOrden);
        return r;
    }

    // An approved order of the supplier (0001-00000007) with the rows given as
    // "item,article,ordered,received" (packages and units alike), prices frozen at 10.
    void orden(std::initializer_list<const char *> filas, const char *aprobada = "JEFE")
    {
        ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,USRAPROB,CONGELA,"
                               "MONEDAINGR) VALUES ('0000010','000100000007','%1','S','L')")
                    .arg(QLatin1String(aprobada)));
        for (const char *fila : filas) {
            const QStringList p = QString::fromLatin1(fila).split(u',');
            ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CANTPED,"
                                   "BULTPED,CANTREC,BULTREC,PRECIO,CUMPLIDO,DEPENTRADA) VALUES "
                                   "('0000010','000100000007','%1','%2',%3,%3,%4,%4,10,'N','01')")
                        .arg(p[0], p[1], p[2], p[3]));
        }
    }
    static void conOrden(SesionRecepcion &s)
    {
        s.cabecera.ordenS = QStringLiteral("0001");
        s.cabecera.orden = QStringLiteral("00000007");
        s.cabecera.congela = QStringLiteral("S");
    }
    // Whether a message shown holds the text.
    bool vio(const QString &parte) const
    {
        const QStringList textos = dialogos.textos();
        return std::any_of(textos.begin(), textos.end(),
                           [&](const QString &t) { return t.contains(parte); });
    }
    // The order's rows as "item received" (packages), in item order.
    QStringList recibidos()
    {
        return columna(QStringLiteral("SELECT ITEM || ' ' || CAST(BULTREC AS INTEGER) FROM "
                                      "OCITEMS ORDER BY ITEM"));
    }

private:
    struct DatosGenerales m_guardados;
    QString m_perfil;
};

} // namespace PruebasRecepcion
