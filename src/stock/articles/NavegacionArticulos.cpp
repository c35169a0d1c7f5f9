/*
 * Builds the bound WHERE part for a range of article numbers and decides the pop-up menu of the
 * current row, with no widget or database involved. ItemsMenu and OperacionDeItem share one
 * numbering, an item's place in the list counted from 1, so moving or inserting an item changes
 * the operation it yields.
 */
#include "NavegacionArticulos.h"

#include "RutinasSarvelStock.h"

namespace NavegacionArticulos {

Where WhereRango(const QString &desde, const QString &hasta, int largoCodigo, bool excluir,
                 const QString &columna)
{
    // Without a code structure the whole width of an article number.
    const int largo = largoCodigo > 0 ? largoCodigo : 20;
    const QString tope = QString(largo, QLatin1Char('z'));
    const QString de = desde.trimmed();
    const QString a = RutinasSarvel::HastaConZetas(hasta, largo);
    // Each condition is appended together with its value, so the marks and the bound values keep
    // the same order.
    QStringList condiciones;
    Where w;
    if (!de.isEmpty()) {
        condiciones << columna + QStringLiteral(" >= ?");
        w.valores << de;
    }
    // With a length of 6, "AB" is bound as "ABzzzz", while an empty "Hasta" becomes "zzzzzz",
    // equals the top and sets no limit.
    if (a != tope) {
        condiciones << columna + QStringLiteral(" <= ?");
        w.valores << a;
    }
    if (excluir)
        condiciones << QStringLiteral("FECINHAB IS NULL");
    if (!condiciones.isEmpty())
        w.texto = QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    return w;
}

bool Barrada(const QString &opciones, int posicion)
{
    // Position 16 reads index 15; past the end mid gives an empty string, so a short option string
    // bars nothing there.
    return opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

std::vector<ItemMenu> ItemsMenu(const FilaActual &fila, const QString &opciones,
                                const QString &pais)
{
    const bool conFila = !fila.numero.isEmpty();
    const bool sinControl =
        fila.despacho != QLatin1String("S") && fila.partida != QLatin1String("S");
    // A hidden item keeps its place, so the last one is still number 9 in country "P".
    return {{QStringLiteral("Nuevo")},
            {QStringLiteral("Eliminar"), true, conFila},
            {QStringLiteral("Modificar"), true, conFila},
            {QStringLiteral("Copiar"), true, conFila},
            {QStringLiteral("Imagenes o Adjuntos"), true, conFila},
            {QStringLiteral("Renumerar"), true, conFila && fila.existe},
            {QStringLiteral("-")},
            {QStringLiteral("Eliminación Incondicional"), pais != QLatin1String("P"),
             conFila && !Barrada(opciones, 16) && fila.existe},
            {QStringLiteral("Asignar Despacho/Partida"), true,
             conFila && sinControl && !Barrada(opciones, 17)}};
}

QString OperacionDeItem(int item)
{
    static const char *const kPrimeros[] = {"N", "E", "M", "C", "I"};
    if (item >= 1 && item <= 5)
        return QString::fromLatin1(kPrimeros[item - 1]);
    return item > 5 ? QString::number(item) : QString();
}

} // namespace NavegacionArticulos
