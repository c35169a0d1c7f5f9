// Retentions: the types by country in lists and combos, the retentions suffered on a customer
// voucher and their sums, certificate numbers and the removal of a payment order's
// withholdings; on SQLite and on PostgreSQL.

#include "ComboMultiColumna.h"
#include "EmpresaActual.h"
#include "EmpresaConImpuestos.h"
#include "ListaDeSeleccion.h"
#include "ListasDePrueba.h"
#include "Recordset.h"
#include "RutinasDorselRetenciones.h"
#include "TablasFilas.h"
#include "ValoresEstacion.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// Runs the retention routines on rows that each test writes itself. One test reads a voucher's
// retentions into a table and sums that table, one fills lists, combos and the summary matrix from
// the settings in DatosGenerales, and one advances certificate counters and deletes withholdings.
// Country, decimals and company are globals, so the order of assignments inside a test matters: a
// value set for one check stays in force for the next until it is changed or cleared.
class Retenciones : public EmpresaConImpuestos
{
protected:
    // Customer, voucher and payment order are fixed, so repeated calls give one receipt several
    // retentions. CARTA is stored with blanks at both ends, which the reader has to trim.
    void retencion(const char *tipo, const char *jurisdiccion, double importe)
    {
        inserto(QStringLiteral("CTACLIRETEN"),
                {QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
                 QStringLiteral("TIPO"), QStringLiteral("JURISDICCION"), QStringLiteral("CARTA"),
                 QStringLiteral("REGIMEN"), QStringLiteral("IMPRETEN"), QStringLiteral("NROOP"),
                 QStringLiteral("FECRETEN")},
                {QStringLiteral("C1"), QStringLiteral("000000000001"), QStringLiteral("RC"),
                 QLatin1String(tipo), QLatin1String(jurisdiccion), QStringLiteral(" 00012 "),
                 QStringLiteral("217"), importe, QStringLiteral("000000000077"),
                 QDate(2024, 3, 4)});
    }
};

TEST_P(Retenciones, LasDeUnReciboSusNombresYSusSumas)
{
    // CF goes in before BA, yet BA is expected in row 0: the reader must order the rows, not keep
    // the order of insertion.
    retencion("B", "CF", 100);
    retencion("B", "BA", 50);
    retencion("G", "00", 30.5);
    retencion("O", "00", 1);
    ArregloLineas t(2, kColumnasRetenciones);
    QString op;
    QDate fecha;
    LeoRetencionesRecibo(QStringLiteral("C1"), QStringLiteral("000000000001"), QStringLiteral("RC"),
                         2, t, op, fecha);
    ASSERT_EQ(t.Filas(), 4) << "the table grows to hold every retention";
    EXPECT_EQ(op, QStringLiteral("000000000077"));
    EXPECT_EQ(fecha, QDate(2024, 3, 4));
    EXPECT_EQ(QString(t(0, kRetNombreTipo) + QLatin1Char('/') + t(0, kRetNombreJurisdiccion)),
              QStringLiteral("Ingresos Brutos/BUENOS AIRES"));
    EXPECT_EQ(t(1, kRetNombreJurisdiccion), QStringLiteral("CAPITAL FEDERAL"));
    EXPECT_EQ(t(2, kRetNombreTipo), QStringLiteral("Ganancias"));
    EXPECT_TRUE(t(2, kRetNombreJurisdiccion).isEmpty());
    EXPECT_EQ(t(3, kRetNombreTipo), QStringLiteral("Otras Retenciones"));
    EXPECT_EQ(t(0, kRetCarta), QStringLiteral("00012"));
    // The row holds 50 and the rate passed is 2, so the foreign amount is 50 / 2 = 25.
    EXPECT_EQ(t(0, kRetImporteME), QStringLiteral("25"));

    // An empty jurisdiction does not mean the sum of them: the B rows hold 100 for CF and 50 for
    // BA, and the result is 50, not 150.
    EXPECT_DOUBLE_EQ(SumoRetencionesTipo(t, QStringLiteral("B"), {}), 50);
    EXPECT_DOUBLE_EQ(SumoRetencionesTipo(t, QStringLiteral("B"), QStringLiteral("CF")), 100);
    DatosGenerales.DecimalImporte = 2;
    // For type G the jurisdiction asked for does not filter: the row is stored under 00, BA is
    // requested, and its 30.5 still counts.
    EXPECT_DOUBLE_EQ(SumoRetencionesTipo(t, QStringLiteral("G"), QStringLiteral("BA")), 30.5);

    // A zero rate leaves the foreign amount as it was.
    ArregloLineas sinCotizacion(4, kColumnasRetenciones);
    sinCotizacion(0, kRetImporteME) = QStringLiteral("previo");
    LeoRetencionesRecibo(QStringLiteral("C1"), QStringLiteral("000000000001"), QStringLiteral("RC"),
                         0, sinCotizacion, op, fecha);
    EXPECT_EQ(sinCotizacion(0, kRetImporteME), QStringLiteral("previo"));

    // Chile names its one type.
    DatosGenerales.PAIS = QStringLiteral("C");
    LeoRetencionesRecibo(QStringLiteral("C1"), QStringLiteral("000000000001"), QStringLiteral("RC"),
                         0, sinCotizacion, op, fecha);
    // Row 2 is the same G retention that was named Ganancias above. The name is chosen while
    // reading, so the table has to be read again after PAIS changes.
    EXPECT_EQ(sinCotizacion(2, kRetNombreTipo), QStringLiteral("Rentas"));
}

