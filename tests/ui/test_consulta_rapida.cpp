// The quick lookup by name under an entry field: how its row is chosen, and how it closes.

#include "BrowseGrid.h"
#include "EmpresaDePrueba.h"
#include "FocoDePrueba.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaMaestros.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// A window with a supplier field, the field after it and the lookup under the first; it notes
// the texts its field is left with by Enter.
class VentanaConConsultaRapida final : public QWidget, public VentanaConEnter
{
public:
    VentanaConConsultaRapida() : m_campo(new QLineEdit), m_siguiente(new QLineEdit)
    {
        auto *columna = new QVBoxLayout(this);
        columna->addWidget(m_campo);
        columna->addWidget(m_siguiente);
        m_grilla = new BrowseGrid(this);
        m_consulta = &RutinasGrilla::PreparoConsultaRapida(*this, *m_grilla, m_estado, *m_campo);
        resize(600, 400);
    }
    EfectoEnter AlEnter(QWidget *control) override
    {
        if (control == m_campo)
            m_enters << m_campo->text();
        return EfectoEnter::Siguiente;
    }
    // The lookup of the text typed in the field, opened under it.
    bool Busco(const QString &texto)
    {
        m_campo->setText(texto);
        return RutinasGrilla::BuscoPorDescripcion(*this, m_estado, QLatin1Char('P'), *m_campo,
                                                  QStringLiteral("OP"), 0, m_campo->height());
    }

    QLineEdit *m_campo;
    QLineEdit *m_siguiente;
    BrowseGrid *m_grilla = nullptr;
    EstadoGrilla m_estado;
    RutinasGrilla::ConsultaRapida *m_consulta = nullptr;
    QStringList m_enters;
};

class ConsultaRapidaDeCampo : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *s : {"('0000009','Vecino S.A.')", "('0000020','Lejano S.R.L.')"})
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ") +
                    QString::fromLatin1(s));
    }
};

// Enter or a double click on a row puts its code in the field, closes the list, and gives the
// field Enter, which moves on.
TEST_P(ConsultaRapidaDeCampo, ARowChosenByEnterOrADoubleClickGoesToTheFieldAsIfTyped)
{
    const std::pair<const char *, std::function<void(BrowseGrid &)>> formas[] = {
        {"Enter", [](BrowseGrid &g) { QTest::keyClick(g.Vista(), Qt::Key_Return); }},
        {"double click",
         [](BrowseGrid &g) { Q_EMIT g.Vista()->doubleClicked(g.Vista()->model()->index(0, 0)); }},
    };
    for (const auto &[nombre, elijo] : formas) {
        SCOPED_TRACE(nombre);
        VentanaConConsultaRapida v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        ASSERT_TRUE(v.Busco(QStringLiteral("Vec*")));
        ASSERT_TRUE(v.m_grilla->isVisible());
        ASSERT_EQ(v.m_grilla->CantidadFilas(), 1);
        v.m_grilla->setFilaActual(0);
        elijo(*v.m_grilla);
        EXPECT_EQ(v.m_campo->text(), QStringLiteral("0000009"));
        EXPECT_FALSE(v.m_grilla->isVisible());
        EXPECT_EQ(v.m_enters, QStringList{QStringLiteral("0000009")});
        EXPECT_TRUE(v.m_siguiente->hasFocus());
    }
}

// The list closes when the focus leaves it; Cancel closes it too and leaves the field empty for
// another search, but does nothing while the list is hidden.
TEST_P(ConsultaRapidaDeCampo, TheListClosesWhenLeftAndCancelEmptiesTheFieldOnlyWhileItIsShown)
{
    VentanaConConsultaRapida v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    ASSERT_TRUE(v.Busco(QStringLiteral("*")));
    ASSERT_EQ(v.m_grilla->CantidadFilas(), 2);
    v.m_grilla->Vista()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.m_grilla->Vista()->hasFocus(); }));
    v.m_siguiente->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v.m_grilla->isVisible(); }));
    EXPECT_EQ(v.m_campo->text(), QStringLiteral("*"));

    ASSERT_TRUE(v.Busco(QStringLiteral("*S.")));
    v.m_campo->setEnabled(false);
    EXPECT_TRUE(v.m_consulta->CierroSiAbierta());
    EXPECT_FALSE(v.m_grilla->isVisible());
    EXPECT_TRUE(v.m_campo->text().isEmpty());
    EXPECT_TRUE(v.m_campo->isEnabled());
    EXPECT_TRUE(v.m_campo->hasFocus());

    v.m_campo->setText(QStringLiteral("0000020"));
    EXPECT_FALSE(v.m_consulta->CierroSiAbierta());
    EXPECT_EQ(v.m_campo->text(), QStringLiteral("0000020"));
    EXPECT_TRUE(v.m_enters.isEmpty());
}

} // namespace

TMOX_MOTORES_DE_PRUEBA(ConsultaRapidaDeCampo);
