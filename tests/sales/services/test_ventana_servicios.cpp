// The service-contract window offscreen, on each engine: the next contract number, a contract
// typed and saved with its lines renumbered, the save's checks, a copy, the expired contracts
// left out and the choice kept per user, a failed line write that leaves nothing, a deletion
// with its audit record, the lines grid's search and menu, and another workstation's program
// saving the contract the window has open.

#include "ArregloLineas.h"
#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "ContabilidadDePrueba.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EstacionDePrueba.h"
#include "FRMServicios.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "PerfilUsuario.h"
#include "PuestoDePrueba.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "SentenciaQueFalla.h"
#include "TablaDeCampos.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Prepares customers, codes and global settings for the contract window, and gives the tests
// helpers that go through the window as a user would: open it, start a contract, type its lines.
class VentanaServicios : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // Without this return the inserts below would run on a station that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These settings are global to the program, so TearDown undoes them for the tests that
        // follow.
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        DatosGenerales.DecimalImporte = 2;
        // The previous structure is kept because TearDown must put back whatever was there, not a
        // fixed value.
        m_estructura = DatosGenerales.EstructuraClientes;
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        // The window keeps its choices per user, so a known user has to be in place before one is
        // opened.
        PerfilUsuario = QStringLiteral("VENTAS");
        // Customer 0000002 is marked as not to be invoiced, for the check that refuses it.
        // Condition 30 is what a new contract of the others proposes.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,FACTURABLE,CONDVTA) VALUES "
                               "('0000001','Perez SA','S','30'),('0000002','Gomez SRL','N','30'),"
                               "('0000003','Ruiz SA','S','30')"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Ana Paz')"));
        // The voucher code, sale condition, tax code and operation that the helpers below choose
        // in the window's lists; a choice without its row could not be found there.
        filaTablas(QStringLiteral("SI121FS"), funcionTablas({{1, "Factura Serv."}, {16, "FC"}}));
        filaTablas(QStringLiteral("SI08130"), QStringLiteral("Contado").leftJustified(60));
        filaTablas(QStringLiteral("SI021A21"), QStringLiteral("IVA 21"));
        filaTablas(QStringLiteral("SI24101"), QStringLiteral("Venta"));
    }
    void TearDown() override
    {
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        DatosGenerales.EstructuraClientes = m_estructura;
        PerfilUsuario.clear();
        EstacionDePrueba::TearDown();
    }
    // A contract's expiry that is still ahead, whatever day the case runs: the window leaves
    // expired contracts out of its list by default.
    static QDate vigente() { return QDate::currentDate().addYears(1); }
    // Writes a contract straight to the tables, without the window and so without an audit record.
    // It has one line, "Abono", and started a year ago, so the expiry decides alone whether it is
    // current.
    void contrato(const char *cliente, const char *item, const QDate &vence)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO SERVICIO (CLIENTE,ITEM,CODMOV,CONDVTA,VENDEDOR,OPERACION,"
                           "FECINICIO,FECVENC,PERIODICID,MESREF) VALUES (?,?,'FS','30','001','01',"
                           "?,?,'01','01')"),
            {QLatin1String(cliente), QLatin1String(item), QDate::currentDate().addYears(-1),
             vence}));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO SERVICIOIT (CLIENTE,ITEM,RENGLON,CONCEPTO,CODIMP,INCIMP,"
                           "MONORIG,IMPORTE) VALUES (?,?,'01','Abono','21','N','L',100)"),
            {QLatin1String(cliente), QLatin1String(item)}));
    }
    // The window with the contracts of every customer listed.
    void abro(FRMServicios &v)
    {
        v.show();
        // Several tests compare the focused widget, and Qt reports one only while a window of the
        // program is active.
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        v.Continuo();
    }
    // A new contract's header for the customer and the data the checks ask for.
    void nuevo(FRMServicios &v, const char *cliente)
    {
        // The order matters: the mode first, then the customer, since the next number is worked
        // out from the customer in the header, and only then the acceptance that leads to the
        // contract's data.
        v.Procesar(QStringLiteral("N"));
        v.Cabeza().setValor(QStringLiteral("TXTCliente"), QLatin1String(cliente));
        v.Cabeza().setValor(QStringLiteral("TXTItem"), v.ItemCorrelativo());
        v.AceptoCabecera();
        Campos::Tabla &d = v.Datos();
        d.Control<ComboMultiColumna>(QStringLiteral("COMCodFactura"))
            ->setValor(QStringLiteral("FS"));
        d.Control<ComboMultiColumna>(QStringLiteral("COMVendedor"))
            ->setValor(QStringLiteral("001"));
        d.Control<ComboMultiColumna>(QStringLiteral("COMOperacion"))
            ->setValor(QStringLiteral("01"));
        d.setValor(QStringLiteral("TXTFechaVto"), vigente());
        // Typed without a leading zero on purpose: they are stored as 03 and 02.
        d.setValor(QStringLiteral("TXTPeriodicidad"), QStringLiteral("3"));
        d.setValor(QStringLiteral("TXTMesReferencia"), QStringLiteral("2"));
        // Emptied so that the account and cost centre checks come into play only in the cases that
        // fill these fields.
        for (const char *c : {"TXTImputacion", "TXTCostos"})
            d.setValor(QLatin1String(c), QString());
    }
    // A line typed in the line editor into the row given.
    void linea(FRMServicios &v, int fila, const QString &concepto, double importe)
    {
        // The row is made current before the editor is filled, because Aplico writes what the
        // editor holds into the current row.
        QTableView *vista = v.TBLConceptos()->Vista();
        vista->setCurrentIndex(vista->model()->index(fila, 1));
        Campos::Tabla &e = v.Editor();
        e.setValor(QStringLiteral("TXTConcepto"), concepto);
        e.Control<ComboMultiColumna>(QStringLiteral("COMCodImpuesto"))
            ->setValor(QStringLiteral("21"));
        e.Control<EditNumero>(QStringLiteral("TXTImporte"))->setValor(importe);
        v.Aplico();
    }
    QString m_estructura;
    // Gives each saved line of customer 0000001 as contract, line and concept, such as
    // "01-01-Abono". A null joined with || makes the whole text null, so COALESCE is what keeps a
    // line without a concept visible, as "01-02-".
    QStringList lineas()
    {
        return columna(
            QStringLiteral("SELECT ITEM || '-' || RENGLON || '-' || COALESCE(CONCEPTO,'') FROM "
                           "SERVICIOIT WHERE CLIENTE='0000001' ORDER BY ITEM,RENGLON"));
    }
};

