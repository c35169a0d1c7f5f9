// The save of a stock movement on SQLite and on PostgreSQL: a new movement reserved under its
// number, printed and posted row by row (stock, average cost, dispatch, serials and their
// history) in one transaction; a failure at any writer of that transaction leaving nothing but
// the reservation, which the next press posts under the same number without printing again or
// the cancel gives up; modifications, deletions and annulments putting stock, serials and the
// import order back, and refusing to undo a serial that has moved on since.

#include "ArchivoIni.h"
#include "AvisosDeEventos.h"
#include "Bloqueador.h"
#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaAuditada.h"
#include "GrabacionMovimiento.h"
#include "IntegridadDePrueba.h"
#include "MovimientosStock.h"
#include "NumeracionSugerida.h"
#include "NumeroDelContador.h"
#include "RutasDePrueba.h"
#include "RutinasDorselControl.h"
#include "ServidorSoapDePrueba.h"
#include "SesionesDelServidor.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

namespace {

using namespace GrabacionMovimiento;
using MovimientosStock::FilaLista;
using MovimientosStock::ItemsMovimiento;
using MovimientosStock::RegItemMovimiento;

const QDate kEmision(2026, 4, 6);

class GrabacionMovimientoPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalBultos = 2;
        DatosGenerales.HistorialSerie = QStringLiteral("S");
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        // An entry to deposit 01 that updates both costs, an exit from 01 and a transfer to 02.
        codigo(QStringLiteral("EN"), 'E', QStringLiteral("01"), {}, "SS");
        codigo(QStringLiteral("SA"), 'S', {}, QStringLiteral("01"), "NN");
        codigo(QStringLiteral("TR"), 'T', QStringLiteral("02"), {}, "NN");
        articulo(QStringLiteral("D1"), "N", "S", "N");
        articulo(QStringLiteral("S1"), "S", "N", "N");
        articulo(QStringLiteral("A1"), "N", "N", "N");
        articulo(QStringLiteral("T1"), "N", "N", "S");
    }
    void TearDown() override
    {
        m_falla.reset();
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }

    void codigo(const QString &cod, char sentido, const QString &entrada, const QString &salida,
                const char *costos)
    {
        QString f(100, QLatin1Char(' '));
        f.replace(0, 15, QStringLiteral("CODIGO %1").arg(cod).leftJustified(15));
        f.replace(15, 2, QStringLiteral("VM"));
        f[18] = QLatin1Char('1');
        f[20] = QLatin1Char('1');
        f[21] = QLatin1Char(sentido);
        f[22] = QLatin1Char(costos[0]);
        f[23] = QLatin1Char(costos[1]);
        f.replace(53, 2, entrada.leftJustified(2));
        f.replace(55, 2, salida.leftJustified(2));
        filaTablas(QStringLiteral("SI121") + cod, f);
    }
    void articulo(const QString &numero, const char *series, const char *despacho,
                  const char *descripcion)
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("ARTICULO ") + numero);
        a.setNROSERIE(QString::fromLatin1(series));
        a.setDESPACHO(QString::fromLatin1(despacho));
        a.setMODIFDESCR(QString::fromLatin1(descripcion));
        a.setINVENTARIO(QStringLiteral("S"));
        a.setPPPML(12.5);
        a.setPPPME(1.25);
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }

    static RegItemMovimiento item(const QString &articulo, const QString &entrada,
                                  const QString &salida, double unidades, double precio,
                                  const QStringList &series = {})
    {
        RegItemMovimiento r;
        r.articulo = articulo;
        r.descripcion = QStringLiteral("TEXTO ") + articulo;
        r.depositoEntrada = entrada;
        r.depositoSalida = salida;
        r.sentido = !entrada.isEmpty() && !salida.isEmpty() ? QStringLiteral("T")
                    : entrada.isEmpty()                     ? QStringLiteral("S")
                                                            : QStringLiteral("E");
        r.unidades = unidades;
        r.bultos = unidades;
        r.precioML = precio;
        r.precioME = precio / 10;
        r.valorizacion = QStringLiteral("D");
        r.talles[0] = unidades;
        for (qsizetype k = 0; k < series.size(); ++k)
            r.series[std::size_t(k)] = series.at(k);
        return r;
    }

    Movimiento movimiento(const QString &cod, const QString &comando = QStringLiteral("N"))
    {
        Movimiento m;
        m.comando = comando;
        m.codigoMovimiento = cod;
        m.codigo = MovimientosStock::LeoCodigoMovimiento(cod);
        m.emision = kEmision;
        m.sucursal = QStringLiteral("0001");
        m.transporte = QStringLiteral("001");
        m.concepto = QStringLiteral("PRUEBA");
        return m;
    }

    // The save with a numbering dialog that answers the next number of branch 0001 and a print
    // that registers its control row (and, when asked, arms the failure of the posting).
    Servicios servicios()
    {
        Servicios s;
        s.PidoNumero = [this](const Movimiento &) {
            ++m_numerosPedidos;
            return std::optional(NumeroEscrito(
                QStringLiteral("0001") +
                QString::number(++m_ultimoNumero).rightJustified(8, QLatin1Char('0'))));
        };
        s.Imprimo = [this](Movimiento &m, const ItemsMovimiento &, QString &control) {
            ++m_impresiones;
            m.comentario = QStringLiteral("COMENTARIO");
            if (m.Nuevo())
                control = RutinasDorsel::GraboControl(
                    m.codigoMovimiento, QStringLiteral("CODIGO"), QStringLiteral("N"), m.emision,
                    m.codigo.tipo, m.letra, m.NumeroInterno(), m.numero, {}, 0, 0);
            if (m_fallaEn > 0)
                m_falla = std::make_unique<ConexionQueFalla>(*ConexionGestion, m_fallaEn);
        };
        return s;
    }

    // A new movement of the items given, saved; the key it took.
    Clave grabo(const QString &cod, const std::vector<RegItemMovimiento> &registros,
                Fin esperado = Fin::Grabada)
    {
        ItemsMovimiento items;
        for (const RegItemMovimiento &r : registros)
            items.TomoRegistro(r);
        Grabacion g(servicios());
        Movimiento m = movimiento(cod);
        ClsItcabeza cabeza;
        EXPECT_EQ(g.Acepto(m, items, cabeza), esperado);
        return m.ClaveMovimiento();
    }

    static FilaLista fila(const Clave &k)
    {
        FilaLista f;
        f.emision = k.emision;
        f.codigo = k.codigo;
        f.numero = k.numero;
        f.letra = k.letra;
        return f;
    }

    double stock(const QString &articulo, const QString &deposito)
    {
        const QStringList v = columna(
            QStringLiteral("SELECT COALESCE(SUM(UNIDADES),0) FROM STOCK WHERE ARTICULO='%1' AND "
                           "DEPOSITO='%2'")
                .arg(articulo, deposito));
        return v.isEmpty() ? -1 : v.first().toDouble();
    }
    // Deposit, exit date given or not, exit voucher: how the serial stands; "-" when missing.
    QString serie(const QString &numero)
    {
        const QStringList v = columna(
            QStringLiteral("SELECT DEPOSITO || '|' || CASE WHEN FECSALIDA IS NULL THEN '' ELSE "
                           "'F' END || '|' || COALESCE(COMSALIDA,'') FROM NROSERIE WHERE "
                           "ARTICULO='S1' AND NUMERO='%1'")
                .arg(numero));
        return v.isEmpty() ? QStringLiteral("-") : v.first().trimmed();
    }
    int cuento(const QString &consulta)
    {
        const QStringList v = columna(consulta);
        return v.isEmpty() ? -1 : v.first().toInt();
    }
    int items(const Clave &k)
    {
        return cuento(QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE CODMOV='%1' AND "
                                     "NROCOMP='%2'")
                          .arg(k.codigo, k.numero));
    }
    QStringList auditoria()
    {
        return columna(QStringLiteral("SELECT MENU || '/' || OPERACION || '/' || CLAVE FROM AUDITA "
                                      "ORDER BY SECUENCIA"));
    }

    struct DatosGenerales m_datos;
    int m_ultimoNumero = 0;
    int m_numerosPedidos = 0;
    int m_impresiones = 0;
    int m_fallaEn = 0;
    std::unique_ptr<ConexionQueFalla> m_falla;
};

