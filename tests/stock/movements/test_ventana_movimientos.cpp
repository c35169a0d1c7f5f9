// The stock movement window offscreen, its boxes answered, on SQLite and on PostgreSQL: the list
// of the range with its party captions and the items of the current header, a new movement's
// header refused with a zero rate, an item taken through the item dialog into the table, and
// movements deleted and annulled from the list, or refused when a serial of theirs was sold.

#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "EstacionDePrueba.h"
#include "FRMArtMovCarga.h"
#include "FRMArtMovimientos.h"
#include "FRMComentario.h"
#include "FRMConsDespachos.h"
#include "FRMNumera.h"
#include "GrabacionMovimiento.h"
#include "GrillaArreglo.h"
#include "ModeloGrilla.h"
#include "NumeroDelContador.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"
#include "VentanasStock.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {

// The tests use this day as the working date and as the emission date of the rows they write. It
// lies inside the 2026 stock period that SetUp sets, so the list's range takes those rows in. The
// PDF test spells it out as 20260407 in the file name it expects, so a change here must be made
// there too.
const QDate kDiaVentana(2026, 4, 7);

// Fixture for the window and its item dialog. SetUp fills the process-wide globals that the window
// reads, adds the code tables and article A1, and TearDown puts the globals back. The helpers then
// supply data by two routes: cabeza writes rows by SQL and leaves stock untouched, while posteo
// goes through the real saving code and so moves stock and serials. Use posteo when a test checks
// what deleting or annulling gives back.
class VentanaMovimientos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before its connection is used.
        if (HasFatalFailure())
            return;
        // The variable points into this test's temporary folder, so nothing is kept from one case
        // to the next; TearDown unsets it again.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        // The whole struct is copied before the first change. A test may therefore alter any field
        // of DatosGenerales without undoing it, because TearDown assigns this copy back. Globals
        // outside the struct need a restore of their own.
        m_datos = DatosGenerales;
        // A load dialog accepted by an earlier case leaves its answer behind.
        m_codigo = CodigoConsulta;
        CodigoConsulta.clear();
        PerfilUsuario = QStringLiteral("ANA");
        // The users file that the window reads with passwords on is made in the test's folder.
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales.DecimalCantidades = DatosGenerales.DecimalPrecios =
            DatosGenerales.DecimalPreciosME = DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FechaTrabajo = kDiaVentana;
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
        // This end of the period is the date that the list's "TXTHasta" box goes back to after an
        // invalid entry, as the first test checks.
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.IngresaSucursal = QStringLiteral("S");
        DatosGenerales.StockFact = QStringLiteral("N");
        DatosGenerales.NMOD.clear();
        // A blank format means that accepting an EN movement prints nothing. The printing test
        // calls this again with '1' to replace the row.
        codigoEntrada(u' ');
        // The rows below give a description to codes used further on: each key ends in its code,
        // such as 0001 for the branch, 01 for the deposit and for the customs office, and NA for
        // the origin named in the lot test.
        filaTablas(QStringLiteral("SI071001"), QStringLiteral("PROPIO"));
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("CASA CENTRAL"));
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("DEPOSITO UNO"));
        filaTablas(QStringLiteral("SI101NA"), QStringLiteral("NACIONAL"));
        filaTablas(QStringLiteral("SI06101"), QStringLiteral("ADUANA UNO"));
        filaTablas(QStringLiteral("SI011UN"), QStringLiteral("UNIDAD"));
        DatosGenerales.EstructuraArticulos = QStringLiteral("12"); // codes of two characters
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QStringLiteral("A1"));
        a.setDESCRIP(QStringLiteral("TORNILLO"));
        a.setMODIFDESCR(QStringLiteral("N"));
        a.setDOBLEMED(QStringLiteral("N"));
        // The last purchase price. The item dialog proposes it for an entry, so 3 units come to 24
        // in the new movement test.
        a.setPRULTCPAML(8);
        // A fatal failure in SetUp keeps the test body from running, so no case starts without
        // article A1.
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        CodigoConsulta = m_codigo;
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        // The globals go back before the base class closes the company, and this also undoes what
        // the test body itself changed in the struct.
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }
    // The entry code "EN" to deposit 01, printed with the format given (blank: not printed).
    void codigoEntrada(QChar formato)
    {
        // The movement code is one fixed-width text read by position: name at 0 to 14, "VM" at 15,
        // print format at 20, sense at 21, deposit at 53. Each replacement has the same length as
        // what it replaces; a longer or shorter one would shift every field after it.
        QString funcion(100, QLatin1Char(' '));
        funcion.replace(0, 15, QStringLiteral("ENTRADA STOCK  "));
        funcion.replace(15, 2, QStringLiteral("VM"));
        funcion[20] = formato;
        funcion[21] = QLatin1Char('E');
        funcion.replace(53, 2, QStringLiteral("01"));
        // SetUp has already made this row, so a second call must delete it before inserting or the
        // key would be there twice.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121EN'"));
        filaTablas(QStringLiteral("SI121EN"), funcion);
    }
    void cabeza(const QString &numero, const QString &cliente)
    {
        // Header and item go in by plain SQL, with no STOCK or NROSERIE rows. An empty client
        // makes a movement without party, which is what the stock mode of the list keeps. The
        // ASSERTs end this helper alone, not the test that calls it.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) "
                           "VALUES (?,'EN',?,'X',?)"),
            {kDiaVentana, numero, cliente}));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,ES,UNIDADES) VALUES (?,'EN',?,'X','0001','A1','01','E',2)"),
            {kDiaVentana, numero}));
    }

    // A new entry of the items, saved as the window's "&Aceptar" saves it, under the next number
    // of branch 0001; its key.
    GrabacionMovimiento::Clave posteo(const std::vector<MovimientosStock::RegItemMovimiento> &regs)
    {
        GrabacionMovimiento::Servicios s;
        // Stands in for the numbering dialog. The branch is followed by the counter padded to
        // eight digits, so the first posting of a test gets 000100000001 and the second
        // 000100000002. The deletion test relies on that first number in its SQL.
        s.PidoNumero = [this](const GrabacionMovimiento::Movimiento &) {
            return std::optional(
                NumeroEscrito(QStringLiteral("0001") +
                              QString::number(++m_numero).rightJustified(8, QLatin1Char('0'))));
        };
        GrabacionMovimiento::Grabacion g(s);
        GrabacionMovimiento::Movimiento m;
        m.codigoMovimiento = QStringLiteral("EN");
        m.codigo = MovimientosStock::LeoCodigoMovimiento(m.codigoMovimiento);
        m.emision = kDiaVentana;
        m.sucursal = QStringLiteral("0001");
        MovimientosStock::ItemsMovimiento items;
        for (const MovimientosStock::RegItemMovimiento &r : regs)
            items.TomoRegistro(r);
        ClsItcabeza cabeza;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(g.Acepto(m, items, cabeza), GrabacionMovimiento::Fin::Grabada);
        // The key is taken after the saving, because the number in it is handed out by PidoNumero
        // while Acepto runs.
        return m.ClaveMovimiento();
    }
    static MovimientosStock::RegItemMovimiento entrada(const QString &articulo, double unidades,
                                                       const QString &serie = {})
    {
        MovimientosStock::RegItemMovimiento r;
        r.articulo = articulo;
        r.depositoEntrada = QStringLiteral("01");
        // Units, packages and the first element of talles carry the same figure. One serial at
        // most is filled in, so an article with serials should be posted here with a quantity of
        // 1.
        r.unidades = r.bultos = r.talles[0] = unidades;
        r.series[0] = serie;
        return r;
    }
    double stock(const QString &articulo)
    {
        // The sum runs over all deposits and lots of the article. COALESCE turns the null that SUM
        // gives without rows into 0, so an article never moved reads as zero stock.
        return ValorDe(*ConexionGestion,
                       QStringLiteral("SELECT COALESCE(SUM(UNIDADES),0) FROM STOCK WHERE "
                                      "ARTICULO=?"),
                       {articulo})
            .toDouble();
    }
    // The grid given the focus as the user's click gives it, and the key pressed on it.
    static void teclaEn(BrowseGrid *grilla, int tecla)
    {
        grilla->Vista()->setFocus(Qt::MouseFocusReason);
        // A widget has the focus only while its window is the active one. That is why the tests
        // that use this helper call activateWindow and wait for it first; otherwise this wait runs
        // out and fails.
        ASSERT_TRUE(QTest::qWaitFor([grilla] { return grilla->Vista()->hasFocus(); }));
        QTest::keyClick(grilla->Vista(), Qt::Key(tecla));
    }
    // Insert on the items grid: article A1 and its quantity (as packages too) typed in the item
    // dialog, after `reviso` looked at what the dialog proposed, and accepted.
    void tomoItem(FRMArtMovimientos &v, double cantidad,
                  const std::function<void(FRMArtMovCarga *)> &reviso = {})
    {
        // The handler is set before the key is sent, because TeclaItems is what brings the dialog
        // up. It captures `cantidad` and `reviso` by value: the default for `reviso` is a
        // temporary that would be gone if the handler ran after this function had returned.
        // Callers wait until the item shows in the table.
        alMostrarse<FRMArtMovCarga>([this, cantidad, reviso](FRMArtMovCarga *d) {
            auto *articulo = qobject_cast<QLineEdit *>(d->Control(QStringLiteral("TXTArticulo")));
            articulo->setText(QStringLiteral("A1"));
            // Setting the text does not count as pressing Enter, so the lookup of the article is
            // called directly. It must come before `reviso`, which looks at the description and
            // price that the lookup brings.
            d->AlEnter(articulo);
            if (reviso)
                reviso(d);
            qobject_cast<EditNumero *>(d->Control(QStringLiteral("TXTBultos")))->setValor(cantidad);
            qobject_cast<EditNumero *>(d->Control(QStringLiteral("TXTCantidad")))
                ->setValor(cantidad);
            d->Aceptar();
            // A refusal leaves the dialog open: it is closed so that the test ends and says why.
            if (d->isVisible()) {
                // ADD_FAILURE records the message and goes on, so the dialog still gets closed
                // below.
                for (const auto &m : dialogos.mostrados())
                    ADD_FAILURE() << m.texto.toStdString();
                d->reject();
            }
        });
        v.TeclaItems(Qt::Key_Insert);
    }
    // The texts of the boxes shown since the last `dialogos.olvido()`, in order. Comparing the
    // whole list, and not just the last text, also catches a box that should not have appeared.
    QStringList textos()
    {
        QStringList t;
        for (const auto &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    QTemporaryDir m_dir;
    // The word `struct` is needed: a global variable has the same name as the type and hides it.
    struct DatosGenerales m_datos;
    QString m_codigo;
    // googletest builds a new fixture object for each case, so the numbering starts again at 1
    // every time.
    int m_numero = 0;
};

// Two movements, one without party and one of client C1, are enough to tell the views apart: the
// full view lists both, the stock view just the first.
TEST_P(VentanaMovimientos, LaListaMuestraElRangoConSusRotulosYLosItemsDeLaCabeza)
{
    cabeza(QStringLiteral("000100000001"), {});
    cabeza(QStringLiteral("000100000002"), QStringLiteral("C1"));
    FRMArtMovimientos v;
    v.show();
    QTest::mouseClick(v.findChild<QPushButton *>(QStringLiteral("CMDContinuar")), Qt::LeftButton);
    ASSERT_NE(v.TablaC()->Modelo(), nullptr);
    EXPECT_EQ(v.TablaC()->Modelo()->Cantidad(), 2);
    EXPECT_EQ(v.TablaC()->Columna(4).Caption, "Clte/Prov.");
    EXPECT_TRUE(v.TablaC()->Columna(4).Visible);
    EXPECT_FALSE(v.TablaC()->Columna(5).Visible);
    EXPECT_TRUE(v.TablaC()->Columna(6).Visible);
    ASSERT_NE(v.TablaI()->Modelo(), nullptr);
    // Each of the two movements has one item, so a count of 1 shows that the items grid follows
    // the current header and does not list the whole range.
    EXPECT_EQ(v.TablaI()->Modelo()->Cantidad(), 1);
    // Trimmed, so that a code that comes back padded with blanks compares equal as well.
    EXPECT_EQ(v.TablaI()->Modelo()->Valor(0, QStringLiteral("ARTICULO")).toString().trimmed(),
              "A1");

    // The comment column alone shows its cell's comment as a tip.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ITCABEZA SET COMENTARIO='ENTREGA PARCIAL' WHERE NROCOMP="
                       "'000100000001'")));
    // The grid still holds the rows read before the UPDATE; asking again brings in the comment.
    v.Consulto();
    QTableView *vista = v.TablaC()->Vista();
    // Returns the tip shown over the first row in the column bound to `campo`, or an empty text
    // when none is visible. The search for the column has no end of its own, so `campo` must be
    // one of the grid's fields.
    const auto tip = [&](const char *campo) {
        int columna = 0;
        while (v.TablaC()->Columna(columna).DataField != QLatin1String(campo))
            ++columna;
        // visualRect gives a place inside the viewport only for a cell in view, so the column is
        // scrolled in before its centre is used.
        vista->scrollTo(vista->model()->index(0, columna));
        const QRect celda = vista->visualRect(vista->model()->index(0, columna));
        QHelpEvent ayuda(QEvent::ToolTip, celda.center(),
                         vista->viewport()->mapToGlobal(celda.center()));
        // Sent to the viewport and not to the view, because that is the widget under the mouse and
        // the one whose events an item view handles for its cells.
        QApplication::sendEvent(vista->viewport(), &ayuda);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip("COMENTARIO"), "ENTREGA PARCIAL");
    tip("NROREF");
    // Qt hides a tip after a short delay, so its absence is waited for and not read at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

    // An invalid end of the range says so and puts back the stock range's end.
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTHasta"));
    dialogos.olvido();
    // The box has to own the focus before the text is set, since it is leaving the box that
    // triggers the check. 31/02 has the shape of a date but no such day exists.
    hasta->setFocus(Qt::OtherFocusReason);
    hasta->setText(QStringLiteral("31/02/2026"));
    v.TablaC()->Vista()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogos.mostrados().isEmpty(); }));
    EXPECT_EQ(dialogos.mostrados().constLast().texto, "Fecha inválida");
    EXPECT_EQ(hasta->Valor(), QDate(2026, 12, 31));

    // The stock mode keeps the movements without party, and hides the three columns.
    v.ProcesoOpcion(QStringLiteral("12"));
    // Of the two movements, the one of client C1 drops out, so the count goes from 2 to 1.
    EXPECT_EQ(v.TablaC()->Modelo()->Cantidad(), 1);
    EXPECT_FALSE(v.TablaC()->Columna(4).Visible);
    EXPECT_FALSE(v.TablaC()->Columna(6).Visible);
    EXPECT_EQ(v.Sesion().vista, MovimientosStock::Vista::SoloStock);
}

