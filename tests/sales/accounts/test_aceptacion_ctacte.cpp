// "&Aceptar" of the customer movements window apart from its widgets, on each engine: the
// checks in order with their message, tab and focus; the vouchers of each kind and mode posted
// with their rows; a posting refused at each of its statements in turn leaving nothing of the
// voucher and the next Accept posting it with its number; and the duplicate checks made again
// inside the posting.

#include "AFIPWSAutorizacion.h"
#include "AFIPWSTicket.h"
#include "AceptacionCtaCte.h"
#include "Auditoria.h"
#include "ConexionQueFalla.h"
#include "CtaCteDePrueba.h"
#include "DialogosEnTransaccion.h"
#include "EsperaDeFila.h"
#include "FiscalDePrueba.h"
#include "ImpresionCtaCte.h"
#include "NumeroCtaCteDePrueba.h"
#include "RutasDePrueba.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselRetenciones.h"
#include "ServidorSoapAfip.h"
#include "SesionesDelServidor.h"
#include "SinCerrojosDePendientes.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <QList>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlError>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace CtaCteClientes;
using CtaCteClientes::Cabecera;

// Accepts customer account vouchers against a test database and then reads the tables to see what
// was kept. The fixture's preparo brings a session and a header to the point just before Accept; a
// test then passes dialogs and services as callbacks to AceptacionCtaCte, calls Acepto and checks
// the outcome, the messages, the row counts and the counter row. Failures are made by refusing one
// statement, chosen by its place in the run or by its first words. Company settings, queued
// answers and tables are shared, so loops clean up between cases and TearDown puts the settings
// back. Derived fixtures add deadlocks, row locks and an electronic branch.
class AceptacionCtaCtePrueba : public CtaCteDePrueba
{
public:
    // What the cases of a table prepare and check with.
    using CtaCteDePrueba::comprobanteDe;
    using CtaCteDePrueba::cuento;
    using CtaCteDePrueba::dialogos;
    using CtaCteDePrueba::libro;

protected:
    void SetUp() override
    {
        CtaCteDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that function alone, so it
        // has to be looked at again here; otherwise the statements below would run without a
        // prepared company.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Signs at 60: notes and receipts lower the balance. NN is a credit note not printed.
        ejecuto(
            QStringLiteral("DELETE FROM TABLAS WHERE CLAVE IN ('SI121FA','SI121FP','SI121RB')"));
        // Four codes cover the combinations the tests need: FA is an invoice without a format at
        // 21 and so does not print, FP is an invoice that prints with format A, and NN and RB are
        // a credit note and a receipt, both without a format.
        for (const auto &[codigo, tipo, formato, signo] :
             {std::tuple{"FA", "FC", "", "+"}, std::tuple{"FP", "FC", "A", "+"},
              std::tuple{"NN", "NC", "", "-"}, std::tuple{"RB", "RC", "", "-"}})
            filaTablas(
                QStringLiteral("SI121") + QLatin1String(codigo),
                filaCodificada({{1, tipo}, {16, tipo}, {19, "1"}, {21, formato}, {60, signo}}));
        contador();
        // The company numbers its printed vouchers from their counters.
        DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre = QStringLiteral("S");
        // Auditing is switched on because several tests count the AUDITA rows or read their key
        // and details.
        DatosGenerales.Audit = true;
        DatosGenerales.DatosAudit = true;
        ControlDeClaves = true;
    }
    void TearDown() override
    {
        // The company's data put back as the case found it (numbering switches included).
        DatosGenerales = m_datosAntes;
        // This switch lives outside DatosGenerales, so restoring the structure does not cover it.
        ControlDeClaves = false;
        CtaCteDePrueba::TearDown();
    }
    // Copied while the fixture object is being built, before SetUp changes any setting, which is
    // what lets TearDown restore the earlier state. The word struct is needed because a variable
    // of the same name hides the type.
    struct DatosGenerales m_datosAntes = DatosGenerales;

    // A voucher of the code accepted by "C&ontinuar", with a total of 100 + VAT 21.
    void preparo(SesionCtaCteClientes &s, Cabecera &c, const char *codigo, const char *modo = "N")
    {
        s.ModoOperacion = QString::fromLatin1(modo);
        // In mode "A" the caller has already filled the header from the voucher being applied, and
        // clearing it would lose that link. The other modes start from an empty header.
        if (s.ModoOperacion != QLatin1String("A")) {
            s.CamposLimpio(c);
            c.cliente = QStringLiteral("0000001");
        }
        c.codigo = QString::fromLatin1(codigo);
        c.sucursal = QStringLiteral("0001");
        c.vendedor = QStringLiteral("007");
        const Resultado r = s.Continuar(c);
        ASSERT_TRUE(r.aceptada) << mensajes().toStdString();
        // The operation type is given just when Continuar left its box open, since a blank one in
        // an open box stops the acceptance.
        if (c.habilitados.value(QStringLiteral("COMOperacion")))
            c.operacion = QStringLiteral("01");
        // A rate of 0 goes together with empty foreign amounts and a local total of 100 + 21 =
        // 121, a combination the exchange checks let through. The rate is set in the header and in
        // the amounts so that the two agree.
        c.cotizacion = s.importes.cotizacion = 0;
        s.importes.ml = {};
        s.importes.me = {};
        s.importes.ml[kGravado] = 100;
        s.importes.ml[kIva] = 21;
        s.importes.ml[kTotal] = 121;
        s.importes.comprobanteLeido = true;
        // Whatever Continuar showed is dropped, so that the messages a test reads afterwards come
        // from the acceptance.
        dialogos.olvido();
    }
    // The number the suggested-numbering dialog answers.
    DialogosAceptacion numeroTecleado(const char *numero)
    {
        DialogosAceptacion d;
        // Mode 1 is the one used when a voucher is numbered before its posting without a print;
        // pre-printed forms are asked with mode 0 and use other dialogs. The answer is branch and
        // number in one text: "000100000300" is branch 0001 and number 00000300. The pointer is
        // captured as it is, which holds because callers pass literals.
        d.PidoNumero = [this, numero](const SesionCtaCteClientes &, const Cabecera &, int modo) {
            ++pedidos;
            EXPECT_EQ(modo, 1);
            return std::optional<DialogosAceptacion::NumeroElegido>{
                {QString::fromLatin1(numero), QString()}};
        };
        return d;
    }

public:
    QVariant leo(const QString &sentencia, const QVariantList &valores = {})
    {
        // Gives the first column of the first row. With no row it gives an invalid value, which
        // turns into an empty text or a 0, so a test that expects null or empty needs another
        // check to prove that the row exists.
        Recordset rst;
        EXPECT_TRUE(ConexionGestion->OpenRecordset(sentencia, valores, rst,
                                                   ConexionGestion->TipoDeCursor,
                                                   ConexionGestion->UbicacionCursor));
        return rst.Eof() ? QVariant() : rst.Fields(0);
    }
    int filas(const char *tabla) { return cuento(QString::fromLatin1(tabla), {}); }

protected:
    // Back to the fixture's company: no voucher, the counter at 41.
    void limpio()
    {
        // FACPENDIENTES is not in this list: a pending row left by one case would still be there
        // for the next, which is why the tests check its count themselves.
        for (const char *t :
             {"CTACLI", "CTACLICOMP", "CTACLIRETEN", "CTACLITASAS", "AUDITA", "CONTROL"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        contador();
    }
    // The invoices' counter of branch 0001 and letter A at 41.
    void contador()
    {
        // Deleted and inserted again rather than updated, so it works whether the row is missing,
        // untouched or already raised. Starting at 41, the next number given is 00000042.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI091FC0001A'"));
        filaTablas(QStringLiteral("SI091FC0001A"), QStringLiteral("00000041"));
    }
    // The places of the writing statements of one acceptance of a new voucher of the code,
    // counted as ConexionQueFalla counts them; what the count posted is removed.
    std::vector<int> escrituras(const char *codigo, const std::function<DialogosAceptacion()> &d,
                                const char *desde = "")
    {
        std::vector<int> lugares;
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, codigo);
        // The dialogs come from a function so that this measuring run and the later failing run
        // each get a fresh set and issue the same statements.
        AceptacionCtaCte a(s, d(), {});
        {
            // The limit is far above the statements of one acceptance, so nothing is refused and
            // the wrapper serves just to record them.
            ConexionQueFalla contador(*ConexionGestion, 1 << 30);
            EXPECT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
            const QStringList &t = contador.sentencias();
            // An empty prefix matches the first statement, so the whole run is scanned. A prefix
            // that is not found leaves the iterator at the end and the result empty, which the
            // callers that pass one check for before using front().
            const auto primera = std::find_if(t.cbegin(), t.cend(), [desde](const QString &x) {
                return x.trimmed().startsWith(QLatin1String(desde));
            });
            // An audit row refused stops nothing (its rule is the audit routine's).
            for (int i = int(primera - t.cbegin()); i < t.size(); ++i)
                for (const char *inicio : {"INSERT", "UPDATE", "DELETE"})
                    if (t[i].trimmed().startsWith(QLatin1String(inicio), Qt::CaseInsensitive) &&
                        !t[i].contains(QLatin1String("INTO AUDITA")))
                        lugares.push_back(i + 1);
        }
        // Removes the voucher just posted and sets the counter back to 41, so the run that follows
        // issues the same statements from the same state.
        limpio();
        return lugares;
    }
    int pedidos = 0;
};

// Each case spoils one thing in a voucher that would otherwise pass and calls Controlo alone, so
// nothing is numbered or posted. A null focus means the voucher passes, while an empty focus means
// it stops without naming a control.
TEST_P(AceptacionCtaCtePrueba, TheChecksStopInOrderWithTheirMessageTabAndFocus)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &)> preparo;
        const char *mensaje; // the last one shown; empty: none
        int pestania;
        const char *foco;      // nullptr: the voucher passes
        bool pregunta = false; // answered No
    };
    // The local total is 121 and the rate 10, so the foreign total should be 12.1. The difference
    // is measured in foreign currency: 12.1 - 11.1 = 1 is still accepted, and 12.1 - 11.09 = 1.01
    // brings up the question.
    const auto cotizacion = [](double me) {
        return [me](AceptacionCtaCtePrueba &, SesionCtaCteClientes &s, Cabecera &c) {
            c.cotizacion = s.importes.cotizacion = 10;
            s.importes.me[kTotal] = me;
        };
    };
    // The days are counted from the issue date: 0 bars the customer on that very day, which
    // passes, and -1 the day before, which stops. The session read the customer during Continuar,
    // so it has to read it again to see the new date.
    const auto inhabilitado = [](int dias) {
        return [dias](AceptacionCtaCtePrueba &p, SesionCtaCteClientes &s, Cabecera &c) {
            p.ejecuto(QStringLiteral("UPDATE CLIENTES SET FECINHAB=") +
                      ConexionGestion->Fecha(c.emision.addDays(dias)));
            s.clientes.Leer(QStringLiteral("0000001"));
        };
    };
    const Caso casos[] = {
        {"a difference of exactly 1 passes", cotizacion(11.1), "", -1, nullptr},
        {"a difference of 1.01 asks", cotizacion(11.09),
         "El Total del Comprobante en Moneda Local no coincide con el Total del Comprobante en "
         "Moneda Extranjera por la Cotización. Haga Click sobre el botón Recalcular o Corrija "
         "los Importes Manualmente.\n\nDesea Continuar sin Modificar los Importes ?.",
         2, "CMDRecalculoME", true},
        {"rate 0, origin local, a foreign total of 0.01",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &s, Cabecera &) {
             // One hundredth is enough: with a rate of 0 and local origin no foreign total is
             // tolerated.
             s.importes.me[kTotal] = 0.01;
         },
         "Los Importes en Moneda Extranjera deben ser Cero porque la Cotización es Cero y la "
         "Moneda de Origen es Local.",
         2, "TDBTasasME"},
        {"rate 0, origin foreign, a local total",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &c) {
             c.monedaOrigen = QStringLiteral("E");
         },
         "Los Importes en Moneda Local deben ser Cero porque la Cotización es Cero y la Moneda "
         "de Origen es Extranjera.",
         1, "TDBTasasML"},
        {"rate 0 with both totals 0 asks only for the zero total",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &s, Cabecera &) { s.importes.ml = {}; },
         "El Total del Comprobante es cero.\n\nDesea Continuar ?.", -1, "", true},
        {"barred on the issue date itself passes", inhabilitado(0), "", -1, nullptr},
        {"barred the day before", inhabilitado(-1),
         "Cliente Inhabilitado, la fecha de inhabilitación es inferior a la fecha de emisión "
         "del comprobante.",
         0, "TXTFecEmision"},
        {"no seller",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &c) { c.vendedor.clear(); },
         "", 0, "COMVendedor"},
        {"no operation type while its box is open",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &c) { c.operacion.clear(); },
         "", 0, "COMOperacion"},
        {"a blank printed number",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &c) {
             c.Habilito(QStringLiteral("TXTNroReal"), true);
         },
         "", 0, "TXTNroReal"},
        {"a blank 'Hasta' stops without a message",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &c) {
             c.Habilito(QStringLiteral("TXTHastaNumero"), true);
             c.nroReal = QStringLiteral("00000010");
         },
         "", 0, "TXTHastaNumero"},
        {"a 'Hasta' below the number",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &c) {
             c.Habilito(QStringLiteral("TXTHastaNumero"), true);
             c.nroReal = QStringLiteral("00000010");
             c.hastaNumero = QStringLiteral("00000009");
         },
         "El Número Hasta es menor al Número de Comprobante", 0, "TXTHastaNumero"},
        {"a 'Hasta' equal to the number passes",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &c) {
             c.Habilito(QStringLiteral("TXTHastaNumero"), true);
             c.nroReal = c.hastaNumero = QStringLiteral("00000010");
         },
         "", -1, nullptr},
        {"an invoice of kind L passes",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &c) {
             c.Habilito(QStringLiteral("COMFiscal"), true);
             c.fiscal = QStringLiteral("L");
         },
         "", -1, nullptr},
        {"a credit note of kind L",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &s, Cabecera &c) {
             // The kind is changed in the code the session has loaded, so the FA voucher is
             // checked as a credit note without preparing another one.
             s.codigo.tipo = QStringLiteral("NC");
             c.Habilito(QStringLiteral("COMFiscal"), true);
             c.fiscal = QStringLiteral("L");
         },
         "Las Notas de Crédito NO pueden ser Comprobantes de Liquidación.", 0, "COMFiscal"},
        {"a retention without the payment order",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &s, Cabecera &c) {
             // An amount in the retention row is what makes the payment order necessary. The
             // branch half of the order is given, so the check that stops is the one on its
             // number.
             s.importes.retenciones(0, kRetImporteML) = QStringLiteral("5");
             c.ordenPagoS = QStringLiteral("0001");
         },
         "No se ingreso el número de Orden de Pago.", 3, "TXTOrdenPago"},
        {"a retention with an order but no date",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &s, Cabecera &c) {
             s.importes.retenciones(0, kRetImporteML) = QStringLiteral("5");
             c.ordenPagoS = QStringLiteral("0001");
             c.ordenPago = QStringLiteral("00000007");
         },
         "Fecha de emisión de la Orden de Pago inválida.", 3, "TXTFecODP"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FA");
        // The retention cases write into row 0, so the array gets one row when the session starts
        // with none.
        if (s.importes.retenciones.Filas() == 0)
            s.importes.retenciones = ArregloLineas(1, RutinasDorsel::kColumnasRetenciones);
        k.preparo(*this, s, c);
        dialogos.olvido();
        // The answer is queued just for the cases that ask. A No turns the question into a stop at
        // the tab and control the case names.
        if (k.pregunta)
            dialogos.respondo(Dialogos::Respuesta::No);
        AceptacionCtaCte a(s, {}, {});
        const std::optional<Parada> p = a.Controlo(c);
        EXPECT_EQ(p.has_value(), k.foco != nullptr);
        if (p) {
            EXPECT_EQ(p->pestania, k.pestania);
            EXPECT_EQ(p->foco, QString::fromLatin1(k.foco));
        }
        const auto m = dialogos.mostrados();
        EXPECT_EQ(m.isEmpty() ? QString() : m.last().texto, QString::fromUtf8(k.mensaje));
        // An answer that was not used would otherwise be taken by the next case's dialog.
        dialogos.sinRespuestas();
        // The barred date is stored in the customer's row, so it is cleared before the next
        // session reads it.
        ejecuto(QStringLiteral("UPDATE CLIENTES SET FECINHAB=NULL"));
    }
}

