#include "EstadoDeCadaCaso.h"

#include "Conexiones.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QByteArray>

#include <cstdlib>
#include <map>
#include <vector>

extern char **environ;

namespace EstadoDeCadaCaso {

namespace {

std::vector<Guarda> &guardas()
{
    static std::vector<Guarda> lista;
    return lista;
}

std::vector<Reposicion> &pendientes()
{
    static std::vector<Reposicion> lista;
    return lista;
}

using Entorno = std::map<QByteArray, QByteArray>;

Entorno entorno()
{
    Entorno variables;
    for (char **v = environ; v != nullptr && *v != nullptr; ++v) {
        const QByteArray par(*v);
        const qsizetype igual = par.indexOf('=');
        if (igual > 0)
            variables.emplace(par.left(igual), par.mid(igual + 1));
    }
    return variables;
}

// The environment whole: a variable a case set, changed or took away (the workstation's settings
// file, the temporary folder, the search path of programs) is as it was.
Reposicion guardoEntorno()
{
    return [antes = entorno()] {
        const Entorno ahora = entorno();
        for (const auto &[nombre, valor] : ahora)
            if (!antes.contains(nombre))
                unsetenv(nombre.constData());
        for (const auto &[nombre, valor] : antes) {
            const auto hay = ahora.find(nombre);
            if (hay == ahora.end() || hay->second != valor)
                setenv(nombre.constData(), valor.constData(), 1);
        }
    };
}

// The database layer's shared values: the open database's dialect and the error mail's company,
// the regional marks, the texts and numbers that windows and routines hand each other, and the
// codes the coded table's lookups leave.
[[maybe_unused]] const bool kBase = [] {
    Agrego(guardoEntorno);
    Agrego(DeAcceso([]() -> RutinasBaseDatos::BaseActual & { return RutinasBaseDatos::Base(); }));
    Agrego(DeAcceso(
        []() -> RutinasBaseDatos::EmpresaDelError & { return RutinasBaseDatos::Empresa(); }));
    Agrego(DeAcceso(
        []() -> RutinasGenerales::Marcas & { return RutinasGenerales::MarcasRegionales(); }));
    Agrego(DeValor(RutinasGenerales::ParametrosTexto));
    Agrego(DeValor(RutinasGenerales::ParametrosNumero));
    Agrego(DeValor(RutinasGenerales::ParametrosSimple));
    Agrego(DeValor(RutinasGenerales::ParametrosEntero));
    for (QString *texto : {&ModoOperacion, &ContextoConsultaMov, &ParametroFormulario,
                           &ComprobanteTipo, &ValorFuncion, &ValorLado, &ValorClase,
                           &ValorNumeracion, &ValorSentido, &RespuestaConsulta})
        Agrego(DeValor(*texto));
    for (int *numero :
         {&OperacionArchivo, &ComprobanteContador, &ComprobanteCopias, &ValorContador})
        Agrego(DeValor(*numero));
    Agrego(DeValor(Encontrado));
    Agrego(DeValor(FechaDesdeParametro));
    Agrego(DeValor(FechaHastaParametro));
    Agrego(DeValor(TablaTiposComprobante));
    return true;
}();

} // namespace

bool Agrego(Guarda guarda)
{
    guardas().push_back(std::move(guarda));
    return true;
}

void Anoto()
{
    pendientes().clear();
    for (const Guarda &guarda : guardas())
        pendientes().push_back(guarda());
}

void Repongo()
{
    std::vector<Reposicion> lista;
    lista.swap(pendientes());
    for (auto r = lista.rbegin(); r != lista.rend(); ++r)
        (*r)();
}

} // namespace EstadoDeCadaCaso
