#pragma once

#include "RegistroListado.h"

#include <QDialog>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Listado por pantalla": the screen pages of a listing, browsed with the spin; answers "C"
// (continue) or "FIN" in CodigoConsulta. Font and colours are kept per user.
class FRMPantalla final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMPantalla(QWidget *padre = nullptr);
    ~FRMPantalla() override;

    static void Muestro(QWidget *padre);

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void MuestroHoja(int hoja);
    void Menu(const QPoint &donde);
    void ColorINI(bool leo);
    QString archivoDe(int hoja) const;

    RegistroListado m_listado;
    QPlainTextEdit *TXTPantalla;
    QSpinBox *CSPHojas;
    QLabel *LBLSpin;
    QPushButton *CMDContinuar;
    QPushButton *CMDCancelar;
    bool m_respondida = false;
};
