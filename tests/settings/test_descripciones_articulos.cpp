// The window of the article numbers and descriptions of customers and suppliers offscreen, on
// SQLite and on PostgreSQL: each list operation with its audit row, the checks of the header and
// of the description's lines, and the failures that leave the table and the audit trail as they
// were.

#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ClsDescripciones.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DescripcionesArticulos.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMDescripcionesArticulosClientesProveedores.h"
#include "MDIMenuPrincipal.h"
#include "OtroPuesto.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "PreguntaConAccion.h"
#include "Recordset.h"
#include "Ventanas.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;
using Ventana = FRMDescripcionesArticulosClientesProveedores;

// Prepares a company with audit and user locks switched on and a few master records, then gives
// the tests ways to drive the window and to look behind it. The helpers filas and auditoria query
// the tables themselves, so a test compares what was really stored with what the window shows.
class VentanaDescripcionesArticulos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that function alone.
        // Without this check the code below would go on to use a company and a connection that may
        // not have been created.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The users' locks read the users file of the company's folder: the test's own, so
        // that no empty users file is left where the test program runs.
        DirectorioEmpresaActual = base->carpeta();
        // These are globals shared by the whole test program. What is switched on here has to be
        // switched off in TearDown, or the tests that run later would audit and check locks too.
        DatosGenerales.Audit = true;
        DatosGenerales.DatosAudit = true;
        ControlDeClaves = true;
        // One level each: four characters of article, seven of customer, six of supplier.
        DatosGenerales.EstructuraArticulos = QStringLiteral("14");
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.EstructuraProveedores = QStringLiteral("16");
        // Each article serves one path. A-10 and B-20 are accepted, and of those two A-10 has an
        // image key; C-30 is not billable; D-40 is marked as having its description modified,
        // which rules out special descriptions.
        for (const char *a : {"('A-10','Tornillo','S','N','T1')", "('B-20','Tuerca','S','N','')",
                              "('C-30','Servicio','N','N','')", "('D-40','Varios','S','S','')"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,FACTURABLE,MODIFDESCR,"
                                   "IMAGEN) VALUES ") +
                    QString::fromLatin1(a));
        // The apostrophe in the name travels through the lookups and the questions of the window.
        // Customer and supplier are both number 7 and differ in width, seven digits against six,
        // so mixing up the two types shows in the results.
        ejecuto(QStringLiteral(
            "INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000007','O''Brien S.A.')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('000007','Insumos "
                               "SRL')"));
    }
    // GoogleTest calls TearDown also after a SetUp that failed or was skipped, so it must work
    // when nothing was prepared. The globals are cleared before the base class takes the company
    // down.
    void TearDown() override
    {
        DatosGenerales.Audit = false;
        DatosGenerales.DatosAudit = false;
        ControlDeClaves = false;
        DatosGenerales.EstructuraArticulos.clear();
        DatosGenerales.EstructuraClientes.clear();
        DatosGenerales.EstructuraProveedores.clear();
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }
    QStringList filas()
    {
        // One string per row, such as "A-10/C/0000007/X", sorted by the key, so a test can compare
        // the whole table at once and notice a row too many as well as one missing.
        return columna(QStringLiteral("SELECT ARTICULO || '/' || TIPO || '/' || CLIPROV || '/' "
                                      "|| NUMERO FROM DESCRIPCIONES ORDER BY ARTICULO, TIPO, "
                                      "CLIPROV"));
    }
    // Operation, key and details of each audit row of the window, blanks around them dropped.
    QStringList auditoria()
    {
        QStringList filas;
        // Without COALESCE a row that has no details would turn the whole concatenation into null.
        // The order by sequence is what lets the tests take last() as the latest operation, and
        // trimming leaves a deletion as "E A-10C0000007".
        for (const QString &f : columna(QStringLiteral(
                 "SELECT OPERACION || ' ' || CLAVE || ' ' || COALESCE(DETALLES,'') FROM AUDITA "
                 "WHERE MENU='DA' AND TABLA='DESCRIPCIONES' ORDER BY SECUENCIA")))
            filas << f.trimmed();
        return filas;
    }
    void alta(const char *articulo, const char *tipo, const char *parte)
    {
        // Writes straight to the table with the number X. It goes round the window and its audit,
        // so rows prepared this way do not appear in auditoria().
        ejecuto(QStringLiteral("INSERT INTO DESCRIPCIONES (ARTICULO,TIPO,CLIPROV,NUMERO) VALUES "
                               "('") +
                QString::fromLatin1(articulo) + QStringLiteral("','") + QString::fromLatin1(tipo) +
                QStringLiteral("','") + QString::fromLatin1(parte) + QStringLiteral("','X')"));
    }
    // The header typed and continued.
    static void cabeza(Ventana &v, const char *articulo, const char *tipo, const char *parte)
    {
        // Continuar is called directly, as the step that checks the header and opens the data
        // panel when it is accepted. Callers look at whether PNLDatos is enabled to know which of
        // the two happened.
        v.TXTArticulo()->setText(QString::fromLatin1(articulo));
        v.COMTipo()->setValor(QString::fromLatin1(tipo));
        v.TXTCliente()->setText(QString::fromLatin1(parte));
        v.Continuar();
    }
    static bool vaALaFila(Ventana &v, const QString &articulo, const QString &parte)
    {
        BrowseGrid &g = *v.Tabla();
        // The grid is searched by its visible text, article in column 0 and party in column 3. The
        // type is not compared, so article and party together must identify the row in the test's
        // data. False means that the list does not show it.
        for (int f = 0; f < g.CantidadFilas(); ++f)
            if (g.Texto(f, 0).trimmed() == articulo && g.Texto(f, 3).trimmed() == parte) {
                g.setFilaActual(f);
                return true;
            }
        return false;
    }
    QString ultimoMensaje() const
    {
        // Gives an empty text when no dialog was shown, so a comparison fails with a readable
        // message instead of calling last() on an empty list.
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
};

