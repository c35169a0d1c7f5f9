// The slips of production orders on SQLite and on PostgreSQL: the order read and refused, the
// materials it proposes, the exit and entry slips that post stock, serials and the order's used
// quantities, the transfers that move materials into the order's deposit, and the one posting
// transaction that leaves nothing of a failed slip but its number, posted on the next press.

#include "ArregloLineas.h"
#include "Bloqueador.h"
#include "BrowseGrid.h"
#include "CargaVale.h"
#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "EmpresaAuditada.h"
#include "FRMArtValCarga.h"
#include "FRMConsultaOrdProd.h"
#include "FRMValesMovimientos.h"
#include "GrillaArreglo.h"
#include "ImpresionMovimiento.h"
#include "MDIMenuPrincipal.h"
#include "MenuDePrueba.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "ProgramaFalso.h"
#include "PuestoDePrueba.h"
#include "RutasDePrueba.h"
#include "RutinasDorselValeProduccion.h"
#include "RutinasGeneralesNumeros.h"
#include "Transaccion.h"
#include "ValesProduccion.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <tuple>

#include <memory>

namespace {

using namespace ValesProduccion;
namespace VP = ValesProduccion;

const QDate kEmisionVale(2026, 5, 4);
const QString kTituloVales = QStringLiteral("Ingreso Vales de Movimientos");

class ValesProduccionPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalBultos = 2;
        DatosGenerales.HistorialSerie = QStringLiteral("S");
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.EstructuraArticulos = QStringLiteral("12");
        codigo(QStringLiteral("VS"), 'S', {});
        codigo(QStringLiteral("VE"), 'E', {});
        codigo(QStringLiteral("VT"), 'T', {});
        articulo(QStringLiteral("M1"), "N");
        articulo(QStringLiteral("M2"), "N");
        articulo(QStringLiteral("S1"), "S");
        ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) "
                               "VALUES ('K1','M1',1,1)"));
        // Order 1 makes 100 of PROD in deposit 05 from four materials.
        orden(QStringLiteral("0000"), QStringLiteral("PROD"), 100);
        orden(QStringLiteral("0001"), QStringLiteral("M1"), 200);
        orden(QStringLiteral("0002"), QStringLiteral("M2"), 40);
        orden(QStringLiteral("0003"), QStringLiteral("K1"), 10);
        orden(QStringLiteral("0004"), QStringLiteral("S1"), 4);
        for (const char *s : {"N-1", "N-2", "N-3", "N-4"})
            ejecuto(
                QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,FECENTRADA,"
                               "COMENTRADA) VALUES ('S1','%1','01','2026-01-02','000100000009')")
                    .arg(QString::fromLatin1(s)));
    }
    void TearDown() override
    {
        m_falla.reset();
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }

    void codigo(const QString &cod, char sentido, const QString &depositoFijo)
    {
        QString f(100, QLatin1Char(' '));
        f.replace(0, 15, QStringLiteral("VALE %1").arg(cod).leftJustified(15));
        f.replace(15, 2, QStringLiteral("VP"));
        f[18] = QLatin1Char('1');
        f[21] = QLatin1Char(sentido);
        f.replace(55, 2, depositoFijo.leftJustified(2));
        filaTablas(QStringLiteral("SI121") + cod, f);
    }
    void articulo(const QString &numero, const char *series)
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("MATERIAL ") + numero);
        a.setNROSERIE(QString::fromLatin1(series));
        a.setINVENTARIO(QStringLiteral("S"));
        a.setPPPML(10);
        a.setPPPME(1);
        a.setPRESVENTA(QStringLiteral("CJ"));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    void orden(const QString &item, const QString &articulo, double aProducir,
               const QString &numero = QStringLiteral("00000001"))
    {
        ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                               "UTILIZADO,UTILIZADOP,FECEMISION,FECAPROBADA,REFERENCIA,"
                               "OBSERVACIONES) VALUES ('%1','%2','%3','01',%4,0,0,'2026-04-01',"
                               "'2026-04-02','REF-1','PARA EL CLIENTE')")
                    .arg(numero, item, articulo)
                    .arg(aProducir));
        if (item == QLatin1String("0000"))
            ejecuto(QStringLiteral("UPDATE ORDPROD SET DEPOSITO='05' WHERE NUMERO='%1' AND "
                                   "ITEM='0000'")
                        .arg(numero));
    }

    // A slip of the code on order 1 for the quantity to produce given, read as the heading does.
    Vale vale(const QString &cod, double aProducir)
    {
        Vale v;
        v.codigo = *LeoCodigoVale(cod);
        v.transferencia = v.codigo.sentido == QLatin1String("T");
        v.orden.setNUMERO(QStringLiteral("1"));
        v.sucursal = QStringLiteral("0001");
        v.emision = kEmisionVale;
        v.aProducir = aProducir;
        v.depositoSalida = v.transferencia ? QStringLiteral("01") : QString();
        EXPECT_EQ(ControloEncabezado(v, kTituloVales), QString());
        return v;
    }
    // The materials the order proposes, every dialog accepted as proposed.
    Vale cargado(const QString &cod, double aProducir)
    {
        Vale v = vale(cod, aProducir);
        CargoItemsOrden(v, true, [](FilaVale &, int, bool) { return true; });
        return v;
    }

    VP::Servicios servicios()
    {
        VP::Servicios s;
        s.PidoNumero = [this](const Vale &) -> std::optional<QString> {
            ++m_numerosPedidos;
            return QStringLiteral("0001") +
                   QString::number(++m_ultimoNumero).rightJustified(8, QLatin1Char('0'));
        };
        s.Imprimo = [this](Vale &v) {
            ++m_impresiones;
            v.comentario = QStringLiteral("COMENTARIO");
            if (m_fallaEn > 0)
                m_falla = std::make_unique<ConexionQueFalla>(*ConexionGestion, m_fallaEn);
        };
        return s;
    }

    double numero(const QString &consulta)
    {
        const QStringList v = columna(consulta);
        return v.isEmpty() ? -1 : v.first().toDouble();
    }
    double stock(const QString &articulo, const QString &deposito)
    {
        return numero(QStringLiteral("SELECT COALESCE(SUM(UNIDADES),0) FROM STOCK WHERE "
                                     "ARTICULO='%1' AND DEPOSITO='%2'")
                          .arg(articulo, deposito));
    }
    // Used and partly produced of an order row, as "used/partly".
    QString usado(const QString &item)
    {
        return QStringLiteral("%1/%2")
            .arg(numero(QStringLiteral("SELECT UTILIZADO FROM ORDPROD WHERE ITEM='%1'").arg(item)))
            .arg(
                numero(QStringLiteral("SELECT UTILIZADOP FROM ORDPROD WHERE ITEM='%1'").arg(item)));
    }
    QString serie(const QString &n)
    {
        const QStringList v =
            columna(QStringLiteral("SELECT DEPOSITO || '|' || COALESCE(COMSALIDA,'') FROM "
                                   "NROSERIE WHERE ARTICULO='S1' AND NUMERO='%1'")
                        .arg(n));
        return v.isEmpty() ? QStringLiteral("-") : v.first();
    }
    QStringList items()
    {
        return columna(QStringLiteral("SELECT ITEM || ':' || ARTICULO || ':' || ES || ':' || "
                                      "REGISTRO || ':' || CAST(UNIDADES AS INTEGER) FROM ITITEMS "
                                      "ORDER BY NROCOMP, ITEM"));
    }
    FilaVale &fila(Vale &v, const QString &articulo)
    {
        for (FilaVale &f : v.filas)
            if (f.articulo == articulo)
                return f;
        ADD_FAILURE() << articulo.toStdString();
        return v.filas.front();
    }

    struct DatosGenerales m_datos;
    int m_ultimoNumero = 0;
    int m_numerosPedidos = 0;
    int m_impresiones = 0;
    int m_fallaEn = 0;
    std::unique_ptr<ConexionQueFalla> m_falla;
};

TEST_P(ValesProduccionPrueba, LaOrdenSeLeePorSusOchoDigitosYProponeLoQueFaltaProducir)
{
    EXPECT_EQ(NumeroOrden(QStringLiteral(" 123 ")), QStringLiteral("00000123"));
    EXPECT_EQ(NumeroOrden(QStringLiteral("123456789")), QStringLiteral("23456789"));
    struct Caso
    {
        double utilizado, parcial, propuesta;
    };
    for (const Caso c : {Caso{30, 20, 50}, Caso{100, 0, 0}, Caso{90, 20, 0}, Caso{0, 0.004, 100}}) {
        ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADO=%1, UTILIZADOP=%2 WHERE ITEM='0000'")
                    .arg(c.utilizado)
                    .arg(c.parcial));
        ClsOrdprod o;
        ASSERT_EQ(LeoOrden(QStringLiteral("1"), o, true, kTituloVales), EstadoOrden::Valida);
        EXPECT_EQ(o.NUMERO(), QStringLiteral("00000001"));
        EXPECT_EQ(o.Deposito(), QStringLiteral("05"));
        EXPECT_DOUBLE_EQ(CantidadPropuesta(o), c.propuesta) << c.utilizado << " " << c.parcial;
    }
    EXPECT_EQ(DescripcionProducto(QStringLiteral("M1")), QStringLiteral("MATERIAL M1"));
    EXPECT_EQ(DescripcionProducto(QStringLiteral("PROD")), QStringLiteral("Composición"));
}

