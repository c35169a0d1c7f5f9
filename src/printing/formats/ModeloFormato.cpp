/*
 * Holds a print format in memory as two tables, placed elements and per-line letter codes, and
 * converts them to and from the coded rows of the table. CargoComprobante decodes the stored rows
 * and remembers their text; the editing methods then change entries by index, and Grabo writes
 * what FilasAGrabar produces, measured against the remembered rows. Entry 0 of both tables is not
 * a placed one, so loops start at 1 and an index of 0 means "none" or "refused". Deleting blanks
 * an entry in place, which keeps the other indexes valid. Grabo and Desplazar do not validate:
 * Controles and ControlDesplazar have to be called before them.
 */
#include "ModeloFormato.h"

#include "EmpresaActual.h"
#include "GrabacionFilas.h"
#include "Recordset.h"
#include "RutinasDorselCamposFormato.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <algorithm>

namespace DisenoFormato {

namespace {

// Gap between consecutive row numbers of a section: 5, 10, 15 and so on. With 199 rows the last
// one is 995, which still fits the three digits a key has for it; a larger step would not.
constexpr int kPasoSecuencia = 5;

// Both variants must start with "El": MensajeSuperposicion replaces those two characters to use
// the name in mid-sentence.
QString nombreElemento(const ElementoFormato &e)
{
    return (e.esLiteral() ? QStringLiteral("El Literal ") : QStringLiteral("El Campo ")) +
           e.descripcion;
}

void catalogoCampos(const QString &tipo, QChar seccion, QStringList &catalogo)
{
    RutinasDorsel::CargoCamposFormato(tipo, QString(seccion), catalogo);
}

// The element's row: decimals only for a number, a text field's alignment or the flag of
// any other element.
QString filaDeElemento(const ElementoFormato &e)
{
    FilaFormato::Elemento fila;
    fila.linea = e.linea;
    fila.columna = e.columna;
    fila.codigo = e.codigo;
    fila.transporte = e.transporte;
    fila.longitud = e.longitud;
    fila.decimales = e.codigo.startsWith(u'N') ? e.decimales : QChar(u' ');
    // One position of the row carries three meanings, told apart by the code: alignment for an A
    // code, a fixed N for a letter code, the separators flag for the rest. CargoComprobante relies
    // on the same split when it reads the row back.
    fila.marca = e.codigo.startsWith(u'A')         ? e.alineacion
                 : e.codigo == QLatin1String("LN") ? QChar(u'N')
                                                   : e.separadores;
    // For a literal the flag S means one character repeated over the width, so only that character
    // is stored; rotulo() rebuilds the run from the width.
    fila.texto = e.esLiteral() && e.separadores == u'S' ? e.texto.left(1) : e.texto;
    return FilaFormato::Armo(fila);
}

// The line's start and end codes as the elements their rows are.
QList<ElementoFormato> codigosDeLetra(const LetraFormato &l)
{
    QList<ElementoFormato> codigos;
    // The start and the end code share the code LN and the line; only the column distinguishes
    // them when the rows are read back, so each has to keep its own constant. A line with both
    // gives two rows, the count filasDe uses.
    for (const auto &[codigoLetra, columna] : {std::pair{l.inicio, FilaFormato::kColumnaInicio},
                                               std::pair{l.fin, FilaFormato::kColumnaFin}}) {
        if (!codigoLetra.presente())
            continue;
        ElementoFormato e;
        e.seccion = l.seccion;
        e.linea = l.linea;
        e.columna = columna;
        e.codigo = QStringLiteral("LN");
        e.texto = codigoLetra.texto();
        e.longitud = static_cast<int>(e.texto.size());
        codigos.append(e);
    }
    return codigos;
}

} // namespace

// Builds the refusal for a one-step move. quien is the subject of the sentence, and prefijo
// changes the wording only for a move to the left.
QString MensajeDesplazar(const QString &quien, Direccion d, bool prefijo)
{
    const QString fin = QStringLiteral(" La operación no se realizara.");
    switch (d) {
    case Direccion::Izquierda:
        return quien +
               (prefijo ? QStringLiteral(" no se puede Desplazar una columna a la Izquierda por "
                                         "estar el Literal Antepuesto en la primer columna.")
                        : QStringLiteral(" no se puede Desplazar una columna a la Izquierda por "
                                         "estar en la primer columna.")) +
               fin;
    case Direccion::Derecha:
        return quien +
               QStringLiteral(" no se puede Desplazar una columna a la Derecha por estar en la "
                              "última columna.") +
               fin;
    case Direccion::Arriba:
        return quien +
               QStringLiteral(" no se puede Desplazar una línea hacia Arriba por estar en la "
                              "primer línea.") +
               fin;
    // Down leaves the switch and is answered by the final return, which gives the function a
    // result on every path.
    case Direccion::Abajo:
        break;
    }
    return quien +
           QStringLiteral(" no se puede Desplazar una línea hacia Abajo por estar en la última "
                          "línea.") +
           fin;
}

QString MensajeSuperposicion(const ElementoFormato &e, const ElementoFormato &otro)
{
    return nombreElemento(e) + QStringLiteral("\n\nSe Superpone con ") +
           nombreElemento(otro).replace(0, 2, QStringLiteral("el")) +
           QStringLiteral("\n\nEn la linea ") + QString::number(e.linea);
}

// Each element covers the columns from columna up to, but not including, columna + longitud. One
// at column 10 with width 5 covers 10 to 14, so a neighbour at 15 does not overlap it, while one
// at 14 on the same line and section does.
bool SeSuperponen(const ElementoFormato &a, const ElementoFormato &b)
{
    return a.seccion == b.seccion && a.linea == b.linea && a.columna < b.columna + b.longitud &&
           b.columna < a.columna + a.longitud;
}

// Reports the first rule broken, in the order column, width, line. A maximoLineas of 0, which
// MaximoLineas gives for an unknown section, lets no line through.
std::optional<QString> ControlUbicacion(const ElementoFormato &e, int maximoLineas)
{
    const QString campo = QStringLiteral(" del Campo ") + e.descripcion;
    if (e.columna <= 0)
        return QStringLiteral("La columna") + campo + QStringLiteral(" no puede ser menor a 1.");
    if (e.columna + e.longitud > FilaFormato::kColumnas)
        return QStringLiteral("La columna mas la longitud") + campo +
               QStringLiteral(" no puede ser mayor a 132.");
    if (e.longitud < 1 || e.longitud > 99)
        // The rows keep a width in two digits.
        return QStringLiteral("La longitud") + campo + QStringLiteral(" debe estar entre 1 y 99.");
    if (e.linea <= 0)
        return QStringLiteral("La línea") + campo + QStringLiteral(" no puede ser menor a 1.");
    if (e.linea > maximoLineas)
        return QStringLiteral("La línea") + campo + QStringLiteral(" no puede ser mayor a ") +
               QString::number(maximoLineas) + QStringLiteral(".");
    return std::nullopt;
}

// Tells whether one step in the given direction is refused, without moving anything. To the right
// it looks at the starting column alone; the width is measured by ControlUbicacion when Controles
// runs.
std::optional<QString> ControlBorde(const ElementoFormato &e, Direccion d, int maximoLineas)
{
    bool prefijo = false;
    bool imposible = false;
    switch (d) {
    case Direccion::Izquierda:
        imposible = e.columna <= 1;
        // An element with a prefixed literal may not start before column 16, the limit Controles
        // applies, so at 16 a step left to 15 is already refused. Column 1 or less is caught first
        // and gets the plain first-column message.
        prefijo = !imposible && e.conPrefijo() && e.columna <= 16;
        imposible = imposible || prefijo;
        break;
    case Direccion::Derecha:
        imposible = e.columna >= FilaFormato::kColumnas;
        break;
    case Direccion::Arriba:
        imposible = e.linea <= 1;
        break;
    case Direccion::Abajo:
        imposible = e.linea >= maximoLineas;
        break;
    }
    if (!imposible)
        return std::nullopt;
    return MensajeDesplazar(QStringLiteral("El Campo ") + e.descripcion, d, prefijo);
}

// Inverse of SeccionDeLetra for 0 to 2. Any other number gives a blank, which SeccionDeLetra turns
// into -1.
QChar LetraSeccion(int seccion)
{
    switch (seccion) {
    case 0:
        return u'C';
    case 1:
        return u'I';
    case 2:
        return u'P';
    default:
        return u' ';
    }
}

int SeccionDeLetra(QChar letra)
{
    return letra == u'C' ? 0 : letra == u'I' ? 1 : letra == u'P' ? 2 : -1;
}

// Highest line per section index. Index 3 has a maximum but no section letter; an index outside
// the table, such as the -1 of SeccionDeLetra, gives 0 instead of reading out of bounds.
int MaximoLineas(int seccion)
{
    static constexpr int maximos[] = {60, 20, 60, 72};
    return seccion >= 0 && seccion < 4 ? maximos[seccion] : 0;
}

// Whatever is not 0 or 1 is named "Pie", so the index has to be a valid section beforehand.
QString NombreSeccion(int seccion)
{
    return seccion == 0   ? QStringLiteral("Cabeza")
           : seccion == 1 ? QStringLiteral("Items")
                          : QStringLiteral("Pie");
}

QString DescripcionCampo(const QStringList &catalogo, const QString &codigo)
{
    // The catalogue entries read "description;code...", so the leading semicolon ties the search
    // to the start of the code and keeps a description that happens to contain the same characters
    // from matching. The result is empty when no entry matches.
    const QString buscado = u';' + codigo;
    for (const QString &entrada : catalogo)
        if (entrada.contains(buscado))
            return entrada.section(u';', 0, 0);
    return {};
}

QString ElementoFormato::rotulo() const
{
    // A repeated-character literal is shown at full width: "-" with width 5 gives "-----". A
    // negative width is taken as 0, and an empty text is drawn with blanks.
    if (esLiteral() && separadores == u'S')
        return QString(std::max(longitud, 0), texto.isEmpty() ? QChar(u' ') : texto.at(0));
    return descripcion;
}

QString ElementoFormato::ayuda() const
{
    return descripcion + QStringLiteral(" Línea = ") + QString::number(linea) +
           QStringLiteral(" Columna = ") + QString::number(columna) + QStringLiteral(" Ancho = ") +
           QString::number(longitud);
}

// Inverse of Desde: free text goes out trimmed, anything else as two characters, the step and then
// the emphasis, so N with B gives "NB".
QString CodigoLetra::texto() const
{
    if (!presente())
        return {};
    return paso == u'F' ? libre.trimmed() : QString(paso) + resalte;
}

// Length alone decides the kind. More than two characters are free text; otherwise the first is
// the step and the second the emphasis, with U when it is absent, so "C" becomes C and U and is
// written back as "CU". A blank text leaves the code at its defaults.
CodigoLetra CodigoLetra::Desde(const QString &texto)
{
    const QString t = texto.trimmed();
    CodigoLetra c;
    if (t.size() > 2) {
        c.paso = u'F';
        c.libre = t;
    } else if (!t.isEmpty()) {
        c.paso = t.at(0);
        c.resalte = t.size() > 1 ? t.at(1) : QChar(u'U');
    }
    return c;
}

QString LetraFormato::textoMuestra() const
{
    // A step other than N or C shows the free text itself. The leading blanks belong to the words,
    // so they can be joined straight to one another.
    const auto palabras = [](const CodigoLetra &c) {
        QString s = c.paso == u'N'   ? QStringLiteral(" Normal")
                    : c.paso == u'C' ? QStringLiteral(" Comprimida")
                                     : c.libre;
        if (c.resalte == u'B')
            s += QStringLiteral(" Resaltada");
        return s;
    };
    QString s;
    if (inicio.presente())
        s = QStringLiteral("Inicio = ") + palabras(inicio);
    if (fin.presente())
        s += QStringLiteral(" Final = ") + palabras(fin);
    return s;
}

QString LetraFormato::rotulo() const
{
    if (inicio.presente() && fin.presente())
        return QStringLiteral("I-F");
    return inicio.presente() ? QStringLiteral("I")
           : fin.presente()  ? QStringLiteral("F")
                             : QString();
}

// The font defaults are set here and not in BlanqueoVector, which leaves Fuente alone: a format
// loaded without a font row therefore keeps the font in force before the load.
ModeloFormato::ModeloFormato()
{
    Fuente.nombre = QStringLiteral("Courier New");
    Fuente.puntos = 10;
    BlanqueoVector();
}

void ModeloFormato::BlanqueoVector()
{
    // Both tables restart with just their entry 0, which the rest of the class assumes to exist.
    Elementos = {ElementoFormato()};
    Letras = {LetraFormato()};
    Fondo = {};
    // Forgetting the code and the rows read makes the next Grabo treat the format as a new one,
    // since a nonblank code cannot equal the empty one.
    m_codigoLeido.clear();
    m_leidas.clear();
}

// Counts the rows the section will take when saved, not its entries: a letter definition with both
// a start and an end code adds 2, one with a single code adds 1.
int ModeloFormato::filasDe(QChar seccion) const
{
    int filas = 0;
    for (qsizetype i = 1; i < Elementos.size(); ++i)
        filas += Elementos.at(i).seccion == seccion;
    for (qsizetype i = 1; i < Letras.size(); ++i)
        if (Letras.at(i).seccion == seccion)
            filas += Letras.at(i).inicio.presente() + Letras.at(i).fin.presente();
    return filas;
}

// Returns the index of the new entry, or 0 with error filled in. Letter codes use up the same
// limit, so an element can be refused although fewer than kFilasPorSeccion elements are placed.
int ModeloFormato::CreaCampo(const ElementoFormato &elemento, QString &error)
{
    if (filasDe(elemento.seccion) >= kFilasPorSeccion) {
        error = QStringLiteral("El Sector ") + NombreSeccion(SeccionDeLetra(elemento.seccion)) +
                QStringLiteral(" no admite más de ") + QString::number(kFilasPorSeccion) +
                QStringLiteral(" elementos.");
        return 0;
    }
    // The first blanked slot is reused before the table grows. A later element can thus get a
    // lower index, which matters to ControlaSuperposicion and to the tie-break of FilasAGrabar, as
    // both go by index.
    for (qsizetype i = 1; i < Elementos.size(); ++i)
        if (Elementos.at(i).libre()) {
            Elementos[i] = elemento;
            return static_cast<int>(i);
        }
    // Three sections of 199 rows keep the table within its 600 entries.
    Elementos.append(elemento);
    return static_cast<int>(Elementos.size() - 1);
}

// Sets only the section and the line; the caller fills in the codes afterwards. For that reason
// the row limit of the section is not tested here but in Controles.
int ModeloFormato::CreaLetra(QChar seccion, int linea, QString &error)
{
    LetraFormato letra;
    letra.seccion = seccion;
    letra.linea = linea;
    for (qsizetype i = 1; i < Letras.size(); ++i)
        if (Letras.at(i).libre()) {
            Letras[i] = letra;
            return static_cast<int>(i);
        }
    // The size includes entry 0, so kLetras + 1 entries mean that all the usable ones are taken.
    if (Letras.size() > kLetras) {
        error = QStringLiteral("El Formato no admite más de ") + QString::number(kLetras) +
                QStringLiteral(" definiciones de Letra.");
        return 0;
    }
    Letras.append(letra);
    return static_cast<int>(Letras.size() - 1);
}

// Returns 0 when the line has no definition. CreaLetra does not look for duplicates, so calling
// this first is what keeps one definition per section and line.
int ModeloFormato::BuscoVectorLetra(QChar seccion, int linea) const
{
    for (qsizetype i = 1; i < Letras.size(); ++i)
        if (Letras.at(i).seccion == seccion && Letras.at(i).linea == linea)
            return static_cast<int>(i);
    return 0;
}

// The entry is overwritten, not removed, so that the indexes after it do not shift. Index 0 and
// any index out of range are ignored.
void ModeloFormato::EliminoCampo(int indice)
{
    if (indice > 0 && indice < Elementos.size())
        Elementos[indice] = ElementoFormato();
}

void ModeloFormato::EliminoLetra(int indice)
{
    if (indice > 0 && indice < Letras.size())
        Letras[indice] = LetraFormato();
}

// Also the starting point of CampoDelCatalogo, which replaces the code and the width as its entry
// requires.
ElementoFormato ModeloFormato::LiteralNuevo(const QString &tipo, QChar seccion, int linea,
                                            int columna)
{
    ElementoFormato e;
    e.tipo = tipo;
    e.seccion = seccion;
    e.linea = linea;
    e.columna = columna;
    e.codigo = QStringLiteral("L");
    e.longitud = 10;
    return e;
}

ElementoFormato ModeloFormato::CampoDelCatalogo(const QString &entrada, const QString &tipo,
                                                QChar seccion, int linea, int columna)
{
    ElementoFormato e = LiteralNuevo(tipo, seccion, linea, columna);
    const qsizetype corte = entrada.indexOf(u';');
    // After the semicolon come three characters of code, two of width and one of decimals:
    // "Total;N05122" gives code N05, width 12 and decimals 2. Without a semicolon the data is
    // empty, the code starts with neither A nor N, and the entry ends up as a literal, so corte is
    // not used as a length while it is -1.
    const QString datos = corte < 0 ? QString() : entrada.mid(corte + 1);
    e.codigo = datos.left(3).trimmed();
    e.longitud = 0;
    if (e.codigo.startsWith(u'A') || e.codigo.startsWith(u'N')) {
        e.descripcion = entrada.left(corte);
        e.longitud = datos.mid(3, 2).toInt();
        if (e.codigo.startsWith(u'N')) {
            e.decimales = datos.size() > 5 ? datos.at(5) : QChar(u' ');
            e.separadores = u'S';
        }
    } else {
        e.codigo = QStringLiteral("L");
    }
    // Covers the literals as well as a field whose width is missing, zero or not a number, since
    // toInt() gives 0 for those.
    if (e.longitud == 0)
        e.longitud = 10;
    return e;
}

// Works on its own copy, so the copied element can be pasted again. The codes of a field are
// described by the catalogue of each section, hence the new lookup when the section changes; a
// code the new section lacks ends up with an empty description. A literal keeps its own.
ElementoFormato ModeloFormato::Pegado(ElementoFormato copiado, const QString &tipo, QChar seccion,
                                      int linea, int columna)
{
    const bool otraSeccion = copiado.seccion != seccion;
    copiado.seccion = seccion;
    copiado.linea = linea;
    copiado.columna = columna;
    if (otraSeccion && !copiado.esLiteral()) {
        QStringList catalogo;
        catalogoCampos(tipo, seccion, catalogo);
        copiado.descripcion = DescripcionCampo(catalogo, copiado.codigo);
    }
    return copiado;
}

// Replaces the current content even when the code is blank, in which case the tables stay empty.
// The list returned holds what could not be placed and the overlaps found; neither stops the load.
QStringList ModeloFormato::CargoComprobante(const QString &codigo, const QString &tipo)
{
    BlanqueoVector();
    QStringList avisos;
    if (codigo.trimmed().isEmpty())
        return avisos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   FilaFormato::Prefijo(codigo));
    QChar seccionCargada = u' ';
    QStringList catalogo;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        // Recorded before any row is skipped. A row that finds no place in the tables is thus
        // still known to Grabo, which overwrites or deletes it instead of leaving it behind.
        m_leidas.insert(clave.trimmed(), funcion);
        const QString grupo = clave.mid(6).trimmed();
        if (grupo == QLatin1String("B000")) {
            Fondo = FilaFormato::DesarmoFondo(funcion, DirectorioEmpresaActual);
            continue;
        }
        if (grupo == QLatin1String("B010")) {
            Fuente = FilaFormato::DesarmoLetra(funcion, Fuente);
            continue;
        }
        const QChar letra = grupo.isEmpty() ? QChar(u' ') : grupo.at(0);
        const int seccion = SeccionDeLetra(letra);
        if (seccion < 0)
            continue;
        // The catalogue depends on the section, so it is loaded again only when the letter changes
        // and serves the whole run of rows of that section.
        if (letra != seccionCargada) {
            catalogoCampos(tipo, letra, catalogo);
            seccionCargada = letra;
        }
        const FilaFormato::Elemento fila = FilaFormato::Desarmo(funcion, MaximoLineas(seccion));
        if (fila.linea == 0)
            continue;
        QString error;
        // The start and end rows of a line meet in one definition: the first of them creates it
        // and the second finds it.
        if (fila.esInicioOFin()) {
            int i = BuscoVectorLetra(letra, fila.linea);
            if (i == 0)
                i = CreaLetra(letra, fila.linea, error);
            if (i == 0) {
                avisos << error;
                continue;
            }
            // Any column other than the start one is taken as the end code.
            const CodigoLetra codigoLetra = CodigoLetra::Desde(fila.texto);
            (fila.columna == FilaFormato::kColumnaInicio ? Letras[i].inicio : Letras[i].fin) =
                codigoLetra;
            continue;
        }
        if (fila.columna < 1 || fila.columna > FilaFormato::kColumnas)
            continue;
        ElementoFormato e;
        e.tipo = tipo;
        e.seccion = letra;
        e.linea = fila.linea;
        e.columna = fila.columna;
        // A field's description is not in its row and comes from the catalogue; a literal is
        // described by its own text.
        if (fila.esLiteral()) {
            e.codigo = QStringLiteral("L");
            e.transporte = fila.transporte;
            e.descripcion = fila.texto.trimmed();
        } else {
            e.codigo = fila.codigo;
            e.descripcion = DescripcionCampo(catalogo, e.codigo);
        }
        // A stored width of 0 would make an element that occupies no column, so it is raised to 1.
        e.longitud = std::max(fila.longitud, 1);
        e.decimales = fila.decimales;
        // The single mark of the row fills both members. The code later decides which one
        // filaDeElemento writes back: alineacion for an A code, separadores for a number or a
        // literal.
        e.separadores = fila.marca;
        e.alineacion = fila.marca == u'D' ? u'D' : u'I';
        e.texto = fila.texto;
        if (e.esLiteral() && e.separadores == u'S') {
            e.texto = e.texto.left(1);
            e.descripcion = e.texto;
        }
        const int i = CreaCampo(e, error);
        if (i == 0) {
            avisos << error;
            continue;
        }
        // An overlap is only reported; the element stays placed so that the user can move it.
        const QString superpuesto = ControlaSuperposicion(i);
        if (!superpuesto.isEmpty())
            avisos << superpuesto;
    }
    m_codigoLeido = codigo;
    return avisos;
}

