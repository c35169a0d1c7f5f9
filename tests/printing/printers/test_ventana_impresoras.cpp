// "Impresoras Lógicas" offscreen on each engine: the list with its states, a new printer that
// starts from the selected one, the supervisor's delete, disabling, and no fiscal kind abroad.

#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "DefinicionImpresora.h"
#include "EstacionDePrueba.h"
#include "FRMImpresoras.h"
#include "GrillaArreglo.h"
#include "ImpresoraFiscal.h"
#include "ImpresorasEstacion.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "PanelFiscal.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"

#include "Registro.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the real window with keys and clicks and compares what it shows with what is stored in
// the rows and in the workstation's values. Each test starts with two printers: "03", fiscal and
// enabled here, and "01", a direct one that is not. The usual path is to select a row by code,
// open it with Return or Insert, change controls found by object name and press Accept. Messages
// are captured by the fixture's `dialogos`, which also gives the prepared answers, so an answer
// has to be set before the action that asks. Several tests set process-wide values, which are
// restored after each one.
class VentanaImpresoras : public EstacionDePrueba
{
protected:
    // Returning from the base SetUp does not stop this one, so a skipped engine or a fatal failure
    // is checked for before any save.
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // An ordinary user, so that deleting is refused until a test switches to SUPER.
        PerfilUsuario = QStringLiteral("VENTAS");
        DefinicionImpresora f;
        f.codigo = QStringLiteral("03");
        f.tipo = QStringLiteral("F");
        f.descripcion = QStringLiteral("Fiscal caja");
        f.marca = QStringLiteral("HASAR");
        f.modelo = QStringLiteral("SMH/P-320F");
        f.puntoVenta = QStringLiteral("0004");
        f.recuadro = QStringLiteral("1");
        f.puerto = QStringLiteral("COM3");
        f.comprobante = QStringLiteral("C");
        f.leyenda = QStringLiteral("Gracias por su compra");
        f.lineaLeyenda = QStringLiteral("9");
        f.letrasLeyenda = QStringLiteral("ACB");
        ASSERT_TRUE(RutinasImpresion::GraboDefinicionImpresora(f, true, true));
        definoMatricial(); // "01", not enabled here
    }
    // These are globals that outlive the fixture. The finder matters most, as one test installs a
    // function that refers to its own local counter.
    void TearDown() override
    {
        PerfilUsuario.clear();
        DatosGenerales.PAIS.clear();
        ImpresoraFiscalTerminal = false;
        FISCAL::InstaloBuscador({});
        EstacionDePrueba::TearDown();
    }
    // A missing control is reported by name with EXPECT, as ASSERT cannot be used in a function
    // that returns a value. The caller still receives null.
    template <class T> static T *control(QWidget *v, const char *nombre)
    {
        T *c = v->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // Relies on Filas() and the grid having the same order, so the index of one is the row of the
    // other. A code that is not listed leaves the selection as it was.
    static void elijo(FRMImpresoras &v, const QString &codigo)
    {
        auto *tabla = control<GrillaArreglo>(&v, "Tabla");
        for (int r = 0; r < v.Filas().size(); ++r)
            if (v.Filas().at(r).codigo == codigo)
                tabla->setCeldaActual(r, 0);
    }
    // A Windows printer on the program's PDF device, in the first installed font.
    static DefinicionImpresora impresoraPdf(const QString &codigo, const QString &forma)
    {
        DefinicionImpresora w;
        w.codigo = codigo;
        w.tipo = QStringLiteral("W");
        w.descripcion = QStringLiteral("PDF");
        w.dispositivo = QStringLiteral("PDF");
        w.forma = forma;
        w.carro = QStringLiteral("A");
        // One font serves both sizes. The name is taken from the system, since a fixed one might
        // not be installed; with no fonts at all value(0) gives an empty string.
        w.fuenteNormal = w.fuenteComprimida = QFontDatabase::families().value(0);
        return w;
    }
    // Joins each row into one text, such as "01:DOS:No Habilitada", so that code, kind and state
    // are compared at once.
    static QStringList estados(const FRMImpresoras &v)
    {
        QStringList e;
        for (const FRMImpresoras::Fila &f : v.Filas())
            e << f.codigo + QLatin1Char(':') + f.tipo + QLatin1Char(':') + f.estado;
        return e;
    }
};

