/*
 * Drives the reception window over one session, m_s, which holds the header, items, totals and
 * accounting entry. The tomo methods copy controls into the session and the muestro methods copy
 * it back, so a change to the session is seen only after its muestro call. Accepting the header
 * closes it and opens the tabs; entering the items tab checks dates and rate, calculates the
 * factors and loads the lines of an order or an applied reception; Confirmo then hands the session
 * to Confirmacion. Dialogs reach the session's code as functions, and limpioPantalla starts the
 * next reception.
 */
#include "FRMRecepcion.h"

#include "AsientoRecepcion.h"
#include "CabeceraProveedor.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArtRecCarga.h"
#include "FRMCAI.h"
#include "FRMDatos99.h"
#include "FRMNumera.h"
#include "FRMPercepcionIIBBConfirma.h"
#include "GrabacionRecepcion.h"
#include "GrillaArreglo.h"
#include "GrillaAsiento.h"
#include "ImpresionRecepcion.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "VentanaDocumento.h"
#include "VentanaRecepcion.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Recepcion;

namespace {

using Campos::Tipo;

// Describes a field with an empty mask; the frame is set after the call because Campos::Abierto is
// not given one.
Campos::Campo C(const char *nombre, const char *etiqueta, Tipo tipo, int largo = 0,
                bool alLado = false, const char *marco = "")
{
    Campos::Campo c = Campos::Abierto(nombre, etiqueta, tipo, "", largo, alLado);
    c.marco = QString::fromUtf8(marco);
    return c;
}

// The numeric counterpart of C: the type is fixed, a mask is given and the length stays 0.
Campos::Campo N(const char *nombre, const char *etiqueta, const char *mascara, bool alLado = false,
                const char *marco = "")
{
    Campos::Campo c = Campos::Abierto(nombre, etiqueta, Tipo::Numero, mascara, 0, alLado);
    c.marco = QString::fromUtf8(marco);
    return c;
}

const char *const kPestaniaDatos = "&Datos Básicos";
// A letter's position here is its option in OPTLetra: cargoCombos adds them in this order and
// muestroDatos finds one by its index, so C is option 2. camposDatos hands the same text to the
// field as its letters, which keeps the three in step if it changes.
const char *const kLetras = "ABCEZM";

// The captions of the fourteen totals, and their labels' numbers.
constexpr std::array<const char *, kCajas> kTitulosTotales = {"Sub-Total",
                                                              "Descuento Artículo",
                                                              "Recargo Financiero",
                                                              "Bonificación",
                                                              "I.V.A.",
                                                              "Liberado/No Inscripto",
                                                              "Impuesto Interno",
                                                              "Percepción I.V.A.",
                                                              "Percepción Aduana",
                                                              "Percepción Ing.Brutos",
                                                              "TOTAL",
                                                              "TOTAL BULTOS",
                                                              "TOTAL UNIDADES",
                                                              "TOTAL"};
// Runs parallel to kTitulosTotales, so both must be reordered together. It gives the label's
// object name: box 0 is P_17, box 10 is P_27 and box 11 starts again at P_0.
constexpr std::array<int, kCajas> kEtiquetasTotales = {17, 18, 19, 20, 21, 22, 23,
                                                       24, 25, 26, 27, 0,  1,  2};

std::vector<Campos::Campo> camposCabeza()
{
    return {C("TXTProveedor", "&Proveedor", Tipo::Texto, 11),
            C("COMCodMovimiento", "Có&digo", Tipo::Combo, 0, true),
            C("COMSucursal", "&Sucursal", Tipo::Combo, 0, true),
            C("TXTNumeroS", "&Orden de Compra", Tipo::Texto, 4),
            C("TXTNumero", "", Tipo::Texto, 8, true),
            C("TXTAplicacionS", "Ap&licación", Tipo::Texto, 4, true),
            C("TXTAplicacion", "", Tipo::Texto, 8, true),
            C("TXTFecContabilizacion", "&Fecha Contabilización", Tipo::Fecha, 0, true),
            C("CMDContinuar", "Ac&eptar", Tipo::Boton, 0, true)};
}

std::vector<Campos::Campo> camposDatos()
{
    std::vector<Campos::Campo> c = {
        C("COMCondCompra", "C&ondición de Compra", Tipo::Combo),
        C("COMTransporte", "T&ransporte", Tipo::Combo, 0, true),
        C("TXTRemitoS", "&Remito Proveedor", Tipo::Texto, 4),
        C("TXTRemito", "", Tipo::Texto, 8, true),
        C("TXTLugarEnt", "&Lugar de Entrega", Tipo::Texto, 40, true),
        C("TXTNroReferencia", "&Número Referencia", Tipo::Texto, 20),
        N("TXTPMP", "% Ac&tualización", "##0.00", true),
        N("TXTBonif1", "&Bonificación 1", "##0.00"),
        N("TXTBonif2", "Bonificación 2", "##0.00", true),
        N("TXTPercAduana", "&Percepción de Aduana", "#########0.00", true),
        C("TXTCCosto", "Centro de Costos", Tipo::Texto, 8),
        C("OPTMonedaImp", "Im&presión", Tipo::Opciones, 0, false, "Moneda"),
        C("OPTMonedaO", "&Origen", Tipo::Opciones, 0, true, "Moneda"),
        N("TXTCotizacion", "Coti&zación", "#####0.0000", true, "Moneda"),
        C("TXTFecEmision", "&Emisión", Tipo::Fecha, 0, true, "Fechas de la Factura"),
        C("TXTFecVencimiento", "&Vencimiento", Tipo::Fecha, 0, true, "Fechas de la Factura"),
        C("CHKGeneraCtaCte", "&Generar Cuenta Corriente", Tipo::Casilla, 0, false, "Comprobante"),
        C("TXTNroRealS", "&Número", Tipo::Texto, 4, true, "Comprobante"),
        C("TXTNroReal", "", Tipo::Texto, 8, true, "Comprobante"),
        C("OPTLetra", "Letra", Tipo::Opciones, 0, true, "Comprobante"),
        C("COMOperacion", "Operación", Tipo::Combo, 0, true, "Comprobante"),
        C("COMOrigen", "&Origen", Tipo::Combo, 0, false, "Despacho"),
        C("TXTDespacho", "&Número", Tipo::Texto, 12, true, "Despacho"),
        C("TXTEmbarque", "&Embarque", Tipo::Texto, 12, true, "Despacho"),
        C("TXTFecVtoDesp", "&Vencimiento", Tipo::Fecha, 0, false, "Despacho"),
        C("COMAduana", "Ad&uana", Tipo::Combo, 0, true, "Despacho"),
        C("TXTFechaDespacho", "&Fecha Despacho", Tipo::Fecha, 0, true, "Despacho"),
        C("TXTAnio", "Añ&o Despacho", Tipo::Texto, 4, true, "Despacho"),
    };
    // What several fields share is set in one pass. Both currency choices answer L or E, in the
    // order cargoCombos adds their options, local first; a new option there needs its letter here.
    for (Campos::Campo &k : c) {
        k.pestania = QString::fromUtf8(kPestaniaDatos);
        if (k.nombre.startsWith(QLatin1String("OPTMoneda")))
            k.letras = QStringLiteral("LE");
        if (k.nombre == QLatin1String("OPTLetra"))
            k.letras = QLatin1String(kLetras);
    }
    return c;
}

} // namespace

