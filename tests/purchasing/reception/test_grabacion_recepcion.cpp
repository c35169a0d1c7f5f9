// The posting of a reception on each engine, in the one transaction of the posting frame: the
// order's received quantities (the order's row, the first open row of a line added by hand,
// the spread over open orders), the goods voucher's rows, the supplier's voucher and its
// numbers; what changed on the order or the article meanwhile refusing the posting, and a
// failure at any statement leaving nothing written, the session as it was and its pending row.

#include "ComprobantePendiente.h"
#include "ConexionQueFalla.h"
#include "GrabacionRecepcion.h"
#include "IntegridadDePrueba.h"
#include "PosteoDocumento.h"
#include "RecepcionDePrueba.h"
#include "RutasDePrueba.h"
#include "ServidorQueCae.h"
#include "Transaccion.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace PruebasRecepcion;
using PosteoDocumento::Fin;

class GrabacionRecepcionPrueba : public RecepcionDePrueba
{
protected:
    // The reception numbered with its pending row, then posted.
    Fin posteo(const SesionRecepcion &s)
    {
        ComprobantePendiente pendiente(ComprobantePendiente::Recepcion);
        EXPECT_TRUE(PosteoDocumento::Numero(
            pendiente, [] { return true; },
            [&] { return Recepcion::Pendiente(s, QStringLiteral("N")); }, QStringLiteral("T")));
        return Recepcion::Registro(s, &pendiente, QStringLiteral("T"));
    }
    int pendientes()
    {
        return CuentaDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES WHERE ORIGEN = 'IR'"));
    }
    // The receiving workstation run in `modo` towards `recepciones`, killed at random (the
    // thirteenth round left to finish) and started again while `sigo` says so; after each
    // round the database is sound and `reviso` looks at it. The kills made.
    int matoAlAzar(const char *modo, int recepciones, const std::function<bool()> &sigo,
                   const std::function<void()> &reviso)
    {
        int muertes = 0;
        for (int vuelta = 0; vuelta <= 12 && sigo(); ++vuelta) {
            QProcess p;
            p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_recepcion")),
                    {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                         : QStringLiteral("postgres"),
                     base->archivoSqlite(), QLatin1String(modo), QString::number(recepciones)});
            EXPECT_TRUE(p.waitForStarted());
            if (!p.waitForFinished(vuelta == 12 ? 900000
                                                : QRandomGenerator::global()->bounded(50, 600))) {
                p.kill();
                ++muertes;
                EXPECT_TRUE(p.waitForFinished(60000));
            } else {
                EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
            }
            SCOPED_TRACE(vuelta);
            EXPECT_TRUE(BaseIntegra(GetParam()));
            reviso();
        }
        return muertes;
    }
    // The number of the highest (or lowest) reception a query gives, within its branch.
    static int mayorNumero(const char *sql)
    {
        Recordset rst;
        ConexionGestion->OpenRecordset(QLatin1String(sql), rst, 3, 2);
        return rst.Eof() ? 0 : rst.Fields(0).toString().mid(4).toInt();
    }
    // After the workstation confirming receptions of one unit of the order's line ended, was
    // killed or lost its database: each reception whole and once, the order's received units
    // theirs, and the numbers posted and held (at most one, in `retenidas`) running from 1
    // without a gap, none both. How many receptions are posted.
    int confirmadasEnteras(int &retenidas)
    {
        const auto uno = [](const char *sql) {
            return CuentaDe(*ConexionGestion, QLatin1String(sql));
        };
        const int hechas = uno("SELECT COUNT(*) FROM ITCABEZA");
        retenidas = uno("SELECT COUNT(*) FROM FACPENDIENTES WHERE ORIGEN = 'IR'");
        EXPECT_LE(retenidas, 1);
        EXPECT_EQ(uno("SELECT COUNT(DISTINCT NROCOMP) FROM ITCABEZA"), hechas);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM ITITEMS"), hechas) << "each reception whole";
        EXPECT_EQ(uno("SELECT CAST(CANTREC AS INTEGER) FROM OCITEMS"), hechas);
        // Posted and held, the numbers run from 1 without a gap.
        const int ultimo =
            std::max(mayorNumero("SELECT MAX(NROCOMP) FROM ITCABEZA"),
                     mayorNumero("SELECT MAX(NUMERO) FROM FACPENDIENTES WHERE ORIGEN = 'IR'"));
        EXPECT_EQ(ultimo, hechas + retenidas);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM ITCABEZA I JOIN FACPENDIENTES F ON F.ORIGEN = "
                      "'IR' AND F.NUMERO = I.NROCOMP"),
                  0)
            << "a posted number is not held as well";
        return hechas;
    }
    // What a posting writes, table by table.
    QStringList escrito()
    {
        const auto filas = [this](const char *consulta) {
            return columna(QLatin1String(consulta)).join(u';');
        };
        return {filas("SELECT CODMOV || NROCOMP || '|' || COALESCE(OPERACION,'') FROM ITCABEZA "
                      "ORDER BY NROCOMP"),
                filas("SELECT ITEM || ' ' || ARTICULO || ' ' || CAST(UNIDADES AS INTEGER) || ' ' "
                      "|| COALESCE(PARTIDA,'') FROM ITITEMS ORDER BY NROCOMP, ITEM"),
                filas("SELECT ARTICULO || ' ' || CAST(UNIDADES AS INTEGER) FROM STOCK ORDER BY "
                      "ARTICULO"),
                recibidos().join(u';'),
                filas("SELECT CABEZA || ' ' || CODCABEZA || ' ' || APLICADO || ' ' || CODAPLICAD "
                      "|| ' ' || CAST(SIGNO AS INTEGER) || ' ' || CAST(SIGNOSALDO AS INTEGER) || "
                      "' ' || CAST(ROUND(TOTALML * 100) AS INTEGER) || ' ' || CAST(ROUND(TOTALME "
                      "* 100) AS INTEGER) FROM CTAPRO ORDER BY CABEZA, APLICADO"),
                filas("SELECT NROINTERNO || ' ' || CODIGO || ' ' || CAST(SIGNO AS INTEGER) FROM "
                      "CTAPROCOMP ORDER BY NROINTERNO"),
                filas("SELECT CLAVE FROM AUDITA WHERE MENU = 'IR' ORDER BY CLAVE")};
    }
};

