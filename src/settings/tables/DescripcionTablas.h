#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class EditorTablas;

// One family of the coded table as its editor sees it: how an entry's key is made, which rows
// it has, which field sits where in each row's FUNCION and which ALFA or NUME slot it fills,
// and what the editor does around it. Every master-table window is the one shell driven by a
// list of these.
namespace TablasCodificadas {

// How a field's value sits in FUNCION.
enum class Empaque {
    Texto,           // left-aligned, cut to the width
    TextoDerecha,    // trimmed and right-aligned; refused when longer than the width
    Numero,          // Str text right-aligned; refused when longer
    NumeroIzquierda, // Str text without blanks, left-aligned; refused when longer
    Casilla,         // "S" ticked, "N" not
    CasillaInvertida,
    CasillaBlancoEsSi, // as Casilla, a stored blank reads as ticked
    FechaDiaPrimero,   // ddMMyyyy, blanks for no date
    Ninguno,           // not in FUNCION (a key part, or a value only for the slots)
};

// The control that shows the field.
enum class Control { Texto, Numero, Combo, Opciones, Casilla, Fecha, Giro };

// How a key part enters the key.
enum class Normalizacion {
    ComoSeEscribe, // as typed (a last part of a key keeps its length)
    Recortado,     // trimmed, up to the width
    Espacios,      // cut or extended with blanks to the width
    Ceros,         // trimmed, filled with leading zeros to the width
    Derecha,       // trimmed, right-aligned with leading blanks in the width
};

// The row buffer slot a field fills on a row: 'A' ALFA, 'N' NUME, with its number (1-based).
struct Ranura
{
    char tipo = 0;
    int numero = 0;
    int fila = 0;
};

struct Campo
{
    QString nombre{};   // the control's object name
    QString etiqueta{}; // its caption
    Control control = Control::Texto;
    Empaque empaque = Empaque::Texto;
    int fila = 0;     // the entry's row that holds it
    int posicion = 0; // in FUNCION, from 1; 0 when it has none
    int ancho = 0;
    Ranura ranura{};
    // Combo and option items: "caption;key" (the key is the value of the choice) in the order
    // shown; a combo whose first column is the key says so with valorPrimero.
    QStringList elementos{};
    bool valorPrimero = false;
    bool requerido = false; // an empty text, a zero number or a combo without a choice stops
    // The value LimpioCampos puts: a text or the key of a choice; "S" ticks a box. A field that
    // keeps what it showed is left alone.
    QString inicial{};
    bool conserva = false;
    // When the further row that holds it is missing, the field keeps what it showed.
    bool conservaSiFalta = false;
    bool limpioSinEleccion = false; // LimpioCampos leaves the combo without a choice
    bool ocultoEnBlanco = false;    // a hidden number writes blanks instead of " 0"
    // An inactive field writes nothing: its positions keep what the row held.
    bool conservaSiInactivo = false;
    bool calculadora = false; // the right button opens the calculator
    int decimales = 2;
    int minimo = 0; // a spin's range
    int maximo = 9;
    int largo = 0;  // the most characters a text takes (0: its width)
    int pagina = 0; // the page of the family's inner tab
    // The captioned frame that holds the field; the fields of one frame follow each other. An
    // option list without one is framed under its own caption.
    QString marco{};
    // A line of a scale: the fields of one line sit side by side under their captions, which
    // head the columns, and the line's caption stands before them.
    QString renglon{};
};

// A field whose value is a part of the key, not of FUNCION.
inline Campo CampoClave(const QString &nombre, const QString &etiqueta)
{
    return {.nombre = nombre, .etiqueta = etiqueta, .empaque = Empaque::Ninguno};
}

// A text field of the first row, left-aligned at its position; it fills the ALFA slot given
// (none for 0).
inline Campo CampoTexto(const QString &nombre, const QString &etiqueta, int posicion, int ancho,
                        int alfa = 0)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .posicion = posicion,
            .ancho = ancho,
            .ranura = alfa > 0 ? Ranura{'A', alfa} : Ranura{}};
}

// A number field of the first row, right-aligned at its position; it fills the NUME slot given
// (none for 0).
inline Campo CampoNumero(const QString &nombre, const QString &etiqueta, int posicion, int ancho,
                         int nume = 0)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .control = Control::Numero,
            .empaque = Empaque::Numero,
            .posicion = posicion,
            .ancho = ancho,
            .ranura = nume > 0 ? Ranura{'N', nume} : Ranura{}};
}

// A part of the entry's key, the value of one field.
struct ParteClave
{
    QString campo{};
    Normalizacion normalizacion = Normalizacion::ComoSeEscribe;
    int ancho = 0;
    bool puedeFaltar = false;    // an empty part does not end the save (a generic row)
    bool blancoEsCodigo = false; // only an empty text is missing: blanks typed are a code
};

