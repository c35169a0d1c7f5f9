// The intermediate database, with the company on SQLite and on PostgreSQL: an export creates
// the file readable by the user alone, an import never does; an existing file is kept or
// emptied as answered; its tables take the company's structure; clearing a table clears its
// companions, and a clearing that fails ends the step.

#include "Esquema.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

using Consolidador::ConexionTemporaria;

// Fixture shared by the tests below. ConexionTemporaria is a program-wide connection, so the
// helpers here query whatever file the last successful abro left open. A test has to open the file
// first, and close it before opening it another way.
class BaseTemporariaDePrueba : public TemporariaDePrueba
{
protected:
    QString archivo() const { return carpeta.filePath(QStringLiteral("TMO7TMO7.MDB")); }
    // The tests open with "G" for an export, which may create the file, and with "A" for an
    // import, which needs one already there.
    bool abro(const char *modo) { return abroTemporaria(modo); }
    // COUNT(*) gives one row even for an empty table, so 0 means the table exists without rows,
    // while -1 means the query brought no row at all.
    qint64 filas(const QString &tabla)
    {
        Recordset rst =
            LecturaDe(*ConexionTemporaria, QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla);
        return rst.Eof() ? -1 : rst.Fields(QStringLiteral("N")).toLongLong();
    }
    // name, declared type, NOT NULL, place in the key, as SQLite tells them.
    QStringList columnas(const QString &tabla)
    {
        // table_info gives one row per column, in the order of the table. Position 4, the default
        // value, is left out. A required VARCHAR(10) key column reads "CODIGO VARCHAR(10) 1 1";
        // the last number is the place in the key counted from 1, and 0 is a column outside it.
        QStringList fuera;
        QSqlQuery q(ConexionTemporaria->ConexionActiva());
        EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA table_info(") + tabla + QLatin1Char(')')));
        while (q.next())
            fuera << q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString() +
                         QLatin1Char(' ') + q.value(3).toString() + QLatin1Char(' ') +
                         q.value(5).toString();
        return fuera;
    }
    // The columns of each index of the table, in their order, the key's among them.
    QList<QStringList> indices(const QString &tabla)
    {
        QList<QStringList> fuera;
        QSqlQuery lista(ConexionTemporaria->ConexionActiva());
        EXPECT_TRUE(lista.exec(QStringLiteral("PRAGMA index_list(") + tabla + QLatin1Char(')')));
        while (lista.next()) {
            // A second query object is needed for each index: running index_info on the outer one
            // would drop the list still being walked.
            QSqlQuery info(ConexionTemporaria->ConexionActiva());
            EXPECT_TRUE(info.exec(QStringLiteral("PRAGMA index_info(\"") +
                                  lista.value(1).toString() + QStringLiteral("\")")));
            QStringList cols;
            while (info.next())
                cols << info.value(2).toString();
            fuera << cols;
        }
        // The order in which SQLite lists the indexes is of no interest here. Sorting the lists
        // makes the comparison depend on their columns alone, while the order of columns within
        // each index is kept and does count.
        std::sort(fuera.begin(), fuera.end());
        return fuera;
    }
};

TEST_P(BaseTemporariaDePrueba, UnaExportacionCreaElArchivoSoloDelUsuarioYUnaImportacionNo)
{
    // Answers are queued before the call that shows the dialogs, since the call does not return
    // until they are answered. Here one acceptance serves the error message of the failed import.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    EXPECT_FALSE(abro("A"));
    EXPECT_FALSE(ConexionTemporaria->State());
    EXPECT_FALSE(QFileInfo::exists(archivo()));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo,
              QStringLiteral("Error en la Apertura de la Base de Datos Temporaria"));