TEST_P(AceptacionCtaCtePrueba, EachKindAndModePostsItsRowsAndItsAudit)
{
    struct Caso
    {
        const char *nombre;
        const char *codigo;
        const char *modo;
        std::function<void(AceptacionCtaCtePrueba &, SesionCtaCteClientes &, Cabecera &)> preparo;
        std::function<void(AceptacionCtaCtePrueba &, const QString &interno)> compruebo;
    };
    const Caso casos[] = {
        {"an invoice of 100 + VAT 21 numbered by its counter and printed",
         "FP",
         "N",
         {},
         [](AceptacionCtaCtePrueba &p, const QString &interno) {
             // The counter stood at 41, so branch 0001 and number 00000042 make up the internal
             // number.
             EXPECT_EQ(interno, QStringLiteral("000100000042"));
             EXPECT_EQ(p.cuento(QStringLiteral("CTACLI"),
                                {QStringLiteral(" WHERE CABEZA=? AND APLICADO=?"),
                                 {interno, kSinAplicar}}),
                       1);
             EXPECT_DOUBLE_EQ(p.leo(QStringLiteral("SELECT SALDOML FROM CTACLI")).toDouble(), 121);
             // The audit key is a plain joining of customer, internal number, code, applied number
             // and applied code. An invoice applied to nothing repeats its own code after the
             // unapplied number.
             EXPECT_EQ(p.leo(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE MENU='CC' AND "
                                            "OPERACION='N'"))
                           .toString(),
                       QStringLiteral("0000001") + interno + QStringLiteral("FP") + kSinAplicar +
                           QStringLiteral("FP"));
             EXPECT_EQ(p.filas("CONTROL"), 0) << "the print's control row goes with the posting";
             // The 2 comes from the print stub below, which sets CantidadReimpresiones.
             EXPECT_EQ(p.leo(QStringLiteral("SELECT DETALLES FROM AUDITA")).toString(),
                       QStringLiteral("2 Reimpresiones"));
             EXPECT_EQ(p.leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                             {QStringLiteral("SI091FC0001A")})
                           .toString()
                           .left(8),
                       QStringLiteral("00000042"));
         }},
        {"a credit note applied to an invoice lowers its balance", "NN", "A",
         [](AceptacionCtaCtePrueba &p, SesionCtaCteClientes &s, Cabecera &c) {
             // The invoice gets both its ledger head and its voucher row, because the session
             // reads the movement before Nuevo starts a voucher applied to it.
             p.libro("0000001", "000100000001", "000000000000", "FA", 121, 121);
             p.comprobanteDe("0000001", "000100000001", "FA", 121);
             s.ModoOperacion = QStringLiteral("A");
             FilaLista f;
             f.cliente = QStringLiteral("0000001");
             f.cabeza = QStringLiteral("000100000001");
             f.codCabeza = QStringLiteral("FA");
             f.aplicado = kSinAplicar;
             f.codAplicado = QStringLiteral("FA");
             ASSERT_TRUE(s.LeoMovimiento(f));
             ASSERT_TRUE(s.Nuevo(c, &f));
         },
         [](AceptacionCtaCtePrueba &p, const QString &interno) {
             // The note is filed under the invoice's head with its own number as the applied one.
             // The balance of 121 less 121 leaves 0, and that 0 is expected on the note's row and
             // on the invoice's head alike.
             EXPECT_EQ(p.cuento(QStringLiteral("CTACLI"),
                                {QStringLiteral(" WHERE CABEZA=? AND APLICADO=? AND SALDOML=0"),
                                 {QStringLiteral("000100000001"), interno}}),
                       1);
             EXPECT_EQ(p.filas("CTACLI"), 2) << "no head row of its own";
             EXPECT_DOUBLE_EQ(
                 p.leo(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE APLICADO=?"), {kSinAplicar})
                     .toDouble(),
                 0);
         }},
        {"a receipt with a retention", "RB", "N",
         [](AceptacionCtaCtePrueba &, SesionCtaCteClientes &s, Cabecera &c) {
             // One complete retention row together with a payment order and its date, the three
             // things the checks ask for when an amount is present.
             ArregloLineas &r = s.importes.retenciones;
             if (r.Filas() == 0)
                 r = ArregloLineas(1, RutinasDorsel::kColumnasRetenciones);
             r(0, kRetNombre) = QStringLiteral("Ganancias");
             r(0, kRetTipo) = QStringLiteral("G");
             r(0, kRetJurisdiccion) = QStringLiteral("01");
             r(0, kRetCertificado) = QStringLiteral("C-1");
             r(0, kRetImporteML) = QStringLiteral("5");
             c.ordenPagoS = QStringLiteral("0001");
             c.ordenPago = QStringLiteral("00000077");
             c.fechaOrdenPago = QDate(2026, 3, 9);
         },
         [](AceptacionCtaCtePrueba &p, const QString &interno) {
             // The order is stored as one text: branch 0001 and number 00000077 become
             // 000100000077.
             EXPECT_EQ(p.leo(QStringLiteral("SELECT NROOP FROM CTACLIRETEN WHERE NROINTERNO=? "
                                            "AND TIPO='G' AND IMPRETEN=5"),
                             {interno})
                           .toString(),
                       QStringLiteral("000100000077"));
         }},
        {"an invoice with nothing in it is born annulled", "FA", "N",
         [](AceptacionCtaCtePrueba &p, SesionCtaCteClientes &s, Cabecera &) {
             // Emptying the local amounts gives a total of 0, which asks whether to go on. The
             // queued Yes lets the voucher through, to be stored as annulled on the working date
             // in both the voucher and the ledger.
             s.importes.ml = {};
             p.dialogos.respondo(Dialogos::Respuesta::Si);
         },
         [](AceptacionCtaCtePrueba &p, const QString &interno) {
             for (const char *t : {"CTACLICOMP", "CTACLI"})
                 EXPECT_EQ(p.leo(QStringLiteral("SELECT FECANULACION FROM ") + QLatin1String(t) +
                                     QStringLiteral(" WHERE NROINTERNO=?"),
                                 {interno})
                               .toDate(),
                           FacturacionDePrueba::Trabajo())
                     << t;
         }},
        {"a credit-invoice customer over the minimum", "FA", "N",
         [](AceptacionCtaCtePrueba &p, SesionCtaCteClientes &s, Cabecera &c) {
             // The customer is read again after the update because the session works on its own
             // copy. The total of 121 is above the minimum of 100, and the due date falls 31 days
             // after the issue date.
             p.ejecuto(QStringLiteral("UPDATE CLIENTES SET GENERAFC='V'"));
             s.clientes.Leer(QStringLiteral("0000001"));
             DatosGenerales.MinimoFC = 100;
             c.vencimiento = c.emision.addDays(31);
         },
         [](AceptacionCtaCtePrueba &p, const QString &interno) {
             EXPECT_EQ(p.leo(QStringLiteral("SELECT ESTADOFC FROM CTACLICOMP WHERE NROINTERNO=?"),
                             {interno})
                           .toString(),
                       QStringLiteral("S"));
         }},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        SesionCtaCteClientes s;
        Cabecera c;
        s.CamposLimpio(c);
        // In mode "A" the case goes first, since it creates the invoice and fills the header that
        // preparo then keeps. In the other modes it goes after, because preparo resets the header
        // and the amounts and would undo the case's changes.
        if (k.preparo && std::string(k.modo) == "A")
            k.preparo(*this, s, c);
        preparo(s, c, k.codigo, k.modo);
        if (k.preparo && std::string(k.modo) != "A")
            k.preparo(*this, s, c);
        int impresiones = 0;
        ServiciosAceptacion servicios;
        // Stands in for the print: it counts the calls, sets two reprints and writes a control row
        // whose number stays in the session. The posting is expected to remove that row, which the
        // first case checks by counting CONTROL.
        servicios.Impresion = [&impresiones](SesionCtaCteClientes &sesion, Cabecera &cabecera) {
            ++impresiones;
            sesion.CantidadReimpresiones = 2; // printed again twice
            sesion.NumeroControlImpresion = RutinasDorsel::GraboControl(
                cabecera.codigo, QStringLiteral("Factura"), QStringLiteral("Cuenta Corriente"),
                cabecera.emision, sesion.codigo.tipo, sesion.LetraComprobante,
                cabecera.numeroS + cabecera.numero, cabecera.cliente, QString(), 121, 0);
        };
        AceptacionCtaCte a(s, numeroTecleado("000100000300"), servicios);
        ASSERT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
        EXPECT_FALSE(a.Retenido());
        // Whether the print is called depends on the code's format alone: FP prints once, and FA,
        // NN and RB do not.
        EXPECT_EQ(impresiones, s.codigo.formato.isEmpty() ? 0 : 1);
        const QString interno = c.numeroS + c.numero;
        EXPECT_EQ(cuento(QStringLiteral("CTACLICOMP"),
                         {QStringLiteral(" WHERE NROINTERNO=? AND CODIGO=?"), {interno, c.codigo}}),
                  1);
        k.compruebo(*this, interno);
        limpio();
        // The last case changes the customer and the minimum, which limpio does not restore, so
        // both are put back here for every case.
        ejecuto(QStringLiteral("UPDATE CLIENTES SET GENERAFC=NULL"));
        DatosGenerales.MinimoFC = 0;
        dialogos.sinRespuestas();
    }
}

TEST_P(AceptacionCtaCtePrueba, AModificationWritesAnEmptyDueDateAsNullIntoItsGoodsHeader)
{
    libro("0000001", "000100000005", "000000000000", "FA", 121, 121);
    comprobanteDe("0000001", "000100000005", "FA", 121);
    // A goods header with the same issue date, code, number and letter as the voucher, with a due
    // date of its own, so that the test can tell a cleared date from one left as it was.
    ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,FECVENC) "
                           "VALUES (") +
            ConexionGestion->Fecha(QDate(2026, 3, 1)) +
            QStringLiteral(",'FA','000100000005','A',") +
            ConexionGestion->Fecha(QDate(2026, 4, 1)) + QLatin1Char(')'));
    SesionCtaCteClientes s;
    s.ModoOperacion = QStringLiteral("M");
    FilaLista f;
    f.cliente = QStringLiteral("0000001");
    f.cabeza = QStringLiteral("000100000005");
    f.codCabeza = QStringLiteral("FA");
    f.aplicado = kSinAplicar;
    f.codAplicado = QStringLiteral("FA");
    // The movement is read first, then its code, and then the header is emptied and filled from
    // what was read, so the modification starts from the stored voucher.
    ASSERT_TRUE(s.LeoMovimiento(f));
    ASSERT_TRUE(s.LeoCodMovimiento(QStringLiteral("FA")));
    Cabecera c;
    s.CamposLimpio(c);
    ASSERT_TRUE(s.CamposPone(c));
    // An invalid date stands for an emptied box. It has to reach the table as null and replace the
    // 1 April stored above.
    c.vencimiento = QDate();
    c.vendedor = QStringLiteral("007");
    AceptacionCtaCte a(s, {}, {});
    // GrabaMovimiento is called directly and not through Acepto, so the test opens and commits the
    // transaction around it.
    Transaccion t(*ConexionGestion);
    ASSERT_TRUE(a.GrabaMovimiento(c)) << mensajes().toStdString();
    ASSERT_TRUE(t.commit());
    EXPECT_TRUE(leo(QStringLiteral("SELECT FECVENC FROM ITCABEZA")).isNull());
    // Also proves that the row is still there, since reading a missing row would give a null date
    // as well.
    EXPECT_EQ(leo(QStringLiteral("SELECT VENDEDOR FROM ITCABEZA")).toString(),
              QStringLiteral("007"));
}

