/*
 * Keeps each logical printer's settings in the workstation's registry, company first and general
 * second, and answers what the installed printers, ports and temporary folder offer. Every
 * settings path is built by the small section functions at the top, so that reading, writing and
 * erasing agree on the place. A port name becomes a device through DispositivoDePuerto, and
 * ControloPuertoImpresora passes that device to the replaceable status reader. The search for a
 * PDF printer joins the parts: definition rows from TABLAS, the device this workstation gives
 * them, and the list of installed printers.
 */
#include "ImpresorasEstacion.h"

#include "CargaDiferida.h"
#include "Conexiones.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Registro.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLibrary>
#include <QPrinterInfo>
#include <QThread>

#include <cups/cups.h>
#include <fcntl.h>
#include <linux/lp.h>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

namespace RutinasImpresion {

namespace {

// Root of all the sections below, and itself the section that holds the markers for every company.
const QString kImpresoras = QStringLiteral("Impresoras");

// The print system's library, and the TLS, Kerberos and service-discovery libraries under it,
// are loaded the first time a queue's paper bins are asked for, in the printers window, instead
// of by the program's start. Nothing when it or one of its functions is missing.
struct FuncionesCups
{
    // Each field takes its type from the declaration in cups.h; decltype of the address uses no
    // symbol, so naming the functions here does not tie the program to the library. A function
    // added here also needs its Resuelvo line in funcionesCups, or its pointer is never filled.
    decltype(&cupsGetNamedDest) getNamedDest;
    decltype(&cupsCopyDestInfo) copyDestInfo;
    decltype(&cupsFindDestSupported) findDestSupported;
    decltype(&ippGetCount) getCount;
    decltype(&ippGetString) getString;
    decltype(&cupsFreeDestInfo) freeDestInfo;
    decltype(&cupsFreeDests) freeDests;
};

const FuncionesCups *funcionesCups()
{
    return CargaDiferida::CargoUnaVez<FuncionesCups>(
        QStringLiteral("cups"), QStringLiteral("2"), [](QLibrary &b, FuncionesCups &c) {
            using CargaDiferida::Resuelvo;
            // The chain stops at the first function not found, so the answer is true only with all
            // seven pointers filled. Users therefore test the table once and not each pointer.
            return Resuelvo(b, "cupsGetNamedDest", c.getNamedDest) &&
                   Resuelvo(b, "cupsCopyDestInfo", c.copyDestInfo) &&
                   Resuelvo(b, "cupsFindDestSupported", c.findDestSupported) &&
                   Resuelvo(b, "ippGetCount", c.getCount) &&
                   Resuelvo(b, "ippGetString", c.getString) &&
                   Resuelvo(b, "cupsFreeDestInfo", c.freeDestInfo) &&
                   Resuelvo(b, "cupsFreeDests", c.freeDests);
        });
}

// With company "A" and code "05" this gives "Impresoras\A\05". EmpresaActual is read at each call,
// so the section follows a change of company.
QString seccionEmpresa(const QString &codigo)
{
    return kImpresoras + QLatin1Char('\\') + EmpresaActual + QLatin1Char('\\') + codigo.trimmed();
}

QString seccionGeneral(const QString &codigo)
{
    return kImpresoras + QLatin1Char('\\') + codigo.trimmed();
}

// The company's markers are values of this section, named after the printer's code, beside the
// subsections that seccionEmpresa names.
QString marcasEmpresa()
{
    return kImpresoras + QLatin1Char('\\') + EmpresaActual;
}

// The status lines of the parallel-port driver, as the flag word of the messages.
std::optional<int> leoEstadoLp(const QString &dispositivo)
{
    // Without O_NONBLOCK the open could wait on a device that is not ready, and the window with
    // it.
    const int fd = ::open(QFile::encodeName(dispositivo).constData(), O_RDWR | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    int estado = 0;
    const int r = ::ioctl(fd, LPGETSTATUS, &estado);
    ::close(fd);
    // The result is tested after the close so that the descriptor is released on both ways out.
    if (r < 0)
        return std::nullopt; // not a parallel port (a file, a FIFO): nothing to test
    // Three of the four lines mean trouble when their bit is off (error, busy, selected); only
    // paper-out means trouble when it is on. A ready printer has the first three on and paper-out
    // off, which gives 0; one that is not selected and busy gives 2048 + 512 = 2560. The value 16
    // is never set here, so its message can only come from a replaced reader.
    int banderas = 0;
    if ((estado & LP_PERRORP) == 0)
        banderas |= 1024;
    if ((estado & LP_PBUSY) == 0)
        banderas |= 512;
    if ((estado & LP_PSELECD) == 0)
        banderas |= 2048;
    if ((estado & LP_POUTPA) != 0)
        banderas |= 4096;
    return banderas;
}

// Answers a reference to the one reader of the process, so that assigning to it replaces the
// reader for every later test. It is built at its first use, starting with leoEstadoLp.
LectorEstadoPuerto &lector()
{
    static LectorEstadoPuerto l = leoEstadoLp;
    return l;
}

} // namespace

QString LeoRegistroImpresora(const QString &codigo, const QString &valor)
{
    const QString nombre = valor.trimmed();
    if (!nombre.isEmpty()) {
        const QString propio = Registry::LeoRegistro(seccionEmpresa(codigo), nombre).trimmed();
        // A company value that is blank counts as missing and lets the general one through. A
        // setting therefore cannot be blanked by writing blanks for the company alone while the
        // general value remains.
        return !propio.isEmpty() ? propio
                                 : Registry::LeoRegistro(seccionGeneral(codigo), nombre).trimmed();
    }
    const QString propio = Registry::LeoRegistro(marcasEmpresa(), codigo.trimmed()).trimmed();
    return !propio.isEmpty() ? propio
                             : Registry::LeoRegistro(kImpresoras, codigo.trimmed()).trimmed();
}

void GraboRegistroImpresora(const QString &codigo, const QString &valor, const QString &dato)
{
    // The choice hangs on the data alone: blank data never reaches the printer's own sections, and
    // `valor` changes from the name of a value to the content of the marker. To blank one setting
    // use BorroValorImpresora.
    if (!dato.trimmed().isEmpty()) {
        Registry::GraboRegistro(seccionEmpresa(codigo), valor.trimmed(), dato.trimmed());
        Registry::GraboRegistro(seccionGeneral(codigo), valor.trimmed(), dato.trimmed());
        return;
    }
    Registry::GraboRegistro(marcasEmpresa(), codigo.trimmed(), valor.trimmed());
    Registry::GraboRegistro(kImpresoras, codigo.trimmed(), valor.trimmed());
}

void GraboRegistroImpresoraDeEmpresa(const QString &codigo, const QString &valor,
                                     const QString &dato)
{
    // Blank data is written as it comes here, with no turn to the marker, unlike
    // GraboRegistroImpresora. Other companies go on reading the general value.
    Registry::GraboRegistro(seccionEmpresa(codigo), valor.trimmed(), dato.trimmed());
}

void BorroValorImpresora(const QString &codigo, const QString &valor)
{
    // Both places have to go: with the company's value alone removed, LeoRegistroImpresora would
    // answer the general one.
    Registry::BorroValorRegistro(seccionEmpresa(codigo), valor.trimmed());
    Registry::BorroValorRegistro(seccionGeneral(codigo), valor.trimmed());
}

void BorroRegistroImpresora(const QString &codigo)
{
    // The settings are whole sections and go with their key; the markers are single values in
    // sections shared with other printers, so only the value named after the code is removed
    // there.
    Registry::BorroClaveRegistro(seccionEmpresa(codigo));
    Registry::BorroValorRegistro(marcasEmpresa(), codigo.trimmed());
    Registry::BorroClaveRegistro(seccionGeneral(codigo));
    Registry::BorroValorRegistro(kImpresoras, codigo.trimmed());
}

namespace {

// The folder ends with a slash, since callers append the file name directly.
QString carpetaTemporal()
{
    QString carpeta = QDir::tempPath();
    if (carpeta.isEmpty())
        carpeta = DirectorioEmpresaActual;
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return carpeta;
}

// Day, hour, minute and second: the 17th at 09:05:30 gives "17090530". With no month in it, the
// name can come back a month later, so callers must look for a file left from before.
QString nombreDelSegundo()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("ddHHmmss"));
}

} // namespace

