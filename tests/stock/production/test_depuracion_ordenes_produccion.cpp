// The purge of closed production orders on each engine: the number bounds padded as stored,
// the closing date limit, open orders kept whole, the audit row and the event notice only for
// a run that committed, a cancel or a failed step leaving every row, and the window that runs
// it only once confirmed.

#include "AvisosDeEventos.h"
#include "AvisosDePrueba.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "DepuracionOrdenesProduccion.h"
#include "EditFecha.h"
#include "EmpresaAuditada.h"
#include "FRMDepuracionOrdenesProduccion.h"
#include "clsConexion.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DepuracionOrdenesProduccion::Depuracion;
using DepuracionOrdenesProduccion::Depuro;

const QDate kLimite(2026, 3, 31);

class DepuracionDeOrdenes : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + QLatin1Char('|') + texto;
            avisoEnTransaccion = ConexionGestion->EnTransaccion();
        });
        // Closed before the limit, on the limit, after it, and open: a header and its items,
        // each row carrying the order's closing date as the closing stamps it.
        orden("00000010", "'2026-03-01'", 2);
        orden("00000045", "'2026-03-31'", 1);
        orden("00000050", "'2026-04-01'", 1);
        orden("00000060", "NULL", 2);
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        EmpresaAuditada::TearDown();
    }

    void orden(const char *numero, const char *cierre, int items)
    {
        for (int i = 0; i <= items; ++i)
            ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,FECCIERRE) "
                                   "VALUES ('%1','%2','%3','01',%4)")
                        .arg(QLatin1String(numero), QString::number(i).rightJustified(4, u'0'),
                             i == 0 ? QStringLiteral("P") : QStringLiteral("M%1").arg(i),
                             QLatin1String(cierre)));
    }
    // Each order left with its number of rows.
    QStringList quedan()
    {
        return columna(QStringLiteral("SELECT NUMERO || '/' || COUNT(*) FROM ORDPROD GROUP BY "
                                      "NUMERO ORDER BY NUMERO"));
    }
    QStringList auditoria()
    {
        return columna(QStringLiteral("SELECT MENU || '/' || OPERACION || '/' || CLAVE || '/' || "
                                      "TABLA FROM AUDITA ORDER BY SECUENCIA"));
    }
    QString ultimo() const { return dialogos.mostrados().last().texto; }

    const QStringList kTodas{"00000010/3", "00000045/2", "00000050/2", "00000060/3"};
    QStringList avisos;
    bool avisoEnTransaccion = true;
};

TEST(DepuracionOrdenesProduccionLimites, LosNumerosSeRellenanComoSeGuardan)
{
    const struct
    {
        const char *tecleado, *desde, *hasta;
    } casos[] = {{"", "00000000", "zzzzzzzz"},
                 {"45", "00000045", "00000045"},
                 {" 7 ", "00000007", "00000007"},
                 {"12345678", "12345678", "12345678"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecleado);
        EXPECT_EQ(DepuracionOrdenesProduccion::Desde(QLatin1String(c.tecleado)),
                  QLatin1String(c.desde));
        EXPECT_EQ(DepuracionOrdenesProduccion::Hasta(QLatin1String(c.tecleado)),
                  QLatin1String(c.hasta));
    }
}

