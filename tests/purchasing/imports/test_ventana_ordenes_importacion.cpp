// The import order window on SQLite and on PostgreSQL, offscreen: the header's checks as one
// table of failing input against message, tab and focus; a new order numbered through the
// numbering dialog and saved; the costing questions of a modification; a save refused by the
// database staying in the edit; the sequence and version fields; the item grid's rows and bar;
// and the costing's refusal of a rate of 0.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaAuditada.h"
#include "FRMArticulosCarga.h"
#include "FRMGastosCarga.h"
#include "FRMNumera.h"
#include "FRMOrdenesImportacion.h"
#include "FRMSeleccionItemsOC.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ListaOrdenesImportacion.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "clsConexion.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Dialogos::Respuesta;

class VentanaOrdenesImportacion : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_antes = DatosGenerales;
        PerfilUsuario = QStringLiteral("COMPRAS ");
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.EstructuraArticulos = QStringLiteral("12");
        DatosGenerales.Sucursal = QStringLiteral("0001");
        for (const char *clave :
             {"SI101AR", "SI081CO", "SI351001", "SI071001", "SI651AB", "SI061BA"})
            filaTablas(QString::fromLatin1(clave), funcionTablas({{1, "Nombre"}}));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Proveedor Uno')"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Cliente Uno')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO) VALUES "
                               "('A1','Remera','S')"));
        filaTablas(QStringLiteral("SI6818471"), funcionTablas({{1, "Computadoras"}}));
    }
    void TearDown() override
    {
        m_ventana.reset();
        DescartoRespuestasPendientes();
        DatosGenerales = m_antes;
        PerfilUsuario.clear();
        EmpresaAuditada::TearDown();
    }

    FRMOrdenesImportacion &abro()
    {
        m_ventana = std::make_unique<FRMOrdenesImportacion>();
        EXPECT_TRUE(FocoDePrueba::Activa(*m_ventana));
        return *m_ventana;
    }
    template <class T> T *en(const char *nombre)
    {
        return m_ventana->findChild<T *>(QString::fromLatin1(nombre));
    }
    // A new order with every combo chosen and the parties that exist.
    void nuevaValida()
    {
        FRMOrdenesImportacion &v = *m_ventana;
        v.LimpioOrdenNueva();
        v.setModo(QStringLiteral("N"));
        v.HabilitarCampos(-1);
        v.IniciarEdicion(QStringLiteral("N"));
        llenoValida();
    }
    // Every combo chosen and the parties that exist, on the order the tabs show.
    void llenoValida()
    {
        const std::pair<const char *, const char *> combos[] = {
            {"COMPaisOrigen", "AR"}, {"COMOrigenMercaderia", "AR"}, {"COMCondCompra", "CO"},
            {"COMBanco", "001"},     {"COMTransporte", "001"},      {"COMEstado", "AB"}};
        for (const auto &[combo, codigo] : combos)
            en<ComboMultiColumna>(combo)->setValor(QString::fromLatin1(codigo));
        en<QLineEdit>("TXTProveedor")->setText(QStringLiteral("0000001"));
        en<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
        en<EditNumero>("TXTCotiz1")->setValor(1);
        en<EditNumero>("TXTCotiz2")->setValor(1);
    }
    // The numbering dialog answered with the number given, or cancelled when it is empty.
    static void numero(const char *numero)
    {
        alMostrarse<FRMNumera>([numero](FRMNumera *n) {
            if (*numero == '\0') {
                n->reject();
                return;
            }
            n->TXTNumeracion()->setText(QString::fromLatin1(numero));
            n->CMDAceptar()->click();
        });
    }
    QString foco() const
    {
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                      : QString();
    }
    int cuenta(const QString &consulta) { return columna(consulta).value(0).toInt(); }
    int cuenta(const char *consulta) { return cuenta(QString::fromLatin1(consulta)); }

    std::unique_ptr<FRMOrdenesImportacion> m_ventana;

private:
    struct DatosGenerales m_antes;
};

