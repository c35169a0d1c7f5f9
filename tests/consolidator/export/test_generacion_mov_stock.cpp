// The stock movement export, the company on SQLite and on PostgreSQL: the code lists of each
// house type, a branch sending every stock voucher of the codes and the central house only the
// receiving deposit's items of its transfers, the stamps of what was copied alone, the
// transfer conditions, vouchers kept in the file, a run cancelled between vouchers, and the
// window's checks.

#include "BaseTemporaria.h"
#include "ComboMultiColumna.h"
#include "ComprobantesStock.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FRMGeneracionMovStock.h"
#include "FRMPathBD.h"
#include "GeneracionMovStock.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using Consolidador::ConexionTemporaria;
using Consolidador::GeneracionMovStock;
using Consolidador::PasoExportacion;

const QDate kDia(2026, 12, 1);

QString codigo(const char *tipo, const char *efecto)
{
    return QString(QStringLiteral("Mov ") + QString::fromLatin1(tipo)).leftJustified(15) +
           QString::fromLatin1(tipo) + QStringLiteral("    ") + QString::fromLatin1(efecto) +
           QStringLiteral("NN");
}

class GeneracionDeMovimientos : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        casa = DatosGenerales.CentralSucursal;
        const std::pair<const char *, QString> codigos[] = {
            {"CP", codigo("CP", "E")}, {"FC", codigo("FC", "S")}, {"RE", codigo("RE", "S")},
            {"TR", codigo("VM", "T")}, {"XX", codigo("AI", " ")},
        };
        for (const auto &[clave, funcion] : codigos)
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121%1','%2')")
                        .arg(QString::fromLatin1(clave), funcion));
        for (const char *deposito : {"01", "02"})
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI151%1','Deposito "
                                   "%1')")
                        .arg(QString::fromLatin1(deposito)));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,NROSERIE) VALUES "
                               "('A1','Tornillo','N'), ('S1','Motor','S')"));
        // A receipt with a serial-numbered item, a transfer from 01 to 02, an invoice, a delivery
        // note to a customer and one without, and a receipt of the day after.
        comprobante("CP", "000000000001", "", {{"0001", "01", "A1"}, {"0002", "01", "S1"}});
        ejecuto(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,"
                               "ARTICULO) VALUES ('2026-12-01','CP','000000000001','R','0002',"
                               "'X-1','S1')"));
        ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES "
                               "('S1','X-1','01')"));
        comprobante("TR", "000000000002", "", {{"0001", "01", "A1"}, {"0002", "02", "A1"}});
        comprobante("FC", "000000000003", "", {{"0001", "01", "A1"}});
        comprobante("RE", "000000000004", "C01", {{"0001", "01", "A1"}});
        comprobante("RE", "000000000005", "", {{"0001", "01", "A1"}});
        comprobante("CP", "000000000006", "", {{"0001", "01", "A1"}}, "2026-12-02");
        ASSERT_TRUE(abroTemporaria("G"));
    }
    void TearDown() override
    {
        DatosGenerales.CentralSucursal = casa;
        TemporariaDePrueba::TearDown();
    }

    struct Renglon
    {
        const char *item;
        const char *deposito;
        const char *articulo;
    };
    void comprobante(const char *codmov, const char *numero, const char *cliente,
                     const QList<Renglon> &items, const char *fecha = "2026-12-01")
    {
        const QString clave = QStringLiteral("'%1','%2','%3','R'")
                                  .arg(QString::fromLatin1(fecha), QString::fromLatin1(codmov),
                                       QString::fromLatin1(numero));
        ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) "
                               "VALUES (%1,'%2')")
                    .arg(clave, QString::fromLatin1(cliente)));
        for (const Renglon &r : items)
            ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "REGISTRO,ARTICULO,SIGNO,UNIDADES) VALUES (%1,'%2','%3','%4',1,"
                                   "1)")
                        .arg(clave, QString::fromLatin1(r.item), QString::fromLatin1(r.deposito),
                             QString::fromLatin1(r.articulo)));
    }

    GeneracionMovStock::Seleccion seleccion(const char *casa, const char *deposito = "")
    {
        DatosGenerales.CentralSucursal = QString::fromLatin1(casa);
        GeneracionMovStock::Seleccion s;
        s.tipoCasa = QString::fromLatin1(casa);
        s.desde = kDia;
        s.hasta = kDia;
        s.codigoDesde = QStringLiteral("CP");
        s.codigoHasta = QStringLiteral("TR");
        s.deposito = QString::fromLatin1(deposito);
        return s;
    }
    PasoExportacion::Fin exporto(GeneracionMovStock &movimientos,
                                 const GeneracionMovStock::Seleccion &s)
    {
        PasoExportacion paso(QStringLiteral("Generación Movimientos de Stock"));
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        return movimientos.Corro(paso, s);
    }

    // The file emptied as a clearing answer empties it.
    void vacioArchivo()
    {
        for (const QString &tabla : Consolidador::ComprobantesStock::Tablas())
            enTemporaria(QStringLiteral("DELETE FROM ") + tabla);
    }
    QStringList items()
    {
        return deArchivo(QStringLiteral(
            "SELECT CODMOV || NROCOMP || '/' || ITEM FROM ITITEMS ORDER BY NROCOMP, ITEM"));
    }
    QStringList sellados()
    {
        return columna(QStringLiteral(
            "SELECT 'C' || CODMOV || NROCOMP FROM ITCABEZA WHERE FECTRANS IS NOT NULL UNION ALL "
            "SELECT 'I' || CODMOV || NROCOMP || '/' || ITEM FROM ITITEMS WHERE FECTRANS IS NOT "
            "NULL ORDER BY 1"));
    }

    QStringList cabezasSelladas()
    {
        return columna(QStringLiteral("SELECT CODMOV || NROCOMP FROM ITCABEZA WHERE FECTRANS IS "
                                      "NOT NULL ORDER BY NROCOMP"));
    }

    QString casa;
};

