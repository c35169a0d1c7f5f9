// The database wrappers and their error convention: which failures end the program (with the
// final step replaced here), which answer False, what is shown and what is offered by mail.

#include "ArchivoIni.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "CorreoDePrueba.h"
#include "DialogosEnTransaccion.h"
#include "EmpresaDePrueba.h"
#include "OtroPuesto.h"
#include "PreguntaConAccion.h"
#include "RutinasBaseDatos.h"
#include "ServidorQueCae.h"
#include "Sistema.h"
#include "Transaccion.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace {

using Dialogos::Icono;
using Dialogos::Respuesta;

// Fixture behind the parameterised tests: each starts from a company base whose NUMEROS table
// holds a single row, FC0001 with ULTIMO 7. Failures are observed through three records: dialogos
// for the messages and their answers, correo for the mails, finales for the codes of fatal ends. A
// fatal end is noted and then returns, so test code after it keeps running, which a real program
// would not do.
class Envoltorios : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // An ASSERT or a skip inside the base SetUp leaves just that function, so its outcome has
        // to be asked for here; going on would use connections that may not have been opened.
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The primary key matters: tests provoke a statement failure by inserting FC0001 a second
        // time.
        ASSERT_TRUE(RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("CREATE TABLE NUMEROS (CLAVE VARCHAR(13) PRIMARY KEY, ULTIMO INTEGER)"),
            *ConexionGestion, QStringLiteral("Crear")));
        ASSERT_TRUE(RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("INSERT INTO NUMEROS (CLAVE, ULTIMO) VALUES ('FC0001', 7)"),
            *ConexionGestion, QStringLiteral("Crear")));
    }

    // Writes one key of the DATABASE section in the company's own ini. The next failure already
    // follows the new value, with no connection opened again, which lets a test change a setting
    // between two failures. The ASSERT ends this helper alone: a failed write marks the test as
    // failed but does not stop it.
    void baseIni(const QString &clave, const QString &valor)
    {
        ASSERT_TRUE(ArchivoIni::grabo(base->carpeta() + QStringLiteral("Tmo7Base.ini"),
                                      QStringLiteral("DATABASE"), clave, valor));
    }

    // The query has no WHERE because NUMEROS keeps a single row. It reads through ConexionGestion,
    // so within an open transaction it would see that transaction's own changes; the tests call it
    // after the transaction has ended.
    qint32 ultimo()
    {
        return ValorDe(*ConexionGestion, QStringLiteral("SELECT ULTIMO FROM NUMEROS")).toInt();
    }

    // Title, icon and text of every message shown, in order.
    QStringList vistos() const
    {
        // Joining the three parts lets two runs be compared as whole lists, so a missing, repeated
        // or reordered message shows up as a difference, as does a changed text.
        QStringList v;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            v << m.titulo + QLatin1Char('|') + QString::number(int(m.icono)) + QLatin1Char('|') +
                     m.texto;
        return v;
    }

    // A new QFileInfo is built on every call because an existing one may answer with a size it has
    // cached. A log that does not exist yet counts as 0, so growth can be measured from nothing.
    qint64 largoDelLog() const
    {
        return QFileInfo(base->carpeta() + QStringLiteral("Tmox7.log")).size();
    }

    // Statements on NOEXISTE refused with the same text wherever they run: inside a transaction
    // PostgreSQL's own text quotes the savepoint sent with the statement. Until the guard ends.
    static auto rechazoNoExiste(clsConexion &cn)
    {
        // An empty optional lets the statement go on to the engine; an error takes the place of
        // the engine's refusal. The test is on the text NOEXISTE, so statements on other tables
        // are not touched.
        cn.setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
            if (!sentencia.contains(QLatin1String("NOEXISTE")))
                return std::nullopt;
            return QSqlError(QStringLiteral("No existe la tabla"),
                             QStringLiteral("No existe NOEXISTE"), QSqlError::StatementError,
                             QStringLiteral("42P01"));
        });
        // The caller has to keep the returned guard in a variable: dropped at once, it would
        // remove the interceptor before the first statement. It holds the connection by reference,
        // so the connection must outlive it.
        return qScopeGuard([&cn] { cn.setInterceptor({}); });
    }

    CorreoDePrueba correo;
};

TEST(BaseIniSinClaves, NingunaClaveDeNingunaSeccionNiCadenaDeConexion)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("Tmo7Base.ini"));
    {
        // The inner block closes the file, and so flushes it, before it is copied.
        QFile f(original);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each numbered secret sits in a different form: a key of its own, a part of a connection
        // string, a value in braces, a longer name ending in Password, a key with spaces round the
        // equals sign, and a part with such spaces. The third is the hard one: in {a;b}}Secreta3}
        // the semicolon belongs to the value and }} is an escaped brace, so cutting at the first
        // semicolon or the first closing brace would leave Secreta3 behind.
        f.write("[DATABASE]\r\nBASE=SQL Server\r\nPWD=Secreta1\r\n"
                "CONEXION=Driver={SQL Server};Server=srv;UID=ventas;PWD=Secreta2;\r\n"
                "[CONTABILIDAD]\r\nCONEXION=Provider=SQLOLEDB;User ID=c;Password={a;b}}Secreta3};"
                "Initial Catalog=conta\r\n"
                "[Sucursal]\r\nconexion=Data Source=x.mdb;Jet OLEDB:Database Password=Secreta4\r\n"
                "password = Secreta5\r\nConexion=Server=s;pwd = Secreta6\r\n"
                "[COLORDEFONDO]\r\nVENTAS=-2147483636\r\n; Año 2024\r\n");
    }
    // The copy goes to a second folder because it keeps the name of the original.
    QTemporaryDir copia;
    const QString ruta = RutinasBaseDatos::CopioBaseIniSinClaves(original, copia.path());
    ASSERT_FALSE(ruta.isEmpty());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray enviada = f.readAll();
    for (int i = 1; i <= 6; ++i) {
        const QByteArray clave = QByteArray("Secreta") + QByteArray::number(i);
        EXPECT_FALSE(enviada.contains(clave)) << enviada.toStdString();
    }
    // What support needs to see stays, each line still ending as it did.
    for (const char *queda : {"BASE=SQL Server\r\n", "Driver={SQL Server};Server=srv;UID=ventas;",
                              "Initial Catalog=conta\r\n", "Data Source=x.mdb;",
                              "VENTAS=-2147483636\r\n", "; Año 2024\r\n", "PWD=\r\n"})
        EXPECT_TRUE(enviada.contains(queda)) << queda << "\n" << enviada.toStdString();
    // The original has 13 lines ending in CR LF. The same count in the copy means that no line was
    // dropped or split: PWD, for one, stays as a key with nothing after the equals sign.
    EXPECT_EQ(enviada.count("\r\n"), 13);
}

