// The security rules offscreen, on SQLite and on PostgreSQL: family 17 made what the window
// holds or left as it was, another workstation's rule kept, recipients that the row cannot hold
// refused, and the test mail as a real SMTP server on 127.0.0.1 receives it.

#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "Correo.h"
#include "CorreoSmtp.h"
#include "EmpresaDePrueba.h"
#include "FRMReglasSeguridad.h"
#include "GrillaArreglo.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "ServidorSmtpDePrueba.h"
#include "TablaEventos.h"
#include "TextosDePrueba.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test opens the rules window over a known family of SI17 rows and compares the whole family
// afterwards, so an extra row counts as much as a missing one. A row's key ends in the action's
// code, and its function holds the recipients in 99 columns followed by one priority digit. The
// tests edit the grid's own array, where column 0 is the action, 1 the priority, 2 the recipients
// and 3 the code. SetUp keeps a copy of the rows in antes, which the tests of refused saves expect
// to find again.
class Reglas : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // Stops here if the base has no company to offer; the inserts below need its connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        ConstantesInicio::CargoEventos();
        fila(QStringLiteral("SI1710000000"), QStringLiteral("correo.firma.com.ar"));
        // The recipients are padded to 99 characters, so the priority 2 is the hundredth.
        fila(QStringLiteral("SI1710010101"),
             QStringLiteral("jefe@firma.com.ar").leftJustified(99) + QStringLiteral("2"));
        // A code without an event: the window has no line for it, and a successful save removes
        // its row.
        fila(QStringLiteral("SI1719999999"), QStringLiteral("viejo@firma.com.ar"));
        antes = filas();
    }
    // Values are bound, not written into the statement, so quotes in them need no care. A failed
    // ASSERT returns from this helper alone.
    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }
    // Gives the family as "key=function" texts. The trim drops blanks at the end of the function,
    // while those between recipients and priority stay and are compared.
    QStringList filas()
    {
        QStringList lista;
        for (Recordset rst = filasTablas(QStringLiteral("SI17"), QStringLiteral("CLAVE, FUNCION"));
             !rst.Eof(); rst.MoveNext())
            lista << rst.Texto(QStringLiteral("CLAVE")) + u'=' +
                         rst.Texto(QStringLiteral("FUNCION")).trimmed();
        return lista;
    }
    static int linea(FRMReglasSeguridad &v, const QString &codigo)
    {
        const ArregloLineas &a = *v.Tabla()->Arreglo();
        for (int i = 0; i < a.Filas(); ++i)
            if (a(i, 3) == codigo)
                return i;
        ADD_FAILURE() << "no line for " << codigo.toStdString();
        return 0;
    }
    QStringList antes;
};

TEST_P(Reglas, LaFamiliaSeReemplazaEntera)
{
    FRMReglasSeguridad v;
    EXPECT_EQ(v.TXTSMTP()->text(), QStringLiteral("correo.firma.com.ar"));
    // A reference and not a copy: the assignments below change what the window will save.
    ArregloLineas &a = *v.Tabla()->Arreglo();
    const int login = linea(v, QStringLiteral("0010101"));
    EXPECT_EQ(a(login, 1), QStringLiteral("2"));
    EXPECT_EQ(a(login, 2), QStringLiteral("jefe@firma.com.ar"));
    // No row was stored for this action, so 3 is the priority the window proposes.
    const int salida = linea(v, QStringLiteral("0010102"));
    EXPECT_EQ(a(salida, 1), QStringLiteral("3"));
    // The quote has to reach the table intact, and the semicolon separates two recipients within
    // one rule.
    a(salida, 2) = QStringLiteral("ADMIN;o'brien@firma.com.ar");
    a(salida, 1) = QStringLiteral("4");
    // A rule without recipients is not saved, so its row must disappear.
    a(login, 2).clear();
    v.TXTSMTP()->setText(QStringLiteral(" smtp.firma.com.ar:587 "));
    v.Aceptar();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    // Three rows became two: the cleared rule and the one without an event are gone, and the
    // server lost the blanks around it.
    EXPECT_EQ(
        filas(),
        (QStringList{QStringLiteral("SI1710000000=smtp.firma.com.ar:587"),
                     QStringLiteral("SI1710010102=") +
                         QStringLiteral("ADMIN;o'brien@firma.com.ar").leftJustified(99) + u'4'}));
    // A blank server saves no server row.
    FRMReglasSeguridad otra;
    otra.TXTSMTP()->clear();
    // The test mail needs a server, so clearing the box must disable its button at once.
    EXPECT_FALSE(otra.CMDEmailPrueba()->isEnabled());
    otra.Aceptar();
    EXPECT_EQ(filas().size(), 1);
}

