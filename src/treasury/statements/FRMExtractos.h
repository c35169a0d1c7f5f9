#pragma once

#include "ClsExtractc.h"
#include "ListaYDetalle.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <array>

class BrowseGrid;
class EditFecha;
class EditNumero;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Extractos": bank statements browsed by date range, entered (the header stored at once with
// its marker text, then its balances), corrected, renumbered, deleted and purged. The statement
// balances when the previous balance less the current one, plus its debit lines and less its
// credit lines, is 0; the difference is kept up to date as the balance fields are typed. Every
// write is GestionExtractos'.
class FRMExtractos final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMExtractos(QWidget *padre = nullptr);

    // The operation on the statement selected in the list: "N" new, "M" modify, "E" delete,
    // "7" renumber, "8" purge the list's date range; any other code does nothing.
    void Procesar(const QString &modo);
    // "&Continuar" of the header key, in "N" and "7".
    void Continuar();
    // "&Aceptar" and "&Cancelar" of the header; both refused while the statement does not
    // balance.
    void Aceptar();
    void CancelarExtracto();
    // The list of statements in the date range.
    void ArmoGrillaExtractos();
    // The lines of the statement in the header fields, and the difference recomputed.
    void CalculoDiferencia();
    // The check of the account field, as leaving it runs it.
    bool DejoCuenta();
    bool DejoFecha();

    QString Modo() const { return m_modo; }
    double Diferencia() const { return m_diferencia; }
    QTabWidget *TABDatos() const { return m_tabs; }
    QLabel *LBLInforma() const { return m_informa; }
    QLabel *LBLSaldo(int i) const { return m_saldo.at(std::size_t(i)); }
    BrowseGrid *Tabla() const { return m_tabla; }
    BrowseGrid *TablaI() const { return m_tablaI; }
    EditFecha *TXTDesde() const { return m_desde; }
    EditFecha *TXTHasta() const { return m_hasta; }
    EditFecha *TXTFecha() const { return m_fecha; }
    QLineEdit *TXTCodigo() const { return m_codigo; }
    QLineEdit *TXTTexto() const { return m_texto; }
    EditNumero *TXTSalAnt() const { return m_salAnt; }
    EditNumero *TXTSalAct() const { return m_salAct; }
    QWidget *Panel1() const { return m_panel1; }
    QWidget *Panel2() const { return m_panel2; }
    QPushButton *CMDContinuar() const { return m_continuar; }
    QPushButton *CMDRAcepta() const { return m_rAcepta; }
    QPushButton *CMDRCancel() const { return m_rCancel; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    ListaYDetalle::Controles detalle() const
    {
        return {m_tabs, m_informa, m_panel1, m_panel2, m_rAcepta, m_rCancel};
    }
    void armoPestanaLista();
    void armoPestanaDetalles();
    void conecto();
    bool hayFila() const;
    QDate fechaFila() const;
    QString cuentaFila() const;
    void cambioFila();
    // The lines grid on that statement; an invalid date opens it on none.
    void abroRenglones(const QDate &fecha, const QString &cuenta);
    void muestroCabeza(const ClsExtractc &cabeza);
    void muestroDiferencia();
    // A balance field's value entering (+1) or leaving (-1) the difference.
    void muevoSaldo(double valor, int signo);
    void vuelvoALaLista();
    void menuLista();
    void cerrar();

    QString m_modo;
    QString m_bloqueos;
    double m_diferencia = 0;
    bool m_activada = false;
    bool m_puedoCerrar = false;
    bool m_ocupado = false;
    // The header as read, which the acceptance writes back with only what changed.
    ClsExtractc m_cabeza;
    EstadoGrilla m_estadoTabla;
    EstadoGrilla m_estadoTablaI;

    QTabWidget *m_tabs;
    QLabel *m_informa;
    BrowseGrid *m_tabla;
    BrowseGrid *m_tablaI;
    EditFecha *m_desde = nullptr;
    EditFecha *m_hasta = nullptr;
    QPushButton *m_cancelar = nullptr;
    QWidget *m_panel1 = nullptr;
    EditFecha *m_fecha = nullptr;
    QLineEdit *m_codigo = nullptr;
    QPushButton *m_lupa = nullptr;
    QPushButton *m_continuar = nullptr;
    QWidget *m_panel2 = nullptr;
    QLineEdit *m_texto = nullptr;
    EditNumero *m_salAnt = nullptr;
    EditNumero *m_salAct = nullptr;
    std::array<QLabel *, 2> m_saldo{};
    QPushButton *m_rAcepta = nullptr;
    QPushButton *m_rCancel = nullptr;
};
