#pragma once

#include "CorridaEnLote.h"

#include <QDialog>

class ComboMultiColumna;
class EditFecha;
class EditTexto;
class QCheckBox;
class QLabel;
class QPushButton;

// "Alta Automática de Toma de Inventario": the file of counts (text or workbook), the deposit
// and date every line may be given, how articles are named and which counts may be added or
// updated; "&Aceptar" runs AltaAutomaticaInventario (listing the news when asked) and
// "&Cancelar" during a run asks it to stop.
class FRMAltaAutomInventario final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMAltaAutomInventario(QWidget *padre = nullptr);

    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

private:
    QWidget *Panel;
    EditTexto *File1;
    QPushButton *CMDArchivo;
    ComboMultiColumna *COMDeposito;
    QCheckBox *CHKFecha;
    EditFecha *TXTFechaMov;
    QCheckBox *CHKBarras;
    QCheckBox *CHKAlta;
    QCheckBox *CHKMod;
    QCheckBox *CHKLista;
    QCheckBox *CHKDespacho;
    QLabel *Label1;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
