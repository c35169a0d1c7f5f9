// The requests for quotation on SQLite and on PostgreSQL: one request per supplier (and sector
// in installation GISP) numbered in turn with every line stamped, grouped lines summed, a
// cancel between requests, a supplier that cannot be read, a line another run stamped meanwhile,
// a request longer than a thousand lines; their print on a direct printer whose port the test
// reads, with "Transporte" between sheets and each item counted once, and the copies mailed to
// the supplier's "PC" addresses whole.

#include "CorreoDeVentas.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmisionPedidosCotizacion.h"
#include "EmpresaActual.h"
#include "EmpresaAuditada.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMEmisionPedCotizacion.h"
#include "FilasDeFormato.h"
#include "ImpresionPedidoCotizacion.h"
#include "ImpresorasEstacion.h"
#include "PerfilUsuario.h"
#include "RutasDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using Dialogos::Respuesta;

class PedidosDeCotizacion : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Ferreteria");
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.Sucursal = QStringLiteral("0003");
        PerfilUsuario = QStringLiteral("COMPRAS");
        ImpresorasDePrueba::DefinoMatricial();
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A2','Tuerca')"));
        for (const char *p : {"0000001", "0000002"})
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('%1',"
                                   "'Proveedor %1')")
                        .arg(QLatin1String(p)));
        ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO) VALUES "
                               "('D01','00000001')"));
        // Header: number and supplier's name; item: article, description, units; foot: the
        // packages' and units' totals.
        formato("C", {CampoDeFormato(u'1', 1, "A13", 8), CampoDeFormato(u'1', 10, "A02", 20)});
        formato("I", {CampoDeFormato(u'1', 1, "A01", 3), CampoDeFormato(u'1', 5, "A02", 10),
                      CampoDeFormato(u'1', 16, "N02", 6, u'2')});
        formato("P",
                {CampoDeFormato(u'1', 1, "N01", 6, u'2'), CampoDeFormato(u'1', 8, "N02", 7, u'2')});
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        qunsetenv("TMOX_REGISTRO");
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaAuditada::TearDown();
    }
    void formato(const char *seccion, const QStringList &entradas)
    {
        for (int i = 0; i < entradas.size(); ++i)
            filaTablas(QStringLiteral("SI641K") + QLatin1String(seccion) +
                           QString::number(i + 1).rightJustified(3, u'0'),
                       entradas.at(i));
    }
    // A copy row of "CO" on printer 0 + `impresora` with the item lines a sheet holds, or one
    // by mail.
    void copia(const char *orden, const char *nombre, int items, int copias = 1, bool mail = false,
               char impresora = '1')
    {
        filaTablas(QStringLiteral("SI141CO") + QLatin1String(orden),
                   FilaCodificada({{1, QLatin1String(nombre)},
                                   {17, QStringLiteral("00")},
                                   {19, QString::number(items).rightJustified(2, u'0')},
                                   {21, QStringLiteral("00")},
                                   {23, QString::number(copias)},
                                   {24, QStringLiteral("K")},
                                   {25, QStringLiteral("0")},
                                   {26, QStringLiteral("S")},
                                   {71, mail ? QStringLiteral("S") : QStringLiteral("N")},
                                   {72, QString(QLatin1Char(impresora))}}));
    }
    // A requisition item with its supplier line, assigned on 2026-05-10.
    void linea(const QString &item, const char *proveedor, const char *articulo = "A1",
               double cantidad = 1, const char *sector = "S1", const char *comprador = "COMPRAS")
    {
        ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,PRESENT,"
                               "BULTOS,CANTIDAD,FECVENC,COMPRADOR,SECTOR) VALUES ('D01','00000001',"
                               "'%1','%2','UN',1,%3,'2026-06-01','%4','%5')")
                    .arg(item, QLatin1String(articulo), QString::number(cantidad),
                         QLatin1String(comprador), QLatin1String(sector)));
        ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,PRESENT,"
                               "BULTOS,CANTIDAD,FECASIG,ESTADO) VALUES ('D01','00000001','%1','%2',"
                               "'UN',1,%3,'2026-05-10','N')")
                    .arg(item, QLatin1String(proveedor), QString::number(cantidad)));
    }
    static PedidosCotizacion::Emision emision(bool agrupar = false)
    {
        PedidosCotizacion::Emision e;
        e.desde = {2026, 5, 1};
        e.hasta = {2026, 5, 31};
        e.agrupar = agrupar;
        e.usuario = QStringLiteral("COMPRAS");
        return e;
    }
    // The stamps of the supplier lines, "item/supplier/number", in key order.
    QStringList estampas()
    {
        return columna(QStringLiteral("SELECT ITEM || '/' || PROVEEDOR || '/' || "
                                      "COALESCE(NROPCO,'-') FROM REQPROV ORDER BY ITEM,PROVEEDOR"));
    }
    // The lines the port received while `corrida` ran, without trailing blanks.
    QStringList impreso(const std::function<void()> &corrida)
    {
        ExtremoDelPuerto extremo(m_puerto);
        corrida();
        QStringList lineas;
        for (QString l : LineasDelPuerto(extremo.recibido())) {
            while (l.endsWith(u' '))
                l.chop(1);
            lineas << l;
        }
        while (!lineas.isEmpty() && lineas.last().isEmpty())
            lineas.removeLast();
        return lineas;
    }
    PedidosCotizacion::Final emito(const PedidosCotizacion::Emision &e,
                                   const std::function<bool()> &cancelo = {})
    {
        return PedidosCotizacion::EmitoPedidos(e, cancelo,
                                               [](const PedidosCotizacion::PedidoCotizacion &p) {
                                                   return PedidosCotizacion::ImprimoPedido(p);
                                               });
    }

    std::optional<struct DatosGenerales> m_datos;
    QTemporaryDir m_dir;
    QString m_puerto;
};

