// The seventeen general-data rows as the editor writes them, read back by the loader's layout,
// and the general-data editor's window offscreen over them and a temporary settings file.

#include "ArchivoNoGrabable.h"
#include "Auditoria.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DosPuestos.h"
#include "EdicionDatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMDatosGenerales.h"
#include "FilasDatosGenerales.h"
#include "GrabacionDatosGenerales.h"
#include "ListaOpciones.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using GrabacionDatosGenerales::EstructuraNiveles;
using GrabacionDatosGenerales::Valores;

// Pins the plain number format stored in the rows: no zero before the decimal point (0.5 gives
// ".5", -0.25 gives "-.25"), no trailing decimals (100 gives "100"), and zero itself is "0", not
// an empty string.
TEST(FilasDatosGenerales, NumerosPlanos)
{
    const std::pair<double, const char *> casos[] = {
        {0, "0"}, {0.5, ".5"}, {-0.25, "-.25"}, {1234.5, "1234.5"}, {100, "100"}, {-3, "-3"}};
    for (const auto &[valor, texto] : casos)
        EXPECT_EQ(FilasDatosGenerales::NumeroPlano(valor), QString::fromLatin1(texto)) << valor;
}

// Builds single rows in memory with ArmoFila, without a database, and checks each value by
// character offset. The offsets are the storage format: moving a field changes what is read from
// rows already stored.
TEST(FilasDatosGenerales, CadaValorEnSuLugar)
{
    Valores v{{QStringLiteral("TXTMinimoPerc"), 0.0},
              {QStringLiteral("TXTMinimoIVARG212"), 0.5},
              {QStringLiteral("TXTURML"), 1234.5}};
    // ArmoFila reports through this argument the name of a value that does not fit its field; it
    // stays empty when everything fits. The same string is reused by the calls below.
    QString fuera;
    QString f = GrabacionDatosGenerales::ArmoFila(QStringLiteral("SI00111"), QStringLiteral("abc"),
                                                  v, fuera);
    EXPECT_TRUE(fuera.isEmpty());
    EXPECT_EQ(f.size(), 100);
    // Numbers are right-aligned in fields ten characters wide, so the zero is nine blanks and a
    // digit. TXTURML starts at 30; the field at 20 has no value in the map.
    EXPECT_EQ(f.left(10), QStringLiteral("         0"));
    EXPECT_EQ(f.mid(10, 10), QStringLiteral("        .5"));
    EXPECT_EQ(f.mid(30, 10), QStringLiteral("    1234.5"));

    // Pre-printed numbering checked stores "N"; the import decimals stay as they were.
    const QString guardada =
        QStringLiteral("             3 45").leftJustified(100, QLatin1Char(' '));
    // The second argument is the row as stored, and the values are laid over it. Positions 20 and
    // 54 take the new "2" and "N", while the "3" at 13 and the "45" at 15, absent from the map,
    // come through from the stored text.
    f = GrabacionDatosGenerales::ArmoFila(
        QStringLiteral("SI00106"), guardada,
        {{QStringLiteral("CHKVariosPre"), true}, {QStringLiteral("SPNDecimalImporte"), 2}}, fuera);
    EXPECT_EQ(f.mid(54, 1), QStringLiteral("N"));
    EXPECT_EQ(f.mid(20, 1), QStringLiteral("2"));
    EXPECT_EQ(f.mid(13, 1), QStringLiteral("3"));
    EXPECT_EQ(f.mid(15, 2), QStringLiteral("45"));

    // Three article levels of 2, 3 and 5 digits.
    EstructuraNiveles e{
        {2, 3, 5},
        {QStringLiteral("Familia"), QStringLiteral("Rubro"), QStringLiteral("Articulo")}};
    f = GrabacionDatosGenerales::ArmoFila(
        QStringLiteral("SI00108"), {},
        {{QStringLiteral("EstructuraArticulos"), QVariant::fromValue(e)}}, fuera);
    // The first digit is the number of levels and the next ones their lengths: 3 levels of 2, 3
    // and 5 give "3235", padded with blanks to nine characters.
    EXPECT_EQ(f.left(9), QStringLiteral("3235     "));
    EXPECT_EQ(f.mid(9, 10), QStringLiteral("Familia   "));
    EXPECT_EQ(f.mid(19, 10), QStringLiteral("Rubro     "));
    // Names follow from position 9, ten characters each. The name of the last level, "Articulo",
    // is not written, so its place stays blank.
    EXPECT_EQ(f.mid(29, 20), QString(20, QLatin1Char(' ')));

    // A dosage key over several lines is one line.
    f = GrabacionDatosGenerales::ArmoFila(
        QStringLiteral("SI00127"), {},
        {{QStringLiteral("TXTLlave"), QStringLiteral("  AB\r\nCD\nEF  ")}}, fuera);
    EXPECT_EQ(f.trimmed(), QStringLiteral("ABCDEF"));

    // A number wider than its field is refused, not cut.
    f = GrabacionDatosGenerales::ArmoFila(
        QStringLiteral("SI00111"), {}, {{QStringLiteral("TXTPorcentajeRG1769"), 123456.0}}, fuera);
    // 123456 needs six characters, more than this field has, so the control's name comes back for
    // the caller to report. Cutting the number would store a different amount.
    EXPECT_EQ(fuera, QStringLiteral("TXTPorcentajeRG1769"));
}

