// The supplier-side tax files window on each engine: what each kind of file asks for, the checks
// of its accept button and the request it hands the writer, the run's progress and cancel; and
// its two routines that the writer uses, the list of withholding codes and the voucher code of a
// withholding.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMSoporteMagnetico.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "SoporteProveedores.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

namespace {

using SoporteProveedores::ArmoSQLIN;
using SoporteProveedores::Fin;

// Runs without a database: ArmoSQLIN takes a string of one-character codes and returns a condition
// text with one placeholder per code, plus the list of values to bind.
// TheCodesConditionSelectsThoseCodesOnly later runs the same routine against real rows.
TEST(ArmoSQLIN, KeepsOnlyLettersAndDigitsEachAsABoundValue)
{
    // The text starts with " AND" because it is appended to a statement that already has its
    // WHERE, and it is empty when no code is left, so nothing like "IN ()" is produced. Repeated
    // codes are kept: "') OR 1=1 --" leaves O, R, 1 and 1, hence four placeholders and four values
    // in that order. A letter outside the plain alphabet is not a code, so "ñ," leaves nothing.
    const struct
    {
        const char *codigos;
        const char *texto;
        QVariantList valores;
    } casos[] = {
        {"AB", " AND RETENCIO.CODRET IN (?,?)", {QStringLiteral("A"), QStringLiteral("B")}},
        {" 1  2 ", " AND RETENCIO.CODRET IN (?,?)", {QStringLiteral("1"), QStringLiteral("2")}},
        {"7", " AND RETENCIO.CODRET IN (?)", {QStringLiteral("7")}},
        {"", "", {}},
        {"    ", "", {}},
        // What is not a code never reaches the statement, nor stops the codes around it.
        {"1'2", " AND RETENCIO.CODRET IN (?,?)", {QStringLiteral("1"), QStringLiteral("2")}},
        {"') OR 1=1 --",
         " AND RETENCIO.CODRET IN (?,?,?,?)",
         {QStringLiteral("O"), QStringLiteral("R"), QStringLiteral("1"), QStringLiteral("1")}},
        {"ñ,", "", {}},
    };
    for (const auto &c : casos) {
        // The literals are decoded as UTF-8 for the sake of "ñ,": read as Latin-1, its two bytes
        // would turn into other characters and the case would test something else.
        const auto condicion =
            ArmoSQLIN(QString::fromUtf8(c.codigos), QStringLiteral("RETENCIO.CODRET"));
        EXPECT_EQ(condicion.texto, QLatin1String(c.texto)) << c.codigos;
        EXPECT_EQ(condicion.valores, c.valores) << c.codigos;
    }
}

class SoporteMagneticoProveedores : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be asked for here before going on to touch the company's data.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Province and module are globals that the tests overwrite; the values found are kept here
        // for TearDown to put back, so that one test does not change the start of the next.
        m_provincia = DatosGenerales.CodigoProvincia;
        m_modulo = DatosGenerales.NMOD;
        DatosGenerales.CodigoProvincia = QStringLiteral("BA");
        // The last four characters of the key are the branch value: the row ending in 0002 is what
        // lets a test choose "0002" in COMSucursal.
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        filaTablas(QStringLiteral("SI2610002"), QStringLiteral("Sucursal Norte"));
        // Stands in for the real summary window. The zero timer accepts the dialog as soon as its
        // event loop runs, otherwise a modal summary would wait forever for a user. The dialog is
        // the timer's context object, so the call is dropped if the dialog is destroyed first.
        Ventanas::Registro(QStringLiteral("FRMSoporteMagneticoResumen"), [this](QWidget *padre) {
            // Read while the window is being created, because the text is cleared once the summary
            // has been shown.
            m_resumenes << RutinasGenerales::ParametrosTexto[1];
            auto *d = new QDialog(padre);
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        });
    }
    void TearDown() override
    {
        // The registered function captures this fixture, so it must be gone before the fixture is
        // destroyed.
        Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
        DatosGenerales.CodigoProvincia = m_provincia;
        DatosGenerales.NMOD = m_modulo;
        EmpresaDePrueba::TearDown();
    }

    // The window with a writer that keeps each request it is handed and answers `fin`, having
    // first done what `durante` does with the window and the request.
    std::unique_ptr<FRMSoporteMagnetico> ventana(
        Fin fin = Fin::Terminado,
        std::function<void(FRMSoporteMagnetico &, const PedidoSoporteProveedores &)> durante = {})
    {
        // The writer is stored inside the window, so it holds a plain pointer to it instead of
        // sharing ownership. It also captures the fixture, which means a window must not outlive
        // its test. `fin` and `durante` are captured by value because the parameters are gone by
        // the time Acepto calls the writer.
        auto v = std::make_unique<FRMSoporteMagnetico>();
        v->setEscritor([this, fin, durante, w = v.get()](const PedidoSoporteProveedores &p) {
            // Kept as a copy before anything else happens, so that m_pedidos counts cancelled runs
            // too and its fields can be checked after Acepto returns.
            m_pedidos.push_back(p);
            if (durante)
                durante(*w, p);
            SoporteProveedores::Resultado r;
            r.fin = fin;
            // The summary gets a file whatever `fin` is. A test that expects no summary after a
            // cancelled run therefore proves that the window looks at `fin`, not at an empty list.
            r.resumen.Agrego(QDir(p.carpeta).filePath(QStringLiteral("IVACPR.DAT")),
                             QStringLiteral("I.V.A. Compras"), 3);
            return r;
        });
        return v;
    }
    // Sets a combo and reads it back, so a value the combo did not take is reported here and not
    // as a puzzling failure later. The ASSERT leaves only this helper; the test goes on, already
    // marked as failed. Callers invoke CambioTipo or CambioJurisdiccion themselves when they want
    // the effects of the change.
    static void elijo(FRMSoporteMagnetico &v, const QString &combo, const QString &valor)
    {
        v.Campos().setValor(combo, valor);
        ASSERT_EQ(v.Campos().Valor(combo).toString(), valor) << combo.toStdString();
    }
    // Returns the value column of each row in list order, so comparing the result also checks the
    // order of the entries.
    static QStringList items(FRMSoporteMagnetico &v, const QString &combo)
    {
        auto *c = v.Campos().Control<ComboMultiColumna>(combo);
        QStringList l;
        for (int i = 0; i < c->ListCount(); ++i)
            l << c->Columna(i, c->ColumnaValor());
        return l;
    }

    std::vector<PedidoSoporteProveedores> m_pedidos;
    // One entry per summary window opened, with the text it was given.
    QStringList m_resumenes;
    QString m_provincia;
    QString m_modulo;
};

