// The transitory payment order import, the company on SQLite and on PostgreSQL: orders added
// with their items, a duplicate and an unknown supplier left out with their notes, an order
// refused whole when one of its items does not fit, a second run finding every order there,
// each statement of an order failing in turn, and the listing's line.

#include "ActualizacionODPT.h"
#include "BaseTemporaria.h"
#include "ConexionQueFalla.h"
#include "ConexionesConsolidador.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

namespace {

using Consolidador::ActualizacionODPT;
using Consolidador::PasoImportacion;

// The fixture seeds the company with one supplier and one order, and the temporary database with
// four orders chosen so that the import meets a duplicate, two good orders and an unknown
// supplier. A test then runs the import through importo(), which returns the notes, and reads the
// company back through ordenes(), which condenses an order into one comparable string. Both
// databases are shared state: a test that changes them must do so before it imports, and one that
// imports repeatedly must put the company back between runs.
class ActualizacionDeOrdenesTransitorias : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the seeding would go on with no usable connection.
        if (HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('P01','Uno')"));
        // An order already in the company.
        ejecuto(QStringLiteral("INSERT INTO OPCABEZA (PROVEEDOR,NUMERO,FECEMISION) VALUES "
                               "('P01','000100000001','2026-12-01')"));
        ASSERT_TRUE(abroTemporaria("G"));
        for (const char *tabla : {"OPCABEZA", "OPITEMS"})
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(QString::fromLatin1(tabla)),
                      QStringLiteral("S"));
        // In turn: a number the company already holds, with an item that must not be copied; a new
        // order with two items; a new order with none; and an order of P09, which PROVEEDO lacks.
        // So 4 are read, 2 added and 2 ignored.
        orden("P01", "000100000001", 1);
        orden("P01", "000100000002", 2);
        orden("P01", "000200000003", 0);
        orden("P09", "000100000004", 1);
        Consolidador::ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
    }
    // The first arg() call fills %1 and %2 together. The next fills both places of %3 with the
    // item number padded to four digits, so item 2 gets ITEM '0002', NROCOMP '000100000002' and
    // IMPORTE 200.
    void orden(const char *proveedor, const char *numero, int items)
    {
        enTemporaria(QStringLiteral("INSERT INTO OPCABEZA (PROVEEDOR,NUMERO,FECEMISION) VALUES "
                                    "('%1','%2','2026-12-02')")
                         .arg(QString::fromLatin1(proveedor), QString::fromLatin1(numero)));
        for (int i = 1; i <= items; ++i)
            enTemporaria(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,NROCOMP,"
                                        "CODCOMP,IMPORTE) VALUES ('%1','%2','%3','00010000%3',"
                                        "'FP',%4)")
                             .arg(QString::fromLatin1(proveedor), QString::fromLatin1(numero))
                             .arg(i, 4, 10, QLatin1Char('0'))
                             .arg(i * 100));
    }
    QStringList importo(ActualizacionODPT &ordenes)
    {
        return notasDeImportacion(QStringLiteral("Actualización de Ordenes de Pago Transitorias"),
                                  ordenes.Paso(), QStringLiteral("NUMERO"));
    }
    // Gives one string per company order, sorted by number: the number, "con" or "sin" for whether
    // FECTRANS is set, and the count of its items. An imported order with two items reads
    // "000100000002 con 2".
    QStringList ordenes()
    {
        return columna(QStringLiteral(
            "SELECT C.NUMERO || ' ' || CASE WHEN C.FECTRANS IS NULL THEN 'sin' ELSE 'con' END || "
            "' ' || (SELECT COUNT(*) FROM OPITEMS I WHERE I.PROVEEDOR=C.PROVEEDOR AND "
            "I.NUMERO=C.NUMERO) FROM OPCABEZA C ORDER BY C.NUMERO"));
    }
};

TEST_P(ActualizacionDeOrdenesTransitorias, AgregaLasQueFaltanConSusItemsYUnaSegundaVezNinguna)
{
    ActualizacionODPT ordenesImportadas;
    EXPECT_EQ(importo(ordenesImportadas),
              (QStringList{"000100000001 Alta Duplicada", "000100000004 Proveedor Inexistente"}));
    EXPECT_EQ(ordenesImportadas.Leidos(), 4);
    EXPECT_EQ(ordenesImportadas.Altas(), 2);
    EXPECT_EQ(ordenesImportadas.Totales(),
              QStringLiteral("** Registros Ignorados= 2   Dados de Alta= 2"));
    // The order already there keeps what it had: no stamp, no items.
    EXPECT_EQ(ordenes(),
              (QStringList{"000100000001 sin 0", "000100000002 con 2", "000200000003 con 0"}));
    // The sum is 100 + 200 from the two items of order 000100000002. An item taken from the
    // duplicate or from P09's order would add another 100.
    EXPECT_EQ(columna(QStringLiteral("SELECT SUM(IMPORTE) FROM OPITEMS")).value(0).toDouble(), 300);

    ActualizacionODPT otra;
    // The two orders just added now count as duplicates along with the seeded one, which makes 3.
    // P09's order is still turned away for its supplier.
    EXPECT_EQ(importo(otra).filter(QStringLiteral("Alta Duplicada")).size(), 3);
    EXPECT_EQ(otra.Altas(), 0);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM OPITEMS")), QStringList{"2"});
}

