#pragma once

#include "CorridaEnLote.h"
#include "ListasDeArchivos.h"

#include <QDialog>

class ComboMultiColumna;
class EditFecha;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTreeView;

// "Alta Automática de Toma de Inventario": the file of counts (text or workbook) chosen in the
// drive, folder and file lists, the deposit and date every line may be given, how articles are
// named and which counts may be added or updated; "&Aceptar" runs AltaAutomaticaInventario
// (listing the news when asked) and "&Cancelar" during a run asks it to stop.
class FRMAltaAutomInventario final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMAltaAutomInventario(QWidget *padre = nullptr);

    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();
    // The folder whose files the file list shows, and the file chosen in it (empty for none).
    QString Carpeta() const { return m_listas->Carpeta(); }
    QString ArchivoElegido() const { return m_listas->ArchivoElegido(); }

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

private:
    QWidget *Panel;
    QComboBox *Drive1;
    QTreeView *Dir1;
    QListView *File1;
    ListasDeArchivos *m_listas = nullptr;
    ComboMultiColumna *COMDeposito;
    QCheckBox *CHKFecha;
    EditFecha *TXTFechaMov;
    QCheckBox *CHKBarras;
    QCheckBox *CHKAlta;
    QCheckBox *CHKMod;
    QCheckBox *CHKLista;
    QCheckBox *CHKDespacho;
    QLabel *Label1;
    QProgressBar *ProgressBar1;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
