/*
 * Prints a voucher in the copies that its rows define, on paper, as mail text or as a list of
 * lines. Filas turns the stored rows into FilaCopia values, paginado works out the sheets of one
 * row, and imprimoCopia writes one copy to a DestinoComprobante, so the same layout serves all
 * three outputs. The Documento supplies the fields and is told of each item printed through
 * AcumuloItem; EmpiezoCopia has to come before the items of a copy are asked for, in counting as
 * in printing. Imprimo leads the whole run: paper passes repeated by Repito until the user accepts
 * them, then the mail.
 */
#include "CorridaComprobante.h"

#include "DatosGenerales.h"
#include "DestinoComprobante.h"
#include "Dialogos.h"
#include "ImpresionWindows.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselImpresion.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasFilas.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace CorridaComprobante {

namespace {

using RutinasDorsel::FormatoComprobante;
using RutinasDorsel::LineasImpresion;

// The item lines a sheet of the row holds, the lines of the last sheet kept for the carried
// totals, and the sheets the copy takes.
struct Paginado
{
    // Starts as the row's lineasItems; 0 lets the items run on with no sheet break.
    int porHoja = 0;
    // Added to porHoja when the last sheet is filled with blank lines, so the foot falls at its
    // place.
    int reservadas = 0;
    // Handed to the header fields through Hoja and reported in Resultado.
    int hojas = 1;
};

// Builds the print lines of one section of the format: "C" takes the head entries, "I" the item
// entries, and another letter the foot entries.
LineasImpresion armo(const FormatoComprobante &formato, const char *letra,
                     const QList<double> &numeros, const QStringList &textos)
{
    LineasImpresion lineas;
    QString seccion = QLatin1String(letra);
    const bool items = seccion == QLatin1String("I");
    const QStringList &entradas = seccion == QLatin1String("C") ? formato.Cabeza
                                  : items                       ? formato.Items
                                                                : formato.Pie;
    // The numbers travel in one of two lists: the second for items, the first for head and foot,
    // with the other left empty.
    RutinasDorsel::ArmoLineasImpresion(int(entradas.size()), seccion, formato, lineas,
                                       items ? QList<double>() : numeros,
                                       items ? numeros : QList<double>(), textos);
    return lineas;
}

// Counted as the copy prints them, once per row; whole blocks count a block per item.
Paginado paginado(Documento &documento, const FilaCopia &fila)
{
    Paginado p;
    p.porHoja = fila.copia.lineasItems;
    // Five items in blocks of 4 lines count as 20 lines, blank ones included. Just the number of
    // sheets is kept from the calculation: the per-sheet figure goes back to the row's own, which
    // bloque compares against, and nothing stays reserved.
    if (documento.Hojas() == Paginacion::Bloques) {
        documento.EmpiezoCopia(fila);
        RutinasDorsel::CalculoHojasImpresion(documento.CantidadItems() *
                                                 std::max(1, fila.formato.MaximoItems),
                                             p.porHoja, p.reservadas, p.hojas);
        p.porHoja = fila.copia.lineasItems;
        p.reservadas = 0;
        return p;
    }
    // These cases keep the default of one sheet, without going through the items.
    if (p.porHoja == 0 || documento.Hojas() == Paginacion::AreaFija ||
        documento.Hojas() == Paginacion::SoloCabecera)
        return p;
    documento.EmpiezoCopia(fila);
    int cuenta = 0;
    for (int i = 0; i < documento.CantidadItems(); ++i) {
        QStringList textos;
        QList<double> numeros;
        documento.CamposItem(i, textos, numeros);
        const LineasImpresion lineas = armo(fila.formato, "I", numeros, textos);
        // Counts through the same LineasItem that imprimoCopia prints from; a different rule here
        // would make "de" in the sheet text disagree with the sheets printed.
        cuenta += int(documento.LineasItem(i, lineas, fila.formato.MaximoItems).size());
    }
    RutinasDorsel::CalculoHojasImpresion(cuenta, p.porHoja, p.reservadas, p.hojas);
    return p;
}

// One copy: the header of each sheet, the items, "Transporte" at the foot of a full sheet and
// at the head of the next, the blank lines that fill the last sheet, the foot, the company's
// name when no line of the sheet printed it, and the foot's gap, as the document's pagination
// has them. False once a line could not be written. `conTexto` tells whether a line of the
// format held any text (the company's closing line is the run's own).
bool imprimoCopia(Documento &documento, DestinoComprobante &destino, const FilaCopia &fila,
                  const Paginado &p, bool *conTexto = nullptr)
{
    const FormatoComprobante &formato = fila.formato;
    const QString empresa = DatosGenerales.NombreEmpresa.trimmed();
    const bool fija = documento.Hojas() == Paginacion::AreaFija;
    const bool bloques = documento.Hojas() == Paginacion::Bloques;
    const bool soloCabecera = documento.Hojas() == Paginacion::SoloCabecera;
    // The sheet number starts at 1 and cabecera raises it after the header fields are read, so the
    // next header finds its own number.
    Hoja hoja{&fila, 1, p.hojas};
    int lineas = 0;
    // Whether a line of the current sheet already held the company's name; it decides what cierro
    // writes.
    bool conNombre = false;

    // Line numbers start at 1, in the text as in the two control lists that go with it. The name
    // and text checks come before writing, so they count even a line that then fails.
    const auto imprimo = [&](const LineasImpresion &l, int n) {
        const QString &texto = l.Lineas[std::size_t(n)];
        if (!empresa.isEmpty() && texto.contains(empresa))
            conNombre = true;
        if (conTexto != nullptr && !texto.trimmed().isEmpty())
            *conTexto = true;
        return destino.Linea(texto, l.Control[1][std::size_t(n)], l.Control[2][std::size_t(n)]);
    };
    // A count of zero or less writes nothing and succeeds; several callers subtract and rely on
    // this.
    const auto blancos = [&](int cuantos) {
        for (int i = 0; i < cuantos; ++i)
            if (!destino.Linea(QString()))
                return false;
        return true;
    };
    // Begins a sheet: the line count and the name mark start again here, so callers that print a
    // carried line must count it after this call.
    const auto cabecera = [&]() {
        lineas = 0;
        conNombre = false;
        QStringList textos;
        QList<double> numeros;
        documento.CamposCabecera(hoja, textos, numeros);
        ++hoja.numero;
        // The background goes out before the first line of the sheet.
        if (documento.ConFondo())
            destino.Fondo(formato);
        const LineasImpresion l = armo(formato, "C", numeros, textos);
        for (int n = 1; n <= formato.MaximoCabeza; ++n)
            if (!imprimo(l, n))
                return false;
        return bloques || soloCabecera || blancos(fila.copia.lineasCabecera);
    };
    // After the foot of a sheet that goes on the closing line is blank, but for a document that
    // closes every sheet with the company's name.
    const auto cierro = [&](bool continua) {
        const Cierre cierre = documento.CierreCopia();
        // Marking the name as printed makes the closing line below come out blank.
        if (continua && cierre != Cierre::EmpresaEnCadaHoja)
            conNombre = true;
        if (cierre == Cierre::EnBlanco)
            return blancos(fila.copia.lineasPie);
        // The closing line is the first of the lineasPie lines, so 3 gives it plus 2 blanks. With
        // lineasPie 0 it is still written, unless the closing is EmpresaConHueco. It bypasses
        // imprimo, so the company's name does not pass for voucher text in conTexto.
        if ((fila.copia.lineasPie > 0 || cierre != Cierre::EmpresaConHueco) &&
            !destino.Linea(conNombre ? QString() : empresa))
            return false;
        return blancos(fila.copia.lineasPie - 1);
    };
    // The foot of a sheet that goes on has no values.
    const auto pie = [&](const LineasImpresion &l, bool continua) {
        for (int n = 1; n <= formato.MaximoPie; ++n)
            if (!imprimo(l, n))
                return false;
        // Whole blocks end at the last foot line, with neither closing line nor gap.
        return bloques || cierro(continua);
    };
    // The carried line, or with whole blocks the carried block.
    const auto arrastro = [&](const LineasImpresion &arrastre) {
        for (int n = 1; n <= (bloques ? formato.MaximoItems : 1); ++n)
            if (!imprimo(arrastre, n))
                return false;
        return true;
    };
    // The item lines that carry the sheet's sums.
    const auto lineasTransporte = [&]() {
        QStringList textos;
        QList<double> numeros;
        documento.CamposTransporte(textos, numeros);
        return armo(formato, "I", numeros, textos);
    };
    // Passes from a full sheet to the next: carried line, foot without values, new header, and the
    // same carried line again. The sums are built once, before the foot, so both sheets show the
    // same figures.
    const auto transporte = [&]() {
        const LineasImpresion arrastre = lineasTransporte();
        if (!arrastro(arrastre))
            return false;
        ++lineas;
        LineasImpresion continuacion;
        // Section "T" is laid out over as many entries as the foot, with empty lists of numbers
        // and texts.
        QString seccion = QStringLiteral("T");
        RutinasDorsel::ArmoLineasImpresion(int(formato.Pie.size()), seccion, formato, continuacion,
                                           {}, {}, {});
        if (!pie(continuacion, true) || !cabecera() || !arrastro(arrastre))
            return false;
        // cabecera has set the count to 0, so the new sheet starts at 1 with the carried line
        // taken in.
        ++lineas;
        return true;
    };

    // With a fixed area the carried line stands in the area's last lines, and blank lines in
    // place of the foot.
    const auto salto = [&]() {
        const LineasImpresion arrastre = lineasTransporte();
        // Keeps the sheet length constant. With porHoja 20 and the cut at 18 lines, the carried
        // line is the 19th; the blanks then cover the 20th, the MaximoPie foot lines and the
        // lineasPie gap, which adds up to lineasPie + MaximoPie + 1.
        if (!imprimo(arrastre, 1) || !blancos(fila.copia.lineasPie - 1 + formato.MaximoPie + 2) ||
            !cabecera() || !imprimo(arrastre, 1))
            return false;
        lineas = 1;
        return true;
    };
    // With whole blocks, one item's block whatever it holds.
    const auto bloque = [&](int item, const LineasImpresion &l, const QList<double> &numeros) {
        const int largo = std::max(1, formato.MaximoItems);
        // Breaks before a block that would not fit: with porHoja 10 and blocks of 4, two blocks
        // make 8 and the third goes to the next sheet. The test on lineas lets a block longer than
        // the sheet print on a fresh one instead of carrying from an empty sheet.
        if (p.porHoja > 0 && lineas > 0 && lineas + largo > p.porHoja && !transporte())
            return false;
        for (int n = 1; n <= formato.MaximoItems; ++n)
            if (!imprimo(l, n))
                return false;
        lineas += largo;
        // Accumulated after any break, so the carried block holds the items before this one.
        documento.AcumuloItem(item, numeros);
        return true;
    };

    documento.EmpiezoCopia(fila);
    if (!cabecera())
        return false;
    // A header-only document closes right after its header; items and foot fields are not asked
    // for.
    if (soloCabecera)
        return cierro(false);
    for (int i = 0; i < documento.CantidadItems(); ++i) {
        QStringList textos;
        QList<double> numeros;
        documento.CamposItem(i, textos, numeros);
        const LineasImpresion l = armo(formato, "I", numeros, textos);
        if (bloques) {
            if (!bloque(i, l, numeros))
                return false;
            continue;
        }
        for (int n : documento.LineasItem(i, l, formato.MaximoItems)) {
            // A fixed area breaks two lines early, to leave room for the carried line, and where
            // the document allows a cut at this item. Otherwise the test is "greater than": with
            // porHoja 20, 21 lines are counted on a sheet, and a 22nd triggers transporte first.
            const bool llena =
                fija ? p.porHoja > 2 && documento.CortaHoja(i) && lineas >= p.porHoja - 2
                     : p.porHoja != 0 && lineas > p.porHoja;
            if (llena && !(fija ? salto() : transporte()))
                return false;
            if (!imprimo(l, n))
                return false;
            ++lineas;
        }
        // Done once the item's lines are out, so an item split between sheets is not yet in the
        // carried sums.
        documento.AcumuloItem(i, numeros);
    }
    QStringList textos;
    QList<double> numeros;
    // Read after the last AcumuloItem, so that the foot can show complete totals.
    documento.CamposPie(textos, numeros);
    // Fills the item area up to the foot. The difference is negative when porHoja is 0 or the
    // sheet ran over, and then no blanks are written.
    return (bloques || blancos(p.porHoja + p.reservadas - lineas)) &&
           pie(armo(formato, "P", numeros, textos), false);
}

} // namespace

