#pragma once

#include "BrowseGrid.h"
#include "EmpresaDePrueba.h"
#include "PuestoDePrueba.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <memory>

// A list window of customers over the fixture table CLIENTES of the company database: its
// browse grid with the columns the tests read (Número, Nombre, Alta, Última, Saldo ML, Zona),
// shown offscreen at a size that shows about ten rows, and the grid's state as a window keeps
// it. The workstation's settings are the test's own.
class GrillaDePrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds `cantidad` customers numbered from 1: "C00001", "Cliente 1", ...; the date of
    // customer n is 2024-01-01 plus n days; every third has a time of day.
    void agregoClientes(int cantidad);
    void agregoCliente(const QString &numero, const QString &nombre, const QDate &alta,
                       double saldo, int zona);
    // Opens the window's grid on its statement.
    void abro();
    // The numbers shown, in the grid's order, of the rows available so far.
    QStringList numeros() const;

    std::unique_ptr<QWidget> ventana;
    BrowseGrid *grilla = nullptr;
    EstadoGrilla estado;
    std::unique_ptr<PuestoDePrueba> puesto;
};
