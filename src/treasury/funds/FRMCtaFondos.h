#pragma once

#include "CuentasFondos.h"
#include "DeclaracionControles.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <memory>

class ClsPlanctas;

// "Cuentas": the chart of funds accounts with the balances of the current one; accounts are
// created, copied, modified, deleted and renumbered on the second tab ("N", "C", "M", "E",
// "I"). A window tagged "Nuevo" when it is activated starts a new account at once. The work
// behind it is CuentasFondos'.
class FRMCtaFondos final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMCtaFondos(QWidget *padre = nullptr);
    ~FRMCtaFondos() override;

    // Runs an action by its letter on the account of the current row.
    // The window opened as a child of the main window on a new account, for a window whose
    // account field asks for one (when the user's menu lets him open this window); the asking
    // window is active again after it, with the focus on `foco`.
    static void AbroNueva(QWidget &desde, QWidget *foco);
    void Procesar(const QString &modo);
    void CamposPone();
    void CamposHabilita(bool habilitado);
    void Aceptar();
    void Cancelar();
    // What follows the accounting lookup of CMDLupaC in creation mode ("CWBCTA").
    void LupaCuentaContable();

    QString Modo() const { return m_modo; }
    QTabWidget *SSTab1() const { return m_tabs; }
    BrowseGrid *Cuentas() const { return m_cuentas; }
    BrowseGrid *Saldos() const { return m_saldos; }
    QLineEdit *TXTNumero() const { return m_numero; }
    QLineEdit *TXTNombre() const { return m_nombre; }
    QLineEdit *TXTCtaContable() const { return m_contable; }
    QLineEdit *TXTEquivalencia() const { return m_equivalencia; }
    QLineEdit *TXTCHKCCosto() const { return m_centro; }
    QLineEdit *TXTCHKANegoc() const { return m_area; }
    QLineEdit *TXTDataNet() const { return m_datanet; }
    QLineEdit *TXTLocal() const { return m_local; }
    QLineEdit *TXTExtr() const { return m_extr; }
    ListaOpciones *OPTTipo() const { return m_tipo; }
    ListaOpciones *OPTMoneda() const { return m_moneda; }
    QCheckBox *CHKCtaImput() const { return m_imputable; }
    QCheckBox *CHKCCosto() const { return m_genCentro; }
    QCheckBox *CHKANegoc() const { return m_genArea; }
    QCheckBox *CHKCtaEFE() const { return m_efe; }
    ComboMultiColumna *COMModelo() const { return m_modelo; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    QPushButton *CMDLupaC() const { return m_lupa; }

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString tipo() const;
    void cambioTipo();
    void cambioFila();
    QString numeroActual() const;
    // The fields as the save takes them, and an account shown in them.
    CuentasFondos::Datos datos() const;
    void muestro(const ClsPlanctas &cuenta);
    void vuelvoALaLista();
    void menuDeLaLista();
    bool dejoCampo(QLineEdit *campo);

    QString m_modo = QStringLiteral("N");
    QString m_bloqueos;
    QString m_anterior;
    // The account as shown, which the save tells the user's changes from.
    CuentasFondos::Datos m_mostrados;
    bool m_activada = false;
    CuentasFondos::Saldos m_saldosCuenta;
    EstadoGrilla m_estadoCuentas;
    EstadoGrilla m_estadoSaldos;
    std::unique_ptr<Campos::Tabla> m_campos;
    QTabWidget *m_tabs;
    BrowseGrid *m_cuentas;
    BrowseGrid *m_saldos;
    QLineEdit *m_numero;
    QLineEdit *m_nombre;
    QLineEdit *m_contable;
    QLineEdit *m_equivalencia;
    ListaOpciones *m_tipo;
    ListaOpciones *m_moneda;
    QCheckBox *m_imputable;
    QCheckBox *m_genCentro;
    QLineEdit *m_centro;
    QCheckBox *m_genArea;
    QLineEdit *m_area;
    QCheckBox *m_efe;
    ComboMultiColumna *m_modelo;
    QLineEdit *m_datanet;
    QLineEdit *m_local;
    QLineEdit *m_extr;
    QPushButton *m_lupa;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
