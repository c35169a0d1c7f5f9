// The generic table step, the company on SQLite and on PostgreSQL: the export of every row or of
// a typed condition, read-only, with its progress; the refusals of a condition with ";", one the
// database refuses or that would write, and of a table the company lacks; the import by the
// file's key with a date key matched by the day, the refusals of the tables it never writes, of
// one without a key and of one the company lacks; an empty table; the listing, whole against
// one written by hand; the windows.

#include "Auditoria.h"
#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "FRMTraspasoTablaGenerica.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "TablaGenerica.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

namespace {

using Consolidador::ConexionTemporaria;
using Consolidador::PasoExportacion;
using Consolidador::PasoImportacion;
namespace TablaGenerica = Consolidador::TablaGenerica;

// The titles of the two steps: this one goes to each PasoExportacion built below, the next one to
// notasDeImportacion.
const QString kGeneracion = QStringLiteral("Generación de Tabla Generica");
const QString kActualizacion = QStringLiteral("Actualización de Tabla Generica");

// Two small tables made for these tests stand in the company: PRUEBAGEN, whose key joins a code
// and a date, and SINCLAVE, which has no key. Export tests open the file under "G" and run through
// exporto; import tests have archivo write the file by hand and reopen it under "A". What reached
// the company is read with empresa, what reached the file with deArchivo. The same bodies run on
// both engines, and GetParam tells them apart where the SQL differs.
class TablaGenericaConsolidada : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ejecuto(QStringLiteral("CREATE TABLE PRUEBAGEN (CODIGO VARCHAR(8) NOT NULL, FECEMISION ") +
                fecha() +
                QStringLiteral(" NOT NULL, IMPORTE NUMERIC(12,2), NOTA VARCHAR(20), "
                               "PRIMARY KEY (CODIGO, FECEMISION))"));
        // Without a primary key the import has nothing to match rows by, so this table can be
        // exported but not imported.
        ejecuto(QStringLiteral("CREATE TABLE SINCLAVE (CODIGO VARCHAR(8), NOTA VARCHAR(20))"));
        // The amounts 10, 3 and 20 let a condition split the rows: above 5 leaves A and C, below
        // 15 leaves A and B.
        for (const char *fila :
             {"('A','2026-01-05 00:00:00',10,'uno')", "('B','2026-01-06 00:00:00',3,'dos')",
              "('C','2026-01-07 00:00:00',20,'tres')"})
            ejecuto(
                QStringLiteral("INSERT INTO PRUEBAGEN (CODIGO,FECEMISION,IMPORTE,NOTA) VALUES ") +
                QString::fromLatin1(fila));
        ejecuto(QStringLiteral("INSERT INTO SINCLAVE (CODIGO,NOTA) VALUES ('A','empresa')"));
    }
    // PostgreSQL has no DATETIME type, so the company's column is declared by engine.
    QString fecha() const
    {
        return GetParam() == MotorDePrueba::Postgres ? QStringLiteral("TIMESTAMP")
                                                     : QStringLiteral("DATETIME");
    }
    // The file's copy of the company's tables, written by hand as an export leaves it.
    void archivo(std::initializer_list<const char *> filas)
    {
        // The file is filled under "G", then closed and reopened under "A", the way an import
        // finds it. The rows passed in are the values of PRUEBAGEN in the order code, date,
        // amount, note.
        ASSERT_TRUE(abroTemporaria("G"));
        enTemporaria(QStringLiteral("CREATE TABLE PRUEBAGEN (CODIGO VARCHAR(8) NOT NULL, "
                                    "FECEMISION DATETIME NOT NULL, IMPORTE NUMERIC(12,2), "
                                    "NOTA VARCHAR(20), PRIMARY KEY (CODIGO, FECEMISION))"));
        enTemporaria(QStringLiteral("CREATE TABLE SINCLAVE (CODIGO VARCHAR(8), NOTA VARCHAR(20))"));
        // The note differs from the "empresa" held by the company, so a write into SINCLAVE by the
        // import would show.
        enTemporaria(QStringLiteral("INSERT INTO SINCLAVE (CODIGO,NOTA) VALUES ('A','archivo')"));
        for (const char *fila : filas)
            enTemporaria(
                QStringLiteral("INSERT INTO PRUEBAGEN (CODIGO,FECEMISION,IMPORTE,NOTA) VALUES ") +
                QString::fromLatin1(fila));
        ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
    }
    QStringList empresa()
    {
        return columna(QStringLiteral("SELECT CODIGO || ' ' || NOTA FROM PRUEBAGEN ORDER BY "
                                      "CODIGO, FECEMISION"));
    }
    // An export run to its end, the file's rows cleared when asked, its progress kept.
    PasoExportacion::Fin exporto(const QString &tabla, const QString &condicion,
                                 QStringList &avance)
    {
        // The answer is chosen by the buttons instead of being queued, since the number of dialogs
        // varies: the question about clearing appears only when the file already holds rows.
        dialogos.respondoPor([](const Dialogos::Mensaje &m) {
            return m.botones == Dialogos::Botones::SiNo ? Dialogos::Respuesta::Si
                                                        : Dialogos::Respuesta::Aceptar;
        });
        TablaGenerica::Generacion generacion;
        // Each advance is kept as percentage, blank and text, as in "33 1 de 3 Registros". The
        // caller's list is held by reference and is filled while Corro runs.
        generacion.progreso = [&avance](int porcentaje, const QString &texto) {
            avance << QString::number(porcentaje) + QLatin1Char(' ') + texto;
        };
        PasoExportacion paso(kGeneracion);
        const PasoExportacion::Fin fin = generacion.Corro(paso, tabla, condicion);
        // Takes the handler away, so that the test can queue its own answers afterwards.
        dialogos.respondoPor({});
        return fin;
    }
};

