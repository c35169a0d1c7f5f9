#pragma once

#include "DeclaracionControles.h"
#include "IntercambioMedio.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

// The codes a means may be given in. A collection takes the value codes of customers' values
// (procedence "C", a kind other than "N", a means-of-payment category other than "2") and the
// customer voucher codes of credit invoices and documents (kinds "FR" and "DC"). A payment takes
// the own value codes (procedence "P", same kind and category rule), the received ones when the
// user may take the portfolio's values, and the supplier voucher codes of kinds "DA" and "FD".
namespace CodigosMedio {

struct Codigo
{
    QString codigo, nombre, familia, tipo, procedencia;
    QString clase;     // the value type, or the voucher kind of a voucher code
    int casilla = 0;   // the numbering slot that suggests its numbers
    QString categoria; // the value's means-of-payment category
};
QList<Codigo> DeCobro();
QList<Codigo> DePago(bool terceros);

} // namespace CodigosMedio

// "Ingrese el medio de Cobro" / "Pago": one means of a receipt or of a payment order (a cheque,
// a document, a card coupon, a credit invoice). The caller hands the means over through
// IntercambioMedio (its side "C" a collection, "P" a payment; CodigoConsulta "N" or "M") and
// reads it back the same way when Encontrado is true. A payment's number is checked against
// the portfolio, the supplier's current account and, for an own cheque, the account's
// chequebooks and the cheques it already issued; a collection's against the values already
// received and the customer's current account, and a receipt's credit invoice is filled from
// the invoices sold on credit.
class FRMOPCarga2 final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMOPCarga2(QWidget *padre = nullptr);
    ~FRMOPCarga2() override;

    void Aceptar();
    void Cancelar();
    void reject() override;

    ComboMultiColumna *COMCodigo() const;
    QLineEdit *TXTSucursal() const;
    QLineEdit *TXTNumero() const;
    QLineEdit *TXTTalon() const;
    EditFecha *TXTVencimiento() const;
    ListaOpciones *OPTMoneda() const;
    ComboMultiColumna *COMBanco() const;
    EditNumero *TXTClearing() const;
    EditNumero *TXTImporteML() const;
    EditNumero *TXTImporteME() const;
    QLineEdit *TXTFirmante() const;
    QLineEdit *TXTCuit() const;
    EditFecha *TXTEmision() const;
    QLineEdit *TXTAutorizacion() const;
    QLineEdit *TXTTarjeta() const;
    QLineEdit *TXTOrden() const;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    const CodigosMedio::Codigo *codigoElegido() const;
    void reglaDelCodigo();
    void dejoImporte(bool local);
    void dejoNumero();
    void dejoTalon();
    void sugieroNumero();
    bool rehuso(const QString &mensaje, QWidget *foco);
    bool controloFechas();
    bool controloValorDocumento(bool lleno);
    bool controloFacturaCredito(const QString &numero, bool lleno);
    bool controloCheque();
    QString moneda() const;
    void muestroMoneda(const QString &moneda);

    std::unique_ptr<Campos::Tabla> m_campos;
    QList<CodigosMedio::Codigo> m_codigos;
    MedioIntercambio m_medio; // as the caller handed it
    bool m_cobro = false;
    // What the last check of the number found: the value's own branch, and the invoice a
    // receipt's credit invoice belongs to.
    QString m_sucursalValor;
    QString m_factura;
    int m_ordenes = 0; // the payee's double clicks
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
