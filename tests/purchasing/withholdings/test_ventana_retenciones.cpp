// The withholdings register window offscreen on each engine: a row typed from the header to the
// data and saved takes its numbers and leaves the window ready for the next row with the kind
// and date kept; the list by kind shows it; a construction row with a partner outside the
// supplier's composition is refused; deleting asks with the supplier's name; a row another
// workstation changed is shown as it now stands; the dates refuse what is no date and what lies
// outside the suppliers' range; suppliers come from the quick list under the field or from the
// lookups, and the voucher from the supplier's account.

#include "ArchivoUsuarios.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaAuditada.h"
#include "FRMMovProvCli.h"
#include "FRMRetenciones.h"
#include "FocoDePrueba.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "PreguntaConAccion.h"
#include "Recordset.h"
#include "Ventanas.h"
#include "VentanasCompras.h"
#include "VentanasDePrueba.h"
#include "VentanasInterfaz.h"
#include "clsConexion.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Sets up supplier 0000042 with the table rows behind the movement codes and the numbering, then
// drives the real window as a user would. The helpers build on each other: cabecera starts an
// entry and presses Enter on the date, altaGanancias goes on from there to a saved income-tax row,
// and listoGanancias lists that row and makes it current. An ASSERT inside a helper leaves only
// the helper, so callers test HasFatalFailure before going on. What was stored is read with filas
// straight from the database, not from the window.
class VentanaRetenciones : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The whole struct is copied, not just the fields set here, because a test may change
        // others, such as PeriodoProveedores, and TearDown puts everything back at once.
        m_datos = DatosGenerales;
        DatosGenerales.PAIS.clear();
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.DecimalImporte = 2;
        // The table row is read by position, so it is built on 80 blanks: the name from 0, the
        // code at 15, a mark at 18. Each replacement is as long as what it replaces, which keeps
        // the later positions in place.
        QString op(80, u' ');
        op.replace(0, 13, QStringLiteral("ORDEN DE PAGO"));
        op.replace(15, 2, QStringLiteral("OP"));
        op[18] = u'1';
        filaTablas(QStringLiteral("SI121OP"), op);
        // The counters hold the last number used, under a key that ends in the branch. With branch
        // 0001, 00000006 makes the next withholding 000100000007, and 00000011 in the CG row makes
        // the next CARTA 000100000012.
        filaTablas(QStringLiteral("SI091RG0001"), QStringLiteral("00000006"));
        filaTablas(QStringLiteral("SI091RS0001"), QStringLiteral("00000000"));
        filaTablas(QStringLiteral("SI091CG0001"), QStringLiteral("00000011"));
        filaTablas(QStringLiteral("SI091CS0001"), QStringLiteral("00000000"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL) VALUES ('0000042','Constructora Uno','Mitre 10',"
                               "'Rosario','2000')"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    // A function that returns a value cannot use ASSERT, so a missing control is reported by its
    // name and null goes back to the caller.
    template <class T> T *control(FRMRetenciones &v, const char *nombre)
    {
        T *c = v.findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // The header typed and accepted with Enter on the date, as the user does.
    void cabecera(FRMRetenciones &v, const char *tipo, const QDate &dia = QDate(2024, 3, 15))
    {
        // "N" begins a new entry; it comes before the fields are typed, also when an earlier entry
        // has been cancelled.
        v.ProcesoOpcion(QStringLiteral("N"));
        auto *proveedor = control<QLineEdit>(v, "TXTProveedor");
        proveedor->setText(QStringLiteral("42"));
        // Enter completes the number and reads the supplier: 42 becomes 0000042, and the label
        // joins his postal code and town as 2000 - Rosario.
        QTest::keyClick(proveedor, Qt::Key_Return);
        EXPECT_EQ(proveedor->text(), QStringLiteral("0000042"));
        EXPECT_EQ(control<QLabel>(v, "LBLLocalidad")->text(), QStringLiteral("2000 - Rosario"));
        control<ComboMultiColumna>(v, "COMTipo")->setValor(QLatin1String(tipo));
        auto *fecha = control<EditFecha>(v, "TXTFechaRetencion");
        // A null QDate leaves the field blank, which is how a test gets a header without a date.
        fecha->setValor(dia);
        fecha->setFocus();
        // Enter on the date checks the header and, if it passes, opens the data panel. The outcome
        // is not asserted here because some tests expect a refusal; each caller looks at PNLDatos
        // itself.
        QTest::keyClick(fecha, Qt::Key_Return);
    }
    // An income-tax row typed whole and saved, as the user does: it takes 150 withheld.
    void altaGanancias(FRMRetenciones &v)
    {
        cabecera(v, "G");
        ASSERT_TRUE(control<QWidget>(v, "PNLDatos")->isEnabled()) << "Enter on the date";
        auto *movimiento = control<ComboMultiColumna>(v, "COMCodigoMovimiento");
        movimiento->setValor(QStringLiteral("OP"));
        // Confirms that the combo took the code, so that a missing SI121OP row shows up here and
        // not as a puzzling refusal at the save.
        ASSERT_EQ(movimiento->Valor().trimmed(), QStringLiteral("OP"));
        control<EditNumero>(v, "TXTRetenido")->setValor(150);
        auto *regimen = control<ComboMultiColumna>(v, "COMCodigoRetencion");
        EXPECT_TRUE(regimen->isEnabled()) << "income tax asks its regime";
        // The fixture stores no regimes, so the choice is added by hand, its columns separated by
        // a semicolon, before it can be selected.
        regimen->AddItem(QStringLiteral("1;Alquileres"));
        regimen->setValor(QStringLiteral("1"));
        control<QPushButton>(v, "CMDAceptar")->click();
    }
    // The income-tax rows listed, and the first one made the current row.
    void listoGanancias(FRMRetenciones &v)
    {
        // The window is still in entry mode after a save, and the list cannot be used during an
        // entry; cancelling frees it.
        v.Cancelo();
        control<ComboMultiColumna>(v, "COMTipoS")->setValor(QStringLiteral("G"));
        v.Listo();
        ASSERT_NE(v.Tabla()->Modelo(), nullptr);
        ASSERT_EQ(v.Tabla()->Modelo()->rowCount(), 1);
        // Modifying and deleting act on the current row, so a listed row is not enough until it is
        // made current.
        v.Tabla()->Vista()->setCurrentIndex(v.Tabla()->Modelo()->index(0, 0));
    }
    int filas(const QString &sentencia)
    {
        Recordset rst;
        EXPECT_TRUE(ConexionGestion->OpenRecordset(
            sentencia, {}, rst, ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        // -1 marks a query that gave no row, which keeps it apart from a genuine count of 0.
        return rst.Eof() ? -1 : rst.Fields(0).toInt();
    }

    decltype(DatosGenerales) m_datos;
};

// Follows one row through its life: typed and numbered, found again in the list by kind, and
// deleted once the question is answered.
TEST_P(VentanaRetenciones, ARowTypedIsNumberedListedAndDeletedAfterTheQuestion)
{
    FRMRetenciones v;
    v.show();
    altaGanancias(v);
    if (HasFatalFailure())
        return;
    auto *datos = control<QWidget>(v, "PNLDatos");
    // The numbers and the amount sit in one condition, so they must belong to the same row; the
    // two numbers are the counters of SetUp plus one.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RETENCIO WHERE NRORETEN='000100000007' "
                                   "AND CARTA='000100000012' AND IMPRETEN=150")),
              1);
    // Ready for the next row: the header open, the kind and date kept.
    EXPECT_TRUE(control<QWidget>(v, "PNLCabeza")->isEnabled());
    EXPECT_FALSE(datos->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(v, "TXTProveedor")->text().isEmpty());
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMTipo")->Valor().trimmed(), QStringLiteral("G"));
    EXPECT_EQ(control<EditFecha>(v, "TXTFechaRetencion")->Valor(), QDate(2024, 3, 15));

    listoGanancias(v);
    if (HasFatalFailure())
        return;
    // The first tab is disabled during an entry, so finding it enabled shows that the entry has
    // really ended.
    EXPECT_TRUE(control<QTabWidget>(v, "TABDatos")->isTabEnabled(0));
    EXPECT_EQ(v.Tabla()->Modelo()->Valor(0, QStringLiteral("RAZONSOC")).toString().trimmed(),
              QStringLiteral("Constructora Uno"));
    // The answer is queued beforehand because the question is asked inside ProcesoOpcion.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.ProcesoOpcion(QStringLiteral("E"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("Está seguro que desea eliminar la Retención del Proveedor "
                             "Constructora Uno"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RETENCIO")), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='RT'")), 2)
        << "the new row and its delete";
}

