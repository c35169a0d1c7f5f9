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
    // DemasiadoGrande: the sheet would take more cells than kCeldasMaximas, or the package's
    // parts would unpack to more than kRazonMaxima or kTotalMaximo allow or hold more elements
    // than kElementosPorByte and kElementosLibres allow.
    enum class Fallo {
        Ninguno,
        ArchivoInexistente,
        FormatoInvalido,
        HojaInexistente,
        DemasiadoGrande
    };

    // The cells of one worksheet, row by row from A1: the sheet runs to its last row holding
    // a value and each row to its last cell holding one. A value is a QString, a double, a
    // bool, a QDate (a whole day) or a QDateTime (a date cell with a time); an empty cell,
    // or one holding an error, is an invalid QVariant.
    using Celdas = std::vector<QList<QVariant>>;

    // The most cells a sheet may take, counted over its rows from column A to the last cell
    // of each row holding a value: a sheet beyond it is refused rather than read into memory
    // a few values scattered far apart would fill.
    static constexpr qsizetype kCeldasMaximas = 4'000'000;
    // An .xlsx part is unpacked as it is read, and is refused (as too large) before any of it
    // is unpacked when the package says it unpacks to more than kRazonMaxima bytes for each
    // byte it takes there (beyond its first 4 MB): real sheets pack ten or fifteen to one, a
    // part packed a thousand to one is made to exhaust the reader, and every byte let through
    // costs reading time. And the parts of one read are refused when together they would pass
    // kTotalMaximo bytes, about twice what a sheet of kCeldasMaximas cells takes in XML.
    static constexpr qint64 kRazonMaxima = 30;
    static constexpr qint64 kTotalMaximo = 256LL * 1024 * 1024;
    // Reading time goes by the elements a part holds (some 170 ns each) more than by its
    // bytes, so the parts of one read are also refused when they hold more elements than
    // kElementosPorByte for each byte they take in the package, plus kElementosLibres: the densest
    // real sheets (rows of small numbers) hold about one for each packed byte, a part of empty
    // elements packed thirty to one holds seven; but a sheet a program writes, of a hundred
    // thousand rows alike, packs them forty to one, so the first million elements (under 200 ms
    // of reading) are free of that rule.
    static constexpr qint64 kElementosPorByte = 3;
    static constexpr qint64 kElementosLibres = 1024 * 1024;

    // Legacy .xls workbooks are read by a program of its own (LectorXls), started for each
    // read with a limit on its time and its memory, so that whatever the .xls library does
    // with a damaged file cannot harm this program: a read that fails in any way, or runs out
    // of time or memory, answers that the file is not a workbook.
    struct LectorXls
    {
        QString programa; // beside this program's executable, else the one built with it
        int segundos = 60;
        // Bytes of address space: the .xls library reserves room for every cell a sheet says
        // it spans, and a damaged file may say millions; a sheet that needs more than this is
        // beyond the cells that can be read anyway.
        qint64 memoria = 128LL * 1024 * 1024;
    };
    static LectorXls lectorXls();
    // Tests put another program or other limits in its place.
    static void fijoLectorXls(const LectorXls &lector);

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
    bool demasiadasCeldas(const QString &hoja);
    bool sinLector();
    bool sinZip();
    bool parteDemasiadoGrande(const QString &parte);
    // A part of the package that does not read: too large when the package tells of one that
    // went over (`excedida`), else damaged.
    bool parteIlegible(const QString &excedida, const QString &detalle);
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
