#pragma once

#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QAbstractItemModel;

// The rows of a grid written to a file: which rows, how a value becomes text, how a field of
// a delimited line is quoted, and a file that appears only once it is complete.
namespace ArchivosExportacion {

// The rows option of the export windows, by its code: "0" all, "1" the selected, "2" the
// current row.
enum class Registros { Todos = 0, Seleccionados = 1, Activo = 2 };

struct Filas
{
    Registros Cuales = Registros::Todos;
    QList<int> Seleccionadas; // in the order of the grid's selection
    int Actual = -1;
};

// Visits the rows in order until `fila` answers false: every row of the model, fetched page by
// page as the walk reaches the end of those read (never all at once), or the chosen rows, or
// the current one. The number of rows visited.
int RecorroFilas(QAbstractItemModel &modelo, const Filas &filas,
                 const std::function<bool(int)> &fila);

// How many rows the option covers; -1 when every row is asked for and the model has not
// read them all yet.
int CantidadFilas(const QAbstractItemModel &modelo, const Filas &filas);

// The value of a cell as the rows hold it (its edit value, else what it shows).
QVariant Valor(const QAbstractItemModel &modelo, int fila, int columna);
// A value as text under the regional conventions: numbers with the regional decimal mark,
// dates "dd/mm/yyyy" (and the time when it has one), empty for NULL; right-trimmed.
QString TextoRegional(const QVariant &valor);
// Whether the value is a text (it goes out as text, whatever it looks like).
bool EsTexto(const QVariant &valor);

// A field of a delimited line: between the quote character given (its own occurrences
// doubled); without one, between double quotes only when it holds the separator, a double
// quote or a line break, so that every line keeps its fields.
QString CampoDelimitado(const QString &texto, const QString &separador, const QString &comillas);

// A file written in full or not at all: lines in Windows-1252 ended by CR LF (or bytes as
// given), kept only by Termino. An existing file is replaced then, not before.
class ArchivoExportado final
{
public:
    explicit ArchivoExportado(const QString &ruta);
    // False when the file cannot be made (an unwritable folder): Error() says why.
    bool Abro();
    bool Linea(const QString &texto);
    bool Bytes(const QByteArray &bytes);
    // Keeps the file; false when it could not be completed (nothing is left then).
    bool Termino();
    // Drops what was written.
    void Descarto();
    QString Error() const { return m_error; }
    int CodigoError() const { return m_codigo; }

private:
    bool fallo();

    QSaveFile m_archivo;
    QString m_error;
    int m_codigo = 0;
    bool m_fallo = false;
};

// The HTML table of the rows: the headings and each row's texts, escaped; `estilo` is the
// table's class.
QByteArray InicioHtml(const QStringList &titulos, const QString &estilo);
QByteArray FilaHtml(const QStringList &textos);
QByteArray FinHtml();

// The name of an export file: the suffix of the path's last component is taken off (a point
// in a folder's name stays), and comes back in `extension` when there is one.
QString SinExtension(const QString &ruta, QString *extension = nullptr);

} // namespace ArchivosExportacion
