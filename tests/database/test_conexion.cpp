// The connection object against real databases: SQLite always, PostgreSQL on the server that
// the test command starts.

#include "BaseDePrueba.h"
#include "Bloqueador.h"
#include "Dialecto.h"
#include "DialogosDePrueba.h"
#include "Recordset.h"
#include "ResultadoPostgres.h"
#include "Secretos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>
#include <optional>

namespace {

QString leoTexto(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

class Conexion : public PruebaDeMotor
{
protected:
    void SetUp() override
    {
        PruebaDeMotor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        abro(cn);
        ASSERT_TRUE(cn.Execute(QStringLiteral(
            "CREATE TABLE CLIENTES (NUMERO VARCHAR(10) PRIMARY KEY, RAZONSOC VARCHAR(60), "
            "SALDO NUMERIC(15,2), ALTA DATE)")));
    }

    void inserto(const QString &numero, const QString &razon, double saldo)
    {
        ASSERT_TRUE(
            cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,SALDO) VALUES (") +
                       cn.Comillas(numero) + QLatin1Char(',') + cn.Comillas(razon) +
                       QLatin1Char(',') + QString::number(saldo) + QLatin1Char(')')));
    }

    // For a failure inside a whole transaction: errors shown, customer X there, and `otra`, a
    // second workstation, open to read what was committed; the error log's path.
    QString preparoFalla(clsConexion &otra)
    {
        cn.MostrarErrores = true;
        abro(otra);
        inserto(QStringLiteral("X"), QStringLiteral("previo"), 5);
        return base->carpeta() + QStringLiteral("Tmox7.log");
    }

    static QString insercion()
    {
        return QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES (?,?)");
    }

    // More rows than two of a PostgreSQL cursor's blocks, and the key of each, in key order.
    static constexpr int kFilasDeTresBloques = 4500;
    static QString numero(int i) { return QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0')); }

    qint32 cuento(clsConexion &c, const QString &where = {})
    {
        return CuentaDe(c, QStringLiteral("SELECT COUNT(*) FROM CLIENTES ") + where);
    }

    DialogosDePrueba dialogos;
    clsConexion cn;
};

TEST_P(Conexion, AbreEjecutaYLeePorElRecordset)
{
    EXPECT_EQ(cn.State(), 1);
    inserto(QStringLiteral("C1"), QStringLiteral("Ana"), 10.5);
    inserto(QStringLiteral("C2"), QStringLiteral("Beto"), 20);
    inserto(QStringLiteral("C3"), QStringLiteral("Carla"), 30);

    Recordset rst;
    ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT NUMERO, RAZONSOC, SALDO FROM CLIENTES "
                                                "ORDER BY NUMERO"),
                                 rst, 3, 2));
    EXPECT_FALSE(rst.Bof());
    EXPECT_EQ(cn.RecordsetRecordCount(rst), 3);
    EXPECT_EQ(rst.Texto(QStringLiteral("numero")), QStringLiteral("C1"));
    EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("SALDO")).toDouble(), 10.5);
    rst.MoveNext();
    EXPECT_EQ(rst.Texto(QStringLiteral("RAZONSOC")), QStringLiteral("Beto"));
    rst.MoveLast();
    EXPECT_EQ(rst.Texto(QStringLiteral("RAZONSOC")), QStringLiteral("Carla"));
    rst.MoveNext();
    EXPECT_TRUE(rst.Eof());
    rst.MoveFirst();
    rst.MovePrevious();
    EXPECT_TRUE(rst.Bof());

    // A forward-only cursor is counted by walking it, and is left on its first row.
    Recordset adelante;
    ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"),
                                 adelante, 0, 2));
    EXPECT_EQ(cn.RecordsetRecordCount(adelante), 3);
    EXPECT_EQ(adelante.Texto(QStringLiteral("NUMERO")), QStringLiteral("C1"));
    cn.CloseDB();
    EXPECT_EQ(cn.State(), 0);
    EXPECT_TRUE(cn.ConnectionStringADO().isEmpty());
}

TEST_P(Conexion, UnaConsultaSinFilasDevuelveFalsoYUnRecordsetAbierto)
{
    Recordset rst;
    EXPECT_FALSE(cn.OpenRecordset(QStringLiteral("SELECT * FROM CLIENTES"), rst, 3, 2));
    EXPECT_FALSE(cn.Fallo());
    EXPECT_TRUE(rst.Abierto());
    EXPECT_TRUE(rst.Bof() && rst.Eof());
    EXPECT_EQ(cn.RecordsetRecordCount(rst), 0);
}

TEST_P(Conexion, LosTextosDificilesSeGuardanComoTextoYNuncaSeEjecutan)
{
    const QStringList textos = {QStringLiteral("O'Brien"), QStringLiteral("C:\\DATOS\\nuevo"),
                                QStringLiteral("x'); DROP TABLE CLIENTES; --"),
                                QStringLiteral("barra final\\"),
                                QStringLiteral("comilla doble \" y ''dos''")};
    int n = 0;
    for (const QString &t : textos)
        inserto(QStringLiteral("T%1").arg(++n), t, 0);
    // A NUL inside the text is stored as a blank; nothing after it is lost.
    inserto(QStringLiteral("NUL"), QStringLiteral("antes") + QChar(0) + QStringLiteral("despues"),
            0);

    ASSERT_TRUE(cn.ExisteTabla(QStringLiteral("CLIENTES")));
    n = 0;
    for (const QString &t : textos) {
        Recordset rst;
        ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO=") +
                                         cn.Comillas(QStringLiteral("T%1").arg(++n)),
                                     rst, 3, 2));
        EXPECT_EQ(rst.Texto(QStringLiteral("RAZONSOC")), t);
    }
    Recordset rst;
    ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO='NUL'"),
                                 rst, 3, 2));
    EXPECT_EQ(rst.Texto(QStringLiteral("RAZONSOC")), QStringLiteral("antes despues"));
}

TEST_P(Conexion, UnaLecturaDentroDeUnaTransaccionTraeTodasLasFilas)
{
    for (const char *numero : {"A", "B", "C"})
        inserto(QString::fromLatin1(numero), QStringLiteral("fila"), 1);
    Transaccion transaccion(cn);
    ASSERT_TRUE(transaccion.Iniciada());
    // Forward-only and static cursors alike.
    for (const qint16 cursor : {qint16(0), qint16(3)}) {
        Recordset rst;
        cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"), rst, cursor,
                         2);
        QStringList numeros;
        for (; !rst.Eof(); rst.MoveNext())
            numeros << rst.Texto(QStringLiteral("NUMERO")).trimmed();
        EXPECT_EQ(numeros,
                  (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}))
            << cursor;
    }
}

TEST_P(Conexion, LasTransaccionesConfirmanDeshacenYSeAnidan)
{
    ASSERT_TRUE(cn.Transaction(0));
    inserto(QStringLiteral("A"), QStringLiteral("confirmado"), 1);
    ASSERT_TRUE(cn.Transaction(1));

    ASSERT_TRUE(cn.Transaction(0));
    inserto(QStringLiteral("B"), QStringLiteral("deshecho"), 1);
    ASSERT_TRUE(cn.Transaction(2));

    {
        Transaccion externa(cn);
        ASSERT_TRUE(externa.Iniciada());
        inserto(QStringLiteral("C"), QStringLiteral("externo"), 1);
        {
            Transaccion interna(cn);
            ASSERT_TRUE(interna.Iniciada());
            inserto(QStringLiteral("D"), QStringLiteral("interno deshecho"), 1);
        } // not committed: only the inner part goes
        ASSERT_TRUE(externa.commit());
    }
    {
        Transaccion olvidada(cn);
        inserto(QStringLiteral("E"), QStringLiteral("sin confirmar"), 1);
    }

    Recordset rst;
    cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"), rst, 3, 2);
    QStringList numeros;
    for (; !rst.Eof(); rst.MoveNext())
        numeros << rst.Texto(QStringLiteral("NUMERO"));
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));

    // Committing or rolling back with nothing open is no error and shows nothing.
    EXPECT_TRUE(cn.Transaction(1));
    EXPECT_TRUE(cn.Transaction(2));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Conexion, UnaSentenciaQueFallaDentroDeUnaTransaccionNoDejaNadaTrasElRetroceso)
{
    inserto(QStringLiteral("X"), QStringLiteral("previo"), 5);
    ASSERT_TRUE(cn.Transaction(0));
    inserto(QStringLiteral("N1"), QStringLiteral("nuevo"), 1);
    ASSERT_TRUE(cn.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO=99 WHERE NUMERO='X'")));
    // A duplicate key fails half-way through the posting.
    EXPECT_FALSE(cn.Execute(
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('N1','duplicado')")));
    EXPECT_TRUE(cn.Fallo());
    // The transaction is still usable after the failed statement, as the callers expect.
    EXPECT_EQ(cuento(cn), 2);
    ASSERT_TRUE(cn.Transaction(2));

    EXPECT_EQ(cuento(cn), 1);
    Recordset rst;
    cn.OpenRecordset(QStringLiteral("SELECT SALDO FROM CLIENTES WHERE NUMERO='X'"), rst, 3, 2);
    EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("SALDO")).toDouble(), 5.0);
}

TEST_P(Conexion, UnaSentenciaFallidaQuedaEnElRegistroDeErrores)
{
    cn.AppUserLoggin = QStringLiteral("JUAN");
    cn.ComputerName = QStringLiteral("CAJA1");
    cn.UserName = QStringLiteral("juan");
    cn.MostrarErrores = true;
    qint32 afectados = -1;
    EXPECT_FALSE(cn.Execute(QStringLiteral("UPDATE NOEXISTE SET A=1"), QStringLiteral("Mi Titulo"),
                            &afectados));
    EXPECT_TRUE(cn.Fallo());
    EXPECT_NE(cn.ErrNumber(), 0);
    EXPECT_FALSE(cn.ErrDescription().isEmpty());

    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje m = dialogos.mostrados().first();
    EXPECT_EQ(m.titulo, QStringLiteral("Mi Titulo"));
    EXPECT_EQ(m.icono, Dialogos::Icono::Critico);
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Error Nº: ") + QString::number(cn.ErrNumber())));

    const QString log = leoTexto(base->carpeta() + QStringLiteral("Tmox7.log"));
    const QStringList lineas = log.split(QStringLiteral("\r\n"));
    ASSERT_GE(lineas.size(), 5);
    EXPECT_TRUE(
        lineas[0].contains(QStringLiteral(" Usuario: JUAN PC Name: CAJA1 Usuario de red: juan")));
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("       Operacion: Mi Titulo Error Nro.:")));
    EXPECT_TRUE(lineas[2].startsWith(QStringLiteral("       Origen: ")));
    EXPECT_EQ(lineas[3], QStringLiteral("       Sentencia: UPDATE NOEXISTE SET A=1"));
    EXPECT_EQ(lineas[4], QString());

    // Unattended: nothing is shown, the error is still logged.
    dialogos.olvido();
    cn.ClaseServidora = true;
    EXPECT_FALSE(cn.Execute(QStringLiteral("DELETE FROM NOEXISTE")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(
        leoTexto(base->carpeta() + QStringLiteral("Tmox7.log")).count(QStringLiteral("Operacion:")),
        2);
}

TEST_P(Conexion, LaTrazaGuardaLasSentenciasDeLosTiposEncendidos)
{
    for (int i = 1; i <= 12; ++i)
        inserto(QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("x"), i);
    const QString traza =
        base->carpeta() + QCoreApplication::applicationName() + QStringLiteral("Traza.log");
    EXPECT_FALSE(QFile::exists(traza)) << "no trace while every switch is off";

    cn.TrazaSelect = true;
    cn.TrazaUpdate = true;
    Recordset rst;
    cn.OpenRecordset(QStringLiteral("SELECT * FROM CLIENTES"), rst, 3, 2);
    qint32 afectados = 0;
    ASSERT_TRUE(
        cn.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO=0 WHERE SALDO<=3"), {}, &afectados));
    EXPECT_EQ(afectados, 3);
    ASSERT_TRUE(cn.Execute(QStringLiteral("DELETE FROM CLIENTES WHERE SALDO=0")));
    cn.OpenRecordset(QStringLiteral("SELECT * FROM NOEXISTE"), rst, 3, 2);

    EXPECT_EQ(leoTexto(traza),
              QStringLiteral(
                  "Sentencia: SELECT * FROM CLIENTES\r\nResultado: Registro(s) Leido(s): 12\r\n\r\n"
                  "Sentencia: UPDATE CLIENTES SET SALDO=0 WHERE SALDO<=3\r\n"
                  "Resultado: 3 Registro(s) Afectado(s)\r\n\r\n"
                  "Sentencia: SELECT * FROM NOEXISTE\r\nResultado: ** Error **\r\n\r\n"));
}

TEST_P(Conexion, LaTrazaYElLogNuncaEscribenUnaClave)
{
    // The connection's own password (the server's, where there is one) and a secret another
    // part of the program holds, such as a certificate's.
    if (cn.Password.isEmpty())
        cn.Password = QStringLiteral("Secreta99");
    const QString certificado = QStringLiteral("ClaveDelCertificado7");
    Secretos::Conozco(certificado);
    cn.ArchivoDeLog = base->carpeta() + QStringLiteral("Tmox7.log");
    cn.TrazaSelect = true;
    Recordset rst;
    for (const QString &tabla : {QStringLiteral("CLIENTES"), QStringLiteral("NOEXISTE")})
        cn.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla +
                             QStringLiteral(" WHERE RAZONSOC IN (") + cn.Comillas(cn.Password) +
                             QLatin1Char(',') + cn.Comillas(certificado) + QLatin1Char(')'),
                         rst, 3, 2);
    const QString traza = leoTexto(base->carpeta() + QCoreApplication::applicationName() +
                                   QStringLiteral("Traza.log"));
    const QString log = leoTexto(cn.ArchivoDeLog);
    for (const QString &escrito : {traza, log}) {
        EXPECT_TRUE(escrito.contains(QStringLiteral("WHERE RAZONSOC IN ('********','********')")))
            << escrito.toStdString();
        EXPECT_FALSE(escrito.contains(cn.Password)) << escrito.toStdString();
        EXPECT_FALSE(escrito.contains(certificado)) << escrito.toStdString();
    }
    EXPECT_EQ(traza.count(QStringLiteral("Sentencia: ")), 2);
}

TEST_P(Conexion, UnaFilaEditadaSeGuardaYUnaCambiadaPorOtraTerminalSeRechaza)
{
    inserto(QStringLiteral("C1"), QStringLiteral("Ana"), 10);
    Recordset rst;
    ASSERT_TRUE(
        cn.OpenRecordset(QStringLiteral("SELECT * FROM CLIENTES WHERE NUMERO='C1'"), rst, 2, 2));
    ASSERT_TRUE(rst.setField(QStringLiteral("SALDO"), 15));
    ASSERT_TRUE(cn.UpdateRecordset(rst));
    EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("SALDO")).toDouble(), 15.0);

    ASSERT_TRUE(rst.AddNew());
    rst.setField(QStringLiteral("NUMERO"), QStringLiteral("C2"));
    rst.setField(QStringLiteral("RAZONSOC"), QStringLiteral("Nueva"));
    ASSERT_TRUE(cn.UpdateRecordset(rst));
    EXPECT_EQ(cuento(cn), 2);

    // Another workstation changes the balance after this one read it.
    Recordset leido;
    ASSERT_TRUE(
        cn.OpenRecordset(QStringLiteral("SELECT * FROM CLIENTES WHERE NUMERO='C1'"), leido, 2, 2));
    clsConexion otra;
    abro(otra);
    ASSERT_TRUE(otra.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO=40 WHERE NUMERO='C1'")));
    leido.setField(QStringLiteral("SALDO"), 16);
    EXPECT_FALSE(cn.UpdateRecordset(leido));
    EXPECT_EQ(cn.ErrNumber(), NumeroError::kFilaCambiada);
    Recordset control;
    otra.OpenRecordset(QStringLiteral("SELECT SALDO FROM CLIENTES WHERE NUMERO='C1'"), control, 3,
                       2);
    EXPECT_DOUBLE_EQ(control.Fields(QStringLiteral("SALDO")).toDouble(), 40.0);

    // Static cursors are read-only.
    Recordset estatico;
    cn.OpenRecordset(QStringLiteral("SELECT * FROM CLIENTES"), estatico, 3, 2);
    estatico.setField(QStringLiteral("SALDO"), 1);
    EXPECT_FALSE(cn.UpdateRecordset(estatico));
}

