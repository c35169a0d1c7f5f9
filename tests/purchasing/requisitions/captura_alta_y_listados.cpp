// Draws the automatic requisitions window on each kind of run, the purge of requisitions and the
// received-requisitions and request-for-quotation listings over a small SQLite company, and
// saves them as PNG images: captura_alta_y_listados <folder>. Run it under a display (Xvfb) to
// look at the real drawing.

#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMAltaReq.h"
#include "FRMDepuracionCompras.h"
#include "FRMListadoReqRecibidos.h"
#include "FRMListadosPedCotizacion.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

// Seeds a fresh company in a temporary folder with departments, a sector and a permission for one
// user, then shows four purchasing windows one after another and writes each one's image to the
// folder named on the command line. The automatic requisitions window is drawn twice, on its first
// kind of run and again after the second is chosen. Each window lives in its own block, so it is
// gone before the connections close at the end. The exit code is 2 without a folder, and 1 when
// the company does not open or an image is not saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_alta_y_listados <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    // Both registrations come before the company is opened, since a company database is created
    // with the tables registered up to then.
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // The same user as in the RUDITEMS row below, which grants department D01 and sector S01. The
    // two names have to change together.
    PerfilUsuario = QStringLiteral("JEFE");
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES ('SI781D01','Compras','Compras')",
        "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES ('SI781D02','Taller','Taller')",
        "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES ('SI751S01','Obras','Obras')",
        "INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES ('JEFE','D01','S01')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));
    DialogosDePrueba dialogos;
    // Each result is combined as "capture && bien", with the call on the left. Written the other
    // way round, the first failure would skip the captures after it.
    bool bien = true;
    {
        FRMAltaReq ventana;
        ventana.show();
        ventana.findChild<QLineEdit *>(QStringLiteral("TXTCampo0"))->setText(QStringLiteral("A"));
        ventana.findChild<QLineEdit *>(QStringLiteral("TXTCampo1"))->setText(QStringLiteral("B"));
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMAltaReq.png")) && bien;
        // Index 1 is the run from a file, which enables TXTArchivo. The path set next is only text
        // to be drawn: the run is not accepted here, so no such file is needed.
        ventana.findChild<ListaOpciones *>(QStringLiteral("OPTProceso"))->setListIndex(1);
        ventana.findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))
            ->setText(QStringLiteral("/empresa/requerimientos.XLS"));
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMAltaReq-Archivo.png")) && bien;
    }
    {
        FRMDepuracionCompras ventana;
        ventana.show();
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMDepuracionCompras.png")) && bien;
    }
    {
        FRMListadoReqRecibidos ventana;
        ventana.show();
        ventana.findChild<QLineEdit *>(QStringLiteral("TXTCampo0"))->setText(QStringLiteral("15"));
        bien =
            GuardoCaptura(ventana, carpeta + QStringLiteral("FRMListadoReqRecibidos.png")) && bien;
    }
    {
        FRMListadosPedCotizacion ventana;
        ventana.show();
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMListadosPedCotizacion.png")) &&
               bien;
    }
    // Messages the windows raised go to stderr for whoever runs the program. They do not change
    // the exit code, which depends on the images alone.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
