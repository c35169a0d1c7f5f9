// One line of a petty-cash rendering on each engine, without the voucher tab: an amount split
// from its VAT, the VAT control, the authorisation-code rules of each country, the duplicate
// checks of its voucher, the row it becomes and the tax lines its voucher code's mapping adds.

#include "ClsMovfdosc.h"
#include "LineaFondoFijo.h"
#include "PruebaFondoFijo.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

// A cell's amount as typed or as the grid wrote it: either mark, a sign, a mark at either end;
// what is no number is zero, and a long or written-out number reads as the general conversion
// reads it.
TEST(ImporteDeCelda, LeeLasFormasDeUnImporteComoLaConversionGeneral)
{
    const struct
    {
        const char *texto;
        double valor;
    } casos[] = {{"", 0},          {"   ", 0},
                 {"100.00", 100},  {" 12,50 ", 12.5},
                 {"-21.5", -21.5}, {"+5", 5},
                 {"1.", 1},        {",5", 0.5},
                 {"0.1", 0.1},     {"1e3", 1000},
                 {"1.234,5", 0},   {"abc", 0},
                 {"-", 0},         {"123456789012.3456", 123456789012.3456}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FondoFijo::Importe(QString::fromLatin1(c.texto)), c.valor);
    }
    EXPECT_TRUE(std::signbit(FondoFijo::Importe(QStringLiteral("-0"))));
}

