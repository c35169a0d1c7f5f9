// Draws the inventory windows over a small SQLite company that works with sizes: the count
// window's list and a count by size, the differences, the automatic load and both purges, and
// saves them as PNG images:
// captura_inventario <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMAltaAutomInventario.h"
#include "FRMDepuracionInventario.h"
#include "FRMDepuracionMovimientosStock.h"
#include "FRMGenDifinv.h"
#include "FRMTomaInventario.h"
#include "PerfilUsuario.h"
#include "Renumeracion.h"
#include "RutinasBaseDatos.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Builds a throwaway company in a temporary folder, gives it lookup rows and four articles with
// counts by size, then shows the inventory windows one after another and saves a capture of each.
// The connection and the shared settings in DatosGenerales are filled before the first window is
// constructed. Each window lives in its own block, so it is destroyed before the next one opens
// and before the connections are dropped. A capture that fails turns the exit status to 1 but does
// not stop the remaining ones.
void ejecutoCapturaInventario(const QString &sentencia)
{
    if (!ConexionGestion->Execute(sentencia))
        std::fprintf(stderr, "falló: %s\n", qPrintable(sentencia));
}

// Reports a failure and returns false instead of leaving, so that main can note it in its exit
// status and still draw the other windows.
bool guardoInventario(QWidget &ventana, const QString &archivo)
{
    if (GuardoCaptura(ventana, archivo))
        return true;
    std::fprintf(stderr, "no se grabó %s\n", qPrintable(archivo));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_inventario <carpeta>\n");
        return 2;
    }
    // The closing slash lets every image name be appended directly to the folder.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Declared ahead of the windows and kept to the end, since the messages it gathers meanwhile
    // are printed just before leaving.
    DialogosDePrueba avisos;
    QTemporaryDir empresa;
    TablasConsulta::Registro();
    TablasDialogos::Registro();
    Renumeracion::RegistroTablas();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // These values are copied from the open connection, so this block cannot move above
    // AbroEmpresaDeCaptura.
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    RutinasBaseDatos::Base().FORMATOFECHA = ConexionGestion->FormatoFecha;
    RutinasBaseDatos::Base().FECHA = ConexionGestion->EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    PerfilUsuario = QStringLiteral("ANA");
    // The articles below carry a size code and their counts hold units by size, so sizes are
    // switched on before any window is built.
    ConexionGestion->Talle = true;
    DatosGenerales.DecimalCantidades = DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoCantidades = QStringLiteral("##,##0.00");
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
    DatosGenerales.PeriodoStock.AsientoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoStock.AsientoHasta = QDate(2026, 3, 31);
    // The blanks inside these values are part of the data. The size row holds four labels of four
    // characters each, "S   M   L   XL  ", and its key carries REM, the code given to the articles
    // below.
    ejecutoCapturaInventario(QStringLiteral(
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','CENTRAL'),('SI15102','NORTE'),"
        "('SI2610001','CASA CENTRAL'),('SI191REM  1','S   M   L   XL  '),"
        "('SI121EN','ENTRADA STOCK  VM 1  E                                    '),"
        "('SI121SA','SALIDA STOCK   VM 1  S                                    '),"
        "('SI121AE','AJUSTE ENTRADA AI 1  E                                    '),"
        "('SI121AS','AJUSTE SALIDA  AI 1  S                                    ')"));
    // The number is padded to two digits, so the loop creates articles 020001 to 020004.
    for (int i = 1; i <= 4; ++i) {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QStringLiteral("0200%1").arg(i, 2, 10, QLatin1Char('0')));
        a.setDESCRIP(QStringLiteral("REMERA MODELO %1").arg(i));
        a.setINVENTARIO(QStringLiteral("S"));
        a.setCODTALLE(QStringLiteral("REM"));
        a.Grabar(QStringLiteral("I"));
        // STOCK is kept equal to the sum of the sizes: i + 2i + 1 = 3i + 1. For article 020002
        // that is 2 + 4 + 1 = 7.
        ejecutoCapturaInventario(
            QStringLiteral("INSERT INTO INVENTAR (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,FECHA,STOCK,"
                           "BULTOS,STKTALLE00,STKTALLE01,STKTALLE02) VALUES ('0200%1','01',"
                           "'000000000000','000000000000','2026-06-30',%2,0,%3,%4,1)")
                .arg(i, 2, 10, QLatin1Char('0'))
                .arg(i * 3 + 1)
                .arg(i)
                .arg(i * 2));
    }

    int estado = 0;
    {
        FRMTomaInventario toma;
        toma.resize(1100, 620);
        toma.show();
        toma.Listo();
        if (!guardoInventario(toma, carpeta + QStringLiteral("FRMTomaInventario-Lista.png")))
            estado = 1;
        // The list has been captured by now; from here the same window is taken on to a count,
        // which gives the second image.
        toma.Procesar(QStringLiteral("N"));
        qobject_cast<EditTexto *>(toma.Control(QStringLiteral("TXTArticulo")))
            ->setText(QStringLiteral("020001"));
        // Setting the text presses no key, so the window's Enter handling is called by hand for
        // the article just written.
        toma.AlEnter(toma.Control(QStringLiteral("TXTArticulo")));
        if (!guardoInventario(toma, carpeta + QStringLiteral("FRMTomaInventario-Toma.png")))
            estado = 1;
    }
    {
        FRMGenDifinv diferencias;
        diferencias.show();
        if (!guardoInventario(diferencias, carpeta + QStringLiteral("FRMGenDifinv.png")))
            estado = 1;
    }
    {
        // Two count files in the company's folder, which the lists open on.
        DirectorioEmpresaActual = empresa.path() + QLatin1Char('/');
        for (const char *nombre : {"tomas.txt", "deposito norte.xls"}) {
            QFile f(empresa.filePath(QLatin1String(nombre)));
            if (f.open(QIODevice::WriteOnly))
                f.write("020001,01,,,30/06/2026,1,2,1\r\n");
        }
        FRMAltaAutomInventario alta;
        alta.resize(640, 560);
        alta.show();
        auto *archivos = alta.findChild<QListView *>(QStringLiteral("File1"));
        // The file list fills as the folder is read.
        if (archivos->model()->rowCount(archivos->rootIndex()) < 2) {
            // QFileSystemModel reads folders in the background. This local loop waits for
            // directoryLoaded, and the five second timer ends it if that signal does not come, so
            // the program cannot hang here.
            QEventLoop espera;
            QObject::connect(qobject_cast<QFileSystemModel *>(archivos->model()),
                             &QFileSystemModel::directoryLoaded, &espera, &QEventLoop::quit);
            QTimer::singleShot(5000, &espera, &QEventLoop::quit);
            espera.exec();
        }
        // Row 1 is the second entry of the listed folder; selecting it makes the capture show a
        // chosen file.
        archivos->setCurrentIndex(archivos->model()->index(1, 0, archivos->rootIndex()));
        if (!guardoInventario(alta, carpeta + QStringLiteral("FRMAltaAutomInventario.png")))
            estado = 1;
    }
    {
        FRMDepuracionInventario depuracion;
        depuracion.show();
        if (!guardoInventario(depuracion, carpeta + QStringLiteral("FRMDepuracionInventario.png")))
            estado = 1;
    }
    {
        FRMDepuracionMovimientosStock depuracion;
        depuracion.show();
        if (!guardoInventario(depuracion,
                              carpeta + QStringLiteral("FRMDepuracionMovimientosStock.png")))
            estado = 1;
    }
    for (const auto &m : avisos.mostrados())
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    // Both connections are dropped while the application object and the temporary folder still
    // exist; the folder is removed when main returns.
    ConexionGestion.reset();
    ConexionGestionData.reset();
    return estado;
}
