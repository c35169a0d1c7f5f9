// One line of a petty-cash rendering on each engine, without the voucher tab: an amount split
// from its VAT, the VAT control, the authorisation-code rules of each country, the duplicate
// checks of its voucher, the row it becomes and the tax lines its voucher code's mapping adds.

#include "ClsMovfdosc.h"
#include "LineaFondoFijo.h"
#include "PruebaFondoFijo.h"

#include <gtest/gtest.h>

// Named, since the test program's sources are compiled together.
namespace PruebaLineaFondoFijo {

using FondoFijo::Campo;
using FondoFijo::Clave;
using FondoFijo::Fila;
using FondoFijo::Linea;
using FondoFijo::Renglones;
using FondoFijo::Tasas;
using namespace FondoFijo; // the column names

const QDate kDiaLinea(2026, 3, 10);

class LineaFF : public PruebaFondoFijo
{
protected:
    // A mapping row: 12-character accounts by position (1 VAT 2, 25 VAT, 37 VAT of
    // non-registered, 49 VAT perception, 61 gross-income perception).
    void imputacion(const QString &clave, const QString &iva2, const QString &iva,
                    const QString &noInscripto, const QString &percIva, const QString &percIB)
    {
        tabla(clave, iva2.leftJustified(24, QLatin1Char(' ')) +
                         iva.leftJustified(12, QLatin1Char(' ')) +
                         noInscripto.leftJustified(12, QLatin1Char(' ')) +
                         percIva.leftJustified(12, QLatin1Char(' ')) +
                         percIB.leftJustified(12, QLatin1Char(' ')));
    }
    static Linea factura()
    {
        Linea l;
        l.cuenta = QStringLiteral("G");
        l.concepto = QStringLiteral("Papelería");
        l.genera = true;
        l.proveedor = QStringLiteral("S1");
        l.codigo = QStringLiteral("FA");
        l.letra = QStringLiteral("A");
        l.sucursal = QStringLiteral("0003");
        l.numero = QStringLiteral("00000456");
        l.emision = QDate(2026, 3, 8);
        l.tasa1 = QStringLiteral("1");
        return l;
    }
};

TEST_P(LineaFF, LaTeclaISeparaElIvaIncluidoYRehaceElImporteDelRenglon)
{
    Linea l = factura();
    l.ml[1] = 121.00;
    l.ml[2] = 5.00;
    FondoFijo::SeparoIvaIncluido(l, 1, tasas);
    EXPECT_DOUBLE_EQ(l.ml[1], 100.00);
    EXPECT_DOUBLE_EQ(l.ml[3], 21.00);
    EXPECT_DOUBLE_EQ(l.ml[0], 105.00) << "the nets, VAT excluded";

    // Typed on the second rate's VAT with a rate of exchange: the foreign twins follow.
    l.tasa2 = QStringLiteral("2");
    l.cotizacion = 10;
    l.ml[8] = 221.00;
    FondoFijo::SeparoIvaIncluido(l, 8, tasas);
    EXPECT_DOUBLE_EQ(l.ml[7], 200.00);
    EXPECT_DOUBLE_EQ(l.ml[8], 21.00);
    EXPECT_DOUBLE_EQ(l.ml[0], 305.00);
    EXPECT_DOUBLE_EQ(l.me[7], 20.00);
    EXPECT_DOUBLE_EQ(l.me[8], 2.10);
    EXPECT_DOUBLE_EQ(l.me[0], 30.50);

    // Without a second rate nothing happens on its fields.
    Linea sin = factura();
    sin.ml[7] = 50;
    FondoFijo::SeparoIvaIncluido(sin, 7, tasas);
    EXPECT_DOUBLE_EQ(sin.ml[7], 50);
    EXPECT_DOUBLE_EQ(sin.ml[0], 0);

    DatosGenerales.PAIS = QStringLiteral("B");
    Linea b = factura();
    b.ml[1] = 121.00;
    FondoFijo::SeparoIvaIncluido(b, 1, tasas);
    EXPECT_DOUBLE_EQ(b.ml[3], 25.41);
    EXPECT_DOUBLE_EQ(b.ml[1], 95.59);
}

TEST_P(LineaFF, ElControlDeAlicuotasComparaSinTolerancia)
{
    Linea l = factura();
    l.ml[1] = 1000.00;
    l.ml[3] = 210.01;
    EXPECT_EQ(FondoFijo::IvaNoCorresponde(l, tasas, QStringLiteral("A")), 1);
    EXPECT_EQ(FondoFijo::IvaNoCorresponde(l, tasas, QStringLiteral("B")), 0);
    EXPECT_EQ(FondoFijo::IvaNoCorresponde(l, tasas, QStringLiteral("Z")), 0);
    l.ml[3] = 210.00;
    EXPECT_EQ(FondoFijo::IvaNoCorresponde(l, tasas, QStringLiteral("A")), 0);
    l.tasa2 = QStringLiteral("2");
    l.ml[7] = 100.00;
    l.ml[8] = 10.51;
    EXPECT_EQ(FondoFijo::IvaNoCorresponde(l, tasas, QString()), 2);
    l.ml[8] = 10.50;
    EXPECT_EQ(FondoFijo::IvaNoCorresponde(l, tasas, QString()), 0);
}

// The authorisation-code rules as one table: country, what the line holds, the message and
// the field that takes the focus; the code and expiry left as the rule leaves them.
TEST_P(LineaFF, LasReglasDelCaiPorPais)
{
    const QDate emision(2026, 3, 8);
    const QDate vence(2026, 12, 31);
    struct Caso
    {
        const char *pais, *letra, *fiscal, *servicios, *proveedor, *cai;
        QDate vencimiento, delProveedor;
        const char *control;
        const char *mensaje;
        Campo campo;
        bool conservaCai;
    };
    const Caso casos[] = {
        {"", "A", "N", "", "S1", "123", vence, vence, "", nullptr, Campo::Ninguno, true},
        {"", "A", "N", "", "S1", "", vence, vence, "", "No se ha ingresado el CAI.", Campo::Cai,
         false},
        {"A", "A", "N", "", "S1", "123", vence, QDate(2026, 6, 30), "",
         "La Fecha de Vto. del CAI es distinta que la del Proveedor.", Campo::VencimientoCai, true},
        {"A",
         "A",
         "N",
         "",
         "99",
         "123",
         QDate(2026, 3, 1),
         {},
         "",
         "La Fecha de Vto. del CAI es menor que la de Emisión.",
         Campo::VencimientoCai,
         true},
        {"", "A", "C", "", "S1", "", vence, vence, "", "No se ha ingresado el CAI.", Campo::Cai,
         false},
        {"", "B", "C", "", "S1", "123", vence, vence, "", nullptr, Campo::Ninguno, false},
        {"", "C", "N", "", "S1", "123", vence, vence, "", nullptr, Campo::Ninguno, false},
        {"", "A", "N", "SP", "S1", "123", vence, vence, "", nullptr, Campo::Ninguno, false},
        {"P", "A", "N", "", "S1", "", vence, vence, "", "No se ha ingresado el Nº de Timbrado.",
         Campo::Cai, false},
        {"P", "A", "N", "", "S1", "123", vence, QDate(2026, 6, 30), "",
         "La Fecha de Vto. del Timbrado es distinta a la definida en el Proveedor.",
         Campo::VencimientoCai, true},
        {"P", "A", "F", "", "S1", "", vence, vence, "", "No se ha ingresado el Nº de Timbrado.",
         Campo::Cai, false},
        {"B", "A", "N", "", "S1", "123", vence, QDate(2026, 6, 30), "",
         "La fecha de vencimiento del Nº Autorización es mayor que la definida en el "
         "Proveedor.",
         Campo::VencimientoCai, true},
        {"B", "A", "N", "", "S1", "", vence, vence, "", "No se ha ingresado el Nº Autorización.",
         Campo::Cai, false},
        {"B", "A", "C", "", "S1", "123", vence, vence, "",
         "No se ha ingresado el código de "
         "Control.",
         Campo::Control, true},
        {"B", "A", "C", "", "S1", "123", vence, vence, "X1", nullptr, Campo::Ninguno, true},
        {"Z", "A", "N", "", "S1", "", vence, vence, "", nullptr, Campo::Ninguno, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pais) + "/" + c.letra + "/" + c.fiscal + "/" + c.servicios +
                     "/" + c.cai);
        Linea l = factura();
        l.letra = QLatin1String(c.letra);
        l.fiscal = QLatin1String(c.fiscal);
        l.servicios = QLatin1String(c.servicios);
        l.proveedor = QLatin1String(c.proveedor);
        l.cai = QLatin1String(c.cai);
        l.vencimientoCai = c.vencimiento;
        l.vencimientoCaiProveedor = c.delProveedor;
        l.emision = emision;
        l.control = QLatin1String(c.control);
        dialogos.olvido();
        EXPECT_EQ(FondoFijo::ControlCai(l, QLatin1String(c.pais)), c.campo);
        EXPECT_EQ(ultimoMensaje(), c.mensaje ? QString::fromUtf8(c.mensaje) : QString());
        EXPECT_EQ(!l.cai.isEmpty(), c.conservaCai) << l.cai.toStdString();
        if (QLatin1String(c.servicios) == QLatin1String("SP")) {
            EXPECT_FALSE(l.vencimientoCai.isValid());
            EXPECT_EQ(l.fiscal, QStringLiteral("N"));
        }
    }
}

