// The issue of credit invoices: 2,000 waiting vouchers of three instalments each become 6,000
// credit invoices, one commit per voucher (its three numbers, its rows and its mark), each
// voucher's credit invoices printed after its commit through a copy row and a small format to a
// direct printer whose port is the null device (a printer that prints nothing), on SQLite and
// (when TMOX_TEST_PG names a server) on PostgreSQL. Beside it, in the
// same run, a plain baseline reads the same heads and writes the same rows with statements
// prepared once by QSqlQuery and bound by position, one commit per voucher. Vouchers per second
// of each, from the medians of nine interleaved runs, and their ratio are printed. Each engine
// runs in a process of its own.
//
// The plain side prints nothing, and the printing is the run's own work: each voucher's three
// credit invoices are printed after its commit. Measured with callgrind on SQLite, the run
// takes 1.48 M instructions a voucher (measured while the province's name was still read for
// each credit invoice, 0.05 M of it): 0.60 M printing its three credit invoices (the fields of
// each and its amount in words, its lines formatted and written to the port), and 0.88 M for
// the rest (the customer, tax condition and advances read, three numbers taken, three rows
// and the mark written, the transaction). In CPU time the plain side takes 432 ms for the
// 2,000 vouchers against the program's 925 ms (medians of nine rounds). What the run read
// again for every voucher though it is the same for the whole run (the printer's settings,
// the code's copy rows and formats, the widths of the amount in words, the sale condition and
// its instalments, the customer's fields for its vouchers, the province's name, the invoice's
// printing authorisation for its credit invoices) is read once; before that a voucher took
// 7.5 M. On PostgreSQL the rest of the gap is the statements the plain side leaves out (the
// customer and its tax condition, the advances, the printing authorisation of each voucher's
// invoice), each a round trip.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "FilasDeFormato.h"
#include "GeneracionFacturasCredito.h"
#include "ImpresionFacturasEmitidas.h"
#include "ImpresorasEstacion.h"
#include "InformeDeMedianas.h"
#include "MedidaPorVuelta.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasVentas.h"

#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

