// The daily sales export, the company on SQLite and on PostgreSQL: the vouchers of the period
// with their items, serials and serial masters, the codes, kinds and customerless delivery
// notes skipped and left unstamped, the customer current account after them, a voucher the
// kept file already holds skipped and unstamped, a stop inside a voucher, and the window.

#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FRMGeneracionFacturacion.h"
#include "FRMPathBD.h"
#include "GeneracionFacturacion.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Consolidador::ConexionTemporaria;
using Consolidador::GeneracionFacturacion;
using Consolidador::PasoExportacion;
using Fin = Consolidador::PasoExportacion::Fin;

class GeneracionDeFacturacion : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        DatosGenerales.HistorialSerie = QStringLiteral("S");
        ASSERT_TRUE(abroTemporaria("G"));
        // Voucher codes: the name in 15 characters, then the kind.
        for (const auto &[codigo, tipo] :
             {std::pair{"FC", "FC"}, std::pair{"RE", "RE"}, std::pair{"IN", "IN"}})
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121%1','%2')")
                        .arg(QString::fromLatin1(codigo),
                             QStringLiteral("Comprobante").leftJustified(15) +
                                 QString::fromLatin1(tipo)));
        // An invoice of two items, the first with two serials; a delivery note to a customer
        // that names one of them again; a delivery note without a customer; a code the company
        // lacks; a stock entry; an invoice before the period.
        comprobante("2026-12-01", "FC", "000100000001", "0001", 2);
        serie("2026-12-01", "FC", "000100000001", "0001", "S1");
        serie("2026-12-01", "FC", "000100000001", "0001", "S2");
        comprobante("2026-12-02", "RE", "000100000002", "0001", 1);
        serie("2026-12-02", "RE", "000100000002", "0001", "S1");
        comprobante("2026-12-02", "RE", "000100000003", "", 1);
        comprobante("2026-12-03", "ZZ", "000100000004", "0001", 1);
        comprobante("2026-12-03", "IN", "000100000005", "", 1);
        comprobante("2026-11-30", "FC", "000100000006", "0001", 1);
        for (const char *numero : {"S1", "S2"})
            ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO) VALUES ('A1','%1')")
                        .arg(QString::fromLatin1(numero)));
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECEMISION,"
                               "LETRA,NROREAL) VALUES ('0001','000100000001','FC','2026-12-01',"
                               "'A','000100000001')"));
    }
    void TearDown() override
    {
        DatosGenerales.HistorialSerie.clear();
        TemporariaDePrueba::TearDown();
    }

    void comprobante(const char *fecha, const char *codigo, const char *numero, const char *cliente,
                     int items)
    {
        const QString clave = QStringLiteral("'%1','%2','%3','A'")
                                  .arg(QString::fromLatin1(fecha), QString::fromLatin1(codigo),
                                       QString::fromLatin1(numero));
        ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) "
                               "VALUES (%1,'%2')")
                    .arg(clave, QString::fromLatin1(cliente)));
        for (int item = 1; item <= items; ++item)
            ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO) VALUES (%1,'%2','A%2')")
                        .arg(clave, QString::number(item).rightJustified(4, u'0')));
    }
    void serie(const char *fecha, const char *codigo, const char *numero, const char *item,
               const char *nroserie)
    {
        ejecuto(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "NROSERIE,ARTICULO) VALUES ('%1','%2','%3','A','%4','%5','A1')")
                    .arg(QString::fromLatin1(fecha), QString::fromLatin1(codigo),
                         QString::fromLatin1(numero), QString::fromLatin1(item),
                         QString::fromLatin1(nroserie)));
    }

    static GeneracionFacturacion diciembre(const char *condicion, bool cuenta)
    {
        GeneracionFacturacion f;
        f.desde = QDate(2026, 12, 1);
        f.hasta = QDate(2026, 12, 31);
        f.condicion = QString::fromLatin1(condicion);
        f.cuenta = cuenta;
        return f;
    }
    PasoExportacion::Fin exporto(const GeneracionFacturacion &f, PasoExportacion *paso = nullptr)
    {
        PasoExportacion propio(QStringLiteral("Generación de Facturacion Diaria"));
        PasoExportacion &p = paso ? *paso : propio;
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        return p.Corro(f.Tablas(), QStringLiteral("ITCABEZA"), f.Copias(),
                       f.cuenta ? QStringList{QStringLiteral("CTACLI")} : QStringList{});
    }

    // The file's vouchers, items ("number/item"), serials and serial masters.
    static QStringList archivo()
    {
        return deArchivo(QStringLiteral("SELECT 'cabeza ' || NROCOMP FROM ITCABEZA ORDER BY "
                                        "NROCOMP")) +
               deArchivo(QStringLiteral("SELECT 'item ' || NROCOMP || '/' || ITEM FROM ITITEMS "
                                        "ORDER BY NROCOMP, ITEM")) +
               deArchivo(QStringLiteral("SELECT 'serie ' || NROCOMP || '/' || NROSERIE FROM "
                                        "ITSERIE ORDER BY NROCOMP, NROSERIE")) +
               deArchivo(QStringLiteral("SELECT 'maestro ' || NUMERO FROM NROSERIE ORDER BY "
                                        "NUMERO"));
    }
    // The numbers of the company's vouchers that carry a stamp.
    QStringList estampados()
    {
        return columna(QStringLiteral(
            "SELECT NROCOMP FROM ITCABEZA WHERE FECTRANS IS NOT NULL ORDER BY NROCOMP"));
    }
};