// Compares only with the entries of lower index and stops at the first overlap. During a load this
// examines each pair once, when the later element is placed. indice must be an existing entry.
QString ModeloFormato::ControlaSuperposicion(int indice) const
{
    const ElementoFormato &e = Elementos.at(indice);
    for (int i = 1; i < indice; ++i)
        if (SeSuperponen(e, Elementos.at(i)))
            return MensajeSuperposicion(e, Elementos.at(i)) + QStringLiteral(" del Sector ") +
                   NombreSeccion(SeccionDeLetra(e.seccion)) + QStringLiteral(".");
    return {};
}

// Returns the first obstacle to a save with its section and entry index. Elements are examined
// first, in table order, and the row totals after them.
std::optional<Rechazo> ModeloFormato::Controles() const
{
    for (qsizetype i = 1; i < Elementos.size(); ++i) {
        const ElementoFormato &e = Elementos.at(i);
        if (e.libre())
            continue;
        const int seccion = SeccionDeLetra(e.seccion);
        std::optional<QString> mensaje;
        // A prefixed literal takes the 15 columns before the field, so column 16 is the first one
        // possible: 15 is refused and 16 goes on to the ordinary position checks.
        if (e.conPrefijo() && e.columna <= 15)
            mensaje = QStringLiteral("La columna del Campo ") + e.descripcion +
                      QStringLiteral(" no puede ser menor a 16 por poseer un Literal Antepuesto.");
        else
            mensaje = ControlUbicacion(e, MaximoLineas(seccion));
        if (mensaje)
            return Rechazo{*mensaje, seccion, static_cast<int>(i)};
    }
    // CreaCampo counts rows when an element is added, but codes put into a letter definition later
    // can still exceed the limit. Index 0 tells the caller that no single element is to blame.
    for (int seccion = 0; seccion < 3; ++seccion)
        if (filasDe(LetraSeccion(seccion)) > kFilasPorSeccion)
            return Rechazo{QStringLiteral("El Sector ") + NombreSeccion(seccion) +
                               QStringLiteral(" no admite más de ") +
                               QString::number(kFilasPorSeccion) + QStringLiteral(" elementos."),
                           seccion, 0};
    return std::nullopt;
}

