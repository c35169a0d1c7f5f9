/*
 * Lists funds movements by date and lets the user enter, change, renumber, copy, reverse, annul
 * and delete them, on three tabs: the list, one movement with its lines, and one line. Procesar
 * starts an operation and notes it in m_modo; Continuar settles the header's key; ProcesarRenglon,
 * ContinuarRenglon and AceptarRenglon handle each line under m_modoRenglon; vuelvoALaLista ends
 * it. The header controls are the shared key: the line methods read the movement from them. Lines
 * are stored as they are accepted, so m_totales has to follow the stored lines, and m_cuenta, the
 * line's account, decides which fields are open.
 */
#include "FRMMovimientos.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultaCuentasFondos.h"
#include "ConsultaGestion.h"
#include "ConsultasFondos.h"
#include "ConsultasTablas.h"
#include "ControlesFondos.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMConsValor.h"
#include "FRMCtaFondos.h"
#include "FRMUtilMov.h"
#include "FilasGrilla.h"
#include "FormatoFecha.h"
#include "ImpresionMovimientoFondos.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "MantenimientoValores.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasImpresionImportes.h"
#include "RutinasPemrinFondos.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using ControlesNombrados::Boton;
using ControlesNombrados::Nombrado;

const QString kTituloMovimientos = QString::fromLatin1(MovimientoFondos::kTitulo);
const QString kOrdenCabezas = QStringLiteral(" ORDER BY FECHA,CODIGO,CASA,NUMERO,LETRA");
// The order both line grids start with. A click on a heading replaces it for m_tablaI, and
// cambioFila puts it back when the list moves to another movement.
const QString kOrdenRenglones = QStringLiteral(" ORDER BY FECHA,CODIGO,CASA,NUMERO,LETRA,RNG");
// The left join keeps a line whose account is not in PLANCTAS; its name just comes out null. With
// two tables in the query, conditions added to it name their table, as abroRenglones does.
const QString kSelectRenglones =
    QStringLiteral("SELECT MOVFDOSI.*,PLANCTAS.NOMCUENTA FROM MOVFDOSI LEFT JOIN PLANCTAS ON "
                   "MOVFDOSI.CUENTA = PLANCTAS.NROCUENTA");

// A control of the window by its form name.
QLineEdit *campoTexto(QWidget *padre, const char *nombre, int largo)
{
    auto *t = Nombrado<QLineEdit>(padre, nombre);
    if (largo > 0)
        t->setMaxLength(largo);
    return t;
}

EditFecha *campoFecha(QWidget *padre, const char *nombre)
{
    return Nombrado<EditFecha>(padre, nombre);
}

ComboMultiColumna *campoCombo(QWidget *padre, const char *nombre)
{
    return Nombrado<ComboMultiColumna>(padre, nombre);
}

QLabel *rotuloMov(QWidget *padre, const char *nombre)
{
    return Nombrado<QLabel>(padre, nombre);
}

// The grid columns of the lines, caption and field, in the order of TablaI.
const std::pair<const char *, const char *> kColumnasRenglon[] = {
    {"Rng", "RNG"},
    {"Cuenta", "CUENTA"},
    {"Descripción", "NOMCUENTA"},
    {"C.Costo", "CCOSTO"},
    {"A.Negocio", "ANEGOC"},
    {"DH", "DH"},
    {"Importe ML", "IMPLOCAL"},
    {"Importe ME", "IMPEXTR"},
    {"CC", "CODCOMP"},
    {"Suc.", "SUCCOMP"},
    {"Nro. Comp.", "NROCOMP"},
    {"CP", "COPASOC"},
    {"Cta. Asoc.", "CTAASOC"},
    {"Talón", "TALON"},
    {"Banco", "BANCO"},
    {"Clearing", "CLEARING"},
    {"F.Emisión", "FECEMISION"},
    {"Vencimiento", "FVTO"},
    {"Cuotas", "CANTCUOTAS"},
    {"Autorizac.", "AUTORIZ"},
    {"Orig./Dest.", "ORIGDEST"},
    {"Concepto", "CONCEPTO"},
    {"Conciliación", "FECCONCIL"},
    {"Nro. Tarjeta", "NUMTARJ"},
    {"EFE", "CODEFE"},
    {"Usuario", "USUARIO"},
    {"Fecha Alta", "FECALTA"},
    {"Usr.Modif.", "USRMODI"},
    {"Fecha Modif.", "FECMODI"},
};

// Adds the first columns of kColumnasRenglon, so the count decides what a grid shows: 24 ends with
// the card number, index 23, while 29 adds the EFE code and the four audit columns, 25 to 28. The
// constructor removes those four by index, so an entry inserted before them changes both the
// counts and that loop.
void columnasRenglon(BrowseGrid &grilla, int cuantas)
{
    for (int i = 0; i < cuantas; ++i) {
        const auto &[caption, campo] = kColumnasRenglon[i];
        // The names are plain C strings, so qstrcmp is needed to compare their text; == would
        // compare pointers.
        const bool importe = qstrcmp(campo, "IMPLOCAL") == 0 || qstrcmp(campo, "IMPEXTR") == 0;
        grilla.AgregoColumna(
            {.DataField = QString::fromLatin1(campo),
             .Caption = QString::fromUtf8(caption),
             .Width = qstrcmp(campo, "NOMCUENTA") == 0 ? 2800 : 1100,
             .NumberFormat = importe ? QStringLiteral("###############,##0.00") : QString(),
             .Alignment = importe ? Qt::AlignRight : Qt::AlignLeft});
    }
}

QString textoImporte(int decimales, double valor)
{
    return RutinasImpresion::FormateoImporte(qint16(decimales), valor, 21, 0, true).trimmed();
}

// The user may see who wrote and changed each row: installation "LURK" or level 8 and up.
bool veAuditoria()
{
    // The level is the ninth character of the profile, compared as text. A profile shorter than
    // that gives an empty string, which sorts before "8", so the audit columns stay hidden.
    return DatosGenerales.NMOD == QLatin1String("LURK") || PerfilUsuario.mid(8, 1) >= u"8";
}

} // namespace

// The order of the steps matters. The tabs are built first because the rest configures the
// controls they create. The combos are loaded and the starting values set before conecto(), so its
// handlers do not run on them. HabilitaGrilla comes last: it opens the list and, through
// cambioFila, fills the header and the lines of the current row.
FRMMovimientos::FRMMovimientos(QWidget *padre)
    : VentanaFondos(QStringLiteral("FRMMovimientos"), kTituloMovimientos, padre),
      m_tablaMas(new BrowseGrid(this)), m_tablaI(new BrowseGrid(this))
{
    const Sistema::RelojDeArena reloj;
    m_tablaMas->setObjectName(QStringLiteral("TablaMas"));
    m_tablaI->setObjectName(QStringLiteral("TablaI"));
    for (BrowseGrid *g : {m_tablaMas, m_tablaI})
        g->setProperty("Tag", QStringLiteral("TABLA"));
    m_cuenta.setConexionActiva(*ConexionGestion);

    armoPestanaLista();
    armoPestanaMovimiento();
    armoPestanaRenglon();
    Dispongo(1000, 640);
    Campos::AjustoAPantalla(*this);

    Inicializo(QStringLiteral("MF"), QStringLiteral("SELECT * FROM MOVFDOSC"), kOrdenCabezas,
               QStringLiteral("Mov. Fondos"));
    // Each state holds a raw pointer to the connection, so ConexionGestionData has to outlive the
    // use of these grids. The where part is missing here; abroRenglones supplies it with the
    // movement's key.
    m_estadoTablaI = {.grilla = m_tablaI,
                      .conexion = ConexionGestionData.get(),
                      .select = kSelectRenglones,
                      .orden = kOrdenRenglones,
                      .nombre = QStringLiteral("Mov. Fondos Renglon")};
    m_estadoTablaMas = {.grilla = m_tablaMas,
                        .conexion = ConexionGestionData.get(),
                        .select = kSelectRenglones,
                        .orden = kOrdenRenglones,
                        .nombre = QStringLiteral("Mov. Fondos Mas")};
    ListaYDetalle::PreparoGrillas({&m_estadoTablaI, &m_estadoTablaMas});
    RutinasGrilla::ConectoGrilla(*this, m_estadoTablaI, true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoTablaMas, true);
    RutinasDorsel::CargoComboTablas(*m_codigo, QStringLiteral("12"), 2, 17, QStringLiteral("MOV"));
    RutinasDorsel::QuitoItemsRestringidos(*m_codigo, QStringLiteral("C"), 2);
    RutinasDorsel::CargoComboTablas(*m_codTex, QStringLiteral("73"), 3, 50, QString());
    // The blank entry stands for "no code" and is as wide as a real code, three spaces. Values
    // read from the tables are padded to the same width before setValor looks for them.
    m_codTex->AddItem(QStringLiteral("   ;   "));
    m_codTex->setValor(QStringLiteral("   "));
    RutinasDorsel::CargoComboTablas(*m_banco, QStringLiteral("35"), 3, 40, QString());
    RutinasDorsel::CargoComboTablas(*m_codComp, QStringLiteral("34"), 2, 18, QString());
    m_codComp->AddItem(QStringLiteral("  ;  "));
    m_codComp->setValor(QStringLiteral("  "));
    RutinasDorsel::CargoComboTablas(*m_efe, QStringLiteral("91"), 3, 30, QString());
    // Placed first on purpose: presetEfe and muestroRenglon fall back on index 0 when a code is
    // not in the combo, and that has to mean "Sin Código".
    m_efe->insertItem(0, QStringLiteral("   ;Sin Código"));
    m_efe->setListIndex(0);
    // mid counts from zero, so this is the thirteenth character; "N" there opens the rate.
    // ContinuarRenglon applies the same test when it opens the line's fields.
    m_cotiz->setEnabled(m_bloqueos.mid(12, 1) == QLatin1String("N"));
    MuestroPeriodo();
    m_local->setFmtDecDigits(DatosGenerales.DecimalImporte);
    if (!veAuditoria()) {
        // Removed from the highest index down, because taking out a column shifts the ones after
        // it. Here 11 to 8 are FECMODI, USRMODI, FECALTA and USUARIO; going upwards would skip
        // columns.
        for (int i = 11; i >= 8; --i)
            m_tabla->QuitoColumna(i);
        for (int i = 28; i >= 25; --i)
            m_tablaI->QuitoColumna(i);
    }
    m_panel1->setEnabled(false);
    m_panel2->setEnabled(false);
    m_tabs->setCurrentIndex(0);
    // The line tab stays closed until ProcesarRenglon starts a line. Entering it any other way
    // would show fields with no line behind them.
    m_tabs->setTabEnabled(2, false);
    conecto();
    HabilitaGrilla();
}

FRMMovimientos::~FRMMovimientos() = default;

void FRMMovimientos::armoPestanaLista()
{
    auto *pagina = new QWidget(m_tabs);
    m_desde = campoFecha(pagina, "TXTDesde");
    m_hasta = campoFecha(pagina, "TXTHasta");
    m_cancelar = Boton(pagina, "CMDCancelar", "&Cancelar");
    m_cancelar->setProperty("Tag", QStringLiteral("EXIT"));
    // The last four entries, indices 8 to 11, are the audit columns that the constructor takes out
    // by position. A column added before them moves those indices.
    const std::pair<const char *, const char *> columnas[] = {
        {"Fecha", "FECHA"},      {"Código", "CODIGO"},      {"Casa", "CASA"},
        {"Número", "NUMERO"},    {"Letra", "LETRA"},        {"Texto", "TEXTO"},
        {"Orig.", "ORIGMOV"},    {"Cód.", "COD"},           {"Usuario", "USUARIO"},
        {"Fec.Alta", "FECALTA"}, {"Usr.Modif.", "USRMODI"}, {"Fec.Modif.", "FECMODI"}};
    for (const auto &[caption, campo] : columnas)
        m_tabla->AgregoColumna({.DataField = QString::fromLatin1(campo),
                                .Caption = QString::fromUtf8(caption),
                                .Width = qstrcmp(campo, "TEXTO") == 0 ? 3600 : 1000});
    columnasRenglon(*m_tablaMas, 24);
    auto *rango = new QHBoxLayout;
    const auto par = [&](const char *caption, QWidget *campo) {
        auto *r = new QLabel(QString::fromUtf8(caption), pagina);
        r->setBuddy(campo);
        rango->addWidget(r);
        rango->addWidget(campo);
    };
    par("D&esde", m_desde);
    par("&Hasta", m_hasta);
    rango->addStretch();
    rango->addWidget(m_cancelar);
    auto *v = new QVBoxLayout(pagina);
    v->addLayout(rango);
    v->addWidget(m_tabla, 3);
    v->addWidget(m_tablaMas, 2);
    m_tabs->addTab(pagina, QStringLiteral("&Movimientos"));
}

