// Draws the orders window of a small SQLite company, its browse and the three tabs of an order
// opened with two items, and the item dialog over one of them, and saves each as a PNG image:
// captura_pedidos <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "CargaItemPedido.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMPedidos.h"
#include "FRMPedidosCarga.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_pedidos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    ConexionGestion->Talle = true;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoCantidades = QStringLiteral("#########,##0.00");
    DatosGenerales.FormatoPrecios = QStringLiteral("#########,##0.00");
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dólares");
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 12, 31);
    DialogosDePrueba dialogos;

    const char *filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','Central')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI12101','Pedido         FC    S              "
        "  "
        "N     01')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI01101','Unidad              1')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI20101','Mayorista        L N')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI191ZAP  1','38  39  40  41  42  43  ')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021A01','IVA 21            DCCCC  "
        "21.00')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021C01','Responsable       AAAAA')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Cuenta corriente 30 dias            "
        "  "
        "      ')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','Casa Central')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI04101','Pendiente')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Propio')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI24101','Venta')",
        "INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC,MODIFPREC) VALUES ('001','Uno',10,'S')",
        "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CONDVTA,VENDEDOR,TRANSPORTE) "
        "VALUES ('0000001','Ferretería del Centro','01','S','01','001','001')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,FACTURABLE,IMPUESTOS,INVENTARIO,PRESVENTA,CODTALLE) "
        "VALUES ('010001','Botín de seguridad puntera de acero','S','01','S','01','ZAP')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,FACTURABLE,IMPUESTOS,INVENTARIO,PRESVENTA) VALUES "
        "('010002','Guante de vaqueta','S','01','S','01')",
        "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,TALLE00,TALLE01,TALLE02,"
        "TALLE03) VALUES ('010001','01','','',30,4,6,9,11)",
        "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,FECEMISION,FECRECEP,CONDVENTA,VENDEDOR,"
        "ESTADO,TRANSPORTE,OPERACION,CONGELA,MONEDAINGR,MONEDAEMIS,RAZONSOC) VALUES ('P','0000001',"
        "'000100000012','01','2026-03-09','2026-03-16','01','001','01','001','01','S','L','L',"
        "'Ferretería del Centro')",
        "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,LISTA,DEPSALIDA,PRESENTA,PRECIO,"
        "CANTPED,BULTPED,CANTPEDT00,CANTPEDT01,CUMPLIDO) VALUES "
        "('P','0000001','000100000012','001',"
        "'010001','01','01','01',45800,3,3,1,2,'N')",
        "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,LISTA,DEPSALIDA,PRESENTA,PRECIO,"
        "DESCUENTO,CANTPED,BULTPED,CANTFAC,BULTFAC,CUMPLIDO) VALUES ('P','0000001','000100000012',"
        "'002','010002','01','01','01',3200,10,12,12,4,4,'N')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    int estado = 0;
    ParametroFormulario = QStringLiteral("P");
    FRMPedidos ventana;
    ventana.resize(1300, 700);
    ventana.show();
    ventana.ConsultoDocumentos();
    estado |= GuardoCaptura(ventana, carpeta + QStringLiteral("FRMPedidos-browse.png")) ? 0 : 1;
    ventana.AbroDocumento();
    auto *tabs = ventana.findChild<QTabWidget *>(QStringLiteral("TabDatos"));
    const char *nombres[] = {"FRMPedidos-datos.png", "FRMPedidos-items.png",
                             "FRMPedidos-totales.png"};
    for (int t = 0; t < 3; ++t) {
        tabs->setCurrentIndex(t);
        if (t == 1)
            ventana.findChild<GrillaArreglo *>(QStringLiteral("Tabla"))->setFilaActual(0);
        estado |= GuardoCaptura(ventana, carpeta + QLatin1String(nombres[t])) ? 0 : 1;
    }

    SesionPedidos::ItemPedidoCarga item;
    item.fila = ventana.Documento().items.filas[0];
    SesionPedidos::CabeceraItem cabecera;
    cabecera.cliente = QStringLiteral("0000001");
    cabecera.vendedor = QStringLiteral("001");
    FRMPedidosCarga dialogo(item, cabecera);
    dialogo.show();
    estado |= GuardoCaptura(dialogo, carpeta + QStringLiteral("FRMPedidosCarga.png")) ? 0 : 1;
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
