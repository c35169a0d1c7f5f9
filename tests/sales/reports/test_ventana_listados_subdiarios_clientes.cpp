// The customer books window: it opens on the VAT book in local currency with every code kept in
// either book, the date totals ticked but at BROX, the legend option as the general data keeps
// it and the run of B invoices offered only where letters number apart; the subledger clears and
// disables the VAT book's options; reversed dates stop before the output is asked; a run
// completes the "to" customer in its field and keeps the legend option by changing that one
// position of its row alone.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMListadosSubdiariosClientes.h"
#include "FRMSalida.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// Drives the customer books window without a user and judges it by its results: the request it
// builds, the state of its controls, the messages it raises, the text it prints and the row it
// writes back. The fixture first fills a test company with voucher codes, a customer and one
// invoice, and sets the global general data that decides the starting options, so this must
// precede the window's construction. The tests then change controls by name through Campos and
// read the effect through Pedido, or call Acepto and deal with the output dialog. TearDown
// restores the global data, which outlives each test.
class VentanaListadosSubdiariosClientes : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy is taken before the assignments below; taken later, TearDown would restore the
        // test's values instead of the earlier ones.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.VariosUnica = QStringLiteral("N");
        DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);
        // An invoice kept in the VAT book (position 26), a credit note kept in the subledger
        // alone (position 65), a payment order in neither.
        for (const auto &[codigo, descripcion, clase, iva, cliente] :
             {std::tuple{"FA", "Factura", "FC", 'S', 'N'},
              std::tuple{"NC", "Nota Credito", "NC", 'N', 'S'},
              std::tuple{"OP", "Orden de Pago", "FC", 'N', 'N'}}) {
            // Positions in the row count from 1 and string indexes from 0, so position 26 is f[25]
            // and position 65 is f[64]. The row starts as 100 blanks so that both indexes exist.
            QString f(100, QLatin1Char(' '));
            f.replace(0, 15, QString::fromLatin1(descripcion).leftJustified(15));
            f.replace(15, 2, QLatin1String(clase));
            f[25] = QLatin1Char(iva);
            f[64] = QLatin1Char(cliente);
            // The description, class and two book flags go both into the fixed row and into
            // columns of their own, so the two forms agree. ALFA11 is the literal '+', which is
            // why seven columns take six bound values.
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02,ALFA05,ALFA11,"
                               "ALFA13) VALUES (?,?,?,?,?,'+',?)"),
                QVariantList{QString(QStringLiteral("SI121") + QLatin1String(codigo)), f,
                             QString::fromLatin1(descripcion), QString::fromLatin1(clase),
                             QString(QLatin1Char(iva)), QString(QLatin1Char(cliente))}));
        }
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,CUIT) VALUES "
                               "('0012345','CLIENTE UNO','RI','30-11111111-1')"));
        // The issue date falls inside the March period set above, so a run with the default dates
        // finds this invoice. Its total of 121 is the base of 100 plus 21 of IVA.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,"
                           "NROREALCLI,FECEMISION,TOTALML,GRAVT1ML,IVAT1ML,SIGNO,SIGNOSALDO) "
                           "VALUES ('0012345','000100000001','FA','A','000100000001','0012345',"
                           "?,121,100,21,1,1)"),
            QVariantList{QDate(2026, 3, 10)}));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }
    // The general data's row of the legend, with other settings around its position.
    void filaLeyenda(QChar leyenda)
    {
        // The legend option is index 89, position 90 of the row. The text at the front gives the
        // last test something to lose if the whole row were rewritten.
        QString f = QStringLiteral("OTROS DATOS DE LA EMPRESA").leftJustified(100);
        f[89] = leyenda;
        ASSERT_FALSE(RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI00106"), f).isEmpty());
    }
    bool marcada(const FRMListadosSubdiariosClientes &v, const char *nombre) const
    {
        return v.Campos().Control<QCheckBox>(QLatin1String(nombre))->isChecked();
    }
    // The word "struct" is needed: the global variable has the same name as its type and hides it,
    // so the plain name would mean the variable.
    struct DatosGenerales m_datos;
    QTemporaryDir m_dir;
};

