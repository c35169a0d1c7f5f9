// The supplier credit-invoice receipt on each engine: its checks, the receipt written on the
// voucher and on the supplier's credit invoices of it and taken off again, the tax-credit date
// by the regime start, and two workstations assigning one voucher.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "OtroPuesto.h"
#include "ReciboFacturaCredito.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

namespace RFC = ReciboFacturaCredito;

class RecibosFacturaCredito : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Voucher 1 is free and has two credit invoices of its own; voucher 2 has a receipt;
        // voucher 3 has a receipt number but no tax-credit date; voucher 4 has no credit
        // invoices.
        voucher("000000000001", "FC", "000100000501", {}, {});
        voucher("000000000002", "FC", "000100000502", "000200000009", QDate(2026, 2, 1));
        voucher("000000000003", "FC", "000100000503", "000200000010", {});
        voucher("000000000004", "FC", "000100000504", {}, {});
        for (const char *numero : {"000000000011", "000000000012"})
            voucher(numero, "FR", "000300000001", {}, {}, "000100000501", "FC");
    }
    void voucher(const char *interno, const char *codigo, const char *real, const QString &recibo,
                 const QDate &credito, const char *factura = "", const char *codFactura = "")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,FECCONTAB,"
                           "NRORECFC,FECSUB,FACTURA,CODFACTURA) VALUES ('000001',?,?,?,?,?,?,?,?)"),
            QVariantList{QString::fromLatin1(interno), QString::fromLatin1(codigo),
                         QString::fromLatin1(real), QDate(2026, 1, 15),
                         RutinasBaseDatos::ValorTexto(recibo), credito,
                         RutinasBaseDatos::ValorTexto(QString::fromLatin1(factura)),
                         RutinasBaseDatos::ValorTexto(QString::fromLatin1(codFactura))}));
    }
    static RFC::Pedido pedido(const char *interno, const char *real = "000100000501")
    {
        RFC::Pedido p;
        p.proveedor = QStringLiteral("000001 ");
        p.nroInterno = QString::fromLatin1(interno);
        p.codigo = QStringLiteral("FC");
        p.nroReal = QString::fromLatin1(real);
        p.sucursal = QStringLiteral("1");
        p.numero = QStringLiteral("25");
        p.letra = QStringLiteral("X");
        p.cai = QStringLiteral("12345678901234");
        p.emision = QDate(2026, 3, 1);
        p.creditoFiscal = QDate(2026, 3, 2);
        return p;
    }
    // Receipt number, letter, its date, CAI and tax-credit date of each voucher, in order.
    QStringList recibos()
    {
        return columna(QStringLiteral(
            "SELECT NROINTERNO || ' ' || COALESCE(NRORECFC,'-') || ' ' || COALESCE(LETRAFC,'-') "
            "|| ' ' || COALESCE(CAIFC,'-') || ' ' || CASE WHEN FECHAFC IS NULL THEN '-' ELSE "
            "'f' END || CASE WHEN FECSUB IS NULL THEN '-' ELSE 's' END FROM CTAPROCOMP ORDER BY "
            "NROINTERNO"));
    }
};

TEST_P(RecibosFacturaCredito, LosControles)
{
    struct Caso
    {
        const char *nombre;
        RFC::Operacion operacion;
        RFC::Pedido pedido;
        RFC::Foco foco;
        const char *mensaje;
    };
    using O = RFC::Operacion;
    using F = RFC::Foco;
    RFC::Pedido sinSucursal = pedido("000000000001");
    sinSucursal.sucursal = QStringLiteral(" ");
    RFC::Pedido sinNumero = pedido("000000000001");
    sinNumero.numero = QStringLiteral("0");
    RFC::Pedido sinCredito = pedido("000000000001");
    sinCredito.creditoFiscal = {};
    const std::vector<Caso> casos{
        {"free", O::Asignar, pedido("000000000001"), F::Ninguno, nullptr},
        {"no branch", O::Asignar, sinSucursal, F::Sucursal, nullptr},
        {"number zero", O::Asignar, sinNumero, F::Numero, nullptr},
        {"no tax-credit date", O::Asignar, sinCredito, F::CreditoFiscal, nullptr},
        {"no such voucher", O::Asignar, pedido("000000000099"), F::Grilla,
         "No existe la Factura 000000000099 del Proveedor."},
        {"already assigned", O::Asignar, pedido("000000000002"), F::Grilla,
         "La Factura 000000000002 del Proveedor YA tiene asignado un Recibo de Factura de "
         "Crédito."},
        {"a removal needs no receipt fields", O::Desasignar, sinSucursal, F::Grilla,
         "La Factura 000000000001 del Proveedor NO tiene asignado un Recibo de Factura de "
         "Crédito."},
        {"a number without tax-credit date", O::Desasignar, pedido("000000000003"), F::Grilla,
         "La Factura 000000000003 del Proveedor NO tiene asignado un Recibo de Factura de "
         "Crédito."},
        {"assigned", O::Desasignar, pedido("000000000002"), F::Ninguno, nullptr},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos.olvido();
        EXPECT_EQ(RFC::Controles(caso.operacion, caso.pedido), caso.foco);
        EXPECT_EQ(dialogos.textos(),
                  caso.mensaje ? QStringList{QString::fromUtf8(caso.mensaje)} : QStringList{});
    }
}

