// The form kit of record windows: a field table bound to a record class, checked, saved and
// deleted in one transaction, and moved through in key order.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FormularioRegistro.h"
#include "ListaOpciones.h"
#include "PuestoDePrueba.h"
#include "Recordset.h"
#include "RegistroBase.h"
#include "RutinasBaseDatos.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Where a control of the window sits in the grid given: its row, column and the columns it
// takes; -1 when it is not there.
std::tuple<int, int, int> celdaDe(const QGridLayout *grilla, const QWidget &ventana,
                                  const char *nombre)
{
    // The row span is read but not returned. A control that is missing, or that sits in another
    // layout such as a frame's own grid, gives -1, -1 and 0 columns.
    int fila = -1, columna = -1, filas = 0, columnas = 0;
    const QWidget *w = ventana.findChild<QWidget *>(QLatin1String(nombre));
    // The null test comes first, so indexOf is asked only about a control that was found; indexOf
    // itself answers -1 for a widget that is not directly in this grid.
    if (const int i = w != nullptr ? grilla->indexOf(w) : -1; i >= 0)
        grilla->getItemPosition(i, &fila, &columna, &filas, &columnas);
    return {fila, columna, columnas};
}

// A small master table of the tests' own.
class ClsMaestro final : public RegistroBase
{
public:
    // The list describes the table's columns to the base class and marks CODIGO as the key. Its
    // names must agree with the CREATE TABLE of the fixture and with the columns named in the
    // window's field table, since the three are joined by name alone.
    ClsMaestro()
        : RegistroBase(QStringLiteral("MAESTRO"), QStringLiteral("Maestro"),
                       {{.nombre = QStringLiteral("CODIGO"), .tipo = Tipo::Texto, .clave = true},
                        {.nombre = QStringLiteral("NOMBRE"), .tipo = Tipo::Texto},
                        {.nombre = QStringLiteral("SALDO"), .tipo = Tipo::Doble},
                        {.nombre = QStringLiteral("ALTA"), .tipo = Tipo::Fecha}})
    {
    }
    // The key is passed as a list with one value for each key column, here just the code. The
    // window reaches this method and Eliminar through the functions the fixture gives it.
    bool Leer(const QString &codigo) { return LeerPorClave({codigo}, false, {}); }
    bool Eliminar() { return EliminarPorClave({}); }
};

