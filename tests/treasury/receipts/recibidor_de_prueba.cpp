// One workstation confirming receipts as the receipt window does, each numbered from the one
// numbering row of the receipts and paying 1,00 of one of the customer's ten invoices in cash,
// the invoice taken in turn, loaded with its balance as it stands just before. The race test
// starts two at once on one company. It writes how many receipts it posted and how many were
// not: the invoice had no balance left, or the other workstation collected it after it was
// loaded.
// Given a statement's beginning as well, it then confirms one receipt more and, when that
// receipt's run reaches such a statement, writes "detenido" and waits there for the test to end
// it. With --total instead it first takes up the receipt an earlier run of it left pending, as the
// window does when it opens, and confirms receipts until the company holds that many, writing a
// line before each, for the tests that kill it or its database in the middle.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "ReciboDePrueba.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 && args.size() != 5) {
        QTextStream(stderr)
            << "uso: recibidor_de_prueba sqlite|postgres archivo cantidad [sentencia|--total]\n";
        return 2;
    }
    const bool total = args.size() == 5 && args[4] == QLatin1String("--total");
    const bool sqlite = args[1] == QLatin1String("sqlite");
    if (!AbroEmpresaDeOtroProceso(sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales = {};
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
    RutinasSarvel::AjustoDatosGenerales(DatosGenerales);

    ConfirmacionDeRecibo::Servicios servicios;
    servicios.PidoNumero = ReciboDePrueba::NumeroSugerido;
    ConfirmacionDeRecibo::ConfirmacionRecibo confirmacion(servicios);
    int registrados = 0, detenidos = 0;
    const int cantidad = args[3].toInt();
    // The receipts posted and not voided, those the run left pending taken up counted.
    const auto hechos = [] {
        Recordset rst;
        Gestion().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM CTACLICOMP WHERE "
                                               "CODIGO='RC' AND FECANULACION IS NULL"),
                                rst, 3, 2);
        return rst.Fields(QStringLiteral("N")).toInt();
    };
    if (total)
        confirmacion.Reanudo(QStringLiteral("Recibos"));
    for (int i = total ? hechos() : 0; i < cantidad + (args.size() == 5 && !total ? 1 : 0);
         i = total ? hechos() : i + 1) {
        if (total) {
            std::fputs("recibo\n", stdout);
            std::fflush(stdout);
        }
        if (i == cantidad) {
            const QString alto = args[4];
            Gestion().setInterceptor([alto](const QString &sentencia) -> std::optional<QSqlError> {
                if (sentencia.startsWith(alto)) {
                    QTextStream(stdout) << "detenido" << Qt::endl;
                    std::getchar();
                }
                return std::nullopt;
            });
        }
        bool leido = false;
        ReciboAceptado r = ReciboDePrueba::Recibo(QStringLiteral("RC"), leido);
        if (!leido) {
            QTextStream(stderr) << "no se leyó el cliente o el código del recibo\n";
            return 4;
        }
        ReciboDePrueba::Aplico(
            r, 0, QStringLiteral("00010000%1").arg(i % 10 + 100, 4, 10, QLatin1Char('0')), "1,00");
        // An invoice paid whole is not offered to collect, as the window's list offers none.
        if (RutinasGenerales::ConviertoNumero(
                r.sesion.MatrizDatosComprobantes(0, SesionRecibo::DSaldoML)) <= 0) {
            ++detenidos;
            continue;
        }
        r.efectivo.localML = 1;
        ConfirmacionDeRecibo::Fin fin = confirmacion.Confirmo(r);
        // A posting the other workstation kept waiting too long is posted by the next Accept,
        // as the user would press it.
        for (int vez = 0; fin == ConfirmacionDeRecibo::Fin::Retenido && vez < 20; ++vez)
            fin = confirmacion.Confirmo(r);
        switch (fin) {
        case ConfirmacionDeRecibo::Fin::Registrado:
            ++registrados;
            break;
        case ConfirmacionDeRecibo::Fin::Detenido:
            ++detenidos;
            break;
        case ConfirmacionDeRecibo::Fin::Retenido:
            QTextStream(stderr) << "el recibo " << i + 1
                                << " quedó sin registrar: " << Gestion().ErrDescription() << '\n';
            return 5;
        }
    }
    QTextStream(stdout) << registrados << ' ' << detenidos << '\n';
    ConstantesInicio::CierroConexiones();
    return 0;
}