// Builds in dependent steps: fields and tabs, then the grids, then armo, the combos, the country's
// differences, the signals and the dialogs. The first reset comes near the end because it writes
// to nearly all of them.
FRMRecepcion::FRMRecepcion(QWidget *padre)
    : Ventana(padre, QStringLiteral("FRMRecepcion"), kTitulo, QStringLiteral("TXTProveedor")),
      LBLTexto(new QLabel), m_lineas(kFilasItems, 8), m_asiento(new GrillaArreglo)
{
    Sistema::RelojDeArena reloj;
    LBLTexto->setObjectName(QStringLiteral("LBLTexto_0"));
    m_asiento->setObjectName(QStringLiteral("TDBImputaciones"));

    m_cabeza = std::make_unique<Campos::Tabla>(PNLCabeza, camposCabeza());
    auto *panel = new QVBoxLayout(PNLCabeza);
    panel->addLayout(m_cabeza->Disposicion());
    panel->addWidget(LBLTexto);
    m_datos = std::make_unique<Campos::Tabla>(this, camposDatos(), TBLDatos);

    auto *items = new QWidget;
    auto *columnaItems = new QVBoxLayout(items);
    columnaItems->addWidget(m_tabla);
    columnaItems->addWidget(m_grillaTalles);
    m_grillaTalles->setVisible(Gestion().Talle);
    // The order of the tabs is relied on by number: the basic data are 0, the items 1, the totals
    // 2 and the entry 3. alCambiarPestania acts on these numbers and entroAItems goes back to 0,
    // so a tab put in between means changing both.
    TBLDatos->addTab(items, QStringLiteral("&Items"));
    auto *totales = new QWidget;
    auto *rejilla = new QGridLayout(totales);
    for (int i = 0; i < kCajas; ++i) {
        m_titulos[std::size_t(i)] = new QLabel(QString::fromUtf8(kTitulosTotales[std::size_t(i)]));
        m_titulos[std::size_t(i)]->setObjectName(
            QStringLiteral("P_") + QString::number(kEtiquetasTotales[std::size_t(i)]));
        auto *caja = new EditNumero;
        m_totales[std::size_t(i)] = caja;
        caja->setObjectName(QStringLiteral("TXTTotales_") + QString::number(i));
        caja->setMinimumWidth(140);
        // Packages and units take the company's decimals and keep them; the amounts take those of
        // the session's rules, which muestroTotales applies again at each redraw.
        caja->setFmtDecDigits(i == kCajaBultos     ? DatosGenerales.DecimalBultos
                              : i == kCajaUnidades ? DatosGenerales.DecimalCantidades
                                                   : m_s.reglas.decimalesImporte);
        // One installation types the internal taxes and the perceptions over; the total
        // follows them.
        if (SesionRecepcion::CajaTecleable(i)) {
            // The typed amount goes to the session first, and the boxes are redrawn from it only
            // when TecleoCaja answers true.
            connect(caja, &QLineEdit::editingFinished, this, [this, i, caja] {
                if (m_s.TecleoCaja(i, caja->Valor()))
                    muestroTotales();
            });
        } else {
            caja->setReadOnly(true);
            caja->setFocusPolicy(Qt::NoFocus);
        }
        // Seven rows to a column, title and box side by side: box 9 falls on row 2 with its title
        // in column 2 and its amount in column 3.
        const int fila = i % 7;
        const int columna = (i / 7) * 2;
        rejilla->addWidget(m_titulos[std::size_t(i)], fila, columna);
        rejilla->addWidget(m_totales[std::size_t(i)], fila, columna + 1);
    }
    rejilla->setRowStretch(7, 1);
    TBLDatos->addTab(totales, QStringLiteral("&Totales"));
    auto *imputaciones = new QWidget;
    (new QVBoxLayout(imputaciones))->addWidget(m_asiento);
    TBLDatos->addTab(imputaciones, QStringLiteral("I&mputaciones"));
    // The total and the units, packages and other currency's totals stand out.
    for (int i : {kCajaTotal, kCajaBultos, kCajaUnidades, kCajaOtraMoneda}) {
        QLabel *l = m_titulos[std::size_t(i)];
        QFont f = l->font();
        f.setBold(true);
        f.setItalic(true);
        l->setFont(f);
    }

    // The items grid: eight columns, read only (every line goes through the item dialog).
    const std::array<std::pair<const char *, int>, 8> columnas = {
        std::pair{"Item", 600}, {"Artículo", 1600}, {"Descripción", 3500},     {"", 400},
        {"% Dto.", 800},        {"Cantidad", 1100}, {"Precio Unitario", 1800}, {"Importe", 1700}};
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        ColumnaGrilla k{.DataField = QStringLiteral("C%1").arg(c),
                        .Caption = QString::fromUtf8(columnas[c].first),
                        .Width = columnas[c].second};
        // Columns from 4 on hold numbers. The discount and the quantity get their format here;
        // price and amount wait for entroAItems, because theirs depends on the voucher's currency.
        if (c >= 4)
            k.Alignment = Qt::AlignRight | Qt::AlignVCenter;
        if (c == 4)
            k.NumberFormat = QStringLiteral("##0.00");
        if (c == 5)
            k.NumberFormat = DatosGenerales.FormatoCantidades;
        m_tabla->AgregoColumna(k);
    }
    // The grid is bound to m_lineas, not to the session's items, so after the items change
    // muestroItems has to copy them over and refresh.
    m_tabla->Enlazo(&m_lineas);
    // With sizes in use, the current row's sizes with their stock in its deposit.
    armoTalles([this](int fila) -> std::optional<TallesFila> {
        // No answer means a row without sizes to show. With no current cell the row is -1, and in
        // an empty reception ultimaFila is below 0; both are caught before the array is indexed.
        if (fila < 0 || fila > m_s.items.ultimaFila ||
            m_s.items.filas[std::size_t(fila)].articulo.isEmpty())
            return std::nullopt;
        const FilaRecepcion &r = m_s.items.filas[std::size_t(fila)];
        TallesFila t{r.articulo, r.deposito, {}};
        std::copy(r.Talles.begin(), r.Talles.end(), t.talles.begin());
        return t;
    });
    m_tabla->setSoloLectura(true);
    VentanaRecepcion::ConectoTeclasItems(
        *this, *m_tabla,
        [this](int fila) {
            return fila >= 0 && fila <= m_s.items.ultimaFila &&
                   !m_s.items.filas[std::size_t(fila)].articulo.isEmpty();
        },
        [this](int tecla) { TeclaItems(tecla); });
    // The entry's lines edited by the supplier movements' own grid and line dialog.
    CtaCteProveedores::GrillaAsiento::Servicios asiento;
    // These functions read m_s through the window at the moment they are called. limpioPantalla
    // assigns a new value to m_s without moving it, so they follow each new reception without
    // being set again.
    asiento.modificable = [this] { return ConAsiento(m_s.cabecera); };
    asiento.pedido = [this] {
        RenglonImputacion::Pedido p;
        p.moneda = m_s.cabecera.monedaOrigen;
        p.cotizacion = m_s.cabecera.cotizacion;
        return p;
    };
    // The grid says whether the rebuild is partial, while ReconstruyoAsiento is given the
    // opposite, hence the negation.
    asiento.reconstruyo = [this](bool parcial) { ReconstruyoAsiento(m_s, !parcial); };
    // Only whether LineaNueva finds a line matters here; the line it returns is dropped.
    asiento.hayLugar = [this] { return LineaNueva(m_s, kTitulo).has_value(); };
    m_grillaAsiento = new CtaCteProveedores::GrillaAsiento(*this, *m_asiento, m_s.asiento,
                                                           QStringLiteral("Recepcion Imputaciones"),
                                                           std::move(asiento));

    armo();

    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("P"), *control<QLineEdit>("TXTProveedor"));
    m_datos->Etiqueta(QStringLiteral("TXTCCosto"))->setObjectName(QStringLiteral("XLabel"));
    // Hidden, the cost centre still belongs to the data fields, so muestroDatos and tomoDatos go
    // on carrying its value like the others.
    if (DatosGenerales.NMOD != QLatin1String("LOSK"))
        m_datos->Oculto(QStringLiteral("TXTCCosto"));
    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // The user's options are read once and kept in the header. Since the header is replaced for
    // each reception, limpioPantalla has to carry them over.
    m_s.cabecera.opciones =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("IR"), PerfilUsuario);
    cargoCombos();
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("Recepcion Items"));

    // The totals and masks each country has, under its own names.
    const QString &pais = DatosGenerales.PAIS;
    // Positions among the fourteen totals. The boxes are hidden but not removed, so muestroTotales
    // goes on filling them. Country U keeps box 5, which gets another caption below.
    QList<int> ocultos;
    if (pais == QLatin1String("P") || pais == QLatin1String("R") || pais == QLatin1String("M") ||
        pais == QLatin1String("C") || pais == QLatin1String("B") || pais == QLatin1String("Z"))
        ocultos = {2, 5, 6, 7, 8, 9};
    else if (pais == QLatin1String("U"))
        ocultos = {2, 6, 7, 8, 9};
    for (int i : ocultos) {
        m_titulos[std::size_t(i)]->hide();
        m_totales[std::size_t(i)]->hide();
    }
    // Both lists include box 8, the customs perception, so wherever totals are hidden the field
    // that feeds it goes too.
    if (!ocultos.isEmpty())
        m_datos->Oculto(QStringLiteral("TXTPercAduana"));
    if (pais == QLatin1String("U"))
        m_titulos[5]->setText(QStringLiteral("C.O.F.I.S."));
    if (pais == QLatin1String("Z"))
        m_titulos[4]->setText(QStringLiteral("I.C.M.S."));
    if (pais == QLatin1String("P"))
        for (const char *nombre : {"TXTNroRealS", "TXTRemitoS"})
            control<QLineEdit>(nombre)->setInputMask(QStringLiteral("99-99"));
    // The pattern also accepts an empty text, so a remito number already typed can be cleared.
    if (pais.isEmpty())
        for (const char *nombre : {"TXTRemitoS", "TXTRemito"})
            control<QLineEdit>(nombre)->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));

    RutinasGenerales::PreparoFechasYNumeros(*this, *m_datos, CMDCancelar);
    // Branch and number take their zeros when left.
    const auto relleno = [this](const char *sucursal, const char *numero) {
        // The boxes are looked up once and their pointers copied into the functions, which run
        // long after this one has returned.
        auto *s = control<QLineEdit>(sucursal);
        auto *n = control<QLineEdit>(numero);
        // Leaving the branch pads the branch alone, and only if something was typed. Leaving the
        // number pads both, the branch even when it is empty, as long as there is a number. Branch
        // 1 and number 123 end as 0001 and 00000123.
        const auto rellena = [s, n](bool conNumero) {
            if (!s->text().trimmed().isEmpty() || (conNumero && !n->text().trimmed().isEmpty()))
                s->setText(ConCeros(s->text(), 4));
            if (conNumero && !n->text().trimmed().isEmpty())
                n->setText(ConCeros(n->text(), 8));
        };
        RutinasGenerales::AlDejarCampo(*s, [rellena] { rellena(false); });
        RutinasGenerales::AlDejarCampo(*n, [rellena] { rellena(true); });
    };
    relleno("TXTNroRealS", "TXTNroReal");
    relleno("TXTRemitoS", "TXTRemito");
    // The operation goes with the current account, so it can be chosen only while the box is
    // ticked.
    connect(control<QCheckBox>("CHKGeneraCtaCte"), &QCheckBox::toggled, this, [this](bool marcado) {
        control<ComboMultiColumna>("COMOperacion")->setEnabled(marcado);
    });
    connect(control<QPushButton>("CMDContinuar"), &QPushButton::clicked, this,
            [this] { AceptoCabecera(); });
    connect(TBLDatos, &QTabWidget::currentChanged, this,
            [this](int pestania) { alCambiarPestania(pestania); });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Confirmo(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { Cancelo(); });

    // Supplier, movement code and branch are taken from the header when the dialog opens, so it
    // follows the reception in course and not the one present when the window was built.
    ArtRecCarga = [this](RegistroItemRecepcion &r) {
        return FRMArtRecCarga::Muestro(r, m_s.cabecera.proveedor, m_s.cabecera.codigoMovimiento,
                                       m_s.cabecera.sucursal, this);
    };
    Numera = [](const SesionRecepcion &s) {
        PedidoNumera p;
        p.codigo = s.cabecera.codigoMovimiento;
        p.letra = QStringLiteral("X");
        p.sucursal = s.cabecera.sucursal;
        p.bloqueo = s.cabecera.Barrada(9);
        p.casilla = qint16(s.cabecera.tipo.contador);
        return EligoNumeracion(p);
    };
    PidoCai = [this](const PedidoCai &p) -> std::optional<Cai> {
        using RutinasGenerales::ParametrosEntero;
        using RutinasGenerales::ParametrosNumero;
        using RutinasGenerales::ParametrosTexto;
        // FRMCAI receives its data and leaves its answer in the shared parameter arrays. They are
        // cleared first so nothing from another dialog slips in, filled before the dialog is
        // built, and cleared again only after the answer has been copied out. The dates travel as
        // serial numbers.
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = QStringLiteral("P");
        ParametrosTexto[2] = p.tipo;
        ParametrosTexto[3] = p.letra;
        ParametrosTexto[4] = p.fiscal;
        ParametrosTexto[5] = p.cai;
        ParametrosNumero[1] = FRMCAI::Serial(p.vencimiento);
        ParametrosEntero[1] = qint32(FRMCAI::Serial(p.emision));
        {
            // The inner block ends the dialog's life before its answer is read from the arrays.
            FRMCAI dialogo(this);
            dialogo.exec();
        }
        const QString cai = ParametrosTexto[5].trimmed();
        const QDate vencimiento = FRMCAI::DeSerial(ParametrosNumero[1]);
        RutinasGenerales::LimpioParametros();
        // Only when both the code and the date are missing does this count as no answer; with one
        // of them, the other goes back empty or invalid.
        if (cai.isEmpty() && !vencimiento.isValid())
            return std::nullopt;
        return Cai{cai, vencimiento};
    };
    m_confirmacion = std::make_unique<Confirmacion>(servicios());
    // From here on the controls, both grids and the dialogs exist, which the reset needs: it
    // redraws the items, the totals and the entry.
    limpioPantalla();
    // What a crash of a workstation left numbered and not posted is taken up first.
    ReanudoPendientes(kTitulo);
    resize(1100, 680);
}

