// Draws the client web service's progress window as a request shows it while it is sent and
// saves it as a PNG image: captura_servicio_web <file.png>. Run it under a display (Xvfb) to
// look at the real drawing.

#include "EmpresaDeCaptura.h"
#include "FRMWebServiceInet.h"
#include "VentanasDelSistema.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_servicio_web <archivo.png>\n");
        return 2;
    }
    FRMWebServiceInet ventana;
    ventana.Estado(QStringLiteral("Enviando información al Web-Service ...."));
    ventana.show();
    return GuardoCaptura(ventana, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
