// The projection window: it opens with today's reference date, the first analysis of the
// projections and both kinds of account; without an analysis it asks for one; with one it lists
// the open vouchers into the output chosen.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "DefinicionesOtros.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMProyeccionCtaCteProveedores.h"
#include "FRMSalida.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// Fixture for the projection window: the base class brings up a test company, and SetUp adds one
// analysis of each type and one open invoice of 500 for supplier 0000001. Tests change the global
// general data freely, because TearDown puts it back.
class VentanaProyeccionProveedores : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so it
        // has to be asked about here; otherwise the inserts below would run without a company
        // ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy is taken before the first change, so that a value such as the "VORP" set by the
        // last test does not reach the tests that follow.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.NMOD.clear();
        // Each family gets a different code, 01 in SI221 and 02 in SI231, so the code shown in
        // COMAnalisis tells which family the window has read.
        for (const auto &[familia, codigo, descripcion, titulo] :
             {std::tuple{"SI221", "01", "Proyeccion", "A 30 Dias"},
              std::tuple{"SI231", "02", "Antiguedad", "Hasta 30"}}) {
            DefinicionesOtros::Grupo g;
            g.codigo = QLatin1String(codigo);
            g.descripcion = QLatin1String(descripcion);
            g.columnas[0] = {QStringLiteral("30"), QLatin1String(titulo)};
            ASSERT_TRUE(DefinicionesOtros::GraboGrupo(QLatin1String(familia), g, QString()));
        }
        // The row is read by position: the name is padded to 15 characters and FP takes the 16th
        // and 17th. Replacing 17 characters with 17 keeps the row at 100.
        QString fp(100, QLatin1Char(' '));
        fp.replace(0, 17, QStringLiteral("Factura        FP"));
        filaTablas(QStringLiteral("SI121FA"), fp);
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000001','UNO')"));
        // Both dates hang from today, so the voucher is due in ten days whenever the test runs.
        // They travel as bound values, which spares a date literal for each engine.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,SIGNO,"
                           "SIGNOSALDO) VALUES ('0000001','000100000001','FA','000000000000',"
                           "'FA','000100000001','A',?,?,'L',500,500,1,1)"),
            QVariantList{QDate::currentDate(), QDate::currentDate().addDays(10)}));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }
    // The word struct is needed: the global variable has the same name as its type and hides it.
    struct DatosGenerales m_datos;
    // Removed with its contents when the fixture is destroyed, so no listing passes from one test
    // to another.
    QTemporaryDir m_dir;
};

TEST_P(VentanaProyeccionProveedores, AbreConSusValoresYCambiaDeAnalisisConElTipo)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMProyeccionCtaCteProveedores")));
    FRMProyeccionCtaCteProveedores v;
    Campos::Tabla &c = v.Campos();
    EXPECT_EQ(c.Valor(QStringLiteral("TXTFechaRef")).toDate(), QDate::currentDate());
    EXPECT_EQ(c.Valor(QStringLiteral("COMAnalisis")).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(c.Control<ListaOpciones>(QStringLiteral("OPTTica"))->ListIndex(), 2);
    // No event loop runs between this change and the next check, so the window must load the other
    // family's analysis within the change itself.
    c.Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
    EXPECT_EQ(c.Valor(QStringLiteral("COMAnalisis")).toString().trimmed(), QStringLiteral("02"));
    // The window fits a laptop's screen.
    v.adjustSize();
    EXPECT_LE(v.sizeHint().height(), 700);
}

TEST_P(VentanaProyeccionProveedores, UnDobleClicEnElHastaCopiaElDesde)
{
    FRMProyeccionCtaCteProveedores v;
    v.show();
    auto *desde = v.Campos().Control<QLineEdit>(QStringLiteral("TXTCampo0"));
    auto *hasta = v.Campos().Control<QLineEdit>(QStringLiteral("TXTCampo1"));
    desde->setText(QStringLiteral("0000001"));
    QTest::mouseDClick(hasta, Qt::LeftButton);
    EXPECT_EQ(hasta->text(), QStringLiteral("0000001"));
}

TEST_P(VentanaProyeccionProveedores, LosHastaDeNombreYAgrupacionCopianSuDesdeYLaFechaSeControla)
{
    FRMProyeccionCtaCteProveedores v;
    v.show();
    Campos::Tabla &c = v.Campos();
    for (const auto &[desde, hasta, texto] : {std::tuple{"TXTCampo2", "TXTCampo3", "PROVEEDOR UNO"},
                                              std::tuple{"TXTCampo4", "TXTCampo5", "GRUPO1"}}) {
        // Both pairs go through the same check; the trace names the field that failed.
        SCOPED_TRACE(hasta);
        c.Control<QLineEdit>(QLatin1String(desde))->setText(QLatin1String(texto));
        QTest::mouseDClick(c.Control<QLineEdit>(QLatin1String(hasta)), Qt::LeftButton);
        EXPECT_EQ(c.Control<QLineEdit>(QLatin1String(hasta))->text(), QLatin1String(texto));
    }
    // The reference date: a double click puts today; a date left invalid is told and kept.
    auto *fecha = c.Control<EditFecha>(QStringLiteral("TXTFechaRef"));
    // Any day but today would do: with today's date already there, the double click would prove
    // nothing.
    fecha->setValor(QDate(2020, 1, 1));
    QTest::mouseDClick(fecha, Qt::LeftButton);
    EXPECT_EQ(fecha->Valor(), QDate::currentDate());
    fecha->setFocus();
    // The date is checked on leaving the field, so the field must really have the focus first. The
    // wait lets the focus events run.
    ASSERT_TRUE(QTest::qWaitFor([fecha] { return fecha->hasFocus(); }));
    fecha->selectAll();
    // The digits replace the selected date with 31/02/2026, a day that does not exist.
    QTest::keyClicks(fecha, QStringLiteral("31022026"));
    // Counted before leaving the field, so that the wait below ends on a new message and not on an
    // earlier one. The wait is an ASSERT because last() needs at least one message.
    const qsizetype vistos = dialogos.mostrados().size();
    c.Control(QStringLiteral("TXTSaldo"))->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogos.mostrados().size() > vistos; }));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Fecha inválida"));
    EXPECT_TRUE(QTest::qWaitFor([fecha] { return fecha->hasFocus(); }));
}

