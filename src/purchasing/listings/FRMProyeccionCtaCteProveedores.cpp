#include "FRMProyeccionCtaCteProveedores.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "FRMSalida.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RangoDeCodigos.h"
#include "RegistroListado.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kNumerosProyeccion = QStringLiteral("Número de Proveedor");
const QString kNombresProyeccion = QStringLiteral("Razón Social");
const QString kAgrupaProyeccion = QStringLiteral("Código Agrupamiento");

} // namespace

FRMProyeccionCtaCteProveedores::FRMProyeccionCtaCteProveedores(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(Panel, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMProyeccionCtaCteProveedores"));
    setWindowTitle(ProyeccionProveedores::kTitulo);
    Panel->setObjectName(QStringLiteral("Panel"));
    using Campos::Tipo;
    std::vector<Campos::Campo> campos;
    const std::pair<const QString *, int> rangos[] = {
        {&kNumerosProyeccion, 20}, {&kNombresProyeccion, 30}, {&kAgrupaProyeccion, 7}};
    campos.push_back({.nombre = QStringLiteral("TXTFechaRef"),
                      .etiqueta = QStringLiteral("&Fecha de Referencia"),
                      .tipo = Tipo::Fecha});
    // The three ranges in frames side by side, each with its bounds one under the other, so
    // that the window fits a laptop's screen.
    int i = 0;
    for (const auto &[marco, largo] : rangos) {
        campos.push_back({.nombre = QStringLiteral("TXTCampo%1").arg(i),
                          .etiqueta = QStringLiteral("&Desde"),
                          .largo = largo,
                          .alLado = i > 0,
                          .marco = *marco});
        campos.push_back({.nombre = QStringLiteral("TXTCampo%1").arg(i + 1),
                          .etiqueta = QStringLiteral("&Hasta"),
                          .largo = largo,
                          .marco = *marco});
        i += 2;
    }
    for (Campos::Campo c :
         std::vector<Campos::Campo>{{.nombre = QStringLiteral("OPTTipo"),
         .etiqueta = QStringLiteral("&Tipo de Listado"),
         .tipo = Tipo::Opciones,
         .letras = QStringLiteral("PA")},
                                    {.nombre = QStringLiteral("COMAnalisis"),
                                    .etiqueta = QStringLiteral("&Tipo de Análisis"),
                                    .tipo = Tipo::Combo},
                                    {.nombre = QStringLiteral("OPTMoneda"),
                                    .etiqueta = QStringLiteral("&Moneda Impresión"),
                                    .tipo = Tipo::Opciones,
                                    .letras = QStringLiteral("12")},
                                    {.nombre = QStringLiteral("OPTTica"),
                                    .etiqueta = QStringLiteral("&Tipo de Cuenta"),
                                    .tipo = Tipo::Opciones,
                                    .letras = QStringLiteral("CDA")},
                                    {.nombre = QStringLiteral("OPTOrden"),
                                    .etiqueta = QStringLiteral("&Ordenado Por "),
                                    .tipo = Tipo::Opciones,
                                    .letras = QStringLiteral("NRA")},
                                    {.nombre = QStringLiteral("SPNNivel"),
                                    .etiqueta = QStringLiteral("&Nivel de Información"),
                                    .tipo = Tipo::Giro},
                                    {.nombre = QStringLiteral("TXTSaldo"),
                                    .etiqueta = QStringLiteral("&Saldos Mayores"),
                                    .tipo = Tipo::Moneda,
                                    .mascara = QStringLiteral("###########0.00")},
                                    {.nombre = QStringLiteral("COMSucursal"),
                                    .etiqueta = QStringLiteral("&Sucursal"),
                                    .tipo = Tipo::Combo},
                                    {.nombre = QStringLiteral("CHKSalto"),
                                    .etiqueta = QStringLiteral("Salto de &Hoja"),
                                    .tipo = Tipo::Casilla},
                                    CodigosMovimiento::Campo(QString())})
        campos.push_back(std::move(c));
    m_campos = std::make_unique<Campos::Tabla>(Panel, std::move(campos));
    m_campos->Habilito(Campos::Nuevo);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));

    const std::pair<const char *, QStringList> opciones[] = {
        {"OPTTipo", {QStringLiteral("Proyección"), QStringLiteral("Antiguedad")}},
        {"OPTMoneda", {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extranjera")}},
        {"OPTTica",
         {QStringLiteral("Cuenta Corriente"), QStringLiteral("Documentada"),
          QStringLiteral("Ambas")}},
        {"OPTOrden",
         {QStringLiteral("Número"), QStringLiteral("Razón Social"),
          QStringLiteral("Agrupamiento")}}};
    for (const auto &[nombre, textos] : opciones) {
        auto *o = m_campos->Control<ListaOpciones>(QLatin1String(nombre));
        for (const QString &t : textos)
            o->AddItem(t);
        o->setListIndex(0);
    }
    m_campos->Control<ListaOpciones>(QStringLiteral("OPTTica"))->setListIndex(2);
    auto *nivel = m_campos->Control<QSpinBox>(QStringLiteral("SPNNivel"));
    nivel->setRange(1, 5);
    nivel->setValue(1);
    m_campos->Control<EditFecha>(QStringLiteral("TXTFechaRef"))->setValor(QDate::currentDate());
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QString());
    sucursal->AddItem(QStringLiteral(";Todas"));
    sucursal->setListIndex(0);
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("VORP"))
        CodigosMovimiento::Cargo(*m_campos->Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                                 QStringLiteral("PM"));
    else
        m_campos->Oculto(QStringLiteral("LSTCodigos"));
    CargoAnalisis();
    PreparoRangoConConsulta(this, m_campos->Control<EditTexto>(QStringLiteral("TXTCampo0")),
                            m_campos->Control<EditTexto>(QStringLiteral("TXTCampo1")), CMDCancelar,
                            QStringLiteral("P"));
    PreparoNombresYAgrupaciones();
    RutinasGenerales::PreparoFecha(*this,
                                   *m_campos->Control<EditFecha>(QStringLiteral("TXTFechaRef")),
                                   CMDCancelar, Dialogos::Icono::Exclamacion);
    RutinasGenerales::CalculadoraConClicDerecho({m_campos->Control(QStringLiteral("TXTSaldo"))});
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo")), &ListaOpciones::Cambio,
            this, [this] { CargoAnalisis(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMProyeccionCtaCteProveedores::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMProyeccionCtaCteProveedores::Cancelo);
}

