// The supplier current-account import, the company on SQLite and on PostgreSQL: the kinds the
// boxes admit, a document whose condition the company lacks, a condition flagged "S", a payment
// order applied to two invoices already in the company rebuilding both heads, the expense
// allocations only when asked, a file without one of the tables refused before its first
// voucher, a second run that finds every voucher there, and the window's boxes.

#include "ActualizacionCuenta.h"
#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "FRMActualizacionCuenta.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <QCheckBox>

namespace {

using Consolidador::ActualizacionCuenta;
using Consolidador::LadoCuenta;
using Consolidador::PasoImportacion;

class ActualizacionDeCuentasDeProveedores : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
        for (const QString &tabla : LadoCuenta::Proveedores().Tablas())
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(tabla), QStringLiteral("S"));
        // Voucher codes: the name in 15 characters, then the kind.
        for (const char *codigo : {"FP", "CP", "OP", "DA", "FC"})
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121%1','%2')")
                        .arg(QString::fromLatin1(codigo),
                             QStringLiteral("Comprobante").leftJustified(15) +
                                 QString::fromLatin1(codigo)));
        // Purchase conditions: the name in 30 characters, then the flag.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI081001','%1N')")
                    .arg(QStringLiteral("Contado").leftJustified(30)));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI081009','%1S')")
                    .arg(QStringLiteral("Sin saldo").leftJustified(30)));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('P01','Uno')"));
        // Two invoices already in the company, of 100 and 50.
        for (const auto &[interno, total] :
             {std::pair{"000100000001", 100}, std::pair{"000100000002", 50}}) {
            ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,FECEMISION,"
                                   "FECCONTAB,LETRA,NROREAL,CONDCOMPRA,SIGNOSALDO) VALUES "
                                   "('P01','%1','FP','2026-12-01','2026-12-01','A','%1','001',1)")
                        .arg(QString::fromLatin1(interno)));
            ejecuto(
                QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,NROINTERNO,FECCONTAB,SIGNO,SIGNOSALDO,TOTALML,"
                               "TOTALME,SALDOML,SALDOME) VALUES ('P01','%1','FP','000000000000',"
                               "'FP','%1','2026-12-01',1,1,%2,0,%2,0)")
                    .arg(QString::fromLatin1(interno))
                    .arg(total));
        }

        // The file: a payment order of 120 applied 100 to the first invoice and 20 to the
        // second; an invoice without balance with its rate, perception and allocation; a
        // document whose condition the company lacks; a credit note; and three the checks
        // refuse.
        comprobante("P01", "000100000003", "OP", "");
        cabeza("P01", "000100000003", "OP", -1, 120);
        aplicacion("000100000001", "000100000003", "OP", 100);
        aplicacion("000100000002", "000100000003", "OP", 20);
        comprobante("P01", "000100000004", "FP", "009");
        cabeza("P01", "000100000004", "FP", 1, 70);
        const QString clave = QStringLiteral("'P01','000100000004','FP'");
        enTemporaria(QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA) "
                                    "VALUES (%1,'1')")
                         .arg(clave));
        enTemporaria(QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,"
                                    "JURISDICCION) VALUES (%1,'01')")
                         .arg(clave));
        enTemporaria(QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON) "
                                    "VALUES (%1,'001'), (%1,'002')")
                         .arg(clave));
        comprobante("P01", "000100000005", "DA", "777");
        cabeza("P01", "000100000005", "DA", 1, 30);
        comprobante("P01", "000100000006", "CP", "001");
        cabeza("P01", "000100000006", "CP", -1, 10);
        comprobante("P01", "000100000007", "FP", "777");
        comprobante("P01", "000100000008", "ZZ", "001");
        comprobante("P09", "000100000009", "FP", "001");
        comprobante("P01", "000100000010", "FC", "001");
        Consolidador::ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
    }

    void comprobante(const char *proveedor, const char *interno, const char *codigo,
                     const char *condicion)
    {
        enTemporaria(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,"
                                    "FECEMISION,FECCONTAB,LETRA,NROREAL,CONDCOMPRA,SIGNOSALDO) "
                                    "VALUES ('%1','%2','%3','2026-12-02','2026-12-02','A','%2',"
                                    "'%4',1)")
                         .arg(QString::fromLatin1(proveedor), QString::fromLatin1(interno),
                              QString::fromLatin1(codigo), QString::fromLatin1(condicion)));
    }
    void cabeza(const char *proveedor, const char *interno, const char *codigo, int signo,
                double total)
    {
        fila(proveedor, interno, codigo, "000000000000", codigo, interno, signo, total);
    }
    void aplicacion(const char *factura, const char *interno, const char *codigo, double total)
    {
        fila("P01", factura, "FP", interno, codigo, interno, -1, total);
    }
    void fila(const char *proveedor, const char *cabeza, const char *codCabeza,
              const char *aplicado, const char *codAplicad, const char *interno, int signo,
              double total)
    {
        enTemporaria(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                                    "CODAPLICAD,NROINTERNO,FECCONTAB,SIGNO,SIGNOSALDO,TOTALML,"
                                    "TOTALME) VALUES ('%1','%2','%3','%4','%5','%6','2026-12-02',"
                                    "%7,1,%8,0)")
                         .arg(QString::fromLatin1(proveedor), QString::fromLatin1(cabeza),
                              QString::fromLatin1(codCabeza), QString::fromLatin1(aplicado),
                              QString::fromLatin1(codAplicad), QString::fromLatin1(interno))
                         .arg(signo)
                         .arg(total));
    }

    QStringList importo(ActualizacionCuenta &cuenta)
    {
        return notasDeImportacion(QStringLiteral("Actualización de Cuentas Corrientes Acreedoras"),
                                  cuenta.Paso(), QStringLiteral("NROINTERNO"));
    }
    // Every head as "head code balance signo-saldo".
    QStringList cabezas()
    {
        return columna(QStringLiteral(
            "SELECT CABEZA || ' ' || CODCABEZA || ' ' || CAST(ROUND(SALDOML) AS INTEGER) || ' ' || "
            "SIGNOSALDO FROM CTAPRO WHERE APLICADO='000000000000' ORDER BY CABEZA"));
    }
};

