// The import-order reception window offscreen, on each engine: an order received from the
// header to the posting through the window (a deleted row keeping its place and left out), a
// posting that fails keeping the entry for the next "&Aceptar", and the header refusing an
// order already received.

#include "ComboMultiColumna.h"
#include "EditNumero.h"
#include "EmpresaRecepcionOrden.h"
#include "FRMRecepcionOrden.h"
#include "GrillaArreglo.h"
#include "VentanasDePrueba.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcionOrden;

class VentanaRecepcionOrden : public EmpresaRecepcionOrden
{
protected:
    void SetUp() override
    {
        EmpresaRecepcionOrden::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Sucursal = QStringLiteral("0001");
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
        filaTablas(QStringLiteral("SI10102"), QStringLiteral("China"));
        filaTablas(QStringLiteral("SI06101"), QStringLiteral("Buenos Aires"));
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        ASSERT_TRUE(GraboOrdenImportacion(kOrden));
        ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 4, 4, 5, 20));
        ASSERT_TRUE(GraboItemOrden(kOrden, "002", "D1", 1, 1, 5, 5));
    }
    void TearDown() override
    {
        DescartoRespuestasPendientes();
        EmpresaRecepcionOrden::TearDown();
    }
    // The window with its dialogs answered: every item accepted as loaded, with lot "L1"; the
    // numbering from 0001-00000031; no comment, no question.
    std::unique_ptr<FRMRecepcionOrden> ventana()
    {
        auto w = std::make_unique<FRMRecepcionOrden>();
        w->ArtRecCarga = [this](RegistroItemRecepcion &r) {
            ++vistos;
            r.Partida = QStringLiteral("L1");
            return RegistroItemRecepcion::Aceptado;
        };
        w->Numera = [this](const RI::SesionRecepcionOrden &) {
            NumeracionSugerida::Eleccion e;
            e.sucursal = QStringLiteral("0001");
            e.numero = QStringLiteral("%1").arg(31 + numerados++, 8, 10, QLatin1Char('0'));
            return std::optional(e);
        };
        w->PidoComentario = [] {};
        w->PreguntoAutomatica = [] { return true; };
        w->show();
        return w;
    }
    template <class T> static T *en(FRMRecepcionOrden &w, const char *nombre)
    {
        return qobject_cast<T *>(w.Control(QString::fromLatin1(nombre)));
    }
    static bool cabecera(FRMRecepcionOrden &w)
    {
        en<QLineEdit>(w, "TXTOrdenImp")->setText(QStringLiteral("1"));
        en<QLineEdit>(w, "TXTSecuencia")->setText(QStringLiteral("1"));
        en<QLineEdit>(w, "TXTHistorico")->setText(QStringLiteral("0"));
        en<ComboMultiColumna>(w, "COMCodMovimiento")->setValor(QStringLiteral("IM"));
        return w.Continuo();
    }
    // The customs data and the supplier's number typed, then the items tab.
    static void datos(FRMRecepcionOrden &w)
    {
        en<QLineEdit>(w, "TXTDespacho")->setText(QStringLiteral("DSP000000007"));
        en<ComboMultiColumna>(w, "COMAduana")->setValor(QStringLiteral("01"));
        en<ComboMultiColumna>(w, "COMOrigen")->setValor(QStringLiteral("02"));
        en<QLineEdit>(w, "TXTNroRealS")->setText(QStringLiteral("0002"));
        en<QLineEdit>(w, "TXTNroReal")->setText(QStringLiteral("00000456"));
        w.Pestanias()->setCurrentIndex(1);
    }

    int vistos = 0;
    int numerados = 0;
};

TEST_P(VentanaRecepcionOrden, UnaOrdenSeRecibeDesdeLaCabeceraHastaElPosteo)
{
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w)) << dialogos.textos().join(u'|').toStdString();
    datos(*w);
    EXPECT_EQ(vistos, 2);
    ASSERT_EQ(w->Sesion().filas.size(), 2U);
    EXPECT_DOUBLE_EQ(w->Sesion().filas[0].precio, 500);
    // The second row deleted keeps its place and is not posted.
    QTableView *v = w->Tabla()->Vista();
    v->setCurrentIndex(v->model()->index(1, 1));
    dialogos.respondo(Dialogos::Respuesta::Si);
    w->TeclaItems(Qt::Key_Delete);
    ASSERT_EQ(w->Sesion().filas.size(), 2U);
    EXPECT_TRUE(w->Sesion().filas[1].Vacia());
    EXPECT_EQ(w->Sesion().filas[1].item, QStringLiteral("002"));
    w->Confirmo();
    EXPECT_EQ(filas("SELECT NROCOMP || ' ' || NROCOMPROV || ' ' || ORDENIMP FROM ITCABEZA"),
              QStringLiteral("000100000031 000200000456 000000010100"));
    EXPECT_EQ(filas("SELECT ITEM || ' ' || ARTICULO || ' ' || CAST(UNIDADES AS INTEGER) FROM "
                    "ITITEMS"),
              QStringLiteral("0001 P1 4"));
    EXPECT_EQ(filas("SELECT COMPREC || ' ' || DESPACHO || ' ' || ADUANA FROM OICABEZA"),
              QStringLiteral("000100000031 DSP000000007 01"));
    // Cleared for the next reception.
    EXPECT_TRUE(en<QLineEdit>(*w, "TXTOrdenImp")->text().isEmpty());
    EXPECT_FALSE(w->Pestanias()->isEnabled());
}

