// The customer, e-mail and seller records on SQLite and on PostgreSQL: what they store, read,
// compare and refuse.

#include "ClsClientes.h"
#include "ClsEmailsclte.h"
#include "ClsVendedor.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "MarcasDePrueba.h"
#include "PruebaRegistros.h"

#include <climits>

namespace {

// Checks the customer record, its e-mail addresses by purpose and the seller record, comparing
// what they hold in memory with the rows that plain SQL finds. Rows come from alta when the insert
// itself is trusted to the record, and from direct INSERT statements when a test needs NULLs,
// blanks or rows of other tables. The records work through the shared ConexionGestion, whose user,
// installation code and trace switch steer what is written. ConexionQueFalla has two uses: with
// INT_MAX it lists the statements sent, and with 1 it makes the first of them fail. Warnings
// gather in dialogos, which a test empties with olvido before counting the next ones.
class Clientes : public PruebaRegistros
{
protected:
    // Also sets the number and the name, to empty when they are not given. It therefore belongs
    // before a read: called after one it would overwrite both.
    void enlazo(ClsClientes &c, const QString &numero = {}, const QString &razon = {})
    {
        c.setConexionActiva(*ConexionGestion);
        c.setNUMERO(numero);
        c.setRAZONSOC(razon);
    }
    // completo runs last, just before the insert, so it may change any value. A failed ASSERT
    // leaves this helper but not the test that called it.
    void alta(const QString &numero, const QString &razon,
              const std::function<void(ClsClientes &)> &completo = {})
    {
        ClsClientes c;
        c.setConexionActiva(*ConexionGestion);
        c.setNUMERO(numero);
        c.setRAZONSOC(razon);
        if (completo)
            completo(c);
        ASSERT_TRUE(c.Grabar(QStringLiteral("I"))) << numero.toStdString();
    }
};

// Checks that an insert leaves the modification stamps empty, and that the first real update fills
// them.
TEST_P(Clientes, ElAltaGuardaNulosSinSellosDeModificacionYQuedaComoLeida)
{
    ClsClientes c;
    c.setConexionActiva(*ConexionGestion);
    EXPECT_EQ(c.CATEGORIA(), QStringLiteral("C"));
    EXPECT_EQ(c.INCOTERMS(), QStringLiteral("FOB"));
    EXPECT_EQ(c.CONSTANCIA(), QStringLiteral("0"));
    c.setNUMERO(QStringLiteral("0000001"));
    c.setRAZONSOC(QStringLiteral("ACME S.A."));
    // Given values that an insert must ignore: both columns are expected to be NULL in the row.
    c.setFECMOD(QDateTime::currentDateTime());
    c.setUSRMOD(QStringLiteral("OTRO"));
    c.setDESCUENTO(2.5f);
    ConexionGestion->AppUserLoggin = QStringLiteral("PEDRO");
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(c.Diferencias().isEmpty());

    const QString donde = QStringLiteral(" FROM CLIENTES WHERE NUMERO='0000001'");
    // DIRECCION and EMAIL were never set: an empty text is stored as NULL, not as a text of length
    // zero.
    for (const char *nula : {"EMAIL", "CODOTRSIS", "FECINHAB", "FECMOD", "USRMOD", "DIRECCION"})
        EXPECT_TRUE(campo(QStringLiteral("SELECT ") + QLatin1String(nula) + donde).isNull())
            << nula;
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO") + donde).toString(), QStringLiteral("PEDRO"));
    EXPECT_FALSE(campo(QStringLiteral("SELECT FECALTA") + donde).isNull());
    EXPECT_EQ(campo(QStringLiteral("SELECT CATEGORIA") + donde).toString(), QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT DESCUENTO") + donde).toDouble(), 2.5);

    // The first change stamps the row.
    ClsClientes l;
    enlazo(l);
    ASSERT_TRUE(l.Leer(QStringLiteral("0000001")));
    EXPECT_FALSE(l.FECMOD().isValid());
    EXPECT_TRUE(l.USRMOD().isEmpty());
    // A real change is needed here, because an update with no differences sends no statement and
    // would leave the row without its stamp.
    l.setLOCALIDAD(QStringLiteral("Rosario"));
    ASSERT_TRUE(l.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD") + donde).toString(), QStringLiteral("PEDRO"));
    EXPECT_FALSE(campo(QStringLiteral("SELECT FECMOD") + donde).isNull());
}

TEST_P(Clientes, LaLecturaTomaDefectosDeLoNuloOAusenteYNoTocaNadaSiNoHayFila)
{
    // Written by SQL to get a row the record would not produce itself: blanks around the name, an
    // explicit NULL in CATEGORIA and the remaining columns not given.
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CATEGORIA) VALUES "
                           "('0000002','  CON BLANCOS  ',NULL)"));
    ClsClientes c;
    enlazo(c);
    ASSERT_TRUE(c.Leer(QStringLiteral("0000002")));
    EXPECT_EQ(c.RAZONSOC(), QStringLiteral("CON BLANCOS"));
    EXPECT_EQ(c.DESCUENTO(), 0.0f) << "a NULL number reads as 0";
    EXPECT_FALSE(c.FECINHAB().isValid());
    // A column that was read as NULL replaces the default "C" with the empty text. This differs
    // from a column not selected at all, which keeps "C" in the next read.
    EXPECT_TRUE(c.CATEGORIA().isEmpty()) << "a NULL text reads as the empty text";
    EXPECT_EQ(c.GENERAEST(), QStringLiteral(""));