FRMProyeccionCtaCteProveedores::~FRMProyeccionCtaCteProveedores() = default;

void FRMProyeccionCtaCteProveedores::PreparoNombresYAgrupaciones()
{
    // A right click opens the supplier lookup: a name field takes the chosen supplier's name, a
    // grouping field keeps what it had; either way the focus moves on.
    for (int i = 2; i <= 5; ++i) {
        auto *campo = m_campos->Control<EditTexto>(QStringLiteral("TXTCampo%1").arg(i));
        const bool nombre = i < 4;
        AlClicDerecho(campo, [this, campo, nombre](Qt::KeyboardModifiers) {
            const QString antes = campo->text();
            if (!RutinasPemrin::ConsultoGeneral(*campo, QStringLiteral("P")))
                return;
            campo->setText(nombre ? RutinasGenerales::ParametrosTexto[0].trimmed() : antes);
            RutinasGenerales::PasoSiguienteControl(this);
        });
        if (i % 2 == 1)
            campo->installEventFilter(this);
    }
}

bool FRMProyeccionCtaCteProveedores::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click on an upper bound of the name or grouping copies its lower bound.
    if (evento->type() == QEvent::MouseButtonDblClick) {
        for (int i : {3, 5}) {
            auto *hasta = m_campos->Control<EditTexto>(QStringLiteral("TXTCampo%1").arg(i));
            if (objeto == hasta) {
                hasta->setText(
                    m_campos->Control<EditTexto>(QStringLiteral("TXTCampo%1").arg(i - 1))->text());
                RutinasGenerales::PasoSiguienteControl(this);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMProyeccionCtaCteProveedores::CargoAnalisis()
{
    // Projections take their buckets from family 22, agings from family 23.
    const bool antiguedad =
        m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex() == 1;
    auto *analisis = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMAnalisis"));
    analisis->Clear();
    RutinasDorsel::CargoComboTablas(
        *analisis, antiguedad ? QStringLiteral("23") : QStringLiteral("22"), 2, 30, QString());
}

ProyeccionProveedores::Pedido FRMProyeccionCtaCteProveedores::pedido() const
{
    const Campos::Tabla &c = *m_campos;
    const auto texto = [&c](int i) {
        return c.Valor(QStringLiteral("TXTCampo%1").arg(i)).toString().trimmed();
    };
    ProyeccionProveedores::Pedido p;
    p.numeroDesde = texto(0);
    p.numeroHasta = texto(1);
    p.nombreDesde = texto(2);
    p.nombreHasta = texto(3);
    p.agrupaDesde = texto(4);
    p.agrupaHasta = texto(5);
    p.referencia = c.Valor(QStringLiteral("TXTFechaRef")).toDate();
    p.tipo = c.Letra(QStringLiteral("OPTTipo"));
    p.analisis = c.Valor(QStringLiteral("COMAnalisis")).toString().trimmed();
    p.moneda = c.Letra(QStringLiteral("OPTMoneda"));
    p.cuentas = c.Letra(QStringLiteral("OPTTica"));
    p.orden = c.Letra(QStringLiteral("OPTOrden"));
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    p.saldosMayores = c.Valor(QStringLiteral("TXTSaldo")).toDouble();
    p.sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed();
    p.saltoDeHoja = c.Control<QCheckBox>(QStringLiteral("CHKSalto"))->isChecked();
    p.codigos =
        CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    return p;
}

void FRMProyeccionCtaCteProveedores::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMProyeccionCtaCteProveedores::Acepto()
{
    const ProyeccionProveedores::Pedido p = pedido();
    if (p.analisis.isEmpty()) {
        m_campos->Control(QStringLiteral("COMAnalisis"))->setFocus();
        return;
    }
    CodigoConsulta.clear();
    FRMSalida::Muestro(this);
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    ProyeccionProveedores::Cubetas cubetas;
    if (!ProyeccionProveedores::LeoCubetas(p, cubetas))
        return;
    RegistroListado r = ListadoGlobal;
    r.Cancelado = false;
    RutinasImpresion::AbroListado(r);
    if (r.Cancelado)
        return;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        ProyeccionProveedores::Imprimo(r, p, cubetas, cancelacionPedida);
    });
}

void FRMProyeccionCtaCteProveedores::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMProyeccionCtaCteProveedores::reject()
{
    // The close box and Escape during a listing ask to stop it, as the button does.
    Cancelo();
}
