// The posting of a wholesale voucher on each engine: the goods voucher with its stock, the
// source order or delivery note, the customer's account with its rates, the payment and the
// fund movement of what was received; refusals that leave nothing written, and a failure of
// any write undoing the whole voucher.

#include "../common/DatosGeneralesDePrueba.h"
#include "Auditoria.h"
#include "Bloqueador.h"
#include "ClsArticulo.h"
#include "ClsVendedor.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosEnTransaccion.h"
#include "FacturaDePrueba.h"
#include "FacturacionDePrueba.h"
#include "FilasDePrueba.h"
#include "GrabacionComprobante.h"
#include "GrabacionDePrueba.h"
#include "NumerosYParametros.h"
#include "RutasDePrueba.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTasas.h"
#include "SentenciaQueFalla.h"
#include "SentenciaRechazada.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace SesionFacturacion;

// The head row of the invoice a voucher is applied to, as its own posting left it: an
// application is only written under a head that is there.
void cabezaAplicada(const DatosPosteo &d)
{
    if (d.cabecera.aplicacion.trimmed().isEmpty())
        return;
    const QString cabeza = d.cabecera.aplicacionS + d.cabecera.aplicacion;
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                       "NROINTERNO,TOTALML,TOTALME,SIGNO,SIGNOSALDO,SALDOML) VALUES "
                       "(?,?,?,'000000000000',?,?,242,0,1,1,242)"),
        {d.cliente.cuenta, cabeza, d.comprobante.codigoAplicado, d.comprobante.codigoAplicado,
         cabeza},
        QStringLiteral("Cabeza aplicada")));
}

using FacturasDePrueba::filaCodificada;
using FacturasDePrueba::GrabacionDePrueba;

TEST_P(GrabacionDePrueba, CadaComprobanteDejaSusFilasEnCadaTabla)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(DatosPosteo &)> preparo;
        QStringList comprobanteItems; // TOTALML|TOTALME|SIGNO of ITITEMS
        double stockA1;
        QStringList cuentaCorriente; // CODIGO|TOTALML|TOTALME|SIGNOSALDO of CTACLICOMP
        QStringList libroMayor;      // CABEZA|CODCABEZA|APLICADO|CODAPLICAD|SALDOML of CTACLI
        QStringList fondos;          // RNG|CUENTA|DH|IMPSLOCAL of MOVFDOSI
        QStringList auditoria;       // MENU|OPERACION of AUDITA
    };
    const Caso casos[] = {
        {"factura en cuenta corriente",
         [](DatosPosteo &) {},
         {"242|60.5|-1"},
         8,
         {"FA|242|60.5|1"},
         {"000100000001|FA|000000000000|FA|242"},
         {},
         {"FC|N"}},
        {"venta de contado",
         [](DatosPosteo &d) { pagado(d, true, 242); },
         {"242|60.5|-1"},
         8,
         {"FA|242|60.5|0"},
         {"000100000001|FA|000000000000|FA|0"},
         {"0001|1.1.01|D|242", "0002|1.3.01|H|-242"},
         {"FC|F", "FC|N"}},
        {"factura en cuenta corriente con pago",
         [](DatosPosteo &d) { pagado(d, false, 242); },
         {"242|60.5|-1"},
         8,
         {"FA|242|60.5|1", "RC|242|60.5|1"},
         {"000100000001|FA|000000000000|FA|0", "000100000001|FA|000100000001|RC|0"},
         {"0001|1.1.01|D|242", "0002|1.3.01|H|-242"},
         {"FC|F", "FC|N", "FC|R"}},
        {"nota de crédito aplicada a una factura",
         [](DatosPosteo &d) {
             d.comprobante.codigo.tipo = QStringLiteral("NC");
             d.comprobante.codigo.entradaSalida = QStringLiteral("E");
             d.comprobante.codigo.signo = QStringLiteral("-");
             d.cabecera.codigo = QStringLiteral("CR");
             d.cabecera.aplicacionS = QStringLiteral("0001");
             d.cabecera.aplicacion = QStringLiteral("00000042");
             d.comprobante.codigoAplicado = QStringLiteral("FA");
         },
         {"242|60.5|1"},
         12,
         {"CR|242|60.5|1"},
         {"000100000042|FA|000000000000|FA|0", "000100000042|FA|000100000001|CR|0"},
         {},
         {"FC|N"}},
        {"factura en moneda extranjera",
         [](DatosPosteo &d) {
             d.cabecera.monedaOrigen = QStringLiteral("E");
             d.reglas.monedaExtranjera = true;
             d.cabecera.cotizacion = d.reglas.cotizacion = 3.5;
             d.totales = {};
             FilaItem &f = linea(d, 0, QStringLiteral("A1"), 1, 100);
             f.IvaT1 = 0;
             f.Total = f.GravT1;
             d.totales.TotalComprobante = 100;
         },
         {"350|100|-1"},
         9,
         {"FA|350|100|1"},
         {"000100000001|FA|000000000000|FA|350"},
         {},
         {"FC|N"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecuto(QStringLiteral("DELETE FROM ITITEMS"));
        for (const char *tabla : {"ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS", "AUDITA",
                                  "MOVFDOSC", "MOVFDOSI", "PLANCTAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("UPDATE STOCK SET UNIDADES = 10, BULTOS = 10"));
        DatosPosteo d = factura();
        k.preparo(d);
        cabezaAplicada(d);
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        EXPECT_EQ(filas(QStringLiteral("SELECT TOTALML, TOTALME, SIGNO FROM ITITEMS")),
                  k.comprobanteItems);
        EXPECT_EQ(stock("A1"), k.stockA1);
        EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO, TOTALML, TOTALME, SIGNOSALDO FROM "
                                       "CTACLICOMP ORDER BY CODIGO")),
                  k.cuentaCorriente);
        EXPECT_EQ(filas(QStringLiteral("SELECT CABEZA, CODCABEZA, APLICADO, CODAPLICAD, SALDOML "
                                       "FROM CTACLI ORDER BY APLICADO")),
                  k.libroMayor);
        EXPECT_EQ(filas(QStringLiteral("SELECT RNG, CUENTA, DH, IMPSLOCAL FROM MOVFDOSI ORDER "
                                       "BY RNG")),
                  k.fondos);
        EXPECT_EQ(filas(QStringLiteral("SELECT MENU, OPERACION FROM AUDITA ORDER BY OPERACION")),
                  k.auditoria);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 1);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        dialogos.olvido();
    }
}

// A voucher in foreign currency is entered with the foreign price decimals, and posted with the
// company's: its local prices and amounts are the foreign ones times the rate at the company's
// decimals, whichever window it comes from.
TEST_P(GrabacionDePrueba, EnMonedaExtranjeraLoLocalSeGrabaConLosDecimalesDeLaEmpresa)
{
    DatosGenerales.DecimalPreciosME = 4;
    for (const Variante variante : {Variante::Mayorista, Variante::Mostrador, Variante::Batch}) {
        SCOPED_TRACE(int(variante));
        for (const char *tabla :
             {"ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        DatosPosteo d = factura();
        d.comprobante.variante = d.reglas.variante = variante;
        d.cabecera.monedaOrigen = QStringLiteral("E");
        d.reglas.monedaExtranjera = true;
        d.cabecera.cotizacion = d.reglas.cotizacion = 3.5;
        // The window's decimals of a foreign voucher.
        d.reglas.decimalesImporte = 2;
        d.reglas.decimalesPrecio = 4;
        d.totales = {};
        FilaItem &f = linea(d, 0, QStringLiteral("A1"), 3, 1.0581);
        f.IvaT1 = 0;
        f.Total = f.GravT1 = 3.17;
        d.totales.TotalComprobante = 3.17;
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        // 1.0581 × 3.5 = 3.70335; 3.17 × 3.5 = 11.095.
        EXPECT_EQ(filas(QStringLiteral("SELECT PRECIOML, PRECIOIMML, TOTALML, PRECIOME FROM "
                                       "ITITEMS")),
                  QStringList{QStringLiteral("3.7|3.7|11.1|1.0581")});
    }
}

TEST_P(GrabacionDePrueba, LaFacturaLlevaSusTasasYSuCabeceraAlLibro)
{
    ASSERT_TRUE(GraboFactura(factura()));
    EXPECT_EQ(filas(QStringLiteral("SELECT TASA, GRAVADOML, IVAML, GRAVADOME, IVAME FROM "
                                   "CTACLITASAS")),
              QStringList{"1|200|42|50|10.5"});
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, ARTICULO, REGISTRO, UNIDADES, GRAVT1ML, "
                                   "IVAT1ML, GRAVT1ME, IVAT1ME, TASA FROM ITITEMS")),
              QStringList{"0001|A1|01|2|200|42|50|10.5|1"});
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCOMP, CODMOV, LETRA, CLIENTE, COTIZACION FROM "
                                   "ITCABEZA")),
              QStringList{"000100000001|FA|A|0000001|4"});
    EXPECT_EQ(filas(QStringLiteral("SELECT GRAVT1ML, IVAT1ML, GRAVT1ME, IVAT1ME, NROREALCLI "
                                   "FROM CTACLICOMP")),
              QStringList{"200|42|50|10.5|0000001"});
    EXPECT_EQ(filas(QStringLiteral("SELECT FECULTVTA FROM ARTICULO WHERE NUMERO = 'A1'")).size(),
              1);
    EXPECT_FALSE(ValorDe(*ConexionGestion,
                         QStringLiteral("SELECT FECULTVTA FROM ARTICULO WHERE NUMERO = 'A1'"))
                     .isNull())
        << "an invoice stamps the article's last sale";
}