// The next number is the customer's own highest plus one: 07 gives 08 and no contracts give 01.
// Another customer's 99 has no effect on them.
TEST_P(VentanaServicios, TheNextContractNumberFollowsTheCustomersHighest)
{
    contrato("0000001", "07", vigente());
    // The number has two digits, so after 99 the proposal goes round to 00.
    contrato("0000003", "99", vigente());
    FRMServicios v;
    const std::pair<const char *, const char *> casos[] = {
        {"0000001", "08"}, {"0000002", "01"}, {"0000003", "00"}};
    for (const auto &[cliente, siguiente] : casos) {
        v.Cabeza().setValor(QStringLiteral("TXTCliente"), QLatin1String(cliente));
        EXPECT_EQ(v.ItemCorrelativo(), QLatin1String(siguiente)) << cliente;
    }
}

// Follows one contract from typing to saving, then copies it from the list, checking what the
// window proposes at each stage.
TEST_P(VentanaServicios, ANewContractIsSavedWithItsLinesRenumberedAndAuditedOnce)
{
    FRMServicios v;
    abro(v);
    nuevo(v, "0000001");
    EXPECT_EQ(v.Cabeza().Valor(QStringLiteral("TXTItem")).toString(), QStringLiteral("01"));
    EXPECT_EQ(v.Datos().Valor(QStringLiteral("COMCondVenta")).toString(), QStringLiteral("30"))
        << "the customer's sale condition is proposed";
    linea(v, 0, QStringLiteral("Abono //"), 1000);
    linea(v, 1, QStringLiteral("Soporte"), 50);
    linea(v, 2, QStringLiteral(""), 7.5);
    // The middle line blanked.
    v.TBLConceptos()->Vista()->setCurrentIndex(v.TBLConceptos()->Vista()->model()->index(1, 1));
    // Deleting a line asks first, so the answer is queued before the key is pressed.
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(v.TBLConceptos()->Vista(), Qt::Key_Delete);
    EXPECT_TRUE(v.Lineas().Vacia(1));
    // Drops the record of that question; otherwise the check that the save showed no message would
    // find it.
    dialogos.olvido();
    v.Acepto();
    EXPECT_TRUE(dialogos.mostrados().isEmpty())
        << dialogos.mostrados().value(0).texto.toStdString();
    EXPECT_EQ(lineas(), (QStringList{"01-01-Abono //", "01-02-"}))
        << "a line with only an amount is kept, the blanked one is not, without a gap";
    // The three values joined: periodicity 03, reference month 02 and 00 in NROCANON, which the
    // test never filled.
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT PERIODICID || MESREF || NROCANON "
                                                       "FROM SERVICIO"))
                  .toString(),
              QStringLiteral("030200"));
    // A single audit record for the whole save, though it wrote a header and two lines.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 1);
    // Ready for the next contract, with the previous one's codes as defaults.
    EXPECT_EQ(v.Letra(), QStringLiteral("N"));
    // The customer is cleared but the voucher code stays, which makes it quicker to enter several
    // similar contracts in a row.
    EXPECT_TRUE(v.Cabeza().Valor(QStringLiteral("TXTCliente")).toString().isEmpty());
    EXPECT_EQ(v.Datos().Valor(QStringLiteral("COMCodFactura")).toString(), QStringLiteral("FS"));
    EXPECT_EQ(v.Datos().Valor(QStringLiteral("TXTFechaInicio")).toDate(), QDate::currentDate());

    // A copy keeps the lines and proposes the next free number.
    v.Cancelo();
    v.Continuo();
    // The contract is shown with V before C copies it, as the copy takes its lines from the one on
    // show.
    v.Procesar(QStringLiteral("V"));
    v.Procesar(QStringLiteral("C"));
    EXPECT_EQ(v.Cabeza().Valor(QStringLiteral("TXTItem")).toString(), QStringLiteral("02"));
    EXPECT_EQ(v.Lineas()(0, 1), QStringLiteral("Abono //"));
    v.Cabeza().setValor(QStringLiteral("TXTCliente"), QStringLiteral("0000001"));
    v.AceptoCabecera();
    v.Acepto();
    // The copy adds its own two lines under 02 and leaves those of 01 untouched.
    EXPECT_EQ(lineas(), (QStringList{"01-01-Abono //", "01-02-", "02-01-Abono //", "02-02-"}));
}

