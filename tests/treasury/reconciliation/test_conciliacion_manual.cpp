// The manual reconciliation on SQLite and on PostgreSQL, over what the matching left: the
// equal amount on the other side, the marks and their total, the confirmation that gives the
// marked statement lines the book line's reference in one transaction, and what is refused.
#include "ClsExtracti.h"
#include "ConciliacionManual.h"
#include "ConexionQueFalla.h"
#include "OtroPuesto.h"
#include "PruebaConciliacion.h"

#include <gtest/gtest.h>

namespace {

using RutinasPemrin::RenglonesExtracto;
using RutinasPemrin::RenglonesMovimientos;

// Each test works on two copies of the same lines: the stored rows and the global work arrays the
// matching leaves behind. The manual reconciliation addresses the arrays by 0-based position, so
// Elijo(0) is the one book line and Marco(2) is the statement line with RNG 0003.
class ConciliacionManualDe : public PruebaConciliacion
{
protected:
    // A deposit of 100 in the books and, on the statement, two credits of 60 and 40 under a
    // reference of the bank's own, a charge of 5 and a credit of 99.99: nothing matches.
    void SetUp() override
    {
        PruebaConciliacion::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be looked at here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        banco(QStringLiteral("BCO1"));
        extracto(QStringLiteral("BCO1"), 0, 0);
        libro(QStringLiteral("BCO1"), {.numero = "00000001",
                                       .dh = "D",
                                       .importe = 100,
                                       .codComp = "DP",
                                       .nroComp = "00000777"});
        lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0001"), QStringLiteral("ZZ"),
                      QStringLiteral("00000001"), QStringLiteral("H"), 60);
        lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0002"), QStringLiteral("GB"),
                      QStringLiteral("00000002"), QStringLiteral("D"), 5);
        lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0003"), QStringLiteral("ZZ"),
                      QStringLiteral("00000003"), QStringLiteral("H"), 40);
        lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0004"), QStringLiteral("ZZ"),
                      QStringLiteral("00000004"), QStringLiteral("H"), 99.99);
        Conciliacion::Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("3"));
        ASSERT_TRUE(Conciliacion::ApareoMovimientos(c));
        // The tests address lines by position, so a line matched by accident would shift every
        // index. These two counts stop the test before that.
        ASSERT_EQ(RenglonesMovimientos.Cantidad, 1);
        ASSERT_EQ(RenglonesExtracto.Cantidad, 4);
    }
    // Reads the row again from the database, so the result shows what was written and not what the
    // work array holds, in the form "ZZ/00000001".
    QString referencia(const char *rng)
    {
        ClsExtracti l;
        l.setConexionActiva(*ConexionGestion);
        EXPECT_TRUE(l.Leer(kExtracto, QStringLiteral("BCO1"), QString::fromLatin1(rng)));
        return l.CODCONT() + u'/' + l.NROCOMP();
    }
    // The account comes padded to 12 characters, while the rows are read back with the bare code.
    ConciliacionManual manual{2, kExtracto, QStringLiteral("BCO1        ")};
};

TEST_P(ConciliacionManualDe, LasLineasMarcadasQueSumanElImporteTomanLaReferenciaDelLibro)
{
    ASSERT_TRUE(manual.Elijo(0));
    EXPECT_DOUBLE_EQ(manual.Objetivo(), 100);
    ASSERT_TRUE(manual.Marco(0));
    ASSERT_TRUE(manual.Marco(2));
    // Positions 0 and 2 are the credits of 60 and 40, which add up to the 100 of the book debit.
    EXPECT_DOUBLE_EQ(manual.Total(), 100);
    ASSERT_TRUE(manual.Confirmo());
    EXPECT_EQ(referencia("0001"), QStringLiteral("DP/00000777"));
    EXPECT_EQ(referencia("0003"), QStringLiteral("DP/00000777"));
    EXPECT_EQ(referencia("0002"), QStringLiteral("GB/00000002"));
    // Confirming takes the settled lines out of both arrays and leaves no book line chosen, so the
    // positions of the remaining statement lines change.
    EXPECT_EQ(RenglonesMovimientos.Cantidad, 0);
    EXPECT_EQ(extractoQueda(), (QStringList{"0002", "0004"}));
    EXPECT_EQ(manual.Elegido(), -1);
    EXPECT_EQ(sello(QStringLiteral("00000001")), QStringLiteral("<vacía>"))
        << "the next automatic update stamps it";

    // That update now finds the pair by its reference.
    Conciliacion::Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("4"));
    ASSERT_TRUE(Conciliacion::ApareoMovimientos(c));
    EXPECT_EQ(sello(QStringLiteral("00000001")), kExtracto.toString(Qt::ISODate));
}

