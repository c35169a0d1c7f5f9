// The renumbering of master codes and of customer vouchers on each engine: every reference
// follows the new code in one transaction with its log, the notice goes to a real SMTP server
// only after the commit and the image files follow; a table missing half-way leaves every
// reference, the log, the files and the mailbox as they were.

#include "ArchivoUsuarios.h"
#include "Bloqueador.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "Correo.h"
#include "CorreoSmtp.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMRenumera.h"
#include "FRMRenumerar.h"
#include "NumerosYParametros.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "PreguntaConAccion.h"
#include "Recordset.h"
#include "Renumeracion.h"
#include "RutinasBaseDatos.h"
#include "RutinasPemrinFondos.h"
#include "ServidorSmtpDePrueba.h"
#include "TablaEventos.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>

#include <gtest/gtest.h>

namespace {

using Renumeracion::Resultado;

// Runs the renumbering over small sets of rows and checks its four effects together: the
// references, the RENUMERAR log, the image files and the mail. This fixture supplies what they
// share, namely a local mail server with its rules, a temporary image folder and a connected user,
// and the derived ones add the rows of a customer, of a voucher or of a cheque. Failures are
// forced by removing a table that a later statement needs, and other workstations are played by
// helpers that write at a chosen moment. The windows take their input from global parameters,
// which have to be set before they are built.
class Renumeraciones : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // After a fatal failure in the base there is no connection to insert with, so the rest is
        // left out.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_servidor.listo());
        // Points the variable at a file inside the temporary folder; TearDown unsets it, as it
        // belongs to the whole process.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        ConstantesInicio::CargoEventos();
        DatosGenerales.NMOD.clear();
        DatosGenerales.HistorialSerie.clear();
        DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
        // The connected user needs a mail address, so the profile is built from a full user record
        // and not from a name.
        ArchivoUsuarios::Usuario u;
        u.Nombre = QStringLiteral("VENTAS");
        u.Email = QStringLiteral("ventas@firma.com.ar");
        PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
        // The slash at the end belongs to the path.
        RutaImagenes = m_imagenes.path() + QLatin1Char('/');
        Correo::instalarTransporte(&m_transporte);
        // The notice finds its server through this row of the security rules; the port is the one
        // the test server got.
        fila(QStringLiteral("SI1710000000"),
             QStringLiteral("127.0.0.1:") + QString::number(m_servidor.puerto()));
        // One rule per kind of renumbering tested, all with the same recipient, so the tests can
        // count the mails without regard to the kind.
        for (const char *evento : {"2010101", "3020101", "5010101", "2030101"})
            fila(QStringLiteral("SI171") + QLatin1String(evento), QStringLiteral("jefe@otra.com"));
        // The windows report their outcome in this global, so a value left by an earlier test must
        // not pass for a result.
        Encontrado = false;
    }
    // Undoes the globals before the base closes the company. The transport goes first among the
    // objects, because the pointer installed refers to a member of this fixture.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        Correo::instalarTransporte(nullptr);
        PerfilUsuario.clear();
        RutaImagenes.clear();
        DatosGenerales.DominioEmails.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.HistorialSerie.clear();
        RutinasGenerales::LimpioParametros();
        EmpresaDePrueba::TearDown();
    }

    // Inserts one TABLAS row with bound values.
    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }
    // The values of one column, in order.
    QStringList valores(const QString &consulta)
    {
        QStringList v;
        // Values are trimmed and a database null becomes an empty text, so a null is compared with
        // QString() in the tests.
        for (Recordset rst = LecturaDe(*ConexionGestion, consulta); !rst.Eof(); rst.MoveNext())
            v << rst.Fields(0).toString().trimmed();
        return v;
    }
    // Creates a file of one byte; the tests follow its name, not its content. The destructor of
    // QFile closes it.
    void archivo(const QString &nombre)
    {
        QFile f(QDir(m_imagenes.path()).filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Sorted by name, so the lists expected in the tests have a fixed order.
    QStringList archivos() const
    {
        return QDir(m_imagenes.path()).entryList(QDir::Files, QDir::Name);
    }
    // The log is written within the renumbering's transaction, so 0 after a failure shows that the
    // rollback reached it too.
    int registrados() { return FilasDe(*ConexionGestion, QStringLiteral("RENUMERAR")); }
    // Dropping a table makes the first statement that needs it fail, with the earlier ones already
    // run.
    void sinTabla(const char *tabla)
    {
        ejecuto(QStringLiteral("DROP TABLE ") + QString::fromLatin1(tabla));
    }

    QTemporaryDir m_dir;
    // A folder of its own for the images, so that archivos() lists nothing but what the test
    // created.
    QTemporaryDir m_imagenes;
    ServidorSmtp m_servidor{{}};
    CorreoSmtp::Transporte m_transporte{CorreoSmtp::Opciones{}};
};

// A customer C1 together with look-alikes that must not move: a supplier with the same code in
// shared tables and the image of a customer C10.
class RenumeracionCliente : public Renumeraciones
{
protected:
    void SetUp() override
    {
        Renumeraciones::SetUp();
        if (HasFatalFailure())
            return;
        // C9 has no account number, which a customer renumbering fills in for customers that lack
        // one. The rows of ITCABEZA and MOVFDOSI come in pairs, one for the customer and one for
        // the supplier, told apart by the seller or by COPASOC.
        for (const char *s : {
                 "INSERT INTO CLIENTES (NUMERO,NUMCTACTE) VALUES ('C1','C1')",
                 "INSERT INTO CLIENTES (NUMERO,NUMCTACTE) VALUES ('C9',NULL)",
                 "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROREALCLI) "
                 "VALUES ('C1','000000000001','FC','000000000001','FC','C1')",
                 // A customer's goods voucher has a seller; the supplier C1's has none.
                 "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,VENDEDOR) VALUES "
                 "('2026-01-01','F1','1','A','C1','V1')",
                 "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,VENDEDOR) VALUES "
                 "('2026-01-01','F1','2','A','C1',NULL)",
                 "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CTAASOC,COPASOC) VALUES "
                 "('2026-01-01','RC','0001','00000001','X','0001','C1','C')",
                 "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CTAASOC,COPASOC) VALUES "
                 "('2026-01-01','RC','0001','00000001','X','0002','C1','P')",
                 "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED) VALUES ('P','C1','1')",
             })
            ejecuto(QString::fromLatin1(s));
        // A file's name is the kind's letter, the code and whatever follows the dot: "C" + "C1" +
        // ".notas.txt". CC10.jpg starts with the same three letters and belongs to another code.
        archivo(QStringLiteral("CC1.jpg"));
        archivo(QStringLiteral("CC1.notas.txt"));
        archivo(QStringLiteral("CC10.jpg"));
    }
};

TEST_P(RenumeracionCliente, EveryReferenceFollowsAndTheNoticeGoesOutAfterTheCommit)
{
    // The list of statements is asked for beforehand, so that the size of the log can be compared
    // with it and not with a fixed number.
    const auto sentencias = Renumeracion::SentenciasCodigo(
        QStringLiteral("C"), QStringLiteral("C1"), QStringLiteral("C2"), {});
    ASSERT_EQ(Renumeracion::RenumeroCodigo(QStringLiteral("C"), QStringLiteral("C1"),
                                           QStringLiteral("C2"), {}),
              Resultado::Terminado);
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("C2"), QStringLiteral("C9")}));
    // Every customer without an account number takes its own.
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMCTACTE FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("C2"), QStringLiteral("C9")}));
    EXPECT_EQ(valores(QStringLiteral("SELECT CLIENTE FROM CTACLI")),
              QStringList{QStringLiteral("C2")});
    // Voucher 1 has a seller and follows its customer; voucher 2 has none, belongs to the supplier
    // and keeps C1.
    EXPECT_EQ(valores(QStringLiteral("SELECT CLIENTE FROM ITCABEZA ORDER BY NROCOMP")),
              (QStringList{QStringLiteral("C2"), QStringLiteral("C1")}));
    // Ordered by COPASOC, the customer's line (C) comes before the supplier's (P), and only the
    // first changes.
    EXPECT_EQ(valores(QStringLiteral("SELECT CTAASOC FROM MOVFDOSI ORDER BY COPASOC")),
              (QStringList{QStringLiteral("C2"), QStringLiteral("C1")}));
    EXPECT_EQ(valores(QStringLiteral("SELECT CLIENTE FROM PDCABEZA")),
              QStringList{QStringLiteral("C2")});
    // One log row per statement, each with its values written in.
    EXPECT_EQ(registrados(), int(sentencias.size()));
    // RENUMERA gives the order of the log, so its first row is the change of the master record
    // itself.
    EXPECT_EQ(valores(QStringLiteral("SELECT TABLA FROM RENUMERAR ORDER BY RENUMERA")).first(),
              QStringLiteral("UPDATE CLIENTES SET NUMERO='C2' WHERE NUMERO='C1'"));
    // Both files of C1 were renamed with their endings kept, and CC10.jpg stayed.
    EXPECT_EQ(archivos(), (QStringList{QStringLiteral("CC10.jpg"), QStringLiteral("CC2.jpg"),
                                       QStringLiteral("CC2.notas.txt")}));
    // A single mail, although the run changed many tables.
    const QList<QJsonObject> r = m_servidor.recibidos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("para")].toArray(), QJsonArray{QStringLiteral("jefe@otra.com")});
    EXPECT_TRUE(
        r[0][QStringLiteral("texto")].toString().contains(QStringLiteral("Nuevo Cliente: C2")));
}

