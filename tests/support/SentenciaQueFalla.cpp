/*
 * Makes the run once under a connection that records its statements, searches that record for the
 * wanted one, and undoes the run before giving back its place.
 */
#include "SentenciaQueFalla.h"

#include "ConexionQueFalla.h"
#include "Transaccion.h"

int LugarDeSentencia(clsConexion &cn, const std::function<void()> &corrida, const QString &inicio,
                     int vez)
{
    Transaccion exterior(cn);
    ConexionQueFalla contador(cn, 1 << 30);
    corrida();
    int lugar = 0;
    int vistas = 0;
    const QStringList &sentencias = contador.sentencias();
    for (int i = 0; i < sentencias.size(); ++i)
        if (sentencias[i].startsWith(inicio)) {
            lugar = i + 1;
            // With `vez` 0 this never matches, so `lugar` ends on the last one found.
            if (++vistas == vez)
                break;
        }
    if (vez > 0 && vistas < vez)
        lugar = 0;
    exterior.rollback();
    return lugar;
}
