// The form kit of record windows: a field table bound to a record class, checked, saved and
// deleted in one transaction, and moved through in key order.

#include "Conexiones.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FormularioRegistro.h"
#include "PuestoDePrueba.h"
#include "Recordset.h"
#include "RegistroBase.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A small master table of the tests' own.
class ClsMaestro final : public RegistroBase
{
public:
    ClsMaestro()
        : RegistroBase(QStringLiteral("MAESTRO"), QStringLiteral("Maestro"),
                       {{.nombre = QStringLiteral("CODIGO"), .tipo = Tipo::Texto, .clave = true},
                        {.nombre = QStringLiteral("NOMBRE"), .tipo = Tipo::Texto},
                        {.nombre = QStringLiteral("SALDO"), .tipo = Tipo::Doble},
                        {.nombre = QStringLiteral("ALTA"), .tipo = Tipo::Fecha}})
    {
    }
    bool Leer(const QString &codigo) { return LeerPorClave({codigo}, false, {}); }
    bool Eliminar() { return EliminarPorClave({}); }
};

class Formulario : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("CREATE TABLE MAESTRO (CODIGO VARCHAR(8) PRIMARY KEY, NOMBRE "
                               "VARCHAR(30), SALDO DOUBLE PRECISION, ALTA DATE)"));
        registro.setConexionActiva(*ConexionGestion);
        using Campos::Tipo;
        std::vector<Campos::Campo> campos{
            {.nombre = QStringLiteral("TXTCodigo"),
             .etiqueta = QStringLiteral("&Código"),
             .tipo = Tipo::Texto,
             .largo = 8,
             .columna = QStringLiteral("CODIGO"),
             .control =
                 [this](QWidget &campo) {
                     ++controles;
                     return !static_cast<EditTexto &>(campo).text().trimmed().isEmpty();
                 }},
            {.nombre = QStringLiteral("TXTNombre"),
             .etiqueta = QStringLiteral("&Nombre"),
             .tipo = Tipo::Texto,
             .largo = 30,
             .columna = QStringLiteral("NOMBRE")},
            {.nombre = QStringLiteral("TXTSaldo"),
             .etiqueta = QStringLiteral("&Saldo"),
             .tipo = Tipo::Moneda,
             .mascara = QStringLiteral("#########0.00"),
             .columna = QStringLiteral("SALDO")},
            {.nombre = QStringLiteral("TXTAlta"),
             .etiqueta = QStringLiteral("&Alta"),
             .tipo = Tipo::Fecha,
             .columna = QStringLiteral("ALTA")},
        };
        FormularioRegistro::Acceso acceso{
            &registro,
            QStringLiteral("MAESTRO"),
            {QStringLiteral("CODIGO")},
            [this](const QStringList &clave) { return registro.Leer(clave.value(0)); },
            [this] { return registro.Eliminar(); }};
        ventana = std::make_unique<FormularioRegistro>(QStringLiteral("Maestro de Prueba"),
                                                       std::move(campos), std::move(acceso));
        ventana->show();
    }
    void TearDown() override
    {
        ventana.reset();
        EmpresaDePrueba::TearDown();
    }

    EditTexto *codigo() const
    {
        return ventana->findChild<EditTexto *>(QStringLiteral("TXTCodigo"));
    }
    EditTexto *nombre() const
    {
        return ventana->findChild<EditTexto *>(QStringLiteral("TXTNombre"));
    }
    EditNumero *saldo() const
    {
        return ventana->findChild<EditNumero *>(QStringLiteral("TXTSaldo"));
    }
    EditFecha *alta() const { return ventana->findChild<EditFecha *>(QStringLiteral("TXTAlta")); }

    QStringList filas()
    {
        QStringList t;
        Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT CODIGO, NOMBRE, SALDO, ALTA FROM MAESTRO ORDER BY CODIGO"));
        for (; !rst.Eof(); rst.MoveNext())
            t << rst.Texto(QStringLiteral("CODIGO")) + QLatin1Char('|') +
                     rst.Texto(QStringLiteral("NOMBRE")) + QLatin1Char('|') +
                     QString::number(rst.Fields(QStringLiteral("SALDO")).toDouble()) +
                     QLatin1Char('|') +
                     rst.Fields(QStringLiteral("ALTA")).toDate().toString(Qt::ISODate);
        return t;
    }
    void escribo(const char *c, const char *n, double s, QDate a)
    {
        codigo()->setText(QLatin1String(c));
        nombre()->setText(QString::fromUtf8(n));
        saldo()->setValor(s);
        alta()->setValor(a);
    }

    PuestoDePrueba puesto;
    ClsMaestro registro;
    std::unique_ptr<FormularioRegistro> ventana;
    int controles = 0;
};

