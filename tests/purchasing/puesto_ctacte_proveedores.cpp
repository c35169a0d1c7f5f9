// One workstation removing one supplier voucher of a test company, for the tests that start two
// at once. Each round, on the line "lee" it reads the voucher as the browser does and answers
// "leido"; on the line "sigue" it deletes ("eliminar") or annuls ("anular") what it read and
// answers "hecho" or "rechazado". Both workstations have read before either removes, so one
// always works on a voucher the other has changed meanwhile.
// With "numerar" it accepts a new invoice instead, whose number it takes as the numbering
// dialog does (the counter raised on the company connection), answers "numerado" and waits
// there for the test to end it.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "EliminacionProveedor.h"
#include "NumeracionSugerida.h"
#include "PosteoProveedor.h"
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

// Invoice FA "A" of supplier 0000010 accepted until its number is taken; the process is ended
// there.
int numeroYEspero()
{
    using namespace CtaCteProveedores;
    ComprobanteProveedor c;
    c.proveedor = QStringLiteral("0000010");
    c.razonSocial = QStringLiteral("Diez S.A.");
    c.codigo = QStringLiteral("FA");
    c.tipo.tipo = c.tipo.tipoOriginal = QStringLiteral("FP");
    c.tipo.contador = 1;
    c.letra = QStringLiteral("A");
    c.contable = c.emision = c.vencimiento = QDate(2026, 12, 1);
    DialogosPosteo dialogos;
    dialogos.PidoNumero = [](const ComprobanteProveedor &) {
        NumeracionSugerida::Sugerencia s;
        if (!NumeracionSugerida::Sugiero(QStringLiteral("FA"), QStringLiteral("0001"),
                                         QStringLiteral("A"), {}, 1, s) ||
            NumeracionSugerida::Elevo(s, 1, s.contador + 1, false) !=
                NumeracionSugerida::Elevacion::Elevado)
            return QString();
        QTextStream(stdout) << "numerado" << Qt::endl;
        lineaDeEntrada();
        return QString();
    };
    ImportesProveedor importes;
    AsientoProveedor asiento;
    Posteo(c, importes, asiento, {}, false, dialogos, QStringLiteral("T"));
    return 6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "uso: puesto_ctacte_proveedores sqlite|postgres archivo "
                               "eliminar|anular|numerar rondas\n";
        return 2;
    }
    const MotorDePrueba motor =
        args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
    if (!AbroEmpresaDeOtroProceso(motor, args[2]))
        return 3;
    clsConexion &cn = *ConexionGestion;
    cn.AppUserLoggin = args[3].toUpper();
    DialogosDePrueba dialogos;
    if (args[3] == QLatin1String("numerar"))
        return numeroYEspero();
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
