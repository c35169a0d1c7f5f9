// Draws the goods-reception window on each of its four tabs with a reception of two lines
// entered, and its item dialog over a line with serials, over one with neither sizes nor
// serials, over one with both, over a new line searching its article by description and
// in a company without serial numbers, over a small SQLite company, and saves them as PNG images:
// captura_recepcion <folder>. Run it under a display (Xvfb) to look at the
// real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMArtRecCarga.h"
#include "FRMRecepcion.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Builds a small company in a temporary folder, sets the global options the windows read, inserts
// the table rows they look up, and then draws the window and each dialog in a block of its own.
// The blocks share the company and the globals, so one that changes an option puts it back before
// the next is drawn. The exit code is 2 without a folder argument, and 1 when the company doesn't
// open, the header is refused or an image can't be saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_recepcion <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Declared before the windows so that the folder outlives them; it is deleted when main
    // returns, after the connections are closed.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // Collects the messages shown while drawing, which are printed at the end.
    DialogosDePrueba dialogos;
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalCantidades = DatosGenerales.DecimalBultos = 2;
    DatosGenerales.FechaTrabajo = QDate::currentDate();
    // The period is wide enough to hold the working date, which is today's.
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2000, 1, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2099, 12, 31);
    DatosGenerales.FormatoImportes = DatosGenerales.FormatoPrecios =
        QStringLiteral("##########,##0.00");
    DatosGenerales.FormatoCantidades = QStringLiteral("#########0.00");
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    DatosGenerales.HistorialSerie = QStringLiteral("S");
    // Inserts one TABLAS row, the key and its data text; the statements run on the connection
    // opened above.
    const auto tabla = [](const char *clave, const QString &funcion) {
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QLatin1String(clave), funcion});
    };
    // Builds a 100-character record from texts placed at columns counted from 1: {16, "FP"} fills
    // indexes 15 and 16. The length replaced is counted in bytes, so the texts must be plain ASCII
    // to keep the later columns in place.
    const auto fila = [](std::initializer_list<std::pair<int, const char *>> campos) {
        QString f(100, QLatin1Char(' '));
        for (const auto &[posicion, texto] : campos)
            f.replace(posicion - 1, int(qstrlen(texto)), QString::fromUtf8(texto));
        return f;
    };
    // The supplier inserted below names this movement code, RC, in its CODFACT.
    tabla("SI121RC", fila({{1, "Recepcion"}, {16, "FP"}, {19, "1"}, {22, "ENN"}, {60, "+"}}));
    tabla("SI021A21", fila({{1, "IVA 21"}, {19, "DCCCC"}, {26, "  21.00"}, {61, "1"}}));
    tabla("SI021PRI", fila({{1, "Inscripto"}, {18, "A"}, {19, "AAAAA"}}));
    tabla("SI03101", QStringLiteral("Buenos Aires"));
    tabla("SI15101", QStringLiteral("Central"));
    tabla("SI2610001", QStringLiteral("Casa Central"));
    tabla("SI08101", fila({{1, "Cuenta corriente"}}));
    tabla("SI071001", QStringLiteral("Transportes del Sur"));
    tabla("SI25101", QStringLiteral("Compra de mercaderia"));
    tabla("SI37120000101", QStringLiteral("      1.00"));
    // Sizes take four characters each, so this text holds S, M, L and XL. Article A3 refers to it
    // through its CODTALLE, CS.
    tabla("SI191CS   1", QStringLiteral("S   M   L   XL  "));
    // The rows refer to the table keys above, such as province 01 and transport 001. The stock of
    // A3 adds up by size: 4 + 6 + 4 = 14 units.
    for (const char *f :
         {"INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO,PROVINCIA,CODFACT,CONDCPA,"
          "TRANSPORTE) VALUES ('0000010','Distribuidora Diez S.A.','30712345671','RI','01','RC',"
          "'01','001')",
          "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,NROSERIE) VALUES "
          "('A1','Taladro percutor 750 W','21','S','S')",
          "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,NROSERIE) VALUES "
          "('A2','Mechas para hormigon x 5','21','S','N')",
          "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,NROSERIE,CODTALLE) VALUES "
          "('A3','Casco de seguridad','21','S','S','CS')",
          "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS,TALLE00,"
          "TALLE01,TALLE02) VALUES ('A3','01','0','0',14,14,4,6,4)"})
        ConexionGestion->Execute(QString::fromUtf8(f));

    int estado = 0;
    // A failed image only marks the exit code, so the remaining captures are still tried.
    const auto capturo = [&](QWidget &ventana, const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    {
        FRMRecepcion ventana;
        ventana.resize(1180, 700);
        ventana.show();
        int linea = 0;
        // Stands in for the item dialog, so no window waits for input. The counter lives outside
        // the lambda and is captured by reference: the first call returns 2 of A1 at 85000 and the
        // second 10 of A2 at 4200.
        ventana.ArtRecCarga = [&linea](RegistroItemRecepcion &r) {
            r.Articulo = linea == 0 ? QStringLiteral("A1") : QStringLiteral("A2");
            r.Deposito = QStringLiteral("01");
            r.Cantidad = r.Bultos = linea == 0 ? 2 : 10;
            r.Precio = linea == 0 ? 85000 : 4200;
            // The increment comes after the comparison, so the fields above still see the old
            // value and only the first line gets serials, one for each of its two units.
            if (linea++ == 0) {
                r.Series[0] = QStringLiteral("TP750-000101");
                r.Series[1] = QStringLiteral("TP750-000102");
            }
            return RegistroItemRecepcion::Aceptado;
        };
        // The box is found by its object name, so renaming it in the form breaks this lookup.
        ventana.findChild<QLineEdit *>(QStringLiteral("TXTProveedor"))
            ->setText(QStringLiteral("0000010"));
        capturo(ventana, "FRMRecepcion-Cabecera.png");
        // The header is captured before it is accepted, and the item tabs are drawn only once it
        // has been.
        if (!ventana.AceptoCabecera())
            return 1;
        capturo(ventana, "FRMRecepcion-DatosBasicos.png");
        ventana.Pestanias()->setCurrentIndex(1);
        // Each Insert adds one line through ArtRecCarga, and both must be in before the items,
        // totals and entry tabs are captured.
        ventana.TeclaItems(Qt::Key_Insert);
        ventana.TeclaItems(Qt::Key_Insert);
        capturo(ventana, "FRMRecepcion-Items.png");
        ventana.Pestanias()->setCurrentIndex(2);
        capturo(ventana, "FRMRecepcion-Totales.png");
        ventana.Pestanias()->setCurrentIndex(3);
        capturo(ventana, "FRMRecepcion-Imputaciones.png");
    }
    // Two drills with their serials.
    const auto taladros = [] {
        // Shared by two captures, so that the same line is drawn with and without serial numbers
        // in the company. It has as many serials as units.
        RegistroItemRecepcion r;
        r.Articulo = QStringLiteral("A1");
        r.Descripcion = QStringLiteral("Taladro percutor 750 W");
        r.Deposito = QStringLiteral("01");
        r.Cantidad = r.Bultos = 2;
        r.Precio = 85000;
        r.Series[0] = QStringLiteral("TP750-000101");
        r.Series[1] = QStringLiteral("TP750-000102");
        return r;
    };
    {
        RegistroItemRecepcion r = taladros();
        FRMArtRecCarga dialogo(r, QStringLiteral("0000010"));
        dialogo.show();
        capturo(dialogo, "FRMArtRecCarga.png");
    }
    {
        RegistroItemRecepcion r;
        r.Articulo = QStringLiteral("A2");
        r.Descripcion = QStringLiteral("Mechas para hormigon x 5");
        r.Deposito = QStringLiteral("01");
        r.Cantidad = r.Bultos = 10;
        r.Precio = 4200;
        FRMArtRecCarga dialogo(r, QStringLiteral("0000010"));
        dialogo.show();
        capturo(dialogo, "FRMArtRecCarga-SinSeries.png");
    }
    {
        // Sizes are turned on before the dialog is built and off again after its capture, because
        // the later dialogs are drawn without them.
        Gestion().Talle = true;
        RegistroItemRecepcion r;
        r.Articulo = QStringLiteral("A3");
        r.Descripcion = QStringLiteral("Casco de seguridad");
        r.Deposito = QStringLiteral("01");
        r.Cantidad = r.Bultos = 3;
        // The sizes add up to the quantity, 1 + 2 = 3, and there is one serial for each unit.
        r.CantTalle[0] = 1;
        r.CantTalle[1] = 2;
        r.Precio = 12500;
        r.Series[0] = QStringLiteral("CS-0001");
        r.Series[1] = QStringLiteral("CS-0002");
        r.Series[2] = QStringLiteral("CS-0003");
        FRMArtRecCarga dialogo(r, QStringLiteral("0000010"));
        dialogo.show();
        capturo(dialogo, "FRMArtRecCarga-Talles.png");
        Gestion().Talle = false;
    }
    {
        // A new line whose article is searched by its description: the list under the box.
        RegistroItemRecepcion r;
        r.Deposito = QStringLiteral("01");
        r.Signo = QStringLiteral("E");
        r.Moneda = QStringLiteral("L");
        FRMArtRecCarga dialogo(r, QStringLiteral("0000010"));
        dialogo.show();
        auto *articulo = qobject_cast<QLineEdit *>(dialogo.Control(QStringLiteral("TXTArticulo")));
        articulo->setText(QStringLiteral("*a"));
        // Setting the text sends no key, so the handler for Enter is called directly to start the
        // search before the capture.
        dialogo.AlEnter(articulo);
        capturo(dialogo, "FRMArtRecCarga-Busqueda.png");
    }
    {
        // A company that keeps no serial numbers: no serial grid and no lot.
        DatosGenerales.HistorialSerie = QStringLiteral("N");
        RegistroItemRecepcion r = taladros();
        FRMArtRecCarga dialogo(r, QStringLiteral("0000010"));
        dialogo.show();
        capturo(dialogo, "FRMArtRecCarga-EmpresaSinSeries.png");
        // Puts back the value set at the start of the run.
        DatosGenerales.HistorialSerie = QStringLiteral("S");
    }
    // Messages go to standard error and leave the exit code as it is.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
