#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Sets the workstation's company-list folder. The company file itself is created the next time
// the company list is opened.
class FRMUbicacion final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMUbicacion(QWidget *parent = nullptr);

    // Runs the form modally; answers Encontrado: a folder was stored.
    static bool Muestro(QWidget *parent = nullptr);

    // Writes the folder to the workstation's settings.
    static void GraboUbicacion(const QString &carpeta);

    QLabel *Explicacion() const { return m_explicacion; }
    QLineEdit *TXTEmpresas() const { return m_carpeta; }
    QPushButton *BotonAceptar() const { return m_aceptar; }
    QPushButton *BotonCancelar() const { return m_cancelar; }
    QPushButton *BotonBuscar() const { return m_buscar; }

public Q_SLOTS:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void aceptar();

    QLabel *m_explicacion;
    QLineEdit *m_carpeta;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QPushButton *m_buscar;
};
