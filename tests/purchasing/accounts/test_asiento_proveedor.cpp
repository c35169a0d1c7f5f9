// The accounting entry of a supplier voucher on each engine: the lines its voucher code's model
// suggests from the amounts (slots by their index character, merging, the mirror of a credit
// note, the rounding absorbed or not), the stored lines read back, and the check that refuses
// an unbalanced entry or one whose account or cost centre does not exist.

#include "AsientoProveedor.h"
#include "CabeceraProveedor.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "GrillaArreglo.h"
#include "ImportesProveedor.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

#include <gtest/gtest.h>

namespace {

using namespace CtaCteProveedores;
namespace Imp = RutinasDorsel::Imputacion;
using RutinasGenerales::ConviertoNumero;

QString funcionAsiento(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

// One line of the suggested entry as the test reads it.
struct LineaAsiento
{
    QString cuenta, lado;
    double ml, me;
    bool operator==(const LineaAsiento &) const = default;
};

void PrintTo(const LineaAsiento &l, std::ostream *os)
{
    *os << l.cuenta.toStdString() << ' ' << l.lado.toStdString() << ' ' << l.ml << ' ' << l.me;
}

class AsientoDeProveedor : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_modo = DatosGenerales.ImpProv;
        m_control = DatosGenerales.TotalAst;
        m_instalacion = DatosGenerales.NMOD;
        DatosGenerales.ImpProv = QStringLiteral("T");
        DatosGenerales.TotalAst = QStringLiteral("N");
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        m_formato = DatosGenerales.FormatoImportes;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        // The coded accounts: name, and whether a cost centre is required (31).
        filaTablas(QStringLiteral("SI4315.1.01"), funcionAsiento({{1, "Compras"}}));
        filaTablas(QStringLiteral("SI4312.1.01"), funcionAsiento({{1, "Proveedores"}}));
        filaTablas(QStringLiteral("SI4311.1.05"), funcionAsiento({{1, "IVA Credito"}}));
        filaTablas(QStringLiteral("SI4315.2.01"), funcionAsiento({{1, "Gastos"}, {31, "S"}}));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUTACML,IMPUTACRML,"
                               "CCOSTOSRML,IMPUTACME,IMPUTACRME) VALUES ('0000010','Diez',"
                               "'2.1.01','5.1.01','CC99','2.1.01','5.1.01')"));
        tipo.opcionAsiento = QStringLiteral("P");
        tipo.modeloAsiento = QStringLiteral("01");
        tipo.tipo = QStringLiteral("FP");
        datos.proveedor = QStringLiteral("0000010");
        importes.cotizacion = 10;
    }
    void TearDown() override
    {
        DatosGenerales.ImpProv = m_modo;
        DatosGenerales.TotalAst = m_control;
        DatosGenerales.NMOD = m_instalacion;
        DatosGenerales.FormatoImportes = m_formato;
        EmpresaDePrueba::TearDown();
    }

    // The model rows in order: account, side, slot character and percentage (empty: 100).
    void
    modelo(std::initializer_list<std::tuple<const char *, const char *, const char *, const char *>>
               filas)
    {
        int n = 0;
        for (const auto &[cuenta, lado, casilla, porcentaje] : filas)
            filaTablas(QStringLiteral("SI56101%1").arg(++n, 3, 10, QLatin1Char('0')),
                       funcionAsiento({{1, cuenta}, {16, lado}, {17, casilla}, {21, porcentaje}}));
    }
    void importe(int posicion, double ml)
    {
        importes.ml[std::size_t(posicion)] = ml;
        importes.me[std::size_t(posicion)] = RutinasGenerales::RedondeoDosDecimales(ml / 10);
    }
    std::vector<LineaAsiento> lineas() const
    {
        std::vector<LineaAsiento> l;
        for (int f = 0; f < asiento.lineas.Filas(); ++f)
            if (!asiento.lineas.Vacia(f))
                l.push_back({asiento.lineas(f, Imp::Cuenta).trimmed(), asiento.lineas(f, Imp::DH),
                             ConviertoNumero(asiento.lineas(f, Imp::ImporteML)),
                             ConviertoNumero(asiento.lineas(f, Imp::ImporteME))});
        return l;
    }
    // The balances as the window's footer totals them.
    bool chequeo()
    {
        GrillaArreglo grilla;
        for (int c = 0; c < 8; ++c)
            grilla.AgregoColumna(ColumnaGrilla());
        grilla.Enlazo(&asiento.lineas);
        RutinasDorsel::TotalizoImputaciones(grilla, asiento.lineas, asiento.saldoML,
                                            asiento.saldoME);
        return AsientoCheck(asiento, tipo, importes, QStringLiteral("Movimientos de Proveedores"));
    }

    TipoComprobante tipo;
    ImportesProveedor importes;
    AsientoProveedor asiento;
    DatosAsiento datos;

