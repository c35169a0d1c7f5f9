// The buyer-article relation, on SQLite and on PostgreSQL: pairs are added once, deleted one
// by one or by buyer, each write in one transaction with its audit row, and codes with
// apostrophes are only characters; the window adds, refuses a duplicate and deletes offscreen.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaAuditada.h"
#include "FRMRelacionCompArt.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RelacionCompradorArticulo.h"
#include "RotulosDePrueba.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;
using namespace RelacionCompradorArticulo;

// Fixture of the relation. The cases call Grabo(), Existe() and Elimino() directly or drive the
// window FRMRelacionCompArt, and look for the result in RCAITEMS and in the audit rows. User
// profile, company folder and article structure are globals, so TearDown() empties them.
class RelacionComprador : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Thirty-two characters with the user in the first eight. The rights row of the blocked
        // window further down depends on that width: its key is SI051, ANA padded to eight, and
        // PA.
        PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
        // The users file the window's rights are read from lives in the company's folder.
        DirectorioEmpresaActual = base->carpeta();
    }
    void TearDown() override
    {
        DirectorioEmpresaActual.clear();
        PerfilUsuario.clear();
        DatosGenerales.EstructuraArticulos.clear();
        EmpresaAuditada::TearDown();
    }
    // The audit rows of the relation, as operation and key.
    static QStringList auditoria()
    {
        // Ordered by SECUENCIA, so last() in the cases is the newest row.
        Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral(
                "SELECT OPERACION, CLAVE FROM AUDITA WHERE MENU='CA' ORDER BY SECUENCIA"));
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Texto(QStringLiteral("OPERACION")) +
                         rst.Texto(QStringLiteral("CLAVE")).trimmed();
        return filas;
    }
    static bool esLectura(const ConexionQueFalla &falla, int n)
    {
        // n counts statements from 1, as ConexionQueFalla does, while the recorded list starts at
        // 0.
        return falla.sentencias().at(n - 1).trimmed().startsWith(QStringLiteral("SELECT"),
                                                                 Qt::CaseInsensitive);
    }
};

TEST_P(RelacionComprador, AltaDuplicadaYBajaDeUnPar)
{
    // The third pair is the first with trailing blanks, which do not count in the key. The second
    // and fourth carry apostrophes, the fourth a whole OR clause, to be compared as plain text.
    const struct
    {
        const char *comprador, *articulo;
    } casos[] = {{"C1", "A1"}, {"O'NEIL", "A'01"}, {"C1 ", "A1  "}, {"'", "' OR '1'='1"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.comprador);
        const QString comprador = QString::fromLatin1(c.comprador);
        const QString articulo = QString::fromLatin1(c.articulo);
        // The audit key is buyer and article, trimmed and with no separator: O'NEIL and A'01 give
        // O'NEILA'01.
        const QString clave = comprador.trimmed() + articulo.trimmed();
        ASSERT_TRUE(Grabo(comprador, articulo, QStringLiteral("Titulo")));
        EXPECT_TRUE(Existe(comprador, articulo));
        // Earlier messages are forgotten, so the one read below comes from the second save.
        dialogos.olvido();
        EXPECT_FALSE(Grabo(comprador, articulo, QStringLiteral("Titulo")));
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Ya existe la Relación."));
        // The refused duplicate added no row. The count can be exact because each round ends with
        // its pair deleted.
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("RCAITEMS")), 1);
        ASSERT_TRUE(Elimino(comprador, articulo));
        EXPECT_FALSE(Existe(comprador, articulo));
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("RCAITEMS")), 0);
        // A new relation is not audited; its deletion is.
        EXPECT_EQ(auditoria().last(), QStringLiteral("E") + clave);
    }
}

TEST_P(RelacionComprador, BajaPorCompradorDejaLosDemas)
{
    for (const auto &[comprador, articulo] : {std::pair{"C'1", "A1"}, {"C'1", "A2"}, {"C2", "A1"}})
        ASSERT_TRUE(Grabo(QString::fromLatin1(comprador), QString::fromLatin1(articulo), {}));
    // An empty article stands for the buyer's whole list.
    ASSERT_TRUE(Elimino(QStringLiteral("C'1"), QString()));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("RCAITEMS")), 1);
    EXPECT_TRUE(Existe(QStringLiteral("C2"), QStringLiteral("A1")));
    // The key is the buyer alone, with no article after it.
    EXPECT_EQ(auditoria().last(), QStringLiteral("EC'1"));
}

