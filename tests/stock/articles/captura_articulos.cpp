// Draws the article window's browse, general data, price lists and deposits tabs, the article
// lookup's list and stock tabs, and a review page of the manual price update, over a small
// SQLite company and saves them as PNG images: captura_articulos <folder>. Run it under a
// display (Xvfb) to look at the real drawing.

#include "BrowseGrid.h"
#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMActualizacionPrecios.h"
#include "FRMArticulos.h"
#include "FRMConsultaArticulos.h"
#include "ListaOpciones.h"
#include "Renumeracion.h"
#include "RutinasBaseDatos.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

void ejecuto(const QString &sentencia)
{
    ConexionGestion->Execute(sentencia);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_articulos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Any message is answered and told, so that nothing waits for a hand.
    DialogosDePrueba avisos;
    const auto cuento = [&avisos] {
        for (const auto &m : avisos.mostrados())
            std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    };
    QTemporaryDir empresa;
    TablasConsulta::Registro();
    TablasDialogos::Registro();
    Renumeracion::RegistroTablas();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    RutinasBaseDatos::Base().FORMATOFECHA = ConexionGestion->FormatoFecha;
    RutinasBaseDatos::Base().FECHA = ConexionGestion->EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    DatosGenerales.DecimalPrecios = DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.FormatoCantidades = QStringLiteral("##,##0.00");
    DatosGenerales.FormatoPrecios = DatosGenerales.FormatoPreciosME = QStringLiteral("##,##0.00");

    ejecuto(QStringLiteral(
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI011UN','UNIDAD'),('SI011CJ','CAJA'),"
        "('SI021AA1','IVA GENERAL'),('SI101NA','NACIONAL'),('SI401ACM','ACME'),"
        "('SI20101','MINORISTA       L S'),('SI20102','DOLARES         E N'),"
        "('SI15101','CENTRAL'),('SI15102','NORTE'),('SI37120260101','      1000'),"
        "('SI191T1','TALLES DE ROPA'),('SI191T1   1','S   M   L   XL  ')"));
    for (int i = 1; i <= 12; ++i) {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QStringLiteral("0100%1").arg(i, 2, 10, QLatin1Char('0')));
        a.setDESCRIP(QStringLiteral("TORNILLO %1 MM").arg(i * 2));
        a.setPRESCOMPRA(QStringLiteral("CJ"));
        a.setPRESVENTA(QStringLiteral("UN"));
        a.setIMPUESTOS(QStringLiteral("A1"));
        a.setORIGEN(QStringLiteral("NA"));
        a.setMARCA(QStringLiteral("ACM"));
        a.setSTKMINIMO(10 * i);
        a.setPPPML(12.5 * i);
        a.setCODTALLE(QStringLiteral("T1"));
        a.Grabar(QStringLiteral("I"));
    }
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,MONEDA,INCLUYEIMP,PRECIO,"
                           "FECULTACT,DESCTO) VALUES ('010001','0','01','L','S',2500,"
                           "'2026-03-01',0),('010001','0','02','E','N',2.75,'2026-03-01',0)"));
    ejecuto(QStringLiteral("INSERT INTO DEPOSITOS (ARTICULO,DEPOSITO,STKMINIMO,STKMAXIMO) VALUES "
                           "('010001','01',10,50)"));
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "TALLE00,TALLE01,TALLE02) VALUES ('010001','01','','',24,10,8,6),"
                           "('010001','02','','',5,0,5,0)"));
    ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,DEPSALIDA,"
                           "CANTPED,CANTREM,BULTPED,BULTREM,CANTPEDT01,CANTREMT01,CUMPLIDO) VALUES "
                           "('P','000001','000100000001','001','010001','01',3,0,1,0,3,0,'N')"));

    int estado = 0;
    {
        FRMArticulos ventana;
        ventana.resize(1000, 640);
        ventana.show();
        ventana.CMDContinuar_Click();
        ventana.EjecutoOperacion(QStringLiteral("V"));
        for (const auto &[tab, archivo] :
             {std::pair{0, "FRMArticulos-Articulos.png"},
              std::pair{1, "FRMArticulos-Generales.png"}, std::pair{2, "FRMArticulos-Listas.png"},
              std::pair{4, "FRMArticulos-Talles.png"},
              std::pair{5, "FRMArticulos-Depositos.png"}}) {
            ventana.TABDatos()->setCurrentIndex(tab);
            if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo))) {
                std::fprintf(stderr, "no se grabó %s\n", archivo);
                estado = 1;
            }
        }
    }
    // The article lookup over the same company: its list and the stock tab of the first article.
    {
        FRMConsultaArticulos consulta;
        consulta.resize(1000, 560);
        consulta.show();
        consulta.Tabla()->setFilaActual(0);
        for (const auto &[tab, archivo] : {std::pair{0, "FRMConsultaArticulos-Articulos.png"},
                                           std::pair{2, "FRMConsultaArticulos-Stock.png"}}) {
            consulta.TabDatos()->setCurrentIndex(tab);
            if (!GuardoCaptura(consulta, carpeta + QString::fromLatin1(archivo))) {
                std::fprintf(stderr, "no se grabó %s\n", archivo);
                estado = 1;
            }
        }
    }
    // A manual price update of list 01 from the average cost plus 10%: its first page, drawn
    // while it waits for the user, then cancelled (nothing is written).
    {
        FRMActualizacionPrecios precios;
        precios.resize(1000, 600);
        precios.show();
        auto *lista = precios.findChild<ComboMultiColumna *>(QStringLiteral("COMLista"));
        auto *base = precios.findChild<ComboMultiColumna *>(QStringLiteral("COMBaseCalculo"));
        auto *forma = precios.findChild<ListaOpciones *>(QStringLiteral("OPTForma"));
        auto *proceso = precios.findChild<ListaOpciones *>(QStringLiteral("OPTProceso"));
        auto *porcentaje = precios.findChild<QLineEdit *>(QStringLiteral("TXTPorcentaje"));
        auto *aceptar = precios.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
        auto *cancelar = precios.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
        if (!lista || !base || !forma || !proceso || !porcentaje || !aceptar || !cancelar) {
            std::fprintf(stderr, "faltan controles de FRMActualizacionPrecios\n");
            return 1;
        }
        lista->setValor(QStringLiteral("01"));
        base->setValor(QStringLiteral("E"));
        forma->setListIndex(1);
        porcentaje->setText(QStringLiteral("10"));
        proceso->setListIndex(1);
        bool grabada = false;
        // Drawn inside the window's own wait for the user, which the shared routine's loop
        // cannot be: the drawing is saved here and the wait cancelled.
        QTimer::singleShot(300, &precios, [&] {
            grabada = precios.grab().save(carpeta + QStringLiteral("FRMActualizacionPrecios-"
                                                                   "Revision.png"),
                                          "PNG");
            cancelar->click();
        });
        aceptar->click();
        if (!grabada) {
            std::fprintf(stderr, "no se grabó FRMActualizacionPrecios-Revision.png\n");
            estado = 1;
        }
    }
    cuento();
    // The connections close before the database driver is unloaded at exit.
    ConexionGestion.reset();
    ConexionGestionData.reset();
    return estado;
}
