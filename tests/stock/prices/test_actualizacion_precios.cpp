// The bulk price update on SQLite and on PostgreSQL: bases, forms and step rounding, the list
// codes and customer rules, the automatic run as one transaction and the manual run by pages.

#include "ActualizacionPrecios.h"
#include "AvisosDeEventos.h"
#include "Bloqueador.h"
#include "BorradasSinConfirmar.h"
#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "EmpresaActual.h"
#include "FRMActualizacionPrecios.h"
#include "FilasDeArticulo.h"
#include "GrillaArreglo.h"
#include "ImpresionesEnPdf.h"
#include "ListaOpciones.h"
#include "MarcasDePrueba.h"
#include "MenuDePrueba.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "ProgramaFalso.h"
#include "Registro.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

namespace AP = ActualizacionPrecios;

const QDate kHoy(2024, 5, 10);

class ActualizacionPreciosPrueba : public FilasDeArticulo
{
protected:
    void SetUp() override
    {
        FilasDeArticulo::SetUp();
        m_datos = DatosGenerales;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        // The price pattern the company's loading builds from those decimals.
        DatosGenerales.FormatoPreciosMayor = QStringLiteral("#########,##0.00");
        DatosGenerales.URML = 0;
        DatosGenerales.FRML = QStringLiteral("+");
        DatosGenerales.URME = 0;
        DatosGenerales.FRME = QStringLiteral("+");
        AvisosDeEventos::Instalo(
            [this](const QString &codigo, const QString &texto) { avisos << codigo + texto; });
        lista(QStringLiteral("01"), QLatin1Char('L'));
        lista(QStringLiteral("02"), QLatin1Char('L'));
        lista(QStringLiteral("EX"), QLatin1Char('E'));
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        DatosGenerales = m_datos;
        FilasDeArticulo::TearDown();
    }
    void lista(const QString &codigo, QChar moneda)
    {
        QString funcion(100, QLatin1Char(' '));
        funcion.replace(0, 8, QStringLiteral("LISTA ") + codigo);
        funcion[16] = moneda;
        funcion[18] = QLatin1Char('S');
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString(QStringLiteral("SI201") + codigo), funcion}));
    }
    void cotizacion(const QDate &fecha, const QString &tasa)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{
                QString(QStringLiteral("SI371") + fecha.toString(QStringLiteral("yyyyMMdd"))),
                tasa.leftJustified(100)}));
    }
    void articulo(const QString &numero, const QString &listaArticulo = {}, double margen = 0,
                  double precioRep = 0, double pppME = 0)
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("ARTICULO ") + numero);
        a.setLISTA(listaArticulo);
        a.setMARGENCPA(static_cast<float>(margen));
        a.setPRECIOREP(precioRep);
        a.setPPPME(pppME);
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    void precio(const QString &articulo, const QString &cliente, const QString &lista, double p)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,MONEDA,INCLUYEIMP,PRECIO) "
                           "VALUES (?,?,?,'L','N',?)"),
            {articulo, cliente, lista, p}));
    }
    // The price of the row, or nothing when there is no row.
    std::optional<double> leo(const QString &articulo, const QString &lista,
                              const QString &cliente = QStringLiteral("0"))
    {
        const Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT PRECIO FROM LISTAS WHERE ARTICULO = ? AND CLIENTE = ? AND "
                           "LISTA = ?"),
            {articulo, cliente, lista});
        if (rst.Eof())
            return std::nullopt;
        return rst.Fields(0).toDouble();
    }
    AP::Parametros parametros(const QString &lista, const QString &base, QChar forma, double valor)
    {
        AP::Parametros p;
        p.lista = lista;
        p.base = base;
        p.forma = forma;
        p.valor = valor;
        p.fecha = kHoy;
        return p;
    }

    // The window's controls the tests work with; null where one is missing.
    struct Controles
    {
        ComboMultiColumna *lista;
        ComboMultiColumna *base;
        ListaOpciones *forma;
        ListaOpciones *proceso;
        QLineEdit *porcentaje;
        QLineEdit *cliente;
        QPushButton *aceptar;
        QPushButton *libro;
        GrillaArreglo *grilla;

        bool completos() const
        {
            return lista && base && forma && proceso && porcentaje && cliente && aceptar && libro &&
                   grilla;
        }
    };
    static Controles controles(FRMActualizacionPrecios &v)
    {
        return {v.findChild<ComboMultiColumna *>(QStringLiteral("COMLista")),
                v.findChild<ComboMultiColumna *>(QStringLiteral("COMBaseCalculo")),
                v.findChild<ListaOpciones *>(QStringLiteral("OPTForma")),
                v.findChild<ListaOpciones *>(QStringLiteral("OPTProceso")),
                v.findChild<QLineEdit *>(QStringLiteral("TXTPorcentaje")),
                v.findChild<QLineEdit *>(QStringLiteral("TXTCampo4")),
                v.findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                v.findChild<QPushButton *>(QStringLiteral("CMDSegunArchivo")),
                v.findChild<GrillaArreglo *>(QStringLiteral("TBLPrecios"))};
    }

    // Runs the action once the manual run's page is on screen (its second row is V2's).
    static void alVerLaPagina(QTimer &pagina, QWidget &ventana, const GrillaArreglo &grilla,
                              std::function<void()> accion)
    {
        pagina.setInterval(10);
        QObject::connect(&pagina, &QTimer::timeout, &ventana, [&pagina, &grilla, accion] {
            if (grilla.Texto(1, 0) != QLatin1String("V2"))
                return;
            pagina.stop();
            accion();
        });
        pagina.start();
    }

    struct DatosGenerales m_datos;
    QStringList avisos;
};