TEST_P(RenumeracionCliente, ATableMissingHalfWayLeavesEverythingAsItWas)
{
    sinTabla("NROSERIE");
    // The statements before the one on NROSERIE had already run, so all the checks below are on
    // the rollback.
    ASSERT_EQ(Renumeracion::RenumeroCodigo(QStringLiteral("C"), QStringLiteral("C1"),
                                           QStringLiteral("C2"), {}),
              Resultado::Cancelado);
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("C1"), QStringLiteral("C9")}));
    // The account number that the run gives to C9 has to be undone too: the empty text stands for
    // its null.
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMCTACTE FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("C1"), QString()}));
    EXPECT_EQ(valores(QStringLiteral("SELECT CLIENTE FROM CTACLI")),
              QStringList{QStringLiteral("C1")});
    EXPECT_EQ(valores(QStringLiteral("SELECT CTAASOC FROM MOVFDOSI ORDER BY COPASOC")),
              (QStringList{QStringLiteral("C1"), QStringLiteral("C1")}));
    EXPECT_EQ(registrados(), 0);
    // The files are outside the transaction and cannot be rolled back, so they must not have been
    // touched before the commit.
    EXPECT_EQ(archivos(), (QStringList{QStringLiteral("CC1.jpg"), QStringLiteral("CC1.notas.txt"),
                                       QStringLiteral("CC10.jpg")}));
    EXPECT_TRUE(m_servidor.recibidos().isEmpty());
    // The failing statement was reported under the renumbering's title.
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Renumeración Cliente")));
}

