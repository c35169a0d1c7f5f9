#pragma once

// An audited company with VAT at 21 %, articles A1 and A2, and a new order of customer 0000001
// accepted under a transitory number, for the order documents' cases.

#include "DocumentoPedido.h"
#include "EmpresaAuditada.h"
#include "FilasDePrueba.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace PruebasPedidos {

using namespace SesionPedidos;

inline const QString kCliente = QStringLiteral("0000001");

class PedidoDePrueba : public EmpresaAuditada
{
protected:
    PedidoDePrueba() : EmpresaAuditada(true) {}
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_guardados.emplace(DatosGenerales);
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.VariosFact = QStringLiteral("N");
        // VAT 21 % on slot 1, the other slots untaxed.
        QString iva(100, QLatin1Char(' '));
        iva.replace(0, 6, QStringLiteral("IVA 21"));
        iva.replace(18, 5, QStringLiteral("DCCCC"));
        iva.replace(25, 7, QStringLiteral("  21.00"));
        filaTablas(QStringLiteral("SI021A01"), iva);
        for (const char *articulo : {"A1", "A2"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                                   "VALUES ('%1','Articulo %1','01','S')")
                        .arg(QLatin1String(articulo)));
    }
    void TearDown() override
    {
        if (m_guardados)
            DatosGenerales = *m_guardados;
        EmpresaAuditada::TearDown();
    }

    // A new order of the customer, its header accepted under a transitory number.
    std::unique_ptr<DocumentoPedido> nuevo(const QString &letra = QStringLiteral("P"))
    {
        auto d = std::make_unique<DocumentoPedido>(*ModoDe(letra));
        d->cabecera.cliente = kCliente;
        d->cabecera.codigo = QStringLiteral("PE");
        d->cabecera.emision = d->cabecera.entrega = QDate(2026, 3, 10);
        // The prices as typed: no list prices them again when the document is opened.
        d->cabecera.congelaPrecio = true;
        for (int slot = 1; slot <= 2; ++slot)
            for (int linea = 1; linea <= 5; ++linea)
                d->totales.impuestos.letras[std::size_t(slot)][std::size_t(linea)] =
                    QStringLiteral("A");
        EXPECT_TRUE(
            GraboCabeza(Gestion(), d->registro, QStringLiteral("A"), d->cabecera, d->modo, false));
        d->CargoItems(true);
        return d;
    }
    // The same document opened again, as the browse opens it.
    std::unique_ptr<DocumentoPedido> abro(const DocumentoPedido &otro)
    {
        auto d = std::make_unique<DocumentoPedido>(otro.modo);
        d->cabecera = otro.cabecera;
        d->totales.impuestos = otro.totales.impuestos;
        d->accion = QStringLiteral("M");
        d->CargoItems(true);
        return d;
    }
    static FilaPedido item(const char *articulo, double unidades, double precio)
    {
        FilaPedido f;
        f.articulo = QLatin1String(articulo);
        f.unidades[kPedida] = unidades;
        f.bultos[kPedida] = unidades;
        f.precio = precio;
        return f;
    }
    QStringList itemsGuardados()
    {
        return filas(QStringLiteral("SELECT ITEM, ARTICULO, CANTPED FROM PDITEMS ORDER BY ITEM"));
    }

    std::optional<struct DatosGenerales> m_guardados;
};

} // namespace PruebasPedidos