// Rows without units of an article whose description is fixed are not posted; the items
// posted are numbered without gaps, and rows whose article was blanked are passed over.
TEST_P(GrabacionDePrueba, LosItemsSeNumeranSinHuecos)
{
    DatosPosteo d = factura();
    linea(d, 1, QStringLiteral("A2"), 0, 0);
    linea(d, 3, QStringLiteral("A2"), 1, 10);
    FilaItem &libre = linea(d, 4, QStringLiteral("A1"), 0, 5);
    d.lineas.DatosItems(4, kDatoModificaDescripcion) = QStringLiteral("S");
    libre.Total = libre.GravT1 = 5;
    libre.IvaT1 = 0;
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, ARTICULO, UNIDADES FROM ITITEMS ORDER BY ITEM")),
              (QStringList{"0001|A1|2", "0002|A2|1", "0003|A1|0"}));
    EXPECT_EQ(stock("A1"), 8);
    EXPECT_EQ(stock("A2"), 9);
}

// What an item carries besides its amounts: the commission of its article's group for the
// seller, and the columns of the installations that keep their own.
TEST_P(GrabacionDePrueba, ElItemLlevaLaComisionYLasColumnasDeCadaInstalacion)
{
    ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,GRUPO2) VALUES ('V1','Uno',5)"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET GRCOMISION = '2'"));
    struct Caso
    {
        const char *instalacion;
        std::function<void(DatosPosteo &)> preparo;
        QString columnas;
        QString esperado;
    };
    const Caso casos[] = {
        {"", [](DatosPosteo &) {}, QStringLiteral("COMISION"), QStringLiteral("5")},
        {"QOTU", [](DatosPosteo &d) { d.cabecera.comision = 7.5; }, QStringLiteral("COMISION"),
         QStringLiteral("7.5")},
        {"TEZV", [](DatosPosteo &d) { d.lineas.FilasItems[0].CantidadExtra = 3; },
         QStringLiteral("FILLER"), QStringLiteral("3")},
        {"BUDU", [](DatosPosteo &d) { d.lineas.FilasItems[0].TextoItem1 = QStringLiteral("rojo"); },
         QStringLiteral("FILLER"), QStringLiteral("rojo")},
        {"ZAPU", [](DatosPosteo &d) { d.lineas.FilasItems[0].TextoItem1 = QStringLiteral("N-9"); },
         QStringLiteral("NPI"), QStringLiteral("N-9")},
        {"SARP",
         [](DatosPosteo &d) {
             d.lineas.DatosItems(0, kDatoNumeroGuia) = QStringLiteral("G-1");
             d.lineas.DatosItems(0, kDatoFechaGuia) =
                 QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 3, 9)));
             d.lineas.DatosItems(0, kDatoOrigenGuia) = QStringLiteral("Rosario");
             d.lineas.DatosItems(0, kDatoDestinoGuia) = QStringLiteral("Salta");
         },
         QStringLiteral("NUMEROGUIA, ORIGENGUIA, DESTINOGUIA"),
         QStringLiteral("G-1|Rosario|Salta")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.instalacion);
        for (const char *tabla : {"ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        ConexionGestion->NMOD = DatosGenerales.NMOD;
        DatosPosteo d = factura();
        d.cabecera.vendedor = QStringLiteral("V1");
        k.preparo(d);
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        EXPECT_EQ(filas(QStringLiteral("SELECT ") + k.columnas + QStringLiteral(" FROM ITITEMS")),
                  QStringList{k.esperado});
    }
    DatosGenerales.NMOD.clear();
    ConexionGestion->NMOD.clear();
}

// Installation "ETOQ" moves each article's replenishment stock with the units its items move,
// in the invoice's own transaction; the others leave it.
TEST_P(GrabacionDePrueba, EnETOQElStockDeReposicionSigueALasUnidadesDelItem)
{
    const struct
    {
        const char *instalacion;
        double unidades;
        const char *reposicion; // A1's after the sale, from 5
    } casos[] = {{"", 2, "5"}, {"ETOQ", 2, "3"}, {"ETOQ", 1.25, "3.75"}};
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.instalacion) + " " + std::to_string(k.unidades));
        for (const char *tabla : {"ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET STKREPOSIC = 5"));
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        ConexionGestion->NMOD = DatosGenerales.NMOD;
        DatosPosteo d = factura();
        d.lineas.FilasItems[0].Unidades = k.unidades;
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        EXPECT_EQ(filas(QStringLiteral("SELECT STKREPOSIC FROM ARTICULO ORDER BY NUMERO")),
                  (QStringList{QLatin1String(k.reposicion), QStringLiteral("5")}));
    }
    // A posting rolled back leaves it as it was.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET STKREPOSIC = 5"));
    {
        const SentenciaRechazada rechazo(*ConexionGestion,
                                         QStringLiteral("INSERT INTO CTACLICOMP"));
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        dialogos.respondo(Dialogos::Respuesta::No);
        DatosPosteo d = factura();
        EXPECT_FALSE(GraboFactura(d));
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT STKREPOSIC FROM ARTICULO ORDER BY NUMERO")),
              (QStringList{"5", "5"}));
    DatosGenerales.NMOD.clear();
    ConexionGestion->NMOD.clear();
}

// The header's FILLER: the package count typed where the box shows it (country "Z", installation
// "BOKS", each on its own), the billing kind of installation "DULI", the source order's of
// "DOZE".
TEST_P(GrabacionDePrueba, LaCabeceraGuardaLosBultosYElTipoDeFacturacionDondeSeMuestran)
{
    struct Caso
    {
        const char *pais;
        const char *instalacion;
        const char *esperado;
    };
    const Caso casos[] = {
        {"Z", "", "12"}, {"", "BOKS", "12"}, {"Z", "BOKS", "12"},
        {"", "", ""},    {"", "DULI", "M"},  {"", "DOZE", "P7"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.pais) + "/" + k.instalacion);
        for (const char *tabla : {"ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        DatosGenerales.PAIS = QLatin1String(k.pais);
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        ConexionGestion->NMOD = DatosGenerales.NMOD;
        DatosPosteo d = factura();
        d.cabecera.comision = 12;
        d.cabecera.tipoFacturacion = QStringLiteral("M");
        d.comprobante.fillerPedido = QStringLiteral("P7");
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        EXPECT_EQ(filas(QStringLiteral("SELECT COALESCE(FILLER, '') FROM ITCABEZA")),
                  QStringList{QLatin1String(k.esperado)});
    }
    DatosGenerales.PAIS.clear();
    DatosGenerales.NMOD.clear();
    ConexionGestion->NMOD.clear();
}

TEST_P(GrabacionDePrueba, LoQueNoSePuedeRegistrarNoDejaNadaEscrito)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(DatosPosteo &)> preparo;
        QString mensaje; // the beginning of the last message shown
    };
    const Caso casos[] = {
        {"un código sin signo",
         [](DatosPosteo &d) { d.comprobante.codigo.signo = QStringLiteral(" "); },
         QStringLiteral("El Código de Movimiento no tiene signo")},
        {"un artículo borrado mientras tanto",
         [](DatosPosteo &d) { linea(d, 1, QStringLiteral("ZZ"), 1, 10); },
         {}},
        {"un cobro sin cuenta de fondos",
         [](DatosPosteo &d) {
             pagado(d, true, 242);
             d.cobro.efectivoML = 0;
             d.cobro.efectivoME = 60.5;
         },
         QStringLiteral("El asiento generado en fondos no balanceara.\n\nFaltan definir")},
        {"un cobro que no suma lo cobrado",
         [](DatosPosteo &d) {
             pagado(d, true, 242);
             d.cobro.efectivoML = 200;
         },
         QStringLiteral("El asiento generado en fondos no balanceara.\n\nLos valores")},
    };
    const QString antes = cuentas();
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosPosteo d = factura();
        k.preparo(d);
        dialogos.olvido();
        EXPECT_FALSE(GraboFactura(d));
        EXPECT_EQ(cuentas(), antes);
        ASSERT_FALSE(dialogos.mostrados().isEmpty()) << "the refusal is told";
        if (!k.mensaje.isEmpty()) {
            EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(k.mensaje))
                << dialogos.mostrados().last().texto.toStdString();
        }
    }
}

