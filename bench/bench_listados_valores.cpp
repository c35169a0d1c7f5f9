// The values listing by due date with the clearing move over 100,000 portfolio values (due over
// a year, clearing codes 00 to 03, twelve holidays; TMOX_BENCH_FILAS sets another count),
// printed into a text file, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL, with
// the process's peak memory while it runs. Beside it, in the same run, the floor: a
// plain QSqlQuery reading the same values in the listing's order, every column touched, and
// each value written as a line of its columns side by side (its dates as day, month and year,
// its amount with its decimals) into a text file, as a plain program would print the listing:
// a floor that wrote nothing left out the listing's 100,000 lines, most of its work. What the
// plain side still leaves out: the due dates moved by the clearing over the business days and
// the values put in the order of the moved dates, the group totals and the page headings.
// Measured with perf on SQLite (the listing's own samples taken as a whole; 1.38 times the plain
// side in that round), it sits near 1.4 times the plain side for these reasons: the rows read
// through the program's connection are 59 % of it (the open with the engine's sort 12 %, the rows
// taken 47 %), against the plain reading's 0.57 of the plain side, since the connection copies
// each row into its own fields; each value built 9 % and let go 3 % (those waiting for a later
// due date to pass their moved one, under 1 %); its line made and written 16 % (the file 4 % of
// it); the moves over the business days 3 %. Values per second of each, from the medians of nine
// interleaved runs, and their ratio are printed.
// Memory: the process peaks while the listing runs at 42 MiB at 100,000 values and 58 MiB at
// 1,000,000 on SQLite (46 and 61 MiB on PostgreSQL): a value waits only till a later due date
// passes its moved one, a few days' values, where keeping the whole range for one sort took
// 206 MiB at 100,000 on SQLite.
// Over 50,000 ledger rows (500 customers and 500 suppliers, 25 vouchers each: an invoice partly
// paid on a plan of 30 and 60 days or of one instalment, and the payment applied to it), the
// cash-flow projection of the accounts to collect and to pay in six columns, every voucher a
// line, beside the plain side: the voucher codes, conditions and plans read once, each party's
// rows read in the projection's order by a prepared query, every balance spread over its
// instalments into the columns as the projection spreads it, and the listing's lines written
// again bare. Each engine runs in a process of its own.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "ListadosValores.h"
#include "MedidaPorVuelta.h"
#include "MemoriaDelProceso.h"
#include "ProyeccionCashFlow.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kValores = FilasDelBenchmark(100000);
constexpr int kPartes = 500;              // a side's parties
constexpr int kComprobantesPorParte = 25; // of two rows each
constexpr int kFilasCuenta = 2 * 2 * kPartes * kComprobantesPorParte;
// The projection's analysis: six columns up to all the rest.
constexpr int kDiasColumnas[6] = {30, 60, 90, 120, 180, 999};
const QDate kReferencia(2026, 1, 1);

enum class Caso { Vencimientos, Proyeccion };