TEST_P(AceptacionCtaCtePrueba, AWriteRefusedAtAnyStatementLeavesNothingAndTheNextAcceptPostsIt)
{
    // Measured once on a voucher that posts completely. Each place is then refused in turn on a
    // fresh voucher of the same code, which repeats the same run of statements.
    const std::vector<int> lugares = escrituras("FP", [] { return DialogosAceptacion{}; });
    ASSERT_GT(lugares.size(), 4u) << "the counter, the voucher, its head";
    for (const int enesima : lugares) {
        SCOPED_TRACE(enesima);
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FP");
        int impresiones = 0;
        ServiciosAceptacion servicios;
        servicios.Impresion = [&impresiones](SesionCtaCteClientes &, Cabecera &) { ++impresiones; };
        AceptacionCtaCte a(s, {}, servicios);
        FinAceptacion fin;
        // Held in an optional so that the refusal can be taken away with reset() before the second
        // Accept, while the same acceptance object lives on.
        std::optional<ConexionQueFalla> falla(std::in_place, *ConexionGestion, enesima);
        fin = a.Acepto(c);
        // Shows that the run really reached the chosen statement; without it a shifted count would
        // let the case pass with nothing refused.
        ASSERT_TRUE(falla->fallo());
        // Read while the wrapper still exists. The place counts from 1 and the list from 0, hence
        // the subtraction.
        const QString refusada = falla->sentencias().at(enesima - 1);
        SCOPED_TRACE(refusada.left(40).toStdString());
        falla.reset();
        // Unless the voucher was registered in spite of the refusal, none of its tables may hold a
        // row, whichever statement was refused.
        if (fin != FinAceptacion::Registrada) {
            for (const char *t : {"CTACLICOMP", "CTACLI", "CTACLITASAS", "AUDITA"})
                EXPECT_EQ(filas(t), 0) << t;
        }
        // Held means that the number is taken and the voucher waits in the acceptance object. The
        // second Accept is given an empty header on purpose: the held voucher supplies the data
        // and fills it, with the same number and with a single print over both calls.
        if (fin == FinAceptacion::Retenida) {
            EXPECT_TRUE(a.Retenido());
            EXPECT_TRUE(mensajes().contains(QStringLiteral("pero no se registró")));
            const QString numero = c.numeroS + c.numero;
            Cabecera otra;
            ASSERT_EQ(a.Acepto(otra), FinAceptacion::Registrada) << mensajes().toStdString();
            EXPECT_EQ(otra.numeroS + otra.numero, numero) << "no second number";
            EXPECT_EQ(impresiones, 1) << "no second print";
        } else if (fin == FinAceptacion::Detenida) {
            // The counter's own write refused: nothing was taken.
            EXPECT_EQ(impresiones, 0);
            ASSERT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
        } else {
            // The numbering routine tries its refused write again, as it does on a conflict.
            EXPECT_TRUE(refusada.contains(QStringLiteral("INTO TABLAS")));
        }
        // All three outcomes meet here: in the end there is one voucher, one ledger head and a
        // counter at 42, whichever statement was refused.
        EXPECT_EQ(filas("CTACLICOMP"), 1);
        EXPECT_EQ(filas("CTACLI"), 1);
        EXPECT_EQ(filas("FACPENDIENTES"), 0) << "the pending row goes with the posting";
        EXPECT_EQ(leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                      {QStringLiteral("SI091FC0001A")})
                      .toString()
                      .left(8),
                  QStringLiteral("00000042"))
            << "one number taken";
        limpio();
    }
}

TEST_P(AceptacionCtaCtePrueba, ANumberFoundUsedAfterTakingItLeavesTheCounterPastIt)
{
    // Puts the counter at odds with the vouchers: it stands at 41 while number 42 already belongs
    // to a voucher.
    comprobanteDe("0000001", "000100000042", "FP", 10);
    SesionCtaCteClientes s;
    Cabecera c;
    preparo(s, c, "FP");
    AceptacionCtaCte a(s, {}, {});
    {
        // Found under the raised row's lock, told once that lock is let go.
        DialogosEnTransaccion vigia(dialogos);
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Detenida);
        // The watcher notes for each dialog whether a transaction was open when it appeared. One
        // false means one message, shown outside the transaction; a dialog shown inside would keep
        // the counter row locked until somebody answered.
        EXPECT_EQ(vigia.enTransaccion, QList<bool>{false}) << mensajes().toStdString();
    }
    EXPECT_FALSE(a.Retenido());
    EXPECT_TRUE(mensajes().contains(QStringLiteral("ya estaba usado"))) << mensajes().toStdString();
    // The refused attempt left the counter at 42, so the same header accepted again gets 43. Had
    // the counter gone back to 41, the used number would come up each time.
    EXPECT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
    EXPECT_EQ(c.numeroS + c.numero, QStringLiteral("000100000043"));
}

TEST_P(AceptacionCtaCtePrueba, ATypedNumberPostedMeanwhileElsewhereIsRefusedInsideThePosting)
{
    // With the prefix given, the list begins at the voucher's insert, so front() is the place of
    // that write.
    const std::vector<int> lugares = escrituras(
        "FA", [this] { return numeroTecleado("000100000300"); }, "INSERT INTO CTACLICOMP");
    ASSERT_FALSE(lugares.empty());
    SesionCtaCteClientes s;
    Cabecera c;
    preparo(s, c, "FA");
    AceptacionCtaCte a(s, numeroTecleado("000100000300"), {});
    {
        // The first posting fails at its voucher's write, after the number was typed.
        ConexionQueFalla falla(*ConexionGestion, lugares.front());
        // The typed number passed its duplicate check before the posting failed, so the voucher is
        // held with 000100000300.
        ASSERT_EQ(a.Acepto(c), FinAceptacion::Retenida);
    }
    // Another workstation posts a voucher with the same number meanwhile.
    libro("0000001", "000100000300", "000000000000", "FA", 5, 5);
    dialogos.olvido();
    Cabecera otra;
    {
        DialogosEnTransaccion vigia(dialogos);
        // The duplicate check has to run again inside the posting, because the first one was made
        // before the other voucher existed.
        EXPECT_EQ(a.Acepto(otra), FinAceptacion::Detenida);
        EXPECT_FALSE(vigia.enTransaccion.contains(true)) << "told once the posting let go";
    }
    EXPECT_FALSE(a.Retenido()) << "nothing printed with it: numbered again by the next Accept";
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the duplicate check's message";
    EXPECT_EQ(filas("CTACLICOMP"), 0);
    // The single ledger row is the one the other workstation wrote.
    EXPECT_EQ(filas("CTACLI"), 1);
    EXPECT_EQ(filas("FACPENDIENTES"), 0) << "the abandoned number keeps no pending row";
    // Once the other workstation's voucher is gone, the next opening has nothing to post.
    ejecuto(QStringLiteral("DELETE FROM CTACLI"));
    // Returns how many vouchers it posted. With the duplicate gone, a pending row left behind
    // would be posted here, so 0 proves that the abandoned voucher cannot come back.
    EXPECT_EQ(AceptacionCtaCte::ReanudoPendientes(), 0) << mensajes().toStdString();
    EXPECT_EQ(filas("CTACLICOMP"), 0);
}

TEST_P(AceptacionCtaCtePrueba, APrintedVoucherIsNotPostedBeforeItsRowSaysPrinted)
{
    // The place of the rewrite that marks the pending row as printed, which comes after the print
    // and before the posting.
    const std::vector<int> lugares = escrituras(
        "FP", [] { return DialogosAceptacion{}; }, "UPDATE FACPENDIENTES");
    ASSERT_FALSE(lugares.empty());
    struct Caso
    {
        const char *nombre;
        bool otraVentana; // the row gone meanwhile: another window posted the voucher
        FinAceptacion fin;
    };
    // The same step is disturbed in two ways. If the rewrite is refused, the voucher stays held.
    // If the row no longer exists, the voucher counts as posted by another window, and the outcome
    // is Registrada although this window writes nothing.
    for (const Caso &k : {Caso{"the rewrite fails", false, FinAceptacion::Retenida},
                          Caso{"posted by another window", true, FinAceptacion::Registrada}}) {
        SCOPED_TRACE(k.nombre);
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FP");
        int impresiones = 0;
        ServiciosAceptacion servicios;
        servicios.Impresion = [&](SesionCtaCteClientes &, Cabecera &) {
            ++impresiones;
            // Deleting the row inside the print callback places it exactly between the taking of
            // the number and the rewrite.
            if (k.otraVentana)
                ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
        };
        AceptacionCtaCte a(s, {}, servicios);
        {
            std::optional<ConexionQueFalla> falla;
            // The refusal is set up just for the first case; in the second the statements run
            // untouched and the rewrite finds no row.
            if (!k.otraVentana)
                falla.emplace(*ConexionGestion, lugares.front());
            EXPECT_EQ(a.Acepto(c), k.fin) << mensajes().toStdString();
        }
        EXPECT_EQ(impresiones, 1);
        EXPECT_EQ(filas("CTACLICOMP"), 0) << "never posted by this window before its row";
        EXPECT_EQ(a.Retenido(), !k.otraVentana);
        if (!k.otraVentana) {
            EXPECT_EQ(filas("FACPENDIENTES"), 1);
            // The second Accept repeats the rewrite and the posting, but not the print, which the
            // count of 1 shows.
            Cabecera otra;
            EXPECT_EQ(a.Acepto(otra), FinAceptacion::Registrada) << mensajes().toStdString();
            EXPECT_EQ(impresiones, 1) << "not printed again";
            EXPECT_EQ(filas("CTACLICOMP"), 1);
        }
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
        limpio();
        dialogos.olvido();
    }
}

TEST_P(AceptacionCtaCtePrueba, AVoucherTheFiscalPrinterWouldIssueSaysWhyOnlyCancelIsLeft)
{
    SesionCtaCteClientes s;
    Cabecera c;
    preparo(s, c, "FP");
    // The header passed as the fiscal printer of the first model group's allows it.
    FISCAL::InstaloBuscador([] { return true; });
    ImpresoraFiscalTerminal = true;
    AceptacionCtaCte a(s, {}, {});
    EXPECT_EQ(a.Acepto(c), FinAceptacion::SoloCancelar);
    EXPECT_TRUE(mensajes().contains(QStringLiteral("sólo puede cancelarse")))
        << mensajes().toStdString();
    // The stop comes before any number or pending row exists, so cancelling leaves nothing to
    // undo.
    EXPECT_TRUE(c.numero.isEmpty());
    EXPECT_EQ(filas("FACPENDIENTES"), 0);
    EXPECT_EQ(filas("CTACLICOMP"), 0);
}