TEST_P(VentanaMovimientos, UnaFechaInvalidaDelMovimientoLoDiceYVuelveALaDeTrabajo)
{
    DatosGenerales.NMOD = QStringLiteral("DAST"); // the installation that shows the control date
    FRMArtMovimientos v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    ASSERT_TRUE(v.Panel(1)->isVisible());
    auto *emision = v.findChild<EditFecha *>(QStringLiteral("TXTEmision"));
    auto *control = v.findChild<EditFecha *>(QStringLiteral("TXTFechaControl"));
    ASSERT_NE(emision, nullptr);
    ASSERT_NE(control, nullptr);
    // Without an active window the focus changes below would not reach the fields.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v)); // so that leaving a field is seen at once
    // Leaves the field, with the text typed, for the destination; the field decides once the
    // focus has moved.
    const auto dejo = [&](EditFecha *campo, const char *texto, QWidget *destino) {
        // Earlier messages are dropped first, so the counts after each call belong to that one
        // departure. The closing processEvents lets the field take its decision, which it leaves
        // for after the focus change.
        dialogos.olvido();
        campo->setFocus(Qt::OtherFocusReason);
        campo->setText(QString::fromLatin1(texto));
        destino->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    };
    QWidget *otro = v.Control(QStringLiteral("TXTCotizacion"));
    dejo(emision, "30/02/2026", otro);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().constLast().texto, "Fecha inválida");
    // The emission date falls back to the working date, while the control date checked further
    // down stays invalid and keeps the text typed, so the user can correct it.
    EXPECT_EQ(emision->Valor(), kDiaVentana);
    // The focus comes back to the wrong field through the event loop, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return emision->hasFocus(); }));

    dejo(control, "31/04/2026", otro);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().constLast().texto, "Fecha inválida");
    EXPECT_FALSE(control->Valor().isValid());
    EXPECT_TRUE(control->Texto().contains(QStringLiteral("31/04/2026")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));

    // On the way to Cancelar nothing is said.
    control->setValor(QDate());
    dejo(emision, "32/01/2026", v.findChild<QPushButton *>(QStringLiteral("CMDCancelar2")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// Enter on the cost centre and business area boxes of a new movement's header, with the
// company's accounts kept in its own tables: each box is looked up as its own code and shows
// what the lookup leaves of it; an unknown centre is refused and keeps the header, the area is
// not checked there.
TEST_P(VentanaMovimientos, ElCentroDeCostosYElAreaDeNegocioSeBuscanCadaUnoComoSuyo)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    // The key ends in 44, the centre that the second case finds. Nothing is added for 9999, which
    // is what makes it unknown.
    filaTablas(QStringLiteral("SI44144"), QStringLiteral("CENTRO CUARENTA"));
    FRMArtMovimientos v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    ASSERT_TRUE(v.Panel(1)->isVisible());
    // One row of the table: the box, what is typed in it, the effect expected from Enter, the text
    // left in the box and the messages shown.
    struct Caso
    {
        const char *caja;
        const char *tecleado;
        EfectoEnter efecto;
        const char *queda;
        QStringList mensajes;
    };
    // The blanks around the codes check the trimming: " 9999 " is left as "9999" even when
    // refused. The same unknown code goes through in the area box without a message, so a check of
    // the area against the cost centres would show up here.
    const Caso casos[] = {
        {"TXTCCosto",
         " 9999 ",
         EfectoEnter::Queda,
         "9999",
         {QStringLiteral("No existe la Cuenta de Centro de Costos")}},
        {"TXTCCosto", " 44 ", EfectoEnter::Siguiente, "44", {}},
        {"TXTANegocio", " 9999 ", EfectoEnter::Siguiente, "9999", {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.caja) + " '" + k.tecleado + "'");
        auto *caja = qobject_cast<QLineEdit *>(v.Control(QString::fromLatin1(k.caja)));
        ASSERT_NE(caja, nullptr);
        // Enabled by hand, so the case does not depend on whether the header leaves the box open.
        caja->setEnabled(true);
        caja->setText(QString::fromLatin1(k.tecleado));
        dialogos.olvido();
        EXPECT_EQ(v.AlEnter(caja), k.efecto);
        EXPECT_EQ(textos(), k.mensajes);
        EXPECT_EQ(caja->text(), QString::fromLatin1(k.queda));
    }
}

TEST_P(VentanaMovimientos, UnMovimientoNuevoRehusaLaCotizacionCeroTomaElItemYSeGraba)
{
    FRMArtMovimientos v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    ASSERT_TRUE(v.Panel(1)->isVisible());
    EXPECT_FALSE(v.Panel(0)->isVisible());
    // The items table stays closed until Continuo accepts the header. The test reads this state to
    // tell a refusal from an acceptance.
    EXPECT_FALSE(v.Tabla()->isEnabled());
    auto *codigo = qobject_cast<ComboMultiColumna *>(v.Control(QStringLiteral("COMCodMov")));
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(codigo->Valor().trimmed(), "EN");
    auto *cotizacion = qobject_cast<EditNumero *>(v.Control(QStringLiteral("TXTCotizacion")));
    EXPECT_DOUBLE_EQ(cotizacion->Valor(), 1); // no rate of the day: 1
    // With a rate of 0, Continuo shows one message and leaves the table closed. The same header
    // with a rate of 1 then opens it, so the rate is the sole cause of the refusal.
    cotizacion->setValor(0);
    v.Continuo();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, "La cotización no puede ser cero.");
    EXPECT_FALSE(v.Tabla()->isEnabled());
    cotizacion->setValor(1);
    v.Continuo();
    ASSERT_TRUE(v.Tabla()->isEnabled());
    dialogos.olvido();

    tomoItem(v, 3, [](FRMArtMovCarga *d) {
        EXPECT_EQ(qobject_cast<QLineEdit *>(d->Control(QStringLiteral("TXTDescripcion")))->text(),
                  "TORNILLO");
        // An entry values at the last purchase by default, and its exit deposit is closed.
        EXPECT_DOUBLE_EQ(
            qobject_cast<EditNumero *>(d->Control(QStringLiteral("TXTPrecio")))->Valor(), 8);
        EXPECT_FALSE(d->Control(QStringLiteral("COMDepSalida"))->isEnabled());
    });
    // UltimaFila is the index of the last row, counted from 0: 0 means one item, and -1 an empty
    // table.
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.Items().UltimaFila() == 0; }));
    const auto &t = v.Items().Tabla();
    EXPECT_EQ(t(0, MovimientosStock::ItemsMovimiento::Item), "0001");
    EXPECT_EQ(t(0, MovimientosStock::ItemsMovimiento::Articulo), "A1");
    EXPECT_EQ(t(0, MovimientosStock::ItemsMovimiento::Entrada), "01");
    EXPECT_EQ(t(0, MovimientosStock::ItemsMovimiento::Salida), "");
    // 3 units at the proposed price of 8, with the rate at 1, make 24.
    EXPECT_DOUBLE_EQ(
        RutinasGenerales::ConviertoNumero(t(0, MovimientosStock::ItemsMovimiento::Importe)), 24);
    // A new item is marked with N and its item number. An item loaded from the tables and left
    // alone has a blank mark, as the serial number test shows.
    EXPECT_EQ(v.Items().Marca(0), "N0001");

    // "&Aceptar" numbers it in the numbering dialog and posts it; the window is ready for the
    // next movement.
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar2"));
    ASSERT_TRUE(aceptar->isEnabled());
    // The handler must be in place before the click, because the click itself opens the numbering
    // dialog and goes on to save.
    alMostrarse<FRMNumera>([](FRMNumera *n) { n->CMDAceptar()->click(); });
    aceptar->click();
    // The part of the number after the branch comes from the counter, so the query fixes just the
    // 0001 in front.
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE "
                                                        "CODMOV='EN' AND NROCOMP LIKE '0001%'")),
              1);
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE CODMOV='EN' AND "
                                      "ARTICULO='A1' AND UNIDADES=3")),
              1);
    EXPECT_DOUBLE_EQ(ValorDe(*ConexionGestion,
                             QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO='A1'"))
                         .toDouble(),
                     3);
    EXPECT_EQ(v.Items().UltimaFila(), -1);
    EXPECT_FALSE(v.Tabla()->isEnabled());
    EXPECT_FALSE(aceptar->isEnabled());
    EXPECT_TRUE(v.Control(QStringLiteral("COMCodMov"))->isEnabled());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaMovimientos, LaRecepcionDeUnaTransferenciaCargaSusEntradasYNoAdmiteItemsNuevos)
{
    // Same positions as in codigoEntrada, here with T as the sense and 02 as the deposit. Position
    // 20 stays blank, so nothing would be printed.
    QString transferencia(100, QLatin1Char(' '));
    transferencia.replace(0, 15, QStringLiteral("TRANSFERENCIA  "));
    transferencia.replace(15, 2, QStringLiteral("VM"));
    transferencia[21] = QLatin1Char('T');
    transferencia.replace(53, 2, QStringLiteral("02"));
    filaTablas(QStringLiteral("SI121TR"), transferencia);
    // The average cost is set to differ from the last purchase price of 8. The 4 units received
    // must come to 4 x 7.5 = 30; valued at the last purchase they would give 32.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET PPPML=7.5 WHERE NUMERO='A1'")));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA) VALUES "
                       "(?,'TR','000100000005','X')"),
        {kDiaVentana}));
    // The transfer has an exit row in 01 and an entry row in 03, each of 4 units. The reception
    // must pick up the second one alone.
    for (const char *fila : {"'0001','01','S'", "'0002','03','E'"})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,REGISTRO,"
                           "ES,ARTICULO,UNIDADES) VALUES (?,'TR','000100000005','X',") +
                QLatin1String(fila) + QStringLiteral(",'A1',4)"),
            {kDiaVentana}));
    FRMArtMovimientos v;
    v.show();
    v.Consulto();
    // The reception works on the current header of the list, which is why Consulto has to run
    // first.
    v.ProcesoOpcion(QStringLiteral("C"));
    ASSERT_TRUE(v.Panel(1)->isVisible())
        << (dialogos.mostrados().isEmpty() ? std::string()
                                           : dialogos.mostrados()[0].texto.toStdString());
    // A reception is handled as a new movement, not as a change to the transfer it comes from.
    EXPECT_EQ(v.Sesion().modoOperacion, "N");
    qobject_cast<EditFecha *>(v.Control(QStringLiteral("TXTEmision")))->setValor(kDiaVentana);
    v.Continuo();
    ASSERT_TRUE(v.Tabla()->isEnabled());
    // The entry row alone, to the code's deposit, at today's average cost.
    const auto &t = v.Items().Tabla();
    EXPECT_EQ(v.Items().UltimaFila(), 0);
    // The 03 of the transfer's entry row becomes the deposit the goods leave, and the 02 they
    // enter comes from positions 53 and 54 of the movement code.
    EXPECT_EQ(t(0, MovimientosStock::ItemsMovimiento::Entrada), "02");
    EXPECT_EQ(t(0, MovimientosStock::ItemsMovimiento::Salida), "03");
    EXPECT_DOUBLE_EQ(
        RutinasGenerales::ConviertoNumero(t(0, MovimientosStock::ItemsMovimiento::Importe)), 30);
    dialogos.olvido();
    // Insert is refused before any item dialog appears: one message is shown and the table keeps
    // its single row.
    v.TeclaItems(Qt::Key_Insert);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              "No se pueden agregar items en una recepción de transferencia.");
    EXPECT_EQ(v.Items().UltimaFila(), 0);
}

