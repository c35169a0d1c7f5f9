// Draws the current-account listings' request window for both sides, and a screen page of the
// customers' movements by date, over a small SQLite company, and saves them as PNG images:
// captura_listado_cuentas <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMListadoCtaCte.h"
#include "FRMPantalla.h"
#include "LadoListado.h"
#include "NumerosYParametros.h"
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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasReportes::Registro();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listado_cuentas <carpeta>\n");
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
    bool bien = cn.Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FA','Factura        FC"
                       "                                          +'),('SI121RC','Recibo         RC"
                       "                                          -'),('SI2610001','Central')"));
    bien = bien && cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,TELEFONOS) "
                                             "VALUES ('0000001','Cliente Uno','4444-5555')"));
    for (int i = 1; i <= 30 && bien; ++i)
        bien = cn.Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "CONDCOMPRA,FECEMISION,FECVENC,NROREAL,VENDEDOR,MONEDAORIG,TOTALML,"
                           "SALDOML,TOTALME,SALDOME,COTIZACION) VALUES ('0000001',?,?,"
                           "'000000000000',?,'01',?,?,?,'001','L',?,?,0,0,1)"),
            {QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char('0')),
             i % 4 == 0 ? QStringLiteral("RC") : QStringLiteral("FA"),
             i % 4 == 0 ? QStringLiteral("RC") : QStringLiteral("FA"), QDate(2026, 3, i % 28 + 1),
             QDate(2026, 4, i % 28 + 1), QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char('0')),
             100.0 + i, 100.0 + i});
    if (!bien)
        return 1;
    int estado = 0;
    for (const char *lado : {"C", "P"}) {
        ParametroFormulario = QLatin1String(lado);
        FRMListadoCtaCte ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMListadoCtaCte") +
                                        QLatin1String(lado) + QStringLiteral(".png")))
            estado = 1;
    }
    // A screen page: the viewer drawn where it stands (its own loop is running), then closed.
    alMostrarse<FRMPantalla>([&](FRMPantalla *pantalla) {
        if (!pantalla->grab().save(carpeta + QStringLiteral("PantallaCtaCte.png")))
            estado = 1;
        pantalla->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    });
    RegistroListado r;
    r.Destino = QStringLiteral("P");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    // The lines of a screen page, as the output options give them.
    r.Lineas = 60;
    PedidoCuentas p;
    p.tipo = QStringLiteral("F");
    p.condicion = QStringLiteral("1");
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    if (!LadoListado::ListoMovimientos(r, p, [] { return false; }))
        estado = 1;
    ConstantesInicio::CierroConexiones();
    return estado;
}
