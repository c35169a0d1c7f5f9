/*
 * Keeps the register of withholdings: a grid of stored rows on one tab and an entry form on the
 * other. Listo fills the grid, and a menu choice or key there goes to ProcesoOpcion, which sets
 * m_modo and opens the form. A new entry has two stages, as AceptoCabecera must accept supplier,
 * type and date before the data panel opens; a change goes straight to the data. Acepto checks the
 * fields, and TomoDatos moves them into m_retencion, which MantenimientoRetenciones then saves.
 * VuelvoALaGrilla closes the entry and refreshes the grid. The panels' enabled state tells the
 * other methods which stage is open.
 */
#include "FRMRetenciones.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMMovProvCli.h"
#include "MantenimientoRetenciones.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "RangoDeCodigos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGrilla.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "VentanaLista.h"

#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

namespace MR = MantenimientoRetenciones;
using Campos::Tipo;

// The name goes through Latin-1 because control names here are plain ASCII, while label and frame
// go through UTF-8 because they carry accents, as in "Fecha de Retención". The same name must be
// used later to fetch the control from the panel's table.
Campos::Campo campoRetencion(const char *nombre, const char *etiqueta, Tipo tipo, int largo = 0,
                             const char *marco = "", bool alLado = false)
{
    return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                         .etiqueta = QString::fromUtf8(etiqueta),
                         .tipo = tipo,
                         .largo = largo,
                         .modos = Campos::kSiempre,
                         .alLado = alLado,
                         .marco = QString::fromUtf8(marco)};
}

// A read-only text has no ready field type, so it is declared as Propio with a factory that makes
// the QLabel. The label stays empty until LeoProveedor, LeoIntegrante or MuestroDatos fills it.
Campos::Campo rotuloRetencion(const char *nombre, bool alLado = true, const char *marco = "")
{
    return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                         .tipo = Tipo::Propio,
                         .alLado = alLado,
                         .marco = QString::fromUtf8(marco),
                         .crear = [] { return new QLabel; },
                         .enCelda = true};
}

// A voucher number's two parts: the branch of 4 beside the number of 8.
std::vector<Campos::Campo> parNumero(const char *sucursal, const char *numero, const char *etiqueta,
                                     const char *marco = "")
{
    // The second field is built by a lambda called on the spot, since enCelda has to be set after
    // campoRetencion returns. Its label is empty because the pair shares the label of the branch.
    return {campoRetencion(sucursal, etiqueta, Tipo::Texto, 4, marco), [&] {
                Campos::Campo c = campoRetencion(numero, "", Tipo::Texto, 8, marco, true);
                c.enCelda = true;
                return c;
            }()};
}

// Zeros on the left of a part typed, to its width; an empty part stays empty.
void completoParte(QLineEdit *campo, int largo)
{
    // rightJustified pads but does not cut: "12" with a width of 4 becomes "0012", and a text
    // already longer stays as it is. Text of blanks alone counts as empty and is not rewritten.
    const QString t = campo->text().trimmed();
    if (!t.isEmpty())
        campo->setText(t.rightJustified(largo, u'0'));
}

} // namespace

