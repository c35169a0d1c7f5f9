// Draws the import entry window over a small SQLite company with two entry formats and the
// order states, plain and with the summarised mode on, and saves them as PNG images:
// captura_asiento_importacion <folder>. Run it under a display (Xvfb) to look at the real
// drawing.

#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMAsientoImp.h"
#include "RutinasBaseDatos.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <cstdio>

// Opens a temporary company, fills in the import period and the table rows the window needs, then
// takes two pictures of the same window, before and after a click on the summarised mode. A failed
// insert or picture does not stop the rest but turns the exit code to 1; a missing argument gives
// 2. Messages raised on the way are printed to stderr at the end.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_asiento_importacion <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    // The prefix and the March 2026 range are global data, set before the window is constructed.
    DatosGenerales.PeriodoImportaciones.Prefijo = QStringLiteral("IM");
    DatosGenerales.PeriodoImportaciones.AsientoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoImportaciones.AsientoHasta = QDate(2026, 3, 31);
    bool bien = true;
    // The call stands to the left of &&, so each row is still inserted after an earlier one has
    // failed, and bien keeps the failure.
    for (const char *s : {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI65101','Abierta')",
                          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI65102','Aprobada')",
                          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI65103','Cerrada')",
                          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI5710100','Importaciones')",
                          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI5710200','Gastos')",
                          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI00113','5')"})
        bien = RutinasBaseDatos::EjecutoSentencia(QString::fromUtf8(s), *ConexionGestion,
                                                  QStringLiteral("Captura")) &&
               bien;
    {
        FRMAsientoImp ventana;
        ventana.show();
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMAsientoImp.png")) && bien;
        // click() acts as the user would and emits clicked, which setChecked() does not.
        ventana.findChild<QCheckBox *>(QStringLiteral("CHKResumido"))->click();
        bien =
            GuardoCaptura(ventana, carpeta + QStringLiteral("FRMAsientoImp-Resumido.png")) && bien;
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // Reached once the inner block has destroyed the window, and before the temporary folder is
    // removed on leaving main.
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
