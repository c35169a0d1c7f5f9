// The supplier movements browser apart from its window, on each engine: the lists' conditions
// with their ranges, restrictions and confidentiality levels run on the database; a voucher read
// from either list, its missing head written; the checks that leave a voucher for consultation;
// approving and disapproving the rows selected, all or none.

#include "PerfilUsuario.h"
#include "PosteoDePrueba.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "SesionCtaCteProveedores.h"

#include <gtest/gtest.h>

namespace {

using namespace PruebasProveedores;
using Dialogos::Respuesta;

// Fixture for the tests below: it adds two suppliers and three vouchers to what the base prepares,
// and changes the global profile and installation, which outlive a test and so are saved and put
// back. The cases name rows by supplier, one voucher each, so a list of suppliers is enough to
// tell which rows a condition selected.
class SesionDeProveedores : public PosteoDeProveedor
{
protected:
    void SetUp() override
    {
        PosteoDeProveedor::SetUp();
        // A skip or fatal failure inside the base's SetUp ends that function alone; without this
        // return the inserts below would still run on a station that was not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_perfil = PerfilUsuario;
        m_nmod = DatosGenerales.NMOD;
        // The user fills the first eight characters, padded with a blank, and the level is the
        // ninth: mid(8, 1) gives "3" in the list test, and an approval is stored under "COMPRAS".
        PerfilUsuario = QStringLiteral("COMPRAS 3");
        // The two differ in AUXILIAR1, the supplier's level: '5' is above the level 3 of the
        // profile, while NULL stands for a supplier without a level, which has to stay listed.
        for (const char *s :
             {"INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('0000020','Veinte','5')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('0000030','Treinta',"
              "NULL)"})
            ejecuto(QString::fromLatin1(s));
        // Three vouchers: one of each supplier, of three dates; the last one in foreign
        // currency with a balance below a cent.
        voucher("0000010", "000100000001", "2026-12-01", "L", 100, 100, 0, 0);
        // The local balance of 0.004 is nothing at two decimals but 0.004 at three, so this
        // supplier enters the with-balance ledger when DecimalImporte goes from 2 to 3.
        voucher("0000020", "000100000002", "2026-12-05", "L", 50, 0.004, 0, 0);
        // Here the 0.004 is in the foreign balance and the local one is zero: the row stays out of
        // the with-balance ledger at three decimals too, which shows that the foreign balance is
        // compared at two.
        voucher("0000030", "000100000003", "2026-12-09", "E", 10, 0, 5, 0.004);
    }
    void TearDown() override
    {
        PerfilUsuario = m_perfil;
        DatosGenerales.NMOD = m_nmod;
        PosteoDeProveedor::TearDown();
    }
    // Writes a voucher as the two rows the program expects: the voucher in CTAPROCOMP and its head
    // in CTAPRO. Code FA and both signs at 1 are fixed; a test that needs another sign updates the
    // row afterwards.
    void voucher(const char *proveedor, const char *interno, const char *fecha, const char *moneda,
                 double total, double saldo, double totalME, double saldoME)
    {
        // The four texts are replaced in one call; each number that follows takes the lowest
        // marker left, so total goes to %5 and totalME to %6. Changing the order of the calls
        // would swap the amounts.
        const QString valores = QStringLiteral("'%1','%2','FA','%3','%4',%5,%6,1,1")
                                    .arg(QLatin1String(proveedor), QLatin1String(interno),
                                         QLatin1String(fecha), QLatin1String(moneda))
                                    .arg(total)
                                    .arg(totalME);
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,FECCONTAB,"
                               "MONEDAORIG,TOTALML,TOTALME,SIGNO,SIGNOSALDO) VALUES (") +
                valores + QLatin1Char(')'));
        // A head names itself: %2 fills both CABEZA and NROINTERNO, and the twelve zeros in
        // APLICADO say that the row is applied to no other voucher.
        ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,NROINTERNO,FECCONTAB,MONEDAORIG,TOTALML,TOTALME,"
                               "SIGNO,SIGNOSALDO,SALDOML,SALDOME) VALUES ('%1','%2','FA',"
                               "'000000000000','FA','%2','%3','%4',%5,%6,1,1,%7,%8)")
                    .arg(QLatin1String(proveedor), QLatin1String(interno), QLatin1String(fecha),
                         QLatin1String(moneda))
                    .arg(total)
                    .arg(totalME)
                    .arg(saldo)
                    .arg(saldoME));
    }
    // The suppliers of the rows a list's condition selects, in the list's order.
    QStringList lista(bool libro, const CondicionLista &w)
    {
        Recordset rst;
        const QString sentencia =
            libro ? QStringLiteral("SELECT PROVEEDOR FROM CTAPRO") + w.texto + OrdenLibro()
                  : QStringLiteral("SELECT PROVEEDOR FROM CTAPROCOMP") + w.texto +
                        OrdenComprobantes(false);
        // The values travel apart from the text and must match its markers in number and order. A
        // negative result is reported with the sentence that caused it, and the test goes on with
        // whatever rows there are.
        EXPECT_GE(RutinasBaseDatos::LeoEnGrabacion(rst, sentencia, w.valores, *ConexionGestion,
                                                   QStringLiteral("T")),
                  0)
            << sentencia.toStdString();
        QStringList v;
        for (; !rst.Eof(); rst.MoveNext())
            v << rst.Fields(0).toString().trimmed();
        return v;
    }

    QString m_perfil, m_nmod;
};