// Fixture for the tests that save the rows to a real test database. It adds to the company fixture
// a way to read all the rows, a trigger that makes one row fail, and a set of values spread over
// several rows. The tests are parameterised and the SQL differs by engine.
class DatosGeneralesEnTablas : public EmpresaDePrueba
{
protected:
    // Reads the rows in the order of the layout table, so two calls can be compared as whole
    // lists. For the rows the tests pick out, the list index equals the last two digits of the
    // key: f[6] is "SI00106".
    QStringList filas()
    {
        QStringList f;
        for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas())
            f << RutinasPemrin::LeoFuncionTablas(QString(fila.clave));
        return f;
    }
    // Updates of the row of that key are refused by the database from now on.
    void bloqueo(const QString &clave)
    {
        if (base->motor() == MotorDePrueba::Sqlite) {
            ejecuto(QStringLiteral("CREATE TRIGGER BLOQUEO BEFORE UPDATE ON TABLAS WHEN "
                                   "NEW.CLAVE = '%1' BEGIN SELECT RAISE(ABORT, 'fila"
                                   " bloqueada'); END")
                        .arg(clave));
        } else {
            // PostgreSQL triggers need a function of their own. RETURN NEW lets the other rows
            // through, since a BEFORE trigger that returns null skips the update. OR REPLACE
            // matters because desbloqueo drops the trigger but leaves the function behind.
            ejecuto(QStringLiteral(
                        "CREATE OR REPLACE FUNCTION BLOQUEO() RETURNS trigger AS $$ BEGIN IF "
                        "NEW.CLAVE = '%1' THEN RAISE EXCEPTION 'fila bloqueada'; END "
                        "IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                        .arg(clave));
            ejecuto(QStringLiteral("CREATE TRIGGER BLOQUEO BEFORE UPDATE ON TABLAS FOR EACH ROW "
                                   "EXECUTE FUNCTION BLOQUEO()"));
        }
    }
    void desbloqueo()
    {
        // PostgreSQL requires the table name when dropping a trigger; SQLite takes the trigger
        // name alone and rejects the ON clause.
        ejecuto(QStringLiteral("DROP TRIGGER BLOQUEO") + (base->motor() == MotorDePrueba::Sqlite
                                                              ? QString()
                                                              : QStringLiteral(" ON TABLAS")));
    }
    // A mix of types (text, integer, decimal, date) that land in different rows, with accented
    // letters to exercise the text encoding through the database and back.
    Valores valores() const
    {
        return {{QStringLiteral("TXTNombreEmpresa"), QStringLiteral("Ferretería del Sur")},
                {QStringLiteral("TXTDominioEmails"), QStringLiteral("firma.com.ar")},
                {QStringLiteral("SPNDecimalImporte"), 2},
                {QStringLiteral("TXTRecargoFin"), 1.5},
                {QStringLiteral("TXTFechaCierreIVA"), QDate(2024, 12, 31)},
                {QStringLiteral("TXTNombreRL"), QStringLiteral("Pérez")}};
    }
    // What the control of that name shows of the rows as stored now.
    static QString enTablas(const char *control)
    {
        // Reads through the editor's own field lookup, not by offsets, and trims the blanks that
        // pad the field to its width.
        return EdicionDatosGenerales::TextoCampo(EdicionDatosGenerales::LeoFilas(),
                                                 QLatin1String(control))
            .trimmed();
    }
};

// Round trip between two separate pieces of code: the rows are written by the save and decoded by
// the loader, so a layout that disagrees between them shows up here.
TEST_P(DatosGeneralesEnTablas, LasFilasSeGrabanYElCargadorLasLee)
{
    // A row stored beforehand with a "3" at position 13 that valores() does not mention. The save
    // must keep it, which the loader confirms further down as DecimalCantidadesImp equal to 3.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI00106', "
                           "'             3 45')"));
    ASSERT_TRUE(GrabacionDatosGenerales::GraboDatosGenerales(valores()));
    const QStringList f = filas();
    // Rows for which the map has no value are written too, so none of them may read back empty.
    for (const QString &fila : f)
        EXPECT_FALSE(fila.isEmpty());
    // The word struct is required: the global object DatosGenerales has the same name as its type
    // and hides it. Loading into a local one keeps the global out of the test.
    struct DatosGenerales d;
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("00"), f[0]);
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("01"), f[1]);
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("06"), f[6]);
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("07"), f[7]);
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("14"), f[14]);
    EXPECT_EQ(d.NombreEmpresa.trimmed(), QStringLiteral("Ferretería del Sur"));
    EXPECT_EQ(d.DominioEmails.trimmed(), QStringLiteral("firma.com.ar"));
    EXPECT_EQ(d.DecimalImporte, 2);
    EXPECT_EQ(d.DecimalCantidadesImp, 3);
    EXPECT_EQ(d.RecargoFin, 1.5);
    EXPECT_EQ(d.FechaCierreIVA, QDate(2024, 12, 31));
    EXPECT_TRUE(finales.isEmpty());
}

// The seventeen rows are saved all or nothing. It is tried with two kinds of failure: one raised
// by the database halfway through, and one found before writing.
TEST_P(DatosGeneralesEnTablas, UnaFilaQueFallaDejaLasDiecisieteComoEstaban)
{
    // This first save creates the rows, so that the next one updates them and meets the trigger.
    // It also gives the contents to compare with afterwards.
    ASSERT_TRUE(GrabacionDatosGenerales::GraboDatosGenerales(
        {{QStringLiteral("TXTNombreEmpresa"), QStringLiteral("Antes")}}));
    const QStringList antes = filas();
    // The ninth row ("SI00108") cannot be written.
    bloqueo(QStringLiteral("SI00108"));
    Valores v = valores();
    // The article levels are stored in "SI00108", so this value gives the blocked row something
    // new to write.
    v[QStringLiteral("EstructuraArticulos")] =
        QVariant::fromValue(EstructuraNiveles{{3, 4}, {QStringLiteral("Rubro")}});
    EXPECT_FALSE(GrabacionDatosGenerales::GraboDatosGenerales(v));
    // valores() also changes other rows, such as the company name in "SI00100". Equal lists mean
    // that nothing of the failed save remains, whatever was written before the error.
    EXPECT_EQ(filas(), antes);
    EXPECT_FALSE(dialogos.mostrados().isEmpty());

    // A value too wide for its row stops the save before any row is written.
    dialogos.olvido();
    // With the trigger gone, the refusal that follows can come from the width of the value alone.
    // Forgetting the earlier dialogs lets the count below refer to this attempt.
    desbloqueo();
    v.erase(QStringLiteral("EstructuraArticulos"));
    v[QStringLiteral("TXTMinimoFC")] = 12345678901.0;
    EXPECT_FALSE(GrabacionDatosGenerales::GraboDatosGenerales(v));
    EXPECT_EQ(filas(), antes);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // Called directly, the save names the control in its message. The window, tested further down,
    // shows the field's caption instead.
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("TXTMinimoFC")));
}

