// The demo company as scripts/run creates it, on each engine: what its road's windows read of it.

#include "BaseDePrueba.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDemo.h"
#include "ImpresorasEstacion.h"
#include "NombresDePrueba.h"
#include "Recordset.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "TablasBusquedas.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class EmpresaDemoCreada : public PruebaDeMotor
{
protected:
    void SetUp() override
    {
        PruebaDeMotor::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(dir.isValid());
        const QString lista = dir.path() + QStringLiteral("/lista/");
        const QString demo = lista + QStringLiteral("Demo/");
        std::optional<EmpresaDemo::Servidor> servidor;
        if (GetParam() == MotorDePrueba::Postgres) {
            clsConexion cn;
            base->configuro(cn);
            servidor =
                EmpresaDemo::Servidor{cn.DataSource, cn.InitialCatalog, cn.UserID, cn.Password};
        }
        QString error;
        ASSERT_TRUE(EmpresaDemo::Creo(demo, lista, error, servidor))
            << error.toStdString() << dialogos.textos().join(u'|').toStdString();
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        if (servidor)
            base->configuro(cn);
        else
            ConfiguroConexionDePrueba(cn, MotorDePrueba::Sqlite, demo + QStringLiteral("Tmox7.db"));
        ASSERT_TRUE(cn.OpenDB()) << cn.ErrDescription().toStdString();
    }
    void TearDown() override
    {
        cn.CloseDB();
        PruebaDeMotor::TearDown();
    }
    // The FUNCION of the coded-table rows whose key begins with the prefix, in key order.
    QStringList filas(const QString &prefijo)
    {
        Recordset rst;
        QStringList f;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE LIKE ? ORDER BY CLAVE"),
            {QString(prefijo + QLatin1Char('%'))}, 0, 0, cn);
        for (; !rst.Eof(); rst.MoveNext())
            f << rst.Texto(QStringLiteral("FUNCION")).leftJustified(100);
        return f;
    }

    // A message the creation shows is answered and told, never left waiting on the screen.
    DialogosDePrueba dialogos;
    QTemporaryDir dir;
    clsConexion cn;
};

// The invoice's totals name the two currencies of the company's general data.
TEST_P(EmpresaDemoCreada, LosDatosGeneralesNombranLasDosMonedas)
{
    const QStringList monedas = filas(QStringLiteral("SI00107"));
    ASSERT_EQ(monedas.size(), 1);
    EXPECT_EQ(monedas[0].mid(10, 10).trimmed(), QStringLiteral("Pesos"));
    EXPECT_EQ(monedas[0].mid(20, 10).trimmed(), QStringLiteral("Dólares"));
}

// The invoice code of the road prints, and so do the orders and quotations that take it: its
// format letter has, for the invoice and for each of those documents, the copy rows of their
// kind, each on the PDF printer through a format that has its sections.
TEST_P(EmpresaDemoCreada, ElCodigoDeLaFacturaTieneFormatoCopiasEImpresora)
{
    const QStringList codigo = filas(QStringLiteral("SI121FM"));
    ASSERT_EQ(codigo.size(), 1);
    const QString letra = codigo[0].mid(20, 1);
    EXPECT_EQ(letra, QStringLiteral("1"));
    for (const char *tipo : {"FC", "PD", "PS"}) {
        SCOPED_TRACE(tipo);
        const QStringList copias = filas(QStringLiteral("SI141") + QLatin1String(tipo) + letra);
        ASSERT_FALSE(copias.isEmpty());
        for (const QString &c : copias) {
            const QString formato = c.mid(23, 1);
            EXPECT_EQ(c.mid(24, 1) + c.mid(71, 1), QStringLiteral("PD"));
            for (const char *seccion : {"C", "I", "P"})
                EXPECT_FALSE(
                    filas(QStringLiteral("SI641") + formato + QLatin1String(seccion)).isEmpty())
                    << seccion;
        }
    }
}

