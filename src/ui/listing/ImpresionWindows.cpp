#include "ImpresionWindows.h"

#include "CodePage.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "EnvioMailMAPI.h"
#include "ImpresorasEstacion.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "SalidaListado.h"
#include "Sistema.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStatusBar>
#include <QTemporaryFile>

#include <array>
#include <memory>
#include <utility>

namespace RutinasImpresion {

QString LineaConAtributos;

namespace {

QString mensajeImpresora(const RegistroListado &r, const QString &error)
{
    return error + QStringLiteral("\n\nImpresora: ") + r.NombreImpresora.trimmed() +
           QStringLiteral("\n\nPuerto: ") + r.Puerto.trimmed();
}

// A name for a document its printer did not name, of no file in the folder yet: the moment it
// ended.
QString nombreLibre(const QString &carpeta)
{
    const QString base = QStringLiteral("Tmox7-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString nombre = base;
    for (int otro = 2; QFileInfo::exists(carpeta + nombre + QStringLiteral(".pdf")); ++otro)
        nombre = base + QLatin1Char('-') + QString::number(otro);
    return nombre;
}

// The document written aside takes its place in the printer's folder, whole or not at all, in
// place of a file of the same name, whose permissions it keeps. A new one is a file of the folder
// like any other, with the permissions the workstation gives what its user writes, not those of
// the file aside, which only its user could read.
bool guardoComoArchivo(const QString &aparte, const QString &archivo)
{
    QFile origen(aparte);
    QSaveFile destino(archivo);
    if (!origen.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly))
        return false;
    while (!origen.atEnd()) {
        const QByteArray trozo = origen.read(64 * 1024);
        if (trozo.isEmpty() || destino.write(trozo) != trozo.size())
            return false;
    }
    return destino.commit();
}

// Retry repeats the step; Cancel gives up.
bool reintento(const RegistroListado &r, const QString &error)
{
    return Dialogos::MsgBox(mensajeImpresora(r, error), Dialogos::Icono::Critico,
                            QStringLiteral("Error en Impresora"),
                            Dialogos::Botones::ReintentarCancelar,
                            Dialogos::Respuesta::Cancelar) == Dialogos::Respuesta::Reintentar;
}

// The paper size numbers are those of the printer drivers the logical printers were defined on.
QPageSize tamanoDe(qint16 hoja)
{
    switch (hoja) {
    case 3:
        return QPageSize(QPageSize::Tabloid);
    case 5:
        return QPageSize(QPageSize::Legal);
    case 7:
        return QPageSize(QPageSize::ExecutiveStandard);
    case 8:
        return QPageSize(QPageSize::A3);
    case 9:
        return QPageSize(QPageSize::A4);
    case 11:
        return QPageSize(QPageSize::A5);
    case 13:
        return QPageSize(QPageSize::JisB5);
    case 14:
        // 8 1/2 by 13 inches, which no named size of Qt's is.
        return QPageSize(QSizeF(8.5, 13), QPageSize::Inch, QStringLiteral("Folio"),
                         QPageSize::ExactMatch);
    default:
        return QPageSize(QPageSize::Letter);
    }
}

// A document on an installed printer or in a PDF file.
class SalidaImpresoraWindows final : public SalidaListado
{
public:
    std::optional<QString> Abro(RegistroListado &r)
    {
        r.EsPDF = EsImpresoraPDF(r.Dispositivo);
        if (!r.EsPDF)
            r.PDFAutomatico = r.EnviarMail = r.UsarServicioPDF = false;
        if (r.EsPDF && r.PDFCarpeta.trimmed().isEmpty())
            r.PDFCarpeta =
                RutaImagenes.trimmed().isEmpty() ? DirectorioEmpresaActual : RutaImagenes;
        if (r.EsPDF) {
            // The document printer names the file only after the document begins: it is
            // written aside and takes its place in the printer's folder when it ends.
            QTemporaryFile aparte(QDir::temp().filePath(QStringLiteral("Tmox7-XXXXXX.pdf")));
            aparte.setAutoRemove(false);
            if (!aparte.open())
                return TextoError(aparte.error(), aparte.errorString());
            m_ruta = aparte.fileName();
            auto pdf = std::make_unique<QPdfWriter>(m_ruta);
            pdf->setResolution(600);
            pdf->setCreator(QStringLiteral("Tmox7"));
            m_dispositivo = std::move(pdf);
        } else {
            auto impresora = std::make_unique<QPrinter>(
                QPrinterInfo::printerInfo(r.Dispositivo.trimmed()), QPrinter::HighResolution);
            impresora->setDocName(QStringLiteral("Tmox7"));
            m_dispositivo = std::move(impresora);
        }
        // The page settings: errors here are ignored, the printer keeps its own.
        if (!r.Orientacion.trimmed().isEmpty())
            m_dispositivo->setPageOrientation(r.Orientacion == QLatin1String("P") ||
                                                      r.Orientacion == QLatin1String("1")
                                                  ? QPageLayout::Portrait
                                                  : QPageLayout::Landscape);
        if (r.Hoja != 0)
            m_dispositivo->setPageSize(tamanoDe(r.Hoja));
        if (auto *impresora = dynamic_cast<QPrinter *>(m_dispositivo.get());
            impresora != nullptr && r.Alimentacion != 0)
            impresora->setPaperSource(static_cast<QPrinter::PaperSource>(r.Alimentacion));
        if (!m_pintor.begin(m_dispositivo.get())) {
            m_dispositivo.reset();
            if (!m_ruta.isEmpty())
                QFile::remove(std::exchange(m_ruta, QString()));
            return TextoError(1,
                              QStringLiteral("No se pudo iniciar el documento de la impresora."));
        }
        m_fuente = QFont(QStringLiteral("Courier New"), 10);
        m_fuente.setStyleHint(QFont::TypeWriter);
        if (!r.FuenteNormal.trimmed().isEmpty())
            m_fuente.setFamilies({r.FuenteNormal.trimmed()});
        if (r.Forma == QLatin1String("T") && r.TamanoNormal > 0)
            m_fuente.setPointSizeF(r.TamanoNormal);
        aplicoFuente();
        return std::nullopt;
    }