constexpr int kComprobantes = 2000;
constexpr int kCuotas = 3;
const QDate kEmision(2026, 3, 1);

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        // The printer is this workstation's: its settings go to the company's folder, not to
        // those of the user who runs the bench.
        qputenv("TMOX_REGISTRO", (base->carpeta() + QStringLiteral("puesto.ini")).toLocal8Bit());
        lista = AbroEmpresaDelMotor(*base, error) && preparo() && definoImpresion();
    }
    ~Empresa() { qunsetenv("TMOX_REGISTRO"); }

    bool ejecuto(const QString &sentencia, const QVariantList &valores = {})
    {
        if (ConexionGestion->Execute(sentencia, valores))
            return true;
        error = ConexionGestion->ErrDescription();
        return false;
    }

    bool preparo()
    {
        DatosGenerales.DecimalImporte = 2;
        const bool sqlite = ConexionGestion->TipoDeBase == QLatin1String("SQLITE");
        const QString numero = NumeroEnSerie(sqlite, QStringLiteral("I + 1"), 8);
        return ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO) VALUES "
                                      "('0000001','Cliente SA','01')")) &&
               GraboFilasTablas(
                   *ConexionGestion,
                   std::initializer_list<std::pair<const char *, QString>>{
                       {"SI121FA", FilaDeTablas({{1, "FACTURA"}, {16, "FC"}})},
                       {"SI121FR",
                        FilaDeTablas({{1, "FACT. CREDITO"}, {16, "FR"}, {19, "1"}, {21, "A"}})},
                       {"SI021C01", FilaDeTablas({{1, "Inscripto"}})},
                       {"SI08130", FilaDeTablas({{1, "30/60/90"}})},
                       {"SI16130",
                        FilaDeTablas({{1, "03033.333"}, {10, "06033.333"}, {19, "09033.333"}})}}) &&
               ejecuto(InsertoEnSerie(
                   sqlite,
                   QStringLiteral("CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                                  "NROINTERNO,LETRA,NROREAL,CONDCOMPRA,MONEDAORIG,FECEMISION,"
                                  "FECVENC,TOTALML,SALDOML,TOTALME,SALDOME,COTIZACION,SIGNO,"
                                  "SIGNOSALDO,NROREALCLI)"),
                   QStringLiteral("'0000001','0001' || %1,'FA','000000000000','FA','0001' || "
                                  "%1,'A','0001' || %1,'30','L','2026-03-01','2026-05-30',900,"
                                  "900,0,0,0,1,1,'0000001'")
                       .arg(numero),
                   kComprobantes)) &&
               ejecuto(InsertoEnSerie(
                   sqlite, QStringLiteral("CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,ESTADOFC)"),
                   QStringLiteral("'0000001','0001' || %1,'FA','S'").arg(numero), kComprobantes));
    }

    // One copy row of the code's print group, on the direct printer "01" of 72 lines in format
    // "2": number, instalments, due date, amount, the amount in words and the customer, the
    // lines of a small credit invoice; the printer's port is the null device.
    bool definoImpresion()
    {
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 QStringLiteral("/dev/null"));
        return GraboFilasTablas(
            *ConexionGestion,
            std::initializer_list<std::pair<const char *, QString>>{
                {"LPTS1010",
                 FilaDeTablas({{1, "Matricial"}, {32, "S"}, {33, "A"}, {34, "72"}, {36, "1"}})},
                {"LPTS1011", FilaDeTablas({{1, "027015"}, {36, "018"}})},
                {"SI141FRA01", FilaDeTablas({{1, "ORIGINAL"},
                                             {16, "S"},
                                             {17, "04"},
                                             {21, "01"},
                                             {23, "1"},
                                             {24, "2"},
                                             {25, "0"},
                                             {26, "N"},
                                             {72, "1"}})},
                {"SI6412C001", CampoDeFormato(u'1', 1, "A16", 8)},
                {"SI6412C002", CampoDeFormato(u'1', 12, "A28", 2)},
                {"SI6412C003", CampoDeFormato(u'1', 15, "A27", 2)},
                {"SI6412C004", CampoDeFormato(u'2', 1, "A22", 10)},
                {"SI6412C005", CampoDeFormato(u'2', 12, "N05", 10, u'I')},
                {"SI6412C006", CampoDeFormato(u'3', 1, "A29", 40)},
                {"SI6412C007", CampoDeFormato(u'4', 1, "A02", 20)}});
    }

    // The vouchers waiting again and nothing of a run left.
    bool deshago()
    {
        for (const char *s : {"DELETE FROM FACCRED", "DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'",
                              "UPDATE CTACLICOMP SET ESTADOFC = 'S'"})
            if (!ejecuto(QLatin1String(s)))
                return false;
        return true;
    }
};

std::unique_ptr<Empresa> g_empresa;

GeneracionFacturasCredito::Pedido pedido()
{
    GeneracionFacturasCredito::Pedido p;
    p.desde = p.hasta = kEmision;
    p.sucursal = QStringLiteral("0001");
    p.codigo = QStringLiteral("FR");
    p.emision = kEmision;
    return p;
}

void Programa(benchmark::State &state)
{
    if (Empresa *e = EmpresaDelCaso(state, g_empresa))
        MidoVueltas(state, *e, "la generación no emitió los 2.000 comprobantes", [] {
            const GeneracionFacturasCredito::Pedido p = pedido();
            ImpresionFacturasEmitidas::Emision emision(p);
            const GeneracionFacturasCredito::Resultado r = GeneracionFacturasCredito::Genero(
                p, {.imprimo = [&emision](const GeneracionFacturasCredito::Comprobante &c) {
                    return emision.Imprimo(c);
                }});
            return r.terminado && r.generados.size() == std::size_t(kComprobantes);
        });
}

