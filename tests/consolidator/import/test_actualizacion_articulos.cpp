// The import frame through the article import, the company on SQLite and on PostgreSQL: what
// is added or brought up to date by the options, the average costs never taken, a null equal to
// an empty text, a text wider than its column refused and listed, a column the company lacks
// left out, and a file without the table.

#include "ActualizacionArticulos.h"
#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "FRMActualizacionArticulos.h"
#include "ListadoDePrueba.h"
#include "ListadoNovedades.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

using Consolidador::ActualizacionArticulos;
using Consolidador::ConexionTemporaria;
using Consolidador::PasoImportacion;
using FinImportacion = PasoImportacion::Fin;

// Runs the article import over two small ARTICULO tables, the company's and the file's, then
// compares the novelties, the counters, the company's rows and the listing with expected values.
// SetUp() puts A1 and A2 on both sides and A3 in the file alone, so a test starts with one article
// to change, one to leave as it is and one to add. importo() drives the step and gathers its
// novelties, and empresa() reads back what was stored. The listing tests hand the run to
// ListadoDePrueba through the two free functions further down. The answers to the dialogs are
// queued before a run starts, in the order the run will ask.
class ActualizacionDeArticulos : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it has to be
        // asked for here before any table is touched.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("ARTICULO")),
                  QStringLiteral("S"));
        // The company: A1 to be updated, A2 differing only in its average cost.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PPPML,PPPME) VALUES "
                               "('A1','Viejo',5,6)"));
        // The file's A2 has the same DESCRIP and PPPME and differs only in PPPML, 77 against 5. If
        // the average cost were compared, A2 would turn up among the novelties.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PPPML,PPPME) VALUES "
                               "('A2','Igual',5,6)"));
        // Both costs and FECPPBATCH differ from the company's A1, so an update that took more than
        // the description would show in empresa() as "A1 Nuevo 99 fecha" and not "A1 Nuevo 5".
        enTemporaria(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PPPML,PPPME,FECPPBATCH) "
                                    "VALUES ('A1','Nuevo',99,98,'2026-01-01')"));
        enTemporaria(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PPPML,PPPME) VALUES "
                                    "('A2','Igual',77,6)"));
        enTemporaria(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PPPML,PPPME,FECPPBATCH) "
                                    "VALUES ('A3','Alta',50,51,'2026-01-01')"));
    }

    // Runs the import; the novelties by article.
    QStringList importo(ActualizacionArticulos &articulos,
                        FinImportacion esperado = FinImportacion::Terminado)
    {
        PasoImportacion paso(QStringLiteral("Actualización de Articulos"));
        QStringList novedades;
        // The list is captured by reference and filled while Corro() runs. The number is trimmed
        // so that blanks padding the column do not reach the expected texts.
        paso.AlNovedad([&novedades](const Recordset &fila, const QString &novedad) {
            novedades << fila.Texto(QStringLiteral("NUMERO")).trimmed() + QLatin1Char(' ') +
                             novedad;
        });
        // A file made by hand names no origin: the user goes on all the same.
        dialogos.respondo(Dialogos::Respuesta::Si);
        // The second answer closes the message that ends the run.
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        // EXPECT and not ASSERT, since a function that returns a value cannot use gtest's fatal
        // checks. After an unexpected end the novelties gathered so far are still returned and
        // compared.
        EXPECT_EQ(paso.Corro(articulos.Paso()), esperado);
        return novedades;
    }
    // NUMERO, DESCRIP, PPPML and whether FECPPBATCH is null, of every company article.
    QStringList empresa()
    {
        QStringList filas;
        Recordset rst =
            LecturaDe(*ConexionGestion, QStringLiteral("SELECT * FROM ARTICULO ORDER BY NUMERO"));
        // A null PPPML reads as 0, so the "0" of "A3 Alta 0" stands for a null or a zero cost
        // alike. The word " fecha" is added only when FECPPBATCH has a value; since no expected
        // row carries it, taking the date from the file would fail the comparison.
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Texto(QStringLiteral("NUMERO")).trimmed() + QLatin1Char(' ') +
                         rst.Texto(QStringLiteral("DESCRIP")).trimmed() + QLatin1Char(' ') +
                         QString::number(rst.Fields(QStringLiteral("PPPML")).toDouble()) +
                         (rst.Fields(QStringLiteral("FECPPBATCH")).isNull() ? "" : " fecha");
        return filas;
    }
};