struct CasoPaso
{
    double paso;
    const char *direccion;
    double importe;
    double esperado;
};

TEST_P(ActualizacionPreciosPrueba, ElImporteSeRedondeaAlPasoDeLaEmpresa)
{
    const CasoPaso casos[] = {
        {0.05, "+", 10.01, 10.05}, {0.05, "-", 10.04, 10.00}, {0.05, "-", 10.10, 10.10},
        {0.05, "+", 10.10, 10.10}, {0, "+", 10.004, 10.01},   {0, "-", 10.009, 10.00},
        {0.5, "+", 12.2, 12.5},
    };
    articulo(QStringLiteral("P1"));
    for (const CasoPaso &c : casos) {
        DatosGenerales.URML = c.paso;
        DatosGenerales.FRML = QString::fromLatin1(c.direccion);
        ASSERT_TRUE(AP::Automatica(
            parametros(QStringLiteral("01"), QStringLiteral("02"), QLatin1Char('I'), c.importe)));
        EXPECT_DOUBLE_EQ(leo(QStringLiteral("P1"), QStringLiteral("01")).value_or(-1), c.esperado)
            << c.paso << c.direccion << c.importe;
    }
}

TEST_P(ActualizacionPreciosPrueba, BasesFormasYCodigosDeLista)
{
    cotizacion(QDate(2024, 5, 1), QStringLiteral("20"));
    articulo(QStringLiteral("A1"), QStringLiteral("A"), 25, 80, 2);
    articulo(QStringLiteral("A2"), QStringLiteral("B"), 10, 50, 3);
    articulo(QStringLiteral("A3"), QStringLiteral("C"), 10, 50, 3);
    articulo(QStringLiteral("A4"), {}, 10, 50, 3);
    // Base "F": the average cost in foreign currency times the rate, then 10%.
    AP::Parametros p = parametros(QStringLiteral("01"), QStringLiteral("F"), QLatin1Char('P'), 10);
    p.codigosListas = QStringLiteral("AB");
    ASSERT_TRUE(AP::Automatica(p));
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("A1"), QStringLiteral("01")).value_or(-1), 44);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("A2"), QStringLiteral("01")).value_or(-1), 66);
    EXPECT_FALSE(leo(QStringLiteral("A3"), QStringLiteral("01")));
    EXPECT_FALSE(leo(QStringLiteral("A4"), QStringLiteral("01")));
    // A list in foreign currency takes the price divided by the rate.
    p.lista = QStringLiteral("EX");
    ASSERT_TRUE(AP::Automatica(p));
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("A1"), QStringLiteral("EX")).value_or(-1), 2.2);
    // The margin form uses the article's margin, not the percentage typed.
    p = parametros(QStringLiteral("02"), QStringLiteral("C"), QLatin1Char('M'), 50);
    p.articuloDesde = QStringLiteral("A1");
    p.articuloHasta = QStringLiteral("A1");
    ASSERT_TRUE(AP::Automatica(p));
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("A1"), QStringLiteral("02")).value_or(-1), 100);
    // An article field as the price to update.
    p.lista = QStringLiteral("D");
    ASSERT_TRUE(AP::Automatica(p));
    Recordset rst;
    ASSERT_TRUE(ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT PRECIOSTD FROM ARTICULO WHERE NUMERO = 'A1'"), rst, 3, 2));
    EXPECT_DOUBLE_EQ(rst.Fields(0).toDouble(), 100);
    ASSERT_GE(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("2010105Desde Artículo: ")));
    EXPECT_TRUE(avisos[0].endsWith(QStringLiteral("\r\nForma Automática")));
    Recordset audit;
    ASSERT_TRUE(ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'LP' AND OPERACION = 'A'"), audit,
        3, 2));
    EXPECT_EQ(audit.Fields(0).toInt(), 4);
}