// Two suppliers' lines give two requests numbered in turn, every line of each stamped with its
// number and today; another buyer's line and one issued before are left as they are; a second
// run finds nothing to issue.
TEST_P(PedidosDeCotizacion, CadaProveedorRecibeSuPedidoNumeradoYCadaLineaSuNumero)
{
    copia("1", "ORIGINAL", 0);
    linea(QStringLiteral("01"), "0000002");
    linea(QStringLiteral("02"), "0000001");
    linea(QStringLiteral("03"), "0000001", "A2");
    linea(QStringLiteral("04"), "0000001", "A1", 1, "S1", "OTRO");
    linea(QStringLiteral("05"), "0000002");
    ejecuto(QStringLiteral("UPDATE REQPROV SET NROPCO='00000077' WHERE ITEM='05'"));
    const QStringList lineas =
        impreso([&] { EXPECT_EQ(emito(emision()), PedidosCotizacion::Final::Terminado); });
    EXPECT_EQ(estampas(), (QStringList{
                              QStringLiteral("01/0000002/00000002"),
                              QStringLiteral("02/0000001/00000001"),
                              QStringLiteral("03/0000001/00000001"),
                              QStringLiteral("04/0000001/-"),
                              QStringLiteral("05/0000002/00000077"),
                          }));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM REQPROV WHERE FECHAPCO IS NOT NULL AND "
                                     "ITEM<>'05'"))
                  .value(0),
              QStringLiteral("3"));
    EXPECT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^0000000\\d Proveedor"))),
              (QStringList{QStringLiteral("00000001 Proveedor 0000001"),
                           QStringLiteral("00000002 Proveedor 0000002")}));
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Proceso Terminado")));
    dialogos.olvido();
    EXPECT_TRUE(impreso([&] { emito(emision()); }).isEmpty());
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Proceso Terminado")));
}

// Grouped, two items of one article, presentation, buyer and due date print as one line with
// their sum and both lines take the number; ungrouped they print apart. Installation GISP
// issues one request per supplier and sector.
TEST_P(PedidosDeCotizacion, AgruparSumaLosItemsIgualesYGispSeparaPorSector)
{
    copia("1", "ORIGINAL", 0);
    linea(QStringLiteral("01"), "0000001", "A1", 3, "S1");
    linea(QStringLiteral("02"), "0000001", "A1", 4, "S2");
    const std::vector<PedidosCotizacion::PedidoCotizacion> agrupados =
        PedidosCotizacion::ReunoPedidos(emision(true));
    ASSERT_EQ(agrupados.size(), 1u);
    ASSERT_EQ(agrupados[0].lineas.size(), 1u);
    EXPECT_EQ(agrupados[0].lineas[0].cantidad, 7);
    EXPECT_EQ(agrupados[0].lineas[0].lineas.size(), 2u);
    EXPECT_EQ(PedidosCotizacion::ReunoPedidos(emision()).at(0).lineas.size(), 2u);
    DatosGenerales.NMOD = QStringLiteral("GISP");
    EXPECT_EQ(PedidosCotizacion::ReunoPedidos(emision(true)).size(), 2u);
    DatosGenerales.NMOD.clear();
    const QStringList lineas = impreso([&] { emito(emision(true)); });
    EXPECT_EQ(lineas.filter(QStringLiteral("Tornillo")),
              QStringList{QStringLiteral("A1  Tornillo     7,00")});
    EXPECT_EQ(estampas(), (QStringList{QStringLiteral("01/0000001/00000001"),
                                       QStringLiteral("02/0000001/00000001")}));
}