// A side left out stays an empty code or an invalid QDate, which the lists take as no limit on
// that side.
RangoLista rangoLista(const QString &desde, const QString &hasta, const QDate &fechaDesde = {},
                      const QDate &fechaHasta = {})
{
    RangoLista r;
    r.desde = desde;
    r.hasta = hasta;
    r.fechaDesde = fechaDesde;
    r.fechaHasta = fechaHasta;
    return r;
}

TEST_P(SesionDeProveedores, TheListsTakeTheRangesLevelsAndRestrictions)
{
    // One row of the table: the range, the global settings it runs under and the suppliers
    // expected from each list. The two expected lists run in opposite directions because each list
    // has its own order.
    struct Caso
    {
        const char *nombre;
        RangoLista rango;
        const char *nmod;
        int decimales;
        // Applies to the ledger alone: the voucher list is built without it, so its expected rows
        // stay at three in both with-balance cases.
        bool soloConSaldo;
        QStringList libro, comprobantes;
    } const casos[] = {
        {"no dates, no codes: everything",
         {},
         "",
         2,
         false,
         {"0000010", "0000020", "0000030"},
         {"0000030", "0000020", "0000010"}},
        {"only the lower code: every supplier from it on",
         rangoLista(QStringLiteral("0000020"), {}),
         "",
         2,
         false,
         {"0000020", "0000030"},
         {"0000030", "0000020"}},
        {"a partial upper code takes the codes it begins",
         rangoLista({}, QStringLiteral("000001")),
         "",
         2,
         false,
         {"0000010"},
         {"0000010"}},
        {"dates on the accounting date",
         rangoLista({}, {}, QDate(2026, 12, 2), QDate(2026, 12, 9)),
         "",
         2,
         false,
         {"0000020", "0000030"},
         {"0000030", "0000020"}},
        {"with balance, two decimals: under half a cent is none",
         {},
         "",
         2,
         true,
         {"0000010"},
         {"0000030", "0000020", "0000010"}},
        {"with balance, three decimals: the foreign balance still at two",
         {},
         "",
         3,
         true,
         {"0000010", "0000020"},
         {"0000030", "0000020", "0000010"}},
        {"a level-3 user does not see the level-5 supplier",
         {},
         "KEMA",
         2,
         false,
         {"0000010", "0000030"},
         {"0000030", "0000010"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Both globals are set before the conditions are built, since the cases depend on them.
        // The user's level is passed in every case, yet it hides supplier 0000020 under "KEMA"
        // only.
        DatosGenerales.NMOD = QString::fromLatin1(caso.nmod);
        DatosGenerales.DecimalImporte = caso.decimales;
        const CondicionLista w = WhereLista(caso.rango, 7, true, PerfilUsuario.mid(8, 1));
        EXPECT_EQ(lista(true, WhereLibro(w, false, caso.soloConSaldo)), caso.libro);
        EXPECT_EQ(lista(false, WhereLista(caso.rango, 7, false, PerfilUsuario.mid(8, 1))),
                  caso.comprobantes);
    }
    // Switching the restrictions on and off gives the list's where back as it was.
    DatosGenerales.NMOD.clear();
    const CondicionLista w = WhereLista({}, 7, true, QString());
    // The result is dropped on purpose: this call with both restrictions on comes first so that
    // the next one, with both off, would show anything carried over from it.
    WhereLibro(w, true, true);
    const CondicionLista fuera = WhereLibro(w, false, false);
    EXPECT_EQ(fuera.texto, w.texto);
    EXPECT_EQ(fuera.valores, w.valores);
    // An application row: its APLICADO names another voucher instead of the zeros. The ledger then
    // holds four rows, of which the heads-only restriction must leave the three heads.
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,TOTALML,SIGNO,SIGNOSALDO) VALUES ('0000010','000100000001',"
                           "'FA','000100000009','NC','000100000009',10,-1,1)"));
    EXPECT_EQ(lista(true, WhereLibro(w, true, false)).size(), 3) << "the application row left out";
    EXPECT_EQ(lista(true, w).size(), 4);
}