// A pair another workstation deleted meanwhile is told as gone, and its audit row is undone;
// a buyer's whole list is whatever it holds, none included.
TEST_P(RelacionComprador, LaBajaDeUnParQueYaNoEstaLoDiceYNoAudita)
{
    ASSERT_TRUE(Grabo(QStringLiteral("C1"), QStringLiteral("A1"), {}));
    // Deleted by plain SQL, past Elimino(), so that no audit row is written for it.
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM RCAITEMS")));
    dialogos.olvido();
    EXPECT_FALSE(Elimino(QStringLiteral("C1"), QStringLiteral("A1")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("El registro ya no existe"));
    EXPECT_TRUE(auditoria().isEmpty());
    EXPECT_TRUE(Elimino(QStringLiteral("C1"), QString()));
}

TEST_P(RelacionComprador, UnaSentenciaRechazadaNoDejaNada)
{
    // Refuses the first statement of the save, then the second, and so on until a round where the
    // n-th is not reached. The loop has to leave by that break: a write refused in round 3 would
    // leave no relation for the ASSERT that follows it.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            const bool grabo = Grabo(QStringLiteral("C1"), QStringLiteral("A1"), {});
            if (!falla.fallo()) {
                // Every statement of the save ran: the relation stands for the deletions below.
                ASSERT_TRUE(grabo);
                break;
            }
            if (esLectura(falla, n)) {
                // A refused duplicate check leaves the insert to the key; nothing to undo.
                ASSERT_TRUE(grabo);
                // The relation was saved in this round, so it is removed together with the audit
                // row of its own deletion; the next round needs both tables empty.
                ASSERT_TRUE(Elimino(QStringLiteral("C1"), QString()));
                ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM AUDITA")));
                continue;
            }
            EXPECT_FALSE(grabo);
        }
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("RCAITEMS")), 0);
        EXPECT_TRUE(auditoria().isEmpty());
    }
    ASSERT_TRUE(Existe(QStringLiteral("C1"), QStringLiteral("A1")));
    // The count before deleting, which holds in both outcomes: a refused audit row was not
    // written, and a refused deletion takes its audit row back with it.
    const int auditadas = auditoria().size();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        bool auditoriaRechazada = false;
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            const bool elimino = Elimino(QStringLiteral("C1"), QString());
            if (!falla.fallo())
                break;
            // The audit row refused stops nothing: the relation is gone all the same.
            auditoriaRechazada = falla.sentencias().at(n - 1).contains(QLatin1String("AUDITA"));
            // With a statement refused, Elimino() succeeds if it was the audit's and fails if it
            // was the deletion itself.
            EXPECT_EQ(elimino, auditoriaRechazada);
        }
        EXPECT_EQ(Existe(QStringLiteral("C1"), QStringLiteral("A1")), !auditoriaRechazada);
        EXPECT_EQ(auditoria().size(), auditadas);
        // Put back for the next round, which needs a relation to delete.
        if (auditoriaRechazada)
            ASSERT_TRUE(Grabo(QStringLiteral("C1"), QStringLiteral("A1"), {}));
    }
}