// Each refusal of the heading, in the window's order, sends the focus to its field with its
// message; an order missing, closed or not approved is refused whatever else was typed.
TEST_P(ValesProduccionPrueba, ElEncabezadoRechazaCadaFaltaConSuMensajeYSuFoco)
{
    orden(QStringLiteral("0000"), QStringLiteral("PROD"), 10, QStringLiteral("00000002"));
    ejecuto(QStringLiteral("UPDATE ORDPROD SET FECCIERRE='2026-04-20' WHERE NUMERO='00000002'"));
    orden(QStringLiteral("0000"), QStringLiteral("PROD"), 10, QStringLiteral("00000003"));
    ejecuto(QStringLiteral("UPDATE ORDPROD SET FECAPROBADA=NULL WHERE NUMERO='00000003'"));
    struct Caso
    {
        const char *nombre;
        std::function<void(Vale &)> cambio;
        const char *foco;
        const char *mensaje;
    };
    const std::vector<Caso> casos{
        {"sin orden", [](Vale &v) { v.orden.setNUMERO({}); }, "TXTNumero", nullptr},
        {"sin codigo", [](Vale &v) { v.codigo = {}; }, "COMCodigo", nullptr},
        {"sin sucursal", [](Vale &v) { v.sucursal.clear(); }, "COMSucursal", nullptr},
        {"inexistente", [](Vale &v) { v.orden.setNUMERO(QStringLiteral("77")); }, "TXTNumero",
         "Orden de Producción 00000077 Inexistente."},
        {"cerrada", [](Vale &v) { v.orden.setNUMERO(QStringLiteral("2")); }, "TXTNumero",
         "La orden de producción esta cerrada"},
        {"no aprobada", [](Vale &v) { v.orden.setNUMERO(QStringLiteral("3")); }, "TXTNumero",
         "La orden de producción NO está Aprobada"},
        {"cantidad cero", [](Vale &v) { v.aProducir = 0; }, "TXTProducida",
         "La cantidad a producir no puede ser menor o igual a cero."},
        {"transferencia sin deposito",
         [this](Vale &v) {
             v = vale(QStringLiteral("VT"), 10);
             v.depositoSalida.clear();
         },
         "COMDeposito", nullptr},
        {"transferencia desde la orden",
         [this](Vale &v) {
             v = vale(QStringLiteral("VT"), 10);
             v.depositoSalida = QStringLiteral("05");
         },
         "COMDeposito",
         "El deposito de salida NO puede ser el mismo al asignado en la orden de producción"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Vale v = vale(QStringLiteral("VS"), 10);
        c.cambio(v);
        dialogos.olvido();
        EXPECT_EQ(ControloEncabezado(v, kTituloVales), QString::fromLatin1(c.foco));
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(c.mensaje));
        }
    }
}

TEST_P(ValesProduccionPrueba, LaOrdenProponeSusMaterialesPorLaCantidadAProducir)
{
    // A quarter of the order proposes a quarter of each material.
    const Vale salida = cargado(QStringLiteral("VS"), 25);
    ASSERT_EQ(salida.filas.size(), 4u);
    QStringList propuestas;
    for (const FilaVale &f : salida.filas)
        propuestas << QStringLiteral("%1:%2:%3:%4:%5")
                          .arg(f.item, f.articulo, f.deposito)
                          .arg(f.cantidad)
                          .arg(f.descripcion);
    EXPECT_EQ(propuestas, (QStringList{"0001:M1:01:50:MATERIAL M1", "0002:M2:01:10:MATERIAL M2",
                                       "0003:K1:01:2.5:Composición", "0004:S1:01:1:MATERIAL S1"}));

    // A return lists only what was used, proposing what was used.
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADO=7 WHERE ITEM='0002'"));
    const Vale entrada = cargado(QStringLiteral("VE"), 25);
    ASSERT_EQ(entrada.filas.size(), 1u);
    EXPECT_EQ(entrada.filas.front().articulo, QStringLiteral("M2"));
    EXPECT_DOUBLE_EQ(entrada.filas.front().cantidad, 7);

    // The third dialog cancelled: it and every later row stay at 0, with no dialog.
    Vale v = vale(QStringLiteral("VS"), 25);
    QList<int> abiertos;
    CargoItemsOrden(v, false, [&abiertos](FilaVale &f, int n, bool automatico) {
        EXPECT_FALSE(automatico);
        abiertos << n;
        f.cantidad = 3;
        return n < 2;
    });
    EXPECT_EQ(abiertos, (QList<int>{0, 1, 2}));
    ASSERT_EQ(v.filas.size(), 4u);
    EXPECT_DOUBLE_EQ(v.filas[1].cantidad, 3);
    EXPECT_DOUBLE_EQ(v.filas[2].cantidad, 0);
    EXPECT_DOUBLE_EQ(v.filas[3].cantidad, 0);
    EXPECT_DOUBLE_EQ(v.filas[3].bultos, 0);
}

// An exit slip posts each material at its average cost, its serials stamped out, and adds to the
// order's used quantities and to the header's partial production; a composition moves no stock
// but counts in the order; the return takes it back, and the order keeps the day it started.
TEST_P(ValesProduccionPrueba, ElValePosteaStockSeriesYLasCantidadesDeLaOrden)
{
    Vale v = cargado(QStringLiteral("VS"), 25);
    fila(v, QStringLiteral("S1")).series = {QStringLiteral("N-1")};
    VP::Grabacion g(servicios());
    ASSERT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Grabada);
    EXPECT_EQ(v.numero, QStringLiteral("000100000001"));
    EXPECT_EQ(items(), (QStringList{"0001:M1:S:01:50", "0002:M2:S:01:10", "0003:S1:S:01:1"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || LETRA || NROORDPRO || '|' || NROREF || '|' "
                                     "|| LEYENDA || '|' || COMENTARIO || '|' || TRANSPORTE FROM "
                                     "ITCABEZA")),
              QStringList{"VSX00000001|REF-1|PARA EL CLIENTE|COMENTARIO|000"});
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT TOTALML FROM ITITEMS WHERE ITEM='0001'")), 500);
    EXPECT_EQ(columna(QStringLiteral("SELECT DISTINCT PRESENTA FROM ITITEMS")),
              QStringList{QStringLiteral("CJ")})
        << "every item takes its article's sale presentation";
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("M1"), QStringLiteral("01")), -50);
    EXPECT_EQ(serie(QStringLiteral("N-1")), QStringLiteral("01|000100000001"));
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ITSERIE WHERE NROSERIE='N-1'")), 1);
    EXPECT_EQ(usado(QStringLiteral("0001")), QStringLiteral("50/50"));
    EXPECT_EQ(usado(QStringLiteral("0003")), QStringLiteral("2.5/2.5"));
    EXPECT_EQ(usado(QStringLiteral("0000")), QStringLiteral("0/25"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECCOMIENZO = '%1'")
                          .arg(QDate::currentDate().toString(Qt::ISODate))),
              QStringList{QStringLiteral("5")});
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);

    // The return of what was used of M2 and the serial: a day already stamped stays.
    ejecuto(QStringLiteral("UPDATE ORDPROD SET FECCOMIENZO='2026-04-03'"));
    Vale devolucion = cargado(QStringLiteral("VE"), 25);
    for (FilaVale &f : devolucion.filas)
        if (f.articulo != QLatin1String("M2") && f.articulo != QLatin1String("S1"))
            f.cantidad = 0;
    fila(devolucion, QStringLiteral("M2")).cantidad = 4;
    fila(devolucion, QStringLiteral("S1")).series = {QStringLiteral("N-1")};
    ASSERT_EQ(g.Acepto(devolucion, kTituloVales), VP::Fin::Grabada);
    EXPECT_EQ(usado(QStringLiteral("0002")), QStringLiteral("6/6"));
    EXPECT_EQ(usado(QStringLiteral("0004")), QStringLiteral("0/0"));
    EXPECT_EQ(usado(QStringLiteral("0000")), QStringLiteral("0/0"));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("M2"), QStringLiteral("01")), -6);
    EXPECT_EQ(serie(QStringLiteral("N-1")), QStringLiteral("01|"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECCOMIENZO = "
                                     "'2026-04-03'")),
              QStringList{QStringLiteral("5")});
}

