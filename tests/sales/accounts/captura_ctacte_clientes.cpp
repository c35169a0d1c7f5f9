// Draws the customer movements window of a small SQLite company: the ledger with its heads and
// negative balances marked, the header of a new invoice accepted, its local-currency amounts
// typed, and the ledger again with the invoice posted by "&Aceptar"; and saves them as PNG images:
// captura_ctacte_clientes <folder>. Run it under a 1366 x 768 display (Xvfb) to look at the real
// drawing.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditNumero.h"
#include "EmpresaDeCaptura.h"
#include "FRMCtaCteClientes.h"
#include "TablaDeCampos.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Prepares the whole company before the window exists: settings, coded rows, a seller, a customer
// and four ledger rows. One window then goes through every step, so each image depends on the
// steps before it. The exit status is 2 without a folder argument, 1 when the company does not
// open or an image is not saved, and 0 otherwise. A failed image does not stop the run, and the
// later ones are still tried.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // Counted after QApplication is built, because its constructor takes the options it knows out
    // of argc and argv. With "-platform offscreen salida", argv[1] is "salida" by now.
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_ctacte_clientes <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Removed with its contents when main returns. It is declared before the window, so it
    // outlives it.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.FechaTrabajo = QDate(2026, 6, 1);
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    // The invoice is numbered from its counter.
    DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre = QStringLiteral("S");
    // Lives until the end of main, so it can gather the messages of every later step for the list
    // printed at the end.
    DialogosDePrueba dialogos;

    // The texts are read by position, so their inner blanks count: "Factura" and its eight blanks
    // fill 15 places and put "FC" at 16.
    const char *filas[][2] = {
        {"SI121FA", "Factura        FC 1 A"},
        {"SI121RB", "Recibo         RC"},
        {"SI091FC0001A", "00000103"},
        {"SI2610001", "Casa Central"},
        {"SI08101", "Contado                       V"},
        {"SI24101", "Venta en plaza"},
        {"SI021C01", "Resp. Inscripto01AA"},
    };
    // Each text is padded with blanks to 100 places, so a short one such as "00000103" still has
    // its later positions.
    for (const auto &[clave, funcion] : filas)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString::fromUtf8(clave), QString::fromUtf8(funcion).leftJustified(100)});
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Gómez, Ana')"));
    ConexionGestion->Execute(QStringLiteral(
        "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,VENDEDOR,COBRADOR,CALCPIBPR,CODFACT) "
        "VALUES ('0000001','Ferretería del Puerto S.A.','01','001','001','N','FA')"));
    struct Fila
    {
        const char *cabeza, *aplicado, *codigo;
        double total, saldo;
    };
    // A row with zeros in `aplicado` is a head and takes its own number as NROINTERNO; an applied
    // row takes the number of the voucher applied. Receipt 000100000007 takes 100000 off the
    // 121000 of invoice 000100000101, which leaves the head's balance of 21000. The last row gives
    // the list a negative balance.
    for (const Fila &f : {Fila{"000100000101", "000000000000", "FA", 121000, 21000},
                          Fila{"000100000101", "000100000007", "RB", 100000, 0},
                          Fila{"000100000102", "000000000000", "FA", 48400, 48400},
                          Fila{"000100000103", "000000000000", "RB", 15000, -15000}})
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,NROREAL,RAZSOCIAL,LETRA,MONEDAORIG,FECEMISION,TOTALML,"
                           "SALDOML) VALUES ('0000001',?,'FA',?,?,?,?,'Ferretería del Puerto "
                           "S.A.','A','L',?,?,?)"),
            QVariantList{QString::fromLatin1(f.cabeza), QString::fromLatin1(f.aplicado),
                         QString::fromLatin1(f.codigo),
                         QString::fromLatin1(qstrcmp(f.aplicado, "000000000000") == 0 ? f.cabeza
                                                                                      : f.aplicado),
                         QString::fromLatin1(f.cabeza), QDate(2026, 5, 20), f.total, f.saldo});

    FRMCtaCteClientes ventana;
    ventana.show();
    Campos::AjustoAPantalla(ventana);
    ventana.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    ventana.ArmoLista();
    ventana.Procesar(QStringLiteral("10"));
    ventana.Procesar(QStringLiteral("11"));
    // Only the first image sets the status both ways. The later ones can only raise it to 1, so a
    // good image never hides an earlier failure.
    int estado = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCtaCteClientes.png")) ? 0 : 1;

    ventana.Procesar(QStringLiteral("N"));
    // The customer, code, branch and seller chosen here are all among the rows written above.
    ventana.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    ventana.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
    ventana.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
    ventana.control<ComboMultiColumna>("COMVendedor")->setValor(QStringLiteral("001"));
    ventana.Continuar();
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCtaCteClientesCabecera.png")))
        estado = 1;
    ventana.TabDatos()->setCurrentIndex(1);
    // The total is typed as well as its parts, and they must agree: 100000 + 21000 = 121000.
    ventana.control<EditNumero>("TXTML(0)")->setValor(100000);
    ventana.control<EditNumero>("TXTML(2)")->setValor(21000);
    ventana.control<EditNumero>("TXTML(7)")->setValor(121000);
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCtaCteClientesImportes.png")))
        estado = 1;

    ventana.control<ComboMultiColumna>("COMOperacion")->setValor(QStringLiteral("01"));
    ventana.AceptarEntrada();
    ventana.CancelarEntrada();
    // Built again after the entry is accepted and left, so the last image shows the ledger with
    // the new invoice.
    ventana.ArmoLista();
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCtaCteClientesRegistrado.png")))
        estado = 1;

    // These messages go to the error output only and leave the exit status as it is.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // Closed here, while the temporary folder still exists, because the folder is removed on
    // return.
    ConstantesInicio::CierroConexiones();
    return estado;
}