TEST_P(ActualizacionDeArticulos, AgregaYActualizaSegunLasOpcionesSinTomarLosCostosPromedio)
{
    // One combination of the two options, with the novelties the run must report and the rows the
    // company must hold afterwards.
    struct Caso
    {
        bool actualizar;
        bool agregar;
        QStringList novedades;
        QStringList empresa;
    };
    // In the last case A1 differs in DESCRIP and is updated, A2 differs only in its cost and gives
    // no novelty, and A3 is new. A3 arrives with cost 0 although the file says 50, so the cost is
    // left out of additions as well as of updates.
    const Caso casos[] = {
        {false, false, {}, {"A1 Viejo 5", "A2 Igual 5"}},
        {false, true, {"A3 Alta"}, {"A1 Viejo 5", "A2 Igual 5", "A3 Alta 0"}},
        {true, false, {"A1 Actualizacion"}, {"A1 Nuevo 5", "A2 Igual 5"}},
        {true, true, {"A1 Actualizacion", "A3 Alta"}, {"A1 Nuevo 5", "A2 Igual 5", "A3 Alta 0"}},
    };
    for (const Caso &caso : casos) {
        // Names the failing case by its two options: "10" is updating without adding.
        SCOPED_TRACE(std::to_string(caso.actualizar) + std::to_string(caso.agregar));
        // Undoes what the previous case may have stored, so the cases do not depend on their
        // order. PPPML is not restored, because no case may change it.
        ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO='A3'"));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET DESCRIP='Viejo' WHERE NUMERO='A1'"));
        // Drops the dialogs of the previous case; the check below expects exactly the two of this
        // run.
        dialogos.olvido();
        ActualizacionArticulos articulos;
        articulos.Actualizar = caso.actualizar;
        articulos.Agregar = caso.agregar;
        EXPECT_EQ(importo(articulos), caso.novedades);
        // The same two dialogs appear whatever the options, even when both are off and nothing is
        // written.
        EXPECT_EQ(dialogos.textos(),
                  (QStringList{QStringLiteral("El archivo no indica quién lo generó. ¿Continúa?"),
                               QStringLiteral("Proceso Terminado")}));
        EXPECT_EQ(empresa(), caso.empresa);
        // The counters belong to the object, which is new in each case, so they never go beyond 1
        // here.
        EXPECT_EQ(articulos.Modificados(), caso.actualizar ? 1 : 0);
        EXPECT_EQ(articulos.Altas(), caso.agregar ? 1 : 0);
    }
}

