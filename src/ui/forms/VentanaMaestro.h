#pragma once

#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class BrowseGrid;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}

// A master window over a browse grid (the sellers', the approvers', the supplier-article
// relation's): the grid's tab ("TabDatos" first, the grid "Tabla") and the properties' tab over
// "&Aceptar" and "&Cancelar", the mode of the action under way, the user's option codes, the
// grid's statement and the properties' fields. FichasMaestro runs the two tabs.
class VentanaMaestro : public QWidget, public VentanaConEnter
{
public:
    ~VentanaMaestro() override;

    const QString &Modo() const { return m_modo; }
    BrowseGrid *Tabla() const { return m_tabla; }

protected:
    VentanaMaestro(const QString &nombre, const QString &titulo, QWidget *padre);

    // The grid's tab captioned `titulo`, then the properties' tab with what `propiedades` builds,
    // over the button row.
    void Dispongo(const QString &titulo, const std::function<QWidget *()> &propiedades);

    QString m_modo;
    QString m_bloqueos;
    EstadoGrilla m_estado;
    std::unique_ptr<Campos::Tabla> m_campos;
    QTabWidget *TabDatos;
    BrowseGrid *m_tabla;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
