#pragma once

#include "PanelCobro.h"

#include <QDialog>

class QPushButton;

// "Cobranza": the payment of an invoice paid at once: cash in both currencies, two amounts of
// bonds valued at their currencies' rates, and up to nine cheques or card coupons, each through
// the line dialog, left in MatrizCobros. The request comes in the shared parameters: texts 0
// the invoice currency, 1 its branch, 2 the sale condition's setting ("N" the receipt code is
// chosen, "S" the balance goes into local cash), 3 the customer, 4 the letter, 5 the number, 6
// the receipt code proposed; numbers 0 the invoice's rate, 1 its total; ParametroFecha the
// issue date. "&Aceptar" answers text 6 the receipt code, numbers 0 the total collected, 1
// and 2 the cash, 3 and 4 the bonds in local currency, ParametrosEntero[0] the last line used
// (-1: none). Closed any other way (or refused for a zero rate) it answers rejected, and the
// lines it was given are not the invoice's.
class FRMCobranza final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMCobranza(QWidget *padre = nullptr);
    ~FRMCobranza() override;

    // The line dialog, which a test may stand in for: it edits RenglonCobro and answers whether
    // it was accepted.
    void setDialogoRenglon(PanelCobro::DialogoRenglon dialogo)
    {
        m_panel->setDialogoRenglon(std::move(dialogo));
    }

    // A line of the grid: Enter edits the current row (a new line on an empty one), Insert
    // asks a new one, Delete removes the current one.
    void Edito() { m_panel->Edito(); }
    void Nuevo() { m_panel->Nuevo(); }
    void Elimino() { m_panel->Elimino(); }
    // Runs `exec`, but a zero rate is refused before the window shows.
    int exec() override;

    const CobroFacturacion::Totales &Totales() const { return m_panel->Totales(); }
    QLabel *LabelTit() const { return m_titulo; }
    EditNumero *TXTEfectivoML() const { return m_panel->TXTEfectivoML(); }
    EditNumero *TXTEfectivoME() const { return m_panel->TXTEfectivoME(); }
    EditNumero *TXTBonoNac() const { return m_panel->TXTBonoNac(); }
    EditNumero *TXTBonoProv() const { return m_panel->TXTBonoProv(); }
    ComboMultiColumna *COMMoneda1() const { return m_panel->COMMoneda1(); }
    ComboMultiColumna *COMMoneda2() const { return m_panel->COMMoneda2(); }
    ComboMultiColumna *COMCodigoRC() const { return m_panel->COMCodigoRC(); }
    GrillaArreglo *TBLCobro() const { return m_panel->TBLCobro(); }
    QLineEdit *TXTCompro() const { return m_panel->TXTCompro(); }
    QLineEdit *TXTCobrado() const { return m_panel->TXTCobrado(); }
    QLineEdit *TXTSaldo() const { return m_panel->TXTSaldo(); }
    QLabel *LBLSaldo() const { return m_panel->LBLSaldo(); }
    QPushButton *CMDAceptar() const { return m_aceptar; }

private:
    void acepto();

    QString m_saldoCero;
    QString m_codigoPropuesto;
    PanelCobro *m_panel;
    QLabel *m_titulo;
    QPushButton *m_aceptar;
};
