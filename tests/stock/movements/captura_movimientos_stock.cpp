// Draws the stock movement window's list (headers, items and serials), its entry panel with an
// item, the item dialog and the automatic load dialog over a small SQLite company, and saves
// them as PNG images:
// captura_movimientos_stock <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMArtMovCarga.h"
#include "FRMArtMovCargaAutomatica.h"
#include "FRMArtMovimientos.h"
#include "PerfilUsuario.h"
#include "Renumeracion.h"
#include "RutinasBaseDatos.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Builds a small company in a temporary folder and takes four pictures of real windows over it.
// The rows go in first, through SQL statements and the article class, because the windows read
// them back from the shared ConexionGestion. The global DatosGenerales and the RutinasBaseDatos
// settings are filled before the first window exists. A picture that fails does not stop the rest:
// it turns the exit status to 1.
void ejecutoCaptura(const QString &sentencia)
{
    // A refused statement is printed and the run goes on, so a list with missing rows is explained
    // on stderr.
    if (!ConexionGestion->Execute(sentencia))
        std::fprintf(stderr, "falló: %s\n", qPrintable(sentencia));
}

bool guardo(QWidget &ventana, const QString &archivo)
{
    if (GuardoCaptura(ventana, archivo))
        return true;
    std::fprintf(stderr, "no se grabó %s\n", qPrintable(archivo));
    return false;
}

} // namespace

