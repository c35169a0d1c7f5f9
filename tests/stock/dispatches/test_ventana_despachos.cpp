// The dispatches window offscreen, its boxes answered, on SQLite and on PostgreSQL: the list by
// article range with the stock per deposit of the row shown, a new row's key and data, a copy
// that becomes another lot, a delete with its audit row only where the delete happened, and a
// save another workstation got ahead of.

#include "BrowseGrid.h"
#include "ClsDespacho.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "FRMDespachos.h"
#include "MantenimientoDespachos.h"
#include "OtroPuesto.h"
#include "SentenciaQueFalla.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

class VentanaDespachos : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_estructura = DatosGenerales.EstructuraArticulos;
        DatosGenerales.EstructuraArticulos = QStringLiteral("13");
        filaTablas(QStringLiteral("SI101CN"), QStringLiteral("China"));
        filaTablas(QStringLiteral("SI06101"), QStringLiteral("Buenos Aires"));
        // A1A by dispatch and lot, A10 and A1X by lot only, A20 by dispatch only, N10 by neither.
        for (const char *fila :
             {"'A1A','Tornillo','S','S'", "'A10','Tuerca','N','S'", "'A1X','Arandela','N','S'",
              "'A20','Perno','S','N'", "'N10','Clavo','N','N'"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA,"
                                   "ORIGEN) VALUES (") +
                    QString::fromLatin1(fila) + QStringLiteral(",'CN')"));
        for (const char *fila : {"'A1A','D1','L1'", "'A1A','D1','L2'", "'A10','000000000000','L1'",
                                 "'A1X','000000000000','L1'", "'A20','D9','000000000000'"})
            ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,ORIGEN,ADUANA) "
                                   "VALUES (") +
                    QString::fromLatin1(fila) + QStringLiteral(",'CN','01')"));
        // D1/L1 moved by a voucher item; D1/L2 by none.
        ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                               "REGISTRO,ES,SIGNO,UNIDADES,DESPACHO,PARTIDA) VALUES ('2026-05-04',"
                               "'EN','000100000001','X','0001','A1A','01','E',1,6,'D1','L1')"));
    }
    void TearDown() override
    {
        DatosGenerales.EstructuraArticulos = m_estructura;
        EmpresaAuditada::TearDown();
    }

    static QLineEdit *campo(FRMDespachos &v, const char *nombre)
    {
        return qobject_cast<QLineEdit *>(v.Control(QString::fromLatin1(nombre)));
    }
    static QLineEdit *rango(FRMDespachos &v, int lado)
    {
        return v.findChild<QLineEdit *>(QStringLiteral("TXTDHArticulo_%1").arg(lado));
    }
    static void eligo(FRMDespachos &v, const char *combo, const char *codigo)
    {
        qobject_cast<ComboMultiColumna *>(v.Control(QString::fromLatin1(combo)))
            ->setValor(QString::fromLatin1(codigo));
    }
    static int fila(FRMDespachos &v, const char *articulo, const char *despacho,
                    const char *partida)
    {
        BrowseGrid &g = *v.Tabla();
        for (int f = 0; f < g.CantidadFilas(); ++f)
            if (g.Texto(f, 0).trimmed() == QLatin1String(articulo) &&
                g.Texto(f, 2).trimmed() == QLatin1String(despacho) &&
                g.Texto(f, 3).trimmed() == QLatin1String(partida))
                return f;
        return -1;
    }
    static QStringList listados(FRMDespachos &v)
    {
        QStringList filas;
        for (int f = 0; f < v.Tabla()->CantidadFilas(); ++f)
            filas << v.Tabla()->Texto(f, 0).trimmed();
        return filas;
    }
    QStringList despachos()
    {
        return columna(QStringLiteral("SELECT ARTICULO || '/' || DESPACHO || '/' || PARTIDA || '/' "
                                      "|| COALESCE(EMBARQUE,'') || '/' || COALESCE(OBSER,'') FROM "
                                      "DESPACHO ORDER BY ARTICULO,DESPACHO,PARTIDA"));
    }
    QStringList auditoria()
    {
        return columna(QStringLiteral("SELECT MENU || '/' || OPERACION || '/' || CLAVE FROM AUDITA "
                                      "ORDER BY SECUENCIA"));
    }

    QString m_estructura;
};