// Two workstations save the general data at once, each with every text field as it showed
// them and one of them changed: a field of the same row, of another row, or the same field.
TEST_P(DatosGeneralesEnTablas, DosPuestosQueGrabanALaVezNoPierdenElCambioDelOtro)
{
    ASSERT_TRUE(GrabacionDatosGenerales::GraboDatosGenerales(valores()));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    struct Cambio
    {
        const char *control;
        const char *valor;
    };
    const auto caso = [](const char *nombre, Cambio mio, Cambio suyo) {
        // Captured by value in the lambdas below, because they run after caso has returned. The
        // pointers inside stay valid since they refer to string literals.
        const std::array<Cambio, 2> cambios{mio, suyo};
        return DosPuestos::Caso{
            nombre,
            [cambios] {
                // Each opening reads the rows again, so each edition keeps its own picture of what
                // was stored when it began. Shared pointers let the edit and save steps work on
                // the same data after this lambda ends.
                auto leidas = std::make_shared<GrabacionDatosGenerales::Filas>(
                    EdicionDatosGenerales::LeoFilas());
                auto mostrados = std::make_shared<Valores>();
                // Every text field is collected, not just the changed one, as a window would
                // submit them. Otherwise the test could not show that an untouched field with an
                // old value does not overwrite the other workstation's change.
                for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas())
                    for (const FilasDatosGenerales::Campo &c : fila.campos)
                        if (c.codificacion == FilasDatosGenerales::Codificacion::Texto)
                            (*mostrados)[QString(c.control)] =
                                EdicionDatosGenerales::TextoCampo(*leidas, QString(c.control))
                                    .trimmed();
                return DosPuestos::Edicion{[cambios, mostrados](int cual) {
                                               (*mostrados)[QLatin1String(cambios[cual].control)] =
                                                   QString::fromUtf8(cambios[cual].valor);
                                           },
                                           [leidas, mostrados] {
                                               // The third argument is the rows as read at the
                                               // start. Comparing against them is what lets the
                                               // save tell a field edited here from one merely
                                               // shown with an older value.
                                               return GrabacionDatosGenerales::GraboDatosGenerales(
                                                   *mostrados, {}, leidas.get());
                                           }};
            },
            [cambios](int cual) {
                return enTablas(cambios[cual].control) == QString::fromUtf8(cambios[cual].valor);
            }};
    };
    // The three cases go from no conflict to a real one: two fields within one row, two rows, and
    // one field changed to different values by both.
    const DosPuestos::Caso casos[] = {
        caso("la misma fila", {"TXTDireccion", "Belgrano 10"}, {"TXTDominioEmails", "sur.com"}),
        caso("otra fila", {"TXTNombreEmpresa", "Ferretería Norte"}, {"TXTLocalidad", "Rosario"}),
        caso("el mismo campo", {"TXTNombreRL", "Gómez"}, {"TXTNombreRL", "Ruiz"}),
    };
    for (const DosPuestos::Caso &c : casos)
        DosPuestos::Pruebo(c, otro, dialogos);
    // These are read after all three cases have run, so they also show that the later saves, which
    // submit every text field, did not bring back older values. In the shared field the second
    // change, "Ruiz", is the one that stays.
    EXPECT_EQ(enTablas("TXTDireccion"), QStringLiteral("Belgrano 10"));
    EXPECT_EQ(enTablas("TXTDominioEmails"), QStringLiteral("sur.com"));
    EXPECT_EQ(enTablas("TXTNombreRL"), QStringLiteral("Ruiz"));
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(DatosGeneralesEnTablas);

// Adds what the editor's window needs around the database: a settings file in a temporary folder,
// the globals for company, user and country, and the minimum lookup rows. These must be in place
// before a window is built, because it reads them while opening.
class EditorDatosGenerales : public DatosGeneralesEnTablas
{
protected:
    void SetUp() override
    {
        DatosGeneralesEnTablas::SetUp();
        // An ASSERT or a skip in the base SetUp ends that function but not this one, so without
        // this test the code would go on with a database that may not be open.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_puesto.isValid());
        usoPuesto(QStringLiteral("puesto.ini"));
        EmpresaActual = QStringLiteral("Firma");
        DirectorioEmpresaActual = base->carpeta();
        // The global is shared by the whole test process and the windows change it, so each test
        // starts from an empty one. TearDown empties it again.
        DatosGenerales = {};
        // The user name is padded to eight characters and followed by a digit. The same padded
        // name forms part of the key of the access row, as in "SI051ANA     DG".
        PerfilUsuario = QStringLiteral("ANA     1");
        // The province and tax-code lists complain when they are empty.
        fila(QStringLiteral("SI031BA"), QStringLiteral("BUENOS AIRES"));
        fila(QStringLiteral("SI021CI"), QStringLiteral("Responsable Ins"));
    }
    // Clears the environment variable and the globals, which outlive the fixture and would leak
    // into the next test, and then lets the base class close down.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        PerfilUsuario.clear();
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        DatosGenerales = {};
        DatosGeneralesEnTablas::TearDown();
    }
    void usoPuesto(const QString &nombre)
    {
        qputenv("TMOX_REGISTRO", m_puesto.filePath(nombre).toLocal8Bit());
    }
    // A plain insert, so the key must not be stored yet. The ASSERT leaves this helper and not the
    // calling test, although the failure is still recorded.
    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }
    // What the save asks for beyond the stored rows: the province and the tax code, the
    // company-file folder, the closing date of the fiscal period and one level of article codes.
    static void completo(FRMDatosGenerales &v)
    {
        eligoProvinciaEImpuesto(v);
        if (v.Nivel(FRMDatosGenerales::Articulos).Cantidad() == 0)
            v.ClicNivel(FRMDatosGenerales::Articulos, 4);
        campo(v, "TXTEmpresas")->setText(QStringLiteral("/srv/tmox"));
        v.Control<EditFecha>(QStringLiteral("TXTFechaCierreIVA"))->setValor(QDate(2026, 12, 31));
    }
    // A company without its province and tax code stored must choose them.
    static void eligoProvinciaEImpuesto(FRMDatosGenerales &v)
    {
        // An index below zero means that nothing is chosen, either because no code was stored or
        // because it is not in the list. A choice already made is not touched.
        for (const char *lista : {"COMProvincia", "COMCodImpuesto"})
            if (auto *c = v.Control<QComboBox>(QLatin1String(lista)); c->currentIndex() < 0)
                c->setCurrentIndex(0);
    }
    static QLineEdit *campo(FRMDatosGenerales &v, const char *nombre)
    {
        return v.Control<QLineEdit>(QLatin1String(nombre));
    }
    static QCheckBox *casilla(FRMDatosGenerales &v, const char *nombre)
    {
        return v.Control<QCheckBox>(QLatin1String(nombre));
    }
    // Reads a workstation value from the settings file, not from the database. An empty answer
    // means that the save did not get as far as writing it.
    static QString puesto(const QString &seccion, const QString &valor)
    {
        return Registry::LeoRegistro(seccion, valor);
    }
    // Created anew for each test and deleted with the fixture, so settings do not pass from one
    // test to the next. Being a member, it outlives the windows declared in the test bodies.
    QTemporaryDir m_puesto;
};