TEST_P(VentanaMovimientos, LaConsultaDeDespachosDaDespachoYLoteAlItem)
{
    // These two marks make the article ask for a clearance number and a lot, so the two boxes of
    // the dialog are open.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET DESPACHO='S', PARTIDA='S' WHERE NUMERO='A1'")));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,ORIGEN,ADUANA) VALUES "
                       "('A1','DESPACHO0001','LOTE00000007','NA','01')")));
    // One unit of the lot lies in deposit 01, the deposit that the item leaves, so the lookup has
    // exactly one row to offer.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS) "
                       "VALUES ('A1','01','DESPACHO0001','LOTE00000007',1,0)")));
    // The item dialog is built on its own here, without the movements window, so this call is made
    // in the test before the lookup is needed.
    VentanasStock::Registro();
    MovimientosStock::RegItemMovimiento r;
    r.articulo = QStringLiteral("A1");
    r.sentido = QStringLiteral("S");
    r.depositoSalida = QStringLiteral("01");
    r.unidades = 2; // more than the lot holds: nothing is proposed, the lookup gives it
    FRMArtMovCarga d(r, {kDiaVentana, QStringLiteral("EN"), QStringLiteral("0001")});
    d.show();
    auto *despacho = qobject_cast<QLineEdit *>(d.Control(QStringLiteral("TXTDespacho")));
    auto *partida = qobject_cast<QLineEdit *>(d.Control(QStringLiteral("TXTPartida")));
    ASSERT_TRUE(despacho->isEnabled());
    // Both boxes are emptied, so whatever they hold at the end can only have come from the lookup.
    despacho->clear();
    partida->clear();
    QString pedido;
    // The number of rows is carried out of the handler and checked after it. The ASSERT leaves
    // just the lambda; `pedido` would then stay empty and the comparison with "1" would fail.
    alMostrarse<FRMConsDespachos>([&pedido](FRMConsDespachos *c) {
        ASSERT_NE(c->Tabla()->Modelo(), nullptr);
        pedido = QString::number(c->Tabla()->Modelo()->Cantidad());
        c->Tabla()->setFilaActual(0);
        c->Acepto();
    });
    // The right click is made on the lot box alone, yet the chosen row must fill the clearance box
    // as well.
    QTest::mouseClick(partida, Qt::RightButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !partida->text().isEmpty(); }));
    EXPECT_EQ(pedido, "1");
    EXPECT_EQ(despacho->text(), "DESPACHO0001");
    EXPECT_EQ(partida->text(), "LOTE00000007");
}

