#include "CantidadesSegunPlanilla.h"

#include "Conexiones.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "Transaccion.h"

namespace CantidadesSegunPlanilla {

namespace {

// The code with zeros before it, to its width, its last characters kept.
QString conCeros(const QString &codigo, int ancho)
{
    return QString(QString(ancho, QLatin1Char('0')) + codigo).right(ancho);
}

} // namespace

bool Actualizo(const QString &ruta)
{
    clsConexion &cn = Gestion();
    Transaccion transaccion(cn);
    Recordset hoja;
    QString nombreHoja;
    if (!transaccion.Iniciada() || !RutinasBaseDatos::AbroPlanillaExcel(hoja, ruta, nombreHoja, {}))
        return false;
    const auto decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    for (; hoja.Abierto() && !hoja.Eof(); hoja.MoveNext()) {
        const QString cliente = RutinasBaseDatos::LeoColumnaPlanilla(hoja, QStringLiteral("D"));
        const QString pedido = RutinasBaseDatos::LeoColumnaPlanilla(hoja, QStringLiteral("F"));
        if (cliente.isEmpty() || pedido.isEmpty())
            continue;
        const double cantidad = RutinasDorsel::RedondeoCantidades(
            RutinasGenerales::ConviertoNumero(
                RutinasBaseDatos::LeoColumnaPlanilla(hoja, QStringLiteral("L"))),
            decimales);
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
