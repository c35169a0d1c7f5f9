/*
 * Reads a cheque layout from fixed-width text rows into elements on a character sheet, and writes
 * it back. Cargo walks the slot table kRanuras to build Elementos, which CreaCampo, EliminoCampo
 * and Desplazar then change; FilasAGrabar fills the same slots from the elements, and Grabo stores
 * the result. m_filas and m_codigoLeido remember what was last read or stored, so positions that
 * no slot covers are carried into the new rows and Grabo can hand over the old rows beside them.
 * Positions in rows count from 1, and Elementos[0] is a placeholder, so that index 0 can mean
 * none.
 */
#include "ModeloCheque.h"

#include "GrabacionFilas.h"
#include "Recordset.h"
#include "RutinasDorselCamposFormato.h"
#include "TablasFilas.h"

namespace DisenoCheque {

using DisenoFormato::ElementoFormato;

namespace {

constexpr int kAnchoLiteral = 20;
constexpr int kDesdePagoEnCuatro = 61;    // row 00: the payment year printed with four digits
constexpr int kDesdeEmisionEnCuatro = 62; // row 00: the issue year printed with four digits
constexpr int kNoALaOrden = 60;           // row 02: "No a la Orden" printed
constexpr int kDescripcion = 76;          // row 00, 25 characters

// A field's fixed place in the rows: its column in row 00, its line in row 01 and, for five
// fields, its width in row 01; `ancho` is the width of the others, or the one a stored 0
// reads as.
struct Ranura
{
    const char *codigo;
    int columna;
    int linea;
    int posicionAncho;
    int ancho;
};

// The order matters twice. The six L entries must stay together, in the order of their texts,
// because FilasAGrabar reaches them by index from kPrimerLiteral; and Cargo creates the elements
// in this order, so each is checked for overlap against those before it.
constexpr Ranura kRanuras[] = {
    {"N01", 1, 1, 31, 1},   {"A02", 4, 3, 0, 2},    {"A03", 40, 3, 0, 9},    {"A04", 43, 3, 0, 2},
    {"A00", 7, 5, 0, 50},   {"A12", 10, 7, 33, 40}, {"A13", 13, 9, 35, 40},  {"A14", 16, 11, 0, 11},
    {"A15", 19, 13, 0, 40}, {"L", 22, 15, 0, 20},   {"L", 25, 17, 0, 20},    {"L", 28, 19, 0, 20},
    {"L", 31, 21, 0, 20},   {"L", 34, 23, 0, 20},   {"L", 37, 25, 0, 20},    {"A07", 51, 27, 0, 2},
    {"A08", 54, 27, 0, 9},  {"A09", 57, 27, 0, 2},  {"A01", 46, 50, 53, 30}, {"N02", 64, 38, 41, 1},
    {"A06", 68, 44, 0, 6},  {"A11", 72, 47, 0, 6},
};
constexpr int kPrimerLiteral = 9; // index of literal 1 in kRanuras

// L gives nullptr because six slots share it and only the literal's number tells them apart. A
// code without a slot, such as A16, gives nullptr too.
const Ranura *ranuraDe(const QString &codigo)
{
    // The four-digit years share the slot of the two-digit ones.
    const QString propio = codigo == QLatin1String("A05")   ? QStringLiteral("A04")
                           : codigo == QLatin1String("A10") ? QStringLiteral("A09")
                                                            : codigo;
    for (const Ranura &r : kRanuras)
        if (propio == QLatin1String(r.codigo) && propio != QLatin1String("L"))
            return &r;
    return nullptr;
}

// The number a slot holds: blanks or anything that is no number read as 0.
int leo(const QString &fila, int posicion, int ancho)
{
    bool ok = false;
    const int valor = fila.mid(posicion - 1, ancho).trimmed().toInt(&ok);
    return ok ? valor : 0;
}

// Overwrites exactly ancho characters, padding or cutting the text, so what follows does not
// shift. The row must already be long enough, which the padding in FilasAGrabar sees to.
void escribo(QString &fila, int posicion, int ancho, const QString &texto)
{
    fila.replace(posicion - 1, ancho, texto.leftJustified(ancho, u' ', true));
}

// Right aligned: 7 in three places is stored as two blanks and a 7. The value has to fit, since
// extra digits are cut from the end.
void escriboNumero(QString &fila, int posicion, int ancho, int valor)
{
    escribo(fila, posicion, ancho, QString::number(valor).rightJustified(ancho, u' ', true));
}

// Trims the end only, because leading blanks hold the positions of what follows.
QString sinBlancosFinales(QString texto)
{
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

// Literal n (1 to 6): row 03 or 04 and its position there.
int filaTextoLiteral(int n)
{
    return n <= 3 ? 3 : 4;
}

// Three texts of 20 characters to a row: literal 5 starts at 1 + 4 % 3 * 20 = 21 of row 04.
int posicionTextoLiteral(int n)
{
    return 1 + (n - 1) % 3 * kAnchoLiteral;
}

// Looks at the first cell only: an element that starts on the sheet passes even if its width runs
// over the edge.
bool ubicado(const ElementoFormato &e)
{
    return e.linea >= 1 && e.linea <= kLineas && e.columna >= 1 &&
           e.columna <= FilaFormato::kColumnas;
}

QStringList catalogoCheque()
{
    QStringList catalogo;
    RutinasDorsel::CargoCamposFormato(QStringLiteral("CH"), QStringLiteral("C"), catalogo);
    return catalogo;
}

} // namespace

QString CodigoModelo(const QString &tipeado)
{
    const QString codigo = tipeado.trimmed();
    if (codigo.isEmpty())
        return {};
    // "7" becomes "007" and "1234" keeps its last three characters, "234", so the code has a fixed
    // length in the keys.
    return codigo.right(3).rightJustified(3, u'0');
}

// Five fixed characters and three of code; with the two digits of the row number that Grabo adds
// they make the ten-character keys that ListoModelos and Cargo expect.
QString Prefijo(const QString &codigo)
{
    return QStringLiteral("SI741") + codigo;
}

QList<Listado> ListoModelos()
{
    QList<Listado> modelos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI741"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE")).trimmed();
        // Row 00 stands for the whole model, as it holds the description; the other rows, and keys
        // of another length, are passed over.
        if (clave.size() == 10 && clave.endsWith(QLatin1String("00")))
            modelos.append({clave.mid(5, 3),
                            rst.Texto(QStringLiteral("FUNCION")).mid(kDescripcion - 1).trimmed()});
    }
    return modelos;
}