    // The end of the document; the file of a PDF printer when there is one. A document on
    // which nothing was drawn is given up rather than ended: a printer would feed a blank sheet
    // and a PDF printer keep a blank page.
    bool Termino()
    {
        if (!m_pintor.isActive())
            return false;
        if (!m_dibujado) {
            Descarto();
            return false;
        }
        const bool terminado = m_pintor.end();
        // The file is complete and closed only once its writer is gone.
        m_dispositivo.reset();
        return terminado;
    }
    // The document given up: nothing printed, the PDF printer's file aside removed.
    void Descarto()
    {
        if (auto *impresora = dynamic_cast<QPrinter *>(m_dispositivo.get()))
            impresora->abort();
        if (m_pintor.isActive())
            m_pintor.end();
        m_dispositivo.reset();
        if (!m_ruta.isEmpty())
            QFile::remove(std::exchange(m_ruta, QString()));
    }
    QString Ruta() const { return m_ruta; }
    bool EsPdf() const { return !m_ruta.isEmpty(); }

    int AltoPagina() const { return m_dispositivo->height(); }
    int AltoLinea() const { return m_medidas->height(); }
    int PasoFijo(const RegistroListado &r) const
    {
        const int renglon = r.SaltoRenglon.trimmed().toInt();
        return m_dispositivo->logicalDpiY() / (renglon > 0 ? renglon : 6);
    }

    std::optional<QString> EmpiezoPagina(RegistroListado &r) override
    {
        CambioFuenteImpresora(r, QStringLiteral("C"));
        return std::nullopt;
    }

