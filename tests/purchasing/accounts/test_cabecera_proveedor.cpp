// The header of a supplier voucher being entered: the voucher type its code names, the CAI bar
// code, the purchase condition and its due date, the day's exchange rate, the letter of the
// supplier's tax code and what "C&ontinuar" opens or refuses.

#include "AjustesProveedor.h"
#include "CabeceraProveedor.h"
#include "ClsProveedo.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesNumeros.h"
#include "TextosDePrueba.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace CtaCteProveedores;
using RutinasGenerales::ConviertoNumero;

// A FUNCION of 100 blanks with the texts put at their 1-based positions.
QString funcionCon(std::initializer_list<std::pair<int, const char *>> campos)
{
    // Positions the caller leaves out stay blank, so a missing field reads as blanks and not as a
    // shorter text.
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        // Decoded first so that size() counts characters and not bytes: an accented letter takes
        // one position, as in the table.
        const QString t = QString::fromUtf8(texto);
        // The text overwrites as many blanks as it is long, so the later fields keep their places:
        // {16, "RF"} lands on indexes 15 and 16. Overlapping fields would leave the later one
        // standing.
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

TEST(CabeceraProveedorSinBase, ABarCodeGivesTheCaiItsDueDateAndTheBranch)
{
    struct Caso
    {
        const char *texto;
        // False when the text is not taken as a bar code. The cai still carries something then:
        // the 35-character row comes back as its first 22 characters, the padded row as its 14
        // digits without the blanks.
        bool leido;
        // An empty vencimiento beside a true leido is a code cut inside its date: 36 characters
        // leave only 20260 after the CAI, so the CAI and the branch are given and the date is not.
        // One character less and nothing is split.
        const char *cai, *vencimiento, *sucursal;
    } casos[] = {
        // Tax number (11), voucher type (2), branch 0003, CAI (14), due date 2026-07-31, check.
        {"3071234567801000312345678901234202607319", true, "12345678901234", "31/07/2026", "0003"},
        {"307123456780100031234567890123420260731", true, "12345678901234", "31/07/2026", "0003"},
        {"307123456780100031234567890123420260", true, "12345678901234", "", "0003"},
        {"30712345678010003123456789012342026", false, "3071234567801000312345", "", ""},
        {"  61234567890123  ", false, "61234567890123", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const CodigoBarrasCAI r = LeoCodigoBarrasCAI(QString::fromLatin1(c.texto));
        EXPECT_EQ(r.leido, c.leido);
        EXPECT_EQ(r.cai, QString::fromLatin1(c.cai));
        EXPECT_EQ(r.vencimiento, QString::fromLatin1(c.vencimiento));
        EXPECT_EQ(r.sucursal, QString::fromLatin1(c.sucursal));
    }
}

TEST(CabeceraProveedorSinBase, LettersNumbersAndDatesFollowTheirRules)
{
    // The last two rows are not letters of the list; they fall back on index 0, the same as A.
    const std::pair<const char *, int> letras[] = {{"A", 0}, {"B", 1}, {"C", 2}, {"E", 3},
                                                   {"Z", 4}, {"M", 5}, {"X", 0}, {"", 0}};
    for (const auto &[letra, indice] : letras) {
        EXPECT_EQ(IndiceLetra(QString::fromLatin1(letra)), indice) << letra;
        // X and the empty text cannot make the way back: index 0 gives A, not what went in.
        if (*letra != 'X' && *letra != '\0') {
            EXPECT_EQ(LetraDeIndice(indice), QString::fromLatin1(letra));
        }
    }
    // The last argument only decides what an empty text gives: nothing, or a full width of zeros.
    // A text longer than the width comes back whole, never cut, as 123456 does with width 4.
    EXPECT_EQ(RellenoCeros(QStringLiteral("12"), 4, false), QStringLiteral("0012"));
    EXPECT_EQ(RellenoCeros(QString(), 4, false), QString());
    EXPECT_EQ(RellenoCeros(QString(), 4, true), QStringLiteral("0000"));
    EXPECT_EQ(RellenoCeros(QStringLiteral("123456"), 4, true), QStringLiteral("123456"));

    // Chosen late in December so that the sums cross the year: ten days give 4 January 2027, and
    // the 30 days of the condition further down give 24 January.
    const QDate emision(2026, 12, 25);
    EXPECT_EQ(VencimientoCAIElectronico(QStringLiteral("E"), emision), QDate(2027, 1, 4));
    EXPECT_FALSE(VencimientoCAIElectronico(QStringLiteral("N"), emision).isValid());

    // A condition whose due date is the base never moves the typed date.
    CondicionCompra base;
    // The base mark wins over the days: with 30 days also set, the typed date still comes back,
    // even when the emission moves five days.
    base.vencimientoBase = QStringLiteral("S");
    base.dias = 30;
    const QDate tecleado(2026, 1, 2);
    EXPECT_EQ(CalculaFecVto(base, true, emision, tecleado), tecleado);
    EXPECT_EQ(CalculaFecVto(base, true, emision.addDays(5), tecleado), tecleado);
    CondicionCompra plazo;
    plazo.dias = 30;
    EXPECT_EQ(CalculaFecVto(plazo, true, emision, tecleado), QDate(2027, 1, 24));
    // With the flag false the term is not applied and the typed date is not kept either: the due
    // date is the emission itself.
    EXPECT_EQ(CalculaFecVto(plazo, false, emision, tecleado), emision);

    // The second text decides only for FP, where zeros say yes and 00000001 says no. An OP says
    // yes with 00000001 too.
    EXPECT_TRUE(TomaCotizacion(QStringLiteral("OP"), QStringLiteral("00000001")));
    EXPECT_TRUE(TomaCotizacion(QStringLiteral("FP"), QStringLiteral("00000000")));
    EXPECT_FALSE(TomaCotizacion(QStringLiteral("FP"), QStringLiteral("00000001")));
}

// Installation "KEMA"'s aid: only a head voucher of code "03" asks, and the net follows from the
// VAT of the amount and percentage answered, each rounded to the amount decimals.
TEST(CabeceraProveedorSinBase, TheAssistedTaxedNetComesFromTheVatOfTheAnsweredAmount)
{
    const qint16 antes = DatosGenerales.DecimalImporte;
    // The rounding under test reads this global; the 100.05 expected below holds only with two
    // decimals.
    DatosGenerales.DecimalImporte = 2;
    const struct
    {
        const char *nombre, *codigo, *aplicado;
        // The first rate as a fraction, while the percentage answered is typed as 21. Row two: 21
        // % of 100.03 is 21.0063, rounded to 21.01; divided by 0.21 it gives 100.0476, so 100.05.
        // Without the first rounding it would come back as 100.03. A rate of 0 gives a net of 0
        // and no division.
        double tasa;
        // One entry for each question in the order asked; nullopt stands for a question cancelled.
        std::vector<std::optional<QString>> respuestas;
        // No value means that the aid leaves the net alone, which is not the same as a net of 0.
        std::optional<double> neto;
        // How many questions were asked. 0 shows that the code and the applied number are looked
        // at before asking; 1 shows that cancelling the amount skips the percentage.
        qsizetype preguntas;
    } casos[] = {
        {"the VAT over the first rate", "03", "00000000", 0.21, {"1000", "21"}, 1000, 2},
        {"the VAT rounded first", "03", "00000000", 0.21, {"100.03", "21"}, 100.05, 2},
        {"no first rate", "03", "00000000", 0, {"1000", "21"}, 0, 2},
        {"another code", "01", "00000000", 0.21, {"1000", "21"}, std::nullopt, 0},
        {"an applied voucher", "03", "00000001", 0.21, {"1000", "21"}, std::nullopt, 0},
        {"the amount cancelled", "03", "00000000", 0.21, {std::nullopt}, std::nullopt, 1},
        {"the percentage cancelled", "03", "00000000", 0.21, {"1000", std::nullopt},
         std::nullopt, 2},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Made anew for each row, so the questions counted are this row's and no unused answer
        // passes to the next.
        TextosDePrueba textos;
        // The rows are written with a point and read with the C locale, so the table means the
        // same where the decimal mark is a comma.
        for (const auto &r : caso.respuestas)
            // Typed with the workstation's own decimal mark.
            textos.respuestas.append(r ? std::optional<QString>(RutinasGenerales::FormateoNumero(
                                             QLocale::c().toDouble(*r), 2))
                                       : std::nullopt);
        const std::optional<double> neto = NetoGravadoAsistido(
            QLatin1String(caso.codigo), QLatin1String(caso.aplicado), caso.tasa);
        // An ASSERT because the next step reads both optionals: past this line, if one has a value
        // the other has it too.
        ASSERT_EQ(neto.has_value(), caso.neto.has_value());
        if (neto) {
            EXPECT_DOUBLE_EQ(*neto, *caso.neto);
        }
        // Also guards the indexes below: pedidos[0] and pedidos[1] are read only once the count is
        // known to be right.
        ASSERT_EQ(textos.pedidos.size(), caso.preguntas);
        if (caso.preguntas > 0) {
            EXPECT_EQ(textos.pedidos[0].texto, QStringLiteral("Ingrese el importe"));
        }
        if (caso.preguntas > 1) {
            EXPECT_EQ(textos.pedidos[1].texto, QStringLiteral("Ingrese el porcentaje de I.V.A."));
        }
    }
    DatosGenerales.DecimalImporte = antes;
}

TEST(CabeceraProveedorSinBase, ContinuingOpensWhatTheKindAndTheSupplierAllow)
{
    // A plain TEST has no fixture to bring the dialogs, so the case makes its own; the message
    // counts below are taken from it.
    DialogosDePrueba dialogos;
    // What a call leaves out stays empty, so each call names only the fields that its expectations
    // turn on.
    auto tipo = [](const char *t, const char *mercaderia = "", const char *opcion = "",
                   const char *moneda = "") {
        TipoComprobante r;
        r.tipo = QString::fromLatin1(t);
        r.mercaderia = QString::fromLatin1(mercaderia);
        r.opcionAsiento = QString::fromLatin1(opcion);
        r.moneda = QString::fromLatin1(moneda);
        return r;
    };
    DatosProveedorContinuo conTodo{QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"),
                                   QStringLiteral("S")};
    // One mark is empty instead of N; the checks on this supplier expect both to count as a no.
    DatosProveedorContinuo sinNada{QStringLiteral("N"), QString(), QStringLiteral("N"),
                                   QStringLiteral("N")};
    // One character for each position, N for not barred. The same text serves every call that is
    // not about barring.
    const QString libre(100, QLatin1Char('N'));

    Continuacion c =
        Continuo(tipo("FP", "E", "P", "L"), QStringLiteral("N"), QString(), conTodo, libre);
    // These two are the ways of being refused; the flags that follow say what is opened when
    // neither is set.
    EXPECT_FALSE(c.barrado || c.fondoFijo);
    EXPECT_TRUE(c.retenciones && c.servicios && c.constructoras && c.limpieza);
    EXPECT_TRUE(c.imputaciones && c.despacho && c.importes && c.percepcionIB && c.items);
    EXPECT_TRUE(c.monedaFija);
    EXPECT_FALSE(c.importeComprobante);

    // The opposite of the call above: no entry option, no currency, no marks on the supplier. The
    // retentions still open, so they do not hang on the supplier's marks as the three boxes
    // checked next do.
    c = Continuo(tipo("CP"), QStringLiteral("M"), QString(), sinNada, libre);
    EXPECT_TRUE(c.retenciones);
    EXPECT_FALSE(c.servicios || c.constructoras || c.limpieza);
    EXPECT_FALSE(c.imputaciones || c.percepcionIB || c.items || c.monedaFija);
    EXPECT_TRUE(c.importes && c.despacho);

    // Received goods only for a new voucher or one applied.
    EXPECT_FALSE(Continuo(tipo("FP", "S"), QStringLiteral("M"), QString(), conTodo, libre).items);
    // Only the mode differs from the call above, so it is the mode that opens the items.
    EXPECT_TRUE(Continuo(tipo("FP", "S"), QStringLiteral("A"), QString(), conTodo, libre).items);

    // Payment-like kinds: the total as one figure, no amounts, retentions or dispatch.
    for (const char *t : {"OP", "DA", "FD"}) {
        SCOPED_TRACE(t);
        // Goods E in mode N opened the items for the FP at the top, so here it is the kind that
        // closes them.
        c = Continuo(tipo(t, "E"), QStringLiteral("N"), QString(), conTodo, libre);
        EXPECT_TRUE(c.importeComprobante);
        EXPECT_FALSE(c.retenciones || c.servicios || c.importes || c.despacho || c.items);
    }
    // Paraguay and Bolivia type a new invoice's total as one figure.
    EXPECT_TRUE(Continuo(tipo("FP"), QStringLiteral("N"), QStringLiteral("P"), conTodo, libre)
                    .importeComprobante);
    // Without a country the mode decides: the first call, an FP in mode N, did not ask for the
    // single figure, and mode A does.
    EXPECT_TRUE(
        Continuo(tipo("FP"), QStringLiteral("A"), QString(), conTodo, libre).importeComprobante);
    // The country alone is not enough: in mode M a Bolivian invoice goes without the single
    // figure.
    EXPECT_FALSE(Continuo(tipo("FP"), QStringLiteral("M"), QStringLiteral("B"), conTodo, libre)
                     .importeComprobante);
    // Has to come before the barred and petty cash calls, since the latter do show messages.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // Each kind barred at its position; petty cash never enters here.
    const std::pair<const char *, int> barrados[] = {{"FP", 5}, {"CP", 6}, {"DP", 7},
                                                     {"OP", 8}, {"DA", 9}, {"FD", 13}};
    for (const auto &[t, posicion] : barrados) {
        SCOPED_TRACE(t);
        // A fresh copy in each round, so that no mark of the kind before is left on it.
        QString bloqueos = libre;
        // Positions count from 1 and the text from 0: FP's position 5 is index 4.
        bloqueos[posicion - 1] = QLatin1Char('S');
        EXPECT_TRUE(Continuo(tipo(t), QStringLiteral("N"), QString(), conTodo, bloqueos).barrado);
        // Another kind's position does not bar it.
        bloqueos[posicion - 1] = QLatin1Char('N');
        // Marks a neighbour's position: index 5, which is CP's, when the kind is FP, and index 4,
        // which is FP's, for the others.
        bloqueos[posicion == 5 ? 5 : 4] = QLatin1Char('S');
        EXPECT_FALSE(Continuo(tipo(t), QStringLiteral("N"), QString(), conTodo, bloqueos).barrado);
    }
    // Forgets whatever the barred calls showed, so the two messages counted below belong to FF and
    // FN.
    dialogos.olvido();
    for (const char *t : {"FF", "FN"}) {
        c = Continuo(tipo(t), QStringLiteral("N"), QString(), conTodo, libre);
        EXPECT_TRUE(c.fondoFijo) << t;
        EXPECT_FALSE(c.retenciones) << t;
    }
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("No puede darse un alta de movimiento correspondiente a Fondo "
                             "Fijo. Por favor intente con otro código."));
}

TEST(CabeceraProveedorSinBase, EachCountryCaptionsAndHidesItsOwnAmountsAndBoxes)
{
    struct Caso
    {
        const char *pais;
        // The amounts whose caption comes back empty, which is how the panel settings say hidden.
        std::vector<int> ocultos;
        bool columnaNoInscripto, retenciones, otrasRetenciones, autorizacion, fiscal, letra;
    } casos[] = {
        {"", {kExtra1, kExtra2}, true, true, true, true, true, true},
        {"P",
         {kNoInscripto, kInternos, kPercepcionIva, kPercepcionIB, kPercepcionAduana,
          kPercepcionVales, kPercepcionOtras, kRecargo, kExtra1, kExtra2},
         false,
         true,
         false,
         true,
         true,
         true},
        {"U",
         {kInternos, kPercepcionIva, kPercepcionIB, kPercepcionAduana, kPercepcionVales,
          kPercepcionOtras, kGravadoGanancias, kRecargo, kExtra1, kExtra2},
         true,
         false,
         true,
         false,
         false,
         true},
        {"Z",
         {kNoInscripto, kInternos, kPercepcionIva, kPercepcionIB, kPercepcionAduana,
          kPercepcionVales, kPercepcionOtras, kGravadoGanancias, kRecargo, kExtra1, kExtra2},
         false,
         false,
         true,
         false,
         false,
         false},
        {"C",
         {kNoInscripto, kInternos, kPercepcionIva, kPercepcionIB, kPercepcionAduana,
          kPercepcionVales, kPercepcionOtras, kRecargo, kExtra1, kExtra2},
         false,
         true,
         false,
         false,
         true,
         true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pais);
        const AjustesPanel a = AjustesDelPanel(QString::fromLatin1(c.pais), QString(), false);
        std::vector<int> ocultos;
        // Goes through every amount and not only the listed ones, so an amount hidden by mistake
        // fails as well as one left showing.
        for (int p = 0; p < kImportes; ++p)
            if (a.rotulos[std::size_t(p)].isEmpty())
                ocultos.push_back(p);
        // Vectors compare in order, and the lists above are written without regard to the values
        // of the constants; both sides are sorted first.
        std::sort(ocultos.begin(), ocultos.end());
        std::vector<int> esperados = c.ocultos;
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(ocultos, esperados);
        // A rate column is hidden in the same way, by an empty heading; index 3 is the one for the
        // non-registered VAT.
        EXPECT_EQ(!a.columnasTasas[3].isEmpty(), c.columnaNoInscripto);
        EXPECT_EQ(a.retencionesVisible, c.retenciones);
        EXPECT_EQ(a.otrasRetencionesVisible, c.otrasRetenciones);
        EXPECT_EQ(a.autorizacionVisible, c.autorizacion);
        EXPECT_EQ(a.fiscalVisible, c.fiscal);
        EXPECT_EQ(a.letraVisible, c.letra);
    }
    // Country U does not hide this slot as P, Z and C do: it keeps it under another caption, so
    // the amount stored there means something else.
    EXPECT_EQ(AjustesDelPanel(QStringLiteral("U"), {}, false).rotulos[kNoInscripto],
              QStringLiteral("C.O.F.I.S."));
    const AjustesPanel brasil = AjustesDelPanel(QStringLiteral("Z"), {}, false);
    EXPECT_EQ(brasil.rotulos[kGravado], QStringLiteral("Base Calculo"));
    EXPECT_EQ(brasil.columnasTasas[2], QStringLiteral("I.C.M.S."));
    const AjustesPanel bolivia = AjustesDelPanel(QStringLiteral("B"), {}, false);
    EXPECT_EQ(bolivia.largoCAI, 15);
    EXPECT_EQ(bolivia.caracteresCAI, QStringLiteral("0123456789-"));
    EXPECT_EQ(bolivia.marcoGanancias, QStringLiteral("IBE"));
    EXPECT_EQ(AjustesDelPanel(QStringLiteral("P"), {}, false).mascaraSucursal,
              QStringLiteral("##-##"));

    // R.G. 2682 only in Argentina.
    const AjustesPanel rg = AjustesDelPanel(QString(), {}, true);
    EXPECT_EQ(rg.marcoConstructoras, QStringLiteral("Constructoras (R.G. 2682)"));
    // The percentage gives way to a second base: one disappears and the caption of the other is
    // filled.
    EXPECT_FALSE(rg.porcentajeConstructorasVisible);
    EXPECT_EQ(rg.rotuloSegundaBase, QStringLiteral("Base Imponible Arq."));
    // The flag is set here too, but with country C it has no effect.
    EXPECT_TRUE(AjustesDelPanel(QStringLiteral("C"), {}, true).rotuloSegundaBase.isEmpty());

    // Installations.
    const AjustesPanel sovu = AjustesDelPanel(QString(), QStringLiteral("SOVU"), false);
    // The installation takes over the discount's slot and brings out the two extra amounts, which
    // each of the five countries above hides.
    EXPECT_EQ(sovu.rotulos[kDescuento], QStringLiteral("&Retención IIBB"));
    EXPECT_EQ(sovu.rotulos[kExtra1], QStringLiteral("&Retención I.V.A."));
    EXPECT_EQ(sovu.rotulos[kExtra2], QStringLiteral("&Retención Gan."));
    const AjustesPanel zalk = AjustesDelPanel(QString(), QStringLiteral("ZALK"), false);
    EXPECT_EQ(zalk.rotuloObra, QStringLiteral("Nota Pedido"));
    EXPECT_EQ(zalk.largoObra, 8);
    EXPECT_TRUE(zalk.destinatarioVisible && zalk.destinatarioSoloLectura);
    EXPECT_EQ(AjustesDelPanel(QString(), QStringLiteral("WIRB"), false).rotulos[kNoInscripto],
              QStringLiteral("I.V.A. Promoción"));
    // A country that hides the non-registered VAT keeps it hidden under WIRB.
    EXPECT_TRUE(AjustesDelPanel(QStringLiteral("P"), QStringLiteral("WIRB"), false)
                    .rotulos[kNoInscripto]
                    .isEmpty());
    const AjustesPanel yelb = AjustesDelPanel(QString(), QStringLiteral("YELB"), false);
    EXPECT_TRUE(yelb.fechaDevengamientoVisible);
    EXPECT_FALSE(yelb.obraVisible);
}

using CabeceraProveedorBase = EmpresaDePrueba;

TEST_P(CabeceraProveedorBase, TheVoucherCodeGivesItsTypeAndAMissingOneIsSaid)
{
    // The key is SI121 followed by the voucher code. The numbers are 1-based positions in the
    // row's text, and the checks below tie each to its field: moving one moves what is read.
    filaTablas(QStringLiteral("SI12101"), funcionCon({{1, "Factura Rural"},
                                                      {16, "RF"},
                                                      {19, "3"},
                                                      {21, "F"},
                                                      {22, "E"},
                                                      {23, "S"},
                                                      {24, "N"},
                                                      {26, "S"},
                                                      {48, "E"},
                                                      {50, "O"},
                                                      {51, "07"},
                                                      {60, "-"},
                                                      {71, "110101000001"}}));
    filaTablas(
        QStringLiteral("SI12102"),
        funcionCon(
            {{1, "Orden de Pago"}, {16, "OP"}, {21, "F"}, {50, "X"}, {51, "07"}, {60, "+"}}));
    TipoComprobante t;
    ASSERT_TRUE(LeoCodMovimiento(QStringLiteral("01"), t));
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(t.descripcion, QStringLiteral("Factura Rural"));
    // RF is worked as an FP, while tipoOriginal keeps what the row says. Code that has to tell the
    // two apart must look at the latter.
    EXPECT_EQ(t.tipo, QStringLiteral("FP"));
    EXPECT_EQ(t.tipoOriginal, QStringLiteral("RF"));
    EXPECT_TRUE(t.ConImportes());
    EXPECT_EQ(t.contador, 3);
    EXPECT_EQ(t.formato, QStringLiteral("F"));
    EXPECT_EQ(t.mercaderia, QStringLiteral("E"));
    EXPECT_EQ(t.actualizaCosto, QStringLiteral("S"));
    EXPECT_EQ(t.libroIva, QStringLiteral("S"));
    EXPECT_EQ(t.moneda, QStringLiteral("E"));
    // Not copied from the row: position 50 holds O and the option comes out as P.
    EXPECT_EQ(t.opcionAsiento, QStringLiteral("P"));
    EXPECT_EQ(t.modeloAsiento, QStringLiteral("07"));
    // From the "-" at position 60; the "+" of the second row gives 1. The entry's sides are
    // mirrored on this sign.
    EXPECT_EQ(t.signo, -1);
    EXPECT_EQ(t.cuentaImputacion, QStringLiteral("110101000001"));

    // Read into the same t on purpose: a field not reset would still show the values of code 01.
    ASSERT_TRUE(LeoCodMovimiento(QStringLiteral("02"), t));
    EXPECT_TRUE(t.PagoSimilar());
    // Row 02 has F at 21 and 07 at 51, just as row 01 has, yet format and model come back empty,
    // and the X at 50 gives no entry option.
    EXPECT_TRUE(t.formato.isEmpty());
    EXPECT_TRUE(t.opcionAsiento.isEmpty());
    EXPECT_TRUE(t.modeloAsiento.isEmpty());
    EXPECT_EQ(t.signo, 1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // A missing code is told in three ways: the result, the global Encontrado and one message.
    EXPECT_FALSE(LeoCodMovimiento(QStringLiteral("99"), t));
    EXPECT_FALSE(Encontrado);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Codigo de Movimiento Inexistente"));
}

TEST_P(CabeceraProveedorBase, TheConditionGivesItsDaysAndTheRateIsTheDaysLastOne)
{
    // Thirty days in instalments of 10 and 45 days; a second condition whose due date is the
    // base, with three instalments of days and percentage.
    filaTablas(QStringLiteral("SI08130"),
               funcionCon({{1, "Treinta y cuarenta y cinco"}, {31, "S"}}));
    // The instalments are in a row of their own, under SI161, the condition's code and 001, with
    // the days at positions 1 and 10.
    filaTablas(QStringLiteral("SI16130001"), funcionCon({{1, "010"}, {10, "045"}}));
    // Three pairs from position 46, eight characters apart: three of days and five of percentage.
    // The percentages add up to 100.
    filaTablas(QStringLiteral("SI08140"), funcionCon({{1, "Al vencimiento"},
                                                      {37, "S"},
                                                      {46, "030"},
                                                      {49, "50.00"},
                                                      {54, "060"},
                                                      {57, "25.5"},
                                                      {62, "090"},
                                                      {65, "24.5"}}));
    CondicionCompra c = LeoCondCompra(QStringLiteral("30"));
    EXPECT_EQ(c.nombre, QStringLiteral("Treinta y cuarenta y cinco"));
    EXPECT_EQ(c.saldoCero, QStringLiteral("S"));
    // The days of the last instalment, 45, and not the first one's 10.
    EXPECT_EQ(c.dias, 45);
    c = LeoCondCompra(QStringLiteral("40"));
    EXPECT_EQ(c.vencimientoBase, QStringLiteral("S"));
    // Position 31 was left blank in this row, and a blank reads as N.
    EXPECT_EQ(c.saldoCero, QStringLiteral("N"));
    // Without an instalment row the days stay at 0; the terms of this condition are only in the
    // two arrays.
    EXPECT_EQ(c.dias, 0);
    EXPECT_EQ(c.diasPlazo, (std::array<int, 3>{30, 60, 90}));
    EXPECT_EQ(c.porcentajePlazo, (std::array<double, 3>{50, 25.5, 24.5}));
    // A code without its row, and none at all, give the reset condition, without a message.
    for (const char *codigo : {"77", ""}) {
        c = LeoCondCompra(QString::fromLatin1(codigo));
        EXPECT_TRUE(c.nombre.isEmpty());
        EXPECT_EQ(c.saldoCero, QStringLiteral("N"));
        EXPECT_EQ(c.dias, 0);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    filaTablas(QStringLiteral("SI37120260301"), funcionCon({{1, "10.5"}, {12, "12.25"}}));
    filaTablas(QStringLiteral("SI37120260310"), funcionCon({{1, "11"}, {12, "0"}}));
    // 5 March has no row, so the latest one before it, of 1 March, serves, with its second figure
    // and not the 10.5.
    EXPECT_DOUBLE_EQ(CotizacionDelDia(QDate(2026, 3, 5)), 12.25);
    // The second figure of this row is 0, so the first one stands.
    EXPECT_DOUBLE_EQ(CotizacionDelDia(QDate(2026, 3, 10)), 11);
    // Before the first row there is no rate to fall back on, and the answer is 0.
    EXPECT_DOUBLE_EQ(CotizacionDelDia(QDate(2026, 2, 28)), 0);
}

TEST_P(CabeceraProveedorBase, TheTaxNumberAndTheOrderNoteAreLookedUpAsTheyWereTyped)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                           "('0000010','Diez','30-71234567-8')"));
    // The doubled quotes are SQL's way of writing one, so the stored number is X' OR '1'='1, the
    // same text that is looked up below.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                           "('0000020','Veinte','X'' OR ''1''=''1')"));
    ejecuto(QStringLiteral("INSERT INTO NOTAPEDIDO (PROVEEDOR,NUMERO,SALDO) VALUES "
                           "('0000010','000000000042',1250.5)"));
    EXPECT_EQ(ProveedorPorCuit(QStringLiteral("30-71234567-8")), QStringLiteral("0000010"));
    // A quote typed is part of the number looked for, not of the statement.
    EXPECT_EQ(ProveedorPorCuit(QStringLiteral("X' OR '1'='1")), QStringLiteral("0000020"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // Put into the statement as it is, this text would make the condition true for every row and
    // find a supplier; taken as a value it matches none.
    EXPECT_TRUE(ProveedorPorCuit(QStringLiteral("' OR ''='")).isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Proveedor Inexistente para el R.U.C. ' OR ''='"));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Leyendo Proveedor"));

    // The balance comes as text, so it is turned back into a number before comparing, whatever its
    // format.
    EXPECT_DOUBLE_EQ(
        ConviertoNumero(SaldoNotaPedido(QStringLiteral("0000010"), QStringLiteral("000000000042"))),
        1250.5);
    // The note exists but is another supplier's: both keys have to match.
    EXPECT_TRUE(
        SaldoNotaPedido(QStringLiteral("0000020"), QStringLiteral("000000000042")).isEmpty());
    EXPECT_TRUE(
        SaldoNotaPedido(QStringLiteral("0000010"), QStringLiteral("' OR '1'='1")).isEmpty());
}

TEST_P(CabeceraProveedorBase, TheSupplierTypedGivesHisDataDefaultsCaiAndTaxProfile)
{
    // What the case changes is put back however it ends.
    struct Restauro
    {
        QString instalacion = DatosGenerales.NMOD;
        QString perfil = PerfilUsuario;
        QString estructura = DatosGenerales.EstructuraProveedores;
        // A failed ASSERT returns from the test at once, and the destructor still runs; otherwise
        // the KEMA rules and the profile would reach the tests that follow.
        ~Restauro()
        {
            DatosGenerales.NMOD = instalacion;
            PerfilUsuario = perfil;
            DatosGenerales.EstructuraProveedores = estructura;
        }
    } restauro;
    // One level of seven characters for the supplier numbers.
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    // The supplier below stores only the province code 01; its name comes from this row.
    filaTablas(QStringLiteral("SI03101"), QStringLiteral("Buenos Aires"));
    // Responsable inscripto: letter A, rates 21, 10.5, 4, 3 and 0, the perception's letter C.
    filaTablas(QStringLiteral("SI021PRI"), funcionCon({{1, "Resp.Inscripto"},
                                                       {18, "A"},
                                                       {19, "AAACA"},
                                                       {26, "21.00"},
                                                       {33, "10.50"},
                                                       {40, "4.00"},
                                                       {47, "3.00"}}));
    // A supplier with all his data, an occasional one with a CAI stored, and one whose tax code XX
    // has no row in the table.
    for (const char *s : {
             "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,CUIT,PROVINCIA,IMPUESTO,CODFACT,"
             "CONDCPA,RETGAN,SERVICIOS,CAI,VTOCAI,FISCAL,AUXILIAR1) VALUES ('0000010',' Diez ',"
             "'Calle 1','30-71234567-8','01','RI','01','30','1','SE','61234567890123',"
             "'2026-12-31','E','5')",
             "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,CAI,VTOCAI) VALUES ('9900001',"
             "'Ocasional','RI','61234567890123','2026-12-31')",
             "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO) VALUES ('0000030','Treinta','XX')",
         })
        ejecuto(QString::fromUtf8(s));
    ClsProveedo proveedor;
    proveedor.setConexionActiva(*ConexionGestion);
    LecturaProveedor r;
    QString codigo = QStringLiteral("0000010");
    ASSERT_TRUE(LeoProveedor(proveedor, codigo, true, r));
    EXPECT_EQ(codigo, QStringLiteral("0000010"));
    // Stored with a blank on each side and given without them.
    EXPECT_EQ(r.nombre, QStringLiteral("Diez"));
    EXPECT_TRUE(r.conDefectos);
    EXPECT_EQ(r.codigoMovimiento, QStringLiteral("01"));
    EXPECT_EQ(r.condicionCompra, QStringLiteral("30"));
    EXPECT_EQ(r.retencionGanancias, QStringLiteral("1"));
    EXPECT_EQ(r.clasificacion, QStringLiteral("SE"));
    EXPECT_EQ(r.cuit, QStringLiteral("30-71234567-8"));
    EXPECT_EQ(r.provincia, QStringLiteral("Buenos Aires"));
    EXPECT_EQ(r.cai, QStringLiteral("61234567890123"));
    EXPECT_EQ(r.vencimientoCAI, QStringLiteral("31/12/2026"));
    EXPECT_EQ(r.fiscal, QStringLiteral("E"));
    EXPECT_EQ(r.letra, QStringLiteral("A"));
    EXPECT_EQ(r.letras, QStringLiteral("AAACA"));
    // The row holds percentages and the reading gives fractions: 10.50 becomes 0.105. The fifth
    // rate was left blank and reads as 0.
    EXPECT_EQ(r.tasas, (std::array<double, 5>{0.21, 0.105, 0.04, 0.03, 0}));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // Without overwriting the defaults are not given; an occasional supplier brings no CAI.
    codigo = QStringLiteral("9900001");
    ASSERT_TRUE(LeoProveedor(proveedor, codigo, false, r));
    EXPECT_FALSE(r.conDefectos);
    // r still held 01 from the supplier before, so each reading has to clear what it does not
    // fill.
    EXPECT_TRUE(r.codigoMovimiento.isEmpty());
    EXPECT_TRUE(r.ocasional);
    // His row does have a CAI and its date; they are held back because he is occasional, not
    // because they are missing.
    EXPECT_TRUE(r.cai.isEmpty());
    EXPECT_TRUE(r.vencimientoCAI.isEmpty());

    // A tax code without its row is said; the supplier is still read.
    codigo = QStringLiteral("0000030");
    // The unknown tax code does not make the reading fail: the result is true and the message is
    // the only warning.
    EXPECT_TRUE(LeoProveedor(proveedor, codigo, false, r));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Código de Impuesto inexistente"));
    EXPECT_TRUE(r.letra.isEmpty());

    // Under KEMA a supplier above the user's level is not there.
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    // The level is the ninth character of the profile, after eight blanks. The supplier's own is
    // the 5 in AUXILIAR1, so 4 is refused here and 5, the same level, is let through below.
    PerfilUsuario = QString(8, QLatin1Char(' ')) + QStringLiteral("4");
    dialogos.olvido();
    codigo = QStringLiteral("0000010");
    EXPECT_FALSE(LeoProveedor(proveedor, codigo, true, r));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Proveedor Inexistente"));
    PerfilUsuario = QString(8, QLatin1Char(' ')) + QStringLiteral("5");
    EXPECT_TRUE(LeoProveedor(proveedor, codigo, true, r));

    // No row has this number. The name is empty afterwards although the reading before left Diez
    // in r.
    codigo = QStringLiteral("0000099");
    EXPECT_FALSE(LeoProveedor(proveedor, codigo, true, r));
    EXPECT_TRUE(r.nombre.isEmpty());
}

// Gives the TEST_P cases above the engines to run on; the plain TEST cases need no database and do
// not depend on it.
TMOX_MOTORES_DE_PRUEBA(CabeceraProveedorBase);

} // namespace