TEST_P(ActualizacionPreciosPrueba, UnPrecioQueOtroPuestoCambiaDuranteLaCorridaSeCalculaDesdeElNuevo)
{
    articulo(QStringLiteral("A1"));
    articulo(QStringLiteral("A2"));
    precio(QStringLiteral("A1"), QStringLiteral("0"), QStringLiteral("01"), 100);
    precio(QStringLiteral("A2"), QStringLiteral("0"), QStringLiteral("01"), 100);
    // The other workstation's price is held until the run is seen waiting for it, then
    // committed: the run must take 200 as its base, not write 10% over the 100 it was.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &otra) {
        return otra.Execute(QStringLiteral("UPDATE LISTAS SET PRECIO = 200 WHERE ARTICULO = 'A2' "
                                           "AND CLIENTE = '0' AND LISTA = '01'"));
    });
    ASSERT_TRUE(otro.bloquea());
    ASSERT_TRUE(AP::Automatica(
        parametros(QStringLiteral("01"), QStringLiteral("01"), QLatin1Char('P'), 10)));
    ASSERT_TRUE(otro.confirmo());
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("A1"), QStringLiteral("01")).value_or(-1), 110);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("A2"), QStringLiteral("01")).value_or(-1), 220);
}

TEST_P(ActualizacionPreciosPrueba, UnClienteSinFilaSoloLaRecibeSiSePideGenerar)
{
    articulo(QStringLiteral("C1"));
    articulo(QStringLiteral("C2"));
    precio(QStringLiteral("C2"), QStringLiteral("CLI"), QStringLiteral("01"), 5);
    AP::Parametros p = parametros(QStringLiteral("01"), QStringLiteral("02"), QLatin1Char('I'), 9);
    p.cliente = QStringLiteral("CLI");
    ASSERT_TRUE(AP::Automatica(p));
    EXPECT_FALSE(leo(QStringLiteral("C1"), QStringLiteral("01"), QStringLiteral("CLI")));
    EXPECT_DOUBLE_EQ(
        leo(QStringLiteral("C2"), QStringLiteral("01"), QStringLiteral("CLI")).value_or(-1), 9);
    p.generar = true;
    ASSERT_TRUE(AP::Automatica(p));
    EXPECT_DOUBLE_EQ(
        leo(QStringLiteral("C1"), QStringLiteral("01"), QStringLiteral("CLI")).value_or(-1), 9);
    // The general prices always get a row; a zero price never creates one.
    p.cliente.clear();
    p.generar = false;
    ASSERT_TRUE(AP::Automatica(p));
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("C1"), QStringLiteral("01")).value_or(-1), 9);
    p.lista = QStringLiteral("02");
    p.valor = 0;
    ASSERT_TRUE(AP::Automatica(p));
    EXPECT_FALSE(leo(QStringLiteral("C1"), QStringLiteral("02")));
}

TEST_P(ActualizacionPreciosPrueba, UnaCorridaAutomaticaQueFallaEnElArticulo50NoDejaNada)
{
    for (int n = 1; n <= 100; ++n) {
        const QString a = QStringLiteral("F%1").arg(n, 3, 10, QLatin1Char('0'));
        articulo(a);
        precio(a, QStringLiteral("0"), QStringLiteral("01"), n);
    }
    int listas = 0;
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        if (s.startsWith(QStringLiteral("UPDATE LISTAS")) && ++listas == 50)
            return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                             QSqlError::StatementError, QStringLiteral("99999"));
        return std::nullopt;
    });
    EXPECT_FALSE(AP::Automatica(
        parametros(QStringLiteral("01"), QStringLiteral("02"), QLatin1Char('I'), 77)));
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(listas, 50);
    for (int n = 1; n <= 100; ++n)
        EXPECT_DOUBLE_EQ(
            leo(QStringLiteral("F%1").arg(n, 3, 10, QLatin1Char('0')), QStringLiteral("01"))
                .value_or(-1),
            n);
}