void FRMMovimientos::armoPestanaMovimiento()
{
    auto *pagina = new QWidget(m_tabs);
    m_panel1 = new QWidget(pagina);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    // The header's key in one row, the lookup and "Continuar" beside it.
    using Campos::Tipo;
    const auto clave = [](const char *nombre, const char *etiqueta, Tipo tipo, int largo = 0) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .largo = largo,
                             .alLado = true};
    };
    m_cabecera = std::make_unique<Campos::Tabla>(
        m_panel1, std::vector<Campos::Campo>{clave("TXTFecha", "&Fecha", Tipo::Fecha),
                                             clave("COMCodigo", "Códi&go", Tipo::Combo),
                                             clave("TXTCasa", "Ca&sa", Tipo::Texto, 4),
                                             clave("TXTNumero", "&Número", Tipo::Texto, 8),
                                             clave("TXTLetra", "&Letra", Tipo::Texto, 1),
                                             clave("CMDLupaC", "....", Tipo::Boton),
                                             clave("CMDContinuar", "&Continuar", Tipo::Boton)});
    m_panel1->setLayout(m_cabecera->Disposicion());
    // The pointers are looked up by the names given in the vector above, so an entry renamed there
    // has to be renamed here too.
    m_fecha = m_cabecera->Control<EditFecha>(QStringLiteral("TXTFecha"));
    m_codigo = m_cabecera->Control<ComboMultiColumna>(QStringLiteral("COMCodigo"));
    m_casa = m_cabecera->Control<QLineEdit>(QStringLiteral("TXTCasa"));
    m_numero = m_cabecera->Control<QLineEdit>(QStringLiteral("TXTNumero"));
    m_letra = m_cabecera->Control<QLineEdit>(QStringLiteral("TXTLetra"));
    // One of eight capital letters, or nothing while the field is being filled. A validator
    // restrains typing but not setText, so a stored movement with another letter is still shown as
    // it is.
    m_letra->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[ABCEFRXM]?")), m_letra));
    m_lupa = m_cabecera->Control<QPushButton>(QStringLiteral("CMDLupaC"));
    m_lupa->setToolTip(QStringLiteral("Ver Movimientos"));
    m_continuar = m_cabecera->Control<QPushButton>(QStringLiteral("CMDContinuar"));

    // The lines panel stays by hand: its grid and its totals (labels) are not a record's fields.
    m_panel2 = new QWidget(pagina);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    columnasRenglon(*m_tablaI, 29);
    m_tablaI->setParent(m_panel2);
    m_codTex = campoCombo(m_panel2, "COMCodTex");
    m_texto = campoTexto(m_panel2, "TXTTexto", 50);
    // Debits and credits on the lines panel, (2) and (3) their copies on the line tab.
    m_debCred.at(0) = rotuloMov(m_panel2, "LBLDebCred");
    m_debCred.at(1) = rotuloMov(m_panel2, "LBLDebCred");
    // Positions 1 and 2 hold the local and foreign balance here, and 4 and 5 repeat them on the
    // line tab. muestroSaldos and LimpiaCampos rely on these numbers.
    m_saldos.at(1) = rotuloMov(m_panel2, "LBLSaldo");
    m_saldos.at(2) = rotuloMov(m_panel2, "LBLSaldo");
    ArmoBotonesCabeza(m_panel2);
    auto *g = new QGridLayout(m_panel2);
    g->addWidget(m_tablaI, 0, 0, 1, 6);
    auto *rt = new QLabel(QStringLiteral("&Texto"), m_panel2);
    rt->setBuddy(m_codTex);
    g->addWidget(rt, 1, 0);
    g->addWidget(m_codTex, 1, 1);
    g->addWidget(m_texto, 1, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Débitos y Créditos"), m_panel2), 2, 0);
    g->addWidget(m_debCred.at(0), 2, 1);
    g->addWidget(m_debCred.at(1), 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Saldo del Movimiento"), m_panel2), 3, 0);
    g->addWidget(m_saldos.at(1), 3, 1);
    g->addWidget(m_saldos.at(2), 3, 2);
    g->addWidget(m_rAcepta, 3, 4);
    g->addWidget(m_rCancel, 3, 5);
    g->setRowStretch(0, 1);

    auto *v = new QVBoxLayout(pagina);
    v->addWidget(m_panel1);
    v->addWidget(m_panel2, 1);
    m_tabs->addTab(pagina, QStringLiteral("&Detalles"));
}

// Builds the line's fields and leaves them disabled: the line number and its button come first,
// and ContinuarRenglon opens the rest once the number is accepted. The voucher, origin and value
// fields sit in group boxes so that habilitoPorCuenta can open or shut a whole group by the type
// of account.
void FRMMovimientos::armoPestanaRenglon()
{
    m_panel3 = new QWidget(m_tabs);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    QWidget *p = m_panel3;
    m_rng = campoTexto(p, "TXTWRng", 4);
    m_wCont = Boton(p, "CMDWCont", "&Continuar");
    m_cta = campoTexto(p, "TXTWCta", 12);
    for (std::size_t i = 0; i < m_nombres.size(); ++i)
        m_nombres.at(i) = rotuloMov(p, "LBLTexto");
    m_ccosto = campoTexto(p, "TXTWCCosto", 12);
    m_anegoc = campoTexto(p, "TXTWANegoc", 12);
    m_dh = new ListaOpciones(p);
    m_dh->setObjectName(QStringLiteral("OPTDH"));
    m_dh->AddItem(QStringLiteral("Débito"));
    m_dh->AddItem(QStringLiteral("Crédito"));
    m_local = new EditMoneda(p);
    m_local->setObjectName(QStringLiteral("TXTWLocal"));
    m_cotiz = new EditNumero(p);
    m_cotiz->setObjectName(QStringLiteral("TXTWCotiz"));
    m_cotiz->setFmtDecDigits(4);
    m_extr = new EditMoneda(p);
    m_extr->setObjectName(QStringLiteral("TXTWExtr"));
    m_comprobante = new QGroupBox(QStringLiteral("Comprobante"), p);
    m_comprobante->setObjectName(QStringLiteral("FRMW3"));
    m_codComp = campoCombo(m_comprobante, "COMCodComp");
    // A hidden copy of the voucher code. datosRenglon takes the code from here and not from the
    // combo, so whatever changes the combo has to keep this field in step; the handler in conecto
    // does it on a change of index.
    m_codCompEspejo = campoTexto(m_comprobante, "TXTCodComp", 2);
    m_codCompEspejo->setVisible(false);
    m_sucComp = campoTexto(m_comprobante, "TXTWSucComp", 4);
    m_nroComp = campoTexto(m_comprobante, "TXTWNroComp", 8);
    m_origen = new QGroupBox(QStringLiteral("Orígen/Destino"), p);
    m_origen->setObjectName(QStringLiteral("FRMW4"));
    // Read-only because the letter is not typed: each mouse press steps it through blank, "C" and
    // "P" in eventFilter.
    m_cca = campoTexto(m_origen, "TXTWCCA", 1);
    m_cca->setReadOnly(true);
    m_nca = campoTexto(m_origen, "TXTWNCA", 7);
    m_dca = campoTexto(m_origen, "TXTWDCA", 20);
    m_valores = new QGroupBox(QStringLiteral("Valores/Tarjetas"), p);
    m_valores->setObjectName(QStringLiteral("FRMW5"));
    // One field for two data: the number of instalments when the account is of type "T", the
    // clearing for other accounts. muestroRenglon picks the column to show by that type.
    m_clcu = campoTexto(m_valores, "TXTWCLCU", 2);
    m_fvto = campoFecha(m_valores, "TXTWFVto");
    m_talon = campoTexto(m_valores, "TXTWTalon", 12);
    m_autor = campoTexto(m_valores, "TXTWAutor", 6);
    m_banco = campoCombo(m_valores, "COMWBco");
    m_tarjeta = campoTexto(m_valores, "TXTTarjeta", 16);
    m_cuit = campoTexto(m_valores, "TXTCuit", 13);
    m_emision = campoFecha(m_valores, "TXTWFecEmision");
    m_concepto = campoTexto(p, "TXTWConcepto", 30);
    m_orden = campoTexto(p, "TXTWOrden", 50);
    m_efe = campoCombo(p, "COMIEEFE");
    m_wAcepta = Boton(p, "CMDWAcepta", "&Aceptar");
    m_wCancela = Boton(p, "CMDWCancela", "&Cancelar");
    m_wCancela->setProperty("Tag", QStringLiteral("EXIT"));
    m_selVal = Boton(p, "CMDWSelVal", "&Sel. Valores");
    m_selVal->setToolTip(QStringLiteral("Selección de Valores para Depositar"));
    m_lblFecha = rotuloMov(p, "LBLFecha");
    m_lblAsiento = rotuloMov(p, "LBLAsiento");
    m_saldos.at(4) = rotuloMov(p, "LBLSaldo");
    m_saldos.at(5) = rotuloMov(p, "LBLSaldo");
    m_debCred.at(2) = rotuloMov(p, "LBLDebCred");
    m_debCred.at(3) = rotuloMov(p, "LBLDebCred");

    // Puts a label and its field in neighbouring cells. The label takes the field's own parent, so
    // it lands in the same group box and is greyed with it, and the buddy makes the label's Alt
    // key lead to the field.
    const auto fila = [](QGridLayout *g, int f, int c, const QString &caption, QWidget *campo,
                         int ancho = 1) {
        auto *r = new QLabel(caption, campo->parentWidget());
        r->setBuddy(campo);
        g->addWidget(r, f, c);
        g->addWidget(campo, f, c + 1, 1, ancho);
    };
    auto *gc = new QGridLayout(m_comprobante);
    fila(gc, 0, 0, QStringLiteral("Códi&go"), m_codComp);
    gc->addWidget(m_sucComp, 0, 2);
    fila(gc, 0, 3, QStringLiteral("&Número"), m_nroComp);
    auto *go = new QGridLayout(m_origen);
    fila(go, 0, 0, QStringLiteral("C&ta. Asociada"), m_cca);
    go->addWidget(m_nca, 0, 2);
    fila(go, 1, 0, QStringLiteral("&Orígen/Destino"), m_dca, 2);
    auto *gv = new QGridLayout(m_valores);
    fila(gv, 0, 0, QStringLiteral("Cl&earing/Cuotas"), m_clcu);
    fila(gv, 0, 2, QStringLiteral("&Venc./Present."), m_fvto);
    fila(gv, 1, 0, QStringLiteral("&Talón/Cupón"), m_talon);
    fila(gv, 1, 2, QStringLiteral("Au&torización"), m_autor);
    fila(gv, 2, 0, QStringLiteral("&Banco/Tarjeta"), m_banco, 3);
    fila(gv, 3, 0, QStringLiteral("&N° Tarj./Firm."), m_tarjeta);
    // The country's caption of the tax identifier.
    fila(gv, 3, 2,
         (EtiquetaIdTributaria.trimmed().isEmpty() ? QStringLiteral("CUIT")
                                                   : EtiquetaIdTributaria.trimmed()) +
             QStringLiteral(" &Firm."),
         m_cuit);
    fila(gv, 4, 0, QStringLiteral("&F.Emisión"), m_emision);

    // The line's fields scroll on a short screen; its buttons stay in view below them.
    auto *campos = new QWidget(p);
    auto *g = new QGridLayout(campos);
    auto *cabeza = new QHBoxLayout;
    cabeza->addWidget(m_lblFecha);
    cabeza->addWidget(m_lblAsiento, 1);
    for (QLabel *l : {m_debCred.at(2), m_debCred.at(3), m_saldos.at(4), m_saldos.at(5)}) {
        l->setAlignment(Qt::AlignRight);
        cabeza->addWidget(l, 1);
    }
    g->addLayout(cabeza, 0, 0, 1, 5);
    fila(g, 1, 0, QStringLiteral("&Nº Renglón"), m_rng);
    g->addWidget(m_wCont, 1, 2);
    fila(g, 2, 0, QStringLiteral("Nº C&uenta"), m_cta);
    g->addWidget(m_nombres.at(0), 2, 2, 1, 3);
    fila(g, 3, 0, QStringLiteral("C. C&osto"), m_ccosto);
    g->addWidget(m_nombres.at(1), 3, 2, 1, 3);
    fila(g, 4, 0, QStringLiteral("A. &Negocio"), m_anegoc);
    g->addWidget(m_nombres.at(2), 4, 2, 1, 3);
    fila(g, 5, 0, QStringLiteral("&Tipo"), m_dh);
    fila(g, 6, 0, QStringLiteral("Importe M.&Local"), m_local);
    fila(g, 6, 2, QStringLiteral("Coti&zación"), m_cotiz);
    fila(g, 7, 0, QStringLiteral("&Importe M.Extr."), m_extr);
    g->addWidget(m_comprobante, 8, 0, 1, 5);
    g->addWidget(m_origen, 9, 0, 1, 5);
    g->addWidget(m_valores, 10, 0, 1, 5);
    fila(g, 11, 0, QStringLiteral("Co&ncepto"), m_concepto, 3);
    fila(g, 12, 0, QStringLiteral("Orden C&heque"), m_orden, 3);
    fila(g, 13, 0, QStringLiteral("Cód.E.&F.E."), m_efe, 2);
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_selVal);
    botones->addStretch();
    botones->addWidget(m_wAcepta);
    botones->addWidget(m_wCancela);
    g->setRowStretch(14, 1);
    auto *pagina = new QVBoxLayout(p);
    pagina->addWidget(Campos::Desplazable(campos), 1);
    pagina->addLayout(botones);
    m_tabs->addTab(m_panel3, QStringLiteral("&Renglón"));
    // Has to come before the loop below, because LimpiaCampos enables the cost centre and the
    // business area, which must start disabled like the others.
    LimpiaCampos();
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_cta, m_ccosto, m_anegoc, m_dh, m_local, m_cotiz, m_extr, m_comprobante, m_origen,
             m_valores, m_concepto, m_orden, m_efe, m_wAcepta, m_wCancela})
        w->setEnabled(false);
}