// A line's stamp cell read back as the moment it was written from, whichever cell was read
// before it; a fraction that rounds to a whole day is the next midnight, a blank cell no moment.
TEST(SelloDeCelda, ElSerialVuelveAlMomentoDelQueSeEscribio)
{
    const QDateTime momentos[] = {{QDate(2026, 3, 2), QTime(10, 15, 30)},
                                  {QDate(2026, 3, 2), QTime(0, 0)},
                                  {QDate(2026, 3, 2), QTime(23, 59, 59)},
                                  {QDate(1999, 12, 31), QTime(12, 0, 1)}};
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const QDateTime &m : momentos) {
            SCOPED_TRACE(m.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(FondoFijo::FechaDeSerial(FondoFijo::SerialDeFecha(m)), m);
        }
    EXPECT_EQ(FondoFijo::FechaDeSerial(QStringLiteral("46083.99999999")),
              QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    EXPECT_FALSE(FondoFijo::FechaDeSerial(QStringLiteral("  ")).isValid());
}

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

TEST_P(LineaFF, IniciarUnRenglonSigueAlModoYAlBloqueoDeLosComprobantes)
{
    Renglones r;
    EXPECT_EQ(FondoFijo::IniciarRenglon(QStringLiteral("N"), r, 0, true).numero,
              QStringLiteral("0001"));
    EXPECT_FALSE(FondoFijo::IniciarRenglon(QStringLiteral("M"), r, 0, true).inicia)
        << "the empty table's row is no line";
    // Three lines, the second with a supplier's invoice.
    for (int i = 0; i < 3; ++i) {
        Linea l = i == 1 ? factura() : Linea();
        l.cuenta = QStringLiteral("G");
        FondoFijo::PoneCampos(l, r[r.Agrego()], i, true, tasas);
    }
    const auto inicio = FondoFijo::IniciarRenglon(QStringLiteral("N"), r, 0, false);
    EXPECT_TRUE(inicio.inicia);
    EXPECT_EQ(inicio.numero, QStringLiteral("0004"));
    EXPECT_EQ(FondoFijo::IniciarRenglon(QStringLiteral("M"), r, 1, true).numero,
              QStringLiteral("0002"));
    EXPECT_TRUE(FondoFijo::IniciarRenglon(QStringLiteral("M"), r, 2, false).inicia);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // With the vouchers locked, the invoice's line can be neither modified nor deleted.
    for (const char *modo : {"M", "E"}) {
        dialogos.olvido();
        const auto i = FondoFijo::IniciarRenglon(QString::fromLatin1(modo), r, 1, false);
        EXPECT_FALSE(i.inicia || i.eliminado) << modo;
        EXPECT_EQ(ultimoMensaje(), QStringLiteral("Fecha fuera de Rango de Proveedores.\nNo podrá "
                                                  "incorporar, modificar o eliminar información "
                                                  "de IVA Proveedores."))
            << modo;
    }
    EXPECT_EQ(r.Cantidad(), 3);

    // Deleting asks; No keeps the row, Yes deletes it and the next takes its number.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(FondoFijo::IniciarRenglon(QStringLiteral("E"), r, 0, true).eliminado);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Confirma la eliminación del renglón 0001?"));
    EXPECT_EQ(r.Cantidad(), 3);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const auto baja = FondoFijo::IniciarRenglon(QStringLiteral("E"), r, 0, true);
    EXPECT_TRUE(baja.eliminado);
    EXPECT_FALSE(baja.inicia);
    ASSERT_EQ(r.Cantidad(), 2);
    EXPECT_EQ(r[0][kRng], QStringLiteral("0001"));
    EXPECT_EQ(r[0][kProveedor], QStringLiteral("S1"));
}

// The voucher's own checks before a line is accepted, as one table: what is wrong with the
// invoice, the field that takes the focus and what the user is told (nothing: the focus alone).
TEST_P(LineaFF, ElComprobanteIncompletoNoSeAcepta)
{
    const QDate rendicion(2026, 3, 9);
    struct Caso
    {
        const char *falta;
        std::function<void(Linea &)> rompo;
        Campo campo;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"whole", [](Linea &) {}, Campo::Ninguno, ""},
        {"issued after the rendering", [](Linea &l) { l.emision = QDate(2026, 3, 10); },
         Campo::Emision,
         "La fecha de emision del comprobante no puede ser superior\na la de rendición del fondo "
         "fijo."},
        {"rate 2 amount without rate 2",
         [](Linea &l) {
             l.tasa2.clear();
             l.ml[7] = l.ml[8] = 0;
             l.me[8] = 0.01;
         },
         Campo::Tasa2, ""},
        {"branch", [](Linea &l) { l.sucursal = QStringLiteral(" "); }, Campo::Sucursal, ""},
        {"number", [](Linea &l) { l.numero.clear(); }, Campo::Numero, ""},
        {"issue date", [](Linea &l) { l.emision = {}; }, Campo::Emision,
         "Falta la Fecha de Emisión."},
        {"CAI expiry",
         [](Linea &l) {
             l.cai = QStringLiteral("61234567890123");
             l.vencimientoCai = {};
         },
         Campo::VencimientoCai, "Falta la Fecha de Vto."},
        {"two rates alike", [](Linea &l) { l.tasa2 = l.tasa1; }, Campo::Tasa2,
         "Las 2 Tasas no pueden ser iguales."},
        // A line without a voucher is only held to the issue date.
        {"no voucher",
         [](Linea &l) {
             l.genera = false;
             l.numero.clear();
         },
         Campo::Ninguno, ""},
    };
    for (const Caso &c : casos) {
        dialogos.olvido();
        Linea l = factura();
        l.tasa2 = QStringLiteral("2");
        l.ml[7] = 100;
        l.ml[8] = 10.5;
        c.rompo(l);
        EXPECT_EQ(FondoFijo::ControlComprobante(l, rendicion), c.campo) << c.falta;
        EXPECT_EQ(ultimoMensaje(), QString::fromUtf8(c.mensaje)) << c.falta;
    }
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

TEST_P(LineaFF, ElRenglonLeidoVuelveASerElMismoRenglon)
{
    // A voucher line with both rates and a foreign currency, and a line without a voucher.
    Linea l = factura();
    l.nombreCuenta = QStringLiteral("Gastos varios");
    l.dh = QStringLiteral("H");
    l.cotizacion = 12.5;
    l.razonSocial = QStringLiteral("Librería Sur");
    l.cuit = QStringLiteral("30-12345678-9");
    l.real = QStringLiteral("00000457");
    l.moneda = QStringLiteral("E");
    l.operacion = QStringLiteral("1");
    l.cai = QStringLiteral("12345678901234");
    l.vencimientoCai = QDate(2026, 6, 30);
    l.fiscal = QStringLiteral("C");
    l.tasa2 = QStringLiteral("2");
    l.clasificacion = QStringLiteral("SB");
    l.referencia = QStringLiteral("caja chica");
    for (size_t i = 0; i < l.ml.size(); ++i) {
        l.ml[i] = 10.0 * double(i + 1) + 0.25;
        l.me[i] = double(i + 1) + 0.5;
    }
    Linea sin;
    sin.cuenta = QStringLiteral("T");
    sin.concepto = QStringLiteral("Taxi");
    sin.ml[0] = 35.40;
    for (const Linea &original : {l, sin}) {
        Fila f;
        FondoFijo::PoneCampos(original, f, 2, true, tasas);
        Linea leida;
        leida.ml.fill(99); // nothing of what was in the fields stays
        FondoFijo::LeeCampos(f, leida);
        EXPECT_EQ(leida.genera, original.genera);
        Fila otra = f;
        FondoFijo::PoneCampos(leida, otra, 2, false, tasas);
        for (int c = 0; c < FondoFijo::kColumnas; ++c)
            if (c != kFecModi) // stamped again
                EXPECT_EQ(otra[c], f[c])
                    << "column " << c << " of " << original.cuenta.toStdString();
        EXPECT_EQ(leida.ml, original.ml);
        EXPECT_EQ(leida.me, original.me);
    }
}

// The supplier typed on the line, as one table: what the line held, the country, and what the
// read leaves in it.
TEST_P(LineaFF, ElProveedorLeidoCompletaElRenglonSegunElPais)
{
    // Tax code "RI" of purchases: letter "A", rates 21 % and 10.5 %.
    tabla(QStringLiteral("SI021PRI"),
          QStringLiteral("Resp.Inscripto").leftJustified(17, QLatin1Char(' ')) +
              QStringLiteral("AAAACA").leftJustified(8, QLatin1Char(' ')) +
              QStringLiteral("21.00").leftJustified(7, QLatin1Char(' ')) + QStringLiteral("10.50"));
    const char *const proveedores[] = {
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO,RETGAN,SERVICIOS,CAI,VTOCAI,FISCAL) "
        "VALUES ('0000010','Librería Sur','30-71234567-8','RI','1','SB','61234567890123',"
        "'2026-12-31','C')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO,SERVICIOS,CAI,VTOCAI,FISCAL) "
        "VALUES ('0000020','Fletes Oeste','30-70000000-1','RI','SP','51234567890123',"
        "'2026-11-30','C')",
        ("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,CAI,VTOCAI) VALUES ('9900001',"
         "'Ocasional','RI','41234567890123','2026-10-31')"),
    };
    for (const char *sentencia : proveedores)
        inserto(QString::fromUtf8(sentencia), {});
    // Supplier numbers of one level of seven digits.
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    struct Caso
    {
        const char *pais, *proveedor, *alEntrar;
        const char *caiTipeado, *letraTipeada, *nombreTipeado;
        bool encontrado;
        const char *nombre, *cai, *fiscal, *vencimiento, *letra;
    };
    const Caso casos[] = {
        // A new supplier brings its CAI, fiscal kind, expiry and its tax code's letter.
        {"A", "0000010", "", "", "", "", true, "Librería Sur", "61234567890123", "C", "31/12/2026",
         "A"},
        {"", "0000010", "", "", "", "", true, "Librería Sur", "61234567890123", "C", "31/12/2026",
         "A"},
        // The same supplier with a CAI typed keeps what was typed.
        {"A", "0000010", "0000010", "777", "", "", true, "Librería Sur", "777", "N", "", "A"},
        // Another supplier does not overwrite a typed CAI either, nor a typed letter.
        {"P", "0000010", "0000099", "777", "B", "", true, "Librería Sur", "777", "N", "", "B"},
        // Services class "SP": no CAI, even typed, unless it is the supplier the field held.
        {"A", "0000020", "0000010", "777", "", "", true, "Fletes Oeste", "", "N", "", "A"},
        {"A", "0000020", "0000020", "777", "", "", true, "Fletes Oeste", "777", "N", "", "A"},
        {"B", "0000020", "", "", "", "", true, "Fletes Oeste", "", "N", "", "A"},
        // A country without CAI rules takes none.
        {"Z", "0000010", "", "", "", "", true, "Librería Sur", "", "N", "", "A"},
        // An occasional supplier keeps the name typed for it, and brings no CAI.
        {"A", "9900001", "", "", "", "Juan Pérez", true, "Juan Pérez", "", "N", "", "A"},
        // Unknown: its name goes.
        {"A", "0000077", "", "", "", "Librería Sur", false, "", "", "N", "", ""},
    };
    for (const Caso &c : casos) {
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        Linea l = factura();
        l.proveedor = QString::fromLatin1(c.proveedor);
        l.cai = QString::fromLatin1(c.caiTipeado);
        l.letra = QString::fromLatin1(c.letraTipeada);
        l.razonSocial = QString::fromUtf8(c.nombreTipeado);
        FondoFijo::TasasProveedor tasasProveedor{};
        const std::string caso = std::string(c.pais) + "/" + c.proveedor + "/" + c.caiTipeado;
        EXPECT_EQ(FondoFijo::LeoProveedor(l, QString::fromLatin1(c.alEntrar), tasasProveedor),
                  c.encontrado)
            << caso;
        EXPECT_EQ(l.razonSocial, QString::fromUtf8(c.nombre)) << caso;
        EXPECT_EQ(l.cai, QString::fromLatin1(c.cai)) << caso;
        EXPECT_EQ(l.fiscal, QString::fromLatin1(c.fiscal)) << caso;
        EXPECT_EQ(FondoFijo::TextoFecha(l.vencimientoCai), QString::fromLatin1(c.vencimiento))
            << caso;
        EXPECT_EQ(l.letra, QString::fromLatin1(c.letra)) << caso;
        if (c.encontrado)
            EXPECT_EQ(tasasProveedor, (FondoFijo::TasasProveedor{0.21, 0.105, 0, 0, 0})) << caso;
    }
    // What the CAI check later compares with is the supplier's own expiry.
    DatosGenerales.PAIS = QStringLiteral("A");
    Linea l = factura();
    l.proveedor = QStringLiteral("0000010");
    FondoFijo::TasasProveedor tasasProveedor{};
    EXPECT_TRUE(FondoFijo::LeoProveedor(l, QString(), tasasProveedor));
    EXPECT_EQ(l.vencimientoCaiProveedor, QDate(2026, 12, 31));
    EXPECT_EQ(l.cuit, QStringLiteral("30-71234567-8"));
    EXPECT_EQ(l.clasificacion, QStringLiteral("SB"));
}

