#pragma once

#include <QDialog>

class ComboMultiColumna;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The window of the price load from a workbook: the file, the column of each datum (kept per
// workstation), the zero-price option and the run. The load is ActualizacionPlanilla's.
class FRMActualizacionAutomaticaPrecios final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMActualizacionAutomaticaPrecios(QWidget *padre = nullptr);
    ~FRMActualizacionAutomaticaPrecios() override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void Acepto();
    void Cancelo();

    QWidget *m_panel;
    QLineEdit *TXTArchivo;
    ComboMultiColumna *m_columnas[5];
    QCheckBox *CHKPreciosCero;
    QLabel *LBLArticulo;
    QPushButton *CMDExaminar;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_enProceso = false;
    bool m_cancelacion = false;
};
