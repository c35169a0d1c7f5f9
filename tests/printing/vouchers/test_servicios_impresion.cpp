// The services around the line builder: per-rate totals, cash or credit boxes, the count of
// forms, the sizes of an item line (on SQLite and PostgreSQL), the prompts and the voucher mail.

#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "CorreoDePrueba.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "EnvioMailMAPI.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselImpresion.h"
#include "ServidorSmtpDePrueba.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// The 15 size labels of the test's curve, four characters each.
QString tallesDeLaCurva()
{
    // Every label is three characters or fewer, so leftJustified pads and never needs to cut.
    // Label k starts at 4 * k and the whole text is 15 * 4 = 60 characters; "XS", the ninth,
    // starts at 32.
    QString t;
    for (const char *talle :
         {"2", "4", "6", "8", "10", "12", "14", "16", "XS", "S", "M", "L", "XL", "XXL", "3XL"})
        t += QString::fromLatin1(talle).leftJustified(4);
    return t;
}

// The functions under test read the global DatosGenerales and report through the installed
// dialogs, so each test starts from blank general data with its own recorder of messages, and both
// are undone afterwards to keep one test's settings out of the next.
class ServiciosImpresion : public testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first because it would wipe the two decimals set below, which the
        // amounts test depends on: 100 / 3 is expected as 33.33.
        DatosGenerales = {};
        DatosGenerales.DecimalImporte = 2;
        Dialogos::instalar(&dialogos);
    }
    void TearDown() override
    {
        // Uninstalled here because the recorder is a member of the fixture and dies with it; the
        // installed pointer would otherwise outlive the object.
        Dialogos::instalar(nullptr);
        DatosGenerales = {};
    }
    DialogosDePrueba dialogos;
};

TEST_F(ServiciosImpresion, LasHojasReservanDosRenglonesSalvoEnFormulariosChicos)
{
    struct Caso
    {
        // The inputs, then what is expected in the three variables after the call. With 12 lines
        // two are reserved, so the first form takes 11 items and the next ones 10: 21 items fill
        // 11 + 10, and the 22nd opens a third. With 10 lines it is 9, 8, 8: 25 items fit three
        // forms and 26 need four. Forms of two lines or one reserve nothing: 5 items go as 3 + 2,
        // or as 2 + 1 + 1 + 1. Zero lines still give one form.
        int items, lineas;
        int lineasDespues, reservadas, hojas;
    };
    // -1: left as the caller had it. The first form holds one item line more than the others
    // (which begin with the carried total), so 21 lines at 12 fill two forms, and 25 at 10
    // three, as they print.
    for (const Caso &c : {Caso{25, 12, 10, 2, 3}, Caso{12, 12, 12, -1, -1}, Caso{0, 12, 12, -1, -1},
                          Caso{21, 12, 10, 2, 2}, Caso{22, 12, 10, 2, 3}, Caso{24, 10, 8, 2, 3},
                          Caso{25, 10, 8, 2, 3}, Caso{26, 10, 8, 2, 4}, Caso{5, 2, 2, 0, 2},
                          Caso{5, 1, 1, 0, 4}, Caso{5, 0, 0, 0, 1}}) {
        // The call changes its arguments in place, so it gets a copy of the line count. The other
        // two start at -1 because 0 is a real result for the reserved lines; a -1 afterwards
        // proves that the call left them alone, as when 12 items fit in 12 lines.
        int lineas = c.lineas, reservadas = -1, hojas = -1;
        CalculoHojasImpresion(c.items, lineas, reservadas, hojas);
        EXPECT_EQ(lineas, c.lineasDespues) << c.items << "/" << c.lineas;
        EXPECT_EQ(reservadas, c.reservadas) << c.items << "/" << c.lineas;
        EXPECT_EQ(hojas, c.hojas) << c.items << "/" << c.lineas;
    }
}

