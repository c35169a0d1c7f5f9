// One workstation writing a bank's payment files on a test company, for the tests that kill it
// inside the run or run two of it at once: "soporte_bancos_de_prueba sqlite|postgres archivo
// etapa", the files into the folder named by the environment's TMOX_CARPETA_BANCOS, the bank
// named by TMOX_BANCO (Banco Galicia when unset). At stage n it stops after the n-th payment line
// written, saying "RETENIDA", and goes on when a line is typed; it says "HECHO" once the files are
// named (exit 0), and ends with 5 when it found nothing to send and 4, after the messages it was
// shown, when it was refused.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "RegistroListado.h"
#include "ResumenArchivos.h"
#include "RutinasImpresionListado.h"
#include "SoporteAbnAmro.h"
#include "SoporteBancoPatagonia.h"
#include "SoporteCitibank.h"
#include "SoporteFrances.h"
#include "SoporteGalicia.h"
#include "SoporteHSBC.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTextStream>

using SoporteBancos::Resultado;

namespace {

Resultado genero(const QString &banco, const SoporteBancos::Pedido &p, RegistroListado &r,
                 const std::function<bool()> &cancelacion)
{
    if (banco == QLatin1String("hsbc")) {
        ResumenArchivos resumen;
        return SoporteHSBC::Genero(p, {QStringLiteral("0123456789"), {}, false, false}, r,
                                   cancelacion, resumen);
    }
    if (banco == QLatin1String("citibank"))
        return SoporteCitibank::Genero(p, {QStringLiteral("12345")}, r, cancelacion);
    if (banco == QLatin1String("patagonia"))
        return SoporteBancoPatagonia::Genero(p,
                                             {QStringLiteral("1234567"), QStringLiteral("7654321"),
                                              QStringLiteral("999"), true, false, true},
                                             r, cancelacion);
    if (banco == QLatin1String("abnamro"))
        return SoporteAbnAmro::Genero(p, QStringLiteral("SUC001"), r, cancelacion);
    const SoporteFrances::Parametros frances{QStringLiteral("1"), QStringLiteral("123456789"),
                                             QStringLiteral("7"), QStringLiteral("1"),
                                             QStringLiteral("AB123")};
    if (banco == QLatin1String("siete"))
        return SoporteFrances::GeneroSistema7(p, frances, r, cancelacion);
    if (banco == QLatin1String("sieteplus"))
        return SoporteFrances::GeneroSistema7Plus(p, frances, r, cancelacion);
    if (banco == QLatin1String("cash"))
        return SoporteFrances::GeneroCash(p, frances, r, cancelacion);
    return SoporteGalicia::Genero(p,
                                  {QStringLiteral("98765"), QStringLiteral("XY"),
                                   QStringLiteral("42"), QStringLiteral("0070999030004012345678"),
                                   QStringLiteral("1"), false},
                                  r, cancelacion);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString carpeta = qEnvironmentVariable("TMOX_CARPETA_BANCOS");
    if (args.size() != 4 || carpeta.isEmpty()) {
        QTextStream(stderr) << "uso: TMOX_CARPETA_BANCOS=<carpeta> [TMOX_BANCO=<banco>] "
                               "soporte_bancos_de_prueba sqlite|postgres archivo etapa\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    const int etapa = args[3].toInt();
    QTextStream salida(stdout);
    DialogosDePrueba dialogos;
    int pasos = 0;
    SoporteBancos::Pedido p;
    p.titulo = QStringLiteral("Generación de Soporte para Bancos");
    p.cuenta = QStringLiteral("BCO1");
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.codigos = {QStringLiteral("CP"), QStringLiteral("CD")};
    p.fecha = QDate(2026, 3, 10);
    p.hora = QTime(10, 15, 0);
    p.carpeta = carpeta;
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = QDir(carpeta).filePath(QStringLiteral("listado.txt"));
    RutinasImpresion::AbroListado(r);
    const Resultado resultado = genero(qEnvironmentVariable("TMOX_BANCO"), p, r, [&] {
        if (++pasos == etapa) {
            salida << "RETENIDA" << Qt::endl;
            QTextStream(stdin).readLine();
        }
        return false;
    });
    if (resultado == Resultado::SinPagos)
        return 5;
    if (resultado != Resultado::Hecho) {
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            salida << m.texto << Qt::endl;
        return 4;
    }
    salida << "HECHO" << Qt::endl;
    return 0;
}