// The section moves as a block, so a single element at the edge refuses the move for all of it.
std::optional<QString> ModeloFormato::ControlDesplazar(int seccion, Direccion direccion) const
{
    const QChar letra = LetraSeccion(seccion);
    for (qsizetype i = 1; i < Elementos.size(); ++i)
        if (Elementos.at(i).seccion == letra)
            if (std::optional<QString> m =
                    ControlBorde(Elementos.at(i), direccion, MaximoLineas(seccion)))
                return m;
    // Letter definitions have a line but no column of their own, so a sideways move cannot push
    // them out.
    if (direccion != Direccion::Arriba && direccion != Direccion::Abajo)
        return std::nullopt;
    for (qsizetype i = 1; i < Letras.size(); ++i) {
        const LetraFormato &l = Letras.at(i);
        if (l.seccion == letra &&
            (direccion == Direccion::Arriba ? l.linea <= 1 : l.linea >= MaximoLineas(seccion)))
            return MensajeDesplazar(QStringLiteral("La definición de Letra"), direccion, false);
    }
    return std::nullopt;
}

// Applies the step without looking at the edges; a move that ControlDesplazar refuses would leave
// positions outside the sheet.
void ModeloFormato::Desplazar(int seccion, Direccion direccion)
{
    const QChar letra = LetraSeccion(seccion);
    const int columnas = direccion == Direccion::Derecha     ? 1
                         : direccion == Direccion::Izquierda ? -1
                                                             : 0;
    const int lineas = direccion == Direccion::Abajo ? 1 : direccion == Direccion::Arriba ? -1 : 0;
    for (qsizetype i = 1; i < Elementos.size(); ++i)
        if (Elementos.at(i).seccion == letra) {
            Elementos[i].columna += columnas;
            Elementos[i].linea += lineas;
        }
    // The letter codes follow their line up or down, which keeps them on the same elements.
    for (qsizetype i = 1; i < Letras.size(); ++i)
        if (Letras.at(i).seccion == letra)
            Letras[i].linea += lineas;
}