// The workstation's PDF printer writes the demo's files to the demo's folder and mails each to
// the document's party under a subject of its own; another company of the workstation (one
// copied from the demo) finds the printer enabled and its files automatic, but no folder nor mail
// of the demo's: its own files go to its own folder.
TEST_P(EmpresaDemoCreada, LaCarpetaYElCorreoDelPdfSonSoloDeLaDemo)
{
    const QString registro = dir.filePath(QStringLiteral("Tmox7.ini"));
    qputenv("TMOX_REGISTRO", registro.toLocal8Bit());
    const QString carpeta = dir.filePath(QStringLiteral("pdf")) + QLatin1Char('/');
    EmpresaDemo::HabilitoEstacion(carpeta);
    const QString antes = EmpresaActual;
    const struct
    {
        QString empresa, carpeta, enviar, asunto;
    } casos[] = {{QString(EmpresaDemo::kNombre), carpeta, QStringLiteral("S"),
                  QStringLiteral("Empresa Demo S.A. - #DC# #NC#")},
                 {QStringLiteral("Segunda"), QString(), QString(), QString()}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.empresa.toStdString());
        EmpresaActual = caso.empresa;
        EXPECT_FALSE(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("PD"), {}).isEmpty());
        EXPECT_EQ(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("PD"),
                                                         QStringLiteral("PDFAutomatico")),
                  QStringLiteral("S"));
        EXPECT_EQ(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("PD"),
                                                         QStringLiteral("PDFCarpeta")),
                  caso.carpeta);
        EXPECT_EQ(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("PD"),
                                                         QStringLiteral("EnviarMail")),
                  caso.enviar);
        EXPECT_EQ(
            RutinasImpresion::LeoRegistroImpresora(QStringLiteral("PD"), QStringLiteral("Asunto")),
            caso.asunto);
    }
    EmpresaActual = antes;
    qunsetenv("TMOX_REGISTRO");
}

// Every copy row of the demo prints for every letter: the half of the row that a letter "B"
// voucher reads (a final consumer's, a small taxpayer's) gives copies, a format that holds its
// sections and the PDF printer, as the half of the other letters does.
TEST_P(EmpresaDemoCreada, CadaCopiaImprimeParaTodaLetra)
{
    const QStringList copias = filas(QStringLiteral("SI141"));
    ASSERT_FALSE(copias.isEmpty());
    for (const QString &f : copias)
        for (const char *letra : {"A", "B"}) {
            SCOPED_TRACE(letra);
            const RutinasSarvel::CopiaComprobante c =
                RutinasSarvel::DesarmoCopiaComprobante(f, QLatin1String(letra));
            EXPECT_GT(c.copias, 0) << f.toStdString();
            EXPECT_EQ(c.impresora, QStringLiteral("PD")) << f.toStdString();
            EXPECT_FALSE(filas(c.formato + QStringLiteral("C")).isEmpty()) << f.toStdString();
        }
}

TMOX_MOTORES_DE_PRUEBA(EmpresaDemoCreada);

// The workstation the demo is enabled on is offered the listings' workbook unless it said which
// spreadsheet program it has, none included.
TEST(EstacionDeLaDemo, OfreceLaPlanillaSalvoQueElPuestoDigaOtraCosa)
{
    struct Caso
    {
        const char *caso;
        const char *anterior; // nullptr: not set
        const char *despues;
    };
    const Caso casos[] = {
        {"not said", nullptr, "95"},
        {"none installed", "0", "0"},
        {"the desktop's spreadsheet", "97", "97"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir estacion;
        ASSERT_TRUE(estacion.isValid());
        qputenv("TMOX_REGISTRO", estacion.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        if (c.anterior)
            Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("ExcelVersion"),
                                    QLatin1String(c.anterior));
        EmpresaDemo::HabilitoEstacion(estacion.path() + QStringLiteral("/PDF/"));
        EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("ExcelVersion")),
                  QLatin1String(c.despues));
        qunsetenv("TMOX_REGISTRO");
    }
}

} // namespace
