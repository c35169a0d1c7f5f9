#pragma once

#include "PaginasListado.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct RegistroListado;

// The control listing of a tax-file run, customer or supplier side: the kind's title, the lines
// its first page carries under it, the kind's column heading on every page, a line per record
// and the totals after a run that reached its end. Without a listing asked for, every call does
// nothing.
class ControlSoporte
{
public:
    // The listing on the opened output `listado` (none when null), titled with the text of the
    // kind's entry in the window's list.
    ControlSoporte(RegistroListado *listado, const QString &tipo, QStringList primeraHoja,
                   QString columnas);
    ControlSoporte(const ControlSoporte &) = delete;
    ControlSoporte &operator=(const ControlSoporte &) = delete;

    // Lists a record's line. After the last page asked for the listing has ended and lines are
    // passed over, the files still written whole; false when the run must end as cancelled:
    // the user stopped the listing or its output failed.
    bool Linea(const QString &texto);
    // The totals of a listing that printed lines between two rules: the record count cut to
    // `ancho` columns, then `importes`. Answers as Linea.
    bool Totales(qint32 registros, int ancho, const QString &importes);
    // The same with each total in 16 with `decimales`.
    bool Totales(qint32 registros, int ancho, const std::vector<double> &totales, int decimales);
    bool Impreso() const { return m_paginas && m_paginas->impreso(); }
    // A line was refused: the run ends as cancelled.
    bool Detenido() const { return m_detenido; }

    // The text of the kind `tipo` among a window's entries, each its text and its code after ";".
    static QString TextoDelTipo(const QStringList &tipos, const QString &tipo);

private:
    void encabezado(bool primera);

    QStringList m_primeraHoja;
    QString m_columnas;
    std::optional<PaginasListado> m_paginas;
    bool m_detenido = false;
};

// The columns the control listings of the tax files share.
namespace ColumnasControl {

// An amount right-aligned in `ancho` with `decimales`, the company's when not given; blanks for
// zero.
QString Importe(double valor, int ancho, int decimales);
QString Importe(double valor, int ancho);
// A voucher number of 12 digits as the company's country shows it short.
QString NumeroCorto(const QString &numero);
QString FechaListado(const QDate &fecha);

} // namespace ColumnasControl
