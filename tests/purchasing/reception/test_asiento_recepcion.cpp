// The entry of a reception's supplier voucher on each engine: the model applied item by item
// (equal lines merged, a percentage of a base, a credit note's sides swapped, the customs
// perception once, "Parcial" and "Total"), a model code that holds a pattern mark, the full
// table refusing a new line, the check before the posting and the lines the posting stores.

#include "AsientoRecepcion.h"
#include "ComprobantePendiente.h"
#include "GrabacionRecepcion.h"
#include "NumerosYParametros.h"
#include "PosteoDocumento.h"
#include "RecepcionDePrueba.h"

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcion;
namespace Imp = RutinasDorsel::Imputacion;

// Runs the entry functions over receptions priced so that the amounts are easy to follow, and
// compares the resulting lines as short texts. SetUp leaves codes RC and DV pointing to model M1,
// and a test that needs other rows adds or replaces them in TABLAS before generating. The entry
// lives in the session beside the items, so the order of adding items, generating, checking and
// posting is part of what is tested.
class AsientoRecepcionPrueba : public RecepcionDePrueba
{
protected:
    void SetUp() override
    {
        RecepcionDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this test the statements below would run on a company that isn't ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.ImpProv = QStringLiteral("T");
        DatosGenerales.TotalAst = QStringLiteral("N");
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        for (const char *cuenta : {"4.1.01", "2.1.01", "1.1.05", "2.2.02", "5.9.99"})
            filaTablas(QStringLiteral("SI431") + QLatin1String(cuenta),
                       funcionTablas({{1, "Cuenta"}}));
        // These accounts take the place of the marks in the model: "/" becomes the supplier's
        // 2.1.01 and "*" the article's 4.1.01.
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUTACML = '2.1.01', IMPUTACME = '2.1.01'"));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET IMPCOMPRA = '4.1.01'"));
        for (const char *codigo : {"RC", "DV"})
            conModelo(codigo, "M1");
        // With two items of 500, the first row gives 1000, the second 21% of it, 210, and the
        // third the total, 1210. The last row comes to zero, so it shows only in an entry that
        // keeps lines without amount.
        modelo(QStringLiteral("M1"), {{"*", "D", "1", ""},
                                      {"1.1.05", "D", "1", "21"},
                                      {"/", "H", "D", ""},
                                      {"5.9.99", "D", "9", ""}});
    }

    // The movement code's entry option "P" with the model given.
    void conModelo(const char *codigo, const char *modelo)
    {
        const QString clave = QStringLiteral("SI121") + QLatin1String(codigo);
        // The option and the model fill columns 50 to 52, counted from 1, so the model code must
        // have two characters or the rest of the record shifts. Padding to 100 first makes sure
        // those columns exist.
        const QString funcion = funcionTablas(clave).leftJustified(100).replace(
            49, 3, QStringLiteral("P") + QLatin1String(modelo));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = ?"), {funcion, clave}));
    }
    // The model's rows: account, side, slot character and percentage (empty: 100).
    void modelo(const QString &codigo, std::initializer_list<std::array<const char *, 4>> filas)
    {
        int n = 0;
        // Rows are numbered from 01 after the model code, so the first row of M1 has the key
        // SI561M101.
        for (const auto &[cuenta, lado, casilla, porcentaje] : filas)
            filaTablas(QStringLiteral("SI561") + codigo +
                           QStringLiteral("%1").arg(++n, 2, 10, QLatin1Char('0')),
                       funcionTablas({{1, cuenta}, {16, lado}, {17, casilla}, {21, porcentaje}}));
    }
    // A reception of two items of 500 with the supplier voucher recorded.
    SesionRecepcion conDosItems(const char *codigo = "RC")
    {
        // The checks below are EXPECT because ASSERT can't be used in a function that returns a
        // value.
        SesionRecepcion s = sesion(codigo);
        s.cabecera.generaCtaCte = true;
        EXPECT_TRUE(s.AgregoItem(linea("A1", 1, 500)));
        EXPECT_TRUE(s.AgregoItem(linea("A1", 1, 500)));
        return s;
    }
    // Gives each used line as account, side and amount, such as "4.1.01 D 1000.00", in table
    // order. The amount is converted to a number first, so the comparison doesn't depend on how
    // the entry formats it.
    static QStringList lineas(const SesionRecepcion &s)
    {
        QStringList l;
        const ArregloLineas &a = s.asiento.lineas;
        for (int f = 0; f < a.Filas(); ++f)
            if (!a.Vacia(f))
                l << a(f, Imp::Cuenta).trimmed() + u' ' + a(f, Imp::DH) + u' ' +
                         QString::number(RutinasGenerales::ConviertoNumero(a(f, Imp::ImporteML)),
                                         'f', 2);
        return l;
    }
};

