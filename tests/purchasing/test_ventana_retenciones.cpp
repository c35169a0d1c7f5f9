// The withholdings register window offscreen on each engine: a row typed from the header to the
// data and saved takes its numbers and leaves the window ready for the next row with the kind
// and date kept; the list by kind shows it; a construction row with a partner outside the
// supplier's composition is refused; deleting asks with the supplier's name; a row another
// workstation changed is shown as it now stands; the dates refuse what is no date.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "EmpresaAuditada.h"
#include "FRMRetenciones.h"
#include "FocoDePrueba.h"
#include "ModeloGrilla.h"
#include "Recordset.h"
#include "clsConexion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives FRMRetenciones through its named child widgets and then checks the tables with plain SQL,
// so window, save and database are tested together. SetUp keeps a copy of DatosGenerales and seeds
// one supplier with the table rows the save needs; TearDown puts the global back. cabecera types
// the header, altaGanancias builds on it to save a row, listoGanancias lists that row and makes it
// current, and ProcesoOpcion then changes or deletes it. An ASSERT inside a helper returns from
// that helper only, so the tests look at HasFatalFailure before they go on.
class VentanaRetenciones : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that method; without this
        // check the inserts below would run on a company that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Copied whole, so a test may change any member and TearDown still restores it.
        m_datos = DatosGenerales;
        DatosGenerales.PAIS.clear();
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.DecimalImporte = 2;
        // A fixed-width record: the description starts at 0, the code OP at 15, and blanks fill up
        // to 80. Each replace puts in a text as long as the span it takes, so the later positions
        // do not shift.
        QString op(80, u' ');
        op.replace(0, 13, QStringLiteral("ORDEN DE PAGO"));
        op.replace(15, 2, QStringLiteral("OP"));
        op[18] = u'1';
        filaTablas(QStringLiteral("SI121OP"), op);
        // Each counter holds the last number given, in eight digits, under a key that ends in the
        // branch set above.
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
        // The global outlives the test; left as it is, the next test in the process would start
        // with this one's branch and decimals.
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    // Searches by object name at every depth below the window. The check is an EXPECT because
    // ASSERT works only in functions that return void; a wrong name is reported before the null
    // pointer is handed back.
    template <class T> T *control(FRMRetenciones &v, const char *nombre)
    {
        T *c = v.findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // The header typed and accepted with Enter on the date, as the user does.
    void cabecera(FRMRetenciones &v, const char *tipo, const QDate &dia = QDate(2024, 3, 15))
    {
        // Option N asks for a new row; the tests below use M to change the current row and E to
        // delete it.
        v.ProcesoOpcion(QStringLiteral("N"));
        auto *proveedor = control<QLineEdit>(v, "TXTProveedor");
        proveedor->setText(QStringLiteral("42"));
        // Enter pads the number to the seven digits of the key, 42 to 0000042, and the label with
        // postal code and town shows that the supplier was read.
        QTest::keyClick(proveedor, Qt::Key_Return);
        EXPECT_EQ(proveedor->text(), QStringLiteral("0000042"));
        EXPECT_EQ(control<QLabel>(v, "LBLLocalidad")->text(), QStringLiteral("2000 - Rosario"));
        control<ComboMultiColumna>(v, "COMTipo")->setValor(QLatin1String(tipo));
        auto *fecha = control<EditFecha>(v, "TXTFechaRetencion");
        fecha->setValor(dia);
        // Enter on the date is what opens the data panel. The result is not asserted here, because
        // one test passes a null date and expects the panel to stay shut.
        fecha->setFocus();
        QTest::keyClick(fecha, Qt::Key_Return);
    }
    // An income-tax row typed whole and saved, as the user does: it takes 150 withheld.
    void altaGanancias(FRMRetenciones &v)
    {
        cabecera(v, "G");
        ASSERT_TRUE(control<QWidget>(v, "PNLDatos")->isEnabled()) << "Enter on the date";
        auto *movimiento = control<ComboMultiColumna>(v, "COMCodigoMovimiento");
        movimiento->setValor(QStringLiteral("OP"));
        // Read back so that a combo without the OP row fails here and not later, at the save, with
        // a less clear cause.
        ASSERT_EQ(movimiento->Valor().trimmed(), QStringLiteral("OP"));
        control<EditNumero>(v, "TXTRetenido")->setValor(150);
        auto *regimen = control<ComboMultiColumna>(v, "COMCodigoRetencion");
        EXPECT_TRUE(regimen->isEnabled()) << "income tax asks its regime";
        // SetUp writes no regimes, so one is added by hand, value before the semicolon and text
        // after it; setValor then has something to select.
        regimen->AddItem(QStringLiteral("1;Alquileres"));
        regimen->setValor(QStringLiteral("1"));
        control<QPushButton>(v, "CMDAceptar")->click();
    }
    // The income-tax rows listed, and the first one made the current row.
    void listoGanancias(FRMRetenciones &v)
    {
        // Cancelo leaves the entry so the list can be used. The kind is picked in COMTipoS, the
        // list's own combo, not in the header's COMTipo.
        v.Cancelo();
        control<ComboMultiColumna>(v, "COMTipoS")->setValor(QStringLiteral("G"));
        v.Listo();
        ASSERT_NE(v.Tabla()->Modelo(), nullptr);
        // With exactly one row, index 0 is surely the row just saved; making it current tells
        // options M and E which row to act on.
        ASSERT_EQ(v.Tabla()->Modelo()->rowCount(), 1);
        v.Tabla()->Vista()->setCurrentIndex(v.Tabla()->Modelo()->index(0, 0));
    }
    // Gives the first column of the first row, here the count. A result with no row gives -1,
    // which no COUNT returns, so it cannot pass for zero rows.
    int filas(const QString &sentencia)
    {
        Recordset rst;
        EXPECT_TRUE(ConexionGestion->OpenRecordset(
            sentencia, {}, rst, ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        return rst.Eof() ? -1 : rst.Fields(0).toInt();
    }

    decltype(DatosGenerales) m_datos;
};

TEST_P(VentanaRetenciones, ARowTypedIsNumberedListedAndDeletedAfterTheQuestion)
{
    FRMRetenciones v;
    v.show();
    altaGanancias(v);
    if (HasFatalFailure())
        return;
    auto *datos = control<QWidget>(v, "PNLDatos");
    // Both numbers are the branch and the counter plus one: 6 gives 000100000007 and 11 gives
    // 000100000012.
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
    EXPECT_TRUE(control<QTabWidget>(v, "TABDatos")->isTabEnabled(0));
    EXPECT_EQ(v.Tabla()->Modelo()->Valor(0, QStringLiteral("RAZONSOC")).toString().trimmed(),
              QStringLiteral("Constructora Uno"));
    // Queued before the option, because the question is asked and answered inside ProcesoOpcion.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.ProcesoOpcion(QStringLiteral("E"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    // The last dialog is taken, since those of the earlier steps were not forgotten.
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("Está seguro que desea eliminar la Retención del Proveedor "
                             "Constructora Uno"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RETENCIO")), 0);
    // Listing and selecting the row must add no audit line, or the count would pass two.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='RT'")), 2)
        << "the new row and its delete";
}

TEST_P(VentanaRetenciones, AConstructionPartnerOutsideTheCompositionIsRefusedAtTheSave)
{
    // Both partners exist as suppliers, so 0000044 is refused for being absent from PROVPARSOC and
    // not for being unknown.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000043','Socio'),"
                           "('0000044','Ajeno')"));
    ejecuto(QStringLiteral("INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
                           "('0000042','0000043',40)"));
    FRMRetenciones v;
    v.show();
    cabecera(v, "S");
    ASSERT_TRUE(control<QWidget>(v, "PNLDatos")->isEnabled());
    control<ComboMultiColumna>(v, "COMCodigoMovimiento")->setValor(QStringLiteral("OP"));
    // The test never chooses this regime: kind S brings it, and the last query finds it saved.
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodigoRetencion")->Valor().trimmed(),
              QStringLiteral("I"));
    auto *integrante = control<QLineEdit>(v, "TXTIntegrante");
    auto *participacion = control<EditNumero>(v, "TXTParticipacion");
    // The cases share one window, the refused ones first: 0000044 fails on membership, 0000043
    // with 0 on its share, and 0000043 with 40 is saved. A refusal must leave the panel open,
    // since the next case retypes only these two fields.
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
        EXPECT_EQ(dialogos.mostrados().size(), c.grabado ? 0 : 1);
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RETENCIO WHERE INTEGRANTE='0000043' AND "
                                   "PARTICIPACION=40 AND CODRET='I'")),
              1);
}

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
    // The row is read at 150 here. The UPDATE comes after, so the save meets a row that differs
    // from the one read.
    v.ProcesoOpcion(QStringLiteral("M"));
    auto *retenido = control<EditNumero>(v, "TXTRetenido");
    ASSERT_DOUBLE_EQ(retenido->Valor(), 150);
    auto *regimen = control<ComboMultiColumna>(v, "COMCodigoRetencion");
    regimen->AddItem(QStringLiteral("1;Alquileres"));
    regimen->setValor(QStringLiteral("1"));
    // Plays the other workstation by writing past the window; the table holds one row, so no WHERE
    // is needed.
    ejecuto(QStringLiteral("UPDATE RETENCIO SET IMPRETEN=175"));
    retenido->setValor(200);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    control<QPushButton>(v, "CMDAceptar")->click();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("Otro puesto modificó")));
    EXPECT_DOUBLE_EQ(retenido->Valor(), 175) << "the other workstation's value";
    // Still 175 in the table: the 200 typed here was written neither before the notice nor after
    // it.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RETENCIO WHERE IMPRETEN=175")), 1);
}

