#pragma once

#include "TablaDeCampos.h"

#include <array>
#include <memory>

class BrowseGrid;
class QLabel;
class QPushButton;
class QWidget;

// What the windows of order documents (customer orders, quotations and delivery notes, purchase
// orders) lay out alike: their fields declared in short, and the totals tab of eleven amounts,
// the last two the total in each currency.
namespace VentanaDocumento {

Campos::Campo Campo(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                    const char *marco = "", bool alLado = false);
Campos::Campo Numero(const char *nombre, const char *etiqueta, const char *mascara,
                     bool alLado = false);
Campos::Campo Texto(const char *nombre, const char *etiqueta, int largo, bool alLado = false);

// The browse panel ("Panel_0"): the party's code range (`prefijoRango` + "_0" and "_1", in the
// frame `tercero`) and the issue-date range ("TXTDesde", "TXTHasta") with "&Aceptar" and
// "&Cancelar" beside them, over the grid of headers ("TablaC") and that of the current
// header's items ("TablaI"), which reads no rows of its own.
struct Browse
{
    QWidget *panel = nullptr;
    std::unique_ptr<Campos::Tabla> rango;
    QPushButton *continuar = nullptr;
    QPushButton *cancelar = nullptr;
    BrowseGrid *cabezas = nullptr;
    BrowseGrid *items = nullptr;
};
Browse ArmoBrowse(const char *prefijoRango, const char *tercero);

class Totales
{
public:
    static constexpr int kEtiquetas = 11;

    // The captions and amounts ("LBLTotales_n") laid on the tab, one row each.
    Totales(QWidget &pestania, const std::array<const char *, kEtiquetas> &titulos);

    QLabel *Titulo(int i) const { return m_titulos[std::size_t(i)]; }
    QLabel *Valor(int i) const { return m_valores[std::size_t(i)]; }
    // Hides a line the company's country leaves out.
    void Oculto(int i) const;

    // The amounts in the document's currency (foreign ones with two decimals), the last in the
    // other; an empty document shows its zeros blank. The last two are captioned "TOTAL " and
    // the name of their currency.
    void Muestro(const std::array<double, kEtiquetas> &valores, bool extranjera,
                 bool sinItems) const;

private:
    std::array<QLabel *, kEtiquetas> m_titulos{};
    std::array<QLabel *, kEtiquetas> m_valores{};
};

} // namespace VentanaDocumento
