// The payment files of 20,000 supplier payments (cheques, deferred cheques, credits and
// transfers) selected, written, listed and marked line by line on SQLite and (when TMOX_TEST_PG
// names a server) on PostgreSQL, in the state "Ambos" so that every run takes the same lines:
// Banco Galicia's (in the Galicia Office layout, which numbers past 999 lines a file), BBVA
// Francés's Sistema Siete and Banco Patagonia's, which send the three vouchers each payment order
// settles, and HSBC's, which sends the order's withholdings too. Beside each, in the same run, its
// floor: plain QSqlQuery selecting the same rows, reading the vouchers and withholdings the bank's
// file sends, and marking each line by its key in one transaction. Lines per second of each, from
// the medians of interleaved runs (nine of Galicia's, three of the others', which take a minute
// or more each), and their ratio are printed. Each engine runs in a process of its own.
//
// The floor reads the vouchers of the month's orders in one statement, as the program does: no
// index of the supplier account begins with the order, so a read per line walks the supplier's
// whole account. Galicia's run, which reads nothing but its lines, stays about 2 x its floor on
// SQLite (1.1 to 2 x on PostgreSQL) for what the floor leaves out: per line (callgrind, SQLite,
// 20 000 lines) the run spends 160 k instructions, 40 k of them on the line's record and its
// line of the control listing, which the floor neither formats nor writes, besides 54 k
// selecting and reading the line and 51 k marking it through the connection layer.
// HSBC's run reads each order's withholdings in one statement and the month's income tax
// withheld up to the order in another, as the floor does, and stays near it: that sum, which
// walks the supplier's month, is 74 % of the run's samples on SQLite (perf) and most of the
// floor's (1.05 to 1.5 x on SQLite, 1.1 to 1.3 x on PostgreSQL). Two runs stay above their
// floors (interleaved medians on a loaded machine), each reading the vouchers its orders settle
// once a run with their head rows, through the recordset, and keeping them by payment, where the
// floor only counts the rows it finds for each: Sistema Siete, whose vouchers are a payment's
// rows by number whatever their date, walks its suppliers' accounts under their lines' codes,
// and reads its orders' income-tax withholdings, which the floor does not read. Of its run
// (perf, SQLite, the run's own samples) the vouchers take 36 % (the statement 38 % of that, its
// values made the recordset's fields 35 %, each voucher built and kept the rest), the marks
// through the connection layer 12 %, the selection 9 %, the payment's and vouchers' records,
// which the floor neither formats nor writes, 7 %, freeing what the run kept 4 %, besides the
// batches sorted and the listing: 3.0 to 3.6 x on SQLite, 1.0 to 1.4 x on PostgreSQL, where both
// sides wait on a round trip for each line's mark. Patagonia's vouchers take 38 % of its run
// (the statement 37 % of that, the values 31 %, keeping them by payment the rest), the marks
// 16 %, the selection 14 %, with each order's withholdings counted for its attached
// certificates, a count the floor does not make, and its two files 8 %: 2.1 to 2.4 x on SQLite,
// 1.7 to 1.8 x on PostgreSQL.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "InformeDeMedianas.h"
#include "RegistroListado.h"
#include "ResumenArchivos.h"
#include "RutinasImpresionListado.h"
#include "SoporteBancoPatagonia.h"
#include "SoporteFrances.h"
#include "SoporteGalicia.h"
#include "SoporteHSBC.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>

