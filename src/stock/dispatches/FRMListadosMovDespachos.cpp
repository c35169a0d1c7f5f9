/*
 * Gathers the options of the dispatch movement listing and starts its run. The constructor lays
 * out the controls, loads the code and deposit lists and ties the sizes box to the balances box.
 * Aceptar() checks the period and the deposits, rewrites the branch in its field, asks for the
 * output and only then has Pedido() read the fields for ListadoMovDespachos::Imprimo. The controls
 * are the only state kept here, so whatever must reach the listing has to be in its field before
 * Pedido() is called.
 */
#include "FRMListadosMovDespachos.h"

#include "ClicDerecho.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "ListaDeSeleccion.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Returns the codes of the selected rows in list order, taken from the first two characters of
// each text. It relies on the lists being loaded with the code in front; with nothing selected the
// result is empty.
QStringList elegidos(const ListaDeSeleccion &lista)
{
    QStringList codigos;
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.Selected(i))
            codigos << lista.List(i).left(2).trimmed();
    return codigos;
}

} // namespace

FRMListadosMovDespachos::FRMListadosMovDespachos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosMovDespachos"),
                     QStringLiteral("Listados de Movimientos de Despachos")),
      CHKSaldos(new QCheckBox(QStringLiteral("&Listar Saldos"))),
      CHKLTalles(new QCheckBox(QStringLiteral("Listar &Talles"))),
      CHKBultos(new QCheckBox(QStringLiteral("Listar &Bultos"))), TXTSucursal(new QLineEdit),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha), LSTCodigos(new ListaDeSeleccion),
      LSTDepositos(new ListaDeSeleccion), SPNNivel(new QSpinBox)
{
    // Even indexes are lower bounds and odd ones upper: 0 and 1 article, with 20 characters, then
    // 2 and 3 dispatch and 4 and 5 lot, with 12.
    for (int i = 0; i < 6; ++i) {
        TXTCampo[std::size_t(i)] = new QLineEdit;
        TXTCampo[std::size_t(i)]->setObjectName(QStringLiteral("TXTCampo%1").arg(i));
        TXTCampo[std::size_t(i)]->setMaxLength(i < 2 ? 20 : 12);
    }
    const std::pair<QWidget *, const char *> nombres[] = {{CHKSaldos, "CHKSaldos"},
                                                          {CHKLTalles, "CHKLTalles"},
                                                          {CHKBultos, "CHKBultos"},
                                                          {TXTSucursal, "TXTSucursal"},
                                                          {TXTDesdeFecha, "TXTDesdeFecha"},
                                                          {TXTHastaFecha, "TXTHastaFecha"},
                                                          {LSTCodigos, "LSTCodigos"},
                                                          {LSTDepositos, "LSTDepositos"},
                                                          {SPNNivel, "SPNNivel"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QLatin1String(nombre));
    TXTSucursal->setMaxLength(4);
    // Quantities are always units: the packages cannot be asked for.
    CHKBultos->setEnabled(false);
    // The spin box keeps the level within 1 to 5, so Pedido() passes it on without a check of its
    // own.
    SPNNivel->setRange(1, 5);
    SPNNivel->setValue(1);
    for (ListaDeSeleccion *l : {LSTCodigos, LSTDepositos})
        l->setSelectionMode(QAbstractItemView::MultiSelection);

    // The left column uses rows 0 to 5 one by one. On the right the codes span rows 0 to 2, the
    // deposits 3 and 4, and the level takes row 5, so a new row on the left means moving the spans
    // too.
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(
        Campos::MarcoEnFila(QStringLiteral("Opciones"), {CHKSaldos, CHKLTalles, CHKBultos}), 0, 0);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Sucursal"), {TXTSucursal}), 1, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha), 2, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Número de Artículo"), TXTCampo[0], TXTCampo[1]),
                       3, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Despacho"), TXTCampo[2], TXTCampo[3]), 4, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Partida"), TXTCampo[4], TXTCampo[5]), 5, 0);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("Código Movimiento"), {LSTCodigos}), 0, 1,
                       3, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Depósitos"), {LSTDepositos}), 3, 1, 2,
                       1);
    auto *nivel = new QLabel(QStringLiteral("&Nivel de Información"));
    // A label cannot take the focus, so its "&" shortcut works through the buddy and leads to the
    // spin box.
    nivel->setBuddy(SPNNivel);
    enPanel->addWidget(Campos::MarcoEnFila({}, {nivel, SPNNivel}), 5, 1);
    RutinasGenerales::InicializoFormulario(this);

    RutinasSarvel::CargoListaDepositos(*LSTDepositos, {}, true);
    RutinasDorsel::CargoComboTablas(*LSTCodigos, QStringLiteral("12"), 2, 15,
                                    QStringLiteral("LMSTOCK"));
    // Every movement code starts chosen. This has to follow the load above, since it can only mark
    // rows that already exist.
    for (int i = 0; i < LSTCodigos->ListCount(); ++i)
        LSTCodigos->setSelected(i, true);
    // The pointer is captured by value: the loop variable is gone by the time the click arrives,
    // and a reference to it would dangle.
    for (ListaDeSeleccion *l : {LSTCodigos, LSTDepositos})
        AlClicDerecho(l, [l](Qt::KeyboardModifiers) { RutinasDorsel::AlternoSeleccionLista(*l); });
    // The sizes and the balances are not listed together.
    connect(CHKLTalles, &QCheckBox::toggled, this, [this](bool talles) {
        // Disabling a check box does not clear its mark, so the balances are unticked first;
        // otherwise Pedido() would still read them as asked. Unticking the sizes enables the
        // balances again but does not bring back the earlier mark.
        if (talles)
            CHKSaldos->setChecked(false);
        CHKSaldos->setEnabled(!talles);
    });
    CorridaListado::PreparoPeriodo(*this, *TXTDesdeFecha, *TXTHastaFecha, m_cancelar,
                                   DatosGenerales.PeriodoStock);
    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], CorridaListado::kArticulos,
                                   true);
    CorridaListado::CopioDesde(*this, *TXTCampo[2], *TXTCampo[3]);
    CorridaListado::CopioDesde(*this, *TXTCampo[4], *TXTCampo[5]);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosMovDespachos::Aceptar);
}

