#include "ComboMultiColumna.h"

namespace {
constexpr int kTextoCompleto = Qt::UserRole + 1;
} // namespace

ComboMultiColumna::ComboMultiColumna(QWidget *parent) : QComboBox(parent)
{
    // The items come after the combo is laid out, and change with what the window shows.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

QSize ComboMultiColumna::minimumSizeHint() const
{
    return QComboBox::minimumSizeHint().expandedTo(QSize(sizeHint().width(), 0));
}

void ComboMultiColumna::Clear()
{
    clear();
}

void ComboMultiColumna::AddItem(const QString &texto)
{
    // The closed combo and the list show the columns side by side.
    QStringList columnas = texto.split(m_delimitador);
    if (m_columnasVisibles > 0 && columnas.size() > m_columnasVisibles)
        columnas.resize(m_columnasVisibles);
    const QStringList anchos = m_anchos.split(QLatin1Char(';'));
    for (qsizetype i = std::min(columnas.size(), anchos.size()) - 1; i >= 0; --i)
        if (anchos.at(i).trimmed() == QLatin1String("0"))
            columnas.removeAt(i);
    const QString visible = columnas.join(QStringLiteral("  "));
    int donde = count();
    if (m_ordenado) {
        donde = 0;
        while (donde < count() && List(donde).compare(texto, Qt::CaseInsensitive) <= 0)
            ++donde;
    }
    insertItem(donde, visible);
    setItemData(donde, texto, kTextoCompleto);
}

QString ComboMultiColumna::List(int indice) const
{
    return itemData(indice, kTextoCompleto).toString();
}

void ComboMultiColumna::setSelected(int indice, bool seleccionado)
{
    if (seleccionado)
        setCurrentIndex(indice);
    else if (indice == currentIndex())
        setCurrentIndex(-1);
}

void ComboMultiColumna::ConfiguroColumnas(const QString &delimitador, int columnaValor,
                                          bool ordenado, int modoBusqueda)
{
    // Incremental search is the combo's own: typing the first characters of an item moves to
    // it, whatever the mode; the mode is kept for the copies of the combo.
    m_delimitador = delimitador.isEmpty() ? QStringLiteral(";") : delimitador;
    m_columnaValor = columnaValor;
    m_ordenado = ordenado;
    m_modoBusqueda = modoBusqueda;
}

QString ComboMultiColumna::Columna(int indice, int columna) const
{
    return List(indice).split(m_delimitador).value(columna);
}

QString ComboMultiColumna::Valor() const
{
    return currentIndex() < 0 ? QString() : Columna(currentIndex(), m_columnaValor);
}

void ComboMultiColumna::setValor(const QString &valor)
{
    for (int i = 0; i < count(); ++i)
        if (Columna(i, m_columnaValor) == valor) {
            setCurrentIndex(i);
            return;
        }
    setCurrentIndex(-1);
}