// Grows the lists to at least the given number of fields, with empty texts and zeros; longer lists
// are left as they are, so existing values are kept.
void LugarParaCampos(QStringList &textos, QList<double> &numeros, qsizetype campos)
{
    if (textos.size() < campos)
        textos.resize(campos);
    if (numeros.size() < campos)
        numeros.resize(campos, 0.0);
}

// For sheet 2 of 3 gives "Hoja 2 de 3."
QString TextoHoja(int numero, int de)
{
    return QStringLiteral("Hoja %1 de %2.").arg(numero).arg(de);
}

// Fills the derived fields in place, so the list needs at least 18 entries, or 22 when PAIS is
// "U". The order matters, as later sums read earlier ones: 100 in 1, 20 in 2 and 10 in 4 give 120
// in 3 and 110 in 5. Entries 13 to 21 repeat the same sums 12 places further on.
void SubtotalesPie(QList<double> &n)
{
    n[3] = n[1] + n[2];
    n[5] = n[3] - n[4];
    n[15] = n[13] + n[14];
    n[17] = n[15] - n[16];
    if (DatosGenerales.PAIS == QLatin1String("U")) {
        n[9] = n[5] + n[7];
        n[21] = n[17] + n[19];
    }
}

// By default an item prints its non-blank lines, given by their numbers from 1; an item with no
// text takes no line on the sheet.
QList<int> Documento::LineasItem(int, const LineasImpresion &lineas, int maximo) const
{
    QList<int> numeros;
    for (int n = 1; n <= maximo; ++n)
        if (!lineas.Lineas[std::size_t(n)].trimmed().isEmpty())
            numeros << n;
    return numeros;
}

