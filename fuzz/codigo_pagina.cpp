// Bytes of a file in the single-byte code page: every byte has a character, and writing the
// characters back gives the same bytes.

#include "CodePage.h"
#include "Entrada.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const QByteArray bytes = Entrada::bytes(datos, largo).toByteArray();
    const QString texto = CodePage::desdeWindows1252(bytes);
    Entrada::exijo(texto.size() == bytes.size(), "un carácter por byte");
    Entrada::exijo(CodePage::aWindows1252(texto) == bytes, "los mismos bytes de vuelta");
    const QStringList lineas = CodePage::lineasDesdeWindows(bytes);
    Entrada::exijo(CodePage::lineasDesdeWindows(CodePage::lineasWindows(lineas)) == lineas,
                   "las mismas líneas de vuelta");
    return 0;
}
