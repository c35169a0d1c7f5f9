#pragma once

#include "ArregloLineas.h"
#include "CargaVale.h"
#include "ClsArticulo.h"
#include "RutinasGeneralesFormularios.h"

#include <QDate>
#include <QDialog>

#include <memory>

class GrillaArreglo;
class QLineEdit;
class QPushButton;
namespace Campos {
class Tabla;
}

// The slip item dialog, "Vales de Movimientos" ("Vales de Transferencias" for a transfer's
// item): the material or composition, deposit, units, packages, dispatch, lot and up to 40
// serials of one item, checked by CargaVale when accepted and handed back in the item given.
// With automatic acceptance it presses "&Aceptar" itself as it shows.
class FRMArtValCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    FRMArtValCarga(CargaVale::Item &item, const QDate &emision, bool automatico,
                   QWidget *padre = nullptr);
    ~FRMArtValCarga() override;

    void Acepto();
    EfectoEnter AlEnter(QWidget *control) override;
    QWidget *Control(const QString &nombre) const;
    GrillaArreglo *Series() const { return m_grilla; }

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The fields opened as the material read says, with the article's units per package.
    void habilitoPorMateria(CargaVale::Materia materia, bool nueva);
    // The item as the fields hold it.
    CargaVale::Item actual() const;
    void bultosAUnidades();
    // Enter in the dispatch or lot: the pair checked, the fields given what the check leaves.
    bool validoDespachoPartida();
    void sugieroDespacho();
    // The lookups of a right click: articles in the material, dispatches in the dispatch and
    // lot, serials in the serial grid.
    void consultoArticulos();
    void consultoDespachos(QLineEdit *campo);
    void consultoSeries();

    CargaVale::Item &m_item;
    QDate m_emision;
    bool m_automatico;
    QString m_opciones;
    ClsArticulo m_articulo;
    double m_unidadesPorBulto = 1;
    bool m_dobleMedida = false;
    ArregloLineas m_series{CargaVale::kFilasSeries, CargaVale::kColumnasSeries};
    GrillaArreglo *m_grilla;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