QString ArmoNombreTemporal()
{
    // Nothing is created here. The name counts as taken once its ".001" page file exists, so the
    // caller should write that page soon after.
    const QString carpeta = carpetaTemporal();
    QString nombre;
    do {
        nombre = nombreDelSegundo();
        // The same second again: another listing of this workstation has the name; wait for
        // the next one rather than spin.
        if (QFile::exists(carpeta + nombre + QStringLiteral(".001")))
            QThread::msleep(50);
    } while (QFile::exists(carpeta + nombre + QStringLiteral(".001")));
    return carpeta + nombre;
}

QString ReservoArchivoTemporal(const QString &extension)
{
    const QString carpeta = carpetaTemporal();
    for (;;) {
        // NewOnly makes the test and the creation one step. A failure with the file present means
        // the name is taken, and the loop waits for another second; a failure without it means the
        // folder does not take files, where waiting would never end. The file is closed on return
        // but stays on disk, empty.
        QFile archivo(carpeta + nombreDelSegundo() + extension);
        // Created here or not at all: two outputs of the same second, of this process or of
        // another, never write over each other's file.
        if (archivo.open(QIODevice::NewOnly) || !archivo.exists())
            return archivo.fileName();
        QThread::msleep(50);
    }
}

QString DispositivoDePuerto(const QString &puerto)
{
    const QString p = puerto.trimmed();
    const QString mayus = p.toUpper();
    // Reads a single digit and counts from 0, as Linux numbers its devices: "LPT2:" has "2" at
    // position 3 and gives /dev/lp1. A missing digit, a letter or 0 gives the first device.
    const auto numero = [&p](int desde) {
        bool ok = false;
        const int n = p.mid(desde, 1).toInt(&ok);
        return ok && n > 0 ? n - 1 : 0;
    };
    if (mayus.startsWith(QLatin1String("LPT")))
        return QStringLiteral("/dev/lp") + QString::number(numero(3));
    // The first four characters name the setting, so "com3:" looks for "COM3".
    if (mayus.startsWith(QLatin1String("COM"))) {
        // The workstation says which device each serial port is (a USB adapter, say).
        const QString propio =
            Registry::LeoRegistro(QStringLiteral("Puertos"), mayus.left(4)).trimmed();
        if (!propio.isEmpty())
            return propio;
        return QStringLiteral("/dev/ttyS") + QString::number(numero(3));
    }
    if (p.startsWith(QLatin1Char('/')))
        return p;
    return {};
}

