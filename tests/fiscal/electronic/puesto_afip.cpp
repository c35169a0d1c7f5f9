// One workstation of the company asking the double of the tax authority for the authorisation
// of one voucher (or, with "ticket", only for its login ticket; with "consulta", the last
// voucher number) and printing the code it got, and at its end the peak of its resident memory
// ("PICO" and kilobytes): the recovery tests kill it mid-way and start it again, two of them
// share one login, and the hostile services' tests bound what it takes.

#include "AFIPWSAutorizacion.h"
#include "AFIPWSConsultas.h"
#include "AFIPWSTicket.h"
#include "BaseDePrueba.h"
#include "ClsCtacliWSFE.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "ServidorSoapAfip.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {
// What the workstation was asked for; the exit code.
int pedido(QTextStream &salida);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        QTextStream(stderr) << "uso: puesto_afip sqlite|postgres archivo carpeta certificado "
                               "cae|ticket|consulta\n";
        return 2;
    }
    ConstantesInicio::CreoConexiones();
    // The connections close before the database driver goes at the program's end.
    struct Cierre
    {
        ~Cierre() { ConstantesInicio::CierroConexiones(); }
    } cierre;
    clsConexion &cn = *ConexionGestion;
    ConfiguroConexionDePrueba(
        cn, args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
        args[2]);
    cn.MostrarErrores = false;
    cn.ClaseServidora = true;
    cn.AppUserLoggin = QStringLiteral("PUESTO2");
    if (!cn.OpenDB())
        return 3;
    RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    DirectorioEmpresaActual = args[3];
    DatosGenerales.Cuit = QStringLiteral("30-71234567-1");
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.WSModo = QStringLiteral("T");
    DatosGenerales.PrestacionServiciosFE = QStringLiteral("N");
    DatosGenerales.WSCertificado = args[4];
    DatosGenerales.WSCertificadoPassword = QLatin1String(ServidorAfip::kClaveFirma);
    QTextStream salida(stdout);
    if (args[1] == QLatin1String("postgres")) {
        // The server's process of this workstation, which the tests end with it.
        Recordset rst;
        if (cn.OpenRecordset(QStringLiteral("SELECT PG_BACKEND_PID()"), rst, 3, 2))
            salida << "PID " << rst.Fields(0).toString() << "\n";
        salida.flush();
    }
    const int resultado = pedido(salida);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    salida << "PICO " << uso.ru_maxrss << "\n";
    salida.flush();
    // Its work done and said, the workstation ends there, without the libraries' teardown at
    // the program's end: the network's thread that carried its request may still be ending,
    // and now and then the two freed that thread's memory twice (an abort, once in some
    // dozens of runs).
    ConstantesInicio::CierroConexiones();
    std::fflush(nullptr);
    std::_Exit(resultado);
}

namespace {

int pedido(QTextStream &salida)
{
    const QString que = QCoreApplication::arguments().at(5);
    if (que == QLatin1String("ticket")) {
        if (!AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")))
            return 1;
        salida << "TICKET " << AFIPWS::TicketEnMemoria().uniqueId << "\n";
        return 0;
    }
    if (que == QLatin1String("consulta")) {
        QString numero;
        if (!AFIPWS::UltimoComprobante(QStringLiteral("0002"), QStringLiteral("01"), false, numero))
            return 1;
        salida << "NUMERO " << numero << "\n";
        return 0;
    }
    // As the company's opening does, then the voucher the window would ask for.
    salida << "RECUPERADAS " << AFIPWS::RecuperoPendientes() << "\n";
    salida.flush();
    ClsCtacliWSFE r;
    r.CODIGO = QStringLiteral("FC");
    r.CodigoAFIP = QStringLiteral("01");
    r.NroReal = QStringLiteral("000200000125");
    r.Cuit = QStringLiteral("20-12345678-6");
    r.FECEMISION = QDate::currentDate();
    r.FECVENC = QDate::currentDate();
    r.GRAVT1ML = 1000;
    r.IVAT1ML = 210;
    r.TOTALML = 1210;
    if (!AFIPWS::SolicitoCAE(r))
        return 1;
    salida << "CAE " << r.Cai << "\n";
    return 0;
}

} // namespace
