// "E": the listing as an .xlsx workbook, written row by row in constant memory.

#include "CargaDiferida.h"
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
#include <QLibrary>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace {

const QString kLibreria = QStringLiteral("libxlsxwriter");

// The spreadsheet library, with the compression and digest libraries under it, is loaded the
// first time a workbook is made, not by the program's start. Nothing when it or one of its
// functions is missing.
struct FuncionesXlsx
{
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_close) workbook_close;
    decltype(&::worksheet_set_row_opt) worksheet_set_row_opt;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_outline_settings) worksheet_outline_settings;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_blank) worksheet_write_blank;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::format_set_font_size) format_set_font_size;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_font_color) format_set_font_color;
    decltype(&::format_set_bg_color) format_set_bg_color;
    decltype(&::format_set_pattern) format_set_pattern;
    decltype(&::format_set_top) format_set_top;
    decltype(&::format_set_bottom) format_set_bottom;
    decltype(&::format_set_left) format_set_left;
    decltype(&::format_set_right) format_set_right;
    decltype(&::lxw_strerror) lxw_strerror;
};

const FuncionesXlsx *funcionesXlsx()
{
    return CargaDiferida::CargoUnaVez<FuncionesXlsx>(
        QStringLiteral("xlsxwriter"), QString::fromLatin1(LXW_SOVERSION),
        [](QLibrary &b, FuncionesXlsx &x) {
            using CargaDiferida::Resuelvo;
            return Resuelvo(b, "workbook_new_opt", x.workbook_new_opt) &&
                   Resuelvo(b, "workbook_add_worksheet", x.workbook_add_worksheet) &&
                   Resuelvo(b, "workbook_add_format", x.workbook_add_format) &&
                   Resuelvo(b, "workbook_close", x.workbook_close) &&
                   Resuelvo(b, "worksheet_set_row_opt", x.worksheet_set_row_opt) &&
                   Resuelvo(b, "worksheet_set_column", x.worksheet_set_column) &&
                   Resuelvo(b, "worksheet_outline_settings", x.worksheet_outline_settings) &&
                   Resuelvo(b, "worksheet_write_datetime", x.worksheet_write_datetime) &&
                   Resuelvo(b, "worksheet_write_string", x.worksheet_write_string) &&
                   Resuelvo(b, "worksheet_write_blank", x.worksheet_write_blank) &&
                   Resuelvo(b, "worksheet_write_number", x.worksheet_write_number) &&
                   Resuelvo(b, "format_set_font_size", x.format_set_font_size) &&
                   Resuelvo(b, "format_set_num_format", x.format_set_num_format) &&
                   Resuelvo(b, "format_set_bold", x.format_set_bold) &&
                   Resuelvo(b, "format_set_font_color", x.format_set_font_color) &&
                   Resuelvo(b, "format_set_bg_color", x.format_set_bg_color) &&
                   Resuelvo(b, "format_set_pattern", x.format_set_pattern) &&
                   Resuelvo(b, "format_set_top", x.format_set_top) &&
                   Resuelvo(b, "format_set_bottom", x.format_set_bottom) &&
                   Resuelvo(b, "format_set_left", x.format_set_left) &&
                   Resuelvo(b, "format_set_right", x.format_set_right) &&
                   Resuelvo(b, "lxw_strerror", x.lxw_strerror);
        });
}

FalloPlanilla falloDe(const FuncionesXlsx &x, lxw_error error)
{
    return {static_cast<int>(error), QString::fromUtf8(x.lxw_strerror(error)), kLibreria};
}