    std::optional<QString> EscriboLinea(RegistroListado &r) override
    {
        if (!m_pintor.isActive())
            return std::nullopt;
        const int alto = AltoLinea();
        if (m_y > 0 && m_y + alto > AltoPagina())
            NuevaPagina();
        const QFontMetrics &medidas = *m_medidas;
        // A line wider than the sheet (132 columns on a printer whose compressed font is no
        // smaller than its normal one) is drawn narrower to fit: cut at the edge, its last
        // columns would be lost without a word.
        const int ancho = anchoDe(r.Linea);
        const bool angosto = ancho > m_dispositivo->width();
        if (angosto) {
            m_pintor.save();
            m_pintor.scale(static_cast<double>(m_dispositivo->width()) / ancho, 1.0);
        }
        if (!r.Linea.trimmed().isEmpty())
            m_dibujado = true;
        if (r.Forma == QLatin1String("T") && r.ImagenFondo) {
            int x = 0;
            for (const QChar c : std::as_const(r.Linea)) {
                if (c != QLatin1Char(' '))
                    m_pintor.drawText(x, m_y + medidas.ascent(), QString(c));
                x += medidas.horizontalAdvance(c);
            }
        } else {
            m_pintor.drawText(0, m_y + medidas.ascent(), r.Linea);
        }
        if (angosto)
            m_pintor.restore();
        m_y += r.Forma == QLatin1String("T") ? std::max(alto, PasoFijo(r)) : alto;
        return std::nullopt;
    }

    void TerminoPagina(RegistroListado &) override { NuevaPagina(); }

    void Cierro(RegistroListado &r, bool) override { PreparoImpresoraWindows(r, false); }

    void NuevaPagina()
    {
        if (m_pintor.isActive())
            m_dispositivo->newPage();
        m_y = 0;
    }

    void Fuente(const QString &familia, std::optional<double> tamano)
    {
        if (!familia.isEmpty())
            m_fuente.setFamilies({familia});
        if (tamano && *tamano > 0)
            m_fuente.setPointSizeF(*tamano);
        aplicoFuente();
    }
    void Negrita(bool negrita)
    {
        m_fuente.setBold(negrita);
        aplicoFuente();
    }

    bool Imagen(const QString &archivo, int x, int y)
    {
        QImage imagen;
        if (!imagen.load(archivo))
            return false;
        if (m_y > 0)
            NuevaPagina();
        const double escala = m_dispositivo->logicalDpiX() / 1440.0;
        // At the picture's own size: its dots per inch (96 when the file names none), not the
        // printer's, which would draw a 96-dpi picture six times too small on a 600-dpi page.
        const auto dpi = [](int puntosPorMetro) {
            return puntosPorMetro > 0 ? puntosPorMetro * 0.0254 : 96.0;
        };
        const QRectF destino(
            x * escala, y * escala * m_dispositivo->logicalDpiY() / m_dispositivo->logicalDpiX(),
            imagen.width() * m_dispositivo->logicalDpiX() / dpi(imagen.dotsPerMeterX()),
            imagen.height() * m_dispositivo->logicalDpiY() / dpi(imagen.dotsPerMeterY()));
        // Painted under the text, which is drawn without a background.
        m_pintor.setBackgroundMode(Qt::TransparentMode);
        m_pintor.drawImage(destino, imagen);
        m_dibujado = true;
        m_y = 0;
        return true;
    }

private:
    // The metrics are measured once per font, not once per line.
    void aplicoFuente()
    {
        m_pintor.setFont(m_fuente);
        m_medidas.emplace(m_fuente, m_dispositivo.get());
        if (m_medidasLetras && m_fuenteLetras == m_fuente)
            return;
        m_fuenteLetras = m_fuente;
        m_medidasLetras.emplace(m_fuente, m_dispositivo.get());
        m_letrasFijas = m_pintor.fontInfo().fixedPitch();
        m_anchosLetras.fill(-1);
    }

