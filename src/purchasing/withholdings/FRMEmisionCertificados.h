#pragma once

#include "CorridaEnLote.h"
#include "EmisionCertificados.h"

#include <QDialog>

#include <array>

class ComboMultiColumna;
class EditFecha;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Emisión Certificados": the withholding certificates of a type printed again from the
// register, with the numbers they were given, through the output options and the listing output.
class FRMEmisionCertificados final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMEmisionCertificados(QWidget *padre = nullptr);

    void Aceptar();
    void Cancelar();
    EmisionCertificados::Pedido Pedido() const;

protected:
    void reject() override;

private:
    void CambioTipo();
    void CambioJurisdiccion();
    bool Controlo();

    QWidget *PANEL;
    std::array<QLineEdit *, 2> TXTCampo{};
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    ComboMultiColumna *COMTipo;
    QSpinBox *SPNNivel;
    QGroupBox *FRARegimen;
    ComboMultiColumna *COMCodRetGan;
    QGroupBox *FRAJurisdiccion;
    ComboMultiColumna *COMJurisdiccion;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
