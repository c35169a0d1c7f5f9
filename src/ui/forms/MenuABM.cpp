/*
 * Shows the main window's shared "PopUpABM" menu and turns a click or a key into a short action
 * code. Muestro does the showing, and the other two menu functions only dress its items through
 * the preparo callback. The answer travels through the global OpcionMenuContextual, so it is
 * cleared before the menu opens and taken out after it closes. Tecla gives the same kind of code
 * for the keyboard.
 */
#include "MenuABM.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "MDIMenuPrincipal.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesVentanas.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace MenuABM {

QString Muestro(const QPoint &donde, bool conCodigo, const std::function<void(QMenu &)> &preparo)
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QMenu *menu =
        principal != nullptr ? principal->MenuContextual(QStringLiteral("PopUpABM")) : nullptr;
    if (menu == nullptr)
        return {};
    const QList<QAction *> items = menu->actions();
    // Items 1 to 4 act on an existing record and need a code; item 0 is left as it is.
    for (qsizetype i = 1; i < 5 && i < items.size(); ++i)
        items.at(i)->setEnabled(conCodigo);
    // This runs after the enabling above, so a caller's own settings prevail.
    if (preparo)
        preparo(*menu);
    // An answer left from an earlier menu would otherwise be returned when this one is dismissed.
    OpcionMenuContextual.clear();
    menu->exec(donde);
    RutinasGenerales::RestablezcoMenuContextual();
    return std::exchange(OpcionMenuContextual, QString());
}

QString MuestroOpciones(const QPoint &donde, const std::vector<Opcion> &opciones)
{
    return Muestro(donde, true, [&opciones](QMenu &menu) {
        QList<QAction *> acciones = menu.actions();
        // Only the items lacking are added: with 6 in the menu and 8 options, options 6 and 7 get
        // new ones. With 4 options, the last loop hides items 4 and 5.
        for (std::size_t i = std::size_t(acciones.size()); i < opciones.size(); ++i)
            acciones << menu.addAction(opciones[i].titulo);
        for (std::size_t i = 0; i < opciones.size(); ++i) {
            const Opcion &o = opciones[i];
            QAction *a = acciones.at(qsizetype(i));
            a->setSeparator(o.separador);
            // A separator keeps no caption of the place it takes: the style would draw it as a
            // titled section.
            a->setText(o.separador ? QString() : o.titulo);
            a->setVisible(o.visible);
            a->setEnabled(o.separador || o.habilitado);
            // An option without a value in marcado has no check mark at all; one holding false can
            // be checked but is not.
            a->setCheckable(o.marcado.has_value());
            a->setChecked(o.marcado.value_or(false));
        }
        for (qsizetype i = qsizetype(opciones.size()); i < acciones.size(); ++i)
            acciones.at(i)->setVisible(false);
    });
}

QString EligoColumnaFecha(const QPoint &donde, const std::array<ColumnaFecha, 3> &opciones,
                          const QString &actual)
{
    // The first three items answer "N", "E" and "M".
    static const char *const kCodigos[] = {"N", "E", "M"};
    const QString elegida = Muestro(donde, true, [&opciones, &actual](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        for (int i = 0; i < 5 && i < items.size(); ++i) {
            QAction *a = items.at(i);
            // Of the first five items, the fourth and fifth are hidden, since there are only three
            // columns to offer.
            a->setVisible(i < 3);
            if (i >= 3)
                continue;
            const auto o = opciones.at(std::size_t(i));
            a->setText(QString::fromUtf8(o.titulo));
            a->setEnabled(true);
            a->setCheckable(true);
            a->setChecked(actual == QLatin1String(o.columna));
        }
    });
    // The code's position picks the column: "E" is index 1 and gives opciones[1]. A dismissed menu
    // matches none and keeps the current column.
    for (std::size_t i = 0; i < opciones.size(); ++i)
        if (elegida == QLatin1String(kCodigos[i]))
            return QString::fromLatin1(opciones.at(i).columna);
    return actual;
}

QString CodigoActual(const Grilla &grilla)
{
    // No current row, or one past the end, gives an empty code.
    const int fila = grilla.FilaActual();
    if (fila < 0 || fila >= grilla.CantidadFilas())
        return {};
    return grilla.Texto(fila, 0).trimmed();
}

QString ModoDeTecla(const QKeyEvent &tecla, bool conFila)
{
    switch (tecla.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a grid without a row starts a new record, as there is none to modify.
        return conFila ? QStringLiteral("M") : QStringLiteral("N");
    case Qt::Key_Insert:
        return QStringLiteral("N");
    case Qt::Key_Delete:
        return QStringLiteral("E");
    default:
        return {};
    }
}

bool Tecla(const QKeyEvent &tecla, BrowseGrid &grilla,
           const std::function<void(const QString &)> &proceso)
{
    const QString modo = ModoDeTecla(tecla);
    // Keys without an action go to the grid's search, whose answer tells whether the key was used.
    if (modo.isEmpty())
        return RutinasGenerales::TeclaDeBusqueda(tecla, grilla);
    proceso(modo);
    return true;
}

} // namespace MenuABM