TEST_P(RenumeracionCliente, TheWindowRefusesUsedCodesAndReportsTheOutcome)
{
    // Resets the parameters and builds a window on customer C1. The order matters, since the
    // window gets its kind, code and name from there.
    const auto abro = [] {
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("C");
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("C1");
        RutinasGenerales::ParametrosTexto[2] = QStringLiteral("Perez SA");
        return std::make_unique<FRMRenumera>();
    };
    // C9 belongs to another customer and C1 is the customer's own present code; both count as
    // used.
    for (const char *usado : {"C9", "C1"}) {
        auto v = abro();
        v->findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"))
            ->setText(QString::fromLatin1(usado));
        dialogos.olvido();
        v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        // One message means that the refusal came before the question whether to go on.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Ya existe el Cliente ") +
                                                     QLatin1String(usado) + QLatin1Char('.'));
    }
    // A code with quotes, "%" and "/" is stored as typed and moves no file.
    const QString raro = QStringLiteral("X'%/1");
    auto v = abro();
    v->findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"))->setText(raro);
    dialogos.olvido();
    // Two answers for two boxes: the Yes to the question and the Aceptar to the closing message.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("Proceso Terminado."));
    EXPECT_TRUE(Encontrado);
    // The new code goes back to the caller in parameter 3, together with Encontrado.
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[3], raro);
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("C9"), raro}));
    // The slash cannot be part of a file name, so the images stay under the old code while the
    // customer changes.
    EXPECT_EQ(archivos(), (QStringList{QStringLiteral("CC1.jpg"), QStringLiteral("CC1.notas.txt"),
                                       QStringLiteral("CC10.jpg")}));
    // A failure: the roll-back and "Proceso Cancelado.".
    sinTabla("PDITEMS");
    auto otra = abro();
    // The customer now has the odd code, so the parameter is corrected and the window built again;
    // the one from abro() was opened on C1, which no longer exists.
    RutinasGenerales::ParametrosTexto[1] = raro;
    otra = std::make_unique<FRMRenumera>();
    ASSERT_TRUE(otra->TipoValido());
    otra->findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"))->setText(QStringLiteral("C5"));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    otra->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Cancelado."));
    // Encontrado was true after the run before, so this also checks that a cancelled run sets it
    // back.
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("C9"), raro}));
}

// The new code can be no longer than the column that holds the kind's codes: a longer one
// would fail half-way on a server that checks widths, or be kept longer than its references.
TEST_P(Renumeraciones, TheNewCodeBoxTakesNoMoreThanTheCodeColumnHolds)
{
    // The kinds and the widths of their codes: articles 20, customers and suppliers 7, serial
    // numbers 15.
    const struct
    {
        const char *tipo;
        int largo;
    } casos[] = {{"A", 20}, {"C", 7}, {"P", 7}, {"NS", 15}};
    for (const auto &caso : casos) {
        // Clears what the previous kind left in the parameters before the next window reads them.
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[0] = QString::fromLatin1(caso.tipo);
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("X1");
        FRMRenumera ventana;
        auto *numero = ventana.findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"));
        ASSERT_NE(numero, nullptr);
        EXPECT_EQ(numero->maxLength(), caso.largo) << caso.tipo;
        // 30 characters are more than any of the widths, so the text must come out cut to the
        // limit; setText respects maxLength just as typing does.
        numero->setText(QString(30, QLatin1Char('9')));
        EXPECT_EQ(numero->text().size(), caso.largo) << caso.tipo;
    }
}

// Another workstation takes the new code while this one's run waits for its transaction: the
// code is checked once the run holds the tables, so the run is refused as the window refuses a
// used code, instead of failing half-way or giving two customers one code.
TEST_P(RenumeracionCliente, ACodeAnotherWorkstationTakesBeforeTheRunHoldsItsTablesIsRefused)
{
    // Holds an uncommitted insert of customer C2 on a second connection, so that the run has to
    // wait for its tables and finds the code taken once it gets them.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        return cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO) VALUES ('C2')"));
    });
    // Without the lock in place the run would not meet the other workstation, so the test stops
    // here if it failed.
    ASSERT_TRUE(otro.bloquea());
    dialogos.olvido();
    EXPECT_EQ(Renumeracion::RenumeroCodigo(QStringLiteral("C"), QStringLiteral("C1"),
                                           QStringLiteral("C2"), {}),
              Resultado::Rechazado);
    // The other insert must have been committed, or the refusal would have some other cause.
    EXPECT_TRUE(otro.confirmo());
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C9")}));
    EXPECT_EQ(valores(QStringLiteral("SELECT CLIENTE FROM CTACLI")),
              QStringList{QStringLiteral("C1")});
    // The refusal is the one message shown, in the same words the window uses for a used code.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Ya existe el Cliente C2."));
    EXPECT_EQ(registrados(), 0);
    EXPECT_TRUE(m_servidor.recibidos().isEmpty());
}

