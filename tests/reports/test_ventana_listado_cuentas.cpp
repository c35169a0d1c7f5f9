// The current-account listings' request window on each engine: its load by side, the options
// that change with the kind, form and currency, the refusals before the output options, and the
// listing run into a text file, cancelled or not.

#include "ComboMultiColumna.h"
#include "ConsultaFalsa.h"
#include "CuentasDePrueba.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "ExtremoDelPuerto.h"
#include "FRMListadoCtaCte.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "VentanasInterfaz.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// Builds the request window for one side, sets its choices through the widgets and compares them
// with the request that Pedido() returns, or calls Aceptar() and reads what reached the text file
// or the printer port. The data shared by the tests is laid down in SetUp: a period for each side,
// one branch and one customer with a single invoice. Windows are made by ventana(), which passes
// the side through the global ParametroFormulario, so the letter, the user's profile and the
// stored rows a window loads have to be in place before it is called.
class VentanaListadoCtaCte : public CuentasDePrueba
{
protected:
    void SetUp() override
    {
        CuentasDePrueba::SetUp();
        // A skip or a fatal failure in the base returns from the base's SetUp but not from this
        // one, so it has to be asked for here; otherwise the inserts below would run without the
        // company they need.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The two sides get different months so that a window reading the other side's period is
        // noticed: "C" has to open on 1 March and "P" on 1 February.
        DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);
        DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 2, 1);
        DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 2, 28);
        filaTablas(QStringLiteral("SI2610001"), FilaCodificada({{1, QStringLiteral("Central")}}));
        cliente("0000001", "Cliente Uno");
        // The invoice is dated 10 March, inside the customers' period, so it appears in the
        // listing by date as well as in the account by number. Its number, 000100000001, is
        // printed as 0001-00000001, and the tests look for that text in the output.
        cli({"0000001", "000100000001", "FA", "", "", QDate(2026, 3, 10), 121, 121});
        // Kept without an extension: the path is handed over like this as the answer to the output
        // options, and the tests look for the listing at the same path with ".txt" added.
        m_archivo = QDir(m_dir.path()).filePath(QStringLiteral("ctacte"));
    }
    static std::unique_ptr<FRMListadoCtaCte> ventana(const char *lado)
    {
        // The constructor takes the side from this global and leaves it empty, which the check
        // below confirms. A letter left behind would be read by whatever window is opened next.
        ParametroFormulario = QLatin1String(lado);
        auto v = std::make_unique<FRMListadoCtaCte>();
        EXPECT_TRUE(ParametroFormulario.isEmpty()) << "the side letter is taken";
        return v;
    }
    QString m_archivo;
};

TEST_P(VentanaListadoCtaCte, EachSideLoadsItsCaptionsOrdersAndPeriod)
{
    struct Caso
    {
        const char *lado;
        QString titulo, marco;
        int ordenes;
        bool vendedor;
        QDate desde;
    };
    const Caso casos[] = {
        {"C", QStringLiteral("Listados de Cuentas Corrientes de Clientes"),
         QStringLiteral("Número de Cliente"), 5, true, QDate(2026, 3, 1)},
        {"P", QStringLiteral("Listados de Cuentas Corrientes de Proveedores"),
         QStringLiteral("Número de Proveedor"), 3, false, QDate(2026, 2, 1)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lado);
        auto v = ventana(c.lado);
        EXPECT_EQ(v->windowTitle(), c.titulo);
        EXPECT_EQ(v->Marco(0)->title(), c.marco);
        EXPECT_EQ(v->Orden()->ListCount(), c.ordenes);
        // The window is not shown in this test, so isVisible() would be false for both sides.
        // isVisibleTo() tells whether the frame would appear if the window were shown, which is
        // what separates customers from suppliers here.
        EXPECT_EQ(v->Marco(4)->isVisibleTo(v.get()), c.vendedor);
        EXPECT_EQ(v->DesdeFecha()->Valor(), c.desde);
        EXPECT_EQ(v->Sucursal()->Valor(), QString()) << "every branch to begin with";
        // One branch row is stored and two entries are expected: the branch itself and the empty
        // one that stands for all of them.
        EXPECT_EQ(v->Sucursal()->ListCount(), 2);
        // Nothing has been touched yet, so this request shows the values the window opens with,
        // and both sides have to agree on them except for the title.
        const PedidoCuentas p = v->Pedido();
        EXPECT_EQ(p.tipo, QStringLiteral("C"));
        EXPECT_EQ(p.condicion, QStringLiteral("5"));
        EXPECT_EQ(p.moneda, QStringLiteral("1"));
        EXPECT_EQ(p.tica, QStringLiteral("A"));
        EXPECT_EQ(p.orden, QStringLiteral("N"));
        EXPECT_EQ(p.ordenTitulo, QStringLiteral("Número"));
        EXPECT_EQ(p.titulo, c.titulo);
    }
}