// Walks through the kinds, building a new window for each case so that nothing proposed for one
// kind carries over to the next.
TEST_P(SoporteMagneticoProveedores, EachKindProposesItsRegimeFramesFolderAndLists)
{
    const QStringList siete{"BA", "CF", "ME", "SF", "CB", "SL", "CO"};
    const struct
    {
        // `jurisdiccion` is used twice: as the company's province before the window is built, and
        // as the value the jurisdiction combo must then propose. `codigo` is the regime expected
        // in TXTCodigo.
        const char *tipo, *jurisdiccion, *codigo;
        // Régimen, Sucursal, Códigos Retenciones, Jurisdicción, Dato del Comprobante.
        bool regimen, sucursal, codigos, jurisdicciones, dato;
        QStringList provincias, datos;
    } casos[] = {
        {"A", "BA", "", false, true, false, false, false, siete, {"C", "O"}},
        {"F", "BA", "", false, false, false, false, false, siete, {"C", "O"}},
        {"H", "BA", "", true, true, false, false, false, siete, {"C", "O"}},
        {"P", "BA", "", false, false, false, true, false, {"SF", "CF", "BA"}, {"C", "O"}},
        {"G", "BA", "", false, false, false, false, true, siete, {"C", "O"}},
        {"I", "BA", "", false, false, false, false, true, siete, {"C", "O", "F"}},
        {"B", "BA", "", false, true, true, true, false, siete, {"C", "O"}},
        {"B", "CF", "008", true, true, true, true, false, siete, {"C", "O"}},
        {"S", "BA", "740", true, false, false, false, false, siete, {"C", "O"}},
        {"N", "BA", "742", true, false, false, false, false, siete, {"C", "O"}},
        {"L", "BA", "748", true, false, false, false, false, siete, {"C", "O"}},
        {"D", "BA", "754", true, false, false, false, false, siete, {"C", "O"}},
        {"T", "BA", "755", true, false, false, false, false, siete, {"C", "O"}},
    };
    for (const auto &c : casos) {
        // The jurisdiction is part of the trace because kind B appears twice: with BA it has no
        // regime, with CF it proposes 008 and enables the regime frame.
        SCOPED_TRACE(std::string(c.tipo) + " " + c.jurisdiccion);
        DatosGenerales.CodigoProvincia = QString::fromLatin1(c.jurisdiccion);
        auto v = ventana();
        elijo(*v, QStringLiteral("COMTipo"), QString::fromLatin1(c.tipo));
        v->CambioTipo();
        // Frames are looked up by their caption, including the "&" that marks the shortcut key, so
        // a change of caption in the window has to be repeated here.
        const auto marco = [&](const char *titulo) {
            return v->Campos().Marco(QString::fromUtf8(titulo))->isEnabled();
        };
        EXPECT_EQ(v->Campos().Valor(QStringLiteral("TXTCodigo")).toString(),
                  QLatin1String(c.codigo));
        EXPECT_EQ(marco("&Régimen"), c.regimen);
        EXPECT_EQ(marco("&Sucursal"), c.sucursal);
        EXPECT_EQ(marco("Códigos &Retenciones"), c.codigos);
        EXPECT_EQ(marco("&Jurisdicción"), c.jurisdicciones);
        EXPECT_EQ(marco("&Dato del Comprobante"), c.dato);
        EXPECT_EQ(items(*v, QStringLiteral("COMJurisdiccion")), c.provincias);
        EXPECT_EQ(v->Campos().Valor(QStringLiteral("COMJurisdiccion")).toString(),
                  QLatin1String(c.jurisdiccion));
        EXPECT_EQ(items(*v, QStringLiteral("COMDato")), c.datos);
        // "O" is proposed for every case, including those whose voucher data frame is disabled.
        EXPECT_EQ(v->Campos().Valor(QStringLiteral("COMDato")).toString(), QStringLiteral("O"));
        // The VAT purchases file goes where the tax authority's program reads it (the company's
        // "DGI/" folder while no setting names another, as for the sales side), with the second
        // branch proposed; the others to the folder of the last run, every branch.
        const bool iva = QLatin1String(c.tipo) == QLatin1String("A");
        // No run is accepted in this test, so no folder has been kept and the company's own folder
        // is what the other kinds propose.
        EXPECT_EQ(v->Campos().Valor(QStringLiteral("TXTPath")).toString(),
                  iva ? DirectorioEmpresaActual + QStringLiteral("DGI/") : DirectorioEmpresaActual);
        EXPECT_EQ(
            v->Campos().Control<ComboMultiColumna>(QStringLiteral("COMSucursal"))->ListIndex(),
            iva ? 1 : 0);
    }
}

