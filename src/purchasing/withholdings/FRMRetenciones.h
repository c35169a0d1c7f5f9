#pragma once

#include "ClsProveedo.h"
#include "ClsRetencio.h"
#include "DeclaracionControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <memory>

class RangoDeCodigos;
namespace Campos {
class Panel;
}
namespace RutinasGrilla {
class ConsultaRapida;
}

// "Retenciones": the withholdings register by kind and supplier range in a browse grid, and
// the row shown, entered, copied, modified or deleted by hand. The numbering, checks and
// writes are MantenimientoRetenciones'; this window shows them.
class FRMRetenciones final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMRetenciones(QWidget *padre = nullptr);
    ~FRMRetenciones() override;

    // Runs one action on the grid's current row: "N" new, "C" copy, "M" modify, "E" delete,
    // "V" view, "I" images and attachments.
    void ProcesoOpcion(const QString &opcion);
    // "Ac&eptar" of the list: the kind and supplier range chosen.
    void Listo();
    void Acepto();
    void Cancelo();
    const QString &Modo() const { return m_modo; }
    BrowseGrid *Tabla() const { return m_tabla; }
    // The quick supplier lookup under the supplier field, hidden until a name asks for it.
    BrowseGrid *TablaConsulta() const { return m_consulta; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *ArmoLista();
    QWidget *ArmoPropiedades();
    bool LeoProveedor();
    bool LeoIntegrante();
    bool ControlIntegrante(bool piso);
    void LimpioCampos();
    void TomoDatos();
    void MuestroDatos();
    void PreparoTipo();
    void CambioJurisdiccion();
    void HabilitoPaneles(bool cabeza, bool datos);
    void VuelvoALaGrilla();
    bool LeoFilaActual(bool mensaje);
    bool AceptoCabecera();
    bool ControloFecha();
    void ConectoConsultas();
    void EligoFactura();
    // Enter processed in the field, as if the user had pressed it there.
    void ProcesoEnter(QWidget *control);

    ClsRetencio m_retencion;
    ClsProveedo m_proveedor;
    QString m_modo;
    QString m_bloqueos;
    bool m_aceptandoCabecera = false;
    EstadoGrilla m_estado;
    EstadoGrilla m_estadoConsulta;
    QTabWidget *TABDatos;
    BrowseGrid *m_tabla;
    BrowseGrid *m_consulta;
    RutinasGrilla::ConsultaRapida *m_consultaRapida = nullptr;
    std::unique_ptr<RangoDeCodigos> m_rango;
    Campos::Panel *PNLLista = nullptr;
    Campos::Panel *PNLCabeza = nullptr;
    Campos::Panel *PNLDatos = nullptr;
    ComboMultiColumna *COMTipoS = nullptr;
    QLineEdit *TXTDHProveedor[2] = {};
    QPushButton *CMDContinuar = nullptr;
    QLineEdit *TXTProveedor = nullptr;
    QLabel *LBLNombre = nullptr, *LBLDireccion = nullptr, *LBLLocalidad = nullptr;
    ComboMultiColumna *COMTipo = nullptr;
    EditFecha *TXTFechaRetencion = nullptr;
    QLabel *LBLNumeroS = nullptr, *LBLNumero = nullptr;
    ComboMultiColumna *COMCodigoMovimiento = nullptr;
    QLineEdit *TXTOrdenPagoS = nullptr, *TXTOrdenPago = nullptr;
    QLineEdit *TXTCartaS = nullptr, *TXTCarta = nullptr;
    EditFecha *TXTFechaDeposito = nullptr;
    QLineEdit *TXTConcepto = nullptr;
    ComboMultiColumna *COMJurisdiccion = nullptr;
    ComboMultiColumna *COMCodigoRetencion = nullptr;
    EditMoneda *TXTAbonado = nullptr, *TXTSujeto = nullptr, *TXTRetenido = nullptr;
    QGroupBox *FRAComprobante = nullptr;
    ComboMultiColumna *COMCodigoFactura = nullptr;
    QLineEdit *TXTFacturaS = nullptr, *TXTFactura = nullptr;
    QGroupBox *FRAIntegrante = nullptr;
    QLineEdit *TXTIntegrante = nullptr;
    QLabel *LBLIntegrante = nullptr;
    EditNumero *TXTParticipacion = nullptr;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
