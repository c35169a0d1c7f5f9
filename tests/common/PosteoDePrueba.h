#pragma once

// A company for the stock tests: general data with two decimals everywhere, and small builders
// of articles, stock rows and goods-voucher items written through their record classes.

#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "Conexiones.h"
#include "DatosGeneralesDePrueba.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"
#include "RutinasDorselStock.h"

#include <QMap>

#include <memory>

class PosteoDePrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        filaGeneral({});
        ItemsComprobante.clear();
    }
    void TearDown() override
    {
        ItemsComprobante.clear();
        LimpioDatosGenerales();
        EmpresaDePrueba::TearDown();
    }

    // Row "SI00106" with two decimals for prices, amounts, quantities and packages, and the
    // characters given at their positions.
    void filaGeneral(const QMap<int, QChar> &posiciones)
    {
        QString f(100, QLatin1Char(' '));
        for (int p : {18, 21, 22, 23, 24})
            f[p - 1] = QLatin1Char('2');
        for (auto it = posiciones.begin(); it != posiciones.end(); ++it)
            f[it.key() - 1] = it.value();
        GraboDatosGenerales(QStringLiteral("06"), f);
    }

    void articulo(const QString &numero, const QMap<QString, QVariant> &columnas = {})
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setPropiedad(QStringLiteral("INVENTARIO"), QStringLiteral("S"));
        for (auto it = columnas.begin(); it != columnas.end(); ++it)
            ASSERT_TRUE(a.setPropiedad(it.key(), it.value())) << it.key().toStdString();
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }

    std::unique_ptr<ClsArticulo> leoArticulo(const QString &numero)
    {
        auto a = std::make_unique<ClsArticulo>();
        a->setConexionActiva(*ConexionGestion);
        EXPECT_TRUE(a->Leer(numero));
        return a;
    }

    void stock(const QString &articulo, const QString &deposito, double unidades,
               const QString &despacho = QStringLiteral("0"),
               const QString &partida = QStringLiteral("0"))
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS)"
                           " VALUES (?,?,?,?,?,0)"),
            {articulo, deposito, despacho, partida, unidades}));
    }

    // One value of the database, or an invalid one when no row answers; a query that fails
    // fails the test.
    QVariant valor(const QString &sentencia, const QVariantList &valores = {})
    {
        return ValorDe(*ConexionGestion, sentencia, valores);
    }
    double unidades(const QString &articulo)
    {
        return valor(QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO = ?"),
                     {articulo})
            .toDouble();
    }
    int filasStock(const QString &articulo)
    {
        return CuentaDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM STOCK WHERE ARTICULO = ?"),
                        {articulo});
    }

    // An item written as the documents write it before posting it.
    struct Item
    {
        Item(QString art, double u, QString entradaSalida = QStringLiteral("E"), double n = 0,
             QString dep = QStringLiteral("01"), QDate f = QDate(2026, 3, 10),
             QString nro = QStringLiteral("000100000001"), QString r = QStringLiteral("0001"),
             QString desp = {}, QString part = {}, QMap<QString, QVariant> o = {})
            : articulo(std::move(art)), unidades(u), es(std::move(entradaSalida)), neto(n),
              deposito(std::move(dep)), fecha(f), numero(std::move(nro)), renglon(std::move(r)),
              despacho(std::move(desp)), partida(std::move(part)), otras(std::move(o))
        {
        }
        QString articulo;
        double unidades;
        QString es;
        double neto;
        QString deposito;
        QDate fecha;
        QString numero;
        QString renglon;
        QString despacho;
        QString partida;
        QMap<QString, QVariant> otras;
    };
    void escriboItem(ClsItitems &item, const Item &d)
    {
        preparoItem(item, d);
        ASSERT_TRUE(item.Grabar(QStringLiteral("I")));
    }
    void preparoItem(ClsItitems &item, const Item &d)
    {
        item.setConexionActiva(*ConexionGestion);
        item.setFECEMISION(d.fecha);
        item.setCODMOV(QStringLiteral("EN"));
        item.setNROCOMP(d.numero);
        item.setLETRA(QStringLiteral("X"));
        item.setITEM(d.renglon);
        item.setARTICULO(d.articulo);
        item.setREGISTRO(d.deposito);
        item.setDESPACHO(d.despacho);
        item.setPARTIDA(d.partida);
        item.setES(d.es);
        item.setUNIDADES(d.unidades);
        item.setImporte(QStringLiteral("GRAVT1ML"), d.neto);
        for (auto it = d.otras.begin(); it != d.otras.end(); ++it)
            ASSERT_TRUE(item.setPropiedad(it.key(), it.value())) << it.key().toStdString();
    }
};
