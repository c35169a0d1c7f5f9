// The account statement a posted receipt mails its customer, on SQLite and on PostgreSQL: its
// text in fixed columns, and the mail a local SMTP server receives (or the message of a mail
// refused).

#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "ConfirmacionRecibo.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "EnvioMailMAPI.h"
#include "PerfilUsuario.h"
#include "ResumenDeCuenta.h"
#include "ServidorSmtpDePrueba.h"
#include "VentanasTesoreria.h"
#include "clsConexion.h"

#include <QJsonObject>

namespace {

// Gives the statement's tests a ledger in which customer 0000001 has an open balance of 210 and
// customer 0000002 has nothing open. The mail tests also need servidor() before anything is sent,
// because SetUp() configures no mail.
class ResumenPorMail : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A fatal failure or a skip inside the base SetUp() only returns from that function, so it
        // has to be asked for here. Without the check the inserts below would run with no company
        // open.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These settings show up in the expected text: two decimals and the currency sign give
        // "1.210,00" and the heading "IMPORTE $".
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.MonedaLocal = QStringLiteral("$");
        // The description fills the first 15 characters, blanks included, and the voucher code
        // follows it. The statement prints that description beside each voucher.
        filaTablas(QStringLiteral("SI121FC"), QStringLiteral("FACTURA        FC"));
        filaTablas(QStringLiteral("SI121RC"), QStringLiteral("RECIBO         RC"));
        // An invoice of 1210 with a receipt of 1000 applied, and an advance settled.
        renglonCtacli("0000001", "000100000001", "FC", "000000000000", "FC", "000100000045",
                      QDate(2026, 3, 2), QDate(2026, 4, 1), 1210, 210, 1);
        // The application row repeats the invoice in CABEZA and names the receipt in APLICADO,
        // whereas a head row has zeros there. The total is stored positive with the sign apart, so
        // 1000 with -1 prints as -1.000,00. The balance is kept on the head row: 1210 - 1000 =
        // 210.
        renglonCtacli("0000001", "000100000001", "FC", "000200000007", "RC", "000200000007",
                      QDate(2026, 3, 10), QDate(2026, 3, 10), 1000, 0, -1);
        renglonCtacli("0000002", "000200000009", "RC", "000000000000", "RC", "000200000009",
                      QDate(2026, 3, 10), QDate(2026, 3, 10), 500, 0, -1);
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL) VALUES ('0000001','Ferreteria Sur','Belgrano 120',"
                               "'Rosario','2000')"));
    }
    void TearDown() override
    {
        // The hook, the mail objects, the profile and the installation code are globals that
        // outlive the fixture. Left set, they would carry this test's "MEGO" or its local server
        // into the next test.
        ConfirmacionDeRecibo::ResumenDeCuentaPorMail() = {};
        Correo::instalar(nullptr);
        Correo::instalarTransporte(nullptr);
        PerfilUsuario.clear();
        DatosGenerales.NMOD.clear();
        EmpresaDePrueba::TearDown();
    }
    // Adds one ledger row in currency 'L'. The ASSERT needs a function returning void, and when it
    // fails it leaves only this helper, so the caller goes on.
    void renglonCtacli(const char *cliente, const char *cabeza, const char *codCabeza,
                       const char *aplicado, const char *codAplicado, const char *nroReal,
                       const QDate &emision, const QDate &vencimiento, double total, double saldo,
                       int signo)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROREAL,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,SIGNO) VALUES "
                           "(?,?,?,?,?,?,?,?,'L',?,?,?)"),
            {QString::fromLatin1(cliente), QString::fromLatin1(cabeza),
             QString::fromLatin1(codCabeza), QString::fromLatin1(aplicado),
             QString::fromLatin1(codAplicado), QString::fromLatin1(nroReal), emision, vencimiento,
             total, saldo, signo}));
    }
    // The same name and address as the CLIENTES row of SetUp(), for calling Texto() without a
    // receipt. The fields go by position, with the postal code before the town. The province is
    // given here alone, since that row has none.
    static ResumenDeCuenta::Destinatario ferreteria()
    {
        return {QStringLiteral("0000001"),      QStringLiteral("Ferreteria Sur"),
                QStringLiteral("Belgrano 120"), QStringLiteral("2000"),
                QStringLiteral("Rosario"),      QStringLiteral("SANTA FE")};
    }
    // Fills in only the account, name, province and mail address. The street, postal code and town
    // are left out, so the "2000 - Rosario" expected in the mailed body has to come from the
    // CLIENTES row.
    static ReciboAceptado recibo(const QString &cuenta, const QString &mail)
    {
        ReciboAceptado r;
        r.sesion.ClienteCuenta = cuenta;
        r.sesion.ClienteReal = cuenta;
        r.sesion.NombreCliente = QStringLiteral("Ferreteria Sur");
        r.sesion.NombreProvincia = QStringLiteral("SANTA FE");
        r.sesion.MailRecibos = mail;
        return r;
    }
    // The company's SMTP server for the logged user's mail.
    void servidor(const ServidorSmtp &s)
    {
        ArchivoUsuarios::Usuario u;
        u.Nombre = QStringLiteral("COBRANZAS");
        u.Email = QStringLiteral("cobranzas@firma.com.ar");
        PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
        // The port is the one the test server is listening on, so the server must be up before
        // this is called. The profile and this row are both in place before the mail is installed.
        filaTablas(QStringLiteral("SI1710000000"),
                   QStringLiteral("127.0.0.1:") + QString::number(s.puerto()));
        CorreoUsuario::InstaloCorreo();
    }
};

