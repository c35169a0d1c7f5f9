// Draws the compositions window (its structure list and a composition being modified), the
// explosion window after a run, the load from a file and the composition listings window for
// the composition listing and the production sheet with an order, the production order entry
// (its list and an order being modified), the size sheet, and the production order listings
// window for the listing by number and the availability, over a small SQLite company, and saves
// them as PNG images: captura_composiciones <folder>. Run it under a display (Xvfb) to look
// at the real drawing.

#include "ClsOrdprod.h"
#include "Composiciones.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EmpresaDeCaptura.h"
#include "FRMAltaAutomComposiciones.h"
#include "FRMComposiciones.h"
#include "FRMExplosion.h"
#include "FRMListadosComposiciones.h"
#include "FRMListadosOrdenesProduccion.h"
#include "FRMOrdenesProduccion.h"
#include "FRMTallesOrdenProduccion.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Fills a small company in a temporary folder, then shows the production windows one after another
// and saves each as a PNG under the folder given on the command line. Each window lives in a block
// of its own and is gone before the next one is built, while the rows written to the database
// stay, so the compositions, deposits and orders must be inserted ahead of the windows that read
// them. An image that can't be saved is reported and turns the exit code to 1, but the rest are
// still drawn. The messages the windows gave are printed at the end.
bool guardoComposicion(QWidget &ventana, const QString &archivo)
{
    if (GuardoCaptura(ventana, archivo))
        return true;
    std::fprintf(stderr, "no se grabó %s\n", qPrintable(archivo));
    return false;
}

void composicionDeCaptura(const char *producto, double unidades,
                          const std::vector<std::pair<const char *, const char *>> &filas)
{
    // One blank row for each line a composition can hold. The caller must not pass more than
    // kFilas pairs, since the rows are filled by index with no bounds check.
    std::vector<Composiciones::Item> items(Composiciones::kFilas);
    // The values go in by position: the material is the second member and the quantity the fifth,
    // so a change in the member order of Item has to be followed here. The quantity travels as
    // text with a decimal comma, as in "0,5".
    for (std::size_t i = 0; i < filas.size(); ++i)
        items[i] = {{}, QLatin1String(filas[i].first), {}, {}, QLatin1String(filas[i].second)};
    Composiciones::Grabo(QLatin1String(producto), unidades, items, {}, true, Gestion(),
                         QStringLiteral("Composiciones"));
}

} // namespace

