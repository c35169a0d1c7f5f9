// The withholding export and import, the company on SQLite and on PostgreSQL: the branch and a
// blank upper date on export, only what was copied stamped; on import one type or all, the
// duplicate and supplier checks, two certificates that differ only in their date, and the
// listing's line.

#include "BaseTemporaria.h"
#include "ComboMultiColumna.h"
#include "ConexionesConsolidador.h"
#include "FRMTraspasoRetenciones.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "Retenciones.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

namespace {

using Consolidador::PasoExportacion;
namespace Retenciones = Consolidador::Retenciones;

// The same five certificates are loaded either into the company, to be exported, or into the
// temporary file, to be imported. Each test picks its side with enEmpresa or enArchivo, and reads
// the result with certificados from the file or empresa from the company. FECTRANS is the mark
// that tells a transferred certificate from one still unsent.
class RetencionesConsolidadas : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        // P01 is the one supplier the tests add, so the certificate of P09 is the one refused on
        // import.
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('P01','Uno')"));
        ASSERT_TRUE(abroTemporaria("G"));
    }
    // The first two rows share type, supplier and number and differ in date. The third is of
    // another type and another branch, 0001. The fourth names a supplier the company lacks, and
    // the fifth is dated years ahead, to show that a blank upper date sets no limit.
    static constexpr const char *kFilas[] = {
        "('G','P01','2026-12-01','000300000001',100)", "('G','P01','2026-12-02','000300000001',50)",
        "('I','P01','2026-12-01','000100000002',10)", "('G','P09','2026-12-01','000300000003',5)",
        "('G','P01','2030-06-30','000300000004',7)"};
    void enEmpresa()
    {
        for (const char *fila : kFilas)
            ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,"
                                   "IMPRETEN) VALUES ") +
                    QString::fromLatin1(fila));
    }
    void enArchivo()
    {
        // The table is created first, since the inserts need it.
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("RETENCIO")),
                  QStringLiteral("S"));
        for (const char *fila : kFilas)
            enTemporaria(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,"
                                        "IMPRETEN) VALUES ") +
                         QString::fromLatin1(fila));
    }
    QStringList certificados()
    {
        return deArchivo(
            QStringLiteral("SELECT NRORETEN FROM RETENCIO ORDER BY NRORETEN, FECRETEN"));
    }
    // The condition is pasted into the SQL as it is, so pass only fixed text. Type and number come
    // back joined, as in "G000300000001".
    QStringList empresa(const char *condicion)
    {
        return columna(QStringLiteral("SELECT TIPO || NRORETEN FROM RETENCIO WHERE ") +
                       QString::fromLatin1(condicion) +
                       QStringLiteral(" ORDER BY NRORETEN, FECRETEN"));
    }
};

TEST_P(RetencionesConsolidadas, LaSucursalYUnHastaVacioEligenYSoloLoCopiadoSeSella)
{
    enEmpresa();
    Retenciones::Generacion retenciones;
    PasoExportacion paso(QStringLiteral("Generación de Retenciones"));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    // Branch "3", no upper date: every certificate of 0003 from the first of December on.
    ASSERT_EQ(retenciones.Corro(
                  paso, {QDate(2026, 12, 1), QDate(), QStringLiteral("3"), QStringLiteral("S")}),
              PasoExportacion::Fin::Terminado);
    // Five certificates less the one of branch 0001. The two dated on the first of December itself
    // are in, so the lower date is inclusive.
    EXPECT_EQ(retenciones.Copiadas(), 4);
    EXPECT_EQ(certificados(),
              (QStringList{"000300000001", "000300000001", "000300000003", "000300000004"}));
    // The other branch's certificate stays unsent.
    EXPECT_EQ(empresa("FECTRANS IS NULL"), QStringList{QStringLiteral("I000100000002")});
}

TEST_P(RetencionesConsolidadas, UnTipoOTodasLasQueFaltanConSuProveedor)
{
    enArchivo();
    // The file was written while open under "G"; it is closed and opened again under "A" for the
    // import, and its rows stay.
    Consolidador::ConexionTemporaria->CloseDB();
    ASSERT_TRUE(abroTemporaria("A"));
    Retenciones::Actualizacion ganancias;
    ganancias.Tipo = QStringLiteral("G");
    // Only the refused certificate leaves a note; the three that were added pass without one.
    EXPECT_EQ(notasDeImportacion(QStringLiteral("Actualización de Retenciones"), ganancias.Paso(),
                                 QStringLiteral("NRORETEN")),
              QStringList{QStringLiteral("000300000003 Proveedor Inexistente")});
    // The other type is neither imported nor counted.
    EXPECT_EQ(ganancias.Totales(), QStringLiteral("** Registros Ignorados= 1   Dados de Alta= 3"));
    // Two certificates that differ only in their date are two rows.
    EXPECT_EQ(empresa("FECTRANS IS NOT NULL"),
              (QStringList{"G000300000001", "G000300000001", "G000300000004"}));

    // Tipo stays empty, which means every type. The file is the same one, so what the first import
    // added is now found in the company.
    Retenciones::Actualizacion todas;
    const QStringList notas = notasDeImportacion(QStringLiteral("Actualización de Retenciones"),
                                                 todas.Paso(), QStringLiteral("NRORETEN"));
    // The five rows split into three duplicates from the run before, the unknown supplier again,
    // and the one certificate of type I, which is the single addition.
    EXPECT_EQ(notas.filter(QStringLiteral("Alta Duplicada")).size(), 3);
    EXPECT_EQ(todas.Altas(), 1);
    EXPECT_EQ(empresa("TIPO='I'"), QStringList{QStringLiteral("I000100000002")});
}

TEST_P(RetencionesConsolidadas, LaLineaYLaVentanaDeTipos)
{
    enArchivo();
    Recordset fila;
    // P09 has one certificate in the file, so the recordset stands on a known row for the line
    // below.
    ASSERT_TRUE(Consolidador::ConexionTemporaria->OpenRecordset(
        QStringLiteral("SELECT * FROM RETENCIO WHERE PROVEEDOR='P09'"), {}, fila, 1, 2, QString()));
    QStringList celdas;
    // The line pads its values into columns, while celdas receives the same values without
    // padding. The date is written day first.
    EXPECT_EQ(Retenciones::Actualizacion::LineaNovedad(
                  fila, QStringLiteral("Proveedor Inexistente"), celdas),
              QStringLiteral(" G   P09       01/12/2026 000300000003   Proveedor Inexistente"));
    EXPECT_EQ(celdas,
              (QStringList{"G", "P09", "01/12/2026", "000300000003", "Proveedor Inexistente"}));
    Consolidador::ConexionTemporaria->CloseRecordset(fila);

    Consolidador::FRMActualizacionRetenciones ventana;
    EXPECT_TRUE(ventana.TipoElegido().isEmpty()); // "Todas" first
    // Index 1 is selected next, so the combo needs at least one type besides "Todas".
    ASSERT_GT(ventana.Tipos()->count(), 1);
    ventana.Tipos()->setCurrentIndex(1);
    // Only the length is checked, so the test does not depend on which type comes second in the
    // combo.
    EXPECT_EQ(ventana.TipoElegido().size(), 1);
}

TMOX_MOTORES_DE_PRUEBA(RetencionesConsolidadas);

} // namespace
