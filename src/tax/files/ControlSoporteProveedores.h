#pragma once

#include "PaginasListado.h"

#include <QString>

#include <optional>
#include <vector>

struct PedidoSoporteProveedores;
struct RegistroListado;

// The control listing of a supplier-side tax-file run: a line per record written under the
// kind's column heading, the range and the kind's choices on the first page, and the totals
// after a run that reached its end. Without a listing asked for, every call does nothing.
class ControlSoporteProveedores final
{
public:
    // The listing of the request's kind, under `columnas`.
    ControlSoporteProveedores(const PedidoSoporteProveedores &pedido, const QString &columnas);

    // Lists a record's line. After the last page asked for the listing has ended and lines are
    // passed over, the files still written whole; false when the run must end as cancelled:
    // the user stopped the listing or its output failed.
    bool Linea(const QString &texto);
    // The totals of a listing that printed lines: the record count cut to `ancho` columns, then
    // each total in 16 with `decimales`. Answers as Linea.
    bool Totales(qint32 registros, int ancho, const std::vector<double> &totales, int decimales);
    bool Impreso() const { return m_paginas && m_paginas->impreso(); }

    // The text of the kind's entry in the window's list, as its title names it.
    static QString Titulo(const QString &tipo);

private:
    void Encabezado(const PedidoSoporteProveedores &pedido, const QString &columnas, bool primera);

    std::optional<PaginasListado> m_paginas;
};
