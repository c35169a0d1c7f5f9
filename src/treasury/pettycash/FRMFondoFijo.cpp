/*
 * Runs the petty-cash window: a list of renderings, a header page with the key, paying account and
 * lines grid, and a page for one line with its voucher. `m_modo` holds the operation on the
 * rendering and `m_modoRenglon` the one on a line; both decide which tabs and panels are enabled.
 * `m_rendicion` gathers the rendering in memory, its lines included, and goes to Acepto when the
 * header is accepted. On the line page the controls are read into a Linea, a rule changes it, and
 * it is shown again. `m_ocupado` holds off the checks made on leaving a field while code moves the
 * focus or opens a lookup.
 */
#include "FRMFondoFijo.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "CabeceraFondoFijo.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultaCuentasFondos.h"
#include "ConsultasTablas.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMCtaFondos.h"
#include "FilasGrilla.h"
#include "GrillaArreglo.h"
#include "ImpresionFondoFijo.h"
#include "ListaOpciones.h"
#include "ModeloGrilla.h"
#include "MovimientoFondos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselColumnas.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelIdentificadores.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "VentanaDocumento.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using ControlesNombrados::Boton;
using ControlesNombrados::Nombrado;

const QString kOrdenListaFF = QStringLiteral(" ORDER BY FECHA,CODIGO,CASA,NUMERO,LETRA");
// The account types a line may take, and those that may pay the rendering.
const QString kTiposLinea = QStringLiteral("YWR");
const QString kTiposCabeza = QStringLiteral("BEW");

QLineEdit *textoFF(QWidget *padre, const char *nombre, int largo)
{
    auto *t = Nombrado<QLineEdit>(padre, nombre);
    t->setMaxLength(largo);
    return t;
}

EditNumero *importeFF(QWidget *padre, const char *nombre, int decimales)
{
    auto *n = Nombrado<EditNumero>(padre, nombre);
    n->setFmtDecDigits(decimales);
    return n;
}

// Puts the caption at `columna` and the field in the next one, spanning `ancho` columns. The
// caption is made a child of the field's own parent and its buddy; cargoListas later finds it by
// those two links to rename or hide it.
QLabel *rotuloFF(QGridLayout *g, int fila, int columna, const QString &caption, QWidget *campo,
                 int ancho = 1)
{
    auto *r = new QLabel(caption, campo->parentWidget());
    r->setBuddy(campo);
    g->addWidget(r, fila, columna);
    g->addWidget(campo, fila, columna + 1, 1, ancho);
    return r;
}

// The columns of the lines grid: the first sixteen of the line table, in its order, then the
// voucher's authorisation code and its expiry. The fields named are those the country's
// captions go by.
const struct
{
    const char *titulo;
    const char *campo;
    FondoFijo::Columna columna;
} kColumnasRenglonesFF[] = {
    {"Rng", "", FondoFijo::kRng},
    {"Cuenta", "", FondoFijo::kCuenta},
    {"Descripción", "", FondoFijo::kNombreCuenta},
    {"C.Costo", "", FondoFijo::kCCosto},
    {"A.Negoc.", "", FondoFijo::kANegoc},
    {"DH", "", FondoFijo::kDH},
    {"Importe ML", "", FondoFijo::kImporteML},
    {"Importe ME", "", FondoFijo::kImporteME},
    {"Proveedor", "", FondoFijo::kProveedor},
    {"Razón Social", "", FondoFijo::kRazonSocial},
    {"CUIT", "CUIT", FondoFijo::kCuit},
    {"Letra", "", FondoFijo::kLetra},
    {"Cód.", "", FondoFijo::kCodigo},
    {"Suc.", "", FondoFijo::kSucursal},
    {"Número", "", FondoFijo::kNumero},
    {"Concepto", "", FondoFijo::kConcepto},
    {"CAI", "CAI", FondoFijo::kCai},
    {"Vto. CAI", "VTOCAI", FondoFijo::kVtoCai},
};
// The name the user's layout of the lines grid is kept under.
const QString kDisenoRenglones = QStringLiteral("Fondo Fijo Renglon");

QString textoImporteFF(double valor, int decimales)
{
    return RutinasImpresion::FormateoImporte(qint16(decimales), valor, 21, 0, true).trimmed();
}

} // namespace

// The order matters: the three pages create the controls that the later steps use, the rates are
// loaded before the combos that list them, and the signals are connected once the controls exist
// and the first tab is set. The list is opened last.
FRMFondoFijo::FRMFondoFijo(QWidget *padre)
    : VentanaFondos(QStringLiteral("FRMFondoFijo"), FondoFijo::kTitulo, padre),
      m_tablaI(new GrillaArreglo(this))
{
    const Sistema::RelojDeArena reloj;
    m_tablaI->setObjectName(QStringLiteral("TablaI"));
    m_cabeza.setConexionActiva(*ConexionGestion);

    armoPestanaLista();
    armoPestanaCabeza();
    armoPestanaComprobantes();
    Dispongo(1000, 660);
    Campos::AjustoAPantalla(*this);

    Inicializo(FondoFijo::kOrigen, QStringLiteral("SELECT * FROM MOVFDOSC"), kOrdenListaFF,
               QStringLiteral("Fondo Fijo"));
    // The saved layout is loaded while the columns still carry their designed captions;
    // cargoListas changes some of them by country afterwards.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tablaI, kDisenoRenglones);
    m_condCompra = FondoFijo::LeoCondCompra();
    // Must come before cargoListas, which fills both rate combos from `m_tasas`.
    m_tasas = FondoFijo::CargoTasas();
    cargoListas();

    MuestroPeriodo();
    // Position 6 of the options, "N", leaves the exchange rate open to typing. When it is
    // disabled, the double click that fetches the day's rate is ignored too, as eventFilter tests
    // the same state.
    m_wCotiz->setEnabled(m_bloqueos.mid(5, 1) == QLatin1String("N"));
    habilitoCabeza(false, false);
    m_tabs->setCurrentIndex(0);
    m_tabs->setTabEnabled(2, false);
    conecto();
    LimpiaCampos();
    muestroTotales();
    HabilitaGrilla();
}

FRMFondoFijo::~FRMFondoFijo() = default;

void FRMFondoFijo::armoPestanaLista()
{
    ArmoPestanaLista(QStringLiteral("&Fondos Fijos"));
    const std::pair<const char *, const char *> columnas[] = {
        {"Fecha", "FECHA"}, {"Código", "CODIGO"}, {"Casa", "CASA"},     {"Número", "NUMERO"},
        {"Letra", "LETRA"}, {"Texto", "TEXTO"},   {"Orig.", "ORIGMOV"}, {"Cód.", "COD"}};
    // The field names are compared by content with qstrcmp; `==` on two `const char *` would
    // compare addresses.
    for (const auto &[caption, campo] : columnas)
        m_tabla->AgregoColumna(
            {.DataField = QString::fromLatin1(campo),
             .Caption = QString::fromUtf8(caption),
             .Width = qstrcmp(campo, "TEXTO") == 0                                    ? 3600
                      : qstrcmp(campo, "FECHA") == 0 || qstrcmp(campo, "NUMERO") == 0 ? 1400
                                                                                      : 1000});
}

void FRMFondoFijo::armoPestanaCabeza()
{
    auto *pagina = new QWidget(m_tabs);
    m_panelClave = Nombrado<QWidget>(pagina, "PanelClave");
    // The key in one row, "&Continuar" beside it.
    using Campos::Tipo;
    using VentanaDocumento::Campo;
    using VentanaDocumento::Texto;
    // The controls are created from this table and fetched by name just below, so a name changed
    // here has to change in the Control calls as well.
    m_clave = std::make_unique<Campos::Tabla>(
        m_panelClave,
        std::vector<Campos::Campo>{
            Campo("TXTFecha", "F&echa", Tipo::Fecha, "", true),
            Campo("COMCodigo", "Códi&go", Tipo::Combo, "", true), Texto("TXTCasa", "&Nro", 4, true),
            Texto("TXTNumero", "", 8, true), Texto("TXTLetra", "&Letra", 1, true),
            Campo("CMDContinuar", "&Continuar", Tipo::Boton, "", true)});
    m_panelClave->setLayout(m_clave->Disposicion());
    m_fecha = m_clave->Control<EditFecha>(QStringLiteral("TXTFecha"));
    m_codigo = m_clave->Control<ComboMultiColumna>(QStringLiteral("COMCodigo"));
    m_casa = m_clave->Control<QLineEdit>(QStringLiteral("TXTCasa"));
    m_numero = m_clave->Control<QLineEdit>(QStringLiteral("TXTNumero"));
    m_letra = m_clave->Control<QLineEdit>(QStringLiteral("TXTLetra"));
    // Capitals alone are accepted here, and nothing converts lower case, unlike the voucher's
    // letter. The "?" lets the field be emptied; the missing letter is caught when the key is
    // checked.
    m_letra->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ABCEFXM]?")), m_letra));
    m_continuar = m_clave->Control<QPushButton>(QStringLiteral("CMDContinuar"));

    m_panelCabeza = Nombrado<QWidget>(pagina, "PanelCabeza");
    QWidget *p = m_panelCabeza;
    m_codText = Nombrado<ComboMultiColumna>(p, "COMCodText");
    m_texto = textoFF(p, "TXTTexto", 50);
    m_cta = textoFF(p, "TXTCta", 12);
    m_lblCta = Nombrado<QLabel>(p, "LBLCta");
    m_ccosto = textoFF(p, "TXTCCosto", 12);
    m_lblCCosto = Nombrado<QLabel>(p, "LBLCCosto");
    m_anegoc = textoFF(p, "TXTANegoc", 12);
    m_lblANegoc = Nombrado<QLabel>(p, "LBLANegoc");
    // The group is a child of the header panel, so it is disabled with it; its own state adds the
    // condition that the account is a bank one.
    m_valor = new QGroupBox(QStringLiteral("Valor"), p);
    m_valor->setObjectName(QStringLiteral("FRMValor"));
    m_comCodComp = Nombrado<ComboMultiColumna>(m_valor, "COMCodComp");
    m_codComp = textoFF(m_valor, "TXTCodComp", 2);
    m_sucComp = textoFF(m_valor, "TXTSucComp", 4);
    m_nroComp = textoFF(m_valor, "TXTNroComp", 8);
    m_fvto = Nombrado<EditFecha>(m_valor, "TXTFVto");
    m_orden = textoFF(m_valor, "TXTOrden", 50);
    m_orden->setToolTip(QStringLiteral("Orden del Cheque"));
    auto *gv = new QGridLayout(m_valor);
    rotuloFF(gv, 0, 0, QStringLiteral("Códi&go"), m_comCodComp);
    gv->addWidget(m_codComp, 0, 2);
    rotuloFF(gv, 0, 3, QStringLiteral("&Número"), m_sucComp);
    gv->addWidget(m_nroComp, 0, 5);
    rotuloFF(gv, 1, 0, QStringLiteral("&Venc."), m_fvto);
    rotuloFF(gv, 1, 3, QStringLiteral("O&rden"), m_orden, 2);
    m_efe = Nombrado<ComboMultiColumna>(p, "COMIEEFE");
    for (std::size_t i = 0; i < m_saldo.size(); ++i) {
        m_saldo.at(i) = Nombrado<QLabel>(pagina, "LBLSaldo");
        m_saldo.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ArmoBotonesCabeza(p);
    m_rCancel->setProperty("Tag", QStringLiteral("EXIT"));
    // The grid was created in the constructor with the window as its parent and moves into this
    // page here.
    m_tablaI->setParent(pagina);
    // The amounts right aligned, as the totals; the saved layout's load gives them the
    // company's format by their captions.
    for (const auto &c : kColumnasRenglonesFF) {
        // The columns are added in the order of the array, and muestroRenglones fills column `c`
        // from entry `c` of the same array. Reordering the array moves caption and data together.
        ColumnaGrilla columna{.DataField = QString::fromLatin1(c.campo),
                              .Caption = QString::fromUtf8(c.titulo)};
        if (c.columna == FondoFijo::kImporteML || c.columna == FondoFijo::kImporteME)
            columna.Alignment = columna.FooterAlignment = Qt::AlignRight;
        m_tablaI->AgregoColumna(columna);
    }
    m_tablaI->setSoloLectura(true);
    m_tablaI->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tablaI->Vista()->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid shows `m_lineasVistas`, a text copy, and not the rendering's rows. A change to the
    // rows is seen once muestroRenglones has rebuilt the copy.
    m_tablaI->Enlazo(&m_lineasVistas);

    auto *g = new QGridLayout(p);
    rotuloFF(g, 0, 0, QStringLiteral("&Texto"), m_codText);
    g->addWidget(m_texto, 0, 2, 1, 4);
    rotuloFF(g, 1, 0, QStringLiteral("Nº C&uenta"), m_cta);
    g->addWidget(m_lblCta, 1, 2, 1, 4);
    rotuloFF(g, 2, 0, QStringLiteral("C.C&osto"), m_ccosto);
    g->addWidget(m_lblCCosto, 2, 2);
    rotuloFF(g, 2, 3, QStringLiteral("A.&Negoc."), m_anegoc);
    g->addWidget(m_lblANegoc, 2, 5);
    g->addWidget(m_valor, 3, 0, 1, 6);
    rotuloFF(g, 4, 0, QStringLiteral("E.F.E."), m_efe, 3);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_rAcepta);
    botones->addWidget(m_rCancel);
    g->addLayout(botones, 4, 4, 1, 2);

    // The lines grid stands apart from the rest of the header: a rendering only consulted is
    // still browsed.
    auto *totales = new QHBoxLayout;
    totales->addWidget(new QLabel(QStringLiteral("Total de Rendición"), pagina));
    totales->addWidget(m_saldo.at(0));
    totales->addWidget(m_saldo.at(1));
    totales->addStretch();
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(m_panelClave);
    v->addWidget(m_panelCabeza);
    v->addWidget(m_tablaI, 1);
    v->addLayout(totales);
    // This page becomes tab 1, after the list at 0 and before the vouchers at 2; the rest of the
    // window uses those numbers directly.
    m_tabs->addTab(pagina, QStringLiteral(" &Datos Generales"));
}

