// The four list windows: each opens by its name with its caption and choices, offers the
// workbook first among the outputs, runs the chosen list into the listing the user picked, and a
// cancel pressed during the run, confirmed, takes every change back.

#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaAuditada.h"
#include "FRMActualizacionPadron.h"
#include "FRMSalida.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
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

namespace AP = ActualizacionPadrones;

// Seeds thirty suppliers in regime 1 and a CSV that puts the same thirty in regime 2, so counting
// suppliers by regime tells a finished run from an undone one. A test picks the file in a real
// window, arms the answer to the output options with salidaATexto, calls Acepto and then reads the
// messages, the listing and the table. The answer has to be armed before Acepto, because the
// options come up inside that call.
class VentanaActualizacionPadrones : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A return or skip in the base SetUp leaves only that function, so it is checked again
        // here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The global is kept for TearDown to put back; otherwise the 5 would reach the tests that
        // run later in the same process.
        m_excel = VersionExcel;
        VersionExcel = 5;
        // Supplier 1 becomes NUMERO '0000001' with CUIT 20000000001. The LL suffix is needed
        // because the sum does not fit in 32 bits.
        for (int n = 1; n <= 30; ++n)
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,RETIVA) VALUES "
                                   "('%1','PROVEEDOR %1','%2','1')")
                        .arg(n, 7, 10, QLatin1Char('0'))
                        .arg(20000000000LL + n));
        QByteArray lista;
        // The CUIT comes from the same sum as in the insert, so each line meets exactly one
        // supplier; the last one reads RG18,20000000030,X,02/2024,ZZ,2.
        for (int n = 1; n <= 30; ++n)
            lista += "RG18," + QByteArray::number(20000000000LL + n) + ",X,02/2024,ZZ,2\n";
        m_lista = m_dir.filePath(QStringLiteral("regimenes.csv"));
        QFile f(m_lista);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // No explicit close: the QFile is destroyed as SetUp ends, which flushes it, so the list
        // is whole on disk before a test body reads it.
        f.write(lista);
    }
    void TearDown() override
    {
        VersionExcel = m_excel;
        EmpresaAuditada::TearDown();
    }
    // Answers the output options with the text file, noting what they offered first.
    void salidaATexto(const QString &archivo, QString *preseleccion = nullptr)
    {
        // Both captures are by value because the lambda runs after this function has returned. The
        // string behind preseleccion must still exist when the options window shows.
        alMostrarse<FRMSalida>([archivo, preseleccion](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            // Read before the index changes below; afterwards it would report the test's own
            // choice.
            if (preseleccion != nullptr)
                *preseleccion = combo->currentData().toString();
            combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
            s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(archivo);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
    }
    int conRegimen(const char *regimen)
    {
        return CuentaDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM PROVEEDO WHERE RETIVA=?"),
                        {QString::fromLatin1(regimen)});
    }

    // Each test gets its own fixture object and so its own folder, deleted with the list and
    // listings in it when the object goes.
    QTemporaryDir m_dir;
    QString m_lista;
    qint32 m_excel = 0;
};

