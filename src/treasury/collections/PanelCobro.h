#pragma once

#include "ArregloLineas.h"
#include "CobroFacturacion.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class ComboMultiColumna;
class EditNumero;
class GrillaArreglo;
class QLabel;
class QLineEdit;
namespace Campos {
class Tabla;
}

// The payment of a voucher paid at once, as the wholesale payment dialog and the counter's
// payment tab show it: cash in both currencies (at the counter also an amount settled with a
// credit note), two amounts of bonds valued at their currencies' rates, and up to nine cheques
// or card coupons in the lines handed in, each through the line dialog, with the amount to
// collect, the collected total and the balance or the change ("VUELTO", in red).
class PanelCobro final : public QWidget
{
    Q_OBJECT
public:
    // Where the panel stands: the wholesale payment dialog, or the counter's tab, which shows
    // the box of the amount settled with a credit note.
    enum class Uso { Dialogo, Mostrador };
    // `renglones` the lines the panel edits, which outlive it.
    PanelCobro(RenglonesDeCobro &renglones, Uso uso, QWidget *padre = nullptr);
    ~PanelCobro() override;

    // The line dialog, which a test may stand in for: it edits RenglonCobro and answers whether
    // it was accepted. FRMCobranzaMostrador unless replaced.
    using DialogoRenglon = std::function<bool(QWidget *)>;
    void setDialogoRenglon(DialogoRenglon dialogo) { m_dialogoRenglon = std::move(dialogo); }

    // The voucher the payment is for: its rate, currency and branch, and the issue date the
    // bond currencies are valued on (their combos filled for it).
    void Preparo(double cotizacion, const QString &moneda, const QString &sucursal,
                 const QDate &emision);
    // The amount to collect, in the voucher's currency; the figures follow it.
    void setTotal(double total);
    // Every line, box and figure emptied.
    void Limpio();

    // A line of the grid: Enter edits the current row (a new line on an empty one), Insert
    // asks a new one in the first empty row (a deleted line's included; refused when the nine
    // are in use), Delete removes the current one and leaves its row empty.
    void Edito();
    void Nuevo();
    void Elimino();
    // The figures again, with a line's amounts added (`signo` 1) or taken out (-1).
    void Calculo(double local, double extranjero, int signo);

    const CobroFacturacion::Cobro &Cobro() const { return m_cobro; }
    const CobroFacturacion::Totales &Totales() const { return m_totales; }
    // The last row a line was ever written to; -1 for none.
    int UltimaFila() const { return m_ultima; }
    // The bonds in local currency.
    double BonoNacLocal() const;
    double BonoProvLocal() const;

    Campos::Tabla &Campos() const { return *m_campos; }
    EditNumero *TXTEfectivoML() const { return m_efectivoML; }
    EditNumero *TXTEfectivoME() const { return m_efectivoME; }
    EditNumero *TXTImporteNC() const { return m_importeNC; }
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

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void tomoCampos();
    void cambioMoneda(int cual);
    void propongo(EditNumero *campo, CobroFacturacion::Campo cual);
    void muestroLineas();
    void editoFila(int fila, bool nueva);
    int filaActual() const;

    RenglonesDeCobro &m_renglones;
    Uso m_uso;
    CobroFacturacion::Cobro m_cobro;
    CobroFacturacion::Totales m_totales;
    QString m_sucursal;
    QDate m_emision;
    int m_ultima = -1;
    ArregloLineas m_lineas;
    DialogoRenglon m_dialogoRenglon;
    std::unique_ptr<Campos::Tabla> m_campos;
    EditNumero *m_efectivoML = nullptr;
    EditNumero *m_efectivoME = nullptr;
    EditNumero *m_importeNC = nullptr;
    EditNumero *m_bonoNac = nullptr;
    EditNumero *m_bonoProv = nullptr;
    ComboMultiColumna *m_moneda1 = nullptr;
    ComboMultiColumna *m_moneda2 = nullptr;
    ComboMultiColumna *m_codigo = nullptr;
    GrillaArreglo *m_grilla;
    QLineEdit *m_compro = nullptr;
    QLineEdit *m_cobrado = nullptr;
    QLineEdit *m_saldo = nullptr;
};