// Each test gets a table, a record and a window of its own. The window works on the record, the
// tests fill its controls, and filas() reads the table to see what was really stored.
class Formulario : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The primary key is what makes the database refuse a second record with the same code,
        // which the rollback test depends on.
        ejecuto(QStringLiteral("CREATE TABLE MAESTRO (CODIGO VARCHAR(8) PRIMARY KEY, NOMBRE "
                               "VARCHAR(30), SALDO DOUBLE PRECISION, ALTA DATE)"));
        // The record writes on the same connection that filas() reads and that the tests ask about
        // an open transaction.
        registro.setConexionActiva(*ConexionGestion);
        using Campos::Tipo;
        // One entry for each field: its name becomes the control's object name, its type picks the
        // control, and its column ties it to the record. The order of the entries is the order in
        // which Return and Tab go through them.
        std::vector<Campos::Campo> campos{
            {.nombre = QStringLiteral("TXTCodigo"),
             .etiqueta = QStringLiteral("&Código"),
             .tipo = Tipo::Texto,
             .largo = 8,
             .columna = QStringLiteral("CODIGO"),
             .control =
                 [this](QWidget &campo) {
                     // Counts the runs of the check, so a test can tell that one press of Return
                     // checks the field once. The next line refuses a code that is empty or all
                     // blanks; the cast holds because a field of type Texto is an EditTexto.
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
        // What the window needs to reach the record: the object, the table, its key columns, and
        // the functions that read and delete. The functions capture the fixture, so the window
        // must not outlive it.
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
        // The window goes before the base class takes its own things down, because it still refers
        // to the record and, through it, to the connection.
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

    // Reads the table itself, not the window, as one "CODIGO|NOMBRE|SALDO|ALTA" text for each
    // record in key order. A SALDO without a value shows as 0 and an ALTA without one as an empty
    // part.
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
    // Fills the four fields without saving; the test then decides how the window is accepted. The
    // name is taken as UTF-8 so that it may carry accents.
    void escribo(const char *c, const char *n, double s, QDate a)
    {
        codigo()->setText(QLatin1String(c));
        nombre()->setText(QString::fromUtf8(n));
        saldo()->setValor(s);
        alta()->setValor(a);
    }

    PuestoDePrueba puesto;
    ClsMaestro registro;
    // Declared after the record it points to, so that it is also destroyed before it if TearDown
    // has not already done so.
    std::unique_ptr<FormularioRegistro> ventana;
    int controles = 0;
};

TEST_P(Formulario, TheFieldsAreLaidOutByNameAndSavedBothWays)
{
    ASSERT_NE(codigo(), nullptr);
    ASSERT_NE(alta(), nullptr);
    // The limit comes from the field's largo, and the two decimals checked below from its mask
    // "#########0.00".
    EXPECT_EQ(codigo()->maxLength(), 8);
    EXPECT_EQ(saldo()->FmtDecDigits(), 2);
    EXPECT_FALSE(ventana->CMDEliminar()->isEnabled());
    escribo("C1", "Cliente Uno", 1234.5, QDate(2024, 3, 1));
    EXPECT_TRUE(ventana->Acepto());
    EXPECT_EQ(filas(), QStringList{"C1|Cliente Uno|1234.5|2024-03-01"});
    // After the first save the window holds an existing record. That is what turns the next accept
    // into an update; had it stayed new, the same code would have been inserted twice and refused.
    EXPECT_FALSE(ventana->Nuevo());
    EXPECT_TRUE(ventana->CMDEliminar()->isEnabled());

    // A change is an update of that record.
    nombre()->setText(QStringLiteral("Cliente Único"));
    // The button must take the same road as the direct call to Acepto above. One row with the new
    // name shows that the record was changed and not added.
    ventana->CMDAceptar()->click();
    EXPECT_EQ(filas(), QStringList{"C1|Cliente Único|1234.5|2024-03-01"});

    // Reading it again shows it.
    ventana->Cancelo();
    EXPECT_TRUE(codigo()->text().isEmpty());
    // Cancelo has just emptied the fields, so the values compared below can come only from the
    // table.
    EXPECT_TRUE(ventana->Leo({QStringLiteral("C1")}));
    EXPECT_EQ(nombre()->text(), QStringLiteral("Cliente Único"));
    EXPECT_DOUBLE_EQ(saldo()->Valor(), 1234.5);
    EXPECT_EQ(alta()->Valor(), QDate(2024, 3, 1));
    // A key that is not found leaves the record on screen as it was, and the last check shows that
    // no message is raised for it either.
    EXPECT_FALSE(ventana->Leo({QStringLiteral("NO")}));
    EXPECT_EQ(nombre()->text(), QStringLiteral("Cliente Único"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Formulario, AFieldThatFailsItsCheckKeepsTheFocusAndNothingIsSaved)
{
    // Focus can be checked only in an active window, and activation may arrive later through the
    // event loop, hence the wait.
    QApplication::setActiveWindow(ventana.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    codigo()->setFocus();
    // Return runs the check of the field it leaves. With the code empty the check refuses, so the
    // focus stays and the counter goes to 1.
    QTest::keyClick(codigo(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), codigo());
    EXPECT_EQ(controles, 1);
    nombre()->setText(QStringLiteral("Sin código"));
    // The focus is moved away on purpose: Acepto has to find the failing field by itself and bring
    // the focus back to it.
    nombre()->setFocus();
    EXPECT_FALSE(ventana->Acepto());
    EXPECT_EQ(QApplication::focusWidget(), codigo());
    EXPECT_TRUE(filas().isEmpty());
    QTest::keyClicks(codigo(), QStringLiteral("C2"));
    QTest::keyClick(codigo(), Qt::Key_Return);
    // The same key with a valid code goes on to the next field of the table.
    EXPECT_EQ(QApplication::focusWidget(), nombre());
}

TEST_P(Formulario, ARefusedWriteIsRolledBackAndTheWindowKeepsWhatWasTyped)
{
    escribo("C1", "Primero", 1, QDate(2024, 1, 1));
    ASSERT_TRUE(ventana->Acepto());
    // Makes the window new again. Without this the next accept would update C1 instead of trying
    // to insert a second one.
    ventana->Cancelo();
    // A second record under the same code: the database refuses it, the class says why.
    escribo("C1", "Segundo", 2, QDate(2024, 1, 2));
    EXPECT_FALSE(ventana->Acepto());
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    // The refused save must leave the window in the state it had before, still new and with its
    // text. That is why changing just the code is enough for the later save to add the record.
    EXPECT_TRUE(ventana->Nuevo());
    EXPECT_EQ(nombre()->text(), QStringLiteral("Segundo"));
    EXPECT_EQ(filas(), QStringList{"C1|Primero|1|2024-01-01"});
    // The refusal must close the transaction it opened; otherwise the write that follows would run
    // inside the failed one.
    EXPECT_FALSE(ConexionGestion->EnTransaccion());
    // The program goes on: a write after the refusal works.
    codigo()->setText(QStringLiteral("C3"));
    EXPECT_TRUE(ventana->Acepto());
    EXPECT_EQ(filas().size(), 2);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Formulario, MovingPastAKeyThatHoldsQuotesAndWildcards)
{
    // The doubled quote is one quote once stored, so the key is B'%_. The window must treat it as
    // a plain value: its quote would end a literal built by hand, and % and _ would match other
    // keys in a LIKE.
    ejecuto(QStringLiteral("INSERT INTO MAESTRO (CODIGO, NOMBRE) VALUES ('A', 'a'), "
                           "('B''%_', 'b'), ('C', 'c')"));
    using M = FormularioRegistro::Movimiento;
    for (const char *esperado : {"A", "B'%_", "C"}) {
        EXPECT_TRUE(ventana->Muevo(M::Siguiente));
        EXPECT_EQ(codigo()->text(), QString::fromUtf8(esperado));
    }
    // Going back from C uses the comparison in the other direction, which has to land on the same
    // awkward key.
    EXPECT_TRUE(ventana->Muevo(M::Anterior));
    EXPECT_EQ(codigo()->text(), QStringLiteral("B'%_"));
}

TEST_P(Formulario, MovingThroughTheRecordsInKeyOrder)
{
    // Inserted out of order, so that the order seen while moving is that of the key and not that
    // of insertion. Both %1 marks take the same letter, which gives B the name nB.
    for (const char *c : {"B", "A", "C"})
        ejecuto(QStringLiteral("INSERT INTO MAESTRO (CODIGO, NOMBRE) VALUES ('%1', 'n%1')")
                    .arg(QLatin1String(c)));
    using M = FormularioRegistro::Movimiento;
    // From an empty window the next one is the first.
    EXPECT_TRUE(ventana->Muevo(M::Siguiente));
    EXPECT_EQ(codigo()->text(), QStringLiteral("A"));
    // Each step starts where the one before ended, so the order matters. Starting at A, the window
    // goes to B and C, stays on C when nothing follows, goes back to B, jumps to A, stays there
    // when nothing precedes it, and ends on C.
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
        // The name is compared as well, to show that the whole record was read and not just its
        // key.
        EXPECT_EQ(nombre()->text(), QStringLiteral("n") + QLatin1String(p.queda));
    }
    // The last step left the window on C, so the button has a real move to make.
    ventana->Boton(M::Primero)->click();
    EXPECT_EQ(codigo()->text(), QStringLiteral("A"));
    // Reaching either end is told by the false result alone, without a message.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Formulario, DeletingAsksFirst)
{
    escribo("C1", "Uno", 1, QDate(2024, 1, 1));
    ASSERT_TRUE(ventana->Acepto());
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(ventana->Elimino());
    // One message in all: the save before it showed none, and the refused deletion adds just its
    // question.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Maestro de Prueba"));
    // No is the default answer, so a hurried Return does not delete the record.
    EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(filas().size(), 1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ventana->Elimino());
    EXPECT_TRUE(filas().isEmpty());
    // Once its record is gone, the window turns into an empty new one, and with nothing to delete
    // the button is closed again.
    EXPECT_TRUE(ventana->Nuevo());
    EXPECT_TRUE(codigo()->text().isEmpty());
    EXPECT_FALSE(ventana->CMDEliminar()->isEnabled());
}

TMOX_MOTORES_DE_PRUEBA(Formulario);

// A record of every kind of column a window binds: a box kept as "S"/"N", an option list kept
// by letters, a spin, a combo by its code; and a line table the window writes with it.
class ClsFicha final : public RegistroBase
{
public:
    // The box, the option list and the combo are kept as text, and the spin as an integer. There
    // is no method to delete, and the fixture gives the window none either.
    ClsFicha()
        : RegistroBase(QStringLiteral("FICHA"), QStringLiteral("Ficha"),
                       {{.nombre = QStringLiteral("CODIGO"), .tipo = Tipo::Texto, .clave = true},
                        {.nombre = QStringLiteral("NOMBRE"), .tipo = Tipo::Texto},
                        {.nombre = QStringLiteral("PRECIO"), .tipo = Tipo::Doble},
                        {.nombre = QStringLiteral("ALTA"), .tipo = Tipo::Fecha},
                        {.nombre = QStringLiteral("ACTIVO"), .tipo = Tipo::Texto},
                        {.nombre = QStringLiteral("MONEDA"), .tipo = Tipo::Texto},
                        {.nombre = QStringLiteral("COPIAS"), .tipo = Tipo::Entero},
                        {.nombre = QStringLiteral("PROVINCIA"), .tipo = Tipo::Texto}})
    {
    }
    bool Leer(const QString &codigo) { return LeerPorClave({codigo}, false, {}); }
};

// The same arrangement as the fixture above, with a field of each kind, a frame, a tab and a
// second table that is written together with the record.
class FormularioDeTodos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral(
            "CREATE TABLE FICHA (CODIGO VARCHAR(8) PRIMARY KEY, NOMBRE VARCHAR(30), PRECIO "
            "DOUBLE PRECISION, ALTA DATE, ACTIVO VARCHAR(1), MONEDA VARCHAR(1), COPIAS INTEGER, "
            "PROVINCIA VARCHAR(2))"));
        // LINEA may not be null; this is how a test gets a line refused after the record itself
        // was accepted. The table has no key, so every save can add its line.
        ejecuto(QStringLiteral("CREATE TABLE FICHALIN (CODIGO VARCHAR(8), LINEA VARCHAR(4) "
                               "NOT NULL)"));
        ficha.setConexionActiva(*ConexionGestion);
        using Campos::Tipo;
        // The code is open in new records alone, and the button in every mode. Fields that name
        // the same marco share a frame, and those that name the same pestania share a tab; alLado
        // puts a field on the row of the one before it. The letters "LEO" go with the option
        // entries by position: L is 0, E is 1 and O is 2. TBLLineas supplies its own widget and
        // names no column, so nothing of it is stored in the record.
        std::vector<Campos::Campo> campos{
            {.nombre = QStringLiteral("TXTCodigo"),
             .etiqueta = QStringLiteral("&Código"),
             .largo = 8,
             .columna = QStringLiteral("CODIGO"),
             .modos = Campos::Nuevo},
            {.nombre = QStringLiteral("TXTNombre"),
             .etiqueta = QStringLiteral("&Nombre"),
             .largo = 30,
             .columna = QStringLiteral("NOMBRE"),
             .alLado = true},
            {.nombre = QStringLiteral("TXTPrecio"),
             .etiqueta = QStringLiteral("&Precio"),
             .tipo = Tipo::Numero,
             .mascara = QStringLiteral("#####0.00"),
             .columna = QStringLiteral("PRECIO"),
             .marco = QStringLiteral("Venta")},
            {.nombre = QStringLiteral("TXTAlta"),
             .etiqueta = QStringLiteral("&Alta"),
             .tipo = Tipo::Fecha,
             .columna = QStringLiteral("ALTA"),
             .marco = QStringLiteral("Venta")},
            {.nombre = QStringLiteral("CHKActivo"),
             .etiqueta = QStringLiteral("A&ctivo"),
             .tipo = Tipo::Casilla,
             .columna = QStringLiteral("ACTIVO"),
             .pestania = QStringLiteral("&Otros")},
            {.nombre = QStringLiteral("OPTMoneda"),
             .etiqueta = QStringLiteral("&Moneda"),
             .tipo = Tipo::Opciones,
             .columna = QStringLiteral("MONEDA"),
             .letras = QStringLiteral("LEO"),
             .pestania = QStringLiteral("&Otros")},
            {.nombre = QStringLiteral("SPNCopias"),
             .etiqueta = QStringLiteral("Co&pias"),
             .tipo = Tipo::Giro,
             .columna = QStringLiteral("COPIAS"),
             .pestania = QStringLiteral("&Otros")},
            {.nombre = QStringLiteral("COMProvincia"),
             .etiqueta = QStringLiteral("P&rovincia"),
             .tipo = Tipo::Combo,
             .columna = QStringLiteral("PROVINCIA"),
             .alLado = true,
             .pestania = QStringLiteral("&Otros")},
            {.nombre = QStringLiteral("TBLLineas"),
             .tipo = Tipo::Propio,
             .pestania = QStringLiteral("&Otros"),
             .crear = [] { return new QTableWidget(2, 1); }},
            {.nombre = QStringLiteral("CMDCalcular"),
             .etiqueta = QStringLiteral("Ca&lcular"),
             .tipo = Tipo::Boton,
             .modos = Campos::kSiempre,
             .pestania = QStringLiteral("&Otros")},
        };
        // The empty function in fourth place after the reader's neighbours means that this window
        // has no deletion of its own; the last one runs as part of each save.
        FormularioRegistro::Acceso acceso{
            &ficha,
            QStringLiteral("FICHA"),
            {QStringLiteral("CODIGO")},
            [this](const QStringList &clave) { return ficha.Leer(clave.value(0)); },
            {},
            // The window's lines go with the record; an empty line is refused by the table.
            [this] {
                // Runs when the record already carries its code and uses the same connection, so
                // the line belongs to the record's transaction and a false result undoes both. An
                // empty linea is sent as null, which the table refuses.
                return RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("INSERT INTO FICHALIN (CODIGO, LINEA) VALUES (?, ?)"),
                    {ficha.Propiedad(QStringLiteral("CODIGO")),
                     linea.isEmpty() ? QVariant() : QVariant(linea)},
                    *ConexionGestion, QStringLiteral("Fichas"));
            }};
        ventana = std::make_unique<FormularioRegistro>(QStringLiteral("Fichas"), std::move(campos),
                                                       std::move(acceso));
        // The controls exist only once the window has been built, so their entries are added here.
        // The order of the three must follow the letters "LEO" of the field.
        auto *moneda = control<ListaOpciones>("OPTMoneda");
        for (const char *m : {"Local", "Extranjera", "Origen"})
            moneda->AddItem(QLatin1String(m));
        auto *provincia = control<ComboMultiColumna>("COMProvincia");
        // The part before the semicolon is the code, which is what the combo gives as its value
        // and what the column stores.
        for (const char *p : {"01;Buenos Aires", "02;Córdoba", "03;Santa Fe"})
            provincia->AddItem(QString::fromUtf8(p));
        // This range makes the 40 stored by one of the tests a value that the spin cannot show.
        control<QSpinBox>("SPNCopias")->setRange(1, 9);
        ventana->show();
    }
    void TearDown() override
    {
        ventana.reset();
        EmpresaDePrueba::TearDown();
    }
    // Looks for the name among controls of the type asked for or derived from it, so
    // control<QWidget> finds any of them; another type gives null.
    template <class T> T *control(const char *nombre) const
    {
        return ventana->findChild<T *>(QLatin1String(nombre));
    }
    // Joins the columns in the order of the SELECT, from NOMBRE at 0 to PROVINCIA at 6; the tests
    // that use section() count on those positions. A missing record gives a text of its own, so it
    // cannot be mistaken for one with empty columns.
    QString fila(const QString &codigo)
    {
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT NOMBRE, PRECIO, ALTA, ACTIVO, MONEDA, "
                                                 "COPIAS, PROVINCIA FROM FICHA WHERE CODIGO = '") +
                                      codigo + QLatin1Char('\''));
        if (rst.Eof())
            return QStringLiteral("<no existe>");
        return QStringList{rst.Texto(QStringLiteral("NOMBRE")),
                           QString::number(rst.Fields(QStringLiteral("PRECIO")).toDouble()),
                           rst.Fields(QStringLiteral("ALTA")).toDate().toString(Qt::ISODate),
                           rst.Texto(QStringLiteral("ACTIVO")),
                           rst.Texto(QStringLiteral("MONEDA")),
                           QString::number(rst.Fields(QStringLiteral("COPIAS")).toInt()),
                           rst.Texto(QStringLiteral("PROVINCIA"))}
            .join(QLatin1Char('|'));
    }

    PuestoDePrueba puesto;
    ClsFicha ficha;
    // Read at each save and not when the window is built, so a test can change it between two
    // tries.
    QString linea = QStringLiteral("L1");
    std::unique_ptr<FormularioRegistro> ventana;
};