// One window goes through all the changes, so it also checks that a regime proposed earlier is
// withdrawn: going from CF to ME must clear the 008 and disable the frame again.
TEST_P(SoporteMagneticoProveedores, TheJurisdictionDecidesTheRegimeOfTheWithholdingsOnly)
{
    auto v = ventana();
    elijo(*v, QStringLiteral("COMTipo"), QStringLiteral("B"));
    v->CambioTipo();
    elijo(*v, QStringLiteral("COMJurisdiccion"), QStringLiteral("CF"));
    v->CambioJurisdiccion();
    EXPECT_EQ(v->Campos().Valor(QStringLiteral("TXTCodigo")).toString(), QStringLiteral("008"));
    EXPECT_TRUE(v->Campos().Marco(QStringLiteral("&Régimen"))->isEnabled());
    elijo(*v, QStringLiteral("COMJurisdiccion"), QStringLiteral("ME"));
    v->CambioJurisdiccion();
    EXPECT_EQ(v->Campos().Valor(QStringLiteral("TXTCodigo")).toString(), QString());
    EXPECT_FALSE(v->Campos().Marco(QStringLiteral("&Régimen"))->isEnabled());

    // The perceptions take no regime whatever their jurisdiction.
    elijo(*v, QStringLiteral("COMTipo"), QStringLiteral("P"));
    // The change of kind comes before choosing CF because it rebuilds the list of provinces. CF is
    // the province that gave 008 under kind B, so an empty code here can only come from the kind.
    v->CambioTipo();
    elijo(*v, QStringLiteral("COMJurisdiccion"), QStringLiteral("CF"));
    v->CambioJurisdiccion();
    EXPECT_EQ(v->Campos().Valor(QStringLiteral("TXTCodigo")).toString(), QString());
    EXPECT_FALSE(v->Campos().Marco(QStringLiteral("&Régimen"))->isEnabled());
}

