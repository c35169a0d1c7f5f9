// The authorisation of electronic vouchers against the double of the tax authority's services,
// on SQLite: a thousand vouchers authorised by the program (log row, envelope, post, answer read,
// answer flushed to its file, row written) beside bare posts of the same bodies to the same
// double in the same run, so that the ratio is what the program adds to the exchange itself.

#include "AFIPWSAutorizacion.h"
#include "AFIPWSTicket.h"
#include "AFIPWSTransporte.h"
#include "BaseDePrueba.h"
#include "ClsCtacliWSFE.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "InformeDeMedianas.h"
#include "ServidorSoapAfip.h"
#include "TablasAfipWs.h"
#include "TablasComunes.h"

#include <QApplication>

#include <cstdio>

namespace {

// Both benchmarks loop over this same count in each iteration, so their times compare directly and
// main can turn either one into vouchers per second.
constexpr int kComprobantes = 1000;

ServidorAfip *g_servidor = nullptr;
// Shared by both benchmarks and never reset, so no voucher number repeats within a run, whichever
// benchmark asks for it.
int g_numero = 0;

// Each call takes the next number: the first gives NroReal 000200000001, four fixed digits and the
// counter padded to eight. The amounts have to agree with each other: 1000 taxed plus 210 of IVA
// makes the 1210 total.
ClsCtacliWSFE comprobante()
{
    ClsCtacliWSFE r;
    r.CODIGO = QStringLiteral("FC");
    r.CodigoAFIP = QStringLiteral("01");
    r.NroReal = QStringLiteral("0002") + QString::number(++g_numero).rightJustified(8, u'0');
    r.Cuit = QStringLiteral("20-12345678-6");
    r.FECEMISION = QDate::currentDate();
    r.FECVENC = QDate::currentDate();
    r.GRAVT1ML = 1000;
    r.IVAT1ML = 210;
    r.TOTALML = 1210;
    return r;
}

void Autorizaciones(benchmark::State &state)
{
    for (auto _ : state) {
        for (int i = 0; i < kComprobantes; ++i) {
            ClsCtacliWSFE r = comprobante();
            if (!AFIPWS::SolicitoCAE(r)) {
                state.SkipWithError("una autorización falló");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kComprobantes);
}

// The envelope is built inside the timed loop too, so its cost counts in the floor as well as the
// post. Only the sending is checked here; the answer's content is not looked at.
void PostsDesnudos(benchmark::State &state)
{
    const QString direccion = AFIPWS::Direccion(AFIPWS::Servicio::Wsfe, QStringLiteral("T"));
    const QString accion =
        AFIPWS::EspacioNombres(AFIPWS::Servicio::Wsfe) + QStringLiteral("FEAutRequest");
    for (auto _ : state) {
        for (int i = 0; i < kComprobantes; ++i) {
            // Must come before the envelope, because it advances g_numero, from which the
            // identifier is made: voucher 1001 goes out as 900001001.
            const ClsCtacliWSFE r = comprobante();
            const AFIPWS::Ticket &t = AFIPWS::TicketEnMemoria();
            // Identifiers of their own, far from the program's rows.
            const QString sobre =
                AFIPWS::SobreSolicitudCAE(r, 900000000 + g_numero, t.token, t.sign);
            if (!AFIPWS::Envio(direccion, accion, sobre).enviado) {
                state.SkipWithError("un envío falló");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kComprobantes);
}

} // namespace

BENCHMARK(Autorizaciones)->Apply(TresCorridasEnMilisegundos);
BENCHMARK(PostsDesnudos)->Apply(TresCorridasEnMilisegundos);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InicioIntercalado(argc, argv);
    // The tables are registered before the company is opened, since it is created with those the
    // program has registered.
    TablasComunes::Registro();
    TablasAfipWs::Registro();
    BaseDePrueba base(MotorDePrueba::Sqlite);
    QString error;
    if (!AbroEmpresaDelMotor(base, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    DialogosDePrueba dialogos;
    ServidorAfip servidor(base.carpeta());
    servidor.apunto(30);
    g_servidor = &servidor;
    DatosGenerales.Cuit = QStringLiteral("30-71234567-1");
    DatosGenerales.DecimalImporte = 2;
    // The same mode that PostsDesnudos passes for its address, so both benchmarks post to the same
    // place.
    DatosGenerales.WSModo = QStringLiteral("T");
    DatosGenerales.PrestacionServiciosFE = QStringLiteral("N");
    DatosGenerales.WSCertificado = ServidorAfip::certificados().firmaP12;
    DatosGenerales.WSCertificadoPassword = QLatin1String(ServidorAfip::kClaveFirma);
    // Done once, after the settings above and before any timing: PostsDesnudos takes the token and
    // sign from memory, and the cost of getting them stays out of the figures.
    if (!AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe"))) {
        std::fprintf(stderr, "no se obtuvo el ticket de acceso\n");
        return 1;
    }
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // A run filtered to one benchmark has no ratio to print; without this check, operator[] would
    // add a zero time and the divisions would use it.
    if (informe.tiempos.count("Autorizaciones") && informe.tiempos.count("PostsDesnudos")) {
        const double propio = informe.tiempos["Autorizaciones"];
        const double plano = informe.tiempos["PostsDesnudos"];
        // Times are milliseconds per thousand vouchers: 2000 ms prints as 500/s, and against 1000
        // ms of bare posts the ratio is 2.00.
        std::printf("\n%d autorizaciones: %.0f/s; los mismos envíos desnudos: %.0f/s; la "
                    "autorización cuesta %.2f veces el envío\n",
                    kComprobantes, kComprobantes * 1000.0 / propio, kComprobantes * 1000.0 / plano,
                    propio / plano);
    }
    // Closed here because base, which holds the database, is destroyed only when main returns.
    ConstantesInicio::CierroConexiones();
    return 0;
}