// Compares the whole text line by line, so a change of one blank in a column fails. The total
// repeats the invoice's balance of 210, not 1210 - 1000 computed again from the rows.
TEST_P(ResumenPorMail, TheStatementListsEachOpenVoucherWithItsApplicationsAndTheTotal)
{
    const QString b = QStringLiteral(" ");
    // The first line holds a single blank, while each {} is a line with nothing in it. The two are
    // not interchangeable in the comparison.
    const QStringList esperado{
        b,
        QStringLiteral("Sr(es): Ferreteria Sur"),
        QStringLiteral("        Belgrano 120"),
        QStringLiteral("        2000 - Rosario"),
        QStringLiteral("        SANTA FE     Cliente Nro.: 0000001"),
        {},
        {},
        QStringLiteral("DE NUESTRA CONSIDERACION :"),
        QString(26, QLatin1Char(' ')) +
            QStringLiteral("Nos dirigimos a usted(s) con el objeto de enviarle(s)"),
        QStringLiteral("un resumen de vuestra cuenta corriente."),
        {},
        QStringLiteral("Nro. Interno  Comprobante    Emision  Vencimiento Descripción "
                       "        IMPORTE $           SALDO $"),
        QString(97, QLatin1Char('-')),
        QStringLiteral("0001-00000001 0001-00000045 02/03/2026 01/04/2026 FACTURA        "
                       "      1.210,00            210,00"),
        QStringLiteral("0002-00000007 0002-00000007 10/03/2026 10/03/2026 RECIBO         "
                       "     -1.000,00"),
        {},
        QString(97, QLatin1Char('=')),
        QString(64, QLatin1Char(' ')) + QStringLiteral("  T O T A L  ==>           210,00"),
        QString(97, QLatin1Char('=')),
        {},
        QStringLiteral("Sin otro particular, lo(s) saludamos muy atentamente."),
    };
    const QString texto = ResumenDeCuenta::Texto(ferreteria());
    // The text ends in a line break, so splitting it leaves one more empty element after the
    // closing sentence.
    EXPECT_EQ(texto.split(QStringLiteral("\r\n")), esperado + QStringList{QString()});
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(texto.count(QLatin1Char('\n')), texto.count(QStringLiteral("\r\n")));

    // A customer whose vouchers are all settled gets no statement.
    ResumenDeCuenta::Destinatario saldado = ferreteria();
    saldado.cuenta = QStringLiteral("0000002");
    EXPECT_TRUE(ResumenDeCuenta::Texto(saldado).isEmpty());
}

