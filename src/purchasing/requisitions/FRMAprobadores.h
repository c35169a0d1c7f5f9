#pragma once

#include "ClsAprobadores.h"
#include "FilasHijas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QHash>
#include <QWidget>

#include <memory>

class BrowseGrid;
class ComboMultiColumna;
class EditNumero;
class ListaOpciones;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
namespace Campos {
class Tabla;
}

// "Aprobadores": the approvers in a browse grid, and the properties of the one shown, created
// or modified: its rights over requisitions and over purchase sheets, each on its tab with the
// superiors to tell of its approvals. The save and deletion are MantenimientoAprobadores'.
class FRMAprobadores final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMAprobadores(QWidget *padre = nullptr);
    ~FRMAprobadores() override;

    // Runs one action on the approver of the grid's current row: "N" new, "M" modify, "V" view,
    // "E" delete.
    void ProcesoOpcion(const QString &codigo);
    const QString &Modo() const { return m_modo; }
    BrowseGrid *Tabla() const { return m_tabla; }

    EfectoEnter AlEnter(QWidget *control) override;

private:
    void Acepto();
    void Cancelo();
    void PongoDefectos();
    void MuestroDatos();
    void HabilitoTipos();
    void VuelvoALaGrilla();
    void EligoUsuario();
    QWidget *ArmoPropiedades();

    ClsAprobadores m_aprobador;
    FilasHijas m_superiores;
    QString m_modo;
    QString m_bloqueos;
    EstadoGrilla m_estado;
    // The users of the users file: their full name and address, by user name.
    QHash<QString, std::pair<QString, QString>> m_usuarios;
    std::unique_ptr<Campos::Tabla> m_campos;
    QTabWidget *TabDatos;
    BrowseGrid *m_tabla;
    QTabWidget *TabAprobaciones = nullptr;
    ComboMultiColumna *COMUsuario = nullptr;
    QLineEdit *TXTApellido = nullptr;
    QLineEdit *TXTEMail = nullptr;
    EditNumero *TXTMonto = nullptr;
    QCheckBox *CHKRequiere = nullptr;
    ListaOpciones *OPTTipoAprob = nullptr;
    QCheckBox *CHKAvisos = nullptr;
    QTableWidget *Tabla2 = nullptr;
    EditNumero *TXTMontoPAC = nullptr;
    EditNumero *TXTMontoPAC2 = nullptr;
    QCheckBox *CHKRequierePAC = nullptr;
    ListaOpciones *OPTTipoAprobPAC = nullptr;
    QCheckBox *CHKAvisosPAC = nullptr;
    QTableWidget *Tabla3 = nullptr;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
