// The accounting entry export of the customers: 6,000 invoices that move goods, each with its
// goods voucher of two items, exported detailed as a version-6 interchange file (one entry of
// three lines per invoice: 18,000 lines, within the run's table of 20,000), on SQLite and (when
// TMOX_TEST_PG names a server) on PostgreSQL. Beside it, in the same run, the floor: the same
// voucher and item rows read by plain queries in the export's order. Vouchers per second of each,
// from the medians of nine interleaved runs, and their ratio are printed. Each engine runs in a
// process of its own.
//
// Why the export stays above 1.5 times its plain side (side by side it took 2.8 times it on
// SQLite, 2.1 to 2.2 times on PostgreSQL). Measured with callgrind on SQLite over the nine runs,
// the export takes 33.5 billion instructions and the plain side 15.6. The export's reading of the
// same rows takes 57% of its own (19.1 billion: the statements' sorts, the rows stepped and the
// connection layer's copy of each row, the annexes' three reads 2.5%), more than the whole plain
// side; the other 43% is work the plain side leaves out: each voucher's and item's model rows
// applied and their lines gathered by key (9), their amounts taken from the row (9.7), the 18,000
// entry records of 582 characters built and written (8.5), the entry's lines sorted and balanced
// (3.2), their accounts read and their identities made (5), and the remaining 7.6 in smaller
// steps. On PostgreSQL the export also waits longer on the server than the plain side (in two
// runs' medians, 265 and 316 ms against 178 and 210): besides the plain side's two reads it runs
// the annexes' three and reads and saves the settings rows of the run (the period exported, the
// format chosen). The plain side writes no file.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "CorridaAsientos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "InformeDeMedianas.h"
#include "MedidaPorVuelta.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasImpuestos.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

namespace {

constexpr int kComprobantes = 6000;
constexpr int kItems = 2;
constexpr int kLargo = 582;
constexpr int kLineas = 3; // each entry: the customer, the VAT and the goods' sales

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;
    QString ruta;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
        ruta = base->carpeta() + QStringLiteral("ACVTAS.DAT");
    }

    bool preparo()
    {
        DatosGenerales.DecimalImporte = 2;
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        db.transaction();
        QSqlQuery q(db);
        bool ok = q.exec(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUTACML) VALUES "
                                        "('0000042','Cliente SA','1.1.30')")) &&
                  q.exec(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPVENTA) VALUES "
                                        "('A1','Articulo','4.1.10')"));
        QSqlQuery tablas(db);
        ok =
            ok && tablas.prepare(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"));
        const auto fila = [&tablas](const QString &clave, std::initializer_list<QString> partes) {
            QString f(100, u' ');
            int posicion = 0;
            for (const QString &p : partes) {
                f.replace(posicion, p.size(), p);
                posicion = posicion == 0 ? 15 : 16;
            }
            tablas.addBindValue(clave);
            tablas.addBindValue(f);
            return tablas.exec();
        };
        // The voucher type: kind FC, goods leaving, customer side, model 01, sign "+".
        QString tipo(100, u' ');
        tipo.replace(15, 2, QStringLiteral("FC"));
        tipo.replace(21, 1, QStringLiteral("S"));
        tipo.replace(49, 3, QStringLiteral("V01"));
        tipo.replace(59, 1, QStringLiteral("+"));
        tablas.addBindValue(QStringLiteral("SI121FC"));
        tablas.addBindValue(tipo);
        ok = ok && tablas.exec() &&
             fila(QStringLiteral("SI5610101"),
                  {QStringLiteral("/"), QStringLiteral("D"), QStringLiteral("D")}) &&
             fila(QStringLiteral("SI5610102"),
                  {QStringLiteral("2.1.05"), QStringLiteral("H"), QStringLiteral("3")}) &&
             fila(QStringLiteral("SI5610103"),
                  {QStringLiteral("@"), QStringLiteral("H"), QStringLiteral("1")});
        QSqlQuery comprobante(db), cabeza(db), item(db);
        ok = ok &&
             comprobante.prepare(QStringLiteral(
                 "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,NROREALCLI,"
                 "FECEMISION,MONEDAORIG,LETRA,COTIZACION,GRAVT1ML,IVAT1ML,TOTALML,GRAVT1ME,"
                 "IVAT1ME,TOTALME) VALUES ('0000042',?,'FC',?,'0000042',?,'L','A',10,?,?,?,?,?,"
                 "?)")) &&
             cabeza.prepare(QStringLiteral(
                 "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,MONEDAORIG,"
                 "COTIZACION) VALUES (?,'FC',?,'A','0000042','L',10)")) &&
             item.prepare(QStringLiteral(
                 "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,TASA,"
                 "UNIDADES,GRAVT1ML,IVAT1ML,GRAVT1ME,IVAT1ME) VALUES (?,'FC',?,'A',?,'A1','S',"
                 "'1',1,?,?,?,?)"));
        for (int c = 0; c < kComprobantes && ok; ++c) {
            const QString numero =
                QStringLiteral("0001") + QString::number(c + 1).rightJustified(8, u'0');
            const QDate fecha = QDate(2026, 3, 1).addDays(c % 28);
            const double neto = 100 + c % 50;
            for (const QVariant &v :
                 {QVariant(numero), QVariant(numero), QVariant(fecha), QVariant(neto),
                  QVariant(neto * 0.21), QVariant(neto * 1.21), QVariant(neto / 10),
                  QVariant(neto * 0.021), QVariant(neto * 0.121)})
                comprobante.addBindValue(v);
            cabeza.addBindValue(fecha);
            cabeza.addBindValue(numero);
            ok = comprobante.exec() && cabeza.exec();
            for (int i = 0; i < kItems && ok; ++i) {
                const double parte = neto / kItems;
                for (const QVariant &v :
                     {QVariant(fecha), QVariant(numero), QVariant(QString::number(i + 1)),
                      QVariant(parte), QVariant(parte * 0.21), QVariant(parte / 10),
                      QVariant(parte * 0.021)})
                    item.addBindValue(v);
                ok = item.exec();
            }
        }
        if (!ok) {
            error = q.lastError().text() + tablas.lastError().text() +
                    comprobante.lastError().text() + cabeza.lastError().text() +
                    item.lastError().text();
            db.rollback();
            return false;
        }
        return db.commit();
    }
};

