/*
 * Turns the rows of a print format into entries by section, and those entries plus a voucher's
 * values into lines with control strings. `LeoFormatoComprobante` reads the rows and
 * `InterpretoFormato` fills the format from them; `ArmoLineasImpresion` then builds one section
 * per call. They share one entry layout, counted from 0: line at 0, column at 1 to 3, field id at
 * 4 to 6, length at 7 and 8, decimals at 9, alignment or grouping at 10, and text, prefix or
 * control string from 11. Interpreting a format also replaces the barcode font kept in
 * `EncriptaBarras`.
 */
#include "RutinasDorselFormatos.h"

#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EncriptaBarras.h"
#include "FilaFormato.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasImpresionImportes.h"
#include "TablasFilas.h"

namespace RutinasDorsel {

namespace {

// These two column values are not print positions: they mark an entry as a control string sent
// before or after its line.
constexpr int kColumnaAntes = FilaFormato::kColumnaInicio;
constexpr int kColumnaDespues = FilaFormato::kColumnaFin;

// The format line that an entry's first character names: 1 to 60; 0 when it names none.
int lineaDe(const QString &entrada, int lineas)
{
    return entrada.isEmpty() ? 0 : FilaFormato::LineaDe(entrada.at(0), lineas);
}

int numero(const QString &texto)
{
    return static_cast<int>(RutinasGenerales::ConviertoNumero(texto));
}

int columnaDe(const QString &entrada)
{
    return numero(entrada.mid(1, 3));
}

int largoDe(const QString &entrada)
{
    return numero(entrada.mid(7, 2));
}

bool esControl(int columna)
{
    return columna == kColumnaAntes || columna == kColumnaDespues;
}

QString idCampo(const QString &entrada)
{
    // A kind letter and a two-digit slot: "A48" is text slot 48.
    return entrada.mid(4, 3);
}

// The font of a barcode line's control text, without its size.
QString fuenteDe(const QString &control)
{
    QString fuente = control.trimmed();
    // "Arial SIZE:12" gives "Arial"; a text without the mark is the font whole.
    const qsizetype talle = fuente.indexOf(QLatin1String("SIZE:"), 0, Qt::CaseInsensitive);
    if (talle >= 0)
        fuente = fuente.left(talle).trimmed();
    return fuente;
}

// Writes the text over the line from the 1-based column; what falls before the line's start
// or beyond its end is dropped, so the line keeps its length.
void escribo(QString &linea, int columna, const QString &texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // Signed, since a prefix may start before the line: "ABC" at column -1 gets positions -2,
        // -1 and 0, and only the C is written.
        const qsizetype posicion = columna - 1 + i;
        if (posicion >= linea.size())
            break;
        if (posicion >= 0)
            linea[posicion] = texto.at(i);
    }
}

// A control row's text as the printer receives it: a named setting in upper case, or the
// characters whose codes the text gives in groups of three digits. A group that is not a code
// from 0 to 255 is left out.
QString controlDe(const QString &contenido)
{
    const QString texto = contenido.trimmed();
    // One letter anywhere makes the whole text a named setting; only a text without letters is
    // read as codes, so "027038" gives characters 27 and 38.
    for (QChar c : texto)
        if (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('Z'))
            return texto.toUpper();
    QString codigos;
    for (qsizetype i = 0; i < texto.size(); i += 3) {
        const QString grupo = texto.mid(i, 3).trimmed();
        if (grupo.isEmpty())
            continue;
        bool ok = false;
        const int codigo = grupo.toInt(&ok);
        if (ok && codigo >= 0 && codigo <= 255)
            codigos += QChar(codigo);
    }
    return codigos;
}

// The installation's two printer macros, called by the control characters 1 and 2.
QString macroDolt(const QString &control)
{
    // Expects the text already decoded by `controlDe`: "001" arrives as the single character 1 and
    // is replaced, while "001002" arrives as two characters and passes unchanged.
    if (control.size() != 1 || (control.at(0) != QChar(1) && control.at(0) != QChar(2)))
        return control;
    const char macro = control.at(0) == QChar(1) ? '2' : '3';
    QString secuencia = QStringLiteral("\x1b&f1");
    secuencia += QLatin1Char(macro);
    secuencia += QStringLiteral("Y\x1b&f2X\x1b&l2E\x1b&a1R\x1b&a1C");
    return secuencia;
}

qint16 decimalesDe(QChar caracter)
{
    // A letter takes the installation's decimals for that kind of number; a digit is the count
    // itself, and anything else means none.
    switch (caracter.unicode()) {
    case 'I':
        return DatosGenerales.DecimalImporte;
    case 'P':
        return DatosGenerales.DecimalPrecios;
    case 'C':
        return DatosGenerales.DecimalCantidades;
    case 'B':
        return DatosGenerales.DecimalBultos;
    default:
        return caracter.isDigit() ? static_cast<qint16>(caracter.digitValue()) : 0;
    }
}

// The text of a field for its entry: empty when there is nothing to print.
QString valorCampo(const QString &entrada, const QString &seccion, const QList<double> &numeros,
                   const QList<double> &numerosItem, const QStringList &etiquetas)
{
    const int largo = largoDe(entrada);
    bool ok = false;
    // A slot that is not a number, or lies beyond the list, does not fail: a text field comes out
    // empty and a numeric one takes 0.
    const int campo = entrada.mid(5, 2).toInt(&ok);
    const bool dentro = ok && campo >= 0;
    if (entrada.at(4) == QLatin1Char('A')) {
        const QString valor = dentro && campo < etiquetas.size() ? etiquetas.at(campo) : QString();
        if (valor.trimmed().isEmpty())
            return {};
        if (entrada.at(10) == QLatin1Char('D'))
            return valor.trimmed().left(largo).trimmed();
        return valor.left(largo);
    }
    // Only numbers have a separate list for items; texts come from `etiquetas` in every section.
    const QList<double> &arreglo = seccion == QLatin1String("I") ? numerosItem : numeros;
    const double valor = dentro && campo < arreglo.size() ? arreglo.at(campo) : 0.0;
    const qint16 grupos = entrada.at(10) == QLatin1Char('N') ? -1 : 0;
    const QString texto = RutinasImpresion::FormateoImporte(decimalesDe(entrada.at(9)), valor,
                                                            static_cast<qint16>(largo), grupos);
    return texto.trimmed().isEmpty() ? QString() : texto;
}

} // namespace

