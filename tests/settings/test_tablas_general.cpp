// The raw coded-table editor on each engine: families and entries saved with their checks, the
// numbering family's guards, a typed family that holds LIKE wildcards, and the master listing
// read back from its text file and from the PDF of the program's PDF printer.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DosPuestos.h"
#include "EstacionDePrueba.h"
#include "FRMTablasGeneral.h"
#include "ImpresorasEstacion.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"
#include "TablasGeneral.h"
#include "TextoDePdf.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSqlError>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts from the same three entries in two families: SI09, with arguments of up to 8
// characters, holds one numbering entry and one ordinary entry, and SI5% carries a LIKE wildcard
// in its own code. The tests call TablasGeneral directly or drive FRMTablasGeneral through its
// widgets, then read the stored row by its key: the family, "1" and the argument, as in SI091RE,
// or the family and nine zeros for its header. DatosGenerales is global, so what a test changes
// there has to be cleared again.
class TablasGenerales : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // The base SetUp can skip the test or fail, and its return does not stop this one. Going
        // on would save rows without the station it was to prepare.
        if (IsSkipped() || HasFatalFailure())
            return;
        // PAIS decides whether a numbering entry may be modified, so each test begins with it
        // empty and sets it itself.
        DatosGenerales.PAIS.clear();
        ASSERT_TRUE(
            TablasGeneral::GraboFamilia(QStringLiteral("SI09"), 8, QStringLiteral("Numeraciones"))
                .hecho);
        ASSERT_TRUE(
            TablasGeneral::GraboFamilia(QStringLiteral("SI5%"), 3, QStringLiteral("Con comodin"))
                .hecho);
        ASSERT_TRUE(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("FCA00001"),
                                                QStringLiteral("00000010"), {})
                        .hecho);
        // Two characters in a family of eight: the argument that shows the padding, and the one
        // entry of SI09 the numbering guard leaves free.
        ASSERT_TRUE(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("RE"),
                                                QStringLiteral("x"), {})
                        .hecho);
        ASSERT_TRUE(TablasGeneral::GraboEntrada(QStringLiteral("SI5%"), QStringLiteral("ABC"),
                                                QStringLiteral("y"), QStringLiteral("z"))
                        .hecho);
    }
    void TearDown() override
    {
        // The guard test leaves PAIS at "P", and a global outlives the fixture.
        DatosGenerales.PAIS.clear();
        EstacionDePrueba::TearDown();
    }
    // Writes the row that switches the numbering guard. The letter runs against the argument:
    // false stores 'S', under which SI09 is protected, and true stores 'N', which lifts the
    // protection.
    static void preImpresa(bool si)
    {
        QString f(100, QLatin1Char(' '));
        // Index 54 is position 55 counted from one, as the FUNCION positions are counted further
        // down. The other 99 characters stay blank.
        f[54] = si ? QLatin1Char('N') : QLatin1Char('S');
        RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI00106"), f);
    }
};

TEST_P(TablasGenerales, FamiliesAndEntriesWithTheirChecks)
{
    struct Caso
    {
        const char *tabla;
        int largo;
        const char *descripcion;
        const char *error;
    };
    // Each case breaks one rule and expects that rule's own message. Codes of three and five
    // characters are refused around the valid four, and lengths 0 and 19 lie just outside the
    // range. The last case has length 18, which must pass the length check for the blank
    // description to be what is reported.
    for (const Caso &c :
         {Caso{"SI0", 3, "x", "Tabla erronea"}, Caso{"SI090", 3, "x", "Tabla erronea"},
          Caso{"SI10", 0, "x", "Longitud de Argumento erroneo"},
          Caso{"SI10", 19, "x", "Longitud de Argumento erroneo"},
          Caso{"SI10", 18, "  ", "Descripcion erronea"}})
        EXPECT_EQ(TablasGeneral::GraboFamilia(QString::fromLatin1(c.tabla), c.largo,
                                              QString::fromLatin1(c.descripcion))
                      .error,
                  QString::fromLatin1(c.error))
            << c.tabla << c.largo;
    const std::vector<TablasGeneral::Familia> familias = TablasGeneral::Familias();
    // Still the two families of SetUp: none of the refused saves left a row behind. The size is
    // asserted because the next line indexes the second family.
    ASSERT_EQ(familias.size(), 2u);
    EXPECT_EQ(TablasGeneral::LineaFamilia(familias[1]),
              QStringLiteral("SI5% Con comodin          03"));
    // A short argument is listed padded to the family's length; the "%" of the family is a
    // character, not a wildcard.
    EXPECT_EQ(TablasGeneral::LineasArgumentos(QStringLiteral("SI09"), 8),
              (QStringList{QStringLiteral("FCA00001 00000010"), QStringLiteral("RE       x")}));
    EXPECT_EQ(TablasGeneral::LineasArgumentos(QStringLiteral("SI5%"), 3).size(), 1);
    // Read as a LIKE pattern, SI_% would match the entries of both families, "_" standing for the
    // 0 or the 5 and "%" for the rest. An empty list shows that both characters are compared
    // literally.
    EXPECT_TRUE(TablasGeneral::LineasArgumentos(QStringLiteral("SI_%"), 3).isEmpty());
}

