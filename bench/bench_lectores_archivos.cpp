// The readers of files that come from outside the program, each run on generated files of two
// sizes, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL, beside the plain read of
// the same file (its lines read one at a time into a buffer and split at their separators). Each
// run is a process of its own, started by this program with "--hijo", so that its peak memory
// (VmHWM) is its own: the counter "pico_MB" is that peak, "lineas" the file's lines and
// "MB_archivo" its size; the time is the child's run from the opening of the file to the end
// message, without the start of the process and of its connection.
//
//   bench_lectores_archivos [--benchmark_filter=...]
//
// A reader's time grows with the file as the plain read's does, and its peak stays that of a
// small file's: the note of the change gives the figures.

#include "ActualizacionAlicuotasIIBB.h"
#include "ActualizacionArticulos.h"
#include "ActualizacionPadrones.h"
#include "AltaAutomaticaInventario.h"
#include "AltaRequerimientos.h"
#include "BaseDePrueba.h"
#include "BaseTemporaria.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "InicioConsolidador.h"
#include "PasoImportacion.h"
#include "RegistroListado.h"
#include "RegistroTransferencia.h"
#include "RespuestaRECE.h"
#include "RutinasImpresionListado.h"
#include "TablasSeguridad.h"
#include "TransferenciaFondos.h"
#include "VentanasConfiguracion.h"
#include "clsConexion.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kArticulos = 1000;

QTemporaryDir &carpetaArchivos()
{
    static QTemporaryDir carpeta;
    return carpeta;
}