TEST_P(VentanaRetenciones, DatesRefuseWhatIsNoDateAndTheDepositDateMayStayBlank)
{
    FRMRetenciones v;
    // hasFocus is true only in an active window, so show() alone, as in the other tests, would not
    // do.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    // The row's date is its key: a blank one keeps the header open.
    dialogos.olvido();
    cabecera(v, "G", QDate());
    auto *fechaRetencion = control<EditFecha>(v, "TXTFechaRetencion");
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
    EXPECT_FALSE(control<QWidget>(v, "PNLDatos")->isEnabled());
    EXPECT_TRUE(fechaRetencion->hasFocus());
    v.Cancelo();

    cabecera(v, "G");
    ASSERT_TRUE(control<QWidget>(v, "PNLDatos")->isEnabled());
    auto *deposito = control<EditFecha>(v, "TXTFechaDeposito");
    auto *concepto = control<QLineEdit>(v, "TXTConcepto");
    // The first text has the shape of a date but names no real day; the blank, refused for the
    // withholding date, is accepted here.
    const struct
    {
        const char *texto;
        bool refusado;
    } casos[] = {{"31/02/2024", true}, {"", false}, {"15/03/2024", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        deposito->setFocus();
        deposito->setText(QLatin1String(c.texto));
        // Forgotten after the text is set, so that what is counted is only what leaving the field
        // brings.
        dialogos.olvido();
        concepto->setFocus();
        // Pending events are run first, so the dialogs and the focus are looked at once they have
        // settled.
        FocoDePrueba::CorroPendientes();
        ASSERT_EQ(dialogos.mostrados().size(), c.refusado ? 1 : 0);
        if (c.refusado) {
            EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
            EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Exclamacion);
        }
        EXPECT_EQ(deposito->hasFocus(), c.refusado) << "the focus taken back";
    }
}

// TEST_P bodies run only through an instantiation; this line gives the suite its engines.
TMOX_MOTORES_DE_PRUEBA(VentanaRetenciones);

} // namespace
