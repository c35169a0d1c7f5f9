// One workstation acting on the payment orders of a test company as fast as it can, for the
// tests that start two of them at once. "aprobar": as the user given, with the barred options
// given, approves and disapproves one order at random, reading the order back after each
// action, until its standard input closes: it prints each action that went through as it goes
// and fails when it ever finds a level given above one cleared. "numerar": takes order
// numbers of the row of "PT" and the branch given as a save takes them, printing each.
// "pagar": posts definitive orders of supplier 0000010 under the branch given, each paying
// 1.00 of the first of its invoices that still has a balance (withholding 0.10 of income tax
// with its certificate), the first one paying 500.00 with the portfolio value CT 0001-00000077,
// each loaded once, with its invoice's balance, before it is numbered; it prints "OP", the
// number, and the certificate of each order posted, "VALOR" when its value went with it, and
// stops when no invoice has a balance left. An order whose invoice the other workstation paid
// after it was loaded is not posted, and the invoice is loaded again. "alta": posts one order
// paying 1.00 of the invoice given in place of the options, by cash alone, once told to go on its
// standard input. "retener": accepts one definitive cash order of the branch given, withholding
// 0.10 of income tax with its certificate, and stops it at the stage given in place of the
// options, "T" inside the transaction that takes its numbers, once the counters are raised, "N"
// while its reference is asked (installation QUOR) or "I" while it prints, saying "RETENIDA"
// and its number, to be killed there.
// "monedas": once told to go on its standard input, writes the currencies given in place of the
// options as the last used with the code "OP"'s funds key. "transitoria": saves one new
// transitory order of the branch given, numbered as the window's dialog numbers it, and stops
// inside its save, once the counter is raised and as its header is written, saying "RETENIDA"
// and its number, to be killed there. "campania": accepts definitive orders of the branch given
// as the window does until that many are posted, writing each number to the file given in place
// of the options as it prints and a line on its output before each order, and every message it
// shows on its standard error, for the tests that kill it or its database at random.

#include "AceptacionOrdenPago.h"
#include "BaseDePrueba.h"
#include "ClsOpcabeza.h"
#include "ClsProveedo.h"
#include "ComprobantesOrdenPago.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EstadoOrdenPago.h"
#include "NumeracionSugerida.h"
#include "NumeroElegidoComoElDialogo.h"
#include "NumerosYParametros.h"
#include "OrdenesTransitorias.h"
#include "PosteoOrdenPago.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesNumeros.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>

#include <poll.h>
#include <unistd.h>

