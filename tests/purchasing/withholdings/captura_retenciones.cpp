// Draws the withholdings register window over a small SQLite company, on its list of rows and
// on the properties of a construction row with its partner, and saves them as PNG images:
// captura_retenciones <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMRetenciones.h"
#include "ModeloGrilla.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary company with two suppliers and two withholdings on one payment order, then
// takes three pictures of a single FRMRetenciones window: its list, a row opened with option M,
// and the supplier search of a new row. The steps lean on each other: Listo fills the grid whose
// current row M opens, and Cancelo has to leave that row before N starts another. The exit code is
// 2 without a folder, 1 when the company does not open or a picture is not saved, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_retenciones <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    DialogosDePrueba dialogos;
    // The S row names 0000011 as its partner with 40, so the partner fields have something to
    // show; the G row names its own supplier with 100.
    const QString filas[] = {
        QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL) "
                       "VALUES ('0000010','Constructora del Sur S.A.','Av. Colón 1234',"
                       "'Bahía Blanca','8000')"),
        QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000011','Socio Uno')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121OP','Orden de Pago  "
                       "OP 1')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI49116','Honorarios')"),
        QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CODMOV,NROOP,"
                       "CARTA,CODRET,CONCEPTO,IMPABONADO,IMPSUJRET,IMPRETEN,INTEGRANTE,"
                       "PARTICIPACION) VALUES ('S','0000010','2024-03-15','000100000007','OP',"
                       "'000100000042','000100000012','I','S.U.S.S.',121000,100000,1200,"
                       "'0000011',40)"),
        QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CODMOV,NROOP,"
                       "CARTA,CODRET,CONCEPTO,IMPABONADO,IMPSUJRET,IMPRETEN,INTEGRANTE,"
                       "PARTICIPACION) VALUES ('G','0000010','2024-03-15','000100000008','OP',"
                       "'000100000042','000100000013','116','Honorarios',121000,100000,"
                       "6000,'0000010',100)"),
    };
    for (const QString &f : filas)
        ConexionGestion->Execute(f);

    // The block that follows destroys the window before the connections close, while the result
    // lives on for the exit code.
    bool bien = false;
    {
        FRMRetenciones ventana;
        ventana.resize(1000, 560);
        ventana.show();
        ventana.Listo();
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMRetenciones.png"));
        const ModeloGrilla *m = ventana.Tabla()->Modelo();
        // A grid with no model or no rows has nothing to open; the second picture is then still
        // taken, of the window as it stands.
        if (m != nullptr && m->rowCount() > 0) {
            ventana.Tabla()->Vista()->setCurrentIndex(m->index(1, 0));
            ventana.ProcesoOpcion(QStringLiteral("M"));
        }
        // The capture stands to the left of && so that it is taken even when an earlier one
        // failed; with bien first it would be skipped.
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMRetenciones-Propiedades.png")) &&
               bien;
        // A new row whose supplier is sought by name: the quick list under the field.
        ventana.Cancelo();
        ventana.ProcesoOpcion(QStringLiteral("N"));
        if (auto *proveedor = ventana.findChild<QLineEdit *>(QStringLiteral("TXTProveedor"))) {
            // The asterisk asks for a search by name: "*Sur" is meant to bring "Constructora del
            // Sur S.A.". AlEnter is called directly, in place of an Enter key, and the quick list
            // stays open for the picture.
            proveedor->setText(QStringLiteral("*Sur"));
            ventana.AlEnter(proveedor);
        }
        bien =
            GuardoCaptura(ventana, carpeta + QStringLiteral("FRMRetenciones-Consulta.png")) && bien;
    }
    // What the window told the user goes to stderr, since nobody is there to read the dialogs.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
