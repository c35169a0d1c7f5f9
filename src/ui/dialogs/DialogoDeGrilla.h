#pragma once

#include "RutinasGrilla.h"

#include <QDialog>

#include <functional>
#include <span>

class BrowseGrid;
class QKeyEvent;
class QPushButton;
struct ColumnaGrilla;

// What the pick dialogs over one grid ("Consulta Varias", "Selección Múltiple") share: their
// frame, their grid's columns, how its rows are read, and Enter on the grid pressing
// "&Aceptar".
class DialogoDeGrilla : public QDialog
{
    Q_OBJECT
public:
    // A column as designed: caption (UTF-8), field and number format or mask.
    struct DisenoColumna
    {
        const char *caption;
        const char *campo;
        const char *formato;
    };

    ~DialogoDeGrilla() override;

    BrowseGrid *Tabla() const { return Table1; }

protected:
    explicit DialogoDeGrilla(QWidget *padre);

    // The dialog `nombre`, with a size grip and 820 x 440 to begin with: the grid "Table1" over
    // a foot of `opciones` at the left and "&Aceptar" and "&Cancelar" ("CMDAceptar",
    // "CMDCancelar", neither pressed by Enter on its own) at the right.
    void Armo(const QString &nombre, QWidget &opciones);
    // The grid's columns, 1400 twips wide each, `ajuste` changing any of them before it is
    // added; with the filter bar and the grouping area.
    void Columnas(std::span<const DisenoColumna> columnas,
                  const std::function<void(ColumnaGrilla &)> &ajuste = {});
    // The grid's state on the company's connection, its rows read when `abro` and there is a
    // connection, and its toolkit's events connected; from then on the grid's keys come to
    // the dialog.
    void Abro(bool abro);

    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // A key pressed on the grid other than Enter: true when the dialog took it.
    virtual bool TeclaDeGrilla(const QKeyEvent &tecla) = 0;

    EstadoGrilla m_estado;
    BrowseGrid *Table1;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