// Each check of the header refuses the save with its message, on its tab, on its field.
TEST_P(VentanaOrdenesImportacion, EachHeaderCheckRefusesWithItsMessageTabAndFocus)
{
    abro();
    struct Caso
    {
        const char *campo, *valor, *mensaje;
        int pestania;
    };
    const Caso casos[] = {
        {"COMPaisOrigen", "", "Pais Origen No Seleccionado", 1},
        {"COMOrigenMercaderia", "", "Origen Mercaderia No Seleccionada", 1},
        {"COMCondCompra", "", "Condición de Compra No Seleccionada", 1},
        {"COMBanco", "", "Banco No Seleccionado", 1},
        {"COMTransporte", "", "Transporte No Seleccionado", 1},
        {"TXTProveedor", "0000009", "Proveedor Inexistente", 1},
        {"TXTCliente", "0000009", "Cliente Inexistente", 1},
        {"COMEstado", "", "Estado No Seleccionado", 2},
        {"TXTDespachante", "0000009", "Despachante Inexistente", 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        nuevaValida();
        if (auto *combo = en<ComboMultiColumna>(c.campo))
            combo->setCurrentIndex(-1);
        else
            en<QLineEdit>(c.campo)->setText(QString::fromLatin1(c.valor));
        dialogos.olvido();
        m_ventana->Acepto();
        FocoDePrueba::CorroPendientes();
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(m_ventana->TABDatos()->currentIndex(), c.pestania);
        EXPECT_EQ(foco(), QLatin1String(c.campo));
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OICABEZA"), 0);
        m_ventana->Cancelo();
    }
}

// Blank parties are allowed; a cancelled numbering saves nothing and keeps the edit; the
// number given saves the header, the 40 concepts and the audit row, and ends the edit.
TEST_P(VentanaOrdenesImportacion, ANewOrderIsNumberedByTheDialogAndSavedOnlyWhenANumberIsGiven)
{
    abro();
    nuevaValida();
    en<QLineEdit>("TXTProveedor")->clear();
    en<QLineEdit>("TXTCliente")->clear();
    m_ventana->Sesion().marcas.gastosSinCalculo = true;
    numero("");
    m_ventana->Acepto();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OICABEZA"), 0);
    EXPECT_TRUE(m_ventana->Editando());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << "a new order never asks the costing questions";
    // Enter in the observation is a new line of it.
    auto *observacion = en<QPlainTextEdit>("TXTObservaciones");
    // The numbering dialog closed leaves no window active on the offscreen platform.
    ASSERT_TRUE(FocoDePrueba::Activa(*m_ventana));
    m_ventana->TABDatos()->setCurrentIndex(2);
    observacion->setFocus(Qt::TabFocusReason);
    FocoDePrueba::CorroPendientes();
    QTest::keyClicks(observacion, QStringLiteral("uno"));
    QTest::keyClick(observacion, Qt::Key_Return);
    QTest::keyClicks(observacion, QStringLiteral("dos"));
    EXPECT_EQ(foco(), QStringLiteral("TXTObservaciones"));
    numero("00000042");
    m_ventana->Acepto();
    EXPECT_EQ(columna(QStringLiteral("SELECT OBSERVACION FROM OICABEZA")),
              QStringList{QStringLiteral("uno\ndos")});
    EXPECT_EQ(columna(QStringLiteral("SELECT ORDENIMP||SECUENCIA||HISTORICO FROM OICABEZA")),
              QStringList{QStringLiteral("000000420100")});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OIGASTOS"), 40);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'OI' AND OPERACION = 'N'"), 1);
    EXPECT_FALSE(m_ventana->Editando());
    EXPECT_EQ(m_ventana->TABDatos()->currentIndex(), 0);
}

// A modification with the expenses and the items changed since the last costing asks both
// questions: No to the second stops on tab 5 on the costing button, whatever the first
// answer; after a costing it saves without asking.
TEST_P(VentanaOrdenesImportacion, TwoRaisedMarksAskTwiceAndTheSecondNoStopsOnTheCosting)
{
    abro();
    nuevaValida();
    numero("00000042");
    m_ventana->Acepto();
    ASSERT_FALSE(m_ventana->Editando());
    ClsOicabeza &c = m_ventana->Sesion().cabeza;
    ASSERT_TRUE(c.Leer(QStringLiteral("00000042"), QStringLiteral("01"), QStringLiteral("00")));
    m_ventana->MuestroOrden();
    m_ventana->IniciarEdicion(QStringLiteral("M"));
    // The numbering dialog closed leaves no window active on the offscreen platform.
    ASSERT_TRUE(FocoDePrueba::Activa(*m_ventana));
    m_ventana->Sesion().marcas.gastosSinCalculo = true;
    m_ventana->Sesion().marcas.articulosSinCalculo = true;
    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    dialogos.respondo(Respuesta::No);
    m_ventana->Acepto();
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(m_ventana->TABDatos()->currentIndex(), 5);
    EXPECT_EQ(foco(), QStringLiteral("CMDCalcular"));
    EXPECT_TRUE(m_ventana->Editando());
    dialogos.respondo(Respuesta::No);
    m_ventana->Calculo();
    dialogos.olvido();
    m_ventana->Acepto();
    EXPECT_TRUE(dialogos.textos().isEmpty())
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(m_ventana->Editando());
}

// The database refusing a write of the save (a concept of that number written meanwhile by
// another workstation): nothing is written, the edit stays with the number drawn, and the next
// "&Aceptar" saves it under that number.
TEST_P(VentanaOrdenesImportacion, ARefusedSaveStaysInTheEditAndTheNextAcceptSavesIt)
{
    abro();
    nuevaValida();
    ejecuto(QStringLiteral("INSERT INTO OIGASTOS (ORDENIMP,SECUENCIA,HISTORICO,ITEM) VALUES "
                           "('00000077','01','00','05')"));
    numero("00000077");
    m_ventana->Acepto();
    EXPECT_FALSE(dialogos.textos().isEmpty()) << "the refusal is told";
    dialogos.olvido();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OICABEZA"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'OI'"), 0);
    EXPECT_TRUE(m_ventana->Editando());
    EXPECT_EQ(en<QLineEdit>("TXTNumero")->text(), QStringLiteral("00000077"));
    ejecuto(QStringLiteral("DELETE FROM OIGASTOS"));
    m_ventana->Acepto();
    EXPECT_EQ(columna(QStringLiteral("SELECT ORDENIMP FROM OICABEZA")),
              QStringList{QStringLiteral("00000077")});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OIGASTOS"), 40);
    EXPECT_FALSE(m_ventana->Editando());
}