// Each round starts a valid contract, spoils one field and saves. The message, the focus and the
// empty table together show which check stopped it.
TEST_P(VentanaServicios, TheSaveChecksStopAtTheFirstFieldAtFault)
{
    const struct
    {
        const char *caso, *campo;
        QVariant valor;
        // An empty message means that the window is expected to refuse silently and just move the
        // focus.
        const char *mensaje, *foco;
    } casos[] = {
        {"no voucher code", "COMCodFactura", QString(), "", "COMCodFactura"},
        {"no expiry", "TXTFechaVto", QDate(), "Fecha de Vencimiento inválida", "TXTFechaVto"},
        {"periodicity 0", "TXTPeriodicidad", QStringLiteral("0"), "Periodicidad Erronea",
         "TXTPeriodicidad"},
        {"periodicity 5", "TXTPeriodicidad", QStringLiteral("5"), "Periodicidad Erronea",
         "TXTPeriodicidad"},
        {"periodicity 13", "TXTPeriodicidad", QStringLiteral("13"), "Periodicidad Erronea",
         "TXTPeriodicidad"},
        {"reference month 13", "TXTMesReferencia", QStringLiteral("13"),
         "Mes de Referencia Erroneo", "TXTMesReferencia"},
        {"an account the company does not have", "TXTImputacion", QStringLiteral("4.1.99"),
         "No Existe la Cuenta o es No Imputable.", "TXTImputacion"},
        {"a cost centre the company does not have", "TXTCostos", QStringLiteral("99"),
         "No existe la Cuenta de Centro de Costos", "TXTCostos"},
        {"no operation", "COMOperacion", QString(), "", "COMOperacion"},
    };
    // Accounts kept in the company's own table.
    const auto contable =
        qScopeGuard([antes = std::exchange(DatosGenerales.ImpProv, QStringLiteral("T"))] {
            DatosGenerales.ImpProv = antes;
        });
    FRMServicios v;
    abro(v);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        nuevo(v, "0000001");
        // A list is emptied by deselecting its row; the other fields take the faulty value
        // directly.
        if (c.valor.typeId() == QMetaType::QString &&
            QString::fromLatin1(c.campo).startsWith(QStringLiteral("COM")))
            v.Datos().Control<ComboMultiColumna>(QLatin1String(c.campo))->setListIndex(-1);
        else
            v.Datos().setValor(QLatin1String(c.campo), c.valor);
        dialogos.olvido();
        v.Acepto();
        if (*c.mensaje == '\0')
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            // Read as UTF-8 because some of the expected messages have accented letters.
            EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(c.mensaje));
        }
        EXPECT_EQ(QApplication::focusWidget(), v.Datos().Control(QLatin1String(c.foco)));
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("SERVICIO")), 0);
        // Leaves the entry, so the next case starts a fresh contract instead of inheriting the
        // spoilt field.
        v.Cancelo();
    }
    // A customer that may not be invoiced, and a number taken.
    contrato("0000001", "01", vigente());
    v.Continuo();
    v.Procesar(QStringLiteral("N"));
    v.Cabeza().setValor(QStringLiteral("TXTCliente"), QStringLiteral("0000002"));
    dialogos.olvido();
    v.AceptoCabecera();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Cliente No Facturable."));
    v.Cabeza().setValor(QStringLiteral("TXTCliente"), QStringLiteral("0000001"));
    // Typed as "1", it still collides with the stored "01", so the number is brought to two digits
    // before it is looked up.
    v.Cabeza().setValor(QStringLiteral("TXTItem"), QStringLiteral("1"));
    v.AceptoCabecera();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Servicio  Existente."));
    // With the header refused, the contract cannot be saved at all.
    EXPECT_FALSE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