// Wires the window once its controls hold their starting values. Two guards recur in the handlers
// for leaving a field: m_wCancela having the focus means the user is giving up the line, so a
// check must not pull the focus back; m_cargando means the code itself is filling the fields, and
// checks wait until it has finished.
void FRMMovimientos::conecto()
{
    // A heading of the lines grid orders them by its field, descending after Ctrl in the grid.
    QHeaderView *titulos = m_tablaI->Vista()->horizontalHeader();
    titulos->setSectionsClickable(true);
    connect(titulos, &QHeaderView::sectionClicked, this, [this](int columna) {
        const QString campo = m_tablaI->Columna(columna).DataField;
        // The global is read and emptied before the test on the field, so that a "DESC" left by a
        // click on a column without a field does not turn the next heading's order round.
        const bool descendente = ModoOperacion == QLatin1String("DESC");
        ModoOperacion.clear();
        if (campo.isEmpty())
            return;
        m_estadoTablaI.orden = QStringLiteral(" ORDER BY ") +
                               RutinasGrilla::NombreCalificado(m_estadoTablaI.select, campo) +
                               (descendente ? QStringLiteral(" DESC") : QString());
        HabilitaGrillaIN();
    });
    ConectoLista();
    connect(m_tablaI, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            menuRenglones();
    });
    // On a row with a line the double click changes it; on an empty grid, where RNG comes back
    // empty, it starts a new one.
    connect(m_tablaI->Vista(), &QTableView::doubleClicked, this, [this] {
        ProcesarRenglon(FilasGrilla::CampoActual(*m_tablaI, QStringLiteral("RNG")).isEmpty()
                            ? QStringLiteral("N")
                            : QStringLiteral("M"));
    });
    // An object tested in eventFilter has to be in this list or in camposQueRecuerdan, or its
    // branch there never runs. Some fields, such as m_fvto, are in both; Qt keeps a filter
    // installed twice as one, so their events arrive once.
    for (QObject *o : std::initializer_list<QObject *>{
             m_tabla->Vista(), m_tablaI->Vista(), m_numero, m_fecha, m_codComp, m_rng, m_local,
             m_extr, m_cotiz, m_fvto, m_emision, m_cca, m_clcu, m_sucComp, m_nroComp})
        o->installEventFilter(this);
    for (QLineEdit *campo : camposQueRecuerdan())
        campo->installEventFilter(this);
    // Leaving either end of the range opens the list again, and the upper end then hands the focus
    // to the grid. On the way to Cancelar nothing is read.
    for (EditFecha *f : {m_desde, m_hasta})
        RutinasGenerales::AlDejarCampo(*f, [this, f] {
            if (m_cancelar->hasFocus())
                return;
            HabilitaGrilla();
            if (f == m_hasta)
                RutinasGenerales::DoyFoco(m_tabla->Vista());
        });
    for (EditFecha *f : {m_desde, m_hasta, m_fecha, m_fvto, m_emision})
        AlClicDerecho(
            f, [this, f](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalendario(this, *f); });
    for (EditNumero *n : {m_local, m_extr, m_cotiz})
        AlClicDerecho(n, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    RutinasGenerales::AlDejarCampo(*m_fecha, [this] { dejoFecha(); });
    RutinasGenerales::AlDejarCampo(*m_casa, [this] {
        // The house has four digits in the key: "12" becomes "0012". A blank one is left blank
        // rather than turned into "0000".
        if (!m_casa->text().trimmed().isEmpty())
            m_casa->setText(m_casa->text().trimmed().rightJustified(4, QLatin1Char('0')));
    });
    connect(m_continuar, &QPushButton::clicked, this, &FRMMovimientos::Continuar);
    connect(m_lupa, &QPushButton::clicked, this, [this] {
        // The lookup answers through globals: Encontrado says whether a movement was picked,
        // FechaDesdeParametro brings the date, and texts 0 to 3 bring code, house, number and
        // letter. They are read at once, before another window can reuse them.
        RutinasPemrin::ConsultoMovimientosDesde(m_lupa, *m_fecha, QStringLiteral("MOV"));
        if (Encontrado) {
            m_fecha->setValor(FechaDesdeParametro);
            m_codigo->setValor(RutinasGenerales::ParametrosTexto[0].trimmed());
            m_casa->setText(RutinasGenerales::ParametrosTexto[1].trimmed());
            m_numero->setText(RutinasGenerales::ParametrosTexto[2].trimmed());
            m_letra->setText(RutinasGenerales::ParametrosTexto[3].trimmed());
        }
        RutinasGenerales::DoyFoco(m_fecha);
    });
    connect(m_rAcepta, &QPushButton::clicked, this, &FRMMovimientos::Aceptar);
    connect(m_rCancel, &QPushButton::clicked, this, &FRMMovimientos::CancelarMovimiento);
    // activated is sent for a choice by the user and not for setValor, so loading a movement's
    // code through muestroTexto does not overwrite the text stored with it.
    connect(m_codTex, &QComboBox::activated, this, [this](int indice) {
        // The entry as loaded, "code;text": what the combo shows joins its columns otherwise.
        const QString t = m_codTex->List(indice);
        // From "001;Varios" this keeps "Varios". Without a semicolon indexOf gives -1, mid starts
        // at 0 and the whole entry is taken.
        m_texto->setText(t.mid(t.indexOf(QLatin1Char(';')) + 1).trimmed());
    });
    // Back on the list or the movement, the line tab is shut again, so the way into it remains
    // ProcesarRenglon.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pestana) {
        ListaYDetalle::CambioPestania(detalle(), pestana, m_modo, m_estadoTabla);
        if (pestana == 0 || pestana == 1)
            m_tabs->setTabEnabled(2, false);
    });

    // The line tab.
    connect(m_wCont, &QPushButton::clicked, this, &FRMMovimientos::ContinuarRenglon);
    connect(m_wAcepta, &QPushButton::clicked, this, &FRMMovimientos::AceptarRenglon);
    connect(m_wCancela, &QPushButton::clicked, this, &FRMMovimientos::CancelarRenglon);
    connect(m_selVal, &QPushButton::clicked, this, &FRMMovimientos::SeleccionValores);
    RutinasGenerales::AlDejarCampo(*m_rng, [this] {
        if (!m_rng->text().trimmed().isEmpty())
            m_rng->setText(RenglonFondos::CompletoRenglon(m_rng->text()));
    });
    RutinasGenerales::AlDejarCampo(*m_cta, [this] {
        if (!m_wCancela->hasFocus())
            DejoCuenta();
    });
    // One handler for both fields; the label is 1 for the cost centre and 2 for the business area.
    // The check needs an account already read in m_cuenta, so without one it does nothing. The
    // code is put back in the field after the read, because LeoCCosto and LeoANegoc receive it as
    // a variable, and a failed check returns the focus to the field.
    for (QLineEdit *campo : {m_ccosto, m_anegoc})
        RutinasGenerales::AlDejarCampo(*campo, [this, campo] {
            if (m_cargando || m_wCancela->hasFocus() || m_cuenta.NroCuenta().isEmpty())
                return;
            QString codigo = campo->text();
            QString nombre;
            QLabel *etiqueta = m_nombres.at(campo == m_ccosto ? 1 : 2);
            if (codigo.trimmed().isEmpty()) {
                etiqueta->clear();
                return;
            }
            const bool bien = campo == m_ccosto
                                  ? RenglonFondos::LeoCCosto(m_cuenta, codigo, nombre)
                                  : RenglonFondos::LeoANegoc(m_cuenta, codigo, nombre);
            campo->setText(codigo);
            etiqueta->setText(nombre);
            if (!bien)
                RutinasGenerales::DoyFoco(campo);
        });
    connect(m_codComp, &QComboBox::currentIndexChanged, this,
            [this] { m_codCompEspejo->setText(m_codComp->Valor().trimmed()); });
    RutinasGenerales::AlDejarCampo(*m_nroComp, [this] {
        if (!m_wCancela->hasFocus())
            DejoNumeroValor();
    });
    RutinasGenerales::AlDejarCampo(*m_sucComp, [this] {
        if (!m_sucComp->text().trimmed().isEmpty())
            m_sucComp->setText(m_sucComp->text().trimmed().rightJustified(4, QLatin1Char('0')));
    });
    RutinasGenerales::AlDejarCampo(*m_talon, [this] {
        if (!m_talon->text().trimmed().isEmpty())
            m_talon->setText(m_talon->text().trimmed().rightJustified(12, QLatin1Char('0')));
    });
    RutinasGenerales::AlDejarCampo(*m_clcu, [this] {
        // Debits alone are padded, "5" to "05". On a credit the field stays as typed.
        if (dh() == QLatin1String("D") && !m_clcu->text().trimmed().isEmpty())
            m_clcu->setText(m_clcu->text().trimmed().rightJustified(2, QLatin1Char('0')));
    });
    connect(m_dh, &ListaOpciones::Cambio, this, &FRMMovimientos::calculoSelVal);
    // Checks the associated account against the class letter in m_cca. The name goes to the
    // origin/destination field if that is blank, cut to the 20 characters the field holds, so a
    // text the user wrote there is kept.
    RutinasGenerales::AlDejarCampo(*m_nca, [this] {
        QString nombre;
        if (m_cargando || m_wCancela->hasFocus() || m_nca->text().trimmed().isEmpty() ||
            !RutinasPemrin::ValidoClienteProveedor(m_cca->text(), m_nca->text(), nombre))
            return;
        if (m_dca->text().trimmed().isEmpty())
            m_dca->setText(nombre.left(20));
    });
    // Fills the amount that is still zero from the other one. For an account in "L", 1000 local at
    // a rate of 250 gives 4.00 foreign; for other accounts 4 foreign gives 1000 local. An amount
    // already present is not touched, and a zero rate stops here, before the division.
    RutinasGenerales::AlDejarCampo(*m_cotiz, [this] {
        const double cotizacion = m_cotiz->Valor();
        if (cotizacion == 0 || m_cuenta.NroCuenta().isEmpty())
            return;
        if (m_cuenta.CODMONEDA().trimmed() == QLatin1String("L")) {
            if (m_extr->Valor() == 0)
                m_extr->setValor(
                    RutinasGenerales::RedondeoDecimales(m_local->Valor() / cotizacion, 2));
        } else if (m_local->Valor() == 0) {
            m_local->setValor(RutinasGenerales::RedondeoDecimales(m_extr->Valor() * cotizacion,
                                                                  DatosGenerales.DecimalImporte));
        }
    });
    for (EditFecha *f : {m_fvto, m_emision})
        RutinasGenerales::AlDejarCampo(*f, [f] { RutinasPemrin::ValidoFechaMascara(*f); });
    AlClicDerecho(m_cta, [this](Qt::KeyboardModifiers teclas) {
        // With Shift, Ctrl or Alt held the same click opens the accounts window instead of the
        // lookup.
        if (teclas & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
            FRMCtaFondos::AbroNueva(*this, m_cta);
            return;
        }
        if (RutinasPemrin::ConsultoCuentasFondos(m_cta) && !RespuestaConsulta.isEmpty())
            m_cta->setText(RespuestaConsulta.trimmed());
    });
    ConsultasTablas::ConConsultaContable(m_ccosto, QStringLiteral("CC"));
    ConsultasTablas::ConConsultaContable(m_anegoc, QStringLiteral("AN"));
    AlClicDerecho(m_nca, [this](Qt::KeyboardModifiers) {
        const QString clase = m_cca->text().trimmed();
        if (clase != QLatin1String("C") && clase != QLatin1String("P"))
            return;
        CodigoConsulta = clase;
        SubtipoConsulta.clear();
        m_nca->setEnabled(false);
        const bool abierta = Ventanas::AbroDialogo(this, QStringLiteral("FRMConsulta"));
        m_nca->setEnabled(true);
        RutinasGenerales::DoyFoco(m_nca);
        // CodigoConsulta goes in as the class letter and comes back as the chosen code. If the
        // dialog could not be opened it may still hold "C" or "P", so the answer then counts as
        // empty. Both globals are emptied before the next use.
        const QString codigo = abierta ? CodigoConsulta.trimmed() : QString();
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
        if (!codigo.isEmpty())
            m_nca->setText(codigo);
    });
    AlClicDerecho(m_orden, [this](Qt::KeyboardModifiers) {
        CodigoConsulta.clear();
        const bool abierta = Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaProveedores"));
        RutinasGenerales::DoyFoco(m_orden);
        const QString proveedor = abierta ? CodigoConsulta.trimmed() : QString();
        CodigoConsulta.clear();
        if (proveedor.isEmpty())
            return;
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordsetGestion(
                rst, QStringLiteral("SELECT ORDENCHEQ FROM PROVEEDO WHERE NUMERO = ?"),
                {proveedor}) &&
            !rst.Eof())
            m_orden->setText(rst.Texto(QStringLiteral("ORDENCHEQ")).trimmed());
    });
    // Picks an existing value for accounts of type "V" or "T". m_cargando stays set while the
    // window is open, since the focus moves and the field is disabled meanwhile, which would
    // otherwise start DejoNumeroValor on a half-entered number.
    for (QLineEdit *campo : {m_sucComp, m_nroComp})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            const QString tipo = m_cuenta.TIPOCUENTA().trimmed();
            if (tipo != QLatin1String("V") && tipo != QLatin1String("T"))
                return;
            m_cargando = true;
            FRMConsValor::Pedido pedido;
            pedido.estados = ValorSentido == QLatin1String("E") ? QStringLiteral("'C','D','E'")
                                                                : QStringLiteral("'C','z','z'");
            pedido.tipos = QStringLiteral("'") + ValorClase + QStringLiteral("','z','z'");
            pedido.desde = DatosGenerales.PeriodoFondos.IngresoDesde;
            pedido.hasta = QDate(2050, 12, 31);
            RutinasGenerales::DoyFoco(campo);
            campo->setEnabled(false);
            const auto elegido = FRMConsValor::Elijo(this, pedido);
            campo->setEnabled(true);
            RutinasGenerales::DoyFoco(campo);
            // Has to be reset before the call to DejoNumeroValor below, which returns at once
            // while it is set.
            m_cargando = false;
            if (!elegido || elegido->isEmpty())
                return;
            if (campo == m_sucComp)
                m_sucComp->setText(elegido->constFirst().sucursal.trimmed());
            m_nroComp->setText(elegido->constFirst().numero.trimmed());
            DejoNumeroValor();
        });
}