// Each write of a cash sale with a cheque refused in turn: nothing of the voucher stays, and
// the same voucher posts whole afterwards. An audit row refused is the exception: the voucher
// is posted without it.
TEST_P(GrabacionDePrueba, UnaEscrituraQueFallaDeshaceTodoElComprobante)
{
    DatosPosteo d = factura();
    pagado(d, true, 242);
    d.cobro.efectivoML = 142;
    ValorCobrado cheque;
    cheque.codigo = QStringLiteral("CH");
    cheque.numero = QStringLiteral("00001234");
    cheque.banco = QStringLiteral("007");
    cheque.vencimiento = QStringLiteral("10/04/2026");
    cheque.local = 100;
    cheque.extranjero = 25;
    cheque.tipo = QStringLiteral("C");
    d.cobro.valores.push_back(cheque);

    QStringList escrituras;
    {
        Transaccion exterior(*ConexionGestion);
        ConexionQueFalla contador(*ConexionGestion, 1 << 30);
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        escrituras = contador.sentencias();
    }
    const QString antes = cuentas();
    int probadas = 0;
    int auditorias = 0;
    for (int i = 0; i < escrituras.size(); ++i) {
        const QString s = escrituras[i].trimmed();
        if (!s.startsWith(QLatin1String("INSERT")) && !s.startsWith(QLatin1String("UPDATE")) &&
            !s.startsWith(QLatin1String("DELETE")))
            continue;
        SCOPED_TRACE(s.toStdString());
        ++probadas;
        if (s.startsWith(QLatin1String("INSERT INTO AUDITA"))) {
            // Posted inside an outer transaction rolled back, so that the next write starts
            // from the same rows.
            ++auditorias;
            Transaccion exterior(*ConexionGestion);
            ConexionQueFalla falla(*ConexionGestion, i + 1);
            EXPECT_TRUE(GraboFactura(d)) << mensajes();
            EXPECT_TRUE(falla.fallo());
            EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 1);
            EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 1)
                << "the other audit row only";
            dialogos.olvido();
            continue;
        }
        {
            DialogosEnTransaccion alRechazar(dialogos);
            dialogos.olvido();
            ConexionQueFalla falla(*ConexionGestion, i + 1);
            EXPECT_FALSE(GraboFactura(d));
            EXPECT_TRUE(falla.fallo());
            // The refused write is told as ever, once the posting holds nothing.
            ASSERT_EQ(dialogos.titulos().size(), 3) << mensajes();
            EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(
                QStringLiteral("La prueba rechaza la sentencia %1").arg(i + 1)));
            EXPECT_EQ(dialogos.titulos().mid(1),
                      (QStringList{QStringLiteral("Enviar el error por Mail"),
                                   QStringLiteral("Enviar mail")}));
            EXPECT_EQ(alRechazar.enTransaccion, (QList<bool>{false, false, false}));
        }
        EXPECT_EQ(cuentas(), antes);
    }
    EXPECT_EQ(auditorias, 2) << "the voucher's and the fund movement's";
    EXPECT_GE(probadas, 14) << "header, item, stock, account, rates, audit, funds and value";
    EXPECT_TRUE(finales.isEmpty());
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    EXPECT_EQ(filas(QStringLiteral("SELECT RNG, CUENTA, IMPSLOCAL FROM MOVFDOSI ORDER BY RNG")),
              (QStringList{"0001|1.1.01|142", "0002|1.1.05|100", "0003|1.3.01|-242"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT CODVALOR, NROVALOR, IMPLOCAL, CDE, CDT, RNG FROM "
                                   "VALOR")),
              QStringList{"CH|00001234|100|C|C|0002"});
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCUENTA, NOMCUENTA FROM PLANCTAS ORDER BY "
                                   "NROCUENTA"))
                  .size(),
              3)
        << "the accounts named are created";
    EXPECT_EQ(stock("A1"), 8);
}

// Each audit row of a credit invoice with payment refused by the database itself (a row of the
// same menu and operation already there under a unique index): the voucher is posted whole all
// the same, with the other audit rows, on both engines.
TEST_P(GrabacionDePrueba, UnaAuditoriaQueLaBaseRechazaNoDetieneElComprobante)
{
    for (const char *operacion : {"N", "R", "F"}) {
        SCOPED_TRACE(operacion);
        for (const char *tabla : {"ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS",
                                  "AUDITA", "MOVFDOSC", "MOVFDOSI", "PLANCTAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        RutinasSarvel::GraboAuditoria(QStringLiteral("FC"), QLatin1String(operacion),
                                      QStringLiteral("anterior"), {}, QStringLiteral("CTACLI"));
        ejecuto(QStringLiteral("CREATE UNIQUE INDEX AUDITA_UNICA ON AUDITA (MENU, OPERACION)"));
        DatosPosteo d = factura();
        pagado(d, false, 242);
        EXPECT_TRUE(GraboFactura(d)) << mensajes();
        ejecuto(QStringLiteral("DROP INDEX AUDITA_UNICA"));
        EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO, TOTALML FROM CTACLICOMP ORDER BY CODIGO")),
                  (QStringList{"FA|242", "RC|242"}));
        EXPECT_EQ(filas(QStringLiteral("SELECT RNG, DH, IMPSLOCAL FROM MOVFDOSI ORDER BY RNG")),
                  (QStringList{"0001|D|242", "0002|H|-242"}));
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE CLAVE <> 'anterior'")),
                  2)
            << "the other two audit rows are written";
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE "
                                          "OPERACION = ?"),
                           {QLatin1String(operacion)}),
                  1);
        ASSERT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit row is told";
        dialogos.olvido();
    }
}

