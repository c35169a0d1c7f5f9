// The wholesale invoice's state apart from its window: the kinds a user may issue, the voucher
// code read from the coded table (on each engine) and the document boxes a code leaves.

#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "OpcionesDePrueba.h"
#include "SesionFacturacion.h"

#include <gtest/gtest.h>

namespace {

using namespace SesionFacturacion;

TEST(SesionFacturacion, LosTiposQueElUsuarioPuedeEmitir)
{
    struct Caso
    {
        std::initializer_list<int> barradas;
        const char *tipos;
    };
    // The kinds keep their order and each ends in a slash. Position 12 takes out NC alone while 9
    // takes out both FC and FO; 10, 11, 17 and 33 take out none. The seven positions of the second
    // case leave an empty text.
    const Caso casos[] = {
        {{}, "FC/FO/NC/ND/RE/RP/DR/TQ/"},
        {{9, 12, 13, 14, 15, 16, 18}, ""},
        {{12}, "FC/FO/ND/RE/RP/DR/TQ/"},
        {{9}, "NC/ND/RE/RP/DR/TQ/"},
        {{10, 11, 17, 33}, "FC/FO/NC/ND/RE/RP/DR/TQ/"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(TiposPermitidos(OpcionesBarradas(k.barradas)), QLatin1String(k.tipos)) << k.tipos;
    // An empty options text is not the same input as a row with no position barred, and has to
    // give the same full list.
    EXPECT_EQ(TiposPermitidos({}), QStringLiteral("FC/FO/NC/ND/RE/RP/DR/TQ/"))
        << "a user without options row bars nothing";
}

TEST(SesionFacturacion, LasCajasDeDocumentosSiguenAlTipo)
{
    // A code with just the two fields the boxes depend on; the rest stays as a new
    // CodigoMovimiento has it.
    const auto codigo = [](const char *tipo, const char *diferencia = "N") {
        CodigoMovimiento c;
        c.tipo = QString::fromLatin1(tipo);
        c.diferenciaPrecio = QString::fromLatin1(diferencia);
        return c;
    };
    const QString libre = OpcionesBarradas({});
    const Cajas abiertas;
    // Writes a box as "+" when enabled or "-" when not, with "v" when the change of code also
    // empties it. Closing and emptying are separate: "-" keeps what was typed.
    const auto como = [](const Caja &c) -> QString {
        return QString::fromLatin1(c.habilitada ? "+" : "-") + (c.vaciada ? "v" : "");
    };
    const auto todas = [&](const Cajas &c) -> QString {
        return como(c.pedido) + QLatin1Char(' ') + como(c.remito) + QLatin1Char(' ') +
               como(c.aplicacion);
    };
    struct Caso
    {
        const char *tipo;
        const char *diferencia;
        QString opciones;
        bool contraPedidos;
        const char *cajas; // order, delivery note, applied voucher
    };
    // Working against orders closes an invoice's delivery note, and for DR it decides which of the
    // first two boxes stays open. A price difference of S closes and empties both but leaves the
    // applied voucher. Barred positions 10, 11 and 26 close the boxes of FO without emptying them,
    // as 15 does with the order of RP.
    const Caso casos[] = {
        {"FC", "N", libre, false, "+ + +"},
        {"FC", "N", libre, true, "+ - +"},
        {"FO", "N", OpcionesBarradas({10, 11, 26}), false, "- - -"},
        {"NC", "N", libre, true, "+ - +"},
        {"NC", "S", libre, false, "-v -v +"},
        {"ND", "S", libre, false, "-v -v +"},
        {"RE", "N", libre, false, "-v -v -v"},
        {"RP", "N", OpcionesBarradas({15}), false, "- -v -v"},
        {"DR", "N", libre, true, "+v -v -v"},
        {"DR", "N", libre, false, "-v +v -v"},
        {"TQ", "N", libre, false, "+ -v +"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(todas(CajasDelCodigo(abiertas, codigo(k.tipo, k.diferencia), k.opciones,
                                       k.contraPedidos)),
                  QLatin1String(k.cajas))
            << k.tipo << " " << k.contraPedidos;

    // A debit note leaves the boxes a delivery note closed as they were.
    const Cajas trasRemito = CajasDelCodigo(abiertas, codigo("RE"), libre, false);
    // The boxes left by the delivery note go in as the starting state. Had the debit note started
    // from open boxes, the first two would not have shown that they are carried over.
    const Cajas nota = CajasDelCodigo(trasRemito, codigo("ND"), libre, false);
    EXPECT_EQ(todas(nota), QStringLiteral("-v -v +"));
}

TEST(SesionFacturacion, TheCloseBoxAsksConsentOnlyForAPrintedVoucherWithItemsOfABarredUser)
{
    struct Caso
    {
        const char *cliente;
        int ultimoItem;
        const char *formato;
        std::initializer_list<int> barradas;
        bool pide;
    };
    // The first case asks, and each of the others changes one thing: no customer, a customer of
    // blanks, no item, no format, no bar, or a bar at another position. The last item counts from
    // 0, so 0 is a voucher with one line and -1 an empty one.
    const Caso casos[] = {
        {"0000001", 0, "A", {33}, true},  {"", 0, "A", {33}, false},
        {"  ", 0, "A", {33}, false},      {"0000001", -1, "A", {33}, false},
        {"0000001", 0, "", {33}, false},  {"0000001", 0, "A", {}, false},
        {"0000001", 0, "A", {32}, false},
    };
    for (const Caso &k : casos) {
        Comprobante c;
        c.opciones = OpcionesBarradas(k.barradas);
        c.ultimoItem = k.ultimoItem;
        c.codigo.formato = QString::fromLatin1(k.formato);
        EXPECT_EQ(CierrePideAprobacion(c, QString::fromLatin1(k.cliente), k.ultimoItem >= 0),
                  k.pide)
            << k.cliente << " " << k.ultimoItem << " " << k.formato;
    }
}

TEST(SesionFacturacion, TheCounterAsksConsentForItemsOfABarredUserWithOrWithoutAFormat)
{
    struct Caso
    {
        const char *cliente;
        bool hayItems;
        const char *formato;
        std::initializer_list<int> barradas;
        bool pide;
    };
    // A ticket whose format the header cleared holds items all the same: it is asked too.
    const Caso casos[] = {
        {"0000001", true, "A", {19}, true},  {"0000001", true, "", {19}, true},
        {"", true, "", {19}, false},         {"0000001", false, "A", {19}, false},
        {"0000001", true, "A", {33}, false},
    };
    for (const Caso &k : casos) {
        Comprobante c;
        // The variant chooses the rules: the counter reads position 19 where the wholesale window
        // reads 33, and it does not look at the format.
        c.variante = Variante::Mostrador;
        c.opciones = OpcionesBarradas(k.barradas);
        c.codigo.formato = QString::fromLatin1(k.formato);
        EXPECT_EQ(CierrePideAprobacion(c, QString::fromLatin1(k.cliente), k.hayItems), k.pide)
            << k.cliente << " " << k.hayItems << " " << k.formato;
    }
}

TEST(SesionFacturacion, TheResetEmptiesTheVoucherAndKeepsTheOptionsAndTheCode)
{
    Comprobante c;
    c.opciones = OpcionesBarradas({33});
    c.codigo.tipo = QStringLiteral("NC");
    c.ultimoItem = 4;
    c.estadoCargaItems = 2;
    c.estadoDatosCabeza = 1;
    c.codigoAplicado = QStringLiteral("FA");
    c.tipoPedido = QStringLiteral("C");
    c.congelaPrecios = QStringLiteral("S");
    c.numeroPedido = QStringLiteral("000100000001");
    c.percepcionIibbAplicada = 12.5;
    // The reset copies the company's decimals into the voucher from these globals. They are set to
    // 2 and 4 to tell them apart and put back straight after the call, before an expectation can
    // fail.
    const auto decimales = std::pair{DatosGenerales.DecimalImporte, DatosGenerales.DecimalPrecios};
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 4;
    LimpioComprobante(c);
    DatosGenerales.DecimalImporte = decimales.first;
    DatosGenerales.DecimalPrecios = decimales.second;
    EXPECT_EQ(c.opciones, OpcionesBarradas({33}));
    EXPECT_EQ(c.codigo.tipo, QStringLiteral("NC"));
    EXPECT_EQ(c.ultimoItem, -1);
    EXPECT_EQ(c.estadoCargaItems, 0);
    EXPECT_EQ(c.estadoDatosCabeza, 0);
    // The empty values are not all blank: no applied voucher is "00", an order is of type "P" and
    // prices are not frozen, "N".
    EXPECT_EQ(c.codigoAplicado, QStringLiteral("00"));
    EXPECT_EQ(c.tipoPedido, QStringLiteral("P"));
    EXPECT_EQ(c.congelaPrecios, QStringLiteral("N"));
    EXPECT_TRUE(c.numeroPedido.isEmpty());
    EXPECT_EQ(c.percepcionIibbAplicada, 0);
    EXPECT_EQ(c.decimalesImporte, 2);
    EXPECT_EQ(c.decimalesPrecio, 4);
}

// Writes voucher codes into the coded table so that LeoCodigoMovimiento can read them back on each
// engine.
class CodigosFacturacion : public EmpresaDePrueba
{
protected:
    // Positions count from 1, as the keys of the map, so 16 writes from index 15. Each value
    // replaces its own length of blanks, which keeps the other fields in place whatever the order.
    void codigo(const QString &clave, const QMap<int, QString> &partes)
    {
        QString f(100, QLatin1Char(' '));
        for (auto it = partes.begin(); it != partes.end(); ++it)
            f.replace(it.key() - 1, it.value().size(), it.value());
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, f}));
    }
};

TEST_P(CodigosFacturacion, ElCodigoSeLeeDeSuFilaYUnoInexistenteSeAvisa)
{
    // Position 54 holds two deposits of two digits. The mark at 22 picks one: with "S" the code
    // takes "02" from "0102", and with "E" it takes "01".
    codigo(QStringLiteral("SI121RP"), {{1, QStringLiteral("REMITO PEDIDO")},
                                       {16, QStringLiteral("RP")},
                                       {19, QStringLiteral("3")},
                                       {21, QStringLiteral("R")},
                                       {22, QStringLiteral("S")},
                                       {45, QStringLiteral("05")},
                                       {48, QStringLiteral("E")},
                                       {54, QStringLiteral("0102")},
                                       {60, QStringLiteral("-")},
                                       {62, QStringLiteral("01")}});
    codigo(QStringLiteral("SI121DV"), {{16, QStringLiteral("DR")},
                                       {22, QStringLiteral("E")},
                                       {54, QStringLiteral("0102")},
                                       {62, QStringLiteral("1")}});
    CodigoMovimiento c;
    ASSERT_TRUE(LeoCodigoMovimiento(QStringLiteral("RP"), c));
    EXPECT_EQ(c.nombre.trimmed(), QStringLiteral("REMITO PEDIDO"));
    EXPECT_EQ(c.tipo, QStringLiteral("RP"));
    EXPECT_EQ(c.tipoImpresion, QStringLiteral("RE"));
    EXPECT_EQ(c.numerador, 3);
    EXPECT_EQ(c.formato, QStringLiteral("R"));
    EXPECT_EQ(c.estado, QStringLiteral("05"));
    EXPECT_EQ(c.monedaOrigen, QStringLiteral("E"));
    EXPECT_EQ(c.deposito, QStringLiteral("02")) << "an exit takes the second deposit";
    EXPECT_EQ(c.signo, QStringLiteral("-"));
    EXPECT_EQ(c.condicionVenta, QStringLiteral("01"));

    // Read into the same struct on purpose: the second row has no format, and the "R" of the first
    // must not remain.
    ASSERT_TRUE(LeoCodigoMovimiento(QStringLiteral("DV"), c));
    EXPECT_EQ(c.tipoImpresion, QStringLiteral("RE"));
    EXPECT_EQ(c.deposito, QStringLiteral("01")) << "an entry takes the first";
    EXPECT_EQ(c.condicionVenta, QStringLiteral("1"));
    EXPECT_TRUE(c.formato.isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // A missing code is reported to the user and returns false without touching the struct, so a
    // caller still holds the last good code.
    EXPECT_FALSE(LeoCodigoMovimiento(QStringLiteral("ZZ"), c));
    EXPECT_EQ(c.tipo, QStringLiteral("DR")) << "a missing code leaves the one read";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Código de Movimiento Inexistente"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Facturación Mayorista"));
}

TMOX_MOTORES_DE_PRUEBA(CodigosFacturacion);

} // namespace
