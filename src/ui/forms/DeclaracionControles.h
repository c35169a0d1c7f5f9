#pragma once

// The controls of the window kit and of Qt that window headers name only through pointers,
// declared once here, so that a window's header lists only what is its own.
class BrowseGrid;
class ComboMultiColumna;
class EditFecha;
class EditMoneda;
class EditNumero;
class EditTexto;
class GrillaArreglo;
class ListaDeSeleccion;
class ListaOpciones;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
namespace Campos {
class Tabla;
}
