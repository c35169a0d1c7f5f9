// The customer novelties window: the types offered by country, what each type enables, clears
// and fills (the currency, the three boxes, the order of the retentions, the voucher codes), the
// level it opens on, and a run into a text file that writes the completed ranges back.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMListadosNovedadesClientes.h"
#include "FRMSalida.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

#include <gtest/gtest.h>

namespace {

using Ventana = FRMListadosNovedadesClientes;

// Checks how the customer novelties window rearranges itself when the type or the country changes,
// and what it lists once accepted. SetUp replaces parts of the global general data, stores four
// voucher codes and adds one customer with one invoice; TearDown puts the general data back. The
// tests pick a type with elijoTipo(), look at the controls through Campos() and compare them with
// Pedido(). The country is read as a window is built, so a test that changes it makes a new window
// afterwards. Acepto() runs the listing, with the answers for the output window prepared
// beforehand.
class VentanaNovedadesClientes : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The general data is a global shared with the other tests, so it is copied before the
        // lines below change it, and TearDown restores this copy.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.EstructuraClientes.clear();
        DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);
        // An invoice, a receipt, a supplier's invoice and a customer code with an entry model.
        for (const auto &[codigo, nombre, clase, modelo] :
             {std::tuple{"FA", "Factura", "FC", ""}, std::tuple{"RC", "Recibo", "RC", ""},
              std::tuple{"FP", "Proveedor", "FP", ""}, std::tuple{"ND", "Debito", "ND", "V01"}}) {
            QString f(100, QLatin1Char(' '));
            // Each piece is padded to the width it replaces, so the row stays at 100 characters
            // and the later positions do not move. For "FA" the name fills indexes 0 to 14, the
            // class "FC" 15 and 16, and the empty model becomes three blanks at 49.
            f.replace(0, 15, QString::fromLatin1(nombre).leftJustified(15));
            f.replace(15, 2, QLatin1String(clase));
            f.replace(49, 3, QString::fromLatin1(modelo).leftJustified(3));
            f[59] = QLatin1Char('+');
            filaTablas(QStringLiteral("SI121") + QLatin1String(codigo), f);
        }
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000001','UNO')"));
        // The invoice's date, 10 March, falls inside the period set above, so the run with the
        // default dates has a voucher to list.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROREALCLI,NROINTERNO,CODIGO,NROREAL,"
                           "LETRA,FECEMISION,MONEDAORIG,TOTALML,SIGNO,USUARIO) VALUES ('0000001',"
                           "'0000001','000100000001','FA','000100000001','A',?,'L',500,1,'ANA')"),
            {QDate(2026, 3, 10)}));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }
    static QStringList tipos(const Ventana &v)
    {
        QStringList t;
        auto *combo = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMTipo"));
        for (int i = 0; i < combo->ListCount(); ++i)
            t << combo->List(i).left(1);
        return t;
    }
    // Goes through the whole list and selects the entry that starts with the letter. A type that
    // the country does not offer leaves the selection as it was, and the final check then reports
    // it. That check is a fatal one, which needs a function returning void and leaves this helper
    // but not the test that called it.
    static void elijoTipo(Ventana &v, const char *tipo)
    {
        auto *combo = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMTipo"));
        for (int i = 0; i < combo->ListCount(); ++i)
            if (combo->List(i).startsWith(QLatin1String(tipo)))
                combo->setListIndex(i);
        ASSERT_EQ(v.Pedido().tipo, QLatin1String(tipo));
    }

    // The word "struct" is needed because the global variable has the same name as its type and
    // hides it.
    struct DatosGenerales m_datos;
    QTemporaryDir m_dir;
};

TEST_P(VentanaNovedadesClientes, TheTypesOfEachCountryAndTheLevelItOpensOn)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMListadosNovedadesClientes")));
    for (const auto &[pais, esperados, retenciones] :
         {std::tuple{"", QStringList{"F", "C", "I", "R", "P"}, true},
          std::tuple{"U", QStringList{"F", "C", "I"}, false},
          std::tuple{"M", QStringList{"F", "C", "I"}, false}}) {
        SCOPED_TRACE(pais);
        // Set before the window is built, since the list of types and the retentions frame depend
        // on it. The frame has to be visible exactly in the case whose list includes "R".
        DatosGenerales.PAIS = QLatin1String(pais);
        Ventana v;
        v.show();
        EXPECT_EQ(tipos(v), esperados);
        EXPECT_EQ(v.Campos().Marco(QStringLiteral("&Retenciones"))->isVisible(), retenciones);
        const ListadosNovedadesClientes::Pedido p = v.Pedido();
        EXPECT_EQ(p.tipo, QStringLiteral("F"));
        EXPECT_EQ(p.nivel, 6);
        EXPECT_EQ(p.moneda, QStringLiteral("1"));
        EXPECT_EQ(p.sucursal, QString()) << "every branch";
        EXPECT_EQ(p.usuario, QStringLiteral("Todos"));
        EXPECT_EQ(p.desde, QDate(2026, 3, 1));
        EXPECT_EQ(p.hasta, QDate(2026, 3, 31));
        auto *nivel = v.Campos().Control<QSpinBox>(QStringLiteral("SPNNivel"));
        EXPECT_EQ(nivel->minimum(), 1);
        EXPECT_EQ(nivel->maximum(), 6);
    }
}

