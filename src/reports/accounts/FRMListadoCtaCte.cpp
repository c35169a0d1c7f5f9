/*
 * Builds the window that lists the current accounts of customers or suppliers and turns its
 * controls into a PedidoCuentas for the LadoListado routines. The side is fixed once, in the
 * constructor, and decides the title, the orders, the look-ups and whether the seller range shows.
 * CambioTipo, CambioForma and CambioMoneda then enable or reset the controls that each choice
 * affects, and the exchange rate follows through PoneCotizacion. Letra turns list positions into
 * letters, so each string of letters must keep the order of its list's captions.
 */
#include "FRMListadoCtaCte.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Hands back the same pointer with its own type, so that the member initializers can create and
// name a control in one expression.
template <class Control> Control *Nombrado(Control *c, const QString &nombre)
{
    c->setObjectName(nombre);
    return c;
}

// The statement letters' lines per page: the stored count, 36 when there is none or it is
// below the least a letter takes.
int LineasCarta()
{
    // Characters 36 and 37 hold the count: "42" gives 42, while blanks convert to 0 and "18" is
    // under 19, so both of these give 36.
    const int n =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00102")).mid(35, 2).trimmed().toInt();
    return n < 19 ? 36 : n;
}

} // namespace

// The side is taken from ParametroFormulario and the variable emptied at once, so that a window
// opened later does not inherit it. "C" means customers; anything else, an empty text included,
// means suppliers.
FRMListadoCtaCte::FRMListadoCtaCte(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoCtaCte"), QString()),
      m_lado(std::exchange(ParametroFormulario, QString()) == QLatin1String("C")
                 ? PedidoCuentas::Lado::Cliente
                 : PedidoCuentas::Lado::Proveedor),
      OPTTipo(Opciones(m_panel, "OPTTipo",
                       {"Cuenta Corriente", "Desde-Hasta Fecha", "Resúmen de Cuenta"})),
      OPTCondicion(Opciones(
          m_panel, "OPTCondicion",
          {"Todos", "Igual a Cero", "Menor que Cero", "Mayor que Cero", "Distinto a Cero"})),
      OPTMoneda(Opciones(m_panel, "OPTMoneda", {"Moneda Origen", "Ambas Monedas", "Convertido"})),
      OPTForma(Opciones(m_panel, "OPTForma", {"Por Número", "Por Fecha"})),
      OPTTica(Opciones(m_panel, "OPTTica", {"Cuenta Corriente", "Documentada", "Ambas"})),
      OPTOrden(Nombrado(new ComboMultiColumna, QStringLiteral("OPTOrden"))),
      COMSucursal(Nombrado(new ComboMultiColumna, QStringLiteral("COMSucursal"))),
      TXTDesdeFecha(Nombrado(new EditFecha, QStringLiteral("TXTDesdeFecha"))),
      TXTHastaFecha(Nombrado(new EditFecha, QStringLiteral("TXTHastaFecha"))),
      SPNNivel(Nombrado(new QSpinBox, QStringLiteral("SPNNivel"))),
      TXTLineas(Nombrado(new QSpinBox, QStringLiteral("TXTLineas"))),
      CHKNoListarAplicados(Nombrado(new QCheckBox(QStringLiteral("&No listar aplicados")),
                                    QStringLiteral("CHKNoListarAplicados"))),
      CHKSalto(
          Nombrado(new QCheckBox(QStringLiteral("&Salto de Hoja")), QStringLiteral("CHKSalto"))),
      TXTCotizacion(Nombrado(new EditNumero, QStringLiteral("TXTCotizacion")))
{
    for (std::size_t n = 0; n < TXTCampo.size(); ++n)
        TXTCampo[n] = Nombrado(new EditTexto, QStringLiteral("TXTCampo%1").arg(n));
    SPNNivel->setRange(1, 5);
    // Two digits are stored; a letter takes 19 lines at the least.
    TXTLineas->setRange(19, 99);
    TXTCotizacion->setFmtDecDigits(4);
    m_cancelar->setProperty("Tag", QStringLiteral("EXIT"));

    // The third argument is the index of the lower field, and the upper one is the next: rango(2,
    // ..., 4) puts fields 4 and 5 in frame 2. Frame numbers do not follow the pairs throughout, as
    // the sellers' fields 6 and 7 sit in frame 4.
    const auto rango = [this](int marco, const QString &titulo, int desde) {
        Frame[std::size_t(marco)] =
            MarcoRango(titulo, TXTCampo[std::size_t(desde)], TXTCampo[std::size_t(desde + 1)]);
        return Frame[std::size_t(marco)];
    };
    // Keeps the frame under its number because the handlers switch some by it: 3 the level, 5 the
    // lines, 6 the dates and 10 the rate.
    const auto marco = [this](int n, const char *titulo, std::initializer_list<QWidget *> w) {
        Frame[std::size_t(n)] = Campos::MarcoEnFila(QString::fromUtf8(titulo), w);
        return Frame[std::size_t(n)];
    };
    // Three columns, so that the window fits a small screen: the ranges, the kind and its
    // balance options, the form and the rest.
    Frame[6] = MarcoRango(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha);
    auto *enPanel = new QHBoxLayout(m_panel);
    const auto columna = [enPanel](std::initializer_list<QWidget *> marcos) {
        auto *c = new QVBoxLayout;
        for (QWidget *m : marcos)
            c->addWidget(m);
        c->addStretch();
        enPanel->addLayout(c);
    };
    columna({rango(0,
                   Clientes() ? QStringLiteral("Número de Cliente")
                              : QStringLiteral("Número de Proveedor"),
                   0),
             rango(1, QStringLiteral("Razón Social"), 2),
             rango(2, QStringLiteral("Código Agrupamiento"), 4),
             rango(4, QStringLiteral("Vendedor/Cobrador"), 6), Frame[6],
             marco(8, "", {CHKNoListarAplicados, CHKSalto})});
    columna({Campos::MarcoEnFila(QStringLiteral("&Tipo de Listado"), {OPTTipo}),
             Campos::MarcoEnFila(QStringLiteral("C&ondición Saldo"), {OPTCondicion}),
             Campos::MarcoEnFila(QStringLiteral("&Moneda Impresión"), {OPTMoneda}),
             marco(10, "Coti&zación", {TXTCotizacion})});
    columna({Campos::MarcoEnFila(QStringLiteral("&Forma del Listado"), {OPTForma}),
             Campos::MarcoEnFila(QStringLiteral("&Tipo de Cuenta"), {OPTTica}),
             marco(9, "&Ordenado Por ", {OPTOrden}), marco(7, "&Sucursal", {COMSucursal}),
             marco(3, "&Nivel de Información", {SPNNivel}),
             marco(5, "C&antidad de Líneas", {TXTLineas})});

    const PeriodoArea &periodo =
        Clientes() ? DatosGenerales.PeriodoClientes : DatosGenerales.PeriodoProveedores;
    CorridaListado::PreparoPeriodo(*this, *TXTDesdeFecha, *TXTHastaFecha, m_cancelar, periodo);
    const CorridaListado::ClaseDeCodigo &partes =
        Clientes() ? CorridaListado::kClientes : CorridaListado::kProveedores;
    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], partes, true);
    for (int n : {2, 4})
        CorridaListado::CopioDesde(*this, *TXTCampo[std::size_t(n)], *TXTCampo[std::size_t(n + 1)]);
    // The side's look-up: a name field takes the name of the party chosen, a grouping field its
    // code.
    for (int n = 2; n <= 5; ++n)
        CorridaListado::PreparoParte(*this, *TXTCampo[std::size_t(n)], partes.tipo, n <= 3);
    CorridaListado::PreparoCodigos(*this, *TXTCampo[6], *TXTCampo[7], CorridaListado::kVendedores,
                                   true);

    if (Clientes()) {
        setWindowTitle(QStringLiteral("Listados de Cuentas Corrientes de Clientes"));
        // Each order is a letter, a semicolon and a caption. Pedido finds the chosen one by its
        // position, so the combo must be filled in the same sequence as this list.
        m_ordenes = {QStringLiteral("N;Número"), QStringLiteral("R;Razón Social"),
                     QStringLiteral("A;Agrupamiento"), QStringLiteral("V;Vendedor"),
                     QStringLiteral("C;Cobrador")};
        // A user bound to a seller lists that seller's customers only.
        const QString propio = VendedorDelUsuario();
        if (!propio.isEmpty()) {
            TXTCampo[6]->setText(propio);
            TXTCampo[7]->setText(propio);
            // With both bounds on the same seller and the frame disabled, the range cannot be
            // changed by hand; Pedido still reads the two texts.
            Frame[4]->setEnabled(false);
        }
    } else {
        setWindowTitle(QStringLiteral("Listados de Cuentas Corrientes de Proveedores"));
        m_ordenes = {QStringLiteral("N;Número"), QStringLiteral("R;Razón Social"),
                     QStringLiteral("A;Agrupamiento")};
        Frame[4]->setVisible(false);
    }
    // The list shows the orders' captions alone.
    OPTOrden->setColWidths(QStringLiteral("0;20"));
    for (const QString &o : std::as_const(m_ordenes))
        OPTOrden->AddItem(o);
    OPTOrden->setListIndex(0);
    TXTLineas->setValue(LineasCarta());
    RutinasDorsel::CargoComboTablas(*COMSucursal, QStringLiteral("26"), 4, 20, QString());
    // Added after the table's rows, so its index is the count minus one however many rows there
    // are, and the window opens on all the branches.
    COMSucursal->AddItem(QStringLiteral(";Todas"));
    COMSucursal->setListIndex(COMSucursal->ListCount() - 1);
    OPTTipo->setListIndex(0);
    OPTCondicion->setListIndex(4);
    OPTMoneda->setListIndex(0);
    OPTForma->setListIndex(0);
    OPTTica->setListIndex(2);
    RutinasGenerales::InicializoFormulario(this);
    // The handlers are connected only further down, so the defaults set above have not run them;
    // these calls bring the frames and the rate into line with those defaults.
    CambioTipo();
    CambioMoneda();

    connect(OPTTipo, &ListaOpciones::Cambio, this, [this] {
        CambioTipo();
        PoneCotizacion();
    });
    connect(OPTForma, &ListaOpciones::Cambio, this, &FRMListadoCtaCte::CambioForma);
    connect(OPTMoneda, &ListaOpciones::Cambio, this, &FRMListadoCtaCte::CambioMoneda);
    // With the listing by date the rate is that of the upper date, so it is looked up again when
    // the user leaves that field.
    RutinasGenerales::AlDejarCampo(*TXTHastaFecha, [this] { PoneCotizacion(); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoCtaCte::Aceptar);
}