QList<FilaGrabada> ModeloFormato::FilasAGrabar(const QString &codigo, const QString &tipo,
                                               const QString &nombreTipo) const
{
    struct Ordenada
    {
        QString orden;
        ElementoFormato elemento;
    };
    QList<Ordenada> ordenadas;
    const auto agrego = [&ordenadas](const ElementoFormato &e, qsizetype indice) {
        ordenadas.append({QString(e.seccion) + QString::number(e.linea).rightJustified(2, u'0') +
                              QString::number(e.columna).rightJustified(3, u'0') +
                              QString::number(indice).rightJustified(4, u'0'),
                          e});
    };
    for (qsizetype i = 1; i < Elementos.size(); ++i)
        if (!Elementos.at(i).libre())
            agrego(Elementos.at(i), i);
    // Line codes follow the last element entry, in their own order.
    qsizetype siguiente = Elementos.size();
    for (qsizetype i = 1; i < Letras.size(); ++i)
        if (!Letras.at(i).libre())
            for (const ElementoFormato &e : codigosDeLetra(Letras.at(i)))
                agrego(e, siguiente++);
    std::sort(ordenadas.begin(), ordenadas.end(),
              [](const Ordenada &a, const Ordenada &b) { return a.orden < b.orden; });

    QList<FilaGrabada> filas;
    filas.append(
        {FilaFormato::Clave(codigo, u'A', 0), FilaFormato::FuncionCabeza(tipo, nombreTipo), tipo});
    // Without an image the background row is left out, and Grabo then deletes the one read
    // earlier, if there was one.
    if (!Fondo.imagen.trimmed().isEmpty())
        filas.append({FilaFormato::Clave(codigo, u'B', 0),
                      FilaFormato::FuncionFondo(Fondo, DirectorioEmpresaActual),
                      {}});
    filas.append({FilaFormato::Clave(codigo, u'B', 10), FilaFormato::FuncionLetra(Fuente), {}});
    // The blank matches no section letter, so the first element opens its own section.
    QChar seccion = u' ';
    int secuencia = 0;
    for (const Ordenada &o : std::as_const(ordenadas)) {
        const ElementoFormato &e = o.elemento;
        if (e.seccion != seccion) {
            seccion = e.seccion;
            secuencia = 0;
        }
        // Rows are numbered afresh at each save: the second element of the items gets I010
        // whatever its key was before. A key therefore states a position in the sorted order and
        // does not identify an element across saves.
        secuencia += kPasoSecuencia;
        filas.append({FilaFormato::Clave(codigo, seccion, secuencia), filaDeElemento(e), {}});
    }
    return filas;
}