// Ends with 2 when the folder argument is missing, 1 when the company does not open or a picture
// is not saved, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_movimientos_stock <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialogosDePrueba avisos;
    QTemporaryDir empresa;
    TablasConsulta::Registro();
    TablasDialogos::Registro();
    Renumeracion::RegistroTablas();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // These settings are copied from the open connection, so they must come after
    // AbroEmpresaDeCaptura.
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    RutinasBaseDatos::Base().FORMATOFECHA = ConexionGestion->FormatoFecha;
    RutinasBaseDatos::Base().FECHA = ConexionGestion->EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    PerfilUsuario = QStringLiteral("ANA");
    DatosGenerales.DecimalPrecios = DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoCantidades = QStringLiteral("##,##0.00");
    DatosGenerales.FormatoPrecios = DatosGenerales.FormatoPreciosME = QStringLiteral("##,##0.00");
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DatosGenerales.HistorialSerie = QStringLiteral("S");
    // Fixed dates keep the pictures equal from run to run. The vouchers below fall on 1 to 7 April
    // 2026, within the period and not after this working date.
    DatosGenerales.FechaTrabajo = QDate(2026, 4, 7);
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
    // The blanks inside the last two texts count: VM stands at position 15 and E or T at 21,
    // counted from 0. The key endings EN and TR are the codes the vouchers below carry.
    ejecutoCaptura(QStringLiteral(
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI011UN','UNIDAD'),('SI101NA','NACIONAL'),"
        "('SI06101','BUENOS AIRES'),('SI15101','CENTRAL'),('SI15102','NORTE'),"
        "('SI071001','PROPIO'),('SI2610001','CASA CENTRAL'),"
        "('SI121EN','ENTRADA STOCK  VM    E                                98  '),"
        "('SI121TR','TRANSFERENCIA  VM    T                                    ')"));
    for (int i = 1; i <= 6; ++i) {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        // The number is padded to two digits, so i = 1 gives 010001, the form the voucher items
        // below repeat.
        a.setNUMERO(QStringLiteral("0100%1").arg(i, 2, 10, QLatin1Char('0')));
        a.setDESCRIP(QStringLiteral("TORNILLO %1 MM").arg(i * 2));
        a.setPRESCOMPRA(QStringLiteral("UN"));
        a.setORIGEN(QStringLiteral("NA"));
        a.setPPPML(12.5 * i);
        a.setPRULTCPAML(13 * i);
        // Article 010001 alone carries serials; the two ITSERIE rows belong to an item of it.
        a.setNROSERIE(i == 1 ? QStringLiteral("S") : QStringLiteral("N"));
        a.Grabar(QStringLiteral("I"));
    }
    for (int n = 1; n <= 8; ++n) {
        // One digit completes the twelve characters, so this pattern holds up to n = 9.
        const QString numero = QStringLiteral("00010000000%1").arg(n);
        // The day is n % 7 + 1 and fills both %1 marks: n = 1 gives 2026-04-02 and REF 2, n = 7
        // gives day 1. Vouchers 3 and 6 are TR, the others EN.
        ejecutoCaptura(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,"
                                      "TRANSPORTE,NROREF) VALUES ('2026-04-0%1','%2','%3','X',"
                                      "'001','REF %1')")
                           .arg(n % 7 + 1)
                           .arg(n % 3 == 0 ? QStringLiteral("TR") : QStringLiteral("EN"), numero));
        // Item i = 2 becomes item 0002 of article 010002, with 8 in both UNIDADES and BULTOS and a
        // price of 25.
        for (int i = 1; i <= 3; ++i)
            ejecutoCaptura(
                QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                               "REGISTRO,ES,UNIDADES,BULTOS,PRECIOML) VALUES ('2026-04-0%1','%2',"
                               "'%3','X','000%4','0100%5','01','E',%6,%6,%7)")
                    .arg(n % 7 + 1)
                    .arg(n % 3 == 0 ? QStringLiteral("TR") : QStringLiteral("EN"), numero)
                    .arg(i)
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(i * 4)
                    .arg(12.5 * i));
    }
    // The key must match voucher n = 1 in full: day 02, code EN, number 000100000001, letter X and
    // item 0001.
    ejecutoCaptura(
        QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE) VALUES "
                       "('2026-04-02','EN','000100000001','X','0001','SN-1001'),"
                       "('2026-04-02','EN','000100000001','X','0001','SN-1002')"));

    int estado = 0;
    {
        // The block destroys the windows before the connections they work on are released below.
        FRMArtMovimientos ventana;
        ventana.resize(1100, 680);
        ventana.show();
        ventana.Consulto();
        if (!guardo(ventana, carpeta + QStringLiteral("FRMArtMovimientos-Lista.png")))
            estado = 1;
        // The list picture is taken before this, since the option turns the same window to its
        // entry panel.
        ventana.ProcesoOpcion(QStringLiteral("M"));
        ventana.Continuo();
        if (!guardo(ventana, carpeta + QStringLiteral("FRMArtMovimientos-Entrada.png")))
            estado = 1;
        // The record comes from the items the window has just loaded, so Continuo must run first.
        MovimientosStock::RegItemMovimiento r = ventana.Items().RegistroDe(
            1, ventana.Sesion().codigo, QStringLiteral("M"), QStringLiteral("M"), 1);
        FRMArtMovCarga dialogo(r, {QDate(2026, 4, 2), QStringLiteral("EN"), QStringLiteral("0001")},
                               &ventana);
        dialogo.show();
        if (!guardo(dialogo, carpeta + QStringLiteral("FRMArtMovCarga.png")))
            estado = 1;
        // The dialog lives until the block ends, so it is hidden to leave the display to the next
        // one. Both dialogs are declared after ventana and are therefore destroyed before it.
        dialogo.hide();
        FRMArtMovCargaAutomatica carga(QStringLiteral("E"), QStringLiteral("01"), {},
                                       QStringLiteral("D"), &ventana);
        carga.show();
        if (!guardo(carga, carpeta + QStringLiteral("FRMArtMovCargaAutomatica.png")))
            estado = 1;
    }
    // Messages raised during the run are listed here and do not change the exit status.
    for (const auto &m : avisos.mostrados())
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    // The connections are global and would otherwise outlive the application object and the
    // temporary folder, which go when main returns.
    ConexionGestion.reset();
    ConexionGestionData.reset();
    return estado;
}
