// Draws the closing window of production orders with each process's panel over an accepted
// order, and the serial-number dialog with a loaded table, over a small SQLite company, and saves
// them as PNG images: captura_cierre_ordenes <folder>. Run it under a display (Xvfb) to look at
// the real drawing.

#include "ClsArticulo.h"
#include "ClsOrdprod.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMCierreOrdenes.h"
#include "FRMCierreOrdenesSeries.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A failed statement is only reported on stderr with its text; the run goes on and the exit status
// stays as it was, so a row that did not go in shows up there or in the images.
void ejecutoCapturaCierre(const QString &sentencia)
{
    if (!ConexionGestion->Execute(sentencia))
        std::fprintf(stderr, "falló: %s\n", qPrintable(sentencia));
}

// Returns false when the image could not be written, after naming it on stderr; main then marks
// the run as failed but still draws the remaining images.
bool guardoCierre(QWidget &ventana, const QString &archivo)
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
    // Checked after QApplication is built because Qt takes its own options out of argc and argv:
    // with "-platform offscreen salida", argv[1] is "salida" by now. A missing folder gives 2,
    // failures further on give 1.
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_cierre_ordenes <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialogosDePrueba avisos;
    QTemporaryDir empresa;
    TablasConsulta::Registro();
    TablasDialogos::Registro();
    ClsOrdprod::RegistroTablas();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    PerfilUsuario = QStringLiteral("ANA");
    DatosGenerales.DecimalCantidades = DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.Sucursal = QStringLiteral("0001");
    ejecutoCapturaCierre(QStringLiteral(
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','CENTRAL'),('SI15102','TERMINADOS'),"
        "('SI15105','PRODUCCION'),('SI2610001','CASA CENTRAL'),"
        "('SI121SM','SALIDA MP      VP 1  S'),('SI121EP','ENTRADA PROD.  VM 1  ES')"));
    // Item 0000 is the order's own row: 100 MESA to produce, with 60 in UTILIZADO and 30 in
    // UTILIZADOP. The component rows inserted below share its number and keep the same
    // proportions.
    ejecutoCapturaCierre(
        QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,AUTILIZAR,"
                       "UTILIZADO,UTILIZADOP,FECEMISION,FECTERMIN,FECAPROBADA,OBSERVACIONES) "
                       "VALUES ('00000015','0000','MESA','05',100,0,60,30,'2026-04-01',"
                       "'2026-04-30','2026-04-02','PEDIDO DEL CLIENTE')"));
    for (const char *a : {"MESA", "TABLA", "PATA"}) {
        ClsArticulo art;
        art.setConexionActiva(*ConexionGestion);
        art.setNUMERO(QLatin1String(a));
        art.setDESCRIP(QStringLiteral("ARTICULO ") + QLatin1String(a));
        art.setPPPML(12);
        art.setINVENTARIO(QStringLiteral("S"));
        art.Grabar(QStringLiteral("I"));
    }
    // The figures follow the 100 MESA of item 0000: one TABLA and four PATA each, so PATA has 4 x
    // 100 = 400, 4 x 60 = 240 and 4 x 30 = 120. Change them together to keep the order consistent.
    ejecutoCapturaCierre(QStringLiteral(
        "INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,AUTILIZAR,UTILIZADO,"
        "UTILIZADOP) VALUES ('00000015','0001','TABLA','01',100,0,60,30),"
        "('00000015','0002','PATA','01',400,0,240,120)"));

    // Becomes 1 if an image fails and never goes back to 0. The blocks below destroy each window
    // before the connections are released.
    int estado = 0;
    {
        FRMCierreOrdenes ventana;
        ventana.resize(820, 560);
        ventana.show();
        // Indexed by the same p as the process combo, so this order must match the combo's rows or
        // the images get the wrong names.
        const char *const nombres[] = {"MateriaPrima", "Cierre", "ActualizacionYCierre"};
        for (int p = 0; p < 3; ++p) {
            qobject_cast<ComboMultiColumna *>(ventana.Control(QStringLiteral("COMProceso")))
                ->setCurrentIndex(p);
            qobject_cast<QLineEdit *>(ventana.Control(QStringLiteral("TXTNumero")))
                ->setText(QStringLiteral("15"));
            // Runs once the process and the number are set. One window serves the three turns, so
            // each turn enters the number again.
            ventana.Continuo();
            if (!guardoCierre(ventana, carpeta + QStringLiteral("FRMCierreOrdenes-") +
                                           QLatin1String(nombres[p]) + QStringLiteral(".png")))
                estado = 1;
        }
    }
    {
        CierreOrdenes::EntradaSeries e;
        e.articulo = QStringLiteral("MESA");
        e.descripcion = QStringLiteral("ARTICULO MESA");
        e.cantidad = 6;
        // Fills as many entries as e.cantidad says, from M-100 to M-105, all with the same date.
        for (int j = 0; j < 6; ++j) {
            e.series[std::size_t(j)] = QStringLiteral("M-%1").arg(100 + j);
            e.fechas[std::size_t(j)] = QStringLiteral("31/12/2027");
        }
        FRMCierreOrdenesSeries dialogo(e);
        dialogo.show();
        if (!guardoCierre(dialogo, carpeta + QStringLiteral("FRMCierreOrdenesSeries.png")))
            estado = 1;
    }
    // Messages collected during the run go to stderr without changing the exit status.
    for (const auto &m : avisos.mostrados())
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    // Released here, while empresa still exists: its temporary folder is removed when main
    // returns.
    ConexionGestion.reset();
    ConexionGestionData.reset();
    return estado;
}
