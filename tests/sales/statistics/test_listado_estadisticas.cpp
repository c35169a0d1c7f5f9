// The statistics listing on each engine, written to a text file and read back: the detail and
// totals by level of information, the formulas recomputed on the totals, and the key range.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMListadoEstadistica.h"
#include "ListadoEstadisticas.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablaDeCampos.h"

#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test starts with one monthly statistic in ESTADIST, the rows that define it, and the names
// of its customers and sellers. listo prints the listing to a file in m_dir and returns its body,
// while fila and v build the lines it is compared with.
class ListadoEstadisticasPrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so
        // without this check the inserts below would run on a company that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
        filaTablas(QStringLiteral("SI301VMC0"), funcionTablas({{1, "Ventas por vendedor"}}));
        // The texts start at 1, 25 and 37, twelve apart, so the second and fifth columns have no
        // title. Those are the columns that fila fills with v("").
        filaTablas(QStringLiteral("SI301VMC1"),
                   funcionTablas({{1, "1Cantidad"}, {25, "DImporte"}, {37, " Promedio"}}));
        // The digits before each name match the width of that part in CLAVE: 3 for V01 and 7 for
        // C000001, which add up to the 10 characters the window test expects.
        filaTablas(QStringLiteral("SI301VMC2"),
                   funcionTablas({{1, "03Vendedor"}, {11, "07Cliente"}}));
        filaTablas(QStringLiteral("SI301VMC3"), funcionTablas({{1, "43/1T"}}));
        // Only the first four rows belong in the listing. The May row is outside the dates asked
        // for and the VMD row belongs to another statistic; both carry 1000, so either one
        // slipping in would change the totals visibly. VALOR4 is 0 everywhere, yet an average is
        // expected in the fourth column, so that figure has to be calculated and not read.
        ejecuto(QStringLiteral("INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1,VALOR2,VALOR3,"
                               "VALOR4,VALOR5) VALUES ('VMC','20240300','V01C000001',1,0,100,0,0),"
                               "('VMC','20240300','V01C000002',3,0,50,0,0),"
                               "('VMC','20240300','V02C000001',2,0,30,0,0),"
                               "('VMC','20240400','V01C000001',1,0,10,0,0),"
                               "('VMC','20240500','V01C000001',1,0,1000,0,0),"
                               "('VMD','20240300','V01C000001',1,0,1000,0,0)"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('C000001','Uno SA'),"
                               "('C000002','Dos SRL')"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('V01','Ana Paz'),"
                               "('V02','Bruno Gil')"));
        // Read last, because the definition comes from the rows stored above. Side V and code MC
        // together give the VMC of those rows.
        definicion = DefinicionEstadistica::Leo(QStringLiteral("V"), QStringLiteral("MC"));
    }
    // The lines after the column heading's separator; empty when nothing was kept.
    QStringList listo(int nivel, const QString &hastaClave = {})
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_dir.filePath(QStringLiteral("estadistica.txt"));
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        // The dates fall inside March and April, but the rows hold whole months (20240300,
        // 20240400), and both months are expected complete.
        const ListadoEstadisticas::Pedido p{
            QStringLiteral("V"), QDate(2024, 3, 10), QDate(2024, 4, 5), {}, hastaClave, nivel};
        // False means that no listing was kept, and the caller then gets an empty list.
        if (!ListadoEstadisticas::Imprimo(r, p, definicion, [] { return false; }))
            return {};
        QFile f(r.Ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lineas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // Blank lines at the end are dropped so that the exact comparisons depend only on the
        // printed lines.
        while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty())
            lineas.removeLast();
        // The heading takes nine lines, from the company's name to the rule under the column
        // titles. A heading of another length would shift every body comparison too.
        m_cabecera = lineas.mid(0, 9);
        return lineas.mid(9);
    }
    static QString v(const char *importe)
    {
        return QString::fromLatin1(importe).rightJustified(17);
    }
    // The key part takes 46 characters and the five columns 17 each: 46 + 85 = 131, the length of
    // the rule between groups.
    static QString fila(const char *izquierda, const char *cantidad, const char *importe,
                        const char *promedio)
    {
        // The output keeps no blanks at the end of a line.
        QString linea = QString::fromLatin1(izquierda).leftJustified(46) + v(cantidad) + v("") +
                        v(importe) + v(promedio) + v("");
        while (linea.endsWith(u' '))
            linea.chop(1);
        return linea;
    }

    QTemporaryDir m_dir;
    // Filled by listo and replaced by each listing that is kept, so it must be checked before the
    // next call.
    QStringList m_cabecera;
    DefinicionEstadistica definicion;
};