// The order of the steps matters: the two tabs are built first because they create the controls,
// then combos and settings are loaded, and the signals are connected last. m_tabla gets its parent
// from the layout in ArmoLista, whereas m_consulta is a direct child of the window, in no layout,
// so that AlEnter can place it under the supplier field.
FRMRetenciones::FRMRetenciones(QWidget *padre)
    : QWidget(padre), TABDatos(new QTabWidget), m_tabla(new BrowseGrid),
      m_consulta(new BrowseGrid(this)), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMRetenciones"));
    setWindowTitle(MR::kTitulo);
    m_retencion.setConexionActiva(*ConexionGestion);
    m_proveedor.setConexionActiva(*ConexionGestion);
    TABDatos->setObjectName(QStringLiteral("TABDatos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    TABDatos->addTab(ArmoLista(), QStringLiteral("&Retenciones"));
    TABDatos->addTab(ArmoPropiedades(), QStringLiteral("&Propiedades"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TABDatos, 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));

    const QString importe = DatosGenerales.FormatoImportes;
    // Twelve places with a hyphen after the fourth, the same split of 4 and 8 that MuestroDatos
    // makes when it spreads a number over two fields.
    const QString numero = QStringLiteral("&&&&-&&&&&&&&");
    const struct
    {
        const char *campo, *titulo;
        QString formato;
    } columnas[] = {{"TIPO", "Tipo", {}},
                    {"PROVEEDOR", "Proveedor", {}},
                    {"RAZONSOC", "Razón Social", {}},
                    {"FECRETEN", "Fecha Retención", {}},
                    {"NRORETEN", "Número Retención", numero},
                    {"CODMOV", "Código", {}},
                    {"NROOP", "Orden de Pago", numero},
                    {"CARTA", "Certificado", numero},
                    {"CONCEPTO", "Concepto", {}},
                    {"IMPABONADO", "Importe Abonado", importe},
                    {"IMPSUJRET", "Sujeto a Retención", importe},
                    {"IMPRETEN", "Importe Retenido", importe},
                    {"FECDEP", "Fecha Depósito", {}},
                    {"CODRET", "Cód.Ret.", {}},
                    {"CABEZA", "Factura", numero},
                    {"CODCABEZA", "Cód.Fac", {}},
                    {"JURISDICCION", "Jurisdicción", {}},
                    {"FECALTA", "Fecha Alta", {}},
                    {"USUARIO", "Usuario Alta", {}},
                    {"FECMOD", "Fecha Modificación", {}},
                    {"USRMOD", "Usuario Modificación", {}},
                    {"FECANULACION", "Fecha Anulación", {}},
                    {"INTEGRANTE", "Integrante", {}},
                    {"INTRAZSOC", "Razón Social", {}},
                    {"PARTICIPACION", "Participación", QStringLiteral("##0.00")}};
    // DataField must match a column name of the query in m_estado, and LeoFilaActual and
    // ProcesoOpcion look values up by these names. TIPO, PROVEEDOR, FECRETEN, NRORETEN and
    // RAZONSOC therefore have to remain among the columns.
    for (const auto &c : columnas)
        m_tabla->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                .Caption = QString::fromUtf8(c.titulo),
                                .NumberFormat = c.formato});

    RutinasGenerales::InicializoFormulario(this);
    for (ComboMultiColumna *tipo : {COMTipoS, COMTipo})
        RutinasDorsel::CargoComboTiposRetencion(*tipo, tipo == COMTipoS);
    // The first type is chosen before currentIndexChanged is connected, so PreparoTipo does not
    // run here. AceptoCabecera and MuestroDatos call it themselves before the data fields are
    // used.
    COMTipoS->setListIndex(0);
    COMTipo->setListIndex(0);
    QString usuario;
    // The locks read here for "RT" are what ProcesoOpcion consults before adding, deleting or
    // changing a row.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("RT"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("RETENCIONES"));
    for (EditNumero *e :
         {static_cast<EditNumero *>(TXTAbonado), static_cast<EditNumero *>(TXTSujeto),
          static_cast<EditNumero *>(TXTRetenido)})
        e->setFmtDecDigits(DatosGenerales.DecimalImporte);
    // Today is only the starting value. LimpioCampos leaves this date alone, so a later entry
    // begins with the date last used.
    TXTFechaRetencion->setValor(QDate::currentDate());
    RutinasDorsel::CargoComboTablas(*COMCodigoMovimiento, QStringLiteral("12"), 2, 15,
                                    QStringLiteral("ABMRET"));
    RutinasDorsel::CargoComboTablas(*COMCodigoFactura, QStringLiteral("12"), 2, 15,
                                    QStringLiteral("ABMRETC"));
    RutinasDorsel::CargoComboJurisdicciones(*COMJurisdiccion, false, false, false);
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    // Supplier and partner both come from PROVEEDO. The supplier is joined, so its name is a plain
    // column, while the partner's name is fetched by a subquery, which gives null instead of
    // dropping the row when INTEGRANTE matches no supplier.
    m_estado.select = QStringLiteral(
        "SELECT RETENCIO.*,PROVEEDO.RAZONSOC,(SELECT RAZONSOC FROM PROVEEDO WHERE "
        "PROVEEDO.NUMERO=RETENCIO.INTEGRANTE) AS INTRAZSOC FROM RETENCIO , PROVEEDO ");
    // This condition is the join itself. Listo replaces the whole text with the one from
    // CondicionListado, so that one has to carry the join as well.
    m_estado.where = QStringLiteral("WHERE PROVEEDO.NUMERO = RETENCIO.PROVEEDOR");
    m_estado.orden = QStringLiteral(" ORDER BY TIPO,PROVEEDOR,FECRETEN DESC,NRORETEN");
    m_estado.nombre = QStringLiteral("RETENCIONES");
    // The partner's name is computed: the grid neither sorts nor filters by it.
    VentanaLista::ConectoGrilla(
        *this, *TABDatos, m_estado, [this](const QString &opcion) { ProcesoOpcion(opcion); },
        [this] {
            // The second argument tells the menu whether there is a current row to act on. An
            // empty answer means that nothing was chosen, and the form stays as it is.
            const QString opcion =
                MenuABM::Muestro(QCursor::pos(), !MenuABM::CodigoActual(*m_tabla).isEmpty());
            if (!opcion.isEmpty())
                ProcesoOpcion(opcion);
        });
    // 23 is the position of INTRAZSOC in the column list above, counting from zero: TIPO is 0,
    // INTEGRANTE is 22. Adding or removing a column before it means changing this number too.
    RutinasGrilla::ConectoOrdenYFiltro(*this, m_estado, {23});
    m_tabla->Vista()->installEventFilter(this);
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMRetenciones::Listo);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMRetenciones::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMRetenciones::Cancelo);
    connect(COMTipo, &QComboBox::currentIndexChanged, this, &FRMRetenciones::PreparoTipo);
    connect(COMJurisdiccion, &QComboBox::currentIndexChanged, this,
            &FRMRetenciones::CambioJurisdiccion);
    for (QLineEdit *campo :
         {TXTOrdenPagoS, TXTOrdenPago, TXTCartaS, TXTCarta, TXTFacturaS, TXTFactura})
        campo->installEventFilter(this);
    CMDCancelar->setProperty("Tag", QStringLiteral("EXIT"));
    // eventFilter calls m_rango without testing it for null, so it has to exist before the form
    // starts handling events. It takes the two supplier bounds, which ArmoLista has already
    // created.
    m_rango = std::make_unique<RangoDeCodigos>(*this, *TXTDHProveedor[0], *TXTDHProveedor[1],
                                               *CMDCancelar, QStringLiteral("P"));
    ConectoConsultas();
    // The calendar, today and "Fecha inválida" on the dates (a blank deposit date is no date,
    // not a wrong one), the calculator on the amounts.
    RutinasGenerales::PreparoFechasYNumeros(*this, PNLCabeza->TablaCampos(), CMDCancelar,
                                            Dialogos::Icono::Exclamacion);
    RutinasGenerales::PreparoFechasYNumeros(*this, PNLDatos->TablaCampos(), CMDCancelar,
                                            Dialogos::Icono::Exclamacion);
    CMDAceptar->setEnabled(false);
    // LimpioCampos ends by enabling the header panel, so the call that disables both panels has to
    // come after it. In the other order the form would start with an open header and no entry
    // under way.
    LimpioCampos();
    HabilitoPaneles(false, false);
    TABDatos->setCurrentIndex(0);
}

// Deleting what m_rango holds needs the complete type RangoDeCodigos, which is known at this
// point.
FRMRetenciones::~FRMRetenciones() = default;