TEST_P(Conexion, PreguntasDeEsquemaYFechaDelServidor)
{
    EXPECT_TRUE(cn.ExisteTabla(QStringLiteral("clientes")));
    EXPECT_FALSE(cn.ExisteTabla(QStringLiteral("PROVEEDO")));
    EXPECT_TRUE(cn.ExisteCampo(QStringLiteral("CLIENTES"), QStringLiteral(" razonsoc ")));
    EXPECT_FALSE(cn.ExisteCampo(QStringLiteral("CLIENTES"), QStringLiteral("CUIT")));
    ASSERT_TRUE(
        cn.Execute(QStringLiteral("CREATE VIEW VISTA_CLIENTES AS SELECT NUMERO FROM CLIENTES")));
    QStringList tablas = cn.Tablas(false);
    for (QString &t : tablas)
        t = t.toUpper();
    EXPECT_EQ(tablas, QStringList{QStringLiteral("CLIENTES")});
    EXPECT_EQ(cn.Tablas(true).size(), 2);
    EXPECT_EQ(cn.FechaDelServidor(), QDate::currentDate());
}

TEST_P(Conexion, UnaLecturaHaciaAdelanteConservaSusFilasAunqueCorranOtrasSentencias)
{
    for (const char *numero : {"A", "B", "C", "D"})
        inserto(QString::fromLatin1(numero), QStringLiteral("fila"), 1);
    ASSERT_TRUE(cn.Execute(QStringLiteral("CREATE TABLE VISTOS (NUMERO VARCHAR(10))")));
    // Outside any transaction, with a statement per row on the same connection: a write, a
    // detail read, and a detail read left open.
    const std::vector<std::pair<const char *, std::function<void(const QString &)>>> porFila = {
        {"una escritura",
         [&](const QString &n) {
             EXPECT_TRUE(cn.Execute(QStringLiteral("INSERT INTO VISTOS (NUMERO) VALUES (?)"), {n}));
         }},
        {"una lectura de detalle",
         [&](const QString &n) {
             Recordset detalle;
             EXPECT_TRUE(cn.OpenRecordset(
                 QStringLiteral("SELECT SALDO FROM CLIENTES WHERE NUMERO=?"), {n}, detalle, 0, 2));
         }},
    };
    // Each also with the rows passed let go: the same rows, one kept at a time.
    for (const bool soloFilaActual : {false, true})
        for (const auto &[que, hago] : porFila) {
            SCOPED_TRACE(std::string(que) + (soloFilaActual ? ", una fila a la vez" : ""));
            Recordset rst;
            ASSERT_TRUE(cn.OpenRecordset(
                QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"), rst, 0, 2));
            if (soloFilaActual)
                rst.SoloFilaActual();
            QStringList numeros;
            for (; !rst.Eof(); rst.MoveNext()) {
                numeros << rst.Texto(QStringLiteral("NUMERO"));
                hago(numeros.last());
                if (soloFilaActual)
                    EXPECT_EQ(rst.RecordCount(), 1);
            }
            EXPECT_EQ(numeros, (QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                            QStringLiteral("C"), QStringLiteral("D")}));
            EXPECT_EQ(rst.RecordCount(), soloFilaActual ? 0 : 4);
            EXPECT_FALSE(cn.Fallo());
            EXPECT_FALSE(rst.Fallo());
        }
    // Two forward-only reads open at once, each with its rows.
    Recordset uno;
    Recordset otro;
    cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"), uno, 0, 2);
    cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO DESC"), otro, 0,
                     2);
    EXPECT_EQ(cn.RecordsetRecordCount(uno), 4);
    EXPECT_EQ(cn.RecordsetRecordCount(otro), 4);

    // The same statement with values read again while its first read is pending, walked in
    // turns with a write between: each read keeps its own rows.
    const QString desde =
        QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE NUMERO>=? ORDER BY NUMERO");
    Recordset todos;
    Recordset ultimos;
    ASSERT_TRUE(cn.OpenRecordset(desde, {QStringLiteral("A")}, todos, 0, 2));
    ASSERT_TRUE(cn.OpenRecordset(desde, {QStringLiteral("C")}, ultimos, 0, 2));
    QStringList deTodos;
    QStringList deUltimos;
    while (!todos.Eof() || !ultimos.Eof()) {
        if (!todos.Eof()) {
            deTodos << todos.Texto(QStringLiteral("NUMERO"));
            todos.MoveNext();
        }
        if (!ultimos.Eof()) {
            deUltimos << ultimos.Texto(QStringLiteral("NUMERO"));
            ultimos.MoveNext();
            EXPECT_TRUE(cn.Execute(QStringLiteral("INSERT INTO VISTOS (NUMERO) VALUES (?)"),
                                   {deUltimos.last()}));
        }
    }
    EXPECT_EQ(deTodos, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                    QStringLiteral("D")}));
    EXPECT_EQ(deUltimos, (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_FALSE(todos.Fallo());
    EXPECT_FALSE(ultimos.Fallo());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Conexion, UnaFilaQueLaBaseNoPuedeDarSeInformaYNoPasaPorElFinal)
{
    // The third row cannot be computed: the absolute value of the smallest 64-bit integer.
    ASSERT_TRUE(cn.Execute(QStringLiteral("CREATE TABLE NUMEROS (ORDEN INTEGER, V BIGINT)")));
    const qint64 valores[] = {1, 2, std::numeric_limits<qint64>::min(), 4};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO NUMEROS (ORDEN, V) VALUES (?, ?)"),
                               {i + 1, valores[i]}));
    const QString sql = QStringLiteral("SELECT ABS(V) AS A FROM NUMEROS");
    cn.MostrarErrores = true;

    // Asked to be walked once, on PostgreSQL the read is a cursor of the server, which computes
    // its rows whole as it is declared: the open itself fails, reported once, and no row of it
    // is read; nothing is left open.
    if (GetParam() == MotorDePrueba::Postgres) {
        for (const bool conValores : {false, true}) {
            SCOPED_TRACE(conValores ? "con valores" : "sin valores");
            dialogos.olvido();
            Recordset unaVez;
            unaVez.UnSoloRecorrido();
            EXPECT_FALSE(conValores
                             ? cn.OpenRecordset(sql + QStringLiteral(" WHERE ORDEN > ?"), {0},
                                                unaVez, 0, 2, QStringLiteral("Leo Numeros"))
                             : cn.OpenRecordset(sql, unaVez, 0, 2, QStringLiteral("Leo Numeros")));
            EXPECT_TRUE(cn.Fallo());
            EXPECT_TRUE(unaVez.Eof());
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Leo Numeros"));
        }
        EXPECT_EQ(CuentaDe(cn, QStringLiteral("SELECT COUNT(*) FROM pg_cursors")), 0);
    }

    // Forward-only, the rows passed kept or let go: the rows before it are read, then the
    // failure is reported and ends them.
    int leidas = 0;
    for (const bool soloFilaActual : {false, true}) {
        SCOPED_TRACE(soloFilaActual ? "una fila a la vez" : "filas conservadas");
        dialogos.olvido();
        Recordset adelante;
        ASSERT_TRUE(cn.OpenRecordset(sql, adelante, 0, 2, QStringLiteral("Leo Numeros")));
        if (soloFilaActual)
            adelante.SoloFilaActual();
        leidas = 0;
        for (; !adelante.Eof(); adelante.MoveNext())
            ++leidas;
        EXPECT_EQ(leidas, 2);
        EXPECT_TRUE(adelante.Fallo());
        EXPECT_TRUE(cn.Fallo());
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Leo Numeros"));
        EXPECT_TRUE(leoTexto(base->carpeta() + QStringLiteral("Tmox7.log"))
                        .contains(QStringLiteral("Operacion: Leo Numeros")));
    }

    // Read whole when opened: the open itself fails.
    Recordset estatico;
    EXPECT_FALSE(cn.OpenRecordset(sql, estatico, 3, 2));
    EXPECT_TRUE(cn.Fallo());
    // The next reads whole when opened, the same statement's and another's, are untouched by
    // it: each brings its own rows and columns.
    Recordset otra;
    ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT V, ORDEN FROM NUMEROS ORDER BY ORDEN"),
                                 otra, 3, 2));
    EXPECT_FALSE(cn.Fallo());
    EXPECT_EQ(otra.RecordCount(), 4);
    EXPECT_EQ(otra.FieldCount(), 2);
    EXPECT_EQ(otra.Fields(QStringLiteral("ORDEN")).toInt(), 1);
    Recordset otraVez;
    EXPECT_FALSE(cn.OpenRecordset(sql, otraVez, 3, 2));
    EXPECT_TRUE(cn.Fallo());
    otra.MoveLast();
    EXPECT_EQ(otra.Fields(QStringLiteral("ORDEN")).toInt(), 4);

    // Fetched ahead because another statement runs first: reported then, and the recordset
    // still ends where the rows end, with its failure.
    dialogos.olvido();
    Recordset interrumpido;
    ASSERT_TRUE(cn.OpenRecordset(sql, interrumpido, 0, 2, QStringLiteral("Leo Numeros")));
    EXPECT_TRUE(cn.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO=0")));
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    leidas = 0;
    for (; !interrumpido.Eof(); interrumpido.MoveNext())
        ++leidas;
    EXPECT_EQ(leidas, 2);
    EXPECT_TRUE(interrumpido.Fallo());

    // Another read on SQLite leaves the pending rows to come, each read on a statement of its
    // own: the failure is told when the walk reaches it. PostgreSQL fetches them first.
    dialogos.olvido();
    Recordset conOtraLectura;
    ASSERT_TRUE(cn.OpenRecordset(sql, conOtraLectura, 0, 2, QStringLiteral("Leo Numeros")));
    Recordset detalle;
    EXPECT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT ORDEN FROM NUMEROS WHERE ORDEN=?"), {1},
                                 detalle, 0, 2));
    const bool adelantadas = GetParam() == MotorDePrueba::Postgres;
    EXPECT_EQ(dialogos.mostrados().size(), adelantadas ? 1 : 0);
    leidas = 0;
    for (; !conOtraLectura.Eof(); conOtraLectura.MoveNext()) {
        ++leidas;
        EXPECT_EQ(dialogos.mostrados().size(), adelantadas ? 1 : 0);
    }
    EXPECT_EQ(leidas, 2);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(conOtraLectura.Fallo());
}

