#pragma once

#include "ArregloLineas.h"
#include "CargaVale.h"
#include "ClsArticulo.h"
#include "RutinasGeneralesFormularios.h"

#include <QDate>
#include <QDialog>

#include <memory>

class GrillaArreglo;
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

private:
    // The fields opened as the material read says.
    void habilitoPorMateria(CargaVale::Materia materia, bool nueva);

    CargaVale::Item &m_item;
    QDate m_emision;
    bool m_automatico;
    QString m_opciones;
    ClsArticulo m_articulo;
    ArregloLineas m_series{10, 4};
    GrillaArreglo *m_grilla;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