// A voucher read from the voucher list without its head row has one written, with the balance
// its total and signs give; read from the ledger, both rows are the ones named.
TEST_P(SesionDeProveedores, AVoucherWithoutItsHeadHasOneWrittenWhenItIsRead)
{
    ejecuto(QStringLiteral("DELETE FROM CTAPRO WHERE PROVEEDOR='0000020'"));
    // With the sign at -1 the balance to be written is 50 x -1 x 1 = -50, while the total stays at
    // 50; a head written without looking at the signs would give 50.
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET SIGNO=-1 WHERE PROVEEDOR='0000020'"));
    FilaProveedor fila;
    fila.libro = false;
    fila.proveedor = QStringLiteral("0000020");
    fila.nroInterno = QStringLiteral("000100000002");
    fila.codigo = QStringLiteral("FA");
    ClsCtaprocomp k;
    ClsCtapro f;
    k.setConexionActiva(*ConexionGestion);
    f.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(LeoMovimiento(fila, QStringLiteral("M"), k, f));
    EXPECT_EQ(filas(QStringLiteral("SELECT CABEZA,CODCABEZA,APLICADO,TOTALML,SALDOML FROM CTAPRO "
                                   "WHERE PROVEEDOR='0000020'")),
              QStringList{QStringLiteral("000100000002|FA|000000000000|50|-50")});
    // The object handed back must hold the new head as well, not just the table, because the
    // caller goes on working with it.
    EXPECT_EQ(f.SALDOML(), -50);

    // A ledger row is named by its head and its applied voucher, each with its code. The same k
    // and f are used again, so the total of 100 below also proves that the 50 of the earlier
    // voucher was replaced.
    FilaProveedor libro;
    libro.proveedor = QStringLiteral("0000010");
    libro.cabeza = QStringLiteral("000100000001");
    libro.codCabeza = libro.codAplicado = QStringLiteral("FA");
    libro.aplicado = kSinAplicar;
    ASSERT_TRUE(LeoMovimiento(libro, QStringLiteral("M"), k, f));
    EXPECT_EQ(k.TOTALML(), 100);
    EXPECT_EQ(f.Cabeza(), QStringLiteral("000100000001"));

    // A voucher gone meanwhile is told and read as nothing.
    ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP WHERE PROVEEDOR='0000010'"));
    // Forgets earlier messages, so that the one found below can come from this read alone. The
    // ledger row still exists: the missing voucher is enough for the read to fail.
    dialogos.olvido();
    EXPECT_FALSE(LeoMovimiento(libro, QStringLiteral("M"), k, f));
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
}