TEST_P(GeneracionDeMovimientos, LaSucursalOfreceTodoCodigoDeStockYLaCasaCentralLasTransferencias)
{
    EXPECT_EQ(GeneracionMovStock::Codigos(QStringLiteral("S")),
              (QStringList{"CP;Mov CP", "RE;Mov RE", "TR;Mov VM"}));
    EXPECT_EQ(GeneracionMovStock::Codigos(QStringLiteral("C")), QStringList{"TR;Mov VM"});
    EXPECT_TRUE(GeneracionMovStock::Codigos(QStringLiteral("X")).isEmpty());
}

TEST_P(GeneracionDeMovimientos, LaSucursalCopiaCadaComprobanteDeStockEnteroYSellaSoloLoCopiado)
{
    GeneracionMovStock movimientos;
    ASSERT_EQ(exporto(movimientos, seleccion("S")), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(movimientos.Copiados(), 3);
    // Not the invoice (no stock kind), not the delivery note to a customer, not the day after.
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT CODMOV || NROCOMP FROM ITCABEZA ORDER BY NROCOMP")),
              (QStringList{"CP000000000001", "TR000000000002", "RE000000000005"}));
    EXPECT_EQ(items(),
              (QStringList{"CP000000000001/0001", "CP000000000001/0002", "TR000000000002/0001",
                           "TR000000000002/0002", "RE000000000005/0001"}));
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NROSERIE || ITEM FROM ITSERIE")),
              QStringList{QStringLiteral("X-10002")});
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NUMERO || DEPOSITO FROM NROSERIE")),
              QStringList{QStringLiteral("X-101")});
    // Each article once.
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NUMERO FROM ARTICULO ORDER BY NUMERO")),
              (QStringList{"A1", "S1"}));
    // The file's rows as they were before their stamp.
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE FECTRANS IS NOT NULL")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(sellados(),
              (QStringList{"CCP000000000001", "CRE000000000005", "CTR000000000002",
                           "ICP000000000001/0001", "ICP000000000001/0002", "IRE000000000005/0001",
                           "ITR000000000002/0001", "ITR000000000002/0002"}));

    // Not transferred: nothing left. Transferred: the same vouchers again, their stamps kept.
    const QStringList fechas = columna(QStringLiteral(
        "SELECT CAST(FECTRANS AS VARCHAR(30)) FROM ITCABEZA WHERE FECTRANS IS NOT NULL ORDER BY "
        "NROCOMP"));
    vacioArchivo();
    GeneracionMovStock otra;
    ASSERT_EQ(exporto(otra, seleccion("S")), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(otra.Copiados(), 0);
    auto transmitidos = seleccion("S");
    transmitidos.condicion = QStringLiteral("T");
    GeneracionMovStock tercera;
    ASSERT_EQ(exporto(tercera, transmitidos), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(tercera.Copiados(), 3);
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(FECTRANS AS VARCHAR(30)) FROM ITCABEZA WHERE "
                                     "FECTRANS IS NOT NULL ORDER BY NROCOMP")),
              fechas);
}