TEST_P(Envoltorios, UnaLecturaFallidaEsFatal)
{
    // Both values are there for the copy of the ini attached to the mail. The connections are
    // already open by now, and BASE says SQLite whatever engine the test is running on.
    baseIni(QStringLiteral("BASE"), QStringLiteral("SQLite"));
    baseIni(QStringLiteral("PWD"), QStringLiteral("12345678"));
    // Answers are queued in the order of the questions: the first closes the error message, the
    // second accepts the offer of mail.
    dialogos.respondo(Respuesta::Aceptar);
    dialogos.respondo(Respuesta::Si); // send the error by mail
    Recordset rst;
    EXPECT_EQ(RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("SELECT * FROM NOEXISTE"), 3, 2,
                                              *ConexionGestion),
              0);
    // The third title is the notice that follows the sending, so an accepted mail costs the user
    // three messages in all.
    EXPECT_EQ(dialogos.titulos(), (QStringList{QStringLiteral("Abrir Recordset"),
                                               QStringLiteral("Enviar el error por Mail"),
                                               QStringLiteral("Enviar mail")}));
    const Dialogos::Mensaje &error = dialogos.mostrados().first();
    EXPECT_EQ(error.icono, Icono::Critico);
    EXPECT_TRUE(error.texto.startsWith(QStringLiteral("Error Nº: ")));
    EXPECT_TRUE(error.texto.contains(QStringLiteral("\n\n   (Origen: ")));

    ASSERT_EQ(correo.enviados.size(), 1);
    const Correo::Envio &mail = correo.enviados.first();
    EXPECT_EQ(mail.destinatarios, QStringLiteral("soporte@brenfold.example"));
    EXPECT_TRUE(mail.asunto.endsWith(QStringLiteral(" Abrir Recordset")));
    // The body opens with the very text the user saw, and the data of the company and the program
    // come after it.
    EXPECT_TRUE(mail.cuerpo.startsWith(error.texto));
    EXPECT_TRUE(mail.cuerpo.contains(
        QStringLiteral("\nEmpresa: Empresa de Prueba S.A.\nSistema: Tmox7\nVersion: ")));
    const QStringList &rutas = mail.adjuntos;
    // The log is attached from its own place, so its full path is compared. The ini is a copy made
    // for the mail, so just the end of its path is fixed.
    ASSERT_EQ(rutas.size(), 2);
    EXPECT_EQ(rutas[0], base->carpeta() + QStringLiteral("Tmox7.log"));
    EXPECT_TRUE(rutas[1].endsWith(QStringLiteral("/Tmo7Base.ini")));
    // The base ini travels without its database password, the rest as it is.
    const QString enviado = correo.adjuntos.first()[1];
    // The text looked at is that of the second attachment as it was when the mail was sent, in the
    // same position as rutas[1].
    EXPECT_TRUE(enviado.contains(QStringLiteral("BASE=SQLite")));
    EXPECT_TRUE(enviado.contains(QStringLiteral("PWD=\r\n")));
    EXPECT_FALSE(enviado.contains(QStringLiteral("12345678")));
    EXPECT_TRUE(ArchivoIni::leo(base->carpeta() + QStringLiteral("Tmo7Base.ini"),
                                QStringLiteral("DATABASE"), QStringLiteral("PWD"),
                                {}) == QStringLiteral("12345678"))
        << "the company's own file is untouched";

    // One fatal end with code 1, and by then both connections are closed, although just one of
    // them met the failure. State() gives 0 for closed and 1 for open.
    EXPECT_EQ(finales, QList<int>{1});
    EXPECT_EQ(ConexionGestion->State(), 0);
    EXPECT_EQ(ConexionGestionData->State(), 0);
}

TEST_P(Envoltorios, EnLaConsolaSqlUnaLecturaFallidaNoTerminaElPrograma)
{
    // In this mode a failed read still returns 0 and shows its message, but the mail question, the
    // fatal end and the closing of the connections do not follow.
    ModoOperacion = QStringLiteral("ConsultaSQL");
    Recordset rst;
    // Typed by the user: sent as written, not rewritten for the engine.
    EXPECT_EQ(RutinasBaseDatos::AbroRecordset(
                  rst, QStringLiteral("SELECT UCASE(CLAVE) FROM NUMEROS"), 3, 2, *ConexionGestion),
              0);
    // UCASE is a function that neither SQLite nor PostgreSQL has, so the statement fails precisely
    // because it was sent unconverted. The same call succeeds further down, once the mode is
    // cleared.
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Abrir Recordset")});
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_EQ(ConexionGestion->State(), 1);
    // Conversion has to be on again after the call even though the read failed; left off, later
    // statements of the program would reach the engine unconverted.
    EXPECT_TRUE(ConexionGestion->ConvertirSentencia);

    ModoOperacion.clear();
    dialogos.olvido();
    // Outside the console the same statement is rewritten and runs.
    EXPECT_EQ(
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT UCASE(CLAVE) AS C FROM NUMEROS"), 3, 2, *ConexionGestion),
        1);
    EXPECT_EQ(rst.Texto(QStringLiteral("C")), QStringLiteral("FC0001"));
}

