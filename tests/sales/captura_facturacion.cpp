// Draws the wholesale invoice window of a small SQLite company, with a delivery-note code chosen
// after an invoice, and saves it as a PNG image: captura_facturacion <folder>. Run it under a
// 1366 x 768 display (Xvfb) to look at the real drawing.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMFacturacion.h"
#include "TablaDeCampos.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

// Returns 0 when the image is saved, 1 when the company or the image fails and 2 when the folder
// is missing from the command line.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_facturacion <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // A fixed date, so that the picture does not change with the day it is taken.
    DatosGenerales.FechaTrabajo = QDate(2026, 6, 1);
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DialogosDePrueba dialogos;

    // The text is laid out by position: in the SI121 rows the name fills 15 characters, the
    // two-letter code follows at 16 and the last letter stands at 22. "Factura" therefore takes 8
    // spaces and "Remito" 9.
    const char *filas[][2] = {
        {"SI121FA", "Factura        FC    S"},
        {"SI121RM", "Remito         RE    S"},
        {"SI121CR", "Nota Crédito   NC    E"},
        {"SI2610001", "Casa Central"},
        {"SI2610002", "Sucursal Norte"},
        {"SI08101", "Contado                                    V"},
        {"SI08102", "Cuenta Corriente 30 días"},
        {"SI071001", "Retira el cliente"},
        {"SI24101", "Venta en plaza"},
        {"SI281200", "Argentina"},
    };
    // Read as UTF-8 because of the accents: "é" is two bytes here but must count as one character
    // for the positions to hold.
    for (const auto &[clave, funcion] : filas)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString::fromUtf8(clave), QString::fromUtf8(funcion)});
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Gómez, Ana')"));

    // Built after the rows and settings are in place, since the code "RM" chosen next is one of
    // those rows.
    FRMFacturacion ventana;
    qobject_cast<ComboMultiColumna *>(ventana.Control(QStringLiteral("COMCodMovimiento")))
        ->setValor(QStringLiteral("RM"));
    qobject_cast<QLineEdit *>(ventana.Control(QStringLiteral("TXTProveedor")))
        ->setText(QStringLiteral("0000001"));
    ventana.show();
    Campos::AjustoAPantalla(ventana);
    const int estado =
        GuardoCaptura(ventana, carpeta + QStringLiteral("FRMFacturacion.png")) ? 0 : 1;
    // Messages raised along the way are collected by dialogos and printed here, whether or not the
    // image was saved.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // Closed before main returns, because the temporary folder with the company's files is deleted
    // at that point.
    ConstantesInicio::CierroConexiones();
    return estado;
}