TEST_P(VentanaListadoCtaCte, TheLettersLinesComeFromTheStoredCount)
{
    // A stored "48" is used as it is, while "12" is not accepted and gives 36, the same count that
    // a blank value or an absent row gives.
    const std::pair<const char *, int> casos[] = {{"48", 48}, {"12", 36}, {"  ", 36}, {"", 36}};
    for (const auto &[guardado, lineas] : casos) {
        SCOPED_TRACE(guardado);
        // The row of the previous turn is removed first, and the window is built after the new one
        // is stored. The last case is an empty string, whose first character is the terminator, so
        // no row is written and the window has to manage without one; the case of two blanks does
        // write a row.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI00102'"));
        if (*guardado)
            filaTablas(QStringLiteral("SI00102"), FilaCodificada({{36, QLatin1String(guardado)}}));
        EXPECT_EQ(ventana("C")->Lineas()->value(), lineas);
    }
}

TEST_P(VentanaListadoCtaCte, AUserBoundToASellerListsThatSellersCustomersOnly)
{
    // Positions 18-20 of the profile.
    PerfilUsuario = QStringLiteral("ANA      ") + QString(8, u' ') + QStringLiteral("007");
    auto v = ventana("C");
    EXPECT_EQ(v->Campo(6)->text(), QStringLiteral("007"));
    EXPECT_EQ(v->Campo(7)->text(), QStringLiteral("007"));
    EXPECT_FALSE(v->Marco(4)->isEnabled());
    const PedidoCuentas p = v->Pedido();
    EXPECT_EQ(p.desdeVendedor, QStringLiteral("007"));
    EXPECT_EQ(p.hastaVendedor, QStringLiteral("007"));
    // The profile is a global, so it is emptied before the second window is built. That window has
    // to come up with its seller range open and blank, which shows that the restriction comes from
    // the profile and not from the side.
    PerfilUsuario.clear();
    auto libre = ventana("C");
    EXPECT_TRUE(libre->Marco(4)->isEnabled());
    EXPECT_TRUE(libre->Campo(6)->text().isEmpty());
}

TEST_P(VentanaListadoCtaCte, TheKindFormAndCurrencyEnableWhatTheyUse)
{
    auto v = ventana("C");
    v->show();
    // Movements by date: always by number, with the period, without "No listar aplicados".
    v->NoListarAplicados()->setChecked(true);
    v->Tipo()->setListIndex(1);
    EXPECT_FALSE(v->Forma()->isEnabled());
    EXPECT_EQ(v->Pedido().forma, QStringLiteral("N"));
    EXPECT_TRUE(v->Marco(6)->isEnabled());
    EXPECT_FALSE(v->NoListarAplicados()->isEnabled());
    EXPECT_FALSE(v->NoListarAplicados()->isChecked());
    EXPECT_EQ(v->Pedido().condicion, QStringLiteral("5"));
    // The letters: in the currency of origin, every balance, their lines per page, no level.
    v->Salto()->setChecked(true);
    v->Moneda()->setListIndex(1);
    v->Tipo()->setListIndex(2);
    EXPECT_FALSE(v->Salto()->isChecked());
    EXPECT_FALSE(v->Salto()->isEnabled());
    EXPECT_EQ(v->Pedido().moneda, QStringLiteral("1"));
    EXPECT_FALSE(v->Moneda()->ItemEnabled(1));
    EXPECT_FALSE(v->Moneda()->ItemEnabled(2));
    EXPECT_EQ(v->Pedido().condicion, QStringLiteral("1"));
    EXPECT_TRUE(v->Marco(5)->isEnabled());
    EXPECT_FALSE(v->Marco(3)->isEnabled());
    EXPECT_TRUE(v->Forma()->isEnabled());
    // The account by number: no period.
    v->Condicion()->setListIndex(0);
    v->Tipo()->setListIndex(0);
    EXPECT_TRUE(v->Forma()->isEnabled());
    EXPECT_FALSE(v->Marco(6)->isEnabled());
    EXPECT_TRUE(v->NoListarAplicados()->isEnabled());
    EXPECT_EQ(v->Pedido().condicion, QStringLiteral("5")) << "a change of kind sets the condition";
    EXPECT_TRUE(v->Marco(3)->isEnabled());
    EXPECT_FALSE(v->Marco(5)->isEnabled()) << "the letters' lines are for the letters";
    // "Convertido" asks for its rate, today's for the account by number.
    filaTablas(
        QStringLiteral("SI371") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
        FilaCodificada({{1, QStringLiteral("   12.5000")}, {12, QStringLiteral("   13.0000")}}));
    EXPECT_FALSE(v->Marco(10)->isEnabled());
    v->Moneda()->setListIndex(2);
    EXPECT_TRUE(v->Marco(10)->isEnabled());
    EXPECT_DOUBLE_EQ(v->Cotizacion()->Valor(), 12.5) << "the customers' rate is the first";
    v->Moneda()->setListIndex(0);
    EXPECT_DOUBLE_EQ(v->Cotizacion()->Valor(), 0);
    auto p = ventana("P");
    p->Moneda()->setListIndex(2);
    EXPECT_DOUBLE_EQ(p->Cotizacion()->Valor(), 13) << "the suppliers' rate is the second";
}