bool ExisteModelo(const QString &codigo)
{
    // With a blank code the prefix would match the rows of whichever model there is.
    if (codigo.trimmed().isEmpty())
        return false;
    Recordset rst;
    return RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), Prefijo(codigo));
}

bool EliminoModelo(const QString &codigo, const QString &titulo)
{
    // A blank code would be the prefix of every model.
    if (codigo.trimmed().isEmpty())
        return false;
    return GrabacionFilas::Grabo({{QStringLiteral("L"), Prefijo(codigo), {}}}, titulo,
                                 QStringLiteral("El formato de cheque no fue eliminado: sus filas "
                                                "quedan como estaban."));
}

ModeloCheque::ModeloCheque()
{
    BlanqueoVector();
}

// Forgetting the code read as well makes the next Grabo expect no stored rows for the code it
// saves.
void ModeloCheque::BlanqueoVector()
{
    Elementos = {ElementoFormato()};
    m_codigoLeido.clear();
    m_filas = {};
}

// Reuses the first free place before growing. Returns the element's index, or 0 with the error set
// when the format is full.
int ModeloCheque::CreaCampo(const ElementoFormato &elemento, QString &error)
{
    for (qsizetype i = 1; i < Elementos.size(); ++i)
        if (Elementos.at(i).libre()) {
            Elementos[i] = elemento;
            return static_cast<int>(i);
        }
    // The placeholder at 0 counts in the size, so this allows exactly kElementos elements.
    if (Elementos.size() > DisenoFormato::kElementos) {
        error = QStringLiteral("El Formato no admite más de ") +
                QString::number(DisenoFormato::kElementos) + QStringLiteral(" elementos.");
        return 0;
    }
    Elementos.append(elemento);
    return static_cast<int>(Elementos.size() - 1);
}

