/*
 * Splits and checks paths, converts line ends, lets the user pick files, and keeps the open files
 * in one table shared by the whole program. AbroArchivo opens a QFile and stores it under a free
 * number, ArchivoAbierto lends a pointer to it, and CierroArchivo drops the entry, which closes
 * the file. ArchivoDeLectura ties that sequence to the life of an object. The pickers work on text
 * alone and open nothing.
 */
#include "RutinasGeneralesArchivos.h"

#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "Sistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>

namespace RutinasGenerales {

namespace {

// A missing separator gives -1, so the larger position is the last separator of either kind, or -1
// when the path has none.
qsizetype ultimoSeparador(const QString &ruta)
{
    return std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
}

bool esSeparador(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The program's own files, by number; numbers 256 to 511 are theirs.
constexpr qint16 kPrimerNumero = 256;
constexpr qint16 kUltimoNumero = 511;
std::map<qint16, std::unique_ptr<QFile>> &abiertos()
{
    // Created at the first call and kept until the program ends; the table owns its files.
    static std::map<qint16, std::unique_ptr<QFile>> archivos;
    return archivos;
}

qint16 numeroLibre()
{
    // The lowest free number is taken, so a number is handed out again once its file is closed and
    // must not be kept after that.
    for (qint16 n = kPrimerNumero; n <= kUltimoNumero; ++n)
        if (abiertos().count(n) == 0)
            return n;
    return -1;
}

// The error as the program has always numbered and described it.
std::pair<int, QString> errorDe(const QFile &archivo)
{
    // The order of the checks decides the answer: in a missing folder the file is missing too, so
    // the folder is tested first, and a new file refused for lack of permission must read as 70
    // and not as 53.
    const QFileInfo info(archivo.fileName());
    if (!info.absoluteDir().exists())
        return {76, QStringLiteral("No se encontró la ruta de acceso")};
    if (archivo.error() == QFileDevice::PermissionsError)
        return {70, QStringLiteral("Permiso denegado")};
    if (!info.exists())
        return {53, QStringLiteral("No se encontró el archivo")};
    return {75, QStringLiteral("Error de acceso a la ruta o el archivo")};
}

} // namespace

// The last separator is dropped with what follows it: "/datos/a.txt" and "/datos/" both give
// "/datos".
QString ExtraigoCarpeta(const QString &ruta)
{
    if (ruta.trimmed().isEmpty())
        return QStringLiteral("/");
    const qsizetype donde = ultimoSeparador(ruta);
    if (donde <= 0)
        return ruta;
    return ruta.left(donde);
}

QString ExtraigoNombreArchivo(const QString &ruta)
{
    if (ruta.trimmed().isEmpty())
        return {};
    const qsizetype donde = ultimoSeparador(ruta);
    if (donde <= 0)
        return ruta.trimmed();
    return ruta.mid(donde + 1).trimmed();
}

QString NombreArchivoSeguro(const QString &nombre)
{
    QString seguro = nombre;
    // Replaces one for one, so the length stays the same: "Ñandú 1.txt" becomes "_and__1.txt".
    // Different names can therefore end up equal.
    for (QChar &c : seguro) {
        const char16_t u = c.unicode();
        const bool valido = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                            (u >= u'0' && u <= u'9') || u == u'.' || u == u'_' || u == u'-';
        if (!valido)
            c = QLatin1Char('_');
    }
    return seguro;
}

QString AgregoBarraFinal(const QString &carpeta)
{
    // The test for an empty text must come first, because back() needs at least one character. An
    // empty folder becomes "/".
    if (!carpeta.isEmpty() && esSeparador(carpeta.back()))
        return carpeta;
    return carpeta + QLatin1Char('/');
}

bool ArmoRutaArchivo(const QString &especificacion, QString &rutaCompleta, QString &nombre)
{
    if (especificacion.isEmpty())
        return false;
    const qsizetype donde = ultimoSeparador(especificacion);
    if (donde >= 0) {
        rutaCompleta = especificacion;
        nombre = especificacion.mid(donde + 1);
        return true;
    }
    rutaCompleta = AgregoBarraFinal(QCoreApplication::applicationDirPath()) + especificacion;
    nombre = especificacion;
    return true;
}

QString ObtengoRutaCorta(const QString &ruta)
{
    const QFileInfo info(ruta);
    const QString canonica = info.exists() ? info.canonicalFilePath() : QString();
    // An empty answer stands both for a path that does not exist and for one that is too long; the
    // caller cannot tell them apart.
    return canonica.size() <= 164 ? canonica : QString();
}

bool ControloNombreArchivo(const QString &ruta)
{
    const QString nombre = ExtraigoNombreArchivo(ruta);
    if (nombre.isEmpty())
        return true;
    using namespace ConstantesInicio;
    for (const QLatin1String protegido : {ArchivoBaseIni, ArchivoEmpresas, ArchivoConsolidador,
                                          ArchivoUsuarios, ArchivoClavesUsuarios})
        if (nombre.compare(protegido, Qt::CaseInsensitive) == 0) {
            Dialogos::MsgBox(QStringLiteral("El archivo no puede llamarce ") + nombre,
                             Dialogos::Icono::Exclamacion, QStringLiteral("Control de Archivo"));
            return false;
        }
    return true;
}

bool ConviertoFinDeLinea(const QString &ruta, QString *error)
{
    // Takes the reason from the file object that failed and returns false, so that each failing
    // step can end in a single return.
    const auto fallo = [error](const QFile &archivo) {
        if (error != nullptr)
            *error = archivo.fileName() + QStringLiteral(": ") + archivo.errorString();
        return false;
    };
    QFile original(ruta);
    if (!original.open(QIODevice::ReadOnly))
        return fallo(original);
    const QByteArray bytes = original.readAll();
    original.close();
    // One CR LF anywhere counts as already converted. Without this test the replacement below
    // would turn it into CR CR LF.
    if (bytes.contains("\r\n"))
        return true;
    QByteArray convertido = bytes;
    convertido.replace("\n", "\r\n");
    const QString copia = ruta + QStringLiteral(".bac");
    // QFile::rename does not overwrite, so an earlier copy has to go first.
    if (QFile::exists(copia) && !QFile::remove(copia))
        return fallo(QFile(copia));
    // From here until the new file is written the old text exists only in the copy, which stays
    // there if the writing fails.
    if (!original.rename(copia))
        return fallo(original);
    QFile nuevo(ruta);
    // A write that stores fewer bytes than asked counts as a failure too.
    if (!nuevo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        nuevo.write(convertido) != convertido.size())
        return fallo(nuevo);
    return true;
}

void BorroArchivo(const QString &ruta, qint16 numero)
{
    // Closing comes before deleting because some systems refuse to delete a file that is open.
    if (numero >= 0)
        CierroArchivo(numero);
    if (!ruta.trimmed().isEmpty())
        QFile::remove(ruta);
}

// Chooses the open mode, looks for a free number, opens the file and only then stores it in the
// table. A return before that point closes the file through its unique_ptr and leaves the number
// free.
QString AbroArchivo(const QString &ruta, const QString &modo, qint16 &numero, qint32 &largo,
                    bool pregunto, bool muestroErrores)
{
    const QString m = modo.trimmed().toUpper();
    // Output is the default, so an unknown or empty mode empties an existing file.
    QIODevice::OpenMode forma = QIODevice::WriteOnly | QIODevice::Truncate;
    if (m == QLatin1String("A"))
        forma = QIODevice::WriteOnly | QIODevice::Append;
    else if (m == QLatin1String("I"))
        forma = QIODevice::ReadOnly;
    else if (m == QLatin1String("R"))
        forma = QIODevice::ReadWrite;

    numero = numeroLibre();
    auto archivo = std::make_unique<QFile>(ruta);
    // With no number free the file is not even opened, so an output mode cannot empty it in vain.
    if (numero < 0 || !archivo->open(forma)) {
        const auto [codigo, descripcion] =
            numero < 0 ? std::pair<int, QString>{67, QStringLiteral("Demasiados archivos")}
                       : errorDe(*archivo);
        const QString texto = QStringLiteral("Error Nº: ") + QString::number(codigo) +
                              QStringLiteral("\n\n") + descripcion +
                              QStringLiteral("\n\nArchivo: ") + ruta;
        if (muestroErrores)
            Dialogos::MsgBox(texto, Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        numero = -1;
        return texto;
    }
    // The length is capped at what 32 bits hold: a file of 3,000,000,000 bytes reports
    // 2,147,483,647.
    largo = qint32(std::min<qint64>(archivo->size(), std::numeric_limits<qint32>::max()));
    // An existing file to which lines are appended is kept, however short, unless the user
    // chooses to start it again.
    if (m == QLatin1String("A") && largo > 0 && pregunto &&
        Dialogos::MsgBox(QStringLiteral("El Archivo ") + ruta +
                             QStringLiteral(" ya Existe.\n\nDesea Borrarlo ?."),
                         Dialogos::Icono::Pregunta, QStringLiteral("Abrir Archivo"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        // The file is emptied through the handle already open, so the number chosen above still
        // serves.
        if (!archivo->resize(0)) {
            archivo->close();
            const QString texto = QStringLiteral("Error Nº: 75\n\nError de acceso a la ruta o el "
                                                 "archivo\n\nArchivo: ") +
                                  ruta;
            if (muestroErrores)
                Dialogos::MsgBox(texto, Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
            numero = -1;
            return texto;
        }
        largo = 0;
    }
    // The table owns the file from here on.
    abiertos()[numero] = std::move(archivo);
    return {};
}

QFile *ArchivoAbierto(qint16 numero)
{
    // Uses find and not the index operator, which would insert an empty entry and make the number
    // look taken. The pointer is valid only until CierroArchivo is called for that number.
    const auto it = abiertos().find(numero);
    return it == abiertos().end() ? nullptr : it->second.get();
}

void CierroArchivo(qint16 numero)
{
    // Destroying the QFile flushes and closes it. A number with no entry is ignored.
    abiertos().erase(numero);
}

ArchivoDeLectura::ArchivoDeLectura(const QString &ruta)
{
    qint32 largo = 0;
    // An empty answer means success. On failure the message has already been shown and the pointer
    // stays null, which is what the caller has to test.
    if (AbroArchivo(ruta, QStringLiteral("I"), m_numero, largo, false, true).isEmpty())
        m_archivo = ArchivoAbierto(m_numero);
}

ArchivoDeLectura::~ArchivoDeLectura()
{
    // Only a file that was really opened is closed; after a failure the number is -1.
    if (m_archivo != nullptr)
        CierroArchivo(m_numero);
}

namespace {

// The choice for a current value: the folder mode answers a folder ending in "/".
std::optional<QString> elijo(const QString &modo, const QString &actual, const QString &porDefecto,
                             const QString &filtro)
{
    // The mode is compared as written here, so a lower-case "c" asks for a file and not for a
    // folder.
    const bool carpeta = modo == QLatin1String("C");
    // A current value without a separator names no folder, and ExtraigoCarpeta would return the
    // name itself, so the default path is used instead.
    const QString inicial = !actual.trimmed().isEmpty() && ultimoSeparador(actual) >= 0
                                ? ExtraigoCarpeta(actual)
                                : ExtraigoCarpeta(porDefecto);
    std::optional<QString> elegido;
    if (carpeta) {
        elegido = Dialogos::ElijoCarpeta(QStringLiteral("Seleccione la Carpeta"), inicial);
    } else {
        const QString propuesto = modo == QLatin1String("A") && !actual.trimmed().isEmpty()
                                      ? ExtraigoNombreArchivo(actual)
                                      : QString();
        elegido = Dialogos::ElijoArchivo(
            {QStringLiteral("Seleccione el Archivo"), inicial, propuesto, filtro});
    }
    Sistema::DejoProcesarEventos();
    // An empty choice is treated as a cancel.
    if (!elegido || elegido->isEmpty())
        return std::nullopt;
    return elegido;
}

} // namespace

bool ElijoArchivo(const QString &modo, QString &valor, const QString &porDefecto,
                  const QString &filtro, int largoMaximo)
{
    const std::optional<QString> elegido = elijo(modo, valor, porDefecto, filtro);
    if (!elegido)
        return false;
    QString texto = *elegido;
    // With a limit of 100, a choice of 90 characters is taken as it is and one of 91 goes through
    // the canonical path, which may then use all 100. A limit of 1 or less turns the check off.
    if (largoMaximo > 1 && texto.size() > largoMaximo - 10) {
        texto = ObtengoRutaCorta(texto);
        // A canonical path has no final separator, so the one a chosen folder ended in is put back
        // before measuring.
        if (!texto.isEmpty() && esSeparador(elegido->back()))
            texto = AgregoBarraFinal(texto);
        if (texto.isEmpty() || texto.size() > largoMaximo) {
            Dialogos::MsgBox(
                QStringLiteral("La ruta elegida es demasiado larga para el campo:\n\n") + *elegido,
                Dialogos::Icono::Exclamacion,
                modo == QLatin1String("C") ? QStringLiteral("Seleccione la Carpeta")
                                           : QStringLiteral("Seleccione el Archivo"));
            return false;
        }
    }
    // The only place where the caller's text changes, so every earlier return leaves it as it was.
    valor = texto;
    return true;
}

} // namespace RutinasGenerales

namespace RutinasDorsel {

QString SeleccionoCarpeta(const QString &titulo)
{
    const QString t =
        titulo.trimmed().isEmpty() ? QStringLiteral("Seleccione el directorio") : titulo.trimmed();
    return Dialogos::ElijoCarpeta(t, QString()).value_or(QString());
}

} // namespace RutinasDorsel