    ASSERT_TRUE(abro("G"));
    EXPECT_TRUE(ConexionTemporaria->State());
    EXPECT_EQ(Consolidador::ArchivoTemporaria(), archivo());
    // Qt reports the current user's rights beside the owner's, so the user bits are masked out.
    // What remains must be exactly the owner's read and write: a single group or other bit fails
    // the comparison.
    EXPECT_EQ(QFileInfo(archivo()).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    // The file's own dialect, whatever the company's engine.
    EXPECT_EQ(ConexionTemporaria->DeleteFrom, QStringLiteral("DELETE FROM"));
    // The table marks the file. If the later import opened anything other than this same file, T
    // would not be found and its count could not be 0.
    enTemporaria(QStringLiteral("CREATE TABLE T (A TEXT)"));
    ConexionTemporaria->CloseDB();
    // An import opens the file an export left.
    ASSERT_TRUE(abro("A"));
    EXPECT_EQ(filas(QStringLiteral("T")), 0);
}

TEST_P(BaseTemporariaDePrueba, UnArchivoExistenteSeConservaConNoYEmpiezaVacioConSi)
{
    // No answer is queued for this first opening, because there is no file yet to ask about.
    ASSERT_TRUE(abro("G"));
    enTemporaria(QStringLiteral("CREATE TABLE T (A TEXT)"));
    enTemporaria(QStringLiteral("INSERT INTO T VALUES ('x')"));
    ConexionTemporaria->CloseDB();
    // The order matters, as both rounds work on the same file. No comes first and must leave T
    // with its row; Si then empties the file. Reversed, T would already be gone when No expects
    // it.
    const struct
    {
        Dialogos::Respuesta respuesta;
        bool conservaLaTabla;
    } casos[] = {{Dialogos::Respuesta::No, true}, {Dialogos::Respuesta::Si, false}};
    for (const auto &caso : casos) {
        // Forgets the dialogs of the round before, so that the count below is of this opening
        // alone.
        dialogos.olvido();
        dialogos.respondo(caso.respuesta);
        ASSERT_TRUE(abro("G"));
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        // The default answer is the one that loses no data.
        EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
        EXPECT_TRUE(
            dialogos.mostrados()[0].texto.contains(archivo() + QStringLiteral(" ya existe.")));
        EXPECT_EQ(RutinasBaseDatos::VerificoTabla(*ConexionTemporaria, QStringLiteral("T")),
                  caso.conservaLaTabla);
        // The rows are counted only where the table is expected to exist; after Si there is
        // nothing to query.
        if (caso.conservaLaTabla)
            EXPECT_EQ(filas(QStringLiteral("T")), 1);
        ConexionTemporaria->CloseDB();
    }
    // Checked after the Si round, so the file that was started afresh is held to the same
    // permissions as a newly created one.
    EXPECT_EQ(QFileInfo(archivo()).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

TEST_P(BaseTemporariaDePrueba, UnArchivoQueNoEsUnaBaseNoSeAbre)
{
    QFile f(archivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' lack the header that every SQLite database begins with. SQLite reads the
    // header on first use and not when the file is opened, so the failure has to be noticed by an
    // actual read.
    f.write(QByteArray(4096, 'x'));
    f.close();
    // The open wrapper's message, and its offer to mail the error, declined.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(abro("A"));
    EXPECT_FALSE(ConexionTemporaria->State());
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("TMO7TMO7.MDB")))
        << dialogos.mostrados()[0].texto.toStdString();
    // The size shows that the failed opening neither emptied nor replaced the foreign file.
    EXPECT_EQ(QFileInfo(archivo()).size(), 4096);
}

TEST_P(BaseTemporariaDePrueba, LaTablaTomaLaEstructuraDescritaYLasColumnasDeMasDeLaEmpresa)
{
    using Esquema::Tipo;
    // Describes a table of four columns with CODIGO as its key and one further index over NOMBRE
    // and ALTA. CANTIDAD is required without being in the key, which lets the checks below tell
    // the two marks apart.
    Esquema::Registro({{QStringLiteral("PRUEBA_TEMP"),
                        {{QStringLiteral("CODIGO"), Tipo::Texto, 10, {}, true},
                         {QStringLiteral("NOMBRE"), Tipo::Texto, 30, {}, false},
                         {QStringLiteral("CANTIDAD"), Tipo::Doble, 0, QStringLiteral("0"), true},
                         {QStringLiteral("ALTA"), Tipo::Fecha, 0, {}, false}},
                        {QStringLiteral("CODIGO")},
                        {{QStringLiteral("NOMBRE"), QStringLiteral("ALTA")}}}});
    ASSERT_TRUE(Esquema::CreoTablasFaltantes(*ConexionGestion));
    // EXTRA is added to the company's table directly and does not appear in the description, so it
    // can reach the intermediate table only by way of the company's real columns.
    ejecuto(QStringLiteral("ALTER TABLE PRUEBA_TEMP ADD COLUMN EXTRA VARCHAR(12)"));
    ASSERT_TRUE(abro("G"));

    // The name is given in lower case on purpose: it must still find the description registered in
    // upper case. The result is "S" for done and "N" for failed.
    ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("prueba_temp")),
              QStringLiteral("S"));
    const QStringList cols = columnas(QStringLiteral("PRUEBA_TEMP"));
    // Four described columns plus EXTRA. This has to be an ASSERT, because the lines below index
    // the list up to 4.
    ASSERT_EQ(cols.size(), 5) << cols.join(QLatin1Char('|')).toStdString();
    // Widths and required columns as described; the key is the key.
    EXPECT_TRUE(cols[0].startsWith(QStringLiteral("CODIGO VARCHAR(10)"))) << cols[0].toStdString();
    EXPECT_TRUE(cols[0].endsWith(QStringLiteral(" 1 1"))) << cols[0].toStdString();
    EXPECT_TRUE(cols[1].startsWith(QStringLiteral("NOMBRE VARCHAR(30)"))) << cols[1].toStdString();
    EXPECT_TRUE(cols[1].endsWith(QStringLiteral(" 0 0"))) << cols[1].toStdString();
    // Only the name and the marks are fixed for this column, not the type: " 1 0" is required and
    // outside the key.
    EXPECT_TRUE(cols[2].startsWith(QStringLiteral("CANTIDAD "))) << cols[2].toStdString();
    EXPECT_TRUE(cols[2].endsWith(QStringLiteral(" 1 0"))) << cols[2].toStdString();
    EXPECT_TRUE(cols[3].startsWith(QStringLiteral("ALTA "))) << cols[3].toStdString();
    EXPECT_TRUE(cols[4].startsWith(QStringLiteral("EXTRA "))) << cols[4].toStdString();
    // The column taken from the company accepts nulls and stays out of the key.
    EXPECT_TRUE(cols[4].endsWith(QStringLiteral(" 0 0"))) << cols[4].toStdString();
    EXPECT_EQ(indices(QStringLiteral("PRUEBA_TEMP")),
              (QList<QStringList>{{QStringLiteral("CODIGO")},
                                  {QStringLiteral("NOMBRE"), QStringLiteral("ALTA")}}));
    // Texts compare without regard to case there too, so keys match as in the company.
    enTemporaria(QStringLiteral("INSERT INTO PRUEBA_TEMP (CODIGO, CANTIDAD) VALUES ('abc', 1)"));
    // SQLite compares texts byte by byte unless a column says otherwise, so 'ABC' would be
    // accepted beside 'abc' if the key were made without a collation that ignores case.
    EXPECT_FALSE(ConexionTemporaria->Execute(
        QStringLiteral("INSERT INTO PRUEBA_TEMP (CODIGO, CANTIDAD) VALUES ('ABC', 2)")));
    ConexionTemporaria->CloseDB();
    ASSERT_TRUE(abro("A"));

