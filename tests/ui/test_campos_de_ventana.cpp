// The conventions that a window's fields share: the calendar, today and the "Fecha inválida"
// check of its dates, the pages of its tab control following the keyboard, and the rules run on
// leaving a field.

#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "FRMCalendario.h"
#include "FocoDePrueba.h"
#include "PuestoDePrueba.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Campos::Tipo;

// Three pages of fields and a cancel button below them; the last page open to the keyboard
// only while `conUltima` is set.
class Paginas final : public QWidget
{
public:
    Paginas() : pestanias(new QTabWidget), cancelar(new QPushButton(QStringLiteral("&Cancelar")))
    {
        setWindowTitle(QStringLiteral("Páginas"));
        const std::vector<std::vector<Campos::Campo>> campos = {
            {{.nombre = QStringLiteral("TXTA"), .etiqueta = QStringLiteral("A")},
             {.nombre = QStringLiteral("TXTFecha"),
              .etiqueta = QStringLiteral("Fecha"),
              .tipo = Tipo::Fecha}},
            {{.nombre = QStringLiteral("TXTImporte"),
              .etiqueta = QStringLiteral("Importe"),
              .tipo = Tipo::Numero,
              .mascara = QStringLiteral("####0.00")},
             {.nombre = QStringLiteral("TXTB"), .etiqueta = QStringLiteral("B")}},
            {{.nombre = QStringLiteral("TXTC"), .etiqueta = QStringLiteral("C")}}};
        for (const auto &c : campos) {
            auto *pagina = new QWidget;
            tablas.push_back(std::make_unique<Campos::Tabla>(pagina, c));
            (new QVBoxLayout(pagina))->addLayout(tablas.back()->Disposicion());
            pestanias->addTab(pagina, QString::number(pestanias->count()));
        }
        auto *todo = new QVBoxLayout(this);
        todo->addWidget(pestanias);
        todo->addWidget(cancelar);
        for (const auto &t : tablas)
            RutinasGenerales::PreparoFechasYNumeros(*this, *t, cancelar);
        RutinasGenerales::PestaniasSiguenAlFoco(
            *pestanias, [this](int pagina) { return pagina != 2 || conUltima; });
    }
    QWidget *campo(const char *nombre) const
    {
        for (const auto &t : tablas)
            if (QWidget *c = t->Control(QString::fromLatin1(nombre)))
                return c;
        return nullptr;
    }

    QTabWidget *pestanias;
    QPushButton *cancelar;
    std::vector<std::unique_ptr<Campos::Tabla>> tablas;
    bool conUltima = false;
};