TEST_P(VentanaRetenciones, AConstructionPartnerOutsideTheCompositionIsRefusedAtTheSave)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000043','Socio'),"
                           "('0000044','Ajeno')"));
    // Supplier 42 is composed of a single partner, 43, with a share of 40; 44 exists as a supplier
    // but is no part of it.
    ejecuto(QStringLiteral("INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
                           "('0000042','0000043',40)"));
    FRMRetenciones v;
    v.show();
    cabecera(v, "S");
    ASSERT_TRUE(control<QWidget>(v, "PNLDatos")->isEnabled());
    control<ComboMultiColumna>(v, "COMCodigoMovimiento")->setValor(QStringLiteral("OP"));
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodigoRetencion")->Valor().trimmed(),
              QStringLiteral("I"));
    auto *integrante = control<QLineEdit>(v, "TXTIntegrante");
    auto *participacion = control<EditNumero>(v, "TXTParticipacion");
    // An outsider with a valid share, the right partner with no share, and the right partner with
    // his 40. The accepted case must be last, since a save closes the entry and the refused ones
    // need the table still empty.
    const struct
    {
        const char *codigo;
        bool grabado;
        double participacion;
    } casos[] = {{"0000044", false, 50}, {"0000043", false, 0}, {"0000043", true, 40}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.participacion));
        dialogos.olvido();
        integrante->setText(QLatin1String(c.codigo));
        participacion->setValor(c.participacion);
        control<QPushButton>(v, "CMDAceptar")->click();
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RETENCIO")), c.grabado ? 1 : 0);
        // A refusal gives one message and a save gives none, so a row stored with a warning would
        // fail as well.
        EXPECT_EQ(dialogos.mostrados().size(), c.grabado ? 0 : 1);
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RETENCIO WHERE INTEGRANTE='0000043' AND "
                                   "PARTICIPACION=40 AND CODRET='I'")),
              1);
}