TEST_P(GeneracionDeMovimientos, LaCasaCentralCopiaSoloLosItemsDelDepositoReceptor)
{
    GeneracionMovStock movimientos;
    ASSERT_EQ(exporto(movimientos, seleccion("C", "02")), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(items(), QStringList{QStringLiteral("TR000000000002/0002")});
    // The other deposit's item stays unsent.
    EXPECT_EQ(sellados(), (QStringList{"CTR000000000002", "ITR000000000002/0002"}));
    // A receiving deposit without items of the transfer: nothing of it.
    vacioArchivo();
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET FECTRANS=NULL"));
    ejecuto(QStringLiteral("UPDATE ITITEMS SET FECTRANS=NULL"));
    GeneracionMovStock otra;
    ASSERT_EQ(exporto(otra, seleccion("C", "03")), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(otra.Copiados(), 0);
    EXPECT_TRUE(sellados().isEmpty());
}

TEST_P(GeneracionDeMovimientos, UnComprobanteQueElArchivoConservaNoSeCopiaNiSeSella)
{
    for (const QString &tabla : Consolidador::ComprobantesStock::Tablas())
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(tabla), QStringLiteral("S"));
    enTemporaria(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA) VALUES "
                                "('2026-12-01','TR','000000000002','R')"));
    GeneracionMovStock movimientos;
    PasoExportacion paso(QStringLiteral("Generación Movimientos de Stock"));
    // Keep the file's rows.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ASSERT_EQ(movimientos.Corro(paso, seleccion("S")), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(movimientos.Copiados(), 2);
    EXPECT_TRUE(items().filter(QStringLiteral("TR")).isEmpty());
    EXPECT_EQ(cabezasSelladas(), (QStringList{"CP000000000001", "RE000000000005"}));
}

TEST_P(GeneracionDeMovimientos, CancelarEnUnComprobanteDejaLosAnterioresEnterosYSellados)
{
    GeneracionMovStock movimientos;
    PasoExportacion paso(QStringLiteral("Generación Movimientos de Stock"));
    // Asked before each voucher read, in key order: the receipt, the invoice, the two delivery
    // notes, then the transfer, where the user cancels.
    int preguntas = 0;
    paso.AlPedirCancelacion([&preguntas] { return ++preguntas == 5; });
    dialogos.respondo(Dialogos::Respuesta::Si); // sure to cancel
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ASSERT_EQ(movimientos.Corro(paso, seleccion("S")), PasoExportacion::Fin::Interrumpido);
    EXPECT_EQ(movimientos.Copiados(), 2);
    EXPECT_EQ(items(),
              (QStringList{"CP000000000001/0001", "CP000000000001/0002", "RE000000000005/0001"}));
    EXPECT_EQ(cabezasSelladas(), (QStringList{"CP000000000001", "RE000000000005"}));
    EXPECT_TRUE(sellados().filter(QStringLiteral("TR")).isEmpty());
}

TEST_P(GeneracionDeMovimientos, LaVentanaPideElDepositoYElRangoYCierraSinTipoDeCasa)
{
    DatosGenerales.CentralSucursal = QStringLiteral("C");
    {
        Consolidador::FRMGeneracionMovStock ventana;
        ventana.show();
        EXPECT_EQ(ventana.DesdeCodigo()->count(), 1);
        EXPECT_EQ(ventana.Deposito()->count(), 2);
        EXPECT_TRUE(ventana.Deposito()->isEnabled());
        EXPECT_EQ(ventana.DesdeFecha()->Valor(), QDate::currentDate());
        EXPECT_TRUE(ventana.Condicion(0)->isChecked());
        ventana.Deposito()->setCurrentIndex(-1);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        ventana.BotonAceptar()->click();
        EXPECT_EQ(dialogos.textos().value(0),
                  QStringLiteral("Falta Seleccionar el Deposito Receptor"));
        ventana.Deposito()->setCurrentIndex(1);
        ventana.DesdeCodigo()->setCurrentIndex(-1);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        ventana.BotonAceptar()->click();
        EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Rango de Códigos Erróneo"));
        EXPECT_TRUE(ventana.isVisible());
    }
    DatosGenerales.CentralSucursal = QStringLiteral("S");
    {
        Consolidador::FRMGeneracionMovStock ventana;
        ventana.show();
        EXPECT_EQ(ventana.DesdeCodigo()->count(), 3);
        EXPECT_EQ(ventana.HastaCodigo()->currentIndex(), 2);
        EXPECT_FALSE(ventana.Deposito()->isEnabled());
        // The whole day's vouchers through the window.
        ventana.DesdeFecha()->setValor(kDia);
        ventana.HastaFecha()->setValor(kDia);
        ConexionTemporaria->CloseDB();
        alMostrarse<Consolidador::FRMPathBD>(
            [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
        dialogos.respondo(Dialogos::Respuesta::Si); // the file there is deleted
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        ventana.BotonAceptar()->click();
        EXPECT_EQ(ventana.Final(), PasoExportacion::Fin::Terminado)
            << dialogos.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(cabezasSelladas().size(), 3);
    }
    DatosGenerales.CentralSucursal = QString();
    Consolidador::FRMGeneracionMovStock ventana;
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ventana.show();
    EXPECT_TRUE(QTest::qWaitFor([&ventana] { return !ventana.isVisible(); }));
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("Datos Generales Incompletos. Entre a Opciones/Datos Generales en el "
                             "sistema de gestión y complete el dato Tipo de Casa."));
}

TMOX_MOTORES_DE_PRUEBA(GeneracionDeMovimientos);

} // namespace
