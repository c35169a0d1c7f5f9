#pragma once

#include "ArregloLineas.h"
#include "CobroFacturacion.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>

class ComboMultiColumna;
class EditNumero;
class GrillaArreglo;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Campos {
class Tabla;
}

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
    using DialogoRenglon = std::function<bool(QWidget *)>;
    void setDialogoRenglon(DialogoRenglon dialogo) { m_dialogoRenglon = std::move(dialogo); }

    // A line of the grid: Enter edits the current row (a new line on an empty one), Insert
    // asks a new one, Delete removes the current one.
    void Edito();
    void Nuevo();
    void Elimino();
    // Runs `exec`, but a zero rate is refused before the window shows.
    int exec() override;

    const CobroFacturacion::Totales &Totales() const { return m_totales; }
    QLabel *LabelTit() const { return m_titulo; }
    EditNumero *TXTEfectivoML() const { return m_efectivoML; }
    EditNumero *TXTEfectivoME() const { return m_efectivoME; }
    EditNumero *TXTBonoNac() const { return m_bonoNac; }
    EditNumero *TXTBonoProv() const { return m_bonoProv; }
    ComboMultiColumna *COMMoneda1() const { return m_moneda1; }
    ComboMultiColumna *COMMoneda2() const { return m_moneda2; }
    ComboMultiColumna *COMCodigoRC() const { return m_codigo; }
    GrillaArreglo *TBLCobro() const { return m_grilla; }
    QLineEdit *TXTCompro() const { return m_compro; }
    QLineEdit *TXTCobrado() const { return m_cobrado; }
    QLineEdit *TXTSaldo() const { return m_saldo; }
    QLabel *LBLSaldo() const;
    QPushButton *CMDAceptar() const { return m_aceptar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void acepto();
    void calculo(double local, double extranjero, int signo);
    void tomoCampos();
    void cambioMoneda(int cual);
    void propongo(EditNumero *campo, CobroFacturacion::Campo cual);
    void muestroLineas();
    void editoFila(int fila, bool nueva);
    int filaActual() const;

    CobroFacturacion::Cobro m_cobro;
    CobroFacturacion::Totales m_totales;
    QString m_sucursal;
    QString m_saldoCero;
    QString m_codigoPropuesto;
    QDate m_emision;
    int m_ultima = -1;
    ArregloLineas m_lineas;
    DialogoRenglon m_dialogoRenglon;
    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *m_titulo = nullptr;
    EditNumero *m_efectivoML = nullptr;
    EditNumero *m_efectivoME = nullptr;
    EditNumero *m_bonoNac = nullptr;
    EditNumero *m_bonoProv = nullptr;
    ComboMultiColumna *m_moneda1 = nullptr;
    ComboMultiColumna *m_moneda2 = nullptr;
    ComboMultiColumna *m_codigo = nullptr;
    GrillaArreglo *m_grilla;
    QLineEdit *m_compro = nullptr;
    QLineEdit *m_cobrado = nullptr;
    QLineEdit *m_saldo = nullptr;
    QPushButton *m_aceptar = nullptr;
};