// Three amounts tell the outcomes apart: 150 is what the window read, 175 what the other
// workstation stored, 200 what the user typed. Ending with 175 in both the field and the table
// shows that the typed value was neither saved nor left on screen.
TEST_P(VentanaRetenciones, ARowChangedMeanwhileIsShownAsItNowStandsWhenReRead)
{
    FRMRetenciones v;
    v.show();
    altaGanancias(v);
    if (HasFatalFailure())
        return;
    listoGanancias(v);
    if (HasFatalFailure())
        return;
    // "M" loads the current row into the fields; the change below must come after this, so that
    // the window holds an outdated copy.
    v.ProcesoOpcion(QStringLiteral("M"));
    auto *retenido = control<EditNumero>(v, "TXTRetenido");
    ASSERT_DOUBLE_EQ(retenido->Valor(), 150);
    auto *regimen = control<ComboMultiColumna>(v, "COMCodigoRetencion");
    regimen->AddItem(QStringLiteral("1;Alquileres"));
    regimen->setValor(QStringLiteral("1"));
    // Written straight to the table, behind the window's back, as another workstation would do it.
    ejecuto(QStringLiteral("UPDATE RETENCIO SET IMPRETEN=175"));
    retenido->setValor(200);
    dialogos.olvido();
    // Yes accepts the re-read that the message offers, which brings the stored row into the
    // fields.
    dialogos.respondo(Dialogos::Respuesta::Si);
    control<QPushButton>(v, "CMDAceptar")->click();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("Otro puesto modificó")));
    EXPECT_DOUBLE_EQ(retenido->Valor(), 175) << "the other workstation's value";
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RETENCIO WHERE IMPRETEN=175")), 1);
}