private:
    QString m_modo, m_control, m_instalacion, m_formato;
};

TEST_P(AsientoDeProveedor, TheModelGivesItsLinesWithMergingMirrorAndSlotCharacters)
{
    modelo({{"*", "D", "1", ""},
            {"1.1.05", "D", "3", ""},
            {"1.1.05", "D", "4", ""},
            {"5.1.01", "D", "2", "50"},
            {"5.1.01", "D", "2", "50"},
            {"9.9.99", "D", "a", ""},
            {"1.1.05", "D", "o", ""},
            {"/", "H", "D", ""}});
    importe(kGravado, 1000);
    importe(kNoGravado, 100);
    importe(kIva, 210);
    importe(kNoInscripto, 50);
    importe(kTotal, 1405);
    importes.percepciones = ArregloLineas(5, RutinasDorsel::kColumnasPercepciones);
    importes.percepciones(4, RutinasDorsel::kPercImporte) = QStringLiteral("45");
    importes.percepciones(4, RutinasDorsel::kPercImporteME) = RutinasGenerales::TextoNumero(4.5);
    AsientoSugiere(asiento, tipo, importes, datos);
    EXPECT_TRUE(asiento.sugerido);
    // IVA and non-registered IVA (100 %) and the fifth perception ("o", slot 50) merge on one
    // line; the two halves of the untaxed stay apart; "a" (slot 36) is always 0 and left out.
    const std::vector<LineaAsiento> esperado = {{"5.1.01", "D", 1000, 100},
                                                {"1.1.05", "D", 305, 30.5},
                                                {"5.1.01", "D", 50, 5},
                                                {"5.1.01", "D", 50, 5},
                                                {"2.1.01", "H", 1405, 140.5}};
    EXPECT_EQ(lineas(), esperado);
    EXPECT_TRUE(chequeo());

    // Nothing replaces a suggestion until it is asked for again.
    importe(kTotal, 9999);
    AsientoSugiere(asiento, tipo, importes, datos);
    EXPECT_EQ(lineas(), esperado);

    // The credit note's mirror, and the model in full: the slot-36 line with zero amounts.
    tipo.signo = -1;
    importe(kTotal, 1405);
    asiento.sugerido = false;
    asiento.parcial = false;
    AsientoSugiere(asiento, tipo, importes, datos);
    const std::vector<LineaAsiento> espejo = {
        {"5.1.01", "H", 1000, 100}, {"1.1.05", "H", 305, 30.5}, {"5.1.01", "H", 50, 5},
        {"5.1.01", "H", 50, 5},     {"9.9.99", "H", 0, 0},      {"2.1.01", "D", 1405, 140.5}};
    EXPECT_EQ(lineas(), espejo);
}

TEST_P(AsientoDeProveedor, ARoundingOfFiveCentsIsAbsorbedWhereTheRulesAllowIt)
{
    struct Caso
    {
        const char *nombre;
        bool conIva;
        double total;
        bool balancea;
        double gravado; // the taxed line once adjusted
    } casos[] = {
        {"two debits and a credit, 0.05", true, 121.05, true, 100.05},
        {"two debits and a credit, 0.11", true, 121.11, false, 100},
        {"two lines, 0.05", false, 100.05, false, 100},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI561%'"));
        if (c.conIva)
            modelo({{"*", "D", "1", ""}, {"1.1.05", "D", "3", ""}, {"/", "H", "D", ""}});
        else
            modelo({{"*", "D", "1", ""}, {"/", "H", "D", ""}});
        importes.ml = {};
        importes.me = {};
        importes.ml[kGravado] = 100;
        importes.ml[kIva] = c.conIva ? 21 : 0;
        importes.ml[kTotal] = c.total;
        asiento.Limpio();
        AsientoSugiere(asiento, tipo, importes, datos);
        dialogos.olvido();
        EXPECT_EQ(chequeo(), c.balancea);
        EXPECT_EQ(lineas().front().ml, c.gravado);
        if (c.balancea) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().first().texto,
                      QStringLiteral("El Asiento NO Balancea."));
        }
    }
}

