// The re-application of a ledger row on each engine, customers and suppliers alike: the whole
// row or a part of it to another head, back to a head of its own, the refusals that leave every
// row as it was, the accumulation questions, the multiple mode over the heads chosen, the run
// as one transaction that a failed write undoes whole, a change made meanwhile by another
// workstation stopping the run, and the window.

#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMReaplicacion.h"
#include "NumerosYParametros.h"
#include "PreguntaConAccion.h"
#include "Reaplicacion.h"
#include "SentenciaQueFalla.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "clsConexion.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Reaplicacion::Desenlace;

const char *const kParte = "0000001";
const char *const kFactura1 = "000100000001";
const char *const kFactura2 = "000100000002";
const char *const kRecibo = "000100000009";
const char *const kCabeza = "000000000000";

class ReaplicacionDeMovimientos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
    }

    static QString libro(bool proveedores)
    {
        return proveedores ? QStringLiteral("CTAPRO") : QStringLiteral("CTACLI");
    }
    static QString parte(bool proveedores)
    {
        return proveedores ? QStringLiteral("PROVEEDOR") : QStringLiteral("CLIENTE");
    }
    // A ledger row: its key below the party, totals, balance and signs (the head's balance is
    // the sum of total x sign x balance sign of its rows).
    void fila(bool proveedores, const char *cabeza, const char *codCabeza, const char *aplicado,
              const char *codAplicad, double totalML, double totalME, int signo, double saldoML = 0,
              double saldoME = 0, const char *moneda = "L")
    {
        const bool esCabeza = QLatin1String(aplicado) == QLatin1String(kCabeza);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ") + libro(proveedores) + QStringLiteral(" (") +
                parte(proveedores) +
                QStringLiteral(",CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,TOTALML,"
                               "TOTALME,SALDOML,SALDOME,SIGNO,SIGNOSALDO,MONEDAORIG,") +
                (proveedores ? QStringLiteral("FECCONTAB") : QStringLiteral("FECEMISION")) +
                QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {QString::fromLatin1(kParte), QString::fromLatin1(cabeza),
             QString::fromLatin1(codCabeza), QString::fromLatin1(aplicado),
             QString::fromLatin1(codAplicad), QString::fromLatin1(esCabeza ? cabeza : aplicado),
             totalML, totalME, saldoML, saldoME, signo, 1, QString::fromLatin1(moneda),
             QDate(2026, 3, 1)}));
    }
    // Invoices 1 (100.00 / 50.00) and 2 (200.00 / 100.00); receipt 9 pays 60.00 / 30.00 of
    // invoice 1.
    void cuentas(bool proveedores)
    {
        fila(proveedores, kFactura1, "FC", kCabeza, "FC", 100, 50, 1, 40, 20);
        fila(proveedores, kFactura1, "FC", kRecibo, "RC", 60, 30, -1);
        fila(proveedores, kFactura2, "FC", kCabeza, "FC", 200, 100, 1, 200, 100);
    }
    // Every row of the side's ledger: key below the party and totals.
    QStringList filas(bool proveedores)
    {
        return columna(
            QStringLiteral("SELECT CABEZA || '/' || CODCABEZA || '/' || APLICADO || '/' || "
                           "CODAPLICAD || ' ' || CAST(ROUND(TOTALML*100) AS INTEGER) || ' ' || "
                           "CAST(ROUND(TOTALME*100) AS INTEGER) FROM ") +
            libro(proveedores) + QStringLiteral(" ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD"));
    }
    // The stored balance of a head, in cents of the local currency.
    QString saldo(bool proveedores, const char *cabeza, const char *codigo)
    {
        const QStringList s =
            columna(QStringLiteral("SELECT CAST(ROUND(SALDOML*100) AS INTEGER) FROM ") +
                    libro(proveedores) + QStringLiteral(" WHERE CABEZA='") + QLatin1String(cabeza) +
                    QStringLiteral("' AND CODCABEZA='") + QLatin1String(codigo) +
                    QStringLiteral("' AND APLICADO='000000000000'"));
        return s.value(0, QStringLiteral("<ninguno>"));
    }
    static Reaplicacion::Pedido pedido(bool proveedores, const char *cabeza, const char *codCabeza,
                                       const char *aplicado, const char *codAplicad, double importe)
    {
        Reaplicacion::Pedido p;
        p.movimiento = {proveedores,
                        QString::fromLatin1(kParte),
                        QString::fromLatin1(cabeza),
                        QString::fromLatin1(codCabeza),
                        QString::fromLatin1(aplicado),
                        QString::fromLatin1(codAplicad)};
        p.importe = importe;
        return p;
    }
    static Reaplicacion::Pedido delRecibo(bool proveedores, double importe, const char *sucursal,
                                          const char *numero, const char *codigo)
    {
        Reaplicacion::Pedido p = pedido(proveedores, kFactura1, "FC", kRecibo, "RC", importe);
        p.sucursalDestino = QString::fromLatin1(sucursal);
        p.numeroDestino = QString::fromLatin1(numero);
        p.codigoDestino = QString::fromLatin1(codigo);
        return p;
    }
    QString ultimoMensaje() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
};