TEST_P(VentanaListadoCtaCte, ABadPeriodOrARateOfZeroStopsBeforeTheOutputOptions)
{
    auto v = ventana("C");
    v->show();
    // The account by number leaves the period frame disabled, so the dates are tried with the kind
    // that uses them.
    v->Tipo()->setListIndex(1);
    // The start date loaded from SetUp is 1 March, so an end on 1 February is earlier and has to
    // be refused.
    v->HastaFecha()->setValor(QDate(2026, 2, 1));
    // Forgets the messages recorded so far, so that the count after Aceptar() is that of this
    // attempt alone.
    dialogos.olvido();
    v->Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    // Focus may arrive with a later event, so the check lets events run until it does or the wait
    // runs out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v->HastaFecha()->hasFocus(); }));
    // The period is made valid again so that the zero rate is the one thing left to refuse. The
    // rate is set after the currency, because choosing the currency writes the rate field.
    v->HastaFecha()->setValor(QDate(2026, 3, 31));
    v->Moneda()->setListIndex(2);
    v->Cotizacion()->setValor(0);
    dialogos.olvido();
    v->Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "the rate is asked without a message";
    EXPECT_TRUE(QTest::qWaitFor([&] { return v->Cotizacion()->hasFocus(); }));
    EXPECT_FALSE(QFile::exists(m_archivo + QStringLiteral(".txt")));
}

TEST_P(VentanaListadoCtaCte, AcceptingListsTheKindChosenIntoTheOutputAsked)
{
    struct Caso
    {
        int tipo;
        const char *columnas;
    };
    for (const Caso &c :
         {Caso{1, "Nro. Interno Comprobante"}, Caso{0, "Nro. Interno Comprobante"}}) {
        SCOPED_TRACE(c.tipo);
        auto v = ventana("C");
        v->show();
        v->Tipo()->setListIndex(c.tipo);
        // Without this the second turn would find the file of the first one and pass without
        // listing anything.
        QFile::remove(m_archivo + QStringLiteral(".txt"));
        // The answer has to be ready before Aceptar(), which brings up the output options.
        ListadoDePrueba::RespondoSalida(m_archivo);
        v->Aceptar();
        QFile f(m_archivo + QStringLiteral(".txt"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.exists(); }));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(texto.contains(QLatin1String(c.columnas)));
        EXPECT_TRUE(texto.contains(QStringLiteral("000100000001 0001-00000001 FA Factura")));
        // Both kinds share the column headings, so this line tells them apart: the date range is
        // printed for the movements by date (1) and must be missing from the account by number
        // (0).
        EXPECT_EQ(texto.contains(QStringLiteral("Desde-Hasta Fecha")), c.tipo == 1);
        EXPECT_TRUE(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    }
    {
        // The output options given up: nothing is listed.
        auto v = ventana("C");
        v->show();
        QFile::remove(m_archivo + QStringLiteral(".txt"));
        // An empty answer stands for giving up the output options, so no file may appear after the
        // removal above.
        ListadoDePrueba::RespondoSalida(std::nullopt);
        v->Aceptar();
        EXPECT_FALSE(QFile::exists(m_archivo + QStringLiteral(".txt")));
        EXPECT_EQ(v->Tipo()->ListIndex(), 0) << "the choices stay as they were";
    }
}

