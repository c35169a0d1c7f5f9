// Draws the purchase-order window over a small SQLite company (the browse with an order's items,
// the order opened on its header, items and totals) and reprints that order on the program's PDF
// printer: captura_ordenes_compra <folder> leaves there the windows' PNG images and the order's
// PDF (pdftoppm turns its page into an image). Run it under a display (Xvfb) to look at the
// real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "EstacionDePrueba.h"
#include "FRMOrdenesCompra.h"
#include "FilasDeFormato.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesOpciones.h"
#include "VentanasCompras.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_ordenes_compra <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
    RutinasGenerales::GraboOpcionUsuario(QStringLiteral("Ordenes de Compra Cabeza"),
                                         QStringLiteral("Items"), true);
    const auto tabla = [](const QString &clave, const QString &funcion) {
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                                 RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                                 RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    };
    // The families' own rows, which their lists read first.
    for (const char *familia : {"SI07", "SI08", "SI12", "SI25", "SI26"})
        tabla(QLatin1String(familia), QLatin1String(familia));
    tabla(QStringLiteral("SI071001"), QStringLiteral("Expreso Sur"));
    tabla(QStringLiteral("SI08101"), FilaCodificada({{1, QStringLiteral("Contado")}}));
    tabla(QStringLiteral("SI03101"), QStringLiteral("Buenos Aires"));
    // The order code prints on the copies of the order's currency.
    tabla(QStringLiteral("SI12101"), FilaCodificada({{1, QStringLiteral("Orden Compra")},
                                                     {16, QStringLiteral("FP")},
                                                     {19, QStringLiteral("1")},
                                                     {21, QStringLiteral("O")},
                                                     {22, QStringLiteral("E")}}));
    tabla(QStringLiteral("SI021P01"),
          FilaCodificada({{1, QStringLiteral("Inscripto")}, {19, QStringLiteral("AAAAA")}}));
    tabla(QStringLiteral("SI021A01"), FilaCodificada({{1, QStringLiteral("IVA 21")},
                                                      {19, QStringLiteral("DCCCC")},
                                                      {26, QStringLiteral("  21.00")}}));
    tabla(QStringLiteral("SI141OCL01"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                        {16, QStringLiteral("S")},
                                                        {17, QStringLiteral("01")},
                                                        {19, QStringLiteral("20")},
                                                        {21, QStringLiteral("02")},
                                                        {23, QStringLiteral("1")},
                                                        {24, QStringLiteral("1")},
                                                        {25, QStringLiteral("0")},
                                                        {26, QStringLiteral("S")},
                                                        {72, QStringLiteral("2")}}));
    int n = 0;
    const auto campo = [&](const char *seccion, QChar linea, int columna, const char *id, int largo,
                           QChar decimales = u' ') {
        tabla(QStringLiteral("SI6411") + QLatin1String(seccion) +
                  QString::number(++n).rightJustified(3, u'0'),
              CampoDeFormato(linea, columna, id, largo, decimales));
    };
    campo("C", u'1', 1, "A00", 30);
    campo("C", u'1', 50, "A14", 15);
    campo("C", u'2', 1, "A02", 30);
    campo("C", u'2', 50, "A15", 13);
    campo("C", u'3', 1, "A03", 30);
    campo("C", u'3', 50, "A17", 8);
    campo("C", u'4', 1, "A67", 20);
    campo("I", u'1', 1, "A12", 3);
    campo("I", u'1', 5, "A01", 8);
    campo("I", u'1', 14, "A02", 30);
    campo("I", u'1', 46, "N02", 8, u'C');
    campo("I", u'1', 56, "N06", 10, u'P');
    campo("I", u'1', 68, "N10", 12, u'I');
    campo("P", u'1', 40, "A01", 20);
    campo("P", u'1', 68, "N01", 12, u'I');
    campo("P", u'2', 68, "N06", 12, u'I');
    campo("P", u'3', 68, "N10", 12, u'I');
    const char *const filas[] = {
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,IMPUESTO,"
        "CODFACT,CONDCPA,TRANSPORTE) VALUES ('0000001','Metalúrgica Andes','Av. Mitre 1200',"
        "'Avellaneda','1870','01','01','01','01','001')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES ('A00001','Clavos de 2 "
        "pulgadas','01')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES ('A00002','Tornillos "
        "autorroscantes','01')",
        "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CODIGO,CONDCOMPRA,TRANSPORTE,CONGELA,MONEDAINGR,"
        "MONEDAEMIS,FECEMISION,FECRECEP,BONIFICA1,REFERENCIA,ENTREGA,RAZONSOC,DIRECCION,USRAPROB,"
        "FECAPROB,CONGELACOT,COTIZACION) VALUES ('0000001','000100000001','01','01','001','N','L',"
        "'L','2026-03-10','2026-03-20',10,'R-7','Depósito Central','Metalúrgica Andes','Av. "
        "Mitre 1200','ANA','2026-03-11','S',1)",
        "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRECIO,CANTPED,BULTPED,CANTREC,"
        "BULTREC,CUMPLIDO,FECRECEP,DEPENTRADA) VALUES ('0000001','000100000001','001','A00001',"
        "100,10,10,3,3,'N','2026-03-20','01')",
        "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRECIO,CANTPED,BULTPED,CANTREC,"
        "BULTREC,CUMPLIDO,FECRECEP,DEPENTRADA) VALUES ('0000001','000100000001','002','A00002',"
        "1234.5,250,250,0,0,'N','2026-03-20','01')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("Ordenes PDF"), carpeta);

    int estado = 0;
    {
        FRMOrdenesCompra ventana;
        ventana.resize(1100, 700);
        ventana.show();
        ventana.ConsultoOrdenes();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenesCompra-Browse.png")))
            estado = 1;
        ventana.ProcesoOpcion(QStringLiteral("M"));
        auto *pestanias = ventana.findChild<QTabWidget *>(QStringLiteral("TabDatos"));
        const char *const nombres[] = {"Cabecera", "Items", "Totales"};
        for (int p = 0; p < 3; ++p) {
            pestanias->setCurrentIndex(p);
            if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenesCompra-") +
                                            QLatin1String(nombres[p]) + QStringLiteral(".png")))
                estado = 1;
        }
        ventana.findChild<QWidget *>(QStringLiteral("CMDCancelar2"))->setEnabled(true);
        QMetaObject::invokeMethod(ventana.findChild<QWidget *>(QStringLiteral("CMDCancelar2")),
                                  "click");
        dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
        ventana.ProcesoOpcion(QStringLiteral("I"));
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