// A failed statement is milder than a failed read: it answers false, leaves the connection open
// and does not end the program. Its message carries the title given by the caller.
TEST_P(Envoltorios, UnaSentenciaFallidaSeMuestraSeOfreceYDevuelveFalso)
{
    dialogos.respondo(Respuesta::Aceptar);
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("INSERT INTO NUMEROS (CLAVE, ULTIMO) VALUES ('FC0001', 1)"),
        *ConexionGestion, QStringLiteral("Grabo Numeración")));
    EXPECT_EQ(dialogos.titulos(), (QStringList{QStringLiteral("Grabo Numeración"),
                                               QStringLiteral("Enviar el error por Mail")}));
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral(
                  "Desea enviar el error por mail al departamento técnico de Brenfold Software?"));
    EXPECT_TRUE(correo.enviados.isEmpty());
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_EQ(ConexionGestion->State(), 1);

    // Starting from -1 shows that the count was really written, as 1 is the number of rows in
    // NUMEROS. The success also proves that the connection still works after the refused insert.
    qint32 afectados = -1;
    EXPECT_TRUE(RutinasBaseDatos::EjecutoContando(QStringLiteral("UPDATE NUMEROS SET ULTIMO=8"),
                                                  *ConexionGestion, {}, afectados));
    EXPECT_EQ(afectados, 1);
}

TEST_P(Envoltorios, LosAjustesDelCorreoDeErroresDecidenLaPregunta)
{
    // Clearing the messages first makes the indexes below count from the current failure. Answers
    // already queued survive olvido(), so they can be set before this is called.
    const auto fallo = [&] {
        dialogos.olvido();
        RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM NOEXISTE"), *ConexionGestion,
                                           QStringLiteral("Borro"));
    };
    // The mixed case is deliberate: NULL turns the mail question off however it is written, and
    // the error message is then shown alone.
    baseIni(QStringLiteral("E-MAIL"), QStringLiteral("nUlL"));
    fallo();
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Borro")}) << "no mail question";

    // With an address of its own the company gets another wording of the question, and the mail
    // goes to that address instead of the default one.
    baseIni(QStringLiteral("E-MAIL"), QStringLiteral("asesor@firma.example"));
    dialogos.respondo(Respuesta::Aceptar);
    dialogos.respondo(Respuesta::No);
    fallo();
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("Desea enviar el error por mail al asesor técnico?"));

    // A text set here replaces the whole question. The address from the step before is still in
    // the ini, so this pass checks both settings together.
    baseIni(QStringLiteral("Mensaje E-MAIL"), QStringLiteral("¿Avisamos a sistemas?"));
    dialogos.respondo(Respuesta::Aceptar);
    dialogos.respondo(Respuesta::Si);
    fallo();
    ASSERT_EQ(correo.enviados.size(), 1);
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("¿Avisamos a sistemas?"));
    EXPECT_EQ(correo.enviados.first().destinatarios, QStringLiteral("asesor@firma.example"));
    // The last word alone is compared, as the start of the subject is not what is tested. The
    // message on screen was titled Borro, so the two titles of one failure differ.
    EXPECT_EQ(correo.enviados.first().asunto.section(QLatin1Char(' '), -1),
              QStringLiteral("Execute"))
        << "the mail of a statement is titled Execute";
    EXPECT_EQ(dialogos.mostrados()[2].texto,
              QStringLiteral("El Mail fue enviado a la bandeja de salida sin errores."));
}

// ConexionGestionData reports its own errors, so the wrapper adds no message and goes straight to
// the mail question. The failed read is fatal all the same.
TEST_P(Envoltorios, LaConexionQueMuestraSusErroresNoRecibeUnSegundoMensaje)
{
    dialogos.respondo(Respuesta::Aceptar);
    dialogos.respondo(Respuesta::Si);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("SELECT * FROM NOEXISTE"), 3, 2,
                                    *ConexionGestionData);
    // Three messages: the one from the connection, the mail question and the notice that the mail
    // was sent. A second error text from the wrapper would make four.
    ASSERT_EQ(dialogos.mostrados().size(), 3);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Abrir Recordset ADO"))
        << "the connection's own, more detailed message";
    EXPECT_EQ(dialogos.mostrados()[1].titulo, QStringLiteral("Enviar el error por Mail"));
    ASSERT_EQ(correo.enviados.size(), 1);
    EXPECT_TRUE(correo.enviados.first().cuerpo.startsWith(QStringLiteral("\nEmpresa: ")))
        << "the wrapper built no text of its own to mail";
    EXPECT_EQ(finales, QList<int>{1});
}