TEST_P(RelacionComprador, VentanaAgregaRechazaElDuplicadoYElimina)
{
    // The buyers are rows of TABLAS under SI811 and the code, with the name in ALFA01. The
    // apostrophe of O'NEIL goes through the combo, the queries and the question shown before
    // deleting.
    for (const auto &[clave, alfa] : {std::pair{"SI811O'NEIL", "Juan O'Neil"}, {"SI811C2", "Ana"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES (?,?,?)"),
            {QString::fromLatin1(clave), QString(100, u' '), QString::fromLatin1(alfa)}));
    for (const auto &[numero, descrip] : {std::pair{"A'01", "Tornillo"}, {"A002", "Tuerca"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES (?,?)"),
            {QString::fromLatin1(numero), QString::fromLatin1(descrip)}));
    // One level of four characters, which the articles' numbers fill.
    DatosGenerales.EstructuraArticulos = QStringLiteral("14");
    FRMRelacionCompArt v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    // Accept is off until a new relation is started with N.
    EXPECT_FALSE(v.CMDAceptar()->isEnabled());
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
    // Deleting with an empty grid has to pass without effect; N then opens the second tab.
    v.Procesar(QStringLiteral("E"));
    v.Procesar(QStringLiteral("N"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    // The list is locked while a relation is being typed; Cancelar() unlocks it below.
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    v.COMComprador()->setValor(QStringLiteral("O'NEIL"));
    v.TXTArticulo()->setText(QStringLiteral("A'01"));
    v.Aceptar();
    EXPECT_TRUE(Existe(QStringLiteral("O'NEIL"), QStringLiteral("A'01")));
    // A relation saved empties the article box for the next one; when the database refuses it the
    // box stays filled, as a later case shows.
    EXPECT_TRUE(v.TXTArticulo()->text().isEmpty());
    v.COMComprador()->setValor(QStringLiteral("O'NEIL"));
    v.TXTArticulo()->setText(QStringLiteral("A002"));
    v.Aceptar();
    v.COMComprador()->setValor(QStringLiteral("C2"));
    v.TXTArticulo()->setText(QStringLiteral("A002"));
    v.Aceptar();
    dialogos.olvido();
    v.COMComprador()->setValor(QStringLiteral("O'NEIL"));
    v.TXTArticulo()->setText(QStringLiteral("A'01"));
    v.Aceptar();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Ya existe la Relación."));
    // Three pairs: O'NEIL with A'01 and with A002, and C2 with A002. The repeated one added
    // nothing.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("RCAITEMS")), 3);
    v.Cancelar();
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0));
    // The grid was empty when the window opened; after Cancelar() it shows what was added
    // meanwhile.
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 3);
    // C2 comes first as row 0, so row 1 is O'NEIL with A'01. Columns 1 and 3 show the buyer's name
    // and the article's description.
    EXPECT_EQ(v.Tabla()->Texto(1, 1).trimmed(), QStringLiteral("Juan O'Neil"));
    EXPECT_EQ(v.Tabla()->Texto(1, 3).trimmed(), QStringLiteral("Tornillo"));

    // Every article of the buyer, asked first: No leaves them, Yes takes them all.
    v.Tabla()->setFilaActual(1);
    v.Procesar(QStringLiteral("V"));
    EXPECT_EQ(v.Label2()->text(), QStringLiteral("Tornillo"));
    // M asks before it deletes, so the answer has to be waiting; after No the three rows are still
    // there.
    dialogos.respondo(Respuesta::No);
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("RCAITEMS")), 3);
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Desea eliminar TODOS los Artículos\nde la Relación del Comprador "
                             "O'NEIL"));
    // Two of the three relations were O'NEIL's, so C2 is left alone as row 0.
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
    v.Tabla()->setFilaActual(0);
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("RCAITEMS")), 0);
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
    // M wrote one audit row for its two relations, with the buyer as key; E wrote buyer and
    // article together. The three additions wrote none.
    EXPECT_EQ(auditoria(), (QStringList{QStringLiteral("EO'NEIL"), QStringLiteral("EC2A002")}));
}

TEST_P(RelacionComprador, VentanaBloqueadaParaEliminarAgregaPorCodigoDeBarras)
{
    DatosGenerales.EstructuraArticulos = QStringLiteral("14");
    // The second row holds the rights of user ANA. With NS in FUNCION adding still works, as the
    // enabled Accept shows, while E and M delete nothing.
    for (const auto &[clave, funcion] : {std::pair{"SI811C2", " "}, {"SI051ANA     PA", "NS"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES (?,?,?)"),
            {QString::fromLatin1(clave), QString::fromLatin1(funcion), QStringLiteral("Ana")}));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,CODBARRAS) VALUES (?,?,?)"),
        {QStringLiteral("A002"), QStringLiteral("Tuerca"), QStringLiteral("7790001")}));
    FRMRelacionCompArt v;
    v.Procesar(QStringLiteral("N"));
    ASSERT_TRUE(v.CMDAceptar()->isEnabled());
    v.COMComprador()->setValor(QStringLiteral("C2"));
    v.TXTArticulo()->setText(QStringLiteral("7790001"));
    // The barcode typed is exchanged for the number of its article, so what gets saved is A002 and
    // not 7790001.
    EXPECT_TRUE(v.ValidoArticulo());
    EXPECT_EQ(v.TXTArticulo()->text(), QStringLiteral("A002"));
    EXPECT_EQ(v.Label2()->text(), QStringLiteral("Tuerca"));
    v.Aceptar();
    EXPECT_TRUE(Existe(QStringLiteral("C2"), QStringLiteral("A002")));
    v.Cancelar();
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
    v.Tabla()->setFilaActual(0);
    dialogos.olvido();
    // A Yes is ready, so if a question did come up the deletion would go through and the check on
    // Existe() would show it.
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    v.Procesar(QStringLiteral("M"));
    EXPECT_TRUE(Existe(QStringLiteral("C2"), QStringLiteral("A002")));
    for (const auto &mostrado : dialogos.mostrados())
        EXPECT_FALSE(mostrado.texto.startsWith(QStringLiteral("Desea eliminar")));
}

