#pragma once

#include <QString>

// The rows of a voucher print format in the coded table: key "SI641" + format code + group
// ("A" head, "B" settings, "C" header, "I" items, "P" foot) + three-digit sequence, and the
// 100 positions of each row's FUNCION. Every writer and reader of these rows packs and unpacks
// them here.
namespace FilaFormato {

inline constexpr int kLargo = 100;
inline constexpr int kColumnas = 132;
inline constexpr int kColumnaInicio = 0; // the line's start font code
inline constexpr int kColumnaFin = 999;  // the line's end font code
inline constexpr int kLargoPrefijo = 15;
inline constexpr int kLargoTexto = 89; // positions 12 to 100

QString Prefijo(const QString &formato);
QString Clave(const QString &formato, QChar grupo, int secuencia);

// The lines of a section: 60 for the header and the foot, 20 for the items.
int LineasDe(QChar seccion);
// The line a row's first character names within that many lines; 0 when it names none.
int LineaDe(QChar caracter, int lineas);
// The character of a line from 1 to 60; a blank for any other.
QChar CaracterDe(int linea);

// An element row (field, literal or line font code) as its positions hold it.
struct Elemento
{
    int linea = 0;    // 0 when the first character is outside the section's alphabet
    int columna = -1; // -1 when positions 2-4 are not a number
    QString codigo;   // "A48", "N01", "L" or "LN"; for a literal, position 6 is `transporte`
    QChar transporte = u'N';
    int longitud = 0; // 0 when positions 8-9 are not a number
    QChar decimales = u' ';
    QChar marca = u'N'; // alignment "I"/"D" of a text field, else a "S"/"N" flag
    QString texto;      // positions 12 on, trailing blanks removed

    bool esInicioOFin() const { return columna == kColumnaInicio || columna == kColumnaFin; }
    // "L" at position 5 is a literal, "LN" at columns 000 and 999 a font code.
    bool esLiteral() const { return codigo.startsWith(u'L') && !esInicioOFin(); }
};

// The row's FUNCION, without trailing blanks; texts longer than their positions are cut.
QString Armo(const Elemento &elemento);
// The row as stored in a section of that many lines; a shorter FUNCION reads as blank-padded.
Elemento Desarmo(const QString &funcion, int lineas);

// What the print-time reader passes on for an element row: its first 11 positions and its
// text, the prefix of a field, a literal cut to its length (its first character repeated with
// the repetition flag) or a font code; the text empty when blank.
QString EntradaImpresion(const QString &funcion);

// The head row "A000": the voucher kind and its name.
QString FuncionCabeza(const QString &tipo, const QString &nombre);

// The background picture row "B000". A picture in the company folder is stored without it
// (compared without regard to case); a stored name that holds no folder separator is read
// from the company folder.
struct Fondo
{
    QString imagen;
    int x = 0;
    int y = 0;
};
QString FuncionFondo(const Fondo &fondo, const QString &carpetaEmpresa);
Fondo DesarmoFondo(const QString &funcion, const QString &carpetaEmpresa);

// The designer's font row "B010".
struct Letra
{
    QString nombre;
    bool negrita = false;
    double puntos = 0;
};
QString FuncionLetra(const Letra &letra);
// Blank name and zero size leave the given font's values.
Letra DesarmoLetra(const QString &funcion, Letra letra);

} // namespace FilaFormato
