#pragma once

#include "ActualizacionPadrones.h"
#include "CorridaEnLote.h"

#include <QDialog>

class ListasDeArchivos;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTreeView;

// The four windows that apply a published list to the suppliers' withholding flags
// (ActualizacionPadrones): the list file chosen in the drive, folder and file lists (opened on
// the company's folder), "Actualizar &Fecha de Vencimiento" for the regime list, the supplier and
// CUIT in progress with the progress bar; "&Aceptar" asks where the novelties go (the workbook
// preselected) and runs, and "&Cancelar" during a run asks whether to stop it and discard what it
// did.
class FRMActualizacionPadron final : public QDialog
{
    Q_OBJECT
public:
    FRMActualizacionPadron(ActualizacionPadrones::Lista lista, QWidget *padre = nullptr);

    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

private:
    ActualizacionPadrones::Lista m_lista;
    QWidget *PANEL;
    QComboBox *Drive1;
    QTreeView *Dir1;
    QListView *File1;
    ListasDeArchivos *m_listas;
    QCheckBox *CHKFecVto = nullptr;
    QProgressBar *ProgressBar1;
    QLabel *Label1_0;
    QLabel *Label1_1;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