// Only the head rows are vouchers of the statement: an application row that holds a balance (as
// a ledger written by other means may) is listed under its voucher, never as one of its own,
// and the total counts it no more.
TEST_P(ResumenPorMail, AnApplicationRowHoldingABalanceIsNeitherAVoucherNorInTheTotal)
{
    const QString antes = ResumenDeCuenta::Texto(ferreteria());
    // Two empty texts would also compare equal, so the test first makes sure there is a statement.
    ASSERT_FALSE(antes.isEmpty());
    // Only the receipt's application row on the invoice has this APLICADO. Were its -1000 counted,
    // the total would no longer be 210 and the texts would differ.
    ejecuto(QStringLiteral("UPDATE CTACLI SET SALDOML = -1000 WHERE APLICADO = '000200000007'"));
    EXPECT_EQ(ResumenDeCuenta::Texto(ferreteria()), antes);
}

TEST_P(ResumenPorMail, APostedReceiptMailsTheStatementOnlyInItsInstallationAndOnlyWhenOpen)
{
    ServidorSmtp smtp{{}};
    ASSERT_TRUE(smtp.listo());
    servidor(smtp);
    // The receipt confirmation reaches the statement through the hook the funds windows'
    // registration installs.
    VentanasTesoreria::Registro();
    // A reference to the global hook itself, checked before use because calling an empty
    // std::function throws.
    auto &hook = ConfirmacionDeRecibo::ResumenDeCuentaPorMail();
    ASSERT_TRUE(hook);

    struct Caso
    {
        const char *instalacion, *cuenta, *mail;
        bool enviado;
    };
    // Each of the first three cases lacks one condition: the installation, the address, or an open
    // voucher. The last meets all three and is the only one mailed.
    const Caso casos[] = {
        {"", "0000001", "cliente@otra.com", false},
        {"MEGO", "0000001", "", false},
        {"MEGO", "0000002", "cliente@otra.com", false},
        {"MEGO", "0000001", "cliente@otra.com", true},
    };
    int enviados = 0;
    for (const Caso &c : casos) {
        DatosGenerales.NMOD = QString::fromLatin1(c.instalacion);
        hook(recibo(QString::fromLatin1(c.cuenta), QString::fromLatin1(c.mail)));
        enviados += c.enviado ? 1 : 0;
        // The server keeps what it has received, so the count expected is cumulative: 0, 0, 0 and
        // then 1. Checking inside the loop shows which case sent a mail it should not have.
        EXPECT_EQ(smtp.recibidos().size(), enviados) << c.instalacion << c.cuenta << c.mail;
    }
    // The cases that send nothing must also do so silently, with no dialog for the user.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    const QList<QJsonObject> recibidos = smtp.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    const QString mensaje = recibidos.first()[QStringLiteral("texto")].toString();
    EXPECT_TRUE(mensaje.contains(QStringLiteral("cliente@otra.com")));
    // The customer's name must not be put in front of the address as a display name.
    EXPECT_FALSE(mensaje.contains(QStringLiteral("Ferreteria Sur <")));
    const QString cuerpo = recibidos.first()[QStringLiteral("cuerpo")].toString();
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("Sr(es): Ferreteria Sur"))) << cuerpo.toStdString();
    // The leading blanks are part of the check: the columns must reach the customer with their
    // padding intact.
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("     -1.000,00")));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("2000 - Rosario")));
}

// Gives two addresses joined by a semicolon, the second with a display name. The account is open
// and the installation is the right one, so the address is the only reason left to refuse.
TEST_P(ResumenPorMail, AnAddressThatIsNotOneAddressIsRefusedWithItsMessageAndNothingIsSent)
{
    ServidorSmtp smtp{{}};
    ASSERT_TRUE(smtp.listo());
    servidor(smtp);
    DatosGenerales.NMOD = QStringLiteral("MEGO");
    ResumenDeCuenta::PorMail(
        recibo(QStringLiteral("0000001"), QStringLiteral("cliente@otra.com;Jefe <jefe@otra.com>")));
    EXPECT_TRUE(smtp.recibidos().isEmpty());
    // Has to be fatal, because first() below is not valid on an empty list.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.titulos(),
              QStringList{QStringLiteral("Enviar Resúmen de Cuenta por E-Mail")});
    EXPECT_FALSE(dialogos.mostrados().first().texto.isEmpty());
}

// TEST_P only defines the tests. They run once the suite is instantiated, here with the database
// engines as its parameter.
TMOX_MOTORES_DE_PRUEBA(ResumenPorMail);

} // namespace
