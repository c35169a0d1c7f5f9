#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <vector>

class SalidaListado;

// The output-control record through which every listing and printed document goes: the
// destination chosen, the logical printer and what its definition and the workstation say,
// the page and line counters, the line to output and the open destination.
struct RegistroListado
{
    QString Impresora;                                       // 2: logical printer, blank none
    QString NombreImpresora = QStringLiteral("Inexistente"); // 50
    QString Dispositivo = QStringLiteral("Inexistente");
    QString Puerto = QStringLiteral("LPT1");
    qint16 Alimentacion = 0;
    QString TipoImpresora = QStringLiteral("W"); // "W" Windows, "D" direct, "F" fiscal
    QString Forma;                               // "T" fixed-pitch page
    QString Orientacion;  // "P"/"1" portrait, other landscape, blank the printer's
    QString Salto;        // "S": a direct listing's last page is filled
    QString Carro;        // "L" long carriage
    QString SaltoRenglon; // lines per inch of a fixed-pitch page
    qint16 Lineas = 0;
    qint16 Hoja = 0;
    QString FuenteNormal;
    QString FuenteComprimida;
    float TamanoNormal = 0;
    float TamanoComprimida = 0;
    QString ResaltadaOn;
    QString ResaltadaOff;
    QString Salto18;
    QString Salto16;
    qint32 HojaActual = 0;
    QString Destino;    // "P", "A", "I", "E", "W", "C", "R", "T"
    qint16 Archivo = 0; // non-zero while an output file or port is open
    qint32 FilaExcel = 0;
    // Workbook outline: the level (0 to 7) of the rows written from now on, and whether a
    // group's summary row stands above its details instead of below them.
    qint16 NivelFila = 0;
    bool ResumenArriba = false;
    // Workbook widths of the first columns, from column A (0: as wide as what it holds).
    std::vector<double> AnchosColumnas;
    QString Ruta;
    qint16 PaginasPantalla = 0;
    qint16 LineaActual = 0;
    qint16 PararPorHoja = 0;
    qint16 ExportarTotales = 0;
    qint32 DesdeHoja = 0;
    QString Fecha; // "dd/mm/yyyy"
    qint32 HastaHoja = 0;
    qint16 Desplazamiento = 0;
    QString Linea;
    bool Cancelado = false;
    qint16 FechaHoraUsuario = 0;
    // The date and time of the "Fecha y Hora Actual" heading: the moment the output options were
    // accepted, or the one a run took in its request, so that a listing written twice reads
    // the same.
    QDateTime FechaHora;
    bool ImagenFondo = false;
    // Fiscal printer: read by its driver only.
    QString Marca;
    QString Modelo;
    QString PuntoVenta = QStringLiteral("0000");
    QString ComprobanteFiscal;
    qint32 ManejadorFiscal = -1; // the open fiscal port, -1 none
    qint32 PuertoCOM = 0;
    qint32 PuertoCOMAbierto = 0;
    qint16 Recuadro = 0;
    std::array<qint16, 5> FiscalValor{20, 4, 1, 0, 0};
    QString CPIFiscal = QStringLiteral("17");
    QString LeyendaFijaAlPie;
    QString LineaLeyendaFijaAlPie = QStringLiteral("9");
    QString ComprobantesLeyendaFijaAlPie;
    // The PDF file of a document and its mail.
    bool EsPDF = false;
    bool PDFAutomatico = false;
    bool EnviarMail = false;
    bool UsarServicioPDF = false;
    QString MailDestinatarios;
    QString Para;
    QString ConCopia;
    QString ConCopiaOculta;
    QString AsuntoMail;
    QString TextoMail;
    QString PDFCarpeta;                // ends in "/"
    QString PDFArchivo;                // without extension
    std::array<QString, 21> DatosMail; // #DC#, #NC#, #EC#, #CN#, #RS#
    QString Asunto;
    QString Texto;
    QStringList AdjuntosMail; // absolute paths

    // The open destination (page files, output file, workbook, document, printer or port);
    // shared by the copies of the record that the viewer and the dialogs take.
    std::shared_ptr<SalidaListado> salida;
};

// Filled by the output options, read by the screen viewer.
extern RegistroListado ListadoGlobal;

// A cell of a spreadsheet or delimited-file line: a marked text ("#" a number after the mark
// with "." before the decimals, "|" a day-first date, "$" or no mark a text), or a number held
// as one, which reaches the workbook as it is, never through a text.
class CeldaListado
{
public:
    CeldaListado() = default;
    // Any text, a QString or one still being built.
    template <typename Texto>
    requires std::convertible_to<Texto, QString> CeldaListado(Texto &&texto)
        : m_texto(std::forward<Texto>(texto))
    {
    }
    // Not a finite number is a zero, as its text read back always was.
    static CeldaListado Numero(double valor)
    {
        CeldaListado c;
        c.m_numero = std::isfinite(valor) ? valor : 0.0;
        return c;
    }

    // A text a workbook writes in bold (a label); any other destination takes its text.
    static CeldaListado Negrita(const QString &texto)
    {
        CeldaListado c(texto);
        c.m_negrita = true;
        return c;
    }

    // The number given as one; nothing for a marked text, "#" ones included.
    const std::optional<double> &numero() const { return m_numero; }
    // The marked text; empty for a number given as one.
    const QString &texto() const { return m_texto; }
    bool vacia() const { return !m_numero && m_texto.isEmpty(); }
    bool negrita() const { return m_negrita; }

private:
    QString m_texto;
    std::optional<double> m_numero;
    bool m_negrita = false;
};

// The cells of the current spreadsheet or delimited-file line, from 1 (element 0 unused). Each
// listing sizes it before its first line; output empties every cell.
extern std::vector<CeldaListado> CeldasListado;
// The cells of the current line from column 1 on, in order, the line grown to hold them.
void PongoCeldas(const QStringList &celdas);