TEST_P(VentanaOrdenesImportacion, TheSequenceAndVersionTakeTwoDigitsAndTheirNextFreeNumbers)
{
    for (const char *s : {"01", "03"})
        ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO) VALUES "
                               "('00000005','%1','00')")
                    .arg(QLatin1String(s)));
    abro();
    nuevaValida();
    en<QLineEdit>("TXTNumero")->setText(QStringLiteral("00000005"));
    m_ventana->IniciarEdicion(QStringLiteral("N"), true);
    auto *secuencia = en<QLineEdit>("TXTSecuencia");
    auto *historico = en<QLineEdit>("TXTHistorico");
    QTest::mouseDClick(secuencia, Qt::LeftButton);
    EXPECT_EQ(secuencia->text(), QStringLiteral("04"));
    // The field holds two characters: "123" cannot be typed there (DosDigitos takes its last two).
    const std::pair<const char *, const char *> textos[] = {{"7", "07"}, {" 3", "03"}};
    for (const auto &[tecleado, queda] : textos) {
        historico->setFocus(Qt::TabFocusReason);
        historico->setText(QString::fromLatin1(tecleado));
        FocoDePrueba::DejoConTab(*historico);
        EXPECT_EQ(historico->text(), QLatin1String(queda));
    }
    // The existing key refuses a new sequence with the record's message.
    secuencia->setText(QStringLiteral("03"));
    historico->setText(QStringLiteral("00"));
    dialogos.olvido();
    m_ventana->Acepto();
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OICABEZA"), 2);
}

// An item double-clicked on the 7th row of an empty table becomes item 007, and Delete with
// nothing selected deletes nothing.
TEST_P(VentanaOrdenesImportacion, AnItemTakesTheNumberOfItsRow)
{
    abro();
    nuevaValida();
    alMostrarse<FRMArticulosCarga>([](FRMArticulosCarga *d) {
        qobject_cast<QLineEdit *>(d->Control(QStringLiteral("TXTArticulo")))
            ->setText(QStringLiteral("A1"));
        ASSERT_TRUE(d->LeoArticulo());
        d->Aceptar();
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog refused the item";
            d->reject();
        }
    });
    m_ventana->TBLArticulos()->setFilaActual(6);
    m_ventana->EditoArticulo();
    EXPECT_EQ(m_ventana->Sesion().articulos[6].item, QStringLiteral("007"));
    EXPECT_TRUE(m_ventana->Sesion().articulos[5].Vacio());
    EXPECT_EQ(m_ventana->TBLArticulos()->Texto(6, 1), QStringLiteral("A1"));
    EXPECT_EQ(m_ventana->TBLArticulos()->FilaActual(), 7) << "an added item moves on";
    // Delete with nothing selected deletes nothing.
    m_ventana->TBLArticulos()->Vista()->clearSelection();
    m_ventana->TBLArticulos()->setFilaActual(6);
    m_ventana->TBLArticulos()->Vista()->clearSelection();
    dialogos.respondo(Respuesta::Si);
    m_ventana->EliminoArticulos();
    EXPECT_FALSE(m_ventana->Sesion().articulos[6].Vacio());

    // A letter typed moves to the next item whose article starts with it.
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO) VALUES "
                           "('B2','Buzo','S')"));
    alMostrarse<FRMArticulosCarga>([](FRMArticulosCarga *d) {
        qobject_cast<QLineEdit *>(d->Control(QStringLiteral("TXTArticulo")))
            ->setText(QStringLiteral("B2"));
        if (!d->LeoArticulo())
            ADD_FAILURE() << "B2 not found";
        d->Aceptar();
        if (d->isVisible())
            d->reject();
    });
    m_ventana->TBLArticulos()->setFilaActual(9);
    m_ventana->EditoArticulo();
    m_ventana->TBLArticulos()->setCeldaActual(6, 1);
    QTest::keyClick(m_ventana->TBLArticulos()->Vista(), Qt::Key_B);
    EXPECT_EQ(m_ventana->TBLArticulos()->FilaActual(), 9);
}

// With the items barred, neither the keys, nor the double click, nor the grid's action open the
// item dialog.
TEST_P(VentanaOrdenesImportacion, TheItemsBarStopsTheGrid)
{
    filaTablas(QStringLiteral("SI051COMPRAS OI"), QStringLiteral("NNNNNNNS"));
    abro();
    nuevaValida();
    m_ventana->TBLArticulos()->setFilaActual(0);
    m_ventana->TBLArticulos()->Vista()->setFocus();
    QTest::keyClick(m_ventana->TBLArticulos()->Vista(), Qt::Key_Insert);
    QTest::mouseDClick(m_ventana->TBLArticulos()->Vista()->viewport(), Qt::LeftButton);
    m_ventana->EditoArticulo();
    EXPECT_EQ(DescartoRespuestasPendientes(), 0);
    EXPECT_TRUE(m_ventana->Sesion().articulos[0].Vacio());
}