namespace {

// The single place that builds the key of the copy rows, shared by the checks made before
// numbering and by Filas.
QString claveCopias(const CopiasDocumento &c)
{
    return QStringLiteral("SI141") + c.tipo + c.formato;
}

// The listing of a row's printer; false when the user refused it.
bool abroSalida(RegistroListado &r, const QString &impresora)
{
    r.Destino = QStringLiteral("I");
    r.Impresora = impresora;
    // Cancelado is read after AbroListado, which is where the refusal shows.
    RutinasImpresion::AbroListado(r);
    return !r.Cancelado;
}

} // namespace

bool HayCopias(const CopiasDocumento &copias)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), claveCopias(copias));
    return !rst.Eof();
}

// Returns the message to show, or an empty text when the voucher may be numbered. A blank format
// passes at once, since such a code is not printed; missing rows are told apart from rows that
// give nothing for the letter, because the user has to complete different things.
QString AvisoSinCopias(const CopiasDocumento &copias, const QString &codigo,
                       const ImprimeCopia &imprime)
{
    if (copias.formato.trimmed().isEmpty())
        return {};
    const QString inicio = QStringLiteral("El código ") + codigo.trimmed() +
                           QStringLiteral(" se imprime con el formato ") + copias.formato;
    if (!HayCopias(copias))
        return inicio +
               QStringLiteral(", que no tiene copias definidas: el comprobante se numeraría y "
                              "registraría sin imprimirse.\n\nDefina sus copias en Opciones > "
                              "Comprobantes, pestaña Copias de Comprobantes, o deje el código sin "
                              "formato de impresión.");
    if (ImprimeLaLetra(copias, imprime))
        return {};
    return inicio +
           QStringLiteral(", cuyas copias no tienen cantidad de copias ni formato para "
                          "la letra ") +
           copias.letra.trimmed() +
           QStringLiteral(": el comprobante se numeraría y registraría sin imprimirse.\n\n"
                          "Complete la parte de la letra ") +
           copias.letra.trimmed() +
           QStringLiteral(" de sus copias (cantidad, formato e impresora) en Opciones > "
                          "Comprobantes, pestaña Copias de Comprobantes.");
}