TEST_P(FormularioDeTodos, EveryKindOfFieldIsSavedAndShownByItsRule)
{
    control<EditTexto>("TXTCodigo")->setText(QStringLiteral("F1"));
    // The outer blanks are there to be lost: the stored name checked below is "Ficha uno".
    control<EditTexto>("TXTNombre")->setText(QStringLiteral("  Ficha uno  "));
    control<EditNumero>("TXTPrecio")->setValor(12.5);
    control<EditFecha>("TXTAlta")->setValor(QDate(2024, 5, 6));
    control<QCheckBox>("CHKActivo")->setChecked(true);
    control<ListaOpciones>("OPTMoneda")->setListIndex(2);
    control<QSpinBox>("SPNCopias")->setValue(3);
    control<ComboMultiColumna>("COMProvincia")->setValor(QStringLiteral("02"));
    ASSERT_TRUE(ventana->Acepto());
    // The ticked box became S, option 2 the third letter O, and the combo its code 02.
    EXPECT_EQ(fila(QStringLiteral("F1")), QStringLiteral("Ficha uno|12.5|2024-05-06|S|O|3|02"));

    // Stored values the fields cannot hold as they stand: an unknown letter shows the first
    // entry, a spin value out of range its minimum, a box not "S" unticked.
    ejecuto(QStringLiteral("INSERT INTO FICHA (CODIGO, NOMBRE, PRECIO, ACTIVO, MONEDA, COPIAS, "
                           "PROVINCIA) VALUES ('F2', 'Dos', 7.25, 'X', 'Z', 40, '03')"));
    // This record was put in the table directly, so it can hold values that the window itself
    // would not have written.
    ASSERT_TRUE(ventana->Leo({QStringLiteral("F2")}));
    EXPECT_EQ(control<EditTexto>("TXTNombre")->text(), QStringLiteral("Dos"));
    EXPECT_DOUBLE_EQ(control<EditNumero>("TXTPrecio")->Valor(), 7.25);
    // The insert gave no ALTA, and the field shows it as an invalid date.
    EXPECT_FALSE(control<EditFecha>("TXTAlta")->Valor().isValid());
    EXPECT_FALSE(control<QCheckBox>("CHKActivo")->isChecked());
    EXPECT_EQ(control<ListaOpciones>("OPTMoneda")->ListIndex(), 0);
    // QSpinBox::setValue alone would have bounded 40 to 9, the top of the range, so the 1 comes
    // from the window's own rule.
    EXPECT_EQ(control<QSpinBox>("SPNCopias")->value(), 1);
    EXPECT_EQ(control<ComboMultiColumna>("COMProvincia")->Valor(), QStringLiteral("03"));
    // Saved back, every column takes what the field shows.
    ASSERT_TRUE(ventana->Acepto());
    // Traced by column: the X became N, the Z became L and the 40 became 1. The missing date
    // stayed missing, and the values that the fields could hold came back unchanged.
    EXPECT_EQ(fila(QStringLiteral("F2")), QStringLiteral("Dos|7.25||N|L|1|03"));
    // Going back to the first record shows that nothing of the second one stays in the fields,
    // neither its empty date nor its first option.
    ASSERT_TRUE(ventana->Leo({QStringLiteral("F1")}));
    EXPECT_TRUE(control<QCheckBox>("CHKActivo")->isChecked());
    EXPECT_EQ(control<ListaOpciones>("OPTMoneda")->ListIndex(), 2);
    EXPECT_EQ(control<QSpinBox>("SPNCopias")->value(), 3);
    EXPECT_EQ(control<ComboMultiColumna>("COMProvincia")->Valor(), QStringLiteral("02"));
    EXPECT_EQ(control<EditFecha>("TXTAlta")->Valor(), QDate(2024, 5, 6));
    // Each save wrote the window's line with its record.
    EXPECT_EQ(columna(QStringLiteral("SELECT CODIGO FROM FICHALIN ORDER BY CODIGO")),
              (QStringList{"F1", "F2"}));
}