// This process's peak resident memory, in KiB.
long picoPropio()
{
    QFile estado(QStringLiteral("/proc/self/status"));
    if (estado.open(QIODevice::ReadOnly))
        for (const QByteArray &l : estado.readAll().split('\n'))
            if (l.startsWith("VmHWM:"))
                return l.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// ---- The files, made once per reader and size.

QString articuloDe(qint64 n)
{
    return QStringLiteral("A%1").arg(n % kArticulos, 6, 10, QLatin1Char('0'));
}

// One requisition line a line: ten articles of the company in turn, as a file that asks for
// the same articles over and over; a quoted requester.
QByteArray lineaRequerimiento(qint64 n)
{
    return "D01," + articuloDe(n % 10).toLatin1() + ",1," + QByteArray::number(n % 50 + 1) +
           ",15/01/2027,,,,\"Perez, Juan\"\r\n";
}

constexpr int kPartes = 20000;

// CUITs 20000000000 + n; the company's suppliers and customers hold every thousandth of the
// first 20,000,000, so that a list of millions of lines holds a few thousand of theirs.
QByteArray cuitDe(qint64 n)
{
    return QByteArray::number(20000000000LL + n);
}

QByteArray lineaConteo(qint64 n)
{
    return articuloDe(n).toLatin1() + ",01,,,30/06/2026," + QByteArray::number(n % 7 + 1) +
           ",0\r\n";
}

// A record of the authority's answer that is no accepted voucher: the run reads it and passes it
// over, as it does every record but the company's accepted ones.
QByteArray lineaRespuesta(qint64 n)
{
    return QByteArray("3" + QByteArray::number(n).rightJustified(12, '0')).leftJustified(165, ' ') +
           "\r\n";
}

QByteArray lineaRegimen(qint64 n)
{
    return "\"RG18\",\"" + cuitDe(n) + "\",\"X\",\"02/2024\",\"ZZ\",\"1\"\r\n";
}

QByteArray lineaAgente(qint64 n)
{
    return cuitDe(n) + ";AGENTE;01/01/2024;;A\r\n";
}

QByteArray lineaGanancias(qint64 n)
{
    return "RS;" + cuitDe(n) + ";NOMBRE;10,00;R;830;X;Y;01/01/2024;31/12/2030\r\n";
}

QByteArray registroExclusionIva(qint64 n)
{
    const QByteArray r = " " + cuitDe(n) + " " + QByteArray("CONTRIBUYENTE").leftJustified(60) +
                         " 01/01/2024 31/12/2099 " + QByteArray("50,00").rightJustified(12) + " ";
    return r.leftJustified(129, ' ') + "\r\n";
}

QByteArray lineaCiudad(qint64 n)
{
    return "01122026;01012027;31012027;" + cuitDe(n) + ";D;S;N;1,50;0,75;03;07;RAZON SOCIAL " +
           QByteArray::number(n) + "\r\n";
}

QByteArray lineaProvincia(qint64 n)
{
    return "01122026;01012027;31012027;" + cuitDe(n) + ";D;S;N;1,50;0,75;03;07\r\n";
}

// A movement line of the transfer file: the first 100 of March 2026, the import's period; the
// rest of another year, read, checked and passed over.
QByteArray registroTransferencia(qint64 n)
{
    RegistroTransferencia::Renglon r;
    r.Fecha = n < 100 ? QDate(2026, 3, 2) : QDate(2020, 1, 2);
    r.Codigo = QStringLiteral("OP");
    r.Casa = QStringLiteral("0001");
    r.Numero = QString::number(n + 1).rightJustified(8, u'0');
    r.Rng = QStringLiteral("0001");
    r.Cuenta = QStringLiteral("CAJA");
    r.DH = QStringLiteral("D");
    r.ImpLocal = 10;
    r.Letra = QStringLiteral("X");
    return RegistroTransferencia::Armo(r).value_or(QByteArray());
}

struct Generador
{
    const char *nombre;
    std::function<QByteArray(qint64)> linea;
    QByteArray encabezado;
};

// A file of `lineas` lines, or of about `bytes` when lineas is 0; `ultima`, when not empty,
// takes the place of its last line.
QString archivo(const Generador &g, qint64 lineas, qint64 bytes, const QByteArray &ultima = {})
{
    static std::map<QString, QString> hechos;
    const QString clave = QStringLiteral("%1-%2-%3-%4")
                              .arg(QLatin1String(g.nombre))
                              .arg(lineas)
                              .arg(bytes)
                              .arg(QString::fromLatin1(ultima.toHex()));
    QString &ruta = hechos[clave];
    if (!ruta.isEmpty())
        return ruta;
    ruta = carpetaArchivos().filePath(
        QStringLiteral("%1_%2.txt").arg(hechos.size()).arg(QLatin1String(g.nombre)));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(g.encabezado);
    QByteArray bloque;
    qint64 escritos = g.encabezado.size();
    for (qint64 n = 0; lineas > 0 ? n < lineas : escritos + bloque.size() < bytes; ++n) {
        bloque += g.linea(n);
        if (bloque.size() > (1 << 20)) {
            escritos += f.write(bloque);
            bloque.clear();
        }
    }
    if (!ultima.isEmpty())
        bloque += ultima;
    f.write(bloque);
    return ruta;
}

// ---- The children: each reads one file as its run does and prints its time and peak.

// The plain read: the lines one at a time into one buffer, each split at the separator.
int corroPlano(const QString &ruta, char separador)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return 3;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 campos = 0;
    while (true) {
        const qint64 n = f.readLine(buffer.data(), buffer.size());
        if (n <= 0)
            break;
        for (qint64 i = 0; i < n; ++i)
            campos += buffer[i] == separador;
    }
    benchmark::DoNotOptimize(campos);
    return 0;
}

// The plain read of the intermediate file: its articles read by one query, each let go.
int corroPlanoTemporaria(const QString &ruta)
{
    qint64 filas = 0;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plano"));
        db.setDatabaseName(ruta);
        if (!db.open())
            return 3;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM ARTICULO"));
        while (q.next())
            filas += q.value(0).toString().size();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plano"));
    benchmark::DoNotOptimize(filas);
    return 0;
}

int corroRequerimientos(const QString &ruta)
{
    DialogosDePrueba dialogos;
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.DecimalCantidades = 2;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    AltaRequerimientos::Pedido p;
    p.porArchivo = true;
    p.archivo = ruta;
    p.generar = true;
    p.departamento = QStringLiteral("D01");
    p.sector = QStringLiteral("S01");
    p.vencimiento = QStringLiteral("31/01/2027");
    const AltaRequerimientos::Resultado r = AltaRequerimientos::Proceso(p, nullptr);
    // A file whose last line is damaged is read through and refused.
    const bool danado = ruta.contains(QLatin1String("danado"));
    return r.terminado != danado ? 0 : 4;
}