TEST_P(VentanaDescripcionesArticulos, NewRowsAreCheckedSavedAndAuditedOneAfterTheOther)
{
    Ventana v;
    v.Procesar(QStringLiteral("N"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    EXPECT_TRUE(v.PNLCabeza()->isEnabled());
    EXPECT_FALSE(v.PNLDatos()->isEnabled());

    // The row is inserted after the window was opened, so its list does not have it. The refusal
    // expected for B-20 must come from asking the table and not from looking at the grid.
    alta("B-20", "C", "0000007");
    const struct
    {
        const char *articulo, *tipo, *parte, *mensaje;
    } refusados[] = {
        {"C-30", "C", "0000007", "Articulo No Facturable"},
        {"D-40", "C", "0000007",
         "El articulo seleccionado tiene indicado que Modifica la descripción, no se puede "
         "ingresar descripciones especiales."},
        {"Z-99", "C", "0000007", "Artículo"}, // the master's own not-found warning
        {"A-10", "C", "0000099", "Cliente"},
        {"A-10", "P", "000099", " Inexistente."},
        {"B-20", "C", "0000007", " Existente."},
    };
    // The dialogs are forgotten before each case, so the message checked belongs to that header.
    // The capital and the leading blank of " Existente." matter: " Inexistente." does not contain
    // that text, and the two refusals cannot be taken for each other.
    for (const auto &r : refusados) {
        dialogos.olvido();
        cabeza(v, r.articulo, r.tipo, r.parte);
        EXPECT_FALSE(v.PNLDatos()->isEnabled()) << r.articulo << r.parte;
        ASSERT_FALSE(dialogos.mostrados().isEmpty()) << r.articulo << r.parte;
        EXPECT_TRUE(ultimoMensaje().contains(QString::fromUtf8(r.mensaje)))
            << ultimoMensaje().toStdString();
    }

    // A party "0" needs no record of its own.
    dialogos.olvido();
    cabeza(v, "A-10", "P", "0");
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << ultimoMensaje().toStdString();
    EXPECT_EQ(v.LBLRazon()->text(), QStringLiteral("Proveedor Genérico"));
    EXPECT_EQ(v.LBLTexto()->text(), QStringLiteral("Tornillo"));
    ASSERT_TRUE(v.PNLDatos()->isEnabled());
    ASSERT_TRUE(v.CMDAceptar()->isEnabled());
    v.TXTNumero()->setText(QStringLiteral("PROV-1"));

    const QString cincuenta(50, u'x');
    const struct
    {
        // The first text has five lines and a final line break, which makes a sixth, empty line,
        // and is refused for it. In the second, the third line has 50 characters plus one, and the
        // message must give its number counting from 1.
        QString texto, mensaje;
    } lineas[] = {
        {QStringList(5, QStringLiteral("a")).join(u'\n') + u'\n',
         QStringLiteral("No puede haber mas de cinco renglones de descripción.")},
        {QStringLiteral("a\nb\n") + cincuenta + u'y',
         QStringLiteral("El renglon 3 de descripción tiene mas de 50 caracteres.")},
    };
    for (const auto &l : lineas) {
        dialogos.olvido();
        v.TXTDescripcion()->setPlainText(l.texto);
        v.Aceptar();
        EXPECT_EQ(ultimoMensaje(), l.mensaje);
        EXPECT_EQ(dialogos.mostrados().last().icono, Dialogos::Icono::Informacion);
    }
    EXPECT_EQ(filas(), QStringList{QStringLiteral("B-20/C/0000007/X")}) << "nothing saved";

    // Five lines of 50 characters are exactly at both limits and must be accepted. They are typed
    // with plain line feeds and stored with CR LF, as the reading below shows, so the stored text
    // has 258 characters: 250 plus four breaks of two.
    v.TXTDescripcion()->setPlainText(QStringList(5, cincuenta).join(u'\n'));
    v.Aceptar();
    EXPECT_EQ(filas(),
              (QStringList{QStringLiteral("A-10/P/0/PROV-1"), QStringLiteral("B-20/C/0000007/X")}));
    ClsDescripciones d;
    d.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(d.Leer(QStringLiteral("A-10"), QStringLiteral("P"), QStringLiteral("0")));
    EXPECT_EQ(d.Descripcion(), QStringList(5, cincuenta).join(QStringLiteral("\r\n")));
    // The refused headers and descriptions above left no audit rows: the first and so far only one
    // is for the row that was saved. Its key joins article, type and party without separators,
    // A-10, P and 0.
    ASSERT_EQ(auditoria().size(), 1);
    EXPECT_TRUE(auditoria().first().startsWith(QStringLiteral("N A-10P0 ")))
        << auditoria().first().toStdString();
    EXPECT_TRUE(auditoria().first().contains(QStringLiteral("PROV-1")));
    // Ready for the next row of the same header.
    EXPECT_TRUE(v.PNLCabeza()->isEnabled());
    EXPECT_FALSE(v.PNLDatos()->isEnabled());
    EXPECT_TRUE(v.TXTNumero()->text().isEmpty());
    EXPECT_EQ(v.TXTArticulo()->text(), QStringLiteral("A-10"));

    // A second new row is audited with its own values, not compared with the first.
    cabeza(v, "A-10", "C", "7");
    // The typed "7" is completed to the seven digits of the customers' structure before the
    // customer is looked up.
    EXPECT_EQ(v.TXTCliente()->text(), QStringLiteral("0000007"));
    EXPECT_EQ(v.LBLRazon()->text(), QStringLiteral("O'Brien S.A."));
    // The number is the same as in the row saved before. If the audit compared the new row with
    // the values left over from that one, the number would count as unchanged and be missing from
    // the details.
    v.TXTNumero()->setText(QStringLiteral("PROV-1"));
    v.Aceptar();
    ASSERT_EQ(auditoria().size(), 2);
    EXPECT_TRUE(auditoria().last().contains(QStringLiteral("PROV-1")))
        << auditoria().last().toStdString();

    v.Cancelar();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    // The list is read again on the way back: it shows B-20, inserted behind the window, and the
    // two rows saved here.
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 3);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaDescripcionesArticulos, CopyViewModifyAndDeleteARow)
{
    alta("A-10", "C", "0000007");
    Ventana v;
    // The operations act on the current row of the list, so the row has to be chosen before each
    // one. The list is filled again after changes, and the tests do not rely on the selection
    // surviving that.
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
    v.Procesar(QStringLiteral("V"));
    EXPECT_EQ(v.TXTNumero()->text(), QStringLiteral("X"));
    EXPECT_EQ(v.LBLRazon()->text(), QStringLiteral("O'Brien S.A."));
    EXPECT_EQ(v.LBLTexto()->text(), QStringLiteral("Tornillo"));
    EXPECT_FALSE(v.PNLCabeza()->isEnabled());

    // A copy keeps the header, which exists already: the article has to change first.
    v.Procesar(QStringLiteral("C"));
    EXPECT_EQ(v.TXTArticulo()->text(), QStringLiteral("A-10"));
    EXPECT_TRUE(v.TXTNumero()->text().isEmpty());
    dialogos.olvido();
    // Continuing with the header untouched must fail because the key of the original is taken. The
    // copy becomes possible when cabeza changes the article, and the original stays as it was.
    v.Continuar();
    EXPECT_TRUE(ultimoMensaje().endsWith(QStringLiteral(" Existente.")))
        << ultimoMensaje().toStdString();
    cabeza(v, "B-20", "C", "0000007");
    v.TXTNumero()->setText(QStringLiteral("COPIA"));
    v.Aceptar();
    // Saving a copy does not close the form, as with a new row, so Cancelar is needed to get back
    // to the list. After a modification, further down, Aceptar returns to it by itself.
    v.Cancelar();
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("A-10/C/0000007/X"),
                                    QStringLiteral("B-20/C/0000007/COPIA")}));

    // Modified: only the number changed, and the audit row says so.
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
    v.Procesar(QStringLiteral("M"));
    ASSERT_TRUE(v.PNLDatos()->isEnabled());
    EXPECT_FALSE(v.PNLCabeza()->isEnabled());
    v.TXTNumero()->setText(QStringLiteral("Y"));
    v.Aceptar();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_EQ(filas().first(), QStringLiteral("A-10/C/0000007/Y"));
    // The details name the changed column with its old and new value, and nothing else, since the
    // description was not touched.
    EXPECT_EQ(auditoria().last(), QStringLiteral("M A-10C0000007 NUMERO = X - Y"));

    // Deleted once confirmed; No leaves the row.
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
    // The answer is queued before the operation because the question is asked inside Procesar,
    // which does not return until it has been answered.
    dialogos.respondo(Respuesta::No);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filas().size(), 2);
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Está seguro que desea eliminar la Descripción para el "
                             "Cliente/Proveedor O'Brien S.A.\ny el Artículo Tornillo."));
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filas(), QStringList{QStringLiteral("B-20/C/0000007/COPIA")});
    EXPECT_EQ(auditoria().last(), QStringLiteral("E A-10C0000007"));
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 1);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaDescripcionesArticulos, DeletingByPartyOrByArticleTakesExactlyTheirRows)
{
    // The rows cross both articles with a customer, a supplier and the generic party "0" of either
    // type, so a deletion that forgot part of its condition would take a row it should leave.
    for (const auto &[a, t, p] : {std::tuple{"A-10", "C", "0000007"},
                                  {"B-20", "C", "0000007"},
                                  {"A-10", "P", "000007"},
                                  {"A-10", "C", "0"},
                                  {"B-20", "P", "0"}})
        alta(a, t, p);
    Ventana v;
    // "6" on a customer: every article of that customer, no supplier of the same number.
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("B-20"), QStringLiteral("0000007")));
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("6"));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Está seguro que desea eliminar la Descripción para TODOS los "
                             "Artículos del Cliente O'Brien S.A."));
    // Two of the five rows go, A-10 and B-20 of customer 0000007. The customer's generic row and
    // the supplier whose number is also 7 stay, so the condition has to compare both the type and
    // the party.
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("A-10/C/0/X"), QStringLiteral("A-10/P/000007/X"),
                                    QStringLiteral("B-20/P/0/X")}));
    EXPECT_EQ(auditoria().last(), QStringLiteral("6 C0000007"));
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 3);

    // "7": every party's row of the article, the "0" rows included.
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("000007")));
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("7"));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Está seguro que desea eliminar la Descripción del Artículo "
                             "Tornillo\npara TODOS los Clientes y Proveedores."));
    // Of the three rows left, the two of A-10 go, one of a supplier and one generic for customers.
    // The row of B-20 stays, and the audit key is the article alone.
    EXPECT_EQ(filas(), QStringList{QStringLiteral("B-20/P/0/X")});
    EXPECT_EQ(auditoria().last(), QStringLiteral("7 A-10"));
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 1);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaDescripcionesArticulos, AFailedDeleteLeavesRowsAndTrailAsTheyWereARefusedAuditDoesNot)
{
    alta("A-10", "C", "0000007");
    alta("A-10", "P", "0");
    ClsDescripciones d;
    d.setConexionActiva(*ConexionGestion);
    // The delete refused: no audit row is left behind.
    {
        // Refuses the first statement that goes through the connection. The object is limited to
        // this block, so the next attempt starts with its own count and the checks afterwards run
        // on a connection that works.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(DescripcionesArticulos::Elimino(d, QStringLiteral("A-10"), QStringLiteral("C"),
                                                     QStringLiteral("0000007")));
    }
    {
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(DescripcionesArticulos::EliminoDeParte(d, QStringLiteral("C"),
                                                            QStringLiteral("0000007")));
    }
    EXPECT_EQ(filas().size(), 2);
    EXPECT_TRUE(auditoria().isEmpty());
    // No key part at all deletes nothing.
    EXPECT_FALSE(DescripcionesArticulos::Elimino(d, {}, {}, {}));
    // An incomplete key is refused even when one part is present, here the party without its type,
    // and a blank article counts as empty. Otherwise a missing value could widen the deletion to
    // rows nobody chose.
    EXPECT_FALSE(DescripcionesArticulos::EliminoDeParte(d, {}, QStringLiteral("0")));
    EXPECT_FALSE(DescripcionesArticulos::EliminoDeArticulo(d, QStringLiteral(" ")));
    EXPECT_EQ(filas().size(), 2);
    // The audit refused: the deletes stand, and the refusal is told.
    ejecuto(QStringLiteral("DROP TABLE AUDITA"));
    dialogos.olvido();
    EXPECT_TRUE(bool(DescripcionesArticulos::Elimino(d, QStringLiteral("A-10"), QStringLiteral("C"),
                                                     QStringLiteral("0000007"))));
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit row is told";
    EXPECT_EQ(filas().size(), 1);
    // The result is a count and not just a success: one row of A-10 was left after the deletion
    // above. It is returned although the audit table no longer exists.
    EXPECT_EQ(DescripcionesArticulos::EliminoDeArticulo(d, QStringLiteral("A-10")), 1);
    EXPECT_TRUE(filas().isEmpty());
}