FRMRecepcion::~FRMRecepcion() = default;

// Gives Confirmacion its way to the window's dialogs. The number and CAI functions are looked up
// at each call, so one assigned later is still used, and an empty one answers as if the user had
// given nothing.
ServiciosConfirmacion FRMRecepcion::servicios()
{
    ServiciosConfirmacion v;
    v.PidoNumero = [this](const SesionRecepcion &s) { return Numera ? Numera(s) : std::nullopt; };
    v.PidoCai = [this](const PedidoCai &p) { return PidoCai ? PidoCai(p) : std::nullopt; };
    v.Imprimo = [this](SesionRecepcion &s) {
        PreguntasImpresion p;
        p.PidoComentario = [this] {
            if (PidoComentario)
                PidoComentario();
        };
        // The header's data go out to prefill the dialog and six of them come back: name, address,
        // town, postal code, CUIT and gross income number. The supplier's code goes in but is not
        // taken back. The values are given by position, so their order must follow the fields of
        // DatosOcasional.
        p.PidoOcasional = [](Cabecera &c) {
            DatosOcasional d{c.razonSocial,
                             c.direccion,
                             c.localidad,
                             c.codPostal,
                             c.cuit,
                             c.ingresosBrutos,
                             c.proveedor,
                             {},
                             {},
                             {},
                             {},
                             {},
                             {}};
            RutinasDorsel::PidoDatosOcasional(QStringLiteral("P"), d);
            c.razonSocial = d.RazonSocial;
            c.direccion = d.Direccion;
            c.localidad = d.Localidad;
            c.codPostal = d.CodPostal;
            c.cuit = d.Cuit;
            c.ingresosBrutos = d.IngrBrutos;
        };
        ImprimoRecepcion(s, p);
    };
    v.ImprimoAsiento = [](const SesionRecepcion &s) { AsientoImprime(s, kTitulo); };
    return v;
}