TEST_P(FormularioDeTodos, TheModeOpensTheFieldsItNames)
{
    // A widget also counts as disabled when one that contains it is, so this tells whether the
    // user can really reach the field, not just the field's own setting.
    const auto abierto = [this](const char *nombre) {
        return ventana->findChild<QWidget *>(QLatin1String(nombre))->isEnabled();
    };
    EXPECT_EQ(ventana->Modo(), Campos::Nuevo);
    EXPECT_TRUE(abierto("TXTCodigo"));
    EXPECT_TRUE(abierto("TXTNombre"));
    EXPECT_FALSE(ventana->CMDEliminar()->isEnabled());
    // Written past the window, which therefore stays new until Leo is called.
    ejecuto(QStringLiteral("INSERT INTO FICHA (CODIGO, NOMBRE) VALUES ('F1', 'Uno')"));
    ASSERT_TRUE(ventana->Leo({QStringLiteral("F1")}));
    EXPECT_EQ(ventana->Modo(), Campos::Cambio);
    // A record read keeps its key.
    EXPECT_FALSE(abierto("TXTCodigo"));
    EXPECT_TRUE(abierto("TXTNombre"));
    EXPECT_TRUE(abierto("CHKActivo"));
    EXPECT_TRUE(ventana->CMDAceptar()->isEnabled());

    // Looking only closes every field, the line grid included, whatever modes the fields name for
    // themselves. The one exception below is the button, which was declared with kSiempre.
    ventana->setModo(Campos::Consulta);
    for (const char *nombre : {"TXTCodigo", "TXTNombre", "TXTPrecio", "CHKActivo", "OPTMoneda",
                               "SPNCopias", "COMProvincia", "TBLLineas"})
        EXPECT_FALSE(abierto(nombre)) << nombre;
    EXPECT_TRUE(abierto("CMDCalcular"));
    EXPECT_FALSE(ventana->CMDAceptar()->isEnabled());
    // Looked at only, the record is not written whatever the fields say.
    control<EditTexto>("TXTNombre")->setText(QStringLiteral("Cambiado"));
    // Acepto is called directly because the button is disabled: the refusal must be in the method
    // and not just in the button. The text could be changed before it because setText also works
    // on a disabled field.
    EXPECT_FALSE(ventana->Acepto());
    EXPECT_EQ(columna(QStringLiteral("SELECT NOMBRE FROM FICHA")), QStringList{"Uno"});

    ventana->Cancelo();
    // Cancelo returns to the mode for new records, not to the one the window had before the record
    // was looked at.
    EXPECT_EQ(ventana->Modo(), Campos::Nuevo);
    EXPECT_TRUE(abierto("TXTCodigo"));
    EXPECT_TRUE(ventana->CMDAceptar()->isEnabled());
}

