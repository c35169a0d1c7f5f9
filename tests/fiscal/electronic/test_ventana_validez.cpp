// The validity-check window offscreen on each engine: its proposed period and folder, the run
// that writes both files and hands their counts to the summary, and the folder kept for the
// company.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMSalida.h"
#include "FRMValidezCompbte.h"
#include "NumerosYParametros.h"
#include "TablasFilas.h"
#include "ValidezComprobantes.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class VentanaValidez : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        ValidezComprobantes::RegistroTablas();
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here; the next line needs base to be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
        // The summary as the window hands it over: what its slots hold when it opens.
        Ventanas::Registro(
            QStringLiteral("FRMSoporteMagneticoResumen"), [this](QWidget *padre) -> QWidget * {
                // Texts n and n + 50 and integer n make one entry: slots 1 and 51 with integer 1
                // give "VALIDAR_NE.TXT|Lote de Comprobantes No Electrónicos|0". They are copied
                // while the dialog is being created, so later use of the shared slots cannot alter
                // them.
                for (int n = 1; n <= 2; ++n)
                    m_resumen << RutinasGenerales::ParametrosTexto[std::size_t(n)] +
                                     QLatin1Char('|') +
                                     RutinasGenerales::ParametrosTexto[std::size_t(n + 50)] +
                                     QLatin1Char('|') +
                                     QString::number(
                                         RutinasGenerales::ParametrosEntero[std::size_t(n)]);
                auto *d = new QDialog(padre);
                // The zero timer waits for the event loop, so the dialog accepts itself once it is
                // running; a modal opening would otherwise hold the test forever.
                QTimer::singleShot(0, d, &QDialog::accept);
                return d;
            });
    }
    void TearDown() override
    {
        // The registered lambda captures this fixture, so it must leave the global registry before
        // the fixture is destroyed.
        Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }
    // Two entries are appended per opening of the summary; empty means that it was not opened.
    QStringList m_resumen;
};

TEST_P(VentanaValidez, UnPeriodoVacioEscribeDosArchivosYLosResume)
{
    FRMValidezCompbte v;
    // addMonths shortens the day when the month before is shorter, so 31 March still lands in
    // February and not in early March.
    const QDate anterior = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(v.TXTDesdeFecha()->Valor(), QDate(anterior.year(), anterior.month(), 1));
    EXPECT_EQ(v.TXTHastaFecha()->Valor().day(), anterior.daysInMonth());
    EXPECT_EQ(v.TXTPath()->text(), base->carpeta());

    const QString carpeta = base->carpeta() + QStringLiteral("lotes");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // Leading blanks and no closing slash: the folder kept further down has lost the blanks and
    // gained the slash.
    v.TXTPath()->setText(QStringLiteral("  ") + carpeta);
    v.CMDAceptar()->click();
    EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/VALIDAR_NE.TXT")));
    EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/VALIDAR_CE.TXT")));
    EXPECT_EQ(m_resumen,
              (QStringList{QStringLiteral("VALIDAR_NE.TXT|Lote de Comprobantes No Electrónicos|0"),
                           QStringLiteral("VALIDAR_CE.TXT|Lote de Comprobantes Electrónicos|0")}));
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00148")), carpeta + QLatin1Char('/'));
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    // A second window reads the kept parameter, which now wins over the company's folder.
    FRMValidezCompbte otra;
    EXPECT_EQ(otra.TXTPath()->text(), carpeta + QLatin1Char('/'));
}

// "&Listar Soporte" asks for the output and lists every voucher
// written under the heading of each page; an output not accepted writes nothing.
TEST_P(VentanaValidez, ConLaListaPideLaSalidaYListaCadaComprobanteEscrito)
{
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02,ALFA05,ALFA11) VALUES "
                       "('SI121FP','Factura','Factura A','FC','S','+')")));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                       "('0000123','Proveedor','30-71234567-1')")));
    // The first four digits print apart, as in 0001-00000045, and the last digit serves as
    // NROINTERNO to tell the rows apart. The 8888 voucher must stay out of the listing.
    for (const char *numero : {"000100000045", "888800000001"})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "FISCAL,CAI,FECEMISION,FECCONTAB,TOTALML) VALUES "
                           "('0000123',?,'FP',?,'A','N','61234567',?,?,10)"),
            {QString::fromLatin1(numero).right(1), QString::fromLatin1(numero), QDate(2024, 3, 5),
             QDate(2024, 3, 5)}))
            << ConexionGestion->ErrDescription().toStdString();
    // The name is global; it is put back before the next ASSERT that could leave the test early.
    const QString empresa = DatosGenerales.NombreEmpresa;
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria");
    FRMValidezCompbte v;
    v.TXTDesdeFecha()->setValor(QDate(2024, 3, 1));
    v.TXTHastaFecha()->setValor(QDate(2024, 3, 31));
    v.CHKListaAsiento()->setChecked(true);
    QStringList ofrecidos;
    // The reaction is arranged before the click, because the output window opens while the click
    // is still being handled.
    alMostrarse<FRMSalida>([&ofrecidos](FRMSalida *s) {
        ofrecidos << QStringLiteral("visto");
        s->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    });
    v.CMDAceptar()->click();
    EXPECT_EQ(ofrecidos.size(), 1);
    EXPECT_TRUE(m_resumen.isEmpty());
    EXPECT_FALSE(QFile::exists(base->carpeta() + QStringLiteral("VALIDAR_NE.TXT")));

    const QString listado = base->carpeta() + QStringLiteral("soporte.txt");
    alMostrarse<FRMSalida>([listado](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    // The same window runs again after the cancelled attempt, and the two summary entries come
    // from this run alone.
    v.CMDAceptar()->click();
    DatosGenerales.NombreEmpresa = empresa;
    EXPECT_EQ(m_resumen.size(), 2);
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // Margins are trimmed away, but the spacing between columns must match exactly.
    const auto tiene = [&lineas](const QString &texto) {
        return std::any_of(lineas.begin(), lineas.end(),
                           [&texto](const QString &l) { return l.trimmed() == texto; });
    };
    EXPECT_TRUE(tiene(QStringLiteral("Lote de Comprobantes a Validar")));
    EXPECT_TRUE(tiene(QStringLiteral("Periodo : 01/03/2024 - 31/03/2024")));
    EXPECT_TRUE(tiene(QString(131, QLatin1Char('-'))));
    EXPECT_TRUE(tiene(QStringLiteral("0000123   Proveedor                      30-71234567-1   "
                                     "00000061234567 05/03/2024  01  Factura A       A "
                                     "0001-00000045")))
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lineas.join(QString()).contains(QStringLiteral("8888-00000001")));
}

TMOX_MOTORES_DE_PRUEBA(VentanaValidez);

} // namespace