    // A clause that selects two columns: the others keep their defaults.
    ClsClientes d;
    enlazo(d);
    // A value left from before, which the successful read must clear although its clause does not
    // select LOCALIDAD.
    d.setLOCALIDAD(QStringLiteral("previa"));
    ASSERT_TRUE(d.Leer({}, false,
                       QStringLiteral("SELECT NUMERO, RAZONSOC FROM CLIENTES WHERE "
                                      "NUMERO='0000002'")));
    EXPECT_EQ(d.NUMERO(), QStringLiteral("0000002"));
    EXPECT_EQ(d.CATEGORIA(), QStringLiteral("C"));
    EXPECT_EQ(d.INCOTERMS(), QStringLiteral("FOB"));
    EXPECT_EQ(d.MONEDAEXPORTACION(), QStringLiteral("DOL"));
    EXPECT_TRUE(d.LOCALIDAD().isEmpty());

    // Missing: false, the warning, every value kept.
    d.setLOCALIDAD(QStringLiteral("sigue"));
    // The row is looked for before anything is cleared, so a missing customer leaves the record as
    // it was, number included.
    EXPECT_FALSE(d.Leer(QStringLiteral("9999999"), true));
    EXPECT_EQ(d.LOCALIDAD(), QStringLiteral("sigue"));
    EXPECT_EQ(d.NUMERO(), QStringLiteral("0000002"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Cliente 9999999 Inexistente."));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Leyendo Cliente"));