TEST_P(FormularioDeTodos, ARefusedLineUndoesTheRecordAndTheWindowKeepsWhatWasTyped)
{
    // With no line, the function given to the window sends a null. The record has already been
    // inserted by then, so its absence below shows that the insert was rolled back.
    linea.clear();
    control<EditTexto>("TXTCodigo")->setText(QStringLiteral("F1"));
    control<EditTexto>("TXTNombre")->setText(QStringLiteral("Sin línea"));
    control<QCheckBox>("CHKActivo")->setChecked(true);
    EXPECT_FALSE(ventana->Acepto());
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(fila(QStringLiteral("F1")), QStringLiteral("<no existe>"));
    EXPECT_FALSE(ConexionGestion->EnTransaccion());
    EXPECT_TRUE(ventana->Nuevo());
    EXPECT_EQ(control<EditTexto>("TXTNombre")->text(), QStringLiteral("Sin línea"));
    EXPECT_TRUE(control<QCheckBox>("CHKActivo")->isChecked());
    // The window is still new and F1 was undone, so trying again with a valid line inserts the
    // same code without a clash. Just that second line is found in the table.
    linea = QStringLiteral("L2");
    EXPECT_TRUE(ventana->Acepto());
    EXPECT_EQ(columna(QStringLiteral("SELECT LINEA FROM FICHALIN")), QStringList{"L2"});
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(FormularioDeTodos, PairsShareRowsFramesGroupAndTabsHoldTheirFields)
{
    // Starts from the control's parent, because each frame and each tab page has a grid of its
    // own; rows and columns are therefore counted inside that container. A control found in no
    // grid gives -1 for both.
    const auto lugar = [this](const char *nombre) {
        QWidget *w = ventana->findChild<QWidget *>(QLatin1String(nombre));
        auto *grilla = qobject_cast<QGridLayout *>(w->parentWidget()->layout());
        int fila = -1, columna = -1, filas = 0, columnas = 0;
        if (grilla == nullptr) // a tab's page: the grid inside its column
            grilla = w->parentWidget()->layout()->findChild<QGridLayout *>();
        if (grilla != nullptr && grilla->indexOf(w) >= 0)
            grilla->getItemPosition(grilla->indexOf(w), &fila, &columna, &filas, &columnas);
        return std::pair{fila, columna};
    };
    // The name beside the code, on the code's row.
    EXPECT_EQ(lugar("TXTCodigo"), std::pair(0, 1));
    // A field with a label takes two cells, the label and then the control: the code has columns 0
    // and 1, so the name beside it has 2 and 3. The label's object name is LBL followed by the
    // field's.
    EXPECT_EQ(lugar("TXTNombre"), std::pair(0, 3));
    EXPECT_EQ(lugar("LBLTXTNombre"), std::pair(0, 2));
    // The sale fields in one frame, one to a row.
    auto *venta = control<QGroupBox>("FRATXTPrecio");
    // A frame is named FRA followed by the name of its first field, which is why the price appears
    // in it.
    ASSERT_NE(venta, nullptr);
    EXPECT_EQ(venta->title(), QStringLiteral("Venta"));
    EXPECT_EQ(control<QWidget>("TXTPrecio")->parentWidget(), venta);
    EXPECT_EQ(control<QWidget>("TXTAlta")->parentWidget(), venta);
    // Rows start again at 0 inside the frame, so the second of its fields is on row 1.
    EXPECT_EQ(lugar("TXTAlta"), std::pair(1, 1));
    // The other fields on their tab, the grid and the button among them.
    auto *pestanias = control<QTabWidget>("TabCampos");
    ASSERT_NE(pestanias, nullptr);
    ASSERT_EQ(pestanias->count(), 1);
    EXPECT_EQ(pestanias->tabText(0), QStringLiteral("&Otros"));
    for (const char *nombre : {"CHKActivo", "COMProvincia", "TBLLineas", "CMDCalcular"})
        EXPECT_TRUE(pestanias->widget(0)->isAncestorOf(control<QWidget>(nombre))) << nombre;
    // On the tab, the box is on row 0, the options on row 1, and the spin on row 2 with the
    // province beside it. The grid comes next, on row 3, and starts at column 0 because it has no
    // label.
    EXPECT_EQ(lugar("COMProvincia"), std::pair(2, 3));
    EXPECT_EQ(lugar("TBLLineas"), std::pair(3, 0));
    EXPECT_EQ(control<QPushButton>("CMDCalcular")->text(), QStringLiteral("Ca&lcular"));
    // Tab goes through the fields in the table's order, frame included.
    QApplication::setActiveWindow(ventana.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    control<QWidget>("TXTCodigo")->setFocus();
    // The walk goes from the plain fields into the frame, where the order would break if it
    // followed the containers and not the table.
    for (const char *siguiente : {"TXTNombre", "TXTPrecio", "TXTAlta"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(siguiente));
    }
}

// Pairs in blocks of columns side by side, a button in the one cell beside its field, and a
// frame below the longest block: each control in its cell, and the fields still bound.
TEST_P(FormularioDeTodos, BlocksStandSideBySideAndAButtonBesideItsFieldTakesOneCell)
{
    using Campos::Tipo;
    // Builds a field from the parts that change in this test. An empty column leaves the field
    // unbound, and an empty marco puts it in no frame.
    const auto en = [](const char *nombre, const char *etiqueta, Tipo tipo, const char *columna,
                       int bloque, bool alLado = false, const char *marco = "") {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .columna = QLatin1String(columna),
                             .alLado = alLado,
                             .bloque = bloque,
                             .marco = QString::fromUtf8(marco)};
    };
    // Block 0 has three rows, the first shared by the code and its button, and block 1 has four.
    // The framed field belongs to neither column of fields and goes under both. The window gets a
    // reader but no deletion and no lines to write.
    FormularioRegistro bloques(
        QStringLiteral("Bloques"),
        {en("TXTCodigo", "&Código", Tipo::Texto, "CODIGO", 0),
         en("CMDLupa", "....", Tipo::Boton, "", 0, true),
         en("TXTNombre", "&Nombre", Tipo::Texto, "NOMBRE", 0),
         en("CHKActivo", "A&ctivo", Tipo::Casilla, "ACTIVO", 0),
         en("TXTPrecio", "&Precio", Tipo::Moneda, "PRECIO", 1),
         en("TXTAlta", "&Alta", Tipo::Fecha, "ALTA", 1),
         en("TXTFin", "Alta &2", Tipo::Fecha, "", 1), en("TXTOtra", "&Otra", Tipo::Fecha, "", 1),
         en("TXTMarcado", "&Marcado", Tipo::Texto, "", 0, false, "Marco")},
        {&ficha,
         QStringLiteral("FICHA"),
         {QStringLiteral("CODIGO")},
         [this](const QStringList &clave) { return ficha.Leer(clave.value(0)); },
         {}});
    bloques.show();
    const auto lugar = [&bloques](const char *nombre) {
        QWidget *w = bloques.findChild<QWidget *>(QLatin1String(nombre));
        const QGridLayout *grilla = bloques.TablaCampos().Disposicion();
        int fila = -1, columna = -1, filas = 0, columnas = 0;
        if (w != nullptr && grilla->indexOf(w) >= 0)
            grilla->getItemPosition(grilla->indexOf(w), &fila, &columna, &filas, &columnas);
        return std::tuple{fila, columna, columnas};
    };
    // Block 1 has its labels in column 3 and its fields in column 4, after the label, field and
    // button columns of block 0. TXTOtra is the fourth field of its block and so on row 3, which
    // puts the frame on row 4. The -1 means that the width of the frame is not compared.
    const std::pair<const char *, std::tuple<int, int, int>> lugares[] = {
        {"TXTCodigo", {0, 1, 1}}, {"CMDLupa", {0, 2, 1}},      {"TXTNombre", {1, 1, 1}},
        {"CHKActivo", {2, 1, 1}}, {"LBLTXTPrecio", {0, 3, 1}}, {"TXTPrecio", {0, 4, 1}},
        {"TXTAlta", {1, 4, 1}},   {"TXTOtra", {3, 4, 1}},      {"FRATXTMarcado", {4, 0, -1}}};
    for (const auto &[nombre, donde] : lugares) {
        const auto [fila, columna, columnas] = donde;
        const auto [f, c, n] = lugar(nombre);
        EXPECT_EQ(std::pair(f, c), std::pair(fila, columna)) << nombre;
        if (columnas > 0) {
            EXPECT_EQ(n, columnas) << nombre;
        }
    }
    // The field of the button's row keeps the room; the button's cell is as wide as it needs.
    const QGridLayout *grilla = bloques.TablaCampos().Disposicion();
    // A column with no stretch keeps the width it needs, so the button does not grow with the
    // window while the two field columns do.
    EXPECT_EQ(grilla->columnStretch(2), 0);
    EXPECT_GT(grilla->columnStretch(1), 0);
    EXPECT_GT(grilla->columnStretch(4), 0);
    // Tab keeps the table's order across the blocks.
    const QList<QWidget *> orden = bloques.TablaCampos().OrdenDeTabulacion();
    // Captions of the fields are not in the list. The four controls of block 0 come first, so
    // index 4 is the first of block 1.
    ASSERT_EQ(orden.size(), 9);
    EXPECT_EQ(orden.at(4)->objectName(), QStringLiteral("TXTPrecio"));
    // Bound in blocks as in rows: saved and read back on the engine.
    static_cast<EditTexto *>(bloques.Control(QStringLiteral("TXTCodigo")))
        ->setText(QStringLiteral("B1"));
    static_cast<EditTexto *>(bloques.Control(QStringLiteral("TXTNombre")))
        ->setText(QStringLiteral("En bloques"));
    static_cast<QCheckBox *>(bloques.Control(QStringLiteral("CHKActivo")))->setChecked(true);
    static_cast<EditNumero *>(bloques.Control(QStringLiteral("TXTPrecio")))->setValor(12.5);
    static_cast<EditFecha *>(bloques.Control(QStringLiteral("TXTAlta")))
        ->setValor(QDate(2026, 5, 4));
    ASSERT_TRUE(bloques.Acepto());
    // The first four columns are the ones this window binds; the fields without a column took part
    // in the layout and left no trace in the record.
    EXPECT_EQ(fila(QStringLiteral("B1")).section(QLatin1Char('|'), 0, 3),
              QStringLiteral("En bloques|12.5|2026-05-04|S"));
}

// A field as wide as several columns of the row above: its label keeps one cell, what goes
// beside it starts after its last, and it is bound as any other.
TEST_P(FormularioDeTodos, AFieldTakesTheColumnsItNamesAndTheNextStartsAfterThem)
{
    // The label and the object name are the same text here; what the test varies is the number of
    // cells and whether the field goes beside the one before.
    const auto en = [](const char *nombre, const char *columna, int celdas, bool alLado) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = QLatin1String(nombre),
                             .columna = QLatin1String(columna),
                             .alLado = alLado,
                             .celdas = celdas};
    };
    // The first row takes columns 0 to 5, a label and a field three times. In the second, the name
    // has its label in 0 and spans 1 to 3, so the next label goes to 4 and its field to 5.
    FormularioRegistro anchos(
        QStringLiteral("Anchos"),
        {en("TXTCodigo", "CODIGO", 1, false), en("TXTProvincia", "PROVINCIA", 1, true),
         en("TXTActivo", "ACTIVO", 1, true), en("TXTNombre", "NOMBRE", 3, false),
         en("TXTMoneda", "MONEDA", 1, true)},
        {&ficha, QStringLiteral("FICHA"), {QStringLiteral("CODIGO")}, {}, {}});
    anchos.resize(700, 200);
    anchos.show();
    // Positions and widths are settled once the window has been laid out and shown, so nothing is
    // measured before this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anchos));
    const QGridLayout *grilla = anchos.TablaCampos().Disposicion();
    const auto lugar = [&](const char *nombre) { return celdaDe(grilla, anchos, nombre); };
    EXPECT_EQ(lugar("TXTNombre"), std::tuple(1, 1, 3));
    EXPECT_EQ(lugar("LBLTXTMoneda"), std::tuple(1, 4, 1));
    EXPECT_EQ(lugar("TXTMoneda"), std::tuple(1, 5, 1));
    // The wide field reaches as far as the fields of the row above; a column it spans that
    // holds only labels or buttons keeps their width.
    for (int columna : {1, 3, 5})
        EXPECT_GT(grilla->columnStretch(columna), 0) << columna;
    EXPECT_EQ(grilla->columnStretch(2), 0) << "the label's column above stays as it needs";
    // The right edge in window coordinates, so that controls can be compared whatever they are
    // placed in.
    const auto borde = [&](const char *nombre) {
        const QWidget *w = anchos.Control(QLatin1String(nombre));
        return w->mapTo(&anchos, QPoint(w->width(), 0)).x();
    };
    // Both end in column 3: one starts there, the other spans it from column 1.
    EXPECT_EQ(borde("TXTNombre"), borde("TXTProvincia"));
    static_cast<EditTexto *>(anchos.Control(QStringLiteral("TXTCodigo")))
        ->setText(QStringLiteral("A1"));
    static_cast<EditTexto *>(anchos.Control(QStringLiteral("TXTNombre")))
        ->setText(QStringLiteral("Ancho"));
    static_cast<EditTexto *>(anchos.Control(QStringLiteral("TXTMoneda")))
        ->setText(QStringLiteral("E"));
    ASSERT_TRUE(anchos.Acepto());
    // Part 0 is the name and part 4 the currency, the wide field and the one placed after it.
    EXPECT_EQ(fila(QStringLiteral("A1")).section(QLatin1Char('|'), 0, 0), QStringLiteral("Ancho"));
    EXPECT_EQ(fila(QStringLiteral("A1")).section(QLatin1Char('|'), 4, 4), QStringLiteral("E"));
}

