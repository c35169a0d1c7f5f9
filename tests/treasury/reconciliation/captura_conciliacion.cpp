// Draws the reconciliation windows over a small SQLite company and saves them as PNG images:
// the reconciliation window on its automatic update, the manual window choosing and matching,
// and the direct window: captura_conciliacion <folder>. Run it under a display (Xvfb) to look
// at the real drawing.

#include "ApareoConciliacion.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EmpresaDeCaptura.h"
#include "FRMConcDirecta.h"
#include "FRMConcManual.h"
#include "FRMConciliacion.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "RutinasPemrinConciliacion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

// Returns 2 when no folder is given, 1 when the company cannot be opened or an image cannot be
// saved, and 0 otherwise. The windows are drawn one after another over the same data, so the order
// of the blocks matters.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // Checked after QApplication is built, which removes the options Qt itself understands from
    // argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_conciliacion <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Deleted with its contents when main returns, so the company lasts only for this run.
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // One date serves the data, the windows and the run, so they always agree. The images
    // therefore change with the day they are taken.
    const QDate hoy = QDate::currentDate();
    DatosGenerales.DecimalImporte = 2;
    PerfilUsuario = QStringLiteral("ANA     9");
    DialogosDePrueba dialogos;
    const QVariant dia = hoy;
    clsConexion &cn = *ConexionGestion;
    cn.Execute(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA) "
                              "VALUES ('BCO001','B','Banco Nación Cta. Cte.','L')"));
    cn.Execute(QStringLiteral("INSERT INTO EXTRACTC (FECHA,CUENTA,SALDOANT,SALDOACT,TEXTO) VALUES "
                              "(?,'BCO001',0,-1185,'Resumen')"),
               {dia});
    // Line, code, number, side and amount. Check 00001234 of 100 is also in the books on the
    // opposite side, and 700 + 500 make up the deposit of 1200 there. The 15 of GB has no
    // counterpart.
    const char *const extracto[][5] = {{"0001", "CH", "00001234", "D", "100"},
                                       {"0002", "ZZ", "00000001", "H", "700"},
                                       {"0003", "ZZ", "00000002", "H", "500"},
                                       {"0004", "GB", "00000009", "D", "15"}};
    for (const auto &e : extracto)
        cn.Execute(QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG,FECHARNG,CODEXT,CODCONT,"
                                  "NROCOMP,DH,IMPORTE) VALUES (?,'BCO001',?,?,'01',?,?,?,?)"),
                   {dia, e[0], dia, e[1], e[2], e[3], QString::fromLatin1(e[4]).toDouble()});
    // Number, side, amount, and the code and number of the related voucher. FECCONCIL is not
    // filled in, so all three lines start open. The check of 250 is not on the statement.
    const char *const libros[][5] = {{"00000001", "H", "100", "CH", "00001234"},
                                     {"00000002", "D", "1200", "DP", "00000077"},
                                     {"00000003", "H", "250", "CH", "00001235"}};
    for (const auto &l : libros)
        cn.Execute(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,"
                                  "CUENTA,DH,IMPLOCAL,CODCOMP,NROCOMP) VALUES "
                                  "(?,'MB','0001',?,'X','0001','BCO001',?,?,?,?)"),
                   {dia, l[0], l[1], QString::fromLatin1(l[2]).toDouble(), l[3], l[4]});

    int estado = 0;
    // A failed image is remembered in the exit status without stopping, so the remaining windows
    // are still drawn.
    const auto capturo = [&](QWidget &v, const char *archivo) {
        if (!GuardoCaptura(v, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    // Replaces the generation of entries with one that does nothing and reports success, so the
    // window can be shown with its generate box ticked.
    Conciliacion::Generador() = [](Conciliacion::Corrida &, const Conciliacion::PedidoGeneracion &,
                                   const std::function<void(int)> &) { return true; };
    {
        FRMConciliacion v;
        // The controls are found by object name, and findChild gives null if one is renamed.
        // CambioOpcion() is called explicitly so that the window takes up the option before its
        // fields are filled.
        v.findChild<ListaOpciones *>(QStringLiteral("OPTListado"))->setListIndex(3);
        v.CambioOpcion();
        v.findChild<QLineEdit *>(QStringLiteral("TXTBanco"))->setText(QStringLiteral("BCO001"));
        v.findChild<EditFecha *>(QStringLiteral("TXTFechaD"))->setValor(hoy);
        v.findChild<EditFecha *>(QStringLiteral("TXTFechaH"))->setValor(hoy);
        v.findChild<QCheckBox *>(QStringLiteral("CHKGenera"))->setChecked(true);
        v.show();
        capturo(v, "FRMConciliacion-Actualizacion.png");
    }
    Conciliacion::Corrida c;
    c.opcion = QStringLiteral("3");
    c.fechaExtracto = c.fechaContable = hoy;
    c.cuenta = QStringLiteral("BCO001");
    Conciliacion::PreparoCuenta(c);
    // Runs on the account just prepared and leaves the unmatched lines in the global arrays, ahead
    // of the manual window.
    Conciliacion::ApareoMovimientos(c);
    {
        FRMConcManual m(nullptr, 2, hoy, QStringLiteral("BCO001"));
        m.show();
        capturo(m, "FRMConcManual-Eligiendo.png");
        // Follows the user's steps: a row of the first table is chosen, and then one of the second
        // is marked against it. The earlier image was taken before any choice.
        m.Table1()->setFilaActual(0);
        m.Elijo();
        m.Table2()->setFilaActual(0);
        m.Marco();
        capturo(m, "FRMConcManual-Apareando.png");
        // Drops the half-made match before the window is destroyed.
        m.CancelaSeleccion();
    }
    // Empties what the matching left, so the direct window does not start with lines of the
    // previous run.
    RutinasPemrin::RenglonesExtracto.Libero();
    RutinasPemrin::RenglonesMovimientos.Libero();
    {
        FRMConcDirecta d(nullptr, hoy, QStringLiteral("BCO001"));
        d.show();
        d.Table1()->setFilaActual(0);
        // Acts on the row just made current, so the image shows the window after an update.
        d.Actualiza();
        capturo(d, "FRMConcDirecta.png");
    }
    // Done before the temporary folder is removed on return. The reference cn must not be used
    // after this.
    ConstantesInicio::CierroConexiones();
    return estado;
}