TEST_P(Envoltorios, UnaTransaccionForzadaEsRealAunqueLaBaseNoUseTransacciones)
{
    // Both switches are turned off, the company's setting and the connection's own, so that
    // nothing but the forced flag can open a transaction.
    RutinasBaseDatos::Base().TRANSACCIONES = false;
    ConexionGestion->Transacciones = false;

    // Not forced, with transactions off: the statements stand on their own.
    RutinasBaseDatos::ManejoTransaccion(*ConexionGestion, QStringLiteral("B"));
    RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE NUMEROS SET ULTIMO=8"),
                                       *ConexionGestion, QStringLiteral("Numero"));
    // There is no transaction to undo, so the change from 7 to 8 stays.
    RutinasBaseDatos::ManejoTransaccion(*ConexionGestion, QStringLiteral("r"));
    EXPECT_EQ(ultimo(), 8);

    // Forced, the same sequence is undone: the 9 goes and the 8 written before it is back, which
    // tells a real rollback from one that is ignored.
    RutinasBaseDatos::ManejoTransaccion(*ConexionGestion, QStringLiteral("B"), true);
    RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE NUMEROS SET ULTIMO=9"),
                                       *ConexionGestion, QStringLiteral("Numero"));
    RutinasBaseDatos::ManejoTransaccion(*ConexionGestion, QStringLiteral("R"), true);
    EXPECT_EQ(ultimo(), 8) << "a forced transaction that is rolled back leaves nothing";
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Envoltorios, CadaComienzoTomaSuNivelConOSinTransacciones)
{
    ASSERT_TRUE(
        RutinasBaseDatos::EjecutoSentencia(QStringLiteral("CREATE TABLE ASIENTOS (N INTEGER)"),
                                           *ConexionGestion, QStringLiteral("Crear")));
    const auto asiento = [](int n) {
        RutinasBaseDatos::EjecutoSentencia(QStringLiteral("INSERT INTO ASIENTOS (N) VALUES (?)"),
                                           {n}, *ConexionGestion, QStringLiteral("Asiento"));
    };
    // Forced B, insert, B, insert, C, insert, R: the commit of the inner begin cannot commit
    // the forced transaction, whether the company's transactions are on or off.
    for (const bool transacciones : {true, false}) {
        SCOPED_TRACE(transacciones ? "TRANSACCIONES=S" : "TRANSACCIONES=N");
        RutinasBaseDatos::Base().TRANSACCIONES = transacciones;
        ConexionGestion->Transacciones = transacciones;
        RutinasBaseDatos::ManejoTransaccion(*ConexionGestion, QStringLiteral("B"), true);
        asiento(1);
        RutinasBaseDatos::ManejoTransaccion(*ConexionGestion, QStringLiteral("B"));
        asiento(2);
        RutinasBaseDatos::ManejoTransaccion(*ConexionGestion, QStringLiteral("C"));
        asiento(3);
        // Traced: the forced begin opens level 1, the plain begin level 2, the commit closes level
        // 2, row 3 is written at level 1, and the rollback removes rows 1, 2 and 3. If the plain
        // begin took no level with transactions off, the commit would end the forced transaction
        // and rows 1 and 2 would stay. The second pass uses the same table, so it too needs the
        // first to leave 0 rows.
        RutinasBaseDatos::ManejoTransaccion(*ConexionGestion, QStringLiteral("R"), true);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ASIENTOS")), 0);
        EXPECT_FALSE(ConexionGestion->EnTransaccion());
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Envoltorios, UnaFilaQueNoLlegaDuranteLaLecturaEsFatalComoUnaLecturaFallida)
{
    ASSERT_TRUE(
        RutinasBaseDatos::EjecutoSentencia(QStringLiteral("CREATE TABLE GRANDES (V BIGINT)"),
                                           *ConexionGestion, QStringLiteral("Crear")));
    // The absolute value of the smallest 64-bit integer is one more than the largest, so ABS fails
    // on that row and not on the row with 1. The good row goes in first: the open succeeds on it
    // and the error comes with the move to the next.
    for (const qint64 v : {qint64(1), std::numeric_limits<qint64>::min()})
        ASSERT_TRUE(
            RutinasBaseDatos::EjecutoSentencia(QStringLiteral("INSERT INTO GRANDES (V) VALUES (?)"),
                                               {v}, *ConexionGestion, QStringLiteral("Crear")));
    // With the mail question off, the titles below hold the error message alone.
    baseIni(QStringLiteral("E-MAIL"), QStringLiteral("NULL"));
    Recordset rst;
    ASSERT_EQ(RutinasBaseDatos::AbroRecordset(
                  rst, QStringLiteral("SELECT ABS(V) AS A FROM GRANDES"), 0, 2, *ConexionGestion),
              1);
    EXPECT_TRUE(finales.isEmpty());
    rst.MoveNext();
    // Eof also turns true on a failed move, so a loop that runs until Eof stops but cannot tell a
    // cut reading from a complete one; Fallo() makes that difference.
    EXPECT_TRUE(rst.Eof());
    EXPECT_TRUE(rst.Fallo());
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Abrir Recordset")});
    EXPECT_EQ(finales, QList<int>{1});
}

// A save compares the row with what was read, and a row changed in between is refused without
// being overwritten. That is a normal event between workstations, so the notice is informative and
// neither mail nor fatal end follows.
TEST_P(Envoltorios, UnaFilaCambiadaPorOtraTerminalInvitaAReintentarSinCorreo)
{
    Recordset rst;
    ASSERT_EQ(RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("SELECT * FROM NUMEROS"), 2, 2,
                                              *ConexionGestion),
              1);
    // The second connection plays the other terminal: it writes 20 after rst has read 7. The save
    // below wants to write 8, finds a row that is no longer the one it read, and must leave the
    // 20.
    RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE NUMEROS SET ULTIMO=20"),
                                       *ConexionGestionData, QStringLiteral("Otra terminal"));
    rst.setField(QStringLiteral("ULTIMO"), rst.Fields(QStringLiteral("ULTIMO")).toInt() + 1);
    QString titulo;
    EXPECT_FALSE(RutinasBaseDatos::GraboRecordset(rst, true, titulo, *ConexionGestion));
    // The title goes in by reference and comes back changed when the save fails, which is why it
    // is set again before the next save.
    EXPECT_EQ(titulo, QStringLiteral("Error en la grabación"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para "
                             "volver a intentar."));
    EXPECT_EQ(dialogos.mostrados().first().icono, Icono::Informacion);
    EXPECT_FALSE(rst.EditandoFila()) << "the pending change is cancelled";
    EXPECT_EQ(ultimo(), 20);

    // Read again, the same save goes through.
    RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("SELECT * FROM NUMEROS"), 2, 2,
                                    *ConexionGestion);
    rst.setField(QStringLiteral("ULTIMO"), 21);
    titulo = QStringLiteral("Actualización Numeración");
    EXPECT_TRUE(RutinasBaseDatos::GraboRecordset(rst, true, titulo, *ConexionGestion));
    EXPECT_EQ(ultimo(), 21);

    // Inside a transaction the caller reads again at once: no notice asks for a retry, neither
    // while it is open nor after its end, when the retry would already have happened. The
    // conflict is logged.
    dialogos.olvido();
    RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("SELECT * FROM NUMEROS"), 2, 2,
                                    *ConexionGestion);
    RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE NUMEROS SET ULTIMO=30"),
                                       *ConexionGestionData, QStringLiteral("Otra terminal"));
    // Measured after the other terminal has written, so any growth comes from what happens in the
    // transaction below.
    const qint64 antes = largoDelLog();
    {
        Transaccion t(*ConexionGestion);
        rst.setField(QStringLiteral("ULTIMO"), 22);
        EXPECT_FALSE(RutinasBaseDatos::GraboRecordset(rst, true, titulo, *ConexionGestion));
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        // The refused save left nothing to write, so the commit keeps the other terminal's 30, and
        // it must not bring up the notice that was held back.
        t.commit();
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.titulos().join(u'|').toStdString();
    EXPECT_GT(largoDelLog(), antes);
    EXPECT_EQ(ultimo(), 30);
}

