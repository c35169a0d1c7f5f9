// The acceptance of a wholesale voucher: the numbering modes, the serial and print-order checks,
// the voucher kept in a pending row from its number to its posting (a failure of any write, a
// crash, a payment not taken, another workstation's posting), the print and fiscal outcomes,
// and workstations numbering from one row at once or killed in the middle.

#include "AFIPWSTicket.h"
#include "ConexionQueFalla.h"
#include "ConfirmacionFactura.h"
#include "DialogosEnTransaccion.h"
#include "GrabacionDePrueba.h"
#include "ImpresoraFiscal.h"
#include "PuestoMatado.h"
#include "RutasDePrueba.h"
#include "ServidorQueCae.h"
#include "ServidorSoapAfip.h"
#include "SesionGuardada.h"
#include "SesionesDelServidor.h"
#include "Transaccion.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace SesionFacturacion;
using FacturasDePrueba::GrabacionDePrueba;

TEST(ModoDeNumeracion, ElFormatoLaImpresoraYLosDatosGeneralesEligenElModo)
{
    struct Caso
    {
        const char *formato;
        bool fiscal;
        const char *preimpresa, *tipo, *pais, *pide;
        ModoNumeracion modo;
    };
    const Caso casos[] = {
        {"", true, "S", "FC", "", "S", ModoNumeracion::Tecleado},
        {"A", true, "S", "FC", "", "S", ModoNumeracion::Fiscal},
        {"A", false, "S", "FC", "", "S", ModoNumeracion::TomadoAhora},
        {"A", false, "N", "TQ", "P", "N", ModoNumeracion::TomadoAhora},
        {"A", false, "N", "TQ", "", "S", ModoNumeracion::Pedido},
        {"A", false, "N", "FC", "P", "S", ModoNumeracion::Pedido},
        {"A", false, "N", "FC", "", "N", ModoNumeracion::AlImprimir},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.formato) + "/" + c.tipo + "/" + c.pais);
        EXPECT_EQ(ModoDeNumeracion(QLatin1String(c.formato), c.fiscal, QLatin1String(c.preimpresa),
                                   QLatin1String(c.tipo), QLatin1String(c.pais),
                                   QLatin1String(c.pide)),
                  c.modo);
    }
}

// Rows of the article and serials given (each serial padded to 15), numbered from "001".
LineasComprobante lineasConSeries(std::initializer_list<std::pair<const char *, QStringList>> filas)
{
    LineasComprobante l;
    int fila = 0;
    for (const auto &[articulo, series] : filas) {
        l.MatrizItems(fila, kItemNumero) = QString::number(fila + 1).rightJustified(3, u'0');
        l.MatrizItems(fila, kItemArticulo) = QLatin1String(articulo);
        for (const QString &s : series)
            l.FilasItems[std::size_t(fila)].Series += s.leftJustified(15);
        l.FilasItems[std::size_t(fila)].Unidades = 1;
        l.UltimoItem = fila++;
    }
    return l;
}

TEST(ControloSerie, UnaSerieEnDosFilasDelMismoArticuloSeRechaza)
{
    struct Caso
    {
        const char *nombre;
        LineasComprobante lineas;
        std::optional<SerieRepetida> repetida;
    };
    const Caso casos[] = {
        {"same article", lineasConSeries({{"A1", {"S1", "S2"}}, {"A1", {"S3", "S2"}}}),
         SerieRepetida{QStringLiteral("S2"), 1, 0}},
        {"different articles", lineasConSeries({{"A1", {"S1"}}, {"A2", {"S1"}}}), std::nullopt},
        {"inside one row", lineasConSeries({{"A1", {"S1", "S1"}}}), std::nullopt},
        {"first pair by the later row",
         lineasConSeries({{"A1", {"X"}}, {"A1", {"Y"}}, {"A1", {"Y", "X"}}}),
         SerieRepetida{QStringLiteral("X"), 2, 0}},
        {"none", lineasConSeries({{"A1", {}}, {"A1", {}}}), std::nullopt},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = BuscoSerieRepetida(c.lineas);
        ASSERT_EQ(r.has_value(), c.repetida.has_value());
        if (r) {
            EXPECT_EQ(r->serie, c.repetida->serie);
            EXPECT_EQ(r->fila, c.repetida->fila);
            EXPECT_EQ(r->repetida, c.repetida->repetida);
        }
    }
    EXPECT_TRUE(ControlaQueHayaItems(lineasConSeries({{"A1", {}}})));
    LineasComprobante sinCantidades = lineasConSeries({{"A1", {}}});
    sinCantidades.FilasItems[0].Unidades = 0;
    EXPECT_FALSE(ControlaQueHayaItems(sinCantidades));
}