TEST_P(GrabacionMovimientoPrueba, CadaFilaSePosteaPorSuMarcaConStockCostoDespachoYSeries)
{
    // An entry of 10 with its dispatch, two serials, a text line and a line of nothing.
    RegItemMovimiento conDespacho = item(QStringLiteral("D1"), QStringLiteral("01"), {}, 10, 20);
    conDespacho.despacho = QStringLiteral("DSP-1");
    conDespacho.partida = QStringLiteral("P1");
    const Clave entrada =
        grabo(QStringLiteral("EN"), {conDespacho,
                                     item(QStringLiteral("S1"), QStringLiteral("01"), {}, 2, 5,
                                          {QStringLiteral("S-1"), QStringLiteral("S-2")}),
                                     item(QStringLiteral("T1"), QStringLiteral("01"), {}, 0, 0),
                                     item(QStringLiteral("A1"), QStringLiteral("01"), {}, 0, 0)});
    EXPECT_EQ(entrada.numero, QStringLiteral("000100000001"));
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM || ':' || ARTICULO || ':' || ES || ':' || "
                                     "REGISTRO FROM ITITEMS ORDER BY ITEM")),
              (QStringList{"0001:D1:E:01", "0002:S1:E:01", "0003:T1:E:01"}));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("D1"), QStringLiteral("01")), 10);
    ClsArticulo d1;
    d1.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(d1.Leer(QStringLiteral("D1")));
    EXPECT_DOUBLE_EQ(d1.PPPML(), 20);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM DESPACHO WHERE ARTICULO='D1' AND "
                                    "DESPACHO='DSP-1' AND PARTIDA='P1'")),
              1);
    EXPECT_EQ(serie(QStringLiteral("S-1")), QStringLiteral("01||"));
    EXPECT_EQ(serie(QStringLiteral("S-2")), QStringLiteral("01||"));
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITSERIE WHERE ITEM='0002'")), 2);
    EXPECT_EQ(columna(QStringLiteral("SELECT COMENTARIO FROM ITCABEZA")),
              QStringList{QStringLiteral("COMENTARIO")});
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), 0);

    // An exit stamps its serial; a transfer line gives two rows, exit first, and moves it.
    const Clave salida = grabo(
        QStringLiteral("SA"),
        {item(QStringLiteral("S1"), {}, QStringLiteral("01"), 1, 5, {QStringLiteral("S-1")})});
    EXPECT_EQ(serie(QStringLiteral("S-1")), QStringLiteral("01|F|") + salida.numero);
    const Clave transferencia =
        grabo(QStringLiteral("TR"), {item(QStringLiteral("S1"), QStringLiteral("02"),
                                          QStringLiteral("01"), 1, 5, {QStringLiteral("S-2")})});
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM || ':' || ES || ':' || REGISTRO FROM ITITEMS "
                                     "WHERE CODMOV='TR' ORDER BY ITEM")),
              (QStringList{"0001:S:01", "0002:E:02"}));
    EXPECT_EQ(serie(QStringLiteral("S-2")), QStringLiteral("02||"));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("S1"), QStringLiteral("01")), 0);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("S1"), QStringLiteral("02")), 1);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITSERIE WHERE CODMOV='TR'")), 2);

    // The entry changed: the dispatch row down to 8, the text line removed; the serial row is
    // untouched and so is its stock.
    ItemsMovimiento cargados;
    ASSERT_TRUE(cargados.CargoItems(fila(entrada), QStringLiteral("M"), {}, {}));
    const MovimientosStock::CodigoMovimiento en =
        MovimientosStock::LeoCodigoMovimiento(QStringLiteral("EN"));
    RegItemMovimiento cambiado =
        cargados.RegistroDe(0, en, QStringLiteral("M"), QStringLiteral("M"), 1);
    cambiado.unidades = 8;
    cambiado.talles[0] = 8;
    cargados.TomoRegistro(cambiado);
    cargados.EliminoFila(2);
    Movimiento m = movimiento(QStringLiteral("EN"), QStringLiteral("M"));
    m.sucursalNumero = entrada.numero.left(4);
    m.numero = entrada.numero.mid(4);
    m.transporte = QStringLiteral("002");
    ClsItcabeza cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(cabeza.Leer(entrada.emision, entrada.codigo, entrada.numero, entrada.letra));
    Grabacion g(servicios());
    EXPECT_EQ(g.Acepto(m, cargados, cabeza), Fin::Grabada);
    EXPECT_EQ(
        columna(QStringLiteral("SELECT ITEM || ':' || CAST(UNIDADES AS INTEGER) FROM ITITEMS WHERE "
                               "CODMOV='EN' ORDER BY ITEM")),
        (QStringList{"0001:8", "0002:2"}));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("D1"), QStringLiteral("01")), 8);
    EXPECT_EQ(columna(QStringLiteral("SELECT TRANSPORTE FROM ITCABEZA WHERE CODMOV='EN'")),
              QStringList{QStringLiteral("002")});
    const QString clave = kEmision.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("EN") +
                          entrada.numero + QStringLiteral("X");
    EXPECT_TRUE(auditoria().contains(QStringLiteral("ST/M/") + clave));

    // Changed again to nothing: the row goes as a removed one, with its stock.
    ItemsMovimiento otraVez;
    ASSERT_TRUE(otraVez.CargoItems(fila(entrada), QStringLiteral("M"), {}, {}));
    RegItemMovimiento vacio =
        otraVez.RegistroDe(0, en, QStringLiteral("M"), QStringLiteral("M"), 1);
    vacio.unidades = 0;
    vacio.talles[0] = 0;
    otraVez.TomoRegistro(vacio);
    ASSERT_TRUE(cabeza.Leer(entrada.emision, entrada.codigo, entrada.numero, entrada.letra));
    EXPECT_EQ(g.Acepto(m, otraVez, cabeza), Fin::Grabada);
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM FROM ITITEMS WHERE CODMOV='EN'")),
              QStringList{QStringLiteral("0002")});
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("D1"), QStringLiteral("01")), 0);
    EXPECT_EQ(m_impresiones, 5);
}

TEST_P(GrabacionMovimientoPrueba, LaOrdenDeImportacionRecibidaVuelveAlBorrarItemYMovimiento)
{
    const Clave k =
        grabo(QStringLiteral("EN"), {item(QStringLiteral("A1"), QStringLiteral("01"), {}, 4, 10),
                                     item(QStringLiteral("T1"), QStringLiteral("01"), {}, 3, 10)});
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET ORDENIMP='00000007-01-00'"));
    ejecuto(QStringLiteral("UPDATE ITITEMS SET ITEMPED=ITEM"));
    ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,COMPREC,FECHAREC) "
                           "VALUES ('00000007','01','00','000100000001','2026-04-06')"));
    for (const char *it : {"0001", "0002"})
        ejecuto(QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,CANTREC,"
                               "BULTREC) VALUES ('00000007','01','00','%1',10,5)")
                    .arg(QString::fromLatin1(it)));
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(EliminoMovimiento(fila(k), QStringLiteral("00000007-01-00"),
                                  {QStringLiteral("0001")}, QStringLiteral("Prueba")));
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM || ':' || CAST(CANTREC AS INTEGER) || ':' || "
                                     "CAST(BULTREC AS INTEGER) FROM "
                                     "OIITEMS ORDER BY ITEM")),
              (QStringList{"0001:6:1", "0002:10:5"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE COMPREC IS NULL")),
              QStringList{QStringLiteral("0")});
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1"), QStringLiteral("01")), 0);
    EXPECT_EQ(items(k), 1);

    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(
        EliminoMovimiento(fila(k), QStringLiteral("00000007-01-00"), {}, QStringLiteral("Prueba")));
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM || ':' || CAST(CANTREC AS INTEGER) || ':' || "
                                     "CAST(BULTREC AS INTEGER) FROM "
                                     "OIITEMS ORDER BY ITEM")),
              (QStringList{"0001:6:1", "0002:7:2"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE COMPREC IS NULL AND "
                                     "FECHAREC IS NULL")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 0);
    const QString clave = kEmision.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("EN") +
                          k.numero + QStringLiteral("X");
    const QStringList audita = auditoria();
    EXPECT_TRUE(audita.contains(QStringLiteral("ST/E/") + clave + QStringLiteral("0001")));
    EXPECT_TRUE(audita.contains(QStringLiteral("ST/E/") + clave));
}

