/*
 * Saves and deletes customer prices on the ConexionGestion connection, each operation in a
 * transaction of its own and with audit rows under the code "LP". A save is audited once it has
 * ended well, while the deletions write their audit row before the delete and report success only
 * after the commit.
 */
#include "PreciosClientes.h"

#include "Auditoria.h"
#include "ClsListas.h"
#include "Conexiones.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"

namespace PreciosClientes {

namespace {

void audito(const QString &operacion, const QString &clave, const QString &detalles = {})
{
    RutinasSarvel::GraboAuditoria(QStringLiteral("LP"), operacion, clave, detalles,
                                  QStringLiteral("LISTAS"));
}

} // namespace

// Only "E" and "S", after trimming, replace the defaults of Lista; a blank or different value
// leaves them as they are.
Lista DefinicionDe(const QString &lista)
{
    QString nombre, moneda, impuestos, funcion;
    RutinasSarvel::LeoListaPrecios(lista, nombre, moneda, impuestos, false, funcion);
    Lista l;
    if (moneda.trimmed() == QLatin1String("E"))
        l.moneda = QStringLiteral("E");
    if (impuestos.trimmed() == QLatin1String("S"))
        l.incluyeImpuestos = QStringLiteral("S");
    return l;
}

GrabacionRegistro::Resultado Grabo(ClsListas &precio, bool nuevo)
{
    // The differences and the key are taken before the write, so the audit describes the change as
    // it was about to be saved. The key has no separators: article "A10", customer "25" and list
    // "1" give "A10251".
    const QString diferencias = precio.Diferencias();
    const QString clave =
        precio.Articulo().trimmed() + precio.CLIENTE().trimmed() + precio.Lista().trimmed();
    GrabacionRegistro grabacion(*ConexionGestion,
                                QStringLiteral("el Precio del Artículo ") +
                                    precio.Articulo().trimmed() + QStringLiteral(" al Cliente ") +
                                    precio.CLIENTE().trimmed(),
                                kTitulo);
    grabacion.Sigo(precio);
    // Grabar runs only if the transaction began; Termino is called either way and receives false
    // when one of the two failed.
    const auto resultado = grabacion.Termino(
        grabacion.Iniciada() && precio.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U")));
    if (resultado)
        audito(nuevo ? QStringLiteral("N") : QStringLiteral("M"), clave, diferencias);
    return resultado;
}

bool EliminoFilas(const QList<Clave> &filas)
{
    ClsListas precio;
    precio.setConexionActiva(*ConexionGestion);
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return false;
    // The rows stand or fall together: the first failed delete returns before the commit. An empty
    // list goes straight to the commit.
    for (const Clave &f : filas) {
        audito(QStringLiteral("E"), f.articulo.trimmed() + f.cliente.trimmed() + f.lista.trimmed());
        if (!precio.Eliminar(f.articulo, f.cliente, f.lista))
            return false;
    }
    return transaccion.commit();
}

bool EliminoPor(const QString &opcion, const QString &codigo)
{
    ClsListas precio;
    precio.setConexionActiva(*ConexionGestion);
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return false;
    // A single audit row holds the code alone, however many prices the deletion covers.
    audito(QStringLiteral("E"), codigo.trimmed());
    return precio.EliminarPor(opcion, codigo) && transaccion.commit();
}

} // namespace PreciosClientes