TEST_P(VentanaMovimientos, UnaSeriePegadaQueSeVendioSeRehusaAntesDeAceptar)
{
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET NROSERIE='S' WHERE NUMERO='A1'")));
    // SN-1 has no exit voucher and is available; SN-2 carries FC0000001, which marks it as gone.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,COMSALIDA) VALUES "
                       "('A1','SN-1','01',''),('A1','SN-2','01','FC0000001')")));
    MovimientosStock::RegItemMovimiento r;
    r.articulo = QStringLiteral("A1");
    r.sentido = QStringLiteral("S");
    r.depositoSalida = QStringLiteral("01");
    r.unidades = r.bultos = 2;
    FRMArtMovCarga d(r, {kDiaVentana, QStringLiteral("EN"), QStringLiteral("0001")});
    d.show();
    // Two lines as a spreadsheet copies them: serial and date parted by a tab, lines ended with CR
    // LF. The second date is left empty to show that a serial can be pasted without it.
    QApplication::clipboard()->setText(QStringLiteral("SN-1\t01/01/2027\r\nSN-2\t\r\n"));
    auto *pegar = qobject_cast<QPushButton *>(d.Control(QStringLiteral("CMDEjecutar")));
    // The button's caption tells which action Ejecutar will carry out, so it is checked before the
    // call.
    ASSERT_EQ(pegar->text(), "Pega&r");
    d.Ejecutar();
    EXPECT_EQ(d.SeriesItem()(0, 0), "SN-1");
    // Serials sit in every other column of the row: the first at 0, the second at 2.
    EXPECT_EQ(d.SeriesItem()(0, 2), "SN-2");
    d.Aceptar();
    EXPECT_TRUE(d.isVisible());
    QStringList textos;
    for (const auto &m : dialogos.mostrados())
        textos << m.texto;
    EXPECT_EQ(textos, QStringList{"Número de Serie No Disponible"});
    // The cell of the refused serial is emptied and the good one is kept, so the user has just one
    // to replace.
    EXPECT_EQ(d.SeriesItem()(0, 2), "");
    EXPECT_EQ(d.SeriesItem()(0, 0), "SN-1");
    // An accepted dialog leaves its answer in this global, so a blank shows that nothing was
    // taken. SetUp clears it to make this check mean something.
    EXPECT_EQ(CodigoConsulta, "");
}

