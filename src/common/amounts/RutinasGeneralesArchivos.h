#pragma once

#include <QString>

class QFile;

// Paths split and checked, text files converted, and the files that the program writes for
// other programs (tax, bank and interchange files) opened by number. Paths take "/" and "\" as
// separators alike, so that a path written the old way still splits where the user meant.
namespace RutinasGenerales {

// The part before the last separator; the path itself when it has none, or only one in its
// first position; "/" (the root, where a file dialog starts) for an empty or blank path.
QString ExtraigoCarpeta(const QString &ruta);
// The trimmed part after the last separator; the trimmed path itself when it has none, or
// only one in its first position; "" for an empty or blank path.
QString ExtraigoNombreArchivo(const QString &ruta);
// A file name made of the letters, digits, ".", "_" and "-" only: any other character (a
// separator, a blank, an accent) becomes "_", so that the name stays inside its folder.
QString NombreArchivoSeguro(const QString &nombre);
// The folder as it is when it ends in a separator, else with "/" appended.
QString AgregoBarraFinal(const QString &carpeta);
// False for an empty file name (the outputs untouched). A name holding a separator is the full
// path, its name the part after the last one; otherwise the full path is the program's own
// folder, "/" and the name given, and the name the one given.
bool ArmoRutaArchivo(const QString &especificacion, QString &rutaCompleta, QString &nombre);
// The shortest name the system gives an existing file or folder: its canonical path (links and
// "." parts resolved), at most 164 characters; "" when there is none that short. The system
// keeps no 8.3 names.
QString ObtengoRutaCorta(const QString &ruta);
// True for an empty or blank path and any name but the program's own files (the base ini, the
// company file, the consolidator's file, the users file and its passwords); for those, compared
// without regard to case on the name after the last "/" or "\", the message "El archivo no
// puede llamarce " and the name, titled "Control de Archivo", and false.
bool ControloNombreArchivo(const QString &ruta);
// Rewrites a text file whose lines end in a bare LF with CR LF ends, keeping the old file as the
// path followed by ".bac" (replacing one there). A file that already holds a CR LF is left
// alone. False, with the reason in `error`, when the file cannot be read, moved or written.
bool ConviertoFinDeLinea(const QString &ruta, QString *error = nullptr);
// Closes the file number when it is 0 or more, then deletes the file; an empty path does
// nothing else. Every error is ignored.
void BorroArchivo(const QString &ruta, qint16 numero = -1);

// Opens a file of the program's own by mode: "A" append, "I" input, "R" random access (read and
// write), any other output (created or emptied); the mode in any case. The number (256 to 511)
// reaches the open file through ArchivoAbierto; the length argument gets the file's length.
// Appending to a file that is not empty keeps it, unless `pregunto` asks "Desea Borrarlo ?."
// and the user answers Yes: then it is deleted and opened empty. On failure the number is -1,
// the answer is the reason, and with `muestroErrores` it is shown, titled "Abrir Archivo".
// Answers an empty text when the file is open.
QString AbroArchivo(const QString &ruta, const QString &modo, qint16 &numero, qint32 &largo,
                    bool pregunto, bool muestroErrores);
// The open file of that number; nullptr when none is open under it.
QFile *ArchivoAbierto(qint16 numero);
void CierroArchivo(qint16 numero);

// A file opened for reading through AbroArchivo (which tells why it cannot open one), closed
// when this ends; read from where it lies, never loaded whole.
class ArchivoDeLectura final
{
public:
    explicit ArchivoDeLectura(const QString &ruta);
    ~ArchivoDeLectura();
    ArchivoDeLectura(const ArchivoDeLectura &) = delete;
    ArchivoDeLectura &operator=(const ArchivoDeLectura &) = delete;

    // nullptr when it could not be opened.
    QFile *archivo() const { return m_archivo; }

private:
    qint16 m_numero = -1;
    QFile *m_archivo = nullptr;
};

// Asks for a file (mode "A" proposes the current value as its name, "C" asks for a folder,
// which comes back ending in "/") and writes the choice into the text: true when the user
// chose. The dialog starts in the folder of the current value, or else of the default path. A
// cancel changes nothing. For a field whose most characters (above 1) leave less than ten to
// spare for the choice the short name is taken instead; when even that does not fit, the user
// is told and nothing changes, so a path is never cut.
bool ElijoArchivo(const QString &modo, QString &valor, const QString &porDefecto,
                  const QString &filtro = {}, int largoMaximo = 0);

} // namespace RutinasGenerales

namespace RutinasDorsel {

// The folder chosen, ending in "/"; "" when the user cancels. A blank title asks "Seleccione
// el directorio".
QString SeleccionoCarpeta(const QString &titulo);

} // namespace RutinasDorsel
