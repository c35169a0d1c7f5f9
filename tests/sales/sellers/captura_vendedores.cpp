// Draws the seller window over a small SQLite company, on its grid and on the properties of a
// seller being modified, and saves them as PNG images: captura_vendedores <folder>. Run it under
// a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMVendedores.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_vendedores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;

    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','Depósito Central')",
        "INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC,MODIFPREC,CALCVTAS,CALCCOB,COMISVTA,"
        "COMISCOB,GRUPO1,GRUPO2,GRUPO9,DEPOSITO) VALUES ('001','Ana Gómez',12.5,'S','S','F',"
        "3.25,1.5,2,2.75,4,'01')",
        "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('002','Luis Pérez')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    int estado = 0;
    {
        FRMVendedores ventana;
        ventana.resize(1000, 720);
        ventana.show();
        const auto capturo = [&](const char *archivo) {
            if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
                estado = 1;
        };
        capturo("FRMVendedores-Grilla.png");
        ventana.ProcesoOpcion(QStringLiteral("M"));
        capturo("FRMVendedores-Propiedades.png");
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
