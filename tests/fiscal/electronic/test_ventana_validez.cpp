// The validity-check window offscreen on each engine: its proposed period and folder, the run
// that writes both files and hands their counts to the summary, and the folder kept for the
// company.

#include "Conexiones.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMValidezCompbte.h"
#include "NumerosYParametros.h"
#include "TablasFilas.h"
#include "ValidezComprobantes.h"
#include "Ventanas.h"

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
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
        // The summary as the window hands it over: what its slots hold when it opens.
        Ventanas::Registro(
            QStringLiteral("FRMSoporteMagneticoResumen"), [this](QWidget *padre) -> QWidget * {
                for (int n = 1; n <= 2; ++n)
                    m_resumen << RutinasGenerales::ParametrosTexto[std::size_t(n)] +
                                     QLatin1Char('|') +
                                     RutinasGenerales::ParametrosTexto[std::size_t(n + 50)] +
                                     QLatin1Char('|') +
                                     QString::number(
                                         RutinasGenerales::ParametrosEntero[std::size_t(n)]);
                auto *d = new QDialog(padre);
                QTimer::singleShot(0, d, &QDialog::accept);
                return d;
            });
    }
    void TearDown() override
    {
        Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }
    QStringList m_resumen;
};

TEST_P(VentanaValidez, UnPeriodoVacioEscribeDosArchivosYLosResume)
{
    FRMValidezCompbte v;
    const QDate anterior = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(v.TXTDesdeFecha()->Valor(), QDate(anterior.year(), anterior.month(), 1));
    EXPECT_EQ(v.TXTHastaFecha()->Valor().day(), anterior.daysInMonth());
    EXPECT_EQ(v.TXTPath()->text(), base->carpeta());

    const QString carpeta = base->carpeta() + QStringLiteral("lotes");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    v.TXTPath()->setText(QStringLiteral("  ") + carpeta);
    v.CMDAceptar()->click();
    EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/VALIDAR_NE.TXT")));
    EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/VALIDAR_CE.TXT")));
    EXPECT_EQ(m_resumen,
              (QStringList{QStringLiteral("VALIDAR_NE.TXT|Lote de Comprobantes No Electrónicos|0"),
                           QStringLiteral("VALIDAR_CE.TXT|Lote de Comprobantes Electrónicos|0")}));
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00148")), carpeta + QLatin1Char('/'));
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    FRMValidezCompbte otra;
    EXPECT_EQ(otra.TXTPath()->text(), carpeta + QLatin1Char('/'));
}

TMOX_MOTORES_DE_PRUEBA(VentanaValidez);

} // namespace
