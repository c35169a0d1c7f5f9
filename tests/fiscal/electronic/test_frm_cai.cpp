// The authorisation number dialog offscreen: what it takes from the parameter slots and gives
// back, its checks by side, and its caption and field by country.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "FRMCAI.h"
#include "NumerosYParametros.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using RutinasGenerales::ParametrosEntero;
using RutinasGenerales::ParametrosNumero;
using RutinasGenerales::ParametrosTexto;

// The parameter slots and DatosGenerales outlive a dialog, so TearDown puts both back to empty. A
// country left over from one test would change the caption and the number field in the next.
class DialogoCai : public testing::Test
{
protected:
    void TearDown() override
    {
        RutinasGenerales::LimpioParametros();
        DatosGenerales = {};
    }
    // The dialog for a side, number, proposed expiry and issue date, as a caller opens it.
    std::unique_ptr<FRMCAI> abro(const char *lado, const QString &numero, const QDate &vence,
                                 const QDate &emision = {})
    {
        // A test may open several dialogs before TearDown runs. Clearing first keeps what the last
        // one gave back from passing as input to this one.
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = QLatin1String(lado);
        ParametrosTexto[2] = QStringLiteral("FC");
        ParametrosTexto[3] = QStringLiteral("A");
        ParametrosTexto[5] = numero;
        ParametrosNumero[1] = FRMCAI::Serial(vence);
        ParametrosEntero[1] = static_cast<qint32>(FRMCAI::Serial(emision));
        auto d = std::make_unique<FRMCAI>();
        d->show();
        return d;
    }
    // The fields are reached by object name, so a widget renamed in the form has to be renamed
    // here too.
    EditTexto *numero(FRMCAI &d) { return d.findChild<EditTexto *>(QStringLiteral("TXTCAI")); }
    EditFecha *vence(FRMCAI &d)
    {
        return d.findChild<EditFecha *>(QStringLiteral("TXTVencimiento"));
    }
    void acepto(FRMCAI &d)
    {
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
    }
    DialogosDePrueba dialogos;
};

TEST_F(DialogoCai, UnComprobanteEmitidoDevuelveElVencimientoPropuesto)
{
    const QDate propuesta(2011, 5, 30);
    auto d = abro("C", QStringLiteral(" 61123456789012 "), propuesta);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Número y Vencimiento C.A.I./C.A.E."));
    EXPECT_TRUE(ParametrosTexto[1].isEmpty()) << "the slots are cleared at load";
    EXPECT_EQ(ParametrosNumero[1], 0);
    EXPECT_EQ(numero(*d)->text(), QStringLiteral("61123456789012"));
    // On side C the date is locked, so the date returned after accepting can only be the proposed
    // one.
    EXPECT_FALSE(vence(*d)->isEnabled());
    EXPECT_EQ(vence(*d)->Valor(), propuesta);
    acepto(*d);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(ParametrosTexto[5], QStringLiteral("61123456789012"));
    EXPECT_EQ(FRMCAI::DeSerial(ParametrosNumero[1]), propuesta);

    // Without a number it is refused, and closed from its box it gives nothing back.
    d = abro("C", {}, propuesta);
    acepto(*d);
    // A QDialog that nobody has accepted already reports Rejected, so this line alone proves
    // little. The single message checked next shows that the form refused.
    EXPECT_EQ(d->result(), QDialog::Rejected);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("No se ha ingresado el Número."));
    d->close();
    EXPECT_TRUE(ParametrosTexto[5].isEmpty());
    EXPECT_EQ(ParametrosNumero[1], 0);
}

TEST_F(DialogoCai, UnComprobanteRecibidoNoVenceAntesDeSuEmision)
{
    const QDate emision(2011, 5, 20);
    // The limit is inclusive: the issue date itself passes and the day before fails. A null date
    // is refused with the same message, while an empty number is accepted on side P, unlike on
    // side C.
    const struct
    {
        QDate vence;
        const char *numero;
        bool acepta;
    } casos[] = {{emision, "123", true},
                 {emision.addDays(-1), "123", false},
                 {QDate(), "123", false},
                 {emision.addDays(5), "", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.vence.toString().toStdString() + c.numero);
        // The recorded messages are shared by all rows, and a refused row expects exactly one of
        // its own.
        dialogos.olvido();
        auto d = abro("P", {}, {}, emision);
        EXPECT_TRUE(vence(*d)->isEnabled());
        numero(*d)->setText(QLatin1String(c.numero));
        vence(*d)->setValor(c.vence);
        acepto(*d);
        EXPECT_EQ(d->result() == QDialog::Accepted, c.acepta);
        if (c.acepta) {
            EXPECT_EQ(ParametrosTexto[5], QLatin1String(c.numero));
            EXPECT_EQ(FRMCAI::DeSerial(ParametrosNumero[1]), c.vence);
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto,
                      QStringLiteral("La fecha de vencimiento es menor que la fecha de emisión "
                                     "del comprobante."));
        }
    }
}

TEST_F(DialogoCai, ElTituloYElNumeroSegunElPais)
{
    // A largo of 0 means that the length is not checked for that country.
    const struct
    {
        const char *pais, *titulo;
        int largo;
    } casos[] = {{"", "Número y Vencimiento C.A.I./C.A.E.", 0},
                 {"P", "Número y Vencimiento del Timbrado", 9},
                 {"B", "Número y Vencimiento Autorización", 15},
                 {"U", "Número y Vencimiento C.A.I./C.A.E.", 0}};
    for (const auto &c : casos) {
        // The country has to be set before abro, which builds the dialog whose caption is read
        // next.
        DatosGenerales.PAIS = QLatin1String(c.pais);
        auto d = abro("P", {}, {});
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.titulo)) << c.pais;
        numero(*d)->setFocus();
        // The 22 characters go in key by key, so the field judges each one. For B the dash stays,
        // the x is dropped and the text stops at 15 characters, which gives 12-345678901234. For P
        // only the length of 9 is checked.
        QTest::keyClicks(numero(*d), QStringLiteral("12-34x5678901234567890"));
        if (c.largo > 0) {
            EXPECT_EQ(numero(*d)->text().size(), c.largo) << c.pais;
        }
        if (QLatin1String(c.pais) == QLatin1String("B")) {
            EXPECT_EQ(numero(*d)->text(), QStringLiteral("12-345678901234"));
        }
    }
}

} // namespace