void FRMRecepcion::cargoCombos()
{
    const auto carga = [this](const char *nombre, const char *familia, int codigo, int descripcion,
                              const char *modo) {
        RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>(nombre), QLatin1String(familia),
                                        codigo, descripcion, QLatin1String(modo));
    };
    carga("COMTransporte", "07", 3, 30, "");
    carga("COMCondCompra", "08", 2, 20, "C");
    carga("COMCodMovimiento", "12", 2, 15, "P");
    carga("COMOrigen", "10", 2, 20, "");
    carga("COMAduana", "06", 2, 30, "");
    carga("COMOperacion", "25", 2, 20, "");
    carga("COMSucursal", "26", 4, 20, "NFE");
    // Restricted entries can be taken out only once the combos are loaded. The 2 and the 4 repeat
    // the code figure each combo was loaded with, so they have to change together.
    RutinasDorsel::QuitoItemsRestringidos(*control<ComboMultiColumna>("COMCodMovimiento"),
                                          QStringLiteral("C"), 2);
    RutinasDorsel::QuitoItemsRestringidos(*control<ComboMultiColumna>("COMSucursal"),
                                          QStringLiteral("S"), 4);
    // The order matters: muestroDatos picks option 1 for the foreign currency, and the letters LE
    // turn that option back into E.
    for (const char *moneda : {"OPTMonedaImp", "OPTMonedaO"})
        for (const char *nombre : {"Local", "Extranjera"})
            control<ListaOpciones>(moneda)->AddItem(QString::fromLatin1(nombre));
    // kLetras is a bare pointer, which a range loop cannot walk; the view gives it a length and
    // leaves out the closing zero.
    for (const char letra : std::string_view(kLetras))
        control<ListaOpciones>("OPTLetra")->AddItem(QString(QLatin1Char(letra)));
}

