/*
 * Gathers the ranges, order and deposits of the dispatch listing in a form and starts the run from
 * them. The constructor builds and wires the controls; after that the fields themselves hold the
 * state. Aceptar() drives the rest in a fixed order: Controlo() checks the fields, the output is
 * asked for, and then Pedido() turns the fields into the request that ListadoDespachos::Imprimo
 * receives. Controlo() also calls Pedido(), so both judge the chosen deposits by the same reading.
 */
#include "FRMListadoDespachos.h"

#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The article look-up lists only the articles kept by dispatch or by lot.
const CorridaListado::ClaseDeCodigo kArticulosConDespacho{
    QStringLiteral("A"), QStringLiteral("FRMConsulta"), QStringLiteral("D")};

// A date left as its mask, or blank, is no date asked.
bool sinFecha(const EditFecha &f)
{
    // Works on the text and not on the value, so a half-typed date still counts as asked:
    // "1_/__/____" leaves "1", while "__/__/____" leaves nothing.
    QString t = f.Texto();
    return t.remove(u'_').remove(u'/').trimmed().isEmpty();
}

} // namespace

FRMListadoDespachos::FRMListadoDespachos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoDespachos"),
                     QStringLiteral("Listado Maestro de Despachos")),
      COMDesdeMarca(new ComboMultiColumna), COMHastaMarca(new ComboMultiColumna),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha), OPTOrden(new ListaOpciones),
      CHKListarStock(new QCheckBox(QStringLiteral("&Listar Stock"))),
      FRADepositos(new QGroupBox(QStringLiteral("&Depósitos"))), LSTDepositos(new ListaDeSeleccion)
{
    // Even indexes hold the lower bound and odd ones the upper: 0 and 1 article, 2 and 3
    // description, 4 and 5 dispatch, 6 and 7 lot. Pedido() reads them by these numbers.
    for (int i = 0; i < 8; ++i) {
        TXTCampo[std::size_t(i)] = new QLineEdit;
        TXTCampo[std::size_t(i)]->setObjectName(QStringLiteral("TXTCampo%1").arg(i));
    }
    // These lengths match the widths to which ListadoDespachos completes the upper bounds, 20 for
    // the description and 12 for dispatch and lot; change them together.
    TXTCampo[2]->setMaxLength(20);
    TXTCampo[3]->setMaxLength(20);
    for (int i = 4; i < 8; ++i)
        TXTCampo[std::size_t(i)]->setMaxLength(12);
    const std::pair<QWidget *, const char *> nombres[] = {
        {COMDesdeMarca, "COMDesdeMarca"}, {COMHastaMarca, "COMHastaMarca"},
        {TXTDesdeFecha, "TXTDesdeFecha"}, {TXTHastaFecha, "TXTHastaFecha"},
        {OPTOrden, "OPTOrden"},           {CHKListarStock, "CHKListarStock"},
        {FRADepositos, "FRADepositos"},   {LSTDepositos, "LSTDepositos"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QLatin1String(nombre));
    // The order of these options is tied to the letters "NDEM" in Pedido(): moving one here
    // without its letter would sort by another column.
    for (const char *o : {"Número", "Descripción", "Equivalencia", "Marca"})
        OPTOrden->AddItem(QString::fromUtf8(o));
    OPTOrden->setListIndex(0);
    LSTDepositos->setSelectionMode(QAbstractItemView::MultiSelection);
    (new QVBoxLayout(FRADepositos))->addWidget(LSTDepositos);

    auto *enPanel = new QGridLayout(m_panel);
    const std::pair<const char *, std::pair<QWidget *, QWidget *>> rangos[] = {
        {"Número de Artículo", {TXTCampo[0], TXTCampo[1]}},
        {"Descripción", {TXTCampo[2], TXTCampo[3]}},
        {"Marca", {COMDesdeMarca, COMHastaMarca}},
        {"Despacho", {TXTCampo[4], TXTCampo[5]}},
        {"Partida", {TXTCampo[6], TXTCampo[7]}},
        {"Fecha de Vencimiento", {TXTDesdeFecha, TXTHastaFecha}}};
    int fila = 0;
    for (const auto &[titulo, campos] : rangos)
        enPanel->addWidget(MarcoRango(QString::fromUtf8(titulo), campos.first, campos.second),
                           fila++, 0);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Ordenado Por "), {OPTOrden}), 0, 1, 2,
                       1);
    enPanel->addWidget(CHKListarStock, 2, 1);
    enPanel->addWidget(FRADepositos, 3, 1, 3, 1);
    RutinasGenerales::InicializoFormulario(this);

    RutinasDorsel::CargoRangoTablas(*COMDesdeMarca, *COMHastaMarca, QStringLiteral("40"), 3);
    RutinasSarvel::CargoListaDepositos(*LSTDepositos, {}, true);
    // The box starts unchecked and toggled is emitted just on a change, so the first disabled
    // state has to be set by hand.
    FRADepositos->setEnabled(false);
    connect(CHKListarStock, &QCheckBox::toggled, FRADepositos, &QWidget::setEnabled);
    AlClicDerecho(LSTDepositos, [this](Qt::KeyboardModifiers) {
        RutinasDorsel::AlternoSeleccionLista(*LSTDepositos);
    });

    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], kArticulosConDespacho, true);
    CorridaListado::CopioDesde(*this, *TXTCampo[2], *TXTCampo[3]);
    CorridaListado::CopioDesde(*this, *TXTCampo[4], *TXTCampo[5]);
    for (QLineEdit *campo : {TXTCampo[2], TXTCampo[3]})
        CorridaListado::PreparoDescripcion(*this, *campo, kArticulosConDespacho);
    // The period is read inside the lambda, when the date is asked for, so a stock period changed
    // while the window is open is taken into account.
    RutinasGenerales::PreparoFecha(*this, *TXTDesdeFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   [] { return DatosGenerales.PeriodoStock.IngresoDesde; });
    RutinasGenerales::PreparoFecha(*this, *TXTHastaFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   [] { return DatosGenerales.PeriodoStock.IngresoHasta; });
    TXTDesdeFecha->setValor({});
    TXTHastaFecha->setValor({});
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoDespachos::Aceptar);
}

