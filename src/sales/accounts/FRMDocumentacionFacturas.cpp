#include "FRMDocumentacionFacturas.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "RestriccionesUsuarios.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFechas = QStringLiteral("Fecha de Emisión");
const QString kFacturas = QStringLiteral("Facturas");
const QString kClientesDoc = QStringLiteral("Número de Cliente");
const QString kCodigos = QStringLiteral("Códigos");

} // namespace

FRMDocumentacionFacturas::FRMDocumentacionFacturas(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), LBLCliente(new QLabel), LBLComprobante(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(Panel, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMDocumentacionFacturas"));
    setWindowTitle(DocumentacionFacturas::kTitulo);
    Panel->setObjectName(QStringLiteral("Panel"));
    LBLCliente->setObjectName(QStringLiteral("LBLCliente"));
    LBLComprobante->setObjectName(QStringLiteral("LBLComprobante"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    using Campos::Tipo;
    const auto par = [](const char *nombre, const char *etiqueta, Tipo tipo, const QString &marco,
                        bool alLado = false) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .alLado = alLado,
                             .marco = marco};
    };
    std::vector<Campos::Campo> campos{
        par("COMSucursal", "&Sucursal", Tipo::Combo, {}),
        par("CHKGenCta", "&Generar Cuenta Corriente", Tipo::Casilla, {}, true),
        par("OPTBaseFecha", "&Fecha Base de Cálculo", Tipo::Opciones, {}),
        par("TXTDesdeFecha", "&Desde", Tipo::Fecha, kFechas),
        par("TXTHastaFecha", "&Hasta", Tipo::Fecha, kFechas, true),
        par("TXTInicial0", "D&esde", Tipo::Texto, kFacturas),
        par("TXTInicial1", "H&asta", Tipo::Texto, kFacturas, true),
        par("TXTCuota", "C&uota para Impuestos", Tipo::Numero, {}),
        par("OPTComprobante", "&Moneda de Emisión", Tipo::Opciones, {}),
        par("COMCodCancelacion", "Ca&ncelación", Tipo::Combo, kCodigos),
        par("COMCodDocCta", "&Documento Cta.Cte.", Tipo::Combo, kCodigos),
        par("COMCodDoc", "D&ocumento", Tipo::Combo, kCodigos),
        par("TXTCliente0", "Desde", Tipo::Texto, kClientesDoc),
        par("TXTCliente1", "Hasta", Tipo::Texto, kClientesDoc, true),
    };
    for (Campos::Campo &c : campos) {
        if (c.nombre.startsWith(QLatin1String("TXTInicial")))
            c.largo = 8;
        if (c.nombre.startsWith(QLatin1String("TXTCliente")))
            c.largo = 7;
        if (c.nombre == QLatin1String("TXTCuota"))
            c.mascara = QStringLiteral("#0");
    }
    m_campos = std::make_unique<Campos::Tabla>(Panel, std::move(campos));
    m_campos->Habilito(Campos::Nuevo);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(QStringLiteral("Cliente"), LBLCliente);
    filas->addRow(QStringLiteral("Comprobante"), LBLComprobante);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);

    auto *base = m_campos->Control<ListaOpciones>(QStringLiteral("OPTBaseFecha"));
    base->AddItem(QStringLiteral("Fecha Emisión"));
    base->AddItem(QStringLiteral("Vencimiento"));
    base->setListIndex(0);
    auto *moneda = m_campos->Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    for (const char *m : {"Moneda Local", "Moneda Extranjera", "Moneda Factura "})
        moneda->AddItem(QLatin1String(m));
    moneda->setListIndex(0);
    for (const auto &[nombre, filtro] :
         {std::pair{"COMCodCancelacion", "RC"}, std::pair{"COMCodDocCta", "DC"},
          std::pair{"COMCodDoc", "DC"}}) {
        auto *combo = m_campos->Control<ComboMultiColumna>(QLatin1String(nombre));
        RutinasDorsel::CargoComboTablas(*combo, QStringLiteral("12"), 2, 15, QLatin1String(filtro));
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    sucursal->setValor(DatosGenerales.Sucursal);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    for (const char *nombre : {"TXTDesdeFecha", "TXTHastaFecha"}) {
        auto *fecha = m_campos->Control<EditFecha>(QLatin1String(nombre));
        fecha->setValor(QDate::currentDate());
        fecha->installEventFilter(this);
        AlClicDerecho(fecha, [this, fecha](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *fecha);
        });
        RutinasGenerales::AlDejarCampo(*fecha, [this, fecha] {
            if (fecha->Completa() && !fecha->Valor().isValid() && !CMDCancelar->hasFocus()) {
                Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                                 windowTitle());
                fecha->setFocus();
            }
        });
    }
    for (const char *nombre : {"TXTInicial0", "TXTInicial1", "TXTCliente0", "TXTCliente1"})
        texto(QLatin1String(nombre))->installEventFilter(this);
    for (const char *nombre : {"TXTInicial0", "TXTInicial1"}) {
        QLineEdit *campo = texto(QLatin1String(nombre));
        RutinasGenerales::AlDejarCampo(*campo, [campo] {
            campo->setText(campo->text().trimmed().rightJustified(8, QLatin1Char('0')).right(8));
        });
    }
    for (const char *nombre : {"TXTCliente0", "TXTCliente1"}) {
        QLineEdit *campo = texto(QLatin1String(nombre));
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            campo->setEnabled(false);
            const bool elegido = RutinasPemrin::ConsultoGeneral(*campo, QStringLiteral("C"));
            campo->setEnabled(true);
            campo->setFocus();
            if (elegido)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMDocumentacionFacturas::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMDocumentacionFacturas::Cancelo);
}