TEST_P(ActualizacionDeArticulos, UnNuloYUnTextoVacioSonIguales)
{
    // With A2 alone in the file, an empty list of novelties can only mean that its MARCA was taken
    // as equal.
    enTemporaria(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO<>'A2'"));
    // Tried both ways, a null in the company against an empty text in the file and the reverse, as
    // a comparison could treat the two sides differently.
    for (const auto &[enEmpresa, enElArchivo] :
         {std::pair{"NULL", "''"}, std::pair{"''", "NULL"}}) {
        ejecuto(QStringLiteral("UPDATE ARTICULO SET MARCA=%1 WHERE NUMERO='A2'")
                    .arg(QString::fromLatin1(enEmpresa)));
        enTemporaria(QStringLiteral("UPDATE ARTICULO SET MARCA=%1 WHERE NUMERO='A2'")
                         .arg(QString::fromLatin1(enElArchivo)));
        dialogos.olvido();
        ActualizacionArticulos articulos;
        EXPECT_TRUE(importo(articulos).isEmpty()) << enEmpresa << " " << enElArchivo;
        EXPECT_EQ(articulos.Modificados(), 0);
    }
    // A real difference is one.
    enTemporaria(QStringLiteral("UPDATE ARTICULO SET MARCA='MK' WHERE NUMERO='A2'"));
    // The loop left the company's MARCA as an empty text, so 'MK' is the one difference that
    // counts. Without this run, an import that ignored MARCA altogether would pass the checks
    // above.
    ActualizacionArticulos articulos;
    EXPECT_EQ(importo(articulos), QStringList{QStringLiteral("A2 Actualizacion")});
}

TEST_P(ActualizacionDeArticulos, UnTextoMasAnchoQueSuColumnaSeRechazaYLosDemasSiguen)
{
    const int ancho = Esquema::LargoDe(QStringLiteral("ARTICULO"), QStringLiteral("DESCRIP"));
    // The test builds a text one character over this width, which means nothing unless the schema
    // gives a positive one.
    ASSERT_GT(ancho, 0);
    // A file made elsewhere, whose table does not hold its texts to the company's widths.
    enTemporaria(QStringLiteral("DROP TABLE ARTICULO"));
    // TEXT columns accept the long description, so it is the import that has to notice it. The
    // table has only three columns, which also shows that a file may lack columns the company has.
    enTemporaria(QStringLiteral("CREATE TABLE ARTICULO (NUMERO TEXT, DESCRIP TEXT, PPPML REAL)"));
    enTemporaria(QStringLiteral("INSERT INTO ARTICULO VALUES ('A1','%1',1), ('A3','Alta',2)")
                     .arg(QString(ancho + 1, u'x')));
    // The options are left as constructed; A1 being tried and A3 added shows that both start
    // switched on.
    ActualizacionArticulos articulos;
    EXPECT_EQ(importo(articulos),
              (QStringList{QStringLiteral("A1 No grabado: DESCRIP excede %1 caracteres").arg(ancho),
                           QStringLiteral("A3 Alta")}));
    // A1 keeps its old description: the row is refused whole, not cut to fit. A2, which this file
    // does not bring, stays as it was.
    EXPECT_EQ(empresa(), (QStringList{"A1 Viejo 5", "A2 Igual 5", "A3 Alta 0"}));
    // A refused row adds to neither counter, though it is listed as a novelty.
    EXPECT_EQ(articulos.Modificados(), 0);
    EXPECT_EQ(articulos.Altas(), 1);
}

TEST_P(ActualizacionDeArticulos, UnaColumnaQueLaEmpresaNoTieneSeDejaDeLado)
{
    enTemporaria(QStringLiteral("ALTER TABLE ARTICULO ADD COLUMN SOLO_AQUI VARCHAR(10)"));
    // A2 gets the value too. As it still gives no novelty, the extra column is left out of the
    // comparison as well as of the writing.
    enTemporaria(QStringLiteral("UPDATE ARTICULO SET SOLO_AQUI='x'"));
    ActualizacionArticulos articulos;
    EXPECT_EQ(importo(articulos),
              (QStringList{QStringLiteral("A1 Actualizacion"), QStringLiteral("A3 Alta")}));
    EXPECT_EQ(empresa(), (QStringList{"A1 Nuevo 5", "A2 Igual 5", "A3 Alta 0"}));
}

TEST_P(ActualizacionDeArticulos, UnArchivoSinLaTablaNoLeeNadaYCancelarPregunta)
{
    enTemporaria(QStringLiteral("DROP TABLE ARTICULO"));
    // One answer is enough, since a missing table ends the run before the origin of the file is
    // questioned. importo() would queue a Si first, so the step is run directly.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionArticulos sinTabla;
    PasoImportacion paso(QStringLiteral("Actualización de Articulos"));
    EXPECT_EQ(paso.Corro(sinTabla.Paso()), FinImportacion::SinTabla);
    EXPECT_EQ(dialogos.titulos(),
              QStringList{QStringLiteral("Error en la Verificación de las Tablas")});

    // The dropped table is made again, empty, so that the second half reads only B1 and B2.
    ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("ARTICULO")), QStringLiteral("S"));
    enTemporaria(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('B1','Uno')"));
    enTemporaria(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('B2','Dos')"));
    dialogos.olvido();
    ActualizacionArticulos articulos;
    PasoImportacion cancelado(QStringLiteral("Actualización de Articulos"));
    // Cancels from inside the run, at the moment label 0 shows B1, which makes the point of
    // interruption the same every time.
    cancelado.AlMostrar([&cancelado](int etiqueta, const QString &texto) {
        if (etiqueta == 0 && texto == QLatin1String("B1"))
            cancelado.Cancelo();
    });
    // In order: go on without a known origin, confirm the cancellation, close the final message.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    EXPECT_EQ(cancelado.Corro(articulos.Paso()), FinImportacion::Interrumpido);
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("El archivo no indica quién lo generó. ¿Continúa?"),
                           QStringLiteral("Esta seguro que desea cancelar el Proceso."),
                           QStringLiteral("Proceso Interrumpido")}));
    // The row shown when "&Cancelar" was pressed is written; the question comes before the next.
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE NUMERO LIKE 'B%'")),
              QStringList{QStringLiteral("B1")});
}