// The same rows by plain statements: the heads and their state read, the counter read and
// raised, the three rows and the guarded mark; one commit per voucher.
struct SentenciasPlanas
{
    explicit SentenciasPlanas(const QSqlDatabase &db)
        : seleccion(db), contador(db), alta(db), fila(db), marca(db)
    {
        seleccion.setForwardOnly(true);
        ok = seleccion.prepare(QStringLiteral(
                 "SELECT CTACLI.CLIENTE,CTACLI.CABEZA,CTACLI.NROREAL,CTACLI.SALDOML,"
                 "CTACLICOMP.ESTADOFC FROM CTACLI INNER JOIN CTACLICOMP ON CTACLI.CLIENTE = "
                 "CTACLICOMP.CLIENTE AND CTACLI.NROINTERNO = CTACLICOMP.NROINTERNO AND "
                 "CTACLI.CODAPLICAD = CTACLICOMP.CODIGO WHERE CTACLI.FECEMISION >= ? AND "
                 "CTACLI.FECEMISION <= ? AND CTACLI.APLICADO = '000000000000' AND CTACLI.SIGNO "
                 "<> 0 ORDER BY CTACLI.CLIENTE,CTACLI.CABEZA")) &&
             contador.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = ?")) &&
             alta.prepare(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?) ON "
                                         "CONFLICT (CLAVE) DO UPDATE SET FUNCION = ?")) &&
             fila.prepare(QStringLiteral(
                 "INSERT INTO FACCRED (CLIENTE,NUMERO,CODIGO,LETRA,MONEDAIMP,MONEDAORIG,"
                 "FECEMISION,FECVENC,IMPORTEML,IMPORTEME,TOTALML,TOTALME,ANTICIPOML,ANTICIPOME,"
                 "RETENCIONML,RETENCIONME,COTIZACION,RAZSOCIAL,FECALTA,USUARIO,NROREALCLI,"
                 "FACTURA,CODFACTURA,CUOTA,ESTADO,FECFACTURA) VALUES (?,?,'FR','A','L','L',?,?,?,"
                 "0,?,0,0,0,0,0,0,'Cliente SA',CURRENT_TIMESTAMP,'BENCH',?,?,'FA',?,'EMITIDA',"
                 "?)")) &&
             marca.prepare(QStringLiteral(
                 "UPDATE CTACLICOMP SET ESTADOFC = 'G' WHERE CLIENTE = ? AND NROINTERNO = ? AND "
                 "CODIGO = 'FA' AND ESTADOFC = ?"));
    }
    QSqlQuery seleccion, contador, alta, fila, marca;
    bool ok = false;
};

bool corroPlano(SentenciasPlanas &s, QSqlDatabase &db)
{
    s.seleccion.addBindValue(kEmision);
    s.seleccion.addBindValue(kEmision);
    if (!s.seleccion.exec())
        return false;
    std::vector<QVariantList> heads;
    while (s.seleccion.next()) {
        QVariantList v;
        for (int c = 0; c < 5; ++c)
            v << s.seleccion.value(c);
        heads.push_back(std::move(v));
    }
    s.seleccion.finish();
    const QString clave = QStringLiteral("SI091FR0001");
    for (const QVariantList &h : heads) {
        if (h[4].toString() != QLatin1String("S"))
            continue;
        if (!db.transaction())
            return false;
        s.contador.addBindValue(clave);
        if (!s.contador.exec())
            return false;
        qint64 ultimo = s.contador.next() ? s.contador.value(0).toString().left(8).toLongLong() : 0;
        s.contador.finish();
        const double cuota = h[3].toDouble() / kCuotas;
        for (int k = 1; k <= kCuotas; ++k) {
            const QString numero = QString::number(++ultimo).rightJustified(8, u'0');
            for (const QVariant &v :
                 {h[0], QVariant(QStringLiteral("0001") + numero), QVariant(kEmision),
                  QVariant(kEmision.addDays(30 * k)), QVariant(cuota), QVariant(cuota), h[0], h[2],
                  QVariant(QString::number(k).rightJustified(2, u'0')), QVariant(kEmision)})
                s.fila.addBindValue(v);
            if (!s.fila.exec())
                return false;
        }
        const QString funcion = QString::number(ultimo).rightJustified(8, u'0').leftJustified(72);
        for (const QVariant &v : {QVariant(clave), QVariant(funcion), QVariant(funcion)})
            s.alta.addBindValue(v);
        for (const QVariant &v : {h[0], h[1], QVariant(QStringLiteral("S"))})
            s.marca.addBindValue(v);
        if (!s.alta.exec() || !s.marca.exec() || s.marca.numRowsAffected() != 1 || !db.commit())
            return false;
    }
    return true;
}

void Plano(benchmark::State &state)
{
    MidoPlano<SentenciasPlanas>(state, g_empresa, corroPlano);
}

} // namespace

BENCHMARK(Programa)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
            VentanasVentas::Registro();
        },
        [](double programa, double plano) {
            std::printf(
                "\n%d comprobantes en %d facturas de crédito: programa %.0f comprobantes/s, "
                "plano %.0f comprobantes/s; el programa tarda %.2f veces lo plano\n",
                kComprobantes, kComprobantes * kCuotas, kComprobantes * 1000.0 / programa,
                kComprobantes * 1000.0 / plano, programa / plano);
        },
        [] { g_empresa.reset(); });
}
