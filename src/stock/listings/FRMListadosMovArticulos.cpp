/*
 * Builds the selection window for the article movement listings, keeps its controls consistent
 * with one another and turns them into a request for ListadosMovimientos. The constructor fills
 * the combos and lists, connects the four Sigo slots and calls two of them to set the first state.
 * The slots call each other indirectly: ticking or choosing in one control raises signals that run
 * another slot, so the order of the lines inside them matters. Aceptar checks the period and the
 * deposits, freezes the fields with Pedido, asks for the output and hands the copy to the run.
 */
#include "FRMListadosMovArticulos.h"

#include "ClicDerecho.h"
#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

namespace {

// A combo of "label;code" items, the label shown and the code its value.
ComboMultiColumna *comboDeCodigos(const char *nombre)
{
    auto *c = new ComboMultiColumna;
    c->setObjectName(QLatin1String(nombre));
    // Column 1, the code, is what Valor() gives, while the single visible column leaves only the
    // label on show. For "Numero;N" the user sees "Numero" and the request gets "N".
    c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    c->setColumnasVisibles(1);
    return c;
}

// A list where each click switches one item on or off without the Ctrl key. A right click passes
// the whole list to AlternoSeleccionLista.
ListaDeSeleccion *lista(const char *nombre)
{
    auto *l = new ListaDeSeleccion;
    l->setObjectName(QLatin1String(nombre));
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    AlClicDerecho(l, [l](Qt::KeyboardModifiers) { RutinasDorsel::AlternoSeleccionLista(*l); });
    return l;
}

// The trimmed value of the chosen item, or an empty string when nothing is chosen. The index is
// tested first so that Valor() is read only with an item behind it.
QString elegido(const ComboMultiColumna &c)
{
    return c.ListIndex() >= 0 ? c.Valor().trimmed() : QString();
}

} // namespace