// A cancel confirmed after the first request leaves the second supplier's lines open; a
// supplier that cannot be read gets no request and no number.
TEST_P(PedidosDeCotizacion, UnaCancelacionOUnProveedorIlegibleDejanLasLineasAbiertas)
{
    copia("1", "ORIGINAL", 0);
    linea(QStringLiteral("01"), "0000001");
    linea(QStringLiteral("02"), "0000002");
    linea(QStringLiteral("03"), "0000099");
    int pedidas = 0;
    dialogos.respondo(Respuesta::Si);
    EXPECT_EQ(emito(emision(), [&] { return ++pedidas == 2; }),
              PedidosCotizacion::Final::Interrumpido);
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Proceso Interrumpido")));
    EXPECT_EQ(estampas(),
              (QStringList{QStringLiteral("01/0000001/00000001"), QStringLiteral("02/0000002/-"),
                           QStringLiteral("03/0000099/-")}));
    dialogos.respondo(Respuesta::No);
    pedidas = 0;
    EXPECT_EQ(emito(emision(), [&] { return ++pedidas == 1; }),
              PedidosCotizacion::Final::Terminado);
    EXPECT_EQ(estampas(),
              (QStringList{QStringLiteral("01/0000001/00000001"),
                           QStringLiteral("02/0000002/00000002"), QStringLiteral("03/0000099/-")}));
}

// A line another buyer's run stamped after this run read it: the request is neither numbered
// nor printed, and the other lines of its request stay open.
TEST_P(PedidosDeCotizacion, UnaLineaEstampadaPorOtraCorridaDetieneSuPedido)
{
    copia("1", "ORIGINAL", 0);
    linea(QStringLiteral("01"), "0000001");
    linea(QStringLiteral("02"), "0000001");
    std::vector<PedidosCotizacion::PedidoCotizacion> pedidos =
        PedidosCotizacion::ReunoPedidos(emision());
    ASSERT_EQ(pedidos.size(), 1u);
    ejecuto(QStringLiteral("UPDATE REQPROV SET NROPCO='00000050' WHERE ITEM='02'"));
    EXPECT_FALSE(PedidosCotizacion::EstampoPedido(pedidos[0]));
    EXPECT_TRUE(pedidos[0].numero.isEmpty());
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral(
        "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.")));
    EXPECT_EQ(estampas(),
              (QStringList{QStringLiteral("01/0000001/-"), QStringLiteral("02/0000001/00000050")}));
    // Its number was given back with the rollback: the next request takes it.
    ejecuto(QStringLiteral("UPDATE REQPROV SET NROPCO=NULL WHERE ITEM='02'"));
    pedidos = PedidosCotizacion::ReunoPedidos(emision());
    ASSERT_TRUE(PedidosCotizacion::EstampoPedido(pedidos[0]));
    EXPECT_EQ(pedidos[0].numero, QStringLiteral("00000001"));
}

// Installation QELM: each stamped line gives the supplier a relation row for its article when
// it has none (today, currency "P"), one only however many lines; without copy rows nothing
// prints and the request is numbered and stamped all the same.
TEST_P(PedidosDeCotizacion, EnQelmElProveedorQuedaRelacionadoConElArticulo)
{
    DatosGenerales.NMOD = QStringLiteral("QELM");
    ejecuto(QStringLiteral("INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,MONEDA) VALUES "
                           "('0000001','A1','2025-01-01','D')"));
    linea(QStringLiteral("01"), "0000001", "A1");
    linea(QStringLiteral("02"), "0000001", "A2");
    linea(QStringLiteral("03"), "0000001", "A2");
    EXPECT_TRUE(impreso([&] { emito(emision()); }).isEmpty());
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO || '/' || MONEDA FROM RPAITEMS ORDER BY "
                                     "ARTICULO")),
              (QStringList{QStringLiteral("A1/D"), QStringLiteral("A2/P")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT FECULTCPRA FROM RPAITEMS WHERE ARTICULO='A2'"))
                  .value(0)
                  .left(10),
              QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM REQPROV WHERE NROPCO='00000001'")),
              QStringList{QStringLiteral("3")});
}