namespace {

constexpr int kLineas = 20000;
constexpr int kComprobantesPorPago = 3;
const QDate kHoy(2026, 3, 10);
const QString kSinAplicar(12, u'0');

QString funcionTablas(std::initializer_list<std::pair<int, const char *>> piezas)
{
    QString f(100, u' ');
    for (const auto &[pos, t] : piezas)
        f.replace(pos - 1, int(qstrlen(t)), QString::fromUtf8(t));
    return f;
}

// Runs a prepared insert with its values; its error kept in `error` when it fails.
bool inserto(QSqlQuery &q, std::initializer_list<QVariant> valores, QString &error)
{
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (q.exec())
        return true;
    error = q.lastError().text();
    return false;
}

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
    }

    bool preparo()
    {
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.Cuit = QStringLiteral("30-71234567-0");
        DatosGenerales.CuitNumero = QStringLiteral("30712345670");
        DatosGenerales.RG2682 = QStringLiteral("N");
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        db.transaction();
        const bool ok = tablas(db) && proveedores(db) && pagos(db);
        if (!ok) {
            db.rollback();
            return false;
        }
        return db.commit();
    }

    bool tablas(QSqlDatabase &db)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,"
                                   "CODMONEDA) VALUES ('BCO1','B','Banco','L')"))) {
            error = q.lastError().text();
            return false;
        }
        QSqlQuery fila(db);
        bool ok = fila.prepare(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"));
        for (const auto &[clave, funcion] :
             {std::pair{"SI031BA", funcionTablas({{1, "Buenos Aires"}, {76, "01"}})},
              std::pair{"SI121FP", funcionTablas({{1, "Factura Proveed"}})},
              std::pair{"SI4910781", funcionTablas({{1, "Ganancias"}, {61, "078"}})},
              std::pair{"SI53101001", funcionTablas({{1, "Buenos Aires"}})},
              std::pair{"SI531010012", funcionTablas({{31, "Ret IIBB BA"}, {46, "101"}})}})
            ok = ok && inserto(fila, {QString::fromLatin1(clave), funcion}, error);
        return ok;
    }

    bool proveedores(QSqlDatabase &db)
    {
        const char *formas[] = {"SB", "AC", "AB"};
        const char *cuentas[] = {"12", "CA1234567", "0070999030004012345678"};
        QSqlQuery proveedor(db);
        bool ok = proveedor.prepare(QStringLiteral(
            "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,TELEFONOS,"
            "PROVINCIA,CUIT,FORMAPAGO,CUENTA,IGRBRT,IMPUESTO) VALUES (?,?,'Calle 1','Lanus',"
            "'1824','4241-1234','BA','30-71234567-0',?,?,'901-123456-7','1')"));
        for (int s = 0; s < 30 && ok; ++s)
            ok = inserto(proveedor,
                         {QString::number(s + 1).rightJustified(7, u'0'),
                          QStringLiteral("Proveedor %1").arg(s + 1),
                          QString::fromLatin1(formas[s % 3]), QString::fromLatin1(cuentas[s % 3])},
                         error);
        return ok;
    }

    // Each line its own payment order settling three invoices (each with its head row in the
    // supplier's account), and withholding VAT and gross income on its first invoice and income
    // tax on the whole.
    bool pagos(QSqlDatabase &db)
    {
        QSqlQuery linea(db), cuenta(db), documento(db), retencion(db);
        bool ok =
            linea.prepare(QStringLiteral(
                "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,IMPLOCAL,"
                "IMPSLOCAL,IMPEXTR,IMPSEXTR,CODCOMP,COPASOC,CTAASOC,FVTO,FECEMISION,ORDENCHEQ) "
                "VALUES (?,'OP','0001',?,'X','0001','BCO1','H',?,?,0,0,?,'P',?,?,?,"
                "'A la orden')")) &&
            cuenta.prepare(QStringLiteral(
                "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
                "NROREAL,LETRA,FECCONTAB,FECEMISION,FECVENC,TOTALML) VALUES "
                "(?,?,'FP',?,?,?,?,'A',?,?,?,?)")) &&
            documento.prepare(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,"
                                             "CODIGO,NROREAL) VALUES (?,?,'FP',?)")) &&
            retencion.prepare(QStringLiteral(
                "INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP,IMPABONADO,"
                "IMPSUJRET,IMPRETEN,CARTA,CABEZA,CODCABEZA,JURISDICCION,CODRET,CONCEPTO) VALUES "
                "(?,?,?,?,?,0,?,?,?,?,?,?,?,?)"));
        if (!ok)
            error = linea.lastError().text() + cuenta.lastError().text() +
                    documento.lastError().text() + retencion.lastError().text();
        for (int i = 1; i <= kLineas && ok; ++i) {
            const QDate fecha(2026, 3, 1 + i % 28);
            const QString proveedor = QString::number(1 + i % 30).rightJustified(7, u'0');
            const QString orden =
                QStringLiteral("0001") + QString::number(i).rightJustified(8, u'0');
            const double importe = 10.0 + i % 900;
            ok = inserto(linea,
                         {fecha, QString::number(i).rightJustified(8, u'0'), importe, -importe,
                          i % 4 == 0 ? QStringLiteral("CD") : QStringLiteral("CP"), proveedor,
                          QDate(2026, 4, 30), fecha},
                         error);
            for (int k = 0; k < kComprobantesPorPago && ok; ++k) {
                const qint64 n = qint64(i) * kComprobantesPorPago + k;
                const QString cabeza = QString::number(n).rightJustified(12, u'0');
                const QString real =
                    QStringLiteral("0002") + QString::number(n).rightJustified(8, u'0');
                const QDate emision = fecha.addDays(-20 - k);
                const double parte = importe / kComprobantesPorPago;
                ok = inserto(cuenta,
                             {proveedor, cabeza, kSinAplicar, QStringLiteral("FP"), cabeza, real,
                              emision, emision, emision.addDays(30), parte},
                             error) &&
                     inserto(cuenta,
                             {proveedor, cabeza, orden, QStringLiteral("OP"), orden, orden, fecha,
                              fecha, fecha, parte},
                             error) &&
                     inserto(documento, {proveedor, cabeza, real}, error);
            }
            const QString primero =
                QString::number(qint64(i) * kComprobantesPorPago).rightJustified(12, u'0');
            const QString certificado = QString::number(i).rightJustified(8, u'0');
            for (const auto &[tipo, serie, sujeto, retenido, cabeza, jurisdiccion, codigo] :
                 {std::tuple{"I", "1", importe, importe * 0.02, primero, "", ""},
                  std::tuple{"G", "2", importe, importe * 0.01, QString(), "", "078"},
                  std::tuple{"B", "3", importe, importe * 0.025, primero, "01", "001"}})
                ok = ok && inserto(retencion,
                                   {QString::fromLatin1(tipo), proveedor, fecha,
                                    QString(QLatin1String(serie) + "000" + certificado), orden,
                                    sujeto, retenido, QString(QStringLiteral("0001") + certificado),
                                    cabeza.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                     : QVariant(cabeza),
                                    cabeza.isEmpty() ? QString() : QStringLiteral("FP"),
                                    QString::fromLatin1(jurisdiccion), QString::fromLatin1(codigo),
                                    QStringLiteral("Ganancias")},
                                   error);
        }
        return ok;
    }
};

