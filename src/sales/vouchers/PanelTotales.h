#pragma once

#include "TablaDeCampos.h"
#include "TotalesComprobante.h"

#include <QWidget>

#include <initializer_list>
#include <memory>
#include <utility>

class QLabel;

// The totals tab of a sales voucher: the thirteen boxes "TXTTotales_0" to "TXTTotales_12" as the
// lines' passes leave them (amounts, the five taxes, packages and units, the total in the other
// currency) and the label with the total in both currencies under them.
class PanelTotales final : public QWidget
{
    Q_OBJECT
public:
    explicit PanelTotales(QWidget *padre = nullptr);
    ~PanelTotales() override;

    // The boxes a country hides and the captions it gives its taxes, by box number.
    struct Pais
    {
        const char *paises; // the country letters the row is for
        std::initializer_list<int> ocultas;
        std::initializer_list<std::pair<int, const char *>> rotulos;
    };
    // The row of the company's country, if any.
    void AplicoPais(std::initializer_list<Pais> tabla);

    void Muestro(const SesionFacturacion::TotalesComprobante &totales);
    // The two totals captioned "TOTAL " + the currency each is in.
    void RotuloMonedas(bool extranjera);

    const Campos::Tabla &Tabla() const { return *m_tabla; }

private:
    std::unique_ptr<Campos::Tabla> m_tabla;
    QLabel *m_ambas;
};
