// A record's images and attachments: the files of its stems in a temporary images folder, the
// party that a record key names and its mail accounts on each engine, and the programs the
// window starts (fake xdg-open and xdg-email on PATH recording their arguments).

#include "Conexiones.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "EnvioMailMAPI.h"
#include "FRMSeleccionarImagen.h"
#include "ImagenesAdjuntos.h"
#include "ParametrosConsulta.h"
#include "ProgramaFalso.h"
#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two temporary folders: the images folder under test and one outside it that holds the target of
// a link. QTemporaryDir deletes both with the object, so paths taken from ruta() hold only while
// the Carpeta lives.
class Carpeta
{
public:
    Carpeta()
    {
        // CC10.jpg begins with the stem CC1 but belongs to another record, and aa1.TXT differs
        // from AA1 only in case; both are there to test how stems are matched.
        for (const char *n : {"CC1.jpg", "CC1.pdf", "CC10.jpg", "AA1.doc", "aa1.TXT", "OTRO.jpg"})
            crea(QString::fromLatin1(n));
        QDir().mkpath(m_fuera.path());
        // The unnamed QFile creates the file and closes it at the end of the statement. The target
        // has to exist, so that the link is refused for where it leads and not for being broken.
        QFile(m_fuera.filePath(QStringLiteral("secreto.txt"))).open(QIODevice::WriteOnly);
        QFile::link(m_fuera.filePath(QStringLiteral("secreto.txt")),
                    m_dir.filePath(QStringLiteral("CC1.lnk")));
    }
    // The trailing slash lets callers append a file name directly.
    QString ruta() const { return m_dir.path() + QLatin1Char('/'); }
    void crea(const QString &nombre) const
    {
        QFile f(m_dir.filePath(nombre));
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_fuera;
};

TEST(ImagenesAdjuntos, TheFilesOfTheStemsInsideTheFolder)
{
    const Carpeta carpeta;
    struct Caso
    {
        // Stems are separated by semicolons, as in a record key.
        const char *stems;
        QStringList archivos;
    };
    // Files come back in the order of the stems, so CC1's precede AA1's. A stem must match the
    // whole base name: CC1 leaves out CC10.jpg. The empty stem in ";OTRO" adds nothing, a stem
    // with a path gives nothing even though OTRO.jpg is in the folder, and "CC*" is not expanded
    // as a wildcard.
    const std::vector<Caso> casos = {
        // A link that leads out of the folder is not listed.
        {"CC1", {QStringLiteral("CC1.jpg"), QStringLiteral("CC1.pdf")}},
        {"CC1;AA1",
         {QStringLiteral("CC1.jpg"), QStringLiteral("CC1.pdf"), QStringLiteral("AA1.doc"),
          QStringLiteral("aa1.TXT")}},
        {";OTRO", {QStringLiteral("OTRO.jpg")}},
        {"../OTRO", {}},
        {"sub/OTRO", {}},
        {"..\\OTRO", {}},
        {"CC*", {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ImagenesAdjuntos::Archivos(carpeta.ruta(), QString::fromLatin1(c.stems)),
                  c.archivos)
            << c.stems;
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(
        ImagenesAdjuntos::Archivos(carpeta.ruta() + QStringLiteral("falta/"), QStringLiteral("CC1"))
            .isEmpty());
}

TEST(ImagenesAdjuntos, NewDocumentKindsAndTheKeysParty)
{
    // A kind is offered only while the record has no file of it. CC1.DOCX counts as the Word
    // document despite its capitals and newer extension, and CC1.txt takes the text kind, which
    // leaves the spreadsheet.
    EXPECT_EQ(ImagenesAdjuntos::DocumentosNuevos(ImagenesAdjuntos::Extensiones(
                  {QStringLiteral("CC1.DOCX"), QStringLiteral("CC1.txt")})),
              QStringList{QStringLiteral("Hoja de Cálculo Microsoft Excel (xls)")});
    EXPECT_EQ(ImagenesAdjuntos::DocumentosNuevos({}).size(), 3);
    struct Caso
    {
        const char *clave;
        const char *tipo;
        const char *codigo;
    };
    // A single letter C or P is followed directly by the code. Longer keys have a two-letter
    // prefix that picks the party, with the code running to the first dash: CC12-00010000005-F1
    // gives C and 12. CR is the exception, taking its code from the second part, so CR9-44-x gives
    // P and 44. Unknown prefixes leave both fields empty.
    for (const Caso &c : std::initializer_list<Caso>{{"C123", "C", "123"},
                                                     {"P77", "P", "77"},
                                                     {"A1", "", ""},
                                                     {"CC12-00010000005-F1", "C", "12"},
                                                     {"SR4-1", "C", "4"},
                                                     {"OC55-1", "P", "55"},
                                                     {"CP56-1", "P", "56"},
                                                     {"CR9-44-x", "P", "44"},
                                                     {"XX1-2", "", ""}}) {
        const ImagenesAdjuntos::Parte p =
            ImagenesAdjuntos::ParteDeClave(QString::fromLatin1(c.clave));
        // QString compares null and empty as equal, so either passes where nothing is expected.
        EXPECT_EQ(p.tipo, QString::fromLatin1(c.tipo)) << c.clave;
        EXPECT_EQ(p.codigo, QString::fromLatin1(c.codigo)) << c.clave;
    }
}

TEST(ImagenesAdjuntos, OpeningIsAnArgumentListNeverACommandLine)
{
    const Carpeta carpeta;
    const QString txt = carpeta.ruta() + QStringLiteral("aa1.TXT");
    const QString jpg = carpeta.ruta() + QStringLiteral("CC1.jpg");
    struct Caso
    {
        const char *archivo;
        const char *editor;
        QString programa;
        QStringList argumentos;
    };
    // The editor is used for the text file only, and xdg-open when none is set or the file is of
    // another kind. The editor's text stays whole as the program name, spaces and semicolon
    // included, and the file is one argument. Names that lead out of the folder, directly or
    // through the link, give an empty order.
    const std::vector<Caso> casos = {
        {"aa1.TXT", "mi editor; rm -rf /", QStringLiteral("mi editor; rm -rf /"), {txt}},
        {"aa1.TXT", "", QStringLiteral("xdg-open"), {txt}},
        {"CC1.jpg", "gedit", QStringLiteral("xdg-open"), {jpg}},
        {"../CC1.jpg", "", {}, {}},
        {"CC1.lnk", "", {}, {}},
    };
    for (const Caso &c : casos) {
        const ImagenesAdjuntos::Orden o = ImagenesAdjuntos::OrdenApertura(
            carpeta.ruta(), QString::fromLatin1(c.archivo), QString::fromUtf8(c.editor));
        EXPECT_EQ(o.programa, c.programa) << c.archivo;
        EXPECT_EQ(o.argumentos, c.argumentos) << c.archivo;
    }
    // The label up to the equals sign is dropped, blanks are trimmed and an account without
    // addresses adds no empty entry.
    EXPECT_EQ(ImagenesAdjuntos::Destinatarios({QStringLiteral("Pedidos= a@x.com "),
                                               QStringLiteral("Otros="),
                                               QStringLiteral("Recibos=b@y.com;c@z.com")}),
              QStringLiteral("a@x.com;b@y.com;c@z.com"));
}

class Adjuntos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // The return in a skipped or failed base SetUp leaves only that function, so it has to be
        // checked here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", m_registro.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        RutaImagenes = m_carpeta.ruta();
        // ZZ goes in before AP so that the order of insertion differs from the order expected by
        // kind. C2's row must never appear among C1's accounts.
        for (const char *s : {
                 "INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES ('C1','ZZ','otro@x.com')",
                 "INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES ('C1','AP','a@x.com')",
                 "INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES ('P1','OC','c@z.com')",
                 "INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES ('C2','RC','r@x.com')",
             })
            ejecuto(QString::fromLatin1(s));
        // The value is bound as a parameter because it holds real line breaks, of both styles.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES (?,?,?)"),
            {QStringLiteral("C1"), QStringLiteral("PD"),
             QStringLiteral("p1@x.com\r\np2@x.com\nq@x.com")}));
    }
    // These settings are global to the process and would reach the next test. The mail sender
    // matters most: the window test runs once per engine and expects its first mail to fail for
    // want of one.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        RutaImagenes.clear();
        Correo::instalar(nullptr);
        EmpresaDePrueba::TearDown();
    }
    static QStringList textos(const QListWidget &lista)
    {
        QStringList t;
        for (int i = 0; i < lista.count(); ++i)
            t << lista.item(i)->text();
        return t;
    }
    // What the fake program was handed, once it has run.
    static QStringList espero(const ProgramaFalso &programa)
    {
        // The program is a separate process, so its arguments appear some time after the start.
        // The wait ends when the list is not empty, so it suits only programs started with at
        // least one argument. ASSERT_TRUE would not compile in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !programa.argumentos().isEmpty(); }, 30000));
        return programa.argumentos();
    }

    Carpeta m_carpeta;
    QTemporaryDir m_registro;
};

