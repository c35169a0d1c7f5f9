// The dispatch and lot assignment dialog offscreen, its boxes answered, on SQLite and on
// PostgreSQL: what it refuses before asking, the article already kept by dispatch, the
// question, the run with its final message, and the year that follows the dispatch date.

#include "ClsDespacho.h"
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMAsignarDespachoPartida.h"
#include "TablaDeCampos.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

using Dialogos::Respuesta;

// Both tests start from one article, A1, with a single voucher item and an empty DESPACHO table.
// Answers queued in dialogos are used up by the boxes the dialog opens, and the boxes shown are
// read back from it.
class VentanaAsignacionDespacho : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it is
        // tested again here before any insert.
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI101AR"), QStringLiteral("Argentina"));
        filaTablas(QStringLiteral("SI101CN"), QStringLiteral("China"));
        filaTablas(QStringLiteral("SI06101"), QStringLiteral("Buenos Aires"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA,ORIGEN) "
                               "VALUES ('A1','Articulo','N','N','CN')"));
        // PARTIDA is left out of the insert, so the lot read from ITITEMS after the confirmed run
        // can only have been put there by the run.
        ejecuto(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                           "ARTICULO,REGISTRO,ES,SIGNO,UNIDADES,PIEZAS) VALUES "
                           "('2026-05-04','EN','000100000001','X','0001','A1','01','E',1,6,2)"));
    }
    // Reads the field's value and not its display text: the origin combo gives CN, not China.
    static QString texto(FRMAsignarDespachoPartida &d, const char *campo)
    {
        return d.CamposDialogo().Valor(QString::fromLatin1(campo)).toString();
    }
    static void escribo(FRMAsignarDespachoPartida &d, const char *campo, const QString &valor)
    {
        d.CamposDialogo().setValor(QString::fromLatin1(campo), valor);
    }
    int despachos()
    {
        return CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM DESPACHO"));
    }
};

// An Esc for the dialog held back until the run shows its first step: the checks before it
// also let events through, where an Esc still cancels.
struct EscDuranteLaCorrida final : QObject
{
    explicit EscDuranteLaCorrida(QDialog &dialogo)
        : dialogo(dialogo), paso(dialogo.findChild<QLabel *>(QStringLiteral("LBLProceso")))
    {
        dialogo.installEventFilter(this);
        // Posting only queues the key, so it arrives once Acepto() lets events through. Qt owns
        // and deletes a posted event, hence a new one from tecla() each time.
        QCoreApplication::postEvent(&dialogo, tecla());
    }
    static QKeyEvent *tecla() { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}); }
    // Returning true swallows the key and false lets the dialog handle it. Once one Esc has gone
    // through, the filter steps aside.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != &dialogo || evento->type() != QEvent::KeyPress || entregada)
            return false;
        // An empty step label means the run has not begun, so this Esc is swallowed and another
        // queued in its place.
        if (paso->text().isEmpty()) {
            QCoreApplication::postEvent(&dialogo, tecla());
            return true;
        }
        entregada = true;
        return false;
    }
    QDialog &dialogo;
    QLabel *paso;
    bool entregada = false;
};