int corroConteos(const QString &ruta)
{
    DialogosDePrueba dialogos;
    DatosGenerales.DecimalCantidades = 2;
    AltaAutomaticaInventario::Pedido p;
    p.archivo = ruta;
    p.agregoNuevos = true;
    p.actualizo = true;
    return AltaAutomaticaInventario::ProcesoAlta(p, nullptr).terminado ? 0 : 4;
}

int corroRespuesta(const QString &ruta)
{
    DialogosDePrueba dialogos;
    RespuestaRECE::Resultado r;
    std::vector<RespuestaRECE::Rechazado> rechazados;
    return RespuestaRECE::ProcesoArchivo(ruta, {}, {}, {}, r) && !r.cancelado &&
                   RespuestaRECE::Rechazados(ruta, rechazados)
               ? 0
               : 4;
}

// The run of a list or registry into a listing file of its own.
template <class Corrida> int conListado(const QString &ruta, const Corrida &corrida)
{
    DialogosDePrueba dialogos;
    DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA");
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = ruta + QStringLiteral(".listado");
    r.Fecha = QStringLiteral("31/12/2026");
    RutinasImpresion::AbroListado(r);
    const bool bien = corrida(r);
    QFile::remove(r.Ruta);
    return bien ? 0 : 4;
}

int corroLista(const QString &ruta, ActualizacionPadrones::Lista lista)
{
    return conListado(ruta, [&](RegistroListado &r) {
        return ActualizacionPadrones::Proceso({lista, ruta, false}, r);
    });
}

int corroRegistro(const QString &ruta, ActualizacionAlicuotasIIBB::Miembro miembro)
{
    return conListado(ruta, [&](RegistroListado &r) {
        return ActualizacionAlicuotasIIBB::Proceso({miembro, ruta, QStringLiteral("BA"), false}, r);
    });
}

int corroTransferencia(const QString &ruta)
{
    DialogosDePrueba dialogos;
    Cierres::ParametrosTransferencia p;
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.archivo = ruta.chopped(4);
    if (Cierres::ImportoMovimientos(p, {}))
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(dialogos.textos().join(QLatin1Char('|'))));
    return 4;
}