// A forward-only read asked to be walked once comes, on PostgreSQL outside a transaction, from a
// cursor of the server, a block of rows at a time, so that any statement may run between two
// blocks without the rest of the rows being fetched into memory. Reads of more rows than a
// block, asked so or not, walked in turns with writes, lookups and transactions between them,
// each give all their rows in their order, and no cursor is left open once a read has ended or
// has been let go.
TEST_P(Conexion, LasLecturasHaciaAdelanteIntercaladasDanTodasSusFilasYNoDejanCursores)
{
    constexpr int kFilas = kFilasDeTresBloques;
    ASSERT_TRUE(cn.Transaction(0));
    for (int i = 0; i < kFilas; ++i)
        ASSERT_TRUE(cn.Execute(insercion(), {numero(i), QStringLiteral("fila")}));
    ASSERT_TRUE(cn.Transaction(1));
    ASSERT_TRUE(cn.Execute(QStringLiteral("CREATE TABLE VISTOS (NUMERO VARCHAR(10))")));
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    // The session's cursors, counted by a read whole when opened (itself no cursor).
    const auto cursores = [&] {
        if (!postgres)
            return 0;
        Recordset rst;
        cn.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM pg_cursors"), rst, 3, 2);
        return rst.Fields(QStringLiteral("N")).toInt();
    };

    // One read as text, the other with values, walked in turns; every few rows a write, a
    // lookup, a transaction that commits and one that rolls back.
    for (const bool unaVez : {false, true}) {
        SCOPED_TRACE(unaVez ? "un solo recorrido" : "filas conservadas");
        Recordset subiendo;
        Recordset bajando;
        if (unaVez) {
            subiendo.UnSoloRecorrido();
            bajando.UnSoloRecorrido();
        }
        ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"),
                                     subiendo, 0, 2));
        ASSERT_TRUE(cn.OpenRecordset(
            QStringLiteral("SELECT NUMERO, RAZONSOC FROM CLIENTES WHERE NUMERO >= ? ORDER BY "
                           "NUMERO DESC"),
            {numero(0)}, bajando, 0, 2));
        EXPECT_EQ(cursores(), postgres && unaVez ? 2 : 0);
        int i = 0;
        for (; !subiendo.Eof() && !bajando.Eof(); subiendo.MoveNext(), bajando.MoveNext(), ++i) {
            ASSERT_EQ(subiendo.Texto(QStringLiteral("NUMERO")), numero(i));
            ASSERT_EQ(bajando.Texto(QStringLiteral("NUMERO")), numero(kFilas - 1 - i));
            if (unaVez)
                ASSERT_EQ(subiendo.RecordCount(), 1);
            if (i % 700 != 0)
                continue;
            EXPECT_TRUE(
                cn.Execute(QStringLiteral("INSERT INTO VISTOS (NUMERO) VALUES (?)"), {numero(i)}));
            Recordset detalle;
            EXPECT_TRUE(
                cn.OpenRecordset(QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO=?"),
                                 {numero(i)}, detalle, 3, 2));
            ASSERT_TRUE(cn.Transaction(0));
            EXPECT_TRUE(cn.Execute(QStringLiteral("INSERT INTO VISTOS (NUMERO) VALUES ('x')")));
            ASSERT_TRUE(cn.Transaction(i % 1400 == 0 ? 2 : 1));
        }
        EXPECT_EQ(i, kFilas);
        EXPECT_TRUE(subiendo.Eof());
        EXPECT_TRUE(bajando.Eof());
        EXPECT_FALSE(subiendo.Fallo());
        EXPECT_FALSE(bajando.Fallo());
        EXPECT_EQ(cursores(), 0);
    }

    // A read let go before its end, and a read of fewer rows than a block, leave none open.
    {
        Recordset dejada;
        dejada.UnSoloRecorrido();
        ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"),
                                     dejada, 0, 2));
        dejada.MoveNext();
        EXPECT_EQ(cursores(), postgres ? 1 : 0);
    }
    EXPECT_EQ(cursores(), 0);
    Recordset corta;
    corta.UnSoloRecorrido();
    ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE NUMERO < ?"),
                                 {numero(3)}, corta, 0, 2));
    EXPECT_EQ(cursores(), 0);
    QStringList cortas;
    for (; !corta.Eof(); corta.MoveNext())
        cortas << corta.Texto(QStringLiteral("NUMERO"));
    EXPECT_EQ(cortas, (QStringList{numero(0), numero(1), numero(2)}));

    // Inside a transaction the read sees the transaction's own writes, also walked with
    // statements between its rows.
    ASSERT_TRUE(cn.Transaction(0));
    EXPECT_TRUE(cn.Execute(QStringLiteral("DELETE FROM CLIENTES WHERE NUMERO >= ?"), {numero(10)}));
    EXPECT_TRUE(cn.Execute(insercion(), {QStringLiteral("Z"), QStringLiteral("nuevo")}));
    Recordset propia;
    propia.UnSoloRecorrido();
    ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"),
                                 propia, 0, 2));
    QStringList vistos;
    for (; !propia.Eof(); propia.MoveNext()) {
        vistos << propia.Texto(QStringLiteral("NUMERO"));
        EXPECT_TRUE(
            cn.Execute(QStringLiteral("INSERT INTO VISTOS (NUMERO) VALUES (?)"), {vistos.last()}));
    }
    EXPECT_EQ(vistos.size(), 11);
    EXPECT_EQ(vistos.last(), QStringLiteral("Z"));
    EXPECT_FALSE(propia.Fallo());
    ASSERT_TRUE(cn.Transaction(2));
    EXPECT_EQ(cuento(cn), kFilas);
    EXPECT_EQ(cursores(), 0);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A read walked between the writes of a whole transaction (Recordset::EntreEscrituras) keeps
// its rows ahead of them instead of having them all fetched at the first write: on SQLite its
// statement stays open under the writes, on PostgreSQL it is a cursor of the transaction, read a
// block at a time. Walked to its end it gives every row in its order; left half walked at the
// transaction's end, committed or rolled back, it gives the rest all the same, and the
// connection goes on with no cursor left and nothing reported.
TEST_P(Conexion, UnaLecturaEntreEscriturasDeUnaTransaccionEnteraTraeSusFilasAMedidaQueSeRecorre)
{
    constexpr int kFilas = kFilasDeTresBloques;
    QStringList todas;
    ASSERT_TRUE(cn.Transaction(0));
    for (int i = 0; i < kFilas; ++i) {
        todas << numero(i);
        ASSERT_TRUE(cn.Execute(insercion(), {todas.last(), QStringLiteral("fila")}));
    }
    ASSERT_TRUE(cn.Transaction(1));
    ASSERT_TRUE(cn.Execute(QStringLiteral("CREATE TABLE VISTOS (NUMERO VARCHAR(10))")));
    const QString lectura =
        QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE NUMERO >= ? ORDER BY NUMERO");
    // The read still open: a cursor of the transaction on the server, or its statement stepping.
    const auto abierta = [&] {
        if (GetParam() == MotorDePrueba::Postgres) {
            Recordset rst;
            cn.OpenRecordset(
                QStringLiteral("SELECT COUNT(*) AS N FROM pg_cursors WHERE NOT is_holdable"), rst,
                3, 2);
            return rst.Fields(QStringLiteral("N")).toInt();
        }
        const QVariant manija = cn.ConexionActiva().driver()->handle();
        auto *db = *static_cast<sqlite3 *const *>(manija.constData());
        int abiertas = 0;
        for (sqlite3_stmt *s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
            if (sqlite3_stmt_busy(s) &&
                QString::fromUtf8(sqlite3_sql(s)).startsWith(lectura.left(27), Qt::CaseInsensitive))
                ++abiertas;
        return abiertas;
    };

    enum class Fin { Recorrida, Confirmada, Deshecha };
    for (const Fin fin : {Fin::Recorrida, Fin::Confirmada, Fin::Deshecha}) {
        SCOPED_TRACE(fin == Fin::Recorrida    ? "recorrida entera"
                     : fin == Fin::Confirmada ? "a medias, confirmada"
                                              : "a medias, deshecha");
        const int escritas = fin == Fin::Recorrida ? kFilas : 2500;
        Recordset rst;
        QStringList vistos;
        {
            const clsConexion::Entera entera(cn);
            Transaccion t(cn);
            ASSERT_TRUE(t.Iniciada());
            rst.EntreEscrituras();
            ASSERT_TRUE(cn.OpenRecordset(lectura, {numero(0)}, rst, 0, 2));
            for (; !rst.Eof() && vistos.size() < escritas; rst.MoveNext()) {
                vistos << rst.Texto(QStringLiteral("NUMERO"));
                ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO VISTOS (NUMERO) VALUES (?)"),
                                       {vistos.last()}));
                if (vistos.size() == 2100)
                    EXPECT_EQ(abierta(), 1) << "past its first block, its rest still ahead";
            }
            ASSERT_TRUE(fin == Fin::Deshecha ? t.rollback() : t.commit());
        }
        EXPECT_EQ(abierta(), 0);
        for (; !rst.Eof(); rst.MoveNext())
            vistos << rst.Texto(QStringLiteral("NUMERO"));
        EXPECT_FALSE(rst.Fallo());
        EXPECT_TRUE(vistos == todas) << vistos.size() << " filas vistas";
        EXPECT_EQ(CuentaDe(cn, QStringLiteral("SELECT COUNT(*) FROM VISTOS")),
                  fin == Fin::Deshecha ? 0 : escritas);
        ASSERT_TRUE(cn.Execute(QStringLiteral("DELETE FROM VISTOS")));
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
}

