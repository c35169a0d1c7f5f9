// The four registry-update windows: each opens by its name with its caption and options, runs
// the chosen registry into the listing picked and shows its end window after a commit; the
// update declined after the output was chosen throws the listing away and writes nothing.

#include "ActualizacionAlicuotasIIBB.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMActualizacionAlicuotasIIBB.h"
#include "FRMSalida.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace AA = ActualizacionAlicuotasIIBB;
using AA::Miembro;

// Drives the four registry-update windows against a company with twenty customers and a registry
// text that names the same twenty tax numbers, so a finished run can be checked by counting
// perception rows. SetUp lays down the provinces, the customers and the text, and registers an end
// window that counts itself and closes. A test arms the output dialog and queues its answers
// before calling Acepto, because the dialogs are met while Acepto is still running. One test looks
// at what each window holds; the other declines a run and then repeats it to the end in the same
// window.
class VentanasActualizacionAlicuotas : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a failed ASSERT in the base only leaves the base's own SetUp, so the outcome
        // is asked for here before any row is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The workbook is an output only with a spreadsheet version.
        m_excel = std::exchange(VersionExcel, 5);
        filaTablas(QStringLiteral("SI031BA"), QStringLiteral("BUENOS AIRES"));
        filaTablas(QStringLiteral("SI031CF"), QStringLiteral("CAPITAL FEDERAL"));
        filaTablas(QStringLiteral("SI031CO"), QStringLiteral("CORDOBA"));
        // Customer n gets the tax number 20000000000 + n, so they run from 20000000001 to
        // 20000000020. The registry below counts the same way, which is what lets each of its
        // lines find a customer; change both loops together.
        for (int n = 1; n <= 20; ++n)
            ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,CALCPIBPR) VALUES "
                                   "('%1','CLIENTE %1','%2','N')")
                        .arg(n, 7, 10, QLatin1Char('0'))
                        .arg(20000000000LL + n));
        QByteArray padron;
        for (int n = 1; n <= 20; ++n)
            padron += "01122026;01012027;31012027;" + QByteArray::number(20000000000LL + n) +
                      ";D;S;N;1,50;0,00;01;02\r\n";
        m_padron = m_dir.filePath(QStringLiteral("padron.txt"));
        QFile f(m_padron);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is still open here. Its destructor flushes and closes it when SetUp returns, so
        // the text is whole before a test body reads it.
        f.write(padron);
        // The end window as the run opens it: noted and closed.
        Ventanas::Registro(QStringLiteral("FRMActualizacionFerrund"),
                           [this](QWidget *padre) -> QWidget * {
                               ++m_finales;
                               auto *d = new QDialog(padre);
                               // The zero timer accepts the dialog from the event loop, so a modal
                               // run goes on without a user.
                               QTimer::singleShot(0, d, &QDialog::accept);
                               return d;
                           });
    }
    void TearDown() override
    {
        // The opener captured this fixture, which dies after the test, so it has to leave the
        // window table here.
        Ventanas::Retiro(QStringLiteral("FRMActualizacionFerrund"));
        VersionExcel = m_excel;
        EmpresaDePrueba::TearDown();
    }
    // Arms the output dialog that is shown next, so it goes before the Acepto that opens it. The
    // callback writes through preseleccion later, hence the string must outlive that Acepto.
    void salidaATexto(const QString &archivo, QString *preseleccion = nullptr)
    {
        alMostrarse<FRMSalida>([archivo, preseleccion](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            // Read before the index changes below; afterwards it would give AA and not what the
            // dialog proposed.
            if (preseleccion != nullptr)
                *preseleccion = combo->currentData().toString();
            combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
            s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(archivo);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
    }
    int percepciones()
    {
        return CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM CLTESPERCEP"));
    }

    QTemporaryDir m_dir;
    QString m_padron;
    int m_finales = 0;
    qint32 m_excel = 0;
};

TEST_P(VentanasActualizacionAlicuotas, CadaMiembroAbrePorSuNombreConSusOpciones)
{
    // A null defecto means that the preselected code is not checked. casilla says whether the
    // checkbox has to exist, true for PercepcionCABA alone.
    const struct
    {
        Miembro miembro;
        const char *combo, *defecto;
        bool casilla;
    } casos[] = {{Miembro::PercepcionBsAs, "COMProvincia", "BA", false},
                 {Miembro::PercepcionCABA, "COMProvincia", "CF", true},
                 {Miembro::RetencionBsAs, "COMIngresosBrutos", nullptr, false},
                 {Miembro::RetencionCABA, "COMIngresosBrutos", nullptr, false}};
    for (const auto &c : casos) {
        const AA::Datos &d = AA::DatosDe(c.miembro);
        SCOPED_TRACE(d.ventana);
        EXPECT_TRUE(Ventanas::Registrado(QLatin1String(d.ventana)));
        FRMActualizacionAlicuotasIIBB v(c.miembro);
        EXPECT_EQ(v.objectName(), QLatin1String(d.ventana));
        EXPECT_EQ(v.windowTitle(), QString::fromUtf8(d.titulo));
        auto *combo = v.findChild<ComboMultiColumna *>(QLatin1String(c.combo));
        ASSERT_NE(combo, nullptr);
        if (c.defecto != nullptr) {
            EXPECT_EQ(combo->Valor().trimmed(), QLatin1String(c.defecto));
        }
        auto *casilla = v.findChild<QCheckBox *>(QStringLiteral("CHKActualizarAlicuota"));
        EXPECT_EQ(casilla != nullptr, c.casilla);
        // No file chosen: back to the file, nothing asked.
        dialogos.olvido();
        v.Acepto();
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
}

TEST_P(VentanasActualizacionAlicuotas, CorreAlListadoYMuestraLaVentanaFinal)
{
    const QString empresa = std::exchange(DirectorioEmpresaActual, m_dir.path());
    // The directory is a global, so the guard puts it back even when an ASSERT leaves the test
    // half way.
    const auto restauro = qScopeGuard([empresa] { DirectorioEmpresaActual = empresa; });
    FRMActualizacionAlicuotasIIBB v(Miembro::PercepcionBsAs);
    v.show();
    auto *archivos = v.findChild<QListView *>(QStringLiteral("File1"));
    ASSERT_NE(archivos, nullptr);
    auto *modelo = qobject_cast<QFileSystemModel *>(archivos->model());
    ASSERT_NE(modelo, nullptr);
    // QFileSystemModel fills itself in the background, so the file is waited for with the event
    // loop running; selecting it at once could select nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modelo->index(m_padron).isValid(); }));
    archivos->setCurrentIndex(modelo->index(m_padron));
    const QString listado = m_dir.filePath(QStringLiteral("novedades.txt"));

    // The update declined once the output is chosen: the listing is thrown away, nothing runs.
    // The workbook is offered first.
    QString preseleccion;
    salidaATexto(listado, &preseleccion);
    dialogos.respondo(Dialogos::Respuesta::Si); // the file's dates
    dialogos.respondo(Dialogos::Respuesta::No); // the update
    v.Acepto();
    EXPECT_EQ(percepciones(), 0);
    EXPECT_FALSE(QFile::exists(listado));
    EXPECT_EQ(m_finales, 0);
    EXPECT_EQ(v.focusWidget(), v.findChild<QPushButton *>(QStringLiteral("CMDCancelar")));
    ASSERT_EQ(dialogos.mostrados().size(), 2);

    EXPECT_EQ(preseleccion, QStringLiteral("EE"));
    salidaATexto(listado);
    // Drops the two messages of the declined run, so that the count of 2 below belongs to this run
    // alone.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
        QStringLiteral("Datos del Archivo a Procesar:")));
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Está seguro que desea Ejecutar el Proceso de Actualización")));
    // Twenty registry lines against twenty customers without earlier perceptions: 20 rows added
    // and 0 modified, the same figures the listing has to close with.
    EXPECT_EQ(percepciones(), 20);
    EXPECT_EQ(m_finales, 1);
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        f.readAll().contains("** Registros Procesados = 20  Modificados = 0  Dados de Alta = 20"));
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

TMOX_MOTORES_DE_PRUEBA(VentanasActualizacionAlicuotas);

} // namespace