class SalidaPlanilla final : public SalidaListado
{
public:
    SalidaPlanilla(qsizetype columnasRecuadradas, RespuestaFallo alFallar, TextosPlanilla textos,
                   QString destino = {})
        : m_recuadro(columnasRecuadradas), m_alFallar(std::move(alFallar)), m_textos(textos),
          m_destino(std::move(destino))
    {
        if (m_x == nullptr) {
            m_fallo = {
                0,
                QStringLiteral("No se pudo cargar la biblioteca de planillas (%1).").arg(kLibreria),
                kLibreria};
            return;
        }
        if (!m_carpeta.isValid()) {
            m_fallo = {static_cast<int>(LXW_ERROR_CREATING_TMPFILE), m_carpeta.errorString(),
                       QDir::tempPath()};
            return;
        }
        m_ruta = m_carpeta.filePath(QStringLiteral("Listado.xlsx"));
        const QByteArray carpeta = QFile::encodeName(m_carpeta.path());
        lxw_workbook_options opciones{};
        opciones.constant_memory = LXW_TRUE;
        opciones.tmpdir = const_cast<char *>(carpeta.constData());
        m_libro = m_x->workbook_new_opt(QFile::encodeName(m_ruta).constData(), &opciones);
        if (m_libro == nullptr) {
            m_fallo = falloDe(*m_x, LXW_ERROR_MEMORY_MALLOC_FAILED);
            return;
        }
        // In constant memory the sheet writes its rows to a file of the folder as it goes.
        m_hoja = m_x->workbook_add_worksheet(m_libro, nullptr);
        if (m_hoja == nullptr)
            m_fallo = falloDe(*m_x, LXW_ERROR_CREATING_TMPFILE);
    }
    ~SalidaPlanilla() override
    {
        if (m_libro != nullptr)
            m_x->workbook_close(m_libro);
    }

    // Why the workbook could not be made; nothing when it was.
    const std::optional<FalloPlanilla> &Fallo() const { return m_fallo; }

    std::optional<QString> EmpiezoPagina(RegistroListado &) override { return std::nullopt; }
    bool TomaCeldas() const override { return true; }

    std::optional<QString> EscriboLinea(RegistroListado &r) override
    {
        const qsizetype ultima = RutinasImpresion::UltimaCeldaOcupada(true);
        if (ultima == 0)
            return std::nullopt;
        ++r.FilaExcel;
        const auto fila = static_cast<lxw_row_t>(r.FilaExcel - 1);
        if (r.NivelFila > 0) {
            lxw_row_col_options nivel{};
            nivel.level = static_cast<uint8_t>(std::min<qint16>(r.NivelFila, 7));
            if (const auto error = resuelvo([&] {
                    return m_x->worksheet_set_row_opt(m_hoja, fila, LXW_DEF_ROW_HEIGHT, nullptr,
                                                      &nivel);
                }))
                return error;
        }
        if (m_recuadro == 0) {
            for (qsizetype i = 1; i <= ultima; ++i)
                if (const auto error = escriboCelda(fila, static_cast<lxw_col_t>(i - 1),
                                                    CeldasListado[std::size_t(i)], 0))
                    return error;
            return std::nullopt;
        }
        // The frame's bottom edge goes on the last row, known only at the end: each row is
        // written when the next one comes.
        std::optional<QString> error;
        if (m_pendiente)
            error = escriboFilaRecuadrada(false);
        m_pendiente = Pendiente{fila, {}};
        for (qsizetype i = 1; i <= m_recuadro; ++i)
            m_pendiente->celdas.push_back(i < qsizetype(CeldasListado.size())
                                              ? CeldasListado[std::size_t(i)]
                                              : CeldaListado());
        return error;
    }

    void Cierro(RegistroListado &r, bool descarto) override
    {
        if (m_libro == nullptr)
            return;
        // A table whose sender ended it at its last row is not kept. One that is discarded
        // already does not write the row it still holds: a sender that ended it at a failed
        // cell is asked nothing more.
        if (m_pendiente && !descarto && escriboFilaRecuadrada(true) && m_alFallar)
            descarto = true;
        // The columns as wide as the listing says or as what they hold; text columns keep the
        // text format.
        for (std::size_t i = 0; i < r.AnchosColumnas.size(); ++i)
            if (r.AnchosColumnas[i] > 0)
                m_anchos.try_emplace(static_cast<lxw_col_t>(i), 0.0);
        for (const auto &[columna, ancho] : m_anchos) {
            const bool fijo = columna < r.AnchosColumnas.size() && r.AnchosColumnas[columna] > 0;
            m_x->worksheet_set_column(
                m_hoja, columna, columna,
                fijo ? r.AnchosColumnas[columna] : std::min(ancho + 2.0, 80.0),
                m_columnasTexto.contains(columna) ? formato(Clase::Texto, 0) : nullptr);
        }
        // The outline has no automatic styles either way.
        if (r.ResumenArriba)
            m_x->worksheet_outline_settings(m_hoja, LXW_TRUE, LXW_FALSE, LXW_TRUE, LXW_FALSE);
        const lxw_error error = m_x->workbook_close(m_libro);
        m_libro = nullptr;
        if (descarto)
            return;
        if (error != LXW_NO_ERROR) {
            // The library lets go of the rows as it closes: there is nothing to write again, and
            // whatever the answer nothing is kept.
            if (m_alFallar)
                m_alFallar(falloDe(*m_x, error));
            return;
        }
        if (!m_destino.isEmpty()) {
            if (!copio(m_destino) && !m_alFallar)
                Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + m_destino,
                                 Dialogos::Icono::Critico, QStringLiteral("Archivo Excel"));
            return;
        }
        if (VersionExcel == 97) {
            // Handed to the spreadsheet program, which the user saves from.
            const QString abierto =
                RutinasImpresion::ReservoArchivoTemporal(QStringLiteral(".xlsx"));
            if (copio(abierto))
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
        if (!copio(nombre) && !m_alFallar)
            Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + nombre,
                             Dialogos::Icono::Critico, QStringLiteral("Archivo Excel"));
    }

