// The supplier current account on SQLite and on PostgreSQL: the voucher row with its rate,
// perception and imputation rows, and the application ledger with the balance of every head
// in three currencies, also when two workstations write to the same heads at once.

#include "Bloqueador.h"
#include "ClsCuentaCorriente.h"
#include "ClsEmailsprov.h"
#include "ClsProveedo.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "NumerosYParametros.h"
#include "PruebaRegistros.h"
#include "RutasDePrueba.h"
#include "Transaccion.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Supplier used by all the helpers below. The raw inserts in facturaDeCompra spell the same number
// as a literal, so the two must change together.
const QString kProveedorCta = QStringLiteral("0000001");
// Value of APLICADO that marks a row as a head and not an application. saldoProv and some queries
// of the tests write it out as a literal, so it cannot be changed here alone.
const QString kMarcaCabeza = QStringLiteral("000000000000");
// Accounting date of all the vouchers. It is fixed so that dates can be compared exactly:
// voucher() issues them two days earlier, on 8 June 2026.
const QDate kContable(2026, 6, 10);

// Fixture with the writers and readers that the tests share. The static helpers return whether the
// write succeeded, so a test can assert on them or chain them with && into one step; the fixtures
// further down derive from it to reuse them.
class CuentaProveedores : public PruebaRegistros
{
protected:
    void SetUp() override
    {
        PruebaRegistros::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function. Without
        // this test the next line would run on a fixture that was not fully set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The insert stamps this user in USUARIO, which the voucher test compares with the stored
        // row.
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    }
    void TearDown() override
    {
        // One test changes both values on the connection to alter the set of columns written. They
        // are cleared here, before the base class takes down its part.
        ConexionGestion->PAIS.clear();
        ConexionGestion->NMOD.clear();
        PruebaRegistros::TearDown();
    }
    // Fills a voucher in memory and writes nothing: the caller decides between Grabar, Anular and
    // Eliminar. It sets the test's own connection, so a caller that works on another one must
    // replace it after this call.
    static void voucher(ClsCtaprocomp &c, const QString &numero,
                        const QString &codigo = QStringLiteral("FC"), double total = 121)
    {
        c.setConexionActiva(*ConexionGestion);
        c.setProveedor(kProveedorCta);
        c.setNROINTERNO(numero);
        c.setCODIGO(codigo);
        c.setFECCONTAB(kContable);
        c.setFECEMISION(kContable.addDays(-2));
        c.setNroReal(QStringLiteral("000100000077"));
        c.setTOTALML(total);
    }
    // A ledger row: its own head when `cabeza` is empty, else applied to that head.
    static bool asiento(const QString &propio, const QString &codigo, double total, int signo,
                        const QString &cabeza = {}, const QString &codCabeza = QStringLiteral("FC"),
                        int signoSaldo = 1, double totalME = 0, double totalMT = 0,
                        clsConexion *cn = nullptr)
    {
        // The row's role comes from `cabeza`. With it empty, the row is its own head: CABEZA and
        // CODCABEZA repeat its own number and code, APLICADO takes the marker, and `codCabeza` is
        // ignored. Otherwise note 11 (NC) applied to invoice 10 gives CABEZA 10, CODCABEZA FC,
        // APLICADO 11, CODAPLICAD NC.
        ClsCtapro f;
        f.setConexionActiva(cn ? *cn : *ConexionGestion);
        f.setProveedor(kProveedorCta);
        f.setCabeza(cabeza.isEmpty() ? propio : cabeza);
        f.setCODCABEZA(cabeza.isEmpty() ? codigo : codCabeza);
        f.setAPLICADO(cabeza.isEmpty() ? kMarcaCabeza : propio);
        f.setCODAPLICAD(codigo);
        f.setTOTALML(total);
        f.setTOTALME(totalME);
        f.setTOTALMT(totalMT);
        f.setSigno(signo);
        f.setSIGNOSALDO(signoSaldo);
        return f.Grabar(QStringLiteral("I"));
    }
    // Reads the balance stored in the head row and does not add up its applications, so a balance
    // that was not recomputed after a write shows up as a wrong number.
    double saldoProv(const QString &cabeza, const QString &codigo = QStringLiteral("FC"),
                     const char *columna = "SALDOML")
    {
        return campo(QStringLiteral("SELECT %1 FROM CTAPRO WHERE CABEZA='%2' AND CODCABEZA='%3' "
                                    "AND APLICADO='000000000000'")
                         .arg(QLatin1String(columna), cabeza, codigo))
            .toDouble();
    }
    QStringList sentenciasProv(const std::function<bool()> &escritura)
    {
        // The statement to refuse is set out of reach, so nothing fails and the object serves as a
        // recorder of what the write sends to the database.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(escritura());
        return cuenta.sentencias();
    }
    static QStringList columnasInsert(const QStringList &sentencias, const QString &tabla)
    {
        // The " (" after the table name keeps CTAPRO from matching an insert into CTAPROCOMP. The
        // names are the text between the first pair of parentheses: "INSERT INTO T (A,B) VALUES
        // (?,?)" gives A and B. With no such insert the list is empty.
        for (const QString &s : sentencias)
            if (s.startsWith(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (")))
                return s.section(QLatin1Char('('), 1, 1)
                    .section(QLatin1Char(')'), 0, 0)
                    .split(QLatin1Char(','));
        return {};
    }
    // Every row of the voucher's tables and of the ledger, as text.
    QStringList todoProv()
    {
        QStringList filas;
        for (const char *tabla :
             {"CTAPROCOMP", "CTAPROTASAS", "CTAPROPERCEP", "IMPUTAC", "CTAPRO"}) {
            Recordset rst = LecturaDe(*ConexionGestion,
                                      QStringLiteral("SELECT * FROM ") + QLatin1String(tabla));
            for (; !rst.Eof(); rst.MoveNext()) {
                // The table name goes first in the line, so equal values in two tables cannot be
                // taken for one another once the lines are sorted together.
                QStringList valores{QLatin1String(tabla)};
                for (int i = 0; i < rst.FieldCount(); ++i)
                    valores << rst.Fields(i).toString();
                filas << valores.join(QLatin1Char('|'));
            }
        }
        // A SELECT without ORDER BY promises no order. Sorting makes two snapshots of the same
        // content compare equal.
        filas.sort();
        return filas;
    }
    static bool tasa(const QString &numero, const char *tasaNro, float alicuota, double gravado)
    {
        ClsCtaprotasas t;
        t.setConexionActiva(*ConexionGestion);
        t.setProveedor(kProveedorCta);
        t.setNROINTERNO(numero);
        t.setCODIGO(QStringLiteral("FC"));
        t.setTASA(QLatin1String(tasaNro));
        t.setAlicuota(alicuota);
        t.setGRAVADOML(gravado);
        // The tax is derived from the base and the rate: 500 at 21 gives 105, and 500 at 10.5
        // gives 52.5.
        t.setIVAML(gravado * alicuota / 100);
        return t.Grabar(QStringLiteral("I"));
    }
    static bool sentencia(const QString &texto)
    {
        // Runs on the test's own connection, so a raw insert belongs to the transaction that is
        // open there and is undone with it.
        return ConexionGestion->Execute(texto, QStringLiteral("Prueba"));
    }
    // A purchase invoice with its head, two rate rows, one perception and three imputation
    // lines, as a posting writes them.
    static bool facturaDeCompra(const QString &numero)
    {
        ClsCtaprocomp c;
        // The amounts add up to the total: 1000 taxed, 160.5 of tax and 49.5 of perception make
        // 1210, the same figure that the ledger head receives.
        voucher(c, numero, QStringLiteral("FC"), 1210);
        c.setGRAVT1ML(1000);
        c.setIVAT1ML(160.5);
        c.setPERCIBML(49.5);
        // The && chain stops at the first refused write and returns false, which
        // cadaSentenciaFalla relies on: a step has to report the failure and not go on with the
        // statements that follow. The three imputation lines go in a single statement and so stand
        // or fall together.
        return c.Grabar(QStringLiteral("I")) && asiento(numero, QStringLiteral("FC"), 1210, 1) &&
               tasa(numero, "1", 21, 500) && tasa(numero, "2", 10.5f, 500) &&
               sentencia(QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,"
                                        "JURISDICCION,SITUACION,ALICUOTA,IMPORTEML,COEFICIENTE) "
                                        "VALUES ('0000001','%1','FC','BA','2',3,49.5,100)")
                             .arg(numero)) &&
               sentencia(QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON) "
                                        "VALUES ('0000001','%1','FC','001'),('0000001','%1','FC',"
                                        "'002'),('0000001','%1','FC','003')")
                             .arg(numero));
    }
    // A credit note entered against the invoice: its voucher and its row under the invoice's
    // head.
    static bool notaAplicada(const QString &nota, const QString &factura, double total,
                             clsConexion &cn)
    {
        ClsCtaprocomp c;
        voucher(c, nota, QStringLiteral("NC"), total);
        // Must come after voucher(), which has just set the test's own connection. In the other
        // order the voucher would be written outside the transaction of `cn`, while its ledger
        // row, which gets `cn` as an argument, would be inside it.
        c.setConexionActiva(cn);
        // The voucher carries the same negative sign as its ledger row below, where it makes the
        // note lower the invoice's balance.
        c.setSigno(-1);
        return c.Grabar(QStringLiteral("I")) &&
               asiento(nota, QStringLiteral("NC"), total, -1, factura, QStringLiteral("FC"), 1, 0,
                       0, &cn);
    }
    // Runs a step of a document in one transaction, refusing each of its statements in turn: a
    // refused statement leaves the database as it was before the step; then the step runs whole.
    void cadaSentenciaFalla(const char *paso, const std::function<bool()> &escritura)
    {
        SCOPED_TRACE(paso);
        // Taken before the first attempt and compared after each refused one, since all of them
        // must lead back to this same content.
        const QStringList antes = todoProv();
        // Attempt n lets n-1 statements through and refuses the next. A step of five statements is
        // refused at n = 1 to 5 and runs whole at n = 6, where the loop ends. The step is
        // therefore run many times, so `escritura` must build its objects anew on each call and
        // keep nothing from an earlier attempt.
        for (int n = 1;; ++n) {
            // Bounds the loop at 59 attempts. A step that grows to 59 statements or more needs a
            // higher limit here.
            ASSERT_LT(n, 60) << "the step never ends";
            Transaccion t(*ConexionGestion);
            ConexionQueFalla falla(*ConexionGestion, n);
            const bool hecho = escritura();
            // Nothing was refused, so the step has fewer than n statements and has just run
            // complete. It must report success, and this is the one attempt that is committed.
            if (!falla.fallo()) {
                ASSERT_TRUE(hecho);
                ASSERT_TRUE(t.commit());
                // Ending at n = 1 would mean that the step sent no statement and that no refusal
                // was ever tried.
                EXPECT_GT(n, 1);
                return;
            }
            EXPECT_FALSE(hecho) << "statement " << n << ": "
                                << falla.sentencias().last().toStdString();
            // The rollback comes before the comparison, because a read inside the open transaction
            // would still see the rows that the step wrote before the refusal.
            t.rollback();
            ASSERT_EQ(todoProv(), antes) << "statement " << n;
        }
    }
};

