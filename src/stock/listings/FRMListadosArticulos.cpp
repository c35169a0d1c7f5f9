/*
 * Builds a window of eight tabs under one set of article filters and runs the listing of the tab
 * in view. The constructor creates the controls, stores them in arrays indexed by tab number,
 * loads their lists and defaults, and connects the rules between them. SigoBase, SigoDepositos and
 * SigoOrden keep dependent fields open or closed. Aceptar must call Controlo before Pedido,
 * because Controlo stores the closing coefficient that Pedido copies into the request. The request
 * then goes to the price list printer or to the stock printer, according to the tab.
 */
#include "FRMListadosArticulos.h"

#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "ListasPrecios.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

using ListadosArticulos::Pestania;

// A tab's number is at once its place in SSTabDatos, in Pestanias() and in the arrays of controls.
// Reordering the tabs therefore means changing the enumeration and the condition table in Pedido
// as well.
constexpr int kValorizado = int(Pestania::StockValorizado);
constexpr int kBajoMinimo = int(Pestania::BajoMinimo);
constexpr int kNoVendidos = int(Pestania::NoVendidos);
constexpr int kHastaFecha = int(Pestania::StockHastaFecha);

constexpr int kListasPrecios = int(Pestania::ListasPrecios);
constexpr int kEtiquetas = int(Pestania::Etiquetas);
// The label format's place in the general data's row.
const QString kFilaEtiquetas = QStringLiteral("SI00106");
// Counted from 1, as the write in Aceptar takes it; the read in the constructor subtracts 1 for
// QString::mid.
constexpr int kPosicionEtiqueta = 28;

// A spin of the window: its limits and its start.
QSpinBox *giro(const QString &nombre, int maximo, int valor)
{
    // Made without a parent; the layout it is later added to gives it one, and with it an owner.
    auto *g = new QSpinBox;
    g->setObjectName(nombre);
    // The lower limit is 0, which the copies raise to 1 afterwards.
    g->setRange(0, maximo);
    g->setValue(valor);
    return g;
}

// A caption over its field, its mnemonic leading there.
QLabel *rotulo(const QString &texto, QWidget *campo)
{
    auto *l = new QLabel(texto);
    l->setBuddy(campo);
    return l;
}

// Stacks the controls top to bottom in a titled frame. Adding them to its layout makes the frame
// their parent, so a control can stand in one frame at a time.
QGroupBox *marco(const QString &titulo, std::initializer_list<QWidget *> controles)
{
    auto *m = new QGroupBox(titulo);
    auto *l = new QVBoxLayout(m);
    for (QWidget *c : controles)
        l->addWidget(c);
    return m;
}

// Items have the form label;code. Column 1 is what Valor() returns, and column 0 is the label that
// Pedido prints as the name of the base.
ComboMultiColumna *comboDeCodigos(const QString &nombre)
{
    auto *c = new ComboMultiColumna;
    c->setObjectName(nombre);
    c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    // The label shows; the code is the value.
    c->setColumnasVisibles(1);
    return c;
}

} // namespace

