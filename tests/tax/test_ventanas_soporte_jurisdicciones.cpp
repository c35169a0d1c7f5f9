// The two windows of the gross-income files by jurisdiction on each engine: the jurisdictions
// and the branch each kind offers, and the request Accept hands the writer, with the summary
// after a run that ended and none after one that did not.

#include "ComboMultiColumna.h"
#include "EmpresaDePrueba.h"
#include "FRMSalida.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "VentanaSoporteJurisdicciones.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Checks the SIRCAR and SIFERE windows without writing real magnetic files: setEscritor swaps the
// writer for a lambda that records the request it gets and returns a chosen ending. The tests fill
// the fields through Campos, call CambioTipo after setting the type and then Acepto, and compare
// the recorded requests with what was typed. The summary window is registered in SetUp with an
// opener that notes the first file name into m_resumenes and closes itself, so that list tells
// which runs reached their summary. Dialog answers and the output dialog are armed before Acepto,
// since they are used up inside it.
class VentanasSoporteJurisdicciones : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        filaTablas(QStringLiteral("SI2610002"), QStringLiteral("Sucursal Norte"));
        filaTablas(QStringLiteral("SI031BA"), QStringLiteral("BUENOS AIRES"));
        filaTablas(QStringLiteral("SI031SF"), QStringLiteral("SANTA FE"));
        Ventanas::Registro(QStringLiteral("FRMSoporteMagneticoResumen"), [this](QWidget *padre) {
            // The name is taken at the moment the window is opened, since ParametrosTexto is a
            // shared array that a later call may fill again.
            m_resumenes << RutinasGenerales::ParametrosTexto[1];
            auto *d = new QDialog(padre);
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        });
    }
    void TearDown() override
    {
        // The opener writes to m_resumenes through this, so it must not stay registered once the
        // fixture is gone.
        Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
        EmpresaDePrueba::TearDown();
    }
    // Reads the value column and not the shown text, trimmed, in the order the combo keeps. An
    // entry without a code, such as the one for all the provinces, comes out as an empty string.
    static QStringList codigos(VentanaSoporteJurisdicciones &v, const char *combo)
    {
        auto *c = v.Campos().Control<ComboMultiColumna>(QString::fromLatin1(combo));
        QStringList l;
        for (int i = 0; i < c->ListCount(); ++i)
            l << c->Columna(i, c->ColumnaValor()).trimmed();
        return l;
    }

    QStringList m_resumenes;
};

TEST_P(VentanasSoporteJurisdicciones, EachKindOffersItsJurisdictionsAndBranch)
{
    FRMSIRCAR sircar;
    FRMSIFERE sifere;
    // The cases share the two windows built above, so each one also checks that what the previous
    // type left behind, such as a disabled branch, is undone.
    const struct
    {
        VentanaSoporteJurisdicciones *ventana;
        const char *tipo;
        bool retenciones, sucursal;
    } casos[] = {
        {&sircar, "A", false, true},  {&sircar, "B", true, true}, {&sircar, "C", false, false},
        {&sifere, "C", false, false}, {&sifere, "D", true, true},
    };
    EXPECT_EQ(sircar.Campos().Valor(QStringLiteral("COMTipo")).toString(), QStringLiteral("A"));
    EXPECT_EQ(sifere.Campos().Valor(QStringLiteral("COMTipo")).toString(), QStringLiteral("C"));
    EXPECT_EQ(sircar.windowTitle(), QStringLiteral("S.I.R.C.A.R."));
    EXPECT_EQ(sifere.windowTitle(), QStringLiteral("Si.Fe.Re."));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ventana->objectName().toStdString() + " " + c.tipo);
        VentanaSoporteJurisdicciones &v = *c.ventana;
        // Branch 0002 is set before the type changes because it is not the first one. A type
        // without a branch must bring it back to 0001, which would go unseen if 0001 had been
        // chosen.
        v.Campos().setValor(QStringLiteral("COMSucursal"), QStringLiteral("0002"));
        v.Campos().setValor(QStringLiteral("COMTipo"), QString::fromLatin1(c.tipo));
        v.CambioTipo();
        // The list keeps its items sorted.
        const QStringList j = codigos(v, "COMJurisdiccion");
        if (c.retenciones) {
            // Every jurisdiction of the country, with no "do not withhold" nor "none".
            EXPECT_EQ(j.first(), QString());
            // The sorted list puts the empty code first; a count of 1 shows that no second entry
            // without a code got in.
            EXPECT_EQ(j.count(QString()), 1);
            EXPECT_GT(j.size(), 20);
        } else {
            // Exactly the two province rows of SetUp, after the empty code that stands for all of
            // them. The retention types give over twenty codes with the same two rows.
            EXPECT_EQ(j, (QStringList{"", "BA", "SF"}));
        }
        EXPECT_EQ(v.Campos().Marco(QStringLiteral("\t&Sucursal"))->isEnabled(), c.sucursal);
        // Without a branch the first one is proposed again.
        EXPECT_EQ(v.Campos().Valor(QStringLiteral("COMSucursal")).toString(),
                  c.sucursal ? QStringLiteral("0002") : QStringLiteral("0001"));
    }
}

