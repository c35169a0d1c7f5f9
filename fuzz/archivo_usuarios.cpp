// The users file of a company folder with its companion, read as every reader of the program
// reads them. The input is the companion, a zero byte, then the users file.

#include "ArchivoUsuarios.h"
#include "Entrada.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const auto [companero, usuarios] = Entrada::partoEnDos(Entrada::bytes(datos, largo));
    const QString carpeta = Entrada::carpeta();
    Entrada::escribo(QFileInfo(ArchivoUsuarios::RutaClaves(carpeta)).fileName(), companero);
    Entrada::escribo(QFileInfo(ArchivoUsuarios::Ruta(carpeta)).fileName(), usuarios);
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> lista;
    if (ArchivoUsuarios::Leo(carpeta, cabecera, lista, QStringLiteral("Usuarios")))
        Entrada::exijo(lista.size() <= ArchivoUsuarios::kMaximoUsuarios,
                       "no más usuarios que registros");
    return 0;
}