TEST(OrdenoItems, LasFilasSalenPorLaClaveDeLosDatosGenerales)
{
    LineasComprobante l = lineasConSeries({{"B", {}}, {"A", {}}, {"B", {}}});
    l.MatrizItems(0, kItemDescripcion) = QStringLiteral("zeta");
    l.MatrizItems(1, kItemDescripcion) = QStringLiteral("alfa");
    l.MatrizItems(2, kItemDescripcion) = QStringLiteral("beta");
    l.DatosItems(0, kDatoEquivalencia) = QStringLiteral("2");
    l.DatosItems(1, kDatoEquivalencia) = QStringLiteral("3");
    l.DatosItems(2, kDatoEquivalencia) = QStringLiteral("1");
    EXPECT_EQ(OrdenoItems(l, QStringLiteral("N")), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(OrdenoItems(l, QStringLiteral("D")), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(OrdenoItems(l, QStringLiteral("E")), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(OrdenoItems(l, QString()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(OrdenoItems(lineasConSeries({{"Z", {}}}), QStringLiteral("N")),
              (std::vector<int>{0}));
    // Past the first gap: 14 rows in reverse come out in order.
    LineasComprobante muchas;
    for (int i = 0; i < 14; ++i) {
        muchas.MatrizItems(i, kItemArticulo) = QString::number(99 - i);
        muchas.UltimoItem = i;
    }
    std::vector<int> esperado;
    for (int i = 13; i >= 0; --i)
        esperado.push_back(i);
    EXPECT_EQ(OrdenoItems(muchas, QStringLiteral("N")), esperado);
}

TEST(SesionGuardada, ElComprobanteVuelveEnteroYUnTextoAjenoSeRechaza)
{
    DatosPosteo d;
    d.titulo = QStringLiteral("Facturación Mayorista");
    d.cabecera.fechaEmision = FacturaDePrueba::kEmision;
    d.tasasML = ArregloLineas(2, 3);
    d.tasasML(1, 2) = QStringLiteral("21.00");
    FacturaDePrueba::Linea(d, 0, QStringLiteral("A1"), 2, 100);
    FacturaDePrueba::Linea(d, 1, QStringLiteral("A2"), 3, 12.345);
    d.lineas.FilasItems[1].Talles[14] = 2.5f;
    d.cabecera.fechaVencimiento = {};
    d.cliente.razonSocial = QStringLiteral("Ñandú & \"hijos\"");
    d.cobro.valores.push_back({});
    d.cobro.valores.back().numero = QStringLiteral("123");
    d.confirmacion.facturasCredito.push_back({QStringLiteral("00000009"), QDate(2026, 4, 1), 50});
    d.confirmacion.cai = QStringLiteral("74123456789012");
    const QByteArray texto = SesionEnTexto(d);
    const std::optional<DatosPosteo> leida = SesionDeTexto(texto);
    ASSERT_TRUE(leida.has_value());
    EXPECT_EQ(SesionEnTexto(*leida), texto);
    EXPECT_EQ(leida->lineas.UltimoItem, 1);
    EXPECT_EQ(leida->tasasML(1, 2), QStringLiteral("21.00"));
    EXPECT_EQ(leida->cabecera.fechaEmision, FacturaDePrueba::kEmision);
    EXPECT_EQ(leida->lineas.MatrizItems(1, kItemArticulo), QStringLiteral("A2"));
    EXPECT_DOUBLE_EQ(leida->lineas.FilasItems[1].Precio, 12.345);
    EXPECT_FLOAT_EQ(leida->lineas.FilasItems[1].Talles[14], 2.5f);
    EXPECT_FALSE(leida->cabecera.fechaVencimiento.isValid());
    EXPECT_EQ(leida->cliente.razonSocial, d.cliente.razonSocial);
    EXPECT_EQ(leida->confirmacion.facturasCredito.at(0).vencimiento, QDate(2026, 4, 1));
    EXPECT_EQ(leida->cobro.valores.at(0).numero, QStringLiteral("123"));

    EXPECT_FALSE(SesionDeTexto(texto.left(texto.size() / 2)).has_value());
    QByteArray sinCampo = texto;
    sinCampo.replace("\"titulo\":", "\"otro\":");
    EXPECT_FALSE(SesionDeTexto(sinCampo).has_value()) << "a value missing refuses the text";
}

// Texts and numbers that a JSON text must escape or could round: each comes back as it went, each
// number written in its shortest form (the whole ones too, on both sides of those short enough to
// be written digit by digit), and the same voucher written by a JSON document (as pending rows
// kept before were) reads back alike.
TEST(SesionGuardada, LosTextosYNumerosDificilesVuelvenIgualesYUnTextoAnteriorSeLee)
{
    const QString textos[] = {QStringLiteral("comillas \"dobles\" y \\barras\\"),
                              QStringLiteral("renglón\r\nsiguiente\ttab"),
                              QString(QChar(1)) + QStringLiteral("control") + QChar(0x1f),
                              QStringLiteral("Ñandú € 𝄞"), QStringLiteral("/ y \b\f")};
    const double numeros[] = {0.1,     1.0 / 3, -0.0, 1e-300, 123456789012345.67,
                              -2.5e21, 242,     -7,   99999,  -99999,
                              100000,  -100000, 1e6,  2e9,    9.5,
                              -99999.5};
    DatosPosteo d;
    FacturaDePrueba::Linea(d, 0, QStringLiteral("A1"), 2, 100);
    for (const QString &t : textos) {
        SCOPED_TRACE(t.toStdString());
        d.cliente.razonSocial = t;
        d.lineas.MatrizItems(0, kItemDescripcion) = t;
        const std::optional<DatosPosteo> leida = SesionDeTexto(SesionEnTexto(d));
        ASSERT_TRUE(leida.has_value());
        EXPECT_EQ(leida->cliente.razonSocial, t);
        EXPECT_EQ(leida->lineas.MatrizItems(0, kItemDescripcion), t);
    }
    for (const double n : numeros) {
        SCOPED_TRACE(n);
        d.lineas.FilasItems[0].Precio = n;
        d.totales.TotalComprobante = n;
        const QByteArray texto = SesionEnTexto(d);
        const QByteArray escrito =
            "\"Precio\":" + QByteArray::number(n, 'g', QLocale::FloatingPointShortest) + ',';
        EXPECT_TRUE(texto.contains(escrito));
        const std::optional<DatosPosteo> leida = SesionDeTexto(texto);
        ASSERT_TRUE(leida.has_value());
        EXPECT_EQ(leida->lineas.FilasItems[0].Precio, n);
        EXPECT_EQ(leida->totales.TotalComprobante, n);
    }
    const QByteArray texto = SesionEnTexto(d);
    const QByteArray anterior = QJsonDocument::fromJson(texto).toJson(QJsonDocument::Compact);
    ASSERT_FALSE(anterior.isEmpty());
    const std::optional<DatosPosteo> leida = SesionDeTexto(anterior);
    ASSERT_TRUE(leida.has_value());
    EXPECT_EQ(SesionEnTexto(*leida), texto);
}

// A batch invoice keeps up to 3999 rows, past a window's 400: all of them come back from its
// pending row; a text of more rows than any voucher holds is refused rather than read.
TEST(SesionGuardada, UnaFacturaDe3999FilasVuelveEnteraYUnaDeMasSeRechaza)
{
    const struct
    {
        int filas;
        bool leida;
    } casos[] = {
        {kFilasItems + 1, true}, {kFilasItemsMaximas, true}, {kFilasItemsMaximas + 1, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.filas);
        DatosPosteo d;
        d.lineas.Capacidad = c.filas;
        d.lineas.Reservo(c.filas);
        for (int f = 0; f < c.filas; ++f)
            FacturaDePrueba::Linea(d, f, QStringLiteral("A%1").arg(f), 1, f + 1);
        d.lineas.UltimoItem = c.filas - 1;
        const std::optional<DatosPosteo> leida = SesionDeTexto(SesionEnTexto(d));
        ASSERT_EQ(leida.has_value(), c.leida);
        if (!c.leida)
            continue;
        const int ultima = c.filas - 1;
        EXPECT_EQ(leida->lineas.UltimoItem, ultima);
        EXPECT_TRUE(leida->lineas.EnUso(ultima));
        EXPECT_EQ(leida->lineas.MatrizItems(ultima, kItemArticulo),
                  QStringLiteral("A%1").arg(ultima));
        EXPECT_DOUBLE_EQ(leida->lineas.FilasItems[std::size_t(ultima)].Precio, c.filas);
    }
}

// A counter voucher taken up from its pending row is still the counter's, for its totals and its
// print; a text written before the window was kept reads as the wholesale voucher it was.
TEST(SesionGuardada, ElComprobanteDelMostradorVuelveComoDelMostrador)
{
    DatosPosteo d;
    d.titulo = QStringLiteral("Facturación Mostrador");
    FacturaDePrueba::Linea(d, 0, QStringLiteral("A1"), 2, 100);
    d.comprobante.variante = d.reglas.variante = Variante::Mostrador;
    const QByteArray texto = SesionEnTexto(d);
    const std::optional<DatosPosteo> leida = SesionDeTexto(texto);
    ASSERT_TRUE(leida.has_value());
    EXPECT_EQ(leida->comprobante.variante, Variante::Mostrador);
    EXPECT_EQ(leida->reglas.variante, Variante::Mostrador);

    QJsonObject objeto = QJsonDocument::fromJson(texto).object();
    for (const char *parte : {"comprobante", "reglas"}) {
        QJsonObject o = objeto.value(QLatin1String(parte)).toObject();
        ASSERT_TRUE(o.contains(QStringLiteral("variante"))) << parte;
        o.remove(QStringLiteral("variante"));
        objeto.insert(QLatin1String(parte), o);
    }
    const std::optional<DatosPosteo> anterior =
        SesionDeTexto(QJsonDocument(objeto).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(anterior.has_value());
    EXPECT_EQ(anterior->comprobante.variante, Variante::Mayorista);
    EXPECT_EQ(anterior->reglas.variante, Variante::Mayorista);
}

class ConfirmacionDePrueba : public GrabacionDePrueba
{
protected:
    void SetUp() override
    {
        GrabacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.VariosPre = QStringLiteral("S");
        ImpresoraFiscalTerminal = false;
    }
    void TearDown() override
    {
        ImpresoraFiscalTerminal = false;
        GrabacionDePrueba::TearDown();
    }

    static DatosPosteo sinNumero() { return FacturaDePrueba::FacturaSinNumero(); }
    // The last number the invoices' numbering row gave, "<no existe>" before the first.
    QString contador()
    {
        const QString f = funcionTablas(QStringLiteral("SI091FC0001A"));
        return f.startsWith(QLatin1Char('<')) ? f : f.left(8);
    }
    int pendientes() { return FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")); }
    // A run of the confirming workstation with `args`, killed after it has taken up a random
    // number of the `restantes` invoices still to do (it writes a line before each), or run
    // to its end when `restantes` is 0; true when it was killed.
    static bool corroMatando(const QStringList &args, int restantes)
    {
        QProcess p;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("confirmador_de_prueba")), args);
        EXPECT_TRUE(p.waitForStarted());
        return MatoTrasLineas(p, restantes > 1 ? QRandomGenerator::global()->bounded(1, restantes)
                                               : 0);
    }
    QStringList numeros()
    {
        return columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA ORDER BY NROCOMP"));
    }
    // After a workstation that accepted invoices of two CARRERA each died: every voucher whole
    // (items, account voucher and row, stock) and every number the counter gave a voucher or the
    // one row still pending. How many vouchers there are.
    int enteras()
    {
        const int vouchers = FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA"));
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITITEMS")), vouchers);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), vouchers);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLI")), vouchers);
        EXPECT_EQ(stock("CARRERA"), -2.0 * vouchers);
        const int enEspera = pendientes();
        EXPECT_LE(enEspera, 1);
        EXPECT_EQ(contador().toInt(), vouchers + enEspera);
        return vouchers;
    }
    // Every number of the row given once, from the first on, and nothing left pending.
    void todasUnaVez(int facturas)
    {
        const QStringList n = numeros();
        ASSERT_EQ(n.size(), facturas);
        for (int i = 0; i < n.size(); ++i)
            ASSERT_EQ(n[i],
                      QStringLiteral("0001") + QString::number(i + 1).rightJustified(8, u'0'));
        EXPECT_EQ(pendientes(), 0);
    }
    bool mostrado(const char *parte)
    {
        for (const auto &m : dialogos.mostrados())
            if (m.texto.contains(QLatin1String(parte)))
                return true;
        return false;
    }
};

TEST_P(ConfirmacionDePrueba, ElNumeroTomadoAhoraSeRegistraSinDejarPendiente)
{
    ConfirmacionFactura c({}, {});
    for (const char *numero : {"000100000001", "000100000002"}) {
        DatosPosteo d = sinNumero();
        ASSERT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
        EXPECT_EQ(numeros().last(), QLatin1String(numero));
        EXPECT_FALSE(c.Retenido());
    }
    EXPECT_EQ(contador(), QStringLiteral("00000002"));
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(stock("A1"), 6);
}

TEST_P(ConfirmacionDePrueba, UnCodigoSinSignoSeRechazaAntesDeTomarNumero)
{
    ConfirmacionFactura c({}, {});
    DatosPosteo d = sinNumero();
    d.comprobante.codigo.signo = QStringLiteral(" ");
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Detenida);
    EXPECT_TRUE(mostrado("no tiene signo"));
    EXPECT_EQ(contador(), QStringLiteral("<no existe>"));
    EXPECT_EQ(pendientes(), 0);
}

TEST_P(ConfirmacionDePrueba, UnNumeroYaUsadoDejaElContadorComoEstaba)
{
    ConfirmacionFactura c({}, {});
    DatosPosteo d = sinNumero();
    ASSERT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '00000000' WHERE CLAVE = 'SI091FC0001A'"));
    d = sinNumero();
    {
        // Told once the numbering row is let go: no other workstation's numbering waits on the
        // user's answer.
        DialogosEnTransaccion enTransaccion(dialogos);
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Detenida);
        EXPECT_TRUE(mostrado("duplicado en")) << mensajes();
        EXPECT_FALSE(enTransaccion.enTransaccion.contains(true));
    }
    EXPECT_EQ(contador(), QStringLiteral("00000000"));
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    EXPECT_FALSE(c.Retenido());
}

// Installation "GISP" shows the number taken until the user accepts it; a cancel gives it back.
TEST_P(ConfirmacionDePrueba, ElNumeroCanceladoEnSuMuestraSeDevuelve)
{
    DatosGenerales.NMOD = QStringLiteral("GISP");
    bool acepta = false;
    QStringList mostrados;
    DialogosConfirmacion muestra;
    muestra.ConfirmoNumero = [&](const DatosPosteo &p) {
        mostrados << p.confirmacion.numeroComprobante;
        return acepta;
    };
    ConfirmacionFactura c({}, muestra);
    DatosPosteo d = sinNumero();
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Detenida);
    EXPECT_EQ(contador(), QStringLiteral("00000000"));
    EXPECT_EQ(pendientes(), 0);
    EXPECT_FALSE(c.Retenido());
    acepta = true;
    d = sinNumero();
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
    EXPECT_EQ(mostrados,
              (QStringList{QStringLiteral("000100000001"), QStringLiteral("000100000001")}));
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    DatosGenerales.NMOD.clear();
}

