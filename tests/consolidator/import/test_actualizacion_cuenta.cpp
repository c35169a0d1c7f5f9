// The customer current-account import, the company on SQLite and on PostgreSQL: the checks and
// their notes, the kinds the boxes admit, retentions for receipts only, a condition flagged "S",
// the head balances rebuilt (also of a voucher already there when an application to it
// arrives), a second run that finds every voucher there, each statement of a voucher failing in
// turn, the listing, and the window.

#include "ActualizacionCuenta.h"
#include "BaseTemporaria.h"
#include "ConexionQueFalla.h"
#include "ConexionesConsolidador.h"
#include "FRMActualizacionCuenta.h"
#include "FRMPathBD.h"
#include "ListadoDePrueba.h"
#include "ListadoNovedades.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

namespace {

using Consolidador::ActualizacionCuenta;
using Consolidador::ConexionTemporaria;
using Consolidador::PasoImportacion;

class ActualizacionDeCuentas : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
        for (const char *tabla :
             {"CTACLI", "CTACLICOMP", "CTACLIPERCEP", "CTACLITASAS", "CTACLIRETEN"})
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(QString::fromLatin1(tabla)),
                      QStringLiteral("S"));
        codigosDeComprobante({QStringLiteral("FC"), QStringLiteral("RC"), QStringLiteral("DC")});
        condicionDeVenta(QStringLiteral("1001"), QStringLiteral("Contado"), QStringLiteral("N"));
        condicionDeVenta(QStringLiteral("1009"), QStringLiteral("Sin saldo"), QStringLiteral("S"));
        for (const char *cliente : {"0001", "0002"})
            ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('%1','C %1')")
                        .arg(QString::fromLatin1(cliente)));

        // The file: an invoice with a rate, a perception and a retention; a receipt applied to
        // it with its retention; an invoice without balance; a document whose condition the
        // company lacks; and four vouchers its checks refuse.
        comprobante("0001", "000100000001", "FC", "001");
        companieras("0001", "000100000001", "FC");
        cabeza("0001", "000100000001", "FC", 1, 100);
        comprobante("0001", "000100000002", "RC", "");
        companieras("0001", "000100000002", "RC");
        cabeza("0001", "000100000002", "RC", -1, 60);
        enTemporaria(QStringLiteral(
            "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
            "FECEMISION,SIGNO,SIGNOSALDO,TOTALML,TOTALME) VALUES ('0001','000100000001','FC',"
            "'000100000002','RC','000100000002','2026-12-02',-1,1,60,0)"));
        comprobante("0001", "000100000004", "ZZ", "001");
        comprobante("0001", "000100000005", "FC", "777");
        comprobante("0002", "000100000003", "FC", "009");
        cabeza("0002", "000100000003", "FC", 1, 50);
        comprobante("0002", "000100000006", "DC", "777");
        cabeza("0002", "000100000006", "DC", 1, 30);
        comprobante("0003", "000100000007", "FC", "001");
        cabeza("0003", "000100000007", "FC", 1, 10);
        ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
    }

    void comprobante(const char *cliente, const char *interno, const char *codigo,
                     const char *condicion)
    {
        enTemporaria(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECEMISION,"
                                    "LETRA,NROREAL,CONDCOMPRA,SIGNOSALDO) VALUES "
                                    "('%1','%2','%3','2026-12-01','A','%2','%4',1)")
                         .arg(QString::fromLatin1(cliente), QString::fromLatin1(interno),
                              QString::fromLatin1(codigo), QString::fromLatin1(condicion)));
    }
    void companieras(const char *cliente, const char *interno, const char *codigo)
    {
        const QString clave = QStringLiteral("'%1','%2','%3'")
                                  .arg(QString::fromLatin1(cliente), QString::fromLatin1(interno),
                                       QString::fromLatin1(codigo));
        enTemporaria(QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA) "
                                    "VALUES (%1,'1')")
                         .arg(clave));
        enTemporaria(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE,NROINTERNO,CODIGO,"
                                    "JURISDICCION) VALUES (%1,'01')")
                         .arg(clave));
        enTemporaria(QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE,NROINTERNO,CODIGO,TIPO,"
                                    "JURISDICCION) VALUES (%1,'I','01')")
                         .arg(clave));
    }
    void cabeza(const char *cliente, const char *interno, const char *codigo, int signo,
                double total)
    {
        enTemporaria(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,"
                                    "CODAPLICAD,NROINTERNO,FECEMISION,SIGNO,SIGNOSALDO,TOTALML,"
                                    "TOTALME) VALUES ('%1','%2','%3','000000000000','%3','%2',"
                                    "'2026-12-01',%4,1,%5,0)")
                         .arg(QString::fromLatin1(cliente), QString::fromLatin1(interno),
                              QString::fromLatin1(codigo))
                         .arg(signo)
                         .arg(total));
    }

    // The import with the kinds given; its notes as "internal number note".
    QStringList importo(ActualizacionCuenta &cuenta)
    {
        return notasDeImportacion(QStringLiteral("Actualización de Cuentas Corrientes Deudoras"),
                                  cuenta.Paso(), QStringLiteral("NROINTERNO"));
    }

    // Every head of the company ledger as "customer head code balance signo-saldo", and the
    // vouchers' SIGNOSALDO and whether FECTRANS was set.
    QStringList cabezas()
    {
        return columna(
            QStringLiteral("SELECT CLIENTE || ' ' || CABEZA || ' ' || CODCABEZA || ' ' || "
                           "CAST(ROUND(SALDOML) AS INTEGER) || ' ' || SIGNOSALDO FROM CTACLI WHERE "
                           "APLICADO='000000000000' ORDER BY CLIENTE, CABEZA, CODCABEZA"));
    }
    QStringList comprobantes()
    {
        return columna(QStringLiteral(
            "SELECT NROINTERNO || ' ' || CODIGO || ' ' || SIGNOSALDO || ' ' || "
            "CASE WHEN FECTRANS IS NULL THEN 'sin' ELSE 'con' END FROM CTACLICOMP ORDER BY "
            "NROINTERNO"));
    }
};