// Replaces the whole session, so whatever must outlive a reception has to be saved first; the
// options are the one thing that is. The new header then gets its defaults before the controls are
// redrawn from it.
void FRMRecepcion::limpioPantalla()
{
    const QString opciones = m_s.cabecera.opciones;
    m_s = SesionRecepcion{};
    Cabecera &c = m_s.cabecera;
    c.opciones = opciones;
    c.sucursal = DatosGenerales.Sucursal.left(4);
    // Without a valid working date the reception is posted on the current day. The issue, due and
    // dispatch dates start on the current day in either case.
    c.contable =
        DatosGenerales.FechaTrabajo.isValid() ? DatosGenerales.FechaTrabajo : QDate::currentDate();
    c.emision = c.vencimiento = c.fechaDespacho = QDate::currentDate();
    // The rate of the issue date, the one the header takes when it is accepted.
    c.cotizacion = CtaCteProveedores::CotizacionDelDia(c.emision);
    c.anioDespacho = QString::number(QDate::currentDate().year());
    // With both flags down, nothing is pending and nothing counts as loaded; AceptoCabecera sets
    // them for the reception that follows.
    m_itemsCargados = m_factoresPendientes = false;
    // muestroDatos covers only the data tab, so the boxes of the header panel are reset here one
    // by one.
    for (const char *nombre :
         {"TXTProveedor", "TXTNumeroS", "TXTNumero", "TXTAplicacionS", "TXTAplicacion"})
        control<QLineEdit>(nombre)->clear();
    LBLTexto->clear();
    auto *sucursal = control<ComboMultiColumna>("COMSucursal");
    sucursal->setValor(c.sucursal);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    control<EditFecha>("TXTFecContabilizacion")->setValor(c.contable);
    control<EditFecha>("TXTFecContabilizacion")->setEnabled(!c.Barrada(10));
    muestroDatos();
    abroCabecera();
    muestroItems();
    muestroTotales();
    muestroAsiento();
}

// The supplier is left out on purpose of this copy: its text as typed is passed separately to
// LeoDatosProveedor or Recepcion::AceptoCabecera, and the code that comes out of them is written
// back to the box.
void FRMRecepcion::tomoCabecera()
{
    Cabecera &c = m_s.cabecera;
    c.codigoMovimiento = control<ComboMultiColumna>("COMCodMovimiento")->Valor().trimmed();
    c.sucursal = control<ComboMultiColumna>("COMSucursal")->Valor().trimmed();
    c.ordenS = control<QLineEdit>("TXTNumeroS")->text().trimmed();
    c.orden = control<QLineEdit>("TXTNumero")->text().trimmed();
    c.aplicacionS = control<QLineEdit>("TXTAplicacionS")->text().trimmed();
    c.aplicacion = control<QLineEdit>("TXTAplicacion")->text().trimmed();
    c.contable = control<EditFecha>("TXTFecContabilizacion")->Valor();
}

// The counterpart of tomoDatos. A field added to one needs its line in the other, or its value is
// lost or overwritten on the next pass between screen and session.
void FRMRecepcion::muestroDatos()
{
    const Cabecera &c = m_s.cabecera;
    Campos::Tabla &t = *m_datos;
    t.setValor(QStringLiteral("COMCondCompra"), c.condicion);
    t.setValor(QStringLiteral("COMTransporte"), c.transporte);
    t.setValor(QStringLiteral("TXTRemitoS"), c.remitoS);
    t.setValor(QStringLiteral("TXTRemito"), c.remito);
    t.setValor(QStringLiteral("TXTLugarEnt"), c.lugarEntrega);
    t.setValor(QStringLiteral("TXTNroReferencia"), c.referencia);
    t.setValor(QStringLiteral("TXTPMP"), c.actualizacion);
    t.setValor(QStringLiteral("TXTBonif1"), c.bonificacion1);
    t.setValor(QStringLiteral("TXTBonif2"), c.bonificacion2);
    t.setValor(QStringLiteral("TXTPercAduana"), c.percepcionAduana);
    t.setValor(QStringLiteral("TXTCCosto"), c.centroCostos);
    t.setValor(QStringLiteral("OPTMonedaImp"), c.monedaImpresion == QLatin1String("E") ? 1 : 0);
    t.setValor(QStringLiteral("OPTMonedaO"), c.Extranjera() ? 1 : 0);
    t.setValor(QStringLiteral("TXTCotizacion"), c.cotizacion);
    t.setValor(QStringLiteral("TXTFecEmision"), c.emision);
    t.setValor(QStringLiteral("TXTFecVencimiento"), c.vencimiento);
    t.setValor(QStringLiteral("CHKGeneraCtaCte"), c.generaCtaCte);
    // The box signals only when its state changes, so showing the value it already had would leave
    // the operation as it was; it is set here directly.
    control<ComboMultiColumna>("COMOperacion")->setEnabled(c.generaCtaCte);
    t.setValor(QStringLiteral("TXTNroRealS"), c.nroRealS);
    t.setValor(QStringLiteral("TXTNroReal"), c.nroReal);
    // A letter not found in kLetras gives -1, which qMax turns into 0, so the first letter, A, is
    // shown.
    t.setValor(QStringLiteral("OPTLetra"),
               qMax(0, int(QString::fromLatin1(kLetras).indexOf(c.letra))));
    t.setValor(QStringLiteral("COMOperacion"), c.operacion);
    t.setValor(QStringLiteral("COMOrigen"), c.origen);
    t.setValor(QStringLiteral("TXTDespacho"), c.despacho);
    t.setValor(QStringLiteral("TXTEmbarque"), c.embarque);
    t.setValor(QStringLiteral("TXTFecVtoDesp"),
               QDate::fromString(c.vencimientoDespacho, QStringLiteral("ddMMyyyy")));
    t.setValor(QStringLiteral("COMAduana"), c.aduana);
    t.setValor(QStringLiteral("TXTFechaDespacho"), c.fechaDespacho);
    t.setValor(QStringLiteral("TXTAnio"), c.anioDespacho);
}

