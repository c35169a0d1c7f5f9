// One workstation removing one supplier voucher of a test company, for the tests that start two
// at once. Each round, on the line "lee" it reads the voucher as the browser does and answers
// "leido"; on the line "sigue" it deletes ("eliminar") or annuls ("anular") what it read and
// answers "hecho" or "rechazado". Both workstations have read before either removes, so one
// always works on a voucher the other has changed meanwhile.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "EliminacionProveedor.h"
#include "RutinasBaseDatos.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QString lineaDeEntrada()
{
    char linea[64];
    if (std::fgets(linea, sizeof linea, stdin) == nullptr)
        return {};
    return QString::fromLatin1(linea).trimmed();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "uso: puesto_ctacte_proveedores sqlite|postgres archivo "
                               "eliminar|anular rondas\n";
        return 2;
    }
    const MotorDePrueba motor =
        args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
    if (!AbroEmpresaDeOtroProceso(motor, args[2]))
        return 3;
    clsConexion &cn = *ConexionGestion;
    cn.AppUserLoggin = args[3].toUpper();
    DialogosDePrueba dialogos;
    CtaCteProveedores::TipoComprobante tipo;
    tipo.tipo = QStringLiteral("FP");
    const QString modo =
        args[3] == QLatin1String("anular") ? QStringLiteral("A") : QStringLiteral("E");
    QTextStream salida(stdout);
    const int rondas = args[4].toInt();
    for (int i = 0; i < rondas; ++i) {
        if (lineaDeEntrada() != QLatin1String("lee"))
            return 4;
        ClsCtaprocomp k;
        ClsCtapro fila;
        k.setConexionActiva(cn);
        fila.setConexionActiva(cn);
        if (!k.Leer(QStringLiteral("0000010"), QStringLiteral("000100000001"),
                    QStringLiteral("FA")) ||
            !fila.LeerPorInterno(QStringLiteral("0000010"), QStringLiteral("000100000001"),
                                 QStringLiteral("FA")))
            return 5;
        salida << "leido" << Qt::endl;
        if (lineaDeEntrada() != QLatin1String("sigue"))
            return 4;
        dialogos.respondo(Dialogos::Respuesta::Si);
        const bool hecho = CtaCteProveedores::Elimina(k, fila, tipo, modo, QStringLiteral("T"));
        dialogos.sinRespuestas();
        salida << (hecho ? "hecho" : "rechazado") << Qt::endl;
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