TEST_F(ServiciosImpresion, LosImportesDeUnItemVanALaTasaEnLaMonedaImpresa)
{
    // Each call receives both triples and its first argument, 1 or 2, chooses the one that is
    // added to. They are kept across the three calls, so the last check sees a sum and not just
    // one item.
    TotalesTasa primera{}, segunda{};
    // A local voucher printed in foreign currency is divided by the rate...
    AcumuloItemImpresion(1, QStringLiteral("L"), QStringLiteral("E"), 3, 100, 21, 0, primera,
                         segunda);
    // 100 / 3 rounds to 33.33 and 21 / 3 is exactly 7.
    EXPECT_EQ(primera, (TotalesTasa{33.33, 7, 0}));
    // ...a foreign one printed in local currency multiplied, into the second rate's triple.
    AcumuloItemImpresion(2, QStringLiteral("E"), QStringLiteral("L"), 1.5, 10.005, 2.1, 1, primera,
                         segunda);
    // 10.005 * 1.5 = 15.0075, which rounds up to 15.01; 2.1 * 1.5 = 3.15 and 1 * 1.5 = 1.5.
    EXPECT_EQ(segunda, (TotalesTasa{15.01, 3.15, 1.5}));
    // The same currency adds as it is.
    AcumuloItemImpresion(1, QStringLiteral("E"), QStringLiteral("E"), 3, 1, 1, 1, primera, segunda);
    // The rate of 3 is ignored here: 33.33 + 1, 7 + 1 and 0 + 1.
    EXPECT_EQ(primera, (TotalesTasa{34.33, 8, 1}));
}

TEST_F(ServiciosImpresion, ContadoCuandoEmisionYVencimientoCoinciden)
{
    // Twenty slots reach the two dates at 17 and 18 but not the boxes at 52 and 53, so the call
    // has to lengthen the list itself. The checks read with value(), which gives an empty string
    // past the end where at() would assert.
    QStringList etiquetas(20);
    etiquetas[17] = etiquetas[18] = QStringLiteral("01/03/26");
    MarcoContadoCtaCte(etiquetas);
    EXPECT_EQ(etiquetas.value(52), QStringLiteral("X"));
    EXPECT_TRUE(etiquetas.value(53).isEmpty());
    // The same list is used again on purpose: the cash box still holds its "X" from the first call
    // and must be cleared when the credit one is marked.
    etiquetas[18] = QStringLiteral("31/03/26");
    MarcoContadoCtaCte(etiquetas);
    EXPECT_TRUE(etiquetas.value(52).isEmpty());
    EXPECT_EQ(etiquetas.value(53), QStringLiteral("X"));
}

TEST_F(ServiciosImpresion, ElAvisoDeColocarElFormularioNombraLaImpresora)
{
    RegistroListado salida;
    // A logical printer that is not blank is a condition for the prompt; the last call below has
    // just spaces here and shows nothing, even though it asks for the prompt with "N".
    salida.Impresora = QStringLiteral("01");
    salida.Dispositivo = QStringLiteral("Matricial");
    AvisoColocarFormulario(QStringLiteral("N"), QStringLiteral("Original"),
                           QStringLiteral("(hoja 1)"), QStringLiteral("Facturas"), salida);
    // With no device the message falls back to the printer's name. The empty copy and sheet texts
    // of the next call must also drop out with their " de " and their spaces.
    salida.Dispositivo.clear();
    salida.NombreImpresora = QStringLiteral("Impresora del mostrador");
    AvisoColocarFormulario(QStringLiteral("N"), QString(), QString(), QStringLiteral("Facturas"),
                           salida);
    // No prompt asked for, or no logical printer: nothing shown.
    AvisoColocarFormulario(QStringLiteral("S"), QString(), QString(), QString(), salida);
    salida.Impresora = QStringLiteral("  ");
    AvisoColocarFormulario(QStringLiteral("N"), QString(), QString(), QString(), salida);
    // Four calls, two messages. This has to stop the test on failure, since at(0) and at(1) below
    // need both entries, and it must come before the questions further down, which add to the same
    // record.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(
        dialogos.mostrados().at(0).texto,
        QStringLiteral("Coloque el formulario de Original (hoja 1) en la impresora Matricial."));
    EXPECT_EQ(dialogos.mostrados().at(0).titulo, QStringLiteral("Facturas"));
    EXPECT_EQ(dialogos.mostrados().at(1).texto,
              QStringLiteral("Coloque el formulario en la impresora Impresora del mostrador."));

    // The answer is set before the question is asked, because the call returns with the reply
    // already taken.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(PreguntoImpresionCorrecta(QStringLiteral("Facturas")));
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(PreguntoImpresionCorrecta(QStringLiteral("Facturas")));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Impresión Correcta ?"));
}