// Only copies, without checking: the dates and the rate are checked in entroAItems. It runs on
// entering each tab after the first and again before confirming, so the session has the latest of
// what was typed.
void FRMRecepcion::tomoDatos()
{
    Cabecera &c = m_s.cabecera;
    const Campos::Tabla &t = *m_datos;
    const auto texto = [&t](const char *nombre) {
        return t.Valor(QString::fromLatin1(nombre)).toString().trimmed();
    };
    const auto numero = [&t](const char *nombre) {
        return t.Valor(QString::fromLatin1(nombre)).toDouble();
    };
    c.condicion = texto("COMCondCompra");
    c.transporte = texto("COMTransporte");
    c.remitoS = texto("TXTRemitoS");
    c.remito = texto("TXTRemito");
    c.lugarEntrega = texto("TXTLugarEnt");
    c.referencia = texto("TXTNroReferencia");
    c.centroCostos = texto("TXTCCosto");
    c.monedaImpresion = t.Letra(QStringLiteral("OPTMonedaImp"));
    c.emision = t.Valor(QStringLiteral("TXTFecEmision")).toDate();
    c.vencimiento = t.Valor(QStringLiteral("TXTFecVencimiento")).toDate();
    c.generaCtaCte = t.Valor(QStringLiteral("CHKGeneraCtaCte")).toBool();
    c.nroRealS = texto("TXTNroRealS");
    c.nroReal = texto("TXTNroReal");
    c.letra = t.Letra(QStringLiteral("OPTLetra"));
    c.operacion = texto("COMOperacion");
    c.origen = texto("COMOrigen");
    c.despacho = texto("TXTDespacho");
    c.embarque = texto("TXTEmbarque");
    // Held as text of eight digits, day, month and year. With no date the text is empty, and
    // muestroDatos reads that back as an invalid date.
    const QDate vence = t.Valor(QStringLiteral("TXTFecVtoDesp")).toDate();
    c.vencimientoDespacho =
        vence.isValid() ? vence.toString(QStringLiteral("ddMMyyyy")) : QString();
    c.aduana = texto("COMAduana");
    c.fechaDespacho = t.Valor(QStringLiteral("TXTFechaDespacho")).toDate();
    c.anioDespacho = texto("TXTAnio");
    // The amounts' factors hold once the gross first became positive.
    if (!m_s.factoresFijos) {
        // Once factoresFijos is set, whatever these six controls show is ignored and the session
        // keeps the values its amounts were worked out with.
        c.actualizacion = numero("TXTPMP");
        c.bonificacion1 = numero("TXTBonif1");
        c.bonificacion2 = numero("TXTBonif2");
        c.percepcionAduana = numero("TXTPercAduana");
        c.monedaOrigen = t.Letra(QStringLiteral("OPTMonedaO"));
        c.cotizacion = numero("TXTCotizacion");
    }
}

void FRMRecepcion::aplicoBloqueos()
{
    const Cabecera &c = m_s.cabecera;
    // Ties each option number to the controls it closes. The loop sets them both ways, so it also
    // opens those whose option is free.
    for (const auto &[opcion, nombres] :
         {std::pair{0, QStringList{QStringLiteral("COMCondCompra")}},
          std::pair{1, QStringList{QStringLiteral("TXTPMP")}},
          std::pair{2, QStringList{QStringLiteral("TXTBonif1"), QStringLiteral("TXTBonif2")}},
          std::pair{5, QStringList{QStringLiteral("CHKGeneraCtaCte")}},
          std::pair{6, QStringList{QStringLiteral("TXTCotizacion")}},
          std::pair{11, QStringList{QStringLiteral("TXTFecVencimiento")}}})
        for (const QString &nombre : nombres)
            Control(nombre)->setEnabled(!c.Barrada(opcion));
    // Comes after the loop and only closes, so it prevails: with option 2 free the loop opens both
    // discounts and this closes them again. Disabling the currency frame takes in the rate and
    // both currency choices.
    if (c.Barrada(12)) {
        // A user who receives goods only: no invoice, no amounts of it.
        m_datos->Marco(QStringLiteral("Moneda"))->setEnabled(false);
        for (const char *nombre :
             {"CHKGeneraCtaCte", "TXTPMP", "TXTBonif1", "TXTBonif2", "TXTPercAduana"})
            Control(QString::fromLatin1(nombre))->setEnabled(false);
    }
}

