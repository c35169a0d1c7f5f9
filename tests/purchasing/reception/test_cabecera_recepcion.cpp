// What a reception's header reads, on each engine: the order received (cancelled, approved for
// whom, received whole, its frozen rate), the supplier voucher a credit note is applied to and
// the goods voucher recorded with it, and the movement code's settings.

#include "CabeceraRecepcion.h"
#include "DatosGenerales.h"
#include "PerfilUsuario.h"
#include "RecepcionDePrueba.h"
#include "RutinasDorselPercepciones.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace PruebasRecepcion;

using CabeceraRecepcionPrueba = RecepcionDePrueba;

// (the order's state, the user and the row of options, the kind) → accepted, or the message.
TEST_P(CabeceraRecepcionPrueba, LaOrdenSeRechazaAnuladaSinAprobarOCumplidaSegunElUsuario)
{
    struct Caso
    {
        const char *nombre;
        // This statement runs on an order stored anew for the case, so a row differs from the
        // plain order just by what it updates.
        const char *cambio;
        const char *usuario;
        // In these rows 'N' leaves the option open and 'S' bars it. A missing row is a third
        // state, which refuses an unapproved order just as 'S' does.
        const char *opcion16; // nullptr: no stored row
        const char *codigo;
        const char *mensaje; // nullptr: accepted
    };
    // The cancelled order comes with the option open, to show that the option does not lift a
    // cancellation. The last two rows share one state, 10 units ordered and 10 received: code RC
    // is refused and DV accepted, because a fully received order can still be returned against.
    const Caso casos[] = {
        {"anulada, aun con la opción abierta", "UPDATE OCCABEZA SET USRANULACION = 'X'", "COMPRAS",
         "N", "RC", "La Orden de Compra está Anulada"},
        {"sin aprobar y sin fila de opciones", "UPDATE OCCABEZA SET USRAPROB = ''", "COMPRAS",
         nullptr, "RC", "La Orden de Compra No está Aprobada"},
        {"sin aprobar para SUPER", "UPDATE OCCABEZA SET USRAPROB = ''", "SUPER", nullptr, "RC",
         "La Orden de Compra No está Aprobada"},
        {"sin aprobar con la opción 16 abierta", "UPDATE OCCABEZA SET USRAPROB = ''", "COMPRAS",
         "N", "RC", nullptr},
        {"sin aprobar con la opción 16 vedada", "UPDATE OCCABEZA SET USRAPROB = ''", "COMPRAS", "S",
         "RC", "La Orden de Compra No está Aprobada"},
        {"cumplida, para una factura", "UPDATE OCITEMS SET BULTREC = BULTPED", "COMPRAS", nullptr,
         "RC", "La orden de compra esta totalmente cumplida."},
        {"cumplida, para una nota de crédito", "UPDATE OCITEMS SET BULTREC = BULTPED", "COMPRAS",
         nullptr, "DV", nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The previous case's update and options row are still in the database, so the order and
        // every SI051 row are removed before the new case is set up.
        ejecuto(QStringLiteral("DELETE FROM OCITEMS"));
        ejecuto(QStringLiteral("DELETE FROM OCCABEZA"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI051%'"));
        orden({"001,A1,10,0"});
        // The updates carry no WHERE clause; they rely on the order stored just above being the
        // one in the table.
        ejecuto(QLatin1String(k.cambio));
        PerfilUsuario = QLatin1String(k.usuario);
        // The user name is padded to eight characters inside the key, so COMPRAS gives
        // "SI051COMPRAS IR". The text is sixteen 'N' and then the case's letter, which lands at
        // index 16 counting from zero.
        if (k.opcion16)
            filaTablas(QStringLiteral("SI051") + QString::fromLatin1(k.usuario).leftJustified(8) +
                           QStringLiteral("IR"),
                       QString(16, QLatin1Char('N')) + QLatin1String(k.opcion16));
        SesionRecepcion s = sesion(k.codigo);
        s.cabecera.ordenS = QStringLiteral("1");
        s.cabecera.orden = QStringLiteral("7");
        // Several cases in a row expect the same message, so what earlier ones told must be
        // forgotten or it would satisfy the check below.
        dialogos.olvido();
        bool fija = false;
        EXPECT_EQ(Recepcion::LeoOrdenCompra(s, fija, QStringLiteral("T")), k.mensaje == nullptr);
        // Checked on refused orders too: "1" and "7" as typed must come out as 0001 followed by
        // 00000007, whatever the verdict.
        EXPECT_EQ(s.cabecera.Orden(), QStringLiteral("000100000007"));
        if (k.mensaje)
            EXPECT_TRUE(vio(QString::fromUtf8(k.mensaje)));
    }
}

TEST_P(CabeceraRecepcionPrueba, LaOrdenPasaSusOpcionesYSuCotizacionCongelada)
{
    orden({"001,A1,10,0"});
    // CONGELACOT = 'S' goes with the 912.5 rate: the header must take that rate as it stands, and
    // the read must report it as fixed through its second argument.
    ejecuto(QStringLiteral("UPDATE OCCABEZA SET CONGELACOT = 'S', COTIZACION = 912.5, "
                           "BONIFICA1 = 10, MONEDAINGR = 'E', CONDCOMPRA = '02'"));
    SesionRecepcion s = sesion();
    s.cabecera.orden = QStringLiteral("00000007");
    s.cabecera.ordenS = QStringLiteral("0001");
    // Starts false so that the true expected below can come from nothing but the read.
    bool fija = false;
    ASSERT_TRUE(Recepcion::LeoOrdenCompra(s, fija, QStringLiteral("T")));
    EXPECT_TRUE(fija);
    EXPECT_DOUBLE_EQ(s.cabecera.cotizacion, 912.5);
    EXPECT_DOUBLE_EQ(s.cabecera.bonificacion1, 10);
    EXPECT_EQ(s.cabecera.monedaOrigen, QStringLiteral("E"));
    EXPECT_EQ(s.cabecera.condicion, QStringLiteral("02"));
    EXPECT_EQ(s.cabecera.congela, QStringLiteral("S"));
}

// Two reads in sequence: LeoAplicacion finds the supplier voucher by its own number, and
// LeoCabezaItems then uses what that left in the session to find the goods voucher recorded with
// it.
TEST_P(CabeceraRecepcionPrueba, LaAplicacionSeBuscaComoCabezaYTraeSusItemsSiLosHay)
{
    // Invoice FA 0001-00000100 of 1 March, with its goods voucher; FA 0001-00000200 exists only
    // as a row applied to another.
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) "
                           "VALUES ('0000010','000100000100','FA','000000000000','FA'),"
                           "('0000010','000100000300','FA','000100000200','FA')"));
    // The letter, the VAT perception of 4.5 and the customs perception of 2 expected below come
    // from this row, so the values differ from each other to reveal a swapped column.
    ejecuto(
        QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,FECCONTAB,"
                       "MONEDAORIG,MONEDAIMP,COTIZACION,PERCIVAML,PERCADUML,CONDCOMPRA) VALUES "
                       "('0000010','000100000100','FA','B','2026-03-01','L','L',1,4.5,2,'03')"));
    struct Caso
    {
        const char *nombre;
        const char *numero;
        bool conVale;
        bool leida;
        QString items;
    };
    const Caso casos[] = {
        {"solo como aplicación", "200", false, false, {}},
        {"sin vale de mercadería", "100", false, true, {}},
        {"con su vale", "100", true, true, QStringLiteral("000100000055")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecuto(QStringLiteral("DELETE FROM ITCABEZA"));
        // The link to the invoice is NROCOMPROV, 000100000100. NROCOMP, 000100000055, is the goods
        // voucher's own number and the one the header must bring back.
        if (k.conVale)
            ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                                   "NROCOMPROV,TRANSPORTE) VALUES ('2026-03-01','FA',"
                                   "'000100000055','B','0000010','000100000100','07')"));
        SesionRecepcion s = sesion("DV");
        s.cabecera.aplicacionS = QStringLiteral("1");
        s.cabecera.aplicacion = QLatin1String(k.numero);
        dialogos.olvido();
        EXPECT_EQ(Recepcion::LeoAplicacion(s, QStringLiteral("T")), k.leida);
        if (!k.leida) {
            EXPECT_TRUE(vio(QStringLiteral("Aplicación Inexistente.")));
            // With no voucher read there are no header fields to compare, and LeoCabezaItems has
            // nothing to start from.
            continue;
        }
        EXPECT_EQ(s.cabecera.codigoAplicado, QStringLiteral("FA"));
        EXPECT_EQ(s.cabecera.letra, QStringLiteral("B"));
        EXPECT_DOUBLE_EQ(s.cabecera.percepcionIvaAplicada, 4.5);
        EXPECT_DOUBLE_EQ(s.cabecera.percepcionAduana, 2);
        EXPECT_TRUE(s.cabecera.generaCtaCte);
        Recepcion::LeoCabezaItems(s);
        EXPECT_EQ(s.cabecera.itemsAplicados, k.items);
        // The header is frozen when a goods voucher was found and left open when there is none,
        // even though the invoice itself was read in both cases.
        EXPECT_EQ(s.cabecera.congela, k.conVale ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

// A blank currency in the code's row leaves the header in "L" without fixing it, while an explicit
// "L" gives the same currency but fixed; the flag is what tells the two apart.
TEST_P(CabeceraRecepcionPrueba, ElCodigoDeMovimientoFijaLaMonedaYSinFacturaNoActualizaCostos)
{
    struct Caso
    {
        const char *moneda;
        int barrada; // the user's option barred; -1: none
        bool fija;
        const char *origen, *costo;
    };
    // Option 12 "Recibir Factura" takes the costs off; option 13 next to it does not.
    for (const Caso &k : {Caso{" ", -1, false, "L", "S"}, Caso{"E", -1, true, "E", "S"},
                          Caso{"L", 12, true, "L", "N"}, Caso{"L", 13, true, "L", "S"}}) {
        SCOPED_TRACE(k.barrada);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121RX'"));
        filaTablas(QStringLiteral("SI121RX"),
                   funcionTablas({{1, "Recepcion"}, {16, "FP"}, {22, "ESS"}, {48, k.moneda}}));
        SesionRecepcion s = sesion();
        s.cabecera.codigoMovimiento = QStringLiteral("RX");
        // The option number is the index itself. The -1 of the rows with nothing barred must not
        // reach the array.
        if (k.barrada >= 0)
            s.cabecera.opciones[k.barrada] = u'S';
        bool fija = false;
        ASSERT_TRUE(Recepcion::LeoCodigoMovimiento(s, fija, QStringLiteral("T")));
        // The trace shows the barred option, which is -1 in two rows, so the currency is added to
        // tell them apart.
        EXPECT_EQ(fija, k.fija) << k.moneda;
        EXPECT_EQ(s.cabecera.monedaOrigen, QLatin1String(k.origen));
        EXPECT_EQ(s.cabecera.tipo.actualizaCosto, QLatin1String(k.costo));
        // The price setting is expected to follow the cost one: barring option 12 turns both to
        // "N".
        EXPECT_EQ(s.cabecera.tipo.actualizaPrecio, QLatin1String(k.costo));
        // Without an "I08" row the internal slot shows every line apart.
        EXPECT_EQ(s.impuestos.letras[1][0], QStringLiteral("USO INTERNO"));
    }
    SesionRecepcion s = sesion();
    s.cabecera.codigoMovimiento = QStringLiteral("ZZ");
    bool fija = false;
    EXPECT_FALSE(Recepcion::LeoCodigoMovimiento(s, fija, QStringLiteral("T")));
    EXPECT_TRUE(vio(QStringLiteral("Código de Movimiento Inexistente")));
}

// The header's acceptance, as a table of what differs from an accepted one → the field it stops
// on (nothing: accepted) and what it leaves in the header.
TEST_P(CabeceraRecepcionPrueba, LaAceptacionDeLaCabeceraSeDetieneEnElCampoQueCorresponde)
{
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    // An accepted header dated 2 March 2026 must end up with this 2.50 as its rate.
    filaTablas(QStringLiteral("SI37120260101"), QStringLiteral("      2.50"));
    struct Caso
    {
        const char *nombre;
        const char *proveedor;
        // Changes the complete header built in the loop, whereas the next field changes the
        // company's data; a case uses one of them or neither.
        std::function<void(Recepcion::Cabecera &)> cambio;
        const char *sql;
        const char *foco; // nullptr: accepted
    };
    // The header is accounted on 2 March, so the two disabling dates mark the boundary: a supplier
    // disabled on 2 March is still accepted that day, and one disabled on 1 March is refused.
    const Caso casos[] = {
        {"aceptada", "0000010", [](Recepcion::Cabecera &) {}, nullptr, nullptr},
        {"proveedor inexistente", "0009999", [](Recepcion::Cabecera &) {}, nullptr, "TXTProveedor"},
        {"código sin fila", "0000010",
         [](Recepcion::Cabecera &c) { c.codigoMovimiento = QStringLiteral("ZZ"); }, nullptr,
         "COMCodMovimiento"},
        {"sin sucursal", "0000010", [](Recepcion::Cabecera &c) { c.sucursal.clear(); }, nullptr,
         "COMSucursal"},
        {"inhabilitado el mismo día de la contabilización", "0000010", [](Recepcion::Cabecera &) {},
         "UPDATE PROVEEDO SET FECINHAB = '2026-03-02'", nullptr},
        {"inhabilitado el día anterior", "0000010", [](Recepcion::Cabecera &) {},
         "UPDATE PROVEEDO SET FECINHAB = '2026-03-01'", "TXTProveedor"},
        {"orden inexistente", "0000010",
         [](Recepcion::Cabecera &c) { c.orden = QStringLiteral("99"); }, nullptr, "TXTNumero"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Undoes the disabling left by an earlier case. Without it the unknown order would stop on
        // TXTProveedor and never reach TXTNumero.
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET FECINHAB = NULL"));
        if (k.sql)
            ejecuto(QLatin1String(k.sql));
        SesionRecepcion s;
        Recepcion::Cabecera &c = s.cabecera;
        c.codigoMovimiento = QStringLiteral("RC");
        c.sucursal = QStringLiteral("0001");
        c.contable = c.emision = QDate(2026, 3, 2);
        // Applied after the valid values are set, otherwise they would overwrite the case's
        // change.
        k.cambio(c);
        Recepcion::CabeceraAceptada aceptada;
        const std::optional<QString> foco = Recepcion::AceptoCabecera(
            s, QLatin1String(k.proveedor), aceptada, {}, QStringLiteral("T"));
        // An accepted header returns no value, which becomes an empty string here, and a null foco
        // also compares as empty, so one comparison serves both outcomes.
        EXPECT_EQ(foco.value_or(QString()), QLatin1String(k.foco));
        if (k.foco == nullptr) {
            EXPECT_EQ(c.razonSocial, QStringLiteral("Diez S.A."));
            EXPECT_DOUBLE_EQ(c.cotizacion, 2.5);
        }
    }
    // A user who may not receive invoices has the supplier voucher and its amounts taken off.
    SesionRecepcion s;
    Recepcion::Cabecera &c = s.cabecera;
    c.codigoMovimiento = QStringLiteral("RC");
    c.sucursal = QStringLiteral("0001");
    c.contable = c.emision = QDate(2026, 3, 2);
    c.opciones[12] = u'S';
    // Gives the supplier a discount to lose: with none stored, the zero expected below would prove
    // nothing.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET DESCUENTO = 5"));
    Recepcion::CabeceraAceptada aceptada;
    // The result names the control to stop on, so an empty one, which tests as false, means the
    // header was accepted.
    ASSERT_FALSE(
        Recepcion::AceptoCabecera(s, QStringLiteral("0000010"), aceptada, {}, QStringLiteral("T")));
    EXPECT_DOUBLE_EQ(c.bonificacion1, 0);
    EXPECT_FALSE(c.generaCtaCte);
}

// A credit note applied to an invoice takes the invoice's gross-income perception lines with no
// amounts, and the user confirms them: No stops the header at "Continuar"; with no line to
// confirm nothing is asked.
TEST_P(CabeceraRecepcionPrueba, LaNotaDeCreditoConfirmaLasPercepcionesDeLaAplicada)
{
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET CALCPIBPR = 'S'"));
    filaTablas(QStringLiteral("SI03101"), QStringLiteral("Capital Federal"));
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) "
                           "VALUES ('0000010','000100000100','FA','000000000000','FA')"));
    ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,FECCONTAB,"
                           "MONEDAORIG,MONEDAIMP,COTIZACION,CONDCOMPRA) VALUES "
                           "('0000010','000100000100','FA','B','2026-03-01','L','L',1,'01')"));
    struct Caso
    {
        const char *nombre;
        bool conLinea;
        bool confirma;
        int preguntas;
        const char *foco; // nullptr: accepted
    } casos[] = {{"confirmadas", true, true, 1, nullptr},
                 {"no confirmadas", true, false, 1, "CMDContinuar"},
                 {"sin líneas", false, false, 0, nullptr}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The first two cases insert the same line and the third needs none, so the table is
        // emptied each time.
        ejecuto(QStringLiteral("DELETE FROM CTAPROPERCEP"));
        // The invoice's line carries an amount of 30, so a copy that kept it would show "01=30"
        // and not the expected "01=0".
        if (k.conLinea)
            ejecuto(QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,"
                                   "JURISDICCION,SITUACION,ALICUOTA,IMPORTEML,IMPORTEME,"
                                   "COEFICIENTE) VALUES ('0000010','000100000100','FA','01',"
                                   "'1',3,30,0,100)"));
        SesionRecepcion s = sesion("DV");
        s.cabecera.sucursal = QStringLiteral("0001");
        s.cabecera.aplicacionS = QStringLiteral("1");
        s.cabecera.aplicacion = QStringLiteral("100");
        int preguntas = 0;
        QStringList importes;
        Recepcion::CabeceraAceptada aceptada;
        // The last argument is the user's answer to the perception lines: returning false stops
        // the header at CMDContinuar, and the counter proves whether it was asked at all.
        const std::optional<QString> foco = Recepcion::AceptoCabecera(
            s, QStringLiteral("0000010"), aceptada, {}, QStringLiteral("T"),
            [&](ArregloLineas &lineas) {
                ++preguntas;
                // Rows without a jurisdiction are blank ones of the grid and are left out of the
                // comparison.
                for (int f = 0; f < lineas.Filas(); ++f)
                    if (!lineas(f, RutinasDorsel::kPercJurisdiccion).isEmpty())
                        importes << lineas(f, RutinasDorsel::kPercJurisdiccion) + u'=' +
                                        lineas(f, RutinasDorsel::kPercImporte);
                return k.confirma;
            });
        EXPECT_EQ(foco.value_or(QString()), QLatin1String(k.foco))
            << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(preguntas, k.preguntas);
        EXPECT_EQ(importes, k.conLinea ? QStringList{QStringLiteral("01=0")} : QStringList{});
    }
}

// Parameterised tests do not run until they are instantiated, so this line must stay after the
// fixture's alias and cover its name.
TMOX_MOTORES_DE_PRUEBA(CabeceraRecepcionPrueba);

} // namespace
