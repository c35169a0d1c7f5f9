// The codes for other systems: the rows of both tables and their window offscreen.

#include "CodigosOtrosSistemas.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMCodigosOtrosSist.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "Recordset.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// Checks the pure text functions without a database. Each case is turned into a key, a stored text
// and a list line, and the key and text are then read back into the codes they came from. The last
// check gives ArmoFuncion an existing text to see what it keeps.
TEST(CodigosOtrosSistemas, ClaveFuncionYLineaDeCadaSentido)
{
    // Expected values per case. funcion holds just the first 30 of the 100 positions: ten for the
    // code that is not in the key, then twenty for the description. linea is the list text built
    // from key and stored text.
    struct Caso
    {
        CodigosOtrosSistemas::Sentido sentido;
        CodigosOtrosSistemas::Equivalencia e;
        const char *clave, *funcion, *linea;
    };
    // The direction decides which code goes in the key. Towards other systems, own code FA gives
    // SI321CW + FA and FACT-00123 opens the stored text; from other systems, NCRED9 gives SI321CO
    // + NCRED9 and N1 opens it. The own code " N1" has a leading space to show that it is stored
    // trimmed.
    const Caso casos[] = {
        {CodigosOtrosSistemas::Sentido::HaciaOtros,
         {QStringLiteral("FA"), QStringLiteral("FACT-00123"), QStringLiteral("Facturas A")},
         "SI321CWFA",
         "FACT-00123Facturas A          ",
         " FA      FACT-0  Facturas A"},
        {CodigosOtrosSistemas::Sentido::DesdeOtros,
         {QStringLiteral(" N1"), QStringLiteral("NCRED9"), QStringLiteral("Notas de crédito")},
         "SI321CONCRED9",
         "N1        Notas de crédito    ",
         " NCRED9  N1      Notas de crédito"},
        // Codes with quotes and wildcards are codes like any other.
        {CodigosOtrosSistemas::Sentido::HaciaOtros,
         {QStringLiteral("A'"), QStringLiteral("X%_"), QString()},
         "SI321CWA'",
         "X%_                           ",
         " A'      X%_"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.clave);
        EXPECT_EQ(CodigosOtrosSistemas::Clave(c.sentido, c.e), QString::fromLatin1(c.clave));
        const QString f = CodigosOtrosSistemas::ArmoFuncion(c.sentido, c.e, {});
        EXPECT_EQ(f.size(), 100);
        EXPECT_EQ(f.left(30), QString::fromUtf8(c.funcion));
        // The line puts the key's code first, and each code takes six columns and two spaces, so
        // FACT-00123 shows as FACT-0.
        EXPECT_EQ(CodigosOtrosSistemas::LineaLista(CodigosOtrosSistemas::Clave(c.sentido, c.e), f),
                  QString::fromUtf8(c.linea));
        // Read back, both codes come whole from the row, not from the line.
        const CodigosOtrosSistemas::Equivalencia leida =
            CodigosOtrosSistemas::LeoFila(c.sentido, Clave(c.sentido, c.e), f);
        // Compared with the trimmed code because the leading space of " N1" is lost when the row
        // is built and does not come back.
        EXPECT_EQ(leida.codigoPropio, c.e.codigoPropio.trimmed());
        EXPECT_EQ(leida.codigoOtro, c.e.codigoOtro);
        EXPECT_EQ(leida.descripcion, c.e.descripcion);
    }
    // Past position 30 the stored text stays.
    const QString almacenada = QString(30, QLatin1Char('x')) + QStringLiteral("RESTO");
    // The 30 x's stand where code and description go and are replaced, while RESTO begins at
    // position 30 and must survive.
    EXPECT_EQ(CodigosOtrosSistemas::ArmoFuncion(CodigosOtrosSistemas::Sentido::HaciaOtros,
                                                {QStringLiteral("FA"), QStringLiteral("1"), {}},
                                                almacenada)
                  .mid(30, 5),
              QStringLiteral("RESTO"));
}

