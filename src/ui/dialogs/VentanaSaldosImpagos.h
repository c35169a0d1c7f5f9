#pragma once

#include "SaldosImpagos.h"
#include "TablaDeCampos.h"
#include "VentanaEnLote.h"

#include <array>
#include <optional>
#include <utility>

class QLineEdit;

// "N.C. y N.D. por Saldos Impagos" of either side: the party range, the currency of the
// difference, the note codes, the branch, the closing date with its exchange rate and the
// fields a side adds; leaving the date reads its rate, a change of currency puts the general
// data's notes of that currency in both codes. Each side gives its codes and runs the notes.
class VentanaSaldosImpagos : public VentanaEnLote
{
public:
    struct LadoSaldos
    {
        QString formulario;
        QString tipo;           // "C" customers, "P" suppliers: the range's kind of codes
        QString parte;          // the caption of the party in the run's frame
        QString filtroNC, filtroND;
        // The general data's credit and debit notes of the vouchers of each currency: [0] those
        // of foreign-currency vouchers (mode "1"), [1] of local ones.
        std::array<std::pair<QString, QString>, 2> codigos;
    };

protected:
    VentanaSaldosImpagos(QWidget *padre, const LadoSaldos &lado,
                         std::vector<Campos::Campo> propios = {});

    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // The request as typed; nothing, the focus on the field refused, when a check refuses it.
    std::optional<SaldosImpagos::Pedido> PedidoControlado(bool clientes) const;

private:
    QLineEdit *parte(int i) const;
    void CodigosDelModo();
    void LeoCotizacion();

    std::array<std::pair<QString, QString>, 2> m_codigos;
};
