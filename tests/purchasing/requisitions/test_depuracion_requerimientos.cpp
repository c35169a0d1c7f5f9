// The purge of requisitions on each engine: what the date takes (the emission date itself
// included) and what it leaves, the purchase orders' references kept, the notice sent only once
// the purge is committed, and a purge that fails, is cancelled or is killed leaving every row.

#include "AvisosDeEventos.h"
#include "BaseDePrueba.h"
#include "BorradasSinConfirmar.h"
#include "ConexionQueFalla.h"
#include "DepuracionRequerimientos.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMDepuracionCompras.h"
#include "PuestoMatado.h"
#include "clsConexion.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using DepuracionRequerimientos::DepuroRequerimientos;

class DepuracionDeRequerimientos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + QLatin1Char('|') + texto;
            if (alAvisar)
                alAvisar();
        });
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        EmpresaDePrueba::TearDown();
    }
    // A requisition of the date with two items, each with a supplier line.
    void requerimiento(const char *numero, const char *fecha)
    {
        ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,FECEMISION,USRAPROB1) "
                               "VALUES ('D01','%1','%2','JEFE')")
                    .arg(QLatin1String(numero), QLatin1String(fecha)));
        for (const char *item : {"01", "02"}) {
            ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,"
                                   "CANTIDAD,ESTADO) VALUES ('D01','%1','%2','A1',5,'G')")
                        .arg(QLatin1String(numero), QLatin1String(item)));
            ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,"
                                   "CANTIDAD,ESTADO) VALUES ('D01','%1','%2','0000042',5,'A')")
                        .arg(QLatin1String(numero), QLatin1String(item)));
        }
    }
    void cargo()
    {
        for (const char *tabla : {"REQPROV", "REQITEMS", "REQCABEZA", "OCITEMS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        requerimiento("00000001", "2026-01-10");
        requerimiento("00000002", "2026-01-15");
        requerimiento("00000003", "2026-01-20");
        // An order item made from the first one, approved and turned into an order.
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,DEPARTAMENTO,"
                               "NROREQ,ITEMREQ) VALUES ('0000042','000100000001','001','A1','D01',"
                               "'00000001','01')"));
    }
    // What is left of each table, as "number:item" (the header's item blank).
    QString quedan()
    {
        QStringList t;
        for (const char *tabla : {"REQCABEZA", "REQITEMS", "REQPROV"})
            t << columna(QStringLiteral("SELECT NUMERO%1 FROM %2 ORDER BY 1")
                             .arg(tabla == QByteArray("REQCABEZA") ? QString()
                                                                   : QStringLiteral("||':'||ITEM"),
                                  QLatin1String(tabla)))
                     .join(QLatin1Char(' '));
        return t.join(QStringLiteral(" | "));
    }
    QStringList avisos;
    std::function<void()> alAvisar;
    const QString kTodo = QStringLiteral(
        "00000001 00000002 00000003 | 00000001:01 00000001:02 00000002:01 00000002:02 "
        "00000003:01 00000003:02 | 00000001:01 00000001:02 00000002:01 00000002:02 00000003:01 "
        "00000003:02");
};

TEST_P(DepuracionDeRequerimientos, LaFechaDeEmisionIgualSeDepuraYLasOrdenesConservanSuOrigen)
{
    const struct
    {
        QDate hasta;
        QString quedan;
    } casos[] = {
        {QDate(2026, 1, 9), kTodo},
        {QDate(2026, 1, 15),
         QStringLiteral("00000003 | 00000003:01 00000003:02 | 00000003:01 00000003:02")},
        {QDate(2026, 12, 31), QStringLiteral(" |  | ")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.hasta.toString(Qt::ISODate).toStdString());
        cargo();
        avisos.clear();
        // The notice is read by whoever is told of it: by then another workstation sees the
        // purge done.
        int vistas = -1;
        alAvisar = [&] {
            clsConexion otra;
            base->configuro(otra);
            vistas = otra.OpenDB()
                         ? CuentaDe(otra, QStringLiteral("SELECT COUNT(*) FROM REQCABEZA"))
                         : -2;
        };
        const QString texto = c.hasta.toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_TRUE(DepuroRequerimientos(c.hasta, texto));
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
        EXPECT_EQ(quedan(), c.quedan);
        EXPECT_EQ(avisos, QStringList{QStringLiteral("2070305|Hasta Fecha: ") + texto})
            << "sent even when nothing was purged";
        EXPECT_EQ(vistas, int(columna(QStringLiteral("SELECT NUMERO FROM REQCABEZA")).size()));
        EXPECT_EQ(columna(QStringLiteral("SELECT DEPARTAMENTO||NROREQ||ITEMREQ FROM OCITEMS")),
                  QStringList{QStringLiteral("D010000000101")});
    }
    alAvisar = {};
}