// The guard depends on three things: the letter stored by preImpresa, the value of PAIS, and
// whether the entry already exists. The steps change them one at a time, so their order matters:
// the refusal must come before PAIS is set.
TEST_P(TablasGenerales, TheNumberingEntriesAreGuardedWithoutPrePrintedForms)
{
    preImpresa(false);
    EXPECT_EQ(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("FCA00001"),
                                          QStringLiteral("9"), {})
                  .error,
              QStringLiteral("Argumento inhabilitado para Modificar"));
    // Creating one is never refused; another kind's entry is free.
    EXPECT_TRUE(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("NDB00001"),
                                            QStringLiteral("1"), {})
                    .hecho);
    // RE already exists, so this is a modification like the refused one. It passes because the
    // guard looks at the argument and not just at the family.
    EXPECT_TRUE(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("RE"),
                                            QStringLiteral("2"), {})
                    .hecho);
    EXPECT_TRUE(
        TablasGeneral::EntradaProtegida(QStringLiteral("SI09"), QStringLiteral("FCA00001"), false));
    EXPECT_TRUE(TablasGeneral::FamiliaProtegida(QStringLiteral("SI09")));
    DatosGenerales.PAIS = QStringLiteral("P");
    // The same save that was refused above now goes through, with PAIS as the one thing changed.
    EXPECT_TRUE(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("FCA00001"),
                                            QStringLiteral("9"), {})
                    .hecho);
    // PAIS opens the save but does not alter this answer, so EntradaProtegida cannot be used to
    // foretell whether GraboEntrada will refuse.
    EXPECT_TRUE(
        TablasGeneral::EntradaProtegida(QStringLiteral("SI09"), QStringLiteral("FCA00001"), false));
    // PAIS is still "P" here. It made no difference to EntradaProtegida just above, so the change
    // to false comes from the stored letter.
    preImpresa(true);
    EXPECT_FALSE(TablasGeneral::FamiliaProtegida(QStringLiteral("SI09")));
    EXPECT_FALSE(
        TablasGeneral::EntradaProtegida(QStringLiteral("SI09"), QStringLiteral("FCA00001"), false));
}

TEST_P(TablasGenerales, TheWindowDeletesAFamilyWithItsEntries)
{
    FRMTablasGeneral ventana;
    auto *tablas = ventana.findChild<QListWidget *>(QStringLiteral("LSTTablas"));
    ASSERT_EQ(tablas->count(), 2);
    // Selecting the row is what loads the window: the family's fields, its list of arguments and,
    // as the "z" below shows, the fields of its entry, with no argument picked by the test.
    tablas->setCurrentRow(1);
    EXPECT_EQ(ventana.findChild<QLineEdit *>(QStringLiteral("TXTTabla"))->text(),
              QStringLiteral("SI5%"));
    EXPECT_EQ(ventana.findChild<QListWidget *>(QStringLiteral("LSTArgumentos"))->count(), 1);
    EXPECT_EQ(ventana.findChild<QLineEdit *>(QStringLiteral("TXTFuncion2"))->text(),
              QStringLiteral("z"));
    // The answer is queued before the call, because Elimino asks its question and acts on the
    // reply before it returns.
    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana.Elimino();
    EXPECT_EQ(tablas->count(), 1);
    // Deleting the family must take its entries along, while those of SI09 stay.
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI5%1ABC")).isEmpty());
    EXPECT_FALSE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091RE")).isEmpty());
}