// Fixture for the tests that need stored rows. Its helpers go straight to TABLAS, so rows can be
// prepared and checked without relying on Grabo or Filas.
class CodigosOtrosSistemasEnBase : public EmpresaDePrueba
{
protected:
    // PerfilUsuario is global and one test sets it, so it is cleared here or later tests would run
    // as that user.
    void TearDown() override
    {
        PerfilUsuario.clear();
        EmpresaDePrueba::TearDown();
    }
    // Fills CLAVE and FUNCION only, leaving the ALFA columns that Grabo also writes. A failed
    // ASSERT in here leaves this helper, not the calling test.
    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }
    // Returns an empty list when the key has no row, which the tests use as proof of absence.
    // Callers that take first() therefore need the row to exist.
    QStringList columnas(const QString &clave)
    {
        const Recordset rst = LecturaDe(
            Gestion(),
            QStringLiteral("SELECT FUNCION, ALFA01, ALFA02, ALFA03 FROM TABLAS WHERE CLAVE=?"),
            {clave});
        if (rst.Eof())
            return {};
        return {rst.Texto(QStringLiteral("FUNCION")), rst.Texto(QStringLiteral("ALFA01")),
                rst.Texto(QStringLiteral("ALFA02")), rst.Texto(QStringLiteral("ALFA03"))};
    }
    // Voucher codes FA and N1, with the description in the first 15 positions and the kind after
    // it.
    void codigosDeComprobante()
    {
        fila(QStringLiteral("SI121FA"), QStringLiteral("Factura A      FC"));
        fila(QStringLiteral("SI121N1"), QStringLiteral("Nota Credito   NC"));
    }
};

TEST_P(CodigosOtrosSistemasEnBase, GrabaActualizaYBorraExacto)
{
    const CodigosOtrosSistemas::Equivalencia e{QStringLiteral("A'"), QStringLiteral("X%_9"),
                                               QStringLiteral("Rara")};
    const QString titulo = QStringLiteral("Códigos");
    ASSERT_TRUE(CodigosOtrosSistemas::Grabo(CodigosOtrosSistemas::Sentido::HaciaOtros, e, titulo));
    // This key begins with the whole key of A', so a delete that matched by prefix would take it
    // too.
    fila(QStringLiteral("SI321CWA'B"), QStringLiteral("OTRA"));
    // Besides FUNCION, the save puts the other code and the description in ALFA01 and ALFA02, each
    // in full.
    EXPECT_EQ(columnas(QStringLiteral("SI321CWA'")),
              (QStringList{QStringLiteral("X%_9      Rara"), QStringLiteral("X%_9"),
                           QStringLiteral("Rara"), QString()}));
    // An update keeps what the row holds past position 30.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"),
        {QString(QStringLiteral("X%_9      Rara").leftJustified(30) + QStringLiteral("EXTRA")),
         QStringLiteral("SI321CWA'")}));
    // Same own code, so same key: this save updates the row instead of adding one.
    ASSERT_TRUE(CodigosOtrosSistemas::Grabo(CodigosOtrosSistemas::Sentido::HaciaOtros,
                                            {e.codigoPropio, QStringLiteral("Y"), e.descripcion},
                                            titulo));
    // Y is padded to ten positions, which clears the rest of X%_9, and EXTRA stays at position 30.
    EXPECT_EQ(
        columnas(QStringLiteral("SI321CWA'")).first(),
        QString(QStringLiteral("Y         Rara").leftJustified(30) + QStringLiteral("EXTRA")));
    ASSERT_EQ(CodigosOtrosSistemas::Filas(CodigosOtrosSistemas::Sentido::HaciaOtros).size(), 2);
    EXPECT_TRUE(CodigosOtrosSistemas::Elimino(QStringLiteral("SI321CWA'"), titulo));
    const QList<CodigosOtrosSistemas::Fila> quedan =
        CodigosOtrosSistemas::Filas(CodigosOtrosSistemas::Sentido::HaciaOtros);
    ASSERT_EQ(quedan.size(), 1);
    EXPECT_EQ(quedan[0].clave, QStringLiteral("SI321CWA'B"));
    // Rows of both directions share the start SI321C, and the letter after it, W or O, keeps them
    // apart.
    EXPECT_TRUE(Filas(CodigosOtrosSistemas::Sentido::DesdeOtros).isEmpty());
}