void FRMFondoFijo::armoPestanaComprobantes()
{
    m_pestanaComprobantes = new QWidget(m_tabs);
    QWidget *pagina = m_pestanaComprobantes;
    m_lblRng = Nombrado<QLabel>(pagina, "LBLRng");
    m_lblAsiento = Nombrado<QLabel>(pagina, "LBLAsiento");
    m_lblFecha = Nombrado<QLabel>(pagina, "LBLFecha");
    for (std::size_t i = 0; i < m_wSaldo.size(); ++i) {
        m_wSaldo.at(i) = Nombrado<QLabel>(pagina, "LBLSaldo");
        m_wSaldo.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Local amounts take the company's decimals; those in foreign currency take 2 throughout the
    // window.
    const int decimales = DatosGenerales.DecimalImporte;

    m_panelLinea = Nombrado<QWidget>(pagina, "PanelLinea");
    QWidget *l = m_panelLinea;
    m_wCta = textoFF(l, "TXTWCta", 12);
    m_wLblCta = Nombrado<QLabel>(l, "LBLWCta");
    m_wCCosto = textoFF(l, "TXTWCCosto", 12);
    m_wLblCCosto = Nombrado<QLabel>(l, "LBLWCCosto");
    m_wANegoc = textoFF(l, "TXTWANegoc", 12);
    m_wLblANegoc = Nombrado<QLabel>(l, "LBLWANegoc");
    m_wConcepto = textoFF(l, "TXTWConcepto", 30);
    m_wDH = Nombrado<ListaOpciones>(l, "OPTWDH");
    m_wDH->AddItem(QStringLiteral("Débito"));
    m_wDH->AddItem(QStringLiteral("Crédito"));
    // Index 0 of both amount arrays is the line's total, on this panel; indices 1 to 8 are the
    // voucher's amounts, created further down. The same index is used for `m_editados` and for the
    // Linea's own arrays.
    m_wML.at(0) = importeFF(l, "TXTWML", decimales);
    m_wME.at(0) = importeFF(l, "TXTWME", 2);
    m_wCotiz = importeFF(l, "TXTWCotiz", 4);
    m_wGenera = Nombrado<QCheckBox>(l, "CHKWGenera");
    m_wGenera->setText(QStringLiteral("&Genera IVA Proveedores"));
    auto *gl = new QGridLayout(l);
    rotuloFF(gl, 0, 0, QStringLiteral("Nº C&uenta"), m_wCta);
    gl->addWidget(m_wLblCta, 0, 2, 1, 3);
    rotuloFF(gl, 1, 0, QStringLiteral("C.C&osto"), m_wCCosto);
    gl->addWidget(m_wLblCCosto, 1, 2);
    rotuloFF(gl, 1, 3, QStringLiteral("A.&Negoc."), m_wANegoc);
    gl->addWidget(m_wLblANegoc, 1, 5);
    rotuloFF(gl, 2, 0, QStringLiteral("C&oncepto"), m_wConcepto, 2);
    rotuloFF(gl, 2, 3, QStringLiteral("&Tipo"), m_wDH);
    rotuloFF(gl, 3, 0, QStringLiteral("Total M&L"), m_wML.at(0));
    rotuloFF(gl, 3, 2, QStringLiteral("Total M&E"), m_wME.at(0));
    rotuloFF(gl, 3, 4, QStringLiteral("Coti&zación"), m_wCotiz);
    gl->addWidget(m_wGenera, 4, 0, 1, 3);

    m_panelComprobante = new QGroupBox(QStringLiteral("Comprobante"), pagina);
    m_panelComprobante->setObjectName(QStringLiteral("PanelComprobante"));
    QWidget *c = m_panelComprobante;
    m_wProveedor = textoFF(c, "TXTWProveedor", 7);
    m_wProveedor->setToolTip(QStringLiteral("Con Click de la derecha Consulta Proveedores"));
    m_wRazSocial = textoFF(c, "TXTWRazSocial", 40);
    m_wCuit = textoFF(c, "TXTWCUIT", 13);
    m_wLblRazSocial = Nombrado<QLabel>(c, "LBLWRazSocial");
    m_wLblCuit = Nombrado<QLabel>(c, "LBLWCUIT");
    m_wCodigo = Nombrado<ComboMultiColumna>(c, "COMWCodigo");
    m_wLetra = textoFF(c, "TXTWLetra", 1);
    // Lower case is accepted here because conecto turns what is typed into capitals.
    m_wLetra->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[ABCEFXMabcefxm]?")), m_wLetra));
    m_wCasa = textoFF(c, "TXTWCasa", 4);
    m_wNumero = textoFF(c, "TXTWNumero", 8);
    m_wReal = textoFF(c, "TXTWReal", 8);
    m_wEmision = Nombrado<EditFecha>(c, "TXTWFecEmision");
    m_wOperacion = Nombrado<ComboMultiColumna>(c, "COMWOperacion");
    m_wMoneda = Nombrado<ListaOpciones>(c, "OPTWMoneda");
    m_wMoneda->AddItem(QStringLiteral("Local"));
    m_wMoneda->AddItem(QStringLiteral("Extranjera"));
    m_wCai = textoFF(c, "TXTWCAI", 14);
    m_wVtoCai = Nombrado<EditFecha>(c, "TXTWFVtoCAI");
    m_wFiscal = Nombrado<ComboMultiColumna>(c, "COMWFiscal");
    m_wTasa1 = Nombrado<ComboMultiColumna>(c, "COMWTasas");
    m_wTasa2 = Nombrado<ComboMultiColumna>(c, "COMWTasas2");
    m_wControl = textoFF(c, "TXTNOrden", 20);
    m_wReferencia = textoFF(c, "TXTReferencia", 30);
    // The order fixes the meaning of the indices, caption i - 1 going with amount i: 1 and 7 are
    // the two taxed nets, 3 and 8 their VAT, 2 the untaxed net. The key handling in eventFilter
    // and the rate check in AceptarRenglon rely on these numbers.
    static const char *const kImportes[] = {
        "Neto &Gravado",        "Neto &No Gravado", "&IVA",  "&IVA No Inscripto", "&Percepción IVA",
        "&Percep. Ing. Brutos", "Neto &Gravado 2",  "&IVA 2"};
    for (int i = 1; i <= 8; ++i) {
        m_wML.at(std::size_t(i)) = importeFF(c, "TXTWML", decimales);
        m_wME.at(std::size_t(i)) = importeFF(c, "TXTWME", 2);
    }
    // The same three indices on which eventFilter answers the R key; both lists have to change
    // together.
    for (int i : {1, 2, 7})
        m_wML.at(std::size_t(i))->setToolTip(QStringLiteral("Con la Tecla R, copia el Total ML"));
    m_wML.at(3)->setToolTip(
        QStringLiteral("Con la Tecla I, desglosa el Neto Gravado e IVA a Tasa 1"));
    m_wML.at(8)->setToolTip(
        QStringLiteral("Con la Tecla I, desglosa el Neto Gravado e IVA a Tasa 2"));
    for (std::size_t i = 0; i < m_wTotal.size(); ++i) {
        m_wTotal.at(i) = Nombrado<QLabel>(c, "LBLTotal");
        m_wTotal.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *gc = new QGridLayout(c);
    rotuloFF(gc, 0, 0, QStringLiteral("&Proveedor"), m_wProveedor);
    // The edit and the label for the name share one cell, as do those for the tax id below.
    // Proveedor99 shows one of each pair and hides the other.
    gc->addWidget(m_wRazSocial, 0, 2, 1, 3);
    gc->addWidget(m_wLblRazSocial, 0, 2, 1, 3);
    rotuloFF(gc, 0, 5, QStringLiteral("C&UIT"), m_wCuit);
    gc->addWidget(m_wLblCuit, 0, 6);
    rotuloFF(gc, 1, 0, QStringLiteral("Códi&go"), m_wCodigo);
    rotuloFF(gc, 1, 2, QStringLiteral("&Letra"), m_wLetra);
    rotuloFF(gc, 1, 4, QStringLiteral("&Número"), m_wCasa);
    gc->addWidget(m_wNumero, 1, 6);
    rotuloFF(gc, 2, 0, QStringLiteral("&Real"), m_wReal);
    rotuloFF(gc, 2, 2, QStringLiteral("&Emisión"), m_wEmision);
    rotuloFF(gc, 2, 4, QStringLiteral("&Tipo de Operación"), m_wOperacion, 2);
    rotuloFF(gc, 3, 0, QStringLiteral("&Moneda"), m_wMoneda);
    rotuloFF(gc, 3, 2, QStringLiteral("N&ro.CAI"), m_wCai);
    rotuloFF(gc, 3, 4, QStringLiteral("F.&Vto CAI"), m_wVtoCai);
    gc->addWidget(m_wFiscal, 3, 6);
    rotuloFF(gc, 4, 0, QStringLiteral("&Tasa 1"), m_wTasa1);
    rotuloFF(gc, 4, 2, QStringLiteral("&Tasa 2"), m_wTasa2);
    gc->addWidget(new QLabel(QStringLiteral("M.L."), c), 5, 1);
    gc->addWidget(new QLabel(QStringLiteral("M.E."), c), 5, 2);
    for (int i = 1; i <= 8; ++i) {
        rotuloFF(gc, 5 + i, 0, QString::fromUtf8(kImportes[i - 1]), m_wML.at(std::size_t(i)));
        gc->addWidget(m_wME.at(std::size_t(i)), 5 + i, 2);
    }
    gc->addWidget(new QLabel(QStringLiteral("Total"), c), 14, 0);
    gc->addWidget(m_wTotal.at(0), 14, 1);
    gc->addWidget(m_wTotal.at(1), 14, 2);
    rotuloFF(gc, 6, 4, QStringLiteral("&Orden"), m_wControl);
    rotuloFF(gc, 7, 4, QStringLiteral("Re&ferencia"), m_wReferencia, 2);

    m_wAcepta = Boton(pagina, "CMDWAcepta", "&Aceptar");
    m_wCancel = Boton(pagina, "CMDWCancel", "&Cancelar");
    m_wCancel->setProperty("Tag", QStringLiteral("EXIT"));
    auto *cabeza = new QHBoxLayout;
    cabeza->addWidget(new QLabel(QStringLiteral("Renglón"), pagina));
    cabeza->addWidget(m_lblRng);
    cabeza->addWidget(m_lblAsiento, 1);
    cabeza->addWidget(m_lblFecha);
    cabeza->addWidget(m_wSaldo.at(0));
    cabeza->addWidget(m_wSaldo.at(1));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_wAcepta);
    botones->addWidget(m_wCancel);
    // The two panels scroll, while the line's heading and the buttons stay outside the scroll area
    // and so remain in view.
    auto *contenido = new QWidget(pagina);
    auto *vc = new QVBoxLayout(contenido);
    vc->addWidget(m_panelLinea);
    vc->addWidget(m_panelComprobante);
    vc->addStretch();
    auto *v = new QVBoxLayout(pagina);
    v->addLayout(cabeza);
    v->addWidget(Campos::Desplazable(contenido), 1);
    v->addLayout(botones);
    m_tabs->addTab(pagina, QStringLiteral("Compro&bantes"));
}

void FRMFondoFijo::cargoListas()
{
    RutinasDorsel::CargoComboTablas(*m_codigo, QStringLiteral("12"), 2, 17,
                                    QStringLiteral("ABMRET"));
    RutinasDorsel::CargoComboTablas(*m_codText, QStringLiteral("73"), 3, 50, QString());
    // The blank entry has to stay last: Procesar and Continuar choose "no text code" as
    // ListCount() - 1.
    m_codText->AddItem(QStringLiteral("   ;"));
    RutinasDorsel::CargoComboTablas(*m_comCodComp, QStringLiteral("34"), 2, 18, QString());
    m_comCodComp->AddItem(QStringLiteral("  ;"));
    RutinasDorsel::CargoComboTablas(*m_wCodigo, QStringLiteral("12"), 2, 17, FondoFijo::kOrigen);
    for (ComboMultiColumna *c : {m_codigo, m_wCodigo})
        RutinasDorsel::QuitoItemsRestringidos(*c, QStringLiteral("C"), 2);
    RutinasDorsel::CargoComboTablas(*m_wOperacion, QStringLiteral("25"), 2, 30, QString());
    // Both combos list the same rates. The second starts with none chosen, since a voucher may
    // carry a single rate; muestroLinea and LimpiaCampos keep to the same convention.
    for (ComboMultiColumna *c : {m_wTasa1, m_wTasa2}) {
        c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
        for (const QString &e : m_tasas.entradas)
            c->AddItem(e);
    }
    m_wFiscal->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    RutinasDorsel::CargoComboTipoFiscal(*m_wFiscal, true, DatosGenerales.PAIS);
    RutinasDorsel::CargoComboTablas(*m_efe, QStringLiteral("91"), 3, 30, QString());
    m_efe->AddItem(QStringLiteral("   ;Sin Código"));
    for (ComboMultiColumna *c :
         {m_codigo, m_codText, m_comCodComp, m_wCodigo, m_wOperacion, m_wTasa1, m_wFiscal, m_efe})
        if (c->ListCount() > 0)
            c->setListIndex(0);
    m_wTasa2->setListIndex(-1);

    // The authorisation code by country: its captions and length; countries that keep none
    // hide it.
    const QString pais = DatosGenerales.PAIS.trimmed();
    // The caption is found as the label whose buddy is the field, among the children of the
    // field's parent. A field placed without a label, such as the fiscal type, is left as it is.
    const auto caption = [](QWidget *campo, const QString &texto) {
        for (QLabel *r : campo->parentWidget()->findChildren<QLabel *>())
            if (r->buddy() == campo)
                r->setText(texto);
    };
    // The code's length follows the country: 9 characters for "P", 15 for "B", and the 14 set when
    // the field was created for the others.
    if (pais == QLatin1String("P")) {
        caption(m_wCai, QStringLiteral("Timb&rado"));
        caption(m_wVtoCai, QStringLiteral("F.&Vto Tim."));
        caption(m_wCuit, QStringLiteral("R.&U.C."));
        m_wCai->setMaxLength(9);
    } else if (pais == QLatin1String("B")) {
        caption(m_wCai, QStringLiteral("Auto&riz."));
        caption(m_wVtoCai, QStringLiteral("F.&Vto."));
        caption(m_wControl, QStringLiteral("Contr&ol"));
        m_wCai->setMaxLength(15);
    }
    // Outside Argentina the tax id goes by the country's own name.
    if (!pais.isEmpty() && pais != QLatin1String("A") && pais != QLatin1String("P") &&
        !EtiquetaIdTributaria.isEmpty())
        caption(m_wCuit, EtiquetaIdTributaria);
    // The lines grid takes the country's captions of the petty-cash grids (Argentina's are the
    // designed ones); country "B" names its authorisation column apart.
    if (pais != QLatin1String("A"))
        RutinasDorsel::AdaptoColumnasGrilla(QStringLiteral("FO"), pais, *m_tablaI);
    // The column is found by its field name, since its caption may have been changed just above
    // and the saved layout may have altered the grid. The settings are copied, changed and put
    // back as a whole.
    if (const int cai = m_tablaI->ColumnaDe(QStringLiteral("CAI"));
        cai >= 0 && pais == QLatin1String("B")) {
        ColumnaGrilla columna = m_tablaI->Columna(cai);
        columna.Caption = QStringLiteral("Autorización");
        m_tablaI->setColumna(cai, columna);
    }
    // A field the country keeps no value in is hidden with its caption.
    const auto oculto = [](QWidget *campo) {
        campo->setVisible(false);
        for (QLabel *r : campo->parentWidget()->findChildren<QLabel *>())
            if (r->buddy() == campo)
                r->setVisible(false);
    };
    // An empty country counts as Argentina here and keeps the authorisation fields.
    if (!pais.isEmpty() && pais != QLatin1String("A") && pais != QLatin1String("P") &&
        pais != QLatin1String("B"))
        for (QWidget *w : std::initializer_list<QWidget *>{m_wCai, m_wVtoCai, m_wFiscal})
            oculto(w);
    if (pais != QLatin1String("B"))
        oculto(m_wControl);
}

// Joins each control to its rule. Most fields are checked on being left, and those checks are
// skipped when FocoEnSalida says the focus went to an exit control, so a user who is cancelling is
// not stopped by a half-typed value. Double clicks and special keys go through eventFilter
// instead.
void FRMFondoFijo::conecto()
{
    ConectoLista();
    RutinasGrilla::ConectoMenuGrilla(*this, *m_tablaI, kDisenoRenglones,
                                     [this] { menuRenglones(); });
    // On an empty grid the double click starts a new line, otherwise it modifies the current one.
    // While a rendering is only consulted, ProcesarRenglon refuses both, as `m_modo` is empty.
    connect(m_tablaI->Vista(), &QTableView::doubleClicked, this, [this] {
        ProcesarRenglon(m_rendicion.renglones.Vacia() ? QStringLiteral("N") : QStringLiteral("M"));
    });
    for (QObject *o : std::initializer_list<QObject *>{m_tabla->Vista(), m_tablaI->Vista(),
                                                       m_numero, m_desde, m_hasta})
        o->installEventFilter(this);
    for (EditNumero *n : m_wML)
        n->installEventFilter(this);
    for (EditNumero *n : m_wME)
        n->installEventFilter(this);
    m_wCotiz->installEventFilter(this);

    // A result of 0 from the mask check means the date may be used; the list is reopened only
    // then.
    for (EditFecha *f : {m_desde, m_hasta})
        RutinasGenerales::AlDejarCampo(*f, [this, f] {
            if (RutinasGenerales::FocoEnSalida())
                return;
            if (RutinasPemrin::ValidoFechaMascara(*f) == 0)
                HabilitaGrilla();
        });
    for (EditFecha *f : {m_desde, m_hasta, m_fecha, m_fvto, m_wEmision, m_wVtoCai})
        AlClicDerecho(
            f, [this, f](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalendario(this, *f); });
    RutinasGenerales::AlDejarCampo(*m_fecha, [this] { dejoFecha(); });
    // Branches are stored with 4 digits: "3" becomes "0003". An empty field stays empty, so that a
    // missing branch can still be told from branch "0000".
    for (QLineEdit *t : {m_casa, m_sucComp, m_wCasa})
        RutinasGenerales::AlDejarCampo(*t, [t] {
            if (!t->text().trimmed().isEmpty())
                t->setText(t->text().trimmed().rightJustified(4, QLatin1Char('0')));
        });
    RutinasGenerales::AlDejarCampo(*m_numero, [this] {
        if (!m_numero->text().trimmed().isEmpty())
            m_numero->setText(m_numero->text().trimmed().rightJustified(8, QLatin1Char('0')));
    });
    RutinasGenerales::AlDejarCampo(*m_nroComp, [this] { dejoNumeroValor(); });
    for (QObject *o : std::initializer_list<QObject *>{m_nroComp, m_sucComp, m_fvto})
        o->installEventFilter(this);
    connect(m_continuar, &QPushButton::clicked, this, &FRMFondoFijo::Continuar);
    connect(m_rAcepta, &QPushButton::clicked, this, &FRMFondoFijo::Aceptar);
    connect(m_rCancel, &QPushButton::clicked, this, &FRMFondoFijo::CancelarRendicion);
    connect(m_wAcepta, &QPushButton::clicked, this, &FRMFondoFijo::AceptarRenglon);
    connect(m_wCancel, &QPushButton::clicked, this, &FRMFondoFijo::CancelarRenglon);
    // tabBarClicked comes from the user's click, not from setCurrentIndex. Procesar can therefore
    // switch to this tab in code without a consultation being loaded over its work.
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this](int pestana) {
        if (pestana == 1 && m_modo.isEmpty() && hayFila())
            consulto();
    });
    // Reaching the list by any route ends the mode. This is how a renumbering, or a new rendering
    // whose key is not yet accepted, is abandoned by going back to tab 0.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pestana) {
        if (pestana == 0) {
            m_informa->clear();
            m_modo.clear();
            habilitoCabeza(false, false);
        }
    });
    // `activated` fires on the user's choice and not when code sets the index, so loading a
    // rendering keeps its own text instead of replacing it with the table's.
    connect(m_codText, &QComboBox::activated, this,
            [this] { m_texto->setText(m_codText->Columna(m_codText->ListIndex(), 1).trimmed()); });
    connect(m_comCodComp, &QComboBox::activated, this,
            [this] { m_codComp->setText(m_comCodComp->Valor().trimmed()); });

    // The counterpart's account, cost centre and business area.
    RutinasGenerales::AlDejarCampo(*m_cta, [this] {
        if (!m_ocupado && !RutinasGenerales::FocoEnSalida())
            DejoCuentaCabeza();
    });
    RutinasGenerales::AlDejarCampo(*m_ccosto, [this] {
        if (!m_ocupado && !RutinasGenerales::FocoEnSalida())
            RutinasPemrin::VerificoCentroCosto(*m_ccosto, *m_lblCCosto,
                                               m_cuentaCabeza.mascaraCCosto, FondoFijo::kTitulo);
    });
    RutinasGenerales::AlDejarCampo(*m_anegoc, [this] {
        if (!m_ocupado && !RutinasGenerales::FocoEnSalida())
            RutinasPemrin::VerificoAreaNegocio(*m_anegoc, *m_lblANegoc,
                                               m_cuentaCabeza.mascaraANegoc, FondoFijo::kTitulo);
    });
    // The accounting lookups of cost centres and business areas, the code chosen checked.
    ConsultasTablas::ConConsultaContable(m_ccosto, QStringLiteral("CC"), [this] {
        return RutinasPemrin::VerificoCentroCosto(*m_ccosto, *m_lblCCosto,
                                                  m_cuentaCabeza.mascaraCCosto, FondoFijo::kTitulo);
    });
    ConsultasTablas::ConConsultaContable(m_anegoc, QStringLiteral("AN"), [this] {
        return RutinasPemrin::VerificoAreaNegocio(*m_anegoc, *m_lblANegoc,
                                                  m_cuentaCabeza.mascaraANegoc, FondoFijo::kTitulo);
    });
    ConsultasTablas::ConConsultaContable(m_wCCosto, QStringLiteral("CC"), [this] {
        return RutinasPemrin::VerificoCentroCosto(*m_wCCosto, *m_wLblCCosto,
                                                  m_cuentaLinea.mascaraCCosto, FondoFijo::kTitulo);
    });
    ConsultasTablas::ConConsultaContable(m_wANegoc, QStringLiteral("AN"), [this] {
        return RutinasPemrin::VerificoAreaNegocio(*m_wANegoc, *m_wLblANegoc,
                                                  m_cuentaLinea.mascaraANegoc, FondoFijo::kTitulo);
    });
    // The line's account, cost centre and business area.
    RutinasGenerales::AlDejarCampo(*m_wCta, [this] {
        if (!m_ocupado && !RutinasGenerales::FocoEnSalida())
            dejoCuentaLinea();
    });
    RutinasGenerales::AlDejarCampo(*m_wCCosto, [this] {
        if (!m_ocupado && !RutinasGenerales::FocoEnSalida())
            RutinasPemrin::VerificoCentroCosto(*m_wCCosto, *m_wLblCCosto,
                                               m_cuentaLinea.mascaraCCosto, FondoFijo::kTitulo);
    });
    RutinasGenerales::AlDejarCampo(*m_wANegoc, [this] {
        if (!m_ocupado && !RutinasGenerales::FocoEnSalida())
            RutinasPemrin::VerificoAreaNegocio(*m_wANegoc, *m_wLblANegoc,
                                               m_cuentaLinea.mascaraANegoc, FondoFijo::kTitulo);
    });
    // Shift with the right click opens the window for a new account; a plain right click opens the
    // lookup. The flag is set around the lookup because the dialog takes the focus from the field,
    // which would otherwise check the account while the user is still choosing.
    for (QLineEdit *cuenta : {m_cta, m_wCta})
        AlClicDerecho(cuenta, [this, cuenta](Qt::KeyboardModifiers teclas) {
            if (teclas & Qt::ShiftModifier) {
                FRMCtaFondos::AbroNueva(*this, cuenta);
                return;
            }
            m_ocupado = true;
            if (RutinasPemrin::ConsultoCuentasFondos(cuenta) && !RespuestaConsulta.isEmpty())
                cuenta->setText(RespuestaConsulta.trimmed());
            m_ocupado = false;
            // The flag is already down, so the account chosen is checked in the normal way when
            // the field is left again.
            RutinasGenerales::DoyFoco(cuenta);
        });
    for (QWidget *n : std::initializer_list<QWidget *>{m_wCotiz})
        AlClicDerecho(n, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    for (std::size_t i = 0; i < m_wML.size(); ++i) {
        for (EditNumero *n : {m_wML.at(i), m_wME.at(i)}) {
            AlClicDerecho(n, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
            // textEdited is emitted for typing and not for values set by code, so the flag marks
            // an amount the user wrote. Both currencies of one index share a flag. `i` is captured
            // by value because the loop ends long before the signal comes.
            connect(n, &QLineEdit::textEdited, this, [this, i] { m_editados.at(i) = true; });
            RutinasGenerales::AlDejarCampo(*n, [this, i] { dejoImporte(int(i)); });
        }
    }
    // The amounts are recomputed only with a rate other than 0 and an account present, because the
    // account's currency goes into the calculation.
    RutinasGenerales::AlDejarCampo(*m_wCotiz, [this] {
        FondoFijo::Linea l = lineaTipeada();
        if (l.cotizacion != 0 && !l.cuenta.trimmed().isEmpty()) {
            FondoFijo::DejoCotizacion(l, m_cuentaLinea.moneda);
            muestroImportes(l);
        }
    });
    // Also fires when muestroLinea ticks the box from code. The voucher panel needs both the tick
    // and the permission that depends on the suppliers period.
    connect(m_wGenera, &QCheckBox::toggled, this,
            [this](bool tildado) { m_panelComprobante->setEnabled(tildado && m_habilitaIva); });
    connect(m_wProveedor, &QLineEdit::textEdited, this, [this] {
        if (m_proveedorAlEntrar.isNull())
            m_proveedorAlEntrar = m_wProveedor->text();
    });
    // The usual round of this page: read the controls into a Linea, let the rule complete it, show
    // it again. An empty supplier is left alone here; AceptarRenglon refuses it if the line
    // generates a voucher.
    RutinasGenerales::AlDejarCampo(*m_wProveedor, [this] {
        if (RutinasGenerales::FocoEnSalida() || m_wProveedor->text().trimmed().isEmpty())
            return;
        FondoFijo::Linea l = lineaTipeada();
        leoProveedor(l);
        muestroLinea(l);
    });
    AlClicDerecho(m_wProveedor, [this](Qt::KeyboardModifiers) {
        // CodigoConsulta is shared with the lookup window. It is cleared before, so that a
        // cancelled lookup does not return an earlier supplier, and after, so that this answer is
        // not left behind.
        CodigoConsulta.clear();
        const bool abierta = Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaProveedores"));
        const QString proveedor = abierta ? CodigoConsulta.trimmed() : QString();
        CodigoConsulta.clear();
        RutinasGenerales::DoyFoco(m_wProveedor);
        if (proveedor.isEmpty())
            return;
        // setText does not trigger the typing signal, so leoProveedor takes the new code itself as
        // the previous one unless the field had been typed in before.
        m_wProveedor->setText(proveedor);
        FondoFijo::Linea l = lineaTipeada();
        leoProveedor(l);
        muestroLinea(l);
    });
    // The fields whose last accepted text can be repeated with a double click. AceptarRenglon
    // stores the text under the same list of fields, and the two must agree.
    for (QLineEdit *t :
         {m_wCta, m_wCCosto, m_wANegoc, m_wConcepto, m_wCai, static_cast<QLineEdit *>(m_wVtoCai),
          static_cast<QLineEdit *>(m_wEmision), m_wControl})
        t->installEventFilter(this);
    // An occasional supplier's name and tax id, typed, show as the labels of the others; the
    // tax id's check digit is checked where the country has one.
    RutinasGenerales::AlDejarCampo(
        *m_wRazSocial, [this] { m_wLblRazSocial->setText(m_wRazSocial->text().trimmed()); });
    RutinasGenerales::AlDejarCampo(*m_wCuit, [this] {
        const QString pais = DatosGenerales.PAIS.trimmed();
        if (RutinasGenerales::FocoEnSalida())
            return;
        // A result of 2 keeps the focus on the field and leaves the label unchanged. Other
        // countries, and an empty id, skip the check.
        if ((pais.isEmpty() || pais == QLatin1String("A")) &&
            !m_wCuit->text().trimmed().isEmpty() &&
            RutinasSarvel::ValidoDigitoCuit(m_wCuit->text(), DatosGenerales.PAIS) == 2) {
            RutinasGenerales::DoyFoco(m_wCuit);
            return;
        }
        m_wLblCuit->setText(m_wCuit->text().trimmed());
    });
    // Setting the text from inside the slot does not emit textEdited again, so there is no
    // recursion.
    connect(m_wLetra, &QLineEdit::textEdited, this,
            [this](const QString &t) { m_wLetra->setText(t.toUpper()); });
    // The number also fills the empty real number: typing 123 gives "00000123" in both. A real
    // number already present is kept.
    RutinasGenerales::AlDejarCampo(*m_wNumero, [this] {
        const QString n = m_wNumero->text().trimmed();
        if (n.isEmpty())
            return;
        m_wNumero->setText(n.rightJustified(8, QLatin1Char('0')));
        if (m_wReal->text().trimmed().isEmpty())
            m_wReal->setText(m_wNumero->text());
    });
    // Emptying the real number brings back the voucher's number; otherwise it is filled to 8
    // digits.
    RutinasGenerales::AlDejarCampo(*m_wReal, [this] {
        const QString n = m_wReal->text().trimmed();
        m_wReal->setText(n.isEmpty() ? m_wNumero->text() : n.rightJustified(8, QLatin1Char('0')));
    });
    RutinasGenerales::AlDejarCampo(*m_wEmision, [this] {
        if (RutinasGenerales::FocoEnSalida())
            return;
        // A missing issue date takes the rendering's date and the check is skipped for this time.
        if (!m_wEmision->Valor().isValid()) {
            m_wEmision->setValor(m_rendicion.clave.fecha);
            return;
        }
        // The result is dropped, so the user may go on to other fields; AceptarRenglon runs the
        // same check and stops on it.
        FondoFijo::ControlComprobante(lineaTipeada(), m_rendicion.clave.fecha);
    });
    RutinasGenerales::AlDejarCampo(*m_wVtoCai, [this] {
        if (!RutinasGenerales::FocoEnSalida())
            FondoFijo::VenceAntesDeEmitido(lineaTipeada(), DatosGenerales.PAIS.trimmed());
    });
}

// A row is recognised by its date text, so an empty list and a grid without a current row both
// count as none.
bool FRMFondoFijo::hayFila() const
{
    return !FilasGrilla::CampoActual(*m_tabla, QStringLiteral("FECHA")).isEmpty();
}

// The date is taken from the model as a value, which avoids parsing the grid's display text.
// Without a valid current row the key comes back empty, with a null date, so callers ask hayFila
// first.
FondoFijo::Clave FRMFondoFijo::claveFila() const
{
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return {};
    const auto campo = [this](const char *nombre) {
        return FilasGrilla::CampoActual(*m_tabla, QString::fromLatin1(nombre)).trimmed();
    };
    return {m->Valor(fila, QStringLiteral("FECHA")).toDate(), campo("CODIGO"), campo("CASA"),
            campo("NUMERO"), campo("LETRA")};
}

// The parts are only trimmed, not zero-filled: an empty branch or number has to remain empty for
// Continuar to notice it.
FondoFijo::Clave FRMFondoFijo::claveCabeza() const
{
    return {m_fecha->Valor(), m_codigo->Valor().trimmed(), m_casa->text().trimmed(),
            m_numero->text().trimmed(), m_letra->text().trimmed()};
}

// Reopens the list for the two dates. If they are reversed, nothing changes and the earlier list
// stays. A missing date is replaced by 1900-01-01 or 2099-12-31, so that the BETWEEN condition
// always has two values. Any filter the user had set is dropped first.
void FRMFondoFijo::HabilitaGrilla()
{
    const QDate desde = m_desde->Valor();
    const QDate hasta = m_hasta->Valor();
    if (desde.isValid() && hasta.isValid() && hasta < desde)
        return;
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estadoTabla.filtro, m_estadoTabla.valoresFiltro);
    m_estadoTabla.where = FondoFijo::CondicionLista(desde.isValid() ? desde : QDate(1900, 1, 1),
                                                    hasta.isValid() ? hasta : QDate(2099, 12, 31),
                                                    m_estadoTabla.valoresWhere);
    RutinasGrilla::AbroGrilla(*this, m_estadoTabla);
    // The header tab needs a row to show, or an operation in course that is using it.
    m_tabs->setTabEnabled(1, hayFila() || !m_modo.isEmpty());
    cambioFila();
}

