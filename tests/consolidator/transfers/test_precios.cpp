// The price export and import, the company on SQLite and on PostgreSQL: the lists chosen, the
// two kinds of list, the dates of the last change and the article range; an imported price of
// an article the company lacks listed and skipped, existing prices overwritten, new ones added.

#include "ActualizacionPreciosVentana.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FRMGeneracionPrecios.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "Precios.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QListWidget>
#include <QPushButton>

namespace {

using Consolidador::ActualizacionPrecios;
using Consolidador::GeneracionPrecios;

// Each test starts from a company seeded with three articles and five price rows, and with the
// temporary file open under "G". Exports are read back from the file with exportados; imports
// start from rows that preparoImportacion writes into it, and columna then reads the company.
// Answers to dialogs are queued before a step runs, because the step asks for them while it works.
// DatosGenerales is shared by the whole program, so whatever a test sets there is cleared again.
class PreciosDelConsolidador : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        // A fatal assertion inside the base SetUp leaves only that function, so the failure is
        // tested here before anything is written to the company.
        if (HasFatalFailure())
            return;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        // Z9 is left out on purpose: it is the article that the import finds missing.
        for (const char *numero : {"A1", "A2", "B1"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('%1','Art %1')")
                        .arg(QString::fromLatin1(numero)));
        // article, customer, list, price, last change
        for (const char *fila : {"'A1','0','01',10,'2026-03-01'", "'A1','0','02',11,'2026-03-01'",
                                 "'A1','C9','01',9,'2026-03-02'", "'A2','0','01',20,'2026-02-01'",
                                 "'B1','0','01',30,'2026-03-05'"})
            ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,FECULTACT) "
                                   "VALUES (") +
                    QString::fromLatin1(fila) + QLatin1Char(')'));
        ASSERT_TRUE(abroTemporaria("G"));
    }
    void TearDown() override
    {
        // The structure lives in a global that outlasts the fixture, so it is emptied here and the
        // next suite does not inherit it.
        DatosGenerales.EstructuraArticulos.clear();
        TemporariaDePrueba::TearDown();
    }
    // The file to import: list 01 of A1 changed, list 03 of A1 new, and an article the company
    // lacks.
    void preparoImportacion()
    {
        // The table has to exist in the file before the inserts below; "S" is the answer that
        // means it was created.
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("LISTAS")), QStringLiteral("S"));
        // List 02 of A1 is not among these rows, so its price of 11 in the company shows whether
        // the import leaves alone what the file does not bring.
        for (const char *fila : {"'A1','0','01',15,'2026-04-01'", "'A1','0','03',16,'2026-04-01'",
                                 "'Z9','0','01',99,'2026-04-01'"})
            enTemporaria(
                QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,FECULTACT) "
                               "VALUES (") +
                QString::fromLatin1(fila) + QLatin1Char(')'));
    }
    // Each row becomes article/customer/list, as in "A1/C9/01". The three sort columns make the
    // order fixed, with customer "0" ahead of "C9", so lists can be compared whole. An empty table
    // gives an empty list.
    QStringList exportados()
    {
        QStringList fuera;
        Recordset rst = LecturaDe(*Consolidador::ConexionTemporaria,
                                  QStringLiteral("SELECT * FROM LISTAS ORDER BY ARTICULO, "
                                                 "CLIENTE, LISTA"));
        for (; !rst.Eof(); rst.MoveNext())
            fuera << rst.Texto(QStringLiteral("ARTICULO")) + QLatin1Char('/') +
                         rst.Texto(QStringLiteral("CLIENTE")) + QLatin1Char('/') +
                         rst.Texto(QStringLiteral("LISTA"));
        return fuera;
    }
};