TEST_P(AsientoDeProveedor, TheCheckRefusesWhatCannotBePostedAndPassesAVoucherWithoutEntry)
{
    modelo({{"*", "D", "1", ""}, {"/", "H", "D", ""}});
    importe(kGravado, 100);
    importe(kTotal, 100);

    // Not suggested: refused without a word.
    dialogos.olvido();
    EXPECT_FALSE(chequeo());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // An account that does not exist keeps its mark and is named.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI4315.1.01'"));
    AsientoSugiere(asiento, tipo, importes, datos);
    EXPECT_EQ(asiento.lineas(0, Imp::MarcaCuenta), QStringLiteral("CI"));
    EXPECT_FALSE(chequeo());
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Cuenta 5.1.01 Inexistente."));

    // An account that asks for a cost centre the supplier's is not.
    tipo.cuentaImputacion = QStringLiteral("5.2.01");
    asiento.Limpio();
    AsientoSugiere(asiento, tipo, importes, datos);
    EXPECT_EQ(asiento.lineas(0, Imp::CCosto).trimmed(), QStringLiteral("CC99"));
    EXPECT_EQ(asiento.lineas(0, Imp::MarcaCentro), QStringLiteral("CI"));
    EXPECT_FALSE(chequeo());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Centro de Costos CC99 Inexistente para la cuenta 5.2.01"));

    // The debit control against the voucher's totals, when the company asks for it.
    filaTablas(QStringLiteral("SI4315.1.01"), funcionAsiento({{1, "Compras"}}));
    tipo.cuentaImputacion.clear();
    asiento.Limpio();
    AsientoSugiere(asiento, tipo, importes, datos);
    EXPECT_TRUE(chequeo());
    DatosGenerales.TotalAst = QStringLiteral("S");
    importes.me[kTotal] = 11;
    EXPECT_FALSE(chequeo());
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Control de Imputaciones"));

    // A code without entry passes with nothing; a zero voucher suggests nothing.
    tipo.opcionAsiento.clear();
    asiento.Limpio();
    EXPECT_TRUE(chequeo());
    tipo.opcionAsiento = QStringLiteral("P");
    importes.ml = {};
    importes.me = {};
    AsientoSugiere(asiento, tipo, importes, datos);
    EXPECT_TRUE(lineas().empty());
    EXPECT_FALSE(asiento.sugerido);
}

TEST_P(AsientoDeProveedor, TheStoredLinesReadBackAndTheOrderNoteIsLookedUpAsTyped)
{
    ejecuto(QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON,IMPUTACION,"
                           "CCOSTOS,ANEGOCIO,DH,IMPORTEML,IMPORTEME,CONCEPTO) VALUES "
                           "('0000010','000100000001','01','001','5.1.01','','','D',100,10,'')"));
    ejecuto(QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON,IMPUTACION,"
                           "CCOSTOS,ANEGOCIO,DH,IMPORTEML,IMPORTEME,CONCEPTO) VALUES "
                           "('0000010','000100000001','01','002','2.1.01','','','H',100,10,'')"));
    AsientoLee(asiento, QStringLiteral("0000010"), QStringLiteral("000100000001"),
               QStringLiteral("01"));
    EXPECT_TRUE(asiento.sugerido);
    const std::vector<LineaAsiento> leidas = {{"5.1.01", "D", 100, 10}, {"2.1.01", "H", 100, 10}};
    EXPECT_EQ(lineas(), leidas);
    EXPECT_EQ(asiento.lineas(0, Imp::NombreCuenta).trimmed(), QStringLiteral("Compras"));

    // ZALK: the order note's account stands for the main account, the note read as typed.
    DatosGenerales.NMOD = QStringLiteral("ZALK");
    ejecuto(QStringLiteral("INSERT INTO NOTAPEDIDO (PROVEEDOR,NUMERO,SALDO,IMPUTACION,COSTOS) "
                           "VALUES ('0000010','00000007',500,'1.1.05','')"));
    modelo({{"*", "D", "1", ""}, {"/", "H", "D", ""}});
    importe(kGravado, 100);
    importe(kTotal, 100);
    for (const auto &[nota, cuenta] :
         {std::pair{"00000007", "1.1.05"}, std::pair{"x' OR '1'='1", "5.1.01"}}) {
        SCOPED_TRACE(nota);
        datos.obra = QString::fromLatin1(nota);
        asiento.Limpio();
        AsientoSugiere(asiento, tipo, importes, datos);
        EXPECT_EQ(asiento.lineas(0, Imp::Cuenta).trimmed(), QString::fromLatin1(cuenta));
    }
}

TMOX_MOTORES_DE_PRUEBA(AsientoDeProveedor);

} // namespace