QString FRMListadoCtaCte::Letra(const ListaOpciones *lista, const char *letras) const
{
    const QString l = QString::fromLatin1(letras);
    // The clamp keeps the index inside the string: a list with nothing selected, at -1, counts as
    // its first option, and position 2 of "CFR" gives "R".
    return QString(l.at(std::clamp(lista->ListIndex(), 0, int(l.size()) - 1)));
}

// Every change of kind sets the balance condition again, dropping what the user had picked: the
// summary "R" takes all balances, the other kinds "Distinto a Cero". The summary also allows
// neither page breaks nor any currency but the original, so those are reset before their controls
// are disabled.
void FRMListadoCtaCte::CambioTipo()
{
    const QString tipo = Letra(OPTTipo, "CFR");
    const bool resumen = tipo == QLatin1String("R");
    if (resumen) {
        CHKSalto->setChecked(false);
        OPTMoneda->setListIndex(0);
        OPTCondicion->setListIndex(0);
    } else {
        // The from-to listing has the number form only; it is chosen here and the list locked
        // below.
        if (tipo == QLatin1String("F"))
            OPTForma->setListIndex(0);
        OPTCondicion->setListIndex(4);
    }
    CHKSalto->setEnabled(!resumen);
    OPTMoneda->setItemEnabled(1, !resumen);
    OPTMoneda->setItemEnabled(2, !resumen);
    OPTForma->setEnabled(tipo != QLatin1String("F"));
    // The two F come from different lists: the form by date and the from-to kind. Either needs the
    // dates, and since the from-to kind puts the form back to "N", testing the form alone would
    // leave its dates disabled.
    Frame[6]->setEnabled(Letra(OPTForma, "NF") == QLatin1String("F") || tipo == QLatin1String("F"));
    Frame[3]->setEnabled(!resumen);
    Frame[5]->setEnabled(resumen);
    CHKNoListarAplicados->setChecked(false);
    CHKNoListarAplicados->setEnabled(tipo != QLatin1String("F"));
    // Goes last because it reads the currency, which the summary may just have reset, and then
    // works out the rate.
    CambioMoneda();
}