// The costing refuses a rate 1 of 0 first, on tab 1, even when rate 2 is 0 too.
TEST_P(VentanaOrdenesImportacion, TheCostingRefusesARateOfZeroOnTheFirstRateFirst)
{
    abro();
    nuevaValida();
    en<EditNumero>("TXTCotiz1")->setValor(0);
    en<EditNumero>("TXTCotiz2")->setValor(0);
    m_ventana->TABDatos()->setCurrentIndex(5);
    dialogos.olvido();
    m_ventana->Calculo();
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("La Cotización 1 No puede ser Cero.")});
    EXPECT_EQ(m_ventana->TABDatos()->currentIndex(), 1);
    EXPECT_EQ(foco(), QStringLiteral("TXTCotiz1"));
}

// The imputation account decides whether the cost centre and the business area are checked: an
// account that needs neither blanks both and saves; one that needs a cost centre refuses a
// missing one on tab 2; an unknown account is refused on its field.
TEST_P(VentanaOrdenesImportacion, TheImputationAccountDecidesWhatTheSaveChecks)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    filaTablas(QStringLiteral("SI4311.1"), funcionTablas({{1, "Caja"}}));
    filaTablas(QStringLiteral("SI4312.2"), funcionTablas({{1, "Mercaderias"}, {31, "S"}}));
    filaTablas(QStringLiteral("SI441C1"), funcionTablas({{1, "Centro uno"}}));
    struct Caso
    {
        const char *cuenta, *centro, *area;
        const char *mensaje; // empty: saved
        const char *foco;
        const char *centroGuardado;
    };
    const Caso casos[] = {
        {"1.1", "C1", "A9", "", "", ""},
        {"9.9", "", "", "No Existe la Cuenta o es No Imputable.", "TXTImputacion", ""},
        {"2.2", "ZZ", "", "Centro", "TXTCostos", ""},
        {"2.2", "C1", "A9", "", "", "C1"},
    };
    abro();
    int orden = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cuenta) + " " + c.centro);
        nuevaValida();
        ASSERT_TRUE(FocoDePrueba::Activa(*m_ventana));
        en<QLineEdit>("TXTImputacion")->setText(QString::fromLatin1(c.cuenta));
        en<QLineEdit>("TXTCostos")->setText(QString::fromLatin1(c.centro));
        en<QLineEdit>("TXTANegocio")->setText(QString::fromLatin1(c.area));
        const QByteArray n = QByteArray::number(++orden).rightJustified(8, '0');
        if (*c.mensaje == '\0')
            numero(n.constData());
        dialogos.olvido();
        m_ventana->Acepto();
        FocoDePrueba::CorroPendientes();
        if (*c.mensaje == '\0') {
            EXPECT_FALSE(m_ventana->Editando())
                << dialogos.textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(
                columna(QStringLiteral("SELECT COALESCE(CCOSTOS,'')||'|'||COALESCE(ANEGOCIO,'') "
                                       "FROM OICABEZA WHERE ORDENIMP = '%1'")
                            .arg(QLatin1String(n))),
                QStringList{QLatin1String(c.centroGuardado) + QStringLiteral("|")});
            continue;
        }
        EXPECT_TRUE(m_ventana->Editando());
        EXPECT_TRUE(dialogos.textos().join(QLatin1Char(' ')).contains(QLatin1String(c.mensaje)))
            << dialogos.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(m_ventana->TABDatos()->currentIndex(), 2);
        EXPECT_EQ(foco(), QLatin1String(c.foco));
        m_ventana->Cancelo();
    }
}

// The user barred from changing the rates and the state in a modification finds them closed
// once the edit starts; -1 opens them again for the next action.
TEST_P(VentanaOrdenesImportacion, TheRatesAndTheStateCloseByTheirBars)
{
    filaTablas(QStringLiteral("SI051COMPRAS OI"), QStringLiteral("NNNSNS"));
    abro();
    m_ventana->HabilitarCampos(-1);
    m_ventana->HabilitarCampos(0);
    EXPECT_FALSE(en<EditNumero>("TXTCotiz1")->isEnabled());
    EXPECT_TRUE(en<EditNumero>("TXTCotiz2")->isEnabled());
    EXPECT_FALSE(en<ComboMultiColumna>("COMEstado")->isEnabled());
    m_ventana->HabilitarCampos(-1);
    EXPECT_TRUE(en<EditNumero>("TXTCotiz1")->isEnabled());
    EXPECT_TRUE(en<ComboMultiColumna>("COMEstado")->isEnabled());
}