// True at the first row that would produce something for the letter, so one usable copy is enough.
// The optional filter imprime can rule rows out.
bool ImprimeLaLetra(const CopiasDocumento &copias, const ImprimeCopia &imprime)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("FUNCION"), claveCopias(copias));
    for (; !rst.Eof(); rst.MoveNext()) {
        // Padded to 100 characters because the row is taken apart by position and a stored text
        // may be shorter.
        const RutinasSarvel::CopiaComprobante copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), copias.letra);
        if (copia.copias <= 0 || (imprime && !imprime(copia)))
            continue;
        // A copy that goes by mail is the voucher's, whatever it prints; a document that mails
        // nothing leaves it off paper too.
        if (copia.mail == QLatin1String("S")) {
            if (copias.mail)
                return true;
            continue;
        }
        // The first five characters are the key's family; a blank remainder means that no format
        // was chosen.
        if (copia.formato.mid(5).trimmed().isEmpty())
            continue;
        // A format that is named but has no rows would print nothing, so it does not count.
        Recordset formato;
        RutinasPemrin::AbroFilasTablas(formato, QStringLiteral("CLAVE"), copia.formato);
        if (!formato.Eof())
            return true;
    }
    return false;
}

// To be asked before the number is taken: false means that the user has seen the reason and
// nothing should be numbered.
bool NumeraConCopias(const CopiasDocumento &copias, const QString &codigo, const QString &titulo,
                     const ImprimeCopia &imprime)
{
    const QString aviso = AvisoSinCopias(copias, codigo, imprime);
    if (aviso.isEmpty())
        return true;
    Dialogos::MsgBox(aviso, Dialogos::Icono::Critico, titulo);
    return false;
}

