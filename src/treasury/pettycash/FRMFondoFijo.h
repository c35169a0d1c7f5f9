#pragma once

#include "ArregloLineas.h"
#include "ClsMovfdosc.h"
#include "ControlesFondos.h"
#include "LineaFondoFijo.h"
#include "MantenimientoValores.h"
#include "PosteoFondoFijo.h"
#include "VentanaFondos.h"

#include <QHash>

#include <array>
#include <memory>
#include <optional>

class ComboMultiColumna;
class EditNumero;
class GrillaArreglo;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLineEdit;
namespace Campos {
class Tabla;
}

// "Fondo Fijo": the petty-cash renderings listed by date range; one created (its key accepted
// as a provisional header), modified, deleted, renumbered or consulted; its lines keyed one at a
// time on the voucher tab, each with the supplier voucher it pays, its VAT split and the tax
// lines it adds; the whole rendering accepted at once and printed when its code asks. The work
// behind it is FondoFijo's (header steps, lines, posting) and ImpresionFondoFijo's.
class FRMFondoFijo final : public VentanaFondos
{
    Q_OBJECT
public:
    explicit FRMFondoFijo(QWidget *padre = nullptr);
    ~FRMFondoFijo() override;

    // "N" new, "M" modify, "E" delete, "7" renumber, on the current row of the list.
    void Procesar(const QString &modo) override;
    void HabilitaGrilla();
    // "&Continuar" of the key of a new or renumbered rendering.
    void Continuar();
    // "&Aceptar" and "&Cancelar" of the rendering.
    void Aceptar();
    void CancelarRendicion();
    // "N", "M" or "E" on the current row of the lines grid.
    void ProcesarRenglon(const QString &modo);
    void AceptarRenglon();
    void CancelarRenglon();
    // The counterpart account's check, as leaving the field runs it.
    bool DejoCuentaCabeza();

    QString CondCompra() const { return m_condCompra; }
    const FondoFijo::Renglones &Renglones() const { return m_rendicion.renglones; }
    FondoFijo::Totales Totales() const { return FondoFijo::CalculoTotales(m_rendicion.renglones); }

    GrillaArreglo *TablaI() const { return m_tablaI; }
    QWidget *PanelClave() const { return m_panelClave; }
    QWidget *PanelCabeza() const { return m_panelCabeza; }
    ComboMultiColumna *COMCodigo() const { return m_codigo; }
    QLineEdit *TXTCasa() const { return m_casa; }
    QLineEdit *TXTNumero() const { return m_numero; }
    QLineEdit *TXTLetra() const { return m_letra; }
    ComboMultiColumna *COMCodText() const { return m_codText; }
    QLineEdit *TXTTexto() const { return m_texto; }
    QLineEdit *TXTCta() const { return m_cta; }
    QLabel *LBLCta() const { return m_lblCta; }
    QLineEdit *TXTCCosto() const { return m_ccosto; }
    QLineEdit *TXTANegoc() const { return m_anegoc; }
    QGroupBox *FRMValor() const { return m_valor; }
    QLineEdit *TXTCodComp() const { return m_codComp; }
    QLineEdit *TXTSucComp() const { return m_sucComp; }
    QLineEdit *TXTNroComp() const { return m_nroComp; }
    EditFecha *TXTFVto() const { return m_fvto; }
    ComboMultiColumna *COMIEEFE() const { return m_efe; }
    QLabel *LBLSaldo(int i) const { return m_saldo.at(std::size_t(i)); }

