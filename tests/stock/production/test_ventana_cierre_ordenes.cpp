// The closing window of production orders, offscreen on SQLite and on PostgreSQL: the order
// read and its quantities proposed, closed and unapproved orders kept out of the process panel,
// the workstation's fixed valuation, and a raw-material update accepted and posted.

#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "EstacionDePrueba.h"
#include "FRMCierreOrdenes.h"
#include "FRMCierreOrdenesSeries.h"
#include "FRMNumera.h"
#include "FRMTallesOrdenProduccion.h"
#include "GrillaArreglo.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasGeneralesControles.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test the same small shop to work in: two deposits, two movement codes, a product PROD
// made from raw material M1, and three orders, one open, one closed and one unapproved. The tests
// type an order number, then drive the window through AlEnter, Continuo and Acepto, and check both
// the messages gathered in dialogos and the rows left in the database. SetUp changes the global
// DatosGenerales, which the window under test shares, so a copy taken beforehand is put back in
// TearDown. Tests that need another state alter these rows before opening the window.
class VentanaCierreOrdenes : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy must be taken before the assignments below, or TearDown would restore the
        // test's own values.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        // The branch becomes the front of the voucher number: 0001 followed by 00000077 is read
        // back from ITITEMS as 000100000077.
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.IngresaSucursal = QStringLiteral("S");
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("CENTRAL"));
        filaTablas(QStringLiteral("SI15105"), QStringLiteral("PRODUCCION"));
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("CASA CENTRAL"));
        // The row is read by fixed positions, so it starts as 100 blanks and each replace swaps in
        // exactly as many characters as it removes. An unpadded name would shift everything after
        // it.
        QString f(100, QLatin1Char(' '));
        f.replace(0, 15, QStringLiteral("SALIDA MP").leftJustified(15));
        f.replace(15, 2, QStringLiteral("VP"));
        f[18] = QLatin1Char('1');
        f[21] = QLatin1Char('S');
        filaTablas(QStringLiteral("SI121SM"), f);
        // The second code reuses the string of the first, so position 18 keeps its '1'; only the
        // name, the two letters at 15 and the letter at 21 differ.
        f.replace(0, 15, QStringLiteral("ENTRADA PROD").leftJustified(15));
        f.replace(15, 2, QStringLiteral("VM"));
        f[21] = QLatin1Char('E');
        filaTablas(QStringLiteral("SI121EP"), f);
        for (const char *a : {"PROD", "M1"}) {
            ClsArticulo art;
            art.setConexionActiva(*ConexionGestion);
            art.setNUMERO(QLatin1String(a));
            art.setDESCRIP(QStringLiteral("ART ") + QLatin1String(a));
            art.setINVENTARIO(QStringLiteral("S"));
            // The unit cost of 2 feeds the valuation test, where 60 units of M1 come to 120.
            art.setPPPML(2);
            ASSERT_TRUE(art.Grabar(QStringLiteral("I")));
        }
        // Stock of M1 is placed in deposit 05, the one that orden() writes on each line, and is
        // far above the 20 units that the largest exit here takes.
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                               "VALUES ('M1','05','','',1000)"));
        // Item 0000 is the product line. With 100 to produce, 60 used and 30 partly used, 100 - 60
        // - 30 leaves the 10 that the window proposes.
        orden("00000015", "0000", "PROD", 100, 60, 30);
        // Item 0001 is the raw material: 200 for 100 products, or 2 each, so producing 10 takes
        // out 20 and producing 3 takes out 6.
        orden("00000015", "0001", "M1", 200, 0, 0);
        orden("00000016", "0000", "PROD", 10, 0, 0);
        // Order 16 differs from an open one by its closing date alone, so the refusal can be put
        // down to that date.
        ejecuto(
            QStringLiteral("UPDATE ORDPROD SET FECCIERRE='2026-04-20' WHERE NUMERO='00000016'"));
        orden("00000017", "0000", "PROD", 10, 0, 0);
        // orden() approves what it inserts, so the approval date has to be removed afterwards to
        // get an unapproved order.
        ejecuto(QStringLiteral("UPDATE ORDPROD SET FECAPROBADA=NULL WHERE NUMERO='00000017'"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EstacionDePrueba::TearDown();
    }
    // Inserts one order line, issued and approved but not closed. The three strings are replaced
    // in one pass for %1 to %3; each later arg() then fills the lowest placeholder left, so the
    // numbers must follow in the order %4, %5, %6.
    void orden(const char *numero, const char *item, const char *articulo, double aProducir,
               double utilizado, double parcial)
    {
        ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                               "AUTILIZAR,UTILIZADO,UTILIZADOP,FECEMISION,FECAPROBADA) VALUES "
                               "('%1','%2','%3','05',%4,0,%5,%6,'2026-04-01','2026-04-02')")
                    .arg(QLatin1String(numero), QLatin1String(item), QLatin1String(articulo))
                    .arg(aProducir)
                    .arg(utilizado)
                    .arg(parcial));
    }
    // The name must be that of an EditNumero in the window, since the result of the cast is used
    // directly.
    static double cantidad(FRMCierreOrdenes &v, const char *nombre)
    {
        return qobject_cast<EditNumero *>(v.Control(QLatin1String(nombre)))->Valor();
    }
    // Setting the text does not press Enter, so the caller must follow with AlEnter or Continuo
    // for the order to be read.
    static void tecleo(FRMCierreOrdenes &v, const char *numero)
    {
        qobject_cast<QLineEdit *>(v.Control(QStringLiteral("TXTNumero")))
            ->setText(QLatin1String(numero));
    }

    // The word struct is needed because the global variable DatosGenerales hides the type of the
    // same name.
    struct DatosGenerales m_datos;
};

