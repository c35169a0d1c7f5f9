// One workstation receiving goods against order 0001-00000007 of supplier 0000010, one unit of
// A1 on its item 001 each reception, for the tests that kill it or run two at once. With
// "campania N" it first posts what an earlier run left numbered and not posted, then receives
// until the company holds N receptions, numbered one after the other under branch 0001. With
// "confirmo N" it does the same through the confirmation, each number taken from the code's
// counter as the numbering dialog would and printed nowhere. With "recibo N" it receives N
// times under its own branch (the second argument after the mode).
// It writes a line on its output before each reception, and every message it shows on its
// standard error. The exit code says what went wrong.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "CabeceraProveedor.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "ConfirmacionRecepcion.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "GrabacionRecepcion.h"
#include "NumeroDelContador.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "clsConexion.h"

#include <QApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

int cuenta(const QString &sentencia, const QVariantList &valores = {})
{
    Recordset rst;
    ConexionGestion->OpenRecordset(sentencia, valores, rst, 3, 2);
    return rst.Eof() ? 0 : rst.Fields(0).toInt();
}

Recepcion::SesionRecepcion recepcion()
{
    Recepcion::SesionRecepcion s;
    Recepcion::Cabecera &c = s.cabecera;
    c.proveedor = QStringLiteral("0000010");
    c.razonSocial = QStringLiteral("Diez S.A.");
    c.codigoMovimiento = QStringLiteral("RC");
    CtaCteProveedores::LeoCodMovimiento(c.codigoMovimiento, c.tipo);
    c.contable = c.emision = c.vencimiento = QDate(2026, 3, 2);
    c.ordenS = QStringLiteral("0001");
    c.orden = QStringLiteral("00000007");
    c.congela = QStringLiteral("S");
    for (int slot = 1; slot <= 2; ++slot)
        for (int linea = 1; linea <= 5; ++linea)
            s.impuestos.letras[std::size_t(slot)][std::size_t(linea)] = QStringLiteral("A");
    s.CalculoFactores();
    RegistroItemRecepcion r;
    r.Articulo = QStringLiteral("A1");
    r.Deposito = QStringLiteral("01");
    r.Cantidad = r.Bultos = 1;
    r.Precio = 10;
    r.ItemOrden = QStringLiteral("001");
    s.AgregoItem(r);
    return s;
}

// One reception numbered with the next number of the branch (taken with its pending row) and
// posted.
bool recibo(const QString &sucursal)
{
    Recepcion::SesionRecepcion s = recepcion();
    ComprobantePendiente pendiente(ComprobantePendiente::Recepcion);
    const auto tomo = [&] {
        // The next after the highest the branch has posted or holds pending.
        const auto mayor = [&](const char *consulta) {
            Recordset rst;
            ConexionGestion->OpenRecordset(QLatin1String(consulta), {QString(sucursal + u'%')}, rst,
                                           3, 2);
            return rst.Eof() ? 0 : rst.Fields(0).toString().mid(4).toInt();
        };
        const int ultimo =
            std::max(mayor("SELECT MAX(NROCOMP) FROM ITCABEZA WHERE NROCOMP LIKE ?"),
                     mayor("SELECT MAX(NUMERO) FROM FACPENDIENTES WHERE ORIGEN = 'IR' AND "
                           "NUMERO LIKE ?"));
        s.cabecera.numero = sucursal + QString::number(ultimo + 1).rightJustified(8, u'0');
        return true;
    };
    if (!PosteoDocumento::Numero(
            pendiente, tomo, [&] { return Recepcion::Pendiente(s, QStringLiteral("N")); },
            QStringLiteral("Puesto")))
        return false;
    return Recepcion::Registro(s, &pendiente, QStringLiteral("Puesto")) ==
           PosteoDocumento::Fin::Registrado;
}

// One reception confirmed as the window's "Aceptar" does it: checked, numbered with the code's
// next number under branch 0001 (the counter raised with the pending row), not printed, posted.
bool confirmo()
{
    Recepcion::SesionRecepcion s = recepcion();
    s.cabecera.sucursal = QStringLiteral("0001");
    Recepcion::ServiciosConfirmacion servicios;
    servicios.PidoNumero = NumeroDelContador;
    servicios.Imprimo = [](Recepcion::SesionRecepcion &) {};
    servicios.ImprimoAsiento = [](const Recepcion::SesionRecepcion &) {};
    Recepcion::Confirmacion confirmacion(std::move(servicios));
    return confirmacion.Acepto(s) == Recepcion::Confirmacion::Fin::Registrada;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        QTextStream(stderr)
            << "uso: puesto_recepcion sqlite|postgres archivo campania|confirmo|recibo "
               "cantidad [sucursal]\n";
        return 2;
    }
    const MotorDePrueba motor =
        args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
    if (!AbroEmpresaDeOtroProceso(motor, args[2]))
        return 3;
    DialogosDePrueba dialogos;
    dialogos.respondoPor([](const Dialogos::Mensaje &m) {
        QTextStream(stderr) << m.titulo << ": " << m.texto << '\n';
        return m.porDefecto;
    });
    // A line before each reception, so that a test can end the run in its middle however fast
    // the machine runs it.
    const auto linea = [] {
        std::fputs("recepcion\n", stdout);
        std::fflush(stdout);
        return true;
    };
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    // It audits what it posts, as the tests' companies do.
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    ConexionGestion->AppUserLoggin = QStringLiteral("PUESTO");
    const int cantidad = args[4].toInt();
    int fin = 0;
    if (args[3] == QLatin1String("confirmo")) {
        Recepcion::ReanudoPendientes(QStringLiteral("Puesto"));
        while (fin == 0 && cuenta(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")) < cantidad)
            if (linea() && !confirmo())
                fin = 8;
    } else if (args[3] == QLatin1String("campania")) {
        Recepcion::ReanudoPendientes(QStringLiteral("Puesto"));
        while (fin == 0 && cuenta(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")) < cantidad)
            if (linea() && !recibo(QStringLiteral("0001")))
                fin = 7;
    } else {
        const QString sucursal = args.value(5, QStringLiteral("0001"));
        for (int i = 0; fin == 0 && i < cantidad; ++i)
            if (!recibo(sucursal))
                fin = 7;
    }
    ConstantesInicio::CierroConexiones();
    return fin;
}