TEST_P(VentanaNovedadesClientes, EachTypeEnablesClearsAndFillsItsControls)
{
    Ventana v;
    v.show();
    Campos::Tabla &c = v.Campos();
    auto *moneda = c.Control<ListaOpciones>(QStringLiteral("OPTMoneda"));
    auto *detallado = c.Control<QCheckBox>(QStringLiteral("CHKDetallado"));
    auto *lista = c.Control<QCheckBox>(QStringLiteral("CHKListaImputaciones"));
    auto *balanceo = c.Control<QCheckBox>(QStringLiteral("CHKSinBalanceo"));
    // The supplier's code, FP, is left out of the customers' lists. RC is the one of class "RC",
    // which the retentions use, and ND the one stored with a model, "V01", which the imputations
    // use. The codes come back sorted, not in the order they were stored.
    const QStringList deClientes{QStringLiteral("FA"), QStringLiteral("ND"), QStringLiteral("RC")};
    const struct
    {
        const char *tipo;
        bool moneda, comprobantes, retenciones, imputaciones;
        QStringList codigos;
        const char *orden;
    } casos[] = {
        {"R", false, false, true, false, {QStringLiteral("RC")}, "R"},
        {"I", true, false, false, true, {QStringLiteral("ND")}, "I"},
        {"F", true, true, false, false, deClientes, "I"},
        {"P", false, false, false, false, deClientes, "I"},
        {"C", true, true, false, false, deClientes, "I"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tipo);
        // What the last type left: the other currency where it can be chosen, every box ticked.
        if (moneda->isEnabled())
            moneda->setListIndex(1);
        for (QCheckBox *b : {detallado, lista, balanceo})
            b->setChecked(true);
        // Remembers the currency just before the type changes. Going from the opening type to "R"
        // it is 1 and has to drop to 0; from "R" to "I" the list was disabled, so it is 0 and
        // stays there; from "I" to "F" it is 1 and has to be kept. The order of the cases is what
        // makes both outcomes appear.
        const int antes = moneda->ListIndex();
        elijoTipo(v, caso.tipo);
        EXPECT_EQ(moneda->isEnabled(), caso.moneda);
        EXPECT_EQ(moneda->ListIndex(), caso.moneda ? antes : 0)
            << "a disabled currency is the voucher's own; an enabled one keeps its value";
        EXPECT_EQ(detallado->isEnabled(), caso.comprobantes);
        EXPECT_EQ(lista->isEnabled(), caso.comprobantes);
        for (QCheckBox *b : {detallado, lista, balanceo})
            EXPECT_FALSE(b->isChecked());
        EXPECT_FALSE(balanceo->isEnabled());
        // The order frame serves the retentions and the imputations alike, so it is enabled for
        // either of them, while the frames checked after it belong to one type each.
        EXPECT_EQ(c.Marco(QStringLiteral("&Orden"))->isEnabled(),
                  caso.retenciones || caso.imputaciones);
        EXPECT_EQ(c.Marco(QStringLiteral("&Retenciones"))->isEnabled(), caso.retenciones);
        for (const char *marco : {"Imputaciones", "Centro de Costos"})
            EXPECT_EQ(c.Marco(QLatin1String(marco))->isEnabled(), caso.imputaciones) << marco;
        const ListadosNovedadesClientes::Pedido p = v.Pedido();
        EXPECT_EQ(p.codigos, caso.codigos) << "the codes filled again, every one chosen";
        EXPECT_EQ(p.orden, QLatin1String(caso.orden))
            << "the receipt's date, or the account before the cost centre";
        // The window opens on "F", so this also shows that the retentions start all chosen: the
        // request has to carry as many as the list holds.
        if (caso.retenciones)
            EXPECT_EQ(p.retenciones.size(),
                      c.Control<ListaDeSeleccion>(QStringLiteral("LSTRetenciones"))->ListCount());
    }
    // Sin Balanceo goes with the imputations, on and off.
    lista->setChecked(true);
    EXPECT_TRUE(balanceo->isEnabled());
    lista->setChecked(false);
    EXPECT_FALSE(balanceo->isEnabled());

    // A right click on the codes chooses none, a second one all again.
    auto *codigos = c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
    // The click goes to the viewport because that is the widget inside a scrolling view that
    // receives the mouse.
    QTest::mouseClick(codigos->viewport(), Qt::RightButton);
    EXPECT_TRUE(v.Pedido().codigos.isEmpty());
    QTest::mouseClick(codigos->viewport(), Qt::RightButton);
    EXPECT_EQ(v.Pedido().codigos.size(), 3);

    // The business areas caption the cost frame; the look-ups ask for the order's kind.
    auto *orden = c.Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    // The frame is looked up once and the pointer kept, because its title is about to change and
    // the checks must go on reading the same frame.
    QGroupBox *centros = c.Marco(QStringLiteral("Centro de Costos"));
    // The order and the cost centre frames are enabled for the imputations, so that type is chosen
    // before the order is changed.
    elijoTipo(v, "I");
    orden->setListIndex(3);
    EXPECT_EQ(centros->title(), QStringLiteral("Area de Negocio"));
    EXPECT_EQ(v.Pedido().orden, QStringLiteral("A"));
    orden->setListIndex(1);
    EXPECT_EQ(centros->title(), QStringLiteral("Centro de Costos"));

    // A Paraguayan installation lists the ledger's rows of F and C unless told otherwise.
    DatosGenerales.PAIS = QStringLiteral("P");
    // A new window is needed for the country to count. Passing through "R" and back to "C" shows
    // that the tick is set again by the type and does not merely survive from the opening.
    Ventana paraguay;
    EXPECT_TRUE(paraguay.Pedido().detallado);
    elijoTipo(paraguay, "R");
    EXPECT_FALSE(paraguay.Pedido().detallado);
    elijoTipo(paraguay, "C");
    EXPECT_TRUE(paraguay.Pedido().detallado);
}