// Positions count from 1 here, while the direct calls to mid count from 0: barrada(12) looks at
// mid(11, 1), not at the character that opens the rate. A string too short gives an empty text,
// which counts as not barred.
bool FRMMovimientos::barrada(int posicion) const
{
    return m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S");
}

// Either the code or the number is enough to count as a row. On an empty list both come back
// empty, and the operations that need a movement stop on that.
bool FRMMovimientos::hayFila() const
{
    return !FilasGrilla::CampoActual(*m_tabla, QStringLiteral("CODIGO")).isEmpty() ||
           !FilasGrilla::CampoActual(*m_tabla, QStringLiteral("NUMERO")).isEmpty();
}

// The key of the movement on screen. The line methods and the totals use it, so the header
// controls have to show the right movement before any of them is called.
MovimientoFondos::Clave FRMMovimientos::claveCabecera() const
{
    return {m_fecha->Valor(), m_codigo->Valor().trimmed(), m_casa->text().trimmed(),
            m_numero->text().trimmed(), m_letra->text().trimmed()};
}

// The key of the list's current row, read from the grid and not from the header controls, which
// may be showing something else. Without a model or a valid row it returns an empty key with an
// invalid date. The date comes from the model to keep it a QDate instead of a text.
MovimientoFondos::Clave FRMMovimientos::claveFila() const
{
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    MovimientoFondos::Clave c;
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return c;
    c.fecha = m->Valor(fila, QStringLiteral("FECHA")).toDate();
    c.codigo = FilasGrilla::CampoActual(*m_tabla, QStringLiteral("CODIGO"));
    c.casa = FilasGrilla::CampoActual(*m_tabla, QStringLiteral("CASA"));
    c.numero = FilasGrilla::CampoActual(*m_tabla, QStringLiteral("NUMERO"));
    c.letra = FilasGrilla::CampoActual(*m_tabla, QStringLiteral("LETRA"));
    return c;
}

// Reloads the list for the dates on screen. An inverted range leaves the list as it was. A missing
// or invalid date becomes 1900-01-01 or 2099-12-31, so the condition has both its bounds.
void FRMMovimientos::HabilitaGrilla()
{
    const QDate desde = m_desde->Valor();
    const QDate hasta = m_hasta->Valor();
    if (desde.isValid() && hasta.isValid() && desde > hasta)
        return;
    m_estadoTabla.where = QStringLiteral(" WHERE FECHA BETWEEN ? AND ?");
    m_estadoTabla.valoresWhere = {desde.isValid() ? desde : QDate(1900, 1, 1),
                                  hasta.isValid() ? hasta : QDate(2099, 12, 31)};
    const QString usuario = PerfilUsuario.left(8).trimmed();
    // Under "KEMA" a user sees the movements under his own name, unless he is "SUPER" or has level
    // 8 or more. The value is appended after the two dates because the placeholders are filled in
    // order.
    if (DatosGenerales.NMOD == QLatin1String("KEMA") && usuario != QLatin1String("SUPER") &&
        PerfilUsuario.mid(8, 1) < u"8") {
        m_estadoTabla.where += QStringLiteral(" AND USUARIO = ?");
        m_estadoTabla.valoresWhere << usuario;
    }
    RutinasGrilla::AbroGrilla(*this, m_estadoTabla);
    cambioFila();
}

// Opens a line grid on one movement. ValoresClave has to give the values in the order of the
// placeholders: date, code, house, number, letter. An empty key is a normal argument: it matches
// no movement and so empties the grid.
void FRMMovimientos::abroRenglones(EstadoGrilla &estado, const MovimientoFondos::Clave &clave)
{
    estado.where = QStringLiteral(" WHERE MOVFDOSI.FECHA = ? AND MOVFDOSI.CODIGO = ? AND "
                                  "MOVFDOSI.CASA = ? AND MOVFDOSI.NUMERO = ? AND "
                                  "MOVFDOSI.LETRA = ?");
    estado.valoresWhere = MovimientoFondos::ValoresClave(clave);
    // The timing display is switched off for this secondary grid and then given back its former
    // value, which exchange returned.
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(*this, estado);
    MostrarTiempoGrillas = tiempo;
}

void FRMMovimientos::HabilitaGrillaIN()
{
    abroRenglones(m_estadoTablaI, claveCabecera());
}

// Brings the header, the text and both line grids to the list's current row. While an operation is
// under way it does nothing, since it would overwrite the key being typed; callers that end an
// operation must empty m_modo first.
void FRMMovimientos::cambioFila()
{
    if (!m_modo.isEmpty())
        return;
    m_estadoTablaI.orden = kOrdenRenglones;
    const MovimientoFondos::Clave clave = claveFila();
    abroRenglones(m_estadoTablaMas, clave);
    // With no row the key is empty: both line grids are emptied and the totals go to zero. The
    // header controls keep what they had.
    if (!hayFila()) {
        abroRenglones(m_estadoTablaI, clave);
        m_totales = {};
        muestroSaldos();
        return;
    }
    // The header controls are set before the two calls at the end, which build their key from
    // these controls and not from the row.
    m_fecha->setValor(clave.fecha);
    m_codigo->setValor(clave.codigo);
    m_casa->setText(clave.casa);
    m_numero->setText(clave.numero);
    m_letra->setText(clave.letra);
    m_texto->setText(FilasGrilla::CampoActual(*m_tabla, QStringLiteral("TEXTO")));
    m_codTex->setValor(
        FilasGrilla::CampoActual(*m_tabla, QStringLiteral("COD")).leftJustified(3, u' '));
    HabilitaGrillaIN();
    RecalculoSaldos();
}

// Writes the totals on the lines panel and copies them to the line tab, so both show the same
// figures. Local amounts use the configured decimals and the foreign balance uses two.
void FRMMovimientos::muestroSaldos()
{
    const int d = DatosGenerales.DecimalImporte;
    m_saldos.at(1)->setText(textoImporte(d, m_totales.saldoML));
    m_saldos.at(2)->setText(textoImporte(2, m_totales.saldoME));
    m_saldos.at(4)->setText(m_saldos.at(1)->text());
    m_saldos.at(5)->setText(m_saldos.at(2)->text());
    m_debCred.at(0)->setText(textoImporte(d, m_totales.debitos));
    m_debCred.at(2)->setText(m_debCred.at(0)->text());
    m_debCred.at(1)->setText(textoImporte(d, m_totales.creditos));
    m_debCred.at(3)->setText(m_debCred.at(1)->text());
}

// Adjusts the totals in memory without reading the lines again. Changing a debit of 100 to 150
// takes two calls: ProcesarRenglon subtracts the 100 when the line is opened and AceptarRenglon
// adds the 150 once it is stored, so debits rise by 50. While the line is open the balance shown
// is the one without it.
void FRMMovimientos::ActualizoSaldos(bool resta, const QString &dh, double local, double extranjero)
{
    if (!m_modoRenglon.isEmpty() && m_modoRenglon != QLatin1String("N") &&
        m_modoRenglon != QLatin1String("M"))
        return;
    m_totales.Sumo(resta, dh, local, extranjero);
    muestroSaldos();
}

// Reads the lines and the totals again from the tables. It is the way back after a line is
// cancelled or lines were written in bulk, when the figures in memory no longer match.
void FRMMovimientos::RecalculoSaldos()
{
    HabilitaGrillaIN();
    m_totales = MovimientoFondos::TotalesDe(claveCabecera());
    muestroSaldos();
}

