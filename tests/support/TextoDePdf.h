#pragma once

#include "RegistroListado.h"
#include "RutinasImpresionListado.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <functional>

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

// A listing that `imprimo` prints on the workstation's PDF printer "02", whose files go to
// `carpeta` on their own, read back as text; empty when it left no file. `impreso` is what
// `imprimo` answered.
inline QString ListadoEnPdf(const QString &carpeta,
                            const std::function<bool(RegistroListado &)> &imprimo, bool &impreso)
{
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    EXPECT_FALSE(r.Cancelado);
    r.PDFArchivo = QStringLiteral("listado");
    impreso = imprimo(r);
    const QString pdf = carpeta + QStringLiteral("listado.pdf");
    if (!QFile::exists(pdf))
        return {};
    const QString texto = TextoDePdf(pdf);
    QFile::remove(pdf);
    return texto;
}