QWidget *FRMRetenciones::ArmoLista()
{
    auto *pagina = new QWidget;
    std::vector<Campos::Campo> campos{
        campoRetencion("COMTipoS", "&Tipo", Tipo::Combo),
        campoRetencion("TXTDHProveedor_0", "&Desde", Tipo::Texto, 7, "Proveedor", true),
        campoRetencion("TXTDHProveedor_1", "&Hasta", Tipo::Texto, 7, "Proveedor", true),
        Campos::Campo{.nombre = QStringLiteral("CMDContinuar"),
                      .etiqueta = QStringLiteral("Ac&eptar"),
                      .tipo = Tipo::Boton,
                      .modos = Campos::kSiempre,
                      .alLado = true}};
    // The panel takes the field list and makes the controls, so the member pointers can be fetched
    // only afterwards. A name asked of the table has to be spelled exactly as in the list.
    PNLLista = new Campos::Panel(std::move(campos));
    const Campos::Tabla &t = PNLLista->TablaCampos();
    COMTipoS = t.Control<ComboMultiColumna>(QStringLiteral("COMTipoS"));
    for (int i = 0; i < 2; ++i)
        TXTDHProveedor[i] =
            t.Control<QLineEdit>(QStringLiteral("TXTDHProveedor_") + QString::number(i));
    CMDContinuar = t.Control<QPushButton>(QStringLiteral("CMDContinuar"));
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(PNLLista);
    l->addWidget(m_tabla, 1);
    return pagina;
}

// Two panels and not one, because header and data are enabled at different stages of an entry. The
// header holds supplier, type and date, which belong to the key of the row and are closed while
// the data is edited.
QWidget *FRMRetenciones::ArmoPropiedades()
{
    auto *pagina = new QWidget;
    std::vector<Campos::Campo> cabeza{
        campoRetencion("TXTProveedor", "Pr&oveedor", Tipo::Texto, 7),
        rotuloRetencion("LBLNombre"),
        rotuloRetencion("LBLDireccion"),
        rotuloRetencion("LBLLocalidad"),
        campoRetencion("COMTipo", "&Tipo", Tipo::Combo),
        campoRetencion("TXTFechaRetencion", "&Fecha de Retención", Tipo::Fecha),
        Campos::Campo{.nombre = QStringLiteral("LBLNumeroS"),
                      .etiqueta = QStringLiteral("Número"),
                      .tipo = Tipo::Propio,
                      .alLado = true,
                      .crear = [] { return new QLabel; }},
        rotuloRetencion("LBLNumero")};
    PNLCabeza = new Campos::Panel(std::move(cabeza));
    std::vector<Campos::Campo> datos{
        campoRetencion("COMCodigoMovimiento", "Có&digo Movimiento", Tipo::Combo)};
    // The pair is returned as a temporary vector that lives until the loop ends, so its fields can
    // be moved out of it.
    for (auto &c : parNumero("TXTOrdenPagoS", "TXTOrdenPago", "&Orden de Pago"))
        datos.push_back(std::move(c));
    for (auto &c : parNumero("TXTCartaS", "TXTCarta", "&Nro. de Certificado"))
        datos.push_back(std::move(c));
    datos.push_back(campoRetencion("TXTFechaDeposito", "&Fecha Depósito", Tipo::Fecha));
    datos.push_back(campoRetencion("TXTConcepto", "C&oncepto", Tipo::Texto, 30));
    datos.push_back(campoRetencion("COMJurisdiccion", "&Jurisdicción", Tipo::Combo));
    datos.push_back(campoRetencion("COMCodigoRetencion", "&Tipo de Retención", Tipo::Combo));
    for (const auto &[nombre, etiqueta] : {std::pair{"TXTAbonado", "A&bonado"},
                                           {"TXTSujeto", "&Sujeto a Retención"},
                                           {"TXTRetenido", "R&etenido"}})
        datos.push_back(campoRetencion(nombre, etiqueta, Tipo::Moneda, 0, "Importes"));
    const char *comprobante = "Comprobante de Cuenta Corriente";
    datos.push_back(campoRetencion("COMCodigoFactura", "Có&digo", Tipo::Combo, 0, comprobante));
    for (auto &c : parNumero("TXTFacturaS", "TXTFactura", "&Factura", comprobante))
        datos.push_back(std::move(c));
    const char *integrante = "Integrante (UTE)";
    datos.push_back(campoRetencion("TXTIntegrante", "&Proveedor", Tipo::Texto, 7, integrante));
    datos.push_back(rotuloRetencion("LBLIntegrante", true, integrante));
    datos.push_back(
        campoRetencion("TXTParticipacion", "&Participación", Tipo::Numero, 0, integrante));
    // back() is the participation field just added, so this line has to stay directly behind that
    // push_back. A field inserted between them would take the mask instead.
    datos.back().mascara = QStringLiteral("##0.00");
    PNLDatos = new Campos::Panel(std::move(datos));

    const Campos::Tabla &c = PNLCabeza->TablaCampos();
    TXTProveedor = c.Control<QLineEdit>(QStringLiteral("TXTProveedor"));
    LBLNombre = c.Control<QLabel>(QStringLiteral("LBLNombre"));
    LBLDireccion = c.Control<QLabel>(QStringLiteral("LBLDireccion"));
    LBLLocalidad = c.Control<QLabel>(QStringLiteral("LBLLocalidad"));
    COMTipo = c.Control<ComboMultiColumna>(QStringLiteral("COMTipo"));
    TXTFechaRetencion = c.Control<EditFecha>(QStringLiteral("TXTFechaRetencion"));
    LBLNumeroS = c.Control<QLabel>(QStringLiteral("LBLNumeroS"));
    LBLNumero = c.Control<QLabel>(QStringLiteral("LBLNumero"));
    QFont negrita = LBLNumero->font();
    negrita.setBold(true);
    LBLNumeroS->setFont(negrita);
    LBLNumero->setFont(negrita);
    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("P"), *TXTProveedor);
    const Campos::Tabla &d = PNLDatos->TablaCampos();
    COMCodigoMovimiento = d.Control<ComboMultiColumna>(QStringLiteral("COMCodigoMovimiento"));
    TXTOrdenPagoS = d.Control<QLineEdit>(QStringLiteral("TXTOrdenPagoS"));
    TXTOrdenPago = d.Control<QLineEdit>(QStringLiteral("TXTOrdenPago"));
    TXTCartaS = d.Control<QLineEdit>(QStringLiteral("TXTCartaS"));
    TXTCarta = d.Control<QLineEdit>(QStringLiteral("TXTCarta"));
    TXTFechaDeposito = d.Control<EditFecha>(QStringLiteral("TXTFechaDeposito"));
    TXTConcepto = d.Control<QLineEdit>(QStringLiteral("TXTConcepto"));
    COMJurisdiccion = d.Control<ComboMultiColumna>(QStringLiteral("COMJurisdiccion"));
    COMCodigoRetencion = d.Control<ComboMultiColumna>(QStringLiteral("COMCodigoRetencion"));
    TXTAbonado = d.Control<EditMoneda>(QStringLiteral("TXTAbonado"));
    TXTSujeto = d.Control<EditMoneda>(QStringLiteral("TXTSujeto"));
    TXTRetenido = d.Control<EditMoneda>(QStringLiteral("TXTRetenido"));
    // The frame is looked up by its title, the same text that was given to its fields. They were
    // built from UTF-8 and the search uses Latin-1, which give equal strings only while the title
    // is plain ASCII. An accent in either of the two titles would break the match.
    FRAComprobante = d.Marco(QString::fromLatin1(comprobante));
    COMCodigoFactura = d.Control<ComboMultiColumna>(QStringLiteral("COMCodigoFactura"));
    TXTFacturaS = d.Control<QLineEdit>(QStringLiteral("TXTFacturaS"));
    TXTFactura = d.Control<QLineEdit>(QStringLiteral("TXTFactura"));
    FRAIntegrante = d.Marco(QString::fromLatin1(integrante));
    TXTIntegrante = d.Control<QLineEdit>(QStringLiteral("TXTIntegrante"));
    LBLIntegrante = d.Control<QLabel>(QStringLiteral("LBLIntegrante"));
    TXTParticipacion = d.Control<EditNumero>(QStringLiteral("TXTParticipacion"));
    // For this country the branch is typed under a mask of two digits, a hyphen and two digits.
    // eventFilter leaves these three fields without zero filling for the same reason.
    if (DatosGenerales.PAIS == u"P")
        for (QLineEdit *s : {TXTOrdenPagoS, TXTCartaS, TXTFacturaS})
            s->setInputMask(QStringLiteral("99-99"));

    auto *l = new QVBoxLayout(pagina);
    PNLCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    PNLDatos->setObjectName(QStringLiteral("PNLDatos"));
    l->addWidget(PNLCabeza);
    l->addWidget(PNLDatos);
    l->addStretch();
    return pagina;
}