// On PostgreSQL the writes of a whole transaction wait to travel with its next round trip: one
// that the server would refuse, left unsent when the transaction is rolled back, is never sent,
// even though a read walked between its writes is fetched to its end then. The read gives the
// rest of its rows and nothing is reported.
TEST_P(Conexion, UnaTransaccionDeshechaNoEnviaLasEscriturasPendientesConElRestoDeSuLectura)
{
    // SQLite runs every write when it is asked: none waits.
    if (GetParam() != MotorDePrueba::Postgres)
        return;
    constexpr int kFilas = kFilasDeTresBloques;
    ASSERT_TRUE(cn.Transaction(0));
    for (int i = 0; i < kFilas; ++i)
        ASSERT_TRUE(cn.Execute(insercion(), {numero(i), QStringLiteral("fila")}));
    ASSERT_TRUE(cn.Transaction(1));
    Recordset rst;
    int vistas = 0;
    {
        const clsConexion::Entera entera(cn);
        Transaccion t(cn);
        ASSERT_TRUE(t.Iniciada());
        rst.EntreEscrituras();
        ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"),
                                     rst, 0, 2));
        for (; !rst.Eof() && vistas < 10; rst.MoveNext())
            ++vistas;
        // A key the table holds already: the server would refuse it.
        ASSERT_TRUE(cn.Execute(insercion(), {numero(0), QStringLiteral("repetida")}));
        ASSERT_TRUE(t.rollback());
    }
    for (; !rst.Eof(); rst.MoveNext())
        ++vistas;
    EXPECT_FALSE(rst.Fallo());
    EXPECT_EQ(vistas, kFilas);
    EXPECT_FALSE(cn.Fallo());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Conexion, LosValoresEnlazadosLleganComoDatosYNuncaComoSql)
{
    const QStringList textos = {QStringLiteral("O'Brien"),
                                QStringLiteral("C:\\DATOS\\nuevo"),
                                QStringLiteral("x'); DROP TABLE CLIENTES; --"),
                                QStringLiteral("barra final\\"),
                                QStringLiteral("? y $1 y :nombre"),
                                QStringLiteral("Ver ucase(x) y left$(b,3)"),
                                QStringLiteral("  blancos alrededor  ")};
    for (int i = 0; i < textos.size(); ++i)
        ASSERT_TRUE(cn.Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,SALDO,ALTA) VALUES (?,?,?,?)"),
            {QStringLiteral("B%1").arg(i), textos[i], i * 1.25, QDate(2024, 3, 15)}))
            << cn.ErrDescription().toStdString();
    for (int i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE(textos[i].toStdString());
        Recordset rst;
        ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT * FROM CLIENTES WHERE RAZONSOC=?"),
                                     {textos[i]}, rst, 3, 2));
        EXPECT_EQ(rst.Texto(QStringLiteral("NUMERO")), QStringLiteral("B%1").arg(i));
        EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("SALDO")).toDouble(), i * 1.25);
        EXPECT_EQ(rst.Fields(QStringLiteral("ALTA")).toDate(), QDate(2024, 3, 15));
    }
    // The same text written as a literal reaches the table untouched by the dialect rules.
    ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('L1',") +
                           cn.Comillas(QStringLiteral("Ver ucase(x) y left$(b,3)")) +
                           QLatin1Char(')')));
    Recordset literal;
    ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO='L1'"),
                                 literal, 3, 2));
    EXPECT_EQ(literal.Texto(QStringLiteral("RAZONSOC")),
              QStringLiteral("Ver ucase(x) y left$(b,3)"));

    // NULL for what has no value; the rows counted through a bound statement.
    qint32 afectados = -1;
    ASSERT_TRUE(
        cn.Execute(QStringLiteral("UPDATE CLIENTES SET ALTA=?, RAZONSOC=? WHERE NUMERO LIKE ?"),
                   {QDate(), QVariant(), QStringLiteral("B%")}, {}, &afectados));
    EXPECT_EQ(afectados, textos.size());
    EXPECT_EQ(CuentaDe(cn, QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE ALTA IS NULL AND "
                                          "RAZONSOC IS NULL")),
              textos.size());

    // Texts joined in the braces are values too, one or several, never the statement's title.
    const QString numero = QStringLiteral("J");
    ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO) VALUES (?)"),
                           {numero + QStringLiteral("1")}));
    ASSERT_TRUE(cn.Execute(QStringLiteral("UPDATE CLIENTES SET RAZONSOC=? WHERE NUMERO=?"),
                           {numero + QStringLiteral(" unido"), numero + QStringLiteral("1")}));
    Recordset unido;
    ASSERT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO=?"),
                                 {QStringLiteral("J1")}, unido, 3, 2));
    EXPECT_EQ(unido.Texto(QStringLiteral("RAZONSOC")), QStringLiteral("J unido"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// How many times this connection has run the statement it keeps prepared with that text.
int ejecucionesPreparadas(clsConexion &cn, MotorDePrueba motor, const QString &sql)
{
    if (motor == MotorDePrueba::Postgres) {
        // The server keeps no count of runs: one statement kept is what can be seen.
        return CuentaDe(cn,
                        QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE "
                                       "statement LIKE ?"),
                        {QString(QStringLiteral("%") + sql.section(QLatin1Char('?'), 0, 0) +
                                 QStringLiteral("%"))});
    }
    const QVariant manija = cn.ConexionActiva().driver()->handle();
    auto *db = *static_cast<sqlite3 *const *>(manija.constData());
    // The driver hands SQLite its placeholders numbered ":0", ":1", ...
    QString comoLaPrepara = sql;
    for (int n = 0; comoLaPrepara.contains(QLatin1Char('?')); ++n)
        comoLaPrepara.replace(comoLaPrepara.indexOf(QLatin1Char('?')), 1,
                              QLatin1Char(':') + QString::number(n));
    int corridas = 0;
    int preparadas = 0;
    for (sqlite3_stmt *s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
        if (QString::fromUtf8(sqlite3_sql(s)) == comoLaPrepara) {
            ++preparadas;
            corridas = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_RUN, 0);
        }
    return preparadas == 1 ? corridas : -preparadas;
}

// A recordset opened again takes the rows of its new query, whatever the first one left in it:
// no rows, rows half read, or the same prepared statement with other values; on each kind of
// cursor.
TEST_P(Conexion, UnRecordsetAbiertoDeNuevoTraeLasFilasDeSuSegundaConsulta)
{
    inserto(QStringLiteral("C1"), QStringLiteral("Ana"), 10);
    inserto(QStringLiteral("C2"), QStringLiteral("Beto"), 20);
    const QString porNumero = QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE NUMERO=?");
    const QString todos = QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO");
    struct Caso
    {
        const char *nombre;
        QString primera;
        QVariantList valoresPrimera;
        QString segunda;
        QVariantList valoresSegunda;
    };
    const std::vector<Caso> casos{
        {"otra consulta tras una sin filas",
         porNumero,
         {QStringLiteral("X")},
         QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE RAZONSOC=?"),
         {QStringLiteral("Beto")}},
        {"la misma consulta preparada tras no dar filas",
         porNumero,
         {QStringLiteral("X")},
         porNumero,
         {QStringLiteral("C2")}},
        {"una consulta tras otra leida a medias", todos, {}, porNumero, {QStringLiteral("C2")}},
        {"otra consulta tras una sin filas por una fecha",
         QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE ALTA=? AND NUMERO=?"),
         {QDate(2026, 3, 1), QStringLiteral("C2")},
         porNumero,
         {QStringLiteral("C2")}},
    };
    // Outside a transaction and inside one, as a posting reads.
    for (const bool enTransaccion : {false, true})
        for (const qint16 cursor : {qint16(0), qint16(1), qint16(2), qint16(3)})
            for (const Caso &c : casos) {
                SCOPED_TRACE(std::string(c.nombre) + ", cursor " + std::to_string(cursor) +
                             (enTransaccion ? ", en una transaccion" : ""));
                std::optional<Transaccion> t;
                if (enTransaccion)
                    t.emplace(cn);
                Recordset rst;
                cn.OpenRecordset(c.primera, c.valoresPrimera, rst, cursor, 2);
                ASSERT_FALSE(cn.Fallo());
                ASSERT_TRUE(cn.OpenRecordset(c.segunda, c.valoresSegunda, rst, cursor, 2));
                ASSERT_FALSE(rst.Eof());
                EXPECT_EQ(rst.Texto(QStringLiteral("NUMERO")), QStringLiteral("C2"));
                rst.MoveNext();
                EXPECT_TRUE(rst.Eof());
            }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Conexion, CadaCampoSeHallaPorSuNombreEnLaConsultaAbiertaAhora)
{
    inserto(QStringLiteral("C1"), QStringLiteral("Ana"), 10);
    struct Caso
    {
        const char *consulta, *nombre;
        QVariant valor; // null: no such field
    };
    // One recordset opened again and again, its fields asked each time: a name found in one
    // query's columns must not answer for another's, whatever its case; a name twice is its
    // first field.
    const Caso casos[] = {
        {"SELECT NUMERO, RAZONSOC, SALDO FROM CLIENTES", "RAZONSOC", QStringLiteral("Ana")},
        {"SELECT NUMERO, RAZONSOC, SALDO FROM CLIENTES", "razonsoc", QStringLiteral("Ana")},
        {"SELECT SALDO, NUMERO, RAZONSOC FROM CLIENTES", "RAZONSOC", QStringLiteral("Ana")},
        {"SELECT SALDO, NUMERO FROM CLIENTES", "NUMERO", QStringLiteral("C1")},
        {"SELECT SALDO, NUMERO FROM CLIENTES", "RAZONSOC", QVariant()},
        {"SELECT RAZONSOC AS numero, NUMERO FROM CLIENTES", "NUMERO", QStringLiteral("Ana")},
        {"SELECT NUMERO, RAZONSOC AS numero FROM CLIENTES", "Numero", QStringLiteral("C1")},
    };
    Recordset rst;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.consulta) + " / " + c.nombre);
        ASSERT_TRUE(cn.OpenRecordset(QLatin1String(c.consulta), rst, 3, 2));
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(rst.TieneCampo(QLatin1String(c.nombre)), !c.valor.isNull());
            EXPECT_EQ(rst.Fields(QLatin1String(c.nombre)).toString(), c.valor.toString());
        }
    }
}

TEST_P(Conexion, UnCampoNombradoConSuTablaSeHallaEnLaTablaDeDondeViene)
{
    inserto(QStringLiteral("C1"), QStringLiteral("Ana"), 10);
    ASSERT_TRUE(cn.Execute(QStringLiteral(
        "CREATE TABLE VENDEDORES (NUMERO VARCHAR(10) PRIMARY KEY, ZONA VARCHAR(4))")));
    ASSERT_TRUE(
        cn.Execute(QStringLiteral("INSERT INTO VENDEDORES (NUMERO,ZONA) VALUES ('V1','N')")));
    // Two columns of one name from two tables, read whole, with and without values bound: each
    // is found by its table's name, the first by its own.
    const QString consulta =
        QStringLiteral("SELECT V.NUMERO, C.NUMERO, C.RAZONSOC FROM CLIENTES C, "
                       "VENDEDORES V WHERE C.NUMERO <> ?");
    for (const bool enlazada : {false, true}) {
        SCOPED_TRACE(enlazada);
        for (int vez = 0; vez < 2; ++vez) {
            Recordset rst;
            ASSERT_TRUE(enlazada ? cn.OpenRecordset(consulta, {QStringLiteral("X")}, rst, 3, 2)
                                 : cn.OpenRecordset(QString(consulta).replace(
                                                        QLatin1Char('?'), QStringLiteral("'X'")),
                                                    rst, 3, 2));
            EXPECT_EQ(rst.Fields(QStringLiteral("CLIENTES.NUMERO")).toString(),
                      QStringLiteral("C1"));
            EXPECT_EQ(rst.Fields(QStringLiteral("vendedores.numero")).toString(),
                      QStringLiteral("V1"));
            EXPECT_EQ(rst.Fields(QStringLiteral("NUMERO")).toString(), QStringLiteral("V1"));
            EXPECT_FALSE(rst.TieneCampo(QStringLiteral("VENDEDORES.RAZONSOC")));
        }
    }
    // On PostgreSQL the tables come from the result itself, never from the driver's catalogue
    // reads: the result is reached.
    QSqlQuery q(cn.ConexionActiva());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NUMERO FROM CLIENTES")));
    EXPECT_EQ(ColumnasPostgres(q).has_value(), GetParam() == MotorDePrueba::Postgres);
}

TEST_P(Conexion, CadaCampoDeUnaConsultaAnchaSeHallaPorSuNombrePreguntadoMuchasVeces)
{
    inserto(QStringLiteral("C1"), QStringLiteral("Ana"), 10);
    // Twelve columns, each SALDO plus its place, and a thirteenth repeating the fourth's name:
    // more names asked than a recordset keeps in its short list, in turns of another case,
    // and again after the recordset is opened on the columns in the reverse order.
    constexpr int kColumnas = 12;
    const auto consulta = [](bool inversa) -> QString {
        QStringList columnas;
        for (int i = 0; i < kColumnas; ++i) {
            const int lugar = inversa ? kColumnas - 1 - i : i;
            columnas << QStringLiteral("SALDO + %1 AS C%1").arg(lugar);
        }
        columnas << QStringLiteral("SALDO + 100 AS C3");
        return QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM CLIENTES");
    };
    Recordset rst;
    for (const bool inversa : {false, true}) {
        ASSERT_TRUE(cn.OpenRecordset(consulta(inversa), rst, 3, 2));
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            for (int i = 0; i < kColumnas; ++i) {
                const QString nombre =
                    (vuelta == 1 ? QStringLiteral("c%1") : QStringLiteral("C%1")).arg(i);
                SCOPED_TRACE(nombre.toStdString() + (inversa ? " inversa" : ""));
                EXPECT_TRUE(rst.TieneCampo(nombre));
                EXPECT_DOUBLE_EQ(rst.Fields(nombre).toDouble(), 10 + i);
            }
            EXPECT_FALSE(rst.TieneCampo(QStringLiteral("C%1").arg(kColumnas)));
            EXPECT_FALSE(rst.Fields(QStringLiteral("SALDO")).isValid());
        }
    }
}

