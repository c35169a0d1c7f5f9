// Draws the purchase-order window over a small SQLite company (the browse with an order's items,
// the order opened on its header, items and totals, the totals as Uruguay titles them,
// its items again with sizes, and the item dialog with and without sizes) and reprints
// that order on the program's PDF printer: captura_ordenes_compra <folder> leaves there the
// windows' PNG images and the order's PDF (pdftoppm turns its page into an image). Run it under
// a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "EmpresaDeOrdenes.h"
#include "EstacionDePrueba.h"
#include "FRMOCCarga.h"
#include "FRMOrdenesCompra.h"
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
    CargoEmpresaDeOrdenes();
    RutinasGenerales::GraboOpcionUsuario(QStringLiteral("Ordenes de Compra Cabeza"),
                                         QStringLiteral("Items"), true);
    const char *const filas[] = {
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
    // The totals as Uruguay titles them, its second tax in the sixth line.
    {
        const QString paisEmpresa = DatosGenerales.PAIS;
        DatosGenerales.PAIS = QStringLiteral("U");
        FRMOrdenesCompra ventana;
        ventana.resize(1100, 700);
        ventana.show();
        ventana.ConsultoOrdenes();
        ventana.ProcesoOpcion(QStringLiteral("M"));
        ventana.findChild<QTabWidget *>(QStringLiteral("TabDatos"))->setCurrentIndex(2);
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenesCompra-Totales-U.png")))
            estado = 1;
        DatosGenerales.PAIS = paisEmpresa;
    }
    // The same order with sizes: the window's sizes grid under the items, and the item dialog
    // with its sizes grid and, for the company without sizes, without it.
    const char *const talles[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI191C1   1','S   M   L   XL  XXL ')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','Central')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI011UN','Unidad')",
        "UPDATE ARTICULO SET CODTALLE = 'C1', PRESCOMPRA = 'UN'",
        "UPDATE OCITEMS SET PRESENTA = 'UN'",
        "UPDATE OCITEMS SET CANTPEDT01 = 4, CANTPEDT02 = 6, CANTRECT01 = 3 WHERE ITEM = '001'",
    };
    for (const char *f : talles)
        ConexionGestion->Execute(QString::fromUtf8(f));
    for (const bool conTalles : {true, false}) {
        ConexionGestion->Talle = conTalles;
        FRMOrdenesCompra ventana;
        ventana.resize(1100, 700);
        ventana.show();
        ventana.ConsultoOrdenes();
        ventana.ProcesoOpcion(QStringLiteral("M"));
        const QString sufijo = conTalles ? QStringLiteral("Talles") : QStringLiteral("SinTalles");
        if (conTalles) {
            ventana.findChild<QTabWidget *>(QStringLiteral("TabDatos"))->setCurrentIndex(1);
            if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMOrdenesCompra-Items") +
                                            sufijo + QStringLiteral(".png")))
                estado = 1;
        }
        OrdenesCompra::ItemOC item;
        item.modo = QStringLiteral("M");
        item.fila = ventana.Documento().items.filas[0];
        FRMOCCarga dialogo(item);
        dialogo.show();
        if (!GuardoCaptura(dialogo, carpeta + QStringLiteral("FRMOCCarga-") + sufijo +
                                        QStringLiteral(".png")))
            estado = 1;
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
