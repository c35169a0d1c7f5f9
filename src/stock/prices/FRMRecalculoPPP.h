#pragma once

#include "RecalculoPPP.h"

#include <QDialog>

class EditFecha;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The window of the weighted-average cost recalculation: the range of articles, the until-date,
// the progress of the run and its cancellation. The run itself is RecalculoPPP's. Opened as
// "FRMRecalculoPPP", or as "MODRecalculoPPPZorn" for the run with product explosion.
class FRMRecalculoPPP final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMRecalculoPPP(RecalculoPPP::Variante variante, QWidget *padre = nullptr);

    // Starts the run with the parameters on screen, as "&Aceptar" does.
    void Procesar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void Acepto();
    void Cancelo();
    void consultoArticulo(QLineEdit *campo);
    void muestro(const RecalculoPPP::Avance &avance);

    RecalculoPPP::Variante m_variante;
    QWidget *PANEL;
    QLineEdit *TXTDesde;
    QLineEdit *TXTHasta;
    EditFecha *TXTHastaFecha;
    QLabel *LBLArticulo;
    QLabel *LBLDescripcion;
    QLabel *LBLProceso;
    QLabel *LBLMovimiento;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_cancelacion = false;
    bool m_enProceso = false;
};
