#pragma once

#include "ClsPlanctas.h"
#include "ListaYDetalle.h"
#include "MovimientoFondos.h"
#include "RenglonFondos.h"
#include "VentanaFondos.h"

#include <QHash>

#include <array>
#include <memory>

class ClsMovfdosi;
class ComboMultiColumna;
class EditNumero;
class ListaOpciones;
class QGroupBox;
class QLineEdit;
namespace Campos {
class Tabla;
}

// "Movimientos de Fondos": fund movements browsed by date range, entered by hand (the header
// first, stored with its marker text; then each line with its value as it is accepted) and
// corrected. The work behind it is MovimientoFondos' (the header) and RenglonFondos' (the
// lines).
class FRMMovimientos final : public VentanaFondos
{
    Q_OBJECT
public:
    explicit FRMMovimientos(QWidget *padre = nullptr);
    ~FRMMovimientos() override;

    // The mode dispatcher of the movement grid: "N" new, "M" modify, and the popup's codes.
    void Procesar(const QString &modo) override;
    void HabilitaGrilla();
    void HabilitaGrillaIN();
    void LimpiaCampos();
    // Header acceptance (&Continuar of the header panel).
    void Continuar();
    // Final acceptance and cancel of the lines panel.
    void Aceptar();
    void CancelarMovimiento();
    // The line side: "N", "M", "E" and the lines popup's "7" (delete all) and "8" (annul).
    void ProcesarRenglon(const QString &tipo);
    void ContinuarRenglon();
    void AceptarRenglon();
    void CancelarRenglon();
    void SeleccionValores();
    void ActualizoSaldos(bool resta, const QString &dh, double local, double extranjero);
    void RecalculoSaldos();
    // The exit checks of the line's account and value code, as leaving the fields runs them.
    bool DejoCuenta();
    bool DejoCodigoValor();
    bool DejoNumeroValor();

    QString ModoRenglon() const { return m_modoRenglon; }
    const MovimientoFondos::Totales &Totales() const { return m_totales; }
    BrowseGrid *TablaI() const { return m_tablaI; }
    BrowseGrid *TablaMas() const { return m_tablaMas; }
    QWidget *Panel1() const { return m_panel1; }
    QWidget *Panel2() const { return m_panel2; }
    QWidget *Panel3() const { return m_panel3; }
    ComboMultiColumna *COMCodigo() const { return m_codigo; }
    QLineEdit *TXTCasa() const { return m_casa; }
    QLineEdit *TXTNumero() const { return m_numero; }
    QLineEdit *TXTLetra() const { return m_letra; }
    ComboMultiColumna *COMCodTex() const { return m_codTex; }
    QLineEdit *TXTTexto() const { return m_texto; }
    QLabel *LBLSaldo(int i) const { return m_saldos.at(std::size_t(i)); }
    QLabel *LBLDebCred(int i) const { return m_debCred.at(std::size_t(i)); }
    QLineEdit *TXTWRng() const { return m_rng; }
    QPushButton *CMDWCont() const { return m_wCont; }
    QLineEdit *TXTWCta() const { return m_cta; }
    QLabel *LBLTexto(int i) const { return m_nombres.at(std::size_t(i)); }
    QLineEdit *TXTWCCosto() const { return m_ccosto; }
    QLineEdit *TXTWANegoc() const { return m_anegoc; }
    ListaOpciones *OPTDH() const { return m_dh; }
    EditNumero *TXTWLocal() const { return m_local; }
    EditNumero *TXTWCotiz() const { return m_cotiz; }
    EditNumero *TXTWExtr() const { return m_extr; }
    QGroupBox *FRMW3() const { return m_comprobante; }
    QGroupBox *FRMW5() const { return m_valores; }
    ComboMultiColumna *COMCodComp() const { return m_codComp; }
    QLineEdit *TXTWSucComp() const { return m_sucComp; }
    QLineEdit *TXTWNroComp() const { return m_nroComp; }
    QLineEdit *TXTWCCA() const { return m_cca; }
    QLineEdit *TXTWNCA() const { return m_nca; }
    QLineEdit *TXTWDCA() const { return m_dca; }
    QLineEdit *TXTWCLCU() const { return m_clcu; }
    EditFecha *TXTWFVto() const { return m_fvto; }
    QLineEdit *TXTWTalon() const { return m_talon; }
    QLineEdit *TXTWAutor() const { return m_autor; }
    ComboMultiColumna *COMWBco() const { return m_banco; }
    QLineEdit *TXTTarjeta() const { return m_tarjeta; }
    QLineEdit *TXTCuit() const { return m_cuit; }
    EditFecha *TXTWFecEmision() const { return m_emision; }
    QLineEdit *TXTWConcepto() const { return m_concepto; }
    QLineEdit *TXTWOrden() const { return m_orden; }
    ComboMultiColumna *COMIEEFE() const { return m_efe; }
    QPushButton *CMDWAcepta() const { return m_wAcepta; }
    QPushButton *CMDWCancela() const { return m_wCancela; }
    QPushButton *CMDWSelVal() const { return m_selVal; }

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void EscapeEnDetalle() override;

private:
    ListaYDetalle::Controles detalle() const
    {
        return {m_tabs, m_informa, m_panel1, m_panel2, m_rAcepta, m_rCancel};
    }
    void armoPestanaLista();
    void armoPestanaMovimiento();
    void armoPestanaRenglon();
    void conecto();
    bool barrada(int posicion) const;
    bool hayFila() const override;
    MovimientoFondos::Clave claveCabecera() const;
    MovimientoFondos::Clave claveFila() const;
    void cambioFila() override;
    void abroRenglones(EstadoGrilla &estado, const MovimientoFondos::Clave &clave);
    void muestroSaldos();
    void vuelvoALaLista();
    void pasoALineas();
    // Renumber, copy or reversal once the new key is whole.
    void continuarOperacion(const MovimientoFondos::Clave &clave);
    void presetEfe(bool nuevo);
    void dejoFecha();
    void proponoNumero();
    void habilitoPorCuenta();
    void muestroRenglon(const ClsMovfdosi &r);
    RenglonFondos::Datos datosRenglon() const;
    void muestroDatos(const RenglonFondos::Datos &d);
    void calculoSelVal();
    void menuLista() override;
    void menuRenglones();
    QString dh() const;
    void enfoco(RenglonFondos::Campo campo);
    // What entering a line field fills in.
    void alEntrar(QObject *objeto);
    QList<QLineEdit *> camposQueRecuerdan() const;
    // The header's text and text code into their fields, remembered as shown; and as the user
    // leaves them.
    void muestroTexto(const MovimientoFondos::Texto &texto);
    MovimientoFondos::Texto textoTipeado() const;