// Rebuilds the grid's query from the type and the supplier range and opens it afresh. A filter or
// sort order the user had set on the grid is dropped here, so the result depends on the controls
// above the grid alone.
void FRMRetenciones::Listo()
{
    m_tabla->SeleccionoFilas({});
    const MR::Consulta q = MR::CondicionListado(COMTipoS->Valor(), TXTDHProveedor[0]->text(),
                                                TXTDHProveedor[1]->text());
    // The condition and its values come as a pair from one call and have to be replaced together,
    // or the values would no longer match the places in the text. The filter and its values below
    // follow the same rule.
    m_estado.where = q.where;
    m_estado.valoresWhere = q.valores;
    m_estado.filtro.clear();
    m_estado.valoresFiltro.clear();
    m_estado.orden = QStringLiteral(" ORDER BY TIPO,PROVEEDOR,FECRETEN DESC,NRORETEN DESC");
    RutinasGrilla::AbroGrilla(*this, m_estado);
}

// Loads m_retencion from the database through the four key values of the current row: type,
// supplier, date and number. The grid serves only to find the key, so what is edited or deleted is
// the row as stored now. Returns false with no model or no valid current row; mensaje is passed on
// to Leer.
bool FRMRetenciones::LeoFilaActual(bool mensaje)
{
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->Vista()->currentIndex().row();
    if (m == nullptr || fila < 0 || fila >= m->rowCount())
        return false;
    return m_retencion.Leer(m->Valor(fila, QStringLiteral("TIPO")).toString(),
                            m->Valor(fila, QStringLiteral("PROVEEDOR")).toString(),
                            m->Valor(fila, QStringLiteral("FECRETEN")).toDate(),
                            m->Valor(fila, QStringLiteral("NRORETEN")).toString(), mensaje);
}

void FRMRetenciones::ProcesoOpcion(const QString &opcion)
{
    m_modo = opcion;
    if (opcion != u"N" && MenuABM::CodigoActual(*m_tabla).isEmpty())
        return;
    if (opcion == u"N" || opcion == u"C") {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        // A copy keeps what the form's fields already hold and drops only the number, while a new
        // entry starts from cleared fields. In both cases the record itself is emptied below, so
        // nothing of the row read before remains in it.
        if (opcion == u"N")
            LimpioCampos();
        else
            LBLNumero->clear();
        m_retencion.Limpiar();
        // A copy is saved as a new row: from here on Acepto and TomoDatos see only "N" and do not
        // take a number from the labels.
        m_modo = QStringLiteral("N");
        // The form's tab is made current before the list's tab is disabled, because Qt moves to
        // another page by itself when the current one is disabled.
        TABDatos->setCurrentIndex(1);
        TABDatos->setTabEnabled(0, false);
        // Saving stays closed until AceptoCabecera has accepted supplier and date; that method
        // opens the button and the data panel together.
        CMDAceptar->setEnabled(false);
        HabilitoPaneles(true, false);
        TXTProveedor->setFocus();
    } else if (opcion == u"E") {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos) || !LeoFilaActual(true))
            return;
        const ModeloGrilla *m = m_tabla->Modelo();
        // The name is taken from the grid because it belongs to the joined supplier and not to the
        // withholding record. The values of the key come from m_retencion, just read by
        // LeoFilaActual.
        const QString nombre =
            m->Valor(m_tabla->Vista()->currentIndex().row(), QStringLiteral("RAZONSOC")).toString();
        MR::Elimino(m_retencion, m_retencion.TIPO(), m_retencion.Proveedor(),
                    m_retencion.FECRETEN(), m_retencion.NroReten(), nombre);
        RutinasGrilla::RefrescoGrilla(m_estado);
        m_tabla->setFocus();
    } else if (opcion == u"M") {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos) || !LeoFilaActual(true))
            return;
        MuestroDatos();
        TABDatos->setCurrentIndex(1);
        TABDatos->setTabEnabled(0, false);
        CMDAceptar->setEnabled(true);
        // Only the data panel opens. Supplier, type and date are parts of the key by which the row
        // was read, so a change must not alter them.
        HabilitoPaneles(false, true);
        COMCodigoMovimiento->setFocus();
    } else if (opcion == u"V") {
        const Sistema::RelojDeArena reloj;
        if (LeoFilaActual(true)) {
            HabilitoPaneles(false, false);
            MuestroDatos();
        }
    } else if (opcion == u"I") {
        if (LeoFilaActual(true))
            RutinasGenerales::AbroImagenesAdjuntos(
                QStringLiteral("CR") + m_retencion.TIPO() + QLatin1Char('-') +
                m_retencion.Proveedor() + QLatin1Char('-') +
                m_retencion.FECRETEN().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
                m_retencion.CARTA().left(12));
        m_tabla->setFocus();
    }
}