// Nothing is listed until the range is applied; a partial upper bound takes every article
// that begins with it, a bound typed as SQL is a value; the entry voucher shows its branch and
// number apart; the row shown brings its stock per deposit, deposits whose units and packages
// are both 0 left out, a lot-only row's stock kept with "0" or with the twelve zeros alike.
TEST_P(VentanaDespachos, ListaElRangoYElStockPorDepositoDeLaFilaMostrada)
{
    for (const char *fila :
         {"'A1A','01','D1','L1',5", "'A1A','02','D1','L1',0", "'A1A','03','D1','L2',7",
          "'A10','01','0','L1',2", "'A10','02','000000000000','L1',3", "'A10','03','0','L2',4"})
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES (") +
                QString::fromLatin1(fila) + QStringLiteral(",0)"));
    ejecuto(QStringLiteral("UPDATE DESPACHO SET COMENTRADA='000100000023' WHERE ARTICULO='A1A' "
                           "AND PARTIDA='L1'"));
    FRMDespachos v;
    v.show();
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
    struct Caso
    {
        const char *desde, *hasta;
        QStringList articulos;
    };
    for (const Caso &c :
         {Caso{"", "", {"A10", "A1A", "A1A", "A1X", "A20"}},
          Caso{"", "A1", {"A10", "A1A", "A1A", "A1X"}}, Caso{"A1A", "A1", {"A1A", "A1A", "A1X"}},
          Caso{"A20' OR '1'='1", "", {}}}) {
        SCOPED_TRACE(c.hasta);
        rango(v, 0)->setText(QString::fromLatin1(c.desde));
        rango(v, 1)->setText(QString::fromLatin1(c.hasta));
        v.Listo();
        EXPECT_EQ(listados(v), c.articulos);
    }
    rango(v, 0)->clear();
    rango(v, 1)->clear();
    v.Listo();
    v.Tabla()->VoyAFila(fila(v, "A1A", "D1", "L1"));
    EXPECT_EQ(v.Tabla()->Columna(5).Caption, QStringLiteral("Comprobante"));
    EXPECT_EQ(v.Tabla()->TextoMostrado(fila(v, "A1A", "D1", "L1"), 5),
              QStringLiteral("0001-00000023"));
    ASSERT_EQ(v.TablaStock()->CantidadFilas(), 1);
    EXPECT_EQ(v.TablaStock()->Texto(0, 0).trimmed(), QStringLiteral("01"));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto"))->text(),
              QStringLiteral("Tornillo"));
    v.Tabla()->VoyAFila(fila(v, "A1A", "D1", "L2"));
    ASSERT_EQ(v.TablaStock()->CantidadFilas(), 1);
    EXPECT_EQ(v.TablaStock()->Texto(0, 0).trimmed(), QStringLiteral("03"));
    v.Tabla()->VoyAFila(fila(v, "A10", "000000000000", "L1"));
    ASSERT_EQ(v.TablaStock()->CantidadFilas(), 2);
    EXPECT_EQ(v.TablaStock()->Texto(0, 0).trimmed(), QStringLiteral("01"));
    EXPECT_EQ(v.TablaStock()->Texto(1, 0).trimmed(), QStringLiteral("02"));
    EXPECT_TRUE(finales.isEmpty());
}

