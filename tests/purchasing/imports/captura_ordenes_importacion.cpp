// Draws the import order list (with its context menu's items for the current row), the
// purchase-order item selection, the import order lookup, the grouping and the purge over a small
// SQLite company, and saves them as PNG images: captura_ordenes_importacion <folder>. Run it under
// a display (Xvfb) to look at the real drawing.

#include "BrowseGrid.h"
#include "ClsOicabeza.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMAgrupacion.h"
#include "FRMConsultaOrdenes.h"
#include "FRMDepuracionOrdenesImportacion.h"
#include "FRMSeleccionItemsOC.h"
#include "ListaOrdenesImportacion.h"
#include "RutinasBaseDatos.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The entry tabs are not drawn here: the list only needs somewhere to send its actions.
class EntradaDeCaptura final : public OrdenesImportacion::EntradaOrden
{
public:
    // Public so that main can give it the open connection before the list is built over this
    // object.
    ClsOicabeza cabeza;
    RutinasImportacion::VectorArticulos articulos;
    ClsOicabeza &Cabecera() override { return cabeza; }
    RutinasImportacion::VectorArticulos &Articulos() override { return articulos; }
    void setModo(const QString &) override {}
    void HabilitarCampos(int) override {}
    void LimpioOrdenNueva() override {}
    // Answers true without reading the database, so cabeza and articulos stay as they were
    // whichever row the list moves to.
    bool MuestroOrden(const QString &, const QString &, const QString &) override { return true; }
    void MuestroCambios() override {}
    void Edito(Foco) override {}
    void LimpiaVectores() override {}
    void FocoLista() override {}
    void RefrescoLista() override {}
    void MarcasEnCero() override {}
    void ItemsCambiados() override {}
    // An empty answer is what a cancelled selection gives, so no purchase-order items can reach
    // articulos through this class.
    std::optional<OrdenesImportacion::EleccionCompra> EligoItemsCompra(const QString &,
                                                                       const QString &) override
    {
        return std::nullopt;
    }
    QString PrimerEstado() const override { return {}; }
};

// Runs one seed statement on the company's connection and returns whether it worked, so that main
// can stop at the first failure. The text goes through fromUtf8 because some of the rows carry
// accents, as 'Bomba centrífuga' does.
bool ejecutoCaptura(const char *sentencia)
{
    return RutinasBaseDatos::EjecutoSentencia(QString::fromUtf8(sentencia), *ConexionGestion,
                                              QStringLiteral("Captura"));
}

} // namespace

