#include "FRMFacturacionBatch.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "FRMFacturacion.h"
#include "FRMSeleccion.h"
#include "ImpresionBatch.h"
#include "ImpresionFacturaConVentanas.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RangoUsuarios.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kOpciones = QStringLiteral("Opciones");

std::vector<Campos::Campo> camposBatch(std::array<QLabel *, 3> &numeros)
{
    using Campos::Tipo;
    const auto casilla = [](const char *nombre, const char *texto, bool alLado = false) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = QString::fromUtf8(texto),
                             .tipo = Tipo::Casilla,
                             .alLado = alLado,
                             .marco = kOpciones};
    };
    const auto rango = [](const char *desde, const char *hasta, int largo, const char *marco) {
        return std::vector<Campos::Campo>{{.nombre = QLatin1String(desde),
                                           .etiqueta = QStringLiteral("&Desde"),
                                           .largo = largo,
                                           .marco = QString::fromUtf8(marco)},
                                          {.nombre = QLatin1String(hasta),
                                           .etiqueta = QStringLiteral("&Hasta"),
                                           .largo = largo,
                                           .alLado = true,
                                           .marco = QString::fromUtf8(marco)}};
    };
    std::vector<Campos::Campo> c{{.nombre = QStringLiteral("OPTTipo"),
                                  .tipo = Tipo::Opciones,
                                  .letras = QStringLiteral("PR"),
                                  .marco = QStringLiteral("&Tipo de Facturación")},
                                 {.nombre = QStringLiteral("OPTComprobante"),
                                  .tipo = Tipo::Opciones,
                                  .letras = QStringLiteral("ABET"),
                                  .alLado = true,
                                  .marco = QStringLiteral("C&omprobantes")}};
    for (auto &&parte : {rango("TXTCampo0", "TXTCampo1", 7, "Cliente"),
                         rango("TXTCampo2", "TXTCampo3", 12, "Número")}) {
        c.insert(c.end(), parte.begin(), parte.end());
        c[c.size() - 2].alLado = true;
    }
    const std::vector<Campos::Campo> resto{
        {.nombre = QStringLiteral("CMDSeleccion"),
         .etiqueta = QStringLiteral("Selección &Múltiple"),
         .tipo = Tipo::Boton},
        {.nombre = QStringLiteral("COMOrden"),
         .tipo = Tipo::Combo,
         .marco = QStringLiteral("Orden de &Facturación")},
        {.nombre = QStringLiteral("COMSucursal"),
         .tipo = Tipo::Combo,
         .alLado = true,
         .marco = QStringLiteral("&Sucursal")},
        {.nombre = QStringLiteral("LBLNumeros"),
         .tipo = Tipo::Propio,
         .alLado = true,
         .marco = QStringLiteral("Números Iniciales"),
         .crear =
             [&numeros] {
                 auto *panel = new QWidget;
                 auto *filas = new QVBoxLayout(panel);
                 filas->setContentsMargins(0, 0, 0, 0);
                 for (std::size_t i = 0; i < numeros.size(); ++i) {
                     numeros[i] = new QLabel;
                     numeros[i]->setObjectName(QStringLiteral("LBLNroInicial%1").arg(i));
                     filas->addWidget(numeros[i]);
                 }
                 return panel;
             }},
        casilla("CHKConfirmaNumero",
                "Confirmar &Numeración preimpresa por cada comprobante impreso"),
        casilla("CHKAcumular", "Ac&umular Pedidos"),
        casilla("CHKImprimirNrosFacturados", "&Imprimir los Números de Pedidos Facturados", true),
        casilla("CHKAcumularArticulos", "Ac&umular Artículos"),
        casilla("CHKCodigoPedido", "&Usar Código de Pedido", true),
        {.nombre = QStringLiteral("TXTFecEmision"),
         .tipo = Tipo::Fecha,
         .marco = QStringLiteral("&Fecha de Emisión")},
        {.nombre = QStringLiteral("TXTFecVencimiento"),
         .etiqueta = QStringLiteral("Vencimiento Facturas"),
         .tipo = Tipo::Fecha,
         .alLado = true,
         .marco = QStringLiteral("&Fecha de Emisión")}};
    c.insert(c.end(), resto.begin(), resto.end());
    return c;
}

