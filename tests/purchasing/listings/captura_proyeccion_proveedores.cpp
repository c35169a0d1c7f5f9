// Draws the projection and aging window over a small SQLite company, with its two analyses of
// the coded table, and saves it as a PNG image: captura_proyeccion_proveedores <folder>. Run it
// under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMProyeccionCtaCteProveedores.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_proyeccion_proveedores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    for (const char *fila : {"('SI2610001','Casa Central')", "('SI2210100','Proyeccion a 30 dias')",
                             "('SI2310100','Antiguedad de saldos')"})
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ") +
                                 QLatin1String(fila));
    bool vista = false;
    {
        FRMProyeccionCtaCteProveedores ventana;
        ventana.show();
        vista = ventana.grab().save(carpeta + QStringLiteral("FRMProyeccionCtaCteProveedores.png"),
                                    "PNG");
    }
    ConstantesInicio::CierroConexiones();
    return vista ? 0 : 1;
}
