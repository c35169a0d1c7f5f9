// The listing windows' frame on a window of its own: a range's upper bound copies the lower one,
// Enter moves on, the period starts at the area's period and is checked before the output
// options are asked, the run keeps the panel off and confirms a cancel at the next row, and the
// output options cancelled list nothing.

#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "PaginasListado.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "TablaDeCampos.h"
#include "VentanaListado.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A listing window of the frame: a range, the period, an order and a level; its run writes
// `filas` numbered lines, asking the frame's cancel before each.
class ListadoDePrueba final : public VentanaListado
{
public:
    // The order of the calls matters: ArmoCampos builds the fields first, because the lists, the
    // level, the range and the period are then prepared by field name. The button is connected
    // last to Acepto, which the tests also call directly.
    explicit ListadoDePrueba(const PeriodoArea &periodo)
        : VentanaListado(nullptr, QStringLiteral("FRMListadoDePrueba"),
                         QStringLiteral("Listado de Prueba"))
    {
        using Campos::Tipo;
        // The order field carries one letter per option, in the same order as the captions given
        // to LlenoOpciones: "N" goes with "Número" and "R" with "Razón Social". With the first
        // option chosen, Letra answers "N"; adding or moving an option means changing both places
        // alike.
        ArmoCampos({CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                                QStringLiteral("Número"), 7),
                    CamposPeriodo(),
                    {{.nombre = QStringLiteral("OPTOrden"),
                      .etiqueta = QStringLiteral("&Orden"),
                      .tipo = Tipo::Opciones,
                      .letras = QStringLiteral("NR")},
                     CampoNivel()}});
        LlenoOpciones(QStringLiteral("OPTOrden"),
                      {QStringLiteral("Número"), QStringLiteral("Razón Social")});
        PreparoNivel(QStringLiteral("SPNNivel"), 3);
        PreparoRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"));
        // The area's period is read again on a double click, not only here, so the object passed
        // in has to outlive the window and a temporary would not do.
        PreparoPeriodo(periodo);
        RutinasGenerales::InicializoFormulario(this);
        connect(m_aceptar, &QPushButton::clicked, this, &ListadoDePrueba::Acepto);
    }

    // Clears what the last run left and hands Corro the code that writes the rows. Corro calls
    // that code only after the dates are accepted and the output options are answered, so
    // `corrido` still false afterwards means the listing was refused or cancelled beforehand,
    // which is different from a run that printed nothing.
    void Acepto()
    {
        impresas = 0;
        interrumpido = false;
        corrido = false;
        Corro([this](RegistroListado &r, const std::function<bool()> &cancelo) {
            corrido = true;
            // True if either one is still enabled, so a false result proves that both the panel
            // and Aceptar were off.
            panelDuranteLaCorrida = m_panel->isEnabled() || m_aceptar->isEnabled();
            // 80 is already past the limit of 60 tested in the loop, so the first row opens a page
            // and prints the heading before its own text.
            r.LineaActual = 80;
            CodigoConsulta.clear();
            for (int n = 1; n <= filas; ++n) {
                // Asked before the row is written and counted: a cancel confirmed at row 1 leaves
                // `impresas` at 0, while a refused one goes on to all 20.
                if (cancelo()) {
                    interrumpido = true;
                    // Set before the listing is closed below. It is cleared at the start of each
                    // run, so that the mark of one interrupted run does not reach the next one.
                    CodigoConsulta = QStringLiteral("FIN");
                    break;
                }
                if (r.LineaActual >= 60) {
                    RutinasImpresion::CierroPagina(r);
                    RutinasImpresion::ImprimoEncabezado(r);
                }
                r.Linea = QStringLiteral("Renglón ") + QString::number(n);
                RutinasImpresion::ImprimoLinea(r);
                ++impresas;
            }
            // Reached both after the last row and after the break, so an interrupted listing is
            // closed too.
            RutinasImpresion::CierroListado(r);
        });
    }

    // The same lines as a funds listing runs them: over the period the fields give, stopping at
    // once when told.
    void AceptoFondos()
    {
        impresas = 0;
        corrido = false;
        // Two callbacks share the work. The first settles the period and answers whether to go on;
        // the second writes the rows with the values CorroFondos worked out. The closing message
        // is expected under "Listado por Fecha" and the question under the window's own title.
        CorroFondos(
            QStringLiteral("Listado por Fecha"), windowTitle(), QStringLiteral("E"),
            [this] {
                // The period is kept in a member because the second callback needs it for the
                // heading. That callback dereferences it with no test of its own, so it may only
                // run after this one has answered true.
                periodo = CorridaListado::PeriodoFondos(Fecha(QStringLiteral("TXTDesdeFecha")),
                                                        Fecha(QStringLiteral("TXTHastaFecha")),
                                                        QStringLiteral("Listado por Fecha"));
                return periodo.has_value();
            },
            [this](RegistroListado &r, const CorridaListado::ValoresFondos &v,
                   const std::function<bool()> &interrumpo) {
                corrido = true;
                // Copied out so that the test can look at the caption, the decimals and the width
                // once the run is over.
                valores = v;
                PaginasListado pag(
                    r, v.titulo, [](bool) {},
                    {.fondos = EncabezadoFondos{periodo->first, periodo->second, v.leyenda}});
                for (int n = 1; n <= filas; ++n) {
                    if (interrumpo())
                        break;
                    // `lugar` is asked first, and a false answer keeps `linea` from being called
                    // at all. Either one answering false ends the rows, just as an interruption
                    // does.
                    if (!pag.lugar() || !pag.linea(QStringLiteral("Renglón ") + QString::number(n)))
                        break;
                    ++impresas;
                }
                // Rows are counted only once written, so the two numbers agree only if nothing
                // stopped the loop. With 200 rows and a stop after 30, Cierro receives false.
                pag.Cierro(impresas == filas);
            });
    }

    // Callers cast the result with static_cast, which checks nothing at run time: the type they
    // name has to be the one ArmoCampos built for that field.
    QWidget *Campo(const char *nombre) const { return Campos().Control(QLatin1String(nombre)); }
    QPushButton *Aceptar() const { return m_aceptar; }
    QPushButton *Cancelar() const { return m_cancelar; }

    // Read while the run is under way, so a test changes it before calling Acepto or AceptoFondos.
    int filas = 20;
    int impresas = 0;
    bool corrido = false;
    bool interrumpido = false;
    // Starts true, the opposite of what the test expects, so that a run that never took place
    // cannot pass for one with the panel off.
    bool panelDuranteLaCorrida = true;
    std::optional<std::pair<QDate, QDate>> periodo;
    CorridaListado::ValoresFondos valores;
};

