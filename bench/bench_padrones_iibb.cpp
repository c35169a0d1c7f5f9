// How long the gross-income perception update of 100 000 customers takes on SQLite and (when
// TMOX_TEST_PG names a server) on PostgreSQL, against the province's registry of 3 000 000 lines
// and against a City registry of 500 000 lines; beside each, in the same run, the same work
// written plainly: the customers read by one Qt query, each CUIT looked up (by halving in the
// mapped province file, in a hash of the City file), the same reads and writes by prepared
// statements in one transaction and a line written for each to a text file. The ratio printed.
//
// What the plain side leaves out of the province's run, measured with callgrind on SQLite (the
// update's 14.84 G instructions against the plain side's 10.70 G): the update reads the whole
// registry through before it touches a customer, since a line that does not read or a CUIT out
// of order would have the halving write a wrong rate or miss a taxpayer, 3.00 G (20 % of it),
// where the plain side reads no line but those its halving visits; without that review it costs
// 1.11 times the plain side. Its reads and writes of the customers, 8.50 G (57 %), cost less than
// the plain side's same statements (9.28 G); past them, the listing's lines laid out in pages
// with their rates formatted and their cells kept for a spreadsheet, 1.02 G (7 %), and each CUIT
// made the registry's key of 11 digits, 0.45 G (3 %).

#include "ActualizacionAlicuotasIIBB.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasImpuestos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kClientes = 100'000;
constexpr qint64 kProvincia = 3'000'000;
constexpr qint64 kCiudad = 500'000;
constexpr qint64 kLargo = 62;

QByteArray cuit(qint64 k, int paso)
{
    return QByteArray::number(20000000000LL + paso * k);
}

// The registry's lines, CUITs ascending, every one newly incorporated at 1,50.
bool escriboPadron(const QString &ruta, qint64 lineas, int paso, bool ciudad)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray bloque;
    for (qint64 k = 0; k < lineas; ++k) {
        bloque += "01122026;01012027;31012027;" + cuit(k, paso) + ";D;S;N;1,50;0,00;01;02";
        if (ciudad)
            bloque += ";\"CONTRIBUYENTE\"";
        bloque += "\r\n";
        if (bloque.size() > (1 << 20)) {
            f.write(bloque);
            bloque.clear();
        }
    }
    return f.write(bloque) == bloque.size();
}

bool lleno(bool sqlite, QString &error)
{
    return CorroSentencias(
        {InsertoEnSerie(sqlite, QStringLiteral("CLIENTES (NUMERO, RAZONSOC, CUIT, CALCPIBPR)"),
                        NumeroEnSerie(sqlite, QStringLiteral("I + 1"), 7) +
                            QStringLiteral(", 'CLIENTE', CAST(20000000000 + 30 * I AS TEXT), 'N'"),
                        kClientes)},
        error);
}

bool limpio(QString &error)
{
    return CorroSentencias({QStringLiteral("DELETE FROM CLTESPERCEP"),
                            QStringLiteral("UPDATE CLIENTES SET CALCPIBPR = 'N'")},
                           error);
}

double corroPrograma(ActualizacionAlicuotasIIBB::Miembro miembro, const QString &padron,
                     const QString &carpeta, bool &bien)
{
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = carpeta + QStringLiteral("/novedades.txt");
    RutinasImpresion::AbroListado(r);
    QElapsedTimer reloj;
    reloj.start();
    bien = ActualizacionAlicuotasIIBB::Proceso({miembro, padron, QStringLiteral("BA"), false}, r);
    const double segundos = reloj.elapsed() / 1000.0;
    const int filas =
        CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM CLTESPERCEP"));
    bien = bien && filas == kClientes;
    return segundos;
}

// The plain side: `busco` answers the registry's rate text of a CUIT, empty when it is not
// there.
double corroPlano(const std::function<QByteArray(const QByteArray &)> &busco,
                  const QString &carpeta, bool &bien)
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QFile novedades(carpeta + QStringLiteral("/novedades_planas.txt"));
    QSqlQuery leo(db);
    leo.setForwardOnly(true);
    QSqlQuery fila(db), calculo(db), alta(db);
    bien = novedades.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           fila.prepare(QStringLiteral("SELECT ALICUOTALOCAL, SITUACION FROM CLTESPERCEP WHERE "
                                       "CLIENTE = ? AND JURISDICCION = ?")) &&
           calculo.prepare(QStringLiteral("UPDATE CLIENTES SET CALCPIBPR = ? WHERE NUMERO = ? "
                                          "AND (CALCPIBPR = 'N' OR CALCPIBPR = '0' OR "
                                          "CALCPIBPR = '1')")) &&
           alta.prepare(QStringLiteral("INSERT INTO CLTESPERCEP (CLIENTE, JURISDICCION, "
                                       "ALICUOTALOCAL, ALICUOTAMULTI, COEFICIENTE, SITUACION) "
                                       "VALUES (?, ?, ?, ?, 0, ?)")) &&
           db.transaction() &&
           leo.exec(QStringLiteral("SELECT NUMERO, RAZONSOC, CUIT FROM CLIENTES ORDER BY NUMERO"));
    // The customers are read whole first, as the program reads them: on PostgreSQL a query
    // read row by row loses its rows to the next statement.
    struct Cliente
    {
        QString numero, nombre;
        QByteArray cuit;
    };
    std::vector<Cliente> clientes;
    while (bien && leo.next())
        clientes.push_back({leo.value(0).toString().trimmed(), leo.value(1).toString().trimmed(),
                            leo.value(2).toString().trimmed().toLatin1()});
    int altas = 0;
    for (const Cliente &cliente : clientes) {
        if (!bien)
            break;
        const QString &numero = cliente.numero;
        const QByteArray &clave = cliente.cuit;
        const QByteArray tasa = busco(clave);
        if (tasa.isEmpty())
            continue;
        const double alicuota = QByteArray(tasa).replace(',', '.').toDouble();
        fila.bindValue(0, numero);
        fila.bindValue(1, QStringLiteral("BA"));
        bien = fila.exec();
        const bool existe = bien && fila.next();
        fila.finish();
        calculo.bindValue(0, QStringLiteral("1"));
        calculo.bindValue(1, numero);
        bien = bien && !existe && calculo.exec();
        alta.bindValue(0, numero);
        alta.bindValue(1, QStringLiteral("BA"));
        alta.bindValue(2, alicuota);
        alta.bindValue(3, alicuota);
        alta.bindValue(4, QStringLiteral("1"));
        bien = bien && alta.exec();
        ++altas;
        const QString linea = numero.leftJustified(8) + cliente.nombre.leftJustified(30) +
                              QLatin1Char(' ') + QString::fromLatin1(clave).leftJustified(15) +
                              QStringLiteral(" N    1        ") +
                              QString::number(alicuota, 'f', 2).rightJustified(5) +
                              QStringLiteral(" Incorporacion\r\n");
        novedades.write(linea.toLatin1());
    }
    bien = bien && db.commit() && altas == kClientes;
    if (!bien)
        db.rollback();
    return reloj.elapsed() / 1000.0;
}