// The article import listed on the output it is given; `fin` is how the run ended.
ListadoDePrueba::Imprimo imprimoImportacion(ActualizacionArticulos &articulos, FinImportacion &fin)
{
    // `fin` is passed by reference and gets its value when the listing runs the import, so it is
    // to be read only after the output has been produced.
    return ImprimoImportacion(articulos,
                              {QStringLiteral("Articulos"),
                               ActualizacionArticulos::Cabecera(),
                               {QStringLiteral("Articulo"), QStringLiteral("Descripcion"),
                                QStringLiteral("Observaciones")}},
                              fin);
}

// The import listed into a text file of `lineas` lines a page up to page `hastaHoja`: its
// lines, read back.
QStringList listoImportacion(ActualizacionArticulos &articulos, const QString &ruta, int lineas,
                             int hastaHoja, FinImportacion &fin)
{
    bool impreso = false;
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        ruta, imprimoImportacion(articulos, fin), impreso, lineas, hastaHoja);
    // No text gives an empty list. A check that some line is absent would pass on it, so such
    // checks need another that requires a line to be there.
    return texto ? QString::fromLatin1(*texto).split(QStringLiteral("\r\n")) : QStringList();
}

TEST_P(ActualizacionDeArticulos, LasCeldasDelListadoLlevanCadaNovedadYLosTotales)
{
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionArticulos articulos;
    // Starts at a value the test does not expect, so Terminado can only come from the run itself.
    FinImportacion fin = FinImportacion::Interrumpido;
    const LibroDeCalculo::Celdas celdas =
        ListadoDePrueba::EnLibro(carpeta.filePath(QStringLiteral("novedades.xlsx")), dialogos,
                                 imprimoImportacion(articulos, fin), 0);
    EXPECT_EQ(fin, FinImportacion::Terminado);
    // Each row becomes one text with its cells joined by "|", so a whole row can be compared at
    // once.
    const QStringList filas = FilasDeCeldas(celdas);
    const QString todas = filas.join(QLatin1Char('\n'));
    // The cells hold the whole values, not the padded columns of the text.
    for (const char *fila :
         {"Articulo|Descripcion|Observaciones", "A1|Nuevo|Actualizacion", "A3|Alta|Alta"})
        EXPECT_EQ(filas.count(QString::fromLatin1(fila)), 1) << fila << "\n" << todas.toStdString();
    // An article without changes has no row in the listing.
    EXPECT_TRUE(filas.filter(QStringLiteral("A2|")).isEmpty()) << todas.toStdString();
    EXPECT_EQ(filas.filter(QStringLiteral("** Registros Modificados= 1   Dados de Alta= 1")).size(),
              1)
        << todas.toStdString();
}

TEST_P(ActualizacionDeArticulos, ElListadoLlevaElTituloLaCabeceraCadaNovedadYLosTotales)
{
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionArticulos articulos;
    FinImportacion fin = FinImportacion::Interrumpido;
    const QStringList lineas =
        listoImportacion(articulos, carpeta.filePath(QStringLiteral("novedades.txt")), 0, 0, fin);
    // These settings are global and outlive the test, so they are cleared as soon as the listing
    // is made, before any check.
    DatosGenerales.EstructuraArticulos.clear();
    EXPECT_EQ(fin, FinImportacion::Terminado);
    // The title has 50 characters, so (132 - 50) / 2 puts 41 blanks before it. contains() compares
    // whole lines, and one blank more or less, even at the end, makes the check fail.
    const QString titulo = QStringLiteral("Listado de Novedades de Actualizacion de Articulos");
    // Laid out by hand from the listing's layout: centred on 132 columns, numbers padded to
    // the code's six characters, the description to 60, then the novelty.
    EXPECT_TRUE(lineas.contains(QString((132 - titulo.size()) / 2, u' ') + titulo))
        << lineas.join(QLatin1Char('\n')).toStdString();
    const QString blancos = QStringLiteral(" ");
    // "Articulo  Descripcion" (21) and 39 blanks make 60.
    EXPECT_TRUE(lineas.contains(QStringLiteral("Articulo  Descripcion") + blancos.repeated(39) +
                                QStringLiteral(" Observaciones")));
    // "A1" padded to 6, a blank and "Nuevo" (12), and 48 blanks.
    EXPECT_TRUE(lineas.contains(QStringLiteral("A1") + blancos.repeated(5) +
                                QStringLiteral("Nuevo") + blancos.repeated(48) +
                                QStringLiteral(" Actualizacion")));
    // The same sum as for A1: 2 + 5 + 4 + 49 = 60, then a blank and the novelty.
    EXPECT_TRUE(lineas.contains(QStringLiteral("A3") + blancos.repeated(5) +
                                QStringLiteral("Alta") + blancos.repeated(49) +
                                QStringLiteral(" Alta")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("** Registros Modificados= 1   Dados de Alta= 1")));
    EXPECT_EQ(lineas.filter(QStringLiteral("A2 ")).size(), 0);
}