// Failing to open a base is not fatal: the wrapper answers false and leaves the decision to the
// caller. The title is the name passed for the base, here Gestión.
TEST_P(Envoltorios, AbrirUnaBaseQueFallaDevuelveFalsoConElNombreComoTitulo)
{
    clsConexion cn;
    cn.TipoDeBase = base->motor() == MotorDePrueba::Sqlite ? QStringLiteral("SQLITE")
                                                           : QStringLiteral("POSTGRESQL");
    // The connection is told to keep quiet so that the single message seen is the wrapper's own.
    cn.MostrarErrores = false;
    cn.DirectorioEmpresa = base->carpeta();
    // A place that cannot be opened, suited to the engine: for SQLite a file that is not there,
    // for PostgreSQL a local port where no server is expected.
    const QString servidor = base->motor() == MotorDePrueba::Sqlite
                                 ? base->carpeta() + QStringLiteral("no-esta.db")
                                 : QStringLiteral("127.0.0.1:1");
    baseIni(QStringLiteral("E-MAIL"), QStringLiteral("NULL"));
    EXPECT_FALSE(RutinasBaseDatos::AbroBaseDatos(cn, {}, servidor, QStringLiteral("x"),
                                                 QStringLiteral("u"), QStringLiteral("secreta"), {},
                                                 QStringLiteral("Gestión"), {}));
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Gestión")});
    EXPECT_FALSE(dialogos.mostrados().first().texto.contains(QStringLiteral("secreta")));
    EXPECT_TRUE(finales.isEmpty());
}

// A failure inside a transaction is told once the outermost transaction has ended, committed or
// rolled back: the same messages, mail question and mail as outside one, in the order they arose,
// none while the transaction holds its rows. Its error-log record is written at once. A
// connection told to show nothing shows nothing, then either.
TEST_P(Envoltorios, UnaFallaDentroDeUnaTransaccionSeInformaAlTerminarLaExterior)
{
    // One way of failing and what it should leave behind. The two flags after the action are
    // checked against the log and the screen; the last one feeds the count of mails at the end.
    struct Caso
    {
        const char *nombre;
        std::function<void()> fallo;
        bool registrada; // a database error, which the error log records
        bool callada;    // shows nothing, inside a transaction or not
        bool correo;     // offers the error mail, which is sent
    };
    clsConexion &cn = *ConexionGestion;
    // The name is never used again, but the variable must live as long as the test: its end
    // removes the interceptor.
    const auto sinInterceptor = rechazoNoExiste(cn);
    const Caso casos[] = {
        {"una sentencia",
         [&cn] {
             RutinasBaseDatos::EjecutoSentencia(
                 QStringLiteral("INSERT INTO NUMEROS (CLAVE, ULTIMO) VALUES ('FC0001', 1)"), cn,
                 QStringLiteral("Grabo Numeración"));
         },
         true, false, true},
        {"una lectura de una grabación",
         [&cn] {
             // Unlike AbroRecordset, a read made as part of a save does not end the program when
             // it fails, which is why finales can still be empty at the end of this test.
             Recordset rst;
             RutinasBaseDatos::LeoEnGrabacion(rst, QStringLiteral("SELECT * FROM NOEXISTE"), {}, cn,
                                              QStringLiteral("Leo Numeración"));
         },
         true, false, true},
        {"un registro que ya no existe",
         [&cn] {
             // NC0001 is not in NUMEROS, so the UPDATE runs well and touches 0 rows. The wrapper
             // takes that as a failure and says so, but the database reported no error, hence no
             // log record and no mail.
             RutinasBaseDatos::EjecutoUnRegistro(
                 QStringLiteral("UPDATE NUMEROS SET ULTIMO = 1 WHERE CLAVE = ?"),
                 {QStringLiteral("NC0001")}, cn, QStringLiteral("Numeración"));
         },
         false, false, false},
        {"la conexión que muestra sus propios errores",
         [&cn] {
             // The flag is on just during the call. Inside a transaction the message appears
             // later, when the flag is off again, so what is to be shown must be settled when the
             // failure happens and not when it is told.
             cn.MostrarErrores = true;
             RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE NOEXISTE SET A = 1"), cn,
                                                QStringLiteral("Actualizo"));
             cn.MostrarErrores = false;
         },
         true, false, true},
        {"la conexión llamada sin mostrar errores",
         [&cn] { cn.Execute(QStringLiteral("UPDATE NOEXISTE SET A = 1")); }, true, true, false},
    };
    // A second failure after the first, in the outer transaction.
    const auto otra = [&cn] {
        RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM NOEXISTE"), cn,
                                           QStringLiteral("Borro"));
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        // The reference is taken outside any transaction: first the failure alone, to see whether
        // it is silent, then followed by the second one. The runs inside a transaction must give
        // this same list.
        c.fallo();
        const QStringList solo = vistos();
        otra();
        const QStringList fuera = vistos();
        EXPECT_EQ(solo.isEmpty(), c.callada) << solo.join(u'\n').toStdString();
        for (const bool confirmo : {true, false}) {
            SCOPED_TRACE(confirmo ? "confirmada" : "deshecha");
            dialogos.olvido();
            // Notes for each message whether a transaction was open when it appeared; a single
            // true would mean that the user was kept reading while rows were held.
            DialogosEnTransaccion vigia(dialogos);
            {
                Transaccion exterior(cn);
                {
                    Transaccion interior(cn);
                    const qint64 antes = largoDelLog();
                    c.fallo();
                    EXPECT_EQ(largoDelLog() > antes, c.registrada) << "logged at once";
                    // Both levels end the same way in a pass, so the messages are shown to survive
                    // a rollback as well as a commit.
                    confirmo ? interior.commit() : interior.rollback();
                }
                EXPECT_TRUE(dialogos.mostrados().isEmpty())
                    << "the inner level's end leaves the outer one open";
                otra();
                EXPECT_TRUE(dialogos.mostrados().isEmpty());
                confirmo ? exterior.commit() : exterior.rollback();
            }
            EXPECT_EQ(vistos(), fuera);
            EXPECT_FALSE(vigia.enTransaccion.contains(true));
        }
    }
    // Each case runs outside a transaction and inside one committed and one rolled back, with
    // the second failure, which offers its mail, after it.
    const auto ofrecidos =
        std::count_if(std::begin(casos), std::end(casos), [](const Caso &c) { return c.correo; });
    // Three of the five cases offer a mail and the second failure offers one in each run, so a
    // round sends 3 + 5 = 8. The three rounds, outside, committed and rolled back, give 24.
    EXPECT_EQ(correo.enviados.size(), (ofrecidos + std::ssize(casos)) * 3)
        << "each mail offered sent";
    EXPECT_TRUE(finales.isEmpty());
}

