#pragma once

#include "ArchivoDelimitado.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// The rows of a file of records made outside the program (a data collector's, a spreadsheet's),
// one at a time: a workbook (named ".xls" or ".xlsx", any case) from its first sheet, as the
// workbook reader gives it; any other file as comma-separated text, one record a line, whose
// fields may be quoted within their line, read as it goes, so that a text file of any size takes
// the memory of one row. A line of the text that does not read (a quote its line does not close,
// a NUL or another control character, a line past a megabyte) comes as a row without fields and
// with the reason in Rechazo, and the reading goes on.
class ArchivoDeFilas final
{
public:
    // False, with the reason, when the file cannot be opened or is no workbook.
    bool Abro(const QString &ruta, QString &error);
    bool EsLibro() const { return !m_lector.has_value(); }
    // The next row; false at the end, or on a failure (with the reason in `error`).
    bool Siguiente(QList<QVariant> &fila, QString &error);
    // Why the row last given was refused; empty when it reads.
    QString Rechazo() const;
    // The line of the text, or the row of the sheet, of the row last given, from 1.
    qint64 Linea() const;
    // How far the reading went, over its whole: a sheet's rows, a text file's bytes.
    qint64 Hecho() const;
    qint64 Total() const;

private:
    std::vector<QList<QVariant>> m_filas;
    std::size_t m_fila = 0;
    QFile m_archivo;
    std::optional<ArchivoDelimitado::Lector> m_lector;
};