// Gives the rows of one channel, paper or mail, in the order they are read. A document that mails
// nothing gets an empty list for mail, and its mail rows do not turn up on paper either.
std::vector<FilaCopia> Filas(const Documento &documento, bool mail)
{
    const CopiasDocumento c = documento.Copias();
    std::vector<FilaCopia> filas;
    if (mail && !c.mail)
        return filas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), claveCopias(c));
    for (; !rst.Eof(); rst.MoveNext()) {
        FilaCopia fila;
        fila.copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), c.letra);
        if ((fila.copia.mail == QLatin1String("S")) != mail)
            continue;
        // With a voucher type the stored name goes through ReemplazoNombreComprobante; if the
        // result is empty, the document's own name is used.
        fila.nombre =
            c.tipoComprobante.isEmpty()
                ? fila.copia.nombre.trimmed()
                : RutinasSarvel::ReemplazoNombreComprobante(fila.copia.nombre, c.tipoComprobante);
        if (fila.nombre.isEmpty())
            fila.nombre = c.nombre.trimmed();
        // Asked before the format is read, so Imprime can go by the row and its name but finds
        // fila.formato still empty.
        if (!documento.Imprime(fila))
            continue;
        // A row without a format letter has no format: its key alone would read the entries
        // of every format as if they were one.
        if (!fila.copia.formato.mid(5).trimmed().isEmpty())
            RutinasDorsel::LeoFormatoComprobante(fila.copia.formato, fila.formato);
        filas.push_back(std::move(fila));
    }
    return filas;
}

