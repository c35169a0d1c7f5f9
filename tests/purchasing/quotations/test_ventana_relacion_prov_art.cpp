// The supplier-article relation window offscreen, on each engine: a new row saved and the
// entry ready for the next, two rows for one pair, a modification that cannot change supplier
// or article, a deletion after its question, each audited under "PA" with the supplier and
// article as key; a save without currency stays on the currency, and a failed save keeps what
// was typed.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaAuditada.h"
#include "FRMRelacionProvArt.h"
#include "PerfilUsuario.h"
#include "RotulosDePrueba.h"
#include "SentenciaQueFalla.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Dialogos::Respuesta;

// Drives the window as a user would, by typing codes, pressing Enter and clicking buttons, and
// then checks the result in RPAITEMS and AUDITA rather than only on screen. The fixture loads one
// article, one supplier and two currencies, and keeps a copy of the global DatosGenerales for
// TearDown. Entry has its own mode, "N" or "M", during which the list tab is disabled, so an
// enabled first tab is the sign that entry has ended. The failure test first rehearses a save to
// find the statement to break, then repeats the typing with that statement failing.
class VentanaRelacionProvArt : public EmpresaAuditada
{
protected:
    VentanaRelacionProvArt() : EmpresaAuditada(true) {}
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // The base may have skipped the test or failed; m_datos then stays empty and TearDown
        // restores nothing.
        if (IsSkipped() || HasFatalFailure())
            return;
        PerfilUsuario = QStringLiteral("COMPRAS");
        m_datos.emplace(DatosGenerales);
        // The windows complete typed codes by these structures, so they are set before one is
        // built: with them "1" becomes "0000001", while "A1" stays as typed.
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.EstructuraArticulos = QStringLiteral("12");
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000001',"
                               "'Bulonera SA')"));
        // The letter ending each key is what MONEDA stores. In the combo the dollars come first:
        // index 0 saves D and index 1 saves P.
        filaTablas(QStringLiteral("SI771P"), QStringLiteral("Pesos"));
        filaTablas(QStringLiteral("SI771D"), QStringLiteral("Dolares"));
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaAuditada::TearDown();
    }
    // Finds a control by its object name. The failure is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value; it reports the missing name before the caller gets
    // the null.
    template <class T> static T *control(QWidget *ventana, const char *nombre)
    {
        auto *c = ventana->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static void abro(FRMRelacionProvArt &v)
    {
        v.show();
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    // A new row typed: supplier and article validated as Enter does, the quantity, the price
    // and the currency of the entry given (-1: none).
    static void tipeo(FRMRelacionProvArt &v, const char *proveedor, double cantidad, int moneda)
    {
        auto *p = control<QLineEdit>(&v, "TXTProveedor");
        p->setText(QLatin1String(proveedor));
        // The key goes to a field that has the focus, and Return makes the window validate the
        // code, complete it and show its description. setText alone would leave that undone.
        p->setFocus();
        QTest::keyClick(p, Qt::Key_Return);
        auto *a = control<QLineEdit>(&v, "TXTArticulo");
        a->setText(QStringLiteral("A1"));
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        control<EditNumero>(&v, "TXTCantUltCpa")->setValor(cantidad);
        control<EditNumero>(&v, "TXTPrecioUltCpaML")->setValor(2.5);
        control<ComboMultiColumna>(&v, "COMMoneda")->setListIndex(moneda);
    }
    // One text per row, in order of SECUENCIA, so the first saved comes first. The cast drops the
    // decimals, which engines may write differently: a quantity of 10 reads "0000001/A1/10/P".
    QStringList filas()
    {
        return columna(QStringLiteral(
            "SELECT PROVEEDOR || '/' || ARTICULO || '/' || CAST(CANULTCPRA AS INTEGER) || '/' || "
            "MONEDA FROM RPAITEMS ORDER BY SECUENCIA"));
    }
    // Sorted by operation and not by time, which gives E, M, N whatever the order of the actions.
    // Equal operations on the same pair read the same, so their order does not matter.
    QStringList auditadas()
    {
        return columna(QStringLiteral("SELECT OPERACION || '|' || CLAVE || '|' || TABLA FROM "
                                      "AUDITA WHERE MENU='PA' ORDER BY OPERACION"));
    }

    std::optional<struct DatosGenerales> m_datos;
};

TEST_P(VentanaRelacionProvArt, NuevoModificoYEliminoConSusAuditorias)
{
    FRMRelacionProvArt v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    abro(v);
    v.Procesar(QStringLiteral("N"));
    auto *tabs = control<QTabWidget>(&v, "TabDatos");
    EXPECT_EQ(tabs->currentIndex(), 1);
    // The list cannot be reached during an entry, which keeps its current row from changing
    // underneath it.
    EXPECT_FALSE(tabs->isTabEnabled(0));
    EXPECT_EQ(control<EditFecha>(&v, "TXTFechaEmision")->Valor(), QDate::currentDate());
    tipeo(v, "1", 10, -1);
    EXPECT_EQ(control<QLineEdit>(&v, "TXTProveedor")->text(), QStringLiteral("0000001"))
        << "the code completed to its levels";
    EXPECT_EQ(control<QLabel>(&v, "Label1")->text(), QStringLiteral("Bulonera SA"));
    EXPECT_EQ(control<QLabel>(&v, "Label2")->text(), QStringLiteral("Tornillo"));
    // No currency: the focus on it, nothing saved, nothing said.
    const qsizetype dichos = dialogos.textos().size();
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), control<ComboMultiColumna>(&v, "COMMoneda"));
    EXPECT_TRUE(filas().isEmpty());
    // Compared with the count taken before the click, so messages from the typing do not matter.
    EXPECT_EQ(dialogos.textos().size(), dichos);
    control<ComboMultiColumna>(&v, "COMMoneda")->setListIndex(1);
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    // Ready for the next one; the same pair again is a second row of its own.
    EXPECT_TRUE(control<QLineEdit>(&v, "TXTProveedor")->text().isEmpty());
    // Still in "N" after a save, which is why the second row is typed without asking for a new one
    // again.
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    tipeo(v, "0000001", 20, 0);
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(filas(),
              (QStringList{QStringLiteral("0000001/A1/10/P"), QStringLiteral("0000001/A1/20/D")}));
    QTest::mouseClick(control<QPushButton>(&v, "CMDCancelar"), Qt::LeftButton);
    EXPECT_TRUE(tabs->isTabEnabled(0));
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 2);

    // Modify: supplier and article stay as they are.
    v.Tabla()->setFocus();
    // "M" works on the current row of the list, here the first one saved, with quantity 10 and
    // currency P.
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    EXPECT_FALSE(control<QLineEdit>(&v, "TXTProveedor")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(&v, "TXTArticulo")->isEnabled());
    // With the supplier and article disabled, the date is where the entry starts.
    EXPECT_EQ(QApplication::focusWidget(), control<EditFecha>(&v, "TXTFechaEmision"));
    control<EditNumero>(&v, "TXTCantUltCpa")->setValor(15);
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_TRUE(tabs->isTabEnabled(0));
    // Only the quantity has moved, from 10 to 15; the currency was not touched and is saved again
    // as P.
    EXPECT_EQ(filas().value(0), QStringLiteral("0000001/A1/15/P"));

    // Delete after its question: No keeps the row.
    dialogos.respondo(Respuesta::No);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filas().size(), 2);
    // The same row is asked about again, and this time it goes, leaving the one with quantity 20.
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filas(), QStringList{QStringLiteral("0000001/A1/20/D")});
    // The key is supplier and article joined, so both new rows carry the same one. There is a
    // single E, so the deletion answered No left no record, and neither did the save stopped for
    // lack of a currency.
    EXPECT_EQ(auditadas(), (QStringList{QStringLiteral("E|0000001A1|RPAITEMS"),
                                        QStringLiteral("M|0000001A1|RPAITEMS"),
                                        QStringLiteral("N|0000001A1|RPAITEMS"),
                                        QStringLiteral("N|0000001A1|RPAITEMS")}));
    // The record of a modification names the column that changed.
    EXPECT_TRUE(columna(QStringLiteral("SELECT DETALLES FROM AUDITA WHERE MENU='PA' AND "
                                       "OPERACION='M'"))
                    .value(0)
                    .contains(QStringLiteral("CANULTCPRA")));
}