TEST_P(VentanaNovedadesClientes, TheRunWritesTheCompletedRangesBackAndLists)
{
    Ventana v;
    const QString listado = m_dir.filePath(QStringLiteral("novedades.txt"));
    // Has to be registered before Acepto(), which brings up the output window; the handler then
    // picks the text file entry, gives the path and accepts.
    alMostrarse<FRMSalida>([listado](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    auto *desde = v.Campos().Control<EditTexto>(QStringLiteral("TXTCampo0"));
    auto *hasta = v.Campos().Control<EditTexto>(QStringLiteral("TXTCampo1"));
    // The lower end is trimmed, " 00 " becoming "00", and the upper one is filled with "z" up to
    // seven characters, the length of a customer number: "00" becomes "00zzzzz". Customer 0000001
    // falls between the two; against a bare "00" as upper end it would be left out.
    desde->setText(QStringLiteral(" 00 "));
    hasta->setText(QStringLiteral("00"));
    v.Acepto();
    EXPECT_EQ(desde->text(), QStringLiteral("00"));
    EXPECT_EQ(hasta->text(), QStringLiteral("00zzzzz"));
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Desde-Hasta Cliente   : 00 - 00zzzzz")))
        << texto.toStdString();
    // The stored number 000100000001 is printed as four digits, a dash and eight more, so this
    // finds the invoice itself and not just the heading with the ranges.
    EXPECT_TRUE(texto.contains(QStringLiteral("0001-00000001"))) << texto.toStdString();
    // Once the run is over the window must be ready for another one, with the process flag down
    // and the type open to choice again.
    EXPECT_FALSE(v.EnProceso());
    EXPECT_TRUE(v.Campos().Control(QStringLiteral("COMTipo"))->isEnabled());
}

TEST_P(VentanaNovedadesClientes, ACancelAnsweredYesDropsTheListingAndNoGoesOn)
{
    Ventana v;
    v.show();
    const QString archivo = m_dir.filePath(QStringLiteral("cancelada"));
    EXPECT_FALSE(ListadoDePrueba::CanceloAlEmpezar(
        v, [&v] { v.Acepto(); }, dialogos, archivo, Dialogos::Respuesta::Si))
        << "a cancelled listing is discarded";
    // The same window and path are used after the dropped run. Answering no lets the listing reach
    // its grand total, which is looked for because it shows that the listing was not cut short.
    const auto seguido = ListadoDePrueba::CanceloAlEmpezar(
        v, [&v] { v.Acepto(); }, dialogos, archivo, Dialogos::Respuesta::No);
    ASSERT_TRUE(seguido);
    EXPECT_TRUE(seguido->contains("TOTAL GENERAL"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaNovedadesClientes);

} // namespace