// Runs the same counting and printing as paper, with a vector as destination, so the lines match
// what a printer would get, including breaks and blank lines.
std::vector<LineaImpresa> LineasDeCopia(Documento &documento, const FilaCopia &fila)
{
    std::vector<LineaImpresa> lineas;
    DestinoComprobante destino(lineas);
    imprimoCopia(documento, destino, fila, paginado(documento, fila));
    return lineas;
}

// Repeats the pass until the user says it came out right. A pass that ended in another way is
// returned at once without asking, and reimpresion, which may be empty, runs before each new pass.
Final Repito(const QString &titulo, const std::function<Final()> &pasada,
             const std::function<void()> &reimpresion)
{
    for (;;) {
        const Final final = pasada();
        if (final != Final::Correcta || RutinasDorsel::PreguntoImpresionCorrecta(titulo))
            return final;
        if (reimpresion)
            reimpresion();
    }
}

void CorreoRetenido::Abro(RegistroListado &r)
{
    // Switches the listing's own mailing off and remembers whether it was on, for Cierro to decide
    // with.
    m_mail = std::exchange(r.EnviarMail, false);
}

void CorreoRetenido::Olvido()
{
    m_correos.clear();
}

void CorreoRetenido::Cierro(const RegistroListado &r)
{
    // Keeps a mail when one was asked for, the listing was not cancelled and its PDF is really on
    // disk. Folder and file name are joined as they stand, so PDFCarpeta must bring its own
    // separator.
    if (!m_mail || r.Cancelado || !r.PDFAutomatico ||
        !QFileInfo::exists(r.PDFCarpeta + r.PDFArchivo + QStringLiteral(".pdf")))
        return;
    RegistroListado correo = r;
    correo.EnviarMail = true;
    // The kept copy gives up its hold on the output; r keeps its own.
    correo.salida.reset();
    m_correos.push_back(std::move(correo));
}

SalidaRetenida::~SalidaRetenida()
{
    Cierro();
}

// Returns the open output while the printer stays the same, so consecutive rows share one listing.
// Another printer closes the first before opening its own. The pointer is valid until the next
// change of printer or Cierro, and is null when the user refused.
RegistroListado *SalidaRetenida::Abro(const QString &impresora)
{
    if (m_registro && impresora == m_impresora)
        return m_registro.get();
    Cierro();
    auto registro = std::make_unique<RegistroListado>();
    if (!abroSalida(*registro, impresora))
        return nullptr;
    // Stored after a successful opening, so a refusal leaves nothing held and the next call tries
    // again.
    m_registro = std::move(registro);
    m_impresora = impresora;
    return m_registro.get();
}

// May be called repeatedly: with nothing held it does nothing, which lets the destructor call it
// after an explicit close.
void SalidaRetenida::Cierro()
{
    if (m_registro)
        RutinasImpresion::PreparoImpresoraWindows(*m_registro, false);
    m_registro.reset();
}

namespace {

// Copies were to print and no line of text did: the rows' half for the voucher's letter gives
// no copies, or a format that prints nothing.
void avisoSinTexto(const Documento &documento)
{
    const QString letra = documento.Copias().letra.trimmed();
    Dialogos::MsgBox(
        QStringLiteral("No se imprimió ningún texto del comprobante: sus copias no dan cantidad "
                       "de copias ni un formato con datos") +
            (letra.isEmpty() ? QString() : QStringLiteral(" para la letra ") + letra) +
            QStringLiteral(".\n\nComplételas en Opciones > Comprobantes, pestaña Copias de "
                           "Comprobantes."),
        Dialogos::Icono::Exclamacion, documento.Titulo());
}

} // namespace

