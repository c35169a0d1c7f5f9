// The goods voucher (header and items) and the order document (header and items) on SQLite and
// on PostgreSQL: what they store, read back, compare and write as one document.

#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ClsOcitems.h"
#include "ClsPdcabeza.h"
#include "ClsPditems.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "PruebaRegistros.h"
#include "Transaccion.h"

#include <climits>
#include <functional>
#include <stdexcept>

namespace {

// The issue date is part of the voucher's key. A raw INSERT below repeats it as the text
// 2026-05-04, so the two must change together.
const QDate kEmision(2026, 5, 4);

// Fixture for both documents. Its helpers fill little more than the key fields, so the same call
// prepares a record to insert, or a second one whose Leer finds that row from its own keys.
class Comprobantes : public PruebaRegistros
{
protected:
    void SetUp() override
    {
        PruebaRegistros::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
        // asked for here before the connection is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    }
    void cabeza(ClsItcabeza &c, const QString &numero = QStringLiteral("000100000001"))
    {
        c.setConexionActiva(*ConexionGestion);
        c.setFECEMISION(kEmision);
        c.setCODMOV(QStringLiteral("FC"));
        c.setNROCOMP(numero);
        c.setLETRA(QStringLiteral("A"));
    }
    // The voucher number is fixed, so rows of one test are told apart by the item number alone;
    // two calls with the same renglon give the same key.
    void item(ClsItitems &i, const QString &renglon = QStringLiteral("0001"))
    {
        i.setConexionActiva(*ConexionGestion);
        i.setFECEMISION(kEmision);
        i.setCODMOV(QStringLiteral("FC"));
        i.setNROCOMP(QStringLiteral("000100000001"));
        i.setLETRA(QStringLiteral("A"));
        i.setITEM(renglon);
        i.setARTICULO(QStringLiteral("ART1"));
    }
    void pedido(ClsPdcabeza &c, const QString &numero = QStringLiteral("000100000007"))
    {
        c.setConexionActiva(*ConexionGestion);
        c.setTIPO(QStringLiteral("P"));
        c.setCLIENTE(QStringLiteral("0000001"));
        c.setNROPED(numero);
        c.setESTADO(QStringLiteral("01"));
    }
    // Takes the order number without a default, because an item must carry the number of the
    // header it belongs to.
    void renglon(ClsPditems &i, const QString &numero, const QString &nro = QStringLiteral("001"))
    {
        i.setConexionActiva(*ConexionGestion);
        i.setTIPO(QStringLiteral("P"));
        i.setCLIENTE(QStringLiteral("0000001"));
        i.setNROPED(numero);
        i.setITEM(nro);
        i.setARTICULO(QStringLiteral("ART1"));
    }
};

// Saving an unchanged record should cost no UPDATE, except where the installation code in NMOD
// makes the class write certain columns every time.
TEST_P(Comprobantes, UnaModificacionSinCambiosNoEscribeSalvoLasColumnasDeSuInstalacion)
{
    // Each inserts a row, reads it into a fresh record and saves that unchanged.
    using Grabacion = std::function<bool(const QString &)>;
    // Record a inserts the row; record b gets the same keys, reads it and saves it untouched. The
    // && chain stops at the first step that fails.
    const Grabacion cabezas = [this](const QString &n) {
        ClsItcabeza a, b;
        cabeza(a, n);
        cabeza(b, n);
        return a.Grabar(QStringLiteral("I")) && b.Leer(kEmision) && b.Grabar(QStringLiteral("U"));
    };
    // The helper's voucher number is fixed, so the last four digits become the item: 000100000003
    // gives item 0003.
    const Grabacion items = [this](const QString &n) {
        ClsItitems a, b;
        item(a, n.right(4));
        item(b, n.right(4));
        return a.Grabar(QStringLiteral("I")) && b.Leer(kEmision) && b.Grabar(QStringLiteral("U"));
    };
    const Grabacion pedidos = [this](const QString &n) {
        ClsPdcabeza a, b;
        pedido(a, n);
        pedido(b, n);
        return a.Grabar(QStringLiteral("I")) && b.Leer() && b.Grabar(QStringLiteral("U"));
    };
    const Grabacion renglones = [this](const QString &n) {
        ClsPditems a, b;
        renglon(a, n);
        renglon(b, n);
        return a.Grabar(QStringLiteral("I")) && b.Leer() && b.Grabar(QStringLiteral("U"));
    };
    struct Caso
    {
        const char *instalacion;
        // A reference, so it must be bound to one of the named std::function objects above. A
        // lambda written directly in the table would create a temporary that does not outlive the
        // initialisation.
        const Grabacion &grabo;
        const char *escritas; // the columns the update writes; empty: none runs
    };
    // The code matters per table: DULI adds columns to the goods items, KURV to the order header
    // and SARP to the order items. DAST and GISP are here to show that an unchanged header still
    // writes nothing under them.
    const Caso casos[] = {
        {"", cabezas, ""},
        {"DAST", cabezas, ""},
        {"", items, ""},
        {"DULI", items, "HUMEDAD DIFPESO USRMOD FECMOD"},
        {"", pedidos, ""},
        {"KURV", pedidos, "KURVELCOMEN KURVELBON01 KURVELBON06 USRMOD FECMOD"},
        {"GISP", pedidos, ""},
        {"", renglones, ""},
        {"SARP", renglones, "NUMEROGUIA FECHAGUIA ORIGENGUIA DESTINOGUIA USRMOD FECMOD"},
    };
    int n = 0;
    for (const Caso &k : casos) {
        ConexionGestion->NMOD = QString::fromLatin1(k.instalacion);
        // Each case gets a number of its own, so the inserts do not collide on the key: the fourth
        // case uses 00010000 + 0004 = 000100000004.
        const QString numero =
            QStringLiteral("00010000") + QString::number(++n).rightJustified(4, u'0');
        // The insert and the read run always; an update only when something is written.
        const QStringList actualizaciones =
            sentenciasDe([&] { return k.grabo(numero); }).filter(QStringLiteral("UPDATE"));
        const QStringList escritas =
            QString::fromLatin1(k.escritas).split(u' ', Qt::SkipEmptyParts);
        if (escritas.isEmpty()) {
            EXPECT_TRUE(actualizaciones.isEmpty()) << k.instalacion << " " << n;
            continue;
        }
        ASSERT_EQ(actualizaciones.size(), 1) << k.instalacion;
        // The equals sign ties the match to an assignment in the SET list, so a column merely
        // named elsewhere in the text does not satisfy it.
        for (const QString &columna : escritas)
            EXPECT_TRUE(actualizaciones.first().contains(columna + QLatin1Char('=')))
                << k.instalacion << " " << columna.toStdString();
    }
}

// On insert the sign follows the direction, S giving -1 and E giving 1, unless the operation is
// one that does not move stock, when it is 0.
TEST_P(Comprobantes, LosItemsSinEfectoEnStockSeGuardanConSignoCero)
{
    struct Caso
    {
        const char *operacion;
        const char *es;
        int signo;
    };
    // " FR " shows that blanks around the code are ignored, and FRX that the whole code is
    // compared: it starts with FR but still gets -1.
    const Caso casos[] = {{"FR", "S", 0},  {" FR ", "S", 0}, {"DPR", "E", 0},
                          {"FC", "S", -1}, {"NC", "E", 1},   {"FRX", "S", -1}};
    int n = 0;
    for (const Caso &k : casos) {
        ClsItitems i;
        const QString renglon = QString::number(++n).rightJustified(4, u'0');
        item(i, renglon);
        i.setES(QString::fromLatin1(k.es));
        i.setOPERACION(QString::fromLatin1(k.operacion));
        ASSERT_TRUE(i.Grabar(QStringLiteral("I"))) << k.operacion;
        // Checked in the record as well as in the table, since the insert must leave the caller's
        // object with the sign that was stored.
        EXPECT_EQ(i.SIGNO(), k.signo) << k.operacion;
        EXPECT_EQ(campo(QStringLiteral("SELECT SIGNO FROM ITITEMS WHERE ITEM='") + renglon +
                        QLatin1Char('\''))
                      .toInt(),
                  k.signo)
            << k.operacion;
    }
    // An update keeps the sign the caller gives.
    ClsItitems l;
    item(l);
    // Blank arguments fall back on the record's own keys. Item 0001 is the first case above,
    // stored with FR and sign 0; the update leaves -1 in it, so the zero rule applies to the
    // insert only.
    ASSERT_TRUE(l.Leer(kEmision, {}, {}, {}, QStringLiteral("0001")));
    l.setSIGNO(-1);
    ASSERT_TRUE(l.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT SIGNO FROM ITITEMS WHERE ITEM='0001'")).toInt(), -1);
}

TEST_P(Comprobantes, ElItemLeeNulosComoVaciosYElSignoNuloComoSalida)
{
    // A record that was never read starts as an outgoing item. The next steps show that ES and
    // SIGNO are linked in one direction: setting ES moves the sign, setting SIGNO leaves ES alone.
    ClsItitems limpio;
    EXPECT_EQ(limpio.ES(), QStringLiteral("S"));
    EXPECT_EQ(limpio.SIGNO(), -1);
    EXPECT_EQ(limpio.TASA(), QStringLiteral("1"));
    limpio.setES(QStringLiteral("E"));
    limpio.setSIGNO(-1);
    EXPECT_EQ(limpio.ES(), QStringLiteral("E")) << "the last assignment wins";
    EXPECT_EQ(limpio.SIGNO(), -1);
    EXPECT_TRUE(limpio.setPropiedad(QStringLiteral("es"), QStringLiteral("E")));
    EXPECT_EQ(limpio.SIGNO(), 1) << "by name too";
    // An ES that is neither S nor E leaves the sign as it was, here the 1 from the E before it.
    limpio.setES(QStringLiteral("X"));
    EXPECT_EQ(limpio.SIGNO(), 1);

    // Written with plain SQL to get NULLs and padded text into the row without passing through the
    // class's defaults and conversions.
    ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "ES,TASA,SIGNO,UNIDADES,CANTALLE07) VALUES ('2026-05-04','FC',"
                           "'000100000001','A','0001','  ART1 ',NULL,NULL,NULL,NULL,2)"));
    ClsItitems i;
    item(i);
    ASSERT_TRUE(i.Leer(kEmision, QStringLiteral("FC"), QStringLiteral("000100000001"),
                       QStringLiteral("A"), QStringLiteral("0001")));
    // A NULL text reads as empty, not as the S and 1 of a fresh record, while a NULL sign reads as
    // -1. The blanks around ART1 are trimmed, and none of these conversions counts as a change.
    EXPECT_TRUE(i.ES().isEmpty());
    EXPECT_TRUE(i.TASA().isEmpty());
    EXPECT_EQ(i.SIGNO(), -1);
    EXPECT_EQ(i.ARTICULO(), QStringLiteral("ART1"));
    EXPECT_EQ(i.CANTALLE(7), 2);
    EXPECT_TRUE(i.Diferencias().isEmpty());

