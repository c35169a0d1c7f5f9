#pragma once

#include "DestinoComprobante.h"
#include "RutinasDorselFormatos.h"
#include "TablasBusquedas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct RegistroListado;

// The one print run of every voucher printed through the formats its users design. A document
// says which copy rows of the code table it prints, where each row's output goes and what each
// field of its header, items and foot holds; the run reads the rows and their formats, opens
// each row's output (printer, PDF, raw port, spool, or the lines of a mail), prints the copies,
// breaks the items into sheets with the carried totals ("Transporte") between them, closes each
// copy with the company's name when no line printed it, and prints everything again while the
// user says the printing was wrong.
namespace CorridaComprobante {

// A copy row of the document's code as the run prints it.
struct FilaCopia
{
    RutinasSarvel::CopiaComprobante copia;
    QString nombre;
    RutinasDorsel::FormatoComprobante formato;

    bool Valorizada() const { return copia.valorizada == QLatin1String("S"); }
};

// The rows a document prints: "SI141" + tipo + formato, read for the voucher's letter (a "B"
// voucher reads the second half of each row). A row's name "#DC#" is the name of the voucher
// kind `tipoComprobante` (a document without one keeps the name as it stands); an empty one is
// `nombre`. The rows marked for mail go by mail and not to paper, but for a document that mails
// nothing (`mail` false), which prints them all.
struct CopiasDocumento
{
    QString tipo;
    QString formato;
    QString letra;
    QString tipoComprobante;
    QString nombre;
    bool mail = true;
};

// The sheet of the copy being printed.
struct Hoja
{
    const FilaCopia *fila = nullptr;
    int numero = 1;
    int de = 1;
};

// "Hoja n de m."
QString TextoHoja(int numero, int de);

// The subtotals of a voucher's foot in both currencies: numbers 3 (1 + 2), 5 (3 - 4), 15 (13 + 14)
// and 17 (15 - 16); in Uruguay also 9 (5 + 7) and 21 (17 + 19).
void SubtotalesPie(QList<double> &n);

// The run hands a section's field lists empty: a document makes room for its `campos` slots.
void LugarParaCampos(QStringList &textos, QList<double> &numeros, qsizetype campos);

// How a copy's items break into sheets.
enum class Paginacion {
    // The sheets are counted first, for "Hoja n de m.": a sheet is full once its item lines
    // pass the row's, less the two that every sheet but the first keeps for the carried line
    // when the items need more than one; between sheets the carried line, the foot of a sheet
    // that goes on, the next header and the carried line again; the last sheet's item area is
    // filled with blank lines before the foot.
    Contada,
    // A sheet is full once its item lines reach the row's less two (a row of two lines or
    // fewer holds every item); between sheets the carried line, blank lines in place of the
    // foot and its gap, the next header and the carried line again; the item area is filled
    // with blank lines before the foot.
    AreaFija,
    // Every item prints its whole block of lines, blank ones too, and a sheet is full when the
    // next block would pass the row's item lines (none when the row gives none); between sheets
    // the carried block, the foot of a sheet that goes on and the next header with the carried
    // block again. The row's header and foot gaps, the fill and the closing line are not
    // printed.
    Bloques,
    // A sheet of the header alone, one per copy: no header gap, item area or foot; the closing
    // line and the foot gap follow the header.
    SoloCabecera,
};

// The line that closes a copy after its foot.
enum class Cierre {
    // The company's name when no line of the sheet printed it, blank otherwise, and blank after
    // the foot of a sheet that goes on; then the rest of the row's foot gap.
    Empresa,
    // The same, the sheets that go on too.
    EmpresaEnCadaHoja,
    // The same, but a row without a foot gap closes with nothing.
    EmpresaConHueco,
    // The row's foot gap, blank.
    EnBlanco,
};

// What a document gives the run. The field slots a section fills are element n of its texts and
// numbers (an element the lists do not reach prints blanks).
class Documento
{
public:
    virtual ~Documento() = default;

    virtual CopiasDocumento Copias() const = 0;
    // Whether a row read prints at all (on paper and by mail).
    virtual bool Imprime(const FilaCopia &) const { return true; }
    // The title of the prompts.
    virtual QString Titulo() const = 0;