void InterpretoFormato(const QList<FilaDeFormato> &filas, FormatoComprobante &formato)
{
    formato = FormatoComprobante();
    // Shared state: the font belongs to the format interpreted last, so interpreting another one
    // before printing changes it.
    EncriptaBarras::FuenteBarrasActual.clear();
    // The control text at column 0 of each header and foot line, where a barcode line names
    // its font.
    std::array<QString, kLineasFormato + 1> controlCabeza, controlPie;

    for (const FilaDeFormato &fila : filas) {
        // Padded to the full length, so that the fixed positions exist even when the stored text
        // is short.
        const QString funcion = fila.funcion.leftJustified(FilaFormato::kLargo);
        const QChar letra = fila.grupo;
        if (letra == u'B') {
            if (fila.secuencia != 0)
                continue;
            const FilaFormato::Fondo fondo =
                FilaFormato::DesarmoFondo(funcion, DirectorioEmpresaActual);
            formato.Imagen = fondo.imagen;
            formato.ImagenX = fondo.x;
            formato.ImagenY = fondo.y;
            continue;
        }
        SeccionFormato seccion;
        if (letra == u'C')
            seccion = Cabeza;
        else if (letra == u'I')
            seccion = Items;
        else if (letra == u'P')
            seccion = Pie;
        else
            continue;
        const FilaFormato::Elemento elemento =
            FilaFormato::Desarmo(funcion, FilaFormato::LineasDe(letra));
        const int linea = elemento.linea;
        const int columna = elemento.columna;
        if (linea == 0 || columna < 0)
            continue;
        if (!esControl(columna)) {
            int &ultima = formato.Columnas[linea][seccion];
            // Keeps the rightmost column any entry of the line reaches, which becomes the line's
            // width: column 10 with length 5 reaches 14.
            ultima = std::max(ultima, columna + elemento.longitud - 1);
        }
        const QString entrada = FilaFormato::EntradaImpresion(funcion);
        if (seccion == Cabeza) {
            formato.MaximoCabeza = std::max(formato.MaximoCabeza, linea);
            formato.Cabeza.append(entrada);
            if (columna == kColumnaAntes)
                controlCabeza[linea] = entrada.mid(11);
        } else if (seccion == Items) {
            formato.MaximoItems = std::max(formato.MaximoItems, linea);
            formato.Items.append(entrada);
        } else {
            formato.MaximoPie = std::max(formato.MaximoPie, linea);
            formato.Pie.append(entrada);
            if (columna == kColumnaAntes)
                controlPie[linea] = entrada.mid(11);
        }
    }

    // Looked up after all the rows are in, because a line's control row may come after its barcode
    // entry. The foot is searched second, so its A31 entry replaces the font found for A48 in the
    // header.
    QString &fuente = EncriptaBarras::FuenteBarrasActual;
    for (const QString &entrada : std::as_const(formato.Cabeza))
        if (idCampo(entrada) == QLatin1String("A48")) {
            fuente = fuenteDe(controlCabeza[lineaDe(entrada, kLineasFormato)]);
            break;
        }
    for (const QString &entrada : std::as_const(formato.Pie))
        if (idCampo(entrada) == QLatin1String("A31")) {
            fuente = fuenteDe(controlPie[lineaDe(entrada, kLineasFormato)]);
            break;
        }
}