TEST_P(LineaFF, UnComprobanteRepetidoSeRechazaEnLaTablaEnOtraRendicionYEnLaCuenta)
{
    const Clave esta{kDiaLinea, QStringLiteral("RF"), QStringLiteral("0001"),
                     QStringLiteral("00000012"), QStringLiteral("F")};
    Renglones r;
    const Linea l = factura();
    FondoFijo::PoneCampos(l, r[r.Agrego()], 0, true, tasas);

    dialogos.olvido();
    EXPECT_TRUE(FondoFijo::Duplicado(l, r, -1, esta, false));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Comprobante Duplicado."));
    EXPECT_FALSE(FondoFijo::Duplicado(l, r, 0, esta, false)) << "the row being modified";

    // The same voucher paid by a line of another rendering; a line of this one is no duplicate.
    inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                           "IMPLOCAL,IMPSLOCAL,COPASOC,CTAASOC,CODCOMP,SUCCOMP,NROCOMP) VALUES "
                           "(?,'RF','0001',?,'F','0001','G','D',1,1,'P','S1','FA','0003',"
                           "'00000456')"),
            {kDiaLinea, esta.numero});
    Renglones vacia;
    EXPECT_FALSE(FondoFijo::Duplicado(l, vacia, -1, esta, false));
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET NUMERO = '00000013'"));
    dialogos.olvido();
    EXPECT_TRUE(FondoFijo::Duplicado(l, vacia, -1, esta, false));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Comprobante Duplicado en otro movimiento."));
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));

    // Already in the supplier's account: refused for a new line or changed values only.
    inserto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO) VALUES "
                           "('S1','000300000456','FA')"),
            {});
    dialogos.olvido();
    EXPECT_TRUE(FondoFijo::Duplicado(l, vacia, -1, esta, false));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Comprobante Duplicado en Cuenta Corriente."));
    EXPECT_FALSE(FondoFijo::Duplicado(l, r, 0, esta, false));
    EXPECT_TRUE(FondoFijo::Duplicado(l, r, 0, esta, true));
}