// A long purge is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each delete a transaction id of its own, which past 64 of them makes every other
// session of the server look recent transactions up in the subtransactions' log while it goes.
TEST_P(DepuracionDeRequerimientos, UnaDepuracionLargaBorraBajoUnSoloIdDeTransaccion)
{
    constexpr int kRequerimientos = 40;
    for (int i = 1; i <= kRequerimientos; ++i)
        requerimiento(QByteArray::number(i).rightJustified(8, '0').constData(), "2026-01-10");
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar borradas;
    DepuracionRequerimientos::Avance avance;
    avance.muestro = [&](const QString &texto) {
        // The headers come last: every item and supplier line is deleted by then.
        if (texto == QStringLiteral("Cabezas Requerimientos") && postgres)
            borradas = BorradasSinConfirmar::De(QStringLiteral("REQITEMS"));
    };
    ASSERT_TRUE(DepuroRequerimientos(QDate(2026, 1, 31), QStringLiteral("31/01/2026"), avance));
    EXPECT_EQ(quedan(), QStringLiteral(" |  | "));
    if (postgres) {
        ASSERT_TRUE(borradas.error.isEmpty()) << borradas.error.toStdString();
        EXPECT_EQ(borradas.filas, 2 * kRequerimientos);
        EXPECT_EQ(borradas.ids, 1);
    }
}

TEST_P(DepuracionDeRequerimientos, UnaDepuracionFallidaOCanceladaNoBorraNadaNiAvisa)
{
    cargo();
    // Each deletion of the run refused in turn, until a run that refuses none (a failed read
    // ends the program, as every failed query does).
    int n = 2;
    for (;; ++n) {
        SCOPED_TRACE(n);
        bool fallo = false;
        bool hecho = false;
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            hecho = DepuroRequerimientos(QDate(2026, 12, 31), QStringLiteral("31/12/2026"));
            fallo = falla.fallo();
        }
        if (!fallo) {
            EXPECT_TRUE(hecho);
            break;
        }
        EXPECT_FALSE(hecho);
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Cancelado."));
        EXPECT_EQ(quedan(), kTodo);
        EXPECT_TRUE(avisos.isEmpty()) << "a purge rolled back is announced to no one";
    }
    EXPECT_EQ(n, 11) << "the read, two deletions per requisition and the three headers";

    // A cancel asked before the second requisition and confirmed discards the first one's
    // deletions too; one not confirmed lets the purge go on.
    cargo();
    avisos.clear();
    int preguntas = 0;
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(DepuroRequerimientos(QDate(2026, 12, 31), QStringLiteral("31/12/2026"),
                                      {{}, [&preguntas] { return ++preguntas == 2; }}));
    const auto &m = dialogos.mostrados();
    EXPECT_EQ(m.at(m.size() - 2).texto,
              QStringLiteral("Está seguro que desea cancelar el proceso ?\nSi cancela el proceso "
                             "todas las eliminaciones se descartarán."));
    EXPECT_EQ(m.at(m.size() - 2).porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(m.last().texto, QStringLiteral("Proceso Cancelado."));
    EXPECT_EQ(quedan(), kTodo);
    EXPECT_TRUE(avisos.isEmpty());
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_TRUE(DepuroRequerimientos(QDate(2026, 12, 31), QStringLiteral("31/12/2026"),
                                     {{}, [] { return true; }}));
    EXPECT_EQ(quedan(), QStringLiteral(" |  | "));
}

// A workstation killed inside the purge, before the second and before the third requisition:
// nothing of it stays; run through in its own process, it purges everything.
TEST_P(DepuracionDeRequerimientos, UnPuestoMatadoDentroDeLaDepuracionNoDejaNadaAMedias)
{
    cargo();
    for (const int etapa : {2, 3, 0}) {
        SCOPED_TRACE(etapa);
        ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(
            QStringLiteral("depurador_requerimientos_de_prueba"), GetParam(), base->archivoSqlite(),
            QString::number(etapa), "DEPURADA"));
        if (etapa == 0)
            break;
        EXPECT_EQ(quedan(), kTodo);
    }
    EXPECT_EQ(quedan(), QStringLiteral(" |  | "));
}

TEST_P(DepuracionDeRequerimientos, LaVentanaProponeTreintaDiasAtrasYDepuraSoloConfirmada)
{
    cargo();
    FRMDepuracionCompras v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    auto *fecha = v.findChild<EditFecha *>(QStringLiteral("TXTFechaVencimiento"));
    ASSERT_TRUE(fecha);
    EXPECT_EQ(fecha->Valor(), QDate::currentDate().addDays(-30));
    fecha->setValor(QDate(2026, 1, 10));
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    EXPECT_EQ(quedan(), kTodo) << "not confirmed, nothing runs";
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
    EXPECT_TRUE(quedan().startsWith(QStringLiteral("00000002 00000003 |")));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("2070305|Hasta Fecha: 10/01/2026")});
    EXPECT_FALSE(v.EnProceso());
}

TMOX_MOTORES_DE_PRUEBA(DepuracionDeRequerimientos);

} // namespace
