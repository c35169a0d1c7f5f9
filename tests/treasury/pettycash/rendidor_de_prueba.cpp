// One workstation accepting petty-cash renderings in a test company, for the test that kills it
// meanwhile: "rendidor_de_prueba sqlite|postgres archivo cantidad". Each rendering gets its
// provisional header, then three lines paying supplier vouchers of S1 from cash K, accepted
// whole; the number of renderings accepted is said after each, "RENDIDAS" at the end.

#include "BaseDePrueba.h"
#include "CabeceraFondoFijo.h"
#include "ClsMovfdosc.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "LineaFondoFijo.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

namespace {

// Enters and accepts rendering n, giving false at the first step refused.
bool rindo(int n, const FondoFijo::Contexto &contexto)
{
    FondoFijo::Rendicion r;
    // The number comes from n, so rendering 0 is 00001000 and rendering 12 is 00001012. A second
    // run on the same company would meet keys already taken and be refused.
    r.clave = {QDate(2026, 3, 10), QStringLiteral("RF"), QStringLiteral("0001"),
               QString::number(1000 + n).rightJustified(8, QLatin1Char('0')), QStringLiteral("F")};
    // No proposed number is passed, so the counter stays where it was.
    if (FondoFijo::Continuo(r.clave, {}) != FondoFijo::Continuacion::Grabada)
        return false;
    r.texto = QStringLiteral("Rendicion %1").arg(n);
    r.contrapartida.cuenta = QStringLiteral("K");
    r.contrapartida.tipoCuenta = QStringLiteral("E");
    for (int k = 0; k < 3; ++k) {
        FondoFijo::Linea l;
        l.cuenta = QStringLiteral("G");
        // The three nets are 100, 101 and 102, and their VAT at 21 % is 21, 21.21 and 21.42.
        l.ml[0] = l.ml[1] = 100 + k;
        l.ml[3] = FondoFijo::RedondeoML(l.ml[1] * 0.21);
        l.genera = true;
        l.proveedor = QStringLiteral("S1");
        l.codigo = QStringLiteral("FA");
        l.letra = QStringLiteral("A");
        l.sucursal = QStringLiteral("0003");
        // No voucher is paid twice: rendering 0 takes numbers 1 to 3 and rendering 1 takes 4 to 6.
        l.numero = QString::number(n * 3 + k + 1).rightJustified(8, QLatin1Char('0'));
        l.real = l.numero;
        l.emision = r.clave.fecha;
        l.tasa1 = QStringLiteral("1");
        const int fila = r.renglones.Agrego();
        FondoFijo::PoneCampos(l, r.renglones[fila], fila, true, contexto.tasas);
    }
    // Reads back the provisional header stored by Continuo; if it is not found, nothing is
    // accepted.
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    return cabeza.Leer(r.clave.fecha, r.clave.codigo, r.clave.casa, r.clave.numero,
                       r.clave.letra) &&
           FondoFijo::Acepto(r, cabeza, contexto) == FondoFijo::Aceptacion::Aceptada;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program name counts as the first of the four.
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: rendidor_de_prueba sqlite|postgres archivo cantidad\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    // Closes the connections on every return from here on, also when a rendering is refused.
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    DialogosDePrueba dialogos;
    const FondoFijo::Contexto contexto{QStringLiteral("ZC"), FondoFijo::CargoTasas()};
    QTextStream salida(stdout);
    // Text that is not a number gives 0, and the run then ends at once with no renderings.
    const int cantidad = args[3].toInt();
    for (int n = 0; n < cantidad; ++n) {
        if (!rindo(n, contexto))
            return 4;
        // Qt::endl also flushes, so the count reaches the reader before the next rendering begins
        // and is not lost in a buffer if the process is killed.
        salida << n + 1 << Qt::endl;
    }
    salida << "RENDIDAS" << Qt::endl;
    return 0;
}
