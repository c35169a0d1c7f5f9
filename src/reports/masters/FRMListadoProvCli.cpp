#include "FRMListadoProvCli.h"

#include "CamposPartes.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

namespace {

template <class Control> Control *ConNombre(Control *c, const char *nombre)
{
    c->setObjectName(QLatin1String(nombre));
    return c;
}

// The dates' own value for a double click: today.
PeriodoArea Hoy()
{
    PeriodoArea p;
    p.IngresoDesde = p.IngresoHasta = QDate::currentDate();
    return p;
}

} // namespace

FRMListadoProvCli::FRMListadoProvCli(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoProvCli"), QString()),
      OPTTipo(Opciones(m_panel, "OPTTipo", {"Maestro", "Etiquetas"})),
      OPTOrden(Opciones(m_panel, "OPTOrden", {})),
      OPTEstado(Opciones(m_panel, "OPTEstado", {"Habilitado", "Inhabilitado", "Ambos"})),
      OPTEtiquetas(Opciones(m_panel, "OPTEtiquetas", {"88 x 22 mm", "88 x 35 mm"})),
      TXTConstancia(ConNombre(new QLineEdit, "TXTConstancia")),
      TXTDesdeFecha(ConNombre(new EditFecha, "TXTDesdeFecha")),
      TXTHastaFecha(ConNombre(new EditFecha, "TXTHastaFecha")),
      CHKFacServ(ConNombre(new QCheckBox(QStringLiteral("&Fact. Servicios")), "CHKFacServ")),
      TXTFecUtFac(ConNombre(new EditFecha, "TXTFecUtFac")),
      SPNLineas(ConNombre(new QSpinBox, "SPNLineas")),
      m_modo(std::exchange(ParametroFormulario, QString()) == QLatin1String("P")
                 ? QStringLiteral("P")
                 : QStringLiteral("C")),
      m_hoy(Hoy())
{
    for (std::size_t n = 0; n < TXTCampo.size(); ++n)
        TXTCampo[n] = ConNombre(new EditTexto, QStringLiteral("TXTCampo%1").arg(n).toLatin1());
    const auto rango = [this](const QString &titulo, int desde) {
        return MarcoRango(titulo, TXTCampo[std::size_t(desde)], TXTCampo[std::size_t(desde + 1)]);
    };
    const auto marco = [](const char *titulo, std::initializer_list<QWidget *> w) {
        return Campos::MarcoEnFila(QString::fromUtf8(titulo), w);
    };
    m_vendedores = rango(QStringLiteral("Número de Vendedor"), 6);
    auto *fechaServicio = new QWidget;
    {
        auto *l = new QHBoxLayout(fechaServicio);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(
            RutinasGenerales::Rotulo(QStringLiteral("Fecha &Ult. Facturación"), TXTFecUtFac));
        l->addWidget(TXTFecUtFac);
    }
    m_servicios = marco("", {CHKFacServ, fechaServicio});
    auto *enPanel = new QHBoxLayout(m_panel);
    auto *izquierda = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{
             rango(Clientes() ? QStringLiteral("Número de Cliente")
                              : QStringLiteral("Número de Proveedor"),
                   0),
             rango(QStringLiteral("Razón Social"), 2),
             rango(QStringLiteral("Código Agrupamiento"), 4), m_vendedores,
             marco("C&onstancia", {TXTConstancia}),
             MarcoRango(Clientes() ? QStringLiteral("Fecha Ultima Venta")
                                   : QStringLiteral("Fecha Ultima Compra"),
                        TXTDesdeFecha, TXTHastaFecha)})
        izquierda->addWidget(w);
    izquierda->addStretch();
    auto *derecha = new QVBoxLayout;
    for (QWidget *w :
         {marco("&Tipo de Listado", {OPTTipo}), marco("&Ordenado Por", {OPTOrden}),
          marco("&Estado del Cliente", {OPTEstado}), marco("Cantidad de &Líneas", {SPNLineas}),
          marco("&Formato Etiquetas", {OPTEtiquetas}), m_servicios})
        derecha->addWidget(w);
    derecha->addStretch();
    enPanel->addLayout(izquierda);
    enPanel->addLayout(derecha);

    m_ordenes = {QString::fromUtf8("Número"), QString::fromUtf8("Razón Social"),
                 QStringLiteral("Agrupamiento")};
    if (Clientes()) {
        setWindowTitle(QStringLiteral("Listados de Clientes"));
        m_ordenes << QStringLiteral("Vendedor");
    } else {
        setWindowTitle(QStringLiteral("Listados de Proveedores"));
        m_vendedores->setVisible(false);
        OPTEstado->parentWidget()->setVisible(false);
        m_servicios->setVisible(false);
    }
    for (const QString &o : std::as_const(m_ordenes))
        OPTOrden->AddItem(o);
    OPTOrden->setListIndex(0);
    OPTTipo->setListIndex(0);
    OPTEstado->setListIndex(2);
    OPTEtiquetas->setListIndex(ListadoProvCli::FormatoEtiquetas() == QLatin1String("2") ? 1 : 0);
    // Two lines a party; a third one holds the auxiliary fields, when the side has any.
    SPNLineas->setRange(1, ListadoProvCli::LeoDefinicionesAuxiliares(m_modo).empty() ? 2 : 3);
    SPNLineas->setValue(1);

    CamposPartes::Preparo(*this, TXTCampo,
                          Clientes() ? CorridaListado::kClientes : CorridaListado::kProveedores);
    CorridaListado::PreparoPeriodo(*this, *TXTDesdeFecha, *TXTHastaFecha, m_cancelar, m_hoy);
    CorridaListado::PreparoPeriodo(*this, *TXTFecUtFac, *TXTFecUtFac, m_cancelar, m_hoy);
    TXTDesdeFecha->setValor(QDate());
    TXTHastaFecha->setValor(QDate(2050, 12, 31));
    TXTFecUtFac->setValor(QDate::currentDate());
    RutinasGenerales::InicializoFormulario(this);
    CambioTipo();
    connect(OPTTipo, &ListaOpciones::Cambio, this, &FRMListadoProvCli::CambioTipo);
    connect(CHKFacServ, &QCheckBox::toggled, TXTFecUtFac, &QWidget::setEnabled);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoProvCli::Aceptar);
}