TEST_P(VentanaRetenciones, DatesRefuseWhatIsNoDateAndTheDepositDateMayStayBlank)
{
    FRMRetenciones v;
    // A widget has the focus only in an active window, so showing the window is not enough for the
    // hasFocus checks below.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    // The row's date is its key: a blank one keeps the header open.
    dialogos.olvido();
    cabecera(v, "G", QDate());
    auto *fechaRetencion = control<EditFecha>(v, "TXTFechaRetencion");
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
    EXPECT_FALSE(control<QWidget>(v, "PNLDatos")->isEnabled());
    EXPECT_TRUE(fechaRetencion->hasFocus());
    // The refused entry is still open in its header; it is dropped so that the next cabecera
    // starts from a clean one.
    v.Cancelo();

    cabecera(v, "G");
    ASSERT_TRUE(control<QWidget>(v, "PNLDatos")->isEnabled());
    auto *deposito = control<EditFecha>(v, "TXTFechaDeposito");
    auto *concepto = control<QLineEdit>(v, "TXTConcepto");
    // A day February does not have, a blank and a real date. Blank passes here although the
    // withholding's own date refuses it.
    const struct
    {
        const char *texto;
        bool refusado;
    } casos[] = {{"31/02/2024", true}, {"", false}, {"15/03/2024", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        deposito->setFocus();
        deposito->setText(QLatin1String(c.texto));
        // Cleared just before the focus leaves, so that only the messages caused by leaving are
        // counted.
        dialogos.olvido();
        concepto->setFocus();
        // Lets queued events run first, since the focus may come back to the field only after the
        // call that moved it has returned.
        FocoDePrueba::CorroPendientes();
        ASSERT_EQ(dialogos.mostrados().size(), c.refusado ? 1 : 0);
        if (c.refusado) {
            EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
            EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Exclamacion);
        }
        EXPECT_EQ(deposito->hasFocus(), c.refusado) << "the focus taken back";
    }
}

