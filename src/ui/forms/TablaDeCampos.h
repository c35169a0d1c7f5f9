#pragma once

#include "RutinasGeneralesFormularios.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QScrollArea;
class QTabWidget;
class RegistroBase;

// A window's fields declared in one table and laid out from it. Each row holds one or several
// label-and-field pairs (a field declared `alLado` goes beside the one before it), in one or
// several blocks of columns side by side; fields that name a frame are grouped in it, and fields
// that name a tab go on that page. The controls carry the names given, so that the window's code
// and the tests find them by name. The table shows a record in its fields and takes them back, by
// each kind's rule, and enables them by the window's mode. The form kit of record windows builds on
// it; windows without a record use it for their label-and-field grids alone.
namespace Campos {

enum class Tipo {
    Texto,    // EditTexto; over several rows (`filas`), a QPlainTextEdit of several lines
    Clave,    // EditTexto that never shows what is typed
    Numero,   // EditNumero
    Moneda,   // EditMoneda
    Fecha,    // EditFecha
    Combo,    // ComboMultiColumna, bound by its code column
    Giro,     // QSpinBox
    Opciones, // ListaOpciones
    Casilla,  // QCheckBox, captioned with the label's text (no label beside it)
    Boton,    // QPushButton among the fields, captioned with the label's text
    Propio,   // the window's own control (a grid, a list), made by `crear`
    // A caption of its own in one cell, the label's text (a row of them heads the columns of
    // the rows below); no stop of the tab order.
    Rotulo,
};

// The modes of a record window, as flags: the fields a mode leaves open to typing.
enum Modo : int {
    Nuevo = 1,    // a record being created
    Cambio = 2,   // a record read, being changed
    Consulta = 4, // a record only looked at
};
constexpr int kEdicion = Nuevo | Cambio;
constexpr int kSiempre = Nuevo | Cambio | Consulta;

struct Campo
{
    QString nombre{};   // the control's object name ("TXTCodigo")
    QString etiqueta{}; // the label's caption with its mnemonic ("&Código"); empty: no label
    Tipo tipo = Tipo::Texto;
    // Texto and Clave: an input mask (">AAAA"); Numero and Moneda: the digits as a number
    // pattern, the integer digits before "." and the decimals after it ("#####0.00").
    QString mascara{};
    int largo = 0;     // Texto and Clave: the most characters typed (0: no limit)
    QString columna{}; // the record's column it shows and writes; empty: not bound
    // The field's check, run when Enter leaves it and before the record is saved; false keeps
    // the focus there (the check shows its own message).
    std::function<bool(QWidget &)> control{};
    int orden = 0; // place in the tab order; 0 keeps the table's order
    // Opciones: the letter the record keeps for each entry, in order ("LEO"); empty: the
    // entry's number. Casilla: the letters for ticked and not; empty: "S" and "N".
    QString letras{};
    int modos = kEdicion; // the modes in which the field takes typing
    // In the row of the field before it, after that one's pair; a button so placed takes one
    // cell, beside the field before it. The first field of a frame so placed puts its frame
    // beside the frame before it, the frames sharing the width of the row.
    bool alLado = false;
    // The block of columns its pair goes in: 0 the first; each block (a label, a field and a
    // button beside it) stands to the right of the one before, its rows counted from the top
    // of the page or frame.
    int bloque = 0;
    // The rows of its block it takes, its label beside the first (a list of options beside
    // three fields of the block next to it).
    int filas = 1;
    QString marco{};                    // the caption of the frame that holds it; empty: none
    QString pestania{};                 // the caption of the tab it is on; empty: above the tabs
    std::function<QWidget *()> crear{}; // Propio: makes the control
    // What Enter does once the check has passed; empty: on to the next field.
    std::function<EfectoEnter(QWidget &)> alEnter{};
    // The columns of its row its field takes, its label keeping one (a field as wide as two or
    // three of the row above); whatever goes beside it starts after them.
    int celdas = 1;
    // The column of its row its pair starts at, its label there and its field in the next, so
    // that pairs stand under the columns of a row above, a row's first one too; -1: after the
    // field before it, or at its block's first column.
    int enColumna = -1;
    // A field without a label in a cell of its own, no label's cell before it: beside the field
    // before it, the cell after that field, as a button so placed (a row of fields under a
    // heading row, one to a column).
    bool enCelda = false;
};

class Tabla final
{
public:
    // Builds the labels and controls as children of the window and lays them out. The pages
    // of fields that name a tab go into `pestanias` when given (after the pages it has), or
    // into a tab control of the table's own below the other fields.
    Tabla(QWidget *ventana, std::vector<Campo> campos, QTabWidget *pestanias = nullptr);
    Tabla(const Tabla &) = delete;
    Tabla &operator=(const Tabla &) = delete;