// All the cases run against the same five seeded rows and the same file; only the filters change
// between them.
TEST_P(PreciosDelConsolidador, LaExportacionTomaLasListasLasClasesLasFechasYElRango)
{
    struct Caso
    {
        const char *nombre;
        QStringList listas;
        // Covers the rows of customer "0", the general prices. With it off, "solo clientes" keeps
        // just A1/C9/01.
        bool articulos;
        // Covers the rows that carry a customer of their own. With it off, "desde febrero" loses
        // A1/C9/01 although its date and list fit.
        bool clientes;
        QDate desde;
        // The upper end of the article range. Empty sets no limit, and "A" works as a prefix: A1
        // and A2 are in although both sort after a bare "A", and B1 is out.
        const char *hasta;
        QStringList filas;
    };
    // The lower date is inclusive: the two A1 rows changed on this very day are exported, while
    // A2, last changed on the first of February, is not.
    const QDate marzo(2026, 3, 1);
    // No seeded row is later than the fifth of March, so the upper date cuts nothing and the lower
    // one decides.
    const QDate fin(2026, 3, 31);
    const Caso casos[] = {
        {"todo marzo",
         {"01", "02"},
         true,
         true,
         marzo,
         "",
         {"A1/0/01", "A1/0/02", "A1/C9/01", "B1/0/01"}},
        {"una lista", {"02"}, true, true, marzo, "", {"A1/0/02"}},
        {"solo clientes", {"01", "02"}, false, true, marzo, "", {"A1/C9/01"}},
        {"ninguna clase", {"01", "02"}, false, false, marzo, "", {}},
        {"desde febrero",
         {"01"},
         true,
         false,
         QDate(2026, 2, 1),
         "",
         {"A1/0/01", "A2/0/01", "B1/0/01"}},
        {"hasta el prefijo A",
         {"01"},
         true,
         true,
         QDate(2026, 1, 1),
         "A",
         {"A1/0/01", "A1/C9/01", "A2/0/01"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Rows copied by the case before would otherwise be counted with this one's. With the
        // table empty, the single Aceptar queued below is enough for the run.
        Consolidador::ConexionTemporaria->Execute(QStringLiteral("DELETE FROM LISTAS"));
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        // A new object for each case, so no filter is carried over from the one before.
        GeneracionPrecios precios;
        precios.listas = caso.listas;
        precios.listasArticulos = caso.articulos;
        precios.listasArticulosClientes = caso.clientes;
        precios.desdeFecha = caso.desde;
        precios.hastaFecha = fin;
        precios.hasta = QString::fromLatin1(caso.hasta);
        Consolidador::PasoExportacion paso(QStringLiteral("Generación de Precios"));
        // Copia is called once all the filters are set. The case with neither kind of list also
        // has to end as Terminado: an export that finds no rows is not an interruption.
        EXPECT_EQ(
            paso.Corro(GeneracionPrecios::Tablas(), QStringLiteral("LISTAS"), {precios.Copia()}),
            Consolidador::PasoExportacion::Fin::Terminado);
        EXPECT_EQ(exportados(), caso.filas);
    }
}

// The three rows of the file take the three possible ways: A1/01 is found and overwritten, A1/03
// is missing and added, Z9/01 has no article and is skipped.
TEST_P(PreciosDelConsolidador, LaImportacionSaltaElArticuloInexistenteYPisaOAgrega)
{
    preparoImportacion();
    ActualizacionPrecios precios;
    Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Precios"));
    QStringList novedades;
    // The handler is set before Corro and holds novedades by reference, so the list has to live
    // until the step ends.
    paso.AlNovedad([&novedades](const Recordset &fila, const QString &novedad) {
        novedades << fila.Texto(QStringLiteral("ARTICULO")) + QLatin1Char('/') +
                         fila.Texto(QStringLiteral("LISTA")) + QLatin1Char(' ') + novedad;
    });
    // Answers are used in the order queued: Si for the question asked at the start, then Aceptar
    // for the closing message.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    EXPECT_EQ(paso.Corro(precios.Paso()), Consolidador::PasoImportacion::Fin::Terminado);
    // The skipped row is reported like the others, so the user learns which prices did not enter.
    EXPECT_EQ(novedades,
              (QStringList{QStringLiteral("A1/01 Actualizacion"), QStringLiteral("A1/03 Alta"),
                           QStringLiteral("Z9/01 Articulo Inexistente")}));
    // Three rows are read, but the counters add up to two: the row of Z9 counts neither as changed
    // nor as added.
    EXPECT_EQ(precios.Modificados(), 1);
    EXPECT_EQ(precios.Altas(), 1);
    // In list order: 01 went from 10 to 15, 02 keeps its 11, and 03 is the new 16. The filter on
    // customer "0" leaves out the price of C9.
    EXPECT_EQ(columna(QStringLiteral("SELECT PRECIO FROM LISTAS WHERE ARTICULO='A1' AND "
                                     "CLIENTE='0' ORDER BY LISTA")),
              (QStringList{QStringLiteral("15"), QStringLiteral("11"), QStringLiteral("16")}));
    EXPECT_TRUE(
        columna(QStringLiteral("SELECT ARTICULO FROM LISTAS WHERE ARTICULO='Z9'")).isEmpty());
}

TEST_P(PreciosDelConsolidador, LasEtiquetasMuestranElArticuloYLaDescripcionDeLaEmpresa)
{
    preparoImportacion();
    ActualizacionPrecios precios;
    Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Precios"));
    // What the two labels show when each row's work is done.
    QStringList etiquetas(2);
    QStringList vistas;
    // The label number is used directly as an index into etiquetas, which has two places: 0 for
    // the article and 1 for its description.
    paso.AlMostrar(
        [&etiquetas](int etiqueta, const QString &texto) { etiquetas[etiqueta] = texto; });
    // The labels are joined at the moment the row is reported, since the next row writes over
    // them.
    paso.AlNovedad([&etiquetas, &vistas](const Recordset &, const QString &novedad) {
        vistas << etiquetas.join(QLatin1Char('|')) + QLatin1Char(' ') + novedad;
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    EXPECT_EQ(paso.Corro(precios.Paso()), Consolidador::PasoImportacion::Fin::Terminado);
    // Nothing follows the bar for Z9: the description of an article the company lacks is blanked,
    // and "Art A1" from the row before does not linger.
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("A1|Art A1 Actualizacion"),
                                   QStringLiteral("A1|Art A1 Alta"),
                                   QStringLiteral("Z9| Articulo Inexistente")}));
}

TEST_P(PreciosDelConsolidador, ElListadoEsElEsperado)
{
    preparoImportacion();
    DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Destino S.A.");
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionPrecios precios;
    // Starting from Interrumpido and from false, the checks below pass only if the listing really
    // set both values.
    Consolidador::PasoImportacion::Fin fin = Consolidador::PasoImportacion::Fin::Interrumpido;
    bool impreso = false;
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        carpeta.filePath(QStringLiteral("novedades.txt")),
        ImprimoImportacion(precios,
                           {QStringLiteral("Precios"),
                            ActualizacionPrecios::Cabecera(),
                            {QStringLiteral("Articulo"), QStringLiteral("Descripcion"),
                             QStringLiteral("Lista"), QStringLiteral("Observaciones")}},
                           fin),
        impreso);
    // Cleared before the assertions, because a failing ASSERT leaves the test at once and the name
    // would stay in the global.
    DatosGenerales.NombreEmpresa.clear();
    EXPECT_EQ(fin, Consolidador::PasoImportacion::Fin::Terminado);
    // The optional must hold a value before it is dereferenced in the comparison.
    ASSERT_TRUE(texto && impreso);
    EXPECT_EQ(*texto, ListadoEsperado(QStringLiteral("novedades_precios.txt")));
}

