#pragma once

#include <QString>

#include <functional>
#include <span>

class BrowseGrid;
class QDialog;
class QPushButton;
class QWidget;
struct ColumnaGrilla;
struct EstadoGrilla;

// What the pick dialogs over one grid ("Consulta Varias", "Selección Múltiple") share: their
// frame, their grid's columns and how its rows are read.
namespace DialogoDeGrilla {

// A column as designed: caption (UTF-8), field and number format or mask.
struct DisenoColumna
{
    const char *caption;
    const char *campo;
    const char *formato;
};

// The dialog `nombre`, with a size grip and 820 x 440 to begin with: the grid "Table1" over a
// foot of `opciones` at the left and "&Aceptar" and "&Cancelar" ("CMDAceptar", "CMDCancelar",
// neither pressed by Enter on its own) at the right.
void Armo(QDialog &dialogo, const QString &nombre, BrowseGrid &grilla, QWidget &opciones,
          QPushButton &aceptar, QPushButton &cancelar);
// The grid's columns, 1400 twips wide each, `ajuste` changing any of them before it is added;
// with the filter bar and the grouping area.
void Columnas(BrowseGrid &grilla, std::span<const DisenoColumna> columnas,
              const std::function<void(ColumnaGrilla &)> &ajuste = {});
// The grid's state on the company's connection, its rows read when `abro` and there is a
// connection, and its toolkit's events connected.
void Abro(QWidget &dialogo, EstadoGrilla &estado, BrowseGrid &grilla, bool abro);

} // namespace DialogoDeGrilla
