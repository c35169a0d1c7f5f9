// The operations on whole fund movements on each engine: delete, multiple delete and annul with
// the values of their lines undone, renumber, copy and reversal, the checks of the date, of
// the origin and of the lines, and a failing statement at any write leaving every table as it
// was.

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "Bloqueador.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ConexionQueFalla.h"
#include "Correo.h"
#include "CorreoSmtp.h"
#include "CuentasFondos.h"
#include "MantenimientoValores.h"
#include "MovimientoFondos.h"
#include "OperacionesMovimientos.h"
#include "PerfilUsuario.h"
#include "PruebaFondos.h"
#include "RutinasPemrinFondos.h"
#include "ServidorSmtpDePrueba.h"
#include "TablaEventos.h"
#include "Transaccion.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <climits>

namespace {

using Dialogos::Respuesta;
using OperacionesMovimientos::Aceptacion;
using OperacionesMovimientos::Clave;
using OperacionesMovimientos::Resultado;

// Default date of the movements these tests write. It lies inside the period open for operations,
// unlike 31/12/2025, which the tests use as a date out of range. Changing it also changes the
// audit keys written out in full below, such as 20260310RC000100000001X.
const QDate kDiaOperado(2026, 3, 10);
// Nothing barred, dates held to the period, other origins allowed.
const QString kLibre = QStringLiteral("NNNNNNNNNNNNN").leftJustified(100, QLatin1Char('N'));

// Positions count from 1, so con(kLibre, 2, "S") changes index 1. The string is taken by value,
// which leaves kLibre untouched for the next case. Give a value of one character: a longer one
// would shift the later options. In these tests position 2 bars deleting, 4 renumbering and 9
// reversing, 5 frees the user from the period, and 6 refuses other origins when the company
// controls them.
QString con(QString opciones, int posicion, const char *valor)
{
    opciones.replace(posicion - 1, 1, QLatin1String(valor));
    return opciones;
}

// Fixture for the movement operations. It writes movements through the same record classes the
// program uses, then compares the tables, the audit rows and the dialogs shown after each
// operation. Answers to dialogs must be queued with respondo before the call that asks.
class Operaciones : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be tested here. Without this check the inserts below would run with no usable engine
        // behind them.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These are globals shared by the whole process, so whatever is set here has to be put
        // back in TearDown. Auditing must be on for the tests that count AUDITA rows.
        DatosGenerales.Audit = true;
        DatosGenerales.RCOP = QStringLiteral("N");
        ControlDeClaves = true;
        PerfilUsuario = QStringLiteral("ANA     1");
        // One account of each kind the tests need. Lines on VAL carry cheques, a line on VAL or
        // TAR stops a copy or a reversal, and BCO and CAJA give plain lines.
        cuenta(QStringLiteral("VAL"), QStringLiteral("V"));
        cuenta(QStringLiteral("TAR"), QStringLiteral("T"));
        cuenta(QStringLiteral("BCO"), QStringLiteral("B"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
        // The customers' cheque: side at 16, kind at 18. Movement codes: kind at 16-17, the
        // counter slot at 19.
        tabla(QStringLiteral("SI341CH"), QString(15, QLatin1Char(' ')) + QStringLiteral("C C"));
        // Fifteen blanks put B and D at 16 and 17, a blank at 18 and the 1 at 19. The RC row below
        // ends at 17, so receipts have no counter slot.
        tabla(QStringLiteral("SI121BD"), QString(15, QLatin1Char(' ')) + QStringLiteral("BD 1"));
        tabla(QStringLiteral("SI121RC"), QString(15, QLatin1Char(' ')) + QStringLiteral("RC"));
    }
    void TearDown() override
    {
        // The globals are reset before the base class tears down, so that a later test in the same
        // process does not inherit auditing, key control or this user.
        DatosGenerales.Audit = false;
        DatosGenerales.RCOP.clear();
        ControlDeClaves = false;
        PerfilUsuario.clear();
        PruebaFondos::TearDown();
    }
    void tabla(const QString &clave, const QString &funcion)
    {
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {clave, funcion});
    }
    // Builds a key from the parts that vary. The branch is fixed at 0001 and the letter at X, so
    // two keys differ by date, code or number unless a test edits a field itself. The order of the
    // braces is date, code, branch, number, letter, the order in which the audit key joins them.
    static Clave clave(const QString &codigo, const QString &numero,
                       const QDate &fecha = kDiaOperado)
    {
        return {fecha, codigo, QStringLiteral("0001"), numero, QStringLiteral("X")};
    }
    // Writes a header without lines. Origin MF marks the movement as generated by this module; any
    // test that passes RC gets a movement of another origin. A failing assert here returns from
    // this helper and not from the test that called it.
    void movimiento(const Clave &c, const QString &texto = QStringLiteral("Depósito del día"),
                    const QString &origen = QStringLiteral("MF"))
    {
        ClsMovfdosc m;
        m.setConexionActiva(*ConexionGestion);
        OperacionesMovimientos::PongoClave(m, c);
        m.setTexto(texto);
        m.setORIGMOV(origen);
        ASSERT_TRUE(m.Grabar(QStringLiteral("I")));
    }
    // A line written as the entry window writes it: on a values account, with its cheque
    // brought in (debit) or taken out (credit).
    void linea(const Clave &c, const QString &rng, const QString &cuenta, const QString &dh,
               double importe, const QString &cheque = {})
    {
        ClsMovfdosi l;
        l.setConexionActiva(*ConexionGestion);
        OperacionesMovimientos::PongoClave(l, c);
        l.setRNG(rng);
        l.setCuenta(cuenta);
        l.setDH(dh);
        l.setIMPLOCAL(importe);
        // The signed amount is positive for a debit and negative for a credit, while the unsigned
        // one stays positive on both sides: 100 on H is stored as 100 and -100. The foreign
        // amounts are a tenth of that, 10 and -10, so a mix-up between the two pairs shows in the
        // reversal test.
        l.setIMPSLOCAL(dh == QLatin1String("D") ? importe : -importe);
        l.setIMPEXTR(importe / 10);
        l.setIMPSEXTR(dh == QLatin1String("D") ? importe / 10 : -importe / 10);
        l.setConcepto(QStringLiteral("Concepto ") + rng);
        // A reconciliation date is set on purpose, so that the reversal test can prove that a new
        // line does not inherit it.
        l.setFECCONCIL(kDiaOperado.addDays(5));
        // Without a cheque number the value columns stay unset and no row of VALOR is touched,
        // which is what the bank and cash lines need.
        if (!cheque.isEmpty()) {
            l.setCodComp(QStringLiteral("CH"));
            l.setSUCCOMP(QStringLiteral("0001"));
            l.setNROCOMP(cheque);
            l.setTALON(QStringLiteral("000000004567"));
            l.setBANCO(QStringLiteral("011"));
        }
        ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
        // The value is updated after its line has been saved. Its direction comes from the side of
        // the line, so the same call brings a cheque in on D and takes it out on H.
        if (!cheque.isEmpty()) {
            ASSERT_TRUE(l.ActualizarValores(QStringLiteral("A"), QStringLiteral("C"),
                                            RutinasPemrin::SentidoDeValor(QStringLiteral("C"), dh),
                                            QStringLiteral("C"), QStringLiteral("L")));
        }
    }
    // A receipt that brings in two cheques, and a deposit that takes one of them out.
    void recibo(const Clave &c)
    {
        // Cheque numbers come from the last three digits of the movement: receipt 00000001 brings
        // in 00101 and 00102, receipt 00000004 brings in 00401 and 00402. Receipts in one test
        // therefore need different endings. Debits of 100 and 50 balance the credit of 150.
        movimiento(c, QStringLiteral("Cobranza"));
        linea(c, QStringLiteral("0001"), QStringLiteral("VAL"), QStringLiteral("D"), 100,
              c.numero.right(3) + QStringLiteral("01"));
        linea(c, QStringLiteral("0002"), QStringLiteral("VAL"), QStringLiteral("D"), 50,
              c.numero.right(3) + QStringLiteral("02"));
        linea(c, QStringLiteral("0003"), QStringLiteral("CAJA"), QStringLiteral("H"), 150);
    }
    void deposito(const Clave &c, const QString &cheque)
    {
        // The cheque must already have been brought in by a receipt, so call recibo first. The
        // amount of 100 matches the first cheque of a receipt, the one ending in 01.
        movimiento(c);
        linea(c, QStringLiteral("0001"), QStringLiteral("BCO"), QStringLiteral("D"), 100);
        linea(c, QStringLiteral("0002"), QStringLiteral("VAL"), QStringLiteral("H"), 100, cheque);
    }
    QString estado(const QString &cheque)
    {
        // C is a cheque in portfolio and D one that was deposited. A cheque with no row gives an
        // empty string, which is how the tests check that it is gone. The search is by number
        // alone, so numbers must not repeat among the values of a test.
        return campo(QStringLiteral("SELECT CDE FROM VALOR WHERE NROVALOR = ?"), {cheque})
            .toString();
    }
    int cabezas() { return filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")); }
    int lineas() { return filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")); }
    int valores() { return filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")); }
    // Counts audit rows by operation letter and table, headers unless told otherwise. The letters
    // checked here are E for deleting and annulling, U for renumbering, V for the lines of a
    // reversal and N for those of a copy.
    int auditados(const char *operacion, const QString &tabla = QStringLiteral("MOVFDOSC"))
    {
        return filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='MF' AND "
                                    "OPERACION=? AND TABLA=?"),
                     {QString::fromLatin1(operacion), tabla});
    }
    // Every row of the funds tables, to compare a state with another.
    QStringList foto()
    {
        // Each row becomes one string with its fields joined by a bar. AUDITA and TABLAS are left
        // out, so audit rows and counters have to be checked apart from this comparison.
        QStringList filas;
        for (const char *t : {"MOVFDOSC", "MOVFDOSI", "VALOR"}) {
            Recordset rst =
                LecturaDe(*ConexionGestion, QStringLiteral("SELECT * FROM ") + QLatin1String(t));
            for (; !rst.Eof(); rst.MoveNext()) {
                QStringList campos;
                for (int i = 0; i < rst.FieldCount(); ++i)
                    campos << rst.Fields(i).toString();
                filas << campos.join(QLatin1Char('|'));
            }
        }
        // The queries have no ORDER BY, so the engine may return equal contents in another order.
        // Sorting makes two snapshots comparable.
        filas.sort();
        return filas;
    }
    // The 1-based positions of the writes that `corrida` runs, found by running it once inside
    // a transaction that is then rolled back.
    QList<int> escrituras(const std::function<void()> &corrida)
    {
        QStringList sentencias;
        {
            // This transaction is not confirmed, so leaving the block undoes what the run wrote.
            // It is declared before the counting connection, which is therefore destroyed first,
            // while the transaction is still open.
            Transaccion prueba(*ConexionGestion);
            // With INT_MAX as the statement to fail, no failure is reached and the object serves
            // to record the statements. The list is copied out before the block ends because it
            // belongs to this object.
            ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
            corrida();
            sentencias = cuenta.sentencias();
        }
        QList<int> posiciones;
        // Positions count every statement, reads included, because ConexionQueFalla counts the
        // same way. If a run sends SELECT, DELETE, SELECT, UPDATE, the result is 2 and 4. The list
        // holds good only for a later run that sends the same statements in the same order, so
        // callers must start from the same data.
        for (int n = 1; n <= sentencias.size(); ++n) {
            // Trimming and upper case make the prefixes match however the SQL was written. Inserts
            // into other tables, such as AUDITA, match none of the prefixes and are not made to
            // fail.
            const QString s = sentencias[n - 1].trimmed().toUpper();
            // A counter is moved by an insert that updates the row already there.
            if (s.startsWith(QLatin1String("DELETE")) || s.startsWith(QLatin1String("UPDATE")) ||
                s.startsWith(QLatin1String("INSERT INTO MOVF")) ||
                (s.startsWith(QLatin1String("INSERT INTO TABLAS")) &&
                 s.contains(QLatin1String("DO UPDATE"))))
                posiciones << n;
        }
        return posiciones;
    }
    QString ultimoMensaje() const
    {
        // Gives an empty text when no dialog was shown, so a missing message fails the comparison
        // instead of reading the back of an empty list.
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().back().texto;
    }
};

TEST_P(Operaciones, EliminarQuitaLasLineasDeshaceSusValoresYBorraLaCabeza)
{
    const Clave rc = clave(QStringLiteral("RC"), QStringLiteral("00000001"));
    const Clave bd = clave(QStringLiteral("BD"), QStringLiteral("00000002"));
    // The two receipts bring in 00101, 00102, 00301 and 00302, and the deposit then takes 00101
    // out. The second receipt is there to prove that deleting the first leaves other movements
    // alone.
    recibo(rc);
    recibo(clave(QStringLiteral("RC"), QStringLiteral("00000003")));
    deposito(bd, QStringLiteral("00101"));
    // A precondition of the test: if the deposit had not moved the cheque out, finding it back at
    // C later would prove nothing.
    ASSERT_EQ(estado(QStringLiteral("00101")), QStringLiteral("D"));

    // The deposit goes first: its cheque is back in portfolio.
    dialogos.respondo(Respuesta::Si);
    EXPECT_EQ(OperacionesMovimientos::Eliminar(bd, kLibre), Resultado::Hecho);
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("Está seguro que desea eliminar todo el Movimiento?"));
    EXPECT_EQ(dialogos.mostrados().back().titulo, QStringLiteral("Movimientos de Fondos"));
    EXPECT_EQ(estado(QStringLiteral("00101")), QStringLiteral("C"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE CODIGO='BD'")), 0);

    // The receipt's cheques, in portfolio, go with it; the other receipt stays whole.
    dialogos.respondo(Respuesta::Si);
    // This works because the deposit was deleted before. While 00101 is still deposited the
    // receipt is refused, as the test of the refusals shows.
    EXPECT_EQ(OperacionesMovimientos::Eliminar(rc, kLibre), Resultado::Hecho);
    // What is left is receipt 00000003: one header, three lines and the cheques 00301 and 00302.
    EXPECT_EQ(cabezas(), 1);
    EXPECT_EQ(lineas(), 3);
    EXPECT_EQ(valores(), 2);
    EXPECT_EQ(estado(QStringLiteral("00101")), QString());
    // The audit key joins date, code, branch, number and letter without separators: 20260310, RC,
    // 0001, 00000001 and X.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='MF' AND "
                                   "OPERACION='E' AND TABLA='MOVFDOSC' AND CLAVE=?"),
                    {QStringLiteral("20260310RC000100000001X")}),
              1);
    // One header row for the deposit and one for the receipt.
    EXPECT_EQ(auditados("E"), 2);
}

