// The hand-kept register of serial numbers on SQLite and on PostgreSQL: the list by article
// range, a serial saved and deleted with its audit row in the same transaction, and the purge of
// the units that went out up to a date, mailed only once committed.

#include "AvisosDeEventos.h"
#include "BrowseGrid.h"
#include "ClsArticulo.h"
#include "ClsNroserie.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "EmpresaAuditada.h"
#include "FRMDepuracionNumerosSerie.h"
#include "FRMNumerosSerie.h"
#include "FRMRenumera.h"
#include "NumerosSerie.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class NumerosSeriePrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_estructura = DatosGenerales.EstructuraArticulos;
        DatosGenerales.EstructuraArticulos.clear();
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            m_avisos << codigo + QLatin1Char('|') + texto;
            m_avisoEnTransaccion = ConexionGestion->EnTransaccion();
        });
        // Serials of A1 and B1: in stock, gone out with a voucher, gone out with a date alone.
        serie("A1", "0001", nullptr, nullptr);
        serie("A1", "0002", "2026-03-01", "000100000001");
        serie("A1", "0003", "2026-03-31", "000100000002");
        serie("A1", "0004", "2026-04-01", "000100000003");
        serie("A1", "0005", "2026-03-01", nullptr);
        serie("B1", "0001", "2026-02-01", "000100000004");
        serie("B1", "1001", "2026-02-01", "000100000005");
        ejecuto(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,"
                               "ARTICULO) VALUES ('2026-03-01','SA','000100000001','X','0001',"
                               "'0002','A1')"));
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        DatosGenerales.EstructuraArticulos = m_estructura;
        EmpresaAuditada::TearDown();
    }

    void serie(const char *articulo, const char *numero, const char *salida, const char *comp)
    {
        const auto valor = [](const char *v) {
            return v == nullptr ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(v);
        };
        ejecuto(
            QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,FECSALIDA,COMSALIDA) "
                           "VALUES ('%1','%2','01',%3,%4)")
                .arg(QString::fromLatin1(articulo), QString::fromLatin1(numero), valor(salida),
                     valor(comp)));
    }
    QStringList quedan()
    {
        return columna(QStringLiteral("SELECT ARTICULO || '/' || NUMERO FROM NROSERIE ORDER BY "
                                      "ARTICULO, NUMERO"));
    }
    QStringList auditoria()
    {
        return columna(QStringLiteral("SELECT MENU || '/' || OPERACION || '/' || CLAVE FROM AUDITA "
                                      "ORDER BY SECUENCIA"));
    }

    QString m_estructura;
    QStringList m_avisos;
    bool m_avisoEnTransaccion = true;
};

TEST_P(NumerosSeriePrueba, LaListaTomaElRangoDeArticulosConSuTopeCompletadoConZ)
{
    EXPECT_EQ(NumerosSerie::HastaSerie(QStringLiteral("10")), QStringLiteral("10zzzzzzzzzzzzz"));
    struct Caso
    {
        const char *desde, *hasta;
        QStringList filas;
    };
    for (const Caso &c :
         {Caso{"",
               "",
               {"A1/0001", "A1/0002", "A1/0003", "A1/0004", "A1/0005", "B1/0001", "B1/1001"}},
          Caso{"", "A", {"A1/0001", "A1/0002", "A1/0003", "A1/0004", "A1/0005"}},
          Caso{"B", "", {"B1/0001", "B1/1001"}}, Caso{"C' OR '1'='1", "", {}}}) {
        SCOPED_TRACE(c.hasta);
        QVariantList valores;
        const QString sentencia = NumerosSerie::kSelectLista +
                                  NumerosSerie::WhereLista(QString::fromLatin1(c.desde),
                                                           QString::fromLatin1(c.hasta), valores) +
                                  NumerosSerie::kOrdenLista;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, ConexionGestion->TipoDeCursor,
                                        ConexionGestion->UbicacionCursor, *ConexionGestion);
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Texto(QStringLiteral("ARTICULO")).trimmed() + QLatin1Char('/') +
                         rst.Texto(QStringLiteral("NUMERO")).trimmed();
        EXPECT_EQ(filas, c.filas);
    }
}

