// The maintenance of credit invoices on each engine: cancelling those chosen or all of one
// invoice whatever their state, the purge of the range last read and its question, and a
// failure undoing the whole run even with the company's transactions off.

#include "BaseDePrueba.h"
#include "ClsFaccred.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "ProcesoFacturasCredito.h"
#include "clsConexion.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

namespace ProcFC = ProcesoFacturasCredito;

class ProcesoFacturas : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Invoice 10 of customer 1 in three credit invoices, one of them signed; invoice 11 of
        // the same customer; invoice 20 of customer 2, issued later.
        factura("0000001", "000100000001", "000100000010", "EMITIDA", QDate(2026, 3, 1));
        factura("0000001", "000100000002", "000100000010", "FIRMADA", QDate(2026, 3, 1));
        factura("0000001", "000100000003", "000100000010", "EMITIDA", QDate(2026, 3, 1));
        factura("0000001", "000100000004", "000100000011", "ANULADA", QDate(2026, 3, 2));
        factura("0000002", "000100000005", "000100000020", "EMITIDA", QDate(2026, 5, 1));
    }
    void factura(const char *cliente, const char *numero, const char *factura, const char *estado,
                 const QDate &emision)
    {
        ClsFaccred f;
        f.setConexionActiva(*ConexionGestion);
        f.setCLIENTE(QString::fromLatin1(cliente));
        f.setNUMERO(QString::fromLatin1(numero));
        f.setFACTURA(QString::fromLatin1(factura));
        f.setCODFACTURA(QStringLiteral("FA"));
        f.setRAZSOCIAL(QStringLiteral("Cliente ") + QLatin1String(cliente));
        f.setEstado(QString::fromLatin1(estado));
        f.setFECEMISION(emision);
        ASSERT_TRUE(f.Grabar(QStringLiteral("I")));
    }
    QStringList estados()
    {
        return columna(QStringLiteral("SELECT ESTADO FROM FACCRED ORDER BY NUMERO"));
    }
    static ProcFC::Fila fila(const char *cliente, const char *numero, const char *factura)
    {
        return {QString::fromLatin1(cliente), QString::fromLatin1(numero),
                QString::fromLatin1(factura), QStringLiteral("FA"),
                QStringLiteral("Cliente ") + QLatin1String(cliente)};
    }
};

TEST_P(ProcesoFacturas, AnulaLasElegidasCualquieraSeaSuEstado)
{
    const std::vector<ProcFC::Fila> elegidas{fila("0000001", "000100000002", "000100000010"),
                                             fila("0000002", "000100000005", "000100000020")};
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(ProcFC::AnuloSeleccionadas(elegidas));
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "FIRMADA", "EMITIDA", "ANULADA", "EMITIDA"}));

    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ProcFC::AnuloSeleccionadas(elegidas));
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "ANULADA", "EMITIDA", "ANULADA", "ANULADA"}));

    dialogos.olvido();
    EXPECT_FALSE(ProcFC::AnuloSeleccionadas({}));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No se ha seleccionado ningúna Factura de Crédito.")});
}

TEST_P(ProcesoFacturas, AnulaPorFacturaSoloConUnaElegida)
{
    dialogos.olvido();
    EXPECT_FALSE(ProcFC::AnuloPorFactura({fila("0000001", "000100000001", "000100000010"),
                                          fila("0000001", "000100000004", "000100000011")}));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Se ha seleccionado mas de una Factura para Anular, "
                                         "seleccione sólo una.")});
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "FIRMADA", "EMITIDA", "ANULADA", "EMITIDA"}));

    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ProcFC::AnuloPorFactura({fila("0000001", "000100000001", "000100000010")}));
    EXPECT_EQ(dialogos.textos().first(),
              QStringLiteral("Está seguro que desea Anular las Facturas de Crédito "
                             "correspondientes a la Factura 000100000010 del Cliente Cliente "
                             "0000001."));
    EXPECT_EQ(estados(), (QStringList{"ANULADA", "ANULADA", "ANULADA", "ANULADA", "EMITIDA"}));
}

TEST_P(ProcesoFacturas, UnaFallaDeshaceTodaLaAnulacion)
{
    // Forced: the company's switch does not leave the first row cancelled.
    ConexionGestion->Transacciones = false;
    {
        ConexionQueFalla falla(*ConexionGestion, 2);
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_FALSE(ProcFC::AnuloSeleccionadas({fila("0000001", "000100000001", "000100000010"),
                                                 fila("0000001", "000100000003", "000100000010")}));
        EXPECT_TRUE(falla.fallo());
    }
    ConexionGestion->Transacciones = true;
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "FIRMADA", "EMITIDA", "ANULADA", "EMITIDA"}));
}

TEST_P(ProcesoFacturas, DepuraElRangoLeidoYDiceCuantas)
{
    const ProcFC::Rango leido{QStringLiteral("0000001"), {}, QDate(2026, 3, 1), QDate(2026, 3, 31)};
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(ProcFC::Depuro(leido));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().endsWith(
        QStringLiteral("Se depurarán 4 Facturas de Crédito, 3 de ellas todavía EMITIDAS o "
                       "FIRMADAS.")))
        << dialogos.textos().first().toStdString();
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Depurar Facturas de Crédito"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 5);

    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ProcFC::Depuro(leido));
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM FACCRED")),
              QStringList{QStringLiteral("000100000005")});
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado"));

    // Nothing chosen reaches every row.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ProcFC::Depuro({}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 0);
}

TEST_P(ProcesoFacturas, LaCondicionLigaSusValores)
{
    const ProcFC::Condicion c = ProcFC::CondicionDe(
        {QStringLiteral("0000001"), QStringLiteral("00000' OR '1'='1"), QDate(2026, 1, 1), {}});
    EXPECT_FALSE(c.texto.contains(QLatin1Char('\''))) << c.texto.toStdString();
    EXPECT_EQ(c.valores.size(), 3);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(
        ProcFC::Depuro({QStringLiteral("0000001"), QStringLiteral("00000' OR '1'='1"), {}, {}}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 5);
}

TMOX_MOTORES_DE_PRUEBA(ProcesoFacturas);

} // namespace
