#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct RegistroListado;

// What the workstation keeps of each logical printer, in its settings: the printer's values
// under "Impresoras\" + company + "\" + code (then "Impresoras\" + code for every company) and
// the marker that enables it, the value named after the code in "Impresoras\" + company (then
// in "Impresoras").
namespace RutinasImpresion {

// The value (blank name: the marker), the company's first, trimmed; "" when missing.
QString LeoRegistroImpresora(const QString &codigo, const QString &valor);
// Writes the value for the company and for all; blank data writes the marker instead, holding
// the value name given (the printers window stores the printer's description so).
void GraboRegistroImpresora(const QString &codigo, const QString &valor, const QString &dato);
// Writes the value for the company alone: a setting that belongs to that company (the folder
// of its own files), which another company of the workstation does not take.
void GraboRegistroImpresoraDeEmpresa(const QString &codigo, const QString &valor,
                                     const QString &dato);
// Removes one value of the printer, for the company and for all, so that a setting can be
// blanked without writing the marker.
void BorroValorImpresora(const QString &codigo, const QString &valor);
// Removes everything the workstation holds for the printer, marker included.
void BorroRegistroImpresora(const QString &codigo);

// The base path of a new group of screen page files: the temporary folder (or the company's)
// and "DDHHMMSS", unique while a page file ".001" of that name exists.
QString ArmoNombreTemporal();
// A new empty file "DDHHMMSS" with the extension (".xlsx") in the same folder, for an output
// handed to the desktop: taken when it is created, so that no other output of that second gets
// it. A folder where it cannot be created gives the name, for the writer to report.
QString ReservoArchivoTemporal(const QString &extension);

// The device file a port names: "LPT1" (or "LPT1:") is /dev/lp0, "COM1" the device the
// workstation's setting "Puertos" "COM1" names, else /dev/ttyS0, a path is itself; empty for a
// print queue's name.
QString DispositivoDePuerto(const QString &puerto);

// The flag word of a parallel port as the error messages number it (16 generic error, 512
// time-out or busy, 1024 input/output error, 2048 switched off, 4096 out of paper); nothing
// when the device cannot be opened or tested. The status is read with LPGETSTATUS; tests put
// another reader in.
using LectorEstadoPuerto = std::function<std::optional<int>(const QString &dispositivo)>;
void ReemplazoLectorEstadoPuerto(LectorEstadoPuerto lector);

// Tests a parallel port before printing: one Abort/Retry/Ignore message per flag that is on;
// Retry tests again, Abort makes Cancelado true and answers false. Ports that are not parallel
// ports, and ports that cannot be opened for the test, are taken as usable.
bool ControloPuertoImpresora(RegistroListado &r);

// The device names of the installed printers, and "PDF", the program's own PDF printer.
QStringList ImpresorasInstaladas();
// What an installed printer offers, as the printers window lists it: its paper sizes and its
// paper bins (the queue's media sources), each "name;number" with the number in three digits;
// "Otra (No reconocido);000" when the printer names none.
QStringList TamanosImpresora(const QString &dispositivo);
QStringList BandejasImpresora(const QString &dispositivo);

// The height in twips of the capitals "A" to "Z" in the font at the size (points), as a page
// of 1440 twips an inch draws them.
double AlturaEnTwips(const QString &fuente, double tamano);

// The driver of an installed printer as this workstation names it, "" when the printer is not
// installed; the program's own PDF printer has the driver "PDF".
QString DriverImpresora(const QString &dispositivo);

// A PDF printer: the device "PDF", a driver whose name begins with "ADOBE" or a device whose
// name begins with "PDFCREATOR".
bool EsImpresoraPDF(const QString &dispositivo);

// The code of the workstation's enabled Windows-kind logical printer whose device is an
// installed PDF printer; "" when none.
QString BuscoImpresoraPDF();

// A logical printer's definition row as the printer list reads it.
struct ImpresoraLogica
{
    QString codigo;
    QString funcion; // row 0, padded to 100
};
// The definition rows (digit 0) of every logical printer, in code order.
QList<ImpresoraLogica> LeoImpresorasLogicas();
// The Windows device a definition names at this workstation.
QString DispositivoDe(const ImpresoraLogica &impresora);

} // namespace RutinasImpresion