    // Already there: nothing is made again.
    EXPECT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("PRUEBA_TEMP")),
              QStringLiteral("S"));
    // The one row is 'abc'. It shows that the second call did not make the table anew, and that
    // the rejected 'ABC' left nothing behind.
    EXPECT_EQ(filas(QStringLiteral("PRUEBA_TEMP")), 1);
    EXPECT_EQ(Consolidador::VerificoTablaTemporaria(QStringLiteral("PRUEBA_TEMP")),
              QStringLiteral("S"));
}

TEST_P(BaseTemporariaDePrueba, UnaTablaQueNadieTieneDaSuMensaje)
{
    ASSERT_TRUE(abro("G"));
    // One acceptance for each of the two calls, which show a message apiece.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    EXPECT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("NO_EXISTE")), QStringLiteral("N"));
    EXPECT_EQ(Consolidador::VerificoTablaTemporaria(QStringLiteral("NO_EXISTE")),
              QStringLiteral("N"));
    // The two messages differ in where they say the table was sought: the creation names the
    // company's folder, the verification names the intermediate file.
    EXPECT_EQ(
        dialogos.textos(),
        (QStringList{
            QStringLiteral("No se ha encontado la tabla 'NO_EXISTE'\r\nen la base de "
                           "datos de la empresa en:\r\n") +
                base->carpeta() + QStringLiteral("\r\n\r\nImposible ejecutar este proceso.\r\n"),
            QStringLiteral("No se ha encontado la tabla 'NO_EXISTE'\r\nen la base de "
                           "datos Temporaria\r\n") +
                archivo() + QStringLiteral("\r\n\r\nImposible ejecutar este proceso.\r\n")}));
    EXPECT_EQ(dialogos.titulos(),
              (QStringList{QStringLiteral("Error en la Creación de las Tablas"),
                           QStringLiteral("Error en la Verificación de las Tablas")}));
}