TEST_P(VentanaImpresoras, TheListShowsEveryPrinterWithItsStateHere)
{
    // More printers than the list once held.
    QStringList codigos;
    // 90 codes from 10 to 99 and 40 from A0 to D9, which with the fixture's "01" and "03" make the
    // 132 expected below.
    for (int i = 10; i < 100; ++i)
        codigos << QString::number(i);
    for (const QChar letra : QStringLiteral("ABCD"))
        for (int i = 0; i < 10; ++i)
            codigos << letra + QString::number(i);
    for (const QString &c : codigos)
        defino(c, 0, {{1, QStringLiteral("Otra")}, {36, QStringLiteral("1")}});
    FRMImpresoras v;
    ASSERT_EQ(v.Filas().size(), 132);
    // The rows are in code order, digits before letters: "01" and "03" come first and "D9" last.
    // An enabled fiscal printer shows its brand and model as its state.
    EXPECT_EQ(estados(v).mid(0, 2), (QStringList{QStringLiteral("01:DOS:No Habilitada"),
                                                 QStringLiteral("03:Fiscal:HASAR / SMH/P-320F")}));
    EXPECT_EQ(v.Filas().last().codigo, QStringLiteral("D9"));
    QAbstractItemModel *modelo = control<GrillaArreglo>(&v, "Tabla")->Vista()->model();
    EXPECT_EQ(modelo->rowCount(), 132);
    // What this workstation cannot use is in red, the whole row; what it can, as the layout
    // paints it.
    for (int c = 0; c < 4; ++c) {
        // Row 0 is "01", not enabled, and row 1 is "03". For the latter the model must give no
        // colour at all, not merely another one, or it would override the layout's.
        EXPECT_EQ(modelo->index(0, c).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_FALSE(modelo->index(1, c).data(Qt::ForegroundRole).isValid());
    }
}

TEST_P(VentanaImpresoras, ALetterFindsTheNextPrinterAndTheListKeepsEachUsersLayout)
{
    for (const auto &[codigo, descripcion] :
         {std::pair{"10", "Laser del frente"}, std::pair{"11", "Matricial"},
          std::pair{"12", "Laser del fondo"}})
        defino(QLatin1String(codigo), 0,
               {{1, QLatin1String(descripcion)}, {36, QStringLiteral("1")}});
    int ancho = 0;
    {
        FRMImpresoras v;
        v.show();
        auto *grilla = control<GrillaArreglo>(&v, "Tabla");
        // The search looks in the current column, so it has to be the description and not the
        // code.
        grilla->setCeldaActual(0, 1);
        // From "01", by the description: "L" finds "10", then "12"; "M" finds nothing after it.
        QTest::keyClick(grilla->Vista(), Qt::Key_L);
        EXPECT_EQ(v.Filas().value(grilla->FilaActual()).codigo, QStringLiteral("10"));
        QTest::keyClick(grilla->Vista(), Qt::Key_L, Qt::ShiftModifier);
        EXPECT_EQ(v.Filas().value(grilla->FilaActual()).codigo, QStringLiteral("12"));
        // "11" does start with M, but it lies above the current row: the search goes downwards and
        // does not wrap round.
        QTest::keyClick(grilla->Vista(), Qt::Key_M);
        EXPECT_EQ(v.Filas().value(grilla->FilaActual()).codigo, QStringLiteral("12"));
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        // The user widens the description and keeps the layout.
        grilla->Vista()->horizontalHeader()->resizeSection(1, 400);
        // Read back from the grid, since Width is not in pixels: a section of 400 pixels gives a
        // figure above 3900.
        ancho = grilla->Columna(1).Width;
        ConfiguracionGrilla::GraboConfiguracionGrilla(*grilla, QStringLiteral("Grilla Impresoras"),
                                                      false);
    }
    // The first window is gone by now, so an equal width can only have come from the saved layout.
    FRMImpresoras otra;
    EXPECT_EQ(control<GrillaArreglo>(&otra, "Tabla")->Columna(1).Width, ancho);
    EXPECT_GT(ancho, 3900);
}

TEST_P(VentanaImpresoras, TheFiscalPanelFollowsTheBrandAndModelChosen)
{
    FRMImpresoras v;
    v.show();
    elijo(v, QStringLiteral("03"));
    QTest::keyClick(control<GrillaArreglo>(&v, "Tabla")->Vista(), Qt::Key_Return);
    auto *marca = control<ComboMultiColumna>(&v, "COMMarca");
    auto *modelo = control<ComboMultiColumna>(&v, "COMModelo");
    auto *cpi = control<ComboMultiColumna>(&v, "COMCPI");
    // The frames are looked up by their visible title, so a change to that text breaks this
    // lookup. A title that is not found fails the test and returns null, which the ASSERT after
    // the two calls stops on.
    const auto marco = [&](const QString &titulo) -> QGroupBox * {
        for (QGroupBox *g : v.findChildren<QGroupBox *>())
            if (g->title() == titulo)
                return g;
        ADD_FAILURE() << titulo.toStdString();
        return nullptr;
    };
    QGroupBox *opciones = marco(QStringLiteral("Opciones"));
    QGroupBox *copias = marco(QStringLiteral("Cantidad Máxima de Copias"));
    ASSERT_TRUE(opciones && copias);
    auto *recuadro = control<QCheckBox>(&v, "CHKRecuadro");
    auto *logo = control<QPushButton>(&v, "CMDCargarLogo");
    // One key press and the state expected after it. conLogo stands for both the logo button and
    // the copies frame, which go on and off together.
    struct Paso
    {
        const char *elegido; // the inches the user chooses first, if any
        Qt::Key tecla;
        ComboMultiColumna *lista;
        const char *modelo;
        int modelos;
        bool conRecuadro, conLogo, conCpi;
        const char *cpi;
    };
    // The steps build on each other, as each starts from the brand and model the previous one
    // left. In the second the user picks 12 inches, but NCR imposes 17 and locks the list; going
    // back up to EPSON unlocks it and 17 remains, not 12.
    const Paso pasos[] = {
        // HASAR to EPSON: its first model, a slip printer; the inches the list held stay.
        {nullptr, Qt::Key_Down, marca, "LX-300F+", 9, true, false, true, "17"},
        // NCR has one model, which takes a logo and its copies, at its own inches.
        {"12", Qt::Key_Down, marca, "2008", 1, true, true, false, "17"},
        {nullptr, Qt::Key_Up, marca, "LX-300F+", 9, true, false, true, "17"},
        // A ticket printer prints no box; the inches the user chose stay.
        {"10", Qt::Key_End, modelo, "TM-U220AF", 9, false, false, true, "10"},
    };
    // Ticked beforehand, so that the final check can tell whether choosing a model without a box
    // clears the mark as well as disabling it.
    recuadro->setChecked(true);
    for (const Paso &p : pasos) {
        if (p.elegido)
            cpi->setValor(QLatin1String(p.elegido));
        // Real key presses are used so that the lists react as they do to the user, brand first
        // and then the models and options that depend on it.
        QTest::keyClick(p.lista, p.tecla);
        EXPECT_EQ(modelo->Valor(), QLatin1String(p.modelo));
        EXPECT_EQ(modelo->ListCount(), p.modelos) << p.modelo;
        EXPECT_EQ(opciones->isEnabled(), p.conRecuadro) << p.modelo;
        EXPECT_EQ(logo->isEnabled(), p.conLogo) << p.modelo;
        EXPECT_EQ(copias->isEnabled(), p.conLogo) << p.modelo;
        EXPECT_EQ(cpi->isEnabled(), p.conCpi) << p.modelo;
        EXPECT_EQ(cpi->Valor(), QLatin1String(p.cpi)) << p.modelo;
    }
    EXPECT_FALSE(recuadro->isChecked());
}

TEST_P(VentanaImpresoras, ADefinitionMadeForAnotherDriverIsWarnedOfAndSavedForThisOne)
{
    // Two printers on the same device that differ only in the driver recorded: "04" matches this
    // workstation's and "02" does not.
    for (const auto &[codigo, driver] :
         {std::pair{"02", "Controlador de otra terminal"}, std::pair{"04", "PDF"}}) {
        DefinicionImpresora w;
        w.codigo = QLatin1String(codigo);
        w.tipo = QStringLiteral("W");
        w.descripcion = QStringLiteral("Facturas en PDF");
        w.dispositivo = QStringLiteral("PDF");
        w.driver = QLatin1String(driver);
        w.carro = QStringLiteral("A");
        w.lineas = QStringLiteral("66");
        w.fuenteNormal = w.fuenteComprimida = QFontDatabase::families().value(0);
        ASSERT_TRUE(RutinasImpresion::GraboDefinicionImpresora(w, true, true));
    }
    FRMImpresoras v;
    v.show();
    // The same driver: nothing to say.
    elijo(v, QStringLiteral("04"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    elijo(v, QStringLiteral("02"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.endsWith(
        QStringLiteral("Puede ser que estos datos no sean compatibles con su Driver.")));
    EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Critico);
    // Forgets the first warning, so the count of one below belongs to opening the definition and
    // not to selecting it.
    dialogos.olvido();
    QTest::keyClick(control<GrillaArreglo>(&v, "Tabla")->Vista(), Qt::Key_Return);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.endsWith(
        QStringLiteral("puede desconfigurar la impresora para otras terminales.")));
    // Saved here, the definition is this workstation's driver's.
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    // The driver stored for "02" was another one, so "PDF" here comes from the save itself,
    // although no control was changed.
    EXPECT_EQ(RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("02"))->driver,
              QStringLiteral("PDF"));
    dialogos.olvido();
    // "02" is already current, so another row is selected first to make the window load it again.
    elijo(v, QStringLiteral("04"));
    elijo(v, QStringLiteral("02"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// The PDF tab of a PDF printer shows its settings while the list is browsed, and takes a change
// only once the definition is opened to modify it: what it shows is what is saved.
TEST_P(VentanaImpresoras, ElPdfSeCambiaAlModificarYSeGrabaConElCorreo)
{
    DefinicionImpresora w = impresoraPdf(QStringLiteral("04"), QStringLiteral("M"));
    // Only the automatic PDF is on at the start, so the mail option found on at the end must come
    // from the click below.
    w.pdfAutomatico = true;
    ASSERT_TRUE(RutinasImpresion::GraboDefinicionImpresora(w, true, true));
    FRMImpresoras v;
    v.show();
    elijo(v, QStringLiteral("04"));
    auto *fichas = control<QTabWidget>(&v, "TABDatos");
    // The PDF tab must be reachable even while browsing; only its controls are locked then.
    ASSERT_TRUE(fichas->isTabEnabled(2));
    auto *guardar = control<QCheckBox>(&v, "CHKGenerarPDF");
    auto *enviar = control<QCheckBox>(&v, "CHKEnviarMail");
    EXPECT_TRUE(guardar->isChecked());
    EXPECT_FALSE(enviar->isChecked());
    for (QWidget *c : std::initializer_list<QWidget *>{guardar, enviar})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();

    // Return opens the selected printer for modification, which is what unlocks the PDF controls.
    QTest::keyClick(control<GrillaArreglo>(&v, "Tabla")->Vista(), Qt::Key_Return);
    fichas->setCurrentIndex(2);
    ASSERT_TRUE(enviar->isEnabled());
    // Clicked and not set by code, as a click has no effect on a disabled box and goes through the
    // same signals as the user's.
    enviar->click();
    control<QLineEdit>(&v, "TXTAsunto")->setText(QStringLiteral("#DC# #NC#"));
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    const std::optional<DefinicionImpresora> d =
        RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("04"));
    ASSERT_TRUE(d);
    // The setting nobody touched has to survive the save along with the two new ones.
    EXPECT_TRUE(d->pdfAutomatico);
    EXPECT_TRUE(d->enviarMail);
    EXPECT_EQ(d->asunto, QStringLiteral("#DC# #NC#"));
}

TEST_P(VentanaImpresoras, DamagedRowsAndValuesLoadAsTheirDefaultsAndSaveNothingWrong)
{
    // A row cut short, without its kind; values of the workstation that no field can hold.
    filaTablas(QStringLiteral("LPTS1880"), QStringLiteral("Corta"));
    RutinasImpresion::GraboRegistroImpresora(
        QStringLiteral("03"), QStringLiteral("LineaLeyendaFijaAlPie"), QStringLiteral("abc"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("03"), QStringLiteral("Comprobante"),
                                             QStringLiteral("Z"));
    FRMImpresoras v;
    v.show();
    EXPECT_TRUE(estados(v).contains(QStringLiteral("88:Windows:No Habilitada")));
    elijo(v, QStringLiteral("88"));
    EXPECT_EQ(control<QLineEdit>(&v, "TXTDescripcion")->text(), QStringLiteral("Corta"));
    elijo(v, QStringLiteral("03"));
    // "abc" is not a number, so the field falls back to 1.
    EXPECT_EQ(control<QSpinBox>(&v, "SPNLinea")->value(), 1);
    // A fiscal kind the list does not hold must be chosen again before anything is saved.
    QTest::keyClick(control<GrillaArreglo>(&v, "Tabla")->Vista(), Qt::Key_Return);
    auto *fiscal = control<ComboMultiColumna>(&v, "COMFiscal");
    EXPECT_TRUE(fiscal->Valor().isEmpty()) << fiscal->Valor().toStdString();
    // Row 2 is kept to compare after the good save, as the voucher kind belongs to the
    // workstation's values and must not disturb it.
    const QString antes = funcionTablas(QStringLiteral("LPTS1032"));
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    // The refusal leads the user to the field at fault, and the bad "Z" stays stored until there
    // is a valid choice.
    EXPECT_TRUE(fiscal->hasFocus());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Falta completar \"Tipo de Comprobante\" de la impresora."));
    EXPECT_EQ(
        RutinasImpresion::LeoRegistroImpresora(QStringLiteral("03"), QStringLiteral("Comprobante")),
        QStringLiteral("Z"));
    // With a kind from the list the same Accept goes through, with no need to open the printer
    // again. The save also replaces the unreadable "abc" with the 1 the field was showing.
    fiscal->setValor(QStringLiteral("T"));
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(funcionTablas(QStringLiteral("LPTS1032")), antes);
    EXPECT_EQ(
        RutinasImpresion::LeoRegistroImpresora(QStringLiteral("03"), QStringLiteral("Comprobante")),
        QStringLiteral("T"));
    EXPECT_EQ(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("03"),
                                                     QStringLiteral("LineaLeyendaFijaAlPie")),
              QStringLiteral("1"));
}

TEST_P(VentanaImpresoras, ADirectPrinterNeedsItsLinesAndKeepsThemInTwoDigits)
{
    FRMImpresoras v;
    v.show();
    elijo(v, QStringLiteral("01"));
    // Insert starts a new printer from "01", which already makes it a direct one; only the code
    // and the lines are left to fill in.
    QTest::keyClick(control<GrillaArreglo>(&v, "Tabla")->Vista(), Qt::Key_Insert);
    control<QLineEdit>(&v, "TXTCodigo")->setText(QStringLiteral("20"));
    auto *lineas = control<QLineEdit>(&v, "TXTLineas1");
    // Zero is a number and still not enough, and letters give no count at all. Both must be
    // refused in the same way, with no row written.
    for (const char *tecleado : {"0", "abc"}) {
        lineas->clear();
        QTest::keyClicks(lineas, QLatin1String(tecleado));
        QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
        EXPECT_TRUE(lineas->hasFocus()) << tecleado;
        EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS120")), 0) << tecleado;
    }
    // Each refusal said what was missing.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        EXPECT_EQ(m.texto, QStringLiteral("Falta completar \"Cantidad Líneas\" de la impresora."));
    dialogos.olvido();
    lineas->clear();
    QTest::keyClicks(lineas, QStringLiteral("7"));
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS120")), 4);
    // The 7 is stored as "07" and followed by the "1" of the next position, so "071" also shows
    // that the padding did not shift the rest of the row.
    EXPECT_EQ(funcionTablas(QStringLiteral("LPTS1200")).mid(33, 3), QStringLiteral("071"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A True Type printer changed without one of the settings that kind needs is not saved, and
// the window says which one is missing instead of only moving the focus there.
TEST_P(VentanaImpresoras, UnaTrueTypeSinUnDatoQueNecesitaDiceCualFaltaYNoSeGraba)
{
    // Complete on purpose, so that the size emptied in each round is the only thing missing.
    DefinicionImpresora w = impresoraPdf(QStringLiteral("02"), QStringLiteral("T"));
    w.orientacion = QStringLiteral("P");
    w.saltoRenglon = QStringLiteral("6");
    w.lineas = QStringLiteral("66");
    w.tamanoNormal = QStringLiteral("10");
    w.tamanoComprimida = QStringLiteral("8");
    ASSERT_TRUE(RutinasImpresion::GraboDefinicionImpresora(w, true, true));
    for (const auto &[nombre, rotulo] : {std::pair{"COMSizeNormal", "Font Size Normal"},
                                         std::pair{"COMSizeComprimida", "Font Size Comprimida"}}) {
        SCOPED_TRACE(nombre);
        // Each round opens its own window on the stored definition, because the refused one stays
        // in modification with its size empty. The messages are cleared too, as the count below
        // must be one per round.
        dialogos.olvido();
        FRMImpresoras v;
        v.show();
        elijo(v, QStringLiteral("02"));
        QTest::keyClick(control<GrillaArreglo>(&v, "Tabla")->Vista(), Qt::Key_Return);
        auto *tamano = control<ComboMultiColumna>(&v, nombre);
        tamano->setValor(QString());
        QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Falta completar \"") +
                                                     QString::fromLatin1(rotulo) +
                                                     QStringLiteral("\" de la impresora."));
        // The window remains open for correction: Accept can still be pressed.
        EXPECT_TRUE(control<QPushButton>(&v, "CMDAceptar")->isEnabled());
        // The normal size is still the stored "10", also in the round that empties it.
        EXPECT_EQ(RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("02"))->tamanoNormal,
                  QStringLiteral("10"));
    }
}

TEST_P(VentanaImpresoras, TheRightButtonOffersTheListMenuForTheCurrentPrinter)
{
    // The main window holds the menu; it takes the workstation's one instance in a run-time
    // folder of the test's own.
    QTemporaryDir ejecucion;
    qputenv("XDG_RUNTIME_DIR", ejecucion.path().toLocal8Bit());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    FRMImpresoras v;
    v.show();
    QTableView *vista = control<GrillaArreglo>(&v, "Tabla")->Vista();
    // Opens the menu and returns what it offered, with "(no)" after each disabled entry. The open
    // menu holds up the click or key press that brought it, so the work on it is queued
    // beforehand: it reads the entries, triggers the one asked for and closes the menu so that the
    // call can return.
    const auto eligo = [&](const QString &item, bool conTecla = false) {
        QStringList vistos;
        QTimer::singleShot(0, menu, [&] {
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
            for (QAction *a : menu->actions())
                if (a->text() == item)
                    a->trigger();
            menu->close();
        });
        if (conTecla)
            QTest::keyClick(vista, Qt::Key_Menu);
        else
            QTest::mouseClick(vista->viewport(), Qt::RightButton, {},
                              vista->visualRect(vista->currentIndex()).center());
        return vistos;
    };
    elijo(v, QStringLiteral("01"));
    // "01" is not enabled here, so there is nothing to disable and that entry is greyed out.
    EXPECT_EQ(eligo({}),
              (QStringList{"Nuevo", "Eliminar", "Modificar", "Copiar", "Inhabilitar(no)"}));
    elijo(v, QStringLiteral("03"));
    // The answer is ready before the menu is opened, because disabling asks for confirmation while
    // the entry is being triggered.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    // The plain text without "(no)" shows that the entry was enabled for "03". In the next menu,
    // once the printer is off, it is disabled.
    EXPECT_TRUE(eligo(QStringLiteral("Inhabilitar")).contains(QStringLiteral("Inhabilitar")));
    EXPECT_TRUE(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("03"), {}).isEmpty());
    elijo(v, QStringLiteral("03"));
    // The menu key as the right button.
    EXPECT_EQ(eligo(QStringLiteral("Copiar"), true),
              (QStringList{"Nuevo", "Eliminar", "Modificar", "Copiar", "Inhabilitar(no)"}));
    // Copying starts a new definition: the settings come over, but the code is blank and open for
    // typing.
    EXPECT_TRUE(control<QLineEdit>(&v, "TXTCodigo")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(&v, "TXTCodigo")->text().isEmpty());
    EXPECT_EQ(control<ComboMultiColumna>(&v, "COMModelo")->Valor(), QStringLiteral("SMH/P-320F"));
    // The menu is as the other windows find it.
    EXPECT_EQ(menu->actions().at(4)->text(), QStringLiteral("Imagenes o Adjuntos"));

    // With Shift, the grid toolkit's menu of the list, whose layout it keeps under its name.
    QTest::mouseClick(control<QPushButton>(&v, "CMDCancelar"), Qt::LeftButton);
    QStringList herramientas;
    QTimer espera;
    espera.setInterval(10);
    // This menu belongs to the grid and cannot be reached before it opens, so a repeating timer
    // looks for the active popup. It reads the enabled entries, closes it and stops.
    QObject::connect(&espera, &QTimer::timeout, [&] {
        if (auto *abierto = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *a : abierto->actions())
                if (a->isEnabled() && !a->isSeparator())
                    herramientas << a->text();
            abierto->close();
            espera.stop();
        }
    });
    espera.start();
    QTest::mouseClick(vista->viewport(), Qt::RightButton, Qt::ShiftModifier,
                      vista->visualRect(vista->currentIndex()).center());
    // Stops the timer also when no popup was found, so it cannot act on a later one.
    espera.stop();
    EXPECT_TRUE(herramientas.contains(QStringLiteral("&Guardar Configuración")))
        << herramientas.join(" / ").toStdString();
    qunsetenv("XDG_RUNTIME_DIR");
}