// The consolidator's article import of the intermediate file of the folder of `ruta`.
int corroTemporaria(const QString &ruta)
{
    DialogosDePrueba dialogos;
    dialogos.respondoPor([](const Dialogos::Mensaje &m) {
        return m.botones == Dialogos::Botones::SiNo ? Dialogos::Respuesta::Si
                                                    : Dialogos::Respuesta::Aceptar;
    });
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    const QString carpeta = QFileInfo(ruta).path() + QLatin1Char('/');
    if (!Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"), carpeta))
        return 4;
    Consolidador::ActualizacionArticulos importacion;
    Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Articulos"));
    const bool bien =
        paso.Corro(importacion.Paso()) == Consolidador::PasoImportacion::Fin::Terminado;
    Consolidador::ConexionTemporaria->CloseDB();
    return bien ? 0 : 4;
}

// A child's run: "--hijo lector motor base archivo". Prints "seconds peakKiB".
int hijo(const QStringList &a)
{
    const QString lector = a.value(0);
    const MotorDePrueba motor =
        a.value(1) == QLatin1String("1") ? MotorDePrueba::Postgres : MotorDePrueba::Sqlite;
    const QString base = a.value(2);
    const QString ruta = a.value(3);
    const bool conBase =
        lector != QLatin1String("plano") && lector != QLatin1String("planoTemporaria");
    if (lector == QLatin1String("temporaria")) {
        Consolidador::RegistroTablas();
        Consolidador::CreoConexiones();
        ConfiguroConexionDePrueba(*ConexionGestion, motor, base);
        ConexionGestion->MostrarErrores = false;
        if (!ConexionGestion->OpenDB())
            return 3;
        RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
        RutinasBaseDatos::Base().TRANSACCIONES = true;
    } else if (conBase && !AbroEmpresaDeOtroProceso(motor, base)) {
        return 3;
    }
    DirectorioEmpresaActual = QFileInfo(ruta).path() + QLatin1Char('/');
    QElapsedTimer reloj;
    reloj.start();
    int estado = 2;
    namespace AP = ActualizacionPadrones;
    namespace AA = ActualizacionAlicuotasIIBB;
    if (lector == QLatin1String("plano"))
        estado = corroPlano(ruta, ',');
    else if (lector == QLatin1String("planoTemporaria"))
        estado = corroPlanoTemporaria(ruta);
    else if (lector == QLatin1String("requerimientos"))
        estado = corroRequerimientos(ruta);
    else if (lector == QLatin1String("conteos"))
        estado = corroConteos(ruta);
    else if (lector == QLatin1String("respuesta"))
        estado = corroRespuesta(ruta);
    else if (lector == QLatin1String("regimenes"))
        estado = corroLista(ruta, AP::Lista::Regimenes);
    else if (lector == QLatin1String("agentes"))
        estado = corroLista(ruta, AP::Lista::AgenteRetIVA);
    else if (lector == QLatin1String("ganancias"))
        estado = corroLista(ruta, AP::Lista::ExcGanancias);
    else if (lector == QLatin1String("exclusion_iva"))
        estado = corroLista(ruta, AP::Lista::ExcRetIVA);
    else if (lector == QLatin1String("ciudad"))
        estado = corroRegistro(ruta, AA::Miembro::PercepcionCABA);
    else if (lector == QLatin1String("provincia"))
        estado = corroRegistro(ruta, AA::Miembro::PercepcionBsAs);
    else if (lector == QLatin1String("transferencia"))
        estado = corroTransferencia(ruta);
    else if (lector == QLatin1String("temporaria"))
        estado = corroTemporaria(ruta);
    const double segundos = double(reloj.nsecsElapsed()) / 1e9;
    if (lector == QLatin1String("temporaria")) {
        Consolidador::CierroConexiones();
        for (std::unique_ptr<clsConexion> *cn :
             {&ConexionGestion, &ConexionGestionData, &Consolidador::ConexionTemporaria,
              &Consolidador::ConexionModelo})
            cn->reset();
    } else if (conBase) {
        ConstantesInicio::CierroConexiones();
    }
    std::printf("%.6f %ld\n", segundos, picoPropio());
    return estado;
}

// ---- The parent's side.

// The company of an engine, made once: the articles the files name, and what each reader's
// run leaves put back before the next.
struct EmpresaLectores
{
    BaseDePrueba base;
    clsConexion propia;
    QString error;
    bool lista = false;

    explicit EmpresaLectores(MotorDePrueba motor) : base(motor)
    {
        if (!AbroEmpresaDelMotor(base, error))
            return;
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,STKMINIMO,STKMAXIMO,"
                                 "LOTECOMPRA,PROVEEDOR,PRESCOMPRA,INVENTARIO,DESPACHO,PARTIDA) "
                                 "VALUES (?,'ARTICULO',0,0,0,'0000042','UN','S','N','N')"));
        lista = true;
        for (int a = 0; lista && a < kArticulos; ++a) {
            q.addBindValue(articuloDe(a));
            lista = q.exec();
        }
        QSqlQuery proveedor(db), cliente(db);
        proveedor.prepare(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,RETIVA,"
                                         "IMPUESTO) VALUES (?,'PROVEEDOR',?,'N','01')"));
        cliente.prepare(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,CALCPIBPR) "
                                       "VALUES (?,'CLIENTE',?,'N')"));
        for (int k = 0; lista && k < kPartes; ++k) {
            const QString numero = QString::number(k + 1).rightJustified(7, u'0');
            const QString cuit = QString::fromLatin1(cuitDe(qint64(k) * 1000));
            proveedor.addBindValue(numero);
            proveedor.addBindValue(cuit);
            cliente.addBindValue(numero);
            cliente.addBindValue(cuit);
            lista = proveedor.exec() && cliente.exec();
        }
        lista = lista && db.commit();
        lista = lista &&
                ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                                        "('SI15101','DEPOSITO 01')")) &&
                ConexionGestion->Execute(
                    QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,NOMCUENTA,TIPOCUENTA,CODMONEDA,"
                                   "IMPUTABLE) VALUES ('CAJA','CAJA','E','L','S')"));
        if (!lista)
            error = q.lastError().text() + ConexionGestion->ErrDescription();
        // The program's connections go to the company of the engine opened last: what a run wrote
        // is taken back through a connection of this company's own.
        base.configuro(propia);
        propia.MostrarErrores = false;
        if (lista && !propia.OpenDB()) {
            lista = false;
            error = propia.ErrDescription();
        }
    }
    // What a run wrote, taken back before the next; the statement that could not run, if any,
    // since a run over what an earlier one left measures another work or is refused.
    QString deshago()
    {
        for (const char *s : {"DELETE FROM REQITEMS", "DELETE FROM REQCABEZA",
                              "DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091RQ%'",
                              "DELETE FROM INVENTAR", "DELETE FROM AUDITA", "DELETE FROM MOVFDOSI",
                              "DELETE FROM MOVFDOSC", "DELETE FROM CLTESPERCEP",
                              "UPDATE PROVEEDO SET RETIVA='N', EXCLUSIONGAN=0, FECVTOEXG=NULL, "
                              "EXCLUSIONIVA=0, FECVTOEXI=NULL",
                              // The consolidator's import brings its articles in anew.
                              "DELETE FROM ARTICULO WHERE NUMERO LIKE 'T%'"})
            if (!propia.Execute(QString::fromLatin1(s)))
                return QString::fromLatin1(s) + QStringLiteral(": ") + propia.ErrDescription();
        return {};
    }
};

