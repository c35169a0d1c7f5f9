// Draws the book-file windows (CITI sales and purchases, R.G. 1361) over a small SQLite company
// and saves them as PNG images: captura_citi <folder>. Run it under a display (Xvfb) to look at
// the real drawing.

#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMRG1361.h"
#include "NumerosYParametros.h"
#include "VentanasCITI.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_citi <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    int estado = 0;
    {
        FRMCITIVentas ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCITIVentas.png")))
            estado = 1;
    }
    {
        ParametroFormulario = QStringLiteral("C");
        FRMCITI ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCITI.png")))
            estado = 1;
    }
    {
        FRMRG1361 ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMRG1361.png")))
            estado = 1;
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
