// The export frame through the article step, the company on SQLite and on PostgreSQL: the
// range and its "z"-padded upper bound, the deposits after the articles, the keep-data answer,
// the cancel question, a save that fails and is retried or given up, and a file that carries
// every row by itself.

#include "ActualizacionArticulos.h"
#include "BaseTemporaria.h"
#include "ConexionQueFalla.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "FRMActualizacionArticulos.h"
#include "FRMGeneracionArticulos.h"
#include "FRMPathBD.h"
#include "GeneracionArticulos.h"
#include "ListasDeArchivos.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

using Consolidador::ConexionTemporaria;
using Consolidador::GeneracionArticulos;
using Consolidador::PasoExportacion;
using Fin = PasoExportacion::Fin;

// Exports articles and deposits from the company into the intermediate file, then checks the rows
// that arrived and the messages shown on the way. The fixture leaves four articles, four deposits
// and an open, empty intermediate database. Answers are queued in `dialogos` before a run, in the
// order the questions will come, and the texts shown are read from it afterwards. The first tests
// run the step directly through `exporto`; later ones press the buttons of its window, and the
// last ones bring the file back through the import.
class GeneracionDeArticulos : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        // An ASSERT that fails inside the base SetUp only leaves that function, so without this
        // check the loading below would go on with no company database.
        if (HasFatalFailure())
            return;
        // The company name and this number are what the import later quotes from the file:
        // "Generado por Prueba (30-1)".
        EmpresaActual = QStringLiteral("Prueba");
        DatosGenerales.Cuit = QStringLiteral("30-1");
        // One level of six characters.
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        // Both %1 markers take the same value, so A1 is stored with the description "Articulo A1".
        for (const char *numero : {"A1", "A2", "B1", "C1"})
            ejecuto(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('%1','Articulo %1')")
                    .arg(QString::fromLatin1(numero)));
        // A1 has two deposits and A2 none, which lets a range show whether deposits follow the
        // articles chosen: A2 alone would bring no deposit.
        for (const char *fila : {"'A1','01',1", "'A1','02',2", "'B1','01',3", "'C1','01',4"})
            ejecuto(QStringLiteral("INSERT INTO DEPOSITOS (ARTICULO,DEPOSITO,STKMINIMO) VALUES (") +
                    QString::fromLatin1(fila) + QLatin1Char(')'));
        ASSERT_TRUE(abroTemporaria("G"));
    }
    void TearDown() override
    {
        // These are globals that outlive the fixture, so they are emptied to keep the next test
        // from inheriting them. The base is taken down last, in reverse order of SetUp.
        DatosGenerales.EstructuraArticulos.clear();
        DatosGenerales.Cuit.clear();
        EmpresaActual.clear();
        TemporariaDePrueba::TearDown();
    }

    // Runs the whole export before returning and tells how it ended. An empty bound leaves that
    // end of the range open, so the call with no bounds exports everything.
    Fin exporto(PasoExportacion &paso, const QString &desde = {}, const QString &hasta = {})
    {
        return paso.Corro(GeneracionArticulos::Tablas(), QStringLiteral("ARTICULO"),
                          GeneracionArticulos::Copias(desde, hasta));
    }
    // A column of every row of an intermediate table, in key order.
    static QStringList deTemporaria(const QString &consulta)
    {
        // Only the first column is read, so a test that needs two joins them in the query with ||.
        // The order of the rows is the one the query asks for.
        QStringList fuera;
        Recordset rst = LecturaDe(*ConexionTemporaria, consulta);
        for (; !rst.Eof(); rst.MoveNext())
            fuera << rst.Fields(0).toString();
        return fuera;
    }
};