// Writes the new rows and removes the leftover ones in a single call to GrabacionFilas, passing
// along the rows as they were known. A blank code is refused without a message.
bool ModeloFormato::Grabo(const QString &codigo, const QString &tipo, const QString &nombreTipo,
                          const QString &titulo)
{
    if (codigo.trimmed().isEmpty())
        return false;
    const QList<FilaGrabada> nuevas = FilasAGrabar(codigo, tipo, nombreTipo);
    // The rows the window knows of this code: those it read, or none for a new or copied
    // format, so that one made meanwhile by another workstation refuses the save.
    GrabacionFilas::Leidas leidas;
    if (codigo == m_codigoLeido)
        leidas = m_leidas;
    QList<GrabacionFilas::Fila> filas;
    QHash<QString, QString> escritas;
    for (const FilaGrabada &f : nuevas) {
        // A key that was not read is entered with a null text, which marks it as a row expected
        // not to exist yet.
        if (!leidas.contains(f.clave))
            leidas.insert(f.clave, QString());
        filas.append({QStringLiteral("I"), f.clave, f.funcion,
                      f.tipo.isEmpty() ? QStringList() : QStringList{f.tipo}});
        escritas.insert(f.clave, f.funcion);
    }
    // Known keys that the new set does not produce are deleted. If the items shrink from four
    // elements to three, I020 is no longer written and has to go, or it would reappear at the next
    // load.
    for (auto it = leidas.cbegin(); it != leidas.cend(); ++it)
        if (!escritas.contains(it.key()))
            filas.append({QStringLiteral("D"), it.key(), {}});
    // On failure the remembered code and rows stay untouched, so a new attempt is compared with
    // the same starting point.
    if (!GrabacionFilas::Grabo(filas, titulo,
                               QStringLiteral("El formato no fue grabado: sus filas quedan como "
                                              "estaban."),
                               &leidas, QStringLiteral("el formato ") + codigo))
        return false;
    // What was just written becomes what is known, so a second save from the same window does not
    // take its own rows for somebody else's change.
    m_codigoLeido = codigo;
    m_leidas = escritas;
    return true;
}