// A new row: an article with neither control is refused, an existing key warns and keeps the
// key open, a save without origin or customs office only moves the focus; a lot-only article
// is saved with no dispatch; after the save only the observations are cleared, and a copy of
// a row with only its lot changed is another row with the same data.
TEST_P(VentanaDespachos, UnaAltaTomaSuClaveYDejaListaLaProximaPartida)
{
    FRMDespachos v;
    v.show();
    v.Procesar(QStringLiteral("N"));
    EXPECT_EQ(v.Pestanias()->currentIndex(), 1);
    EXPECT_FALSE(v.Pestanias()->isTabEnabled(0));
    ASSERT_TRUE(v.Cabeza()->isEnabled());
    campo(v, "TXTArticulo")->setText(QStringLiteral("N10"));
    v.Continuo();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Articulo No Corresponde Despachos/Partida"));
    EXPECT_FALSE(v.Datos()->isEnabled());

    campo(v, "TXTArticulo")->setText(QStringLiteral("A10"));
    campo(v, "TXTPartida")->setText(QStringLiteral("L1"));
    v.Continuo();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Despacho A10/000000000000/L1 Existente."));
    EXPECT_TRUE(v.Cabeza()->isEnabled());
    EXPECT_FALSE(v.Datos()->isEnabled());
    EXPECT_FALSE(campo(v, "TXTNumero")->isEnabled());
    EXPECT_EQ(campo(v, "TXTNumero")->text(), QStringLiteral("000000000000"));

    campo(v, "TXTPartida")->setText(QStringLiteral("L7"));
    v.Continuo();
    ASSERT_TRUE(v.Datos()->isEnabled());
    EXPECT_FALSE(v.Cabeza()->isEnabled());
    // The article's origin is proposed; no customs office: nothing saved, nothing said.
    const qsizetype dichos = dialogos.mostrados().size();
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().size(), dichos);
    EXPECT_EQ(despachos().size(), 5);
    eligo(v, "COMAduana", "01");
    campo(v, "TXTEmbarque")->setText(QStringLiteral("BARCO 1"));
    campo(v, "TXTObservaciones")->setText(QStringLiteral("PRIMERA"));
    v.Acepto();
    EXPECT_TRUE(despachos().contains(QStringLiteral("A10/000000000000/L7/BARCO 1/PRIMERA")));
    EXPECT_EQ(auditoria(), QStringList{QStringLiteral("DS/N/A10000000000000L7")});
    EXPECT_TRUE(campo(v, "TXTObservaciones")->text().isEmpty());
    EXPECT_EQ(campo(v, "TXTEmbarque")->text(), QStringLiteral("BARCO 1"));
    EXPECT_EQ(campo(v, "TXTArticulo")->text(), QStringLiteral("A10"));
    EXPECT_TRUE(v.Cabeza()->isEnabled());
    EXPECT_FALSE(v.Datos()->isEnabled());
    v.Cancelo();
    EXPECT_TRUE(v.Pestanias()->isTabEnabled(0));

    // A copy of A1A's D1/L1 with another lot.
    ejecuto(QStringLiteral("UPDATE DESPACHO SET EMBARQUE='BARCO 2' WHERE ARTICULO='A1A' AND "
                           "PARTIDA='L1'"));
    v.Listo();
    v.Tabla()->VoyAFila(fila(v, "A1A", "D1", "L1"));
    v.Procesar(QStringLiteral("C"));
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    campo(v, "TXTPartida")->setText(QStringLiteral("L3"));
    v.Continuo();
    ASSERT_TRUE(v.Datos()->isEnabled());
    v.Acepto();
    EXPECT_TRUE(despachos().contains(QStringLiteral("A1A/D1/L3/BARCO 2/")));
    EXPECT_TRUE(despachos().contains(QStringLiteral("A1A/D1/L1/BARCO 2/")));
    EXPECT_TRUE(finales.isEmpty());
}

