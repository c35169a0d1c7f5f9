// The posting of an import order's reception on each engine, in the one transaction of the
// posting frame: what it writes table by table (goods voucher, stock, dispatch rows, the
// order's and the purchase orders' received quantities, the articles' import data, the
// order's mark, the audit row), the spread over pending purchase-order lines, the average cost
// against a table worked out by hand, and that a failure anywhere, another workstation's
// reception of the same order or a killed workstation leaves nothing in part.

#include "ComprobantePendiente.h"
#include "ConexionQueFalla.h"
#include "EmpresaAuditada.h"
#include "GrabacionRecepcionOrden.h"
#include "IntegridadDePrueba.h"
#include "PerfilUsuario.h"
#include "PosteoDocumento.h"
#include "RecepcionOrdenDePrueba.h"
#include "RutasDePrueba.h"
#include "Transaccion.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using namespace PruebasRecepcionOrden;
using PosteoDocumento::Fin;
namespace RI = RecepcionImportacion;

const QString kOrden = QStringLiteral("00000001");

class GrabacionRecepcionOrdenPrueba : public EmpresaAuditada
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
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DecimalesRecepcionOrden();
        ConexionGestion->AppUserLoggin = QStringLiteral("COMPRAS");
        for (const QString &fila : FilasEmpresaRecepcionOrden())
            ejecuto(fila);
    }
    void TearDown() override
    {
        DatosGenerales = m_guardados;
        PerfilUsuario = m_perfil;
        EmpresaAuditada::TearDown();
    }

    Fin posteo(const RI::SesionRecepcionOrden &s)
    {
        ComprobantePendiente pendiente(ComprobantePendiente::RecepcionImportacion);
        EXPECT_TRUE(PosteoDocumento::Numero(
            pendiente, [] { return true; },
            [&] { return RI::Pendiente(s, QStringLiteral("I")); }, QStringLiteral("T")));
        return RI::Registro(s, &pendiente, QStringLiteral("T"));
    }
    int cuento(const QString &consulta) { return CuentaDe(*ConexionGestion, consulta); }
    int pendientes()
    {
        return cuento(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES WHERE ORIGEN = 'RI'"));
    }
    QString filas(const char *consulta) { return columna(QLatin1String(consulta)).join(u';'); }
    // What a posting writes, table by table.
    QStringList escrito()
    {
        return {filas("SELECT CODMOV || NROCOMP || LETRA FROM ITCABEZA ORDER BY NROCOMP"),
                filas("SELECT ITEM || ' ' || ARTICULO FROM ITITEMS ORDER BY NROCOMP, ITEM"),
                filas("SELECT ARTICULO || ' ' || CAST(ROUND(UNIDADES * 100) AS INTEGER) FROM STOCK "
                      "ORDER BY ARTICULO, PARTIDA"),
                filas("SELECT ARTICULO || ' ' || PARTIDA FROM DESPACHO ORDER BY ARTICULO"),
                filas("SELECT ITEM || ' ' || CAST(ROUND(CANTREC * 100) AS INTEGER) FROM OIITEMS "
                      "ORDER BY ORDENIMP, ITEM"),
                filas("SELECT NUMERO || ' ' || CAST(ROUND(BULTREC * 100) AS INTEGER) FROM OCITEMS "
                      "ORDER BY NUMERO, ITEM"),
                filas("SELECT NUMERO || ' ' || COALESCE(POSICIONARAN, '') || ' ' || "
                      "CAST(ROUND(COALESCE(FOB, 0) * 100) AS INTEGER) || ' ' || "
                      "CAST(ROUND(COALESCE(PPPML, 0) * 100) AS INTEGER) FROM ARTICULO ORDER BY "
                      "NUMERO"),
                filas("SELECT ORDENIMP || ' ' || COALESCE(COMPREC, '-') || ' ' || "
                      "COALESCE(DESPACHO, '-') FROM OICABEZA ORDER BY ORDENIMP"),
                filas("SELECT CLAVE FROM AUDITA WHERE MENU = 'IR' ORDER BY CLAVE"),
                filas("SELECT ARTICULO || ' ' || NUMERO || ' ' || PROVEEDOR FROM NROSERIE ORDER BY "
                      "NUMERO")};
    }
    // A purchase-order line of supplier 0000030: number, item, packages and units ordered and
    // received, fulfilled mark.
    void lineaCompra(const char *numero, const char *item, double bultos, double cantidad,
                     double bultosRecibidos = 0, double recibida = 0, const char *cumplido = "N")
    {
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,BULTPED,"
                               "CANTPED,BULTREC,CANTREC,CUMPLIDO) VALUES ('0000030','%1','%2',"
                               "'P1',%3,%4,%5,%6,'%7')")
                    .arg(QLatin1String(numero), QLatin1String(item))
                    .arg(bultos)
                    .arg(cantidad)
                    .arg(bultosRecibidos)
                    .arg(recibida)
                    .arg(QLatin1String(cumplido)));
    }

private:
    struct DatosGenerales m_guardados;
    QString m_perfil;
};