TEST_P(ActualizacionDeOrdenesTransitorias, UnItemQueNoCabeDejaFueraLaOrdenEntera)
{
    // A file made elsewhere, whose items do not hold their texts to the company's widths.
    enTemporaria(QStringLiteral("DROP TABLE OPITEMS"));
    // Plain TEXT columns let the three characters of 'FPX' into the temporary table, so the width
    // of 2 is first met during the import. The first item fits, which shows that an order is
    // dropped even when the bad item is not its first.
    enTemporaria(QStringLiteral("CREATE TABLE OPITEMS (PROVEEDOR TEXT, NUMERO TEXT, ITEM TEXT, "
                                "CODCOMP TEXT, IMPORTE REAL)"));
    enTemporaria(QStringLiteral("INSERT INTO OPITEMS VALUES ('P01','000100000002','0001','FP',1), "
                                "('P01','000100000002','0002','FPX',2)"));
    ActualizacionODPT ordenesImportadas;
    EXPECT_TRUE(importo(ordenesImportadas)
                    .contains(QStringLiteral("000100000002 No grabado: CODCOMP excede 2 "
                                             "caracteres")));
    // Order 000200000003 is still added, so refusing one order does not stop those after it.
    EXPECT_EQ(ordenes(), (QStringList{"000100000001 sin 0", "000200000003 con 0"}));
}

// Each round makes a later statement fail, and the loop ends with the first run short enough for
// the failure never to come up. Which orders survive depends on the round, so the check accepts
// any of the three whole forms instead of comparing a fixed list.
TEST_P(ActualizacionDeOrdenesTransitorias, CadaSentenciaQueFallaDejaLaOrdenEnteraONada)
{
    Consolidador::ConexionTemporaria->CloseDB();
    ASSERT_TRUE(abroTemporaria("A"));
    dialogos.respondoPor(&RechazoLosFallos);
    int fallidas = 0;
    for (int enesima = 1;; ++enesima) {
        SCOPED_TRACE(enesima);
        ActualizacionODPT ordenesImportadas;
        PasoImportacion paso(QStringLiteral("Actualización de Ordenes de Pago Transitorias"));
        bool fallo = false;
        {
            // The braces limit falla to the import itself, keeping it away from the queries and
            // deletes that follow. Its result has to be read before it goes out of scope.
            ConexionQueFalla falla(*ConexionGestion, enesima);
            paso.Corro(ordenesImportadas.Paso());
            fallo = falla.fallo();
        }
        if (!fallo) {
            EXPECT_EQ(ordenesImportadas.Altas(), 2);
            break;
        }
        ++fallidas;
        // Whatever failed, each order is there whole or not at all.
        for (const QString &o : ordenes())
            EXPECT_TRUE(o == QStringLiteral("000100000001 sin 0") ||
                        o == QStringLiteral("000100000002 con 2") ||
                        o == QStringLiteral("000200000003 con 0"))
                << o.toStdString();
        // Brings the company back to its seeded state, so the next round again has two orders to
        // add. All items can go because the seeded order has none.
        ejecuto(QStringLiteral("DELETE FROM OPITEMS"));
        ejecuto(QStringLiteral("DELETE FROM OPCABEZA WHERE NUMERO<>'000100000001'"));
        // Keeps the loop from running forever if the failure fired in every round.
        ASSERT_LT(enesima, 40);
    }
    // Per order its two checks, the header, and each item read and written.
    EXPECT_GE(fallidas, 8);
    dialogos.respondoPor({});
}

// The line pads the supplier to ten places, so P09 is followed by seven spaces, while the cells
// carry the same three values without padding.
TEST_P(ActualizacionDeOrdenesTransitorias, LaLineaLlevaElProveedorEnDiezYElNumero)
{
    Recordset fila;
    ASSERT_TRUE(Consolidador::ConexionTemporaria->OpenRecordset(
        QStringLiteral("SELECT * FROM OPCABEZA WHERE NUMERO='000100000004'"), {}, fila, 1, 2,
        QString()));
    QStringList celdas;
    EXPECT_EQ(
        ActualizacionODPT::LineaNovedad(fila, QStringLiteral("Proveedor Inexistente"), celdas),
        QStringLiteral("P09       000100000004 Proveedor Inexistente"));
    EXPECT_EQ(celdas, (QStringList{"P09", "000100000004", "Proveedor Inexistente"}));
    Consolidador::ConexionTemporaria->CloseRecordset(fila);
}

TMOX_MOTORES_DE_PRUEBA(ActualizacionDeOrdenesTransitorias);

} // namespace