bool esInstalacion(const char *codigo)
{
    return DatosGenerales.NMOD == QLatin1String(codigo);
}

} // namespace

FRMFacturacionBatch::FRMFacturacionBatch(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMFacturacionBatch"),
                     SesionFacturacion::Titulo(SesionFacturacion::Variante::Batch),
                     QStringLiteral("PANEL")),
      LBLNroInicial{}
{
    m_campos = std::make_unique<Campos::Tabla>(m_panel, camposBatch(LBLNroInicial));
    Campos::Tabla &c = *m_campos;
    c.Habilito(Campos::Nuevo);
    Disposicion(c.Disposicion());

    auto *tipo = c.Control<ListaOpciones>(QStringLiteral("OPTTipo"));
    for (const char *t : {"Contra Pedidos", "Contra Remitos"})
        tipo->AddItem(QLatin1String(t));
    auto *letras = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    for (const char *t : {"Comprobantes A o C", "Comprobantes B", "Comprobantes E", "Todos"})
        letras->AddItem(QLatin1String(t));
    letras->setListIndex(3);
    auto *emision = c.Control<EditFecha>(QStringLiteral("TXTFecEmision"));
    emision->setValor(DatosGenerales.FechaTrabajo);
    RutinasGenerales::PreparoFecha(*this, *emision, m_cancelar, Dialogos::Icono::Exclamacion,
                                   [] { return DatosGenerales.FechaTrabajo; });
    auto *vencimiento = c.Control<EditFecha>(QStringLiteral("TXTFecVencimiento"));
    RutinasGenerales::PreparoFecha(*this, *vencimiento, m_cancelar, Dialogos::Icono::Exclamacion);
    if (esInstalacion("PEPI"))
        vencimiento->setValor(QDate::currentDate().addDays(20));
    else
        c.Oculto(QStringLiteral("TXTFecVencimiento"));

    auto *sucursal = c.Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    const bool electronica = DatosGenerales.HabilitarFE == QLatin1String("S");
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20,
                                    electronica ? QStringLiteral("NFEX") : QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    sucursal->setValor(electronica ? DatosGenerales.SucursalFE : DatosGenerales.Sucursal);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));

    auto *orden = c.Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    orden->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    orden->setColumnasVisibles(1);
    tipo->setListIndex(esInstalacion("GISP") ? 1 : 0);
    CambioTipo();
    auto *acumular = c.Control<QCheckBox>(QStringLiteral("CHKAcumular"));
    auto *articulos = c.Control<QCheckBox>(QStringLiteral("CHKAcumularArticulos"));
    auto *codigo = c.Control<QCheckBox>(QStringLiteral("CHKCodigoPedido"));
    articulos->setChecked(true);
    if (esInstalacion("GISP")) {
        acumular->setChecked(true);
        articulos->setChecked(false);
    } else if (esInstalacion("LURV")) {
        acumular->setChecked(true);
    } else if (esInstalacion("MEBF") || esInstalacion("PEPI")) {
        articulos->setChecked(false);
        codigo->setChecked(true);
    } else if (esInstalacion("DOZE")) {
        acumular->setChecked(false);
        articulos->setChecked(false);
        codigo->setChecked(true);
    }
    CambioSucursal();
    RutinasGenerales::InicializoFormulario(this);

    connect(tipo, &ListaOpciones::Cambio, this, [this] { CambioTipo(); });
    connect(sucursal, &QComboBox::currentIndexChanged, this, [this] { CambioSucursal(); });
    connect(acumular, &QCheckBox::toggled, this, [this](bool marcada) {
        Campos().Control(QStringLiteral("CHKImprimirNrosFacturados"))->setEnabled(marcada);
    });
    for (const char *nombre : {"TXTCampo0", "TXTCampo1", "TXTCampo2", "TXTCampo3"})
        connect(c.Control<EditTexto>(QLatin1String(nombre)), &QLineEdit::textChanged, this,
                [this] { OlvidoSeleccion(); });
    CorridaListado::PreparoCodigos(*this, *c.Control<EditTexto>(QStringLiteral("TXTCampo0")),
                                   *c.Control<EditTexto>(QStringLiteral("TXTCampo1")),
                                   {QStringLiteral("C"), QStringLiteral("FRMConsulta")}, true);
    CorridaListado::CopioDesde(*this, *c.Control<EditTexto>(QStringLiteral("TXTCampo2")),
                               *c.Control<EditTexto>(QStringLiteral("TXTCampo3")));
    connect(c.Control<QPushButton>(QStringLiteral("CMDSeleccion")), &QPushButton::clicked, this,
            &FRMFacturacionBatch::Seleccion);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMFacturacionBatch::Acepto);

    m_servicios.impresion =
        ImpresionBatch::Servicios(SesionFacturacion::ServiciosImpresionConVentanas());
    m_servicios.dialogos.PidoCobro = [this](SesionFacturacion::DatosPosteo &d) {
        return SesionFacturacion::PidoCobroConVentana(this, d);
    };
}