TEST_P(TablaGenericaConsolidada, LaExportacionCopiaTodoOLoDeLaCondicionConSuAvance)
{
    ASSERT_TRUE(abroTemporaria("G"));
    QStringList avance;
    // The table is asked for in lower case and still reaches the file as PRUEBAGEN.
    ASSERT_EQ(exporto(QStringLiteral("pruebagen"), QString(), avance),
              PasoExportacion::Fin::Terminado);
    // Percentages are cut, not rounded: two rows of three give 66. The first advance, at 0, has no
    // text.
    EXPECT_EQ(avance, (QStringList{"0 ", "33 1 de 3 Registros", "66 2 de 3 Registros",
                                   "100 3 de 3 Registros"}));
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT CODIGO || NOTA FROM PRUEBAGEN ORDER BY CODIGO")),
              (QStringList{"Auno", "Bdos", "Ctres"}));
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado"));

    // A typed condition on any column reaches the database as typed; the file is cleared first.
    avance.clear();
    dialogos.olvido();
    // The blanks around the condition do no harm. Amounts 10 and 20 pass and 3 does not, and the
    // three rows copied before are gone from the file.
    ASSERT_EQ(exporto(QStringLiteral("PRUEBAGEN"), QStringLiteral("  WHERE IMPORTE > 5 "), avance),
              PasoExportacion::Fin::Terminado);
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT CODIGO FROM PRUEBAGEN ORDER BY CODIGO")),
              (QStringList{"A", "C"}));
    // The total is that of the rows the condition selects, so the bar still reaches 100 with two
    // rows.
    EXPECT_EQ(avance.last(), QStringLiteral("100 2 de 2 Registros"));

    // A view is copied as a table of its columns.
    avance.clear();
    // Amounts 10 and 3 are below 15, so the view shows A and B.
    ejecuto(QStringLiteral("CREATE VIEW VISTAGEN AS SELECT CODIGO, NOTA FROM PRUEBAGEN WHERE "
                           "IMPORTE < 15"));
    ASSERT_EQ(exporto(QStringLiteral("VISTAGEN"), QString(), avance),
              PasoExportacion::Fin::Terminado);
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT CODIGO || NOTA FROM VISTAGEN ORDER BY CODIGO")),
              (QStringList{"Auno", "Bdos"}));

    // An empty source ends with the bar at 0.
    avance.clear();
    ejecuto(QStringLiteral("DELETE FROM SINCLAVE"));
    ASSERT_EQ(exporto(QStringLiteral("SINCLAVE"), QString(), avance),
              PasoExportacion::Fin::Terminado);
    // With no rows there is only the opening advance, and no percentage is worked out from a total
    // of zero.
    EXPECT_EQ(avance, QStringList{QStringLiteral("0 ")});
    EXPECT_TRUE(finales.isEmpty());
}

