// "Opciones de Salida" offscreen: the destinations each mode and profile offers, what the
// workstation remembers, the checks of acceptance, the output file's name and the printer's
// margin.

#include "ArchivoUsuarios.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "FRMSalida.h"
#include "ImpresorasEstacion.h"
#include "ParametrosConsulta.h"
#include "Registro.h"
#include "RegistroListado.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens the output options window as a listing would, works its controls by object name, and
// checks what acceptance leaves behind. The mode goes in through CodigoConsulta, which the window
// empties and later sets to ACEPTAR; the choices come out in ListadoGlobal. What is remembered
// goes to the registry, mostly in the section named here, and to parameter 00139 for the file
// name. Profile, program versions, preselection and registry must be set before the window is
// opened, so each case builds a new one.
const QString kVarios = QStringLiteral("Varios");

// Starts each test with full rights, no spreadsheet or word processor, and one printer, 01,
// enabled at this workstation. Tests then change only what they are about.
class OpcionesDeSalida : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_excel = VersionExcel;
        m_word = VersionWord;
        // Zero stands for a program that is not installed; with a spreadsheet version above zero
        // the list gains the EE destination.
        VersionExcel = 0;
        VersionWord = 0;
        perfil("SSS");
        definoMatricial();
        // Defining the printer is not enough: the workstation's registry must also hold its name
        // for I01 to be offered.
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        // The window writes its result in this shared object, so values of an earlier test would
        // pass for its own.
        ListadoGlobal = RegistroListado{};
    }
    void TearDown() override
    {
        VersionExcel = m_excel;
        VersionWord = m_word;
        PerfilUsuario.clear();
        SalidaPreseleccionada.clear();
        EstacionDePrueba::TearDown();
    }

    // The user's rights of screen, files and printers (profile characters 30 to 32).
    static void perfil(const char *derechos)
    {
        // The rights are found by position: the name is padded to 29 characters so that the three
        // letters fall on 30, 31 and 32, with the mail field after them.
        PerfilUsuario = QStringLiteral("VENTAS").leftJustified(29, QLatin1Char(' ')) +
                        QString::fromLatin1(derechos) +
                        QStringLiteral("ventas@firma.com.ar").leftJustified(30, QLatin1Char(' '));
    }

    // The window as a listing opens it, in the mode given.
    std::unique_ptr<FRMSalida> abro(const QString &modo = {})
    {
        CodigoConsulta = modo;
        auto v = std::make_unique<FRMSalida>();
        // Shown without an event loop of its own, so the call returns and the test can work the
        // controls.
        v->show();
        return v;
    }
    template <class Control> static Control *hijo(FRMSalida &v, const char *nombre)
    {
        // Answers null when no child has that name and type, and the callers use the result
        // directly.
        return v.findChild<Control *>(QLatin1String(nombre));
    }
    static QGroupBox *marco(FRMSalida &v, const QString &titulo)
    {
        for (QGroupBox *m : v.findChildren<QGroupBox *>())
            if (m->title() == titulo)
                return m;
        return nullptr;
    }
    static QStringList valores(FRMSalida &v)
    {
        // The destinations are compared by the data of each entry, such as CC or I01, not by the
        // text the user reads.
        auto *combo = hijo<QComboBox>(v, "COMImpresoras");
        QStringList l;
        for (int i = 0; i < combo->count(); ++i)
            l << combo->itemData(i).toString();
        return l;
    }
    static QString elegida(FRMSalida &v)
    {
        return hijo<QComboBox>(v, "COMImpresoras")->currentData().toString();
    }
    static void elijo(FRMSalida &v, const QString &valor)
    {
        auto *combo = hijo<QComboBox>(v, "COMImpresoras");
        // A value that is not offered gives index -1, which leaves the combo with nothing
        // selected; the value must be in the list for the mode opened.
        combo->setCurrentIndex(combo->findData(valor));
    }
    static void acepto(FRMSalida &v) { hijo<QPushButton>(v, "CMDAceptar")->click(); }

    qint32 m_excel = 0;
    qint32 m_word = 0;
};

