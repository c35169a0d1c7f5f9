// The masters window by side: the customers' order by seller, their seller range, state and
// service options, which the suppliers' window hides; a third line offered only with auxiliary
// fields; the master and labels options turning each other off; an empty start date accepted;
// and a labels run keeping the format chosen alone in the general data's row.

#include "ConsultaFalsa.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMListadoProvCli.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasInterfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// Opens the window that asks for the customers' or suppliers' listings, finds its controls by name
// through Campos() and compares what they show with the request that Pedido() returns. One test
// goes on through Acepto() to a labels file and then reads back the stored row that the run
// updates. SetUp adds the one customer whose address the labels test looks for. Each window takes
// its side from ParametroFormulario and reads stored rows as it is built, so rows are written
// before abro() is called.
class VentanaListadoProvCli : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL) VALUES ('0000001','CLIENTE UNO','CALLE 1','ROSARIO',"
                               "'2000')"));
    }
    // The window is returned already shown because the tests use isVisible(), which is false for
    // every child of a hidden window. The check on the global makes sure that the constructor has
    // taken the side letter and left nothing for the next window.
    std::unique_ptr<FRMListadoProvCli> abro(const char *lado)
    {
        ParametroFormulario = QLatin1String(lado);
        auto v = std::make_unique<FRMListadoProvCli>();
        EXPECT_TRUE(ParametroFormulario.isEmpty());
        v->show();
        return v;
    }
    // Reads the captions from the radio buttons inside the named option list, in the order
    // findChildren() gives them. The tests compare the whole list, so both a missing option and a
    // changed order are caught.
    static QStringList opciones(const FRMListadoProvCli &v, const char *nombre)
    {
        QStringList t;
        for (const QRadioButton *b : v.Campos()
                                         .Control<ListaOpciones>(QLatin1String(nombre))
                                         ->findChildren<QRadioButton *>())
            t << b->text();
        return t;
    }
    QTemporaryDir m_dir;
};

TEST_P(VentanaListadoProvCli, CadaLadoConSusOpciones)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMListadoProvCli")));
    const auto clientes = abro("C");
    EXPECT_EQ(clientes->windowTitle(), QStringLiteral("Listados de Clientes"));
    EXPECT_EQ(opciones(*clientes, "OPTOrden"),
              (QStringList{"Número", "Razón Social", "Agrupamiento", "Vendedor"}));
    EXPECT_TRUE(clientes->Campos().Marco(QStringLiteral("Número de Vendedor"))->isVisible());
    EXPECT_TRUE(clientes->Campos().Marco(QStringLiteral("Número de Cliente"))->isVisible());
    const ListadoProvCli::Pedido p = clientes->Pedido();
    EXPECT_EQ(p.lado, ListadoProvCli::Lado::Cliente);
    EXPECT_EQ(p.tipo, QStringLiteral("M"));
    EXPECT_EQ(p.estado, QStringLiteral("A"));
    EXPECT_FALSE(p.servicios);
    // The start date begins empty and the end date far ahead, so an untouched window sets no lower
    // limit.
    EXPECT_FALSE(p.desde.isValid());
    EXPECT_EQ(p.hasta, QDate(2050, 12, 31));
    // Without auxiliary fields two lines a party at the most.
    EXPECT_EQ(clientes->Campos().Control<QSpinBox>(QStringLiteral("SPNLineas"))->maximum(), 2);

    const auto proveedores = abro("P");
    EXPECT_EQ(proveedores->windowTitle(), QStringLiteral("Listados de Proveedores"));
    EXPECT_EQ(opciones(*proveedores, "OPTOrden"),
              (QStringList{"Número", "Razón Social", "Agrupamiento"}));
    EXPECT_FALSE(proveedores->Campos().Marco(QStringLiteral("Número de Vendedor"))->isVisible());
    EXPECT_FALSE(proveedores->Campos().Control(QStringLiteral("OPTEstado"))->isVisible());
    EXPECT_FALSE(proveedores->Campos().Marco(QStringLiteral("Servicios"))->isVisible());
    EXPECT_TRUE(proveedores->Campos().Marco(QStringLiteral("Número de Proveedor"))->isVisible());
    EXPECT_EQ(proveedores->Pedido().lado, ListadoProvCli::Lado::Proveedor);

    // With an auxiliary field stored, a window opened from now on allows three lines instead of
    // two. The limit is checked on a new window because the row has to exist when it is built.
    filaTablas(QStringLiteral("SI511C01"), QStringLiteral("Color").leftJustified(20) + "A10");
    EXPECT_EQ(abro("C")->Campos().Control<QSpinBox>(QStringLiteral("SPNLineas"))->maximum(), 3);
}