    // A line's width as the metrics measure it. In a font of fixed pitch every character takes
    // its cell whatever its neighbours, so a line of Latin-1 characters is as wide as its
    // characters side by side, each measured once per font: measuring the whole line shaped it
    // as drawing it does, once more for every line. A font of varying pitch brings the
    // characters of some pairs closer: its lines, and those with any other character, are
    // measured whole.
    int anchoDe(const QString &linea)
    {
        if (!m_letrasFijas)
            return m_medidas->horizontalAdvance(linea);
        qreal ancho = 0;
        for (const QChar c : linea) {
            const char16_t u = c.unicode();
            if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u > 0xff)
                return m_medidas->horizontalAdvance(linea);
            qreal &letra = m_anchosLetras[u];
            if (letra < 0)
                letra = m_medidasLetras->horizontalAdvance(QString(c));
            ancho += letra;
        }
        return qRound(ancho);
    }

    std::unique_ptr<QPagedPaintDevice> m_dispositivo;
    QPainter m_pintor;
    QFont m_fuente;
    std::optional<QFontMetrics> m_medidas;
    // The widths of the Latin-1 characters in the font of fixed pitch they were measured in, -1
    // for one not measured yet.
    QFont m_fuenteLetras;
    std::optional<QFontMetricsF> m_medidasLetras;
    bool m_letrasFijas = false;
    std::array<qreal, 256> m_anchosLetras{};
    QString m_ruta;
    int m_y = 0;
    bool m_dibujado = false;
};

// A printer that takes the bytes as they are: its device file, or a print queue through
// "lp -o raw".
class SalidaImpresoraDirecta final : public SalidaListado
{
public:
    std::optional<QString> Abro(RegistroListado &r)
    {
        QString puerto = r.Puerto.trimmed();
        if (puerto.toUpper().startsWith(QLatin1String("LPT")))
            puerto = puerto.left(4);
        m_dispositivo = DispositivoDePuerto(puerto);
        m_cola = m_dispositivo.isEmpty() ? puerto : QString();
        if (!m_dispositivo.isEmpty()) {
            m_archivo.setFileName(m_dispositivo);
            if (!m_archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return TextoError(m_archivo.error(), m_archivo.errorString());
        }
        r.Archivo = 1;
        return Escribo(r.FuenteNormal.trimmed() + r.Salto16.trimmed());
    }

    std::optional<QString> EscriboCodigos(const QString &texto) override { return Escribo(texto); }

    std::optional<QString> Escribo(const QString &texto)
    {
        const QByteArray bytes = BytesParaPuerto(texto);
        if (!m_cola.isEmpty()) {
            m_pendiente += bytes;
            return std::nullopt;
        }
        if (m_archivo.write(bytes) != bytes.size())
            return TextoError(m_archivo.error(), m_archivo.errorString());
        return std::nullopt;
    }

    std::optional<QString> EmpiezoPagina(RegistroListado &r) override
    {
        return Escribo(r.FuenteComprimida.trimmed() + r.Salto16.trimmed());
    }

    std::optional<QString> EscriboLinea(RegistroListado &r) override
    {
        QString linea = r.Linea;
        while (!linea.isEmpty() && linea.back() == QLatin1Char(' '))
            linea.chop(1);
        linea.replace(QChar(0), QLatin1Char(' '));
        return Escribo(linea + QStringLiteral("\r\n"));
    }

    void Cierro(RegistroListado &r, bool) override { PreparoImpresoraWindows(r, false); }

    // Closes the port, or hands the bytes to the queue; the queue's refusal comes back.
    std::optional<QString> Termino()
    {
        m_archivo.close();
        if (m_cola.isEmpty() || m_pendiente.isEmpty())
            return std::nullopt;
        QProcess lp;
        lp.start(QStringLiteral("lp"),
                 {QStringLiteral("-d"), m_cola, QStringLiteral("-o"), QStringLiteral("raw")});
        if (!lp.waitForStarted(10000))
            return TextoError(lp.error(), QStringLiteral("No se pudo ejecutar lp."));
        lp.write(m_pendiente);
        lp.closeWriteChannel();
        m_pendiente.clear();
        if (!lp.waitForFinished(30000) || lp.exitStatus() != QProcess::NormalExit ||
            lp.exitCode() != 0)
            return TextoError(lp.exitCode(),
                              QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
        return std::nullopt;
    }

private:
    QString m_dispositivo;
    QString m_cola;
    QFile m_archivo;
    QByteArray m_pendiente;
};

// Opens the printer's document or port until it opens or the user gives up (Cancelado).
template <class Salida> void abroConReintentos(RegistroListado &r)
{
    auto salida = std::make_shared<Salida>();
    for (;;) {
        const std::optional<QString> error = salida->Abro(r);
        if (!error)
            break;
        if (!reintento(r, *error)) {
            r.Cancelado = true;
            return;
        }
    }
    r.salida = std::move(salida);
}

SalidaImpresoraWindows *windows(const RegistroListado &r)
{
    return dynamic_cast<SalidaImpresoraWindows *>(r.salida.get());
}

QString reemplazoDatos(const RegistroListado &r, QString texto)
{
    static const char *marcas[] = {"#DC#", "#NC#", "#EC#", "#CN#", "#RS#"};
    for (int i = 0; i < 5; ++i)
        texto.replace(QLatin1String(marcas[i]), r.DatosMail[static_cast<std::size_t>(i)]);
    return texto;
}

} // namespace

QString DecodificoCodigos(const QString &codigos)
{
    QString texto;
    const QString c = codigos.trimmed();
    for (qsizetype i = 0; i < c.size(); i += 3) {
        const QString grupo = c.mid(i, 3);
        bool ok = false;
        const int codigo = grupo.trimmed().toInt(&ok);
        if (!grupo.trimmed().isEmpty() && ok && codigo >= 0 && codigo <= 255)
            texto += QChar(codigo);
    }
    return texto;
}

QByteArray BytesParaPuerto(const QString &texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0x80 && u <= 0x9F))
            bytes += static_cast<char>(u);
        else
            bytes += CodePage::aWindows1252(QString(c));
    }
    return bytes;
}