private:
    enum class Clase { General, Texto, Fecha, Titulo, Negrita };
    enum Borde { Arriba = 1, Abajo = 2, Izquierda = 4, Derecha = 8 };

    struct Pendiente
    {
        lxw_row_t fila;
        std::vector<CeldaListado> celdas;
    };

    // Runs a step of the library; a failure is answered by whoever sends the table: the step
    // again, or none (going on without it, or the error that ends the line). Without anyone to
    // ask, the error.
    std::optional<QString> resuelvo(const std::function<lxw_error()> &paso)
    {
        for (;;) {
            const lxw_error error = paso();
            if (error == LXW_NO_ERROR)
                return std::nullopt;
            const FalloPlanilla fallo = falloDe(*m_x, error);
            const TrasFallo tras = m_alFallar ? m_alFallar(fallo) : TrasFallo::Termino;
            if (tras == TrasFallo::Sigo)
                return std::nullopt;
            if (tras == TrasFallo::Termino)
                return TextoError(fallo.numero, fallo.descripcion);
        }
    }

    // The finished workbook copied to the path; false when it could not be, and whoever sends
    // the table did not have it tried again until it was.
    bool copio(const QString &destino)
    {
        for (;;) {
            const std::optional<FalloPlanilla> fallo = copiaEntera(destino);
            if (!fallo)
                return true;
            if (!m_alFallar || m_alFallar(*fallo) != TrasFallo::Reintento)
                return false;
        }
    }

    // The copy takes the place of a file at the path only once it is whole: a workbook saved
    // over an earlier one on a full disk leaves the earlier one as it was.
    std::optional<FalloPlanilla> copiaEntera(const QString &destino) const
    {
        QFile libro(m_ruta);
        QSaveFile copia(destino);
        if (libro.open(QIODevice::ReadOnly) &&
            copia.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            bool entera = true;
            while (entera && !libro.atEnd()) {
                const QByteArray trozo = libro.read(64 * 1024);
                entera = !trozo.isEmpty() && escriboEntero(copia, trozo);
            }
            if (entera && copia.commit())
                return std::nullopt;
        }
        const QFileDevice &fallido =
            copia.error() != QFileDevice::NoError ? static_cast<const QFileDevice &>(copia) : libro;
        return FalloPlanilla{static_cast<int>(fallido.error()), fallido.errorString(), destino};
    }

    // A write that comes up short is tried again with what is left: the file says why only
    // when nothing more goes in (a full disk).
    static bool escriboEntero(QSaveFile &archivo, const QByteArray &datos)
    {
        for (qsizetype escritos = 0; escritos < datos.size();) {
            const qint64 n = archivo.write(datos.constData() + escritos, datos.size() - escritos);
            if (n <= 0)
                return false;
            escritos += n;
        }
        return true;
    }

    // The cell formats, made when first needed: 8 points, the class's number format, and the
    // edges of the frame the cell lies on.
    lxw_format *formato(Clase clase, int bordes)
    {
        lxw_format *&f = m_formatos[{clase, bordes}];
        if (f != nullptr)
            return f;
        f = m_x->workbook_add_format(m_libro);
        m_x->format_set_font_size(f, 8);
        if (clase == Clase::Texto || clase == Clase::Titulo || clase == Clase::Negrita)
            m_x->format_set_num_format(f, "@");
        if (clase == Clase::Negrita)
            m_x->format_set_bold(f);
        if (clase == Clase::Fecha)
            m_x->format_set_num_format(f, "dd/mm/yyyy");
        if (clase == Clase::Titulo) {
            m_x->format_set_bold(f);
            m_x->format_set_font_color(f, LXW_COLOR_WHITE);
            m_x->format_set_bg_color(f, LXW_COLOR_BLUE);
            m_x->format_set_pattern(f, LXW_PATTERN_SOLID);
        }
        if (bordes & Arriba)
            m_x->format_set_top(f, LXW_BORDER_MEDIUM);
        if (bordes & Abajo)
            m_x->format_set_bottom(f, LXW_BORDER_MEDIUM);
        if (bordes & Izquierda)
            m_x->format_set_left(f, LXW_BORDER_MEDIUM);
        if (bordes & Derecha)
            m_x->format_set_right(f, LXW_BORDER_MEDIUM);
        return f;
    }

    std::optional<QString> escriboFilaRecuadrada(bool ultima)
    {
        const Pendiente p = *std::exchange(m_pendiente, std::nullopt);
        const auto columnas = static_cast<qsizetype>(p.celdas.size());
        for (qsizetype i = 0; i < columnas; ++i) {
            const int bordes = (p.fila == 0 ? Arriba : 0) | (ultima ? Abajo : 0) |
                               (i == 0 ? Izquierda : 0) | (i == columnas - 1 ? Derecha : 0);
            if (const auto error = escriboCelda(p.fila, static_cast<lxw_col_t>(i),
                                                p.celdas[std::size_t(i)], bordes))
                return error;
        }
        return std::nullopt;
    }

    // A cell as the listing gives it: a number, or a text marked "#" a number, "|" a date, "$"
    // (or no mark) a text. The first row of a framed sheet holds the headings.
    std::optional<QString> escriboCelda(lxw_row_t fila, lxw_col_t columna,
                                        const CeldaListado &enLinea, int bordes)
    {
        const bool titulo = m_recuadro > 0 && fila == 0;
        if (const std::optional<double> &numero = enLinea.numero(); numero && !titulo) {
            // As wide as its text of fifteen significant digits, as a marked number is.
            std::array<char, 32> cifras{};
            const auto hasta =
                std::to_chars(cifras.begin(), cifras.end(), *numero, std::chars_format::general, 15)
                    .ptr;
            anoto(columna, hasta - cifras.begin());
            return escriboNumero(fila, columna, *numero, bordes);
        }
        // A heading is a text, whatever it was given as.
        const QString celda =
            enLinea.numero() ? QString::number(*enLinea.numero(), 'g', 15) : enLinea.texto();
        const QChar marca = celda.isEmpty() ? QChar() : celda.at(0);
        if (marca == QLatin1Char('#') && !titulo) {
            anoto(columna, celda.size() - 1);
            const std::optional<double> simple = numeroSimple(QStringView(celda).mid(1));
            return escriboNumero(
                fila, columna,
                simple ? *simple : RutinasGenerales::ConviertoNumeroPunto(celda.mid(1)), bordes);
        }
        if (marca == QLatin1Char('|') && !titulo) {
            const QDate d =
                RutinasGenerales::ConviertoFecha(celda.mid(1).trimmed(), QStringLiteral("D"));
            if (d.isValid()) {
                lxw_datetime fecha{d.year(), d.month(), d.day(), 0, 0, 0};
                anoto(columna, 10);
                return resuelvo([&] {
                    return m_x->worksheet_write_datetime(m_hoja, fila, columna, &fecha,
                                                         formato(Clase::Fecha, bordes));
                });
            }
        } else {
            // A text cell is text: "=1+1" is written as the three characters it is. A text
            // of blanks keeps them: the listing asked for that cell. A stored text keeps its
            // outer blanks too, which are part of the value.
            const QString sinMarca = marca == QLatin1Char('$') ? celda.mid(1) : celda;
            const QString t = (sinMarca.trimmed().isEmpty() && marca == QLatin1Char('$')) ||
                                      m_textos == TextosPlanilla::ComoEstan
                                  ? sinMarca
                                  : sinMarca.trimmed();
            if (fila == 1 && !m_columnasTexto.contains(columna))
                m_columnasTexto.insert(columna);
            if (!t.isEmpty()) {
                anoto(columna, t.size());
                const QByteArray texto = t.toUtf8();
                return resuelvo([&] {
                    return m_x->worksheet_write_string(m_hoja, fila, columna, texto.constData(),
                                                       formato(titulo              ? Clase::Titulo
                                                               : enLinea.negrita() ? Clase::Negrita
                                                                                   : Clase::Texto,
                                                               bordes));
                });
            }
        }
        // A blank cell of the frame still carries its edges (and a heading its colours).
        if (bordes != 0 || titulo)
            return resuelvo([&] {
                return m_x->worksheet_write_blank(
                    m_hoja, fila, columna,
                    formato(titulo ? Clase::Titulo : Clase::General, bordes));
            });
        return std::nullopt;
    }

    // A marked number as listings write theirs, blanks around an optional minus, digits and
    // perhaps a point and decimals, read straight; nothing for any other form, which the
    // general reading takes (thousands marks, a sign after, an exponent, an error's zero).
    static std::optional<double> numeroSimple(QStringView texto)
    {
        texto = texto.trimmed();
        if (texto.isEmpty() || texto.size() > 40)
            return std::nullopt;
        std::array<char, 40> cifras{};
        bool punto = false;
        bool digitos = false;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const char16_t c = texto[i].unicode();
            if (c >= u'0' && c <= u'9')
                digitos = true;
            else if (c == u'.' && !punto && digitos)
                punto = true;
            else if (c != u'-' || i != 0)
                return std::nullopt;
            cifras[std::size_t(i)] = static_cast<char>(c);
        }
        if (!digitos || cifras[std::size_t(texto.size() - 1)] == '.')
            return std::nullopt;
        double valor = 0;
        const char *fin = cifras.data() + texto.size();
        const auto [hasta, error] = std::from_chars(cifras.data(), fin, valor);
        if (error != std::errc() || hasta != fin || !std::isfinite(valor))
            return std::nullopt;
        return valor;
    }

    std::optional<QString> escriboNumero(lxw_row_t fila, lxw_col_t columna, double numero,
                                         int bordes)
    {
        return resuelvo([&] {
            return m_x->worksheet_write_number(m_hoja, fila, columna, numero,
                                               formato(Clase::General, bordes));
        });
    }

    void anoto(lxw_col_t columna, qsizetype largo)
    {
        double &ancho = m_anchos[columna];
        ancho = std::max(ancho, static_cast<double>(largo));
    }

    qsizetype m_recuadro; // the columns of the framed table, 0 for a listing's plain sheet
    RespuestaFallo m_alFallar;
    TextosPlanilla m_textos;
    QString m_destino; // where the workbook is kept; empty: asked for, or opened
    const FuncionesXlsx *const m_x = funcionesXlsx();
    std::optional<FalloPlanilla> m_fallo;
    QTemporaryDir m_carpeta;
    QString m_ruta;
    lxw_workbook *m_libro = nullptr;
    lxw_worksheet *m_hoja = nullptr;
    std::map<std::pair<Clase, int>, lxw_format *> m_formatos;
    std::optional<Pendiente> m_pendiente;
    std::map<lxw_col_t, double> m_anchos;
    QSet<lxw_col_t> m_columnasTexto;
};

// The workbook made, or nothing, with why in `fallo`.
std::shared_ptr<SalidaListado> hecha(std::shared_ptr<SalidaPlanilla> salida, FalloPlanilla *fallo)
{
    if (!salida->Fallo())
        return salida;
    if (fallo != nullptr)
        *fallo = *salida->Fallo();
    return nullptr;
}

} // namespace

std::shared_ptr<SalidaListado> CreoSalidaPlanilla(qsizetype columnasRecuadradas,
                                                  RespuestaFallo alFallar, FalloPlanilla *fallo,
                                                  TextosPlanilla textos)
{
    auto salida = std::make_shared<SalidaPlanilla>(std::max<qsizetype>(columnasRecuadradas, 0),
                                                   std::move(alFallar), textos);
    return hecha(std::move(salida), fallo);
}

std::shared_ptr<SalidaListado> CreoPlanillaEnArchivo(const QString &ruta, RespuestaFallo alFallar,
                                                     FalloPlanilla *fallo)
{
    auto salida =
        std::make_shared<SalidaPlanilla>(0, std::move(alFallar), TextosPlanilla::Recortados, ruta);
    return hecha(std::move(salida), fallo);
}