// More than a thousand lines of one supplier go out as two requests, each with its number.
TEST_P(PedidosDeCotizacion, MasDeMilLineasSonVariosPedidos)
{
    for (int i = 1; i <= 1001; ++i)
        linea(QString::number(i).rightJustified(4, u'0'), "0000001");
    const std::vector<PedidosCotizacion::PedidoCotizacion> pedidos =
        PedidosCotizacion::ReunoPedidos(emision());
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].lineas.size(), 1000u);
    EXPECT_EQ(pedidos[1].lineas.size(), 1u);
    emito(emision());
    EXPECT_EQ(columna(QStringLiteral("SELECT NROPCO || ':' || COUNT(*) FROM REQPROV GROUP BY "
                                     "NROPCO ORDER BY NROPCO")),
              (QStringList{QStringLiteral("00000001:1000"), QStringLiteral("00000002:1")}));
}

// Ten item lines a sheet hold eight: the ninth item goes to the next sheet after "Transporte"
// at the foot of the first and the head of the second; the foot counts nine items once each.
// A row of no item area prints every item on one sheet. A copy of three prints three times.
TEST_P(PedidosDeCotizacion, UnaHojaLlenaPasaALaSiguienteConTransporte)
{
    for (int i = 1; i <= 9; ++i)
        linea(QStringLiteral("0%1").arg(i), "0000001", "A1", i);
    PedidosCotizacion::PedidoCotizacion p = PedidosCotizacion::ReunoPedidos(emision()).at(0);
    p.numero = QStringLiteral("00000005");
    copia("1", "ORIGINAL", 10);
    QStringList esperadas{QStringLiteral("00000005 Proveedor 0000001")};
    for (int i = 1; i <= 8; ++i)
        esperadas << QStringLiteral("A1  Tornillo    %1,00").arg(i, 2);
    esperadas << QStringLiteral("    Transporte") << QString() << QString()
              << QStringLiteral("00000005 Proveedor 0000001") << QStringLiteral("    Transporte")
              << QStringLiteral("A1  Tornillo     9,00");
    for (int i = 0; i < 8; ++i)
        esperadas << QString();
    esperadas << QStringLiteral("  9,00   45,00");
    QStringList lineas = impreso([&] { EXPECT_TRUE(PedidosCotizacion::ImprimoPedido(p)); });
    EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();

    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141CO%'"));
    copia("1", "ORIGINAL", 0, 3);
    lineas = impreso([&] { EXPECT_TRUE(PedidosCotizacion::ImprimoPedido(p)); });
    EXPECT_EQ(lineas.count(QStringLiteral("00000005 Proveedor 0000001")), 3);
    EXPECT_EQ(lineas.filter(QStringLiteral("Transporte")).size(), 0);
    EXPECT_EQ(lineas.count(QStringLiteral("  9,00   45,00")), 3)
        << lineas.join(u'\n').toStdString();
}

// Two workstations issuing over the same lines at once: each request is issued by one of them
// only, every line stamped once with the number of the one request that holds it.
TEST_P(PedidosDeCotizacion, DosPuestosEmitenCadaLineaUnaSolaVez)
{
    constexpr int kProveedores = 12, kLineas = 5;
    // Past the two suppliers every test has.
    for (int p = 3; p < 3 + kProveedores; ++p) {
        const QByteArray proveedor = QString::number(p).rightJustified(7, u'0').toLatin1();
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('%1','P')")
                    .arg(QLatin1String(proveedor)));
        for (int l = 1; l <= kLineas; ++l)
            linea(QString::number(p * 10 + l).rightJustified(4, u'0'), proveedor.constData());
    }
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_pedidos_cotizacion")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite()});
    QStringList emitidos;
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        emitidos += QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    // One request per supplier however the two shared them, each with its five lines.
    emitidos.sort();
    EXPECT_EQ(emitidos.size(), kProveedores) << emitidos.join(u' ').toStdString();
    EXPECT_EQ(emitidos.filter(QStringLiteral(":5")).size(), kProveedores);
    QStringList enLaBase = columna(QStringLiteral(
        "SELECT NROPCO || ':' || COUNT(*) FROM REQPROV GROUP BY NROPCO ORDER BY NROPCO"));
    EXPECT_EQ(enLaBase, emitidos);
}