// A long automatic run is one transaction that fails whole: on PostgreSQL a savepoint per
// statement would give each update a transaction id of its own, which past 64 of them makes every
// other session of the server look recent transactions up in the subtransactions' log.
TEST_P(ActualizacionPreciosPrueba, UnaCorridaAutomaticaLargaActualizaBajoUnSoloIdDeTransaccion)
{
    constexpr int kArticulos = 40;
    for (int n = 1; n <= kArticulos; ++n) {
        const QString a = QStringLiteral("G%1").arg(n, 3, 10, QLatin1Char('0'));
        articulo(a);
        precio(a, QStringLiteral("0"), QStringLiteral("01"), n);
    }
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar cambiados;
    int vistos = 0;
    AP::Avisos avisosCorrida;
    // Each article is shown before its price is written: by the last one, every other is.
    avisosCorrida.progreso = [&](const QString &, const QString &) {
        if (++vistos == kArticulos && postgres)
            cambiados = BorradasSinConfirmar::De(QStringLiteral("LISTAS"));
    };
    ASSERT_TRUE(
        AP::Automatica(parametros(QStringLiteral("01"), QStringLiteral("02"), QLatin1Char('I'), 77),
                       avisosCorrida));
    EXPECT_EQ(vistos, kArticulos);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("G040"), QStringLiteral("01")).value_or(-1), 77);
    if (postgres) {
        ASSERT_TRUE(cambiados.error.isEmpty()) << cambiados.error.toStdString();
        EXPECT_GE(cambiados.filas, kArticulos - 1);
        EXPECT_EQ(cambiados.ids, 1);
    }
}

TEST_P(ActualizacionPreciosPrueba, LaCorridaManualPorPaginasConservaLasAceptadas)
{
    for (int n = 1; n <= 45; ++n) {
        const QString a = QStringLiteral("M%1").arg(n, 3, 10, QLatin1Char('0'));
        articulo(a, {}, 25, 80);
    }
    // The margin form: the typed percentage is ignored, as in the automatic run.
    const AP::Parametros p =
        parametros(QStringLiteral("01"), QStringLiteral("C"), QLatin1Char('M'), 50);
    std::vector<int> paginas;
    AP::Manual(p, [&](std::vector<AP::Fila> &filas) {
        paginas.push_back(static_cast<int>(filas.size()));
        if (paginas.size() == 2)
            return false; // cancelled on the second page
        EXPECT_DOUBLE_EQ(filas[0].anterior, 80);
        EXPECT_DOUBLE_EQ(filas[0].nuevo, 100);
        filas[0].nuevo = 123; // corrected by the user
        QStringList cambiadas;
        EXPECT_TRUE(AP::GrabarPagina(p, filas, cambiadas));
        EXPECT_TRUE(cambiadas.isEmpty());
        return true;
    });
    EXPECT_EQ(paginas, (std::vector<int>{19, 19}));
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("M001"), QStringLiteral("01")).value_or(-1), 123);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("M019"), QStringLiteral("01")).value_or(-1), 100);
    EXPECT_FALSE(leo(QStringLiteral("M020"), QStringLiteral("01")));
}