std::map<MotorDePrueba, std::unique_ptr<EmpresaLectores>> g_empresas;

// Runs the child for the file and reports its time and peak.
void midoHijo(benchmark::State &state, const char *lector, MotorDePrueba motor, const QString &ruta,
              qint64 lineas)
{
    EmpresaLectores *e = nullptr;
    if (!QByteArray(lector).startsWith("plano")) {
        if (const QString no = MotorNoPedido(motor); !no.isEmpty()) {
            state.SkipWithError(no.toUtf8().constData());
            return;
        }
        auto &empresa = g_empresas[motor];
        if (!empresa)
            empresa = std::make_unique<EmpresaLectores>(motor);
        if (!empresa->lista) {
            state.SkipWithError(empresa->error.toUtf8().constData());
            return;
        }
        e = empresa.get();
    }
    double pico = 0;
    for (auto _ : state) {
        if (e != nullptr) {
            if (const QString no = e->deshago(); !no.isEmpty()) {
                state.SkipWithError(
                    ("no se deshizo la corrida anterior: " + no).toUtf8().constData());
                return;
            }
        }
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--hijo"), QLatin1String(lector),
                 motor == MotorDePrueba::Postgres ? QStringLiteral("1") : QStringLiteral("0"),
                 e != nullptr ? e->base.archivoSqlite() : QString(), ruta});
        if (!p.waitForFinished(-1) || p.exitCode() != 0) {
            state.SkipWithError(("el lector falló: " + QString::number(p.exitCode()) + " " +
                                 QString::fromUtf8(p.readAllStandardError()).left(300))
                                    .toUtf8()
                                    .constData());
            return;
        }
        const QList<QByteArray> dicho = p.readAllStandardOutput().trimmed().split(' ');
        state.SetIterationTime(dicho.value(0).toDouble());
        pico = dicho.value(1).toDouble() / 1024;
    }
    state.counters["pico_MB"] = pico;
    state.counters["lineas"] = double(lineas);
    state.counters["MB_archivo"] = double(QFileInfo(ruta).size()) / (1 << 20);
}

const Generador kRequerimientos{"requerimientos", lineaRequerimiento, {}};