// Each write of an acceptance refused in turn: the voucher is never left in part, its number is
// never lost, and the next Accept posts it with the number it took.
TEST_P(ConfirmacionDePrueba, CadaEscrituraQueFallaDejaElComprobanteParaElSiguienteAceptar)
{
    QStringList escrituras;
    {
        Transaccion exterior(*ConexionGestion);
        ConexionQueFalla contar(*ConexionGestion, 1 << 30);
        ConfirmacionFactura c({}, {});
        DatosPosteo d = sinNumero();
        ASSERT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
        escrituras = contar.sentencias();
    }
    const QString antes = cuentas();
    int probadas = 0;
    for (int i = 0; i < escrituras.size(); ++i) {
        const QString s = escrituras[i].trimmed();
        if (!s.startsWith(QLatin1String("INSERT")) && !s.startsWith(QLatin1String("UPDATE")) &&
            !s.startsWith(QLatin1String("DELETE")))
            continue;
        SCOPED_TRACE(s.left(60).toStdString());
        ++probadas;
        Transaccion exterior(*ConexionGestion);
        ConfirmacionFactura c({}, {});
        FinConfirmacion fin = FinConfirmacion::Detenida;
        {
            ConexionQueFalla falla(*ConexionGestion, i + 1);
            DatosPosteo d = sinNumero();
            fin = c.Confirmo(d);
            EXPECT_TRUE(falla.fallo());
        }
        if (fin == FinConfirmacion::Retenida) {
            EXPECT_EQ(pendientes(), 1);
            EXPECT_EQ(cuentas(), antes) << "nothing of the voucher but its pending row";
            EXPECT_EQ(contador(), QStringLiteral("00000001"));
            DatosPosteo otro = sinNumero();
            otro.cabecera.cliente = QStringLiteral("0000002");
            ASSERT_EQ(c.Confirmo(otro), FinConfirmacion::Registrada) << mensajes();
        } else if (fin == FinConfirmacion::Detenida) {
            EXPECT_EQ(pendientes(), 0);
            EXPECT_EQ(cuentas(), antes);
            EXPECT_NE(contador(), QStringLiteral("00000001")) << "the number went back";
            DatosPosteo d = sinNumero();
            ASSERT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
        }
        EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
        EXPECT_EQ(columna(QStringLiteral("SELECT CLIENTE FROM ITCABEZA")),
                  QStringList{QStringLiteral("0000001")})
            << "the voucher as it was numbered";
        EXPECT_EQ(contador(), QStringLiteral("00000001"));
        EXPECT_EQ(pendientes(), 0);
        exterior.rollback();
        dialogos.olvido();
    }
    EXPECT_GE(probadas, 12) << "number, pending row, voucher, stock, account, audit";
}

// A workstation that stopped after numbering: its window's next opening gives back a number
// only taken while its counter holds it, and posts a voucher printed or whose number was
// followed by another.
TEST_P(ConfirmacionDePrueba, AlAbrirSeDevuelveLoSoloNumeradoYSeRegistraLoImpreso)
{
    struct Caso
    {
        const char *nombre;
        bool impreso;
        bool otroNumero; // another voucher took the next number meanwhile
        QStringList numeros;
        const char *contador;
    };
    const Caso casos[] = {
        {"numbered only", false, false, {}, "00000000"},
        {"numbered, then followed", false, true, {"000100000001"}, "00000002"},
        {"printed", true, false, {"000100000001"}, "00000001"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Transaccion exterior(*ConexionGestion);
        ServiciosImpresionFactura impresion;
        // Printed, its article is deleted meanwhile, which refuses the posting; not printed, it
        // keeps only its number.
        impresion.Imprimo = [&](DatosPosteo &) {
            if (k.impreso)
                ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'A1'"));
            return ResultadoImpresion{k.impreso, {}, {}, {}};
        };
        {
            ConfirmacionFactura c(impresion, {});
            DatosPosteo d = sinNumero();
            EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Retenida);
            EXPECT_EQ(pendientes(), 1);
        } // the window is gone with its voucher
        if (k.impreso)
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                                   "VALUES ('A1','Articulo A1','01','S')"));
        if (k.otroNumero)
            ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '00000002' "
                                   "WHERE CLAVE = 'SI091FC0001A'"));
        EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(), k.numeros.size());
        QStringList esperados;
        for (const QString &n : k.numeros)
            esperados << n;
        EXPECT_EQ(numeros(), esperados);
        EXPECT_EQ(contador(), QLatin1String(k.contador));
        EXPECT_EQ(pendientes(), 0);
        exterior.rollback();
        dialogos.olvido();
    }
}

// A voucher a live window holds is not taken up by another window's opening; and when its row
// is gone meanwhile (another workstation posted it), its own next Accept posts nothing.
TEST_P(ConfirmacionDePrueba, LoQueRetieneUnaVentanaVivaNoSeReanudaYLoRegistradoPorOtroNoSeRepite)
{
    bool acepta = false;
    DialogosConfirmacion pago;
    pago.PidoCobro = [&](DatosPosteo &p) {
        p.cobro.codigoCobranza = QStringLiteral("RC");
        p.cobro.importeCobrado = p.cobro.efectivoML = 242;
        return acepta;
    };
    ConfirmacionFactura c({}, pago);
    DatosPosteo d = sinNumero();
    d.condicion.ingresaFormaPago = QStringLiteral("S");
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Retenida);
    EXPECT_TRUE(c.Retenido());
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(pago), 0);
    EXPECT_EQ(numeros(), QStringList{}) << "held by a live window";
    EXPECT_EQ(pendientes(), 1);

    ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
    dialogos.olvido();
    acepta = true;
    d = sinNumero();
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada);
    EXPECT_TRUE(mostrado("ya fue registrado por otro puesto"));
    EXPECT_EQ(numeros(), QStringList{}) << "nothing posted twice";
    EXPECT_FALSE(c.Retenido());
}

// A cash sale whose window closed at its payment is taken up into the payment dialog: declined,
// it waits and the user is told; accepted, it is posted with what was received.
TEST_P(ConfirmacionDePrueba, LoRetenidoEnElCobroSeReanudaPidiendoElCobro)
{
    bool acepta = false;
    int pedidos = 0;
    DialogosConfirmacion pago;
    pago.PidoCobro = [&](DatosPosteo &p) {
        ++pedidos;
        p.cobro.codigoCobranza = QStringLiteral("RC");
        p.cobro.importeCobrado = p.cobro.efectivoML = 242;
        return acepta;
    };
    {
        ConfirmacionFactura c({}, pago);
        DatosPosteo d = sinNumero();
        d.condicion.ingresaFormaPago = d.condicion.saldoCero = QStringLiteral("S");
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Retenida);
    } // the window is gone with its voucher
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(), 0);
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(pago), 0);
    EXPECT_EQ(pedidos, 2);
    EXPECT_TRUE(mostrado("Quedan pendientes sin registrar los comprobantes 000100000001"));
    EXPECT_EQ(numeros(), QStringList{});
    EXPECT_EQ(pendientes(), 1);

    acepta = true;
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(pago), 1) << mensajes();
    EXPECT_TRUE(mostrado("Se registraron 1 comprobantes"));
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(columna(QStringLiteral("SELECT DH FROM MOVFDOSI WHERE IMPLOCAL = 242 ORDER BY DH")),
              (QStringList{QStringLiteral("D"), QStringLiteral("H")}));
    EXPECT_EQ(pendientes(), 0);
}

TEST_P(ConfirmacionDePrueba, ElCobroNoAceptadoRetieneYElAceptadoRegistraElMovimiento)
{
    bool acepta = false;
    DialogosConfirmacion pago;
    int pedidos = 0;
    pago.PidoCobro = [&](DatosPosteo &p) {
        ++pedidos;
        p.cobro.codigoCobranza = QStringLiteral("RC");
        p.cobro.importeCobrado = p.cobro.efectivoML = 242;
        return acepta;
    };
    ConfirmacionFactura c({}, pago);
    DatosPosteo d = sinNumero();
    d.condicion.ingresaFormaPago = d.condicion.saldoCero = QStringLiteral("S");
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Retenida);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 0);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("MOVFDOSI")), 0);
    acepta = true;
    DatosPosteo otra = sinNumero(); // what the window hands: the voucher held is posted
    EXPECT_EQ(c.Confirmo(otra), FinConfirmacion::Registrada) << mensajes();
    EXPECT_EQ(pedidos, 2);
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(columna(QStringLiteral("SELECT DH FROM MOVFDOSI WHERE IMPLOCAL = 242 ORDER BY DH")),
              (QStringList{QStringLiteral("D"), QStringLiteral("H")}));
    EXPECT_EQ(contador(), QStringLiteral("00000001"));
}

// Cancel on the voucher held: a number only taken goes back with its pending row; a printed one
// has been used, so it stays held, pending, for Accept to post.
TEST_P(ConfirmacionDePrueba, CancelarDevuelveElNumeroSoloTomadoYRetieneElImpreso)
{
    struct Caso
    {
        const char *nombre;
        bool impreso;
        bool suelto;
        const char *contador;
        int pendientes;
    };
    const Caso casos[] = {{"print cancelled", false, true, "00000000", 0},
                          {"printed, posting refused", true, false, "00000001", 1}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Transaccion exterior(*ConexionGestion);
        ServiciosImpresionFactura s;
        s.Imprimo = [&](DatosPosteo &) { return ResultadoImpresion{k.impreso, {}, {}, {}}; };
        ConfirmacionFactura c(s, {});
        EXPECT_TRUE(c.Cancelo(QStringLiteral("Facturación"))) << "nothing held";
        if (k.impreso)
            ejecuto(QStringLiteral("UPDATE ARTICULO SET NUMERO = 'X1' WHERE NUMERO = 'A1'"));
        DatosPosteo d = sinNumero();
        ASSERT_EQ(c.Confirmo(d), FinConfirmacion::Retenida) << mensajes();
        ASSERT_EQ(contador(), QStringLiteral("00000001"));
        dialogos.olvido();
        EXPECT_EQ(c.Cancelo(QStringLiteral("Facturación")), k.suelto);
        EXPECT_EQ(c.Retenido(), !k.suelto);
        EXPECT_EQ(contador(), QLatin1String(k.contador));
        EXPECT_EQ(pendientes(), k.pendientes);
        EXPECT_EQ(mostrado("000100000001 ya fue emitido"), !k.suelto) << mensajes();
        EXPECT_TRUE(numeros().isEmpty());
        exterior.rollback();
        dialogos.olvido();
    }
}

// The print run and the fiscal printer: what each answer leaves.
TEST_P(ConfirmacionDePrueba, LaImpresionNumeraOSeDetieneSinPerderNada)
{
    struct Caso
    {
        const char *nombre;
        bool fiscal;
        ResultadoImpresion impresion;
        ResultadoFiscal enFiscal;
        FinConfirmacion fin;
        QStringList numeros;
        const char *contador;
    };
    const Caso casos[] = {
        {"numbered by the print run",
         false,
         {true, "000100000007", "", ""},
         {},
         FinConfirmacion::Registrada,
         {"000100000007"},
         "00000000"},
        {"print cancelled",
         false,
         {false, "", "", ""},
         {},
         FinConfirmacion::Detenida,
         {},
         "00000000"},
        {"printed without a number",
         false,
         {true, "", "", ""},
         {},
         FinConfirmacion::Detenida,
         {},
         "00000000"},
        {"fiscal printer failed",
         true,
         {},
         {false, "", ""},
         FinConfirmacion::SoloCancelar,
         {},
         "00000000"},
        {"fiscal printer numbered",
         true,
         {},
         {true, "000100000031", "000100000032"},
         FinConfirmacion::Registrada,
         {"000100000031"},
         "00000032"},
    };
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.FactNum = QStringLiteral("N");
    filaTablas(QStringLiteral("SI091FC0001A"), QStringLiteral("00000000"));
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Transaccion exterior(*ConexionGestion);
        ImpresoraFiscalTerminal = k.fiscal;
        ServiciosImpresionFactura s;
        s.Imprimo = [&](DatosPosteo &) { return k.impresion; };
        s.AbroDocumentoFiscal = [](DatosPosteo &) { return true; };
        s.ImprimoFiscal = [&](DatosPosteo &) { return k.enFiscal; };
        ConfirmacionFactura c(s, {});
        DatosPosteo d = sinNumero();
        EXPECT_EQ(c.Confirmo(d), k.fin) << mensajes();
        EXPECT_EQ(numeros(), k.numeros);
        EXPECT_EQ(contador(), QLatin1String(k.contador));
        EXPECT_EQ(pendientes(), 0);
        exterior.rollback();
        dialogos.olvido();
    }
}