// A relation the database refuses is reported and stays typed, to be saved again.
TEST_P(RelacionComprador, VentanaConservaLaRelacionQueNoSeGrabo)
{
    DatosGenerales.EstructuraArticulos = QStringLiteral("14");
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES ('SI811C2',' ','Ana')")));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A002','Tuerca')")));
    FRMRelacionCompArt v;
    v.Procesar(QStringLiteral("N"));
    v.COMComprador()->setValor(QStringLiteral("C2"));
    v.TXTArticulo()->setText(QStringLiteral("A002"));
    // Refuses just the insert of the relation and lets the other statements run, so the failure
    // falls on the save and not on the checks before it.
    ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
        if (s.trimmed().startsWith(QStringLiteral("INSERT INTO RCAITEMS")))
            return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                             QSqlError::StatementError, QStringLiteral("99999"));
        return std::nullopt;
    });
    v.Aceptar();
    // Removed at once, so that the queries below and the second save reach the database.
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Grabando Relacion")));
    EXPECT_FALSE(Existe(QStringLiteral("C2"), QStringLiteral("A002")));
    EXPECT_EQ(v.TXTArticulo()->text(), QStringLiteral("A002"));
    EXPECT_EQ(v.Label2()->text(), QStringLiteral("Tuerca"));
    // Saved from what stayed in the boxes, with nothing typed again.
    v.Aceptar();
    EXPECT_TRUE(Existe(QStringLiteral("C2"), QStringLiteral("A002")));
    EXPECT_TRUE(v.TXTArticulo()->text().isEmpty());
}

// The grid searches by the first character, sorts by the headings dropped above it (descending
// after Ctrl) and filters by its filter bar; Enter moves on from every box, from the article
// box only once the article is found.
TEST_P(RelacionComprador, LaGrillaBuscaOrdenaYFiltraYEnterAvanzaEnCadaCaja)
{
    DatosGenerales.EstructuraArticulos = QStringLiteral("14");
    for (const auto &[clave, alfa] :
         {std::pair{"SI811C1", "Ana"}, {"SI811C2", "Beto"}, {"SI811D3", "Carla"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES (?,?,?)"),
            {QString::fromLatin1(clave), QString(100, u' '), QString::fromLatin1(alfa)}));
    for (const auto &[numero, descrip] : {std::pair{"A001", "Tornillo"}, {"A002", "Tuerca"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES (?,?)"),
            {QString::fromLatin1(numero), QString::fromLatin1(descrip)}));
    for (const auto &[comprador, articulo] :
         {std::pair{"C1", "A001"}, {"C2", "A001"}, {"D3", "A002"}})
        ASSERT_TRUE(Grabo(QString::fromLatin1(comprador), QString::fromLatin1(articulo), {}));
    FRMRelacionCompArt v;
    // Key presses and focus need a window that is shown and active; otherwise focusWidget() could
    // be null further down.
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    BrowseGrid &g = *v.Tabla();
    // Reads the first column in the order displayed, so sorting and filtering both show in one
    // text.
    const auto compradores = [&g] {
        QStringList c;
        for (int f = 0; f < g.CantidadFilas(); ++f)
            c << g.Texto(f, 0).trimmed();
        return c.join(QLatin1Char(' '));
    };
    ASSERT_EQ(compradores(), QStringLiteral("C1 C2 D3"));
    // Starts on C1, so the D has to move the current row to D3, at index 2.
    g.setCeldaActual(0, 0);
    QTest::keyClick(g.Vista(), Qt::Key_D);
    EXPECT_EQ(g.FilaActual(), 2);

    // Ctrl comes before the drop to ask for descending order. The drop itself is replaced by its
    // two effects: the heading added above the grid and the signal sent.
    QTest::keyClick(g.Vista(), Qt::Key_Control, Qt::ControlModifier);
    g.AgregoAgrupada(0, false);
    bool deshago = false;
    Q_EMIT g.ColumnaAgrupada(0, deshago);
    // The signal passes deshago by reference for a handler to set; false leaves the heading in
    // place.
    EXPECT_FALSE(deshago);
    EXPECT_EQ(compradores(), QStringLiteral("D3 C2 C1"));

    // Column 2 is the article: A001 leaves C1 and C2, still in the descending order asked for
    // before.
    g.setFilterText(2, QStringLiteral("A001"));
    Q_EMIT g.FiltroConfirmado();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(compradores(), QStringLiteral("C2 C1"));

    v.Procesar(QStringLiteral("N"));
    v.COMComprador()->setValor(QStringLiteral("D3"));
    // Sent to whatever holds the focus, so the presses follow the chain from buyer to article to
    // Accept.
    const auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    enter();
    EXPECT_EQ(QApplication::focusWidget(), v.TXTArticulo());
    // A999 is not in ARTICULO: a message appears and the focus stays, so that the number can be
    // corrected.
    v.TXTArticulo()->setText(QStringLiteral("A999"));
    dialogos.olvido();
    enter();
    EXPECT_EQ(QApplication::focusWidget(), v.TXTArticulo()) << "no such article";
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    v.TXTArticulo()->setText(QStringLiteral("A001"));
    enter();
    EXPECT_EQ(v.Label2()->text(), QStringLiteral("Tornillo"));
    EXPECT_EQ(QApplication::focusWidget(), v.CMDAceptar());
}

TMOX_MOTORES_DE_PRUEBA(RelacionComprador);

} // namespace
