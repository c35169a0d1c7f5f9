/*
 * Runs the request window of the collection sheet: it builds its fields from a table, turns what
 * they hold into a HojaCobranza::Pedido and passes that to HojaCobranza::Imprimo. Aceptar leads a
 * run from the date check through the output options to the listing, with the fields and the
 * accept button disabled meanwhile. Imprimo calls back into preguntoCancelar, which lets waiting
 * clicks through; Cancelar answers such a click by way of the flags m_imprimiendo and
 * m_cancelacion. The global CodigoConsulta brings back the answers of the lookup and output
 * dialogs, so it is set or cleared before each one opens.
 */
#include "FRMListadoHojaCobranza.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "RangoDeCodigos.h"
#include "RegistroListado.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTituloHoja = QStringLiteral("Hoja de Cobranza");

} // namespace

// Only a text field gets a length; for the other types `largo` stays 0.
Campos::Campo CampoCobranza(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                            const QString &marco, bool alLado, const QString &pestania)
{
    return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                         .etiqueta = QString::fromUtf8(etiqueta),
                         .tipo = tipo,
                         .largo = tipo == Campos::Tipo::Texto ? 7 : 0,
                         .modos = Campos::kSiempre,
                         .alLado = alLado,
                         .marco = marco,
                         .pestania = pestania};
}

void ConsultaClientesAlClicDerecho(QWidget &ventana, QLineEdit *rango, QWidget *tambien)
{
    // The handler keeps `ventana` by reference and the boxes by pointer, so it must not run once
    // they are gone.
    AlClicDerecho(rango, [&ventana, rango, tambien](Qt::KeyboardModifiers) {
        // CodigoConsulta goes out as "C" and comes back as the code chosen. If it is still "C" or
        // blank afterwards, nothing was chosen and the box keeps its text.
        CodigoConsulta = QStringLiteral("C");
        rango->setEnabled(false);
        if (tambien != nullptr)
            tambien->setEnabled(false);
        Ventanas::AbroDialogo(&ventana, QStringLiteral("FRMConsultaClientes"));
        // Enabled again before DoyFoco below, since Qt gives no focus to a disabled widget.
        rango->setEnabled(true);
        if (tambien != nullptr)
            tambien->setEnabled(true);
        // Taken and emptied in one step, so that the code does not stay in the global for the next
        // dialog that uses it.
        const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
        RutinasGenerales::DoyFoco(rango);
        if (codigo.isEmpty() || codigo == QLatin1String("C"))
            return;
        rango->setText(codigo);
        RutinasGenerales::PasoSiguienteControl(&ventana);
    });
}