// Encodes the elements exactly as the save does, but from memory, so unsaved edits are included.
// The rows come in table order with sequence 0, without the heading, background or font rows.
QList<RutinasDorsel::FilaDeFormato> ModeloFormato::FilasDePrueba() const
{
    QList<RutinasDorsel::FilaDeFormato> filas;
    for (qsizetype i = 1; i < Elementos.size(); ++i)
        if (!Elementos.at(i).libre())
            filas.append({Elementos.at(i).seccion, 0, filaDeElemento(Elementos.at(i))});
    for (qsizetype i = 1; i < Letras.size(); ++i)
        if (!Letras.at(i).libre())
            for (const ElementoFormato &e : codigosDeLetra(Letras.at(i)))
                filas.append({e.seccion, 0, filaDeElemento(e)});
    return filas;
}

// Only elements count, not letter definitions; a heading without elements gives 0. FilaEnVista
// takes such a value to place the sections that follow.
int ModeloFormato::UltimaLineaCabeza() const
{
    int ultima = 0;
    for (qsizetype i = 1; i < Elementos.size(); ++i)
        if (Elementos.at(i).seccion == u'C')
            ultima = std::max(ultima, Elementos.at(i).linea);
    return ultima;
}

QList<FormatoListado> ListoFormatos()
{
    QList<FormatoListado> formatos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI641"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        // Each format has one heading row under the letter A, so filtering on it lists a format
        // once however many elements it has. The code is the character just before that letter.
        if (clave.mid(6, 1) == QLatin1String("A"))
            formatos.append({clave.mid(5, 1), rst.Texto(QStringLiteral("FUNCION")).trimmed()});
    }
    return formatos;
}