// Copies the selected row into the header's fields, so that the key is already there when a
// renumbering starts. During an operation it does nothing, since a change of row would overwrite
// what is being typed.
void FRMFondoFijo::cambioFila()
{
    if (!m_modo.isEmpty() || !hayFila())
        return;
    const FondoFijo::Clave c = claveFila();
    m_fecha->setValor(c.fecha);
    m_codigo->setValor(c.codigo);
    m_casa->setText(c.casa);
    m_numero->setText(c.numero);
    m_letra->setText(c.letra);
    m_texto->setText(FilasGrilla::CampoActual(*m_tabla, QStringLiteral("TEXTO")).trimmed());
    m_codText->setValor(FilasGrilla::CampoActual(*m_tabla, QStringLiteral("COD")));
}

// Enables the key and the body separately: both off in the list, the key alone for a new or
// renumbered rendering, the body alone once the key is settled. The value group needs a bank
// account besides, so this has to be called again, or the group set apart, when the account type
// changes.
void FRMFondoFijo::habilitoCabeza(bool clave, bool resto)
{
    m_panelClave->setEnabled(clave);
    m_panelCabeza->setEnabled(resto);
    m_tablaI->setEnabled(resto);
    m_valor->setEnabled(resto && m_cuentaCabeza.tipo == QLatin1String("B"));
}

