// Draws the slip window's heading and items over a production order, the production order
// lookup, the slip item dialog, the transfer window, the serial-number window's list and record and
// the serial and production order purges over a small SQLite company, and saves them as PNG images: captura_vales
// <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "BrowseGrid.h"
#include "ClsArticulo.h"
#include "ClsOrdprod.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMArtValCarga.h"
#include "FRMConsultaOrdProd.h"
#include "FRMDepuracionNumerosSerie.h"
#include "FRMDepuracionOrdenesProduccion.h"
#include "FRMNumerosSerie.h"
#include "FRMValesMovimientos.h"
#include "PerfilUsuario.h"
#include "Renumeracion.h"
#include "RutinasBaseDatos.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Fills a small company with deposits, two slip codes, one production order with four materials
// and some serial numbers, then draws the windows that use them and saves each as a PNG. The data
// has to be complete before the first window, since the slip reads the order and the serial-number
// list reads the serials. A statement that fails is only printed, while an image that isn't saved
// also makes the exit code 1; neither stops the run. Answers to dialogs are prepared ahead of the
// calls that may ask, because nobody is there to give them.
void ejecutoCapturaVales(const QString &sentencia)
{
    if (!ConexionGestion->Execute(sentencia))
        std::fprintf(stderr, "falló: %s\n", qPrintable(sentencia));
}