TEST_P(VentanaRetenciones, SuppliersComeFromTheQuickListOrTheLookupsAndEnterGoesOn)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000043','Socio')"));
    ejecuto(QStringLiteral("INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
                           "('0000042','0000043',40)"));
    // Each lookup answers its code at once and notes its kind and whether the list was usable
    // meanwhile (it never is during an entry).
    QStringList pedidos;
    FRMRetenciones *ventana = nullptr;
    const auto consulta = [&](const char *formulario, const char *respuesta) {
        // Has to be asked before Registro below, which would make the answer true in every case.
        const bool habia = Ventanas::Registrado(QLatin1String(formulario));
        // The two parameters are captured by value because the fake is called long after consulta
        // has returned; pedidos and ventana outlive it and are taken by reference.
        Ventanas::Registro(QLatin1String(formulario), [&, formulario, respuesta](QWidget *padre) {
            // CodigoConsulta carries the kind in and the chosen code out, so it is noted before
            // the answer overwrites it. A request looks like FRMConsulta/P/-, with L in place of
            // the dash if the list was usable.
            pedidos << QLatin1String(formulario) + u'/' + CodigoConsulta + u'/' +
                           (ventana->Tabla()->isEnabled() ? u'L' : u'-');
            CodigoConsulta = QLatin1String(respuesta);
            auto *d = new QDialog(padre);
            // Accepts the dialog as soon as its own event loop runs. The timer is tied to the
            // dialog, so it cannot fire on one already destroyed.
            QTimer::singleShot(0, d, &QDialog::accept);
            return static_cast<QWidget *>(d);
        });
        return habia;
    };
    // The answer ends in a blank and the field is expected without it, so trimming the code is
    // tested too.
    const bool habiaGeneral = consulta("FRMConsulta", "0000042 ");
    const bool habiaProveedores = consulta("FRMConsultaProveedores", "0000043");
    // The real lookups back, or none as before, however the test ends: the fakes name its locals.
    const auto devuelvo = qScopeGuard([habiaGeneral, habiaProveedores] {
        if (habiaGeneral)
            VentanasInterfaz::Registro();
        else
            Ventanas::Retiro(QStringLiteral("FRMConsulta"));
        if (habiaProveedores)
            VentanasCompras::Registro();
        else
            Ventanas::Retiro(QStringLiteral("FRMConsultaProveedores"));
    });
    FRMRetenciones v;
    // Set before the first lookup, because the fakes read the list's state through this pointer.
    ventana = &v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));

    // A bound of the range: the suppliers' lookup while the list waits, then on to "Hasta".
    auto *desde = control<QLineEdit>(v, "TXTDHProveedor_0");
    desde->setFocus();
    // The right button opens the lookup, which is answered before mouseClick returns; the field
    // can be checked at once.
    QTest::mouseClick(desde, Qt::RightButton);
    EXPECT_EQ(desde->text(), QStringLiteral("0000043"));
    EXPECT_TRUE(v.Tabla()->isEnabled());
    // The window's focus, whether or not the lookup's closing has given it back its activation.
    EXPECT_EQ(v.focusWidget(), control<QLineEdit>(v, "TXTDHProveedor_1"));

    // The header's supplier: the general lookup of suppliers, read as Enter reads it.
    v.ProcesoOpcion(QStringLiteral("N"));
    auto *proveedor = control<QLineEdit>(v, "TXTProveedor");
    QTest::mouseClick(proveedor, Qt::RightButton);
    EXPECT_EQ(proveedor->text(), QStringLiteral("0000042"));
    EXPECT_EQ(control<QLabel>(v, "LBLNombre")->text(), QStringLiteral("Constructora Uno"));
    EXPECT_EQ(v.focusWidget(), control<QWidget>(v, "COMTipo"));
    // The order shows which lookup each field uses: the range bound asks the suppliers' one and
    // the header the general one, both with kind P and with the list disabled.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("FRMConsultaProveedores/P/-"),
                                    QStringLiteral("FRMConsulta/P/-")}));
    // The lookups' dialogs may have taken the activation, and the keys and focus below depend on
    // it.
    ASSERT_TRUE(FocoDePrueba::Activa(v));

    // A name with the quick-search character lists the suppliers under the field; Cancel closes
    // the list and empties the field without leaving the entry.
    BrowseGrid *rapida = v.TablaConsulta();
    // Cancelling goes first because it empties the field but keeps the entry open, so the second
    // round starts from the same state without a new "N".
    for (const bool elijo : {false, true}) {
        SCOPED_TRACE(elijo ? "chosen" : "cancelled");
        proveedor->setText(QStringLiteral("*Uno"));
        proveedor->setFocus();
        FocoDePrueba::CorroPendientes();
        QTest::keyClick(proveedor, Qt::Key_Return);
        ASSERT_TRUE(rapida->isVisible());
        // Of the suppliers stored, only Constructora Uno contains the text after the asterisk;
        // Socio must stay out.
        ASSERT_EQ(rapida->Modelo()->Cantidad(), 1);
        // Both corners are mapped to the window because the grid and the field may have different
        // parents: the list must begin at the field's lower left corner.
        EXPECT_EQ(rapida->mapTo(&v, QPoint(0, 0)),
                  proveedor->mapTo(&v, QPoint(0, proveedor->height())));
        if (elijo) {
            rapida->setFilaActual(0);
            QTest::keyClick(rapida->Vista(), Qt::Key_Return);
            EXPECT_EQ(proveedor->text(), QStringLiteral("0000042"));
            EXPECT_EQ(control<QLabel>(v, "LBLNombre")->text(), QStringLiteral("Constructora Uno"));
        } else {
            v.Cancelo();
            EXPECT_TRUE(proveedor->text().isEmpty());
            // The disabled first tab tells this Cancel, which closed only the quick list, from one
            // that ends the entry.
            EXPECT_FALSE(control<QTabWidget>(v, "TABDatos")->isTabEnabled(0)) << "still entering";
        }
        EXPECT_FALSE(rapida->isVisible());
    }

    // The partner: the suppliers' lookup, then its share, as Enter gives it.
    cabecera(v, "S");
    ASSERT_TRUE(control<QWidget>(v, "PNLDatos")->isEnabled());
    auto *integrante = control<QLineEdit>(v, "TXTIntegrante");
    integrante->setFocus();
    QTest::mouseClick(integrante, Qt::RightButton);
    EXPECT_EQ(integrante->text(), QStringLiteral("0000043"));
    EXPECT_EQ(control<QLabel>(v, "LBLIntegrante")->text(), QStringLiteral("Socio"));
    // The share is read from PROVPARSOC for this pair of supplier and partner; the lookup answered
    // nothing but the code.
    EXPECT_DOUBLE_EQ(control<EditNumero>(v, "TXTParticipacion")->Valor(), 40);
    EXPECT_EQ(v.focusWidget(), control<EditNumero>(v, "TXTParticipacion"));
    EXPECT_EQ(pedidos.size(), 3);
}