class CamposDeVentana : public testing::Test
{
protected:
    void SetUp() override
    {
        v.show();
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    QWidget *foco() const { return QApplication::focusWidget(); }

    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
    Paginas v;
};

TEST_F(CamposDeVentana, TheKeyboardCrossesToThePagesItMayEnter)
{
    v.campo("TXTFecha")->setFocus();
    QTest::keyClick(foco(), Qt::Key_Tab);
    EXPECT_EQ(v.pestanias->currentIndex(), 1);
    EXPECT_EQ(foco(), v.campo("TXTImporte"));
    QTest::keyClick(foco(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(v.pestanias->currentIndex(), 0);
    EXPECT_EQ(foco(), v.campo("TXTFecha"));
    // Enter moves on as Tab does.
    RutinasGenerales::PasoSiguienteControl(&v);
    EXPECT_EQ(foco(), v.campo("TXTImporte"));

    // A page the keyboard may not enter is passed over.
    v.campo("TXTB")->setFocus();
    QTest::keyClick(foco(), Qt::Key_Tab);
    EXPECT_EQ(v.pestanias->currentIndex(), 1);
    EXPECT_EQ(foco(), v.cancelar);
    v.conUltima = true;
    v.campo("TXTB")->setFocus();
    QTest::keyClick(foco(), Qt::Key_Tab);
    EXPECT_EQ(v.pestanias->currentIndex(), 2);
    EXPECT_EQ(foco(), v.campo("TXTC"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(CamposDeVentana, ADateTakesTodayTheCalendarAndIsCheckedWhenLeft)
{
    auto *fecha = qobject_cast<EditFecha *>(v.campo("TXTFecha"));
    ASSERT_NE(fecha, nullptr);
    fecha->setFocus();
    QTest::mouseDClick(fecha, Qt::LeftButton);
    EXPECT_EQ(fecha->Valor(), QDate::currentDate());
    EXPECT_EQ(foco(), v.campo("TXTImporte")) << "and on to the next field, on its page";

    bool abierto = false;
    alMostrarse<FRMCalendario>([&abierto](FRMCalendario *c) {
        abierto = true;
        c->Calendar1()->setSelectedDate(QDate(2026, 7, 9));
        c->CMDAceptar()->click();
    });
    QTest::mousePress(fecha, Qt::RightButton);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(fecha->Valor(), QDate(2026, 7, 9));

    // An impossible date is told when the field is left, and takes the focus back.
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    fecha->setFocus();
    fecha->setText(QStringLiteral("31/02/2026"));
    v.campo("TXTA")->setFocus();
    FocoDePrueba::CorroPendientes();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Páginas"));
    EXPECT_EQ(foco(), fecha);
    // Not towards the cancel button, nor for an empty date.
    v.cancelar->setFocus();
    FocoDePrueba::CorroPendientes();
    fecha->setValor(QDate());
    fecha->setFocus();
    v.campo("TXTA")->setFocus();
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(dialogos.mostrados().size(), 1);
}

TEST(CamposDeDialogo, ADateOfAModalWindowIsCheckedWhenLeft)
{
    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
    QDialog d;
    d.setWindowTitle(QStringLiteral("Diálogo"));
    Campos::Tabla tabla(&d, {{.nombre = QStringLiteral("TXTFecha"),
                              .etiqueta = QStringLiteral("Fecha"),
                              .tipo = Tipo::Fecha},
                             {.nombre = QStringLiteral("TXTA"), .etiqueta = QStringLiteral("A")}});
    (new QVBoxLayout(&d))->addLayout(tabla.Disposicion());
    RutinasGenerales::PreparoFechasYNumeros(d, tabla, nullptr);
    d.setModal(true);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(QApplication::activeModalWidget(), &d);
    auto *fecha = qobject_cast<EditFecha *>(tabla.Control(QStringLiteral("TXTFecha")));
    ASSERT_NE(fecha, nullptr);
    fecha->setFocus();
    fecha->setText(QStringLiteral("31/02/2026"));
    tabla.Control(QStringLiteral("TXTA"))->setFocus();
    FocoDePrueba::CorroPendientes();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(QApplication::focusWidget(), fecha);
}

TEST(CamposDeDialogo, ALeaveRuleRunsOnEveryLeavingTheUserMakesAndOnNoOther)
{
    PuestoDePrueba puesto;
    QWidget v;
    auto *a = new QLineEdit(&v);
    auto *b = new QLineEdit(&v);
    auto *c = new QLineEdit(&v);
    auto *disposicion = new QVBoxLayout(&v);
    QStringList dejados;
    for (QLineEdit *campo : {a, b, c}) {
        campo->setObjectName(campo == a   ? QStringLiteral("A")
                             : campo == b ? QStringLiteral("B")
                                          : QStringLiteral("C"));
        disposicion->addWidget(campo);
        RutinasGenerales::AlDejarCampo(*campo, [&dejados, campo, a] {
            dejados << campo->objectName();
            // A refused field takes the focus back, as the windows' checks do.
            if (campo == a && a->text() == QLatin1String("mal"))
                a->setFocus(Qt::OtherFocusReason);
        });
    }
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));

    // Passed over twice, nothing typed: each leaving runs the rule.
    for (int vez = 0; vez < 2; ++vez) {
        a->setFocus(Qt::TabFocusReason);
        QTest::keyClick(a, Qt::Key_Tab);
    }
    EXPECT_EQ(dejados, QStringList({"A", "B", "A"})) << "B is left on the way back to A";
    EXPECT_EQ(QApplication::focusWidget(), b);

    // The focus a rule moves runs no other field's rule.
    a->setText(QStringLiteral("mal"));
    a->setFocus(Qt::TabFocusReason);
    dejados.clear();
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_EQ(dejados, QStringList({"A"}));
    EXPECT_EQ(QApplication::focusWidget(), a);
    a->clear();

    // A field disabled under the focus is not left by the user.
    b->setFocus(Qt::TabFocusReason);
    dejados.clear();
    b->setEnabled(false);
    EXPECT_NE(QApplication::focusWidget(), b);
    EXPECT_TRUE(dejados.isEmpty()) << dejados.join(u' ').toStdString();
    b->setEnabled(true);

    // Another window taking the focus is no leaving either.
    c->setFocus(Qt::TabFocusReason);
    dejados.clear();
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    EXPECT_TRUE(dejados.isEmpty()) << dejados.join(u' ').toStdString();
}

// Fields taller than their window scroll; one given the focus from code, as a check that refuses
// its value gives it, comes into view, as one reached by Tab does.
// A long text the program puts in a field shows from its beginning; in the field the user is
// typing in, the cursor stays at the end of what was put.
TEST_F(CamposDeVentana, ATextPutInAFieldShowsItsBeginningUnlessTheUserIsInIt)
{
    const QString largo = QStringLiteral("Botín de seguridad puntera de acero, talle especial");
    Campos::Tabla &primera = *v.tablas[0];
    auto *a = qobject_cast<QLineEdit *>(primera.Control(QStringLiteral("TXTA")));
    ASSERT_NE(a, nullptr);
    v.campo("TXTFecha")->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return foco() == v.campo("TXTFecha"); }));
    primera.setValor(QStringLiteral("TXTA"), largo);
    EXPECT_EQ(a->cursorPosition(), 0);
    a->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return foco() == a; }));
    primera.setValor(QStringLiteral("TXTA"), largo);
    EXPECT_EQ(a->cursorPosition(), largo.size());
}

TEST(CamposDesplazables, AFieldGivenTheFocusIsScrolledIntoView)
{
    QWidget ventana;
    auto *contenido = new QWidget;
    auto *columna = new QVBoxLayout(contenido);
    QList<QLineEdit *> campos;
    for (int i = 0; i < 40; ++i)
        columna->addWidget(campos.emplace_back(new QLineEdit));
    QScrollArea *area = Campos::Desplazable(contenido);
    (new QVBoxLayout(&ventana))->addWidget(area);
    ventana.resize(300, 200);
    ASSERT_TRUE(FocoDePrueba::Activa(ventana));
    const auto aLaVista = [area](QWidget *campo) {
        const QRect donde(campo->mapTo(area->viewport(), QPoint(0, 0)), campo->size());
        return area->viewport()->rect().contains(donde);
    };
    ASSERT_FALSE(aLaVista(campos.last()));
    campos.last()->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(aLaVista(campos.last()));
    campos.first()->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(aLaVista(campos.first()));
}

} // namespace