TEST_P(Adjuntos, AccountsOfThePartyInTheOrderOfTheirKind)
{
    // ZZ is not a known kind and falls under Otros, at the end. The line breaks stored in the PD
    // row come back as semicolons, giving one entry with three addresses.
    EXPECT_EQ(ImagenesAdjuntos::CuentasMail({QStringLiteral("C"), QStringLiteral("C1")}),
              (QStringList{QStringLiteral("Aviso de Pago=a@x.com"),
                           QStringLiteral("Pedidos=p1@x.com;p2@x.com;q@x.com"),
                           QStringLiteral("Otros=otro@x.com")}));
    EXPECT_EQ(ImagenesAdjuntos::CuentasMail({QStringLiteral("P"), QStringLiteral("P1")}),
              QStringList{QStringLiteral("Ordenes de Compra=c@z.com")});
    // The quotes must be taken as part of the code. Pasted into the SQL text, this value would
    // make the condition true and return P1's account.
    EXPECT_TRUE(
        ImagenesAdjuntos::CuentasMail({QStringLiteral("P"), QStringLiteral("C1' OR '1'='1")})
            .isEmpty());
    EXPECT_TRUE(ImagenesAdjuntos::CuentasMail({}).isEmpty());
}

TEST_P(Adjuntos, TheWindowListsOpensAndMailsTheRecordsFiles)
{
    // Set before the window is built, since the constructor takes the key and clears it. The
    // prefix CC and the code C1 come from the first stem, CCC1-0001-F1, which is why C1's three
    // accounts are listed below.
    CodigoConsulta = QStringLiteral("CCC1-0001-F1;AA1");
    m_carpeta.crea(QStringLiteral("CCC1-0001-F1.xls"));
    FRMSeleccionarImagen ventana;
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    auto *archivos = ventana.findChild<QListWidget *>(QStringLiteral("LSTArchivos"));
    EXPECT_EQ(textos(*archivos),
              (QStringList{QStringLiteral("CCC1-0001-F1.xls"), QStringLiteral("AA1.doc"),
                           QStringLiteral("aa1.TXT")}));
    // The xls, doc and txt files already cover the three kinds, so no new document is offered.
    EXPECT_TRUE(
        textos(*ventana.findChild<QListWidget *>(QStringLiteral("LSTDocumentos"))).isEmpty());
    EXPECT_EQ(textos(*ventana.findChild<QListWidget *>(QStringLiteral("LSTMails"))).size(), 3);
    {
        ProgramaFalso abridor(QStringLiteral("xdg-open"));
        ventana.AbreArchivo(QStringLiteral("AA1.doc"));
        EXPECT_EQ(espero(abridor), QStringList{m_carpeta.ruta() + QStringLiteral("AA1.doc")});
    }
    {
        ProgramaFalso editor(QStringLiteral("editor-de-prueba"));
        // From here on the text file goes to this editor instead of xdg-open.
        Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Editor"),
                                QStringLiteral("editor-de-prueba"));
        ventana.AbreArchivo(QStringLiteral("aa1.TXT"));
        EXPECT_EQ(espero(editor), QStringList{m_carpeta.ruta() + QStringLiteral("aa1.TXT")});
    }
    // A missing attachment gives a message.
    {
        ProgramaFalso abridor(QStringLiteral("xdg-open"));
        ventana.AbreArchivo(QStringLiteral("../x.jpg"));
        // Nothing has cleared the dialogs yet, so a count of one also shows that the two earlier
        // openings raised none.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(abridor.argumentos().isEmpty());
    }
    // The mail goes through the desktop's program with the chosen files and accounts; a mail
    // that could not go out is reported.
    archivos->item(0)->setSelected(true);
    archivos->item(1)->setSelected(true);
    auto *cuentas = ventana.findChild<QListWidget *>(QStringLiteral("LSTMails"));
    // Item 1 is Pedidos, after Aviso de Pago, and holds three addresses.
    cuentas->item(1)->setSelected(true);
    dialogos.olvido();
    ventana.findChild<QPushButton *>(QStringLiteral("CMDEnviarMail"))->click();
    // No mail sender is installed at this point, so the click ends in a critical message.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Critico);
    CorreoUsuario::InstaloCorreo();
    ProgramaFalso correo(QStringLiteral("xdg-email"));
    dialogos.olvido();
    // The selections made before the failed attempt are still in place and are used again.
    ventana.findChild<QPushButton *>(QStringLiteral("CMDEnviarMail"))->click();
    // Read without espero(), so this counts on the program having run by the time click() returns.
    const QStringList argumentos = correo.argumentos();
    EXPECT_TRUE(argumentos.contains(m_carpeta.ruta() + QStringLiteral("CCC1-0001-F1.xls")));
    EXPECT_TRUE(argumentos.contains(m_carpeta.ruta() + QStringLiteral("AA1.doc")));
    // contains() compares whole arguments, so each address must be passed on its own and not
    // joined to the others of its account.
    EXPECT_TRUE(argumentos.contains(QStringLiteral("p1@x.com")));
    EXPECT_FALSE(argumentos.contains(QStringLiteral("a@x.com")));
}