// Under "KEMA" a supplier above the user's level (character 9 of the profile, "1" here) is not
// there for the line: "Proveedor Inexistente", titled with the petty-cash window as all its
// refusals, and nothing of it on the line. One at the user's level is read.
TEST_P(LineaFF, EnKemaUnProveedorSobreElNivelDelUsuarioNoExiste)
{
    const QString instalacion = DatosGenerales.NMOD;
    const auto restauro = qScopeGuard([instalacion] { DatosGenerales.NMOD = instalacion; });
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,AUXILIAR1) VALUES "
                           "('0000030','Reservado SA','30-70000000-1','5 gerencia')"),
            {});
    inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO,AUXILIAR1) "
                           "VALUES ('0000031','Abierto SA','30-70000001-1','RI','1 todos')"),
            {});
    tabla(QStringLiteral("SI021PRI"), QStringLiteral("Resp.Inscripto"));
    struct Caso
    {
        const char *proveedor;
        bool encontrado;
        const char *nombre, *mensaje;
    };
    const Caso casos[] = {
        {"0000030", false, "", "Proveedor Inexistente"},
        {"0000031", true, "Abierto SA", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.proveedor);
        dialogos.olvido();
        Linea l = factura();
        l.proveedor = QLatin1String(c.proveedor);
        l.razonSocial = QStringLiteral("lo de antes");
        FondoFijo::TasasProveedor tasasProveedor{};
        EXPECT_EQ(FondoFijo::LeoProveedor(l, QString(), tasasProveedor), c.encontrado);
        EXPECT_EQ(l.razonSocial, QLatin1String(c.nombre));
        EXPECT_EQ(ultimoMensaje(), QLatin1String(c.mensaje));
        if (!dialogos.mostrados().isEmpty())
            EXPECT_EQ(dialogos.mostrados().back().titulo, FondoFijo::kTitulo);
    }
}