// Fills sample values indexed by field number. A number receives the index of its entry in
// Elementos and a text field its description; when two entries share a code, the later one
// prevails.
void ModeloFormato::ValoresDeMuestra(QChar seccion, QStringList &etiquetas,
                                     QList<double> &numeros) const
{
    // One more than the last field number, so that this number is itself a valid index.
    etiquetas = QStringList(RutinasDorsel::kUltimoCampoFormato + 1);
    numeros = QList<double>(RutinasDorsel::kUltimoCampoFormato + 1, 0);
    for (qsizetype i = 1; i < Elementos.size(); ++i) {
        const ElementoFormato &e = Elementos.at(i);
        if (e.seccion != seccion || !e.esCampo())
            continue;
        bool ok = false;
        // The digits after the letter are the position: "N05" goes to 5. A code without a valid
        // number, or beyond the last field, is skipped, which keeps the writes below within both
        // lists.
        const int slot = e.codigo.mid(1, 2).toInt(&ok);
        if (!ok || slot < 0 || slot > RutinasDorsel::kUltimoCampoFormato)
            continue;
        if (e.codigo.startsWith(u'N'))
            numeros[slot] = static_cast<double>(i);
        else
            etiquetas[slot] = e.descripcion;
    }
}

bool ExisteFormato(const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return false;
    Recordset rst;
    return RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"),
                                          FilaFormato::Prefijo(codigo));
}

