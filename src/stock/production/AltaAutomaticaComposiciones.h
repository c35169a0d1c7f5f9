#pragma once

#include <QString>

#include <functional>
#include <vector>

class clsConexion;
struct RegistroListado;

// Compositions loaded from a text file of five comma-separated fields a line (product, raw
// material, substitute, quantity, units; no heading, texts in quotes may hold commas, numbers
// with "." for decimals), the lines of a product together. The whole file is one transaction:
// committed at its end, rolled back when the load is interrupted.
namespace AltaAutomaticaComposiciones {

constexpr int kMaximoRegistros = 500;

struct Opciones
{
    bool agrego = true;    // write the composition of a product that has none
    bool actualizo = true; // replace the composition of a product that has one
};

// A product written: "Alta" added, "Actualizacion" replaced.
struct Novedad
{
    QString producto;
    QString descripcion;
    QString accion;
};

struct Resultado
{
    bool terminado = false; // committed; otherwise nothing of the file is kept
    int altas = 0;
    int actualizadas = 0;
    std::vector<Novedad> novedades;
};

// Loads the file; its messages are titled `titulo`. `detener` is asked between lines (the window
// lets its events through there and asks the user): true interrupts the load. `enProceso` is
// told each product as its lines are gathered. With `listado` (opened) each product written is
// listed, then the totals; the listing is ended, kept only when the load is, and a listing that
// cannot go on (stopped, or past the last page asked for) interrupts the load.
Resultado Proceso(const QString &ruta, const Opciones &opciones, clsConexion &cn,
                  const QString &titulo, RegistroListado *listado = nullptr,
                  const std::function<bool()> &detener = {},
                  const std::function<void(const QString &)> &enProceso = {});

} // namespace AltaAutomaticaComposiciones
