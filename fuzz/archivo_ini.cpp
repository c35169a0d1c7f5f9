// A profile (ini) file from outside: its keys and values are read, then one key is written and
// must read back as written, with the other keys of its section kept.

#include "ArchivoIni.h"
#include "Entrada.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const QString ruta =
        Entrada::escribo(QStringLiteral("archivo.ini"), Entrada::bytes(datos, largo));
    const QString seccion = QStringLiteral("DATABASE");
    const QString clave = QStringLiteral("BASE");
    const QString valor = QStringLiteral("PostgreSQL");
    ArchivoIni::leo(ruta, seccion, clave);
    const QStringList antes = ArchivoIni::claves(ruta, seccion);
    Entrada::exijo(antes.size() == ArchivoIni::valores(ruta, seccion).size(),
                   "las mismas claves con sus valores");
    Entrada::exijo(ArchivoIni::grabo(ruta, seccion, clave, valor), "grabar la clave");
    Entrada::exijo(ArchivoIni::leo(ruta, seccion, clave) == valor, "la clave grabada se lee");
    // Keys are compared without regard to case: the written one may change its case.
    const auto mayusculas = [](QStringList claves) {
        for (QString &c : claves)
            c = c.toUpper();
        claves.sort();
        return claves;
    };
    QStringList esperadas = antes;
    if (!antes.contains(clave, Qt::CaseInsensitive))
        esperadas << clave;
    Entrada::exijo(mayusculas(ArchivoIni::claves(ruta, seccion)) == mayusculas(esperadas),
                   "las otras claves de la sección quedan");
    return 0;
}