// The order of the steps matters: first the controls and tabs, then the loading of lists and
// defaults, and last the connections. Since the defaults are set before the signals are connected,
// the rules are called once by hand to bring the window to a consistent state.
FRMListadosArticulos::FRMListadosArticulos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosArticulos"),
                     QStringLiteral("Listados Artículos")),
      COMDesdeMarca(new ComboMultiColumna), COMHastaMarca(new ComboMultiColumna),
      SSTabDatos(new QTabWidget),
      COMValorizacion(comboDeCodigos(QStringLiteral("COMValorizacion"))),
      COMValo(comboDeCodigos(QStringLiteral("COMValo"))), TXTFechaCierre(new EditFecha),
      TXTCotizacion(new EditNumero), TXTCotizacion2(new EditNumero),
      COMDesdeOrigen(new ComboMultiColumna), COMHastaOrigen(new ComboMultiColumna),
      CHKListarTalles(new QCheckBox(QStringLiteral("&Listar Talles"))),
      SPNEspaciado(giro(QStringLiteral("SPNEspaciado"), 9, 0)),
      OPTFormatoEtiqueta(new ListaOpciones)
{
    // Lasts until the constructor returns, so it covers the table reads further down.
    Sistema::RelojDeArena reloj;
    // Maximum lengths by field, in pairs of from and to. A 0 sets no limit here, which is the case
    // of the article codes in fields 0 and 1.
    static constexpr int kLargos[] = {0, 0, 20, 20, 9, 9, 15, 15, 20, 20};
    for (int i = 0; i < 10; ++i) {
        TXTCampo[std::size_t(i)] = new QLineEdit;
        TXTCampo[std::size_t(i)]->setObjectName(QStringLiteral("TXTCampo%1").arg(i));
        if (kLargos[i] > 0)
            TXTCampo[std::size_t(i)]->setMaxLength(kLargos[i]);
    }
    const std::pair<QWidget *, const char *> nombres[] = {
        {COMDesdeMarca, "COMDesdeMarca"},    {COMHastaMarca, "COMHastaMarca"},
        {SSTabDatos, "SSTabDatos"},          {TXTFechaCierre, "TXTFechaCierre"},
        {TXTCotizacion, "TXTCotizacion"},    {TXTCotizacion2, "TXTCotizacion2"},
        {COMDesdeOrigen, "COMDesdeOrigen"},  {COMHastaOrigen, "COMHastaOrigen"},
        {CHKListarTalles, "CHKListarTalles"}};
    // These controls were made without a name. Those that come from giro or comboDeCodigos already
    // have theirs, and the ones kept by tab are named with the tab number when they are made.
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QLatin1String(nombre));
    for (EditNumero *c : {TXTCotizacion, TXTCotizacion2})
        c->setFmtDecDigits(4);

    // The filters, outside the tabs.
    auto *filtros = new QGridLayout;
    const std::pair<const char *, std::pair<QWidget *, QWidget *>> rangos[] = {
        {"Número de Artículo", {TXTCampo[0], TXTCampo[1]}},
        {"Descripción", {TXTCampo[2], TXTCampo[3]}},
        {"Equivalencia", {TXTCampo[4], TXTCampo[5]}},
        {"Ma&rca", {COMDesdeMarca, COMHastaMarca}},
        {"Cód. Barras/Agrupamiento", {TXTCampo[6], TXTCampo[7]}},
        {"Cód. Barras/Agrupamiento", {TXTCampo[8], TXTCampo[9]}}};
    // Counts the frames to place them two to a row: the fourth one, with n = 3, goes to row 1,
    // column 1.
    int n = 0;
    for (const auto &[titulo, campos] : rangos) {
        filtros->addWidget(MarcoRango(QString::fromUtf8(titulo), campos.first, campos.second),
                           n / 2, n % 2);
        ++n;
    }

    // The tabs, each with its order and its own controls.
    const QStringList ordenes{QStringLiteral("N;Número"), QStringLiteral("D;Descripción"),
                              QStringLiteral("E;Equivalencia"), QStringLiteral("M;Marca"),
                              QStringLiteral("B;Código Barras")};
    // Gives each of the eight tabs a page with its list of orders. Other controls are made further
    // down for the tabs that use them, and the places of the rest in the arrays stay null, which
    // Pedido and Controlo test for.
    for (int t = 0; t < 8; ++t) {
        auto *pagina = new QWidget;
        auto *disposicion = new QGridLayout(pagina);
        auto *orden = new ListaOpciones;
        orden->setObjectName(QStringLiteral("OPTOrden%1").arg(t));
        // The tab keeps its own copy of the order texts, because the position chosen in the list
        // is turned back into a letter through it. The list and this copy must hold the same items
        // in the same order.
        m_ordenes[std::size_t(t)] = ordenes;
        // The valued stock and the stock up to a date also list by deposit.
        if (t == kValorizado || t == kHastaFecha)
            m_ordenes[std::size_t(t)].insert(4, QStringLiteral("P;Depósito"));
        // Drops the letter and the semicolon, so "N;Número" shows as Número. This needs codes of
        // exactly one letter.
        for (const QString &o : m_ordenes[std::size_t(t)])
            orden->AddItem(o.mid(2));
        orden->setListIndex(0);
        OPTOrden[std::size_t(t)] = orden;
        disposicion->addWidget(marco(QStringLiteral("&Ordenado Por "), {orden}), 0, 0, 3, 1);
        SSTabDatos->addTab(pagina, ListadosArticulos::Pestanias()[t]);
    }
    // The cast holds because the loop above gave every page a QGridLayout.
    const auto pagina = [this](int t) {
        return static_cast<QGridLayout *>(SSTabDatos->widget(t)->layout());
    };
    // The letters before the semicolon are cut off and not kept. Pedido has them again in
    // kCondiciones, by tab and position, so an option added, removed or moved here must be changed
    // there too.
    const auto condicion = [this](int t, const QString &titulo, const QStringList &opciones) {
        auto *o = new ListaOpciones;
        o->setObjectName(QStringLiteral("OPTCondicion%1").arg(t));
        for (const QString &op : opciones)
            o->AddItem(op.mid(2));
        o->setListIndex(0);
        OPTCondicion[std::size_t(t)] = o;
        return marco(titulo, {o});
    };
    // Makes the deposit list of a tab in its frame and, if asked, the box that opens it. The box
    // is stored but not placed: the caller puts it on the page, outside the frame, so that closing
    // the frame does not close the box with it.
    const auto depositos = [this](int t, bool conCasilla) {
        auto *l = new ListaDeSeleccion;
        l->setObjectName(QStringLiteral("LSTDepositos%1").arg(t));
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        LSTDepositos[std::size_t(t)] = l;
        auto *f = marco(QStringLiteral("De&pósitos"), {l});
        FRADepositos[std::size_t(t)] = f;
        // A right click switches the selection of the list through AlternoSeleccionLista. The list
        // is captured as a pointer by value, since the local variable is gone when the click
        // comes.
        AlClicDerecho(l, [l](Qt::KeyboardModifiers) { RutinasDorsel::AlternoSeleccionLista(*l); });
        if (conCasilla) {
            auto *c = new QCheckBox(QStringLiteral("&Listar Depósitos"));
            c->setObjectName(QStringLiteral("CHKListaDepositos%1").arg(t));
            CHKListaDepositos[std::size_t(t)] = c;
        }
        return f;
    };
    const auto hastaFecha = [this](int t) {
        auto *f = new EditFecha;
        f->setObjectName(QStringLiteral("TXTHastaFecha%1").arg(t));
        TXTHastaFecha[std::size_t(t)] = f;
        return f;
    };
    const auto nivel = [this](int t) {
        // Level 0 prints the details and the general total alone; from 2 on, no details.
        QSpinBox *s = giro(QStringLiteral("SPNNivel%1").arg(t), 4, 1);
        // Tabs without a level keep a null here, and Pedido then leaves the request's own level
        // untouched.
        SPNNivel[std::size_t(t)] = s;
        return marco(QStringLiteral("&Nivel de Información"), {s});
    };

    // Valued stock.
    {
        QGridLayout *p = pagina(kValorizado);
        p->addWidget(marco(QStringLiteral("Va&lorización"),
                           {COMValorizacion,
                            rotulo(QStringLiteral("&Fecha Cierre"), TXTFechaCierre), TXTFechaCierre,
                            rotulo(QStringLiteral("Cotización"), TXTCotizacion), TXTCotizacion}),
                     0, 1, 3, 1);
        p->addWidget(condicion(kValorizado, QStringLiteral("Co&ndición Valorización"),
                               {QStringLiteral("T;Todos"), QStringLiteral("C;Con Valorización"),
                                QStringLiteral("S;Sin Valorización"),
                                QStringLiteral("N;Valoriz. Negativa")}),
                     0, 2, 3, 1);
        p->addWidget(marco(QStringLiteral("&Hasta Fecha"), {hastaFecha(kValorizado)}), 3, 0);
        p->addWidget(nivel(kValorizado), 3, 1);
        // Must come before the next line, which places the box that this call creates.
        QGroupBox *f = depositos(kValorizado, true);
        p->addWidget(CHKListaDepositos[kValorizado], 3, 2);
        p->addWidget(f, 4, 0, 1, 3);
    }
    // Stock below minimum.
    {
        QGridLayout *p = pagina(kBajoMinimo);
        p->addWidget(
            condicion(kBajoMinimo, QStringLiteral("Co&ndición Stock Bajo Mínimo"),
                      {QStringLiteral("T;Todos"), QStringLiteral("C;Con Stock Bajo Mínimo"),
                       QStringLiteral("S;Sin Stock Bajo Mínimo")}),
            0, 1, 3, 1);
        p->addWidget(MarcoRango(QStringLiteral("&Origen"), COMDesdeOrigen, COMHastaOrigen), 0, 2);
        p->addWidget(depositos(kBajoMinimo, false), 3, 0, 1, 3);
    }
    // Articles not sold.
    {
        QGridLayout *p = pagina(kNoVendidos);
        // The items of a braced list are evaluated from left to right, so hastaFecha creates and
        // stores the date field before TXTHastaFecha is read for the next item. Swapping the two
        // would put a null pointer in the frame.
        p->addWidget(
            marco(QStringLiteral("Va&lorización"),
                  {COMValo, rotulo(QStringLiteral("&Fecha Cierre"), hastaFecha(kNoVendidos)),
                   TXTHastaFecha[kNoVendidos], rotulo(QStringLiteral("Cotización"), TXTCotizacion2),
                   TXTCotizacion2}),
            0, 1, 3, 1);
        p->addWidget(nivel(kNoVendidos), 0, 2);
        p->addWidget(depositos(kNoVendidos, false), 3, 0, 1, 3);
    }
    // The price lists and the labels: the currency, the taxes, the lists' codes, the copies.
    const auto precios = [&](int t) {
        // Builds what the price list and label tabs share and returns the page, so that the caller
        // can add its own controls to the same grid.
        QGridLayout *p = pagina(t);
        auto *m = new ListaOpciones;
        m->setObjectName(QStringLiteral("OPTMoneda%1").arg(t));
        // QLatin1String fits these plain ASCII texts; an accented one would need fromUtf8, as the
        // range titles above do.
        for (const char *o : {"Moneda Local", "Moneda Extranjera", "Moneda Lista"})
            m->AddItem(QLatin1String(o));
        m->setListIndex(0);
        OPTMoneda[std::size_t(t)] = m;
        auto *impuestos = new QCheckBox(QStringLiteral("&Incluir Impuestos"));
        impuestos->setObjectName(QStringLiteral("CHKIncluyeImpuestos%1").arg(t));
        CHKIncluyeImpuestos[std::size_t(t)] = impuestos;
        auto *codigos = new QLineEdit;
        codigos->setObjectName(QStringLiteral("TXTCodigosListas%1").arg(t));
        TXTCodigosListas[std::size_t(t)] = codigos;
        QSpinBox *copias = giro(QStringLiteral("SPNCopias%1").arg(t), 99, 1);
        // giro starts its range at 0, and a run needs at least one copy.
        copias->setMinimum(1);
        SPNCopias[std::size_t(t)] = copias;
        p->addWidget(marco(QStringLiteral("M&oneda Emisión"), {m}), 0, 1, 3, 1);
        p->addWidget(impuestos, 3, 0);
        p->addWidget(marco(QStringLiteral("Códigos de &Listas"), {codigos}), 3, 1);
        p->addWidget(
            marco(t == kListasPrecios ? QStringLiteral("Co&pias") : QStringLiteral("Copias"),
                  {copias}),
            3, 2);
        return p;
    };
    // Combos 0 to 3 are the lists of the price list tab and combo 4 is the single list of the
    // labels. Pedido relies on this split.
    for (int l = 0; l < 5; ++l) {
        auto *c = new ComboMultiColumna;
        c->setObjectName(QStringLiteral("COMLista%1").arg(l));
        COMLista[std::size_t(l)] = c;
    }
    {
        QGridLayout *p = precios(kListasPrecios);
        p->addWidget(marco(QStringLiteral("&Listas a Emitir"),
                           {COMLista[0], COMLista[1], COMLista[2], COMLista[3]}),
                     0, 2, 3, 1);
        p->addWidget(marco(QStringLiteral("E&spaciado Entre Líneas"), {SPNEspaciado}), 4, 0);
    }
    {
        QGridLayout *p = precios(kEtiquetas);
        p->addWidget(marco(QStringLiteral("&Lista a Emitir"), {COMLista[4]}), 0, 2);
        // The position in this list plus 1 is the format's code: the first is "1", the second "2".
        // That digit is what is saved and read back.
        OPTFormatoEtiqueta->setObjectName(QStringLiteral("OPTFormatoEtiqueta"));
        OPTFormatoEtiqueta->AddItem(QStringLiteral("88 mm x 22 mm"));
        OPTFormatoEtiqueta->AddItem(QStringLiteral("88 mm x 35 mm"));
        p->addWidget(marco(QStringLiteral("&Formato de Etiqueta"), {OPTFormatoEtiqueta}), 1, 2, 2,
                     1);
    }
    // Stock up to a date.
    {
        QGridLayout *p = pagina(kHastaFecha);
        p->addWidget(condicion(kHastaFecha, QStringLiteral("Co&ndición Stock"),
                               {QStringLiteral("T;Todos"), QStringLiteral("C;Con Stock"),
                                QStringLiteral("S;Sin Stock"), QStringLiteral("N;Stock Negativo"),
                                QStringLiteral("D;Stock Distinto Cero")}),
                     0, 1, 3, 1);
        p->addWidget(marco(QStringLiteral("&Hasta Fecha"), {hastaFecha(kHastaFecha)}), 0, 2);
        p->addWidget(nivel(kHastaFecha), 1, 2);
        QGroupBox *f = depositos(kHastaFecha, true);
        p->addWidget(CHKListaDepositos[kHastaFecha], 2, 2);
        p->addWidget(CHKListarTalles, 2, 1);
        p->addWidget(f, 3, 0, 1, 3);
    }

    auto *enPanel = new QVBoxLayout(m_panel);
    enPanel->addLayout(filtros);
    enPanel->addWidget(SSTabDatos);
    RutinasGenerales::InicializoFormulario(this);

    // The label format last used, from the general data.
    const QString fila = RutinasPemrin::LeoFuncionTablas(kFilaEtiquetas);
    // A stored "2" gives 2 and so selects position 1. A missing row, a blank or a letter gives 0,
    // and a digit above 2 is out of range; these select the first format.
    const int formato = fila.isEmpty() ? 0 : fila.mid(kPosicionEtiqueta - 1, 1).toInt();
    OPTFormatoEtiqueta->setListIndex(formato >= 1 && formato <= 2 ? formato - 1 : 0);

    // The valuation bases and the price lists, the same in both combos, from the first.
    for (const QString &b : ListadosArticulos::BasesValorizacion())
        COMValorizacion->AddItem(b);
    // Adds the price lists after the bases, so the positions of the bases do not depend on how
    // many lists there are.
    RutinasSarvel::CargoComboListas(*COMValorizacion);
    // Copied once the source is complete; anything added to COMValorizacion after this would be
    // missing from COMValo.
    RutinasDorsel::CopioCombo(*COMValorizacion, *COMValo);

    // Tab 6 only when the articles have an auxiliary field defined.
    Recordset auxiliares;
    RutinasPemrin::AbroFilasTablas(auxiliares, QStringLiteral("CLAVE"), QStringLiteral("SI511A"));
    // Needs the rows to have opened and to hold at least one, so a failed read closes the tab just
    // as an empty result does.
    SSTabDatos->setTabEnabled(int(Pestania::CamposAuxiliares),
                              auxiliares.Abierto() && !auxiliares.Eof());
    for (ComboMultiColumna *c : {COMValorizacion, COMValo})
        c->setListIndex(0);
    for (EditFecha *f : {TXTFechaCierre, TXTHastaFecha[kValorizado], TXTHastaFecha[kNoVendidos],
                         TXTHastaFecha[kHastaFecha]}) {
        f->setValor(QDate::currentDate());
        // A double click gives today, not the voucher-entry period.
        RutinasGenerales::PreparoFecha(*this, *f, m_cancelar, Dialogos::Icono::Exclamacion,
                                       [] { return QDate::currentDate(); });
    }
    // Today's rate is read once and starts both tabs, where it can then be changed separately.
    const double cotizacion = RutinasSarvel::PrimeraCotizacionFecha(QDate::currentDate());
    TXTCotizacion->setValor(cotizacion);
    TXTCotizacion2->setValor(cotizacion);
    RutinasDorsel::CargoRangoTablas(*COMDesdeMarca, *COMHastaMarca, QStringLiteral("40"), 3);
    // The deposits are read from the database once and copied to the other three lists, so this
    // one has to be filled first.
    RutinasSarvel::CargoListaDepositos(*LSTDepositos[kValorizado], QStringLiteral("LSTA"), true);
    for (int t : {kBajoMinimo, kNoVendidos, kHastaFecha})
        RutinasDorsel::CopioLista(*LSTDepositos[kValorizado], *LSTDepositos[std::size_t(t)]);
    // The price lists: "No Imprimir" first, which the labels do not offer.
    RutinasDorsel::CargoComboTablas(*COMLista[0], QStringLiteral("20"), 2, 15, {});
    // Combo 0 serves as the model: its items are set aside, the combo is emptied and set up again
    // without sorting, and the items go back after the added first one. The copies to the other
    // combos have to wait for that.
    QStringList listas;
    for (int i = 0; i < COMLista[0]->ListCount(); ++i)
        listas << COMLista[0]->List(i);
    // Kept in the order read, "No Imprimir" before them.
    COMLista[0]->Clear();
    COMLista[0]->ConfiguroColumnas(COMLista[0]->Delimitador(), COMLista[0]->ColumnaValor(), false,
                                   COMLista[0]->ModoBusqueda());
    COMLista[0]->AddItem(QStringLiteral(";No Imprimir"));
    for (const QString &l : std::as_const(listas))
        COMLista[0]->AddItem(l);
    for (int l = 1; l < 5; ++l)
        RutinasDorsel::CopioCombo(*COMLista[0], *COMLista[std::size_t(l)]);
    // Done after the copying, when the first item is known to be "No Imprimir".
    COMLista[4]->removeItem(0);
    // The first combo starts on the first real list and combos 1 to 3 on "No Imprimir", so one
    // list is printed unless the user adds more. With no price lists loaded, combo 0 stays on "No
    // Imprimir" and the emptied label combo has no selection.
    COMLista[0]->setListIndex(COMLista[0]->ListCount() > 1 ? 1 : 0);
    for (int l = 1; l < 5; ++l)
        COMLista[std::size_t(l)]->setListIndex(COMLista[std::size_t(l)]->ListCount() > 0 ? 0 : -1);
    RutinasDorsel::CargoRangoTablas(*COMDesdeOrigen, *COMHastaOrigen, QStringLiteral("10"), 2);

    // The user's locks: a tab whose place in the text is "S" cannot be chosen.
    QString usuario;
    // One character per tab, counted from 0: "NNS" closes the third tab. A text shorter than eight
    // characters leaves the remaining tabs alone. The loop closes tabs and never opens one, so a
    // tab 6 closed above stays closed.
    const QString bloqueos =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("LA"), PerfilUsuario);
    for (int t = 0; t < 8; ++t)
        if (bloqueos.mid(t, 1) == QLatin1String("S"))
            SSTabDatos->setTabEnabled(t, false);

    // The dependencies.
    connect(COMValorizacion, &QComboBox::currentIndexChanged, this,
            [this] { SigoBase(kValorizado); });
    connect(COMValo, &QComboBox::currentIndexChanged, this, [this] { SigoBase(kNoVendidos); });
    // The index was set before the connection existed, so the fields are brought into line here by
    // hand.
    SigoBase(kValorizado);
    SigoBase(kNoVendidos);
    connect(CHKListaDepositos[kValorizado], &QCheckBox::toggled, this,
            [this] { SigoDepositos(kValorizado); });
    SigoDepositos(kValorizado);
    connect(CHKListaDepositos[kHastaFecha], &QCheckBox::toggled, this,
            [this] { SigoDepositos(kHastaFecha); });
    SigoDepositos(kHastaFecha);
    // No first call is needed for the order: both tabs start on Número, which leaves the deposit
    // box free.
    for (int t : {kValorizado, kHastaFecha})
        connect(OPTOrden[std::size_t(t)], &ListaOpciones::Cambio, this,
                [this, t] { SigoOrden(t); });

    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], CorridaListado::kArticulos,
                                   true);
    // Steps through the from fields 2, 4, 6 and 8, each paired with the field after it. Fields 0
    // and 1 are left out because PreparoCodigos has just taken them.
    for (int i = 2; i < 10; i += 2)
        CorridaListado::CopioDesde(*this, *TXTCampo[std::size_t(i)], *TXTCampo[std::size_t(i) + 1]);
    for (QLineEdit *campo : {TXTCampo[2], TXTCampo[3]})
        CorridaListado::PreparoDescripcion(*this, *campo, CorridaListado::kArticulos);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosArticulos::Aceptar);
}