TEST_P(VentanaListadosSubdiariosClientes, AbreSobreElLibroDeIvaConLosCodigosDeAmbosLibros)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMListadosSubdiariosClientes")));
    // The stored 'N' must be in the table before the window opens; it is what makes leyendaAnulado
    // false below.
    filaLeyenda(QLatin1Char('N'));
    FRMListadosSubdiariosClientes v;
    v.show();
    const ListadosSubdiariosClientes::Pedido p = v.Pedido();
    EXPECT_EQ(p.tipo, QStringLiteral("I"));
    EXPECT_EQ(p.moneda, QStringLiteral("1"));
    EXPECT_EQ(p.desde, QDate(2026, 3, 1));
    EXPECT_EQ(p.hasta, QDate(2026, 3, 31));
    // OP is left out because neither of its flags is 'S'. One flag is enough: FA has just the
    // first and NC just the second.
    EXPECT_EQ(p.codigos, (QStringList{QStringLiteral("FA"), QStringLiteral("NC")}));
    EXPECT_TRUE(p.sucursal.isEmpty());
    EXPECT_EQ(p.comprobantes, QStringLiteral("T"));
    EXPECT_TRUE(p.totalesFecha);
    EXPECT_FALSE(p.leyendaAnulado);
    EXPECT_EQ(p.nivel, 1);
    // Qt reports a child as visible only while its window is shown, so this check depends on the
    // show() above.
    EXPECT_TRUE(v.Campos().Control(QStringLiteral("CHKAcumula"))->isVisible());
}

TEST_P(VentanaListadosSubdiariosClientes, LasOpcionesDeArranqueSegunInstalacionYPais)
{
    // The rows show what decides each option. CHKAcumula is hidden by a VariosUnica of "S" or by
    // the countries P, B, U and R, while Z behaves like no country. The legend is ticked for 'S'
    // and also for a blank, and cleared by 'N'.
    const struct
    {
        const char *pais, *unica, *instalacion;
        QChar leyenda;
        bool acumula, totales, conLeyenda;
    } casos[] = {{"", "N", "", QLatin1Char(' '), true, true, true},
                 {"", "S", "BROX", QLatin1Char('S'), false, false, true},
                 {"P", "N", "", QLatin1Char('N'), false, true, false},
                 {"B", "N", "", QLatin1Char(' '), false, true, true},
                 {"U", "N", "", QLatin1Char(' '), false, true, true},
                 {"R", "N", "", QLatin1Char(' '), false, true, true},
                 {"Z", "N", "", QLatin1Char(' '), true, true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.pais << c.unica << c.instalacion);
        // Each case sets the globals and the stored row first and builds a new window afterwards,
        // because the options are settled as the window opens.
        DatosGenerales.PAIS = QLatin1String(c.pais);
        DatosGenerales.VariosUnica = QLatin1String(c.unica);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        filaLeyenda(c.leyenda);
        FRMListadosSubdiariosClientes v;
        v.show();
        EXPECT_EQ(v.Campos().Control(QStringLiteral("CHKAcumula"))->isVisible(), c.acumula);
        EXPECT_EQ(marcada(v, "CHKTotalesFecha"), c.totales);
        EXPECT_EQ(marcada(v, "CHKCompAnulado"), c.conLeyenda);
        const auto opciones = v.Campos()
                                  .Control<ListaOpciones>(QStringLiteral("OPTTipo"))
                                  ->findChildren<QRadioButton *>();
        // A fatal check, since front() on an empty list is undefined.
        ASSERT_EQ(opciones.size(), 2);
        EXPECT_EQ(opciones.front()->text(), QLatin1String(c.pais) == QLatin1String("R")
                                                ? QStringLiteral("Registro de Ventas")
                                                : QStringLiteral("Subdiario de Ventas-I.V.A."));
    }
}

TEST_P(VentanaListadosSubdiariosClientes, ElSubdiarioApagaLasOpcionesDelLibroDeIva)
{
    FRMListadosSubdiariosClientes v;
    v.show();
    // The boxes are ticked first so that the change of book has something to clear; otherwise the
    // later checks would pass on a window that cleared nothing.
    for (const char *nombre : {"CHKResumen", "CHKResumenOP", "CHKAcumula"})
        v.Campos().Control<QCheckBox>(QLatin1String(nombre))->setChecked(true);
    v.Campos().setValor(QStringLiteral("COMComprobante"), QStringLiteral("B"));
    EXPECT_EQ(v.Pedido().comprobantes, QStringLiteral("B"));
    EXPECT_TRUE(v.Pedido().acumula && v.Pedido().resumenOperacion);
    auto *tipo = v.Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"));
    // Index 1 is the subledger, type "P", and index 0 the VAT book, type "I". The comprobantes
    // choice falls back from "B" to "T" along with the boxes.
    tipo->setListIndex(1);
    ListadosSubdiariosClientes::Pedido p = v.Pedido();
    EXPECT_EQ(p.tipo, QStringLiteral("P"));
    EXPECT_FALSE(p.acumula || p.resumenOperacion || p.resumenComprobante);
    EXPECT_EQ(p.comprobantes, QStringLiteral("T"));
    EXPECT_FALSE(v.Campos().Marco(QStringLiteral("Resúmenes"))->isEnabled());
    EXPECT_FALSE(v.Campos().Marco(QStringLiteral("C&omprobantes"))->isEnabled());
    EXPECT_FALSE(v.Campos().Control(QStringLiteral("CHKCompAnulado"))->isEnabled());
    // Going back enables the frames again but does not bring back the ticks: what the subledger
    // cleared stays cleared.
    tipo->setListIndex(0);
    p = v.Pedido();
    EXPECT_FALSE(p.acumula || p.resumenOperacion || p.resumenComprobante);
    EXPECT_TRUE(v.Campos().Marco(QStringLiteral("Resúmenes"))->isEnabled());
    EXPECT_TRUE(v.Campos().Control(QStringLiteral("CHKAcumula"))->isEnabled());
}

