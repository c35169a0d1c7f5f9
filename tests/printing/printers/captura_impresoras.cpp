// Draws the logical printers window over a small SQLite company: its list, a Windows printer's
// definition and a fiscal printer's, saved as PNG images: captura_impresoras <folder>. Run it
// under a display (Xvfb) to look at the real drawing.

#include "ConstantesInicio.h"
#include "DefinicionImpresora.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMImpresoras.h"
#include "GrillaArreglo.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary company with three printers, then walks the real window over them and writes
// one image per stop. The definitions go in through the same save the program uses, so the window
// reads them back as it would any others. They must be stored before the window is built, because
// the list and both detail views are taken from it. The exit status is 2 without a folder, 1 when
// the company, a save or an image fails, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_impresoras <carpeta>\n");
        return 2;
    }
    // The argument is used as a plain prefix: "/tmp/x" gives "/tmp/x/FRMImpresoras-Lista.png".
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    EmpresaActual = QStringLiteral("Ferreteria");
    DialogosDePrueba dialogos;

    DefinicionImpresora w;
    w.codigo = QStringLiteral("01");
    w.tipo = QStringLiteral("W");
    w.descripcion = QStringLiteral("Facturas en PDF");
    w.dispositivo = QStringLiteral("PDF");
    w.forma = QStringLiteral("T");
    w.orientacion = QStringLiteral("P");
    w.saltoRenglon = QStringLiteral("6");
    w.carro = QStringLiteral("A");
    w.lineas = QStringLiteral("66");
    w.fuenteNormal = w.fuenteComprimida = QStringLiteral("Courier New");
    w.tamanoNormal = QStringLiteral("10");
    w.tamanoComprimida = QStringLiteral("8");
    // The marketing line at the foot needs its text, line number and voucher letters together, so
    // all three are filled in.
    DefinicionImpresora f;
    f.codigo = QStringLiteral("03");
    f.tipo = QStringLiteral("F");
    f.descripcion = QStringLiteral("Fiscal de mostrador");
    f.marca = QStringLiteral("EPSON");
    f.modelo = QStringLiteral("LX-300F");
    f.puntoVenta = QStringLiteral("0004");
    f.recuadro = QStringLiteral("1");
    f.puerto = QStringLiteral("COM2");
    f.comprobante = QStringLiteral("C");
    f.cpi = QStringLiteral("12");
    f.leyenda = QStringLiteral("Gracias por su compra");
    f.lineaLeyenda = QStringLiteral("9");
    f.letrasLeyenda = QStringLiteral("ACB");
    DefinicionImpresora d;
    d.codigo = QStringLiteral("05");
    d.tipo = QStringLiteral("D");
    d.descripcion = QStringLiteral("Matricial del depósito");
    d.lineas = QStringLiteral("72");
    d.carro = QStringLiteral("L");
    d.puerto = QStringLiteral("LPT1");
    // The last argument says whether this workstation enables the printer. It is false for "05"
    // alone.
    if (!RutinasImpresion::GraboDefinicionImpresora(w, true, true) ||
        !RutinasImpresion::GraboDefinicionImpresora(f, true, true) ||
        !RutinasImpresion::GraboDefinicionImpresora(d, true, false))
        return 1;

    FRMImpresoras ventana;
    ventana.show();
    // A failed image only marks the status, so the remaining ones are still attempted.
    int estado =
        GuardoCaptura(ventana, carpeta + QStringLiteral("FRMImpresoras-Lista.png")) ? 0 : 1;
    auto *tabla = ventana.findChild<GrillaArreglo *>(QStringLiteral("Tabla"));
    auto *pestanias = ventana.findChild<QTabWidget *>(QStringLiteral("TABDatos"));
    // The pairs tie a row number to a file name, so they rely on "01" being row 0 and "03" row 1.
    // A new code that sorts before them would shift the images.
    for (const auto &[fila, archivo] :
         {std::pair{0, "FRMImpresoras-Windows.png"}, std::pair{1, "FRMImpresoras-Fiscal.png"}}) {
        tabla->setCeldaActual(fila, 0);
        pestanias->setCurrentIndex(1);
        if (!GuardoCaptura(ventana, carpeta + QLatin1String(archivo)))
            estado = 1;
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