void FRMRetenciones::HabilitoPaneles(bool cabeza, bool datos)
{
    PNLCabeza->setEnabled(cabeza);
    PNLDatos->setEnabled(datos);
}

// Looks the typed supplier up into m_proveedor and shows name and address beside it. An empty code
// counts as not found without any search. On failure the three labels are cleared, so they do not
// go on showing the previous supplier, but the typed code stays for correction.
bool FRMRetenciones::LeoProveedor()
{
    QString codigo = TXTProveedor->text().trimmed();
    const bool hallado =
        !codigo.isEmpty() && RutinasDorsel::BuscoCodigoEntidad(m_proveedor, codigo, true);
    if (hallado) {
        TXTProveedor->setText(codigo);
        LBLNombre->setText(m_proveedor.Propiedad(QStringLiteral("RAZONSOC")).toString().trimmed());
        LBLDireccion->setText(
            m_proveedor.Propiedad(QStringLiteral("DIRECCION")).toString().trimmed());
        LBLLocalidad->setText(
            m_proveedor.Propiedad(QStringLiteral("CODPOSTAL")).toString().trimmed() +
            QStringLiteral(" - ") +
            m_proveedor.Propiedad(QStringLiteral("LOCALIDAD")).toString().trimmed());
    } else {
        for (QLabel *l : {LBLNombre, LBLDireccion, LBLLocalidad})
            l->clear();
    }
    return hallado;
}

// Works like LeoProveedor but with a local record, since m_proveedor must go on holding the
// supplier of the header. The label is emptied when the partner is not found.
bool FRMRetenciones::LeoIntegrante()
{
    QString codigo = TXTIntegrante->text().trimmed();
    ClsProveedo integrante;
    integrante.setConexionActiva(*ConexionGestion);
    const bool hallado =
        !codigo.isEmpty() && RutinasDorsel::BuscoCodigoEntidad(integrante, codigo, true);
    if (hallado)
        TXTIntegrante->setText(codigo);
    LBLIntegrante->setText(
        hallado ? integrante.Propiedad(QStringLiteral("RAZONSOC")).toString().trimmed()
                : QString());
    return hallado;
}

// Checks the partner against the supplier and receives the participation found for the two. With
// piso true that figure overwrites the field, as after Enter on the partner; with piso false, as
// when saving, the figure the user typed is kept.
bool FRMRetenciones::ControlIntegrante(bool piso)
{
    double participacion = 0;
    if (!MR::ControlIntegrante(TXTProveedor->text(), TXTIntegrante->text(), &participacion))
        return false;
    if (piso)
        TXTParticipacion->setValor(participacion);
    return true;
}

// Empties the form for a new entry and goes back to the header stage. Type, retention date and the
// selections of the combos are left alone, which lets several withholdings of one type and date be
// entered in a row.
void FRMRetenciones::LimpioCampos()
{
    for (QLineEdit *t : {TXTProveedor, TXTOrdenPagoS, TXTOrdenPago, TXTCartaS, TXTCarta,
                         TXTConcepto, TXTIntegrante, TXTFacturaS, TXTFactura})
        t->clear();
    TXTFechaDeposito->clear();
    // The branch shown for a new row is the company's own; the number beside it stays blank.
    LBLNumeroS->setText(DatosGenerales.Sucursal);
    for (QLabel *l : {LBLNumero, LBLNombre, LBLDireccion, LBLLocalidad, LBLIntegrante})
        l->clear();
    for (EditNumero *n :
         {static_cast<EditNumero *>(TXTAbonado), static_cast<EditNumero *>(TXTSujeto),
          static_cast<EditNumero *>(TXTRetenido), TXTParticipacion})
        n->setValor(0);
    HabilitoPaneles(true, false);
}

// Adapts the data fields to the type: which frame shows, which lists are loaded and what can be
// chosen. It resets the selections that depend on the type, and for types that take no voucher it
// clears the voucher, so stored values must be put in the fields after this call and not before.
void FRMRetenciones::PreparoTipo()
{
    const QString tipo = COMTipo->Valor().trimmed();
    const auto sinSeleccion = [](ComboMultiColumna *c, bool habilitado) {
        c->setListIndex(-1);
        c->setEnabled(habilitado);
    };
    // contains looks for a substring, so the length is tested too: without it an empty text or a
    // run such as "NL" would pass as a type.
    const bool deComprobante = tipo.size() == 1 && QStringLiteral("INLTZ").contains(tipo);
    // An empty text is contained in any string, hence the separate test. For an unknown type the
    // method leaves before touching a control, and the fields stay as the previous type left them.
    if (tipo.isEmpty() || !(QStringLiteral("GBSD").contains(tipo) || deComprobante))
        return;
    // Type S shows the partner's frame in place of the voucher's. The other types see the voucher
    // frame, but it is open only for I, N, L, T and Z, or later for B through its jurisdiction.
    FRAComprobante->setVisible(tipo != u"S");
    FRAComprobante->setEnabled(deComprobante);
    FRAIntegrante->setVisible(tipo == u"S");
    FRAIntegrante->setEnabled(tipo == u"S");
    if (tipo == u"G") {
        RutinasDorsel::CargoComboTablas(*COMCodigoRetencion, QStringLiteral("49"), 1, 15, {});
        COMCodigoRetencion->setEnabled(true);
    } else if (tipo == u"S") {
        COMCodigoRetencion->Clear();
        COMCodigoRetencion->AddItem(QStringLiteral("I;Ingenieria"));
        COMCodigoRetencion->AddItem(QStringLiteral("A;Arquitectura"));
        COMCodigoRetencion->setValor(QStringLiteral("I"));
        COMCodigoRetencion->setEnabled(true);
    } else if (tipo != u"B") {
        // G and S have their lists by now, and B gets its own from the jurisdiction further down.
        // The types left over take no retention code, so the field is emptied and closed.
        sinSeleccion(COMCodigoRetencion, false);
    }
    if (deComprobante) {
        COMCodigoFactura->setListIndex(COMCodigoFactura->ListCount() > 0 ? 0 : -1);
    } else {
        COMCodigoFactura->setListIndex(-1);
        TXTFacturaS->clear();
        TXTFactura->clear();
    }
    if (tipo == u"B") {
        COMJurisdiccion->setEnabled(true);
        COMJurisdiccion->setListIndex(COMJurisdiccion->ListCount() > 0 ? 0 : -1);
        COMCodigoRetencion->setEnabled(true);
        // Called outright because setListIndex gives no change signal when the first jurisdiction
        // was already selected, and the list of codes would then remain that of the former type.
        // It also has to run after the voucher frame was set above, as it may open it again.
        CambioJurisdiccion();
    } else {
        sinSeleccion(COMJurisdiccion, false);
    }
}