// A page is reviewed over the prices it read: a price another workstation changed, added or
// removed before the page is accepted, or holds uncommitted while it is written, is kept as that
// workstation left it and named; the other rows are written.
TEST_P(ActualizacionPreciosPrueba, UnaPaginaNoPisaLoQueOtroPuestoCambioMientrasSeRevisaba)
{
    for (const char *n : {"R1", "R2", "R3", "R4", "R5"})
        articulo(QString::fromLatin1(n));
    for (const char *n : {"R1", "R2", "R4", "R5"})
        precio(QString::fromLatin1(n), QStringLiteral("0"), QStringLiteral("01"), 100);
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    const AP::Parametros p =
        parametros(QStringLiteral("01"), QStringLiteral("02"), QLatin1Char('I'), 50);
    QStringList cambiadas;
    bool grabada = false;
    AP::Manual(p, [&](std::vector<AP::Fila> &filas) {
        EXPECT_EQ(filas.size(), 5u);
        EXPECT_TRUE(otro.conexion().Execute(
            QStringLiteral("UPDATE LISTAS SET PRECIO = 200 WHERE ARTICULO = 'R1'")));
        EXPECT_TRUE(
            otro.conexion().Execute(QStringLiteral("DELETE FROM LISTAS WHERE ARTICULO = 'R5'")));
        // R2 changed and R3 added by a workstation that commits only once the page waits for it.
        Bloqueador bloqueo(*base, *ConexionGestion, [](clsConexion &otra) {
            return otra.Execute(QStringLiteral("UPDATE LISTAS SET PRECIO = 300 WHERE ARTICULO = "
                                               "'R2'")) &&
                   otra.Execute(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,MONEDA,"
                                               "INCLUYEIMP,PRECIO) VALUES ('R3','0','01','L','N',"
                                               "7)"));
        });
        EXPECT_TRUE(bloqueo.bloquea());
        grabada = AP::GrabarPagina(p, filas, cambiadas);
        EXPECT_TRUE(bloqueo.confirmo());
        return true;
    });
    EXPECT_TRUE(grabada);
    EXPECT_EQ(cambiadas, (QStringList{QStringLiteral("R1"), QStringLiteral("R2"),
                                      QStringLiteral("R3"), QStringLiteral("R5")}));
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("R1"), QStringLiteral("01")).value_or(-1), 200);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("R2"), QStringLiteral("01")).value_or(-1), 300);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("R3"), QStringLiteral("01")).value_or(-1), 7);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("R4"), QStringLiteral("01")).value_or(-1), 50);
    EXPECT_FALSE(leo(QStringLiteral("R5"), QStringLiteral("01")));

    // An article's own price field is held to the value read the same way.
    AP::Parametros campo = p;
    campo.lista = QStringLiteral("D");
    AP::Manual(campo, [&](std::vector<AP::Fila> &filas) {
        EXPECT_TRUE(otro.conexion().Execute(
            QStringLiteral("UPDATE ARTICULO SET PRECIOSTD = 9 WHERE NUMERO = 'R4'")));
        grabada = AP::GrabarPagina(campo, filas, cambiadas);
        return true;
    });
    EXPECT_TRUE(grabada);
    EXPECT_EQ(cambiadas, QStringList{QStringLiteral("R4")});
    EXPECT_DOUBLE_EQ(ValorDe(*ConexionGestion,
                             QStringLiteral("SELECT PRECIOSTD FROM ARTICULO WHERE NUMERO = 'R4'"))
                         .toDouble(),
                     9);
    EXPECT_DOUBLE_EQ(ValorDe(*ConexionGestion,
                             QStringLiteral("SELECT PRECIOSTD FROM ARTICULO WHERE NUMERO = 'R1'"))
                         .toDouble(),
                     50);
}

TEST_P(ActualizacionPreciosPrueba, UnaPaginaQueFallaSeDeshaceEntera)
{
    articulo(QStringLiteral("G1"));
    articulo(QStringLiteral("G2"));
    const AP::Parametros p =
        parametros(QStringLiteral("01"), QStringLiteral("02"), QLatin1Char('I'), 3);
    std::vector<AP::Fila> filas{{QStringLiteral("G1"),
                                 {},
                                 QStringLiteral("L"),
                                 QStringLiteral("N"),
                                 {},
                                 0,
                                 3,
                                 false,
                                 0,
                                 {}},
                                {QStringLiteral("G2"),
                                 {},
                                 QStringLiteral("L"),
                                 QStringLiteral("N"),
                                 {},
                                 0,
                                 4,
                                 false,
                                 0,
                                 {}}};
    int inserts = 0;
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        if (s.startsWith(QStringLiteral("INSERT INTO LISTAS")) && ++inserts == 2)
            return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                             QSqlError::StatementError, QStringLiteral("99999"));
        return std::nullopt;
    });
    QStringList cambiadas;
    EXPECT_FALSE(AP::GrabarPagina(p, filas, cambiadas));
    ConexionGestion->setInterceptor({});
    EXPECT_FALSE(leo(QStringLiteral("G1"), QStringLiteral("01")));
}

