/*
 * Prints the optional control listing of a jurisdiction run through a page object that exists just
 * when the request brings a listing. Record lines go through the page check, totals go straight to
 * the page, and the closing call decides whether the output is kept. The request is held by
 * reference, so it must outlive this object.
 */
#include "ControlJurisdicciones.h"

#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"
#include "SoporteSIRCAR.h"

namespace {

// Its rules are 134 wide; the heading stands on 132.
constexpr int kAnchoJurisdicciones = 134;

} // namespace

ControlJurisdicciones::ControlJurisdicciones(const SoporteSIRCAR::Pedido &pedido,
                                             const QString &titulo, QString columnas)
    : m_pedido(pedido), m_columnas(std::move(columnas))
{
    // The heading callback captures this object, so the object must stay at its address while
    // pages are printed.
    if (pedido.listado != nullptr)
        m_paginas.emplace(
            *pedido.listado, titulo + RutinasImpresion::QuitoAcentos(pedido.tipoTexto),
            [this](bool primera) { encabezado(m_pedido, primera); }, kAnchoJurisdicciones);
}

void ControlJurisdicciones::encabezado(const SoporteSIRCAR::Pedido &pedido, bool primera)
{
    if (primera) {
        m_paginas->linea(QStringLiteral("Desde-Hasta Fecha: ") +
                         pedido.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                         QStringLiteral(" - ") +
                         pedido.hasta.toString(QStringLiteral("dd/MM/yyyy")));
        m_paginas->linea(QStringLiteral("Jurisdiccion     : ") + pedido.jurisdiccionTexto);
    }
    m_paginas->linea(m_paginas->raya());
    m_paginas->linea(m_columnas);
    m_paginas->linea(m_paginas->raya());
}

bool ControlJurisdicciones::imprimo(const QString &texto)
{
    // A listing past its last page answers true, so the run goes on; false is left for a line that
    // was refused.
    return !m_paginas || m_paginas->terminado() || m_paginas->linea(texto);
}

bool ControlJurisdicciones::Linea(const QString &texto)
{
    return !m_paginas || m_paginas->lineaDeControl(texto);
}

bool ControlJurisdicciones::Total(const QString &rotulo, const QString &montos)
{
    if (!m_paginas || !m_paginas->impreso())
        return true;
    const QString raya = m_paginas->raya();
    // A longer label is cut at 94, which keeps the amounts in their columns.
    return imprimo(raya) && imprimo(rotulo.leftJustified(94, u' ', true) + montos) && imprimo(raya);
}

void ControlJurisdicciones::Termino(bool terminado)
{
    // A non-null listing implies that the constructor built m_paginas, hence no test before using
    // it.
    if (m_pedido.listado != nullptr)
        PaginasListado::Termino(*m_pedido.listado,
                                terminado && m_paginas->impreso() && !m_pedido.listado->Cancelado);
}

QString ControlJurisdicciones::Importe(double valor, int ancho)
{
    return RutinasImpresion::FormateoImporte(2, valor, qint16(ancho));
}