void FRMListadoProvCli::CambioTipo()
{
    const bool maestro = OPTTipo->ListIndex() == 0;
    SPNLineas->setEnabled(maestro);
    OPTEtiquetas->setEnabled(!maestro);
    if (maestro)
        CHKFacServ->setChecked(false);
    CHKFacServ->setEnabled(!maestro && Clientes());
    TXTFecUtFac->setEnabled(CHKFacServ->isChecked());
}

ListadoProvCli::Pedido FRMListadoProvCli::Pedido() const
{
    ListadoProvCli::Pedido p;
    p.modo = m_modo;
    p.etiquetas = OPTTipo->ListIndex() == 1;
    static const char *const kOrdenes[] = {"N", "R", "A", "V"};
    const int orden = std::clamp(OPTOrden->ListIndex(), 0, int(m_ordenes.size()) - 1);
    p.orden = QLatin1String(kOrdenes[orden]);
    p.ordenTitulo = m_ordenes.value(orden);
    const auto t = [this](int n) { return TXTCampo[std::size_t(n)]->text(); };
    p.rangos = {t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7)};
    p.constancia = TXTConstancia->text();
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    static const char *const kEstados[] = {"H", "I", "A"};
    p.estado = Clientes() ? QLatin1String(kEstados[std::clamp(OPTEstado->ListIndex(), 0, 2)])
                          : QStringLiteral("A");
    p.servicios = CHKFacServ->isChecked();
    p.facturacion = TXTFecUtFac->Valor();
    p.lineas = SPNLineas->value();
    p.formato = OPTEtiquetas->ListIndex() == 1 ? QStringLiteral("2") : QStringLiteral("1");
    return p;
}

void FRMListadoProvCli::Aceptar()
{
    const ListadoProvCli::Pedido p = Pedido();
    // The lower date may stay empty: parties that never bought are then listed too.
    if (p.desde.isValid() && !RutinasGenerales::ControloRangoFechas(p.desde, p.hasta)) {
        RutinasGenerales::DoyFoco(TXTHastaFecha);
        return;
    }
    if (!CorridaListado::PidoSalida(*this))
        return;
    CorridaListado::Listo(*this, m_corrida,
                          [p](RegistroListado &r, const std::function<bool()> &cancelo) {
                              // The format printed with becomes the next run's default.
                              if (p.etiquetas)
                                  ListadoProvCli::GuardoFormatoEtiquetas(p.formato);
                              ListadoProvCli::Imprimo(r, p, cancelo);
                          });
}
