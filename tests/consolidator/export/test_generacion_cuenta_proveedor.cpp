// The supplier current-account export, the company on SQLite and on PostgreSQL: the ledger rows
// and then the vouchers with their rates, perceptions and allocations, of the branch typed
// completed to four digits; rows of other branches neither copied nor stamped; the window's
// caption and branch.

#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "FRMGeneracionSucursal.h"
#include "GeneracionCuentaProveedor.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <QRadioButton>

#include <memory>

namespace {

using Consolidador::GeneracionCuentaProveedor;
using Consolidador::PasoExportacion;

// Exports the account of one supplier with two invoices on the same day, one in branch 0012 with
// companions and one bare in branch 0001. The first test runs the export twice on the same file,
// first for one branch and then for all, so the second run must pick up exactly what the first
// left. Each run is checked by its own counters, by the file's rows and by sellados(), which reads
// the stamps in the company. The last test only looks at how the window is set up.
class GeneracionDeCuentasDeProveedores : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        // An invoice of branch 0012 with its companions, and one of branch 0001.
        for (const char *interno : {"001200000001", "000100000002"}) {
            ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,FECCONTAB,"
                                   "LETRA,NROREAL) VALUES ('P01','%1','FP','2026-12-01','A','%1')")
                        .arg(QString::fromLatin1(interno)));
            ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                                   "CODAPLICAD,NROINTERNO,FECCONTAB,LETRA,NROREAL,SIGNO,TOTALML) "
                                   "VALUES ('P01','%1','FP','000000000000','FP','%1','2026-12-01',"
                                   "'A','%1',1,10)")
                        .arg(QString::fromLatin1(interno)));
        }
        // The key shared by the companions below. It replaces %1 wherever it appears, so the last
        // insert makes two allocations of the same invoice that differ only in RENGLON.
        const QString clave = QStringLiteral("'P01','001200000001','FP'");
        ejecuto(QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA) VALUES "
                               "(%1,'1')")
                    .arg(clave));
        ejecuto(QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,"
                               "JURISDICCION) VALUES (%1,'01')")
                    .arg(clave));
        ejecuto(QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON) VALUES "
                               "(%1,'001'), (%1,'002')")
                    .arg(clave));
        // Only the file is opened here; its tables are left to the run, and the tests read them
        // after Corro().
        ASSERT_TRUE(abroTemporaria("G"));
    }
    QStringList sellados()
    {
        // The prefix tells a ledger row (L) from a voucher (C), and the sort puts C first. With
        // both invoices sent the list has four entries, two of each.
        return columna(QStringLiteral(
            "SELECT 'L' || CABEZA FROM CTAPRO WHERE FECTRANS IS NOT NULL UNION ALL SELECT 'C' || "
            "NROINTERNO FROM CTAPROCOMP WHERE FECTRANS IS NOT NULL ORDER BY 1"));
    }
};

TEST_P(GeneracionDeCuentasDeProveedores, LaSucursalCopiaYSellaSoloLoSuyoConSusCompanieras)
{
    GeneracionCuentaProveedor cuenta;
    PasoExportacion paso(QStringLiteral("Generación de Cuentas Corrientes Acreedoras"));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    // Both ends of the range are the same day, so the invoices are found only if each end is
    // included. The typed 12 has to match the 0012 that starts 001200000001.
    ASSERT_EQ(cuenta.Corro(paso, {QDate(2026, 12, 1), QDate(2026, 12, 1), QStringLiteral("12"),
                                  QStringLiteral("S")}),
              PasoExportacion::Fin::Terminado);
    // Six rows reach the file: a ledger row, a voucher, a rate, a perception and two allocations.
    // Both counters read 1, so the companions are counted in neither.
    EXPECT_EQ(cuenta.Filas(), 1);
    EXPECT_EQ(cuenta.Copiados(), 1);
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT CABEZA FROM CTAPRO")),
              QStringList{QStringLiteral("001200000001")});
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP")),
              QStringList{QStringLiteral("001200000001")});
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM CTAPROTASAS")), QStringList{"1"});
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM CTAPROPERCEP")), QStringList{"1"});
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT RENGLON FROM IMPUTAC ORDER BY RENGLON")),
              (QStringList{"001", "002"}));
    // The other branch's rows stay unsent.
    EXPECT_EQ(sellados(), (QStringList{"C001200000001", "L001200000001"}));

    // Every branch: what is left of the range, nothing twice.
    GeneracionCuentaProveedor todas;
    // Given before the Aceptar because the question about the file's rows comes before the closing
    // message.
    dialogos.respondo(Dialogos::Respuesta::No); // keep the file's rows
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ASSERT_EQ(todas.Corro(paso, {QDate(2026, 12, 1), QDate(2026, 12, 1), {}, QStringLiteral("S")}),
              PasoExportacion::Fin::Terminado);
    // The invoice of 0012 is already stamped and S passes over it, leaving only that of 0001. The
    // file then holds two vouchers, the kept one and the new one.
    EXPECT_EQ(todas.Copiados(), 1);
    EXPECT_EQ(sellados().size(), 4);
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP")), QStringList{"2"});
}

TEST_P(GeneracionDeCuentasDeProveedores, LaVentanaLlevaSuTituloYSucursal)
{
    // CuentaProveedores() hands over a window of a general class, already given the name and
    // caption of this export; the test owns it and deletes it through the pointer.
    const std::unique_ptr<Consolidador::FRMGeneracionSucursal> ventana(
        Consolidador::FRMGeneracionSucursal::CuentaProveedores());
    EXPECT_EQ(ventana->objectName(), QStringLiteral("FRMGeneracionCuentaProveedor"));
    EXPECT_EQ(ventana->windowTitle(),
              QStringLiteral("Generación de Cuentas Corrientes Acreedoras"));
    EXPECT_TRUE(ventana->Condicion(0)->isChecked());
}

// Runs both tests once for each engine; without it they would have no parameter to run with.
TMOX_MOTORES_DE_PRUEBA(GeneracionDeCuentasDeProveedores);

} // namespace