// The purge up to a date, inclusive, takes only units with an exit voucher within both ranges;
// units in stock and the history stay, the audit row goes with the delete, and the notice is
// mailed once committed. A cancel asked meanwhile leaves everything.
TEST_P(NumerosSeriePrueba, LaDepuracionBorraLasSalidasHastaLaFechaYAvisaTrasConfirmar)
{
    NumerosSerie::Depuracion d;
    d.hasta = QDate(2026, 3, 31);
    EXPECT_FALSE(NumerosSerie::Depuro(d, [] { return true; }));
    EXPECT_EQ(quedan().size(), 7);
    EXPECT_TRUE(auditoria().isEmpty());
    EXPECT_TRUE(m_avisos.isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Cancelado."));

    d.serieHasta = QStringLiteral("0");
    ASSERT_TRUE(NumerosSerie::Depuro(d));
    EXPECT_EQ(quedan(), (QStringList{"A1/0001", "A1/0004", "A1/0005", "B1/1001"}));
    EXPECT_EQ(auditoria(),
              QStringList{QStringLiteral("NS/D/ - zzzzzzzzzzzzzzzzzzzz -  - 0zzzzzzzzzzzzzz")});
    ASSERT_EQ(m_avisos.size(), 1);
    EXPECT_FALSE(m_avisoEnTransaccion);
    EXPECT_TRUE(m_avisos.first().startsWith(QStringLiteral("2030105|Desde Artículo: \r\n")));
    EXPECT_TRUE(m_avisos.first().endsWith(QStringLiteral("Hasta Fecha: 31/03/2026")));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITSERIE")), QStringList{"1"});
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));

    d = {};
    d.articuloDesde = QStringLiteral("B");
    d.hasta = QDate(2026, 12, 31);
    ASSERT_TRUE(NumerosSerie::Depuro(d));
    EXPECT_EQ(quedan(), (QStringList{"A1/0001", "A1/0004", "A1/0005"}));
}