// With nothing selected the base is "A", so callers always have a text to compare.
QString FRMListadosArticulos::base(const ComboMultiColumna &combo)
{
    return combo.ListIndex() >= 0 ? combo.Valor().trimmed() : QStringLiteral("A");
}

void FRMListadosArticulos::SigoBase(int t)
{
    // The closing date is open for base "G" alone, and the rate for the bases that BaseConvertida
    // accepts. A closed field keeps its value, and Pedido reads it all the same.
    const QString b = base(t == kValorizado ? *COMValorizacion : *COMValo);
    (t == kValorizado ? static_cast<QWidget *>(TXTFechaCierre) : TXTHastaFecha[kNoVendidos])
        ->setEnabled(b == QLatin1String("G"));
    (t == kValorizado ? TXTCotizacion : TXTCotizacion2)
        ->setEnabled(ListadosArticulos::BaseConvertida(b));
}

// Opens the deposit frame while its box is ticked. On the stock up to a date it also decides about
// the sizes, which is why SigoOrden calls it after a change of order.
void FRMListadosArticulos::SigoDepositos(int t)
{
    QCheckBox *casilla = CHKListaDepositos[std::size_t(t)];
    FRADepositos[std::size_t(t)]->setEnabled(casilla->isChecked());
    if (t != kHastaFecha)
        return;
    // The deposit columns leave no room for the sizes; the deposit order has both.
    const bool sinTalles = casilla->isChecked() && codigoOrden(t) != QLatin1String("P");
    // Unticked as well as closed, because Pedido reads the tick without looking at whether the box
    // is enabled.
    if (sinTalles)
        CHKListarTalles->setChecked(false);
    CHKListarTalles->setEnabled(!sinTalles);
}