// A read that fails inside a transaction ends the program as one outside it does, but the
// transaction is rolled back first: while the user reads the message and answers the mail
// question, another workstation writes the row the transaction had changed.
TEST_P(Envoltorios, UnaLecturaFallidaEnUnaTransaccionLaDeshaceAntesDeInformarYTermina)
{
    const clsConexion::EsperaBloqueos esperas = clsConexion::Esperas();
    clsConexion::Esperas() = {100, 500};
    // The waits belong to the class and not to one connection, so without this guard the changed
    // values would reach the tests that run later.
    const auto vuelta = qScopeGuard([esperas] { clsConexion::Esperas() = esperas; });
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Empty until the message is shown. Comparing with an optional that holds false therefore also
    // fails when the action never ran, which a plain bool could not tell from a good result.
    std::optional<bool> enTransaccion;
    bool escribio = false;
    dialogos.respondo(Respuesta::Aceptar);
    dialogos.respondo(Respuesta::No);
    {
        // The action runs while the error message is on screen, the moment at which a held row
        // would stop other workstations. It is declared before the transaction so that it is still
        // in place when the transaction is destroyed.
        PreguntaConAccion mientras(dialogos, Dialogos::Botones::Aceptar, [&] {
            enTransaccion = ConexionGestion->EnTransaccion();
            escribio = otro.conexion().Execute(QStringLiteral("UPDATE NUMEROS SET ULTIMO = "
                                                              "ULTIMO + 100"));
        });
        Transaccion t(*ConexionGestion);
        ASSERT_TRUE(
            RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE NUMEROS SET ULTIMO = 50"),
                                               *ConexionGestion, QStringLiteral("Numero")));
        Recordset rst;
        EXPECT_EQ(RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("SELECT * FROM NOEXISTE"), 3,
                                                  2, *ConexionGestion),
                  0);
    }
    // Checked after the transaction object is gone: its connection was closed under it by the
    // fatal end, and its own end must add no message.
    EXPECT_EQ(dialogos.titulos(), (QStringList{QStringLiteral("Abrir Recordset"),
                                               QStringLiteral("Enviar el error por Mail")}));
    EXPECT_EQ(enTransaccion, std::optional<bool>(false));
    EXPECT_TRUE(escribio) << "the row was still held: " << otro.error().toStdString();
    EXPECT_EQ(finales, QList<int>{1});
    EXPECT_EQ(ConexionGestion->State(), 0);
    // 107 is 7 + 100, so the 50 was undone before the other workstation added its part; had it
    // been kept, the result would be 150. The reading goes through the other connection because
    // the company's is closed.
    EXPECT_EQ(ValorDe(otro.conexion(), QStringLiteral("SELECT ULTIMO FROM NUMEROS")).toInt(), 107);
}