// Each action barred to the user for "PA" (new 1, delete 2, modify 3) is told and changes nothing.
TEST_P(VentanaRelacionProvArt, LasOperacionesInhabilitadasSeAvisanYNoHacenNada)
{
    // "E" and "M" need a row to act on; without one they could do nothing for another reason.
    ejecuto(QStringLiteral("INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,MONEDA) VALUES "
                           "('0000001','A1','2026-01-10','P')"));
    filaTablas(QStringLiteral("SI051COMPRAS PA"), QStringLiteral("SSS"));
    FRMRelacionProvArt v;
    abro(v);
    for (const char *codigo : {"N", "E", "M"}) {
        SCOPED_TRACE(codigo);
        dialogos.olvido();
        // A Yes is ready for any question, so a deletion that got past the bar would go through
        // and show in the row count at the end.
        dialogos.respondo(Respuesta::Si);
        v.Procesar(QLatin1String(codigo));
        dialogos.sinRespuestas();
        // Exactly one text, so the user is told once and is asked nothing besides.
        EXPECT_EQ(dialogos.textos(),
                  QStringList{QString::fromUtf8("Ud. no está habilitado para efectuar esta "
                                                "operación, consulte con el Administrador "
                                                "(Usuario ADMIN).")});
        EXPECT_TRUE(control<QTabWidget>(&v, "TabDatos")->isTabEnabled(0));
        // An empty mode means that no entry was opened.
        EXPECT_TRUE(v.Modo().isEmpty());
    }
    EXPECT_EQ(filas().size(), 1);
}

