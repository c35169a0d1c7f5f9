#pragma once

#include <QString>

#include <functional>
#include <memory>

class BrowseGrid;
class Grilla;
class QAbstractItemModel;
class QPrinter;
class QWidget;

// The exports of a grid's menu: the selected rows to the clipboard and the grid to a printer,
// done here, and the spreadsheet and file export dialogs, which read the grid's rows through
// its model (every row page by page with canFetchMore and fetchMore) and the grid for the rows
// selected and the current row. Every grid offers them but the spreadsheet, which is a browse
// grid's alone.
namespace RutinasGrilla {

// The columns an export writes, by collection index: those of the selected range of columns in
// display order, or else every visible column in collection order.
QList<int> ColumnasExportadas(const Grilla &grilla);

// The rows selected, in the order they were selected, copied as tab-separated lines of the
// cells as shown (CR LF after every line), after the user confirms, with the captions first if
// asked; the grid is left on the last of them.
void ExportoGrillaPortapapeles(Grilla &grilla);

// Prints every row of the grid (the selected range of columns, or every visible one), the
// layout name in italics at the head of each page and its number at the foot. The printer is
// the one the user chooses.
void ImprimoGrilla(Grilla &grilla, const QString &nombre);
// The same on a printer already set up; false after reporting what failed.
bool ImprimoGrilla(Grilla &grilla, const QString &nombre, QPrinter &impresora);
// How the printer is chosen (the print dialog); nothing when the user cancels. Tests replace it
// and put back the choice it answers.
using EleccionImpresora = std::function<std::unique_ptr<QPrinter>(QWidget *padre)>;
EleccionImpresora ReemplazoEleccionImpresora(EleccionImpresora eleccion);

// The spreadsheet and file export dialogs, installed by the module that holds them; until then
// their menu entries are off.
using DialogoExportacion =
    std::function<void(QWidget *padre, Grilla &grilla, QAbstractItemModel &filas)>;
void InstaloExportacionExcel(DialogoExportacion dialogo);
void InstaloExportacionArchivo(DialogoExportacion dialogo);
bool ExportacionExcelInstalada();
bool ExportacionArchivoInstalada();
void AbroExportacionExcel(QWidget &ventana, BrowseGrid &grilla);
void AbroExportacionArchivo(QWidget &ventana, Grilla &grilla);

} // namespace RutinasGrilla