TEST_P(Adjuntos, NewDocumentsStartTheWorkstationsPrograms)
{
    CodigoConsulta = QStringLiteral("CC7");
    FRMSeleccionarImagen ventana;
    auto *documentos = ventana.findChild<QListWidget *>(QStringLiteral("LSTDocumentos"));
    // No file has the stem CC7, so all three kinds are offered. The rows used below depend on this
    // count.
    ASSERT_EQ(documentos->count(), 3);
    ProgramaFalso planilla(QStringLiteral("planilla-de-prueba"));
    // Unlike the editor setting, this one is split into a program and its arguments, and the
    // quotes keep "hoja 1" together as one.
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("NuevaPlanilla"),
                            QStringLiteral("planilla-de-prueba --nueva \"hoja 1\""));
    documentos->setCurrentRow(2);
    QTest::keyClick(documentos, Qt::Key_Return);
    EXPECT_EQ(espero(planilla), (QStringList{QStringLiteral("--nueva"), QStringLiteral("hoja 1")}));
    // A program that does not exist makes the start fail, which must end in a message naming the
    // chosen kind.
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("NuevoDocumento"),
                            QStringLiteral("/no/existe/procesador"));
    documentos->setCurrentRow(1);
    QTest::keyClick(documentos, Qt::Key_Return);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // Only the start and end of the text are checked, leaving the error's own number and wording
    // free.
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("Error Nº: ")));
    EXPECT_TRUE(dialogos.mostrados()[0].texto.endsWith(
        QStringLiteral("Archivo: Documento de Microsoft Word (doc)")));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Nuevo Documento"));
}

// TEST_P bodies run only once their suite is instantiated with parameters, and nothing else here
// does that for Adjuntos.
TMOX_MOTORES_DE_PRUEBA(Adjuntos);

} // namespace