void ReemplazoLectorEstadoPuerto(LectorEstadoPuerto nuevo)
{
    // An empty function puts the parallel-port reader back, so lector() always holds something
    // that can be called.
    lector() = nuevo ? std::move(nuevo) : LectorEstadoPuerto(leoEstadoLp);
}

bool ControloPuertoImpresora(RegistroListado &r)
{
    static const std::pair<int, const char *> banderas[] = {
        {16, "Error Genérico"},
        {512, "Timeout de Impresora"},
        {1024, "Error de Entrada/Salida"},
        {2048, "Impresora Apagada"},
        {4096, "Impresora Sin papel"},
    };
    for (;;) {
        // Cleared at every round, so that a cancellation from an earlier listing or try does not
        // survive a port that now answers well.
        r.Cancelado = false;
        const QString puerto = r.Puerto.trimmed();
        const bool paralelo = puerto.toUpper().startsWith(QLatin1String("LPT")) ||
                              puerto.startsWith(QLatin1String("/dev/"));
        if (!paralelo)
            return true;
        // No status means there is nothing to test, and the listing goes on.
        const std::optional<int> estado = lector()(DispositivoDePuerto(puerto));
        if (!estado)
            return true;
        // Stays empty when no known flag is on; the comparisons below are then false and the port
        // is accepted. With several flags on, each shows its message and the last answer decides:
        // 2560 shows the 512 message, then the 2048 one, both with the number 2560.
        std::optional<Dialogos::Respuesta> ultima;
        for (const auto &[bandera, texto] : banderas) {
            if ((*estado & bandera) == 0)
                continue;
            ultima = Dialogos::MsgBox(
                QStringLiteral("Error Nº: ") + QString::number(*estado) + QStringLiteral("\n\n") +
                    QString::fromUtf8(texto) + QStringLiteral("\n\nImpresora: ") +
                    r.NombreImpresora.trimmed() + QStringLiteral("\nPuerto: ") + puerto,
                Dialogos::Icono::Critico, QStringLiteral("Error en Impresora"),
                Dialogos::Botones::AnularReintentarOmitir, Dialogos::Respuesta::Reintentar);
        }
        if (ultima == Dialogos::Respuesta::Reintentar)
            continue;
        if (ultima == Dialogos::Respuesta::Anular) {
            r.Cancelado = true;
            return false;
        }
        return true;
    }
}

