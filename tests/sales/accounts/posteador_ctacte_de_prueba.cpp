// Another workstation posting to customer 0000001's account while a purge runs: it says "listo"
// once its company is open, then posts, each in a transaction of its own, a receipt 000100000077
// applied to the settled invoice 000100000001 and a new invoice 000100000070 issued before the
// purge date, and says of each whether it went in.

#include "BaseDePrueba.h"
#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

namespace {

const QString kCliente = QStringLiteral("0000001");

// The voucher and its ledger row under `cabeza` (its own head when it is the voucher's number),
// written whole or not at all.
bool PosteoComprobante(const QString &numero, const QString &codigo, const QString &cabeza,
                       const QDate &emision, int signo, double total)
{
    Transaccion t(*ConexionGestion);
    ClsCtaclicomp comprobante;
    comprobante.setConexionActiva(*ConexionGestion);
    comprobante.setCLIENTE(kCliente);
    comprobante.setNROINTERNO(numero);
    comprobante.setCODIGO(codigo);
    comprobante.setFECEMISION(emision);
    comprobante.setMONEDAORIG(QStringLiteral("L"));
    comprobante.setSigno(signo);
    comprobante.setTOTALML(total);
    const bool propia = cabeza == numero;
    ClsCtacli fila;
    fila.setConexionActiva(*ConexionGestion);
    fila.setCLIENTE(kCliente);
    fila.setCabeza(cabeza);
    fila.setCODCABEZA(propia ? codigo : QStringLiteral("FC"));
    fila.setAPLICADO(propia ? QStringLiteral("000000000000") : numero);
    fila.setCODAPLICAD(codigo);
    fila.setNROINTERNO(numero);
    fila.setFECEMISION(emision);
    fila.setFECVENC(emision);
    fila.setMONEDAORIG(QStringLiteral("L"));
    fila.setSigno(signo);
    fila.setSIGNOSALDO(1);
    fila.setTOTALML(total);
    return t.Iniciada() && comprobante.Grabar(QStringLiteral("I")) &&
           fila.Grabar(QStringLiteral("I")) && t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "uso: posteador_ctacte_de_prueba sqlite|postgres archivo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.DecimalImporte = 2;
    QTextStream salida(stdout);
    salida << "listo\n" << Qt::flush;
    const bool recibo =
        PosteoComprobante(QStringLiteral("000100000077"), QStringLiteral("RC"),
                          QStringLiteral("000100000001"), QDate(2026, 3, 10), -1, 40);
    salida << "recibo " << (recibo ? "grabado" : "rechazado") << '\n' << Qt::flush;
    const bool factura =
        PosteoComprobante(QStringLiteral("000100000070"), QStringLiteral("FC"),
                          QStringLiteral("000100000070"), QDate(2026, 2, 20), 1, 100);
    salida << "factura " << (factura ? "grabada" : "rechazada") << '\n' << Qt::flush;
    ConstantesInicio::CierroConexiones();
    return 0;
}
