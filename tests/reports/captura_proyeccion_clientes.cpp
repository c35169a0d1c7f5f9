// Draws the customer projection's request window, and a screen page of its projection, over a
// small SQLite company, and saves them as PNG images: captura_proyeccion_clientes <folder>. Run
// it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMPantalla.h"
#include "FRMProyeccionCtaCteClientes.h"
#include "ProyeccionClientes.h"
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

// Seeds the code tables, three customers and 24 invoices around a fixed reference day, grabs the
// request window, and then runs the projection directly with its own request. The buckets are read
// first and handed to Imprimo, which shows the page in a viewer that a handler registered earlier
// saves and closes. Failed seeding returns 1 at once, while later failures are gathered in estado
// so that the connections are still closed.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasReportes::Registro();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_proyeccion_clientes <carpeta>\n");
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
    clsConexion &cn = *ConexionGestion;
    // A fixed day instead of today's date keeps due dates and buckets the same on every run. It is
    // also the request's reference day, so the vouchers and the projection move together.
    const QDate hoy(2026, 1, 1);
    bool bien = cn.Execute(QStringLiteral(
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FA','Factura        FC"
        "                                          +'),('SI221010','Cobranzas a 90 dias'),"
        "('SI221011',' 30 A 30 Dias'),('SI221012',' 60 A 60 Dias'),('SI221013',' 90 A 90 Dias'),"
        "('SI221014','999 Mas de 90'),('SI08130','30 y 60'),('SI16130',' 30 50.00 60 50.00'),"
        "('SI2610001','Central')"));
    for (int c = 1; c <= 3 && bien; ++c)
        bien =
            cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,TELEFONOS,VENDEDOR) "
                                      "VALUES (?,?,'4444-5555','007')"),
                       {QStringLiteral("000000%1").arg(c), QStringLiteral("Cliente %1").arg(c)});
    // Each invoice is issued five days before the previous one and falls due 30 days after its
    // issue, so due dates run from 25 days ahead (i = 1) through the reference day itself (i = 6)
    // to 90 days past (i = 24). Odd ones are partly paid: i = 7 belongs to customer 0000002, fell
    // due 5 days before, and has 770 open of 1070.
    for (int i = 1; i <= 24 && bien; ++i)
        bien = cn.Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "CONDCOMPRA,FECEMISION,FECVENC,NROREAL,VENDEDOR,MONEDAORIG,TOTALML,"
                           "SALDOML) VALUES (?,?,'FA','000000000000','FA','30',?,?,?,'007','L',"
                           "?,?)"),
            {QStringLiteral("000000%1").arg(i % 3 + 1),
             QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char('0')), hoy.addDays(-5 * i),
             hoy.addDays(30 - 5 * i), QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char('0')),
             1000.0 + 10 * i, 1000.0 + 10 * i - (i % 2) * 300});
    if (!bien)
        return 1;
    int estado = 0;
    {
        FRMProyeccionCtaCteClientes ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMProyeccionCtaCteClientes.png")))
            estado = 1;
    }
    // A screen page: the viewer drawn where it stands (its own loop is running), then closed.
    alMostrarse<FRMPantalla>([&](FRMPantalla *pantalla) {
        if (!pantalla->grab().save(carpeta + QStringLiteral("PantallaProyeccion.png")))
            estado = 1;
        pantalla->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    });
    RegistroListado r;
    r.Destino = QStringLiteral("P");
    r.Fecha = QStringLiteral("01/01/2026");
    RutinasImpresion::AbroListado(r);
    r.Lineas = 60;
    ProyeccionClientes::Pedido p;
    p.referencia = hoy;
    p.analisis = QStringLiteral("01");
    ProyeccionSaldos::Cubetas cubetas;
    // The order matters: LeoCubetas fills cubetas for Imprimo, and if it fails the || skips the
    // printing, so no viewer opens and no page image is saved.
    if (!ProyeccionSaldos::LeoCubetas(p.tipo, p.analisis, p.referencia, cubetas) ||
        !ProyeccionClientes::Imprimo(r, p, cubetas))
        estado = 1;
    ConstantesInicio::CierroConexiones();
    return estado;
}