class VentanaDeListado : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be looked for here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_periodo.IngresoDesde = QDate(2026, 3, 1);
        m_periodo.IngresoHasta = QDate(2026, 3, 31);
    }

    // The output options answered with a text file of the test's folder.
    QString alArchivo()
    {
        const QString ruta = m_dir.filePath(QStringLiteral("listado.txt"));
        // The folder lasts for the whole test, and a test may ask for the file once per case.
        // Without this, the file listed in the "No" case would still be there in the "Si" case and
        // hide that the interrupted listing was discarded.
        QFile::remove(ruta);
        // Has to be arranged before the run starts: the options window holds up the caller until
        // it is answered, so nothing after Acepto could answer it.
        alMostrarse<FRMSalida>([ruta](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            // The destination is looked up by its data, so neither its caption nor its place in
            // the list matters.
            combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
            s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(ruta);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        return ruta;
    }

    // Windows made in the test bodies go on reading this while open. As a member of the fixture it
    // outlives them, and a test can change it under an open window.
    PeriodoArea m_periodo;
    QTemporaryDir m_dir;
};

TEST_P(VentanaDeListado, ElHastaCopiaElDesdeAunVacioYEnterPasaAlSiguiente)
{
    ListadoDePrueba v(m_periodo);
    v.show();
    auto *desde = static_cast<QLineEdit *>(v.Campo("TXTCampo0"));
    auto *hasta = static_cast<QLineEdit *>(v.Campo("TXTCampo1"));
    // The first case fills an empty upper bound. The second has "0009" there and an empty lower
    // bound, and has to end empty: an empty value is copied like any other.
    const struct
    {
        const char *desde;
        const char *antes;
    } casos[] = {{"0001", ""}, {"", "0009"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.desde);
        desde->setText(QLatin1String(c.desde));
        hasta->setText(QLatin1String(c.antes));
        hasta->setFocus();
        // Focus arrives through the event loop, not at the call. It must be here before the double
        // click, or its loss afterwards would prove nothing about moving on.
        ASSERT_TRUE(QTest::qWaitFor([hasta] { return hasta->hasFocus(); }));
        QTest::mouseDClick(hasta, Qt::LeftButton);
        EXPECT_EQ(hasta->text(), QLatin1String(c.desde));
        EXPECT_TRUE(QTest::qWaitFor([hasta] { return !hasta->hasFocus(); })) << "moves on";
    }
    desde->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([desde] { return desde->hasFocus(); }));
    QTest::keyClick(desde, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([hasta] { return hasta->hasFocus(); }));
    EXPECT_TRUE(v.isVisible()) << "Enter runs nothing";
    // The frame's lists: the first option chosen, the level from 1 to its top.
    EXPECT_EQ(v.Campos().Letra(QStringLiteral("OPTOrden")), QStringLiteral("N"));
    auto *nivel = static_cast<QSpinBox *>(v.Campo("SPNNivel"));
    EXPECT_EQ(nivel->value(), 1);
    EXPECT_EQ(nivel->maximum(), 3);
}

