#pragma once

#include "CorridaListado.h"
#include "VentanaCorrida.h"

#include <QString>

#include <memory>
#include <vector>

class EditFecha;
class QLabel;
namespace Campos {
struct Campo;
class Tabla;
} // namespace Campos

// What the windows over many service contracts share: the customer range whose look-up lists
// the customers with contracts, the periodicity and type filters, and the frame that shows the
// contract being processed.
namespace CamposServicios {

inline const CorridaListado::ClaseDeCodigo kClientesConServicios{
    QStringLiteral("C"), QStringLiteral("FRMConsulta"), QStringLiteral("SE")};

// "TXTCliente0" and "TXTCliente1" in the frame given.
std::vector<Campos::Campo> RangoClientes(const QString &marco);
// "TXTPeriodicidad" and "TXTTipos".
std::vector<Campos::Campo> Filtros();
// A right click on either customer opens the look-up, a double click on the upper one copies
// the lower one, a code left is completed to the customers' levels.
void PreparoClientes(QWidget &ventana, const Campos::Tabla &campos);

} // namespace CamposServicios

// A run over the contracts (the purge, the amount update): its fields declared in one table on
// the run window's panel, and the customer and contract being processed shown under it.
class VentanaServicios : public VentanaCorrida
{
public:
    ~VentanaServicios() override;

    Campos::Tabla &Campos() const { return *m_campos; }

protected:
    VentanaServicios(QWidget *padre, const QString &nombre, const QString &titulo,
                     std::vector<Campos::Campo> campos);

    // The date field given: today, and today again on a double click.
    EditFecha &PreparoFecha(const QString &nombre);
    // False, with "Fecha inválida" and the focus on it, when the date is not valid.
    bool FechaValida(EditFecha &fecha);
    // The contract processed, in the labels "LABEL3" (customer) and "LABEL2" (contract).
    void Muestro(const QString &cliente, const QString &item);

private:
    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *m_cliente;
    QLabel *m_item;
};