TEST_P(VentanaCierreOrdenes, LaOrdenSeLeePorOchoDigitosYProponeLoQueFalta)
{
    auto v = std::make_unique<FRMCierreOrdenes>();
    v->show();
    tecleo(*v, "15");
    // Siguiente lets the focus move on, the opposite of the Queda returned for an order that is
    // refused. The same call pads "15" to eight digits.
    EXPECT_EQ(v->AlEnter(v->Control(QStringLiteral("TXTNumero"))), EfectoEnter::Siguiente);
    EXPECT_EQ(qobject_cast<QLineEdit *>(v->Control(QStringLiteral("TXTNumero")))->text(),
              QStringLiteral("00000015"));
    EXPECT_DOUBLE_EQ(cantidad(*v, "TXTAProducir"), 10);
    EXPECT_DOUBLE_EQ(cantidad(*v, "TXTProducida_1"), 10);
    // Box 0 shows the 30 already partly produced, while box 1 above proposes the 10 still missing.
    EXPECT_DOUBLE_EQ(cantidad(*v, "TXTProducida_0"), 30);
    EXPECT_EQ(qobject_cast<QLabel *>(v->Control(QStringLiteral("Label1_0")))->text(),
              QStringLiteral("PROD ART PROD"));
    // A good order must be read in silence; a dialog that did appear is reported with its own
    // text.
    for (const auto &m : dialogos.mostrados())
        ADD_FAILURE() << m.texto.toStdString();
}

