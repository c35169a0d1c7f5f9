/*
 * Turns stored cell texts into what a column shows, checks typed texts against a column's pattern,
 * and supplies the part of Grilla that needs only its table view. Rows, current cell, column order
 * and column selection are read from the view on each call, so they follow what the user did on
 * screen. Footers are changed by copying a column with Columna, altering the copy and handing it
 * back to setColumna, which the concrete grid implements. The look of a configurable grid is kept
 * in m_estilo and painted by a static routine that needs just a view.
 */
#include "Grilla.h"

#include "NumerosYParametros.h"
#include "RutinasGeneralesNumeros.h"

#include <QHash>
#include <QHeaderView>
#include <QTableView>

QString TextoMostrado(const ColumnaGrilla &columna, const QString &valor)
{
    // A value list wins over NumberFormat, and a code missing from the list is shown as it is
    // stored.
    if (!columna.ValueItems.isEmpty()) {
        for (const auto &[codigo, texto] : columna.ValueItems)
            if (codigo == valor)
                return texto;
        return valor;
    }
    // A blank value is returned untouched, so an empty cell never goes through the number
    // conversion.
    if (columna.NumberFormat.isEmpty() || valor.trimmed().isEmpty())
        return valor;
    if (RutinasGenerales::EsMascaraDeTexto(columna.NumberFormat))
        return RutinasGenerales::FormateoMascara(valor, columna.NumberFormat);
    return RutinasGenerales::FormateoPatron(RutinasGenerales::ConviertoNumero(valor),
                                            columna.NumberFormat);
}

bool EsColumnaDeNumeros(const ColumnaGrilla &columna)
{
    return !columna.NumberFormat.isEmpty() && columna.ValueItems.isEmpty() &&
           !RutinasGenerales::EsMascaraDeTexto(columna.NumberFormat);
}

NumerosConMarcas::Revision::Estado RevisoEnColumna(const ColumnaGrilla &columna,
                                                   const QString &texto)
{
    using Estado = NumerosConMarcas::Revision::Estado;
    const QString &patron = columna.NumberFormat;
    if (!EsColumnaDeNumeros(columna) || texto.trimmed().isEmpty())
        return Estado::Numero;
    // The point belongs to the pattern's notation, whatever the regional decimal mark. In
    // "##########,##0.00" the part after it is "00", so two decimals are allowed; a pattern
    // without a point allows none.
    const qsizetype punto = patron.indexOf(QLatin1Char('.'));
    const auto cifras = [](QStringView parte) {
        return int(parte.count(QLatin1Char('0')) + parte.count(QLatin1Char('#')));
    };
    const int decimales = punto < 0 ? 0 : cifras(QStringView(patron).mid(punto + 1));
    const RutinasGenerales::Marcas marcas = RutinasGenerales::MarcasRegionales();
    const NumerosConMarcas::Revision r = NumerosConMarcas::Reviso(
        texto.trimmed(), decimales > 0 ? marcas.decimal : QChar(), marcas.miles);
    // Too many decimals refuse the text whatever state Reviso gave it: three against a pattern of
    // two is Invalido.
    if (r.decimales > decimales)
        return Estado::Invalido;
    return r.estado;
}

int Grilla::CantidadFilas() const
{
    return Vista()->model() == nullptr ? 0 : Vista()->model()->rowCount();
}

int Grilla::FilaActual() const
{
    const QModelIndex actual = Vista()->currentIndex();
    return actual.isValid() ? actual.row() : (CantidadFilas() > 0 ? 0 : -1);
}

void Grilla::setFilaActual(int fila)
{
    if (fila < 0 || fila >= CantidadFilas())
        return;
    // NoUpdate moves the current cell without touching the selection. ColumnaActual gives -1 in a
    // grid without columns, hence the floor at 0.
    Vista()->selectionModel()->setCurrentIndex(
        Vista()->model()->index(fila, std::max(ColumnaActual(), 0)), QItemSelectionModel::NoUpdate);
}

int Grilla::ColumnaActual() const
{
    const QModelIndex actual = Vista()->currentIndex();
    return actual.isValid() ? actual.column() : (CantidadColumnas() > 0 ? 0 : -1);
}

void Grilla::setCeldaActual(int fila, int columna)
{
    if (fila < 0 || fila >= CantidadFilas() || columna < 0 || columna >= CantidadColumnas())
        return;
    Vista()->selectionModel()->setCurrentIndex(Vista()->model()->index(fila, columna),
                                               QItemSelectionModel::NoUpdate);
}

QString Grilla::TextoMostrado(int fila, int columna) const
{
    const QAbstractItemModel *m = Vista()->model();
    return m == nullptr ? QString() : m->index(fila, columna).data(Qt::DisplayRole).toString();
}

int Grilla::Posicion(int columna) const
{
    return Vista()->horizontalHeader()->visualIndex(columna);
}