TEST_P(VentanaDescripcionesArticulos, AFailedSaveKeepsWhatWasTyped)
{
    Ventana v;
    v.Procesar(QStringLiteral("N"));
    cabeza(v, "A-10", "C", "0000007");
    // The apostrophe has to arrive in the table as it was typed, which the final check of filas()
    // confirms.
    v.TXTNumero()->setText(QStringLiteral("N'1"));
    v.TXTDescripcion()->setPlainText(QStringLiteral("uno\ndos"));
    {
        // The refusal lasts as long as this block. The second Aceptar runs on a working connection
        // with what is still in the controls, without the test typing anything again.
        ConexionQueFalla falla(*ConexionGestion, 1);
        v.Aceptar();
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(auditoria().isEmpty());
    EXPECT_EQ(v.TXTNumero()->text(), QStringLiteral("N'1"));
    EXPECT_EQ(v.TXTDescripcion()->toPlainText(), QStringLiteral("uno\ndos"));
    EXPECT_TRUE(v.PNLDatos()->isEnabled());
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    v.Aceptar();
    EXPECT_EQ(filas(), QStringList{QStringLiteral("A-10/C/0000007/N'1")});
    // A single audit row for two attempts: the failed one left no trace, and the second was still
    // recorded as one new row.
    EXPECT_EQ(auditoria().size(), 1);
}

// A row another workstation changed while it was being modified: the save says so and keeps
// what was typed; asked to read it again, the window shows the other's number.
TEST_P(VentanaDescripcionesArticulos, ARowAnotherWorkstationChangedMeanwhileIsNotOverwritten)
{
    alta("A-10", "C", "0000007");
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    Ventana v;
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
    // The window has to read the row before the other workstation acts, so that what it remembers,
    // number X, is already out of date when it saves.
    v.Procesar(QStringLiteral("M"));
    otro.actuo([] {
        ClsDescripciones d;
        d.setConexionActiva(*ConexionGestion);
        // An ASSERT inside the lambda leaves the lambda and not the test. The checks that follow
        // on the stored number SUYO are what would show that the other change did not take place.
        ASSERT_TRUE(d.Leer(QStringLiteral("A-10"), QStringLiteral("C"), QStringLiteral("0000007")));
        d.setNUMERO(QStringLiteral("SUYO"));
        ASSERT_TRUE(DescripcionesArticulos::Grabo(d, false));
    });
    v.TXTNumero()->setText(QStringLiteral("MIO"));
    // No comes first because it changes nothing: the window still holds the outdated row, so the
    // second Aceptar is refused again. Yes then reads the row anew and replaces the typed MIO with
    // SUYO, and the table keeps SUYO in both rounds.
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        dialogos.olvido();
        dialogos.respondo(respuesta);
        v.Aceptar();
        EXPECT_EQ(filas(), QStringList{QStringLiteral("A-10/C/0000007/SUYO")});
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral(
            "Otro puesto modificó la descripción del artículo A-10 del cliente 0000007")))
            << dialogos.mostrados()[0].texto.toStdString();
        EXPECT_EQ(v.TXTNumero()->text(),
                  respuesta == Respuesta::No ? QStringLiteral("MIO") : QStringLiteral("SUYO"));
    }
    v.TXTNumero()->setText(QStringLiteral("MIO"));
    dialogos.olvido();
    // After reading the row again the window compares with SUYO, which is what the table holds, so
    // the same text that was refused twice is now saved without a question.
    v.Aceptar();
    EXPECT_EQ(filas(), QStringList{QStringLiteral("A-10/C/0000007/MIO")});
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// What another workstation does to a row while the user reads the question of its deletion:
// a change refuses the deletion with the message that offers to read the row again, a deletion
// is told as gone; either way nothing is deleted or audited by this window.
TEST_P(VentanaDescripcionesArticulos, ARowAnotherWorkstationChangedOrDeletedIsNotDeletedOverIt)
{
    // Each case says what the other workstation does, how the offer to read again is answered,
    // which rows remain, how the second message begins and which number the window shows at the
    // end.
    const struct
    {
        const char *caso;
        bool borra; // the other workstation deletes the row, else changes its number
        Respuesta releo;
        QStringList quedan;
        const char *mensaje;
        const char *numeroMostrado;
    } casos[] = {
        {"cambiada, sigue",
         false,
         Respuesta::No,
         {"A-10/C/0000007/SUYO"},
         "Otro puesto modificó la descripción del artículo A-10 del cliente 0000007 mientras lo "
         "editaba",
         "X"},
        {"cambiada, releida",
         false,
         Respuesta::Si,
         {"A-10/C/0000007/SUYO"},
         "Otro puesto modificó la descripción del artículo A-10 del cliente 0000007 mientras lo "
         "editaba",
         "SUYO"},
        {"borrada", true, Respuesta::No, {}, "El registro ya no existe", "X"},
    };
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    for (const auto &c : casos) {
        ejecuto(QStringLiteral("DELETE FROM DESCRIPCIONES"));
        alta("A-10", "C", "0000007");
        Ventana v;
        ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
        // Viewing the row first puts X in the number control. That is what makes it possible to
        // tell a window that kept its data from one that read the row again.
        v.Procesar(QStringLiteral("V"));
        dialogos.olvido();
        // Two answers are queued in the order of the dialogs: yes to the deletion itself, and then
        // the case's answer to the offer of reading the row again.
        dialogos.respondo(Respuesta::Si);
        dialogos.respondo(c.releo);
        {
            // The action runs when the yes or no question of the deletion comes up, which is after
            // the window has read the row and before it deletes. Changing the row earlier or later
            // would not test the comparison made at the moment of deleting.
            PreguntaConAccion entretanto(dialogos, Dialogos::Botones::SiNo, [&] {
                otro.actuo([&] {
                    ClsDescripciones d;
                    d.setConexionActiva(*ConexionGestion);
                    ASSERT_TRUE(d.Leer(QStringLiteral("A-10"), QStringLiteral("C"),
                                       QStringLiteral("0000007")));
                    d.setNUMERO(QStringLiteral("SUYO"));
                    if (c.borra)
                        ASSERT_TRUE(DescripcionesArticulos::Elimino(d, d.Articulo(), d.TIPO(),
                                                                    d.CLIPROV()));
                    else
                        ASSERT_TRUE(DescripcionesArticulos::Grabo(d, false));
                });
            });
            v.Procesar(QStringLiteral("E"));
        }
        EXPECT_EQ(filas(), c.quedan) << c.caso;
        // Exactly two dialogs: the question and the refusal. The second one is compared by its
        // beginning, so the wording of the offer after it can change without touching this test.
        ASSERT_EQ(dialogos.mostrados().size(), 2) << c.caso;
        EXPECT_TRUE(dialogos.mostrados()[1].texto.startsWith(QString::fromUtf8(c.mensaje)))
            << c.caso << ": " << dialogos.mostrados()[1].texto.toStdString();
        EXPECT_EQ(v.TXTNumero()->text(), QString::fromLatin1(c.numeroMostrado)) << c.caso;
        // Only the other workstation's own change is in the trail.
        const QStringList propias = auditoria().filter(QRegularExpression(QStringLiteral("^E ")));
        // The filter leaves out the M row that the other workstation's change writes. A deletion
        // is expected in the trail just when the other workstation made it; a second one would
        // mean that this window recorded a deletion it did not carry out.
        EXPECT_EQ(propias.size(), c.borra ? 1 : 0) << c.caso;
        // The trail is emptied so that the next case counts its own rows; the descriptions are
        // emptied at the start of each round.
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    }
    EXPECT_TRUE(finales.isEmpty());
}

