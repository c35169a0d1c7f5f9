// Draws the items lookup of a small SQLite company's invoice, on an item with serial numbers,
// and saves it as a PNG image: captura_consulta_items <folder>. Run it under a display (Xvfb)
// to look at the real drawing.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMConsultaItems.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Builds a temporary company holding one FC voucher of two item lines, opens the lookup window on
// it and saves the drawing as a PNG. The window takes no arguments here: the voucher reaches it
// through the shared ParametroFecha and ParametrosTexto, set before it is built, and the rows go
// in through the global ConexionGestion once the company is open. The exit code is 2 without a
// folder argument, 1 when the company does not open or the capture fails, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_consulta_items <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.HistorialSerie = QStringLiteral("S");
    DatosGenerales.FormatoCantidades = QStringLiteral("#########,##0.00");
    DatosGenerales.FormatoBultos = QStringLiteral("#########,##0");
    DatosGenerales.FormatoPrecios = QStringLiteral("#########,##0.00");
    DatosGenerales.FormatoPreciosME = QStringLiteral("#########,##0.0000");
    // Lives until the end of main, longer than the window, so that the messages shown while it
    // opened and drew can still be printed after the capture.
    DialogosDePrueba dialogos;

    const char *filas[] = {
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('010001','Taladro percutor 750 W')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('020014','Mecha widia 8 mm')",
        "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,REGISTRO,BULTOS,"
        "UNIDADES,PRECIOML,PRECIOIMML,PPPML,PUCML,PRECVTAML,PRECIOME) VALUES ('2026-06-01','FC',"
        "'000100000010','A','0001','010001','01',2,2,85400,85400,51200,52000,89900,89.8947)",
        "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,REGISTRO,BULTOS,"
        "UNIDADES,PRECIOML,PRECIOIMML,PPPML,PUCML,PRECVTAML,PRECIOME) VALUES ('2026-06-01','FC',"
        "'000100000010','A','0002','020014','01',1,10,1250,1250,700,720,1390,1.3158)",
        "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) VALUES "
        "('2026-06-01','FC','000100000010','A','0001','TP750-000123','010001')",
        "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) VALUES "
        "('2026-06-01','FC','000100000010','A','0001','TP750-000124','010001')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));
    // These four values must match the key of the rows above: 2026-06-01, FC, 000100000010 and A.
    // Text 0 is the code, 1 the number and 2 the letter.
    ParametroFecha = QDate(2026, 6, 1);
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("FC");
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("000100000010");
    RutinasGenerales::ParametrosTexto[2] = QStringLiteral("A");

    FRMConsultaItems ventana;
    ventana.show();
    const int estado =
        GuardoCaptura(ventana, carpeta + QStringLiteral("FRMConsultaItems.png")) ? 0 : 1;
    // Messages are printed to explain a poor image; they do not change the exit code.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
