#pragma once

#include <QDialog>

class QPlainTextEdit;

// The workstation's text editor for the program's own text files (the base ini, the error
// log): the file as it stands on disk, in the code page of the program's files, written back
// only when the user saves. It needs nothing of the desktop, so it opens on any workstation.
class EditorDeTexto final : public QDialog
{
    Q_OBJECT

public:
    // The window over the file, or nullptr when the file cannot be read; it goes when closed.
    static EditorDeTexto *Abro(const QString &archivo, QWidget *padre = nullptr);

    QPlainTextEdit *Texto() const { return m_texto; }
    // Writes the text back; false, with the reason in the caption, when the file refuses it.
    bool Grabo();

private:
    EditorDeTexto(const QString &archivo, const QString &contenido, QWidget *padre);

    QString m_archivo;
    QPlainTextEdit *m_texto;
};