FRMDocumentacionFacturas::~FRMDocumentacionFacturas() = default;

QLineEdit *FRMDocumentacionFacturas::texto(const QString &nombre) const
{
    return m_campos->Control<EditTexto>(nombre);
}

bool FRMDocumentacionFacturas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        // A date box takes today; a "Hasta" box copies its "Desde".
        if (auto *fecha = qobject_cast<EditFecha *>(objeto)) {
            fecha->setValor(QDate::currentDate());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        for (const char *par : {"TXTInicial", "TXTCliente"}) {
            const QString base = QLatin1String(par);
            if (objeto == texto(base + QLatin1Char('1'))) {
                texto(base + QLatin1Char('1'))->setText(texto(base + QLatin1Char('0'))->text());
                RutinasGenerales::PasoSiguienteControl(this);
                return true;
            }
        }
    }
    if (evento->type() == QEvent::FocusOut && !CMDCancelar->hasFocus())
        for (const char *nombre : {"TXTCliente0", "TXTCliente1"})
            if (objeto == texto(QLatin1String(nombre)) &&
                !texto(QLatin1String(nombre))->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*texto(QLatin1String(nombre)),
                                                     QStringLiteral("C"));
    return QDialog::eventFilter(objeto, evento);
}

void FRMDocumentacionFacturas::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMDocumentacionFacturas::Acepto()
{
    const Campos::Tabla &c = *m_campos;
    const auto valor = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString().trimmed();
    };
    DocumentacionFacturas::Pedido p;
    p.sucursal = valor("COMSucursal");
    p.generaCuenta = c.Valor(QStringLiteral("CHKGenCta")).toBool();
    p.baseEmision = c.Valor(QStringLiteral("OPTBaseFecha")).toInt() != 1;
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.facturaDesde = valor("TXTInicial0");
    p.facturaHasta = valor("TXTInicial1");
    p.cuotaImpuestos = int(c.Valor(QStringLiteral("TXTCuota")).toDouble());
    const int moneda = c.Valor(QStringLiteral("OPTComprobante")).toInt();
    p.moneda = moneda == 1   ? DocumentacionFacturas::Moneda::Extranjera
               : moneda == 2 ? DocumentacionFacturas::Moneda::Factura
                             : DocumentacionFacturas::Moneda::Local;
    p.codigoCancelacion = valor("COMCodCancelacion");
    p.codigoDocumentoCuenta = valor("COMCodDocCta");
    p.codigoDocumento = valor("COMCodDoc");
    p.clienteDesde = valor("TXTCliente0");
    p.clienteHasta = valor("TXTCliente1");
    using DocumentacionFacturas::Campo;
    static const std::pair<Campo, const char *> focos[] = {
        {Campo::HastaFecha, "TXTHastaFecha"}, {Campo::FacturaDesde, "TXTInicial0"},
        {Campo::FacturaHasta, "TXTInicial1"}, {Campo::Cancelacion, "COMCodCancelacion"},
        {Campo::Documento, "COMCodDoc"},      {Campo::DocumentoCuenta, "COMCodDocCta"},
        {Campo::Sucursal, "COMSucursal"}};
    const Campo rechazo = DocumentacionFacturas::Controlo(p);
    for (const auto &[campo, nombre] : focos)
        if (campo == rechazo) {
            m_campos->Control(QLatin1String(nombre))->setFocus();
            return;
        }
    LBLCliente->clear();
    LBLComprobante->clear();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        DocumentacionFacturas::Proceso(p, {[this](const QString &cliente, const QString &cabeza) {
                                               LBLCliente->setText(cliente);
                                               LBLComprobante->setText(cabeza);
                                           },
                                           cancelacionPedida});
    });
}

void FRMDocumentacionFacturas::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMDocumentacionFacturas::reject()
{
    // The close box and Escape during a run ask to cancel it, as the button does.
    Cancelo();
}
