// Draws the statistics windows (generation, purge, listing, chart request and snapshots) of the sales side
// and the chart window fed by a chart series, over a small SQLite company, and saves them as PNG
// images: captura_estadisticas <folder>. Run it under a display (Xvfb) to look at the real
// drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMActualizacionEstadisticas.h"
#include "FRMDepuracionEstadisticas.h"
#include "FRMGraficacion.h"
#include "FRMGrafico.h"
#include "FRMInstantaneas.h"
#include "FRMListadoEstadistica.h"
#include "GraficoEstadisticas.h"
#include "NumerosYParametros.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Fills the TABLAS records that define statistic VMC and twelve monthly ESTADIST rows, then opens
// the windows one after another against them. Each window lives in its own block or loop pass, so
// it is gone before the next one opens and before the connections close. The chart comes last
// because it needs both the definition and the rows. Exit codes are 2 without a folder, 1 when the
// company does not open or a capture or the series fails, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_estadisticas <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    const auto funcion = [](std::initializer_list<std::pair<int, const char *>> piezas) {
        // Positions count from 1, so {21, "Mensual-Cliente"} overwrites from index 20. The length
        // replaced is counted in UTF-8 bytes, so the record keeps its 100 characters only while
        // the texts are plain ASCII.
        QString f(100, u' ');
        for (const auto &[pos, t] : piezas)
            f.replace(pos - 1, int(qstrlen(t)), QString::fromUtf8(t));
        return f;
    };
    const std::pair<const char *, QString> tablas[] = {
        {"SI181010", funcion({{1, "VMA"}, {21, "Mensual-Cliente"}})},
        {"SI181011", funcion({{1, "VMC"}, {21, "Mensual-Vendedor/Cliente"}})},
        {"SI181020", funcion({{1, "VQF"}, {21, "Quincenal-Articulo"}})},
        {"SI301VMC0", funcion({{1, "Ventas por vendedor"}})},
        {"SI301VMC1", funcion({{1, "1Cantidad"}, {13, "DImporte"}})},
        {"SI301VMC2", funcion({{1, "03Vendedor"}, {11, "07Cliente"}})},
    };
    for (const auto &[clave, f] : tablas)
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QString::fromLatin1(clave), f});
    // Month 1 gets 1250, month 2 gets 2500 and month 3 gets 3000, so the bars rise unevenly. The
    // closing 00 is joined outside arg() because "%100" would be read as marker %10 followed by a
    // 0. January becomes 20240100, the form of a monthly period key.
    for (int mes = 1; mes <= 12; ++mes)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1,VALOR2) VALUES "
                           "('VMC',?,'V01C000001',1,?)"),
            QVariantList{QString(QStringLiteral("2024%1").arg(mes, 2, 10, QLatin1Char('0')) +
                                 QStringLiteral("00")),
                         1000.0 * mes + 250 * (mes % 3)});

    // Once set to 1 it is never reset, so one failed image does not stop the others but still
    // fails the run.
    int estado = 0;
    const auto capturo = [&](QWidget &ventana, const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    {
        ParametroFormulario = QStringLiteral("V");
        FRMActualizacionEstadisticas ventana;
        ventana.show();
        capturo(ventana, "FRMActualizacionEstadisticas.png");
    }
    {
        ParametroFormulario = QStringLiteral("V");
        FRMDepuracionEstadisticas ventana;
        ventana.show();
        capturo(ventana, "FRMDepuracionEstadisticas.png");
    }
    {
        ParametroFormulario = QStringLiteral("V");
        FRMListadoEstadistica ventana;
        ventana.show();
        capturo(ventana, "FRMListadoEstadistica.png");
    }
    {
        ParametroFormulario = QStringLiteral("V");
        FRMGraficacion ventana;
        ventana.show();
        capturo(ventana, "FRMGraficacion.png");
    }
    // The same window is drawn for both sides; the parameter is set before each construction and
    // its letter also picks the file name.
    for (const char *lado : {"V", "C"}) {
        ParametroFormulario = QLatin1String(lado);
        FRMInstantaneas ventana;
        ventana.show();
        capturo(ventana,
                *lado == 'V' ? "FRMInstantaneas-Ventas.png" : "FRMInstantaneas-Compras.png");
    }
    {
        GraficoEstadisticas::Pedido p;
        p.lado = QStringLiteral("V");
        p.campo = 2;
        p.desde = QDate(2024, 1, 1);
        p.hasta = QDate(2024, 12, 31);
        const DefinicionEstadistica d =
            DefinicionEstadistica::Leo(QStringLiteral("V"), QStringLiteral("MC"));
        GraficoEstadisticas::Serie serie;
        // Twelve monthly rows inside the requested year must give twelve points. A wrong count
        // fails the run, yet the chart is still drawn so that the image can be looked at.
        if (!GraficoEstadisticas::ArmoSerie(p, d, serie) || serie.puntos.size() != 12)
            estado = 1;
        GraficoEstadisticas::CargoGrafico(serie, d.titulo, QStringLiteral("Importe"));
        // The window receives no series as an argument, so CargoGrafico has to run before
        // CargoDatos.
        FRMGrafico ventana;
        ventana.resize(900, 600);
        ventana.show();
        ventana.CargoDatos();
        capturo(ventana, "FRMGrafico-Estadistica.png");
    }
    // Closed here, while the temporary folder still exists; its destructor deletes it only when
    // main returns.
    ConstantesInicio::CierroConexiones();
    return estado;
}
