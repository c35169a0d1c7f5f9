// The production order a production sheet writes, on each engine: the header and one item per
// component numbered from "0001", the approval stamped on every row, the sizes of this run, and
// nothing at all stored when the number was taken meanwhile or an insert fails.

#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "OrdenDeListado.h"
#include "clsConexion.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

namespace LC = ListadoComposiciones;

// Each test works from the same order and materials, so the rows they expect can be worked out
// from the numbers set here.
class OrdenDeListadoPrueba : public EmpresaDePrueba
{
protected:
    static OrdenDeListado::Orden orden()
    {
        OrdenDeListado::Orden o;
        o.numero = QStringLiteral("00000077");
        o.producto = QStringLiteral("MESA01");
        o.deposito = QStringLiteral("01");
        o.cantidad = 10;
        // Longer than what the tests expect back: the rows keep only the leading "Pedido urgente
        // de la sucursal".
        o.texto = QStringLiteral("Pedido urgente de la sucursal norte, tres lotes");
        o.referencia = QStringLiteral("R-15");
        o.terminacion = QDate(2027, 1, 15);
        // talles[1] is not set, and the first test expects it stored as 0 between the 4 and the 6.
        o.talles[0] = 4;
        o.talles[2] = 6;
        return o;
    }
    static std::vector<LC::MateriaPrima> materias()
    {
        // The third value is the second times the order's 10 units: 0.25 for CLAVO1 gives 2.5,
        // which is the quantity its row must carry.
        return {{QStringLiteral("BARNIZ"), 1, 10, {}},
                {QStringLiteral("CLAVO1"), 0.25, 2.5, {}},
                {QStringLiteral("TABLA1"), 4, 40, {}}};
    }
    QStringList filas()
    {
        // One string per row, header first. The quantity is multiplied by 10 before the cast so
        // that 2.5 shows as 25 instead of losing its decimal, and the bar makes any space left
        // after the observations visible. The approval date is turned into a mark because joining
        // a NULL would make the whole string NULL.
        return columna(QStringLiteral(
            "SELECT ITEM || ' ' || ARTICULO || ' ' || CAST(APRODUCIR * 10 AS INTEGER) || ' ' || "
            "DEPOSITO || ' ' || "
            "OBSERVACIONES || '|' || REFERENCIA || ' ' || CASE WHEN FECAPROBADA IS NULL THEN "
            "'-' ELSE 'A' END FROM ORDPROD WHERE NUMERO = '00000077' ORDER BY ITEM"));
    }
};

TEST_P(OrdenDeListadoPrueba, LaCabezaYUnItemPorComponente)
{
    ASSERT_TRUE(OrdenDeListado::Grabo(orden(), materias()));
    const QString obs = QStringLiteral("Pedido urgente de la sucursal");
    EXPECT_EQ(filas(), (QStringList{"0000 MESA01 100 01 " + obs + "|R-15 -",
                                    "0001 BARNIZ 100 01 " + obs + "|R-15 -",
                                    "0002 CLAVO1 25 01 " + obs + "|R-15 -",
                                    "0003 TABLA1 400 01 " + obs + "|R-15 -"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(AUTILT1 AS INTEGER) || ' ' || CAST(AUTILT2 AS "
                                     "INTEGER) || ' ' || CAST(AUTILT3 AS INTEGER) FROM ORDPROD "
                                     "WHERE ITEM = '0000'")),
              QStringList{QStringLiteral("4 0 6")});
    // Four is the header plus its three items, so both dates must be on every row.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECEMISION = '") +
                      QDate::currentDate().toString(Qt::ISODate) +
                      QStringLiteral("' AND FECTERMIN = '2027-01-15'")),
              QStringList{QStringLiteral("4")});
}

TEST_P(OrdenDeListadoPrueba, AprobadaLlevaLaFechaDeHoyEnCadaFila)
{
    OrdenDeListado::Orden o = orden();
    o.aprobada = true;
    ASSERT_TRUE(OrdenDeListado::Grabo(o, materias()));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECAPROBADA = '") +
                      QDate::currentDate().toString(Qt::ISODate) + QStringLiteral("'")),
              QStringList{QStringLiteral("4")});
}

// A number taken meanwhile, or any insert refused, leaves nothing of the order.
TEST_P(OrdenDeListadoPrueba, UnNumeroTomadoOUnaFallaNoDejanNada)
{
    ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO) VALUES "
                           "('00000077','0000','OTRO')"));
    EXPECT_FALSE(OrdenDeListado::Grabo(orden(), materias()));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Orden de Producción 00000077 Existente."));
    EXPECT_EQ(filas().size(), 1);
    // Without this the number's check would refuse each order below before any insert was tried.
    ejecuto(QStringLiteral("DELETE FROM ORDPROD"));
    // The number's check reads; each insert after it, the header's and the three items', is
    // refused in turn.
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(n);
        bool bien = true;
        {
            // The inner block ends this object's life before filas() runs a query of its own.
            ConexionQueFalla falla(*ConexionGestion, n);
            bien = OrdenDeListado::Grabo(orden(), materias());
            // These two checks prove that the refusal came from statement n and that it was an
            // insert, not the check's read.
            ASSERT_TRUE(falla.fallo());
            EXPECT_TRUE(falla.sentencias().last().trimmed().startsWith(QLatin1String("INSERT")));
        }
        EXPECT_FALSE(bien);
        EXPECT_TRUE(filas().isEmpty());
    }
    // The same number can be stored after four failed attempts, so none of them left a row behind.
    ASSERT_TRUE(OrdenDeListado::Grabo(orden(), materias()));
    EXPECT_EQ(filas().size(), 4);
}

TMOX_MOTORES_DE_PRUEBA(OrdenDeListadoPrueba);

} // namespace