TEST_P(VentanaDeListado, ElPeriodoEmpiezaEnElDelAreaYSeControlaAntesDeLaSalida)
{
    ListadoDePrueba v(m_periodo);
    v.show();
    auto *desde = static_cast<EditFecha *>(v.Campo("TXTDesdeFecha"));
    auto *hasta = static_cast<EditFecha *>(v.Campo("TXTHastaFecha"));
    EXPECT_EQ(desde->Valor(), QDate(2026, 3, 1));
    EXPECT_EQ(hasta->Valor(), QDate(2026, 3, 31));
    // A double click puts the period's date back, as the area has it now.
    m_periodo.IngresoHasta = QDate(2026, 4, 30);
    hasta->setValor(QDate(2026, 3, 15));
    QTest::mouseDClick(hasta, Qt::LeftButton);
    EXPECT_EQ(hasta->Valor(), QDate(2026, 4, 30));

    // Watched for this test only: a watcher left behind would answer the next test's options.
    bool preguntada = false;
    // Acepto does not return while the options window is open, so the answer comes from a timer
    // served by that window's own event loop. The same timer records that the options were asked
    // at all.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [&preguntada] {
        if (auto *s = qobject_cast<FRMSalida *>(QApplication::activeModalWidget())) {
            preguntada = true;
            s->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
        }
    });
    vigia.start(10);
    // Each case names the field that must receive the focus. 1 May to 30 April faults the upper
    // date; an empty lower date faults the lower one.
    const struct
    {
        QDate desde, hasta;
        const char *mensaje;
        EditFecha *foco;
    } casos[] = {
        {QDate(2026, 5, 1), QDate(2026, 4, 30), "La Fecha Hasta es Menor a la Desde.", hasta},
        {QDate(), QDate(2026, 4, 30), "Fecha inválida", desde}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        // Drops the messages of the case before, so that the count of one below belongs to this
        // case alone.
        dialogos.olvido();
        desde->setValor(c.desde);
        hasta->setValor(c.hasta);
        // Takes the focus away from both dates first; finding it on one of them afterwards is then
        // the work of the check.
        v.Aceptar()->setFocus();
        v.Acepto();
        EXPECT_FALSE(preguntada);
        EXPECT_FALSE(v.corrido);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EditFecha *foco = c.foco;
        EXPECT_TRUE(QTest::qWaitFor([foco] { return foco->hasFocus(); }));
    }
    // Right dates ask the output; cancelled there, nothing is listed.
    desde->setValor(QDate(2026, 3, 1));
    // The upper date is still 30 April from the last case, so the period is now 1 March to 30
    // April and passes.
    v.Acepto();
    EXPECT_TRUE(preguntada);
    EXPECT_FALSE(v.corrido);
    EXPECT_TRUE(v.Aceptar()->isEnabled());
}

