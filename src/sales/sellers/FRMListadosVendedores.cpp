/*
 * Builds the options window for the sellers' listings and turns its state into a
 * ListadoVendedores::Pedido. The constructor lays out the options, fills the seller combos and the
 * dates, and narrows the range when the user is bound to a seller; CambioTipo then keeps the
 * options in step with the listing chosen. Aceptar takes the request from Pedido() and hands it to
 * CorridaListado with the printing function. The event filter gives the two date fields their
 * mouse shortcuts and brings the focus back to a complete but impossible date.
 */
#include "FRMListadosVendedores.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

// The option lists are created on m_panel in the initializer list, which relies on the base window
// being constructed first. The combos are loaded before a default is chosen in them, and the
// user's own seller is set after the defaults so that it wins.
FRMListadosVendedores::FRMListadosVendedores(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosVendedores"),
                     QStringLiteral("Listados de Vendedores")),
      COMDesdeVendedor(new ComboMultiColumna), COMHastaVendedor(new ComboMultiColumna),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha),
      OPTTipo(RutinasGenerales::ListaDeOpciones(
          "OPTTipo", {"Listado Maestro", "Comisiones por Ventas", "Comisiones por Cobranzas"},
          m_panel)),
      OPTMoneda(RutinasGenerales::ListaDeOpciones("OPTMoneda",
                                                  {"Moneda Local", "Moneda Extranjera"}, m_panel)),
      OPTOrden(
          RutinasGenerales::ListaDeOpciones("OPTOrden", {"Número", "Apellido y Nombre"}, m_panel)),
      CHKSalto(new QCheckBox(QStringLiteral("&Salto de Hoja por Vendedor"))), SPNNivel(new QSpinBox)
{
    COMDesdeVendedor->setObjectName(QStringLiteral("COMDesdeVendedor"));
    COMHastaVendedor->setObjectName(QStringLiteral("COMHastaVendedor"));
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    CHKSalto->setObjectName(QStringLiteral("CHKSalto"));
    SPNNivel->setObjectName(QStringLiteral("SPNNivel"));
    SPNNivel->setRange(1, 3);
    m_cancelar->setProperty("Tag", QStringLiteral("EXIT"));

    const auto rotulado = [](const char *texto, QWidget *control) {
        return RutinasGenerales::Rotulo(QString::fromUtf8(texto), control);
    };
    FRAVendedor = Campos::MarcoEnFila(QStringLiteral("&Número de Vendedor"),
                                      {COMDesdeVendedor, COMHastaVendedor});
    FRAFecha = Campos::MarcoEnFila(QStringLiteral("Fecha"),
                                   {rotulado("&Desde", TXTDesdeFecha), TXTDesdeFecha,
                                    rotulado("&Hasta", TXTHastaFecha), TXTHastaFecha});
    FRAMoneda = Campos::MarcoEnFila(QStringLiteral("&Moneda Impresión"), {OPTMoneda});
    FRANivel = Campos::MarcoEnFila(QStringLiteral("&Nivel de Información"), {SPNNivel});
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(FRAVendedor, 0, 0, 1, 2);
    enPanel->addWidget(FRAFecha, 1, 0, 1, 2);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Tipo de Listado"), {OPTTipo}), 2, 0);
    enPanel->addWidget(FRAMoneda, 2, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Ordenado Por "), {OPTOrden}), 3, 0);
    enPanel->addWidget(FRANivel, 3, 1);
    enPanel->addWidget(CHKSalto, 4, 0, 1, 2);

    RutinasGenerales::InicializoFormulario(this);
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    for (ComboMultiColumna *c : {COMDesdeVendedor, COMHastaVendedor}) {
        c->setColWidths(QStringLiteral("3;30"));
        c->setColumnasVisibles(2);
    }
    RutinasSarvel::CargoComboVendedores(*COMDesdeVendedor);
    RutinasSarvel::CargoComboVendedores(*COMHastaVendedor);
    // The range opens up to the last seller loaded; with an empty list this passes -1.
    COMHastaVendedor->setListIndex(COMHastaVendedor->ListCount() - 1);
    // A user bound to a seller lists that seller only.
    const QString propio = VendedorDelUsuario();
    if (!propio.isEmpty()) {
        COMDesdeVendedor->setValor(propio);
        COMHastaVendedor->setValor(propio);
        // Disabling the frame disables both combos inside it, so the range cannot be widened by
        // hand.
        FRAVendedor->setEnabled(false);
    }
    for (EditFecha *f : {TXTDesdeFecha, TXTHastaFecha})
        f->installEventFilter(this);
    // Called once directly, since the signal is connected below and would not report the initial
    // choice.
    CambioTipo();

    connect(OPTTipo, &ListaOpciones::Cambio, this, &FRMListadosVendedores::CambioTipo);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosVendedores::Aceptar);
}