QStringList ImpresorasInstaladas()
{
    // "PDF" is added whatever the print system answers, so the list is never empty.
    QStringList nombres = QPrinterInfo::availablePrinterNames();
    nombres << QStringLiteral("PDF");
    return nombres;
}

QStringList TamanosImpresora(const QString &dispositivo)
{
    QStringList t;
    // A4 comes out as "A4;009", with the Windows paper number. The name "PDF" has no queue of its
    // own normally, and then gets the single unrecognised entry.
    const QPrinterInfo info = QPrinterInfo::printerInfo(dispositivo.trimmed());
    if (!info.isNull())
        for (const QPageSize &p : info.supportedPageSizes())
            t << p.name() + QLatin1Char(';') +
                     QString::number(p.windowsId()).rightJustified(3, QLatin1Char('0'));
    if (t.isEmpty())
        t << QStringLiteral("Otra (No reconocido);000");
    return t;
}

QStringList BandejasImpresora(const QString &dispositivo)
{
    QStringList b;
    const QByteArray nombre = dispositivo.trimmed().toUtf8();
    // A blank name skips the loading of the library altogether.
    const FuncionesCups *cups = nombre.isEmpty() ? nullptr : funcionesCups();
    if (cups != nullptr) {
        cups_dest_t *destino = cups->getNamedDest(CUPS_HTTP_DEFAULT, nombre.constData(), nullptr);
        if (destino != nullptr) {
            cups_dinfo_t *detalle = cups->copyDestInfo(CUPS_HTTP_DEFAULT, destino);
            if (detalle != nullptr) {
                ipp_attribute_t *fuentes =
                    cups->findDestSupported(CUPS_HTTP_DEFAULT, destino, detalle, "media-source");
                const int cuantas = fuentes != nullptr ? cups->getCount(fuentes) : 0;
                // Numbered in the queue's order: the number is what the definition keeps.
                for (int i = 0; i < cuantas && i < 999; ++i)
                    if (const char *f = cups->getString(fuentes, i, nullptr))
                        b << QString::fromUtf8(f) + QLatin1Char(';') +
                                 QString::number(i + 1).rightJustified(3, QLatin1Char('0'));
                // The attribute in `fuentes` belongs to `detalle`, so its strings are copied into
                // the list before this release. The details go first and the destination after
                // them.
                cups->freeDestInfo(detalle);
            }
            cups->freeDests(1, destino);
        }
    }
    if (b.isEmpty())
        b << QStringLiteral("Otra (No reconocido);000");
    return b;
}