// Only an ASCII digit in that place counts: "COMX", the short "COM" and an Arabic-Indic digit all
// give 0. Blanks around the name are removed first, so " COM4 " gives 4.
TEST(PanelDeImpresoraFiscal, ThePortNumberIsTheFourthCharacterOfItsName)
{
    for (const auto &[puerto, numero] :
         {std::pair{"COM2", 2}, std::pair{"COM9", 9}, std::pair{"COMX", 0}, std::pair{"COM", 0},
          std::pair{"COM\u0663", 0}, std::pair{" COM4 ", 4}}) {
        const RegistroListado r =
            PanelFiscal::Registro(QStringLiteral("HASAR"), QStringLiteral("SMH/P-320F"),
                                  QString::fromUtf8(puerto), QStringLiteral("C"));
        EXPECT_EQ(r.PuertoCOM, numero) << puerto;
        // The record only describes the printer, and no handle has been opened for it yet.
        EXPECT_EQ(r.ManejadorFiscal, -1);
    }
}

TEST_P(VentanaImpresoras, ANewPrinterStartsFromTheSelectedOnesSettings)
{
    FRMImpresoras v;
    v.show();
    elijo(v, QStringLiteral("03"));
    QTableView *tabla = control<GrillaArreglo>(&v, "Tabla")->Vista();
    tabla->setFocus();
    // Insert works on the selected row, so "03" is chosen first to be the model for the new one.
    QTest::keyClick(tabla, Qt::Key_Insert);
    auto *codigo = control<QLineEdit>(&v, "TXTCodigo");
    EXPECT_TRUE(codigo->isEnabled());
    EXPECT_TRUE(codigo->text().isEmpty());
    // "03" is enabled here, yet the new printer does not inherit that; the test ticks it itself
    // further down.
    EXPECT_FALSE(control<QCheckBox>(&v, "CHKHabilitar0")->isChecked());
    EXPECT_EQ(control<ComboMultiColumna>(&v, "COMModelo")->Valor(), QStringLiteral("SMH/P-320F"));
    // A code taken is refused before anything is written.
    codigo->setText(QStringLiteral("03"));
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(
        dialogos.mostrados()[0].texto,
        QStringLiteral("Ya existe una impresora con el código elegido. Seleccione otro código."));
    codigo->setText(QStringLiteral("7"));
    control<QCheckBox>(&v, "CHKHabilitar0")->setChecked(true);
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    // The blank after the 7 is part of the key. Without it the prefix would also count the rows of
    // codes such as "70".
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS17 ")), 4);
    const std::optional<DefinicionImpresora> d =
        RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("7"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->habilitada);
    // None of these values was typed, so they can only have come from "03".
    EXPECT_EQ(d->modelo, QStringLiteral("SMH/P-320F"));
    EXPECT_EQ(d->puntoVenta, QStringLiteral("0004"));
    EXPECT_EQ(d->recuadro, QStringLiteral("1"));
    EXPECT_EQ(d->puerto, QStringLiteral("COM3"));
    EXPECT_EQ(d->leyenda, QStringLiteral("Gracias por su compra"));
    EXPECT_EQ(d->letrasLeyenda, QStringLiteral("ACB"));
    // The list is usable again after the save and holds "01", "03" and "7".
    EXPECT_TRUE(control<GrillaArreglo>(&v, "Tabla")->isEnabled());
    EXPECT_EQ(v.Filas().size(), 3);
}