TEST_P(AceptacionCtaCtePrueba, TheFiscalPrinterNumbersTheVoucherAndCancelRecordsARefusedOneAnnulled)
{
    using SesionFacturacion::kFiscalAbro;
    using SesionFacturacion::kFiscalAnulo;
    using SesionFacturacion::kFiscalCierro;
    using SesionFacturacion::kFiscalItem;
    // Each operation sent to the printer is recorded as a short text, and the joined texts give
    // the sequence a case expects, such as opening, item and annulment.
    const QString abro = QLatin1String(kFiscalAbro), item = QLatin1String(kFiscalItem),
                  cierro = QLatin1String(kFiscalCierro), anulo = QLatin1String(kFiscalAnulo);
    struct Caso
    {
        const char *nombre;
        // Calls count from 0 in the order opening, item, closing: 1 refuses the item and 2 the
        // closing.
        int rechazada;          // the printer's call refused, from 0; -1 none
        const char *anulado;    // the number the annulment reports
        FinAceptacion cancelar; // what Cancel then does
        QString operaciones;
        bool anulacionRechazada = false; // the first Cancel's annulment refused
    };
    // What Cancel does depends on what the printer has open. After a complete voucher, or a
    // refused opening, there is nothing to annul. After a refused item or closing the document is
    // annulled, and it is recorded when the printer gives it a number.
    const Caso casos[] = {
        {"accepted", -1, "", FinAceptacion::Detenida, abro + item + cierro},
        {"item refused", 1, "000300000078", FinAceptacion::Registrada, abro + item + anulo},
        {"closing refused", 2, "000300000078", FinAceptacion::Registrada,
         abro + item + cierro + anulo},
        {"opening refused: nothing open", 0, "000300000078", FinAceptacion::Detenida, abro},
        {"annulled without a number", 1, "", FinAceptacion::Detenida, abro + item + anulo},
        {"annulment refused: still open, a second Cancel annuls", 1, "000300000078",
         FinAceptacion::Registrada, abro + item + anulo + anulo, true},
    };
    // The blanks around the name show that the text sent to the printer is trimmed, since "Empresa
    // Uno" is expected below. Both settings are put back after the loop.
    const QString empresa =
        std::exchange(DatosGenerales.NombreEmpresa, QStringLiteral("  Empresa Uno  "));
    const QString moneda = std::exchange(DatosGenerales.MonedaLocal, QStringLiteral("Pesos"));
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FP");
        c.vencimiento = c.emision.addDays(30);
        // The total is made up of 100 taxed, 21 VAT, 5 internal taxes and 10 untaxed, which gives
        // 136.
        s.importes.ml[kInternos] = 5;
        s.importes.ml[kNoGravado] = 10;
        s.importes.ml[kTotal] = 136;
        FISCAL::InstaloBuscador([] { return true; });
        ImpresoraFiscalTerminal = true;
        ImpresoraGrabadora impresora;
        impresora.rechazada = k.rechazada;
        impresora.numero = QStringLiteral("000300000077");
        SesionFacturacion::BuffersFiscales buffers;
        // The four lines cover a line with trailing blanks, an empty one, one of blanks and one of
        // 52 characters, longer than the 50 the printer's text takes.
        const std::array<QString, 4> comentario{QStringLiteral("Uno  "), QString(),
                                                QStringLiteral("  "),
                                                QStringLiteral("x").repeated(52)};
        DialogosAceptacion d;
        d.PidoComentarioFiscal = [&] { return comentario; };
        ServiciosAceptacion servicios;
        servicios.ListadoFiscal = [&](SesionCtaCteClientes &ss, Cabecera &cc,
                                      const std::array<QString, 4> &pedido) {
            return ListadoFiscal(ss, cc, QStringLiteral("C"), pedido, buffers, impresora.driver());
        };
        servicios.AnuloFiscal = [&](SesionCtaCteClientes &, Cabecera &cc) {
            // The printer reports the annulled document under a number of its own, so the number
            // is switched before the call. An empty one leaves nothing to record the voucher
            // under.
            impresora.numero = QString::fromLatin1(k.anulado);
            return AnuloFiscal(cc, buffers, impresora.driver());
        };
        AceptacionCtaCte a(s, d, servicios);
        const bool acepta = k.rechazada < 0;
        EXPECT_EQ(a.Acepto(c), acepta ? FinAceptacion::Registrada : FinAceptacion::SoloCancelar)
            << mensajes().toStdString();
        // The header takes the printer's number just when the whole document went through; after a
        // refusal it stays empty.
        EXPECT_EQ(c.numeroS + c.numero, acepta ? QStringLiteral("000300000077") : QString());
        if (k.anulacionRechazada) {
            // Indexes start at 0, so the number of calls made so far is the index of the next one.
            // After opening and item it is 2, and the first annulment is refused; the second has
            // index 3 and passes.
            impresora.rechazada = int(impresora.llamadas.size());
            EXPECT_EQ(a.CanceloFiscal(c), FinAceptacion::SoloCancelar) << mensajes().toStdString();
            EXPECT_EQ(buffers.DocumentoFiscalAbierto,
                      SesionFacturacion::DocumentoFiscal::Comprobante)
                << "still open on the printer";
            EXPECT_EQ(filas("CTACLICOMP"), 0);
            EXPECT_FALSE(a.Retenido());
        }
        // After an accepted voucher this call has to do nothing, and after a refusal it is what
        // annuls the open document. In the refused-annulment case it is the second try.
        EXPECT_EQ(a.CanceloFiscal(c), k.cancelar) << mensajes().toStdString();
        EXPECT_EQ(impresora.operaciones(), k.operaciones);
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
        EXPECT_EQ(leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                      {QStringLiteral("SI091FC0001A")})
                      .toString()
                      .left(8),
                  QStringLiteral("00000041"))
            << "the printer numbers it, not the counter";
        // A voucher is stored either because it was accepted or because its annulment came back
        // with a number; in the remaining cases both tables stay empty.
        const bool registrado = acepta || k.cancelar == FinAceptacion::Registrada;
        EXPECT_EQ(filas("CTACLICOMP"), registrado ? 1 : 0);
        EXPECT_EQ(filas("CTACLI"), registrado ? 1 : 0);
        if (acepta) {
            ASSERT_EQ(impresora.llamadas.size(), 3);
            const auto &abierto = impresora.llamadas[0];
            EXPECT_EQ(abierto.textos[0], QStringLiteral("Empresa Uno"));
            EXPECT_EQ(abierto.textos[1], QStringLiteral("0000001"));
            EXPECT_EQ(abierto.textos[25], QStringLiteral("007"));
            EXPECT_EQ(abierto.textos[26], QStringLiteral("Siete"));
            EXPECT_EQ(abierto.textos[27], QStringLiteral("Pesos"));
            EXPECT_EQ(abierto.textos[28], QStringLiteral("A"));
            EXPECT_EQ(abierto.textos[39], QStringLiteral("Hoja 1 de 1."));
            EXPECT_EQ(abierto.textos[18], c.vencimiento.toString(QStringLiteral("dd/MM/yy")));
            EXPECT_EQ(abierto.datos[1], QStringLiteral("A"));
            EXPECT_EQ(abierto.datos[4], QStringLiteral("FC"));
            const auto &linea = impresora.llamadas[1];
            EXPECT_DOUBLE_EQ(linea.items[2], 1);
            EXPECT_DOUBLE_EQ(linea.items[4], 21);
            EXPECT_DOUBLE_EQ(linea.items[20], 5);
            // The internal taxes as a share of the taxed amount: 5 / 100 = 0.05.
            EXPECT_DOUBLE_EQ(linea.items[22], 0.05);
            // Taxed and untaxed amounts together, 100 + 10, without VAT or internal taxes.
            EXPECT_DOUBLE_EQ(linea.items[23], 110);
            EXPECT_EQ(linea.textos[2], QStringLiteral("."));
            EXPECT_EQ(linea.textos[13], QStringLiteral("Uno  "));
            // The three remaining comment lines travel in one text, each 50 characters wide: the
            // empty and the blank line give 100 blanks, and the line of 52 is cut to 50.
            EXPECT_EQ(linea.textos[19],
                      QString(100, QLatin1Char(' ')) + QStringLiteral("x").repeated(50));
            const auto &cierre = impresora.llamadas[2];
            EXPECT_TRUE(cierre.textos[1].isEmpty()) << "the closing carries no opening text";
            EXPECT_EQ(leo(QStringLiteral("SELECT FISCAL FROM CTACLICOMP")).toString(),
                      QStringLiteral("C"));
            // The stored concept drops the empty and blank lines, trims "Uno  " and keeps all 52
            // characters of the last one, so it is not the text the printer received.
            EXPECT_EQ(leo(QStringLiteral("SELECT CONCEPTO FROM CTACLICOMP")).toString(),
                      QStringLiteral("Uno\r\n") + QStringLiteral("x").repeated(52));
            EXPECT_DOUBLE_EQ(leo(QStringLiteral("SELECT TOTALML FROM CTACLICOMP")).toDouble(), 136);
            EXPECT_FALSE(
                leo(QStringLiteral("SELECT FECANULACION FROM CTACLICOMP")).toDate().isValid());
        } else if (registrado) {
            // The record takes the number the annulment reported, 78, and not the 77 the document
            // would have had. Its amounts are 0 and it is annulled on the issue date.
            EXPECT_EQ(leo(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP")).toString(),
                      QStringLiteral("000300000078"));
            EXPECT_DOUBLE_EQ(leo(QStringLiteral("SELECT TOTALML FROM CTACLICOMP")).toDouble(), 0);
            EXPECT_EQ(leo(QStringLiteral("SELECT FECANULACION FROM CTACLICOMP")).toDate(),
                      c.emision)
                << "recorded annulled";
            EXPECT_EQ(leo(QStringLiteral("SELECT FECANULACION FROM CTACLI")).toDate(), c.emision);
        }
        EXPECT_EQ(buffers.DocumentoFiscalAbierto, SesionFacturacion::DocumentoFiscal::Ninguno);
        limpio();
        dialogos.olvido();
        // The terminal flag and the finder are global, so they are put back before the next case
        // prepares its voucher.
        ImpresoraFiscalTerminal = false;
        FISCAL::InstaloBuscador({});
    }
    DatosGenerales.NombreEmpresa = empresa;
    DatosGenerales.MonedaLocal = moneda;
}

// A concept longer than its column would be numbered and printed and then never posted, every
// later Accept failing alike: it is refused before the number is taken, the fiscal comment
// lines counted with it.
TEST_P(AceptacionCtaCtePrueba, AConceptLongerThanItsColumnIsRefusedBeforeTheNumberIsTaken)
{
    struct Caso
    {
        const char *nombre;
        bool fiscal;                       // issued by the workstation's fiscal printer
        QStringList leyenda;               // the concept dialog's lines
        std::array<QString, 4> comentario; // the fiscal comment's lines
        bool registrado;
        const char *acortar = ""; // the lines the refusal tells to shorten
    };
    // The limit of 60 includes the line break, which takes two characters: 30 + 2 + 30 = 62 is
    // refused and 30 + 2 + 28 = 60 fits.
    const QString treinta = QStringLiteral("x").repeated(30);
    const QString veintiocho = QStringLiteral("y").repeated(28);
    // In the fiscal cases the comment lines are added to the legend. The first has 30 + 2 + 29 =
    // 61, as the empty line and the trailing blanks do not count. In the next one the legend alone
    // fills the 60 and a single "z" goes over, so the message names both groups of lines.
    const Caso casos[] = {
        {"legend over the width", false, {treinta, treinta}, {}, false, "las líneas del Concepto"},
        {"legend at the width", false, {treinta, veintiocho}, {}, true},
        {"fiscal comment over the width",
         true,
         {},
         {treinta, QString(), QStringLiteral("y").repeated(29) + QStringLiteral("   ")},
         false,
         "las líneas del Comentario"},
        {"fiscal legend at the width, its comment over it",
         true,
         {treinta, veintiocho},
         {QStringLiteral("z")},
         false,
         "las líneas del Comentario o las del Concepto"},
        {"fiscal legend over the width alone",
         true,
         {treinta, treinta},
         {},
         false,
         "las líneas del Concepto"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FP");
        if (k.fiscal) {
            FISCAL::InstaloBuscador([] { return true; });
            ImpresoraFiscalTerminal = true;
        }
        ImpresoraGrabadora impresora;
        impresora.numero = QStringLiteral("000300000077");
        SesionFacturacion::BuffersFiscales buffers;
        int impresiones = 0;
        DialogosAceptacion d;
        // Takes the place of the concept dialog: the lines are stored through TomoLeyenda as if
        // typed, and true lets the acceptance go on. An empty list leaves the session's concept
        // untouched.
        d.PidoLeyenda = [&](SesionCtaCteClientes &ss, const Cabecera &) {
            if (!k.leyenda.isEmpty())
                TomoLeyenda(ss, k.leyenda);
            return true;
        };
        d.PidoComentarioFiscal = [&] { return k.comentario; };
        ServiciosAceptacion servicios;
        servicios.Impresion = [&](SesionCtaCteClientes &, Cabecera &) { ++impresiones; };
        servicios.ListadoFiscal = [&](SesionCtaCteClientes &ss, Cabecera &cc,
                                      const std::array<QString, 4> &comentario) {
            return ListadoFiscal(ss, cc, QStringLiteral("C"), comentario, buffers,
                                 impresora.driver());
        };
        AceptacionCtaCte a(s, d, servicios);
        const FinAceptacion fin = a.Acepto(c);
        if (k.registrado) {
            EXPECT_EQ(fin, FinAceptacion::Registrada) << mensajes().toStdString();
            // The accepted case fills the column exactly, which fixes the limit as inclusive.
            EXPECT_EQ(leo(QStringLiteral("SELECT CONCEPTO FROM CTACLICOMP")).toString().size(), 60);
        } else {
            EXPECT_EQ(fin, FinAceptacion::Detenida) << mensajes().toStdString();
            EXPECT_FALSE(a.Retenido());
            // The user is left on the first tab with nothing held, so the lines can be shortened
            // and the voucher accepted again.
            EXPECT_EQ(a.Detencion().pestania, 0);
            EXPECT_TRUE(mensajes().contains(QStringLiteral("no puede superar los 60")))
                << mensajes().toStdString();
            // The message has to name the lines that cause the excess, since shortening the others
            // would not help.
            EXPECT_TRUE(mensajes().contains(QStringLiteral("Acorte ") +
                                            QString::fromUtf8(k.acortar) +
                                            QStringLiteral(" y acepte de nuevo.")))
                << mensajes().toStdString();
            EXPECT_EQ(impresiones, 0);
            EXPECT_TRUE(impresora.operaciones().isEmpty()) << "nothing sent to the printer";
            EXPECT_EQ(filas("FACPENDIENTES"), 0);
            EXPECT_EQ(filas("CTACLICOMP"), 0);
            EXPECT_EQ(leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                          {QStringLiteral("SI091FC0001A")})
                          .toString()
                          .left(8),
                      QStringLiteral("00000041"))
                << "no number taken";
        }
        limpio();
        dialogos.olvido();
        ImpresoraFiscalTerminal = false;
        FISCAL::InstaloBuscador({});
    }
}