// A slip's entry item is written with the last purchase its posting leaves on it (rounded to
// the price decimals), so that the posting has nothing of it to update; an exit item keeps the
// article's as it stands.
TEST_P(ValesProduccionPrueba, ElItemDeEntradaSeEscribeUnaVezConSuUltimaCompra)
{
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PRULTCPAML = 12.3456, PRULTCPAME = 1.2345 WHERE "
                           "NUMERO = 'M2'"));
    struct Caso
    {
        const char *codigo;
        QStringList puc; // ES|PUCML|PUCME of each item of M2
    };
    const Caso casos[] = {{"VS", {"S|12.3456|1.2345"}},
                          {"VE", {"E|12.35|1.23"}},
                          {"VT", {"S|12.3456|1.2345", "E|12.35|1.23"}}};
    int actualizaciones = 0;
    ConexionGestion->setInterceptor([&actualizaciones](const QString &sentencia) {
        if (sentencia.trimmed().startsWith(QLatin1String("UPDATE ITITEMS")))
            ++actualizaciones;
        return std::optional<QSqlError>();
    });
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.codigo);
        actualizaciones = 0;
        Vale v = cargado(QLatin1String(k.codigo), 25);
        for (FilaVale &f : v.filas)
            f.cantidad = f.articulo == QLatin1String("M2") ? 4 : 0;
        VP::Grabacion g(servicios());
        ASSERT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Grabada);
        EXPECT_EQ(columna(QStringLiteral("SELECT ES || '|' || CAST(PUCML AS VARCHAR(20)) || '|' "
                                         "|| CAST(PUCME AS VARCHAR(20)) FROM ITITEMS WHERE "
                                         "NROCOMP = '%1' ORDER BY ITEM")
                              .arg(v.numero)),
                  k.puc);
        EXPECT_EQ(actualizaciones, 0) << "each item row written once";
    }
    ConexionGestion->setInterceptor({});
}

// A material added by hand goes to the first item of its article still short of its quantity,
// not to every item of it; a slip of compositions alone writes no goods voucher.
TEST_P(ValesProduccionPrueba, UnaFilaAgregadaAManoVaAlPrimerItemPendienteDeSuArticulo)
{
    orden(QStringLiteral("0005"), QStringLiteral("M1"), 30);
    orden(QStringLiteral("0006"), QStringLiteral("M1"), 30);
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADO=200 WHERE ITEM='0001'"));
    Vale v = vale(QStringLiteral("VS"), 10);
    v.filas.push_back(FilaVale{QStringLiteral("0001"),
                               {},
                               QStringLiteral("M1"),
                               {},
                               QStringLiteral("01"),
                               0,
                               0,
                               12,
                               12,
                               0,
                               {},
                               {},
                               {},
                               {}});
    VP::Grabacion g(servicios());
    ASSERT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Grabada);
    EXPECT_EQ(usado(QStringLiteral("0001")), QStringLiteral("200/0"));
    EXPECT_EQ(usado(QStringLiteral("0005")), QStringLiteral("12/12"));
    EXPECT_EQ(usado(QStringLiteral("0006")), QStringLiteral("0/0"));

    Vale composicion = vale(QStringLiteral("VS"), 10);
    composicion.filas.push_back(FilaVale{QStringLiteral("0003"),
                                         QStringLiteral("0003"),
                                         QStringLiteral("K1"),
                                         {},
                                         QStringLiteral("01"),
                                         0,
                                         0,
                                         5,
                                         5,
                                         0,
                                         {},
                                         {},
                                         {},
                                         {}});
    ASSERT_EQ(g.Acepto(composicion, kTituloVales), VP::Fin::Grabada);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE NROCOMP='%1'")
                         .arg(composicion.numero)),
              0);
    EXPECT_EQ(usado(QStringLiteral("0003")), QStringLiteral("5/5"));
    EXPECT_EQ(usado(QStringLiteral("0000")), QStringLiteral("0/20"));
}

// A material typed in another case than its code, or on two rows, is the one article the
// database finds: each row writes its item, moves its stock and goes to the order's item.
TEST_P(ValesProduccionPrueba, UnMaterialEnOtroCasoOEnDosFilasPosteaCadaFila)
{
    Vale v = vale(QStringLiteral("VS"), 10);
    for (const char *codigo : {"m1", "M1", "m2"})
        v.filas.push_back(FilaVale{{},
                                   {},
                                   QString::fromLatin1(codigo),
                                   {},
                                   QStringLiteral("01"),
                                   0,
                                   0,
                                   3,
                                   3,
                                   0,
                                   {},
                                   {},
                                   {},
                                   {}});
    VP::Grabacion g(servicios());
    ASSERT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Grabada);
    EXPECT_EQ(items(), (QStringList{"0001:M1:S:01:3", "0002:M1:S:01:3", "0003:M2:S:01:3"}));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("M1"), QStringLiteral("01")), -6);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("M2"), QStringLiteral("01")), -3);
    EXPECT_EQ(usado(QStringLiteral("0001")), QStringLiteral("6/6"));
    EXPECT_EQ(usado(QStringLiteral("0002")), QStringLiteral("3/3"));
}

TEST_P(ValesProduccionPrueba, LaTransferenciaSacaYEntraCadaMaterialYMueveSusSeries)
{
    Vale v = cargado(QStringLiteral("VT"), 100);
    fila(v, QStringLiteral("S1")).series = {QStringLiteral("N-1"), QStringLiteral("N-2"),
                                            QStringLiteral("N-3"), QStringLiteral("N-4")};
    VP::Grabacion g(servicios());
    ASSERT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Grabada);
    EXPECT_EQ(items(), (QStringList{"0001:M1:S:01:200", "0002:M1:E:05:200", "0003:M2:S:01:40",
                                    "0004:M2:E:05:40", "0005:S1:S:01:4", "0006:S1:E:05:4"}));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("M2"), QStringLiteral("05")), 40);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("M2"), QStringLiteral("01")), -40);
    EXPECT_EQ(serie(QStringLiteral("N-3")), QStringLiteral("05|"));
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM FROM ITSERIE WHERE NROSERIE='N-3' ORDER BY "
                                     "ITEM")),
              (QStringList{"0005", "0006"}));
    EXPECT_EQ(usado(QStringLiteral("0000")), QStringLiteral("0/0"));
    EXPECT_EQ(usado(QStringLiteral("0001")), QStringLiteral("0/0"));
}

// A serial the slip would take out of a deposit it is not in, or bring back while it is in
// stock, fails the posting naming it: nothing of the slip is written, and it stays held.
TEST_P(ValesProduccionPrueba, UnaSerieQueNoEstaDondeDiceElValeDetieneSuPosteo)
{
    ejecuto(QStringLiteral("UPDATE NROSERIE SET DEPOSITO='02' WHERE NUMERO='N-2'"));
    struct Caso
    {
        const char *codigo;
        const char *serie;
        const char *motivo;
    };
    for (const Caso c : {Caso{"VS", "N-2", "no está en stock en el depósito 01"},
                         Caso{"VT", "N-2", "no está en stock en el depósito 01"},
                         Caso{"VS", "N-9", "no está en stock en el depósito 01"},
                         Caso{"VE", "N-3", "no salió del stock"}}) {
        SCOPED_TRACE(c.codigo);
        ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADO=1 WHERE ITEM='0004'"));
        Vale v = vale(QString::fromLatin1(c.codigo), 100);
        v.filas.push_back(FilaVale{QStringLiteral("0004"),
                                   QStringLiteral("0004"),
                                   QStringLiteral("S1"),
                                   {},
                                   QStringLiteral("01"),
                                   0,
                                   0,
                                   1,
                                   1,
                                   0,
                                   {},
                                   {},
                                   {},
                                   {QString::fromLatin1(c.serie)}});
        dialogos.olvido();
        VP::Grabacion g(servicios());
        EXPECT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Retenida);
        EXPECT_TRUE(items().isEmpty());
        EXPECT_EQ(usado(QStringLiteral("0004")), QStringLiteral("1/0"));
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("S1"), QStringLiteral("01")), 0);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().last().texto,
                  QStringLiteral("El Número de Serie ") + QString::fromLatin1(c.serie) +
                      QLatin1Char(' ') + QString::fromUtf8(c.motivo) + QLatin1Char('.'));
        EXPECT_TRUE(g.Cancelo(kTituloVales));
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 0);
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);
    }
}

TEST_P(ValesProduccionPrueba, UnaSerieRepetidaEnDosFilasDelArticuloSeRechazaSinNumerar)
{
    Vale v = vale(QStringLiteral("VS"), 10);
    const auto conSerie = [](const QString &item, const QString &articulo, double q,
                             const QStringList &series) {
        return FilaVale{item, {}, articulo, {},    QStringLiteral("01"), 0, 0, q, q, 0,
                        {},   {}, {},       series};
    };
    v.filas = {conSerie(QStringLiteral("0001"), QStringLiteral("S1"), 1, {"N-1"}),
               conSerie(QStringLiteral("0002"), QStringLiteral("S1"), 0, {"N-2"}),
               conSerie(QStringLiteral("0003"), QStringLiteral("M1"), 1, {"N-2"}),
               conSerie(QStringLiteral("0004"), QStringLiteral("S1"), 2, {"N-3", "N-2"}),
               conSerie(QStringLiteral("0005"), QStringLiteral("S1"), 1, {"N-2"})};
    VP::Grabacion g(servicios());
    EXPECT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Detenida);
    EXPECT_EQ(g.FilaFoco(), 4);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El numero de serie N-2 del item 0005\nse repite en el item 0004"));
    EXPECT_EQ(m_numerosPedidos, 0);
    EXPECT_FALSE(g.Retenida());
}