// Receptions against the order, by hand on it and spread without it → the order's received
// packages.
TEST_P(GrabacionRecepcionPrueba, LaRecepcionSumaALaOrdenLoRecibidoDondeCorresponde)
{
    struct Caso
    {
        const char *nombre;
        const char *instalacion;
        std::initializer_list<const char *> filas;
        std::function<void(SesionRecepcion &)> carga;
        QStringList recibidos;
    };
    const Caso casos[] = {
        {"su item de la orden",
         "",
         {"001,A1,10,3"},
         [](SesionRecepcion &s) {
             conOrden(s);
             ASSERT_TRUE(s.AgregoItem(linea("A1", 5, 10, "001")));
         },
         {"001 8"}},
        {"un item agregado a mano mueve la primera fila abierta",
         "",
         {"001,A1,10,10", "002,A1,10,0", "003,A1,10,0"},
         [](SesionRecepcion &s) {
             conOrden(s);
             ASSERT_TRUE(s.AgregoItem(linea("A1", 4, 10)));
         },
         {"001 10", "002 4", "003 0"}},
        {"KOFN reparte lo recibido sin orden",
         "KOFN",
         {"001,A1,5,0", "002,A1,5,0", "003,A1,10,0"},
         [](SesionRecepcion &s) { ASSERT_TRUE(s.AgregoItem(linea("A1", 12, 10))); },
         {"001 5", "002 5", "003 2"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"OCITEMS", "OCCABEZA", "ITCABEZA", "ITITEMS", "STOCK"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        orden(k.filas);
        SesionRecepcion s = sesion();
        k.carga(s);
        ASSERT_EQ(posteo(s), Fin::Registrado);
        EXPECT_EQ(recibidos(), k.recibidos);
    }
    // A return of 2 packages takes them off the order's row again.
    DatosGenerales.NMOD.clear();
    for (const char *tabla : {"OCITEMS", "OCCABEZA"})
        ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
    orden({"001,A1,10,8"});
    SesionRecepcion d = sesion("DV");
    d.cabecera.numero = QStringLiteral("000100000002");
    conOrden(d);
    ASSERT_TRUE(d.AgregoItem(linea("A1", 2, 10, "001")));
    ASSERT_EQ(posteo(d), Fin::Registrado);
    EXPECT_EQ(recibidos(), QStringList{"001 6"});
    EXPECT_EQ(pendientes(), 0);
}

// Two rows of one article in a reception that moves costs: the second works from the stock and
// average cost the first left, as two receptions would.
TEST_P(GrabacionRecepcionPrueba, DosFilasDelArticuloPromedianElCostoUnaTrasOtra)
{
    filaTablas(QStringLiteral("SI121RP"),
               funcionTablas({{1, "Recepcion"}, {16, "FP"}, {19, "1"}, {22, "ESS"}, {60, "+"}}));
    SesionRecepcion s = sesion("RP");
    ASSERT_TRUE(s.AgregoItem(linea("A1", 2, 10)));
    ASSERT_TRUE(s.AgregoItem(linea("A1", 2, 20)));
    ASSERT_TRUE(s.AgregoItem(linea("A2", 1, 30)));
    ASSERT_EQ(posteo(s), Fin::Registrado);
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO || ' ' || CAST(ROUND(PPPML * 100) AS INTEGER) "
                                     "|| ' ' || CAST(ROUND(PRULTCPAML * 100) AS INTEGER) FROM "
                                     "ARTICULO WHERE NUMERO IN ('A1','A2') ORDER BY NUMERO")),
              (QStringList{"A1 1500 2000", "A2 3000 3000"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM || ' ' || CAST(ROUND(PPPML * 100) AS INTEGER) "
                                     "FROM ITITEMS ORDER BY ITEM")),
              (QStringList{"0001 1000", "0002 1500", "0003 3000"}));
}