// The access row is keyed by user and "DG", and an "S" in its first position bars saving. The data
// must still be visible.
TEST_P(EditorDatosGenerales, ConDGInhabilitadoSeVeTodoYNoSeGraba)
{
    fila(QStringLiteral("SI00100"), QStringLiteral("Ferretería del Sur"));
    fila(QStringLiteral("SI051ANA     DG"), QStringLiteral("SNNN"));
    FRMDatosGenerales v;
    EXPECT_EQ(campo(v, "TXTNombreEmpresa")->text(), QStringLiteral("Ferretería del Sur"));
    EXPECT_FALSE(v.CMDAceptar()->isEnabled());
    completo(v);
    // Acepto is called directly, past the disabled button, so the refusal has to come from the
    // method itself. "SI00101" is the row examined because the test stored "SI00100" on its own.
    EXPECT_FALSE(v.Acepto());
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00101")).isEmpty());
    EXPECT_TRUE(puesto(QStringLiteral("Varios"), QStringLiteral("Directorio")).isEmpty());

    // A bar elsewhere than position 1 leaves saving open.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = 'NSSS' WHERE CLAVE = 'SI051ANA     DG'"));
    FRMDatosGenerales otra;
    EXPECT_TRUE(otra.CMDAceptar()->isEnabled());
}

// Follows the country, which the window changes in the global at once, before saving. The window
// must therefore put it back when it is left without saving.
TEST_P(EditorDatosGenerales, SoloElSupervisorCambiaElPaisYLaAuditoria)
{
    {
        FRMDatosGenerales v;
        EXPECT_FALSE(v.Control<QGroupBox>(QStringLiteral("FRAAuditoria"))->isEnabled());
        EXPECT_FALSE(v.Control<QGroupBox>(QStringLiteral("FRAFondos"))->isEnabled());
        // For an ordinary user the call has no effect: the country stays empty as SetUp left it.
        v.CambioBandera();
        EXPECT_EQ(DatosGenerales.PAIS, QString());
    }
    // The profile is set before building the window. The digit 9 after the padded name goes with
    // the frames being enabled, where "ANA     1" had them disabled.
    PerfilUsuario = QStringLiteral("SUPER   9");
    FRMDatosGenerales v;
    EXPECT_TRUE(v.Control<QGroupBox>(QStringLiteral("FRAAuditoria"))->isEnabled());
    EXPECT_TRUE(v.Control<QGroupBox>(QStringLiteral("FRAFondos"))->isEnabled());
    // A child widget counts as visible only once its window is shown, so the visibility checks on
    // the flags below depend on this.
    v.show();
    // A double-click on the flag moves to the next country at once.
    QTest::mouseDClick(v.Control<QWidget>(QStringLiteral("IMGBandera"), 0), Qt::LeftButton);
    EXPECT_EQ(DatosGenerales.PAIS, QStringLiteral("P"));
    EXPECT_TRUE(v.Control<QWidget>(QStringLiteral("IMGBandera"), 1)->isVisible());
    EXPECT_FALSE(v.Control<QWidget>(QStringLiteral("IMGBandera"), 0)->isVisible());
    v.CambioBandera();
    EXPECT_EQ(DatosGenerales.PAIS, QStringLiteral("U"));
    v.CMDCancelar()->click();
    // The country goes back to what it was when the window opened, undoing both steps ("P" and
    // then "U"), and no row has been written.
    EXPECT_EQ(DatosGenerales.PAIS, QString());
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00100")).isEmpty());

    // Closing by the close box restores it the same way; a saved flag stays.
    DatosGenerales.PAIS = QStringLiteral("B");
    FRMDatosGenerales caja;
    caja.CambioBandera();
    EXPECT_EQ(DatosGenerales.PAIS, QStringLiteral("Z"));
    caja.close();
    EXPECT_EQ(DatosGenerales.PAIS, QStringLiteral("B"));
    FRMDatosGenerales grabada;
    grabada.CambioBandera();
    completo(grabada);
    ASSERT_TRUE(grabada.Acepto());
    // The country is stored as one character at position 69 of the company row. After a successful
    // save the global keeps the new value, "Z".
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00100")).mid(69, 1),
              QStringLiteral("Z"));
    EXPECT_EQ(DatosGenerales.PAIS, QStringLiteral("Z"));
}

TEST_P(EditorDatosGenerales, GrabarEscribeLasFilasYElPuesto)
{
    // Places the stored characters by offset: "C" at 37, "SS" at 81 and 82, and "xyz" from 90. The
    // "xyz" matches no control in this test, and must survive the save.
    const QString opciones =
        QStringLiteral("             3 45").leftJustified(37, QLatin1Char(' ')) +
        QStringLiteral("C") + QString(43, QLatin1Char(' ')) + QStringLiteral("SS") +
        QString(7, QLatin1Char(' ')) + QStringLiteral("xyz");
    fila(QStringLiteral("SI00106"), opciones);
    fila(QStringLiteral("SI00102"), QStringLiteral("1425"));
    fila(QStringLiteral("SI00109"), QStringLiteral("223"));
    FRMDatosGenerales v;
    // Both "delivered" flags stored: only the 48-hour one shows; without an accounting
    // database the chart-of-accounts control shows as the parameters'.
    EXPECT_FALSE(casilla(v, "CHKEntregados")->isChecked());
    EXPECT_TRUE(casilla(v, "CHKEntregados48")->isChecked());
    EXPECT_EQ(v.Control<ListaOpciones>(QStringLiteral("OPTImpProv"))->ListIndex(), 1);
    EXPECT_EQ(v.Nivel(FRMDatosGenerales::Clientes).Cantidad(), 2);
    completo(v);
    campo(v, "TXTSucursal")->setText(QStringLiteral("1"));
    campo(v, "TXTLocalidad")->setText(QStringLiteral("Córdoba"));
    // Checking this box also clears and disables CHKAutoimpresor, so the row ends up with "N" at
    // 54 for this one and "N" at 64 for the other.
    casilla(v, "CHKVariosPre")->setChecked(true);
    EXPECT_FALSE(casilla(v, "CHKAutoimpresor")->isChecked());
    EXPECT_FALSE(casilla(v, "CHKAutoimpresor")->isEnabled());
    ASSERT_TRUE(v.Acepto());
    EXPECT_FALSE(v.isVisible());

    // The rows, character by character.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00102")),
              QStringLiteral("1425      Córdoba").leftJustified(100, QLatin1Char(' ')));
    // Customers stored as 2 and 3 digits: the seventh digit closes a third level of 2.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00109")),
              QStringLiteral("3232").leftJustified(100, QLatin1Char(' ')));
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106"));
    EXPECT_EQ(f.mid(13, 4), QStringLiteral("3 45"));
    EXPECT_EQ(f.mid(37, 1), QStringLiteral("T"));
    // Position 54 holds the numbering flag and 55 to 58 the branch, so "1" typed in the window is
    // stored as "0001".
    EXPECT_EQ(f.mid(54, 5), QStringLiteral("N0001"));
    EXPECT_EQ(f.mid(64, 1), QStringLiteral("N"));
    // The row had "SS", but the window showed only the second box checked, and saving writes what
    // it shows: "N" and "S".
    EXPECT_EQ(f.mid(81, 2), QStringLiteral("NS"));
    EXPECT_EQ(f.mid(88, 1), QStringLiteral("*"));
    EXPECT_EQ(f.mid(89, 11), QStringLiteral(" xyz       "));
    // Whatever a row holds, it is padded to its full 100 characters, so a reader can take any
    // offset without testing the length.
    for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas())
        EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QString(fila.clave)).size(), 100)
            << QString(fila.clave).toStdString();
    // The header rows are there and the program works with what was saved.
    EXPECT_FALSE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI03000000000")).isEmpty());
    EXPECT_EQ(DatosGenerales.Sucursal, QStringLiteral("0001"));
    EXPECT_EQ(DatosGenerales.Localidad.trimmed(), QStringLiteral("Córdoba"));

    // The workstation's values: the branch with four digits, the folder with its "/".
    EXPECT_EQ(puesto(QStringLiteral("Varios\\Sucursal"), QStringLiteral("Firma")),
              QStringLiteral("0001"));
    EXPECT_EQ(puesto(QStringLiteral("Varios"), QStringLiteral("Directorio")),
              QStringLiteral("/srv/tmox/"));
    EXPECT_EQ(puesto(QStringLiteral("Varios\\CongelaPrecios"), QStringLiteral("Firma")),
              QStringLiteral("SC"));
    EXPECT_EQ(puesto(QStringLiteral("Varios"), QStringLiteral("Maximizado")), QStringLiteral("S"));
    // No dialog at all: completo had supplied everything the save asks for, and no step after the
    // rows reported a failure.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A save refused by the database must cost the user nothing: the window stays open with the typed
