// Draws the regime list window while a run goes (the supplier in progress, the bar partway) and
// its novelties listing on the screen viewer, over a small SQLite company, and saves them as PNG
// images: captura_actualizacion_padrones <folder>. Run it under a display (Xvfb) to look at
// the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMActualizacionPadron.h"
#include "FRMSalida.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDePrueba.h"
#include "VentanasDelSistema.h"
#include "VisorDeCaptura.h"
#include "clsConexion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

// Fills a temporary company with 400 suppliers and a CSV that names each of them, then runs
// FRMActualizacionPadron over it and takes two pictures on the way. A timer catches the window at
// half progress while Acepto is still working, and VisorDeCaptura takes the listing. Timer, viewer
// and FRMSalida handler must be in place before Acepto, which returns only when the run is over.
// The exit code is 2 without a folder, 1 when the company does not open or a picture is not saved,
// and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_actualizacion_padrones <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.NombreEmpresa = QStringLiteral("Distribuidora del Litoral S.A.");
    DialogosDePrueba dialogos;
    const char *nombres[] = {"Papelera del Sur S.A.", "Transportes Andinos SRL",
                             "Ferretería Los Álamos", "Agropecuaria La Pampa S.A.",
                             "Imprenta Gráfica Norte"};
    QByteArray lista;
    for (int n = 1; n <= 400; ++n) {
        // Steps of 7 keep the numbers distinct and eleven digits long, from 20000000007 to
        // 20000002800; LL is needed because they do not fit in 32 bits.
        const QString cuit = QString::number(20000000000LL + 7 * n);
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,RETIVA) VALUES (?,?,?,?)"),
            {QString::number(n).rightJustified(7, QLatin1Char('0')),
             QString(QString::fromUtf8(nombres[n % 5]) + QLatin1Char(' ') + QString::number(n)),
             cuit, QStringLiteral("1")});
        // The last field goes round the codes 0 to 5 while every supplier starts at 1, so the
        // listing gets changes of several kinds.
        lista += "\"RG18\",\"" + cuit.toLatin1() + "\",\"X\",\"02/2024\",\"ZZ\",\"" +
                 QByteArray::number(n % 6) + "\"\n";
    }
    const QString ruta = empresa.filePath(QStringLiteral("regimenes.csv"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(lista);
    // Closed before the run, so that all the lines are on disk when it reads them.
    f.close();

    // Declared outside the block: window, timer and viewer must be gone before the connections
    // close, but the result is still needed after.
    bool bien = false;
    bool enCorrida = false;
    {
        DirectorioEmpresaActual = empresa.path();
        FRMActualizacionPadron ventana(ActualizacionPadrones::Lista::Regimenes);
        ventana.show();
        auto *archivos = ventana.findChild<QListView *>(QStringLiteral("File1"));
        auto *modelo = qobject_cast<QFileSystemModel *>(archivos->model());
        // Asked by full path, the model gives the file's index without waiting for the list to
        // fill.
        archivos->setCurrentIndex(modelo->index(ruta));
        auto *barra = ventana.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
        // FRMSalida opens inside Acepto and waits for an answer, so the handler is set beforehand;
        // it finds the destination by its data, not by its visible text.
        alMostrarse<FRMSalida>([](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("PP")));
            // The pages shown together at the end, not one by one during the run.
            s->findChild<QCheckBox *>(QStringLiteral("CHKParar"))->setChecked(false);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        // Halfway through the list, the window as the user sees it running.
        QTimer reloj;
        QObject::connect(&reloj, &QTimer::timeout, &ventana, [&] {
            // Once a picture is saved, enCorrida stops later ticks from overwriting it. The
            // maximum must be above 0, or half of it would be 0 and an idle bar would already
            // pass; with 400 steps the picture falls at 200 or soon after.
            if (!enCorrida && barra->maximum() > 0 && barra->value() >= barra->maximum() / 2) {
                enCorrida = ventana.grab().save(
                    carpeta + QStringLiteral("FRMActualizacionRegimenes-Corriendo.png"), "PNG");
            }
        });
        reloj.start(5);
        VisorDeCaptura visor(&ventana, carpeta + QStringLiteral("Novedades-Pantalla.png"),
                             QSize(1100, 700));
        ventana.Acepto();
        reloj.stop();
        bien = enCorrida && visor.Guardado();
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
