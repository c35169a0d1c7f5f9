// One workstation receiving import orders, for the tests that kill it or run two at once. With
// "campania N" it first posts what an earlier run left numbered and not posted, then receives
// every order still unreceived, one reception each, numbered one after the other under branch
// 0001, until the company holds N receptions. With "una ORDEN SUCURSAL" it receives that order
// once under its own branch. The exit code says what went wrong: 8 when the order had been
// received by another workstation; a reception that could not be posted writes why.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "GrabacionRecepcionOrden.h"
#include "PosteoDocumento.h"
#include "RecepcionOrdenDePrueba.h"
#include "Recordset.h"
#include "clsConexion.h"

#include <QApplication>
#include <QTextStream>

#include <algorithm>

namespace {

namespace RI = RecepcionImportacion;

QString primeroDe(const QString &sentencia, const QVariantList &valores = {})
{
    Recordset rst;
    ConexionGestion->OpenRecordset(sentencia, valores, rst, 3, 2);
    return rst.Eof() ? QString() : rst.Fields(0).toString();
}

// The order received under the next number of the branch, taken with its pending row.
PosteoDocumento::Fin recibo(const QString &orden, const QString &sucursal)
{
    RI::SesionRecepcionOrden s = PruebasRecepcionOrden::RecepcionDeOrden(orden);
    ComprobantePendiente pendiente(ComprobantePendiente::RecepcionImportacion);
    const auto tomo = [&] {
        const QString patron = sucursal + u'%';
        const int ultimo = std::max(
            primeroDe(QStringLiteral("SELECT MAX(NROCOMP) FROM ITCABEZA WHERE NROCOMP LIKE ?"),
                      {patron})
                .mid(4)
                .toInt(),
            primeroDe(QStringLiteral("SELECT MAX(NUMERO) FROM FACPENDIENTES WHERE ORIGEN = 'RI' "
                                     "AND NUMERO LIKE ?"),
                      {patron})
                .mid(4)
                .toInt());
        s.cabecera.numero = sucursal + QString::number(ultimo + 1).rightJustified(8, u'0');
        return true;
    };
    if (!PosteoDocumento::Numero(
            pendiente, tomo, [&] { return RI::Pendiente(s, QStringLiteral("I")); },
            QStringLiteral("Puesto")))
        return PosteoDocumento::Fin::Fallido;
    return RI::Registro(s, &pendiente, QStringLiteral("Puesto"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        QTextStream(stderr) << "uso: puesto_recepcion_orden sqlite|postgres archivo campania "
                               "cantidad | una orden sucursal\n";
        return 2;
    }
    const MotorDePrueba motor =
        args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
    if (!AbroEmpresaDeOtroProceso(motor, args[2]))
        return 3;
    DialogosDePrueba dialogos;
    PruebasRecepcionOrden::DecimalesRecepcionOrden();
    // It audits what it posts, as the tests' companies do.
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    ConexionGestion->AppUserLoggin = QStringLiteral("PUESTO");
    int fin = 0;
    if (args[3] == QLatin1String("campania")) {
        RI::ReanudoPendientes(QStringLiteral("Puesto"));
        const int cantidad = args[4].toInt();
        while (fin == 0 &&
               primeroDe(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")).toInt() < cantidad) {
            const QString orden = primeroDe(
                QStringLiteral("SELECT MIN(ORDENIMP) FROM OICABEZA WHERE FECHAREC IS NULL"));
            if (orden.isEmpty() ||
                recibo(orden, QStringLiteral("0001")) != PosteoDocumento::Fin::Registrado)
                fin = 7;
        }
    } else {
        const PosteoDocumento::Fin f = recibo(args[4], args.value(5, QStringLiteral("0001")));
        const bool cambiada = std::any_of(dialogos.mostrados().begin(), dialogos.mostrados().end(),
                                          [](const Dialogos::Mensaje &m) {
                                              return m.texto.startsWith(
                                                  QLatin1String("Los datos han sido cambiados"));
                                          });
        fin = f == PosteoDocumento::Fin::Registrado ? 0 : cambiada ? 8 : 7;
    }
    if (fin == 7)
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            QTextStream(stderr) << m.texto << '\n';
    ConstantesInicio::CierroConexiones();
    return fin;
}