// Three exports run in a row: one without a condition, one with a valid condition and one the
// database refuses. The audit table must hold exactly the last two.
TEST_P(TablaGenericaConsolidada, LaCondicionEscritaQuedaEnLaAuditoriaAunSiLaBaseLaRechaza)
{
    DatosGenerales.Audit = true;
    DatosGenerales.DatosAudit = true;
    ControlDeClaves = true;
    // The three switches are globals. The guard turns them off on every way out, including an
    // ASSERT that leaves the test halfway.
    const auto restauro = qScopeGuard([] {
        DatosGenerales.Audit = false;
        DatosGenerales.DatosAudit = false;
        ControlDeClaves = false;
    });
    ASSERT_TRUE(abroTemporaria("G"));
    // Each audit row is joined into one text, and SECUENCIA keeps the rows in the order they were
    // written.
    const QString auditoria = QStringLiteral(
        "SELECT MENU || OPERACION || ' ' || CLAVE || ' ' || DETALLES || ' ' || TABLA FROM "
        "AUDITA ORDER BY SECUENCIA");
    QStringList avance;
    // The whole table: nothing typed, nothing kept.
    ASSERT_EQ(exporto(QStringLiteral("PRUEBAGEN"), QString(), avance),
              PasoExportacion::Fin::Terminado);
    EXPECT_EQ(columna(auditoria), QStringList());
    // The name typed in lower case is recorded in capitals, and the condition without its outer
    // blanks.
    ASSERT_EQ(exporto(QStringLiteral("pruebagen"), QStringLiteral(" WHERE IMPORTE > 5 "), avance),
              PasoExportacion::Fin::Terminado);
    // One the database refuses is kept too.
    EXPECT_EQ(exporto(QStringLiteral("PRUEBAGEN"), QStringLiteral("WHERE NOEXISTE = 1"), avance),
              PasoExportacion::Fin::Interrumpido);
    // The second entry belongs to an export that ended as Interrumpido, so the failure does not
    // take away the record of what was typed.
    EXPECT_EQ(columna(auditoria),
              (QStringList{"CSG PRUEBAGEN WHERE IMPORTE > 5 PRUEBAGEN",
                           "CSG PRUEBAGEN WHERE NOEXISTE = 1 PRUEBAGEN"}));
}