void PreparoImpresoraWindows(RegistroListado &r, bool inicio)
{
    r.Cancelado = false;
    if (inicio) {
        if (r.TipoImpresora == QLatin1String("D")) {
            if (ControloPuertoImpresora(r))
                abroConReintentos<SalidaImpresoraDirecta>(r);
        } else if (r.TipoImpresora == QLatin1String("W")) {
            abroConReintentos<SalidaImpresoraWindows>(r);
        }
        return;
    }

    const std::shared_ptr<SalidaListado> salida = std::move(r.salida);
    r.Desplazamiento = 0;
    r.FechaHoraUsuario = 0;
    r.Archivo = 0;
    if (auto *directa = dynamic_cast<SalidaImpresoraDirecta *>(salida.get())) {
        if (const std::optional<QString> error = directa->Termino())
            Dialogos::MsgBox(mensajeImpresora(r, *error), Dialogos::Icono::Critico,
                             QStringLiteral("Error en Impresora"));
        return;
    }
    auto *documento = dynamic_cast<SalidaImpresoraWindows *>(salida.get());
    if (documento == nullptr)
        return;
    const bool terminado = documento->Termino();
    Sistema::DejoProcesarEventos();
    // A document with nothing printed on it (a listing with no line, copies with nothing for
    // the voucher) was given up: no file is written, named on the status bar or mailed.
    if (!documento->EsPdf())
        return;
    r.PDFArchivo = r.PDFArchivo.trimmed();
    // A file produced without asking, under the name its printer gave, is only checked; any
    // other is opened for the user from the folder where it stays.
    const bool sinPreguntar = r.PDFAutomatico && !r.PDFArchivo.isEmpty();
    if (sinPreguntar) {
        r.AsuntoMail = reemplazoDatos(r, r.Asunto);
        r.TextoMail = reemplazoDatos(r, r.Texto);
    }
    const QString nombre = r.PDFArchivo.isEmpty() ? nombreLibre(r.PDFCarpeta) : r.PDFArchivo;
    const QString archivo = r.PDFCarpeta + nombre + QStringLiteral(".pdf");
    const bool guardado = terminado && guardoComoArchivo(documento->Ruta(), archivo);
    QFile::remove(documento->Ruta());
    if (!guardado) {
        Dialogos::MsgBox(QStringLiteral("No se pudo generar el archivo ") + nombre +
                             QStringLiteral(".pdf\nen: ") + r.PDFCarpeta +
                             QStringLiteral("\n\nSi esta emitiendo un comprobante seleccione 'No' "
                                            "ante la pregunta 'Impresión Correcta ?' para volver "
                                            "a intentar generar el archivo PDF."),
                         Dialogos::Icono::Informacion,
                         QStringLiteral("Generación del archivo PDF"));
        r.Cancelado = true;
        return;
    }
    // The main window's status bar says where the file went, for a while, then gives its panels
    // back.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *barra = qobject_cast<QMainWindow *>(w) ? w->findChild<QStatusBar *>() : nullptr)
            barra->showMessage(QStringLiteral("Se generó el archivo PDF ") +
                                   QDir::toNativeSeparators(archivo),
                               30000);
    if (!sinPreguntar) {
        // The user sees the file where it was kept, opened from there by the desktop.
        AbroConEscritorio(archivo);
        return;
    }
    EnvioMailPDF(r);
}