// text, and the rows and the workstation's settings stay as they were.
TEST_P(EditorDatosGenerales, UnaFilaRechazadaDejaLaVentanaConLoEscrito)
{
    ASSERT_TRUE(GrabacionDatosGenerales::GraboDatosGenerales(
        {{QStringLiteral("TXTNombreEmpresa"), QStringLiteral("Antes")}}));
    const QStringList antes = filas();
    bloqueo(QStringLiteral("SI00113"));
    FRMDatosGenerales v;
    v.show();
    completo(v);
    campo(v, "TXTNombreEmpresa")->setText(QStringLiteral("Después"));
    EXPECT_FALSE(v.Acepto());
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    EXPECT_EQ(campo(v, "TXTNombreEmpresa")->text(), QStringLiteral("Después"));
    EXPECT_EQ(filas(), antes);
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    // The folder is still unset, which shows that the workstation's values are not written when
    // the rows fail.
    EXPECT_TRUE(puesto(QStringLiteral("Varios"), QStringLiteral("Directorio")).isEmpty());

    // Once the database takes it, the same window saves what was typed.
    desbloqueo();
    dialogos.olvido();
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00100")).left(7),
              QStringLiteral("Después"));
}

// Another workstation saves while the window is open: what it changed and the window left as
// shown stays; the same field changed by both refuses the window's save with the message,
// keeping what was typed, and reading again shows what the other workstation saved.
TEST_P(EditorDatosGenerales, LoQueOtroPuestoGraboMientrasSeEditabaNoSePierde)
{
    ASSERT_TRUE(GrabacionDatosGenerales::GraboDatosGenerales(
        {{QStringLiteral("TXTNombreEmpresa"), QStringLiteral("Antes")},
         {QStringLiteral("TXTLocalidad"), QStringLiteral("Córdoba")}}));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Runs a save as the other workstation while the window is open. It passes one field and no
    // previously read rows, so it writes that field without comparing.
    const auto graboComoOtro = [&otro](const char *control, const QString &valor) {
        otro.actuo([&] {
            ASSERT_TRUE(
                GrabacionDatosGenerales::GraboDatosGenerales({{QLatin1String(control), valor}}));
        });
    };
    {
        FRMDatosGenerales v;
        v.show();
        completo(v);
        // The window read the rows when it was built, before the other workstation saves. It still
        // shows "Córdoba" for the town, and saving must not put that back over "Rosario".
        campo(v, "TXTNombreEmpresa")->setText(QStringLiteral("Mía"));
        graboComoOtro("TXTLocalidad", QStringLiteral("Rosario"));
        ASSERT_TRUE(v.Acepto());
        EXPECT_EQ(enTablas("TXTNombreEmpresa"), QStringLiteral("Mía"));
        EXPECT_EQ(enTablas("TXTLocalidad"), QStringLiteral("Rosario"));
    }

    FRMDatosGenerales v;
    v.show();
    completo(v);
    campo(v, "TXTNombreEmpresa")->setText(QStringLiteral("Otra vez mía"));
    graboComoOtro("TXTNombreEmpresa", QStringLiteral("Suya"));
    dialogos.olvido();
    // The answer is set before Acepto, because the dialog is answered inside that call. "No" keeps
    // the typed text and leaves the stored row to the other workstation.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(v.Acepto());
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(campo(v, "TXTNombreEmpresa")->text(), QStringLiteral("Otra vez mía"));
    EXPECT_EQ(enTablas("TXTNombreEmpresa"), QStringLiteral("Suya"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó los datos generales mientras lo editaba")))
        << dialogos.mostrados()[0].texto.toStdString();

    // "Yes" reads the rows again and replaces the typed text, yet Acepto still returns false:
    // nothing is saved until the user accepts once more.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(campo(v, "TXTNombreEmpresa")->text(), QStringLiteral("Suya"));
    EXPECT_EQ(campo(v, "TXTLocalidad")->text(), QStringLiteral("Rosario"));
    // The fixture's tax-code list does not hold the code the window stores: it is chosen again.
    eligoProvinciaEImpuesto(v);
    campo(v, "TXTNombreEmpresa")->setText(QStringLiteral("Al fin mía"));
    // This save goes through because the rows just read again are now the basis of comparison, and
    // nobody has changed them since.
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(enTablas("TXTNombreEmpresa"), QStringLiteral("Al fin mía"));
    EXPECT_EQ(enTablas("TXTLocalidad"), QStringLiteral("Rosario"));
}

TEST_P(EditorDatosGenerales, NumerosQueNoCabenOLetrasSeRechazan)
{
    FRMDatosGenerales v;
    v.show();
    completo(v);
    // Letters never get into number fields.
    QTest::keyClicks(campo(v, "TXTSucursal"), QStringLiteral("1a2"));
    EXPECT_EQ(campo(v, "TXTSucursal")->text(), QStringLiteral("12"));
    // Emptied first so that the typed characters are all the field holds; it can open with "00" in
    // it.
    campo(v, "TXTOpCarta")->clear();
    QTest::keyClicks(campo(v, "TXTOpCarta"), QStringLiteral("x4"));
    EXPECT_EQ(campo(v, "TXTOpCarta")->text(), QStringLiteral("4"));
    auto *recargo = v.Control<EditNumero>(QStringLiteral("TXTRecargoFin"));
    recargo->clear();
    QTest::keyClicks(recargo, QStringLiteral("b3"));
    EXPECT_FALSE(recargo->text().contains(QLatin1Char('b')));

    // A minimum wider than its nine places is refused, and nothing is written.
    v.Control<EditNumero>(QStringLiteral("TXTMinimoFC"))->setValor(12345678901.0);
    EXPECT_FALSE(v.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("El valor de \"Mínimo de Emisión\"")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00114")).isEmpty());
    EXPECT_TRUE(v.isVisible());
}

// Stored text that cannot be read as a number or date must not stop the window from opening. Each
// control falls back to a fixed starting value.
TEST_P(EditorDatosGenerales, UnaFilaCortaOIlegibleCargaRellenada)
{
    // An "x" falls at position 20, where the decimals of the amount are stored, so that spin box
    // cannot read a digit.
    fila(QStringLiteral("SI00106"), QStringLiteral("             3 4x9xxx"));
    fila(QStringLiteral("SI00107"), QStringLiteral("   1,5abc"));
    fila(QStringLiteral("SI00114"), QStringLiteral("          2026x2"));
    FRMDatosGenerales v;
    // The second member is the value expected when the text is unreadable: zero for the decimals,
    // but one for the last two.
    const std::pair<const char *, int> giros[] = {{"SPNDecimalPreciosME", 0},
                                                  {"SPNDecimalComposiciones", 0},
                                                  {"SPNDecimalImporte", 0},
                                                  {"SPNCCosto", 1},
                                                  {"SPNANegoc", 1}};
    for (const auto &[nombre, minimo] : giros)
        EXPECT_EQ(v.Control<QSpinBox>(QLatin1String(nombre))->value(), minimo) << nombre;
    // "1,5abc" is not a number as a whole, and the readable part at its beginning is not taken
    // either: the result is 0.
    EXPECT_EQ(v.Control<EditNumero>(QStringLiteral("TXTRecargoFin"))->Valor(), 0);
    EXPECT_EQ(campo(v, "TXTOpCarta")->text(), QStringLiteral("00"));
    EXPECT_FALSE(v.Control<EditFecha>(QStringLiteral("TXTFechaCierreIVA"))->Valor().isValid());
    // The save asks for the closing date before anything is written.
    eligoProvinciaEImpuesto(v);
    campo(v, "TXTEmpresas")->setText(QStringLiteral("/srv/tmox"));
    EXPECT_FALSE(v.Acepto());
    // The refusal takes the user to the tab that holds the missing date. The row with the
    // unreadable characters has not been rewritten.
    EXPECT_EQ(v.TABDatos()->currentIndex(), FRMDatosGenerales::Minimos);
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).trimmed(),
              QStringLiteral("3 4x9xxx"));
}

TEST_P(EditorDatosGenerales, ElCuitConDigitoIncorrectoSeCorrigeOSeAcepta)
{
    FRMDatosGenerales v;
    completo(v);
    // The check digit for 20-12345678 is 6: the weighted sum is 148, which leaves 5 when divided
    // by 11, and 11 minus 5 is 6. The 0 typed here makes the save ask.
    campo(v, "TXTCuit")->setText(QStringLiteral("20-12345678-0"));
    // Cancelling the question stops the save on the tax id, with nothing written.
    dialogos.respondo(Dialogos::Respuesta::Cancelar);
    // Moving to another tab first makes the return to the company tab visible as an effect of the
    // refusal.
    v.TABDatos()->setCurrentIndex(FRMDatosGenerales::Registro);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(v.TABDatos()->currentIndex(), FRMDatosGenerales::Empresa);
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00104")).isEmpty());
    // Accepting the number keeps it as typed.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ASSERT_TRUE(v.Acepto());
    // The tax id takes 15 places from position 2, so its 13 characters are followed by two blanks.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00104")).mid(2, 15),
              QStringLiteral("20-12345678-0  "));
    // One question for each attempt: cancelling the first does not silence the second.
    EXPECT_EQ(dialogos.mostrados().size(), 2);
}

