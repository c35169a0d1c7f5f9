/*
 * Shows a Windows-1252 text file in a small editing window and writes it back. Abro reads and
 * converts the file, the constructor builds the window, and Grabo reverses the conversion when the
 * user saves.
 */
#include "EditorDeTexto.h"

#include "CodePage.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

// Returns null, with no window made, when the file cannot be opened. It does not wait for the
// user, and the pointer is good only until the window closes.
EditorDeTexto *EditorDeTexto::Abro(const QString &archivo, QWidget *padre)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    auto *editor = new EditorDeTexto(archivo, CodePage::desdeWindows1252(f.readAll()), padre);
    editor->show();
    return editor;
}

EditorDeTexto::EditorDeTexto(const QString &archivo, const QString &contenido, QWidget *padre)
    : QDialog(padre), m_archivo(archivo), m_texto(new QPlainTextEdit(this))
{
    // The window is made with new and deletes itself on closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(archivo);
    m_texto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The files keep their Windows line ends on disk; the editor shows plain lines.
    QString texto = contenido;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_texto->setPlainText(texto);
    m_texto->document()->setModified(false);

    auto *botones = new QDialogButtonBox(this);
    QPushButton *grabar =
        botones->addButton(QStringLiteral("&Grabar"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
    // A failed save leaves the window open with the text still in it.
    connect(grabar, &QPushButton::clicked, this, [this] {
        if (Grabo())
            close();
    });
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(m_texto);
    capa->addWidget(botones);
    resize(720, 480);
}

bool EditorDeTexto::Grabo()
{
    QString texto = m_texto->toPlainText();
    // Every line end is written as CR LF: "a\nb" becomes four bytes, even if the file held a lone
    // LF.
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = CodePage::aWindows1252(texto);
    QSaveFile f(m_archivo);
    // QSaveFile replaces the file only on commit, so a failed open or short write leaves the old
    // contents in place.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        setWindowTitle(m_archivo + QStringLiteral(": ") + f.errorString());
        return false;
    }
    m_texto->document()->setModified(false);
    return true;
}