TEST_P(AceptacionCtaCtePrueba, TheNumberTakenIsShownWhileItPrintsAndClosedBeforeThePosting)
{
    struct Caso
    {
        const char *nombre, *instalacion;
        bool confirma; // the answer of installation GISP's display
        QString pasos;
    };
    // The steps are logged in one text in the order they happen. Normally the number is shown, the
    // voucher prints and the display closes; installation GISP asks for confirmation first and has
    // no display to close.
    for (const Caso &k :
         {Caso{"shown without waiting", "", true, "muestro 000100000042|imprimo|cierro 0|"},
          Caso{"GISP accepted", "GISP", true, "confirmo 000100000042|imprimo|"},
          Caso{"GISP cancelled", "GISP", false, "confirmo 000100000042|"}}) {
        SCOPED_TRACE(k.nombre);
        // The installation name is changed for this case and put back at its end, because other
        // branches may depend on it.
        const QString nmod = std::exchange(DatosGenerales.NMOD, QString::fromLatin1(k.instalacion));
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FP");
        QString pasos;
        DialogosAceptacion d;
        d.ConfirmoNumero = [&](const Cabecera &cc) {
            pasos += QStringLiteral("confirmo ") + cc.numeroS + cc.numero + QLatin1Char('|');
            return k.confirma;
        };
        d.MuestroNumero = [&](const SesionCtaCteClientes &, const Cabecera &cc) {
            pasos += QStringLiteral("muestro ") + cc.numeroS + cc.numero + QLatin1Char('|');
        };
        d.CierroNumero = [&] {
            // The number of vouchers stored at this moment goes into the log: "cierro 0" proves
            // that the display closes before the posting.
            pasos +=
                QStringLiteral("cierro ") + QString::number(filas("CTACLICOMP")) + QLatin1Char('|');
        };
        ServiciosAceptacion servicios;
        servicios.Impresion = [&](SesionCtaCteClientes &, Cabecera &) {
            pasos += QStringLiteral("imprimo|");
        };
        AceptacionCtaCte a(s, d, servicios);
        EXPECT_EQ(a.Acepto(c), k.confirma ? FinAceptacion::Registrada : FinAceptacion::Detenida)
            << mensajes().toStdString();
        EXPECT_EQ(pasos, k.pasos);
        EXPECT_EQ(filas("CTACLICOMP"), k.confirma ? 1 : 0);
        // On a cancelled display the number was already shown as 42, yet the counter reads 41
        // afterwards, so the next voucher gets 42.
        EXPECT_EQ(leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                      {QStringLiteral("SI091FC0001A")})
                      .toString()
                      .left(8),
                  k.confirma ? QStringLiteral("00000042") : QStringLiteral("00000041"))
            << "a cancelled display gives the number back";
        DatosGenerales.NMOD = nmod;
        limpio();
        dialogos.olvido();
    }
}

TEST_P(AceptacionCtaCtePrueba, AHeldVoucherTakenUpElsewhereKeepsWhatItsAuthorisationAndPrintRead)
{
    SesionCtaCteClientes s;
    Cabecera c;
    preparo(s, c, "FP");
    // These fields are filled by hand with values that differ from their defaults, so that one
    // lost on the way through the text shows up in the comparison.
    s.CondicionIvaAfip = QStringLiteral("01");
    s.NombreProvincia = QStringLiteral("Buenos Aires");
    s.condicion.nombre = QStringLiteral("Cuenta Corriente 30");
    s.condicion.dias = {10, 20, 0};
    s.condicion.porcentajes = {5, 2.5, 0};
    s.NumeroAplicado = QStringLiteral("0001-00000007");
    s.CaiComprobante = QStringLiteral("61234567890123");
    s.MotivoComprobante = QStringLiteral("08");
    // The blank line in the middle must survive, since the printed lines keep their places even
    // though the stored concept leaves blank ones out.
    s.LineasLeyenda = {QStringLiteral("Servicio"), QString(), QStringLiteral("de marzo")};
    // The voucher is turned into text and read back into a second session, the same way a pending
    // row carries it from one window to another.
    const QByteArray texto = ComprobanteEnTexto(s, c);
    SesionCtaCteClientes otra;
    Cabecera otraCabecera;
    ASSERT_TRUE(ComprobanteDeTexto(texto, otra, otraCabecera));
    EXPECT_EQ(otra.CondicionIvaAfip, s.CondicionIvaAfip) << "the authority's condition";
    EXPECT_EQ(otra.NombreProvincia, s.NombreProvincia);
    EXPECT_EQ(otra.condicion.nombre, s.condicion.nombre);
    EXPECT_EQ(otra.condicion.dias, s.condicion.dias) << "the terms printed";
    EXPECT_EQ(otra.condicion.porcentajes, s.condicion.porcentajes);
    EXPECT_EQ(otra.NumeroAplicado, s.NumeroAplicado);
    EXPECT_EQ(otra.CaiComprobante, s.CaiComprobante) << "the applied voucher sent for export";
    EXPECT_EQ(otra.MotivoComprobante, s.MotivoComprobante);
    EXPECT_EQ(otra.LineasLeyenda, s.LineasLeyenda) << "the concept lines, blank ones included";
    EXPECT_EQ(otraCabecera.codigo, c.codigo);
    // A text of another layout is refused whole, never half read.
    EXPECT_FALSE(ComprobanteDeTexto(texto.left(texto.size() / 2), otra, otraCabecera));
}

TEST_P(AceptacionCtaCtePrueba, AVoucherLeftHeldIsTakenUpByTheNextOpening)
{
    const std::vector<int> lugares = escrituras(
        "FP", [] { return DialogosAceptacion{}; }, "INSERT INTO CTACLICOMP");
    ASSERT_FALSE(lugares.empty());
    struct Caso
    {
        const char *nombre;
        bool imprime; // printed: posted by the opening; only numbered: its number given back
    };
    // The state in the pending row decides what the next opening does: a printed voucher is
    // posted, because its paper exists, while one that was just numbered is dropped and its number
    // returned.
    for (const Caso &k : {Caso{"printed", true}, Caso{"only numbered", false}}) {
        SCOPED_TRACE(k.nombre);
        QString numero;
        {
            // The block ends the life of the acceptance, and with it the ownership of the pending
            // row, before the next opening looks for rows without an owner.
            SesionCtaCteClientes s;
            Cabecera c;
            preparo(s, c, "FP");
            AceptacionCtaCte a(s, {}, {});
            if (k.imprime) {
                // Refusing the voucher's insert stops the posting after the print step, so the row
                // stays behind marked as printed.
                ConexionQueFalla falla(*ConexionGestion, lugares.front());
                ASSERT_EQ(a.Acepto(c), FinAceptacion::Retenida) << mensajes().toStdString();
                numero = c.numeroS + c.numero;
            } else {
                // The window went away right after the number was taken with its row.
                Transaccion t(*ConexionGestion);
                QString clave = QStringLiteral("SI091FC0001A");
                int casilla = 1;
                c.numeroS = QStringLiteral("0001");
                c.numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
                numero = c.numeroS + c.numero;
                ComprobantePendiente fila(ComprobantePendiente::CuentaCorriente);
                ComprobantePendiente::Datos datos;
                // The key and the box of the counter are stored with the number, so that the next
                // opening knows which row to give it back to.
                datos.clave = clave;
                datos.casilla = casilla;
                datos.numero = numero;
                datos.codigo = c.codigo;
                // Marks the row as numbered and not yet printed, which is why the next opening
                // gives the number back.
                datos.estado = QStringLiteral("N");
                datos.sesion = ComprobanteEnTexto(s, c);
                ASSERT_TRUE(fila.Escribo(datos, kTitulo));
                ASSERT_TRUE(t.commit());
            }
            ASSERT_EQ(filas("FACPENDIENTES"), 1);
        } // the window closes: its row's owner is gone
        EXPECT_EQ(numero, QStringLiteral("000100000042"));
        dialogos.olvido();
        // The result counts the vouchers posted, so returning a number counts as 0 even though the
        // row is dealt with too.
        EXPECT_EQ(AceptacionCtaCte::ReanudoPendientes(), k.imprime ? 1 : 0);
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
        // The total of 121 is part of the condition because it can have come back only from the
        // voucher's text in the pending row.
        EXPECT_EQ(cuento(QStringLiteral("CTACLICOMP"),
                         {QStringLiteral(" WHERE NROINTERNO=? AND TOTALML=121"), {numero}}),
                  k.imprime ? 1 : 0);
        // Posting keeps the counter at 42; giving the number back lowers it to 41.
        EXPECT_EQ(leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                      {QStringLiteral("SI091FC0001A")})
                      .toString()
                      .left(8),
                  k.imprime ? QStringLiteral("00000042") : QStringLiteral("00000041"));
        if (k.imprime) {
            EXPECT_EQ(mensajes(), QStringLiteral("Se registraron los comprobantes pendientes "
                                                 "000100000042."));
        }
        limpio();
    }
}

TEST_P(AceptacionCtaCtePrueba, TheConceptDialogIsAskedByTheVoucherAndItsCopies)
{
    // Copies of invoices of format A: a mailed one, one not valued, then the valued original.
    const auto copia = [this](const char *orden, const char *valorizada, const char *items,
                              const char *mail) {
        // Place 16 says whether the copy is valued, 19 holds its item lines and 71 whether it goes
        // by mail. The order at the end of the key decides which copy comes first.
        filaTablas(QStringLiteral("SI141FCA") + QLatin1String(orden),
                   filaCodificada({{1, "Copia"}, {16, valorizada}, {19, items}, {71, mail}}));
    };
    struct Caso
    {
        const char *nombre;
        const char *codigo;
        const char *modo;
        std::function<void(AceptacionCtaCtePrueba &)> copias;
        const char *dialogo; // nullptr: none
        int lineas;
    };
    // In the third case copy 01 is passed over because it is mailed and copy 02 because it is not
    // valued, so the lines come from copy 03: "03" gives 3, and not 5 or 4.
    const Caso casos[] = {
        {"an invoice that does not print", "FA", "N", {}, "C", 2},
        {"a receipt asks nothing", "RB", "N", {}, nullptr, 0},
        {"a printed invoice takes its first valued paper copy's lines", "FP", "N",
         [&copia](AceptacionCtaCtePrueba &) {
             copia("01", "S", "05", "S");
             copia("02", "N", "04", " ");
             copia("03", "S", "03", " ");
         },
         "CN", 3},
        {"a printed invoice without a valued copy asks nothing", "FP", "N",
         [&copia](AceptacionCtaCtePrueba &) { copia("01", "N", "04", " "); }, nullptr, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        if (k.copias)
            k.copias(*this);
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, k.codigo, k.modo);
        s.ConceptoLeido = QStringLiteral("Uno\r\nDos");
        const PedidoLeyenda p = LeyendaAPedir(s);
        EXPECT_EQ(p.abre, k.dialogo != nullptr);
        if (p.abre) {
            EXPECT_EQ(p.modo, QLatin1String(k.dialogo));
            EXPECT_EQ(p.lineas, k.lineas);
        }
        // The copies belong to one case, and a valued one left behind would change the answer of
        // the last case.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
    }

    SesionCtaCteClientes s;
    // One call fills two forms of the same text. The list keeps the blank line, for the print, and
    // trims each line; the concept joins just the lines with text, so "Servicio" and "de marzo"
    // end up next to each other.
    TomoLeyenda(s, {QStringLiteral("Servicio  "), QString(), QStringLiteral("de marzo")});
    EXPECT_EQ(s.LineasLeyenda,
              (QStringList{QStringLiteral("Servicio"), QString(), QStringLiteral("de marzo")}));
    EXPECT_EQ(s.ConceptoLeido, QStringLiteral("Servicio\r\nde marzo")) << "blank lines left out";
}

// A code that prints with a format without copy rows would be numbered and posted with nothing
// printed: it is refused before its number is taken, on the code's box; a code that prints
// nothing by design, and the same code once its copies are defined, post.
TEST_P(AceptacionCtaCtePrueba, ACodeWhoseFormatHasNoCopiesIsRefusedBeforeItsNumber)
{
    // Makes sure that format A starts without copies, which is the condition this test is about.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
    int impresiones = 0;
    ServiciosAceptacion servicios;
    servicios.Impresion = [&impresiones](SesionCtaCteClientes &, Cabecera &) { ++impresiones; };
    // The check for missing copies is a service of its own. The other tests leave it out, which is
    // how FP posts there without any copy rows defined.
    servicios.SinCopias = CtaCteClientes::SinCopias;
    // The first eight characters of the row's text are the last number given.
    const auto contador = [this] {
        return leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091FC0001A'"))
            .toString()
            .left(8);
    };
    {
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FP");
        AceptacionCtaCte a(s, {}, servicios);
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Detenida);
        // The stop points to the code's box on the first tab, since choosing another code or
        // defining the copies is what solves it.
        EXPECT_EQ(a.Detencion().pestania, 0);
        EXPECT_EQ(a.Detencion().foco, QStringLiteral("COMCodMov"));
        const auto m = dialogos.mostrados();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.last().texto.startsWith(
            QStringLiteral("El código FP se imprime con el formato A, que no tiene copias")))
            << m.last().texto.toStdString();
        EXPECT_TRUE(c.numero.trimmed().isEmpty());
        EXPECT_EQ(contador(), QStringLiteral("00000041")) << "no number taken";
        EXPECT_EQ(impresiones, 0);
        EXPECT_EQ(filas("CTACLI"), 0);
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
    }
    {
        SCOPED_TRACE("a code without a format");
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FA");
        // FA has no format, so having no copies is right for it and the same check lets it
        // through. Its number comes from the dialog and not from the counter.
        AceptacionCtaCte a(s, numeroTecleado("000100000300"), servicios);
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
        EXPECT_EQ(impresiones, 0);
    }
    {
        SCOPED_TRACE("its copies defined");
        // A single copy row is enough: the same code now prints once and takes number 42.
        filaTablas(QStringLiteral("SI141FCA1"),
                   filaCodificada({{1, "Original"}, {16, "S"}, {19, "05"}, {23, "1"}, {71, "S"}}));
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FP");
        AceptacionCtaCte a(s, {}, servicios);
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
        EXPECT_EQ(impresiones, 1);
        EXPECT_EQ(contador(), QStringLiteral("00000042"));
    }
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
}

