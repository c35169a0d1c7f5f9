#include "ControlSoporteProveedores.h"

#include "PedidoSoporteProveedores.h"
#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"
#include "SoporteProveedores.h"

namespace {

// The rules of these listings run over their 131 columns.
constexpr int kAncho = 134;

QString fecha(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

ControlSoporteProveedores::ControlSoporteProveedores(const PedidoSoporteProveedores &pedido,
                                                     const QString &columnas)
{
    if (!pedido.listado)
        return;
    m_paginas.emplace(
        *pedido.listado,
        QStringLiteral("Listado Soporte Magnetico ") +
            RutinasImpresion::QuitoAcentos(Titulo(pedido.tipo.trimmed())),
        [this, &pedido, columnas](bool primera) { Encabezado(pedido, columnas, primera); }, kAncho);
}

void ControlSoporteProveedores::Encabezado(const PedidoSoporteProveedores &pedido,
                                           const QString &columnas, bool primera)
{
    if (primera) {
        m_paginas->linea(QStringLiteral("Desde-Hasta Fecha: ") + fecha(pedido.desde) +
                         QStringLiteral(" - ") + fecha(pedido.hasta));
        const QString tipo = pedido.tipo.trimmed();
        if (tipo == QLatin1String("A") || tipo == QLatin1String("H"))
            m_paginas->linea(QStringLiteral("Sucursal         : ") + pedido.sucursal);
        if (tipo == QLatin1String("H"))
            m_paginas->linea(QStringLiteral("Regimen          : ") + pedido.codigo);
        if (tipo == QLatin1String("B"))
            m_paginas->linea(QStringLiteral("Jurisdiccion: ") + pedido.jurisdiccion);
        if (tipo == QLatin1String("P"))
            m_paginas->linea(QStringLiteral("Jurisdiccion     : ") + pedido.jurisdiccion);
    }
    const QString raya(kAncho, QLatin1Char('-'));
    m_paginas->linea(raya);
    m_paginas->linea(columnas);
    m_paginas->linea(raya);
}

bool ControlSoporteProveedores::Linea(const QString &texto)
{
    return !m_paginas || m_paginas->lineaDeControl(texto);
}

bool ControlSoporteProveedores::Totales(qint32 registros, int ancho,
                                        const std::vector<double> &totales, int decimales)
{
    // A listing that printed no record is discarded: it takes no totals either.
    if (!Impreso())
        return true;
    QString linea = QString(QStringLiteral(" TOTAL  Registros ") + QString::number(registros))
                        .leftJustified(ancho, QLatin1Char(' '), true);
    for (const double total : totales)
        linea += RutinasImpresion::FormateoImporte(qint16(decimales), total, 16);
    const QString raya(kAncho, QLatin1Char('-'));
    return Linea(raya) && Linea(linea) && Linea(raya);
}

QString ControlSoporteProveedores::Titulo(const QString &tipo)
{
    for (const QString &entrada : SoporteProveedores::TiposDeArchivo())
        if (entrada.section(QLatin1Char(';'), 1) == tipo)
            return entrada.section(QLatin1Char(';'), 0, 0);
    return {};
}