const QStringList kRechazados = {"000100000004 Codigo Movimiento Inexistente [ZZ]",
                                 "000100000005 Condicion de Venta Inexistente [777]",
                                 "000100000007 Cliente Inexistente"};

TEST_P(ActualizacionDeCuentas, ChequeaYAgregaCadaComprobanteConSusFilasYRehaceLosSaldos)
{
    ActualizacionCuenta cuenta;
    EXPECT_EQ(importo(cuenta), kRechazados);
    EXPECT_EQ(cuenta.Leidos(), 7);
    EXPECT_EQ(cuenta.Altas(), 4);
    EXPECT_EQ(cuenta.Totales(), QStringLiteral("** Registros Ignorados= 3   Dados de Alta= 4"));
    // The flag "S" leaves the voucher and its rows without balance.
    EXPECT_EQ(comprobantes(), (QStringList{"000100000001 FC 1 con", "000100000002 RC 1 con",
                                           "000100000003 FC 0 con", "000100000006 DC 1 con"}));
    // The invoice's head takes the receipt's application: 100 - 60.
    EXPECT_EQ(cabezas(), (QStringList{"0001 000100000001 FC 40 1", "0001 000100000002 RC -60 1",
                                      "0002 000100000003 FC 0 0", "0002 000100000006 DC 30 1"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE FECTRANS IS NULL")),
              QStringList{QStringLiteral("0")});
    // Rates and perceptions of both vouchers that had them; retentions of the receipt alone.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLITASAS ORDER BY NROINTERNO")),
              (QStringList{"000100000001", "000100000002"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLIPERCEP ORDER BY NROINTERNO")),
              (QStringList{"000100000001", "000100000002"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO || CODIGO FROM CTACLIRETEN")),
              QStringList{QStringLiteral("000100000002RC")});

    // A second run finds every voucher there and changes nothing.
    const QStringList antes = cabezas();
    ActualizacionCuenta otra;
    QStringList esperadas = kRechazados;
    for (const char *interno : {"000100000001", "000100000002", "000100000003", "000100000006"})
        esperadas << QString::fromLatin1(interno) + QStringLiteral(" Alta Duplicada");
    esperadas.sort();
    QStringList notas = importo(otra);
    notas.sort();
    EXPECT_EQ(notas, esperadas);
    EXPECT_EQ(otra.Altas(), 0);
    EXPECT_EQ(cabezas(), antes);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI")),
              QStringList{QStringLiteral("5")});
}

TEST_P(ActualizacionDeCuentas, SinRecibosSeIgnoranCalladosYUnReciboPosteriorCambiaLaFactura)
{
    ActualizacionCuenta sinRecibos;
    sinRecibos.Tipos.removeAll(QStringLiteral("RC"));
    // Ignored without a note: the receipt is counted, not listed.
    EXPECT_EQ(importo(sinRecibos), kRechazados);
    EXPECT_EQ(sinRecibos.Totales(), QStringLiteral("** Registros Ignorados= 4   Dados de Alta= 3"));
    EXPECT_EQ(cabezas().value(0), QStringLiteral("0001 000100000001 FC 100 1"));

    ActualizacionCuenta todos;
    importo(todos);
    EXPECT_EQ(todos.Altas(), 1);
    EXPECT_EQ(cabezas().value(0), QStringLiteral("0001 000100000001 FC 40 1"));
}

TEST_P(ActualizacionDeCuentas, CadaSentenciaQueFallaDejaElReciboEnteroONadaYLaSiguienteLoTrae)
{
    // The invoice first; then only the receipt, whose every statement fails in turn.
    {
        ActualizacionCuenta cuenta;
        cuenta.Tipos = {QStringLiteral("FC")};
        importo(cuenta);
    }
    enTemporaria(QStringLiteral("DELETE FROM CTACLICOMP WHERE CODIGO<>'RC'"));
    const QStringList antes = cabezas();
    const QStringList filasAntes = columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI"));
    dialogos.respondoPor(&RechazoLosFallos);
    int fallidas = 0;
    // The first three statements read the voucher code and the condition from the coded
    // table, before the voucher's transaction: a coded table that cannot be read is the
    // program's fatal end.
    for (int enesima = 4;; ++enesima) {
        SCOPED_TRACE(enesima);
        ActualizacionCuenta cuenta;
        cuenta.Tipos = {QStringLiteral("RC")};
        PasoImportacion paso(QStringLiteral("Actualización de Cuentas Corrientes Deudoras"));
        bool fallo = false;
        {
            ConexionQueFalla falla(*ConexionGestion, enesima);
            paso.Corro(cuenta.Paso());
            fallo = falla.fallo();
        }
        if (!fallo) {
            EXPECT_EQ(cuenta.Altas(), 1);
            EXPECT_EQ(cabezas().value(0), QStringLiteral("0001 000100000001 FC 40 1"));
            break;
        }
        ++fallidas;
        EXPECT_EQ(cuenta.Altas(), 0);
        EXPECT_EQ(cabezas(), antes);
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI")), filasAntes);
        EXPECT_TRUE(columna(QStringLiteral("SELECT CODIGO FROM CTACLIRETEN")).isEmpty());
        ASSERT_LT(enesima, 40);
    }
    // Checks, locks, the voucher, its three companions, two ledger rows and two balances.
    EXPECT_GE(fallidas, 20);
    dialogos.respondoPor({});
}

TEST_P(ActualizacionDeCuentas, ElListadoEsElEsperado)
{
    ActualizacionCuenta cuenta;
    listoComoElEsperado(cuenta,
                        {QStringLiteral("Ctas.Ctes. Deudoras"),
                         cuenta.Cabecera(),
                         {QStringLiteral("Cliente"), QStringLiteral("Nro.Inerno"),
                          QStringLiteral("Codigo"), QStringLiteral("Observaciones")}},
                        6, QStringLiteral("novedades_cuentas.txt"));
}

TEST_P(ActualizacionDeCuentas, LaVentanaAdmiteLosTiposDeLasCasillasMarcadas)
{
    Consolidador::FRMActualizacionCuenta ventana;
    ventana.show();
    ASSERT_EQ(ventana.Casillas().size(), 8);
    EXPECT_EQ(ventana.Tipos(), (QStringList{"FC", "FO", "NC", "ND", "RC", "DC", "TQ", "FR", "RR"}));
    EXPECT_FALSE(ventana.Listar()->isChecked());
    // "Facturas" and "Documentos" unticked: only the receipt arrives.
    ventana.Casillas()[0]->setChecked(false);
    ventana.Casillas()[4]->setChecked(false);
    ventana.Casillas()[5]->setChecked(false);
    ventana.Casillas()[6]->setChecked(false);
    ventana.Casillas()[7]->setChecked(false);
    EXPECT_EQ(ventana.Tipos(), (QStringList{"NC", "ND", "RC"}));
    ConexionTemporaria->CloseDB();
    alMostrarse<Consolidador::FRMPathBD>(
        [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ventana.BotonAceptar()->click();
    EXPECT_EQ(ventana.Final(), PasoImportacion::Fin::Terminado)
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("000100000002 RC 1 con")});
}

TEST_P(ActualizacionDeCuentas, UnArchivoSinUnaCompanieraLoDiceAntesDeLeerYNoAgregaNada)
{
    enTemporaria(QStringLiteral("DROP TABLE CTACLITASAS"));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionCuenta cuenta;
    PasoImportacion paso(QStringLiteral("Actualización de Cuentas Corrientes Deudoras"));
    EXPECT_EQ(paso.Corro(cuenta.Paso()), PasoImportacion::Fin::SinTabla);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().constFirst().startsWith(
        QStringLiteral("No se ha encontado la tabla 'CTACLITASAS'")));
    EXPECT_EQ(cuenta.Leidos(), 0);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP")), QStringList{"0"});
}

TMOX_MOTORES_DE_PRUEBA(ActualizacionDeCuentas);

} // namespace