FRMListadosMovArticulos::FRMListadosMovArticulos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosMovArticulos"),
                     QStringLiteral("Listados de Movimientos de Artículos")),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha),
      COMOrden(comboDeCodigos("COMOrden")), SPNNivel(new QSpinBox), LSTCodigos(lista("LSTCodigos")),
      CHKArtSM(new QCheckBox(QStringLiteral("&Incluir Artículos sin Movimientos"))),
      CHKLTalles(new QCheckBox(QStringLiteral("&Listar Talles"))),
      CHKValoEnt(new QCheckBox(QStringLiteral("&Revalorizar Entradas"))),
      COMValorizacion(comboDeCodigos("COMValorizacion")), OPTMoneda(new ListaOpciones),
      COMDesdeMarca(new ComboMultiColumna), COMHastaMarca(new ComboMultiColumna),
      LSTDepositos(lista("LSTDepositos")), COMSucursal(new ComboMultiColumna),
      COMTipo(comboDeCodigos("COMTipo")),
      CHKStock(new QCheckBox(QStringLiteral("&Stock por renglón"))),
      COMUsuario(new ComboMultiColumna)
{
    for (int i = 0; i < 4; ++i) {
        TXTCampo[std::size_t(i)] = new QLineEdit;
        TXTCampo[std::size_t(i)]->setObjectName(QStringLiteral("TXTCampo%1").arg(i));
        TXTCampo[std::size_t(i)]->setMaxLength(20);
    }
    // These are the controls that comboDeCodigos, lista and the loop above have not already named.
    const std::pair<QWidget *, const char *> nombres[] = {
        {TXTDesdeFecha, "TXTDesdeFecha"}, {TXTHastaFecha, "TXTHastaFecha"},
        {SPNNivel, "SPNNivel"},           {CHKArtSM, "CHKArtSM"},
        {CHKLTalles, "CHKLTalles"},       {CHKValoEnt, "CHKValoEnt"},
        {OPTMoneda, "OPTMoneda"},         {COMDesdeMarca, "COMDesdeMarca"},
        {COMHastaMarca, "COMHastaMarca"}, {COMSucursal, "COMSucursal"},
        {CHKStock, "CHKStock"},           {COMUsuario, "COMUsuario"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QLatin1String(nombre));
    // Every level from 4 on prints the general total alone.
    SPNNivel->setRange(1, 4);
    SPNNivel->setValue(1);
    // Pedido derives the currency code from the position in this list, so the local currency has
    // to stay first and the foreign one second.
    OPTMoneda->AddItem(QStringLiteral("Moneda Local"));
    OPTMoneda->AddItem(QStringLiteral("Moneda Extranjera"));
    OPTMoneda->setListIndex(0);

    // A frame's place in this array is its identity: it gives the object name, picks the row of
    // kLugares and is used as a literal in SigoTipo, where Frame[3] is the order. Inserting or
    // moving a frame means changing all three.
    Frame = {MarcoRango(QStringLiteral("Número de Artículo"), TXTCampo[0], TXTCampo[1]),
             MarcoRango(QStringLiteral("Descripción"), TXTCampo[2], TXTCampo[3]),
             MarcoRango(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha),
             Campos::MarcoEnFila(QStringLiteral("&Ordenado"), {COMOrden}),
             Campos::MarcoEnFila(QStringLiteral("&Nivel Información"), {SPNNivel}),
             Campos::MarcoEnFila(QStringLiteral("Código Movimiento"), {LSTCodigos}),
             Campos::MarcoEnFila(QStringLiteral("&Valorización"),
                                 {CHKArtSM, CHKLTalles, CHKValoEnt, COMValorizacion, OPTMoneda}),
             MarcoRango(QStringLiteral("Marca"), COMDesdeMarca, COMHastaMarca),
             Campos::MarcoEnFila(QStringLiteral("&Depósitos"), {LSTDepositos}),
             Campos::MarcoEnFila(QStringLiteral("&Sucursal"), {COMSucursal}),
             Campos::MarcoEnFila(QStringLiteral("&Tipo de Listado"), {COMTipo, CHKStock}),
             Campos::MarcoEnFila(QStringLiteral("&Usuario"), {COMUsuario})};
    for (std::size_t f = 0; f < Frame.size(); ++f)
        Frame[f]->setObjectName(QStringLiteral("Frame%1").arg(f));
    // Each row of kLugares holds the grid row, column, row span and column span of the frame with
    // the same index. Frame[5], the movement codes, has {0, 2, 3, 1}: it starts at row 0 of the
    // third column and runs down three rows beside the ranges.
    auto *enPanel = new QGridLayout(m_panel);
    static constexpr std::array<std::array<int, 4>, 12> kLugares{{{0, 0, 1, 2},
                                                                  {1, 0, 1, 2},
                                                                  {2, 0, 1, 2},
                                                                  {3, 0, 1, 1},
                                                                  {3, 1, 1, 1},
                                                                  {0, 2, 3, 1},
                                                                  {4, 0, 1, 2},
                                                                  {5, 0, 1, 2},
                                                                  {3, 2, 3, 1},
                                                                  {6, 0, 1, 1},
                                                                  {6, 1, 1, 1},
                                                                  {6, 2, 1, 1}}};
    for (std::size_t f = 0; f < Frame.size(); ++f)
        enPanel->addWidget(Frame[f], kLugares[f][0], kLugares[f][1], kLugares[f][2],
                           kLugares[f][3]);

    // The listing types and the valuations, the price lists after them.
    for (const QString &t : ListadosMovimientos::Tipos())
        COMTipo->AddItem(t);
    // The first entry has to remain the one without valuation, since SigoTalles selects it by
    // position and SigoValorizacion recognises it by position. The price lists are therefore added
    // behind the fixed entries.
    for (const QString &v : ListadosMovimientos::Valorizaciones())
        COMValorizacion->AddItem(v);
    RutinasSarvel::CargoComboListas(*COMValorizacion);
    COMValorizacion->setListIndex(1);
    // Connected after the combos are filled, so that loading their items does not run the slots on
    // a half-built form.
    connect(COMTipo, &QComboBox::currentIndexChanged, this, &FRMListadosMovArticulos::SigoTipo);
    connect(CHKStock, &QCheckBox::toggled, this, &FRMListadosMovArticulos::SigoStock);
    connect(CHKLTalles, &QCheckBox::toggled, this, &FRMListadosMovArticulos::SigoTalles);
    connect(COMValorizacion, &QComboBox::currentIndexChanged, this,
            &FRMListadosMovArticulos::SigoValorizacion);
    COMTipo->setListIndex(0);
    // Called directly because choosing an index that is already current raises no change signal,
    // and the enabling must match the fields from the start.
    SigoTipo();
    SigoValorizacion();

    CorridaListado::PreparoPeriodo(*this, *TXTDesdeFecha, *TXTHastaFecha, m_cancelar,
                                   DatosGenerales.PeriodoStock);
    RutinasDorsel::CargoRangoTablas(*COMDesdeMarca, *COMHastaMarca, QStringLiteral("40"), 3);
    RutinasSarvel::CargoListaDepositos(*LSTDepositos, {}, true);
    CodigosMovimiento::Cargo(*LSTCodigos, QStringLiteral("LMSTOCK"));
    // "Todas", without a code, comes before the branches and is chosen: no branch filter.
    RutinasDorsel::CargoComboTablas(*COMSucursal, QStringLiteral("26"), 4, 20, {});
    // The loaded branches are copied out because Clear() drops them. The combo is then set up with
    // column 0 as its value, so ";Todas" yields an empty code, and the copies go in behind it.
    QStringList sucursales;
    for (int i = 0; i < COMSucursal->ListCount(); ++i)
        sucursales << COMSucursal->List(i);
    COMSucursal->Clear();
    COMSucursal->ConfiguroColumnas(QStringLiteral(";"), 0, false, COMSucursal->ModoBusqueda());
    COMSucursal->AddItem(QStringLiteral(";Todas"));
    for (const QString &s : std::as_const(sucursales))
        COMSucursal->AddItem(s);
    COMSucursal->setListIndex(0);
    // "Todos" last and chosen.
    RutinasGenerales::CargoComboUsuarios(COMUsuario, true, true, true, true);

    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], CorridaListado::kArticulos,
                                   true);
    CorridaListado::CopioDesde(*this, *TXTCampo[2], *TXTCampo[3]);
    for (QLineEdit *campo : {TXTCampo[2], TXTCampo[3]})
        CorridaListado::PreparoDescripcion(*this, *campo, CorridaListado::kArticulos);
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosMovArticulos::Aceptar);
}

