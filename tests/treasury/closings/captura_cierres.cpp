// Draws the closings window over a small SQLite company, once for each of its options, and saves
// the drawings as PNG images: captura_cierres <folder>. Run it under a display (Xvfb) to look at
// the real drawing.

#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMCierres.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_cierres <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // The file fields propose paths of the company's folder: one fixed name draws the window the
    // same on every run, whatever the temporary folder is called.
    DirectorioEmpresaActual = QStringLiteral("/empresa/");
    PerfilUsuario = QStringLiteral("ANA     9");
    DialogosDePrueba dialogos;
    int estado = 0;
    const char *const opciones[] = {"Depuracion", "Asiento", "Importacion", "Exportacion"};
    for (int i = 0; i < 4; ++i) {
        FRMCierres v;
        v.findChild<ListaOpciones *>(QStringLiteral("OPTListado"))->setListIndex(i);
        v.DisposicionOpcion();
        v.show();
        if (!GuardoCaptura(
                v, carpeta +
                       QStringLiteral("FRMCierres-%1.png").arg(QString::fromLatin1(opciones[i]))))
            estado = 1;
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