// Two workstations accept 500 vouchers each for one customer, numbered from one numbering row:
// every number once, every head equal to its rows, no pending row left, the database sound.
TEST_P(AceptacionCtaCtePrueba, TwoWorkstationsNumberFromOneRowWithoutRepeatingOrSkipping)
{
    constexpr int kPorPuesto = 500;
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    // Both processes are started before either is waited for, so that they run at the same time
    // and compete for the counter row.
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("aceptador_ctacte_de_prueba")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QString::number(kPorPuesto)});
    for (QProcess &p : puestos) {
        // The wait is up to 15 minutes for each process, because the 1000 vouchers take turns on
        // the same row and the same customer.
        ASSERT_TRUE(p.waitForFinished(900000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    const QStringList n = columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP ORDER BY "
                                                 "NROINTERNO"));
    ASSERT_EQ(n.size(), 2 * kPorPuesto);
    // Sorted, the numbers must run without a gap or a repeat from 42: the last of 1000 is 42 + 999
    // = 1041, which is also what the counter must show.
    for (int i = 0; i < n.size(); ++i)
        ASSERT_EQ(n[i], QStringLiteral("0001") + QString::number(42 + i).rightJustified(8, u'0'));
    EXPECT_EQ(filas("CTACLI"), 2 * kPorPuesto);
    // Each voucher is a head applied to nothing, so its balance equals its total; two postings
    // mixing their rows would break that for some of them.
    EXPECT_EQ(cuento(QStringLiteral("CTACLI"),
                     {QStringLiteral(" WHERE SALDOML=TOTALML AND TOTALML=121"), {}}),
              2 * kPorPuesto)
        << "each head's balance is its own row's";
    EXPECT_EQ(filas("AUDITA"), 2 * kPorPuesto);
    EXPECT_EQ(filas("FACPENDIENTES"), 0);
    EXPECT_EQ(leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                  {QStringLiteral("SI091FC0001A")})
                  .toString()
                  .left(8),
              QStringLiteral("00001041"));
    // Each engine is asked to check its own storage after the competing writes.
    if (sqlite) {
        EXPECT_EQ(leo(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    } else {
        ConexionGestion->Execute(
            QStringLiteral("CREATE EXTENSION IF NOT EXISTS amcheck SCHEMA public"));
        // The function raises an error on an index it finds damaged, which would make the query
        // fail. A count above 0 shows that there were indexes to check.
        EXPECT_GT(leo(QStringLiteral(
                          "SELECT COUNT(public.bt_index_parent_check(c.oid, true)) FROM pg_index "
                          "i JOIN pg_class c ON c.oid = i.indexrelid JOIN pg_am a ON a.oid = "
                          "c.relam JOIN pg_namespace n ON n.oid = c.relnamespace WHERE a.amname "
                          "= 'btree' AND n.nspname = current_schema()"))
                      .toInt(),
                  0);
    }
}

// A voucher numbered by the dialog before it is posted (one that does not print): the number a
// used voucher holds is told once the taking has let go, keeps no pending row and is passed
// over by the counter, so that the next Accept is offered the one after it.
TEST_P(AceptacionCtaCtePrueba, ASuggestedNumberFoundUsedIsToldAfterTheTakingAndSkipped)
{
    // The counter will offer 42 next, and this voucher already has it.
    comprobanteDe("0000001", "000100000042", "FA", 10);
    DialogosAceptacion d;
    // Answers as a user who takes the number suggested from the counter, where numeroTecleado
    // types one of its own.
    d.PidoNumero = [](const SesionCtaCteClientes &s, const Cabecera &c, int) {
        return NumeroCtaCteDelContador(s, c);
    };
    SesionCtaCteClientes s;
    Cabecera c;
    preparo(s, c, "FA");
    AceptacionCtaCte a(s, d, {});
    {
        DialogosEnTransaccion vigia(dialogos);
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Detenida);
        // Without a dialog the next check would pass on an empty list, so it is first shown that
        // one appeared.
        EXPECT_FALSE(vigia.enTransaccion.isEmpty()) << "the duplicate is told";
        EXPECT_FALSE(vigia.enTransaccion.contains(true));
    }
    EXPECT_FALSE(a.Retenido());
    EXPECT_EQ(filas("FACPENDIENTES"), 0);
    const auto contador = [this] {
        return leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091FC0001A'"))
            .toString()
            .left(8);
    };
    // The used number is left behind and not returned, so the counter stays at 42 and the next
    // Accept is offered 43.
    EXPECT_EQ(contador(), QStringLiteral("00000042"));
    EXPECT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
    EXPECT_EQ(c.numeroS + c.numero, QStringLiteral("000100000043"));
    EXPECT_EQ(contador(), QStringLiteral("00000043"));
}

// A pre-printed form's number, given after its print, is taken with the pending row that holds
// the printed voucher: a taking that fails leaves the counter as it was and the voucher held as
// printed with the form's number, which the next Accept takes without printing or asking again;
// a number found used is told once the taking has let go and asked again.
TEST_P(AceptacionCtaCtePrueba, APrePrintedFormsNumberIsTakenWithThePendingRowThatHoldsIt)
{
    // With this switch at "N" the forms are pre-printed: the voucher prints first and its number
    // is asked afterwards.
    DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre = QStringLiteral("N");
    std::vector<int> modos;
    const auto dialogo = [&modos] {
        DialogosAceptacion d;
        // Records the mode of each question, so the test can tell how often the number was asked
        // and that it was asked as a form's number, mode 0.
        d.PidoNumero = [&modos](const SesionCtaCteClientes &s, const Cabecera &c, int modo) {
            modos.push_back(modo);
            return NumeroCtaCteDelContador(s, c);
        };
        return d;
    };
    const auto contador = [this] {
        return leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091FC0001A'"))
            .toString()
            .left(8);
    };
    int impresiones = 0;
    ServiciosAceptacion servicios;
    servicios.Impresion = [&impresiones](SesionCtaCteClientes &, Cabecera &) { ++impresiones; };
    {
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FP");
        AceptacionCtaCte a(s, dialogo(), servicios);
        modos.clear();
        // The pending row refused inside the taking.
        ConexionGestion->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
            if (!sentencia.startsWith(QLatin1String("INSERT INTO FACPENDIENTES")))
                return std::nullopt;
            return QSqlError(QStringLiteral("rechazada"), {}, QSqlError::StatementError);
        });
        // The form is already printed when the taking fails, so the voucher is held; a mere stop
        // would lead to a second print.
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Retenida) << mensajes().toStdString();
        ConexionGestion->setInterceptor({});
        EXPECT_TRUE(a.Retenido());
        EXPECT_EQ(contador(), QStringLiteral("00000041")) << "rolled back with the pending row";
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
        Cabecera otra;
        // The second Accept takes number 42 again from what the voucher holds, so the empty header
        // comes back filled.
        EXPECT_EQ(a.Acepto(otra), FinAceptacion::Registrada) << mensajes().toStdString();
        EXPECT_EQ(otra.numeroS + otra.numero, QStringLiteral("000100000042"));
        EXPECT_EQ(impresiones, 1) << "not printed again";
        // One question over two Accepts: the answer given the first time was kept although its
        // taking was rolled back.
        EXPECT_EQ(modos, std::vector<int>{0}) << "the form's number not asked again";
        EXPECT_EQ(contador(), QStringLiteral("00000042"));
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
    }
    // Another voucher already has the next number.
    comprobanteDe("0000001", "000100000043", "FP", 10);
    SesionCtaCteClientes s;
    Cabecera c;
    preparo(s, c, "FP");
    AceptacionCtaCte a(s, dialogo(), servicios);
    modos.clear();
    {
        DialogosEnTransaccion vigia(dialogos);
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
        EXPECT_FALSE(vigia.enTransaccion.isEmpty()) << "the used number is told";
        EXPECT_FALSE(vigia.enTransaccion.contains(true));
    }
    // The first answer, 43, was found used and the second gave 44. Both questions carry mode 0.
    EXPECT_EQ(modos, (std::vector<int>{0, 0}));
    EXPECT_EQ(c.numeroS + c.numero, QStringLiteral("000100000044"));
    // One print for each of the two vouchers: asking the number again does not print the form
    // again.
    EXPECT_EQ(impresiones, 2);
    EXPECT_EQ(contador(), QStringLiteral("00000044"));
}

// A pre-printed form of a voucher that carries a CAI has it asked once, after its number is
// taken: whether the number is taken at once, or the first taking failed and the next Accept takes
// it again.
TEST_P(AceptacionCtaCtePrueba, APrePrintedFormAsksItsCaiOnceItsNumberIsTaken)
{
    struct Caso
    {
        const char *nombre;
        bool tomaFallida; // the first taking refused, the voucher held and accepted again
    };
    const Caso casos[] = {{"taken at once", false}, {"taken again after a failed taking", true}};
    DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre = QStringLiteral("N");
    int cais = 0;
    DialogosAceptacion d;
    // Gives the counter's suggestion without recording the mode, since this test is about the CAI
    // question.
    d.PidoNumero = [](const SesionCtaCteClientes &s, const Cabecera &c, int) {
        return NumeroCtaCteDelContador(s, c);
    };
    d.PidoCai = [&cais](SesionCtaCteClientes &, const Cabecera &c, const QDate &vencimiento) {
        ++cais;
        // The expiry offered to the dialog is the issue date, because none has been read for the
        // voucher.
        EXPECT_EQ(vencimiento, c.emision);
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "FP");
        ASSERT_EQ(s.LetraComprobante, QStringLiteral("A"));
        c.fiscal = QStringLiteral("C");
        // Cleared so that the value found at the end must have been set during the acceptance.
        s.VencimientoCaiLeido = {};
        cais = 0;
        AceptacionCtaCte a(s, d, {});
        if (k.tomaFallida) {
            ConexionGestion->setInterceptor(
                [](const QString &sentencia) -> std::optional<QSqlError> {
                    if (!sentencia.startsWith(QLatin1String("INSERT INTO FACPENDIENTES")))
                        return std::nullopt;
                    return QSqlError(QStringLiteral("rechazada"), {}, QSqlError::StatementError);
                });
            EXPECT_EQ(a.Acepto(c), FinAceptacion::Retenida) << mensajes().toStdString();
            ConexionGestion->setInterceptor({});
            // While the taking is rolled back the form has no number, so asking its CAI at that
            // point would mean asking it twice.
            EXPECT_EQ(cais, 0) << "asked before the form had its number";
        }
        // A copy goes to the final Accept, which serves both cases: in one it is the first Accept
        // and in the other it takes up the held voucher.
        Cabecera registrada = c;
        EXPECT_EQ(a.Acepto(registrada), FinAceptacion::Registrada) << mensajes().toStdString();
        EXPECT_EQ(registrada.numeroS + registrada.numero, QStringLiteral("000100000042"));
        EXPECT_EQ(cais, 1);
        // The dialog stub does not touch the session, so this date was put there by the acceptance
        // itself.
        EXPECT_EQ(s.VencimientoCaiLeido, registrada.emision);
        limpio();
        dialogos.olvido();
    }
}

// A pending row that cannot be owned (its lock file cannot be made) is told before the number
// is taken, never while the counter row is locked, and before anything is printed, in each way a
// voucher is numbered: nothing is raised, and a pre-printed form, not printed, is accepted again.
TEST_P(AceptacionCtaCtePrueba, APendingRowThatCannotBeOwnedIsToldBeforeTheCounterIsLocked)
{
    struct Caso
    {
        const char *nombre;
        const char *codigo;
        const char *variosPre;
    };
    // The three ways a voucher gets its number: from the dialog before posting, directly from the
    // counter, and from the dialog after a pre-printed form comes out.
    const Caso casos[] = {
        {"numbered by the dialog before printing", "FA", "S"},
        {"numbered from the counter", "FP", "S"},
        {"a pre-printed form", "FP", "N"},
    };
    DialogosAceptacion d;
    d.PidoNumero = [](const SesionCtaCteClientes &s, const Cabecera &c, int) {
        return NumeroCtaCteDelContador(s, c);
    };
    int impresiones = 0;
    ServiciosAceptacion servicios;
    servicios.Impresion = [&impresiones](SesionCtaCteClientes &, Cabecera &) { ++impresiones; };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre = QLatin1String(k.variosPre);
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, k.codigo);
        impresiones = 0;
        AceptacionCtaCte a(s, d, servicios);
        {
            // While this object lives the lock file of a pending row cannot be made. The block
            // ends it before the form is accepted again.
            SinCerrojosDePendientes sinCerrojos;
            DialogosEnTransaccion vigia(dialogos);
            EXPECT_EQ(a.Acepto(c), FinAceptacion::Detenida) << mensajes().toStdString();
            EXPECT_TRUE(mensajes().contains(QStringLiteral("No se puede crear el archivo")))
                << mensajes().toStdString();
            // A message shown with the transaction open would hold the counter row, and with it
            // the other workstations, until it was answered.
            EXPECT_FALSE(vigia.enTransaccion.contains(true)) << mensajes().toStdString();
        }
        // For a pre-printed form this matters most: had it been printed before the failure, the
        // paper would exist without a voucher.
        EXPECT_EQ(impresiones, 0);
        EXPECT_EQ(leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091FC0001A'"))
                      .toString()
                      .left(8),
                  QStringLiteral("00000041"));
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
        if (QLatin1String(k.variosPre) == QLatin1String("N")) {
            // Nothing was held after the failure, so the same header goes through from the start:
            // one print and number 42.
            EXPECT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
            EXPECT_EQ(c.numeroS + c.numero, QStringLiteral("000100000042"));
            EXPECT_EQ(impresiones, 1);
        }
        a.Suelto();
        limpio();
        dialogos.olvido();
    }
}