// The window: a range upside down is refused with the range check's message and issues
// nothing; then the range, the grouping and the comment lines it was given reach the request.
TEST_P(PedidosDeCotizacion, LaVentanaEmiteElRangoConSusOpciones)
{
    copia("1", "ORIGINAL", 0);
    filaTablas(QStringLiteral("SI641KC003"), CampoDeFormato(u'2', 1, "A20", 20));
    linea(QStringLiteral("01"), "0000001", "A1", 3);
    linea(QStringLiteral("02"), "0000001", "A1", 4);
    FRMEmisionPedCotizacion v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    auto *desde = v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    ASSERT_TRUE(desde && hasta);
    EXPECT_EQ(desde->Valor(), QDate::currentDate());
    desde->setValor({2026, 5, 31});
    hasta->setValor({2026, 5, 1});
    EXPECT_TRUE(impreso([&] { v.Acepto(); }).isEmpty());
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("La Fecha Hasta es Menor a la Desde.")));
    EXPECT_EQ(hasta, QApplication::focusWidget());
    desde->setValor({2026, 5, 1});
    hasta->setValor({2026, 5, 31});
    v.findChild<QCheckBox *>(QStringLiteral("CHKAgrupar"))->setChecked(true);
    v.findChild<QLineEdit *>(QStringLiteral("TXTComentario_1"))->setText(QStringLiteral("Urgente"));
    const QStringList lineas = impreso([&] { v.Acepto(); });
    EXPECT_EQ(lineas.filter(QStringLiteral("Tornillo")),
              QStringList{QStringLiteral("A1  Tornillo     7,00")});
    EXPECT_TRUE(lineas.contains(QStringLiteral("Urgente"))) << lineas.join(u'\n').toStdString();
    EXPECT_EQ(estampas(), (QStringList{QStringLiteral("01/0000001/00000001"),
                                       QStringLiteral("02/0000001/00000001")}));
    EXPECT_FALSE(v.EnProceso());
}

// An item of three lines whose last line falls past the sheet's eight goes on after
// "Transporte" and counts once in the foot.
TEST_P(PedidosDeCotizacion, UnItemPartidoEntreHojasCuentaUnaVez)
{
    filaTablas(QStringLiteral("SI641KI004"), CampoDeFormato(u'2', 1, "A12", 4));
    filaTablas(QStringLiteral("SI641KI005"), CampoDeFormato(u'3', 1, "A13", 8));
    for (int i = 1; i <= 3; ++i)
        linea(QStringLiteral("0%1").arg(i), "0000001", "A1", i);
    PedidosCotizacion::PedidoCotizacion p = PedidosCotizacion::ReunoPedidos(emision()).at(0);
    p.numero = QStringLiteral("00000005");
    copia("1", "ORIGINAL", 10);
    const QStringList lineas = impreso([&] { EXPECT_TRUE(PedidosCotizacion::ImprimoPedido(p)); });
    const QStringList esperadas{QStringLiteral("00000005 Proveedor 0000001"),
                                QStringLiteral("A1  Tornillo     1,00"),
                                QStringLiteral("01"),
                                QStringLiteral("01/06/26"),
                                QStringLiteral("A1  Tornillo     2,00"),
                                QStringLiteral("02"),
                                QStringLiteral("01/06/26"),
                                QStringLiteral("A1  Tornillo     3,00"),
                                QStringLiteral("03"),
                                QStringLiteral("    Transporte"),
                                QString(),
                                QString(),
                                QStringLiteral("00000005 Proveedor 0000001"),
                                QStringLiteral("    Transporte"),
                                QStringLiteral("01/06/26"),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                QStringLiteral("  3,00    6,00")};
    EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();
}

