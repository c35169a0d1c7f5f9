// The consolidator's article import fed an intermediate file from outside: the input is the file
// TMO7TMO7.MDB, opened for import and its articles brought into a company of the run's own (an
// SQLite database made once from the schema). Whatever the file holds, the run ends with the
// program going on, and the company holds exactly the articles it counted as added.

#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "Entrada.h"
#include "Esquema.h"
#include "ImportacionTemporaria.h"
#include "InicioConsolidador.h"
#include "Sistema.h"
#include "clsConexion.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv, &ImportacionTemporaria::Respondo);
    // A file that takes the program to its fatal end is a finding: the import must go on.
    Sistema::reemplazoFinDelPrograma(
        [](int) { Entrada::exijo(false, "el programa sigue tras un archivo dañado"); });
    Consolidador::RegistroTablas();
    Consolidador::CreoConexiones();
    DirectorioEmpresaActual = Entrada::carpeta();
    clsConexion &empresa = *ConexionGestion;
    empresa.TipoDeBase = QStringLiteral("SQLITE");
    // The connection opens a company's file, never makes one: an empty file is a new database.
    empresa.DataSource = Entrada::escribo(QStringLiteral("empresa.db"), {});
    empresa.Concatenacion = QStringLiteral("||");
    empresa.FormatoFecha = QStringLiteral("YYYY-MM-DD");
    empresa.EntrecomilladorFecha = QStringLiteral("'");
    empresa.DeleteFrom = QStringLiteral("DELETE FROM");
    empresa.MostrarErrores = false;
    Entrada::exijo(empresa.OpenDB(QStringLiteral("Gestion")) &&
                       Esquema::CreoTablasFaltantes(empresa),
                   "la empresa");
    // The connections close before the database registry they are in goes, at the run's end.
    std::atexit([] {
        Consolidador::CierroConexiones();
        for (std::unique_ptr<clsConexion> *cn :
             {&ConexionGestion, &ConexionGestionData, &Consolidador::ConexionTemporaria,
              &Consolidador::ConexionModelo})
            cn->reset();
    });
    // One level of six characters.
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    Entrada::exijo(ImportacionTemporaria::Importo(Entrada::carpeta(), Entrada::bytes(datos, largo)),
                   "la empresa con los artículos contados");
    return 0;
}