TEST_P(RecibosFacturaCredito, AsignaYDesasignaElComprobanteYSusFacturasDeCredito)
{
    const QStringList antes = recibos();
    dialogos.olvido();
    EXPECT_TRUE(RFC::Procesar(RFC::Operacion::Asignar, pedido("000000000001")));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    const QString con = QStringLiteral(" 000100000025 X 12345678901234 fs");
    EXPECT_EQ(recibos(), (QStringList{"000000000001" + con, antes[1], antes[2], antes[3],
                                      "000000000011" + con, "000000000012" + con}));

    EXPECT_TRUE(RFC::Procesar(RFC::Operacion::Desasignar, pedido("000000000001")));
    EXPECT_EQ(recibos(), antes);

    // Without credit invoices of its own the second write changes nothing and is no failure.
    EXPECT_TRUE(RFC::Procesar(RFC::Operacion::Asignar, pedido("000000000004", "000100000504")));
    EXPECT_EQ(recibos()[3], "000000000004" + con);
}

TEST_P(RecibosFacturaCredito, ElNumeroSeCompletaConCeros)
{
    EXPECT_EQ(RFC::Sucursal(QStringLiteral("1")) + RFC::Numero(QStringLiteral("25")),
              QStringLiteral("000100000025"));
}

TEST_P(RecibosFacturaCredito, LaFechaDeCreditoFiscalSegunElComienzoDelRegimen)
{
    DatosGenerales.FechaCierreIVA = QDate(1997, 5, 1);
    const QDate contabilizacion(1997, 4, 20);
    for (const auto &[recibo, esperada] : {std::pair{QDate(1997, 4, 30), contabilizacion},
                                           std::pair{QDate(1997, 5, 1), contabilizacion},
                                           std::pair{QDate(1997, 5, 2), QDate(1997, 5, 2)}})
        EXPECT_EQ(RFC::FechaCreditoFiscal(contabilizacion, recibo), esperada)
            << recibo.toString().toStdString();
}

TEST_P(RecibosFacturaCredito, DeDosPuestosQueAsignanUnComprobanteGanaUno)
{
    // Both checked the voucher while it was free; the other workstation writes first.
    ASSERT_EQ(RFC::Controles(RFC::Operacion::Asignar, pedido("000000000001")), RFC::Foco::Ninguno);
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    RFC::Pedido suyo = pedido("000000000001");
    suyo.numero = QStringLiteral("77");
    otro.actuo([&] { EXPECT_TRUE(RFC::Procesar(RFC::Operacion::Asignar, suyo)); });
    dialogos.olvido();
    EXPECT_FALSE(RFC::Procesar(RFC::Operacion::Asignar, pedido("000000000001")));
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Interrumpido"));
    const QString suyoEscrito = QStringLiteral(" 000100000077 X 12345678901234 fs");
    const QStringList r = recibos();
    EXPECT_EQ(r[0], "000000000001" + suyoEscrito);
    EXPECT_EQ(r[4], "000000000011" + suyoEscrito) << "its credit invoices keep the first receipt";
}

TMOX_MOTORES_DE_PRUEBA(RecibosFacturaCredito);

} // namespace