FRMListadoHojaCobranza::FRMListadoHojaCobranza(QWidget *padre)
    : QDialog(padre), m_panel(new QWidget(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMListadoHojaCobranza"));
    setWindowTitle(kTituloHoja);
    m_panel->setObjectName(QStringLiteral("PNLSeleccion"));
    NombroAceptarCancelar(m_aceptar, m_cancelar, true);

    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo, const char *marco,
                          bool alLado = false) {
        return CampoCobranza(nombre, etiqueta, tipo, QString::fromUtf8(marco), alLado);
    };
    // The names are the keys by which Control<> fetches each widget below: a name changed here
    // must change there too.
    m_campos = std::make_unique<Campos::Tabla>(
        m_panel,
        std::vector<Campos::Campo>{
            campo("TXTClienteDesde", "&Desde", Tipo::Texto, "Cliente"),
            campo("TXTClienteHasta", "&Hasta", Tipo::Texto, "Cliente", true),
            campo("COMCobradorDesde", "Desde", Tipo::Combo, "C&obrador"),
            campo("COMCobradorHasta", "Hasta", Tipo::Combo, "C&obrador", true),
            campo("TXTFechaDesde", "&Desde", Tipo::Fecha, "Fecha de Cobranza"),
            campo("TXTFechaHasta", "&Hasta", Tipo::Fecha, "Fecha de Cobranza", true),
            campo("OPTOrden", "", Tipo::Opciones, "&Ordenado Por "),
            campo("CHKListarComprobantes", "&Listar Comprobantes", Tipo::Casilla, "Opciones"),
            campo("CHKSaltoCobrador", "&Salto de Hoja por Cobrador", Tipo::Casilla, "Opciones"),
            campo("OPTCondicion", "", Tipo::Opciones, "Opciones")});
    const Campos::Tabla &t = *m_campos;
    m_clienteDesde = t.Control<QLineEdit>(QStringLiteral("TXTClienteDesde"));
    m_clienteHasta = t.Control<QLineEdit>(QStringLiteral("TXTClienteHasta"));
    m_cobradorDesde = t.Control<ComboMultiColumna>(QStringLiteral("COMCobradorDesde"));
    m_cobradorHasta = t.Control<ComboMultiColumna>(QStringLiteral("COMCobradorHasta"));
    m_fechaDesde = t.Control<EditFecha>(QStringLiteral("TXTFechaDesde"));
    m_fechaHasta = t.Control<EditFecha>(QStringLiteral("TXTFechaHasta"));
    m_orden = t.Control<ListaOpciones>(QStringLiteral("OPTOrden"));
    m_listar = t.Control<QCheckBox>(QStringLiteral("CHKListarComprobantes"));
    m_salto = t.Control<QCheckBox>(QStringLiteral("CHKSaltoCobrador"));
    m_condicion = t.Control<ListaOpciones>(QStringLiteral("OPTCondicion"));
    auto *enPanel = new QVBoxLayout(m_panel);
    enPanel->addLayout(t.Disposicion());
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addLayout(FilaALaDerecha({m_aceptar, m_cancelar}));

    // Opening.
    RutinasGenerales::InicializoFormulario(this);
    m_fechaDesde->setValor(QDate::currentDate());
    m_fechaHasta->setValor(QDate::currentDate());
    RutinasSarvel::CargoComboVendedores(*m_cobradorDesde);
    RutinasSarvel::CargoComboVendedores(*m_cobradorHasta);
    // The "to" collector starts on the last entry loaded; with an empty list the index is -1.
    m_cobradorHasta->setListIndex(m_cobradorHasta->ListCount() - 1);
    // Pedido() casts the chosen index straight to HojaCobranza::Orden, so these captions must
    // stand in that enum's order: index 2, for instance, has to be the postal code.
    for (const char *o : {"Número", "Razón Social", "Código Postal", "Lugar de Cobro"})
        m_orden->AddItem(QString::fromUtf8(o));
    m_orden->setListIndex(0);
    m_condicion->AddItem(QStringLiteral("Todos los Comprobantes"));
    m_condicion->AddItem(QStringLiteral("Comprobantes Vencidos"));
    // Index 0 means every open voucher and any other index the overdue ones. Disabling the list
    // does not reset it, so a sheet without vouchers listed still selects by this choice, at first
    // the overdue ones.
    m_condicion->setListIndex(1);
    // The conditions are the vouchers': open to choice only while vouchers are listed.
    m_condicion->setEnabled(false);
    // Qt does not emit clicked for setChecked: code that ticks the box itself has to enable the
    // conditions too.
    connect(m_listar, &QCheckBox::clicked, this,
            [this] { m_condicion->setEnabled(m_listar->isChecked()); });

    // Made after the controls it refers to; until then m_rango is null, which is why eventFilter
    // tests it.
    m_rango = std::make_unique<RangoDeCodigos>(*this, *m_clienteDesde, *m_clienteHasta, *m_cancelar,
                                               QStringLiteral("C"));
    for (QLineEdit *rango : {m_clienteDesde, m_clienteHasta})
        ConsultaClientesAlClicDerecho(*this, rango);
    RutinasGenerales::PreparoFechasYNumeros(*this, t, m_cancelar);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoHojaCobranza::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMListadoHojaCobranza::Cancelar);
}

// m_campos and m_rango are destroyed as soon as this body ends, before the base classes delete the
// child widgets.
FRMListadoHojaCobranza::~FRMListadoHojaCobranza()
{
    // The focus leaves its field while the fields' table and rules still stand, not while the
    // children are being deleted.
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
}

