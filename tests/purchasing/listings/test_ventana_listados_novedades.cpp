// The novelties window: the controls each type enables, clears and fills (the frames of the
// imputation listing, the currency, the three boxes, the voucher codes of each filter), the
// types and orders offered by country and accounting mode, the lookup each range field opens,
// the copy of a lower bound, and a run into a text file that asks an installation for its film.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMListadosNovedades.h"
#include "FRMSalida.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "TablaDeCampos.h"
#include "TextosDePrueba.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// Fixture for the novelties window. SetUp fills the global DatosGenerales and a small set of rows
// (three voucher codes, one supplier, two vouchers), and each test then builds its own window,
// works the controls through Campos() and reads what a run would receive through Pedido(). The
// country, the mode and NMOD must be in the globals before the window is built, so tests that need
// other values set them first.
class VentanaListadosNovedades : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be asked for here before touching the connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Taken before the first assignment below, otherwise TearDown would put back the test's
        // own values.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.ImpProv = QStringLiteral("T");
        // The window takes its opening dates from this period; the vouchers below are dated 10
        // March, inside it.
        DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 3, 31);
        // Two supplier voucher codes, and one of the imputation listing only (position 50 "P"
        // with its kind in 51-52).
        for (const auto &[codigo, descripcion, clase, imputa] :
             {std::tuple{"FA", "Factura", "FP", ' '}, std::tuple{"NC", "Nota Credito", "CP", ' '},
              std::tuple{"GA", "Gasto", "XX", 'P'}}) {
            // A fixed-width row of 100 blanks. Each replace writes as many characters as it
            // removes, so later positions do not shift; leftJustified pads but does not cut, so a
            // description must not pass 15 characters ("Nota Credito" is 12, plus 3 blanks).
            QString f(100, QLatin1Char(' '));
            f.replace(0, 15, QString::fromLatin1(descripcion).leftJustified(15));
            f.replace(15, 2, QLatin1String(clase));
            // Indexes count from 0, so index 49 is position 50 and the kind at index 50 fills
            // positions 51-52.
            f[49] = QLatin1Char(imputa);
            if (imputa != ' ')
                f.replace(50, 2, QStringLiteral("GA"));
            f[59] = QLatin1Char('+');
            // The key is the table prefix and the code, for example SI121FA.
            filaTablas(QStringLiteral("SI121") + QLatin1String(codigo), f);
        }
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000001','UNO')"));
        // The two vouchers differ only in their number and in XFILLER, so a listing that shows one
        // and not the other can only have told them apart by those. The number is bound twice, as
        // NROINTERNO and NROREAL; 000100000001 is printed as 0001-00000001.
        for (const auto &[interno, xfiller] :
             {std::pair{"000100000001", "PELI1"}, std::pair{"000100000002", "OTRA"}})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                               "FECCONTAB,FECEMISION,MONEDAORIG,TOTALML,SIGNO,SIGNOSALDO,XFILLER) "
                               "VALUES ('0000001',?,'FA',?,'A',?,?,'L',500,1,1,?)"),
                QVariantList{QString::fromLatin1(interno), QString::fromLatin1(interno),
                             QDate(2026, 3, 10), QDate(2026, 3, 10),
                             QString::fromLatin1(xfiller)}));
    }
    // The globals outlive the fixture, so a country or mode set by one test would otherwise reach
    // the next.
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }
    // Finds the row by how its text starts and not by a fixed index, because the types offered
    // change with the country and the mode. If no row matches, the choice stays as it was and the
    // final check reports it. That ASSERT leaves only this helper; the calling test goes on.
    static void elijoTipo(FRMListadosNovedades &v, const char *tipo)
    {
        auto *combo = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMTipo"));
        for (int i = 0; i < combo->ListCount(); ++i)
            if (combo->List(i).startsWith(QLatin1String(tipo)))
                combo->setListIndex(i);
        ASSERT_EQ(v.Pedido().tipo, QLatin1String(tipo));
    }
    static QStringList codigos(const FRMListadosNovedades &v) { return v.Pedido().codigos; }

    // The word struct is needed: the global variable has the same name as its type and hides it.
    struct DatosGenerales m_datos;
    QTemporaryDir m_dir;
};