TEST_P(VentanaRecepcionOrden, UnPosteoFallidoDejaLaRecepcionEnPantallaConSuNumero)
{
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    datos(*w);
    // The stock refuses its rows until a row of BLOQUEO_STOCK opens it: the first press fails
    // at the stock write, after the numbering and the print.
    ejecuto(QStringLiteral("CREATE TABLE BLOQUEO_STOCK (X INTEGER)"));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    if (sqlite)
        ejecuto(QStringLiteral("CREATE TRIGGER NO_STOCK BEFORE INSERT ON STOCK WHEN (SELECT "
                               "COUNT(*) FROM BLOQUEO_STOCK) = 0 BEGIN SELECT RAISE(ABORT, "
                               "'stock cerrado'); END"));
    else {
        ejecuto(QStringLiteral("CREATE FUNCTION NO_STOCK() RETURNS TRIGGER AS $$ BEGIN IF (SELECT "
                               "COUNT(*) FROM BLOQUEO_STOCK) = 0 THEN RAISE EXCEPTION 'stock "
                               "cerrado'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        ejecuto(QStringLiteral("CREATE TRIGGER NO_STOCK BEFORE INSERT ON STOCK FOR EACH ROW "
                               "EXECUTE FUNCTION NO_STOCK()"));
    }
    w->Confirmo();
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 0);
    EXPECT_EQ(w->Sesion().cabecera.numero, QStringLiteral("000100000031"));
    EXPECT_EQ(en<QLineEdit>(*w, "TXTOrdenImp")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(pendientes(), 1);
    ejecuto(QStringLiteral("INSERT INTO BLOQUEO_STOCK (X) VALUES (1)"));
    w->Confirmo();
    EXPECT_EQ(filas("SELECT NROCOMP FROM ITCABEZA"), QStringLiteral("000100000031"));
    EXPECT_EQ(numerados, 1);
    EXPECT_EQ(pendientes(), 0);
}

TEST_P(VentanaRecepcionOrden, LaCabeceraRechazaUnaOrdenYaRecibida)
{
    ejecuto(QStringLiteral("UPDATE OICABEZA SET COMPREC = '000100000001'"));
    auto w = ventana();
    dialogos.olvido();
    EXPECT_FALSE(cabecera(*w));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral(
                  "Ya se le realizó una recepción a esta orden de importación.")});
    EXPECT_FALSE(w->Pestanias()->isEnabled());
}

// The items grid's keys: Enter changes a row through the dialog, Insert adds one after the last
// for the same order item (without the serials of the row it comes from), Insert on an empty row
// is refused, and a dialog left without "Aceptar" changes nothing.
TEST_P(VentanaRecepcionOrden, LasTeclasDeLaGrillaPasanPorElDialogo)
{
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    datos(*w);
    ASSERT_EQ(w->Sesion().filas.size(), 2U);
    w->Sesion().filas[0].series = QStringLiteral("N1");
    QTableView *v = w->Tabla()->Vista();
    const auto voyA = [v](int fila) { v->setCurrentIndex(v->model()->index(fila, 1)); };
    QList<RegistroItemRecepcion> vistosEnDialogo;
    QString respuesta = RegistroItemRecepcion::Aceptado;
    w->ArtRecCarga = [&](RegistroItemRecepcion &r) {
        vistosEnDialogo << r;
        r.Cantidad = r.Bultos = 3;
        return respuesta;
    };
    voyA(0);
    w->TeclaItems(Qt::Key_Return);
    ASSERT_EQ(vistosEnDialogo.size(), 1);
    EXPECT_EQ(vistosEnDialogo[0].Series[0], QStringLiteral("N1"));
    EXPECT_EQ(vistosEnDialogo[0].ItemOrden, QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(w->Sesion().filas[0].cantidad, 3);
    EXPECT_DOUBLE_EQ(w->Sesion().filas[0].total, 1500);
    w->TeclaItems(Qt::Key_Insert);
    ASSERT_EQ(w->Sesion().filas.size(), 3U);
    EXPECT_TRUE(vistosEnDialogo[1].Series[0].isEmpty());
    EXPECT_EQ(w->Sesion().filas[2].item + w->Sesion().filas[2].itemOrden,
              QStringLiteral("003001"));
    respuesta = QStringLiteral("Cancelar");
    voyA(1);
    w->TeclaItems(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w->Sesion().filas[1].cantidad, 1);
    w->TeclaItems(Qt::Key_Insert);
    EXPECT_EQ(w->Sesion().filas.size(), 3U);
    voyA(3);
    dialogos.olvido();
    w->TeclaItems(Qt::Key_Insert);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Seleccione el item correspondiente para agregar")});
    EXPECT_EQ(w->Sesion().filas.size(), 3U);
}

TMOX_MOTORES_DE_PRUEBA(VentanaRecepcionOrden);

} // namespace
