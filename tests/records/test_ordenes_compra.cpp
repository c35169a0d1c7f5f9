// The purchase-order header and items on SQLite and on PostgreSQL: what they store and read
// back, which columns each installation's statements name, the stamps of a whole order and
// its deletion.

#include "ClsOccabeza.h"
#include "ClsOcitems.h"
#include "ConexionQueFalla.h"
#include "PruebaRegistros.h"
#include "Transaccion.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

// Supplier and number together form the key of an order. Both are zero-padded text, so literals
// elsewhere, such as 000100000007 in the stamp cases, must match these digit for digit.
const QString kProveedor = QStringLiteral("0000042");
const QString kNumero = QStringLiteral("000100000007");

// The helpers fill records with a key and a few values; the tests then decide what to save. User,
// installation and sizes are all set on the shared connection, not on the records.
class OrdenesCompra : public PruebaRegistros
{
protected:
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the connection is touched.
    void SetUp() override
    {
        PruebaRegistros::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Grabar and the stamps take the user from the connection, which is why the tests expect
        // ANA in USUARIO, USRMOD and USRAPROB without setting them.
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    }
    // Gives the record its key without saving. A record prepared this way can insert, or can call
    // Leer() with no arguments to fetch the row of that key.
    void orden(ClsOccabeza &c, const QString &numero = kNumero)
    {
        c.setConexionActiva(*ConexionGestion);
        c.setPROVEEDOR(kProveedor);
        c.setNUMERO(numero);
        c.setCODIGO(QStringLiteral("OC"));
        c.setFECEMISION(QDate(2026, 5, 4));
    }
    void item(ClsOcitems &i, const QString &nro = QStringLiteral("001"),
              const QString &numero = kNumero)
    {
        i.setConexionActiva(*ConexionGestion);
        i.setPROVEEDOR(kProveedor);
        i.setNUMERO(numero);
        i.setITEM(nro);
        i.setARTICULO(QStringLiteral("ART1"));
    }
    // An order with that many items.
    void ordenConItems(const QString &numero, int items)
    {
        // The header goes in first, then items 001, 002 and so on; with items at 0 only the header
        // is stored. The helper must stay void, because ASSERT macros return without a value, and
        // such a return ends the helper but not the test that called it.
        ClsOccabeza c;
        orden(c, numero);
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
        for (int n = 1; n <= items; ++n) {
            ClsOcitems i;
            item(i, QString::number(n).rightJustified(3, u'0'), numero);
            ASSERT_TRUE(i.Grabar(QStringLiteral("I")));
        }
    }
};

TEST_P(OrdenesCompra, LaCabezaGuardaBlancosComoNulosYModificaSoloLoCambiado)
{
    ClsOccabeza c;
    orden(c);
    // These two are defaults of a new record, since orden() does not set them.
    EXPECT_EQ(c.CONGELA(), QStringLiteral("N"));
    EXPECT_EQ(c.MONEDAINGR(), QStringLiteral("L"));
    c.setCOTIZACION(1250.5);
    c.setBONIFICA1(2.5f);
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(c.Diferencias().isEmpty()) << "an insert leaves nothing to list";
    const QString donde = QStringLiteral(" FROM OCCABEZA WHERE NUMERO='") + kNumero + u'\'';
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO") + donde).toString(), QStringLiteral("ANA"));
    // Columns left blank must reach the table as NULL, not as empty text. FECMOD and USRMOD are
    // among them because an insert stamps only the creating user.
    for (const char *nula : {"FECMOD", "USRMOD", "REFERENCIA", "FECRECEP", "USRAPROB", "FECAPROB"})
        EXPECT_TRUE(campo(QStringLiteral("SELECT ") + QLatin1String(nula) + donde).isNull())
            << nula;
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT COTIZACION") + donde).toDouble(), 1250.5);

    ClsOccabeza l;
    orden(l);
    EXPECT_FALSE(l.Leer(kProveedor, QStringLiteral("000100000099"), true));
    // Exactly one dialog so far, so the insert above raised none.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Orden de Compra Inexistente."));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Leyendo Orden de Compra"));
    EXPECT_EQ(l.NUMERO(), kNumero) << "a row not found leaves the record";
    // Blank key arguments stand for the key the record holds. This works only because the failed
    // read just before left kNumero in place.
    EXPECT_TRUE(l.Existe({}, {}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Orden de Compra Existente."));

    ASSERT_TRUE(l.Leer());
    EXPECT_FLOAT_EQ(l.BONIFICA1(), 2.5f);
    EXPECT_TRUE(sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); }).isEmpty())
        << "an unchanged record writes nothing";

    // Two values change, but four columns are expected in the statement: an update that has
    // something to write also stamps USRMOD and FECMOD.
    l.setREFERENCIA(QStringLiteral("Pedido 12"));
    l.setCOTIZACION(1300);
    const QStringList escritas = sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(escritas.size(), 1);
    for (const char *columna : {"REFERENCIA=", "COTIZACION=", "USRMOD=", "FECMOD="})
        EXPECT_TRUE(escritas[0].contains(QLatin1String(columna))) << columna;
    // PORACEP is listed without the equals sign because the name must not appear anywhere in the
    // statement.
    for (const char *columna : {"CODIGO=", "BONIFICA1=", "PROVEEDOR=", "PORACEP"})
        EXPECT_FALSE(escritas[0].contains(QLatin1String(columna))) << columna;
    // The former blank REFERENCIA shows as nothing between the equals sign and the dash, decimals
    // use a comma, entries are joined by a semicolon, and the two stamps are left out.
    EXPECT_EQ(l.Diferencias(),
              QStringLiteral("REFERENCIA =  - Pedido 12 ; COTIZACION = 1250,5 - 1300"));
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD") + donde).toString(), QStringLiteral("ANA"));
    // A true result from Grabar therefore does not prove that something was stored.
    EXPECT_TRUE(l.Grabar(QStringLiteral("X"))) << "another option writes nothing";
}