std::unique_ptr<Empresa> g_empresa;
// The messages of the runs: a run that fails reports its last one.
DialogosDePrueba *g_dialogos = nullptr;

template <class Corrida>
void mido(benchmark::State &state, const char *falla, const Corrida &corrida)
{
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        const bool hecho = corrida();
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!hecho) {
            const QString motivo = g_dialogos != nullptr && !g_dialogos->mostrados().isEmpty()
                                       ? g_dialogos->mostrados().last().texto
                                       : QString();
            const QString texto = QString::fromLatin1(falla) + QStringLiteral(": ") + motivo;
            state.SkipWithError(texto.toStdString().c_str());
            return;
        }
    }
}

enum class Banco { Galicia, Siete, Patagonia, HSBC };

// The run of the bank's tab over the month's lines, in the folder of the engine's company.
bool CorroElBanco(Banco banco, const QString &carpeta)
{
    SoporteBancos::Pedido p;
    p.titulo = QStringLiteral("Generación de Soporte para Bancos");
    p.cuenta = QStringLiteral("BCO1");
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.proceso = SoporteBancos::Proceso::Ambos;
    p.codigos = {QStringLiteral("CP"), QStringLiteral("CD")};
    p.fecha = kHoy;
    p.hora = QTime(10, 15, 0);
    p.carpeta = carpeta;
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = QDir(p.carpeta).filePath(QStringLiteral("listado.txt"));
    RutinasImpresion::AbroListado(r);
    constexpr auto hecho = SoporteBancos::Resultado::Hecho;
    switch (banco) {
    case Banco::Galicia:
        return SoporteGalicia::Genero(
                   p,
                   {QStringLiteral("98765"), QStringLiteral("XY"), QStringLiteral("42"),
                    QStringLiteral("0070999030004012345678"), QStringLiteral("1"), true},
                   r, {}) == hecho;
    case Banco::Siete:
        return SoporteFrances::GeneroSistema7(p,
                                              {QStringLiteral("1"), QStringLiteral("0000123456789"),
                                               QStringLiteral("02"), QStringLiteral("1"),
                                               QString()},
                                              r, {}) == hecho;
    case Banco::Patagonia:
        return SoporteBancoPatagonia::Genero(p,
                                             {QStringLiteral("1234567"), QStringLiteral("7654321"),
                                              QStringLiteral("999"), true, false, true},
                                             r, {}) == hecho;
    case Banco::HSBC: {
        ResumenArchivos resumen;
        return SoporteHSBC::Genero(p,
                                   {QStringLiteral("0123456789"), QDate(2026, 3, 3), true, false},
                                   r, {}, resumen) == hecho;
    }
    }
    return false;
}

