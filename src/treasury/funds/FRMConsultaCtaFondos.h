#pragma once

#include "RutinasGrilla.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class BrowseGrid;
class QLabel;
class QPushButton;
class QTabWidget;

// "Consulta de Cuentas": the funds accounts with the balances of the one under the cursor and,
// on its second tab, its ledger over the company's period. "SV" in RespuestaConsulta when it
// opens asks for several accounts; anything else for one. The answer goes back in
// RespuestaConsulta: one account, or the accounts chosen one after the other, each padded to 12
// characters; empty when nothing was chosen.
class FRMConsultaCtaFondos final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsultaCtaFondos(QWidget *padre = nullptr);
    ~FRMConsultaCtaFondos() override;

    // The typed form for new callers: the accounts chosen (trimmed; one unless `multiple`),
    // nullopt when none was.
    static std::optional<QStringList> Elijo(QWidget *padre, bool multiple);

    void Elegir();  // a double click or Enter on the accounts or the ledger
    void Aceptar(); // "&Aceptar", mode "SV"
    void Cancelar();
    // Reads the ledger of the current account (once per account).
    void Mayor();

    QTabWidget *SSTab1() const { return m_tabs; }
    BrowseGrid *Cuentas() const { return m_cuentas; }
    BrowseGrid *Saldos() const { return m_saldos; }
    BrowseGrid *Movimientos() const { return m_mayor; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    int LecturasMayor() const { return m_lecturasMayor; }

protected:
    void showEvent(QShowEvent *evento) override;
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString cuentaActual() const;
    void cambioCuenta();
    void abroMovimiento();
    void accionPendiente();

    bool m_multiple = false;
    bool m_elegida = false;
    bool m_mayorLeido = false;
    int m_lecturasMayor = 0;
    QString m_cuentaSaldos;
    EstadoGrilla m_estadoCuentas;
    EstadoGrilla m_estadoSaldos;
    EstadoGrilla m_estadoMayor;
    QTabWidget *m_tabs;
    BrowseGrid *m_cuentas;
    BrowseGrid *m_saldos;
    BrowseGrid *m_mayor;
    QLabel *m_ayuda;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
