#include "FRMNCNDSaldosImpPro.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "RangoProveedores.h"
#include "RegistroListado.h"
#include "RestriccionesUsuarios.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kProveedoresSaldos = QStringLiteral("Número de Proveedor");
const QString kCodigosSaldos = QStringLiteral("Códigos de Movimiento");
const QString kOpcionesSaldos = QStringLiteral("Opciones");

} // namespace

FRMNCNDSaldosImpPro::FRMNCNDSaldosImpPro(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), LABEL3(new QLabel), LABEL2(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(Panel, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMNCNDSaldosImpPro"));
    setWindowTitle(NotasSaldosImpagos::kTitulo);
    Panel->setObjectName(QStringLiteral("Panel"));
    LABEL3->setObjectName(QStringLiteral("LABEL3"));
    LABEL2->setObjectName(QStringLiteral("LABEL2"));
    using Campos::Tipo;
    m_campos = std::make_unique<Campos::Tabla>(
        Panel, std::vector<Campos::Campo>{
                   {.nombre = QStringLiteral("TXTCliente0"),
                    .etiqueta = QStringLiteral("&Desde"),
                    .largo = 20,
                    .marco = kProveedoresSaldos},
                   {.nombre = QStringLiteral("TXTCliente1"),
                    .etiqueta = QStringLiteral("&Hasta"),
                    .largo = 20,
                    .alLado = true,
                    .marco = kProveedoresSaldos},
                   {.nombre = QStringLiteral("OPTComprobante"),
                    .etiqueta = QStringLiteral("&Diferencia de Cambio"),
                    .tipo = Tipo::Opciones,
                    .letras = QStringLiteral("12")},
                   {.nombre = QStringLiteral("COMCodigo0"),
                    .etiqueta = QStringLiteral("&Nota Crédito"),
                    .tipo = Tipo::Combo,
                    .marco = kCodigosSaldos},
                   {.nombre = QStringLiteral("COMCodigo1"),
                    .etiqueta = QStringLiteral("Nota &Débito"),
                    .tipo = Tipo::Combo,
                    .marco = kCodigosSaldos},
                   {.nombre = QStringLiteral("COMSucursal"),
                    .etiqueta = QStringLiteral("&Sucursal"),
                    .tipo = Tipo::Combo},
                   {.nombre = QStringLiteral("TXTHFI"),
                    .etiqueta = QStringLiteral("&Fecha de Cierre"),
                    .tipo = Tipo::Fecha},
                   {.nombre = QStringLiteral("TXTCotizacion"),
                    .etiqueta = QStringLiteral("Coti&zación"),
                    .tipo = Tipo::Moneda,
                    .mascara = QStringLiteral("#######0.0000")},
                   {.nombre = QStringLiteral("CHKListar"),
                    .etiqueta = QStringLiteral("&Listar"),
                    .tipo = Tipo::Casilla,
                    .marco = kOpcionesSaldos},
                   {.nombre = QStringLiteral("CHKGenerarCtaCte"),
                    .etiqueta = QStringLiteral("&Generar Cuenta Corriente"),
                    .tipo = Tipo::Casilla,
                    .marco = kOpcionesSaldos},
               });
    m_campos->Habilito(Campos::Nuevo);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(QStringLiteral("Proveedor"), LABEL3);
    filas->addRow(QStringLiteral("Comprobante"), LABEL2);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);

    auto *modo = m_campos->Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    modo->AddItem(QStringLiteral("En Moneda Local"));
    modo->AddItem(QStringLiteral("En Moneda Extranjera"));
    modo->setListIndex(0);
    RutinasDorsel::CargoComboTablas(
        *m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigo0")), QStringLiteral("12"),
        2, 15, QStringLiteral("NCSIP"));
    RutinasDorsel::CargoComboTablas(
        *m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigo1")), QStringLiteral("12"),
        2, 15, QStringLiteral("NDSIP"));
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    sucursal->setValor(DatosGenerales.Sucursal);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    CodigosDelModo();
    m_campos->Control<EditFecha>(QStringLiteral("TXTHFI"))->setValor(QDate::currentDate());
    m_campos->Control<QCheckBox>(QStringLiteral("CHKListar"))->setChecked(true);
    m_campos->Control<QCheckBox>(QStringLiteral("CHKGenerarCtaCte"))->setChecked(false);
    LeoCotizacion();

    connect(modo, &ListaOpciones::Cambio, this, [this] { CodigosDelModo(); });
    m_campos->Control(QStringLiteral("TXTHFI"))->installEventFilter(this);
    RangoProveedores::Preparo(this, proveedor(0), proveedor(1), CMDCancelar);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMNCNDSaldosImpPro::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMNCNDSaldosImpPro::Cancelo);
}