// Opens the voucher frame for jurisdictions BA and NE, or for a type that takes a voucher anyway.
// With type B it also reloads the retention codes for the jurisdiction, so a code has to be
// selected after this call.
void FRMRetenciones::CambioJurisdiccion()
{
    const QString tipo = COMTipo->Valor().trimmed();
    const QString j = COMJurisdiccion->Valor().trimmed();
    const bool deComprobante = tipo.size() == 1 && QStringLiteral("INZLT").contains(tipo);
    FRAComprobante->setEnabled(j == u"BA" || j == u"NE" || deComprobante);
    if (tipo == u"B")
        RutinasDorsel::CargoComboRegimenesIIBB(j, *COMCodigoRetencion);
}

// Spreads m_retencion over the form. The order is binding: PreparoTipo resets combos and voucher
// fields, and CambioJurisdiccion reloads the codes of type B, so the values they would wipe out
// are set after them.
void FRMRetenciones::MuestroDatos()
{
    const ClsRetencio &r = m_retencion;
    COMTipo->setValor(r.TIPO());
    // Called directly, since setting a type equal to the one already shown sends no change signal
    // and the dependent fields would not be prepared.
    PreparoTipo();
    TXTProveedor->setText(r.Proveedor());
    TXTFechaRetencion->setValor(r.FECRETEN());
    TXTFechaDeposito->setValor(r.FECDEP());
    // Numbers are stored as one text: "000100000123" is shown as "0001" and "00000123". The order,
    // the voucher and the certificate are split at the same place.
    LBLNumeroS->setText(r.NroReten().left(4));
    LBLNumero->setText(r.NroReten().mid(4).trimmed());
    COMCodigoMovimiento->setValor(r.CodMov());
    TXTOrdenPagoS->setText(r.NROOP().left(4));
    TXTOrdenPago->setText(r.NROOP().mid(4).trimmed());
    TXTConcepto->setText(r.Concepto());
    TXTAbonado->setValor(r.IMPABONADO());
    TXTSujeto->setValor(r.IMPSUJRET());
    TXTRetenido->setValor(r.IMPRETEN());
    COMJurisdiccion->setValor(r.Jurisdiccion());
    CambioJurisdiccion();
    COMCodigoRetencion->setValor(r.CodRet());
    TXTFacturaS->setText(r.Cabeza().left(4));
    TXTFactura->setText(r.Cabeza().mid(4).trimmed());
    COMCodigoFactura->setValor(r.CODCABEZA());
    TXTCartaS->setText(r.CARTA().left(4));
    TXTCarta->setText(r.CARTA().mid(4).trimmed());
    TXTIntegrante->setText(r.INTEGRANTE());
    TXTParticipacion->setValor(r.PARTICIPACION());
    LeoProveedor();
    // Only type S has a partner to look up. For the others the label is cleared, so the name from
    // a row shown earlier does not remain.
    if (r.TIPO() == u"S")
        LeoIntegrante();
    else
        LBLIntegrante->clear();
}

// Copies the form into m_retencion, the reverse of MuestroDatos. It checks nothing, so Acepto
// makes its checks before calling it.
void FRMRetenciones::TomoDatos()
{
    ClsRetencio &r = m_retencion;
    r.setTIPO(COMTipo->Valor().trimmed());
    r.setProveedor(TXTProveedor->text().trimmed());
    r.setFECRETEN(TXTFechaRetencion->Valor());
    r.setFECDEP(TXTFechaDeposito->Valor());
    // A change keeps the number shown in the labels, which is part of the key. For a new row the
    // labels hold only the branch, which Acepto passes to MR::Grabo separately.
    if (m_modo != u"N")
        r.setNroReten(LBLNumeroS->text() + LBLNumero->text());
    r.setCodMov(COMCodigoMovimiento->Valor().trimmed());
    // The halves are joined without a separator, so the branch needs its four characters for the
    // split to work on reading. "1" with "00000123" would come back as "1000" and "00123"; the
    // filling in eventFilter is what turns that branch into "0001".
    r.setNROOP(TXTOrdenPagoS->text().trimmed() + TXTOrdenPago->text().trimmed());
    r.setConcepto(TXTConcepto->text().trimmed());
    r.setIMPABONADO(TXTAbonado->Valor());
    r.setIMPSUJRET(TXTSujeto->Valor());
    r.setIMPRETEN(TXTRetenido->Valor());
    // isEnabled is also false when a surrounding panel is disabled. This has to run while PNLDatos
    // is still open, or the code would be saved empty.
    r.setCodRet(COMCodigoRetencion->isEnabled() ? COMCodigoRetencion->Valor().trimmed()
                                                : QString());
    r.setCabeza(TXTFacturaS->text().trimmed() + TXTFactura->text().trimmed());
    r.setCODCABEZA(COMCodigoFactura->ListIndex() >= 0 ? COMCodigoFactura->Valor().trimmed()
                                                      : QString());
    r.setJurisdiccion(COMJurisdiccion->ListIndex() >= 0 ? COMJurisdiccion->Valor().trimmed()
                                                        : QString());
    r.setCARTA(TXTCartaS->text().trimmed() + TXTCarta->text().trimmed());
    r.setINTEGRANTE(TXTIntegrante->text().trimmed());
    r.setPARTICIPACION(float(TXTParticipacion->Valor()));
}