// One window goes through the four types in turn, so each case starts from the state the one
// before left. A new window for each case would not show whether old ticks and currencies are
// cleared.
TEST_P(VentanaListadosNovedades, CadaTipoHabilitaLimpiaYLlenaSusControles)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMListadosNovedades")));
    FRMListadosNovedades v;
    v.show();
    EXPECT_EQ(v.Pedido().tipo, QStringLiteral("F"));
    EXPECT_EQ(v.Pedido().desde, QDate(2026, 3, 1));
    Campos::Tabla &c = v.Campos();
    auto *moneda = c.Control<ListaOpciones>(QStringLiteral("OPTMoneda"));
    auto *detallado = c.Control<QCheckBox>(QStringLiteral("CHKDetallado"));
    auto *lista = c.Control<QCheckBox>(QStringLiteral("CHKListaImputaciones"));
    auto *balanceo = c.Control<QCheckBox>(QStringLiteral("CHKSinBalanceo"));
    const struct
    {
        const char *tipo;
        bool imputaciones, moneda, comprobantes;
        QStringList codigos;
    } casos[] = {
        {"I", true, true, false, {QStringLiteral("GA")}},
        {"F", false, true, true, {QStringLiteral("FA"), QStringLiteral("NC")}},
        {"P", false, false, false, {QStringLiteral("FA"), QStringLiteral("NC")}},
        {"C", false, true, true, {QStringLiteral("FA"), QStringLiteral("NC")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tipo);
        // What the last type left: the other currency and every box ticked.
        moneda->setListIndex(1);
        // setChecked also works on a disabled box, so the ticks are there even after a type that
        // disables them, and the checks below prove that choosing a type removes them.
        for (QCheckBox *b : {detallado, lista, balanceo})
            b->setChecked(true);
        elijoTipo(v, caso.tipo);
        // Frames are asked for by caption, with the ampersand of the keyboard shortcut included.
        for (const QString &marco : {QStringLiteral("Imputaciones"),
                                     QStringLiteral("Centro de Costos"), QStringLiteral("&Orden")})
            EXPECT_EQ(c.Marco(marco)->isEnabled(), caso.imputaciones) << marco.toStdString();
        EXPECT_EQ(moneda->isEnabled(), caso.moneda);
        // I, F and C keep the currency set above, index 1; P disables the control and takes it
        // back to 0.
        EXPECT_EQ(moneda->ListIndex(), caso.moneda ? 1 : 0);
        EXPECT_EQ(detallado->isEnabled(), caso.comprobantes);
        EXPECT_EQ(lista->isEnabled(), caso.comprobantes);
        for (QCheckBox *b : {detallado, lista, balanceo})
            EXPECT_FALSE(b->isChecked());
        // Disabled even for F and C, where the imputation lines can be chosen, because their box
        // has just been cleared.
        EXPECT_FALSE(balanceo->isEnabled());
        // The code list is filled again, every code chosen.
        EXPECT_EQ(codigos(v), caso.codigos);
    }
    // Sin Balanceo goes with the imputation lines, on and off.
    lista->setChecked(true);
    // The loop ended on type C, one of the two that enable the imputation lines.
    EXPECT_TRUE(balanceo->isEnabled());
    balanceo->setChecked(true);
    EXPECT_TRUE(v.Pedido().sinBalanceo);
    // The test never unticks Sin Balanceo itself: clearing the imputation lines must be enough to
    // take it out of the request.
    lista->setChecked(false);
    EXPECT_FALSE(balanceo->isEnabled());
    EXPECT_FALSE(v.Pedido().sinBalanceo);
    // A right click on the codes chooses none, then all.
    auto *lst = c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
    // Item views receive the mouse on their viewport, so a click sent to the list itself would not
    // do. Type C left FA and NC both chosen, hence none after the first click and 2 after the
    // second.
    QTest::mouseClick(lst->viewport(), Qt::RightButton);
    EXPECT_TRUE(codigos(v).isEmpty());
    QTest::mouseClick(lst->viewport(), Qt::RightButton);
    EXPECT_EQ(codigos(v).size(), 2);
}

// A window is built for each case, after its globals are set. The second case loses type P and
// gains the orders M and A.
TEST_P(VentanaListadosNovedades, TiposYOrdenesSegunPaisYModoContable)
{
    // Reduces each row to its first letter and keeps the row order, so the comparisons check the
    // sequence as well as the contents.
    const auto items = [](const FRMListadosNovedades &v, const char *combo) {
        QStringList l;
        const auto *c = v.Campos().Control<ComboMultiColumna>(QLatin1String(combo));
        for (int i = 0; i < c->ListCount(); ++i)
            l << c->List(i).left(1);
        return l;
    };
    const struct
    {
        const char *pais, *modo;
        QStringList tipos, ordenes;
        bool detallado;
    } casos[] = {
        {"", "T", {"F", "C", "I", "P"}, {"I", "C"}, false},
        {"P", "C", {"F", "C", "I"}, {"I", "C", "M", "A"}, true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.pais);
        DatosGenerales.PAIS = QLatin1String(caso.pais);
        DatosGenerales.ImpProv = QLatin1String(caso.modo);
        FRMListadosNovedades v;
        EXPECT_EQ(items(v, "COMTipo"), caso.tipos);
        EXPECT_EQ(items(v, "COMOrden"), caso.ordenes);
        // Paraguay lists the ledger's rows unless told otherwise.
        EXPECT_EQ(v.Pedido().detallado, caso.detallado);
        elijoTipo(v, "C");
        EXPECT_EQ(v.Pedido().detallado, caso.detallado);
        elijoTipo(v, "I");
        EXPECT_FALSE(v.Pedido().detallado);
    }
    // The business areas caption the cost-centre frame.
    FRMListadosNovedades v;
    auto *orden = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    QGroupBox *centros = v.Campos().Marco(QStringLiteral("Centro de Costos"));
    // The globals of the last case still hold, so the orders are I, C, M, A: index 2 is M, and
    // index 1 is C, which brings the first caption back.
    orden->setListIndex(2);
    EXPECT_EQ(centros->title(), QStringLiteral("Area de Negocio"));
    orden->setListIndex(1);
    EXPECT_EQ(centros->title(), QStringLiteral("Centro de Costos"));
}