// Shows a stored rendering without starting a mode. `m_modo` stays empty, which is what makes
// Procesar's accept step and ProcesarRenglon refuse to change it. If the header can no longer be
// read, the fields are left as cambioFila put them.
void FRMFondoFijo::consulto()
{
    m_informa->setText(QStringLiteral("CONSULTA"));
    const FondoFijo::Clave c = claveFila();
    if (!m_cabeza.Leer(c.fecha, c.codigo, c.casa, c.numero, c.letra))
        return;
    m_rendicion = {};
    m_rendicion.clave = c;
    m_fecha->setValor(c.fecha);
    m_codigo->setValor(c.codigo);
    m_casa->setText(c.casa);
    m_numero->setText(c.numero);
    m_letra->setText(c.letra);
    m_codText->setValor(m_cabeza.Cod());
    m_texto->setText(m_cabeza.Texto().trimmed());
    cargoRendicion();
    // Comes before the grid is enabled, since this call disables it along with the rest of the
    // body.
    habilitoCabeza(false, false);
    // The lines may be browsed.
    m_tablaI->setEnabled(true);
}

// Loads the lines and counterpart into `m_rendicion` and shows them. The key must already be in
// `m_rendicion.clave`, as that is all the load has to go by; the callers set it just before.
void FRMFondoFijo::cargoRendicion()
{
    FondoFijo::CargaGrillaI(m_rendicion, m_tasas);
    const FondoFijo::Contrapartida &c = m_rendicion.contrapartida;
    m_cta->setText(c.cuenta);
    m_ccosto->setText(c.ccosto);
    m_anegoc->setText(c.anegoc);
    m_codComp->setText(c.valorCodigo);
    m_comCodComp->setValor(c.valorCodigo.left(2));
    m_sucComp->setText(c.valorSucursal);
    m_nroComp->setText(c.valorNumero);
    m_fvto->setValor(c.valorVencimiento);
    m_orden->setText(c.ordenCheque);
    m_efe->setValor(c.codEfe);
    // A code that is not in the list leaves nothing selected, so the first entry is taken.
    if (m_efe->ListIndex() < 0)
        m_efe->setListIndex(0);
    // Cleared first, so that a rendering without a paying account does not keep the masks and type
    // of the one shown before.
    m_cuentaCabeza = {};
    if (!c.cuenta.isEmpty()) {
        // The account is analysed for its name, type and masks. The call also receives the cost
        // centre and area fields, so the stored values are written back after it. The flag keeps
        // the leaving checks quiet meanwhile.
        m_ocupado = true;
        RutinasPemrin::AnalizoCuenta(*m_cta, *m_lblCta, *m_ccosto, *m_lblCCosto, *m_anegoc,
                                     *m_lblANegoc, kTiposCabeza, m_cuentaCabeza,
                                     FondoFijo::kTitulo);
        m_ccosto->setText(c.ccosto);
        m_anegoc->setText(c.anegoc);
        m_ocupado = false;
    }
    muestroRenglones();
}