// One pass over the paper rows, given in filas or else read here. With retenida the output belongs
// to the caller: it is not prepared or closed here, even after a failure.
Final ImprimoPasada(Documento &documento, Resultado &resultado, SalidaRetenida *retenida,
                    const std::vector<FilaCopia> *filas)
{
    const QString titulo = documento.Titulo();
    // Whether some copy was asked of the rows themselves and none printed a line of text; a
    // party that takes no copies of a row is not a fault of the rows.
    bool escrita = false, faltante = false;
    const std::vector<FilaCopia> leidas =
        filas ? std::vector<FilaCopia>() : Filas(documento, false);
    for (const FilaCopia &fila : filas ? *filas : leidas) {
        if (!documento.AntesDeFila(fila))
            return Final::Detenida;
        // Worked out once per row and used for all its copies.
        const Paginado p = paginado(documento, fila);
        // Overwritten by each row, so the last one printed remains.
        resultado.hojas = p.hojas;
        const QString impresora = fila.copia.impresora.trimmed();
        RegistroListado propio;
        RegistroListado *abierto = retenida                        ? retenida->Abro(impresora)
                                   : abroSalida(propio, impresora) ? &propio
                                                                   : nullptr;
        // A refused printer ends the whole pass; the rows after it are not tried.
        if (!abierto)
            return Final::SinSalida;
        RegistroListado &r = *abierto;
        if (!retenida)
            documento.PreparoSalida(fila, r);
        DestinoComprobante destino(r);
        const int veces = documento.VecesPorCopia(fila);
        const int copias = documento.CopiasDeFila(fila);
        bool impresa = true, conTexto = false;
        for (int vez = 0; impresa && vez < veces; ++vez)
            for (int n = 0; impresa && n < copias; ++n) {
                const Sistema::RelojDeArena reloj;
                RutinasDorsel::AvisoColocarFormulario(fila.copia.continuo, fila.nombre,
                                                      documento.AvisoFormulario(fila), titulo, r);
                impresa = imprimoCopia(documento, destino, fila, p, &conTexto);
            }
        // Stays true once something was written, through later rows and through later passes that
        // share the same Resultado.
        resultado.enPapel = resultado.enPapel || destino.Escribio();
        escrita = escrita || conTexto;
        // A row with 0 copies is missing, and so is one that was to print but gave no text. With
        // veces 0 and 2 copies it is not, since the document itself asked for none.
        faltante = faltante || copias <= 0 || (veces > 0 && !conTexto);
        // The output is closed even after a failure, so that no port or document is left open.
        if (!retenida) {
            RutinasImpresion::PreparoImpresoraWindows(r, false);
            documento.CierroSalida(fila, r);
        }
        if (!impresa)
            return Final::Cortada;
    }
    // One row with text is enough to avoid the warning, and an empty list of rows ends as
    // Correcta.
    if (!escrita && faltante) {
        avisoSinTexto(documento);
        return Final::SinTexto;
    }
    return Final::Correcta;
}

Resultado ImprimoEnPapel(Documento &documento)
{
    // Shared by all passes, so the reprint count and enPapel add up over the run, while final
    // comes from the last pass.
    Resultado resultado;
    resultado.final = Repito(
        documento.Titulo(), [&]() { return ImprimoPasada(documento, resultado); },
        [&]() {
            ++resultado.reimpresiones;
            documento.Reimpresion();
        });
    return resultado;
}

// Sends one message per copy, each laid out anew as text lines; blank recipients send nothing.
void EnvioPorMail(Documento &documento, const QString &destinatarios)
{
    const QString destino = destinatarios.trimmed();
    if (destino.isEmpty())
        return;
    for (const FilaCopia &fila : Filas(documento, true)) {
        const Paginado p = paginado(documento, fila);
        for (int n = 0; n < documento.CopiasDeFila(fila); ++n) {
            const Sistema::RelojDeArena reloj;
            QStringList lineas;
            DestinoComprobante salida(lineas);
            imprimoCopia(documento, salida, fila, p);
            RutinasDorsel::EnvioComprobanteMail(destino, fila.nombre, lineas);
        }
    }
}

Resultado Imprimo(Documento &documento, const QString &destinatarios)
{
    const Resultado resultado = ImprimoEnPapel(documento);
    // The mail depends on the printer having been opened, not on the paper coming out whole:
    // Cortada, Detenida and SinTexto still send it, and SinSalida alone holds it back.
    if (resultado.final != Final::SinSalida)
        EnvioPorMail(documento, destinatarios);
    return resultado;
}

} // namespace CorridaComprobante