// What every supplier record class does with its row, class by class: a blank text is stored
// as NULL, a read by a clause leaves the columns it does not select at their cleared values, an
// update writes only the column changed (the ledger then recomputes its head), the audit text
// names it, and a name that is no column is refused.
TEST_P(CuentaProveedores, ContratoDeCadaClaseDelProveedor)
{
    using Leo = std::function<bool(RegistroBase &, const QString &)>;
    // One row of the table below: what the common checks need to know about a class in order to
    // insert, read and update it through RegistroBase without knowing its type.
    struct Contrato
    {
        const char *tabla;
        std::function<std::unique_ptr<RegistroBase>()> nuevo;
        // Column and value pairs that identify the row. They are set by name before the insert,
        // and the columns are selected again in the read.
        std::vector<std::pair<const char *, const char *>> clave;
        // Text column used for the blank test. Where it belongs to the key, as TASA does, the
        // blank and cleared checks are left out.
        const char *texto;
        // Numeric column that is inserted as 5 and changed to 7, or null for a class without one
        // here; then the text column is the one changed.
        const char *numero;
        // Calls the class's own Leer with empty keys and the clause given. The casts are valid
        // because each entry builds and reads the same class.
        Leo leo;
        // Whether an update of this class also writes USRMOD and FECMOD.
        bool sellos;
        // Each class's own write: the ledger's recomputes its head.
        std::function<bool(RegistroBase &, const QString &)> graba;
    };
    // The pointer argument exists only so that R can be deduced; it is null and is never
    // dereferenced. The result is a factory that hands ownership of a new object to the caller.
    const auto clase = []<class R>(R *) {
        return [] { return std::unique_ptr<RegistroBase>(new R); };
    };
    // Works like the lambda above, with the pointer again used just for its type. The cast makes
    // the call go to Grabar as the class itself declares it.
    const auto grabar = []<class R>(R *) {
        return [](RegistroBase &r, const QString &opcion) {
            return static_cast<R &>(r).Grabar(opcion);
        };
    };
    const Contrato contratos[] = {
        {"PROVEEDO",
         clase(static_cast<ClsProveedo *>(nullptr)),
         {{"NUMERO", "0000009"}},
         "LOCALIDAD",
         "DESCUENTO",
         [](RegistroBase &r, const QString &c) {
             return static_cast<ClsProveedo &>(r).Leer({}, false, c);
         },
         true,
         grabar(static_cast<ClsProveedo *>(nullptr))},
        {"EMAILSPROV",
         clase(static_cast<ClsEmailsprov *>(nullptr)),
         {{"PROVEEDOR", "0000009"}, {"TIPO", "OC"}},
         "EMAIL",
         nullptr,
         [](RegistroBase &r, const QString &c) {
             return static_cast<ClsEmailsprov &>(r).Leer({}, {}, false, c);
         },
         false,
         grabar(static_cast<ClsEmailsprov *>(nullptr))},
        {"CTAPROCOMP",
         clase(static_cast<ClsCtaprocomp *>(nullptr)),
         {{"PROVEEDOR", "0000009"}, {"NROINTERNO", "000100000001"}, {"CODIGO", "FC"}},
         "REFERENCIA",
         "TOTALML",
         [](RegistroBase &r, const QString &c) {
             return static_cast<ClsCtaprocomp &>(r).Leer({}, {}, {}, false, c);
         },
         true,
         grabar(static_cast<ClsCtaprocomp *>(nullptr))},
        {"CTAPRO",
         clase(static_cast<ClsCtapro *>(nullptr)),
         {{"PROVEEDOR", "0000009"},
          {"CABEZA", "000100000001"},
          {"CODCABEZA", "FC"},
          {"APLICADO", "000000000000"},
          {"CODAPLICAD", "FC"}},
         "REFERENCIA",
         "TOTALML",
         [](RegistroBase &r, const QString &c) {
             return static_cast<ClsCtapro &>(r).Leer({}, {}, {}, {}, {}, false, c);
         },
         true,
         grabar(static_cast<ClsCtapro *>(nullptr))},
        {"CTAPROTASAS",
         clase(static_cast<ClsCtaprotasas *>(nullptr)),
         {{"PROVEEDOR", "0000009"},
          {"NROINTERNO", "000100000001"},
          {"CODIGO", "FC"},
          {"TASA", "1"}},
         "TASA",
         "GRAVADOML",
         [](RegistroBase &r, const QString &c) {
             return static_cast<ClsCtaprotasas &>(r).Leer({}, {}, {}, {}, false, c);
         },
         false,
         grabar(static_cast<ClsCtaprotasas *>(nullptr))}};
    for (const Contrato &k : contratos) {
        SCOPED_TRACE(k.tabla);
        const QString tabla = QLatin1String(k.tabla);
        QStringList claves;
        for (const auto &[columna, valor] : k.clave)
            claves << QLatin1String(columna);
        // True for CTAPROTASAS, whose sample text column TASA is part of its key. Writing blanks
        // there would destroy the key that was set just before.
        const bool textoEsClave = claves.contains(QLatin1String(k.texto));
        std::unique_ptr<RegistroBase> alta = k.nuevo();
        alta->setConexionActiva(*ConexionGestion);
        for (const auto &[columna, valor] : k.clave)
            alta->setPropiedad(QLatin1String(columna), QLatin1String(valor));
        if (!textoEsClave)
            alta->setPropiedad(QLatin1String(k.texto), QStringLiteral("   "));
        if (k.numero)
            alta->setPropiedad(QLatin1String(k.numero), 5);
        ASSERT_TRUE(k.graba(*alta, QStringLiteral("I")));
        // A successful insert makes the values written the new copy read, so nothing counts as
        // changed afterwards.
        EXPECT_TRUE(alta->Diferencias().isEmpty());
        if (!textoEsClave) {
            EXPECT_TRUE(campo(QStringLiteral("SELECT ") + QLatin1String(k.texto) +
                              QStringLiteral(" FROM ") + tabla)
                            .isNull())
                << "a blank text is stored as NULL";
        }

        // Read by a clause of the key alone (and the number): the rest stays cleared.
        std::unique_ptr<RegistroBase> leido = k.nuevo();
        leido->setConexionActiva(*ConexionGestion);
        // A value put there beforehand shows that the read clears the column. Without it, an empty
        // result could simply be the state of a new object.
        leido->setPropiedad(QLatin1String(k.texto), QStringLiteral("antes"));
        // The key columns have to be in the selection: they are the only source of the key in
        // `leido`, and the update further down is called without one.
        QStringList columnas = claves;
        if (k.numero)
            columnas << QLatin1String(k.numero);
        // The clause has no WHERE, so it counts on the row inserted above being the one it finds.
        ASSERT_TRUE(k.leo(*leido, QStringLiteral("SELECT ") + columnas.join(QLatin1Char(',')) +
                                      QStringLiteral(" FROM ") + tabla));
        if (!textoEsClave) {
            EXPECT_EQ(leido->Propiedad(QLatin1String(k.texto)).toString(), QString());
        }
        // EMAILSPROV has no number here, so its EMAIL changes from empty to x@y. For the other
        // classes the number goes from 5 to 7.
        const char *cambiada = k.numero ? k.numero : k.texto;
        leido->setPropiedad(QLatin1String(cambiada), k.numero ? QVariant(7) : QVariant("x@y"));
        const QStringList s = sentenciasProv([&] { return k.graba(*leido, QStringLiteral("U")); });
        QStringList actualizaciones;
        // Keeps just the updates, cut before WHERE, so that the comparison covers the table and
        // the columns assigned and not how the row is located.
        for (const QString &sentencia : s)
            if (sentencia.startsWith(QStringLiteral("UPDATE ")))
                actualizaciones << sentencia.section(QStringLiteral(" WHERE "), 0, 0);
        ASSERT_FALSE(actualizaciones.isEmpty());
        // Equality and not a prefix: a column written without having changed would make the text
        // differ. For CTAPROTASAS the whole statement is "UPDATE CTAPROTASAS SET GRAVADOML=?".
        EXPECT_EQ(actualizaciones[0],
                  QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") +
                      QLatin1String(cambiada) +
                      (k.sellos ? QStringLiteral("=?,USRMOD=?,FECMOD=?") : QStringLiteral("=?")));
        // In CTAPRO the first update is the row's own and the second is the balance of its head,
        // which in this case is the same row.
        EXPECT_EQ(actualizaciones.size(), tabla == QLatin1String("CTAPRO") ? 2 : 1)
            << "the ledger recomputes its head after the row";
        // The update does not renew the copy read as the insert does, so the old and new values
        // can still be listed after it. An empty old value leaves two blanks after the equals
        // sign, as in "EMAIL =  - x@y".
        EXPECT_EQ(leido->Diferencias(),
                  QLatin1String(cambiada) + QStringLiteral(" = ") +
                      (k.numero ? QStringLiteral("5 - 7") : QStringLiteral(" - x@y")));
        // An unknown name throws nothing: the result is an invalid QVariant and the reason is left
        // in Error().
        EXPECT_FALSE(leido->Propiedad(QStringLiteral("NOESCOLUMNA")).isValid());
        EXPECT_EQ(leido->Error().Number, -2147221504);
        EXPECT_EQ(leido->Error().Description, QStringLiteral("La propiedad no existe"));
    }
}

