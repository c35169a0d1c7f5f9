#pragma once

#include "ActualizacionAlicuotasIIBB.h"
#include "CorridaEnLote.h"

#include <QDialog>

class ComboMultiColumna;
class ListasDeArchivos;
class QCheckBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTreeView;

// The four windows of the gross-income registry updates (ActualizacionAlicuotasIIBB): the
// registry file chosen in the drive, folder and file lists, the jurisdiction (customers) or the
// regime of a new slot (suppliers), for the City's perceptions whether a customer the registry
// lacks takes rate 0; the number and name in progress with the bar. "&Aceptar" checks the file,
// asks where the novelties go and for the confirmation, and runs; "&Cancelar" during a run asks
// whether to stop it and discard what it did.
class FRMActualizacionAlicuotasIIBB final : public QDialog
{
    Q_OBJECT
public:
    FRMActualizacionAlicuotasIIBB(ActualizacionAlicuotasIIBB::Miembro miembro,
                                  QWidget *padre = nullptr);

    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

private:
    ActualizacionAlicuotasIIBB::Miembro m_miembro;
    QWidget *PANEL;
    QComboBox *Drive1;
    QTreeView *Dir1;
    QListView *File1;
    ListasDeArchivos *m_listas;
    ComboMultiColumna *m_opcion;
    QCheckBox *CHKActualizarAlicuota = nullptr;
    QProgressBar *ProgressBar1;
    QLabel *Label1_0;
    QLabel *Label1_1;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
