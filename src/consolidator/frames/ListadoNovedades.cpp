#include "ListadoNovedades.h"

#include "RegistroListado.h"

#include <utility>

namespace Consolidador {

namespace {
const QString kRaya(131, QLatin1Char('-'));

QStringList marcadas(const QStringList &celdas)
{
    QStringList fuera;
    for (const QString &c : celdas)
        fuera << QLatin1Char('$') + c;
    return fuera;
}
} // namespace

ListadoNovedades::ListadoNovedades(RegistroListado &r, const QString &titulo, QString cabecera,
                                   QStringList columnas)
    : m_r(r), m_cabecera(std::move(cabecera)), m_columnas(std::move(columnas)),
      m_paginas(r, titulo, [this](bool primera) {
          m_paginas.linea(kRaya);
          // A workbook gets one row of titles.
          if (primera)
              PongoCeldas(marcadas(m_columnas));
          m_paginas.linea(m_cabecera);
          m_paginas.linea(kRaya);
      })
{
    // The row cells start empty: an earlier listing to an output that takes no cells (a text
    // file, the printer) leaves its last line's cells, which a workbook listing of fewer columns
    // would otherwise write beside its own.
    CeldasListado.assign(std::size_t(m_columnas.size()) + 1, CeldaListado());
}

QString ListadoNovedades::Titulo(const QString &que)
{
    return QStringLiteral("Listado de Novedades de Actualizacion de ") + que;
}

QString ListadoNovedades::ConSigno(int numero)
{
    return numero >= 0 ? QLatin1Char(' ') + QString::number(numero) : QString::number(numero);
}

void ListadoNovedades::imprimo(const QString &texto, const QStringList &celdas)
{
    if (m_detenido)
        return;
    // The last page asked for, a stopped screen or a failed output end the printing, never
    // the import.
    if (!m_paginas.lugar()) {
        m_detenido = true;
        return;
    }
    PongoCeldas(marcadas(celdas));
    if (!m_paginas.linea(texto))
        m_detenido = true;
}

void ListadoNovedades::Linea(const QString &texto, const QStringList &celdas)
{
    m_conLineas = true;
    imprimo(texto, celdas);
}

QString ListadoNovedades::TotalesDeMaestro(int modificados, int altas)
{
    return QStringLiteral("** Registros Modificados=") + ConSigno(modificados) +
           QStringLiteral("   Dados de Alta=") + ConSigno(altas);
}

QString ListadoNovedades::TotalesDeDocumentos(int ignorados, int altas)
{
    return QStringLiteral("** Registros Ignorados=") + ConSigno(ignorados) +
           QStringLiteral("   Dados de Alta=") + ConSigno(altas);
}

void ListadoNovedades::TotalesMaestro(int modificados, int altas)
{
    Totales(TotalesDeMaestro(modificados, altas), int(m_columnas.size()));
}

void ListadoNovedades::Totales(const QString &texto, int celda)
{
    if (!m_paginas.impreso())
        return;
    QStringList celdas(celda - 1);
    celdas << texto;
    imprimo(texto, celdas);
}

bool ListadoNovedades::Termino(bool terminado)
{
    return PaginasListado::Termino(m_r, terminado && m_conLineas && m_paginas.impreso() &&
                                            !m_r.Cancelado);
}

} // namespace Consolidador