// One contract expires today and the other expired yesterday, the two sides of the limit.
TEST_P(VentanaServicios, ExpiredContractsAreLeftOutWhenAskedAndTheChoiceIsKept)
{
    contrato("0000001", "01", QDate::currentDate());
    contrato("0000001", "02", QDate::currentDate().addDays(-1));
    {
        FRMServicios v;
        abro(v);
        // Changing the box is followed by Continuo, which is what fills the list again with the
        // new choice.
        v.findChild<QCheckBox *>(QStringLiteral("CHKNoMostrarVencidos"))->setChecked(false);
        v.Continuo();
        EXPECT_EQ(v.Tabla()->CantidadFilas(), 2);
        v.findChild<QCheckBox *>(QStringLiteral("CHKNoMostrarVencidos"))->setChecked(true);
        v.Continuo();
        ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
        EXPECT_EQ(v.Tabla()->Texto(0, 1).trimmed(), QStringLiteral("01")) << "today's stays";
        EXPECT_EQ(v.TablaConceptos()->CantidadFilas(), 1) << "the lines follow the contract";
        // The choice is kept on closing. The block also destroys this window before the next one
        // is built, so the next can only have it from what was stored.
        v.close();
    }
    FRMServicios otra;
    EXPECT_TRUE(otra.findChild<QCheckBox *>(QStringLiteral("CHKNoMostrarVencidos"))->isChecked());
    // Leaving expired contracts out is the default, so finding the box checked proves little. The
    // unchecked box found by the third window is what shows that the choice was really stored.
    otra.findChild<QCheckBox *>(QStringLiteral("CHKNoMostrarVencidos"))->setChecked(false);
    otra.close();
    FRMServicios tercera;
    EXPECT_FALSE(
        tercera.findChild<QCheckBox *>(QStringLiteral("CHKNoMostrarVencidos"))->isChecked());
}

