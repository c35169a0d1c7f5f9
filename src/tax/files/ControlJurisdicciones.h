#pragma once

#include "PaginasListado.h"

#include <QString>

#include <optional>

namespace SoporteSIRCAR {
struct Pedido;
} // namespace SoporteSIRCAR

// The control listing of the gross-income files by jurisdiction: the range and the jurisdiction
// on its first page, the kind's column heading on every page, a line per record and the totals
// of each jurisdiction and of the run. Without a listing asked for, every call does nothing.
class ControlJurisdicciones final
{
public:
    // The listing of the request, titled with `titulo` and the kind's text without accents.
    ControlJurisdicciones(const SoporteSIRCAR::Pedido &pedido, const QString &titulo,
                          QString columnas);

    // A record's line after the page check. After the last page asked for the listing has ended
    // and lines are passed over, the files still written whole; false when the run must end as
    // cancelled: the user stopped the listing or its output failed.
    bool Linea(const QString &texto);
    // The rule, the label at 94 with the amounts after it, and the rule, without the page check;
    // nothing when no line was printed. Answers as Linea.
    bool Total(const QString &rotulo, const QString &montos);
    // The listing kept when the run ended well and printed, otherwise discarded.
    void Termino(bool terminado);

    // An amount of the listing: 2 decimals in `ancho`, blanks for 0.
    static QString Importe(double valor, int ancho);

private:
    void encabezado(const SoporteSIRCAR::Pedido &pedido, bool primera);
    bool imprimo(const QString &texto);

    const SoporteSIRCAR::Pedido &m_pedido;
    QString m_columnas;
    std::optional<PaginasListado> m_paginas;
};
