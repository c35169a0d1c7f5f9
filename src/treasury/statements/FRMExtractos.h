#pragma once

#include "ClsExtractc.h"
#include "ClsExtracti.h"
#include "ListaYDetalle.h"
#include "VentanaFondos.h"

#include <array>

class ComboMultiColumna;
class EditNumero;
class ListaOpciones;
class QLineEdit;
class QProgressBar;

// "Extractos": bank statements browsed by date range, entered (the header stored at once with
// its marker text, then its balances), corrected, renumbered, deleted and purged. The statement
// balances when the previous balance less the current one, plus its debit lines and less its
// credit lines, is 0; the difference is kept up to date as the balance fields are typed and as
// each line, keyed on the line tab, is written on its own. Every write is GestionExtractos'.
class FRMExtractos final : public VentanaFondos
{
    Q_OBJECT
public:
    explicit FRMExtractos(QWidget *padre = nullptr);

    // The operation on the statement selected in the list: "N" new, "M" modify, "E" delete,
    // "7" renumber, "8" purge the list's date range; any other code does nothing.
    void Procesar(const QString &modo) override;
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
    // The line operation on the line selected in the lines grid: "N" new, "M" modify, "E"
    // delete, "7" delete the whole statement; any other code does nothing.
    void ProcesarRenglon(const QString &modo);
    // "&Continuar" of the line number: in mode "Automático" the checks and the import of the
    // account's bank download file, the balances it sets shown; else the line's data to type.
    // "&Aceptar" and "&Cancelar" of those data.
    void ContinuarRenglon();
    void AceptarRenglon();
    void CancelarRenglon();

    double Diferencia() const { return m_diferencia; }
    QLabel *LBLSaldo(int i) const { return m_saldo.at(std::size_t(i)); }
    BrowseGrid *TablaI() const { return m_tablaI; }
    QLineEdit *TXTCodigo() const { return m_codigo; }
    QLineEdit *TXTTexto() const { return m_texto; }
    EditNumero *TXTSalAnt() const { return m_salAnt; }
    EditNumero *TXTSalAct() const { return m_salAct; }
    QWidget *Panel1() const { return m_panel1; }
    QWidget *Panel2() const { return m_panel2; }
    QWidget *Panel3() const { return m_panel3; }
    QWidget *Panel4() const { return m_panel4; }
    QLineEdit *TXTWRng() const { return m_wRng; }
    QPushButton *CMDWCont() const { return m_wCont; }
    EditFecha *TXTWFecha() const { return m_wFecha; }
    ComboMultiColumna *COMWCodComp() const { return m_wCodComp; }
    QLineEdit *TXTWCodCont() const { return m_wCodCont; }
    QLineEdit *TXTWNroComp() const { return m_wNroComp; }
    ListaOpciones *OPTWDH() const { return m_wDH; }
    EditNumero *TXTWLocal() const { return m_wLocal; }
    QPushButton *CMDWAcepta() const { return m_wAcepta; }
    QPushButton *CMDWCancela() const { return m_wCancela; }
    ListaOpciones *OPTModo() const { return m_optModo; }
    ListaOpciones *OPTSistema() const { return m_optSistema; }
    QLineEdit *TXTDataNet() const { return m_dataNet; }
    QLineEdit *TXTNewNet() const { return m_newNet; }
    QLineEdit *TXTDataCash() const { return m_dataCash; }
    EditFecha *TXTDatanetD() const { return m_datanetD; }
    EditFecha *TXTDatanetH() const { return m_datanetH; }
    QProgressBar *PGBImportando() const { return m_progreso; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void EscapeEnDetalle() override;

private:
    ListaYDetalle::Controles detalle() const
    {
        return {m_tabs, m_informa, m_panel1, m_panel2, m_rAcepta, m_rCancel};
    }
    void armoPestanaLista();
    void armoPestanaDetalles();
    void armoPestanaRenglon();
    // The code field of the system chosen.
    QLineEdit *codigoDelSistema() const;
    void cambioSistema();
    void conecto();
    bool hayFila() const override;
    QDate fechaFila() const;
    QString cuentaFila() const;
    void cambioFila() override;
    // The lines grid on that statement; an invalid date opens it on none.
    void abroRenglones(const QDate &fecha, const QString &cuenta);
    void muestroCabeza(const ClsExtractc &cabeza);
    void muestroDiferencia();
    // A balance field's value entering (+1) or leaving (-1) the difference.
    void muevoSaldo(double valor, int signo);
    void vuelvoALaLista();
    void menuLista() override;
    void menuRenglones();
    void conectoRenglon();
    void importoRenglones();
    QString rngFila() const;
    // The line as read into its fields, and the fields emptied but for the code and side.
    void MostrarRng();
    void LimpiaCampos();
    // The statement code chosen: its definition, its movement code and side into their fields.
    void aplicoCodigo();
    void proponoRenglon();

    double m_diferencia = 0;
    bool m_ocupado = false;
    // The header as read, which the acceptance writes back with only what changed.
    ClsExtractc m_cabeza;
    // The line being modified or deleted, as read.
    ClsExtracti m_renglon;
    // The statement code chosen: its definition and the significant digits of its numbers.
    QString m_definicion;
    int m_digitos = 0;
    // The last line accepted, whose date, number, code, amount and side the next one proposes.
    struct Defecto
    {
        QDate fecha;
        QString numero, codigo, dh;
        double importe = 0;
    } m_defecto;
    EstadoGrilla m_estadoTablaI;

    BrowseGrid *m_tablaI;
    QWidget *m_panel1 = nullptr;
    QLineEdit *m_codigo = nullptr;
    QPushButton *m_lupa = nullptr;
    QWidget *m_panel2 = nullptr;
    QLineEdit *m_texto = nullptr;
    EditNumero *m_salAnt = nullptr;
    EditNumero *m_salAct = nullptr;
    std::array<QLabel *, 2> m_saldo{};
    QWidget *m_panel4 = nullptr;
    QLineEdit *m_wRng = nullptr;
    QPushButton *m_wCont = nullptr;
    QWidget *m_panel3 = nullptr;
    EditFecha *m_wFecha = nullptr;
    ComboMultiColumna *m_wCodComp = nullptr;
    QLineEdit *m_wCodCont = nullptr;
    QLineEdit *m_wNroComp = nullptr;
    ListaOpciones *m_wDH = nullptr;
    EditNumero *m_wLocal = nullptr;
    QPushButton *m_wAcepta = nullptr;
    QPushButton *m_wCancela = nullptr;
    ListaOpciones *m_optModo = nullptr;
    ListaOpciones *m_optSistema = nullptr;
    QLineEdit *m_dataNet = nullptr;
    QLineEdit *m_newNet = nullptr;
    QLineEdit *m_dataCash = nullptr;
    EditFecha *m_datanetD = nullptr;
    EditFecha *m_datanetH = nullptr;
    QLabel *m_importando = nullptr;
    QProgressBar *m_progreso = nullptr;
    // The latest line date of the statement when the line was started.
    QDate m_ultimaFecha;
};