TEST_P(Operaciones, AnularConservaClaveYTextoSinLineasYDevuelveLosChequesACartera)
{
    const Clave bd = clave(QStringLiteral("BD"), QStringLiteral("00000002"));
    recibo(clave(QStringLiteral("RC"), QStringLiteral("00000001")));
    deposito(bd, QStringLiteral("00101"));
    dialogos.respondo(Respuesta::Si);
    // The date is passed in so that the text written to the header can be compared whole, whatever
    // day the test runs.
    EXPECT_EQ(OperacionesMovimientos::Anular(bd, kLibre, QDate(2026, 12, 17)), Resultado::Hecho);
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("Está seguro que desea Anular el Movimiento?"));
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC WHERE CODIGO='BD' AND "
                                   "NUMERO='00000002'"))
                  .toString(),
              QStringLiteral("Movimiento Anulado el 17/12/2026"));
    EXPECT_TRUE(campo(QStringLiteral("SELECT FILLER FROM MOVFDOSC WHERE CODIGO='BD'")).isNull());
    // The header survives but its lines do not, so the number stays taken while the movement no
    // longer carries amounts.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE CODIGO='BD'")), 0);
    EXPECT_EQ(estado(QStringLiteral("00101")), QStringLiteral("C"));
    // Annulling is audited with the same letter as deleting.
    EXPECT_EQ(auditados("E"), 1);
}