// A received order adds and deletes no item, though its items still open; an order only looked
// at opens none; a rate typed raises its question.
TEST_P(VentanaOrdenesImportacion, AReceivedOrderAddsAndDeletesNoItemAndAViewedOneOpensNone)
{
    abro();
    nuevaValida();
    RutinasImportacion::ArticuloImportacion a;
    a.articulo = QStringLiteral("A1");
    a.cantidadARecibir = 1;
    m_ventana->Sesion().TomoArticulo(0, a);
    en<QLineEdit>("TXTCompRec")->setText(QStringLiteral("000100000009"));
    m_ventana->TBLArticulos()->setFilaActual(1);
    m_ventana->EditoArticulo();
    m_ventana->InsertoArticulo();
    EXPECT_EQ(DescartoRespuestasPendientes(), 0);
    EXPECT_TRUE(m_ventana->Sesion().articulos[1].Vacio());
    m_ventana->TBLArticulos()->Vista()->selectRow(0);
    dialogos.olvido();
    m_ventana->EliminoArticulos();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << "no question is asked";
    EXPECT_FALSE(m_ventana->Sesion().articulos[0].Vacio());
    bool abierto = false;
    alMostrarse<FRMArticulosCarga>([&abierto](FRMArticulosCarga *d) {
        abierto = true;
        d->reject();
    });
    m_ventana->TBLArticulos()->setFilaActual(0);
    m_ventana->EditoArticulo();
    EXPECT_TRUE(abierto) << "a received order's item still opens";

    m_ventana->setModo(QStringLiteral("V"));
    abierto = false;
    m_ventana->EditoArticulo();
    m_ventana->EditoGasto();
    m_ventana->EditoContenedor();
    EXPECT_EQ(DescartoRespuestasPendientes(), 0);

    m_ventana->setModo(QStringLiteral("M"));
    m_ventana->Sesion().marcas = {};
    ASSERT_TRUE(FocoDePrueba::Activa(*m_ventana));
    auto *cotizacion = en<EditNumero>("TXTCotiz2");
    m_ventana->TABDatos()->setCurrentIndex(1);
    cotizacion->setFocus(Qt::TabFocusReason);
    FocoDePrueba::CorroPendientes();
    QTest::keyClicks(cotizacion, QStringLiteral("5"));
    EXPECT_TRUE(m_ventana->Sesion().marcas.cotizacion2);
    EXPECT_FALSE(m_ventana->Sesion().marcas.cotizacion1);
}

// A concept is handed to its dialog with bases from 0 to 5; what the dialog changes comes back
// into the concept's row, code and name kept, and marks the expenses.
TEST_P(VentanaOrdenesImportacion, AConceptGoesToItsDialogWithBasesFromZeroAndComesBack)
{
    abro();
    nuevaValida();
    en<EditNumero>("TXTCotiz2")->setValor(4);
    int minimo = -9;
    alMostrarse<FRMGastosCarga>([&](FRMGastosCarga *d) {
        minimo = qobject_cast<QSpinBox *>(d->Control(QStringLiteral("SPNAtributo")))->minimum();
        qobject_cast<EditNumero *>(d->Control(QStringLiteral("TXTAdicionalML")))->setValor(80);
        d->Aceptar();
    });
    m_ventana->TBLGastos()->setFilaActual(6);
    m_ventana->EditoGasto();
    EXPECT_EQ(minimo, 0);
    const RutinasImportacion::GastoImportacion &g = m_ventana->Sesion().gastos[6];
    EXPECT_EQ(g.item, QStringLiteral("07"));
    EXPECT_DOUBLE_EQ(g.totalML, 80);
    EXPECT_TRUE(m_ventana->Sesion().marcas.gastos && m_ventana->Sesion().marcas.gastosSinCalculo);
    EXPECT_EQ(m_ventana->TBLGastos()->Texto(6, 6),
              RutinasImportacion::Texto(80, RutinasImportacion::Clase::Importes));
}

TEST_P(VentanaOrdenesImportacion, DeleteIsOfferedOnlyOnAConceptWithATotal)
{
    RutinasImportacion::GastoImportacion g;
    EXPECT_FALSE(FRMOrdenesImportacion::OpcionesGasto(g)[1].visible);
    g.totalME = 0.01;
    EXPECT_TRUE(FRMOrdenesImportacion::OpcionesGasto(g)[1].visible);
    g = {};
    g.totalML = 5;
    EXPECT_TRUE(FRMOrdenesImportacion::OpcionesGasto(g)[1].visible);
    EXPECT_TRUE(FRMOrdenesImportacion::OpcionesGasto(g)[2].visible);
    EXPECT_FALSE(FRMOrdenesImportacion::OpcionesGasto(g)[0].visible);
}