void DescartoImpresoraWindows(RegistroListado &r)
{
    const std::shared_ptr<SalidaListado> salida = std::move(r.salida);
    r.Desplazamiento = 0;
    r.FechaHoraUsuario = 0;
    r.Archivo = 0;
    if (auto *documento = dynamic_cast<SalidaImpresoraWindows *>(salida.get()))
        documento->Descarto();
}

qint16 LineasPorPagina(RegistroListado &r)
{
    SalidaImpresoraWindows *documento = windows(r);
    if (documento == nullptr)
        return 0;
    int paso = documento->AltoLinea();
    if (r.Forma == QLatin1String("T")) {
        if (r.SaltoRenglon.trimmed().toInt() == 0)
            r.SaltoRenglon = QStringLiteral("6");
        paso = documento->PasoFijo(r);
    }
    return static_cast<qint16>(paso > 0 ? documento->AltoPagina() / paso : 0);
}

void CambioFuenteImpresora(RegistroListado &r, const QString &especificacion)
{
    SalidaImpresoraWindows *documento = windows(r);
    const QString e = especificacion.trimmed();
    if (documento == nullptr || e.isEmpty())
        return;
    if (e.size() > 2) {
        const qsizetype marca = e.toUpper().indexOf(QLatin1String("SIZE:"));
        if (marca < 0) {
            documento->Fuente(e, std::nullopt);
            return;
        }
        bool ok = false;
        const double tamano = e.mid(marca + 5).trimmed().toDouble(&ok);
        documento->Fuente(e.left(marca).trimmed(),
                          ok && tamano != 0 ? std::optional<double>(tamano) : std::nullopt);
        return;
    }
    const QString letras = e.toUpper();
    const bool fija = r.Forma == QLatin1String("T");
    const auto aplico = [&](const QString &familia, float tamano) {
        documento->Fuente(familia.trimmed(),
                          fija && tamano > 0 ? std::optional<double>(tamano) : std::nullopt);
    };
    if (letras.contains(QLatin1Char('N')))
        aplico(r.FuenteNormal, r.TamanoNormal);
    if (letras.contains(QLatin1Char('C')))
        aplico(r.FuenteComprimida, r.TamanoComprimida);
    if (letras.contains(QLatin1Char('B')))
        documento->Negrita(true);
    if (letras.contains(QLatin1Char('U')))
        documento->Negrita(false);
}