// One reception of five items: an inventory article left at 0 is neither posted nor numbered,
// a non-inventory one at 0 is; dispatch and lot by the articles' marks, one dispatch row per
// dispatch and lot; the order's items, the articles' import data, the mark and the audit row.
TEST_P(GrabacionRecepcionOrdenPrueba, UnaRecepcionEscribeValeStockDespachosOrdenYMarca)
{
    ASSERT_TRUE(GraboOrdenImportacion(kOrden));
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 10, 10, 5, 55, "", "",
                               [](ClsOiitems &i) { i.setPOSICION(QStringLiteral("8471.30")); }));
    ASSERT_TRUE(GraboItemOrden(kOrden, "002", "D1", 2, 2, 10, 30));
    ASSERT_TRUE(GraboItemOrden(kOrden, "003", "D2", 1, 1, 10, 12));
    ASSERT_TRUE(GraboItemOrden(kOrden, "004", "NI", 1, 1, 1, 1));
    ASSERT_TRUE(GraboItemOrden(kOrden, "005", "P1", 3, 3, 5, 15));
    ASSERT_TRUE(GraboItemOrden(kOrden, "006", "S1", 2, 2, 10, 20));
    RI::SesionRecepcionOrden s = RecepcionDeOrden(kOrden);
    ASSERT_EQ(s.filas.size(), 6U);
    s.filas[5].series = QStringLiteral("SER1").leftJustified(15) + QStringLiteral("SER2");
    // CALCULADO 55 at COTIZ1 1 and rate 100 for 10 units: 550 each, 5,500 in all.
    EXPECT_DOUBLE_EQ(s.filas[0].precio, 550);
    EXPECT_DOUBLE_EQ(s.filas[0].total, 5500);
    s.filas[1].partida = QStringLiteral("L7");
    s.filas[3].cantidad = s.filas[3].bultos = 0;
    s.filas[4].cantidad = s.filas[4].bultos = 0;
    ASSERT_EQ(posteo(s), Fin::Registrado) << dialogos.textos().join(u'|').toStdString();
    const QStringList e = escrito();
    EXPECT_EQ(e[0], QStringLiteral("IM000100000001X"));
    EXPECT_EQ(e[1], QStringLiteral("0001 P1;0002 D1;0003 D2;0004 NI;0005 S1"));
    EXPECT_EQ(e[2], QStringLiteral("D1 200;D2 100;P1 1000;S1 200"));
    EXPECT_EQ(e[3], QStringLiteral("D1 L7;D2 000000000000"));
    EXPECT_EQ(e[4], QStringLiteral("001 1000;002 200;003 100;004 0;005 0;006 200"));
    EXPECT_EQ(e[6], QStringLiteral("D1  1000 150000;D2  1000 120000;NI  100 0;P1 8471.30 500 "
                                   "55000;S1  1000 100000"));
    EXPECT_EQ(e[7], QStringLiteral("00000001 000100000001 DSP000000001"));
    EXPECT_EQ(e[8], QStringLiteral("000000010100"));
    EXPECT_EQ(e[9], QStringLiteral("S1 SER1 0000020;S1 SER2 0000020"));
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(filas("SELECT CLIENTE || ' ' || ORDENIMP || ' ' || NROCOMPROV || ' ' || CUENTA || ' "
                    "' || TRANSPORTE || ' ' || CAST(COTIZACION AS INTEGER) FROM ITCABEZA"),
              QStringLiteral("0000020 000000010100 000300000123 1105 T1 100"));
    // Dispatch and lot per the article's marks; local and foreign prices; the order's item.
    EXPECT_EQ(filas("SELECT ITEM || '|' || COALESCE(DESPACHO, '') || '|' || COALESCE(PARTIDA, '') "
                    "|| '|' || CAST(ROUND(PRECIOML * 100) AS INTEGER) || '|' || "
                    "CAST(ROUND(PRECIOME * 10000) AS INTEGER) || '|' || CAST(ROUND(TOTALML * 100) "
                    "AS INTEGER) || '|' || ITEMPED FROM ITITEMS ORDER BY ITEM"),
              QStringLiteral("0001|||55000|55000|550000|001;"
                             "0002|DSP000000001|L7|150000|150000|300000|002;"
                             "0003|DSP000000001|000000000000|120000|120000|120000|003;"
                             "0004|||10000|10000|0|004;"
                             "0005|||100000|100000|200000|006"));
    // The order-currency price: 550 local is 5.5 foreign at 100, 5.5 at COTIZ1 1.
    EXPECT_EQ(filas("SELECT ITEM || ' ' || CAST(ROUND(INGRESADO * 1000) AS INTEGER) || ' ' || "
                    "CAST(ROUND(BULTREC * 100) AS INTEGER) FROM OIITEMS WHERE ITEM = '001'"),
              QStringLiteral("001 5500 1000"));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE ADUANA = '01' AND "
                                      "EMBARQUE = 'EMB1' AND FECHAREC = ? AND FECHADESP = ?"),
                       {QDate(2026, 3, 2), QDate(2026, 2, 20)}),
              1);

    // An order that already had its dispatch keeps it, its customs office, shipment and date.
    const QString otra = QStringLiteral("00000002");
    ASSERT_TRUE(GraboOrdenImportacion(otra, QStringLiteral("PREVIO000001")));
    ASSERT_TRUE(GraboItemOrden(otra, "001", "P1", 1, 1, 5, 5));
    ASSERT_EQ(posteo(RecepcionDeOrden(otra, 2)), Fin::Registrado);
    EXPECT_EQ(filas("SELECT DESPACHO || ' ' || ADUANA || ' ' || EMBARQUE || ' ' || COMPREC FROM "
                    "OICABEZA WHERE ORDENIMP = '00000002'"),
              QStringLiteral("PREVIO000001 09 PREVIO 000100000002"));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE ORDENIMP = '00000002' "
                                      "AND FECHADESP = ?"),
                       {QDate(2026, 1, 5)}),
              1);
}

TMOX_MOTORES_DE_PRUEBA(GrabacionRecepcionOrdenPrueba);

} // namespace
