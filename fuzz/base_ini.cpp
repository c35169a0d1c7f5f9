// The base ini of a company folder, as the opening of a company reads it, and the background
// colour of a user.

#include "BaseIni.h"
#include "ConstantesPrograma.h"
#include "Entrada.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    Entrada::escribo(ConstantesInicio::ArchivoBaseIni, Entrada::bytes(datos, largo));
    BaseIni::LeoBaseIni(Entrada::carpeta());
    BaseIni::LeoColorDeFondo(Entrada::carpeta(), QStringLiteral("DEMO"));
    return 0;
}
