// A delimited or fixed-width text file with the "schema.ini" of its folder, as the text-file
// connection reads them. The input is the schema, a zero byte, then the file.

#include "ArchivoDelimitado.h"
#include "Entrada.h"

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
    return 0;
}