// A closed or unapproved order is told and never opens the process panel, on Enter or on the
// upper panel's accept.
TEST_P(VentanaCierreOrdenes, LasOrdenesCerradasONoAprobadasNoLleganAlProceso)
{
    auto v = std::make_unique<FRMCierreOrdenes>();
    v->show();
    const struct
    {
        const char *numero;
        const char *mensaje;
    } casos[] = {{"16", "La orden de producción esta cerrada"},
                 {"17", "La orden de producción NO está Aprobada"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numero);
        tecleo(*v, c.numero);
        // Forgetting the messages for each case lets the count below cover this order alone.
        dialogos.olvido();
        EXPECT_EQ(v->AlEnter(v->Control(QStringLiteral("TXTNumero"))), EfectoEnter::Queda);
        // The number is typed again in its short form, so that Continuo is tried on the same input
        // as Enter and not on what Enter left in the box.
        tecleo(*v, c.numero);
        EXPECT_FALSE(v->Continuo());
        // One message comes from Enter and one from Continuo, and both must carry the same text.
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        for (const auto &m : dialogos.mostrados())
            EXPECT_EQ(m.texto, QString::fromUtf8(c.mensaje));
        EXPECT_FALSE(v->Panel(1)->isEnabled());
        EXPECT_TRUE(v->Panel(0)->isEnabled());
        EXPECT_FALSE(v->Control(QStringLiteral("CMDAceptar"))->isEnabled());
    }
}

TEST_P(VentanaCierreOrdenes, LaValorizacionFijadaPorElPuestoNoSeCambia)
{
    {
        auto libre = std::make_unique<FRMCierreOrdenes>();
        // The panels stay disabled until an order is accepted: what counts is the combo's own.
        QWidget *c = libre->Control(QStringLiteral("COMValorizacion_0"));
        EXPECT_TRUE(c->isEnabledTo(c->parentWidget()));
        // With nothing stored in the registry the quantity base starts at 3; this is the contrast
        // for the 2 expected further down.
        EXPECT_EQ(qobject_cast<ComboMultiColumna *>(libre->Control(QStringLiteral("COMCantidad")))
                      ->Valor(),
                  QStringLiteral("3"));
    }
    // Both settings are stored under the current company and before the second window is built,
    // which takes them up without being shown.
    Registry::GraboRegistro(QStringLiteral("Varios\\Valorizacion"), EmpresaActual,
                            QStringLiteral("D"));
    Registry::GraboRegistro(QStringLiteral("Varios\\Cantidad"), EmpresaActual, QStringLiteral("2"));
    auto v = std::make_unique<FRMCierreOrdenes>();
    for (const char *n : {"COMValorizacion_0", "COMValorizacion_1"}) {
        auto *c = qobject_cast<ComboMultiColumna *>(v->Control(QLatin1String(n)));
        EXPECT_EQ(c->Valor(), QStringLiteral("D")) << n;
        // A combo fixed by the workstation is disabled in itself, not merely through its panel, so
        // accepting an order would not open it to changes.
        EXPECT_FALSE(c->isEnabledTo(c->parentWidget())) << n;
    }
    auto *base = qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMCantidad")));
    EXPECT_EQ(base->Valor(), QStringLiteral("2"));
    EXPECT_FALSE(base->isEnabledTo(base->parentWidget()));
}