void FRMListadoCtaCte::CambioForma()
{
    const bool fecha = Letra(OPTForma, "NF") == QLatin1String("F");
    Frame[6]->setEnabled(fecha);
    // Unticked before it is disabled, since Pedido reads the tick whether the box is enabled or
    // not.
    if (fecha)
        CHKNoListarAplicados->setChecked(false);
    CHKNoListarAplicados->setEnabled(!fecha);
    PoneCotizacion();
}

void FRMListadoCtaCte::CambioMoneda()
{
    // This frame's state doubles as the mark that amounts are converted: PoneCotizacion and
    // Aceptar both test it, so it must be set before the rate is worked out.
    Frame[10]->setEnabled(Letra(OPTMoneda, "123") == QLatin1String("3"));
    PoneCotizacion();
}

void FRMListadoCtaCte::PoneCotizacion()
{
    // Without conversion the rate goes to 0, so that one left from an earlier choice does not
    // reach the request.
    if (!Frame[10]->isEnabled()) {
        TXTCotizacion->setValor(0);
        return;
    }
    // By number the rate is today's; by date it is that of the upper date. The from-to kind counts
    // as by number here, because CambioTipo forces that form.
    const QDate dia =
        Letra(OPTForma, "NF") == QLatin1String("N") ? QDate::currentDate() : TXTHastaFecha->Valor();
    double primera = 0;
    double segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(dia.toString(QStringLiteral("yyyyMMdd")), primera, segunda,
                                        funcion);
    // One look-up fills two rates: customers take the first and suppliers the second. Both start
    // at 0, so if it fills neither, the field stays at 0 and Aceptar asks for a rate.
    TXTCotizacion->setValor(Clientes() ? primera : segunda);
}