TEST_P(VentanaRetenciones, AVoucherOfTheSuppliersAccountIsPickedIntoTheVoucherFields)
{
    QString fp(80, u' ');
    fp.replace(0, 7, QStringLiteral("FACTURA"));
    fp.replace(15, 2, QStringLiteral("FP"));
    filaTablas(QStringLiteral("SI121FA"), fp);
    // The range lives in the global struct, so the copy put back by TearDown undoes it.
    DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2024, 3, 1);
    DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2024, 3, 31);
    // Open heads of the supplier: one inside the suppliers' range, one after it.
    for (const char *fila : {"('0000042','000300001234','FA','000000000000','FA',121,'L',"
                             "'2024-03-10')",
                             "('0000042','000300001299','FA','000000000000','FA',50,'L',"
                             "'2024-04-02')"})
        ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,SALDOML,MONEDAORIG,FECCONTAB) VALUES ") +
                QLatin1String(fila));
    FRMRetenciones v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    cabecera(v, "I");
    ASSERT_TRUE(control<QWidget>(v, "PNLDatos")->isEnabled());
    // Filled in while the picker is open and checked after it has closed. The -1 makes the count
    // fail if the picker never showed.
    struct
    {
        QString titulo;
        QDate desde, hasta;
        int filas = -1;
    } visto;
    alMostrarse<FRMMovProvCli>([&visto](FRMMovProvCli *d) {
        // What the picker shows is noted before the choice, since choosing closes it.
        visto = {d->LABEL(0)->text(), d->TXTDesde()->Valor(), d->TXTHasta()->Valor(),
                 d->Tabla1()->CantidadFilas()};
        d->Tabla1()->VoyAFila(0);
        d->ElijoConDobleClic();
    });
    auto *factura = control<QLineEdit>(v, "TXTFactura");
    factura->setFocus();
    QTest::mouseClick(factura, Qt::RightButton);
    EXPECT_TRUE(visto.titulo.contains(QStringLiteral("0000042"))) << visto.titulo.toStdString();
    EXPECT_EQ(visto.desde, QDate(2024, 3, 1));
    EXPECT_EQ(visto.hasta, QDate(2024, 3, 31));
    EXPECT_EQ(visto.filas, 1) << "only the heads inside the suppliers' range";
    // The account's number is split over two fields: 000300001234 gives 0003 as its first four
    // digits and 00001234 as the other eight.
    EXPECT_EQ(control<QLineEdit>(v, "TXTFacturaS")->text(), QStringLiteral("0003"));
    EXPECT_EQ(factura->text(), QStringLiteral("00001234"));
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodigoFactura")->Valor().trimmed(),
              QStringLiteral("FA"));
    // Enter moves on past the partner's fields, which only a construction row takes.
    EXPECT_EQ(v.focusWidget(), control<QWidget>(v, "CMDAceptar"));
}

