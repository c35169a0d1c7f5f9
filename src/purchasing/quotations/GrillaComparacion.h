#pragma once

#include <QColor>
#include <QTableWidget>

class ComparacionPlanilla;

// The purchase sheet's comparison on the screen: the two header rows with each supplier's title
// spanning its block and each item caption spanning both rows, the "Si" and "No" marks in
// their colours, the totals row in the fixed rows' colour. Space, a double click on a mark and a
// double click on a block's header act on the sheet as its mode allows; the item's full
// description shows as the cell's tip.
class GrillaComparacion final : public QTableWidget
{
    Q_OBJECT

public:
    explicit GrillaComparacion(QWidget *padre = nullptr);

    // The colours the marks take, from the stored long colours (blue, green, red from the
    // high byte down).
    static QColor ColorDeLargo(long color);
    static const QColor kSi;
    static const QColor kNo;

    // Shows the sheet and follows it from now on (nullptr: nothing).
    void Muestro(ComparacionPlanilla *planilla);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void celda(int fila, int columna);
    void totales();
    void alterno(int fila, int columna);

    ComparacionPlanilla *m_planilla = nullptr;
};