TEST_P(GrabacionRecepcionPrueba, ElValeDejaFueraLosItemsDeStockSinUnidadesYCierraLaNumeracion)
{
    struct Caso
    {
        const char *nombre;
        const char *instalacion;
        const char *diferencia;
        QString cabeza, items;
    };
    const Caso casos[] = {
        {"items", "", "N", "RC000100000001|", "0001 A1 2 L1;0002 SV 0 ;0003 A2 1 "},
        {"diferencia de precio", "", "S", "RC000100000001|DPR", "0001 A1 2 ;0002 SV 0 ;0003 A2 1 "},
        {"BILT antepone el número a la partida", "BILT", "N", "RC000100000042|",
         "0001 A1 2 0042L1;0002 SV 0 ;0003 A2 1 "},
    };
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PARTIDA = 'S' WHERE NUMERO = 'A1'"));
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"ITCABEZA", "ITITEMS", "STOCK", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        SesionRecepcion s = sesion();
        s.cabecera.diferenciaPrecio = QLatin1String(k.diferencia);
        if (DatosGenerales.NMOD == QLatin1String("BILT"))
            s.cabecera.numero = QStringLiteral("000100000042");
        RegistroItemRecepcion a = linea("A1", 2, 10);
        a.Partida = QStringLiteral("L1");
        for (const RegistroItemRecepcion &r :
             {a, linea("A1", 0, 10), linea("SV", 0, 10), linea("A2", 1, 10)})
            ASSERT_TRUE(s.AgregoItem(r));
        ASSERT_EQ(posteo(s), Fin::Registrado);
        const QStringList e = escrito();
        EXPECT_EQ(e[0], k.cabeza);
        // A price-difference note leaves dispatch and lot empty.
        EXPECT_EQ(e[1], k.items);
        EXPECT_EQ(e[6], QStringLiteral("02/03/2026RC") + s.cabecera.numero + u'A');
    }
}