TEST_P(Conexion, UnaSentenciaConValoresSePreparaUnaVezPorConexion)
{
    const QString sql = QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES (?,?)");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cn.Execute(sql, {QStringLiteral("P%1").arg(i), QStringLiteral("x")}));
    EXPECT_EQ(ejecucionesPreparadas(cn, GetParam(), sql),
              GetParam() == MotorDePrueba::Sqlite ? 3 : 1);
    EXPECT_EQ(cuento(cn), 3);
    // After the connection is closed and opened again it is prepared anew, once.
    cn.CloseDB();
    abro(cn);
    ASSERT_TRUE(cn.Execute(sql, {QStringLiteral("P9"), QStringLiteral("x")}));
    EXPECT_EQ(ejecucionesPreparadas(cn, GetParam(), sql), 1);
}

// Every value bound goes as the literal builders write it, whether the statement is prepared by
// its run or run again with the new values put in the places of the last ones.
TEST_P(Conexion, CadaValorEnlazadoLlegaComoLoEscribenLosLiteralesTambienAlCorrerDeNuevo)
{
    struct Caso
    {
        const char *caso;
        QVariant razon;
        QVariant saldo;
        QVariant alta;
        QVariant razonLeida; // invalid: NULL
        double saldoLeido;
        QDate altaLeida; // invalid: NULL
    };
    const QString conNul = QStringLiteral("antes") + QChar(0) + QStringLiteral("despues");
    const Caso casos[] = {
        {"un texto y un número", QStringLiteral("Ana"), 10.5, QDate(2024, 3, 15),
         QStringLiteral("Ana"), 10.5, QDate(2024, 3, 15)},
        {"un texto con NUL", conNul, 1.0, QVariant(), QStringLiteral("antes despues"), 1, {}},
        {"un texto nulo y una fecha del día cero", QString(), 2.0, QDate(1899, 12, 30), {}, 2, {}},
        {"un texto vacío y una fecha y hora", QString(QLatin1String("")), 3.0,
         QDateTime(QDate(2025, 1, 2), QTime(10, 20, 30)), QString(QLatin1String("")), 3,
         QDate(2025, 1, 2)},
        {"un número de simple precisión",
         QStringLiteral("Beto"),
         0.25f,
         QDate(),
         QStringLiteral("Beto"),
         0.25,
         {}},
        {"otra vez el primero", QStringLiteral("Ana"), 10.5, QDate(2024, 3, 15),
         QStringLiteral("Ana"), 10.5, QDate(2024, 3, 15)},
    };
    const QString alta =
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,SALDO,ALTA) VALUES (?,?,?,?)");
    for (int i = 0; i < int(std::size(casos)); ++i)
        ASSERT_TRUE(cn.Execute(
            alta, {QStringLiteral("V%1").arg(i), casos[i].razon, casos[i].saldo, casos[i].alta}))
            << casos[i].caso << ": " << cn.ErrDescription().toStdString();
    EXPECT_EQ(ejecucionesPreparadas(cn, GetParam(), alta),
              GetParam() == MotorDePrueba::Sqlite ? int(std::size(casos)) : 1);
    for (int i = 0; i < int(std::size(casos)); ++i) {
        const Caso &c = casos[i];
        SCOPED_TRACE(c.caso);
        Recordset rst;
        ASSERT_TRUE(
            cn.OpenRecordset(QStringLiteral("SELECT RAZONSOC, SALDO, ALTA FROM CLIENTES WHERE "
                                            "NUMERO=?"),
                             {QStringLiteral("V%1").arg(i)}, rst, 3, 2));
        const QVariant razon = rst.Fields(QStringLiteral("RAZONSOC"));
        EXPECT_EQ(razon.isNull(), !c.razonLeida.isValid());
        if (c.razonLeida.isValid())
            EXPECT_EQ(razon.toString(), c.razonLeida.toString());
        EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("SALDO")).toDouble(), c.saldoLeido);
        const QVariant fecha = rst.Fields(QStringLiteral("ALTA"));
        EXPECT_EQ(fecha.isNull(), !c.altaLeida.isValid());
        if (c.altaLeida.isValid())
            EXPECT_EQ(fecha.toDate(), c.altaLeida);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A read kept prepared, run after another workstation renamed a column of its table and after it
// added one, gives the columns as they are now and their values: a description of the columns
// kept from an earlier run would name a column no longer there, or miss the new one.
TEST_P(Conexion, UnaLecturaPreparadaDaLasColumnasComoEstanAhoraAunqueOtraTerminalLasCambie)
{
    inserto(QStringLiteral("C1"), QStringLiteral("Ana"), 10);
    clsConexion otra;
    abro(otra);
    const QString lectura = QStringLiteral("SELECT * FROM CLIENTES WHERE NUMERO=?");
    struct Paso
    {
        const char *cambio; // of the other workstation, before the read
        QStringList columnas;
        const char *columna;
        QVariant valor;
    };
    const Paso pasos[] = {
        {nullptr,
         {QStringLiteral("NUMERO"), QStringLiteral("RAZONSOC"), QStringLiteral("SALDO"),
          QStringLiteral("ALTA")},
         "RAZONSOC",
         QStringLiteral("Ana")},
        {"ALTER TABLE CLIENTES RENAME COLUMN RAZONSOC TO NOMBRE",
         {QStringLiteral("NUMERO"), QStringLiteral("NOMBRE"), QStringLiteral("SALDO"),
          QStringLiteral("ALTA")},
         "NOMBRE",
         QStringLiteral("Ana")},
        {"ALTER TABLE CLIENTES ADD COLUMN EXTRA INTEGER DEFAULT 7",
         {QStringLiteral("NUMERO"), QStringLiteral("NOMBRE"), QStringLiteral("SALDO"),
          QStringLiteral("ALTA"), QStringLiteral("EXTRA")},
         "EXTRA",
         7},
    };
    for (const Paso &paso : pasos) {
        if (paso.cambio)
            ASSERT_TRUE(otra.Execute(QString::fromUtf8(paso.cambio)))
                << otra.ErrDescription().toStdString();
        // Each way a read is run: forward only and static, outside a transaction and inside
        // one, each twice, so that the second run finds what the first one kept.
        for (const bool enTransaccion : {false, true})
            for (const qint16 cursor : {qint16(0), qint16(3)})
                for (int vez = 0; vez < 2; ++vez) {
                    SCOPED_TRACE(std::string(paso.cambio ? paso.cambio : "antes de cambiar") +
                                 ", cursor " + std::to_string(cursor) +
                                 (enTransaccion ? ", en una transaccion" : "") + ", vez " +
                                 std::to_string(vez));
                    std::optional<Transaccion> t;
                    if (enTransaccion)
                        t.emplace(cn);
                    Recordset rst;
                    ASSERT_TRUE(cn.OpenRecordset(lectura, {QStringLiteral("C1")}, rst, cursor, 2))
                        << cn.ErrDescription().toStdString();
                    QStringList columnas;
                    for (int k = 0; k < rst.FieldCount(); ++k)
                        columnas << rst.FieldName(k).toUpper();
                    EXPECT_EQ(columnas, paso.columnas);
                    EXPECT_EQ(rst.Fields(QString::fromUtf8(paso.columna)).toString(),
                              paso.valor.toString());
                }
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Conexion, CadaConfirmacionCierraSoloElNivelQueAbrio)
{
    // Forced begin, insert, begin, insert, commit, insert, roll back: nothing stays, whether
    // the inner begin opens a savepoint (transactions on) or nothing at all (off).
    for (const bool transacciones : {true, false}) {
        SCOPED_TRACE(transacciones ? "transacciones activas" : "sin transacciones");
        cn.Transacciones = transacciones;
        ASSERT_TRUE(cn.Transaction(0, true));
        inserto(QStringLiteral("F1"), QStringLiteral("forzada"), 1);
        ASSERT_TRUE(cn.Transaction(0));
        inserto(QStringLiteral("F2"), QStringLiteral("interna"), 1);
        ASSERT_TRUE(cn.Transaction(1));
        EXPECT_TRUE(cn.EnTransaccion()) << "the forced transaction is still open";
        inserto(QStringLiteral("F3"), QStringLiteral("después"), 1);
        ASSERT_TRUE(cn.Transaction(2));
        EXPECT_FALSE(cn.EnTransaccion());
        EXPECT_EQ(cuento(cn), 0);
    }
    // A transaction object ends its own level only, and every level opened inside it.
    cn.Transacciones = true;
    {
        Transaccion externa(cn);
        inserto(QStringLiteral("G1"), QStringLiteral("externa"), 1);
        Transaccion interna(cn);
        inserto(QStringLiteral("G2"), QStringLiteral("interna"), 1);
        ASSERT_TRUE(externa.commit());
        EXPECT_FALSE(interna.Iniciada());
        EXPECT_FALSE(interna.rollback()) << "ended with the outer one: it undoes nothing";
    }
    EXPECT_EQ(cuento(cn), 2);
}

TEST_P(Conexion, UnaTransaccionDeOtraSesionNoTocaLaSiguiente)
{
    auto vieja = std::make_unique<Transaccion>(cn);
    ASSERT_TRUE(vieja->Iniciada());
    inserto(QStringLiteral("V1"), QStringLiteral("perdida al cerrar"), 1);
    cn.CloseDB();
    abro(cn);
    EXPECT_FALSE(vieja->Iniciada());
    {
        Transaccion nueva(cn);
        inserto(QStringLiteral("N1"), QStringLiteral("nueva"), 1);
        EXPECT_FALSE(vieja->rollback());
        vieja.reset(); // its destructor does not roll the new one back either
        EXPECT_TRUE(nueva.Iniciada());
        ASSERT_TRUE(nueva.commit());
    }
    EXPECT_EQ(cuento(cn), 1);
    // Nor one that outlives the connection object itself.
    auto huerfana = [&] {
        clsConexion otra;
        abro(otra);
        return std::make_unique<Transaccion>(otra);
    }();
    EXPECT_FALSE(huerfana->Iniciada());
    EXPECT_FALSE(huerfana->commit());
}

TEST_P(Conexion, UnaSentenciaFallidaNoEstropeaLosNivelesQueSiguen)
{
    Transaccion externa(cn);
    inserto(QStringLiteral("A"), QStringLiteral("antes"), 1);
    // A key that is there: the server itself refuses the statement.
    EXPECT_FALSE(cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO) VALUES (?)"),
                            QVariantList{QStringLiteral("A")}));
    {
        Transaccion interna(cn);
        ASSERT_TRUE(interna.Iniciada()) << cn.ErrDescription().toStdString();
        inserto(QStringLiteral("B"), QStringLiteral("interna"), 1);
        EXPECT_FALSE(cn.Execute(QStringLiteral("UPDATE NOEXISTE SET A=1")));
        inserto(QStringLiteral("C"), QStringLiteral("interna tras el fallo"), 1);
        ASSERT_TRUE(interna.commit());
    }
    {
        Transaccion deshecha(cn);
        inserto(QStringLiteral("D"), QStringLiteral("deshecha"), 1);
    }
    Recordset rst;
    ASSERT_TRUE(
        cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"), rst, 0, 2));
    QStringList numeros;
    for (; !rst.Eof(); rst.MoveNext())
        numeros << rst.Texto(QStringLiteral("NUMERO"));
    EXPECT_EQ(numeros,
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    ASSERT_TRUE(externa.commit());
    EXPECT_EQ(cuento(cn), 3);
}

// Inner levels that end before any statement ran in them, levels that follow one another
// straight away, levels inside levels and a level whose first statement fails: each undoes
// exactly its own statements.
TEST_P(Conexion, CadaNivelInternoDeshaceSoloLoSuyoAunqueNoHayaCorridoNadaEnEl)
{
    Transaccion externa(cn);
    inserto(QStringLiteral("A"), QStringLiteral("externa"), 1);
    {
        Transaccion vacia(cn);
        ASSERT_TRUE(vacia.Iniciada());
    } // rolled back with nothing in it: A stays
    {
        Transaccion media(cn);
        {
            Transaccion vacia(cn);
            ASSERT_TRUE(vacia.commit());
        }
        inserto(QStringLiteral("B"), QStringLiteral("media deshecha"), 1);
        {
            Transaccion honda(cn);
            inserto(QStringLiteral("B2"), QStringLiteral("honda confirmada"), 1);
            ASSERT_TRUE(honda.commit());
        }
    } // B and B2 go with it
    {
        Transaccion confirmada(cn);
        inserto(QStringLiteral("C"), QStringLiteral("confirmada"), 1);
        ASSERT_TRUE(confirmada.commit());
    }
    {
        Transaccion siguiente(cn);
        inserto(QStringLiteral("D"), QStringLiteral("siguiente deshecha"), 1);
        ASSERT_TRUE(siguiente.rollback());
    }
    {
        // The level's first statement is refused, with the level's start going along with it:
        // the level still stands, and undoes only what ran in it.
        Transaccion fallida(cn);
        EXPECT_FALSE(cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO) VALUES (?)"),
                                QVariantList{QStringLiteral("A")}));
        inserto(QStringLiteral("F"), QStringLiteral("tras el fallo deshecha"), 1);
        ASSERT_TRUE(fallida.rollback()) << cn.ErrDescription().toStdString();
    }
    {
        Transaccion confirmada(cn);
        Transaccion vacia(cn);
        ASSERT_TRUE(confirmada.commit());
        EXPECT_FALSE(vacia.Iniciada());
    }
    inserto(QStringLiteral("E"), QStringLiteral("externa al final"), 1);
    ASSERT_TRUE(externa.commit());
    Recordset rst;
    ASSERT_TRUE(
        cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"), rst, 0, 2));
    QStringList numeros;
    for (; !rst.Eof(); rst.MoveNext())
        numeros << rst.Texto(QStringLiteral("NUMERO"));
    EXPECT_EQ(numeros,
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("E")}));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A transaction whose first statement is refused, is a read, or that runs nothing at all, still
// holds what follows until its end: another workstation sees none of it meanwhile, the roll back
// undoes it, and after the end the connection writes outside any transaction again.
TEST_P(Conexion, UnaTransaccionGuardaLoQueSigueASuPrimeraSentenciaAunqueFalleOSeaUnaLectura)
{
    enum class Primera { Ninguna, Refusada, Lectura };
    struct Caso
    {
        const char *nombre;
        Primera primera;
        bool escribe;
        bool confirma;
        qint32 quedan;
    };
    const Caso casos[] = {
        {"vacia confirmada", Primera::Ninguna, false, true, 0},
        {"vacia deshecha", Primera::Ninguna, false, false, 0},
        {"escritura deshecha", Primera::Ninguna, true, false, 0},
        {"refusada y escritura deshecha", Primera::Refusada, true, false, 0},
        {"refusada y escritura confirmada", Primera::Refusada, true, true, 1},
        {"lectura y escritura deshecha", Primera::Lectura, true, false, 0},
        {"lectura y escritura confirmada", Primera::Lectura, true, true, 1},
    };
    clsConexion otra;
    abro(otra);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(cn.Execute(QStringLiteral("DELETE FROM CLIENTES")));
        {
            Transaccion t(cn);
            ASSERT_TRUE(t.Iniciada());
            if (c.primera == Primera::Refusada)
                EXPECT_FALSE(cn.Execute(QStringLiteral("UPDATE NOEXISTE SET A=1")));
            if (c.primera == Primera::Lectura)
                EXPECT_EQ(cuento(cn), 0);
            if (c.escribe) {
                inserto(QStringLiteral("T1"), QStringLiteral("en la transaccion"), 1);
                EXPECT_EQ(cuento(cn), 1);
                EXPECT_EQ(cuento(otra), 0) << "seen before the end of its transaction";
            }
            ASSERT_TRUE(c.confirma ? t.commit() : t.rollback())
                << cn.ErrDescription().toStdString();
        }
        EXPECT_FALSE(cn.EnTransaccion());
        EXPECT_EQ(cuento(cn), c.quedan);
        EXPECT_EQ(cuento(otra), c.quedan);
        inserto(QStringLiteral("T2"), QStringLiteral("fuera de la transaccion"), 1);
        EXPECT_EQ(cuento(otra, QStringLiteral("WHERE NUMERO='T2'")), 1)
            << "the write after the end is not left inside a transaction";
    }
}