// Starts an operation from the menu, a key or a double click. "E", "8" and "11" delete, delete
// several and annul, and are finished here. "7", "9" and "10" renumber, copy and reverse: they
// need a new key, so they open the header and end in Continuar. "N" and "M" go on to the lines. An
// empty mode does nothing, and without a row "N" is the one mode accepted.
void FRMMovimientos::Procesar(const QString &modo)
{
    if (modo.isEmpty())
        return;
    if (modo != QLatin1String("N") && !hayFila())
        return;
    const MovimientoFondos::Clave fila = claveFila();
    const QDate hoy = QDate::currentDate();
    // The operations on whole movements check the movement and the user's bars themselves, in
    // the order each asks.
    if (modo == QLatin1String("E") || modo == QLatin1String("8") || modo == QLatin1String("11")) {
        // Set while the rows are walked below, so that a cambioFila during the walk returns
        // without loading each movement. It is emptied again before the cambioFila at the end,
        // which has to work.
        m_modo = modo;
        if (modo == QLatin1String("8")) {
            // The keys are collected before anything is deleted, because row numbers stop pointing
            // to the same movements once rows go. The selection order is kept. The function passed
            // along finds a movement again by its key and makes its row the current one.
            std::vector<MovimientoFondos::Clave> claves;
            for (const int f : m_tabla->FilasEnOrdenDeSeleccion()) {
                m_tabla->VoyAFila(f);
                claves.push_back(claveFila());
            }
            OperacionesMovimientos::EliminarVarios(
                claves, m_bloqueos, [this](const MovimientoFondos::Clave &c) {
                    for (int f = 0; f < m_tabla->CantidadFilas(); ++f) {
                        m_tabla->VoyAFila(f);
                        if (OperacionesMovimientos::MismaClave(claveFila(), c))
                            return;
                    }
                });
        } else if (modo == QLatin1String("E")) {
            OperacionesMovimientos::Eliminar(fila, m_bloqueos);
        } else {
            OperacionesMovimientos::Anular(claveCabecera(), m_bloqueos, hoy);
        }
        m_modo.clear();
        RutinasGrilla::RefrescoGrilla(m_estadoTabla);
        m_totales = {};
        cambioFila();
        RutinasGenerales::DoyFoco(m_tabla->Vista());
        return;
    }
    if (modo == QLatin1String("7") || modo == QLatin1String("9") || modo == QLatin1String("10")) {
        const bool puedo = modo == QLatin1String("7")
                               ? OperacionesMovimientos::PuedoRenumerar(fila, m_bloqueos)
                               : OperacionesMovimientos::PuedoCopiar(fila, m_bloqueos,
                                                                     modo == QLatin1String("10"));
        if (!puedo)
            return;
        m_modo = modo;
        // The source is kept apart because the header controls, which still show it, are about to
        // be overwritten with the new key. continuarOperacion needs both.
        m_origenOperacion = fila;
        m_numeroPropuesto.clear();
        m_informa->setText(modo == QLatin1String("7")   ? QStringLiteral("RENUMERAR")
                           : modo == QLatin1String("9") ? QStringLiteral("COPIAR")
                                                        : QStringLiteral("REVERTIR"));
        m_tabs->setCurrentIndex(1);
        m_panel1->setEnabled(true);
        m_continuar->setEnabled(true);
        m_panel2->setEnabled(false);
        RutinasGenerales::DoyFoco(m_fecha);
        return;
    }
    if (modo == QLatin1String("M") && !OperacionesMovimientos::VerificoMovimiento(fila, m_bloqueos))
        return;
    if (modo != QLatin1String("N") && modo != QLatin1String("M"))
        return;
    if (RutinasGenerales::VerificoInhabilitacion(modo == QLatin1String("N") ? 1 : 3, m_bloqueos))
        return;
    if (modo == QLatin1String("N")) {
        // Unless the tenth character is "N", dejoFecha accepts no date but today's. With today
        // outside the period a new movement is therefore refused here, before the header opens.
        if (m_bloqueos.mid(9, 1) != QLatin1String("N") && !MovimientoFondos::EnPeriodo(hoy)) {
            Dialogos::MsgBox(QStringLiteral("Sólo puede ingresar Fecha del día."),
                             Dialogos::Icono::Informacion, kTituloMovimientos);
            return;
        }
        m_modo = modo;
        m_tabs->setCurrentIndex(1);
        ListaYDetalle::AbroCabecera(detalle());
        m_informa->setText(QStringLiteral("NUEVO"));
        m_numeroPropuesto.clear();
        m_casa->setText(DatosGenerales.Sucursal.left(4));
        m_numero->clear();
        m_letra->setText(QStringLiteral("F"));
        m_fecha->setValor(hoy);
        muestroTexto({});
        // A user free to choose the date but held to the period gets the period's last day
        // proposed when today is outside it. Otherwise the header would open with a date that
        // dejoFecha rejects.
        if (m_bloqueos.mid(9, 1) == QLatin1String("N") &&
            m_bloqueos.mid(4, 1) == QLatin1String("N") && !MovimientoFondos::EnPeriodo(hoy))
            m_fecha->setValor(DatosGenerales.PeriodoFondos.IngresoHasta);
        // Reached with a date outside the period by a user whose fifth character is not "N": the
        // movement goes ahead, and the date is reported by mail.
        if (!MovimientoFondos::EnPeriodo(m_fecha->Valor()) &&
            m_bloqueos.mid(4, 1) != QLatin1String("N"))
            FRMMailWinsock::SendMail(QStringLiteral("6030109"),
                                     QStringLiteral("Fecha Fuera de Rango: ") +
                                         FormatoFecha::Texto(m_fecha->Valor()));
        m_continuar->setEnabled(true);
        RutinasGenerales::DoyFoco(m_fecha);
        m_dh->setListIndex(0);
        // The new movement has no key yet, so an empty one clears the lines of the movement shown
        // before, and the totals go with them.
        abroRenglones(m_estadoTablaI, {{}, {}, {}, {}, {}});
        m_totales = {};
        muestroSaldos();
        return;
    }
    if (modo == QLatin1String("M")) {
        const MovimientoFondos::Clave &clave = fila;
        m_modo = modo;
        m_tabs->setCurrentIndex(1);
        pasoALineas();
        m_informa->setText(QStringLiteral("MODIFICAR"));
        ClsMovfdosc cabeza;
        cabeza.setConexionActiva(*ConexionGestion);
        // Deleted by another workstation since the list was read: the reader says so, and the
        // user leaves with Cancelar.
        if (!cabeza.Leer(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra, true))
            return;
        m_fecha->setValor(cabeza.Fecha());
        m_codigo->setValor(cabeza.CODIGO());
        m_casa->setText(cabeza.CASA());
        m_numero->setText(cabeza.NUMERO());
        m_letra->setText(cabeza.Letra());
        muestroTexto({cabeza.Texto(), cabeza.Cod()});
        // A value the combo does not hold is not taken, so reading it back tells whether the code
        // is among those left after QuitoItemsRestringidos. If it is not, the movement cannot be
        // changed from here and the list returns.
        if (m_codigo->Valor().trimmed() != cabeza.CODIGO().trimmed()) {
            Dialogos::MsgBox(QStringLiteral("No se puede usar este Código de Comprobante."),
                             Dialogos::Icono::Informacion, kTituloMovimientos);
            vuelvoALaLista();
            return;
        }
        // Read before presetEfe, which looks at m_codigoMov.efe; with the previous movement's code
        // there it would preset the wrong one.
        m_codigoMov = MovimientoFondos::LeoCodigo(cabeza.CODIGO());
        presetEfe(false);
        RecalculoSaldos();
        RutinasGenerales::DoyFoco(m_tablaI->Vista());
    }
}

// Selects and locks the EFE code that the movement's code prescribes. With none prescribed the
// combo is left open as it stands. If the prescribed code is not in the combo it stays open too,
// at "Sin Código" for a new entry or at its former choice for a stored one.
void FRMMovimientos::presetEfe(bool nuevo)
{
    m_efe->setEnabled(true);
    const QString codigo = m_codigoMov.efe;
    if (codigo.trimmed().isEmpty())
        return;
    const int antes = m_efe->ListIndex();
    m_efe->setValor(codigo);
    if (m_efe->ListIndex() >= 0) {
        m_efe->setEnabled(false);
        return;
    }
    m_efe->setListIndex(nuevo ? 0 : antes);
}

void FRMMovimientos::dejoFecha()
{
    if (m_cancelar->hasFocus() || !m_panel1->isEnabled())
        return;
    const QDate f = m_fecha->Valor();
    if (!f.isValid()) {
        // Tells an empty field from a wrong date: "__/__/____" without its mask is empty and
        // passes in silence, while "31/02/2024" leaves digits and is reported.
        if (!m_fecha->Texto().remove(QLatin1Char('_')).remove(QLatin1Char('/')).isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("Fecha Inválida."), Dialogos::Icono::Exclamacion,
                             QStringLiteral("Control de Fecha"));
            m_continuar->setEnabled(false);
            RutinasGenerales::DoyFoco(m_fecha);
        }
        return;
    }
    // Two separate limits. Without "N" in the tenth character, any day but today is out. With "N"
    // in the fifth, a date outside the period is out. So a user with "N" in both may enter
    // yesterday as long as yesterday lies in the period. Continuar is enabled or disabled by the
    // result, which keeps a rejected date from going on.
    const bool soloHoy = f != QDate::currentDate() && m_bloqueos.mid(9, 1) != QLatin1String("N");
    const bool fuera =
        soloHoy || (m_bloqueos.mid(4, 1) == QLatin1String("N") && !MovimientoFondos::EnPeriodo(f));
    m_continuar->setEnabled(!fuera);
    if (!fuera)
        return;
    Dialogos::MsgBox(QStringLiteral("Fecha Fuera de Rango.\n") +
                         MovimientoFondos::RangoPermitido(soloHoy),
                     Dialogos::Icono::Exclamacion, QStringLiteral("Fecha del Movimiento"));
    // The user corrects the date where it is, or leaves the header with Esc or the close box.
    RutinasGenerales::DoyFoco(m_fecha);
}

// Proposes the next number for the code and house on screen; an empty answer leaves the field
// alone. The proposal is also kept in m_numeroPropuesto, because GraboCabecera and Copiar take it
// together with the key, whose number the user may have changed since.
void FRMMovimientos::proponoNumero()
{
    const QString n = MovimientoFondos::ProponoNumero(m_codigo->Valor(), m_casa->text());
    if (n.isEmpty())
        return;
    m_numero->setText(n);
    m_numeroPropuesto = n;
}

// Settles the header's key. For a new movement GraboCabecera stores the header straight away; for
// renumbering, copying and reversing VerificoCabecera just checks the key and continuarOperacion
// does the work. Any other mode has no header to accept and is ignored. The house and number are
// written back because the call works on the local key and may complete it.
void FRMMovimientos::Continuar()
{
    MovimientoFondos::Clave clave = claveCabecera();
    if (!clave.fecha.isValid()) {
        RutinasGenerales::DoyFoco(m_fecha);
        return;
    }
    const bool nuevo = m_modo == QLatin1String("N");
    if (!nuevo && m_modo != QLatin1String("7") && m_modo != QLatin1String("9") &&
        m_modo != QLatin1String("10"))
        return;
    const MovimientoFondos::Cabecera r =
        nuevo ? MovimientoFondos::GraboCabecera(clave, m_numeroPropuesto)
              : MovimientoFondos::VerificoCabecera(clave);
    switch (r) {
    case MovimientoFondos::Cabecera::FaltaCasa:
        RutinasGenerales::DoyFoco(m_casa);
        return;
    case MovimientoFondos::Cabecera::FaltaLetra:
        RutinasGenerales::DoyFoco(m_letra);
        return;
    case MovimientoFondos::Cabecera::FaltaNumero:
        RutinasGenerales::DoyFoco(m_numero);
        return;
    // The movement already exists: its lines and totals are shown, but the header stays open, so
    // the user can give another number.
    case MovimientoFondos::Cabecera::Existente:
        m_casa->setText(clave.casa);
        m_numero->setText(clave.numero);
        RecalculoSaldos();
        return;
    case MovimientoFondos::Cabecera::Fallo:
        return;
    case MovimientoFondos::Cabecera::Completa:
        m_casa->setText(clave.casa);
        m_numero->setText(clave.numero);
        continuarOperacion(clave);
        return;
    case MovimientoFondos::Cabecera::Grabada:
        break;
    }
    m_casa->setText(clave.casa);
    m_numero->setText(clave.numero);
    m_numeroPropuesto = clave.numero;
    // Shown through muestroTexto so that m_textoMostrado takes the same text. Aceptar later passes
    // it on beside what the user has typed.
    muestroTexto({QString::fromLatin1(MovimientoFondos::kEnProceso), {}});
    m_codigoMov = MovimientoFondos::LeoCodigo(clave.codigo);
    pasoALineas();
    presetEfe(true);
    RecalculoSaldos();
    RutinasGenerales::DoyFoco(m_tablaI->Vista());
}

// Runs the pending operation from the source key to the new one; "10" is a copy with the reversing
// flag. Unless it is done the header stays open with the key typed, and the user can correct it or
// leave with Esc.
void FRMMovimientos::continuarOperacion(const MovimientoFondos::Clave &clave)
{
    using OperacionesMovimientos::Aceptacion;
    const Aceptacion r =
        m_modo == QLatin1String("7")
            ? OperacionesMovimientos::Renumerar(m_origenOperacion, clave)
            : OperacionesMovimientos::Copiar(m_origenOperacion, clave,
                                             m_modo == QLatin1String("10"), m_numeroPropuesto);
    if (r == Aceptacion::Hecha)
        vuelvoALaLista();
}

// The list's dates are disabled because leaving one reloads the list while a movement is open.
// vuelvoALaLista enables them again.
void FRMMovimientos::pasoALineas()
{
    m_desde->setEnabled(false);
    m_hasta->setEnabled(false);
    ListaYDetalle::AbroLineas(detalle());
}

// Closes the movement. AceptoMovimiento decides; on any refusal the window stays on the movement,
// with the totals read again if it does not balance or the text read again if the header has to be
// reread. Printing follows acceptance and comes before the return to the list, while the text is
// still on screen.
void FRMMovimientos::Aceptar()
{
    const MovimientoFondos::Clave clave = claveCabecera();
    const MovimientoFondos::Aceptacion r =
        MovimientoFondos::AceptoMovimiento(clave, m_textoMostrado, textoTipeado(), m_modo);
    if (r != MovimientoFondos::Aceptacion::Aceptada) {
        if (r == MovimientoFondos::Aceptacion::NoBalancea)
            RecalculoSaldos();
        if (r == MovimientoFondos::Aceptacion::Releer) {
            ClsMovfdosc cabeza;
            cabeza.setConexionActiva(*ConexionGestion);
            // muestroTexto also renews m_textoMostrado, so the next attempt starts from the stored
            // text instead of being refused again for the old one.
            if (cabeza.Leer(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra, true))
                muestroTexto({cabeza.Texto(), cabeza.Cod()});
        }
        RutinasGenerales::DoyFoco(m_rAcepta);
        return;
    }
    const MovimientoFondos::Codigo codigo = MovimientoFondos::LeoCodigo(clave.codigo);
    const bool imprime =
        codigo.copias != 0 &&
        QStringList{QStringLiteral("OP"), QStringLiteral("RC"), QStringLiteral("BD"),
                    QStringLiteral("CF"), QStringLiteral("DF")}
            .contains(codigo.tipo);
    // A new movement prints without asking. A changed one asks first, with Yes as the default,
    // since the test on the mode comes before the question.
    if (imprime &&
        (m_modo != QLatin1String("M") ||
         Dialogos::MsgBox(QStringLiteral("Desea Imprimir el Cambio?"), Dialogos::Icono::Pregunta,
                          kTituloMovimientos, Dialogos::Botones::SiNo,
                          Dialogos::Respuesta::Si) == Dialogos::Respuesta::Si))
        ImpresionMovimientoFondos::ListaOPRC({clave.fecha, clave.codigo, clave.casa, clave.numero,
                                              clave.letra, m_texto->text().trimmed()});
    vuelvoALaLista();
}

