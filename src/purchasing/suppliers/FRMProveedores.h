#pragma once

#include "ArregloLineas.h"
#include "ClsProveedo.h"
#include "GrabacionProveedor.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <memory>

class BrowseGrid;
class CamposAuxiliares;
class GrillaArreglo;
class MaestroPartes;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Proveedores": the suppliers in a browse grid over a range of numbers (with their balances
// when the user asks for them), and the properties of the one shown, created, copied or
// modified in four tabs, with its tax, withholding and perception data by the company's
// country. The checks and writes are GrabacionProveedor's; this window shows them. A document
// window that wants a quick new supplier sets the property "Tag" to "NUEVO" before showing it:
// the window then starts a new supplier and closes once one is saved.
class FRMProveedores final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMProveedores(QWidget *padre = nullptr);
    ~FRMProveedores() override;

    // Runs one action on the supplier of the grid's current row: "N" new, "C" copy, "M"
    // modify, "V" view, "E" delete, "I" images, "6" renumber, "7" mail, "9" the balances shown
    // or hidden.
    void ProcesoAccion(const QString &accion);
    // The range's "Ac&eptar": the grid opened over the numbers given.
    void Continuo();
    // "&Aceptar": the checks, then the save.
    void Acepto();
    // "Composición Societaria": the partners dialog over the window's list.
    void ComposicionSocietaria();

    const QString &Accion() const;
    bool VerSaldo() const;
    BrowseGrid *Tabla() const { return m_tabla; }
    Campos::Tabla &CamposProveedor() const { return *m_campos; }
    GrabacionProveedor::Datos &DatosProveedor() { return m_datos; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void PreparoPais();
    void LimpioCampos();
    void MuestroProveedor();
    void PasoDatosProveedor();
    void HabilitarCampos();
    // The fields emptied for a new supplier, or only the codes a copy leaves behind, and the
    // record started anew.
    void Nuevo(bool copia);
    // The rules that follow a field's change: the classification, the fiscal kind, the VAT
    // option, a jurisdiction row, the calculation form and the construction box.
    void ReglaClasificacion();
    void ReglaFiscal();
    void ReglaIva();
    void ReglaJurisdiccion(int fila);
    void ReglaFormaCalculo();
    void ReglaConstructoras();
    bool TeclaProvincias(const QKeyEvent &tecla);
    QWidget *Control(const QString &nombre) const;
    QWidget *Campo(const GrabacionProveedor::Foco &foco) const;

    ClsProveedo m_proveedor;
    GrabacionProveedor::Datos m_datos;
    ArregloLineas m_mails;
    QString m_ultimoMostrado;
    QTabWidget *TABDatos;
    BrowseGrid *m_tabla;
    MaestroPartes *m_maestro = nullptr;
    QLineEdit *TXTDHProveedor[2];
    QPushButton *CMDContinuar;
    std::unique_ptr<Campos::Tabla> m_campos;
    GrillaArreglo *TBLMails;
    GrillaArreglo *TBLProvincias;
    CamposAuxiliares *m_auxiliares = nullptr;
    QPushButton *CMDCompSoc;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