// A serial typed into a cell keeps its last 15 characters, trimmed: that is what the grid shows
// and what the item takes, not the text as typed.
TEST_P(VentanaMovimientos, UnaSerieTecleadaMasLargaSeGuardaRecortadaAQuinceCaracteres)
{
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET NROSERIE='S' WHERE NUMERO='A1'")));
    MovimientosStock::RegItemMovimiento r;
    r.articulo = QStringLiteral("A1");
    r.sentido = QStringLiteral("E");
    r.depositoEntrada = QStringLiteral("01");
    r.unidades = r.bultos = 2;
    FRMArtMovCarga d(r, {kDiaVentana, QStringLiteral("EN"), QStringLiteral("0001")});
    d.show();
    GrillaArreglo *grilla = nullptr;
    // The dialog's grids are told apart by the array they edit. Comparing addresses picks the one
    // bound to this dialog's serials.
    for (GrillaArreglo *g : d.findChildren<GrillaArreglo *>())
        if (g->Arreglo() == &d.SeriesItem())
            grilla = g;
    ASSERT_NE(grilla, nullptr);
    QAbstractItemModel *modelo = grilla->Vista()->model();
    // The column written, the text typed and the serial that must be stored; the cases write to
    // row 0.
    struct Caso
    {
        int columna;
        QString tecleado;
        QString guardado;
    };
    // In the first case 20 characters lose the leading 12345. The second shows that the cut comes
    // before the trim: the last 15 of its 27 characters are "SN-7" and blanks, which trim to SN-7,
    // while trimming first would have left an X in front. The third is short and is just trimmed.
    for (const Caso &c :
         {Caso{0, QStringLiteral("12345ABCDEFGHIJKLMNO"), QStringLiteral("ABCDEFGHIJKLMNO")},
          Caso{2, QStringLiteral("XXXXXXXXXXXX") + QStringLiteral("SN-7").leftJustified(15),
               QStringLiteral("SN-7")},
          Caso{0, QStringLiteral("  SN-8  "), QStringLiteral("SN-8")}}) {
        SCOPED_TRACE(c.tecleado.toStdString());
        EXPECT_TRUE(modelo->setData(modelo->index(0, c.columna), c.tecleado));
        EXPECT_EQ(d.SeriesItem()(0, c.columna), c.guardado);
        // Read back through the model too, so the grid cannot go on showing the long text while
        // the array holds the short one.
        EXPECT_EQ(modelo->index(0, c.columna).data().toString(), c.guardado);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(VentanaMovimientos, UnItemCargadoDeSerieNoSeCambiaNiSeQuita)
{
    // The item comes from the tables and not from the item dialog, which is the state in which an
    // article with serials can no longer be touched.
    cabeza(QStringLiteral("000100000001"), {});
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET NROSERIE='S' WHERE NUMERO='A1'")));
    FRMArtMovimientos v;
    v.show();
    v.Consulto();
    // Opens the current movement for changes; after Continuo its item is in the table at row 0.
    v.ProcesoOpcion(QStringLiteral("M"));
    ASSERT_TRUE(v.Panel(1)->isVisible());
    v.Continuo();
    ASSERT_TRUE(v.Tabla()->isEnabled());
    ASSERT_EQ(v.Items().UltimaFila(), 0);
    v.Tabla()->setFilaActual(0);
    dialogos.olvido();
    v.TeclaItems(Qt::Key_Return);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, "No se puede modificar un item de un artículo que "
                                             "trabaja con número de serie.");
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.TeclaItems(Qt::Key_Delete);
    // The first message is the question, answered Yes; the second is the refusal. The answer alone
    // is thus not enough to delete the item.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              "El item 0001 No será eliminado porque el artículo trabaja con números de serie.");
    // The row is still in use and its mark is blank, so saving would find neither a deletion nor a
    // change in it.
    EXPECT_TRUE(v.Items().EnUso(0));
    EXPECT_EQ(v.Items().Marca(0), "");
}

// From the list, the keys and the dispatcher undo what was posted, each after its question:
// Delete on the items grid removes the items selected (the header stays), Delete on the headers
// the whole movement, "Anular" stamps it annulled; each gives its stock back and leaves its
// audit row, and an annulled movement is no longer deleted.
TEST_P(VentanaMovimientos, BorrarYAnularDesdeLaListaDevuelvenElStockTrasSuPregunta)
{
    DatosGenerales.Audit = ControlDeClaves = true;
    // ControlDeClaves lies outside DatosGenerales, so the fixture's copy does not bring it back.
    // The guard resets it even when an ASSERT leaves the test early.
    const auto sinClaves = qScopeGuard([] { ControlDeClaves = false; });
    // The first movement adds 5 and 2 and the second 3, which makes the 10 checked below. The
    // different amounts let each later stock figure tell which part was undone.
    const GrabacionMovimiento::Clave primero =
        posteo({entrada(QStringLiteral("A1"), 5), entrada(QStringLiteral("A1"), 2)});
    const GrabacionMovimiento::Clave segundo = posteo({entrada(QStringLiteral("A1"), 3)});
    ASSERT_DOUBLE_EQ(stock(QStringLiteral("A1")), 10);
    // Puts the key together as the audit row stores it: date, code, number and letter in one text,
    // beginning 20260407EN000100000001 for the first movement.
    const auto clave = [](const GrabacionMovimiento::Clave &k) -> QString {
        return k.emision.toString(QStringLiteral("yyyyMMdd")) + k.codigo + k.numero + k.letra;
    };
    const auto auditadas = [this] {
        // Just the deletions (E) and annulments (7) are read, in the order they were recorded, so
        // rows left by other operations do not disturb the comparison.
        return columna(QStringLiteral("SELECT MENU || '/' || OPERACION || "
                                      "'/' || CLAVE FROM AUDITA WHERE "
                                      "OPERACION IN ('E','7') ORDER BY "
                                      "SECUENCIA"));
    };
    FRMArtMovimientos v;
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.Consulto();
    ASSERT_EQ(v.TablaC()->Modelo()->Cantidad(), 2);
    v.TablaC()->VoyAFila(0);
    ASSERT_EQ(v.TablaI()->Modelo()->Cantidad(), 2);

    // The second item of the first movement, selected alone; No first, then Yes.
    for (const Dialogos::Respuesta r : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
        dialogos.olvido();
        dialogos.respondo(r);
        v.TablaI()->Vista()->setFocus(Qt::MouseFocusReason);
        // The selection is emptied first, so that a row selected by taking the focus is not
        // deleted along with the second one.
        v.TablaI()->Vista()->clearSelection();
        v.TablaI()->SeleccionoFilas({1});
        // This also proves the No of the first pass: had it deleted the item, there would be no
        // second row to select in the next one.
        ASSERT_EQ(v.TablaI()->FilasEnOrdenDeSeleccion(), QList<int>{1});
        teclaEn(v.TablaI(), Qt::Key_Delete);
        EXPECT_EQ(textos(), QStringList{"Está seguro que desea eliminar el(los) item(s) "
                                        "seleccionado(s) ?"});
    }
    // 10 less the 2 units of the deleted item.
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1")), 8);
    EXPECT_EQ(v.TablaI()->Modelo()->Cantidad(), 1);
    EXPECT_EQ(v.TablaC()->Modelo()->Cantidad(), 2) << "the header stays";

    // The whole first movement from the headers grid.
    v.TablaC()->VoyAFila(0);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    teclaEn(v.TablaC(), Qt::Key_Delete);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Está seguro que desea eliminar TODO el "
                                                   "movimiento ") +
                                    primero.numero});
    EXPECT_EQ(v.TablaC()->Modelo()->Cantidad(), 1);
    // The 5 units left of the first movement go back, and the 3 of the second remain.
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1")), 3);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE "
                                                        "NROCOMP='000100000001'")),
              0);

    // The second one annulled through the dispatcher, as the list's menu does.
    v.TablaC()->VoyAFila(0);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.ProcesoOpcion(QStringLiteral("7"));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Está seguro que desea Anular TODO el "
                                                   "movimiento ") +
                                    segundo.numero});
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1")), 0);
    // The annulment is stamped with the computer's date and not with the working date of the
    // fixture.
    const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Annulling keeps the item row, with SIGNO at 0 and the date. It is the one row left, since
    // the items of the first movement were deleted.
    EXPECT_EQ(columna(QStringLiteral("SELECT SIGNO || ':' || FECANULACION FROM ITITEMS")),
              QStringList{QStringLiteral("0:") + hoy});
    ASSERT_EQ(v.TablaC()->Modelo()->Cantidad(), 1);
    EXPECT_EQ(v.TablaC()->Modelo()->Valor(0, QStringLiteral("FECANULACION")).toDate(),
              QDate::currentDate())
        << "the list shows it annulled";
    dialogos.olvido();
    teclaEn(v.TablaC(), Qt::Key_Delete);
    // A single text: the refusal comes without asking the question first.
    EXPECT_EQ(textos(), QStringList{"No se puede Eliminar movimiento Anulado."});
    EXPECT_EQ(v.TablaC()->Modelo()->Cantidad(), 1);
    // The deletion of one item has the item number 0002 after the movement's key. Deleting or
    // annulling the whole movement records the key alone.
    EXPECT_EQ(auditadas(),
              (QStringList{QStringLiteral("ST/E/") + clave(primero) + QStringLiteral("0002"),
                           QStringLiteral("ST/E/") + clave(primero),
                           QStringLiteral("ST/7/") + clave(segundo)}));
}