// Each refusal says its message under the window's title and changes nothing.
TEST_P(Operaciones, CadaRechazoDiceSuMotivoYNoCambiaNada)
{
    const Clave rc = clave(QStringLiteral("RC"), QStringLiteral("00000001"));
    const Clave bd = clave(QStringLiteral("BD"), QStringLiteral("00000002"));
    const Clave viejo =
        clave(QStringLiteral("BD"), QStringLiteral("00000003"), QDate(2025, 12, 31));
    const Clave ajeno = clave(QStringLiteral("BD"), QStringLiteral("00000004"));
    // The receipt has to come before the deposit, which takes out its cheque 00101. That leaves
    // the receipt itself undeletable, as the last case of the table needs.
    recibo(rc);
    deposito(bd, QStringLiteral("00101"));
    movimiento(viejo);
    movimiento(ajeno, QStringLiteral("Cobranza"), QStringLiteral("RC"));
    const QString advertencia =
        QStringLiteral("ADVERTENCIA: Este Movto NO fue generado por Movimientos de Fondos.\nSu "
                       "modificación o eliminación puede traer problemas de integridad de la "
                       "información.\nEstá Seguro que desea Continuar?");
    // One refusal per case: which movement, under which options and company control, with which
    // answers queued, and the last message expected.
    struct Caso
    {
        const char *nombre;
        Clave clave;
        QString opciones;
        QString control; // the company's control of other origins
        QList<Respuesta> respuestas;
        QString mensaje;
    };
    const Caso casos[] = {
        {"no confirmada",
         bd,
         kLibre,
         QStringLiteral("N"),
         {Respuesta::No},
         QStringLiteral("Está seguro que desea eliminar todo el Movimiento?")},
        {"barrada",
         bd,
         con(kLibre, 2, "S"),
         QStringLiteral("N"),
         {},
         QStringLiteral("Ud. no está habilitado para efectuar esta operación, consulte con el "
                        "Administrador (Usuario ADMIN).")},
        {"fuera del período",
         viejo,
         kLibre,
         QStringLiteral("N"),
         {},
         QStringLiteral("Fecha Fuera de Rango.\n") + MovimientoFondos::RangoPermitido(false)},
        {"otro origen bajo control",
         ajeno,
         con(kLibre, 6, "S"),
         QStringLiteral("S"),
         {},
         QStringLiteral("Este Movimiento NO fue generado por Movimientos de Fondos.")},
        {"otro origen no confirmado",
         ajeno,
         kLibre,
         QStringLiteral("S"),
         {Respuesta::No},
         advertencia},
        // The receipt's first cheque was deposited: the receipt cannot bring it back.
        {"cheque depositado",
         rc,
         kLibre,
         QStringLiteral("N"),
         {},
         QStringLiteral("Valor Depositado o Entregado.")},
    };
    // One snapshot serves for all the cases, since each of them must leave the tables exactly as
    // they were.
    const QStringList antes = foto();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        DatosGenerales.RCOP = caso.control;
        // Dialogs of the previous case are forgotten first, so that the message compared below
        // belongs to this one.
        dialogos.olvido();
        // A case with no answers is refused before any question. The one of another origin not
        // confirmed needs a single No, because it stops at the warning and does not reach the
        // question about deleting.
        for (Respuesta r : caso.respuestas)
            dialogos.respondo(r);
        EXPECT_EQ(OperacionesMovimientos::Eliminar(caso.clave, caso.opciones),
                  Resultado::Rechazado);
        EXPECT_EQ(ultimoMensaje(), caso.mensaje);
        EXPECT_EQ(foto(), antes);
    }
    // A date outside the period, for a user not held to it, is only mailed; the question of
    // another origin answered Yes lets the deletion go on.
    dialogos.olvido();
    // The same movement was refused above under kLibre. With S at position 5 the check passes and
    // shows no dialog.
    EXPECT_TRUE(OperacionesMovimientos::VerificoMovimiento(viejo, con(kLibre, 5, "S")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    DatosGenerales.RCOP = QStringLiteral("N");
    // Two answers are needed, in this order: one for the warning about the origin and one for the
    // deletion itself.
    dialogos.respondo(Respuesta::Si);
    dialogos.respondo(Respuesta::Si);
    // A flat refusal takes both the company control and S at position 6. Here the option is S but
    // the control is N, so the user is asked; above, control S with the option at N asked as well,
    // and S with S refused.
    EXPECT_EQ(OperacionesMovimientos::Eliminar(ajeno, con(kLibre, 6, "S")), Resultado::Hecho);
    // The warning is the first dialog because the question about deleting comes after it. Its
    // default button is No, so accepting it without reading does not go on.
    EXPECT_EQ(dialogos.mostrados().front().texto, advertencia);
    EXPECT_EQ(dialogos.mostrados().front().porDefecto, Respuesta::No);
}

TEST_P(Operaciones, UnRenglonDeValoresSinSuValorNoDejaEliminarNiAnular)
{
    const Clave rc = clave(QStringLiteral("RC"), QStringLiteral("00000001"));
    recibo(rc);
    // A value line without a branch of its own names its value by the movement's branch.
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET SUCCOMP=NULL WHERE NROCOMP='00101'"));
    // The line of cheque 00101 has lost its branch, yet the check finds the value through the
    // branch 0001 of the movement's key.
    EXPECT_TRUE(OperacionesMovimientos::VerificoRenglones(rc));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    ejecuto(QStringLiteral("DELETE FROM VALOR WHERE NROVALOR='00102'"));
    EXPECT_FALSE(OperacionesMovimientos::VerificoRenglones(rc));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("El Valor No Existe."));
    dialogos.olvido();
    // No answer is queued: the missing value refuses the annulment as it would a deletion, and the
    // three lines stay.
    EXPECT_EQ(OperacionesMovimientos::Anular(rc, kLibre), Resultado::Rechazado);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("El Valor No Existe."));
    EXPECT_EQ(lineas(), 3);
    // A value line without branch or number names no value.
    EXPECT_FALSE(OperacionesMovimientos::VerificoValor(QStringLiteral("CH"), QStringLiteral("0001"),
                                                       QStringLiteral("00000000"),
                                                       QStringLiteral("S")));
    // The branch was given here, so it is the number made of zeros alone that counts as missing.
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Falta la Suc. o el Nro. de Valor."));
}