// Each write of the posting refused in turn: nothing of the items stays, the reservation does,
// and the next press posts it under the same number without printing it again.
TEST_P(GrabacionMovimientoPrueba, UnaFallaEnCadaEscrituraDelPosteoDejaSoloLaReservaYSeReintenta)
{
    // Each run takes a dispatch and serials of its own, so that every run after the first (which
    // also brings the article's first stock in) makes the same statements: those of the second,
    // counted.
    int corrida = 0;
    const auto lista = [&corrida] {
        ++corrida;
        RegItemMovimiento conDespacho =
            item(QStringLiteral("D1"), QStringLiteral("01"), {}, 10, 20);
        conDespacho.despacho = QStringLiteral("DSP-%1").arg(corrida);
        conDespacho.partida = QStringLiteral("P1");
        const QString s = QStringLiteral("F%1-").arg(corrida);
        ItemsMovimiento filas;
        filas.TomoRegistro(conDespacho);
        filas.TomoRegistro(
            item(QStringLiteral("S1"), QStringLiteral("01"), {}, 2, 5, {s + "a", s + "b"}));
        return filas;
    };
    QStringList sentencias;
    for (int vez = 0; vez < 2; ++vez) {
        m_fallaEn = 1 << 30;
        Grabacion g(servicios());
        Movimiento m = movimiento(QStringLiteral("EN"));
        ClsItcabeza cabeza;
        ASSERT_EQ(g.Acepto(m, lista(), cabeza), Fin::Grabada);
        sentencias = m_falla->sentencias();
        m_falla.reset();
    }
    int probadas = 0;
    for (int n = 1; n <= sentencias.size(); ++n) {
        const QString s = sentencias.at(n - 1).trimmed();
        if (!s.startsWith(QLatin1String("INSERT")) && !s.startsWith(QLatin1String("UPDATE")) &&
            !s.startsWith(QLatin1String("DELETE")))
            continue;
        SCOPED_TRACE(s.toStdString());
        ++probadas;
        const double antes = stock(QStringLiteral("D1"), QStringLiteral("01"));
        const int series = cuento(QStringLiteral("SELECT COUNT(*) FROM NROSERIE"));
        const int despachos = cuento(QStringLiteral("SELECT COUNT(*) FROM DESPACHO"));
        const QString costo = columna(QStringLiteral("SELECT PPPML FROM ARTICULO WHERE "
                                                     "NUMERO='D1'"))
                                  .value(0);
        const ItemsMovimiento filas = lista();
        Grabacion g(servicios());
        Movimiento m = movimiento(QStringLiteral("EN"));
        ClsItcabeza cabeza;
        const int impresiones = m_impresiones;
        m_fallaEn = n;
        const Fin fin = g.Acepto(m, filas, cabeza);
        m_fallaEn = 0;
        ASSERT_TRUE(m_falla && m_falla->fallo());
        EXPECT_EQ(m_falla->sentencias().at(n - 1).trimmed(), s);
        const bool ultima = m_falla->sentencias().size() == n;
        m_falla.reset();
        const Clave k = m.ClaveMovimiento();
        // A row that could not be told of the print holds the movement as unprinted: a crash
        // then prints it again rather than posting it twice.
        const QString estado = s.startsWith(QLatin1String("UPDATE FACPENDIENTES"))
                                   ? QStringLiteral("N")
                                   : QStringLiteral("I");
        EXPECT_TRUE(ultima);
        EXPECT_EQ(fin, Fin::Retenida);
        EXPECT_TRUE(g.Retenida());
        EXPECT_EQ(items(k), 0);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("D1"), QStringLiteral("01")), antes);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM NROSERIE")), series);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM DESPACHO")), despachos);
        EXPECT_EQ(columna(QStringLiteral("SELECT PPPML FROM ARTICULO WHERE NUMERO='D1'")).value(0),
                  costo);
        EXPECT_EQ(
            cuento(
                QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE NROCOMP='%1'").arg(k.numero)),
            1);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), 1);
        EXPECT_EQ(columna(QStringLiteral("SELECT ORIGEN || ESTADO || NUMERO FROM FACPENDIENTES")),
                  QStringList{QStringLiteral("ST") + estado + k.numero});

        const int pedidos = m_numerosPedidos;
        Movimiento otra = movimiento(QStringLiteral("EN"));
        EXPECT_EQ(g.Acepto(otra, filas, cabeza), Fin::Grabada);
        EXPECT_EQ(otra.NumeroInterno(), k.numero);
        EXPECT_EQ(m_numerosPedidos, pedidos);
        EXPECT_EQ(m_impresiones, impresiones + 1);
        EXPECT_EQ(items(k), 2);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("D1"), QStringLiteral("01")), antes + 10);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM NROSERIE")), series + 2);
        EXPECT_EQ(
            columna(
                QStringLiteral("SELECT COMENTARIO FROM ITCABEZA WHERE NROCOMP='%1'").arg(k.numero)),
            QStringList{QStringLiteral("COMENTARIO")});
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), 0);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);
    }
    // The comment, two items, their stock, cost and dispatch, two serials with their history,
    // the control row.
    EXPECT_GE(probadas, 10);
    EXPECT_TRUE(finales.isEmpty());
}

// A delivery note on pre-printed forms is printed before it has a number: the number typed
// afterwards must not be one in use, and a refused one is asked again on the next press without
// printing again.
TEST_P(GrabacionMovimientoPrueba, UnRemitoPreimpresoSeNumeraDespuesDeImprimirYSinRepetir)
{
    QString f(100, QLatin1Char(' '));
    f.replace(0, 15, QStringLiteral("REMITO").leftJustified(15));
    f.replace(15, 2, QStringLiteral("RE"));
    f[18] = QLatin1Char('1');
    f[20] = QLatin1Char('1');
    f[21] = QLatin1Char('S');
    f.replace(55, 2, QStringLiteral("01"));
    filaTablas(QStringLiteral("SI121RM"), f);
    grabo(QStringLiteral("RM"), {item(QStringLiteral("A1"), {}, QStringLiteral("01"), 1, 1)});
    ASSERT_EQ(m_ultimoNumero, 1);
    ItemsMovimiento lista;
    lista.TomoRegistro(item(QStringLiteral("A1"), {}, QStringLiteral("01"), 2, 1));
    Grabacion g(servicios());
    Movimiento m = movimiento(QStringLiteral("RM"));
    ClsItcabeza cabeza;
    const int impresiones = m_impresiones;
    m_ultimoNumero = 0; // the dialog proposes the number already used
    dialogos.olvido();
    EXPECT_EQ(g.Acepto(m, lista, cabeza), Fin::Retenida);
    EXPECT_TRUE(g.Retenida()) << "printed, its items stay as they were printed";
    EXPECT_EQ(m_impresiones, impresiones + 1);
    EXPECT_TRUE(m.NumeroInterno().isEmpty());
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the duplicate is told";
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV='RM'")), 1);
    Movimiento otra = movimiento(QStringLiteral("RM"));
    EXPECT_EQ(g.Acepto(otra, lista, cabeza), Fin::Grabada);
    EXPECT_EQ(m_impresiones, impresiones + 1);
    EXPECT_EQ(otra.NumeroInterno(), QStringLiteral("000100000002"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COMPROBANTE FROM CONTROL")), QStringList{});
    EXPECT_EQ(items(otra.ClaveMovimiento()), 1);
}

// The numbering dialog only chooses; the save raises its counter with the header. A number
// another workstation took after the dialog read the counter is told and the dialog asked
// again; a number a movement already holds is told and stays taken (the counter past it),
// nothing held, and the next Accept takes the one after it.
TEST_P(GrabacionMovimientoPrueba, UnNumeroTomadoPorOtroSePideDeNuevoYUnoUsadoQuedaTomado)
{
    int pedidos = 0;
    std::function<void()> otroPuesto; // what happens after the dialog read the counter
    // The counter as the dialog reads it for a new entry.
    const auto leido = [this] {
        const Movimiento m = movimiento(QStringLiteral("EN"));
        return NumeroDelContador(m.codigo.tipo, m.sucursal, m.letra, m.codigo.numerador);
    };
    const auto contador = [&leido] {
        const auto e = leido();
        return e ? e->sugerencia.contador : -1;
    };
    Servicios s = servicios();
    s.PidoNumero = [&](const Movimiento &m) {
        ++pedidos;
        auto e = NumeroDelContador(m.codigo.tipo, m.sucursal, m.letra, m.codigo.numerador);
        if (otroPuesto)
            std::exchange(otroPuesto, nullptr)();
        return e;
    };
    const std::vector<RegItemMovimiento> uno{
        item(QStringLiteral("A1"), QStringLiteral("01"), {}, 1, 1)};
    const auto acepto = [&](Fin esperado) {
        ItemsMovimiento items;
        for (const RegItemMovimiento &r : uno)
            items.TomoRegistro(r);
        Grabacion g(s);
        Movimiento m = movimiento(QStringLiteral("EN"));
        ClsItcabeza cabeza;
        EXPECT_EQ(g.Acepto(m, items, cabeza), esperado);
        EXPECT_EQ(g.Retenida(), false);
        return m.NumeroInterno();
    };
    ASSERT_EQ(contador(), 0);
    otroPuesto = [&leido] {
        auto e = leido();
        ASSERT_TRUE(e);
        ASSERT_EQ(NumeracionSugerida::Elevo(e->sugerencia, e->casilla, 1, true),
                  NumeracionSugerida::Elevacion::Elevado);
    };
    dialogos.olvido();
    EXPECT_EQ(acepto(Fin::Grabada), QStringLiteral("000100000002"));
    EXPECT_EQ(pedidos, 2);
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the change is told";
    EXPECT_EQ(contador(), 2);

    m_ultimoNumero = 2;
    grabo(QStringLiteral("EN"), uno); // 000100000003, typed with no counter behind it
    dialogos.olvido();
    EXPECT_EQ(acepto(Fin::Detenida), QString());
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the duplicate is told";
    EXPECT_EQ(contador(), 3) << "a number already used stays taken";
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);
    EXPECT_EQ(acepto(Fin::Grabada), QStringLiteral("000100000004"));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA ORDER BY NROCOMP")),
              (QStringList{"000100000002", "000100000003", "000100000004"}));
    EXPECT_EQ(contador(), 4);
}