PedidoCuentas FRMListadoCtaCte::Pedido() const
{
    PedidoCuentas p;
    p.lado = m_lado;
    p.tipo = Letra(OPTTipo, "CFR");
    p.forma = Letra(OPTForma, "NF");
    // Condition and currency travel as digits, one more than the list position: "Distinto a Cero",
    // at position 4, goes as "5".
    p.condicion = Letra(OPTCondicion, "12345");
    p.moneda = Letra(OPTMoneda, "123");
    p.tica = Letra(OPTTica, "CDA");
    // A position outside the list falls back to the first order. "R;Razón Social" is then split
    // into the order "R" and its title "Razón Social".
    const QString orden = m_ordenes.value(OPTOrden->ListIndex(), m_ordenes.value(0));
    p.orden = orden.section(QLatin1Char(';'), 0, 0);
    p.ordenTitulo = orden.section(QLatin1Char(';'), 1);
    static const char *const kMonedas[] = {"Moneda Origen", "Ambas Monedas", "Convertido"};
    p.monedaTitulo = QString::fromLatin1(kMonedas[std::clamp(OPTMoneda->ListIndex(), 0, 2)]);
    p.sucursal = COMSucursal->Valor().trimmed();
    const auto campo = [this](int n) { return TXTCampo[std::size_t(n)]->text(); };
    p.desdeNumero = campo(0);
    p.hastaNumero = campo(1);
    p.desdeNombre = campo(2);
    p.hastaNombre = campo(3);
    p.desdeAgrupa = campo(4);
    p.hastaAgrupa = campo(5);
    // For suppliers the seller bounds keep the request's initial values, as their frame is hidden.
    if (Clientes()) {
        p.desdeVendedor = campo(6);
        p.hastaVendedor = campo(7);
    }
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    p.cotizacion = TXTCotizacion->Valor();
    p.textoCotizacion = TXTCotizacion->text();
    p.nivel = SPNNivel->value();
    p.lineas = TXTLineas->value();
    p.noAplicados = CHKNoListarAplicados->isChecked();
    p.salto = CHKSalto->isChecked();
    p.titulo = windowTitle();
    return p;
}

void FRMListadoCtaCte::Aceptar()
{
    // The request is taken once and captured by value below, so the listing keeps to the choices
    // standing at the click even if a control changes afterwards.
    const PedidoCuentas p = Pedido();
    // A conversion needs a rate: at 0 with the frame enabled the check moves the focus to the
    // field and refuses, while with the frame disabled 0 is the normal value and passes.
    const auto cotizacion = [this] {
        if (Frame[10]->isEnabled() && TXTCotizacion->Valor() == 0) {
            RutinasGenerales::DoyFoco(TXTCotizacion);
            return false;
        }
        return true;
    };
    const bool carta = p.tipo == QLatin1String("R");
    // Account listings and summary letters share one routine, which has p.tipo, "C" or "R", to
    // tell them apart; only the from-to kind goes to the movements.
    const auto imprimo = p.tipo == QLatin1String("F") ? &LadoListado::ListoMovimientos
                                                      : &LadoListado::ListoCuentaCorriente;
    CorridaListado::Corro(
        *this, *TXTDesdeFecha, *TXTHastaFecha, m_corrida,
        [imprimo, p, carta](RegistroListado &r, const std::function<bool()> &cancelo) {
            // The letters' lines are kept for the next run once the output is open.
            if (carta)
                LadoListado::GuardoLineasCarta(p.lineas);
            imprimo(r, p, cancelo);
        },
        cotizacion, carta ? QStringLiteral("PWI") : QString());
}