    // A query of some columns loads those; the rest stand at their defaults, as read.
    Recordset rst;
    ASSERT_TRUE(ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT ITEM,UNIDADES,CANTALLE07 FROM ITITEMS"), rst, 0, 0, {}));
    ClsItitems parcial;
    parcial.setConexionActiva(*ConexionGestion);
    // Set beforehand to prove that loading resets the record: ARTICULO is not among the selected
    // columns, so OTRO must give way to the empty default.
    parcial.setARTICULO(QStringLiteral("OTRO"));
    parcial.LeerDeRecordset(rst);
    EXPECT_EQ(parcial.ITEM(), QStringLiteral("0001"));
    EXPECT_TRUE(parcial.ARTICULO().isEmpty());
    EXPECT_EQ(parcial.ES(), QStringLiteral("S"));
    EXPECT_EQ(parcial.CANTALLE(7), 2);
    EXPECT_TRUE(parcial.Diferencias().isEmpty());
    // LeerDeRecordset loads the current row and does not advance, so a caller looping over rows
    // has to move the recordset itself.
    EXPECT_FALSE(rst.Eof()) << "the recordset is not moved";

    // One size changed: that size alone, with the stamps.
    i.setCANTALLE(7, 5);
    // The size number becomes a two-digit suffix, so size 7 is listed and written as CANTALLE07.
    EXPECT_EQ(i.Diferencias(), QStringLiteral("CANTALLE07 = 2 - 5"));
    const QStringList escritas = sentenciasDe([&] { return i.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(escritas.size(), 1);
    EXPECT_TRUE(escritas[0].contains(QStringLiteral("CANTALLE07=")));
    EXPECT_FALSE(escritas[0].contains(QStringLiteral("CANTALLE06")));
    EXPECT_FALSE(escritas[0].contains(QStringLiteral("ARTICULO=")));
    EXPECT_TRUE(escritas[0].contains(QStringLiteral("USRMOD=")));
    EXPECT_EQ(campo(QStringLiteral("SELECT CANTALLE07 FROM ITITEMS")).toDouble(), 5);
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD FROM ITITEMS")).toString(),
              QStringLiteral("ANA"));
    // Unlike an insert, an update does not take the new values as the ones read. The list goes
    // empty only after another Leer.
    EXPECT_EQ(i.Diferencias(), QStringLiteral("CANTALLE07 = 2 - 5"))
        << "an update leaves the values read";
}

TEST_P(Comprobantes, LaCabezaGuardaNulosYSellosDelAltaYElComentarioSolo)
{
    ClsItcabeza c;
    cabeza(c);
    EXPECT_EQ(c.MONEDAORIG(), QStringLiteral("L"));
    // The author and creation date given by the caller are ignored on insert: OTRO becomes the
    // logged user and 2001 the present date.
    c.setUSUARIO(QStringLiteral("OTRO"));
    c.setFECALTA(QDateTime(QDate(2001, 1, 1), QTime(1, 0)));
    c.setCOTIZACION(1250.5);
    c.setBONIFICA(2.5f);
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    const QString donde = QStringLiteral(" FROM ITCABEZA WHERE NROCOMP='000100000001'");
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO") + donde).toString(), QStringLiteral("ANA"));
    EXPECT_GT(campo(QStringLiteral("SELECT FECALTA") + donde).toDateTime().date().year(), 2020);
    // Fields left empty are stored as NULL, blank texts and unset dates alike; the modification
    // stamps are also NULL after an insert.
    for (const char *nula : {"FECMOD", "USRMOD", "COMENTARIO", "VENDEDOR", "FECVENC"})
        EXPECT_TRUE(campo(QStringLiteral("SELECT ") + QLatin1String(nula) + donde).isNull())
            << nula;
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT COTIZACION") + donde).toDouble(), 1250.5);

    // Done in SQL so that the column whose default is L holds a NULL when it is read back.
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET MONEDAORIG=NULL"));
    ClsItcabeza l;
    cabeza(l);
    // Only the letter is given, so date, type and number come from the record. No voucher has
    // letter B, and the last argument asks for the message.
    EXPECT_FALSE(l.Leer(kEmision, {}, {}, QStringLiteral("B"), true));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("Itcabeza ")));
    EXPECT_TRUE(dialogos.mostrados()[0].texto.endsWith(QStringLiteral(" Inexistente.")));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Leyendo Cabeza Items"));
    EXPECT_EQ(l.LETRA(), QStringLiteral("A")) << "a row not found leaves the record";
    ASSERT_TRUE(l.Leer(kEmision));
    EXPECT_TRUE(l.MONEDAORIG().isEmpty()) << "a NULL text reads empty, not as the default";
    EXPECT_EQ(l.BONIFICA(), 2.5f);