// Ends with 2 when no folder is given, 1 when the company doesn't open or some image isn't saved,
// and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // Checked after QApplication is built because Qt takes its own options, such as -platform, out
    // of argc and argv; what is left in argv[1] is the folder.
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_composiciones <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialogosDePrueba avisos;
    // Its destructor removes the folder, which happens after the connections are reset at the end
    // of main.
    QTemporaryDir empresa;
    TablasConsulta::Registro();
    TablasDialogos::Registro();
    ClsOrdprod::RegistroTablas();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    PerfilUsuario = QStringLiteral("ANA");
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalComposiciones = 4;
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    const char *const articulos[][2] = {{"010001", "MESA DE PINO"},
                                        {"020001", "TABLA DE PINO 2 M"},
                                        {"020002", "TORNILLO 6 MM"},
                                        {"020003", "BARNIZ MATE"}};
    for (const auto &a : articulos)
        ConexionGestion->Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO) "
                                                "VALUES (?,?,'S')"),
                                 {QLatin1String(a[0]), QLatin1String(a[1])});
    // 090001 is not an article but a second composition, stored by the next call, so the table has
    // two levels. One table takes 3 boards, one 090001 and 0.5 of varnish.
    composicionDeCaptura("010001", 1, {{"020001", "3"}, {"090001", "1"}, {"020003", "0,5"}});
    // The quantities are for 4 units: 16 screws make 4 for each, so ten tables need 30 boards and
    // 40 screws, the figures the order further down also uses.
    composicionDeCaptura("090001", 4, {{"020002", "16"}, {"020003", "0,25"}});

    // Only ever set to 1, so a later image that is saved doesn't hide an earlier failure.
    int estado = 0;
    {
        FRMComposiciones ventana;
        ventana.resize(900, 520);
        ventana.show();
        // Ticked before Continuar so that the list is built with the structure on.
        ventana.CHKEstructura()->setChecked(true);
        ventana.Continuar();
        if (!guardoComposicion(ventana,
                               carpeta + QStringLiteral("FRMComposiciones-Estructura.png")))
            estado = 1;
        // The same window goes on from the list to the modification, so the list image has to be
        // saved before this call.
        ventana.Procesar(QStringLiteral("M"));
        ventana.AlEnter(ventana.TXTUnidades());
        if (!guardoComposicion(ventana, carpeta + QStringLiteral("FRMComposiciones-Items.png")))
            estado = 1;
    }
    {
        // The explosion window takes its product through these shared arrays. They are cleared
        // first so that nothing older is mixed in, and filled before the window is built: the
        // code, the description and 10 units.
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("010001");
        RutinasGenerales::ParametrosTexto[2] = QStringLiteral("MESA DE PINO");
        RutinasGenerales::ParametrosNumero[1] = 10;
        FRMExplosion ventana;
        ventana.show();
        ventana.Explotar();
        if (!guardoComposicion(ventana, carpeta + QStringLiteral("FRMExplosion.png")))
            estado = 1;
    }
    {
        FRMAltaAutomComposiciones ventana;
        ventana.show();
        // The path is only drawn in the box. No load is started, so the file need not exist.
        ventana.TXTArchivo()->setText(QStringLiteral("/home/ana/composiciones.txt"));
        if (!guardoComposicion(ventana, carpeta + QStringLiteral("FRMAltaAutomComposiciones.png")))
            estado = 1;
    }
    for (const char *d : {"SI15101", "SI15102"})
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QLatin1String(d), QStringLiteral("DEPOSITO")});
    // Each pair is a position in the type list and the image it gives. A new window is built for
    // each, so the fields filled for one type don't show in the other.
    for (const auto &[tipo, archivo] : {std::pair{0, "FRMListadosComposiciones-Composicion.png"},
                                        std::pair{2, "FRMListadosComposiciones-Planilla.png"}}) {
        FRMListadosComposiciones ventana;
        ventana.show();
        // findChild looks the control up by object name and class and gives null when nothing
        // matches, so these names must follow the ones the window sets.
        ventana.findChild<ListaOpciones *>(QStringLiteral("OPTTipo"))->setListIndex(tipo);
        if (tipo == 2) {
            ventana.findChild<QLineEdit *>(QStringLiteral("TXTCampo2"))
                ->setText(QStringLiteral("010001"));
            ventana.findChild<QCheckBox *>(QStringLiteral("CHKGeneraOrden"))->setChecked(true);
        }
        if (!guardoComposicion(ventana, carpeta + QLatin1String(archivo)))
            estado = 1;
    }
    // Item, article, quantity to produce and quantity used. Item 0000 is the product and the rest
    // its materials, each with 40 per cent used: 12 of 30, 16 of 40 and 2 of 5.
    const char *const orden[][4] = {{"0000", "010001", "10", "0"},
                                    {"0001", "020001", "30", "12"},
                                    {"0002", "020002", "40", "16"},
                                    {"0003", "020003", "5", "2"}};
    for (const auto &o : orden)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                           "AUTILIZAR,UTILIZADO,UTILIZADOP,FECEMISION,FECTERMIN,FECAPROBADA,"
                           "REFERENCIA) VALUES ('00000041',?,?,'01',?,0,?,0,'2026-12-01',"
                           "'2026-12-20','2026-12-02','REF-41')"),
            {QLatin1String(o[0]), QLatin1String(o[1]), QString::fromLatin1(o[2]).toDouble(),
             QString::fromLatin1(o[3]).toDouble()});
    {
        FRMOrdenesProduccion ventana;
        ventana.resize(1000, 600);
        ventana.show();
        // Both ends of the date range are emptied so that the order, dated December 2026, is
        // listed whatever dates the window starts with.
        ventana.TXTDHFecha(0)->clear();
        ventana.TXTDHFecha(1)->clear();
        ventana.Continuar();
        if (!guardoComposicion(ventana, carpeta + QStringLiteral("FRMOrdenesProduccion-Lista.png")))
            estado = 1;
        ventana.Procesar(QStringLiteral("M"));
        ventana.AceptarCabeza();
        if (!guardoComposicion(ventana, carpeta + QStringLiteral("FRMOrdenesProduccion-Items.png")))
            estado = 1;
    }
    {
        ArregloLineas fila(1, TallesProduccion::kCeldas);
        // Nine labels, filled up with empty ones until there is one for each of the kTalles sizes.
        QStringList rotulos{"36", "38", "40", "42", "44", "46", "48", "50", "52"};
        while (rotulos.size() < TallesProduccion::kTalles)
            rotulos << QString();
        FRMTallesOrdenProduccion ventana(fila, rotulos, QStringLiteral("MESA DE PINO"),
                                         QStringLiteral("Cierre Orden de Producción"));
        ventana.show();
        if (!guardoComposicion(ventana, carpeta + QStringLiteral("FRMTallesOrdenProduccion.png")))
            estado = 1;
    }
    // The numbers are positions in the type combo, so inserting an entry ahead of them would draw
    // another listing under these file names.
    for (const auto &[tipo, archivo] :
         {std::pair{0, "FRMListadosOrdenesProduccion-Numero.png"},
          std::pair{5, "FRMListadosOrdenesProduccion-Disponibilidades.png"}}) {
        FRMListadosOrdenesProduccion ventana;
        ventana.show();
        ventana.findChild<QComboBox *>(QStringLiteral("COMTipo"))->setCurrentIndex(tipo);
        if (!guardoComposicion(ventana, carpeta + QLatin1String(archivo)))
            estado = 1;
    }
    for (const auto &m : avisos.mostrados())
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    // The connections are closed here, while the application object and the temporary folder still
    // exist, and not left to the destruction of the program's globals.
    ConexionGestion.reset();
    ConexionGestionData.reset();
    return estado;
}