TEST_P(SesionDeProveedores, AVoucherThatMayNotBeChangedOpensForConsultationWithItsReason)
{
    // Each case starts from the same readable invoice and alters one thing through preparo;
    // mensaje is the beginning of the reason expected, empty when the voucher may be changed.
    struct Caso
    {
        const char *nombre;
        std::function<void(ClsCtaprocomp &, ClsCtapro &, TipoComprobante &, FilaProveedor &,
                           QString &)>
            preparo;
        const char *mensaje;
    } const casos[] = {
        {"an invoice that may", [](auto &, auto &, auto &, auto &, auto &) {}, ""},
        {"petty cash",
         [](auto &, auto &, auto &t, auto &, auto &) { t.tipo = QStringLiteral("FF"); },
         "El movimiento corresponde a Fondo Fijo"},
        {"re-applied: the head total differs",
         [](auto &, auto &c, auto &, auto &, auto &) {
             // Changes the head in memory, not in the table: 90 against the voucher's 100 is the
             // difference that marks it as re-applied.
             c.setPropiedad(QStringLiteral("TOTALML"), 90);
         },
         "El movimiento esta reaplicado"},
        {"approved",
         [](auto &, auto &, auto &, auto &f, auto &) { f.usuarioAprobo = QStringLiteral("JEFE"); },
         "El comprobante está Aprobado."},
    };
    FilaProveedor fila;
    fila.libro = false;
    fila.proveedor = QStringLiteral("0000010");
    fila.nroInterno = QStringLiteral("000100000001");
    fila.codigo = QStringLiteral("FA");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // New objects for each case, read again from the database, so that the total altered by
        // one case does not reach the next.
        ClsCtaprocomp k;
        ClsCtapro cabeza;
        k.setConexionActiva(*ConexionGestion);
        cabeza.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(LeoMovimiento(fila, QStringLiteral("M"), k, cabeza));
        TipoComprobante tipo;
        tipo.tipo = QStringLiteral("FP");
        FilaProveedor f = fila;
        QString bloqueos(100, QLatin1Char('N'));
        caso.preparo(k, cabeza, tipo, f, bloqueos);
        // The expected texts carry accents, as in "está", and are UTF-8 in the source; read as
        // Latin-1 they would not match.
        const QString mensaje = QString::fromUtf8(caso.mensaje);
        const QString razon = SoloConsulta(k, cabeza, tipo, f, bloqueos);
        EXPECT_EQ(razon.left(mensaje.size()), mensaje) << razon.toStdString();
        // Needed besides the line above: with an empty mensaje, left(0) is empty and equals it
        // whatever the reason says, so this is what proves that the plain invoice gets none.
        EXPECT_EQ(razon.isEmpty(), mensaje.isEmpty());
    }
}

