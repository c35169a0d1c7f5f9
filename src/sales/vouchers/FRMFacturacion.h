#pragma once

#include "SesionFacturacion.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

// "Facturación Mayorista": one sales document at a time for one customer. The header panel
// takes the voucher code, branch, customer, issue date and the documents the voucher follows;
// the tabs below hold the header data. The voucher's state is SesionFacturacion's; the window
// shows it and hands it what is typed.
class FRMFacturacion final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMFacturacion(QWidget *padre = nullptr);
    ~FRMFacturacion() override;

    // Prepares the window for the next voucher; the code, the branch, both dates and the
    // exchange rate stay as they are.
    void LimpioComprobante();

    const SesionFacturacion::Comprobante &Comprobante() const { return m_comprobante; }
    QWidget *Control(const QString &nombre) const;

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    // The code chosen: its suggested branch, its row read and the document boxes it leaves.
    void CambioCodigo();
    void AplicoCajas(const SesionFacturacion::Cajas &cajas);
    SesionFacturacion::Cajas CajasActuales() const;
    void CaptionsDelPais();
    void CaptionsDeLaInstalacion();
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }

    SesionFacturacion::Comprobante m_comprobante;
    QWidget *PNLCabeza;
    QTabWidget *TBLDatos;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    QLabel *LabelX;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