// Names the image that failed and returns false, which main keeps as its exit code while it goes
// on with the next window.
bool guardoVale(QWidget &ventana, const QString &archivo)
{
    if (GuardoCaptura(ventana, archivo))
        return true;
    std::fprintf(stderr, "no se grabó %s\n", qPrintable(archivo));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // QApplication has already removed the options it knows from the arguments, so the count
    // covers just the program name and the folder.
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_vales <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialogosDePrueba avisos;
    QTemporaryDir empresa;
    TablasConsulta::Registro();
    TablasDialogos::Registro();
    Renumeracion::RegistroTablas();
    ClsOrdprod::RegistroTablas();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    // These three are copied from the open connection, as they depend on its engine, so they can't
    // be set before the company is opened.
    RutinasBaseDatos::Base().FORMATOFECHA = ConexionGestion->FormatoFecha;
    RutinasBaseDatos::Base().FECHA = ConexionGestion->EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    PerfilUsuario = QStringLiteral("ANA");
    DatosGenerales.DecimalCantidades = DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DatosGenerales.Sucursal = QStringLiteral("0001");
    // The ends of the keys are the codes used below: deposits 01 and 05, slips VS and VT. The slip
    // texts are laid out by position, with VP after fifteen characters in both, so their spaces
    // are part of the data and must be kept.
    ejecutoCapturaVales(QStringLiteral(
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','CENTRAL'),('SI15105','PRODUCCION'),"
        "('SI2610001','CASA CENTRAL'),"
        "('SI121VS','VALE CONSUMO   VP 1  S                                    '),"
        "('SI121VT','VALE TRANSFER. VP 1  T                                  01')"));
    // Item 0000 is the product of the order: 100 to produce, with 30 and 20 in the two used
    // columns. The loop below adds its materials as items 0001 to 0004.
    ejecutoCapturaVales(
        QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,UTILIZADO,"
                       "UTILIZADOP,FECEMISION,FECTERMIN,FECAPROBADA,OBSERVACIONES) VALUES "
                       "('00000123','0000','010099','05',100,30,20,'2026-04-01','2026-04-30',"
                       "'2026-04-02','PEDIDO DEL CLIENTE')"));
    // Each turn writes an article, its item in the order and one serial number. For i = 3 these
    // are article 010003, "CHAPA 6 MM", item 0003 with 120 to produce and 12 used, and serial
    // SN-103.
    for (int i = 1; i <= 4; ++i) {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QStringLiteral("0100%1").arg(i, 2, 10, QLatin1Char('0')));
        a.setDESCRIP(QStringLiteral("CHAPA %1 MM").arg(i * 2));
        a.setPPPML(10 * i);
        // Only 010001 is kept by serial number, and the serials inserted below all belong to it.
        a.setNROSERIE(i == 1 ? QStringLiteral("S") : QStringLiteral("N"));
        a.setINVENTARIO(QStringLiteral("S"));
        a.Grabar(QStringLiteral("I"));
        // The item and the serial are built with a single digit after fixed zeros, so the loop
        // can't go past 9 without changing these formats.
        ejecutoCapturaVales(
            QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,UTILIZADO,"
                           "UTILIZADOP) VALUES ('00000123','000%1','0100%2','01',%3,%4,0)")
                .arg(i)
                .arg(i, 2, 10, QLatin1Char('0'))
                .arg(40 * i)
                .arg(4 * i));
        ejecutoCapturaVales(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,"
                                           "FECENTRADA,COMENTRADA) VALUES ('010001','SN-10%1',"
                                           "'01','2026-03-0%1','000100000077')")
                                .arg(i));
    }

    int estado = 0;
    {
        FRMValesMovimientos ventana(false);
        ventana.resize(900, 520);
        ventana.show();
        // Typed without the leading zeros of the stored 00000123, as a user would. The cast gives
        // null if the control's name or class changes.
        qobject_cast<QLineEdit *>(ventana.Control(QStringLiteral("TXTNumero")))
            ->setText(QStringLiteral("123"));
        // The order is read before the first image so that the heading is drawn with its data.
        ventana.LeoOrdenProduccion(true);
        if (!guardoVale(ventana, carpeta + QStringLiteral("FRMValesMovimientos-Encabezado.png")))
            estado = 1;
        {
            // The approved orders still open, the one the slip takes among them.
            ConsultaOrdenesProduccion::Vista{false, true, false}.Grabo();
            FRMConsultaOrdProd consulta(&ventana);
            consulta.show();
            if (!guardoVale(consulta, carpeta + QStringLiteral("FRMConsultaOrdProd.png")))
                estado = 1;
        }
        // Stands in for the item dialog and accepts at once, leaving the item as it came. It has
        // to be set before EntroItems, or the real dialog would wait for a user.
        ventana.setDialogoItem([](CargaVale::Item &, bool) { return true; });
        qobject_cast<ComboMultiColumna *>(ventana.Control(QStringLiteral("COMCodigo")))
            ->setValor(QStringLiteral("VS"));
        avisos.respondo(Dialogos::Respuesta::No);
        ventana.EntroItems();
        if (!guardoVale(ventana, carpeta + QStringLiteral("FRMValesMovimientos-Items.png")))
            estado = 1;
        // Two units with two serials, both among the ones inserted for 010001, so that the dialog
        // has a consistent item to draw.
        CargaVale::Item item;
        item.articulo = QStringLiteral("010001");
        item.deposito = QStringLiteral("01");
        item.unidades = item.bultos = 2;
        item.series = {QStringLiteral("SN-101"), QStringLiteral("SN-102")};
        // Built directly and opened with show, which returns at once, so the image can be taken
        // without a modal loop.
        FRMArtValCarga dialogo(item, QDate(2026, 4, 7), false, &ventana);
        dialogo.show();
        if (!guardoVale(dialogo, carpeta + QStringLiteral("FRMArtValCarga.png")))
            estado = 1;
    }
    {
        // The same class built with true is the transfer window; the slip above passes false.
        FRMValesMovimientos ventana(true);
        ventana.resize(900, 520);
        ventana.show();
        qobject_cast<ComboMultiColumna *>(ventana.Control(QStringLiteral("COMCodigo")))
            ->setValor(QStringLiteral("VT"));
        if (!guardoVale(ventana, carpeta + QStringLiteral("FRMValesTransferencias.png")))
            estado = 1;
    }
    {
        FRMNumerosSerie ventana;
        ventana.resize(1000, 560);
        ventana.show();
        ventana.Listo();
        if (!guardoVale(ventana, carpeta + QStringLiteral("FRMNumerosSerie-Lista.png")))
            estado = 1;
        // A row has to be current before the record is opened, and the record's tab is then
        // brought to the front so that it is the one drawn.
        ventana.Tabla()->VoyAFila(0);
        ventana.Procesar(QStringLiteral("V"));
        ventana.Pestanias()->setCurrentIndex(1);
        if (!guardoVale(ventana, carpeta + QStringLiteral("FRMNumerosSerie-Registro.png")))
            estado = 1;
    }
    {
        // The two purge windows are only shown. Their process is not run, so nothing is deleted.
        FRMDepuracionNumerosSerie ventana;
        ventana.show();
        if (!guardoVale(ventana, carpeta + QStringLiteral("FRMDepuracionNumerosSerie.png")))
            estado = 1;
    }
    {
        FRMDepuracionOrdenesProduccion ventana;
        ventana.show();
        if (!guardoVale(ventana, carpeta + QStringLiteral("FRMDepuracionOrdenesProduccion.png")))
            estado = 1;
    }
    for (const auto &m : avisos.mostrados())
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    // Closed before main returns, while the temporary folder that holds the company is still
    // there.
    ConexionGestion.reset();
    ConexionGestionData.reset();
    return estado;
}
