#pragma once

#include "Login.h"
#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <memory>

class ComboMultiColumna;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window: a user of the company's users file or one of the two administrators, and
// the password; it also changes the password when the user must, when it has expired, or when
// the File menu asks for a change.
class FRMLogin final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    // The mode is the File-menu operation in progress, OperacionArchivo (1 opening, 6 new
    // login, 7 change of password). `ultimoUsuario` is the workstation's last user (the caller
    // reads it from the registry), preselected in modes other than 7.
    explicit FRMLogin(const QString &ultimoUsuario, QWidget *parent = nullptr);
    ~FRMLogin() override;

    // Runs the window modally; answers Encontrado (PerfilUsuario then holds the new profile).
    static bool Muestro(const QString &ultimoUsuario, QWidget *parent = nullptr);

    ComboMultiColumna *COMUsuario() const { return m_combo; }
    QLineEdit *TXTPassword1() const { return m_clave; }
    QLineEdit *TXTPassword2() const { return m_confirmacion; }
    QLineEdit *TXTPassword3() const { return m_anterior; }
    QPushButton *CMDAceptar2() const { return m_aceptar; }
    QPushButton *CMDCancelar2() const { return m_cancelar; }
    // Labels 0 (password), 1 (confirmation), 2 (user) and 3 (old password).
    QLabel *Etiqueta(int indice) const;
    const Login &Logica() const { return m_login; }

    // Enter in the password box accepts while no confirmation is asked for; elsewhere it moves
    // to the next control.
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void elijo(int item);
    void muestroCajas();
    void aceptar();
    void enfoco(Login::Foco foco);

    Login m_login;
    ComboMultiColumna *m_combo;
    QLineEdit *m_anterior;
    QLineEdit *m_clave;
    QLineEdit *m_confirmacion;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QLabel *m_etiquetas[4];
};
