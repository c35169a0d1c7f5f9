// A daily sales export, and a branch's stock movement export, of 300 vouchers of three items
// killed after some vouchers and started again until it ends, the company on SQLite and on
// PostgreSQL: after every kill each stamped voucher is whole in the file and the file holds whole
// vouchers only; at the end every voucher is there once, and both databases are sound.

#include "IntegridadDePrueba.h"
#include "PuestoMatado.h"
#include "RutasDePrueba.h"
#include "TemporariaDePrueba.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {

constexpr int kComprobantes = 300;
constexpr int kItems = 3;

class ExportacionConsolidadaMatada : public TemporariaDePrueba
{
protected:
    // The vouchers of the movement code, whose row of the coded table is `funcion`.
    void cargo(const QString &codmov, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121%1','%2')")
                    .arg(codmov, funcion));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
        clsConexion &cn = *ConexionGestion;
        Transaccion carga(cn);
        for (int i = 0; i < kComprobantes; ++i) {
            const QVariantList clave = {QDate(2026, 12, 1 + i % 28), codmov, numero(i),
                                        QStringLiteral("A")};
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,"
                                                  "LETRA,CLIENTE) VALUES (?,?,?,?,'0001')"),
                                   clave));
            for (int item = 1; item <= kItems; ++item)
                ASSERT_TRUE(cn.Execute(
                    QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "REGISTRO,ARTICULO,SIGNO,UNIDADES) VALUES (?,?,?,?,?,'01','A1',"
                                   "1,2)"),
                    clave + QVariantList{QString::number(item).rightJustified(4, u'0')}));
        }
        ASSERT_TRUE(carga.commit());
    }
    static QString numero(int i) { return QString::number(i + 1).rightJustified(12, u'0'); }

    QProcess *empiezo(QProcess &p)
    {
        QStringList argumentos = {base->motor() == MotorDePrueba::Postgres
                                      ? QStringLiteral("postgres")
                                      : QStringLiteral("sqlite"),
                                  base->archivoSqlite(), carpeta.path() + QLatin1Char('/')};
        if (!m_modo.isEmpty())
            argumentos << m_modo;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("exportador_consolidador_de_prueba")),
                argumentos);
        EXPECT_TRUE(p.waitForStarted());
        return &p;
    }

    // The vouchers of the file, each with its count of items; the file opened and closed here
    // so that the exporter finds it as it left it.
    QMap<QString, int> archivo()
    {
        QMap<QString, int> vales;
        EXPECT_TRUE(abroTemporaria("A"));
        Recordset rst =
            LecturaDe(*Consolidador::ConexionTemporaria,
                      QStringLiteral("SELECT C.NROCOMP, (SELECT COUNT(*) FROM ITITEMS I WHERE "
                                     "I.NROCOMP=C.NROCOMP) FROM ITCABEZA C ORDER BY C.NROCOMP"));
        for (; !rst.Eof(); rst.MoveNext())
            vales[rst.Fields(0).toString()] += rst.Fields(1).toInt() + 100;
        EXPECT_EQ(
            ValorDe(*Consolidador::ConexionTemporaria, QStringLiteral("PRAGMA integrity_check"))
                .toString(),
            QStringLiteral("ok"));
        Consolidador::ConexionTemporaria->CloseDB();
        return vales;
    }

    // The exporter killed after some vouchers in turn, then left to its end: `modo` "stock" for
    // the stock movement export, empty for the daily sales.
    void matoYReanudo(const QString &modo);

    QString m_modo;
};

TEST_P(ExportacionConsolidadaMatada, CadaComprobanteEstampadoEstaEnteroEnElArchivo)
{
    cargo(QStringLiteral("FC"), QStringLiteral("Factura").leftJustified(15) + QStringLiteral("FC"));
    matoYReanudo({});
}

TEST_P(ExportacionConsolidadaMatada, CadaMovimientoDeStockEstampadoEstaEnteroEnElArchivo)
{
    // A receipt that moves stock in.
    cargo(QStringLiteral("CP"),
          QStringLiteral("Compra").leftJustified(15) + QStringLiteral("CP    ENN"));
    matoYReanudo(QStringLiteral("stock"));
    // The article the items name travels once, however many runs wrote its vouchers.
    ASSERT_TRUE(abroTemporaria("A"));
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM ARTICULO")), QStringList{"1"});
}

void ExportacionConsolidadaMatada::matoYReanudo(const QString &modo)
{
    m_modo = modo;
    // Killed after these many vouchers taken up, in turn; then left to its end.
    int matados = 0;
    for (const int vales : {40, 90, 170}) {
        SCOPED_TRACE(vales);
        QProcess p;
        if (!MatoTrasLineas(*empiezo(p), vales))
            break;
        ++matados;
        const QMap<QString, int> enArchivo = archivo();
        // Whole vouchers only: one header (100) and its three items each.
        for (auto it = enArchivo.cbegin(); it != enArchivo.cend(); ++it)
            EXPECT_EQ(it.value(), 100 + kItems) << it.key().toStdString();
        for (const QString &estampado :
             columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA WHERE FECTRANS IS NOT NULL")))
            EXPECT_TRUE(enArchivo.contains(estampado)) << estampado.toStdString();
        EXPECT_TRUE(BaseIntegra(base->motor()));
    }
    // The first kill at least fell inside a run.
    EXPECT_GT(matados, 0);
    QProcess p;
    ASSERT_FALSE(MatoTrasLineas(*empiezo(p), 0));
    const QMap<QString, int> enArchivo = archivo();
    EXPECT_EQ(enArchivo.size(), kComprobantes);
    for (auto it = enArchivo.cbegin(); it != enArchivo.cend(); ++it)
        EXPECT_EQ(it.value(), 100 + kItems) << it.key().toStdString();
    // A voucher a kill left in the file unstamped is skipped by the runs that keep the file,
    // so at most one per kill stays unstamped.
    EXPECT_GE(columna(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE FECTRANS IS NOT NULL"))
                  .value(0)
                  .toInt(),
              kComprobantes - 3);
    EXPECT_TRUE(BaseIntegra(base->motor()));
}

TMOX_MOTORES_DE_PRUEBA(ExportacionConsolidadaMatada);

} // namespace