// Blanks the place instead of removing it, so the indices of the other elements stay valid; 0 and
// indices out of range are ignored.
void ModeloCheque::EliminoCampo(int indice)
{
    if (indice > 0 && indice < Elementos.size())
        Elementos[indice] = ElementoFormato();
}

ElementoFormato ModeloCheque::CampoDelCatalogo(const QString &entrada, int linea, int columna)
{
    ElementoFormato e = DisenoFormato::ModeloFormato::CampoDelCatalogo(
        entrada, QStringLiteral("CH"), u'C', linea, columna);
    // A literal starts empty and at the full width that its slot can store.
    if (e.esLiteral()) {
        e.longitud = kAnchoLiteral;
        e.texto.clear();
        e.descripcion.clear();
    }
    return e;
}

QStringList ModeloCheque::Cargo(const QString &codigo)
{
    // Done before the code is looked at, so a blank code leaves an empty model.
    BlanqueoVector();
    QStringList avisos;
    if (codigo.trimmed().isEmpty())
        return avisos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), Prefijo(codigo));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE")).trimmed();
        bool ok = false;
        const int fila = clave.mid(8).toInt(&ok);
        // Padded to full length because the flags below are read with at, which needs the position
        // to exist. A row that was not found reads as blanks through the lambda that follows.
        if (clave.size() == 10 && ok && fila >= 0 && fila < kFilas)
            m_filas[fila] = rst.Texto(QStringLiteral("FUNCION")).leftJustified(FilaFormato::kLargo);
    }
    m_codigoLeido = codigo;
    const auto fila = [this](int n) {
        return m_filas[n].isEmpty() ? QString(FilaFormato::kLargo, u' ') : m_filas[n];
    };
    const QStringList catalogo = catalogoCheque();

    QList<ElementoFormato> leidos;
    int literal = 0;
    for (const Ranura &r : kRanuras) {
        const bool esLiteral = QLatin1String(r.codigo) == QLatin1String("L");
        // Counted before unused slots are skipped, since each text belongs to its slot: with slot
        // 1 empty, the literal in slot 2 still takes the second text.
        literal += esLiteral;
        const int columna = leo(fila(0), r.columna, 3);
        // Column 0, or blanks, marks a slot that no element uses.
        if (columna == 0)
            continue;
        ElementoFormato e;
        e.tipo = QStringLiteral("CH");
        e.seccion = u'C';
        e.columna = columna;
        e.linea = leo(fila(1), r.linea, 2);
        e.longitud = r.ancho;
        // A stored width wins over the table's; 0 falls back to it, so A12 without a width gets
        // 40.
        if (r.posicionAncho > 0 && leo(fila(1), r.posicionAncho, 2) != 0)
            e.longitud = leo(fila(1), r.posicionAncho, 2);
        if (esLiteral) {
            e.codigo = QStringLiteral("L");
            e.texto = fila(filaTextoLiteral(literal))
                          .mid(posicionTextoLiteral(literal) - 1, kAnchoLiteral)
                          .trimmed();
            e.descripcion = e.texto;
        } else {
            e.codigo = QString::fromLatin1(r.codigo);
            if (e.codigo.startsWith(u'N')) {
                e.decimales = u'I';
                e.separadores = u'S';
            }
        }
        // Both forms of the payment year share one slot, and this flag of row 00 tells them apart;
        // the issue year below works the same way.
        if (e.codigo == QLatin1String("A04") && fila(0).at(kDesdePagoEnCuatro - 1) == u'S') {
            e.codigo = QStringLiteral("A05");
            e.longitud = 4;
        }
        if (e.codigo == QLatin1String("A09") && fila(0).at(kDesdeEmisionEnCuatro - 1) == u'S') {
            e.codigo = QStringLiteral("A10");
            e.longitud = 4;
        }
        leidos.append(e);
        // "No a la Orden" prints on the payee's line, just after its 50 columns.
        if (e.codigo == QLatin1String("A00") && ubicado(e) && fila(2).at(kNoALaOrden - 1) == u'S') {
            ElementoFormato orden = e;
            orden.codigo = QStringLiteral("A16");
            // A payee at column 10 fills 10 to 59, 60 stays blank and this text starts at 61.
            orden.columna = e.columna + 51;
            orden.longitud = 15;
            leidos.append(orden);
        }
    }
    for (ElementoFormato &e : leidos) {
        // Elements off the sheet are dropped, so a later save writes their slots as unused. A "No
        // a la Orden" pushed past the right edge goes the same way.
        if (!ubicado(e))
            continue;
        if (!e.esLiteral())
            e.descripcion = DisenoFormato::DescripcionCampo(catalogo, e.codigo);
        QString error;
        const int i = CreaCampo(e, error); // far fewer slots than entries
        // Compared only with the elements before it, so a pair is reported once, and an element
        // gives at most one warning.
        for (int j = 1; j < i; ++j)
            if (DisenoFormato::SeSuperponen(e, Elementos.at(j))) {
                avisos << DisenoFormato::MensajeSuperposicion(e, Elementos.at(j)) +
                              QStringLiteral(".");
                break;
            }
    }
    return avisos;
}