// Copies the fields without checking them. The article, description, dispatch and lot texts go as
// typed, since the listing trims them and completes their upper bounds itself.
ListadoDespachos::Pedido FRMListadoDespachos::Pedido() const
{
    // A combo with no row chosen gives an empty bound, whatever text it may show.
    const auto codigo = [](const ComboMultiColumna *c) {
        return c->ListIndex() >= 0 ? c->Valor().trimmed() : QString();
    };
    ListadoDespachos::Pedido p;
    p.desdeArticulo = TXTCampo[0]->text();
    p.hastaArticulo = TXTCampo[1]->text();
    p.desdeDescripcion = TXTCampo[2]->text();
    p.hastaDescripcion = TXTCampo[3]->text();
    p.desdeMarca = codigo(COMDesdeMarca);
    p.hastaMarca = codigo(COMHastaMarca);
    p.desdeDespacho = TXTCampo[4]->text();
    p.hastaDespacho = TXTCampo[5]->text();
    p.desdePartida = TXTCampo[6]->text();
    p.hastaPartida = TXTCampo[7]->text();
    // The expiry range is filled with both dates or not at all, because the query tests the lower
    // date alone before it uses the two.
    if (!sinFecha(*TXTDesdeFecha) && !sinFecha(*TXTHastaFecha)) {
        p.desdeVencimiento = TXTDesdeFecha->Valor();
        p.hastaVencimiento = TXTHastaFecha->Valor();
    }
    // Takes one letter by position: index 2 gives "E". With no option chosen the index is below
    // zero and is raised to 0, which gives "N".
    p.orden = QStringLiteral("NDEM").mid(std::max(0, OPTOrden->ListIndex()), 1);
    p.stock = CHKListarStock->isChecked();
    // Deposits are read in stock mode only. The code is the first two characters of the list text,
    // trimmed, so a one-character code followed by a space also comes out clean.
    if (p.stock)
        for (int i = 0; i < LSTDepositos->ListCount(); ++i)
            if (LSTDepositos->Selected(i))
                p.depositos << LSTDepositos->List(i).left(2).trimmed();
    return p;
}

bool FRMListadoDespachos::Controlo()
{
    // Returns false so that a failed check can show its message, move the focus and leave
    // Controlo() in one statement.
    const auto aviso = [this](const char *texto, QWidget *foco) {
        Dialogos::MsgBox(QString::fromUtf8(texto), Dialogos::Icono::Informacion, windowTitle());
        foco->setFocus();
        return false;
    };
    // The enabled test is needed because Pedido() leaves the deposits empty outside stock mode;
    // without it the plain listing could not be run.
    if (FRADepositos->isVisible() && FRADepositos->isEnabled() && Pedido().depositos.isEmpty())
        return aviso("No se ha seleccionado ningún deposito", LSTDepositos);
    // One date without the other is refused. There are two checks, and not one, so that the focus
    // lands on the date that is missing.
    if (!sinFecha(*TXTHastaFecha) && sinFecha(*TXTDesdeFecha))
        return aviso("Ingrese la Fecha de Vencimiento Desde la cual desea listar.", TXTDesdeFecha);
    if (!sinFecha(*TXTDesdeFecha) && sinFecha(*TXTHastaFecha))
        return aviso("Ingrese la Fecha de Vencimiento Hasta la cual desea listar.", TXTHastaFecha);
    return true;
}

void FRMListadoDespachos::Aceptar()
{
    // The short circuit matters: the output is not asked for while the fields are wrong, and
    // giving it up ends here with nothing run.
    if (!Controlo() || !CorridaListado::PidoSalida(*this))
        return;
    const ListadoDespachos::Pedido p = Pedido();
    CorridaListado::Listo(*this, m_corrida,
                          CorridaListado::DelPedido(&ListadoDespachos::Imprimo, p));
}