// A printer that does not open stops that request's print with its number taken and its
// lines stamped, and the run asks whether to go on: Yes leaves the next supplier open.
TEST_P(PedidosDeCotizacion, UnaImpresoraQueNoAbrePreguntaSiSeCancela)
{
    copia("1", "ORIGINAL", 0, 1, false, '9');
    linea(QStringLiteral("01"), "0000001");
    linea(QStringLiteral("02"), "0000002");
    dialogos.respondo(Respuesta::Aceptar); // the printer not enabled here
    dialogos.respondo(Respuesta::Si);
    EXPECT_EQ(emito(emision()), PedidosCotizacion::Final::Interrumpido)
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos.textos().contains(
        QString::fromUtf8("Está seguro que desea cancelar el listado ?")));
    EXPECT_EQ(estampas(),
              (QStringList{QStringLiteral("01/0000001/00000001"), QStringLiteral("02/0000002/-")}));
}

// Installation SULD prints after each item the texts kept for the supplier and the item's
// requisition, with the sheet's check.
TEST_P(PedidosDeCotizacion, EnSuldCadaItemLlevaSusTextos)
{
    DatosGenerales.NMOD = QStringLiteral("SULD");
    ejecuto(QStringLiteral("INSERT INTO SULD (TIPO,PROVEEDOR,ORDENCOMPRA,ITEM,TEXTO01,TEXTO02) "
                           "VALUES ('C','0000001','00000001','02','Rosca fina','Acero')"));
    for (int i = 1; i <= 2; ++i)
        linea(QStringLiteral("0%1").arg(i), "0000001", "A1", i);
    PedidosCotizacion::PedidoCotizacion p = PedidosCotizacion::ReunoPedidos(emision()).at(0);
    p.numero = QStringLiteral("00000005");
    copia("1", "ORIGINAL", 0);
    const QStringList lineas = impreso([&] { EXPECT_TRUE(PedidosCotizacion::ImprimoPedido(p)); });
    EXPECT_EQ(lineas.mid(1, 4),
              (QStringList{QStringLiteral("A1  Tornillo     1,00"),
                           QStringLiteral("A1  Tornillo     2,00"),
                           QStringLiteral("    Rosca fina"), QStringLiteral("    Acero")}))
        << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("  2,00    3,00")));
}

// The company with the user's mail server: a local SMTP server that keeps what it receives.
class CopiasPorMailPedidos : public ConCorreoDeVentas<PedidosDeCotizacion>
{
};

// A copy marked for mail goes only to the supplier's "PC" addresses, never to paper, with every
// one of its 600 item lines; a supplier without one is mailed nothing.
TEST_P(CopiasPorMailPedidos, LaCopiaPorMailVaALasDireccionesPCConTodasSusLineas)
{
    copia("1", "PEDIDO", 0, 1, true);
    for (int i = 1; i <= 600; ++i)
        linea(QString::number(i).rightJustified(4, u'0'), "0000001");
    linea(QStringLiteral("0601"), "0000002");
    ejecuto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                           "('0000001','PC','cotiza@proveedor.com')"));
    ejecuto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                           "('0000001','OC','ordenes@proveedor.com')"));
    ejecuto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                           "('0000002','OC','ordenes@otro.com')"));
    PedidosCotizacion::Emision e = emision();
    e.usuario = QStringLiteral("VENTAS");
    ejecuto(QStringLiteral("UPDATE REQITEMS SET COMPRADOR='VENTAS'"));
    const QStringList papel = impreso([&] { emito(e); });
    EXPECT_TRUE(papel.isEmpty()) << papel.join(u'\n').toStdString();
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    const QString texto = recibidos.first()[QStringLiteral("texto")].toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Subject: PEDIDO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("cotiza@proveedor.com")));
    EXPECT_FALSE(texto.contains(QStringLiteral("ordenes@")));
    const QString cuerpo = recibidos.first()[QStringLiteral("cuerpo")].toString();
    EXPECT_EQ(cuerpo.count(QStringLiteral("A1  Tornillo     1,00")), 600);
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("600,00  600,00")));
    // Both requests were stamped all the same.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM REQPROV WHERE NROPCO IS NULL")).value(0),
              QStringLiteral("0"));
}

TMOX_MOTORES_DE_PRUEBA(PedidosDeCotizacion);
TMOX_MOTORES_DE_PRUEBA(CopiasPorMailPedidos);

} // namespace