TEST_P(OrdenesCompra, LasColumnasDeCadaInstalacionYDeLosTallesSoloDondeCorresponde)
{
    // Each case inserts a record, reads it into a fresh one and saves that with one change.
    struct Caso
    {
        const char *instalacion;
        bool talle;
        bool cabeza;                // the header, else an item
        const char *enAlta;         // the insert names these columns, in this order
        const char *fueraDeAlta;    // and none of these
        const char *enModificacion; // the update after a read names these
    };
    // TOLN adds PORACEP to the header and ZAPU adds NPI to the items, while the sizes flag adds
    // the CANTPEDT and CANTRECT columns to the items. The tests set these values in every case
    // that has such a record, so a column's absence comes from the installation or the flag and
    // not from an empty value.
    const Caso casos[] = {
        {"", false, true, "USRAPROB", "PORACEP", "REFERENCIA"},
        {"TOLN", false, true, "USRAPROB PORACEP", "", "REFERENCIA PORACEP"},
        {"", false, false, "USUARIO", "CANTPEDT00 NPI", "DESCART"},
        {"ZAPU", false, false, "USUARIO NPI", "CANTPEDT00", "DESCART NPI"},
        {"", true, false, "USUARIO CANTPEDT00 CANTRECT00 CANTPEDT01 CANTRECT14", "NPI",
         "DESCART CANTRECT03"},
    };
    int n = 0;
    for (const Caso &k : casos) {
        ConexionGestion->NMOD = QString::fromLatin1(k.instalacion);
        ConexionGestion->Talle = k.talle;
        // A number per case keeps the inserts from colliding: n = 4 gives 000100000004, the row
        // the end of this test reads again.
        const QString numero =
            QStringLiteral("00010000") + QString::number(++n).rightJustified(4, u'0');
        QStringList alta, modificacion;
        if (k.cabeza) {
            // One record inserts and the other, holding the same key, reads. Values of the first
            // that were not stored therefore cannot show up in the second.
            ClsOccabeza a, b;
            orden(a, numero);
            a.setPORACEP(90);
            alta = sentenciasDe([&] { return a.Grabar(QStringLiteral("I")); });
            orden(b, numero);
            ASSERT_TRUE(b.Leer());
            // The condition looks at the first character of the installation: a blank one expects
            // 0, since the 90 was never stored, and a named one expects 90.
            EXPECT_FLOAT_EQ(b.PORACEP(), *k.instalacion ? 90.0f : 0.0f) << k.instalacion;
            b.setREFERENCIA(QStringLiteral("R"));
            b.setPORACEP(95);
            modificacion = sentenciasDe([&] { return b.Grabar(QStringLiteral("U")); });
            // PORACEP goes from 90 to 95 and TOLN's update writes it, yet the list of differences
            // does not mention it.
            EXPECT_FALSE(b.Diferencias().contains(QStringLiteral("PORACEP")));
        } else {
            ClsOcitems a, b;
            item(a, QStringLiteral("001"), numero);
            a.setNPI(QStringLiteral("N-7"));
            a.setCANTRECT(3, 2);
            alta = sentenciasDe([&] { return a.Grabar(QStringLiteral("I")); });
            item(b, QStringLiteral("001"), numero);
            ASSERT_TRUE(b.Leer());
            // With sizes off the 2 stayed in the inserting record's memory, so the row reads back
            // as 0.
            EXPECT_EQ(b.CANTRECT(3), k.talle ? 2 : 0) << n;
            b.setDESCART(QStringLiteral("Otra"));
            b.setCANTRECT(3, 5);
            modificacion = sentenciasDe([&] { return b.Grabar(QStringLiteral("U")); });
        }
        // Fatal checks, because the code below indexes the first statement of each list.
        ASSERT_EQ(alta.size(), 1) << n;
        ASSERT_EQ(modificacion.size(), 1) << n;
        // Walks the expected columns and requires each to appear after the one before. A missing
        // column gives -1 and fails, and std::max then keeps the last good position so that later
        // names are still measured against it. The word boundaries stop a name from matching
        // inside a longer one.
        qsizetype desde = 0;
        for (const QString &c : QString::fromLatin1(k.enAlta).split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype en = alta[0].indexOf(
                QRegularExpression(QStringLiteral("\\b") + c + QStringLiteral("\\b")));
            EXPECT_GT(en, desde) << n << " " << c.toStdString();
            desde = std::max(desde, en);
        }
        // SkipEmptyParts matters here: a blank list must yield no names, because contains() is
        // true for an empty string and the checks would fail.
        for (const QString &c :
             QString::fromLatin1(k.fueraDeAlta).split(u' ', Qt::SkipEmptyParts)) {
            EXPECT_FALSE(alta[0].contains(c)) << n << " " << c.toStdString();
            EXPECT_FALSE(modificacion[0].contains(c)) << n << " " << c.toStdString();
        }
        // The equals sign right after the name shows that the column is assigned, not merely
        // mentioned. In the sizes case CANTRECT03 went from 2 to 5.
        for (const QString &c :
             QString::fromLatin1(k.enModificacion).split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(modificacion[0].contains(c + u'=')) << n << " " << c.toStdString();
        // Fifteen sizes in each of two groups make 30 columns, named in full although only
        // CANTRECT03 has a value.
        EXPECT_EQ(alta[0].count(QStringLiteral("CANTPEDT")) +
                      alta[0].count(QStringLiteral("CANTRECT")),
                  k.talle ? 30 : 0)
            << n;
    }

    // At the installation that keeps the NPI number an unchanged item still rewrites it.
    ConexionGestion->NMOD = QStringLiteral("ZAPU");
    // The last case of the loop left sizes in use.
    ConexionGestion->Talle = false;
    ClsOcitems z;
    // This is the row inserted by the fourth case, the ZAPU one, which is why it holds N-7.
    item(z, QStringLiteral("001"), QStringLiteral("000100000004"));
    ASSERT_TRUE(z.Leer());
    EXPECT_EQ(z.NPI(), QStringLiteral("N-7"));
    const QStringList npi = sentenciasDe([&] { return z.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(npi.size(), 1);
    EXPECT_TRUE(npi[0].contains(QStringLiteral("NPI=")));
    EXPECT_TRUE(z.Diferencias().isEmpty()) << "the number is never listed";
    // The same row is now read with the installation cleared. What decides whether NPI is
    // rewritten is the connection's NMOD, not what the row contains.
    ConexionGestion->NMOD.clear();
    ClsOcitems fuera;
    item(fuera, QStringLiteral("001"), QStringLiteral("000100000004"));
    ASSERT_TRUE(fuera.Leer());
    EXPECT_TRUE(sentenciasDe([&] { return fuera.Grabar(QStringLiteral("U")); }).isEmpty())
        << "elsewhere an unchanged item writes nothing";
}

TEST_P(OrdenesCompra, PropiedadesPorNombre)
{
    // Neither record is given a connection: access by name works on values in memory.
    ClsOccabeza c;
    ClsOcitems i;
    c.setFECEMISION(QDate(2026, 5, 4));
    c.setPORACEP(12);
    i.setCANTRECT(7, 8);
    i.setCANTPEDT(0, 3);
    struct Caso
    {
        // A pointer to the base class lets headers and items share one table of cases.
        const RegistroBase *registro;
        const char *nombre;
        QVariant esperado; // invalid: no such column
    };
    // Size columns need exactly two digits from 00 to 14, so CANTRECT15 and CANTRECT7 are both
    // unknown. USRAPROB is unknown to the item record even though the OCITEMS table has that
    // column, as the stamp test shows. CUMPLIDO was never set, so its N is a default.
    const Caso casos[] = {{&c, "fecemision", QDate(2026, 5, 4)},
                          {&c, "FECEMISION", QDate(2026, 5, 4)},
                          {&c, "poracep", 12.0f},
                          {&c, "ESTADO", {}},
                          {&i, "CANTRECT07", 8.0},
                          {&i, "cantpedt00", 3.0},
                          {&i, "CANTRECT15", {}},
                          {&i, "CANTRECT7", {}},
                          {&i, "USRAPROB", {}},
                          {&i, "CUMPLIDO", QStringLiteral("N")}};
    for (const Caso &k : casos) {
        const QVariant v = k.registro->Propiedad(QString::fromLatin1(k.nombre));
        if (!k.esperado.isValid()) {
            EXPECT_FALSE(v.isValid()) << k.nombre;
            EXPECT_EQ(k.registro->Error().Number, RegistroBase::kPropiedadInexistente);
            EXPECT_EQ(k.registro->Error().Description, QStringLiteral("La propiedad no existe"));
        } else {
            // Compared as text so that the numeric types need not match: 12.0f and a stored 12
            // both read as "12".
            EXPECT_EQ(v.toString(), k.esperado.toString()) << k.nombre;
        }
    }
    // A 0 given to a date column is accepted and leaves the date invalid, that is, without a
    // value.
    EXPECT_TRUE(c.setPropiedad(QStringLiteral("fecrecep"), 0));
    EXPECT_FALSE(c.FECRECEP().isValid());
    EXPECT_TRUE(i.setPropiedad(QStringLiteral("cantrect14"), 4));
    EXPECT_EQ(i.CANTRECT(14), 4);
}

TEST_P(OrdenesCompra, LosSellosSoloDesdeElEstadoQueCambianYFalsoSinFila)
{
    // The first order has two items and goes through all the cases; the second has none and is
    // kept for the check at the end.
    ordenConItems(kNumero, 2);
    ordenConItems(QStringLiteral("000100000008"), 0);
    ClsOccabeza c;
    orden(c);
    // Counts rows of the first order whatever order a case names. The case for the nonexistent
    // 000100000099 thus also shows that this order was left alone.
    const auto sellados = [this](const QString &tabla, const char *condicion) {
        return filas(tabla, QStringLiteral(" WHERE NUMERO='") + kNumero + QStringLiteral("' AND ") +
                                QLatin1String(condicion));
    };
    using Sello = std::function<bool(ClsOccabeza &, const QString &)>;
    // Wraps a two-argument stamp method so that it can sit in the table beside the three-argument
    // ones. The blank supplier stands for the one the record holds.
    const auto sello = [](bool (ClsOccabeza::*s)(const QString &, const QString &)) -> Sello {
        return [s](ClsOccabeza &r, const QString &numero) { return (r.*s)({}, numero); };
    };
    // Undone only for the user who holds the stamp, when one is named.
    const auto deshecho =
        [](bool (ClsOccabeza::*s)(const QString &, const QString &, const QString &),
           const char *duenio) -> Sello {
        // Keeping the bare pointer is sound because the owners passed in are string literals,
        // which outlive the lambda.
        return [s, duenio](ClsOccabeza &r, const QString &numero) {
            return (r.*s)({}, numero, QString::fromLatin1(duenio));
        };
    };
    struct Caso
    {
        Sello sello;
        const char *numero;
        bool resultado;
        const char *condicion; // what every row of the order then holds
    };
    // The order of the cases matters, as each starts from the state the previous one left.
    // Approving succeeds once and then fails; an approved order can still be annulled; LUIS cannot
    // undo ANA's stamp. After ANA withdraws her approval, approving again fails because the
    // annulment still stands. A blank owner then lifts that annulment whoever made it, and lifting
    // it twice fails.
    const Caso casos[] = {
        {deshecho(&ClsOccabeza::Desaprobar, ""), "000100000007", false, "USRAPROB IS NULL"},
        {sello(&ClsOccabeza::Aprobar), "000100000007", true,
         "USRAPROB = 'ANA' AND FECAPROB IS NOT NULL"},
        {sello(&ClsOccabeza::Aprobar), "000100000007", false, "USRAPROB = 'ANA'"},
        {sello(&ClsOccabeza::Anular), "000100000007", true, "USRANULACION = 'ANA'"},
        {sello(&ClsOccabeza::Anular), "000100000007", false, "USRANULACION = 'ANA'"},
        {deshecho(&ClsOccabeza::Desaprobar, "LUIS"), "000100000007", false, "USRAPROB = 'ANA'"},
        {deshecho(&ClsOccabeza::Desaprobar, "ANA"), "000100000007", true,
         "USRAPROB IS NULL AND FECAPROB IS NULL"},
        {sello(&ClsOccabeza::Aprobar), "000100000007", false, "USRAPROB IS NULL"},
        {deshecho(&ClsOccabeza::DesAnular, "LUIS"), "000100000007", false, "USRANULACION = 'ANA'"},
        {deshecho(&ClsOccabeza::DesAnular, ""), "000100000007", true, "USRANULACION IS NULL"},
        {deshecho(&ClsOccabeza::DesAnular, ""), "000100000007", false, "FECANULACION IS NULL"},
        {sello(&ClsOccabeza::Aprobar), "000100000099", false, "USRAPROB IS NULL"},
    };
    int n = 0;
    for (const Caso &k : casos) {
        ++n;
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_EQ(k.sello(c, QString::fromLatin1(k.numero)), k.resultado) << n;
        // Two items and one header must satisfy the same condition after every case, failed ones
        // included: the stamp of an order and those of its items move together.
        EXPECT_EQ(sellados(QStringLiteral("OCITEMS"), k.condicion), 2) << n;
        EXPECT_EQ(sellados(QStringLiteral("OCCABEZA"), k.condicion), 1) << n;
    }
    // The cases end with every stamp undone, so no item may still carry one.
    EXPECT_EQ(campo(QStringLiteral("SELECT COUNT(*) FROM OCITEMS WHERE USRAPROB IS NOT NULL OR "
                                   "USRANULACION IS NOT NULL"))
                  .toInt(),
              0);
    // Stamping zero items is not a failure, whereas the last case above returned false because the
    // order itself does not exist.
    EXPECT_TRUE(c.Aprobar({}, QStringLiteral("000100000008"))) << "an order without items";
    EXPECT_EQ(campo(QStringLiteral("SELECT USRAPROB FROM OCCABEZA WHERE NUMERO='000100000008'"))
                  .toString(),
              QStringLiteral("ANA"));
    EXPECT_TRUE(c.USRAPROB().isEmpty()) << "the record's values do not change";
}

TEST_P(OrdenesCompra, LaOrdenSeEliminaConSusItemsYUnFalloDeLosItemsDejaLaCabeza)
{
    ordenConItems(kNumero, 2);
    ordenConItems(QStringLiteral("000100000008"), 1);
    ClsOccabeza c;
    orden(c);
    {
        // The limit of 1 makes the first statement fail. Since that is the only one recorded and
        // the header's has not run, the items are deleted first. The block ends this connection's
        // life before Eliminar is tried again below.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(c.Eliminar());
        ASSERT_TRUE(falla.fallo());
        EXPECT_EQ(falla.sentencias().size(), 1) << "the header's statement does not run";
    }
    // Nothing was lost: 2 items plus 1, and both headers.
    EXPECT_EQ(filas(QStringLiteral("OCITEMS")), 3);
    EXPECT_EQ(filas(QStringLiteral("OCCABEZA")), 2);
    ASSERT_TRUE(c.Eliminar());
    // What remains belongs to the other order, so the deletion is limited to the record's own key.
    EXPECT_EQ(filas(QStringLiteral("OCITEMS")), 1);
    EXPECT_EQ(filas(QStringLiteral("OCCABEZA")), 1);

    // A blank item deletes every item of the order, whatever item the record holds; a given
    // one that item only.
    ordenConItems(kNumero, 3);
    // The blank supplier and number fall back to the record's key, but a blank item does not fall
    // back to 002. Of the 4 items stored, deleting 003 leaves 3; the blank call then removes 001
    // and 002 and leaves the other order's single item. Passing a blank item by mistake therefore
    // empties the order.
    ClsOcitems i;
    item(i, QStringLiteral("002"));
    ASSERT_TRUE(i.Eliminar({}, {}, QStringLiteral("003")));
    EXPECT_EQ(filas(QStringLiteral("OCITEMS"), QStringLiteral(" WHERE ITEM='003'")), 0);
    EXPECT_EQ(filas(QStringLiteral("OCITEMS")), 3);
    ASSERT_TRUE(i.Eliminar({}, {}, {}));
    EXPECT_EQ(filas(QStringLiteral("OCITEMS"),
                    QStringLiteral(" WHERE NUMERO='") + kNumero + QLatin1Char('\'')),
              0);
    EXPECT_EQ(filas(QStringLiteral("OCITEMS")), 1);
}

// A TEST_P suite has no cases to run until it is instantiated with its parameters, so a new
// fixture needs its own line like this.
TMOX_MOTORES_DE_PRUEBA(OrdenesCompra);

} // namespace