TEST_P(TablaGenericaConsolidada, UnaClaveQueElArchivoConservaSeRechazaYSeSigue)
{
    ASSERT_TRUE(abroTemporaria("G"));
    QStringList avance;
    // Leaves B alone in the file, so that the next export meets one key already there and two that
    // are not.
    ASSERT_EQ(exporto(QStringLiteral("PRUEBAGEN"), QStringLiteral("WHERE CODIGO='B'"), avance),
              PasoExportacion::Fin::Terminado);
    // The changed note tells afterwards whether the row of B was kept or written over.
    enTemporaria(QStringLiteral("UPDATE PRUEBAGEN SET NOTA='del archivo'"));
    // The file's rows kept: B is refused by the file's key and stays as it was; A and C added.
    dialogos.respondoPor([](const Dialogos::Mensaje &m) {
        // The answer No keeps the rows of the file. The helper exporto always answers Si, which is
        // why this export is run by hand.
        return m.botones == Dialogos::Botones::SiNo ? Dialogos::Respuesta::No
                                                    : Dialogos::Respuesta::Aceptar;
    });
    TablaGenerica::Generacion generacion;
    PasoExportacion paso(kGeneracion);
    dialogos.olvido();
    EXPECT_EQ(generacion.Corro(paso, QStringLiteral("PRUEBAGEN"), QString()),
              PasoExportacion::Fin::Terminado);
    dialogos.respondoPor({});
    // Only rows that were really added count: three were read, and B was turned away by the key.
    EXPECT_EQ(generacion.Copiadas(), 2);
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT CODIGO || ' ' || NOTA FROM PRUEBAGEN ORDER BY "
                                       "CODIGO")),
              (QStringList{"A uno", "B del archivo", "C tres"}));
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(TablaGenericaConsolidada, LasCondicionesYTablasRechazadasNoEscribenNada)
{
    // The sequence serves the last case, whose condition would change it if it were allowed to
    // write.
    if (GetParam() == MotorDePrueba::Postgres)
        ejecuto(QStringLiteral("CREATE SEQUENCE prueba_secuencia"));
    struct Caso
    {
        const char *tabla;
        const char *condicion;
        // What the refusal says, before "Proceso Interrumpido"; empty for the database's own.
        const char *mensaje;
        // False unless given, so the first four cases run on both engines.
        bool soloServidor = false;
    };
    // The refusals come from different checks: the text of the condition, the existence of the
    // table, and the database itself. The third name, with its quote, is looked up as one whole
    // name and is not found.
    const Caso casos[] = {
        {"PRUEBAGEN", "WHERE 1=1; DELETE FROM PRUEBAGEN", "no puede contener \";\""},
        {"NOEXISTE", "", "La tabla NOEXISTE no existe en la empresa."},
        {"PRUEBAGEN\" WHERE 1=1 --", "", "no existe en la empresa"},
        {"PRUEBAGEN", "WHERE NOHAY = 1", ""},
        // A condition that would write runs read-only and is refused.
        {"PRUEBAGEN", "WHERE nextval('prueba_secuencia') > 0", "", true},
    };
    ASSERT_TRUE(abroTemporaria("G"));
    for (const Caso &caso : casos) {
        // SQLite has no sequences, so nextval would fail there for another reason and prove
        // nothing.
        if (caso.soloServidor && GetParam() != MotorDePrueba::Postgres)
            continue;
        SCOPED_TRACE(caso.condicion);
        dialogos.olvido();
        QStringList avance;
        EXPECT_EQ(
            exporto(QString::fromLatin1(caso.tabla), QString::fromLatin1(caso.condicion), avance),
            PasoExportacion::Fin::Interrumpido);
        const QStringList textos = dialogos.textos();
        // The text before the last is read below, so there must be at least two.
        ASSERT_GE(textos.size(), 2);
        EXPECT_EQ(textos.last(), QStringLiteral("Proceso Interrumpido"));
        // The database's own wording differs between engines, so for those cases only the closing
        // message is checked.
        if (*caso.mensaje)
            EXPECT_TRUE(textos.at(textos.size() - 2).contains(QString::fromUtf8(caso.mensaje)))
                << textos.join(QLatin1Char('|')).toStdString();
        // A refusal may come before the table is created in the file or after it; either way no
        // row may be there.
        EXPECT_TRUE(!ConexionTemporaria->ExisteTabla(QStringLiteral("PRUEBAGEN")) ||
                    deArchivo(QStringLiteral("SELECT CODIGO FROM PRUEBAGEN")).isEmpty());
        EXPECT_EQ(empresa(), (QStringList{"A uno", "B dos", "C tres"}));
    }
    // In PostgreSQL the first nextval sets is_called to true, and a rollback does not undo that.
    // Reading false therefore proves that the sequence was never advanced.
    if (GetParam() == MotorDePrueba::Postgres)
        EXPECT_EQ(columna(QStringLiteral("SELECT is_called FROM prueba_secuencia")),
                  QStringList{QStringLiteral("false")});
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(TablaGenericaConsolidada, ElBloqueoDelPasoVedaLaCondicionYNoLaTablaEntera)
{
    // The user's lock on the fifteenth export step of the consolidator.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051VENTAS  CS','%1')")
                .arg(QString(14, u'N') + QLatin1Char('S')));
    PerfilUsuario = QStringLiteral("VENTAS");
    // Rechazo gives the text of the refusal, and an empty text means the export may go on.
    EXPECT_EQ(TablaGenerica::Generacion::Rechazo(QStringLiteral("PRUEBAGEN"),
                                                 QStringLiteral("WHERE IMPORTE > 5")),
              QStringLiteral("El usuario no tiene permitido escribir una condición de selección."));
    // A condition made of blanks counts as none, so the locked user can still copy the whole
    // table.
    EXPECT_EQ(TablaGenerica::Generacion::Rechazo(QStringLiteral("PRUEBAGEN"), QStringLiteral("  ")),
              QString());
    // No lock was stored for this profile, so the same condition is accepted.
    PerfilUsuario = QStringLiteral("OTRO");
    EXPECT_EQ(TablaGenerica::Generacion::Rechazo(QStringLiteral("PRUEBAGEN"),
                                                 QStringLiteral("WHERE IMPORTE > 5")),
              QString());
    // The profile is a global; left set, the lock would reach the tests that follow.
    PerfilUsuario.clear();
}