TEST_P(LineaFF, UnRenglonSinComprobanteNoGuardaColumnasDelComprobante)
{
    Linea l = factura();
    l.ml[0] = 100;
    l.ml[1] = 100;
    l.ml[3] = 21;
    Fila f;
    FondoFijo::PoneCampos(l, f, 4, true, tasas);
    EXPECT_EQ(f[kRng], QStringLiteral("0005"));
    EXPECT_EQ(f[kImporteML], QStringLiteral("100.00"));
    EXPECT_EQ(f[kAlicuota1], QStringLiteral("21.00"));
    EXPECT_TRUE(f[kTasa2].isEmpty());
    EXPECT_EQ(f[kAlicuota2], QStringLiteral("0"));
    EXPECT_EQ(f[kEmision], QStringLiteral("08/03/2026"));
    EXPECT_EQ(f[kUsuario], QStringLiteral("ANA"));
    const QString alta = f[kFecAlta];
    EXPECT_FALSE(alta.isEmpty());

    // Modified without its voucher: the voucher's columns go, the creation stamp stays.
    l.genera = false;
    FondoFijo::PoneCampos(l, f, 4, false, tasas);
    for (const int c :
         {kProveedor, kCodigo, kSucursal, kNumero, kGravadoML, kIvaML, kTasa1, kEmision, kCai})
        EXPECT_TRUE(f[c].isEmpty()) << "column " << c;
    EXPECT_EQ(f[kFecAlta], alta);
    EXPECT_EQ(f[kImporteML], QStringLiteral("100.00"));
}