TEST_P(AsientoRecepcionPrueba, ElModeloSeAplicaItemPorItemYUneLasLineasIguales)
{
    struct Caso
    {
        const char *nombre;
        const char *codigo;
        bool total;
        double aduana;
        QStringList lineas;
    };
    // The customs case expects 7.00 and not 14.00, although two items are added. Its sides differ,
    // 1210 against 1217, which doesn't matter here because the balance check isn't called.
    const Caso casos[] = {
        {"parcial", "RC", false, 0, {"4.1.01 D 1000.00", "1.1.05 D 210.00", "2.1.01 H 1210.00"}},
        {"total conserva la línea sin importe",
         "RC",
         true,
         0,
         {"4.1.01 D 1000.00", "1.1.05 D 210.00", "2.1.01 H 1210.00", "5.9.99 D 0.00"}},
        {"una nota de crédito invierte los lados",
         "DV",
         false,
         0,
         {"4.1.01 H 1000.00", "1.1.05 H 210.00", "2.1.01 D 1210.00"}},
        {"la percepción aduanera entra una vez",
         "RC",
         false,
         7,
         {"4.1.01 D 1000.00", "1.1.05 D 210.00", "2.1.01 H 1210.00", "2.2.02 H 7.00"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The cases share one company, so the fifth row that a customs case adds is removed before
        // each case.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI561M105'"));
        if (k.aduana != 0)
            filaTablas(QStringLiteral("SI561M105"),
                       funcionTablas({{1, "2.2.02"}, {16, "H"}, {17, "B"}}));
        SesionRecepcion s = sesion(k.codigo);
        s.cabecera.generaCtaCte = true;
        s.cabecera.percepcionAduana = k.aduana;
        // The factors are calculated once the header is complete and before the items are added.
        s.CalculoFactores();
        ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 500)));
        ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 500)));
        Recepcion::ReconstruyoAsiento(s, k.total);
        EXPECT_EQ(lineas(s), k.lineas);
        // Adding items marks them as changed, and rebuilding the entry must clear that mark.
        EXPECT_FALSE(s.itemsModificados);
    }
}

TEST_P(AsientoRecepcionPrueba, UnCodigoDeModeloConUnComodinSoloTomaSusFilas)
{
    // In a LIKE pattern "_" matches any character, so an unescaped search for M_ would also take
    // the row of MX and bring in account 5.9.99.
    modelo(QStringLiteral("M_"), {{"4.1.01", "D", "1", ""}});
    modelo(QStringLiteral("MX"), {{"5.9.99", "D", "1", ""}});
    conModelo("RC", "M_");
    SesionRecepcion s = conDosItems();
    Recepcion::GeneroAsiento(s);
    EXPECT_EQ(lineas(s), QStringList{"4.1.01 D 1000.00"});
}

TEST_P(AsientoRecepcionPrueba, UnaLineaNuevaConLaTablaLlenaSeRechaza)
{
    SesionRecepcion s = conDosItems();
    Recepcion::GeneroAsiento(s);
    EXPECT_EQ(Recepcion::LineaNueva(s, QStringLiteral("T")), 3);
    // An account alone is enough for a line to count as taken.
    for (int f = 0; f < s.asiento.lineas.Filas(); ++f)
        s.asiento.lineas(f, Imp::Cuenta) = QStringLiteral("4.1.01");
    EXPECT_EQ(Recepcion::LineaNueva(s, QStringLiteral("T")), std::nullopt);
    EXPECT_TRUE(vio(QStringLiteral("No hay renglones libres en el asiento.")));
}

TEST_P(AsientoRecepcionPrueba, ElChequeoPideElAsientoDeLosItemsComoEstanYQueBalancee)
{
    SesionRecepcion s = conDosItems();
    EXPECT_FALSE(Recepcion::AsientoCheck(s, QStringLiteral("T"))) << "never generated";
    // An entry that was never generated is refused without a message, unlike the two refusals
    // below.
    EXPECT_TRUE(dialogos.textos().isEmpty());
    Recepcion::GeneroAsiento(s);
    EXPECT_TRUE(Recepcion::AsientoCheck(s, QStringLiteral("T")));
    // The entry was right until this item, so the refusal comes from the items having changed
    // since it was generated.
    ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 100)));
    EXPECT_FALSE(Recepcion::AsientoCheck(s, QStringLiteral("T")));
    EXPECT_TRUE(vio(QStringLiteral("Se han modificado los Items y no se volvio a generar "
                                   "nuevamente el asiento")));
    Recepcion::GeneroAsiento(s);
    EXPECT_TRUE(Recepcion::AsientoCheck(s, QStringLiteral("T")));
    // With items of 1100 the entry is 1100 + 231 against 1331. Changing the first line to 1.00
    // leaves 232 against 1331.
    s.asiento.lineas(0, Imp::ImporteML) = QStringLiteral("1.00");
    EXPECT_FALSE(Recepcion::AsientoCheck(s, QStringLiteral("T")));
    EXPECT_TRUE(vio(QStringLiteral("El Asiento NO Balancea.")));
}

TEST_P(AsientoRecepcionPrueba, LaRecepcionGuardaLasLineasDelAsientoConSuComprobante)
{
    SesionRecepcion s = conDosItems();
    Recepcion::GeneroAsiento(s);
    ComprobantePendiente pendiente(ComprobantePendiente::Recepcion);
    // Numbering records the pending voucher that the posting then receives. The number step only
    // returns true, because the session keeps the number it already has.
    ASSERT_TRUE(PosteoDocumento::Numero(
        pendiente, [] { return true; },
        [&] { return Recepcion::Pendiente(s, QStringLiteral("N")); }, QStringLiteral("T")));
    ASSERT_EQ(Recepcion::Registro(s, &pendiente, QStringLiteral("T")),
              PosteoDocumento::Fin::Registrado);
    // One row is stored for each of the three entry lines, all with the same voucher number and
    // code.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO || ' ' || CODIGO FROM IMPUTAC ORDER BY "
                                     "RENGLON")),
              QStringList(3, QStringLiteral("000100000001 RC")));
}

// TEST_P only defines the tests; they run once they are instantiated with their parameters.
TMOX_MOTORES_DE_PRUEBA(AsientoRecepcionPrueba);

} // namespace