TEST_P(VentanaListadosSubdiariosClientes, FechasInvertidasNoPreguntanLaSalida)
{
    FRMListadosSubdiariosClientes v;
    v.show();
    // 1 April is one day after the "to" date of 31 March that the fixture gives as the default.
    v.Campos().Control<EditFecha>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2026, 4, 1));
    bool preguntada = false;
    QTimer vigia;
    // If the output dialog did open, its modal loop would block Acepto for good. The timer keeps
    // firing inside that loop, notes the dialog and cancels it, so the test fails instead of
    // hanging.
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [&preguntada] {
        if (auto *s = qobject_cast<FRMSalida *>(QApplication::activeModalWidget())) {
            preguntada = true;
            s->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
        }
    });
    vigia.start(10);
    v.Acepto();
    EXPECT_FALSE(preguntada);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    auto *hasta = v.Campos().Control<EditFecha>(QStringLiteral("TXTHastaFecha"));
    // Focus arrives through the event loop, so the check waits for it rather than reading it at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([hasta] { return hasta->hasFocus(); }));
}

TEST_P(VentanaListadosSubdiariosClientes, UnaCorridaCompletaElClienteYGuardaSoloLaLeyenda)
{
    filaLeyenda(QLatin1Char('S'));
    FRMListadosSubdiariosClientes v;
    v.show();
    // The leading blank is deliberate: the "from" field must come back trimmed, as "0012".
    v.Campos().Control<EditTexto>(QStringLiteral("TXTCampo0"))->setText(QStringLiteral(" 0012"));
    v.Campos().Control<EditTexto>(QStringLiteral("TXTCampo1"))->setText(QStringLiteral("0012"));
    v.Campos().Control<QCheckBox>(QStringLiteral("CHKCompAnulado"))->setChecked(false);
    // Meanwhile another workstation changes the row's other settings.
    QString otra = QStringLiteral("DATOS CAMBIADOS EN OTRO PUESTO").leftJustified(100);
    // Written after the window opened, so a window that saved the row as it first read it would
    // undo this change.
    otra[89] = QLatin1Char('S');
    ASSERT_FALSE(RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI00106"), otra).isEmpty());
    const QString listado = m_dir.filePath(QStringLiteral("subdiario.txt"));
    // Registered before Acepto, which does not return until the dialog has been answered.
    alMostrarse<FRMSalida>([listado](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Acepto();
    EXPECT_EQ(v.Campos().Control<EditTexto>(QStringLiteral("TXTCampo0"))->text(),
              QStringLiteral("0012"));
    // The "to" value is filled with z up to the seven characters of a customer number. Thus
    // 0012345 falls between 0012 and 0012zzz, while a bare 0012 as upper limit would leave it out.
    EXPECT_EQ(v.Campos().Control<EditTexto>(QStringLiteral("TXTCampo1"))->text(),
              QStringLiteral("0012zzz"));
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Desde-Hasta Cliente  : 0012 - 0012zzz")))
        << texto.toStdString();
    // The stored number 000100000001 is printed as four digits, a dash and eight digits; finding
    // it proves the completed range reached the query.
    EXPECT_TRUE(texto.contains(QStringLiteral("0001-00000001"))) << texto.toStdString();
    // The expected row is the other workstation's text with index 89 turned to 'N', compared whole
    // so that a change at any other position shows.
    QString esperada = otra;
    esperada[89] = QLatin1Char('N');
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")), esperada);
}

// Bodies declared with TEST_P do not run until they are instantiated; this line does it for the
// fixture.
TMOX_MOTORES_DE_PRUEBA(VentanaListadosSubdiariosClientes);

} // namespace