FRMNCNDSaldosImpPro::~FRMNCNDSaldosImpPro() = default;

QLineEdit *FRMNCNDSaldosImpPro::proveedor(int i) const
{
    return m_campos->Control<EditTexto>(QStringLiteral("TXTCliente") + QString::number(i));
}

void FRMNCNDSaldosImpPro::CodigosDelModo()
{
    // The general data's exchange-difference notes of the suppliers' vouchers of that currency.
    const bool extranjeros =
        m_campos->Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->ListIndex() == 0;
    const QString nc = extranjeros ? DatosGenerales.NCOLocal : DatosGenerales.NCOExt;
    const QString nd = extranjeros ? DatosGenerales.NDOLocal : DatosGenerales.NDOExt;
    for (const auto &[campo, codigo] : {std::pair{"COMCodigo0", nc}, std::pair{"COMCodigo1", nd}})
        if (!codigo.trimmed().isEmpty())
            m_campos->Control<ComboMultiColumna>(QLatin1String(campo))->setValor(codigo.trimmed());
}

void FRMNCNDSaldosImpPro::LeoCotizacion()
{
    const QDate fecha = m_campos->Valor(QStringLiteral("TXTHFI")).toDate();
    m_campos->setValor(QStringLiteral("TXTCotizacion"),
                       fecha.isValid() ? NotasSaldosImpagos::CotizacionAl(fecha) : 0.0);
}

bool FRMNCNDSaldosImpPro::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_campos->Control(QStringLiteral("TXTHFI")) && evento->type() == QEvent::FocusOut)
        LeoCotizacion();
    return QDialog::eventFilter(objeto, evento);
}

void FRMNCNDSaldosImpPro::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMNCNDSaldosImpPro::Acepto()
{
    const Campos::Tabla &c = *m_campos;
    NotasSaldosImpagos::Pedido pedido;
    pedido.proveedorDesde = proveedor(0)->text().trimmed();
    pedido.proveedorHasta = proveedor(1)->text().trimmed();
    pedido.modo = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->ListIndex() == 1
                      ? QStringLiteral("2")
                      : QStringLiteral("1");
    pedido.codigoNC = c.Valor(QStringLiteral("COMCodigo0")).toString().trimmed();
    pedido.codigoND = c.Valor(QStringLiteral("COMCodigo1")).toString().trimmed();
    pedido.sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed();
    pedido.fechaCierre = c.Valor(QStringLiteral("TXTHFI")).toDate();
    pedido.cotizacion = c.Valor(QStringLiteral("TXTCotizacion")).toDouble();
    pedido.generoCuentaCorriente =
        c.Control<QCheckBox>(QStringLiteral("CHKGenerarCtaCte"))->isChecked();
    using NotasSaldosImpagos::Campo;
    static const std::pair<Campo, const char *> focos[] = {{Campo::Fecha, "TXTHFI"},
                                                           {Campo::Cotizacion, "TXTCotizacion"},
                                                           {Campo::CodigoNC, "COMCodigo0"},
                                                           {Campo::CodigoND, "COMCodigo1"},
                                                           {Campo::Sucursal, "COMSucursal"}};
    const Campo rechazo = NotasSaldosImpagos::Controlo(pedido);
    for (const auto &[campo, nombre] : focos)
        if (campo == rechazo) {
            m_campos->Control(QLatin1String(nombre))->setFocus();
            return;
        }
    const bool listo = c.Control<QCheckBox>(QStringLiteral("CHKListar"))->isChecked();
    RegistroListado r;
    if (listo) {
        CodigoConsulta = QStringLiteral("PIE");
        FRMSalida::Muestro(this);
        if (CodigoConsulta != QLatin1String("ACEPTAR"))
            return;
        r = ListadoGlobal;
        r.Cancelado = false;
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return;
    }
    LABEL3->clear();
    LABEL2->clear();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        NotasSaldosImpagos::Proceso(pedido, listo ? &r : nullptr,
                                    {[this](const QString &p, const QString &comprobante) {
                                         LABEL3->setText(p);
                                         LABEL2->setText(comprobante);
                                     },
                                     cancelacionPedida});
    });
}

void FRMNCNDSaldosImpPro::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMNCNDSaldosImpPro::reject()
{
    // The close box and Escape during a run ask to cancel it, as the button does.
    Cancelo();
}