TEST_P(VentanaImpresoras, OnlyTheSupervisorDeletesAndAnyoneDisables)
{
    FRMImpresoras v;
    v.show();
    elijo(v, QStringLiteral("03"));
    QTableView *tabla = control<GrillaArreglo>(&v, "Tabla")->Vista();
    // The refusal comes before any question, so no answer is prepared here.
    QTest::keyClick(tabla, Qt::Key_Delete);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(
        dialogos.mostrados()[0].texto,
        QStringLiteral("Esta opción sólo está habilitada para el Supervisor (Usuario SUPER)."));
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS103")), 4);

    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    QTest::mouseClick(control<QPushButton>(&v, "CMDDesinstalar"), Qt::LeftButton);
    // Disabling removes what this workstation keeps and leaves the four rows alone, so the printer
    // stays in the list as not enabled.
    EXPECT_TRUE(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("03"), {}).isEmpty());
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS103")), 4);
    EXPECT_TRUE(estados(v).contains(QStringLiteral("03:Fiscal:No Habilitada")));

    // The profile changes while the window is open, so the right to delete has to be looked up at
    // each attempt.
    PerfilUsuario = QStringLiteral("SUPER");
    dialogos.olvido();
    elijo(v, QStringLiteral("03"));
    // First declined and then accepted, to show that the rows depend on the answer and not just on
    // the key.
    dialogos.respondo(Dialogos::Respuesta::No);
    QTest::keyClick(tabla, Qt::Key_Delete);
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS103")), 4);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(tabla, Qt::Key_Delete);
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS103")), 0);
    // Only the fixture's "01" is left, so the list was reloaded after the delete.
    EXPECT_EQ(v.Filas().size(), 1);
}