TEST_P(ActualizacionPreciosPrueba, LaVentanaCorreAutomaticaYManualConLaCorreccionDelUsuario)
{
    articulo(QStringLiteral("V1"));
    articulo(QStringLiteral("V2"));
    FRMActualizacionPrecios ventana;
    const Controles c = controles(ventana);
    ASSERT_TRUE(c.completos());
    const auto [lista, base, forma, proceso, importe, cliente, aceptar, libro, grilla] = c;
    lista->setValor(QStringLiteral("01"));
    base->setValor(QStringLiteral("02"));
    forma->setListIndex(2);
    QTest::keyClicks(importe, QStringLiteral("7x.505"));
    EXPECT_EQ(importe->text(), QStringLiteral("7.50")); // the letter and the third decimal refused
    // The test company has no brands or origins, which the combos report when they load.
    dialogos.olvido();
    QTest::mouseClick(aceptar, Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Proceso Terminado"));
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("V1"), QStringLiteral("01")).value_or(-1), 7.5);
    // An article field empties and disables the customer.
    cliente->setText(QStringLiteral("CLI"));
    lista->setValor(QStringLiteral("D"));
    EXPECT_TRUE(cliente->text().isEmpty());
    EXPECT_FALSE(cliente->isEnabled());
    // Manual: the page waits; the user types another price in the first row and accepts, while
    // another workstation changes the second row's price: that one is kept, and named.
    lista->setValor(QStringLiteral("01"));
    proceso->setListIndex(1);
    OtroPuesto otro(*this->base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // The page is answered once it is on screen.
    QTimer pagina;
    alVerLaPagina(pagina, ventana, *grilla, [&, grilla = grilla, aceptar = aceptar] {
        EXPECT_EQ(aceptar->text(), QStringLiteral("&Aceptar Precios"));
        QAbstractItemModel *m = grilla->Vista()->model();
        const QModelIndex precio = m->index(0, 6);
        const QString calculado = precio.data(Qt::EditRole).toString();
        // Under "," decimals a loose text is refused and the price stays; the one written
        // with the marks in force is taken as it is.
        for (const auto &[texto, tomado] : {std::pair{"9.25", false}, std::pair{"9,2,5", false},
                                            std::pair{"9,25x", false}, std::pair{"9,25", true}}) {
            EXPECT_EQ(m->setData(precio, QString::fromLatin1(texto)), tomado) << texto;
            EXPECT_EQ(precio.data(Qt::EditRole).toString(),
                      tomado ? QString::fromLatin1(texto) : calculado)
                << texto;
        }
        EXPECT_TRUE(otro.conexion().Execute(
            QStringLiteral("UPDATE LISTAS SET PRECIO = 33 WHERE ARTICULO = 'V2'")));
        dialogos.olvido();
        aceptar->click();
    });
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("V1"), QStringLiteral("01")).value_or(-1), 9.25);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("V2"), QStringLiteral("01")).value_or(-1), 33);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Otro puesto modificó el precio de V2 mientras revisaba esta "
                             "pantalla; esos precios no fueron actualizados."));
    EXPECT_EQ(aceptar->text(), QStringLiteral("&Aceptar"));
}

// The brand and origin combos open on their whole lists: the run then reaches the articles with
// no brand or origin as well; a narrowed range of brands takes only the brands inside it.
TEST_P(ActualizacionPreciosPrueba, LasMarcasYOrigenesEnterosNoDejanAfueraALosArticulosSinEllos)
{
    for (const char *clave : {"SI401AAA", "SI401BBB", "SI401CCC", "SI101NA", "SI101US"})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,'X')"),
            QVariantList{QString::fromLatin1(clave)}));
    articulo(QStringLiteral("M1")); // neither brand nor origin
    for (const auto &[numero, marca] : {std::pair{"M2", "AAA"}, std::pair{"M3", "CCC"}}) {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QString::fromLatin1(numero));
        a.setDESCRIP(QStringLiteral("ARTICULO CON MARCA"));
        a.setMARCA(QString::fromLatin1(marca));
        a.setORIGEN(QStringLiteral("NA"));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    FRMActualizacionPrecios ventana;
    const Controles c = controles(ventana);
    ASSERT_TRUE(c.completos());
    auto *hastaMarca = ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMHastaMarca"));
    ASSERT_NE(hastaMarca, nullptr);
    c.lista->setValor(QStringLiteral("01"));
    c.base->setValor(QStringLiteral("02"));
    c.forma->setListIndex(2);
    c.porcentaje->setText(QStringLiteral("5"));
    dialogos.olvido();
    QTest::mouseClick(c.aceptar, Qt::LeftButton);
    for (const char *numero : {"M1", "M2", "M3"})
        EXPECT_DOUBLE_EQ(leo(QString::fromLatin1(numero), QStringLiteral("01")).value_or(-1), 5)
            << numero;
    // Up to brand "BBB": the article of "CCC" and the one without brand stay as they were.
    hastaMarca->setValor(QStringLiteral("BBB"));
    c.porcentaje->setText(QStringLiteral("7"));
    QTest::mouseClick(c.aceptar, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("M1"), QStringLiteral("01")).value_or(-1), 5);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("M2"), QStringLiteral("01")).value_or(-1), 7);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("M3"), QStringLiteral("01")).value_or(-1), 5);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("Proceso Terminado"));
}