// A workstation ended while it accepts a voucher numbered by the dialog, before printing (a code
// that does not print) or after it (a pre-printed form): inside the taking of its number, with
// the counter raised and the pending row being written, it leaves the counter as it was, and the
// same number is the next one given; ended in its posting, its pending row holds the number and
// the next opening posts it. After each end the counter counts the vouchers posted and the
// numbers the pending rows hold, no more.
TEST_P(AceptacionCtaCtePrueba, AWorkstationEndedWhileNumberingLeavesNoNumberNothingHolds)
{
    // Counts the numbers given since the start, the stored value less 41, so it can be compared
    // directly with the number of rows.
    const auto contador = [this] {
        return leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091FC0001A'"))
                   .toString()
                   .left(8)
                   .toInt() -
               41;
    };
    struct Caso
    {
        const char *nombre;
        const char *codigo;
        bool preimpreso;       // numbered after its print, on a pre-printed form
        const char *sentencia; // where the workstation is ended
        int pendientes;        // the pending rows it leaves
    };
    // Ending at the insert of the pending row falls inside the taking, so the database undoes the
    // raise and no row stays. Ending at its deletion falls inside the posting, after the taking
    // was committed, so one row stays.
    const std::vector<Caso> casos{
        {"inside the taking of the number", "FA", false, "INSERT INTO FACPENDIENTES", 0},
        {"inside the posting", "FA", false, "DELETE FROM FACPENDIENTES", 1},
        {"pre-printed: inside the taking of the number", "FP", true, "INSERT INTO FACPENDIENTES",
         0},
        {"pre-printed: inside the posting", "FP", true, "DELETE FROM FACPENDIENTES", 1},
    };
    std::vector<int> modos;
    DialogosAceptacion d;
    d.PidoNumero = [&modos](const SesionCtaCteClientes &s, const Cabecera &c, int modo) {
        modos.push_back(modo);
        return NumeroCtaCteDelContador(s, c);
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre =
            caso.preimpreso ? QStringLiteral("N") : QStringLiteral("S");
        // The cases do not clean up after themselves, so each one counts from the vouchers the
        // earlier ones left.
        const int antes = filas("CTACLICOMP");
        // The 2 is the number of vouchers the other workstation posts whole before it halts, which
        // is why the count below grows by 2 and the third voucher is the one interrupted.
        QStringList argumentos{GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                                   : QStringLiteral("postgres"),
                               base->archivoSqlite(), QStringLiteral("2"),
                               QLatin1String(caso.sentencia)};
        if (caso.preimpreso)
            argumentos << QStringLiteral("preimpreso");
        // Taken before the process starts, so that the sessions it opens on the server can be told
        // from those already there.
        const SesionesDelServidor::Anotadas sesiones(GetParam());
        QProcess puesto;
        puesto.start(RutasDePrueba::ProgramaVecino(QStringLiteral("aceptador_ctacte_de_prueba")),
                     argumentos);
        ASSERT_TRUE(puesto.waitForStarted());
        // The process writes its line on reaching the chosen statement. Waiting for it makes sure
        // that the end falls at that exact point and not before it.
        while (!puesto.canReadLine())
            ASSERT_TRUE(puesto.waitForReadyRead(60000))
                << puesto.readAllStandardError().toStdString();
        ASSERT_EQ(QString::fromLatin1(puesto.readLine()).trimmed(), QStringLiteral("detenido"));
        // The process is ended while it waits, with its transaction open, so what remains is what
        // the database itself keeps.
        ASSERT_TRUE(sesiones.Mato(puesto));
        EXPECT_EQ(filas("CTACLICOMP"), antes + 2);
        EXPECT_EQ(filas("FACPENDIENTES"), caso.pendientes);
        // The rule of the test: each number given is held either by a posted voucher or by a
        // pending row. In the first case it is 2 + 0 and in the second 5 + 1.
        EXPECT_EQ(contador(), filas("CTACLICOMP") + filas("FACPENDIENTES"));

        // The next opening posts what was left; a new voucher takes the number the ended
        // workstation did not keep.
        EXPECT_EQ(AceptacionCtaCte::ReanudoPendientes(), caso.pendientes)
            << mensajes().toStdString();
        // With no pending row the third number is free again, so a new voucher must get it. In the
        // first case that is 41 + 0 + 3 = 44.
        if (caso.pendientes == 0) {
            SesionCtaCteClientes s;
            Cabecera c;
            preparo(s, c, caso.codigo);
            AceptacionCtaCte a(s, d, {});
            modos.clear();
            ASSERT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
            // The mode follows the kind of voucher: 0 for a pre-printed form and 1 for one
            // numbered before its posting.
            EXPECT_EQ(modos, std::vector<int>{caso.preimpreso ? 0 : 1});
            EXPECT_EQ(c.numeroS + c.numero,
                      QStringLiteral("0001") +
                          QString::number(41 + antes + 3).rightJustified(8, u'0'));
        }
        EXPECT_EQ(filas("CTACLICOMP"), antes + 3);
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
        EXPECT_EQ(contador(), filas("CTACLICOMP"));
    }
}

TMOX_MOTORES_DE_PRUEBA(AceptacionCtaCtePrueba);

// A posting the server gives up for another workstation's (a deadlock; SQLite's transactions take
// the whole database at their begin, so only the server has them) is made again from the
// beginning: given up once, the voucher is posted under its one number; at every attempt, it
// stays held with nothing written, the program going on, and the next Accept posts it.
class InterbloqueoCtaCte : public AceptacionCtaCtePrueba
{
protected:
    // The voucher's insert refused as a deadlock its first `rechazos` times; how many times it
    // ran.
    FinAceptacion acepto(AceptacionCtaCte &a, Cabecera &c, int rechazos, int &corridas)
    {
        corridas = 0;
        ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
            // The counter goes up just for the voucher's insert, because the second half is not
            // evaluated when the first already holds. With one refusal allowed, run 1 is refused
            // and run 2 goes through, leaving the count at 2.
            if (!s.startsWith(QLatin1String("INSERT INTO CTACLICOMP")) || ++corridas > rechazos)
                return std::nullopt;
            // 40P01 is the code PostgreSQL gives to a deadlock, and it sets this error apart from
            // a plain refusal, which is not tried again.
            return QSqlError(QStringLiteral("deadlock detected"),
                             QStringLiteral("deadlock detected"), QSqlError::StatementError,
                             QStringLiteral("40P01"));
        });
        const FinAceptacion fin = a.Acepto(c);
        // Removed before returning, since the function kept by the connection refers to this
        // call's own parameters.
        ConexionGestion->setInterceptor({});
        return fin;
    }
};

TEST_P(InterbloqueoCtaCte, AVoucherGivenUpForADeadlockIsPostedAgainUnderItsOneNumber)
{
    SesionCtaCteClientes s;
    Cabecera c;
    preparo(s, c, "FP");
    AceptacionCtaCte a(s, {}, {});
    int corridas = 0;
    EXPECT_EQ(acepto(a, c, 1, corridas), FinAceptacion::Registrada) << mensajes().toStdString();
    // Two runs of the insert and one voucher: the first attempt was undone completely before the
    // second began.
    EXPECT_EQ(corridas, 2);
    EXPECT_EQ(filas("CTACLICOMP"), 1);
    EXPECT_EQ(filas("CTACLI"), 1);
    EXPECT_EQ(filas("FACPENDIENTES"), 0);
    EXPECT_FALSE(mensajes().contains(QStringLiteral("no se registró")));
    limpio();

    SesionCtaCteClientes otra;
    Cabecera k;
    preparo(otra, k, "FP");
    AceptacionCtaCte b(otra, {}, {});
    // Three refusals use up the attempts, as the count of 3 shows: the posting gives up and leaves
    // the voucher held.
    EXPECT_EQ(acepto(b, k, 3, corridas), FinAceptacion::Retenida);
    EXPECT_EQ(corridas, 3);
    EXPECT_TRUE(finales.isEmpty()) << "the program goes on";
    for (const char *t : {"CTACLICOMP", "CTACLI", "AUDITA"})
        EXPECT_EQ(filas(t), 0) << t;
    // The pending row was committed with the number before the posting began, so undoing the
    // attempts does not remove it.
    EXPECT_EQ(filas("FACPENDIENTES"), 1);
    const QString numero = k.numeroS + k.numero;
    Cabecera siguiente;
    // The interceptor is gone by now, so the held voucher posts under the number it had.
    EXPECT_EQ(b.Acepto(siguiente), FinAceptacion::Registrada) << mensajes().toStdString();
    EXPECT_EQ(siguiente.numeroS + siguiente.numero, numero) << "no second number";
    EXPECT_EQ(filas("CTACLICOMP"), 1);
    EXPECT_EQ(filas("FACPENDIENTES"), 0);
}

