/*
 * Keeps a drive box, a folder tree and a file list on the same folder, with one file system model
 * for the tree and another for the files. A choice of drive, a move in the tree and Enter all end
 * in muestroCarpeta, which sets m_carpeta and brings both views to it. The folder model loads in
 * the background, so the tree may reach the folder later, when directoryLoaded arrives. m_unidad
 * keeps the last drive accepted, to return to when another is refused.
 */
#include "ListasDeArchivos.h"

#include "Dialogos.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The drives of the drive list: the roots of the volumes mounted, "/" first.
QStringList unidadesMontadas()
{
    // The root path is put in first, so the list is never empty and index 0 always exists; the
    // check on raices then keeps it from appearing twice.
    QStringList raices{QDir::rootPath()};
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid() && !raices.contains(v.rootPath()))
            raices << v.rootPath();
    return raices;
}

// The drive of a folder: the longest root it lies under.
int unidadDeCarpeta(const QStringList &raices, const QString &carpeta)
{
    // Index 0 is the answer when no other root fits. The slash added to a root stops a match on
    // part of a name: for "/media/usb/x" with the roots "/", "/media/us" and "/media/usb", the
    // second fails as "/media/us/", and the third wins because its 10 characters exceed the 1 of
    // "/".
    int elegida = 0;
    for (int i = 0; i < raices.size(); ++i) {
        const QString raiz = QDir(raices[i]).absolutePath();
        const bool debajo =
            carpeta == raiz ||
            carpeta.startsWith(raiz.endsWith(QLatin1Char('/')) ? raiz : raiz + QLatin1Char('/'));
        if (debajo && raiz.size() > QDir(raices[elegida]).absolutePath().size())
            elegida = i;
    }
    return elegida;
}

} // namespace

ListasDeArchivos::ListasDeArchivos(QWidget &ventana, QComboBox &unidades, QTreeView &carpetas,
                                   QListView &archivos, const QStringList &filtros,
                                   const QString &inicio)
    : QObject(&ventana), m_ventana(ventana), m_unidades(unidades), m_arbol(carpetas),
      m_lista(archivos), m_carpetas(new QFileSystemModel(this)),
      m_archivos(new QFileSystemModel(this))
{
    // The folder list holds folders only; the file list the files of the folder chosen that
    // match the filters, whatever the case of their names.
    m_carpetas->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_arbol.setModel(m_carpetas);
    m_arbol.setHeaderHidden(true);
    // Only the name column stays. The columns can be hidden only once the tree has its model.
    for (int c = 1; c < m_carpetas->columnCount(); ++c)
        m_arbol.hideColumn(c);
    m_archivos->setFilter(QDir::Files);
    m_archivos->setNameFilters(filtros);
    // Files that do not match are left out of the list instead of being shown disabled.
    m_archivos->setNameFilterDisables(false);
    m_lista.setModel(m_archivos);
    m_lista.setSelectionMode(QAbstractItemView::SingleSelection);
    const QStringList raices = unidadesMontadas();
    m_unidades.addItems(raices);

    m_unidad = unidadDeCarpeta(raices, inicio);
    m_unidades.setCurrentIndex(m_unidad);
    const QString raiz = m_unidades.currentText();
    m_carpetas->setRootPath(raiz);
    m_arbol.setRootIndex(m_carpetas->index(raiz));
    // This first call comes before the signals are connected, so filling the lists does not call
    // back into this class.
    muestroCarpeta(inicio);

    // The folders load as the tree asks for them: once the path to the current one is there,
    // the tree shows it.
    connect(m_carpetas, &QFileSystemModel::directoryLoaded, this, [this](const QString &cargada) {
        // Only the current folder or one on the way to it matters; other folders loaded, such as
        // those the user expands, must not scroll the tree.
        if (m_carpeta != cargada && !m_carpeta.startsWith(cargada))
            return;
        const QModelIndex actual = m_carpetas->index(m_carpeta);
        if (!actual.isValid())
            return;
        if (m_arbol.currentIndex() != actual)
            m_arbol.selectionModel()->setCurrentIndex(actual, QItemSelectionModel::ClearAndSelect);
        m_arbol.scrollTo(actual);
    });
    // The activated signal comes from the user's choice only, so setting the index back in
    // unidadElegida does not call it again.
    connect(&m_unidades, &QComboBox::activated, this, &ListasDeArchivos::unidadElegida);
    // The selection model is the one created by setModel above; another setModel on the tree would
    // replace it and leave this connection behind.
    connect(m_arbol.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &actual) {
                if (actual.isValid())
                    muestroCarpeta(m_carpetas->filePath(actual));
            });
    m_arbol.installEventFilter(this);
}