// The window's own check comes before its question; a code taken while the question is open is
// refused by the run, and the window stays for another code.
TEST_P(RenumeracionCliente, ACodeTakenWhileTheQuestionIsOpenLeavesTheWindowForAnother)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // SetUp of this fixture does not fill the window's parameters, so they are set here, before
    // the window is built.
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("C");
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("C1");
    FRMRenumera v;
    v.findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"))->setText(QStringLiteral("C2"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    {
        // Hooks onto the Yes/No question: the other workstation inserts C2 while it is open, after
        // the window's own check has passed.
        PreguntaConAccion entretanto(dialogos, Dialogos::Botones::SiNo, [&otro] {
            otro.actuo([] {
                ASSERT_TRUE(ConexionGestion->Execute(
                    QStringLiteral("INSERT INTO CLIENTES (NUMERO) VALUES ('C2')")));
            });
        });
        v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    }
    // The question came first and the refusal second, so the code was free when the window checked
    // it and taken when the run did.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("Ya existe el Cliente C2."));
    EXPECT_FALSE(Encontrado);
    // The window has to be usable again after a refusal, since the test goes on to type another
    // code in it.
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    EXPECT_EQ(valores(QStringLiteral("SELECT CLIENTE FROM CTACLI")),
              QStringList{QStringLiteral("C1")});
    // Another code goes through.
    v.findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"))->setText(QStringLiteral("C3"));
    // The queue of answers starts afresh: Yes for the question and Aceptar for the closing message
    // of the run that succeeds.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(valores(QStringLiteral("SELECT CLIENTE FROM CTACLI")),
              QStringList{QStringLiteral("C3")});
}

TEST_P(Renumeraciones, AnArticleAndItsTwoImageFiles)
{
    // The article is referred to in two tables, NROSERIE and STOCK, and both have to follow it.
    for (const char *s :
         {"INSERT INTO ARTICULO (NUMERO) VALUES ('A1')",
          "INSERT INTO NROSERIE (ARTICULO,NUMERO) VALUES ('A1','S1')",
          "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA) VALUES ('A1','01','-','-')"})
        ejecuto(QString::fromLatin1(s));
    archivo(QStringLiteral("AA1.jpg"));
    archivo(QStringLiteral("AA1.pdf"));
    // Without the stock table nothing moves; with it everything does.
    ejecuto(QStringLiteral("ALTER TABLE LISTAS RENAME TO LISTAS_FUERA"));
    // With LISTAS renamed away one of the statements has no table, so the run is cancelled and the
    // article keeps its code everywhere.
    EXPECT_EQ(Renumeracion::RenumeroCodigo(QStringLiteral("A"), QStringLiteral("A1"),
                                           QStringLiteral("B7"), {}),
              Resultado::Cancelado);
    EXPECT_EQ(valores(QStringLiteral("SELECT ARTICULO FROM NROSERIE")),
              QStringList{QStringLiteral("A1")});
    EXPECT_EQ(registrados(), 0);
    EXPECT_EQ(archivos(), (QStringList{QStringLiteral("AA1.jpg"), QStringLiteral("AA1.pdf")}));
    EXPECT_TRUE(m_servidor.recibidos().isEmpty());
    // Renaming, unlike dropping, brings the table back with all its columns, so the same call can
    // be repeated and must now succeed.
    ejecuto(QStringLiteral("ALTER TABLE LISTAS_FUERA RENAME TO LISTAS"));
    EXPECT_EQ(Renumeracion::RenumeroCodigo(QStringLiteral("A"), QStringLiteral("A1"),
                                           QStringLiteral("B7"), {}),
              Resultado::Terminado);
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO FROM ARTICULO")),
              QStringList{QStringLiteral("B7")});
    EXPECT_EQ(valores(QStringLiteral("SELECT ARTICULO FROM NROSERIE")),
              QStringList{QStringLiteral("B7")});
    EXPECT_EQ(valores(QStringLiteral("SELECT ARTICULO FROM STOCK")),
              QStringList{QStringLiteral("B7")});
    // "A" + "A1" becomes "A" + "B7" for the picture and for the document alike.
    EXPECT_EQ(archivos(), (QStringList{QStringLiteral("AB7.jpg"), QStringLiteral("AB7.pdf")}));
    // One mail after two runs: the cancelled one sent none.
    EXPECT_EQ(m_servidor.recibidos().size(), 1);
}