// A serial a voucher item carries cannot be deleted; one deleted leaves its audit row, one
// whose delete is refused leaves none; a save is audited with what it changed.
TEST_P(NumerosSeriePrueba, EliminarYGrabarDejanSuAuditoriaSoloConLaEscritura)
{
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(NumerosSerie::Elimino(QStringLiteral("A1"), QStringLiteral("0002"), {},
                                       NumerosSerie::kTitulo));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Numero de Serie Con Movimientos en Items. No puede ser Eliminado."));
    EXPECT_TRUE(auditoria().isEmpty());

    // A delete the database refuses (its two reads pass, its statement fails) leaves no audit
    // row.
    {
        ConexionQueFalla falla(*ConexionGestion, 3);
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_FALSE(NumerosSerie::Elimino(QStringLiteral("A1"), QStringLiteral("0005"), {},
                                           NumerosSerie::kTitulo));
        ASSERT_TRUE(falla.fallo());
        EXPECT_TRUE(falla.sentencias().last().trimmed().startsWith(QLatin1String("DELETE")));
    }
    EXPECT_EQ(quedan().size(), 7);
    EXPECT_TRUE(auditoria().isEmpty());

    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(NumerosSerie::Elimino(QStringLiteral("A1"), QStringLiteral("0005"),
                                      QStringLiteral("MATERIAL"), NumerosSerie::kTitulo));
    EXPECT_FALSE(quedan().contains(QStringLiteral("A1/0005")));
    EXPECT_EQ(auditoria(), QStringList{QStringLiteral("NS/E/A10005")});

    ClsNroserie nueva;
    nueva.setConexionActiva(*ConexionGestion);
    nueva.setArticulo(QStringLiteral("A1"));
    nueva.setNUMERO(QStringLiteral("0009"));
    nueva.setDeposito(QStringLiteral("02"));
    ASSERT_TRUE(NumerosSerie::Grabo(nueva, QStringLiteral("N")));
    ClsNroserie cambiada;
    cambiada.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(cambiada.Leer(QStringLiteral("A1"), QStringLiteral("0009")));
    cambiada.setOBSER(QStringLiteral("REVISADA"));
    ASSERT_TRUE(NumerosSerie::Grabo(cambiada, QStringLiteral("M")));
    EXPECT_EQ(auditoria(), (QStringList{"NS/E/A10005", "NS/N/A10009", "NS/M/A10009"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT OBSER FROM NROSERIE WHERE NUMERO='0009'")),
              QStringList{QStringLiteral("REVISADA")});

    // An insert of a serial that exists is refused with no audit row.
    ClsNroserie repetida;
    repetida.setConexionActiva(*ConexionGestion);
    repetida.setArticulo(QStringLiteral("A1"));
    repetida.setNUMERO(QStringLiteral("0009"));
    repetida.setDeposito(QStringLiteral("01"));
    EXPECT_FALSE(NumerosSerie::Grabo(repetida, QStringLiteral("N")));
    EXPECT_EQ(auditoria().size(), 3);
}

// The purge window runs the purge of its ranges only once its confirmation is answered Yes, and
// stays open and ready for another.
TEST_P(NumerosSeriePrueba, LaVentanaDeDepuracionCorreSoloTrasConfirmar)
{
    DatosGenerales.PeriodoStock.AsientoHasta = QDate(2026, 3, 1);
    FRMDepuracionNumerosSerie v;
    auto *fecha = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    ASSERT_NE(fecha, nullptr);
    EXPECT_EQ(fecha->Valor(), QDate(2026, 3, 1));
    v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_0"))->setText(QStringLiteral("A1"));
    v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_1"))->setText(QStringLiteral("A1"));
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    EXPECT_EQ(quedan().size(), 7);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
    EXPECT_EQ(quedan(),
              (QStringList{"A1/0001", "A1/0003", "A1/0004", "A1/0005", "B1/0001", "B1/1001"}));
    EXPECT_FALSE(v.EnProceso());
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    EXPECT_TRUE(finales.isEmpty());
}

// The window lists nothing until its range is applied; a new serial is refused for an article
// without serials or a number in use, saved with its voucher joined and audited, and leaves the
// window ready for the next number; a serial a voucher carries is not deleted, one no voucher
// carries is, and "M" on an article that no longer carries serials stays on the list.
TEST_P(NumerosSeriePrueba, LaVentanaListaDaDeAltaYBorraComoElRegistroPermite)
{
    PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
    DirectorioEmpresaActual = base->carpeta();
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    filaTablas(QStringLiteral("SI15101"), QStringLiteral("CENTRAL"));
    filaTablas(QStringLiteral("SI15102"), QStringLiteral("NORTE"));
    filaTablas(QStringLiteral("SI15103"), QStringLiteral("SUR"));
    // The user may not use deposit 03: the record's deposit list leaves it out.
    filaTablas(QStringLiteral("SI631") + QStringLiteral("ANA").leftJustified(8) +
                   QStringLiteral("D03"),
               {});
    for (const auto &[numero, series] : {std::pair{"A1", "S"}, std::pair{"N1", "N"}}) {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QString::fromLatin1(numero));
        a.setDESCRIP(QStringLiteral("MATERIAL ") + QString::fromLatin1(numero));
        a.setNROSERIE(QString::fromLatin1(series));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    FRMNumerosSerie v;
    v.show();
    auto *depositos = qobject_cast<ComboMultiColumna *>(v.Control(QStringLiteral("COMDeposito")));
    QStringList codigos;
    for (int i = 0; i < depositos->count(); ++i)
        codigos << depositos->List(i).left(2);
    EXPECT_EQ(codigos, (QStringList{"01", "02"}));
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
    v.findChild<QLineEdit *>(QStringLiteral("TXTHasta"))->setText(QStringLiteral("A"));
    v.Listo();
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 5);

    const auto texto = [&v](const char *nombre) {
        return qobject_cast<QLineEdit *>(v.Control(QString::fromLatin1(nombre)));
    };
    v.Procesar(QStringLiteral("N"));
    EXPECT_EQ(v.Pestanias()->currentIndex(), 1);
    EXPECT_FALSE(v.Pestanias()->isTabEnabled(0));
    texto("TXTArticulo")->setText(QStringLiteral("N1"));
    texto("TXTNumero")->setText(QStringLiteral("0099"));
    dialogos.olvido();
    v.Continuo();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Articulo No Corresponde Número de Serie"));
    EXPECT_FALSE(v.Datos()->isEnabled());
    texto("TXTArticulo")->setText(QStringLiteral("A1"));
    texto("TXTNumero")->setText(QStringLiteral("0002"));
    v.Continuo();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Nroserie 0002 Existente."));
    EXPECT_FALSE(v.Datos()->isEnabled());
    texto("TXTNumero")->setText(QStringLiteral("0099"));
    v.Continuo();
    ASSERT_TRUE(v.Datos()->isEnabled());
    EXPECT_FALSE(v.Cabeza()->isEnabled());
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto"))->text(),
              QStringLiteral("MATERIAL A1"));
    // No deposit: nothing saved, no message.
    dialogos.olvido();
    v.Acepto();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(quedan().size(), 7);
    qobject_cast<ComboMultiColumna *>(v.Control(QStringLiteral("COMDeposito")))
        ->setValor(QStringLiteral("02"));
    texto("TXTCompEntradaS")->setText(QStringLiteral("0001"));
    texto("TXTCompEntrada")->setText(QStringLiteral("00000015"));
    texto("TXTObservacion")->setText(QStringLiteral("A MANO"));
    v.Acepto();
    EXPECT_EQ(columna(QStringLiteral("SELECT DEPOSITO || '|' || COMENTRADA || '|' || OBSER FROM "
                                     "NROSERIE WHERE NUMERO='0099'")),
              QStringList{QStringLiteral("02|000100000015|A MANO")});
    EXPECT_EQ(auditoria(), QStringList{QStringLiteral("NS/N/A10099")});
    EXPECT_TRUE(texto("TXTNumero")->text().isEmpty());
    EXPECT_TRUE(texto("TXTObservacion")->text().isEmpty());
    EXPECT_EQ(texto("TXTArticulo")->text(), QStringLiteral("A1"));
    EXPECT_EQ(texto("TXTCompEntrada")->text(), QStringLiteral("00000015"));
    EXPECT_TRUE(v.Cabeza()->isEnabled());
    v.Cancelo();
    EXPECT_TRUE(v.Pestanias()->isTabEnabled(0));
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 6);

    // A1/0002 is carried by a voucher item; A1/0003 is not.
    const auto fila = [&v](const QString &numero) {
        for (int f = 0; f < v.Tabla()->CantidadFilas(); ++f)
            if (v.Tabla()->Texto(f, 2).trimmed() == numero)
                return f;
        return -1;
    };
    v.Tabla()->VoyAFila(fila(QStringLiteral("0002")));
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Numero de Serie Con Movimientos en Items. No puede ser Eliminado."));
    EXPECT_TRUE(quedan().contains(QStringLiteral("A1/0002")));
    v.Tabla()->VoyAFila(fila(QStringLiteral("0003")));
    dialogos.sinRespuestas();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_FALSE(quedan().contains(QStringLiteral("A1/0003")));
    EXPECT_EQ(auditoria().last(), QStringLiteral("NS/E/A10003"));

    // The article no longer carries serials: "M" refuses and the list stays.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE='N' WHERE NUMERO='A1'"));
    v.Tabla()->VoyAFila(fila(QStringLiteral("0001")));
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Articulo No Corresponde Número de Serie"));
    EXPECT_TRUE(v.Pestanias()->isTabEnabled(0));
    EXPECT_TRUE(finales.isEmpty());
    DirectorioEmpresaActual.clear();
    PerfilUsuario.clear();
}

