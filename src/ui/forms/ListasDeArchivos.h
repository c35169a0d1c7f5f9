#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QListView;
class QTreeView;
class QWidget;

// The drive, folder and file lists a window picks a file with: the drives are the roots of the
// volumes mounted, the folder list shows the folders of the drive chosen (Enter opens the one
// highlighted) and the file list the files of the current folder that match the name filters,
// whatever the case of their names. A drive that cannot be read is refused with "Error Nº: 68"
// and the lists stay where they were. The window keeps the three controls and their layout.
class ListasDeArchivos final : public QObject
{
    Q_OBJECT
public:
    // The lists of `ventana`, which opens them on `inicio` (its drive, then the folder itself).
    ListasDeArchivos(QWidget &ventana, QComboBox &unidades, QTreeView &carpetas,
                     QListView &archivos, const QStringList &filtros, const QString &inicio);

    // The frame "&Drive/Directorio" the three lists are laid in: the drives over the folders,
    // the files beside them.
    static QGroupBox *Marco(QComboBox &unidades, QTreeView &carpetas, QListView &archivos);

    // The folder whose files the file list shows, and the file chosen in it (empty for none).
    QString Carpeta() const { return m_carpeta; }
    QString ArchivoElegido() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void unidadElegida(int indice);
    void muestroCarpeta(const QString &carpeta);

    QWidget &m_ventana;
    QComboBox &m_unidades;
    QTreeView &m_arbol;
    QListView &m_lista;
    QFileSystemModel *m_carpetas;
    QFileSystemModel *m_archivos;
    QString m_carpeta;
    int m_unidad = -1;
};
