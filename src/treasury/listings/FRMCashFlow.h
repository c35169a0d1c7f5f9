#pragma once

#include "ArregloLineas.h"
#include "ProyeccionCashFlow.h"
#include "VentanaListado.h"

class GrillaArreglo;
class QListWidget;
class QTabWidget;

// "Cash-Flow": the settings of the cash-flow projection (ProyeccionCashFlow) on three tabs, the
// ranges, the other concepts' grid over its table of rows, and the sections to project. The
// concepts are read from the company's file when the window opens and written back on every
// "&Aceptar" that reaches the run, before the projection reads them again.
class FRMCashFlow final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMCashFlow(QWidget *padre = nullptr);
    ~FRMCashFlow() override;

    void Aceptar();
    // The request as the fields hold it.
    ProyeccionCashFlow::Pedido Pedido() const;

    const ArregloLineas &Conceptos() const { return m_conceptos; }
    QTabWidget *TABDatos() const;
    GrillaArreglo *Table1() const { return m_grilla; }
    QListWidget *LSTSeleccion() const { return m_seleccion; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void LeoConceptos();
    void PreparoGrilla();
    void PreparoSeleccion();
    void Muestro(const QString &pestania, QWidget *foco);

    ArregloLineas m_conceptos;
    GrillaArreglo *m_grilla;
    QListWidget *m_seleccion;
};