// Supplier vouchers: (what the header says) → the ledger row and the voucher row.
TEST_P(GrabacionRecepcionPrueba, ElComprobanteDelProveedorLlevaSusNumerosSignoYMonedas)
{
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,TOTALML,TOTALME,SALDOML,SALDOME,SIGNO,SIGNOSALDO) VALUES "
                           "('0000010','000100000100','FA','000000000000','FA','000100000100',"
                           "1000,1000,1000,1000,1,1)"));
    struct Caso
    {
        const char *nombre;
        std::function<void(Recepcion::Cabecera &)> cabecera;
        double precio;
        QString cuenta, comprobante;
    };
    const Caso casos[] = {
        {"sucursal 1, número 1234",
         [](Recepcion::Cabecera &c) {
             c.nroRealS = QStringLiteral("1");
             c.nroReal = QStringLiteral("1234");
         },
         100, "000100001234 RC 000000000000 RC 1 1 10000 10000", "000100001234 RC 1"},
        {"sin número toma el propio", [](Recepcion::Cabecera &) {}, 100,
         "000100000001 RC 000000000000 RC 1 1 10000 10000", "000100000001 RC 1"},
        {"una condición de contado", [](Recepcion::Cabecera &c) { c.contado = true; }, 100,
         "000100000001 RC 000000000000 RC 1 0 10000 10000", "000100000001 RC 1"},
        {"100.00 en moneda extranjera a 3.5",
         [](Recepcion::Cabecera &c) {
             c.monedaOrigen = QStringLiteral("E");
             c.cotizacion = 3.5;
         },
         100, "000100000001 RC 000000000000 RC 1 1 35000 10000", "000100000001 RC 1"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecuto(QStringLiteral("DELETE FROM CTAPRO WHERE CODCABEZA <> 'FA'"));
        for (const char *tabla : {"CTAPROCOMP", "ITCABEZA", "ITITEMS", "STOCK", "CTAPROTASAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        SesionRecepcion s = sesion();
        s.cabecera.generaCtaCte = true;
        k.cabecera(s.cabecera);
        s.CalculoFactores();
        ASSERT_TRUE(s.AgregoItem(linea("A0", 1, k.precio)));
        ASSERT_EQ(posteo(s), Fin::Registrado);
        const QStringList e = escrito();
        const QStringList cuenta = e[4].split(u';').filter(QStringLiteral(" RC "));
        EXPECT_EQ(cuenta, QStringList{k.cuenta});
        EXPECT_EQ(e[5], k.comprobante);
    }
    // A credit note with sign "-" applied to the invoice FA 0001-00000100.
    ejecuto(QStringLiteral("DELETE FROM CTAPRO WHERE CODCABEZA <> 'FA'"));
    ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP"));
    SesionRecepcion n = sesion("DV");
    n.cabecera.numero = QStringLiteral("000100000002");
    n.cabecera.generaCtaCte = true;
    n.cabecera.aplicacionS = QStringLiteral("0001");
    n.cabecera.aplicacion = QStringLiteral("00000100");
    n.cabecera.codigoAplicado = QStringLiteral("FA");
    n.CalculoFactores();
    ASSERT_TRUE(n.AgregoItem(linea("A1", 1, 100)));
    ASSERT_EQ(posteo(n), Fin::Registrado);
    const QStringList e = escrito();
    EXPECT_EQ(e[4], QStringLiteral("000100000100 FA 000000000000 FA 1 1 100000 100000;"
                                   "000100000100 FA 000100000002 DV -1 1 12100 12100"));
    EXPECT_EQ(e[5], QStringLiteral("000100000002 DV -1"));
}

// The VAT perception the totals dropped under its minimum is not charged on the supplier's
// voucher either; one over it is.
TEST_P(GrabacionRecepcionPrueba, ElComprobanteDelProveedorLlevaLaPercepcionQueQuedoEnElTotal)
{
    for (const double minimo : {3.0, 2.99}) {
        SCOPED_TRACE(minimo);
        DatosGenerales.MinimoPerc = minimo;
        for (const char *tabla :
             {"CTAPRO", "CTAPROCOMP", "CTAPROTASAS", "ITCABEZA", "ITITEMS", "STOCK"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        SesionRecepcion s = sesion();
        s.cabecera.generaCtaCte = true;
        ASSERT_TRUE(s.AgregoItem(linea("A3", 1, 100)));
        ASSERT_EQ(posteo(s), Fin::Registrado);
        const double percepcion = minimo == 3.0 ? 0 : 3;
        EXPECT_EQ(columna(QStringLiteral("SELECT CAST(ROUND(PERCIVAML * 100) AS INTEGER) || ' ' || "
                                         "CAST(ROUND(TOTALML * 100) AS INTEGER) FROM CTAPROCOMP")),
                  QStringList{
                      QStringLiteral("%1 %2").arg(percepcion * 100).arg((121 + percepcion) * 100)});
    }
}

// What changed elsewhere since the reception was loaded → its refusal; nothing is written and
// the session stays as it was.
TEST_P(GrabacionRecepcionPrueba, LoQueCambioEnOtroPuestoRechazaLaRecepcionSinEscribirNada)
{
    struct Caso
    {
        const char *nombre;
        const char *cambio;
        const char *mensaje;
        bool conOpciones;
    };
    const Caso casos[] = {
        {"orden anulada", "UPDATE OCCABEZA SET USRANULACION = 'OTRO'",
         "La Orden de Compra está Anulada", false},
        {"orden sin aprobar y sin opciones del usuario", "UPDATE OCCABEZA SET USRAPROB = ''",
         "La Orden de Compra No está Aprobada", false},
        {"orden cumplida", "UPDATE OCITEMS SET BULTREC = BULTPED",
         "La orden de compra esta totalmente cumplida.", false},
        {"item renumerado", "UPDATE OCITEMS SET ARTICULO = 'A2'", "ya no es del artículo A1",
         false},
        {"artículo borrado", "DELETE FROM ARTICULO WHERE NUMERO = 'A1'",
         "El artículo A1 del item 001 ya no existe.", false},
        {"sin aprobar, pero el usuario puede recibirla", "UPDATE OCCABEZA SET USRAPROB = ''",
         nullptr, true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"OCITEMS", "OCCABEZA", "ITCABEZA", "ITITEMS", "STOCK", "TABLAS"})
            ejecuto(QStringLiteral("DELETE FROM %1%2")
                        .arg(QLatin1String(tabla), QLatin1String(qstrcmp(tabla, "TABLAS") == 0
                                                                     ? " WHERE CLAVE LIKE 'SI051%'"
                                                                     : "")));
        ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'A1'"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                               "VALUES ('A1','Tornillo','21','S')"));
        if (k.conOpciones)
            filaTablas(QStringLiteral("SI051COMPRAS IR"), QString(100, QLatin1Char('N')));
        orden({"001,A1,10,0"});
        SesionRecepcion s = sesion();
        conOrden(s);
        ASSERT_TRUE(s.AgregoItem(linea("A1", 5, 10, "001")));
        const QByteArray antes = s.SesionEnTexto();
        ejecuto(QLatin1String(k.cambio));
        dialogos.olvido();
        const Fin fin = posteo(s);
        EXPECT_EQ(s.SesionEnTexto(), antes);
        if (!k.mensaje) {
            EXPECT_EQ(fin, Fin::Registrado);
            continue;
        }
        EXPECT_EQ(fin, Fin::Fallido);
        EXPECT_TRUE(vio(QString::fromUtf8(k.mensaje)))
            << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(escrito()[0], QString());
        EXPECT_EQ(pendientes(), 1) << "the pending row stays for the next attempt";
        ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
    }
}

TEST_P(GrabacionRecepcionPrueba, UnaFallaEnCualquierSentenciaNoDejaNadaYConservaLaSesion)
{
    orden({"001,A1,10,0"});
    SesionRecepcion s = sesion();
    conOrden(s);
    s.cabecera.generaCtaCte = true;
    RegistroItemRecepcion a = linea("A1", 5, 10, "001");
    a.Series[0] = QStringLiteral("N1");
    ASSERT_TRUE(s.AgregoItem(a));
    ASSERT_TRUE(s.AgregoItem(linea("A3", 2, 50)));
    const QByteArray tecleada = s.SesionEnTexto();
    const QStringList antes = escrito();
    const auto numero = [&](ComprobantePendiente &pendiente) {
        return PosteoDocumento::Numero(
            pendiente, [] { return true; },
            [&] { return Recepcion::Pendiente(s, QStringLiteral("N")); }, QStringLiteral("T"));
    };
    // The statements of a posting, recorded inside a transaction that is then rolled back; a
    // read that fails ends the program, so only the writes are refused in turn.
    QStringList sentencias;
    {
        Transaccion ensayo(*ConexionGestion);
        ComprobantePendiente pendiente(ComprobantePendiente::Recepcion);
        ASSERT_TRUE(numero(pendiente));
        ConexionQueFalla registro(*ConexionGestion, 1 << 30);
        ASSERT_EQ(Recepcion::Registro(s, &pendiente, QStringLiteral("T")), Fin::Registrado);
        sentencias = registro.sentencias();
    }
    ASSERT_EQ(escrito(), antes);
    int fallidas = 0;
    for (int enesima = 1; enesima <= sentencias.size(); ++enesima) {
        const QString &sentencia = sentencias[enesima - 1];
        // An audit row refused stops nothing (its rule is the audit routine's).
        if (sentencia.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
            sentencia.contains(QLatin1String("INTO AUDITA")))
            continue;
        SCOPED_TRACE(sentencia.toStdString());
        ComprobantePendiente pendiente(ComprobantePendiente::Recepcion);
        ASSERT_TRUE(numero(pendiente));
        Fin fin = Fin::Registrado;
        {
            ConexionQueFalla falla(*ConexionGestion, enesima);
            fin = Recepcion::Registro(s, &pendiente, QStringLiteral("T"));
        }
        ++fallidas;
        EXPECT_EQ(fin, Fin::Fallido);
        EXPECT_EQ(escrito(), antes);
        EXPECT_EQ(s.SesionEnTexto(), tecleada);
        EXPECT_EQ(pendientes(), 1);
        ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
    }
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_GT(fallidas, 7) << "header, items, order, stock, serials, ledger, voucher";
    ASSERT_EQ(posteo(s), Fin::Registrado);
    const QStringList e = escrito();
    EXPECT_EQ(e[3], QStringLiteral("001 5"));
    EXPECT_EQ(e[2], QStringLiteral("A1 5;A3 2"));
    EXPECT_EQ(pendientes(), 0);
}

TEST_P(GrabacionRecepcionPrueba, UnaRecepcionQueOtroPuestoRegistroNoSeEscribeDosVeces)
{
    SesionRecepcion s = sesion();
    ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
    ComprobantePendiente pendiente(ComprobantePendiente::Recepcion);
    ASSERT_TRUE(PosteoDocumento::Numero(
        pendiente, [] { return true; },
        [&] { return Recepcion::Pendiente(s, QStringLiteral("N")); }, QStringLiteral("T")));
    ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
    EXPECT_EQ(Recepcion::Registro(s, &pendiente, QStringLiteral("T")), Fin::PorOtroPuesto);
    EXPECT_EQ(escrito()[0], QString());
}

// A workstation receiving against an order, killed at random and started again until it has
// posted 300 receptions: after every kill the database is sound, no reception is there in part
// and each is there once, and the stock and the order's received units are what the receptions
// there add up to.
TEST_P(GrabacionRecepcionPrueba, UnPuestoMatadoAlAzarNoDejaRecepcionesAMedias)
{
    constexpr int kRecepciones = 300;
    orden({"001,A1,100000,0"});
    const auto uno = [](const char *sql) { return CuentaDe(*ConexionGestion, QLatin1String(sql)); };
    int hechas = 0;
    const int muertes = matoAlAzar(
        "campania", kRecepciones, [&] { return hechas < kRecepciones; },
        [&] {
            hechas = uno("SELECT COUNT(*) FROM ITCABEZA");
            EXPECT_EQ(uno("SELECT COUNT(DISTINCT NROCOMP) FROM ITCABEZA"), hechas);
            EXPECT_EQ(uno("SELECT COUNT(*) FROM ITITEMS"), hechas) << "each reception whole";
            EXPECT_EQ(uno("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'IR'"), hechas);
            // Killed before its first reception, the workstation left no stock row.
            EXPECT_EQ(uno("SELECT CAST(COALESCE(SUM(UNIDADES), 0) AS INTEGER) FROM STOCK WHERE "
                          "ARTICULO = 'A1'"),
                      hechas);
            EXPECT_EQ(uno("SELECT CAST(CANTREC AS INTEGER) FROM OCITEMS"), hechas);
            EXPECT_LE(uno("SELECT COUNT(*) FROM FACPENDIENTES"), 1);
        });
    EXPECT_EQ(hechas, kRecepciones);
    RecordProperty("muertes", muertes);
}

// The same workstation numbering each reception through the confirmation, killed at random
// (between a number and its commit too) and started again until it has posted 300: every
// number of the branch is used once and none is lost, a reception numbered and not posted is
// held by its pending row, and each one held is posted when the workstation starts again.
TEST_P(GrabacionRecepcionPrueba, UnPuestoMatadoAlConfirmarNoPierdeNiRepiteNumeros)
{
    constexpr int kRecepciones = 300;
    orden({"001,A1,100000,0"});
    int hechas = 0, retenidas = 0, vueltasConRetenida = 0;
    const int muertes = matoAlAzar(
        "confirmo", kRecepciones, [&] { return hechas < kRecepciones || retenidas > 0; },
        [&] {
            hechas = confirmadasEnteras(retenidas);
            vueltasConRetenida += retenidas;
        });
    EXPECT_EQ(hechas, kRecepciones);
    EXPECT_EQ(retenidas, 0);
    EXPECT_EQ(mayorNumero("SELECT MIN(NROCOMP) FROM ITCABEZA"), 1);
    RecordProperty("muertes", muertes);
    RecordProperty("muertesConRecepcionRetenida", vueltasConRetenida);
}

// The database dies under the workstation confirming receptions, again and again, as a power cut
// leaves it: the server stopped in immediate mode, or the writes cut before the disk has them.
// Told that the connection was lost, the workstation ends; after each death the database is
// sound, no reception in part, and every number of the branch a reception or the one held by its
// pending row, which the next start posts; at the end the 300 are there, numbered from 1.
class RecepcionConServidorQueCae : public ServidorQueCae, public GrabacionRecepcionPrueba
{
};

TEST_P(RecepcionConServidorQueCae, LaBaseQueCaeEnMedioDeUnaRecepcionNoDejaNadaAMediasNiNumeros)
{
    constexpr int kRecepciones = 300;
    orden({"001,A1,100000,0"});
    const QString programa = RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_recepcion"));
    const QStringList argumentos = {Motor(), base->archivoSqlite(), QStringLiteral("confirmo"),
                                    QString::number(kRecepciones)};
    int retenidas = 0;
    ASSERT_NO_FATAL_FAILURE(CaigoVariasVeces(
        programa, argumentos, [&] { return kRecepciones - confirmadasEnteras(retenidas); }));
    EXPECT_EQ(confirmadasEnteras(retenidas), kRecepciones);
    EXPECT_EQ(retenidas, 0);
    EXPECT_EQ(mayorNumero("SELECT MIN(NROCOMP) FROM ITCABEZA"), 1);
}

TMOX_MOTORES_DE_PRUEBA(RecepcionConServidorQueCae);

// Two workstations receiving one order line 500 times each at once: the order's received
// units are the sum, and neither gives up on a deadlock.
TEST_P(GrabacionRecepcionPrueba, DosPuestosQueRecibenLaMismaLineaSumanSinInterbloquearse)
{
    constexpr int kRondas = 500;
    orden({"001,A1,100000,0"});
    std::array<QProcess, 2> puestos;
    int n = 0;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_recepcion")),
                {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                     : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("recibo"), QString::number(kRondas),
                 QStringLiteral("000%1").arg(++n)});
    ASSERT_TRUE(QTest::qWaitFor(
        [&puestos] {
            return std::all_of(puestos.begin(), puestos.end(),
                               [](const QProcess &p) { return p.state() == QProcess::NotRunning; });
        },
        540000));
    for (QProcess &p : puestos)
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(
        CuentaDe(*ConexionGestion, QStringLiteral("SELECT CAST(CANTREC AS INTEGER) FROM OCITEMS")),
        2 * kRondas);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")),
              2 * kRondas);
}

// Installation SUMO types the internal taxes and the perceptions over the totals: the total
// follows the boxes, no other box or installation takes typing, and the supplier voucher
// carries what the boxes show.
TEST_P(GrabacionRecepcionPrueba, UnaInstalacionTecleaImpuestosYPercepcionesSobreLosTotales)
{
    SesionRecepcion s = sesion();
    s.cabecera.generaCtaCte = true;
    // 100 of wine: 21 of VAT and 10 of internal taxes.
    ASSERT_TRUE(s.AgregoItem(linea("A2", 1, 100)));
    ASSERT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaTotal], 131);
    EXPECT_FALSE(s.TecleoCaja(Recepcion::kCajaInternos, 12.5)) << "only one installation types";
    DatosGenerales.NMOD = QStringLiteral("SUMO");
    struct Caso
    {
        int caja;
        double valor;
        bool tomada;
        double total;
    } casos[] = {
        {Recepcion::kCajaInternos, 12.5, true, 133.5},
        {Recepcion::kCajaPercepcionIva, 1.004, true, 134.5},
        {Recepcion::kCajaAduana, 2, true, 136.5},
        {Recepcion::kCajaIngresosBrutos, 0.75, true, 137.25},
        {4, 30, false, 137.25},
        {Recepcion::kCajaTotal, 1, false, 137.25},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caja);
        EXPECT_EQ(s.TecleoCaja(c.caja, c.valor), c.tomada);
        EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaTotal], c.total);
    }
    EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaPercepcionIva], 1) << "rounded as an amount";
    ASSERT_EQ(posteo(s), Fin::Registrado);
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT CAST(ROUND(IMPINTML * 100) AS INTEGER) || ' ' || CAST(ROUND(PERCIVAML "
                  "* 100) AS INTEGER) || ' ' || CAST(ROUND(PERCADUML * 100) AS INTEGER) || ' ' || "
                  "CAST(ROUND(PERCIBML * 100) AS INTEGER) || ' ' || CAST(ROUND(TOTALML * 100) AS "
                  "INTEGER) FROM CTAPROCOMP")),
              QStringList{QStringLiteral("1250 100 200 75 13725")});
}

TMOX_MOTORES_DE_PRUEBA(GrabacionRecepcionPrueba);

} // namespace