namespace {

QString estadoDeLaOrden(clsConexion &cn, const QString &proveedor, const QString &numero)
{
    Recordset f = LecturaDe(cn,
                            QStringLiteral("SELECT USRAUTORIZO1,USRAUTORIZO2,USRAUTORIZO,"
                                           "AUTORIZADA FROM OPCABEZA WHERE PROVEEDOR=? AND "
                                           "NUMERO=?"),
                            {proveedor, numero});
    if (!f.Abierto() || f.Eof())
        return QStringLiteral("sin fila");
    const bool n1 = !f.Texto(QStringLiteral("USRAUTORIZO1")).trimmed().isEmpty();
    const bool n2 = !f.Texto(QStringLiteral("USRAUTORIZO2")).trimmed().isEmpty();
    const bool n3 = !f.Texto(QStringLiteral("USRAUTORIZO")).trimmed().isEmpty();
    const QString autorizada = f.Texto(QStringLiteral("AUTORIZADA")).trimmed();
    if ((n2 && !n1) || (n3 && !n2) || (n3 != (autorizada == u"S")))
        return QStringLiteral("niveles %1%2%3 autorizada %4")
            .arg(int(n1))
            .arg(int(n2))
            .arg(int(n3))
            .arg(autorizada);
    return {};
}

// The next number of the code's row of the branch, proposed, chosen and taken as an order's
// save takes it (with nothing else to write), proposed again while another workstation raises
// the row first; empty when none can be taken.
QString numeroTomado(const QString &codigo, const QString &sucursal)
{
    for (;;) {
        auto elegido = NumeroElegidoComoElDialogo(codigo, sucursal);
        if (!elegido)
            return {};
        switch (NumeracionSugerida::TomoNumero(
            elegido->eleccion, [] { return false; }, [] { return true; })) {
        case NumeracionSugerida::Toma::Tomado:
            return elegido->numero;
        case NumeracionSugerida::Toma::Cambiado:
            continue;
        case NumeracionSugerida::Toma::Duplicado:
        case NumeracionSugerida::Toma::Falla:
            return {};
        }
    }
}

// One order paying `importe` of the invoice, by cash (and withholding when `retengo`), or by
// the value.
EstadoOrdenPago ordenDelPuesto(const QString &factura, double importe, bool conValor, bool retengo)
{
    EstadoOrdenPago e;
    e.ModoProceso = QStringLiteral("7");
    e.Proveedor = QStringLiteral("0000010");
    e.TipoImputacion = QStringLiteral("O");
    e.SignoComprobante = QStringLiteral("-");
    e.NumeracionSecundaria = 1;
    e.NombreRegimen = QStringLiteral("Servicios");
    const auto texto = [](double v) {
        return RutinasGenerales::FormateoPatron(v, DatosGenerales.FormatoImportes);
    };
    e.Comprobantes(0, 0) = e.DatosComprobantes(0, 0) = QStringLiteral("FC");
    e.Comprobantes(0, 2) = factura;
    e.Comprobantes(0, 3) = e.DatosComprobantes(0, 2) = QStringLiteral("L");
    e.Comprobantes(0, 4) = texto(importe);
    e.DatosComprobantes(0, 5) = QStringLiteral("FP");
    e.TotalComprobantesML = e.TotalComprobantesME = importe;
    // Loaded with the invoice's balance as it stands just before, as the window loads it.
    ComprobantesOrdenPago::TomoSaldo(e, 0);
    if (conValor) {
        ArregloLineas &m = e.MediosPago;
        m(0, 0) = QStringLiteral("CT");
        m(0, 1) = m(0, 2) = QStringLiteral("00000077");
        m(0, 7) = QStringLiteral("L");
        m(0, 8) = m(0, 9) = texto(importe);
        m(0, 10) = QStringLiteral("C");
        m(0, 11) = QStringLiteral("C");
        m(0, 12) = QStringLiteral("SI34");
        m(0, 13) = QStringLiteral("0001");
    } else if (retengo) {
        e.Retenciones.RetencionGanancias = 0.10;
        e.Retenciones.BaseGanancias = e.Retenciones.SujetoGanancias = importe;
    }
    return e;
}

void formatoDelPuesto()
{
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########0.00");
    DatosGenerales.FormatoImportes2 = DatosGenerales.FormatoImportes;
}

// The order loaded by ordenDelPuesto, numbered as the dialog numbers it and posted under the
// branch: 500.00 by the value, or 1.00 by cash, withholding 0.10 with its certificate when
// `retengo`. Empty when it took no number; false in `posteada` when the posting rolled back.
QString ordenPosteada(const QString &sucursal, EstadoOrdenPago e, bool conValor, bool retengo,
                      bool &posteada, QString &carta)
{
    PosteoOrdenPago::OrdenAceptada o;
    o.proveedor = QStringLiteral("0000010");
    o.codMov = QStringLiteral("OP");
    o.sucursal = sucursal;
    o.numero = numeroTomado(QStringLiteral("OP"), sucursal);
    if (o.numero.isEmpty())
        return {};
    o.letra = QStringLiteral("X");
    o.codRetGan = QStringLiteral("5");
    o.emision = QDate(2026, 12, 15);
    o.razonSocial = QStringLiteral("Diez S.A.");
    o.imputacion = QStringLiteral("211001");
    const double importe = conValor ? 500 : 1;
    if (!conValor && retengo) {
        o.difML = 0.90;
        // Certificates take their numbers before the posting, as they print.
        o.cartas.ganancias =
            RutinasDorsel::ObtengoNumeroCertificado(QStringLiteral("G"), sucursal, 1, {});
    } else if (!conValor) {
        o.difML = importe;
    }
    posteada = PosteoOrdenPago::Posteo(o, e, QStringLiteral("Puesto"));
    carta = o.cartas.ganancias;
    return o.Interno();
}

// Posts orders until no invoice has a balance; the exit code says what went wrong.
int pagoDelPuesto(const QString &sucursal, int cantidad, QTextStream &salida)
{
    formatoDelPuesto();
    int factura = 0;
    bool conValor = true;
    for (int i = 0; i < cantidad && factura < 10; ++i) {
        const QString cabeza =
            QStringLiteral("0001%1").arg(conValor ? 11 : factura + 1, 8, 10, QLatin1Char(u'0'));
        // The order keeps the balance read as it is loaded here, once: an invoice paid whole is
        // not offered to pay, as the window's list offers none.
        const EstadoOrdenPago e = ordenDelPuesto(cabeza, conValor ? 500 : 1, conValor, true);
        if (!conValor && RutinasGenerales::ConviertoNumeroPunto(
                             e.DatosComprobantes(0, EstadoOrdenPago::kDatoSaldoML)) <= 0) {
            ++factura;
            continue;
        }
        bool posteada = false;
        QString carta;
        const QString interno = ordenPosteada(sucursal, e, conValor, true, posteada, carta);
        if (interno.isEmpty())
            return 4;
        if (posteada) {
            salida << "OP " << interno << ' ' << carta << '\n';
            if (conValor)
                salida << "VALOR\n";
        }
        // An order not posted found its invoice paid by the other workstation after it was
        // loaded: the next one loads it again.
        conValor = false;
    }
    return 0;
}

// Says "LISTO" once connected and posts one cash order paying the invoice when a line comes
// in, so that two workstations post at the same moment; the exit code says what went wrong.
int altaDelPuesto(const QString &sucursal, const QString &factura, QTextStream &salida)
{
    formatoDelPuesto();
    salida << "LISTO" << Qt::endl;
    QTextStream(stdin).readLine();
    bool posteada = false;
    QString carta;
    const QString interno = ordenPosteada(sucursal, ordenDelPuesto(factura, 1, false, false), false,
                                          false, posteada, carta);
    if (interno.isEmpty())
        return 4;
    if (!posteada) {
        QTextStream(stderr) << "no se registró: " << ConexionGestion->ErrDescription() << '\n';
        return 7;
    }
    salida << "OP " << interno << '\n';
    return 0;
}

// The number dialog as the window shows it, the number it chose kept in `numero`.
std::function<std::optional<AceptacionOrdenPago::NumeroElegido>(const QString &)>
dialogoDelPuesto(const QString &sucursal, QString &numero)
{
    return [&numero, sucursal](const QString &codigo) {
        auto elegido = NumeroElegidoComoElDialogo(codigo, sucursal);
        if (elegido)
            numero = elegido->numero;
        return elegido;
    };
}

// Accepts the order as the window does, with its supplier read: 4 when the supplier cannot be
// read, else 8 (a run held inside the acceptance that goes on, its standard input closed).
int aceptoEnElPuesto(const AceptacionOrdenPago::Servicios &s, PosteoOrdenPago::OrdenAceptada &o,
                     EstadoOrdenPago &e)
{
    ClsOpcabeza leida;
    ClsProveedo proveedor;
    proveedor.setConexionActiva(*ConexionGestion);
    if (!proveedor.Leer(o.proveedor))
        return 4;
    AceptacionOrdenPago::Aceptacion(s).Acepto(o, e, leida, proveedor, QStringLiteral("Puesto"));
    return 8;
}

// Holds one numbered definitive order at the stage given until it is killed; a run that goes on
// (its standard input closed) ends with 8.
int retenidaDelPuesto(const QString &sucursal, const QString &etapa, QTextStream &salida)
{
    formatoDelPuesto();
    DatosGenerales.NMOD = QStringLiteral("QUOR");
    QString numero;
    const auto espero = [&] {
        salida << "RETENIDA " << sucursal << numero << Qt::endl;
        QTextStream(stdin).readLine();
    };
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = dialogoDelPuesto(sucursal, numero);
    if (etapa == u"T")
        ConexionGestion->setInterceptor([&](const QString &sql) -> std::optional<QSqlError> {
            if (sql.startsWith(QLatin1String("INSERT INTO FACPENDIENTES")))
                espero();
            return std::nullopt;
        });
    s.PidoReferencia = [&] {
        if (etapa == u"N")
            espero();
        return QStringLiteral("REF");
    };
    s.Imprimo = [&](PosteoOrdenPago::OrdenAceptada &) {
        if (etapa == u"I")
            espero();
    };
    PosteoOrdenPago::OrdenAceptada o;
    o.proveedor = QStringLiteral("0000010");
    o.codMov = QStringLiteral("OP");
    o.letra = QStringLiteral("X");
    o.emision = QDate(2026, 12, 15);
    o.imputacion = QStringLiteral("211001");
    o.codRetGan = QStringLiteral("5");
    o.difML = 0.90;
    EstadoOrdenPago e = ordenDelPuesto(QStringLiteral("000100000001"), 1, false, true);
    e.TipoImputacion = QStringLiteral("F");
    return aceptoEnElPuesto(s, o, e);
}

// Accepts definitive orders as the window does until the supplier's account holds `cantidad`
// posted, each paying 1.00 of the first invoice with a balance and withholding 0.10 of income
// tax with its certificate, after taking up what an earlier run left pending, as the window does
// when it opens. An order held is accepted again, as the user would. Each order's number is
// written to the file `impresas` as it prints, so that the test knows every number that reached
// paper. The exit code says what went wrong.
int campaniaDelPuesto(const QString &sucursal, const QString &impresas, int cantidad)
{
    formatoDelPuesto();
    QFile papel(impresas);
    if (!papel.open(QIODevice::Append | QIODevice::Text))
        return 4;
    AceptacionOrdenPago::Aceptacion::SueltoHuerfanas(QStringLiteral("Puesto"));
    ClsProveedo proveedor;
    proveedor.setConexionActiva(*ConexionGestion);
    if (!proveedor.Leer(QStringLiteral("0000010")))
        return 4;
    const auto posteadas = [] {
        Recordset rst;
        ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS N FROM CTAPROCOMP WHERE CODIGO='OP' AND "
                           "FECANULACION IS NULL"),
            rst, 3, 2);
        return rst.Fields(QStringLiteral("N")).toInt();
    };
    QString numero;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = dialogoDelPuesto(sucursal, numero);
    s.Imprimo = [&papel](PosteoOrdenPago::OrdenAceptada &o) {
        papel.write(o.Interno().toLatin1() + '\n');
        papel.flush();
    };
    AceptacionOrdenPago::Aceptacion a(s);
    int factura = 1;
    while (posteadas() < cantidad) {
        std::fputs("orden\n", stdout);
        std::fflush(stdout);
        const QString cabeza = QStringLiteral("0001%1").arg(factura, 8, 10, QLatin1Char(u'0'));
        EstadoOrdenPago e = ordenDelPuesto(cabeza, 1, false, true);
        if (RutinasGenerales::ConviertoNumeroPunto(
                e.DatosComprobantes(0, EstadoOrdenPago::kDatoSaldoML)) <= 0) {
            if (++factura > 10)
                return 6;
            continue;
        }
        e.TipoImputacion = QStringLiteral("F");
        PosteoOrdenPago::OrdenAceptada o;
        o.proveedor = QStringLiteral("0000010");
        o.codMov = QStringLiteral("OP");
        o.letra = QStringLiteral("X");
        o.emision = QDate(2026, 12, 15);
        o.imputacion = QStringLiteral("211001");
        o.codRetGan = QStringLiteral("5");
        o.difML = 0.90;
        ClsOpcabeza leida;
        AceptacionOrdenPago::Fin fin = AceptacionOrdenPago::Fin::Retenido;
        for (int intento = 0; intento < 3 && fin == AceptacionOrdenPago::Fin::Retenido; ++intento)
            fin = a.Acepto(o, e, leida, proveedor, QStringLiteral("Puesto"));
        if (fin != AceptacionOrdenPago::Fin::Registrado) {
            QTextStream(stderr) << "no se registró la orden " << o.Interno() << ": "
                                << ConexionGestion->ErrDescription() << '\n';
            return 5;
        }
    }
    return 0;
}