// The save is run once to find where a given statement falls, and again with a failure at that
// very place.
TEST_P(VentanaServicios, AFailedLineWriteSavesNothingAndAuditsNothing)
{
    FRMServicios v;
    abro(v);
    // Both runs must type exactly the same, or the place found in the first would point to another
    // statement in the second.
    const auto preparo = [&] {
        nuevo(v, "0000001");
        linea(v, 0, QStringLiteral("Abono"), 1000);
        linea(v, 1, QStringLiteral("Soporte"), 50);
    };
    preparo();
    // Finds the place of the second line's insert among the statements of the save. The zero
    // counts further down hold only if this trial leaves no rows behind.
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [&] { v.Acepto(); }, QStringLiteral("INSERT INTO SERVICIOIT"), 2);
    // Stops if the insert was not found, since a failure at no place would test nothing.
    ASSERT_GT(lugar, 0);
    v.Cancelo();
    v.Continuo();
    preparo();
    {
        // The failing connection lasts for this block, so the later attempt runs on the normal
        // one.
        ConexionQueFalla falla(*ConexionGestion, lugar);
        v.Acepto();
        // Makes sure the failure did happen; a save stopped earlier by a check would leave empty
        // tables too.
        EXPECT_TRUE(falla.fallo());
    }
    // The first line had already been inserted when the second failed, so empty tables mean that
    // the whole save was undone, audit record included.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("SERVICIO")), 0);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("SERVICIOIT")), 0);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 0);
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled())
        << "the contract stays as typed for another attempt";
    dialogos.olvido();
    // The same window, with nothing typed again, now saves both lines under number 01.
    v.Acepto();
    EXPECT_EQ(lineas(), (QStringList{"01-01-Abono", "01-02-Soporte"}));
}

// The deletion is first declined and then confirmed, so the single audit record at the end also
// shows that the declined one left no trace.
TEST_P(VentanaServicios, ADeletionGoesWithItsAuditRecord)
{
    contrato("0000001", "01", vigente());
    FRMServicios v;
    abro(v);
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
    v.Procesar(QStringLiteral("V"));
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("SERVICIO")), 1);
    // The question names the contract's number and the customer, so the user can see what is about
    // to go.
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Está seguro que desea eliminar el Item 01 del Cliente\nPerez SA")));
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("SERVICIO")), 0);
    // The lines are deleted along with their contract, leaving no orphans.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("SERVICIOIT")), 0);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 1);
}

