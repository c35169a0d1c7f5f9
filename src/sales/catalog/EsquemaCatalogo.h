#pragma once

#include <QString>

class clsConexion;

// The tables of the order catalog. The companion ships an empty catalog; the generator also
// makes one when it is not at hand, and brings an older one up to the columns and the table
// that later versions of the companion read.
namespace EsquemaCatalogo {

// Makes the empty catalog in the folder: a new SQLite file with every table, the later
// additions included. Empty when made; else why not (the file does not stay).
QString CreoCatalogoVacio(const QString &carpeta);

// The additions of CLIENTES and CATALOGO, on the open catalog; true when all are there. Each
// failed one has been shown under its title, and the rest are still tried.
bool AgregoCamposClientesCatalogo(clsConexion &cn);
// The destination of MENSAJES: every message that names a customer becomes an individual one
// ("P"), every other one goes to everybody ("T"); true when the column is there.
bool AgregoDestinoMensajes(clsConexion &cn);
// IMAGENES, which holds the companion's background picture; true when it is there.
bool AgregoTablaImagenes(clsConexion &cn);

} // namespace EsquemaCatalogo