TEST_P(VentanaImpresoras, AbroadTheKindsAreWindowsAndDirectYetAFiscalPrinterStillLoads)
{
    // Set before the window is built, since the kinds offered are checked without any further
    // action.
    DatosGenerales.PAIS = QStringLiteral("P");
    FRMImpresoras v;
    EXPECT_EQ(control<ListaOpciones>(&v, "OPTImpresora")->ListCount(), 2);
    // "03" is of a kind the list no longer offers, and its brand must still be loaded.
    elijo(v, QStringLiteral("03"));
    EXPECT_EQ(control<ComboMultiColumna>(&v, "COMMarca")->Valor(), QStringLiteral("HASAR"));
}

TEST_P(VentanaImpresoras, ClosingLooksForTheFiscalPrinterAgain)
{
    int buscadas = 0;
    // Stands in for the real search and counts its calls. Its result is what ends up in
    // ImpresoraFiscalTerminal, so true must switch that on.
    FISCAL::InstaloBuscador([&] {
        ++buscadas;
        return true;
    });
    {
        FRMImpresoras v;
        v.show();
        QTest::mouseClick(control<QPushButton>(&v, "CMDCancelar"), Qt::LeftButton);
    }
    // One search for the whole life of the window, its closing and its destruction included.
    EXPECT_EQ(buscadas, 1);
    EXPECT_TRUE(ImpresoraFiscalTerminal);
    {
        FRMImpresoras v;
        v.show();
        v.reject(); // Escape, or the frame's close
    }
    // Closing through reject() has to search just as the button does: one more call, not two.
    EXPECT_EQ(buscadas, 2);
}

} // namespace

