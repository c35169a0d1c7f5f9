// One workstation acting on the payment orders of a test company as fast as it can, for the
// tests that start two of them at once. "aprobar": as the user given, with the barred options
// given, approves and disapproves one order at random, reading the order back after each
// action, and fails when it ever finds a level given above one cleared. "numerar": takes order
// numbers of the row of "PT" and the branch given as the number dialog does, printing each.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "EstadoOrdenPago.h"
#include "NumeracionOrdenPago.h"
#include "OrdenesTransitorias.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

// Reads the order's row afresh and answers an empty text when its levels agree with each other.
// Any other text describes what is wrong, and main prints it after the code of the action that led
// there.
QString estadoDeLaOrden(clsConexion &cn, const QString &proveedor, const QString &numero)
{
    Recordset f = LecturaDe(cn,
                            QStringLiteral("SELECT USRAUTORIZO1,USRAUTORIZO2,USRAUTORIZO,"
                                           "AUTORIZADA FROM OPCABEZA WHERE PROVEEDOR=? AND "
                                           "NUMERO=?"),
                            {proveedor, numero});
    // A read that fails and an order that has no row give the same text, so either one ends the
    // run with code 5 instead of passing for an order in good state.
    if (!f.Abierto() || f.Eof())
        return QStringLiteral("sin fila");
    // A level counts as given when its user column holds something besides blanks. The third level
    // is the column without a number, USRAUTORIZO.
    const bool n1 = !f.Texto(QStringLiteral("USRAUTORIZO1")).trimmed().isEmpty();
    const bool n2 = !f.Texto(QStringLiteral("USRAUTORIZO2")).trimmed().isEmpty();
    const bool n3 = !f.Texto(QStringLiteral("USRAUTORIZO")).trimmed().isEmpty();
    const QString autorizada = f.Texto(QStringLiteral("AUTORIZADA")).trimmed();
    // Level 2 needs level 1, level 3 needs level 2, and AUTORIZADA must be S exactly when level 3
    // is given. With users in the first and third columns only and AUTORIZADA at S, the text is
    // "niveles 101 autorizada S".
    if ((n2 && !n1) || (n3 && !n2) || (n3 != (autorizada == u"S")))
        return QStringLiteral("niveles %1%2%3 autorizada %4")
            .arg(int(n1))
            .arg(int(n2))
            .arg(int(n3))
            .arg(autorizada);
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Qt gives the arguments only once the application object exists. The seven counted below are
    // the program's name and its six parameters.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 7) {
        QTextStream(stderr) << "uso: puesto_orden_pago sqlite|postgres archivo aprobar|numerar "
                               "usuario|sucursal opciones|- cantidad\n";
        return 2;
    }
    const MotorDePrueba motor =
        args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    ConfiguroConexionDePrueba(cn, motor, args[2]);
    cn.MostrarErrores = false;
    cn.ClaseServidora = true;
    if (!cn.OpenDB())
        return 3;
    RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
    DialogosDePrueba dialogos;
    QTextStream salida(stdout);
    const int cantidad = args[6].toInt();
    // Both loops stop as soon as this leaves 0: 4 is an action or a proposal that failed, 5 an
    // order whose levels disagree, 6 a number of zero. Before them, 2 is wrong usage and 3 a
    // company that did not open.
    int codigoSalida = 0;
    if (args[3] == u"aprobar") {
        EstadoOrdenPago estado;
        estado.Usuario = args[4];
        estado.OpcionesUsuario = args[5];
        const QString proveedor = QStringLiteral("0000009");
        const QString numero = QStringLiteral("000100000001");
        const char *const codigos[] = {"I", "7", "9", "6", "8", "10"};
        for (int i = 0; i < cantidad && codigoSalida == 0; ++i) {
            // The bound of 6 is the length of codigos and has to change with it.
            const QString codigo =
                QString::fromLatin1(codigos[QRandomGenerator::global()->bounded(6)]);
            dialogos.respondo(Dialogos::Respuesta::Si);
            const auto r = OrdenesTransitorias::Apruebo(codigo, proveedor, numero, estado);
            dialogos.sinRespuestas();
            if (r == OrdenesTransitorias::Resultado::Fallo) {
                QTextStream(stderr) << "falló " << codigo << ": " << cn.ErrDescription() << '\n';
                codigoSalida = 4;
            } else if (const QString mal = estadoDeLaOrden(cn, proveedor, numero); !mal.isEmpty()) {
                QTextStream(stderr) << "tras " << codigo << ": " << mal << '\n';
                codigoSalida = 5;
            } else if (r == OrdenesTransitorias::Resultado::Hecho) {
                // An outcome that is neither a failure nor done is not printed and does not end
                // the run, as long as the order read back is consistent.
                salida << codigo << '\n';
            }
        }
    } else {
        // Here args[4] is the branch, not a user, and the options in args[5] are not read.
        for (int i = 0; i < cantidad && codigoSalida == 0; ++i) {
            NumeracionSugerida::Sugerencia s;
            if (!NumeracionOrdenPago::Propongo(QStringLiteral("PT"), args[4], 1, s)) {
                codigoSalida = 4;
                break;
            }
            QString numero;
            // The same suggestion is offered until it is accepted or the number turns out to be
            // zero; any other answer goes round again, since the other workstation may be taking
            // numbers of the same row.
            for (;;) {
                const auto a =
                    NumeracionOrdenPago::Acepto(s, QStringLiteral("PT"), 1, s.numero, numero);
                if (a == NumeracionOrdenPago::Aceptacion::Aceptada)
                    break;
                if (a == NumeracionOrdenPago::Aceptacion::NumeroCero) {
                    codigoSalida = 6;
                    break;
                }
            }
            salida << numero << '\n';
        }
    }
    ConstantesInicio::CierroConexiones();
    return codigoSalida;
}
