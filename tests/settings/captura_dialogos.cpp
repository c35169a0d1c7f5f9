// Draws the document picker, the comment and legend dialogs, the attachments window, the chart,
// the raw coded-table editor, the control numbers and the article descriptions of customers and
// suppliers over a small SQLite company and saves them as PNG images: captura_dialogos <folder>.
// Run it under a display (Xvfb) to look at the real drawing.

#include "Comentarios.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DatosGrafico.h"
#include "EmpresaDeCaptura.h"
#include "FRMComentario.h"
#include "FRMConsVarias.h"
#include "FRMDescripcionesArticulosClientesProveedores.h"
#include "FRMGrafico.h"
#include "FRMLeyenda.h"
#include "FRMNumeroControl.h"
#include "FRMSeleccionarImagen.h"
#include "FRMTablasGeneral.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Renumeracion.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "TextoComentario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Fills a small company with just enough rows for each dialog to have something to show, then
// opens the windows one after another and saves each as a picture. The windows are built without
// arguments: what they should show is left beforehand in global variables, so each block sets its
// values first and constructs afterwards. Each window lives in its own block and is gone before
// the next one opens, and all of them are gone before the connections close.
void ejecuto(const char *sentencia)
{
    // The answer is dropped: a refused insert leaves its window with less to show, and the run
    // goes on.
    ConexionGestion->Execute(QString::fromUtf8(sentencia));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_dialogos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    // The tables are registered before the company is opened, and the inserts further down come
    // after both.
    TablasConsulta::Registro();
    TablasDialogos::Registro();
    Renumeracion::RegistroTablas();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // The texts are read as UTF-8, which keeps the accent of Ferretería. The line break inside the
    // first article description makes it a text of two lines.
    for (const char *s : {
             "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,RAZONSOC,CODIGO,FECEMISION,ESTADO) VALUES "
             "('P','C1','000100000001','Ferretería del Sur','PD','2026-12-01','01')",
             "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,RAZONSOC,CODIGO,FECEMISION,ESTADO) VALUES "
             "('P','C1','000100000002','Ferretería del Sur','PD','2026-12-05','01')",
             "INSERT INTO CONTROL (FECHA,USUARIO,CODIGO,DESCRIPCION,OPCION,TIPO,LETRA,COMPROBANTE) "
             "VALUES ('2026-12-17 10:00:00','VENTAS','F1','Factura A','Facturacion Mostrador','FC',"
             "'A','000100000042')",
             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI09000000000','Numeraciones        08')",
             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091FCA00001','00000042')",
             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI12000000000','Comprobantes        02')",
             "INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES ('C1','CO','ventas@sur.com.ar')",
             "INSERT INTO ARTICULO (NUMERO,DESCRIP,FACTURABLE,MODIFDESCR) VALUES "
             "('A-10','Tornillo 10 mm','S','N')",
             "INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('C1','Ferretería del Sur')",
             "INSERT INTO DESCRIPCIONES (ARTICULO,TIPO,CLIPROV,NUMERO,DESCRIPCION) VALUES "
             "('A-10','C','C1','FS-0010','Tornillo de 10 mm\r\ncabeza Phillips')",
             "INSERT INTO DESCRIPCIONES (ARTICULO,TIPO,CLIPROV,NUMERO,DESCRIPCION) VALUES "
             "('A-10','P','0','T10','Tornillo 10')",
         })
        ejecuto(s);
    Comentarios::Grabo(QStringLiteral("Entrega"),
                       {QStringLiteral("Entregar por la mañana"), {}, {}, {}});
    // The path ends in a slash because the file names are joined straight onto it.
    RutaImagenes = empresa.path() + QStringLiteral("/imagenes/");
    QDir().mkpath(RutaImagenes);
    // Opening for writing is enough to create each file, empty, and the temporary object closes
    // it. The names begin with CC1, the code given to the attachments window below.
    for (const char *n : {"CC1.jpg", "CC1.pdf"})
        QFile(RutaImagenes + QLatin1String(n)).open(QIODevice::WriteOnly);
    // The entries run from 1 to 10, leaving position 0 alone. The values go from 1000 to 10000, so
    // the loop adds 55000 to the total.
    for (int i = 1; i <= 10; ++i) {
        EtiquetasGrafico[i] = QStringLiteral("Mes %1").arg(i);
        ValoresGrafico[i] = 1000.0 * i;
        TotalGrafico += ValoresGrafico[i];
    }
    // Must agree with the number of entries filled by the loop above.
    CantidadGrafico = 10;
    VariableGrafico = QStringLiteral("Periodo");
    ValorGrafico = QStringLiteral("Importe");
    TituloGrafico = QStringLiteral("Ventas por mes");

    int estado = 0;
    // The size is set before the window is shown. A failed picture turns the exit code to 1
    // without stopping the others.
    const auto capturo = [&](QWidget &ventana, QSize tamanio, const char *archivo) {
        ventana.resize(tamanio);
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo), 400))
            estado = 1;
    };
    {
        // Both values have to be set before the constructor runs, since the window is given
        // nothing else to go by.
        SubtipoConsulta = QStringLiteral("PEDREM");
        CodigoConsulta = QStringLiteral("PC1");
        FRMConsVarias v;
        capturo(v, {820, 420}, "FRMConsVarias.png");
    }
    {
        TextoComentario[50] = QStringLiteral("Valor FOB        :\r\nFlete            :");
        FRMComentario v;
        capturo(v, {560, 280}, "FRMComentario.png");
    }
    {
        RutinasGenerales::ParametrosEntero[0] = 6;
        RutinasGenerales::ParametrosTexto[100] = QStringLiteral("PN");
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("Entrega en depósito central.");
        FRMLeyenda v;
        capturo(v, {660, 420}, "FRMLeyenda.png");
        // The parameters are shared by other windows, so the ones used here are cleared once the
        // picture is taken.
        RutinasGenerales::LimpioParametros();
    }
    {
        CodigoConsulta = QStringLiteral("CC1");
        FRMSeleccionarImagen v;
        capturo(v, {520, 560}, "FRMSeleccionarImagen.png");
    }
    {
        FRMGrafico v;
        capturo(v, {760, 520}, "FRMGrafico.png");
        // The same window changes its chart type and is drawn again over the same data, under
        // another file name.
        v.setTipo(1);
        capturo(v, {760, 520}, "FRMGrafico-Torta.png");
    }
    {
        FRMTablasGeneral v;
        capturo(v, {640, 520}, "FRMTablasGeneral.png");
    }
    {
        FRMNumeroControl v;
        capturo(v, {900, 400}, "FRMNumeroControl.png");
    }
    {
        // Set only now, so the windows drawn before this block do not see these structures.
        DatosGenerales.EstructuraArticulos = QStringLiteral("14");
        DatosGenerales.EstructuraClientes = QStringLiteral("12");
        FRMDescripcionesArticulosClientesProveedores v;
        capturo(v, {900, 420}, "FRMDescripcionesArticulosClientesProveedores.png");
        // The plain picture has to come first, because this call changes what the window shows.
        v.Procesar(QStringLiteral("M"));
        capturo(v, {900, 420}, "FRMDescripcionesArticulosClientesProveedores-Propiedades.png");
    }
    // The connections are globals that would outlive main. Closing them here releases the database
    // while the application object and the temporary folder still exist.
    ConexionGestionData.reset();
    ConexionGestion.reset();
    return estado;
}