TEST_P(ConciliacionManualDe, UnTotalDistintoOUnaMarcaDeshechaNoConfirmanNada)
{
    EXPECT_FALSE(manual.Marco(0)) << "no book line chosen yet";
    ASSERT_TRUE(manual.Elijo(0));
    // Position 3 is the credit of 99.99. One cent short of 100 is already enough for the
    // confirmation to refuse.
    ASSERT_TRUE(manual.Marco(3));
    EXPECT_DOUBLE_EQ(manual.Total(), 99.99);
    EXPECT_FALSE(manual.Confirmo());
    // The same call marks and unmarks, and returns true both times.
    ASSERT_TRUE(manual.Marco(1));
    ASSERT_TRUE(manual.Marco(1));
    EXPECT_DOUBLE_EQ(manual.Total(), 99.99) << "marked twice, the charge is out again";
    EXPECT_EQ(RenglonesExtracto[1].Marca, QStringLiteral(" "));
    EXPECT_EQ(RenglonesExtracto[3].Marca, QStringLiteral("<")) << "the marks stay to be mended";
    manual.Cancelo();
    EXPECT_EQ(RenglonesExtracto[3].Marca, QStringLiteral(" "));
    EXPECT_EQ(referencia("0004"), QStringLiteral("ZZ/00000004"));
    EXPECT_EQ(RenglonesExtracto.Cantidad, 4);
}

TEST_P(ConciliacionManualDe, ElIgualSeBuscaDelOtroLadoConElImporteExacto)
{
    EXPECT_EQ(manual.Igual(0), -1) << "no credit of exactly 100";
    // Only the array is changed here, not the stored row, so the search is seen to work on the
    // array.
    RenglonesExtracto[3].Importe = 100;
    EXPECT_EQ(manual.Igual(0), 3);
    RenglonesExtracto[3].DH = QStringLiteral("D");
    EXPECT_EQ(manual.Igual(0), -1) << "a debit is the same side as a book debit";
}

TEST_P(ConciliacionManualDe, UnaEscrituraQueFallaOUnaLineaCambiadaNoDejanNadaEscrito)
{
    ASSERT_TRUE(manual.Elijo(0));
    ASSERT_TRUE(manual.Marco(0));
    ASSERT_TRUE(manual.Marco(2));
    {
        // The second statement sent through the connection fails. The block ends before the rows
        // are read back, so those reads do not pass through the failing connection.
        ConexionQueFalla falla(*ConexionGestion, 2);
        EXPECT_FALSE(manual.Confirmo());
        EXPECT_TRUE(falla.fallo());
    }
    // Both lines must show their old reference, including one that was written before the failure.
    EXPECT_EQ(referencia("0001"), QStringLiteral("ZZ/00000001"));
    EXPECT_EQ(referencia("0003"), QStringLiteral("ZZ/00000003"));
    EXPECT_EQ(RenglonesExtracto.Cantidad, 4);
    // The marks outlive the failed confirmation, and the second Confirmo below relies on them.
    EXPECT_EQ(RenglonesExtracto[0].Marca, QStringLiteral("<"));

    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // The array still holds 00000003 for this line, so the next confirmation works from a reading
    // that is out of date.
    otro.actuo([] {
        EXPECT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE EXTRACTI SET NROCOMP='00000009' WHERE RNG='0003'"), {}));
    });
    dialogos.olvido();
    EXPECT_FALSE(manual.Confirmo());
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para "
                          "volver a intentar."});
    EXPECT_EQ(referencia("0001"), QStringLiteral("ZZ/00000001"));
    EXPECT_EQ(referencia("0003"), QStringLiteral("ZZ/00000009"));
}

TMOX_MOTORES_DE_PRUEBA(ConciliacionManualDe);

} // namespace