// Adapts the order and two check boxes to the listing type. Types "2" and "5" offer the article
// orders, type "3" the two deposit orders, and for the others the order frame is disabled with the
// combo's items left as they were.
void FRMListadosMovArticulos::SigoTipo()
{
    const QString tipo = elegido(*COMTipo);
    const bool porArticulo = tipo == QLatin1String("2") || tipo == QLatin1String("5");
    const bool porDeposito = tipo == QLatin1String("3");
    Frame[3]->setEnabled(porArticulo || porDeposito);
    if (porArticulo || porDeposito) {
        // The codes depend on the type: "D" is by description for types "2" and "5" but deposit
        // first for type "3". The items are replaced as a whole, and the choice returns to the
        // first order on each of these type changes, even from "2" to "5".
        COMOrden->Clear();
        const QStringList ordenes =
            porArticulo ? QStringList{QStringLiteral("Numero;N"), QStringLiteral("Descripcion;D"),
                                      QStringLiteral("Equivalencia;E"), QStringLiteral("Marca;M")}
                        : QStringList{QStringLiteral("Articulo-Deposito;A"),
                                      QStringLiteral("Deposito-Articulo;D")};
        for (const QString &o : ordenes)
            COMOrden->AddItem(o);
        COMOrden->setListIndex(0);
    }
    // Only the listing by article offers the articles without movements and the running stock.
    const bool articulo = tipo == QLatin1String("2");
    for (QCheckBox *c : {CHKArtSM, CHKStock}) {
        // Unticking comes before disabling so that a greyed box never reaches the request as
        // ticked. If CHKStock was ticked, this also runs SigoStock(false), which gives the
        // valuation controls back.
        if (!articulo)
            c->setChecked(false);
        c->setEnabled(articulo);
    }
}

// Running stock excludes valuation, revaluation and sizes. Ticking it resets the three and locks
// them; unticking unlocks them but does not bring back the earlier choices.
void FRMListadosMovArticulos::SigoStock(bool tildado)
{
    if (tildado) {
        COMValorizacion->setValor(QStringLiteral("0"));
        CHKValoEnt->setChecked(false);
        CHKLTalles->setChecked(false);
    }
    // This loop has to come last. Unticking CHKLTalles above may run SigoTalles(false), which
    // enables the valuation and the revaluation again; only afterwards can they be disabled for
    // good.
    for (QWidget *w : {static_cast<QWidget *>(COMValorizacion), static_cast<QWidget *>(CHKValoEnt),
                       static_cast<QWidget *>(CHKLTalles)})
        w->setEnabled(!tildado);
}