// The first statement that fails inside a transaction written whole loses it, wherever it comes
// among the writes that PostgreSQL does not wait for: SQLite sees the failure at once, and so does
// PostgreSQL for a write waited for (counted), else no later than the next statement waited for
// (a read, a counted write, the commit). Either
// way it is the one reported, with its own title and values; what follows fails with its error
// without being sent or reported; the commit fails and leaves nothing of the transaction; and the
// connection writes whole transactions again afterwards.
TEST_P(Conexion, UnaTransaccionEnteraSePierdeEnSuPrimeraFallaYSoloEsaSeInforma)
{
    // What meets the failure: the empty read a row is added through, of a table described
    // before in the transaction, fails as any read does.
    enum class Luego { Nada, Lectura, LecturaVacia, NivelConfirmado };
    struct Caso
    {
        const char *nombre;
        int antes;            // writes not waited for ahead of the failing one
        Luego luego;          // what meets the failure first after it
        int despues;          // writes after that
        bool contada = false; // the failing write's caller asks for its rows: it is waited for
    };
    const Caso casos[] = {
        {"la primera", 0, Luego::Nada, 2},
        {"en medio", 2, Luego::Nada, 2},
        {"la ultima antes del fin", 3, Luego::Nada, 0},
        {"vista por una lectura", 2, Luego::Lectura, 1},
        {"vista por la lectura vacia de una tabla descrita", 2, Luego::LecturaVacia, 1},
        {"dentro de un nivel confirmado", 1, Luego::NivelConfirmado, 1},
        {"esperada", 2, Luego::Nada, 2, true},
        {"esperada dentro de un nivel confirmado", 1, Luego::NivelConfirmado, 1, true},
    };
    clsConexion otra;
    const QString log = preparoFalla(otra);
    const QString insercion = Conexion::insercion();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(log);
        dialogos.olvido();
        bool vistaAlInstante = false;
        {
            const clsConexion::Entera entera(cn);
            Transaccion t(cn);
            ASSERT_TRUE(t.Iniciada());
            const QString vacia = QStringLiteral("SELECT * FROM CLIENTES WHERE 1=2");
            if (c.luego == Luego::LecturaVacia) {
                Recordset rst;
                EXPECT_FALSE(cn.OpenRecordset(vacia, {}, rst, 2, 2));
                EXPECT_FALSE(cn.Fallo()) << cn.ErrDescription().toStdString();
            }
            for (int i = 0; i < c.antes; ++i)
                EXPECT_TRUE(i % 2 == 0 ? cn.Execute(insercion, {QStringLiteral("A%1").arg(i),
                                                                QStringLiteral("antes")})
                                       : cn.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO = "
                                                                   "? WHERE NUMERO = ?"),
                                                    QVariantList{99, QStringLiteral("X")}))
                    << cn.ErrDescription().toStdString();
            std::optional<Transaccion> nivel;
            if (c.luego == Luego::NivelConfirmado)
                nivel.emplace(cn);
            // The key is there: the server refuses the row.
            qint32 afectadas = 0;
            vistaAlInstante =
                !cn.Execute(insercion, {QStringLiteral("X"), QStringLiteral("duplicado")},
                            QStringLiteral("Falla"), c.contada ? &afectadas : nullptr);
            if (c.luego == Luego::Lectura || c.luego == Luego::LecturaVacia) {
                Recordset rst;
                EXPECT_FALSE(
                    c.luego == Luego::Lectura
                        ? cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES"), rst, 3, 2)
                        : cn.OpenRecordset(vacia, {}, rst, 2, 2));
                EXPECT_TRUE(cn.Fallo());
            }
            // An inner level's end sends nothing: it fails once the failure has been seen.
            if (nivel)
                EXPECT_EQ(nivel->commit(), !vistaAlInstante);
            for (int i = 0; i < c.despues; ++i)
                cn.Execute(insercion, {QStringLiteral("D%1").arg(i), QStringLiteral("despues")});
            EXPECT_FALSE(t.commit());
            EXPECT_TRUE(cn.Fallo());
        }
        EXPECT_EQ(vistaAlInstante, GetParam() == MotorDePrueba::Sqlite || c.contada);
        EXPECT_FALSE(cn.EnTransaccion());
        const QString registrado = leoTexto(log);
        EXPECT_EQ(registrado.count(QStringLiteral("Operacion:")), 1) << registrado.toStdString();
        EXPECT_TRUE(registrado.contains(QStringLiteral("Operacion: Falla ")));
        EXPECT_TRUE(registrado.contains(QStringLiteral("'X', 'duplicado'")));
        EXPECT_TRUE(cn.ErrDescription().size() > 0 &&
                    registrado.contains(cn.ErrDescription().left(20)))
            << "the commit answers the failure itself";
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Falla"));
        EXPECT_EQ(cuento(otra), 1);
        EXPECT_EQ(CuentaDe(otra, QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE SALDO = 5")),
                  1);
        {
            const clsConexion::Entera entera(cn);
            Transaccion t(cn);
            EXPECT_TRUE(cn.Execute(insercion, {QStringLiteral("OK"), QStringLiteral("siguiente")}));
            ASSERT_TRUE(t.commit()) << cn.ErrDescription().toStdString();
        }
        EXPECT_EQ(cuento(otra, QStringLiteral("WHERE NUMERO='OK'")), 1);
        ASSERT_TRUE(cn.Execute(QStringLiteral("DELETE FROM CLIENTES WHERE NUMERO='OK'")));
    }
}

// A write apart whose caller goes on whatever becomes of it (the audit row of a posting) that
// fails inside a transaction written whole is reported once, with its own title and values, and
// undone alone, wherever the failure is seen (SQLite at once, PostgreSQL by the next statement
// waited for): every other write, sent before it or after it, is committed.
TEST_P(Conexion, UnaEscrituraAparteSinEsperaQueFallaSeDeshaceSolaYElRestoSeConfirma)
{
    enum class Luego { Commit, Lectura, NivelConfirmado };
    struct Caso
    {
        const char *nombre;
        bool falla;
        int antes;   // writes of the transaction ahead of the one apart
        Luego luego; // what sends it
        int despues; // writes after that
    };
    const Caso casos[] = {
        {"antes del fin", true, 2, Luego::Commit, 0},
        {"seguida de escrituras", true, 1, Luego::Commit, 2},
        {"vista por una lectura", true, 1, Luego::Lectura, 1},
        {"dentro de un nivel confirmado", true, 1, Luego::NivelConfirmado, 1},
        {"grabada", false, 1, Luego::Commit, 1},
    };
    clsConexion otra;
    const QString log = preparoFalla(otra);
    const QString insercion = Conexion::insercion();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(log);
        dialogos.olvido();
        const auto escribo = [&](const QString &numero) {
            EXPECT_TRUE(cn.Execute(insercion, {numero, QStringLiteral("parte")}))
                << cn.ErrDescription().toStdString();
        };
        bool confirmada = false;
        QStringList alFallar; // what the caller's own report was told
        {
            const clsConexion::Entera entera(cn);
            Transaccion t(cn);
            ASSERT_TRUE(t.Iniciada());
            for (int i = 0; i < c.antes; ++i)
                escribo(QStringLiteral("A%1").arg(i));
            std::optional<Transaccion> nivel;
            if (c.luego == Luego::NivelConfirmado)
                nivel.emplace(cn);
            {
                const clsConexion::Aparte aparte(
                    cn, [&alFallar, this] { alFallar << cn.ErrDescription(); });
                // With the key there, the server refuses the row. Its caller reports it once,
                // on its answer or, not waited for, when the connection sees it.
                if (!cn.Execute(insercion,
                                {c.falla ? QStringLiteral("X") : QStringLiteral("P"),
                                 QStringLiteral("aparte")},
                                QStringLiteral("Aparte")))
                    alFallar << cn.ErrDescription();
            }
            if (c.luego == Luego::Lectura)
                EXPECT_EQ(cuento(cn), c.antes + (c.falla ? 1 : 2));
            if (nivel)
                EXPECT_TRUE(nivel->commit()) << cn.ErrDescription().toStdString();
            for (int i = 0; i < c.despues; ++i)
                escribo(QStringLiteral("D%1").arg(i));
            confirmada = t.commit();
        }
        EXPECT_TRUE(confirmada) << cn.ErrDescription().toStdString();
        EXPECT_EQ(cuento(otra), 1 + c.antes + c.despues + (c.falla ? 0 : 1));
        EXPECT_EQ(cuento(otra, QStringLiteral("WHERE RAZONSOC='aparte'")), c.falla ? 0 : 1);
        const QString registrado = leoTexto(log);
        EXPECT_EQ(registrado.count(QStringLiteral("Operacion:")), c.falla ? 1 : 0)
            << registrado.toStdString();
        ASSERT_EQ(dialogos.mostrados().size(), c.falla ? 1 : 0);
        ASSERT_EQ(alFallar.size(), c.falla ? 1 : 0);
        if (c.falla) {
            EXPECT_TRUE(registrado.contains(alFallar.first().left(20)))
                << "the caller's report is told the failure itself";
            EXPECT_TRUE(registrado.contains(QStringLiteral("Operacion: Aparte ")));
            EXPECT_TRUE(registrado.contains(QStringLiteral("'X', 'aparte'")));
            EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Aparte"));
        }
        ASSERT_TRUE(cn.Execute(QStringLiteral("DELETE FROM CLIENTES WHERE NUMERO <> 'X'")));
    }
}

