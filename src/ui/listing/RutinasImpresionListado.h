#pragma once

struct RegistroListado;

// The listing engine: every listing and printed document opens, writes its pages and lines
// and closes through these calls on its own record. Outcomes are in Cancelado, CodigoConsulta
// and the record's counters.
namespace RutinasImpresion {

// Resets the record and prepares the destination; for the printer, loads the logical printer
// with the workstation's settings and begins the document or opens the port.
void AbroListado(RegistroListado &r);
// Starts a page: page counter, page file, page-start codes, the date/time/user line.
void ImprimoEncabezado(RegistroListado &r);
// Outputs Linea (or CeldasListado for the spreadsheet and delimited files) and counts it.
void ImprimoLinea(RegistroListado &r);
// Ends the page (shows it on the screen with "Parar por cada hoja").
void CierroPagina(RegistroListado &r);
// Ends the listing: shows, opens, saves or discards ("FIN" in CodigoConsulta) what it made.
void CierroListado(RegistroListado &r);
// Shows the screen pages in the screen viewer.
void MuestroPaginaPantalla(RegistroListado &r);

// The last cell of CeldasListado that is not blank (0 for none).
qsizetype UltimaCeldaOcupada();
// Whether the open output writes the cells of each line (a workbook, a delimited file): for
// any other a listing need not fill them.
bool TomaCeldas(const RegistroListado &r);

// While one lives, a printer that the listings open again and again (a run that prints each of
// its vouchers as it goes) is read once: its definition and the workstation's settings of it as
// the first opening of its code found them enabled, and the devices found installed. A printer
// that was not enabled, defined or installed is read again at the next opening. The next run
// reads everything anew, so that a change of the settings between runs is seen. Scopes nest:
// the outermost holds the printers.
class ImpresorasDeLaCorrida final
{
public:
    ImpresorasDeLaCorrida();
    ~ImpresorasDeLaCorrida();
    ImpresorasDeLaCorrida(const ImpresorasDeLaCorrida &) = delete;
    ImpresorasDeLaCorrida &operator=(const ImpresorasDeLaCorrida &) = delete;

private:
    bool m_propia = false;
};

} // namespace RutinasImpresion
