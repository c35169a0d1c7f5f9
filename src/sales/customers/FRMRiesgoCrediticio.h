#pragma once

#include "ArregloLineas.h"
#include "ConsultaClientes.h"
#include "RiesgoCrediticio.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <array>

class BrowseGrid;
class ComboMultiColumna;
class EditFecha;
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

    // The three tabs' "&Actualizar".
    void ActualizoCuenta();
    void ActualizoValores();
    void ActualizoRiesgo();
    // The risk table to a workbook.
    void EnviarExcel();
    // The popups' choices, as the menus apply them.
    void ElijoFiltroCuenta(int item);

    BrowseGrid *Tabla() const { return m_tabla; }
    BrowseGrid *TablaCuenta() const { return m_cuenta; }
    BrowseGrid *TablaValores() const { return m_valores; }
    GrillaArreglo *GrillaRiesgo() const { return m_riesgo; }
    QTabWidget *Pestanas() const { return TabDatos; }
    ComboMultiColumna *Moneda() const { return COMMoneda; }
    EditNumero *Cotizacion() const { return TXTCotizacion; }
    QCheckBox *Casilla(int i) const { return CHKRiesgo[std::size_t(i)]; }
    QLabel *Disponible() const { return sivbLB1; }
    QLabel *Texto(int i) const { return LBLTexto[std::size_t(i)]; }
    const EstadoGrilla &EstadoCuenta() const { return m_estadoCuenta; }
    ConsultaClientes::FiltroValores &FiltroValores() { return m_filtroValores; }
    const RiesgoCrediticio::Tabla &TablaRiesgo() const { return m_tablaRiesgo; }

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CambioCliente();
    void CambioMoneda();
    void BlanqueaRiesgo();
    void CalcularSaldoDisponible();
    void MuestroSaldos(QLabel *local, QLabel *extranjero, const ConsultaClientes::Saldos &s);
    bool FechasValidas(EditFecha *desde, EditFecha *hasta);
    void ReponoFecha(EditFecha *fecha);
    int ModoActual() const;

    QString m_cliente;
    ConsultaClientes::FiltroCuenta m_filtroCuenta;
    ConsultaClientes::FiltroValores m_filtroValores;
    EstadoGrilla m_estado;
    EstadoGrilla m_estadoCuenta;
    EstadoGrilla m_estadoValores;
    RiesgoCrediticio::Tabla m_tablaRiesgo;
    ArregloLineas m_arreglo;
    double m_saldoML = 0;
    double m_saldoME = 0;
    double m_valoresML = 0;
    double m_valoresME = 0;
    double m_limite = 0;
    QTabWidget *TabDatos;
    BrowseGrid *m_tabla;
    BrowseGrid *m_cuenta;
    BrowseGrid *m_valores;
    GrillaArreglo *m_riesgo;
    EditFecha *TXTFechaCuenta[2];
    EditFecha *TXTFechaValores[2];
    QLabel *LBLSaldoML;
    QLabel *LBLSaldoME;
    QLabel *LBLSaldoVML;
    QLabel *LBLSaldoVME;
    std::array<QLabel *, 6> LBLTexto{};
    QLabel *sivbLB1;
    ComboMultiColumna *COMMoneda;
    QGroupBox *FRACotizacion;
    EditNumero *TXTCotizacion;
    QPushButton *CMDRiesgo;
    std::array<QCheckBox *, 6> CHKRiesgo{};
    QPushButton *CMDCancelar;
};
