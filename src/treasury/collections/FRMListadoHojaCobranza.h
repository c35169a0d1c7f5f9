#pragma once

#include "HojaCobranza.h"
#include "TablaDeCampos.h"

#include <QDialog>

#include <memory>

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QCheckBox;
class QLineEdit;
class QPushButton;
class RangoDeCodigos;

// A field of the collection windows: open in every mode, a text one of seven characters (a
// customer's code), in the frame `marco` and on the tab `pestania` when given.
Campos::Campo CampoCobranza(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                            const QString &marco, bool alLado = false,
                            const QString &pestania = {});

// A box of a customer range of the collection windows: a right click opens the customer lookup,
// the box and `tambien` (when given) disabled meanwhile; a code chosen goes into the box and the
// focus moves on, else the focus stays in the box.
void ConsultaClientesAlClicDerecho(QWidget &ventana, QLineEdit *rango, QWidget *tambien = nullptr);

// "Hoja de Cobranza": the collectors' route sheet of a customer, collector and collection date
// range, through the output options to any of the listing's destinations. The work behind it
// is HojaCobranza's.
class FRMListadoHojaCobranza final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMListadoHojaCobranza(QWidget *padre = nullptr);
    ~FRMListadoHojaCobranza() override;

    // The request as the fields hold it.
    HojaCobranza::Pedido Pedido() const;
    void Aceptar();
    void Cancelar();

    QLineEdit *TXTClienteDesde() const { return m_clienteDesde; }
    QLineEdit *TXTClienteHasta() const { return m_clienteHasta; }
    ComboMultiColumna *COMCobradorDesde() const { return m_cobradorDesde; }
    ComboMultiColumna *COMCobradorHasta() const { return m_cobradorHasta; }
    EditFecha *TXTFechaDesde() const { return m_fechaDesde; }
    EditFecha *TXTFechaHasta() const { return m_fechaHasta; }
    ListaOpciones *OPTOrden() const { return m_orden; }
    QCheckBox *CHKListarComprobantes() const { return m_listar; }
    QCheckBox *CHKSaltoCobrador() const { return m_salto; }
    ListaOpciones *OPTCondicion() const { return m_condicion; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

    void reject() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool preguntoCancelar();

    std::unique_ptr<Campos::Tabla> m_campos;
    std::unique_ptr<RangoDeCodigos> m_rango;
    QWidget *m_panel;
    QLineEdit *m_clienteDesde;
    QLineEdit *m_clienteHasta;
    ComboMultiColumna *m_cobradorDesde;
    ComboMultiColumna *m_cobradorHasta;
    EditFecha *m_fechaDesde;
    EditFecha *m_fechaHasta;
    ListaOpciones *m_orden;
    QCheckBox *m_listar;
    QCheckBox *m_salto;
    ListaOpciones *m_condicion;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    bool m_imprimiendo = false;
    bool m_cancelacion = false;
};