// A slip whose code prints with a letter that has no copy rows would be numbered and posted with
// nothing printed: it is refused on the code's box before its number is asked; its copies
// defined, it is numbered, printed and posted.
TEST_P(ValesProduccionPrueba, UnCodigoSinCopiasSeRechazaAntesDelNumero)
{
    // The exit code prints with letter 1.
    QString codigo = funcionTablas(QStringLiteral("SI121VS"));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121VS'"));
    filaTablas(QStringLiteral("SI121VS"), codigo.replace(20, 1, u'1'));
    Vale v = cargado(QStringLiteral("VS"), 25);
    fila(v, QStringLiteral("S1")).series = {QStringLiteral("N-1")};
    VP::Servicios s = servicios();
    s.SinCopias = ImpresionMovimiento::SinCopiasVale;
    VP::Grabacion g(s);
    EXPECT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Detenida);
    EXPECT_EQ(g.Foco(), QStringLiteral("COMCodigo"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("El código VS se imprime con el formato 1, que no tiene copias")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(m_numerosPedidos, 0);
    EXPECT_EQ(m_impresiones, 0);
    EXPECT_FALSE(g.Retenida());
    EXPECT_TRUE(v.numero.isEmpty());
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), QStringList{"0"});

    // A copy marked for mail: a slip mails nothing, and leaves it off paper too.
    filaTablas(QStringLiteral("SI141VP101"),
               funcionTablas({{1, "Original"}, {23, "1"}, {71, "S"}}));
    dialogos.olvido();
    EXPECT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Detenida);
    EXPECT_EQ(g.Foco(), QStringLiteral("COMCodigo"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("El código VS se imprime con el formato 1, cuyas copias no tienen cantidad "
                       "de copias ni formato para la letra A")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(m_numerosPedidos, 0);
    EXPECT_TRUE(v.numero.isEmpty());

    // One copy on paper through a format that holds an entry.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI141VP101'"));
    filaTablas(QStringLiteral("SI6411C001"), QStringLiteral("1001A0313  "));
    filaTablas(QStringLiteral("SI141VP101"),
               funcionTablas({{1, "Original"}, {23, "1"}, {24, "1"}}));
    EXPECT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Grabada);
    EXPECT_TRUE(g.Foco().isEmpty());
    EXPECT_EQ(v.numero, QStringLiteral("000100000001"));
    EXPECT_EQ(m_impresiones, 1);
}

// A failure at each write of the posting leaves no item, stock, serial or order change, only the
// number reserved; the next press posts the slip under that number without a new number or print.
TEST_P(ValesProduccionPrueba, UnaFallaEnCadaEscrituraDelPosteoSeReintentaConElMismoNumero)
{
    int corrida = 0;
    const auto armo = [&] {
        ++corrida;
        ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES "
                               "('S1','F-%1','01')")
                    .arg(corrida));
        Vale v = cargado(QStringLiteral("VS"), 25);
        fila(v, QStringLiteral("S1")).series = {QStringLiteral("F-%1").arg(corrida)};
        return v;
    };
    QStringList sentencias;
    for (int vez = 0; vez < 2; ++vez) {
        m_fallaEn = 1 << 30;
        Vale v = armo();
        VP::Grabacion g(servicios());
        ASSERT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Grabada);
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
        const QStringList antesItems = items();
        const double antesStock = stock(QStringLiteral("M1"), QStringLiteral("01"));
        const QString antesOrden = usado(QStringLiteral("0001")) + usado(QStringLiteral("0000"));
        Vale v = armo();
        const QString serieNueva = v.filas.back().series.first();
        VP::Grabacion g(servicios());
        const int impresiones = m_impresiones;
        m_fallaEn = n;
        EXPECT_EQ(g.Acepto(v, kTituloVales), VP::Fin::Retenida);
        m_fallaEn = 0;
        ASSERT_TRUE(m_falla && m_falla->fallo());
        m_falla.reset();
        EXPECT_EQ(items(), antesItems);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("M1"), QStringLiteral("01")), antesStock);
        EXPECT_EQ(usado(QStringLiteral("0001")) + usado(QStringLiteral("0000")), antesOrden);
        EXPECT_EQ(serie(serieNueva), QStringLiteral("01|"));
        EXPECT_TRUE(g.Retenida());

        const int pedidos = m_numerosPedidos;
        Vale otro = vale(QStringLiteral("VS"), 1);
        EXPECT_EQ(g.Acepto(otro, kTituloVales), VP::Fin::Grabada);
        EXPECT_EQ(otro.numero, v.numero);
        EXPECT_EQ(m_numerosPedidos, pedidos);
        EXPECT_EQ(m_impresiones, impresiones + 1);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("M1"), QStringLiteral("01")), antesStock - 50);
        EXPECT_EQ(serie(serieNueva), QStringLiteral("01|") + v.numero);
        EXPECT_EQ(
            numero(QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE NROCOMP='%1'").arg(v.numero)),
            3);
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);
    }
    // The header's and items' order rows, three items with their stock, the serial and its
    // history, the comment, the pending row.
    EXPECT_GE(probadas, 10);
    EXPECT_TRUE(finales.isEmpty());
}

