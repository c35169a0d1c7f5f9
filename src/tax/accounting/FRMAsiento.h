#pragma once

#include "CorridaAsientos.h"
#include "VentanaListado.h"

// "Asiento Stock", "Asiento Clientes" or "Asiento Proveedores", by the side letter the menu
// gives: one side's documents of a period and codes turned into the accounting program's
// entries, written as an interchange file of the version chosen, imported at once when the
// company does so, and optionally listed.
class FRMAsiento final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMAsiento(QWidget *padre = nullptr);
    // Whether the side of the letter ("S", "C" or "P") has a voucher code that makes its entry;
    // when it has none the user is told where such a code and its model are set.
    static bool HayCodigos(const QString &letra);
    ~FRMAsiento() override;

    void Aceptar();
    // The run's request as the fields stand; the entry's date and time are the fields'.
    CorridaAsientos::Pedido Pedido() const;
    // "Cond&ición" only counts in detailed direct runs of format 5 or 6.
    void HabilitoCondicion();
    // The summarised mode: the frame "Renglones" on with it, the single entry date off and
    // renumbering the other way.
    void CambioResumido();
    // The next free entry number of the entry date, as much of its right as the field takes.
    void ProponoNumero();
    void Examinar();

private:
    bool controlo();
    bool directo() const;

    ExportacionAsientos::Lado m_lado;
    QString m_prefijo;
    const PeriodoArea &m_periodo;
};