TEST_P(Operaciones, LaEliminacionMultipleBorraTodoONada)
{
    const Clave a = clave(QStringLiteral("RC"), QStringLiteral("00000001"));
    const Clave b = clave(QStringLiteral("RC"), QStringLiteral("00000002"));
    const Clave c = clave(QStringLiteral("BD"), QStringLiteral("00000003"));
    // Receipts a and b bring in 00101, 00102, 00201 and 00202. With receipt 00000004 and the
    // deposit there are four headers and six values before anything is deleted.
    recibo(a);
    recibo(b);
    // The deposit takes a cheque of a receipt left out of the selection.
    recibo(clave(QStringLiteral("RC"), QStringLiteral("00000004")));
    deposito(c, QStringLiteral("00401"));
    const QStringList antes = foto();

    // The second one comes from receipts: refused under the control, nothing is deleted.
    ejecuto(QStringLiteral("UPDATE MOVFDOSC SET ORIGMOV='RC' WHERE NUMERO='00000002'"));
    DatosGenerales.RCOP = QStringLiteral("S");
    QList<QString> vistos;
    // The callback receives each movement as its turn comes to be checked, which lets the test see
    // how far the run got.
    const auto muestro = [&](const Clave &k) { vistos << k.numero; };
    EXPECT_EQ(OperacionesMovimientos::EliminarVarios({a, b, c}, con(kLibre, 6, "S"), muestro),
              Resultado::Rechazado);
    EXPECT_EQ(ultimoMensaje(),
              QStringLiteral("Este Movimiento NO fue generado por Movimientos de Fondos."));
    // The refusal of the second movement stops the checks, so the third is not visited. The first
    // had already passed its check and still is not deleted.
    EXPECT_EQ(vistos, (QList<QString>{QStringLiteral("00000001"), QStringLiteral("00000002")}));
    // The origin is put back because the snapshot was taken with MF; otherwise the comparisons
    // from here on would differ by the test's own change.
    ejecuto(QStringLiteral("UPDATE MOVFDOSC SET ORIGMOV='MF' WHERE NUMERO='00000002'"));
    DatosGenerales.RCOP = QStringLiteral("N");
    EXPECT_EQ(foto(), antes);

    // A failure at any write of any of the three deletions leaves all three in place.
    const QList<int> posiciones = escrituras([&] {
        // One Yes answers for the whole selection. The dry run takes its own answer, and each
        // failing run below queues another.
        dialogos.respondo(Respuesta::Si);
        ASSERT_EQ(OperacionesMovimientos::EliminarVarios({a, b, c}, kLibre), Resultado::Hecho);
    });
    // Proves that the dry run was really undone. The positions found are of use only if the next
    // runs start from the same rows.
    ASSERT_EQ(foto(), antes);
    for (int n : posiciones) {
        SCOPED_TRACE(n);
        {
            // The failing connection lives in its own block so that it is gone before the snapshot
            // is read; the reads of foto must not be counted or made to fail.
            ConexionQueFalla falla(*ConexionGestion, n);
            dialogos.respondo(Respuesta::Si);
            EXPECT_EQ(OperacionesMovimientos::EliminarVarios({a, b, c}, kLibre), Resultado::Fallo);
            // Confirms that the statement at n was reached, so that the result comes from the
            // injected failure and not from some earlier refusal.
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_EQ(foto(), antes);
    }
    // The three movements hold 3 headers and 8 lines, 3 + 3 + 2. The bound also keeps the loop
    // above from passing with few or no positions to try.
    EXPECT_GT(posiciones.size(), 9) << "every line and header of the three movements";
    EXPECT_EQ(auditados("E"), 0) << "nothing deleted, nothing audited";
    EXPECT_TRUE(finales.isEmpty());

    // A row selected twice is deleted once; the three go together.
    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    // Movement a appears twice. If it were handled twice, its second turn would find nothing to
    // delete; the three audit rows below show that it counts once.
    EXPECT_EQ(OperacionesMovimientos::EliminarVarios({a, b, a, c}, kLibre), Resultado::Hecho);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("ADVERTENCIA: Esta opción ELIMINA todos los "
                                              "Movimientos seleccionados de la grilla.\nEstá "
                                              "Seguro que desea Continuar?"));
    EXPECT_EQ(cabezas(), 1);
    // The cheques left are 00401 and 00402, of the receipt outside the selection. 00401 is back in
    // portfolio because the deposit that took it out was deleted.
    EXPECT_EQ(valores(), 2);
    EXPECT_EQ(estado(QStringLiteral("00401")), QStringLiteral("C"));
    EXPECT_EQ(auditados("E"), 3);
    // Nothing selected: nothing asked.
    dialogos.olvido();
    EXPECT_EQ(OperacionesMovimientos::EliminarVarios({}, kLibre), Resultado::Rechazado);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Operaciones, RenumerarLlevaLineasYValoresALaNuevaClave)
{
    const Clave rc = clave(QStringLiteral("RC"), QStringLiteral("00000001"));
    recibo(rc);
    recibo(clave(QStringLiteral("RC"), QStringLiteral("00000009")));
    EXPECT_TRUE(OperacionesMovimientos::PuedoRenumerar(rc, kLibre));
    // S at position 4 bars renumbering for this user.
    EXPECT_FALSE(OperacionesMovimientos::PuedoRenumerar(rc, con(kLibre, 4, "S")));
    const QStringList antes = foto();

    Clave misma = rc;
    // A trailing blank in the branch does not make another key: 0001 with and without it are the
    // same.
    misma.casa = QStringLiteral("0001 ");
    EXPECT_EQ(OperacionesMovimientos::Renumerar(rc, misma), Aceptacion::SinCambios);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("No se ha modificado."));
    EXPECT_EQ(OperacionesMovimientos::Renumerar(
                  rc, clave(QStringLiteral("RC"), QStringLiteral("00000009"))),
              Aceptacion::Existente);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Ya existe un Movimiento con esa numeración."));
    EXPECT_EQ(foto(), antes);

    // A failing statement anywhere leaves the movement where it was.
    Clave nueva = rc;
    // Date and letter change together, so the failing runs move a key that differs in more than
    // one field.
    nueva.letra = QStringLiteral("R");
    nueva.fecha = kDiaOperado.addDays(1);
    const QList<int> posiciones = escrituras(
        [&] { ASSERT_EQ(OperacionesMovimientos::Renumerar(rc, nueva), Aceptacion::Hecha); });
    // Two of the writes are for the values, one for the lines and one for the header. A change in
    // how the key is moved shows here first.
    EXPECT_EQ(posiciones.size(), 4) << "the values in and out, lines, header";
    for (int n : posiciones) {
        SCOPED_TRACE(n);
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_EQ(OperacionesMovimientos::Renumerar(rc, nueva), Aceptacion::Fallo);
        }
        // A header moved without its lines, or lines without their values, would show as a
        // difference in this comparison.
        EXPECT_EQ(foto(), antes);
    }
    // Neither the dry run nor the failed ones may leave an audit row, so the count of one further
    // down belongs to the renumbering that succeeded.
    EXPECT_EQ(auditados("U"), 0);

    // Changing only the letter is a change.
    Clave letra = rc;
    letra.letra = QStringLiteral("R");
    EXPECT_EQ(OperacionesMovimientos::Renumerar(rc, letra), Aceptacion::Hecha);
    // All three lines and both cheques of the receipt carry the new letter. Receipt 00000009 keeps
    // X, so the counts are exact.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE LETRA='R'")), 3);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE LETRA='R'")), 2);
    // The audit row is stored under the new key, which ends in R.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE OPERACION='U' AND CLAVE=?"),
                    {QStringLiteral("20260310RC000100000001R")}),
              1);
    // The old key is gone now: renumbering it again says so and does nothing.
    EXPECT_EQ(OperacionesMovimientos::Renumerar(rc, nueva), Aceptacion::Fallo);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Movimiento Inexistente."));
    EXPECT_EQ(auditados("U"), 1);
    // The cheques follow their movement: deleting it under the new key undoes them.
    dialogos.respondo(Respuesta::Si);
    EXPECT_EQ(OperacionesMovimientos::Eliminar(letra, kLibre), Resultado::Hecho);
    // The values left are 00901 and 00902, of the other receipt.
    EXPECT_EQ(valores(), 2);
}

