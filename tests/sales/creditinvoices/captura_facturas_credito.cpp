// Draws the credit-invoice windows on a small SQLite company, the issue window, the processing
// window over three credit invoices of one invoice and the sub-journal's request, and saves them
// as PNG images: captura_facturas_credito <folder>. Run it under a 1366 x 768 display (Xvfb) to
// look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMFacturasCredito.h"
#include "FRMProcesoFacturasCredito.h"
#include "FRMSubdiarioFacturaCredito.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <cstdio>

// Exits with 2 when no folder is given and with 1 when the company cannot be opened or an image
// cannot be saved. A failed image does not stop the windows after it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_facturas_credito <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // Set before the windows are built, because the issue window takes its chosen branch and code
    // from here when it is constructed.
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DatosGenerales.CodDoc = QStringLiteral("FR");
    DialogosDePrueba dialogos;
    // Positions in the text count from 1, so the two spaces after "Credito" matter: they put FR at
    // 16-17, 1 at 19 and A at 21. The insert below pads the text to 100 characters.
    const char *filas[][2] = {{"SI121FR", "Fact. Credito  FR 1 A"}, {"SI2610001", "Casa Central"}};
    for (const auto &[clave, funcion] : filas)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString::fromUtf8(clave), QString::fromUtf8(funcion).leftJustified(100)});
    // Instalment n falls due n months after 1 March 2026: 01 on 1 April, 02 on 1 May, 03 on 1
    // June.
    for (const auto &[numero, cuota, estado] :
         {std::tuple{"000100000007", "01", "EMITIDA"}, std::tuple{"000100000008", "02", "FIRMADA"},
          std::tuple{"000100000009", "03", "ANULADA"}})
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO FACCRED (CLIENTE,NUMERO,CODIGO,CUOTA,FACTURA,CODFACTURA,"
                           "LETRA,FECEMISION,FECVENC,MONEDAORIG,MONEDAIMP,IMPORTEML,ANTICIPOML,"
                           "TOTALML,ESTADO,NROREALCLI,RAZSOCIAL) VALUES ('0000001',?,'FR',?,"
                           "'000100000010','FA','A',?,?,'L','L',300,0,300,?,'0000001',"
                           "'Ferreteria del Centro SRL')"),
            QVariantList{QString::fromLatin1(numero), QString::fromLatin1(cuota), QDate(2026, 3, 1),
                         QDate(2026, 3, 1).addMonths(QString::fromLatin1(cuota).toInt()),
                         QString::fromLatin1(estado)});
    int estado = 0;
    {
        // Each window lives in its own block, so it is destroyed before the next one is built and
        // before the connections close.
        FRMFacturasCredito ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMFacturasCredito.png")))
            estado = 1;
    }
    {
        FRMProcesoFacturasCredito ventana;
        ventana.show();
        // Accepted before saving, so that the image is taken after the request and not of the
        // window as it opens.
        ventana.Acepto();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMProcesoFacturasCredito.png")))
            estado = 1;
    }
    {
        FRMSubdiarioFacturaCredito ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMSubdiarioFacturaCredito.png")))
            estado = 1;
    }
    // Messages raised meanwhile are only listed on the error output; they do not change the exit
    // code.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
