#pragma once

#include <QString>

#include <functional>

struct RegistroListado;

// What the fixed-width printouts of the funds windows share on the listing engine: the page
// length, the page begun, the lines of one attempt with its page feeds, and the output chosen
// once and printed again while the user says it did not come out right.
namespace HojasFondos {

// The printer's lines per page, 72 when it does not say.
int LargoPagina(const RegistroListado &r);

// A page the printer refused to begin (it has said why) ends the attempt.
bool EmpiezoPagina(RegistroListado &r);

// The output of one attempt: each line printed, stopping at the first failure of a direct
// printer; page feeds as blank lines there and as a new page on a page printer (taken before
// the next line, so that no empty page ends the job).
class Salida
{
public:
    explicit Salida(RegistroListado &r) : m_r(r) {}

    bool linea(const QString &texto);
    bool blancos(int n);
    bool saltoPagina(int lineas);
    bool fallo() const { return m_fallo; }

private:
    RegistroListado &m_r;
    bool m_paginaPendiente = false;
    bool m_fallo = false;
};

// The output-options dialog without its sheet options (the printer proposed), then one attempt
// after another on the destination chosen, each on a listing opened afresh with one font and
// every sheet, until the user answers Yes to "Impresión correcta ?". `imprimo` prints one whole
// attempt and answers false when the output failed (the printing stops there); nothing happens
// when the dialog is not accepted or the listing cannot be opened.
void ImprimoHastaQueSeaCorrecta(const QString &titulo,
                                const std::function<bool(RegistroListado &)> &imprimo);

} // namespace HojasFondos