// An automatically numbered delivery note takes its number with the reservation: a reservation
// that fails gives the number back to the counter, and the next one takes it.
TEST_P(GrabacionMovimientoPrueba, UnRemitoNumeradoQueNoSeReservaNoPierdeSuNumero)
{
    QString f(100, QLatin1Char(' '));
    f.replace(0, 15, QStringLiteral("REMITO").leftJustified(15));
    f.replace(15, 2, QStringLiteral("RE"));
    f[18] = QLatin1Char('1');
    f[20] = QLatin1Char('1');
    f[21] = QLatin1Char('S');
    f.replace(55, 2, QStringLiteral("01"));
    filaTablas(QStringLiteral("SI121RM"), f);
    QString general(100, QLatin1Char(' '));
    general[54] = QLatin1Char('S');
    filaTablas(QStringLiteral("SI00106"), general);
    const auto remito = [] {
        return std::vector<RegItemMovimiento>{
            item(QStringLiteral("A1"), {}, QStringLiteral("01"), 1, 1)};
    };
    EXPECT_EQ(grabo(QStringLiteral("RM"), remito()).numero, QStringLiteral("000100000001"));
    // The statements of a second one, to find where its header is written.
    int cabeza = 0;
    {
        ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
        EXPECT_EQ(grabo(QStringLiteral("RM"), remito()).numero, QStringLiteral("000100000002"));
        for (int n = 0; n < cuenta.sentencias().size() && cabeza == 0; ++n)
            if (cuenta.sentencias().at(n).trimmed().startsWith(
                    QLatin1String("INSERT INTO ITCABEZA")))
                cabeza = n + 1;
    }
    ASSERT_GT(cabeza, 0);
    {
        ConexionQueFalla falla(*ConexionGestion, cabeza);
        const Clave k = grabo(QStringLiteral("RM"), remito(), Fin::Detenida);
        EXPECT_TRUE(falla.fallo());
        EXPECT_TRUE(k.numero.isEmpty());
    }
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV='RM'")), 2);
    EXPECT_EQ(grabo(QStringLiteral("RM"), remito()).numero, QStringLiteral("000100000003"));
}

// The company's transaction switch off does not leave a posting half done: its transaction is a
// real one all the same.
TEST_P(GrabacionMovimientoPrueba, ConLasTransaccionesApagadasUnPosteoFallidoNoDejaNada)
{
    ConexionGestion->Transacciones = false;
    int corrida = 0;
    const auto lista = [&corrida] {
        ++corrida;
        ItemsMovimiento filas;
        filas.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, 5, 1));
        filas.TomoRegistro(item(QStringLiteral("S1"), QStringLiteral("01"), {}, 1, 5,
                                {QStringLiteral("T%1").arg(corrida)}));
        return filas;
    };
    QStringList sentencias;
    for (int vez = 0; vez < 2; ++vez) {
        m_fallaEn = 1 << 30;
        Grabacion g(servicios());
        Movimiento m = movimiento(QStringLiteral("EN"));
        ClsItcabeza cabeza;
        ASSERT_EQ(g.Acepto(m, lista(), cabeza), Fin::Grabada);
        sentencias = m_falla->sentencias();
        m_falla.reset();
    }
    const qsizetype serie =
        sentencias.indexOf(QRegularExpression(QStringLiteral("^\\s*INSERT INTO NROSERIE.*")));
    ASSERT_GT(serie, 0);
    const double antes = stock(QStringLiteral("A1"), QStringLiteral("01"));
    m_fallaEn = int(serie) + 1;
    Grabacion g(servicios());
    Movimiento m = movimiento(QStringLiteral("EN"));
    ClsItcabeza cabeza;
    EXPECT_EQ(g.Acepto(m, lista(), cabeza), Fin::Retenida);
    m_falla.reset();
    ConexionGestion->Transacciones = true;
    EXPECT_EQ(items(m.ClaveMovimiento()), 0);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1"), QStringLiteral("01")), antes);
}

// A deletion or an annulment that fails at its last write (the audit row aside, which stops
// nothing) leaves nothing done even with the company's transactions off: stock, items and
// header as they were.
TEST_P(GrabacionMovimientoPrueba,
       ConLasTransaccionesApagadasUnBorradoOUnaAnulacionFallidaNoDejaNada)
{
    ConexionGestion->Transacciones = false;
    const auto conTransacciones = qScopeGuard([] { ConexionGestion->Transacciones = true; });
    for (const bool anulo : {false, true}) {
        SCOPED_TRACE(anulo ? "anulacion" : "borrado");
        const auto deshago = [this, anulo](const Clave &k) {
            dialogos.respondo(Dialogos::Respuesta::Si);
            return anulo ? Anular(fila(k), {}, QStringLiteral("Prueba"))
                         : EliminoMovimiento(fila(k), {}, {}, QStringLiteral("Prueba"));
        };
        const Clave contada = grabo(QStringLiteral("EN"),
                                    {item(QStringLiteral("A1"), QStringLiteral("01"), {}, 4, 1)});
        const Clave fallida = grabo(QStringLiteral("EN"),
                                    {item(QStringLiteral("A1"), QStringLiteral("01"), {}, 4, 1)});
        qsizetype ultima = -1;
        {
            ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
            ASSERT_TRUE(deshago(contada));
            const QStringList &s = cuenta.sentencias();
            for (qsizetype i = 0; i < s.size(); ++i)
                if (s[i].contains(
                        QRegularExpression(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE)"))) &&
                    !s[i].contains(QLatin1String("AUDITA")))
                    ultima = i;
        }
        ASSERT_GT(ultima, 0);
        const double antes = stock(QStringLiteral("A1"), QStringLiteral("01"));
        {
            ConexionQueFalla falla(*ConexionGestion, int(ultima) + 1);
            EXPECT_FALSE(deshago(fallida));
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1"), QStringLiteral("01")), antes);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE SIGNO <> 0 AND "
                                        "NROCOMP='%1'")
                             .arg(fallida.numero)),
                  1);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE FECANULACION IS "
                                        "NULL AND NROCOMP='%1'")
                             .arg(fallida.numero)),
                  1);
    }
}

// A transfer received or generated sends its event's notice once its posting is committed: the
// received one names its source as well; a plain movement sends none, and neither does a
// posting that fails.
TEST_P(GrabacionMovimientoPrueba, LasTransferenciasAvisanSuEventoTrasGrabarse)
{
    QStringList avisos;
    AvisosDeEventos::Instalo(
        [&avisos](const QString &codigo, const QString &texto) { avisos << codigo + texto; });
    const auto sinAvisos = qScopeGuard([] { AvisosDeEventos::Instalo({}); });
    FilaLista origen;
    origen.emision = QDate(2026, 4, 1);
    origen.codigo = QStringLiteral("TR");
    origen.numero = QStringLiteral("000300000009");
    origen.letra = QStringLiteral("X");
    const QString cabeza = QStringLiteral("Fecha: 06/04/2026\r\nCodigo: TR\r\nComprobante: "
                                          "0001-%1\r\nLetra: X");
    struct Caso
    {
        const char *comando;
        int fallaEn; // the posting's write that fails; 0 none
        QStringList avisos;
    };
    const Caso casos[] = {
        {"I", 0, {QStringLiteral("2040109") + cabeza.arg(QStringLiteral("00000001"))}},
        {"C",
         0,
         {QStringLiteral("2040105") + cabeza.arg(QStringLiteral("00000002")) +
          QStringLiteral("\r\nFecha Origen: 01/04/2026\r\nCodigo Origen: TR\r\nComprobante "
                         "Origen: 0003-00000009\r\nLetra Origen: X")}},
        {"N", 0, {}},
        {"I", 2, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.comando);
        avisos.clear();
        m_fallaEn = c.fallaEn;
        ItemsMovimiento lista;
        lista.TomoRegistro(
            item(QStringLiteral("A1"), QStringLiteral("02"), QStringLiteral("01"), 1, 1));
        Grabacion g(servicios());
        Movimiento m = movimiento(QStringLiteral("TR"), QLatin1String(c.comando));
        m.origen = origen;
        ClsItcabeza fuente;
        EXPECT_EQ(g.Acepto(m, lista, fuente), c.fallaEn ? Fin::Retenida : Fin::Grabada);
        m_falla.reset();
        m_fallaEn = 0;
        EXPECT_EQ(avisos, c.avisos);
    }
}

