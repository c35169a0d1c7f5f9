#pragma once

#include <QString>

#include <functional>

struct RegistroListado;

// The gross-income rates of the customers (perceptions) and the suppliers (retentions) brought
// up to date from the province's or the City's taxpayer registry (PadronIIBB). A run reads the
// whole master in number order, looks each party up by CUIT, writes the changes in one
// transaction and lists the novelties; it ends committed, or rolled back when a statement
// fails, the user cancels or the listing stops. The registry file is only read.
namespace ActualizacionAlicuotasIIBB {

enum class Miembro { PercepcionBsAs, PercepcionCABA, RetencionBsAs, RetencionCABA };

// What the four windows differ in.
struct Datos
{
    const char *ventana;
    const char *titulo;
    const char *listado;
    // The option combo's label and, for customers, the jurisdiction proposed; for suppliers the
    // jurisdiction whose regimes it offers and whose rate the run writes.
    const char *etiqueta;
    const char *jurisdiccion;
    // The window shown after a committed run.
    const char *ventanaFinal;
    bool clientes;
    bool ciudad;
};
const Datos &DatosDe(Miembro miembro);

struct Pedido
{
    Miembro miembro = Miembro::PercepcionBsAs;
    QString archivo;
    // Customers: the jurisdiction written; suppliers: the regime code of a new slot.
    QString codigo;
    // City customers: a customer not in the registry gets rate 0.
    bool actualizoAlicuota = false;
};

// What the window hears while the run goes: the number with its count and the name, the
// progress, and whether a cancel was asked since the last row.
struct Avance
{
    std::function<void(const QString &numero, const QString &nombre)> etiquetas;
    std::function<void(qint64 hecho, qint64 total)> progreso;
    std::function<bool()> cancelacionPedida;
};

// The chosen file opened, checked and its dates shown for the user to confirm: false after
// "Vacio o Inexistente.", "Archivo Erroneo." (a province line that is not of 60), a failed open
// or the user's No. A file refused is left on disk.
bool ControloArchivo(Miembro miembro, const QString &ruta);

// The run on the listing already opened, which it ends; "Proceso Interrumpido" when rolled back.
// True when committed: the window then shows the member's end window.
bool Proceso(const Pedido &pedido, RegistroListado &listado, const Avance &avance = {});

// The slots of a supplier's six jurisdictions that the member's jurisdiction takes: the first
// holding it, the first free one (0 for none) and how many hold it.
struct Slots
{
    int slot = 0;
    int libre = 0;
    int cantidad = 0;
};
Slots AnalizoJurisdicciones(const QStringList &jurisdicciones, const QString &jurisdiccion);

} // namespace ActualizacionAlicuotasIIBB
