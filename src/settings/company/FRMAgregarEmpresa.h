#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// Adds a company to the company file: a folder that exists, or a new folder filled from the
// files of a listed company (normally the model) with its database copied whole, without its
// movements, or without its movements and masters.
class FRMAgregarEmpresa final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMAgregarEmpresa(QWidget *padre = nullptr);

private:
    void eligoCarpeta();
    void alElegirOrigen();
    void alElegirOpcion(int opcion);
    void aceptar();

    QLineEdit *TXTNombreEmpresa;
    QLineEdit *TXTRutaAcceso;
    QPushButton *CMDCarpeta;
    QComboBox *COMDirDesde;
    std::array<QRadioButton *, 4> OPTCrear;
    QProgressBar *CSMPorcentaje;
    QLabel *LBLMensaje;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    int m_opcion = 3;
};