// Once the fiscal printer or the print run has printed, a write that fails after it (the
// pending row, the credit invoices) holds the voucher as printed: the next Accept retries only
// what failed and never prints it again.
TEST_P(ConfirmacionDePrueba, LoImpresoNoSeImprimeDeNuevoAunqueFalleLoQueSigue)
{
    struct Caso
    {
        const char *nombre;
        bool fiscal;
        const char *numero;
        const char *contador;
        int facturasCredito; // how many times they are printed over both Accepts
    };
    const Caso casos[] = {
        {"fiscal printer, its pending row refused", true, "000100000031", "00000032", 0},
        {"print run, its credit invoices refused", false, "000100000007", "00000000", 2},
    };
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.FactNum = QStringLiteral("N");
    DatosGenerales.CodDoc = QStringLiteral("FE");
    filaTablas(QStringLiteral("SI091FC0001A"), QStringLiteral("00000000"));
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Transaccion exterior(*ConexionGestion);
        ejecuto(QStringLiteral("UPDATE CLIENTES SET GENERAFC = '%1'")
                    .arg(QLatin1String(k.fiscal ? "N" : "S")));
        ImpresoraFiscalTerminal = k.fiscal;
        int impresiones = 0;
        int facturasCredito = 0;
        std::optional<ConexionQueFalla> falla;
        ServiciosImpresionFactura s;
        s.Imprimo = [&](DatosPosteo &) {
            ++impresiones;
            return ResultadoImpresion{true, QLatin1String(k.numero), {}, {}};
        };
        s.ImprimoFacturasCredito = [&](DatosPosteo &) { return ++facturasCredito > 1; };
        s.AbroDocumentoFiscal = [](DatosPosteo &) { return true; };
        int enesima = 1 << 30;
        s.ImprimoFiscal = [&](DatosPosteo &) {
            ++impresiones;
            falla.emplace(*ConexionGestion, enesima);
            return ResultadoFiscal{true, QLatin1String(k.numero), QStringLiteral("000100000032")};
        };
        if (k.fiscal) {
            // A first run, rolled back, finds the pending row's insert among the statements
            // that follow the printer's answer; the run tested refuses it.
            Transaccion ensayo(*ConexionGestion);
            ConfirmacionFactura c(s, {});
            DatosPosteo d = sinNumero();
            ASSERT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
            const QStringList &sentencias = falla->sentencias();
            for (qsizetype i = 0; i < sentencias.size() && enesima == 1 << 30; ++i)
                if (sentencias[i].contains(QLatin1String("INSERT INTO FACPENDIENTES")))
                    enesima = int(i) + 1;
            ASSERT_NE(enesima, 1 << 30);
            falla.reset();
            ensayo.rollback();
            impresiones = 0;
        }
        ConfirmacionFactura c(s, {});
        DatosPosteo d = sinNumero();
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Retenida) << mensajes();
        EXPECT_TRUE(c.Retenido());
        falla.reset();
        d = sinNumero();
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
        EXPECT_EQ(impresiones, 1);
        EXPECT_EQ(facturasCredito, k.facturasCredito);
        EXPECT_EQ(numeros(), QStringList{QLatin1String(k.numero)});
        EXPECT_EQ(contador(), QLatin1String(k.contador));
        EXPECT_EQ(pendientes(), 0);
        exterior.rollback();
        dialogos.olvido();
    }
}

// The credit invoices print with a sale on credit of a customer who takes them: always, or above
// the company's minimum when due more than 30 days after the issue.
TEST_P(ConfirmacionDePrueba, LasFacturasDeCreditoSeImprimenSegunElCliente)
{
    struct Caso
    {
        const char *genera;
        int dias;        // from issue to due date
        double minimo;   // the company's minimum
        const char *doc; // the company's credit-invoice document code
        bool pago;       // the sale condition takes the payment at invoicing
        bool imprime;
        bool fiscal = false; // the fiscal printer issues the voucher
    };
    const Caso casos[] = {
        {"S", 10, 0, "FE", false, true},          {"N", 90, 0, "FE", false, false},
        {"V", 31, 100, "FE", false, true},        {"V", 30, 100, "FE", false, false},
        {"V", 90, 242, "FE", false, false},       {"S", 10, 0, "", false, false},
        {"S", 10, 0, "FE", true, false},          {"S", 10, 0, "FE", false, false, true},
        {"V", 90, 100, "FE", false, false, true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.genera) + " " + std::to_string(k.dias) + " " +
                     std::to_string(k.minimo) + " " + k.doc + (k.fiscal ? " fiscal" : ""));
        ImpresoraFiscalTerminal = k.fiscal;
        Transaccion exterior(*ConexionGestion);
        ejecuto(QStringLiteral("UPDATE CLIENTES SET GENERAFC = '%1'").arg(QLatin1String(k.genera)));
        DatosGenerales.MinimoFC = k.minimo;
        DatosGenerales.CodDoc = QLatin1String(k.doc);
        int impresas = 0;
        ServiciosImpresionFactura s;
        s.ImprimoFacturasCredito = [&impresas](DatosPosteo &) {
            ++impresas;
            return true;
        };
        s.AbroDocumentoFiscal = [](DatosPosteo &) { return true; };
        s.ImprimoFiscal = [](DatosPosteo &) {
            return ResultadoFiscal{true, QStringLiteral("000100000031"), {}};
        };
        DialogosConfirmacion pago;
        pago.PidoCobro = [](DatosPosteo &p) {
            p.cobro.codigoCobranza = QStringLiteral("RC");
            p.cobro.importeCobrado = p.cobro.efectivoML = 242;
            return true;
        };
        ConfirmacionFactura c(s, pago);
        DatosPosteo d = sinNumero();
        d.totales.TotalRecalculado = 242;
        d.cabecera.fechaVencimiento = d.cabecera.fechaEmision.addDays(k.dias);
        if (k.pago)
            d.condicion.ingresaFormaPago = QStringLiteral("S");
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
        EXPECT_EQ(impresas, k.imprime ? 1 : 0);
        exterior.rollback();
        dialogos.olvido();
    }
    ImpresoraFiscalTerminal = false;
}

// An article deleted after the voucher was entered: the fiscal printer is never asked to issue a
// voucher that cannot be posted; the user is told, and nothing is taken.
TEST_P(ConfirmacionDePrueba, UnArticuloBorradoNoLlegaALaImpresoraFiscal)
{
    ImpresoraFiscalTerminal = true;
    int fiscales = 0;
    ServiciosImpresionFactura s;
    s.AbroDocumentoFiscal = [&](DatosPosteo &) {
        ++fiscales;
        return true;
    };
    s.ImprimoFiscal = [&](DatosPosteo &) {
        ++fiscales;
        return ResultadoFiscal{true, QStringLiteral("000100000031"), {}};
    };
    ConfirmacionFactura c(s, {});
    DatosPosteo d = sinNumero();
    ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'A1'"));
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Detenida) << mensajes();
    EXPECT_EQ(fiscales, 0);
    EXPECT_FALSE(dialogos.mostrados().empty());
    EXPECT_FALSE(c.Retenido());
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(contador(), QStringLiteral("<no existe>"));
    ImpresoraFiscalTerminal = false;
}