void FRMListadosArticulos::SigoOrden(int t)
{
    // The deposit order lists by deposit: its box is ticked and held.
    const bool porDeposito = codigoOrden(t) == QLatin1String("P");
    QCheckBox *casilla = CHKListaDepositos[std::size_t(t)];
    // Leaving the deposit order unticks the box, and so does changing between two other orders: a
    // tick set by hand has to be set again after a new order is chosen.
    casilla->setChecked(porDeposito);
    casilla->setEnabled(!porDeposito);
    // Called directly because setChecked emits toggled only when the tick changes. With the box
    // already ticked by hand, choosing Depósito changes nothing in it, yet the sizes must open
    // again.
    SigoDepositos(t);
}

int FRMListadosArticulos::pestania() const
{
    return SSTabDatos->currentIndex();
}

QString FRMListadosArticulos::codigoOrden(int t) const
{
    // Position -1, nothing selected, counts as the first order. Position 4 is "P" on the two tabs
    // with the deposit order and "B" on the others, which is why the tab's own list is consulted.
    const int i = std::max(0, OPTOrden[std::size_t(t)]->ListIndex());
    return m_ordenes[std::size_t(t)].value(i).left(1);
}

// Fills the common filters and then what the tab in view has; fields of other tabs keep the
// defaults of the request. It checks nothing, so Controlo has to have accepted the window first.
ListadosArticulos::Pedido FRMListadosArticulos::Pedido() const
{
    // Unlike base(), no selection gives an empty text here.
    const auto codigo = [](const ComboMultiColumna *c) {
        return c->ListIndex() >= 0 ? c->Valor().trimmed() : QString();
    };
    const int t = pestania();
    ListadosArticulos::Pedido p;
    p.pestania = Pestania(t);
    p.desdeArticulo = TXTCampo[0]->text();
    p.hastaArticulo = TXTCampo[1]->text();
    p.desdeDescripcion = TXTCampo[2]->text();
    p.hastaDescripcion = TXTCampo[3]->text();
    p.desdeEquivalencia = TXTCampo[4]->text();
    p.hastaEquivalencia = TXTCampo[5]->text();
    p.desdeMarca = codigo(COMDesdeMarca);
    p.hastaMarca = codigo(COMHastaMarca);
    // Fields 6 and 7 are the bar code range, 8 and 9 the grouping range.
    p.desdeBarras = TXTCampo[6]->text();
    p.hastaBarras = TXTCampo[7]->text();
    p.desdeAgrupamiento = TXTCampo[8]->text();
    p.hastaAgrupamiento = TXTCampo[9]->text();
    p.orden = codigoOrden(t);
    if (SPNNivel[std::size_t(t)] != nullptr)
        p.nivel = SPNNivel[std::size_t(t)]->value();
    if (ListaOpciones *c = OPTCondicion[std::size_t(t)]) {
        // Indexed by tab number: the filled rows are those of the valued stock, the stock below
        // minimum and the stock up to a date. On the first of these, position 2 gives "S". The
        // letters follow the order of the options given to condicion in the constructor.
        static const QStringList kCondiciones[] = {
            {}, {}, {"T", "C", "S", "N"}, {"T", "C", "S"}, {}, {}, {}, {"T", "C", "S", "N", "D"}};
        p.condicion = kCondiciones[t].value(std::max(0, c->ListIndex()), QStringLiteral("T"));
    }
    if (t == kBajoMinimo) {
        p.desdeOrigen = codigo(COMDesdeOrigen);
        p.hastaOrigen = codigo(COMHastaOrigen);
    }
    if (t == kValorizado || t == kNoVendidos) {
        const ComboMultiColumna &combo = t == kValorizado ? *COMValorizacion : *COMValo;
        p.base = base(combo);
        p.etiquetaBase = combo.ListIndex() >= 0 ? combo.Columna(combo.ListIndex(), 0).trimmed()
                                                : QStringLiteral("Sin Valorizar");
        const EditNumero *campo = t == kValorizado ? TXTCotizacion : TXTCotizacion2;
        const double tasa = campo->Valor();
        // The text is passed as typed, so a rate of 0 can reach the listing as text "0" style
        // while the number beside it is 1.
        p.textoCotizacion = campo->text();
        // A rate of 0 would value every converted article at 0.
        p.cotizacion = tasa == 0 ? 1 : tasa;
        // On the valued stock this is the limit date and not the closing date, which serves
        // Controlo to find the coefficient. On the articles not sold one field does both jobs.
        p.hastaFecha = TXTHastaFecha[std::size_t(t)]->Valor();
        // Set by the last Controlo that found base "G"; it has no bearing on the current fields
        // unless that base is chosen.
        p.coeficienteCierre = m_coeficienteCierre;
    }
    if (t == kHastaFecha) {
        p.hastaFecha = TXTHastaFecha[kHastaFecha]->Valor();
        p.listaTalles = CHKListarTalles->isChecked();
    }
    if (t == kListasPrecios || t == kEtiquetas) {
        // Position 0 becomes "1", Moneda Local, and position 2 becomes "3", Moneda Lista.
        p.moneda = QString::number(std::max(0, OPTMoneda[std::size_t(t)]->ListIndex()) + 1);
        p.conImpuestos = CHKIncluyeImpuestos[std::size_t(t)]->isChecked();
        p.codigosListas = TXTCodigosListas[std::size_t(t)]->text();
        p.copias = SPNCopias[std::size_t(t)]->value();
        p.espaciado = t == kListasPrecios ? SPNEspaciado->value() : 0;
        // Runs over combos 0 to 3 for the price lists and over combo 4 alone for the labels.
        for (int l = t == kListasPrecios ? 0 : 4; l < (t == kListasPrecios ? 4 : 5); ++l) {
            const QString lista = codigo(COMLista[std::size_t(l)]);
            // An empty code adds no list. The others are filled with zeros to two places, "5"
            // becoming "05"; a longer code is not cut.
            if (!lista.isEmpty())
                p.listas << lista.rightJustified(2, u'0');
        }
        // A single digit, as it is written to a single place in the general data's row.
        p.formatoEtiqueta = QString::number(std::max(0, OPTFormatoEtiqueta->ListIndex()) + 1);
    }
    if (QCheckBox *c = CHKListaDepositos[std::size_t(t)])
        p.listaDepositos = c->isChecked();
    // The first two characters of an item are the deposit's code. Selected deposits are passed
    // even when the box is not ticked; listaDepositos tells the two cases apart.
    if (ListaDeSeleccion *l = LSTDepositos[std::size_t(t)])
        for (int i = 0; i < l->ListCount(); ++i)
            if (l->Selected(i))
                p.depositos << l->List(i).left(2);
    return p;
}