// A row a voucher item moved is not deleted; a delete the database refuses leaves the row and
// no audit row; one deleted goes with its audit row and leaves the list.
TEST_P(VentanaDespachos, EliminarDejaAuditoriaSoloConElBorrado)
{
    FRMDespachos v;
    v.show();
    v.Listo();
    v.Tabla()->VoyAFila(fila(v, "A1A", "D1", "L1"));
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Despacho/Partida Con Movimientos en Items. No puede ser Eliminado."));
    EXPECT_EQ(despachos().size(), 5);

    v.Tabla()->VoyAFila(fila(v, "A1A", "D1", "L2"));
    const auto borro = [this] {
        dialogos.respondo(Respuesta::Si);
        MantenimientoDespachos::Elimino(QStringLiteral("A1A"), QStringLiteral("D1"),
                                        QStringLiteral("L2"), QStringLiteral("Tornillo"));
    };
    const int lugar = LugarDeSentencia(*ConexionGestion, borro, QStringLiteral("DELETE"));
    ASSERT_GT(lugar, 0);
    {
        ConexionQueFalla falla(*ConexionGestion, lugar);
        dialogos.respondo(Respuesta::Si);
        v.Procesar(QStringLiteral("E"));
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_TRUE(despachos().contains(QStringLiteral("A1A/D1/L2//")));
    EXPECT_TRUE(auditoria().isEmpty());

    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Está seguro que desea eliminar el Despacho/Partida D1 / L2\r\ndel "
                             "Articulo A1A\nTornillo"));
    EXPECT_FALSE(despachos().contains(QStringLiteral("A1A/D1/L2//")));
    EXPECT_EQ(auditoria(), QStringList{QStringLiteral("DS/E/A1AD1L2")});
    EXPECT_EQ(fila(v, "A1A", "D1", "L2"), -1);
    EXPECT_TRUE(finales.isEmpty());
}

// Two workstations modify one row: the second is told another workstation changed it, nothing
// of its is written, no audit row, and the window stays in the entry with what was typed.
TEST_P(VentanaDespachos, UnaModificacionAjenaDejaLaEntradaComoSeEscribio)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    FRMDespachos v;
    v.show();
    v.Listo();
    v.Tabla()->VoyAFila(fila(v, "A20", "D9", "000000000000"));
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    ASSERT_TRUE(v.Datos()->isEnabled());
    EXPECT_FALSE(campo(v, "TXTPartida")->isEnabled());

    otro.actuo([] {
        ClsDespacho suyo;
        suyo.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(suyo.Leer(QStringLiteral("A20"), QStringLiteral("D9"), {}));
        suyo.setEMBARQUE(QStringLiteral("DEL OTRO"));
        ASSERT_TRUE(MantenimientoDespachos::Grabo(suyo, false));
    });
    campo(v, "TXTEmbarque")->setText(QStringLiteral("MIO"));
    dialogos.respondo(Respuesta::No);
    v.Acepto();
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Otro puesto modificó el Despacho/Partida D9 / 000000000000")))
        << dialogos.mostrados().last().texto.toStdString();
    EXPECT_TRUE(despachos().contains(QStringLiteral("A20/D9/000000000000/DEL OTRO/")));
    EXPECT_EQ(auditoria(), QStringList{QStringLiteral("DS/M/A20D9000000000000")})
        << "only the other's save";
    EXPECT_EQ(v.Modo(), QStringLiteral("M"));
    EXPECT_TRUE(v.Datos()->isEnabled());
    EXPECT_FALSE(v.Pestanias()->isTabEnabled(0));
    EXPECT_EQ(campo(v, "TXTEmbarque")->text(), QStringLiteral("MIO"));

    // Read again on the user's word, the row as it now stands can be saved.
    v.Cancelo();
    v.Procesar(QStringLiteral("M"));
    campo(v, "TXTEmbarque")->setText(QStringLiteral("MIO"));
    v.Acepto();
    EXPECT_TRUE(despachos().contains(QStringLiteral("A20/D9/000000000000/MIO/")));
    EXPECT_TRUE(v.Pestanias()->isTabEnabled(0));
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(VentanaDespachos);

} // namespace
