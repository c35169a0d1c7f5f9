#pragma once

#include <QString>

#include <array>
#include <optional>

// A logical printer as one record: its four definition rows in the coded table ("LPTS1" + the
// code in two characters + the row digit, FUNCION of 100 characters) and what this workstation
// keeps of it, each value taken from the workstation first and from its row position when the
// workstation holds none. The listing engine and the printers window read it through here
// alone, and the window saves it through here.
struct DefinicionImpresora
{
    QString codigo; // as typed, two characters at most
    QString tipo;   // "W" Windows, "D" direct, "F" fiscal
    QString descripcion;

    // Windows.
    QString dispositivo;
    QString driver;
    QString forma = QStringLiteral("M"); // "M" device fonts, "T" TrueType
    QString orientacion;                 // "P", "L"
    QString saltoRenglon;                // "6", "8"
    QString hoja;                        // three digits
    QString alimentacion;                // three digits
    QString fuenteComprimida;
    QString fuenteNormal;
    QString tamanoNormal; // "10", "10.50"
    QString tamanoComprimida;
    // Windows and direct.
    QString carro; // "A", "L"
    QString lineas;
    QString puerto;
    // Direct: the control sequences as runs of three-digit codes ("027015").
    QString saltoAutomatico; // "S", "N"
    QString reducidaOn;
    QString reducidaOff;
    QString resaltadaOn;
    QString resaltadaOff;
    QString salto18;
    QString salto16;
    // Fiscal.
    QString marca;
    QString modelo;
    QString puntoVenta;
    QString recuadro; // "0", "1"
    QString comprobante;
    QString cpi;
    QString leyenda;
    QString lineaLeyenda;
    QString letrasLeyenda; // "AC", "B", "ACB"
    // The PDF printer's files and mail.
    bool pdfAutomatico = false;
    bool enviarMail = false;
    bool usarServicioPDF = false;
    QString para;
    QString conCopia;
    QString conCopiaOculta;
    QString asunto;
    QString texto;
    QString pdfCarpeta;

    // Enabled at this workstation: its marker, which holds the description shown here.
    bool habilitada = false;
    QString marcador;

    // The rows as read ("" for a row that is missing), which a save rewrites in place.
    std::array<QString, 4> filas;
};

namespace RutinasImpresion {

// The key of a definition row: a one-character code is followed by a blank.
QString ClaveImpresora(const QString &codigo, int digito);
// The kind letter of a kind digit ("9", "1", "5"), and back; "" for others.
QString TipoDeDigito(const QString &digito);
QString DigitoDeTipo(const QString &tipo);

// The printer's definition; nothing when it has no row 0.
std::optional<DefinicionImpresora> LeoDefinicionImpresora(const QString &codigo);

// The row text the definition writes over what the row held (kept positions stay).
QString ArmoFilaImpresora(const DefinicionImpresora &d, int digito, const QString &actual);

// Saves the definition: a new printer inserts its four rows, an existing one rewrites the rows
// it has (a missing row is not made again); all rows or none, in one transaction. Only then
// are this workstation's values replaced: removed, and written again when `habilitar`. False
// when a row could not be written (the database layer has said why); nothing is changed then.
bool GraboDefinicionImpresora(const DefinicionImpresora &d, bool nueva, bool habilitar);

// Removes every row of the printer and this workstation's values of it.
bool EliminoImpresora(const QString &codigo);

} // namespace RutinasImpresion
