// Draws the service-contract window on each of its tabs with a contract being modified, and the
// listing, amount-update, purge, invoicing and spool-printing windows, over a small SQLite company, and saves them as PNG
// images: captura_servicios <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMActualizacionImportes.h"
#include "FRMDepuracionServicios.h"
#include "FRMFacturacionServicios.h"
#include "FRMImpresionFacturas.h"
#include "FRMListadoServicios.h"
#include "FRMServicios.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Exits with 2 when the folder is missing from the command line, 1 when the company can't be
// opened or an image can't be saved, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_servicios <carpeta>\n");
        return 2;
    }
    // Arguments arrive in the system's local encoding, so the folder is converted from it; the
    // slash lets file names be appended directly.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // The folder is deleted when this object goes out of scope at the end of main, so it has to
    // outlive the connections to the database.
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;

    // The codes in the contract match the rows above it: voucher FS, condition 30, seller 001 and
    // tax code 21. Change them together, or the window would show codes without their
    // descriptions.
    const char *const filas[] = {
        "INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,CODPOSTAL,LOCALIDAD,FACTURABLE,CONDVTA) "
        "VALUES ('0000001','Ferretería Gómez SA','Av. Colón 1234','5000','Córdoba','S','30')",
        "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Ana Gómez')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FS','Factura Serv.  FC                 "
        "                          ')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08130','Contado                           "
        "                   ')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021A21','IVA 21')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI24101','Venta')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','Casa Central')",
        "INSERT INTO SERVICIO (CLIENTE,ITEM,CODMOV,CONDVTA,FECCONTRAT,FECVENC,FECINICIO,"
        "MONEDAORIG,MONEDAEMIS,VENDEDOR,NROCANON,PERIODICID,TIPOSERV,REFERENCIA,MESREF,"
        "MESULTLIQ,ANOULTLIQ,FORMALIQ,OPERACION) VALUES ('0000001','01','FS','30','2026-01-10',"
        "'2026-12-31','2026-02-01','L','L','001','03','03','M','R-77','02','11','2026','M','01')",
        "INSERT INTO SERVICIOIT (CLIENTE,ITEM,RENGLON,CONCEPTO,CODIMP,INCIMP,MONORIG,IMPORTE) "
        "VALUES ('0000001','01','01','Abono mensual // @','21','N','L',15000)",
        "INSERT INTO SERVICIOIT (CLIENTE,ITEM,RENGLON,CONCEPTO,CODIMP,INCIMP,MONORIG,IMPORTE) "
        "VALUES ('0000001','01','02','Soporte remoto','21','S','E',120.5)",
    };
    // The names carry accents, so the statements are read as UTF-8.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    // A failed image is remembered but doesn't stop the rest, so one run still produces every
    // image it can.
    int estado = 0;
    const auto capturo = [&](QWidget &ventana, const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    {
        // Each window lives in its own block, so it is destroyed before the next one opens and
        // before the connections are closed.
        FRMServicios ventana;
        ventana.resize(1000, 720);
        ventana.show();
        ventana.Continuo();
        capturo(ventana, "FRMServicios-Servicios.png");
        // Option M opens the contract for modification and shows its first properties tab, so no
        // tab change is needed before this capture; the second one is index 2.
        ventana.Procesar(QStringLiteral("M"));
        capturo(ventana, "FRMServicios-Propiedades1.png");
        ventana.Pestanias()->setCurrentIndex(2);
        capturo(ventana, "FRMServicios-Propiedades2.png");
    }
    {
        FRMListadoServicios ventana;
        ventana.show();
        capturo(ventana, "FRMListadoServicios.png");
    }
    {
        FRMActualizacionImportes ventana;
        ventana.show();
        capturo(ventana, "FRMActualizacionImportes.png");
    }
    {
        FRMDepuracionServicios ventana;
        ventana.show();
        capturo(ventana, "FRMDepuracionServicios.png");
    }
    {
        // Both modes: posting with printing, and the preview that only lists.
        FRMFacturacionServicios ventana;
        ventana.show();
        auto *imprime = ventana.findChild<QCheckBox *>(QStringLiteral("CHKImprime"));
        imprime->setChecked(true);
        capturo(ventana, "FRMFacturacionServicios-Genera.png");
        // The same window serves both images: unticking the box after the first capture switches
        // it from posting to the preview.
        ventana.findChild<QCheckBox *>(QStringLiteral("CHKGenera"))->setChecked(false);
        capturo(ventana, "FRMFacturacionServicios-Listado.png");
    }
    {
        FRMImpresionFacturas ventana;
        ventana.show();
        capturo(ventana, "FRMImpresionFacturas.png");
    }
    // By now the windows are gone, and the temporary folder still exists; closing here releases
    // the database before its folder is removed.
    ConstantesInicio::CierroConexiones();
    return estado;
}