// The window on a family or an entry, as the user picks them: the family's line, then on the
// arguments' tab the entry's line.
struct VentanaEn
{
    // Built before the constructor's body runs, so the window lists the rows as they stand at that
    // moment. The shared pointer lets several closures keep one window alive.
    std::shared_ptr<FRMTablasGeneral> v = std::make_shared<FRMTablasGeneral>();
    // The order follows the window: the family comes first because choosing it fills the list of
    // arguments, which is then searched. With no argument given, the second loop does not run and
    // the selection stays as the family left it.
    VentanaEn(const QString &tabla, int tab, const QString &argumento = {})
    {
        auto *tablas = v->findChild<QListWidget *>(QStringLiteral("LSTTablas"));
        for (int i = 0; i < tablas->count(); ++i)
            if (tablas->item(i)->text().startsWith(tabla))
                tablas->setCurrentRow(i);
        v->findChild<QTabWidget *>(QStringLiteral("SSIndexTab1"))->setCurrentIndex(tab);
        auto *argumentos = v->findChild<QListWidget *>(QStringLiteral("LSTArgumentos"));
        // The blank after the argument makes the match exact: "RE " finds the line "RE       x"
        // but not an argument that merely begins with RE.
        for (int i = 0; !argumento.isEmpty() && i < argumentos->count(); ++i)
            if (argumentos->item(i)->text().startsWith(argumento + QLatin1Char(' ')))
                argumentos->setCurrentRow(i);
    }
    // findChild gives null for a name the window lacks, and callers use the result at once, so the
    // name must match the widget's object name exactly.
    QLineEdit *campo(const char *nombre) const
    {
        return v->findChild<QLineEdit *>(QString::fromLatin1(nombre));
    }
};

// A row the database refuses is not a save: the user is told, the window keeps what was typed
// and the row stays as it was, for the family's header and for an entry alike.
TEST_P(TablasGenerales, ARowTheDatabaseRefusesIsReportedAndKeepsWhatWasTyped)
{
    struct Caso
    {
        const char *nombre;
        int tab;
        const char *argumento;
        const char *campo;
        const char *clave;
    };
    for (const Caso &c : {Caso{"cabecera", 0, "", "TXTDescripcion", "SI09000000000"},
                          Caso{"entrada", 1, "RE", "TXTFuncion", "SI091RE"}}) {
        SCOPED_TRACE(c.nombre);
        // Read before the window opens, as the reference for the row that must not change.
        const QString antes = RutinasPemrin::LeoFuncionTablas(QString::fromLatin1(c.clave));
        VentanaEn en(QStringLiteral("SI09"), c.tab, QString::fromLatin1(c.argumento));
        en.campo(c.campo)->setText(QStringLiteral("Otra cosa"));
        // Makes just the writing statement fail. Returning nullopt lets the others through, so the
        // window can still read the row and reach the update.
        ConexionGestion->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
            if (sentencia.contains(QStringLiteral("UPDATE TABLAS")))
                return QSqlError(QStringLiteral("inyectado"), QStringLiteral("rechazado"),
                                 QSqlError::StatementError);
            return std::nullopt;
        });
        // Forgets earlier messages, so that a notice found below can only come from this save.
        dialogos.olvido();
        en.v->Acepto();
        // Removed before the row is read back, so the check and the next case work on an
        // undisturbed connection.
        ConexionGestion->setInterceptor({});
        EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QString::fromLatin1(c.clave)), antes);
        EXPECT_EQ(en.campo(c.campo)->text(), QStringLiteral("Otra cosa"));
        bool avisado = false;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            avisado = avisado || m.texto.startsWith(QStringLiteral("No se grabó"));
        EXPECT_TRUE(avisado) << "a refused write was taken for a save";
    }
    EXPECT_TRUE(finales.isEmpty());
}