QString Parte(int n)
{
    return QString::number(n).rightJustified(7, u'0');
}

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;
    QString ruta;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
        ruta = base->carpeta() + QStringLiteral("vencimientos.txt");
    }

    bool preparo()
    {
        DatosGenerales.DecimalImporte = 2;
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        db.transaction();
        QSqlQuery feriado(db), valor(db);
        bool ok = feriado.prepare(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,'Feriado')"));
        for (int m = 1; m <= 12 && ok; ++m) {
            feriado.addBindValue(
                QStringLiteral("SI701%1").arg(m * 100 + 9, 4, 10, QLatin1Char('0')));
            ok = feriado.exec();
        }
        ok = ok && valor.prepare(QStringLiteral(
                       "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,TALON,CODIGO,CASA,"
                       "NUMERO,CLEARING,BANCO,MONEDA,CDT,CDE,ORIGEN,CTAORIGEN,FVTO,IMPLOCAL,"
                       "IMPEXTR,CUITFIRM) VALUES (?,'0001',?,?,?,'RC','0001',?,?,?,'L','C','C',"
                       "?,?,?,?,0,'20-12345678-9')"));
        for (int v = 0; v < kValores && ok; ++v) {
            const QDate vence = QDate(2026, 1, 1).addDays(v % 365);
            valor.addBindValue(v % 2 == 0 ? QStringLiteral("CH") : QStringLiteral("DO"));
            valor.addBindValue(QString::number(v + 1).rightJustified(8, u'0'));
            valor.addBindValue(vence.addDays(-30));
            valor.addBindValue(QString::number(v % 99991));
            valor.addBindValue(QString::number(v / 3 + 1).rightJustified(8, u'0'));
            valor.addBindValue(QString::number(v % 4).rightJustified(2, u'0'));
            valor.addBindValue(QString::number(v % 40).rightJustified(3, u'0'));
            valor.addBindValue(QStringLiteral("Cliente %1").arg(v % 500));
            valor.addBindValue(QString::number(v % 500).rightJustified(7, u'0'));
            valor.addBindValue(vence);
            valor.addBindValue(10.0 + v % 997);
            ok = valor.exec();
        }
        if (!ok) {
            error = feriado.lastError().text() + valor.lastError().text();
            db.rollback();
            return false;
        }
        return db.commit() && cuentas();
    }

    // The codes, conditions and analysis of the projection, and both sides' ledgers.
    bool cuentas()
    {
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        db.transaction();
        QSqlQuery tabla(db), parte(db), fila(db);
        bool ok = tabla.prepare(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"));
        const auto codificada = [](const char *nombre, const char *clase,
                                   const char *signo) -> QString {
            return QString::fromLatin1(nombre).leftJustified(15) + QLatin1String(clase) +
                   QString(42, u' ') + QLatin1String(signo);
        };
        QList<std::pair<QString, QString>> filas{
            {QStringLiteral("SI121FA"), codificada("Factura", "FC", "+")},
            {QStringLiteral("SI121RC"), codificada("Recibo", "RC", "-")},
            {QStringLiteral("SI121OP"), codificada("Orden de Pago", "OP", "-")},
            {QStringLiteral("SI08101"), QStringLiteral("Cta Cte")},
            {QStringLiteral("SI08103"), QStringLiteral("30/60 Dias")},
            {QStringLiteral("SI16103"), QStringLiteral("030050.00060050.00")},
            {QStringLiteral("SI221010"), QStringLiteral("Proyeccion a seis meses")}};
        for (int b = 0; b < 6; ++b)
            filas.append({QStringLiteral("SI22101%1").arg(b + 1),
                          QString::number(kDiasColumnas[b]).rightJustified(3, u'0') +
                              QStringLiteral(" Hasta %1").arg(kDiasColumnas[b])});
        for (const auto &[clave, funcion] : filas) {
            tabla.addBindValue(clave);
            tabla.addBindValue(funcion);
            ok = ok && tabla.exec();
        }
        for (const bool clientes : {true, false}) {
            const QString partes =
                clientes ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO");
            ok = ok && parte.prepare(QStringLiteral("INSERT INTO ") + partes +
                                     QStringLiteral(" (NUMERO,RAZONSOC,TELEFONOS,AGRUPA) VALUES "
                                                    "(?,?,'4444-5555','')"));
            ok = ok &&
                 fila.prepare(QStringLiteral("INSERT INTO ") +
                              (clientes ? QStringLiteral("CTACLI (CLIENTE,VENDEDOR,")
                                        : QStringLiteral("CTAPRO (PROVEEDOR,FECCONTAB,")) +
                              QStringLiteral("CABEZA,CODCABEZA,APLICADO,CODAPLICAD,CONDCOMPRA,"
                                             "FECEMISION,FECVENC,NROREAL,MONEDAORIG,LETRA,USUARIO,"
                                             "TOTALML,SALDOML,TOTALME,SALDOME,COTIZACION) VALUES "
                                             "(?,?,?,'FA',?,?,?,?,?,?,'L','A','ANA',?,?,0,0,1)"));
            const QString pago = clientes ? QStringLiteral("RC") : QStringLiteral("OP");
            for (int n = 1; n <= kPartes && ok; ++n) {
                parte.addBindValue(Parte(n));
                parte.addBindValue(QString(partes + QStringLiteral(" %1").arg(n)));
                ok = parte.exec();
                for (int v = 0; v < kComprobantesPorParte && ok; ++v) {
                    const int numero = n * 100 + v;
                    const QString cabeza =
                        QStringLiteral("0001") + QString::number(numero).rightJustified(8, u'0');
                    const QDate emision = kReferencia.addDays(-30 + (n + 7 * v) % 200);
                    const double total = 1000 + v * 10;
                    // The invoice, then the payment applied to it.
                    const struct
                    {
                        QString aplicado, codigo, condicion;
                        double total, saldo;
                    } renglones[] = {{QStringLiteral("000000000000"), QStringLiteral("FA"),
                                      v % 3 == 0 ? QStringLiteral("01") : QStringLiteral("03"),
                                      total, total - 100 * (v % 5)},
                                     {QStringLiteral("0001") +
                                          QString::number(numero + 50).rightJustified(8, u'0'),
                                      pago, QStringLiteral("01"), 100.0 * (v % 5), 0}};
                    for (const auto &r : renglones) {
                        fila.addBindValue(Parte(n));
                        fila.addBindValue(clientes ? QVariant(QStringLiteral("007"))
                                                   : QVariant(emision));
                        fila.addBindValue(cabeza);
                        fila.addBindValue(r.aplicado);
                        fila.addBindValue(r.codigo);
                        fila.addBindValue(r.condicion);
                        fila.addBindValue(emision);
                        fila.addBindValue(emision.addDays(30));
                        fila.addBindValue(cabeza);
                        fila.addBindValue(r.total);
                        fila.addBindValue(r.saldo);
                        ok = ok && fila.exec();
                    }
                }
            }
        }
        if (!ok) {
            error = tabla.lastError().text() + parte.lastError().text() + fila.lastError().text();
            db.rollback();
            return false;
        }
        return db.commit();
    }
};