// A customer who takes copies of the delivery note gets one printed with the invoice, numbered
// from the delivery notes' counter with the invoice's number, when the code's first copy
// without values is not sent by mail.
TEST_P(ConfirmacionDePrueba, ElRemitoQueSeImprimeConLaFacturaTomaSuNumeroConElla)
{
    struct Caso
    {
        const char *nombre;
        const char *copias;     // the customer's COPIASREM
        const char *valorizada; // the copy row's position 16
        const char *mail;       // its position 71
        const char *imprime;
        const char *remito;
    };
    const Caso casos[] = {
        {"with a copy", "1", "N", " ", "S", "000100000001"},
        {"no copies", "0", "N", " ", "N", ""},
        {"valued copy", "1", "S", " ", "N", ""},
        {"sent by mail", "1", "N", "S", "N", ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Transaccion exterior(*ConexionGestion);
        ejecuto(
            QStringLiteral("UPDATE CLIENTES SET COPIASREM = '%1'").arg(QLatin1String(k.copias)));
        QString copia(80, QLatin1Char(' '));
        copia.replace(15, 1, QLatin1String(k.valorizada));
        copia.replace(70, 1, QLatin1String(k.mail));
        filaTablas(QStringLiteral("SI141FCA01"), copia);
        QString impreso, remito;
        ServiciosImpresionFactura s;
        s.Imprimo = [&](DatosPosteo &p) {
            impreso = p.confirmacion.imprimeRemito;
            remito = p.comprobante.numeroRemito;
            return ResultadoImpresion{true, {}, {}, {}};
        };
        ConfirmacionFactura c(s, {});
        DatosPosteo d = sinNumero();
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
        EXPECT_EQ(impreso, QLatin1String(k.imprime));
        EXPECT_EQ(remito, QLatin1String(k.remito));
        EXPECT_EQ(columna(QStringLiteral("SELECT COALESCE(NROREMITO, '') FROM ITCABEZA")),
                  QStringList{QLatin1String(k.remito)});
        exterior.rollback();
        dialogos.olvido();
    }
}

// Installation "TOLN": an export voucher asks its own comment lines and shows the comment with
// the captions of its three amounts, leaving the voucher's comment as it was.
// At the counter the occasional customer's data are asked of a voucher that prints or is not a
// delivery note, with the delivery address where the company asks it always or of customers who
// confirm deliveries; the comment only of a printed voucher under the counter-comment switch.
// Each once, however many times Accept is pressed.
TEST_P(ConfirmacionDePrueba, ElMostradorPideLosDatosOcasionalesYElComentarioUnaVez)
{
    struct Caso
    {
        const char *nombre;
        const char *formato, *tipoImpresion, *domEntrega, *comentario;
        QStringList pedidos;
    };
    const Caso casos[] = {
        {"printed", "A", "FC", "N", "S", {"C", "comentario"}},
        {"delivery address always", "A", "FC", "S", "S", {"CE", "comentario"}},
        {"no counter comment", "A", "FC", "N", "N", {"C"}},
        {"unprinted invoice", "", "FC", "N", "S", {"C"}},
        {"unprinted delivery note", "", "RE", "N", "S", {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosGenerales.DomEntrega = QLatin1String(k.domEntrega);
        DatosGenerales.Comentario = QLatin1String(k.comentario);
        QStringList pedidos;
        DialogosConfirmacion dialogos;
        dialogos.PidoDatosOcasional = [&](DatosPosteo &, const QString &contexto) {
            pedidos << contexto;
        };
        dialogos.PidoComentario = [&](QString &) { pedidos << QStringLiteral("comentario"); };
        // The number is asked and no dialog answers it: every Accept stops there.
        DatosGenerales.VariosPre = QStringLiteral("N");
        DatosGenerales.FactNum = QStringLiteral("S");
        ConfirmacionFactura c({}, dialogos, Variante::Mostrador);
        DatosPosteo d = sinNumero();
        d.comprobante.variante = Variante::Mostrador;
        d.comprobante.codigo.formato = QLatin1String(k.formato);
        d.comprobante.codigo.tipoImpresion = QLatin1String(k.tipoImpresion);
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Detenida);
            // What the window keeps of the answers for the next Accept.
            const Comprobante respuestas = d.comprobante;
            d = sinNumero();
            d.comprobante = respuestas;
        }
        EXPECT_EQ(pedidos, k.pedidos);
    }
    DatosGenerales.DomEntrega.clear();
    DatosGenerales.Comentario.clear();
    EXPECT_EQ(contador(), QStringLiteral("<no existe>"));
}

// The counter refuses a sale condition the voucher's code does not admit before the number.
TEST_P(ConfirmacionDePrueba, ElMostradorRechazaLaCondicionQueElCodigoNoAdmite)
{
    struct Caso
    {
        const char *condicion, *exigida;
        int dias;
        const char *mensaje; // nullptr: admitted
    };
    const Caso casos[] = {
        {"", "", 0, "Condición de Venta Inexistente"},
        {"01", "C", 30, "La Condición de Venta debe ser de Contado"},
        {"01", "R", 0, "La Condición de Venta debe ser a Credito"},
        {"01", "C", 0, nullptr},
        {"01", "R", 30, nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.condicion) + "/" + k.exigida);
        dialogos.olvido();
        ConfirmacionFactura c({}, {}, Variante::Mostrador);
        DatosPosteo d = sinNumero();
        d.comprobante.variante = Variante::Mostrador;
        d.cabecera.condicion = QLatin1String(k.condicion);
        d.comprobante.codigo.condicionVenta = QLatin1String(k.exigida);
        d.condicion.diasMaximoCuotas = k.dias;
        const FinConfirmacion fin = c.Confirmo(d);
        if (k.mensaje == nullptr) {
            EXPECT_EQ(fin, FinConfirmacion::Registrada) << mensajes();
        } else {
            EXPECT_EQ(fin, FinConfirmacion::Detenida);
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_EQ(dialogos.mostrados().last().texto, QString::fromUtf8(k.mensaje));
            EXPECT_EQ(c.Foco(), QStringLiteral("COMCondCompra"));
            EXPECT_EQ(c.Pestania(), 0);
        }
    }
    EXPECT_EQ(contador(), QStringLiteral("00000002")) << "only the two admitted took a number";
}

// A counter sale reads each line's article once, in the posting; before the number it asks for
// all of them at once and, only when one is missing, reads them row by row to name the first
// one gone. A row the posting skips (no units, description fixed) needs no article.
TEST_P(ConfirmacionDePrueba, ElMostradorLeeCadaArticuloUnaVezYNombraElQueFalta)
{
    struct Caso
    {
        const char *nombre;
        const char *borrado;    // the article deleted before Accept, or nullptr
        double unidadesTercera; // the third row's, the only one of article A2
        const char *mensaje;    // nullptr: posted
        int lecturas;           // reads of one article by its number
    };
    const Caso casos[] = {
        {"every article there", nullptr, 1, nullptr, 4},
        {"an article gone", "A2", 1, "El artículo A2 del item 003 ya no existe", 3},
        {"gone but only on a skipped row", "A2", 0, nullptr, 3},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Transaccion exterior(*ConexionGestion);
        dialogos.olvido();
        if (k.borrado)
            ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = '%1'")
                        .arg(QLatin1String(k.borrado)));
        DatosPosteo d = sinNumero();
        d.comprobante.variante = Variante::Mostrador;
        linea(d, 1, QStringLiteral("A1"), 1, 50);
        linea(d, 2, QStringLiteral("A2"), k.unidadesTercera, 50);
        linea(d, 3, QStringLiteral("A1"), 1, 20);
        for (int fila = 0; fila <= d.lineas.UltimoItem; ++fila)
            d.lineas.MatrizItems(fila, kItemNumero) =
                QString::number(fila + 1).rightJustified(3, u'0');
        int lecturas = 0;
        ConexionGestion->setInterceptor([&](const QString &sentencia) -> std::optional<QSqlError> {
            if (sentencia.startsWith(QLatin1String("SELECT ")) &&
                sentencia.endsWith(QLatin1String(" FROM ARTICULO WHERE NUMERO = ?")))
                ++lecturas;
            return std::nullopt;
        });
        ConfirmacionFactura c({}, {}, Variante::Mostrador);
        const FinConfirmacion fin = c.Confirmo(d);
        ConexionGestion->setInterceptor({});
        if (k.mensaje == nullptr) {
            EXPECT_EQ(fin, FinConfirmacion::Registrada) << mensajes();
            EXPECT_EQ(pendientes(), 0);
        } else {
            EXPECT_EQ(fin, FinConfirmacion::Detenida);
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(QString::fromUtf8(k.mensaje)))
                << mensajes();
            EXPECT_EQ(contador(), QStringLiteral("<no existe>")) << "nothing numbered";
            EXPECT_EQ(numeros(), QStringList());
        }
        EXPECT_EQ(lecturas, k.lecturas);
        exterior.rollback();
    }
}

// The settings a counter sale reads (its duplicate check's among them) are read once for the
// voucher: a sale of forty lines reads as many of them as one of a single line.
TEST_P(ConfirmacionDePrueba, ElMostradorLeeSusAjustesUnaVezPorComprobante)
{
    ConfirmacionFactura c({}, {}, Variante::Mostrador);
    const auto ajustesLeidos = [&](int lineas) {
        DatosPosteo d = sinNumero();
        d.comprobante.variante = Variante::Mostrador;
        for (int fila = 1; fila < lineas; ++fila)
            linea(d, fila, fila % 2 ? QStringLiteral("A2") : QStringLiteral("A1"), 0.01, 10);
        int leidos = 0;
        ConexionGestion->setInterceptor([&](const QString &sentencia) -> std::optional<QSqlError> {
            if (sentencia.startsWith(QLatin1String("SELECT ")) &&
                sentencia.contains(QLatin1String(" FROM TABLAS ")))
                ++leidos;
            return std::nullopt;
        });
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
        ConexionGestion->setInterceptor({});
        return leidos;
    };
    ajustesLeidos(1); // what a workstation reads once, at its first sale
    const int deUna = ajustesLeidos(1);
    EXPECT_GT(deUna, 0);
    EXPECT_EQ(ajustesLeidos(40), deUna);
    EXPECT_EQ(numeros().size(), 3);
}

TEST_P(ConfirmacionDePrueba, LaExportacionDeLaInstalacionPideSusLineasDeComentario)
{
    DatosGenerales.NMOD = QStringLiteral("TOLN");
    ejecuto(QStringLiteral("UPDATE CLIENTES SET MONEDAEXPORTACION = 'PES'"));
    QStringList comentarios;
    DialogosConfirmacion pedidos;
    pedidos.PidoComentarioExportacion = [](std::array<std::array<QString, 9>, 2> &l) {
        l[0][0] = QStringLiteral(" Embarque 12 ");
        l[1][8] = QStringLiteral("Pie");
    };
    pedidos.PidoComentario = [&comentarios](QString &c) {
        comentarios << c;
        c = QStringLiteral("cambiado");
    };
    std::array<std::array<QString, 9>, 2> impresas{};
    ServiciosImpresionFactura s;
    s.Imprimo = [&impresas](DatosPosteo &p) {
        impresas = p.confirmacion.comentarioExportacion;
        return ResultadoImpresion{true, {}, {}, {}};
    };
    ConfirmacionFactura c(s, pedidos);
    DatosPosteo d = sinNumero();
    d.cliente.letra = QStringLiteral("E");
    d.cabecera.tipoExportacion = QStringLiteral("1");
    d.cabecera.incoterms = QStringLiteral("FOB");
    d.comprobante.comentario = QStringLiteral("propio");
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
    EXPECT_EQ(comentarios, QStringList{QStringLiteral("Valor FOB        :\r\nFlete            :\r\n"
                                                      "Seguro transporte:")});
    EXPECT_EQ(impresas[0][0], QStringLiteral("Embarque 12"));
    EXPECT_EQ(impresas[1][8], QStringLiteral("Pie"));
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT COMENTARIO FROM ITCABEZA")),
              QStringLiteral("propio"));
    DatosGenerales.NMOD.clear();
}

// Installation "BEFU": after the comment, its client dialog's nine lines, as answered, go to the
// voucher's foot; nothing is left of an earlier voucher's.
TEST_P(ConfirmacionDePrueba, LaInstalacionBefuPideLasNueveLineasDelPieTrasElComentario)
{
    DatosGenerales.NMOD = QStringLiteral("BEFU");
    QStringList pedidos;
    DialogosConfirmacion dialogos;
    dialogos.PidoComentario = [&pedidos](QString &) { pedidos << QStringLiteral("comentario"); };
    dialogos.PidoComentarioExportacion = [&pedidos](auto &) {
        pedidos << QStringLiteral("exportación");
    };
    dialogos.PidoComentarioPie = [&pedidos](std::array<QString, 9> &l) {
        pedidos << QStringLiteral("pie");
        EXPECT_TRUE(std::all_of(l.begin(), l.end(), [](const QString &t) { return t.isEmpty(); }));
        l[0] = QStringLiteral(" Retira en depósito ");
        l[8] = QStringLiteral("Fin");
    };
    std::array<std::array<QString, 9>, 2> impresas{};
    ServiciosImpresionFactura s;
    s.Imprimo = [&impresas](DatosPosteo &p) {
        impresas = p.confirmacion.comentarioExportacion;
        return ResultadoImpresion{true, {}, {}, {}};
    };
    ConfirmacionFactura c(s, dialogos);
    DatosPosteo d = sinNumero();
    d.confirmacion.comentarioExportacion[1][4] = QStringLiteral("de otro comprobante");
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("comentario"), QStringLiteral("pie")}));
    EXPECT_EQ(impresas[1][0], QStringLiteral(" Retira en depósito "));
    EXPECT_EQ(impresas[1][4], QString());
    EXPECT_EQ(impresas[1][8], QStringLiteral("Fin"));
    EXPECT_TRUE(std::all_of(impresas[0].begin(), impresas[0].end(),
                            [](const QString &t) { return t.isEmpty(); }));
    DatosGenerales.NMOD.clear();
}

