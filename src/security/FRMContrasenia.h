#pragma once

#include "Contrasenia.h"
#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <memory>

class ComboMultiColumna;
class QLabel;
class QLineEdit;
class QPushButton;

// The password prompt: asks the password of a user entitled to consent to an operation, or
// lets a user be picked as the start or end of a range. The mode comes in the first text
// parameter (emptied at load), the voucher window that asks in the second; the answer is the
// found flag and, in some modes, the first text parameter.
class FRMContrasenia final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMContrasenia(QWidget *parent = nullptr);
    ~FRMContrasenia() override;

    // Runs the prompt modally; answers Encontrado.
    static bool Muestro(QWidget *parent = nullptr);

    const QString &Modo() const { return m_modo; }

    ComboMultiColumna *COMUsuario() const { return m_usuario; }
    QLineEdit *TXTPassword() const { return m_clave; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    QLabel *Leyenda() const { return m_leyenda; }
    QLabel *EtiquetaUsuario() const { return m_etiquetaUsuario; }
    QLabel *EtiquetaClave() const { return m_etiquetaClave; }

    // Enter in the password box presses "&Aceptar"; elsewhere it moves to the next control.
    EfectoEnter AlEnter(QWidget *control) override;

public Q_SLOTS:
    void reject() override;

private:
    void CargaUsuarios();
    void alElegirUsuario();
    void aceptar();
    const Contrasenia::Entrada *elegida() const;

    QString m_modo;
    Contrasenia::Presentacion m_presentacion;
    QList<Contrasenia::Entrada> m_entradas;
    QLabel *m_leyenda;
    QLabel *m_etiquetaUsuario;
    ComboMultiColumna *m_usuario;
    QLabel *m_etiquetaClave;
    QLineEdit *m_clave;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
