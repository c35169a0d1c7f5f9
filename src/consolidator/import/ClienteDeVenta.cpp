/*
 * Checks a sale's customer first and its condition only when that customer exists, so `falta`
 * names one lack at a time.
 */
#include "ClienteDeVenta.h"

#include "FilasImportadas.h"
#include "NumerosYParametros.h"
#include "TablasBusquedas.h"

namespace Consolidador {

bool FaltaClienteOCondicion(const QString &cliente, const QString &condicion, const QString &titulo,
                            QString &falta)
{
    falta.clear();
    bool hay = false;
    if (!HayEnEmpresa(QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE NUMERO=?"), {cliente},
                      titulo, hay))
        return false;
    if (!hay) {
        falta = QStringLiteral("Cliente Inexistente [") + cliente + QLatin1Char(']');
        return true;
    }
    QString nombre;
    QString marca;
    QString funcion;
    // The result is read from `Encontrado` right after this call, so no other lookup may come
    // between them.
    RutinasSarvel::LeoCondicion(condicion, nombre, marca, false, funcion);
    if (!Encontrado)
        falta = QStringLiteral("Condicion de Venta Inexistente [") + condicion + QLatin1Char(']');
    return true;
}

} // namespace Consolidador