TEST_P(VentanaAsignacionDespacho, SeNiegaSinNumeroYConUnDespachoQueYaExiste)
{
    FRMAsignarDespachoPartida d(
        {QStringLiteral("A1"), QStringLiteral("Articulo"), false, false, QStringLiteral("CN")});
    d.show();
    EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("LBLArticulo"))->text(), QStringLiteral("A1"));
    EXPECT_EQ(texto(d, "COMOrigen"), QStringLiteral("CN")) << "the article's origin";
    EXPECT_EQ(texto(d, "TXTAnio"), QDate::currentDate().toString(QStringLiteral("yyyy")));
    d.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Ingrese el Despacho o Partida según corresponda."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Asignar Despacho/Partida"));
    EXPECT_TRUE(d.isVisible());

    // The key is set with an empty dispatch, yet the warning shows A1/000000000000/L1: a lot alone
    // is kept under twelve zeros, and the dialog with its number left blank meets that same key.
    ClsDespacho existente;
    existente.setConexionActiva(*ConexionGestion);
    existente.setClave(QStringLiteral("A1"), {}, QStringLiteral("L1"));
    ASSERT_TRUE(existente.Grabar(QStringLiteral("I")));
    escribo(d, "TXTPartida", QStringLiteral("L1"));
    d.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Despacho A1/000000000000/L1 Existente."));
    // The two boxes are the missing number and the existing dispatch; a confirmation would have
    // made three.
    EXPECT_EQ(dialogos.mostrados().size(), 2) << "no question after the warning";
    EXPECT_FALSE(d.Completado());
    EXPECT_EQ(despachos(), 1);
}

TEST_P(VentanaAsignacionDespacho, ConfirmadaCorreYTermina)
{
    // The first flag is the one that differs from the other test, and it leaves TXTNumero disabled
    // and filled with kSinDato.
    FRMAsignarDespachoPartida d(
        {QStringLiteral("A1"), QStringLiteral("Articulo"), true, false, QStringLiteral("CN")});
    d.show();
    QWidget *numero = d.CamposDialogo().Control(QStringLiteral("TXTNumero"));
    EXPECT_FALSE(numero->isEnabled()) << "kept by dispatch already";
    EXPECT_EQ(texto(d, "TXTNumero"), QString::fromLatin1(ClsDespacho::kSinDato));
    escribo(d, "TXTPartida", QStringLiteral("L7"));
    d.CamposDialogo()
        .Control<EditFecha>(QStringLiteral("TXTFechaDespacho"))
        ->setValor(QDate(2025, 11, 3));
    const Campos::Campo *fecha =
        d.CamposDialogo().Definicion(d.CamposDialogo().Control(QStringLiteral("TXTFechaDespacho")));
    ASSERT_NE(fecha, nullptr);
    // The field's own check is called directly, and it moves the year from the current one to that
    // of 2025-11-03.
    EXPECT_TRUE(fecha->control(*d.CamposDialogo().Control(QStringLiteral("TXTFechaDespacho"))));
    EXPECT_EQ(texto(d, "TXTAnio"), QStringLiteral("2025")) << "the year follows the date";

    // The answer is queued first because the question opens inside Acepto(). After a No the dialog
    // keeps its values, so the second Acepto() needs only a Yes.
    dialogos.respondo(Respuesta::No);
    d.Acepto();
    EXPECT_EQ(despachos(), 0) << "not confirmed";
    EXPECT_TRUE(d.isVisible());

    // An Esc pressed while it runs reaches the dialog between two steps and stops nothing.
    EscDuranteLaCorrida esc(d);
    QSignalSpy rechazos(&d, &QDialog::rejected);
    dialogos.respondo(Respuesta::Si);
    d.Acepto();
    // Without proof that the Esc got through, zero rejections would mean nothing.
    EXPECT_TRUE(esc.entregada);
    EXPECT_EQ(rechazos.size(), 0);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.Completado());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado."));
    EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("LBLProceso"))->text(),
              QStringLiteral("Insertando Despacho/Partida"));
    ClsDespacho fila;
    fila.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(fila.Leer(QStringLiteral("A1"), {}, QStringLiteral("L7")));
    EXPECT_EQ(fila.ANIODESP(), QStringLiteral("2025"));
    EXPECT_EQ(fila.Origen(), QStringLiteral("CN"));
    // No customs office is chosen in this test; 01 is the only one seeded, as SI06101.
    EXPECT_EQ(fila.ADUANA(), QStringLiteral("01"));
    EXPECT_EQ(columna(QStringLiteral("SELECT PARTIDA FROM ITITEMS")), QStringList{"L7"});
}

TMOX_MOTORES_DE_PRUEBA(VentanaAsignacionDespacho);

} // namespace