// An attempt rolled back to be made again drops what it kept to tell (its errors are in the log)
// and only that: a failure of the outer transaction before it is still told at the end, and so is
// the failure of the attempt that is not made again.
TEST_P(Envoltorios, UnIntentoQueSeHaceDeNuevoNoInformaSusFallas)
{
    clsConexion &cn = *ConexionGestion;
    baseIni(QStringLiteral("E-MAIL"), QStringLiteral("NULL"));
    const auto falla = [&cn](const QString &titulo) {
        RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM NOEXISTE"), cn, titulo);
    };
    DialogosEnTransaccion vigia(dialogos);
    // The log is read from this point on, so records made earlier cannot satisfy the search below.
    const qint64 antes = largoDelLog();
    {
        Transaccion exterior(cn);
        falla(QStringLiteral("Antes"));
        for (int intento = 1; intento <= 3; ++intento) {
            Transaccion t(cn);
            falla(QStringLiteral("Intento %1").arg(intento));
            // Attempts 1 and 2 are given up to be repeated and drop what they kept. The third just
            // leaves its scope, so its failure passes to the outer transaction and is told after
            // Antes, in the order they arose.
            if (intento < 3) {
                EXPECT_TRUE(t.rollbackParaReintentar());
            }
        }
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        exterior.commit();
    }
    EXPECT_EQ(dialogos.titulos(),
              (QStringList{QStringLiteral("Antes"), QStringLiteral("Intento 3")}));
    EXPECT_FALSE(vigia.enTransaccion.contains(true));
    QFile log(base->carpeta() + QStringLiteral("Tmox7.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    log.seek(antes);
    const QString escrito = QString::fromLatin1(log.readAll());
    // The log keeps all four failures, including the two that the user never sees.
    for (const char *titulo : {"Antes", "Intento 1", "Intento 2", "Intento 3"})
        EXPECT_TRUE(escrito.contains(QStringLiteral("Operacion: ") + QLatin1String(titulo)))
            << titulo;

    // The outermost attempt made again shows nothing; one that is not shows its failure.
    dialogos.olvido();
    {
        Transaccion t(cn);
        falla(QStringLiteral("Solo"));
        t.rollbackParaReintentar();
    }
    {
        Transaccion t(cn);
        EXPECT_TRUE(RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE NUMEROS SET ULTIMO = 9"), cn, QStringLiteral("Numero")));
        // This commit is also a check: a message left over from the attempt before it would come
        // out here.
        t.commit();
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(ultimo(), 9);
}

// A connection closed, or opened again, with a transaction open tells what the transaction kept,
// once and with the transaction gone; the transaction's own end later tells nothing again.
TEST_P(Envoltorios, CerrarLaConexionConUnaTransaccionAbiertaInformaLoGuardado)
{
    clsConexion &cn = *ConexionGestion;
    const auto sinInterceptor = rechazoNoExiste(cn);
    const auto falla = [&cn] {
        RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM NOEXISTE"), cn,
                                           QStringLiteral("Borro"));
    };
    falla();
    const QStringList fuera = vistos();
    // With an empty reference the comparisons below would hold even if nothing were ever told.
    ASSERT_FALSE(fuera.isEmpty());
    // The second way opens the connection again without closing it first, so the opening itself
    // has to deal with the transaction left open.
    const std::pair<const char *, std::function<void()>> cierres[] = {
        {"cerrada", [&cn] { cn.CloseDB(); }},
        {"abierta de nuevo", [this, &cn] { abro(cn); }},
    };
    for (const auto &[nombre, cierro] : cierres) {
        SCOPED_TRACE(nombre);
        dialogos.olvido();
        DialogosEnTransaccion vigia(dialogos);
        {
            Transaccion t(cn);
            falla();
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            // The messages must come out here, while the transaction object still exists, and not
            // wait for its end.
            cierro();
            EXPECT_EQ(vistos(), fuera);
            EXPECT_FALSE(cn.EnTransaccion());
            // The object ends a transaction that the connection no longer has; this must repeat
            // nothing.
            t.rollback();
        }
        EXPECT_EQ(vistos(), fuera) << "told once";
        EXPECT_FALSE(vigia.enTransaccion.contains(true));
        // After the first way the connection stays closed, and the next pass needs it open to
        // start its transaction.
        if (cn.State() == 0)
            abro(cn);
    }
}

// The message that the error log itself could not be written outlives an attempt made again:
// nothing else holds that failure. The statement's own message is dropped with the attempt.
TEST_P(Envoltorios, UnIntentoQueSeHaceDeNuevoMuestraQueElLogNoSeGrabo)
{
    clsConexion &cn = *ConexionGestion;
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString archivo = cn.ArchivoDeLog;
    // A folder where the file should be: the record cannot be appended.
    cn.ArchivoDeLog = carpeta.path();
    // With this on, the refused statement has a message of its own to show, so its absence at the
    // end proves that the retry dropped it.
    cn.MostrarErrores = true;
    // Declared after the temporary folder and so run before the folder is deleted: the connection
    // never keeps a log path that is gone. The old path is captured by value.
    const auto vuelta = qScopeGuard([&cn, archivo] {
        cn.ArchivoDeLog = archivo;
        cn.MostrarErrores = false;
    });
    DialogosEnTransaccion vigia(dialogos);
    {
        Transaccion exterior(cn);
        {
            Transaccion t(cn);
            // One statement gives two failures, the refused DELETE, as there is no such table, and
            // the log record that could not be written. They part ways at the rollback below.
            EXPECT_FALSE(cn.Execute(QStringLiteral("DELETE FROM NOEXISTE")));
            EXPECT_TRUE(t.rollbackParaReintentar());
        }
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        exterior.commit();
    }
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Grabando Archivo Log de Errores")});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.endsWith(carpeta.path()));
    EXPECT_FALSE(vigia.enTransaccion.contains(true));
}

// Parameterised tests run only when the suite is instantiated; this gives the ones above their
// engines.
TMOX_MOTORES_DE_PRUEBA(Envoltorios);

} // namespace

// The company's server stops as a power cut stops it while the program reads, or while a
// transaction holds writes not sent yet, or while it writes inside one: the loss is told as the
// loss of the connection under the title of the operation that met it, the program takes its
// fatal end, and the database library is never handed a statement for the session that is gone.
class EnvoltoriosSinServidor : public ServidorQueCae, public Envoltorios
{
protected:
    // Every connection of the company open again on the server started again.
    void reabro()
    {
        // These ASSERTs leave this function alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(Servidor()->arrancado() || Servidor()->Arranco())
            << Servidor()->motivo().toStdString();
        for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()}) {
            // The object may still hold the session that died with the server; it is closed and
            // configured again before the new opening.
            cn->CloseDB();
            base->configuro(*cn);
            ASSERT_TRUE(cn->OpenDB(QStringLiteral("Prueba"))) << cn->ErrDescription().toStdString();
        }
    }
};