namespace {

// An empty name and an unknown one take the same way out: each list has a single entry instead of
// none, its text and its code joined by a semicolon.
TEST(ListasDeImpresora, APrinterThatNamesNothingOffersTheUnrecognisedEntry)
{
    for (const QString &d : {QString(), QStringLiteral("No existe en esta terminal")}) {
        EXPECT_EQ(RutinasImpresion::TamanosImpresora(d),
                  QStringList{QStringLiteral("Otra (No reconocido);000")});
        EXPECT_EQ(RutinasImpresion::BandejasImpresora(d),
                  QStringList{QStringLiteral("Otra (No reconocido);000")});
    }
}

TEST(ListasDeImpresora, ASerialPortIsTheDeviceTheWorkstationMapsItTo)
{
    QTemporaryDir dir;
    // There is no fixture here to set up a registry, so the test points it to a temporary file of
    // its own and removes the variable at the end.
    qputenv("TMOX_REGISTRO", dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
    // Without a mapping the number drops by one, as COM ports count from 1 and ttyS devices from
    // 0: COM3 is ttyS2.
    EXPECT_EQ(RutinasImpresion::DispositivoDePuerto(QStringLiteral("COM3")),
              QStringLiteral("/dev/ttyS2"));
    Registry::GraboRegistro(QStringLiteral("Puertos"), QStringLiteral("COM3"),
                            QStringLiteral("/dev/ttyUSB0"));
    // The mapping wins over that rule and is found in spite of the lower case. COM4 has none and
    // still follows the rule.
    EXPECT_EQ(RutinasImpresion::DispositivoDePuerto(QStringLiteral("com3")),
              QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(RutinasImpresion::DispositivoDePuerto(QStringLiteral("COM4")),
              QStringLiteral("/dev/ttyS3"));
    qunsetenv("TMOX_REGISTRO");
}

} // namespace

namespace {

TEST_P(VentanaImpresoras, ATrueTypeSizeTallerThanTheLineIsSavedOnlyWhenTheUserAccepts)
{
    const QString fuente = QFontDatabase::families().value(0);
    ASSERT_FALSE(fuente.isEmpty());
    // A twip is 1/1440 of an inch, so six lines per inch leave 1440 / 6 = 240 for each. These
    // checks make sure that, in whatever font is installed, size 8 fits and size 20 does not.
    EXPECT_LT(RutinasImpresion::AlturaEnTwips(fuente, 8), 240);
    EXPECT_GT(RutinasImpresion::AlturaEnTwips(fuente, 20), 240);
    DefinicionImpresora w;
    w.codigo = QStringLiteral("02");
    w.tipo = QStringLiteral("W");
    w.descripcion = QStringLiteral("PDF");
    w.dispositivo = QStringLiteral("PDF");
    w.forma = QStringLiteral("T");
    w.orientacion = QStringLiteral("P");
    w.saltoRenglon = QStringLiteral("6");
    w.carro = QStringLiteral("A");
    w.lineas = QStringLiteral("66");
    w.fuenteNormal = w.fuenteComprimida = fuente;
    // Both stored sizes are complete, so the only thing for the window to ask about is the 20
    // chosen below.
    w.tamanoNormal = QStringLiteral("10");
    w.tamanoComprimida = QStringLiteral("8");
    ASSERT_TRUE(RutinasImpresion::GraboDefinicionImpresora(w, true, true));
    FRMImpresoras v;
    v.show();
    elijo(v, QStringLiteral("02"));
    QTest::keyClick(control<GrillaArreglo>(&v, "Tabla")->Vista(), Qt::Key_Return);
    control<ComboMultiColumna>(&v, "COMSizeNormal")->setValor(QStringLiteral("20"));
    // Declining keeps the stored 10 and also the 20 on screen, so the second Accept asks about the
    // same size without choosing it again.
    dialogos.respondo(Dialogos::Respuesta::No);
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("El tamaño (Font Size) para la letra normal excede el salto del renglón.")));
    EXPECT_EQ(RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("02"))->tamanoNormal,
              QStringLiteral("10"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("02"))->tamanoNormal,
              QStringLiteral("20"));
}

} // namespace

namespace {
// Placed after the last test of the fixture, which sits in a separate block, and runs all of them
// on each engine.
TMOX_MOTORES_DE_PRUEBA(VentanaImpresoras);
} // namespace