// Writes not waited for, among inner levels that end before or after anything inside them was
// sent, leave exactly the rows that the same statements leave when each is waited for.
TEST_P(Conexion, LasEscriturasSinEsperaDejanLoMismoQueEsperadasEntreNivelesInternos)
{
    const auto guion = [this](bool entera) {
        std::optional<clsConexion::Entera> modo;
        if (entera)
            modo.emplace(cn);
        const auto escribo = [this](const char *numero) {
            EXPECT_TRUE(cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,SALDO) VALUES "
                                                  "(?,?)"),
                                   QVariantList{QString::fromLatin1(numero), 1}))
                << cn.ErrDescription().toStdString();
        };
        const auto leo = [this] { return cuento(cn); };
        Transaccion externa(cn);
        escribo("A");
        {
            Transaccion deshecha(cn); // nothing of it sent before its end
            escribo("B");
        }
        {
            Transaccion confirmada(cn); // confirmed before anything was sent
            escribo("C");
            {
                Transaccion honda(cn);
                escribo("C2");
                EXPECT_TRUE(honda.commit());
            }
            EXPECT_TRUE(confirmada.commit());
        }
        {
            Transaccion leida(cn); // sent by a read, then undone
            escribo("D");
            EXPECT_EQ(leo(), 4);
            escribo("D2");
            EXPECT_TRUE(leida.rollback());
        }
        escribo("E");
        EXPECT_EQ(leo(), 4);
        {
            Transaccion ultima(cn); // still not sent at the commit
            escribo("F");
            EXPECT_TRUE(ultima.commit());
        }
        EXPECT_TRUE(externa.commit()) << cn.ErrDescription().toStdString();
        Recordset rst;
        QStringList numeros;
        EXPECT_TRUE(cn.OpenRecordset(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO"),
                                     rst, 0, 2));
        for (; !rst.Eof(); rst.MoveNext())
            numeros << rst.Texto(QStringLiteral("NUMERO"));
        EXPECT_TRUE(cn.Execute(QStringLiteral("DELETE FROM CLIENTES")));
        return numeros;
    };
    const QStringList esperadas = guion(false);
    EXPECT_EQ(esperadas,
              QStringList({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("C2"),
                           QStringLiteral("E"), QStringLiteral("F")}));
    EXPECT_EQ(guion(true), esperadas);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// Another workstation holds the row of C1 locked for a while.
Bloqueador FilaBloqueada(const BaseDePrueba &base, int milisegundos)
{
    return Bloqueador(base, milisegundos, [](clsConexion &otra) {
        return otra.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO=1 WHERE NUMERO='C1'"));
    });
}

// Rows kept from a locked read answer the keyed read of the same columns only while the server
// would answer the same. Each row carries a random value the engine draws anew whenever it runs
// the statement: the same value read again shows the kept row, another one a read that reached
// the database.
// The empty read a row is added through is described once inside a transaction, while the
// transaction holds the table: whatever may change the table's shape since (this connection's
// statement, the driver's connection handed out, the transaction's end, an inner level rolled
// back with the hold it took) has the next row added through its columns as they are now.
TEST_P(Conexion, UnaLecturaVaciaParaAgregarDaLasColumnasComoEstanAhoraAunqueCambienEntreFilas)
{
    clsConexion otra;
    abro(otra);
    int agregadas = 0;
    int guardadas = 0;
    // A row added through the empty read, with the column given set; the columns it read.
    const auto agrego = [&](const QString &columna = {}) {
        Recordset rst;
        EXPECT_FALSE(
            cn.OpenRecordset(QStringLiteral("SELECT * FROM CLIENTES WHERE 1=2"), {}, rst, 2, 2));
        EXPECT_FALSE(cn.Fallo()) << cn.ErrDescription().toStdString();
        EXPECT_TRUE(rst.Eof());
        QStringList columnas;
        for (int k = 0; k < rst.FieldCount(); ++k)
            columnas << rst.FieldName(k).toUpper();
        EXPECT_TRUE(rst.AddNew());
        EXPECT_TRUE(rst.setField(QStringLiteral("NUMERO"), QStringLiteral("F%1").arg(++agregadas)));
        if (!columna.isEmpty())
            EXPECT_TRUE(rst.setField(columna, 7)) << columna.toStdString();
        EXPECT_TRUE(rst.Update()) << cn.ErrDescription().toStdString();
        ++guardadas;
        return columnas;
    };
    const auto agregoColumna = [](clsConexion &c, const char *columna) {
        ASSERT_TRUE(c.Execute(QStringLiteral("ALTER TABLE CLIENTES ADD COLUMN ") +
                              QString::fromLatin1(columna) + QStringLiteral(" INTEGER")))
            << c.ErrDescription().toStdString();
    };
    struct Caso
    {
        const char *nombre;
        const char *columna; // added, then set on the next row
        // Runs inside the transaction `t`, which it may end and begin again.
        std::function<void(std::optional<Transaccion> &t, const char *columna)> cambio;
        bool soloPostgres = false; // elsewhere the transaction holds the table to its end
    };
    const Caso casos[] = {
        {"by this connection", "EXTRA1",
         [&](std::optional<Transaccion> &, const char *columna) {
             agrego();
             agrego();
             agregoColumna(cn, columna);
         }},
        {"through the driver's connection", "EXTRA2",
         [&](std::optional<Transaccion> &, const char *columna) {
             agrego();
             agrego();
             QSqlQuery q(cn.ConexionActiva());
             ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE CLIENTES ADD COLUMN ") +
                                QString::fromLatin1(columna) + QStringLiteral(" INTEGER")));
         }},
        {"by another workstation between two transactions", "EXTRA3",
         [&](std::optional<Transaccion> &t, const char *columna) {
             agrego();
             agrego();
             ASSERT_TRUE(t->commit());
             agregoColumna(otra, columna);
             t.emplace(cn);
         }},
        {"by another workstation once an inner level that read it was rolled back", "EXTRA4",
         [&](std::optional<Transaccion> &, const char *columna) {
             {
                 Transaccion interna(cn);
                 agrego();
                 agrego();
                 ASSERT_TRUE(interna.rollback());
                 guardadas -= 2;
             }
             agregoColumna(otra, columna);
         },
         true},
    };
    for (const Caso &k : casos) {
        if (k.soloPostgres && GetParam() != MotorDePrueba::Postgres)
            continue;
        SCOPED_TRACE(k.nombre);
        std::optional<Transaccion> t(std::in_place, cn);
        ASSERT_TRUE(t->Iniciada());
        k.cambio(t, k.columna);
        const QString columna = QString::fromLatin1(k.columna);
        EXPECT_TRUE(agrego(columna).contains(columna));
        ASSERT_TRUE(t->commit()) << cn.ErrDescription().toStdString();
        EXPECT_EQ(CuentaDe(otra, QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE ") + columna +
                                     QStringLiteral(" = 7")),
                  1);
        EXPECT_EQ(cuento(otra), guardadas);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Conexion, LasFilasBloqueadasRetenidasRespondenSoloMientrasNadaLasPuedaHaberCambiado)
{
    const QString columnas =
        QStringLiteral("SELECT NUMERO, RAZONSOC, random() AS AZAR FROM CLIENTES");
    const QString bloqueo = columnas + QStringLiteral(" WHERE NUMERO IN (?,?) ORDER BY NUMERO") +
                            Dialecto::Bloqueando(cn.TipoDeBase);
    const QString porClave = columnas + QStringLiteral(" WHERE NUMERO = ?");
    ASSERT_TRUE(cn.Execute(QStringLiteral("CREATE TABLE OTRA (CODIGO VARCHAR(10))")));
    inserto(QStringLiteral("C1"), QStringLiteral("uno"), 1);
    inserto(QStringLiteral("C2"), QStringLiteral("dos"), 2);
    inserto(QStringLiteral("C3"), QStringLiteral("tres"), 3);
    struct Caso
    {
        const char *nombre;
        std::function<void()> entre; // what runs between the locked read and the keyed one
        const char *clave;
        bool retenida;     // answered by the kept row
        const char *razon; // what the keyed read gives; nullptr: no row
        int vistas = 0;    // statements the interceptor saw
    };
    const auto ejecuto = [this](const QString &sentencia, const QVariantList &valores) {
        ASSERT_TRUE(cn.Execute(sentencia, valores)) << cn.ErrDescription().toStdString();
    };
    // An inner level that writes to another table, then ends as told.
    const auto nivelInterno = [&](bool confirmado) {
        Transaccion interna(cn);
        ejecuto(QStringLiteral("INSERT INTO OTRA (CODIGO) VALUES (?)"), {QStringLiteral("C1")});
        ASSERT_TRUE(confirmado ? interna.commit() : interna.rollback());
    };
    int vistas = 0;
    const Caso casos[] = {
        {"nothing between", [] {}, "C1", true, "uno"},
        {"the other key kept", [] {}, "C2", true, "dos"},
        {"a key not locked", [] {}, "C3", false, "tres"},
        {"a write to another table",
         [&] {
             ejecuto(QStringLiteral("INSERT INTO OTRA (CODIGO) VALUES (?)"),
                     {QStringLiteral("C1")});
         },
         "C1", true, "uno"},
        {"an update of the row",
         [&] {
             ejecuto(QStringLiteral("UPDATE CLIENTES SET RAZONSOC = ? WHERE NUMERO = ?"),
                     {QStringLiteral("cambiada"), QStringLiteral("C1")});
         },
         "C1", false, "cambiada"},
        {"an update of other columns",
         [&] {
             ejecuto(QStringLiteral("UPDATE CLIENTES SET SALDO = ROUND(SALDO + ?, 2), ALTA = NULL "
                                    "WHERE NUMERO = ?"),
                     {1.5, QStringLiteral("C1")});
         },
         "C1", true, "uno"},
        {"an update of one of its columns among others",
         [&] {
             ejecuto(QStringLiteral("UPDATE CLIENTES SET SALDO = ?, razonsoc = ? WHERE "
                                    "NUMERO = ?"),
                     {2, QStringLiteral("otra, y más"), QStringLiteral("C1")});
         },
         "C1", false, "otra, y más"},
        {"an update whose columns are not told one by one",
         [&] {
             ejecuto(QStringLiteral("UPDATE CLIENTES SET (SALDO, RAZONSOC) = (?, ?) WHERE "
                                    "NUMERO = ?"),
                     {3, QStringLiteral("en fila"), QStringLiteral("C1")});
         },
         "C1", false, "en fila"},
        {"a delete written as text",
         [&] {
             ASSERT_TRUE(cn.Execute(QStringLiteral("DELETE FROM CLIENTES WHERE NUMERO = 'C1'")));
         },
         "C1", false, nullptr},
        {"an inner level committed", [&] { nivelInterno(true); }, "C1", true, "uno"},
        {"an inner level rolled back", [&] { nivelInterno(false); }, "C1", false, "uno"},
        {"the driver's connection written on",
         [&] {
             QSqlQuery q(cn.ConexionActiva());
             ASSERT_TRUE(q.exec(
                 QStringLiteral("UPDATE CLIENTES SET RAZONSOC = 'por fuera' WHERE NUMERO = 'C1'")));
         },
         "C1", false, "por fuera"},
        {"an interceptor watching",
         [&] {
             cn.setInterceptor([&vistas](const QString &) {
                 ++vistas;
                 return std::optional<QSqlError>();
             });
         },
         "C1", false, "uno", 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Transaccion t(cn);
        const clsConexion::Entera entera(cn);
        Recordset bloqueadas;
        ASSERT_TRUE(cn.OpenRecordset(bloqueo, {QStringLiteral("C1"), QStringLiteral("C2")},
                                     bloqueadas, 3, 2))
            << cn.ErrDescription().toStdString();
        QHash<QString, QVariant> azares;
        for (; !bloqueadas.Eof(); bloqueadas.MoveNext())
            azares.insert(bloqueadas.Texto(QStringLiteral("NUMERO")),
                          bloqueadas.Fields(QStringLiteral("AZAR")));
        bloqueadas.MoveFirst();
        cn.RetengoBloqueadas(porClave, bloqueadas);
        vistas = 0;
        k.entre();
        const QString clave = QString::fromLatin1(k.clave);
        Recordset rst;
        const bool leida = cn.OpenRecordset(porClave, {clave}, rst, 3, 2);
        cn.setInterceptor({});
        ASSERT_FALSE(cn.Fallo()) << cn.ErrDescription().toStdString();
        ASSERT_EQ(leida, k.razon != nullptr);
        if (leida) {
            EXPECT_EQ(rst.Texto(QStringLiteral("NUMERO")), clave);
            EXPECT_EQ(rst.Texto(QStringLiteral("RAZONSOC")), QString::fromUtf8(k.razon));
            // Held or read again, a field is found with its table's name too.
            EXPECT_EQ(rst.Texto(QStringLiteral("CLIENTES.RAZONSOC")), QString::fromUtf8(k.razon));
            EXPECT_EQ(rst.Fields(QStringLiteral("AZAR")) == azares.value(clave), k.retenida);
            rst.MoveNext();
            EXPECT_TRUE(rst.Eof());
        }
        EXPECT_EQ(vistas, k.vistas);
        ASSERT_TRUE(t.rollback());
        // The transaction over, the rows are the server's again.
        Recordset despues;
        ASSERT_TRUE(cn.OpenRecordset(porClave, {QStringLiteral("C2")}, despues, 3, 2));
        EXPECT_NE(despues.Fields(QStringLiteral("AZAR")), azares.value(QStringLiteral("C2")));
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

class EsperasCortas
{
public:
    EsperasCortas(int paso, int limite) : m_antes(clsConexion::Esperas())
    {
        clsConexion::Esperas() = {paso, limite};
    }
    ~EsperasCortas() { clsConexion::Esperas() = m_antes; }

private:
    clsConexion::EsperaBloqueos m_antes;
};

class Bloqueos : public Conexion
{
protected:
    void SetUp() override
    {
        esperas = std::make_unique<EsperasCortas>(300, 6000);
        Conexion::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            inserto(QStringLiteral("C1"), QStringLiteral("Ana"), 10);
    }
    void TearDown() override
    {
        Conexion::TearDown();
        esperas.reset();
    }
    std::unique_ptr<EsperasCortas> esperas;
};

TEST_P(Bloqueos, UnaSentenciaEsperaQueOtraTerminalLibereLaFila)
{
    cn.CloseDB();
    abro(cn); // picks up the short steps
    QElapsedTimer reloj;
    {
        Bloqueador otra = FilaBloqueada(*base, 1500);
        ASSERT_TRUE(otra.bloquea());
        reloj.start();
        EXPECT_TRUE(cn.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO=2 WHERE NUMERO='C1'")))
            << cn.ErrDescription().toStdString();
    }
    EXPECT_GE(reloj.elapsed(), 1000);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    Recordset rst;
    cn.OpenRecordset(QStringLiteral("SELECT SALDO FROM CLIENTES WHERE NUMERO='C1'"), rst, 3, 2);
    EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("SALDO")).toDouble(), 2.0);
}

TEST_P(Bloqueos, UnaSentenciaAbandonaPasadoElLimiteEInformaElBloqueo)
{
    clsConexion::Esperas().limiteMs = 900;
    cn.CloseDB();
    abro(cn);
    cn.MostrarErrores = true;
    Bloqueador otra = FilaBloqueada(*base, 3000);
    ASSERT_TRUE(otra.bloquea());
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(cn.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO=2 WHERE NUMERO='C1'"),
                            QStringLiteral("Actualizo")));
    EXPECT_LT(reloj.elapsed(), 2900);
    EXPECT_TRUE(cn.Fallo());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Actualizo"));
    EXPECT_TRUE(leoTexto(base->carpeta() + QStringLiteral("Tmox7.log"))
                    .contains(QStringLiteral("Operacion: Actualizo")));
}

// A statement inside a transaction written whole waits for a row that another workstation holds
// as a statement outside one does, up to the whole limit and not one step, whether its caller
// waits for it (a counted write, sent with no savepoint to go back to between steps) or not, and
// also after an inner level rolled back before anything of it was sent; past the limit it is the
// one reported, and the commit leaves nothing.
TEST_P(Bloqueos, UnaSentenciaDeTransaccionEnteraAguardaLaFilaHastaElLimiteYPasadoSeInforma)
{
    struct Caso
    {
        const char *nombre;
        int retenida; // ms the other workstation holds the row
        int limite;
        bool confirma;
        bool contada;       // its caller asks how many rows it changed: it is waited for
        bool nivelDeshecho; // an inner level with a write, rolled back unsent, comes first
    };
    const Caso casos[] = {
        {"liberada dentro del limite", 1500, 6000, true, false, false},
        {"retenida pasado el limite", 4000, 900, false, false, false},
        {"esperada y liberada dentro del limite", 1500, 6000, true, true, false},
        {"esperada y retenida pasado el limite", 4000, 900, false, true, false},
        {"tras un nivel deshecho sin enviar", 1500, 6000, true, false, true},
        {"esperada tras un nivel deshecho sin enviar", 1500, 6000, true, true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        clsConexion::Esperas().limiteMs = c.limite;
        cn.CloseDB();
        abro(cn);
        cn.MostrarErrores = true;
        dialogos.olvido();
        QElapsedTimer reloj;
        bool confirmada = false;
        qint32 afectadas = -1;
        {
            Bloqueador otra = FilaBloqueada(*base, c.retenida);
            ASSERT_TRUE(otra.bloquea());
            reloj.start();
            const clsConexion::Entera entera(cn);
            Transaccion t(cn);
            if (c.nivelDeshecho) {
                Transaccion nivel(cn);
                EXPECT_TRUE(cn.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO = ? WHERE NUMERO "
                                                      "= ?"),
                                       QVariantList{3, QStringLiteral("C2")}));
                EXPECT_TRUE(nivel.rollback());
            }
            cn.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO = ? WHERE NUMERO = ?"),
                       QVariantList{2, QStringLiteral("C1")}, QStringLiteral("Actualizo"),
                       c.contada ? &afectadas : nullptr);
            confirmada = t.commit();
        }
        EXPECT_EQ(confirmada, c.confirma) << cn.ErrDescription().toStdString();
        if (c.confirma) {
            EXPECT_GE(reloj.elapsed(), 1000);
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            if (c.contada)
                EXPECT_EQ(afectadas, 1);
        } else {
            EXPECT_LT(reloj.elapsed(), c.retenida - 100);
            // SQLite waits for the whole database at the transaction's begin, which gives up
            // first; the server waits for the row, at the write.
            EXPECT_FALSE(dialogos.mostrados().isEmpty());
            if (GetParam() == MotorDePrueba::Postgres) {
                ASSERT_EQ(dialogos.mostrados().size(), 1);
                EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Actualizo"));
            }
        }
        EXPECT_EQ(CuentaDe(cn, QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE SALDO = 2")),
                  c.confirma ? 1 : 0);
        ASSERT_TRUE(cn.Execute(QStringLiteral("UPDATE CLIENTES SET SALDO = 10")));
    }
}

