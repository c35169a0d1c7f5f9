// The import order listing window on each engine: the defaults it opens with, the request its
// fields make, a listing run through the output options, a cancel asked while it runs, and its
// menu entry.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadosOrdenes.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "MDIMenuPrincipal.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Starts each test from three states, two banks, one supplier and thirty orders whose dates, state
// and bank all fall within the ranges the window opens with, so an untouched window lists all
// thirty.
class VentanaListadosOrdenes : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // The return here leaves m_datos empty, which is how TearDown knows there is nothing to
        // restore.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The global settings are copied before the first change below, so that later tests get
        // them back untouched.
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NMOD.clear();
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.PeriodoImportaciones.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoImportaciones.IngresoHasta = QDate(2026, 3, 31);
        // Each key is the table prefix followed by the code, as in SI65101. The lowest and highest
        // codes, 01 and 03, are what the window must offer as its default range.
        for (const char *e : {"01", "02", "03"})
            filaTablas(QStringLiteral("SI651") + QLatin1String(e), funcionTablas({{1, "Estado"}}));
        for (const char *b : {"001", "002"})
            filaTablas(QStringLiteral("SI351") + QLatin1String(b), funcionTablas({{1, "Banco"}}));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Metalurgica Andes')"));
        // Numbers are padded to eight digits, 00000001 to 00000030. An ASSERT ends SetUp at the
        // first insert that fails.
        for (int n = 1; n <= 30; ++n)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,PROVEEDOR,"
                               "ESTADO,BANCO,FECEMISION,FECHAVTO) VALUES (?,'01','00','0000001',"
                               "'02','001','2026-03-10','2026-03-20')"),
                {QString::number(n).rightJustified(8, QLatin1Char('0'))}));
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }
    // ASSERT macros need a void function, so a control that is not found is reported by name
    // through EXPECT and null is returned.
    template <class T> static T *control(const QWidget &v, const QString &nombre)
    {
        T *c = v.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // The struct keyword is needed because the global variable of the same name hides the type.
    std::optional<struct DatosGenerales> m_datos;
};

TEST_P(VentanaListadosOrdenes, OpensOnThePeriodTheWholeListsAndTheDeepestLevel)
{
    FRMListadosOrdenes v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listados Ordenes de Importación"));
    const ListadoOrdenesImportacion::Pedido p = v.Pedido();
    EXPECT_EQ(p.desdeEmision, QDate(2026, 3, 1));
    EXPECT_EQ(p.hastaEmision, QDate(2026, 3, 31));
    EXPECT_EQ(p.desdeVencimiento, QDate(2026, 3, 1));
    EXPECT_EQ(p.hastaVencimiento, QDate(2026, 3, 31));
    EXPECT_EQ(p.desdeEstado, QStringLiteral("01"));
    EXPECT_EQ(p.hastaEstado, QStringLiteral("03"));
    EXPECT_EQ(p.desdeBanco, QStringLiteral("001"));
    EXPECT_EQ(p.hastaBanco, QStringLiteral("002"));
    EXPECT_EQ(p.condicion, QStringLiteral("A"));
    EXPECT_EQ(p.orden, QStringLiteral("N"));
    EXPECT_EQ(p.cantidades, QStringLiteral("P"));
    EXPECT_EQ(p.nivel, 4);
    auto *nivel = control<QSpinBox>(v, QStringLiteral("SPNNivel"));
    EXPECT_EQ(nivel->minimum(), 1);
    EXPECT_EQ(nivel->maximum(), 4);
    EXPECT_FALSE(p.contenedores || p.articulos || p.gastos || p.resumen);
}