// Reads the fields as they stand, with no check. The packages box is not part of the request, in
// line with its being disabled.
ListadoMovDespachos::Pedido FRMListadosMovDespachos::Pedido() const
{
    ListadoMovDespachos::Pedido p;
    p.sucursal = TXTSucursal->text();
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    p.desdeArticulo = TXTCampo[0]->text();
    p.hastaArticulo = TXTCampo[1]->text();
    p.desdeDespacho = TXTCampo[2]->text();
    p.hastaDespacho = TXTCampo[3]->text();
    p.desdePartida = TXTCampo[4]->text();
    p.hastaPartida = TXTCampo[5]->text();
    p.codigos = elegidos(*LSTCodigos);
    p.depositos = elegidos(*LSTDepositos);
    p.nivel = SPNNivel->value();
    p.saldos = CHKSaldos->isChecked();
    p.talles = CHKLTalles->isChecked();
    return p;
}

void FRMListadosMovDespachos::Aceptar()
{
    if (!CorridaListado::ControloPeriodo(*this, *TXTDesdeFecha, *TXTHastaFecha))
        return;
    // At least one deposit is required. The focus moves to the list and the run ends without a
    // message.
    if (elegidos(*LSTDepositos).isEmpty()) {
        LSTDepositos->setFocus();
        return;
    }
    // The branch as Sucursal() returns it is written back to the field before Pedido() reads it,
    // so the screen and the request agree. It stays there even if the output is then given up.
    TXTSucursal->setText(ListadoMovDespachos::Sucursal(TXTSucursal->text()));
    if (!CorridaListado::PidoSalida(*this))
        return;
    const ListadoMovDespachos::Pedido p = Pedido();
    CorridaListado::Listo(*this, m_corrida,
                          CorridaListado::DelPedido(&ListadoMovDespachos::Imprimo, p));
}