TEST_P(Formulario, TheFieldsAreLaidOutByNameAndSavedBothWays)
{
    ASSERT_NE(codigo(), nullptr);
    ASSERT_NE(alta(), nullptr);
    EXPECT_EQ(codigo()->maxLength(), 8);
    EXPECT_EQ(saldo()->FmtDecDigits(), 2);
    EXPECT_FALSE(ventana->CMDEliminar()->isEnabled());
    escribo("C1", "Cliente Uno", 1234.5, QDate(2024, 3, 1));
    EXPECT_TRUE(ventana->Acepto());
    EXPECT_EQ(filas(), QStringList{"C1|Cliente Uno|1234.5|2024-03-01"});
    EXPECT_FALSE(ventana->Nuevo());
    EXPECT_TRUE(ventana->CMDEliminar()->isEnabled());

    // A change is an update of that record.
    nombre()->setText(QStringLiteral("Cliente Único"));
    ventana->CMDAceptar()->click();
    EXPECT_EQ(filas(), QStringList{"C1|Cliente Único|1234.5|2024-03-01"});

    // Reading it again shows it.
    ventana->Cancelo();
    EXPECT_TRUE(codigo()->text().isEmpty());
    EXPECT_TRUE(ventana->Leo({QStringLiteral("C1")}));
    EXPECT_EQ(nombre()->text(), QStringLiteral("Cliente Único"));
    EXPECT_DOUBLE_EQ(saldo()->Valor(), 1234.5);
    EXPECT_EQ(alta()->Valor(), QDate(2024, 3, 1));
    EXPECT_FALSE(ventana->Leo({QStringLiteral("NO")}));
    EXPECT_EQ(nombre()->text(), QStringLiteral("Cliente Único"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Formulario, AFieldThatFailsItsCheckKeepsTheFocusAndNothingIsSaved)
{
    QApplication::setActiveWindow(ventana.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    codigo()->setFocus();
    QTest::keyClick(codigo(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), codigo());
    EXPECT_EQ(controles, 1);
    nombre()->setText(QStringLiteral("Sin código"));
    nombre()->setFocus();
    EXPECT_FALSE(ventana->Acepto());
    EXPECT_EQ(QApplication::focusWidget(), codigo());
    EXPECT_TRUE(filas().isEmpty());
    QTest::keyClicks(codigo(), QStringLiteral("C2"));
    QTest::keyClick(codigo(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), nombre());
}

TEST_P(Formulario, ARefusedWriteIsRolledBackAndTheWindowKeepsWhatWasTyped)
{
    escribo("C1", "Primero", 1, QDate(2024, 1, 1));
    ASSERT_TRUE(ventana->Acepto());
    ventana->Cancelo();
    // A second record under the same code: the database refuses it, the class says why.
    escribo("C1", "Segundo", 2, QDate(2024, 1, 2));
    EXPECT_FALSE(ventana->Acepto());
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(ventana->Nuevo());
    EXPECT_EQ(nombre()->text(), QStringLiteral("Segundo"));
    EXPECT_EQ(filas(), QStringList{"C1|Primero|1|2024-01-01"});
    EXPECT_FALSE(ConexionGestion->EnTransaccion());
    // The program goes on: a write after the refusal works.
    codigo()->setText(QStringLiteral("C3"));
    EXPECT_TRUE(ventana->Acepto());
    EXPECT_EQ(filas().size(), 2);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Formulario, MovingPastAKeyThatHoldsQuotesAndWildcards)
{
    ejecuto(QStringLiteral("INSERT INTO MAESTRO (CODIGO, NOMBRE) VALUES ('A', 'a'), "
                           "('B''%_', 'b'), ('C', 'c')"));
    using M = FormularioRegistro::Movimiento;
    for (const char *esperado : {"A", "B'%_", "C"}) {
        EXPECT_TRUE(ventana->Muevo(M::Siguiente));
        EXPECT_EQ(codigo()->text(), QString::fromUtf8(esperado));
    }
    EXPECT_TRUE(ventana->Muevo(M::Anterior));
    EXPECT_EQ(codigo()->text(), QStringLiteral("B'%_"));
}

TEST_P(Formulario, MovingThroughTheRecordsInKeyOrder)
{
    for (const char *c : {"B", "A", "C"})
        ejecuto(QStringLiteral("INSERT INTO MAESTRO (CODIGO, NOMBRE) VALUES ('%1', 'n%1')")
                    .arg(QLatin1String(c)));
    using M = FormularioRegistro::Movimiento;
    // From an empty window the next one is the first.
    EXPECT_TRUE(ventana->Muevo(M::Siguiente));
    EXPECT_EQ(codigo()->text(), QStringLiteral("A"));
    const struct
    {
        M movimiento;
        bool hay;
        const char *queda;
    } pasos[] = {{M::Siguiente, true, "B"}, {M::Siguiente, true, "C"}, {M::Siguiente, false, "C"},
                 {M::Anterior, true, "B"},  {M::Primero, true, "A"},   {M::Anterior, false, "A"},
                 {M::Ultimo, true, "C"}};
    for (const auto &p : pasos) {
        EXPECT_EQ(ventana->Muevo(p.movimiento), p.hay);
        EXPECT_EQ(codigo()->text(), QLatin1String(p.queda));
        EXPECT_EQ(nombre()->text(), QStringLiteral("n") + QLatin1String(p.queda));
    }
    ventana->Boton(M::Primero)->click();
    EXPECT_EQ(codigo()->text(), QStringLiteral("A"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Formulario, DeletingAsksFirst)
{
    escribo("C1", "Uno", 1, QDate(2024, 1, 1));
    ASSERT_TRUE(ventana->Acepto());
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(ventana->Elimino());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Maestro de Prueba"));
    EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(filas().size(), 1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ventana->Elimino());
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(ventana->Nuevo());
    EXPECT_TRUE(codigo()->text().isEmpty());
    EXPECT_FALSE(ventana->CMDEliminar()->isEnabled());
}

TMOX_MOTORES_DE_PRUEBA(Formulario);

} // namespace