INSTANTIATE_TEST_SUITE_P(, InterbloqueoCtaCte, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

class BloqueoNumeracionCtaCte : public AceptacionCtaCtePrueba
{
};

// A credit note numbered on the invoices' row, as single numbering resolves it: its posting
// waits for that row while another workstation holds it, rather than locking the note's own
// row, which does not exist and would serialize nothing; so does its posting by the next
// opening, once the window that numbered it is gone.
TEST_P(BloqueoNumeracionCtaCte, ThePostingLocksTheRowTheDialogRaised)
{
    DatosGenerales.VariosUnicaDefecto = DatosGenerales.VariosUnica = QStringLiteral("S");
    // A guard puts the switches back even when an ASSERT leaves the test early.
    const auto unica = qScopeGuard(
        [] { DatosGenerales.VariosUnicaDefecto = DatosGenerales.VariosUnica = QString(); });
    const auto numeroDeFacturas = [] {
        DialogosAceptacion d;
        // Takes the number from the invoices' row, kind FC and letter A, although the voucher is a
        // credit note. The counter that was raised goes back with the answer, so the posting knows
        // which row to lock.
        d.PidoNumero = [](const SesionCtaCteClientes &, const Cabecera &c, int) {
            const auto e =
                NumeroDelContador(QStringLiteral("FC"), c.nroRealS, QStringLiteral("A"), 1);
            return e ? std::optional<DialogosAceptacion::NumeroElegido>{{e->sucursal + e->numero,
                                                                         {},
                                                                         *e}}
                     : std::nullopt;
        };
        return d;
    };
    const std::vector<int> lugares = escrituras("NN", numeroDeFacturas, "INSERT INTO CTACLICOMP");
    ASSERT_FALSE(lugares.empty());
    for (const bool reanudado : {false, true}) {
        SCOPED_TRACE(reanudado ? "taken up by the next opening" : "by the window that numbered it");
        SesionCtaCteClientes s;
        Cabecera c;
        preparo(s, c, "NN");
        // Kept behind a pointer so that the second round can destroy it, as closing the window
        // does, and leave the pending row without an owner.
        auto a = std::make_unique<AceptacionCtaCte>(s, numeroDeFacturas(), ServiciosAceptacion{});
        {
            // Numbered, then held: its posting fails at the voucher's write.
            ConexionQueFalla falla(*ConexionGestion, lugares.front());
            ASSERT_EQ(a->Acepto(c), FinAceptacion::Retenida);
        }
        if (reanudado)
            a.reset(); // its window closed
        bool registrado = false;
        bool sostenida = false;
        // Another session holds the invoices' row while the posting runs. The result says whether
        // the posting waited for it, and sostenida whether the row was really held; without the
        // latter a wait would prove nothing.
        EXPECT_TRUE(EsperaLaFila(
            *base, QStringLiteral("SI091FC0001A"),
            [&] {
                // The same lambda serves both rounds: with the window alive the held voucher is
                // accepted again, and otherwise the next opening must post exactly one.
                registrado = a ? a->Acepto(c) == FinAceptacion::Registrada
                               : AceptacionCtaCte::ReanudoPendientes() == 1;
            },
            sostenida))
            << "the posting waited for the invoices' row";
        ASSERT_TRUE(sostenida);
        EXPECT_TRUE(registrado) << mensajes().toStdString();
        EXPECT_EQ(filas("CTACLICOMP"), 1);
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
        limpio();
        dialogos.olvido();
    }
}

// Only a server that holds row locks lets a posting wait for one row: SQLite's transaction
// holds the whole database from its begin.
INSTANTIATE_TEST_SUITE_P(, BloqueoNumeracionCtaCte, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// Vouchers of the electronic branch 0002, authorised by the test's tax-authority service.
class AutorizacionCtaCtePrueba : public AceptacionCtaCtePrueba
{
protected:
    void SetUp() override
    {
        AceptacionCtaCtePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The service runs inside the test and answers as each case orders, so no request has to
        // leave the machine.
        servidor = std::make_unique<ServidorAfip>(m_dir.path());
        ASSERT_FALSE(servidor->direccion().isEmpty());
        servidor->apunto(3); // a silent service is given up soon
        DatosGenerales.UsarWS = QStringLiteral("S");
        ServidorAfip::firmoEnLaEmpresa();
        // The customer gets an address for electronic vouchers and a tax number, data that the
        // tests of this fixture count on for their authorised invoices.
        ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                               "('0000001','FE','fe@cliente.com.ar')"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET CUIT='20-12345678-6'"));
        // The electronic branch has a counter of its own that starts at 0, so its first voucher is
        // 000200000001.
        filaTablas(QStringLiteral("SI091FC0002A"), QStringLiteral("00000000"));
    }
    void TearDown() override
    {
        servidor.reset();
        // The access ticket is kept outside the fixture, so it is dropped together with the
        // service that issued it; the next test starts another one.
        AFIPWS::DescartoTicket();
        DatosGenerales.UsarWS.clear();
        AceptacionCtaCtePrueba::TearDown();
    }
    // A new invoice of the code (FP unless told) on the electronic branch, accepted by
    // "C&ontinuar".
    void electronica(SesionCtaCteClientes &s, Cabecera &c, const char *codigo = "FP")
    {
        s.ModoOperacion = QStringLiteral("N");
        s.CamposLimpio(c);
        c.cliente = QStringLiteral("0000001");
        c.codigo = QLatin1String(codigo);
        c.sucursal = QStringLiteral("0002");
        c.vendedor = QStringLiteral("007");
        ASSERT_TRUE(s.Continuar(c).aceptada) << mensajes().toStdString();
        // Makes sure that the branch was recognised as electronic; otherwise the voucher would
        // follow the ordinary path and the test would check nothing of the authorisation.
        ASSERT_TRUE(s.SucursalElectronica);
        c.operacion = QStringLiteral("01");
        c.cotizacion = s.importes.cotizacion = 0;
        s.importes.ml = {};
        s.importes.me = {};
        s.importes.ml[kGravado] = 100;
        s.importes.ml[kIva] = 21;
        s.importes.ml[kTotal] = 121;
        s.importes.comprobanteLeido = true;
    }
    QString contadorElectronico()
    {
        return leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                   {QStringLiteral("SI091FC0002A")})
            .toString()
            .left(8);
    }
    // Counts the requests received so far, so a test compares it before and after a step and not
    // with a fixed value.
    int pedidosAfip() { return int(servidor->pedidosA(QStringLiteral("/wsfe/")).size()); }
    std::unique_ptr<ServidorAfip> servidor;
};

TEST_P(AutorizacionCtaCtePrueba, OnlyARefusalGivesTheNumberBackAndAnUnansweredOneIsAskedAgain)
{
    struct Caso
    {
        const char *nombre;
        const char *respuesta;
        FinAceptacion fin;
        const char *contador;
    };
    // The counter runs on through the three cases: the first takes 1, the second takes 2 and keeps
    // it because the service may have authorised it, and the third takes 3 and gives it back,
    // leaving 2.
    const Caso casos[] = {
        {"authorised", "A", FinAceptacion::Registrada, "00000001"},
        {"answer lost", "silencio_tras_proceso", FinAceptacion::Retenida, "00000002"},
        {"refused: the next voucher takes the number", "R", FinAceptacion::Detenida, "00000002"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        servidor->ordeno({{"wsfe", QLatin1String(k.respuesta)}});
        SesionCtaCteClientes s;
        Cabecera c;
        electronica(s, c);
        int impresiones = 0;
        ServiciosAceptacion servicios;
        servicios.Impresion = [&impresiones](SesionCtaCteClientes &, Cabecera &) { ++impresiones; };
        AceptacionCtaCte a(s, {}, servicios);
        EXPECT_EQ(a.Acepto(c), k.fin) << mensajes().toStdString();
        EXPECT_EQ(contadorElectronico(), QLatin1String(k.contador));
        // An unanswered or refused request leads to no print, since the paper carries the
        // authorisation code.
        EXPECT_EQ(impresiones, k.fin == FinAceptacion::Registrada ? 1 : 0)
            << "printed only once authorised";
        if (k.fin == FinAceptacion::Registrada) {
            // The barcode printed: the company, type, branch, code and its expiry, and a check
            // digit; an expiry the routine cannot read would leave none, after a message.
            EXPECT_EQ(s.ControlComprobante.size(), 40) << s.ControlComprobante.toStdString();
            // The first 39 characters end with the code and the expiry written as year, month and
            // day; the last one is the check digit.
            EXPECT_TRUE(s.ControlComprobante.left(39).endsWith(
                s.CaiLeido + s.VencimientoCaiLeido.toString(QStringLiteral("yyyyMMdd"))));
            EXPECT_FALSE(mensajes().contains(QStringLiteral("Inexistente")))
                << mensajes().toStdString();
        }
        if (k.fin == FinAceptacion::Retenida) {
            EXPECT_EQ(filas("FACPENDIENTES"), 1);
            const int antes = pedidosAfip();
            // Clears the order to stay silent, so the repeated request gets its answer.
            servidor->ordeno({});
            Cabecera otra;
            EXPECT_EQ(a.Acepto(otra), FinAceptacion::Registrada) << mensajes().toStdString();
            EXPECT_EQ(otra.numeroS + otra.numero, QStringLiteral("000200000002"));
            // The held voucher asks again under number 2 and takes no new one, which costs exactly
            // one more request.
            EXPECT_EQ(pedidosAfip(), antes + 1) << "asked once more for the same number";
            EXPECT_EQ(impresiones, 1);
        }
        EXPECT_EQ(filas("FACPENDIENTES"), 0);
        dialogos.olvido();
    }
    // The authorised voucher and the one that was first unanswered; the refused one leaves no row.
    EXPECT_EQ(cuento(QStringLiteral("CTACLICOMP"),
                     {QStringLiteral(" WHERE LENGTH(CAI)=14 AND VTOCAI IS NOT NULL"), {}}),
              2);
}

// A number chosen in the dialog for a voucher that does not print is registered for its
// authorisation in the taking: a registration refused rolls the taking back, so that no number
// is raised without it, and is told, and offered by mail, once the taking has let go.
TEST_P(AutorizacionCtaCtePrueba, ARegistrationRefusedInsideTheTakingRaisesNoNumber)
{
    DialogosAceptacion d;
    d.PidoNumero = [](const SesionCtaCteClientes &s, const Cabecera &c, int) {
        return NumeroCtaCteDelContador(s, c);
    };
    SesionCtaCteClientes s;
    Cabecera c;
    electronica(s, c, "FA");
    AceptacionCtaCte a(s, d, {});
    // Refuses the registration by its first words while the taking of the number is still open.
    ConexionGestion->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        if (!sentencia.startsWith(QLatin1String("INSERT INTO AFIPWSFE")))
            return std::nullopt;
        return QSqlError(QStringLiteral("registro rechazado"), {}, QSqlError::StatementError);
    });
    // The answers are used in the order the dialogs appear: first the error message, then the
    // offer to send it by mail.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No); // the error not sent by mail
    {
        DialogosEnTransaccion vigia(dialogos);
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Detenida) << mensajes().toStdString();
        EXPECT_TRUE(mensajes().contains(QStringLiteral("registro rechazado")))
            << mensajes().toStdString();
        EXPECT_FALSE(vigia.enTransaccion.contains(true)) << mensajes().toStdString();
    }
    // Offered by mail as any failed statement is.
    EXPECT_EQ(dialogos.titulos(), (QStringList{QStringLiteral("Registro del Comprobante"),
                                               QStringLiteral("Enviar el error por Mail")}));
    ConexionGestion->setInterceptor({});
    // Nothing was authorised or printed, so the voucher is not held. The counter and the three
    // tables are as they were before the Accept.
    EXPECT_FALSE(a.Retenido());
    EXPECT_EQ(contadorElectronico(), QStringLiteral("00000000"));
    EXPECT_EQ(filas("FACPENDIENTES"), 0);
    EXPECT_EQ(filas("AFIPWSFE"), 0);
    EXPECT_EQ(filas("CTACLICOMP"), 0);
    // Accepted again, the same number is taken with its registration.
    dialogos.olvido();
    // The same header goes through once the registration is accepted, and it gets the number the
    // failed taking had not used up.
    EXPECT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
    EXPECT_EQ(c.numeroS + c.numero, QStringLiteral("000200000001"));
    EXPECT_EQ(contadorElectronico(), QStringLiteral("00000001"));
    EXPECT_EQ(filas("AFIPWSFE"), 1);
}

TEST_P(AutorizacionCtaCtePrueba, NoRequestLeavesBeforeThePendingRowSaysAsked)
{
    // Where the rewrite to "asked" falls in a voucher's run, counted on a second voucher so
    // that the first's one-time statements do not shift it.
    int lugar = 0;
    for (int vez = 0; vez < 2; ++vez) {
        SesionCtaCteClientes s;
        Cabecera c;
        electronica(s, c);
        AceptacionCtaCte a(s, {}, {});
        ConexionQueFalla contador(*ConexionGestion, 1 << 30);
        ASSERT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
        const QStringList &t = contador.sentencias();
        // Takes the first rewrite of the pending row in the second voucher's run; the first run is
        // there just to get the one-time statements out of the way.
        for (int i = 0; i < t.size() && lugar == 0 && vez == 1; ++i)
            if (t[i].trimmed().startsWith(QLatin1String("UPDATE FACPENDIENTES")))
                lugar = i + 1;
    }
    ASSERT_GT(lugar, 0);
    dialogos.olvido();
    SesionCtaCteClientes s;
    Cabecera c;
    electronica(s, c);
    AceptacionCtaCte a(s, {}, {});
    // The two vouchers used for counting already made their requests, so the comparison starts
    // from here.
    const int antes = pedidosAfip();
    {
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Retenida) << mensajes().toStdString();
        ASSERT_TRUE(falla.fallo());
    }
    // Had the request gone out before the row said so, a workstation that ended at this point
    // would leave a number perhaps authorised with no trace of it.
    EXPECT_EQ(pedidosAfip(), antes) << "not asked while the row does not say so";
    EXPECT_TRUE(a.Retenido());
    EXPECT_EQ(filas("FACPENDIENTES"), 1);
    Cabecera otra;
    EXPECT_EQ(a.Acepto(otra), FinAceptacion::Registrada) << mensajes().toStdString();
    // The two counting vouchers took 1 and 2, so this one holds 3 and keeps it through the second
    // Accept.
    EXPECT_EQ(otra.numeroS + otra.numero, QStringLiteral("000200000003")) << "its number kept";
    EXPECT_EQ(pedidosAfip(), antes + 1);
    EXPECT_EQ(filas("FACPENDIENTES"), 0);
}

TEST_P(AutorizacionCtaCtePrueba, AnExportVoucherSendsItsCurrencyTotalAndConceptLines)
{
    // Customer 0000002 pays from abroad (letter E) in dollars; branch 0003 issues its vouchers.
    cliente("0000002", "05");
    ejecuto(QStringLiteral("UPDATE CLIENTES SET MONEDAEXPORTACION='DOL',CODPAIS='212',"
                           "CUIT='55000002-1' WHERE NUMERO='0000002'"));
    ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                           "('0000002','FE','fe@exterior.com')"));
    filaTablas(QStringLiteral("SI091FC0003E"), QStringLiteral("00000000"));
    struct Caso
    {
        const char *nombre;
        const char *origen;
        const char *concepto;
        QString moneda, total;
        QStringList items; // description and total of each item sent
    };
    // The total travels in the currency of origin: 121 in PES, or 12.1 in DOL at a rate of 10.
    // With two concept lines the first item carries the whole total and the second 0, so the items
    // still add up to it.
    const Caso casos[] = {
        {"in local currency, no concept",
         "L",
         "",
         QStringLiteral("PES"),
         AFIPWS::Importe(121),
         {QString(), AFIPWS::Importe(121)}},
        {"in foreign currency, two concept lines",
         "E",
         "Servicio\r\nde marzo",
         QStringLiteral("DOL"),
         AFIPWS::Importe(12.1),
         {QStringLiteral("Servicio"), AFIPWS::Importe(12.1), QStringLiteral("de marzo"),
          AFIPWS::Importe(0)}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        servidor->ordeno({{"wsfex", QStringLiteral("A")}});
        // The service keeps the requests of the earlier cases, so the new one is recognised by the
        // growth in the count.
        const int antes = int(servidor->pedidosA(QStringLiteral("/wsfex/")).size());
        SesionCtaCteClientes s;
        Cabecera c;
        s.ModoOperacion = QStringLiteral("N");
        s.CamposLimpio(c);
        c.cliente = QStringLiteral("0000002");
        c.codigo = QStringLiteral("FP");
        c.sucursal = QStringLiteral("0003");
        c.vendedor = QStringLiteral("007");
        ASSERT_TRUE(s.Continuar(c).aceptada) << mensajes().toStdString();
        ASSERT_TRUE(s.SucursalElectronica);
        // The letter depends on the customer's tax condition; E is what makes this an export
        // voucher and sends it to the other service.
        ASSERT_EQ(c.letra, QStringLiteral("E"));
        c.operacion = QStringLiteral("01");
        // The currency of origin and the rate are written both in the header and in the amounts,
        // since the acceptance works with the two.
        c.monedaOrigen = s.importes.monedaOrigen = QString::fromLatin1(k.origen);
        c.cotizacion = s.importes.cotizacion = 10;
        c.tipoExportacion = QStringLiteral("2");
        c.incoterms = QStringLiteral("FOB");
        s.importes.ml = {};
        s.importes.me = {};
        s.importes.ml[kNoGravado] = 121;
        s.importes.ml[kTotal] = 121;
        s.importes.me[kNoGravado] = 12.1;
        s.importes.me[kTotal] = 12.1;
        s.importes.comprobanteLeido = true;
        s.ConceptoLeido = QString::fromLatin1(k.concepto);
        dialogos.olvido();
        AceptacionCtaCte a(s, {}, {});
        EXPECT_EQ(a.Acepto(c), FinAceptacion::Registrada) << mensajes().toStdString();
        const QStringList pedidos = servidor->pedidosA(QStringLiteral("/wsfex/"));
        ASSERT_EQ(pedidos.size(), antes + 1);
        QXmlStreamReader x(pedidos.back());
        QString moneda, total;
        QStringList items;
        // The reader gives false at each closing tag, and the loop goes on until the document
        // ends, so elements are found at any depth. Descriptions and item totals go into one list
        // in the order they come, which is the order the case lists them in.
        while (!x.atEnd()) {
            if (!x.readNextStartElement())
                continue;
            const QString n = x.name().toString();
            if (n == QLatin1String("Moneda_Id"))
                moneda = x.readElementText();
            else if (n == QLatin1String("Imp_total"))
                total = x.readElementText();
            else if (n == QLatin1String("Pro_ds") || n == QLatin1String("Pro_total_item"))
                items << x.readElementText();
            else if (n == QLatin1String("Pro_umed")) {
                EXPECT_EQ(x.readElementText(), QStringLiteral("0"));
            }
        }
        EXPECT_EQ(moneda, k.moneda);
        EXPECT_EQ(total, k.total);
        EXPECT_EQ(items, k.items);
        // One authorised voucher for the export customer. The count holds in both rounds because
        // limpio empties the table after each.
        EXPECT_EQ(cuento(QStringLiteral("CTACLICOMP"),
                         {QStringLiteral(" WHERE CLIENTE='0000002' AND LENGTH(CAI)=14"), {}}),
                  1);
        EXPECT_FALSE(mensajes().contains(QStringLiteral("Inexistente")))
            << mensajes().toStdString();
        limpio();
    }
}

TMOX_MOTORES_DE_PRUEBA(AutorizacionCtaCtePrueba);

} // namespace