// Closes the header stage. Supplier and dates are checked in turn, and the first failure leaves
// the focus on the supplier or the date, or the header simply open. Only when they pass does the
// data panel open, with its lists prepared for the type chosen, and saving becomes possible.
bool FRMRetenciones::AceptoCabecera()
{
    // The focus moved here is no leaving of the date: the header checks the date itself.
    const QScopedValueRollback aceptando(m_aceptandoCabecera, true);
    if (!LeoProveedor()) {
        TXTProveedor->setFocus();
        return false;
    }
    // The row's date is part of its key: a blank one is as wrong as an impossible one.
    if (!TXTFechaRetencion->Valor().isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        TXTFechaRetencion->setFocus();
        return false;
    }
    if (!ControloFecha())
        return false;
    // Disabling the header takes the focus away from the date field. That would start the check on
    // leaving it, which m_aceptandoCabecera holds back until this method returns.
    HabilitoPaneles(false, true);
    PreparoTipo();
    CMDAceptar->setEnabled(true);
    COMCodigoMovimiento->setFocus();
    return true;
}

// The suppliers' date-control range alone: this register reads no user's exemption from it.
bool FRMRetenciones::ControloFecha()
{
    return RutinasDorsel::ControloFechaEmision(TXTFechaRetencion->Valor(), false, true, false,
                                               false, false);
}

// Does for a value picked from a lookup what Enter does for a typed one. The focus is moved on
// only for Siguiente; with the other results AlEnter has already placed it or wants it to stay.
void FRMRetenciones::ProcesoEnter(QWidget *control)
{
    control->setFocus();
    if (AlEnter(control) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

void FRMRetenciones::ConectoConsultas()
{
    // Only the address of the returned object is kept, and Cancelo uses it later, so that object
    // has to live as long as the form.
    m_consultaRapida =
        &RutinasGrilla::PreparoConsultaRapida(*this, *m_consulta, m_estadoConsulta, *TXTProveedor);
    AlClicDerecho(TXTProveedor, [this](Qt::KeyboardModifiers) {
        if (RutinasPemrin::ConsultoGeneral(*TXTProveedor, QStringLiteral("P")))
            ProcesoEnter(TXTProveedor);
    });
    AlClicDerecho(TXTIntegrante, [this](Qt::KeyboardModifiers) {
        if (RutinasPemrin::ConsultoGeneral(*TXTIntegrante, QStringLiteral("P"),
                                           QStringLiteral("FRMConsultaProveedores")))
            ProcesoEnter(TXTIntegrante);
    });
    // The list waits while a bound of its range is looked up.
    for (QLineEdit *campo : TXTDHProveedor)
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            m_tabla->setEnabled(false);
            const bool elegido = RutinasPemrin::ConsultoGeneral(
                *campo, QStringLiteral("P"), QStringLiteral("FRMConsultaProveedores"));
            // The list is opened again whether or not something was picked. This line has to stay
            // before the test, or a cancelled lookup would leave the grid disabled.
            m_tabla->setEnabled(true);
            if (elegido)
                ProcesoEnter(campo);
        });
    for (QLineEdit *campo : {TXTFacturaS, TXTFactura})
        AlClicDerecho(campo, [this](Qt::KeyboardModifiers) { EligoFactura(); });
    // Leaving the date checks it against the suppliers' range again, unless the user is leaving
    // the entry or accepting the header; a date that is no date has its own message.
    RutinasGenerales::AlDejarCampo(*TXTFechaRetencion, [this] {
        if (m_aceptandoCabecera || RutinasGenerales::FocoEnSalida() ||
            !TXTFechaRetencion->Valor().isValid())
            return;
        if (!ControloFecha())
            TXTFechaRetencion->setFocus();
    });
}

// One open voucher of the supplier's account, within the suppliers' date-control range, into
// the voucher fields.
void FRMRetenciones::EligoFactura()
{
    MovimientosCuenta::Pedido pedido;
    pedido.lado = QStringLiteral("P");
    pedido.parte = TXTProveedor->text().trimmed();
    pedido.nombre = LBLNombre->text();
    pedido.maximo = 1;
    pedido.desde = DatosGenerales.PeriodoProveedores.IngresoDesde;
    pedido.hasta = DatosGenerales.PeriodoProveedores.IngresoHasta;
    // The result may be absent or empty, and both leave the voucher fields as they were. With a
    // maximum of one, the first element is the whole choice.
    const auto elegidas = FRMMovProvCli::Elijo(this, pedido);
    if (!elegidas || elegidas->isEmpty())
        return;
    const FRMMovProvCli::Cabeza &c = elegidas->first();
    TXTFacturaS->setText(c.numero.left(4));
    // Takes the eight characters after the branch: "000100000123" gives "0001" above and
    // "00000123" here.
    TXTFactura->setText(c.numero.mid(4, 8));
    COMCodigoFactura->setValor(c.codigo);
    ProcesoEnter(TXTFactura);
}

