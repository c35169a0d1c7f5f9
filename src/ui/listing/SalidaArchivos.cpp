// The screen pages and the text and delimited files of a listing.

#include "CodePage.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionListado.h"
#include "SalidaListado.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryFile>

namespace {

// Each page in a file of its own: the base path + "." + the page number in three digits.
class SalidaPantalla final : public SalidaListado
{
public:
    // Page 7 of the base "/tmp/x" goes to "/tmp/x.007". The count goes up before the opening, so
    // Cierro also covers a page whose file could not be opened.
    std::optional<QString> EmpiezoPagina(RegistroListado &r) override
    {
        // The name of a QFile may only be changed while it is closed.
        m_archivo.close();
        ++r.PaginasPantalla;
        m_archivo.setFileName(
            r.Ruta.trimmed() + QLatin1Char('.') +
            QString::number(r.PaginasPantalla).rightJustified(3, QLatin1Char('0')));
        if (!m_archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return TextoError(m_archivo.error(), m_archivo.errorString());
        r.Archivo = 1;
        return std::nullopt;
    }
    std::optional<QString> EscriboLinea(RegistroListado &r) override
    {
        // With no page open, before the first heading or once the viewer has closed the page, a
        // line is dropped without an error.
        if (!m_archivo.isOpen())
            return std::nullopt;
        const QByteArray linea =
            (RutinasGenerales::SinEspaciosFinales(r.Linea) + QStringLiteral("\r\n")).toUtf8();
        // Fewer bytes than asked for, as well as -1, count as a failure.
        if (m_archivo.write(linea) != linea.size())
            return TextoError(m_archivo.error(), m_archivo.errorString());
        return std::nullopt;
    }
    // The page files are temporary, so they go whether the listing is discarded or not;
    // CierroListado has shown them before this call.
    void Cierro(RegistroListado &r, bool) override
    {
        m_archivo.close();
        r.Archivo = 0;
        // The names must be built just as in EmpiezoPagina, or the files would stay behind.
        for (int i = 1; i <= r.PaginasPantalla; ++i)
            QFile::remove(r.Ruta.trimmed() + QLatin1Char('.') +
                          QString::number(i).rightJustified(3, QLatin1Char('0')));
    }
    // The viewer reads the page written last.
    void CierroPaginaAbierta() { m_archivo.close(); }

private:
    QFile m_archivo;
};

// "A": the lines as written; "C", "R": cells joined by the list separator; "T": by tabs.
// Windows-1252 with CR LF, as the spreadsheet and notepad programs of the users read them.
class SalidaArchivo final : public SalidaListado
{
public:
    explicit SalidaArchivo(QString destino) : m_destino(std::move(destino)) {}

    // A file has no pages: headings reach it as ordinary lines.
    std::optional<QString> EmpiezoPagina(RegistroListado &) override { return std::nullopt; }

    bool TomaCeldas() const override { return m_destino != QLatin1String("A"); }