TEST_P(VentanaRetenciones, ADateOutsideTheSuppliersRangeKeepsEvenAnExemptUserInTheHeader)
{
    // The suppliers' issue-date range is March; this user is exempt from it in their vouchers.
    filaTablas(QStringLiteral("SI00151"), QStringLiteral("  2024030120240331"));
    ArchivoUsuarios::Usuario usuario;
    usuario.Nombre = QStringLiteral("COMPRAS");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(usuario);
    // The profile is global, and the guard clears it even when an ASSERT leaves the test early.
    const auto sinPerfil = qScopeGuard([] { PerfilUsuario.clear(); });
    filaTablas(QStringLiteral("SI051COMPRAS CP"), QString(100, u'S'));
    FRMRetenciones v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    const QString fuera =
        QStringLiteral("La fecha de emisión no se encuentra dentro del rango de fechas definido "
                       "en Control de Fechas.");
    dialogos.olvido();
    // 2 April is a real date, so the message must be the one about the range and not the one for
    // an invalid date.
    cabecera(v, "G", QDate(2024, 4, 2));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, fuera);
    EXPECT_FALSE(control<QWidget>(v, "PNLDatos")->isEnabled());

    // Leaving the date checks it again and takes the focus back; leaving for Cancel does not.
    auto *fecha = control<EditFecha>(v, "TXTFechaRetencion");
    // Going to another field runs the check, while going to Cancel must not, or the user could not
    // leave the entry without first correcting the date.
    const struct
    {
        const char *destino;
        int mensajes;
    } casos[] = {{"TXTProveedor", 1}, {"CMDCancelar", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.destino);
        fecha->setFocus();
        dialogos.olvido();
        control<QWidget>(v, c.destino)->setFocus();
        FocoDePrueba::CorroPendientes();
        ASSERT_EQ(dialogos.mostrados().size(), c.mensajes);
        if (c.mensajes > 0) {
            EXPECT_EQ(dialogos.mostrados()[0].texto, fuera);
        }
        EXPECT_EQ(fecha->hasFocus(), c.mensajes > 0);
    }

    // A supplier not found stops the header first: his message alone, and the focus on him.
    auto *proveedor = control<QLineEdit>(v, "TXTProveedor");
    // The date still holds 2 April, so supplier and date are both wrong; a single message shows
    // that the supplier is checked first and the date not reached.
    proveedor->setText(QStringLiteral("99"));
    fecha->setFocus();
    FocoDePrueba::CorroPendientes();
    // Leaving the supplier's field may already have given messages; they are dropped so that only
    // those of Enter count.
    dialogos.olvido();
    QTest::keyClick(fecha, Qt::Key_Return);
    FocoDePrueba::CorroPendientes();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("Inexistente")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(v.focusWidget(), proveedor);
}

TEST_P(VentanaRetenciones, TheRowBrowsedToIsReadUnderTheHourglass)
{
    // Stored directly rather than typed, because this test needs only the list and the read of a
    // row.
    ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,IMPRETEN) "
                           "VALUES ('G','0000042','2024-03-15','000100000001',10),"
                           "('G','0000042','2024-03-14','000100000002',20)"));
    FRMRetenciones v;
    v.show();
    control<ComboMultiColumna>(v, "COMTipoS")->setValor(QStringLiteral("G"));
    v.Listo();
    ASSERT_NE(v.Tabla()->Modelo(), nullptr);
    ASSERT_EQ(v.Tabla()->Modelo()->rowCount(), 2);
    // Another workstation deletes the second row meanwhile: its read says so.
    ejecuto(QStringLiteral("DELETE FROM RETENCIO WHERE NRORETEN='000100000002'"));
    // Whether the hourglass shows while the user reads that message.
    QList<bool> conReloj;
    // Samples the pointer while the message box is up. It adds one entry per box, so comparing
    // with a list of one true also rules out a second message.
    const PreguntaConAccion cajas(dialogos, Dialogos::Botones::Aceptar, [&conReloj] {
        // overrideCursor gives null when no override is set, so that is tested before the shape is
        // read.
        const QCursor *puntero = QGuiApplication::overrideCursor();
        conReloj.append(puntero != nullptr && puntero->shape() == Qt::WaitCursor);
    });
    dialogos.olvido();
    // Making the row current is what triggers its read; no option is called.
    v.Tabla()->Vista()->setCurrentIndex(v.Tabla()->Modelo()->index(1, 0));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(conReloj, QList<bool>{true});
    // Qt stacks override cursors, so null here means that each hourglass set was also restored,
    // even though the read failed.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer given back";
}

TMOX_MOTORES_DE_PRUEBA(VentanaRetenciones);

} // namespace