// A serial number is unique only within its article, so both the check and the statements need the
// article as a fourth value.
TEST_P(Renumeraciones, ASerialNumberOfOneArticle)
{
    for (const char *s :
         {"INSERT INTO NROSERIE (ARTICULO,NUMERO) VALUES ('A1','S1')",
          "INSERT INTO NROSERIE (ARTICULO,NUMERO) VALUES ('A2','S1')",
          "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,NROSERIE) "
          "VALUES ('2026-01-01','RE','1','X','1','A1','S1')",
          "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,NROSERIE) "
          "VALUES ('2026-01-01','RE','2','X','1','A2','S1')"})
        ejecuto(QString::fromLatin1(s));
    // S1 exists for A1 and is used; S2 exists for no article and is free.
    EXPECT_TRUE(Renumeracion::CodigoUsado(QStringLiteral("NS"), QStringLiteral("S1"),
                                          QStringLiteral("A1")));
    EXPECT_FALSE(Renumeracion::CodigoUsado(QStringLiteral("NS"), QStringLiteral("S2"),
                                           QStringLiteral("A1")));
    sinTabla("ITSERIE");
    EXPECT_EQ(Renumeracion::RenumeroCodigo(QStringLiteral("NS"), QStringLiteral("S1"),
                                           QStringLiteral("S2"), QStringLiteral("A1")),
              Resultado::Cancelado);
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO FROM NROSERIE ORDER BY ARTICULO")),
              (QStringList{QStringLiteral("S1"), QStringLiteral("S1")}));
    EXPECT_EQ(registrados(), 0);
    EXPECT_TRUE(m_servidor.recibidos().isEmpty());
    // The table comes back empty and with two columns, which is enough for the statement that runs
    // on it. What is checked afterwards is therefore NROSERIE and the log.
    ejecuto(QStringLiteral("CREATE TABLE ITSERIE (ARTICULO VARCHAR(20),NROSERIE VARCHAR(15))"));
    EXPECT_EQ(Renumeracion::RenumeroCodigo(QStringLiteral("NS"), QStringLiteral("S1"),
                                           QStringLiteral("S2"), QStringLiteral("A1")),
              Resultado::Terminado);
    // Article A2 has a serial number S1 as well, and it must stay.
    EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO FROM NROSERIE ORDER BY ARTICULO")),
              (QStringList{QStringLiteral("S2"), QStringLiteral("S1")}));
    // Two statements, one per table; the cancelled run added nothing to the log.
    EXPECT_EQ(registrados(), 2);
    const QList<QJsonObject> r = m_servidor.recibidos();
    ASSERT_EQ(r.size(), 1);
    // The mail's text is quoted-printable in UTF-8, where the letter ú is the two bytes C3 BA,
    // written =C3=BA.
    EXPECT_TRUE(r[0][QStringLiteral("texto")].toString().contains(
        QStringLiteral("Nuevo N=C3=BAmero de Serie: S2")));
}

// An invoice with the rows that refer to it across the account, goods, orders and funds tables,
// plus one order of customer C2 that has the same invoice number and must not follow.
class RenumeracionComprobante : public Renumeraciones
{
protected:
    void SetUp() override
    {
        Renumeraciones::SetUp();
        if (HasFatalFailure())
            return;
        // An invoice 0001-00000005 of C1, applied to a receipt 0001-00000090.
        for (const char *s : {
                 "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
                 "NROREAL) VALUES ('C1','000100000005','F1','000000000000','F1','000100000005',"
                 "'000100000005')",
                 "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
                 "NROREAL) VALUES ('C1','000100000090','R1','000100000005','F1','000100000005',"
                 "'000100000005')",
                 "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
                 "NROREAL) VALUES ('C1','000100000005','F1','000100000077','N1','000100000077',"
                 "'000100000077')",
                 "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL) VALUES "
                 "('C1','000100000005','F1','000100000005')",
                 "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) VALUES "
                 "('2026-04-01','F1','000100000005','A','C1')",
                 "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE) VALUES "
                 "('2026-04-01','F1','000100000005','A','1','S1')",
                 "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,FACTURA) VALUES "
                 "('P','C1','000100000001','000100000005')",
                 "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,FACTURA) VALUES "
                 "('P','C2','000100000002','000100000005')",
                 "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG) VALUES "
                 "('2026-04-01','F1','0001','00000005','A','0001')",
             })
            ejecuto(QString::fromLatin1(s));
    }
    // Describes the invoice as the account shows it. The voucher number is twelve digits, 4 for
    // the branch and 8 for the number, and the row of the voucher is searched with these values.
    Renumeracion::Comprobante factura() const
    {
        return {QStringLiteral("C1"), QStringLiteral("000100000005"), QStringLiteral("F1"),
                QStringLiteral("A"),  QStringLiteral("C1"),           QStringLiteral("FC"),
                QDate(2026, 4, 1)};
    }
    // Joins head, applied and internal number in one text per row. Ordering by the two codes and
    // not by the numbers keeps the rows in the same places after a renumbering: F1/F1, F1/N1,
    // R1/F1.
    QStringList cuenta()
    {
        return valores(QStringLiteral(
            "SELECT CABEZA || '/' || APLICADO || '/' || NROINTERNO FROM CTACLI ORDER BY CODCABEZA,"
            "CODAPLICAD"));
    }
};