// Installation "DEZU": a delivery-note print asks its carrier, which the voucher keeps; other
// vouchers ask nothing.
TEST_P(ConfirmacionDePrueba, ElRemitoDeLaInstalacionPideSuTransporte)
{
    // The installation as the company's opening leaves it, on the connection too.
    DatosGenerales.NMOD = ConexionGestion->NMOD = QStringLiteral("DEZU");
    for (const char *tipo : {"RE", "FC"}) {
        SCOPED_TRACE(tipo);
        Transaccion exterior(*ConexionGestion);
        int pedidos = 0;
        DialogosConfirmacion transporte;
        transporte.PidoTransporte = [&pedidos](std::array<QString, 4> &t) {
            ++pedidos;
            t = {QStringLiteral(" Fletes Sur "), QStringLiteral("20-1"), QStringLiteral("CH9"),
                 QStringLiteral("AC7")};
        };
        ConfirmacionFactura c({}, transporte);
        DatosPosteo d = sinNumero();
        d.comprobante.codigo.tipoImpresion = QLatin1String(tipo);
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
        const bool remito = QLatin1String(tipo) == QLatin1String("RE");
        EXPECT_EQ(pedidos, remito ? 1 : 0);
        EXPECT_EQ(columna(QStringLiteral("SELECT COALESCE(NOMBRE, '') || '|' || "
                                         "COALESCE(SEMI, '') FROM ITCABEZA")),
                  QStringList{remito ? QStringLiteral("Fletes Sur|AC7") : QStringLiteral("|")});
        exterior.rollback();
    }
    DatosGenerales.NMOD.clear();
    ConexionGestion->NMOD.clear();
}

// Two workstations accept 500 invoices each, numbered from the one numbering row, of an
// article without a stock row yet: every number once, every unit there.
TEST_P(ConfirmacionDePrueba, DosPuestosNumeranDeUnaFilaSinRepetirNiSaltear)
{
    constexpr int kPorPuesto = 500;
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                           "VALUES ('CARRERA','Carrera','01','S')"));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("confirmador_de_prueba")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QString::number(kPorPuesto)});
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(900000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    const QStringList n = numeros();
    ASSERT_EQ(n.size(), 2 * kPorPuesto);
    for (int i = 0; i < n.size(); ++i)
        ASSERT_EQ(n[i], QStringLiteral("0001") + QString::number(i + 1).rightJustified(8, u'0'));
    EXPECT_EQ(contador(), QStringLiteral("00001000"));
    EXPECT_EQ(stock("CARRERA"), -2.0 * 2 * kPorPuesto);
    EXPECT_EQ(pendientes(), 0);
}

// A workstation accepting 1,000 invoices killed at random and started again until it is done:
// after every kill the database is sound, no voucher is there in part, the stock and the
// account follow the vouchers there are; at the end every number is there once.
TEST_P(ConfirmacionDePrueba, UnPuestoMuertoAlAzarNoDejaComprobantesAMedias)
{
    constexpr int kFacturas = 1000;
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                           "VALUES ('CARRERA','Carrera','01','S')"));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    if (!sqlite) {
        ConexionGestion->Execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS amcheck "
                                                "SCHEMA public"));
        ASSERT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM pg_extension "
                                                            "WHERE extname = 'amcheck'")),
                  1);
    }
    const auto sano = [&] {
        if (sqlite)
            return ValorDe(*ConexionGestion, QStringLiteral("PRAGMA integrity_check")).toString() ==
                   QLatin1String("ok");
        // Every index of the test's tables checked against its table.
        return CuentaDe(
                   *ConexionGestion,
                   QStringLiteral(
                       "SELECT COUNT(public.bt_index_parent_check(c.oid, true)) FROM pg_index i "
                       "JOIN pg_class c ON c.oid = i.indexrelid JOIN pg_am a ON a.oid = "
                       "c.relam JOIN pg_namespace n ON n.oid = c.relnamespace WHERE "
                       "a.amname = 'btree' AND n.nspname = current_schema()")) > 0;
    };
    // A hundred rounds are killed at random; on a slow machine they may leave invoices to do,
    // which the next round then does to the end.
    constexpr int kVueltasMatadas = 100;
    int muertes = 0;
    for (int vuelta = 0; vuelta <= kVueltasMatadas; ++vuelta) {
        const int hechas = FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA"));
        if (hechas >= kFacturas && pendientes() == 0)
            break;
        if (corroMatando({sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                          base->archivoSqlite(), QString::number(kFacturas),
                          QStringLiteral("--total")},
                         vuelta == kVueltasMatadas ? 0 : kFacturas - hechas))
            ++muertes;
        ASSERT_FALSE(HasFailure());
        SCOPED_TRACE(vuelta);
        ASSERT_TRUE(sano());
        enteras();
    }
    EXPECT_GT(muertes, 0);
    todasUnaVez(kFacturas);
}

// The database dies under a workstation accepting invoices, again and again, as a power cut
// leaves it: the server stopped in immediate mode, or the writes cut before the disk has them.
// Told that the connection was lost, the workstation ends; after each death the database is
// sound, every voucher whole and every number a voucher or the one row pending, which the next
// start takes up; at the end every number is there once.
class ConfirmacionConServidorQueCae : public ServidorQueCae, public ConfirmacionDePrueba
{
};

TEST_P(ConfirmacionConServidorQueCae, LaBaseQueCaeEnMedioDeUnaFacturaNoDejaNadaAMediasNiNumeros)
{
    constexpr int kFacturas = 400;
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                           "VALUES ('CARRERA','Carrera','01','S')"));
    const QString programa = RutasDePrueba::ProgramaVecino(QStringLiteral("confirmador_de_prueba"));
    const QStringList argumentos = {Motor(), base->archivoSqlite(), QString::number(kFacturas),
                                    QStringLiteral("--total")};
    ASSERT_NO_FATAL_FAILURE(
        CaigoVariasVeces(programa, argumentos, [this] { return kFacturas - enteras(); }));
    enteras();
    todasUnaVez(kFacturas);
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionConServidorQueCae);

// Counter sales paid in cash: two workstations accepting 300 each from the one numbering row,
// then one killed at random and started again until 200 more are there. Every number is a
// voucher with its account rows and its fund movement, or the one row pending under the
// counter's origin; the stock follows the vouchers; at the end every number is there once.
TEST_P(ConfirmacionDePrueba, LosMostradoresNumeranSinRepetirYUnoMuertoNoDejaNadaAMedias)
{
    constexpr int kPorPuesto = 300;
    constexpr int kDespues = 200;
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                           "VALUES ('CARRERA','Carrera','01','S')"));
    const QString motor =
        GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres");
    const auto argumentos = [&](int cantidad, bool hastaTotal) {
        QStringList args{motor, base->archivoSqlite(), QString::number(cantidad)};
        if (hastaTotal)
            args << QStringLiteral("--total");
        return args << QStringLiteral("--mostrador");
    };
    const auto completos = [&] {
        const int vouchers = FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA"));
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), vouchers);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("MOVFDOSC")), vouchers);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("MOVFDOSI")), 2 * vouchers);
        EXPECT_EQ(stock("CARRERA"), -2.0 * vouchers);
        const QStringList pendiente = columna(QStringLiteral("SELECT ORIGEN FROM FACPENDIENTES"));
        EXPECT_LE(pendiente.size(), 1);
        EXPECT_TRUE(pendiente.isEmpty() || pendiente.first() == QLatin1String("MO"));
        EXPECT_EQ(contador().toInt(), vouchers + pendiente.size());
        return vouchers;
    };

    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("confirmador_de_prueba")),
                argumentos(kPorPuesto, false));
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(900000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    ASSERT_EQ(completos(), 2 * kPorPuesto);

    constexpr int kVueltasMatadas = 40;
    int muertes = 0;
    for (int vuelta = 0; vuelta <= kVueltasMatadas; ++vuelta) {
        const int hechas = completos();
        if (hechas >= 2 * kPorPuesto + kDespues && pendientes() == 0)
            break;
        SCOPED_TRACE(vuelta);
        if (corroMatando(argumentos(2 * kPorPuesto + kDespues, true),
                         vuelta == kVueltasMatadas ? 0 : 2 * kPorPuesto + kDespues - hechas))
            ++muertes;
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(muertes, 0);
    const QStringList n = numeros();
    ASSERT_EQ(n.size(), 2 * kPorPuesto + kDespues);
    for (int i = 0; i < n.size(); ++i)
        ASSERT_EQ(n[i], QStringLiteral("0001") + QString::number(i + 1).rightJustified(8, u'0'));
    EXPECT_EQ(pendientes(), 0);
}

// A voucher another workstation holds (its window open, its number taken) is never taken up by
// an opening, not when the row names another computer nor, on PostgreSQL, when a cleaner of the
// runtime folder removed every lock file there (on SQLite every workstation is on the
// database's computer, where that file is the owner's mark); once that workstation is gone, the
// opening of any workstation takes it up (here it gives back the number only taken).
TEST_P(ConfirmacionDePrueba, LoRetenidoPorOtroPuestoSeRetomaSoloCuandoEseSeFue)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                           "VALUES ('CARRERA','Carrera','01','S')"));
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    QProcess puesto;
    puesto.start(RutasDePrueba::ProgramaVecino(QStringLiteral("confirmador_de_prueba")),
                 {postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
                  base->archivoSqlite(), QStringLiteral("1"), QStringLiteral("--retengo")});
    ASSERT_TRUE(puesto.waitForStarted());
    // Read straight off the pipe: an event loop between the waits would take the line into the
    // buffer unseen, and the next wait would wait for more that never comes.
    while (!puesto.canReadLine())
        ASSERT_TRUE(puesto.waitForReadyRead(120000)) << puesto.readAllStandardError().toStdString();
    ASSERT_EQ(puesto.readLine().trimmed(), QByteArray("retenido"))
        << puesto.readAllStandardError().toStdString();
    ASSERT_EQ(pendientes(), 1);
    ASSERT_EQ(contador(), QStringLiteral("00000001"));

    ejecuto(QStringLiteral("UPDATE FACPENDIENTES SET COMPUTADORA = 'OTRA'"));
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(), 0);
    EXPECT_EQ(pendientes(), 1) << "a live window's voucher taken up";
    EXPECT_EQ(contador(), QStringLiteral("00000001"));
    if (postgres) {
        ASSERT_TRUE(
            ConexionGestion->Execute(QStringLiteral("UPDATE FACPENDIENTES SET COMPUTADORA = ?"),
                                     {QSysInfo::machineHostName().left(15)}));
        const QDir carpeta(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        for (const QString &archivo :
             carpeta.entryList({QStringLiteral("facpendientes-*.lock")}, QDir::Files))
            ASSERT_TRUE(QFile::remove(carpeta.filePath(archivo)));
    }
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(), 0);
    EXPECT_EQ(pendientes(), 1);

    ASSERT_TRUE(sesiones.Mato(puesto));
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(), 0);
    EXPECT_EQ(pendientes(), 0) << "a gone workstation's voucher left pending";
    EXPECT_EQ(contador(), QStringLiteral("00000000"));
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionDePrueba);