std::unique_ptr<Empresa> g_empresa;

ProyeccionCashFlow::Pedido PedidoProyeccion(const Empresa &e)
{
    ProyeccionCashFlow::Pedido p;
    p.analisis = QStringLiteral("01");
    p.referencia = kReferencia;
    p.secciones[ProyeccionCashFlow::kDeudora] = p.secciones[ProyeccionCashFlow::kAcreedora] = true;
    p.conceptos = e.base->carpeta() + QStringLiteral("CASH.DAT");
    return p;
}

void Programa(benchmark::State &state, Caso caso)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    if (caso == Caso::Proyeccion) {
        MidoCorridas(state, "la proyección no se imprimió", [e] {
            const ProyeccionCashFlow::Pedido p = PedidoProyeccion(*e);
            ProyeccionSaldos::Cubetas c;
            RegistroListado r;
            r.Destino = QStringLiteral("A");
            r.Ruta = e->ruta;
            RutinasImpresion::AbroListado(r);
            return ProyeccionCashFlow::Columnas(p, c) &&
                   ProyeccionCashFlow::Imprimo(r, p, c, [] { return false; }) &&
                   QFile::exists(e->ruta);
        });
        return;
    }
    double pico = 0;
    MidoCorridas(state, "el listado no se imprimió", [e, &pico] {
        const bool medido = MemoriaDelProceso::ReinicioPico();
        ListadosValores::Pedido p;
        p.listado = 5;
        p.item = QStringLiteral("Listado por Vencimiento");
        p.desde = QDate(2025, 12, 1);
        p.hasta = QDate(2027, 1, 31);
        p.clearing = true;
        p.hoy = QDate(2026, 1, 1);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = e->ruta;
        RutinasImpresion::AbroListado(r);
        const bool hecho =
            ListadosValores::Imprimo(r, p, [] { return false; }) && QFile::exists(e->ruta);
        pico = medido ? MemoriaDelProceso::Figura("VmHWM") / 1024.0 : 0;
        return hecho;
    });
    state.counters["pico_listado_MiB"] = pico;
}

using Columnas = std::array<double, 6>;

double Redondeo(double v)
{
    return std::round(v * 100) / 100;
}

// A line of the label and the six columns with their total, as a plain program would print it.
QByteArray Linea(const QString &rotulo, const Columnas &m)
{
    QString t = rotulo.leftJustified(31, u' ', true);
    double total = 0;
    for (const double v : m) {
        t += (v == 0 ? QString() : QString::number(v, 'f', 2)).rightJustified(14);
        total += v;
    }
    return (t + QString::number(total, 'f', 2).rightJustified(16)).toLatin1() + "\r\n";
}

// One ledger row as the plain side reads it.
struct RenglonPlano
{
    QString cabeza, codCabeza, codigo, condicion, nroReal;
    QDate emision, vencimiento;
    double total = 0, saldo = 0;
};