// Two workstations on the same family or entry, each changing its own field: both changes
// stay, or the second save is refused with the message, never one undone. Deleting what the
// other changed meanwhile is refused the same way.
TEST_P(TablasGenerales, TwoWorkstationsOnOneFamilyOrEntryLoseNeitherChange)
{
    // Opened on the same base as the fixture, so both workstations see the same rows.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    struct Cambio
    {
        const char *campo;
        const char *valor;
    };
    // The stored row, whose FUNCION positions `desde` onwards hold the value of the field.
    struct Lugar
    {
        const char *clave;
        int desde;
    };
    // `nuevo`, when given, is the argument each workstation types first, for an entry new to
    // both.
    const auto caso = [this](const char *nombre, int tab, const char *argumento, Cambio mio,
                             Cambio suyo, Lugar mioEn, Lugar suyoEn, const char *nuevo = "") {
        // The closures below run after this lambda has returned, so they hold copies of the
        // changes and places. The plain char pointers may be kept because they point to string
        // literals.
        const std::array<Cambio, 2> cambios{mio, suyo};
        const std::array<Lugar, 2> lugares{mioEn, suyoEn};
        return DosPuestos::Caso{
            nombre,
            [this, tab, argumento, cambios, nuevo] {
                // Both closures of the edit share this window: what the first types is what the
                // second saves, and it lives as long as either of them.
                auto en = std::make_shared<VentanaEn>(QStringLiteral("SI09"), tab,
                                                      QString::fromLatin1(argumento));
                return DosPuestos::Edicion{
                    [en, cambios, nuevo](int cual) {
                        if (*nuevo != 0)
                            en->campo("TXTArgumento")->setText(QString::fromLatin1(nuevo));
                        en->campo(cambios[cual].campo)
                            ->setText(QString::fromLatin1(cambios[cual].valor));
                    },
                    [this, en] {
                        // Acepto's outcome is judged by its messages: a save that shows none
                        // counts as done, and one more message than before counts as refused.
                        const qsizetype antes = dialogos.mostrados().size();
                        en->v->Acepto();
                        return dialogos.mostrados().size() == antes;
                    }};
            },
            [cambios, lugares](int cual) {
                const QString valor = QString::fromLatin1(cambios[cual].valor);
                // Positions count from one and mid from zero. For the length "09" at position 21
                // it compares mid(20, 2), and for "Segunda" at 51 it compares mid(50, 7).
                return RutinasPemrin::LeoFuncionTablas(QString::fromLatin1(lugares[cual].clave))
                           .mid(lugares[cual].desde - 1, valor.size()) == valor;
            }};
    };
    // The first two cases change different parts of one row, so both values can stand together. In
    // the third, both write at position 1 of SI091RE, where "mia" and "suya" cannot both remain,
    // so one save has to be refused. In the last, neither workstation finds the row when it
    // starts.
    const DosPuestos::Caso casos[] = {
        caso("el nombre y la longitud de la tabla", 0, "", {"TXTDescripcion", "Numeros"},
             {"TXTLongArgumento", "09"}, {"SI09000000000", 1}, {"SI09000000000", 21}),
        caso("las dos mitades de una entrada", 1, "FCA00001", {"TXTFuncion", "00000011"},
             {"TXTFuncion2", "Segunda"}, {"SI091FCA00001", 1}, {"SI091FCA00001", 51}),
        caso("la misma mitad de una entrada", 1, "RE", {"TXTFuncion", "mia"},
             {"TXTFuncion", "suya"}, {"SI091RE", 1}, {"SI091RE", 1}),
        caso("una entrada que ambos crean", 1, "", {"TXTFuncion", "mia"}, {"TXTFuncion2", "suya"},
             {"SI091NUEVA", 1}, {"SI091NUEVA", 51}, "NUEVA"),
    };
    for (const DosPuestos::Caso &c : casos)
        DosPuestos::Pruebo(c, otro, dialogos);

    // An entry the other workstation changed since it was listed is not deleted; asked to
    // read it again, the window shows the other's.
    VentanaEn en(QStringLiteral("SI09"), 1, QStringLiteral("RE"));
    // The first window is already open with the old value when this one saves, which leaves it
    // holding an outdated entry.
    otro.actuo([] {
        VentanaEn suya(QStringLiteral("SI09"), 1, QStringLiteral("RE"));
        suya.campo("TXTFuncion")->setText(QStringLiteral("cambiada"));
        suya.v->Acepto();
    });
    dialogos.olvido();
    // Two answers for two questions: the first confirms the deletion, the second accepts reading
    // the entry again after the conflict is reported.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    en.v->Elimino();
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091RE"))
                    .startsWith(QStringLiteral("cambiada")));
    // Asserted because the second message is indexed next. It is the one that reports the
    // conflict.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados()[1].texto.startsWith(
        QStringLiteral("Otro puesto modificó el Argumento RE de la Tabla SI09")))
        << dialogos.mostrados()[1].texto.toStdString();
    EXPECT_EQ(en.campo("TXTFuncion")->text().trimmed(), QStringLiteral("cambiada"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(TablasGenerales, TheMasterListingOfTheTickedFamilies)
{
    QTemporaryDir dir;
    const auto listo = [&dir](const QStringList &prefijos) {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = dir.filePath(QStringLiteral("maestro.txt"));
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        return TablasGeneral::ImprimoListado(r, prefijos);
    };
    // With no family ticked the listing reports false and leaves no file, although AbroListado had
    // already been called with its path.
    EXPECT_FALSE(listo({}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("maestro.txt"))));
    ASSERT_TRUE(listo({QStringLiteral("SI09")}));
    QFile f(dir.filePath(QStringLiteral("maestro.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    // The argument takes 18 columns here, the longest a family allows, and not the family's own 8:
    // FCA00001 is followed by ten blanks and RE by sixteen, so both functions start in column 19.
    for (const char *visto :
         {"Listado Maestro de Tablas", "Hoja Nro:    1",
          "Tabla: SI09  Descripcion: Numeraciones          Long.Argumento: 08",
          "Argumento         Funcion", "FCA00001          00000010", "RE                x"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(visto))) << visto << "\n"
                                                                << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("SI5%")));
}

TEST_P(TablasGenerales, TheMasterListingReadBackFromItsPdf)
{
    // The program's PDF printer, whose documents go to a folder under a name, set up as a
    // listing of 132 columns needs it: a fixed-pitch font, compressed to 7 points.
    const QString carpeta =
        definoPdfAutomatico(QStringLiteral("Listados PDF"), {{31, QStringLiteral("T")}});
    RutinasImpresion::GraboRegistroImpresora(
        QStringLiteral("02"), QStringLiteral("FontSizeComprimida"), QStringLiteral("7"));
    // The accented letter must come through both the PDF and the text file, which is read as
    // Latin-1.
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    const QStringList familias = {QStringLiteral("SI09"), QStringLiteral("SI5%")};

    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    ASSERT_TRUE(r.EsPDF);
    // Given after AbroListado has recognised the PDF printer and before printing, as it names the
    // document: Maestro becomes Maestro.pdf in the folder.
    r.PDFArchivo = QStringLiteral("Maestro");
    ASSERT_TRUE(TablasGeneral::ImprimoListado(r, familias));
    const QString pdf = carpeta + QStringLiteral("Maestro.pdf");
    ASSERT_TRUE(QFile::exists(pdf));

    // The same listing to a text file lays out what the page must show, line by line.
    RegistroListado t;
    t.Destino = QStringLiteral("A");
    t.Ruta = m_dir.filePath(QStringLiteral("maestro.txt"));
    t.Fecha = r.Fecha;
    RutinasImpresion::AbroListado(t);
    ASSERT_TRUE(TablasGeneral::ImprimoListado(t, familias));
    // Cleared once both listings are printed, since each has to carry the same company name in its
    // heading.
    DatosGenerales.NombreEmpresa.clear();
    QFile archivo(t.Ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));

    // Lines compared with their runs of blanks as one: the PDF's text places each word by
    // where it stands on the page.
    const auto lineas = [](const QString &texto) {
        QStringList l;
        // A CR LF pair or a form feed leaves empty pieces, which the next line drops, so page
        // breaks and blank lines do not count as differences.
        for (const QString &linea : texto.split(QRegularExpression(QStringLiteral("[\\r\\n\\f]"))))
            if (!linea.simplified().isEmpty())
                l << linea.simplified();
        return l;
    };
    const QStringList leidas = lineas(TextoDePdf(pdf));
    EXPECT_EQ(leidas, lineas(QString::fromLatin1(archivo.readAll())));
    // Indexes 0 to 15, asserted before they are used. A line that wrapped on the page, such as the
    // rule of 131 dashes, would add one and shift the rest.
    ASSERT_EQ(leidas.size(), 16) << leidas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(leidas[0], QStringLiteral("Ferretería del Sur"));
    EXPECT_EQ(leidas[1], QStringLiteral("Fecha : 17/12/2026 Hoja Nro: 1"));
    EXPECT_EQ(leidas[2], QStringLiteral("Listado Maestro de Tablas"));
    EXPECT_EQ(leidas[3], QString(131, QLatin1Char('-')));
    EXPECT_EQ(leidas[4],
              QStringLiteral("Tabla: SI09 Descripcion: Numeraciones Long.Argumento: 08"));
    EXPECT_EQ(leidas[8], QStringLiteral("FCA00001 00000010"));
    EXPECT_EQ(leidas[9], QStringLiteral("RE x"));
    EXPECT_EQ(leidas[11],
              QStringLiteral("Tabla: SI5% Descripcion: Con comodin Long.Argumento: 03"));
    EXPECT_EQ(leidas.last(), QStringLiteral("ABC y z"));
    // With the folder and the name given beforehand, neither listing may stop to show a message.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// TEST_P only defines the tests. They run once the suite is instantiated with its parameters, so
// without this line none of them would.
TMOX_MOTORES_DE_PRUEBA(TablasGenerales);

} // namespace