// A voucher printed again before the user said it came out right tells, in its audit row,
// how many times; the counter's is recorded under its own operation.
TEST_P(GrabacionDePrueba, LaAuditoriaDelComprobanteDiceCuantasVecesSeReimprimio)
{
    DatosGenerales.DatosAudit = true;
    const auto sinDatos = qScopeGuard([] { DatosGenerales.DatosAudit = false; });
    struct Caso
    {
        int reimpresiones;
        Variante variante;
        const char *esperada;
    };
    for (const Caso &c :
         {Caso{0, Variante::Mayorista, "N|"}, Caso{1, Variante::Mayorista, "N|1 Reimpresiones"},
          Caso{2, Variante::Mostrador, "M|2 Reimpresiones"}}) {
        SCOPED_TRACE(c.esperada);
        for (const char *tabla :
             {"ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        DatosPosteo d = factura();
        d.comprobante.variante = c.variante;
        d.confirmacion.reimpresiones = c.reimpresiones;
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION, DETALLES FROM AUDITA WHERE MENU = 'FC'")),
                  QStringList{QLatin1String(c.esperada)});
    }
}

// What the customer's voucher records besides its amounts: its credit-invoice state by the
// customer's setting, term and minimum; the commission settlement date; the export data; no
// foreign amounts at a zero rate; the perceptions in both currencies.
TEST_P(GrabacionDePrueba, ElComprobanteDelClienteLlevaSuEstadoYSusDatos)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(DatosPosteo &)> preparo;
        const char *generaFC;
        QString columnas; // the columns read of CTACLICOMP
        QStringList esperado;
    };
    const Caso casos[] = {
        {"plazo de 30 días", [](DatosPosteo &) {}, "V", QStringLiteral("ESTADOFC"), {"V"}},
        {"plazo de 31 días",
         [](DatosPosteo &d) {
             d.cabecera.fechaVencimiento = FacturaDePrueba::kEmision.addDays(31);
         },
         "V",
         QStringLiteral("ESTADOFC"),
         {"S"}},
        {"31 días bajo el mínimo",
         [](DatosPosteo &d) {
             d.cabecera.fechaVencimiento = FacturaDePrueba::kEmision.addDays(31);
             DatosGenerales.MinimoFC = 500;
         },
         "V",
         QStringLiteral("ESTADOFC"),
         {"V"}},
        {"venta de contado",
         [](DatosPosteo &d) { d.condicion.saldoCero = QStringLiteral("S"); },
         "S",
         QStringLiteral("ESTADOFC"),
         {"N"}},
        {"comisión a la emisión",
         [](DatosPosteo &d) { d.comprobante.codigo.comisionVentas = QStringLiteral("E"); },
         "",
         QStringLiteral("FECLIQCOM"),
         {"2026-03-10"}},
        {"comisión al vencimiento",
         [](DatosPosteo &d) { d.comprobante.codigo.comisionVentas = QStringLiteral("V"); },
         "",
         QStringLiteral("FECLIQCOM"),
         {"2026-04-09"}},
        {"exportación",
         [](DatosPosteo &d) {
             d.cliente.letra = QStringLiteral("E");
             d.cabecera.tipoExportacion = QStringLiteral("1");
             d.cabecera.incoterms = QStringLiteral("FOB");
             d.despachoExportacion = QStringLiteral("26001EC01");
         },
         "",
         QStringLiteral("LETRA, TIPOEXPORTACION, DESPACHO, INCOTERMS"),
         {"E|1|26001EC01|FOB"}},
        {"cotización cero",
         [](DatosPosteo &d) { d.cabecera.cotizacion = d.reglas.cotizacion = 0; },
         "",
         QStringLiteral("TOTALML, TOTALME, COTIZACION"),
         {"242|0|0"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(
            QStringLiteral("UPDATE CLIENTES SET GENERAFC = '%1'").arg(QLatin1String(k.generaFC)));
        DatosGenerales.MinimoFC = 100;
        DatosPosteo d = factura();
        k.preparo(d);
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        QStringList leido =
            filas(QStringLiteral("SELECT ") + k.columnas + QStringLiteral(" FROM CTACLICOMP"));
        for (QString &f : leido)
            f = f.left(10) == QLatin1String("2026-03-10") ||
                        f.left(10) == QLatin1String("2026-04-09")
                    ? f.left(10)
                    : f;
        EXPECT_EQ(leido, k.esperado);
    }
    DatosGenerales.MinimoFC = 0;
}

// The credit invoices printed with the voucher: one row per instalment with an amount, its
// number under the voucher's branch, the instalment's place as its number; the voucher then
// has them generated.
TEST_P(GrabacionDePrueba, LasFacturasDeCreditoImpresasQuedanEmitidas)
{
    DatosGenerales.CodDoc = QStringLiteral("FR");
    ejecuto(QStringLiteral("UPDATE CLIENTES SET GENERAFC = 'S'"));
    for (const double cotizacion : {4.0, 0.0}) {
        SCOPED_TRACE(cotizacion);
        for (const char *tabla :
             {"ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS", "FACCRED"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        DatosPosteo d = factura();
        d.cabecera.cotizacion = d.reglas.cotizacion = cotizacion;
        d.confirmacion.facturasCredito = {
            {QStringLiteral("00000031"), FacturaDePrueba::kEmision.addDays(30), 100},
            {QStringLiteral("00000032"), FacturaDePrueba::kEmision.addDays(60), 0},
            {QStringLiteral("00000033"), FacturaDePrueba::kEmision.addDays(90), 142}};
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        const QString me1 = cotizacion == 0 ? QStringLiteral("0") : QStringLiteral("25");
        const QString me3 = cotizacion == 0 ? QStringLiteral("0") : QStringLiteral("35.5");
        EXPECT_EQ(
            filas(QStringLiteral("SELECT NUMERO, CODIGO, CUOTA, TOTALML, TOTALME, FACTURA, "
                                 "CODFACTURA, ESTADO, NROREALCLI FROM FACCRED ORDER BY "
                                 "CUOTA")),
            (QStringList{"000100000031|FR|01|100|" + me1 + "|000100000001|FA|EMITIDA|0000001",
                         "000100000033|FR|03|142|" + me3 + "|000100000001|FA|EMITIDA|0000001"}));
        EXPECT_EQ(filas(QStringLiteral("SELECT ESTADOFC FROM CTACLICOMP")), QStringList{"G"});
    }
    DatosGenerales.CodDoc.clear();
}

TEST_P(GrabacionDePrueba, LasPercepcionesQuedanEnAmbasMonedas)
{
    DatosPosteo d = factura();
    d.percepciones.Redimensiono(2, RutinasDorsel::kColumnasPercepciones);
    d.percepciones(0, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("01");
    d.percepciones(0, RutinasDorsel::kPercSituacion) = QStringLiteral("1");
    d.percepciones(0, RutinasDorsel::kPercAlicuota) = QStringLiteral("3");
    d.percepciones(0, RutinasDorsel::kPercImporte) = QStringLiteral("6");
    d.percepciones(1, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("02");
    d.percepciones(1, RutinasDorsel::kPercImporte) = QStringLiteral("0");
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    EXPECT_EQ(filas(QStringLiteral("SELECT JURISDICCION, IMPORTEML, IMPORTEME, COEFICIENTE FROM "
                                   "CTACLIPERCEP")),
              QStringList{"01|6|1.5|100"});
}

// The payment taken at invoicing: applied to the invoice, or to the voucher the invoice applies
// to, in the voucher's currency; and the fund movement of what was received, each kind of value
// on its account.
TEST_P(GrabacionDePrueba, ElCobroSeAplicaYSusValoresVanAFondos)
{
    filaTablas(QStringLiteral("SI581VRC01"), filaCodificada({{1, "1.1.07"}, {13, "1.1.08"}}));
    filaTablas(QStringLiteral("SI581VRC04"), filaCodificada({{13, "CC-TARJ"}}));
    struct Caso
    {
        const char *nombre;
        std::function<void(DatosPosteo &)> preparo;
        QStringList libroMayor; // CABEZA|CODCABEZA|APLICADO|CODAPLICAD|TOTALML|TOTALME
        QStringList fondos;     // RNG|CUENTA|DH|IMPLOCAL|IMPEXTR|COTIZACION|CODCOMP
        // CODVALOR|SUCVALOR|CDT|CANTCUOTAS|CLEARING|IMPEXTR|MONEDA|AUTORIZ|NUMTARJ|CTAORIGEN
        QStringList valores;
    };
    const Caso casos[] = {
        {"en pesos",
         [](DatosPosteo &d) { pagado(d, false, 242); },
         {"000100000001|FA|000000000000|FA|242|60.5", "000100000001|FA|000100000001|RC|242|60.5"},
         {"0001|1.1.01|D|242|60.5|4|", "0002|1.3.01|H|242|60.5|4|FA"},
         {}},
        {"de una factura aplicada a otra",
         [](DatosPosteo &d) {
             pagado(d, false, 242);
             d.cabecera.aplicacionS = QStringLiteral("0001");
             d.cabecera.aplicacion = QStringLiteral("00000042");
             d.comprobante.codigoAplicado = QStringLiteral("FA");
         },
         {"000100000042|FA|000000000000|FA|242|0", "000100000042|FA|000100000001|FA|242|60.5",
          "000100000042|FA|000100000001|RC|242|60.5"},
         {"0001|1.1.01|D|242|60.5|4|", "0002|1.3.01|H|242|60.5|4|FA"},
         {}},
        {"en moneda extranjera con tarjeta",
         [](DatosPosteo &d) {
             pagado(d, false, 60.5);
             d.cabecera.monedaOrigen = QStringLiteral("E");
             d.cobro.efectivoML = 0;
             ValorCobrado tarjeta;
             tarjeta.codigo = QStringLiteral("VI");
             tarjeta.numero = QStringLiteral("00000011");
             tarjeta.clearingCuotas = QStringLiteral("3");
             tarjeta.tarjeta = QStringLiteral("4111");
             tarjeta.autorizacion = QStringLiteral("A9");
             tarjeta.local = 242;
             tarjeta.extranjero = 60.5;
             tarjeta.tipo = QStringLiteral("T");
             tarjeta.moneda = QStringLiteral("D");
             d.cobro.valores.push_back(tarjeta);
             ValorCobrado vacio; // a code without amounts is no value
             vacio.codigo = QStringLiteral("CH");
             d.cobro.valores.push_back(vacio);
         },
         {"000100000001|FA|000000000000|FA|968|242", "000100000001|FA|000100000001|RC|242|60.5"},
         {"0001|1.1.08|D|242|60.5|4|VI", "0002|1.3.02|H|242|60.5|4|FA"},
         {"VI|0001|T|3||60.5|D|A9|4111|0000001"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS",
                                  "MOVFDOSC", "MOVFDOSI", "VALOR", "PLANCTAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        DatosPosteo d = factura();
        k.preparo(d);
        cabezaAplicada(d);
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        EXPECT_EQ(filas(QStringLiteral("SELECT CABEZA, CODCABEZA, APLICADO, CODAPLICAD, TOTALML, "
                                       "TOTALME FROM CTACLI ORDER BY CODAPLICAD, APLICADO")),
                  k.libroMayor);
        EXPECT_EQ(filas(QStringLiteral("SELECT RNG, CUENTA, DH, IMPLOCAL, IMPEXTR, COTIZACION, "
                                       "CODCOMP FROM MOVFDOSI ORDER BY RNG")),
                  k.fondos);
        EXPECT_EQ(filas(QStringLiteral("SELECT CODVALOR, SUCVALOR, CDT, CANTCUOTAS, CLEARING, "
                                       "IMPEXTR, MONEDA, AUTORIZ, NUMTARJ, CTAORIGEN FROM VALOR")),
                  k.valores);
        EXPECT_EQ(
            filas(QStringLiteral("SELECT CODIGO, CASA, NUMERO, ORIGMOV, TEXTO FROM MOVFDOSC")),
            QStringList{"RC|0001|00000001|FM|COBRANZA FACTURACION MAYORISTA"});
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
}

// The company's base ini may have transactions off: the posting is one transaction all the same.
TEST_P(GrabacionDePrueba, SinTransaccionesEnLaEmpresaElComprobanteSigueSiendoUnoSolo)
{
    const DatosPosteo d = factura();
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [&] { ASSERT_TRUE(GraboFactura(d)); },
        QStringLiteral("INSERT INTO CTACLICOMP"), 1);
    ASSERT_GT(lugar, 0);
    const QString antes = cuentas();
    ConexionGestion->Transacciones = false;
    {
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_FALSE(GraboFactura(d));
        EXPECT_TRUE(falla.fallo());
    }
    ConexionGestion->Transacciones = true;
    EXPECT_EQ(cuentas(), antes) << "the goods voucher and its stock went back too";
}

// Each amount received is converted on its own: their rounding does not make a payment that adds
// up look short. Bonds without an account of their own go to the local cash account.
TEST_P(GrabacionDePrueba, UnCobroQueSumaPeseAlRedondeoDeCadaValorSeRegistra)
{
    DatosPosteo d = factura();
    d.cabecera.monedaOrigen = QStringLiteral("E");
    d.cabecera.cotizacion = 3;
    pagado(d, true, 2);
    d.cobro.efectivoML = 2;
    d.cobro.bonosNacionales = 2;
    d.cobro.bonosProvinciales = 2;
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    EXPECT_EQ(filas(QStringLiteral("SELECT RNG, CUENTA, DH, IMPLOCAL, IMPEXTR FROM MOVFDOSI "
                                   "ORDER BY RNG")),
              (QStringList{"0001|1.1.01|D|2|0.67", "0002|1.1.01|D|2|0.67", "0003|1.1.01|D|2|0.67",
                           "0004|1.3.02|H|6|2"}));
}

// Orders and delivery notes of customer 0000001, written with their items: each item's
// quantities at 0 but those ordered.
class DocumentosDePrueba : public GrabacionDePrueba
{
protected:
    void documento(const char *tipo, const char *numero,
                   std::initializer_list<std::tuple<const char *, const char *, double>> items)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO) VALUES (?,?,?,?)"),
            {QLatin1String(tipo), QStringLiteral("0000001"), QLatin1String(numero),
             QStringLiteral("01")}));
        for (const auto &[item, articulo, cantidad] : items) {
            QStringList columnas{QStringLiteral("TIPO"),     QStringLiteral("CLIENTE"),
                                 QStringLiteral("NROPED"),   QStringLiteral("ITEM"),
                                 QStringLiteral("ARTICULO"), QStringLiteral("CUMPLIDO")};
            QVariantList valores{QLatin1String(tipo),     QStringLiteral("0000001"),
                                 QLatin1String(numero),   QLatin1String(item),
                                 QLatin1String(articulo), QStringLiteral("N")};
            for (const char *par : {"PED", "FRE", "FAC", "ARE", "REM"}) {
                const bool pedido = QLatin1String(par) == QLatin1String("PED");
                columnas << QStringLiteral("CANT") + QLatin1String(par)
                         << QStringLiteral("BULT") + QLatin1String(par);
                valores << (pedido ? cantidad : 0.0) << (pedido ? cantidad : 0.0);
                for (int t = 0; t < 15; ++t) {
                    columnas << QStringLiteral("CANT%1T%2")
                                    .arg(QLatin1String(par))
                                    .arg(t, 2, 10, QLatin1Char('0'));
                    valores << 0.0;
                }
            }
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO PDITEMS (%1) VALUES (%2)")
                    .arg(columnas.join(QLatin1Char(',')),
                         QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                valores));
        }
    }
    // The voucher made from the document: its kind, origin and source.
    static void desde(DatosPosteo &d, const char *origen, const char *tipoPedido,
                      const char *numero)
    {
        d.comprobante.origenItems = QLatin1String(origen);
        d.comprobante.tipoPedido = QLatin1String(tipoPedido);
        d.comprobante.numeroPedido = QLatin1String(numero);
        d.cabecera.pedidoS = QString::fromLatin1(numero).left(4);
        d.cabecera.pedido = QString::fromLatin1(numero).mid(4);
    }
    QStringList items()
    {
        return filas(QStringLiteral("SELECT TIPO, NROPED, ITEM, ARTICULO, CANTPED, BULTFAC, "
                                    "CANTFAC, CANTREM, CUMPLIDO FROM PDITEMS ORDER BY TIPO, "
                                    "NROPED, ITEM"));
    }
    QStringList cabezas()
    {
        return filas(QStringLiteral("SELECT TIPO, NROPED, CODIGO, FACTURA, PEDREM FROM PDCABEZA "
                                    "ORDER BY TIPO, NROPED"));
    }
};

// An invoice of an order: the order item it came from moves by what was invoiced and, with
// invoicing against orders off, by what was delivered, each size in its own column too; a line
// added by hand moves only the first open row of its article; the item marked fulfilled is
// closed when its quantities allow it, and the order's header learns the invoice.
TEST_P(DocumentosDePrueba, LaFacturaDeUnPedidoMueveSusCantidades)
{
    struct Caso
    {
        const char *nombre;
        bool contraPedidos;
        QStringList items;
        QString signos; // SIGNO of each ITITEMS row: against orders the order's delivery moves
                        // the stock, not the invoice
        double stockA1, stockA2;
        QString talle; // the first item's CANTFACT12 and CANTREMT12
    };
    const Caso casos[] = {
        {"sin facturar contra pedidos",
         false,
         {"P|000100000007|001|A1|2|2|2|2|S", "P|000100000007|002|A2|5|1|1|1|N",
          "P|000100000007|003|A2|5|0|0|0|N"},
         "-1 -1",
         8,
         9,
         "2|2"},
        {"facturando contra pedidos",
         true,
         {"P|000100000007|001|A1|2|2|2|0|N", "P|000100000007|002|A2|5|1|1|0|N",
          "P|000100000007|003|A2|5|0|0|0|N"},
         "0 0",
         10,
         10,
         "2|0"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla :
             {"PDITEMS", "PDCABEZA", "ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("UPDATE STOCK SET UNIDADES = 10, BULTOS = 10"));
        DatosGenerales.FacSoloPedidos = k.contraPedidos ? QStringLiteral("S") : QString();
        documento("P", "000100000007", {{"001", "A1", 2}, {"002", "A2", 5}, {"003", "A2", 5}});
        DatosPosteo d = factura();
        desde(d, "FP", "P", "000100000007");
        d.comprobante.codigo.estado = QStringLiteral("05");
        FilaItem &pedida = d.lineas.FilasItems[0];
        pedida.ItemPed = QStringLiteral("001");
        pedida.Cumplido = QStringLiteral("S");
        pedida.Talles[12] = 2;
        linea(d, 1, QStringLiteral("A2"), 1, 10);
        ASSERT_TRUE(GraboFactura(d)) << mensajes();
        EXPECT_EQ(items(), k.items);
        EXPECT_EQ(filas(QStringLiteral("SELECT CANTFACT12, CANTREMT12 FROM PDITEMS WHERE ITEM = "
                                       "'001'")),
                  QStringList{k.talle});
        EXPECT_EQ(cabezas(), QStringList{"P|000100000007||000100000001|"});
        EXPECT_EQ(filas(QStringLiteral("SELECT ESTADO FROM PDCABEZA")), QStringList{"05"});
        EXPECT_EQ(filas(QStringLiteral("SELECT SIGNO FROM ITITEMS ORDER BY ITEM")).join(' '),
                  k.signos);
        EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION FROM ITITEMS ORDER BY ITEM")),
                  (QStringList{"FP", ""}))
            << "a line added by hand comes from no order item";
        EXPECT_EQ(stock("A1"), k.stockA1);
        EXPECT_EQ(stock("A2"), k.stockA2);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
}

// An invoice of a delivery note: its goods left with the note, so the invoice moves no stock;
// the note's item counts as invoiced and its header learns the invoice.
TEST_P(DocumentosDePrueba, LaFacturaDeUnRemitoNoMueveStock)
{
    documento("R", "000300000004", {{"001", "A1", 2}});
    DatosPosteo d = factura();
    desde(d, "FR", "R", "000300000004");
    d.cabecera.pedidoS.clear();
    d.cabecera.pedido.clear();
    d.lineas.FilasItems[0].ItemPed = QStringLiteral("001");
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION, SIGNO FROM ITITEMS")), QStringList{"FR|0"});
    EXPECT_EQ(stock("A1"), 10);
    EXPECT_EQ(items(), QStringList{"R|000300000004|001|A1|2|2|2|0|N"});
    EXPECT_EQ(cabezas(), QStringList{"R|000300000004||000100000001|"});
    EXPECT_EQ(filas(QStringLiteral("SELECT TOTALML FROM CTACLICOMP")), QStringList{"242"})
        << "the invoice goes to the account all the same";
}

// A delivery note of an order, invoicing against orders off: the note becomes a document of its
// own and the order's item moves by what was delivered and invoiced alike; the order's header
// learns the note.
TEST_P(DocumentosDePrueba, ElRemitoDeUnPedidoMueveElPedidoYQuedaComoDocumento)
{
    documento("P", "000100000007", {{"003", "A1", 5}});
    DatosPosteo d = factura();
    d.comprobante.codigo.tipo = QStringLiteral("RP");
    d.cabecera.codigo = QStringLiteral("RP");
    desde(d, "RP", "P", "000100000007");
    d.lineas.FilasItems[0].ItemPed = QStringLiteral("003");
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    EXPECT_EQ(items(),
              (QStringList{"P|000100000007|003|A1|5|2|2|2|N", "R|000100000001|001|A1|2|0|0|0|N"}));
    EXPECT_EQ(cabezas(),
              (QStringList{"P|000100000007|||000100000001", "R|000100000001|RP||000100000007"}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), 0);
    EXPECT_EQ(stock("A1"), 8);
}

// Invoicing against orders, the dispatch and lot of the item invoiced go to the order item
// that has none.
TEST_P(DocumentosDePrueba, ContraPedidosElDespachoYLaPartidaVanAlItemDelPedido)
{
    DatosGenerales.FacSoloPedidos = QStringLiteral("S");
    documento("P", "000100000007", {{"001", "A1", 2}});
    DatosPosteo d = factura();
    desde(d, "FP", "P", "000100000007");
    d.lineas.FilasItems[0].ItemPed = QStringLiteral("001");
    d.lineas.FilasItems[0].Despacho = QStringLiteral("D-1");
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    EXPECT_EQ(filas(QStringLiteral("SELECT DESPACHO, PARTIDA FROM PDITEMS")), QStringList{"D-1|"});
}

// With the purge mark, a source fully served goes with its items; one partly served keeps
// its header and its open items.
TEST_P(DocumentosDePrueba, UnPedidoServidoSeDepura)
{
    documento("P", "000100000007", {{"001", "A1", 2}});
    documento("P", "000100000008", {{"001", "A1", 2}, {"002", "A2", 3}});
    for (const char *numero : {"000100000007", "000100000008"}) {
        DatosPosteo d = factura();
        d.confirmacion.numeroComprobante =
            QStringLiteral("00010000000") + QLatin1Char(numero[11] == '7' ? '1' : '2');
        desde(d, "FP", "P", numero);
        d.comprobante.depuraPedido = QStringLiteral("S");
        d.lineas.FilasItems[0].ItemPed = QStringLiteral("001");
        ASSERT_TRUE(GraboFactura(d)) << numero;
    }
    EXPECT_EQ(cabezas(), QStringList{"P|000100000008||000100000002|"});
    EXPECT_EQ(items(), QStringList{"P|000100000008|002|A2|3|0|0|0|N"});
}

// A delivery note without order becomes a delivery-note document of its own, items numbered
// from "001", and posts nothing to the customer's account; a return of a delivery note in full
// takes the note away.
TEST_P(DocumentosDePrueba, ElRemitoSeVuelveDocumentoYSuDevolucionLoBorra)
{
    DatosPosteo remito = factura();
    remito.comprobante.codigo.tipo = QStringLiteral("RE");
    remito.cabecera.codigo = QStringLiteral("RM");
    remito.comprobante.origenItems = QStringLiteral("RE");
    linea(remito, 1, QStringLiteral("A2"), 3, 10);
    ASSERT_TRUE(GraboFactura(remito));
    EXPECT_EQ(cabezas(), QStringList{"R|000100000001|RM||"});
    EXPECT_EQ(items(),
              (QStringList{"R|000100000001|001|A1|2|0|0|0|N", "R|000100000001|002|A2|3|0|0|0|N"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEMPED FROM ITITEMS ORDER BY ITEM")),
              QStringList({"", ""}))
        << "the goods voucher was written before its delivery-note items";
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), 0);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLI")), 0);
    EXPECT_EQ(stock("A1"), 8);
    EXPECT_EQ(stock("A2"), 7);

    DatosPosteo devolucion = factura();
    devolucion.comprobante.codigo.tipo = QStringLiteral("DR");
    devolucion.comprobante.codigo.entradaSalida = QStringLiteral("E");
    devolucion.cabecera.codigo = QStringLiteral("DV");
    devolucion.confirmacion.numeroComprobante = QStringLiteral("000100000002");
    desde(devolucion, "DR", "R", "000100000001");
    devolucion.lineas.FilasItems[0].ItemPed = QStringLiteral("001");
    linea(devolucion, 1, QStringLiteral("A2"), 3, 10).ItemPed = QStringLiteral("002");
    ASSERT_TRUE(GraboFactura(devolucion));
    EXPECT_EQ(cabezas(), QStringList{});
    EXPECT_EQ(items(), QStringList{});
    EXPECT_EQ(stock("A1"), 10);
    EXPECT_EQ(stock("A2"), 10);
}

// Installation "HOLV": an invoice makes the delivery note of its rows marked "Si" under the
// delivery-note number, items from "001"; its delivery note is a document only, without goods
// voucher, stock or account.
TEST_P(DocumentosDePrueba, UnaInstalacionHaceSusRemitosDeLosRenglonesMarcados)
{
    DatosGenerales.NMOD = QStringLiteral("HOLV");
    DatosPosteo d = factura();
    d.comprobante.numeroRemito = QStringLiteral("000200000077");
    linea(d, 1, QStringLiteral("A2"), 3, 10).TextoItem1 = QStringLiteral("Si");
    linea(d, 2, QStringLiteral("A1"), 1, 10).TextoItem1 = QStringLiteral("Si");
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    EXPECT_EQ(cabezas(), QStringList{"R|000200000077|RE||"});
    EXPECT_EQ(items(),
              (QStringList{"R|000200000077|001|A2|3|0|0|0|N", "R|000200000077|002|A1|1|0|0|0|N"}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITITEMS")), 3);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), 1);

    DatosPosteo remito = factura();
    remito.comprobante.codigo.tipo = QStringLiteral("RE");
    remito.cabecera.codigo = QStringLiteral("RM");
    remito.confirmacion.numeroComprobante = QStringLiteral("000100000002");
    ASSERT_TRUE(GraboFactura(remito));
    EXPECT_EQ(cabezas(), (QStringList{"R|000100000002|RM||", "R|000200000077|RE||"}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 1)
        << "the delivery note wrote no goods voucher";
    EXPECT_EQ(stock("A1"), 7) << "only the invoice moved stock";
    DatosGenerales.NMOD.clear();
}

// Installation "TOLN": what an invoice left open of its order goes to a new order, numbered as
// the order with a first digit from 9 down that is free; the order's open items count as
// invoiced.
TEST_P(DocumentosDePrueba, UnaInstalacionPasaLoPendienteAUnPedidoNuevo)
{
    DatosGenerales.NMOD = QStringLiteral("TOLN");
    documento("P", "000100000007", {{"001", "A1", 5}, {"002", "A2", 4}});
    documento("P", "900100000007", {});
    DatosPosteo d = factura();
    desde(d, "FP", "P", "000100000007");
    d.lineas.FilasItems[0].ItemPed = QStringLiteral("001");
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    EXPECT_EQ(cabezas(), (QStringList{"P|000100000007||000100000001|", "P|800100000007|||",
                                      "P|900100000007|||"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT ESTADO FROM PDCABEZA WHERE NROPED = '800100000007'")),
              QStringList{"00"});
    EXPECT_EQ(items(),
              (QStringList{"P|000100000007|001|A1|5|5|5|2|N", "P|000100000007|002|A2|4|4|4|0|N",
                           "P|800100000007|001|A1|3|0|0|0|N", "P|800100000007|002|A2|4|0|0|0|N"}));
    DatosGenerales.NMOD.clear();
}

// Installation "SKEW": the place typed and the issue day stamped on the source order.
TEST_P(DocumentosDePrueba, UnaInstalacionSellaElPedidoDeOrigen)
{
    DatosGenerales.NMOD = QStringLiteral("SKEW");
    documento("P", "000100000007", {{"001", "A1", 2}});
    DatosPosteo d = factura();
    desde(d, "FP", "P", "000100000007");
    d.cabecera.lugParami = QStringLiteral("Deposito Norte");
    d.lineas.FilasItems[0].ItemPed = QStringLiteral("001");
    ASSERT_TRUE(GraboFactura(d)) << mensajes();
    const QString filler =
        ValorDe(*ConexionGestion, QStringLiteral("SELECT FILLER FROM PDCABEZA")).toString();
    EXPECT_EQ(filler,
              QStringLiteral("Deposito Norte").leftJustified(80) + QStringLiteral("260310"));
    DatosGenerales.NMOD.clear();
}

TMOX_MOTORES_DE_PRUEBA(DocumentosDePrueba);

// Another workstation invoicing from the same order, its change still uncommitted while this
// posting reads the order's rows to write them: the posting waits for it and writes from what it
// committed. The pending quantities of installation "TOLN" go to the new order less what the
// other workstation invoiced, and a line added by hand moves the first row still open once the
// other workstation has closed the one that was.
class PedidoEnDosPuestos : public DocumentosDePrueba
{
};

TEST_P(PedidoEnDosPuestos, LoQueOtroPuestoFacturaDelPedidoNoSePisa)
{
    struct Caso
    {
        const char *nombre;
        const char *instalacion;
        std::initializer_list<std::tuple<const char *, const char *, double>> renglones;
        const char *itemPedido; // of the invoice's line; none for a line added by hand
        const char *otroPuesto; // what the other workstation does to the order's rows
        QStringList items;
    };
    const Caso casos[] = {
        {"lo pendiente pasa a un pedido nuevo",
         "TOLN",
         {{"001", "A1", 5}, {"002", "A2", 4}},
         "001",
         "UPDATE PDITEMS SET CANTFAC = CANTFAC + 1, BULTFAC = BULTFAC + 1 WHERE ITEM = '002'",
         {"P|000100000007|001|A1|5|5|5|2|N", "P|000100000007|002|A2|4|4|4|0|N",
          "P|800100000007|001|A1|3|0|0|0|N", "P|800100000007|002|A2|3|0|0|0|N"}},
        {"una línea libre mueve el primer renglón abierto",
         "",
         {{"001", "A1", 5}, {"002", "A1", 5}},
         "",
         "UPDATE PDITEMS SET CUMPLIDO = 'S' WHERE ITEM = '001'",
         {"P|000100000007|001|A1|5|0|0|0|S", "P|000100000007|002|A1|5|2|2|2|N"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla :
             {"PDITEMS", "PDCABEZA", "ITITEMS", "ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        documento("P", "000100000007", k.renglones);
        documento("P", "900100000007", {});
        DatosPosteo d = factura();
        desde(d, "FP", "P", "000100000007");
        d.lineas.FilasItems[0].ItemPed = QLatin1String(k.itemPedido);
        Bloqueador otro(*base, *ConexionGestion,
                        [&](clsConexion &cn) { return cn.Execute(QLatin1String(k.otroPuesto)); });
        ASSERT_TRUE(otro.bloquea());
        EXPECT_TRUE(GraboFactura(d)) << mensajes();
        EXPECT_TRUE(otro.confirmo());
        EXPECT_EQ(items(), k.items);
    }
    DatosGenerales.NMOD.clear();
}

// Only a server that holds row locks lets another workstation change the order in between:
// SQLite's transaction holds the whole database from its begin.
INSTANTIATE_TEST_SUITE_P(, PedidoEnDosPuestos, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// Freight and insurance of an export voucher taken out of the goods prices: the goods lines
// lowered in proportion, the rounding rest on the insurance line, the total back to the goods
// total as entered, and a gross-income perception on every line worked out again from the new
// prices, once; other letters and incoterms, and a second pass, change nothing.
TEST_P(GrabacionDePrueba, ElFleteYElSeguroDeUnaExportacionSeProrrateanUnaVez)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                           "VALUES ('EX','Exportable','99','S')"));
    struct Renglon
    {
        const char *descripcion;
        double unidades, precio;
    };
    struct Caso
    {
        const char *nombre, *letra, *incoterm;
        std::vector<Renglon> renglones;
        bool corre;                  // whether the pass applies
        std::vector<double> precios; // after it
        double total;
        double alicuota;  // of a perception on every line; 0 none
        double percibido; // its amount after the pass
    };
    const std::vector<Renglon> conFlete{
        {"Mercaderia", 3, 100}, {"Flete maritimo", 1, 10}, {"seguro", 1, 10}};
    const Caso casos[] = {
        {"exportación CIF", "E", "CIF", conFlete, true, {93.33, 10, 10.01}, 300, 0, 0},
        {"exportación FOB", "E", "FOB", conFlete, false, {100, 10, 10}, 320, 0, 0},
        {"letra local", "A", "CIF", conFlete, false, {100, 10, 10}, 320, 0, 0},
        {"sin flete ni seguro", "Z", "CPT", {{"Mercaderia", 2, 50}}, true, {50}, 100, 0, 0},
        {"solo el flete, que absorbe el resto",
         "E",
         "CFR",
         {{"Mercaderia", 3, 100}, {"FLETE", 1, 10}},
         true,
         {96.67, 9.99},
         300,
         0,
         0},
        // 329.60 with 9.60 perceived; the goods at 93.54 perceive 8.42, freight and insurance
        // 0.30 each once the rest has lowered insurance to 9.96.
        {"exportación CIF con percepción",
         "E",
         "CIF",
         conFlete,
         true,
         {93.54, 10, 9.96},
         309.6,
         3,
         9.02},
        {"exportación FOB con percepción",
         "E",
         "FOB",
         conFlete,
         false,
         {100, 10, 10},
         329.6,
         3,
         9.6},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosPosteo d = factura();
        d.lineas.Limpio();
        d.totales = {};
        d.cliente.letra = QLatin1String(k.letra);
        d.cabecera.incoterms = QLatin1String(k.incoterm);
        d.impuestos.letras[kSlotInterno][1] = QStringLiteral("C"); // exports bear no VAT
        if (k.alicuota != 0) {
            d.impuestos.letras[kSlotArticulo][5] = QStringLiteral("D");
            d.impuestos.letras[kSlotInterno][5] = QStringLiteral("A");
            d.percepciones.Redimensiono(1, RutinasDorsel::kColumnasPercepciones);
            d.percepciones(0, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("01");
            d.percepciones(0, RutinasDorsel::kPercAlicuota) = QString::number(k.alicuota);
            d.percepciones(0, RutinasDorsel::kPercCoeficiente) = QStringLiteral("100");
        }
        ClsArticulo articulo;
        ClsVendedor vendedor;
        for (std::size_t i = 0; i < k.renglones.size(); ++i) {
            const int fila = int(i);
            const Renglon &r = k.renglones[i];
            d.lineas.MatrizItems(fila, kItemArticulo) = QStringLiteral("EX");
            d.lineas.MatrizItems(fila, kItemDescripcion) = QLatin1String(r.descripcion);
            d.lineas.DatosItems(fila, kDatoModificaDescripcion) = QStringLiteral("N");
            ItemActual item;
            item.Unidades = item.Bultos = r.unidades;
            item.Precio = item.PrecioOriginal = r.precio;
            CalculoTotales(Operacion::Alta, item, articulo, vendedor, d.impuestos, d.percepciones,
                           d.reglas, d.totales);
            GuardoItemActual(item, 2, d.lineas.FilasItems[i]);
            d.lineas.UltimoItem = fila;
        }
        bool hecho = false;
        ProrrateoBrindel(d, hecho);
        for (int pasada = 0; pasada < 2; ++pasada) {
            for (std::size_t i = 0; i < k.precios.size(); ++i) {
                EXPECT_DOUBLE_EQ(d.lineas.FilasItems[i].Precio, k.precios[i]) << i;
                EXPECT_DOUBLE_EQ(
                    RutinasGenerales::ConviertoNumero(d.lineas.MatrizItems(int(i), kItemPrecio)),
                    k.corre ? k.precios[i] : 0)
                    << "the grid shows the price it was given, and only then";
            }
            EXPECT_NEAR(d.totales.TotalComprobante, k.total, 1e-9);
            EXPECT_NEAR(d.totales.TotalLinea[5], k.percibido, 1e-9);
            if (k.alicuota != 0) {
                EXPECT_NEAR(RutinasGenerales::ConviertoNumero(
                                d.percepciones(0, RutinasDorsel::kPercImporte)),
                            k.percibido, 1e-9)
                    << "the perception's row holds what the lines perceive";
            }
            ProrrateoBrindel(d, hecho); // a second Accept of the same voucher
        }
    }
}

// The tax and price-list rows every item looks up are read once per posting, and again by the
// next one: a rate another workstation changed in between is the one the next posting uses.
TEST_P(GrabacionDePrueba, LasFilasDeImpuestoYDeListaSeLeenUnaVezPorComprobante)
{
    // A list whose prices include the taxes: the item's list price is the net of its VAT.
    filaTablas(QStringLiteral("SI20101"), filaCodificada({{1, "Lista 01"}, {17, "L"}, {19, "S"}}));
    for (const char *articulo : {"A1", "A2"})
        ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) VALUES "
                               "('%1','0','01',121,0)")
                    .arg(QLatin1String(articulo)));
    int lecturas = 0;
    ConexionGestion->setInterceptor([&lecturas](const QString &sentencia) {
        // A row by its key, or (PostgreSQL) the families kept for the posting in one read, by
        // the beginnings of their keys.
        if (sentencia.contains(QLatin1String("FROM TABLAS WHERE CLAVE")) ||
            sentencia.contains(QLatin1String("FROM TABLAS WHERE (CLAVE")))
            ++lecturas;
        return std::optional<QSqlError>();
    });
    const auto posteo = [&](const char *numero, const QStringList &articulos) {
        DatosPosteo d = factura();
        d.confirmacion.numeroComprobante = QString::fromLatin1(numero);
        for (int fila = 0; fila < articulos.size(); ++fila)
            linea(d, fila, articulos[fila], 1, 100).Lista = QStringLiteral("01");
        lecturas = 0;
        EXPECT_TRUE(GraboFactura(d)) << numero << " " << mensajes();
        return lecturas;
    };
    const int deUnItem = posteo("000100000001", {QStringLiteral("A1")});
    EXPECT_GT(deUnItem, 0);
    EXPECT_EQ(
        posteo("000100000002", {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A1")}),
        deUnItem)
        << "items of one tax code and one list read their rows once";

    clsConexion otra;
    base->configuro(otra);
    ASSERT_TRUE(otra.OpenDB());
    ASSERT_TRUE(otra.Execute(
        QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI021A01'"),
        {filaCodificada({{1, "IVA 10.5"}, {19, "DAA D"}, {26, "  10.50"}, {61, "1"}})}));
    posteo("000100000003", {QStringLiteral("A1")});
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(
        filas(QStringLiteral("SELECT NROCOMP, PRECVTAML FROM ITITEMS ORDER BY NROCOMP, ITEM")),
        (QStringList{"000100000001|100", "000100000002|100", "000100000002|100", "000100000002|100",
                     "000100000003|109.5"}));
}

// The list rows of every item come in one read before the first item is written, and each item
// takes the price its own list gives it: the customer's row, else its account holder's, else the
// list's general one, nothing when the list has none.
TEST_P(GrabacionDePrueba, LosPreciosDeListaDeTodosLosItemsSeLeenDeUnaVez)
{
    ejecuto(QStringLiteral("UPDATE CLIENTES SET NUMCTACTE = '0000002'"));
    const char *const precios[][4] = {{"A1", "01", "0", "100"},      {"A1", "01", "0000001", "90"},
                                      {"A2", "01", "0", "50"},       {"A2", "01", "0000002", "45"},
                                      {"A1", "02", "0", "80"},       {"A1", "02", "0000002", "70"},
                                      {"A1", "02", "0000001", "75"}, {"A2", "03", "0000001", "20"}};
    for (const auto &f : precios)
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO LISTAS (ARTICULO,LISTA,CLIENTE,PRECIO,DESCTO) VALUES "
                           "(?,?,?,?,0)"),
            {QLatin1String(f[0]), QLatin1String(f[1]), QLatin1String(f[2]),
             QString::fromLatin1(f[3]).toDouble()}));
    struct Caso
    {
        const char *articulo, *lista;
        const char *precio; // PRECVTAML as written
    };
    const Caso casos[] = {
        {"A1", "01", "90"}, // the customer's own
        {"A2", "01", "45"}, // its account holder's
        {"A1", "02", "75"}, // the customer's, though the holder's and the general are there
        {"A2", "02", "0"},  // nothing in the list
        {"A2", "03", "20"}, // the customer's alone
        {"A1", "01", "90"}, // an article and list again
    };
    DatosPosteo d = factura();
    QStringList esperados;
    for (int fila = 0; fila < int(std::size(casos)); ++fila) {
        linea(d, fila, QLatin1String(casos[fila].articulo), 1, 100).Lista =
            QLatin1String(casos[fila].lista);
        esperados << QLatin1String(casos[fila].precio);
    }
    int lecturas = 0;
    ConexionGestion->setInterceptor([&lecturas](const QString &sentencia) {
        if (sentencia.contains(QLatin1String(" FROM LISTAS ")))
            ++lecturas;
        return std::optional<QSqlError>();
    });
    EXPECT_TRUE(GraboFactura(d)) << mensajes();
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(lecturas, 1) << "one read for every item's list rows";
    EXPECT_EQ(filas(QStringLiteral("SELECT PRECVTAML FROM ITITEMS ORDER BY ITEM")), esperados);
}

TMOX_MOTORES_DE_PRUEBA(GrabacionDePrueba);

// Another workstation holds the customer's row, which the posting stamps after the stock, and
// once the posting waits for it asks for the stock row that the posting holds. The server finds
// the cycle and refuses the posting's statement (the other workstation looks for a cycle only
// much later): the posting rolls back and is made again, and both are recorded.
class InterbloqueoDeFacturas : public GrabacionDePrueba
{
protected:
    static int procesoDe(clsConexion &cn)
    {
        QSqlQuery q(cn.ConexionActiva());
        return q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next() ? q.value(0).toInt()
                                                                             : 0;
    }
    static bool espera(clsConexion &mira, int proceso)
    {
        QSqlQuery q(mira.ConexionActiva());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE pid = %1 AND NOT "
                                     "granted")
                          .arg(proceso)) &&
               q.next() && q.value(0).toInt() > 0;
    }

    struct AmbosPuestos
    {
        bool grabada = false;      // this workstation's invoice
        bool otroConfirmo = false; // the other workstation's transaction
        bool otroTermino = false;
    };

    // What the other workstation does in its transaction around this one's posting, and how
    // long each connection waits in a lock before it looks for a cycle (empty: the server's
    // setting): PostgreSQL refuses the first to look.
    struct OtroPuestoDeFrente
    {
        QString esperaPrincipal;
        QString esperaOtro;
        std::function<bool(clsConexion &)> primero;
        std::function<bool(clsConexion &)> luego;
    };

    // The invoice posted while another workstation runs its first step, waits until this one
    // waits, then runs the rest and commits.
    AmbosPuestos graboFrenteA(DatosPosteo d, const OtroPuestoDeFrente &frente)
    {
        AmbosPuestos r;
        const int principal = procesoDe(*ConexionGestion);
        if (principal == 0)
            return r;
        if (!frente.esperaPrincipal.isEmpty() &&
            !QSqlQuery(ConexionGestion->ConexionActiva())
                 .exec(QStringLiteral("SET deadlock_timeout = '%1'").arg(frente.esperaPrincipal)))
            return r;
        const auto restauro = qScopeGuard([] {
            QSqlQuery(ConexionGestion->ConexionActiva())
                .exec(QStringLiteral("RESET deadlock_timeout"));
        });
        std::atomic<int> otroPaso{0};
        std::atomic<bool> otroConfirmo{false};
        std::thread otro([&] {
            clsConexion cn;
            base->configuro(cn);
            cn.MostrarErrores = false;
            cn.ClaseServidora = true;
            if (!cn.OpenDB() || !cn.Transaction(0) ||
                !QSqlQuery(cn.ConexionActiva())
                     .exec(QStringLiteral("SET LOCAL deadlock_timeout = '%1'")
                               .arg(frente.esperaOtro)) ||
                !frente.primero(cn)) {
                otroPaso = -1;
                return;
            }
            otroPaso = 1;
            const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!espera(cn, principal) && std::chrono::steady_clock::now() < limite)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const bool hecho = frente.luego(cn);
            otroConfirmo = hecho && cn.Transaction(1);
            if (!hecho)
                cn.Transaction(2);
            otroPaso = 2;
        });
        // Bounded: the other thread is joined before anything returns.
        const bool empezo = QTest::qWaitFor([&] { return otroPaso != 0; }, 60000);
        r.grabada = empezo && otroPaso == 1 && GraboFactura(d);
        otro.join();
        r.otroTermino = otroPaso == 2;
        r.otroConfirmo = otroConfirmo;
        return r;
    }

    // The invoice posted while another workstation locks A1, waits until this one waits, then
    // locks A2 and adds five units to each. This workstation's connection looks for a cycle only
    // much later than the other's, so that a cycle would refuse the other, which is not made
    // again.
    AmbosPuestos graboFrenteAOtroPuesto(DatosPosteo d)
    {
        const QString bloqueo =
            QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE NUMERO = ? FOR UPDATE");
        return graboFrenteA(
            std::move(d),
            {QStringLiteral("30s"), QStringLiteral("10ms"),
             [bloqueo](clsConexion &cn) { return cn.Execute(bloqueo, {QStringLiteral("A1")}); },
             [bloqueo](clsConexion &cn) {
                 return cn.Execute(bloqueo, {QStringLiteral("A2")}) &&
                        cn.Execute(QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES + 5 "
                                                  "WHERE ARTICULO IN ('A1', 'A2')"));
             }});
    }
};

TEST_P(InterbloqueoDeFacturas, LaFacturaQueCedeAnteUnInterbloqueoSeGrabaAlHacerlaDeNuevo)
{
    const AmbosPuestos r = graboFrenteA(
        factura(),
        {{},
         QStringLiteral("30s"),
         [](clsConexion &cn) {
             return cn.Execute(
                 QStringLiteral("UPDATE CLIENTES SET RAZONSOC = RAZONSOC WHERE NUMERO = ?"),
                 {QStringLiteral("0000001")});
         },
         [](clsConexion &cn) {
             return cn.Execute(
                 QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES - 1 WHERE ARTICULO = ?"),
                 {QStringLiteral("A1")});
         }});
    ASSERT_TRUE(r.otroTermino);
    EXPECT_TRUE(r.grabada) << mensajes();
    EXPECT_TRUE(dialogos.mostrados().isEmpty())
        << "the refused attempt did not stop the posting: " << mensajes();
    EXPECT_TRUE(r.otroConfirmo);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 1);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), 1);
    EXPECT_EQ(stock("A1"), 7) << "the invoice's two units and the other workstation's one";
}