    QString m_numeroPropuesto;
    QString m_numeroValorPropuesto;
    QString m_ultimaSucursal;
    QHash<QObject *, QString> m_ultimos;
    bool m_valorSugerido = false;
    bool m_cargando = false;
    MovimientoFondos::Totales m_totales;
    MovimientoFondos::Codigo m_codigoMov;
    MovimientoFondos::Clave m_origenOperacion;
    // The header's text as shown, which the acceptance tells the user's change from.
    MovimientoFondos::Texto m_textoMostrado;
    RenglonFondos::Leido m_leido;
    ClsPlanctas m_cuenta;
    EstadoGrilla m_estadoTablaI;
    EstadoGrilla m_estadoTablaMas;

    BrowseGrid *m_tablaMas;
    BrowseGrid *m_tablaI;
    QWidget *m_panel1 = nullptr;
    std::unique_ptr<Campos::Tabla> m_cabecera;
    QWidget *m_panel2 = nullptr;
    QWidget *m_panel3 = nullptr;
    ComboMultiColumna *m_codigo = nullptr;
    QLineEdit *m_casa = nullptr;
    QLineEdit *m_numero = nullptr;
    QLineEdit *m_letra = nullptr;
    QPushButton *m_lupa = nullptr;
    ComboMultiColumna *m_codTex = nullptr;
    QLineEdit *m_texto = nullptr;
    std::array<QLabel *, 6> m_saldos{};
    std::array<QLabel *, 4> m_debCred{};
    QLabel *m_lblFecha = nullptr;
    QLabel *m_lblAsiento = nullptr;
    QLineEdit *m_rng = nullptr;
    QPushButton *m_wCont = nullptr;
    QLineEdit *m_cta = nullptr;
    std::array<QLabel *, 3> m_nombres{};
    QLineEdit *m_ccosto = nullptr;
    QLineEdit *m_anegoc = nullptr;
    ListaOpciones *m_dh = nullptr;
    EditNumero *m_local = nullptr;
    EditNumero *m_cotiz = nullptr;
    EditNumero *m_extr = nullptr;
    QGroupBox *m_comprobante = nullptr;
    QGroupBox *m_origen = nullptr;
    QGroupBox *m_valores = nullptr;
    ComboMultiColumna *m_codComp = nullptr;
    QLineEdit *m_codCompEspejo = nullptr;
    QLineEdit *m_sucComp = nullptr;
    QLineEdit *m_nroComp = nullptr;
    QLineEdit *m_cca = nullptr;
    QLineEdit *m_nca = nullptr;
    QLineEdit *m_dca = nullptr;
    QLineEdit *m_clcu = nullptr;
    EditFecha *m_fvto = nullptr;
    QLineEdit *m_talon = nullptr;
    QLineEdit *m_autor = nullptr;
    ComboMultiColumna *m_banco = nullptr;
    QLineEdit *m_tarjeta = nullptr;
    QLineEdit *m_cuit = nullptr;
    EditFecha *m_emision = nullptr;
    QLineEdit *m_concepto = nullptr;
    QLineEdit *m_orden = nullptr;
    ComboMultiColumna *m_efe = nullptr;
    QPushButton *m_wAcepta = nullptr;
    QPushButton *m_wCancela = nullptr;
    QPushButton *m_selVal = nullptr;
};