// Whether the text leaves the key part empty: blank, or only empty where blanks are a code.
inline bool FaltaParte(const ParteClave &parte, const QString &texto)
{
    return parte.blancoEsCodigo ? texto.isEmpty() : texto.trimmed().isEmpty();
}

// Positions that a row always writes as blanks.
struct Blanco
{
    int fila = 0;
    int posicion = 0;
    int ancho = 0;
};

// A text that a row always puts into a slot.
struct Constante
{
    int fila = 0;
    int alfa = 0;
    QString texto{};
};

// A field's value as the editor takes it from the screen or the list.
struct Valor
{
    QString texto; // texts, the key of a choice, a spin's number as text
    double numero = 0;
    bool marcado = false;
    QDate fecha;
    bool activo = true; // false when its control is hidden, or a disabled choice
};
using Valores = QHash<QString, Valor>;

inline Valor ValorTexto(const QString &texto, bool activo = true)
{
    Valor v;
    v.texto = texto;
    v.activo = activo;
    return v;
}
inline Valor ValorNumero(double numero, bool activo = true)
{
    Valor v;
    v.numero = numero;
    v.activo = activo;
    return v;
}
inline Valor ValorMarca(bool marcado)
{
    Valor v;
    v.marcado = marcado;
    return v;
}
inline Valor ValorFecha(const QDate &fecha)
{
    Valor v;
    v.fecha = fecha;
    return v;
}

struct Familia
{
    QString titulo;             // the tab's caption
    QString familia;            // two digits
    int anchoCodigo = 2;        // the width of the key's code in the list
    int anchoCodigoEnLista = 0; // the width of the code as the list shows it (0: the same)
    std::vector<ParteClave> clave;
    // The entry's rows: each one's key is the entry's key followed by its suffix.
    QStringList sufijos{QString()};
    // Every row of an entry is listed, instead of its first row only.
    bool todasLasFilas = false;
    // The row suffix is part of the listed code: a line of any row shows its entry, whose
    // rows are all read by key.
    bool filaEnCodigo = false;
    // The delete takes every row whose key begins with the entry's key, whatever its suffix.
    bool eliminoPorPrefijo = false;
    bool descendente = false; // the list shows the newest (greatest) key first
    bool sinLista = false;
    bool sinEliminar = false; // "&Eliminar" is hidden on the tab
    int anchoFuncionEnLista = 100;
    std::vector<Campo> campos;
    std::vector<Constante> constantes;
    std::vector<Blanco> blancos;
    QStringList paginas;         // the captions of the family's inner tab, when it has one
    QString detalleAuditoria;    // the audit's detail; empty when the family is not audited
    QString tituloFechaInvalida; // the title of "Fecha inválida" (empty: the tab's caption)
    QString textoFechaInvalida = QStringLiteral("Fecha inválida");
    // The code of the list line made from the key's code, and back (both identities by default).
    std::function<QString(const QString &)> codigoEnLista;
    std::function<QString(const QString &)> codigoDeLista;

    // What the editor does around the common behaviour.
    std::function<void(EditorTablas &)> alCargar;  // window load, after the fixed lists
    std::function<void(EditorTablas &)> alEntrar;  // the tab is made current
    std::function<void(EditorTablas &)> alLimpiar; // after the defaults
    std::function<void(EditorTablas &)> alMostrar; // after an entry is shown
    std::function<bool(EditorTablas &)> controlo;  // before the rows are written; false stops
    // Completes the values taken from the screen, for the save and the delete alike.
    std::function<void(const EditorTablas &, Valores &)> completo;
    std::function<void(EditorTablas &, bool insertada)> alGrabar;
    std::function<bool(EditorTablas &, const Valores &)> antesDeEliminar; // false stops
    std::function<void(EditorTablas &, const Valores &)> alEliminar;
    // The list is replaced by the family's own display (a family without a list).
    std::function<void(EditorTablas &)> cargoSinLista;
    // A family whose entry is not one key's rows saves and deletes by itself, after the
    // rights; the delete asks its own questions.
    std::function<bool(EditorTablas &)> grabo;
    std::function<bool(EditorTablas &)> elimino;
    // "&Cancelar" on the tab: true when the family handled it and the window stays open.
    std::function<bool(EditorTablas &)> alCancelar;
    // A page of the family's own, shown instead of one drawn from its fields.
    std::function<QWidget *(EditorTablas &)> paginaPropia;
};

// The field of that name; nullptr when the family has none.
const Campo *CampoDe(const Familia &familia, const QString &nombre);
// The field as messages name it: its caption, after its line's in a scale; its control's name
// when it has no caption.
QString NombreVisible(const Campo &campo);
// The length of the key's code: the widths of its parts (the last one's as its width).
int LargoClave(const Familia &familia);

} // namespace TablasCodificadas