TEST_P(VentanaServicios, OfTwoWindowsSavingOneContractTheSecondIsRefused)
{
    contrato("0000001", "01", vigente());
    FRMServicios uno, otro;
    // Both windows open the contract for changes before either saves, so the second is holding
    // data that the first one's save makes outdated.
    for (FRMServicios *v : {&uno, &otro}) {
        abro(*v);
        v->Procesar(QStringLiteral("M"));
    }
    uno.Datos().setValor(QStringLiteral("TXTTipo"), QStringLiteral("A"));
    uno.Acepto();
    otro.Datos().setValor(QStringLiteral("TXTTipo"), QStringLiteral("B"));
    dialogos.olvido();
    // The refusal may ask something; No is queued so that the test does not wait for an answer.
    dialogos.respondo(Dialogos::Respuesta::No);
    otro.Acepto();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("Otro puesto")))
        << dialogos.mostrados().first().texto.toStdString();
    // The stored type is the first window's A: the second did not overwrite it.
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT TIPOSERV FROM SERVICIO")).toString(),
              QStringLiteral("A"));
    EXPECT_EQ(otro.Datos().Valor(QStringLiteral("TXTTipo")).toString(), QStringLiteral("B"))
        << "the refused window keeps what was typed";
    // One record for the save that went through and none for the refused one.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 1);
}

