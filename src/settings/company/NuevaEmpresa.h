#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Adding a company to the company file: registering a folder that exists, or making a new folder
// from the files of another company (normally the model), with its database copied whole, with
// its movements emptied, or with its movements and masters emptied. Apart from the window, so
// that each path is tested.
namespace NuevaEmpresa {

enum class Opcion { Vacios = 0, Maestros = 1, Exacta = 2, Habilitar = 3 };

// The tables emptied by "Copiar Archivos Maestros"; "Crear Archivos Vacíos" empties the master
// tables too.
const QStringList &TablasMovimientos();
const QStringList &TablasMaestras();
QStringList TablasAVaciar(Opcion opcion);

// Whether a line of the company file has that name, trimmed and without regard to case. A file
// that cannot be read answers False, unreported.
bool ExisteEmpresa(const QString &nombre);

struct Pedido
{
    QString nombre;
    QString carpeta; // the new company's folder as typed
    QString origen;  // the folder of the company copied, as the company file holds it
    Opcion opcion = Opcion::Habilitar;
};

// Where the window puts the focus after a refusal.
enum class Foco { Ninguno, Nombre, Carpeta, Origen };

struct Resultado
{
    bool agregada = false;
    Foco foco = Foco::Ninguno;
};

// What the work tells as it goes: a message and the progress bar's value and maximum.
using Progreso = std::function<void(const QString &mensaje, int valor, int maximo)>;

// Checks the request, makes and fills the folder and registers the company, every refusal and
// failure shown under the title. A copy that fails to copy the database, or whose emptying
// fails, leaves nothing: the new folder is removed and the company is not registered.
Resultado Agrego(const Pedido &pedido, const QString &titulo, const Progreso &progreso = {});

} // namespace NuevaEmpresa
