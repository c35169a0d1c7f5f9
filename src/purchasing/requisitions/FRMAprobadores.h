#pragma once

#include "ClsAprobadores.h"
#include "FilasHijas.h"
#include "VentanaMaestro.h"

#include <QHash>

#include <memory>

class ComboMultiColumna;
class EditNumero;
class ListaOpciones;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Aprobadores": the approvers in a browse grid, and the properties of the one shown, created
// or modified: its rights over requisitions and over purchase sheets, each on its tab with the
// superiors to tell of its approvals. The save and deletion are MantenimientoAprobadores'.
class FRMAprobadores final : public VentanaMaestro
{
    Q_OBJECT
public:
    explicit FRMAprobadores(QWidget *padre = nullptr);
    ~FRMAprobadores() override;

    // Runs one action on the approver of the grid's current row: "N" new, "M" modify, "V" view,
    // "E" delete.
    void ProcesoOpcion(const QString &codigo);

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
    // The users of the users file: their full name and address, by user name.
    QHash<QString, std::pair<QString, QString>> m_usuarios;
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
};
