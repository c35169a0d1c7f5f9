#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// A spreadsheet workbook on disk, in the open .xlsx package or the older binary .xls, told
// apart by what the file holds and not by its name: the names of its worksheets in workbook
// order and the values of their cells. Nothing stays open between calls; each read opens the
// file afresh.
class LibroDeCalculo final
{
public:
    enum class Fallo { Ninguno, ArchivoInexistente, FormatoInvalido, HojaInexistente };

    // The cells of one worksheet, row by row from A1: the sheet runs to its last row holding
    // a value and each row to its last cell holding one. A value is a QString, a double, a
    // bool, a QDate (a whole day) or a QDateTime (a date cell with a time); an empty cell,
    // or one holding an error, is an invalid QVariant.
    using Celdas = std::vector<QList<QVariant>>;

    // Reads the list of worksheets; false when the file is missing or is not a workbook that
    // can be read (fallo() and error() say which and why).
    bool abro(const QString &ruta);
    // The worksheets (chart sheets are not), in workbook order.
    const QStringList &hojas() const { return m_hojas; }
    // Reads the cells of the named worksheet (compared without regard to case).
    bool leoHoja(const QString &hoja, Celdas &celdas);

    Fallo fallo() const { return m_fallo; }
    QString error() const { return m_error; }

    // The 1-based number of a column named by its letters ("A" 1, "Z" 26, "AA" 27); 0 when
    // the text is not one to three letters.
    static int numeroDeColumna(QStringView letras);

private:
    enum class Formato { Xlsx, Xls };

    bool fallo(Fallo fallo, const QString &descripcion);
    bool noEsLibro();
    bool danado(const QString &detalle);
    bool abroXlsx();
    bool abroXls();
    bool leoHojaXlsx(qsizetype indice, Celdas &celdas);
    bool leoHojaXls(qsizetype indice, Celdas &celdas);

    QString m_ruta;
    Formato m_formato = Formato::Xlsx;
    QStringList m_hojas;
    QStringList m_partesHojas; // the package part of each worksheet (.xlsx)
    QString m_parteTextos;     // the shared-strings part, when there is one
    QString m_parteEstilos;    // the styles part, when there is one
    bool m_fechas1904 = false; // dates counted from 1904 instead of 1900
    Fallo m_fallo = Fallo::Ninguno;
    QString m_error;
};