TEST_P(GeneracionDeArticulos, CopiaElRangoConSusDepositosYElTopeTomaElPrefijo)
{
    // One range with the articles and deposits expected in the file after it.
    struct Caso
    {
        const char *desde;
        const char *hasta;
        QStringList articulos;
        QStringList depositos;
    };
    // The upper bound is filled out with "z", so "A" takes in A1 and A2 but not B1; compared as it
    // stands, "A" would sort before A1 and leave both out. The lower bound is taken as written:
    // "B1" starts at B1. In the last case A2 has no deposits, so only B1's comes.
    const Caso casos[] = {
        {"", "", {"A1", "A2", "B1", "C1"}, {"A1 01", "A1 02", "B1 01", "C1 01"}},
        {"", "A", {"A1", "A2"}, {"A1 01", "A1 02"}},
        {"B1", "", {"B1", "C1"}, {"B1 01", "C1 01"}},
        {"A2", "B1", {"A2", "B1"}, {"B1 01"}},
    };
    // The first run finds the file empty and asks nothing. Those after it find rows and ask first,
    // so their Yes has to be queued ahead of the answer to the final message.
    bool primera = true;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.desde) + "-" + caso.hasta);
        // Drops the messages of the previous round, so that what is checked below belongs to this
        // run.
        dialogos.olvido();
        // The rows of the run before are cleared when asked.
        if (!primera)
            dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        PasoExportacion paso(QStringLiteral("Generación de Artículos"));
        QStringList fases;
        // Label 2 carries the phase. Blank texts are skipped, so the list keeps just the phase
        // names in the order they were announced, which proves that deposits come after articles.
        paso.AlMostrar([&fases](int etiqueta, const QString &texto) {
            if (etiqueta == 2 && !texto.isEmpty())
                fases << texto;
        });
        EXPECT_EQ(exporto(paso, QString::fromLatin1(caso.desde), QString::fromLatin1(caso.hasta)),
                  Fin::Terminado);
        EXPECT_EQ(dialogos.textos().constLast(), QStringLiteral("Proceso Terminado"));
        EXPECT_EQ(fases, (QStringList{QStringLiteral("Generando Artículos"),
                                      QStringLiteral("Generando Depósitos")}));
        EXPECT_EQ(deTemporaria(QStringLiteral("SELECT NUMERO FROM ARTICULO ORDER BY NUMERO")),
                  caso.articulos);
        EXPECT_EQ(deTemporaria(QStringLiteral("SELECT ARTICULO || ' ' || DEPOSITO FROM DEPOSITOS "
                                              "ORDER BY ARTICULO, DEPOSITO")),
                  caso.depositos);
        // The count covers both tables: 4 + 4 = 8 in the first case, 2 + 1 = 3 in the last.
        EXPECT_EQ(paso.Escritas(), caso.articulos.size() + caso.depositos.size());
        primera = false;
    }
    // The file still holds the last range, A2 to B1, and this shows that columns other than the
    // key were copied too.
    EXPECT_EQ(deTemporaria(QStringLiteral("SELECT DESCRIP FROM ARTICULO ORDER BY NUMERO")),
              (QStringList{QStringLiteral("Articulo A2"), QStringLiteral("Articulo B1")}));
}