// A new save the database refuses keeps every field typed, and the window in its entry.
TEST_P(VentanaRelacionProvArt, UnaGrabacionFallidaConservaLosCampos)
{
    FRMRelacionProvArt v;
    abro(v);
    v.Procesar(QStringLiteral("N"));
    tipeo(v, "0000001", 10, 0);
    // Rehearses the save to learn at which position the first INSERT INTO RPAITEMS runs. Counting
    // it this way keeps the test right if statements are added before it.
    const int lugar = LugarDeSentencia(
        *ConexionGestion,
        [&] { QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton); },
        QStringLiteral("INSERT INTO RPAITEMS"), 1);
    // Without a position found, the failure below would have nothing to hit.
    ASSERT_GT(lugar, 0);
    // The rehearsal used up the first entry, so the window is put back in "N" and the same values
    // are typed again.
    v.Procesar(QStringLiteral("N"));
    tipeo(v, "0000001", 10, 0);
    {
        // The failure lasts for this block only, so the queries after it read through a connection
        // that works.
        ConexionQueFalla falla(*ConexionGestion, lugar);
        QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
        // Shows that the planned statement was reached; otherwise an empty table could come from a
        // save that never started.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_TRUE(filas().isEmpty());
    // The audit record goes with the row: when the insert fails, neither is kept.
    EXPECT_TRUE(auditadas().isEmpty());
    EXPECT_EQ(control<QLineEdit>(&v, "TXTProveedor")->text(), QStringLiteral("0000001"));
    EXPECT_EQ(control<QLineEdit>(&v, "TXTArticulo")->text(), QStringLiteral("A1"));
    EXPECT_EQ(control<EditNumero>(&v, "TXTCantUltCpa")->Valor(), 10);
    // Still a new entry, so the user can try to save again without typing anything.
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaRelacionProvArt);

} // namespace