const QStringList kEnviados = {"cabeza 000100000001",
                               "cabeza 000100000002",
                               "item 000100000001/0001",
                               "item 000100000001/0002",
                               "item 000100000002/0001",
                               "serie 000100000001/S1",
                               "serie 000100000001/S2",
                               "serie 000100000002/S1",
                               "maestro S1",
                               "maestro S2"};

TEST_P(GeneracionDeFacturacion, LasVentasDelPeriodoConItemsYSeriesYLaCuentaDespues)
{
    ASSERT_EQ(exporto(diciembre("S", true)), Fin::Terminado)
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    // The serial both vouchers name is one master row.
    EXPECT_EQ(archivo(), kEnviados);
    // The skipped vouchers stay unstamped, offered again by the next export.
    EXPECT_EQ(estampados(), (QStringList{"000100000001", "000100000002"}));
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP")),
              QStringList{"000100000001"});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE FECTRANS IS NULL")),
              QStringList{"0"});
    // The file names the run as the export of both the vouchers and the account.
    EXPECT_EQ(
        deArchivo(QStringLiteral("SELECT PASO FROM TRASPASOS WHERE FIN IS NOT NULL ORDER BY PASO")),
        (QStringList{"CTACLI", "ITCABEZA"}));

    // Without serials per item, and without the account, only headers and items travel.
    DatosGenerales.HistorialSerie = QStringLiteral("N");
    dialogos.respondo(Dialogos::Respuesta::Si); // the file's rows cleared
    ASSERT_EQ(exporto(diciembre("T", false)), Fin::Terminado);
    EXPECT_EQ(archivo(), kEnviados.mid(0, 5));
    // The account's rows are left as the first run wrote them.
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP")), QStringList{"1"});
}

TEST_P(GeneracionDeFacturacion, ConservandoElArchivoUnComprobanteQueYaTieneSeSaltaSinEstamparse)
{
    ASSERT_EQ(exporto(diciembre("S", false)), Fin::Terminado);
    // The invoice's stamp lost (a roll back elsewhere); a new invoice of the period.
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET FECTRANS=NULL WHERE NROCOMP='000100000001'"));
    comprobante("2026-12-04", "FC", "000100000007", "0001", 1);
    dialogos.respondo(Dialogos::Respuesta::No); // the file's rows kept
    ASSERT_EQ(exporto(diciembre("S", false)), Fin::Terminado);
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NROCOMP FROM ITCABEZA ORDER BY NROCOMP")),
              (QStringList{"000100000001", "000100000002", "000100000007"}));
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")), QStringList{"4"});
    EXPECT_EQ(estampados(), (QStringList{"000100000002", "000100000007"}));
}

TEST_P(GeneracionDeFacturacion, UnSiEntreLosItemsDejaEnElArchivoSoloComprobantesEnteros)
{
    PasoExportacion paso(QStringLiteral("Generación de Facturacion Diaria"));
    paso.AlMostrar([&paso](int etiqueta, const QString &texto) {
        if (etiqueta == 1 && texto == QLatin1String("A-000100000002"))
            paso.Cancelo();
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_EQ(exporto(diciembre("S", true), &paso), Fin::Interrumpido);
    EXPECT_EQ(dialogos.textos().constLast(), QStringLiteral("Proceso Interrumpido"));
    // Asked before the delivery note's first item: none of it went, nor was it stamped.
    EXPECT_EQ(archivo(), (QStringList{"cabeza 000100000001", "item 000100000001/0001",
                                      "item 000100000001/0002", "serie 000100000001/S1",
                                      "serie 000100000001/S2", "maestro S1", "maestro S2"}));
    EXPECT_EQ(estampados(), QStringList{"000100000001"});
    // Nor did the account follow; the file says the export did not end.
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP")), QStringList{"0"});
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM TRASPASOS WHERE FIN IS NULL")),
              QStringList{"2"});
}

TEST_P(GeneracionDeFacturacion, LaVentanaHabilitaLaSucursalConLaCuentaYExportaSinElla)
{
    ConexionTemporaria->CloseDB();
    alMostrarse<Consolidador::FRMPathBD>(
        [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
    dialogos.respondo(Dialogos::Respuesta::Si); // the file exists: emptied
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::FRMGeneracionFacturacion ventana;
    ventana.show();
    EXPECT_TRUE(ventana.GeneraCtaCte()->isChecked());
    EXPECT_TRUE(ventana.Sucursal()->isEnabled());
    ventana.Sucursal()->setText(QStringLiteral("7"));
    ventana.GeneraCtaCte()->click();
    EXPECT_FALSE(ventana.Sucursal()->isEnabled());
    EXPECT_TRUE(ventana.Exportacion().sucursal.isEmpty());
    ventana.DesdeFecha()->setValor(QDate(2026, 12, 1));
    ventana.HastaFecha()->setValor(QDate(2026, 12, 31));
    ventana.BotonAceptar()->click();
    ASSERT_EQ(ventana.Final(), Fin::Terminado)
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(archivo(), kEnviados);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE FECTRANS IS NULL")),
              QStringList{"1"});
}

TMOX_MOTORES_DE_PRUEBA(GeneracionDeFacturacion);

} // namespace
