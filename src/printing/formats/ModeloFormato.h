#pragma once

#include "FilaFormato.h"
#include "RutinasDorselFormatos.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The voucher format being edited in the designer, apart from any widget: its element and
// line-font tables, its load, checks and save, and the commands that change it.
//
// Sections are numbered as the designer's tabs after the first: 0 header ("C"), 1 items ("I"),
// 2 foot ("P"), 3 the background preview.
namespace DisenoFormato {

inline constexpr int kElementos = 600;
inline constexpr int kLetras = 100;
// Sequences 005 to 995 in steps of 5.
inline constexpr int kFilasPorSeccion = 199;

QChar LetraSeccion(int seccion);
// -1 for a letter that names no section.
int SeccionDeLetra(QChar letra);
int MaximoLineas(int seccion); // 60, 20, 60 and 72
// "Cabeza", "Items", "Pie".
QString NombreSeccion(int seccion);

// The name before ";" of the first catalogue entry holding ";" + the code; blank when none.
QString DescripcionCampo(const QStringList &catalogo, const QString &codigo);

struct ElementoFormato
{
    QString tipo;         // voucher kind
    QChar seccion = u' '; // "C", "I", "P"; blank: a free entry
    int linea = 0;
    int columna = 0;
    QString codigo;          // "A01", "N01", "L"
    QChar transporte = u'N'; // a foot literal printed in the carry-over lines too
    int longitud = 0;
    QChar separadores = u'N'; // thousands separators of a number, repetition of a literal
    QChar decimales = u' ';
    QString texto; // a literal's text or a field's prefix
    QString descripcion;
    QChar alineacion = u'I';

    bool libre() const { return seccion == u' '; }
    bool esLiteral() const { return codigo.startsWith(u'L'); }
    bool esCampo() const { return codigo.startsWith(u'A') || codigo.startsWith(u'N'); }
    // A field with a prefix literal, which prints in the 15 columns before it.
    bool conPrefijo() const { return esCampo() && !texto.trimmed().isEmpty(); }
    bool prefijoVisible() const { return conPrefijo() && columna > 15; }
    // The caption of its panel: a repeated literal shows its character over its length.
    QString rotulo() const;
    QString ayuda() const;
};

// One line's start and end print codes: pitch "N" normal, "C" compressed, "F" a font or
// character sequence of its own, blank none; emphasis "B" on, "U" off.
struct CodigoLetra
{
    QChar paso = u' ';
    QChar resalte = u'U';
    QString libre;

    bool presente() const { return paso != u' '; }
    // The code as its row stores it: the two letters, or the font or sequence.
    QString texto() const;
    // The code's row text read back: longer than two characters a font or sequence.
    static CodigoLetra Desde(const QString &texto);
};

struct LetraFormato
{
    QChar seccion = u' ';
    int linea = 0;
    CodigoLetra inicio, fin;

    bool libre() const { return seccion == u' '; }
    // "Inicio = Normal Resaltada Final = ..." as the marker's tool tip shows it.
    QString textoMuestra() const;
    // "I", "F", "I-F" or empty.
    QString rotulo() const;
};

// The first failure of the checks before a save: its message and the section to show.
struct Rechazo
{
    QString mensaje;
    int seccion = 0;
    int indice = 0;
};

enum class Direccion { Derecha, Izquierda, Arriba, Abajo };

// A row to write: key, FUNCION and, for the head row, its voucher kind.
struct FilaGrabada
{
    QString clave;
    QString funcion;
    QString tipo;
};

// What both designers tell of their elements: the shift refused at an edge ("El Campo X no se
// puede Desplazar ..."), the overlap with an earlier element up to its line number, and the
// first rule of a placement that fails (column, column and length, length, line).
QString MensajeDesplazar(const QString &quien, Direccion d, bool prefijo);
QString MensajeSuperposicion(const ElementoFormato &e, const ElementoFormato &otro);
bool SeSuperponen(const ElementoFormato &a, const ElementoFormato &b);
std::optional<QString> ControlUbicacion(const ElementoFormato &e, int maximoLineas);
std::optional<QString> ControlBorde(const ElementoFormato &e, Direccion d, int maximoLineas);

class ModeloFormato final
{
public:
    ModeloFormato();