// A modification that changes the carrier alone writes that column of the header and its audit
// row listing the change; the loaded rows it left as they were are neither rewritten nor posted
// again.
TEST_P(GrabacionMovimientoPrueba, CambiarSoloElTransporteEscribeEsaColumnaYSuAuditoria)
{
    DatosGenerales.DatosAudit = true;
    const Clave k =
        grabo(QStringLiteral("EN"), {item(QStringLiteral("A1"), QStringLiteral("01"), {}, 4, 1)});
    ItemsMovimiento cargados;
    ASSERT_TRUE(cargados.CargoItems(fila(k), QStringLiteral("M"), {}, {}));
    Movimiento m = movimiento(QStringLiteral("EN"), QStringLiteral("M"));
    m.sucursalNumero = k.numero.left(4);
    m.numero = k.numero.mid(4);
    m.transporte = QStringLiteral("002");
    ClsItcabeza cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(cabeza.Leer(k.emision, k.codigo, k.numero, k.letra));
    QStringList escrituras;
    {
        ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
        Grabacion g(servicios());
        EXPECT_EQ(g.Acepto(m, cargados, cabeza), Fin::Grabada);
        for (const QString &s : cuenta.sentencias())
            if (!s.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                escrituras << s.simplified();
    }
    ASSERT_EQ(escrituras.size(), 2) << escrituras.join(u'\n').toStdString();
    EXPECT_TRUE(escrituras.at(0).startsWith(QLatin1String("UPDATE ITCABEZA SET TRANSPORTE")))
        << escrituras.at(0).toStdString();
    EXPECT_FALSE(escrituras.at(0).contains(QLatin1String("LEYENDA")));
    EXPECT_TRUE(escrituras.at(1).contains(QLatin1String("INSERT INTO AUDITA")));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1"), QStringLiteral("01")), 4);
    const QStringList detalles = columna(
        QStringLiteral("SELECT DETALLES FROM AUDITA WHERE OPERACION='M' AND TABLA='ITCABEZA'"));
    ASSERT_EQ(detalles.size(), 1);
    EXPECT_TRUE(detalles.first().contains(QLatin1String("001")) &&
                detalles.first().contains(QLatin1String("002")))
        << detalles.first().toStdString();

    // The comment typed at the modification's print is written with the header.
    Servicios s = servicios();
    s.Imprimo = [](Movimiento &mov, const ItemsMovimiento &, QString &) {
        mov.comentario = QStringLiteral("SEGUNDO COMENTARIO");
    };
    ASSERT_TRUE(cabeza.Leer(k.emision, k.codigo, k.numero, k.letra));
    Grabacion otra(s);
    EXPECT_EQ(otra.Acepto(m, cargados, cabeza), Fin::Grabada);
    EXPECT_EQ(columna(QStringLiteral("SELECT COMENTARIO FROM ITCABEZA")),
              QStringList{QStringLiteral("SEGUNDO COMENTARIO")});
}

TEST_P(GrabacionMovimientoPrueba, CancelarUnaReservaBorraSoloSuCabezaYSuControl)
{
    const Clave previa =
        grabo(QStringLiteral("EN"), {item(QStringLiteral("A1"), QStringLiteral("01"), {}, 1, 1)});
    m_fallaEn = 2; // the comment, the first write of the posting
    ItemsMovimiento lista;
    lista.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, 5, 1));
    Grabacion g(servicios());
    Movimiento m = movimiento(QStringLiteral("EN"));
    ClsItcabeza cabeza;
    EXPECT_EQ(g.Acepto(m, lista, cabeza), Fin::Retenida);
    m_falla.reset();
    EXPECT_TRUE(g.Cancelo(QStringLiteral("Prueba")));
    EXPECT_FALSE(g.Retenida());
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")), QStringList{previa.numero});
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), 0);
    EXPECT_EQ(items(previa), 1);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1"), QStringLiteral("01")), 1);
}

// A movement numbered and printed whose window went away is taken up by the next one that opens:
// posted as it was left, under its number, without printing it again; one a live window holds is
// left alone.
TEST_P(GrabacionMovimientoPrueba, UnMovimientoRetenidoSinVentanaSeGrabaAlAbrirLaSiguiente)
{
    RegItemMovimiento conSerie =
        item(QStringLiteral("S1"), QStringLiteral("01"), {}, 1, 5, {QStringLiteral("R-1")});
    Clave k;
    {
        auto viva = std::make_unique<Grabacion>(servicios());
        m_fallaEn = 2;
        ItemsMovimiento lista;
        lista.TomoRegistro(conSerie);
        Movimiento m = movimiento(QStringLiteral("EN"));
        ClsItcabeza cabeza;
        ASSERT_EQ(viva->Acepto(m, lista, cabeza), Fin::Retenida);
        m_falla.reset();
        m_fallaEn = 0;
        k = m.ClaveMovimiento();
        EXPECT_EQ(Grabacion::ReanudoPendientes(servicios(), QStringLiteral("Prueba")), 0);
        EXPECT_EQ(items(k), 0);
    }
    const int impresiones = m_impresiones;
    dialogos.olvido();
    EXPECT_EQ(Grabacion::ReanudoPendientes(servicios(), QStringLiteral("Prueba")), 1);
    EXPECT_EQ(m_impresiones, impresiones);
    EXPECT_EQ(items(k), 1);
    EXPECT_EQ(serie(QStringLiteral("R-1")), QStringLiteral("01||"));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("S1"), QStringLiteral("01")), 1);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), 0);
    EXPECT_EQ(columna(QStringLiteral("SELECT COMENTARIO FROM ITCABEZA")),
              QStringList{QStringLiteral("COMENTARIO")});
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QStringLiteral("0001-00000001")));
    EXPECT_EQ(Grabacion::ReanudoPendientes(servicios(), QStringLiteral("Prueba")), 0);
}

// The pending row holds the party the print shows: a movement taken up before it printed
// prints the delivery note's party, not a blank one.
TEST_P(GrabacionMovimientoPrueba, ElMovimientoPendienteGuardaLosDatosDeSuParte)
{
    Movimiento m = movimiento(QStringLiteral("EN"), QStringLiteral("I"));
    const std::vector<std::pair<QString Movimiento::*, const char *>> campos{
        {&Movimiento::parte, "99000001"},         {&Movimiento::vendedor, "V1"},
        {&Movimiento::razonSocial, "JUAN PEREZ"}, {&Movimiento::direccion, "CALLE 1"},
        {&Movimiento::localidad, "TANDIL"},       {&Movimiento::codPostal, "7000"},
        {&Movimiento::provincia, "01"},           {&Movimiento::cuit, "20-1-3"},
        {&Movimiento::ingresosBrutos, "IB-9"}};
    for (const auto &[campo, valor] : campos)
        m.*campo = QLatin1String(valor);
    ItemsMovimiento items;
    items.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, 1, 1));
    Movimiento leido;
    ItemsMovimiento leidos;
    ASSERT_TRUE(SesionDeTexto(SesionEnTexto(m, items), leido, leidos));
    for (const auto &[campo, valor] : campos)
        EXPECT_EQ(leido.*campo, QLatin1String(valor)) << valor;
    EXPECT_EQ(leidos.UltimaFila(), 0);
}

TEST_P(GrabacionMovimientoPrueba, AnularUnaTransferenciaDevuelveLaSerieYElStockYDejaSuHistoria)
{
    grabo(QStringLiteral("EN"),
          {item(QStringLiteral("S1"), QStringLiteral("01"), {}, 1, 5, {QStringLiteral("S")})});
    const Clave t =
        grabo(QStringLiteral("TR"), {item(QStringLiteral("S1"), QStringLiteral("02"),
                                          QStringLiteral("01"), 1, 5, {QStringLiteral("S")})});
    ASSERT_EQ(serie(QStringLiteral("S")), QStringLiteral("02||"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(Anular(fila(t), {}, QStringLiteral("Prueba")));
    EXPECT_EQ(serie(QStringLiteral("S")), QStringLiteral("01||"));
    const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(columna(QStringLiteral("SELECT SIGNO || ':' || FECANULACION FROM ITITEMS WHERE "
                                     "CODMOV='TR' ORDER BY ITEM")),
              (QStringList{QStringLiteral("0:") + hoy, QStringLiteral("0:") + hoy}));
    EXPECT_EQ(columna(QStringLiteral("SELECT FECANULACION FROM ITCABEZA WHERE CODMOV='TR'")),
              QStringList{hoy});
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITSERIE WHERE CODMOV='TR'")), 2);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("S1"), QStringLiteral("01")), 1);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("S1"), QStringLiteral("02")), 0);
    EXPECT_TRUE(auditoria().contains(QStringLiteral("ST/7/") +
                                     kEmision.toString(QStringLiteral("yyyyMMdd")) +
                                     QStringLiteral("TR") + t.numero + QStringLiteral("X")));
}

// An entry's serial that has moved on since cannot be undone: the deletion and the annulment
// are refused naming it, and nothing changes.
TEST_P(GrabacionMovimientoPrueba, UnaEntradaCuyaSerieSalioNoSeBorraNiSeAnula)
{
    const Clave entrada =
        grabo(QStringLiteral("EN"), {item(QStringLiteral("S1"), QStringLiteral("01"), {}, 2, 5,
                                          {QStringLiteral("V-1"), QStringLiteral("V-2")})});
    grabo(QStringLiteral("SA"),
          {item(QStringLiteral("S1"), {}, QStringLiteral("01"), 1, 5, {QStringLiteral("V-2")})});
    for (bool anulo : {false, true}) {
        SCOPED_TRACE(anulo);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_FALSE(anulo ? Anular(fila(entrada), {}, QStringLiteral("Prueba"))
                           : EliminoMovimiento(fila(entrada), {}, {}, QStringLiteral("Prueba")));
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QStringLiteral("V-2")));
        EXPECT_EQ(serie(QStringLiteral("V-1")), QStringLiteral("01||"));
        EXPECT_NE(serie(QStringLiteral("V-2")), QStringLiteral("-"));
        EXPECT_EQ(items(entrada), 1);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("S1"), QStringLiteral("01")), 1);
    }

    // A transfer whose serial has gone out of the deposit it took it to is not undone either.
    const Clave transferencia =
        grabo(QStringLiteral("TR"), {item(QStringLiteral("S1"), QStringLiteral("02"),
                                          QStringLiteral("01"), 1, 5, {QStringLiteral("V-1")})});
    ejecuto(QStringLiteral("UPDATE NROSERIE SET DEPOSITO='03' WHERE NUMERO='V-1'"));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(EliminoMovimiento(fila(transferencia), {}, {}, QStringLiteral("Prueba")));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QStringLiteral("V-1")));
    EXPECT_EQ(items(transferencia), 2);
    EXPECT_EQ(serie(QStringLiteral("V-1")), QStringLiteral("03||"));
}