TEST_P(OpcionesDeSalida, LasSalidasSegunElModoYLosDerechos)
{
    struct Caso
    {
        const char *derechos;
        const char *modo;
        qint32 excel;
        QStringList valores;
        bool opciones;
        bool cancelar;
    };
    const QStringList archivos{QStringLiteral("CC"), QStringLiteral("RR"), QStringLiteral("TT")};
    // Each N takes away its own group: the first letter PP, the second the three file outputs and
    // AA, the third the printers. In the mode AI both entries are subject to the rights, while the
    // single letter A keeps AA even with NNN.
    const Caso casos[] = {
        {"SSS", "", 0, QStringList{"PP"} + archivos + QStringList{"AA", "I01"}, true, true},
        {"SSS", "", 97, QStringList{"PP", "EE"} + archivos + QStringList{"AA", "I01"}, true, true},
        {"NSS", "", 0, archivos + QStringList{"AA", "I01"}, true, true},
        {"SNS", "", 0, {"PP", "I01"}, true, true},
        {"SSN", "", 0, QStringList{"PP"} + archivos + QStringList{"AA"}, true, true},
        {"SSS", "AI", 0, {"AA", "I01"}, true, true},
        // One letter only, or the printer modes: the profile takes nothing away.
        {"NNN", "A", 0, {"AA"}, true, true},
        {"SSN", "Y", 0, {"I01"}, false, true},
        {"SSN", "X", 0, {"I01"}, false, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.derechos) + "/" + caso.modo + "/" +
                     std::to_string(caso.excel));
        perfil(caso.derechos);
        VersionExcel = caso.excel;
        const auto v = abro(QString::fromLatin1(caso.modo));
        // The mode is consumed on opening, so CodigoConsulta can later carry the answer.
        EXPECT_TRUE(CodigoConsulta.isEmpty());
        EXPECT_EQ(valores(*v), caso.valores);
        // Modes X and Y both lock the options; only X also takes away the cancel button.
        EXPECT_EQ(marco(*v, QStringLiteral("Opciones"))->isEnabled(), caso.opciones);
        EXPECT_EQ(hijo<QPushButton>(*v, "CMDCancelar")->isEnabled(), caso.cancelar);
    }
}

// The program's PDF printer is offered by a workstation that has no printer of its own and has
// marked none; a Windows printer that the workstation lacks is not.
TEST_P(OpcionesDeSalida, LaImpresoraPdfSeOfreceSinImpresorasEnLaEstacion)
{
    defino(QStringLiteral("03"), 0,
           {{1, QStringLiteral("Archivo PDF")},
            {36, QStringLiteral("9")},
            {37, QStringLiteral("PDF")}});
    defino(
        QStringLiteral("04"), 0,
        {{1, QStringLiteral("Laser")}, {36, QStringLiteral("9")}, {37, QStringLiteral("Laser")}});
    // Printer 04 is enabled in the registry and still not listed, while 03 is listed without being
    // enabled.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("04"), QStringLiteral("Laser"), {});
    const auto v = abro(QStringLiteral("I"));
    EXPECT_EQ(valores(*v), (QStringList{QStringLiteral("I01"), QStringLiteral("I03")}));
    auto *combo = hijo<QComboBox>(*v, "COMImpresoras");
    // The entry's text joins the printer's number, the WIN mark and its name; index 1 is the
    // second entry, I03.
    EXPECT_EQ(combo->itemText(1), QStringLiteral("03 WIN Archivo PDF"));
}