// The raw-material update: a quantity of 0 is refused with its message and focus; the one
// proposed posts the exit voucher under the number chosen and the window is cleared.
TEST_P(VentanaCierreOrdenes, LaActualizacionDeMateriaPrimaSeAceptaYSeGraba)
{
    auto v = std::make_unique<FRMCierreOrdenes>();
    v->show();
    FRMCierreOrdenes::Preguntas p;
    int pedidos = 0;
    // Stands in for the numbering dialog and counts its calls. Box 0 must come with the code
    // chosen in COMCodigo_0.
    p.PidoNumero = [&pedidos](int casilla,
                              const CierreOrdenes::CodigoMovimiento &cm) -> std::optional<QString> {
        ++pedidos;
        EXPECT_EQ(casilla, 0);
        EXPECT_EQ(cm.codigo, QStringLiteral("SM"));
        return QStringLiteral("00000077");
    };
    v->setPreguntas(p);
    tecleo(*v, "15");
    ASSERT_TRUE(v->Continuo());
    EXPECT_TRUE(v->Panel(1)->isEnabled());
    EXPECT_FALSE(v->Panel(0)->isEnabled());
    qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMCodigo_0")))
        ->setValor(QStringLiteral("SM"));

    // The proposed 10 is overwritten with 0 to reach the refusal; the valid quantity is put back
    // for the second attempt in the same window.
    qobject_cast<EditNumero *>(v->Control(QStringLiteral("TXTAProducir")))->setValor(0.0);
    dialogos.olvido();
    EXPECT_FALSE(v->Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("La cantidad a producir no puede ser menor o igual a cero."));
    // The quantity is checked before a number is asked for, so a refused attempt neither uses up a
    // voucher number nor writes a header.
    EXPECT_EQ(pedidos, 0);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), QStringList{"0"});

    qobject_cast<EditNumero *>(v->Control(QStringLiteral("TXTAProducir")))->setValor(10.0);
    dialogos.olvido();
    EXPECT_TRUE(v->Acepto());
    EXPECT_EQ(pedidos, 1);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    // 10 products out of 100 take 10/100 of the 200 planned, hence 20 units of M1. The cast to
    // integer gives the same text on both engines, whatever decimals each would print.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP || ' ' || ARTICULO || ' ' || "
                                     "CAST(UNIDADES AS INTEGER) FROM ITITEMS")),
              QStringList{"000100000077 M1 20"});
    // The product line adds the 10 just processed to its earlier partial 30, and the order stays
    // open to further updates.
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(UTILIZADOP AS INTEGER) FROM ORDPROD WHERE "
                                     "NUMERO='00000015' AND ITEM='0000'")),
              QStringList{"40"});
    // Success brings the window back to its first state: order panel open, accept button off and
    // number box empty.
    EXPECT_TRUE(v->Panel(0)->isEnabled());
    EXPECT_FALSE(v->Control(QStringLiteral("CMDAceptar"))->isEnabled());
    EXPECT_TRUE(
        qobject_cast<QLineEdit *>(v->Control(QStringLiteral("TXTNumero")))->text().isEmpty());
}

// The voucher number is asked in the numbering dialog, whose number box a user barred by the
// window's option 4 cannot change.
TEST_P(VentanaCierreOrdenes, ElNumeroSePideEnElDialogoCerradoAlUsuarioBarrado)
{
    const QString perfil = PerfilUsuario;
    // The guard restores the global profile even when an ASSERT leaves the test halfway.
    const auto vuelta = qScopeGuard([perfil] { PerfilUsuario = perfil; });
    // The user name fills the first eight characters of the profile, matching the eight it takes
    // in the key SI051ANA     AC.
    PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
    for (const bool barrado : {false, true}) {
        SCOPED_TRACE(barrado);
        // Both passes use the same key, so the row of the first must go before the second inserts
        // its own.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051ANA     AC'"));
        QString opciones(100, u'N');
        // Options count from 1 and the string from 0, so option 4 is at index 3. An S there bars
        // the user.
        opciones[3] = barrado ? u'S' : u'N';
        filaTablas(QStringLiteral("SI051ANA     AC"), opciones);
        auto v = std::make_unique<FRMCierreOrdenes>();
        v->show();
        tecleo(*v, "15");
        ASSERT_TRUE(v->Continuo());
        qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMCodigo_0")))
            ->setValor(QStringLiteral("SM"));
        qobject_cast<EditNumero *>(v->Control(QStringLiteral("TXTAProducir")))->setValor(10.0);
        // Left empty until the dialog appears, so a dialog that was never shown is told apart from
        // one whose box is disabled.
        std::optional<bool> habilitado;
        // No PidoNumero is set here, so the window opens its real dialog. The handler has to be
        // registered before Acepto, because it is what closes that dialog.
        alMostrarse<FRMNumera>([&habilitado](FRMNumera *n) {
            habilitado = n->TXTNumeracion()->isEnabled();
            n->CMDCancelar()->click();
        });
        dialogos.olvido();
        // Cancelling the number abandons the whole operation: Acepto returns false and no header
        // is written.
        EXPECT_FALSE(v->Acepto());
        ASSERT_TRUE(habilitado.has_value());
        EXPECT_EQ(*habilitado, !barrado);
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), QStringList{"0"});
    }
}