const QStringList kProveedoresRechazados = {"000100000007 Condicion de Venta Inexistente [777]",
                                            "000100000008 Codigo Movimiento Inexistente [ZZ]",
                                            "000100000009 Proveedor Inexistente"};

TEST_P(ActualizacionDeCuentasDeProveedores,
       UnaOrdenDePagoRehaceLasFacturasQuePagaYCadaChequeoSuNota)
{
    ActualizacionCuenta cuenta(LadoCuenta::Proveedores());
    EXPECT_EQ(importo(cuenta), kProveedoresRechazados);
    EXPECT_EQ(cuenta.Leidos(), 8);
    EXPECT_EQ(cuenta.Altas(), 4);
    // The invoices of 100 and 50 less the order's 100 and 20; the order's own head; the invoice
    // flagged "S" without balance; the document with a condition the company lacks counted.
    EXPECT_EQ(cabezas(), (QStringList{"000100000001 FP 0 1", "000100000002 FP 30 1",
                                      "000100000003 OP -120 1", "000100000004 FP 0 0",
                                      "000100000005 DA 30 1", "000100000006 CP -10 1"}));
    EXPECT_EQ(
        columna(QStringLiteral("SELECT NROINTERNO || ' ' || SIGNOSALDO FROM CTAPROCOMP "
                               "WHERE FECTRANS IS NOT NULL ORDER BY NROINTERNO")),
        (QStringList{"000100000003 1", "000100000004 0", "000100000005 1", "000100000006 1"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTAPROTASAS")), QStringList{"1"});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTAPROPERCEP")), QStringList{"1"});
    EXPECT_EQ(columna(QStringLiteral("SELECT RENGLON FROM IMPUTAC ORDER BY RENGLON")),
              (QStringList{"001", "002"}));

    // A second run finds every voucher there and changes nothing.
    const QStringList antes = cabezas();
    ActualizacionCuenta otra(LadoCuenta::Proveedores());
    QStringList notas = importo(otra);
    EXPECT_EQ(otra.Altas(), 0);
    EXPECT_EQ(notas.filter(QStringLiteral("Alta Duplicada")).size(), 4);
    EXPECT_EQ(cabezas(), antes);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM IMPUTAC")), QStringList{"2"});
}

TEST_P(ActualizacionDeCuentasDeProveedores, SinOrdenesNiImputacionesSeIgnoranCalladas)
{
    ActualizacionCuenta cuenta(LadoCuenta::Proveedores());
    cuenta.Tipos.removeAll(QStringLiteral("OP"));
    cuenta.Imputaciones = false;
    EXPECT_EQ(importo(cuenta), kProveedoresRechazados);
    EXPECT_EQ(cuenta.Altas(), 3);
    // The invoices keep their balances; the invoice arrives without its allocations.
    EXPECT_EQ(cabezas().mid(0, 2), (QStringList{"000100000001 FP 100 1", "000100000002 FP 50 1"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM IMPUTAC")), QStringList{"0"});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTAPROTASAS")), QStringList{"1"});
}

TEST_P(ActualizacionDeCuentasDeProveedores, UnArchivoSinUnaDeLasTablasNoTraeNada)
{
    // A file made by an installation that has no allocations.
    enTemporaria(QStringLiteral("DROP TABLE IMPUTAC"));
    ActualizacionCuenta cuenta(LadoCuenta::Proveedores());
    PasoImportacion paso(QStringLiteral("Actualización de Cuentas Corrientes Acreedoras"));
    dialogos.respondo(Dialogos::Respuesta::Aceptar); // the table the file lacks
    EXPECT_EQ(paso.Corro(cuenta.Paso()), PasoImportacion::Fin::SinTabla);
    EXPECT_EQ(cuenta.Leidos(), 0);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP")), QStringList{"2"});
}

TEST_P(ActualizacionDeCuentasDeProveedores, LaVentanaAdmiteLosTiposDeLasCasillasMarcadas)
{
    Consolidador::FRMActualizacionCuenta ventana(LadoCuenta::Proveedores(), nullptr);
    EXPECT_EQ(ventana.objectName(), QStringLiteral("FRMActualizacionCuentaProveedor"));
    EXPECT_EQ(ventana.windowTitle(),
              QStringLiteral("Actualización de Cuentas Corrientes Acreedoras"));
    ASSERT_EQ(ventana.Casillas().size(), 7);
    EXPECT_EQ(ventana.Casillas().last()->text(), QStringLiteral("Imputaciones"));
    EXPECT_EQ(ventana.Tipos(), (QStringList{"FP", "RF", "FF", "CP", "DP", "FD", "OP", "DA"}));
    ventana.Casillas()[4]->setChecked(false); // "Ordenes de Pagos"
    EXPECT_EQ(ventana.Tipos(), (QStringList{"FP", "RF", "FF", "CP", "DP", "FD", "DA"}));
}

TMOX_MOTORES_DE_PRUEBA(ActualizacionDeCuentasDeProveedores);

} // namespace
