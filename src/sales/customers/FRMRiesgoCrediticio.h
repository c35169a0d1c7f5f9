#pragma once

#include "ArregloLineas.h"
#include "PestanasCuentaValores.h"
#include "RiesgoCrediticio.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <array>

class BrowseGrid;
class ComboMultiColumna;
class EditNumero;
class GrillaArreglo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

// "Riesgo Crediticio": a customer's exposure. The customers, the customer's account vouchers and
// the values received from him, each in a browse grid, and the risk table that ages what he owes
// or may owe next to his credit limit and the balance still available (RiesgoCrediticio). It
// only reads the database.
class FRMRiesgoCrediticio final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMRiesgoCrediticio(QWidget *padre = nullptr);
    ~FRMRiesgoCrediticio() override;

    // Shows the window for one customer, on the risk tab; the risk itself is computed when the
    // user asks for it.
    void Mostrar(const QString &cliente);
    // Opens the window (over the main window's area when `desde` lies in it, else as a window
    // of its own) or brings the open one forward, and shows the customer in it.
    static FRMRiesgoCrediticio *AbroPara(QWidget *desde, const QString &cliente);

    // The risk tab's "&Actualizar".
    void ActualizoRiesgo();
    // The risk table to a workbook.
    void EnviarExcel();

    BrowseGrid *Tabla() const { return m_tabla; }
    PestanasCuentaValores &CuentaValores() const { return *m_pestanas; }
    GrillaArreglo *GrillaRiesgo() const { return m_riesgo; }
    QTabWidget *Pestanas() const { return TabDatos; }
    ComboMultiColumna *Moneda() const { return COMMoneda; }
    EditNumero *Cotizacion() const { return TXTCotizacion; }
    QCheckBox *Casilla(int i) const { return CHKRiesgo[std::size_t(i)]; }
    QLabel *Disponible() const { return sivbLB1; }
    QLabel *Texto(int i) const { return LBLTexto[std::size_t(i)]; }
    const RiesgoCrediticio::Tabla &TablaRiesgo() const { return m_tablaRiesgo; }

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void CambioCliente();
    // The risk grid's own menu: the table to a workbook.
    void MenuRiesgo();
    void CambioMoneda();
    void BlanqueaRiesgo();
    void CalcularSaldoDisponible();
    int ModoActual() const;

    QString m_cliente;
    EstadoGrilla m_estado;
    RiesgoCrediticio::Tabla m_tablaRiesgo;
    ArregloLineas m_arreglo;
    double m_saldoML = 0;
    double m_saldoME = 0;
    double m_valoresML = 0;
    double m_valoresME = 0;
    double m_limite = 0;
    QTabWidget *TabDatos;
    BrowseGrid *m_tabla;
    PestanasCuentaValores *m_pestanas = nullptr;
    GrillaArreglo *m_riesgo;
    std::array<QLabel *, 6> LBLTexto{};
    QLabel *sivbLB1;
    ComboMultiColumna *COMMoneda;
    QGroupBox *FRACotizacion;
    EditNumero *TXTCotizacion;
    QPushButton *CMDRiesgo;
    std::array<QCheckBox *, 6> CHKRiesgo{};
    QWidget *m_margenCasillas = nullptr;
    QPushButton *CMDCancelar;
};