// A lookup the serial window opens by its form name, standing in for it: it records what it
// was asked and answers what the test gives for that request.
Ventanas::Fabrica ConsultaDeSerie(QStringList &pedidos, QMap<QString, QString> respuestas)
{
    return [&pedidos, respuestas](QWidget *padre) -> QWidget * {
        pedidos << CodigoConsulta;
        CodigoConsulta = respuestas.value(CodigoConsulta);
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    };
}

// A right click in a range bound, or in the customer, supplier, dispatch or lot of a serial,
// opens its lookup, and a double click in the upper bound copies the lower; the code chosen is
// taken as if typed (the party's name shown, both dispatch and lot filled). A row
// another workstation deleted since the list was read says so when it becomes current, and the
// record tab shows nothing of it.
TEST_P(NumerosSeriePrueba, LasConsultasLlenanSusCamposYUnaFilaBorradaSeAvisa)
{
    PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
    DirectorioEmpresaActual = base->carpeta();
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    const struct DatosGenerales datos = DatosGenerales;
    DatosGenerales.EstructuraClientes = DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    filaTablas(QStringLiteral("SI15101"), QStringLiteral("CENTRAL"));
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    a.setNUMERO(QStringLiteral("A1"));
    a.setDESCRIP(QStringLiteral("MATERIAL A1"));
    a.setNROSERIE(QStringLiteral("S"));
    a.setDESPACHO(QStringLiteral("S"));
    a.setPARTIDA(QStringLiteral("S"));
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000007','CLIENTE "
                           "SIETE')"));
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000003','PROVEEDOR "
                           "TRES')"));
    QStringList pedidos;
    const QString despachos = QStringLiteral("A1").leftJustified(20) + QStringLiteral("  E");
    const auto retiro = qScopeGuard([] {
        for (const char *forma : {"FRMConsulta", "FRMConsDespachos", "FRMConsultaArticulos"})
            Ventanas::Retiro(QString::fromLatin1(forma));
    });
    Ventanas::Registro(
        QStringLiteral("FRMConsulta"),
        ConsultaDeSerie(pedidos, {{QStringLiteral("C"), QStringLiteral("0000007")},
                                  {QStringLiteral("P"), QStringLiteral("0000003")}}));
    Ventanas::Registro(
        QStringLiteral("FRMConsDespachos"),
        ConsultaDeSerie(pedidos, {{despachos, QStringLiteral("A1").leftJustified(20) +
                                                  QStringLiteral("DSP-1").leftJustified(12) +
                                                  QStringLiteral("LOTE-1").leftJustified(12)}}));
    FRMNumerosSerie v;
    v.show();
    // The range's bounds: the lower from the article lookup, the upper copied by a double click.
    Ventanas::Registro(QStringLiteral("FRMConsultaArticulos"),
                       ConsultaDeSerie(pedidos, {{QString(), QStringLiteral("A1")}}));
    auto *desde = v.findChild<QLineEdit *>(QStringLiteral("TXTDesde"));
    auto *hasta = v.findChild<QLineEdit *>(QStringLiteral("TXTHasta"));
    QTest::mousePress(desde, Qt::RightButton);
    EXPECT_EQ(desde->text(), QStringLiteral("A1"));
    EXPECT_TRUE(v.Tabla()->isEnabled());
    QTest::mouseDClick(hasta, Qt::LeftButton);
    EXPECT_EQ(hasta->text(), QStringLiteral("A1"));
    v.Listo();
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 5) << "A1's serials only";
    pedidos.clear();
    const auto fila = [&v](const QString &numero) {
        for (int f = 0; f < v.Tabla()->CantidadFilas(); ++f)
            if (v.Tabla()->Texto(f, 0).trimmed() == QLatin1String("A1") &&
                v.Tabla()->Texto(f, 2).trimmed() == numero)
                return f;
        return -1;
    };
    const auto texto = [&v](const char *nombre) {
        return qobject_cast<QLineEdit *>(v.Control(QString::fromLatin1(nombre)))->text().trimmed();
    };
    v.Tabla()->VoyAFila(fila(QStringLiteral("0001")));
    v.Procesar(QStringLiteral("M"));
    ASSERT_TRUE(v.Datos()->isEnabled());
    for (const char *campo : {"TXTNroCliente", "TXTNroProveedor", "TXTPartida"})
        QTest::mousePress(v.Control(QString::fromLatin1(campo)), Qt::RightButton);
    EXPECT_EQ(pedidos, (QStringList{"C", "P", despachos}));
    EXPECT_EQ(texto("TXTNroCliente"), QStringLiteral("0000007"));
    EXPECT_EQ(texto("TXTCliente"), QStringLiteral("CLIENTE SIETE"));
    EXPECT_EQ(texto("TXTNroProveedor"), QStringLiteral("0000003"));
    EXPECT_EQ(texto("TXTProveedor"), QStringLiteral("PROVEEDOR TRES"));
    EXPECT_EQ(texto("TXTDespacho"), QStringLiteral("DSP-1"));
    EXPECT_EQ(texto("TXTPartida"), QStringLiteral("LOTE-1"));
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    v.Cancelo();

    ejecuto(QStringLiteral("DELETE FROM NROSERIE WHERE ARTICULO='A1' AND NUMERO='0005'"));
    dialogos.olvido();
    v.Tabla()->VoyAFila(fila(QStringLiteral("0005")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El Número de Serie fue eliminado o no puede ser leido, refresque la "
                             "grilla para ver los nuevos cambios."));
    EXPECT_TRUE(texto("TXTNumero").isEmpty());
    EXPECT_TRUE(finales.isEmpty());
    DatosGenerales = datos;
    DirectorioEmpresaActual.clear();
    PerfilUsuario.clear();
}

