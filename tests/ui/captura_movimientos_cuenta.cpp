// Draws the account movement picker over a customer with open invoices, notes and a receipt on
// account, three of them chosen, and saves it as a PNG image: captura_movimientos_cuenta
// <file>. Run it under a display (Xvfb) to look at the real drawing.

#include "BrowseGrid.h"
#include "DatosGenerales.h"
#include "EmpresaDeCaptura.h"
#include "FRMMovProvCli.h"
#include "NumerosYParametros.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// The exit code tells the failures apart: 2 for a missing argument, 1 when the company can't be
// opened, 3 when the picture isn't saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_movimientos_cuenta <archivo.png>\n");
        return 2;
    }
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    const char *const codigos[] = {"FC", "FC", "ND", "FC", "RC", "FC", "NC", "FC"};
    for (int n = 1; n <= 14; ++n) {
        // Movements 5 and 10 are in foreign currency.
        const bool extranjera = n % 5 == 0;
        // Movements 6 and 13 get a negative balance: n = 6 gives -8251.5. The totals below take
        // the absolute value, so only the balance carries the sign.
        const double saldo = (n % 7 == 6 ? -1 : 1) * (n * 1375.25);
        // The open balance goes in one currency only. For n = 5, SALDOML is 0 and SALDOME is
        // 6876.25 / 980, about 7.02. The type code is bound twice in a row because APLICADO,
        // between its two columns, is a literal.
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,LETRA,NROREAL,CONDCOMPRA,MONEDAORIG,FECEMISION,FECVENC,"
                           "VENDEDOR,TOTALML,SALDOML,TOTALME,SALDOME,REFERENCIA,COTIZACION) "
                           "VALUES ('000123',?,?,'000000000000',?,?,'A',?,'030',?,?,?,'V01',?,?,"
                           "?,?,?,?)"),
            {QStringLiteral("0003%1").arg(n, 8, 10, QLatin1Char('0')),
             QString::fromLatin1(codigos[n % 8]), QString::fromLatin1(codigos[n % 8]),
             QStringLiteral("0003%1").arg(n, 8, 10, QLatin1Char('0')),
             QStringLiteral("0003%1").arg(n, 8, 10, QLatin1Char('0')),
             extranjera ? QStringLiteral("E") : QStringLiteral("L"), QDate(2026, 3, n),
             QDate(2026, 4, n), std::abs(saldo), extranjera ? 0.0 : saldo,
             extranjera ? std::abs(saldo) / 980 : 0.0, extranjera ? saldo / 980 : 0.0,
             QStringLiteral("Pedido %1").arg(4400 + n), extranjera ? 980.0 : 1.0});
    }
    using RutinasGenerales::ParametrosTexto;
    ParametrosTexto[0] = QStringLiteral("C");
    // Has to be the customer of the rows inserted above.
    ParametrosTexto[1] = QStringLiteral("000123");
    ParametrosTexto[2] = QStringLiteral("Ferretería El Tornillo S.R.L.");
    RutinasGenerales::ParametrosEntero[0] = 50;
    // The range takes in the issue dates, 1 to 14 March 2026, and the due dates a month later.
    FechaDesdeParametro = QDate(1990, 1, 1);
    FechaHastaParametro = QDate(2026, 12, 31);
    FRMMovProvCli ventana;
    ventana.resize(1300, 520);
    ventana.show();
    ventana.Grilla()->SeleccionoFilas({1, 3, 4});
    ventana.Grilla()->setFilaActual(4);
    // The result is kept so that the window and the connections are closed before it becomes the
    // exit code.
    const bool guardada = GuardoCaptura(ventana, QString::fromLocal8Bit(argv[1]));
    ventana.close();
    ConstantesInicio::CierroConexiones();
    return guardada ? 0 : 3;
}