// Undoing an exit puts back only the stamp it left: a unit that came back and went out again on
// a later voucher stays out with it, and the old exit cannot be undone; the later one can.
TEST_P(GrabacionMovimientoPrueba, DeshacerUnaSalidaNoBorraLaSalidaPosteriorDeSuSerie)
{
    grabo(QStringLiteral("EN"),
          {item(QStringLiteral("S1"), QStringLiteral("01"), {}, 1, 5, {QStringLiteral("R-1")})});
    const auto salida = [this] {
        return grabo(QStringLiteral("SA"), {item(QStringLiteral("S1"), {}, QStringLiteral("01"), 1,
                                                 5, {QStringLiteral("R-1")})});
    };
    const Clave primera = salida();
    // The unit comes back to the deposit, and goes out again.
    ejecuto(QStringLiteral("UPDATE NROSERIE SET FECSALIDA=NULL,COMSALIDA=NULL WHERE NUMERO='R-1'"));
    const Clave segunda = salida();
    const QString fuera = QStringLiteral("01|F|") + segunda.numero;
    ASSERT_EQ(serie(QStringLiteral("R-1")), fuera);
    for (bool anulo : {false, true}) {
        SCOPED_TRACE(anulo);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_FALSE(anulo ? Anular(fila(primera), {}, QStringLiteral("Prueba"))
                           : EliminoMovimiento(fila(primera), {}, {}, QStringLiteral("Prueba")));
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QStringLiteral("R-1")));
        EXPECT_EQ(serie(QStringLiteral("R-1")), fuera);
        EXPECT_EQ(items(primera), 1);
    }
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(EliminoMovimiento(fila(segunda), {}, {}, QStringLiteral("Prueba")));
    EXPECT_EQ(serie(QStringLiteral("R-1")), QStringLiteral("01||"));
}

// A serial statement changes its one unit or fails: an exit of a unit that is not in the exit
// deposit, or already out, posts nothing.
TEST_P(GrabacionMovimientoPrueba, UnaSerieQueNoEstaEnElDepositoDeSalidaNoSePostea)
{
    grabo(QStringLiteral("EN"), {item(QStringLiteral("S1"), QStringLiteral("01"), {}, 2, 5,
                                      {QStringLiteral("U-1"), QStringLiteral("U-2")})});
    grabo(QStringLiteral("TR"), {item(QStringLiteral("S1"), QStringLiteral("02"),
                                      QStringLiteral("01"), 1, 5, {QStringLiteral("U-1")})});
    grabo(QStringLiteral("SA"),
          {item(QStringLiteral("S1"), {}, QStringLiteral("01"), 1, 5, {QStringLiteral("U-2")})});
    struct Caso
    {
        const char *codigo;
        const char *serie;
        const char *entrada;
    };
    for (const Caso &c : {Caso{"SA", "U-1", ""}, Caso{"SA", "U-2", ""}, Caso{"TR", "U-1", "02"},
                          Caso{"SA", "U-9", ""}}) {
        SCOPED_TRACE(c.serie);
        const QString antes1 = serie(QStringLiteral("U-1"));
        const QString antes2 = serie(QStringLiteral("U-2"));
        dialogos.olvido();
        const Clave k = grabo(QString::fromLatin1(c.codigo),
                              {item(QStringLiteral("S1"), QString::fromLatin1(c.entrada),
                                    QStringLiteral("01"), 1, 5, {QString::fromLatin1(c.serie)})},
                              Fin::Retenida);
        EXPECT_EQ(items(k), 0);
        EXPECT_EQ(serie(QStringLiteral("U-1")), antes1);
        EXPECT_EQ(serie(QStringLiteral("U-2")), antes2);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QString::fromLatin1(c.serie)));
    }
}

TEST_P(GrabacionMovimientoPrueba, UnMovimientoSinItemsSeGrabaSoloSiSeConfirma)
{
    for (Dialogos::Respuesta r : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
        SCOPED_TRACE(r == Dialogos::Respuesta::Si);
        dialogos.olvido();
        dialogos.respondo(r);
        const int pedidos = m_numerosPedidos;
        Grabacion g(servicios());
        Movimiento m = movimiento(QStringLiteral("EN"));
        ClsItcabeza cabeza;
        const Fin fin = g.Acepto(m, ItemsMovimiento{}, cabeza);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().first().texto,
                  QStringLiteral("No se ha ingresado ningún Item, Desea Continuar ?"));
        if (r == Dialogos::Respuesta::No) {
            EXPECT_EQ(fin, Fin::Detenida);
            EXPECT_EQ(g.Foco(), QStringLiteral("Tabla"));
            EXPECT_EQ(m_numerosPedidos, pedidos);
            EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 0);
        } else {
            EXPECT_EQ(fin, Fin::Grabada);
            EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 1);
            EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")), 0);
        }
    }
}

TEST_P(GrabacionMovimientoPrueba, UnaSerieRepetidaEnElMismoArticuloDetieneLaGrabacion)
{
    struct Caso
    {
        const char *nombre;
        std::vector<RegItemMovimiento> filas;
        bool detiene;
    };
    const std::vector<Caso> casos{
        {"mismo articulo",
         {item(QStringLiteral("S1"), QStringLiteral("01"), {}, 1, 1, {QStringLiteral("A1")}),
          item(QStringLiteral("S1"), QStringLiteral("01"), {}, 1, 1, {QStringLiteral("A1")})},
         true},
        {"dos articulos",
         {item(QStringLiteral("S1"), QStringLiteral("01"), {}, 1, 1, {QStringLiteral("A1")}),
          item(QStringLiteral("D1"), QStringLiteral("01"), {}, 1, 1, {QStringLiteral("A1")})},
         false},
        {"cantidad cero",
         {item(QStringLiteral("S1"), QStringLiteral("01"), {}, 1, 1, {QStringLiteral("A1")}),
          item(QStringLiteral("S1"), QStringLiteral("01"), {}, 0, 1, {QStringLiteral("A1")})},
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ItemsMovimiento lista;
        for (const RegItemMovimiento &r : c.filas)
            lista.TomoRegistro(r);
        const std::optional<SerieRepetida> r = BuscoSerieRepetida(lista);
        EXPECT_EQ(r.has_value(), c.detiene);
        if (!r)
            continue;
        EXPECT_EQ(r->serie, QStringLiteral("A1"));
        dialogos.olvido();
        Grabacion g(servicios());
        Movimiento m = movimiento(QStringLiteral("EN"));
        ClsItcabeza cabeza;
        const int pedidos = m_numerosPedidos;
        EXPECT_EQ(g.Acepto(m, lista, cabeza), Fin::Detenida);
        EXPECT_EQ(m_numerosPedidos, pedidos);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().texto,
                  QStringLiteral("El número de serie A1 del item 0002\nse repite en el item 0001"));
    }
}

TMOX_MOTORES_DE_PRUEBA(GrabacionMovimientoPrueba);

// Installation "GISP": the web service validates each exit numbered, and refuses its number.
class MovimientoConServicioWeb : public GrabacionMovimientoPrueba
{
protected:
    void SetUp() override
    {
        GrabacionMovimientoPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gisp = std::make_unique<InstalacionGisp>(
            base->carpeta(), QStringList{QStringLiteral("WSMOVIMIENTOSVALIDACION")});
        servidor = &gisp->servidor;
        ASSERT_FALSE(servidor->direccion().isEmpty());
        ASSERT_TRUE(ArchivoIni::grabo(base->carpeta() + QStringLiteral("Tmo7Base.ini"),
                                      QStringLiteral("WSCODIGOSMOVIMIENTOS"), QStringLiteral("SA"),
                                      QStringLiteral("OP5")));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401ZU','") +
                QString(30, QLatin1Char(' ')) + QStringLiteral("S')"));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET MARCA='ZU' WHERE NUMERO='A1'"));
        servidor->respondo("E0001: remito repetido");
    }
    void TearDown() override
    {
        gisp.reset();
        DirectorioEmpresaActual.clear();
        GrabacionMovimientoPrueba::TearDown();
    }
    std::unique_ptr<InstalacionGisp> gisp;
    ServidorSoap *servidor = nullptr;
};