    std::optional<QString> EscriboLinea(RegistroListado &r) override
    {
        QString linea;
        if (m_destino == QLatin1String("A")) {
            linea = RutinasGenerales::SinEspaciosFinales(r.Linea);
        } else {
            linea = lineaDeCeldas();
            // Cells can be occupied and still give no text, such as a single date that is not
            // valid; then no line is written.
            if (linea.isEmpty())
                return std::nullopt;
        }
        // Opened at the first line rather than at the start, so a listing without lines creates no
        // file. A file already at that path is emptied.
        if (!m_archivo.isOpen()) {
            m_archivo.setFileName(r.Ruta.trimmed());
            if (!m_archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return TextoError(m_archivo.error(), m_archivo.errorString() +
                                                         QStringLiteral(": ") + r.Ruta.trimmed());
            r.Archivo = 1;
        }
        QByteArray bytes = CodePage::aWindows1252(linea);
        bytes += "\r\n";
        // Compared with the encoded bytes, line end included, since the length of the text may
        // differ.
        if (m_archivo.write(bytes) != bytes.size())
            return TextoError(m_archivo.error(), m_archivo.errorString());
        return std::nullopt;
    }

    void Cierro(RegistroListado &r, bool descarto) override
    {
        m_archivo.close();
        r.Archivo = 0;
        // A listing given up leaves no partial file; otherwise the file is what the user asked for
        // and it stays.
        if (descarto)
            QFile::remove(r.Ruta.trimmed());
    }

private:
    // Turns the cells into one line by their first character: "#" is a number, "|" a date, "$" a
    // text, and without a mark the cell is a text as it stands. A cell that holds a number needs
    // no mark.
    QString lineaDeCeldas() const
    {
        const QString separador =
            m_destino == QLatin1String("T") ? QStringLiteral("\t") : SeparadorListaActual();
        const qsizetype ultima = RutinasImpresion::UltimaCeldaOcupada();
        QStringList valores;
        // Blank cells in between give empty fields, so the columns stay in place: cells 1 and 3
        // with a and c make "a;;c". Those after the last occupied one are left out.
        for (qsizetype i = 1; i <= ultima; ++i) {
            const CeldaListado &enLinea = CeldasListado[static_cast<std::size_t>(i)];
            const QString &celda = enLinea.texto();
            const QChar marca = celda.isEmpty() ? QChar() : celda.at(0);
            if (enLinea.numero() || marca == QLatin1Char('#')) {
                const double n = enLinea.numero()
                                     ? *enLinea.numero()
                                     : RutinasGenerales::ConviertoNumeroPunto(celda.mid(1));
                // Fifteen digits hide the rounding of a double, so 0.1 + 0.2 is written as 0.3.
                // The C locale puts in no thousands marks, and its point then becomes the regional
                // decimal: 1234.5 gives "1234,5" where that is a comma.
                QString t = QLocale::c().toString(n, 'g', 15);
                t.replace(QLatin1Char('.'), RutinasGenerales::MarcasRegionales().decimal);
                valores << t;
            } else if (marca == QLatin1Char('|')) {
                // A date that cannot be read becomes an empty field, not a missing one, so the
                // following columns do not shift.
                const QDate d =
                    RutinasGenerales::ConviertoFecha(celda.mid(1).trimmed(), QStringLiteral("D"));
                // Files keep one fixed form of date, whatever the screens show: other programs
                // read them.
                valores << (d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
            } else {
                // The "$" keeps a text from being read as something else: "$#5" comes out as the
                // text #5.
                valores << Entrecomillo(RutinasGenerales::SinEspaciosFinales(
                                            marca == QLatin1Char('$') ? celda.mid(1) : celda),
                                        separador);
            }
        }
        return valores.join(separador);
    }

    QString m_destino;
    QFile m_archivo;
};

} // namespace

// Quotes a field only when it holds the separator, a quote or a line break. With ";" as separator,
// a;b becomes "a;b", and a lone quote inside a text is doubled before the outer ones are added.
QString Entrecomillo(const QString &texto, const QString &separador)
{
    if (!texto.contains(separador) && !texto.contains(QLatin1Char('"')) &&
        !texto.contains(QLatin1Char('\r')) && !texto.contains(QLatin1Char('\n')))
        return texto;
    QString t = texto;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString SeparadorListaActual()
{
    // Where the decimal mark is a comma, a comma between fields would split the numbers, so the
    // separator is a semicolon.
    return RutinasGenerales::MarcasRegionales().decimal == QLatin1Char(',') ? QStringLiteral(";")
                                                                            : QStringLiteral(",");
}

std::shared_ptr<SalidaListado> CreoSalidaPantalla()
{
    return std::make_shared<SalidaPantalla>();
}

std::shared_ptr<SalidaListado> CreoSalidaArchivo(const QString &destino)
{
    return std::make_shared<SalidaArchivo>(destino);
}

void CierroPaginaPantalla(SalidaListado *salida)
{
    // The cast gives null for another kind of output and for a null pointer, and then nothing is
    // done.
    if (auto *pantalla = dynamic_cast<SalidaPantalla *>(salida))
        pantalla->CierroPaginaAbierta();
}

QString TextoError(int numero, const QString &descripcion)
{
    return QStringLiteral("Error Nº: ") + QString::number(numero) + QStringLiteral("\n\n") +
           descripcion;
}

// Replaces the extension, or removes it when the new one is empty: "/x/a.txt" with "pdf" gives
// "/x/a.pdf".
QString ConExtension(const QString &ruta, const QString &extension)
{
    const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
    const qsizetype punto = ruta.lastIndexOf(QLatin1Char('.'));
    // The dot counts only after the first character of the file's name. In "/a.b/c" it belongs to
    // the folder, and in "/x/.conf" it begins the name, so both are kept whole.
    const QString base = punto > barra + 1 ? ruta.left(punto) : ruta;
    return extension.isEmpty() ? base : base + QLatin1Char('.') + extension;
}

void AbroConEscritorio(const QString &archivo)
{
    // What the desktop's opener says goes to a file, not to a pipe: the program it starts may
    // outlive it and keep writing there.
    auto *dicho = new QTemporaryFile(QDir::temp().filePath(QStringLiteral("Tmox7-abrir-XXXXXX")));
    // Has no parent and outlives this function, which does not wait for it; one of the two
    // handlers below deletes it.
    auto *abridor = new QProcess;
    // As a child it is deleted along with the process, and a QTemporaryFile removes its file at
    // that moment.
    dicho->setParent(abridor);
    abridor->setProgram(QStringLiteral("xdg-open"));
    abridor->setArguments({archivo});
    abridor->setStandardInputFile(QProcess::nullDevice());
    abridor->setStandardOutputFile(QProcess::nullDevice());
    // The file has its final name only once it is open. If it cannot be opened, the notice just
    // lacks the desktop's answer.
    if (dicho->open())
        abridor->setStandardErrorFile(dicho->fileName());
    // Holds the path by value, because it runs after the function has returned.
    const auto aviso = [archivo](const QString &motivo) {
        const QString extension = QFileInfo(archivo).suffix().toUpper();
        Dialogos::MsgBox(
            QStringLiteral("No se pudo mostrar el archivo\n") + QDir::toNativeSeparators(archivo) +
                QStringLiteral("\n\n") + motivo +
                QStringLiteral("\n\nEl archivo quedó guardado en esa carpeta: ábralo desde allí "
                               "con un programa para archivos ") +
                extension +
                QStringLiteral(
                    ", o instale uno y asócielo a ese tipo de archivo en el escritorio."),
            Dialogos::Icono::Exclamacion, QStringLiteral("Abrir Archivo"));
    };
    QObject::connect(abridor, &QProcess::errorOccurred, abridor,
                     [abridor, aviso](QProcess::ProcessError error) {
                         // Only a failed start comes without `finished`; other errors are left to
                         // the handler below, so that no notice is shown twice.
                         if (error != QProcess::FailedToStart)
                             return;
                         abridor->deleteLater();
                         aviso(QStringLiteral("No se encontró el programa del escritorio que abre "
                                              "los archivos (xdg-open)."));
                     });
    // The opener of a desktop without its own may wait for the program it started to end.
    QObject::connect(
        abridor, &QProcess::finished, abridor,
        [abridor, dicho, aviso](int codigo, QProcess::ExitStatus estado) {
            // Deleted later and not here, since the process is still sending this signal and
            // `dicho`, its child, is read below.
            abridor->deleteLater();
            if (estado != QProcess::NormalExit || codigo == 0)
                return;
            // The opener wrote through a handle of its own, so the reading starts from the
            // beginning of the file.
            dicho->seek(0);
            const QStringList lineas =
                QString::fromLocal8Bit(dicho->readAll()).split(u'\n', Qt::SkipEmptyParts);
            // xdg-open ends with 3 when it found nothing to open the file with.
            QString motivo =
                codigo == 3 ? QStringLiteral("El escritorio no tiene un programa que lo muestre.")
                            : QStringLiteral("El programa del escritorio que lo abre "
                                             "terminó con un error (código ") +
                                  QString::number(codigo) + QStringLiteral(").");
            // Only the last line that is not empty is shown.
            if (!lineas.isEmpty())
                motivo += QStringLiteral("\nRespuesta del escritorio: ") + lineas.last().trimmed();
            aviso(motivo);
        });
    // Started after both connections, because a failed start may be signalled during this very
    // call.
    abridor->start();
}