// Stops one new transitory order inside its save, as its header is written, until it is
// killed; a run that goes on (its standard input closed) ends with 8.
int transitoriaDelPuesto(const QString &sucursal, QTextStream &salida)
{
    formatoDelPuesto();
    QString numero;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = dialogoDelPuesto(sucursal, numero);
    ConexionGestion->setInterceptor([&](const QString &sql) -> std::optional<QSqlError> {
        if (sql.startsWith(QLatin1String("INSERT INTO OPCABEZA"))) {
            salida << "RETENIDA " << sucursal << numero << Qt::endl;
            QTextStream(stdin).readLine();
        }
        return std::nullopt;
    });
    PosteoOrdenPago::OrdenAceptada o;
    o.proveedor = QStringLiteral("0000010");
    o.codMov = QStringLiteral("OP");
    o.emision = QDate(2026, 12, 15);
    EstadoOrdenPago e = ordenDelPuesto(QStringLiteral("000100000001"), 1, false, false);
    e.ModoProceso = QStringLiteral("N");
    return aceptoEnElPuesto(s, o, e);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 7) {
        QTextStream(stderr) << "uso: puesto_orden_pago sqlite|postgres archivo "
                               "aprobar|numerar|pagar|alta|retener|monedas|transitoria|campania "
                               "usuario|sucursal opciones|factura|etapa|monedas|impresas|- "
                               "cantidad\n";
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
    int codigoSalida = 0;
    if (args[3] == u"aprobar") {
        EstadoOrdenPago estado;
        estado.Usuario = args[4];
        estado.OpcionesUsuario = args[5];
        const QString proveedor = QStringLiteral("0000009");
        const QString numero = QStringLiteral("000100000001");
        const char *const codigos[] = {"I", "7", "9", "6", "8", "10"};
        // The test closes the standard input once both workstations have got their share of
        // actions through, however the machine's load spaced them.
        // Only an input readable or hung up stops the loop: an interrupted poll asks again.
        const auto seguir = [] {
            pollfd entrada{STDIN_FILENO, POLLIN, 0};
            int listas = 0;
            do
                listas = ::poll(&entrada, 1, 0);
            while (listas < 0 && errno == EINTR);
            return listas <= 0;
        };
        while (codigoSalida == 0 && seguir()) {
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
                salida << codigo << Qt::endl;
            }
        }
    } else if (args[3] == u"pagar") {
        codigoSalida = pagoDelPuesto(args[4], cantidad, salida);
    } else if (args[3] == u"alta") {
        codigoSalida = altaDelPuesto(args[4], args[5], salida);
    } else if (args[3] == u"monedas") {
        salida << "LISTO" << Qt::endl;
        QTextStream(stdin).readLine();
        if (!RutinasDorsel::GraboMonedasCodigo(QStringLiteral("POP"), args[5])) {
            QTextStream(stderr) << "no se grabó: " << cn.ErrDescription() << '\n';
            codigoSalida = 9;
        }
    } else if (args[3] == u"retener") {
        codigoSalida = retenidaDelPuesto(args[4], args[5], salida);
    } else if (args[3] == u"campania") {
        dialogos.respondoPor([](const Dialogos::Mensaje &m) {
            QTextStream(stderr) << m.titulo << ": " << m.texto << '\n';
            return m.porDefecto;
        });
        codigoSalida = campaniaDelPuesto(args[4], args[5], cantidad);
    } else if (args[3] == u"transitoria") {
        codigoSalida = transitoriaDelPuesto(args[4], salida);
    } else {
        for (int i = 0; i < cantidad && codigoSalida == 0; ++i) {
            const QString numero = numeroTomado(QStringLiteral("PT"), args[4]);
            if (numero.isEmpty())
                codigoSalida = 4;
            else
                salida << numero << '\n';
        }
    }
    ConstantesInicio::CierroConexiones();
    return codigoSalida;
}