// Global because a Qt message handler is a plain function pointer and can carry no state of its
// own.
QStringList g_avisosDeLaBiblioteca;

void guardoAviso(QtMsgType, const QMessageLogContext &, const QString &texto)
{
    g_avisosDeLaBiblioteca << texto;
}

TEST_P(EnvoltoriosSinServidor, LaConexionPerdidaSeDiceUnaVezYElProgramaTermina)
{
    ASSERT_NE(Servidor(), nullptr);
    struct Caso
    {
        const char *nombre;
        std::function<void()> antes;   // with the server up
        std::function<void()> despues; // once it is down
        QString titulo;
    };
    // These live outside the cases because one function starts the work with the server up and the
    // other goes on with it once it is down. Locals of the first would be gone by then.
    std::optional<Transaccion> transaccion;
    std::optional<Recordset> recorrido;
    const Caso casos[] = {
        // Walked once forward, as a server cursor, past its first block of rows with a lookup
        // between its rows: the next block cannot come.
        {"una lectura a medio recorrer",
         [&] {
             recorrido.emplace();
             recorrido->UnSoloRecorrido();
             RutinasBaseDatos::AbroRecordset(
                 *recorrido, QStringLiteral("SELECT G FROM generate_series(1, 5000) AS S(G)"), 0, 2,
                 *ConexionGestion);
             for (int i = 0; i < 2500 && !recorrido->Eof(); ++i) {
                 recorrido->MoveNext();
                 // The lookup runs at i = 0, 1000 and 2000, so other statements share the
                 // connection while the long reading is still open, and must not disturb it.
                 if (i % 1000 == 0) {
                     Recordset nombre;
                     RutinasBaseDatos::AbroRecordset(nombre,
                                                     QStringLiteral("SELECT ULTIMO FROM NUMEROS"),
                                                     3, 2, *ConexionGestion);
                 }
             }
             ASSERT_FALSE(recorrido->Eof());
             // pg_cursors lists the cursors open in the session. One is required: a result already
             // loaded whole would be read to its end without the server, and the case would prove
             // nothing.
             ASSERT_EQ(
                 CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM pg_cursors")), 1);
         },
         [&] {
             // The loop ends because a failed move turns Eof on; the rows left when the server
             // fell cannot be delivered in full.
             while (!recorrido->Eof())
                 recorrido->MoveNext();
             EXPECT_TRUE(recorrido->Fallo());
             // Destroyed while the server is still down, so that closing the cursor is watched
             // too: it must send nothing to the lost session.
             recorrido.reset();
         },
         QStringLiteral("Abrir Recordset ADO")},
        {"una lectura", [] {},
         [] {
             Recordset rst;
             RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("SELECT ULTIMO FROM NUMEROS"), 3,
                                             2, *ConexionGestion);
         },
         QStringLiteral("Abrir Recordset ADO")},
        {"una escritura que espera al fin de la transacción",
         [&] {
             // The UPDATE answers true because it waits for the end of the transaction, so the
             // loss is first met by the commit and is told under the commit's title.
             transaccion.emplace(*ConexionGestion);
             ASSERT_TRUE(
                 RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE NUMEROS SET ULTIMO = 8"),
                                                    *ConexionGestion, QStringLiteral("Numero")));
         },
         [&] { transaccion->commit(); }, QStringLiteral("Transaccion [Finalizar]")},
        {"una sentencia en la transacción", [&] { transaccion.emplace(*ConexionGestion); },
         [&] {
             // Here the transaction opens with the server up but the statement comes after the
             // fall, so the statement's own title is the one expected. The commit after it finds
             // the session already lost.
             RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE NUMEROS SET ULTIMO = 9"),
                                                *ConexionGestion, QStringLiteral("Numero"));
             transaccion->commit();
         },
         QStringLiteral("Numero")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NO_FATAL_FAILURE(reabro());
        c.antes();
        // An ASSERT inside the case's function leaves that function only; without this check the
        // server would be stopped over a preparation that had failed.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Servidor()->Caigo()) << Servidor()->motivo().toStdString();
        // Cleared after the fall, so whatever the preparation produced cannot pass for the report
        // of the loss.
        dialogos.olvido();
        finales.clear();
        g_avisosDeLaBiblioteca.clear();
        const QtMessageHandler anterior = qInstallMessageHandler(&guardoAviso);
        c.despues();
        // Done before the handler is taken away, so warnings caused by destroying an open
        // transaction are caught as well. In the cases that use none it does nothing.
        transaccion.reset();
        qInstallMessageHandler(anterior);
        // The program ends at its first fatal end; here that end returns, and the caller's own
        // report of the failure follows it.
        ASSERT_FALSE(finales.isEmpty());
        EXPECT_EQ(finales.first(), 1);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        const Dialogos::Mensaje &dicho = dialogos.mostrados().first();
        EXPECT_EQ(dicho.titulo, c.titulo) << vistos().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dicho.icono, Icono::Critico);
        EXPECT_TRUE(
            dicho.texto.contains(QStringLiteral("Se perdió la conexión con la base de datos.")))
            << dicho.texto.toStdString();
        // Warnings from Qt's SQL classes carry QSql in their text, so one of them means that a
        // statement reached a session that no longer existed. Other warnings are let through and
        // shown just if this fails.
        EXPECT_EQ(g_avisosDeLaBiblioteca.filter(QStringLiteral("QSql")), QStringList{})
            << g_avisosDeLaBiblioteca.join(QLatin1Char('\n')).toStdString();
    }
    // The last case leaves the server down; it is started again so that what runs next finds its
    // connections open.
    ASSERT_NO_FATAL_FAILURE(reabro());
}

// PostgreSQL alone, since SQLite works on a file and has no server that could stop.
INSTANTIATE_TEST_SUITE_P(, EnvoltoriosSinServidor, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);