    QWidget *PanelLinea() const { return m_panelLinea; }
    QGroupBox *PanelComprobante() const { return m_panelComprobante; }
    QLabel *LBLRng() const { return m_lblRng; }
    QLineEdit *TXTWCta() const { return m_wCta; }
    QLabel *LBLWCta() const { return m_wLblCta; }
    QLineEdit *TXTWCCosto() const { return m_wCCosto; }
    QLineEdit *TXTWANegoc() const { return m_wANegoc; }
    QLineEdit *TXTWConcepto() const { return m_wConcepto; }
    ListaOpciones *OPTWDH() const { return m_wDH; }
    EditNumero *TXTWML(int i) const { return m_wML.at(std::size_t(i)); }
    EditNumero *TXTWME(int i) const { return m_wME.at(std::size_t(i)); }
    EditNumero *TXTWCotiz() const { return m_wCotiz; }
    QCheckBox *CHKWGenera() const { return m_wGenera; }
    QLineEdit *TXTWProveedor() const { return m_wProveedor; }
    QLabel *LBLWRazSocial() const { return m_wLblRazSocial; }
    ComboMultiColumna *COMWCodigo() const { return m_wCodigo; }
    QLineEdit *TXTWLetra() const { return m_wLetra; }
    QLineEdit *TXTWCasa() const { return m_wCasa; }
    QLineEdit *TXTWNumero() const { return m_wNumero; }
    EditFecha *TXTWFecEmision() const { return m_wEmision; }
    QLineEdit *TXTWCAI() const { return m_wCai; }
    EditFecha *TXTWFVtoCAI() const { return m_wVtoCai; }
    ComboMultiColumna *COMWTasas() const { return m_wTasa1; }
    ComboMultiColumna *COMWTasas2() const { return m_wTasa2; }
    QLabel *LBLTotal(int i) const { return m_wTotal.at(std::size_t(i)); }
    QPushButton *CMDWAcepta() const { return m_wAcepta; }
    QPushButton *CMDWCancel() const { return m_wCancel; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void EscapeEnDetalle() override;

private:
    void armoPestanaLista();
    void armoPestanaCabeza();
    void armoPestanaComprobantes();
    void cargoListas();
    void conecto();
    bool hayFila() const override;
    FondoFijo::Clave claveFila() const;
    FondoFijo::Clave claveCabeza() const;
    void cambioFila() override;
    void consulto();
    void cargoRendicion();
    void muestroRenglones();
    void muestroTotales();
    void habilitoCabeza(bool clave, bool resto);
    void vuelvoALaLista();
    void reglaEfe(bool nuevo);
    void dejoFecha();
    void proponoNumero();
    // The value number proposed by its code's counter, and taken when it is left as proposed.
    void proponoNumeroValor();
    void dejoNumeroValor();
    void menuLista() override;
    void menuRenglones();
    int filaRenglon() const;
    // The exchange rate of the rendering's date: the second of the day's rates.
    double cotizacionDelDia() const;
    // The line being keyed, from the fields and into them.
    FondoFijo::Linea lineaTipeada() const;
    void muestroLinea(const FondoFijo::Linea &l);
    void muestroImportes(const FondoFijo::Linea &l);
    void LimpiaCampos();
    void Proveedor99(bool ocasional);
    bool leoProveedor(FondoFijo::Linea &l);
    bool dejoCuentaLinea();
    void dejoImporte(int indice);
    void enfoco(FondoFijo::Campo campo);

    int m_filaModificada = -1;
    QString m_condCompra;
    QString m_numeroPropuesto;
    std::optional<MantenimientoValores::Propuesta> m_valorPropuesto;
    QString m_claveValorPropuesto;
    QString m_proveedorAlEntrar;
    // What each line field held in the last line accepted, which a double click puts back.
    QHash<QObject *, QString> m_repetidos;
    bool m_habilitaIva = true;
    bool m_ocupado = false;
    FondoFijo::Rendicion m_rendicion;
    FondoFijo::Tasas m_tasas;
    FondoFijo::TasasProveedor m_tasasProveedor{};
    FondoFijo::Editados m_editados{};
    FondoFijo::Linea m_lineaLeida;
    RutinasPemrin::CuentaAnalizada m_cuentaCabeza;
    RutinasPemrin::CuentaAnalizada m_cuentaLinea;
    // The header as read, which the acceptance writes over.
    ClsMovfdosc m_cabeza;

    GrillaArreglo *m_tablaI;
    // What the lines grid shows of the line table: its first columns, the amounts as numbers.
    ArregloLineas m_lineasVistas;

    QWidget *m_panelClave = nullptr;
    std::unique_ptr<Campos::Tabla> m_clave;
    ComboMultiColumna *m_codigo = nullptr;
    QLineEdit *m_casa = nullptr;
    QLineEdit *m_numero = nullptr;
    QLineEdit *m_letra = nullptr;
    QWidget *m_panelCabeza = nullptr;
    ComboMultiColumna *m_codText = nullptr;
    QLineEdit *m_texto = nullptr;
    QLineEdit *m_cta = nullptr;
    QLabel *m_lblCta = nullptr;
    QLineEdit *m_ccosto = nullptr;
    QLabel *m_lblCCosto = nullptr;
    QLineEdit *m_anegoc = nullptr;
    QLabel *m_lblANegoc = nullptr;
    QGroupBox *m_valor = nullptr;
    ComboMultiColumna *m_comCodComp = nullptr;
    QLineEdit *m_codComp = nullptr;
    QLineEdit *m_sucComp = nullptr;
    QLineEdit *m_nroComp = nullptr;
    EditFecha *m_fvto = nullptr;
    QLineEdit *m_orden = nullptr;
    ComboMultiColumna *m_efe = nullptr;
    std::array<QLabel *, 2> m_saldo{};

    QWidget *m_pestanaComprobantes = nullptr;
    QWidget *m_panelLinea = nullptr;
    QGroupBox *m_panelComprobante = nullptr;
    QLabel *m_lblRng = nullptr;
    QLabel *m_lblAsiento = nullptr;
    QLabel *m_lblFecha = nullptr;
    std::array<QLabel *, 2> m_wSaldo{};
    QLineEdit *m_wCta = nullptr;
    QLabel *m_wLblCta = nullptr;
    QLineEdit *m_wCCosto = nullptr;
    QLabel *m_wLblCCosto = nullptr;
    QLineEdit *m_wANegoc = nullptr;
    QLabel *m_wLblANegoc = nullptr;
    QLineEdit *m_wConcepto = nullptr;
    ListaOpciones *m_wDH = nullptr;
    std::array<EditNumero *, 9> m_wML{};
    std::array<EditNumero *, 9> m_wME{};
    EditNumero *m_wCotiz = nullptr;
    QCheckBox *m_wGenera = nullptr;
    QLineEdit *m_wProveedor = nullptr;
    QLineEdit *m_wRazSocial = nullptr;
    QLineEdit *m_wCuit = nullptr;
    QLabel *m_wLblRazSocial = nullptr;
    QLabel *m_wLblCuit = nullptr;
    ComboMultiColumna *m_wCodigo = nullptr;
    QLineEdit *m_wLetra = nullptr;
    QLineEdit *m_wCasa = nullptr;
    QLineEdit *m_wNumero = nullptr;
    QLineEdit *m_wReal = nullptr;
    EditFecha *m_wEmision = nullptr;
    ComboMultiColumna *m_wOperacion = nullptr;
    ListaOpciones *m_wMoneda = nullptr;
    QLineEdit *m_wCai = nullptr;
    EditFecha *m_wVtoCai = nullptr;
    ComboMultiColumna *m_wFiscal = nullptr;
    ComboMultiColumna *m_wTasa1 = nullptr;
    ComboMultiColumna *m_wTasa2 = nullptr;
    std::array<QLabel *, 2> m_wTotal{};
    QLineEdit *m_wControl = nullptr;
    QLineEdit *m_wReferencia = nullptr;
    QPushButton *m_wAcepta = nullptr;
    QPushButton *m_wCancel = nullptr;
};