// Checks the fields, saves, and then either prepares the next new entry or returns to the grid. A
// field that fails gets the focus, and the method ends before m_retencion is touched. Disabled
// fields are not demanded, so PreparoTipo and CambioJurisdiccion decide through the enabled state
// what is obligatory.
void FRMRetenciones::Acepto()
{
    const auto detengo = [](QWidget *campo) {
        campo->setFocus();
        return;
    };
    if (COMCodigoMovimiento->ListIndex() < 0)
        return detengo(COMCodigoMovimiento);
    if (COMJurisdiccion->isEnabled() && COMJurisdiccion->ListIndex() < 0)
        return detengo(COMJurisdiccion);
    if (COMCodigoRetencion->isEnabled() && COMCodigoRetencion->ListIndex() < 0)
        return detengo(COMCodigoRetencion);
    // With type B and jurisdiction BA the frame is open but PreparoTipo has left the code
    // unselected, so the user has to choose one. With type G the frame is visible but disabled,
    // and nothing is asked.
    if (FRAComprobante->isEnabled() && FRAComprobante->isVisible() &&
        COMCodigoFactura->ListIndex() < 0)
        return detengo(COMCodigoFactura);
    if (COMTipo->Valor().trimmed() == u"S") {
        // The partner is read again because the text may have been changed without pressing Enter.
        // Passing false keeps the typed participation, which is then tested on its own.
        if (!LeoIntegrante() || !ControlIntegrante(false))
            return detengo(TXTIntegrante);
        if (!MR::ParticipacionValida(TXTParticipacion->Valor()))
            return detengo(TXTParticipacion);
    }
    const bool nuevo = m_modo == u"N";
    GrabacionRegistro::Resultado grabado;
    {
        Sistema::RelojDeArena reloj;
        TomoDatos();
        grabado = MR::Grabo(m_retencion, nuevo, LBLNumeroS->text());
    }
    // Another workstation changed the row: shown as it now stands, when the user asks.
    if (grabado.releer() &&
        m_retencion.Leer(m_retencion.TIPO(), m_retencion.Proveedor(), m_retencion.FECRETEN(),
                         m_retencion.NroReten(), true)) {
        MuestroDatos();
        return;
    }
    // A refused save keeps what was typed, and the mode, for the user to correct.
    if (!grabado)
        return;
    // After a new row the form stays in new mode with the list tab still disabled. Type and date
    // carry over, and the record is emptied so that the next entry does not inherit values from
    // the one just saved.
    if (nuevo) {
        const QString tipo = COMTipo->Valor();
        const QDate fecha = TXTFechaRetencion->Valor();
        LimpioCampos();
        COMTipo->setValor(tipo);
        TXTFechaRetencion->setValor(fecha);
        CMDAceptar->setEnabled(false);
        m_retencion.Limpiar();
        TXTProveedor->setFocus();
        return;
    }
    VuelvoALaGrilla();
}

// Ends an entry after a saved change or through Cancelo: the list tab is opened again, the panels
// are closed and the mode is forgotten. The grid is refreshed only if it has a model, since the
// user may have begun an entry before listing anything.
void FRMRetenciones::VuelvoALaGrilla()
{
    CMDAceptar->setEnabled(false);
    TABDatos->setTabEnabled(0, true);
    TABDatos->setCurrentIndex(0);
    HabilitoPaneles(false, false);
    m_modo.clear();
    if (m_tabla->Modelo() != nullptr)
        RutinasGrilla::RefrescoGrilla(m_estado);
}

void FRMRetenciones::Cancelo()
{
    VentanaLista::Cancelo(*this, *TABDatos, *m_consultaRapida, [this] { VuelvoALaGrilla(); });
}

// Decides what Enter does in a control. DelControl leaves the key to the grids, Queda means the
// focus is already where it should be, and Siguiente asks for the next control.
EfectoEnter FRMRetenciones::AlEnter(QWidget *control)
{
    if (control == m_tabla->Vista() || control == m_consulta->Vista())
        return EfectoEnter::DelControl;
    if (control == TXTProveedor) {
        // A name with the quick-search character lists the suppliers under the field, where
        // the field is once the window has laid out what changed (a list refilled, the list
        // itself shown).
        const auto abajo = [this] {
            return TXTProveedor->mapTo(m_consulta->parentWidget(),
                                       QPoint(0, TXTProveedor->height()));
        };
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (RutinasGrilla::BuscoPorDescripcion(*this, m_estadoConsulta, QLatin1Char('P'),
                                               *TXTProveedor, QStringLiteral("RT"), abajo().x(),
                                               abajo().y())) {
            m_consulta->move(abajo());
            return EfectoEnter::Queda;
        }
        // Reached only when the quick search did not take the text, so it is now treated as a
        // code. If no supplier has it, the focus stays in the field.
        if (!LeoProveedor())
            return EfectoEnter::Queda;
        COMTipo->setFocus();
        // The focus was just put on the type, so Siguiente here would carry it one control too
        // far.
        return EfectoEnter::Queda;
    }
    if (control == TXTFechaRetencion) {
        // Enter on the date is what closes the header. The result is not needed, as AceptoCabecera
        // places the focus itself.
        AceptoCabecera();
        return EfectoEnter::Queda;
    }
    if (control == TXTIntegrante) {
        if (LeoIntegrante() && ControlIntegrante(true))
            TXTParticipacion->setFocus();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Events are offered in order: first the menu keys of the grid, then the supplier range, and last
// the filling of voucher numbers. The first two stop the event when they use it, while the filling
// lets it pass on, because the field still has to process its own loss of focus.
bool FRMRetenciones::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress &&
        MenuABM::Tecla(*static_cast<QKeyEvent *>(evento), *m_tabla,
                       [this](const QString &opcion) { ProcesoOpcion(opcion); }))
        return true;
    if (m_rango->Evento(objeto, evento))
        return true;
    if (evento->type() == QEvent::FocusOut) {
        // Voucher numbers typed short are completed when the field is left.
        for (QLineEdit *sucursal : {TXTOrdenPagoS, TXTCartaS, TXTFacturaS})
            if (objeto == sucursal && DatosGenerales.PAIS != u"P")
                completoParte(sucursal, 4);
        // Leaving the number fills both halves: "123" becomes "00000123" and a branch "5" becomes
        // "0005". The branch is handled again here because its text may have been set by code
        // without the field ever having the focus.
        for (const auto &[sucursal, numero] : {std::pair{TXTOrdenPagoS, TXTOrdenPago},
                                               {TXTCartaS, TXTCarta},
                                               {TXTFacturaS, TXTFactura}})
            if (objeto == numero && !numero->text().trimmed().isEmpty()) {
                completoParte(numero, 8);
                if (DatosGenerales.PAIS != u"P")
                    completoParte(sucursal, 4);
            }
    }
    return QWidget::eventFilter(objeto, evento);
}