    // Entry 0 of each table is the hand-off slot of the element and line-font dialogs.
    QList<ElementoFormato> Elementos;
    QList<LetraFormato> Letras;
    FilaFormato::Letra Fuente;
    FilaFormato::Fondo Fondo;

    // Both tables back to their hand-off entry, picture and its offsets cleared, the font left.
    void BlanqueoVector();

    // The entry's index, in the first free slot; 0 with the message when the section already
    // holds all the rows its sequence can number (which keeps the table within its entries).
    int CreaCampo(const ElementoFormato &elemento, QString &error);
    int CreaLetra(QChar seccion, int linea, QString &error);
    int BuscoVectorLetra(QChar seccion, int linea) const;
    void EliminoCampo(int indice);
    void EliminoLetra(int indice);

    // A new literal at the point, and a field from a catalogue entry ("Name;" + code + default
    // length + decimals of a number).
    static ElementoFormato LiteralNuevo(const QString &tipo, QChar seccion, int linea, int columna);
    static ElementoFormato CampoDelCatalogo(const QString &entrada, const QString &tipo,
                                            QChar seccion, int linea, int columna);
    // A copied element placed in a section: another section's field takes that section's name
    // for its code.
    static ElementoFormato Pegado(ElementoFormato copiado, const QString &tipo, QChar seccion,
                                  int linea, int columna);

    // Reads the format's rows for the voucher kind; the overlap messages, in order.
    QStringList CargoComprobante(const QString &codigo, const QString &tipo);
    // The message of the element's overlap with an earlier entry of its section and line;
    // empty when none.
    QString ControlaSuperposicion(int indice) const;

    std::optional<Rechazo> Controles() const;

    // The section's shift is refused with the first element (or line font) that cannot move.
    std::optional<QString> ControlDesplazar(int seccion, Direccion direccion) const;
    void Desplazar(int seccion, Direccion direccion);

    // The rows of the format as the save writes them: head, picture when named, font, then
    // each section's elements and line codes by line, column and creation, numbered 005 on.
    QList<FilaGrabada> FilasAGrabar(const QString &codigo, const QString &tipo,
                                    const QString &nombreTipo) const;
    // Replaces the format's rows with the model's, all or none (a blank code writes nothing):
    // another workstation's change of the rows read (or a format made meanwhile under a new code)
    // refuses it with the message.
    bool Grabo(const QString &codigo, const QString &tipo, const QString &nombreTipo,
               const QString &titulo);

    // The rows the test print interprets: the elements in table order, then each line's codes.
    QList<RutinasDorsel::FilaDeFormato> FilasDePrueba() const;
    // The highest line of any header element.
    int UltimaLineaCabeza() const;
    // The test print's sample values of a section: each text field's slot its description,
    // each numeric field's slot (of the items' array for the items) the element's index.
    void ValoresDeMuestra(QChar seccion, QStringList &etiquetas, QList<double> &numeros) const;

private:
    int filasDe(QChar seccion) const;

    QString m_codigoLeido;
    QHash<QString, QString> m_leidas; // the rows of that code as read, by key
};

// The formats listed by their head rows, in code order: the code and the head's text.
struct FormatoListado
{
    QString codigo;
    QString comprobante;
};
QList<FormatoListado> ListoFormatos();

// Whether any row of the format exists.
bool ExisteFormato(const QString &codigo);
// Deletes every row of the format in one transaction.
bool EliminoFormato(const QString &codigo, const QString &titulo);

// The copies that print the format: key positions 6-9 (kind, print code, sequence), ";" and
// the copy's name.
QStringList CargoCopiasComprobantes(const QString &codigo);
// The lines the preview and the test print leave between the sections for the copy whose key
// follows "SI141": the letter-A settings when they name the format, else the letter-B ones.
struct Espaciado
{
    int cabezaItems = 0; // H
    int items = 0;       // I
    int pieCabeza = 0;   // F
};
std::optional<Espaciado> EspaciadoDeCopia(const QString &copia, const QString &codigo);
// The 0-based row of the background preview on which an element lies.
int FilaEnVista(const ElementoFormato &elemento, int ultimaCabeza, const Espaciado &espaciado);

} // namespace DisenoFormato
