#pragma once

#include "ComprobanteACobrar.h"
#include "DeclaracionControles.h"
#include "RutinasGrilla.h"

#include <QDialog>

#include <memory>

// "Comprobante a Cobrar": one row of a receipt's vouchers, new or changed: the voucher of the
// account it pays (or none, an advance), the amount applied in its currency, the amount without
// taxes of an advance, the rate kept for it and its discount note. The receipt hands the row
// over in ParametrosTexto and ParametrosNumero (CodigoConsulta "N" or "M") and reads it back
// when Encontrado is true. It writes nothing.
class FRMRecCarga1 final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMRecCarga1(QWidget *padre = nullptr);
    ~FRMRecCarga1() override;

    // The voucher typed read; false (its fields cleared) when the account has no such one open.
    bool LeoComprobante();
    void Aceptar();
    void Cancelar();
    // "&Buscar" and "Ce&rrar": the customer's open vouchers shown or hidden.
    void Buscar();
    // The amount that settles the receipt (a double click on the amount).
    void SugieroImporte();
    // The grid ordered by date, or by voucher, as it was not; the grid read again when shown.
    void CambioOrden();
    bool OrdenadoPorFecha() const { return m_porFecha; }

    QLineEdit *TXTNumS() const;
    QLineEdit *TXTNum() const;
    ListaOpciones *OPTMonedaO() const;
    EditNumero *TXTImporte() const;
    EditNumero *TXTImporteSI() const;
    ListaOpciones *OPTNotaCredito() const;
    ComboMultiColumna *COMCodigo() const;
    EditNumero *TXTPorcentaje() const;
    BrowseGrid *Tabla2() const { return m_tabla; }
    QPushButton *CMDBuscar2() const { return m_buscar; }
    double CotizacionGuardada() const { return m_cotizacion; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void done(int resultado) override;

private:
    QString cabeza() const;
    QString moneda() const;
    QString modoNota() const;
    void muestro(const ComprobanteACobrar::Comprobante &c);
    void reglaSinImpuestos();
    void reglaNota();
    void reglaDescuento();
    void cambioMoneda();
    void pongoCampos();
    // The shared grid menu with its one item "Ordenado Por Fecha".
    void menuOrden();

    ComprobanteACobrar::Pedido m_pedido;
    QString m_opciones;
    QString m_codCabeza, m_nroReal, m_monedaOrig;
    double m_saldoML = 0, m_saldoME = 0; // the voucher's balances as read
    double m_cotizacion = 0;
    bool m_porFecha = true;
    EstadoGrilla m_estado;
    std::unique_ptr<Campos::Tabla> m_campos;
    BrowseGrid *m_tabla;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QPushButton *m_buscar;
};
