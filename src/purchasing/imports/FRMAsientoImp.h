#pragma once

#include "AsientoImportacion.h"
#include "VentanaListado.h"

// "Asiento de Ordenes de Importación": the import orders chosen by issue date, number, state and
// reception turned into an accounting entry on a format of the coded table, written as an
// interchange file of the accounting version chosen and, when asked, listed (GeneroAsiento).
class FRMAsientoImp final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMAsientoImp(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand, the entry's prefix included.
    AsientoImportacion::Parametros Pedido() const;
    // The summarised mode: the frame "Renglones" on with it, renumbering the other way.
    void CambioResumido();
    // The next free entry number of the entry date, as much of its right as the field takes.
    void ProponoNumero();

private:
    bool controlo();

    QString m_prefijo;
};