// Where "," is the decimal mark, a page accepted as shown stores the prices it showed: the review
// grid writes and reads its figures under the workstation's marks.
TEST_P(ActualizacionPreciosPrueba, UnaPaginaAceptadaConComaDecimalGuardaLosPreciosQueMostro)
{
    articulo(QStringLiteral("K1"), {}, 0, 80);
    articulo(QStringLiteral("K2"), {}, 0, 12.5);
    FRMActualizacionPrecios ventana;
    // After the window took the workstation's marks at its opening.
    const MarcasDePrueba marcas(QLatin1Char(','));
    const Controles c = controles(ventana);
    ASSERT_TRUE(c.completos());
    const auto [lista, base, forma, proceso, porcentaje, cliente, aceptar, libro, grilla] = c;
    lista->setValor(QStringLiteral("01"));
    base->setValor(QStringLiteral("C"));
    forma->setListIndex(1);
    porcentaje->setText(QStringLiteral("10"));
    proceso->setListIndex(1);
    QString mostrado;
    QTimer pagina;
    pagina.setInterval(10);
    QObject::connect(&pagina, &QTimer::timeout, &ventana, [&, grilla = grilla, aceptar = aceptar] {
        if (grilla->Texto(1, 0) != QLatin1String("K2"))
            return;
        pagina.stop();
        mostrado = grilla->Texto(0, 6);
        aceptar->click();
    });
    pagina.start();
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(mostrado, QStringLiteral("88,00"));
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("K1"), QStringLiteral("01")).value_or(-1), 88);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("K2"), QStringLiteral("01")).value_or(-1), 13.75);
}

// While a run lasts the workbook load cannot start: its transaction would go inside the run's,
// and a cancelled run would discard a load already reported as done.
TEST_P(ActualizacionPreciosPrueba, LaCargaDesdeUnLibroNoSeAbreDuranteUnaCorrida)
{
    articulo(QStringLiteral("S1"));
    FRMActualizacionPrecios ventana;
    const Controles c = controles(ventana);
    ASSERT_TRUE(c.completos());
    const auto [lista, base, forma, proceso, porcentaje, cliente, aceptar, libro, grilla] = c;
    lista->setValor(QStringLiteral("01"));
    dialogos.olvido();
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        proceso->setListIndex(tipo);
        std::optional<bool> habilitado;
        QTimer durante;
        durante.setInterval(0);
        QObject::connect(&durante, &QTimer::timeout, &ventana,
                         [&, grilla = grilla, aceptar = aceptar, libro = libro] {
                             if (tipo == 1 && grilla->Texto(0, 0) != QLatin1String("S1"))
                                 return;
                             durante.stop();
                             habilitado = libro->isEnabled();
                             if (tipo == 1)
                                 aceptar->click();
                         });
        durante.start();
        QTest::mouseClick(aceptar, Qt::LeftButton);
        ASSERT_TRUE(habilitado.has_value());
        EXPECT_FALSE(*habilitado);
        EXPECT_TRUE(libro->isEnabled()) << "enabled again once the run ends";
    }
}

// With the decimal comma of the home country: the page shows its prices with the comma, the
// cells take only what a price takes, a row left as shown is written as shown, and the page's
// grid has the toolkit's menu under its name.
TEST_P(ActualizacionPreciosPrueba, LaRevisionConComaDecimalFiltraLasTeclasYGrabaLoMostrado)
{
    // The workstation's marks, which every window takes again as it opens.
    MarcasDePrueba marcas(QLatin1Char(','));
    QTemporaryDir puesto;
    qputenv("TMOX_REGISTRO", puesto.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("SimboloDecimal"), ",");
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("SimboloMiles"), ".");
    articulo(QStringLiteral("V1"));
    articulo(QStringLiteral("V2"));
    FRMActualizacionPrecios ventana;
    ventana.show();
    ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMLista"))->setValor("01");
    ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMBaseCalculo"))->setValor("02");
    ventana.findChild<ListaOpciones *>(QStringLiteral("OPTForma"))->setListIndex(2);
    ventana.findChild<ListaOpciones *>(QStringLiteral("OPTProceso"))->setListIndex(1);
    QTest::keyClicks(ventana.findChild<QLineEdit *>(QStringLiteral("TXTPorcentaje")), "7.5");
    auto *aceptar = ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    auto *grilla = ventana.findChild<GrillaArreglo *>(QStringLiteral("TBLPrecios"));
    ASSERT_TRUE(aceptar && grilla);
    const ImpresionesEnPdf impresiones;
    QString menu;
    QString mostrado;
    QString tipeado;
    QTimer pagina;
    alVerLaPagina(pagina, ventana, *grilla, [&] {
        mostrado = grilla->Texto(0, 6);
        EligoDelProximoMenu(QStringLiteral("15"), menu);
        QTest::mouseClick(grilla->Vista()->viewport(), Qt::RightButton);
        grilla->setCeldaActual(1, 6);
        QTest::keyClick(grilla->Vista(), Qt::Key_8);
        QLineEdit *celda = grilla->Vista()->viewport()->findChild<QLineEdit *>();
        ASSERT_NE(celda, nullptr);
        QTest::keyClicks(celda, QStringLiteral("x.2a"));
        tipeado = celda->text();
        QTest::keyClick(celda, Qt::Key_Return);
        QApplication::processEvents();
        aceptar->click();
    });
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(mostrado, QStringLiteral("7,50"));
    EXPECT_EQ(tipeado, QStringLiteral("8,2"));
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("V1"), QStringLiteral("01")).value_or(-1), 7.5);
    EXPECT_DOUBLE_EQ(leo(QStringLiteral("V2"), QStringLiteral("01")).value_or(-1), 8.2);
    EXPECT_EQ(menu, QStringLiteral("PopUpGrilla"));
    EXPECT_TRUE(impresiones.UltimoTexto().contains(QStringLiteral("ACTUALIZACION PRECIOS")));
    qunsetenv("TMOX_REGISTRO");
}