// Pairs at the columns they name stand under those of a row above, beside the field before
// them or starting a row; the fields stay bound.
TEST_P(FormularioDeTodos, APairAtTheColumnItNamesStandsUnderThatColumn)
{
    // The default of -1 for enColumna leaves the place to the order of the fields.
    const auto en = [](const char *nombre, const char *columna, bool alLado, int enColumna = -1) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = QLatin1String(nombre),
                             .columna = QLatin1String(columna),
                             .alLado = alLado,
                             .enColumna = enColumna};
    };
    // The first row fills columns 0 to 5. In the second, TXTActivo asks for column 4 and leaves 2
    // and 3 empty. TXTOtro is not beside anything, so it starts a third row, but at column 2. The
    // column named is that of the label; the field is in the next one.
    FormularioRegistro columnas(
        QStringLiteral("Columnas"),
        {en("TXTCodigo", "CODIGO", false), en("TXTNombre", "NOMBRE", true),
         en("TXTMoneda", "MONEDA", true), en("TXTProvincia", "PROVINCIA", false),
         en("TXTActivo", "ACTIVO", true, 4), en("TXTOtro", "", false, 2)},
        {&ficha, QStringLiteral("FICHA"), {QStringLiteral("CODIGO")}, {}, {}});
    columnas.resize(700, 200);
    columnas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&columnas));
    const QGridLayout *grilla = columnas.TablaCampos().Disposicion();
    const std::pair<const char *, std::tuple<int, int, int>> lugares[] = {
        {"LBLTXTActivo", {1, 4, 1}},
        {"TXTActivo", {1, 5, 1}},
        {"LBLTXTOtro", {2, 2, 1}},
        {"TXTOtro", {2, 3, 1}}};
    for (const auto &[nombre, donde] : lugares)
        EXPECT_EQ(celdaDe(grilla, columnas, nombre), donde) << nombre;
    // The left edge in window coordinates, to check that the pairs are lined up on screen and not
    // just in the grid.
    const auto izquierda = [&](const char *nombre) {
        const QWidget *w = columnas.Control(QLatin1String(nombre));
        return w->mapTo(&columnas, QPoint()).x();
    };
    EXPECT_EQ(izquierda("TXTActivo"), izquierda("TXTMoneda"));
    EXPECT_EQ(izquierda("TXTOtro"), izquierda("TXTNombre"));
    // The tab order stays the table's.
    const QList<QWidget *> orden = columnas.TablaCampos().OrdenDeTabulacion();
    // The empty cells and the named columns must not disturb the order: TXTActivo is the fifth
    // field declared and stays at index 4.
    ASSERT_EQ(orden.size(), 6);
    EXPECT_EQ(orden.at(4)->objectName(), QStringLiteral("TXTActivo"));
    static_cast<EditTexto *>(columnas.Control(QStringLiteral("TXTCodigo")))
        ->setText(QStringLiteral("C1"));
    static_cast<EditTexto *>(columnas.Control(QStringLiteral("TXTActivo")))
        ->setText(QStringLiteral("S"));
    ASSERT_TRUE(columnas.Acepto());
    // Part 3 is ACTIVO, the field that was moved to a column of its own choice.
    EXPECT_EQ(fila(QStringLiteral("C1")).section(QLatin1Char('|'), 3, 3), QStringLiteral("S"));
}

// A heading row: captions at the columns of the fields below them, each in its cell, passed
// over by Tab; the fields under them stay bound.
TEST_P(FormularioDeTodos, AHeadingRowStandsOverTheFieldsAndTabPassesItBy)
{
    using Campos::Tipo;
    // A caption is a single cell without a label, so the columns it names, 1 and 3, are those
    // where the fields below have their controls and not their labels. The code comes last on
    // purpose, to show that the key need not be the first field.
    FormularioRegistro encabezado(
        QStringLiteral("Encabezado"),
        {{.nombre = QStringLiteral("LBLFecha"),
          .etiqueta = QStringLiteral("Fecha"),
          .tipo = Tipo::Rotulo,
          .enColumna = 1},
         {.nombre = QStringLiteral("LBLNombre"),
          .etiqueta = QStringLiteral("Nombre"),
          .tipo = Tipo::Rotulo,
          .alLado = true,
          .enColumna = 3},
         {.nombre = QStringLiteral("TXTAlta"),
          .etiqueta = QStringLiteral("&Entrada"),
          .tipo = Tipo::Fecha,
          .columna = QStringLiteral("ALTA")},
         {.nombre = QStringLiteral("TXTNombre"),
          .etiqueta = QStringLiteral("&De"),
          .columna = QStringLiteral("NOMBRE"),
          .alLado = true},
         {.nombre = QStringLiteral("TXTCodigo"),
          .etiqueta = QStringLiteral("&Código"),
          .columna = QStringLiteral("CODIGO")}},
        {&ficha, QStringLiteral("FICHA"), {QStringLiteral("CODIGO")}, {}, {}});
    encabezado.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&encabezado));
    const QGridLayout *grilla = encabezado.TablaCampos().Disposicion();
    EXPECT_EQ(celdaDe(grilla, encabezado, "LBLFecha"), std::tuple(0, 1, 1));
    EXPECT_EQ(celdaDe(grilla, encabezado, "LBLNombre"), std::tuple(0, 3, 1));
    EXPECT_EQ(celdaDe(grilla, encabezado, "TXTAlta"), std::tuple(1, 1, 1));
    // A caption is reached by its name like any field, and what comes back is the label itself.
    auto *fecha = qobject_cast<QLabel *>(encabezado.Control(QStringLiteral("LBLFecha")));
    ASSERT_NE(fecha, nullptr);
    EXPECT_EQ(fecha->text(), QStringLiteral("Fecha"));
    const auto izquierda = [&](const char *nombre) {
        const QWidget *w = encabezado.Control(QLatin1String(nombre));
        return w->mapTo(&encabezado, QPoint()).x();
    };
    EXPECT_EQ(izquierda("LBLFecha"), izquierda("TXTAlta"));
    EXPECT_EQ(izquierda("LBLNombre"), izquierda("TXTNombre"));
    // Tab goes from field to field, and a new record starts at the first field.
    QStringList orden;
    for (const QWidget *w : encabezado.TablaCampos().OrdenDeTabulacion())
        orden.append(w->objectName());
    // The captions were declared first, yet the order begins with the first field that can be
    // typed in.
    EXPECT_EQ(orden, (QStringList{"TXTAlta", "TXTNombre", "TXTCodigo"}));
    QApplication::setActiveWindow(&encabezado);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&encabezado));
    // Emptying the window puts the focus on the first field, so a caption in first place must be
    // passed over. The window has to be active for hasFocus to be true.
    encabezado.Cancelo();
    EXPECT_TRUE(encabezado.Control(QStringLiteral("TXTAlta"))->hasFocus());
    static_cast<EditFecha *>(encabezado.Control(QStringLiteral("TXTAlta")))
        ->setValor(QDate(2026, 7, 1));
    static_cast<EditTexto *>(encabezado.Control(QStringLiteral("TXTNombre")))
        ->setText(QStringLiteral("Bajo el encabezado"));
    static_cast<EditTexto *>(encabezado.Control(QStringLiteral("TXTCodigo")))
        ->setText(QStringLiteral("E1"));
    ASSERT_TRUE(encabezado.Acepto());
    // The price has no field in this window and reads as 0; the other two parts come from the
    // fields under the captions.
    EXPECT_EQ(fila(QStringLiteral("E1")).section(QLatin1Char('|'), 0, 2),
              QStringLiteral("Bajo el encabezado|0|2026-07-01"));
}

