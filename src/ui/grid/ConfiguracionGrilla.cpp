/*
 * Packs a grid's column layout into short strings in one settings section, and unpacks them onto a
 * grid later. The per-column strings have fixed-width entries placed by column number, so saving
 * and loading must agree on the widths: three digits for a position, four for a width, one for an
 * alignment. Loading takes a non-empty "Orden" as the mark that a layout was saved. The number
 * formats by caption are not saved; they are worked out at each load, with or without a layout.
 */
#include "ConfiguracionGrilla.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Grilla.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "Sistema.h"

#include <QHeaderView>
#include <QTableView>

namespace ConfiguracionGrilla {

namespace {

// The account and cost-centre columns whose names end like money columns but hold codes.
const QStringList kSinFormatoMoneda{QStringLiteral("IMPUTACML"),  QStringLiteral("IMPUTACME"),
                                    QStringLiteral("CCOSTOSML"),  QStringLiteral("CCOSTOSME"),
                                    QStringLiteral("IMPCOMPRA"),  QStringLiteral("IMPVENTA"),
                                    QStringLiteral("CCCOMPRA"),   QStringLiteral("CCVENTAS"),
                                    QStringLiteral("IMPCOSTVTA"), QStringLiteral("COSCOSTVTA")};

// Trimmed after the cut, so a short name padded with blanks leaves none in the section name. An
// empty result makes Seccion use the layout name alone.
QString usuario()
{
    return PerfilUsuario.left(8).trimmed();
}

// The grid's alignment codes: 0 left, 1 right, 2 centred.
int codigoAlineacion(Qt::Alignment a)
{
    // The masks ignore vertical flags; whatever is neither right nor horizontally centred counts
    // as left.
    if (a & Qt::AlignRight)
        return 1;
    if (a & Qt::AlignHCenter)
        return 2;
    return 0;
}

// The inverse of codigoAlineacion. An unknown character gives nothing, and the loader then leaves
// that alignment as it is.
std::optional<Qt::Alignment> alineacionDeCodigo(QChar c)
{
    switch (c.unicode()) {
    case '0':
        return Qt::AlignLeft;
    case '1':
        return Qt::AlignRight;
    case '2':
        return Qt::AlignHCenter;
    default:
        return std::nullopt;
    }
}

// The loader trims the text and compares it with "-1", so " 0" and any other non-empty text read
// as false.
QString booleano(bool valor)
{
    return valor ? QStringLiteral("-1") : QStringLiteral(" 0");
}

// A run of digits only, as a number; nothing for any other text.
std::optional<int> digitos(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // A sign or an inner blank fails here: "007" gives 7, "-1" gives nothing. Callers therefore
    // need no test for negative values.
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    return t.toInt();
}

} // namespace

QString Seccion(const QString &nombre)
{
    const QString u = usuario();
    return u.isEmpty() ? nombre.trimmed() : u + QLatin1Char('\\') + nombre.trimmed();
}

QString TextoColor(const QColor &color)
{
    // Red 255, green 128, blue 0 gives 255 + 32768 = 33023. The alpha channel is not kept.
    return QString::number(color.red() + 256 * color.green() + 65536 * color.blue());
}

QColor ColorDeTexto(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    // Text that is no number, or a negative one, gives an invalid colour, which the loader skips.
    // 33023 comes back as red 255, green 128, blue 0; bits above the lowest 24 are dropped.
    if (!ok || v < 0)
        return {};
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void GraboConfiguracionGrilla(GrillaConfigurable &grilla, const QString &nombre, bool mensaje)
{
    {
        const Sistema::RelojDeArena reloj;
        const QString seccion = Seccion(nombre);
        // The old section goes first because "Invisible" is written only when some column is
        // hidden; otherwise an earlier list would outlive a layout that hides nothing.
        Registry::BorroClaveRegistro(seccion);
        QString orden, ancho, titulo, item, invisible;
        for (int c = 0; c < grilla.CantidadColumnas(); ++c) {
            const ColumnaGrilla col = grilla.Columna(c);
            // Column 2 at position 11 adds "011" as characters 6 to 8. The loader finds an entry
            // by its offset alone, so an entry must not outgrow its three digits.
            orden += QStringLiteral("%1").arg(grilla.Posicion(c), 3, 10, QLatin1Char('0'));
            // 850 becomes "0850" and 12345 becomes "9999". A fifth digit would shift the widths of
            // the columns that follow.
            ancho += QStringLiteral("%1").arg(std::clamp(col.Width, 0, kAnchoMaximo), 4, 10,
                                              QLatin1Char('0'));
            titulo += QString::number(codigoAlineacion(grilla.AlineaTitulo(c)));
            item += QString::number(codigoAlineacion(col.Alignment));
            // A list of column numbers, not of positions: columns 2 and 11 hidden give "002011".
            if (!col.Visible)
                invisible += QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'));
        }
        const GrillaConfigurable::Estilo e = grilla.EstiloActual();
        const auto grabo = [&seccion](const char *valor, const QString &texto) {
            Registry::GraboRegistro(seccion, QString::fromLatin1(valor), texto);
        };
        grabo("Orden", orden);
        grabo("Ancho", ancho);
        grabo("AlineaTitulo", titulo);
        grabo("AlineaItem", item);
        grabo("Color", TextoColor(e.fondo));
        grabo("HeadFont", e.letraTitulos.family());
        grabo("HeadBold", booleano(e.letraTitulos.bold()));
        grabo("HeadLines", QString::number(e.lineasTitulo));
        grabo("RowsFont", e.letraFilas.family());
        grabo("RowsBold", booleano(e.letraFilas.bold()));
        grabo("DividerStyle", QString::number(e.divisor));
        grabo("SelectedBackColor", TextoColor(e.fondoSeleccion));
        if (!invisible.isEmpty())
            grabo("Invisible", invisible);
        grabo("AlternarEstilos", booleano(e.alternar));
    }
    if (!mensaje)
        return;
    QString texto = QStringLiteral("La configuración de la grilla ") + nombre.trimmed().toUpper() +
                    QStringLiteral("\r\nha sido guardada");
    if (!usuario().isEmpty())
        texto += QStringLiteral(" para el usuario ") + usuario().toUpper();
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, QStringLiteral("Guardar Configuración"));
}

void CargoConfiguracionGrilla(GrillaConfigurable &grilla, const QString &nombre)
{
    const Sistema::RelojDeArena reloj;
    const int columnas = grilla.CantidadColumnas();
    const QString seccion = Seccion(nombre);
    const auto leo = [&seccion](const char *valor) {
        return Registry::LeoRegistro(seccion, QString::fromLatin1(valor));
    };
    // A blank name reads no settings and goes straight to the number formats.
    const QString orden = nombre.trimmed().isEmpty() ? QString() : leo("Orden");
    if (!orden.isEmpty()) {
        const QString ancho = leo("Ancho");
        const QString titulo = leo("AlineaTitulo");
        const QString item = leo("AlineaItem");
        // -1 marks a column with no usable saved position; the placing loop below never matches
        // it, so the column is not moved.
        QList<int> posiciones(columnas, -1);
        // Stops at the end of the saved string, so columns beyond those saved keep the look the
        // window gave them.
        for (int i = 0; i < columnas && 3 * i < orden.size(); ++i) {
            if (const auto p = digitos(orden.mid(3 * i, 3)); p && *p < columnas)
                posiciones[i] = *p;
            ColumnaGrilla col = grilla.Columna(i);
            // Only a full four-character entry counts; a piece left by a string that ends early is
            // not taken as a narrower width.
            if (const auto w = digitos(ancho.mid(4 * i, 4)); w && ancho.mid(4 * i, 4).size() == 4)
                col.Width = *w;
            if (i < item.size())
                if (const auto a = alineacionDeCodigo(item[i]))
                    col.Alignment = col.FooterAlignment = *a;
            grilla.setColumna(i, col);
            if (i < titulo.size())
                if (const auto a = alineacionDeCodigo(titulo[i]))
                    grilla.setAlineaTitulo(i, *a);
        }
        // Places are filled from the left, by target position and not by column number. Where a
        // move slides the other columns along, as in a header view, this leaves the places already
        // filled undisturbed.
        for (int p = 0; p < columnas; ++p)
            for (int c = 0; c < columnas; ++c)
                if (posiciones[c] == p)
                    grilla.setPosicion(c, p);

        const QString invisible = leo("Invisible");
        // This step only hides: a column missing from the list keeps the visibility it had.
        for (int i = 0; 3 * i < invisible.size(); ++i)
            if (const auto c = digitos(invisible.mid(3 * i, 3)); c && *c < columnas) {
                ColumnaGrilla col = grilla.Columna(*c);
                col.Visible = false;
                grilla.setColumna(*c, col);
            }

        // Starts from the grid's present style, so a value that is absent or invalid leaves that
        // part unchanged when the whole is applied at the end.
        GrillaConfigurable::Estilo e = grilla.EstiloActual();
        if (const QString f = leo("HeadFont"); !f.isEmpty())
            e.letraTitulos.setFamily(f);
        if (const QString b = leo("HeadBold"); !b.isEmpty())
            e.letraTitulos.setBold(b.trimmed() == QLatin1String("-1"));
        if (const QString f = leo("RowsFont"); !f.isEmpty())
            e.letraFilas.setFamily(f);
        if (const QString b = leo("RowsBold"); !b.isEmpty())
            e.letraFilas.setBold(b.trimmed() == QLatin1String("-1"));
        // One or two heading lines are accepted; other numbers are ignored.
        if (const auto v = digitos(leo("HeadLines")); v && *v > 0 && *v < 3)
            e.lineasTitulo = *v;
        if (const QColor c = ColorDeTexto(leo("Color")); c.isValid())
            e.fondo = c;
        // Every style the configuration dialog offers applies, "Sin Divisiones" (0) and
        // "Gris Claro" (6) included.
        if (const auto d = digitos(leo("DividerStyle")); d && *d >= 0 && *d <= 6)
            e.divisor = *d;
        if (const QColor c = ColorDeTexto(leo("SelectedBackColor")); c.isValid())
            e.fondoSeleccion = c;
        if (const QString a = leo("AlternarEstilos"); !a.isEmpty())
            e.alternar = a.trimmed() == QLatin1String("-1");
        grilla.AplicoEstilo(e);
    }

    for (int c = 0; c < columnas; ++c) {
        ColumnaGrilla col = grilla.Columna(c);
        // The whole field name must match, ignoring case and outer blanks. These columns also miss
        // the exchange-rate test below.
        if (kSinFormatoMoneda.contains(col.DataField.trimmed().toUpper()))
            continue;
        const QString caption = col.Caption.trimmed();
        // The marks are case-sensitive, and the leading blank in some makes them follow another
        // word: "Total ML" matches, a caption of just "ML" does not.
        const auto tiene = [&caption](std::initializer_list<const char *> marcas) {
            return std::any_of(marcas.begin(), marcas.end(), [&caption](const char *m) {
                return caption.contains(QString::fromLatin1(m));
            });
        };
        // A format the window already set is kept. The local marks are tried first, so a caption
        // with both kinds takes the local format.
        if (col.NumberFormat.isEmpty() && tiene({" ML", " M.L.", "M.Local"}))
            col.NumberFormat = DatosGenerales.FormatoImportes;
        else if (col.NumberFormat.isEmpty() && tiene({" ME", " M.E.", "M.Ext."}))
            col.NumberFormat = DatosGenerales.FormatoImportes2;
        // Eight letters stop just before the accented one, so "Cotización" and "COTIZACION" both
        // match. This format replaces one already set, unlike the two above.
        if (caption.left(8).toUpper() == QLatin1String("COTIZACI"))
            col.NumberFormat = QStringLiteral("#########0.0000");
        grilla.setColumna(c, col);
    }
}

} // namespace ConfiguracionGrilla