// The product entry: a zero price under an entry code asks before going on, No keeps the focus
// on the price; "Valorizar" proposes the cost of what was partly used, the foreign price follows
// the exchange rate, and the entry posts at that price.
TEST_P(VentanaCierreOrdenes, ElCierreValorizaPreguntaPorElPrecioYGraba)
{
    // No order number is needed in the condition, as order 15 is the only one with an item 0001.
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADOP = 60 WHERE ITEM = '0001'"));
    auto v = std::make_unique<FRMCierreOrdenes>();
    v->show();
    FRMCierreOrdenes::Preguntas p;
    // The number shows which box asked: box 1 gives 1 + 40, padded to 00000041, which is found
    // again in the posted voucher.
    p.PidoNumero = [](int casilla, const CierreOrdenes::CodigoMovimiento &) {
        return std::optional<QString>(QString::number(casilla + 40).rightJustified(8, u'0'));
    };
    v->setPreguntas(p);
    // The process is chosen before Continuo, which opens the panel that belongs to it: index 1
    // leads to panel 2, where the default led to panel 1.
    qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMProceso")))->setCurrentIndex(1);
    tecleo(*v, "15");
    ASSERT_TRUE(v->Continuo());
    EXPECT_TRUE(v->Panel(2)->isEnabled());
    EXPECT_FALSE(v->Panel(1)->isVisible());
    qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMDeposito_0")))
        ->setValor(QStringLiteral("01"));
    qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMCodigo_1")))
        ->setValor(QStringLiteral("EP"));

    dialogos.olvido();
    // The answer is lined up before Acepto runs, since the question is put during that call.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(v->Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("No se ha ingresado el Precio Unitario, está seguro que desea "
                             "continuar ?"));
    EXPECT_EQ(QApplication::focusWidget(), v->Control(QStringLiteral("TXTPrecio_0")));

    // 60 of M1 at 2 over the 30 produced.
    qobject_cast<QPushButton *>(v->Control(QStringLiteral("CMDValorizar_0")))->click();
    EXPECT_DOUBLE_EQ(cantidad(*v, "TXTPrecio_0"), 4);
    qobject_cast<EditNumero *>(v->Control(QStringLiteral("TXTCotizacion_0")))->setValor(2);
    // Clearing the foreign price first means that the 2 checked below can only come from a new
    // calculation: 4 at an exchange rate of 2.
    qobject_cast<EditNumero *>(v->Control(QStringLiteral("TXTPrecio_2")))->setValor(0);
    v->PrecioExtranjero(0, false);
    EXPECT_DOUBLE_EQ(cantidad(*v, "TXTPrecio_2"), 2);

    dialogos.olvido();
    EXPECT_TRUE(v->Acepto());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    // The entry takes the 30 partly produced units at the price of 4 worked out above.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP || ' ' || ARTICULO || ' ' || REGISTRO || ' "
                                     "' || CAST(UNIDADES AS INTEGER) || ' ' || CAST(PRECIOML AS "
                                     "INTEGER) FROM ITITEMS")),
              QStringList{"000100000041 PROD 01 30 4"});
    // Closing moves the product's partial quantity into the final one, 60 + 30 = 90, and sets the
    // partial to 0. The raw material's partial 60 is cleared as well, while its final quantity
    // stays at 0.
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(UTILIZADO AS INTEGER) || '/' || "
                                     "CAST(UTILIZADOP AS INTEGER) FROM ORDPROD WHERE "
                                     "NUMERO='00000015' ORDER BY ITEM")),
              (QStringList{"90/0", "0/0"}));
}

