#pragma once

#include "ArchivoDelimitado.h"
#include "ErrorBaseDatos.h"
#include "LibroDeCalculo.h"

#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// A connection to a spreadsheet workbook or to a folder of text files, through which importing
// forms read outside data. Its data source and extended properties are those of the program's
// workbook and text-file connection strings; what it reads comes back as a recordset held in
// memory, read whole, so that the connection can be closed at once. The files are only read.
//
// The extended properties start with the kind of source ("Excel 8.0" a workbook, "TEXT" a
// folder) and may say HDR=Yes or HDR=No (whether the first row holds the column names; yes
// when not said); for a folder also FMT= and CharacterSet= (the layout and character set of
// its files, as ArchivoDelimitado names them), over which a "schema.ini" in the folder has the
// last word for the files it describes. In a workbook, columns that mix numbers and text are
// read as text.
class ConexionPlanilla final
{
public:
    QString DataSource; // the workbook, or the folder of the text files
    // For instance "Excel 8.0;HDR=Yes;IMEX=1;" or "TEXT;", in double quotes or not.
    QString ExtendedProperties;

    QString ConnectionString() const
    {
        return QStringLiteral("Data Source=") + DataSource +
               QStringLiteral(";Extended Properties=") + ExtendedProperties;
    }

    // True when the source is open: the workbook exists and is one, or the folder exists.
    bool Open();
    void Close();
    // 0 closed, 1 open.
    qint32 State() const { return m_abierta ? 1 : 0; }

    // The TABLE_NAME column of the table schema: the worksheets of a workbook in workbook
    // order, each followed by "$", the whole enclosed in apostrophes when the name holds
    // anything but letters, digits and "_". A folder lists no tables: its files are named by
    // the command that reads them.
    QStringList TablasDelEsquema() const;

    // Reads "SELECT * FROM [source]" into the recordset: a worksheet ("name$", optionally
    // followed by a range such as A2:Z500 or A:F; the whole sheet without one), or a file of
    // the folder. The recordset is static and needs no connection.
    bool Consulta(const QString &comando, Recordset &rst);

    // A cell as the workstation writes it as text: a number with its regional decimal mark, so
    // that the number readers of the program read it back; the headings and the cells of a
    // column that mixes kinds of values come out so.
    static QString TextoDeCelda(const QVariant &valor);

    // The errors of the last operation that failed, as the provider reports them.
    const QList<ErrorBaseDatos> &Errors() const { return m_errores; }

private:
    enum class Clase { Libro, Texto };

    bool fallo(int codigo, const QString &descripcion);
    bool leoPropiedades();
    bool leoHoja(const QString &fuente, Recordset &rst);
    bool leoArchivo(const QString &archivo, Recordset &rst);

    Clase m_clase = Clase::Libro;
    // The header setting, and for a folder what the properties say of its files.
    ArchivoDelimitado::Formato m_formato;
    bool m_abierta = false;
    LibroDeCalculo m_libro;
    QList<ErrorBaseDatos> m_errores;
};