TEST_P(VentanasSoporteJurisdicciones, AcceptHandsTheWriterTheRequestAndShowsTheSummary)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // The same steps run once for each ending. m_resumenes is not cleared in between, so the final
    // check sees the summaries of both turns together.
    for (const auto fin : {SoporteSIRCAR::Fin::Terminado, SoporteSIRCAR::Fin::Cancelado}) {
        std::vector<SoporteSIRCAR::Pedido> pedidos;
        FRMSIFERE v;
        v.setEscritor([&](const SoporteSIRCAR::Pedido &p) {
            pedidos.push_back(p);
            SoporteSIRCAR::Resultado r;
            r.fin = fin;
            // The summary gets a file in both endings, so when no window appears after a cancelled
            // run the reason is its ending and not an empty summary.
            r.resumen.Agrego(QStringLiteral("SIFERERE.TXT"), QStringLiteral("Retenciones"), 1);
            return r;
        });
        v.Campos().setValor(QStringLiteral("COMTipo"), QStringLiteral("D"));
        v.CambioTipo();
        v.Campos().setValor(QStringLiteral("COMJurisdiccion"), QStringLiteral("BA"));
        v.Campos().setValor(QStringLiteral("COMSucursal"), QStringLiteral("0001"));
        v.Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate(2024, 3, 1));
        v.Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2024, 3, 31));
        v.Campos().setValor(QStringLiteral("TXTPath"), carpeta.path());
        v.Acepto();
        ASSERT_EQ(pedidos.size(), 1U);
        EXPECT_EQ(pedidos[0].tipo, QStringLiteral("D"));
        EXPECT_EQ(pedidos[0].jurisdiccion, QStringLiteral("BA"));
        EXPECT_EQ(pedidos[0].sucursal, QStringLiteral("0001"));
        EXPECT_EQ(pedidos[0].desde, QDate(2024, 3, 1));
        // The folder was typed without its closing slash and must reach the writer with it; the
        // same form is stored as parameter 00146.
        EXPECT_EQ(pedidos[0].carpeta, carpeta.path() + u'/');
        EXPECT_EQ(pedidos[0].titulo, QStringLiteral("Si.Fe.Re."));
        EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00146")), carpeta.path() + u'/');

        // "Todas las Provincias" asks for every jurisdiction; the perceptions take no branch.
        v.Campos().setValor(QStringLiteral("COMTipo"), QStringLiteral("C"));
        v.CambioTipo();
        v.Campos().setValor(QStringLiteral("COMJurisdiccion"), QString());
        v.Acepto();
        ASSERT_EQ(pedidos.size(), 2U);
        EXPECT_EQ(pedidos[1].jurisdiccion, QString());
        // The branch was 0001 in the first request. Type C must send it empty, although the field
        // was not cleared by hand.
        EXPECT_EQ(pedidos[1].sucursal, QString());

        // Dates out of order run nothing.
        v.Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate(2024, 4, 1));
        // The start is now 1 April and the end is still 31 March, so the request count has to stay
        // at 2.
        v.Acepto();
        EXPECT_EQ(pedidos.size(), 2U);
    }
    // The finished turn calls Acepto twice with valid data and gives two names; the cancelled turn
    // adds none.
    EXPECT_EQ(m_resumenes, QStringList(2, QStringLiteral("SIFERERE.TXT")))
        << "only the runs that ended show their summary";
}