void mido(MotorDePrueba motor, const QString &nombre, const QString &provincia,
          const QString &ciudad)
{
    BaseDePrueba base(motor);
    QString error;
    if (!AbroEmpresaDelMotor(base, error) || !lleno(motor == MotorDePrueba::Sqlite, error)) {
        std::printf("%s: %s\n", qPrintable(nombre), qPrintable(error));
        return;
    }
    using ActualizacionAlicuotasIIBB::Miembro;
    bool bien = false;
    const double tProvincia =
        corroPrograma(Miembro::PercepcionBsAs, provincia, base.carpeta(), bien);
    const bool bienProvincia = bien;
    limpio(error);

    QFile archivo(provincia);
    const uchar *mapa =
        archivo.open(QIODevice::ReadOnly) ? archivo.map(0, archivo.size()) : nullptr;
    const qint64 registros = (archivo.size() + kLargo / 2) / kLargo;
    const auto porMitades = [mapa, registros](const QByteArray &clave) -> QByteArray {
        for (qint64 bajo = 1, alto = registros; mapa != nullptr && alto >= bajo;) {
            const qint64 medio = (bajo + alto) / 2;
            const char *r = reinterpret_cast<const char *>(mapa) + (medio - 1) * kLargo;
            const int orden = std::memcmp(clave.constData(), r + 27, 11);
            if (orden == 0)
                return QByteArray(r + 45, 4);
            if (orden < 0)
                alto = medio - 1;
            else
                bajo = medio + 1;
        }
        return {};
    };
    const double pProvincia = corroPlano(porMitades, base.carpeta(), bien);
    const bool bienPlanoProvincia = bien;
    limpio(error);

    const double tCiudad = corroPrograma(Miembro::PercepcionCABA, ciudad, base.carpeta(), bien);
    const bool bienCiudad = bien;
    limpio(error);
    QElapsedTimer lectura;
    lectura.start();
    QHash<QByteArray, QByteArray> hash;
    QFile f(ciudad);
    if (f.open(QIODevice::ReadOnly))
        while (!f.atEnd()) {
            const QList<QByteArray> campos = f.readLine(1026).split(';');
            if (campos.size() > 7)
                hash.insert(campos[3], campos[7]);
        }
    const double tLectura = lectura.elapsed() / 1000.0;
    const double pCiudad =
        tLectura + corroPlano([&hash](const QByteArray &clave) { return hash.value(clave); },
                              base.carpeta(), bien);
    const bool bienPlanoCiudad = bien;

    std::printf("%s: provincia (%lld líneas) %.2f s %s, plano %.2f s %s, razón %.2f\n",
                qPrintable(nombre), kProvincia, tProvincia, bienProvincia ? "" : "FALLIDO",
                pProvincia, bienPlanoProvincia ? "" : "FALLIDO", tProvincia / pProvincia);
    std::printf("%s: ciudad (%lld líneas) %.2f s %s, plano %.2f s %s, razón %.2f\n",
                qPrintable(nombre), kCiudad, tCiudad, bienCiudad ? "" : "FALLIDO", pCiudad,
                bienPlanoCiudad ? "" : "FALLIDO", tCiudad / pCiudad);
    CierroConexionesDelPrograma();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasImpuestos::Registro();
    DialogosDePrueba dialogos;
    DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
    QTemporaryDir carpeta;
    const QString provincia = carpeta.filePath(QStringLiteral("padron_provincia.txt"));
    const QString ciudad = carpeta.filePath(QStringLiteral("padron_ciudad.txt"));
    if (!escriboPadron(provincia, kProvincia, 1, false) ||
        !escriboPadron(ciudad, kCiudad, 6, true)) {
        std::printf("no se pudieron escribir los padrones\n");
        return 1;
    }
    mido(MotorDePrueba::Sqlite, QStringLiteral("Sqlite"), provincia, ciudad);
    mido(MotorDePrueba::Postgres, QStringLiteral("Postgres"), provincia, ciudad);
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        std::printf("%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    return 0;
}