// Hands the header to Recepcion::AceptoCabecera, with the yes or no question and the perceptions
// dialog as functions. On success it shows what came back, closes the header panel and opens the
// tabs; on refusal the header stays open, though the session already holds what was typed.
bool FRMRecepcion::AceptoCabecera()
{
    tomoCabecera();
    // What is chosen stands unless the supplier has a default of its own.
    m_s.cabecera.condicion = control<ComboMultiColumna>("COMCondCompra")->Valor().trimmed();
    m_s.cabecera.transporte = control<ComboMultiColumna>("COMTransporte")->Valor().trimmed();
    CabeceraAceptada aceptada;
    const std::optional<QString> foco = Recepcion::AceptoCabecera(
        m_s, control<QLineEdit>("TXTProveedor")->text(), aceptada,
        [](const QString &pregunta) {
            return Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, kTitulo,
                                    Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si;
        },
        kTitulo,
        [this](ArregloLineas &lineas) {
            return FRMPercepcionIIBBConfirma::CargoPercepciones(lineas, this);
        });
    // Three outcomes: no value means accepted, a name means refused with that control to focus,
    // and an empty name means refused with the focus left where it is.
    if (foco) {
        if (!foco->isEmpty())
            RutinasGenerales::DoyFoco(Control(*foco));
        return false;
    }
    Cabecera &c = m_s.cabecera;
    // The codes are shown as the session now holds them, which may differ from what was typed.
    control<QLineEdit>("TXTProveedor")->setText(c.proveedor);
    control<QLineEdit>("TXTNumeroS")->setText(c.ordenS);
    control<QLineEdit>("TXTNumero")->setText(c.orden);
    control<QLineEdit>("TXTAplicacionS")->setText(c.aplicacionS);
    control<QLineEdit>("TXTAplicacion")->setText(c.aplicacion);
    LBLTexto->setText(c.razonSocial);
    muestroDatos();
    // Follows muestroDatos and precedes the locks, so a currency fixed by the acceptance stays
    // visible but cannot be changed.
    control<ListaOpciones>("OPTMonedaO")->setEnabled(!aceptada.monedaFija);
    aplicoBloqueos();
    PNLCabeza->setEnabled(false);
    TBLDatos->setEnabled(true);
    // Makes the next entry to the items tab check the dates and rate and calculate the factors;
    // the flag below makes it load the lines too.
    m_factoresPendientes = true;
    m_itemsCargados = false;
    TBLDatos->setCurrentIndex(0);
    RutinasGenerales::DoyFoco(Control(QStringLiteral("COMCondCompra")));
    return true;
}

// Runs at each entry to the items tab, but its two halves run once per accepted header: checks and
// factors while m_factoresPendientes is up, the loading of lines while m_itemsCargados is down. A
// refused check goes back to the data tab with the first flag still up, so the next attempt checks
// again.
bool FRMRecepcion::entroAItems()
{
    tomoDatos();
    Cabecera &c = m_s.cabecera;
    if (m_factoresPendientes) {
        if (!RutinasDorsel::ControloFechaEmision(c.emision, false, false, false, true, false)) {
            vuelvoA(0, QStringLiteral("TXTFecEmision"));
            return false;
        }
        if (!RutinasGenerales::ControloVencimiento(c.emision, c.vencimiento)) {
            vuelvoA(0, QStringLiteral("TXTFecVencimiento"));
            return false;
        }
        // A negative rate is refused as well as zero, before the factors are calculated.
        if (c.cotizacion <= 0) {
            Dialogos::MsgBox(QStringLiteral("La cotización no puede ser cero"),
                             Dialogos::Icono::Exclamacion, kTitulo);
            vuelvoA(0, QStringLiteral("TXTCotizacion"));
            return false;
        }
        m_s.CalculoFactores();
        m_factoresPendientes = false;
        // Confirming opens at this point, once the dates and the rate have passed.
        CMDAceptar->setEnabled(true);
        // Prices and amounts as the voucher's currency shows them.
        const auto [precios, importes] = VentanaDocumento::Ventana::FormatosItems(c.Extranjera());
        // Column 6 is the unit price and 7 the amount. Columna's result is held in a local copy,
        // so the new format takes effect only when it is put back with setColumna.
        for (const auto &[columna, formato] : {std::pair{6, precios}, std::pair{7, importes}}) {
            ColumnaGrilla k = m_tabla->Columna(columna);
            k.NumberFormat = formato;
            m_tabla->setColumna(columna, k);
        }
    }
    if (!m_itemsCargados) {
        // Raised before reading, because the load can open dialogs, and while they run another
        // entry to this tab must not load the lines a second time.
        m_itemsCargados = true;
        setEnabled(false);
        Servicios servicios;
        servicios.PreguntoAutomatica = [] { return VentanaRecepcion::PreguntoAutomatica(kTitulo); };
        servicios.DialogoItem = ArtRecCarga;
        // An order goes before an applied reception: with both present only the order's items are
        // read, and with neither no lines are loaded.
        if (!c.Orden().trimmed().isEmpty())
            m_s.LeoItemsOrden(servicios, kTitulo);
        else if (!c.itemsAplicados.isEmpty())
            m_s.LeoItemsRecepcion(servicios, kTitulo);
        setEnabled(true);
        muestroItems();
        muestroTotales();
    }
    m_tabla->Vista()->setFocus(Qt::OtherFocusReason);
    return true;
}

void FRMRecepcion::alCambiarPestania(int pestania)
{
    const int anterior = m_pestania;
    // Brought up to date before entroAItems, since a refusal there goes back to the data tab and
    // can bring control in here again while this call is still running.
    m_pestania = pestania;
    if (pestania == 1 && anterior != 1) {
        entroAItems();
        return;
    }
    if (pestania == 2) {
        tomoDatos();
        const bool extranjera = m_s.cabecera.Extranjera();
        // The main total bears the name of the voucher's own currency and the last box that of the
        // other, so the two names swap when the origin currency changes.
        m_titulos[kCajaTotal]->setText(
            QStringLiteral("TOTAL ") +
            (extranjera ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal).trimmed());
        m_titulos[kCajaOtraMoneda]->setText(
            QStringLiteral("TOTAL ") +
            (extranjera ? DatosGenerales.MonedaLocal : DatosGenerales.MonedaExt).trimmed());
        muestroTotales();
    }
    if (pestania == 3) {
        tomoDatos();
        // Once the entry is marked as suggested it is not generated again, so coming back to this
        // tab shows it as it stands, with the lines changed by hand. Before the items are loaded
        // there is nothing to generate it from.
        if (m_itemsCargados && !m_s.asiento.sugerido && ConAsiento(m_s.cabecera))
            GeneroAsiento(m_s);
        muestroAsiento();
    }
}

void FRMRecepcion::muestroItems()
{
    // Goes through all the rows and not just those in use, so rows given up by a deletion are
    // brought up to date too.
    for (int f = 0; f < kFilasItems; ++f) {
        const QStringList columnas = m_s.Columnas(f);
        // QStringList::value answers an empty text past the end, so a row with fewer than eight
        // columns leaves the rest blank.
        for (int c = 0; c < 8; ++c)
            m_lineas(f, c) = columnas.value(c);
    }
    m_tabla->Refresco();
    if (Gestion().Talle)
        muestroTalles(m_tabla->Vista()->currentIndex().row());
}