TEST_P(OpcionesDeSalida, LoQueRecuerdaLaEstacion)
{
    struct Caso
    {
        const char *nombre;
        const char *guardada;
        const char *certificados;
        const char *preseleccionada;
        const char *elegida;
    };
    // A request from the listing wins over the remembered destination. A remembered one that is no
    // longer offered, EE here with no spreadsheet, falls back to the first of the list, PP. CR is
    // not a destination itself: it makes the window use the certificates' memory, AA.
    const Caso casos[] = {
        {"la ultima salida", "RR", "", "", "RR"},
        {"una planilla que ya no se ofrece", "EE", "", "", "PP"},
        {"la que pide el listado", "RR", "", "TT", "TT"},
        {"la de los certificados", "RR", "AA", "CR", "AA"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Registry::GraboRegistro(kVarios, QStringLiteral("Impresora"),
                                QString::fromLatin1(caso.guardada));
        Registry::GraboRegistro(kVarios, QStringLiteral("Impresora Certificados"),
                                QString::fromLatin1(caso.certificados));
        SalidaPreseleccionada = QString::fromLatin1(caso.preseleccionada);
        const auto v = abro();
        EXPECT_EQ(elegida(*v), QString::fromLatin1(caso.elegida));
        // Emptied on opening, so that one listing's request does not decide the output of the
        // next.
        EXPECT_TRUE(SalidaPreseleccionada.isEmpty());
    }
    // The certificates keep their own memory.
    Registry::GraboRegistro(kVarios, QStringLiteral("Impresora Certificados"), {});
    SalidaPreseleccionada = QStringLiteral("CR");
    auto v = abro();
    elijo(*v, QStringLiteral("CC"));
    hijo<QLineEdit>(*v, "TXTArchivo")->setText(m_dir.filePath(QStringLiteral("cert")));
    acepto(*v);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("ACEPTAR"));
    EXPECT_EQ(Registry::LeoRegistro(kVarios, QStringLiteral("Impresora Certificados")),
              QStringLiteral("CC"));
    // Still the RR stored by the last case of the loop: accepting for certificates does not touch
    // the general memory.
    EXPECT_EQ(Registry::LeoRegistro(kVarios, QStringLiteral("Impresora")), QStringLiteral("RR"));

    // The lines per screen page, kept within 6 to 72.
    for (const auto &[guardadas, mostradas] :
         {std::pair{"100", "72"}, std::pair{"40", "40"}, std::pair{"", "72"}}) {
        Registry::GraboRegistro(kVarios, QStringLiteral("LineasPantalla"),
                                QString::fromLatin1(guardadas));
        v = abro();
        elijo(*v, QStringLiteral("PP"));
        EXPECT_EQ(hijo<QLineEdit>(*v, "TXTLineas")->text(), QString::fromLatin1(mostradas));
        elijo(*v, QStringLiteral("AA"));
        // The lines per page belong to the screen, so choosing another destination empties the
        // box.
        EXPECT_TRUE(hijo<QLineEdit>(*v, "TXTLineas")->text().isEmpty());
    }
}

