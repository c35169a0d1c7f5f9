// Draws the petty-cash window over a small SQLite company, on the list, on the header of a
// rendering with its lines and on the voucher tab of its invoice line, and saves them as PNG
// images: captura_fondo_fijo <folder>. Run it under a display (Xvfb) to look at the drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMFondoFijo.h"
#include "GrillaArreglo.h"
#include "PerfilUsuario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

// Ends with 2 without a folder, 1 if the company does not open or an image is not saved, and 0
// otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_fondo_fijo <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Declared here so that the folder lasts as long as the window and the connections; its
    // destructor removes it when main returns.
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // The sample data are dated today and the periods run 30 days to each side, so the rendering
    // falls inside them whatever the day of the run.
    const QDate hoy = QDate::currentDate();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.FormatoImportes2 = QStringLiteral("##########,##0.00");
    DatosGenerales.PAIS = QStringLiteral("A");
    EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
    DatosGenerales.PeriodoFondos.IngresoDesde = hoy.addDays(-30);
    DatosGenerales.PeriodoFondos.IngresoHasta = hoy.addDays(30);
    DatosGenerales.PeriodoProveedores = DatosGenerales.PeriodoFondos;
    // The name fills eight characters and the ninth is the user's level, here 9.
    PerfilUsuario = QStringLiteral("ANA     9");
    DialogosDePrueba dialogos;

    const auto ejecuto = [](const QString &sentencia, const QVariantList &valores = {}) {
        ConexionGestion->Execute(sentencia, valores);
    };
    const auto tabla = [&](const QString &clave, const QString &funcion) {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {clave, funcion.leftJustified(100, QLatin1Char(' '))});
    };
    for (const auto &[numero, tipo, nombre] :
         {std::tuple{"GASTOS", "W", "Gastos de librería"}, std::tuple{"IVACF", "W", "IVA crédito"},
          std::tuple{"CAJA", "E", "Caja chica"}})
        ejecuto(
            QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,"
                           "IMPUTABLE) VALUES (?,?,?,'L','S')"),
            {QString::fromLatin1(numero), QString::fromLatin1(tipo), QString::fromUtf8(nombre)});
    // The 30 blanks leave the S at column 31 of the row.
    tabla(QStringLiteral("SI081ZC"), QString(30, QLatin1Char(' ')) + QStringLiteral("S"));
    // Padding the name to 15 leaves the kind at columns 16 and 17, for this code and for the
    // invoice below.
    tabla(QStringLiteral("SI121RF"),
          QStringLiteral("Rendicion").leftJustified(15, QLatin1Char(' ')) + QStringLiteral("OP"));
    tabla(QStringLiteral("SI121FA"),
          QStringLiteral("Factura").leftJustified(15, QLatin1Char(' ')) + QStringLiteral("FF"));
    tabla(QStringLiteral("SI021A01"), QString(25, QLatin1Char(' ')) +
                                          QStringLiteral("  21.00").leftJustified(35, u' ') +
                                          QStringLiteral("1"));
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                           "('0000010','Librería Sur S.A.','30-71234567-8')"));
    // The lines repeat this header's date, code, branch, number and letter, which is what ties
    // them to it.
    ejecuto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,COD,"
                           "ORIGMOV) VALUES (?,'RF','0001','00000012','F','Gastos de la semana',"
                           "'','FF')"),
            {hoy});
    // Writes one line of the rendering. A debit, D, keeps its sign in IMPSLOCAL and a credit is
    // stored negative: the cash line gives -1210. A supplier, when given, also fills the voucher
    // columns with FA 0003-00000456; an empty one leaves them blank.
    const auto linea = [&](const char *rng, const char *cuenta, const char *dh, double importe,
                           const char *proveedor) {
        ejecuto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                               "DH,IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CONCEPTO,COPASOC,CTAASOC,"
                               "CODCOMP,SUCCOMP,NROCOMP) VALUES (?,'RF','0001','00000012','F',?,"
                               "?,?,?,?,0,0,'Papelería',?,?,?,?,?)"),
                {hoy, QString::fromLatin1(rng), QString::fromLatin1(cuenta),
                 QString::fromLatin1(dh), importe, *dh == 'D' ? importe : -importe,
                 *proveedor ? QStringLiteral("P") : QString(), QString::fromLatin1(proveedor),
                 *proveedor ? QStringLiteral("FA") : QString(),
                 *proveedor ? QStringLiteral("0003") : QString(),
                 *proveedor ? QStringLiteral("00000456") : QString()});
    };
    // The three lines balance, 1000 + 210 - 1210 = 0, and only this first one refers to an
    // invoice.
    linea("0001", "GASTOS", "D", 1000, "0000010");
    linea("0002", "IVACF", "D", 210, "");
    linea("0003", "CAJA", "H", 1210, "");
    // The internal number is the line's branch and number joined, 0003 and 00000456, so both must
    // change together. The total, 1210, is the taxed 1000 plus 210 of VAT.
    ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,FECEMISION,"
                           "MONEDAORIG,RAZSOCIAL,CUIT,TOTALML) VALUES ('0000010','000300000456',"
                           "'FA','A',?,'L','Librería Sur S.A.','30-71234567-8',1210)"),
            {hoy});
    ejecuto(QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                           "GRAVADOML,IVAML) VALUES ('0000010','000300000456','FA','1',21,1000,"
                           "210)"));

    // Created once all the rows are stored, so that the list it shows can include them.
    FRMFondoFijo ventana;
    ventana.resize(1000, 660);
    ventana.show();
    int estado = 0;
    const auto capturo = [&](const char *archivo) {
        // A failed capture only marks the exit code, and the remaining images are still attempted.
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    capturo("FRMFondoFijo-Lista.png");
    ventana.Procesar(QStringLiteral("M"));
    capturo("FRMFondoFijo-Datos.png");
    // Row 0 is the line with the supplier's invoice. It has to be selected before the line is
    // opened, so that the voucher tab has something to show.
    ventana.TablaI()->Vista()->selectRow(0);
    ventana.ProcesarRenglon(QStringLiteral("M"));
    capturo("FRMFondoFijo-Comprobantes.png");
    // Closed from the inside out: first the line, then the rendering that holds it.
    ventana.CancelarRenglon();
    ventana.CancelarRendicion();
    // Done before returning, while the folder of the company still exists.
    ConstantesInicio::CierroConexiones();
    return estado;
}
