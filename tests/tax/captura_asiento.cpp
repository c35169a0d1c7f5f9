// Draws the accounting entry export window of each side (stock, customers, suppliers) over a
// small SQLite company with a few voucher codes of each side, the customers' one also with the
// summarised mode on, and saves them as PNG images: captura_asiento <folder>. Run it under a
// display (Xvfb) to look at the real drawing.

#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMAsiento.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The settings row of a voucher code: its description, its side at 50 and its entry model at
// 51.
QString ajustes(const char *descripcion, const char *lado)
{
    QString funcion = QString::fromUtf8(descripcion).leftJustified(100, QLatin1Char(' '));
    funcion.replace(49, 3, QLatin1String(lado) + QStringLiteral("01"));
    return funcion;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_asiento <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DatosGenerales.PeriodoClientes.Prefijo = QStringLiteral("V");
    DatosGenerales.PeriodoClientes.AsientoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoClientes.AsientoHasta = QDate(2026, 3, 31);
    DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("S");
    bool bien = true;
    const struct
    {
        const char *codigo, *descripcion, *lado;
    } codigos[] = {{"FC", "Factura", "V"},       {"NC", "Nota de Crédito", "V"},
                   {"RS", "Remito Salida", "S"}, {"TR", "Transferencia", "S"},
                   {"FP", "Factura Prov.", "P"}, {"CP", "Crédito Prov.", "P"}};
    for (const auto &c : codigos)
        bien = RutinasBaseDatos::EjecutoSentencia(
                   QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121%1','%2')")
                       .arg(QLatin1String(c.codigo), ajustes(c.descripcion, c.lado)),
                   *ConexionGestion, QStringLiteral("Captura")) &&
               bien;
    for (const char *lado : {"S", "C", "P"}) {
        ParametroFormulario = QLatin1String(lado);
        FRMAsiento ventana;
        ventana.show();
        const QString nombre = carpeta + QStringLiteral("FRMAsiento-") + QLatin1String(lado);
        bien = GuardoCaptura(ventana, nombre + QStringLiteral(".png")) && bien;
        if (QLatin1String(lado) == QLatin1String("C")) {
            ventana.findChild<QCheckBox *>(QStringLiteral("CHKResumido"))->click();
            bien = GuardoCaptura(ventana, nombre + QStringLiteral("-Resumido.png")) && bien;
        }
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