TEST_P(CodigosOtrosSistemasEnBase, LaVentanaCargaAmbosCodigosDeLaFila)
{
    codigosDeComprobante();
    fila(QStringLiteral("SI321CWFA"), QStringLiteral("FACTURA-A1Facturas A"));
    // The row must exist before the window is built, since the window lists it and shows it in the
    // fields without any selection by the test.
    FRMCodigosOtrosSist v;
    ASSERT_EQ(v.LSTDatos()->count(), 1);
    EXPECT_EQ(v.LSTDatos()->item(0)->text(), QStringLiteral(" FA      FACTUR  Facturas A"));
    // The line shows six characters of the other code; the field gets all ten.
    EXPECT_EQ(v.COMCodigo(0)->Valor(), QStringLiteral("FA"));
    EXPECT_EQ(v.TXTCodigoOtroSist(0)->text(), QStringLiteral("FACTURA-A1"));
    EXPECT_EQ(v.TXTDescripcion(0)->text(), QStringLiteral("Facturas A"));

    // Receiving: the other system's code makes the key.
    v.SSIndexTab1()->setCurrentIndex(1);
    EXPECT_EQ(v.LSTDatos()->count(), 0);
    v.COMCodigo(1)->setValor(QStringLiteral("N1"));
    v.TXTCodigoOtroSist(1)->setText(QStringLiteral("NOTACRED-7"));
    v.TXTDescripcion(1)->setText(QStringLiteral("Notas"));
    v.CMDAceptar()->click();
    // In this direction FUNCION and ALFA01 carry the own code N1, because NOTACRED-7 is already in
    // the key.
    EXPECT_EQ(columnas(QStringLiteral("SI321CONOTACRED-7")).mid(0, 2),
              (QStringList{QStringLiteral("N1        Notas"), QStringLiteral("N1")}));
    ASSERT_EQ(v.LSTDatos()->count(), 1);
    EXPECT_EQ(v.TXTCodigoOtroSist(1)->text(), QStringLiteral("NOTACRED-7"));

    // Deleting on this tab needs a voucher code chosen, although the key is the other code.
    v.COMCodigo(1)->setCurrentIndex(-1);
    // Yes is queued before the click, as the dialog is answered while click() runs. The row
    // therefore survives for lack of a voucher code and not because of a No.
    dialogos.respondo(Respuesta::Si);
    v.CMDEliminar()->click();
    EXPECT_FALSE(columnas(QStringLiteral("SI321CONOTACRED-7")).isEmpty());
    v.COMCodigo(1)->setValor(QStringLiteral("N1"));
    dialogos.respondo(Respuesta::Si);
    v.CMDEliminar()->click();
    EXPECT_TRUE(columnas(QStringLiteral("SI321CONOTACRED-7")).isEmpty());
    EXPECT_EQ(v.LSTDatos()->count(), 0);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("De Otros Sistemas a Brenfold"));
    EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Respuesta::Si);
}

