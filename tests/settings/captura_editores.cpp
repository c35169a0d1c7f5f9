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
#include <QFile>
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
    // The connection opens an existing file only: the company starts as an empty one.
    const QString base = empresa.filePath(QStringLiteral("empresa.db"));
    if (QFile archivo(base); !archivo.open(QIODevice::WriteOnly))
        return 1;
    ConfiguroConexionDePrueba(*ConexionGestion, MotorDePrueba::Sqlite, base);
    ConexionGestion->DirectorioEmpresa = DirectorioEmpresaActual;
    if (!ConexionGestion->OpenDB(QStringLiteral("Captura")) ||
        !Esquema::CreoTablasFaltantes(*ConexionGestion))
        return 1;
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasGenerales::InstaloComportamientoVentanas();

    // The fixed combos read these families and complain when they are empty.
    fila(QStringLiteral("SI121FP"), QStringLiteral("Factura Proveed") + QStringLiteral("FP"));
    fila(QStringLiteral("SI031BA"), QStringLiteral("BUENOS AIRES"));
    fila(QStringLiteral("SI031CF"), QStringLiteral("CAPITAL FEDERAL"));
    fila(QStringLiteral("SI521001"), QStringLiteral("Retención general de I.V.A."));
    fila(QStringLiteral("SI021A01"), QStringLiteral("IVA GENERAL          D       21    10.5") +
                                         QString(21, QLatin1Char(' ')) + QLatin1Char('1'));
    fila(QStringLiteral("SI021CRI"), QStringLiteral("Resp. Inscripto01AACCCC      21     0"));
    fila(QStringLiteral("SI4911"), QStringLiteral("Honorarios          67170    5      8000   "
                                                  "10     20000    P"));
    fila(QStringLiteral("SI15101"), QStringLiteral("Central").leftJustified(20) +
                                        QStringLiteral("NSSNS     Av. Belgrano 1200"));
    fila(QStringLiteral("SI20101"), QStringLiteral("Mayorista       L S 01022025  31122025"));
    fila(QStringLiteral("SI191AB"), QStringLiteral("Calzado de hombre"));
    fila(QStringLiteral("SI191AB   1"), QStringLiteral("  38  39  40  41  42  43  44  45"));
    fila(QStringLiteral("SI191RO"), QStringLiteral("Ropa"));
    fila(QStringLiteral("SI191RO   1"), QStringLiteral("  XS   S   M   L  XL XXL"));

    // Each window drawn on the tabs worth looking at, an inner page where the tab has two.
    struct Vista
    {
        int tab;
        int pagina;
        int fila;
        const char *archivo;
    };
    int estado = 0;
    const auto capturo = [&](EditorTablas &ventana, QSize tamanio, std::vector<Vista> vistas) {
        ventana.resize(tamanio);
        ventana.show();
        for (const Vista &v : vistas) {
            ventana.SSIndexTab1()->setCurrentIndex(v.tab);
            if (QTabWidget *internas = ventana.PaginasInternas(v.tab))
                internas->setCurrentIndex(v.pagina);
            if (v.fila < ventana.Lista()->count())
                ventana.Lista()->setCurrentRow(v.fila);
            QTimer::singleShot(300, &ventana, [&] {
                if (!ventana.grab().save(carpeta + QString::fromLatin1(v.archivo), "PNG"))
                    estado = 1;
                QApplication::quit();
            });
            QApplication::exec();
        }
    };
    {
        FRMImpuestos impuestos;
        capturo(impuestos, {760, 640},
                {{0, 0, 1, "FRMImpuestos.png"},
                 {1, 0, 0, "FRMImpuestos-RetIva.png"},
                 {2, 0, 0, "FRMImpuestos-Ganancias.png"},
                 {3, 0, 0, "FRMImpuestos-IngresosBrutos-1.png"},
                 {3, 1, 0, "FRMImpuestos-IngresosBrutos-2.png"},
                 {6, 0, 0, "FRMImpuestos-Monotributo.png"}});
    }
    {
        FRMArticulosTabla articulos;
        capturo(articulos, {760, 760},
                {{5, 0, 0, "FRMArticulosTabla-Talles.png"},
                 {4, 0, 0, "FRMArticulosTabla-Depositos.png"},
                 {6, 0, 0, "FRMArticulosTabla-Listas.png"}});
    }
    ConexionGestion.reset();
    return estado;
}