// A purchase locks its articles in article order, A1 then A2, while a sale of A2 and then A1 is
// posted: the sale takes its articles in the same order before its first item, so it waits
// for the purchase instead of holding A2 against it, and both are recorded, round after round.
// The sale's connection looks for a cycle only much later, so that a cycle would refuse the
// purchase, which is not made again.
TEST_P(InterbloqueoDeFacturas, UnaVentaYUnaCompraDeLosMismosArticulosSeGrabanAmbas)
{
    constexpr int kVueltas = 3;
    for (int vuelta = 1; vuelta <= kVueltas; ++vuelta) {
        DatosPosteo d = factura();
        d.confirmacion.numeroComprobante = QStringLiteral("00010000000%1").arg(vuelta);
        linea(d, 0, QStringLiteral("A2"), 1, 10);
        linea(d, 1, QStringLiteral("A1"), 1, 10);
        const AmbosPuestos r = graboFrenteAOtroPuesto(d);
        ASSERT_TRUE(r.otroTermino) << vuelta;
        EXPECT_TRUE(r.grabada) << vuelta << ": " << mensajes();
        EXPECT_TRUE(r.otroConfirmo) << vuelta << ": the purchase was refused";
    }
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), kVueltas);
    EXPECT_EQ(stock("A1"), 10 + 4 * kVueltas) << "one unit sold and five bought each time";
    EXPECT_EQ(stock("A2"), 10 + 4 * kVueltas);
}