TEST_P(TablaGenericaConsolidada, LaImportacionHallaPorLaClaveYLaFechaPorElDia)
{
    // A's day, at another hour; B's day with a new note; D new.
    archivo({"('A','2026-01-05 09:30:00',11,'uno bis')", "('B','2026-01-06 00:00:00',3,'dos bis')",
             "('D','2026-01-08 00:00:00',4,'cuatro')"});
    // The name is given in lower case here and in capitals further down; both find the same table.
    TablaGenerica::Actualizacion tabla(QStringLiteral("pruebagen"));
    ASSERT_EQ(tabla.Rechazo(), QString());
    // The key and the order of its columns come from the table in the file.
    EXPECT_EQ(tabla.Clave(), (QStringList{"CODIGO", "FECEMISION"}));
    QStringList avance;
    tabla.progreso = [&avance](int porcentaje, const QString &texto) {
        avance << QString::number(porcentaje) + QLatin1Char(' ') + texto;
    };
    // The company has A at 00:00 and the file at 09:30 of the same day. The match goes by the day,
    // so the row is updated and no second A appears.
    EXPECT_EQ(notasDeImportacion(kActualizacion, tabla.Paso(), QStringLiteral("CODIGO")),
              (QStringList{"A Actualizacion", "B Actualizacion", "D Alta"}));
    EXPECT_EQ(avance.last(), QStringLiteral("100 3 de 3 Registros"));
    // C is not in the file and stays as it was: the import never deletes.
    EXPECT_EQ(empresa(), (QStringList{"A uno bis", "B dos bis", "C tres", "D cuatro"}));
    EXPECT_EQ(tabla.Modificados(), 2);
    EXPECT_EQ(tabla.Altas(), 1);

    // Only adding: the rows found stay as they are.
    ejecuto(QStringLiteral("UPDATE PRUEBAGEN SET NOTA='propia' WHERE CODIGO='A'"));
    // Without D the file again has one row to add, while A and B are still found.
    ejecuto(QStringLiteral("DELETE FROM PRUEBAGEN WHERE CODIGO='D'"));
    TablaGenerica::Actualizacion altas(QStringLiteral("PRUEBAGEN"));
    // Set before Paso is asked for, as the choice governs what the step does with rows it finds.
    altas.Actualizar = false;
    ASSERT_EQ(altas.Rechazo(), QString());
    // The rows found are not reported either; only the addition leaves a note.
    EXPECT_EQ(notasDeImportacion(kActualizacion, altas.Paso(), QStringLiteral("CODIGO")),
              QStringList{QStringLiteral("D Alta")});
    // A keeps "propia", although the file brings "uno bis" for the same key.
    EXPECT_EQ(empresa(), (QStringList{"A propia", "B dos bis", "C tres", "D cuatro"}));
}