TEST_P(VentanaActualizacionPadrones, CadaListaAbrePorSuNombreConSusOpciones)
{
    const struct
    {
        const char *nombre;
        AP::Lista lista;
        bool fecha;
    } casos[] = {{"FRMActualizacionRegimenes", AP::Lista::Regimenes, true},
                 {"FRMActualizacionExcGanancias", AP::Lista::ExcGanancias, false},
                 {"FRMActualizacionExcRetIVA", AP::Lista::ExcRetIVA, false},
                 {"FRMActualizacionAgenteRetIVA", AP::Lista::AgenteRetIVA, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The window is built directly from its list below, so the registration under its name
        // needs this check of its own.
        EXPECT_TRUE(Ventanas::Registrado(QLatin1String(c.nombre)));
        FRMActualizacionPadron v(c.lista);
        EXPECT_EQ(v.objectName(), QLatin1String(c.nombre));
        EXPECT_EQ(v.windowTitle(), AP::Titulo(c.lista));
        auto *fecha = v.findChild<QCheckBox *>(QStringLiteral("CHKFecVto"));
        // findChild gives null when the box was never created, so this checks both that the
        // regimes window has it and that the other three lack it.
        EXPECT_EQ(fecha != nullptr, c.fecha);
        if (fecha != nullptr) {
            EXPECT_FALSE(fecha->isChecked());
        }
        // No file chosen: back to the file, nothing asked.
        dialogos.olvido();
        v.Acepto();
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
    EXPECT_EQ(AP::Filtro(AP::Lista::Regimenes), QStringLiteral("*.txt;*.csv"));
    EXPECT_EQ(AP::Filtro(AP::Lista::ExcRetIVA), QStringLiteral("*.txt"));
}

TEST_P(VentanaActualizacionPadrones, LaCorridaVaAlListadoElegidoYUnaCancelacionLaDeshace)
{
    // The lists open on the company's folder, which holds the list; the file list shows the
    // files of the list's kinds.
    const QString empresa = std::exchange(DirectorioEmpresaActual, m_dir.path());
    const auto restauro = qScopeGuard([empresa] { DirectorioEmpresaActual = empresa; });
    // One file of a foreign kind and one with its extension in capitals: the PDF must stay out and
    // VIEJA.TXT must pass the *.txt pattern, which leaves two names with regimenes.csv.
    for (const char *otro : {"notas.pdf", "VIEJA.TXT"}) {
        QFile f(m_dir.filePath(QLatin1String(otro)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FRMActualizacionPadron v(AP::Lista::Regimenes);
    v.show();
    auto *archivos = v.findChild<QListView *>(QStringLiteral("File1"));
    ASSERT_NE(archivos, nullptr);
    auto *modelo = qobject_cast<QFileSystemModel *>(archivos->model());
    ASSERT_NE(modelo, nullptr);
    // Reads the rows under the view's root, as the user sees them. Sorting makes the comparison
    // independent of the model's order; capitals sort first, so VIEJA.TXT comes before
    // regimenes.csv.
    const auto mostrados = [&] {
        QStringList nombres;
        for (int i = 0; i < modelo->rowCount(archivos->rootIndex()); ++i)
            nombres << modelo->index(i, 0, archivos->rootIndex()).data().toString();
        nombres.sort();
        return nombres;
    };
    // QFileSystemModel reads the folder in a background thread and fills up only while events run,
    // so the names cannot be checked right after show().
    ASSERT_TRUE(QTest::qWaitFor([&] { return mostrados().size() == 2; }));
    EXPECT_EQ(mostrados(),
              (QStringList{QStringLiteral("VIEJA.TXT"), QStringLiteral("regimenes.csv")}));
    archivos->setCurrentIndex(modelo->index(m_lista));
    const QString listado = m_dir.filePath(QStringLiteral("novedades.txt"));
    QString preseleccion;
    salidaATexto(listado, &preseleccion);
    v.Acepto();
    EXPECT_EQ(preseleccion, QStringLiteral("EE"));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    // All thirty moved from 1 to 2, the same figure that the listing must report below.
    EXPECT_EQ(conRegimen("2"), 30);
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("** Registros Modificados= 30"));
    f.close();

    // Back to regime 1, then "&Cancelar" pressed while the run goes and the question answered
    // Yes: nothing of the run stays.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET RETIVA='1'"));
    // The first run's listing has to go, or the check that the cancelled run leaves no file would
    // find this one.
    QFile::remove(listado);
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    QTimer usuario;
    // A zero-interval timer fires whenever the event loop is free, so it plays the user during the
    // run. The disabled accept button is the sign that the run has begun; the timer stops before
    // the click so that the question cannot bring a second press.
    QObject::connect(&usuario, &QTimer::timeout, &v, [&] {
        if (!aceptar->isEnabled()) {
            usuario.stop();
            cancelar->click();
        }
    });
    usuario.start(0);
    salidaATexto(listado);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    usuario.stop();
    // Exactly the question and the closing notice. Being an ASSERT, it also keeps first() and
    // last() below from reading an empty list.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
        QStringLiteral("Está seguro que desea cancelar el proceso ?.")));
    EXPECT_EQ(dialogos.mostrados().first().titulo, AP::Titulo(AP::Lista::Regimenes));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    // The full thirty are required: a run undone only in part would leave some suppliers in regime
    // 2 and give a lower count.
    EXPECT_EQ(conRegimen("1"), 30);
    EXPECT_FALSE(QFile::exists(listado));
    // A cancelled run does not close the window; it can be accepted again.
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(aceptar->isEnabled());
}

TMOX_MOTORES_DE_PRUEBA(VentanaActualizacionPadrones);

} // namespace