TEST_P(ListadoEstadisticasPrueba, EachLevelOfInformationPrintsItsLinesWithTotalsOfTheSums)
{
    const QString raya(131, u'-');
    // The average of a total comes from its own sums: 1 + 3 = 4 units and 100 + 50 = 150 give 150
    // / 4 = 37,50. Adding the averages of the two lines would give 116,67.
    const QString totalV01Marzo = fila(" TOTAL Vendedor V01 Ana Paz", "4,00", "150,00", "37,50");
    const QString totalV02Marzo = fila(" TOTAL Vendedor V02 Bruno Gil", "2,00", "30,00", "15,00");
    const QString totalMarzo = fila(" TOTAL MENSUAL 2024/03/00", "6,00", "180,00", "30,00");
    const QString totalV01Abril = fila(" TOTAL Vendedor V01 Ana Paz", "1,00", "10,00", "10,00");
    const QString totalAbril = fila(" TOTAL MENSUAL 2024/04/00", "1,00", "10,00", "10,00");
    const QStringList detalle{
        fila("V01      C000001 Uno SA", "1,00", "100,00", "100,00"),
        fila("V01      C000002 Dos SRL", "3,00", "50,00", "16,67"),
        raya,
        totalV01Marzo,
        raya,
        fila("V02      C000001 Uno SA", "2,00", "30,00", "15,00"),
        raya,
        totalV02Marzo,
        raya,
        totalMarzo,
        raya,
        fila("V01      C000001 Uno SA", "1,00", "10,00", "10,00"),
        raya,
        totalV01Abril,
        raya,
        totalAbril,
        raya,
    };
    EXPECT_EQ(listo(1), detalle);
    const QStringList cabecera{
        QStringLiteral("Ferretería del Sur"),
        QStringLiteral("Fecha : 17/12/2026").leftJustified(116) + QStringLiteral("Hoja Nro:    1"),
        QString(56, u' ') + QStringLiteral("Ventas por vendedor"),
        QString(55, u' ') + QStringLiteral("Periodicidad: MENSUAL"),
        QStringLiteral("Desde-Hasta Clave :  - zzzzzzzzzz"),
        QStringLiteral("Desde-Hasta Fecha : 10/03/2024 - 05/04/2024"),
        raya,
        QStringLiteral("Vendedor Cliente").leftJustified(46) + v("Cantidad") + v("") +
            v("Importe") + v("Promedio") + v(""),
        raya,
    };
    // Both sides are trimmed, so the centring is not checked. value(n) yields an empty text when
    // the heading is short, where an index would go out of range.
    for (int n = 0; n < cabecera.size(); ++n)
        EXPECT_EQ(m_cabecera.value(n).trimmed(), cabecera[n].trimmed()) << n;

    // Level 2 drops the customer lines and level 3 the seller totals as well; the figures that
    // remain are the same as at level 1.
    EXPECT_EQ(listo(2), (QStringList{totalV01Marzo, raya, totalV02Marzo, raya, totalMarzo, raya,
                                     totalV01Abril, raya, totalAbril, raya}));
    EXPECT_EQ(listo(3), (QStringList{totalMarzo, raya, totalAbril, raya}));
    // V02 sorts above the limit and its 2 units and 30,00 leave the March total: 6 - 2 = 4 and 180
    // - 30 = 150. April has V01 only and does not change.
    EXPECT_EQ(listo(3, QStringLiteral("V01")),
              (QStringList{fila(" TOTAL MENSUAL 2024/03/00", "4,00", "150,00", "37,50"), raya,
                           totalAbril, raya}))
        << "an upper key of a level takes every key under it";
    // The key is trimmed first and then filled with z up to the length given, here four of them
    // after AB.
    EXPECT_EQ(ListadoEstadisticas::HastaClave(QStringLiteral(" AB "), 6), QStringLiteral("ABzzzz"));
}

TEST_P(ListadoEstadisticasPrueba, NoRowInTheRangesKeepsNoListing)
{
    ejecuto(QStringLiteral("DELETE FROM ESTADIST WHERE CODIGO='VMC'"));
    EXPECT_TRUE(listo(1).isEmpty());
    // listo also returns an empty list when the file can't be opened, so the absence of the file
    // is checked separately.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("estadistica.txt"))));
}

TEST_P(ListadoEstadisticasPrueba, TheWindowOffersTheSidesDefinitionsAndReadsItsRequest)
{
    // The side reaches the window through this global, which the constructor is expected to empty
    // once it has read it.
    ParametroFormulario = QStringLiteral("V");
    FRMListadoEstadistica v;
    EXPECT_TRUE(ParametroFormulario.isEmpty());
    Campos::Tabla &c = v.Campos();
    // VMD has rows in ESTADIST but no definition, so it is not offered. The checks that follow
    // need the one entry to be there.
    ASSERT_EQ(c.Control<ComboMultiColumna>(QStringLiteral("COMCodigo"))->ListCount(), 1);
    EXPECT_EQ(v.Definicion().titulo, QStringLiteral("Ventas por vendedor"));
    EXPECT_EQ(c.Control<EditTexto>(QStringLiteral("TXTCampo1"))->maxLength(), 10)
        << "the key's length";
    // Adding 1 - day goes back to the first of the month: on the 17th it adds -16. The window
    // proposes the first day of the month before.
    const QDate primero = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    EXPECT_EQ(c.Valor(QStringLiteral("TXTDesdeFecha")).toDate(), primero.addMonths(-1));
    c.setValor(QStringLiteral("TXTCampo1"), QStringLiteral("V01"));
    c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->setValue(3);
    const ListadoEstadisticas::Pedido p = v.Pedido();
    EXPECT_EQ(p.lado, QStringLiteral("V"));
    EXPECT_EQ(p.hastaClave, QStringLiteral("V01"));
    EXPECT_EQ(p.nivel, 3);

    ParametroFormulario = QStringLiteral("C");
    FRMListadoEstadistica compras;
    // Forgets earlier dialogs, so the empty list below speaks only for Acepto.
    dialogos.olvido();
    compras.Acepto();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no statistic: nothing is asked";
    EXPECT_FALSE(compras.EnProceso());
}

TMOX_MOTORES_DE_PRUEBA(ListadoEstadisticasPrueba);

} // namespace