// An invoice of a kit made of A1 and of a plain A2, while another workstation locks A1 and then
// A2: the sale locks the kit's component with its own articles before its first item, so it
// waits for the other workstation instead of holding A2 while its kit's slip asks for A1. The
// sale's connection looks for a cycle only much later, so that a cycle would refuse the other.
TEST_P(InterbloqueoDeFacturas, UnaFacturaDeUnKitYOtroPosteoDeSuComponenteSeGrabanAmbos)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,KIT) "
                           "VALUES ('KT','Kit','01','S','S')"));
    ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) VALUES "
                           "('KT','A1',1,1)"));
    // The kit's slips: the components leave under VS, the kit enters under VE.
    for (const auto &[codigo, sentido] : {std::pair{"VS", "S"}, std::pair{"VE", "E"}})
        filaTablas(QStringLiteral("SI121") + QLatin1String(codigo),
                   filaCodificada({{1, codigo}, {16, "VP"}, {19, "1"}, {22, sentido}}));
    DatosGenerales.SalidaKit = QStringLiteral("VS");
    DatosGenerales.EntradaKit = QStringLiteral("VE");
    DatosPosteo d = factura();
    linea(d, 0, QStringLiteral("KT"), 1, 10);
    linea(d, 1, QStringLiteral("A2"), 1, 10);
    const AmbosPuestos r = graboFrenteAOtroPuesto(d);
    ASSERT_TRUE(r.otroTermino);
    EXPECT_TRUE(r.grabada) << mensajes();
    EXPECT_TRUE(r.otroConfirmo) << "the other posting was refused";
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 3)
        << "the invoice and its kit's two slips";
    EXPECT_EQ(stock("A1"), 14) << "one unit into the kit and five from the other posting";
    EXPECT_EQ(stock("A2"), 14);
}