// The customer codes go as typed; trimming and padding are left to HojaCobranza.
HojaCobranza::Pedido FRMListadoHojaCobranza::Pedido() const
{
    HojaCobranza::Pedido p;
    p.clienteDesde = m_clienteDesde->text();
    p.clienteHasta = m_clienteHasta->text();
    p.cobradorDesde = m_cobradorDesde->Valor();
    p.cobradorHasta = m_cobradorHasta->Valor();
    p.fechaDesde = m_fechaDesde->Valor();
    p.fechaHasta = m_fechaHasta->Valor();
    // With nothing chosen, index -1 becomes 0, the order by number; the upper bound keeps the cast
    // within the four orders.
    p.orden = static_cast<HojaCobranza::Orden>(std::clamp(m_orden->ListIndex(), 0, 3));
    p.listarComprobantes = m_listar->isChecked();
    p.saltoPorCobrador = m_salto->isChecked();
    p.soloVencidos = m_condicion->ListIndex() != 0;
    return p;
}

void FRMListadoHojaCobranza::Aceptar()
{
    if (!RutinasGenerales::ControloRangoFechas(m_fechaDesde->Valor(), m_fechaHasta->Valor())) {
        RutinasGenerales::DoyFoco(m_fechaHasta);
        return;
    }
    // Cleared first, so that an "ACEPTAR" left from before cannot pass for an answer when the
    // output dialog is dismissed.
    CodigoConsulta.clear();
    FRMSalida::Muestro(this);
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    // preguntoCancelar processes events during the run: with these enabled, the user could change
    // the fields or start a second listing inside the first.
    m_panel->setEnabled(false);
    m_aceptar->setEnabled(false);
    RutinasGenerales::DoyFoco(m_cancelar);
    // The fields show the range as the sheet takes it.
    m_clienteDesde->setText(m_clienteDesde->text().trimmed());
    // Pedido() reads this padded text and HastaCliente is applied to it again, which changes
    // nothing: "12zzzzz" already has its seven characters.
    m_clienteHasta->setText(HojaCobranza::HastaCliente(m_clienteHasta->text()));
    RegistroListado r = ListadoGlobal;
    RutinasImpresion::AbroListado(r);
    m_imprimiendo = true;
    // A listing cancelled while being opened prints nothing, but still passes through the clean-up
    // below.
    if (!r.Cancelado) {
        const Sistema::RelojDeArena reloj;
        HojaCobranza::Imprimo(r, Pedido(), QDate::currentDate(),
                              [this] { return preguntoCancelar(); });
    }
    // Both flags are reset, so that a cancel clicked after the last question does not reach the
    // next run.
    m_imprimiendo = false;
    m_cancelacion = false;
    m_panel->setEnabled(true);
    m_aceptar->setEnabled(true);
}

bool FRMListadoHojaCobranza::preguntoCancelar()
{
    // The listing keeps the event loop from running, so a click on the cancel button is delivered
    // only here, where it calls Cancelar and sets m_cancelacion.
    QApplication::processEvents();
    if (!m_cancelacion)
        return false;
    // Reset before asking: after a "No" the listing goes on, and only a new click brings the
    // question back.
    m_cancelacion = false;
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el listado ?"),
                            Dialogos::Icono::Pregunta, kTituloHoja, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// While printing it only notes the wish, which preguntoCancelar takes up at the next row;
// otherwise it closes the window. The call names QDialog::reject because this class's own reject()
// leads back here and would recurse without end.
void FRMListadoHojaCobranza::Cancelar()
{
    if (m_imprimiendo)
        m_cancelacion = true;
    else
        QDialog::reject();
}

// Qt calls this for the Escape key and for closing the window, so during a listing those too only
// ask for its cancellation.
void FRMListadoHojaCobranza::reject()
{
    Cancelar();
}

bool FRMListadoHojaCobranza::eventFilter(QObject *objeto, QEvent *evento)
{
    // The customer range sees each event first, and one it takes goes no further.
    if (m_rango && m_rango->Evento(objeto, evento))
        return true;
    return QDialog::eventFilter(objeto, evento);
}