TEST_P(GeneracionDeArticulos, ConservandoLosDatosDosVecesQuedaUnaFilaPorClaveConLoUltimo)
{
    // A single answer is enough, for the final message: the file is still empty and there is
    // nothing to ask about clearing.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    PasoExportacion paso(QStringLiteral("Generación de Artículos"));
    ASSERT_EQ(exporto(paso), Fin::Terminado);
    // Changed between the two runs, so the result tells a row that was rewritten from one that was
    // merely left there.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESCRIP='Cambiado' WHERE NUMERO='B1'"));
    // No keeps the rows already in the file, so the second run meets all its keys again and has to
    // replace those rows instead of adding others.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ASSERT_EQ(exporto(paso), Fin::Terminado);
    EXPECT_TRUE(Consolidador::ConservoDatos());
    EXPECT_EQ(deTemporaria(QStringLiteral("SELECT NUMERO || ':' || DESCRIP FROM ARTICULO ORDER BY "
                                          "NUMERO")),
              (QStringList{QStringLiteral("A1:Articulo A1"), QStringLiteral("A2:Articulo A2"),
                           QStringLiteral("B1:Cambiado"), QStringLiteral("C1:Articulo C1")}));
    // Four and not eight: the deposits are not doubled either.
    EXPECT_EQ(deTemporaria(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")),
              QStringList{QStringLiteral("4")});
}

TEST_P(GeneracionDeArticulos, CancelarPreguntaYSoloElSiInterrumpe)
{
    for (const Dialogos::Respuesta respuesta : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Dialogos::Respuesta::Si ? "si" : "no");
        dialogos.olvido();
        // Emptied by hand so that the run has no rows to ask about, which makes the cancel
        // question the first message of each round.
        ConexionTemporaria->Execute(QStringLiteral("DELETE FROM ARTICULO"));
        ConexionTemporaria->Execute(QStringLiteral("DELETE FROM DEPOSITOS"));
        PasoExportacion paso(QStringLiteral("Generación de Artículos"));
        // "&Cancelar" pressed while the second article shows.
        paso.AlMostrar([&paso](int etiqueta, const QString &texto) {
            if (etiqueta == 0 && texto == QLatin1String("A2"))
                paso.Cancelo();
        });
        dialogos.respondo(respuesta);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        const Fin fin = exporto(paso);
        // value(0) gives an empty text if nothing was shown, so a missing question fails the
        // comparison instead of reading outside the list.
        EXPECT_EQ(dialogos.textos().value(0),
                  QStringLiteral("Esta seguro que desea cancelar el Proceso."));
        // The default button is No, so a key pressed without reading does not stop the process.
        EXPECT_EQ(dialogos.mostrados().value(0).porDefecto, Dialogos::Respuesta::No);
        if (respuesta == Dialogos::Respuesta::Si) {
            EXPECT_EQ(fin, Fin::Interrumpido);
            EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Proceso Interrumpido"));
            // What was written stays; nothing after the question.
            EXPECT_EQ(deTemporaria(QStringLiteral("SELECT NUMERO FROM ARTICULO ORDER BY NUMERO")),
                      (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
            // Deposits are copied after the articles, so an interruption among the articles leaves
            // none.
            EXPECT_EQ(deTemporaria(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")),
                      QStringList{QStringLiteral("0")});
        } else {
            // After a No the run goes on to its end and the request is not asked about again: the
            // next message is already the final one.
            EXPECT_EQ(fin, Fin::Terminado);
            EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Proceso Terminado"));
            EXPECT_EQ(deTemporaria(QStringLiteral("SELECT COUNT(*) FROM ARTICULO")),
                      QStringList{QStringLiteral("4")});
        }
    }
}

TEST_P(GeneracionDeArticulos, UnaGrabacionQueFallaSeReintentaOSeAbandona)
{
    // The second article's save is refused once: Retry writes it, Cancel gives it up.
    for (const Dialogos::Respuesta respuesta :
         {Dialogos::Respuesta::Reintentar, Dialogos::Respuesta::Cancelar}) {
        SCOPED_TRACE(respuesta == Dialogos::Respuesta::Reintentar ? "reintenta" : "cancela");
        dialogos.olvido();
        // With both tables empty, the clearing question does not come and use up an answer queued
        // for the failed save.
        ConexionTemporaria->Execute(QStringLiteral("DELETE FROM ARTICULO"));
        ConexionTemporaria->Execute(QStringLiteral("DELETE FROM DEPOSITOS"));
        PasoExportacion paso(QStringLiteral("Generación de Artículos"));
        // Lives for one round only, so the failure set up for one answer is gone before the next
        // is tried.
        std::unique_ptr<ConexionQueFalla> falla;
        // Set up when A2 appears, so that the statements are counted from its save on. Set up
        // before the run, the count would be spent on earlier statements and the failure would
        // fall elsewhere.
        paso.AlMostrar([&falla](int etiqueta, const QString &texto) {
            if (etiqueta == 0 && texto == QLatin1String("A2"))
                // The lookup-free save opens its empty recordset, then inserts: the insert fails.
                falla = std::make_unique<ConexionQueFalla>(*ConexionTemporaria, 2);
        });
        dialogos.respondo(Dialogos::Respuesta::Aceptar); // the save wrapper's message
        dialogos.respondo(Dialogos::Respuesta::No);      // its offer to mail the error
        // The answer under test, given to the step's own question; the one after it closes the
        // final message.
        dialogos.respondo(respuesta);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        const Fin fin = exporto(paso);
        // Proves that the failure took place, as otherwise the Retry round would pass without
        // trying anything. The pointer is checked first because it stays null if A2 was never
        // shown.
        ASSERT_TRUE(falla && falla->fallo());
        // Looked for anywhere in the list, since the messages of the save wrapper come before it.
        EXPECT_TRUE(dialogos.textos().contains(QStringLiteral(
            "No se pudo grabar el registro en Artículos.\r\n¿Desea volver a intentarlo?")))
            << dialogos.textos().join(QLatin1Char('|')).toStdString();
        if (respuesta == Dialogos::Respuesta::Reintentar) {
            EXPECT_EQ(fin, Fin::Terminado);
            EXPECT_EQ(deTemporaria(QStringLiteral("SELECT COUNT(*) FROM ARTICULO")),
                      QStringList{QStringLiteral("4")});
        } else {
            // Giving up one row ends the run: A2 is counted as not written, and B1 and C1 are not
            // reached, so A1 is the only article left in the file.
            EXPECT_EQ(fin, Fin::Interrumpido);
            EXPECT_EQ(paso.NoEscritas(), 1);
            EXPECT_EQ(dialogos.textos().constLast(), QStringLiteral("Proceso Interrumpido"));
            EXPECT_EQ(deTemporaria(QStringLiteral("SELECT NUMERO FROM ARTICULO")),
                      QStringList{QStringLiteral("A1")});
        }
    }
}

TEST_P(GeneracionDeArticulos, ElArchivoCopiadoSoloLlevaTodasLasFilas)
{
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    PasoExportacion paso(QStringLiteral("Generación de Artículos"));
    ASSERT_EQ(exporto(paso), Fin::Terminado);
    // Carried while the program still holds it open: the file alone, without its log.
    QTemporaryDir otra;
    // The copy keeps the file name because the opening below is given only a folder. Rows that
    // were still in the log alone would be missing from it.
    ASSERT_TRUE(QFile::copy(Consolidador::ArchivoTemporaria(),
                            otra.filePath(QStringLiteral("TMO7TMO7.MDB"))));
    // The same global connection is moved to the copy, so the counts below are read from there and
    // not from the original.
    ConexionTemporaria->CloseDB();
    ASSERT_TRUE(
        Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"), otra.path() + QLatin1Char('/')));
    EXPECT_EQ(deTemporaria(QStringLiteral("SELECT COUNT(*) FROM ARTICULO")),
              QStringList{QStringLiteral("4")});
    EXPECT_EQ(deTemporaria(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")),
              QStringList{QStringLiteral("4")});
}

TEST_P(GeneracionDeArticulos, LaVentanaPideLaCarpetaCorreYSeCierraYCancelarAntesNoTocaNada)
{
    // The file opened by the fixture is removed, so that its presence later shows whether the
    // window created it.
    ConexionTemporaria->CloseDB();
    ASSERT_TRUE(QFile::remove(Consolidador::ArchivoTemporaria()));
    {
        Consolidador::FRMGeneracionArticulos ventana;
        // Cancel before a run just closes the window as rejected, without creating the
        // intermediate file.
        ventana.BotonCancelar()->click();
        EXPECT_EQ(ventana.result(), QDialog::Rejected);
        EXPECT_FALSE(QFileInfo::exists(Consolidador::ArchivoTemporaria()));
    }
    Consolidador::FRMGeneracionArticulos ventana;
    ventana.show();
    // Both bounds are "A": the lower is taken as it stands and the upper with its "z" filling, so
    // the range covers A1 and A2.
    ventana.Campo(0)->setText(QStringLiteral("A"));
    ventana.Campo(1)->setText(QStringLiteral("A"));
    // The folder window opens on the folder chosen before.
    QString ofrecida;
    // Set before Accept is pressed, because that click opens the folder window and does not return
    // until the run is over. It notes the folder offered and accepts it unchanged.
    alMostrarse<Consolidador::FRMPathBD>([&ofrecida](Consolidador::FRMPathBD *carpetas) {
        ofrecida = carpetas->Listas()->Carpeta();
        carpetas->BotonAceptar()->click();
    });
    // Only the final message needs an answer: the file was deleted, so there are no earlier rows
    // to ask about.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ventana.BotonAceptar()->click();
    // Compared as directories and not as text, so a final slash makes no difference.
    EXPECT_EQ(QDir(ofrecida), QDir(carpeta.path()));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    EXPECT_EQ(ventana.Final(), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(deTemporaria(QStringLiteral("SELECT NUMERO FROM ARTICULO ORDER BY NUMERO")),
              (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));

    // "&Cancelar" pressed during a run asks before the next row; Yes interrupts it.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No); // the rows already there are kept
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::FRMGeneracionArticulos otra;
    otra.show();
    // The click that follows holds this thread until the run ends, so Cancel is left in the event
    // queue and is delivered when the run attends to events. Tied to `otra`, it is dropped if the
    // window is destroyed first.
    QTimer::singleShot(0, &otra, [&otra] { otra.BotonCancelar()->click(); });
    otra.BotonAceptar()->click();
    EXPECT_EQ(otra.Final(), PasoExportacion::Fin::Interrumpido);
    // The second message, as the first asked about the rows kept from the previous run.
    EXPECT_EQ(dialogos.textos().value(1),
              QStringLiteral("Esta seguro que desea cancelar el Proceso."));
    EXPECT_EQ(dialogos.textos().value(2), QStringLiteral("Proceso Interrumpido"));
    // Accepted although the run was interrupted: result() tells that the process was started, and
    // Final() how it ended. Cancelling before the start gave Rejected.
    EXPECT_EQ(otra.result(), QDialog::Accepted);
}

// Every column of every company article, but the average costs, as text.
QStringList articulosDeLaEmpresa()
{
    // One text per article, such as "NUMERO=A1|DESCRIP=Articulo A1|...", so two states of the
    // table can be compared whole. Names are put in upper case because PostgreSQL gives unquoted
    // ones in lower case.
    QStringList filas;
    Recordset rst =
        LecturaDe(*ConexionGestion, QStringLiteral("SELECT * FROM ARTICULO ORDER BY NUMERO"));
    for (; !rst.Eof(); rst.MoveNext()) {
        QStringList campos;
        // The columns are taken from the table itself, so a new one enters the comparison without
        // a change here. Average costs stay out because the import does not bring them.
        for (int i = 0; i < rst.FieldCount(); ++i)
            if (!Consolidador::ActualizacionArticulos::EsCostoPromedio(rst.FieldName(i)))
                campos << rst.FieldName(i).toUpper() + QLatin1Char('=') + rst.Fields(i).toString();
        filas << campos.join(QLatin1Char('|'));
    }
    return filas;
}

TEST_P(GeneracionDeArticulos, IdaYVueltaPorLasVentanasDevuelveCadaColumnaMenosLosCostos)
{
    // Gives A2 values in columns the fixture leaves unset, so that losing them on the way would be
    // noticed. PPPML is an average cost, and its 7 must not return.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PRESCOMPRA='CJ', MARCA='MK', PPPML=7, "
                           "PRULTCPAML=12.5 WHERE NUMERO='A2'"));
    // Taken before the export and compared at the end, after the import has undone the changes
    // made in between.
    const QStringList antes = articulosDeLaEmpresa();
    // With the base closed, the window asks for the folder again, which is why an answer to that
    // window is prepared next.
    ConexionTemporaria->CloseDB();
    alMostrarse<Consolidador::FRMPathBD>(
        [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
    dialogos.respondo(Dialogos::Respuesta::No); // the file exists: kept
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    {
        Consolidador::FRMGeneracionArticulos generacion;
        generacion.show();
        generacion.BotonAceptar()->click();
        ASSERT_EQ(generacion.Final(), PasoExportacion::Fin::Terminado);
    }
    // What the import brings back: a lost article, a changed one.
    ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO='A2'"));
    // The description has to return to its exported value, while the 3 belongs to the company and
    // has to survive the import.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESCRIP='Otra cosa', PPPML=3 WHERE NUMERO='B1'"));
    dialogos.olvido();
    // Yes to the question that tells where the file comes from, then the answer to the final
    // message.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::FRMActualizacionArticulos actualizacion;
    actualizacion.show();
    actualizacion.BotonAceptar()->click();
    EXPECT_EQ(actualizacion.Final(), Consolidador::PasoImportacion::Fin::Terminado);
    // Stops here if the count differs, since the texts are read by index below.
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Generado por Prueba (30-1)")))
        << dialogos.textos()[0].toStdString();
    // The words that mark an unfinished export must be absent, as this one reached its end.
    EXPECT_FALSE(dialogos.textos()[0].contains(QStringLiteral("no terminó")));
    // The export's date and time as the program writes them, in any workstation's language.
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral(" el \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\. ¿Continúa\\?$"))
            .match(dialogos.textos()[0])
            .hasMatch())
        << dialogos.textos()[0].toStdString();
    EXPECT_EQ(dialogos.textos()[1], QStringLiteral("Proceso Terminado"));
    // Told with the warning icon, as every step of the program tells the end of its run.
    EXPECT_EQ(dialogos.mostrados()[1].icono, Dialogos::Icono::Exclamacion);
    // A2 was inserted again and B1 put back, each with every column compared, so the table equals
    // the one saved at the start.
    EXPECT_EQ(articulosDeLaEmpresa(), antes);
    // The company keeps its own average cost; a new article starts without one.
    EXPECT_EQ(columna(QStringLiteral("SELECT PPPML FROM ARTICULO WHERE NUMERO IN ('A2','B1') "
                                     "ORDER BY NUMERO")),
              (QStringList{QStringLiteral("0"), QStringLiteral("3")}));
}

TEST_P(GeneracionDeArticulos, UnaImportacionNombraUnaExportacionQueNoTerminoYSinAceptarNoLee)
{
    PasoExportacion paso(QStringLiteral("Generación de Artículos"));
    // Interrupts the export once A1 and A2 are written, which leaves a file with rows in it but
    // marked as unfinished.
    paso.AlMostrar([&paso](int etiqueta, const QString &texto) {
        if (etiqueta == 0 && texto == QLatin1String("A2"))
            paso.Cancelo();
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ASSERT_EQ(exporto(paso), Fin::Interrumpido);
    // A1 is in the file, so an import that read it would bring the article back. Its absence at
    // the end is the proof that nothing was read.
    ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO='A1'"));

    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::ActualizacionArticulos articulos;
    // Run without its window, directly on the step that the article import supplies.
    Consolidador::PasoImportacion importacion(QStringLiteral("Actualización de Articulos"));
    EXPECT_EQ(importacion.Corro(articulos.Paso()),
              Consolidador::PasoImportacion::Fin::Interrumpido);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    // No is the default here as well, so accepting a file takes a deliberate answer.
    EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
    // The start and the end of the text are checked apart because the date and time between them
    // change with each run.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Generado por Prueba (30-1) el ")));
    EXPECT_TRUE(
        dialogos.textos()[0].endsWith(QStringLiteral(". Esa exportación no terminó. ¿Continúa?")))
        << dialogos.textos()[0].toStdString();
    EXPECT_EQ(dialogos.textos()[1], QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(dialogos.mostrados()[1].icono, Dialogos::Icono::Exclamacion);
    EXPECT_TRUE(columna(QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE NUMERO='A1'")).isEmpty());
}

// Supplies the database engines as parameters to the fixture; without it none of the TEST_P cases
// above would run.
TMOX_MOTORES_DE_PRUEBA(GeneracionDeArticulos);

} // namespace