// Rebuilds the grid's copy from the rows and refreshes the totals. Call it after every change to
// the rows: until then the grid and both pairs of totals show the old state.
void FRMFondoFijo::muestroRenglones()
{
    const FondoFijo::Renglones &r = m_rendicion.renglones;
    m_lineasVistas.Redimensiono(r.Cantidad(), int(std::size(kColumnasRenglonesFF)));
    for (int f = 0; f < r.Cantidad(); ++f)
        for (int c = 0; c < m_lineasVistas.Columnas(); ++c) {
            const FondoFijo::Columna columna = kColumnasRenglonesFF[c].columna;
            const QString &texto = r[f][std::size_t(columna)];
            // The table keeps its amounts with a point; the grid's number columns read the
            // regional marks.
            m_lineasVistas(f, c) =
                columna == FondoFijo::kImporteML || columna == FondoFijo::kImporteME
                    ? RutinasGenerales::TextoNumero(FondoFijo::Importe(texto))
                    : texto;
        }
    m_tablaI->Refresco();
    muestroTotales();
}

void FRMFondoFijo::muestroTotales()
{
    const FondoFijo::Totales t = FondoFijo::CalculoTotales(m_rendicion.renglones);
    // The same two totals go to the header page and the line page, local first and foreign second,
    // so that the user sees the running total while entering lines.
    const std::array textos{textoImporteFF(t.local, DatosGenerales.DecimalImporte),
                            textoImporteFF(t.extranjero, 2)};
    for (std::size_t i = 0; i < textos.size(); ++i) {
        m_saldo.at(i)->setText(textos.at(i));
        m_wSaldo.at(i)->setText(textos.at(i));
    }
}

// A movement code may fix the E.F.E. code. If the list has that code, it is chosen and the combo
// locked; if not, the combo stays open, at its first entry for a new rendering and at its former
// entry for an existing one. It must run after cargoRendicion, which sets the combo from the
// stored data.
void FRMFondoFijo::reglaEfe(bool nuevo)
{
    m_efe->setEnabled(true);
    const QString fijo = MovimientoFondos::LeoCodigo(m_codigo->Valor()).efe;
    if (fijo.trimmed().isEmpty())
        return;
    const int antes = m_efe->ListIndex();
    m_efe->setValor(fijo);
    if (m_efe->ListIndex() >= 0) {
        m_efe->setEnabled(false);
        return;
    }
    m_efe->setListIndex(nuevo ? 0 : antes);
}

// Starts an operation from the list's menu or keys. Unknown modes, an empty one included, are
// ignored. Permission is asked before anything is touched, so a refusal leaves the list as it was.
// Deletion ends here; renumbering and a new rendering stop at the key and wait for Continuar; a
// modification loads the rendering and opens its body.
void FRMFondoFijo::Procesar(const QString &modo)
{
    static const QStringList kModos{QStringLiteral("N"), QStringLiteral("M"), QStringLiteral("E"),
                                    QStringLiteral("7")};
    if (!kModos.contains(modo) || m_condCompra.isEmpty())
        return;
    const bool nuevo = modo == QLatin1String("N");
    if (!nuevo && !hayFila())
        return;
    const FondoFijo::Clave fila = claveFila();
    // A new rendering has no row, so today's date stands in for the row's date.
    const FondoFijo::Inicio inicio = FondoFijo::PuedoIniciar(
        modo, nuevo ? QDate::currentDate() : fila.fecha, m_bloqueos, m_condCompra);
    if (!inicio.permitido)
        return;
    // Kept for the whole operation; dejoFecha may change it when a new date is typed.
    m_habilitaIva = inicio.habilitaIvaProveedores;
    // "No" is the default answer, so a careless Enter deletes nothing. The list is refreshed
    // whatever the answer or the outcome.
    if (modo == QLatin1String("E")) {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar todo el Movimiento?"),
                             Dialogos::Icono::Informacion, FondoFijo::kTitulo,
                             Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            FondoFijo::Elimino(fila);
        vuelvoALaLista();
        return;
    }
    m_modo = modo;
    // Drops the lines and counterpart of whatever rendering was shown before.
    m_rendicion = {};
    m_tabs->setTabEnabled(1, true);
    m_tabs->setCurrentIndex(1);
    if (modo == QLatin1String("7")) {
        m_informa->setText(QStringLiteral("RENUMERAR"));
        // The old key is kept here while the user types the new one over the fields; Renumero
        // needs both.
        m_rendicion.clave = fila;
        habilitoCabeza(true, false);
        RutinasGenerales::DoyFoco(m_fecha);
        return;
    }
    // The list stays reachable for a new rendering until Continuar has stored its header. A
    // modification locks it at once.
    m_tabs->setTabEnabled(0, nuevo);
    if (nuevo) {
        m_informa->setText(QStringLiteral("NUEVO"));
        m_numeroPropuesto.clear();
        const QDate hoy = QDate::currentDate();
        const PeriodoFondosArea &p = DatosGenerales.PeriodoFondos;
        // A user held to the periods is offered the period's last day when today is outside it:
        // with a period ending 31 March and today 5 April, the field shows 31 March.
        m_fecha->setValor(m_bloqueos.mid(4, 1) == QLatin1String("N") &&
                                  (hoy < p.IngresoDesde || hoy > p.IngresoHasta)
                              ? p.IngresoHasta
                              : hoy);
        m_casa->setText(DatosGenerales.Sucursal);
        m_numero->clear();
        m_letra->setText(QStringLiteral("F"));
        m_codText->setListIndex(m_codText->ListCount() - 1);
        m_texto->clear();
        m_efe->setListIndex(0);
        for (QLineEdit *t : {m_cta, m_ccosto, m_anegoc, m_codComp, m_sucComp, m_nroComp, m_orden})
            t->clear();
        for (QLabel *l : {m_lblCta, m_lblCCosto, m_lblANegoc})
            l->clear();
        m_fvto->setValor({});
        m_cuentaCabeza = {};
        m_rendicion.contrapartida.fecAlta = QDateTime::currentDateTime();
        m_rendicion.contrapartida.usuarioAlta = PerfilUsuario.left(8).trimmed();
        muestroRenglones();
        habilitoCabeza(true, false);
        RutinasGenerales::DoyFoco(m_fecha);
        return;
    }
    m_informa->setText(QStringLiteral("MODIFICAR"));
    // The header may have gone since the list was read; then the window returns to a refreshed
    // list.
    if (!m_cabeza.Leer(fila.fecha, fila.codigo, fila.casa, fila.numero, fila.letra)) {
        CancelarRendicion();
        return;
    }
    // The key goes in before cargoRendicion, which loads by it, and reglaEfe comes last because it
    // overrides the E.F.E. code just loaded.
    m_rendicion.clave = fila;
    m_codText->setValor(m_cabeza.Cod());
    m_texto->setText(m_cabeza.Texto().trimmed());
    cargoRendicion();
    habilitoCabeza(false, true);
    reglaEfe(false);
    RutinasGenerales::DoyFoco(m_codText);
}

// Checks the date while the key is being typed, and not when the panel is disabled or the field is
// incomplete. A refused date disables "&Continuar" until an accepted one is entered; an accepted
// one also settles whether vouchers may be handled.
void FRMFondoFijo::dejoFecha()
{
    if (!m_panelClave->isEnabled() || RutinasGenerales::FocoEnSalida() ||
        RutinasPemrin::ValidoFechaMascara(*m_fecha) != 0 || !m_fecha->Valor().isValid())
        return;
    const FondoFijo::Fecha f = FondoFijo::VerificoFecha(m_fecha->Valor(), m_bloqueos);
    m_continuar->setEnabled(f.aceptada);
    if (f.aceptada)
        m_habilitaIva = f.habilitaIvaProveedores;
}

// Keeps the number offered, since Continuo advances the code's counter only if the number accepted
// is still this one. If nothing can be proposed, the number in the field and the earlier proposal
// stay as they were.
void FRMFondoFijo::proponoNumero()
{
    const QString n = MovimientoFondos::ProponoNumero(m_codigo->Valor(), m_casa->text());
    if (n.isEmpty())
        return;
    m_numero->setText(n);
    m_numeroPropuesto = n;
}

// Offers the next number of the paying value. The value code's table text says which counter to
// use, at index 45 (2 characters) and 48 (1 digit); the counter is kept per branch, an empty
// branch counting as "0000". The counter itself is advanced later, by dejoNumeroValor.
void FRMFondoFijo::proponoNumeroValor()
{
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + m_codComp->text().trimmed());
    const QString sucursal = m_sucComp->text().trimmed();
    m_valorPropuesto = MantenimientoValores::Propongo(
        funcion.mid(45, 2), funcion.mid(48, 1).toInt(),
        sucursal.isEmpty() ? QStringLiteral("0000") : sucursal, FondoFijo::kTitulo);
    if (!m_valorPropuesto)
        return;
    // Kept because the fields may change before the number is left: with counter code "CH" and
    // branch "0003" the key is "SI091CH0003".
    m_claveValorPropuesto = QStringLiteral("SI091") + funcion.mid(45, 2) +
                            (sucursal.isEmpty() ? QStringLiteral("0000") : sucursal);
    m_nroComp->setText(m_valorPropuesto->numero);
}

// Advances the counter if the proposed number was kept. The proposal is taken out of the member
// first, so leaving the field a second time does not use up another number. A number changed by
// hand leaves the counter alone.
void FRMFondoFijo::dejoNumeroValor()
{
    const auto propuesta = std::exchange(m_valorPropuesto, std::nullopt);
    if (!propuesta || m_nroComp->text().trimmed() != propuesta->numero)
        return;
    int casilla = propuesta->casilla;
    RutinasDorsel::ObtengoProximoNumero(m_claveValorPropuesto, casilla, 1);
}

