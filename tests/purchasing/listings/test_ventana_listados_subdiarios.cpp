// The books window: it opens with the period of the suppliers' area and every voucher code
// chosen, a right click on the codes chooses all or none, the subledger has no date to order
// by and no summaries, reversed dates stop before the output is asked, and a run lists the
// codes chosen into the output chosen.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMListadosSubdiarios.h"
#include "FRMSalida.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <tuple>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Fixture for the books window. SetUp sets the period in the global DatosGenerales and writes
// three voucher codes, a branch, a supplier and one voucher for each of the two codes in the VAT
// book. The tests build a window on that, change its controls through Campos() and check either
// the request from Pedido() or the text file that Acepto() writes. TearDown gives the globals
// back.
class VentanaListadosSubdiarios : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // Leaving the base SetUp early does not leave this one, so a skip or failure there is
        // checked before any row is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Must come before the assignments below, which overwrite the values TearDown has to
        // restore.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 3, 31);
        // Two codes of the VAT book (position 26), one left out of it.
        for (const auto &[codigo, descripcion, clase, libro] :
             {std::tuple{"FA", "Factura", "FP", 'S'}, std::tuple{"NC", "Nota Credito", "CP", 'S'},
              std::tuple{"OP", "Orden de Pago", "OP", 'N'}}) {
            QString f(100, QLatin1Char(' '));
            f.replace(0, 15, QString::fromLatin1(descripcion).leftJustified(15));
            f.replace(15, 2, QLatin1String(clase));
            // Index 25, counted from 0, is position 26. OP has N there, so the window must offer
            // FA and NC only.
            f[25] = QLatin1Char(libro);
            f[59] = QLatin1Char('+');
            // The row holds the same data twice, in the fixed-width FUNCION and in columns of its
            // own: ALFA01 the description, ALFA02 the class, ALFA05 the book flag and ALFA11 the
            // sign at index 59. Change both together, or the row contradicts itself.
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02,ALFA05,ALFA11,"
                               "ALFA13) VALUES (?,?,?,?,?,'+','S')"),
                QVariantList{QString(QStringLiteral("SI121") + QLatin1String(codigo)), f,
                             QString::fromLatin1(descripcion), QString::fromLatin1(clase),
                             QString(QLatin1Char(libro))}));
        }
        // The key ends in the branch number, 0001, the one the window has chosen when it opens.
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000001','UNO')"));
        // Same supplier, date and amount; only the number and the code differ, so leaving NC out
        // of the choice must drop the second voucher alone.
        for (const auto &[interno, codigo] :
             {std::pair{"000100000001", "FA"}, std::pair{"000100000002", "NC"}})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                               "FECCONTAB,FECEMISION,MONEDAORIG,TOTALML,SIGNO,SIGNOSALDO) VALUES "
                               "('0000001',?,?,?,'A',?,?,'L',500,1,1)"),
                QVariantList{QString::fromLatin1(interno), QString::fromLatin1(codigo),
                             QString::fromLatin1(interno), QDate(2026, 3, 10),
                             QDate(2026, 3, 10)}));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }
    // Written with struct because the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
    QTemporaryDir m_dir;
};

TEST_P(VentanaListadosSubdiarios, AbreConElPeriodoYTodosLosCodigosYAlternaLaSeleccion)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMListadosSubdiarios")));
    FRMListadosSubdiarios v;
    v.show();
    // Read before any control is touched, so it holds the opening values.
    const ListadosSubdiarios::Pedido p = v.Pedido();
    EXPECT_EQ(p.tipo, QStringLiteral("I"));
    EXPECT_EQ(p.desde, QDate(2026, 3, 1));
    EXPECT_EQ(p.hasta, QDate(2026, 3, 31));
    EXPECT_EQ(p.codigos, (QStringList{QStringLiteral("FA"), QStringLiteral("NC")}));
    // With every code chosen the legend is a single word; with only some, as in the last test, it
    // names the codes.
    EXPECT_EQ(p.leyendaCodigos, QStringLiteral("Todos"));
    EXPECT_EQ(p.sucursal, QStringLiteral("0001"));
    auto *codigos = v.Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
    // On a code, the click chooses none, not all but that one.
    const QPoint nota = codigos->visualItemRect(codigos->item(1)).center();
    QTest::mouseClick(codigos->viewport(), Qt::RightButton, {}, nota);
    EXPECT_TRUE(v.Pedido().codigos.isEmpty());
    QTest::mouseClick(codigos->viewport(), Qt::RightButton, {}, nota);
    EXPECT_EQ(v.Pedido().codigos.size(), 2);
    // The subledger always goes by accounting date, and has no summaries.
    QWidget *totales = v.Campos().Control(QStringLiteral("OPTTotales"));
    auto *porOperacion = v.Campos().Control<QCheckBox>(QStringLiteral("CHKResumenOP"));
    auto *porComprobante = v.Campos().Control<QCheckBox>(QStringLiteral("CHKResumen"));
    EXPECT_TRUE(totales->isEnabled());
    // The or inside EXPECT_FALSE demands that both summaries be off; the and further down demands
    // that both be on.
    EXPECT_FALSE(v.Pedido().resumenOperacion || v.Pedido().resumenComprobante);
    porOperacion->setChecked(true);
    porComprobante->setChecked(true);
    EXPECT_TRUE(v.Pedido().resumenOperacion && v.Pedido().resumenComprobante);
    // Index 1 is the subledger, P. The boxes were ticked just before, so the request must drop
    // both summaries without the test unticking them.
    v.Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
    EXPECT_FALSE(totales->isEnabled());
    EXPECT_EQ(v.Pedido().tipo, QStringLiteral("P"));
    EXPECT_FALSE(porOperacion->isEnabled() || porComprobante->isEnabled());
    EXPECT_FALSE(v.Pedido().resumenOperacion || v.Pedido().resumenComprobante);
    // Index 2 is type C, which enables the boxes again. Whether their ticks come back is not
    // checked here.
    v.Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(2);
    EXPECT_TRUE(porOperacion->isEnabled() && porComprobante->isEnabled());
    EXPECT_EQ(v.Pedido().tipo, QStringLiteral("C"));
}

