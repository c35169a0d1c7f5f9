// Draws the catalog generator window on each of its five tabs, over a small SQLite company whose
// catalog holds settings, messages and a background picture, and saves them as PNG images:
// captura_catalogo <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ArchivosCatalogo.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "EsquemaCatalogo.h"
#include "FRMGeneracionCatalogoPedidos.h"
#include "GeneracionCatalogo.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Returns 2 for a missing folder argument and 1 when a step of the preparation or any of the
// images fails.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_catalogo <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    // Each text is padded to 100 characters. In the SI201 rows the name takes 15, so "L" stands at
    // position 16 and "N" at 18.
    for (const auto &[clave, funcion] :
         {std::pair{"SI20001", "Mayorista"}, std::pair{"SI20002", "Minorista"},
          std::pair{"SI20101", "Mayorista      L N"}, std::pair{"SI20102", "Minorista      L N"}})
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QLatin1String(clave), QString::fromLatin1(funcion).leftJustified(100)});
    ConexionGestion->Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CATEGORIA) "
                                            "VALUES ('0000012','Almacén Doce','C')"));

    // The result is the text of the failure, so an empty one means success. The catalog has to
    // exist before the connection below is used, as opening does not create it.
    if (!EsquemaCatalogo::CreoCatalogoVacio(DirectorioEmpresaActual).isEmpty())
        return 1;
    clsConexion catalogo;
    ArchivosCatalogo::PreparoConexion(catalogo, DirectorioEmpresaActual, {}, {}, {});
    // The last argument is the progress callback, left empty because nobody follows the steps
    // here.
    GeneracionCatalogo generacion(Gestion(), catalogo, {});
    AjustesCatalogo ajustes;
    ajustes.contacto = QStringLiteral("Marta Ibáñez");
    ajustes.emailContacto = QStringLiteral("ventas@ejemplo.com.ar");
    ajustes.telefonos = QStringLiteral("0351 444-5555");
    ajustes.webSite = QStringLiteral("www.ejemplo.com.ar");
    ajustes.protocolo = QStringLiteral("F");
    ajustes.ftpServidor = QStringLiteral("ftp.ejemplo.com.ar");
    ajustes.ftpCarpeta = QStringLiteral("/catalogos");
    ajustes.ftpUsuario = QStringLiteral("bajada");
    ajustes.ftpPassword = QStringLiteral("s3cr3t");
    ajustes.camposArchivo = {0, 1, 11, 14};
    ajustes.version = QStringLiteral("12");
    ajustes.listaDefecto = QStringLiteral("01");
    ajustes.listas = {QStringLiteral("01")};
    const QDateTime ahora = QDateTime::currentDateTime();
    QImage fondo(320, 200, QImage::Format_RGB32);
    fondo.fill(QColor(30, 90, 140));
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the image is handed over below.
    QPainter(&fondo).fillRect(40, 40, 240, 120, QColor(240, 200, 60));
    // The steps run in order and stop at the first that fails. The messages show both kinds: one
    // without a client, marked "T", and one marked "P" for client 0000012, inserted above.
    if (!generacion.Parametros(ajustes, {}, ahora.date(), false, {}) ||
        !generacion.Mensajes({{ahora, {}, QStringLiteral("Nuevos precios desde el lunes"),
                               QStringLiteral("T")},
                              {ahora, QStringLiteral("0000012"),
                               QStringLiteral("Su pedido salió hoy"), QStringLiteral("P")}}) ||
        !generacion.Imagen(1, fondo))
        return 1;

    int estado = 0;
    {
        // The inner block destroys the window before the connections are closed below.
        FRMGeneracionCatalogoPedidos ventana;
        ventana.resize(900, 720);
        ventana.show();
        auto *pestanias = ventana.findChild<QTabWidget *>(QStringLiteral("SSIndexTab1"));
        for (int n = 0; n < pestanias->count(); ++n) {
            // The tab's index also names its image, so the files are numbered from 0.
            pestanias->setCurrentIndex(n);
            // A failed image is remembered in the exit code, but the remaining tabs are still
            // drawn.
            if (!GuardoCaptura(ventana, carpeta +
                                            QStringLiteral("FRMGeneracionCatalogoPedidos-%1.png")
                                                .arg(n)))
                estado = 1;
        }
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
