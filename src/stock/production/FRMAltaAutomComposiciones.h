#pragma once

#include "CorridaEnLote.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Alta Automática de Composiciones": the compositions of a text file chosen by the user, added
// or replaced as the options say, in one transaction; "&Cancelar" closes the window, or while
// the file is loaded asks to stop it.
class FRMAltaAutomComposiciones final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMAltaAutomComposiciones(QWidget *padre = nullptr);
    ~FRMAltaAutomComposiciones() override;

    void ElijoArchivo();
    void Aceptar();
    void Cancelar();

    QLineEdit *TXTArchivo() const { return m_archivo; }
    QCheckBox *CHKAlta() const { return m_alta; }
    QCheckBox *CHKMod() const { return m_actualizo; }
    QCheckBox *CHKLista() const { return m_lista; }
    QLabel *LBLComposicion() const { return m_enProceso; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    QWidget *m_panel;
    QLineEdit *m_archivo;
    QPushButton *m_elegir;
    QGroupBox *m_opciones;
    QCheckBox *m_alta;
    QCheckBox *m_actualizo;
    QCheckBox *m_lista;
    QLabel *m_enProceso;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    CorridaEnLote m_corrida;
};