TEST_P(BaseTemporariaDePrueba, BorrarUnaTablaBorraSusCompanierasYConservarlaLasDeja)
{
    struct Caso
    {
        const char *nombre;
        int articulos;
        bool conDepositos;
        // Besides the answer to give, this fixes how many dialogs are expected: one when it holds
        // a value, none when it is empty.
        std::optional<Dialogos::Respuesta> respuesta; // none: nothing is asked
        qint64 articulosDespues;
        qint64 depositosDespues; // -1: the table is not there
        bool conservo;
    };
    // ARTICULO is the main table and DEPOSITOS its companion. With "si", 2 articles and 3 deposits
    // both go to 0; with "no" they stay at 2 and 3. "vacia" follows "no" and expects conservo to
    // be false again, so the flag must not carry over from one run to the next.
    const Caso casos[] = {
        {"si", 2, true, Dialogos::Respuesta::Si, 0, 0, false},
        {"no", 2, true, Dialogos::Respuesta::No, 2, 3, true},
        // An empty main table is not asked about: its companion keeps its rows.
        {"vacia", 0, true, std::nullopt, 0, 3, false},
        {"sin companiera", 2, false, Dialogos::Respuesta::Si, 0, -1, false},
    };
    ASSERT_TRUE(abro("G"));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // All cases share one open database, so both tables are dropped and rebuilt each round. IF
        // EXISTS covers the first round and the one after a case without the companion.
        enTemporaria(QStringLiteral("DROP TABLE IF EXISTS ARTICULO"));
        enTemporaria(QStringLiteral("DROP TABLE IF EXISTS DEPOSITOS"));
        enTemporaria(QStringLiteral("CREATE TABLE ARTICULO (NUMERO TEXT)"));
        for (int i = 0; i < caso.articulos; ++i)
            enTemporaria(QStringLiteral("INSERT INTO ARTICULO VALUES ('A%1')").arg(i));
        if (caso.conDepositos) {
            enTemporaria(QStringLiteral("CREATE TABLE DEPOSITOS (ARTICULO TEXT)"));
            for (int i = 0; i < 3; ++i)
                enTemporaria(QStringLiteral("INSERT INTO DEPOSITOS VALUES ('A%1')").arg(i));
        }
        dialogos.olvido();
        // An answer is queued only when a question is due, so none is left over for the next
        // round.
        if (caso.respuesta)
            dialogos.respondo(*caso.respuesta);
        EXPECT_TRUE(Consolidador::ControloDatosTemporaria(QStringLiteral("ARTICULO"),
                                                          QStringLiteral("Generación")));
        EXPECT_EQ(dialogos.mostrados().size(), caso.respuesta ? 1 : 0);
        EXPECT_EQ(filas(QStringLiteral("ARTICULO")), caso.articulosDespues);
        // Without the companion there is no table to count. That case shows instead that a missing
        // companion does not make the clearing fail.
        if (caso.conDepositos)
            EXPECT_EQ(filas(QStringLiteral("DEPOSITOS")), caso.depositosDespues);
        EXPECT_EQ(Consolidador::ConservoDatos(), caso.conservo);
    }
}

TEST_P(BaseTemporariaDePrueba, UnBorradoQueFallaTerminaElPaso)
{
    ASSERT_TRUE(abro("G"));
    enTemporaria(QStringLiteral("CREATE TABLE ARTICULO (NUMERO TEXT)"));
    enTemporaria(QStringLiteral("INSERT INTO ARTICULO VALUES ('A1')"));
    enTemporaria(QStringLiteral("CREATE TABLE DEPOSITOS (ARTICULO TEXT)"));
    enTemporaria(QStringLiteral("INSERT INTO DEPOSITOS VALUES ('A1')"));
    // The companion's rows refuse to go.
    enTemporaria(QStringLiteral("CREATE TRIGGER NO_SE_BORRA BEFORE DELETE ON DEPOSITOS BEGIN "
                                "SELECT RAISE(ABORT, 'no se borra'); END"));
    // The first answer agrees to the clearing; the other two are there for the dialogs that the
    // failure brings up.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(Consolidador::ControloDatosTemporaria(QStringLiteral("ARTICULO"),
                                                       QStringLiteral("Generación")));
    // The aborted delete leaves the companion's row in place, which confirms that the trigger was
    // what stopped the step.
    EXPECT_EQ(filas(QStringLiteral("DEPOSITOS")), 1);
    // The question and at least one message about the failure; the exact number is left open.
    EXPECT_GE(dialogos.mostrados().size(), 2);
}