// The shown text is read back from the controls and not copied from the argument. It is thus
// trimmed and cut to the field's length like the typed text, and an untouched field gives equal
// values.
void FRMMovimientos::muestroTexto(const MovimientoFondos::Texto &texto)
{
    m_texto->setText(texto.texto);
    m_codTex->setValor(texto.cod.leftJustified(3, u' '));
    m_textoMostrado = textoTipeado();
}

MovimientoFondos::Texto FRMMovimientos::textoTipeado() const
{
    return {m_texto->text().trimmed(), m_codTex->Valor().trimmed()};
}

void FRMMovimientos::CancelarMovimiento()
{
    // The lines are stored as they are accepted: only a balanced movement may be left.
    m_totales = MovimientoFondos::TotalesDe(claveCabecera());
    muestroSaldos();
    if (!m_totales.Balancea()) {
        Dialogos::MsgBox(QStringLiteral("El Movimiento No Balancea."), Dialogos::Icono::Informacion,
                         kTituloMovimientos);
        RutinasGenerales::DoyFoco(m_rCancel);
        return;
    }
    vuelvoALaLista();
}

// The common end of accepting, cancelling and leaving a header. VuelvoALista is given m_modo
// because the operation is over, and cambioFila works only with that empty. The list is refreshed
// before cambioFila, so the header and lines shown come from the stored data.
void FRMMovimientos::vuelvoALaLista()
{
    ListaYDetalle::VuelvoALista(detalle(), m_modo);
    m_tabs->setTabEnabled(2, false);
    m_desde->setEnabled(true);
    m_hasta->setEnabled(true);
    RutinasGrilla::RefrescoGrilla(m_estadoTabla);
    cambioFila();
    RutinasGenerales::DoyFoco(m_tabla->Vista());
}

// ---- the line side ----

QString FRMMovimientos::dh() const
{
    return m_dh->ListIndex() == 1 ? QStringLiteral("H") : QStringLiteral("D");
}

// Empties the line between one entry and the next, including the account in m_cuenta, so later
// checks do not use the previous one. The rate is left alone on purpose of the flow:
// ProcesarRenglon looks one up when it finds zero there. It also ends any loading state by
// resetting m_cargando.
void FRMMovimientos::LimpiaCampos()
{
    for (QLineEdit *t : {m_cta, m_ccosto, m_concepto, m_anegoc, m_nroComp, m_cca, m_nca, m_dca,
                         m_talon, m_tarjeta, m_cuit, m_autor, m_codCompEspejo, m_orden, m_sucComp})
        t->clear();
    m_fvto->setValor({});
    m_emision->setValor({});
    m_local->setValor(0);
    m_extr->setValor(0);
    m_clcu->setText(QStringLiteral("00"));
    m_codComp->setValor(QStringLiteral("  "));
    for (QLabel *l : {m_nombres.at(0), m_nombres.at(1), m_saldos.at(4), m_saldos.at(5), m_lblFecha,
                      m_lblAsiento})
        l->clear();
    m_ccosto->setEnabled(true);
    m_anegoc->setEnabled(true);
    m_selVal->setVisible(false);
    m_comprobante->setEnabled(false);
    m_valores->setEnabled(false);
    m_cargando = false;
    m_cuenta.Limpiar();
}

// Starts an operation on the lines: "7" deletes all of them, "8" annuls them, "E" deletes the
// current one, "N" and "M" open the line tab. The tab for "N" waits at the line number; for "M" it
// runs through ContinuarRenglon by itself and stops at the account.
void FRMMovimientos::ProcesarRenglon(const QString &tipo)
{
    if (tipo.isEmpty())
        return;
    const MovimientoFondos::Clave clave = claveCabecera();
    const QString rngGrilla = FilasGrilla::CampoActual(*m_tablaI, QStringLiteral("RNG"));
    if (tipo == QLatin1String("7") || tipo == QLatin1String("8")) {
        if (RenglonFondos::BorroMovimiento(clave, tipo == QLatin1String("8"), m_bloqueos) !=
            RenglonFondos::Todo::Hecho)
            return;
        m_totales = {};
        vuelvoALaLista();
        return;
    }
    if (tipo == QLatin1String("E")) {
        m_modoRenglon = tipo;
        RenglonFondos::Eliminar(clave, rngGrilla);
        RecalculoSaldos();
        return;
    }
    if (tipo != QLatin1String("N") && tipo != QLatin1String("M"))
        return;
    ClsMovfdosi linea;
    linea.setConexionActiva(*ConexionGestion);
    // Read before the tab is touched, so a line that cannot be read leaves the screen as it was.
    if (tipo == QLatin1String("M") &&
        !linea.Leer(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra, rngGrilla)) {
        Dialogos::MsgBox(QStringLiteral("No se pudo leer el renglón."),
                         Dialogos::Icono::Informacion, kTituloMovimientos);
        return;
    }
    m_modoRenglon = tipo;
    LimpiaCampos();
    m_lblFecha->setText(m_fecha->Texto());
    m_lblAsiento->setText(QStringList{clave.codigo, clave.casa, clave.numero, clave.letra}.join(
        QStringLiteral(" - ")));
    m_saldos.at(4)->setText(m_saldos.at(1)->text());
    m_saldos.at(5)->setText(m_saldos.at(2)->text());
    m_tabs->setTabEnabled(2, true);
    m_tabs->setCurrentWidget(m_panel3);
    m_tabs->setTabEnabled(1, tipo == QLatin1String("N"));
    m_rng->setEnabled(true);
    m_wCont->setEnabled(true);
    if (tipo == QLatin1String("N")) {
        m_leido = {};
        // Looked up for the movement's date if the rate is zero. A rate used in one line therefore
        // carries over to the next.
        if (m_cotiz->Valor() == 0) {
            double c1 = 0, c2 = 0;
            QString f;
            RutinasSarvel::BuscoCotizacionFecha(clave.fecha.toString(QStringLiteral("yyyyMMdd")),
                                                c1, c2, f);
            m_cotiz->setValor(c1);
        }
        m_rng->setText(RenglonFondos::ProximoRenglon(clave));
        RutinasGenerales::DoyFoco(m_rng);
        return;
    }
    // Set for the loading: ContinuarRenglon would otherwise reject the number, since the line does
    // exist, and the fields' own checks would run on half-filled data. It is reset before
    // DejoCuenta, which does nothing while it is set.
    m_cargando = true;
    m_rng->setText(linea.RNG());
    ContinuarRenglon();
    m_cta->setText(linea.Cuenta());
    // The account has to be read before muestroRenglon, which looks at its type to choose between
    // instalments and clearing.
    RutinasPemrin::LeoCuentaFondos(m_cuenta, linea.Cuenta());
    muestroRenglon(linea);
    if (m_sucComp->text().trimmed().isEmpty() && !m_nroComp->text().trimmed().isEmpty())
        m_sucComp->setText(clave.casa);
    m_cargando = false;
    DejoCuenta();
    if (!m_codComp->Valor().trimmed().isEmpty())
        DejoCodigoValor();
    // The voucher number as stored. ValidoValor and VerificoRenglon get it along with the typed
    // one, so they can tell a kept number from a changed one.
    m_leido.nroValor = m_nroComp->text().trimmed();
    // Takes the old amounts out of the totals while the line is open. If the user cancels,
    // CancelarRenglon reads the totals again and they return.
    ActualizoSaldos(true, linea.DH(), linea.IMPLOCAL(), linea.IMPEXTR());
    RenglonFondos::Datos d = datosRenglon();
    // A line whose value does not pass this check is not opened for changes: the entry is
    // cancelled at once, which also restores the totals.
    if (RenglonFondos::VerificoValor(m_cuenta, d))
        RutinasGenerales::DoyFoco(m_cta);
    else
        CancelarRenglon();
}

// Accepts the line number and opens the fields. For a new line "0000" and a number already used
// send the user back to the number, the second with a message. From here until the line is
// accepted or cancelled the number is fixed and the other two tabs are shut, so the movement
// cannot change under the line.
void FRMMovimientos::ContinuarRenglon()
{
    const MovimientoFondos::Clave clave = claveCabecera();
    m_rng->setText(RenglonFondos::CompletoRenglon(m_rng->text()));
    if (!m_cargando) {
        ClsMovfdosi linea;
        linea.setConexionActiva(*ConexionGestion);
        if (m_rng->text().trimmed() == QLatin1String("0000") ||
            linea.Existe(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra,
                         m_rng->text())) {
            if (m_rng->text().trimmed() != QLatin1String("0000"))
                Dialogos::MsgBox(QStringLiteral("El renglón ya existe."),
                                 Dialogos::Icono::Informacion, kTituloMovimientos);
            RutinasGenerales::DoyFoco(m_rng);
            return;
        }
    }
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_cta, m_ccosto, m_anegoc, m_dh, m_local, m_extr,
                                          m_origen, m_concepto, m_efe, m_wAcepta, m_wCancela})
        w->setEnabled(true);
    m_cotiz->setEnabled(m_bloqueos.mid(12, 1) == QLatin1String("N"));
    m_orden->setEnabled(false);
    m_wCont->setEnabled(false);
    m_rng->setEnabled(false);
    m_desde->setEnabled(false);
    m_hasta->setEnabled(false);
    m_tabs->setTabEnabled(0, false);
    m_tabs->setTabEnabled(1, false);
    presetEfe(true);
    RutinasGenerales::DoyFoco(m_cta);
}

// Opens the fields that fit the account's type. "B" opens the voucher and value groups but not
// slip and bank; "V" and "T" open those as well; "Y" opens the voucher group alone; other types
// open neither.
void FRMMovimientos::habilitoPorCuenta()
{
    const QString t = m_cuenta.TIPOCUENTA().trimmed();
    const auto es = [&t](const char *tipos) { return QString::fromLatin1(tipos).contains(t); };
    // Needed because an empty text is contained in any text: without this test an account with no
    // type would open all the groups.
    const bool hay = !t.isEmpty();
    // Disabling a group box shuts the fields inside it whatever their own state, so the single
    // fields below matter only when their group is open.
    m_comprobante->setEnabled(hay && es("BVTY"));
    m_valores->setEnabled(hay && es("BVT"));
    m_talon->setEnabled(hay && es("VT"));
    m_banco->setEnabled(hay && es("VT"));
    m_autor->setEnabled(hay && (t == QLatin1String("T") ||
                                (DatosGenerales.NMOD == QLatin1String("WIRB") && es("BVY"))));
    m_orden->setEnabled(t == QLatin1String("B"));
    const bool centro = m_cuenta.GENCCOSTO().trimmed() == QLatin1String("S");
    const bool area = m_cuenta.GENANEGOC().trimmed() == QLatin1String("S");
    m_ccosto->setEnabled(centro);
    m_anegoc->setEnabled(area);
    // A centre or area the account does not take is emptied as well as disabled; otherwise the
    // previous account's code would be stored with this line.
    if (!centro)
        m_ccosto->clear();
    if (!area)
        m_anegoc->clear();
    // With an EFE code prescribed by the movement's code, presetEfe has already decided the state
    // of the combo, and the account does not change it.
    if (m_codigoMov.efe.trimmed().isEmpty())
        m_efe->setEnabled(m_cuenta.CTAEFE().trimmed() == QLatin1String("S"));
    calculoSelVal();
}

// The button for picking values shows for a new line of a new movement, on the credit side, with
// an account of type "V" or "T". Both the account and the side can change that, so
// habilitoPorCuenta and the side's signal call this.
void FRMMovimientos::calculoSelVal()
{
    const QString t = m_cuenta.TIPOCUENTA().trimmed();
    m_selVal->setVisible(m_modoRenglon == QLatin1String("N") && m_modo == QLatin1String("N") &&
                         dh() == QLatin1String("H") &&
                         (t == QLatin1String("V") || t == QLatin1String("T")) &&
                         !m_cta->text().trimmed().isEmpty());
}

// Reads the account and adapts the line to it. A rejected account is wiped from the field, the
// label and m_cuenta, and habilitoPorCuenta then shuts what depended on it. When accepted, the
// field takes the number as the account holds it.
bool FRMMovimientos::DejoCuenta()
{
    if (m_cargando)
        return true;
    if (!RenglonFondos::ValidoCuenta(m_cuenta, m_cta->text())) {
        if (!m_cta->text().trimmed().isEmpty())
            m_cta->clear();
        m_nombres.at(0)->clear();
        m_cuenta.Limpiar();
        habilitoPorCuenta();
        return false;
    }
    m_cta->setText(m_cuenta.NroCuenta());
    m_nombres.at(0)->setText(m_cuenta.NOMCUENTA());
    habilitoPorCuenta();
    if (m_cuenta.GENCCOSTO().trimmed() == QLatin1String("S") &&
        m_ccosto->text().trimmed().isEmpty()) {
        m_nombres.at(1)->setText(m_cuenta.CHKCCosto());
        if (!m_cuenta.CHKCCosto().trimmed().isEmpty())
            m_ccosto->setText(m_cuenta.CHKCCosto().trimmed().remove(QLatin1Char('?')));
        RutinasGenerales::DoyFoco(m_ccosto);
    }
    if (m_cuenta.GENANEGOC().trimmed() == QLatin1String("S") &&
        m_anegoc->text().trimmed().isEmpty()) {
        m_nombres.at(2)->setText(m_cuenta.CHKANegoc());
        if (!m_cuenta.CHKANegoc().trimmed().isEmpty())
            m_anegoc->setText(m_cuenta.CHKANegoc().trimmed().remove(QLatin1Char('?')));
    }
    return true;
}