// Both sides' accounts to collect and to pay read by plain queries in the projection's order
// (every column it reads), each head's balance spread over its plan's instalments (the part paid
// off the first ones) into the columns of their due dates, and a line per voucher and per party
// written into `ruta`. True when every voucher of the data was spread.
bool ProyeccionPlana(const QString &ruta)
{
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QSqlQuery tablas(db);
    tablas.setForwardOnly(true);
    if (!tablas.exec(QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE LIKE 'SI121%' "
                                    "OR CLAVE LIKE 'SI081%' OR CLAVE LIKE 'SI161%'")))
        return false;
    QHash<QString, QString> funciones;
    while (tablas.next())
        funciones.insert(tablas.value(0).toString().trimmed(), tablas.value(1).toString());
    std::array<QDate, 6> limites;
    for (std::size_t b = 0; b < limites.size(); ++b)
        limites[b] = kReferencia.addDays(kDiasColumnas[b] == 999 ? 1999 : kDiasColumnas[b]);
    QFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly))
        return false;
    int comprobantes = 0;
    for (const bool clientes : {true, false}) {
        // The parties are read whole before their rows: a forward-only result still being
        // fetched is lost on the server's connection when another statement runs.
        QSqlQuery partes(db), filas(db);
        filas.setForwardOnly(true);
        const QString columna = clientes ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR");
        if (!partes.exec(QStringLiteral("SELECT NUMERO,RAZONSOC,TELEFONOS FROM ") +
                         (clientes ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO")) +
                         QStringLiteral(" ORDER BY NUMERO")) ||
            !filas.prepare(QStringLiteral("SELECT CABEZA,CODCABEZA,CODAPLICAD,CONDCOMPRA,"
                                          "FECEMISION,NROREAL,FECVENC,MONEDAORIG,LETRA,TOTALML,"
                                          "SALDOML,TOTALME,SALDOME") +
                           (clientes ? QStringLiteral(",FECANULACION") : QString()) +
                           QStringLiteral(" FROM ") +
                           (clientes ? QStringLiteral("CTACLI") : QStringLiteral("CTAPRO")) +
                           QStringLiteral(" WHERE ") + columna +
                           QStringLiteral("=? ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD")))
            return false;
        const double signo = clientes ? 1 : -1;
        while (partes.next()) {
            const QString numero = partes.value(0).toString().trimmed();
            const QString nombre = partes.value(1).toString().trimmed();
            salida.write((numero + QLatin1Char(' ') + nombre + QStringLiteral(" Tel.: ") +
                          partes.value(2).toString().trimmed())
                             .toLatin1() +
                         "\r\n");
            filas.addBindValue(numero);
            if (!filas.exec())
                return false;
            const int columnas = filas.record().count();
            std::vector<RenglonPlano> renglones;
            while (filas.next()) {
                RenglonPlano r{filas.value(0).toString(),
                               filas.value(1).toString(),
                               filas.value(2).toString().trimmed(),
                               filas.value(3).toString().trimmed(),
                               filas.value(5).toString().trimmed(),
                               filas.value(4).toDate(),
                               filas.value(6).toDate(),
                               Redondeo(filas.value(9).toDouble()),
                               Redondeo(filas.value(10).toDouble())};
                for (int c = 7; c < columnas; ++c)
                    benchmark::DoNotOptimize(filas.value(c));
                renglones.push_back(r);
            }
            Columnas deLaParte{};
            for (std::size_t i = 0; i < renglones.size(); ++i) {
                const RenglonPlano &f = renglones[i];
                const QString codigo = funciones.value(QStringLiteral("SI121") + f.codigo);
                if (f.saldo <= 0 || codigo.mid(59, 1).trimmed().isEmpty() ||
                    codigo.mid(15, 2) == QLatin1String("DC"))
                    continue;
                double total = f.total;
                for (std::size_t j = i + 1;
                     j < renglones.size() && renglones[j].cabeza == f.cabeza &&
                     renglones[j].codCabeza == f.codCabeza;
                     ++j) {
                    const RenglonPlano &g = renglones[j];
                    const QString otro = funciones.value(QStringLiteral("SI121") + g.codigo);
                    const QString clase = otro.mid(15, 2);
                    if (!g.condicion.isEmpty() && g.vencimiento != g.emision &&
                        clase != QLatin1String("RC") && clase != QLatin1String("OP"))
                        total += g.total * (otro.mid(59, 1) == QLatin1String("-") ? -1 : 1);
                }
                benchmark::DoNotOptimize(funciones.value(QStringLiteral("SI081") + f.condicion));
                // The plan: days and shares of 9 characters each; none is one instalment.
                const QString plan = funciones.value(QStringLiteral("SI161") + f.condicion);
                QList<std::pair<int, double>> cuotas;
                for (qsizetype k = 0; k + 9 <= plan.size(); k += 9)
                    cuotas.append({plan.mid(k, 3).toInt(), plan.mid(k + 3, 6).toDouble() / 100});
                const bool unaCuota = cuotas.isEmpty();
                if (unaCuota)
                    cuotas.append({0, 1.0});
                double pagado = Redondeo(total - f.saldo);
                Columnas m{};
                for (const auto &[dias, parte] : cuotas) {
                    double cuota = Redondeo(total * parte);
                    const double menos = std::min(cuota, pagado);
                    cuota = Redondeo(cuota - menos);
                    pagado = Redondeo(pagado - menos);
                    const QDate vence = unaCuota ? f.vencimiento : f.emision.addDays(dias);
                    for (std::size_t b = 0; b < limites.size() && cuota != 0; ++b)
                        if (limites[b] >= vence) {
                            m[b] = Redondeo(m[b] + cuota * signo);
                            break;
                        }
                }
                for (std::size_t b = 0; b < m.size(); ++b)
                    deLaParte[b] += m[b];
                salida.write(Linea(f.condicion.leftJustified(2) + QLatin1Char(' ') +
                                       f.emision.toString(QStringLiteral("ddMMyy")) +
                                       QLatin1Char(' ') + f.nroReal + QLatin1Char(' ') +
                                       f.vencimiento.toString(QStringLiteral("ddMMyy")),
                                   m));
                ++comprobantes;
            }
            salida.write(Linea(nombre + QStringLiteral(" TOTAL"), deLaParte));
        }
    }
    return comprobantes == 2 * kPartes * kComprobantesPorParte;
}