// Exit code 2 means that no folder was given; 1 that the company did not open, a seed row failed
// or an image was not saved; 0 that all were saved. A failed insert stops the run at once, since
// the windows would draw incomplete data, while a failed image lets the later ones go on.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_ordenes_importacion <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Lives until main returns, after CierroConexiones, because its destructor deletes the folder.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    // The rows go in before any window exists. Order 00000123 has version 00 unapproved and
    // version 01 approved, and 00000124 is approved and received, so the list shows three
    // different states. The two purchase-order lines leave 10 - 4 = 6 and 5 - 0 = 5 packages
    // pending, which is what makes that order appear in the selection.
    for (const char *s : {
             "INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,FECEMISION,PROVEEDOR,MONEDA,"
             "OBSERVACION,COTIZ1,COTIZ2) VALUES ('00000123','01','00','2026-03-02','0000042','D',"
             "'Embarque parcial: el resto sale en abril con la segunda factura del proveedor',1,"
             "1050)",
             "INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,FECEMISION,PROVEEDOR,MONEDA,"
             "APROBADA,COTIZ1,COTIZ2) VALUES ('00000123','01','01','2026-03-20','0000042','D',"
             "'ANA',1,1060)",
             "INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,FECEMISION,PROVEEDOR,MONEDA,"
             "APROBADA,FECHAREC,COMPREC,COTIZ1,COTIZ2) VALUES ('00000124','01','00','2026-02-11',"
             "'0000043','D','ANA','2026-03-01','000100000031',1,1040)",
             "INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,DESCART,CANTIDAD,"
             "CANTAREC,BULTOS,BULTAREC,PRECIO,TOTAL) VALUES ('00000123','01','00','001','A1',"
             "'Bomba centrífuga',100,60,10,6,2.5,150)",
             "INSERT INTO ARTICULO (NUMERO,DESCRIP,MODIFDESCR) VALUES ('A1','Bomba','S')",
             "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,RAZONSOC,CODIGO,FECEMISION,FECRECEP,"
             "BONIFICA1,MONEDAINGR) VALUES ('0000042','000100000007','Exterior SA','OC',"
             "'2026-01-05','2026-04-01',10,'L')",
             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI65101','PENDIENTE')",
             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI65102','EMBARCADA')",
             "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRESENTA,DESCUENTO,PRECIO,"
             "CANTPED,CANTREC,BULTPED,BULTREC,CUMPLIDO) VALUES ('0000042','000100000007','001',"
             "'A1','UN',10,1000,10,4,10,4,'N')",
             "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRESENTA,DESCUENTO,PRECIO,"
             "CANTPED,CANTREC,BULTPED,BULTREC,CUMPLIDO) VALUES ('0000042','000100000007','002',"
             "'A1','UN',0,1200,5,0,5,0,'N')",
         })
        if (!ejecutoCaptura(s))
            return 1;
    // Declared ahead of the windows so that it is in place for whatever they tell; main prints the
    // messages it gathered at the end.
    DialogosDePrueba dialogos;
    bool bien = true;
    {
        // Each window has its own block, so it is destroyed before the next one is built and
        // before the connections close. The entry comes before the list because the list is given
        // a reference to it and has to be destroyed first.
        EntradaDeCaptura entrada;
        entrada.cabeza.setConexionActiva(Gestion());
        ListaOrdenesImportacion lista(entrada);
        lista.resize(1100, 420);
        lista.show();
        // Condition 0 lists the versions whatever their approval or reception. The list opens on
        // another condition and stays empty until Continuo runs, so both calls are needed before
        // there is a row 0 to go to.
        lista.COMCondicion()->setCurrentIndex(0);
        lista.Continuo();
        lista.Tabla()->VoyAFila(0);
        // The capture stands to the left of && so that it runs even after an earlier one failed.
        // With the operands the other way round, one failure would skip the images that follow.
        bien =
            GuardoCaptura(lista, carpeta + QStringLiteral("ListaOrdenesImportacion.png")) && bien;
        // The context menu's items for the first row, as the list offers them.
        QMenu menu;
        // Read after VoyAFila because what is enabled depends on the current row.
        for (const MenuABM::Opcion &o : lista.Menu()) {
            if (o.separador) {
                menu.addSeparator();
                continue;
            }
            menu.addAction(o.titulo)->setEnabled(o.habilitado);
        }
        // popup returns at once, whereas exec would wait for someone to choose an item and the
        // capture would never be reached.
        menu.popup(lista.mapToGlobal(QPoint(200, 120)));
        bien = GuardoCaptura(menu, carpeta + QStringLiteral("ListaOrdenesImportacion-Menu.png")) &&
               bien;
        menu.close();
    }
    {
        FRMSeleccionItemsOC seleccion(QStringLiteral("0000042"), {});
        seleccion.show();
        bien =
            GuardoCaptura(seleccion, carpeta + QStringLiteral("FRMSeleccionItemsOC.png")) && bien;
    }
    {
        FRMConsultaOrdenes consulta;
        consulta.show();
        bien = GuardoCaptura(consulta, carpeta + QStringLiteral("FRMConsultaOrdenes.png")) && bien;
        // Neither order has rows in OIGASTOS, so this tab shows the 40 default concepts.
        consulta.TABDatos()->setCurrentIndex(3);
        bien = GuardoCaptura(consulta, carpeta + QStringLiteral("FRMConsultaOrdenes-Gastos.png")) &&
               bien;
        consulta.TABDatos()->setCurrentIndex(2);
        bien =
            GuardoCaptura(consulta, carpeta + QStringLiteral("FRMConsultaOrdenes-Articulos.png")) &&
            bien;
    }
    {
        FRMAgrupacion agrupacion;
        agrupacion.show();
        agrupacion.Tabla()->VoyAFila(0);
        bien = GuardoCaptura(agrupacion, carpeta + QStringLiteral("FRMAgrupacion.png")) && bien;
    }
    {
        FRMDepuracionOrdenesImportacion depuracion;
        depuracion.show();
        bien = GuardoCaptura(depuracion,
                             carpeta + QStringLiteral("FRMDepuracionOrdenesImportacion.png")) &&
               bien;
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // By now the blocks above have destroyed their windows, so none is left using a connection,
    // and the temporary folder is still there.
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