TEST_P(OpcionesDeSalida, AceptarRechazaLoQueNoSirveSinGuardarNada)
{
    struct Caso
    {
        const char *nombre;
        const char *modo;
        const char *valor;
        std::vector<std::pair<const char *, QString>> campos; // in the order typed
        const char *foco;
        QString mensaje; // empty: none
    };
    // Creates an empty file for the last case. The temporary QFile closes it at the end of the
    // statement.
    QFile(m_dir.filePath(QStringLiteral("existe.csv"))).open(QIODevice::WriteOnly);
    // Each case breaks one rule and names the box that must get the focus. Pages have to keep
    // first number <= from <= to: 3 is refused with a first page of 5, and 6 with a start of 7. In
    // the last case existe.xls is typed, but the file tested is existe.csv, since the extension is
    // changed before looking for it.
    const Caso casos[] = {
        {"sin salidas",
         "Q",
         "",
         {},
         "COMImpresoras",
         QStringLiteral("No se ha seleccionado ninguna opción de salida")},
        {"hoja inicial cero", "", "PP", {{"TXTNroHoja", QStringLiteral("0")}}, "TXTNroHoja", {}},
        {"desde antes de la inicial",
         "",
         "PP",
         {{"TXTNroHoja", QStringLiteral("5")}, {"TXTHojaInicial", QStringLiteral("3")}},
         "TXTHojaInicial",
         {}},
        {"hasta antes de desde",
         "",
         "PP",
         {{"TXTHojaInicial", QStringLiteral("7")}, {"TXTHastaHoja", QStringLiteral("6")}},
         "TXTHastaHoja",
         {}},
        {"cinco lineas",
         "",
         "PP",
         {{"TXTLineas", QStringLiteral("5")}},
         "TXTLineas",
         QStringLiteral("Cantidad de Lineas Erróneo. Debe estar en el rango de 6 a 72.")},
        {"sin archivo", "", "CC", {{"TXTArchivo", QStringLiteral("  ")}}, "TXTArchivo", {}},
        {"solo la carpeta",
         "",
         "TT",
         {{"TXTArchivo", m_dir.path() + QLatin1Char('/')}},
         "TXTArchivo",
         QStringLiteral("No se ha Ingresado el Nombre del Archivo.")},
        {"un archivo que existe y no se borra",
         "",
         "CC",
         {{"TXTArchivo", m_dir.filePath(QStringLiteral("existe.xls"))}},
         "TXTArchivo",
         QStringLiteral("El archivo ") + m_dir.filePath(QStringLiteral("existe")) +
             QStringLiteral(".csv ya Existe. Desea Borrarlo ?.")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos.olvido();
        const auto v = abro(QString::fromLatin1(caso.modo));
        // The mode without destinations has nothing to choose, so the combo is left as it opened.
        if (*caso.valor != 0)
            elijo(*v, QString::fromLatin1(caso.valor));
        for (const auto &[control, texto] : caso.campos)
            hijo<QLineEdit>(*v, control)->setText(texto);
        acepto(*v);
        // Empty means not accepted: the mode was consumed on opening, and only a successful
        // acceptance writes here.
        EXPECT_TRUE(CodigoConsulta.isEmpty());
        EXPECT_TRUE(v->isVisible());
        ASSERT_NE(v->focusWidget(), nullptr);
        EXPECT_EQ(v->focusWidget()->objectName(), QLatin1String(caso.foco));
        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, caso.mensaje);
        }
        // Neither the destination nor the file name may be stored by a refused acceptance. The
        // cases share one registry and database, so a value stored by any of them would also fail
        // those that follow.
        EXPECT_TRUE(Registry::LeoRegistro(kVarios, QStringLiteral("Impresora")).isEmpty());
        EXPECT_TRUE(RutinasGenerales::LeoParametro(QStringLiteral("00139")).isEmpty());
    }
}