// Process 2 of a product kept by serial numbers: its serial dialog opens with the quantity, the
// automatic load fills it from a first serial and the posting records those serials in the
// receiving deposit beside the raw materials' exit.
// The sheet keeps each size a number and their total, whatever was typed in its place.
TEST(TallesProduccion, LaFilaGuardaNumerosYSuTotal)
{
    ArregloLineas fila(1, TallesProduccion::kCeldas);
    fila(0, 0) = QStringLiteral("2");
    fila(0, 1) = QStringLiteral("abc");
    fila(0, 4) = QStringLiteral("4");
    // A wrong total is planted to show that it is worked out again and not kept: 2 + 0 + 4 gives
    // 6.
    fila(0, TallesProduccion::kTotal) = QStringLiteral("99");
    TallesProduccion::Escribo(fila);
    EXPECT_EQ(fila(0, 0), QStringLiteral("2"));
    EXPECT_EQ(fila(0, 1), QStringLiteral("0"));
    // A size left blank stays blank; only text that is not a number, such as abc, turns into 0.
    EXPECT_EQ(fila(0, 2), QString());
    EXPECT_EQ(fila(0, TallesProduccion::kTotal), QStringLiteral("6"));
    EXPECT_EQ(fila(0, 16), QString());
}

// Entering the produced quantity of a product of sizes opens the size sheet under the order's
// product, its unnamed sizes locked; the quantity and packages take the total. A size code
// without its curve is told.
TEST_P(VentanaCierreOrdenes, UnProductoConTallesLosPideYTomaSuTotal)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T1' WHERE NUMERO = 'PROD'"));
    // Size names take four characters each, so S, M and L fall at 0, 4 and 8 and the padding
    // leaves the later ones without a name. That is why column 3 is expected to be locked.
    filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L").leftJustified(60));
    auto v = std::make_unique<FRMCierreOrdenes>();
    v->show();
    // The sheet is opened by the focus entering a box, and focus events reach only an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMProceso")))->setCurrentIndex(2);
    tecleo(*v, "15");
    ASSERT_TRUE(v->Continuo());
    QStringList rotulos;
    bool bloqueada = false;
    QString titulo;
    // The handler runs while the sheet is open and copies what it needs into locals, because the
    // checks come after the sheet has closed.
    alMostrarse<FRMTallesOrdenProduccion>([&](FRMTallesOrdenProduccion *d) {
        titulo = d->windowTitle();
        for (int c = 0; c < 3; ++c)
            rotulos << d->Grilla()->Columna(c).Caption;
        bloqueada = d->Grilla()->Columna(3).Locked;
        QAbstractItemModel *m = d->Grilla()->Vista()->model();
        // Writing through the model with the edit role follows the path of a typed value; 2 and 3
        // should give a total of 5.
        m->setData(m->index(0, 0), QStringLiteral("2"), Qt::EditRole);
        m->setData(m->index(0, 2), QStringLiteral("3"), Qt::EditRole);
        d->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    RutinasGenerales::DoyFoco(v->Control(QStringLiteral("TXTProducida_1")));
    // The sheet may open after DoyFoco has returned, so the test waits for the total to arrive
    // instead of reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cantidad(*v, "TXTProducida_1") == 5; }));
    EXPECT_EQ(titulo, QStringLiteral("Cierre Orden de Producción"));
    EXPECT_EQ(rotulos, (QStringList{"S", "M", "L"}));
    EXPECT_TRUE(bloqueada);
    EXPECT_DOUBLE_EQ(cantidad(*v, "TXTBultos_1"), 5);

    // T9 has no row in TABLAS, unlike T1, so the curve cannot be found.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T9' WHERE NUMERO = 'PROD'"));
    dialogos.olvido();
    // The sheet took the activation when it opened; the window needs it back before focus can
    // trigger anything.
    QApplication::setActiveWindow(v.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    // The focus is sent to another box first, as asking for the box that already has it would not
    // count as entering it.
    RutinasGenerales::DoyFoco(v->Control(QStringLiteral("TXTCotizacion_1")));
    RutinasGenerales::DoyFoco(v->Control(QStringLiteral("TXTProducida_1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogos.mostrados().isEmpty(); }));
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Codigo de Talle T9 Inexistente"));
}

TEST_P(VentanaCierreOrdenes, LaActualizacionYCierreTomaLasSeriesDelProducto)
{
    // Marks the product as kept by serial numbers, which is what makes Acepto open the serial
    // dialog.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE = 'S' WHERE NUMERO = 'PROD'"));
    auto v = std::make_unique<FRMCierreOrdenes>();
    v->show();
    FRMCierreOrdenes::Preguntas p;
    // Each box gets a different number, with the lower one for the lower box, which settles the
    // order in which the two vouchers are read at the end.
    p.PidoNumero = [](int casilla, const CierreOrdenes::CodigoMovimiento &) {
        return std::optional<QString>(QString::number(casilla + 60).rightJustified(8, u'0'));
    };
    v->setPreguntas(p);
    qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMProceso")))->setCurrentIndex(2);
    tecleo(*v, "15");
    ASSERT_TRUE(v->Continuo());
    EXPECT_DOUBLE_EQ(cantidad(*v, "TXTProducida_1"), 10);
    // The proposed 10 is cut to 3, a quantity small enough to check serial by serial.
    qobject_cast<EditNumero *>(v->Control(QStringLiteral("TXTProducida_1")))->setValor(3);
    for (const auto &[combo, valor] :
         {std::pair{"COMDeposito_1", "01"}, std::pair{"COMCodigo_2", "EP"},
          std::pair{"COMCodigo_3", "SM"}})
        qobject_cast<ComboMultiColumna *>(v->Control(QLatin1String(combo)))
            ->setValor(QLatin1String(valor));
    qobject_cast<EditNumero *>(v->Control(QStringLiteral("TXTPrecio_1")))->setValor(6);
    int abiertos = 0;
    // The dialog receives the quantity as its label. From the single serial 0099, Ejecuto fills in
    // the rest and Acepto hands them back to the window.
    alMostrarse<FRMCierreOrdenesSeries>([&abiertos](FRMCierreOrdenesSeries *d) {
        ++abiertos;
        EXPECT_EQ(qobject_cast<QLabel *>(d->Control(QStringLiteral("Label1_2")))->text(),
                  QStringLiteral("3"));
        qobject_cast<QLineEdit *>(d->Control(QStringLiteral("TXTSerie")))
            ->setText(QStringLiteral("0099"));
        d->Ejecuto();
        d->Acepto();
    });
    dialogos.olvido();
    EXPECT_TRUE(v->Acepto());
    EXPECT_EQ(abiertos, 1);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    // Counting up from 0099 carries into the next digit and keeps the four-character width: 0099,
    // 0100, 0101. All three lie in deposit 01, chosen in COMDeposito_1.
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO || ' ' || DEPOSITO FROM NROSERIE WHERE "
                                     "ARTICULO = 'PROD' ORDER BY NUMERO")),
              (QStringList{"0099 01", "0100 01", "0101 01"}));
    // One acceptance posts two vouchers: the entry of 3 products and the exit of the 3 x 2 = 6
    // units of M1 they consume.
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || ' ' || ARTICULO || ' ' || CAST(UNIDADES "
                                     "AS INTEGER) FROM ITITEMS ORDER BY NROCOMP")),
              (QStringList{"EP PROD 3", "SM M1 6"}));
}

// Cases written with TEST_P run only for the parameters their fixture is instantiated with, which
// this line supplies. The TallesProduccion case does not depend on it.
TMOX_MOTORES_DE_PRUEBA(VentanaCierreOrdenes);

} // namespace
