// Draws the supplier lookup over a small SQLite company, on its list and on the account tab of
// the first supplier, and saves them as PNG images: captura_consulta_proveedores <folder>. Run
// it under a display (Xvfb) to look at the real drawing.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMConsultaProveedores.h"
#include "PestanasCuentaValores.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QDate>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary company with two suppliers and two vouchers, shows the lookup and captures it
// twice, before and after turning to the account tab. The windows are registered and the company
// opened before any row is inserted. The exit code is 2 without a folder argument, 1 when the
// company does not open or a capture fails, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_consulta_proveedores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.FormatoImportes2 = QStringLiteral("##########,##0.00");
    // The period covers the whole current year, so vouchers dated today fall inside it whatever
    // day the program runs.
    DatosGenerales.PeriodoFondos.IngresoDesde = QDate(QDate::currentDate().year(), 1, 1);
    DatosGenerales.PeriodoFondos.IngresoHasta = QDate(QDate::currentDate().year(), 12, 31);
    DialogosDePrueba dialogos;

    const QString hoy = QStringLiteral("'") + QDate::currentDate().toString(Qt::ISODate) +
                        QStringLiteral("'");
    // The first voucher keeps its whole total as balance and the second has a balance of zero, so
    // the account holds both an open and a settled one. A single arg call fills both dates, as it
    // replaces each %1.
    const QString filas[] = {
        QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,"
                       "CUIT,TELEFONOS) VALUES ('0000010','Papelera del Sur S.A.',"
                       "'Av. Colón 1234','Bahía Blanca','8000','30-71234567-1','0291-4550000')"),
        QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD) VALUES "
                       "('0000020','Transportes Andinos SRL','Ruta 3 km 700','Tres Arroyos')"),
        QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,LETRA,APLICADO,"
                       "CODAPLICAD,FECEMISION,FECVENC,MONEDAORIG,COTIZACION,TOTALML,SALDOML) "
                       "VALUES ('0000010','000100000123','FP','A','000000000000','FP',%1,%1,"
                       "'L',1,-121000,-121000)")
            .arg(hoy),
        QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,LETRA,APLICADO,"
                       "CODAPLICAD,FECEMISION,FECVENC,MONEDAORIG,COTIZACION,TOTALML,SALDOML) "
                       "VALUES ('0000010','000100000124','FP','A','000000000000','FP',%1,%1,"
                       "'L',1,-48400,0)")
            .arg(hoy),
    };
    for (const QString &f : filas)
        ConexionGestion->Execute(f);

    bool bien = false;
    {
        // The inner block destroys the window before the connections are closed below.
        FRMConsultaProveedores ventana;
        ventana.resize(980, 520);
        ventana.show();
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMConsultaProveedores.png"));
        ventana.Tabla()->setFilaActual(0);
        ventana.findChild<QTabWidget *>(QStringLiteral("TABDatos"))->setCurrentIndex(1);
        ventana.Pestanas().ActualizoCuenta();
        // The capture stands before the && so that the second image is still saved when the first
        // one failed; the old value of bien then carries that failure on.
        bien = GuardoCaptura(ventana,
                             carpeta + QStringLiteral("FRMConsultaProveedores-Cuenta.png")) &&
               bien;
    }
    // Dialog messages go to the error output for whoever runs the program; they do not change the
    // exit code.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