// A blank issue date is told and keeps the focus, unless the focus goes to "&Cancelar"; an
// optional date left blank is accepted.
TEST_P(VentanaOrdenesImportacion, ABlankIssueDateIsRefusedUnlessLeavingForCancel)
{
    abro();
    nuevaValida();
    auto *emision = en<EditFecha>("TXTFecEmision");
    emision->setValor(QDate());
    emision->setFocus(Qt::TabFocusReason);
    FocoDePrueba::CorroPendientes();
    dialogos.olvido();
    FocoDePrueba::DejoConTab(*emision);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Fecha inválida")});
    EXPECT_EQ(foco(), QStringLiteral("TXTFecEmision"));
    dialogos.olvido();
    m_ventana->CMDCancelar()->setFocus(Qt::MouseFocusReason);
    FocoDePrueba::CorroPendientes();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    m_ventana->TABDatos()->setCurrentIndex(2);
    auto *estado = en<EditFecha>("TXTFecEstado");
    estado->setFocus(Qt::TabFocusReason);
    FocoDePrueba::DejoConTab(*estado);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// A supplier chosen in its lookup by the right button is resolved and completed as Enter does,
// and the focus moves on.
TEST_P(VentanaOrdenesImportacion, ASupplierChosenInItsLookupIsCompletedAndTheFocusMovesOn)
{
    int abiertas = 0;
    Ventanas::Registro(QStringLiteral("FRMConsultaProveedores"), [&abiertas](QWidget *padre) {
        ++abiertas;
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, [d] {
            CodigoConsulta = QStringLiteral("1");
            d->accept();
        });
        return d;
    });
    abro();
    nuevaValida();
    auto *despachante = en<QLineEdit>("TXTDespachante");
    m_ventana->TABDatos()->setCurrentIndex(2);
    despachante->setFocus(Qt::OtherFocusReason);
    QTest::mousePress(despachante, Qt::RightButton);
    FocoDePrueba::CorroPendientes();
    Ventanas::Retiro(QStringLiteral("FRMConsultaProveedores"));
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(despachante->text(), QStringLiteral("0000001"));
    EXPECT_TRUE(despachante->isEnabled());
    EXPECT_NE(foco(), QStringLiteral("TXTDespachante"));
}

// The customer's orders by the right button on the order field: asked for that customer's
// orders ("P" and the customer), the order's number taken from the answer; nothing opens
// without a customer.
TEST_P(VentanaOrdenesImportacion, TheCustomersOrderIsChosenInItsLookupOnlyWithACustomer)
{
    QStringList pedidos;
    Ventanas::Registro(QStringLiteral("FRMConsVarias"), [&pedidos](QWidget *padre) {
        pedidos << SubtipoConsulta + QLatin1Char('|') + CodigoConsulta;
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, [d] {
            CodigoConsulta = QStringLiteral("P000100000345");
            d->accept();
        });
        return d;
    });
    abro();
    nuevaValida();
    auto *pedido = en<QLineEdit>("TXTPedido");
    QTest::mousePress(pedido, Qt::RightButton);
    FocoDePrueba::CorroPendientes();
    en<QLineEdit>("TXTCliente")->clear();
    pedido->clear();
    QTest::mousePress(pedido, Qt::RightButton);
    FocoDePrueba::CorroPendientes();
    Ventanas::Retiro(QStringLiteral("FRMConsVarias"));
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("PEDREM|P0000001")});
    EXPECT_TRUE(pedido->text().isEmpty());
    en<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    Ventanas::Registro(QStringLiteral("FRMConsVarias"), [](QWidget *padre) {
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, [d] {
            CodigoConsulta = QStringLiteral("P000100000345");
            d->accept();
        });
        return d;
    });
    QTest::mousePress(pedido, Qt::RightButton);
    FocoDePrueba::CorroPendientes();
    Ventanas::Retiro(QStringLiteral("FRMConsVarias"));
    EXPECT_EQ(pedido->text(), QStringLiteral("000100000345"));
}

