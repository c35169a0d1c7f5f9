// Draws the consolidator's main window with a company open, the company choice, the folder of
// the intermediate database, its compaction, the article export and import windows,
// the stock, purchase-order, withholding, transitory-order and supplier windows and the generic
// table's, and saves each as a PNG image: captura_consolidador <folder>. Run it under a display
// (Xvfb) to look at the real drawing.

#include "ActualizacionCuenta.h"
#include "BaseTemporaria.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMActualizacionArticulos.h"
#include "FRMActualizacionCuenta.h"
#include "FRMActualizacionFacturacion.h"
#include "FRMActualizacionMovStock.h"
#include "FRMActualizacionODPT.h"
#include "FRMActualizacionPartes.h"
#include "FRMCompactar.h"
#include "FRMGeneracionArticulos.h"
#include "FRMGeneracionCuenta.h"
#include "FRMGeneracionFacturacion.h"
#include "FRMGeneracionMovStock.h"
#include "FRMGeneracionPartes.h"
#include "FRMGeneracionPedidos.h"
#include "FRMGeneracionValores.h"
#include "FRMPathBD.h"
#include "FRMSeleccionEmpresa.h"
#include "FRMTraspasoOrdenesCompra.h"
#include "FRMTraspasoRetenciones.h"
#include "FRMTraspasoTablaGenerica.h"
#include "InicioConsolidador.h"
#include "MenuConsolidador.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>

#include <cstdio>