void AplicoAtributosCampo(const QString &modo, RegistroListado &r,
                          std::vector<std::array<QString, 2>> &atributos, int indice,
                          std::vector<QString> &lineas)
{
    const auto i = static_cast<std::size_t>(indice);
    if (i >= atributos.size() || i >= lineas.size())
        return;
    if (modo == QLatin1String("C")) {
        if (r.TipoImpresora == QLatin1String("W")) {
            CambioFuenteImpresora(r, atributos[i][0]);
            LineaConAtributos = lineas[i];
        } else if (r.TipoImpresora == QLatin1String("D")) {
            const auto codigos = [&r](const QString &especificacion) {
                QString c;
                for (const QChar letra : especificacion.left(2)) {
                    if (letra == QLatin1Char('N'))
                        c += r.FuenteNormal.trimmed();
                    else if (letra == QLatin1Char('C'))
                        c += r.FuenteComprimida.trimmed();
                    else if (letra == QLatin1Char('B'))
                        c += r.ResaltadaOn.trimmed();
                    else if (letra == QLatin1Char('U'))
                        c += r.ResaltadaOff.trimmed();
                }
                // No letter: the text given is a control sequence itself.
                return c.isEmpty() && !especificacion.trimmed().isEmpty() ? especificacion : c;
            };
            LineaConAtributos = codigos(atributos[i][0]) + lineas[i] + codigos(atributos[i][1]);
        } else {
            LineaConAtributos = lineas[i];
        }
    } else if (modo == QLatin1String("F")) {
        if (r.TipoImpresora == QLatin1String("W"))
            CambioFuenteImpresora(r, atributos[i][1]);
        lineas[i].clear();
        atributos[i] = {};
    }
}

bool ImprimoLineaFormato(RegistroListado &r, const QString &texto, const QString &inicio,
                         const QString &fin)
{
    std::vector<std::array<QString, 2>> atributos{{}, {inicio, fin}};
    std::vector<QString> lineas{{}, texto};
    AplicoAtributosCampo(QStringLiteral("C"), r, atributos, 1, lineas);
    r.Linea = LineaConAtributos;
    ImprimoLinea(r);
    const bool escrita = !r.Cancelado;
    AplicoAtributosCampo(QStringLiteral("F"), r, atributos, 1, lineas);
    return escrita;
}

void ImprimoImagenFondo(RegistroListado &r, const QString &archivo, int x, int y)
{
    r.ImagenFondo = false;
    SalidaImpresoraWindows *documento = windows(r);
    if (documento == nullptr || archivo.trimmed().isEmpty())
        return;
    r.ImagenFondo = documento->Imagen(archivo.trimmed(), x, y);
}

void EnvioMailPDF(RegistroListado &r)
{
    if (!r.EnviarMail)
        return;
    QString destinatarios = r.MailDestinatarios.trimmed();
    const auto agrego = [&destinatarios](const QString &prefijo, const QString &lista) {
        if (lista.trimmed().isEmpty())
            return;
        destinatarios +=
            (destinatarios.isEmpty() ? QString() : QStringLiteral(";")) + prefijo + lista.trimmed();
    };
    agrego({}, r.Para);
    if (!r.UsarServicioPDF) {
        agrego(QStringLiteral("CC:"), r.ConCopia);
        agrego(QStringLiteral("CCO:"), r.ConCopiaOculta);
    }
    if (destinatarios.isEmpty())
        return;
    const QStringList adjuntos =
        QStringList{r.PDFCarpeta.trimmed() + r.PDFArchivo + QStringLiteral(".pdf")} +
        r.AdjuntosMail;
    QString mensaje;
    if (RutinasGenerales::EnvioMailMAPI(destinatarios, r.AsuntoMail, r.TextoMail, false, mensaje,
                                        adjuntos) != 0) {
        Dialogos::MsgBox(mensaje, Dialogos::Icono::Critico,
                         QStringLiteral("Enviar Comprobante por E-Mail"));
        r.Cancelado = true;
    }
}

} // namespace RutinasImpresion