// A mail program that refuses every mail.
class CorreoQueFalla final : public Correo::Interfaz
{
public:
    // Installs itself for as long as the object lives, so a test declares one as a local before
    // sending; the destructor removes it even if an ASSERT leaves the test early.
    CorreoQueFalla() { Correo::instalar(this); }
    ~CorreoQueFalla() override { Correo::instalar(nullptr); }
    std::optional<Correo::Fallo> enviar(const Correo::Envio &) override
    {
        // A returned Fallo is a refusal; an empty optional would mean that the mail went out.
        return Correo::Fallo{7, QStringLiteral("El servidor no responde.")};
    }
};

TEST_F(ServiciosImpresion, ElComprobanteSeMandaHastaSuUltimoRenglonConCrLf)
{
    CorreoDePrueba correo;
    // Five lines go in and three come out: trailing spaces are cut, leading ones stay because they
    // align the columns, the blank line in the middle is kept, and the blank ones at the end are
    // dropped. The line break in the subject turns into one space.
    EnvioComprobanteMail(QStringLiteral("a@x.com"), QStringLiteral("Factura\r\nBcc: b@x.com"),
                         {QStringLiteral("FACTURA A   "), QString(), QStringLiteral("  Total 10  "),
                          QStringLiteral("   "), QString()});
    ASSERT_EQ(correo.enviados.size(), 1);
    EXPECT_EQ(correo.enviados.first().destinatarios, QStringLiteral("a@x.com"));
    EXPECT_EQ(correo.enviados.first().asunto, QStringLiteral("Factura Bcc: b@x.com"));
    EXPECT_EQ(correo.enviados.first().cuerpo, QStringLiteral("FACTURA A\r\n\r\n  Total 10\r\n"));
    EXPECT_FALSE(correo.enviados.first().mostrar);

    // The installation that mails under the company's name.
    DatosGenerales.NMOD = QStringLiteral("DAST");
    DatosGenerales.NombreEmpresa = QStringLiteral("  Ferretería del Sur  ");
    EnvioComprobanteMail(QStringLiteral("a@x.com"), QStringLiteral("Factura"),
                         {QStringLiteral("uno"), QStringLiteral("dos")});
    ASSERT_EQ(correo.enviados.size(), 2);
    // The company name takes the place of the subject passed in, without its outer spaces.
    EXPECT_EQ(correo.enviados.last().asunto, QStringLiteral("Ferretería del Sur"));

    // No recipient, no body, or a body of one line: nothing goes.
    EnvioComprobanteMail(QStringLiteral("  "), QStringLiteral("Factura"),
                         {QStringLiteral("uno"), QStringLiteral("dos")});
    EnvioComprobanteMail(QStringLiteral("a@x.com"), QStringLiteral("Factura"), {});
    // The second line is blank and is dropped like any at the end, which leaves one line, too few
    // to send.
    EnvioComprobanteMail(QStringLiteral("a@x.com"), QStringLiteral("Factura"),
                         {QStringLiteral("uno"), QStringLiteral(" ")});
    // The count is still that of the two mails above, and no dialog appeared: an unsendable
    // voucher is skipped silently.
    EXPECT_EQ(correo.enviados.size(), 2);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(ServiciosImpresion, UnMailQueNoSaleMuestraElErrorDelCorreo)
{
    CorreoQueFalla correo;
    EnvioComprobanteMail(QStringLiteral("a@x.com"), QStringLiteral("Factura"),
                         {QStringLiteral("uno"), QStringLiteral("dos")});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Enviar Comprobante por E-Mail"));
    EXPECT_EQ(dialogos.mostrados().first().icono, Dialogos::Icono::Critico);
    // The wording is left open; what matters is that the critical box is not empty.
    EXPECT_FALSE(dialogos.mostrados().first().texto.isEmpty());
}

// A company whose general data start empty and are emptied again after the test.
class EmpresaSinDatos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so each
        // derived SetUp has to look for it before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        // After the base SetUp, so that nothing it may have put in the global is left.
        DatosGenerales = {};
    }
    void TearDown() override
    {
        DatosGenerales = {};
        EmpresaDePrueba::TearDown();
    }
};