    // A blank key stands for the current number.
    ClsClientes e;
    // The number is set without reading, which is enough for Leer and Existe to take it when their
    // key is blank.
    enlazo(e, QStringLiteral("0000002"));
    EXPECT_TRUE(e.Leer(QStringLiteral("   ")));
    EXPECT_TRUE(e.Existe());
    EXPECT_TRUE(e.Existe({}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Cliente 0000002 Existente."));
}

TEST_P(Clientes, LaModificacionEscribeSoloLoCambiadoYLoDescribeParaLaAuditoria)
{
    // The expected texts below show decimals with a comma, so the mark is fixed here and not left
    // to the machine's settings.
    MarcasDePrueba marcas(QLatin1Char(','));
    alta(QStringLiteral("0000003"), QStringLiteral("UNO"), [](ClsClientes &c) {
        c.setLOCALIDAD(QStringLiteral("Rosario"));
        c.setDESCUENTO(5);
    });
    ClsClientes c;
    enlazo(c);
    ASSERT_TRUE(c.Leer(QStringLiteral("0000003")));
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(c.Grabar(QStringLiteral("U")));
        EXPECT_TRUE(cuenta.sentencias().isEmpty()) << "nothing changed: no statement";
    }
    c.setLOCALIDAD(QStringLiteral("Funes"));
    c.setDESCUENTO(7.5f);
    // This column is written by the update, as checked below, but has no entry in the difference
    // text.
    c.setIDTRIBUTARIA1(QStringLiteral("EXT-1"));
    EXPECT_EQ(c.Diferencias(), QStringLiteral("LOCALIDAD = Rosario - Funes ; DESCUENTO = 5 - 7,5"));
    // The trace is switched on for this one save. It must show 7.5 with a point although the
    // decimal mark is a comma: only the text meant for people follows the mark.
    ConexionGestion->TrazaUpdate = true;
    ASSERT_TRUE(c.Grabar(QStringLiteral("U")));
    ConexionGestion->TrazaUpdate = false;
    EXPECT_TRUE(traza().contains(QStringLiteral("7.5"))) << traza().toStdString();
    EXPECT_FALSE(traza().contains(QStringLiteral("7,5")));
    EXPECT_EQ(c.Diferencias(), QStringLiteral("LOCALIDAD = Rosario - Funes ; DESCUENTO = 5 - 7,5"))
        << "the audit text follows the commit";
    const QString donde = QStringLiteral(" FROM CLIENTES WHERE NUMERO='0000003'");
    EXPECT_EQ(campo(QStringLiteral("SELECT LOCALIDAD") + donde).toString(),
              QStringLiteral("Funes"));
    EXPECT_EQ(campo(QStringLiteral("SELECT IDTRIBUTARIA1") + donde).toString(),
              QStringLiteral("EXT-1"));
    {
        // The copy is still the one taken by Leer, so LOCALIDAD and DESCUENTO continue to count as
        // changed after being saved.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(c.Grabar(QStringLiteral("U")));
        EXPECT_EQ(cuenta.sentencias().size(), 1) << "a second update writes the changes again";
    }

    // The delivery columns under their labels; the password named, never shown.
    ClsClientes d;
    enlazo(d);
    ASSERT_TRUE(d.Leer(QStringLiteral("0000003")));
    d.setPropiedad(QStringLiteral("clavepersonal"), QStringLiteral("s3cr3t"));
    // The entry consists of the bare column name, with neither the old value nor the new one, so
    // the audit text tells of the change without revealing it.
    EXPECT_EQ(d.Diferencias(), QStringLiteral("CLAVEPERSONAL"));
    d.setLOCENT(QStringLiteral("Casilda"));
    // The delivery town comes first although it was set last, as the text keeps its own order. The
    // two blanks after the equals sign surround an empty old value.
    EXPECT_EQ(d.Diferencias(), QStringLiteral("LOCALIDAD ENTREGA =  - Casilda ; CLAVEPERSONAL"));
    ASSERT_TRUE(d.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT CLAVEPERSONAL") + donde).toString(),
              QStringLiteral("s3cr3t"));
}

// The KURVELBON columns belong to one installation, recognised by NMOD on the connection; the test
// works first without that code and then with it.
TEST_P(Clientes, LasBonificacionesSoloExistenBajoSuInstalacionYSiempreSeReescriben)
{
    alta(QStringLiteral("0000004"), QStringLiteral("SIN"),
         [](ClsClientes &c) { c.setKURVELBON01(3); });
    EXPECT_TRUE(
        campo(QStringLiteral("SELECT KURVELBON01 FROM CLIENTES WHERE NUMERO='0000004'")).isNull())
        << "another installation never writes them";
    // Put there by SQL, since under this installation the record leaves the column alone. The row
    // then holds 4 while the record must answer 0.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET KURVELBON02=4 WHERE NUMERO='0000004'"));
    ClsClientes otra;
    enlazo(otra);
    ASSERT_TRUE(otra.Leer(QStringLiteral("0000004")));
    EXPECT_EQ(otra.KURVELBON02(), 0.0f) << "nor reads them";

    // Has to be in place before the record is read, or the bonuses would again be left out.
    ConexionGestion->NMOD = QStringLiteral("KURV");
    ClsClientes c;
    enlazo(c);
    ASSERT_TRUE(c.Leer(QStringLiteral("0000004")));
    EXPECT_EQ(c.KURVELBON02(), 4.0f);
    {
        // Nothing was changed, yet one statement goes out, carrying the bonuses and the
        // modification stamp. The usual rule that an unchanged record writes nothing does not hold
        // for this installation.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(c.Grabar(QStringLiteral("U")));
        ASSERT_EQ(cuenta.sentencias().size(), 1) << "there an update always runs";
        EXPECT_TRUE(cuenta.sentencias().first().contains(QStringLiteral("KURVELBON06")));
        EXPECT_TRUE(cuenta.sentencias().first().contains(QStringLiteral("USRMOD")));
    }
    // The difference text stays empty for this change, so that text cannot be used here to decide
    // whether there is something to save.
    c.setKURVELBON01(1.5f);
    EXPECT_TRUE(c.Diferencias().isEmpty()) << "the bonuses are not audited";
    ASSERT_TRUE(c.Grabar(QStringLiteral("U")));
    EXPECT_DOUBLE_EQ(
        campo(QStringLiteral("SELECT KURVELBON01 FROM CLIENTES WHERE NUMERO='0000004'")).toDouble(),
        1.5);
    ClsClientes n;
    enlazo(n, QStringLiteral("0000005"), QStringLiteral("CON"));
    n.setKURVELBON03(9);
    ASSERT_TRUE(n.Grabar(QStringLiteral("I")));
    EXPECT_DOUBLE_EQ(
        campo(QStringLiteral("SELECT KURVELBON03 FROM CLIENTES WHERE NUMERO='0000005'")).toDouble(),
        9);
}

// An update must reach the row that was read. Were it addressed by the new number, it would
// overwrite customer 0000007 with the data of 0000006.
TEST_P(Clientes, UnaClaveCambiadaDesdeLaLecturaSeRechazaYNoTocaOtraFila)
{
    alta(QStringLiteral("0000006"), QStringLiteral("SEIS"));
    alta(QStringLiteral("0000007"), QStringLiteral("SIETE"));
    ClsClientes c;
    enlazo(c);
    ASSERT_TRUE(c.Leer(QStringLiteral("0000006")));
    c.setNUMERO(QStringLiteral("0000007"));
    c.setRAZONSOC(QStringLiteral("PISADO"));
    EXPECT_FALSE(c.Grabar(QStringLiteral("U")));
    // Both rows are checked: the one whose number was taken, and the one that was read, which must
    // not have received the new name either.
    EXPECT_EQ(
        campo(QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO='0000007'")).toString(),
        QStringLiteral("SIETE"));
    EXPECT_EQ(
        campo(QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO='0000006'")).toString(),
        QStringLiteral("SEIS"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("cambió")));
}

TEST_P(Clientes, BuscarPorIdentificadoresEnSuOrdenYClavesConCaracteresRaros)
{
    // Once the literal is unescaped this is O'B\%_1. It joins the apostrophe, which would end an
    // SQL text, with the backslash and the two wildcards of LIKE.
    const QString raro = QStringLiteral("O'B\\%_1");
    alta(QStringLiteral("A'\\%"), QStringLiteral("POR INGRESOS"),
         [&](ClsClientes &c) { c.setIGRBRT(raro); });
    // Holds the same text as the first customer but in Cuit, so that the one found shows which
    // identifier is tried first.
    alta(QStringLiteral("B"), QStringLiteral("POR CUIT"), [&](ClsClientes &c) {
        c.setCuit(raro);
        c.setCODOTRSIS(QStringLiteral("OTRO-9"));
    });
    // Differs from the sought text only where that has its percent sign, so a search by pattern
    // could take this row for a match.
    alta(QStringLiteral("A'\\X"), QStringLiteral("PARECIDO"),
         [](ClsClientes &c) { c.setIGRBRT(QStringLiteral("O'B\\X_1")); });

    struct Caso
    {
        QString texto;
        bool halla;
        QString numero;
    };
    // The shared text finds the customer that has it in IGRBRT, ahead of the one with it in Cuit,
    // and "OTRO-9" is found by CODOTRSIS. "O'B%" would match as a pattern but equals no stored
    // value. An empty text finds nothing, even though other customers have empty identifiers.
    const Caso casos[] = {{raro, true, QStringLiteral("A'\\%")},
                          {QStringLiteral("OTRO-9"), true, QStringLiteral("B")},
                          {QStringLiteral("O'B%"), false, {}},
                          {QString(), false, {}}};
    for (const Caso &k : casos) {
        ClsClientes c;
        enlazo(c);
        EXPECT_EQ(c.Buscar(k.texto), k.halla) << k.texto.toStdString();
        EXPECT_EQ(c.NUMERO(), k.numero) << k.texto.toStdString();
    }
    ClsClientes c;
    enlazo(c);
    ASSERT_TRUE(c.Leer(QStringLiteral("A'\\%")));
    EXPECT_EQ(c.RAZONSOC(), QStringLiteral("POR INGRESOS"));
    // The underscore would stand for any one character in a pattern, and then both A'\% and A'\X
    // would match. The key is compared as it is written.
    EXPECT_FALSE(c.Existe(QStringLiteral("A'\\_")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// First the check that tells whether a customer may go, then the deletion itself, once with its
// first statement failing and once in full.
TEST_P(Clientes, LaEliminacionSeVerificaYBorraSusFilasEnOrden)
{
    alta(QStringLiteral("0000008"), QStringLiteral("OCHO"));
    struct Caso
    {
        const char *fila;
        bool puede;
        const char *mensaje;
    };
    // The rows add up from case to case, which also fixes the order of the checks. With a type R
    // row already there the P row brings the message about orders, and the current account row
    // then takes precedence over both. A row of type E blocks nothing.
    const Caso casos[] = {
        {nullptr, true, nullptr},
        {"INSERT INTO PDCABEZA (TIPO,CLIENTE) VALUES ('E','0000008')", true, nullptr},
        {"INSERT INTO PDCABEZA (TIPO,CLIENTE) VALUES ('R','0000008')", false,
         "Cliente 0000008 Con Remitos. No puede ser Eliminado."},
        {"INSERT INTO PDCABEZA (TIPO,CLIENTE) VALUES ('P','0000008')", false,
         "Cliente 0000008 Con Pedidos. No puede ser Eliminado."},
        {"INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) "
         "VALUES ('0000008','000000000001','FC','000000000001','FC')",
         false, "Cliente 0000008 Con Movimientos en Cuenta Corriente. No puede ser Eliminado."}};
    for (const Caso &k : casos) {
        if (k.fila)
            ejecuto(QString::fromLatin1(k.fila));
        // Emptied for each case, so that the count of one below refers to this check and not to
        // earlier messages.
        dialogos.olvido();
        ClsClientes c;
        enlazo(c, QStringLiteral("0000008"));
        EXPECT_EQ(c.VerificarEliminacion({}, true), k.puede) << k.fila;
        if (k.mensaje) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(k.mensaje));
            EXPECT_EQ(dialogos.mostrados().first().titulo,
                      QStringLiteral("Verificando Eliminación"));
        }
    }

    // Gives customer 0000008 one row in each dependent table, plus one e-mail of customer 0000009,
    // which shows whether a delete reaches beyond its own customer.
    const auto filas = [&] {
        ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                               "('0000008','FE','a@b'), ('0000009','FE','c@d')"));
        ejecuto(QStringLiteral("INSERT INTO DESCRIPCIONES (ARTICULO,TIPO,CLIPROV) VALUES "
                               "('A1','C','0000008')"));
        ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA) VALUES "
                               "('A1','0000008','01')"));
        ejecuto(QStringLiteral("INSERT INTO CLTESPERCEP (CLIENTE) VALUES ('0000008')"));
        ejecuto(QStringLiteral("INSERT INTO CLTEVEND (CLIENTE,VENDEDOR) VALUES ('0000008','001')"));
    };
    filas();
    // The e-mail delete fails: nothing else goes.
    {
        // Fails the first statement, the delete of the e-mails. The list must stop at that one
        // statement: the deletion does not go on to the other tables after an error.
        ConexionQueFalla falla(*ConexionGestion, 1);
        ClsClientes c;
        enlazo(c);
        EXPECT_FALSE(c.Eliminar(QStringLiteral("0000008")));
        EXPECT_EQ(falla.sentencias().size(), 1);
    }
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Eliminando Emails Cliente")));
    // The customer's number is in CLIPROV in DESCRIPCIONES and in CLIENTE in the other three, so
    // the condition is chosen by the first letter of the table. Another table beginning with D
    // would need this test changed.
    for (const char *t : {"EMAILSCLTE", "DESCRIPCIONES", "LISTAS", "CLTESPERCEP"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t) +
                         QLatin1String(t[0] == 'D' ? " WHERE CLIPROV='0000008'"
                                                   : " WHERE CLIENTE='0000008'")),
                  1)
            << t;
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE NUMERO='0000008'")), 1);

    ClsClientes c;
    enlazo(c);
    // Succeeds although the orders and account rows added above are still there: Eliminar does not
    // repeat the check, so a caller must ask VerificarEliminacion first.
    ASSERT_TRUE(c.Eliminar(QStringLiteral("0000008")));
    // The row left is the address of customer 0000009.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EMAILSCLTE")), 1);
    for (const char *t : {"DESCRIPCIONES", "LISTAS", "CLTESPERCEP", "CLIENTES"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)), 0) << t;
    // The customer's link to a seller is not among the rows removed, so it outlives the customer.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CLTEVEND")), 1);
}