// Stops at the first failure with a message and the focus on the field concerned. When it succeeds
// with base "G" it also leaves the coefficient in m_coeficienteCierre for Pedido.
bool FRMListadosArticulos::Controlo()
{
    const int t = pestania();
    ListaDeSeleccion *lista = LSTDepositos[std::size_t(t)];
    // The stock below minimum and the articles not sold have no box, so a deposit is always
    // required there. On the tabs with a box it is required while ticked, which the deposit order
    // forces.
    const bool porDeposito = t == kBajoMinimo || t == kNoVendidos ||
                             (CHKListaDepositos[std::size_t(t)] != nullptr &&
                              CHKListaDepositos[std::size_t(t)]->isChecked());
    if (lista != nullptr && porDeposito && RutinasDorsel::ArmoListaDepositos(*lista).isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se ha seleccionado ningún deposito"),
                         Dialogos::Icono::Critico, windowTitle());
        lista->setFocus();
        return false;
    }
    // The base "G" values at the closing month's coefficient: that of the closing date on the
    // valued stock, that of the last-sale limit on the articles not sold.
    if ((t == kValorizado || t == kNoVendidos) &&
        base(t == kValorizado ? *COMValorizacion : *COMValo) == QLatin1String("G")) {
        EditFecha *cierre = t == kValorizado ? TXTFechaCierre : TXTHastaFecha[kNoVendidos];
        // Empty when no coefficient is found for the month of that date; a coefficient of 0 still
        // counts as found, since the test is on the optional and not on its value.
        const std::optional<double> coeficiente =
            ListadosArticulos::CoeficienteMes(cierre->Valor());
        if (!coeficiente) {
            Dialogos::MsgBox(QStringLiteral("Coeficiente Inexistente en Tablas"),
                             Dialogos::Icono::Critico, windowTitle());
            cierre->setFocus();
            return false;
        }
        m_coeficienteCierre = *coeficiente;
    }
    return true;
}

void FRMListadosArticulos::Aceptar()
{
    // The check comes first, so the output options are not asked for a request that cannot run.
    // Giving them up ends here, before the label format is saved.
    if (!Controlo() || !CorridaListado::PidoSalida(*this))
        return;
    // Read after Controlo, which may have just changed the coefficient.
    const ListadosArticulos::Pedido p = Pedido();
    const int t = pestania();
    // The format chosen is the next opening's, on every workstation; a failed write is told
    // and the labels are printed all the same.
    if (t == kEtiquetas &&
        !RutinasPemrin::GraboPosicionTablas(kFilaEtiquetas, kPosicionEtiqueta, p.formatoEtiqueta))
        Dialogos::MsgBox(QStringLiteral("No se pudo guardar el formato de etiqueta."),
                         Dialogos::Icono::Exclamacion, windowTitle());
    // Both printing functions take the same request, whose pestania tells them which tab it came
    // from.
    CorridaListado::Listo(*this, m_corrida,
                          CorridaListado::DelPedido(t == kListasPrecios || t == kEtiquetas
                                                        ? &ListadosArticulos::ImprimoListasPrecios
                                                        : &ListadosArticulos::ImprimoListadoStock,
                                                    p));
}
