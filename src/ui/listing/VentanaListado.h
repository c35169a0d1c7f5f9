#pragma once

#include "CorridaListado.h"
#include "PedidoItems.h"
#include "VentanaCorrida.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QGroupBox;
class QPushButton;
class QWidget;
struct PeriodoArea;
namespace Campos {
struct Campo;
class Tabla;
} // namespace Campos

// The frame of a listing window: the selection panel `PANEL` over "&Aceptar" and "&Cancelar",
// on the run window's behaviour (`VentanaCorrida`), and the listing's run (`CorridaListado`).
// A window declares its fields (`ArmoCampos`), fills its lists with the frame's
// helpers (options, level, branches, ranges, period) and connects "&Aceptar" to its own run,
// which hands `Corro` what it lists.
class VentanaListado : public VentanaCorrida
{
    Q_OBJECT
public:
    ~VentanaListado() override;

    Campos::Tabla &Campos() const { return *m_campos; }

protected:
    VentanaListado(QWidget *padre, const QString &nombre, const QString &titulo);

    // The panel's fields, laid out from their table, declared in parts one after the other.
    void ArmoCampos(std::initializer_list<std::vector<Campos::Campo>> partes);
    // The two bounds of a range side by side in the frame `marco`, captioned "&Desde" and
    // "&Hasta" (without the mnemonics when `atajos` is false), `largo` characters at the most.
    static std::vector<Campos::Campo> CamposRango(const QString &desde, const QString &hasta,
                                                  const QString &marco, int largo,
                                                  bool atajos = true);
    // A range of a window's own layout: "&Desde" and "&Hasta" before its two bounds, in the frame
    // `titulo`.
    static QGroupBox *MarcoRango(const QString &titulo, QWidget *desde, QWidget *hasta);
    // The period's fields `TXTDesdeFecha` and `TXTHastaFecha`, side by side in the frame "Fecha".
    static std::vector<Campos::Campo> CamposPeriodo();
    // The carriers' range `COMDesdeTransporte` to `COMHastaTransporte`, side by side in the frame
    // `marco`.
    static std::vector<Campos::Campo> CamposTransporte(const QString &marco);
    // The brands' range `COMDesdeMarca` to `COMHastaMarca`, side by side in the frame `marco`.
    static std::vector<Campos::Campo> CamposMarca(const QString &marco);
    // The branch combo `COMSucursal` and the level of information `SPNNivel`.
    static Campos::Campo CampoSucursal();
    static Campos::Campo CampoNivel();
    // The currency the listing is printed in, `OPTMoneda` ("1" local, "2" foreign), beside the
    // field before it.
    static Campos::Campo CampoMoneda(const QString &etiqueta);
    // The items listings' user `COMUsuario`, order `COMTipo` (beside it), "&Valorizado"
    // `CHKValorizado` and "&Resumen por Código" `CHKResumen`.
    static Campos::Campo CampoUsuario();
    static Campos::Campo CampoOrden();
    static Campos::Campo CampoValorizado(bool alLado);
    static Campos::Campo CampoResumen(bool alLado);
    // "Listar &Talles", `CHKListaTalles`, in the frame `marco`.
    static Campos::Campo CampoTalles(const QString &marco, bool alLado);
    // An option list's entries, the first one chosen.
    void LlenoOpciones(const QString &nombre, const QStringList &textos);
    // An option list of a window's own layout, named, with its entries, the first one chosen.
    static ListaOpciones *Opciones(QWidget *padre, const char *nombre,
                                   std::initializer_list<const char *> items);
    // A combo's entries ("code;text"), the first one chosen.
    ComboMultiColumna *LlenoCombo(const QString &nombre, const QStringList &entradas);
    // The level of information from 1 (the one set) to `maximo`.
    void PreparoNivel(const QString &nombre, int maximo);
    // The branch combo `COMSucursal`: the branches of the coded table and "Todas", the first
    // branch chosen.
    void CargoSucursales();
    // The carriers' range filled with the carriers of the coded table, from the first to the
    // last.
    void CargoTransportes();
    // The brands' range filled with the brands of the coded table, from the first to the last.
    void CargoMarcas();
    // A range of two text fields of the table (`desde`, `hasta`): a double click on the upper
    // bound copies the lower one and moves on.
    void PreparoRango(const QString &desde, const QString &hasta);
    // The period `TXTDesdeFecha` to `TXTHastaFecha`, started at the area's period.
    void PreparoPeriodo(const PeriodoArea &periodo);
    EditFecha &Fecha(const QString &nombre) const;
    // What the items listings' windows ask alike: the period, the article range (`TXTCampo2`
    // to `TXTCampo3`), the carriers' range, the branch, the user, the order (`COMTipo`), the
    // level, whether valued and in which currency, and the summary by code, as typed.
    void LeoPedidoItems(PedidoItems &p) const;
    // What the items listings' windows prepare alike once their voucher codes are filled: the
    // carriers, every branch chosen, every user, the `ordenes`, the level up to 9, the currency
    // ("Moneda Local", "Moneda Extranjera") offered only for a valued listing, the `periodo`,
    // the `partes` (`TXTCampo0` to `TXTCampo1`) and articles (`TXTCampo2` to `TXTCampo3`)
    // ranges with their look-ups; then the window is placed at its full size.
    void PreparoItems(const QStringList &ordenes, const PeriodoArea &periodo,
                      const CorridaListado::ClaseDeCodigo &partes);
    // The run over the period `TXTDesdeFecha` to `TXTHastaFecha` (see `CorridaListado::Corro`).
    void Corro(const CorridaListado::Listado &listado, const std::function<bool()> &controlo = {},
               const QString &destinos = {});
    // The funds family's run (see `CorridaListado::CorroFondos`).
    void CorroFondos(const QString &titulo, const QString &tituloPregunta, const QString &moneda,
                     const std::function<bool()> &controlo,
                     const CorridaListado::ListadoFondos &listado);

private:
    // A range of two combos filled with the codes of the coded table's family, from the first
    // to the last.
    void cargoRango(const QString &desde, const QString &hasta, const QString &familia,
                    int largoCodigo, int largoNombre);

    std::unique_ptr<Campos::Tabla> m_campos;
};