void Programa(benchmark::State &state, Banco banco)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    mido(state, "los archivos no se escribieron",
         [e, banco] { return CorroElBanco(banco, e->base->carpeta()); });
}

// What the bank's file sends of each line besides the line itself.
enum class Lectura { Linea, Comprobantes, Retenciones };

// The same rows selected, for each line the vouchers its payment order settles with their head
// rows (and the order's withholdings with the month's income tax withheld up to it), and each
// line marked by its key, as a plain program would.
void Plano(benchmark::State &state, Lectura lectura)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    mido(state, "la marca plana falló", [lectura] {
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        QSqlQuery sel(db), upd(db), comprobantes(db), retenciones(db), acumulado(db);
        sel.setForwardOnly(true);
        comprobantes.setForwardOnly(true);
        retenciones.setForwardOnly(true);
        if (!sel.prepare(QStringLiteral(
                "SELECT MOVFDOSI.FECHA,MOVFDOSI.CODIGO,MOVFDOSI.CASA,MOVFDOSI.NUMERO,"
                "MOVFDOSI.LETRA,MOVFDOSI.RNG,MOVFDOSI.IMPLOCAL,PROVEEDO.RAZONSOC,"
                "MOVFDOSI.CTAASOC FROM MOVFDOSI,PROVEEDO WHERE MOVFDOSI.CUENTA = ? AND "
                "MOVFDOSI.FECHA BETWEEN ? AND ? AND MOVFDOSI.CTAASOC = PROVEEDO.NUMERO ORDER BY "
                "MOVFDOSI.CTAASOC,MOVFDOSI.FECHA,MOVFDOSI.CODIGO,MOVFDOSI.CASA,MOVFDOSI.NUMERO,"
                "MOVFDOSI.RNG,MOVFDOSI.LETRA")) ||
            !upd.prepare(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = ? WHERE FECHA = ? AND "
                                        "CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ? "
                                        "AND RNG = ?")) ||
            !comprobantes.prepare(QStringLiteral(
                "SELECT A.PROVEEDOR,A.APLICADO,A.CODAPLICAD,A.TOTALML,C.NROREAL,C.LETRA,"
                "C.CODAPLICAD,C.FECEMISION,C.FECVENC FROM CTAPRO A LEFT JOIN CTAPRO C ON "
                "C.PROVEEDOR = A.PROVEEDOR AND C.CABEZA = A.CABEZA AND C.CODCABEZA = "
                "A.CODCABEZA AND C.APLICADO = ? AND C.CODAPLICAD = A.CODCABEZA WHERE "
                "A.FECCONTAB BETWEEN ? AND ? AND A.APLICADO <> ? ORDER BY A.PROVEEDOR,A.CABEZA,"
                "A.CODCABEZA,A.APLICADO,A.CODAPLICAD")) ||
            !retenciones.prepare(QStringLiteral(
                "SELECT TIPO,NRORETEN,IMPSUJRET,IMPRETEN,CARTA,JURISDICCION,CODRET FROM "
                "RETENCIO WHERE PROVEEDOR = ? AND FECRETEN = ? AND NROOP = ? AND FECANULACION "
                "IS NULL ORDER BY TIPO,NRORETEN")) ||
            !acumulado.prepare(QStringLiteral(
                "SELECT SUM(IMPRETEN) FROM RETENCIO WHERE TIPO = 'G' AND PROVEEDOR = ? AND "
                "CODRET = '078' AND FECANULACION IS NULL AND ((FECRETEN >= ? AND FECRETEN < ?) "
                "OR (FECRETEN = ? AND NRORETEN <= ?))")))
            return false;
        sel.addBindValue(QStringLiteral("BCO1"));
        sel.addBindValue(QDate(2026, 3, 1));
        sel.addBindValue(QDate(2026, 3, 31));
        if (!sel.exec())
            return false;
        // Read whole before the vouchers are: PostgreSQL's driver streams a forward-only result,
        // which another statement on the connection would cut short.
        std::vector<QVariantList> claves;
        std::vector<QString> proveedores;
        while (sel.next()) {
            claves.push_back({sel.value(0), sel.value(1), sel.value(2), sel.value(3), sel.value(4),
                              sel.value(5)});
            proveedores.push_back(sel.value(8).toString());
        }
        qint64 leidas = 0;
        // The vouchers the month's orders settle, read once with their head rows, as the
        // program reads them: a read per line would walk the supplier's whole account, since no
        // index of it begins with the order.
        QHash<QString, qint64> saldados;
        if (lectura != Lectura::Linea) {
            for (const QVariant &v : {QVariant(kSinAplicar), QVariant(QDate(2026, 3, 1)),
                                      QVariant(QDate(2026, 3, 31)), QVariant(kSinAplicar)})
                comprobantes.addBindValue(v);
            if (!comprobantes.exec())
                return false;
            while (comprobantes.next())
                saldados[comprobantes.value(0).toString() + u'|' +
                         comprobantes.value(1).toString() + u'|' +
                         comprobantes.value(2).toString()] += !comprobantes.value(4).isNull();
        }
        for (std::size_t i = 0; i < claves.size() && lectura != Lectura::Linea; ++i) {
            const QVariantList &c = claves[i];
            const QString orden = c[2].toString() + c[3].toString();
            leidas += saldados.value(proveedores[i] + u'|' + orden + u'|' + c[1].toString());
            if (lectura != Lectura::Retenciones)
                continue;
            for (const QVariant &v : {QVariant(proveedores[i]), c[0], QVariant(orden)})
                retenciones.addBindValue(v);
            if (!retenciones.exec())
                return false;
            QString certificado;
            while (retenciones.next()) {
                ++leidas;
                if (retenciones.value(0).toString() == QLatin1String("G"))
                    certificado = retenciones.value(1).toString();
            }
            // The month's income tax withheld up to the order's, which its record carries.
            const QDate dia = c[0].toDate();
            for (const QVariant &v :
                 {QVariant(proveedores[i]), QVariant(dia.addDays(1 - dia.day())), QVariant(dia),
                  QVariant(dia), QVariant(certificado)})
                acumulado.addBindValue(v);
            if (!acumulado.exec() || !acumulado.next())
                return false;
        }
        if (!db.transaction())
            return false;
        for (const QVariantList &c : claves) {
            upd.addBindValue(kHoy);
            for (const QVariant &v : c)
                upd.addBindValue(v);
            if (!upd.exec() || upd.numRowsAffected() != 1) {
                db.rollback();
                return false;
            }
        }
        const qint64 esperadas = lectura == Lectura::Linea ? 0
                                 : lectura == Lectura::Comprobantes
                                     ? qint64(kLineas) * kComprobantesPorPago
                                     : qint64(kLineas) * (kComprobantesPorPago + 3);
        return db.commit() && claves.size() == kLineas && leidas == esperadas;
    });
}

} // namespace