// Stops at the first element out of place and returns its index with the message.
std::optional<DisenoFormato::Rechazo> ModeloCheque::Controles() const
{
    for (qsizetype i = 1; i < Elementos.size(); ++i) {
        const ElementoFormato &e = Elementos.at(i);
        if (e.libre())
            continue;
        if (std::optional<QString> mensaje = DisenoFormato::ControlUbicacion(e, kLineas))
            return DisenoFormato::Rechazo{*mensaje, 0, static_cast<int>(i)};
    }
    return std::nullopt;
}

// To be asked before Desplazar, which moves every element with no limit of its own: one element
// that cannot move blocks the shift of all.
std::optional<QString> ModeloCheque::ControlDesplazar(DisenoFormato::Direccion direccion) const
{
    for (qsizetype i = 1; i < Elementos.size(); ++i)
        if (!Elementos.at(i).libre())
            if (std::optional<QString> m =
                    DisenoFormato::ControlBorde(Elementos.at(i), direccion, kLineas))
                return m;
    return std::nullopt;
}

void ModeloCheque::Desplazar(DisenoFormato::Direccion direccion)
{
    using DisenoFormato::Direccion;
    for (qsizetype i = 1; i < Elementos.size(); ++i) {
        ElementoFormato &e = Elementos[i];
        if (e.libre())
            continue;
        e.columna += direccion == Direccion::Derecha     ? 1
                     : direccion == Direccion::Izquierda ? -1
                                                         : 0;
        e.linea += direccion == Direccion::Abajo ? 1 : direccion == Direccion::Arriba ? -1 : 0;
    }
}

