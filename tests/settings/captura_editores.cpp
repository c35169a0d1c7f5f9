// Draws the tax editor and the size curves of the article tables over a small SQLite company
// and saves them as PNG images: captura_editores <folder>. Run it under a display (Xvfb) to
// look at the real drawing.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "FRMArticulosTabla.h"
#include "FRMImpuestos.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

void fila(const QString &clave, const QString &funcion)
{
    ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                             {clave, funcion});
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_editores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    qputenv("TMOX_REGISTRO", empresa.filePath(QStringLiteral("puesto.ini")).toLocal8Bit());
    DirectorioEmpresaActual = empresa.path() + QLatin1Char('/');
    TablasComunes::Registro();
    TablasRegistros::Registro();
    TablasSeguridad::Registro();
    ConstantesInicio::CreoConexiones();
    ConfiguroConexionDePrueba(*ConexionGestion, MotorDePrueba::Sqlite,
                              empresa.filePath(QStringLiteral("empresa.db")));
    ConexionGestion->DirectorioEmpresa = DirectorioEmpresaActual;
    if (!ConexionGestion->OpenDB(QStringLiteral("Captura")) ||
        !Esquema::CreoTablasFaltantes(*ConexionGestion))
        return 1;
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasGenerales::InstaloComportamientoVentanas();

    fila(QStringLiteral("SI521001"), QStringLiteral("Retención general de I.V.A."));
    fila(QStringLiteral("SI021A01"), QStringLiteral("IVA GENERAL          D       21    10.5") +
                                         QString(21, QLatin1Char(' ')) + QLatin1Char('1'));
    fila(QStringLiteral("SI021CRI"), QStringLiteral("Resp. Inscripto01AACCC       21     0"));
    fila(QStringLiteral("SI191AB"), QStringLiteral("Calzado de hombre"));
    fila(QStringLiteral("SI191AB   1"), QStringLiteral("  38  39  40  41  42  43  44  45"));
    fila(QStringLiteral("SI191RO"), QStringLiteral("Ropa"));
    fila(QStringLiteral("SI191RO   1"), QStringLiteral("  XS   S   M   L  XL XXL"));

    int estado = 0;
    {
        FRMImpuestos impuestos;
        impuestos.resize(760, 640);
        impuestos.show();
        impuestos.Lista()->setCurrentRow(1);
        QTimer::singleShot(300, &impuestos, [&] {
            if (!impuestos.grab().save(carpeta + QStringLiteral("FRMImpuestos.png"), "PNG"))
                estado = 1;
            QApplication::quit();
        });
        QApplication::exec();
    }
    {
        FRMArticulosTabla articulos;
        articulos.resize(760, 760);
        articulos.show();
        articulos.SSIndexTab1()->setCurrentIndex(5);
        articulos.Lista()->setCurrentRow(0);
        QTimer::singleShot(300, &articulos, [&] {
            if (!articulos.grab().save(carpeta + QStringLiteral("FRMArticulosTabla-Talles.png"),
                                       "PNG"))
                estado = 1;
            QApplication::quit();
        });
        QApplication::exec();
    }
    ConexionGestion.reset();
    return estado;
}