TEST_P(SoporteMagneticoProveedores, TheCerealsKindIsOfferedOnlyToItsInstallations)
{
    for (const char *modulo : {"", "BROX", "KALV", "RENK"}) {
        // Set before the window is built, since the list of kinds is read straight after
        // construction without calling CambioTipo.
        DatosGenerales.NMOD = QString::fromLatin1(modulo);
        auto v = ventana();
        const QStringList tipos = items(*v, QStringLiteral("COMTipo"));
        EXPECT_EQ(tipos.first(), QStringLiteral("A")) << modulo;
        EXPECT_EQ(v->Campos().Valor(QStringLiteral("COMTipo")).toString(), QStringLiteral("A"));
        EXPECT_EQ(tipos.contains(QStringLiteral("Z")),
                  QLatin1String(modulo) == QLatin1String("KALV") ||
                      QLatin1String(modulo) == QLatin1String("RENK"))
            << modulo;
        // Twelve is the number of distinct kinds in the cases of the first window test; "Z" makes
        // thirteen. The count would catch a kind that was added or lost without being "Z".
        EXPECT_EQ(tipos.size(), tipos.contains(QStringLiteral("Z")) ? 13 : 12);
    }
}

// Follows one accepted run from the fields as typed to the request as received: "8" becomes "008",
// " 1 2 " becomes "1 2" with its inner space kept, and the folder loses its leading spaces and
// gains a final slash.
TEST_P(SoporteMagneticoProveedores, AcceptHandsTheWriterTheCheckedRequestAndShowsTheSummary)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // With CF, kind B has a regime, so the typed code is really used by the run.
    DatosGenerales.CodigoProvincia = QStringLiteral("CF");
    auto v = ventana();
    elijo(*v, QStringLiteral("COMTipo"), QStringLiteral("B"));
    v->CambioTipo();
    // Filled in after CambioTipo, which writes its own proposal into this field.
    v->Campos().setValor(QStringLiteral("TXTCodigo"), QStringLiteral("8"));
    v->Campos().setValor(QStringLiteral("TXTCodigos"), QStringLiteral(" 1 2 "));
    v->Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate(2024, 3, 1));
    v->Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2024, 3, 31));
    v->Campos().setValor(QStringLiteral("TXTPath"), QString(QStringLiteral("  ") + carpeta.path()));
    elijo(*v, QStringLiteral("COMSucursal"), QStringLiteral("0002"));
    v->Acepto();

    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_EQ(m_pedidos.size(), 1U);
    const PedidoSoporteProveedores &p = m_pedidos.front();
    EXPECT_EQ(p.tipo, QStringLiteral("B"));
    EXPECT_EQ(p.jurisdiccion, QStringLiteral("CF"));
    EXPECT_EQ(p.sucursal, QStringLiteral("0002"));
    EXPECT_EQ(p.codigo, QStringLiteral("008"));
    EXPECT_EQ(p.codigos, QStringLiteral("1 2"));
    EXPECT_EQ(p.dato, QStringLiteral("O"));
    EXPECT_EQ(p.desde, QDate(2024, 3, 1));
    EXPECT_EQ(p.hasta, QDate(2024, 3, 31));
    EXPECT_EQ(p.carpeta, carpeta.path() + u'/');
    EXPECT_EQ(p.titulo, QStringLiteral("Soportes Magnéticos Proveedores"));
    EXPECT_EQ(p.listado, nullptr);
    EXPECT_TRUE(p.codigoMovimiento);
    // The completed code is also written back to the window, so the user sees what was used.
    EXPECT_EQ(v->Campos().Valor(QStringLiteral("TXTCodigo")).toString(), QStringLiteral("008"));
    // Parameter 00140 is where the folder is kept between runs; the new window further down reads
    // its proposal from it.
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00140")), carpeta.path() + u'/');
    // The writer added the file with its full path, but the summary is expected to name it without
    // the folder.
    EXPECT_EQ(m_resumenes, QStringList{QStringLiteral("IVACPR.DAT")});
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[1], QString()) << "the summary is cleared";

    // The kept folder is proposed by the next window for every kind but the VAT purchases.
    auto otra = ventana();
    elijo(*otra, QStringLiteral("COMTipo"), QStringLiteral("G"));
    otra->CambioTipo();
    EXPECT_EQ(otra->Campos().Valor(QStringLiteral("TXTPath")).toString(), carpeta.path() + u'/');

    // A run that did not end shows no summary.
    m_resumenes.clear();
    // Only the folder is filled in, as the values the window proposes are enough to pass the
    // checks. The count of three requests, one from above and two from here, shows that both runs
    // did reach the writer.
    for (const Fin fin : {Fin::Cancelado, Fin::SinArchivos}) {
        auto w = ventana(fin);
        w->Campos().setValor(QStringLiteral("TXTPath"), carpeta.path());
        w->Acepto();
    }
    EXPECT_EQ(m_pedidos.size(), 3U);
    EXPECT_TRUE(m_resumenes.isEmpty());
}