TEST_P(VentanaServicios, TheLinesGridMovesByFirstLetterAndItsMenuFitsTheRow)
{
    contrato("0000001", "01", vigente());
    // With the "Abono" inserted by contrato, rows 0 to 3 hold Abono, Soporte, alquiler and Seguro,
    // and row 4 is empty.
    ejecuto(QStringLiteral("INSERT INTO SERVICIOIT (CLIENTE,ITEM,RENGLON,CONCEPTO,CODIMP,INCIMP,"
                           "MONORIG,IMPORTE) VALUES ('0000001','01','02','Soporte','21','N','L',"
                           "10),('0000001','01','03','alquiler','21','N','L',20),"
                           "('0000001','01','04','Seguro','21','N','L',30)"));
    // The context menu belongs to the main window, so the test needs a workstation and a loaded
    // main window before it opens the contracts.
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    FRMServicios v;
    abro(v);
    v.Procesar(QStringLiteral("M"));
    QTableView *vista = v.TBLConceptos()->Vista();
    const auto voyA = [vista](int fila) { vista->setCurrentIndex(vista->model()->index(fila, 1)); };
    const struct
    {
        // The search looks below the current row and does not go round: from row 0 an "a" skips
        // Abono and reaches alquiler at 2, while from row 3 an "s" finds nothing further and
        // stays.
        const char *caso;
        int desde;
        char tecla;
        Qt::KeyboardModifiers teclas;
        int hasta;
    } casos[] = {
        {"the current line is passed over, either case", 0, 'a', Qt::NoModifier, 2},
        {"a capital finds the next line", 0, 'S', Qt::ShiftModifier, 1},
        {"from a match to the next one", 1, 's', Qt::NoModifier, 3},
        {"no wrap past the last line", 3, 's', Qt::NoModifier, 3},
        {"a digit no line begins with", 0, '7', Qt::NoModifier, 0},
        {"an empty row moves nothing", 4, 'a', Qt::NoModifier, 4},
        {"a shortcut is no search", 0, 's', Qt::ControlModifier, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        voyA(c.desde);
        QTest::keyClick(vista, c.tecla, c.teclas);
        EXPECT_EQ(vista->currentIndex().row(), c.hasta);
    }
    // The menu on the lines: each item as the row allows it, the contract's own two hidden.
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    // Opens the menu on the given row and returns its visible items, adding "(no)" to the disabled
    // ones. If eligo names an enabled item, it is also chosen.
    const auto vistos = [&](int fila, const QString &eligo) {
        voyA(fila);
        QStringList items;
        // The key press below does not return while the menu is open, so the reading is scheduled
        // beforehand and runs inside the menu's own event loop.
        QTimer::singleShot(0, menu, [&] {
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    items << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
            // Runs after the items are collected, so the list describes the menu as it was before
            // the choice took effect.
            for (QAction *a : menu->actions())
                if (a->text() == eligo && a->isEnabled())
                    a->trigger();
            // Closing the menu is what lets the key press return; otherwise the test would hang
            // there.
            menu->close();
        });
        QTest::keyClick(vista, Qt::Key_Menu);
        return items;
    };
    // A filled row can be changed or deleted but not added to; an empty one offers just the
    // opposite.
    EXPECT_EQ(vistos(1, {}), (QStringList{"Nuevo(no)", "Eliminar", "Modificar"}));
    EXPECT_EQ(vistos(4, {}), (QStringList{"Nuevo", "Eliminar(no)", "Modificar(no)"}));
    dialogos.respondo(Dialogos::Respuesta::Si);
    vistos(1, QStringLiteral("Eliminar"));
    EXPECT_TRUE(v.Lineas().Vacia(1)) << "the line chosen is removed";
    EXPECT_FALSE(v.Lineas().Vacia(0));
    // The deleted line leaves its row empty in place, so row 1 now behaves like row 4 and the rows
    // below have not moved up.
    EXPECT_EQ(vistos(1, {}), (QStringList{"Nuevo", "Eliminar(no)", "Modificar(no)"}));
    // The menu is shared with other windows, so the items hidden or disabled for this grid must be
    // back as they were once it closes.
    EXPECT_EQ(menu->actions().size(), 6) << "the menu is as the other windows find it";
    for (QAction *a : menu->actions().first(5))
        EXPECT_TRUE(a->isVisible() && a->isEnabled()) << a->text().toStdString();
}

// The contract open in the window and in another workstation's program at once: whichever
// saves second is refused with the message, and the first one's change stays.
TEST_P(VentanaServicios, OfTheWindowAndAnotherWorkstationsProgramTheLaterSaveIsRefused)
{
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    // The same conflict in both orders, as the window and the other program each have to notice a
    // change made by the other.
    for (const bool otroPrimero : {true, false}) {
        SCOPED_TRACE(otroPrimero ? "the other workstation saves first" : "the window saves first");
        // Each round starts from empty tables; the audit count of one at the end depends on it.
        for (const char *tabla : {"SERVICIOIT", "SERVICIO", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        contrato("0000001", "01", vigente());
        FRMServicios v;
        abro(v);
        // The window reads the contract here, before the other program is started, so neither has
        // yet seen a change by the other.
        v.Procesar(QStringLiteral("M"));
        QProcess otro;
        // A separate process with its own connection. It receives the engine, the SQLite file, the
        // contract's customer and number, and the type it is to write, B.
        otro.start(RutasDePrueba::ProgramaVecino(QStringLiteral("grabador_servicios_de_prueba")),
                   {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                    base->archivoSqlite(), QStringLiteral("0000001"), QStringLiteral("01"),
                    QStringLiteral("B")});
        ASSERT_TRUE(otro.waitForStarted());
        // Output may arrive in pieces, so it waits until a full line is there. If the program ends
        // or stays silent for a minute, its exit code and errors are shown.
        while (!otro.canReadLine())
            ASSERT_TRUE(otro.waitForReadyRead(60000))
                << otro.exitCode() << otro.readAllStandardError().toStdString();
        // This word tells that the other program has read the contract, so from here on both sides
        // hold the same version and the order of the saves can be decided.
        ASSERT_EQ(QString::fromLatin1(otro.readLine()).trimmed(), QStringLiteral("leido"));
        v.Datos().setValor(QStringLiteral("TXTTipo"), QStringLiteral("A"));
        // The line break is the signal the other program waits for to save. What it prints
        // afterwards is its verdict, "grabado" or "rechazado"; both end with exit code 0, so a
        // refusal is not taken for a crash.
        const auto sueltoAlOtro = [&otro] {
            otro.write("\n");
            otro.closeWriteChannel();
            EXPECT_TRUE(otro.waitForFinished(60000));
            EXPECT_EQ(otro.exitCode(), 0);
            return QString::fromLatin1(otro.readAllStandardOutput()).trimmed();
        };
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::No);
        if (otroPrimero) {
            EXPECT_EQ(sueltoAlOtro(), QStringLiteral("grabado"));
            v.Acepto();
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
                QStringLiteral("Otro puesto modificó ")))
                << dialogos.mostrados().first().texto.toStdString();
            EXPECT_EQ(v.Datos().Valor(QStringLiteral("TXTTipo")).toString(), QStringLiteral("A"))
                << "the refused window keeps what was typed";
        } else {
            v.Acepto();
            // The first save goes through without a question even though the other program still
            // has the contract open: reading it does not block anyone.
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            EXPECT_EQ(sueltoAlOtro(), QStringLiteral("rechazado"));
            EXPECT_TRUE(QString::fromUtf8(otro.readAllStandardError())
                            .contains(QStringLiteral("Otro puesto modificó ")));
        }
        // When the window saves first the queued No is never asked for, so it is dropped rather
        // than left for a later question.
        dialogos.sinRespuestas();
        // Trimmed so that any padding an engine returns with the column does not affect the
        // comparison.
        EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT TIPOSERV FROM SERVICIO"))
                      .toString()
                      .trimmed(),
                  QLatin1String(otroPrimero ? "B" : "A"));
        // Neither program changed the lines, so the later save must not have removed or doubled
        // them either.
        EXPECT_EQ(lineas(), QStringList{QStringLiteral("01-01-Abono")}) << "the lines stay";
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 1) << "one save audited";
    }
}