// Index 0 is the master list, for which the period, currency, level and page break are disabled;
// the two commission listings enable all four. Disabling does not clear the values, and Pedido()
// sends them whatever the type.
void FRMListadosVendedores::CambioTipo()
{
    const bool comisiones = OPTTipo->ListIndex() > 0;
    for (QWidget *w : {static_cast<QWidget *>(FRAMoneda), static_cast<QWidget *>(FRANivel),
                       static_cast<QWidget *>(CHKSalto), static_cast<QWidget *>(FRAFecha)})
        w->setEnabled(comisiones);
}

ListadoVendedores::Pedido FRMListadosVendedores::Pedido() const
{
    ListadoVendedores::Pedido p;
    p.desdeVendedor = COMDesdeVendedor->Valor();
    p.hastaVendedor = COMHastaVendedor->Valor();
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    // The position picks the letter: 0 gives M, 1 gives V, 2 gives C. The clamp keeps at() inside
    // the string, so an index of -1 gives M.
    p.tipo = QString(QStringLiteral("MVC").at(std::clamp(OPTTipo->ListIndex(), 0, 2)));
    // Index 1 alone means foreign currency; any other index, -1 included, falls back to 1.
    p.moneda = OPTMoneda->ListIndex() == 1 ? 2 : 1;
    p.orden = OPTOrden->ListIndex() == 1 ? QStringLiteral("R") : QStringLiteral("N");
    p.salto = CHKSalto->isChecked();
    p.nivel = SPNNivel->value();
    return p;
}

void FRMListadosVendedores::Aceptar()
{
    // The options are read once, before the run starts, so the listing works from a single
    // request.
    const ListadoVendedores::Pedido p = Pedido();
    CorridaListado::Corro(*this, *TXTDesdeFecha, *TXTHastaFecha, m_corrida,
                          CorridaListado::DelPedido(&ListadoVendedores::Imprimo, p));
}

bool FRMListadosVendedores::eventFilter(QObject *objeto, QEvent *evento)
{
    // Objects other than the date fields go straight to the base window's filter.
    auto *fecha = qobject_cast<EditFecha *>(objeto);
    if (fecha == nullptr)
        return VentanaListado::eventFilter(objeto, evento);
    // A double click sets today's date and moves on; returning true keeps the field from handling
    // the click as well.
    if (evento->type() == QEvent::MouseButtonDblClick) {
        fecha->setValor(QDate::currentDate());
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    if (evento->type() == QEvent::ContextMenu) {
        RutinasGenerales::AbroCalendario(this, *fecha);
        return true;
    }
    // A date left invalid keeps the focus, unless the user is leaving.
    if (evento->type() == QEvent::FocusOut && !m_cancelar->hasFocus() && fecha->Completa() &&
        !fecha->Valor().isValid())
        QTimer::singleShot(0, this, [this, fecha] {
            // Deferred to the event loop so that the message box opens after the focus change has
            // finished, not in the middle of it. The filter tests m_cancelar because Qt has
            // already moved the focus when FocusOut arrives. A half-typed date passes; a complete
            // one such as 31 February does not.
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             windowTitle());
            fecha->setFocus();
        });
    return VentanaListado::eventFilter(objeto, evento);
}
