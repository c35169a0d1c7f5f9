#pragma once

#include "RutinasGrilla.h"

#include <QDialog>

#include <memory>

class BrowseGrid;
class PestanasCuentaValores;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RangoDeCodigos;

// "Consulta de Proveedores": the supplier picker of the whole program. The caller may leave a
// function key's action in AccionConsulta; the answer comes back in CodigoConsulta, the code
// chosen (its name in text parameter 0), or empty when the user cancelled. The account vouchers
// of the supplier shown and the values delivered to him are at hand in two more tabs.
class FRMConsultaProveedores final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsultaProveedores(QWidget *padre = nullptr);
    ~FRMConsultaProveedores() override;

    BrowseGrid *Tabla() const { return m_tabla; }
    PestanasCuentaValores &Pestanas() const { return *m_pestanas; }

    // "&Aceptar", a double click or Enter on the list: the current row's supplier.
    void Elijo();
    // The range's "Ac&eptar".
    void AbroRango();

protected:
    void showEvent(QShowEvent *evento) override;
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void AccionInicial();

    EstadoGrilla m_estado;
    QTabWidget *TABDatos;
    BrowseGrid *m_tabla;
    QCheckBox *CHKPedirRangos;
    QGroupBox *FRARango;
    QLineEdit *TXTDHCliente[2];
    std::unique_ptr<RangoDeCodigos> m_rango;
    QPushButton *CMDContinuar;
    PestanasCuentaValores *m_pestanas = nullptr;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_activada = false;
};