// Each case breaks a single rule and leaves the rest valid, so the refusal can be put down to that
// rule.
TEST_P(SoporteMagneticoProveedores, TheChecksThatStopTheRunBeforeTheWriter)
{
    const struct
    {
        // An empty `codigo` leaves the regime proposed by the window alone, while " " replaces it.
        // For kind S the proposed 740 is overwritten with a blank, which must count as no regime
        // at all.
        const char *caso, *tipo, *sucursal, *codigo;
        QDate desde, hasta;
    } casos[] = {
        {"the VAT purchases need a branch", "A", "", "", {2024, 3, 1}, {2024, 3, 31}},
        {"a regime is needed where it applies", "S", "", " ", {2024, 3, 1}, {2024, 3, 31}},
        {"the dates in order", "G", "", "", {2024, 3, 31}, {2024, 3, 1}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        auto v = ventana();
        elijo(*v, QStringLiteral("COMTipo"), QString::fromLatin1(c.tipo));
        v->CambioTipo();
        // Chosen after CambioTipo, which proposes a branch for the VAT purchases; the other way
        // round, the empty branch would be replaced and the check would not be reached.
        elijo(*v, QStringLiteral("COMSucursal"), QString::fromLatin1(c.sucursal));
        if (*c.codigo)
            v->Campos().setValor(QStringLiteral("TXTCodigo"), QString::fromLatin1(c.codigo));
        v->Campos().setValor(QStringLiteral("TXTDesdeFecha"), c.desde);
        v->Campos().setValor(QStringLiteral("TXTHastaFecha"), c.hasta);
        v->Acepto();
        EXPECT_TRUE(m_pedidos.empty());
        EXPECT_TRUE(m_resumenes.isEmpty());
    }
    // The folder may be stored only after the checks have passed. One read after the loop covers
    // the three cases, since any of them would have left a value.
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00140")), QString())
        << "nothing kept of a run that did not start";
}

// Plays the writer's side of a run through the callbacks in the request. Everything is observed
// from inside the writer, because the bar and the running state are reset when Acepto returns.
TEST_P(SoporteMagneticoProveedores, TheRunAdvancesTheBarAndACancelIsConfirmedFirst)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    std::vector<int> valores;
    std::vector<bool> respuestas;
    auto v =
        ventana(Fin::Cancelado, [&](FRMSoporteMagnetico &w, const PedidoSoporteProveedores &p) {
            // Four steps announced and two taken, so the bar must read 2 of 4.
            p.inicioProgreso(4);
            p.avanceProgreso();
            p.avanceProgreso();
            valores.push_back(w.ProgressBar1()->value());
            valores.push_back(w.ProgressBar1()->maximum());
            respuestas.push_back(p.pidioCancelar()); // nothing asked yet
            EXPECT_TRUE(w.EnProceso());
            // During a run Cancelo only leaves a request; the question is asked at the writer's
            // next pidioCancelar. That is why the answer can be prepared after this call.
            w.Cancelo();
            dialogos.respondo(Dialogos::Respuesta::No);
            // Answering No uses up the request: this poll returns false, and so does the following
            // one without asking again. Only the second Cancelo, answered Si, makes a poll return
            // true.
            respuestas.push_back(p.pidioCancelar());
            respuestas.push_back(p.pidioCancelar()); // the request was answered
            w.Cancelo();
            dialogos.respondo(Dialogos::Respuesta::Si);
            respuestas.push_back(p.pidioCancelar());
        });
    v->Campos().setValor(QStringLiteral("TXTPath"), carpeta.path());
    elijo(*v, QStringLiteral("COMTipo"), QStringLiteral("F"));
    v->CambioTipo();
    v->Acepto();
    // These comparisons also fail if the writer was never called, since both vectors would then be
    // empty.
    EXPECT_EQ(valores, (std::vector<int>{2, 4}));
    EXPECT_EQ(respuestas, (std::vector<bool>{false, false, false, true}));
    // Four polls but just two questions, one for each Cancelo.
    EXPECT_EQ(dialogos.textos(),
              QStringList(2, QStringLiteral("Está seguro que desea cancelar el proceso ?")));
    EXPECT_EQ(dialogos.titulos(),
              QStringList(2, QStringLiteral("Soportes Magnéticos Proveedores")));
    EXPECT_EQ(v->ProgressBar1()->value(), 0);
    EXPECT_FALSE(v->EnProceso());
    EXPECT_TRUE(m_resumenes.isEmpty());
}