// The projection's plain side, or the same values read by a plain query in the listing's order,
// every column touched.
void Plano(benchmark::State &state, Caso caso)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    if (caso == Caso::Proyeccion) {
        MidoCorridas(state, "la proyección plana falló", [e] {
            return ProyeccionPlana(e->base->carpeta() + QStringLiteral("plana.txt"));
        });
        return;
    }
    MidoCorridas(state, "la lectura plana falló", [e] {
        QFile salida(e->base->carpeta() + QStringLiteral("vencimientos_plano.txt"));
        if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QSqlQuery q(ConexionGestion->ConexionActiva());
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT * FROM VALOR WHERE CDE IN (?,?,?) AND CDT IN "
                                      "(?,?,?) AND FVTO <= ? ORDER BY FVTO, CLEARING, BANCO, "
                                      "NROVALOR, CODVALOR, SUCVALOR")))
            return false;
        for (const char *c : {"C", "D", "E", "C", "D", "T"})
            q.addBindValue(QString::fromLatin1(c));
        q.addBindValue(QDate(2027, 1, 31));
        if (!q.exec())
            return false;
        const QSqlRecord registro = q.record();
        const int columnas = registro.count();
        const auto de = [&registro](const char *c) { return registro.indexOf(QLatin1String(c)); };
        const int textos[] = {de("CODVALOR"), de("NROVALOR"), de("TALON"),     de("CODIGO"),
                              de("NUMERO"),   de("CLEARING"), de("BANCO"),     de("MONEDA"),
                              de("ORIGEN"),   de("DESTINO"),  de("CTAORIGEN"), de("CTADESTINO"),
                              de("SUCVALOR")};
        const int fechas[] = {de("FECHA"), de("FVTO"), de("FECDEN")};
        const int importe = de("IMPLOCAL");
        int filas = 0;
        while (q.next()) {
            for (int i = 0; i < columnas; ++i)
                benchmark::DoNotOptimize(q.value(i));
            QString linea;
            for (const int c : textos)
                linea += q.value(c).toString() + u' ';
            for (const int c : fechas) {
                const QDate d = q.value(c).toDate();
                linea +=
                    (d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QString(6, u' ')) + u' ';
            }
            linea += QString::number(q.value(importe).toDouble(), 'f', 2).rightJustified(16);
            salida.write(linea.toLatin1() + "\r\n");
            ++filas;
        }
        return filas == kValores;
    });
}

} // namespace

BENCHMARK_CAPTURE(Programa, Vencimientos, Caso::Vencimientos)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, Vencimientos, Caso::Vencimientos)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Programa, Proyeccion, Caso::Proyeccion)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, Proyeccion, Caso::Proyeccion)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoCasosConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            // The tables the company is made with are those the program registers.
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
        },
        {"Vencimientos", "Proyeccion"},
        [](const std::string &caso, double programa, double plano) {
            if (caso == "Vencimientos")
                std::printf("\nListado por vencimiento con clearing de %d valores: programa %.0f "
                            "valores/s, lectura plana de los mismos valores %.0f valores/s; el "
                            "programa tarda %.2f veces lo plano\n",
                            kValores, kValores * 1000.0 / programa, kValores * 1000.0 / plano,
                            programa / plano);
            else
                std::printf("\nProyección del cash-flow sobre %d renglones de cuenta corriente: "
                            "programa %.0f renglones/s, lectura, reparto y escritura planos "
                            "%.0f renglones/s; el programa tarda %.2f veces lo plano\n",
                            kFilasCuenta, kFilasCuenta * 1000.0 / programa,
                            kFilasCuenta * 1000.0 / plano, programa / plano);
        },
        [] { g_empresa.reset(); });
}