// A slip held by a window that went away is posted by the next one that opens, as it was
// numbered and printed; one a live window holds is left alone.
TEST_P(ValesProduccionPrueba, UnValeRetenidoSinVentanaSeGrabaAlAbrirLaSiguiente)
{
    QString numeroVale;
    {
        auto viva = std::make_unique<VP::Grabacion>(servicios());
        Vale v = cargado(QStringLiteral("VS"), 25);
        // After the print's own write, the posting's first.
        m_fallaEn = 3;
        ASSERT_EQ(viva->Acepto(v, kTituloVales), VP::Fin::Retenida);
        ASSERT_TRUE(m_falla && m_falla->fallo());
        EXPECT_TRUE(m_falla->sentencias().last().trimmed().startsWith(QLatin1String("UPDATE")));
        m_falla.reset();
        m_fallaEn = 0;
        numeroVale = v.numero;
        EXPECT_EQ(VP::Grabacion::ReanudoPendientes(servicios(), kTituloVales), 0);
    }
    const int impresiones = m_impresiones;
    EXPECT_EQ(VP::Grabacion::ReanudoPendientes(servicios(), kTituloVales), 1);
    EXPECT_EQ(m_impresiones, impresiones);
    EXPECT_EQ(
        numero(QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE NROCOMP='%1'").arg(numeroVale)),
        3);
    EXPECT_EQ(usado(QStringLiteral("0000")), QStringLiteral("0/25"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COMENTARIO FROM ITCABEZA")),
              QStringList{QStringLiteral("COMENTARIO")});
    EXPECT_EQ(VP::Grabacion::ReanudoPendientes(servicios(), kTituloVales), 0);
}

// The item dialog's acceptance refuses in its order, each with its message and the control the
// focus goes to, and writes nothing; a composition passes with no checks, an article's serials
// come back packed.
TEST_P(ValesProduccionPrueba, LaAceptacionDelItemRechazaCadaFaltaEnSuOrden)
{
    const auto otro = [](const QString &numero, const char *columna) {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("MATERIAL ") + numero);
        a.setNROSERIE(QStringLiteral("N"));
        a.setPropiedad(QString::fromLatin1(columna), QStringLiteral("S"));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    };
    otro(QStringLiteral("D1"), "DESPACHO");
    otro(QStringLiteral("L1"), "PARTIDA");
    otro(QStringLiteral("B1"), "DOBLEMED");
    struct Caso
    {
        const char *nombre;
        std::function<void(CargaVale::Item &)> cambio;
        bool aceptado;
        const char *foco;
        const char *mensaje;
        std::function<void(const CargaVale::Item &)> despues{};
    };
    const std::vector<Caso> casos{
        {"sin articulo", [](CargaVale::Item &i) { i.articulo.clear(); }, false, "TXTArticulo",
         "Articulo Inexistente"},
        {"sin deposito", [](CargaVale::Item &i) { i.deposito.clear(); }, false, "COMDeposito",
         nullptr},
        {"transferencia desde la orden",
         [](CargaVale::Item &i) {
             i.marca = QStringLiteral("TR");
             i.depositoOrden = QStringLiteral("01");
         },
         false, "COMDeposito",
         "El deposito de salida NO puede ser el mismo al asignado en la orden de producción"},
        {"inexistente", [](CargaVale::Item &i) { i.articulo = QStringLiteral("ZZ"); }, false,
         "TXTArticulo", "Composición o Materia Prima Inexistente"},
        {"con comillas", [](CargaVale::Item &i) { i.articulo = QStringLiteral("K'"); }, false,
         "TXTArticulo", "Composición o Materia Prima Inexistente"},
        {"doble medida sin bultos",
         [](CargaVale::Item &i) {
             i.articulo = QStringLiteral("B1");
             i.bultos = 0;
         },
         false, "TXTBultos", nullptr},
        {"sin despacho", [](CargaVale::Item &i) { i.articulo = QStringLiteral("D1"); }, false,
         "TXTDespacho", "Despacho Inexistente"},
        {"sin partida", [](CargaVale::Item &i) { i.articulo = QStringLiteral("L1"); }, false,
         "TXTPartida", "Partida Inexistente"},
        {"despacho desconocido",
         [](CargaVale::Item &i) {
             i.articulo = QStringLiteral("D1");
             i.despacho = QStringLiteral("X-1");
         },
         false, "TXTDespacho", "Despacho/Partida Inexistente"},
        {"mas de 40 series",
         [](CargaVale::Item &i) {
             i.articulo = QStringLiteral("S1");
             i.unidades = 41;
         },
         false, "TXTUtilizar", "La Cantidad ingresada no puede superar\nel valor de 40."},
        {"series que no cuadran",
         [](CargaVale::Item &i) {
             i.articulo = QStringLiteral("S1");
             i.unidades = 2;
             i.series = {QStringLiteral("N-1")};
         },
         false, "TBLNumeroSerie", "Números de serie Ingresados\nNo coinciden con la cantidad."},
        {"series que cuadran",
         [](CargaVale::Item &i) {
             i.articulo = QStringLiteral("S1");
             i.unidades = 2;
             i.series = {QStringLiteral(" N-1 "), {}, {}, QStringLiteral("N-2"), {}};
         },
         true, "", nullptr,
         [](const CargaVale::Item &i) {
             EXPECT_EQ(i.series, (QStringList{"N-1", "", "", "N-2"}));
         }},
        {"composicion",
         [](CargaVale::Item &i) {
             i.articulo = QStringLiteral("K1");
             i.despacho = QStringLiteral("X");
         },
         true, "", nullptr,
         [](const CargaVale::Item &i) {
             EXPECT_EQ(i.descripcion, QStringLiteral("Composición"));
             EXPECT_EQ(i.despacho, QStringLiteral("X")) << "a composition is taken as typed";
         }},
        {"sin unidades no lleva despacho",
         [](CargaVale::Item &i) {
             i.articulo = QStringLiteral("D1");
             i.unidades = 0;
             i.despacho = QStringLiteral("X-1");
         },
         true, "", nullptr, [](const CargaVale::Item &i) { EXPECT_TRUE(i.despacho.isEmpty()); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        CargaVale::Item item;
        item.articulo = QStringLiteral("M1");
        item.deposito = QStringLiteral("01");
        item.sentido = QStringLiteral("E");
        item.unidades = 3;
        item.bultos = 3;
        c.cambio(item);
        dialogos.olvido();
        const CargaVale::Aceptacion a =
            CargaVale::Acepto(item, kEmisionVale, QString(100, QLatin1Char('N')), kTituloVales);
        EXPECT_EQ(a.aceptado, c.aceptado);
        EXPECT_EQ(a.foco, QString::fromLatin1(c.foco));
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(c.mensaje));
        }
        if (c.despues)
            c.despues(item);
    }
    EXPECT_TRUE(items().isEmpty());
}

// A serial typed into the item dialog's grid is checked as it is stored: its last 15
// characters trimmed, not twice in the grid, and for an exit a unit on file, still in stock and
// in the item's deposit; for a return, a unit that went out. A refused one empties its cell.
TEST_P(ValesProduccionPrueba, CadaSerieTecleadaEnElItemSeControlaAlGuardarse)
{
    ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,COMSALIDA) VALUES "
                           "('S1','N-5','01','000100000007')"));
    ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES "
                           "('S1','N-6','02')"));
    ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,FECSALIDA) VALUES "
                           "('S1','N-7','02','2026-03-01')"));
    const QString noDisponible = QStringLiteral("Número de Serie No Disponible");
    const QString otroDeposito = QStringLiteral("Número de Serie No Disponible para el Deposito.");
    struct Caso
    {
        const char *sentido;
        QString tecleado;
        bool aceptada;
        QString tomada;
        QStringList mensajes;
    };
    const std::vector<Caso> casos{
        {"S", QStringLiteral("N-2"), true, QStringLiteral("N-2"), {}},
        {"S",
         QStringLiteral("XXXXX") + QString(12, u' ') + QStringLiteral("N-3"),
         true,
         QStringLiteral("N-3"),
         {}},
        {"S", QStringLiteral("   "), true, QString(), {}},
        {"S",
         QStringLiteral("N-1"),
         false,
         QString(),
         {QStringLiteral("Número de Serie Duplicado")}},
        {"S",
         QStringLiteral("N-9"),
         false,
         QString(),
         {QStringLiteral("Número de Serie Inexistente")}},
        {"S", QStringLiteral("N-5"), false, QString(), {noDisponible}},
        {"S", QStringLiteral("N-6"), false, QString(), {otroDeposito}},
        {"S", QStringLiteral("N-7"), false, QString(), {noDisponible, otroDeposito}},
        {"E",
         QStringLiteral("N-2"),
         false,
         QString(),
         {QStringLiteral("Número de Serie No Vendido/Salido")}},
        {"E", QStringLiteral("N-5"), true, QStringLiteral("N-5"), {}},
        {"E", QStringLiteral("N-7"), true, QStringLiteral("N-7"), {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.sentido) + " [" + c.tecleado.toStdString() + "]");
        CargaVale::Item item;
        item.articulo = QStringLiteral("S1");
        item.deposito = QStringLiteral("01");
        item.sentido = QString::fromLatin1(c.sentido);
        ArregloLineas series(CargaVale::kFilasSeries, CargaVale::kColumnasSeries);
        series(0, 0) = QStringLiteral("N-1");
        series(1, 2) = QStringLiteral("viejo");
        QString texto = c.tecleado;
        dialogos.olvido();
        EXPECT_EQ(CargaVale::ControloCeldaSerie(series, 1, 2, texto, item, kTituloVales),
                  c.aceptada);
        EXPECT_EQ(texto, c.tomada);
        EXPECT_EQ(series(1, 2), c.tomada);
        EXPECT_EQ(series(0, 0), QStringLiteral("N-1"));
        QStringList mostrados;
        for (const auto &m : dialogos.mostrados())
            mostrados << m.texto;
        EXPECT_EQ(mostrados, c.mensajes);
    }
}

// The serial lookup is asked for the units the item may take, and its serials fill the grid from
// the current cell on, across and then down, each checked as if typed: a refused one leaves its
// cell to the next.
TEST_P(ValesProduccionPrueba, LasSeriesElegidasLlenanLaGrillaDesdeLaCeldaActual)
{
    CargaVale::Item item;
    item.articulo = QStringLiteral("S1");
    item.deposito = QStringLiteral("01");
    EXPECT_EQ(CargaVale::PedidoSeries(item),
              QStringLiteral("SF") + QStringLiteral("S1").leftJustified(20) + QStringLiteral("01"));
    item.sentido = QStringLiteral("E");
    EXPECT_EQ(CargaVale::PedidoSeries(item),
              QStringLiteral("EF") + QStringLiteral("S1").leftJustified(20));
    item.sentido = QStringLiteral("S");

    ArregloLineas series(CargaVale::kFilasSeries, CargaVale::kColumnasSeries);
    QString respuesta;
    for (const char *n : {"N-1", "N-9", "N-2", "N-1", "N-3"})
        respuesta += QString::fromLatin1(n).leftJustified(15);
    int fila = 0;
    int columna = 3;
    CargaVale::RepartoSeries(series, respuesta, fila, columna, item, kTituloVales);
    EXPECT_EQ(series(0, 3), QStringLiteral("N-1"));
    EXPECT_EQ(series(1, 0), QStringLiteral("N-2"));
    EXPECT_EQ(series(1, 1), QStringLiteral("N-3"));
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(columna, 2);
    EXPECT_EQ(dialogos.mostrados().size(), 2) << "the unknown serial and the repeated one";
}

TMOX_MOTORES_DE_PRUEBA(ValesProduccionPrueba);

} // namespace