    // Before the output of a row on paper opens; false stops the printing there (the document
    // has told the user why).
    virtual bool AntesDeFila(const FilaCopia &) { return true; }
    // The row's output once open: the mail data and the PDF's name by the document's rule.
    virtual void PreparoSalida(const FilaCopia &, RegistroListado &) {}
    // The row's output once closed (its PDF written).
    virtual void CierroSalida(const FilaCopia &, RegistroListado &) {}
    // How many times each copy of the row prints on paper (the party's copies), before the
    // row's own count.
    virtual int VecesPorCopia(const FilaCopia &) const { return 1; }
    // The row's own count of copies.
    virtual int CopiasDeFila(const FilaCopia &fila) const { return fila.copia.copias; }
    // What follows the copy's name in "Coloque el formulario".
    virtual QString AvisoFormulario(const FilaCopia &) const { return {}; }

    // How the copy's items break into sheets.
    virtual Paginacion Hojas() const { return Paginacion::Contada; }
    // Whether the format's background picture goes under each sheet on a printer that draws
    // pages.
    virtual bool ConFondo() const { return true; }

    // A copy starts: the sums its items gather start again.
    virtual void EmpiezoCopia(const FilaCopia &fila) = 0;
    virtual void CamposCabecera(const Hoja &hoja, QStringList &textos, QList<double> &numeros) = 0;
    // Asked before each item: the count may grow with what the items filled so far.
    virtual int CantidadItems() const = 0;
    virtual void CamposItem(int item, QStringList &textos, QList<double> &numeros) = 0;
    // The lines of an item that print: by default those of 1 to `maximo` that are not blank.
    virtual QList<int> LineasItem(int item, const RutinasDorsel::LineasImpresion &lineas,
                                  int maximo) const;
    // Whether the item's lines may open a new sheet (with Paginacion::AreaFija); those that may
    // not follow the area, however full.
    virtual bool CortaHoja(int /*item*/) const { return true; }
    // The item printed joins the copy's sums.
    virtual void AcumuloItem(int /*item*/, const QList<double> & /*numeros*/) {}
    // The line that carries the sums of a full sheet to the next one.
    virtual void CamposTransporte(QStringList & /*textos*/, QList<double> & /*numeros*/) {}
    virtual void CamposPie(QStringList &textos, QList<double> &numeros) = 0;
    // What the line after the foot holds.
    virtual Cierre CierreCopia() const { return Cierre::Empresa; }

    // The user said the printing was wrong: everything prints again.
    virtual void Reimpresion() {}
};

// A document of its header alone on each copy, with no items or foot (the payment documents of
// instalments): it gives its copy rows and its header's fields.
class DocumentoDeCabecera : public Documento
{
public:
    Paginacion Hojas() const final { return Paginacion::SoloCabecera; }
    void EmpiezoCopia(const FilaCopia &) override {}
    int CantidadItems() const final { return 0; }
    void CamposItem(int, QStringList &, QList<double> &) final {}
    void CamposPie(QStringList &, QList<double> &) final {}
};

// How the paper ended.
enum class Final {
    Correcta,  // the user said the printing was right
    SinSalida, // a row's output did not open: nothing after it printed
    Cortada,   // a line could not be written (the output was cancelled while printing)
    Detenida,  // the document stopped it before a row (a number it needed was not given)
    // Copies were to print and not one line of text reached the paper: the rows give no
    // copies or a format with nothing for the voucher's letter. The user was told, and not
    // asked whether the printing was right.
    SinTexto,
};

struct Resultado
{
    Final final = Final::Correcta;
    bool enPapel = false; // a line of text reached the paper
    int hojas = 1;        // the sheets of the last row printed
    int reimpresiones = 0;
};

// Prints once by `pasada`, and again while the pass ends right and the user answers No to
// "Impresión Correcta ?" (titled `titulo`), with `reimpresion` told before each new pass; what
// ended the last pass. A print laid out by its own rule (a letter of fixed lines on the output
// chosen for it) repeats through this as the rows of a document do.
Final Repito(const QString &titulo, const std::function<Final()> &pasada,
             const std::function<void()> &reimpresion = {});

// The mail of the outputs of a document that may not stand yet (an order whose posting may
// fail must not have told anyone): each output's own mail is turned off as it opens, and the
// PDF it wrote is kept with its record, for the caller to mail once the document stands.
class CorreoRetenido final
{
public:
    explicit CorreoRetenido(std::vector<RegistroListado> &correos) : m_correos(correos) {}