// Electronic vouchers authorised by the tax authority's double while the user waits.
class ConfirmacionElectronica : public ConfirmacionDePrueba
{
protected:
    void SetUp() override
    {
        ConfirmacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        servidor = std::make_unique<ServidorAfip>(base->carpeta());
        ASSERT_FALSE(servidor->direccion().isEmpty());
        // A silent service is given up soon.
        servidor->apunto(3);
        DatosGenerales.UsarWS = QStringLiteral("S");
        ServidorAfip::firmoEnLaEmpresa();
        // Code FA is an invoice of the authority's kind 01 for letter A.
        QString codigo(70, QLatin1Char(' '));
        codigo.replace(0, 7, QStringLiteral("Factura"));
        codigo.replace(15, 2, QStringLiteral("FC"));
        codigo.replace(21, 1, QStringLiteral("S"));
        codigo.replace(59, 1, QStringLiteral("+"));
        filaTablas(QStringLiteral("SI121FA"), codigo);
    }
    void TearDown() override
    {
        servidor.reset();
        AFIPWS::DescartoTicket();
        qunsetenv("TMOX_INSTALACION");
        ConfirmacionDePrueba::TearDown();
    }
    static DatosPosteo electronica()
    {
        DatosPosteo d = sinNumero();
        d.comprobante.comprobanteElectronico = true;
        d.cliente.cuit = QStringLiteral("20-12345678-6");
        return d;
    }
    int pedidos() { return int(servidor->pedidosA(QStringLiteral("/wsfe/")).size()); }

    std::unique_ptr<ServidorAfip> servidor;
};

TEST_P(ConfirmacionElectronica, SoloElRechazoDevuelveElNumeroYUnaRespuestaPerdidaSePideDeNuevo)
{
    // One voucher after the other, as a workstation issues them.
    struct Caso
    {
        const char *nombre;
        const char *respuesta;
        FinConfirmacion fin;
        int pendientes;
        const char *contador;
    };
    const Caso casos[] = {
        {"authorised", "A", FinConfirmacion::Registrada, 0, "00000001"},
        {"answer lost", "silencio_tras_proceso", FinConfirmacion::Retenida, 1, "00000002"},
        {"refused", "R", FinConfirmacion::Detenida, 0, "00000002"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        servidor->ordeno({{"wsfe", QLatin1String(k.respuesta)}});
        ConfirmacionFactura c({}, {});
        DatosPosteo d = electronica();
        EXPECT_EQ(c.Confirmo(d), k.fin) << mensajes();
        EXPECT_EQ(pendientes(), k.pendientes);
        EXPECT_EQ(contador(), QLatin1String(k.contador));
        if (k.fin == FinConfirmacion::Registrada) {
            // The barcode printed: the company, type, branch, code and its expiry, and a check
            // digit; an expiry the routine cannot read would leave none, after a message.
            const ConfirmacionComprobante &f = d.confirmacion;
            EXPECT_EQ(f.codigoBarrasFiscal.size(), 40) << f.codigoBarrasFiscal.toStdString();
            EXPECT_TRUE(f.codigoBarrasFiscal.left(39).endsWith(
                f.cai + f.vencimientoCai.toString(QStringLiteral("yyyyMMdd"))));
            EXPECT_FALSE(mostrado("Inexistente")) << mensajes();
        }
        if (k.fin == FinConfirmacion::Retenida) {
            // Asked again: the answer the service kept authorises the same number.
            servidor->ordeno({});
            d = electronica();
            EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
            EXPECT_EQ(contador(), QLatin1String(k.contador));
            EXPECT_EQ(pendientes(), 0);
        }
        dialogos.olvido();
    }
    EXPECT_EQ(numeros(),
              (QStringList{QStringLiteral("000100000001"), QStringLiteral("000100000002")}));
    // The authorisations are posted with their vouchers.
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE LENGTH(CAI) = 14")),
              2);
}

// At the counter an electronic voucher printed on its forms keeps the code the service gave:
// the printed-voucher code is asked only where no service gave one; a refusal gives the number
// back, an answer lost keeps it pending under the counter's origin.
TEST_P(ConfirmacionElectronica, ElMostradorGuardaElCaeSinPedirElCodigoImpreso)
{
    struct Caso
    {
        const char *nombre;
        const char *respuesta;
        FinConfirmacion fin;
        const char *contador;
        QStringList pendientes;
        int pedidosCai = 0;
        const char *usarWs = "S";
    };
    const Caso casos[] = {
        {"authorised", "A", FinConfirmacion::Registrada, "00000001", {}},
        {"refused", "R", FinConfirmacion::Detenida, "00000001", {}},
        {"no service: the printed code is asked",
         "A",
         FinConfirmacion::Registrada,
         "00000002",
         {},
         1,
         "N"},
        {"answer lost", "silencio_tras_proceso", FinConfirmacion::Retenida, "00000003", {"MO"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        servidor->ordeno({{"wsfe", QLatin1String(k.respuesta)}});
        DatosGenerales.UsarWS = QLatin1String(k.usarWs);
        int pedidosCai = 0;
        DialogosConfirmacion dialogos;
        dialogos.PidoCai = [&](DatosPosteo &, const QDate &) { ++pedidosCai; };
        ConfirmacionFactura c({}, dialogos, Variante::Mostrador);
        DatosPosteo d = electronica();
        d.comprobante.variante = Variante::Mostrador;
        d.cabecera.fiscal = QStringLiteral("E");
        EXPECT_EQ(c.Confirmo(d), k.fin) << mensajes();
        EXPECT_EQ(pedidosCai, k.pedidosCai);
        EXPECT_EQ(contador(), QLatin1String(k.contador));
        EXPECT_EQ(columna(QStringLiteral("SELECT ORIGEN FROM FACPENDIENTES")), k.pendientes);
    }
    EXPECT_EQ(numeros(),
              (QStringList{QStringLiteral("000100000001"), QStringLiteral("000100000002")}));
    EXPECT_EQ(
        ValorDe(*ConexionGestion, QStringLiteral("SELECT CAI FROM CTACLICOMP WHERE NROINTERNO = "
                                                 "'000100000001'"))
            .toString()
            .size(),
        14);
}

// Authorised, then the posting refused and the window gone: the next opening posts it with
// its authorisation, and the service is not asked again.
TEST_P(ConfirmacionElectronica, LoAutorizadoYNoRegistradoSeRegistraAlAbrirSinPedirDeNuevo)
{
    ServiciosImpresionFactura impresion;
    impresion.Imprimo = [this](DatosPosteo &) {
        ejecuto(QStringLiteral("UPDATE ARTICULO SET NUMERO = 'X1' WHERE NUMERO = 'A1'"));
        return ResultadoImpresion{true, {}, {}, {}};
    };
    {
        ConfirmacionFactura c(impresion, {});
        DatosPosteo d = electronica();
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Retenida);
    }
    EXPECT_EQ(pedidos(), 1);
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NUMERO = 'A1' WHERE NUMERO = 'X1'"));
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(), 1);
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(
        ValorDe(*ConexionGestion, QStringLiteral("SELECT CAI FROM CTACLICOMP")).toString().size(),
        14);
    EXPECT_EQ(pedidos(), 1);
    EXPECT_EQ(pendientes(), 0);
}

// The window gone while the authorisation of its number went unanswered: the next opening
// never gives that number back (the authority may have granted it), and asks again for the
// same number until the answer comes.
TEST_P(ConfirmacionElectronica, UnaAutorizacionSinRespuestaNoDevuelveSuNumeroAlAbrir)
{
    servidor->ordeno({{"wsfe", QStringLiteral("silencio_tras_proceso")}});
    {
        ConfirmacionFactura c({}, {});
        DatosPosteo d = electronica();
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Retenida) << mensajes();
    }
    // The authority granted it and its answer was lost; at the opening it is silent still.
    servidor->ordeno({{"wsfe", QStringLiteral("silencio")}});
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(), 0);
    EXPECT_EQ(contador(), QStringLiteral("00000001")) << "the number is still taken";
    EXPECT_EQ(pendientes(), 1);
    EXPECT_TRUE(mostrado("Quedan pendientes sin registrar los comprobantes 000100000001"));

    // Answered, the repeat brings the authorisation granted the first time.
    servidor->ordeno({});
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(), 1) << mensajes();
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP")), 1);
    EXPECT_EQ(
        ValorDe(*ConexionGestion, QStringLiteral("SELECT CAI FROM CTACLICOMP")).toString().size(),
        14);
    EXPECT_EQ(contador(), QStringLiteral("00000001"));
    EXPECT_EQ(pendientes(), 0);
}

