#pragma once

#include "VentanaCorrida.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class ComboMultiColumna;
class QLabel;
class QLineEdit;
namespace Campos {
class Tabla;
struct Campo;
} // namespace Campos

// What the batch windows over a range of customers or suppliers do alike: their fields above a
// frame "En Proceso" that shows the party and the voucher being processed, "&Aceptar" and
// "&Cancelar" below, on the run window's behaviour (`VentanaCorrida`). Each window keeps its
// fields, its checks and its run, and tells its side here.
class VentanaEnLote : public VentanaCorrida
{
public:
    struct Lado
    {
        QString formulario, titulo;
        // The caption of the party's line in the frame ("Cliente", "Proveedor").
        QString parte;
        // The object names of the party's and the voucher's labels.
        QString rotuloParte, rotuloComprobante;
    };

    ~VentanaEnLote() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    // "&Aceptar": the window's checks, then its run.
    virtual void Acepto() = 0;

protected:
    VentanaEnLote(QWidget *padre, const Lado &lado, std::vector<Campos::Campo> campos);

    // The branch box "COMSucursal": the branches but the restricted electronic ones, the
    // company's chosen, enabled only when the general data let the user pick one.
    void CargoSucursal();
    // A box of voucher codes, those of the coded table's filter ("NCASC", "RC").
    ComboMultiColumna &CargoCodigos(const char *nombre, const QString &filtro);
    // Date boxes that start today, open the calendar on a right click, tell an invalid date on
    // leaving and take today on a double click, moving on.
    void PreparoFechas(std::initializer_list<const char *> nombres);
    // A double click on the text box `hasta` copies the box `desde` and moves on.
    void CopioAlDobleClic(const char *hasta, const char *desde);
    // The range's two party boxes of that kind of codes ("C", "P"): a right click opens the
    // lookup, leaving a box completes its code, a double click on the upper copies the lower.
    void PreparoRango(const QString &tipo, QLineEdit *desde, QLineEdit *hasta);
    // The focus on the field of the check that refused (`rechazo`), found among `focos`; true
    // when one refused.
    template <class Rechazo, std::size_t N>
    bool Refuso(Rechazo rechazo, const std::pair<Rechazo, const char *> (&focos)[N]) const
    {
        for (const auto &[campo, nombre] : focos)
            if (campo == rechazo) {
                enfoco(nombre);
                return true;
            }
        return false;
    }
    // The run, its labels cleared first; it is handed what shows each party and voucher, and
    // whether a cancel was asked since the last one.
    using Muestra = std::function<void(const QString &parte, const QString &comprobante)>;
    void Corro(const std::function<void(const Muestra &muestra,
                                        const std::function<bool()> &cancelacionPedida)> &corrida);

private:
    void enfoco(const char *nombre) const;

    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *m_parte;
    QLabel *m_comprobante;
};
