#pragma once

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

// The text of a PDF file as pdftotext lays it out (columns kept by blanks, pages apart by form
// feeds). A program that does not run or end fails the test and gives nothing.
inline QString TextoDePdf(const QString &pdf)
{
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!texto.waitForFinished(30000) || texto.exitStatus() != QProcess::NormalExit ||
        texto.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext did not read " << pdf.toStdString();
        return {};
    }
    return QString::fromUtf8(texto.readAllStandardOutput());
}