TEST_P(Reglas, DestinatariosQueNoCabenSeRechazanSinGrabar)
{
    FRMReglasSeguridad v;
    ArregloLineas &a = *v.Tabla()->Arreglo();
    // 95 characters plus the 6 of "@a.com" make 101, two more than the 99 columns a row has for
    // recipients.
    a(linea(v, QStringLiteral("0010102")), 2) = QString(95, u'x') + QStringLiteral("@a.com");
    v.Aceptar();
    EXPECT_NE(v.result(), QDialog::Accepted) << "the window stays with what was typed";
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(
        dialogos.mostrados().last().texto.contains(a(linea(v, QStringLiteral("0010102")), 0)))
        << "the message names the action";
    EXPECT_EQ(filas(), antes);
}

TEST_P(Reglas, UnaEscrituraRechazadaDejaLaFamiliaComoEstaba)
{
    FRMReglasSeguridad v;
    (*v.Tabla()->Arreglo())(linea(v, QStringLiteral("0010102")), 2) = QStringLiteral("a@b.com");
    {
        // The rows read again, the new rule, then the deletion of the rule of a code the
        // events no longer have.
        ConexionQueFalla falla(*ConexionGestion, 3);
        // The new rule is already written when the third statement fails, so the family can match
        // antes only if that write is undone.
        v.Aceptar();
        // Makes sure the failure did happen; otherwise the test would pass without having tried
        // the rollback.
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_NE(v.result(), QDialog::Accepted);
    EXPECT_EQ(filas(), antes);
}

// Two workstations change the rules, each as its window read them: the rule the other changed
// stays beside this one's; the same rule changed by both refuses the second save with the
// message that offers to read the rules again, which shows the other's.
TEST_P(Reglas, LaReglaQueOtroPuestoCambioEntretantoQueda)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Runs a whole edit as the other workstation, with a window of its own that reads, changes and
    // saves rule 0010101.
    const auto suya = [&otro](const char *destinatarios) {
        otro.actuo([destinatarios] {
            FRMReglasSeguridad w;
            (*w.Tabla()->Arreglo())(linea(w, QStringLiteral("0010101")), 2) =
                QString::fromLatin1(destinatarios);
            w.Aceptar();
            ASSERT_EQ(w.result(), QDialog::Accepted);
        });
    };
    // Builds the stored form of a rule: the recipients padded to 99 characters, then the priority.
    const auto regla = [](const char *destinatarios, char prioridad) -> QString {
        return QString::fromLatin1(destinatarios).leftJustified(99) + QLatin1Char(prioridad);
    };
    // The window must read before the other workstation saves; opened later, it would already hold
    // the other's rule and there would be no conflict to test.
    FRMReglasSeguridad v;
    suya("suyo@firma.com.ar");
    (*v.Tabla()->Arreglo())(linea(v, QStringLiteral("0010102")), 2) =
        QStringLiteral("mio@firma.com.ar");
    v.Aceptar();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(filas(),
              (QStringList{QStringLiteral("SI1710000000=correo.firma.com.ar"),
                           QStringLiteral("SI1710010101=") + regla("suyo@firma.com.ar", '2'),
                           QStringLiteral("SI1710010102=") + regla("mio@firma.com.ar", '3')}));

    FRMReglasSeguridad w;
    // This time both change the same rule, 0010101, so the save below has to be refused.
    suya("otro@firma.com.ar");
    ArregloLineas &a = *w.Tabla()->Arreglo();
    a(linea(w, QStringLiteral("0010101")), 2) = QStringLiteral("mio@firma.com.ar");
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    w.Aceptar();
    EXPECT_NE(w.result(), QDialog::Accepted);
    // One message is enough: it tells of the conflict and takes the Yes in the same box.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó las Reglas de Seguridad mientras lo editaba")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_TRUE(
        filas().contains(QStringLiteral("SI1710010101=") + regla("otro@firma.com.ar", '2')));
    // The array is looked at after the window read the rows again, so the typed recipient has
    // given way to the other's.
    EXPECT_EQ(a(linea(w, QStringLiteral("0010101")), 2), QStringLiteral("otro@firma.com.ar"));
}