// The deletions by party and by article are whatever the table holds when they run: they say
// how many rows went, none when another workstation took them first, and leave nothing of
// themselves when their audit row cannot be written.
TEST_P(VentanaDescripcionesArticulos, TheDeletionsByPartyAndByArticleCountWhatTheyDeleted)
{
    for (const auto &[a, t, p] : {std::tuple{"A-10", "C", "0000007"},
                                  {"B-20", "C", "0000007"},
                                  {"A-10", "P", "000007"},
                                  {"A-10", "C", "0"}})
        alta(a, t, p);
    ClsDescripciones d;
    d.setConexionActiva(*ConexionGestion);
    EXPECT_EQ(
        DescripcionesArticulos::EliminoDeParte(d, QStringLiteral("C"), QStringLiteral("0000007")),
        2);
    EXPECT_EQ(
        DescripcionesArticulos::EliminoDeParte(d, QStringLiteral("C"), QStringLiteral("0000007")),
        0);
    // Of A-10 two rows are left at this point, the supplier's and the generic one, because its row
    // of customer 0000007 went with the first deletion.
    EXPECT_EQ(DescripcionesArticulos::EliminoDeArticulo(d, QStringLiteral("A-10")), 2);
    EXPECT_EQ(DescripcionesArticulos::EliminoDeArticulo(d, QStringLiteral("A-10")), 0);
    // The repeated deletions that found no rows are audited as well, so the trail tells which
    // operations were run and not how many rows they took.
    EXPECT_EQ(auditoria(), (QStringList{"6 C0000007", "6 C0000007", "7 A-10", "7 A-10"}));

    // The audit refused: the deletion stands all the same.
    alta("A-10", "C", "0000007");
    ejecuto(QStringLiteral("DROP TABLE AUDITA"));
    EXPECT_EQ(
        DescripcionesArticulos::EliminoDeParte(d, QStringLiteral("C"), QStringLiteral("0000007")),
        1);
    EXPECT_TRUE(filas().isEmpty());
}