TEST_P(EditorDatosGenerales, LaAuditoriaSoloConControlDeClaves)
{
    // Position 68 holds the audit flag, stored here as "S".
    fila(QStringLiteral("SI00106"), QString(68, QLatin1Char(' ')) + QStringLiteral("S"));
    {
        FRMDatosGenerales v;
        EXPECT_FALSE(casilla(v, "CHKAudit")->isEnabled());
        // The stored value shows all the same.
        EXPECT_TRUE(casilla(v, "CHKAudit")->isChecked());
    }
    // The super user (the audit frame is the super user's) with password control on.
    PerfilUsuario = QStringLiteral("SUPER   9");
    // The global is read while the window is built, so it can be turned off again right away.
    // TearDown does not reset it, and left on it would affect later tests.
    ControlDeClaves = true;
    FRMDatosGenerales v;
    ControlDeClaves = false;
    EXPECT_TRUE(casilla(v, "CHKAudit")->isEnabled());
    EXPECT_TRUE(casilla(v, "CHKDatosAudit")->isEnabled());
}

TEST_P(EditorDatosGenerales, UnaFechaDeCierreInvalidaSeAvisaAlSalir)
{
    FRMDatosGenerales v;
    v.show();
    v.activateWindow();
    // Focus events reach a widget only in an active window, and the date is checked on leaving the
    // field, so the test waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.TABDatos()->setCurrentIndex(FRMDatosGenerales::Minimos);
    auto *cierre = v.Control<EditFecha>(QStringLiteral("TXTFechaCierreIVA"));
    cierre->setFocus();
    // 31 February 2026: the digits are all accepted as typed, and the date is found not to exist
    // only when the field loses the focus.
    QTest::keyClicks(cierre, QStringLiteral("31022026"));
    v.Control<QWidget>(QStringLiteral("COMCodDoc"))->setFocus();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), FRMDatosGenerales::Minimos);
    // The focus comes back to the date, so the user cannot move on with an invalid one. Going to
    // the cancel button is exempt, or leaving the window would require correcting it first.
    EXPECT_TRUE(cierre->hasFocus());
    // Not when the focus goes to "Cancelar".
    dialogos.olvido();
    v.CMDCancelar()->setFocus();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(EditorDatosGenerales, ElPuestoQueNoSeGrabaLoDiceYLasFilasQuedan)
{
    // Replaces the settings path given in SetUp before the window is built, so that the database
    // can be written but the workstation's file cannot.
    const QString ruta = RutaNoGrabable(m_puesto, QStringLiteral("puesto.ini"));
    ASSERT_FALSE(ruta.isEmpty());
    qputenv("TMOX_REGISTRO", ruta.toLocal8Bit());
    FRMDatosGenerales v;
    completo(v);
    EXPECT_TRUE(v.Control<QLabel>(QStringLiteral("LBLRegistro"))->text().contains(ruta));
    campo(v, "TXTNombreEmpresa")->setText(QStringLiteral("Firma"));
    // Accepting succeeds because the rows are already stored. The settings that could not be
    // written are reported in a message and do not undo them.
    ASSERT_TRUE(v.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, EdicionDatosGenerales::MensajeRegistroNoGrabado());
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Datos Generales"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00100")).left(5),
              QStringLiteral("Firma"));
}