BENCHMARK_CAPTURE(Programa, Galicia, Banco::Galicia)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, Galicia, Lectura::Linea)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Programa, Siete, Banco::Siete)->Apply(TresRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, Siete, Lectura::Comprobantes)->Apply(TresRepeticionesPorMotor);
BENCHMARK_CAPTURE(Programa, Patagonia, Banco::Patagonia)->Apply(TresRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, Patagonia, Lectura::Comprobantes)->Apply(TresRepeticionesPorMotor);
BENCHMARK_CAPTURE(Programa, HSBC, Banco::HSBC)->Apply(TresRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, HSBC, Lectura::Retenciones)->Apply(TresRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoCasosConPlano(
        argc, argv,
        [](DialogosDePrueba &dialogos) {
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
            g_dialogos = &dialogos;
        },
        {"Galicia", "Siete", "Patagonia", "HSBC"},
        [](const std::string &caso, double programa, double plano) {
            std::printf("\n%d líneas de %s: programa %.0f líneas/s, lo plano %.0f líneas/s; el "
                        "programa tarda %.2f veces lo plano\n",
                        kLineas, caso.c_str(), kLineas * 1000.0 / programa,
                        kLineas * 1000.0 / plano, programa / plano);
        },
        [] { g_empresa.reset(); });
}
