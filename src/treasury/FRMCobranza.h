#pragma once

#include <QDialog>

class EditNumero;
class EditTexto;
class QLabel;
class QPushButton;

// "Cobranza": how a sale is paid at invoicing, in cash of either currency. The request comes
// in the shared parameters: texts 0 the origin currency, 1 the branch, 2 the sale's
// zero-balance flag, 3 the customer, 4 the letter, 5 the voucher number, 6 the payment voucher
// code; numbers 0 the exchange rate, 1 the voucher total; ParametroFecha the issue date. Only
// "&Aceptar" answers: text 6 the payment code, numbers 0 the total collected (in local
// currency), 1 and 2 the cash in local and in foreign currency, 3 and 4 the bonds (none here,
// 0), and ParametrosEntero[0] the last row of the values received (-1: none).
class FRMCobranza final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMCobranza(QWidget *padre = nullptr);

    EditTexto *TXTCodigo() const { return m_codigo; }
    EditNumero *TXTEfectivoML() const { return m_efectivoML; }
    EditNumero *TXTEfectivoME() const { return m_efectivoME; }
    QPushButton *CMDAceptar() const { return m_aceptar; }

private:
    void acepto();

    EditTexto *m_codigo;
    EditNumero *m_efectivoML;
    EditNumero *m_efectivoME;
    QLabel *m_total;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    double m_cotizacion = 0;
};
