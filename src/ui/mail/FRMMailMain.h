#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "E-Mail": the composer of the main menu. Recipients with the user's remembered addresses,
// subject, text, attachments (a file, the company's base ini without its passwords, the error
// log) and the choice of the mail program's own window.
class FRMMailMain final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMMailMain(QWidget *padre = nullptr);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void CargoEmail();
    void ChooseAttachment();
    void EnvioMail();
    void GraboEmail();

    QComboBox *COMEmail;
    QLineEdit *txtAsunto;
    QPlainTextEdit *txtTexto;
    QLineEdit *txtAdjuntos;
    QCheckBox *chkBaseDatos;
    QCheckBox *chkLog;
    QCheckBox *chkOutlook;
    QPushButton *butEnviar;
    QPushButton *butCancelar;
    QWidget *m_panel;
};