// Leaving a voucher amount: the VAT a typed taxed net carries, and the foreign twins.
TEST_P(LineaFF, AlDejarUnImporteSeCalculaElIvaYSusGemelosExtranjeros)
{
    const FondoFijo::TasasProveedor proveedor{0.27, 0.105, 0, 0, 0};
    struct Caso
    {
        const char *pais;
        const char *tasa1, *tasa2;
        int indice;
        double tipeado;
        double iva, noInscripto, iva2;
    };
    const Caso casos[] = {
        {"A", "1", "", 1, 1000.00, 210.00, 105.00, 0}, // rate 1 chosen: 21 %
        {"", "", "", 1, 1000.00, 270.00, 105.00, 0},   // none chosen: the supplier's first
        {"A", "1", "2", 7, 200.00, 0, 0, 21.00},       // taxed net 2 at 10.5 %
        {"A", "1", "", 7, 200.00, 0, 0, 0},            // without a rate 2, no VAT 2
        {"B", "1", "2", 1, 1000.00, 0, 0, 0},          // country "B" computes nothing
        {"A", "1", "", 2, 1000.00, 0, 0, 0},           // the untaxed net carries no VAT
    };
    for (const Caso &c : casos) {
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        Linea l = factura();
        l.tasa1 = QString::fromLatin1(c.tasa1);
        l.tasa2 = QString::fromLatin1(c.tasa2);
        l.ml[static_cast<size_t>(c.indice)] = c.tipeado;
        FondoFijo::Editados editados{};
        editados[static_cast<size_t>(c.indice)] = true;
        FondoFijo::DejoImporte(l, c.indice, editados, tasas, proveedor);
        const std::string caso =
            std::string(c.pais) + "/" + c.tasa1 + "/" + c.tasa2 + "/" + std::to_string(c.indice);
        EXPECT_DOUBLE_EQ(l.ml[3], c.iva) << caso;
        EXPECT_DOUBLE_EQ(l.ml[4], c.noInscripto) << caso;
        EXPECT_DOUBLE_EQ(l.ml[8], c.iva2) << caso;
        EXPECT_EQ(editados, FondoFijo::Editados{}) << caso;
    }

    // Left without typing, nothing is computed again: a VAT the user mended stays.
    DatosGenerales.PAIS = QStringLiteral("A");
    Linea l = factura();
    l.ml[1] = 1000.00;
    l.ml[3] = 210.01;
    FondoFijo::Editados editados{};
    FondoFijo::DejoImporte(l, 1, editados, tasas, proveedor);
    EXPECT_DOUBLE_EQ(l.ml[3], 210.01);

    // With a rate of exchange the foreign twins still 0 follow; one the user gave stays.
    l.cotizacion = 8;
    l.me[4] = 3.33;
    editados[1] = true;
    FondoFijo::DejoImporte(l, 1, editados, tasas, proveedor);
    EXPECT_DOUBLE_EQ(l.me[1], 125.00);
    EXPECT_DOUBLE_EQ(l.me[3], 26.25);
    EXPECT_DOUBLE_EQ(l.me[4], 3.33);
    EXPECT_DOUBLE_EQ(l.me[2], 0) << "not an amount the field left fed";

    // The line amount has its twin filled the same way.
    l.ml[0] = 40.00;
    FondoFijo::DejoImporte(l, 0, editados, tasas, proveedor);
    EXPECT_DOUBLE_EQ(l.me[0], 5.00);

    const FondoFijo::TotalComprobante t = FondoFijo::TotalDe(l);
    EXPECT_DOUBLE_EQ(t.local, 1000.00 + 210.00 + 105.00);
    EXPECT_DOUBLE_EQ(t.extranjero, 125.00 + 26.25 + 3.33);
}