    // The labels and fields (and the table's own tab control); the caller puts it into the
    // window's own layout.
    QGridLayout *Disposicion() const { return m_disposicion; }
    const std::vector<Campo> &Definiciones() const { return m_campos; }

    QWidget *Control(const QString &nombre) const;
    template <class T> T *Control(const QString &nombre) const
    {
        return qobject_cast<T *>(Control(nombre));
    }
    QLabel *Etiqueta(const QString &nombre) const;
    // The field's definition by its control; nullptr when it is not one of the table's.
    const Campo *Definicion(const QWidget *control) const;
    // The page of a tab, and the frame, by their captions; nullptr when none has it.
    QWidget *Pagina(const QString &pestania) const;
    QGroupBox *Marco(const QString &marco) const;
    QTabWidget *Pestanias() const { return m_pestanias; }

    // The controls in their tab order.
    QList<QWidget *> OrdenDeTabulacion() const;

    // The value by kind: text, number (double), date (QDate), the combo's value column (text),
    // the spin's number (int), the option chosen (int), whether the box is ticked (bool).
    QVariant Valor(const QString &nombre) const;
    void setValor(const QString &nombre, const QVariant &valor);
    // The letter of the option chosen, by the field's `letras`; the first when none is chosen.
    QString Letra(const QString &nombre) const;
    // The value as trimmed text; whether a box is both open and ticked.
    QString Texto(const QString &nombre) const;
    bool Marcada(const QString &nombre) const;

    // The record's columns into the bound fields, and the bound fields into the record: texts
    // trimmed, boxes and options by their letters, a spin's value outside its range as its
    // minimum, numbers with at most the decimals the columns keep.
    void Muestro(const RegistroBase &registro);
    void Tomo(RegistroBase &registro) const;
    // Each field open to typing only in the modes it names.
    void Habilito(Modo modo);
    // Hides a field with its label.
    void Oculto(const QString &nombre);

    // Runs the check of the field that holds the control (or of a control inside it); true when
    // it has none or it passes.
    bool Controlo(QWidget *control) const;
    // Runs every check in tab order; the first field that fails takes the focus and is
    // answered, nullptr when all pass.
    QWidget *Controlo() const;
    // What Enter does on the control: stays when its check fails, else the field's own effect.
    EfectoEnter AlEnter(QWidget *control) const;

private:
    std::vector<Campo> m_campos;
    std::vector<QWidget *> m_controles;
    std::vector<QLabel *> m_etiquetas;
    std::vector<std::pair<QString, QWidget *>> m_paginas;
    std::vector<std::pair<QString, QGroupBox *>> m_marcos;
    QGridLayout *m_disposicion;
    QTabWidget *m_pestanias = nullptr;
};

// A table of fields on a panel of its own, which a window places among its other fields (as a
// `Propio` control): a column of frames beside another over rows of their own heights, frames
// inside a frame. The panel owns its table and keeps its fields at its top.
class Panel final : public QWidget
{
    Q_OBJECT

public:
    explicit Panel(std::vector<Campo> campos, QTabWidget *pestanias = nullptr);
    Tabla &TablaCampos() { return m_tabla; }
    const Tabla &TablaCampos() const { return m_tabla; }

private:
    Tabla m_tabla;
};

// A field open in every mode, from its name, caption (UTF-8), type, mask, length and whether it
// stands beside the one before.
Campo Abierto(const char *nombre, const char *etiqueta, Tipo tipo, const char *mascara = "",
              int largo = 0, bool alLado = false);

// A label the window fills in, in a field's place (`nombre`), open in every mode, after the
// caption `etiqueta` (UTF-8) when given.
Campo RotuloPropio(const char *nombre, const char *etiqueta = "", bool alLado = false);

// The dates of a period, "&Desde" and "&Hasta" (TXTDesdeFecha, TXTHastaFecha), side by side in
// the frame `marco`.
Campo DesdeFecha(const QString &marco);
Campo HastaFecha(const QString &marco);

// A frame titled `titulo` holding the controls side by side, for a window that lays out its own.
QGroupBox *MarcoEnFila(const QString &titulo, std::initializer_list<QWidget *> controles);

// Fields taller than the screen scroll: the area asks for all its content's height, and gives
// it up when its window is fitted to the screen (`AjustoAPantalla`), the rest of the window
// (its buttons) staying in view.
QScrollArea *Desplazable(QWidget *contenido);
// Makes the window no larger than the available part of its screen.
void AjustoAPantalla(QWidget &ventana);

} // namespace Campos