// An entry whose serial was sold since is neither deleted nor annulled from the window: the
// refusal names the serial, and the movement and its stock stay as they were.
TEST_P(VentanaMovimientos, UnaEntradaCuyaSerieSeVendioNoSeBorraNiSeAnulaDesdeLaLista)
{
    DatosGenerales.HistorialSerie = QStringLiteral("S");
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET NROSERIE='S' WHERE NUMERO='A1'")));
    // The posting itself creates the serial SN-9, which the next statement then turns into a sold
    // one.
    posteo({entrada(QStringLiteral("A1"), 1, QStringLiteral("SN-9"))});
    // The sale is imitated by writing the exit date and voucher on the serial. The STOCK table is
    // left alone, which is why the stock still reads 1 below.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral(
            "UPDATE NROSERIE SET FECSALIDA=?, COMSALIDA='FC0000001' WHERE NUMERO='SN-9'"),
        {kDiaVentana}));
    FRMArtMovimientos v;
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.Consulto();
    ASSERT_EQ(v.TablaC()->Modelo()->Cantidad(), 1);
    // Both ways of undoing are tried on the same movement. The second pass can work because the
    // first must have left everything in place.
    for (const char *accion : {"borrar", "anular"}) {
        SCOPED_TRACE(accion);
        v.TablaC()->VoyAFila(0);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        if (accion[0] == 'b')
            teclaEn(v.TablaC(), Qt::Key_Delete);
        else
            v.ProcesoOpcion(QStringLiteral("7"));
        const QStringList t = textos();
        // The question, answered Yes, and then the refusal.
        ASSERT_EQ(t.size(), 2);
        EXPECT_TRUE(t.at(1).contains(QStringLiteral("SN-9"))) << t.at(1).toStdString();
        EXPECT_TRUE(t.at(1).contains(QStringLiteral("no puede deshacerse")));
        EXPECT_EQ(v.TablaC()->Modelo()->Cantidad(), 1);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1")), 1);
        // Annulling would set SIGNO to 0, so a row with another value proves that the item was
        // neither deleted nor annulled.
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE SIGNO <> 0")),
                  1);
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM NROSERIE WHERE "
                                                            "NUMERO='SN-9'")),
                  1);
    }
}