// The list on tab 0 drives the tabs: "Nuevo" opens an edit with the list out of reach, the save
// gives it back; "&Aceptar" of the condition lists the order, moving on it shows it without
// opening it, a double click or Enter modifies it and the save writes it.
TEST_P(VentanaOrdenesImportacion, TheListOpensEachEditOnTheTabsAndTheSaveGivesItBack)
{
    abro();
    ListaOrdenesImportacion &lista = *m_ventana->Lista();
    EXPECT_EQ(m_ventana->TABDatos()->widget(0), &lista);
    lista.ProcesoOperacion(QStringLiteral("N"));
    EXPECT_TRUE(m_ventana->Editando());
    EXPECT_EQ(m_ventana->TABDatos()->currentIndex(), 1);
    EXPECT_TRUE(m_ventana->CMDAceptar()->isEnabled());
    EXPECT_FALSE(en<QLineEdit>("TXTNumero")->isEnabled());
    EXPECT_EQ(en<QLineEdit>("TXTSecuencia")->text(), QStringLiteral("01"));
    llenoValida();
    numero("00000042");
    m_ventana->Acepto();
    ASSERT_FALSE(m_ventana->Editando()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_ventana->TABDatos()->currentIndex(), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'OI' AND OPERACION = 'N'"), 1);

    m_ventana->LimpioOrdenNueva();
    lista.CMDContinuar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.Tabla()->CantidadFilas() == 1; }));
    lista.Tabla()->VoyAFila(0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return en<QLineEdit>("TXTNumero")->text() == QLatin1String("00000042"); }));
    EXPECT_FALSE(m_ventana->Editando()) << "moving on the list only shows the order";
    EXPECT_FALSE(m_ventana->CMDAceptar()->isEnabled());
    EXPECT_EQ(m_ventana->Modo(), QStringLiteral("V"));
    EXPECT_EQ(en<ComboMultiColumna>("COMBanco")->Valor(), QStringLiteral("001"));

    QTableView *vista = lista.Tabla()->Vista();
    const QPoint celda = vista->visualRect(vista->model()->index(0, 0)).center();
    // The double click as the window system delivers it, after its first press and release.
    QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, celda);
    QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, celda);
    QMouseEvent doble(QEvent::MouseButtonDblClick, celda, vista->viewport()->mapToGlobal(celda),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(vista->viewport(), &doble);
    ASSERT_TRUE(m_ventana->Editando()) << "a double click modifies";
    EXPECT_EQ(m_ventana->Modo(), QStringLiteral("M"));
    m_ventana->Cancelo();
    ASSERT_FALSE(m_ventana->Editando());
    QTest::keyClick(vista, Qt::Key_Return);
    ASSERT_TRUE(m_ventana->Editando()) << "Enter on the list is the list's";
    EXPECT_EQ(m_ventana->Modo(), QStringLiteral("M"));
    EXPECT_FALSE(en<QLineEdit>("TXTSecuencia")->isEnabled());
    en<QLineEdit>("TXTFactura")->setText(QStringLiteral("A-0001-77"));
    dialogos.olvido();
    m_ventana->Acepto();
    EXPECT_FALSE(m_ventana->Editando()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT FACTURA FROM OICABEZA")),
              QStringList{QStringLiteral("A-0001-77")});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'OI' AND OPERACION = 'M'"), 1);
    EXPECT_EQ(lista.Tabla()->CantidadFilas(), 1);
}

// The list's actions that start a new order from the one shown: a copy loses its number and
// opens on the issue date, a new sequence keeps it and opens on the sequence, the next version
// by balance takes what is left to receive under the next version and the first state; each
// saved as a version of its own, and "&Cancelar" goes back to the list.
TEST_P(VentanaOrdenesImportacion, TheListsNewOrdersStartFromTheOneShownAndSaveAsTheirOwn)
{
    filaTablas(QStringLiteral("SI651ZZ"), funcionTablas({{1, "Cerrada"}}));
    ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,PROVEEDOR,PAISORIG,"
                           "ORIGENMERC,CONDCOMPRA,BANCO,TRANSPORTE,ESTADO,COTIZ1,COTIZ2) VALUES "
                           "('00000005','01','00','0000001','AR','AR','CO','001','001','ZZ',1,"
                           "100)"));
    ejecuto(QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,"
                           "CANTIDAD,CANTAREC,CANTREC,PRECIO) VALUES "
                           "('00000005','01','00','001','A1',10,4,6,2.5)"));
    abro();
    ListaOrdenesImportacion &lista = *m_ventana->Lista();
    lista.COMCondicion()->setCurrentIndex(0);
    struct Caso
    {
        const char *codigo;
        const char *numero, *secuencia, *historico;
        bool claveAbierta;
        const char *foco;
        const char *estado;
        double aRecibir, recibido;
        const char *guardada; // the key the save writes
    };
    const Caso casos[] = {
        {"C", "", "01", "00", false, "TXTFecEmision", "ZZ", 4, 0, "000000070100"},
        {"7", "00000005", "01", "00", true, "TXTSecuencia", "ZZ", 4, 0, "000000050200"},
        {"9", "00000005", "01", "01", false, "TXTFecEmision", "AB", 6, 0, "000000050101"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        lista.Continuo();
        ASSERT_TRUE(QTest::qWaitFor([&] { return lista.Tabla()->CantidadFilas() >= 1; }));
        lista.Tabla()->VoyAFila(0);
        lista.ProcesoOperacion(QStringLiteral("V"));
        ASSERT_EQ(en<QLineEdit>("TXTNumero")->text(), QStringLiteral("00000005"));
        lista.ProcesoOperacion(QString::fromLatin1(c.codigo));
        ASSERT_TRUE(m_ventana->Editando());
        EXPECT_EQ(m_ventana->Modo(), QStringLiteral("N"));
        EXPECT_EQ(en<QLineEdit>("TXTNumero")->text(), QLatin1String(c.numero));
        EXPECT_EQ(en<QLineEdit>("TXTSecuencia")->text(), QLatin1String(c.secuencia));
        EXPECT_EQ(en<QLineEdit>("TXTHistorico")->text(), QLatin1String(c.historico));
        EXPECT_EQ(en<QLineEdit>("TXTSecuencia")->isEnabled(), c.claveAbierta);
        EXPECT_EQ(en<ComboMultiColumna>("COMEstado")->Valor(), QLatin1String(c.estado));
        ASSERT_TRUE(FocoDePrueba::Activa(*m_ventana));
        FocoDePrueba::CorroPendientes();
        EXPECT_EQ(foco(), QLatin1String(c.foco));
        const RutinasImportacion::ArticuloImportacion &a = m_ventana->Sesion().articulos[0];
        EXPECT_EQ(a.articulo, QStringLiteral("A1"));
        EXPECT_DOUBLE_EQ(a.cantidadARecibir, c.aRecibir);
        EXPECT_DOUBLE_EQ(a.cantidadRecibida, c.recibido);
        EXPECT_EQ(m_ventana->TBLArticulos()->Texto(0, 1), QStringLiteral("A1"));
        EXPECT_EQ(m_ventana->TBLArticulos()->Texto(0, 25), QString()) << "nothing received";
        EXPECT_EQ(m_ventana->Sesion().articulos.size(), std::size_t(500));
        if (c.claveAbierta)
            en<QLineEdit>("TXTSecuencia")->setText(QStringLiteral("02"));
        if (*c.numero == '\0')
            numero("00000007");
        dialogos.olvido();
        m_ventana->Acepto();
        EXPECT_FALSE(m_ventana->Editando())
            << dialogos.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM OIITEMS WHERE "
                                        "ORDENIMP||SECUENCIA||HISTORICO = '%1'")
                             .arg(QLatin1String(c.guardada))),
                  1);
    }
    EXPECT_EQ(columna(QStringLiteral("SELECT CANTIDAD FROM OIITEMS WHERE HISTORICO = '01'"))
                  .value(0)
                  .toDouble(),
              6);
    // "&Cancelar" of an edit goes back to the list, the list's row still there.
    lista.Continuo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.Tabla()->CantidadFilas() == 4; }));
    lista.ProcesoOperacion(QStringLiteral("N"));
    ASSERT_TRUE(m_ventana->Editando());
    m_ventana->Cancelo();
    EXPECT_FALSE(m_ventana->Editando());
    EXPECT_EQ(m_ventana->TABDatos()->currentIndex(), 0);
    EXPECT_TRUE(m_ventana->isVisible()) << "the first cancel only leaves the edit";
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OICABEZA"), 4);
}