// The review grid opens with the layout its user saved from its menu; another user's opens as
// designed.
TEST_P(ActualizacionPreciosPrueba, LaRevisionAbreConElDisenioDeSuUsuario)
{
    QTemporaryDir puesto;
    qputenv("TMOX_REGISTRO", puesto.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
    // Saving a width reads the company's users file: it must be this test's, not one made in
    // whatever folder the test runs from.
    const QString carpeta = std::exchange(DirectorioEmpresaActual, puesto.path() + u'/');
    const QString usuario = std::exchange(PerfilUsuario, QStringLiteral("ANA"));
    const auto revision = [](FRMActualizacionPrecios &v) {
        return v.findChild<GrillaArreglo *>(QStringLiteral("TBLPrecios"));
    };
    const int ancho = 3000;
    int disenado = 0;
    {
        FRMActualizacionPrecios ventana;
        ventana.show();
        GrillaArreglo *grilla = revision(ventana);
        ASSERT_NE(grilla, nullptr);
        disenado = grilla->Columna(1).Width;
        // The page as a manual run shows it.
        grilla->parentWidget()->show();
        GuardoAnchoDesdeSuMenu(*grilla, 1, ancho, QStringLiteral("ACTUALIZACION PRECIOS"),
                               dialogos);
    }
    for (const char *quien : {"ANA", "BETO"}) {
        PerfilUsuario = QString::fromLatin1(quien);
        FRMActualizacionPrecios ventana;
        EXPECT_EQ(revision(ventana)->Columna(1).Width, PerfilUsuario == u"ANA" ? ancho : disenado)
            << quien;
    }
    PerfilUsuario = usuario;
    DirectorioEmpresaActual = carpeta;
    qunsetenv("TMOX_REGISTRO");
}

TEST_P(ActualizacionPreciosPrueba, ElBotonDerechoDelPorcentajeAbreLaCalculadora)
{
    ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
    FRMActualizacionPrecios ventana;
    QTest::mouseClick(ventana.findChild<QLineEdit *>(QStringLiteral("TXTPorcentaje")),
                      Qt::RightButton);
    const QString marca = calculadora.carpeta() + QStringLiteral("/argumentos");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marca); }, 30000));
    EXPECT_TRUE(QFile::exists(marca));
}

TEST(ActualizacionPreciosValores, ElPorcentajeYElImporteRechazanLetrasYDigitosDeMas)
{
    EXPECT_EQ(AP::LeoValor(QStringLiteral("12.5"), QLatin1Char('P'), 2), 12.5);
    EXPECT_EQ(AP::LeoValor(QStringLiteral("-5"), QLatin1Char('P'), 2), -5);
    EXPECT_FALSE(AP::LeoValor(QStringLiteral("1000"), QLatin1Char('P'), 2));
    EXPECT_FALSE(AP::LeoValor(QStringLiteral("1.1234567"), QLatin1Char('P'), 2));
    EXPECT_FALSE(AP::LeoValor(QStringLiteral("1a"), QLatin1Char('P'), 2));
    EXPECT_EQ(AP::LeoValor(QStringLiteral("123456789012.12"), QLatin1Char('I'), 2),
              123456789012.12);
    EXPECT_FALSE(AP::LeoValor(QStringLiteral("1234567890123"), QLatin1Char('I'), 2));
    EXPECT_FALSE(AP::LeoValor(QStringLiteral("1.123"), QLatin1Char('I'), 2));
    EXPECT_FALSE(AP::LeoValor(QStringLiteral("diez"), QLatin1Char('I'), 2));
}

TMOX_MOTORES_DE_PRUEBA(ActualizacionPreciosPrueba);

} // namespace