TEST_P(VentanaDeListado, CancelarDuranteLaCorridaPreguntaYSoloSiLaDetiene)
{
    const struct
    {
        Dialogos::Respuesta respuesta;
        bool interrumpido;
    } casos[] = {{Dialogos::Respuesta::No, false}, {Dialogos::Respuesta::Si, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.interrumpido ? "Si" : "No");
        dialogos.olvido();
        ListadoDePrueba v(m_periodo);
        v.show();
        const QString ruta = alArchivo();
        // "&Cancelar" as soon as the listing has started.
        QTimer usuario;
        // Aceptar going off is the sign that the run has begun. The timer stops itself before
        // pressing, so the button is pressed once and a single question is expected; pressed
        // again, it would ask anew or, once idle, close the window.
        QObject::connect(&usuario, &QTimer::timeout, &v, [&] {
            if (!v.Aceptar()->isEnabled()) {
                usuario.stop();
                v.Cancelar()->click();
            }
        });
        usuario.start(0);
        dialogos.respondo(c.respuesta);
        v.Acepto();
        usuario.stop();
        EXPECT_TRUE(v.corrido);
        EXPECT_FALSE(v.panelDuranteLaCorrida) << "the panel and Aceptar are off while it runs";
        // The cancel is asked before each of the 20 rows, yet a "No" must settle it: the later
        // rows do not repeat the question.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje &m = dialogos.mostrados()[0];
        EXPECT_EQ(m.texto, QStringLiteral("Está seguro que desea cancelar el listado ?"));
        EXPECT_EQ(m.titulo, QStringLiteral("Listado de Prueba"));
        EXPECT_EQ(m.botones, Dialogos::Botones::SiNo);
        EXPECT_EQ(m.porDefecto, Dialogos::Respuesta::No);
        EXPECT_EQ(v.interrumpido, c.interrumpido);
        EXPECT_EQ(v.impresas, c.interrumpido ? 0 : v.filas);
        EXPECT_EQ(QFile::exists(ruta), !c.interrumpido) << "an interrupted listing is discarded";
        EXPECT_TRUE(v.isVisible()) << "the window stays";
        EXPECT_TRUE(v.Aceptar()->isEnabled());
        EXPECT_FALSE(v.EnProceso());
        // Idle, "&Cancelar" closes the window.
        v.Cancelar()->click();
        EXPECT_FALSE(v.isVisible());
    }
}

TEST_P(VentanaDeListado, FondosPreguntaAlCancelarYTerminaConSuMensaje)
{
    // Shows up in the caption checked below, "En Dolares   ", whose trailing blanks are part of
    // the expected text.
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    const struct
    {
        Dialogos::Respuesta respuesta;
        bool interrumpido;
    } casos[] = {{Dialogos::Respuesta::No, false}, {Dialogos::Respuesta::Si, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.interrumpido ? "Si" : "No");
        dialogos.olvido();
        ListadoDePrueba v(m_periodo);
        // On a "Si" the test asks only for fewer than 200 rows, not for an exact number, since the
        // stop may come at any row before the last.
        v.filas = 200;
        v.show();
        const QString ruta = alArchivo();
        QTimer usuario;
        QObject::connect(&usuario, &QTimer::timeout, &v, [&] {
            if (!v.Aceptar()->isEnabled()) {
                usuario.stop();
                // Escape sent to the window has to lead to the same kind of question as the button
                // does in the test above.
                QTest::keyClick(&v, Qt::Key_Escape);
            }
        });
        usuario.start(0);
        dialogos.respondo(c.respuesta);
        v.AceptoFondos();
        usuario.stop();
        ASSERT_TRUE(v.corrido);
        // The question comes first and the closing message second, whichever way the question is
        // answered.
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        const Dialogos::Mensaje &pregunta = dialogos.mostrados()[0];
        EXPECT_EQ(pregunta.texto, QStringLiteral("Desea Interrumpir el Proceso?"));
        EXPECT_EQ(pregunta.titulo, QStringLiteral("Listado de Prueba"));
        EXPECT_EQ(pregunta.porDefecto, Dialogos::Respuesta::No);
        const Dialogos::Mensaje &fin = dialogos.mostrados()[1];
        EXPECT_EQ(fin.texto, c.interrumpido ? QStringLiteral("Proceso Interrumpido")
                                            : QStringLiteral("Proceso Terminado"));
        EXPECT_EQ(fin.titulo, QStringLiteral("Listado por Fecha"));
        EXPECT_EQ(v.impresas == v.filas, !c.interrumpido);
        EXPECT_EQ(QFile::exists(ruta), !c.interrumpido) << "an interrupted listing is discarded";
        EXPECT_EQ(v.valores.leyenda, QStringLiteral("En Dolares   "));
        EXPECT_EQ(v.valores.decimales, 2);
        EXPECT_EQ(v.valores.ancho, 80);
        EXPECT_FALSE(v.EnProceso());
        EXPECT_TRUE(v.isVisible());
    }
}