// Accepts the key, for a renumbering or a new rendering; in other modes it does nothing.
// Renumbering ends the operation when it succeeds and otherwise leaves the key open. A new
// rendering gets its provisional header stored, after which the key is closed and the body opened.
void FRMFondoFijo::Continuar()
{
    const bool nuevo = m_modo == QLatin1String("N");
    if (!nuevo && m_modo != QLatin1String("7"))
        return;
    FondoFijo::Clave clave = claveCabeza();
    if (!clave.fecha.isValid()) {
        RutinasGenerales::DoyFoco(m_fecha);
        return;
    }
    if (!nuevo) {
        // The filled forms are kept apart until the parts are known to be present: an empty branch
        // filled with zeros would become "0000" and pass as a real one.
        const QString casa = clave.casa.rightJustified(4, QLatin1Char('0'));
        const QString numero = clave.numero.rightJustified(8, QLatin1Char('0'));
        if (clave.casa.isEmpty() || clave.letra.isEmpty() || clave.numero.isEmpty()) {
            // The key's parts are told in their order, as for a new rendering.
            MovimientoFondos::VerificoCabecera(clave);
            return;
        }
        clave.casa = casa;
        clave.numero = numero;
        if (FondoFijo::Renumero(m_rendicion.clave, clave) == FondoFijo::Renumeracion::Hecha)
            vuelvoALaLista();
        return;
    }
    const FondoFijo::Continuacion r = FondoFijo::Continuo(clave, m_numeroPropuesto);
    // Shown even when the step failed, since the key may have been zero-filled in place.
    m_casa->setText(clave.casa);
    m_numero->setText(clave.numero);
    if (r != FondoFijo::Continuacion::Grabada) {
        // The focus goes to the first missing part, branch before letter. With both present the
        // number is the field to correct, either because it is missing or because the key is
        // taken.
        if (clave.casa.isEmpty())
            RutinasGenerales::DoyFoco(m_casa);
        else if (clave.letra.isEmpty())
            RutinasGenerales::DoyFoco(m_letra);
        else
            RutinasGenerales::DoyFoco(m_numero);
        return;
    }
    // The header just stored is read back, so that `m_cabeza` holds it when Acepto receives it.
    m_cabeza.Leer(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra);
    m_rendicion.clave = clave;
    m_texto->setText(FondoFijo::kEnProceso);
    m_codText->setListIndex(m_codText->ListCount() - 1);
    // From now on a header exists in the table, so leaving goes through accept or cancel and no
    // longer through the list tab.
    m_tabs->setTabEnabled(0, false);
    habilitoCabeza(false, true);
    cargoRendicion();
    // Set after cargoRendicion, which refills the rendering, so that the creation time and user
    // are those of this entry.
    m_rendicion.contrapartida.fecAlta = QDateTime::currentDateTime();
    m_rendicion.contrapartida.usuarioAlta = PerfilUsuario.left(8).trimmed();
    reglaEfe(true);
    RutinasGenerales::DoyFoco(m_codText);
}

// Checks the paying account and moves on to the next field that applies: cost centre, then
// business area, then the value code, skipping those the account has disabled. A rejected account
// takes the focus back.
bool FRMFondoFijo::DejoCuentaCabeza()
{
    const bool bien = RutinasPemrin::AnalizoCuenta(*m_cta, *m_lblCta, *m_ccosto, *m_lblCCosto,
                                                   *m_anegoc, *m_lblANegoc, kTiposCabeza,
                                                   m_cuentaCabeza, FondoFijo::kTitulo);
    // The value's fields make sense for a bank account, type "B"; for the others VerificoValor
    // does not ask for them.
    m_valor->setEnabled(m_panelCabeza->isEnabled() && m_cuentaCabeza.tipo == QLatin1String("B"));
    if (!bien) {
        RutinasGenerales::DoyFoco(m_cta);
        return false;
    }
    RutinasGenerales::DoyFoco(m_ccosto->isEnabled()   ? static_cast<QWidget *>(m_ccosto)
                              : m_anegoc->isEnabled() ? static_cast<QWidget *>(m_anegoc)
                                                      : static_cast<QWidget *>(m_comCodComp));
    return true;
}

// Checks the header in order, copies it into the rendering, hands the whole to Acepto, and prints
// and returns to the list if it was accepted. At the first failure it puts the focus on the field
// at fault and stops, with the lines still in memory. The checks on leaving a field are repeated
// here, because a button reached by shortcut or an exit control may have skipped them.
void FRMFondoFijo::Aceptar()
{
    const bool nuevo = m_modo == QLatin1String("N");
    // A new rendering is accepted only once its key is, and its provisional header stored.
    if ((!nuevo && m_modo != QLatin1String("M")) || !m_panelCabeza->isEnabled())
        return;
    m_ocupado = true;
    // Each failing path has to go through this, or `m_ocupado` would stay set and the fields would
    // no longer be checked on leaving.
    const auto falla = [this](QWidget *campo) {
        m_ocupado = false;
        RutinasGenerales::DoyFoco(campo);
    };
    if (!RutinasPemrin::AnalizoCuenta(*m_cta, *m_lblCta, *m_ccosto, *m_lblCCosto, *m_anegoc,
                                      *m_lblANegoc, kTiposCabeza, m_cuentaCabeza,
                                      FondoFijo::kTitulo))
        return falla(m_cta);
    // The account may have changed type in the check just made.
    m_valor->setEnabled(m_cuentaCabeza.tipo == QLatin1String("B"));
    if (!RutinasPemrin::VerificoCentroCosto(*m_ccosto, *m_lblCCosto, m_cuentaCabeza.mascaraCCosto,
                                            FondoFijo::kTitulo))
        return falla(m_ccosto);
    if (!RutinasPemrin::VerificoAreaNegocio(*m_anegoc, *m_lblANegoc, m_cuentaCabeza.mascaraANegoc,
                                            FondoFijo::kTitulo))
        return falla(m_anegoc);
    FondoFijo::Contrapartida &c = m_rendicion.contrapartida;
    c.cuenta = m_cta->text().trimmed();
    c.ccosto = m_ccosto->text().trimmed();
    c.anegoc = m_anegoc->text().trimmed();
    c.tipoCuenta = m_cuentaCabeza.tipo;
    c.valorCodigo = m_codComp->text().trimmed();
    c.valorSucursal = m_sucComp->text();
    c.valorNumero = m_nroComp->text();
    c.valorVencimiento = m_fvto->Valor();
    c.ordenCheque = m_orden->text().trimmed();
    c.codEfe = m_efe->Valor();
    // The check corrects the branch and number inside `c`, so both are shown again before its
    // result is looked at.
    const FondoFijo::CampoValor malo = FondoFijo::VerificoValor(c);
    m_sucComp->setText(c.valorSucursal);
    m_nroComp->setText(c.valorNumero);
    switch (malo) {
    case FondoFijo::CampoValor::Codigo:
        return falla(m_comCodComp);
    case FondoFijo::CampoValor::Sucursal:
        return falla(m_sucComp);
    case FondoFijo::CampoValor::Numero:
        return falla(m_nroComp);
    case FondoFijo::CampoValor::Vencimiento:
        // The missing due date is filled with the rendering's date, and the user accepts again to
        // confirm it.
        m_fvto->setValor(m_rendicion.clave.fecha);
        return falla(m_fvto);
    case FondoFijo::CampoValor::Ninguno:
        break;
    }
    m_ocupado = false;
    m_rendicion.texto = m_texto->text().trimmed();
    m_rendicion.cod = m_codText->Valor().trimmed();
    const FondoFijo::Aceptacion a =
        FondoFijo::Acepto(m_rendicion, m_cabeza, {.condCompra = m_condCompra, .tasas = m_tasas});
    if (a == FondoFijo::Aceptacion::Releer) {
        // The rendering as the other workstation left it, to be worked on again.
        const FondoFijo::Clave c = m_rendicion.clave;
        if (m_cabeza.Leer(c.fecha, c.codigo, c.casa, c.numero, c.letra)) {
            m_codText->setValor(m_cabeza.Cod());
            m_texto->setText(m_cabeza.Texto().trimmed());
            cargoRendicion();
        }
    }
    // After a refusal, or a reload, the window stays on the rendering so that the user can correct
    // it and accept again.
    if (a != FondoFijo::Aceptacion::Aceptada) {
        RutinasGenerales::DoyFoco(m_rAcepta);
        return;
    }
    // A movement code with 0 copies is not printed. A new rendering prints without asking; a
    // modified one asks, with "No" as the default.
    if (MovimientoFondos::LeoCodigo(m_rendicion.clave.codigo).copias != 0 &&
        (nuevo ||
         Dialogos::MsgBox(QStringLiteral("Desea Imprimir el Cambio?"), Dialogos::Icono::Pregunta,
                          FondoFijo::kTitulo, Dialogos::Botones::SiNo,
                          Dialogos::Respuesta::No) == Dialogos::Respuesta::Si))
        ImpresionFondoFijo::ListaFF({.clave = m_rendicion.clave,
                                     .texto = m_rendicion.texto,
                                     .cuenta = c.cuenta,
                                     .nombreCuenta = m_lblCta->text(),
                                     .ccosto = c.ccosto,
                                     .nombreCCosto = m_lblCCosto->text(),
                                     .valorCodigo = c.valorCodigo,
                                     .valorSucursal = c.valorSucursal,
                                     .valorNumero = c.valorNumero,
                                     .valorVencimiento = c.valorVencimiento},
                                    m_tasas);
    vuelvoALaLista();
}

void FRMFondoFijo::CancelarRendicion()
{
    vuelvoALaLista();
}

// The common end of every operation. The mode is cleared first, because cambioFila does nothing
// while one is set. The list is refreshed before hayFila is asked, so that deleting the last
// rendering also disables the header tab.
void FRMFondoFijo::vuelvoALaLista()
{
    m_modo.clear();
    m_modoRenglon.clear();
    m_informa->clear();
    habilitoCabeza(false, false);
    m_tabs->setTabEnabled(0, true);
    m_tabs->setTabEnabled(2, false);
    m_tabs->setCurrentIndex(0);
    RutinasGrilla::RefrescoGrilla(m_estadoTabla);
    m_tabs->setTabEnabled(1, hayFila());
    cambioFila();
    RutinasGenerales::DoyFoco(m_tabla->Vista());
}

// The lookup gives two rates and the second is used. Both start at 0, which the callers show as no
// rate.
double FRMFondoFijo::cotizacionDelDia() const
{
    double primera = 0, segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(
        m_rendicion.clave.fecha.toString(QStringLiteral("yyyyMMdd")), primera, segunda, funcion);
    return segunda;
}

// Without a current row it gives 0, also when there are no lines, so the result alone does not
// prove that the row exists.
int FRMFondoFijo::filaRenglon() const
{
    const int f = m_tablaI->Vista()->currentIndex().row();
    return f < 0 ? 0 : f;
}