TEST_P(ReaplicacionDeMovimientos, TheReceiptsRowMovesWholeInPartOrBackToAHeadOfItsOwn)
{
    struct Caso
    {
        const char *nombre;
        double importe;
        const char *sucursal, *numero;
        QStringList filas;
        const char *saldo1, *saldo2, *saldoRecibo;
    };
    const Caso casos[] = {
        // The whole row to invoice 2: gone from invoice 1, which owes all again.
        {"whole",
         60,
         "1",
         "2",
         {"000100000001/FC/000000000000/FC 10000 5000",
          "000100000002/FC/000000000000/FC 20000 10000",
          "000100000002/FC/000100000009/RC 6000 3000"},
         "10000",
         "14000",
         "<ninguno>"},
        // A quarter: t = 0.25 of both totals goes, u = 0.75 stays.
        {"part",
         15,
         "0001",
         "00000002",
         {"000100000001/FC/000000000000/FC 10000 5000", "000100000001/FC/000100000009/RC 4500 2250",
          "000100000002/FC/000000000000/FC 20000 10000",
          "000100000002/FC/000100000009/RC 1500 750"},
         "5500",
         "18500",
         "<ninguno>"},
        // No destination: the receipt becomes a head again, with the credit it carries.
        {"back to head",
         60,
         "",
         "",
         {"000100000001/FC/000000000000/FC 10000 5000",
          "000100000002/FC/000000000000/FC 20000 10000",
          "000100000009/RC/000000000000/RC 6000 3000"},
         "10000",
         "20000",
         "-6000"},
    };
    for (const bool proveedores : {false, true}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(proveedores ? "suppliers, " : "customers, ") + c.nombre);
            ejecuto(QStringLiteral("DELETE FROM ") + libro(proveedores));
            cuentas(proveedores);
            EXPECT_EQ(
                Reaplicacion::Proceso(delRecibo(proveedores, c.importe, c.sucursal, c.numero, "FC"),
                                      Reaplicacion::kTitulo),
                Desenlace::Hecho)
                << ultimoMensaje().toStdString();
            EXPECT_EQ(filas(proveedores), c.filas);
            EXPECT_EQ(saldo(proveedores, kFactura1, "FC"), QLatin1String(c.saldo1));
            EXPECT_EQ(saldo(proveedores, kFactura2, "FC"), QLatin1String(c.saldo2));
            EXPECT_EQ(saldo(proveedores, kRecibo, "RC"), QLatin1String(c.saldoRecibo));
        }
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << ultimoMensaje().toStdString();
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ReaplicacionDeMovimientos, EachRefusalNamesItsReasonAndLeavesEveryRowAsItWas)
{
    struct Caso
    {
        const char *mensaje;
        Reaplicacion::Pedido pedido;
        Desenlace desenlace;
    };
    for (const bool proveedores : {false, true}) {
        cuentas(proveedores);
        const Caso casos[] = {
            {"El importe debe ser mayor a cero.", delRecibo(proveedores, 0, "1", "2", "FC"),
             Desenlace::RechazoImporte},
            {"El importe no puede ser mayor que el importe total del comprobante.",
             delRecibo(proveedores, 60.01, "1", "2", "FC"), Desenlace::RechazoImporte},
            {"No existe el comprobante cabeza.", delRecibo(proveedores, 60, "1", "7", "FC"),
             Desenlace::RechazoDestino},
            {"No existe el comprobante cabeza.", delRecibo(proveedores, 60, "1", "2", "ND"),
             Desenlace::RechazoDestino},
            {"No se puede reaplicar al mismo comprobante.",
             delRecibo(proveedores, 60, "1", "1", "FC"), Desenlace::RechazoDestino},
            {"El comprobante a reaplicar ya es cabeza.",
             pedido(proveedores, kFactura2, "FC", kCabeza, "FC", 10), Desenlace::RechazoDestino},
        };
        const QStringList antes = filas(proveedores);
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(proveedores ? "suppliers: " : "customers: ") + c.mensaje);
            dialogos.olvido();
            EXPECT_EQ(Reaplicacion::Proceso(c.pedido, Reaplicacion::kTitulo), c.desenlace);
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(dialogos.mostrados().first().titulo, Reaplicacion::kTitulo);
            EXPECT_EQ(filas(proveedores), antes);
        }
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ReaplicacionDeMovimientos, ARowAlreadyThereIsAddedToOnlyWhenTheUserSaysSo)
{
    for (const bool proveedores : {false, true}) {
        SCOPED_TRACE(proveedores ? "suppliers" : "customers");
        cuentas(proveedores);
        // The receipt already pays 10.00 of invoice 2, and has a head row of its own.
        fila(proveedores, kFactura2, "FC", kRecibo, "RC", 10, 5, -1);
        fila(proveedores, kRecibo, "RC", kCabeza, "RC", 0, 0, -1);
        const QStringList antes = filas(proveedores);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::No);
        EXPECT_EQ(Reaplicacion::Proceso(delRecibo(proveedores, 60, "1", "2", "FC"),
                                        Reaplicacion::kTitulo),
                  Desenlace::Desistido);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().texto,
                  QStringLiteral("Ya existe el comprobante aplicado para este movimiento, desea "
                                 "acumular los importes ?"));
        EXPECT_EQ(dialogos.mostrados().first().porDefecto, Dialogos::Respuesta::No);
        EXPECT_EQ(filas(proveedores), antes);
        // Back to its head, also asked.
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::No);
        EXPECT_EQ(
            Reaplicacion::Proceso(delRecibo(proveedores, 60, "", "", ""), Reaplicacion::kTitulo),
            Desenlace::Desistido);
        EXPECT_EQ(ultimoMensaje(), QStringLiteral("Ya existe un comprobante cabeza para este "
                                                  "movimiento, desea acumular los importes ?"));
        EXPECT_EQ(filas(proveedores), antes);
        // Yes: the amounts are added to the row there.
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_EQ(Reaplicacion::Proceso(delRecibo(proveedores, 60, "1", "2", "FC"),
                                        Reaplicacion::kTitulo),
                  Desenlace::Hecho);
        EXPECT_EQ(filas(proveedores), (QStringList{"000100000001/FC/000000000000/FC 10000 5000",
                                                   "000100000002/FC/000000000000/FC 20000 10000",
                                                   "000100000002/FC/000100000009/RC 7000 3500",
                                                   "000100000009/RC/000000000000/RC 0 0"}));
        EXPECT_EQ(saldo(proveedores, kFactura2, "FC"), QStringLiteral("13000"));
        ejecuto(QStringLiteral("DELETE FROM ") + libro(proveedores));
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ReaplicacionDeMovimientos, TheMultipleModeServesTheHeadsChosenInOrderUpToTheirBalances)
{
    // Receipt 9's head of 100.00 / 50.00 spread over invoices 1 (30.00 open) and 2 (50.00).
    struct Caso
    {
        const char *nombre;
        double importe;
        QStringList filas;
    };
    const Caso casos[] = {
        {"more than the balances: both settled, the rest stays with the receipt",
         100,
         {"000100000001/FC/000000000000/FC 3000 1500", "000100000001/FC/000100000009/RC 3000 1500",
          "000100000002/FC/000000000000/FC 5000 2500", "000100000002/FC/000100000009/RC 5000 2500",
          "000100000009/RC/000000000000/RC 2000 1000"}},
        {"less: the first settled, the second in part",
         60,
         {"000100000001/FC/000000000000/FC 3000 1500", "000100000001/FC/000100000009/RC 3000 1500",
          "000100000002/FC/000000000000/FC 5000 2500", "000100000002/FC/000100000009/RC 3000 1500",
          "000100000009/RC/000000000000/RC 4000 2000"}},
    };
    for (const bool proveedores : {false, true}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(proveedores ? "suppliers, " : "customers, ") + c.nombre);
            ejecuto(QStringLiteral("DELETE FROM ") + libro(proveedores));
            fila(proveedores, kFactura1, "FC", kCabeza, "FC", 30, 15, 1, 30, 15);
            fila(proveedores, kFactura2, "FC", kCabeza, "FC", 50, 25, 1, 50, 25);
            fila(proveedores, kRecibo, "RC", kCabeza, "RC", 100, 50, -1, -100, -50);
            Reaplicacion::Pedido p = pedido(proveedores, kRecibo, "RC", kCabeza, "RC", c.importe);
            p.multiple = true;
            p.seleccion = {{kFactura1, "FC"}, {kFactura2, "FC"}};
            EXPECT_EQ(Reaplicacion::Proceso(p, Reaplicacion::kTituloMultiple), Desenlace::Hecho)
                << ultimoMensaje().toStdString();
            EXPECT_EQ(filas(proveedores), c.filas);
        }
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << ultimoMensaje().toStdString();
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ReaplicacionDeMovimientos, TheMultipleModesChecksComeBeforeAnythingIsWritten)
{
    fila(false, kFactura1, "FC", kCabeza, "FC", 30, 15, 1, 30, 15);
    fila(false, kRecibo, "RC", kCabeza, "RC", 100, 50, -1, -100, -50);
    fila(false, kFactura2, "FC", kCabeza, "FC", 50, 25, 1, 50, 25);
    fila(false, kFactura2, "FC", kRecibo, "RC", 5, 2.5, -1);
    const QStringList antes = filas(false);
    Reaplicacion::Pedido p = pedido(false, kRecibo, "RC", kCabeza, "RC", 60);
    p.multiple = true;
    EXPECT_EQ(Reaplicacion::Proceso(p, Reaplicacion::kTituloMultiple), Desenlace::RechazoSeleccion);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("No se han seleccionado movimientos."));
    // The receipt's own head among those chosen, after one that could be served.
    p.seleccion = {{kFactura1, "FC"}, {kRecibo, "RC"}};
    EXPECT_EQ(Reaplicacion::Proceso(p, Reaplicacion::kTituloMultiple), Desenlace::RechazoSeleccion);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("No se puede reaplicar al mismo comprobante."));
    EXPECT_EQ(filas(false), antes);
    // A head the receipt already pays is asked about, by its number.
    p.seleccion = {{kFactura1, "FC"}, {kFactura2, "FC"}};
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_EQ(Reaplicacion::Proceso(p, Reaplicacion::kTituloMultiple), Desenlace::Desistido);
    EXPECT_EQ(ultimoMensaje(),
              QStringLiteral("Ya existe el comprobante aplicado al movimiento 000100000002, desea "
                             "acumular los importes ?"));
    EXPECT_EQ(filas(false), antes);
    // A row of no positive total passes with 0 and moves nothing.
    fila(false, "000100000005", "NC", kCabeza, "NC", 0, 0, -1);
    Reaplicacion::Pedido cero = pedido(false, "000100000005", "NC", kCabeza, "NC", 0);
    cero.multiple = true;
    cero.seleccion = {{kFactura1, "FC"}};
    const QStringList conNota = filas(false);
    EXPECT_EQ(Reaplicacion::Proceso(cero, Reaplicacion::kTituloMultiple), Desenlace::Hecho);
    EXPECT_EQ(filas(false), conNota);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ReaplicacionDeMovimientos, AFailedWriteUndoesTheWholeRun)
{
    for (const bool proveedores : {false, true}) {
        SCOPED_TRACE(proveedores ? "suppliers" : "customers");
        ejecuto(QStringLiteral("DELETE FROM ") + libro(proveedores));
        fila(proveedores, kFactura1, "FC", kCabeza, "FC", 30, 15, 1, 30, 15);
        fila(proveedores, kFactura2, "FC", kCabeza, "FC", 50, 25, 1, 50, 25);
        fila(proveedores, kRecibo, "RC", kCabeza, "RC", 100, 50, -1, -100, -50);
        const QStringList antes = filas(proveedores);
        Reaplicacion::Pedido p = pedido(proveedores, kRecibo, "RC", kCabeza, "RC", 60);
        p.multiple = true;
        p.seleccion = {{kFactura1, "FC"}, {kFactura2, "FC"}};
        // The second head's new row fails: the first head's row and the receipt's reduction
        // are undone with it.
        const int lugar = LugarDeSentencia(
            *ConexionGestion,
            [&] { ASSERT_EQ(Reaplicacion::Proceso(p, Reaplicacion::kTitulo), Desenlace::Hecho); },
            QStringLiteral("INSERT INTO ") + libro(proveedores), 2);
        ASSERT_GT(lugar, 0);
        EXPECT_EQ(filas(proveedores), antes);
        {
            ConexionQueFalla falla(*ConexionGestion, lugar);
            EXPECT_EQ(Reaplicacion::Proceso(p, Reaplicacion::kTitulo), Desenlace::Fallo);
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_EQ(filas(proveedores), antes);
        EXPECT_EQ(saldo(proveedores, kFactura1, "FC"), QStringLiteral("3000"));
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ReaplicacionDeMovimientos, ARowChangedElsewhereWhileTheUserIsAskedStopsTheRun)
{
    cuentas(false);
    fila(false, kFactura2, "FC", kRecibo, "RC", 10, 5, -1);
    // While the accumulation question is read, another workstation takes 20.00 off the row
    // being moved.
    const QString menos = QStringLiteral("UPDATE CTACLI SET TOTALML=40 WHERE CABEZA='") +
                          QLatin1String(kFactura1) + QStringLiteral("' AND APLICADO='") +
                          QLatin1String(kRecibo) + QLatin1Char('\'');
    PreguntaConAccion otro(dialogos, Dialogos::Botones::SiNo, [&] { ejecuto(menos); });
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList despues = [&] {
        EXPECT_EQ(
            Reaplicacion::Proceso(delRecibo(false, 60, "1", "2", "FC"), Reaplicacion::kTitulo),
            Desenlace::Fallo);
        return filas(false);
    }();
    EXPECT_EQ(ultimoMensaje(), Reaplicacion::kCambiado);
    EXPECT_EQ(despues, (QStringList{"000100000001/FC/000000000000/FC 10000 5000",
                                    "000100000001/FC/000100000009/RC 4000 3000",
                                    "000100000002/FC/000000000000/FC 20000 10000",
                                    "000100000002/FC/000100000009/RC 1000 500"}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ReaplicacionDeMovimientos, ADestinationHeadGoneWhileTheUserIsAskedStopsTheRun)
{
    cuentas(false);
    fila(false, kFactura2, "FC", kRecibo, "RC", 10, 5, -1);
    // While the accumulation question is read, another workstation purges the destination
    // voucher, its head and what is applied to it.
    const QString purga = QStringLiteral("DELETE FROM CTACLI WHERE CABEZA='") +
                          QLatin1String(kFactura2) + QLatin1Char('\'');
    PreguntaConAccion otro(dialogos, Dialogos::Botones::SiNo, [&] { ejecuto(purga); });
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList despues = [&] {
        EXPECT_EQ(
            Reaplicacion::Proceso(delRecibo(false, 60, "1", "2", "FC"), Reaplicacion::kTitulo),
            Desenlace::Fallo);
        return filas(false);
    }();
    EXPECT_EQ(ultimoMensaje(), Reaplicacion::kCambiado);
    EXPECT_EQ(despues, (QStringList{"000100000001/FC/000000000000/FC 10000 5000",
                                    "000100000001/FC/000100000009/RC 6000 3000"}));
    EXPECT_TRUE(finales.isEmpty());
}

// The window, opened as the movements window opens it.
class VentanaReaplicacion : public ReaplicacionDeMovimientos
{
protected:
    void SetUp() override
    {
        // The window's answer starts empty whatever an earlier case left in it.
        RespuestaConsulta.clear();
        ReaplicacionDeMovimientos::SetUp();
    }
    void parametros(const char *aplicado, const char *codAplicad, const char *multiple,
                    const char *lado = "C")
    {
        RutinasGenerales::LimpioParametros();
        auto &p = RutinasGenerales::ParametrosTexto;
        p[0] = QString::fromLatin1(kParte);
        p[1] = QString::fromLatin1(kFactura1);
        p[2] = QStringLiteral("FC");
        p[3] = QString::fromLatin1(aplicado);
        p[4] = QString::fromLatin1(codAplicad);
        p[5] = QString::fromLatin1(lado);
        p[7] = QString::fromLatin1(multiple);
    }
    void TearDown() override
    {
        RutinasGenerales::LimpioParametros();
        RespuestaConsulta.clear();
        ReaplicacionDeMovimientos::TearDown();
    }
};

TEST_P(VentanaReaplicacion, AcceptRunsAndClosesCancelAnswersCancelar)
{
    cuentas(false);
    // Voucher code FC of kind FC (at 16), for the destination's combo.
    QString codigo = QStringLiteral("Factura").leftJustified(100, QLatin1Char(' '));
    codigo.replace(15, 2, QStringLiteral("FC"));
    filaTablas(QStringLiteral("SI121FC"), codigo);
    parametros(kRecibo, "RC", "N");
    FRMReaplicacion v;
    EXPECT_EQ(v.windowTitle(), Reaplicacion::kTitulo);
    EXPECT_FALSE(v.Multiple());
    EXPECT_FALSE(v.PedidoActual().movimiento.proveedores);
    auto *importe = v.Campos().Control<EditNumero>(QStringLiteral("TXTImporte"));
    ASSERT_NE(importe, nullptr);
    EXPECT_DOUBLE_EQ(importe->Valor(), 60);
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDSeleccionar"))->isHidden());
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // An amount over the row's total is refused and the window stays.
    importe->setValor(70);
    v.Campos().setValor(QStringLiteral("TXTNumS"), QStringLiteral("0001"));
    v.Campos().setValor(QStringLiteral("TXTNum"), QStringLiteral("00000002"));
    v.Campos().setValor(QStringLiteral("COMCodMov"), QStringLiteral("FC"));
    v.Acepto();
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(RespuestaConsulta.isEmpty());
    EXPECT_EQ(ultimoMensaje(),
              QStringLiteral("El importe no puede ser mayor que el importe total del "
                             "comprobante."));
    // A part of it: done, the answer is "Aceptar" and the window closes.
    importe->setValor(15);
    v.Acepto();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(RespuestaConsulta, QStringLiteral("Aceptar"));
    EXPECT_EQ(saldo(false, kFactura2, "FC"), QStringLiteral("18500"));

    FRMReaplicacion otra;
    otra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&otra));
    otra.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    EXPECT_FALSE(otra.isVisible());
    EXPECT_EQ(RespuestaConsulta, QStringLiteral("Cancelar"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaReaplicacion, TheMultipleModeAndARowNotThere)
{
    fila(true, kFactura1, "FC", kCabeza, "FC", 30, 15, 1, 30, 15);
    fila(true, kFactura1, "FC", kRecibo, "RC", 30, 15, -1);
    fila(true, kFactura2, "FC", kCabeza, "FC", 50, 25, 1, 50, 25);
    parametros(kRecibo, "RC", "S", "P");
    FRMReaplicacion v;
    EXPECT_EQ(v.windowTitle(), Reaplicacion::kTituloMultiple);
    EXPECT_TRUE(v.PedidoActual().movimiento.proveedores);
    EXPECT_FALSE(v.findChild<QPushButton *>(QStringLiteral("CMDSeleccionar"))->isHidden());
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    EXPECT_FALSE(v.Campos().Control(QStringLiteral("TXTNum"))->isVisible());
    // The picker's answer, 14 characters a head.
    v.TomoSeleccion(QStringLiteral("000100000002FC"));
    ASSERT_EQ(v.PedidoActual().seleccion.size(), 1);
    v.Acepto();
    EXPECT_EQ(RespuestaConsulta, QStringLiteral("Aceptar"));
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(saldo(true, kFactura1, "FC"), QStringLiteral("3000"));
    EXPECT_EQ(saldo(true, kFactura2, "FC"), QStringLiteral("2000"));

    // The row gone: said so, only Cancel left.
    dialogos.olvido();
    FRMReaplicacion sin;
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, Reaplicacion::kSinMovimiento);
    EXPECT_FALSE(sin.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    EXPECT_FALSE(sin.findChild<QWidget *>(QStringLiteral("Panel"))->isEnabled());
    EXPECT_TRUE(sin.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->isEnabled());
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ReaplicacionDeMovimientos);
TMOX_MOTORES_DE_PRUEBA(VentanaReaplicacion);

} // namespace
