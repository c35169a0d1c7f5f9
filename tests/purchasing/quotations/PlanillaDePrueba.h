/*
 * Prepares a test company for the quotation cases and gives them short helpers that insert its
 * rows. SetUp keeps a copy of the global settings before fixing decimals, formats, branch and
 * user, and TearDown puts that copy back before the base fixture finishes. A case then adds
 * articles and suppliers, items that name an article, and lines that name an item and a supplier.
 * The items and lines share the requisition number 00000001, so department and item number are
 * what tell them apart.
 */
#pragma once

#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "PerfilUsuario.h"

#include <QDate>

#include <optional>

#include <gtest/gtest.h>

// A company with requisition items quoted by suppliers: articles, suppliers, purchase
// conditions, the items of requisition D01/00000001 and their supplier lines, for the
// quotation, comparison and approval cases.
class EmpresaDeCotizaciones : public EmpresaAuditada
{
protected:
    EmpresaDeCotizaciones() : EmpresaAuditada(true) {}
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base only returns from its own SetUp, so it has to be
        // looked for here before touching the database. Fixtures that derive from this one repeat
        // the check for the same reason.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy has to be taken before the first setting changes, or TearDown would restore the
        // test's own values.
        m_datos.emplace(DatosGenerales);
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.DecimalCantidades = DatosGenerales.DecimalBultos = 0;
        DatosGenerales.FormatoImportes = DatosGenerales.FormatoPrecios =
            DatosGenerales.FormatoPreciosME = QStringLiteral("##########0.00");
        DatosGenerales.FormatoCantidades = DatosGenerales.FormatoBultos =
            QStringLiteral("##########0");
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.NMOD.clear();
        PerfilUsuario = QStringLiteral("COMPRA");
        filaTablas(QStringLiteral("SI081CO"), funcionTablas({{1, "Contado"}}));
        filaTablas(QStringLiteral("SI08130"), funcionTablas({{1, "30 dias"}}));
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        // The copy is missing when SetUp stopped early, and then the settings were not changed
        // here either.
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaAuditada::TearDown();
    }
    // Makes an SQL literal: an empty text becomes NULL and a quote is doubled, so D'Angelo gives
    // 'D''Angelo'. An empty string therefore cannot be stored through these helpers.
    static QString texto(const QString &t)
    {
        return t.isEmpty() ? QStringLiteral("NULL")
                           : QStringLiteral("'") + QString(t).replace(u'\'', QStringLiteral("''")) +
                                 QStringLiteral("'");
    }
    void articulo(const QString &numero, const QString &inventario = QStringLiteral("S"),
                  const QString &doble = QStringLiteral("N"))
    {
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,DOBLEMED) VALUES "
                               "(%1,%2,%3,%4)")
                    .arg(texto(numero), texto(QStringLiteral("Articulo ") + numero),
                         texto(inventario), texto(doble)));
    }
    void proveedor(const QString &numero)
    {
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES (%1,%2)")
                    .arg(texto(numero), texto(QStringLiteral("Proveedor ") + numero)));
    }
    void item(const QString &item, const QString &articulo, double cantidad,
              const QString &comprador = QStringLiteral("COMPRA"),
              const QString &departamento = QStringLiteral("D01"))
    {
        // The call with three texts fills %1 to %3 in one pass, and each later one takes the
        // lowest number left, so the chain must follow the order of the placeholders. DESADIC
        // holds two lines of text.
        ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,CANTIDAD,"
                               "COMPRADOR,SECTOR,DESADIC) VALUES (%1,'00000001',%2,%3,%4,%5,'S1',"
                               "'linea uno\r\nlinea dos')")
                    .arg(texto(departamento), texto(item), texto(articulo))
                    .arg(cantidad)
                    .arg(texto(comprador)));
    }
    // The cases fill this with designated initializers, which must follow the order of these
    // fields. A text left out stays empty and reaches the table as NULL; a price or quantity left
    // out is 0.
    struct Linea
    {
        QString item, proveedor, pedido;
        QString condicion = {};
        double precio = 0, cantidad = 0;
        QString moneda = {}, planilla = {};
        QString departamento = QStringLiteral("D01");
    };
    // A new line is neither suggested nor bought and has a local price of 0, so a case can tell
    // what an action wrote.
    void linea(const Linea &l)
    {
        ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,ESTADO,"
                               "NROPCO,FECHAPCO,CONDCOMPRA,PRECIO,CANTIDAD,MONEDA,PLANILLA,"
                               "PRECIOML,SUGERIDO,COMPRAR) VALUES (%1,'00000001',%2,%3,'N',%4,"
                               "%5,%6,%7,%8,%9,%10,0,'N','N')")
                    .arg(texto(l.departamento), texto(l.item), texto(l.proveedor), texto(l.pedido),
                         QStringLiteral("'2026-12-01'"), texto(l.condicion))
                    .arg(l.precio)
                    .arg(l.cantidad)
                    .arg(texto(l.moneda), texto(l.planilla)));
    }
    // The first value of the query, or an empty text when it returns no rows.
    QString uno(const QString &consulta) { return columna(consulta).value(0); }

private:
    // The word struct is needed because the global variable of the same name hides the type.
    std::optional<struct DatosGenerales> m_datos;
};