TEST_P(ActualizacionDeArticulos, ElListadoEsElEsperado)
{
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    // The listing is compared byte for byte, so the settings it may depend on are given fixed
    // values.
    DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Destino S.A.");
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionArticulos articulos;
    FinImportacion fin = FinImportacion::Interrumpido;
    bool impreso = false;
    const std::optional<QByteArray> texto =
        ListadoDePrueba::EnTexto(carpeta.filePath(QStringLiteral("novedades.txt")),
                                 imprimoImportacion(articulos, fin), impreso);
    // Cleared before the ASSERT below, which would leave the function on failure and pass the
    // values on to the next test.
    DatosGenerales.EstructuraArticulos.clear();
    DatosGenerales.NombreEmpresa.clear();
    EXPECT_EQ(fin, FinImportacion::Terminado);
    // Fatal, because the text is dereferenced next and an empty optional must not be.
    ASSERT_TRUE(texto && impreso);
    EXPECT_EQ(*texto, ListadoEsperado(QStringLiteral("novedades_articulos.txt")));
}

TEST_P(ActualizacionDeArticulos, LaUltimaHojaPedidaTerminaElListadoPeroNoLaImportacion)
{
    // N00 to N29, the number padded to two digits. With A1 and A3 they make 32 novelties, more
    // than a page of 20 lines can hold.
    for (int i = 0; i < 30; ++i)
        enTemporaria(
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('N%1','Nuevo %1')")
                .arg(i, 2, 10, QLatin1Char('0')));
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionArticulos articulos;
    FinImportacion fin = FinImportacion::Interrumpido;
    // Pages of 20 lines, ending at page 1.
    const QStringList lineas =
        listoImportacion(articulos, carpeta.filePath(QStringLiteral("corto.txt")), 20, 1, fin);
    EXPECT_EQ(fin, FinImportacion::Terminado);
    // The 30 new articles and A3. With the A1 and A2 already there the company ends with 33, so
    // rows past the last printed page were still imported.
    EXPECT_EQ(articulos.Altas(), 31);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO")),
              QStringList{QStringLiteral("33")});
    // One page only, which stands.
    EXPECT_FALSE(lineas.isEmpty());
    EXPECT_EQ(lineas.filter(QStringLiteral("Hoja Nro:")).size(), 1);
    // The totals come after the last novelty, beyond the one page asked for, and so are not
    // printed.
    EXPECT_EQ(lineas.filter(QStringLiteral("Dados de Alta=")).size(), 0);
}

TEST_P(ActualizacionDeArticulos, SinAceptarLasOpcionesDeSalidaNadaCorreYLaVentanaQueda)
{
    Consolidador::FRMActualizacionArticulos ventana;
    ventana.show();
    EXPECT_FALSE(ventana.Listar()->isChecked());
    // The output options are asked only for a listing, and the box starts unticked.
    ventana.Listar()->setChecked(true);
    // Registered before the click, because the dialog opens while click() is still running and has
    // to be rejected from within it.
    alMostrarse<FRMSalida>([](FRMSalida *salida) { salida->reject(); });
    ventana.BotonAceptar()->click();
    EXPECT_TRUE(ventana.isVisible());
    // Not even the question about the file's origin appeared, so the import never began.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM ARTICULO ORDER BY NUMERO")),
              (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
}

// Tests written with TEST_P run only once the suite is instantiated; this does it for the database
// engines.
TMOX_MOTORES_DE_PRUEBA(ActualizacionDeArticulos);

} // namespace