FRMFacturacionBatch::~FRMFacturacionBatch() = default;

void FRMFacturacionBatch::OlvidoSeleccion()
{
    m_seleccion.clear();
    m_incluye.clear();
}

void FRMFacturacionBatch::CambioTipo()
{
    OlvidoSeleccion();
    Campos::Tabla &c = *m_campos;
    const bool pedidos = c.Letra(QStringLiteral("OPTTipo")) == QLatin1String("P");
    auto *codigo = c.Control<QCheckBox>(QStringLiteral("CHKCodigoPedido"));
    codigo->setChecked(false);
    codigo->setEnabled(pedidos);
    auto *orden = c.Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    orden->clear();
    for (const char *item : {"Número de Cliente;C", "Razón Social;R", "Dirección;D", "Localidad;L",
                             "Provincia;P", "Agrupamiento;A", "Vendedor;V", "Cobrador;B"})
        orden->AddItem(QString::fromUtf8(item));
    orden->AddItem(pedidos ? QStringLiteral("Vendedor del Pedido;N")
                           : QStringLiteral("Vendedor del Remito;N"));
    const bool relv = esInstalacion("RELV");
    if (relv)
        orden->AddItem(QStringLiteral("Auxiliar 3 de Clientes;3"));
    orden->setValor(relv ? QStringLiteral("3") : QStringLiteral("C"));
    const QString documentos = pedidos ? QStringLiteral("Pedidos") : QStringLiteral("Remitos");
    c.Control<QCheckBox>(QStringLiteral("CHKAcumular"))
        ->setText(QStringLiteral("Ac&umular ") + documentos);
    c.Control<QCheckBox>(QStringLiteral("CHKImprimirNrosFacturados"))
        ->setText(QStringLiteral("&Imprimir los Números de ") + documentos +
                  QStringLiteral(" Facturados"));
}

void FRMFacturacionBatch::CambioSucursal()
{
    Campos::Tabla &c = *m_campos;
    const QString sucursal = c.Valor(QStringLiteral("COMSucursal")).toString();
    const QStringList numeros = RutinasDorsel::MuestroProximosNumeros(sucursal);
    for (std::size_t i = 0; i < LBLNroInicial.size(); ++i)
        LBLNroInicial[i]->setText(numeros.value(int(i)));
    auto *acumular = c.Control<QCheckBox>(QStringLiteral("CHKAcumular"));
    auto *confirma = c.Control<QCheckBox>(QStringLiteral("CHKConfirmaNumero"));
    if (RutinasDorsel::VerificoSucursalElectronica(sucursal, QStringLiteral("A"))) {
        if (DatosGenerales.UsarWS != QLatin1String("S")) {
            acumular->setChecked(false);
            acumular->setEnabled(false);
        }
        confirma->setChecked(false);
        confirma->setEnabled(false);
    } else {
        acumular->setEnabled(true);
        confirma->setEnabled(DatosGenerales.VariosPre == QLatin1String("N"));
    }
    c.Control(QStringLiteral("CHKImprimirNrosFacturados"))->setEnabled(acumular->isChecked());
}