TEST_P(VentanaListadoProvCli, MaestroYEtiquetasSeApaganEntreSi)
{
    const auto v = abro("C");
    QWidget *lineas = v->Campos().Control(QStringLiteral("SPNLineas"));
    QWidget *formato = v->Campos().Control(QStringLiteral("OPTEtiquetas"));
    auto *servicios = v->Campos().Control<QCheckBox>(QStringLiteral("CHKFacServ"));
    QWidget *fecha = v->Campos().Control(QStringLiteral("TXTFecUtFac"));
    EXPECT_TRUE(lineas->isEnabled());
    // The three are joined with "or" under a single false, so one control enabled by mistake is
    // enough to fail. The same form is used after going back to the master.
    EXPECT_FALSE(formato->isEnabled() || servicios->isEnabled() || fecha->isEnabled());
    v->Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
    EXPECT_FALSE(lineas->isEnabled());
    EXPECT_TRUE(formato->isEnabled() && servicios->isEnabled());
    // The date depends on two choices: the labels enable the services box, and ticking that box
    // enables the date.
    servicios->setChecked(true);
    EXPECT_TRUE(fecha->isEnabled());
    EXPECT_TRUE(v->Pedido().servicios);
    // Going back to the master has to remove the tick as well as disable the box; a tick left on
    // would still travel in the request although the user could no longer change it.
    v->Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(0);
    EXPECT_FALSE(servicios->isChecked() || servicios->isEnabled() || fecha->isEnabled());
}

TEST_P(VentanaListadoProvCli, EtiquetasGuardanSuFormatoSinTocarElRestoDeLaFila)
{
    // The text takes the first 25 of 100 characters, so index 27, where the format is kept, is
    // blank to begin with. The window has to read that blank as format "1".
    QString fila = QStringLiteral("OTROS DATOS DE LA EMPRESA").leftJustified(100);
    ASSERT_FALSE(RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI00106"), fila).isEmpty());
    const auto v = abro("C");
    EXPECT_EQ(v->Pedido().formatoEtiquetas, QStringLiteral("1"));
    v->Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
    v->Campos().Control<ListaOpciones>(QStringLiteral("OPTEtiquetas"))->setListIndex(1);
    const QString listado = m_dir.filePath(QStringLiteral("etiquetas.txt"));
    // Registered before Acepto(), because the output window appears during that call and this
    // handler fills it in and accepts it. The path is captured by value, so the handler does not
    // depend on the local variable.
    alMostrarse<FRMSalida>([listado](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(listado);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    // The start date left empty.
    v->Acepto();
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The postal code and the town come from the customer inserted in SetUp, so finding them
    // together shows that the labels, and not the master, were listed.
    EXPECT_TRUE(QString::fromLatin1(f.readAll()).contains(QStringLiteral("(2000) - ROSARIO")));
    // Choosing entry 1 stores a "2" at index 27. The expected row is the original with that one
    // character changed, and comparing it whole shows that the other 99 were left as they were.
    fila[27] = QLatin1Char('2');
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")), fila);
    // The next window, of either side, opens on it.
    EXPECT_EQ(abro("P")->Pedido().formatoEtiquetas, QStringLiteral("2"));
}

TEST_P(VentanaListadoProvCli, LasConsultasLlenanLosRangosConElNombreOElCodigo)
{
    ConsultaFalsa general(QStringLiteral("FRMConsulta"), [] { VentanasInterfaz::Registro(); });
    const auto v = abro("C");
    const auto campo = [&v](int n) {
        return v->Campos().Control<QLineEdit>(QStringLiteral("TXTCampo%1").arg(n));
    };
    // A name field takes the party's name, a grouping field its code, a seller field the
    // seller's code.
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("Cliente Siete").leftJustified(200);
    // Each row gives the field, the code the look-up answers with and the text expected. The first
    // two answer with the same "0000007" while the name is at hand, so the field alone decides: 3
    // shows the name and 4 the code.
    for (const auto &[n, respuesta, texto] :
         {std::tuple{3, "0000007", "Cliente Siete"}, std::tuple{4, "0000007", "0000007"},
          std::tuple{6, "002", "002"}}) {
        SCOPED_TRACE(n);
        general.respondo(QLatin1String(respuesta));
        QTest::mousePress(campo(n), Qt::RightButton);
        EXPECT_EQ(campo(n)->text(), QLatin1String(texto));
    }
    // The letter sent tells which look-up was asked for: the party's for fields 3 and 4, the
    // sellers' for field 6.
    EXPECT_EQ(general.pedidos(),
              (QStringList{QStringLiteral("C/"), QStringLiteral("C/"), QStringLiteral("V/")}));
    // The request is read as well as the fields, to show that each text reaches its own end of a
    // range: the upper name, the lower grouping and the lower seller.
    const ListadoProvCli::Pedido p = v->Pedido();
    EXPECT_EQ(p.hastaNombre, QStringLiteral("Cliente Siete"));
    EXPECT_EQ(p.desdeAgrupa, QStringLiteral("0000007"));
    EXPECT_EQ(p.desdeVendedor, QStringLiteral("002"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadoProvCli);

} // namespace