// "Nuevo Según Orden de Compra" opens the selection on the window: the items chosen come in
// with what they have pending, at the purchase order's price in the order's currency, under the
// purchase order's supplier, and the new order saves them.
TEST_P(VentanaOrdenesImportacion, ANewOrderFromAPurchaseOrderTakesTheItemsChosenInTheSelection)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                           "('0000042','Exterior SA')"));
    ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CONDCOMPRA,TRANSPORTE,"
                           "BONIFICA1,BONIFICA2,MONEDAINGR) VALUES ('0000042','000100000007',"
                           "'CO','001',10,0,'D')"));
    for (const auto &[item, pedido, recibido] : {std::tuple{"001", 8, 3}, std::tuple{"002", 3, 0}})
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRESENTA,"
                               "PRECIO,DESCUENTO,CANTPED,CANTREC,BULTPED,BULTREC,CUMPLIDO) "
                               "VALUES ('0000042','000100000007','%1','A1','UN',1000,10,%2,%3,"
                               "%2,%3,'N')")
                    .arg(QLatin1String(item))
                    .arg(pedido)
                    .arg(recibido));
    abro();
    int abiertas = 0;
    alMostrarse<FRMSeleccionItemsOC>([&abiertas](FRMSeleccionItemsOC *d) {
        ++abiertas;
        if (!QTest::qWaitFor([d] { return d->Tabla1()->CantidadFilas() == 2; }))
            ADD_FAILURE() << "the purchase order's items are not listed";
        d->SeleccionoTodos();
        if (d->isVisible())
            d->reject();
    });
    m_ventana->Lista()->ProcesoOperacion(QStringLiteral("8"));
    EXPECT_EQ(abiertas, 1);
    ASSERT_TRUE(m_ventana->Editando());
    EXPECT_EQ(m_ventana->Modo(), QStringLiteral("N"));
    EXPECT_EQ(en<QLineEdit>("TXTProveedor")->text(), QStringLiteral("0000042"));
    EXPECT_EQ(en<ComboMultiColumna>("COMCondCompra")->Valor(), QStringLiteral("CO"));
    const auto &articulos = m_ventana->Sesion().articulos;
    ASSERT_EQ(articulos.size(), std::size_t(500));
    EXPECT_DOUBLE_EQ(articulos[0].cantidadARecibir, 5);
    EXPECT_DOUBLE_EQ(articulos[1].cantidadARecibir, 3);
    EXPECT_DOUBLE_EQ(articulos[0].precio, 810) << "1000 less 10 % and the order's 10 %";
    EXPECT_TRUE(articulos[2].Vacio());
    EXPECT_EQ(m_ventana->TBLArticulos()->Texto(1, 28), QStringLiteral("0001-00000007"));

    llenoValida();
    numero("00000009");
    dialogos.olvido();
    m_ventana->Acepto();
    EXPECT_FALSE(m_ventana->Editando()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT CANTIDAD FROM OIITEMS WHERE ORDENIMP = '00000009' "
                                     "ORDER BY ITEM")),
              (QStringList{QStringLiteral("5"), QStringLiteral("3")}));
}

TMOX_MOTORES_DE_PRUEBA(VentanaOrdenesImportacion);

} // namespace
