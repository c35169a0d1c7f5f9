// "E": the listing as an .xlsx workbook, written row by row in constant memory.

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "ImpresorasEstacion.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionListado.h"
#include "SalidaListado.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <map>

namespace {

class SalidaPlanilla final : public SalidaListado
{
public:
    SalidaPlanilla()
    {
        m_ruta = m_carpeta.filePath(QStringLiteral("Listado.xlsx"));
        const QByteArray carpeta = QFile::encodeName(m_carpeta.path());
        lxw_workbook_options opciones{};
        opciones.constant_memory = LXW_TRUE;
        opciones.tmpdir = const_cast<char *>(carpeta.constData());
        m_libro = workbook_new_opt(QFile::encodeName(m_ruta).constData(), &opciones);
        if (m_libro == nullptr)
            return;
        m_hoja = workbook_add_worksheet(m_libro, nullptr);
        m_general = workbook_add_format(m_libro);
        format_set_font_size(m_general, 8);
        m_texto = workbook_add_format(m_libro);
        format_set_font_size(m_texto, 8);
        format_set_num_format(m_texto, "@");
        m_fecha = workbook_add_format(m_libro);
        format_set_font_size(m_fecha, 8);
        format_set_num_format(m_fecha, "dd/mm/yyyy");
    }
    ~SalidaPlanilla() override
    {
        if (m_libro != nullptr)
            workbook_close(m_libro);
    }

    bool Listo() const { return m_hoja != nullptr; }

    std::optional<QString> EmpiezoPagina(RegistroListado &) override { return std::nullopt; }
    bool TomaCeldas() const override { return true; }

    std::optional<QString> EscriboLinea(RegistroListado &r) override
    {
        const qsizetype ultima = RutinasImpresion::UltimaCeldaOcupada();
        if (ultima == 0)
            return std::nullopt;
        ++r.FilaExcel;
        const auto fila = static_cast<lxw_row_t>(r.FilaExcel - 1);
        for (qsizetype i = 1; i <= ultima; ++i) {
            const auto columna = static_cast<lxw_col_t>(i - 1);
            const QString &celda = CeldasListado[static_cast<std::size_t>(i)];
            const QChar marca = celda.isEmpty() ? QChar() : celda.at(0);
            lxw_error error = LXW_NO_ERROR;
            if (marca == QLatin1Char('#')) {
                error = worksheet_write_number(m_hoja, fila, columna,
                                               RutinasGenerales::ConviertoNumeroPunto(celda.mid(1)),
                                               m_general);
                anoto(columna, celda.size() - 1);
            } else if (marca == QLatin1Char('|')) {
                const QDate d =
                    RutinasGenerales::ConviertoFecha(celda.mid(1).trimmed(), QStringLiteral("D"));
                if (d.isValid()) {
                    lxw_datetime fecha{d.year(), d.month(), d.day(), 0, 0, 0};
                    error = worksheet_write_datetime(m_hoja, fila, columna, &fecha, m_fecha);
                    anoto(columna, 10);
                }
            } else {
                // A text cell is text: "=1+1" is written as the three characters it is.
                const QString t = (marca == QLatin1Char('$') ? celda.mid(1) : celda).trimmed();
                if (r.FilaExcel == 2 && !m_columnasTexto.contains(columna))
                    m_columnasTexto.insert(columna);
                if (!t.isEmpty()) {
                    error = worksheet_write_string(m_hoja, fila, columna, t.toUtf8().constData(),
                                                   m_texto);
                    anoto(columna, t.size());
                }
            }
            if (error != LXW_NO_ERROR)
                return TextoError(static_cast<int>(error), QString::fromUtf8(lxw_strerror(error)));
        }
        return std::nullopt;
    }

    void Cierro(RegistroListado &, bool descarto) override
    {
        if (m_libro == nullptr)
            return;
        // The columns as wide as what they hold; text columns keep the text format.
        for (const auto &[columna, ancho] : m_anchos)
            worksheet_set_column(m_hoja, columna, columna, std::min(ancho + 2.0, 80.0),
                                 m_columnasTexto.contains(columna) ? m_texto : nullptr);
        const lxw_error error = workbook_close(m_libro);
        m_libro = nullptr;
        if (descarto || error != LXW_NO_ERROR)
            return;
        if (VersionExcel == 97) {
            // Handed to the spreadsheet program, which the user saves from.
            const QString abierto =
                QDir::temp().filePath(QFileInfo(RutinasImpresion::ArmoNombreTemporal()).fileName() +
                                      QStringLiteral(".xlsx"));
            if (QFile::copy(m_ruta, abierto))
                AbroConEscritorio(abierto);
            return;
        }
        const std::optional<QString> destino =
            Dialogos::ElijoArchivo({QStringLiteral("Archivo Excel"),
                                    DirectorioEmpresaActual,
                                    {},
                                    QStringLiteral("Excel (*.xlsx)"),
                                    true});
        if (!destino)
            return;
        const QString nombre = ConExtension(*destino, QStringLiteral("xlsx"));
        QFile::remove(nombre);
        if (!QFile::copy(m_ruta, nombre))
            Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + nombre,
                             Dialogos::Icono::Critico, QStringLiteral("Archivo Excel"));
    }

private:
    void anoto(lxw_col_t columna, qsizetype largo)
    {
        double &ancho = m_anchos[columna];
        ancho = std::max(ancho, static_cast<double>(largo));
    }

    QTemporaryDir m_carpeta;
    QString m_ruta;
    lxw_workbook *m_libro = nullptr;
    lxw_worksheet *m_hoja = nullptr;
    lxw_format *m_general = nullptr;
    lxw_format *m_texto = nullptr;
    lxw_format *m_fecha = nullptr;
    std::map<lxw_col_t, double> m_anchos;
    QSet<lxw_col_t> m_columnasTexto;
};

} // namespace

std::shared_ptr<SalidaListado> CreoSalidaPlanilla()
{
    auto salida = std::make_shared<SalidaPlanilla>();
    return salida->Listo() ? salida : nullptr;
}