// The grid has one row for each voucher code that can have a suggested branch. The choice is kept
// in the workstation's settings, by company and code.
TEST_P(EditorDatosGenerales, SucursalSugeridaPorCodigo)
{
    // The description takes 15 characters and the two after it are the voucher's type. "FC" and
    // "RC" get a row in the grid and "OC" does not, which is why two rows are expected from three
    // codes.
    fila(QStringLiteral("SI121FA"), QStringLiteral("Factura A      FC"));
    fila(QStringLiteral("SI121OC"), QStringLiteral("Orden Compra   OC"));
    fila(QStringLiteral("SI121RC"), QStringLiteral("Recibo         RC"));
    fila(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
    fila(QStringLiteral("SI2610002"), QStringLiteral("Sucursal Norte"));
    Registry::GraboRegistro(QStringLiteral("Varios\\SucursalSugerida\\Firma\\FA"),
                            QStringLiteral("Sucursal"), QStringLiteral("0002"));
    FRMDatosGenerales v;
    ASSERT_EQ(v.Tabla2()->rowCount(), 2);
    auto *factura = v.Control<QComboBox>(QStringLiteral("COMSucursalSugerida"), 0);
    auto *recibo = v.Control<QComboBox>(QStringLiteral("COMSucursalSugerida"), 1);
    EXPECT_EQ(factura->currentText(), QStringLiteral("0002"));
    EXPECT_EQ(recibo->currentText(), QStringLiteral("Según Terminal"));
    EXPECT_FALSE(factura->isEditable());
    factura->setCurrentIndex(0);
    // Looks the entry up by its branch code, so the test does not depend on the order of the list.
    recibo->setCurrentIndex(recibo->findData(QStringLiteral("0001")));
    completo(v);
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(Registry::BorroClaveRegistro(QStringLiteral("Varios\\SucursalSugerida\\Firma\\FA")),
              2);
    EXPECT_EQ(
        puesto(QStringLiteral("Varios\\SucursalSugerida\\Firma\\RC"), QStringLiteral("Sucursal")),
        QStringLiteral("0001"));

    // Paraguay adds the two certificates; without voucher codes there is one empty row.
    const auto grilla = EdicionDatosGenerales::ArmoGrilla(QStringLiteral("P"));
    // The two stored vouchers come first and the certificates after them, at 2 and 3. With the
    // vouchers deleted the certificates are not added either, and the single row has no code.
    ASSERT_EQ(grilla.size(), 4);
    EXPECT_EQ(grilla[2].codigo, QStringLiteral("CG"));
    EXPECT_EQ(grilla[3].codigo, QStringLiteral("CI"));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI121%'"));
    const auto vacia = EdicionDatosGenerales::ArmoGrilla(QStringLiteral("P"));
    ASSERT_EQ(vacia.size(), 1);
    EXPECT_TRUE(vacia[0].codigo.isEmpty());
}

TEST_P(EditorDatosGenerales, LosCodigosDeCadaListaSegunSuMovimientoDeStock)
{
    // Credit invoices are offered whatever stock they move; the exchange-difference notes only
    // when they move none.
    fila(QStringLiteral("SI121F1"), QStringLiteral("Factura CreditoFR    S"));
    fila(QStringLiteral("SI121F2"), QStringLiteral("Fact Cred Serv FR"));
    fila(QStringLiteral("SI121N1"), QStringLiteral("NC Diferencia  NC"));
    fila(QStringLiteral("SI121N2"), QStringLiteral("NC Devolucion  NC    E"));
    fila(QStringLiteral("SI00114"), QString(20, QLatin1Char(' ')) + QStringLiteral("F1"));
    FRMDatosGenerales v;
    auto *codDoc = v.Control<ComboMultiColumna>(QStringLiteral("COMCodDoc"));
    // F1 and F2 are both offered although F1 moves stock, plus one more entry.
    EXPECT_EQ(codDoc->count(), 3);
    EXPECT_EQ(codDoc->Valor(), QStringLiteral("F1"));
    auto *notas = v.Control<ComboMultiColumna>(QStringLiteral("COMNCRLocal"));
    ASSERT_EQ(notas->count(), 2);
    // N1 is the second entry of the list, and N2, which moves stock, is left out.
    EXPECT_EQ(notas->Columna(1, 0), QStringLiteral("N1"));
    // Saving keeps the code stored.
    completo(v);
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00114")).mid(20, 2),
              QStringLiteral("F1"));
}