double AlturaEnTwips(const QString &fuente, double tamano)
{
    QFont f(fuente);
    // Qt refuses point sizes of zero or less, so a blank size is measured as 1.
    f.setPointSizeF(tamano > 0 ? tamano : 1);
    // Measured as a printer of 1440 dots an inch would: one dot a twip.
    QImage lienzo(1, 1, QImage::Format_Mono);
    // 1440 dots an inch divided by 0.0254 metres is 56693 dots a metre. Both axes need it, and the
    // metrics must be given the image, or they would measure for the screen.
    lienzo.setDotsPerMeterX(56693);
    lienzo.setDotsPerMeterY(56693);
    return QFontMetricsF(f, &lienzo)
        .boundingRect(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        .height();
}

QString DriverImpresora(const QString &dispositivo)
{
    const QString d = dispositivo.trimmed();
    if (d.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("PDF");
    const QPrinterInfo info = QPrinterInfo::printerInfo(d);
    return info.isNull() ? QString() : info.makeAndModel().trimmed();
}

bool EsImpresoraPDF(const QString &dispositivo)
{
    const QString d = dispositivo.trimmed();
    // The name is tested first, so these devices need no query to the print system; only the
    // "ADOBE" test needs the driver.
    if (d.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0 ||
        d.left(10).toUpper() == QLatin1String("PDFCREATOR"))
        return true;
    const QPrinterInfo info = QPrinterInfo::printerInfo(d);
    return !info.isNull() && info.makeAndModel().left(5).toUpper() == QLatin1String("ADOBE");
}

QList<ImpresoraLogica> LeoImpresorasLogicas()
{
    QList<ImpresoraLogica> impresoras;
    Recordset rst;
    const QString comodin = Gestion().WildCard.isEmpty() ? QStringLiteral("%") : Gestion().WildCard;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT TABLAS.CLAVE,TABLAS.FUNCION FROM TABLAS WHERE CLAVE LIKE "
                           "'LPTS1") +
                comodin + QStringLiteral("' ORDER BY CLAVE"),
            3, 2, Gestion()) == 0)
        return impresoras;
    for (; !rst.Eof(); rst.MoveNext()) {
        // A key is the five characters "LPTS1", two of code and one digit of row: "LPTS1050" is
        // row 0 of printer "05". Other rows of the same printer are skipped.
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        if (clave.mid(7, 1) != QLatin1String("0"))
            continue;
        // Padded so that the fixed columns read from it exist even when the stored text is short.
        impresoras.append(
            {clave.mid(5, 2),
             rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' '))});
    }
    rst.Close();
    return impresoras;
}

QString DispositivoDe(const ImpresoraLogica &impresora)
{
    const QString nombre = LeoRegistroImpresora(impresora.codigo, QStringLiteral("Nombre"));
    // The name set at this workstation wins; otherwise the definition's own, 23 characters from
    // column 36 counting from 0.
    return !nombre.isEmpty() ? nombre : impresora.funcion.mid(36, 23).trimmed();
}

QString BuscoImpresoraPDF()
{
    const QStringList instaladas = ImpresorasInstaladas();
    for (const ImpresoraLogica &i : LeoImpresorasLogicas()) {
        // The cheap tests come first: the marker must exist and column 35 must hold "9". The first
        // printer in code order that passes everything is the answer.
        if (LeoRegistroImpresora(i.codigo, {}).isEmpty() ||
            i.funcion.mid(35, 1) != QLatin1String("9"))
            continue;
        const QString dispositivo = DispositivoDe(i);
        if (instaladas.contains(dispositivo) && EsImpresoraPDF(dispositivo))
            return i.codigo;
    }
    return {};
}

} // namespace RutinasImpresion
