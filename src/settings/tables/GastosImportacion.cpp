#include "GastosImportacion.h"

#include "TablasFilas.h"

namespace RutinasImportacion {

QStringList CargoGastosImportacion()
{
    QStringList nombres = {QStringLiteral("FOB/CIF"),          QStringLiteral("FLETE"),
                           QStringLiteral("SEGURO"),           QStringLiteral("DERECHO"),
                           QStringLiteral("ESTADISTICAS"),     QStringLiteral("OTROS GRAVAMENES"),
                           QStringLiteral("CONTENEDOR"),       QStringLiteral("PUERTO"),
                           QStringLiteral("GASTOS VARIOS"),    QStringLiteral("HONORARIOS"),
                           QStringLiteral("GASTOS BANCARIOS"), QStringLiteral("OTROS GASTOS"),
                           QStringLiteral("INTERESES")};
    while (nombres.size() < 40)
        nombres << QStringLiteral("GASTOS ADICIONALES");
    for (int i = 0; i < nombres.size(); ++i) {
        const QString leyenda = RutinasPemrin::LeoFuncionTablas(
            QStringLiteral("SI691%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        if (!leyenda.isEmpty())
            nombres[i] = leyenda.left(20).trimmed();
    }
    return nombres;
}

} // namespace RutinasImportacion