// The one window test here that leaves the window's own writer in place, so it goes from rows in
// the database to files on disk. The same window is used for both runs, which shows that a
// cancelled run leaves it ready for another.
TEST_P(SoporteMagneticoProveedores, TheWindowRunsTheWriterAsksOnceOnCancelAndKeepsItsListing)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // Defines the voucher type FP, the CODIGO carried by both vouchers inserted below.
    filaTablas(QStringLiteral("SI121FP"), funcionTablas({{16, "FP"}, {26, "S"}, {60, "+"}}));
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,CODIGOCUIT,IMPUESTO) "
                           "VALUES ('0000001','Ñandú S.A.','30-71234567-1','1','1')"));
    // Both issue dates, 4 and 5 March, fall within the range asked for, so two records are
    // expected. They differ from the accounting date of 10 March, which lets the listing check
    // tell which date is printed.
    for (const char *s : {"'000100000001','000100000123','2024-03-04'",
                          "'000100000002','000100000124','2024-03-05'"})
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,NROREAL,FECEMISION,"
                               "CODIGO,LETRA,FECCONTAB,TOTALML,GRAVT1ML,IVAT1ML,SIGNO) VALUES "
                               "('0000001',") +
                QString::fromLatin1(s) + QStringLiteral(",'FP','A','2024-03-10',121,100,21,1)"));
    // A file with the output's name and a known content, in order to see whether a run touches it.
    // It is closed before the run so that its bytes are on disk.
    QFile viejo(QDir(carpeta.path()).filePath(QStringLiteral("IVACPR.340")));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("viejo\r\n");
    viejo.close();
    // A file that can't be opened reads as empty, so a missing output fails the comparisons below
    // instead of stopping the test.
    const auto lee = [&](const QString &nombre) {
        QFile f(QDir(carpeta.path()).filePath(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    FRMSoporteMagnetico v;
    elijo(v, QStringLiteral("COMTipo"), QStringLiteral("F"));
    v.CambioTipo();
    v.Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate(2024, 3, 1));
    v.Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2024, 3, 31));
    v.Campos().setValor(QStringLiteral("TXTPath"), carpeta.path());
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    ASSERT_TRUE(aceptar && cancelar);

    // "&Cancelar" pressed as the run begins: one question, the old file kept, no summary.
    {
        // Lives only inside this block, so the second Acepto is not cancelled as well.
        const CancelacionAlEmpezar usuario(*aceptar, *cancelar);
        // A single answer is prepared; the exact list of texts below would show a second question.
        dialogos.respondo(Dialogos::Respuesta::Si);
        v.Acepto();
    }
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Está seguro que desea cancelar el proceso ?")});
    EXPECT_EQ(lee(QStringLiteral("IVACPR.340")), QByteArray("viejo\r\n"));
    EXPECT_TRUE(m_resumenes.isEmpty());

    // With its listing: the files, the listing kept with a line per record, the summary.
    const QString listado = QDir(carpeta.path()).filePath(QStringLiteral("control"));
    v.Campos().setValor(QStringLiteral("CHKListaAsiento"), true);
    // The output of the listing is given without extension and prepared before Acepto asks for it;
    // the listing is then read back from control.txt.
    ListadoDePrueba::RespondoSalida(listado);
    v.Acepto();
    // One line per voucher. The old file held one line of its own, so adding to it instead of
    // replacing it would give three.
    EXPECT_EQ(lee(QStringLiteral("IVACPR.340")).count('\n'), 2);
    const QString texto = QString::fromLatin1(lee(QStringLiteral("control.txt")));
    // The pattern ties each line to its row: 040324 is the issue date 2024-03-04, and
    // 0001-00000123 is the number 000100000123 split after four digits.
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^0[45]0324 FA 0001-0000012[34] ")), 2)
        << texto.toStdString();
    // One summary in all, from the second run, as the cancelled one added none.
    EXPECT_EQ(m_resumenes, QStringList{QStringLiteral("IVACPR.340")});
}

