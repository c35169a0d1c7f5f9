#pragma once

#include "RutinasGrilla.h"

#include <QDialog>

class BrowseGrid;
class EditNumero;
class ListaOpciones;
class QLabel;
class QLineEdit;
class QPushButton;

// "Comprobante a Pagar": one voucher of the supplier that a payment order pays, typed by branch
// and number or picked in a browse of the supplier's vouchers with a balance, with the amount
// paid and the part subject to income-tax withholding; all zeros is an amount paid on account.
// It takes and hands back the shared parameters as the vouchers tab fills them (texts 0 to 9,
// 19, 21 and, for the installations that keep a film, 22 the order's film; numbers 0, 1, 5 to 9
// and 20 to 22, and hands back in 10 and 11 the voucher's balances as read on accepting it;
// CodigoConsulta "N" or "M"); Encontrado is true when it was accepted.
class FRMOPCarga1 final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMOPCarga1(QWidget *padre = nullptr);
    ~FRMOPCarga1() override;

    // The voucher typed looked up; false (its data cleared) when it has no balance.
    bool LeoComprobante();
    // The browse's current row taken into the fields.
    void PoneCampos();
    void ProponeImporte();
    void Buscar();
    void OrdenoPorFecha(bool porFecha);
    // The browse's own menu: its one item "Ordenado Por Fecha", ticked while the browse is by
    // date, switches the order.
    void MenuOrden();
    void Aceptar();
    void Cancelar();

    QLineEdit *TXTNumS() const { return m_sucursal; }
    QLineEdit *TXTNum() const { return m_numero; }
    EditNumero *TXTImporte() const { return m_importe; }
    EditNumero *TXTSujeto() const { return m_sujeto; }
    ListaOpciones *OPTMonedaO() const { return m_moneda; }
    BrowseGrid *Tabla1() const { return m_tabla; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void PadNumero();
    // Enter or a double click on a voucher of the browse goes on to its amount.
    void AlImporte();
    void CambioMoneda();
    void RecalculoBase();
    void ArmoConsulta();
    // The voucher's supplier-account row and its voucher taken into the fields.
    void TomoFila(const QString &cabeza, const QString &codCabeza, const QString &moneda,
                  const QString &nroReal, double totalML, double totalME, double saldoML,
                  double saldoME);
    void LimpioComprobante();
    QString Moneda() const;
    bool Barrada(int posicion) const;

    QLineEdit *m_sucursal;
    QLineEdit *m_numero;
    QLabel *m_numeroReal;
    ListaOpciones *m_moneda;
    EditNumero *m_importe;
    EditNumero *m_sujeto;
    QPushButton *m_buscar;
    BrowseGrid *m_tabla;
    EstadoGrilla m_grilla;

    bool m_nueva = true;
    bool m_porFecha = true;
    QString m_opciones;
    QString m_proveedor, m_regimen;
    QString m_codigo, m_descripcion, m_codCabeza, m_nroReal, m_monedaOrigen, m_clase, m_letra;
    double m_totalML = 0, m_totalME = 0, m_gravadoML = 0, m_gravadoME = 0;
    double m_retconspor = 0, m_retcons = 0, m_retconsarq = 0, m_cotizacionComprobante = 0;
    double m_cotizacion = 0, m_saldoOrden = 0, m_minimoNoImponible = 0;
    double m_proporcionIva = 0;
    double m_saldoML = 0, m_saldoME = 0; // the voucher's balances as Accept read them
};
