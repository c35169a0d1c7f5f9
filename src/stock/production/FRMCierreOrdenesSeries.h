#pragma once

#include "ArregloLineas.h"
#include "CierreOrdenes.h"

#include <QDialog>

#include <memory>

class GrillaArreglo;
class QLabel;
class QPushButton;
namespace Campos {
class Tabla;
}

// The serial numbers of the product a closing enters apart from the dialog: 40 slots in a table
// of 20 rows, each with a serial and an expiry date (slot j in row j / 2, its serial in column
// 2 × (j % 2), its date in the next).
namespace SeriesCierre {

constexpr int kFilas = 20;
constexpr int kColumnas = 4;

void Cargo(ArregloLineas &tabla, const CierreOrdenes::EntradaSeries &e);
void Devuelvo(const ArregloLineas &tabla, CierreOrdenes::EntradaSeries &e);
// The check of a cell typed: a serial repeated in another serial cell, or one the article's
// serials already hold ("E", entering stock) or do not hold or have let out (other modes); a
// date that is none. A refusal is told and empties the cell.
bool ControloCelda(ArregloLineas &tabla, int fila, int columna, QString &texto,
                   const QString &articulo, const QString &modo, const QString &titulo);
// The table filled from the first serial on: `cantidad` (at most 40) consecutive numbers of its
// width, left-filled with zeros, each with the date given.
void Genero(ArregloLineas &tabla, const QString &primera, int cantidad, const QString &fecha);
// The serial cells not blank.
int Cuento(const ArregloLineas &tabla);
// Every serial of the table checked for entering stock: the first repeated or already held is
// told by its number; empty when none.
QString SerieRechazada(const ArregloLineas &tabla, const QString &articulo);

} // namespace SeriesCierre

// "Números de Serie": the serials of the product a closing enters, typed in the grid or generated
// from a first one, accepted only when they are as many as the product's quantity.
class FRMCierreOrdenesSeries final : public QDialog
{
    Q_OBJECT

public:
    FRMCierreOrdenesSeries(CierreOrdenes::EntradaSeries &entrada, QWidget *padre = nullptr);
    ~FRMCierreOrdenesSeries() override;

    void Ejecuto();
    void Acepto();
    void Cancelo();
    QWidget *Control(const QString &nombre) const;
    GrillaArreglo *Grilla() const { return m_grilla; }
    const ArregloLineas &Tabla() const { return m_tabla; }

private:
    void consultoSeries();

    CierreOrdenes::EntradaSeries &m_entrada;
    ArregloLineas m_tabla{SeriesCierre::kFilas, SeriesCierre::kColumnas};
    GrillaArreglo *m_grilla;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