// Builds each window in turn with sample data, shows it, saves it through GuardoCaptura and hides
// it, without ever entering the application's event loop. The company, the connections, the
// company list and the folder are shared state, so they are prepared before the first window. Rows
// and settings changed between captures are meant for the windows built after them, which makes
// the order of the blocks matter. A failure while preparing data returns 1 at once, whereas a
// failed capture is only noted in `estado` and the rest are still drawn.
int main(int argc, char *argv[])
{
    // Must exist before any widget. It also takes Qt's own options, such as -platform, out of argc
    // and argv, so the count below sees only the program's arguments.
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // A missing folder gives 2, to tell wrong usage from the 1 of a failed setup or capture.
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_consolidador <carpeta>\n");
        return 2;
    }
    // The slash is added here, so the folder may be given without one: "out" leads to
    // "out/MDIMenuPrincipal.png".
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Deleted with its contents when main returns. Being declared before the windows, it is
    // destroyed after them.
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    Consolidador::RegistroVentanas();
    // The objects are created here, before any window. The intermediate one is given its file near
    // the end, by AbroBaseTemporariaEn.
    Consolidador::ConexionTemporaria = std::make_unique<clsConexion>();
    Consolidador::ConexionModelo = std::make_unique<clsConexion>();
    // A company file of three companies in the list folder, the last one chosen first.
    QFile lista(empresa.filePath(QStringLiteral("Tmo7Emp.dat")));
    if (!lista.open(QIODevice::WriteOnly))
        return 1;
    // One company per line, name and folder parted by a comma and ended by CR LF. The adjacent
    // literals join, so the second line reads "Distribuidora Norte,/srv/empresas/norte/".
    lista.write("Ferreteria del Centro,/srv/empresas/centro/\r\nDistribuidora Norte,"
                "/srv/empresas/norte/\r\nModelo,MODELO\\\r\n");
    // QFile buffers what is written, so the list has to be closed before a window reads it, or it
    // could be found empty or cut short.
    lista.close();
    RutinasGenerales::FijoDirectorioEmpresas(empresa.path());
    // Kept with its final slash, the same form in which the folder is passed to
    // AbroBaseTemporariaEn below.
    Consolidador::DirectorioTemporaria = empresa.path() + QLatin1Char('/');

    // Each capture ORs in 0 or 1, so once one fails the value stays 1 whatever the later ones
    // give.
    int estado = 0;
    Consolidador::MDIMenuPrincipal principal;
    principal.resize(1024, 640);
    // The panels are filled by hand, as no company choice or login takes place in this program.
    principal.Panel(1)->setText(QStringLiteral("Ferreteria del Centro"));
    principal.Panel(2)->setText(QStringLiteral("ANA"));
    principal.HabilitoMenusProcesos(QStringLiteral("SUPER"));
    principal.show();
    estado |= GuardoCaptura(principal, carpeta + QStringLiteral("MDIMenuPrincipal.png")) ? 0 : 1;

    // Has to come after the list is written and its folder set, since the companies it offers are
    // those of that file.
    FRMSeleccionEmpresa seleccion(FRMSeleccionEmpresa::Modo::Consolidacion);
    seleccion.show();
    estado |= GuardoCaptura(seleccion, carpeta + QStringLiteral("FRMSeleccionEmpresa.png")) ? 0 : 1;
    // The object lives until main ends, so it is hidden to keep it off the display while the next
    // windows are drawn.
    seleccion.hide();

    Consolidador::FRMPathBD carpetas(empresa.path());
    carpetas.resize(560, 380);
    carpetas.show();
    estado |= GuardoCaptura(carpetas, carpeta + QStringLiteral("FRMPathBD.png")) ? 0 : 1;
    carpetas.hide();

    Consolidador::FRMCompactar compactar;
    compactar.show();
    estado |= GuardoCaptura(compactar, carpeta + QStringLiteral("FRMCompactar.png")) ? 0 : 1;
    compactar.hide();

    Consolidador::FRMGeneracionArticulos generacion;
    // No export runs here: the labels are set by hand to what a run in progress would show, the
    // code, the description and the phase.
    generacion.Etiqueta(0)->setText(QStringLiteral("010001"));
    generacion.Etiqueta(1)->setText(QStringLiteral("Botín de seguridad"));
    generacion.Etiqueta(2)->setText(QStringLiteral("Generando Artículos"));
    generacion.show();
    estado |=
        GuardoCaptura(generacion, carpeta + QStringLiteral("FRMGeneracionArticulos.png")) ? 0 : 1;
    generacion.hide();

    Consolidador::FRMActualizacionArticulos actualizacion;
    actualizacion.show();
    estado |=
        GuardoCaptura(actualizacion, carpeta + QStringLiteral("FRMActualizacionArticulos.png")) ? 0
                                                                                                : 1;
    actualizacion.hide();

    // The same class serves customers and suppliers according to the side it is given, so the
    // image takes its name from the side and not from the class.
    Consolidador::FRMGeneracionPartes clientes(Consolidador::LadoParte::Clientes());
    clientes.Etiqueta(0)->setText(QStringLiteral("0001234"));
    // A long name with an accent, to see in the image how the label copes with it.
    clientes.Etiqueta(1)->setText(
        QStringLiteral("Distribuidora de Insumos Agropecuarios del Litoral Sociedad Anónima"));
    clientes.Etiqueta(2)->setText(QStringLiteral("Generando Clientes"));
    clientes.show();
    estado |=
        GuardoCaptura(clientes, carpeta + QStringLiteral("FRMGeneracionClientes.png")) ? 0 : 1;
    clientes.hide();

    Consolidador::FRMActualizacionPartes proveedores(Consolidador::LadoParte::Proveedores());
    proveedores.show();
    estado |=
        GuardoCaptura(proveedores, carpeta + QStringLiteral("FRMActualizacionProveedores.png")) ? 0
                                                                                                : 1;
    proveedores.hide();

    Consolidador::FRMActualizacionCuenta cuenta;
    cuenta.show();
    estado |= GuardoCaptura(cuenta, carpeta + QStringLiteral("FRMActualizacionCuenta.png")) ? 0 : 1;
    cuenta.hide();

    // The document steps' windows, each shown and saved in turn.
    const auto capturo = [&](QWidget &ventana) {
        // The file takes its name from objectName, so each window passed here needs one of its
        // own: two alike would write over the same image, and an empty one would give ".png".
        // `estado` is captured by reference, so a failure here reaches the exit code.
        ventana.show();
        estado |=
            GuardoCaptura(ventana, carpeta + ventana.objectName() + QStringLiteral(".png")) ? 0 : 1;
        ventana.hide();
    };
    Consolidador::FRMGeneracionCuenta generacionCuenta;
    capturo(generacionCuenta);
    Consolidador::FRMGeneracionFacturacion facturacion;
    capturo(facturacion);
    Consolidador::FRMActualizacionFacturacion actualizacionFacturacion;
    capturo(actualizacionFacturacion);
    Consolidador::FRMGeneracionPedidos remitos(Consolidador::TipoPedido::Remitos());
    capturo(remitos);
    // Inserted before the values window is built. The name is padded to 15 characters and the
    // letter follows in the 16th: "Cheques" takes 7 and 8 spaces.
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','Cheques        C')"));
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341TJ','Tarjetas       C')"));
    Consolidador::FRMGeneracionValores valores;
    capturo(valores);

    // Same class as `cuenta` but on the suppliers' side, saved under a name written out here so
    // that it does not depend on objectName and cannot replace the image of the first.
    Consolidador::FRMActualizacionCuenta acreedoras(Consolidador::LadoCuenta::Proveedores(),
                                                    nullptr);
    acreedoras.show();
    estado |=
        GuardoCaptura(acreedoras, carpeta + QStringLiteral("FRMActualizacionCuentaProveedor.png"))
            ? 0
            : 1;
    acreedoras.hide();

    Consolidador::FRMGeneracionOrdenCompra generacionOrdenes;
    capturo(generacionOrdenes);
    Consolidador::FRMActualizacionOrdenCompra ordenes;
    capturo(ordenes);
    Consolidador::FRMActualizacionRetenciones retenciones;
    capturo(retenciones);
    Consolidador::FRMActualizacionODPT transitorias;
    capturo(transitorias);

    // The stock export of the central house, with its receiving deposit, and of a branch, over
    // a receipt, a transfer and two deposits.
    for (const char *fila :
         {"('SI121CP','Recepcion      CP    ESS')", "('SI121TR','Transferencia  VM    TNN')",
          "('SI15101','Central')", "('SI15102','Sucursal Norte')"})
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ") +
                                 QString::fromLatin1(fila));
    // Gives two images, ending in _C and _S. The setting is changed before the window is built,
    // and a new window is made in each round so that it starts from that value.
    for (const char *casa : {"C", "S"}) {
        DatosGenerales.CentralSucursal = QString::fromLatin1(casa);
        Consolidador::FRMGeneracionMovStock movimientos;
        movimientos.Etiqueta(0)->setText(QStringLiteral("01/12/2026"));
        movimientos.Etiqueta(1)->setText(QStringLiteral("R - 000100000001"));
        movimientos.show();
        estado |= GuardoCaptura(movimientos, carpeta + QStringLiteral("FRMGeneracionMovStock_") +
                                                 QString::fromLatin1(casa) + QStringLiteral(".png"))
                      ? 0
                      : 1;
        movimientos.hide();
    }

    // Built with CentralSucursal still at "S", the value the loop left.
    Consolidador::FRMActualizacionMovStock recepcion;
    recepcion.show();
    estado |=
        GuardoCaptura(recepcion, carpeta + QStringLiteral("FRMActualizacionMovStock.png")) ? 0 : 1;
    recepcion.hide();

    // The generic table export over the company's tables, the articles chosen with a condition
    // and the run two rows in; the import over the file's tables.
    const auto elijo = [](QListWidget *lista, const QString &tabla) {
        // The whole text must match. A table that is not in the list leaves the selection as it
        // was and raises no error, so it would show only in the image.
        const QList<QListWidgetItem *> items = lista->findItems(tabla, Qt::MatchExactly);
        if (!items.isEmpty())
            lista->setCurrentItem(items.first());
    };
    Consolidador::FRMGeneracionTablaGenerica generica;
    elijo(generica.Lista(), QStringLiteral("ARTICULO"));
    generica.Condicion()->setText(QStringLiteral("WHERE RUBRO = '01'"));
    // Bar and label are set to agree with each other: two rows of three are 66 of 100.
    generica.Barra()->setValue(66);
    generica.Avance()->setText(QStringLiteral("2 de 3 Registros"));
    generica.show();
    estado |=
        GuardoCaptura(generica, carpeta + QStringLiteral("FRMGeneracionTablaGenerica.png")) ? 0 : 1;
    generica.hide();
    // A folder apart from the company's, so the intermediate file made in it starts out new.
    QTemporaryDir intermedia;
    // The table is created only if the file opened, and success is told by the text "S". Both must
    // be done before the import window is built, because it lists the tables of that file.
    if (!Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"),
                                            intermedia.path() + QLatin1Char('/')) ||
        Consolidador::CreoTablaTemporaria(QStringLiteral("ARTICULO")) != QLatin1String("S"))
        return 1;
    Consolidador::FRMActualizacionTablaGenerica actualizacionGenerica;
    elijo(actualizacionGenerica.Lista(), QStringLiteral("ARTICULO"));
    actualizacionGenerica.show();
    estado |= GuardoCaptura(actualizacionGenerica,
                            carpeta + QStringLiteral("FRMActualizacionTablaGenerica.png"))
                  ? 0
                  : 1;
    // Closed while the temporary folders still exist; they are deleted as main returns.
    Consolidador::CierroConexiones();
    return estado;
}