TMOX_MOTORES_DE_PRUEBA(VentanaServicios);

using VentanaServiciosContable = EnContabilidad<VentanaServicios>;

// In accounting mode "C" the cost centre and the business area are those of the accounting
// database: one it lacks, or one that takes no postings, stops the save with its reader's message.
TEST_P(VentanaServiciosContable, ACostCentreOrAreaTheAccountsLackOrCannotPostToStopsTheSave)
{
    // Area 10 takes postings and area 20, added with "N", does not, which gives one accepted and
    // one refused code.
    m_contabilidad->Centro("CCOSTO2", QStringLiteral("10"), QStringLiteral("Ventas"),
                           QStringLiteral("S"));
    m_contabilidad->Centro("CCOSTO2", QStringLiteral("20"), QStringLiteral("Rubro"),
                           QStringLiteral("N"));
    // Both rows have IMPUTABLE at "S" after this, so the refusal of 20 below cannot come from that
    // column, but from the "N" given to Centro.
    m_contabilidad->Ejecuto(QStringLiteral("UPDATE CCOSTO2 SET IMPUTABLE = 'S'"));
    const struct
    {
        const char *campo, *valor, *mensaje;
    } casos[] = {
        {"TXTCostos", "99", "No existe la Cuenta de Centro de Costos"},
        {"TXTANegocio", "99", "No Existe la Cuenta de Area de Negocio"},
        {"TXTANegocio", "20", "La Cuenta de Area de Negocio 20 es NO IMPUTABLE."},
    };
    FRMServicios v;
    abro(v);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        // Fills a contract that would be accepted, with the cost centre empty, so the code set
        // next is the only reason for the save to stop.
        nuevo(v, "0000001");
        v.Datos().setValor(QLatin1String(c.campo), QLatin1String(c.valor));
        dialogos.olvido();
        v.Acepto();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().texto, QLatin1String(c.mensaje));
        EXPECT_EQ(QApplication::focusWidget(), v.Datos().Control(QLatin1String(c.campo)));
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("SERVICIO")), 0);
        v.Cancelo();
    }
    // The counterpart of the refusals: area 10 exists and takes postings, so the same contract is
    // saved without a message and the code reaches the table.
    nuevo(v, "0000001");
    v.Datos().setValor(QStringLiteral("TXTANegocio"), QStringLiteral("10"));
    dialogos.olvido();
    v.Acepto();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT ANEGOCIO FROM SERVICIO")).toString(),
              QStringLiteral("10"));
}

// The accounting variant is a suite of its own, so it needs its own instantiation besides that of
// VentanaServicios.
TMOX_MOTORES_DE_PRUEBA(VentanaServiciosContable);

} // namespace
