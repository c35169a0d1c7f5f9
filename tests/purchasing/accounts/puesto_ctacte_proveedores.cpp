// One workstation removing one supplier voucher of a test company, for the tests that start two
// at once. Each round, on the line "lee" it reads the voucher as the browser does and answers
// "leido"; on the line "sigue" it deletes ("eliminar") or annuls ("anular") what it read and
// answers "hecho" or "rechazado". Both workstations have read before either removes, so one
// always works on a voucher the other has changed meanwhile.
// With "numerar" it accepts a new invoice instead, chooses the next number as the numbering
// dialog does and, inside the taking, once the counter is raised, answers "numerado" and waits
// there for the test to end it.
// With "postear", each round receives ten units of ART1 (its own goods voucher, a day later each
// round), posts an invoice of the reception at a price of its own and a credit note of 1.00
// applied to invoice 000900000001, both numbered from their counters as the dialog numbers them;
// it answers "FA", the invoice's number, its reception's number, day and price, and the time of
// its commit, then "NC" and the note's number. With "campania" it posts invoices, numbered from
// their counter, until that many are there, for the test that kills it at random.

#include "BaseDePrueba.h"
#include "ComprobantesDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EliminacionProveedor.h"
#include "NumeracionSugerida.h"
#include "PosteoProveedor.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlError>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <optional>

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
        return PruebasProveedores::elegidoDelContador();
    };
    // Ended inside the taking, with the counter raised and the row that holds it being written.
    ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
        if (s.startsWith(QLatin1String("INSERT INTO FACPENDIENTES"))) {
            QTextStream(stdout) << "numerado" << Qt::endl;
            lineaDeEntrada();
        }
        return std::nullopt;
    });
    ImportesProveedor importes;
    AsientoProveedor asiento;
    Posteo(c, importes, asiento, {}, false, dialogos, QStringLiteral("T"));
    return 6;
}

// The rounds of "postear"; the exit code says what went wrong.
int posteoEnRondas(int rondas)
{
    using namespace PruebasProveedores;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    QTextStream salida(stdout);
    const QString puesto =
        QString::number(QCoreApplication::applicationPid() % 1000000).rightJustified(6, u'0');
    const auto posteado = [](ComprobanteProveedor &c, const ImportesProveedor &imp,
                             const AsientoProveedor &a, const std::vector<ItemRecibido> &items) {
        DialogosPosteo d;
        d.PidoNumero = [&c](const ComprobanteProveedor &) { return elegidoDelContador(c.codigo); };
        const FinPosteo fin = Posteo(c, imp, a, items, !items.empty(), d, QStringLiteral("Puesto"));
        if (fin != FinPosteo::Registrado)
            QTextStream(stderr) << c.codigo
                                << " no se registró: " << ConexionGestion->ErrDescription() << '\n';
        // A posting that left its transaction open would hold every lock it took from then on.
        if (ConexionGestion->EnTransaccion()) {
            QTextStream(stderr) << c.codigo << " dejó abierta una transacción\n";
            return false;
        }
        return fin == FinPosteo::Registrado;
    };
    for (int i = 0; i < rondas; ++i) {
        const QString remito = puesto + QString::number(i).rightJustified(6, u'0');
        const QDate dia = QDate(2026, 1, 1).addDays(i);
        const double precio = 100 + (i * 37 + puesto.toInt()) % 61;
        if (!recibo(remito, dia))
            return 6;
        ComprobanteProveedor c = factura();
        c.tipo.mercaderia = QStringLiteral("E");
        c.remito = QStringLiteral("00000000");
        std::vector<ItemRecibido> items;
        items.push_back(recibido(remito, dia, precio));
        if (!posteado(c, importes(10 * precio, 2.1 * precio, 0), asiento(12.1 * precio), items))
            return 7;
        salida << "FA " << c.Interno() << ' ' << remito << ' ' << dia.toString(Qt::ISODate) << ' '
               << precio << ' ' << QDateTime::currentMSecsSinceEpoch() << '\n';
        ComprobanteProveedor nota = notaAplicada(QStringLiteral("000900000001"));
        if (!posteado(nota, importes(1, 0, 0), asiento(1), {}))
            return 8;
        salida << "NC " << nota.Interno() << '\n';
    }
    return 0;
}

// "campania": invoices of 2 x 100.00, each numbered from its counter as the dialog numbers it,
// posted until the supplier's account holds that many, after giving back what an earlier run
// left numbered, as the window does when it opens; the exit code says what went wrong.
int campania(int cantidad)
{
    using namespace PruebasProveedores;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DevuelvoHuerfanos(QStringLiteral("Puesto"));
    const auto hechas = [] {
        Recordset rst;
        ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS N FROM CTAPROCOMP WHERE CODIGO='FA'"), rst, 3, 2);
        return rst.Fields(QStringLiteral("N")).toInt();
    };
    while (hechas() < cantidad) {
        ComprobanteProveedor c = factura();
        DialogosPosteo d;
        d.PidoNumero = [](const ComprobanteProveedor &) { return elegidoDelContador(); };
        if (Posteo(c, importes(200, 42, 6), asiento(248), {}, false, d, QStringLiteral("Puesto")) !=
            FinPosteo::Registrado) {
            QTextStream(stderr) << "no se registró: " << ConexionGestion->ErrDescription() << '\n';
            return 7;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "uso: puesto_ctacte_proveedores sqlite|postgres archivo "
                               "eliminar|anular|numerar|postear|campania rondas\n";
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
    if (args[3] == QLatin1String("campania")) {
        const int fin = campania(args[4].toInt());
        ConstantesInicio::CierroConexiones();
        return fin;
    }
    if (args[3] == QLatin1String("postear")) {
        // A fatal end says what the program told, for the test to show.
        Sistema::reemplazoFinDelPrograma([&dialogos](int codigo) {
            for (const Dialogos::Mensaje &m : dialogos.mostrados())
                QTextStream(stderr) << m.texto << '\n';
            std::_Exit(codigo);
        });
        const int fin = posteoEnRondas(args[4].toInt());
        ConstantesInicio::CierroConexiones();
        return fin;
    }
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
