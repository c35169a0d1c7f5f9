// Draws the wholesale item dialog of a small SQLite company over a line being changed, with its
// sizes, serial numbers and dispatch, and saves it as a PNG image: captura_carga_item <folder>.
// Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMArtFacCarga.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Opens a temporary company, fills it with the few rows the item dialog reads, and captures the
// dialog twice: over a line with sizes, and over one that takes no quantity. The connection must
// be open before the rows go in, and both must be ready before a dialog is built. It returns 2
// without a folder, 1 if the company does not open or an image is not saved, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_carga_item <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Declared in main so that the company's folder lasts until the program ends.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    ConexionGestion->Talle = true;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.FormatoCantidades = QStringLiteral("#########,##0.00");
    DatosGenerales.FormatoPrecios = QStringLiteral("#########,##0.00");
    // Records the messages the dialogs raise, which are printed at the end.
    DialogosDePrueba dialogos;

    const char *filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','Central')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15102','Sucursal Norte')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI01101','Unidad              1')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI20101','Mayorista        L N')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI191ZAP  1','38  39  40  41  42  43  ')",
        "INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC,MODIFPREC) VALUES ('001','Uno',10,'S')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,FACTURABLE,MODIFDESCR,PRESVENTA,DOBLEMED,NROSERIE,"
        "DESPACHO,PARTIDA,CODTALLE,DECUNIDADES,DECBULTOS) VALUES ('010001','Botín de seguridad "
        "puntera de acero','S','N','01','N','S','S','N','ZAP',0,0)",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,FACTURABLE,MODIFDESCR,PRESVENTA,DOBLEMED,NROSERIE,"
        "DESPACHO,PARTIDA,DECUNIDADES,DECBULTOS) VALUES ('010002','Guante de descarne','S','N',"
        "'01','N','N','N','N',0,0)",
        "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,TALLE00,TALLE01,TALLE02,"
        "TALLE03,TALLE04,TALLE05) VALUES ('010001','01','260010000123','000000000000',42,4,6,"
        "9,12,8,3)",
    };
    // The texts carry accents and are stored in UTF-8 in the source, hence fromUtf8.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    SesionFacturacion::RegistroItem r;
    r.Renglon = 2;
    r.Articulo = QStringLiteral("010001");
    r.Descripcion = QString::fromUtf8("Botín de seguridad puntera de acero");
    r.Deposito = QStringLiteral("01");
    r.Presentacion = QStringLiteral("01");
    r.Lista = QStringLiteral("01");
    r.Vendedor = QStringLiteral("001");
    r.TipoComprobante = QStringLiteral("FC");
    r.Precio = 45800;
    // The quantity must agree with its detail: the sizes below add up to 2 + 1 + 1 = 4, and the
    // loop writes four serial numbers, BS-2026-101 to BS-2026-104.
    r.Cantidad = 4;
    r.Bultos = 4;
    r.CantidadTalle[1] = 2;
    r.CantidadTalle[2] = 1;
    r.CantidadTalle[3] = 1;
    for (int i = 0; i < 4; ++i)
        r.Series[std::size_t(i)] = QStringLiteral("BS-2026-%1").arg(101 + i);
    // The same dispatch as in the STOCK row, whose six sizes add up to its 42 units.
    r.Despacho = QStringLiteral("260010000123");
    r.FechaEmision = qint32(Dialecto::NumeroSerial(QDateTime(QDate(2026, 3, 10), QTime(0, 0))));

    FRMArtFacCarga dialogo(r);
    dialogo.show();
    int estado = GuardoCaptura(dialogo, carpeta + QStringLiteral("FRMArtFacCarga.png")) ? 0 : 1;
    dialogo.hide();

    // A line of an article with neither sizes nor two measures: the dialog says why it takes no
    // quantity.
    SesionFacturacion::RegistroItem sinTalles = r;
    sinTalles.Articulo = QStringLiteral("010002");
    sinTalles.Descripcion = QString::fromUtf8("Guante de descarne");
    sinTalles.Cantidad = sinTalles.Bultos = 0;
    // The copy brings the sizes, serials and dispatch of the first article, so they are emptied
    // for one that has none.
    sinTalles.CantidadTalle.fill(0);
    sinTalles.Series.fill(QString());
    sinTalles.Despacho.clear();
    FRMArtFacCarga sinCantidad(sinTalles);
    sinCantidad.show();
    // Only ever raises the status to 1, so a failure of the first image is not lost.
    if (!GuardoCaptura(sinCantidad, carpeta + QStringLiteral("FRMArtFacCarga_sin_cantidad.png")))
        estado = 1;
    // Messages go to the error output for whoever runs the tool and do not change the exit status.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // The connections are closed before main returns, because the temporary folder with the
    // database is removed then.
    ConstantesInicio::CierroConexiones();
    return estado;
}
