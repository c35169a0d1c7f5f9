#pragma once

#include <QDialog>

#include <memory>

class ComboMultiColumna;
class EditNumero;
class EditTexto;
class QPushButton;
namespace Campos {
class Tabla;
}

// "Retenciones": one retention suffered of a receipt or a customer voucher. The caller hands
// over the type code, the jurisdiction code, the certificate, the customer's province and the
// regime in ParametrosTexto[0], [1], [2], [3] and [5] and the local amount, the foreign amount
// and the rate in ParametrosNumero[0] to [2]; on acceptance Encontrado is true and
// ParametrosTexto[0] to [5] hold the type code, the jurisdiction code ("00" when none applies),
// the certificate, the type's name, the jurisdiction's name and the regime, and
// ParametrosNumero[0] and [1] the two amounts. Cancelled, Encontrado is false and the slots stay
// as the caller left them.
class FRMRetencionesCarga final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMRetencionesCarga(QWidget *padre = nullptr);
    ~FRMRetencionesCarga() override;

    void Aceptar();
    void Cancelar();

    ComboMultiColumna *COMTipo() const;
    ComboMultiColumna *COMJurisdiccion() const;
    EditTexto *TXTCertificado() const;
    EditTexto *TXTCodRegimen() const;
    EditNumero *TXTImporteML() const;
    EditNumero *TXTImporteME() const;
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    // The jurisdiction only for gross income ("B"), the regime only for income tax and VAT;
    // gross income in Argentina proposes the customer's province.
    void reglaDelTipo();

    std::unique_ptr<Campos::Tabla> m_campos;
    QString m_provincia;
    double m_cotizacion = 0;
    bool m_argentina = true;
    QPushButton *m_aceptar = nullptr;
    QPushButton *m_cancelar = nullptr;
};
