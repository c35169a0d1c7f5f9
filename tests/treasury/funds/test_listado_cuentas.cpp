// The funds-accounts listing on each engine: the selection its ranges make, bound, and the
// listing itself printed to the program's PDF printer and read back as text.

#include "FRMListadoCtaFondos.h"
#include "ImpresorasEstacion.h"
#include "ListadoCuentasFondos.h"
#include "ParametrosConsulta.h"
#include "PruebaFondos.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Drives the funds-accounts listing from a request of ranges to the text on the page, against a
// small set of seeded accounts. SetUp stores the accounts and movement lines and sets the PDF
// folder, which listo needs before it can print. Each listing test fills a Pedido, whose campos
// hold a range as a pair, the from value at an even index and the to value at the next, then
// checks the text that listo returns. The last test checks the range control through the window
// and then directly.
class ListadoCuentas : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp, so without this
        // test the seeding below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
        // The numbers lie around the bound "100": one below it, three that begin with it and one
        // above.
        for (const char *n : {"0990", "1001", "1005", "1009", "2000"})
            cuenta(QString::fromLatin1(n), QStringLiteral("E"));
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"), QStringLiteral("Banco Uno"));
        cuenta(QStringLiteral("CONTRA"), QStringLiteral("Y"), QStringLiteral("Contrapartida"));
        renglon(QDate(2026, 2, 1), QStringLiteral("OP"), QStringLiteral("00000001"),
                QStringLiteral("0001"), QStringLiteral("1001"), 1234.5);
        renglon(QDate(2026, 2, 1), QStringLiteral("OP"), QStringLiteral("00000001"),
                QStringLiteral("0002"), QStringLiteral("1005"), 100, 7.25);
        // Offsets the two lines before it: 1234.5 + 100 - 1334.5 = 0.
        renglon(QDate(2026, 2, 1), QStringLiteral("OP"), QStringLiteral("00000001"),
                QStringLiteral("0003"), QStringLiteral("CONTRA"), -1334.5);
        // Landscape: the listing is 132 columns wide.
        m_carpeta =
            definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    }
    // The listing of the ranges on the PDF printer, as text; empty when no file was left.
    QString listo(const ListadoCuentasFondos::Pedido &p, bool &impreso)
    {
        return ListadoEnPdf(
            m_carpeta,
            [&p](RegistroListado &r) {
                return ListadoCuentasFondos::Imprimo(r, p, [] { return false; });
            },
            impreso);
    }
    QString m_carpeta;
};

TEST_P(ListadoCuentas, HastaCienTomaLasCuentasQueEmpiezanConCienYLosSaldosSeSuman)
{
    ListadoCuentasFondos::Pedido p;
    // The from value stays empty, so the statement carries one condition and one bound value.
    p.campos[1] = QStringLiteral("100");
    const auto s = ListadoCuentasFondos::ArmoSeleccion(p);
    EXPECT_EQ(s.sentencia, QStringLiteral("SELECT * FROM PLANCTAS WHERE NROCUENTA<=? ORDER BY "
                                          "NROCUENTA"));
    // The z padding lets longer numbers in: "1009" sorts after "100" but before "100z".
    EXPECT_EQ(s.valores, QVariantList{QStringLiteral("100zzzzzzzzz")});
    bool impreso = false;
    const QString texto = listo(p, impreso);
    ASSERT_TRUE(impreso);
    ASSERT_FALSE(texto.isEmpty());
    // The leading line break ties the match to the start of a printed line, so digits inside an
    // amount do not count.
    for (const char *n : {"0990", "1001", "1005", "1009"})
        EXPECT_TRUE(texto.contains(QLatin1String("\n") + QLatin1String(n))) << n;
    EXPECT_FALSE(texto.contains(QStringLiteral("2000"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("BCO1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Ferretería del Sur")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado de Cuentas ordenado por Numero")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Desde-Hasta Numero       : - 100")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Fecha : 17/12/2026")));
    EXPECT_TRUE(texto.contains(QStringLiteral("1.234,50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("7,25")));
    // 1234.5 + 100 gives 1.334,50; only account 1005 has a second amount, 7,25.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("TOTAL +1.334,50 +7,25"))))
        << texto.toStdString();
}

TEST_P(ListadoCuentas, ElTipoFiltraLasContrapartidasVanEnCeroYNadaNoDejaArchivo)
{
    ListadoCuentasFondos::Pedido p;
    p.campos[6] = QStringLiteral("Y");
    p.campos[7] = QStringLiteral("Y");
    p.orden = QStringLiteral("A");
    bool impreso = false;
    QString texto = listo(p, impreso);
    ASSERT_TRUE(impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("ordenado por Alfabetico")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("CONTRA +Contrapartida +Y"))));
    // CONTRA holds -1334.5 in its stored line, so the zero total shows that type Y accounts add
    // nothing.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("TOTAL +0,00 +0,00"))))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("1001")));

    // A value with an apostrophe is a bound, not a piece of the statement.
    p.campos[6] = QStringLiteral("'");
    p.campos[7].clear();
    // Spliced into the statement, the OR would select accounts; bound as a value, it sorts after
    // all the seeded numbers and selects none.
    p.campos[0] = QStringLiteral("ZZ' OR '1'='1");
    texto = listo(p, impreso);
    // The flag was true after the first listing, so this also shows that a run without rows resets
    // it.
    EXPECT_FALSE(impreso);
    EXPECT_FALSE(texto.contains(QStringLiteral("Listado de Cuentas"))) << "no heading";
    EXPECT_FALSE(texto.contains(QStringLiteral("TOTAL"))) << "no total";
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadoCuentas, UnRangoInvertidoSeRechazaYVaciaElHasta)
{
    FRMListadoCtaFondos v;
    v.TXTCamp(6)->setText(QStringLiteral("B"));
    v.TXTCamp(7)->setText(QStringLiteral("A"));
    v.Aceptar();
    // Fatal, because the next lines index the first message.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El campo HASTA no puede ser menor         al campo DESDE"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Listado de Cuentas"));
    EXPECT_TRUE(v.TXTCamp(7)->text().isEmpty());
    ListadoCuentasFondos::Pedido p;
    p.campos[6] = p.campos[7] = QStringLiteral("B");
    // Equal ends form a valid range, and -1 reports that no pair is inverted.
    EXPECT_EQ(ListadoCuentasFondos::RangoInvertido(p), -1);
}

// TEST_P bodies run only once their suite is instantiated, so this line must stay with the
// fixture.
TMOX_MOTORES_DE_PRUEBA(ListadoCuentas);

} // namespace