TEST_P(BaseTemporariaDePrueba, CompactarEscribeElNombreConMDBYAlReemplazarDejaElBAK)
{
    for (const Dialogos::Respuesta reemplazo : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
        SCOPED_TRACE(reemplazo == Dialogos::Respuesta::Si ? "reemplaza" : "no reemplaza");
        // Each round starts without files. The first leaves TMO7TMO7.MDB and datos.MDB behind, and
        // either would bring up a question about an existing file for which no answer is queued.
        for (const char *archivoViejo : {"TMO7TMO7.MDB", "TMO7TMO7.BAK", "datos.MDB"})
            QFile::remove(carpeta.filePath(QString::fromLatin1(archivoViejo)));
        ASSERT_TRUE(abro("G"));
        enTemporaria(QStringLiteral("CREATE TABLE T (A TEXT)"));
        for (int i = 0; i < 50; ++i)
            enTemporaria(QStringLiteral("INSERT INTO T VALUES ('fila %1')").arg(i));
        // The typed name is trimmed, its ending becomes .MDB and it is placed in the folder of the
        // intermediate file: " datos.mdb " gives datos.MDB there.
        const QString destino = Consolidador::DestinoCompactacion(QStringLiteral(" datos.mdb "));
        ASSERT_EQ(destino, carpeta.filePath(QStringLiteral("datos.MDB")));
        dialogos.olvido();
        // The first answer closes the notice that the process has finished; the second decides
        // whether the compacted file replaces the intermediate one.
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        dialogos.respondo(reemplazo);
        QList<QStringList> progreso;
        EXPECT_TRUE(Consolidador::CompactoBaseTemporaria(
            destino, [&progreso](const QStringList &textos) { progreso << textos; }));
        EXPECT_EQ(dialogos.textos().value(0), QStringLiteral("Proceso Terminado"));
        ASSERT_FALSE(progreso.isEmpty());
        EXPECT_EQ(progreso.constLast().value(0), QStringLiteral("Base de Datos Compactada"));
        // The step that comes next asks for the folder again.
        EXPECT_FALSE(ConexionTemporaria->State());
        // With Si the compacted copy takes the name TMO7TMO7.MDB and the old file stays as
        // TMO7TMO7.BAK, so datos.MDB is gone. With No the intermediate file keeps its place, no
        // BAK appears and datos.MDB remains beside it.
        const bool reemplazada = reemplazo == Dialogos::Respuesta::Si;
        EXPECT_EQ(QFileInfo::exists(carpeta.filePath(QStringLiteral("TMO7TMO7.BAK"))), reemplazada);
        EXPECT_EQ(QFileInfo::exists(destino), !reemplazada);
        // Whichever file is the intermediate one now holds every row.
        ASSERT_TRUE(abro("A"));
        EXPECT_EQ(filas(QStringLiteral("T")), 50);
        ConexionTemporaria->CloseDB();
        // After a replacement the destination no longer exists under its own name, so its
        // permissions can be read only in the other round.
        if (!reemplazada) {
            EXPECT_EQ(QFileInfo(destino).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                      QFile::ReadOwner | QFile::WriteOwner);
        }
    }
}

TEST_P(BaseTemporariaDePrueba, UnDestinoExistenteRespondidoNoDejaTodoComoEstaba)
{
    ASSERT_TRUE(abro("G"));
    enTemporaria(QStringLiteral("CREATE TABLE T (A TEXT)"));
    const QString destino = Consolidador::DestinoCompactacion(QStringLiteral("datos"));
    // The destination is occupied by a file that is not a database, so that its bytes can be
    // compared afterwards.
    QFile otro(destino);
    ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
    otro.write("no es de la temporaria");
    otro.close();
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(Consolidador::CompactoBaseTemporaria(destino, [](const QStringList &) {}));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
    // A refusal leaves the connection open, unlike a compaction that runs to its end, which closes
    // it.
    EXPECT_TRUE(ConexionTemporaria->State());
    ASSERT_TRUE(otro.open(QIODevice::ReadOnly));
    EXPECT_EQ(otro.readAll(), QByteArray("no es de la temporaria"));
    EXPECT_TRUE(RutinasBaseDatos::VerificoTabla(*ConexionTemporaria, QStringLiteral("T")));
}

// TEST_P bodies run only for the parameters an instantiation supplies; this gives them the
// engines.
TMOX_MOTORES_DE_PRUEBA(BaseTemporariaDePrueba);

} // namespace