TEST_P(Reglas, ElCorreoDePruebaLlegaConSuPrioridadYSinEncabezadosAgregados)
{
    ServidorSmtp servidor({});
    ASSERT_TRUE(servidor.listo());
    CorreoSmtp::Transporte transporte(CorreoSmtp::Opciones{});
    // The transport is an object on this function's stack behind a global pointer, so it has to be
    // taken out again before the test ends.
    Correo::instalarTransporte(&transporte);
    // The mail address follows the first 32 characters of the profile; the window proposes it as
    // the sender.
    PerfilUsuario = QString(32, u' ') + QStringLiteral("yo@firma.com.ar");
    FRMReglasSeguridad v;
    v.TXTSMTP()->setText(QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    // Holds the answers to the text questions; with none loaded the first question counts as
    // cancelled.
    TextosDePrueba textos;
    // Cancelling the first question sends nothing.
    v.EnvioPrueba();
    ASSERT_EQ(textos.pedidos.size(), 1);
    EXPECT_EQ(textos.pedidos[0].propuesto, QStringLiteral("yo@firma.com.ar"));
    // Two answers per sending, the sender and then the recipient. The first recipient carries a
    // line break and a Bcc line, the second is an ordinary one.
    textos.respuestas = {QStringLiteral("yo@firma.com.ar"),
                         QStringLiteral("jefe@firma.com.ar\r\nBcc: intruso@x.com"),
                         QStringLiteral("yo@firma.com.ar"), QStringLiteral("jefe@firma.com.ar")};
    v.EnvioPrueba();
    v.EnvioPrueba();
    Correo::instalarTransporte(nullptr);
    PerfilUsuario.clear();
    const QList<QJsonObject> r = servidor.recibidos();
    ASSERT_FALSE(r.isEmpty());
    // The check covers all the mails received, whether the first sending was refused or went out:
    // none may have the extra header or the extra recipient.
    for (const QJsonObject &m : r) {
        const QString texto = m[QStringLiteral("texto")].toString();
        EXPECT_FALSE(texto.contains(QStringLiteral("\r\nBcc:"))) << texto.toStdString();
        for (const QJsonValue &para : m[QStringLiteral("para")].toArray())
            EXPECT_FALSE(para.toString().contains(QStringLiteral("intruso")));
    }
    // The ordinary sending was the last, so its recipient, priority and subject are looked for in
    // the last mail.
    const QJsonObject &ultimo = r.last();
    EXPECT_EQ(ultimo[QStringLiteral("para")].toArray().first().toString(),
              QStringLiteral("jefe@firma.com.ar"));
    EXPECT_TRUE(
        ultimo[QStringLiteral("texto")].toString().contains(QStringLiteral("X-Priority: 3\r\n")));
    EXPECT_TRUE(ultimo[QStringLiteral("texto")].toString().contains(
        QStringLiteral("Subject: E-Mail de Prueba\r\n")));
    EXPECT_EQ(filas(), antes) << "the server typed is not saved by a test";
}

// Instantiates the tests above for the test engines.
TMOX_MOTORES_DE_PRUEBA(Reglas);

} // namespace