namespace {

class CarreraDeVales : public ValesProduccionPrueba
{
};

// Two workstations issue slips of one order and material at once: every slip is posted under a
// number of its own, and the order's used quantities and the stock are the sums of them all.
TEST_P(CarreraDeVales, DosPuestosSumanTodoSinRepetirNumeros)
{
    constexpr int kPorPuesto = 60;
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("emisor_vales_de_prueba")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QString::number(kPorPuesto)});
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(600000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(DISTINCT NROCOMP) FROM ITCABEZA WHERE "
                                    "CODMOV='VS'")),
              2 * kPorPuesto);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE CODMOV='VS'")),
              2 * kPorPuesto);
    EXPECT_EQ(usado(QStringLiteral("0001")), QStringLiteral("%1/%1").arg(2 * 2 * kPorPuesto));
    EXPECT_EQ(usado(QStringLiteral("0000")), QStringLiteral("0/%1").arg(2 * kPorPuesto));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("M1"), QStringLiteral("01")), -2 * 2 * kPorPuesto);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), 0);
}

TMOX_MOTORES_DE_PRUEBA(CarreraDeVales);

} // namespace

namespace {

// Another workstation's sale locks its articles in the database's order, as the sale and the
// supplier posting take theirs, and moves the stock of M1 and then of M2, while a slip whose rows
// (or a kit's composition) post M2 and then M1 is written. A slip that changes no cost writes no
// article row, only stock: it takes its articles in that order before its first row all the
// same, so it waits for the sale instead of holding M2's stock against it, and both are
// recorded. The slip's connection looks for a cycle only much later, so that a cycle would
// refuse the sale. Only a server that holds row locks lets two transactions wait for each
// other: SQLite's transaction holds the whole database from its begin.
class InterbloqueoDeVales : public ValesProduccionPrueba
{
protected:
    // The slip of the code with a row of M2 and then one of M1, five units each.
    bool graboVale(const QString &cod)
    {
        Vale v = vale(cod, 10);
        for (const char *articulo : {"M2", "M1"})
            v.filas.push_back(FilaVale{QStringLiteral("0001"),
                                       {},
                                       QLatin1String(articulo),
                                       {},
                                       QStringLiteral("01"),
                                       0,
                                       0,
                                       5,
                                       5,
                                       0,
                                       {},
                                       {},
                                       {},
                                       {}});
        VP::Grabacion g(servicios());
        return g.Acepto(v, kTituloVales) == VP::Fin::Grabada;
    }
    // Five kits sold, composed of one M2 and then one M1 each, in the sale's transaction; its
    // slips number in branch 0002, apart from those the service gives.
    bool vendoKits()
    {
        DatosGenerales.SalidaKit = QStringLiteral("VS");
        DatosGenerales.EntradaKit = QStringLiteral("VE");
        ClsItcabeza factura;
        factura.setConexionActiva(*ConexionGestion);
        factura.setFECEMISION(kEmisionVale);
        factura.setNROCOMP(QStringLiteral("000200000123"));
        ClsItitems item;
        item.setConexionActiva(*ConexionGestion);
        item.setFECEMISION(kEmisionVale);
        item.setARTICULO(QStringLiteral("KT"));
        item.setREGISTRO(QStringLiteral("01"));
        item.setES(QStringLiteral("S"));
        item.setBULTOS(5);
        item.setUNIDADES(5);
        Transaccion t(Gestion());
        return t.Iniciada() && RutinasDorsel::GeneroValeProduccion(factura, item) && t.commit();
    }
};

TEST_P(InterbloqueoDeVales, UnValeYUnaVentaDeLosMismosArticulosSeGrabanAmbos)
{
    articulo(QStringLiteral("KT"), "N");
    ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) VALUES "
                           "('KT','M2',1,1)"));
    ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) VALUES "
                           "('KT','M1',1,2)"));
    for (const char *articulo : {"M1", "M2"})
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('%1','01','0','0',100,0)")
                    .arg(QLatin1String(articulo)));
    ASSERT_TRUE(QSqlQuery(ConexionGestion->ConexionActiva())
                    .exec(QStringLiteral("SET deadlock_timeout = '30s'")));
    const auto restauro = qScopeGuard([] {
        QSqlQuery(ConexionGestion->ConexionActiva()).exec(QStringLiteral("RESET deadlock_timeout"));
    });
    const auto vendo = [](clsConexion &otra, const char *articulo) {
        return otra.Execute(QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES - 1 WHERE "
                                           "ARTICULO = ? AND DEPOSITO = '01'"),
                            {QLatin1String(articulo)});
    };
    const struct
    {
        const char *operacion;
        std::function<bool()> hago;
        double stock; // of M1 and M2 in deposit 01 afterwards
    } vueltas[] = {
        {"an exit slip", [this] { return graboVale(QStringLiteral("VS")); }, 94},
        {"a transfer", [this] { return graboVale(QStringLiteral("VT")); }, 88},
        {"the slips of a kit sold", [this] { return vendoKits(); }, 82},
    };
    for (const auto &v : vueltas) {
        SCOPED_TRACE(v.operacion);
        Bloqueador venta(
            *base, *ConexionGestion,
            [&vendo](clsConexion &otra) {
                return QSqlQuery(otra.ConexionActiva())
                           .exec(QStringLiteral("SET LOCAL deadlock_timeout = '10ms'")) &&
                       otra.Execute(QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE NUMERO IN "
                                                   "('M1', 'M2') ORDER BY NUMERO FOR UPDATE")) &&
                       vendo(otra, "M1");
            },
            [&vendo](clsConexion &otra) { return vendo(otra, "M2"); });
        ASSERT_TRUE(venta.bloquea());
        EXPECT_TRUE(v.hago());
        EXPECT_TRUE(venta.confirmo()) << "the sale was refused";
        for (const char *articulo : {"M1", "M2"})
            EXPECT_DOUBLE_EQ(stock(QLatin1String(articulo), QStringLiteral("01")), v.stock)
                << articulo << ": five units of the slip and one of the sale";
    }
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("M1"), QStringLiteral("05")), 5)
        << "the transfer brings its units into the order's deposit";
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("KT"), QStringLiteral("01")), 5);
}

INSTANTIATE_TEST_SUITE_P(, InterbloqueoDeVales, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

} // namespace

namespace {

class VentanaVales : public ValesProduccionPrueba
{
protected:
    void SetUp() override
    {
        ValesProduccionPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
        DirectorioEmpresaActual = base->carpeta();
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("CENTRAL"));
        filaTablas(QStringLiteral("SI15105"), QStringLiteral("PRODUCCION"));
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("CASA CENTRAL"));
        // Order 2 makes 10 of PROD in deposit 05 from two plain materials.
        orden(QStringLiteral("0000"), QStringLiteral("PROD"), 10, QStringLiteral("00000002"));
        orden(QStringLiteral("0001"), QStringLiteral("M1"), 20, QStringLiteral("00000002"));
        orden(QStringLiteral("0002"), QStringLiteral("M2"), 5, QStringLiteral("00000002"));
        for (const char *a : {"M1", "M2"})
            ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,"
                                   "UNIDADES,BULTOS) VALUES ('%1','01','0','0',100,0)")
                        .arg(QString::fromLatin1(a)));
    }
    void TearDown() override
    {
        DirectorioEmpresaActual.clear();
        PerfilUsuario.clear();
        ValesProduccionPrueba::TearDown();
    }
    void encabezado(FRMValesMovimientos &v, const QString &codigo)
    {
        qobject_cast<QLineEdit *>(v.Control(QStringLiteral("TXTNumero")))
            ->setText(QStringLiteral("2"));
        ASSERT_TRUE(v.LeoOrdenProduccion(true));
        qobject_cast<ComboMultiColumna *>(v.Control(QStringLiteral("COMCodigo")))->setValor(codigo);
        qobject_cast<ComboMultiColumna *>(v.Control(QStringLiteral("COMSucursal")))
            ->setValor(QStringLiteral("0001"));
    }
};