// A statement letter accepted through the window reaches the printer chosen: the letter head,
// the movement and the closing.
TEST_P(VentanaListadoCtaCte, AcceptingALetterPrintsItOnThePrinterChosen)
{
    // The receiving end of the port exists before the window prints and keeps what arrives, so
    // that recibido() can hand it over once Aceptar() returns.
    ExtremoDelPuerto puerto(definoMatricialEnPuerto());
    auto v = ventana("C");
    v->show();
    v->Tipo()->setListIndex(2);
    ASSERT_EQ(v->Pedido().tipo, QStringLiteral("R"));
    ListadoDePrueba::RespondoSalidaEn(QStringLiteral("I01"));
    v->Aceptar();
    const QByteArray recibido = puerto.recibido();
    EXPECT_TRUE(recibido.contains("Sin otro particular, lo(s) saludamos muy atentamente."));
    EXPECT_TRUE(recibido.contains("Sr(es): Cliente Uno"));
    EXPECT_TRUE(recibido.contains("DE NUESTRA CONSIDERACION :"));
    EXPECT_TRUE(recibido.contains("000100000001 0001-00000001 10/03/2026"));
    EXPECT_TRUE(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

TEST_P(VentanaListadoCtaCte, CancellingWhileTheListingRunsAsksAndOnlyYesStopsIt)
{
    auto v = ventana("C");
    v->show();
    // Starts a run, cancels it as it begins and answers the question with the given reply. It
    // gives back the listing's bytes, or nothing when the run was dropped. Both replies use the
    // same window, so the second run also shows that a cancelled one leaves it able to list again.
    const auto corro = [&](Dialogos::Respuesta respuesta) {
        return ListadoDePrueba::CanceloAlEmpezar(
            *v, [&v] { v->Aceptar(); }, dialogos, m_archivo, respuesta);
    };
    EXPECT_FALSE(corro(Dialogos::Respuesta::Si)) << "a cancelled listing is dropped";
    const std::optional<QByteArray> completo = corro(Dialogos::Respuesta::No);
    ASSERT_TRUE(completo);
    EXPECT_TRUE(completo->contains("TOTAL GENERAL"));
}

TEST_P(VentanaListadoCtaCte, TheLookUpsFillTheRangesWithTheCodeOrTheName)
{
    ConsultaFalsa general(QStringLiteral("FRMConsulta"), [] { VentanasInterfaz::Registro(); });
    auto v = ventana("P");
    v->show();
    struct Caso
    {
        int campo;
        const char *respuesta;
        QString texto;
    };
    // Field 2 takes the name and field 5 the code. The name is left in ParametrosTexto[0] in both
    // turns, so field 5 ending as "A01" proves that it ignores the name. The name is padded to 200
    // characters and has to reach the field without the padding.
    for (const Caso &c : {Caso{2, "0000007", QStringLiteral("Proveedor Siete")},
                          Caso{5, "A01", QStringLiteral("A01")}}) {
        SCOPED_TRACE(c.campo);
        general.respondo(QLatin1String(c.respuesta));
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("Proveedor Siete").leftJustified(200);
        QTest::mousePress(v->Campo(c.campo), Qt::RightButton);
        EXPECT_EQ(v->Campo(c.campo)->text(), c.texto);
    }
    // An empty reply is a look-up closed without a choice. It still counts as a request, which is
    // why three are expected at the end for two filled fields.
    general.respondo({});
    QTest::mousePress(v->Campo(3), Qt::RightButton);
    EXPECT_TRUE(v->Campo(3)->text().isEmpty()) << "nothing chosen, nothing copied";
    EXPECT_EQ(general.pedidos(),
              (QStringList{QStringLiteral("P/"), QStringLiteral("P/"), QStringLiteral("P/")}));
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadoCtaCte);

} // namespace
