// Draws the import order window over a small SQLite company on its list and on each of its
// detail tabs with an order of three items, and its item, expense and container dialogs, and saves
// them as PNG images: captura_entrada_importacion <folder>. Run it under a display (Xvfb) to look
// at the real drawing.

#include "ClsOicabeza.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMArticulosCarga.h"
#include "FRMContenedoresCarga.h"
#include "FRMGastosCarga.h"
#include "FRMOrdenesImportacion.h"
#include "GrillaArreglo.h"
#include "ListaOrdenesImportacion.h"
#include "PerfilUsuario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Builds one import order through the window's own session, saves it, reads it back and
// photographs it. The order of the stages matters: a new edit is opened, items, container and
// expense are taken, the totals are calculated, the header is filled in and everything is saved;
// then the edit is left for the list picture and reopened for the tabs. The three dialogs reuse
// the first item, the expense and the container of that session. A failed picture sets the exit
// code to 1 but the remaining ones are still taken.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_entrada_importacion <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    // Profile and decimals are globals, so they are set before the window is constructed; import
    // prices take three decimals and the quantities and amounts two.
    PerfilUsuario = QStringLiteral("JEFE");
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalImporteImp = 2;
    DatosGenerales.DecimalPreciosImp = 3;
    DatosGenerales.DecimalCantidadesImp = 2;
    DatosGenerales.DecimalImporte = 2;
    // The keys end in the codes the order uses further down: SI101CN serves country CN, SI351001
    // bank 001, SI651AB state AB. Changing a code there means changing its row here.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI101CN','China'),('SI101AR','Argentina'),"
        "('SI081CO','Contado'),('SI351001','Banco Nación'),('SI071001','Marítimo'),"
        "('SI651AB','Abierta'),('SI061BA','Buenos Aires'),('SI011UN','Unidad'),"
        "('SI6818471','Máquinas de procesamiento'),('SI191C1   1','S   M   L   XL  ')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,CODTALLE,FOB,POSICIONARAN,PRESVENTA) "
        "VALUES ('A1','Remera algodón','S','C1',12,'8471','UN'),('A2','Pantalón','S','C1',20,"
        "'8471','UN')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000042','Shanghai Textiles Ltd')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    int estado = 0;
    {
        FRMOrdenesImportacion ventana;
        ventana.resize(1200, 700);
        ventana.show();
        // Records a failure without returning, so one bad picture does not lose the others.
        const auto capturo = [&](QWidget &w, const char *archivo) {
            if (!GuardoCaptura(w, carpeta + QString::fromLatin1(archivo)))
                estado = 1;
        };
        // The session is put into a new edit, N, before any item is taken into it.
        ventana.LimpioOrdenNueva();
        ventana.HabilitarCampos(-1);
        ventana.IniciarEdicion(QStringLiteral("N"));
        OrdenesImportacion::SesionOrdenImportacion &s = ventana.Sesion();
        for (int i = 0; i < 3; ++i) {
            RutinasImportacion::ArticuloImportacion a;
            a.articulo = i == 2 ? QStringLiteral("A2") : QStringLiteral("A1");
            a.descripcion = i == 2 ? QStringLiteral("Pantalón") : QStringLiteral("Remera algodón");
            a.presentacion = QStringLiteral("UN");
            a.curva = QStringLiteral("C1");
            // The quantities by size must add up to the item's quantity: the first item has 10, 20
            // and 5, which is 35, the same as 10 * 1 + 25. The three items come to 35, 45 and 55.
            a.tallesARecibir = {10.0 * (i + 1), 20, 5};
            a.talles = a.tallesARecibir;
            a.cantidadARecibir = a.cantidadPedida = a.bultosARecibir = a.bultosPedidos =
                10.0 * (i + 1) + 25;
            a.precio = 3 + i;
            // With prices of 3, 4 and 5 the totals are 105, 180 and 275, or 560 for the order.
            a.total = a.cantidadARecibir * a.precio;
            a.posicion = QStringLiteral("8471");
            a.proveedor = QStringLiteral("0000042");
            a.razonSocial = QStringLiteral("Shanghai Textiles Ltd");
            s.TomoArticulo(i, a);
        }
        s.TomoContenedor(
            0,
            {{}, QStringLiteral("40 pies"), QStringLiteral("D"), QStringLiteral("Precinto 123")});
        // Copies the expense already in position 1 and changes just its percentage, so its other
        // fields survive when it is put back.
        RutinasImportacion::GastoImportacion flete = s.gastos[1];
        flete.porcentaje = 8;
        s.TomoGasto(1, flete);
        // Comes after the items and the expense are in the session. The 1 and 1000 are the same
        // pair stored below as COTIZ1 and COTIZ2, and the two places should agree.
        s.Calculo(1, 1000, false);
        // A reference to the session's own header, so the values set through it are the ones Grabo
        // has at hand.
        ClsOicabeza &c = s.cabeza;
        c.setORDENIMP(QStringLiteral("00000015"));
        c.setSECUENCIA(QStringLiteral("01"));
        c.setHISTORICO(QStringLiteral("00"));
        c.setFECEMISION(QDate(2026, 3, 2));
        c.setFECHAVTO(QDate(2026, 6, 30));
        c.setProveedor(QStringLiteral("0000042"));
        c.setPAISORIG(QStringLiteral("CN"));
        c.setORIGENMERC(QStringLiteral("CN"));
        c.setMONEDA(QStringLiteral("USD"));
        c.setTIPOPRECIO(QStringLiteral("FOB"));
        c.setBANCO(QStringLiteral("001"));
        c.setCONDCOMPRA(QStringLiteral("CO"));
        c.setTRANSPORTE(QStringLiteral("001"));
        c.setEstado(QStringLiteral("AB"));
        c.setADUANA(QStringLiteral("BA"));
        c.setCOTIZ1(1);
        c.setCOTIZ2(1000);
        c.setOBSERVACION(QStringLiteral("Embarque de temporada"));
        // The reading runs only if the save succeeded, and uses the same three key values set
        // above: order 00000015, sequence 01, historic 00.
        if (!s.Grabo(true) ||
            !c.Leer(QStringLiteral("00000015"), QStringLiteral("01"), QStringLiteral("00")))
            return 1;
        // The edit left, the list on tab 0 shows the order saved.
        ventana.Cancelo();
        ventana.Lista()->Continuo();
        capturo(ventana, "FRMOrdenesImportacion-Lista.png");
        ventana.MuestroOrden();
        // The saved order is reopened in mode M, so the tabs are drawn with it under edit.
        ventana.IniciarEdicion(QStringLiteral("M"));
        // Indexed by tab number; position 0 is left blank because tab 0 is the list, already
        // captured, and the loop starts at 1. Tab 1 gives FRMOrdenesImportacion-Datos.png.
        const char *const pestanias[] = {"",          "Datos", "Otros", "Contenedores",
                                         "Articulos", "Gastos"};
        for (int p = 1; p <= 5; ++p) {
            ventana.TABDatos()->setCurrentIndex(p);
            // The temporary byte array lives until the whole call ends, so the pointer from
            // constData() stays valid inside capturo.
            capturo(ventana, QStringLiteral("FRMOrdenesImportacion-%1.png")
                                 .arg(QLatin1String(pestanias[p]))
                                 .toLatin1()
                                 .constData());
        }
        // Declared before its dialog, and so destroyed after it; the expense and the container
        // below follow the same order.
        OrdenesImportacion::ItemOrdenImportacion item{QStringLiteral("N"), s.articulos[0], 1, 1000};
        FRMArticulosCarga articulo(item);
        articulo.show();
        capturo(articulo, "FRMArticulosCarga.png");
        OrdenesImportacion::GastoOrdenImportacion gasto{-1, s.gastos[1], 1000};
        FRMGastosCarga gastos(gasto);
        gastos.show();
        capturo(gastos, "FRMGastosCarga.png");
        OrdenesImportacion::ContenedorOrdenImportacion contenedor = s.contenedores[0];
        FRMContenedoresCarga contenedores(contenedor);
        contenedores.show();
        capturo(contenedores, "FRMContenedoresCarga.png");
    }
    // The windows and dialogs are already destroyed by the end of the block above when the
    // connections close.
    ConstantesInicio::CierroConexiones();
    return estado;
}