// A round trip through both windows: the export window refuses to run without a list, then copies
// list 02, and the import window brings that price back over a changed one.
TEST_P(PreciosDelConsolidador, LasVentanasPidenUnaListaExportanLaElegidaEImportan)
{
    // The rows go in before the window is built, because its list is already filled when the
    // constructor returns. The trailing blanks of the description are gone in the text shown, "02
    // Minorista".
    filaTablas(QStringLiteral("SI20101"), QStringLiteral("Mayorista      "));
    filaTablas(QStringLiteral("SI20102"), QStringLiteral("Minorista      "));
    Consolidador::FRMGeneracionPrecios generacion;
    ASSERT_EQ(generacion.Listas()->count(), 2);
    EXPECT_EQ(generacion.Listas()->item(1)->text(), QStringLiteral("02 Minorista"));
    // A range covering the whole year leaves the ticked list as the only filter that matters.
    generacion.DesdeFecha()->setValor(QDate(2026, 1, 1));
    generacion.HastaFecha()->setValor(QDate(2026, 12, 31));
    generacion.show();
    // Nothing ticked: told, and nothing runs.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    generacion.BotonAceptar()->click();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No se ha seleccionado Ninguna Lista")});
    EXPECT_TRUE(generacion.isVisible());
    // The refusal comes before the file is touched: not even an empty LISTAS was created.
    EXPECT_FALSE(RutinasBaseDatos::VerificoTabla(*Consolidador::ConexionTemporaria,
                                                 QStringLiteral("LISTAS")));

    generacion.Listas()->item(1)->setCheckState(Qt::Checked);
    // Drops the dialog texts already recorded, so the earlier refusal does not mix with this run.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    generacion.BotonAceptar()->click();
    EXPECT_EQ(generacion.Final(), Consolidador::PasoExportacion::Fin::Terminado);
    EXPECT_EQ(exportados(), QStringList{QStringLiteral("A1/0/02")});

    // Back into the company, changed there meanwhile.
    ejecuto(QStringLiteral("UPDATE LISTAS SET PRECIO=1 WHERE LISTA='02'"));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::FRMActualizacionPrecios actualizacion;
    actualizacion.show();
    actualizacion.BotonAceptar()->click();
    EXPECT_EQ(actualizacion.Final(), Consolidador::PasoImportacion::Fin::Terminado);
    // The company held 1 just before the import, so 11 can only have come from the exported file.
    EXPECT_EQ(columna(QStringLiteral("SELECT PRECIO FROM LISTAS WHERE LISTA='02'")),
              QStringList{QStringLiteral("11")});
}

// A TEST_P body runs only for a suite that has been instantiated; here that is done for the test
// engines.
TMOX_MOTORES_DE_PRUEBA(PreciosDelConsolidador);

} // namespace