// Requisitions: 9,900 and 99,000 lines (range 1), both engines (range 0); the plain read of the
// same files; and a file of 400 MB whose last line is damaged, read through and refused.
void Requerimientos(benchmark::State &state)
{
    const qint64 lineas = state.range(1);
    midoHijo(state, "requerimientos",
             state.range(0) == 0 ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
             archivo(kRequerimientos, lineas, 0), lineas);
}
void RequerimientosPlano(benchmark::State &state)
{
    const qint64 lineas = state.range(0);
    midoHijo(state, "plano", MotorDePrueba::Sqlite, archivo(kRequerimientos, lineas, 0), lineas);
}
const QByteArray kLineaDanada = "D01,A000001,1,dos,,,,,\r\n";
void RequerimientosDanado(benchmark::State &state)
{
    const qint64 bytes = state.range(1) << 20;
    QString ruta = archivo(kRequerimientos, 0, bytes, kLineaDanada);
    const QString danado =
        QFileInfo(ruta).path() + QStringLiteral("/danado_") + QFileInfo(ruta).fileName();
    if (!QFile::exists(danado))
        QFile::rename(ruta, danado);
    midoHijo(state, "requerimientos",
             state.range(0) == 0 ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres, danado, 0);
}
void RequerimientosDanadoPlano(benchmark::State &state)
{
    const qint64 bytes = state.range(0) << 20;
    const QString ruta = QFileInfo(archivo(kRequerimientos, 0, bytes, kLineaDanada)).path() +
                         QStringLiteral("/danado_") +
                         QFileInfo(archivo(kRequerimientos, 0, bytes, kLineaDanada)).fileName();
    midoHijo(state, "plano", MotorDePrueba::Sqlite, ruta, 0);
}

void UnaVuelta(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

MotorDePrueba motorDe(const benchmark::State &state)
{
    return state.range(0) == 0 ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
}

const Generador kConteos{"conteos", lineaConteo, {}};
const Generador kRespuesta{"respuesta", lineaRespuesta, {}};
const Generador kRegimenes{"regimenes", lineaRegimen, {}};
const Generador kAgentes{"agentes", lineaAgente,
                         "CUIT;AGENTE DE RETENCION;FECHA ALTA;FECHA BAJA;INCISO\r\n"};
const Generador kGanancias{"ganancias", lineaGanancias, {}};
const Generador kExclusionIva{"exclusion_iva", registroExclusionIva, {}};
const Generador kCiudad{"ciudad", lineaCiudad, {}};
const Generador kProvincia{"provincia", lineaProvincia, {}};
const Generador kTransferencia{"transferencia", registroTransferencia, {}};

// A reader (range 0 the engine) on a file of range 1 megabytes (range 1 lines for the counts);
// its plain read has the size alone.
void Lector(benchmark::State &state, const Generador &g, const char *lector, bool porLineas,
            const QString &nombre = {})
{
    const qint64 tamano = state.range(1);
    QString ruta = porLineas ? archivo(g, tamano, 0) : archivo(g, 0, tamano << 20);
    if (!nombre.isEmpty()) {
        // The reader looks for the file by its name.
        const QString renombrado = QFileInfo(ruta).path() + QLatin1Char('/') +
                                   QString::number(tamano) + QLatin1Char('_') + nombre;
        if (!QFile::exists(renombrado))
            QFile::copy(ruta, renombrado);
        ruta = renombrado;
    }
    midoHijo(state, lector, motorDe(state), ruta, porLineas ? tamano : 0);
}
void Plano(benchmark::State &state, const Generador &g, bool porLineas)
{
    const qint64 tamano = state.range(0);
    const QString ruta = porLineas ? archivo(g, tamano, 0) : archivo(g, 0, tamano << 20);
    midoHijo(state, "plano", MotorDePrueba::Sqlite, ruta, porLineas ? tamano : 0);
}

// The consolidator's intermediate file of range 1 articles, made once per size in a folder of
// its own.
QString intermedia(qint64 articulos)
{
    const QString carpeta =
        carpetaArchivos().filePath(QStringLiteral("temporaria_%1").arg(articulos));
    const QString ruta = carpeta + QStringLiteral("/TMO7TMO7.MDB");
    if (QFile::exists(ruta))
        return ruta;
    QDir().mkpath(carpeta);
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("intermedia"));
        db.setDatabaseName(ruta);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE ARTICULO (NUMERO TEXT PRIMARY KEY, DESCRIP TEXT, "
                              "PRESCOMPRA TEXT, PRULTCPAML REAL, INVENTARIO TEXT)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO ARTICULO VALUES (?,?,'UN',?,'S')"));
        for (qint64 n = 0; n < articulos; ++n) {
            q.addBindValue(QStringLiteral("T%1").arg(n, 5, 10, QLatin1Char('0')));
            q.addBindValue(QStringLiteral("ARTICULO DE LA CONSOLIDACION %1 ").arg(n).repeated(4));
            q.addBindValue(double(n) / 8);
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("intermedia"));
    return ruta;
}