// Fields without a label, one to a cell beside a pair, under the captions that head them: no
// label's cell between them, each sharing the row's room but the button's, and all bound.
TEST_P(FormularioDeTodos, FieldsInCellsOfTheirOwnStandOneToAColumnUnderTheirHeading)
{
    using Campos::Tipo;
    // The caption at column 1 starts the row and those at higher columns continue it, which is why
    // alLado follows from the column.
    const auto rotulo = [](const char *nombre, int enColumna) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = QLatin1String(nombre),
                             .tipo = Tipo::Rotulo,
                             .alLado = enColumna > 1,
                             .enColumna = enColumna};
    };
    // With enCelda the field takes a single cell and gets no label, so it stands in the column
    // right after the control before it.
    const auto suelto = [](const char *nombre, const char *columna) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .columna = QLatin1String(columna),
                             .alLado = true,
                             .enCelda = true};
    };
    // The captions take row 0. On row 1 the code has its label in column 0 and itself in 1, and
    // the loose fields and the button follow in 2, 3 and 4. Without enCelda, TXTNombre would have
    // kept a cell for its label and missed the caption at column 2.
    FormularioRegistro celdas(
        QStringLiteral("Celdas"),
        {rotulo("Codigo", 1),
         rotulo("Nombre", 2),
         rotulo("Moneda", 3),
         {.nombre = QStringLiteral("TXTCodigo"),
          .etiqueta = QStringLiteral("&Entrada"),
          .columna = QStringLiteral("CODIGO")},
         suelto("TXTNombre", "NOMBRE"),
         suelto("TXTMoneda", "MONEDA"),
         {.nombre = QStringLiteral("CMDLupa"),
          .etiqueta = QStringLiteral("...."),
          .tipo = Tipo::Boton,
          .alLado = true},
         {.nombre = QStringLiteral("TXTProvincia"),
          .etiqueta = QStringLiteral("&Salida"),
          .columna = QStringLiteral("PROVINCIA")},
         suelto("TXTActivo", "ACTIVO")},
        {&ficha, QStringLiteral("FICHA"), {QStringLiteral("CODIGO")}, {}, {}});
    celdas.resize(600, 150);
    celdas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&celdas));
    const QGridLayout *grilla = celdas.TablaCampos().Disposicion();
    const std::pair<const char *, std::tuple<int, int, int>> lugares[] = {
        {"TXTCodigo", {1, 1, 1}}, {"TXTNombre", {1, 2, 1}},    {"TXTMoneda", {1, 3, 1}},
        {"CMDLupa", {1, 4, 1}},   {"TXTProvincia", {2, 1, 1}}, {"TXTActivo", {2, 2, 1}}};
    for (const auto &[nombre, donde] : lugares)
        EXPECT_EQ(celdaDe(grilla, celdas, nombre), donde) << nombre;
    // The table has no label for such a field, not even an empty one that would take up room.
    EXPECT_EQ(celdas.TablaCampos().Etiqueta(QStringLiteral("TXTNombre")), nullptr);
    const auto izquierda = [&](const char *nombre) {
        const QWidget *w = celdas.Control(QLatin1String(nombre));
        return w->mapTo(&celdas, QPoint()).x();
    };
    EXPECT_EQ(izquierda("Nombre"), izquierda("TXTNombre"));
    EXPECT_EQ(izquierda("Moneda"), izquierda("TXTMoneda"));
    for (int columna : {1, 2, 3})
        EXPECT_GT(grilla->columnStretch(columna), 0) << columna;
    // Column 4 holds just the button and keeps its width, while the three columns of fields share
    // what is left.
    EXPECT_EQ(grilla->columnStretch(4), 0);
    const auto escribo = [&](const char *nombre, const char *texto) {
        static_cast<EditTexto *>(celdas.Control(QLatin1String(nombre)))
            ->setText(QLatin1String(texto));
    };
    escribo("TXTCodigo", "K1");
    escribo("TXTNombre", "Suelto");
    escribo("TXTMoneda", "E");
    escribo("TXTProvincia", "02");
    escribo("TXTActivo", "S");
    ASSERT_TRUE(celdas.Acepto());
    // PRECIO, ALTA and COPIAS have no field here and read as 0, empty and 0; the five bound fields
    // are all stored.
    EXPECT_EQ(fila(QStringLiteral("K1")), QStringLiteral("Suelto|0||S|E|0|02"));
}

TMOX_MOTORES_DE_PRUEBA(FormularioDeTodos);

// A frame whose first field goes beside stands beside the frame before it, sharing its row, its
// fields at its top; a frame not so declared goes below them, and one after plain fields has
// none to stand beside. A field of several rows takes them in its block.
TEST(TablaDeCampos, AFrameBesideTheOneBeforeSharesItsRowAndAFieldTakesItsRows)
{
    PuestoDePrueba puesto;
    // An empty marco makes a plain field. The block and the rows count inside the frame when the
    // field has one.
    const auto en = [](const char *nombre, const char *marco, bool alLado = false, int bloque = 0,
                       int filas = 1) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = QLatin1String(nombre),
                             .alLado = alLado,
                             .bloque = bloque,
                             .filas = filas,
                             .marco = QLatin1String(marco)};
    };
    QWidget ventana;
    // Ventas holds two blocks, one with a field of three rows and another below it, the other with
    // four fields of one row. Cobros and Pagos ask to go beside the frame before them and Abajo
    // does not. Solo asks for it too, but the plain TXTMedio comes between it and the last frame.
    Campos::Tabla tabla(&ventana,
                        {en("TXTArriba", ""), en("TXTVentas", "Ventas", false, 0, 3),
                         en("TXTGrupo", "Ventas"), en("TXTUno", "Ventas", false, 1),
                         en("TXTDos", "Ventas", false, 1), en("TXTTres", "Ventas", false, 1),
                         en("TXTCuatro", "Ventas", false, 1), en("TXTCobros", "Cobros", true),
                         en("TXTPagos", "Pagos", true), en("TXTAbajo", "Abajo"), en("TXTMedio", ""),
                         en("TXTSolo", "Solo", true)});
    auto *todo = new QVBoxLayout(&ventana);
    todo->addLayout(tabla.Disposicion());
    ventana.resize(600, 400);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    // A frame that does not exist gives an empty rectangle, so the comparisons fail instead of
    // reading through a null pointer.
    const auto lugar = [&](const char *marco) {
        QGroupBox *caja = tabla.Marco(QLatin1String(marco));
        return caja != nullptr ? caja->geometry() : QRect();
    };
    // Fields inside frames are measured in window coordinates, so that they can be compared with
    // fields of other frames.
    const auto campo = [&](const char *nombre) {
        QWidget *w = tabla.Control(QLatin1String(nombre));
        return w != nullptr ? QRect(w->mapTo(&ventana, QPoint()), w->size()) : QRect();
    };
    const QRect ventas = lugar("Ventas"), cobros = lugar("Cobros"), pagos = lugar("Pagos");
    EXPECT_LT(campo("TXTArriba").bottom(), ventas.top());
    EXPECT_EQ(cobros.top(), ventas.top());
    EXPECT_EQ(pagos.top(), ventas.top());
    EXPECT_GT(cobros.left(), ventas.right());
    EXPECT_GT(pagos.left(), cobros.right());
    // The field of three rows spans those of the other block's first three fields; the next
    // field of its block goes below them.
    const auto grilla = static_cast<QGridLayout *>(tabla.Marco(QStringLiteral("Ventas"))->layout());
    // Returns the row, the column and the rows taken, unlike the cell helper of the record
    // windows, which gives the columns taken.
    const auto celda = [grilla, &tabla](const char *nombre) {
        int fila = -1, columna = -1, filas = 0, columnas = 0;
        if (const int i = grilla->indexOf(tabla.Control(QLatin1String(nombre))); i >= 0)
            grilla->getItemPosition(i, &fila, &columna, &filas, &columnas);
        return std::tuple{fila, columna, filas};
    };
    // The tall field takes rows 0 to 2, so the next one of its block is on row 3, level with the
    // fourth field of block 1. That block has its fields in column 4, as in the window of blocks
    // above, although no button stands in block 0 here.
    EXPECT_EQ(celda("TXTVentas"), std::tuple(0, 1, 3));
    EXPECT_EQ(celda("TXTGrupo"), std::tuple(3, 1, 1));
    EXPECT_EQ(celda("TXTTres"), std::tuple(2, 4, 1));
    EXPECT_EQ(campo("TXTGrupo").top(), campo("TXTCuatro").top());
    // Each frame holds its own fields, the shorter ones at their top.
    EXPECT_EQ(campo("TXTCobros").top(), campo("TXTUno").top());
    EXPECT_EQ(campo("TXTPagos").top(), campo("TXTUno").top());
    EXPECT_TRUE(ventas.contains(campo("TXTGrupo")));
    EXPECT_TRUE(cobros.contains(campo("TXTCobros")));
    EXPECT_TRUE(pagos.contains(campo("TXTPagos")));
    EXPECT_GT(lugar("Abajo").top(), ventas.bottom());
    // The frames beside each other share the width one frame alone takes.
    EXPECT_EQ(lugar("Abajo").left(), ventas.left());
    // The left edge is that of the first frame and the right edge that of the last, so the row of
    // three is exactly as wide as a frame on its own.
    EXPECT_EQ(lugar("Abajo").right(), pagos.right());
    EXPECT_GT(campo("TXTMedio").top(), lugar("Abajo").bottom());
    // Had it stood beside Abajo, its top would be above that of TXTMedio.
    EXPECT_GT(lugar("Solo").top(), campo("TXTMedio").bottom());
}