// "6" renumbers the serial of the current row through the renumbering dialog, audited with the
// number it had and the one it got only when the renumbering completes; "I" opens the images of
// its article under the article's image code, or the article's own code when it has none.
TEST_P(NumerosSeriePrueba, RenumerarAuditaSoloLoCompletoEImagenesAbreLasDelArticulo)
{
    PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
    DirectorioEmpresaActual = base->carpeta();
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    a.setNUMERO(QStringLiteral("A1"));
    a.setDESCRIP(QStringLiteral("MATERIAL A1"));
    a.setNROSERIE(QStringLiteral("S"));
    a.setIMAGEN(QStringLiteral("FOTO7"));
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    // The audit keeps what the renumbering gave (the fixture puts the setting back).
    DatosGenerales.DatosAudit = true;
    QStringList imagenes;
    const auto retiro = qScopeGuard([] {
        for (const char *forma : {"FRMRenumera", "FRMSeleccionarImagen"})
            Ventanas::Retiro(QString::fromLatin1(forma));
    });
    Ventanas::Registro(QStringLiteral("FRMRenumera"),
                       [](QWidget *padre) -> QWidget * { return new FRMRenumera(padre); });
    Ventanas::Registro(QStringLiteral("FRMSeleccionarImagen"), ConsultaDeSerie(imagenes, {}));
    FRMNumerosSerie v;
    v.show();
    v.Listo();
    const auto fila = [&v](const char *articulo, const char *numero) {
        for (int f = 0; f < v.Tabla()->CantidadFilas(); ++f)
            if (v.Tabla()->Texto(f, 0).trimmed() == QLatin1String(articulo) &&
                v.Tabla()->Texto(f, 2).trimmed() == QLatin1String(numero))
                return f;
        return -1;
    };
    const auto renumeraciones = [this] {
        return columna(QStringLiteral("SELECT MENU || '/' || OPERACION || '/' || CLAVE || '/' || "
                                      "DETALLES FROM AUDITA WHERE MENU='AR' ORDER BY SECUENCIA"));
    };

    v.Tabla()->VoyAFila(fila("A1", "0001"));
    alMostrarse<FRMRenumera>([](FRMRenumera *r) {
        r->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    });
    v.Procesar(QStringLiteral("6"));
    EXPECT_TRUE(renumeraciones().isEmpty()) << "a renumbering cancelled is not audited";
    EXPECT_TRUE(quedan().contains(QStringLiteral("A1/0001")));

    alMostrarse<FRMRenumera>([this](FRMRenumera *r) {
        r->findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"))->setText(QStringLiteral("0099"));
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        r->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Procesar(QStringLiteral("6"));
    EXPECT_EQ(renumeraciones(), QStringList{QStringLiteral("AR/U/0001/0099")});
    EXPECT_TRUE(quedan().contains(QStringLiteral("A1/0099")));
    EXPECT_FALSE(quedan().contains(QStringLiteral("A1/0001")));
    EXPECT_GE(fila("A1", "0099"), 0) << "the list is read again";

    v.Tabla()->VoyAFila(fila("A1", "0002"));
    v.Procesar(QStringLiteral("I"));
    v.Tabla()->VoyAFila(fila("B1", "0001"));
    v.Procesar(QStringLiteral("I"));
    EXPECT_EQ(imagenes, (QStringList{"FOTO7A", "B1A"}));
    EXPECT_TRUE(finales.isEmpty());
    DirectorioEmpresaActual.clear();
    PerfilUsuario.clear();
}

TMOX_MOTORES_DE_PRUEBA(NumerosSeriePrueba);

} // namespace