// Only orders closed by the limit and within the bounds go, every row of each; an order closed
// after the limit and an open one stay whole, whatever the bounds.
TEST_P(DepuracionDeOrdenes, SeVanLasCerradasHastaLaFechaDentroDelRango)
{
    const struct
    {
        const char *desde, *hasta;
        QStringList quedan;
    } casos[] = {
        {"", "", {"00000050/2", "00000060/3"}},
        {"", "45", {"00000050/2", "00000060/3"}},
        {"11", "", {"00000010/3", "00000050/2", "00000060/3"}},
        {"11", "44", {"00000010/3", "00000045/2", "00000050/2", "00000060/3"}},
        {"46", "99", {"00000010/3", "00000045/2", "00000050/2", "00000060/3"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " - " + c.hasta);
        ejecuto(QStringLiteral("DELETE FROM ORDPROD"));
        orden("00000010", "'2026-03-01'", 2);
        orden("00000045", "'2026-03-31'", 1);
        orden("00000050", "'2026-04-01'", 1);
        orden("00000060", "NULL", 2);
        EXPECT_TRUE(Depuro({QLatin1String(c.desde), QLatin1String(c.hasta), kLimite}));
        EXPECT_EQ(quedan(), c.quedan);
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado."));
    }
    EXPECT_EQ(auditoria().first(), QStringLiteral("OR/D/00000000 - zzzzzzzz - 31/03/2026/ORDPROD"));
    ASSERT_EQ(avisos.size(), 5);
    EXPECT_FALSE(avisoEnTransaccion);
    EXPECT_EQ(avisos[1], QStringLiteral("2090105|Desde Número: 00000000\r\nHasta Número: "
                                        "00000045\r\nHasta Fecha: 31/03/2026"));
}

// A cancel asked during the run, or any of its statements refused, rolls everything back: no
// order, no audit row, no notice. Only the audit row refused stops nothing: the purge is done.
TEST_P(DepuracionDeOrdenes, CancelarOFallarNoBorraNadaNiAvisa)
{
    EXPECT_FALSE(Depuro({{}, {}, kLimite}, [] { return true; }));
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Cancelado."));
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        ConexionQueFalla falla(*ConexionGestion, n);
        const bool bien = Depuro({{}, {}, kLimite});
        if (!falla.fallo()) {
            // Past the last statement: the run went through.
            EXPECT_TRUE(bien);
            break;
        }
        if (falla.sentencias().at(n - 1).contains(QLatin1String("AUDITA"))) {
            EXPECT_TRUE(bien);
            EXPECT_EQ(quedan(), (QStringList{"00000050/2", "00000060/3"}));
            ejecuto(QStringLiteral("DELETE FROM ORDPROD"));
            orden("00000010", "'2026-03-01'", 2);
            orden("00000045", "'2026-03-31'", 1);
            orden("00000050", "'2026-04-01'", 1);
            orden("00000060", "NULL", 2);
            avisos.clear();
            continue;
        }
        EXPECT_FALSE(bien);
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Cancelado."));
        EXPECT_EQ(quedan(), kTodas);
        EXPECT_TRUE(auditoria().isEmpty());
        EXPECT_TRUE(avisos.isEmpty());
        ASSERT_LT(n, 10);
    }
    EXPECT_EQ(quedan(), (QStringList{"00000050/2", "00000060/3"}));
}

// The notice through the program's own mail path reaches the server once the purge committed.
TEST_P(DepuracionDeOrdenes, ElAvisoLlegaPorCorreoTrasConfirmar)
{
    AvisosDeEventos::Instalo([](const QString &codigo, const QString &texto) {
        FRMMailWinsock::SendMail(codigo, texto);
    });
    AvisosDePrueba correo(QStringLiteral("ANA"), {QStringLiteral("2090105")},
                          QStringLiteral("produccion@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(correo.listo());
    ASSERT_TRUE(Depuro({{}, QStringLiteral("45"), kLimite}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return correo.recibidos().size() == 1; }, 10000));
    const QString texto = correo.recibidos().first().value(QStringLiteral("texto")).toString();
    // The body travels encoded: its plain parts are looked for.
    EXPECT_TRUE(texto.contains(QStringLiteral(": 00000045")) &&
                texto.contains(QStringLiteral("Hasta Fecha: 31/03/2026")))
        << texto.toStdString();
}

// The window proposes the stock area's end date, runs only once its confirmation is answered
// Yes, shows the bounds as read and is ready for another run.
TEST_P(DepuracionDeOrdenes, LaVentanaCorreSoloTrasConfirmar)
{
    DatosGenerales.PeriodoStock.AsientoHasta = kLimite;
    FRMDepuracionOrdenesProduccion v;
    auto *fecha = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    ASSERT_NE(fecha, nullptr);
    EXPECT_EQ(fecha->Valor(), kLimite);
    auto *desde = v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_0"));
    auto *hasta = v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_1"));
    desde->setText(QStringLiteral("45"));
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    EXPECT_EQ(quedan(), kTodas);
    EXPECT_TRUE(avisos.isEmpty());
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado."));
    EXPECT_EQ(desde->text(), QStringLiteral("00000045"));
    EXPECT_EQ(hasta->text(), QStringLiteral("zzzzzzzz"));
    EXPECT_EQ(quedan(), (QStringList{"00000010/3", "00000050/2", "00000060/3"}));
    EXPECT_FALSE(v.EnProceso());
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

TMOX_MOTORES_DE_PRUEBA(DepuracionDeOrdenes);

} // namespace
