// How long the import of a 100 000-line version-6 interchange file takes on SQLite and (when
// TMOX_TEST_PG names a server) on PostgreSQL; beside it, in the same run, the floor: the same
// header and line rows, every column the import writes, inserted by prepared plain Qt statements
// in one transaction on a connection to the same database.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaActual.h"
#include "RegistroAsiento.h"
#include "RutinasBaseDatos.h"
#include "RutinasPemrinAsientos.h"
#include "TablasContabilidad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>

#include <cstdio>

namespace {

constexpr int kRenglones = 100000;
// 20 000 entries: as many as one import posts without asking whether to go on.
constexpr int kPorAsiento = 5;

RutinasPemrin::LineaAsiento renglon(int i)
{
    RutinasPemrin::LineaAsiento l;
    l.Fecha = QDate(2026, 1, 1).addDays((i / kPorAsiento) % 28);
    l.Asiento =
        QStringLiteral("MF") + QString::number(i / kPorAsiento).rightJustified(4, QLatin1Char('0'));
    if (i / kPorAsiento >= 10000)
        l.Asiento = QString::number(i / kPorAsiento).rightJustified(6, QLatin1Char('0'));
    l.Renglon = i % kPorAsiento + 1;
    l.Cuenta = QStringLiteral("11") + QString::number(i % 50).rightJustified(2, QLatin1Char('0'));
    l.DH = i % 2 ? QStringLiteral("H") : QStringLiteral("D");
    l.ImpLocal = 1000 + i % 97;
    l.ImpExtr = 1 + i % 7;
    l.Cotizacion = RutinasPemrin::CotizacionImplicita(l.ImpLocal, l.ImpExtr);
    l.Concepto = QStringLiteral("Renglón ") + QString::number(i);
    l.Texto = QStringLiteral("Asiento de prueba");
    l.Reversion = QStringLiteral("N");
    l.Origen = QStringLiteral("MF");
    return l;
}

bool vacio(clsConexion &cn)
{
    return cn.Execute(QStringLiteral("DELETE FROM ASIENTOI")) &&
           cn.Execute(QStringLiteral("DELETE FROM ASIENTOC"));
}

// The floor: the rows the import posts, with every column it writes and the same values (the
// entry numbers as read, the empty texts as NULL, the record dates of today), by two prepared
// statements in one transaction.
double piso(clsConexion &cn, const QList<RutinasPemrin::LineaAsiento> &lineas)
{
    QSqlDatabase db = cn.ConexionActiva();
    const QString quien = cn.AppUserLoggin.left(8);
    const QVariant hoy = QDate::currentDate().toString(Qt::ISODate);
    const QVariant nulo;
    QElapsedTimer reloj;
    reloj.start();
    db.transaction();
    QSqlQuery cabecera(db);
    cabecera.prepare(QStringLiteral(
        "INSERT INTO ASIENTOC (FECHA,ASIENTO,CODIGO,CASA,NUMERO,TEXTO,CODTEXT,REVERSION,"
        "REPETICION,ORIGEN,FECHAMOV,LETRA,CLTEPROV,FECALTA,USUARIO,FECMODI,USRMODI) VALUES "
        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    QSqlQuery linea(db);
    linea.prepare(QStringLiteral(
        "INSERT INTO ASIENTOI (FECHA,ASIENTO,RNG,CUENTA,CCOSTO,ANEGOC,CODIGO,CASA,NUMERO,DH,"
        "IMPLOCAL,IMPEXTR,IMPSLOCAL,IMPSEXTR,COTIZACION,CONCEPTO,LETRA,IMPORTE,FECHAMOV,"
        "SUBDIARIO,NETOGRAVADO,NOGRAVADO,IMPINTERNO,IVA,IVANOINS,PRECIVA,PERCIBTOS,RETIVA,"
        "FECEMISION,TASAIVA,FAJUSTE,FECALTA,USUARIO,FECMODI,USRMODI) VALUES (?,?,?,?,?,?,?,?,?,"
        "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (const auto &l : lineas) {
        const QVariant fecha = l.Fecha.toString(Qt::ISODate);
        if (l.Renglon == 1) {
            for (const QVariant &v :
                 {fecha, QVariant(l.Asiento), nulo, nulo, nulo, QVariant(l.Texto), nulo,
                  QVariant(l.Reversion), nulo, QVariant(l.Origen), nulo, nulo, nulo, hoy,
                  QVariant(quien), hoy, QVariant(quien)})
                cabecera.addBindValue(v);
            cabecera.exec();
        }
        const double signo = l.DH == QLatin1String("D") ? 1 : -1;
        for (const QVariant &v :
             {fecha, QVariant(l.Asiento), QVariant(l.Renglon), QVariant(l.Cuenta), nulo, nulo,
              nulo, nulo, nulo, QVariant(l.DH), QVariant(l.ImpLocal), QVariant(l.ImpExtr),
              QVariant(signo * l.ImpLocal), QVariant(signo * l.ImpExtr), QVariant(l.Cotizacion),
              QVariant(l.Concepto), nulo, QVariant(0.0), nulo, nulo, nulo, nulo, nulo, nulo, nulo,
              nulo, nulo, nulo, nulo, nulo, fecha, hoy, QVariant(quien), hoy, QVariant(quien)})
            linea.addBindValue(v);
        linea.exec();
    }
    db.commit();
    return reloj.elapsed() / 1000.0;
}

// Every row of both tables, in key order, as text: what the floor wrote and what the import
// wrote must be alike, or the two did not do the same work.
QString filas(clsConexion &cn)
{
    QString texto;
    QSqlQuery q(cn.ConexionActiva());
    for (const char *sql : {"SELECT * FROM ASIENTOC ORDER BY FECHA, ASIENTO",
                            "SELECT * FROM ASIENTOI ORDER BY FECHA, ASIENTO, RNG"}) {
        q.exec(QString::fromLatin1(sql));
        while (q.next()) {
            const QSqlRecord r = q.record();
            for (int c = 0; c < r.count(); ++c)
                texto += (r.isNull(c) ? QStringLiteral("NULL") : r.value(c).toString()) +
                         QLatin1Char('|');
            texto += QLatin1Char('\n');
        }
    }
    return texto;
}

void mido(MotorDePrueba motor, const QString &nombre, DialogosDePrueba &dialogos)
{
    BaseDePrueba base(motor);
    if (!base.lista()) {
        std::printf("%s: %s\n", qPrintable(nombre), qPrintable(base.motivo()));
        return;
    }
    ConstantesInicio::CreoConexiones();
    base.configuro(*ConexionContabilidad);
    ConexionContabilidad->MostrarErrores = false;
    clsConexion &cn = *ConexionContabilidad;
    if (!cn.OpenDB() || !TablasContabilidad::CreoTablasFaltantes(cn)) {
        std::printf("%s: %s\n", qPrintable(nombre), qPrintable(cn.ErrDescription()));
        return;
    }
    DirectorioEmpresaActual = base.carpeta();
    QList<RutinasPemrin::LineaAsiento> lineas;
    const QString ruta = base.carpeta() + QStringLiteral("ACFDOS.DAT");
    QFile archivo(ruta);
    archivo.open(QIODevice::WriteOnly);
    for (int i = 0; i < kRenglones; ++i) {
        lineas << renglon(i);
        RutinasPemrin::GraboRegistroAsiento(archivo, 6, lineas.last());
    }
    archivo.close();
    // The accounts exist, so the import asks nothing.
    for (int c = 0; c < 50; ++c) {
        // A list, not one text: a single text would be taken for the statement's title.
        const QVariantList cuenta{
            QString(QStringLiteral("11") + QString::number(c).rightJustified(2, QLatin1Char('0')))};
        if (!cn.Execute(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA,GENCCOSTO,GENANEGOC) "
                                       "VALUES (?,'N','N')"),
                        cuenta)) {
            std::printf("%s: %s\n", qPrintable(nombre), qPrintable(cn.ErrDescription()));
            return;
        }
    }
    const double tPiso = piso(cn, lineas);
    const QString delPiso = filas(cn);
    vacio(cn);
    QElapsedTimer reloj;
    reloj.start();
    const bool ok = RutinasPemrin::ImportoAsientosContables(QStringLiteral("MF"),
                                                            QStringLiteral("6"), ruta, false);
    const double tImportacion = reloj.elapsed() / 1000.0;
    if (ok && filas(cn) != delPiso)
        std::printf("%s: el piso no escribió las mismas filas que la importación\n",
                    qPrintable(nombre));
    // A failed import says why in the messages it showed.
    if (!ok)
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            std::printf("%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    dialogos.olvido();
    std::printf("%s: importación de %d renglones %s en %.2f s (%.0f renglones/s); piso (dos "
                "sentencias preparadas en una transacción) %.2f s; la importación rinde %.2f del "
                "piso\n",
                qPrintable(nombre), kRenglones, ok ? "confirmada" : "FALLIDA", tImportacion,
                kRenglones / tImportacion, tPiso, tPiso / tImportacion);
    CierroConexionesDelPrograma();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DialogosDePrueba dialogos;
    mido(MotorDePrueba::Sqlite, QStringLiteral("Sqlite"), dialogos);
    mido(MotorDePrueba::Postgres, QStringLiteral("Postgres"), dialogos);
    return 0;
}
