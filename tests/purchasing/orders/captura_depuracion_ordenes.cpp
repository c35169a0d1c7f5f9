// Draws the purchase-order purge window over a small SQLite company, with its ranges typed and
// with the captions a finished run leaves, and saves them as PNG images:
// captura_depuracion_ordenes <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMDepuracionOrdenCompra.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_depuracion_ordenes <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    DialogosDePrueba dialogos;
    bool bien = false;
    {
        FRMDepuracionOrdenCompra ventana;
        ventana.show();
        const char *textos[] = {"0000001", "0000099", "000100000001", "0001"};
        for (int n = 0; n < 4; ++n)
            ventana.findChild<QLineEdit *>(QStringLiteral("TXTCampo_%1").arg(n))
                ->setText(QLatin1String(textos[n]));
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMDepuracionOrdenCompra.png"));
        dialogos.respondo(Dialogos::Respuesta::Si);
        ventana.Acepto();
        bien = GuardoCaptura(ventana,
                             carpeta + QStringLiteral("FRMDepuracionOrdenCompra-Hecha.png")) &&
               bien;
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