// The set of columns inserted depends on two settings of the connection: PAIS "B" adds NROORDEN
// and NMOD "YELB" adds FECDEVENG, independently of each other. The last case has both settings
// filled with other values and adds neither.
TEST_P(CuentaProveedores, ElComprobanteGrabaNroOrdenYDevengoSoloDondeCorresponde)
{
    struct Caso
    {
        const char *pais;
        const char *nmod;
        // Columns expected in the INSERT: 96 that are always there plus one for each optional
        // column, so 98 when both apply.
        int columnas;
        bool nroOrden;
        bool devengo;
    };
    const Caso casos[] = {{"", "", 96, false, false},
                          {"B", "", 97, true, false},
                          {"", "YELB", 97, false, true},
                          {"B", "YELB", 98, true, true},
                          {"P", "KURV", 96, false, false}};
    int n = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.pais) + "/" + caso.nmod);
        ConexionGestion->PAIS = QLatin1String(caso.pais);
        ConexionGestion->NMOD = QLatin1String(caso.nmod);
        // Eleven fixed digits and the counter make the twelve of a voucher number, a different one
        // for each case. A tenth case would need a shorter prefix.
        const QString numero = QStringLiteral("00010000000") + QString::number(++n);
        ClsCtaprocomp c;
        voucher(c, numero);
        // Both values are set in every case. A NULL in the row therefore comes from the insert
        // leaving the column out, not from an empty value.
        c.setNROORDEN(QStringLiteral("OR-1"));
        c.setFECDEVENG(QDate(2026, 5, 31));
        const QStringList columnas =
            columnasInsert(sentenciasProv([&] { return c.Grabar(QStringLiteral("I")); }),
                           QStringLiteral("CTAPROCOMP"));
        EXPECT_EQ(columnas.size(), caso.columnas);
        // Index 95 is the last of the 96 fixed columns, so the optional ones are expected after it
        // and do not shift the others.
        EXPECT_EQ(columnas.value(95), QStringLiteral("CLASIFICACION"));
        const QString donde =
            QStringLiteral(" FROM CTAPROCOMP WHERE NROINTERNO='") + numero + QLatin1Char('\'');
        EXPECT_EQ(campo(QStringLiteral("SELECT NROORDEN") + donde).isNull(), !caso.nroOrden);
        EXPECT_EQ(campo(QStringLiteral("SELECT FECDEVENG") + donde).isNull(), !caso.devengo);

        // Both are read everywhere, and written by an update only where they are inserted.
        ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET NROORDEN='OR-0',FECDEVENG='2026-01-01' "
                               "WHERE NROINTERNO='") +
                numero + QLatin1Char('\''));
        ClsCtaprocomp l;
        l.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(l.Leer(kProveedorCta, numero, QStringLiteral("FC")));
        EXPECT_EQ(l.NROORDEN(), QStringLiteral("OR-0"));
        EXPECT_EQ(l.FECDEVENG(), QDate(2026, 1, 1));
        l.setNROORDEN(QStringLiteral("OR-2"));
        l.setFECDEVENG(QDate(2026, 2, 2));
        const QStringList u = sentenciasProv([&] { return l.Grabar(QStringLiteral("U")); });
        // When neither column may be written there is no statement at all, not even for the
        // stamps, although both values differ from those read. When one or both may be written, a
        // single update carries them.
        EXPECT_EQ(u.size(), caso.nroOrden || caso.devengo ? 1 : 0);
        // Where the column is not written, the value planted by the direct UPDATE has to survive.
        EXPECT_EQ(campo(QStringLiteral("SELECT NROORDEN") + donde).toString(),
                  caso.nroOrden ? QStringLiteral("OR-2") : QStringLiteral("OR-0"));
        EXPECT_EQ(campo(QStringLiteral("SELECT FECDEVENG") + donde).toDate(),
                  caso.devengo ? QDate(2026, 2, 2) : QDate(2026, 1, 1));
        EXPECT_TRUE(l.Diferencias().startsWith(QStringLiteral("NROORDEN = OR-0 - OR-2")))
            << "the audit text lists it wherever it changed: " << l.Diferencias().toStdString();
    }
}

