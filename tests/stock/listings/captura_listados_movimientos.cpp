// Draws the article movement listings window as it opens and on its listing by article, the
// stock slip listings, the ABC classification with its summary tab, and the serial-number master
// and history windows, over a small SQLite company, and saves them as PNG images:
// captura_listados_movimientos <folder>. Run it under a display (Xvfb) to look at the real
// drawing.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMClasificacionABC.h"
#include "FRMListadoHistorialSerie.h"
#include "FRMListadoNumerosSerie.h"
#include "FRMListadosMovArticulos.h"
#include "FRMListadosVales.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// The windows are drawn one after another over the same rows, each in its own block, so one is
// destroyed before the next is built and all are gone before the connections close. A failed
// capture sets the exit code to 1 without stopping the others; a missing folder argument gives 2.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listados_movimientos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialogosDePrueba avisos;
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // The rows go in before any window is built. Those of SI121 are laid out by position: the name
    // padded to 15 characters, two letters at 16 and 17, and E or S at 22, as in Compra, nine
    // spaces, FP, four spaces, E. Changing a name means adjusting its padding.
    for (const char *fila :
         {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401001','ACME')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401002','BETA')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','CENTRAL')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15102','NORTE')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','CASA CENTRAL')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI20101','LISTA MAYORISTA')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121CO','Compra         FP    E')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FC','Factura        FC    S')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121VE','Vale Entrada   VP    E')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121VS','Vale Salida    VP    S')"})
        ConexionGestion->Execute(QString::fromUtf8(fila));
    int estado = 0;
    {
        FRMListadosMovArticulos v;
        v.show();
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMListadosMovArticulos-0.png")))
            estado = 1;
        // The same window is drawn twice, so the first image must be saved before this value
        // changes what it shows. The combo is found by its object name, which has to match the
        // window's.
        v.findChild<ComboMultiColumna *>(QStringLiteral("COMTipo"))->setValor(QStringLiteral("2"));
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMListadosMovArticulos-1.png")))
            estado = 1;
    }
    {
        FRMListadosVales v;
        v.show();
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMListadosVales.png")))
            estado = 1;
    }
    {
        FRMClasificacionABC v;
        v.show();
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMClasificacionABC-0.png")))
            estado = 1;
        // The tab is chosen directly, with no classification run, so the image shows the summary
        // as it stands before any calculation.
        v.findChild<QTabWidget *>(QStringLiteral("TABDatos"))->setCurrentIndex(1);
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMClasificacionABC-1.png")))
            estado = 1;
    }
    {
        FRMListadoNumerosSerie v;
        v.show();
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMListadoNumerosSerie.png")))
            estado = 1;
    }
    {
        FRMListadoHistorialSerie v;
        v.show();
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMListadoHistorialSerie.png")))
            estado = 1;
    }
    // Read once all windows are closed, so it covers the dialogs of the whole run; they do not
    // alter the exit code.
    for (const auto &m : avisos.mostrados())
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
