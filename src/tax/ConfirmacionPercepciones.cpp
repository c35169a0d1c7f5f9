#include "ConfirmacionPercepciones.h"

namespace ConfirmacionPercepciones {

ArregloLineas &Lineas()
{
    static ArregloLineas lineas;
    return lineas;
}

QList<int> FilasConJurisdiccion(const ArregloLineas &lineas)
{
    QList<int> filas;
    if (lineas.Columnas() <= kAlicuota)
        return filas;
    for (int f = 0; f < lineas.Filas(); ++f)
        if (!lineas(f, kJurisdiccion).isEmpty())
            filas << f;
    return filas;
}

QString Item(const ArregloLineas &lineas, int fila)
{
    return lineas(fila, kJurisdiccion) + QStringLiteral(" - ") + lineas(fila, kProvincia);
}

ArregloLineas SinLasNoElegidas(const ArregloLineas &lineas, const QList<int> &filas,
                               const QList<bool> &elegidas)
{
    ArregloLineas resultado = lineas;
    for (qsizetype i = 0; i < filas.size(); ++i)
        if (!elegidas.value(i))
            resultado(filas[i], kAlicuota) = QStringLiteral("0");
    return resultado;
}

bool CopioAlicuotas(const ArregloLineas &confirmadas, ArregloLineas &lineas)
{
    if (confirmadas.Filas() != lineas.Filas() || confirmadas.Columnas() <= kAlicuota ||
        lineas.Columnas() <= kAlicuota)
        return false;
    for (int f = 0; f < lineas.Filas(); ++f)
        lineas(f, kAlicuota) = confirmadas(f, kAlicuota);
    return true;
}

} // namespace ConfirmacionPercepciones