// The first two rows share the whole key and differ in number and code. Number 2 is inserted
// before number 1, so the expected NC can't come from insertion order. The remaining rows change
// the date, the type or the supplier and certificate.
TEST_P(SoporteMagneticoProveedores, TheVoucherCodeOfAWithholdingIsItsFirstByNumber)
{
    for (const char *s : {"('I','0000001','2024-03-20','2','000100001200','000100000601','FP')",
                          "('I','0000001','2024-03-20','1','000100001200','000100000601','NC')",
                          "('I','0000001','2024-03-21','3','000100001200','000100000601','ND')",
                          "('G','0000001','2024-03-20','4','000100001200','000100000601','FA')",
                          "('I','0000002','2024-03-20','5','000100001200','0001''0601','OP')"})
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP,"
                               "CARTA,CODCABEZA) VALUES ") +
                QString::fromLatin1(s));
    // Spaces around the supplier, order and certificate don't count. A search that matches no row,
    // here through another date, order or type, gives an empty code. The doubled quote in the
    // insert stores 0001'0601, which the search must find as written.
    const struct
    {
        const char *tipo, *proveedor;
        QDate fecha;
        const char *orden, *certificado, *codigo;
    } casos[] = {
        {"I", "0000001", {2024, 3, 20}, "000100001200", "000100000601", "NC"},
        {"I", " 0000001 ", {2024, 3, 20}, " 000100001200", "000100000601 ", "NC"},
        {"I", "0000001", {2024, 3, 21}, "000100001200", "000100000601", "ND"},
        {"G", "0000001", {2024, 3, 20}, "000100001200", "000100000601", "FA"},
        {"I", "0000001", {2024, 3, 22}, "000100001200", "000100000601", ""},
        {"I", "0000001", {2024, 3, 20}, "000100001299", "000100000601", ""},
        {"Z", "0000001", {2024, 3, 20}, "000100001200", "000100000601", ""},
        // A quote is a value like any other.
        {"I", "0000002", {2024, 3, 20}, "000100001200", "0001'0601", "OP"},
        {"I", "0000002", {2024, 3, 20}, "000100001200", "' OR ''='", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SoporteProveedores::CodigoMovimiento(
                      QString::fromLatin1(c.tipo), QString::fromLatin1(c.proveedor), c.fecha,
                      QString::fromLatin1(c.orden), QString::fromLatin1(c.certificado)),
                  QLatin1String(c.codigo))
            << c.tipo << c.proveedor << c.orden << c.certificado;
}