// A refused number whose reservation cannot be deleted keeps the movement held on it: let go,
// its header and pending row would be posted at the next opening beside the one numbered anew.
TEST_P(MovimientoConServicioWeb, UnRechazoCuyaReservaNoSeBorraRetieneElMovimiento)
{
    const auto salida = [] {
        ItemsMovimiento items;
        items.TomoRegistro(item(QStringLiteral("A1"), {}, QStringLiteral("01"), 1, 1));
        return items;
    };
    int borrado = 0;
    {
        ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
        Grabacion g(servicios());
        Movimiento m = movimiento(QStringLiteral("SA"));
        ClsItcabeza cabeza;
        ASSERT_EQ(g.Acepto(m, salida(), cabeza), Fin::Detenida);
        EXPECT_FALSE(g.Retenida());
        for (int n = 0; n < cuenta.sentencias().size() && borrado == 0; ++n)
            if (cuenta.sentencias().at(n).contains(QLatin1String("ITCABEZA")) &&
                cuenta.sentencias().at(n).trimmed().startsWith(QLatin1String("DELETE")))
                borrado = n + 1;
    }
    ASSERT_GT(borrado, 0);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV='SA'")), 0);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);

    Grabacion g(servicios());
    Movimiento m = movimiento(QStringLiteral("SA"));
    ClsItcabeza cabeza;
    {
        ConexionQueFalla falla(*ConexionGestion, borrado);
        EXPECT_EQ(g.Acepto(m, salida(), cabeza), Fin::Retenida);
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_TRUE(g.Retenida());
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV='SA'")), 1);
    EXPECT_EQ(columna(QStringLiteral("SELECT ORIGEN || ESTADO || NUMERO FROM FACPENDIENTES")),
              QStringList{QStringLiteral("STN") + m.NumeroInterno()});
    EXPECT_EQ(items(m.ClaveMovimiento()), 0);
}

// The service's answer to the validation and to the send, per exit: a refusal keeps the
// movement held on its number for the next press, a refused number gives the reservation up
// so that the next press numbers it anew, a refused send undoes the posting; every time the
// press after the service accepts posts it, printed once.
TEST_P(MovimientoConServicioWeb, CadaRespuestaDelServicioRetieneRenumeraOGraba)
{
    ASSERT_TRUE(ArchivoIni::grabo(base->carpeta() + QStringLiteral("Tmo7Base.ini"),
                                  QStringLiteral("DATABASE"), QStringLiteral("WSMOVIMIENTOS"),
                                  servidor->direccion()));
    struct Caso
    {
        const char *nombre;
        QByteArray validacion;
        QByteArray envio;
        Fin primera;
        int cabezas; // headers of the code after the first press
        const char *mensaje;
        int numeros; // numbers taken by both presses
    };
    const Caso casos[] = {
        {"validacion rehusada",
         "Deposito <inexistente>",
         {},
         Fin::Retenida,
         1,
         "Deposito <inexistente>",
         1},
        {"numero rehusado",
         "E0001: remito repetido",
         {},
         Fin::Detenida,
         0,
         "E0001: remito repetido",
         2},
        {"envio rehusado", {}, "Marca desconocida", Fin::Retenida, 1, "Marca desconocida", 1},
    };
    int grabados = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QByteArray envio = c.envio;
        Servicios s = servicios();
        // The print runs between the validation and the send: the send finds its own answer.
        s.Imprimo = [this, &envio, imprimo = s.Imprimo](Movimiento &m, const ItemsMovimiento &i,
                                                        QString &control) {
            imprimo(m, i, control);
            servidor->respondo(envio);
        };
        const int numeros = m_numerosPedidos, impresiones = m_impresiones;
        const int pedidos = int(servidor->pedidos().size());
        servidor->respondo(c.validacion);
        ItemsMovimiento lista;
        lista.TomoRegistro(item(QStringLiteral("A1"), {}, QStringLiteral("01"), 1, 1));
        Grabacion g(s);
        Movimiento m = movimiento(QStringLiteral("SA"));
        ClsItcabeza cabeza;
        dialogos.olvido();
        EXPECT_EQ(g.Acepto(m, lista, cabeza), c.primera);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QLatin1String(c.mensaje)));
        EXPECT_EQ(g.Retenida(), c.primera == Fin::Retenida);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV='SA'")),
                  grabados + c.cabezas);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), c.cabezas);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE CODMOV='SA'")),
                  grabados);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1"), QStringLiteral("01")), -grabados);

        envio.clear();
        servidor->respondo({});
        EXPECT_EQ(g.Acepto(m, lista, cabeza), Fin::Grabada);
        ++grabados;
        EXPECT_EQ(m_numerosPedidos - numeros, c.numeros);
        EXPECT_EQ(m_impresiones - impresiones, 1);
        EXPECT_EQ(items(m.ClaveMovimiento()), 1);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1"), QStringLiteral("01")), -grabados);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);
        // What the service was told last: the movement posted, under the number it holds.
        const QStringList recibidos = servidor->pedidos();
        ASSERT_GT(recibidos.size(), pedidos);
        EXPECT_TRUE(
            recibidos.last().contains(QStringLiteral("SOAPAction: http://ZUV/SavePurchase")));
        EXPECT_TRUE(recibidos.last().contains(QStringLiteral("<DocumentPrefix>0001<")));
        EXPECT_TRUE(recibidos.last().contains(QStringLiteral("<DocumentNumber>") + m.numero +
                                              QLatin1Char('<')))
            << recibidos.last().toStdString();
    }
}

TMOX_MOTORES_DE_PRUEBA(MovimientoConServicioWeb);

// Another workstation's posting locks its articles in the database's order, A1 then T1, as the
// sale and the supplier posting take theirs, while a movement of T1 and then A1 is saved,
// deleted, changed or annulled: the movement takes its articles, the stored rows' ones too, in
// that order before its first row, so it waits for the other posting instead of holding an
// article against it, and both are recorded. The
// movement's connection looks for a cycle only much later, so that a cycle would refuse the
// other posting. Only a server that holds row locks lets two transactions wait for each other:
// SQLite's transaction holds the whole database from its begin.
class InterbloqueoDeMovimientos : public GrabacionMovimientoPrueba
{
};

