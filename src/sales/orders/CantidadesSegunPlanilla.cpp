/*
 * Updates the quantities of order lines from an Excel sheet inside one transaction. Each row gives
 * the customer, the order, the item and the quantity in fixed columns; the quantity is checked and
 * rounded before its UPDATE runs. Any failure returns false before the commit at the end is
 * reached.
 */
#include "CantidadesSegunPlanilla.h"

#include "ArchivoPedidoTexto.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "Transaccion.h"

#include <cmath>

namespace CantidadesSegunPlanilla {

namespace {

// The code with zeros before it, to its width, its last characters kept.
QString conCeros(const QString &codigo, int ancho)
{
    // With width 12, "45" becomes "000000000045".
    return QString(QString(ancho, QLatin1Char('0')) + codigo).right(ancho);
}

} // namespace

bool Actualizo(const QString &ruta)
{
    clsConexion &cn = Gestion();
    // Opened on the same connection that the updates use, so that they belong to it.
    Transaccion transaccion(cn);
    Recordset hoja;
    QString nombreHoja;
    if (!transaccion.Iniciada() || !RutinasBaseDatos::AbroPlanillaExcel(hoja, ruta, nombreHoja, {}))
        return false;
    const auto decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    // The sheet's first row holds the titles.
    for (int fila = 2; hoja.Abierto() && !hoja.Eof(); hoja.MoveNext(), ++fila) {
        // Rows without a customer or an order are skipped but still counted, so the message names
        // the row as the sheet numbers it.
        const QString cliente = RutinasBaseDatos::LeoColumnaPlanilla(hoja, QStringLiteral("D"));
        const QString pedido = RutinasBaseDatos::LeoColumnaPlanilla(hoja, QStringLiteral("F"));
        if (cliente.isEmpty() || pedido.isEmpty())
            continue;
        // A quantity that is no number, or none an order holds, would be written as another
        // one: the sheet is refused whole.
        const QString texto = RutinasBaseDatos::LeoColumnaPlanilla(hoja, QStringLiteral("L"));
        bool numero = false;
        const double leida = RutinasGenerales::ConviertoNumero(texto, numero);
        // The size limit is the one the text order file uses, and it is tested on the value before
        // rounding.
        if (!numero || std::fabs(leida) >= ArchivoPedidoTexto::kMaximaCantidad) {
            Dialogos::MsgBox(QStringLiteral("La cantidad de la fila ") + QString::number(fila) +
                                 QStringLiteral(" de la planilla no es válida: ") + texto,
                             Dialogos::Icono::Critico, QStringLiteral("Actualización Pedidos"));
            return false;
        }
        const double cantidad = RutinasDorsel::RedondeoCantidades(leida, decimales);
        // The same quantity goes to both columns. The order and item are zero-filled to 12 and 3
        // characters to match the stored keys, while the customer is compared as read.
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE PDITEMS SET BULTFRE = ?, CANTFRE = ? WHERE TIPO = 'P' AND "
                               "CLIENTE = ? AND NROPED = ? AND ITEM = ?"),
                {cantidad, cantidad, cliente, conCeros(pedido, 12),
                 conCeros(RutinasBaseDatos::LeoColumnaPlanilla(hoja, QStringLiteral("N")), 3)},
                cn, QStringLiteral("Actualizando Items Pedidos")))
            return false;
    }
    return transaccion.commit();
}

} // namespace CantidadesSegunPlanilla