// Another workstation gives a movement the new number, or deletes the movement, while this
// workstation's renumbering waits for its transaction: the run checks both once it holds the
// headers, says so and moves nothing.
TEST_P(Operaciones, RenumerarVeLoQueOtroPuestoHizoMientrasEsperaba)
{
    const Clave rc = clave(QStringLiteral("RC"), QStringLiteral("00000001"));
    const Clave nueva = clave(QStringLiteral("RC"), QStringLiteral("00000009"));
    // Each case pairs what the other workstation does with the result, the message and the number
    // of headers it must lead to.
    const struct
    {
        const char *caso;
        std::function<bool(clsConexion &)> suyo;
        Aceptacion esperada;
        const char *mensaje;
        // Starting from one receipt, the first case adds a header and gives 2; the second deletes
        // the one there was and gives 0.
        int cabezasDespues;
    } casos[] = {
        {"numero tomado",
         [&nueva](clsConexion &cn) {
             return cn.Execute(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,"
                                              "LETRA) VALUES (?,?,?,?,?)"),
                               {nueva.fecha, nueva.codigo, nueva.casa, nueva.numero, nueva.letra});
         },
         Aceptacion::Existente, "Ya existe un Movimiento con esa numeración.", 2},
        {"movimiento borrado",
         [](clsConexion &cn) {
             return cn.Execute(QStringLiteral("DELETE FROM MOVFDOSI")) &&
                    cn.Execute(QStringLiteral("DELETE FROM MOVFDOSC"));
         },
         Aceptacion::Fallo, "Movimiento Inexistente.", 0},
    };
    for (const auto &c : casos) {
        // The cases share one database, so each starts from empty tables and a fresh receipt.
        // Without this the header inserted by the first case would still hold the new number in
        // the second.
        for (const char *t : {"VALOR", "MOVFDOSI", "MOVFDOSC"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        recibo(rc);
        {
            Bloqueador otro(*base, *ConexionGestion, c.suyo);
            // The other workstation must hold its lock before the renumbering starts; otherwise
            // the run would not have to wait and the case would test nothing.
            ASSERT_TRUE(otro.bloquea()) << c.caso;
            dialogos.olvido();
            EXPECT_EQ(OperacionesMovimientos::Renumerar(rc, nueva), c.esperada) << c.caso;
            // Shows that the other workstation's work was committed, so the refusal came from
            // seeing it and not from a lock that was not released.
            EXPECT_TRUE(otro.confirmo()) << c.caso;
        }
        EXPECT_EQ(ultimoMensaje(), QString::fromUtf8(c.mensaje)) << c.caso;
        EXPECT_EQ(cabezas(), c.cabezasDespues) << c.caso;
        // No value may carry the new number. A renumbering that moved the cheques before checking
        // the headers would be caught here.
        EXPECT_EQ(
            filas(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE NUMERO=?"), {nueva.numero}), 0)
            << c.caso;
        EXPECT_EQ(auditados("U"), 0) << c.caso;
    }
}

TEST_P(Operaciones, LaReversionPasaCadaLineaAlOtroLadoConSuImporteConSignoNegado)
{
    const Clave op = clave(QStringLiteral("BD"), QStringLiteral("00000005"));
    movimiento(op, QStringLiteral("Transferencia a caja"));
    // A balanced movement without values: the debit on cash becomes the credit of the reversal,
    // and the credit on the bank its debit.
    linea(op, QStringLiteral("0001"), QStringLiteral("CAJA"), QStringLiteral("D"), 100);
    linea(op, QStringLiteral("0002"), QStringLiteral("BCO"), QStringLiteral("H"), 100);
    // The counter of deposits at branch 0001 stands at 40.
    tabla(QStringLiteral("SI091BD0001"), QStringLiteral("00000040"));
    EXPECT_TRUE(OperacionesMovimientos::PuedoCopiar(op, kLibre, true));
    // Position 9 bars reversing but not copying, so the same options give false here and true for
    // the copy below.
    EXPECT_FALSE(OperacionesMovimientos::PuedoCopiar(op, con(kLibre, 9, "S"), true));
    EXPECT_TRUE(OperacionesMovimientos::PuedoCopiar(op, con(kLibre, 9, "S"), false));

    // The proposal equals the number of the target key, which is one more than the 40 held by the
    // counter. That match is what makes the counter move.
    QString propuesto = QStringLiteral("00000041");
    const Clave nueva =
        clave(QStringLiteral("BD"), QStringLiteral("00000041"), kDiaOperado.addDays(1));
    OperacionesMovimientos::Saldos saldos;
    ASSERT_EQ(OperacionesMovimientos::Copiar(op, nueva, true, propuesto, &saldos),
              Aceptacion::Hecha);
    const QVariantList primera{QStringLiteral("00000041"), QStringLiteral("0001")};
    const QString deLinea = QStringLiteral(" FROM MOVFDOSI WHERE NUMERO=? AND RNG=?");
    EXPECT_EQ(campo(QStringLiteral("SELECT DH") + deLinea, primera).toString(),
              QStringLiteral("H"));
    // The original line was D with +100 and +10. Reversed it is H with -100 and -10, while the
    // unsigned amounts stay 100 and 10. Changing the side without the sign would leave the two
    // contradicting each other.
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT IMPSLOCAL") + deLinea, primera).toDouble(), -100);
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT IMPLOCAL") + deLinea, primera).toDouble(), 100);
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT IMPSEXTR") + deLinea, primera).toDouble(), -10);
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT IMPEXTR") + deLinea, primera).toDouble(), 10);
    EXPECT_EQ(campo(QStringLiteral("SELECT CONCEPTO") + deLinea, primera).toString(),
              QStringLiteral("Concepto 0001"));
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECCONCIL") + deLinea, primera).isNull())
        << "a new line is not reconciled";
    EXPECT_EQ(campo(QStringLiteral("SELECT DH") + deLinea,
                    {QStringLiteral("00000041"), QStringLiteral("0002")})
                  .toString(),
              QStringLiteral("D"));
    EXPECT_EQ(
        campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC WHERE NUMERO='00000041'")).toString(),
        QStringLiteral("REVERSION Transferencia a caja"));
    EXPECT_EQ(
        campo(QStringLiteral("SELECT ORIGMOV FROM MOVFDOSC WHERE NUMERO='00000041'")).toString(),
        QStringLiteral("MF"));
    // A reversal is audited once per line, here two, under the letter V.
    EXPECT_EQ(auditados("V", QStringLiteral("MOVFDOSI")), 2);
    // The key of an audited line is that of its header followed by the line number: 20260311, BD,
    // 0001, 00000041, X and then 0002.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE CLAVE=?"),
                    {QStringLiteral("20260311BD000100000041X0002")}),
              1);
    // The totals returned are those of the new lines: debits 100, credits 100, and a balance of
    // 100 - 100 = 0.
    EXPECT_DOUBLE_EQ(saldos.local, 0);
    EXPECT_DOUBLE_EQ(saldos.debitos, 100);
    EXPECT_DOUBLE_EQ(saldos.creditos, 100);
    // The proposed number was kept: the counter moved to it.
    EXPECT_EQ(campo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091BD0001'"))
                  .toString()
                  .left(8),
              QStringLiteral("00000041"));

    // A copy under a number typed by hand leaves the counter; its lines keep their side.
    const Clave copia = clave(QStringLiteral("BD"), QStringLiteral("00000077"));
    ASSERT_EQ(OperacionesMovimientos::Copiar(op, copia, false, propuesto), Aceptacion::Hecha);
    EXPECT_EQ(campo(QStringLiteral("SELECT DH") + deLinea,
                    {QStringLiteral("00000077"), QStringLiteral("0001")})
                  .toString(),
              QStringLiteral("D"));
    EXPECT_EQ(
        campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC WHERE NUMERO='00000077'")).toString(),
        QStringLiteral("Transferencia a caja"));
    // Copied lines are audited under N, apart from the V of the reversal, so both counts can be 2
    // at once.
    EXPECT_EQ(auditados("N", QStringLiteral("MOVFDOSI")), 2);
    // 77 was not the proposed number, so the counter still reads 41 and does not jump to 77.
    EXPECT_EQ(campo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091BD0001'"))
                  .toString()
                  .left(8),
              QStringLiteral("00000041"));
    EXPECT_EQ(OperacionesMovimientos::Copiar(op, copia, false, propuesto), Aceptacion::Existente);
    // A target equal to the source is reported as unchanged, although that key exists too. The
    // comparison with the source comes before the search for an existing movement.
    EXPECT_EQ(OperacionesMovimientos::Copiar(op, op, true, propuesto), Aceptacion::SinCambios);
}

TEST_P(Operaciones, UnaCopiaQueFallaNoDejaNadaYConservaElNumeroTomado)
{
    const Clave op = clave(QStringLiteral("BD"), QStringLiteral("00000005"));
    // A text as long as the column: the reversal's prefix must still fit.
    movimiento(op, QString(60, QLatin1Char('T')));
    linea(op, QStringLiteral("0001"), QStringLiteral("CAJA"), QStringLiteral("D"), 100);
    linea(op, QStringLiteral("0002"), QStringLiteral("BCO"), QStringLiteral("H"), 100);
    tabla(QStringLiteral("SI091BD0001"), QStringLiteral("00000040"));
    const QStringList antes = foto();
    const Clave nueva = clave(QStringLiteral("BD"), QStringLiteral("00000041"));
    // Reads first (the key, the source, the counter), then header and lines: each write fails
    // in turn.
    const QList<int> posiciones = escrituras([&] {
        // The proposal 99 differs from the target 41, so the counter stays out of these runs and
        // only the header and the lines are written.
        QString propuesto = QStringLiteral("00000099");
        ASSERT_EQ(OperacionesMovimientos::Copiar(op, nueva, true, propuesto), Aceptacion::Hecha);
    });
    for (int n : posiciones) {
        SCOPED_TRACE(n);
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            QString propuesto = QStringLiteral("00000099");
            EXPECT_EQ(OperacionesMovimientos::Copiar(op, nueva, true, propuesto),
                      Aceptacion::Fallo);
        }
        EXPECT_EQ(foto(), antes);
    }
    // One header and two lines. With the proposed number kept, the count further down is 4 because
    // the counter is written as well.
    EXPECT_EQ(posiciones.size(), 3);
    EXPECT_EQ(auditados("V", QStringLiteral("MOVFDOSI")), 0);

    // With the proposed number the counter moves before the writes and stays moved; a counter
    // that cannot move stops the copy before anything is written.
    const QList<int> conNumero = escrituras([&] {
        QString propuesto = QStringLiteral("00000041");
        ASSERT_EQ(OperacionesMovimientos::Copiar(op, nueva, true, propuesto), Aceptacion::Hecha);
    });
    ASSERT_EQ(conNumero.size(), 4);
    const auto contador = [&] {
        return campo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091BD0001'"))
            .toString()
            .left(8);
    };
    {
        // The last of the four writes is made to fail, when the counter, the header and the first
        // line have already gone through.
        ConexionQueFalla falla(*ConexionGestion, conNumero.back());
        QString propuesto = QStringLiteral("00000041");
        EXPECT_EQ(OperacionesMovimientos::Copiar(op, nueva, true, propuesto), Aceptacion::Fallo);
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE NUMERO='00000041'")), 0);
    // The header was undone but the counter still reads 41. A number once taken is not handed out
    // again, at the price of a gap in the numbering.
    EXPECT_EQ(contador(), QStringLiteral("00000041"));
    // With the eight digits at 99999999 there is no next number, which forces the counter to
    // refuse.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='99999999' WHERE CLAVE='SI091BD0001'"));
    {
        QString propuesto = QStringLiteral("00000041");
        dialogos.olvido();
        EXPECT_EQ(OperacionesMovimientos::Copiar(op, nueva, true, propuesto), Aceptacion::Fallo);
        // Two dialogs are expected in order: the first from the counter, quoting its value, and
        // the second from the copy, saying that nothing was saved.
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        EXPECT_TRUE(dialogos.mostrados().front().texto.contains(QStringLiteral("99999999")))
            << "the counter says why";
        EXPECT_EQ(ultimoMensaje(), QStringLiteral("No se pudo actualizar la numeración del "
                                                  "comprobante: el movimiento no se grabó."));
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE NUMERO='00000041'")), 0);
    // A supplier kind gives no number without its numbering row, and says nothing of it: the
    // copy does.
    tabla(QStringLiteral("SI121FP"), QString(15, QLatin1Char(' ')) + QStringLiteral("FP 1"));
    {
        const Clave deProveedor = clave(QStringLiteral("FP"), QStringLiteral("00000001"));
        QString propuesto = QStringLiteral("00000001");
        dialogos.olvido();
        // The result is a failure here too, with its own message, so a caller is not left with a
        // silent refusal.
        EXPECT_EQ(OperacionesMovimientos::Copiar(op, deProveedor, false, propuesto),
                  Aceptacion::Fallo);
        EXPECT_EQ(ultimoMensaje(), QStringLiteral("No se pudo actualizar la numeración del "
                                                  "comprobante: el movimiento no se grabó."));
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE CODIGO='FP'")), 0);
    EXPECT_TRUE(finales.isEmpty());

    QString propuesto;
    ASSERT_EQ(OperacionesMovimientos::Copiar(op, nueva, true, propuesto), Aceptacion::Hecha);
    // The prefix takes 10 characters, so 50 of the 60 Ts remain and the last 10 are cut. Without
    // the cut the text would need 70.
    EXPECT_EQ(
        campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC WHERE NUMERO='00000041'")).toString(),
        QStringLiteral("REVERSION ") + QString(50, QLatin1Char('T')));
}

TEST_P(Operaciones, CopiarORevertirConCuentasDeValoresOTarjetasSeRechazaAntesDePreguntar)
{
    const Clave rc = clave(QStringLiteral("RC"), QStringLiteral("00000001"));
    recibo(rc);
    const Clave tj = clave(QStringLiteral("BD"), QStringLiteral("00000002"));
    // The origin RC would raise the warning about other origins if the check got that far, which
    // is what makes the single dialog below meaningful.
    movimiento(tj, QStringLiteral("Cupones"), QStringLiteral("RC"));
    linea(tj, QStringLiteral("0001"), QStringLiteral("TAR"), QStringLiteral("D"), 10);
    // Four combinations: a movement with a values account and one with a card account, each tried
    // as a copy and as a reversal.
    for (const Clave &c : {rc, tj})
        for (bool reversion : {false, true}) {
            dialogos.olvido();
            EXPECT_FALSE(OperacionesMovimientos::PuedoCopiar(c, kLibre, reversion));
            ASSERT_EQ(dialogos.mostrados().size(), 1) << "the origin is not asked";
            EXPECT_EQ(ultimoMensaje(),
                      QStringLiteral("No se puede Copiar/Revertir Movimientos con Cuentas V o T."));
        }
}

// The event mails of the operations, of the values' purge and of a funds account's
// renumbering, through a real SMTP server.
class AvisosDeOperaciones : public Operaciones
{
protected:
    void SetUp() override
    {
        Operaciones::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The port is needed further down for the mail settings, so the test stops here if the
        // server is not listening.
        ASSERT_TRUE(m_servidor.listo());
        ConstantesInicio::CargoEventos();
        DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
        // Replaces the plain user set by the base fixture with a profile that carries a mail
        // address.
        ArchivoUsuarios::Usuario u;
        u.Nombre = QStringLiteral("TESORERIA");
        u.Email = QStringLiteral("tesoreria@firma.com.ar");
        PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
        // The transport is handed over as a pointer to a member of this fixture, so it must be
        // uninstalled before the fixture is destroyed.
        Correo::instalarTransporte(&m_transporte);
        // The server row is written with the port the test server got on this machine, so the
        // mails go through a real connection without leaving it.
        tabla(QStringLiteral("SI1710000000"),
              QStringLiteral("127.0.0.1:") + QString::number(m_servidor.puerto()));
        // Each event code gets a row with the same recipient. textos relies on this when it checks
        // the address of every mail.
        for (const char *evento : {"6030105", "6030109", "6030113", "6110105", "6010101"})
            tabla(QStringLiteral("SI171") + QLatin1String(evento), QStringLiteral("jefe@otra.com"));
    }
    void TearDown() override
    {
        // Uninstalled first, while m_transporte still exists. Left in place, the pointer would
        // outlive the object and the next mail would use it.
        Correo::instalarTransporte(nullptr);
        DatosGenerales.DominioEmails.clear();
        Operaciones::TearDown();
    }
    QStringList textos() const
    {
        QStringList t;
        // Besides collecting the bodies in the order of arrival, this checks that each mail went
        // to the one configured recipient and to nobody else.
        for (const QJsonObject &m : m_servidor.recibidos()) {
            EXPECT_EQ(m[QStringLiteral("para")].toArray(),
                      QJsonArray{QStringLiteral("jefe@otra.com")});
            t << m[QStringLiteral("texto")].toString();
        }
        return t;
    }
    ServidorSmtp m_servidor{{}};
    CorreoSmtp::Transporte m_transporte{CorreoSmtp::Opciones{}};
};

TEST_P(AvisosDeOperaciones, LaEliminacionMultipleLaFechaFueraDelPeriodoYElOtroOrigenSeAvisan)
{
    const Clave viejo =
        clave(QStringLiteral("BD"), QStringLiteral("00000003"), QDate(2025, 12, 31));
    const Clave ajeno = clave(QStringLiteral("BD"), QStringLiteral("00000004"));
    movimiento(viejo);
    movimiento(ajeno, QStringLiteral("Cobranza"), QStringLiteral("RC"));
    // The user may touch other periods and other origins: each is mailed, then asked.
    dialogos.respondo(Respuesta::No);
    // S at position 5 lets the old date pass with a mail, and the control of origins is at N, so
    // the second movement is mailed and asked. The No then rejects the whole selection.
    EXPECT_EQ(OperacionesMovimientos::EliminarVarios({viejo, ajeno}, con(kLibre, 5, "S")),
              Resultado::Rechazado);
    const QStringList t = textos();
    // Three mails in this order: the multiple deletion, the date of the first movement and the
    // origin of the second. They are sent although the user then answers No and both headers stay.
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Ver Log de Auditor"))) << t[0].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("Fecha Fuera de Rango: 31/12/2025")))
        << t[1].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("Movimiento: 10/03/2026-BD-0001-00000004X")))
        << t[2].toStdString();
    EXPECT_EQ(cabezas(), 2);
}

TEST_P(AvisosDeOperaciones, LaDepuracionDeValoresYUnaCuentaRenumeradaSeAvisan)
{
    dialogos.respondo(Respuesta::Si);
    // No value was created in this test. The purge still ends as done and sends its mail, whose
    // text carries the range of dates asked for.
    EXPECT_EQ(MantenimientoValores::Depurar(QDate(2026, 1, 1), QDate(2026, 12, 31)),
              MantenimientoValores::Depuracion::Depurado);
    cuenta(QStringLiteral("CAJA9"), QStringLiteral("E"));
    CuentasFondos::Datos datos;
    datos.numero = QStringLiteral("CAJA10");
    // CAJA9 is the number the account has now, and datos carries the new one, CAJA10. Both reach
    // the mail as the previous and the current number.
    EXPECT_EQ(CuentasFondos::Grabar(CuentasFondos::Modo::Renumeracion, datos,
                                    QStringLiteral("CAJA9"), datos),
              CuentasFondos::Resultado::Grabada);
    const QStringList t = textos();
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Desde Fecha: 01/01/2026 Hasta Fecha: 31/12/2026")))
        << t[0].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("Nro.Anterior: CAJA9 Nro.Actual: CAJA10")))
        << t[1].toStdString();
}

// Each suite has to be instantiated by itself: this one holds the two mail tests, and it does not
// run those of Operaciones although its fixture derives from it.
TMOX_MOTORES_DE_PRUEBA(AvisosDeOperaciones);

TMOX_MOTORES_DE_PRUEBA(Operaciones);

} // namespace