TEST_P(InterbloqueoDeMovimientos, UnMovimientoYUnaVentaDeLosMismosArticulosSeGrabanAmbos)
{
    ASSERT_TRUE(QSqlQuery(ConexionGestion->ConexionActiva())
                    .exec(QStringLiteral("SET deadlock_timeout = '30s'")));
    const auto restauro = qScopeGuard([] {
        QSqlQuery(ConexionGestion->ConexionActiva()).exec(QStringLiteral("RESET deadlock_timeout"));
    });
    const QString bloqueo =
        QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE NUMERO = ? FOR UPDATE");
    articulo(QStringLiteral("Z1"), "N", "N", "N");
    std::vector<Clave> grabados;
    const auto entrada = [&] {
        grabados.push_back(grabo(QStringLiteral("EN"),
                                 {item(QStringLiteral("T1"), QStringLiteral("01"), {}, 2, 5),
                                  item(QStringLiteral("A1"), QStringLiteral("01"), {}, 2, 5)}));
        return true;
    };
    // The second movement's T1 row changed to Z1: its stored article T1 is taken back, and is
    // locked with the rows' own, in order, before anything is written.
    const auto cambioArticulo = [&] {
        const Clave &k = grabados.at(1);
        ItemsMovimiento cargados;
        if (!cargados.CargoItems(fila(k), QStringLiteral("M"), {}, {}))
            return false;
        RegItemMovimiento cambiado =
            cargados.RegistroDe(0, MovimientosStock::LeoCodigoMovimiento(QStringLiteral("EN")),
                                QStringLiteral("M"), QStringLiteral("M"), 1);
        cambiado.articulo = QStringLiteral("Z1");
        cambiado.descripcion = QStringLiteral("TEXTO Z1");
        cargados.TomoRegistro(cambiado);
        Movimiento m = movimiento(QStringLiteral("EN"), QStringLiteral("M"));
        m.sucursalNumero = k.numero.left(4);
        m.numero = k.numero.mid(4);
        ClsItcabeza cabeza;
        cabeza.setConexionActiva(*ConexionGestion);
        Grabacion g(servicios());
        return cabeza.Leer(k.emision, k.codigo, k.numero, k.letra) &&
               g.Acepto(m, cargados, cabeza) == Fin::Grabada;
    };
    const struct
    {
        const char *operacion;
        std::function<bool()> hago;
        const char *primero, *segundo; // the other posting's articles, in the database's order
        std::array<double, 3> stock;   // of A1, T1 and Z1 afterwards
    } vueltas[] = {
        {"first entry", entrada, "A1", "T1", {2, 2, 0}},
        {"second entry", entrada, "A1", "T1", {4, 4, 0}},
        {"the first deleted",
         [&] {
             return EliminoMovimiento(fila(grabados.at(0)), {}, {}, QStringLiteral("Prueba"),
                                      false);
         },
         "A1",
         "T1",
         {2, 2, 0}},
        {"the second's T1 row changed to Z1", cambioArticulo, "T1", "Z1", {2, 0, 2}},
        {"the second annulled",
         [&] {
             dialogos.respondo(Dialogos::Respuesta::Si);
             return Anular(fila(grabados.at(1)), {}, QStringLiteral("Prueba"));
         },
         "A1",
         "T1",
         {0, 0, 0}},
    };
    std::map<QString, int> otras; // the other postings' writes of each article
    for (const auto &v : vueltas) {
        SCOPED_TRACE(v.operacion);
        const QString primero = QLatin1String(v.primero), segundo = QLatin1String(v.segundo);
        Bloqueador venta(
            *base, *ConexionGestion,
            [&bloqueo, &primero](clsConexion &otra) {
                return QSqlQuery(otra.ConexionActiva())
                           .exec(QStringLiteral("SET LOCAL deadlock_timeout = '10ms'")) &&
                       otra.Execute(bloqueo, {primero});
            },
            [&bloqueo, &primero, &segundo](clsConexion &otra) {
                return otra.Execute(bloqueo, {segundo}) &&
                       otra.Execute(QStringLiteral("UPDATE ARTICULO SET STKMINIMO = STKMINIMO + "
                                                   "1 WHERE NUMERO IN (?, ?)"),
                                    {primero, segundo});
            });
        ASSERT_TRUE(venta.bloquea());
        EXPECT_TRUE(v.hago());
        EXPECT_TRUE(venta.confirmo()) << "the other posting was refused";
        ++otras[primero];
        ++otras[segundo];
        const char *const articulos[] = {"A1", "T1", "Z1"};
        for (std::size_t a = 0; a < std::size(articulos); ++a) {
            const QString articulo = QLatin1String(articulos[a]);
            EXPECT_DOUBLE_EQ(stock(articulo, QStringLiteral("01")), v.stock.at(a)) << articulos[a];
            EXPECT_EQ(columna(QStringLiteral("SELECT CAST(STKMINIMO AS INTEGER) FROM ARTICULO "
                                             "WHERE NUMERO='%1'")
                                  .arg(articulo)),
                      QStringList{QString::number(otras[articulo])})
                << articulos[a] << ": the other posting's write is kept";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, InterbloqueoDeMovimientos, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// Two workstations save 500 exits each of one code, branch and article, each exit a serial of
// one pool of 1000 that both walk, each in its own durable transaction: no number is taken
// twice, no serial goes out twice, and the stock holds every unit they took.
class CarreraDeMovimientos : public GrabacionMovimientoPrueba
{
};

TEST_P(CarreraDeMovimientos, DosPuestosNoRepitenNumerosNiSeries)
{
    constexpr int kPorPuesto = 500;
    std::vector<RegItemMovimiento> pool;
    for (int fila = 0; fila < 2 * kPorPuesto / 40; ++fila) {
        QStringList series;
        for (int k = 0; k < 40; ++k)
            series << QStringLiteral("P%1").arg(fila * 40 + k, 4, 10, QLatin1Char('0'));
        pool.push_back(item(QStringLiteral("S1"), QStringLiteral("01"), {}, 40, 5, series));
    }
    grabo(QStringLiteral("EN"), pool);
    ASSERT_DOUBLE_EQ(stock(QStringLiteral("S1"), QStringLiteral("01")), 2 * kPorPuesto);
    const auto uno = [this](const char *consulta) { return cuento(QLatin1String(consulta)); };
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    if (!sqlite) {
        ConexionGestion->Execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS amcheck "
                                                "SCHEMA public"));
        ASSERT_EQ(uno("SELECT COUNT(*) FROM pg_extension WHERE extname = 'amcheck'"), 1);
    }
    std::array<QProcess, 2> puestos;
    int lado = 0;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("movedor_de_prueba")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QString::number(kPorPuesto),
                 lado++ == 0 ? QStringLiteral("A") : QStringLiteral("D")});
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(600000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ITITEMS WHERE CODMOV='SA'"), 2 * kPorPuesto);
    EXPECT_EQ(uno("SELECT COUNT(DISTINCT NROCOMP) FROM ITITEMS WHERE CODMOV='SA'"), 2 * kPorPuesto);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV='SA'"), 2 * kPorPuesto)
        << "a reservation given up leaves no header";
    EXPECT_EQ(uno("SELECT COUNT(DISTINCT NROSERIE) FROM ITSERIE WHERE CODMOV='SA'"),
              2 * kPorPuesto);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ITSERIE WHERE CODMOV='SA'"), 2 * kPorPuesto);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM NROSERIE WHERE FECSALIDA IS NULL"), 0);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM NROSERIE N WHERE COMSALIDA <> (SELECT MIN(I.NROCOMP) "
                  "FROM ITSERIE I WHERE I.CODMOV='SA' AND I.NROSERIE=N.NUMERO)"),
              0)
        << "each serial stamped by the one exit that holds it";
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("S1"), QStringLiteral("01")), 0);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM FACPENDIENTES"), 0);
    // The tables and every index of them sound after the race.
    if (sqlite)
        EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("PRAGMA integrity_check")).toString(),
                  QStringLiteral("ok"));
    else
        EXPECT_GT(uno("SELECT COUNT(public.bt_index_parent_check(c.oid, true)) FROM pg_index i "
                      "JOIN pg_class c ON c.oid = i.indexrelid JOIN pg_am a ON a.oid = c.relam "
                      "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE a.amname = 'btree' "
                      "AND n.nspname = current_schema()"),
                  0);
}

TMOX_MOTORES_DE_PRUEBA(CarreraDeMovimientos);

// A workstation saving entries killed at random and started again until it has saved them all:
// after every kill the database is sound, every number the counter gave is one movement or the
// one pending row (taken up by the next opening), and the stock is what the items hold. The
// suite runs a few rounds; more are run by hand with TMOX_MUERTES.
class CampaniaDeMovimientos : public GrabacionMovimientoPrueba
{
};

TEST_P(CampaniaDeMovimientos, AWorkstationKilledAtRandomLeavesEveryMovementNumberPostedOrPending)
{
    const int vueltasMatadas = qEnvironmentVariableIsSet("TMOX_MUERTES")
                                   ? qEnvironmentVariableIntValue("TMOX_MUERTES")
                                   : 12;
    // Enough movements that a round is seldom done before it is killed.
    const int movimientos = 200 * vueltasMatadas + 10;
    const auto uno = [this](const char *consulta) { return cuento(QLatin1String(consulta)); };
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    int muertes = 0, grabados = 0;
    for (int vuelta = 0; vuelta <= vueltasMatadas && grabados < movimientos; ++vuelta) {
        const SesionesDelServidor::Anotadas sesiones(GetParam());
        QProcess p;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("movedor_de_prueba")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QString::number(movimientos), QStringLiteral("campania")});
        ASSERT_TRUE(p.waitForStarted());
        const bool ultima = vuelta == vueltasMatadas;
        if (!p.waitForFinished(ultima ? 900000 : QRandomGenerator::global()->bounded(20, 400))) {
            ++muertes;
            ASSERT_TRUE(sesiones.Mato(p));
        } else {
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        }
        SCOPED_TRACE(vuelta);
        ASSERT_TRUE(BaseIntegra(GetParam()));
        grabados = uno("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV='EN'");
        const int enEspera = uno("SELECT COUNT(*) FROM FACPENDIENTES");
        EXPECT_LE(enEspera, p.exitStatus() == QProcess::NormalExit ? 0 : 1);
        // The counter of the entries' numbering row, whichever letter the company gives it.
        EXPECT_EQ(columna(QStringLiteral("SELECT COALESCE(MAX(SUBSTR(FUNCION,1,8)),'00000000') "
                                         "FROM TABLAS WHERE CLAVE LIKE 'SI091VM0001%'")),
                  QStringList{NumeracionSugerida::OchoCifras(grabados)})
            << "every number the counter gave has its header";
        EXPECT_EQ(uno("SELECT COUNT(*) FROM (SELECT NROCOMP FROM ITCABEZA WHERE CODMOV='EN' "
                      "UNION SELECT NUMERO FROM FACPENDIENTES) N"),
                  grabados)
            << "the pending row holds a header's number";
        // A header reserved and not posted yet has no items; each posted one has its one.
        EXPECT_EQ(uno("SELECT COUNT(*) FROM ITITEMS WHERE CODMOV='EN'"), grabados - enEspera);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("A1"), QStringLiteral("01")), grabados - enEspera);
    }
    EXPECT_GT(muertes, 0);
    EXPECT_EQ(grabados, movimientos);
    RecordProperty("muertes", muertes);
}

TMOX_MOTORES_DE_PRUEBA(CampaniaDeMovimientos);

} // namespace
