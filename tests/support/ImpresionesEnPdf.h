#pragma once

#include "ExportacionGrilla.h"
#include "TextoDePdf.h"

#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// While it lives, each grid printed goes to a new PDF file of a temporary folder instead of the
// printer the user would choose; afterwards printing is refused again, as the tests expect.
class ImpresionesEnPdf
{
public:
    ImpresionesEnPdf()
    {
        RutinasGrilla::ReemplazoEleccionImpresora([this](QWidget *) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            m_archivos << m_carpeta.filePath(QStringLiteral("%1.pdf").arg(m_archivos.size()));
            p->setOutputFileName(m_archivos.last());
            return p;
        });
    }
    ~ImpresionesEnPdf()
    {
        RutinasGrilla::ReemplazoEleccionImpresora(
            [](QWidget *) { return std::unique_ptr<QPrinter>(); });
    }
    ImpresionesEnPdf(const ImpresionesEnPdf &) = delete;
    ImpresionesEnPdf &operator=(const ImpresionesEnPdf &) = delete;

    int Cantidad() const { return int(m_archivos.size()); }
    // The text of the last file printed; empty when nothing was printed.
    QString UltimoTexto() const
    {
        return m_archivos.isEmpty() ? QString() : TextoDePdf(m_archivos.last());
    }

private:
    QTemporaryDir m_carpeta;
    QStringList m_archivos;
};