TEST_P(CuentaProveedores, ElAltaYLaModificacionDelComprobante)
{
    ClsCtaprocomp c;
    voucher(c, QStringLiteral("000100000001"));
    // voucher() sets none of the values from here to SIGNOSALDO, so these are the defaults of a
    // new object.
    EXPECT_EQ(c.Letra(), QStringLiteral("A"));
    EXPECT_EQ(c.MONEDAIMP(), QStringLiteral("L"));
    EXPECT_EQ(c.MONEDAORIG(), QStringLiteral("L"));
    EXPECT_EQ(c.FISCAL(), QStringLiteral("N"));
    EXPECT_EQ(c.Hojas(), 1);
    EXPECT_EQ(c.Signo(), 1);
    EXPECT_EQ(c.SIGNOSALDO(), 1);
    // Three kinds of blanks: leading ones that must be kept, trailing ones that must be dropped,
    // and a text of blanks alone that must become NULL.
    c.setComentario(QStringLiteral("   sangría  "));
    c.setConcepto(QStringLiteral("  Diferencia"));
    c.setREFERENCIA(QStringLiteral("  "));
    // The modification stamps belong to updates. Whatever the object holds in them, the insert
    // must leave both columns NULL, as the loop below checks.
    c.setFECMOD(QDateTime::currentDateTime());
    c.setUSRMOD(QStringLiteral("OTRO"));
    // The copy read follows an insert only once the database took it.
    {
        // The first statement is refused, so the insert fails and the object must still report its
        // values as pending. The same object is then written again, which shows that a failed
        // attempt does not spoil it.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(c.Grabar(QStringLiteral("I")));
    }
    EXPECT_FALSE(c.Diferencias().isEmpty());
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(c.Diferencias().isEmpty());
    const QString donde = QStringLiteral(" FROM CTAPROCOMP WHERE NROINTERNO='000100000001'");
    for (const char *nula : {"REFERENCIA", "FECSUB", "FECMOD", "USRMOD", "VTOCAI", "NROORDEN"})
        EXPECT_TRUE(campo(QStringLiteral("SELECT ") + QLatin1String(nula) + donde).isNull())
            << nula;
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO") + donde).toString(), QStringLiteral("ANA"));

    ClsCtaprocomp l;
    l.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(l.Leer(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC")));
    EXPECT_EQ(l.Comentario(), QStringLiteral("   sangría")) << "leading blanks kept";
    EXPECT_EQ(l.Concepto(), QStringLiteral("  Diferencia"));
    EXPECT_EQ(l.NroReal(), QStringLiteral("000100000077"));
    // An update without changes sends no statement, so FECMOD stays NULL and does not record a
    // modification that never took place.
    EXPECT_TRUE(sentenciasProv([&] { return l.Grabar(QStringLiteral("U")); }).isEmpty());
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECMOD") + donde).isNull());
    // A different user from the one who inserted, so that USRMOD can be seen to come from the
    // login at the time of the update.
    ConexionGestion->AppUserLoggin = QStringLiteral("LUIS");
    // Zero is the value that makes an insert fill in FECSUB. It is used here to show that the
    // update does not do the same.
    l.setSIGNOSALDO(0);
    l.setCai(QStringLiteral("7012"));
    const QStringList u = sentenciasProv([&] { return l.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(u.size(), 1);
    EXPECT_TRUE(u[0].startsWith(
        QStringLiteral("UPDATE CTAPROCOMP SET SIGNOSALDO=?,CAI=?,USRMOD=?,FECMOD=? WHERE")))
        << u[0].toStdString();
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECSUB") + donde).isNull())
        << "an update never moves the subledger date";
    EXPECT_EQ(l.Diferencias(), QStringLiteral("SIGNOSALDO = 1 - 0 ; CAI =  - 7012"));
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD") + donde).toString(), QStringLiteral("LUIS"));

    // A voucher that does not move the balance enters the subledger on its accounting date,
    // whatever its subledger date held.
    ClsCtaprocomp caja;
    voucher(caja, QStringLiteral("000100000002"));
    caja.setSIGNOSALDO(0);
    caja.setFECSUB(QDate(2020, 1, 1));
    ASSERT_TRUE(caja.Grabar(QStringLiteral("I")));
    // The date is replaced in the object as well as in the row, so the caller sees what was
    // stored.
    EXPECT_EQ(caja.FECSUB(), kContable);
    EXPECT_EQ(campo(QStringLiteral("SELECT FECSUB FROM CTAPROCOMP WHERE "
                                   "NROINTERNO='000100000002'"))
                  .toDate(),
              kContable);
    ClsCtaprocomp mueve;
    voucher(mueve, QStringLiteral("000100000003"));
    // The opposite case: a voucher that moves the balance keeps the subledger date it was given,
    // even one later than its accounting date.
    mueve.setFECSUB(QDate(2026, 7, 1));
    ASSERT_TRUE(mueve.Grabar(QStringLiteral("I")));
    EXPECT_EQ(campo(QStringLiteral("SELECT FECSUB FROM CTAPROCOMP WHERE "
                                   "NROINTERNO='000100000003'"))
                  .toDate(),
              QDate(2026, 7, 1));

    // Not found: warnings when asked, values untouched; unknown names refused.
    ClsCtaprocomp otro;
    otro.setConexionActiva(*ConexionGestion);
    // A value that the failed read must not clear. A successful read, by contrast, clears the
    // columns that it does not select.
    otro.setTOTALML(5);
    EXPECT_FALSE(
        otro.Leer(kProveedorCta, QStringLiteral("000100000099"), QStringLiteral("FC"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Comprobante  Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Comprobante"));
    EXPECT_DOUBLE_EQ(otro.TOTALML(), 5);
    EXPECT_TRUE(
        otro.Existe(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Comprobante  Existente."));
    // Blank arguments are taken from the object, and `otro` still has no supplier. This also shows
    // that neither the failed read nor the Existe above stored its arguments in the object.
    EXPECT_FALSE(otro.Existe({}, QStringLiteral("000100000001"), QStringLiteral("FC")))
        << "a blank supplier with a blank object finds nothing";
    EXPECT_FALSE(otro.Propiedad(QStringLiteral("GENERADO")).isValid());
    EXPECT_EQ(otro.Error().Number, RegistroBase::kPropiedadInexistente);
    // A number 0 given to a date property leaves it without a date and is not turned into some
    // base date.
    otro.setPropiedad(QStringLiteral("fecanulacion"), 0);
    EXPECT_FALSE(otro.FECANULACION().isValid());
}

TEST_P(CuentaProveedores, AnularBorraTasasEImputacionesYPoneCerosEliminarLlevaTodo)
{
    ASSERT_TRUE(facturaDeCompra(QStringLiteral("000100000007")));
    // A second invoice of the same shape, to show that the annulment touches the rows of one
    // voucher and no more. It is the one deleted at the end.
    ASSERT_TRUE(facturaDeCompra(QStringLiteral("000100000008")));
    ClsCtaprocomp c;
    // The object is filled but never read from the database. Anular without arguments works from
    // the key it holds, and its total of 121 is not the 1210 that was stored.
    voucher(c, QStringLiteral("000100000007"));
    const auto filasDe = [&](const char *tabla, const char *numero) {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla) +
                      QStringLiteral(" WHERE NROINTERNO='") + QLatin1String(numero) +
                      QLatin1Char('\''));
    };
    // A refusal of the rate deletion leaves the voucher as it was.
    {
        // The deletion of the rates is the first statement that Anular sends, so refusing number 1
        // stops it there, with a warning and both rate rows still in place.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(c.Anular());
    }
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Anulando Comprobante")));
    EXPECT_EQ(filasDe("CTAPROTASAS", "000100000007"), 2);
    ASSERT_TRUE(c.Anular());
    EXPECT_EQ(filasDe("CTAPROTASAS", "000100000007"), 0);
    EXPECT_EQ(filasDe("IMPUTAC", "000100000007"), 0);
    EXPECT_EQ(filasDe("CTAPROPERCEP", "000100000007"), 1) << "its perceptions stay";
    EXPECT_EQ(filasDe("IMPUTAC", "000100000008"), 3);
    ClsCtaprocomp l;
    l.setConexionActiva(*ConexionGestion);
    // The voucher is read again into a new object, so the checks look at what was stored and not
    // at what `c` holds in memory.
    ASSERT_TRUE(l.Leer(kProveedorCta, QStringLiteral("000100000007"), QStringLiteral("FC")));
    EXPECT_EQ(l.FECANULACION(), QDate::currentDate());
    // An annulled voucher keeps what identifies it, such as its real number, letter and issue
    // date. What it loses are its signs and amounts, so it adds nothing to any sum.
    EXPECT_EQ(l.NroReal(), QStringLiteral("000100000077"));
    EXPECT_EQ(l.Letra(), QStringLiteral("A"));
    EXPECT_EQ(l.FECEMISION(), kContable.addDays(-2));
    EXPECT_EQ(l.Signo(), 0);
    EXPECT_EQ(l.SIGNOSALDO(), 0);
    for (const char *importe : {"TOTALML", "GRAVT1ML", "IVAT1ML", "PERCIBML", "COTIZACION"})
        EXPECT_DOUBLE_EQ(l.Propiedad(QLatin1String(importe)).toDouble(), 0) << importe;
    // One head for each invoice, both still there. Annulling a voucher does not touch CTAPRO;
    // whoever posts has to annul the ledger rows through ClsCtapro, as the step test below does.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTAPRO")), 2)
        << "the ledger is the caller's";
    ClsCtaprocomp nadie;
    nadie.setConexionActiva(*ConexionGestion);
    EXPECT_FALSE(nadie.Anular(kProveedorCta, QStringLiteral("000100000099"), QStringLiteral("FC")))
        << "annulling what is not there";

    ClsCtaprocomp e;
    voucher(e, QStringLiteral("000100000008"));
    // Unlike the annulment, the deletion takes the perceptions too, along with the voucher row
    // itself.
    ASSERT_TRUE(e.Eliminar());
    for (const char *tabla : {"CTAPROCOMP", "CTAPROTASAS", "CTAPROPERCEP", "IMPUTAC"})
        EXPECT_EQ(filasDe(tabla, "000100000008"), 0) << tabla;
    EXPECT_EQ(filasDe("CTAPROCOMP", "000100000007"), 1);
}

TEST_P(CuentaProveedores, ElSaldoDeCadaCabezaEsLaSumaRedondeadaDeSusFilasEnTresMonedas)
{
    struct Caso
    {
        double total;
        double esperado;
    };
    // Halves round away from zero on both sides: 2.125 gives 2.13 and -2.125 gives -2.13. Under
    // half a cent the balance is 0, and -0.005 gives -0.01.
    const Caso casos[] = {{2.125, 2.13}, {-2.125, -2.13}, {0.004, 0}, {-0.005, -0.01}};
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.total);
        const QString cabeza = QStringLiteral("00020000000") + QString::number(++n);
        // The head itself is worth 0, so its balance is nothing but the rounded amount of the one
        // row applied to it, and the same amount goes into the three currencies.
        ASSERT_TRUE(asiento(cabeza, QStringLiteral("FC"), 0, 1));
        ASSERT_TRUE(asiento(QStringLiteral("00030000000") + QString::number(n),
                            QStringLiteral("ND"), c.total, 1, cabeza, QStringLiteral("FC"), 1,
                            c.total, c.total));
        for (const char *columna : {"SALDOML", "SALDOME", "SALDOMT"})
            EXPECT_DOUBLE_EQ(saldoProv(cabeza, QStringLiteral("FC"), columna), c.esperado)
                << columna;
    }

    // An application stores no balance of its own and moves its head.
    ASSERT_TRUE(asiento(QStringLiteral("000100000001"), QStringLiteral("FC"), 100, 1, {},
                        QStringLiteral("FC"), 1, 10, 5));
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001")), 100);
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001"), QStringLiteral("FC"), "SALDOMT"), 5);
    // A negative sign subtracts in each currency: 100 - 30 = 70, 10 - 3 = 7 and 5 - 1.5 = 3.5.
    ASSERT_TRUE(asiento(QStringLiteral("000100000002"), QStringLiteral("NC"), 30, -1,
                        QStringLiteral("000100000001"), QStringLiteral("FC"), 1, 3, 1.5));
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001")), 70);
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001"), QStringLiteral("FC"), "SALDOME"), 7);
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001"), QStringLiteral("FC"), "SALDOMT"),
                     3.5);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTAPRO WHERE APLICADO='000100000002' "
                                    "AND SALDOML=0 AND SALDOME=0 AND SALDOMT=0 AND "
                                    "NROINTERNO='000100000002'")),
              1)
        << "an application's own number is the applied voucher's";

    // A petty-cash head carries no balance.
    ASSERT_TRUE(asiento(QStringLiteral("000400000001"), QStringLiteral("FC"), 80, 1, {},
                        QStringLiteral("FC"), 0));
    // The sign of the balance multiplies the amount, so with 0 the 80 contributes nothing,
    // although the row is stored.
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000400000001")), 0);

    // Its annulment gives the head the amount back; an unchanged row still recomputes.
    ClsCtapro a;
    a.setConexionActiva(*ConexionGestion);
    // The application row is not deleted: it stays with its amounts at zero, as LeerPorInterno
    // finds it further down, and the head goes from 70 back to 100.
    ASSERT_TRUE(a.Anular(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC"),
                         QStringLiteral("000100000002"), QStringLiteral("NC")));
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001")), 100);
    EXPECT_FALSE(a.Anular(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC"),
                          QStringLiteral("000100000009"), QStringLiteral("NC")));
    // Plants a wrong balance that agrees with no rows. Saving the head without changes must bring
    // it back to 100, which shows that the balance is computed from the rows and not adjusted by a
    // difference.
    ejecuto(QStringLiteral("UPDATE CTAPRO SET SALDOML=7 WHERE CABEZA='000100000001' AND "
                           "APLICADO='000000000000'"));
    ClsCtapro h;
    h.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(h.Leer(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC"),
                       kMarcaCabeza, QStringLiteral("FC")));
    // Grabar may send statements of other kinds here. Any update among them has to be the one that
    // writes the balances, because no column of the row itself changed.
    for (const QString &s : sentenciasProv([&] { return h.Grabar(QStringLiteral("U")); })) {
        if (s.startsWith(QStringLiteral("UPDATE"))) {
            EXPECT_TRUE(s.startsWith(QStringLiteral("UPDATE CTAPRO SET SALDOML = ?")))
                << s.toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001")), 100);
    // Having nothing to recompute counts as success, whereas the insert below, which needs the
    // head to exist, is refused with a warning and leaves no row.
    EXPECT_TRUE(
        h.ActualizarSaldo(kProveedorCta, QStringLiteral("000900000009"), QStringLiteral("FC")))
        << "a head without rows: nothing to write";
    EXPECT_FALSE(asiento(QStringLiteral("000100000061"), QStringLiteral("NC"), 5, -1,
                         QStringLiteral("000900000009")))
        << "nor an application under it";
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Aplicación Inexistente."));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTAPRO WHERE CABEZA='000900000009'")), 0);

    // The voucher's first row by its own number and code; warnings of a row not there.
    ClsCtapro p;
    p.setConexionActiva(*ConexionGestion);
    // Finds the row by the number and code of the voucher itself, without knowing its head, and
    // gives the head back in Cabeza().
    ASSERT_TRUE(
        p.LeerPorInterno(kProveedorCta, QStringLiteral("000100000002"), QStringLiteral("NC")));
    EXPECT_EQ(p.Cabeza(), QStringLiteral("000100000001"));
    EXPECT_DOUBLE_EQ(p.TOTALMT(), 0) << "annulled";
    EXPECT_FALSE(p.Leer(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC"),
                        QStringLiteral("000100000005"), QStringLiteral("NC"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Movimiento Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Cuenta Corriente"));
    // All the keys are blank, so the object's own are used. They come from LeerPorInterno, since
    // the failed read in between left the values untouched.
    EXPECT_TRUE(p.Existe({}, {}, {}, {}, {}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Movimiento Existente."));

    // Deleting an application recomputes its head; a head row goes alone.
    ASSERT_TRUE(asiento(QStringLiteral("000100000003"), QStringLiteral("NC"), 40, -1,
                        QStringLiteral("000100000001")));
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001")), 60);
    ClsCtapro d;
    d.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(d.Eliminar(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC"),
                           QStringLiteral("000100000003"), QStringLiteral("NC")));
    // The deleted note of 40 no longer counts, so the head goes from 60 back to 100 without a
    // separate call to ActualizarSaldo.
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001")), 100);
    const QStringList s = sentenciasProv([&] {
        return d.Eliminar(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC"),
                          kMarcaCabeza, QStringLiteral("FC"));
    });
    // One statement, the deletion: with the head row gone there is no balance left to write.
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s[0].contains(QStringLiteral("CTAPRO WHERE")));
}

TEST_P(CuentaProveedores, TasasDelComprobantePorAlicuota)
{
    {
        ConexionQueFalla falla(*ConexionGestion, 1);
        ClsCtaprotasas t;
        t.setConexionActiva(*ConexionGestion);
        t.setProveedor(kProveedorCta);
        t.setTASA(QStringLiteral("1"));
        EXPECT_FALSE(t.Grabar(QStringLiteral("I")));
        EXPECT_EQ(t.Diferencias(), QStringLiteral("PROVEEDOR =  - 0000001 ; TASA =  - 1"))
            << "a refused insert does not become the copy read";
    }
    ASSERT_TRUE(tasa(QStringLiteral("000100000001"), "1", 21, 100));
    ASSERT_TRUE(tasa(QStringLiteral("000100000001"), "2", 10.5f, 200));
    ClsCtaprotasas l;
    l.setConexionActiva(*ConexionGestion);
    // A mark that a failed read must leave alone, checked after the warning for the missing rate
    // 3.
    l.setIVAME(9);
    EXPECT_FALSE(l.Leer(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC"),
                        QStringLiteral("3"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Tasa Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Tasas"));
    EXPECT_DOUBLE_EQ(l.IVAME(), 9);
    ASSERT_TRUE(l.Leer(kProveedorCta, QStringLiteral("000100000001"), QStringLiteral("FC"),
                       QStringLiteral("2")));
    // 10.5 has an exact binary form, so the rate can come back equal through a float column.
    EXPECT_FLOAT_EQ(l.Alicuota(), 10.5f);
    EXPECT_DOUBLE_EQ(l.GRAVADOML(), 200);
    EXPECT_TRUE(l.Existe({}, {}, {}, {}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Tasa Existente."));
    EXPECT_TRUE(sentenciasProv([&] { return l.Grabar(QStringLiteral("U")); }).isEmpty());
    // The key is changed in memory on purpose. Since an update does not assign key columns, there
    // is nothing to write and no statement is sent.
    l.setTASA(QStringLiteral("5"));
    EXPECT_TRUE(sentenciasProv([&] { return l.Grabar(QStringLiteral("U")); }).isEmpty())
        << "the key is never written";
    // Put back so that the key no longer differs from the copy read. Otherwise Diferencias() would
    // list TASA beside NOGRAVADOME.
    l.setTASA(QStringLiteral("2"));
    l.setNOGRAVADOME(4);
    const QStringList u = sentenciasProv([&] { return l.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(u.size(), 1);
    EXPECT_TRUE(u[0].startsWith(QStringLiteral("UPDATE CTAPROTASAS SET NOGRAVADOME=? WHERE")))
        << "no stamps";
    EXPECT_EQ(l.Diferencias(), QStringLiteral("NOGRAVADOME = 0 - 4"));
    // Deletes by the key held in the object, rate 2. The rate of 21 of the same voucher is the row
    // that must remain.
    ASSERT_TRUE(l.Eliminar());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTAPROTASAS")), 1) << "that rate only";
    EXPECT_EQ(campo(QStringLiteral("SELECT ALICUOTA FROM CTAPROTASAS")).toDouble(), 21);
}

// A purchase invoice, a credit note applied to it, the credit note's annulment and the
// invoice's deletion, each as a posting runs it: in one transaction, so that a statement
// refused anywhere leaves none of the step.
TEST_P(CuentaProveedores, CadaPasoDeUnaFacturaDeCompraEsTodoONada)
{
    // Both numbers are shared by the four steps, and each step starts from what the one before it
    // committed: 1210 after the invoice, 1000 with the note of 210, 1210 again after its
    // annulment, and empty tables at the end.
    const QString factura = QStringLiteral("000100000010");
    const QString nota = QStringLiteral("000100000011");
    cadaSentenciaFalla("factura", [&] { return facturaDeCompra(factura); });
    EXPECT_DOUBLE_EQ(saldoProv(factura), 1210);

    cadaSentenciaFalla("nota de crédito",
                       [&] { return notaAplicada(nota, factura, 210, *ConexionGestion); });
    EXPECT_DOUBLE_EQ(saldoProv(factura), 1000);

    cadaSentenciaFalla("anulación de la nota", [&] {
        // The objects are created inside the lambda, so each repetition starts clean and nothing
        // remains in memory from the attempt that was refused before.
        ClsCtaprocomp c;
        c.setConexionActiva(*ConexionGestion);
        ClsCtapro f;
        f.setConexionActiva(*ConexionGestion);
        // The voucher and its ledger row are annulled by separate calls. They become one step only
        // through the transaction that cadaSentenciaFalla opens around them.
        return c.Anular(kProveedorCta, nota, QStringLiteral("NC")) &&
               f.Anular(kProveedorCta, factura, QStringLiteral("FC"), nota, QStringLiteral("NC"));
    });
    EXPECT_DOUBLE_EQ(saldoProv(factura), 1210);

    cadaSentenciaFalla("eliminación de la factura", [&] {
        ClsCtaprocomp c;
        c.setConexionActiva(*ConexionGestion);
        ClsCtapro f;
        f.setConexionActiva(*ConexionGestion);
        // The application is deleted before its head, because deleting it recomputes that head.
        // The head row goes next, and the two vouchers with their dependent rows go last.
        return f.Eliminar(kProveedorCta, factura, QStringLiteral("FC"), nota,
                          QStringLiteral("NC")) &&
               f.Eliminar(kProveedorCta, factura, QStringLiteral("FC"), kMarcaCabeza,
                          QStringLiteral("FC")) &&
               c.Eliminar(kProveedorCta, factura, QStringLiteral("FC")) &&
               c.Eliminar(kProveedorCta, nota, QStringLiteral("NC"));
    });
    EXPECT_TRUE(todoProv().isEmpty());
}

// Another workstation applies to the head and holds its transaction; this one applies too and
// must wait for it, so that its sum counts the other's row.
TEST_P(CuentaProveedores, UnaAplicacionEsperaALaDeOtroPuestoSobreLaMismaCabeza)
{
    ASSERT_TRUE(asiento(QStringLiteral("000100000001"), QStringLiteral("FC"), 100, 1));
    // The other workstation runs on a connection of its own, which it passes to the lambda.
    // Everything written there must use `cn`, or it would not belong to the transaction being
    // held.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        return notaAplicada(QStringLiteral("000100000002"), QStringLiteral("000100000001"), 30, cn);
    });
    ASSERT_TRUE(otro.bloquea());
    // This write meets the head that the other transaction holds. If it did not wait, its sum
    // would leave out the 30 not yet committed and store 80.
    ASSERT_TRUE(asiento(QStringLiteral("000100000003"), QStringLiteral("NC"), 20, -1,
                        QStringLiteral("000100000001")));
    ASSERT_TRUE(otro.confirmo());
    // 100 less the other's 30 and this one's 20. A balance of 80 or 70 would mean that one of the
    // two sums missed the other's row.
    EXPECT_DOUBLE_EQ(saldoProv(QStringLiteral("000100000001")), 50);
}

TMOX_MOTORES_DE_PRUEBA(CuentaProveedores);

// Two processes apply 500 credit notes of random amounts each to one invoice head, each note
// in a transaction of its own: after every note each process sees the head's balance equal to
// its rows (or it fails), and the head ends with its total less every note, rounded, as if they
// had run one after the other.
class NotasDeCreditoSimultaneas : public CuentaProveedores
{
};

TEST_P(NotasDeCreditoSimultaneas, DosProcesosSobreUnaFacturaDejanLaSumaRedondeada)
{
    constexpr int kPorProceso = 500;
    // The head is posted and committed before the processes start, as both of them apply to it.
    ASSERT_TRUE(asiento(QStringLiteral("000100000001"), QStringLiteral("FC"), 1000000, 1));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> procesos;
    int p = 0;
    // Both are started before either is waited for, so that their transactions overlap. The
    // arguments are the engine, the SQLite file, the process number (1 or 2), the count of notes
    // and the ledger to use.
    for (QProcess &proceso : procesos)
        proceso.start(RutasDePrueba::ProgramaVecino(QStringLiteral("aplicador_de_cuenta")),
                      {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                       base->archivoSqlite(), QString::number(++p), QString::number(kPorProceso),
                       QStringLiteral("proveedores")});
    // The amounts are added as whole cents, so the expected total gathers no floating-point error
    // over a thousand notes.
    qint64 centavos = 0;
    int notas = 0;
    for (QProcess &proceso : procesos) {
        // Up to ten minutes for each process. One that ends with an error reports its reason on
        // standard error, which is shown in the failure.
        ASSERT_TRUE(proceso.waitForFinished(600000));
        ASSERT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().toStdString();
        // Each line printed is the amount of one note in cents. The split leaves an empty piece
        // after the final line break, which must not count as a note.
        for (const QByteArray &linea : proceso.readAllStandardOutput().split('\n'))
            if (!linea.isEmpty()) {
                centavos += linea.toLongLong();
                ++notas;
            }
    }
    ASSERT_EQ(notas, 2 * kPorProceso);
    // 1000 notes and the head, 1001 rows: a note lost by either process is noticed even if the
    // balance happened to agree.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTAPRO")), 2 * kPorProceso + 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='NC'")),
              2 * kPorProceso);
    // The head of 1000000 is 100000000 cents. If the notes came to 12345 cents, the balance would
    // be 99987655 / 100 = 999876.55.
    const double esperado = static_cast<double>(100000000 - centavos) / 100;
    EXPECT_NEAR(saldoProv(QStringLiteral("000100000001")), esperado, 1e-6);
    // The same figure obtained from the rows without using the stored balance, so the two cannot
    // both be wrong in the same way.
    EXPECT_NEAR(
        campo(QStringLiteral("SELECT SUM(TOTALML*SIGNO*SIGNOSALDO) FROM CTAPRO")).toDouble(),
        esperado, 1e-6);
}

// The tests of a derived fixture form a suite of their own, so they need their own instantiation
// besides that of the base fixture.
TMOX_MOTORES_DE_PRUEBA(NotasDeCreditoSimultaneas);

// Two documents apply to the same two heads in opposite orders, each in its own transaction.
// The server finds the cycle and refuses one statement: that document fails and rolls back
// instead of waiting on the other until the time limit, and the other one goes on. Taking the
// heads first, in key order, the two follow each other and both are posted.
class CabezasCruzadas : public CuentaProveedores
{
protected:
    // Writes just the ledger row of a credit note, without its voucher, because the locks at stake
    // here are those on the heads.
    static bool aplicoA(clsConexion &cn, const QString &propio, const QString &cabeza, double total)
    {
        return asiento(propio, QStringLiteral("NC"), total, -1, cabeza, QStringLiteral("FC"), 1, 0,
                       0, &cn);
    }
    // Number of the server process behind a connection, which is how pg_locks identifies who is
    // waiting. Returns 0 if the query fails, and the test stops on that value.
    static int procesoDe(clsConexion &cn)
    {
        QSqlQuery q(cn.ConexionActiva());
        return q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next() ? q.value(0).toInt()
                                                                             : 0;
    }
    // True while the given process has a lock request that has not been granted. It must be asked
    // through another connection, since the one that is waiting is blocked inside its own
    // statement.
    static bool espera(clsConexion &mira, int proceso)
    {
        QSqlQuery q(mira.ConexionActiva());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE pid = %1 AND NOT "
                                     "granted")
                          .arg(proceso)) &&
               q.next() && q.value(0).toInt() > 0;
    }
};

TEST_P(CabezasCruzadas, UnDocumentoCaeYElOtroSigueSinQuedarseEsperando)
{
    const QString h1 = QStringLiteral("000100000001");
    const QString h2 = QStringLiteral("000100000002");
    ASSERT_TRUE(asiento(h1, QStringLiteral("FC"), 100, 1));
    ASSERT_TRUE(asiento(h2, QStringLiteral("FC"), 100, 1));
    // Obtained before the thread starts: later this connection will be busy waiting and could not
    // answer.
    const int principal = procesoDe(*ConexionGestion);
    ASSERT_NE(principal, 0);

    // Progress of the other workstation, shared between the threads: 0 not there yet, 1 it holds
    // its first head, 2 it has finished, -1 it could not begin.
    std::atomic<int> otroPaso{0};
    std::atomic<bool> otroConfirmo{false};
    const auto desde = std::chrono::steady_clock::now();
    std::thread otro([&] {
        // The thread opens a connection of its own, because Qt allows a database connection to be
        // used only from the thread that created it.
        clsConexion cn;
        base->configuro(cn);
        cn.MostrarErrores = true;
        cn.ClaseServidora = true;
        if (!cn.OpenDB() || !cn.Transaction(0) ||
            !aplicoA(cn, QStringLiteral("000200000001"), h2, 10)) {
            // A value other than 0, so the main thread stops waiting at once and then fails on its
            // check for 1.
            otroPaso = -1;
            return;
        }
        otroPaso = 1;
        // Once this workstation waits for the second head, the other one asks for the first
        // (after a minute it asks anyway, and the time check below tells it).
        static_cast<void>(QTest::qWaitFor([&] { return espera(cn, principal); }, 60000));
        // This request closes the cycle: this thread holds h2 and asks for h1, while the main one
        // holds h1 and waits for h2. The server then refuses one of the two statements, and the
        // test does not assume which.
        const bool hecho = aplicoA(cn, QStringLiteral("000200000002"), h1, 20);
        otroConfirmo = hecho && cn.Transaction(1);
        // The refused document is rolled back whole, so its note on h2 does not remain either.
        if (!hecho)
            cn.Transaction(2);
        otroPaso = 2;
    });
    // A failed assertion returns with the thread joined, never leaving it joinable.
    const auto esperoAlOtro = qScopeGuard([&] {
        if (otro.joinable())
            otro.join();
    });
    // Waits until the other thread holds h2. Starting earlier, this one might take both heads
    // first and no cycle would form.
    ASSERT_TRUE(QTest::qWaitFor([&] { return otroPaso != 0; }, 60000))
        << "the other workstation never applied to its first head";
    ASSERT_EQ(otroPaso, 1);
    bool principalConfirmo = false;
    {
        // The transaction lives in its own block, so it is over before the join and holds no head
        // while the other thread finishes. If either application is refused, the commit is skipped
        // and the first one must not remain either, as the balances below check.
        Transaccion t(*ConexionGestion);
        principalConfirmo = aplicoA(*ConexionGestion, QStringLiteral("000300000001"), h1, 1) &&
                            aplicoA(*ConexionGestion, QStringLiteral("000300000002"), h2, 2) &&
                            t.commit();
    }
    otro.join();
    // The other thread alone can spend 60 seconds looking for this one's wait. Passing the limit
    // therefore means that the wait was never seen or that the cycle was not broken in time.
    EXPECT_LT(std::chrono::steady_clock::now() - desde, std::chrono::seconds(60))
        << "neither stayed waiting for the other";
    EXPECT_NE(principalConfirmo, otroConfirmo.load()) << "exactly one of them fails";
    // Each head holds what the document that was posted applied to it.
    EXPECT_DOUBLE_EQ(saldoProv(h1), principalConfirmo ? 99 : 80);
    EXPECT_DOUBLE_EQ(saldoProv(h2), principalConfirmo ? 98 : 90);
    // The two heads and the two notes of the document that was posted; the one refused leaves no
    // row.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTAPRO")), 4);

    // Both heads taken first, in key order, whatever order the lines come in.
    Bloqueador segundo(*base, *ConexionGestion, [&](clsConexion &cn) {
        ClsCtapro f;
        f.setConexionActiva(cn);
        // The heads are given as h2, h1 here and as h1, h2 in the other document, and each then
        // applies in its own order. BloqueoCabezas takes them in key order in both cases, so the
        // later one waits at the first head while holding nothing that the other needs.
        return f.BloqueoCabezas(kProveedorCta,
                                {{h2, QStringLiteral("FC")}, {h1, QStringLiteral("FC")}}) &&
               aplicoA(cn, QStringLiteral("000400000001"), h2, 5) &&
               aplicoA(cn, QStringLiteral("000400000002"), h1, 5);
    });
    ASSERT_TRUE(segundo.bloquea());
    {
        Transaccion t(*ConexionGestion);
        ClsCtapro f;
        f.setConexionActiva(*ConexionGestion);
        // Must come before the first application of the transaction: a head already taken by an
        // application would fall outside the common order, and the cycle could form again.
        ASSERT_TRUE(f.BloqueoCabezas(kProveedorCta,
                                     {{h1, QStringLiteral("FC")}, {h2, QStringLiteral("FC")}}));
        ASSERT_TRUE(aplicoA(*ConexionGestion, QStringLiteral("000500000001"), h1, 1));
        ASSERT_TRUE(aplicoA(*ConexionGestion, QStringLiteral("000500000002"), h2, 1));
        ASSERT_TRUE(t.commit());
    }
    ASSERT_TRUE(segundo.confirmo());
    // Each head drops by 5 from the second workstation and by 1 from this one: 99 or 80 become 93
    // or 74 on h1, and 98 or 90 become 92 or 84 on h2.
    EXPECT_DOUBLE_EQ(saldoProv(h1), principalConfirmo ? 93 : 74);
    EXPECT_DOUBLE_EQ(saldoProv(h2), principalConfirmo ? 92 : 84);
}

// Only a server that holds row locks can cross two documents' heads: SQLite's transaction
// holds the whole database from its begin.
INSTANTIATE_TEST_SUITE_P(, CabezasCruzadas, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

} // namespace
