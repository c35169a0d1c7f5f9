// Draws the customer novelties' request window, and a screen page of its listing by date and
// code, over a small SQLite company, and saves them as PNG images:
// captura_novedades_clientes <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMListadosNovedadesClientes.h"
#include "FRMPantalla.h"
#include "ListadosNovedadesClientes.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "VentanasDePrueba.h"
#include "VentanasDelSistema.h"
#include "VentanasReportes.h"
#include "clsConexion.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

// Seeds three customers and thirty vouchers, grabs the request window, and then prints the listing
// directly through Imprimo without going through that window. The listing is shown in a viewer
// that holds Imprimo until it is closed, so the code that saves and closes it is registered
// beforehand. Failed seeding ends the run with 1 before any window opens; a failed capture or
// print only marks estado, so the remaining steps still run.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasReportes::Registro();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_novedades_clientes <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    // The same March bounds are given again to the request further down, so keep both in step.
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);
    clsConexion &cn = *ConexionGestion;
    bool bien = cn.Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FA','Factura        FC"
                       "                                          +'),('SI121RC','Recibo         RC"
                       "                                          -'),('SI2610001','Central')"));
    for (int c = 1; c <= 3 && bien; ++c)
        bien = cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES (?,?)"),
                          {QStringLiteral("000000%1").arg(c), QStringLiteral("Cliente %1").arg(c)});
    // Spreads the vouchers over customers, kinds and days. For i = 8 the voucher is 000100000008
    // of customer 0000003, an RC because 8 is a multiple of 4, issued on 2 March (1 + 8 / 5) for
    // 1080 local and 18 foreign. The last one, i = 30, falls on 7 March, so all are issued inside
    // the requested month.
    for (int i = 1; i <= 30 && bien; ++i) {
        const QString numero = QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char('0'));
        bien = cn.Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROREALCLI,NROINTERNO,CODIGO,NROREAL,"
                           "LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,TOTALME,SIGNO) VALUES "
                           "(?,?,?,?,?,'A',?,?,'L',?,?,1)"),
            {QStringLiteral("000000%1").arg(i % 3 + 1), QStringLiteral("000000%1").arg(i % 3 + 1),
             numero, i % 4 == 0 ? QStringLiteral("RC") : QStringLiteral("FA"), numero,
             QDate(2026, 3, 1 + i / 5), QDate(2026, 4, 1 + i / 5), 1000.0 + 10 * i, 10.0 + i});
    }
    if (!bien)
        return 1;
    int estado = 0;
    {
        FRMListadosNovedadesClientes ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMListadosNovedadesClientes.png")))
            estado = 1;
    }
    // A screen page: the viewer drawn where it stands (its own loop is running), then closed.
    alMostrarse<FRMPantalla>([&](FRMPantalla *pantalla) {
        if (!pantalla->grab().save(carpeta + QStringLiteral("PantallaNovedadesClientes.png")))
            estado = 1;
        // Closing the viewer ends its loop and lets Imprimo return; without the click the run
        // would wait for a user.
        pantalla->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    });
    RegistroListado r;
    r.Destino = QStringLiteral("P");
    r.Fecha = QStringLiteral("31/03/2026");
    RutinasImpresion::AbroListado(r);
    // Set after AbroListado, so the page has 60 lines whatever that call left in the field.
    r.Lineas = 60;
    ListadosNovedadesClientes::Pedido p;
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.codigos = {QStringLiteral("FA"), QStringLiteral("RC")};
    if (!ListadosNovedadesClientes::Imprimo(r, p))
        estado = 1;
    ConstantesInicio::CierroConexiones();
    return estado;
}