    // The output just opened.
    void Abro(RegistroListado &r);
    // The output closed: its PDF, when it wrote one without asking, is kept.
    void Cierro(const RegistroListado &r);
    // The pass is printed again: what the last one kept is not mailed.
    void Olvido();

private:
    std::vector<RegistroListado> &m_correos;
    bool m_mail = false;
};

// An output opened before a document prints and kept across its passes, for a run that must
// know its printer is there before it writes anything (a printer the user refuses then leaves
// nothing done). Each row printed through it on the printer it holds goes on it rather than on
// an output of its own; a row on another printer closes it and opens that one. The run neither
// prepares nor closes a held output (no `PreparoSalida`, `CierroSalida`): the holder closes it
// when it chooses, or with itself.
class SalidaRetenida final
{
public:
    SalidaRetenida() = default;
    ~SalidaRetenida();
    SalidaRetenida(const SalidaRetenida &) = delete;
    SalidaRetenida &operator=(const SalidaRetenida &) = delete;

    // The output on the printer given, the one held when it is open there already; none when
    // the user refused it (nothing is held then).
    RegistroListado *Abro(const QString &impresora);
    void Cierro();

private:
    std::unique_ptr<RegistroListado> m_registro;
    QString m_impresora;
};

// The rows of the document on paper, or those that go by mail, with their formats read.
std::vector<FilaCopia> Filas(const Documento &documento, bool mail);

// Whether the copies' key of a document holds any row, on paper or by mail.
bool HayCopias(const CopiasDocumento &copias);

// Which copy rows a document prints at all, as its `Documento::Imprime` chooses them; none
// given: every row.
using ImprimeCopia = std::function<bool(const RutinasSarvel::CopiaComprobante &copia)>;

// What refuses, before it takes a number, a voucher of the code whose print format has no copy
// rows, or whose rows print nothing for the voucher's letter (no copies or no format in the
// half of the rows that letter reads): it would be numbered and stored with nothing printed.
// Empty when the code has copies that print, or no format at all (a code that prints nothing
// by design).
QString AvisoSinCopias(const CopiasDocumento &copias, const QString &codigo,
                       const ImprimeCopia &imprime = {});
// That rule kept by a document about to take a number: the refusal told under `titulo`
// (critical icon); false when the document must stop there.
bool NumeraConCopias(const CopiasDocumento &copias, const QString &codigo, const QString &titulo,
                     const ImprimeCopia &imprime = {});
// Whether a copy row of the document that it prints prints for its letter: some copies by mail
// (for a document that mails its copies: one that mails nothing neither mails nor prints a row
// marked for mail), or some copies of a format that holds entries.
bool ImprimeLaLetra(const CopiasDocumento &copias, const ImprimeCopia &imprime = {});

// The lines of one copy of a row, as a direct printer takes them.
std::vector<LineaImpresa> LineasDeCopia(Documento &documento, const FilaCopia &fila);

// Every row on paper once, with no question after it; `resultado` gathers what reached the
// paper and the sheets of the last row. A print of several documents that the user confirms
// together repeats its passes through `Repito`. With `retenida` each row goes on the output it
// holds (opened there when the row asks another printer) and stays open after it. With `filas`
// the rows are those, read by the caller once (`Filas(documento, false)`) for the documents
// of a run that prints the same rows for each, instead of read again for this one.
Final ImprimoPasada(Documento &documento, Resultado &resultado, SalidaRetenida *retenida = nullptr,
                    const std::vector<FilaCopia> *filas = nullptr);

// Every row on paper, and again after each "No" to "Impresión Correcta ?".
Resultado ImprimoEnPapel(Documento &documento);

// Each copy of the rows marked for mail, as a mail of its lines to the recipients (joined by
// ";"); none when there are none.
void EnvioPorMail(Documento &documento, const QString &destinatarios);

// The paper, then the mail unless the output failed.
Resultado Imprimo(Documento &documento, const QString &destinatarios);

} // namespace CorridaComprobante