// Checks the voucher code when the combo is left and adapts the value fields to it. Without an
// account name there is nothing to check against. A blank code is accepted for accounts of type
// "Y" and for debits on type "B", and the voucher fields are then emptied and shut; in other cases
// the focus goes back to the combo.
bool FRMMovimientos::DejoCodigoValor()
{
    if (m_nombres.at(0)->text().trimmed().isEmpty())
        return true;
    const QString codigo = m_codComp->Valor().trimmed();
    const QString tipo = m_cuenta.TIPOCUENTA().trimmed();
    if (!codigo.isEmpty()) {
        m_sucComp->setEnabled(true);
        m_nroComp->setEnabled(true);
        if (!RenglonFondos::ValidoCodigo(m_cuenta, codigo, dh())) {
            RutinasGenerales::DoyFoco(m_codComp);
            return false;
        }
        // ValorClase and ValorSentido are globals describing the voucher code, so they are read
        // after ValidoCodigo has accepted it.
        const bool documento = ValorClase == QLatin1String("D");
        const bool sale = ValorSentido == QLatin1String("S");
        m_clcu->setReadOnly(documento || sale);
        m_talon->setReadOnly(documento || sale);
        m_banco->setEnabled(!documento && !sale &&
                            (tipo == QLatin1String("V") || tipo == QLatin1String("T")));
        // The casts give the braced list a single element type; the two date fields would
        // otherwise keep the loop from compiling.
        for (QLineEdit *t : {static_cast<QLineEdit *>(m_fvto), static_cast<QLineEdit *>(m_emision),
                             m_autor, m_tarjeta, m_cuit})
            t->setReadOnly(sale);
        // A document has no slip, bank or clearing: the three take zeros at full width, and they
        // were locked just above.
        if (documento) {
            m_talon->setText(QStringLiteral("000000000000"));
            m_banco->setValor(QStringLiteral("000"));
            m_clcu->setText(QStringLiteral("00"));
        }
        return true;
    }
    if (tipo == QLatin1String("Y") || (tipo == QLatin1String("B") && dh() == QLatin1String("D"))) {
        m_sucComp->clear();
        m_nroComp->clear();
        m_sucComp->setEnabled(false);
        m_nroComp->setEnabled(false);
        m_clcu->setReadOnly(false);
        m_fvto->setReadOnly(false);
        m_emision->setReadOnly(false);
        return true;
    }
    RutinasGenerales::DoyFoco(m_codComp);
    return false;
}

// Completes the voucher number, uses up a proposed one and has the value checked. The result tells
// whether the value is good; a blank code has no value to check and passes.
bool FRMMovimientos::DejoNumeroValor()
{
    if (m_cargando)
        return true;
    QString n = m_nroComp->text().trimmed();
    const int digitos = ValorFuncion.mid(16, 1).toInt();
    // For "B" accounts the digit read above, from 3 to 8, limits the number: with 6, "12345678" is
    // cut to "345678" and then padded to "00345678". A character that is not a digit converts to 0
    // and cuts nothing.
    if (m_cuenta.TIPOCUENTA().trimmed() == QLatin1String("B") && digitos >= 3 && digitos <= 8)
        n = n.right(digitos);
    if (!n.isEmpty())
        n = n.rightJustified(8, QLatin1Char('0'));
    m_nroComp->setText(n);
    // The counter is moved on when the user leaves the field with the proposed number still in it;
    // a number typed over it uses up none. exchange clears the mark at the same time, so leaving
    // the field again does not take a second number.
    if (std::exchange(m_valorSugerido, false) && n == m_numeroValorPropuesto) {
        QString clave = QStringLiteral("SI091") + ValorNumeracion +
                        (m_sucComp->text().trimmed().isEmpty() ? QStringLiteral("0000")
                                                               : m_sucComp->text().trimmed());
        int casilla = ValorContador;
        RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
    }
    if (m_codComp->Valor().trimmed().isEmpty())
        return true;
    RenglonFondos::Datos d = datosRenglon();
    RutinasPemrin::ValidoCodigoValor(d.codComp, d.dh, m_cuenta.TIPOCUENTA().trimmed());
    const bool bien = RenglonFondos::ValidoValor(claveCabecera(), m_cuenta, d, m_leido.nroValor);
    // ValidoValor receives d as a variable and may complete it, so the fields are refreshed even
    // when the check fails.
    muestroDatos(d);
    return bien;
}

// Takes a copy of the line as it is on screen, with the texts trimmed. The checks and Grabar work
// on this copy, and the screen changes when muestroDatos puts values back. The voucher code comes
// from the hidden field, not from the combo.
RenglonFondos::Datos FRMMovimientos::datosRenglon() const
{
    RenglonFondos::Datos d;
    d.rng = m_rng->text().trimmed();
    d.cuenta = m_cta->text().trimmed();
    d.ccosto = m_ccosto->text().trimmed();
    d.anegoc = m_anegoc->text().trimmed();
    d.dh = dh();
    d.local = m_local->Valor();
    d.extranjero = m_extr->Valor();
    d.cotizacion = m_cotiz->Valor();
    d.codComp = m_codCompEspejo->text().trimmed();
    d.sucComp = m_sucComp->text().trimmed();
    d.nroComp = m_nroComp->text().trimmed();
    d.copAsoc = m_cca->text().trimmed();
    d.ctaAsoc = m_nca->text().trimmed();
    d.origDest = m_dca->text().trimmed();
    d.clearingCuotas = m_clcu->text().trimmed();
    d.talon = m_talon->text().trimmed();
    d.autoriz = m_autor->text().trimmed();
    d.banco = m_banco->Valor().trimmed();
    d.numTarj = m_tarjeta->text().trimmed();
    d.cuit = m_cuit->text().trimmed();
    d.fvto = m_fvto->Valor();
    d.fecEmision = m_emision->Valor();
    d.concepto = m_concepto->text().trimmed();
    d.orden = m_orden->text().trimmed();
    d.codEfe = m_efe->Valor().trimmed();
    return d;
}

// Puts back the amounts and the value's data. The account, the voucher's number and the concept
// are not among them and stay as the user typed them.
void FRMMovimientos::muestroDatos(const RenglonFondos::Datos &d)
{
    m_local->setValor(d.local);
    m_extr->setValor(d.extranjero);
    m_talon->setText(d.talon);
    m_banco->setValor(d.banco);
    m_clcu->setText(d.clearingCuotas);
    m_tarjeta->setText(d.numTarj);
    m_cuit->setText(d.cuit);
    m_autor->setText(d.autoriz);
    m_fvto->setValor(d.fvto);
    m_emision->setValor(d.fecEmision);
}

// Shows a stored line. The account has to be on screen and read into m_cuenta beforehand. Codes
// are padded to the combos' width so that setValor finds them.
void FRMMovimientos::muestroRenglon(const ClsMovfdosi &r)
{
    m_ccosto->setText(r.CCOSTO());
    m_anegoc->setText(r.ANEGOC());
    m_dh->setListIndex(r.DH() == QLatin1String("H") ? 1 : 0);
    m_local->setValor(r.IMPLOCAL());
    m_extr->setValor(r.IMPEXTR());
    m_cotiz->setValor(r.Cotizacion());
    m_codComp->setValor(r.CodComp().leftJustified(2, u' '));
    m_codCompEspejo->setText(r.CodComp());
    m_sucComp->setText(r.SUCCOMP());
    m_nroComp->setText(r.NROCOMP());
    m_cca->setText(r.COPASOC());
    m_nca->setText(r.CTAASOC());
    m_dca->setText(r.ORIGDEST());
    if (!m_cta->text().trimmed().isEmpty())
        m_clcu->setText(m_cuenta.TIPOCUENTA().trimmed() == QLatin1String("T") ? r.CANTCUOTAS()
                                                                              : r.CLEARING());
    m_talon->setText(r.TALON());
    m_autor->setText(r.AUTORIZ());
    m_banco->setValor(r.BANCO());
    m_tarjeta->setText(r.NUMTARJ());
    m_cuit->setText(r.CUITFIRM());
    m_fvto->setValor(r.FVto());
    // A stored line with a due date but no issue date shows the movement's date as the issue date.
    m_emision->setValor(r.FVto().isValid() && !r.FECEMISION().isValid() ? m_fecha->Valor()
                                                                        : r.FECEMISION());
    m_concepto->setText(r.Concepto());
    m_orden->setText(r.ORDENCHEQ());
    // These have no field on the tab. They are kept from the read so that Grabar receives them and
    // a change can preserve who entered the line and when.
    m_leido.fechaConciliacion = r.FECCONCIL();
    m_leido.fechaAlta = r.FECALTA();
    m_leido.usuarioAlta = r.USUARIO();
    if (!m_codigoMov.efe.trimmed().isEmpty()) {
        presetEfe(false);
    } else {
        // Without a prescribed code the line's own is shown; one no longer in the combo falls back
        // to "Sin Código".
        m_efe->setValor(r.CODEFE().leftJustified(3, u' '));
        if (m_efe->ListIndex() < 0)
            m_efe->setListIndex(0);
        m_efe->setEnabled(true);
    }
}

// Takes the focus to the field that a check named. A value without an entry in the table moves
// nothing, so a new field in the checks needs its pair here.
void FRMMovimientos::enfoco(RenglonFondos::Campo campo)
{
    using RenglonFondos::Campo;
    const std::pair<Campo, QWidget *> destinos[] = {
        {Campo::Cuenta, m_cta},         {Campo::CCosto, m_ccosto},    {Campo::ANegoc, m_anegoc},
        {Campo::CodValor, m_codComp},   {Campo::NroValor, m_nroComp}, {Campo::FVto, m_fvto},
        {Campo::FecEmision, m_emision}, {Campo::Cuit, m_cuit}};
    for (const auto &[c, w] : destinos)
        if (c == campo)
            RutinasGenerales::DoyFoco(w);
}

// Checks the line, stores it and gets ready for the next. The two buttons are disabled during the
// check so that a second click cannot start it again, and enabled before a refusal returns the
// user to the field at fault.
void FRMMovimientos::AceptarRenglon()
{
    const bool conComprobante = m_comprobante->isEnabled();
    m_wAcepta->setEnabled(false);
    m_wCancela->setEnabled(false);
    // Fills the hidden code if it was left empty while the combo has one; datosRenglon would
    // otherwise report a line without a voucher code.
    if (!m_codComp->Valor().trimmed().isEmpty() && m_codCompEspejo->text().trimmed().isEmpty())
        m_codCompEspejo->setText(m_codComp->Valor().trimmed());
    RenglonFondos::Datos d = datosRenglon();
    RenglonFondos::Campo campo;
    {
        // The inner block ends the hourglass as soon as the check is over, before the focus moves.
        const Sistema::RelojDeArena reloj;
        campo = RenglonFondos::VerificoRenglon(claveCabecera(), m_cuenta, d, m_leido.nroValor,
                                               conComprobante);
    }
    m_wAcepta->setEnabled(true);
    m_wCancela->setEnabled(true);
    if (campo != RenglonFondos::Campo::Ninguno) {
        enfoco(campo);
        return;
    }
    muestroDatos(d);
    const bool grabado = RenglonFondos::Grabar(claveCabecera(), d, m_modoRenglon, m_leido);
    m_ultimaSucursal = d.sucComp;
    // What a double click on the next line's fields recalls.
    m_ultimos.clear();
    // Has to be done before CancelarRenglon at the end, which empties these fields.
    for (QLineEdit *campo : camposQueRecuerdan())
        m_ultimos.insert(campo, campo->text());
    // For type "T" this field holds instalments, which are not offered again for the next line; a
    // clearing is.
    if (m_cuenta.TIPOCUENTA().trimmed() == QLatin1String("T"))
        m_ultimos.remove(m_clcu);
    // The totals follow what is stored: the line only once committed, the stored lines again
    // after a rollback.
    if (grabado)
        ActualizoSaldos(false, d.dh, d.local, d.extranjero);
    else
        m_totales = MovimientoFondos::TotalesDe(claveCabecera());
    muestroSaldos();
    HabilitaGrillaIN();
    // Also the normal end of an accepted line: it empties the fields and either returns to the
    // lines or proposes the next number.
    CancelarRenglon();
}

