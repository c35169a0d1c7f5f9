// The customer projection window on each engine: it opens with today's reference date and the
// first projection analysis, reloads the analyses of the other family with the kind, asks for an
// analysis before anything else, keeps a seller-bound user to his seller, and lists the open
// vouchers of the seller range into the output chosen.

#include "ComboMultiColumna.h"
#include "CuentasDePrueba.h"
#include "DefinicionesOtros.h"
#include "EditTexto.h"
#include "FRMProyeccionCtaCteClientes.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <tuple>

namespace {

// Drives the customer projection window through its own controls against rows stored in a test
// company. SetUp saves one analysis per family and two customers with one open voucher each, of
// different amounts, so the amounts in a listing tell which customers it took. The cases that need
// output build the window, set its options and call listo, which answers the output dialog and
// returns the text written. The other cases look at the controls, or call Acepto themselves to see
// it refused.
class VentanaProyeccionClientes : public CuentasDePrueba
{
protected:
    void SetUp() override
    {
        CuentasDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the rows below would be written with no company ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The families get different codes, 01 and 02, so the code in COMAnalisis tells which
        // family the window loaded.
        for (const auto &[familia, codigo, descripcion, titulo] :
             {std::tuple{"SI221", "01", "Proyeccion", "A 30 Dias"},
              std::tuple{"SI231", "02", "Antiguedad", "Hasta 30"}}) {
            DefinicionesOtros::Grupo g;
            g.codigo = QLatin1String(codigo);
            g.descripcion = QLatin1String(descripcion);
            g.columnas[0] = {QStringLiteral("30"), QLatin1String(titulo)};
            ASSERT_TRUE(DefinicionesOtros::GraboGrupo(QLatin1String(familia), g, QString()));
        }
        // The seller case and the collector case both rely on 007 going with the first customer
        // and 008 with the second.
        cliente("0000001", "UNO", "007");
        cliente("0000002", "DOS", "008");
        const QDate hoy = QDate::currentDate();
        // SALDOML equals TOTALML, so both vouchers are wholly open: 500 for customer 0000001 and
        // 777 for 0000002.
        for (const auto &[parte, cabeza, monto] : {std::tuple{"0000001", "000100000001", 500.0},
                                                   std::tuple{"0000002", "000100000002", 777.0}})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTACLI (CLIENTE,NROINTERNO,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,CONDCOMPRA,FECEMISION,FECVENC,NROREAL,MONEDAORIG,"
                               "LETRA,TOTALML,SALDOML) VALUES (?,?,?,'FA','000000000000','FA',"
                               "'01',?,?,?,'L','A',?,?)"),
                {QLatin1String(parte), QLatin1String(cabeza), QLatin1String(cabeza), hoy,
                 hoy.addDays(10), QLatin1String(cabeza), monto, monto}));
    }
    // What the window lists into a text file; empty when it left none.
    QString listo(FRMProyeccionCtaCteClientes &v)
    {
        // A file left by an earlier listing would otherwise be read as the result of this one.
        QFile::remove(m_ruta);
        // The handler must be set before Acepto, which brings the dialog up; it keeps its own copy
        // of the path.
        alMostrarse<FRMSalida>([ruta = m_ruta](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
            s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(ruta);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        v.Acepto();
        QFile f(m_ruta);
        // Reading the bytes as Latin-1 lets accented titles such as "Proyección" be compared
        // directly.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_P(VentanaProyeccionClientes, OpensWithTodayAndReloadsTheAnalysesWithTheKind)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMProyeccionCtaCteClientes")));
    FRMProyeccionCtaCteClientes v;
    Campos::Tabla &c = v.Campos();
    EXPECT_EQ(c.Valor(QStringLiteral("TXTFechaRef")).toDate(), QDate::currentDate());
    EXPECT_EQ(c.Valor(QStringLiteral("COMAnalisis")).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(c.Control<ListaOpciones>(QStringLiteral("OPTOrden"))->ListCount(), 5);
    // The combo is read right after this, so the reload must be done by the time setListIndex
    // returns.
    c.Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
    EXPECT_EQ(c.Valor(QStringLiteral("COMAnalisis")).toString().trimmed(), QStringLiteral("02"));
    v.adjustSize();
    EXPECT_LE(v.sizeHint().height(), 700);
}

TEST_P(VentanaProyeccionClientes, WithoutAnAnalysisTheFocusGoesToItAndNothingIsAsked)
{
    // Only the second family is emptied: the window still opens with an analysis and loses it when
    // the kind changes.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI231%'"));
    FRMProyeccionCtaCteClientes v;
    // A widget of a hidden window cannot hold the focus checked below.
    v.show();
    v.Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
    bool preguntada = false;
    // Should the dialog appear, it is noted and closed, so the case fails on the flag and does not
    // wait on an open dialog.
    alMostrarse<FRMSalida>([&preguntada](FRMSalida *s) {
        preguntada = true;
        s->close();
    });
    v.Acepto();
    QWidget *analisis = v.Campos().Control(QStringLiteral("COMAnalisis"));
    EXPECT_TRUE(QTest::qWaitFor([analisis] { return analisis->hasFocus(); }));
    EXPECT_FALSE(preguntada);
    // The answer for the output options is still waiting: they were never asked.
    EXPECT_EQ(DescartoRespuestasPendientes(), 1);
    EXPECT_FALSE(QFile::exists(m_ruta));
}

TEST_P(VentanaProyeccionClientes, ASellerBoundUserListsHisOwnCustomersOnly)
{
    PerfilUsuario = QStringLiteral("ANA      ") + QString(8, u' ') + QStringLiteral("007");
    FRMProyeccionCtaCteClientes v;
    // The profile is global. Clearing it once the window is built shows that the seller limit was
    // taken at construction, and leaves later cases unbound.
    PerfilUsuario.clear();
    for (const char *campo : {"TXTCampo6", "TXTCampo7"}) {
        auto *t = v.Campos().Control<EditTexto>(QLatin1String(campo));
        EXPECT_EQ(t->text(), QStringLiteral("007"));
        EXPECT_FALSE(t->isEnabled());
    }
    const QString texto = listo(v);
    EXPECT_TRUE(texto.contains(QStringLiteral("Proyección de Cuentas Corrientes ordenado por "
                                              "Numero")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Desde-Hasta Vendedor     : 007 - 007")));
    EXPECT_TRUE(texto.contains(QStringLiteral("500,00"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("777,00"))) << texto.toStdString();
}

TEST_P(VentanaProyeccionClientes, TheCollectorOrderAndTheDeliveryDateReachTheListing)
{
    // Only the voucher of customer 0000002 gets a delivery date, so the option checked below
    // separates the two.
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECENTREGA) VALUES "
                           "('0000002','000100000002','FA','") +
            QDate::currentDate().toString(Qt::ISODate) + QStringLiteral("')"));
    FRMProyeccionCtaCteClientes v;
    // Indexes start at 0, so 4 is the last of the five orders.
    v.Campos().Control<ListaOpciones>(QStringLiteral("OPTOrden"))->setListIndex(4);
    v.Campos().Control<QCheckBox>(QStringLiteral("CHKFechaEntrega"))->setChecked(true);
    const QString texto = listo(v);
    EXPECT_TRUE(texto.contains(QStringLiteral("ordenado por Cobrador")));
    EXPECT_TRUE(texto.contains(QStringLiteral(" TOTAL COBRADOR 008"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CV F.Ent.")));
    // The voucher without its delivery row is left out.
    EXPECT_FALSE(texto.contains(QStringLiteral("500,00"))) << texto.toStdString();
}

TMOX_MOTORES_DE_PRUEBA(VentanaProyeccionClientes);

} // namespace