TEST_P(LineaFF, LaCotizacionCompletaLosImportesEnCeroDeLaOtraMoneda)
{
    Linea l = factura();
    l.cotizacion = 4;
    l.ml[0] = 100.00;
    l.ml[1] = 10.01;
    l.me[3] = 7.77; // given by the user: stays
    l.ml[3] = 2.00;
    Linea e = l;
    FondoFijo::DejoCotizacion(l, QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(l.me[0], 25.00);
    EXPECT_DOUBLE_EQ(l.me[1], 2.50);
    EXPECT_DOUBLE_EQ(l.me[3], 7.77);
    EXPECT_DOUBLE_EQ(l.ml[3], 2.00);

    // On a foreign-currency account the local amounts follow the foreign ones.
    FondoFijo::DejoCotizacion(e, QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(e.ml[3], 2.00);
    EXPECT_DOUBLE_EQ(e.me[0], 0);
    EXPECT_DOUBLE_EQ(e.ml[2], 0);
    e.ml[3] = 0;
    FondoFijo::DejoCotizacion(e, QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(e.ml[3], 31.08);

    // A double-click brings the local amounts back from the foreign: the taxed net its VATs.
    Linea d = factura();
    d.me = {10, 20, 30, 4, 5, 6, 7, 8, 9};
    d.cotizacion = 1.5;
    FondoFijo::LocalDeExtranjero(d, 1);
    EXPECT_EQ(d.ml, (FondoFijo::Importes{0, 30, 0, 6, 7.5, 0, 0, 0, 0}));
    FondoFijo::LocalDeExtranjero(d, 7);
    EXPECT_DOUBLE_EQ(d.ml[8], 13.5);
    FondoFijo::LocalDeExtranjero(d, 0);
    EXPECT_DOUBLE_EQ(d.ml[0], 15);
    EXPECT_DOUBLE_EQ(d.ml[2], 0);

    // Without a rate or an account nothing moves.
    Linea sin = factura();
    sin.ml[0] = 100;
    FondoFijo::DejoCotizacion(sin, QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(sin.me[0], 0);
    sin.cotizacion = 4;
    sin.cuenta.clear();
    FondoFijo::DejoCotizacion(sin, QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(sin.me[0], 0);
}

TEST_P(LineaFF, UnCaiVencidoAntesDeLaEmisionSeAvisaConElNombreDelPais)
{
    Linea l = factura(); // issued 08/03/2026
    l.vencimientoCai = QDate(2026, 3, 8);
    EXPECT_FALSE(FondoFijo::VenceAntesDeEmitido(l, QStringLiteral("A")));
    l.vencimientoCai = QDate(2026, 3, 7);
    for (const auto &[pais, nombre] :
         {std::pair{"A", "CAI"}, std::pair{"P", "Timbrado"}, std::pair{"B", "Alfanumérico"}}) {
        dialogos.olvido();
        EXPECT_TRUE(FondoFijo::VenceAntesDeEmitido(l, QString::fromLatin1(pais))) << pais;
        EXPECT_EQ(ultimoMensaje(), QStringLiteral("La Fecha de Emision del comprobante NO puede "
                                                  "ser superior\na la Fecha de Vto. del ") +
                                       QString::fromUtf8(nombre) + QLatin1Char('.'))
            << pais;
    }
    l.emision = {};
    EXPECT_FALSE(FondoFijo::VenceAntesDeEmitido(l, QStringLiteral("A")));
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