// A new movement of a code that prints, end to end in the window: its item through the item
// dialog, its number through the numbering dialog, its comment through the comment dialog, the
// PDF named after it with the number, the comment and the item, then the posting with the
// comment on its header and no control row left.
TEST_P(VentanaMovimientos, UnMovimientoQueSeImprimeLlevaSuComentarioAlPdfYSeGraba)
{
    // Replaces the blank format from SetUp, so that accepting the movement now prints it.
    codigoEntrada(u'1');
    // The slash at the end matters: the file name is joined straight onto this text further down.
    const QString carpeta = m_dir.filePath(QStringLiteral("pdf")) + QLatin1Char('/');
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("PDF Stock"), carpeta);
    // Another fixed-width row, filled by position like the movement code, so the texts put in must
    // keep their exact lengths.
    QString copia(100, QLatin1Char(' '));
    copia.replace(0, 15, QStringLiteral("ORIGINAL       "));
    copia.replace(15, 11, QStringLiteral("S000000110S"));
    copia[71] = QLatin1Char('2'); // printer 02
    filaTablas(QStringLiteral("SI141VM11"), copia);
    // Header: the number at column 1 and the comment's first line at 20; body: the article.
    filaTablas(QStringLiteral("SI6411C001"), QStringLiteral("1001A0313  "));
    filaTablas(QStringLiteral("SI6411C002"), QStringLiteral("1020A2225  "));
    filaTablas(QStringLiteral("SI6411I001"), QStringLiteral("1001A0104  "));
    FRMArtMovimientos v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    // The header is accepted with the values the window proposes, as the rate already stands at 1.
    v.Continuo();
    ASSERT_TRUE(v.Tabla()->isEnabled());
    tomoItem(v, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.Items().UltimaFila() == 0; }));
    dialogos.olvido();
    alMostrarse<FRMNumera>([](FRMNumera *n) { n->CMDAceptar()->click(); });
    int comentarios = 0;
    // Both handlers are set before the click that opens the two dialogs. The counter shows that
    // the comment is asked for once.
    alMostrarse<FRMComentario>([&comentarios](FRMComentario *c) {
        ++comentarios;
        c->findChild<QLineEdit *>(QStringLiteral("TXTComentario0"))
            ->setText(QStringLiteral("ENTREGA EN PORTERIA"));
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
    });
    // The answer is queued before the click, because the question comes up while the click is
    // still being handled.
    dialogos.respondo(Dialogos::Respuesta::Si); // printed right
    v.findChild<QPushButton *>(QStringLiteral("CMDAceptar2"))->click();
    EXPECT_EQ(comentarios, 1);
    EXPECT_EQ(textos(), QStringList{"Impresión Correcta ?"});
    // value(0) gives an empty text when no header was saved, so the length check below fails
    // cleanly instead of reading past the list.
    const QString numero = columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")).value(0);
    ASSERT_EQ(numero.size(), 12);
    // The name is made of ST, the emission date, the movement code, the number and the letter.
    const QString pdf =
        carpeta + QStringLiteral("ST20260407-EN-") + numero + QStringLiteral("-X.pdf");
    // On failure the folder's contents are shown, which tells a wrong name from a file that was
    // not written.
    ASSERT_TRUE(QFile::exists(pdf)) << QDir(carpeta).entryList().join(u' ').toStdString();
    const QString texto = TextoDePdf(pdf);
    // The 12 digits are printed as branch, hyphen and number, in the manner of 0001-00000001. The
    // pattern allows any run of blanks before the comment, since the text taken from a PDF does
    // not keep exact columns.
    EXPECT_TRUE(
        texto.contains(QRegularExpression(numero.left(4) + QStringLiteral("-") + numero.mid(4) +
                                          QStringLiteral(" +ENTREGA EN PORTERIA"))))
        << texto.toStdString();
    // (?m) lets ^ match at the start of any line, so A1 must open a line of its own, and \b keeps
    // a longer code such as A10 from passing.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("(?m)^\\s*A1\\b"))));
    // The comment keeps the dialog's four lines.
    EXPECT_EQ(columna(QStringLiteral("SELECT COMENTARIO FROM ITCABEZA")),
              QStringList{QStringLiteral("ENTREGA EN PORTERIA\r\n\r\n\r\n")});
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1")), 4);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM CONTROL")), 0);
    EXPECT_EQ(v.Items().UltimaFila(), -1) << "the window is ready for the next movement";
}

// TEST_P just describes the cases; they run once this line gives them their engines. It stays
// after the last of them.
TMOX_MOTORES_DE_PRUEBA(VentanaMovimientos);

} // namespace
