#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct RegistroListado;

// One destination of a listing, behind the engine's calls: the screen pages, a text or
// delimited file, a workbook, a word-processor document, a printer document or a printer's
// port. Errors come back as the text the engine shows (number, two line breaks, description).
class SalidaListado
{
public:
    virtual ~SalidaListado() = default;

    // A page that is output begins.
    virtual std::optional<QString> EmpiezoPagina(RegistroListado &r) = 0;
    // Outputs the record's line (or the cells, for the destinations that take cells).
    virtual std::optional<QString> EscriboLinea(RegistroListado &r) = 0;
    // Control codes written without a line end (a printer's port).
    virtual std::optional<QString> EscriboCodigos(const QString &) { return std::nullopt; }
    // Whether the destination takes cells: a line of blank cells is then no line.
    virtual bool TomaCeldas() const { return false; }
    // The page ends (a printer starts a new sheet).
    virtual void TerminoPagina(RegistroListado &) {}
    // Ends the destination: kept (shown, opened or saved) unless `descarto`. Errors are
    // ignored.
    virtual void Cierro(RegistroListado &r, bool descarto) = 0;
};

// A failed step of a workbook: the number and description that its writer gives, and where it
// failed (the workbook library, or the file a workbook goes to).
struct FalloPlanilla
{
    int numero = 0;
    QString descripcion;
    QString origen;
};
// What follows a failed step of a workbook: the step again, the next one without it, or the end.
enum class TrasFallo { Reintento, Sigo, Termino };
using RespuestaFallo = std::function<TrasFallo(const FalloPlanilla &)>;

// The destinations by letter ("P", "A", "C", "R", "T", "E", "W"); the printers are made by
// the printer preparation.
std::shared_ptr<SalidaListado> CreoSalidaPantalla();
std::shared_ptr<SalidaListado> CreoSalidaArchivo(const QString &destino);
// A workbook; with `columnasRecuadradas` its first line is the headings, bold white on blue,
// and the table of that many columns is framed by a medium border. A table sent to a
// spreadsheet by a window gives `alFallar`, which is asked at every failed step (a cell written,
// the workbook's file, the copy kept for the user) whether to try it again, go on without it or
// end: a line that ends answers its error, and a workbook that ends is not kept. Without it a
// failed cell ends its line with the error, and only a copy that could not be saved under the
// name chosen is told. Nothing when the workbook cannot be made; `fallo` then says why.
// A listing's text cells are written trimmed; a table whose cells are the texts as stored (a
// grid's rows) asks for them `ComoEstan`.
enum class TextosPlanilla { Recortados, ComoEstan };
std::shared_ptr<SalidaListado>
CreoSalidaPlanilla(qsizetype columnasRecuadradas = 0, RespuestaFallo alFallar = {},
                   FalloPlanilla *fallo = nullptr,
                   TextosPlanilla textos = TextosPlanilla::Recortados);
// A workbook kept under `ruta` as it closes, neither asked for nor opened: a file a window sends
// on. A failed step is answered by `alFallar` as above; nothing when the workbook cannot be
// made (`fallo` says why).
std::shared_ptr<SalidaListado> CreoPlanillaEnArchivo(const QString &ruta, RespuestaFallo alFallar,
                                                     FalloPlanilla *fallo = nullptr);
std::shared_ptr<SalidaListado> CreoSalidaDocumento();

namespace RutinasImpresion {
// As UltimaCeldaOcupada; for a workbook a cell marked "$" counts even when its text is blank:
// the listing asks for that cell, and so for its row, which lets it leave a blank row.
qsizetype UltimaCeldaOcupada(bool conTextosEnBlanco);
} // namespace RutinasImpresion
// The screen viewer reads the page written last: its file is closed first.
void CierroPaginaPantalla(SalidaListado *salida);

// A value of a delimited file, wrapped in double quotes (its own doubled) when it holds the
// separator, a double quote or a line break.
QString Entrecomillo(const QString &texto, const QString &separador);
// The list separator of delimited files under the regional settings in force now: ";" where
// the decimal mark is ",", else ",".
QString SeparadorListaActual();

// Text that stands for a failed step: "Error Nº: " + number + two line breaks + description.
QString TextoError(int numero, const QString &descripcion);

// The path with the suffix of its last component replaced by `extension` (given without the
// point); dots in the folders are left alone.
QString ConExtension(const QString &ruta, const QString &extension);

// Opens the file with the desktop's program for it (xdg-open) and does not wait; when the desktop
// has none, or says it could not open it, the user is told, with the file's place.
void AbroConEscritorio(const QString &archivo);