// The rows selected are approved together; one another workstation approved meanwhile stops
// the run and leaves none approved; only the user who approved may disapprove.
TEST_P(SesionDeProveedores, ApprovingTheSelectionIsAllOrNothing)
{
    std::vector<FilaProveedor> seleccion;
    for (const auto &[proveedor, interno] :
         {std::pair{"0000010", "000100000001"}, std::pair{"0000020", "000100000002"}}) {
        FilaProveedor f;
        f.proveedor = QString::fromLatin1(proveedor);
        f.cabeza = QString::fromLatin1(interno);
        f.codCabeza = f.codAplicado = QStringLiteral("FA");
        f.aplicado = kSinAplicar;
        seleccion.push_back(f);
    }
    // The first voucher selected a second time, under another head of the ledger: it is
    // changed once, and the run goes on.
    FilaProveedor otraCabeza = seleccion.front();
    // Its applied voucher is the first one selected, so both rows lead to 000100000001 FA. The
    // audit checked further down has two rows for the three selected.
    otraCabeza.cabeza = QStringLiteral("000100000009");
    otraCabeza.aplicado = QStringLiteral("000100000001");
    seleccion.push_back(otraCabeza);
    // Joins each approved voucher to its ledger row and shows the user of both, so that an
    // approval written to one table and not the other is seen.
    const QString aprobados = QStringLiteral(
        "SELECT C.PROVEEDOR,C.USRAPROB,L.USRAPROB FROM CTAPROCOMP C, CTAPRO L WHERE "
        "L.PROVEEDOR=C.PROVEEDOR AND L.NROINTERNO=C.NROINTERNO AND L.CODAPLICAD=C.CODIGO AND "
        "C.USRAPROB IS NOT NULL ORDER BY C.PROVEEDOR");

    // The second already approved by another user: nothing of the run stays.
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET USRAPROB='OTRO' WHERE PROVEEDOR='0000020'"));
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(Apruebo(seleccion, true, QStringLiteral("T")));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se pudo Aprobar el(los) Comprobante(s)."));
    // The first voucher, free to be approved, is missing here: its approval was undone with the
    // run. The empty last field is the ledger row of the second, which the other user's update did
    // not touch.
    EXPECT_EQ(filas(aprobados), QStringList{QStringLiteral("0000020|OTRO|")});
    EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM AUDITA WHERE OPERACION='P'")).isEmpty());
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET USRAPROB=NULL"));

    // A failure at any statement leaves none approved; an audit row refused stops nothing.
    for (int enesima = 1; enesima <= 6; ++enesima) {
        SCOPED_TRACE(enesima);
        dialogos.respondo(Respuesta::Si);
        bool auditoria = false;
        {
            // Refuses the statement numbered enesima. The block ends its life before the tables
            // are read and reset below, and its answer about the audit is kept in auditoria, which
            // outlives it.
            ConexionQueFalla falla(*ConexionGestion, enesima);
            const bool aprobado = Apruebo(seleccion, true, QStringLiteral("T"));
            // Proves that the run reached that statement; were the approval to take fewer than
            // six, the last turns would test nothing and fail here.
            EXPECT_TRUE(falla.fallo());
            auditoria = falla.RechazoAuditoria();
            // Approval must succeed exactly when the refused statement was the audit row, and fail
            // for any other.
            EXPECT_EQ(aprobado, auditoria);
        }
        // In this case the approval stayed, so both tables and the audit are cleared: the next
        // turn needs vouchers still to be approved, and the check of AUDITA below counts the final
        // run alone.
        if (auditoria) {
            EXPECT_EQ(filas(aprobados).size(), 2);
            ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET USRAPROB=NULL, FECAPROB=NULL"));
            ejecuto(QStringLiteral("UPDATE CTAPRO SET USRAPROB=NULL, FECAPROB=NULL"));
            ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        }
    }
    EXPECT_TRUE(filas(aprobados).isEmpty());

    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(Apruebo(seleccion, true, QStringLiteral("T")));
    EXPECT_EQ(filas(aprobados), (QStringList{QStringLiteral("0000010|COMPRAS|COMPRAS"),
                                             QStringLiteral("0000020|COMPRAS|COMPRAS")}));
    // The audit key is supplier, internal number and code run together: 0000010, 000100000001 and
    // FA.
    EXPECT_EQ(filas(QStringLiteral("SELECT MENU,OPERACION,CLAVE FROM AUDITA WHERE OPERACION='P' "
                                   "ORDER BY SECUENCIA")),
              (QStringList{QStringLiteral("CP|P|0000010000100000001FA"),
                           QStringLiteral("CP|P|0000020000100000002FA")}));

    // Another user may not disapprove them; the one who approved may.
    PerfilUsuario = QStringLiteral("JEFE    3");
    // The question is answered yes, so the refusal comes from the user and not from the answer;
    // both approvals must still stand.
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(Apruebo(seleccion, false, QStringLiteral("T")));
    EXPECT_EQ(filas(aprobados).size(), 2);
    PerfilUsuario = QStringLiteral("COMPRAS 3");
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(Apruebo(seleccion, false, QStringLiteral("T")));
    EXPECT_TRUE(filas(aprobados).isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Se Desaprobó correctamente el(los) Comprobante(s)."));
}

// Gives the parameterised tests above the engines they run on; without an instantiation their
// bodies would not run.
TMOX_MOTORES_DE_PRUEBA(SesionDeProveedores);

} // namespace
