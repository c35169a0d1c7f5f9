#pragma once

#include "CierreOrdenes.h"
#include "RutinasGeneralesFormularios.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ComboMultiColumna;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Campos {
class Tabla;
}

// "Actualización y Cierre de Ordenes de Producción": one approved order at a time, accepted in
// the upper panel for one of three processes (the raw materials consumed, the product entered
// and the order optionally closed, or both at once), whose panel then takes the quantities,
// codes, deposit, valuation and prices; "&Aceptar" checks them and posts through
// CierreOrdenes.
class FRMCierreOrdenes final : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMCierreOrdenes(QWidget *parent = nullptr);
    ~FRMCierreOrdenes() override;

    // What the window asks outside itself; a test may answer in its place.
    struct Preguntas
    {
        // The numbering dialog for a slot's code: the 8-digit number, nothing when cancelled.
        std::function<std::optional<QString>(int casilla, const CierreOrdenes::CodigoMovimiento &)>
            PidoNumero;
        // The serial numbers of the product entered.
        CierreOrdenes::DialogoSeries Series;
    };
    void setPreguntas(Preguntas preguntas);

    // The order typed read and shown, its quantities proposed; false when it does not exist.
    bool LeoOrden();
    // "Ac&eptar" of the upper panel: the order accepted for the process chosen.
    bool Continuo();
    // A group's valuation into its prices.
    void Valorizo(int grupo);
    // Entering a group's produced quantity: a product of sizes has them typed on the size sheet,
    // whose total the quantity and packages take before the group is valued again.
    void PidoTalles(int grupo);
    // The foreign price of a group from its local price and exchange rate, when the rate is not
    // 0: on entering the field while it holds 0, or always on a double click.
    void PrecioExtranjero(int grupo, bool siempre);
    // "&Aceptar": the checks of the process, then the posting. True when posted.
    bool Acepto();
    EfectoEnter AlEnter(QWidget *control) override;

    QWidget *Control(const QString &nombre) const;
    QWidget *Panel(int panel) const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void limpio();
    void elijoProceso(int proceso);
    void elijoCodigo(int casilla);
    void cargoCotizacion();
    void consultoOrden();
    // The dispatch lookup for the product on a right click in a batch field: the batch chosen
    // is taken as if typed and Enter pressed.
    void consultoPartida(QLineEdit &campo);
    // The number of a slot chosen and checked unused; false (its focus given) when refused.
    bool controloMovimiento(int casilla);
    // The closing as the fields hold it.
    CierreOrdenes::Cierre armo() const;
    bool m_pidiendoTalles = false;
    double numero(const QString &nombre) const;
    QString texto(const QString &nombre) const;
    ComboMultiColumna *combo(const QString &nombre) const;
    bool foco(const QString &nombre);
    bool precioPorDefecto();

    Preguntas m_preguntas;
    CierreOrdenes::Cierre m_cierre; // the order accepted, its numbers and captured serials
    QString m_bloqueos;
    bool m_aceptada = false;
    std::array<std::unique_ptr<Campos::Tabla>, 4> m_campos;
    std::array<QWidget *, 4> m_paneles{};
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