// Checks the condition by the rows it selects. The fourth row has a quote as its code: searching
// for "'" still returns the four rows, because a quote is not taken as a code and so no condition
// is added.
TEST_P(SoporteMagneticoProveedores, TheCodesConditionSelectsThoseCodesOnly)
{
    for (const char *s :
         {"('B','0000001','2024-03-20','1','1')", "('B','0000001','2024-03-20','2','2')",
          "('B','0000001','2024-03-20','3','3')", "('B','0000001','2024-03-20','4','''')"})
        ejecuto(QStringLiteral(
                    "INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CODRET) VALUES ") +
                QString::fromLatin1(s));
    const struct
    {
        const char *codigos;
        QStringList numeros;
    } casos[] = {
        {" 1 3", {"1", "3"}},
        {"2'", {"2"}},
        {"'", {"1", "2", "3", "4"}},
        {"", {"1", "2", "3", "4"}},
    };
    for (const auto &c : casos) {
        const auto condicion =
            ArmoSQLIN(QString::fromLatin1(c.codigos), QStringLiteral("RETENCIO.CODRET"));
        Recordset rst;
        // The fixed TIPO filter supplies the WHERE that the condition's leading " AND" needs, and
        // the values are passed in the order of their placeholders. The ORDER BY makes the list
        // comparable on any engine.
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT NRORETEN FROM RETENCIO WHERE TIPO = 'B'") + condicion.texto +
                QStringLiteral(" ORDER BY NRORETEN"),
            condicion.valores, 3, 3, *ConexionGestion);
        QStringList numeros;
        for (; !rst.Eof(); rst.MoveNext())
            numeros << rst.Texto(QStringLiteral("NRORETEN")).trimmed();
        EXPECT_EQ(numeros, c.numeros) << c.codigos;
    }
}

// The TEST_P bodies run only through an instantiation like this one, once for each engine it
// supplies; the plain ArmoSQLIN test at the top doesn't depend on it.
TMOX_MOTORES_DE_PRUEBA(SoporteMagneticoProveedores);

} // namespace
