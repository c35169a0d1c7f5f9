// How long the import of a 100 000-line version-6 interchange file takes on SQLite and (when
// TMOX_TEST_PG names a server) on PostgreSQL; beside it, in the same run, the floor: the same
// header and line rows inserted by prepared plain Qt statements in one transaction on a
// connection to the same database.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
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

// The floor: the rows the import posts, by two prepared statements in one transaction.
double piso(clsConexion &cn, const QList<RutinasPemrin::LineaAsiento> &lineas)
{
    QSqlDatabase db = cn.ConexionActiva();
    QElapsedTimer reloj;
    reloj.start();
    db.transaction();
    QSqlQuery cabecera(db);
    cabecera.prepare(QStringLiteral("INSERT INTO ASIENTOC (FECHA,ASIENTO,TEXTO,ORIGEN) VALUES "
                                    "(?,?,?,?)"));
    QSqlQuery linea(db);
    linea.prepare(QStringLiteral("INSERT INTO ASIENTOI (FECHA,ASIENTO,RNG,CUENTA,DH,IMPLOCAL,"
                                 "IMPEXTR,COTIZACION,CONCEPTO) VALUES (?,?,?,?,?,?,?,?,?)"));
    for (const auto &l : lineas) {
        const QString fecha = l.Fecha.toString(Qt::ISODate);
        if (l.Renglon == 1) {
            for (const QVariant &v :
                 {QVariant(fecha), QVariant(l.Asiento), QVariant(l.Texto), QVariant(l.Origen)})
                cabecera.addBindValue(v);
            cabecera.exec();
        }
        for (const QVariant &v :
             {QVariant(fecha), QVariant(l.Asiento), QVariant(l.Renglon), QVariant(l.Cuenta),
              QVariant(l.DH), QVariant(l.ImpLocal), QVariant(l.ImpExtr), QVariant(l.Cotizacion),
              QVariant(l.Concepto)})
            linea.addBindValue(v);
        linea.exec();
    }
    db.commit();
    return reloj.elapsed() / 1000.0;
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
    vacio(cn);
    QElapsedTimer reloj;
    reloj.start();
    const bool ok = RutinasPemrin::ImportoAsientosContables(QStringLiteral("MF"),
                                                            QStringLiteral("6"), ruta, false);
    const double tImportacion = reloj.elapsed() / 1000.0;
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
    ConexionContabilidad.reset();
    ConexionGestion.reset();
    ConexionGestionData.reset();
    ConexionContabilidadData.reset();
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