    l.setCOMENTARIO(QStringLiteral("Entregar por la tarde"));
    // ActualizarComentario runs one UPDATE with the comment alone and leaves the modification
    // stamps untouched, so FECMOD is still NULL afterwards.
    const QStringList solo = sentenciasDe([&] { return l.ActualizarComentario(); });
    ASSERT_EQ(solo.size(), 1);
    EXPECT_TRUE(solo[0].contains(QStringLiteral("COMENTARIO=")));
    EXPECT_FALSE(solo[0].contains(QStringLiteral("USRMOD")));
    EXPECT_EQ(campo(QStringLiteral("SELECT COMENTARIO") + donde).toString(),
              QStringLiteral("Entregar por la tarde"));
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECMOD") + donde).isNull());

    // Through the update the comment is stamped; the changes stay listed after it.
    l.setCLIENTE(QStringLiteral("0000009"));
    ASSERT_TRUE(l.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD") + donde).toString(), QStringLiteral("ANA"));
    // COMENTARIO is still listed though it is already stored, because ActualizarComentario leaves
    // the value read as it was. It was also set before CLIENTE but comes after it: the list does
    // not follow the order of assignment.
    EXPECT_EQ(l.Diferencias(),
              QStringLiteral("CLIENTE =  - 0000009 ; COMENTARIO =  - Entregar por la tarde"));
    EXPECT_TRUE(l.Grabar(QStringLiteral("u"))) << "another option writes nothing";
}

TEST_P(Comprobantes, DiferenciasNombranLasColumnasComoLaAuditoriaLasMuestra)
{
    // NROMOVMAT and XMLFILE are tested with this installation code set. XMLFILE is stored by the
    // same update that writes NROMOVMAT, although Diferencias leaves it out.
    ConexionGestion->NMOD = QStringLiteral("GISP");
    ClsItcabeza c;
    cabeza(c);
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    c.setXMLFILE(QStringLiteral("pedido.xml"));
    c.setNROMOVMAT(QStringLiteral("M1"));
    EXPECT_EQ(c.Diferencias(), QStringLiteral("NROMOVMAT =  - M1"))
        << "the file of the order is never listed";
    ASSERT_TRUE(c.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT XMLFILE FROM ITCABEZA")).toString(),
              QStringLiteral("pedido.xml"));

    // Clears the code so that the order header is tested as in an installation without extra
    // columns.
    ConexionGestion->NMOD.clear();
    ClsPdcabeza p;
    pedido(p);
    p.setDIREENT(QStringLiteral("Mitre 10"));
    ASSERT_TRUE(p.Grabar(QStringLiteral("I")));
    p.setESTADO(QStringLiteral("02"));
    p.setDIREENT(QStringLiteral("Belgrano 5"));
    p.setCPOENT(QStringLiteral("2000"));
    p.setPropiedad(QStringLiteral("kurvelbon03"), 4);
    // Delivery columns appear under a readable label instead of their column name: DIREENT as
    // DIRECCION ENTREGA and CPOENT as CODPOSTAL ENTREGA. KURVELBON03 is missing from the list
    // because its installation is not active.
    EXPECT_EQ(p.Diferencias(), QStringLiteral("ESTADO = 01 - 02 ; DIRECCION ENTREGA = Mitre 10 - "
                                              "Belgrano 5 ; CODPOSTAL ENTREGA =  - 2000"));
    EXPECT_EQ(p.Propiedad(QStringLiteral("KURVELBON03")).toFloat(), 4.0f);
    ASSERT_TRUE(p.Grabar(QStringLiteral("U")));
    EXPECT_TRUE(campo(QStringLiteral("SELECT KURVELBON03 FROM PDCABEZA")).isNull())
        << "outside its installation it lives in memory only";
}

TEST_P(Comprobantes, PropiedadesPorNombre)
{
    // No connection is set on these records: reaching a field by name works on memory alone.
    ClsItcabeza c;
    ClsItitems i;
    ClsPditems p;
    c.setCOTIZACION(3.5);
    p.setCANTREMT(7, 8);
    i.setCANTALLE(3, 6);
    i.setPropiedad(QStringLiteral("Humedad"), 12.5);
    struct Caso
    {
        const RegistroBase *registro;
        const char *nombre;
        QVariant esperado; // invalid: no such column
    };
    // A size suffix needs exactly two digits within 00 to 14. CANTREMT07 is found in either case,
    // while CANTREMT7 and CANTREMT15 are unknown names, not size 7 or an exception.
    const Caso casos[] = {{&c, "cotizacion", 3.5}, {&c, "COTIZACION", 3.5}, {&c, "GENERADO", {}},
                          {&p, "CANTREMT07", 8.0}, {&p, "cantremt07", 8.0}, {&p, "CANTREMT15", {}},
                          {&p, "CANTREMT7", {}},   {&i, "CANTALLE03", 6.0}, {&i, "CANTALLE15", {}},
                          {&i, "Humedad", 12.5f}};
    for (const Caso &k : casos) {
        const QVariant v = k.registro->Propiedad(QString::fromLatin1(k.nombre));
        if (!k.esperado.isValid()) {
            // The getter has no success flag, so a caller tells a missing column by the invalid
            // QVariant and then finds the reason in Error().
            EXPECT_FALSE(v.isValid()) << k.nombre;
            EXPECT_EQ(k.registro->Error().Number, RegistroBase::kPropiedadInexistente);
            EXPECT_EQ(k.registro->Error().Description, QStringLiteral("La propiedad no existe"));
        } else {
            EXPECT_DOUBLE_EQ(v.toDouble(), k.esperado.toDouble()) << k.nombre;
        }
    }
    // A value that is not a date, such as 0, is accepted and leaves the date empty; it is not
    // reported as an error.
    EXPECT_TRUE(p.setPropiedad(QStringLiteral("fecrecep"), 0));
    EXPECT_FALSE(p.FECRECEP().isValid());
    EXPECT_TRUE(p.setPropiedad(QStringLiteral("FECRECEP"), kEmision));
    EXPECT_EQ(p.FECRECEP(), kEmision);
}

// The Talle flag of the connection decides whether the per-size columns take part in insert, read,
// comparison and update.
TEST_P(Comprobantes, LosTallesDelPedidoSoloConTalle)
{
    const QString numero = QStringLiteral("000100000007");
    const QString donde = QStringLiteral(" FROM PDITEMS WHERE ITEM='001'");
    ClsPditems a;
    renglon(a, numero);
    a.setCANTPED(10);
    a.setCANTPEDT(2, 10);
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(campo(QStringLiteral("SELECT CANTPEDT02") + donde).isNull())
        << "a company without sizes writes none";
    EXPECT_EQ(campo(QStringLiteral("SELECT CUMPLIDO") + donde).toString(), QStringLiteral("N"));
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO") + donde).toString(), QStringLiteral("ANA"));
    EXPECT_TRUE(campo(QStringLiteral("SELECT USRMOD") + donde).isNull());
    // The class does not write sizes while Talle is off, so the 1 that the next reads depend on
    // has to be put there with SQL.
    ejecuto(QStringLiteral("UPDATE PDITEMS SET CANTFACT03=1"));

    ClsPditems sin;
    renglon(sin, numero);
    ASSERT_TRUE(sin.Leer());
    EXPECT_EQ(sin.CANTFACT(3), 0) << "nor reads them";
    // The value changes in memory, but with Talle off it counts neither as a difference nor as a
    // reason to update, so the 1 in the table survives.
    sin.setCANTFACT(3, 2);
    EXPECT_TRUE(sin.Diferencias().isEmpty());
    EXPECT_TRUE(sentenciasDe([&] { return sin.Grabar(QStringLiteral("U")); })
                    .filter(QStringLiteral("UPDATE"))
                    .isEmpty());

    // The same row read with Talle on now yields the stored 1, and a change to that size is
    // compared and written along with the total.
    ConexionGestion->Talle = true;
    ClsPditems con;
    renglon(con, numero);
    ASSERT_TRUE(con.Leer());
    EXPECT_EQ(con.CANTFACT(3), 1);
    con.setCANTFACT(3, 4);
    con.setCANTFAC(4);
    EXPECT_EQ(con.Diferencias(), QStringLiteral("CANTFACT03 = 1 - 4 ; CANTFAC = 0 - 4"));
    ASSERT_TRUE(con.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT CANTFACT03") + donde).toDouble(), 4);
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD") + donde).toString(), QStringLiteral("ANA"));
}

// The per-size quantities of the three item records: the last size reaches its own column, a
// size outside 0 to 14 is refused rather than written into the next column.
TEST(TallesDeItems, DeCeroACatorceLleganASuColumnaYOtroSeRehusa)
{
    ClsItitems it;
    ClsPditems pd;
    ClsOcitems oc;
    // Pairs each record's setter and getter with the column its last size should reach. The
    // lambdas hold references to the three records above, which therefore have to outlive the
    // table.
    struct Caso
    {
        const char *columna;
        std::function<void(int, double)> asigno;
        std::function<double(int)> leo;
        RegistroBase *registro;
    };
    const Caso casos[] = {
        {"CANTALLE14", [&](int t, double v) { it.setCANTALLE(t, v); },
         [&](int t) { return it.CANTALLE(t); }, &it},
        {"CANTPEDT14", [&](int t, double v) { pd.setCANTPEDT(t, v); },
         [&](int t) { return pd.CANTPEDT(t); }, &pd},
        {"CANTPEDT14", [&](int t, double v) { oc.setCANTPEDT(t, v); },
         [&](int t) { return oc.CANTPEDT(t); }, &oc},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.columna);
        // Writing by index and reading by column name proves that 14 lands in the column ending in
        // 14, and not merely that setter and getter agree with each other.
        k.asigno(14, 7);
        EXPECT_DOUBLE_EQ(k.leo(14), 7);
        EXPECT_DOUBLE_EQ(k.registro->Propiedad(QString::fromLatin1(k.columna)).toDouble(), 7);
        // The nearest values on either side of the range. Reading is checked as well as writing,
        // since both must throw instead of touching a neighbouring field.
        for (int fuera : {-1, 15}) {
            EXPECT_THROW(k.asigno(fuera, 1), std::out_of_range) << fuera;
            EXPECT_THROW(k.leo(fuera), std::out_of_range) << fuera;
        }
    }
}

// Cancelling an order deletes nothing: it puts user and date on the header and on each of its
// items, and undoing it sets them back to NULL.
TEST_P(Comprobantes, AnularYDesanularMarcanItemsYCabeza)
{
    const QString numero = QStringLiteral("000100000007");
    ClsPdcabeza c;
    pedido(c, numero);
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    for (const char *nro : {"001", "002"}) {
        ClsPditems i;
        renglon(i, numero, QString::fromLatin1(nro));
        ASSERT_TRUE(i.Grabar(QStringLiteral("I")));
    }
    // Counts a row only when both marks are present, so a half-marked row would show up as a lower
    // number.
    const auto anuladas = [this](const QString &tabla) {
        return filas(tabla, QStringLiteral(" WHERE USRANULACION='ANA' AND FECANULACION IS NOT "
                                           "NULL"));
    };
    ASSERT_TRUE(c.Anular(QStringLiteral("P"), QStringLiteral("0000001"), numero));
    EXPECT_EQ(anuladas(QStringLiteral("PDITEMS")), 2);
    EXPECT_EQ(anuladas(QStringLiteral("PDCABEZA")), 1);
    EXPECT_EQ(campo(QStringLiteral("SELECT FECANULACION FROM PDCABEZA")).toDate(),
              QDate::currentDate());
    EXPECT_EQ(campo(QStringLiteral("SELECT ESTADO FROM PDCABEZA")).toString(), QStringLiteral("01"))
        << "nothing else changes";

    // Blank arguments are taken from the record's own keys, so this restores the document
    // cancelled above.
    ASSERT_TRUE(c.DesAnular({}, {}, {}));
    EXPECT_EQ(filas(QStringLiteral("PDITEMS"), QStringLiteral(" WHERE USRANULACION IS NULL AND "
                                                              "FECANULACION IS NULL")),
              2);
    EXPECT_EQ(filas(QStringLiteral("PDCABEZA"), QStringLiteral(" WHERE USRANULACION IS NULL")), 1);

    // Only the type is given; client and number come from the record. No order of type E exists,
    // so the call returns false and shows a message.
    EXPECT_FALSE(c.Anular(QStringLiteral("E"), {}, {})) << "a document that is not there";
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Cabeza Inexistente."));
}

TEST_P(Comprobantes, ElPedidoSeEliminaConSusItemsYUnFalloDentroDeLaTransaccionNoBorraNada)
{
    const QString numero = QStringLiteral("000100000007");
    // Creates a header with the given number of items. An ASSERT that fails in here leaves only
    // the lambda, not the test that calls it.
    const auto documento = [&](const QString &nro, int items) {
        ClsPdcabeza c;
        pedido(c, nro);
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
        for (int n = 1; n <= items; ++n) {
            ClsPditems i;
            renglon(i, nro, QString::number(n).rightJustified(3, u'0'));
            ASSERT_TRUE(i.Grabar(QStringLiteral("I")));
        }
    };
    // Starting point for the counts below: three headers and 2 + 1 + 0 = 3 items.
    documento(numero, 2);
    documento(QStringLiteral("000100000008"), 1);
    documento(QStringLiteral("000100000009"), 0);
    ClsPdcabeza c;
    pedido(c, numero);
    {
        Transaccion t(*ConexionGestion);
        // The second statement is the one made to fail. Eliminar deletes the items first and the
        // header next, so the failure comes when the items are already gone inside the
        // transaction.
        ConexionQueFalla falla(*ConexionGestion, 2);
        EXPECT_FALSE(c.Eliminar());
        ASSERT_TRUE(falla.fallo());
        EXPECT_TRUE(falla.sentencias().last().contains(QStringLiteral("PDCABEZA")))
            << "the items went first";
        // Eliminar reports the failure but does not undo its first statement. The caller who
        // opened the transaction has to roll back, or the order would be left without items.
        t.rollback();
    }
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Eliminando Cabeza")));
    EXPECT_EQ(filas(QStringLiteral("PDITEMS")), 3) << "the caller's rollback brought them back";
    EXPECT_EQ(filas(QStringLiteral("PDCABEZA")), 3);

    // The same record can be used again after the rollback. This time both statements run: items
    // go from 3 to 1 and headers from 3 to 2.
    ASSERT_TRUE(c.Eliminar());
    EXPECT_EQ(filas(QStringLiteral("PDITEMS")), 1);
    EXPECT_EQ(filas(QStringLiteral("PDCABEZA")), 2);
    // Deleting zero items is not a failure, so the header still goes. Blank type and client are
    // taken from the record.
    ASSERT_TRUE(c.Eliminar({}, {}, QStringLiteral("000100000009"))) << "a document without items";
    EXPECT_EQ(filas(QStringLiteral("PDCABEZA")), 1);

    // A blank item deletes every item of the document, whatever item the record holds.
    documento(numero, 3);
    ClsPditems i;
    renglon(i, numero, QStringLiteral("002"));
    // Blank type, client and number fall back on the record, but a blank item does not: it means
    // all of them. The record holds 002, yet the three items go, and the one left belongs to order
    // 000100000008.
    ASSERT_TRUE(i.Eliminar({}, {}, {}, {}));
    EXPECT_EQ(filas(QStringLiteral("PDITEMS"),
                    QStringLiteral(" WHERE NROPED='") + numero + QLatin1Char('\'')),
              0);
    EXPECT_EQ(filas(QStringLiteral("PDITEMS")), 1);
}

// A TEST_P body runs only when its suite is instantiated, which happens here. TallesDeItems is a
// plain TEST and runs once, without a database.
TMOX_MOTORES_DE_PRUEBA(Comprobantes);

} // namespace