void FRMRecepcion::muestroTotales()
{
    const Cajas &t = m_s.Totales();
    const bool vacio = m_s.items.ultimaFila < 0;
    for (int i = 0; i < kCajas; ++i) {
        EditNumero *caja = m_totales[std::size_t(i)];
        if (i != kCajaBultos && i != kCajaUnidades)
            caja->setFmtDecDigits(m_s.reglas.decimalesImporte);
        // A reception without lines shows blank boxes instead of zeros.
        if (vacio)
            caja->clear();
        else
            caja->setValor(t[std::size_t(i)]);
    }
}

void FRMRecepcion::Imputaciones(const QString &comando)
{
    m_grillaAsiento->Imputaciones(comando);
}

void FRMRecepcion::muestroAsiento()
{
    m_asiento->Refresco();
    m_grillaAsiento->Totalizo();
}

// Enter on a line with an article changes that line; Enter elsewhere, and Insert on whatever row,
// enters a new one; Delete removes lines after asking. Items and totals are redrawn in each case,
// even if the dialog was cancelled.
void FRMRecepcion::TeclaItems(int tecla)
{
    // The dialogs opened below go on handling events, so this keeps another key from starting a
    // second edit over the same lines.
    if (m_ocupado)
        return;
    m_ocupado = true;
    // With no current cell the row is -1 and is taken as 0. In an empty reception that is still
    // past ultimaFila, so Enter goes to a new line.
    const int actual = qMax(0, m_tabla->Vista()->currentIndex().row());
    int destino = -1;
    const auto dialogo = [this](RegistroItemRecepcion &r) {
        return ArtRecCarga ? ArtRecCarga(r) : QString();
    };
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Insert) {
        // The comparison with ultimaFila comes before the article is looked at, so a blank row
        // below the last line counts as having none.
        const bool conArticulo = tecla != Qt::Key_Insert && actual <= m_s.items.ultimaFila &&
                                 !m_s.items.filas[std::size_t(actual)].articulo.isEmpty();
        if (conArticulo) {
            m_s.CambioLinea(actual, dialogo);
            destino = actual;
        } else if (m_s.NuevaLinea(dialogo) == RegistroItemRecepcion::Aceptado) {
            // After an accepted line the cursor goes to the row below the last one, ready for the
            // next Enter: with the last line on row 4 it goes to 5. In a full grid it stays on the
            // final row.
            destino = qMin(m_s.items.ultimaFila + 1, kFilasItems - 1);
        }
    } else if (tecla == Qt::Key_Delete && actual <= m_s.items.ultimaFila &&
               !m_s.items.filas[std::size_t(actual)].articulo.isEmpty() &&
               VentanaRecepcion::ConfirmoEliminacion(kTitulo)) {
        // The selected rows are the ones removed; the current row is used only when none is
        // selected.
        QList<int> filas = m_tabla->FilasSeleccionadas();
        if (filas.isEmpty())
            filas = {actual};
        // A selection can take in blank rows, so each is tested again before it is removed.
        for (int f : filas)
            if (f <= m_s.items.ultimaFila && !m_s.items.filas[std::size_t(f)].articulo.isEmpty())
                m_s.EliminoItem(f);
        destino = actual;
    }
    muestroItems();
    muestroTotales();
    // A destino still at -1, after a cancelled new line or a deletion not confirmed, leaves the
    // cursor alone. Column 1 is the article.
    if (destino >= 0)
        m_tabla->Vista()->setCurrentIndex(m_tabla->Vista()->model()->index(destino, 1));
    m_tabla->Vista()->setFocus(Qt::OtherFocusReason);
    m_ocupado = false;
}

// The data tab may have been changed since the items were entered, so its values are taken and the
// factors calculated again before the session is handed over. The window stays disabled until
// Acepto returns, which keeps the session from being edited meanwhile.
void FRMRecepcion::Confirmo()
{
    tomoDatos();
    m_s.CalculoFactores();
    setEnabled(false);
    const Confirmacion::Fin fin = m_confirmacion->Acepto(m_s);
    setEnabled(true);
    // Held under its number, the reception keeps its header; its items stay to be posted.
    termino(fin == Confirmacion::Fin::Registrada, m_confirmacion->Destino());
}

// The window counts as empty only when the session has no supplier and its box is blank too, so a
// supplier typed but not yet read is not taken for nothing.
void FRMRecepcion::Cancelo()
{
    cancelo(m_s.cabecera.proveedor.isEmpty() &&
                control<QLineEdit>("TXTProveedor")->text().isEmpty(),
            m_confirmacion->Retenida(), m_s.cabecera.numero);
}

// Says what Enter does on each control. The parameter hides the member template of the same name,
// which is why the lookups below are written with this.
EfectoEnter FRMRecepcion::AlEnter(QWidget *control)
{
    // Both grids take Enter for themselves: an item or an entry line to edit.
    if (enGrilla(control) || control == m_asiento || m_asiento->isAncestorOf(control))
        return EfectoEnter::DelControl;
    if (control == this->control<QLineEdit>("TXTProveedor")) {
        // The session has to hold the header as it stands on screen before the supplier is read
        // into it.
        tomoCabecera();
        if (!LeoDatosProveedor(m_s, this->control<QLineEdit>("TXTProveedor")->text(), true,
                               kTitulo))
            return EfectoEnter::Queda;
        this->control<QLineEdit>("TXTProveedor")->setText(m_s.cabecera.proveedor);
        // A supplier's code the list does not offer leaves the code chosen.
        auto *codigo = this->control<ComboMultiColumna>("COMCodMovimiento");
        // The code is only proposed to the combo, and what the combo ends up with is read back, so
        // the session never keeps a code that is not the one on screen.
        RutinasGenerales::PropongoCombo(*codigo, m_s.cabecera.codigoMovimiento);
        m_s.cabecera.codigoMovimiento = codigo->Valor().trimmed();
        LBLTexto->setText(m_s.cabecera.razonSocial);
        return EfectoEnter::Siguiente;
    }
    // AceptoCabecera places the focus itself, both on success and on a refusal that names a field,
    // so Enter must not move it on afterwards.
    if (control == this->control<QPushButton>("CMDContinuar")) {
        AceptoCabecera();
        return EfectoEnter::Queda;
    }
    return m_datos->AlEnter(control);
}
