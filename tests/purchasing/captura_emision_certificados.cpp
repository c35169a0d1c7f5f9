// Draws the certificate re-emission window over a small SQLite company, with the income-tax
// type chosen, and saves it as a PNG image: captura_emision_certificados <folder>. Run it under
// a display (Xvfb) to look at the real drawing.

#include "ComboMultiColumna.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMEmisionCertificados.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_emision_certificados <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    bool bien = false;
    {
        FRMEmisionCertificados ventana;
        ventana.show();
        if (auto *tipo = ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMTipo")))
            tipo->setValor(QStringLiteral("G"));
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMEmisionCertificados.png"));
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
