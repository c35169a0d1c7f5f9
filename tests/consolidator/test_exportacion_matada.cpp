// A daily sales export of 300 vouchers of three items killed after some vouchers and started
// again until it ends, the company on SQLite and on PostgreSQL: after every kill each stamped
// voucher is whole in the file and the file holds whole vouchers only; at the end every voucher
// is there once, and both databases are sound.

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
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FC','%1FC')")
                    .arg(QStringLiteral("Factura").leftJustified(15)));
        clsConexion &cn = *ConexionGestion;
        Transaccion carga(cn);
        for (int i = 0; i < kComprobantes; ++i) {
            const QVariantList clave = {QDate(2026, 12, 1 + i % 28), QStringLiteral("FC"),
                                        numero(i), QStringLiteral("A")};
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,"
                                                  "LETRA,CLIENTE) VALUES (?,?,?,?,'0001')"),
                                   clave));
            for (int item = 1; item <= kItems; ++item)
                ASSERT_TRUE(cn.Execute(
                    QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO) VALUES (?,?,?,?,?,'A1')"),
                    clave + QVariantList{QString::number(item).rightJustified(4, u'0')}));
        }
        ASSERT_TRUE(carga.commit());
    }
    static QString numero(int i) { return QString::number(i + 1).rightJustified(12, u'0'); }

    QProcess *empiezo(QProcess &p)
    {
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("exportador_consolidador_de_prueba")),
                {base->motor() == MotorDePrueba::Postgres ? QStringLiteral("postgres")
                                                          : QStringLiteral("sqlite"),
                 base->archivoSqlite(), carpeta.path() + QLatin1Char('/')});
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
};

TEST_P(ExportacionConsolidadaMatada, CadaComprobanteEstampadoEstaEnteroEnElArchivo)
{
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