class TallesImpresion : public EmpresaSinDatos
{
protected:
    void SetUp() override
    {
        EmpresaSinDatos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Two rows describe a curve: the one keyed by the code holds its name, and the one whose
        // key adds two spaces and "1" holds the labels as a single text.
        for (const auto &[clave, funcion] : std::initializer_list<std::pair<QString, QString>>{
                 {QStringLiteral("SI191NIN"), QStringLiteral("Niños talles chicos y grandes")},
                 {QStringLiteral("SI191NIN  1"), tallesDeLaCurva()}})
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                    ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                    ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    }
};

TEST_P(TallesImpresion, LaCurvaDelItemConSusCantidades)
{
    std::array<double, 15> cantidades{};
    // Just the first and last sizes have a quantity, to show that the thirteen zeros between them
    // print as blanks and still hold their columns.
    cantidades[0] = 3;
    cantidades[14] = 12;
    QStringList etiquetas(19);
    CargoTallesImpresion(QStringLiteral("NIN"), etiquetas, cantidades);
    // The name is cut at 20 characters, so the space after "chicos" is the last one kept.
    EXPECT_EQ(etiquetas.at(16), QStringLiteral("Niños talles chicos "));
    EXPECT_EQ(etiquetas.at(17), tallesDeLaCurva());
    EXPECT_EQ(etiquetas.at(18),
              QStringLiteral("   3") + QString(13 * 4, u' ') + QStringLiteral("  12"));

    // One installation prints them wider, each label right-aligned in six.
    DatosGenerales.NMOD = QStringLiteral("DREK");
    etiquetas = QStringList(19);
    CargoTallesImpresion(QStringLiteral("NIN"), etiquetas, cantidades);
    EXPECT_EQ(etiquetas.at(17).left(12), QStringLiteral("     2     4"));
    // "XS" is the ninth label, so at six characters each it starts at 8 * 6 = 48; the full line is
    // 15 * 6 = 90.
    EXPECT_EQ(etiquetas.at(17).mid(48, 6), QStringLiteral("    XS"));
    EXPECT_EQ(etiquetas.at(17).right(6), QStringLiteral("   3XL"));
    EXPECT_EQ(etiquetas.at(17).size(), 90);
    EXPECT_EQ(etiquetas.at(18),
              QStringLiteral("     3") + QString(13 * 6, u' ') + QStringLiteral("    12"));

    // An unknown curve leaves the name and labels alone.
    DatosGenerales.NMOD.clear();
    // A fresh list, since texts left from the previous call would hide whether this one wrote
    // anything.
    etiquetas = QStringList(19);
    CargoTallesImpresion(QStringLiteral("XX"), etiquetas, cantidades);
    EXPECT_TRUE(etiquetas.at(16).isEmpty());
    EXPECT_TRUE(etiquetas.at(17).isEmpty());
}

