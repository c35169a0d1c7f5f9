/*
 * Prints the optional control listing of a tax-file run and remembers whether a line was refused.
 * The page object calls back for its headings, while records and totals share one path through the
 * page check. The first refusal sets a flag that can still be read after the run. The remaining
 * helpers look up the title text and format columns.
 */
#include "ControlSoporte.h"

#include "DatosGenerales.h"
#include "RegistroFijo.h"
#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"

namespace {

// The rules of these listings run over their 131 columns.
constexpr int kAnchoControl = 134;

} // namespace

ControlSoporte::ControlSoporte(RegistroListado *listado, const QString &tipo,
                               QStringList primeraHoja, QString columnas)
    : m_primeraHoja(std::move(primeraHoja)), m_columnas(std::move(columnas))
{
    // Leaving m_paginas empty is what makes the later calls do nothing and answer true.
    if (listado == nullptr)
        return;
    m_paginas.emplace(
        *listado,
        QStringLiteral("Listado Soporte Magnetico ") + RutinasImpresion::QuitoAcentos(tipo),
        [this](bool primera) { encabezado(primera); }, kAnchoControl);
}

void ControlSoporte::encabezado(bool primera)
{
    if (primera)
        for (const QString &linea : m_primeraHoja)
            m_paginas->linea(linea);
    const QString raya = m_paginas->raya();
    m_paginas->linea(raya);
    m_paginas->linea(m_columnas);
    m_paginas->linea(raya);
}

bool ControlSoporte::Linea(const QString &texto)
{
    // A name with a line end would split the record's line in two.
    if (!m_paginas || m_paginas->lineaDeControl(RegistroFijo::SinControles(texto)))
        return true;
    // Nothing clears this flag, so one refused line marks the whole run.
    m_detenido = true;
    return false;
}

bool ControlSoporte::Totales(qint32 registros, int ancho, const QString &importes)
{
    // A listing that printed no record is discarded: it takes no totals either.
    if (!Impreso())
        return true;
    // With `ancho` 30 and 12 records, the label takes 20 characters and 10 blanks follow, so the
    // amounts start right after column 30.
    const QString linea = QString(QStringLiteral(" TOTAL  Registros ") + QString::number(registros))
                              .leftJustified(ancho, QLatin1Char(' '), true) +
                          importes;
    const QString raya = m_paginas->raya();
    return Linea(raya) && Linea(linea) && Linea(raya);
}

bool ControlSoporte::Totales(qint32 registros, int ancho, const std::vector<double> &totales,
                             int decimales)
{
    QString importes;
    // Each total takes 16 columns in the order given, so three of them fill 48; the order must
    // follow the kind's column heading.
    for (const double total : totales)
        importes += RutinasImpresion::FormateoImporte(qint16(decimales), total, 16);
    return Totales(registros, ancho, importes);
}

QString ControlSoporte::TextoDelTipo(const QStringList &tipos, const QString &tipo)
{
    // For "Factura;F" the code is "F" and the text "Factura". The match is exact, so `tipo` must
    // come trimmed; an unknown code gives an empty text.
    for (const QString &entrada : tipos)
        if (entrada.section(QLatin1Char(';'), 1) == tipo)
            return entrada.section(QLatin1Char(';'), 0, 0);
    return {};
}

namespace ColumnasControl {

QString Importe(double valor, int ancho, int decimales)
{
    return RutinasImpresion::FormateoImporte(qint16(decimales), valor, qint16(ancho));
}

QString Importe(double valor, int ancho)
{
    return Importe(valor, ancho, DatosGenerales.DecimalImporte);
}

QString NumeroCorto(const QString &numero)
{
    return RutinasDorsel::FormateoNumeroCorto(numero, DatosGenerales.PAIS);
}

QString FechaListado(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace ColumnasControl