// Cancel on a voucher whose authorisation went unanswered: the authority may have granted the
// number, so it is kept with its pending row until the service answers; the next voucher takes
// the next number with a request of its own, never the first one's authorisation.
TEST_P(ConfirmacionElectronica, CancelarUnaAutorizacionSinRespuestaNoDevuelveSuNumero)
{
    servidor->ordeno({{"wsfe", QStringLiteral("silencio_tras_proceso")}});
    ConfirmacionFactura c({}, {});
    DatosPosteo d = electronica();
    ASSERT_EQ(c.Confirmo(d), FinConfirmacion::Retenida) << mensajes();
    servidor->ordeno({{"wsfe", QStringLiteral("silencio")}});
    dialogos.olvido();
    EXPECT_FALSE(c.Cancelo(QStringLiteral("Facturación")));
    EXPECT_TRUE(c.Retenido());
    EXPECT_TRUE(mostrado("no tuvo respuesta")) << mensajes();
    EXPECT_EQ(contador(), QStringLiteral("00000001"));
    EXPECT_EQ(pendientes(), 1);

    // Answered, the repeat brings the authorisation granted: the voucher is posted with it.
    servidor->ordeno({});
    dialogos.olvido();
    EXPECT_FALSE(c.Cancelo(QStringLiteral("Facturación")));
    EXPECT_TRUE(mostrado("000100000001 ya fue emitido")) << mensajes();
    d = electronica();
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();

    ConfirmacionFactura siguiente({}, {});
    DatosPosteo otra = electronica();
    otra.cabecera.cliente = QStringLiteral("0000002");
    EXPECT_EQ(siguiente.Confirmo(otra), FinConfirmacion::Registrada) << mensajes();
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP || '/' || CLIENTE FROM ITCABEZA ORDER BY "
                                     "NROCOMP")),
              (QStringList{QStringLiteral("000100000001/0000001"),
                           QStringLiteral("000100000002/0000002")}));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(DISTINCT CAI) FROM CTACLICOMP WHERE "
                                      "LENGTH(CAI) = 14")),
              2);
    EXPECT_EQ(pendientes(), 0);
}

// Authorised and then not printed, the window gone: the next opening prints it before posting
// it, with the authorisation it was granted and no new request.
TEST_P(ConfirmacionElectronica, LoAutorizadoYNoImpresoSeImprimeAlAbrirAntesDeRegistrarse)
{
    int impresiones = 0;
    bool imprime = false;
    ServiciosImpresionFactura impresion;
    impresion.Imprimo = [&](DatosPosteo &p) {
        ++impresiones;
        EXPECT_EQ(p.confirmacion.cai.size(), 14);
        return ResultadoImpresion{imprime, {}, {}, {}};
    };
    {
        ConfirmacionFactura c(impresion, {});
        DatosPosteo d = electronica();
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Retenida) << mensajes();
    }
    ASSERT_EQ(impresiones, 1);
    imprime = true;
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes({}, impresion), 1) << mensajes();
    EXPECT_EQ(impresiones, 2);
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(pedidos(), 1);
    EXPECT_EQ(pendientes(), 0);
}

// Asked again at the opening, a refusal is the one answer that gives the number back.
TEST_P(ConfirmacionElectronica, UnaAutorizacionRechazadaAlAbrirDevuelveSuNumero)
{
    servidor->ordeno({{"wsfe", QStringLiteral("silencio")}});
    {
        ConfirmacionFactura c({}, {});
        DatosPosteo d = electronica();
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Retenida) << mensajes();
    }
    servidor->ordeno({{"wsfe", QStringLiteral("R")}});
    EXPECT_EQ(ConfirmacionFactura::ReanudoPendientes(), 0);
    EXPECT_EQ(contador(), QStringLiteral("00000000"));
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(numeros(), QStringList{});
}

// A refused voucher gives its number back and the next voucher takes it: the request for that one
// is a new one, which the service answers afresh, not the refusal kept for the first.
TEST_P(ConfirmacionElectronica, ElNumeroRechazadoLoTomaElSiguienteConUnPedidoNuevo)
{
    servidor->ordeno({{"wsfe", QStringLiteral("R")}});
    {
        ConfirmacionFactura c({}, {});
        DatosPosteo d = electronica();
        EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Detenida) << mensajes();
    }
    EXPECT_EQ(contador(), QStringLiteral("00000000"));
    EXPECT_EQ(pedidos(), 1);
    dialogos.olvido();

    servidor->ordeno({});
    ConfirmacionFactura c({}, {});
    DatosPosteo d = electronica();
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
    EXPECT_EQ(pedidos(), 2) << "asked again for the number";
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE LENGTH(CAI) = 14")),
              1);
    // The log keeps both answers, each on its own row.
    EXPECT_EQ(columna(QStringLiteral("SELECT COMPROBANTE || '/' || RESULTADO FROM AFIPWSFE ORDER "
                                     "BY ID")),
              (QStringList{QStringLiteral("000100000001/R"), QStringLiteral("000100000001/A")}));
    EXPECT_EQ(pendientes(), 0);
}

// A code without a print format has its number typed; an electronic one is registered for its
// authorisation later, without a request.
TEST_P(ConfirmacionElectronica, ElNumeroTecleadoQuedaRegistradoParaAutorizarDespues)
{
    DialogosConfirmacion numera;
    numera.PidoNumero = [](const DatosPosteo &, bool paginas) {
        EXPECT_TRUE(paginas) << "an invoice offers the page count";
        return std::optional<DialogosConfirmacion::NumeroElegido>{
            {QStringLiteral("000100000009"), QString()}};
    };
    ConfirmacionFactura c({}, numera);
    DatosPosteo d = electronica();
    d.comprobante.codigo.formato.clear();
    EXPECT_EQ(c.Confirmo(d), FinConfirmacion::Registrada) << mensajes();
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000009")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COMPROBANTE || '/' || RESULTADO FROM AFIPWSFE")),
              QStringList{QStringLiteral("000100000009/G")});
    EXPECT_EQ(pedidos(), 0);
    EXPECT_EQ(pendientes(), 0);
}

// A workstation accepting electronic invoices killed at random points of their confirmation,
// with a service that answers, refuses or authorises without its answer arriving, and started
// again until it is done: after every kill no number is posted twice, each voucher posted
// carries the code the service granted to its own number and to no other voucher, and every
// number the counter gave is posted or the one still pending. The suite runs a few rounds; more
// are run by hand with TMOX_MUERTES.
TEST_P(ConfirmacionElectronica, UnPuestoMuertoAlAzarNoDaUnaAutorizacionAOtroComprobante)
{
    const int vueltasMatadas = qEnvironmentVariableIsSet("TMOX_MUERTES")
                                   ? qEnvironmentVariableIntValue("TMOX_MUERTES")
                                   : 12;
    // Enough vouchers that every round is killed before the last is posted.
    const int facturas = 3 * vueltasMatadas + 4;
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                           "VALUES ('CARRERA','Carrera','01','S')"));
    // The number and the total each code was granted to, from the answers the service kept.
    struct Concedido
    {
        int numero = 0;
        double total = 0;
    };
    const auto concedidos = [&] {
        QHash<QString, Concedido> numeros;
        const QDir d(base->carpeta() + QStringLiteral("afip/respuestas"));
        static const QRegularExpression cae(QStringLiteral("<cae>([0-9]{14})</cae>"));
        static const QRegularExpression desde(QStringLiteral("<cbt_desde>([0-9]+)</cbt_desde>"));
        static const QRegularExpression total(QStringLiteral("<imp_total>([0-9.]+)</imp_total>"));
        for (const QString &n : d.entryList({QStringLiteral("wsfe_*.xml")}, QDir::Files)) {
            QFile f(d.filePath(n));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            const auto c = cae.match(texto);
            const auto h = desde.match(texto);
            const auto t = total.match(texto);
            if (c.hasMatch() && h.hasMatch() && t.hasMatch())
                numeros.insert(c.captured(1), {h.captured(1).toInt(), t.captured(1).toDouble()});
        }
        return numeros;
    };
    const char *modos[] = {"A", "A", "silencio_tras_proceso", "R"};
    int muertes = 0;
    for (int vuelta = 0; vuelta <= vueltasMatadas; ++vuelta) {
        const int hechas = FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA"));
        if (hechas >= facturas && pendientes() == 0)
            break;
        const bool ultima = vuelta == vueltasMatadas;
        servidor->ordeno(
            {{"wsfe",
              QLatin1String(ultima ? "A" : modos[QRandomGenerator::global()->bounded(4)])}});
        QProcess p;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("confirmador_de_prueba")),
                {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                     : QStringLiteral("postgres"),
                 base->archivoSqlite(), QString::number(facturas), QStringLiteral("--electronica"),
                 base->carpeta(), ServidorAfip::certificados().firmaP12,
                 QLatin1String(ServidorAfip::kClaveFirma)});
        ASSERT_TRUE(p.waitForStarted());
        // Killed after a random number of its invoices, or sooner while it waits on a silent
        // service; the last round runs to its end.
        const int lineas =
            ultima ? 0 : QRandomGenerator::global()->bounded(1, std::max(2, facturas - hechas));
        if (MatoTrasLineas(p, lineas, QRandomGenerator::global()->bounded(30, 1200)))
            ++muertes;
        ASSERT_FALSE(HasFailure());
        SCOPED_TRACE(vuelta);
        const int posteados = FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA"));
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(DISTINCT NROCOMP) FROM ITCABEZA")),
                  posteados);
        const QHash<QString, Concedido> granted = concedidos();
        Recordset r = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT C.NROREAL AS NROREAL, C.CAI AS CAI, I.TOTALML AS TOTALML FROM "
                           "CTACLICOMP C JOIN ITITEMS I ON I.NROCOMP = C.NROREAL"));
        QSet<QString> codigos;
        int cuentas = 0;
        for (; !r.Eof(); r.MoveNext(), ++cuentas) {
            const QString numero = r.Texto(QStringLiteral("NROREAL"));
            const QString cai = r.Texto(QStringLiteral("CAI")).trimmed();
            EXPECT_EQ(granted.value(cai).numero, numero.mid(4).toInt())
                << numero.toStdString() << " carries " << cai.toStdString();
            // The request carries the total before its rounding to the cent; two vouchers'
            // totals lie at least 0.0242 apart.
            EXPECT_NEAR(granted.value(cai).total, r.Fields(QStringLiteral("TOTALML")).toDouble(),
                        0.01)
                << numero.toStdString() << " carries the code of another voucher's request";
            EXPECT_FALSE(codigos.contains(cai)) << cai.toStdString() << " posted twice";
            codigos.insert(cai);
        }
        EXPECT_EQ(cuentas, posteados);
        const int enEspera = pendientes();
        EXPECT_LE(enEspera, 1);
        EXPECT_EQ(contador().toInt(), posteados + enEspera);
    }
    EXPECT_GT(muertes, 0);
    const QStringList n = numeros();
    ASSERT_EQ(n.size(), facturas);
    for (int i = 0; i < n.size(); ++i)
        ASSERT_EQ(n[i], QStringLiteral("0001") + QString::number(i + 1).rightJustified(8, u'0'));
    EXPECT_EQ(pendientes(), 0);
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionElectronica);

} // namespace