TEST_P(OpcionesDeSalida, ElArchivoTomaLaExtensionDeSuSalida)
{
    struct Caso
    {
        const char *valor;
        const char *escrito; // under the test's folder
        const char *ruta;
    };
    // Only what follows the last dot of the file's own name is replaced: the dot in carpeta.v2 is
    // left alone, a name with no extension gains one, and informe.tar.gz loses just .gz. AA keeps
    // the name as typed.
    const Caso casos[] = {
        {"CC", "carpeta.v2/ventas.xls", "carpeta.v2/ventas.csv"},
        {"RR", "carpeta.v2/ventas", "carpeta.v2/ventas.prn"},
        {"TT", "informe.tar.gz", "informe.tar.txt"},
        {"AA", "notas.txt", "notas.txt"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.escrito);
        const auto v = abro();
        elijo(*v, QString::fromLatin1(caso.valor));
        hijo<QLineEdit>(*v, "TXTNroHoja")->setText(QStringLiteral("3"));
        hijo<QLineEdit>(*v, "TXTHastaHoja")->setText(QStringLiteral("9"));
        // The two blanks in front must be trimmed, or the path would not match the one expected
        // below.
        hijo<QLineEdit>(*v, "TXTArchivo")
            ->setText(QStringLiteral("  ") + m_dir.filePath(QLatin1String(caso.escrito)));
        acepto(*v);
        ASSERT_EQ(CodigoConsulta, QStringLiteral("ACEPTAR"));
        EXPECT_FALSE(v->isVisible());
        const QString ruta = m_dir.filePath(QLatin1String(caso.ruta));
        EXPECT_EQ(ListadoGlobal.Ruta, ruta);
        // Only the first letter of the value reaches the listing: CC gives C.
        EXPECT_EQ(ListadoGlobal.Destino, QString::fromLatin1(caso.valor).left(1));
        // The page counter is left one below the first page, 3 - 1 = 2, so that the first page
        // printed is number 3.
        EXPECT_EQ(ListadoGlobal.HojaActual, 2);
        EXPECT_EQ(ListadoGlobal.DesdeHoja, 3);
        EXPECT_EQ(ListadoGlobal.HastaHoja, 9);
        // The name is remembered without its extension, so that it serves whichever destination is
        // chosen next.
        EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00139")),
                  ruta.left(ruta.lastIndexOf(QLatin1Char('.'))));
        EXPECT_EQ(Registry::LeoRegistro(kVarios, QStringLiteral("Impresora")),
                  QString::fromLatin1(caso.valor));
    }
    // The next listing starts from the last name and the last destination.
    const auto v = abro();
    // AA was the last case accepted, and its notas.txt comes back as notas.
    EXPECT_EQ(elegida(*v), QStringLiteral("AA"));
    EXPECT_EQ(hijo<QLineEdit>(*v, "TXTArchivo")->text(), m_dir.filePath(QStringLiteral("notas")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(OpcionesDeSalida, ElMargenDeLaImpresoraSeGuardaAunVacio)
{
    // An empty margin is stored as 0, not left out, so the window shows 0 when it opens again.
    for (const auto &[escrito, guardado] : {std::pair{"", "0"}, std::pair{"3", "3"}}) {
        SCOPED_TRACE(escrito);
        auto v = abro();
        elijo(*v, QStringLiteral("I01"));
        EXPECT_TRUE(hijo<QLineEdit>(*v, "TXTDesplazamiento")->isEnabled());
        // A printer takes no file name, and so Ruta ends up empty below.
        EXPECT_FALSE(hijo<QLineEdit>(*v, "TXTArchivo")->isEnabled());
        hijo<QLineEdit>(*v, "TXTDesplazamiento")->setText(QString::fromLatin1(escrito));
        hijo<QCheckBox>(*v, "CHKFechaHoraUsuario")->setChecked(true);
        acepto(*v);
        ASSERT_EQ(CodigoConsulta, QStringLiteral("ACEPTAR"));
        EXPECT_EQ(ListadoGlobal.Impresora, QStringLiteral("01"));
        EXPECT_EQ(ListadoGlobal.Desplazamiento, QString::fromLatin1(guardado).toInt());
        EXPECT_EQ(ListadoGlobal.FechaHoraUsuario, 1);
        EXPECT_TRUE(ListadoGlobal.Ruta.isEmpty());
        // The margin is kept per printer, as a named entry of printer 01; with an empty entry name
        // the same function reads the printer's own name.
        EXPECT_EQ(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"),
                                                         QStringLiteral("Desplazamiento")),
                  QString::fromLatin1(guardado));
        // The printer stays enabled under its own name.
        EXPECT_EQ(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), {}),
                  QStringLiteral("Matricial"));
        EXPECT_EQ(Registry::LeoRegistro(kVarios, QStringLiteral("FechaHoraUsuario")),
                  QStringLiteral("1"));
        // A second window must recover destination, margin and check box from what the first one
        // stored.
        v = abro();
        EXPECT_EQ(elegida(*v), QStringLiteral("I01"));
        EXPECT_EQ(hijo<QLineEdit>(*v, "TXTDesplazamiento")->text(), QString::fromLatin1(guardado));
        EXPECT_TRUE(hijo<QCheckBox>(*v, "CHKFechaHoraUsuario")->isChecked());
    }
}

TMOX_MOTORES_DE_PRUEBA(OpcionesDeSalida);

} // namespace
