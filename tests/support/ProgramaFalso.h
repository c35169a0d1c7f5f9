#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fake outside program on PATH while the object lives: a shell script of that name that
// writes its arguments, one per line, and exits with the status in the environment variable
// given (0 when unset). Tests read what the program was handed without starting the real one.
// The arguments are written aside and moved into place, so that a test reading while a later
// run writes sees one run's arguments whole, never a file just emptied.
class ProgramaFalso final
{
public:
    ProgramaFalso(const QString &nombre, const char *variableSalida = "XDG_SALIDA")
        : m_path(qEnvironmentVariable("PATH"))
    {
        const QString programa = m_dir.filePath(nombre);
        QFile f(programa);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << programa.toStdString();
        f.write(
            "#!/bin/sh\nd=\"$(dirname \"$0\")\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; "
            "done > \"$d/argumentos.$$\"\nmv -f \"$d/argumentos.$$\" \"$d/argumentos\"\nexit ${");
        f.write(variableSalida);
        f.write(":-0}\n");
        f.close();
        QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        qputenv("PATH", (m_dir.path() + QLatin1Char(':') + m_path).toLocal8Bit());
    }
    ~ProgramaFalso() { qputenv("PATH", m_path.toLocal8Bit()); }
    ProgramaFalso(const ProgramaFalso &) = delete;
    ProgramaFalso &operator=(const ProgramaFalso &) = delete;

    // A folder of the test's own, which goes with the object.
    QString carpeta() const { return m_dir.path(); }
    // What the program was last handed; empty when it never ran.
    QStringList argumentos() const
    {
        QFile f(m_dir.filePath(QStringLiteral("argumentos")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        l.removeLast();
        return l;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