// The typed supplier range loses its outer blanks, so " 0002 " arrives as 0002, but it is not
// filled with zeros to the seven digits of a supplier number.
TEST_P(VentanaListadosSubdiarios, ElRangoDeProveedoresYElNivelTecleadosLleganAlPedido)
{
    FRMListadosSubdiarios v;
    v.show();
    v.Campos().Control<EditTexto>(QStringLiteral("TXTCampo0"))->setText(QStringLiteral(" 0002 "));
    v.Campos().Control<EditTexto>(QStringLiteral("TXTCampo1"))->setText(QStringLiteral("0005"));
    v.Campos().Control<QSpinBox>(QStringLiteral("SPNNivel"))->setValue(2);
    const ListadosSubdiarios::Pedido p = v.Pedido();
    EXPECT_EQ(p.desdeProveedor, QStringLiteral("0002"));
    EXPECT_EQ(p.hastaProveedor, QStringLiteral("0005"));
    EXPECT_EQ(p.nivel, 2);
}

TEST_P(VentanaListadosSubdiarios, FechasInvertidasNoPreguntanLaSalida)
{
    FRMListadosSubdiarios v;
    v.show();
    // One day after the upper bound that SetUp gives, 31 March, which is enough to reverse the
    // range.
    v.Campos().Control<EditFecha>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2026, 4, 1));
    // Watched for this test only: a watcher left behind would answer the next test's options.
    bool preguntada = false;
    // Looks every 10 ms for an output dialog. If one did appear it would hold Acepto in its own
    // event loop; the timer still fires there, notes it and cancels, so the test fails instead of
    // hanging. Declared after the flag it writes to, the timer is destroyed before it.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [&preguntada] {
        if (auto *s = qobject_cast<FRMSalida *>(QApplication::activeModalWidget())) {
            preguntada = true;
            s->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
        }
    });
    vigia.start(10);
    v.Acepto();
    EXPECT_FALSE(preguntada);
    // An ASSERT, because last() on an empty list is not valid.
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    // The upper bound is the one to mend.
    auto *hasta = v.Campos().Control<EditFecha>(QStringLiteral("TXTHastaFecha"));
    // Focus may arrive only after more events are processed, so the test waits for it instead of
    // asking once. A window that is not shown could not give it, hence the show() above.
    EXPECT_TRUE(QTest::qWaitFor([hasta] { return hasta->hasFocus(); }));
}

// The whole run, with one code and all branches. The two vouchers share the period, so what is
// missing from the file was left out by its code.
TEST_P(VentanaListadosSubdiarios, ListaLosCodigosElegidosEnLaSalidaElegida)
{
    FRMListadosSubdiarios v;
    auto *codigos = v.Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
    // Row 1 is NC; FA stays chosen.
    codigos->setSelected(1, false);
    auto *sucursal = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    // Searched by part of the text, so the row is found whatever else it shows. All branches reach
    // the request as an empty branch.
    sucursal->setListIndex(sucursal->findText(QStringLiteral("Todas"), Qt::MatchContains));
    EXPECT_TRUE(v.Pedido().sucursal.isEmpty());
    const QString listado = m_dir.filePath(QStringLiteral("subdiario.txt"));
    // Has to be waiting before Acepto, which shows the output dialog and writes the file before it
    // returns.
    alMostrarse<FRMSalida>([listado](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Acepto();
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Codigos de Movimiento: FA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0001-00000001"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("0001-00000002"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral(" TOTAL GENERAL"))) << texto.toStdString();
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadosSubdiarios);

} // namespace