std::array<QString, kFilas> ModeloCheque::FilasAGrabar(const QString &descripcion) const
{
    std::array<QString, kFilas> filas;
    // Starting from the rows as read keeps the positions outside the slots, such as the sheet
    // settings of row 02.
    for (int n = 0; n < kFilas; ++n)
        filas[n] = m_filas[n].leftJustified(FilaFormato::kLargo);
    // Slots, flags and literal texts are all reset first, so an element deleted since the read
    // leaves nothing behind.
    for (const Ranura &r : kRanuras) {
        escriboNumero(filas[0], r.columna, 3, 0);
        escriboNumero(filas[1], r.linea, 2, 0);
        if (r.posicionAncho > 0)
            escriboNumero(filas[1], r.posicionAncho, 2, 0);
    }
    escribo(filas[0], kDesdePagoEnCuatro, 1, QStringLiteral("N"));
    escribo(filas[0], kDesdeEmisionEnCuatro, 1, QStringLiteral("N"));
    escribo(filas[2], kNoALaOrden, 1, QStringLiteral("N"));
    for (int n = 1; n <= kLiterales; ++n)
        escribo(filas[filaTextoLiteral(n)], posicionTextoLiteral(n), kAnchoLiteral, {});
    escribo(filas[0], kDescripcion, 25, descripcion);

    int literal = 0;
    for (qsizetype i = 1; i < Elementos.size(); ++i) {
        const ElementoFormato &e = Elementos.at(i);
        if (e.libre())
            continue;
        // Only its presence is stored, not its position: Cargo works that out from the payee.
        if (e.codigo == QLatin1String("A16")) {
            escribo(filas[2], kNoALaOrden, 1, QStringLiteral("S"));
            continue;
        }
        const Ranura *r = nullptr;
        if (e.esLiteral()) {
            // Six literal slots: a seventh is placed on the sheet but not stored.
            if (++literal > kLiterales)
                continue;
            // The third literal takes kRanuras[11] and the text at 41 of row 03. Literals are
            // numbered in the order of Elementos, so one read from slot 2 with slot 1 empty is
            // saved in slot 1.
            r = &kRanuras[kPrimerLiteral + literal - 1];
            escribo(filas[filaTextoLiteral(literal)], posicionTextoLiteral(literal), kAnchoLiteral,
                    e.texto.left(kAnchoLiteral));
        } else {
            r = ranuraDe(e.codigo);
        }
        if (r == nullptr)
            continue;
        escriboNumero(filas[0], r->columna, 3, e.columna);
        escriboNumero(filas[1], r->linea, 2, e.linea);
        if (r->posicionAncho > 0)
            escriboNumero(filas[1], r->posicionAncho, 2, e.longitud);
        if (e.codigo == QLatin1String("A05"))
            escribo(filas[0], kDesdePagoEnCuatro, 1, QStringLiteral("S"));
        if (e.codigo == QLatin1String("A10"))
            escribo(filas[0], kDesdeEmisionEnCuatro, 1, QStringLiteral("S"));
    }
    for (QString &f : filas)
        f = sinBlancosFinales(f);
    return filas;
}

bool ModeloCheque::Grabo(const QString &codigo, const QString &descripcion, const QString &titulo)
{
    if (codigo.trimmed().isEmpty())
        return false;
    const std::array<QString, kFilas> nuevas = FilasAGrabar(descripcion);
    // The rows of this code as the window knows them: none for a new or copied model.
    GrabacionFilas::Leidas leidas;
    QList<GrabacionFilas::Fila> filas;
    for (int n = 0; n < kFilas; ++n) {
        const QString clave = Prefijo(codigo) + QString::number(n).rightJustified(2, u'0');
        // For another code than the one read, the old text is empty. Trailing blanks come off
        // because FilasAGrabar takes them off the new rows, and padding alone must not look like a
        // change.
        leidas.insert(clave, codigo == m_codigoLeido ? sinBlancosFinales(m_filas[n]) : QString());
        GrabacionFilas::Fila f{QStringLiteral("I"), clave, nuevas[n]};
        // The sheet settings of row 02 belong to the values form: its change meanwhile stays.
        if (n == 2)
            f.tramos = {{1, 2}, {3, 2}, {5, 2}, {7, 1}, {8, 2}, {kNoALaOrden, 1}};
        filas.append(f);
    }
    if (!GrabacionFilas::Grabo(filas, titulo,
                               QStringLiteral("El formato de cheque no fue grabado: sus filas "
                                              "quedan como estaban."),
                               &leidas, QStringLiteral("el formato de cheque ") + codigo))
        return false;
    // Reached only after a successful save, so that the next one starts from what was just stored;
    // after a failure the rows read before still count.
    m_codigoLeido = codigo;
    for (int n = 0; n < kFilas; ++n)
        m_filas[n] = nuevas[n].leftJustified(FilaFormato::kLargo);
    return true;
}

} // namespace DisenoCheque