// Sizes are listed without valuation: ticking moves the combo to its first entry, clears the
// revaluation and locks both controls. The selection change may already run SigoValorizacion,
// which the lines below do not contradict.
void FRMListadosMovArticulos::SigoTalles(bool tildado)
{
    if (tildado)
        COMValorizacion->setListIndex(0);
    COMValorizacion->setEnabled(!tildado);
    if (tildado)
        CHKValoEnt->setChecked(false);
    CHKValoEnt->setEnabled(!tildado);
}

void FRMListadosMovArticulos::SigoValorizacion()
{
    // Index 0 is the entry without valuation and -1 is no choice at all; both count as not valued.
    const bool sinValorizar = COMValorizacion->ListIndex() <= 0;
    if (sinValorizar)
        CHKValoEnt->setChecked(false);
    // A disabled combo means that the running stock or the sizes have locked the valuation, so a
    // change of index made by their slots must not open the revaluation again.
    CHKValoEnt->setEnabled(!sinValorizar && COMValorizacion->isEnabled());
}

// Reads the fields as they stand without checking them; disabled controls are read too, so the
// order is filled in even for types that do not ask for it.
ListadosMovimientos::Pedido FRMListadosMovArticulos::Pedido() const
{
    ListadosMovimientos::Pedido p;
    p.tipo = elegido(*COMTipo);
    p.orden = elegido(*COMOrden);
    p.nivel = SPNNivel->value();
    p.valorizacion = elegido(*COMValorizacion);
    // A code of two characters is taken as a price list, whose visible name goes along with it.
    // For a one-character code such as "0" the name stays empty.
    if (p.valorizacion.size() == 2)
        p.nombreLista = COMValorizacion->Columna(COMValorizacion->ListIndex(), 0);
    // Position plus one gives the code: 0 becomes "1" and 1 becomes "2". With no option chosen the
    // index of -1 is raised to 0, which gives the local currency.
    p.moneda = QString::number(std::max(0, OPTMoneda->ListIndex()) + 1);
    p.etiquetaMoneda = p.moneda == QLatin1String("2") ? QStringLiteral("Moneda Extranjera")
                                                      : QStringLiteral("Moneda Local");
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    p.desdeArticulo = TXTCampo[0]->text();
    p.hastaArticulo = TXTCampo[1]->text();
    p.desdeDescripcion = TXTCampo[2]->text();
    p.hastaDescripcion = TXTCampo[3]->text();
    p.desdeMarca = elegido(*COMDesdeMarca);
    p.hastaMarca = elegido(*COMHastaMarca);
    p.codigos = CodigosMovimiento::Elegidos(*LSTCodigos);
    p.depositos = CodigosMovimiento::Elegidos(*LSTDepositos);
    p.leyendaCodigos = RutinasDorsel::ArmoLeyendaCodigos(*LSTCodigos);
    p.leyendaDepositos = RutinasDorsel::ArmoLeyendaCodigos(*LSTDepositos);
    p.sucursal = elegido(*COMSucursal);
    // The user travels as the text shown, unlike the branch and the brands, which travel as the
    // combo's value.
    p.usuario = COMUsuario->currentText().trimmed();
    p.revalorizo = CHKValoEnt->isChecked();
    p.stockPorRenglon = CHKStock->isChecked();
    p.sinMovimientos = CHKArtSM->isChecked();
    p.talles = CHKLTalles->isChecked();
    return p;
}

// Each step can stop the run: a period that fails its check, no deposit selected, or the output
// options not accepted. An empty deposit selection shows no message here; the focus just moves to
// the list.
void FRMListadosMovArticulos::Aceptar()
{
    if (!CorridaListado::ControloPeriodo(*this, *TXTDesdeFecha, *TXTHastaFecha))
        return;
    if (CodigosMovimiento::Elegidos(*LSTDepositos).isEmpty()) {
        LSTDepositos->setFocus();
        return;
    }
    // The request is taken before the output options are asked, so the run works on this copy and
    // not on the live fields.
    const ListadosMovimientos::Pedido p = Pedido();
    if (!CorridaListado::PidoSalida(*this))
        return;
    CorridaListado::Listo(*this, m_corrida,
                          CorridaListado::DelPedido(&ListadosMovimientos::Imprimo, p));
}