// Panels of fields placed as controls among the fields: a column of frames beside another,
// each frame as tall as its own fields, and frames inside a frame.
TEST(TablaDeCampos, APanelPlacesATableOfItsOwnAmongTheFields)
{
    PuestoDePrueba puesto;
    const auto en = [](const char *nombre, const char *marco, bool alLado = false) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = QLatin1String(nombre),
                             .alLado = alLado,
                             .marco = QLatin1String(marco)};
    };
    // The fields are captured by value because the panel is built later, when the table calls
    // crear, and the parameter is gone by then.
    const auto panel = [](const char *nombre, std::vector<Campos::Campo> campos, int bloque) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .tipo = Campos::Tipo::Propio,
                             .bloque = bloque,
                             .crear = [campos] { return new Campos::Panel(campos); }};
    };
    QWidget ventana;
    // Two panels side by side as blocks 0 and 1, a third in block 0 below the first, and a plain
    // field at the end. Frames and positions inside a panel belong to its own table, so the outer
    // one sees three controls and a field.
    Campos::Tabla tabla(
        &ventana, {panel("PNLIzquierda",
                         {en("TXTUno", "Alto"), en("TXTDos", "Alto"), en("TXTTres", "Alto"),
                          en("TXTBajo", "Bajo")},
                         0),
                   panel("PNLDerecha", {en("TXTCorto", "Corto"), en("TXTOtro", "Otro")}, 1),
                   panel("PNLDentro", {en("TXTA", "Adentro"), en("TXTB", "Al lado", true)}, 0),
                   en("TXTFinal", "")});
    (new QVBoxLayout(&ventana))->addLayout(tabla.Disposicion());
    ventana.resize(700, 500);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const auto donde = [&ventana](const char *nombre) {
        auto *w = ventana.findChild<QWidget *>(QLatin1String(nombre));
        return w != nullptr ? QRect(w->mapTo(&ventana, QPoint()), w->size()) : QRect();
    };
    // The cast holds because each of these controls was made by the crear above; a name that is
    // not found stays null through it and is caught by the checks below.
    const auto *izquierda =
        static_cast<Campos::Panel *>(tabla.Control(QStringLiteral("PNLIzquierda")));
    const auto *derecha = static_cast<Campos::Panel *>(tabla.Control(QStringLiteral("PNLDerecha")));
    ASSERT_NE(izquierda, nullptr);
    ASSERT_NE(derecha, nullptr);
    // Each panel's table holds its own fields and frames, named as declared.
    EXPECT_EQ(izquierda->TablaCampos().Control(QStringLiteral("TXTBajo")),
              ventana.findChild<QWidget *>(QStringLiteral("TXTBajo")));
    // A panel answers for its own fields and not for those of its neighbour.
    EXPECT_EQ(izquierda->TablaCampos().Control(QStringLiteral("TXTCorto")), nullptr);
    ASSERT_NE(derecha->TablaCampos().Marco(QStringLiteral("Otro")), nullptr);
    // The right column's frames stand one under the other from the top, each as tall as its
    // fields, beside the left column's taller first frame.
    const QRect alto = donde("FRATXTUno"), corto = donde("FRATXTCorto"), otro = donde("FRATXTOtro");
    EXPECT_GT(corto.left(), alto.right());
    EXPECT_EQ(corto.top(), alto.top());
    // In one shared grid the second short frame would have to wait for the row of the tall one to
    // end. Starting above the bottom of the tall frame shows that each column has its own heights.
    EXPECT_LT(otro.top(), alto.bottom()) << "the frames of a column keep their heights";
    EXPECT_GT(donde("TXTBajo").top(), alto.bottom());
    // The frames inside the third panel stand side by side, under both columns.
    EXPECT_EQ(donde("TXTB").top(), donde("TXTA").top());
    EXPECT_GT(donde("TXTB").left(), donde("TXTA").right());
    // The lowest field of the left column must be above the third panel, which shows that it does
    // not overlap the frames placed earlier.
    EXPECT_GT(donde("TXTA").top(), donde("TXTBajo").bottom());
    EXPECT_GT(donde("TXTFinal").top(), donde("TXTA").bottom());
    // Tab goes through each panel's fields in the panel's place.
    QStringList orden;
    // Follows Qt's focus chain from the first field. The chain is a ring, so the count of nine
    // names ends the walk, and widgets that Tab does not stop at, such as frames and labels, are
    // left out.
    for (QWidget *w = donde("TXTUno").isValid()
                          ? ventana.findChild<QWidget *>(QStringLiteral("TXTUno"))
                          : nullptr;
         w != nullptr && orden.size() < 9; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            orden << w->objectName();
    EXPECT_EQ(orden, (QStringList{"TXTUno", "TXTDos", "TXTTres", "TXTBajo", "TXTCorto", "TXTOtro",
                                  "TXTA", "TXTB", "TXTFinal"}));
}

// A record window taller than the screen: its fields scroll, its buttons stay in view.
TEST(FormularioLargo, FieldsTallerThanTheScreenScrollAndTheButtonsStayInView)
{
    PuestoDePrueba puesto;
    std::vector<Campos::Campo> campos;
    // Eighty fields, one to a row, are meant to need more height than the screen has; the scroll
    // bar checked below confirms that they do.
    for (int i = 0; i < 80; ++i)
        campos.push_back({.nombre = QStringLiteral("TXTCampo%1").arg(i),
                          .etiqueta = QStringLiteral("Campo %1").arg(i)});
    // The access is left empty: the window has no record behind it, and only its size and layout
    // matter here.
    FormularioRegistro ventana(QStringLiteral("Largo"), std::move(campos), {});
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const QRect disponible = ventana.screen()->availableGeometry();
    // The frame geometry includes the title bar, so the whole window must fit and not just its
    // inside.
    EXPECT_LE(ventana.frameGeometry().height(), disponible.height());
    // The button's geometry is relative to its own parent, so it is moved by that parent's
    // position in the window before it is compared.
    EXPECT_TRUE(ventana.rect().contains(ventana.CMDAceptar()->geometry().translated(
        ventana.CMDAceptar()->parentWidget()->mapTo(&ventana, QPoint()))));
    auto *area = ventana.findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    // A maximum above 0 means that the content is taller than the area that shows it.
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    // Few fields ask for no more than they need.
    FormularioRegistro corto(
        QStringLiteral("Corto"),
        {{.nombre = QStringLiteral("TXTUno"), .etiqueta = QStringLiteral("Uno")}}, {});
    corto.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&corto));
    // Half the screen is a loose limit: it tells a window sized by its single field from one that
    // always takes the height available. With everything in view the scroll bar has nowhere to go.
    EXPECT_LT(corto.height(), disponible.height() / 2);
    EXPECT_EQ(corto.findChild<QScrollArea *>()->verticalScrollBar()->maximum(), 0);
}

} // namespace
