#pragma once

#include "ConsultaCuentasContables.h"
#include "RutinasGrilla.h"

#include <QDialog>

class BrowseGrid;
class QPushButton;

// The accounting lookup of accounts, cost centres and business areas, modal. The caller leaves
// the kind in CodigoConsulta ("CTA", "CC" or "AN"); the answer comes back there, the code chosen
// padded to 12 characters, or empty when the user cancelled.
class FRMConsultaCtaCC final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsultaCtaCC(QWidget *padre = nullptr);

    BrowseGrid *Tabla() const { return m_tabla; }
    ConsultaCuentasContables::Clase Clase() const { return m_clase; }
    // The name of the list's grid layout and window position.
    const QString &NombreGrilla() const { return m_estado.nombre; }

    // "&Aceptar", a double click or Enter on the list: the current row's code.
    void Elijo();

protected:
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString seccion() const;

    ConsultaCuentasContables::Clase m_clase;
    EstadoGrilla m_estado;
    BrowseGrid *m_tabla;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