TEST_P(Retenciones, ListasYCombosPorPais)
{
    const struct
    {
        const char *pais;
        QStringList lista;
        // Rows expected in the type combo, less one: for "R", 2 + 1 = 3.
        int tipos;
    } casos[] = {{"R", {"4ta.Categoria", "Solidaridad", "Otras Retenciones"}, 2},
                 {"C", {"Rentas", "Otras Retenciones"}, 1},
                 {"Z",
                  {"Ganancias", "I.V.A.", "Ingresos Brutos", "Constructoras", "Personal Eventual",
                   "Servicio de Limpieza", "Servicio de Seguridad", "General de Contribuciones",
                   "Otras Retenciones"},
                  0},
                 {"P", {"Ganancias", "I.V.A.", "Cont.Public.Art 41", "Otras Retenciones"}, 2}};
    // The same list and combo serve every country, so a loader that did not empty them first would
    // keep the previous country's rows and break the counts.
    ListaDeSeleccion lista;
    ComboMultiColumna combo;
    for (const auto &c : casos) {
        DatosGenerales.PAIS = QLatin1String(c.pais);
        ArregloLineas nombres;
        CargoListaRetenciones(lista, nombres);
        EXPECT_EQ(items(lista), c.lista) << c.pais;
        EXPECT_EQ(nombres.Filas(), c.lista.size());
        EXPECT_TRUE(lista.Selected(0) && lista.Selected(int(c.lista.size()) - 1));
        // Column 1 of the parallel table holds the type code; the last entry is O whatever the
        // country.
        EXPECT_EQ(nombres(nombres.Filas() - 1, 1), QStringLiteral("O"));
        CargoComboTiposRetencion(combo, true);
        EXPECT_EQ(combo.ListCount(), c.tipos + 1) << c.pais;
        CargoComboRetencionesSufridas(combo);
        EXPECT_EQ(combo.ListCount(), c.lista.size()) << c.pais;
        // The codes are hidden behind the names.
        EXPECT_EQ(combo.ColWidths(), QStringLiteral("0;15"));
        EXPECT_EQ(combo.itemText(0), c.lista.first()) << c.pais;
        // The shown name changes by country but the code behind it does not: 4ta.Categoria, Rentas
        // and Ganancias are all G.
        EXPECT_EQ(combo.Columna(0, 0), QStringLiteral("G")) << c.pais;
    }
    DatosGenerales.PAIS.clear();
    DatosGenerales.NMOD = QStringLiteral("KALV");
    CargoComboTiposRetencion(combo, false);
    EXPECT_EQ(items(combo).last(), QStringLiteral("Z;Cereales"));
    EXPECT_EQ(combo.ListCount(), 9);
    DatosGenerales.NMOD.clear();

    ArregloLineas resumen;
    ArmoMatrizRetenciones(resumen);
    ASSERT_EQ(resumen.Filas(), 41);
    // Columns 0, 1 and 5 are joined so that one comparison checks name, jurisdiction and type code
    // of the row.
    EXPECT_EQ(QString(resumen(4, 0) + QLatin1Char('/') + resumen(4, 1) + QLatin1Char('/') +
                      resumen(4, 5)),
              QStringLiteral("Servicio Limpieza/00/L"));
    EXPECT_EQ(QString(resumen(40, 0) + QLatin1Char('/') + resumen(40, 1) + QLatin1Char('/') +
                      resumen(40, 5)),
              QStringLiteral("Ingresos Brutos//B"));
    DatosGenerales.PAIS = QStringLiteral("B");
    // The table is reused and must shrink from 41 rows to 3, with no rows left from the former
    // country.
    ArmoMatrizRetenciones(resumen);
    ASSERT_EQ(resumen.Filas(), 3);
    EXPECT_EQ(QString(resumen(1, 0) + QLatin1Char('/') + resumen(1, 1)), QStringLiteral("IT/00"));
}

