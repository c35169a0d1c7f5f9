// One workstation accepting customer vouchers as the customer movements window does: invoices
// of 121 of code FP for customer 0000001 on branch 0001, each numbered from the company's one
// numbering row before it is printed (a print run that prints nothing) and posted. It first
// takes up what an earlier run left pending, as the window does when it opens. The race test
// starts two at once on the same database.
// Given a statement's beginning as well, its invoices are of code FA, which does not print,
// numbered as the numbering dialog suggests them; once `cantidad` are posted it accepts one more
// and, when that one's run reaches such a statement, writes "detenido" and waits there for the
// test to end it. Given "preimpreso" after it, they are of code FP printed on pre-printed forms,
// whose number the dialog gives after the print.

#include "AceptacionCtaCte.h"
#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "NumeroCtaCteDePrueba.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || args.size() > 6) {
        QTextStream(stderr) << "uso: aceptador_ctacte_de_prueba sqlite|postgres archivo cantidad "
                               "[sentencia [preimpreso]]\n";
        return 2;
    }
    const bool sqlite = args[1] == QLatin1String("sqlite");
    if (!AbroEmpresaDeOtroProceso(sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    clsConexion &cn = *ConexionGestion;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    const bool preimpreso = args.size() == 6 && args[5] == QLatin1String("preimpreso");
    DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre =
        preimpreso ? QStringLiteral("N") : QStringLiteral("S");
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    PerfilUsuario = QStringLiteral("VENTAS");

    using namespace CtaCteClientes;
    AceptacionCtaCte::ReanudoPendientes();
    const int cantidad = args[3].toInt();
    const bool aMano = args.size() >= 5;
    DialogosAceptacion dialogos;
    if (aMano)
        dialogos.PidoNumero = [](const SesionCtaCteClientes &s, const Cabecera &c, int) {
            return NumeroCtaCteDelContador(s, c);
        };
    for (int i = 0; i < cantidad + (aMano ? 1 : 0); ++i) {
        if (i == cantidad) {
            const QString alto = args[4];
            cn.setInterceptor([alto](const QString &sentencia) -> std::optional<QSqlError> {
                if (sentencia.startsWith(alto)) {
                    QTextStream(stdout) << "detenido" << Qt::endl;
                    std::getchar();
                }
                return std::nullopt;
            });
        }
        SesionCtaCteClientes s;
        Cabecera c;
        s.ModoOperacion = QStringLiteral("N");
        s.CamposLimpio(c);
        c.cliente = QStringLiteral("0000001");
        c.codigo = aMano && !preimpreso ? QStringLiteral("FA") : QStringLiteral("FP");
        c.sucursal = QStringLiteral("0001");
        c.vendedor = QStringLiteral("007");
        if (!s.Continuar(c).aceptada)
            return 4;
        c.operacion.clear();
        c.Habilito(QStringLiteral("COMOperacion"), false);
        c.cotizacion = s.importes.cotizacion = 0;
        s.importes.ml = {};
        s.importes.me = {};
        s.importes.ml[kGravado] = 100;
        s.importes.ml[kIva] = 21;
        s.importes.ml[kTotal] = 121;
        s.importes.comprobanteLeido = true;
        AceptacionCtaCte a(s, dialogos, {});
        if (a.Acepto(c) != FinAceptacion::Registrada) {
            QTextStream(stderr) << "no se registró el comprobante " << i + 1 << ": "
                                << cn.ErrDescription() << '\n';
            return 5;
        }
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
