// The program's own text editor opens the base ini and the error log on any workstation, with
// no desktop program behind it, and writes the file back in the code page and line ends it had.

#include "EditorDeTexto.h"
#include "Sistema.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray leo(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(EditorDeTexto, AbreElArchivoSinProgramaDelEscritorioYLoGrabaComoEstaba)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("Tmo7Base.ini"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[DATABASE]\r\nBASE=SQLite\r\nUSUARIO=Pe\xf1"
                "a\r\n");
    }
    // No editor named by the environment: the window is the program's own.
    qunsetenv("VISUAL");
    qunsetenv("EDITOR");
    Sistema::AbroEnEditorDeTexto(ruta);
    QPointer<EditorDeTexto> editor;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *e = qobject_cast<EditorDeTexto *>(w); e != nullptr && e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Texto()->toPlainText(),
              QStringLiteral("[DATABASE]\nBASE=SQLite\nUSUARIO=Peña\n"));

    editor->Texto()->setPlainText(QStringLiteral("[DATABASE]\nBASE=PostgreSQL\nUSUARIO=Peña\n"));
    ASSERT_TRUE(editor->Grabo());
    EXPECT_EQ(leo(ruta), QByteArray("[DATABASE]\r\nBASE=PostgreSQL\r\nUSUARIO=Pe\xf1"
                                    "a\r\n"));
    editor->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }));
}

TEST(EditorDeTexto, UnArchivoQueNoExisteNoAbreVentana)
{
    EXPECT_EQ(EditorDeTexto::Abro(QStringLiteral("/no/existe/Tmox7.log")), nullptr);
}

} // namespace