TEST_P(Clientes, LosCorreosPorDestinoSeLeenEnUnaLineaYSeBorranPorDestinoOTodos)
{
    // Stored by SQL to keep the line breaks as they are, of both kinds. Comillas quotes the text
    // for the statement.
    ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES ('0000010','FE',") +
            ConexionGestion->Comillas(QStringLiteral("a@x.com\r\nb@x.com\nc@x.com")) +
            QStringLiteral("), ('0000010','CO','d@x.com'), ('0000010','PD','e@x.com')"));
    ClsClientes c;
    enlazo(c, QStringLiteral("0000010"));
    // Each break turns into a single semicolon, whether it is a carriage return with a line feed
    // or a line feed alone, so three addresses come back on one line.
    EXPECT_EQ(c.LeerEmail(QStringLiteral("FE")), QStringLiteral("a@x.com;b@x.com;c@x.com"));
    EXPECT_TRUE(c.LeerEmail(QStringLiteral("RC")).isEmpty());

    ClsEmailsclte e;
    e.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(e.Leer(QStringLiteral("0000010"), QStringLiteral("FE")));
    EXPECT_EQ(e.EMAIL(), QStringLiteral("a@x.com;b@x.com;c@x.com"));
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        // A change of type by itself is not seen as a difference, so the save returns true and the
        // row keeps its type.
        e.setTIPO(QStringLiteral("CO"));
        EXPECT_TRUE(e.Grabar(QStringLiteral("U"))) << "only the address is compared";
        EXPECT_TRUE(cuenta.sentencias().isEmpty());
    }
    // Put back before the real update, so that it is aimed at the row that was read.
    e.setTIPO(QStringLiteral("FE"));
    // The setter joins the lines with semicolons at once, before anything is saved.
    e.setEMAIL(QStringLiteral("f@x.com\r\ng@x.com"));
    EXPECT_EQ(e.EMAIL(), QStringLiteral("f@x.com;g@x.com"));
    ASSERT_TRUE(e.Grabar(QStringLiteral("U"))) << "the row as stored, line breaks and all";
    EXPECT_EQ(e.LeerEmail(QStringLiteral("0000010"), QStringLiteral("FE")),
              QStringLiteral("f@x.com;g@x.com"));
    // Access by name stores the text as given, line break included; the joining belongs to
    // setEMAIL and to the reads.
    e.setPropiedad(QStringLiteral("email"), QStringLiteral("h@x.com\ni@x.com"));
    EXPECT_EQ(e.EMAIL(), QStringLiteral("h@x.com\ni@x.com"));

    ClsEmailsclte vacio;
    vacio.setConexionActiva(*ConexionGestion);
    EXPECT_FALSE(vacio.Leer(QStringLiteral("0000010"), QStringLiteral("RC"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Email Cliente 0000010 - RC Inexistente."));
    // The failed read left the record usable, so it is filled in and inserted for another
    // customer. Its empty address must become NULL.
    vacio.setTIPO(QStringLiteral("PR"));
    vacio.setEMAIL(QString());
    vacio.setCLIENTE(QStringLiteral("0000011"));
    ASSERT_TRUE(vacio.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(
        campo(QStringLiteral("SELECT EMAIL FROM EMAILSCLTE WHERE CLIENTE='0000011'")).isNull());

    // With a type given one of the three rows goes, leaving 2. Without a type, as further down,
    // the rest of that customer's rows go, and the one left in the table is that of customer
    // 0000011.
    ASSERT_TRUE(e.Eliminar(QStringLiteral("0000010"), QStringLiteral("FE")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EMAILSCLTE WHERE CLIENTE='0000010'")), 2);
    ClsEmailsclte todos;
    todos.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(todos.Eliminar(QStringLiteral("0000010")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EMAILSCLTE")), 1);
}

TEST_P(Clientes, PropiedadPorNombreYFallosDeLecturaYEscritura)
{
    ClsClientes c;
    enlazo(c, QStringLiteral("0000012"), QStringLiteral("DOCE"));
    EXPECT_EQ(c.Propiedad(QStringLiteral("razonsoc")).toString(), QStringLiteral("DOCE"));
    // For a date column the number 0 means no date, and a real date given by the same route is
    // kept.
    EXPECT_TRUE(c.setPropiedad(QStringLiteral("FecInhab"), 0));
    EXPECT_FALSE(c.FECINHAB().isValid());
    EXPECT_TRUE(c.setPropiedad(QStringLiteral("FECINHAB"), QDate(2026, 3, 1)));
    EXPECT_EQ(c.FECINHAB(), QDate(2026, 3, 1));
    EXPECT_FALSE(c.Propiedad(QStringLiteral("NOEXISTE")).isValid());
    EXPECT_EQ(c.Error().Number, RegistroBase::kPropiedadInexistente);
    EXPECT_EQ(c.Error().Description, QStringLiteral("La propiedad no existe"));
    EXPECT_FALSE(c.setPropiedad(QStringLiteral("NOEXISTE"), 1));

    {
        // Makes the insert fail. That shows a message and returns false, but finales stays empty:
        // a failed write lets the program go on, unlike the failed read at the end of this test.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(c.Grabar(QStringLiteral("I")));
    }
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Insertando Cliente")));
    EXPECT_TRUE(finales.isEmpty());
    // The same record is saved again without being filled in anew, so the failure must not have
    // altered its values.
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    ASSERT_TRUE(c.ActualizarFechaUltModificacion());
    EXPECT_FALSE(
        campo(QStringLiteral("SELECT FECMOD FROM CLIENTES WHERE NUMERO='0000012'")).isNull());
    // A customer no longer there takes no stamp, and is told as gone.
    dialogos.olvido();
    EXPECT_FALSE(c.ActualizarFechaUltModificacion(QStringLiteral("0000099")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("El registro ya no existe"));

    // Without its table the read fails as a statement, which is a different case from a customer
    // that is not found. It must come last, as nothing after it could use CLIENTES.
    ejecuto(QStringLiteral("DROP TABLE CLIENTES"));
    EXPECT_FALSE(c.Leer(QStringLiteral("0000012")));
    EXPECT_EQ(finales, QList<int>{1}) << "a failed read is fatal";
}

// Adds nothing to its base; a fixture of its own gives the seller tests a suite name and a choice
// of engines apart from the customer tests.
class Vendedores : public PruebaRegistros
{
};

// Follows the seller through reading, comparing and the check before deletion, whose messages
// depend on rows in three other tables.
TEST_P(Vendedores, ElVendedorSeLeeComparaYNoSeEliminaSiLoNombraUnCliente)
{
    MarcasDePrueba marcas(QLatin1Char(','));
    // The first seller has a NULL discount, to be read as 0, and the second has 5, the old value
    // in the difference text below.
    ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC) VALUES "
                           "('001','PEREZ',NULL), ('002','GOMEZ',5)"));
    ClsVendedor v;
    v.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(v.Leer(QStringLiteral("001")));
    EXPECT_EQ(v.MAXDESC(), 0.0f);
    EXPECT_EQ(v.MODIFPREC(), QStringLiteral("")) << "NULL text reads empty";
    EXPECT_FALSE(v.Leer(QStringLiteral("099"), true));
    EXPECT_EQ(v.NUMERO(), QStringLiteral("001"));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Vendedor 099 Inexistente."));

    // Replaces the first seller, so the changes below are measured against the stored values of
    // 002.
    ASSERT_TRUE(v.Leer(QStringLiteral("002")));
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(v.Grabar(QStringLiteral("U")));
        EXPECT_TRUE(cuenta.sentencias().isEmpty());
    }
    v.setMAXDESC(7.5f);
    // A double given by name ends up in a float column. 2.25 has an exact binary form, so it can
    // be compared for equality.
    EXPECT_TRUE(v.setPropiedad(QStringLiteral("Grupo3"), 2.25));
    EXPECT_EQ(v.GRUPO3(), 2.25f);
    EXPECT_EQ(v.Diferencias(), QStringLiteral("MAXDESC = 5 - 7,5 ; GRUPO3 = 0 - 2,25"));
    ASSERT_TRUE(v.Grabar(QStringLiteral("U")));
    EXPECT_DOUBLE_EQ(
        campo(QStringLiteral("SELECT MAXDESC FROM VENDEDOR WHERE NUMERO='002'")).toDouble(), 7.5);

    struct Caso
    {
        const char *fila;
        const char *mensaje;
    };
    // The rows stay in place from one case to the next, and the message shown is the one for the
    // newest. So the current account is looked at before the orders, and the orders before the
    // customers. The first row names the seller only as COBRADOR, which is enough to refuse.
    const Caso casos[] = {
        {"INSERT INTO CLIENTES (NUMERO,COBRADOR) VALUES ('0000001','001')",
         "Vendedor 001 Asignado a Clientes. No puede ser Eliminado."},
        {"INSERT INTO PDCABEZA (TIPO,VENDEDOR) VALUES ('P','001')",
         "Vendedor 001 Con Pedidos. No puede ser Eliminado."},
        {"INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,VENDEDOR) "
         "VALUES ('0000009','000000000001','FC','001')",
         "Vendedor 001 Con Movimientos en Cuenta Corriente. No puede ser Eliminado."}};
    // Run before any of the rows exist, to show that the refusals below come from them.
    EXPECT_TRUE(v.VerificarEliminacion(QStringLiteral("001"), true));
    for (const Caso &k : casos) {
        ejecuto(QString::fromLatin1(k.fila));
        EXPECT_FALSE(v.VerificarEliminacion(QStringLiteral("001"), true)) << k.fila;
        EXPECT_EQ(dialogos.mostrados().last().texto, QString::fromUtf8(k.mensaje));
    }
    // Here the customer names the seller in VENDEDOR, the other column that counts besides
    // COBRADOR.
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,VENDEDOR) VALUES ('0000002','002')"));
    EXPECT_FALSE(v.VerificarEliminacion(QStringLiteral("002")));
    // Goes through right after the check has refused: the refusal is advice to the caller, and
    // Eliminar does not apply it by itself.
    EXPECT_TRUE(v.Eliminar(QStringLiteral("002")));
    EXPECT_FALSE(v.Existe(QStringLiteral("002")));
}

// Each fixture needs its own line here, since its tests get their engines from it.
TMOX_MOTORES_DE_PRUEBA(Clientes);
TMOX_MOTORES_DE_PRUEBA(Vendedores);

} // namespace