// The slip window reads the order, refuses the items tab until the heading passes, loads the
// order's materials through the item dialog accepting each by itself, and posts the slip under
// the number the numbering gives; the window is cleared for the next.
TEST_P(VentanaVales, ElValeSeCargaDeLaOrdenYSeGrabaDesdeLaVentana)
{
    FRMValesMovimientos v(false);
    v.show();
    VP::Servicios s = servicios();
    v.setServicios(s);
    encabezado(v, QStringLiteral("VS"));
    EXPECT_EQ(qobject_cast<QLabel *>(v.Control(QStringLiteral("LBLProducto")))->text(),
              QStringLiteral("PROD Composición"));
    EXPECT_EQ(qobject_cast<QLabel *>(v.Control(QStringLiteral("LBLDeposito")))->text(),
              QStringLiteral("05 PRODUCCION"));
    // Nothing is proposed for an order already produced: the tab is refused.
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADO=10 WHERE NUMERO='00000002' AND "
                           "ITEM='0000'"));
    ASSERT_TRUE(v.LeoOrdenProduccion(true));
    dialogos.olvido();
    v.Pestanias()->setCurrentIndex(1);
    EXPECT_EQ(v.Pestanias()->currentIndex(), 0);
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("La cantidad a producir no puede ser menor o igual a cero."));
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADO=0 WHERE NUMERO='00000002'"));
    ASSERT_TRUE(v.LeoOrdenProduccion(true));
    qobject_cast<EditNumero *>(v.Control(QStringLiteral("TXTProducida")))->setValor(5);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Pestanias()->setCurrentIndex(1);
    ASSERT_EQ(v.Modo(), 1);
    ASSERT_EQ(v.Vale().filas.size(), 2u);
    EXPECT_EQ(v.Tabla()->Texto(0, 1), QStringLiteral("M1"));
    EXPECT_EQ(v.Tabla()->Texto(0, 6), RutinasGenerales::FormateoNumero(10, 2));
    EXPECT_EQ(v.Tabla()->Texto(1, 6), RutinasGenerales::FormateoNumero(2.5, 2));
    v.Acepto();
    EXPECT_EQ(v.Modo(), 0);
    EXPECT_EQ(items(), (QStringList{"0001:M1:S:01:10", "0002:M2:S:01:2"}));
    EXPECT_EQ(numero(QStringLiteral("SELECT UTILIZADOP FROM ORDPROD WHERE NUMERO='00000002' AND "
                                    "ITEM='0000'")),
              5);
    EXPECT_TRUE(
        qobject_cast<QLineEdit *>(v.Control(QStringLiteral("TXTNumero")))->text().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// The transfer window: a code that fixes the exit deposit locks it, and every material goes out
// of it and into the order's deposit.
TEST_P(VentanaVales, LaTransferenciaDesdeLaVentanaSacaYEntraCadaMaterial)
{
    codigo(QStringLiteral("VF"), 'T', QStringLiteral("01"));
    FRMValesMovimientos v(true);
    v.show();
    v.setServicios(servicios());
    encabezado(v, QStringLiteral("VF"));
    EXPECT_FALSE(v.Control(QStringLiteral("COMDeposito"))->isEnabled());
    qobject_cast<EditNumero *>(v.Control(QStringLiteral("TXTProducida")))->setValor(10);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(v.EntroItems());
    v.Acepto();
    EXPECT_EQ(items(), (QStringList{"0001:M1:S:01:20", "0002:M1:E:05:20", "0003:M2:S:01:5",
                                    "0004:M2:E:05:5"}));
    EXPECT_TRUE(finales.isEmpty());
}

// A right click in the order number opens the production order lookup, which lists each order
// once by its header; the order chosen is read as if typed, a closed one refused there, and a
// lookup closed without a choice leaves the field as it was.
TEST_P(VentanaVales, ElClicDerechoEnLaOrdenLaEligeDeLaConsultaComoSiSeTecleara)
{
    Ventanas::Registro(QStringLiteral("FRMConsultaOrdProd"),
                       [](QWidget *padre) -> QWidget * { return new FRMConsultaOrdProd(padre); });
    const auto retiro = qScopeGuard([] { Ventanas::Retiro(QStringLiteral("FRMConsultaOrdProd")); });
    // The user's view options show every order, approved or not.
    ConsultaOrdenesProduccion::Vista{false, false, false}.Grabo();
    FRMValesMovimientos v(false);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    auto *numero = qobject_cast<QLineEdit *>(v.Control(QStringLiteral("TXTNumero")));
    // The lookup's rows, then the answer: the order given, or none.
    QStringList listadas;
    const auto eligo = [&listadas, numero](const QString &orden) {
        alMostrarse<FRMConsultaOrdProd>([&listadas, orden](FRMConsultaOrdProd *c) {
            listadas.clear();
            for (int f = 0; f < c->Tabla()->Modelo()->rowCount(); ++f)
                listadas << c->Tabla()->Texto(f, 0);
            if (orden.isEmpty()) {
                c->reject();
                return;
            }
            c->Tabla()->VoyAFila(int(listadas.indexOf(orden)));
            QTest::keyClick(c->Tabla()->Vista(), Qt::Key_Return);
        });
        QTest::mousePress(numero, Qt::RightButton);
    };

    eligo({});
    EXPECT_EQ(listadas, (QStringList{"00000001", "00000002"}));
    EXPECT_TRUE(numero->text().isEmpty());
    EXPECT_TRUE(CodigoConsulta.isEmpty());

    eligo(QStringLiteral("00000002"));
    EXPECT_EQ(numero->text(), QStringLiteral("00000002"));
    EXPECT_EQ(qobject_cast<QLabel *>(v.Control(QStringLiteral("LBLProducto")))->text(),
              QStringLiteral("PROD Composición"));
    EXPECT_EQ(qobject_cast<EditNumero *>(v.Control(QStringLiteral("TXTProducida")))->Valor(), 10);
    EXPECT_NE(v.focusWidget(), numero) << "the order read moves the focus on";
    EXPECT_TRUE(CodigoConsulta.isEmpty()) << "the answer taken is not left for another window";

    ejecuto(QStringLiteral("UPDATE ORDPROD SET FECCIERRE='2026-04-20' WHERE NUMERO='00000001'"));
    numero->setFocus();
    dialogos.olvido();
    eligo(QStringLiteral("00000001"));
    EXPECT_EQ(numero->text(), QStringLiteral("00000001"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("La orden de producción esta cerrada"));
    EXPECT_EQ(v.focusWidget(), numero);
}

// The items grid: the main window's menu offers new on a row without an article and modify and
// delete on one with it, each doing what its key does; a letter moves to the next row starting
// with it; the grid toolkit's menu, with Shift, saves the user's layout, which the next window
// opens with.
TEST_P(VentanaVales, LaGrillaDeItemsOfreceSuMenuBuscaPorInicialYGuardaSuDisenio)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    QTemporaryDir registro;
    qputenv("TMOX_REGISTRO", registro.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
    const auto sinRegistro = qScopeGuard([] { qunsetenv("TMOX_REGISTRO"); });
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    const int ancho = 3000;
    int disenado = 0;
    {
        FRMValesMovimientos v(false);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        QList<int> abiertas;
        v.setDialogoItem([&abiertas](CargaVale::Item &item, bool automatico) {
            if (!automatico)
                abiertas << item.fila;
            if (item.fila == -1)
                item.articulo = QStringLiteral("M1");
            return true;
        });
        encabezado(v, QStringLiteral("VS"));
        dialogos.respondo(Dialogos::Respuesta::Si);
        ASSERT_TRUE(v.EntroItems());
        ASSERT_EQ(v.Vale().filas.size(), 2u);
        GrillaArreglo *grilla = v.Tabla();
        const auto eligo = [&](int fila, const QString &item) {
            grilla->setFilaActual(fila);
            QStringList vistos;
            QTimer::singleShot(0, menu, [&] {
                for (QAction *a : menu->actions())
                    if (a->isVisible() && !a->isSeparator())
                        vistos << a->text();
                for (QAction *a : menu->actions())
                    if (a->text() == item)
                        a->trigger();
                menu->close();
            });
            QTest::mouseClick(
                grilla->Vista()->viewport(), Qt::RightButton, {},
                grilla->Vista()->visualRect(grilla->Vista()->currentIndex()).center());
            return vistos;
        };
        EXPECT_EQ(eligo(0, QStringLiteral("Modificar")), (QStringList{"Eliminar", "Modificar"}));
        EXPECT_EQ(eligo(5, QStringLiteral("Nuevo")), QStringList{"Nuevo"});
        EXPECT_EQ(abiertas, (QList<int>{0, -1}));
        EXPECT_EQ(v.Vale().filas.size(), 3u);
        dialogos.respondo(Dialogos::Respuesta::Si);
        eligo(1, QStringLiteral("Eliminar"));
        EXPECT_EQ(v.Vale().filas[1].cantidad, 0);
        EXPECT_EQ(v.Vale().filas[1].articulo, QStringLiteral("M2"));

        grilla->setCeldaActual(0, 1);
        QTest::keyClick(grilla->Vista(), Qt::Key_M);
        EXPECT_EQ(grilla->FilaActual(), 1);
        QTest::keyClick(grilla->Vista(), Qt::Key_M);
        EXPECT_EQ(grilla->FilaActual(), 2) << "the row added by hand holds M1";
        QTest::keyClick(grilla->Vista(), Qt::Key_M);
        EXPECT_EQ(grilla->FilaActual(), 2) << "no later row starts with it";

        disenado = grilla->Columna(1).Width;
        ASSERT_NE(disenado, ancho);
        GuardoAnchoDesdeSuMenu(*grilla, 1, ancho, QStringLiteral("Vale Movimiento Items"), dialogos,
                               Qt::ShiftModifier);
    }
    FRMValesMovimientos otra(false);
    EXPECT_EQ(otra.Tabla()->Columna(1).Width, ancho);
}

// A lookup the item dialog opens by its form name, standing in for it: it records what it was
// asked and answers as the test says.
Ventanas::Fabrica ConsultaDeVale(QStringList &pedidos, const QString &respuesta)
{
    return [&pedidos, respuesta](QWidget *padre) -> QWidget * {
        pedidos << CodigoConsulta;
        CodigoConsulta = respuesta;
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    };
}

// The item dialog: a material chosen from the article lookup is read as if typed, packages left
// give units by the article's presentation and open the calculator, a dispatch and lot chosen
// from their lookup fill both fields, an empty dispatch entered is proposed the one that holds the
// exit's units, a serial typed into the grid is checked as it is stored, and the serial lookup is
// asked for the units in the item's deposit, its answer placed from the current cell.
TEST_P(VentanaVales, ElDialogoDelItemTomaLoQueEligenSusConsultasYControlaCadaSerie)
{
    filaTablas(QStringLiteral("SI011CJ"),
               QStringLiteral("CAJA").leftJustified(20) + QStringLiteral("12").rightJustified(8));
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    a.setNUMERO(QStringLiteral("D2"));
    a.setDESCRIP(QStringLiteral("EN CAJAS"));
    a.setPRESVENTA(QStringLiteral("CJ"));
    a.setDESPACHO(QStringLiteral("S"));
    a.setPARTIDA(QStringLiteral("S"));
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA) VALUES "
                           "('D2','DSP-1','LOTE-1')"));
    QStringList articulos, despachos, series;
    Ventanas::Registro(QStringLiteral("FRMConsultaArticulos"),
                       ConsultaDeVale(articulos, QStringLiteral("D2")));
    Ventanas::Registro(QStringLiteral("FRMConsDespachos"),
                       ConsultaDeVale(despachos, QStringLiteral("D2").leftJustified(20) +
                                                     QStringLiteral("DSP-1").leftJustified(12) +
                                                     QStringLiteral("LOTE-1").leftJustified(12)));
    Ventanas::Registro(QStringLiteral("FRMConsVarias"),
                       ConsultaDeVale(series, QStringLiteral("N-9").leftJustified(15) +
                                                  QStringLiteral("N-3").leftJustified(15)));
    const auto retiro = qScopeGuard([] {
        for (const char *forma : {"FRMConsultaArticulos", "FRMConsDespachos", "FRMConsVarias"})
            Ventanas::Retiro(QString::fromLatin1(forma));
    });
    const auto texto = [](FRMArtValCarga &d, const char *nombre) {
        return qobject_cast<QLineEdit *>(d.Control(QString::fromLatin1(nombre)))->text().trimmed();
    };
    {
        CargaVale::Item item;
        item.deposito = QStringLiteral("01");
        FRMArtValCarga d(item, kEmisionVale, false);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::mousePress(d.Control(QStringLiteral("TXTArticulo")), Qt::RightButton);
        EXPECT_EQ(articulos, QStringList{QString()});
        EXPECT_EQ(texto(d, "TXTArticulo"), QStringLiteral("D2"));
        EXPECT_EQ(texto(d, "TXTDescripcion"), QStringLiteral("EN CAJAS"));
        // Back from the lookup, the dialog takes the keyboard again.
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto *bultos = qobject_cast<EditNumero *>(d.Control(QStringLiteral("TXTBultos")));
        bultos->setFocus();
        bultos->setValor(3);
        d.Control(QStringLiteral("COMDeposito"))->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&d] {
            return qobject_cast<EditNumero *>(d.Control(QStringLiteral("TXTUtilizar")))->Valor() ==
                   36;
        }));
        QTest::mousePress(d.Control(QStringLiteral("TXTPartida")), Qt::RightButton);
        EXPECT_EQ(despachos,
                  QStringList{QStringLiteral("D2").leftJustified(20) + QStringLiteral("01S")});
        EXPECT_EQ(texto(d, "TXTDespacho"), QStringLiteral("DSP-1"));
        EXPECT_EQ(texto(d, "TXTPartida"), QStringLiteral("LOTE-1"));
        // A right click in the packages opens the calculator.
        ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
        QTest::mouseClick(bultos, Qt::RightButton);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QFile::exists(calculadora.carpeta() + QStringLiteral("/argumentos")); },
            30000));
    }
    {
        // An exit of 12 entering its empty dispatch: the earliest expiry that holds them all.
        ejecuto(QStringLiteral("UPDATE DESPACHO SET FECHAVTO='2026-08-01' WHERE ARTICULO='D2'"));
        ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,FECHAVTO) VALUES "
                               "('D2','DSP-2','LOTE-2','2026-07-01')"));
        for (const auto &[despacho, partida, unidades] :
             {std::tuple{"DSP-1", "LOTE-1", 30}, std::tuple{"DSP-2", "LOTE-2", 5}})
            ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,"
                                   "UNIDADES,BULTOS) VALUES ('D2','01','%1','%2',%3,0)")
                        .arg(QString::fromLatin1(despacho), QString::fromLatin1(partida))
                        .arg(unidades));
        CargaVale::Item item;
        item.articulo = QStringLiteral("D2");
        item.deposito = QStringLiteral("01");
        item.unidades = 12;
        item.bultos = 1;
        FRMArtValCarga d(item, kEmisionVale, false);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.Control(QStringLiteral("TXTDespacho"))->setFocus();
        EXPECT_EQ(texto(d, "TXTDespacho"), QStringLiteral("DSP-1"));
        EXPECT_EQ(texto(d, "TXTPartida"), QStringLiteral("LOTE-1"));
    }
    CargaVale::Item item;
    item.articulo = QStringLiteral("S1");
    item.deposito = QStringLiteral("01");
    item.series = {QStringLiteral("N-1")};
    FRMArtValCarga d(item, kEmisionVale, false);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QAbstractItemModel *modelo = d.Series()->Vista()->model();
    dialogos.olvido();
    EXPECT_FALSE(modelo->setData(modelo->index(0, 1), QStringLiteral("N-1")));
    EXPECT_TRUE(modelo->setData(modelo->index(0, 1), QStringLiteral("N-2")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Número de Serie Duplicado"));
    EXPECT_EQ(d.Series()->Texto(0, 1), QStringLiteral("N-2"));
    d.Series()->setCeldaActual(0, 2);
    dialogos.olvido();
    QTest::mouseClick(d.Series()->Vista()->viewport(), Qt::RightButton, {},
                      d.Series()->Vista()->visualRect(modelo->index(0, 2)).center());
    EXPECT_EQ(series, QStringList{QStringLiteral("SF") + QStringLiteral("S1").leftJustified(20) +
                                  QStringLiteral("01")});
    EXPECT_EQ(dialogos.mostrados().size(), 1) << "N-9 is no unit of the article";
    EXPECT_EQ(d.Series()->Texto(0, 2), QStringLiteral("N-3"));
    // Typed longer than a serial, the cell keeps its last 15 characters, trimmed.
    const QString tecleado =
        QString(12, QLatin1Char('X')) + QStringLiteral("N-4").leftJustified(15);
    EXPECT_TRUE(modelo->setData(modelo->index(0, 3), tecleado));
    EXPECT_EQ(d.Series()->Texto(0, 3), QStringLiteral("N-4"));
}

// The dispatch and lot proposed as the dispatch field takes the focus follow the item's own
// entry/exit flag: an exit takes the earliest expiry that holds it all, an entry (with no
// voucher it comes back from) is proposed nothing, and the item keeps its flag.
TEST_P(VentanaVales, LaPropuestaDeDespachoSigueElSentidoDelItem)
{
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    a.setNUMERO(QStringLiteral("D3"));
    a.setDESCRIP(QStringLiteral("CON LOTES"));
    a.setDESPACHO(QStringLiteral("S"));
    a.setPARTIDA(QStringLiteral("S"));
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    for (const auto &[despacho, partida, vence, unidades] :
         {std::tuple{"DSP-1", "LOTE-1", "2026-08-01", 30},
          std::tuple{"DSP-2", "LOTE-2", "2026-07-01", 20}}) {
        ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,FECHAVTO) VALUES "
                               "('D3','%1','%2','%3')")
                    .arg(QLatin1String(despacho), QLatin1String(partida), QLatin1String(vence)));
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('D3','01','%1','%2',%3,0)")
                    .arg(QLatin1String(despacho), QLatin1String(partida))
                    .arg(unidades));
    }
    for (const auto &[sentido, despacho, partida] :
         {std::tuple{"S", "DSP-2", "LOTE-2"}, std::tuple{"E", "", ""}}) {
        SCOPED_TRACE(sentido);
        CargaVale::Item item;
        item.articulo = QStringLiteral("D3");
        item.deposito = QStringLiteral("01");
        item.sentido = QLatin1String(sentido);
        item.unidades = 12;
        FRMArtValCarga d(item, kEmisionVale, false);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.Control(QStringLiteral("TXTDespacho"))->setFocus();
        const auto texto = [&d](const char *nombre) {
            return qobject_cast<QLineEdit *>(d.Control(QString::fromLatin1(nombre)))
                ->text()
                .trimmed();
        };
        EXPECT_EQ(texto("TXTDespacho"), QLatin1String(despacho));
        EXPECT_EQ(texto("TXTPartida"), QLatin1String(partida));
        EXPECT_EQ(item.sentido, QLatin1String(sentido));
    }
}

TMOX_MOTORES_DE_PRUEBA(VentanaVales);

} // namespace