TEST_P(VentanaDescripcionesArticulos, LookupsAndAttachments)
{
    alta("A-10", "C", "0000007");
    alta("B-20", "P", "0");
    QStringList pedidos;
    Ventanas::Registro(QStringLiteral("FRMConsulta"), [&pedidos](QWidget *padre) -> QWidget * {
        pedidos << CodigoConsulta + u'/' + SubtipoConsulta;
        CodigoConsulta = CodigoConsulta == QLatin1String("A") ? QStringLiteral("B-20")
                                                              : QStringLiteral("000007");
        auto *d = new QDialog(padre);
        // The dialog is still being created here, and accepting it now would come before it is
        // shown. The zero timer waits for the event loop of the modal dialog, and with the dialog
        // as context it is dropped if that is destroyed first.
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    Ventanas::Registro(QStringLiteral("FRMSeleccionarImagen"),
                       [&pedidos](QWidget *padre) -> QWidget * {
                           pedidos << CodigoConsulta;
                           auto *d = new QDialog(padre);
                           QTimer::singleShot(0, d, &QDialog::accept);
                           return d;
                       });
    {
        Ventana v;
        ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
        // The article's image key when it has one, else its number.
        v.Procesar(QStringLiteral("I"));
        // A-10 has the image key T1 and asks for "AT1"; B-20 has none and asks for "AB-20" with
        // its own number. Both carry an A in front, as the list at the end shows.
        ASSERT_TRUE(vaALaFila(v, QStringLiteral("B-20"), QStringLiteral("0")));
        v.Procesar(QStringLiteral("I"));

        v.Procesar(QStringLiteral("N"));
        // A context menu event sent straight to the control opens its lookup, with no need for a
        // visible window or a real mouse.
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QCoreApplication::sendEvent(v.TXTArticulo(), &clic);
        EXPECT_EQ(v.TXTArticulo()->text(), QStringLiteral("B-20"));
        EXPECT_EQ(v.LBLTexto()->text(), QStringLiteral("Tuerca"));
        // The type has to be set before the party is looked up, since it decides what is searched:
        // the request recorded is "P/", and the code that comes back is a supplier's, with six
        // digits.
        v.COMTipo()->setValor(QStringLiteral("P"));
        QCoreApplication::sendEvent(v.TXTCliente(), &clic);
        EXPECT_EQ(v.TXTCliente()->text(), QStringLiteral("000007"));
        EXPECT_EQ(v.LBLRazon()->text(), QStringLiteral("Insumos SRL"));
        // The party's Enter continues to the data.
        EXPECT_TRUE(v.PNLDatos()->isEnabled());
    }
    // The factories are registered for the whole program and hold a reference to the local list of
    // requests. They are withdrawn before that list goes, and after the block has destroyed the
    // window that uses them.
    Ventanas::Retiro(QStringLiteral("FRMConsulta"));
    Ventanas::Retiro(QStringLiteral("FRMSeleccionarImagen"));
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("AT1"), QStringLiteral("AB-20"),
                                    QStringLiteral("A/E"), QStringLiteral("P/")}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaDescripcionesArticulos, TheMainWindowsPopUpRunsTheDeletionsByPartyAndByArticle)
{
    for (const auto &[a, t, p] :
         {std::tuple{"A-10", "C", "0000007"}, {"B-20", "C", "0000007"}, {"A-10", "P", "0"}})
        alta(a, t, p);
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    Ventana v;
    // The menu as the row leaves it, and the item the user chooses in it.
    QStringList vistos;
    // The menu keeps control while it is open, so the choice is queued first and runs from its
    // event loop. The item is an index into all the actions, hidden ones included, and -1 closes
    // the menu without choosing.
    const auto eligo = [&](int item) {
        QTimer::singleShot(0, menu, [&, item] {
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
            if (item >= 0)
                menu->actions()[item]->trigger();
            menu->close();
        });
        v.Tabla()->MenuPedido(false);
    };

    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
    dialogos.respondo(Respuesta::Si);
    // Index 5 is a hidden separator in the menu as designed and becomes the deletion by party
    // while this window uses it; index 6 is added for the deletion by article.
    eligo(5);
    EXPECT_EQ(vistos,
              (QStringList{"Nuevo", "Eliminar", "Modificar", "Copiar", "Imagenes o Adjuntos",
                           "Eliminar por Cliente", "Eliminar por Articulo"}));
    EXPECT_EQ(filas(), QStringList{QStringLiteral("A-10/P/0/X")});
    EXPECT_EQ(auditoria().last(), QStringLiteral("6 C0000007"));
    // Put back as designed once closed.
    ASSERT_EQ(menu->actions().size(), 6);
    // The menu belongs to the main window, so the changes made for this list must not stay in it.
    // The count back at six and the hidden separator at index 5 show that both were undone.
    EXPECT_TRUE(menu->actions()[5]->isSeparator());
    EXPECT_FALSE(menu->actions()[5]->isVisible());

    // Nothing chosen, nothing done; then the deletion by article.
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0")));
    vistos.clear();
    dialogos.olvido();
    eligo(-1);
    // The item is named after the type of the current row: this one is a supplier's, and the first
    // time, on a customer's row, it read "Eliminar por Cliente".
    EXPECT_TRUE(vistos.contains(QStringLiteral("Eliminar por Proveedor")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(filas().size(), 1);
    dialogos.respondo(Respuesta::Si);
    eligo(6);
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_EQ(auditoria().last(), QStringLiteral("7 A-10"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaDescripcionesArticulos, TheUsersLocksBarTheirOperations)
{
    alta("A-10", "C", "0000007");
    // The user's name fills eight characters, and the key of the locks inserted below uses it with
    // the same width, followed by DA, the code under which this window also writes its audit rows.
    PerfilUsuario = QStringLiteral("PEPE    1");
    // Deleting one row and deleting by party barred; new, modify and by article allowed.
    ejecuto(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051PEPE    DA','NSNSN')"));
    Ventana v;
    // Yes is queued although no question should come. If the lock did not hold, the deletion would
    // be confirmed and filas() would show it; the single dialog shows that the refusal comes
    // before any question.
    for (const char *c : {"E", "6"}) {
        ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
        dialogos.olvido();
        dialogos.respondo(Respuesta::Si);
        v.Procesar(QString::fromLatin1(c));
        ASSERT_EQ(dialogos.mostrados().size(), 1) << c;
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Inhabilitación de la Operación"));
    }
    EXPECT_EQ(filas().size(), 1);
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
    v.Procesar(QStringLiteral("M"));
    EXPECT_TRUE(v.PNLDatos()->isEnabled());
    // Goes back to the list, where a row can be chosen again for the deletion by article, which
    // this user is allowed to run.
    v.Cancelar();
    ASSERT_TRUE(vaALaFila(v, QStringLiteral("A-10"), QStringLiteral("0000007")));
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("7"));
    EXPECT_TRUE(filas().isEmpty());
}

TEST_P(VentanaDescripcionesArticulos, UnknownCodesAndRowsWithoutArticleDoNothing)
{
    Ventana v;
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 0);
    // With an empty list there is no current row, so the codes that need one have nothing to act
    // on, and "X" and the empty code are not operations at all. In every case the window stays on
    // its list and shows no dialog.
    for (const char *c : {"E", "M", "6", "7", "I", "V", "X", ""})
        v.Procesar(QString::fromLatin1(c));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0));
}

// Runs each test of the window on the engines of the suite; without this line GoogleTest would
// leave them out.
TMOX_MOTORES_DE_PRUEBA(VentanaDescripcionesArticulos);

} // namespace
