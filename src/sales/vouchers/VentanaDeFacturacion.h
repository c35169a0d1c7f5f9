#pragma once

#include "CabeceraFacturacion.h"
#include "ConfirmacionFactura.h"
#include "ImpresionFiscalFactura.h"
#include "PestaniaItems.h"
#include "RegistroListado.h"
#include "RutinasGeneralesFormularios.h"
#include "SesionFacturacion.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <functional>
#include <memory>

class BrowseGrid;
class ConsultasCabecera;
class PanelTotales;
class QPushButton;
class QTabWidget;
namespace SesionFacturacion {
struct ControlesConfirmacion;
} // namespace SesionFacturacion

// What the wholesale and the counter invoicing windows keep and do alike: the voucher's session
// (the voucher, its print's output record, which also holds the fiscal printer's port from the
// copies check of the header on, the fiscal printer's buffers, the header's reading and the
// confirmation), the header panel over the tabs with the items tab and the totals panel, the
// header's lookups, the item dialog every line goes through, and the controls the acceptance
// and the reset set. Each window lays out its own header and the panel between items and
// totals (`CamposPropios`), and reads and shows its header's boxes.
class VentanaDeFacturacion : public QWidget, public VentanaConEnter
{
public:
    ~VentanaDeFacturacion() override;

    const SesionFacturacion::Comprobante &Comprobante() const { return m_comprobante; }
    const SesionFacturacion::CabeceraFacturacion &Cabecera() const { return m_lectura; }
    // A box of the header, of the window's own panel or of the totals.
    QWidget *Control(const QString &nombre) const;
    BrowseGrid *TablaConsulta() const;
    PestaniaItems *Items() const { return m_items; }
    // The print services and the dialogs the acceptance uses instead of the window's own;
    // refused (false) while a voucher is held numbered and not posted.
    bool InstaloConfirmacion(SesionFacturacion::ServiciosImpresionFactura impresion,
                             SesionFacturacion::DialogosConfirmacion dialogos);
    // "&Cancelar" (see each window).
    virtual void CMDCancelar_Click() = 0;

    // The item dialog ("Facturación de Artículos") every line of the items tab goes through:
    // shown modally with the line in the record, it answers whether it was accepted, the
    // record then holding what was entered. FRMArtFacCarga unless replaced.
    std::function<bool(SesionFacturacion::RegistroItem &)> ArtFacCarga;

protected:
    // The services of other subsystems the acceptance asks for; the window gives those it can
    // reach itself unless told others.
    VentanaDeFacturacion(QWidget *padre, SesionFacturacion::Servicios servicios);

    // The header's boxes as values, and back.
    virtual SesionFacturacion::Cabecera Leo() const = 0;
    virtual void Muestro(const SesionFacturacion::Cabecera &c) = 0;
    // The fields of the window's own panel (the wholesale data, the counter's payment).
    virtual const Campos::Tabla &CamposPropios() const = 0;
    // Runs a read of the session over the boxes and shows what it changed.
    bool Corro(const std::function<bool(SesionFacturacion::Cabecera &)> &lectura);
    void Enfoco(const QString &nombre);
    // The controls the acceptance and the reset set.
    SesionFacturacion::ControlesConfirmacion controles();
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }

    SesionFacturacion::Comprobante m_comprobante;
    RegistroListado m_salida;
    // The fiscal printer's buffers, and what the confirmation left open on it for Cancel.
    SesionFacturacion::BuffersFiscales m_fiscal;
    SesionFacturacion::CabeceraFacturacion m_lectura;
    std::unique_ptr<SesionFacturacion::ConfirmacionFactura> m_confirmacion;
    ConsultasCabecera *m_consultas = nullptr;
    QWidget *PNLCabeza;
    QTabWidget *TBLDatos;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    PestaniaItems *m_items = nullptr;
    PanelTotales *m_totales = nullptr;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