// SQLite readers are never blocked by a writer (WAL): only the server has blocked reads.
class BloqueosDeLectura : public Bloqueos
{
};

TEST_P(BloqueosDeLectura, UnaLecturaBloqueadaDejaResponderALaVentana)
{
    cn.CloseDB();
    abro(cn);
    ASSERT_TRUE(cn.Transaction(0));
    int eventos = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++eventos; });
    timer.start(50);
    {
        Bloqueador otra = FilaBloqueada(*base, 1500);
        ASSERT_TRUE(otra.bloquea());
        Recordset rst;
        EXPECT_TRUE(cn.OpenRecordset(
            QStringLiteral("SELECT SALDO FROM CLIENTES WHERE NUMERO='C1' FOR UPDATE"), rst, 3, 2));
    }
    cn.Transaction(1);
    EXPECT_GT(eventos, 0);
}

TMOX_MOTORES_DE_PRUEBA(Conexion);
TMOX_MOTORES_DE_PRUEBA(Bloqueos);
INSTANTIATE_TEST_SUITE_P(, BloqueosDeLectura, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// ---- opening errors ----

TEST(AperturaDeConexionSqlite, UnArchivoQueNoExisteSeInformaYNoSeCrea)
{
    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    clsConexion cn;
    cn.TipoDeBase = QStringLiteral("SQLITE");
    cn.DataSource = carpeta.filePath(QStringLiteral("falta.db"));
    cn.ArchivoDeLog = carpeta.filePath(QStringLiteral("Tmox7.log"));
    cn.Nombre = QStringLiteral("Gestión");
    EXPECT_FALSE(cn.OpenDB(QStringLiteral("Empresa")));
    EXPECT_EQ(cn.State(), 0);
    EXPECT_EQ(cn.ErrNumber(), NumeroError::kArchivoInexistente);
    EXPECT_FALSE(QFile::exists(cn.DataSource));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo,
              QStringLiteral("Abriendo Base de Datos de Empresa de Gestión"));
}

TEST(AperturaDeConexionSqlite, UnTipoDeBaseDesconocidoSeInforma)
{
    DialogosDePrueba dialogos;
    clsConexion cn;
    cn.TipoDeBase = QStringLiteral("DBASE");
    cn.MostrarErrores = false;
    QTemporaryDir carpeta;
    cn.DirectorioEmpresa = carpeta.path() + QLatin1Char('/');
    EXPECT_FALSE(cn.OpenDB());
    EXPECT_TRUE(cn.ErrDescription().contains(QStringLiteral("DBASE")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // With no log path set, the log goes to the company folder under the program's name.
    EXPECT_TRUE(QFile::exists(
        carpeta.filePath(QCoreApplication::applicationName() + QStringLiteral(".log"))));
}

TEST(AperturaDeConexionSqlite, UnaBaseDondeNoPuedeLlevarSuRegistroSeRechaza)
{
    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("empresa.db"));
    QFile(archivo).open(QIODevice::WriteOnly);
    auto &detector = clsConexion::EnCarpetaDeRed();
    const auto antes = detector;
    detector = [&](const QString &ruta) { return ruta == archivo; };
    clsConexion cn;
    cn.TipoDeBase = QStringLiteral("SQLITE");
    cn.DataSource = archivo;
    cn.ArchivoDeLog = carpeta.filePath(QStringLiteral("Tmox7.log"));
    EXPECT_FALSE(cn.OpenDB(QStringLiteral("Empresa")));
    detector = antes;
    EXPECT_EQ(cn.State(), 0);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("carpeta compartida")));
    // Nothing was written to the database, nor a log of its own beside it.
    EXPECT_EQ(QFileInfo(archivo).size(), 0);
    EXPECT_FALSE(QFile::exists(archivo + QStringLiteral("-wal")));
    // The same file on a local disk opens in its write-ahead mode.
    ASSERT_TRUE(cn.OpenDB());
    Recordset modo;
    cn.OpenRecordset(QStringLiteral("PRAGMA journal_mode"), modo, 3, 2);
    EXPECT_EQ(modo.Fields(0).toString(), QStringLiteral("wal"));
}

TEST(AperturaDeConexionPostgres, UnaClaveEquivocadaSeRechazaSinMostrarLaClave)
{
    BaseDePrueba base(MotorDePrueba::Postgres);
    ASSERT_TRUE(base.lista()) << base.motivo().toStdString();
    DialogosDePrueba dialogos;
    clsConexion cn;
    base.configuro(cn);
    cn.Password = QStringLiteral("clave-equivocada-123");
    EXPECT_FALSE(cn.OpenDB());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_FALSE(dialogos.mostrados().first().texto.contains(cn.Password));
    EXPECT_FALSE(leoTexto(cn.ArchivoDeLog).contains(cn.Password));
    EXPECT_FALSE(leoTexto(cn.ArchivoDeLog).isEmpty());
}

} // namespace