void Conteos(benchmark::State &state)
{
    Lector(state, kConteos, "conteos", true);
}
void ConteosPlano(benchmark::State &state)
{
    Plano(state, kConteos, true);
}
void Temporaria(benchmark::State &state)
{
    const QString ruta = intermedia(state.range(1));
    midoHijo(state, "temporaria", motorDe(state), ruta, state.range(1));
}
void TemporariaPlano(benchmark::State &state)
{
    // The plain read of the file's rows: one query, each row read and let go.
    const QString ruta = intermedia(state.range(0));
    midoHijo(state, "planoTemporaria", MotorDePrueba::Sqlite, ruta, state.range(0));
}

BENCHMARK(Conteos)
    ->ArgNames({"motor", "lineas"})
    ->ArgsProduct({{0, 1}, {10000, 100000}})
    ->Apply(UnaVuelta);
BENCHMARK(ConteosPlano)->ArgNames({"lineas"})->Arg(10000)->Arg(100000)->Apply(UnaVuelta);
BENCHMARK(Temporaria)
    ->ArgNames({"motor", "articulos"})
    ->ArgsProduct({{0, 1}, {5000, 50000}})
    ->Apply(UnaVuelta);
BENCHMARK(TemporariaPlano)->ArgNames({"articulos"})->Arg(5000)->Arg(50000)->Apply(UnaVuelta);
BENCHMARK(Requerimientos)
    ->ArgNames({"motor", "lineas"})
    ->ArgsProduct({{0, 1}, {9900, 99000}})
    ->Apply(UnaVuelta);
BENCHMARK(RequerimientosPlano)->ArgNames({"lineas"})->Arg(9900)->Arg(99000)->Apply(UnaVuelta);
BENCHMARK(RequerimientosDanado)
    ->ArgNames({"motor", "MB"})
    ->ArgsProduct({{0}, {40, 400}})
    ->Apply(UnaVuelta);
BENCHMARK(RequerimientosDanadoPlano)->ArgNames({"MB"})->Arg(40)->Arg(400)->Apply(UnaVuelta);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--hijo")
        return hijo(QCoreApplication::arguments().mid(2));
    // The tables the program's start registers, for the companies of the runs.
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    // The readers measured on files of 40 and 400 MB: the engines where the run writes what
    // depends on the engine, the file's name where the reader looks for it by its name.
    static const struct
    {
        const char *nombre;
        const Generador &generador;
        const char *lector;
        std::vector<int64_t> motores;
        QString archivo;
    } porMegabytes[] = {
        {"Respuesta", kRespuesta, "respuesta", {0}, {}},
        {"Regimenes", kRegimenes, "regimenes", {0, 1}, {}},
        {"Agentes", kAgentes, "agentes", {0, 1}, {}},
        {"Ganancias", kGanancias, "ganancias", {0}, {}},
        {"ExclusionIva", kExclusionIva, "exclusion_iva", {0}, {}},
        {"PadronCiudad", kCiudad, "ciudad", {0}, QStringLiteral("ARDJU.txt")},
        {"PadronProvincia", kProvincia, "provincia", {0}, {}},
        {"Transferencia", kTransferencia, "transferencia", {0}, QStringLiteral("FDSTRA.DAT")},
    };
    for (const auto &l : porMegabytes) {
        benchmark::RegisterBenchmark(l.nombre,
                                     [&l](benchmark::State &state) {
                                         Lector(state, l.generador, l.lector, false, l.archivo);
                                     })
            ->ArgNames({"motor", "MB"})
            ->ArgsProduct({l.motores, {40, 400}})
            ->Apply(UnaVuelta);
        benchmark::RegisterBenchmark(
            QByteArray(QByteArray(l.nombre) + "Plano").constData(),
            [&l](benchmark::State &state) { Plano(state, l.generador, false); })
            ->ArgNames({"MB"})
            ->Arg(40)
            ->Arg(400)
            ->Apply(UnaVuelta);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_empresas.clear();
    CierroConexionesDelPrograma();
    return 0;
}
