// The window of the unpaid-balance notes: it opens by its name listing and not writing, with
// today's rate and the general data's notes of the chosen currency; without a rate it refuses
// to run; with one it lists the note it would issue and writes nothing.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaAuditada.h"
#include "FRMNCNDSaldosImpPro.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the window against a test company whose tables and global data are set before the window is
// built. The fixture files four note codes and a branch, and puts the global data back afterwards.
// One test checks the opening values and how the pair of codes follows the option chosen; the
// other accepts twice, refused at rate 0 and then listing to a csv file. The helper here builds a
// code's row as 100 fixed columns: text in 0 to 14, type in 15 and 16, a 1 in 18 and the sign in
// 59.
QString codigoVentanaNota(const char *descripcion, const char *tipo, char signo)
{
    QString f(100, QLatin1Char(' '));
    f.replace(0, 15, QString::fromLatin1(descripcion).leftJustified(15));
    f.replace(15, 2, QLatin1String(tipo));
    f[18] = QLatin1Char('1');
    f[59] = QLatin1Char(signo);
    return f;
}

class VentanaNotasSaldosImpagos : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that call, so it has to
        // be tested here before the company is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Copied before the first change, because the data is global and would otherwise leak into
        // later tests.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.NCOLocal = QStringLiteral("NL");
        DatosGenerales.NDOLocal = QStringLiteral("DL");
        DatosGenerales.NCOExt = QStringLiteral("NE");
        DatosGenerales.NDOExt = QStringLiteral("DE");
        // Each tuple is code, type and sign: NL files the key SI121NL with CP and a minus, DL
        // files SI121DL with DP and a plus. The four codes must match the ones put in
        // DatosGenerales above.
        for (const auto &[codigo, tipo, signo] :
             {std::tuple{"NL", "CP", '-'}, std::tuple{"NE", "CP", '-'}, std::tuple{"DL", "DP", '+'},
              std::tuple{"DE", "DP", '+'}})
            filaTablas(QStringLiteral("SI121") + QLatin1String(codigo),
                       codigoVentanaNota("NOTA", tipo, signo));
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("CASA CENTRAL"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    // The struct keyword is required: the global variable DatosGenerales hides the type of the
    // same name.
    struct DatosGenerales m_datos;
    QTemporaryDir m_dir;
};

TEST_P(VentanaNotasSaldosImpagos, AbreListandoSinGrabarConLosCodigosDelModo)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMNCNDSaldosImpPro")));
    const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // Filed before the window is built, so that the rate is there when it opens. The row carries
    // two figures, 900 and 1000, and the second is the one expected in TXTCotizacion.
    filaTablas(QStringLiteral("SI371") + hoy, QStringLiteral("       900       1000"));
    FRMNCNDSaldosImpPro v;
    Campos::Tabla &c = v.Campos();
    EXPECT_TRUE(c.Control<QCheckBox>(QStringLiteral("CHKListar"))->isChecked());
    EXPECT_FALSE(c.Control<QCheckBox>(QStringLiteral("CHKGenerarCtaCte"))->isChecked());
    EXPECT_EQ(c.Valor(QStringLiteral("TXTHFI")).toDate(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(c.Valor(QStringLiteral("TXTCotizacion")).toDouble(), 1000);
    EXPECT_EQ(c.Valor(QStringLiteral("COMCodigo0")).toString().trimmed(), QStringLiteral("NL"));
    EXPECT_EQ(c.Valor(QStringLiteral("COMCodigo1")).toString().trimmed(), QStringLiteral("DL"));
    // Changing the option on the open window must replace both codes, NL by NE and DL by DE.
    c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->setListIndex(1);
    EXPECT_EQ(c.Valor(QStringLiteral("COMCodigo0")).toString().trimmed(), QStringLiteral("NE"));
    EXPECT_EQ(c.Valor(QStringLiteral("COMCodigo1")).toString().trimmed(), QStringLiteral("DE"));
}

TEST_P(VentanaNotasSaldosImpagos, SinCotizacionNoCorreYConEllaListaSinGrabar)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000001','UNO')"));
    // The balance is 950000 in local money for 1000 in foreign money, a rate of 950. At the rate
    // of 1000 typed later it is worth 1000000, a difference of 50000.
    ejecuto(QStringLiteral(
        "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,MONEDAORIG,TOTALML,"
        "TOTALME,SIGNO,SIGNOSALDO) VALUES ('0000001','000100000010','FA','000100000010','A','E',"
        "950000,1000,1,1)"));
    ejecuto(QStringLiteral(
        "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,MONEDAORIG,FECCONTAB,"
        "TOTALML,TOTALME,SIGNO,SIGNOSALDO) VALUES ('0000001','000100000010','FA','000000000000',"
        "'FA','E','2026-01-10',950000,1000,1,1)"));
    FRMNCNDSaldosImpPro v;
    Campos::Tabla &c = v.Campos();
    EXPECT_DOUBLE_EQ(c.Valor(QStringLiteral("TXTCotizacion")).toDouble(), 0);
    dialogos.olvido();
    v.Acepto();
    // Fatal on purpose, since first() needs a non-empty list.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Cotizacion Errónea"));

    c.setValor(QStringLiteral("TXTCotizacion"), 1000.0);
    ASSERT_DOUBLE_EQ(c.Valor(QStringLiteral("TXTCotizacion")).toDouble(), 1000);
    // The window offers the screen, the printers and the spreadsheet files: a csv file here.
    const QString listado = m_dir.filePath(QStringLiteral("notas.csv"));
    // Set up before Acepto, as the output window appears during that call. The path is captured by
    // value, and the output type is chosen before the file name is filled in and the button
    // clicked.
    alMostrarse<FRMSalida>([listado](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("CC")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Acepto();
    // The refusal from the first attempt is still in the list, so the closing message is read with
    // last().
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray celdas = f.readAll();
    EXPECT_TRUE(celdas.contains("000100000010")) << celdas.constData();
    EXPECT_TRUE(celdas.contains("50000")) << celdas.constData();
    // The one row is the invoice inserted above; a note written by the run would raise the count.
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP")), 1);
}

// A TEST_P body needs an instantiation to run, and this one names the fixture, so a rename must
// reach here too.
TMOX_MOTORES_DE_PRUEBA(VentanaNotasSaldosImpagos);

} // namespace
