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
#include "EmpresaDeOrdenes.h"
#include "EstacionDePrueba.h"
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
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
