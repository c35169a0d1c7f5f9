#pragma once

#include "NumeracionSugerida.h"
#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <optional>

class EditTexto;
class Panel;
class QLabel;
class QPushButton;

// "Numeración Sugerida": proposes the next number of a document's numbering row and, on
// "&Aceptar", raises the row's counter to the number taken. The request comes in the shared
// parameters: text 1 the numbering code, 2 the letter, 3 the branch, 4 "S" to offer the range
// box, 5 "S" to lock the number box, 6 a preset of branch and number; integer 0 the counter
// slot, 1 how many vouchers are about to be issued. All of them are cleared as it loads; after
// "&Aceptar" texts 3, 4 and 5 hold the branch, the number and the range's last number (empty
// when the range box is hidden), after "&Cancelar" they stay empty.
class FRMNumera final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMNumera(QWidget *parent = nullptr);

    EditTexto *TXTSucursal() const { return m_sucursal; }
    EditTexto *TXTNumeracion() const { return m_numero; }
    EditTexto *TXTHastaFac() const { return m_hasta; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

    // Shows or hides the range box "Hasta Número" (true only for pre-printed invoices and notes).
    void HabilitaDesabilitaHastaFactura(bool opcion);
    // Finds or creates the numbering row of the branch shown and fills the suggestion.
    void CargoNumeroSugerido();
    // "&Aceptar" only chooses: the counter is left as read, and Elegido() says what its taking
    // is to raise (NumeracionSugerida::TomoNumero), for a caller that writes what holds the
    // number in the same short transaction.
    void SoloEligo() { m_soloElige = true; }
    const NumeracionSugerida::Eleccion &Elegido() const { return m_elegido; }

    // Enter in the number box goes to the range box when it is offered, else accepts; in the
    // range box it accepts; elsewhere it moves on.
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void acepto();
    QString sucursalMostrada() const;
    void muestroHasta();

    EditTexto *m_sucursal;
    EditTexto *m_numero;
    Panel *m_panelHasta;
    QLabel *m_etiquetaHasta;
    EditTexto *m_hasta;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;

    NumeracionSugerida::Disposicion m_disposicion;
    NumeracionSugerida::Sugerencia m_sugerencia;
    QString m_preset;
    int m_casilla = 1;
    int m_cantidad = 0;
    bool m_rangoPedido = false;
    bool m_soloElige = false;
    NumeracionSugerida::Eleccion m_elegido;
};

// A request for FRMNumera, field by field instead of by the shared parameters' positions.
struct PedidoNumera
{
    QString codigo{}, letra{}, sucursal{};
    bool rango = false;   // offer the range box
    bool bloqueo = false; // lock the number box
    QString preset{};     // branch and number proposed
    qint16 casilla = 0, cantidad = 0;
};
// What FRMNumera took: branch, number and the range's last number; all empty after "&Cancelar".
struct NumeroNumera
{
    QString sucursal, numero, hasta;
};
// Shows FRMNumera over the active window for the request and gives back what it took; the
// shared parameters are left empty.
NumeroNumera PidoNumeracion(const PedidoNumera &pedido);
// The same dialog only choosing (FRMNumera::SoloEligo): the number accepted and the raise its
// taking is to make, for a caller that takes it with what holds it in one transaction
// (NumeracionSugerida::TomoNumero); nothing after "&Cancelar".
std::optional<NumeracionSugerida::Eleccion> EligoNumeracion(const PedidoNumera &pedido);
// The same for a print that asks each document's number after it, by the code, kind, letter,
// branch and counter slot it names.
std::optional<NumeracionSugerida::Eleccion> EligoNumeroImpreso(const QString &codigo,
                                                              const QString &tipo,
                                                              const QString &letra,
                                                              const QString &sucursal, int casilla);
