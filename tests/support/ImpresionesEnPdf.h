#pragma once

#include "ExportacionGrilla.h"
#include "MenuDePrueba.h"
#include "TextoDePdf.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// While it lives, each grid printed goes to a new PDF file of a temporary folder instead of the
// printer the user would choose; afterwards the program's own choice is back.
class ImpresionesEnPdf
{
public:
    ImpresionesEnPdf()
    {
        m_anterior = RutinasGrilla::ReemplazoEleccionImpresora([this](QWidget *) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            m_archivos << m_carpeta.filePath(QStringLiteral("%1.pdf").arg(m_archivos.size()));
            p->setOutputFileName(m_archivos.last());
            return p;
        });
    }
    ~ImpresionesEnPdf() { RutinasGrilla::ReemplazoEleccionImpresora(std::move(m_anterior)); }
    ImpresionesEnPdf(const ImpresionesEnPdf &) = delete;
    ImpresionesEnPdf &operator=(const ImpresionesEnPdf &) = delete;

    int Cantidad() const { return int(m_archivos.size()); }
    // Opens a grid's menu as `pido` does and chooses to print: the menu is the grid toolkit's,
    // and one printing comes out, headed by the grid's layout name.
    void ImprimoDesdeElMenuDeGrilla(const QString &nombre, const std::function<void()> &pido) const
    {
        SCOPED_TRACE(nombre.toStdString());
        const int antes = Cantidad();
        QString menu;
        EligoDelProximoMenu(QStringLiteral("15"), menu);
        pido();
        EXPECT_EQ(menu, QStringLiteral("PopUpGrilla"));
        ASSERT_EQ(Cantidad(), antes + 1);
        EXPECT_TRUE(UltimoTexto().contains(nombre));
    }
    // The text of the last file printed; empty when nothing was printed.
    QString UltimoTexto() const
    {
        return m_archivos.isEmpty() ? QString() : TextoDePdf(m_archivos.last());
    }

private:
    RutinasGrilla::EleccionImpresora m_anterior;
    QTemporaryDir m_carpeta;
    QStringList m_archivos;
};
