#pragma once

// What the legacy .xls reader program (LectorXls) writes on its standard output and
// LibroDeCalculo reads back. The .xls library runs in that program of its own so that a fault
// of the library on a damaged file ends that program and not the one that asked.
//
// The output is a sequence of records, each a one-byte kind followed by its fields; integers
// are unsigned and little-endian, a number is an IEEE double, a text is a 32-bit length and
// that many bytes of UTF-8. Only an output that ends with the end record is whole.
//
//   LectorXls <workbook>          the worksheets: Clave, or one Hoja per sheet; then Fin
//   LectorXls <workbook> <sheet>  the cells of the 0-based sheet, row by row; then Fin
//
// Cells holding nothing are not written. Every text of a sheet is written once into a table
// (Texto records, numbered from 0 as they come) and its cells name it by that number, so that
// a text many cells share is sent once.
namespace LectorXlsSalida {

enum Registro : unsigned char {
    kClave = 'P',      // the workbook is protected with a password; nothing else follows
    kHoja = 'H',       // text: the name of the next worksheet
    kLugares = 'L',    // u64: the places the sheet's rows take, from column A to each row's
                       // last cell, measured before any cell is written
    kTexto = 'T',      // text: the next entry of the text table
    kNumero = 'N',     // u32 row, u16 column, double
    kCompartido = 'S', // u32 row, u16 column, u32 entry of the text table
    kFecha = 'D',      // u32 row, u16 column, text "YYYY-MM-DD"
    kFechaHora = 'M',  // u32 row, u16 column, text "YYYY-MM-DD HH:MM:SS"
    kHora = 'O',       // u32 row, u16 column, text "HH:MM:SS"
    kFin = 'F',
};

// The exit status when the file is not a workbook the library reads, and when the sheet asked
// for cannot be read; 0 after the end record.
inline constexpr int kNoEsLibro = 2;
inline constexpr int kHojaIlegible = 3;

} // namespace LectorXlsSalida