TEST_P(VentanaDeListado, FondosConFechasVaciasListaDe1900A2099)
{
    ListadoDePrueba v(m_periodo);
    v.show();
    auto *desde = static_cast<EditFecha *>(v.Campo("TXTDesdeFecha"));
    auto *hasta = static_cast<EditFecha *>(v.Campo("TXTHastaFecha"));
    // An empty lower date becomes 1 January 1900 and an empty upper one 31 December 2099, each on
    // its own: 1 February 2026 with no end gives 1 February 2026 to 31 December 2099. Dates in the
    // wrong order give no period.
    const struct
    {
        QDate desde, hasta;
        std::optional<std::pair<QDate, QDate>> periodo;
    } casos[] = {
        {QDate(), QDate(), std::pair{QDate(1900, 1, 1), QDate(2099, 12, 31)}},
        {QDate(2026, 2, 1), QDate(), std::pair{QDate(2026, 2, 1), QDate(2099, 12, 31)}},
        {QDate(2026, 2, 1), QDate(2026, 1, 31), std::nullopt},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.desde.toString().toStdString() + c.hasta.toString().toStdString());
        dialogos.olvido();
        desde->setValor(c.desde);
        hasta->setValor(c.hasta);
        v.Aceptar()->setFocus();
        // Called directly, with no run around it, so there are no output options to answer. The
        // title passed here is the one the refusal must carry.
        const std::optional<std::pair<QDate, QDate>> periodo =
            CorridaListado::PeriodoFondos(*desde, *hasta, QStringLiteral("Mayor de Cuentas"));
        EXPECT_EQ(periodo, c.periodo);
        EXPECT_EQ(desde->Valor(), c.desde) << "the fields stay as typed";
        EXPECT_EQ(hasta->Valor(), c.hasta);
        if (!c.periodo) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha Desde Mayor a Hasta"));
            EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Mayor de Cuentas"));
            EXPECT_TRUE(QTest::qWaitFor([desde] { return desde->hasFocus(); }));
        } else {
            EXPECT_TRUE(dialogos.mostrados().empty());
        }
    }
}

// TEST_P bodies run only once their suite is instantiated with parameters.
TMOX_MOTORES_DE_PRUEBA(VentanaDeListado);

// A request whose listing answers how many rows it printed, as the listings' own routines do;
// it writes what it was given where the request points.
struct PedidoDePrueba
{
    QString desde;
    int nivel = 0;
    // A pointer, so that the copy of the request kept by the listing still writes to the test's
    // own list.
    QStringList *vistos = nullptr;
};

int ImprimoDePrueba(RegistroListado &r, const PedidoDePrueba &p,
                    const std::function<bool()> &cancelo)
{
    *p.vistos << r.Impresora << p.desde << QString::number(p.nivel)
              << (cancelo() ? QStringLiteral("cancelado") : QStringLiteral("sigue"));
    return 1;
}

TEST(ListadoDelPedido, RecibeLaSalidaYElCancelarYElPedidoComoEraAlArmarlo)
{
    QStringList vistos;
    PedidoDePrueba p{QStringLiteral("A"), 2, &vistos};
    // The request is copied at this point. Changing `p` to "Z" and 9 below must leave the listing
    // with "A" and 2.
    const CorridaListado::Listado listado = CorridaListado::DelPedido(&ImprimoDePrueba, p);
    // Read in full before the run: what the window changes afterwards is not listed.
    p.desde = QStringLiteral("Z");
    p.nivel = 9;
    RegistroListado r;
    // The output belongs to the record handed over at each run, not to the request, so it may be
    // set after the listing was put together.
    r.Impresora = QStringLiteral("Salida");
    // The same listing is run twice: the request is not used up by the first run, and each run
    // gets its own cancel.
    for (const bool cancela : {false, true})
        listado(r, [cancela] { return cancela; });
    EXPECT_EQ(vistos,
              (QStringList{QStringLiteral("Salida"), QStringLiteral("A"), QStringLiteral("2"),
                           QStringLiteral("sigue"), QStringLiteral("Salida"), QStringLiteral("A"),
                           QStringLiteral("2"), QStringLiteral("cancelado")}));
}

} // namespace
