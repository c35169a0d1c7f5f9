#pragma once

#include "CobroFacturacion.h"

#include <QDialog>

#include <memory>

class ComboMultiColumna;
class EditFecha;
class EditNumero;
class ListaOpciones;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace Campos {
class Tabla;
}

// "Ingrese el medio de Cobro": one cheque or card coupon received in payment of an invoice,
// handed in and back in RenglonCobro; the line is written back only when "&Aceptar" passes
// every check, and the dialog answers accepted. A number left empty is proposed from the value
// code's numbering, taken at once.
class FRMCobranzaMostrador final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMCobranzaMostrador(QWidget *padre = nullptr);
    ~FRMCobranzaMostrador() override;

    void Aceptar();
    // Numbers an empty number field of the line's kind.
    void ActualizaNumeracion(QLineEdit *numero);

    ComboMultiColumna *COMValor() const { return m_valor; }
    ComboMultiColumna *COMBanco(int indice) const { return m_banco[indice]; }
    QLineEdit *TXTNumero(int indice) const { return m_numero[indice]; }
    QLineEdit *TXTTalon() const { return m_talon; }
    QLineEdit *TXTClearing() const { return m_clearing; }
    QLineEdit *TXTCupon() const { return m_cupon; }
    QLineEdit *TXTCuotas() const { return m_cuotas; }
    QLineEdit *TXTNroTarjeta() const { return m_tarjeta; }
    QLineEdit *TXTAutorizacion() const { return m_autorizacion; }
    EditFecha *TXTFecVencimiento(int indice) const { return m_vencimiento[indice]; }
    EditNumero *TXTImporteML() const { return m_local; }
    EditNumero *TXTImporteME() const { return m_extranjero; }
    ListaOpciones *OPTMonedaO() const { return m_moneda; }
    QGroupBox *FRACheque() const;
    QGroupBox *FRATarjeta() const;
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    const CobroFacturacion::CodigoValor *valor() const;
    bool tarjeta() const;
    void cambioValor();

    QList<CobroFacturacion::CodigoValor> m_codigos;
    QString m_sucursal;
    std::unique_ptr<Campos::Tabla> m_campos;
    ComboMultiColumna *m_valor;
    ComboMultiColumna *m_banco[2];
    QLineEdit *m_numero[2];
    QLineEdit *m_talon;
    QLineEdit *m_clearing;
    QLineEdit *m_cupon;
    QLineEdit *m_cuotas;
    QLineEdit *m_tarjeta;
    QLineEdit *m_autorizacion;
    EditFecha *m_vencimiento[2];
    EditNumero *m_local;
    EditNumero *m_extranjero;
    ListaOpciones *m_moneda;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