TEST_P(EditorDatosGenerales, UnValorGuardadoQueNoEstaEnSuListaNoSeReemplaza)
{
    // A province, an exchange-difference note and a kit entry whose codes are no longer in
    // their lists.
    fila(QStringLiteral("SI121N1"), QStringLiteral("NC Diferencia  NC"));
    fila(QStringLiteral("SI00103"), QString(30, QLatin1Char(' ')) + QStringLiteral("XX"));
    // Blanks put "N9" at position 40, the note, and "E9" at 74, the kit entry. Neither code exists
    // in the lists of this test.
    fila(QStringLiteral("SI00107"), QString(40, QLatin1Char(' ')) + QStringLiteral("N9") +
                                        QString(32, QLatin1Char(' ')) + QStringLiteral("E9"));
    FRMDatosGenerales v;
    auto *provincia = v.Control<QComboBox>(QStringLiteral("COMProvincia"));
    auto *nota = v.Control<QComboBox>(QStringLiteral("COMNCRExt"));
    EXPECT_EQ(provincia->currentIndex(), -1);
    EXPECT_EQ(nota->currentIndex(), -1);
    EXPECT_EQ(v.Control<QComboBox>(QStringLiteral("COMEntradaKit"))->currentIndex(), -1);
    completo(v);
    // completo chose a province, so the choice is undone to meet the refusal. The two required
    // lists are then resolved one at a time, the province first and the note after.
    provincia->setCurrentIndex(-1);
    // The save stops on each list left unchosen, with nothing written.
    v.TABDatos()->setCurrentIndex(FRMDatosGenerales::Registro);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(v.TABDatos()->currentIndex(), FRMDatosGenerales::Empresa);
    provincia->setCurrentIndex(0);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(v.TABDatos()->currentIndex(), FRMDatosGenerales::Diferencias);
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00103")).mid(30, 2),
              QStringLiteral("XX"));
    // Chosen, the note is saved; the kit entry nobody chose keeps its stored code.
    nota->setCurrentIndex(1);
    ASSERT_TRUE(v.Acepto());
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00107"));
    EXPECT_EQ(f.mid(40, 2), QStringLiteral("N1"));
    // The kit entry does not block the save. With nothing chosen its stored code is kept, since
    // writing blanks would lose it without anyone having asked.
    EXPECT_EQ(f.mid(74, 2), QStringLiteral("E9"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00103")).mid(30, 2),
              QStringLiteral("BA"));
}

TEST_P(EditorDatosGenerales, LasCasillasQueDependenDeOtrasAlAbrir)
{
    // Pre-printed numbering ("N" at 55) with the self-printer flag stored, and the modified
    // data kept without the audit trail.
    QString opciones(100, QLatin1Char(' '));
    // These offsets count from zero: 54 is the numbering, 64 the self-printer, 68 the audit and 70
    // the modified data. The flags at 64 and 70 are on while the box each depends on forbids it.
    opciones[54] = QLatin1Char('N');
    opciones[64] = QLatin1Char('S');
    opciones[68] = QLatin1Char('N');
    opciones[70] = QLatin1Char('S');
    fila(QStringLiteral("SI00106"), opciones);
    FRMDatosGenerales v;
    // The numbering flag is inverted: "N" stored means the box is checked, and unchecking it below
    // stores "S".
    EXPECT_TRUE(casilla(v, "CHKVariosPre")->isChecked());
    EXPECT_FALSE(casilla(v, "CHKAutoimpresor")->isChecked());
    EXPECT_FALSE(casilla(v, "CHKAutoimpresor")->isEnabled());
    EXPECT_FALSE(casilla(v, "CHKDatosAudit")->isChecked());
    EXPECT_FALSE(casilla(v, "CHKDatosAudit")->isEnabled());
    casilla(v, "CHKVariosPre")->setChecked(false);
    // The box becomes available again but does not recover the stored "S": the row is saved with
    // "N" at 64.
    EXPECT_TRUE(casilla(v, "CHKAutoimpresor")->isEnabled());
    casilla(v, "CHKCotizacion")->setChecked(true);
    // Checking CHKCotizacion disables the amount, and its ten-character field in "SI00107" then
    // holds a "C" instead of a number.
    EXPECT_FALSE(v.Control<QWidget>(QStringLiteral("TXTMontoCred"))->isEnabled());
    completo(v);
    ASSERT_TRUE(v.Acepto());
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106"));
    EXPECT_EQ(f.mid(54, 1), QStringLiteral("S"));
    EXPECT_EQ(f.mid(64, 1), QStringLiteral("N"));
    EXPECT_EQ(f.mid(70, 1), QStringLiteral("N"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00107")).mid(30, 10),
              QStringLiteral("C         "));
}

TEST_P(EditorDatosGenerales, ElPaisMuestraYOcultaSusCampos)
{
    fila(QStringLiteral("SI00100"), QString(69, QLatin1Char(' ')) + QStringLiteral("P"));
    DatosGenerales.PAIS = QStringLiteral("P");
    FRMDatosGenerales v;
    v.show();
    EXPECT_TRUE(v.Control<QWidget>(QStringLiteral("IMGBandera"), 1)->isVisible());
    // Widgets on a tab that is not current count as not visible. The tab must be selected before
    // each group of checks, or those expecting a hidden field would pass for the wrong reason.
    v.TABDatos()->setCurrentIndex(FRMDatosGenerales::Empresa);
    EXPECT_TRUE(v.Control<QWidget>(QStringLiteral("FRARepresentante"))->isVisible());
    EXPECT_FALSE(v.Control<QWidget>(QStringLiteral("FRAIngresosBrutos"))->isVisible());
    EXPECT_FALSE(v.Control<QWidget>(QStringLiteral("FRALlave"))->isVisible());
    v.TABDatos()->setCurrentIndex(FRMDatosGenerales::Minimos);
    EXPECT_FALSE(v.Control<QWidget>(QStringLiteral("Frame"), 0)->isVisible());
    // Some frames are reused from one country to another with a different title instead of being
    // hidden.
    EXPECT_EQ(v.Control<QGroupBox>(QStringLiteral("Frame"), 6)->title(),
              QStringLiteral("Mínimo Facturas RG 114/115"));
    EXPECT_TRUE(v.Control<QWidget>(QStringLiteral("CHKRetIVAProporcional"))->isVisible());
    v.TABDatos()->setCurrentIndex(FRMDatosGenerales::Opciones);
    EXPECT_FALSE(v.Control<QWidget>(QStringLiteral("CHKRG2682"))->isVisible());
    EXPECT_TRUE(v.Control<QWidget>(QStringLiteral("CHKAutoimpresor"))->isVisible());
}

// googletest registers parameterised tests by suite, so the derived fixture needs its own
// instantiation; the one for its base class does not cover these tests.
TMOX_MOTORES_DE_PRUEBA(EditorDatosGenerales);

} // namespace