bool EliminoFormato(const QString &codigo, const QString &titulo)
{
    // A blank code would be the prefix of every format.
    if (codigo.trimmed().isEmpty())
        return false;
    // A single L entry carries the prefix in place of a full key, so the rows need not be read and
    // listed first.
    return GrabacionFilas::Grabo({{QStringLiteral("L"), FilaFormato::Prefijo(codigo), {}}}, titulo,
                                 QStringLiteral("El formato no fue eliminado: sus filas quedan "
                                                "como estaban."));
}

// Each entry is "key;name", with the four characters that follow SI141 in the row's key.
QStringList CargoCopiasComprobantes(const QString &codigo)
{
    QStringList copias;
    const QString formato = FilaFormato::Prefijo(codigo);
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI141"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        const RutinasSarvel::CopiaComprobante a =
            RutinasSarvel::DesarmoCopiaComprobante(funcion, QStringLiteral("A"));
        const RutinasSarvel::CopiaComprobante b =
            RutinasSarvel::DesarmoCopiaComprobante(funcion, QStringLiteral("B"));
        // A row describes two copies, A and B, each with its own format. It is listed once if
        // either uses this one, even when both do.
        if (a.formato == formato || b.formato == formato)
            copias << rst.Texto(QStringLiteral("CLAVE")).mid(5, 4) + u';' + a.nombre;
    }
    return copias;
}

// copia is the four-character key alone, without the name CargoCopiasComprobantes adds. No value
// is returned when the row is missing or empty.
std::optional<Espaciado> EspaciadoDeCopia(const QString &copia, const QString &codigo)
{
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI141") + copia);
    if (funcion.isEmpty())
        return std::nullopt;
    RutinasSarvel::CopiaComprobante c =
        RutinasSarvel::DesarmoCopiaComprobante(funcion, QStringLiteral("A"));
    // B is taken whenever A belongs to another format, with no comparison of its own, so copia
    // should be one that CargoCopiasComprobantes listed for this code.
    if (c.formato != FilaFormato::Prefijo(codigo))
        c = RutinasSarvel::DesarmoCopiaComprobante(funcion, QStringLiteral("B"));
    return Espaciado{c.lineasCabecera, c.lineasItems, c.lineasPie};
}

int FilaEnVista(const ElementoFormato &elemento, int ultimaCabeza, const Espaciado &espaciado)
{
    switch (elemento.seccion.unicode()) {
    case u'C':
        return elemento.linea - 1;
    case u'I':
        return elemento.linea + ultimaCabeza + espaciado.cabezaItems - 1;
    default:
        return elemento.linea + ultimaCabeza + espaciado.cabezaItems + espaciado.items - 1;
    }
}

} // namespace DisenoFormato