// Shuts the line's fields and leaves the number open. After a change it goes back to the lines and
// reads the totals again, which undoes the subtraction made when the line was opened. After a new
// line it stays on the tab with the next number, so lines can be entered one after another; Esc on
// the number leaves.
void FRMMovimientos::CancelarRenglon()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_cta, m_ccosto, m_anegoc, m_dh, m_local,
                                                       m_cotiz, m_extr, m_origen, m_concepto,
                                                       m_orden, m_efe, m_wAcepta, m_wCancela})
        w->setEnabled(false);
    m_wCont->setEnabled(true);
    m_rng->setEnabled(true);
    m_desde->setEnabled(false);
    m_hasta->setEnabled(false);
    m_tabs->setTabEnabled(0, false);
    m_tabs->setTabEnabled(1, true);
    LimpiaCampos();
    if (m_modoRenglon == QLatin1String("M")) {
        RecalculoSaldos();
        m_tabs->setCurrentIndex(1);
        RutinasGenerales::DoyFoco(m_tablaI->Vista());
        return;
    }
    m_rng->setText(RenglonFondos::ProximoRenglon(claveCabecera()));
    RutinasGenerales::DoyFoco(m_rng);
}

// Lets the user pick several values at once and turns them over to RenglonFondos, with the line on
// screen as the model and the movement code's default account and value. The line's data are read
// before CancelarRenglon clears them. The totals are read again because lines may have been
// written without passing through AceptarRenglon.
void FRMMovimientos::SeleccionValores()
{
    FRMConsValor::Pedido pedido;
    pedido.estados = QStringLiteral("'C','z','z'");
    pedido.tipos = m_cuenta.TIPOCUENTA().trimmed() == QLatin1String("V")
                       ? QStringLiteral("'C','z','z'")
                       : QStringLiteral("'T','z','z'");
    pedido.multiple = true;
    pedido.desde = QDate(1990, 1, 1);
    pedido.hasta = QDate(2050, 12, 31);
    const auto elegidos = FRMConsValor::Elijo(this, pedido);
    if (elegidos) {
        QList<RenglonFondos::ClaveValor> claves;
        for (const FRMConsValor::Clave &c : *elegidos)
            claves.append({c.codigo, c.sucursal, c.numero});
        const Sistema::RelojDeArena reloj;
        RenglonFondos::SeleccionValores(claveCabecera(), datosRenglon(), claves,
                                        m_codigoMov.cuentaDefecto, m_codigoMov.valorDefecto);
    }
    CancelarRenglon();
    RecalculoSaldos();
}

// ---- menus, keys and closing ----

void FRMMovimientos::menuLista()
{
    const bool hay = hayFila();
    Procesar(RutinasGenerales::MenuDeLista(QStringLiteral("Eliminar"), hay,
                                           {{QStringLiteral("Renumerar"), hay},
                                            {QStringLiteral("Eliminación Múltiple"), !barrada(7)},
                                            {QStringLiteral("Copiar"), !barrada(8)},
                                            {QStringLiteral("Revertir"), !barrada(9)},
                                            {QStringLiteral("Anular"), !barrada(12)}}));
}

// never
void FRMMovimientos::menuRenglones()
{
    ProcesarRenglon(RutinasGenerales::MenuDeLista(
        QStringLiteral("Eliminar Renglón"),
        !FilasGrilla::CampoActual(*m_tablaI, QStringLiteral("RNG")).isEmpty(),
        {{QStringLiteral("Eliminar Todo"), !barrada(2)},
         {QStringLiteral("Anular Renglones"), !barrada(12)}}));
}

// Ctrl+1 opens the utility window, and just from the list tab, where no movement is being edited.
// Other events go on to the base class.
bool FRMMovimientos::event(QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_1 && tecla->modifiers().testFlag(Qt::ControlModifier) &&
            m_tabs->currentIndex() == 0) {
            FRMUtilMov control(this);
            control.exec();
            return true;
        }
    }
    return VentanaFondos::event(evento);
}

// Esc on the lines does what the cancel button does, including the refusal to leave a movement
// that does not balance.
void FRMMovimientos::EscapeEnDetalle()
{
    if (m_tabs->currentIndex() == 1 && m_rCancel->isEnabled())
        CancelarMovimiento();
}

// Holds the special keys, double clicks and focus rules of the fields. A branch that returns true
// consumes the event; those that must let the control react as usual, such as a focus change, do
// their work and fall through. The order counts, since the first branch that returns ends the
// search.
bool FRMMovimientos::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type t = evento->type();
    if ((objeto == m_tabla->Vista() || objeto == m_tablaI->Vista()) && t == QEvent::KeyPress) {
        const bool lineas = objeto == m_tablaI->Vista();
        const bool conFila =
            lineas ? !FilasGrilla::CampoActual(*m_tablaI, QStringLiteral("RNG")).isEmpty()
                   : hayFila();
        if (ProcesoTecla(*evento, conFila, [this, lineas](const QString &modo) {
                if (lineas)
                    ProcesarRenglon(modo);
                else
                    Procesar(modo);
            }))
            return true;
    }
    if (objeto == m_numero && m_panel1->isEnabled()) {
        if (t == QEvent::MouseButtonDblClick) {
            proponoNumero();
            return true;
        }
        // The focus a closing box or popup gives back is no entering the field: proposing again
        // would show again the message of a counter that has run out, each time it is closed.
        const auto vuelve = [evento] {
            const Qt::FocusReason razon = static_cast<const QFocusEvent *>(evento)->reason();
            return razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason;
        };
        // Entering the number of a new movement proposes one unless the eleventh character is "N",
        // and moves on to the next control. The move is queued because the focus is still arriving
        // at this point; moving it inside its own event would interfere with that.
        if (t == QEvent::FocusIn && m_modo == QLatin1String("N") &&
            m_bloqueos.mid(10, 1) != QLatin1String("N") && !vuelve()) {
            proponoNumero();
            QMetaObject::invokeMethod(
                this, [this] { RutinasGenerales::PasoSiguienteControl(this); },
                Qt::QueuedConnection);
        }
    }
    if (objeto == m_fecha && t == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape && m_panel1->isEnabled()) {
        // Nothing is stored before the header is accepted.
        vuelvoALaLista();
        return true;
    }
    // The event is not consumed, so the combo still handles its loss of focus after the check.
    if (objeto == m_codComp && t == QEvent::FocusOut && !m_wCancela->hasFocus() && !m_cargando)
        DejoCodigoValor();
    if (objeto == m_rng && t == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        m_tabs->setTabEnabled(1, true);
        m_tabs->setCurrentIndex(1);
        RutinasGenerales::DoyFoco(m_tablaI->Vista());
        return true;
    }
    // A double click on an amount takes the movement's current balance in that currency, a quick
    // way to fill in the line that closes it.
    if ((objeto == m_local || objeto == m_extr) && t == QEvent::MouseButtonDblClick) {
        if (objeto == m_local)
            m_local->setValor(m_totales.saldoML);
        else
            m_extr->setValor(m_totales.saldoME);
        return true;
    }
    if ((objeto == m_local || objeto == m_extr) && t == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // A plain R works the amount out again from the other currency even if it already has a
        // value: 10 foreign at 250.5 gives 2505 local. alEntrar does the same sum only over a
        // zero.
        if (tecla->key() == Qt::Key_R && tecla->modifiers() == Qt::NoModifier) {
            const double cotizacion = m_cotiz->Valor();
            if (objeto == m_local)
                m_local->setValor(RutinasGenerales::RedondeoDecimales(
                    m_extr->Valor() * cotizacion, DatosGenerales.DecimalImporte));
            else if (cotizacion != 0)
                m_extr->setValor(
                    RutinasGenerales::RedondeoDecimales(m_local->Valor() / cotizacion, 2));
            return true;
        }
    }
    if (objeto == m_cotiz && t == QEvent::MouseButtonDblClick) {
        double c1 = 0, c2 = 0;
        QString f;
        RutinasSarvel::BuscoCotizacionFecha(m_fecha->Valor().toString(QStringLiteral("yyyyMMdd")),
                                            c1, c2, f);
        m_cotiz->setValor(c1);
        return true;
    }
    if (t == QEvent::FocusIn)
        alEntrar(objeto);
    if (objeto == m_cca && t == QEvent::MouseButtonPress) {
        // Blank, customer, supplier, and round again.
        const QString k = m_cca->text().trimmed();
        m_cca->setText(k.isEmpty()               ? QStringLiteral("C")
                       : k == QLatin1String("C") ? QStringLiteral("P")
                                                 : QString());
        return true;
    }
    // The cast is sound because the keys of m_ultimos come from camposQueRecuerdan, which lists
    // line edits. Before the first accepted line the map is empty and the double click keeps its
    // normal effect.
    if (t == QEvent::MouseButtonDblClick && m_ultimos.contains(objeto)) {
        static_cast<QLineEdit *>(objeto)->setText(m_ultimos.value(objeto));
        return true;
    }
    if (objeto == m_sucComp && t == QEvent::MouseButtonDblClick) {
        // The branch of the last line accepted or, if there is none, the house of the movement.
        m_sucComp->setText(m_ultimaSucursal.isEmpty() ? m_casa->text() : m_ultimaSucursal);
        return true;
    }
    if (objeto == m_nroComp && t == QEvent::MouseButtonDblClick) {
        // The value numbers count as the values window counts them.
        const QString sucursal = m_sucComp->text().trimmed();
        if (const auto p = MantenimientoValores::Propongo(
                ValorNumeracion, ValorContador,
                sucursal.isEmpty() ? QStringLiteral("0000") : sucursal, kTituloMovimientos)) {
            // Marks the number as a proposal. DejoNumeroValor takes it from the counter when the
            // field is left, if the user has not changed it.
            m_valorSugerido = true;
            m_numeroValorPropuesto = p->numero;
            m_nroComp->setText(p->numero);
        }
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// The fields whose last values a double click brings back. conecto uses the list to watch them and
// AceptarRenglon to save them, so a field added here gets both.
QList<QLineEdit *> FRMMovimientos::camposQueRecuerdan() const
{
    return {m_cta, m_ccosto, m_anegoc, m_concepto, m_talon,   m_orden, m_nca,
            m_dca, m_autor,  m_fvto,   m_emision,  m_tarjeta, m_cuit,  m_clcu};
}

// Proposes a value when a field receives the focus. Amounts are worked out if zero and dates
// filled if empty, so an entry already made is kept. The exception is the due date of a debit on a
// "B" account, worked out afresh each time: the movement's date plus the clearing in working days,
// so "02" gives two working days later. That case is tested before the general one for the same
// field.
void FRMMovimientos::alEntrar(QObject *objeto)
{
    const double cotizacion = m_cotiz->Valor();
    const bool bancoDebito =
        m_cuenta.TIPOCUENTA().trimmed() == QLatin1String("B") && dh() == QLatin1String("D");
    if (objeto == m_local && m_local->Valor() == 0 && cotizacion != 0)
        m_local->setValor(RutinasGenerales::RedondeoDecimales(m_extr->Valor() * cotizacion,
                                                              DatosGenerales.DecimalImporte));
    else if (objeto == m_extr && m_extr->Valor() == 0 && cotizacion != 0)
        m_extr->setValor(RutinasGenerales::RedondeoDecimales(m_local->Valor() / cotizacion, 2));
    else if (objeto == m_emision && !m_emision->isReadOnly() && !m_emision->Valor().isValid())
        m_emision->setValor(m_fecha->Valor());
    else if (objeto == m_fvto && !m_fvto->isReadOnly() && bancoDebito)
        m_fvto->setValor(
            RutinasPemrin::SumoDiasHabiles(m_fecha->Valor(), m_clcu->text().trimmed().toInt()));
    else if (objeto == m_fvto && !m_fvto->isReadOnly() && !m_fvto->Valor().isValid() &&
             DatosGenerales.NMOD != QLatin1String("SKEW"))
        m_fvto->setValor(m_fecha->Valor());
    else if (objeto == m_clcu && !m_clcu->isReadOnly() && dh() == QLatin1String("H"))
        m_clcu->clear();
    else if (objeto == m_nroComp && m_nroComp->text().trimmed() == QLatin1String("00000000"))
        m_nroComp->clear();
}

void FRMMovimientos::closeEvent(QCloseEvent *evento)
{
    // The close box does what Esc does where the user is: from the list it closes the window,
    // from a header not yet accepted it goes back to the list (nothing is stored before), and
    // lines being entered keep the window open until the movement is accepted or cancelled.
    const bool enLista = m_tabs->currentIndex() == 0 && !m_panel1->isEnabled();
    // m_puedoCerrar lets the window close wherever the user is. Otherwise the event is refused
    // first, and an open header then goes back to the list.
    if (m_puedoCerrar || enLista) {
        QWidget::closeEvent(evento);
        return;
    }
    evento->ignore();
    if (m_panel1->isEnabled())
        vuelvoALaLista();
}