TEST_P(VentanaProyeccionProveedores, ListaLoAbiertoEnLaSalidaElegida)
{
    FRMProyeccionCtaCteProveedores v;
    const QString listado = m_dir.filePath(QStringLiteral("proyeccion.txt"));
    // The handler must be in place before Acepto, which shows the output dialog and has the file
    // written by the time it returns. It picks the output by its data, "AA", not by its position
    // in the combo.
    alMostrarse<FRMSalida>([listado](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Acepto();
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // The listing is written in Latin-1, so the accented title is compared after decoding; the
    // plain ASCII texts below can be searched in the raw bytes.
    EXPECT_TRUE(QString::fromLatin1(texto).contains(
        QStringLiteral("Proyección de Cuentas Corrientes ordenado por Numero")));
    EXPECT_TRUE(texto.contains(" TOTAL GENERAL")) << texto.constData();
    EXPECT_TRUE(texto.contains("500,00")) << texto.constData();
}

TEST_P(VentanaProyeccionProveedores, BajoVorpListaSoloLosCodigosElegidos)
{
    // A credit note of the same supplier, of a code of its own.
    QString cp(100, QLatin1Char(' '));
    cp.replace(0, 17, QStringLiteral("Nota Credito   CP"));
    filaTablas(QStringLiteral("SI121NC"), cp);
    // The amount of -77 appears in no other voucher, so finding it in a listing shows that code NC
    // was included.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                       "NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,SIGNO,"
                       "SIGNOSALDO) VALUES ('0000001','000100000002','NC','000000000000',"
                       "'NC','000100000002','A',?,?,'L',-77,-77,1,1)"),
        QVariantList{QDate::currentDate(), QDate::currentDate().addDays(10)}));
    const QString listado = m_dir.filePath(QStringLiteral("vorp.txt"));
    // Runs the window's listing into the file and returns its text. An empty string means that the
    // file was not written or has nothing in it.
    const auto listo = [&](FRMProyeccionCtaCteProveedores &v) {
        // Without this, a run that writes nothing would return the previous run's listing, and the
        // last check of the test would read old text.
        QFile::remove(listado);
        alMostrarse<FRMSalida>([listado](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
            s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        v.Acepto();
        QFile f(listado);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };
    {
        // Elsewhere there is no list, and every code is listed.
        FRMProyeccionCtaCteProveedores v;
        // isVisible is false for any child of a window not yet shown, so without show the next
        // check would pass for the wrong reason.
        v.show();
        EXPECT_FALSE(v.Campos().Control(QStringLiteral("LSTCodigos"))->isVisible());
        const QString texto = listo(v);
        EXPECT_TRUE(texto.contains(QStringLiteral("500,00"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("-77,00"))) << texto.toStdString();
    }
    // Set before the second window is built, since the list of codes depends on it.
    DatosGenerales.NMOD = QStringLiteral("VORP");
    FRMProyeccionCtaCteProveedores v;
    v.show();
    auto *codigos = v.Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
    ASSERT_TRUE(codigos->isVisible());
    ASSERT_EQ(codigos->ListCount(), 2);
    EXPECT_TRUE(codigos->Selected(0) && codigos->Selected(1));
    // A right click on a code chooses none, not that code alone; the next one all again.
    const QPoint nota = codigos->visualItemRect(codigos->item(1)).center();
    // The click goes to the viewport because visualItemRect gives its coordinates there, not in
    // the list widget's own.
    QTest::mouseClick(codigos->viewport(), Qt::RightButton, {}, nota);
    EXPECT_FALSE(codigos->Selected(0) || codigos->Selected(1));
    QTest::mouseClick(codigos->viewport(), Qt::RightButton, {}, nota);
    EXPECT_TRUE(codigos->Selected(0) && codigos->Selected(1));
    // The credit note's code left out: only the invoice is listed.
    codigos->setSelected(1, false);
    QString texto = listo(v);
    EXPECT_TRUE(texto.contains(QStringLiteral("500,00"))) << texto.toStdString();
    // Searched without the sign, so the credit note would be noticed however its amount were
    // printed.
    EXPECT_FALSE(texto.contains(QStringLiteral("77,00"))) << texto.toStdString();
    // No code chosen lists nothing at all.
    codigos->setSelected(0, false);
    EXPECT_TRUE(listo(v).isEmpty());
}

// TEST_P only defines the cases; this line gives the suite its engines, and each case runs once
// for each.
TMOX_MOTORES_DE_PRUEBA(VentanaProyeccionProveedores);

} // namespace
