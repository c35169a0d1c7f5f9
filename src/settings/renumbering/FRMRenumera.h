#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "Renumerar": gives an article, customer, supplier or serial number a new code in every table
// that refers to it. The kind comes in ParametroTexto(0), the code in (1), the description (the
// article, for a serial number) in (2); the new code goes back in (3), and Encontrado is true
// only when the renumbering was committed. Any other kind closes the window at once.
class FRMRenumera final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMRenumera(QWidget *padre = nullptr);

    bool TipoValido() const { return !m_etiqueta.isEmpty(); }

protected:
    void showEvent(QShowEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Acepto();

    QString m_tipo;
    QString m_actual;
    QString m_descripcion;
    QString m_etiqueta;
    bool m_enProceso = false;
    QWidget *Panel;
    QLineEdit *TXTNumeracion;
    QLabel *Progreso;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