FacturacionBatch::Opciones FRMFacturacionBatch::Opciones() const
{
    const Campos::Tabla &c = *m_campos;
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    const auto marcada = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toBool();
    };
    FacturacionBatch::Opciones o;
    o.tipo = c.Letra(QStringLiteral("OPTTipo"));
    o.clienteDesde = texto("TXTCampo0");
    o.clienteHasta = texto("TXTCampo1");
    o.numeroDesde = texto("TXTCampo2");
    o.numeroHasta = texto("TXTCampo3");
    o.seleccion = m_seleccion;
    o.incluye = m_incluye.isEmpty() ? QStringLiteral("S") : m_incluye;
    o.orden = texto("COMOrden");
    o.letras = c.Letra(QStringLiteral("OPTComprobante"));
    o.sucursal = texto("COMSucursal");
    o.acumular = marcada("CHKAcumular");
    o.imprimirNumeros = o.acumular && marcada("CHKImprimirNrosFacturados");
    o.acumularArticulos = marcada("CHKAcumularArticulos");
    o.codigoPedido = o.tipo == QLatin1String("P") && marcada("CHKCodigoPedido");
    o.confirmaNumero = marcada("CHKConfirmaNumero");
    o.emision = c.Valor(QStringLiteral("TXTFecEmision")).toDate();
    o.vencimiento = c.Valor(QStringLiteral("TXTFecVencimiento")).toDate();
    return o;
}

void FRMFacturacionBatch::Seleccion()
{
    using RutinasGenerales::ParametrosTexto;
    const FacturacionBatch::Opciones o = Opciones();
    RutinasGenerales::LimpioParametros();
    ParametrosTexto[0] = o.tipo;
    ParametrosTexto[1] = o.clienteDesde;
    ParametrosTexto[2] = o.clienteHasta;
    ParametrosTexto[3] = o.numeroDesde;
    ParametrosTexto[4] = o.numeroHasta;
    CodigoConsulta.clear();
    SubtipoConsulta.clear();
    {
        FRMSeleccion seleccion(this);
        seleccion.exec();
    }
    m_seleccion = CodigoConsulta;
    m_incluye = SubtipoConsulta;
    CodigoConsulta.clear();
    SubtipoConsulta.clear();
    RutinasGenerales::LimpioParametros();
    Campos().Control(QStringLiteral("CMDSeleccion"))->setFocus();
}

void FRMFacturacionBatch::Acepto()
{
    Campos::Tabla &c = *m_campos;
    FacturacionBatch::Opciones o = Opciones();
    if (o.sucursal.trimmed().isEmpty()) {
        c.Control(QStringLiteral("COMSucursal"))->setFocus();
        return;
    }
    if (!o.emision.isValid() ||
        !RutinasDorsel::ControloFechaEmision(o.emision, true, false, false, true, true)) {
        c.Control(QStringLiteral("TXTFecEmision"))->setFocus();
        return;
    }
    if (RutinasDorsel::ControloVencimientoCAI(o.sucursal, o.emision, DatosGenerales.PAIS) == 7) {
        m_aceptar->setFocus();
        return;
    }
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("NANS") &&
        !PidoRangoUsuarios(this, o.usuarioDesde, o.usuarioHasta))
        return;
    m_corrida.Corro([this, &o](const std::function<bool()> &cancelacionPedida) {
        FacturacionBatch::Servicios servicios = m_servicios;
        servicios.cancelacionPedida = cancelacionPedida;
        FacturacionBatch::ProcesoBatch(o, servicios);
    });
    OlvidoSeleccion();
    CambioSucursal();
}