TEST_P(VentanaListadosOrdenes, TheFieldsMakeTheRequest)
{
    FRMListadosOrdenes v;
    // The number comes back in the request as typed, "5", without padding to eight digits.
    control<QLineEdit>(v, QStringLiteral("TXTNumero0"))->setText(QStringLiteral("5"));
    control<QLineEdit>(v, QStringLiteral("TXTCampo1"))->setText(QStringLiteral("0000001"));
    // Indexes count from 0: index 1 here turns the default "A" into "N", and index 1 of COMCodigo1
    // is the second state, "02".
    control<ListaOpciones>(v, QStringLiteral("OPTOpciones"))->setListIndex(1);
    control<ListaOpciones>(v, QStringLiteral("OPTCantidades"))->setListIndex(2);
    control<ComboMultiColumna>(v, QStringLiteral("COMOrden"))->setListIndex(6);
    control<ComboMultiColumna>(v, QStringLiteral("COMCodigo1"))->setListIndex(1);
    control<QSpinBox>(v, QStringLiteral("SPNNivel"))->setValue(2);
    // Only two of the four boxes are ticked, so the checks also show that the other two flags stay
    // off.
    for (const char *c : {"CHKListarArticulos", "CHKResumenGastos"})
        control<QCheckBox>(v, QLatin1String(c))->setChecked(true);
    const ListadoOrdenesImportacion::Pedido p = v.Pedido();
    EXPECT_EQ(p.desdeNumero, QStringLiteral("5"));
    EXPECT_EQ(p.hastaProveedor, QStringLiteral("0000001"));
    EXPECT_EQ(p.condicion, QStringLiteral("N"));
    EXPECT_EQ(p.cantidades, QStringLiteral("R"));
    EXPECT_EQ(p.orden, QStringLiteral("D"));
    EXPECT_EQ(p.hastaEstado, QStringLiteral("02"));
    EXPECT_EQ(p.nivel, 2);
    EXPECT_TRUE(p.articulos && p.resumen);
    EXPECT_FALSE(p.contenedores || p.gastos);
}

TEST_P(VentanaListadosOrdenes, AcceptListsThroughTheOutputOptionsAndARefusalListsNothing)
{
    const QString archivo = m_dir.filePath(QStringLiteral("importacion"));
    FRMListadosOrdenes v;
    v.show();
    // The answer has to be set before Aceptar, which needs it while it runs. An empty optional
    // stands for the refusal.
    ListadoDePrueba::RespondoSalida(std::nullopt);
    v.Aceptar();
    EXPECT_FALSE(QFile::exists(archivo + QStringLiteral(".txt")));
    // The button must be enabled again after a refusal, as the same window lists next.
    EXPECT_TRUE(control<QPushButton>(v, QStringLiteral("CMDAceptar"))->isEnabled());

    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(hecho.readAll());
    // The pattern takes the order number and its sequence at the start of a row, such as
    // "00000030-01 ", so headings and totals are not counted.
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("^000000[0-3][0-9]-01 ")), 30);
    EXPECT_TRUE(t.contains(QStringLiteral("Desde-Hasta Estado     : 01 - 03")));
    EXPECT_TRUE(t.contains(QStringLiteral(" TOTAL GENERAL")));
    EXPECT_TRUE(control<QPushButton>(v, QStringLiteral("CMDAceptar"))->isEnabled());
}

TEST_P(VentanaListadosOrdenes, CancellingWhileTheListingRunsAsksAndOnlyYesStopsIt)
{
    const QString archivo = m_dir.filePath(QStringLiteral("importacion"));
    FRMListadosOrdenes v;
    v.show();
    // Runs the listing, cancels it as it starts and answers the question with the given reply. The
    // result is the file's content, or empty when no listing was left.
    const auto corro = [&](Dialogos::Respuesta respuesta) {
        return ListadoDePrueba::CanceloAlEmpezar(
            v, [&v] { v.Aceptar(); }, dialogos, archivo, respuesta);
    };
    EXPECT_FALSE(corro(Dialogos::Respuesta::Si)) << "a cancelled listing is dropped";
    // The second run uses the same window and file name, so it also shows that a cancelled run
    // does not prevent another.
    const std::optional<QByteArray> completo = corro(Dialogos::Respuesta::No);
    ASSERT_TRUE(completo);
    EXPECT_TRUE(completo->contains("TOTAL GENERAL"));
    // Order 30 is the last one inserted, so finding it proves the listing ran to its end after the
    // No.
    EXPECT_TRUE(completo->contains("00000030-01 ")) << "No goes on to the last order";
}

TEST_P(VentanaListadosOrdenes, TheMenuEntryOpensTheWindow)
{
    MDIMenuPrincipal principal;
    QString titulo;
    // The handler is set before the entry is triggered. It copies the title before closing the
    // window, so nothing reads the window afterwards; if none opened, the title would stay empty
    // and the last check would fail.
    alMostrarse<VentanaListado>([&titulo](VentanaListado *w) {
        titulo = w->windowTitle();
        w->close();
    });
    QAction *item = principal.Item(9, 2);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(MDIMenuPrincipal::Disponible(item));
    item->trigger();
    EXPECT_EQ(titulo, QStringLiteral("Listados Ordenes de Importación"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadosOrdenes);

} // namespace