void LeoFormatoComprobante(const QString &clave, FormatoComprobante &formato)
{
    QList<FilaDeFormato> filas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), clave);
    for (; !rst.Eof(); rst.MoveNext()) {
        // Padded so the group letter at 6 and the sequence at 7 to 9 can be read from a short key;
        // a blank sequence reads as 0.
        const QString claveFila = rst.Texto(QStringLiteral("CLAVE")).leftJustified(10);
        filas.append(
            {claveFila.at(6), claveFila.mid(7, 3).toInt(), rst.Texto(QStringLiteral("FUNCION"))});
    }
    InterpretoFormato(filas, formato);
}

void ArmoLineasImpresion(int cantidad, QString &seccion, const FormatoComprobante &formato,
                         LineasImpresion &salida, const QList<double> &numeros,
                         const QList<double> &numerosItem, const QStringList &etiquetas)
{
    salida = LineasImpresion();
    const bool intermedio = seccion == QLatin1String("T");
    // `seccion` is the caller's own string: a call with "T" leaves it as "P", so it must be set
    // again before another foot of that kind.
    if (intermedio)
        seccion = QStringLiteral("P");
    const QStringList *entradas = &formato.Pie;
    SeccionFormato indice = Pie;
    if (seccion == QLatin1String("C")) {
        entradas = &formato.Cabeza;
        indice = Cabeza;
    } else if (seccion == QLatin1String("I")) {
        entradas = &formato.Items;
        indice = Items;
    }
    const bool dolt = DatosGenerales.NMOD == QLatin1String("DOLT");

    // A line is set up once, so that a control string before it and one after it both stay.
    std::array<bool, kLineasFormato + 1> preparada{};
    // `cantidad` limits the entries read, not the lines printed: 5 of 8 entries leaves the last
    // three out.
    const qsizetype total = std::min<qsizetype>(cantidad, entradas->size());
    for (qsizetype i = 0; i < total; ++i) {
        const QString &entrada = entradas->at(i);
        const int linea = lineaDe(entrada, kLineasFormato);
        // The fixed positions up to 10 are read below without further checks, so a shorter entry
        // must stop here.
        if (linea == 0 || entrada.size() < 11)
            continue;
        QString &texto = salida.Lineas[linea];
        if (!preparada[linea]) {
            texto = QString(formato.Columnas[linea][indice], QLatin1Char(' '));
            preparada[linea] = true;
        }
        const int columna = columnaDe(entrada);
        if (esControl(columna)) {
            QString control = controlDe(entrada.mid(11));
            // An empty control is skipped before the assignment, so it does not erase one already
            // set for the line.
            if (control.isEmpty())
                continue;
            if (columna == kColumnaAntes && dolt)
                control = macroDolt(control);
            salida.Control[columna == kColumnaAntes ? 1 : 2][linea] = control;
            continue;
        }
        // Comes after the control strings, which therefore stay in a "T" foot; of the rest, only
        // entries with an S at position 5 print.
        if (intermedio && entrada.at(5) != QLatin1Char('S'))
            continue;
        if (entrada.at(4) == QLatin1Char('L')) {
            escribo(texto, columna, entrada.mid(11));
            continue;
        }
        const QString valor = valorCampo(entrada, seccion, numeros, numerosItem, etiquetas);
        // Leaves before the prefix is written, so a field with no value does not print its prefix
        // alone.
        if (valor.isEmpty())
            continue;
        // Right-aligned text ends on the field's last column: column 20, length 10 and a value of
        // 4 characters start at 26 and end at 29.
        if (entrada.at(4) == QLatin1Char('A') && entrada.at(10) == QLatin1Char('D'))
            escribo(texto, columna + largoDe(entrada) - static_cast<int>(valor.size()), valor);
        else
            escribo(texto, columna, valor);
        // A prefix with no room before its column keeps the part that fits: its end.
        const QString prefijo = entrada.mid(11, 15);
        // Ends just before the field, over whatever earlier entries wrote there: two characters
        // for column 20 start at 18.
        escribo(texto, columna - static_cast<int>(prefijo.size()), prefijo);
    }
}

} // namespace RutinasDorsel