TEST_P(RenumeracionComprobante, TheInvoiceItsApplicationAndItsOrdersFollow)
{
    // The second pass continues from the first: 0001-00000005 becomes 0002-00000025, and that
    // becomes 0003-00000001.
    for (const bool historial : {false, true}) {
        SCOPED_TRACE(historial);
        DatosGenerales.HistorialSerie = historial ? QStringLiteral("S") : QStringLiteral("N");
        const QString de =
            historial ? QStringLiteral("000200000025") : QStringLiteral("000100000005");
        const QString a =
            historial ? QStringLiteral("000300000001") : QStringLiteral("000200000025");
        Renumeracion::Comprobante c = factura();
        // The first pass sets the number factura() already has; the second needs the number that
        // the first one gave.
        c.actual = de;
        // Takes the unpadded parts out of the twelve digits: "000200000025" gives "2" and "25".
        // The call has to pad them again, or the checks on the full number fail.
        ASSERT_EQ(Renumeracion::RenumeroComprobante(c, a.left(4).mid(3), a.mid(4).mid(6)),
                  Resultado::Terminado);
        // In the second row the internal number is that of the voucher applied, 77, so only its
        // head changes. In the third the receipt keeps its own number and points to the new one.
        EXPECT_EQ(cuenta(),
                  (QStringList{a + QStringLiteral("/000000000000/") + a,
                               a + QStringLiteral("/000100000077/000100000077"),
                               QStringLiteral("000100000090/") + a + QLatin1Char('/') + a}));
        EXPECT_EQ(valores(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")), QStringList{a});
        // The serial number rows follow only when HistorialSerie is "S"; with "N" they keep the
        // old number.
        EXPECT_EQ(valores(QStringLiteral("SELECT NROCOMP FROM ITSERIE")),
                  QStringList{historial ? a : QStringLiteral("000100000005")});
        // C1's order points to the new invoice number, while C2's keeps the old one although the
        // digits are the same.
        EXPECT_EQ(valores(QStringLiteral("SELECT FACTURA FROM PDCABEZA ORDER BY CLIENTE")),
                  (QStringList{a, QStringLiteral("000100000005")}));
        EXPECT_EQ(valores(QStringLiteral("SELECT CASA || NUMERO FROM MOVFDOSI")), QStringList{a});
        // The first pass left ITSERIE behind on purpose, so the row is brought up to date by hand
        // for the second pass to have something to find.
        if (!historial)
            ejecuto(QStringLiteral("UPDATE ITSERIE SET NROCOMP='000200000025'"));
    }
}

TEST_P(RenumeracionComprobante, UsedOrZeroNumbersAndAMissingTableChangeNothing)
{
    // One picture of the account serves for three attempts, because none of them may change it.
    const QStringList antes = cuenta();
    EXPECT_EQ(
        Renumeracion::RenumeroComprobante(factura(), QStringLiteral("1"), QStringLiteral("0")),
        Resultado::Rechazado);
    // A number of zero is turned down without a message.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // Another invoice of the customer has the number already.
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO) VALUES "
                           "('C1','000100000090','F1')"));
    EXPECT_EQ(
        Renumeracion::RenumeroComprobante(factura(), QStringLiteral("1"), QStringLiteral("90")),
        Resultado::Rechazado);
    // The list of titles has one entry for both refusals so far, the one about the used number.
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Control Número")});
    // This number is free, so the run gets past its checks and fails later, at the missing table.
    sinTabla("MOVFDOSC");
    EXPECT_EQ(
        Renumeracion::RenumeroComprobante(factura(), QStringLiteral("2"), QStringLiteral("25")),
        Resultado::Cancelado);
    EXPECT_EQ(cuenta(), antes);
    EXPECT_EQ(valores(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000005")});
    EXPECT_EQ(valores(QStringLiteral("SELECT FACTURA FROM PDCABEZA ORDER BY CLIENTE")),
              (QStringList{QStringLiteral("000100000005"), QStringLiteral("000100000005")}));
}

// Another workstation gives a voucher the new number while this one's run waits for its
// transaction: the duplicate checks run once the run holds the tables they read, and refuse.
TEST_P(RenumeracionComprobante, ANumberAnotherWorkstationTakesBeforeTheRunHoldsItsTablesIsRefused)
{
    const QStringList antes = cuenta();
    // The other workstation enters the new number in CONTROL for type FC and letter A, the same as
    // the invoice's, and keeps the insert uncommitted until the run is waiting.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        return cn.Execute(QStringLiteral("INSERT INTO CONTROL (TIPO,LETRA,COMPROBANTE) VALUES "
                                         "('FC','A','000200000025')"));
    });
    ASSERT_TRUE(otro.bloquea());
    dialogos.olvido();
    EXPECT_EQ(
        Renumeracion::RenumeroComprobante(factura(), QStringLiteral("2"), QStringLiteral("25")),
        Resultado::Rechazado);
    // Confirms that the insert was committed, so that the run saw a number really taken.
    EXPECT_TRUE(otro.confirmo());
    EXPECT_EQ(cuenta(), antes);
    EXPECT_EQ(valores(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000005")});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control Número"));
    // The end of the message names the check that fired; the same title is also used for a number
    // found in the account.
    EXPECT_TRUE(dialogos.mostrados()[0].texto.endsWith(QStringLiteral("Archivo de Control")))
        << dialogos.mostrados()[0].texto.toStdString();
}