TEST_P(VentanaListadosNovedades, CadaRangoContableAbreSuConsultaYCopiaElDesde)
{
    // Set before the window is built, since the order M chosen below at index 2 is offered in this
    // mode.
    DatosGenerales.ImpProv = QStringLiteral("C");
    QStringList pedidos;
    // Stands in for the lookup window. CodigoConsulta carries the question in and the answer out:
    // the dialog notes the code it was opened with, leaves 1101 in its place and accepts.
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"), [&pedidos](QWidget *padre) {
        auto *d = new QDialog(padre);
        // The zero timer fires when the event loop next turns, after this function has handed the
        // dialog over. With the dialog as context, the call is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, d, [d, &pedidos] {
            pedidos << CodigoConsulta;
            CodigoConsulta = QStringLiteral("1101");
            d->accept();
        });
        return d;
    });
    FRMListadosNovedades v;
    v.show();
    elijoTipo(v, "I");
    auto *orden = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    const auto campo = [&v](const char *nombre) {
        return v.Campos().Control<EditTexto>(QLatin1String(nombre));
    };
    QTest::mouseClick(campo("TXTImputacion0"), Qt::RightButton);
    QTest::mouseClick(campo("TXTCostos1"), Qt::RightButton);
    // With order M the same cost-centre fields ask for AN instead of CC.
    orden->setListIndex(2);
    QTest::mouseClick(campo("TXTCostos0"), Qt::RightButton);
    EXPECT_EQ(pedidos,
              (QStringList{QStringLiteral("CTA"), QStringLiteral("CC"), QStringLiteral("AN")}));
    EXPECT_EQ(campo("TXTImputacion0")->text(), QStringLiteral("1101"));
    EXPECT_EQ(campo("TXTCostos1")->text(), QStringLiteral("1101"));
    // The registered function refers to the local list of requests, so it must not remain after
    // this test.
    Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
    // A value other than the 1101 of the lookup, so the double click is seen to copy what the
    // lower field holds now.
    campo("TXTImputacion0")->setText(QStringLiteral("41"));
    QTest::mouseDClick(campo("TXTImputacion1"), Qt::LeftButton);
    EXPECT_EQ(campo("TXTImputacion1")->text(), QStringLiteral("41"));
    const ListadosNovedades::Pedido p = v.Pedido();
    EXPECT_EQ(p.orden, QStringLiteral("M"));
    EXPECT_EQ(p.desdeCuenta, QStringLiteral("41"));
    EXPECT_EQ(p.hastaCuenta, QStringLiteral("41"));
    EXPECT_EQ(p.desdeCentro, QStringLiteral("1101"));
}

TEST_P(VentanaListadosNovedades, LaCorridaPideLaPeliculaYListaSoloLaSuya)
{
    // With this NMOD the run asks for a film before listing; SetUp leaves it blank.
    DatosGenerales.NMOD = QStringLiteral("GUXO");
    TextosDePrueba textos;
    // Blanks and lower case on purpose: the heading must show PELI1, so the answer is trimmed and
    // put in capitals.
    textos.respuestas << QStringLiteral(" peli1 ");
    FRMListadosNovedades v;
    const QString listado = m_dir.filePath(QStringLiteral("novedades.txt"));
    // Prepared before Acepto, because the output dialog appears during that call and has to be
    // answered from within it.
    alMostrarse<FRMSalida>([listado](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Acepto();
    // An ASSERT, since the next lines read the first request.
    ASSERT_EQ(textos.pedidos.size(), 1);
    EXPECT_EQ(textos.pedidos[0].texto, QStringLiteral("Ingrese el Nombre de la Pelicula a Listar"));
    EXPECT_EQ(textos.pedidos[0].titulo, QStringLiteral("Pelicula"));
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral(" - Pelicula : PELI1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0001-00000001"))) << texto.toStdString();
    // This voucher has the same date, code and supplier as the other, but its XFILLER is OTRA.
    EXPECT_FALSE(texto.contains(QStringLiteral("0001-00000002"))) << texto.toStdString();
    // Once the run ends the window is ready for another: no longer in process, its controls
    // enabled.
    EXPECT_FALSE(v.EnProceso());
    EXPECT_TRUE(v.Campos().Control(QStringLiteral("COMTipo"))->isEnabled());
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadosNovedades);

} // namespace
