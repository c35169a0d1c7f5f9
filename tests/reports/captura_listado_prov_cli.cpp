// Draws the masters window of both sides and a screen page of the customers' master in two
// lines, over a small SQLite company, and saves them as PNG images: captura_listado_prov_cli
// <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMListadoProvCli.h"
#include "FRMSalida.h"
#include "NumerosYParametros.h"
#include "TablaDeCampos.h"
#include "VentanasDePrueba.h"
#include "VentanasDelSistema.h"
#include "VentanasReportes.h"
#include "VisorDeCaptura.h"
#include "clsConexion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdio>

// Seeds one seller and five customers through ConexionGestion, grabs the request window for each
// side, and then accepts the customers' window so that its listing reaches the screen viewer. No
// window takes its side as an argument: ParametroFormulario is set before each one is built. A
// missing folder argument gives exit code 2, while a company that does not open, a failed insert
// or an image not saved gives 1.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasReportes::Registro();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listado_prov_cli <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    clsConexion &cn = *ConexionGestion;
    bool bien = cn.Execute(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES "
                                          "('001','Ana Gómez')"));
    const char *nombres[] = {"Almacén Don Pedro", "Supermercado La Esquina S.A.", "Kiosco El Faro",
                             "Ferretería Los Álamos", "Panadería San Martín"};
    // The bound of 5 matches the five entries of nombres, read at n - 1. For n = 3 the row gets
    // number 0000003, address "San Martín 300" and CUIT 30-73000000-9.
    for (int n = 1; n <= 5 && bien; ++n)
        bien = cn.Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,"
                           "PROVINCIA,IMPUESTO,CUIT,TELEFONOS,VENDEDOR,FECULTVTA) VALUES "
                           "(?,?,?,'Rosario','2000','SF','RI',?,'4444-5555','001',?)"),
            {QString::number(n).rightJustified(7, QLatin1Char('0')),
             QString::fromUtf8(nombres[n - 1]), QStringLiteral("San Martín %1").arg(100 * n),
             QStringLiteral("30-7%1-9")
                 .arg(QString::number(1000000 * n).rightJustified(7, QLatin1Char('0'))),
             QDate(2026, 3, n)});
    // Starting from bien carries a failed insert into the exit code. The && below also skips the
    // grab once anything has failed.
    bool ventanas = bien;
    for (const char *lado : {"C", "P"}) {
        ParametroFormulario = QLatin1String(lado);
        FRMListadoProvCli ventana;
        ventana.show();
        ventanas = ventanas && ventana.grab().save(carpeta + QStringLiteral("FRMListadoProvCli-") +
                                                       QLatin1String(lado) + QStringLiteral(".png"),
                                                   "PNG");
    }
    bool pantalla = false;
    {
        ParametroFormulario = QStringLiteral("C");
        FRMListadoProvCli ventana;
        ventana.show();
        ventana.Campos().Control<QSpinBox>(QStringLiteral("SPNLineas"))->setValue(2);
        // Registered before Acepto, because nothing after that call runs until it returns. The
        // printer is chosen by its stored data, PP, and not by the text shown.
        alMostrarse<FRMSalida>([](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("PP")));
            s->findChild<QCheckBox *>(QStringLiteral("CHKParar"))->setChecked(false);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        // Built before Acepto so that it is in place when the page appears; Guardado is asked only
        // afterwards.
        VisorDeCaptura visor(&ventana, carpeta + QStringLiteral("MaestroClientes-Pantalla.png"),
                             QSize(1200, 720));
        ventana.Acepto();
        pantalla = visor.Guardado();
    }
    // Messages collected along the way go to stderr to help explain a failed run; they do not
    // change the exit code.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return ventanas && pantalla ? 0 : 1;
}