// Only a server that holds row locks lets two transactions wait for each other: SQLite's
// transaction holds the whole database from its begin.
INSTANTIATE_TEST_SUITE_P(, InterbloqueoDeFacturas, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// Two workstations post 500 invoices each of one article that has no stock row yet, each
// invoice in its own durable transaction: every invoice is there once with its account rows,
// and the stock holds every unit they took.
class CarreraDeFacturas : public GrabacionDePrueba
{
};

TEST_P(CarreraDeFacturas, DosPuestosNoPierdenFacturasNiUnidades)
{
    constexpr int kPorPuesto = 500;
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                           "VALUES ('CARRERA','Carrera','01','S')"));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> puestos;
    int serie = 0;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("facturador_de_prueba")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("000%1").arg(++serie),
                 QString::number(kPorPuesto)});
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(600000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    for (const char *tabla : {"ITCABEZA", "ITITEMS", "CTACLICOMP", "CTACLI", "CTACLITASAS"})
        EXPECT_EQ(FilasDe(*ConexionGestion, QLatin1String(tabla)), 2 * kPorPuesto) << tabla;
    EXPECT_EQ(
        CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(DISTINCT NROCOMP) FROM ITCABEZA")),
        2 * kPorPuesto);
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE SALDOML = 242")),
              2 * kPorPuesto)
        << "every head holds its own balance";
    EXPECT_EQ(stock("CARRERA"), -2.0 * 2 * kPorPuesto);
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM STOCK WHERE ARTICULO = 'CARRERA'")),
              1)
        << "one stock row, whoever inserted it";
}

TMOX_MOTORES_DE_PRUEBA(CarreraDeFacturas);

} // namespace