TEST_P(Retenciones, NumeroDeCertificadoYBajaDeRetenciones)
{
    // The counter's key ends in type B, branch 0002 and jurisdiction SF. It holds the last number
    // given, so 41 yields 42, with the branch in front.
    fila(QStringLiteral("SI091CB0002SF"), QStringLiteral("00000041"));
    EXPECT_EQ(ObtengoNumeroCertificado(QStringLiteral("B"), QStringLiteral("0002"), 1,
                                       QStringLiteral("SF")),
              QStringLiteral("000200000042"));
    // Obtaining a number also stores it; otherwise the next certificate would repeat 42.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091CB0002SF")).left(8),
              QStringLiteral("00000042"));

    // Paraguay numbers at the branch the workstation suggests for the certificate kind.
    DatosGenerales.PAIS = QStringLiteral("P");
    EmpresaActual = QStringLiteral("Demo");
    // The section contains the company name, so EmpresaActual is set first. Any other section or
    // value gets an empty string.
    ValoresEstacion::instalar([](const QString &seccion, const QString &valor) {
        return seccion == QLatin1String("Varios\\SucursalSugerida\\Demo\\CG") &&
                       valor == QLatin1String("Sucursal")
                   ? QStringLiteral("0007")
                   : QString();
    });
    fila(QStringLiteral("SI091CG0007"), QStringLiteral("00000009"));
    // Branch 0002 is passed, but 0007 is used both in the counter's key and as the prefix; 9 + 1
    // is padded to eight digits.
    EXPECT_EQ(ObtengoNumeroCertificado(QStringLiteral("G"), QStringLiteral("0002"), 1, {}),
              QStringLiteral("000700000010"));
    // The installed function and the company name outlive the test body, so both are cleared for
    // the tests that follow.
    ValoresEstacion::instalar({});
    EmpresaActual.clear();

    // Both rows share supplier, date and type, so a removal that ignored the payment order would
    // delete the two. The apostrophe in the supplier code would end an SQL literal early if it
    // were not escaped.
    for (const char *op : {"000000000005", "000000000006"})
        inserto(QStringLiteral("RETENCIO"),
                {QStringLiteral("PROVEEDOR"), QStringLiteral("FECRETEN"), QStringLiteral("NROOP"),
                 QStringLiteral("TIPO"), QStringLiteral("NRORETEN"), QStringLiteral("IMPRETEN")},
                {QStringLiteral("P'1"), QDate(2024, 3, 4), QLatin1String(op), QStringLiteral("G"),
                 QLatin1String(op), 10.0});
    EXPECT_TRUE(RutinasSarvel::EliminoRetenciones(QStringLiteral("P'1"), QDate(2024, 3, 4),
                                                  QStringLiteral("000000000005")));
    Recordset rst;
    ConexionGestion->OpenRecordset(QStringLiteral("SELECT NROOP FROM RETENCIO"), rst, 3, 2);
    ASSERT_EQ(rst.RecordCount(), 1);
    EXPECT_EQ(rst.Texto(QStringLiteral("NROOP")), QStringLiteral("000000000006"));
}

TMOX_MOTORES_DE_PRUEBA(Retenciones);

} // namespace