void Grilla::setPosicion(int columna, int posicion)
{
    QHeaderView *cabecera = Vista()->horizontalHeader();
    // moveSection works with display positions, so the column is translated first. With columns
    // shown as 0, 1, 2, setPosicion(2, 0) leaves them as 2, 0, 1.
    const int actual = cabecera->visualIndex(columna);
    if (actual >= 0 && posicion >= 0 && posicion < cabecera->count())
        cabecera->moveSection(actual, posicion);
}

int Grilla::ColumnaEnPosicion(int posicion) const
{
    return Vista()->horizontalHeader()->logicalIndex(posicion);
}

std::optional<std::pair<int, int>> Grilla::RangoColumnas() const
{
    // This also covers a view without a model, which has no selection model to ask.
    if (CantidadFilas() == 0)
        return std::nullopt;
    std::optional<std::pair<int, int>> rango;
    for (const QModelIndex &i : Vista()->selectionModel()->selectedColumns()) {
        // The ends are the lowest and highest display positions: selected columns at 1 and 4 give
        // {1, 4}, even if 2 and 3 are not selected.
        const int p = Posicion(i.column());
        if (!rango)
            rango = std::pair{p, p};
        else
            rango = std::pair{std::min(rango->first, p), std::max(rango->second, p)};
    }
    return rango;
}

void Grilla::LimpioSeleccionColumnas()
{
    QItemSelectionModel *s = Vista()->selectionModel();
    if (s == nullptr)
        return;
    for (const QModelIndex &i : s->selectedColumns())
        s->select(i, QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
}

int Grilla::ColumnaDe(const QString &dataField) const
{
    for (int i = 0; i < CantidadColumnas(); ++i)
        if (Columna(i).DataField == dataField)
            return i;
    return -1;
}

void Grilla::PongoPie(int columna, const QString &texto, int columnaAlineacion)
{
    if (columna < 0 || columna >= CantidadColumnas())
        return;
    ColumnaGrilla c = Columna(columna);
    c.FooterText = texto;
    // The default of -1 fails this range test, so the footer then takes its own column's
    // alignment.
    c.FooterAlignment = columnaAlineacion >= 0 && columnaAlineacion < CantidadColumnas()
                            ? Columna(columnaAlineacion).Alignment
                            : c.Alignment;
    setColumna(columna, c);
}

void Grilla::PongoRotulo(int columna, const QString &texto)
{
    if (columna < 0 || columna >= CantidadColumnas())
        return;
    ColumnaGrilla c = Columna(columna);
    c.FooterText = texto;
    c.FooterAlignment = Qt::AlignHCenter;
    setColumna(columna, c);
}

void GrillaConfigurable::TomoEstiloDeLaVista()
{
    const QTableView *v = Vista();
    m_estilo.fondo = v->palette().base().color();
    m_estilo.fondoSeleccion = v->palette().highlight().color();
    m_estilo.letraTitulos = v->horizontalHeader()->font();
    m_estilo.letraFilas = v->font();
}

void GrillaConfigurable::AplicoEstilo(const Estilo &estilo)
{
    m_estilo = estilo;
    PintoEstilo(*Vista(), estilo);
}

void GrillaConfigurable::PintoEstilo(QTableView &vista, const Estilo &estilo)
{
    QPalette p = vista.palette();
    p.setColor(QPalette::Base, estilo.fondo);
    p.setColor(QPalette::Highlight, estilo.fondoSeleccion);
    vista.setPalette(p);
    vista.setFont(estilo.letraFilas);
    QHeaderView *cabecera = vista.horizontalHeader();
    cabecera->setFont(estilo.letraTitulos);
    // Title lines are held between 1 and 2: a font 16 pixels high with two lines gives a minimum
    // height of 40.
    cabecera->setMinimumHeight(
        QFontMetrics(estilo.letraTitulos).height() * std::clamp(estilo.lineasTitulo, 1, 2) + 8);
    vista.setAlternatingRowColors(estilo.alternar);
    vista.setShowGrid(estilo.divisor != 0);
    static const QHash<int, QString> colores{{1, QStringLiteral("black")},
                                             {2, QStringLiteral("#606060")},
                                             {3, QStringLiteral("#ffffff")},
                                             {4, QStringLiteral("#808080")},
                                             {6, QStringLiteral("#d0d0d0")}};
    // A divider without an entry here, such as 5, clears the view's style sheet, and the lines
    // take the style's own colour.
    vista.setStyleSheet(colores.contains(estilo.divisor)
                            ? QStringLiteral("QTableView { gridline-color: %1; }")
                                  .arg(colores.value(estilo.divisor))
                            : QString());
}

namespace {
HerramientasGrilla &instaladas()
{
    // Built on first use, so tools can be installed at any moment of start-up. Until then both
    // functions are empty and callers must test them before calling.
    static HerramientasGrilla h;
    return h;
}
} // namespace

void InstaloHerramientasGrilla(HerramientasGrilla herramientas)
{
    // The whole set is replaced: a function left empty in the new one is no longer available.
    instaladas() = std::move(herramientas);
}

const HerramientasGrilla &Herramientas()
{
    return instaladas();
}