// The voucher mail through the program's own mail path to a real SMTP server: what arrives is
// what the voucher printed, from the user's address to the recipients given.
class CorreoDelComprobante : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The port is read from the server below, so it has to be up first.
        ASSERT_TRUE(m_servidor.listo());
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        ArchivoUsuarios::Usuario u;
        u.Nombre = QStringLiteral("VENTAS");
        u.Email = QStringLiteral("ventas@firma.com.ar");
        PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
        // The mail server's address is a row of TABLAS, as host:port. The port belongs to the
        // server started for this test, so the row is written at run time.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI1710000000', ") +
                RutinasBaseDatos::ComillasSQL(QStringLiteral("127.0.0.1:") +
                                              QString::number(m_servidor.puerto())) +
                QLatin1Char(')'));
        CorreoUsuario::InstaloCorreo();
    }
    // Google Test calls TearDown even when SetUp stopped early, so these steps must also work when
    // nothing was installed or set.
    void TearDown() override
    {
        Correo::instalar(nullptr);
        Correo::instalarTransporte(nullptr);
        PerfilUsuario.clear();
        qunsetenv("TMOX_REGISTRO");
        EmpresaDePrueba::TearDown();
    }

    QTemporaryDir m_dir;
    ServidorSmtp m_servidor{{}};
};