std::unique_ptr<Empresa> g_empresa;

CorridaAsientos::Pedido pedido(const QString &ruta)
{
    CorridaAsientos::Pedido p;
    p.lectura.lado = ExportacionAsientos::Lado::Clientes;
    p.lectura.desde = QDate(2026, 3, 1);
    p.lectura.hasta = QDate(2026, 3, 31);
    p.lectura.codigos = {QStringLiteral("FC")};
    p.lectura.titulo = QStringLiteral("Asiento Clientes");
    p.archivo = ruta;
    p.formato = 6;
    p.prefijo = QStringLiteral("V");
    p.numero = QStringLiteral("V00001");
    p.fechaAsiento = QDate(2026, 3, 31);
    return p;
}

void Programa(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoCorridas(state, "el asiento no se escribió entero", [e] {
        if (CorridaAsientos::Ejecuto(pedido(e->ruta), [] { return true; }) !=
            CorridaAsientos::Resultado::Exito)
            return false;
        return QFile(e->ruta).size() == qint64(kComprobantes) * kLineas * kLargo;
    });
}

// The same rows read by plain queries in the export's order, every column of each row taken.
void Plano(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoCorridas(state, "la lectura plana falló", [] {
        QSqlQuery q(ConexionGestion->ConexionActiva());
        q.setForwardOnly(true);
        qint64 filas = 0;
        for (const QString &sentencia :
             {QStringLiteral("SELECT CLIENTES.RAZONSOC, CLIENTES.IMPUTACML, CTACLICOMP.* FROM "
                             "CTACLICOMP INNER JOIN CLIENTES ON CTACLICOMP.NROREALCLI = "
                             "CLIENTES.NUMERO WHERE CTACLICOMP.FECEMISION >= ? AND "
                             "CTACLICOMP.FECEMISION <= ? AND CTACLICOMP.CODIGO IN (?) ORDER BY "
                             "CTACLICOMP.FECEMISION, CTACLICOMP.CODIGO, CTACLICOMP.LETRA, "
                             "CTACLICOMP.NROREAL, CTACLICOMP.CLIENTE, CTACLICOMP.NROINTERNO"),
              QStringLiteral("SELECT ITCABEZA.CLIENTE, ARTICULO.IMPVENTA, ITITEMS.* FROM "
                             "ITCABEZA INNER JOIN ITITEMS ON ITITEMS.FECEMISION = "
                             "ITCABEZA.FECEMISION AND ITITEMS.CODMOV = ITCABEZA.CODMOV AND "
                             "ITITEMS.NROCOMP = ITCABEZA.NROCOMP AND ITITEMS.LETRA = "
                             "ITCABEZA.LETRA INNER JOIN ARTICULO ON ITITEMS.ARTICULO = "
                             "ARTICULO.NUMERO WHERE ITCABEZA.FECEMISION >= ? AND "
                             "ITCABEZA.FECEMISION <= ? AND ITCABEZA.CODMOV IN (?) ORDER BY "
                             "ITCABEZA.FECEMISION, ITCABEZA.CODMOV, ITCABEZA.NROCOMP, "
                             "ITCABEZA.LETRA, ITITEMS.ITEM")}) {
            if (!q.prepare(sentencia))
                return false;
            q.addBindValue(QDate(2026, 3, 1));
            q.addBindValue(QDate(2026, 3, 31));
            q.addBindValue(QStringLiteral("FC"));
            if (!q.exec())
                return false;
            filas += RecorroFilasPlanas(q);
        }
        return filas == qint64(kComprobantes) * (1 + kItems);
    });
}

} // namespace

BENCHMARK(Programa)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            // The tables the company is made with are those the program registers.
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
            VentanasImpuestos::Registro();
        },
        [](double programa, double plano) {
            std::printf("\n%d comprobantes de %d ítems, detallado en versión 6: programa %.0f "
                        "comprobantes/s, lectura plana de las mismas filas %.0f comprobantes/s; el "
                        "programa tarda %.2f veces lo plano\n",
                        kComprobantes, kItems, kComprobantes * 1000.0 / programa,
                        kComprobantes * 1000.0 / plano, programa / plano);
        },
        [] { g_empresa.reset(); });
}