// Two workstations renumber the same invoice from the account as both showed it: the second to
// run finds the voucher's own row gone from the number it knew, and does nothing, instead of
// reporting a renumbering that touched no row.
TEST_P(RenumeracionComprobante, AVoucherAnotherWorkstationRenumberedMeanwhileIsNotRenumberedAgain)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Starts with a value different from the one expected, so the check below fails if the other
    // workstation's action did not run.
    Resultado suyo = Resultado::Rechazado;
    otro.actuo([&] {
        suyo =
            Renumeracion::RenumeroComprobante(factura(), QStringLiteral("2"), QStringLiteral("25"));
    });
    ASSERT_EQ(suyo, Resultado::Terminado);
    // Taken after the other's renumbering, since that is the state which the second run must leave
    // alone.
    const QStringList antes = cuenta();
    dialogos.olvido();
    // factura() still gives 0001-00000005, which is no longer in the account, so the run stops
    // although 0003-00000030 is free.
    EXPECT_EQ(
        Renumeracion::RenumeroComprobante(factura(), QStringLiteral("3"), QStringLiteral("30")),
        Resultado::Cancelado);
    EXPECT_EQ(cuenta(), antes);
    EXPECT_EQ(valores(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP")),
              QStringList{QStringLiteral("000200000025")});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("El registro ya no existe"));
}

// Vouchers whose fund movement moved a cheque: a receipt that brought it in on a line without a
// branch of its own, and a credit note that gave it back to the customer.
class RenumeracionConValores : public Renumeraciones
{
protected:
    // Adds the values account VAL and the value code CH, without which the lines of movimiento
    // have neither an account nor a kind of cheque.
    void SetUp() override
    {
        Renumeraciones::SetUp();
        if (HasFatalFailure())
            return;
        ClsPlanctas cuenta;
        cuenta.setConexionActiva(*ConexionGestion);
        cuenta.setNroCuenta(QStringLiteral("VAL"));
        cuenta.setTIPOCUENTA(QStringLiteral("V"));
        cuenta.setCODMONEDA(QStringLiteral("L"));
        ASSERT_TRUE(cuenta.Grabar(QStringLiteral("I")));
        // Value code: side at 16, kind at 18.
        fila(QStringLiteral("SI341CH"), QString(15, QLatin1Char(' ')) + QStringLiteral("C C"));
    }
    // The movement of a voucher of C1 with one line on the values account, applied to its
    // cheque as the entry window applies it; the voucher has its row in the account, as every
    // voucher of a customer has.
    void movimiento(const QString &codigo, const QString &numero, const QString &dh)
    {
        // Renumbering looks for the voucher's own row in CTACLICOMP, so without it the run would
        // stop with the message that the record no longer exists.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL) VALUES "
                           "('C1',?,?,?)"),
            {numero, codigo, numero}));
        ClsMovfdosc c;
        c.setConexionActiva(*ConexionGestion);
        c.setFecha(kFecha);
        c.setCODIGO(codigo);
        // The twelve digits are split: "000100000090" gives branch 0001 and number 00000090. Head
        // and line must be split alike, as they are joined by date, code, branch, number and
        // letter.
        c.setCASA(numero.left(4));
        c.setNUMERO(numero.mid(4));
        c.setLetra(QStringLiteral("A"));
        c.setTexto(QStringLiteral("MOVIMIENTO"));
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
        ClsMovfdosi l;
        l.setConexionActiva(*ConexionGestion);
        l.setFecha(kFecha);
        l.setCODIGO(codigo);
        l.setCASA(numero.left(4));
        l.setNUMERO(numero.mid(4));
        l.setLetra(QStringLiteral("A"));
        l.setRNG(QStringLiteral("0001"));
        l.setCuenta(QStringLiteral("VAL"));
        l.setDH(dh);
        l.setIMPLOCAL(500);
        // The signed amount follows the side: 500 on D and -500 on H.
        l.setIMPSLOCAL(dh == QLatin1String("D") ? 500 : -500);
        l.setCodComp(QStringLiteral("CH"));
        l.setNROCOMP(QStringLiteral("00000123"));
        l.setCOPASOC(QStringLiteral("C"));
        l.setCTAASOC(QStringLiteral("C1"));
        ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
        // Runs after the line is saved and applies it to the cheque. On side D the cheque enters
        // with state C, on side H it goes to E.
        ASSERT_TRUE(l.ActualizarValores(QStringLiteral("A"), QStringLiteral("C"),
                                        RutinasPemrin::SentidoDeValor(QStringLiteral("C"), dh),
                                        QStringLiteral("C"), QStringLiteral("L")));
    }
    // The voucher as the renumbering wants it; code, letter and date have to be the ones
    // movimiento saved, or its rows would not be found.
    static Renumeracion::Comprobante comprobante(const QString &codigo, const QString &numero)
    {
        return {QStringLiteral("C1"), numero, codigo, QStringLiteral("A"), QStringLiteral("C1"),
                QStringLiteral("RC"), kFecha};
    }
    // Deletes the movement under the number given, so a test can ask for it by the new number
    // after a renumbering.
    bool borro(const QString &codigo, const QString &numero)
    {
        ClsMovfdosc c;
        c.setConexionActiva(*ConexionGestion);
        return c.Borrar(kFecha, codigo, numero.left(4), numero.mid(4), QStringLiteral("A"), true);
    }
    // The state of the one cheque the tests use; an empty list means that its row is gone.
    QStringList cheques()
    {
        return valores(QStringLiteral("SELECT CDE FROM VALOR WHERE CODVALOR='CH' AND "
                                      "NROVALOR='00000123'"));
    }
    // One date for saving, renumbering and deleting, because it is part of the movement's key.
    static inline const QDate kFecha{2026, 4, 1};
};