TEST_P(TablaGenericaConsolidada, LaImportacionRechazaLasTablasQueNoPuedeEscribir)
{
    archivo({"('A','2026-01-05 00:00:00',1,'x')"});
    // A view is read by the export but never written by the import.
    ejecuto(QStringLiteral("CREATE VIEW VISTAGEN AS SELECT * FROM PRUEBAGEN"));
    // Each text is compared whole. TABLAS and AUDITA are refused by name, a view is answered as a
    // table that does not exist, and the name ending in ";" is taken literally.
    const struct
    {
        const char *tabla;
        const char *rechazo;
    } casos[] = {
        {"TABLAS", "La tabla TABLAS no se puede actualizar desde otra empresa."},
        {"AUDITA", "La tabla AUDITA no se puede actualizar desde otra empresa."},
        {"NOEXISTE", "La tabla NOEXISTE no existe en la empresa."},
        {"PRUEBAGEN;", "La tabla PRUEBAGEN; no existe en la empresa."},
        {"SINCLAVE", "La tabla SINCLAVE no tiene clave primaria."},
        {"VISTAGEN", "La tabla VISTAGEN no existe en la empresa."},
    };
    for (const auto &caso : casos) {
        TablaGenerica::Actualizacion tabla(QString::fromLatin1(caso.tabla));
        EXPECT_EQ(tabla.Rechazo(), QString::fromLatin1(caso.rechazo));
    }
    // The file holds "archivo" for the same code, so "empresa" shows that nothing was written.
    EXPECT_EQ(columna(QStringLiteral("SELECT NOTA FROM SINCLAVE")),
              QStringList{QStringLiteral("empresa")});

    // A key column the company's table lacks.
    ejecuto(QStringLiteral("DROP VIEW VISTAGEN"));
    // The view goes first because it reads from this table, and PostgreSQL will not drop a table
    // that a view depends on.
    ejecuto(QStringLiteral("DROP TABLE PRUEBAGEN"));
    // The new table has only CODIGO as its key, while the file still uses CODIGO and FECEMISION.
    // The refusal names the column that is missing.
    ejecuto(QStringLiteral("CREATE TABLE PRUEBAGEN (CODIGO VARCHAR(8) PRIMARY KEY, NOTA "
                           "VARCHAR(20))"));
    TablaGenerica::Actualizacion otra(QStringLiteral("PRUEBAGEN"));
    EXPECT_EQ(otra.Rechazo(), QStringLiteral("La tabla PRUEBAGEN de la empresa no tiene la "
                                             "columna FECEMISION de su clave primaria."));
}

TEST_P(TablaGenericaConsolidada, LaLineaDelListadoNombraLaClave)
{
    archivo({"('A','2026-01-05 00:00:00',1,'x')"});
    TablaGenerica::Actualizacion tabla(QStringLiteral("PRUEBAGEN"));
    ASSERT_EQ(tabla.Rechazo(), QString());
    // The heading is built from the key, with the observations as a last column. A table with
    // another key gets other headings.
    EXPECT_EQ(tabla.Cabecera(), QStringLiteral("CODIGO   FECEMISION   Observaciones"));
    EXPECT_EQ(tabla.Columnas(), (QStringList{"CODIGO", "FECEMISION", "Observaciones"}));
    Recordset fila;
    ASSERT_TRUE(ConexionTemporaria->OpenRecordset(QStringLiteral("SELECT * FROM PRUEBAGEN"), {},
                                                  fila, 1, 2, QString()));
    QStringList celdas;
    // The values of the key are joined with " - " ahead of the note, and the date appears without
    // its hour. The same values go separately into celdas for the columns.
    EXPECT_EQ(tabla.LineaNovedad(fila, QStringLiteral("Alta"), celdas),
              QStringLiteral("A - 05/01/2026 - Alta"));
    EXPECT_EQ(celdas, (QStringList{"A", "05/01/2026", "Alta"}));
    ConexionTemporaria->CloseRecordset(fila);
}

