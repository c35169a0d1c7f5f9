// The company file of a company-list folder: its lines read, rewritten and read again give the
// same companies (but those with a blank name or folder, which the rewrite leaves out); every
// folder resolves.

#include "ArchivoEmpresas.h"
#include "Entrada.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    RutinasGenerales::FijoDirectorioEmpresas(Entrada::carpeta());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    using RutinasGenerales::Empresa;
    const QList<Empresa> leidas =
        RutinasGenerales::LeoEmpresas(Entrada::bytes(datos, largo).toByteArray());
    QList<Empresa> completas;
    for (const Empresa &e : leidas) {
        RutinasGenerales::ResuelvoCarpetaEmpresa(e.Carpeta);
        if (!e.Nombre.isEmpty() && !e.Carpeta.isEmpty())
            completas << e;
    }
    Entrada::exijo(RutinasGenerales::LeoEmpresas(RutinasGenerales::EscriboEmpresas(leidas)) ==
                       completas,
                   "las mismas empresas de vuelta");
    return 0;
}
