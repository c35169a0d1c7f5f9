// One workstation issuing the requests for quotation of a test company's May 2026 lines as
// buyer COMPRAS, for the test that starts two of them at once: it prints the number of each
// request it stamped, one a line, with the count of its lines after a colon.
// puesto_pedidos_cotizacion sqlite|postgres archivo

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmisionPedidosCotizacion.h"
#include "PerfilUsuario.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "uso: puesto_pedidos_cotizacion sqlite|postgres archivo\n";
        return 2;
    }
    const MotorDePrueba motor =
        args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
    if (!AbroEmpresaDeOtroProceso(motor, args[2]))
        return 3;
    PerfilUsuario = QStringLiteral("COMPRAS");
    DialogosDePrueba dialogos;
    QTextStream salida(stdout);
    PedidosCotizacion::Emision e;
    e.desde = {2026, 5, 1};
    e.hasta = {2026, 5, 31};
    e.usuario = PerfilUsuario;
    PedidosCotizacion::EmitoPedidos(e, {}, [&salida](const PedidosCotizacion::PedidoCotizacion &p) {
        std::size_t lineas = 0;
        for (const PedidosCotizacion::LineaPedido &l : p.lineas)
            lineas += l.lineas.size();
        salida << p.numero << ':' << lineas << Qt::endl;
        return true;
    });
    ConstantesInicio::CierroConexiones();
    return 0;
}
