// "W": the listing as a word-processor document (.odt), in Courier New.

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "ImpresorasEstacion.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "SalidaListado.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace {

// Gathers the listing's lines in a text document held in memory and writes it to disk only when
// the listing closes. Each line becomes a paragraph in one fixed-pitch format, added through a
// cursor at the document's end. Page starts add nothing, so the text runs on without breaks.
// Closing either drops the text, saves it under a chosen name, or opens it from a temporary file.
class SalidaDocumento final : public SalidaListado
{
public:
    SalidaDocumento() : m_cursor(&m_documento)
    {
        // A listing's columns line up only in a fixed-pitch font. The ODF writer names the
        // font of a run by the older single-family property, so both are set.
        m_formato.setFontFamilies({QStringLiteral("Courier New")});
        m_formato.setProperty(QTextFormat::FontFamily, QStringLiteral("Courier New"));
        m_formato.setFontFixedPitch(true);
    }

    std::optional<QString> EmpiezoPagina(RegistroListado &) override { return std::nullopt; }

    std::optional<QString> EscriboLinea(RegistroListado &r) override
    {
        // A new document already holds one empty paragraph, which the first line fills; three
        // lines give three paragraphs, with no blank one at either end.
        if (m_conLineas)
            m_cursor.insertBlock();
        QString linea = r.Linea;
        // Only trailing blanks go: "  Total   " becomes "  Total", as leading ones hold the
        // columns in place.
        while (!linea.isEmpty() && linea.back().isSpace())
            linea.chop(1);
        m_cursor.insertText(linea, m_formato);
        m_conLineas = true;
        return std::nullopt;
    }

    void Cierro(RegistroListado &, bool descarto) override
    {
        if (descarto)
            return;
        QString nombre;
        if (VersionWord == 97) {
            nombre = RutinasImpresion::ReservoArchivoTemporal(QStringLiteral(".odt"));
        } else {
            const std::optional<QString> destino =
                Dialogos::ElijoArchivo({QStringLiteral("Archivo Word"),
                                        DirectorioEmpresaActual,
                                        {},
                                        QStringLiteral("Word (*.odt)"),
                                        true});
            // Cancelling the dialog ends here with nothing written.
            if (!destino)
                return;
            nombre = ConExtension(*destino, QStringLiteral("odt"));
        }
        QTextDocumentWriter escritor(nombre, "odf");
        if (!escritor.write(&m_documento)) {
            Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + nombre,
                             Dialogos::Icono::Critico, QStringLiteral("Archivo Word"));
            return;
        }
        if (VersionWord == 97)
            AbroConEscritorio(nombre);
    }

private:
    // Must stay declared before the cursor, which is constructed on it.
    QTextDocument m_documento;
    QTextCursor m_cursor;
    QTextCharFormat m_formato;
    bool m_conLineas = false;
};

} // namespace

std::shared_ptr<SalidaListado> CreoSalidaDocumento()
{
    return std::make_shared<SalidaDocumento>();
}