TEST_P(LineaFF, LosImpuestosDelComprobanteVanALasCuentasDeSuImputacion)
{
    cuenta(QStringLiteral("P"), QStringLiteral("W"), QStringLiteral("Percepciones IB"));
    ejecuto(QStringLiteral("UPDATE PLANCTAS SET GENCCOSTO = 'S' WHERE NROCUENTA = 'P'"));
    Linea l = factura();
    l.ml[0] = 100;
    l.ml[1] = 100;
    l.ml[3] = 21;
    l.ml[6] = 3;
    l.dh = QStringLiteral("D");

    // No mapping at all: no rows.
    Renglones r;
    FondoFijo::PoneCampos(l, r[r.Agrego()], 0, true, tasas);
    EXPECT_EQ(FondoFijo::LineasImpuestos(l, r, tasas), 0);
    EXPECT_EQ(r.Cantidad(), 1);

    // The default mapping serves a code without its own; the cost centre comes from sub-row
    // "03" only for the account that asks for one.
    imputacion(QStringLiteral("SI581F0000"), QStringLiteral("T"), QStringLiteral("T"),
               QStringLiteral("T"), QStringLiteral("T"), QStringLiteral("P"));
    imputacion(QStringLiteral("SI581F0003"), QStringLiteral("CC1"), QStringLiteral("CC1"),
               QStringLiteral("CC1"), QStringLiteral("CC1"), QStringLiteral("CC2"));
    EXPECT_EQ(FondoFijo::LineasImpuestos(l, r, tasas), 2);
    ASSERT_EQ(r.Cantidad(), 3);
    EXPECT_EQ(r[1][kRng] + r[1][kCuenta] + r[1][kImporteML] + r[1][kDH],
              QStringLiteral("0002T21.00D"));
    EXPECT_TRUE(r[1][kCCosto].isEmpty());
    EXPECT_TRUE(r[1][kProveedor].isEmpty());
    EXPECT_EQ(r[1][kConcepto], QStringLiteral("Papelería"));
    EXPECT_EQ(r[2][kRng] + r[2][kCuenta] + r[2][kImporteML] + r[2][kCCosto],
              QStringLiteral("0003P3.00CC2"));

    // The code's own mapping names an account a line may not take: told, no rows.
    imputacion(QStringLiteral("SI581FFA00"), QStringLiteral("T"), QStringLiteral("K"),
               QStringLiteral("T"), QStringLiteral("T"), QStringLiteral("P"));
    Renglones otra;
    FondoFijo::PoneCampos(l, otra[otra.Agrego()], 0, true, tasas);
    dialogos.olvido();
    EXPECT_EQ(FondoFijo::LineasImpuestos(l, otra, tasas), 0);
    EXPECT_EQ(otra.Cantidad(), 1);
    EXPECT_TRUE(ultimoMensaje().startsWith(QStringLiteral("La cuenta K de la imputación")))
        << ultimoMensaje().toStdString();

    // A voucher without taxes adds nothing.
    Linea sinImpuestos = factura();
    sinImpuestos.ml[1] = 100;
    EXPECT_EQ(FondoFijo::LineasImpuestos(sinImpuestos, otra, tasas), 0);
}

TMOX_MOTORES_DE_PRUEBA(LineaFF);

} // namespace PruebaLineaFondoFijo