TEST_P(CorreoDelComprobante, LlegaAlServidorConSusRenglonesYSusDestinatarios)
{
    EnvioComprobanteMail(QStringLiteral("cliente@otra.com;compras@otra.com"),
                         QStringLiteral("Factura A 0001-00000042\r\nBcc: espia@x.com"),
                         {QStringLiteral("FACTURA A   "), QString(), QStringLiteral("  Total 10  "),
                          QStringLiteral("   ")});
    // Two recipients separated by a semicolon still make one message, with both in its envelope.
    const QList<QJsonObject> r = m_servidor.recibidos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("de")].toString(), QStringLiteral("ventas@firma.com.ar"));
    EXPECT_EQ(r[0][QStringLiteral("para")].toArray(),
              (QJsonArray{QStringLiteral("cliente@otra.com"), QStringLiteral("compras@otra.com")}));
    const QString texto = r[0][QStringLiteral("texto")].toString();
    // The subject's line break does not start a header of its own.
    EXPECT_TRUE(texto.contains(QStringLiteral("Subject: Factura A 0001-00000042 Bcc: espia@x.com")))
        << texto.toStdString();
    // The text "Bcc:" does arrive, but inside the subject; after a line break it would have been a
    // header that adds a recipient.
    EXPECT_FALSE(texto.contains(QStringLiteral("\nBcc:")));
    const QStringList cuerpo = r[0][QStringLiteral("cuerpo")].toString().split(QLatin1Char('\n'));
    // At least three, not exactly three: splitting at line breaks can leave empty pieces after the
    // last line. It also guards the three indexes below.
    ASSERT_GE(cuerpo.size(), 3) << r[0][QStringLiteral("cuerpo")].toString().toStdString();
    EXPECT_EQ(cuerpo[0], QStringLiteral("FACTURA A"));
    EXPECT_TRUE(cuerpo[1].isEmpty());
    EXPECT_EQ(cuerpo[2], QStringLiteral("  Total 10"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(CorreoDelComprobante, UnDestinatarioQueElServidorRechazaSeMuestra)
{
    ServidorSmtp rechaza({QStringLiteral("--rechazo"), QStringLiteral("malo@x.com")});
    ASSERT_TRUE(rechaza.listo());
    // The fixture has already installed the mail, so this works because the address is looked up
    // afterwards, when the mail is sent. The fixture's own server would not refuse this recipient.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = ") +
            RutinasBaseDatos::ComillasSQL(QStringLiteral("127.0.0.1:") +
                                          QString::number(rechaza.puerto())) +
            QStringLiteral(" WHERE CLAVE = 'SI1710000000'"));
    EnvioComprobanteMail(QStringLiteral("malo@x.com"), QStringLiteral("Factura"),
                         {QStringLiteral("uno"), QStringLiteral("dos")});
    EXPECT_TRUE(rechaza.recibidos().isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Enviar Comprobante por E-Mail"));
    EXPECT_FALSE(dialogos.mostrados()[0].texto.isEmpty());
}

// The body of a TEST_P runs only once its suite is instantiated, so a new fixture of this kind
// needs its own line like this one.
TMOX_MOTORES_DE_PRUEBA(CorreoDelComprobante);

TMOX_MOTORES_DE_PRUEBA(TallesImpresion);

// The total in words over the widths a copy's format gives its lines ("26", "27", "28" of its
// foot section): only the lines asked for are written, and on a Paraguayan form each is filled
// to its width with "-".
class ImporteEnLetrasImpresion : public EmpresaSinDatos
{
protected:
    void SetUp() override
    {
        EmpresaSinDatos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each text carries the quotes and comma that split it in two SQL values: '%1' becomes
        // 'SI641FMTP001', '0001A2630'. The last four digits are the line's code and its width, so
        // 26 gets 30 characters, 27 gets 30 and 28 gets 20.
        for (const char *fila : {"SI641FMTP001', '0001A2630", "SI641FMTP002', '0002A2730",
                                 "SI641FMTP003', '0003A2820"})
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('%1')")
                        .arg(QLatin1String(fila)));
    }
    // The texts after the amount in words of `importe` in `cuantas` lines from slot 26.
    static QStringList enLetras(double importe, int cuantas)
    {
        // All slots start with a marker text, so a slot that was written, even with blanks, can be
        // told from one left alone.
        QStringList t(40, QStringLiteral("sin tocar"));
        ImporteEnLetrasFormato(importe, QString(), QString(), QStringLiteral("SI641FMTP"), "262728",
                               t, 26, cuantas);
        return t;
    }
};

TEST_P(ImporteEnLetrasImpresion, SoloLasLineasPedidasYEnParaguayLlenasConGuiones)
{
    QStringList t = enLetras(987654321.45, 3);
    EXPECT_FALSE(t.at(26).trimmed().isEmpty());
    EXPECT_FALSE(t.at(27).trimmed().isEmpty()) << "the amount takes more than one line";
    EXPECT_EQ(t.at(25), QStringLiteral("sin tocar"));
    EXPECT_EQ(t.at(29), QStringLiteral("sin tocar")) << "a fourth line was not asked for";
    for (int k = 26; k <= 28; ++k)
        EXPECT_FALSE(t.at(k).contains(u'-')) << k;
    // Asking for a fourth line writes slot 29 although the format names just three, which shows
    // that the count passed in sets the limit.
    EXPECT_NE(enLetras(987654321.45, 4).at(29), QStringLiteral("sin tocar"));

    // Set after the first call, so `t` keeps the lines without dashes to compare with below.
    DatosGenerales.PAIS = QStringLiteral("P");
    const QStringList p = enLetras(987654321.45, 3);
    const int anchos[] = {30, 30, 20};
    for (int k = 0; k < 3; ++k) {
        const QString &linea = p.at(26 + k);
        SCOPED_TRACE(linea.toStdString());
        EXPECT_EQ(linea.size(), anchos[k]);
        // Taking the filling off the end must leave the same words as without it, which proves
        // that the dashes do not change where the amount is split between lines.
        QString palabras = linea;
        while (palabras.endsWith(u'-'))
            palabras.chop(1);
        EXPECT_FALSE(palabras.endsWith(u' ')) << "the words' spaces give way to the dashes";
        EXPECT_EQ(palabras.trimmed(), t.at(26 + k).trimmed());
    }
    // The filling stops at the lines asked for too.
    EXPECT_EQ(p.at(29), QStringLiteral("sin tocar"));
}

TMOX_MOTORES_DE_PRUEBA(ImporteEnLetrasImpresion);

} // namespace
