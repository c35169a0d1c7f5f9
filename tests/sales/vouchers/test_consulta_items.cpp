// The items lookup of a stored goods voucher on each engine: its items in order, the serial
// numbers of the item under the cursor, and the place it was left in.

#include "BrowseGrid.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMConsultaItems.h"
#include "FilasDePrueba.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Seeds a company base on each engine with one voucher and rows that differ from it only in the
// day, then drives the real window over them. SetUp writes articles, items and serials and leaves
// the voucher's key in globals (ParametroFecha and the first three ParametrosTexto), set before a
// test builds the window. The tests move the cursor of the items grid and wait for the serials
// grid to follow, or close the window and build another. TearDown clears those globals, so the
// next test does not inherit the key.
class ConsultaItems : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so it
        // is looked for here; otherwise the inserts would run without a prepared base.
        if (IsSkipped() || HasFatalFailure())
            return;
        // gtest builds a new fixture for each test, and a new m_dir with it, so an ini file
        // written here cannot reach another test.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        DatosGenerales.HistorialSerie = QStringLiteral("S");
        // Items 0002 and 0001, and serials S-2 and S-1, go in out of order, so the order asserted
        // later cannot come from insertion. Item 0003 gets no serial, and OTRO belongs to the next
        // day's item 0001: it would show up if the day were left out of the match.
        for (const char *s :
             {"INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')",
              "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A2','Tuerca')",
              // The voucher: three items with an item numbered blank among them, and the item
              // of another voucher with the same number of another day.
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,UNIDADES) "
              "VALUES ('2026-06-01','FC','000100000010','A','0002','A2',5)",
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,UNIDADES) "
              "VALUES ('2026-06-01','FC','000100000010','A','0001','A1',2)",
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,UNIDADES) "
              "VALUES ('2026-06-01','FC','000100000010','A','0003','A1',1)",
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,UNIDADES) "
              "VALUES ('2026-06-01','FC','000100000010','A',' ','A2',1)",
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,UNIDADES) "
              "VALUES ('2026-06-02','FC','000100000010','A','0001','A1',9)",
              "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) "
              "VALUES ('2026-06-01','FC','000100000010','A','0001','S-2','A1')",
              "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) "
              "VALUES ('2026-06-01','FC','000100000010','A','0001','S-1','A1')",
              "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) "
              "VALUES ('2026-06-01','FC','000100000010','A','0002','T-9','A2')",
              "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) "
              "VALUES ('2026-06-02','FC','000100000010','A','0001','OTRO','A1')"})
            ejecuto(QString::fromLatin1(s));
        ParametroFecha = QDate(2026, 6, 1);
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("FC");
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("000100000010");
        // The letter carries a trailing blank while the rows hold 'A', so the lookup has to match
        // the two all the same.
        RutinasGenerales::ParametrosTexto[2] = QStringLiteral("A ");
    }
    // gtest calls this even when SetUp returned early, so nothing here may count on the rows or
    // globals having been written.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        RutinasGenerales::LimpioParametros();
        ParametroFecha = {};
        EmpresaDePrueba::TearDown();
    }
    QTemporaryDir m_dir;
};

TEST_P(ConsultaItems, LasSeriesSiguenAlItemActualYUnaFilaEnBlancoLasVacia)
{
    FRMConsultaItems consulta;
    consulta.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&consulta));
    EXPECT_EQ(consulta.windowTitle(), QStringLiteral("Consulta de Items de Factura"));
    BrowseGrid *items = consulta.TablaI();
    BrowseGrid *series = consulta.TablaSeries();
    // The item stored as a single blank sorts first and reads as an empty string, so row 0 is the
    // blank one and row n holds item 000n.
    ASSERT_EQ(codigos(items), (QStringList{"", "0001", "0002", "0003"}))
        << "the voucher's items by number, none of another day";
    EXPECT_EQ(items->Texto(1, 2).trimmed(), QStringLiteral("Tornillo"));
    EXPECT_EQ(items->FilaActual(), 0);
    EXPECT_EQ(series->CantidadFilas(), 0) << "the blank row reads no serials";

    struct Caso
    {
        int fila;
        QStringList esperadas;
    };
    // Two serials, one, a numbered item without any, the blank row, then row 1 again: the return
    // shows that the grid fills once more after being emptied.
    const Caso casos[] = {{1, {"S-1", "S-2"}}, {2, {"T-9"}}, {3, {}}, {0, {}}, {1, {"S-1", "S-2"}}};
    for (const Caso &k : casos) {
        items->setFilaActual(k.fila);
        // qWaitFor keeps processing events until the condition holds or it times out, so the check
        // stands whether the grid is refilled at once or by a later event.
        ASSERT_TRUE(QTest::qWaitFor([&] { return codigos(series) == k.esperadas; }))
            << k.fila << ": " << codigos(series).join(u',').toStdString();
    }
    // Moving from a row with serials to the blank one empties the grid.
    items->setFilaActual(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return series->CantidadFilas() == 0; }));
    // Zero rows alone would not tell an unbound grid from a query that found nothing; the null
    // model does.
    EXPECT_EQ(series->Modelo(), nullptr) << "unbound, not queried";
}

TEST_P(ConsultaItems, UnComprobanteSinItemsSeMuestraVacioYLaVentanaVuelveDondeQuedo)
{
    // Replaces the number left by SetUp with one that has no rows, keeping the same day, code and
    // letter.
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("000100000099");
    QRect dejada;
    {
        FRMConsultaItems consulta;
        consulta.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&consulta));
        EXPECT_EQ(consulta.TablaI()->CantidadFilas(), 0);
        EXPECT_EQ(consulta.TablaSeries()->CantidadFilas(), 0);
        consulta.setGeometry(consulta.x() + 15, consulta.y() + 10, 700, 380);
        // A window system may apply the new geometry later, so it is read only once the width has
        // arrived.
        ASSERT_TRUE(QTest::qWaitFor([&] { return consulta.width() == 700; }));
        dejada = consulta.geometry();
        QTest::mouseClick(consulta.findChild<QPushButton *>(QStringLiteral("CMDCancelar")),
                          Qt::LeftButton);
        EXPECT_EQ(consulta.result(), QDialog::Rejected);
    }
    // The first window is already destroyed and this one is never shown, so the size must have
    // been kept outside the window and be restored on construction. The position is not compared.
    FRMConsultaItems otra;
    EXPECT_EQ(otra.size(), dejada.size());
}

TMOX_MOTORES_DE_PRUEBA(ConsultaItems);

} // namespace
