/*
 * Builds the frame, tabs and buttons the invoicing windows share and routes their lookups, reads
 * and focus. The panels, the lookups and the confirmation stay null after construction, so the
 * derived window must create them before Control, TablaConsulta, InstaloConfirmacion or Corro is
 * used.
 */
#include "VentanaDeFacturacion.h"

#include "ConsultasCabecera.h"
#include "FRMArtFacCarga.h"
#include "FRMFacturacion.h"
#include "PanelTotales.h"

#include <QFrame>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

// Members are built in the header's declaration order, so m_comprobante and m_salida already exist
// when m_lectura's initialiser is handed them.
VentanaDeFacturacion::VentanaDeFacturacion(QWidget *padre, SesionFacturacion::Servicios servicios)
    : QWidget(padre),
      m_lectura(m_comprobante, SesionFacturacion::ConServicios(std::move(servicios), this,
                                                               m_comprobante, m_salida)),
      PNLCabeza(new QFrame), TBLDatos(new QTabWidget),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    ArtFacCarga = [this](SesionFacturacion::RegistroItem &registro) {
        return FRMArtFacCarga::Muestro(registro, this);
    };
    PNLCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    TBLDatos->setObjectName(QStringLiteral("TBLDatos"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
}

VentanaDeFacturacion::~VentanaDeFacturacion() = default;

// The first table that knows the name wins: a name in both the header and the totals gives the
// header's box.
QWidget *VentanaDeFacturacion::Control(const QString &nombre) const
{
    if (QWidget *c = m_cabeza->Control(nombre))
        return c;
    if (QWidget *c = CamposPropios().Control(nombre))
        return c;
    return m_totales->Tabla().Control(nombre);
}

BrowseGrid *VentanaDeFacturacion::TablaConsulta() const
{
    return m_consultas->Tabla();
}

bool VentanaDeFacturacion::InstaloConfirmacion(
    SesionFacturacion::ServiciosImpresionFactura impresion,
    SesionFacturacion::DialogosConfirmacion dialogos)
{
    // Replacing the object destroys the old one and the held voucher's state with it.
    if (m_confirmacion->Retenido())
        return false;
    m_confirmacion = std::make_unique<SesionFacturacion::ConfirmacionFactura>(
        std::move(impresion), std::move(dialogos), m_comprobante.variante);
    return true;
}

bool VentanaDeFacturacion::Corro(const std::function<bool(SesionFacturacion::Cabecera &)> &lectura)
{
    SesionFacturacion::Cabecera c = Leo();
    const bool paso = lectura(c);
    // Shown even when the read answers false, so its changes to the header still reach the boxes.
    Muestro(c);
    return paso;
}

void VentanaDeFacturacion::Enfoco(const QString &nombre)
{
    QWidget *w = Control(nombre);
    // The tables don't hold every widget; the rest are found by object name.
    EnfocoControl(w != nullptr ? w : findChild<QWidget *>(nombre));
}

SesionFacturacion::ControlesConfirmacion VentanaDeFacturacion::controles()
{
    // Both callbacks capture this window, so the result must not outlive it.
    return SesionFacturacion::ControlesConfirmacion(
        PNLCabeza, TBLDatos, CMDAceptar, CMDCancelar, m_items,
        [this](const QString &foco) { Enfoco(foco); }, [this] { CMDCancelar_Click(); });
}
