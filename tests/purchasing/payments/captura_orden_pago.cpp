// Draws the payment-order window over a small SQLite company, on its list with two transitory
// orders, on a new definitive order's header taken to its tabs, on its vouchers tab with every
// unpaid voucher loaded, on its totals tab with the withholdings and on its imputation and cash
// tabs, and saves them as PNG images:
// captura_orden_pago <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ClsOpcabeza.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMOrdenPago.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "TablaDeCampos.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Seeds a throwaway company with lookup codes, suppliers and unpaid vouchers, stores two orders
// through ClsOpcabeza, then drives one FRMOrdenPago through its stages and saves an image after
// each. The order matters: windows are registered and globals set before the form exists, the
// orders are stored before the list is filled, and each later image builds on the state left by
// the previous step. It returns 2 without a folder argument, 1 if the company cannot be opened or
// an image fails, and 0 otherwise.
int main(int argc, char *argv[])
{
    // Qt needs the application object before any widget is built, so it comes ahead of everything
    // else, even the argument check.
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_orden_pago <carpeta>\n");
        return 2;
    }
    // The slash is added here because the image names are simply appended to this text.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Declared ahead of the window so that it is destroyed after it: the directory is deleted when
    // main ends, and locals go in reverse order.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // These globals are shared state, set before any order or window is created. The working date,
    // 10 December 2026, lies inside the supplier period, as do the two orders stored below, dated
    // 1 and 2 December.
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 12, 31);
    DatosGenerales.FechaTrabajo = QDate(2026, 12, 10);
    DatosGenerales.Sucursal = QStringLiteral("0001");
    PerfilUsuario = QStringLiteral("COMPRAS ");
    DialogosDePrueba dialogos;
    // The label has 19 characters and the padding 30, so the P lands on the 50th. Changing the
    // label's length moves the P unless the padding is adjusted too.
    const QString codigo = QStringLiteral("Orden de Pago  OP 1") + QString(30, u' ') + u'P';
    // Both vouchers belong to supplier 0000001, and NROINTERNO ties each CTAPRO row to its
    // CTAPROCOMP row. The amounts must agree: 100000 taxed plus 21000 VAT gives 121000, still
    // wholly unpaid, while 50000 plus 10500 gives 60500, with half, 30250, outstanding.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021PRI','Resp. Inscripto')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','Casa Central')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI4912','Bienes         100       2')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FC','Factura        FP')",
        "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
        "MONEDAORIG,TOTALML,SALDOML,NROREAL) VALUES ('0000001','000100000101','FC',"
        "'000000000000','FC','000100000101','L',121000,121000,'000100000101')",
        "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
        "MONEDAORIG,TOTALML,SALDOML,NROREAL) VALUES ('0000001','000100000102','FC',"
        "'000000000000','FC','000100000102','L',60500,30250,'000100000102')",
        "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML,GRAVT1ML,GRAVGANML,IVAT1ML,"
        "SIGNO,LETRA,CODRETGAN) VALUES ('0000001','000100000101','FC',121000,100000,100000,"
        "21000,1,'A','2')",
        "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML,GRAVT1ML,GRAVGANML,IVAT1ML,"
        "SIGNO,LETRA,CODRETGAN) VALUES ('0000001','000100000102','FC',60500,50000,50000,10500,1,"
        "'A','2')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI911E01','Pagos a proveedores')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI351011','Banco Nacion')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,RETGAN) VALUES "
        "('0000001','Constructora del Sur S.A.','RI','2')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO) VALUES ('0000002','Socio Uno "
        "S.R.L.','RI')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));
    ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                             {QStringLiteral("SI121OP"), codigo});
    int n = 0;
    // Since n is incremented while the number is built, the first pass gives 000100000001, dated
    // the 1st with 1250.5 withheld, and the second 000100000002, dated the 2nd with 2501. Only the
    // second names an authorising user, so the list shows both cases. The pattern yields twelve
    // digits only while n has one.
    for (const char *proveedor : {"0000001", "0000002"}) {
        ClsOpcabeza o;
        o.setConexionActiva(*ConexionGestion);
        o.setProveedor(QString::fromLatin1(proveedor));
        o.setNUMERO(QStringLiteral("00010000000%1").arg(++n));
        o.setCodMov(QStringLiteral("OP"));
        o.setCotizacion(1);
        o.setFECEMISION(QDate(2026, 12, n));
        o.setConcepto(QStringLiteral("Pago de facturas de noviembre"));
        o.setRetencion(1250.5 * n);
        o.setAUTORIZADA(QStringLiteral("N"));
        o.setUSRAUTORIZO1(n == 2 ? QStringLiteral("JEFE") : QString());
        o.Grabar(QStringLiteral("I"));
    }
    // A failed image sets this to 1 without stopping, so the remaining images are still attempted.
    int estado = 0;
    FRMOrdenPago ventana;
    ventana.resize(1000, 680);
    ventana.show();
    ventana.LlenoLista();
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenPago-Lista.png")))
        estado = 1;
    ventana.Procesar(QStringLiteral("15"));
    // The supplier, movement, withholding and payment codes all refer to rows seeded above; a code
    // changed here needs its row changed as well. They are filled in before Continuar takes the
    // order on to its tabs.
    ventana.Cabecera().setValor(QStringLiteral("TXTProveedor"), QStringLiteral("0000001"));
    ventana.Cabecera().setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
    ventana.Cabecera().setValor(QStringLiteral("COMCodRetGan"), QStringLiteral("2"));
    ventana.Cabecera().setValor(QStringLiteral("COMEFE"), QStringLiteral("E01"));
    ventana.Cabecera().setValor(QStringLiteral("TXTCotizacion"), 1.0);
    ventana.Continuar();
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenPago-Definitiva.png")))
        estado = 1;
    ventana.ProcesarComprobantes(QStringLiteral("7"));
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenPago-Comprobantes.png")))
        estado = 1;
    // Tabs are chosen by zero-based position, here and below, so reordering them in the form would
    // save the wrong page under these file names.
    ventana.TABDatos()->setCurrentIndex(3);
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenPago-Totales.png")))
        estado = 1;
    // The imputation proposed on its tab, and the cash tab.
    ventana.TABDatos()->setCurrentIndex(4);
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenPago-Imputaciones.png")))
        estado = 1;
    ventana.TABDatos()->setCurrentIndex(2);
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenPago-Efectivo.png")))
        estado = 1;
    // Dialog texts gathered during the run go to stderr for diagnosis and leave the exit code
    // unchanged.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // Comes after the last use of the form, and before the temporary directory holding the company
    // is removed on return.
    ConstantesInicio::CierroConexiones();
    return estado;
}
