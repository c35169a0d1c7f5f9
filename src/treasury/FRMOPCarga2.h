#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class ComboMultiColumna;
class EditFecha;
class EditNumero;
class ListaOpciones;
class QLineEdit;
class QPushButton;
namespace Campos {
class Tabla;
}

// The codes a collection may be received in: the value codes of customers' values (procedence
// "C", a kind, a means-of-payment code other than "2") and the customer voucher codes of credit
// invoices (kinds "FR" and "DC").
namespace MediosCobro {

struct Codigo
{
    QString codigo, nombre, familia, tipo, procedencia;
};
QList<Codigo> CodigosDeCobro();

} // namespace MediosCobro

// "Ingrese el medio de Cobro": one means of payment of a receipt (a cheque, a document, a card
// coupon, a credit invoice). ParametrosTexto[20] "C" makes it a collection; the caller hands
// the line over in ParametrosTexto, ParametrosNumero and FechaDesdeParametro (CodigoConsulta
// "N" or "M") and reads it back when Encontrado is true. The payment side of payment orders is
// not built yet: without "C" nothing can be accepted.
class FRMOPCarga2 final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMOPCarga2(QWidget *padre = nullptr);
    ~FRMOPCarga2() override;

    void Aceptar();
    void Cancelar();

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

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    const MediosCobro::Codigo *codigoElegido() const;
    void reglaDelCodigo();
    void dejoImporte(bool local);

    std::unique_ptr<Campos::Tabla> m_campos;
    QList<MediosCobro::Codigo> m_codigos;
    bool m_cobro = false;
    double m_cotizacion = 0;
    double m_saldo = 0;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