// Two workstations on one translation: the description another workstation changed while
// this one changed the other code stays; the same field changed by both refuses the save with
// the message, keeping what was typed, and reading again shows the other's; a row the other
// changed since it was listed is not deleted.
TEST_P(CodigosOtrosSistemasEnBase, UnCodigoQueOtroPuestoCambioMientrasSeEditabaNoSePisa)
{
    codigosDeComprobante();
    fila(QStringLiteral("SI321CWFA"), QStringLiteral("FACTURA-A1Facturas A"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Each call opens a new window at the other workstation, so it starts from the row as stored
    // at that moment. It edits the row shown on opening, which is FA because no other is stored.
    const auto otroGraba = [&otro](const QString &descripcion) {
        otro.actuo([&descripcion] {
            FRMCodigosOtrosSist v;
            v.TXTDescripcion(0)->setText(descripcion);
            v.CMDAceptar()->click();
        });
    };
    const auto guardada = [this] { return columnas(QStringLiteral("SI321CWFA")).first(); };
    // Opened before the other workstation saves, so this window still holds the earlier reading
    // when it saves.
    FRMCodigosOtrosSist v;
    ASSERT_EQ(v.TXTCodigoOtroSist(0)->text(), QStringLiteral("FACTURA-A1"));
    v.TXTCodigoOtroSist(0)->setText(QStringLiteral("FCA"));
    otroGraba(QStringLiteral("Facturas tipo A"));
    ASSERT_EQ(guardada(), QStringLiteral("FACTURA-A1Facturas tipo A"));
    v.CMDAceptar()->click();
    // Both changes end up in the row: FCA from this window and the description from the other,
    // with no dialog because the fields differ.
    EXPECT_EQ(guardada(), QStringLiteral("FCA       Facturas tipo A"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // Deselecting first makes the next call a real change of row. Selecting the current row again
    // would emit no signal and the window would keep its old reading.
    v.LSTDatos()->setCurrentRow(-1);
    v.LSTDatos()->setCurrentRow(0);
    v.TXTDescripcion(0)->setText(QStringLiteral("Mias"));
    otroGraba(QStringLiteral("Suyas"));
    // No declines reading the row again, so Mias stays typed and Suyas stays stored.
    dialogos.respondo(Respuesta::No);
    v.CMDAceptar()->click();
    EXPECT_EQ(guardada(), QStringLiteral("FCA       Suyas"));
    EXPECT_EQ(v.TXTDescripcion(0)->text(), QStringLiteral("Mias"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó el código FA de ")))
        << dialogos.mostrados()[0].texto.toStdString();
    // The refused save did not renew the window's reading, so the same conflict comes up again.
    // Yes now replaces Mias with the stored Suyas.
    dialogos.respondo(Respuesta::Si);
    v.CMDAceptar()->click();
    EXPECT_EQ(v.TXTDescripcion(0)->text(), QStringLiteral("Suyas")) << "read again";

    otroGraba(QStringLiteral("Otras"));
    // Answers are taken in order: Yes confirms the delete, then No declines reading the changed
    // row again.
    dialogos.respondo(Respuesta::Si);
    dialogos.respondo(Respuesta::No);
    v.CMDEliminar()->click();
    EXPECT_EQ(guardada(), QStringLiteral("FCA       Otras"));
}

TEST_P(CodigosOtrosSistemasEnBase, LaPosicionDosInhabilitaGrabarYEliminar)
{
    codigosDeComprobante();
    PerfilUsuario = QStringLiteral("PEPE    1");
    // The key joins the user name, padded to eight positions, with TT. In NS the second position
    // is S, which bars this operation, while the N before it bars nothing.
    fila(QStringLiteral("SI051PEPE    TT"), QStringLiteral("NS"));
    fila(QStringLiteral("SI321CWFA"), QStringLiteral("F1"));
    FRMCodigosOtrosSist v;
    // N1 has no row yet, so a save that got through would show up as SI321CWN1.
    v.COMCodigo(0)->setValor(QStringLiteral("N1"));
    v.TXTCodigoOtroSist(0)->setText(QStringLiteral("N9"));
    v.CMDAceptar()->click();
    v.CMDEliminar()->click();
    // One message for each click, and no answer is queued because the operation stops before any
    // confirmation.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        EXPECT_EQ(m.titulo, QStringLiteral("Inhabilitación de la Operación"));
    EXPECT_TRUE(columnas(QStringLiteral("SI321CWN1")).isEmpty());
    EXPECT_FALSE(columnas(QStringLiteral("SI321CWFA")).isEmpty());
    // What was typed stays for the user to see.
    EXPECT_EQ(v.TXTCodigoOtroSist(0)->text(), QStringLiteral("N9"));
}

// Googletest runs TEST_P cases only for a suite instantiated with parameters, so the tests of this
// fixture depend on this line.
TMOX_MOTORES_DE_PRUEBA(CodigosOtrosSistemasEnBase);

} // namespace
