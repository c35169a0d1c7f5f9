// Draws the purge of orders and delivery notes and the customer prices of articles over a small
// SQLite company and saves them as PNG images: captura_depuracion_y_precios <folder>. Run it
// under a display (Xvfb) to look at the real drawing.

#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMDepuracionPedidosRemitos.h"
#include "FRMPreciosArticulosClientes.h"
#include "NumerosYParametros.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_depuracion_y_precios <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    int estado = 0;
    for (const char *modo : {"P", "R"}) {
        ParametroFormulario = QLatin1String(modo);
        FRMDepuracionPedidosRemitos v;
        v.show();
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMDepuracionPedidosRemitos-") +
                                  QLatin1String(modo) + QStringLiteral(".png")))
            estado = 1;
    }
    {
        FRMPreciosArticulosClientes v;
        v.resize(1000, 650);
        v.show();
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMPreciosArticulosClientes.png")))
            estado = 1;
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