// Starts an operation on a line, only while the rendering's body is open in a new or modified
// rendering. IniciarRenglon decides by mode and row: a deletion is finished there and only needs
// the grid rebuilt, while a new or modified line opens the third tab.
void FRMFondoFijo::ProcesarRenglon(const QString &modo)
{
    if (modo.isEmpty() || m_condCompra.isEmpty() ||
        (m_modo != QLatin1String("N") && m_modo != QLatin1String("M")) ||
        !m_panelCabeza->isEnabled())
        return;
    const int fila = filaRenglon();
    const FondoFijo::InicioRenglon r =
        FondoFijo::IniciarRenglon(modo, m_rendicion.renglones, fila, m_habilitaIva);
    if (r.eliminado)
        muestroRenglones();
    if (!r.inicia)
        return;
    m_modoRenglon = modo;
    // -1 stands for a line not yet in the table. Duplicado receives it as the row to leave out of
    // the comparison, and CancelarRenglon uses it to know whether there is a row to select again.
    m_filaModificada = modo == QLatin1String("M") ? fila : -1;
    const FondoFijo::Clave &c = m_rendicion.clave;
    m_lblFecha->setText(c.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    m_lblAsiento->setText(QStringList{c.codigo, c.casa, c.numero, c.letra}.join(u" - "));
    m_lblRng->setText(r.numero);
    muestroTotales();
    // The line's tab is enabled and made current before the header's is disabled; Qt moves to
    // another tab by itself when the current one is disabled.
    m_tabs->setTabEnabled(2, true);
    m_tabs->setCurrentIndex(2);
    m_tabs->setTabEnabled(1, false);
    // Clears the previous line but keeps the exchange rate. It also disables both panels, so the
    // enabling further down has to come after it.
    LimpiaCampos();
    m_wGenera->setEnabled(m_habilitaIva);
    if (modo == QLatin1String("N")) {
        // The day's rate is fetched only when there is none, so a rate typed for one line carries
        // over to the next.
        if (m_wCotiz->Valor() == 0)
            m_wCotiz->setValor(cotizacionDelDia());
        m_panelComprobante->setEnabled(false);
    } else {
        FondoFijo::LeeCampos(m_rendicion.renglones[fila], m_lineaLeida);
        if (!m_lineaLeida.proveedor.isEmpty()) {
            // The supplier read again gives what the row does not keep of it.
            FondoFijo::Linea leida = m_lineaLeida;
            FondoFijo::LeoProveedor(leida, leida.proveedor, m_tasasProveedor);
            m_lineaLeida.servicios = leida.servicios;
            m_lineaLeida.vencimientoCaiProveedor = leida.vencimientoCaiProveedor;
        }
        muestroLinea(m_lineaLeida);
        // Run for the account's name and masks; cost centre and area are then restored from the
        // row, since the call works on those fields as well.
        m_ocupado = true;
        RutinasPemrin::AnalizoCuenta(*m_wCta, *m_wLblCta, *m_wCCosto, *m_wLblCCosto, *m_wANegoc,
                                     *m_wLblANegoc, kTiposLinea, m_cuentaLinea, FondoFijo::kTitulo);
        m_wCCosto->setText(m_lineaLeida.ccosto);
        m_wANegoc->setText(m_lineaLeida.anegoc);
        m_ocupado = false;
    }
    m_panelLinea->setEnabled(true);
    m_wAcepta->setEnabled(true);
    m_wCancel->setEnabled(true);
    RutinasGenerales::DoyFoco(m_wCta);
}

// Also renews `m_cuentaLinea`, whose masks the cost centre and area checks use and whose currency
// the exchange rate uses, so it has to run before them.
bool FRMFondoFijo::dejoCuentaLinea()
{
    return RutinasPemrin::AnalizoCuenta(*m_wCta, *m_wLblCta, *m_wCCosto, *m_wLblCCosto, *m_wANegoc,
                                        *m_wLblANegoc, kTiposLinea, m_cuentaLinea,
                                        FondoFijo::kTitulo);
}

// Builds the line from the controls, starting from `m_lineaLeida` so that what has no control,
// such as the supplier's services and classification, is carried along. Nothing is checked or
// changed in the window.
FondoFijo::Linea FRMFondoFijo::lineaTipeada() const
{
    FondoFijo::Linea l = m_lineaLeida;
    l.cuenta = m_wCta->text().trimmed();
    l.nombreCuenta = m_wLblCta->text();
    l.ccosto = m_wCCosto->text().trimmed();
    l.anegoc = m_wANegoc->text().trimmed();
    l.concepto = m_wConcepto->text().trimmed();
    l.dh = m_wDH->ListIndex() == 1 ? QStringLiteral("H") : QStringLiteral("D");
    for (std::size_t i = 0; i < m_wML.size(); ++i) {
        l.ml.at(i) = m_wML.at(i)->Valor();
        l.me.at(i) = m_wME.at(i)->Valor();
    }
    l.cotizacion = m_wCotiz->Valor();
    l.genera = m_wGenera->isChecked();
    l.proveedor = m_wProveedor->text().trimmed();
    // Codes beginning with "99" are occasional suppliers, whose name and tax id are typed; for the
    // others the labels hold what was read from the supplier.
    const bool ocasional = l.proveedor.startsWith(QLatin1String("99"));
    l.razonSocial = ocasional ? m_wRazSocial->text().trimmed() : m_wLblRazSocial->text();
    l.cuit = ocasional ? m_wCuit->text().trimmed() : m_wLblCuit->text();
    l.codigo = m_wCodigo->Valor().trimmed();
    l.letra = m_wLetra->text().trimmed().toUpper();
    l.sucursal = m_wCasa->text().trimmed();
    l.numero = m_wNumero->text().trimmed();
    l.real = m_wReal->text().trimmed();
    l.emision = m_wEmision->Valor();
    l.operacion = m_wOperacion->Valor().trimmed();
    l.moneda = m_wMoneda->ListIndex() == 1 ? QStringLiteral("E") : QStringLiteral("L");
    l.cai = m_wCai->text().trimmed();
    l.vencimientoCai = m_wVtoCai->Valor();
    // No fiscal type chosen is taken as "N".
    l.fiscal = m_wFiscal->Valor().trimmed().isEmpty() ? QStringLiteral("N") : m_wFiscal->Valor();
    l.tasa1 = m_wTasa1->Valor().trimmed();
    l.tasa2 = m_wTasa2->Valor().trimmed();
    l.control = m_wControl->text().trimmed();
    l.referencia = m_wReferencia->text().trimmed();
    return l;
}

// Shows the amounts and the voucher's total. Values set from code do not count as typed, so the
// marks in `m_editados` stay as the user left them.
void FRMFondoFijo::muestroImportes(const FondoFijo::Linea &l)
{
    for (std::size_t i = 0; i < m_wML.size(); ++i) {
        m_wML.at(i)->setValor(l.ml.at(i));
        m_wME.at(i)->setValor(l.me.at(i));
    }
    const FondoFijo::TotalComprobante t = FondoFijo::TotalDe(l);
    m_wTotal.at(0)->setText(textoImporteFF(t.local, DatosGenerales.DecimalImporte));
    m_wTotal.at(1)->setText(textoImporteFF(t.extranjero, 2));
}

// Puts a whole line on the page; with lineaTipeada it forms the round trip that the rules of this
// page use. A combo whose code is not in its list is left with nothing chosen, so reading the line
// back gives an empty code.
void FRMFondoFijo::muestroLinea(const FondoFijo::Linea &l)
{
    m_wCta->setText(l.cuenta);
    m_wLblCta->setText(l.nombreCuenta);
    m_wCCosto->setText(l.ccosto);
    m_wANegoc->setText(l.anegoc);
    m_wConcepto->setText(l.concepto);
    m_wDH->setListIndex(l.dh == QLatin1String("H") ? 1 : 0);
    m_wCotiz->setValor(l.cotizacion);
    muestroImportes(l);
    m_wGenera->setChecked(l.genera);
    // Set here as well as in the checkbox's signal, because that signal does not come when the
    // tick stays the same while the permission may have changed.
    m_panelComprobante->setEnabled(l.genera && m_habilitaIva);
    m_wProveedor->setText(l.proveedor);
    m_wRazSocial->setText(l.razonSocial);
    m_wLblRazSocial->setText(l.razonSocial);
    m_wCuit->setText(l.cuit);
    m_wLblCuit->setText(l.cuit);
    Proveedor99(l.proveedor.startsWith(QLatin1String("99")));
    // Compares the first `largo` characters without regard to case, so "fa" finds "FA". An empty
    // code leaves the combo where it was; LimpiaCampos is what resets it.
    const auto posiciono = [](ComboMultiColumna &combo, const QString &codigo, int largo,
                              const QString &mensaje) {
        if (codigo.isEmpty())
            return;
        for (int i = 0; i < combo.ListCount(); ++i)
            if (combo.Columna(i, combo.ColumnaValor()).left(largo).toUpper() ==
                codigo.left(largo).toUpper()) {
                combo.setListIndex(i);
                return;
            }
        // None chosen rather than another: the line is not accepted with a code it did not have.
        combo.setListIndex(-1);
        FondoFijo::Aviso(mensaje + codigo + QLatin1Char(')'), Dialogos::Icono::Exclamacion);
    };
    // The voucher's combos are positioned only for a line that generates a voucher, so that a
    // plain line does not raise messages about codes it does not use.
    if (l.genera) {
        posiciono(*m_wCodigo, l.codigo, 2, QStringLiteral("Código de comprobante inválido ("));
        posiciono(*m_wOperacion, l.operacion, 2, QStringLiteral("Tipo de operación inválido ("));
        posiciono(*m_wTasa1, l.tasa1, 1, QStringLiteral("Tasa inválida ("));
        if (l.tasa2.isEmpty())
            m_wTasa2->setListIndex(-1);
        else
            posiciono(*m_wTasa2, l.tasa2, 1, QStringLiteral("Tasa inválida ("));
    }
    m_wLetra->setText(l.letra);
    m_wCasa->setText(l.sucursal);
    m_wNumero->setText(l.numero);
    m_wReal->setText(l.real);
    m_wEmision->setValor(l.emision);
    m_wMoneda->setListIndex(l.moneda == QLatin1String("E") ? 1 : 0);
    m_wCai->setText(l.cai);
    m_wVtoCai->setValor(l.vencimientoCai);
    m_wFiscal->setValor(l.fiscal);
    m_wControl->setText(l.control);
    m_wReferencia->setText(l.referencia);
}

// Returns the page to an empty line and forgets the supplier, the account and the typed marks.
// Without clearing `m_lineaLeida`, lineaTipeada would carry hidden values of the previous line
// into the next one.
void FRMFondoFijo::LimpiaCampos()
{
    m_lineaLeida = {};
    m_tasasProveedor = {};
    m_editados = {};
    m_proveedorAlEntrar = QString();
    m_cuentaLinea = {};
    // Showing the empty line would overwrite the exchange rate, which has to survive from one line
    // to the next.
    const double cotizacion = m_wCotiz->Valor();
    muestroLinea(m_lineaLeida);
    m_wCotiz->setValor(cotizacion);
    // Showing an empty line leaves the combos where they were, so they go back to their first
    // entry here.
    for (ComboMultiColumna *c : {m_wCodigo, m_wOperacion, m_wTasa1})
        if (c->ListCount() > 0)
            c->setListIndex(0);
    m_wTasa2->setListIndex(-1);
    // Blank rather than zero: muestroImportes has just written the total of an empty voucher.
    m_wTotal.at(0)->clear();
    m_wTotal.at(1)->clear();
    m_panelLinea->setEnabled(false);
    m_panelComprobante->setEnabled(false);
}

void FRMFondoFijo::Proveedor99(bool ocasional)
{
    m_wRazSocial->setVisible(ocasional);
    m_wCuit->setVisible(ocasional);
    m_wLblRazSocial->setVisible(!ocasional);
    m_wLblCuit->setVisible(!ocasional);
}

// Completes the line with the supplier's data, passing the earlier code along with the new one.
// The values without a control are copied into `m_lineaLeida`; otherwise the next lineaTipeada
// would lose them. The earlier code is then forgotten, ready for the next edit.
bool FRMFondoFijo::leoProveedor(FondoFijo::Linea &l)
{
    const bool bien = FondoFijo::LeoProveedor(
        l, m_proveedorAlEntrar.isNull() ? l.proveedor : m_proveedorAlEntrar, m_tasasProveedor);
    m_proveedorAlEntrar = QString();
    m_lineaLeida.servicios = l.servicios;
    m_lineaLeida.vencimientoCaiProveedor = l.vencimientoCaiProveedor;
    m_lineaLeida.clasificacion = l.clasificacion;
    return bien;
}

// Recomputes the amounts that depend on the one just left. The marks of typed amounts go along, as
// do the general rates and the supplier's own.
void FRMFondoFijo::dejoImporte(int indice)
{
    if (RutinasGenerales::FocoEnSalida())
        return;
    FondoFijo::Linea l = lineaTipeada();
    FondoFijo::DejoImporte(l, indice, m_editados, m_tasas, m_tasasProveedor);
    muestroImportes(l);
}

// Takes a failed check to its control. A value added to the enumeration needs a case here, as
// otherwise the focus would be asked for a null widget.
void FRMFondoFijo::enfoco(FondoFijo::Campo campo)
{
    QWidget *w = nullptr;
    switch (campo) {
    case FondoFijo::Campo::Cai:
        w = m_wCai;
        break;
    case FondoFijo::Campo::VencimientoCai:
        w = m_wVtoCai;
        break;
    case FondoFijo::Campo::Control:
        w = m_wControl;
        break;
    case FondoFijo::Campo::Proveedor:
        w = m_wProveedor;
        break;
    case FondoFijo::Campo::Tasa2:
        w = m_wTasa2;
        break;
    case FondoFijo::Campo::Sucursal:
        w = m_wCasa;
        break;
    case FondoFijo::Campo::Numero:
        w = m_wNumero;
        break;
    case FondoFijo::Campo::Emision:
        w = m_wEmision;
        break;
    case FondoFijo::Campo::Ninguno:
        return;
    }
    RutinasGenerales::DoyFoco(w);
}

// Checks the line in order, then adds it to the rendering or replaces its row; the table is not
// touched before the last check has passed. Nothing is written to the database here: that waits
// for Aceptar. After a new line the page stays open for another, and after a modification it
// returns to the header.
void FRMFondoFijo::AceptarRenglon()
{
    if (m_modoRenglon != QLatin1String("N") && m_modoRenglon != QLatin1String("M"))
        return;
    m_ocupado = true;
    const auto falla = [this](QWidget *campo) {
        m_ocupado = false;
        RutinasGenerales::DoyFoco(campo);
    };
    // The account goes first, because its masks decide whether the cost centre and business area
    // are valid.
    if (!dejoCuentaLinea())
        return falla(m_wCta);
    if (!RutinasPemrin::VerificoCentroCosto(*m_wCCosto, *m_wLblCCosto, m_cuentaLinea.mascaraCCosto,
                                            FondoFijo::kTitulo))
        return falla(m_wCCosto);
    if (!RutinasPemrin::VerificoAreaNegocio(*m_wANegoc, *m_wLblANegoc, m_cuentaLinea.mascaraANegoc,
                                            FondoFijo::kTitulo))
        return falla(m_wANegoc);
    FondoFijo::Linea l = lineaTipeada();
    const QString pais = DatosGenerales.PAIS.trimmed();
    if (l.genera) {
        if (l.proveedor.isEmpty() || !leoProveedor(l))
            return falla(m_wProveedor);
        // A voucher without its code could not be written with the rendering, which would then
        // be refused as a whole.
        if (l.codigo.isEmpty()) {
            FondoFijo::Aviso(QStringLiteral("Falta el Código del Comprobante."));
            return falla(m_wCodigo);
        }
        // The line is shown and read back, so what is accepted is what the controls could hold: a
        // code not in its list comes back empty instead of slipping through.
        muestroLinea(l);
        l = lineaTipeada();
    }
    const FondoFijo::Campo incompleto = FondoFijo::ControlComprobante(l, m_rendicion.clave.fecha);
    if (incompleto != FondoFijo::Campo::Ninguno) {
        m_ocupado = false;
        return enfoco(incompleto);
    }
    if (l.genera) {
        // The result is the number of the rate that does not agree, or 0. The user may insist;
        // otherwise the focus goes to that rate's VAT, amount 3 for rate 1 and amount 8 for rate
        // 2.
        const int tasa = FondoFijo::IvaNoCorresponde(l, m_tasas, pais);
        if (tasa != 0 &&
            Dialogos::MsgBox(QStringLiteral("El Importe del IVA Tasa ") + QString::number(tasa) +
                                 QStringLiteral(" no se corresponde con el Neto Gravado por la "
                                                "Alícuota.\n\nDesea Continuar ?"),
                             Dialogos::Icono::Pregunta, QStringLiteral("Control de Alicuotas"),
                             Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return falla(m_wML.at(tasa == 1 ? 3 : 8));
        const FondoFijo::Campo cai = FondoFijo::ControlCai(l, pais);
        // Shown again before the result is looked at, as the check receives the line and may have
        // completed it.
        muestroLinea(l);
        if (cai != FondoFijo::Campo::Ninguno) {
            m_ocupado = false;
            return enfoco(cai);
        }
        const FondoFijo::Linea &antes = m_lineaLeida;
        // A modified line counts as changed when supplier, code, branch or number differ from the
        // row as it was read; a new line always does. For example, correcting just the amount
        // leaves this false.
        const bool cambiado = m_modoRenglon == QLatin1String("N") ||
                              antes.proveedor != l.proveedor || antes.codigo != l.codigo ||
                              antes.sucursal != l.sucursal || antes.numero != l.numero;
        // Comes after the other checks, once the voucher's identification is complete. The row
        // being modified is passed so that the line is not taken for its own duplicate.
        if (FondoFijo::Duplicado(l, m_rendicion.renglones, m_filaModificada, m_rendicion.clave,
                                 cambiado))
            return falla(m_wProveedor);
    }
    m_ocupado = false;
    FondoFijo::Renglones &r = m_rendicion.renglones;
    // A new line is appended and, if it has a voucher, its tax lines are added after it. A
    // modification rewrites its own row and adds none.
    if (m_modoRenglon == QLatin1String("N")) {
        const int fila = r.Agrego();
        FondoFijo::PoneCampos(l, r[fila], fila, true, m_tasas);
        if (l.genera)
            FondoFijo::LineasImpuestos(l, r, m_tasas);
    } else {
        FondoFijo::PoneCampos(l, r[m_filaModificada], m_filaModificada, false, m_tasas);
    }
    muestroRenglones();
    // The texts are kept before LimpiaCampos empties the fields; a double click on the same field
    // of a later line brings them back.
    for (QLineEdit *t :
         {m_wCta, m_wCCosto, m_wANegoc, m_wConcepto, m_wCai, static_cast<QLineEdit *>(m_wVtoCai),
          static_cast<QLineEdit *>(m_wEmision), m_wControl})
        m_repetidos.insert(t, t->text());
    const double cotizacion = m_wCotiz->Valor();
    LimpiaCampos();
    if (m_modoRenglon == QLatin1String("N")) {
        m_wCotiz->setValor(cotizacion);
        // The number the next line will have, counted after any tax lines just added.
        m_lblRng->setText(FondoFijo::NumeroRenglon(r.Ultima() + 1));
        m_panelLinea->setEnabled(true);
        m_wGenera->setEnabled(m_habilitaIva);
        RutinasGenerales::DoyFoco(m_wCta);
        return;
    }
    m_modoRenglon.clear();
    // The header's tab is enabled before it is chosen, and the line's is disabled once it is no
    // longer current.
    m_tabs->setTabEnabled(1, true);
    m_tabs->setCurrentIndex(1);
    m_tabs->setTabEnabled(2, false);
    RutinasGenerales::DoyFoco(m_tablaI);
}

// Leaves the line without touching the rendering's rows: what was typed was only in the controls.
// A line being modified is selected again in the grid.
void FRMFondoFijo::CancelarRenglon()
{
    m_modoRenglon.clear();
    m_wAcepta->setEnabled(false);
    m_wCancel->setEnabled(false);
    LimpiaCampos();
    muestroTotales();
    m_tabs->setTabEnabled(1, true);
    m_tabs->setCurrentIndex(1);
    m_tabs->setTabEnabled(2, false);
    if (m_filaModificada >= 0)
        m_tablaI->Vista()->selectRow(m_filaModificada);
    RutinasGenerales::DoyFoco(m_tablaI);
}

// The menu's answer goes straight to Procesar, which ignores whatever is not one of its modes.
// Deleting and renumbering are offered only with a row selected.
void FRMFondoFijo::menuLista()
{
    const bool conFila = hayFila();
    Procesar(RutinasGenerales::MenuDeLista(QStringLiteral("Eliminar"), conFila,
                                           {{QStringLiteral("Renumerar"), conFila}}));
}

void FRMFondoFijo::menuRenglones()
{
    const bool conFila = !m_rendicion.renglones.Vacia();
    ProcesarRenglon(RutinasGenerales::MenuDeLista(QStringLiteral("Eliminar"), conFila, {}));
}

// Escape on the line page gives up the line alone; on the header page it gives up the rendering.
void FRMFondoFijo::EscapeEnDetalle()
{
    if (m_tabs->currentIndex() == 2)
        CancelarRenglon();
    else
        CancelarRendicion();
}

bool FRMFondoFijo::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type t = evento->type();
    if ((objeto == m_tabla->Vista() || objeto == m_tablaI->Vista()) && t == QEvent::KeyPress) {
        // The lines grid tests the rendering's rows and the list its current row, so that
        // modifying or deleting is not started over nothing.
        const bool lineas = objeto == m_tablaI->Vista();
        if (ProcesoTecla(*evento, lineas ? !m_rendicion.renglones.Vacia() : hayFila(),
                         [this, lineas](const QString &modo) {
                             if (lineas)
                                 ProcesarRenglon(modo);
                             else
                                 Procesar(modo);
                         }))
            return true;
    }
    // Entering the number proposes one, unless position 8 of the options is "N"; a double click
    // proposes it in either case. This applies to new renderings only, and the event goes on so
    // that the field still takes the focus.
    if (objeto == m_numero && m_modo == QLatin1String("N") &&
        ((t == QEvent::FocusIn && m_bloqueos.mid(7, 1) != QLatin1String("N")) ||
         t == QEvent::MouseButtonDblClick))
        proponoNumero();
    // Keys "R" and "I" on the voucher's amounts: the line amount copied into a net, or the
    // amount typed split into its net and VAT.
    if (t == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        const auto *it = std::find(m_wML.begin(), m_wML.end(), objeto);
        const int indice = it == m_wML.end() ? -1 : int(it - m_wML.begin());
        if (indice > 0 && !tecla->modifiers().testFlag(Qt::ShiftModifier)) {
            if (tecla->key() == Qt::Key_R && (indice == 1 || indice == 2 || indice == 7)) {
                m_wML.at(std::size_t(indice))->setValor(m_wML.at(0)->Valor());
                // Marked by hand because a value set from code does not emit the typing signal.
                m_editados.at(std::size_t(indice)) = true;
                return true;
            }
            if (tecla->key() == Qt::Key_I &&
                (indice == 1 || indice == 2 || indice == 3 || indice == 7 || indice == 8)) {
                FondoFijo::Linea l = lineaTipeada();
                FondoFijo::SeparoIvaIncluido(l, indice, m_tasas);
                muestroImportes(l);
                return true;
            }
        }
    }
    // A field is found here once a line has been accepted in this window; before that the double
    // click keeps its normal effect.
    if (t == QEvent::MouseButtonDblClick && m_repetidos.contains(objeto)) {
        static_cast<QLineEdit *>(objeto)->setText(m_repetidos.value(objeto));
        return true;
    }
    // The value paying the rendering: its number proposed by its code's counter, its branch
    // the company's, its due date the rendering's.
    if (t == QEvent::MouseButtonDblClick && objeto == m_nroComp) {
        proponoNumeroValor();
        return true;
    }
    if (t == QEvent::MouseButtonDblClick && objeto == m_sucComp) {
        m_sucComp->setText(DatosGenerales.Sucursal);
        return true;
    }
    if (t == QEvent::MouseButtonDblClick && objeto == m_fvto) {
        m_fvto->setValor(m_rendicion.clave.fecha);
        return true;
    }
    // A number of zeros stands for none and is cleared on entry, so the user does not have to
    // delete it before typing. The event goes on to the field.
    if (t == QEvent::FocusIn && objeto == m_nroComp &&
        m_nroComp->text().trimmed() == QLatin1String("00000000"))
        m_nroComp->clear();
    if (t == QEvent::MouseButtonDblClick) {
        // Here index 0 is included: a double click on a local amount, the line's total among them,
        // works it out from the foreign one.
        const auto *it = std::find(m_wML.begin(), m_wML.end(), objeto);
        if (it != m_wML.end()) {
            FondoFijo::Linea l = lineaTipeada();
            FondoFijo::LocalDeExtranjero(l, int(it - m_wML.begin()));
            muestroImportes(l);
            return true;
        }
        // Tested for being enabled because a user who may not type the rate may not fetch another
        // one this way either.
        if (objeto == m_wCotiz && m_wCotiz->isEnabled()) {
            m_wCotiz->setValor(cotizacionDelDia());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
