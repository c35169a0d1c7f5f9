// A delimited or fixed-width text file with the "schema.ini" of its folder, as the text-file
// connection reads them, whole and a few bytes at a time. The input is the schema, a zero byte,
// then the file.

#include "ArchivoDelimitado.h"
#include "Entrada.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const auto [esquema, contenido] = Entrada::partoEnDos(Entrada::bytes(datos, largo));
    Entrada::escribo(QStringLiteral("schema.ini"), esquema);
    ArchivoDelimitado::Formato formato;
    QString error;
    if (!ArchivoDelimitado::aplicoEsquema(Entrada::carpeta(), QStringLiteral("datos.txt"), formato,
                                          error)) {
        Entrada::exijo(!error.isEmpty(), "un esquema que no se puede leer dice por qué");
        return 0;
    }
    ArchivoDelimitado::Tabla tabla;
    if (!ArchivoDelimitado::leo(contenido.toByteArray(), formato, tabla, error)) {
        Entrada::exijo(!error.isEmpty(), "un archivo que no se puede leer dice por qué");
        return 0;
    }
    for (const auto &fila : tabla.filas)
        Entrada::exijo(fila.size() <= tabla.columnas.size(), "ninguna fila tiene más columnas");
    // Read a few bytes at a time, the rows are the same: no block edge splits a quote, a line
    // end or a character.
    QByteArray copia = contenido.toByteArray();
    QBuffer archivo(&copia);
    archivo.open(QIODevice::ReadOnly);
    ArchivoDelimitado::Lector lector(archivo, formato, 1 + qint64(copia.size() % 7));
    std::vector<QList<QVariant>> filas;
    for (QList<QVariant> fila; lector.siguiente(fila);)
        filas.push_back(fila);
    Entrada::exijo(lector.error().isEmpty(), "por bloques se lee lo que se lee entero");
    if (formato.encabezado && !filas.empty())
        filas.erase(filas.begin());
    Entrada::exijo(filas == tabla.filas, "por bloques, las mismas filas");
    return 0;
}
