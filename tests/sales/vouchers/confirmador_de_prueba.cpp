// One workstation accepting invoices as the invoice window does, each numbered from the one
// numbering row of the company before it is printed (a print that prints nothing) and posted: it
// first takes up what an earlier run of it left pending, as the window does when it opens. It
// writes a line before each invoice it takes up. The race test starts two at once; the crash test
// kills it at random and starts it again. With --retengo it takes one voucher's number, fails its
// print and holds it, as an open window does, until its standard input ends (or it is killed). With
// --electronica carpeta certificado clave it accepts electronic invoices, authorised by the tests'
// double of the tax authority, until the company holds that many: a voucher whose authorisation
// went unanswered is accepted again, as the user would, and one refused goes back with its number.
// A last --mostrador makes them the counter window's vouchers: cash sales whose payment tab was
// left empty, so that the cash takes the total, posted with their fund movement.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "ConfirmacionFactura.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "FacturaDePrueba.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const bool mostrador = args.size() > 4 && args.last() == QLatin1String("--mostrador");
    if (mostrador)
        args.removeLast();
    const auto variante =
        mostrador ? SesionFacturacion::Variante::Mostrador : SesionFacturacion::Variante::Mayorista;
    const bool retengo = args.size() == 5 && args[4] == QLatin1String("--retengo");
    const bool electronica = args.size() == 8 && args[4] == QLatin1String("--electronica");
    if (args.size() != 4 && !electronica &&
        !(args.size() == 5 && (args[4] == QLatin1String("--total") || retengo))) {
        QTextStream(stderr) << "uso: confirmador_de_prueba sqlite|postgres archivo cantidad "
                               "[--total|--retengo|--electronica carpeta certificado clave] "
                               "[--mostrador]\n";
        return 2;
    }
    // With --total it accepts until the company holds that many vouchers, those it took up
    // counted.
    const bool total = (args.size() == 5 && !retengo) || electronica;
    const bool sqlite = args[1] == QLatin1String("sqlite");
    if (!AbroEmpresaDeOtroProceso(sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    clsConexion &cn = *ConexionGestion;
    FacturaDePrueba::DatosGeneralesDelPuesto();
    ControlDeClaves = true;
    if (electronica) {
        DirectorioEmpresaActual = args[5];
        DatosGenerales.UsarWS = QStringLiteral("S");
        DatosGenerales.Cuit = QStringLiteral("30-71234567-1");
        DatosGenerales.WSModo = QStringLiteral("T");
        DatosGenerales.WSCambioHorario = 0;
        DatosGenerales.PrestacionServiciosFE = QStringLiteral("N");
        DatosGenerales.WSCertificado = args[6];
        DatosGenerales.WSCertificadoPassword = args[7];
    }

    if (retengo) {
        SesionFacturacion::ServiciosImpresionFactura falla;
        falla.Imprimo = [](SesionFacturacion::DatosPosteo &) {
            return SesionFacturacion::ResultadoImpresion{false, {}, {}, {}};
        };
        SesionFacturacion::ConfirmacionFactura retenida(falla, {});
        SesionFacturacion::DatosPosteo d =
            FacturaDePrueba::FacturaSinNumero(QStringLiteral("CARRERA"));
        if (retenida.Confirmo(d) != SesionFacturacion::FinConfirmacion::Retenida)
            return 5;
        std::cout << "retenido" << std::endl;
        std::string linea;
        std::getline(std::cin, linea);
        return 0;
    }
    SesionFacturacion::ConfirmacionFactura::ReanudoPendientes({}, {}, variante);
    const int cantidad = args[3].toInt();
    SesionFacturacion::ConfirmacionFactura confirmacion({}, {}, variante);
    const auto hechas = [&cn] {
        Recordset rst;
        cn.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM ITCABEZA"), rst, 3, 2);
        return rst.Fields(QStringLiteral("N")).toInt();
    };
    for (int i = total ? hechas() : 0; i < cantidad; i = total ? hechas() : i + 1) {
        // A line before each invoice, so that the crash tests can kill the run in its middle
        // however fast the machine runs it.
        std::fputs("factura\n", stdout);
        std::fflush(stdout);
        SesionFacturacion::DatosPosteo d =
            FacturaDePrueba::FacturaSinNumero(QStringLiteral("CARRERA"));
        if (electronica) {
            // A price of its own tells each voucher's request from the others'.
            d.totales.TotalComprobante = 0;
            FacturaDePrueba::Linea(d, 0, QStringLiteral("CARRERA"), 2,
                                   QRandomGenerator::global()->bounded(100, 100000) / 100.0);
            d.comprobante.comprobanteElectronico = true;
            d.cliente.cuit = QStringLiteral("20-12345678-6");
            // Unanswered, it is held and the next Accept asks again; refused, the next voucher
            // takes its number.
            confirmacion.Confirmo(d);
            continue;
        }
        if (mostrador) {
            d.comprobante.variante = variante;
            d.condicion.ingresaFormaPago = d.condicion.saldoCero = QStringLiteral("S");
            d.cobro.tab.cotizacion = d.cabecera.cotizacion;
        }
        if (confirmacion.Confirmo(d) != SesionFacturacion::FinConfirmacion::Registrada) {
            QTextStream(stderr) << "no se registró la factura " << i + 1 << ": "
                                << cn.ErrDescription() << '\n';
            return 4;
        }
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