TEST_P(RenumeracionConValores, ARenumberedReceiptsMovementStillTakesItsChequeOutOfPortfolio)
{
    // The receipt brings the cheque in, so state C is the starting point checked on the next line.
    movimiento(QStringLiteral("R1"), QStringLiteral("000100000090"), QStringLiteral("D"));
    ASSERT_EQ(cheques(), QStringList{QStringLiteral("C")});
    ASSERT_EQ(Renumeracion::RenumeroComprobante(
                  comprobante(QStringLiteral("R1"), QStringLiteral("000100000090")),
                  QStringLiteral("2"), QStringLiteral("91")),
              Resultado::Terminado);
    dialogos.olvido();
    // Deletes by the new number. The cheque can leave with the movement only if the link between
    // the two followed the renumbering.
    ASSERT_TRUE(borro(QStringLiteral("R1"), QStringLiteral("000200000091")));
    EXPECT_EQ(cheques(), QStringList{}) << "the cheque brought in by the receipt is gone";
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("MOVFDOSI")), 0);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(RenumeracionConValores, ARenumberedCreditNoteThatDeliveredAChequeCanStillBeDeleted)
{
    movimiento(QStringLiteral("R1"), QStringLiteral("000100000090"), QStringLiteral("D"));
    // The order counts: the receipt has to bring the cheque in before the credit note can give it
    // back, which leaves it in state E.
    movimiento(QStringLiteral("N1"), QStringLiteral("000100000007"), QStringLiteral("H"));
    ASSERT_EQ(cheques(), QStringList{QStringLiteral("E")});
    ASSERT_EQ(Renumeracion::RenumeroComprobante(
                  comprobante(QStringLiteral("N1"), QStringLiteral("000100000007")),
                  QStringLiteral("1"), QStringLiteral("8")),
              Resultado::Terminado);
    dialogos.olvido();
    EXPECT_TRUE(borro(QStringLiteral("N1"), QStringLiteral("000100000008")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // Deleting the credit note undoes the delivery alone, so the cheque returns to the state that
    // the receipt gave it.
    EXPECT_EQ(cheques(), QStringList{QStringLiteral("C")}) << "back in portfolio";
}

TEST_P(RenumeracionComprobante, TheWindowPadsBranchAndNumber)
{
    // The window is fed through these global slots; the values are those of factura(), with the
    // date in a global of its own, and all are set before the window is built.
    auto &p = RutinasGenerales::ParametrosTexto;
    p[0] = QStringLiteral("C1");
    p[1] = QStringLiteral("000100000005");
    p[3] = QStringLiteral("000000000000");
    p[4] = QStringLiteral("F1");
    p[5] = QStringLiteral("A");
    p[6] = QStringLiteral("C1");
    p[7] = QStringLiteral("FC");
    FechaDesdeParametro = QDate(2026, 4, 1);
    FRMRenumerar ventana;
    auto *aceptar = ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    auto *cancelar = ventana.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    auto *numero = ventana.findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"));
    // While the statements run, neither button nor the number's panel can be used; a number
    // refused before gives them back.
    QList<bool> habilitados;
    // The interceptor sees each statement before it runs, and returning nullopt lets it go on. At
    // each UPDATE it notes whether a button or the panel was usable, which cannot be seen from
    // outside once the click has returned.
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        if (s.startsWith(QStringLiteral("UPDATE")))
            habilitados << (aceptar->isEnabled() || cancelar->isEnabled() ||
                            numero->parentWidget()->isEnabled());
        return std::nullopt;
    });
    ventana.findChild<QLineEdit *>(QStringLiteral("TXTSucursal"))->setText(QStringLiteral("1"));
    // Makes number 90 a used one, so that the first click is refused and the test can see the
    // controls come back.
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO) VALUES "
                           "('C1','000100000090','F1')"));
    numero->setText(QStringLiteral("90"));
    aceptar->click();
    EXPECT_TRUE(aceptar->isEnabled() && cancelar->isEnabled() && numero->isEnabled());
    // Branch "1" and number "25" have to arrive as 000100000025, with 4 and 8 digits.
    numero->setText(QStringLiteral("25"));
    aceptar->click();
    // The interceptor refers to local variables of this test and has to be removed before they go.
    ConexionGestion->setInterceptor({});
    // An empty list would satisfy the next check without any UPDATE having been seen.
    ASSERT_FALSE(habilitados.isEmpty());
    EXPECT_FALSE(habilitados.contains(true));
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
    EXPECT_EQ(valores(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000025")});
}

// The tests are instantiated per fixture class: a derived fixture does not take over the engines
// of its base, so each of the four needs its own line.
TMOX_MOTORES_DE_PRUEBA(Renumeraciones);
TMOX_MOTORES_DE_PRUEBA(RenumeracionCliente);
TMOX_MOTORES_DE_PRUEBA(RenumeracionComprobante);
TMOX_MOTORES_DE_PRUEBA(RenumeracionConValores);

} // namespace