QString ListasDeArchivos::ArchivoElegido() const
{
    // A current index alone is not a choice: a view can have a current row that is not selected,
    // so both are asked for.
    const QModelIndex elegido = m_lista.currentIndex();
    if (!elegido.isValid() || !m_lista.selectionModel()->isSelected(elegido) ||
        m_archivos->isDir(elegido))
        return {};
    return m_archivos->filePath(elegido);
}

void ListasDeArchivos::unidadElegida(int indice)
{
    const QString raiz = m_unidades.itemText(indice);
    const QFileInfo unidad(raiz);
    if (!unidad.isDir() || !unidad.isReadable()) {
        // A drive that cannot be read leaves the lists where they were.
        Dialogos::MsgBox(QStringLiteral("Error Nº: 68\r\n\r\nDispositivo no disponible"),
                         Dialogos::Icono::Critico, m_ventana.windowTitle());
        // The box already shows the drive refused, so it is put back on the last one accepted.
        m_unidades.setCurrentIndex(m_unidad);
        return;
    }
    m_unidad = indice;
    m_carpetas->setRootPath(raiz);
    m_arbol.setRootIndex(m_carpetas->index(raiz));
    muestroCarpeta(unidad.absoluteFilePath());
}

void ListasDeArchivos::muestroCarpeta(const QString &carpeta)
{
    const QString nueva = QDir(carpeta).absolutePath();
    // The folder shown again keeps the file chosen in it.
    if (nueva == m_carpeta && m_lista.rootIndex() == m_archivos->index(nueva))
        return;
    // Set before the tree moves, because setCurrentIndex comes back here through currentChanged.
    // The nested call finds the tree already on the folder and does not move it again.
    m_carpeta = nueva;
    const QModelIndex enArbol = m_carpetas->index(m_carpeta);
    // An index not yet valid leaves the tree alone, while the files are shown all the same.
    if (enArbol.isValid() && m_arbol.currentIndex() != enArbol) {
        m_arbol.setCurrentIndex(enArbol);
        m_arbol.scrollTo(enArbol);
    }
    m_archivos->setRootPath(m_carpeta);
    m_lista.setRootIndex(m_archivos->index(m_carpeta));
    // The choice belonged to the folder before; without this, ArchivoElegido could answer with a
    // file outside the new one.
    m_lista.clearSelection();
    m_lista.setCurrentIndex({});
}

bool ListasDeArchivos::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter on the folder list opens the folder highlighted instead of moving on.
    if (objeto == &m_arbol && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            const QModelIndex actual = m_arbol.currentIndex();
            if (actual.isValid()) {
                m_arbol.expand(actual);
                muestroCarpeta(m_carpetas->filePath(actual));
            }
            // Enter is consumed even when no folder is current, so it never reaches the tree or
            // the window.
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

QGroupBox *ListasDeArchivos::Marco(QComboBox &unidades, QTreeView &carpetas, QListView &archivos)
{
    // The frame is made without a parent, so the caller must place it in a layout or give it one.
    // The three controls become its children through the layout.
    auto *marco = new QGroupBox(QStringLiteral("&Drive/Directorio"));
    auto *fila = new QHBoxLayout(marco);
    auto *columna = new QVBoxLayout;
    columna->addWidget(&unidades);
    columna->addWidget(&carpetas, 1);
    fila->addLayout(columna, 1);
    fila->addWidget(&archivos, 1);
    return marco;
}