TEST_P(TablaGenericaConsolidada, ElListadoEsElEsperado)
{
    // A's day at another hour and B found, D new: two brought up to date, one added.
    archivo({"('A','2026-01-05 09:30:00',11,'uno bis')", "('B','2026-01-06 00:00:00',3,'dos bis')",
             "('D','2026-01-08 00:00:00',4,'cuatro')"});
    TablaGenerica::Actualizacion tabla(QStringLiteral("PRUEBAGEN"));
    ASSERT_EQ(tabla.Rechazo(), QString());
    DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Destino S.A.");
    dialogos.respondo(Dialogos::Respuesta::Si); // the file names no origin
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    // Starts from the opposite of the expected end, so the check below cannot pass unless the
    // import reports its result.
    PasoImportacion::Fin fin = PasoImportacion::Fin::Interrumpido;
    bool impreso = false;
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        carpeta.filePath(QStringLiteral("novedades.txt")),
        ImprimoImportacion(tabla,
                           {QStringLiteral("Tabla Generica"), tabla.Cabecera(), tabla.Columnas()},
                           fin),
        impreso);
    // The name is cleared ahead of the assertions, since a failing ASSERT would leave it set for
    // other tests.
    DatosGenerales.NombreEmpresa.clear();
    EXPECT_EQ(fin, PasoImportacion::Fin::Terminado);
    ASSERT_TRUE(texto && impreso);
    // The listing is compared whole, so a change in spacing, headings or totals also fails here.
    EXPECT_EQ(*texto, ListadoEsperado(QStringLiteral("novedades_tabla_generica.txt")));
}

// The export window runs first and leaves its rows in the file; the import window then reads them
// back. Both refuse to run without a chosen table and stay open after the work.
TEST_P(TablaGenericaConsolidada, LasVentanasPidenUnaTablaYQuedanAbiertas)
{
    ASSERT_TRUE(abroTemporaria("G"));
    Consolidador::FRMGeneracionTablaGenerica generacion;
    // Matched exactly and only once, so a repeated entry in the list would fail too.
    ASSERT_TRUE(
        generacion.Lista()->findItems(QStringLiteral("PRUEBAGEN"), Qt::MatchExactly).size() == 1);
    generacion.show();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    generacion.BotonAceptar()->click();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No se ha seleccionado ninguna tabla.")});

    // A click on the list clears the condition typed for the table before.
    generacion.Condicion()->setText(QStringLiteral("WHERE IMPORTE > 5"));
    QListWidgetItem *item =
        generacion.Lista()->findItems(QStringLiteral("PRUEBAGEN"), Qt::MatchExactly).first();
    generacion.Lista()->setCurrentItem(item);
    // setCurrentItem does not emit itemClicked, so the signal is sent by hand to stand for the
    // user's click.
    Q_EMIT generacion.Lista()->itemClicked(item);
    EXPECT_TRUE(generacion.Condicion()->text().isEmpty());

    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    generacion.BotonAceptar()->click();
    // One text alone: the file has no PRUEBAGEN yet, so there is no question about clearing rows.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    EXPECT_TRUE(generacion.isVisible());
    EXPECT_TRUE(generacion.BotonAceptar()->isEnabled());
    EXPECT_EQ(generacion.Barra()->value(), 100);
    // The condition was cleared by the click, so all three rows are copied and not just the two
    // above 5.
    EXPECT_EQ(generacion.Avance()->text(), QStringLiteral("3 de 3 Registros"));
    // The file is closed after the export, so that it can be opened again under "A" for the
    // import.
    ConexionTemporaria->CloseDB();

    ASSERT_TRUE(abroTemporaria("A"));
    Consolidador::FRMActualizacionTablaGenerica actualizacion;
    ASSERT_EQ(
        actualizacion.Lista()->findItems(QStringLiteral("PRUEBAGEN"), Qt::MatchExactly).size(), 1);
    actualizacion.show();
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    actualizacion.BotonAceptar()->click();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No se ha seleccionado ninguna tabla.")});
    // Setting the current item is enough for this window to know the table; no click is needed.
    actualizacion.Lista()->setCurrentItem(
        actualizacion.Lista()->findItems(QStringLiteral("PRUEBAGEN"), Qt::MatchExactly).first());
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si); // the file's origin
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    actualizacion.BotonAceptar()->click();
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(actualizacion.Final(), PasoImportacion::Fin::Terminado);
    EXPECT_TRUE(actualizacion.isVisible());
    // The three rows exported above are the ones read back, so the count matches that of the
    // export.
    EXPECT_EQ(actualizacion.Avance()->text(), QStringLiteral("3 de 3 Registros"));
}

// Runs each test above once for every engine in the test set.
TMOX_MOTORES_DE_PRUEBA(TablaGenericaConsolidada);

} // namespace
