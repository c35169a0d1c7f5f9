#pragma once

#include <QString>

#include <array>
#include <vector>

struct RegistroListado;

// The printer destination: a printer document on an installed printer (or the program's PDF
// printer), or the bytes of a printer driven through its port.
namespace RutinasImpresion {

// True begins the document (or opens the port), false ends it (and for an automatic PDF
// tests the file and mails it). Cancelado tells that the user gave up or that no PDF came out.
void PreparoImpresoraWindows(RegistroListado &r, bool inicio);

// Ends a Windows printer's document without keeping it, for a listing its caller discarded: a
// PDF printer leaves no file (nor opens or mails one), an installed printer prints nothing.
void DescartoImpresoraWindows(RegistroListado &r);

// The lines that fit a page of the printer document: by the height of "A" in the current font,
// or with a fixed-pitch page by its lines per inch (6 when blank). 0 without a document.
qint16 LineasPorPagina(RegistroListado &r);

// A font ("Courier New SIZE:12") or the letters N normal, C compressed, B bold, U bold off;
// Windows kind only, errors ignored.
void CambioFuenteImpresora(RegistroListado &r, const QString &especificacion);

// The text a framed field leaves for the caller's line.
extern QString LineaConAtributos;
// Mode "C" frames the line of `indice` with its start attributes (row 1 of `atributos`), "F"
// undoes them with the end attributes (row 2) and empties the index.
void AplicoAtributosCampo(const QString &modo, RegistroListado &r,
                          std::vector<std::array<QString, 2>> &atributos, int indice,
                          std::vector<QString> &lineas);

// Prints a format's line framed by its control strings (before and after it); false when the
// output failed and the listing was cancelled.
bool ImprimoLineaFormato(RegistroListado &r, const QString &texto, const QString &inicio,
                         const QString &fin);

// Paints the picture under the page at x, y (twips); the page's lines are then placed
// character by character. A missing or unreadable picture does nothing.
void ImprimoImagenFondo(RegistroListado &r, const QString &archivo, int x, int y);

// Mails the PDF file just produced to the document's and the configured recipients.
void EnvioMailPDF(RegistroListado &r);

// The text of a code text: groups of three digits, each the code of one character (0-255).
QString DecodificoCodigos(const QString &codigos);

// The bytes a direct printer receives for a text: control codes (0-31, 127, 128-159) as they
// are, everything else in Windows-1252.
QByteArray BytesParaPuerto(const QString &texto);

} // namespace RutinasImpresion