// "&Cancelar" during a run is asked under the window's caption before the writer's next row: No
// goes on, Yes stops the run, which then shows no summary; in both windows.
TEST_P(VentanasSoporteJurisdicciones, CancelDuringTheRunIsConfirmedBeforeTheNextRow)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    struct Caso
    {
        const char *ventana;
        // Builds the window afresh for each case, so a cancelled run in one cannot leave state in
        // the next.
        std::function<VentanaSoporteJurisdicciones *()> hago;
    };
    const Caso casos[] = {{"FRMSIRCAR", [] { return new FRMSIRCAR; }},
                          {"FRMSIFERE", [] { return new FRMSIFERE; }}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.ventana);
        m_resumenes.clear();
        dialogos.olvido();
        const std::unique_ptr<VentanaSoporteJurisdicciones> v(caso.hago());
        QStringList filas;
        v->setEscritor([&](const SoporteSIRCAR::Pedido &p) {
            SoporteSIRCAR::Resultado r;
            r.resumen.Agrego(QStringLiteral("SIRCAR.TXT"), QStringLiteral("Percepciones"), 1);
            for (int fila = 1; fila <= 4; ++fila) {
                // "&Cancelar" pressed while the second and the third rows are written.
                if (fila == 2 || fila == 3)
                    v->Cancelo();
                // The question is put inside pidioCancelar, not when the button is pressed. Row 1
                // has no press and asks nothing; row 2 takes the queued No and goes on; row 3
                // takes the Yes. The callback may be unset, hence the first test.
                const bool cancela = p.pidioCancelar && p.pidioCancelar();
                filas << QString::number(fila) +
                             (cancela ? QStringLiteral("C") : QStringLiteral("-"));
                if (cancela) {
                    r.fin = SoporteSIRCAR::Fin::Cancelado;
                    // Leaves before row 4, so filas ends as 1-, 2-, 3C.
                    return r;
                }
            }
            r.fin = SoporteSIRCAR::Fin::Terminado;
            return r;
        });
        v->Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate(2024, 3, 1));
        v->Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2024, 3, 31));
        v->Campos().setValor(QStringLiteral("TXTPath"), carpeta.path());
        // The answers are used up in the order they are queued: No for the press at row 2, Yes for
        // the one at row 3.
        dialogos.respondo(Dialogos::Respuesta::No);
        dialogos.respondo(Dialogos::Respuesta::Si);
        v->Acepto();
        EXPECT_EQ(filas, (QStringList{"1-", "2-", "3C"}));
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        for (const Dialogos::Mensaje &m : dialogos.mostrados()) {
            EXPECT_EQ(m.texto, QStringLiteral("Está seguro que desea cancelar el proceso ?."));
            EXPECT_EQ(m.titulo, v->windowTitle());
        }
        EXPECT_TRUE(m_resumenes.isEmpty()) << "a cancelled run shows no summary";
        EXPECT_FALSE(v->EnProceso());
    }
}

// "&Listar Soporte" asks for the output and hands the writer the opened listing with the texts
// of its heading; without it the writer lists nothing, and giving up the output runs nothing.
TEST_P(VentanasSoporteJurisdicciones, ListingAsksForTheOutputAndHandsItToTheWriter)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // Keeps whether there was a listing and not the pointer, because the checks come after the
    // runs are over.
    struct Visto
    {
        bool listado;
        QString tipo, jurisdiccion;
    };
    std::vector<Visto> vistos;
    FRMSIRCAR v;
    v.setEscritor([&](const SoporteSIRCAR::Pedido &p) {
        vistos.push_back({p.listado != nullptr, p.tipoTexto, p.jurisdiccionTexto});
        // The writer receives the listing already open and is the one to end it.
        if (p.listado != nullptr)
            PaginasListado::Termino(*p.listado, false);
        return SoporteSIRCAR::Resultado{};
    });
    v.Campos().setValor(QStringLiteral("COMTipo"), QStringLiteral("A"));
    v.CambioTipo();
    v.Campos().setValor(QStringLiteral("COMJurisdiccion"), QStringLiteral("BA"));
    v.Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate(2024, 3, 1));
    v.Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2024, 3, 31));
    v.Campos().setValor(QStringLiteral("TXTPath"), carpeta.path());
    const QString archivo = carpeta.filePath(QStringLiteral("control.txt"));
    // The option is ticked again and the dialog armed again in each turn, one accepting the output
    // and one giving it up.
    for (const bool acepto : {true, false}) {
        v.Campos().setValor(QStringLiteral("CHKListaAsiento"), true);
        alMostrarse<FRMSalida>([archivo, acepto](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
            s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(archivo);
            s->findChild<QPushButton *>(acepto ? QStringLiteral("CMDAceptar")
                                               : QStringLiteral("CMDCancelar"))
                ->click();
        });
        v.Acepto();
    }
    v.Campos().setValor(QStringLiteral("CHKListaAsiento"), false);
    v.Acepto();
    // Acepto is called three times: listing accepted, output given up and no listing. The second
    // must not reach the writer, so vistos[1] is the third call.
    ASSERT_EQ(vistos.size(), 2U) << "the output given up ran nothing";
    EXPECT_TRUE(vistos[0].listado);
    EXPECT_EQ(vistos[0].tipo, QStringLiteral("Determinativo de Percepciones"));
    // The text comes from row SI031BA of SetUp, although the field was set with the code BA.
    EXPECT_EQ(vistos[0].jurisdiccion, QStringLiteral("BUENOS AIRES"));
    EXPECT_FALSE(vistos[1].listado);
}

TMOX_MOTORES_DE_PRUEBA(VentanasSoporteJurisdicciones);

} // namespace
