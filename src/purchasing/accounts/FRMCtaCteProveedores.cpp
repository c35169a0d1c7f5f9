/*
 * Runs the supplier movements window: a list panel over the ledger or the vouchers, and an entry
 * panel stacked behind it. Menu choices, keys and double clicks in the list become a code that
 * Procesar dispatches. While a voucher is open, its data lives in the panel's boxes, in m_importes
 * and in m_asiento; handlers read the boxes with leoImportes, calculate, and write back with
 * muestroImportes. A voucher is prepared by CamposLimpio, opened by Continuar, abroComprobante or
 * reimprimo, and gathered by comprobante(), after which Aceptar checks, posts and prints it. A
 * number from an unfinished posting stays in m_pendiente until reused or given back.
 */
#include "FRMCtaCteProveedores.h"

#include "ApoyoRutinas.h"
#include "Auditoria.h"
#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "CajaProveedor.h"
#include "CamposDeSiempre.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EliminacionProveedor.h"
#include "EntradaCuenta.h"
#include "FRMConsVarias.h"
#include "FRMCtaCteItems.h"
#include "FRMDatos99.h"
#include "FRMLeyenda.h"
#include "FRMNumera.h"
#include "GrillaArreglo.h"
#include "GrillaAsiento.h"
#include "ImpresionProveedor.h"
#include "ListaOpciones.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RangoCodigos.h"
#include "RenglonImputacion.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "RutinasSarvelCuentas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

using Campos::Tipo;
using namespace CtaCteProveedores;
namespace Imp = RutinasDorsel::Imputacion;

const QString kTituloProveedores = QStringLiteral("Movimientos de Proveedores");
// The group under which the user's list choice is read in armoLista and saved in the destructor.
// Both must use the same text, or the saved choice is not found again.
const QString kOpcionesProveedores = QStringLiteral("Movimientos Proveedores");

// Captions in this source hold accented letters as UTF-8, so they are decoded as such; read as
// Latin-1, one accented letter would show as two characters.
QString Uprov(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Builds the control name of amount box i in a currency: the local currency and 3 give "TXTML(3)",
// the foreign one "TXTME(3)". The boxes are created, relabelled, read and written through this
// name, so the pattern has this single home.
QString nombreImporteProv(Moneda moneda, int i)
{
    return (moneda == Moneda::Local ? QStringLiteral("TXTML(%1)") : QStringLiteral("TXTME(%1)"))
        .arg(i);
}

// The tabs of the entry panel, in order.
const char *const kFichasProv[] = {" &Datos Generales", " Moneda &Local", "& Moneda &Extranjera",
                                   "&Retenciones",      "I&mputaciones",  "De&spacho"};
// Positions in kFichasProv. Moving a tab there means changing these too, as well as the literal 4
// in armoEntrada and the literals 3 and 5 in comprobante().
constexpr int kFichaRetencionesProv = 3;
constexpr int kFichaDespachoProv = 5;

// The order fixes the index of each letter in OPTLetra: "A" is 0, "E" is 3, "M" is 5. IndiceLetra
// and LetraDeIndice are applied to those indexes, so a change here must agree with them.
const char *const kLetrasProv = "ABCEZM";

// The dates the list and the entry panel reset when one is left invalid.
bool fechaQueSeRepone(const QString &nombre)
{
    // TXTFechaDespacho is left out on purpose of the flow: for it, eventFilter brings the dispatch
    // tab forward instead of replacing the date.
    return nombre == QLatin1String("TXTDesde") || nombre == QLatin1String("TXTHasta") ||
           nombre == QLatin1String("TXTFecContabilizacion") ||
           nombre == QLatin1String("TXTFecEmision") ||
           nombre == QLatin1String("TXTFecVencimiento") || nombre == QLatin1String("TXTFecDeveng");
}

// The branch a new voucher's number is asked for.
QString sucursalDeNumeracion()
{
    // Four characters is the length of a branch within a 12-character voucher number; a longer
    // branch code is cut to it.
    return DatosGenerales.Sucursal.left(4);
}

// The series a voucher's number is drawn from: its code, its letter and the branch.
QString serieDeNumeracion(const ComprobanteProveedor &c)
{
    // The bars keep the parts apart, so that code "FC" with letter "A" gives "FC|A|0001" and
    // cannot equal a code and letter that merely join to the same characters. comprobante()
    // compares this text to decide whether a held number still serves.
    return c.codigo + QLatin1Char('|') + c.letra + QLatin1Char('|') + sucursalDeNumeracion();
}

} // namespace

// The construction order matters: both panels are built first, because what follows looks controls
// up by name; then come the user's permissions, the combos, the country's adjustments and, after
// those, the signal connections. The grids and labels made here without a parent are taken over by
// the layouts and panels they are placed in.
FRMCtaCteProveedores::FRMCtaCteProveedores(QWidget *padre)
    : QWidget(padre), m_tabla(new BrowseGrid), m_unicos(new BrowseGrid), m_comp(new BrowseGrid),
      m_consulta(new BrowseGrid(this)), m_tasasML(new GrillaArreglo), m_tasasME(new GrillaArreglo),
      m_imputaciones(new GrillaArreglo), m_nombre(new QLabel), m_numero(new QLabel),
      m_aplicacion(new QLabel), m_aceptar2(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar2(new QPushButton(QStringLiteral("&Cancelar")))
{
    // Control() falls back on the object name for widgets outside the field tables, so the ones
    // made here are named by hand. The two rate grids' names are also read back in armoEntrada as
    // the names of their fields.
    setObjectName(QStringLiteral("FRMCtaCteProveedores"));
    setWindowTitle(kTituloProveedores);
    m_proveedor.setConexionActiva(*ConexionGestion);
    m_aplicado.setConexionActiva(*ConexionGestion);
    m_comprobante.setConexionActiva(*ConexionGestion);
    m_filaLibro.setConexionActiva(*ConexionGestion);
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    m_tasasML->setObjectName(QStringLiteral("TDBTasasML"));
    m_tasasME->setObjectName(QStringLiteral("TDBTasasME"));
    m_imputaciones->setObjectName(QStringLiteral("TDBImputaciones"));
    m_nombre->setObjectName(QStringLiteral("LBLTexto(0)"));
    m_numero->setObjectName(QStringLiteral("LBLNumero"));
    m_aplicacion->setObjectName(QStringLiteral("LBLAplicacion"));

    // The list and entry panels must exist before the quick lookup, which is attached to
    // TXTProveedor, and before the two panels are stacked.
    armoLista();
    armoEntrada();
    m_consultaRapida = &RutinasGrilla::PreparoConsultaRapida(*this, *m_consulta, m_estadoConsulta,
                                                             *control<QLineEdit>("TXTProveedor"));
    EntradaCuenta::Apilo(*this, *m_panelLista, *m_panelEntrada);

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // A string of flags, one character for each restriction, counted from 1: position 3 is
    // character index 2, and "S" there bars the action. The menu, Procesar and the entry panel
    // test it by position.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("CP"), PerfilUsuario);
    // The combos are filled and the panel adjusted before the signals are connected, so that
    // loading a list does not set off the rules tied to a change of choice.
    cargoCombos();
    ajustes();
    conectoCabecera();
    conectoImportes();
    m_importes.Limpio();
    muestroEntrada(false);
    // What a window of this computer that is gone numbered and never posted goes back.
    DevuelvoHuerfanos(kTituloProveedores);
    resize(1000, 660);
}

// The body still finds the check box because child widgets and members are destroyed after it has
// run. A number held from an unfinished posting goes back here too, so closing the window does not
// leave it taken.
FRMCtaCteProveedores::~FRMCtaCteProveedores()
{
    devuelvoTomado();
    RutinasGenerales::GraboOpcionUsuario(kOpcionesProveedores, QStringLiteral("Ver Comprobantes"),
                                         control<QCheckBox>("CHKComprobantes")->isChecked());
}

// Gives back the number held from an unfinished posting, if there is one. CamposLimpio calls it
// before a panel is reused, Aceptar when the held number no longer fits the voucher, and the
// destructor on closing. With nothing held it just clears the fields.
void FRMCtaCteProveedores::devuelvoTomado()
{
    if (m_pendiente) {
        // DevuelvoNumero takes a voucher, so the reservation travels in an otherwise empty one.
        ComprobanteProveedor abandonado;
        abandonado.pendiente = std::move(m_pendiente);
        DevuelvoNumero(abandonado, kTituloProveedores);
    }
    m_pendiente.reset();
    // Number and series are forgotten together: comprobante() accepts a held number when both are
    // present and agree.
    m_numeroTomadoPara.clear();
}

// Builds the list panel: the range fields, the ledger with its voucher grid below, the voucher
// list, and the connections between them. The ledger and the voucher list take turns on screen
// according to CHKComprobantes, and nothing is queried until ArmoLista runs.
void FRMCtaCteProveedores::armoLista()
{
    std::vector<Campos::Campo> campos = {
        Campos::TextoSiempre("TXTDHProveedor(0)", "&Desde", 15),
        Campos::TextoSiempre("TXTDHProveedor(1)", "&Hasta", 15, true),
        Campos::Siempre("TXTDesde", "&Desde", Tipo::Fecha),
        Campos::Siempre("TXTHasta", "&Hasta", Tipo::Fecha),
        Campos::Siempre("CHKComprobantes", "&Ver Comprobantes", Tipo::Casilla),
        Campos::Siempre("CMDContinuar", "&Aceptar", Tipo::Boton),
        Campos::Siempre("CMDNuevo", "&Nuevo", Tipo::Boton),
        Campos::Siempre("CMDCancelar", "&Cancelar", Tipo::Boton),
    };
    // These indexes are positions in the vector above: 3 is TXTHasta, 6 is CMDNuevo and 7 is
    // CMDCancelar. A field inserted before them shifts the numbers.
    campos[3].alLado = true;
    campos[6].alLado = true;
    campos[7].alLado = true;
    // From here on control<>() can find the list's fields, which the rest of this method depends
    // on.
    m_lista = std::make_unique<Campos::Tabla>(m_panelLista, std::move(campos));
    // A column's field, caption and, where it has one, display mask.
    struct ColumnaProv
    {
        const char *campo, *titulo;
        QString mascara{};
    };
    // Appends columns to a grid in the order written. It is called twice on m_unicos, with the
    // amount columns added in between, so the order of the calls is the order of the columns.
    const auto columnas = [](BrowseGrid &g, std::initializer_list<ColumnaProv> cols) {
        for (const ColumnaProv &col : cols) {
            ColumnaGrilla c;
            c.DataField = QString::fromLatin1(col.campo);
            c.Caption = Uprov(col.titulo);
            c.NumberFormat = col.mascara;
            g.AgregoColumna(c);
        }
    };
    // Splits a 12-character number into branch and number: 000100001234 shows as 0001-00001234,
    // the same form numeroEtiqueta gives in the entry panel.
    const QString numero = QStringLiteral("&&&&-&&&&&&&&");
    // The total in the company's money format, with its thousands, as every other amount shows.
    const QString total = DatosGenerales.FormatoImportes;
    const QString porcentaje = QStringLiteral("##0.00");
    columnas(*m_tabla, {{"PROVEEDOR", "Proveedor"},
                        {"RAZSOCIAL", "Razón Social"},
                        {"CABEZA", "Cabeza", numero},
                        {"CODCABEZA", "Cod.Cab."},
                        {"APLICADO", "Aplicado", numero},
                        {"CODAPLICAD", "Cod. Apl."},
                        {"LETRA", "Letra"},
                        {"NROREAL", "Número Real", numero},
                        {"CONDCOMPRA", "Cond. Compra"},
                        {"MONEDAORIG", "M.Origen"},
                        {"FECCONTAB", "Contabilización"},
                        {"FECEMISION", "Emisión"},
                        {"FECVENC", "Vencimiento"},
                        {"TOTALML", "Total ML", total},
                        {"SALDOML", "SALDO ML"},
                        {"TOTALME", "Total ME"},
                        {"SALDOME", "SALDO ME"},
                        {"COTIZACION", "Cotización"},
                        {"FECANULACION", "Anulación"},
                        {"FECALTA", "Fecha Alta"},
                        {"USUARIO", "Usuario Alta"},
                        {"FECMOD", "Fecha Modificación"},
                        {"USRMOD", "Usuario Modificación"},
                        {"REFERENCIA", "Referencia"},
                        {"FECAPROB", "Fecha Aprobación"},
                        {"USRAPROB", "Usuario Aprobación"}});
    columnas(*m_unicos, {{"PROVEEDOR", "Proveedor"},
                         {"RAZSOCIAL", "Razón Social"},
                         {"NROINTERNO", "Número Interno", numero},
                         {"CODIGO", "Código"},
                         {"LETRA", "Letra"},
                         {"NROREAL", "Número Real", numero},
                         {"CONDCOMPRA", "Cond. Compra"},
                         {"MONEDAIMP", "M.Impresion"},
                         {"MONEDAORIG", "M.Origen"},
                         {"FECCONTAB", "Contabilización"},
                         {"FECEMISION", "Emisión"},
                         {"FECVENC", "Vencimiento"}});
    // Placed between the two column lists so that the amounts come after the due date and before
    // the withholding percentages.
    ListaCuentaCorriente::ColumnasImporte(*m_unicos,
                                          {"TOTAL", "GRAVT1", "NOGRAVT1", "IVAT1", "IVANOIT1",
                                           "GRAVGAN", "PERCIB", "PERCIVA", "IMPINT", "RECFIN",
                                           "BONIFIC", "DESCART", "PERCADU"},
                                          total);
    columnas(*m_unicos, {{"RETSERVPOR", "% Servicios", porcentaje},
                         {"RETSERV", "Imponible Servicios", DatosGenerales.FormatoImportes},
                         {"RETCONSPOR", "% Constructoras", porcentaje},
                         {"RETCONS", "Imponible Constructoras", DatosGenerales.FormatoImportes},
                         {"COTIZACION", "Cotización"},
                         {"CUIT", "C.U.I.T."},
                         {"CODRETGAN", "Cod. Ret. Gan."},
                         {"OPERACION", "T.O."},
                         {"FECALTA", "Alta"},
                         {"USUARIO", "Usuario"},
                         {"ORDENCPRA", "Orden Compra"},
                         {"REMITO", "Remito"},
                         {"FECSUB", "Crédito Fiscal"},
                         {"NRORECFC", "Nro. R.F.C."},
                         {"FECHAFC", "Fecha R.F.C."},
                         {"CONCEPTO", "Concepto"},
                         {"FECANULACION", "Anulación"},
                         {"FECMOD", "Fecha Modificación"},
                         {"USRMOD", "Usuario Modificación"},
                         {"DESPACHO", "Despacho"},
                         {"ORIGEN", "Origen"},
                         {"ADUANA", "Aduana"},
                         {"DESTINACION", "Destinación"},
                         {"FECHADESP", "Fecha Despacho"},
                         {"OPTRANSITORIA", "O.P. Transitoria", numero},
                         {"USRAUTORIZO", "Usuario Autorizó"},
                         {"FECAUTORIZO", "Fecha Autorización"},
                         {"RETLIMPPOR", "% Limpieza", porcentaje},
                         {"RETLIMP", "Imponible Limpieza", DatosGenerales.FormatoImportes},
                         {"REFERENCIA", "Referencia"},
                         {"FECAPROB", "Fecha Aprobación"},
                         {"USRAPROB", "Usuario Aprobación"},
                         {"FISCAL", "Fiscal"},
                         {"CAI", "C.A.I./C.A.E."},
                         {"VTOCAI", "Vto. C.A.I./C.A.E."},
                         {"CLASIFICACION", "Clasificación"}});
    // Over the voucher list, only the legend shows whole in a tip.
    RutinasGrilla::AyudaEnColumnas(*m_unicos, {QStringLiteral("CONCEPTO")});
    // The voucher of the ledger's current row: the voucher list's columns but the supplier's and
    // the approval's, with its comment.
    for (int i = 0; i < m_unicos->CantidadColumnas(); ++i) {
        // The columns are copied from m_unicos as they stand, so this loop has to run after the
        // last one has been added there. A column later added to the voucher list also appears
        // under the ledger unless its field is excluded below.
        const ColumnaGrilla c = m_unicos->Columna(i);
        if (!QStringList{QStringLiteral("PROVEEDOR"), QStringLiteral("RAZSOCIAL"),
                         QStringLiteral("FECAPROB"), QStringLiteral("USRAPROB")}
                 .contains(c.DataField))
            m_comp->AgregoColumna(c);
    }
    columnas(*m_comp, {{"COMENTARIO", "Comentario"}});
    RutinasGrilla::BloqueoGrilla(*m_comp);
    // Tells the grid pair which table, title and order each list uses. The voucher order is given
    // for no supplier range; ArmoLista sets it again once the range is known.
    m_grillas.Armo({.libro = QStringLiteral("CTAPRO"),
                    .comprobantes = QStringLiteral("CTAPROCOMP"),
                    .nombreLibro = QStringLiteral("Cta. Cte. Proveedores"),
                    .nombreComprobantes = QStringLiteral("Comprobantes Proveedores"),
                    .ordenLibro = OrdenLibro(),
                    .ordenComprobantes = OrdenComprobantes(false)});
    // The lower grid follows the ledger: a change of current row loads that row's voucher into
    // m_comp.
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this](int f) { sigoFilaLibro(f); });
    // The range's dates: a double click puts the supplier date-control range's own, as does
    // an invalid date left. The shared date rules go on last, so that they run first: the
    // invalid date is told before the window puts the range's day back.
    for (const char *f : {"TXTDesde", "TXTHasta"}) {
        auto *fecha = control<EditFecha>(f);
        fecha->installEventFilter(this);
        // The lambda keeps f by value; it points to a string literal, so it stays valid long after
        // this loop has ended.
        RutinasGenerales::PreparoFecha(
            *this, *fecha, Control(QStringLiteral("CMDCancelar")), Dialogos::Icono::Informacion,
            [this, f] { return fechaPropuesta(QString::fromLatin1(f)); });
    }
    for (const char *f : {"TXTDesde", "TXTHasta"}) {
        QLabel *etiqueta = m_lista->Etiqueta(QString::fromLatin1(f));
        etiqueta->setToolTip(
            QStringLiteral("Haga Click Derecho para cambiar el orden del rango de fechas"));
        // The captions are filtered as well as the boxes: eventFilter turns a right click on one
        // of them into menuFechas.
        etiqueta->installEventFilter(this);
    }
    // A double click opens the row, or starts a new voucher on an empty list.
    m_grillas.Conecto(
        *this, [this] { MenuLista(QCursor::pos()); },
        [this] { Procesar(filaActual().Vacia() ? QStringLiteral("N") : QStringLiteral("M")); });
    // The list the user left shown: the vouchers unless he chose the ledger.
    auto *checkComprobantes = control<QCheckBox>("CHKComprobantes");
    const bool comprobantes = RutinasGenerales::LeoOpcionUsuario(
        kOpcionesProveedores, QStringLiteral("Ver Comprobantes"));
    // Set before the toggled signal is connected, so the handler does not run; the visibility is
    // therefore applied by hand in the three lines that follow.
    checkComprobantes->setChecked(comprobantes);
    m_tabla->setVisible(!comprobantes);
    m_comp->setVisible(!comprobantes);
    m_unicos->setVisible(comprobantes);
    connect(checkComprobantes, &QCheckBox::toggled, this, [this](bool comprobantes) {
        m_tabla->setVisible(!comprobantes);
        m_comp->setVisible(!comprobantes);
        m_unicos->setVisible(comprobantes);
        // Before the first ArmoLista there is no condition to open a grid with, so the toggle just
        // swaps the grids. Afterwards the grid coming into view is opened with the condition
        // already stored for it.
        if (m_listaCargada)
            RutinasGrilla::AbroGrilla(*this, estadoVisible());
    });

    // The ledger and its voucher share the height 3 to 1. Hidden widgets take no room in the
    // layout, so the voucher list gets the whole space when it is shown.
    auto *todo = new QVBoxLayout(m_panelLista);
    todo->addLayout(m_lista->Disposicion());
    todo->addWidget(m_tabla, 3);
    todo->addWidget(m_comp, 1);
    todo->addWidget(m_unicos, 3);
    connect(control<QPushButton>("CMDContinuar"), &QPushButton::clicked, this,
            [this] { ArmoLista(); });
    connect(control<QPushButton>("CMDNuevo"), &QPushButton::clicked, this, [this] { Nuevo(); });
    connect(control<QPushButton>("CMDCancelar"), &QPushButton::clicked, this, [this] { close(); });
}

// Answers from the check box and not from the widgets' own visibility, so the result holds also
// while the entry panel covers the list.
BrowseGrid *FRMCtaCteProveedores::GrillaVisible() const
{
    return m_grillas.Visible(control<QCheckBox>("CHKComprobantes")->isChecked());
}

// Returns the state by reference because the callers open or refresh the grid through it.
EstadoGrilla &FRMCtaCteProveedores::estadoVisible()
{
    return m_grillas.EstadoVisible(GrillaVisible() == m_unicos);
}

// Takes the range from the boxes and builds the condition of both lists, but queries just the one
// on screen. The other keeps its condition stored and is opened with it when the user toggles
// CHKComprobantes.
void FRMCtaCteProveedores::ArmoLista()
{
    // The selections belong to rows that are about to be replaced, so they go before the new
    // query.
    m_grillas.LimpioSelecciones();
    const int largo = RangoCodigos::LongitudCodigo(QStringLiteral("P"));
    RangoLista r;
    r.desde = control<QLineEdit>("TXTDHProveedor(0)")->text();
    r.hasta = control<QLineEdit>("TXTDHProveedor(1)")->text();
    r.fechaDesde = control<EditFecha>("TXTDesde")->Valor();
    r.fechaHasta = control<EditFecha>("TXTHasta")->Valor();
    r.columnaFecha = m_columnaFecha;
    // The ninth character of the profile; the first eight are the user name, as MenuLista reads
    // them. Both lists are built with the same value.
    const QString nivel = PerfilUsuario.mid(8, 1);
    // Kept in a member so that the ledger filters of the menu can be rebuilt later from the range
    // that was accepted, even if the boxes have been edited since.
    m_whereLista = WhereLista(r, largo, true, nivel);
    const CondicionLista comprobantes = WhereLista(r, largo, false, nivel);
    m_grillas.EstadoUnicos().where = comprobantes.texto;
    m_grillas.EstadoUnicos().valoresWhere = comprobantes.valores;
    // The order depends on whether a supplier range was asked for: one of the two ends filled in
    // is enough to count as a range.
    m_grillas.EstadoUnicos().orden =
        OrdenComprobantes(!r.desde.trimmed().isEmpty() || !r.hasta.trimmed().isEmpty());
    // A new list starts without the "only heads" and "only with balance" filters, and the menu
    // shows them unticked again.
    m_soloCabezas = m_soloConSaldo = false;
    // From now on refrescoLista and the toggle may query; until this is set they leave the grids
    // alone.
    m_listaCargada = true;
    reabroLibro();
    if (GrillaVisible() == m_unicos)
        RutinasGrilla::AbroGrilla(*this, m_grillas.EstadoUnicos());
    GrillaVisible()->Vista()->setFocus();
}

// Rebuilds the ledger's condition from the stored range and the two menu filters. It starts from
// m_whereLista each time, so filters do not pile up: switching one off restores exactly what the
// other leaves.
void FRMCtaCteProveedores::reabroLibro()
{
    const CondicionLista w = WhereLibro(m_whereLista, m_soloCabezas, m_soloConSaldo);
    m_grillas.EstadoLibro().where = w.texto;
    m_grillas.EstadoLibro().valoresWhere = w.valores;
    // With heads alone in the list there are no applied rows to tell apart, so the application
    // columns are turned off.
    m_grillas.MuestroAplicaciones(!m_soloCabezas);
    // With the voucher list on screen the new condition is stored without running it; the toggle
    // opens the ledger with it later.
    if (GrillaVisible() == m_tabla) {
        RutinasGrilla::AbroGrilla(*this, m_grillas.EstadoLibro());
        // The marks are applied to the rows now loaded, so they are repeated after each opening or
        // refresh of the ledger in this class.
        RutinasGrilla::MarcoFilasLibro(*m_tabla, m_marcaCabezas, m_marcaNegativos);
        // The lower grid is loaded by hand for the first current row, without waiting for the grid
        // to announce a change of row.
        sigoFilaLibro(m_tabla->FilaActual());
    }
}

void FRMCtaCteProveedores::sigoFilaLibro(int fila)
{
    RutinasGrilla::SigoFilaLibro(*this, *m_tabla, fila, m_grillas.EstadoComp(),
                                 QStringLiteral("PROVEEDOR"));
}

// Lets the user choose which of three dates the range applies to, starting from the present one.
// The choice takes effect the next time ArmoLista runs, as the open grids keep the condition they
// were opened with.
void FRMCtaCteProveedores::menuFechas()
{
    m_columnaFecha = MenuABM::EligoColumnaFecha(QCursor::pos(),
                                                {{{"por Fecha de Contabilización", "FECCONTAB"},
                                                  {"por Fecha de Emisión", "FECEMISION"},
                                                  {"por Fecha de Vencimiento", "FECVENC"}}},
                                                m_columnaFecha);
}

// Reloads the list on screen after a voucher was saved, deleted, approved or printed. It does
// nothing until a list has been asked for, so saving a voucher right after opening the window
// triggers no query.
void FRMCtaCteProveedores::refrescoLista()
{
    if (!m_listaCargada)
        return;
    RutinasGrilla::RefrescoGrilla(estadoVisible());
    if (GrillaVisible() == m_tabla)
        RutinasGrilla::MarcoFilasLibro(*m_tabla, m_marcaCabezas, m_marcaNegativos);
}

// Reads the current row of whichever list is shown into one common form. LeoFila fills the part
// shared with other account windows and this method the supplier's own; with no row to read, the
// result stays empty, which callers test with Vacia().
FilaProveedor FRMCtaCteProveedores::filaActual() const
{
    FilaProveedor f;
    const auto fila = m_grillas.LeoFila(GrillaVisible() == m_unicos, f, true);
    if (!fila)
        return f;
    f.proveedor = fila.Texto("PROVEEDOR");
    f.usuarioAprobo = fila.Texto("USRAPROB");
    f.razonSocial = fila.Texto("RAZSOCIAL");
    f.contable = fila.Valor("FECCONTAB").toDate();
    // A row counts as annulled when its annulment date is valid; a null in the column converts to
    // an invalid date and means not annulled.
    f.anulado = fila.Valor("FECANULACION").toDate().isValid();
    return f;
}

// Gives the selected rows in the order the user selected them, or the current row when nothing is
// selected, so that approval works on one or on several alike.
std::vector<FilaProveedor> FRMCtaCteProveedores::filasSeleccionadas() const
{
    BrowseGrid *g = GrillaVisible();
    const int actual = g->FilaActual();
    QList<int> elegidas = g->FilasEnOrdenDeSeleccion();
    if (elegidas.isEmpty() && actual >= 0)
        elegidas << actual;
    std::vector<FilaProveedor> filas;
    for (const int f : elegidas) {
        // filaActual reads the grid's current row, so the grid is moved along the selection and
        // put back on the original row after the loop.
        g->setFilaActual(f);
        const FilaProveedor fila = filaActual();
        // Rows that could not be read are dropped, so the caller receives rows it can act on.
        if (!fila.Vacia())
            filas.push_back(fila);
    }
    if (actual >= 0)
        g->setFilaActual(actual);
    return filas;
}

// Works out what the current row allows, shows the popup and passes the chosen code to Procesar.
// Choices meant for ledger rows are left out over the voucher list, while those the row's state
// forbids are shown greyed.
void FRMCtaCteProveedores::MenuLista(const QPoint &donde)
{
    const FilaProveedor f = filaActual();
    const bool fila = !f.Vacia();
    const bool libro = f.libro;
    // In the ledger a head is a row applied to nothing. A row of the voucher list stands for a
    // whole voucher and counts as a head as well.
    const bool cabeza = fila && (!libro || f.aplicado == kSinAplicar);
    const bool anulado = fila && f.anulado;
    // Free means that no other voucher is applied to this one. The condition asks the database, so
    // it is placed after the row test and skipped on an empty list.
    const bool libre = fila && !RutinasSarvel::TieneAplicaciones(QStringLiteral("P"), f.proveedor,
                                                                 f.Interno(), f.Codigo());
    // The user's name as approvals store it: the first eight characters of the profile, without
    // padding.
    const QString usuario = PerfilUsuario.left(8).trimmed();
    // Position 16 looks at character 15. Beyond the end of the string mid() gives an empty text,
    // so a short string bars nothing there.
    const auto bloqueado = [this](int posicion) {
        return m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S");
    };
    // Also fills m_detalle, and is skipped when there is no row.
    const bool detalle = fila && HayDetalles(f, m_detalle);
    // One line of the popup. An empty codigo makes it a separator; marcado is the tick of a choice
    // that can be switched on and off.
    struct Item
    {
        const char *titulo, *codigo;
        bool habilitado, visible, marcado;
    };
    const bool aplicable = fila && libro && f.aplicado == kSinAplicar && !anulado;
    const bool reaplicable = fila && libre && f.usuarioAprobo.isEmpty();
    // The codes are the ones Procesar compares, so both lists change together. Deleting and
    // re-applying need a voucher that is free and not approved; annulling needs it free and not
    // yet annulled. "Desaprobar" is open just to the user who approved, and a blank user name
    // never matches.
    const Item items[] = {
        {"Nuevo", "N", true, true, false},
        {"Eliminar", "E", fila && libre && f.usuarioAprobo.isEmpty(), true, false},
        {bloqueado(3) ? "Consultar" : "Modificar", "M", fila, true, false},
        {"Aplicar", "C", aplicable, libro, false},
        {"Reaplicar", "I", reaplicable, libro, false},
        {"Reaplicación Múltiple", "6", reaplicable, libro, false},
        {"Reimprimir", "7", fila && !bloqueado(16) && !anulado, true, false},
        {"Anular", "8", fila && libre && !anulado && !bloqueado(12), true, false},
        {"-", "", false, true, false},
        {"Aprobar", "10", fila && !bloqueado(17) && cabeza && f.usuarioAprobo.isEmpty(), true,
         false},
        {"Desaprobar", "11", fila && cabeza && !usuario.isEmpty() && f.usuarioAprobo == usuario,
         true, false},
        {"-", "", false, libro, false},
        {"Marcar Cabezas", "13", fila, libro, m_marcaCabezas},
        {"Marcar Negativos", "14", fila, libro, m_marcaNegativos},
        {"Mostrar Sólo Cabezas", "15", fila, libro, m_soloCabezas},
        {"Mostrar Detalle", "16", detalle, true, false},
        {"Mostrar Sólo con Saldos", "17", fila, libro, m_soloConSaldo},
        {"Imagenes o Adjuntos", "18", fila, true, false},
        {"Revertir", "19", fila, libro && DatosGenerales.NMOD == QLatin1String("HOVE"), false},
    };
    QMenu menu(this);
    // Filled by the chosen action through a reference. That is sound because exec() returns before
    // this variable goes out of scope; if the popup is dismissed it stays empty.
    QString elegido;
    for (const Item &i : items) {
        if (!i.visible)
            continue;
        if (*i.codigo == '\0') {
            menu.addSeparator();
            continue;
        }
        QAction *a = menu.addAction(QString::fromUtf8(i.titulo));
        a->setEnabled(i.habilitado);
        // Made checkable just while it is on, so an option that is off looks like an ordinary
        // command.
        a->setCheckable(i.marcado);
        a->setChecked(i.marcado);
        connect(a, &QAction::triggered, &menu,
                [&elegido, codigo = QString::fromLatin1(i.codigo)] { elegido = codigo; });
    }
    menu.exec(donde);
    // The action runs after the popup has closed and not inside its signal, since it may open
    // dialogs or swap the panels.
    if (!elegido.isEmpty())
        Procesar(elegido);
}

// Carries out a list command given by its code, from the popup, the keyboard or a double click.
// Keys do not pass through the popup's greyed choices, so permissions are tested again here. Every
// code but "N" needs a current row.
void FRMCtaCteProveedores::Procesar(const QString &codigo)
{
    const FilaProveedor fila = filaActual();
    if (fila.Vacia() && codigo != QLatin1String("N"))
        return;
    const auto bloqueado = [this](int posicion) {
        return RutinasGenerales::VerificoInhabilitacion(posicion, m_bloqueos);
    };
    if (codigo == QLatin1String("N")) {
        if (!bloqueado(1))
            Nuevo();
        return;
    }
    // An applied voucher starts from the row it will be applied to: its voucher and ledger record
    // are loaded into the members that nuevoAplicado reads.
    if (codigo == QLatin1String("C")) {
        if (!bloqueado(1) && LeoMovimiento(fila, QStringLiteral("A"), m_comprobante, m_filaLibro))
            nuevoAplicado();
        return;
    }
    // Changing and reprinting both load m_comprobante, m_filaLibro and m_tipo first, because
    // CamposPone fills the panel from them.
    if (codigo == QLatin1String("M") || codigo == QLatin1String("7")) {
        if (!LeoMovimiento(fila, QStringLiteral("M"), m_comprobante, m_filaLibro) ||
            !LeoCodMovimiento(m_filaLibro.CODAPLICAD(), m_tipo))
            return;
        // Returns at once, whether or not the panel opened, so that the focus set there is not
        // taken back by the list at the end of this method.
        if (codigo == QLatin1String("M")) {
            abroComprobante(fila);
            return;
        }
        // A reprint that would print nothing says why rather than do nothing.
        if (!SeImprime(m_tipo)) {
            Dialogos::MsgBox(
                m_tipo.PagoSimilar()
                    ? QStringLiteral("Las órdenes de pago se imprimen al grabarse, en "
                                     "Proveedores > Ordenes de Pago; sus certificados se emiten "
                                     "de nuevo en Proveedores > Retenciones > Emisión de "
                                     "Certificados.")
                    : QStringLiteral("El código ") + m_filaLibro.CODAPLICAD().trimmed() +
                          QStringLiteral(" no tiene formato de impresión con copias: no hay nada "
                                         "que reimprimir. Se definen en Opciones > "
                                         "Comprobantes."),
                Dialogos::Icono::Informacion, windowTitle());
            return;
        }
        // The accounting date must pass the date control before the voucher is printed again.
        // Whatever the outcome, control then goes on to the end, which gives the focus back to the
        // list.
        if (RutinasDorsel::ControloFechaEmision(m_comprobante.FECCONTAB(), false, true, false,
                                                false, true))
            reimprimo();
    }
    const bool elimino = codigo == QLatin1String("E") || codigo == QLatin1String("8");
    const bool reaplicacion = codigo == QLatin1String("I") || codigo == QLatin1String("6");
    const bool reversion = codigo == QLatin1String("19");
    if (elimino || reaplicacion || reversion) {
        // Re-application and reversion work on a ledger row: reading a voucher row here would
        // write its missing head.
        if (!elimino && !fila.libro)
            return;
        if (reversion && DatosGenerales.NMOD != QLatin1String("HOVE"))
            return;
        // Restriction for the command as a whole: delete is 2, re-apply 4, revert 14. Annulling
        // yields 0, which skips this test, because its restriction depends on the kind of voucher
        // and that is not known until the record has been read.
        const int posicion = codigo == QLatin1String("E") ? 2
                             : reaplicacion               ? 4
                             : reversion                  ? 14
                                                          : 0;
        if (posicion != 0 && bloqueado(posicion))
            return;
        // Local records, so that these commands leave m_comprobante and m_filaLibro as the entry
        // panel last used them.
        ClsCtaprocomp k;
        ClsCtapro f;
        k.setConexionActiva(*ConexionGestion);
        f.setConexionActiva(*ConexionGestion);
        TipoComprobante tipo;
        if (!LeoMovimiento(fila, QStringLiteral("M"), k, f) ||
            !LeoCodMovimiento(f.CODAPLICAD(), tipo))
            return;
        // Re-application goes straight to its dialog. Reverting, deleting and annulling first pass
        // the date control on the voucher's accounting date, through the next branch.
        if (reaplicacion) {
            reaplico(f, codigo == QLatin1String("6"));
        } else if (!RutinasDorsel::ControloFechaEmision(k.FECCONTAB(), false, true, false, false,
                                                        true)) {
            return;
        } else if (reversion) {
            // Reversal is limited to kind "OP"; the annulled state is passed on so that revierto
            // can refuse a second reversal.
            if (tipo.tipo != QLatin1String("OP"))
                Dialogos::MsgBox(QStringLiteral("El comprobante que quiere revertir no es una "
                                                "Orden de Pago."),
                                 Dialogos::Icono::Informacion, windowTitle());
            else
                revierto(fila, f.FECANULACION().isValid());
        } else {
            const bool anulo = codigo == QLatin1String("8");
            if (anulo) {
                // Annulling is restricted by kind: an invoice "FP" looks at position 5, a payment
                // "OP" at 8. A kind that is not in the table has no restriction of its own here.
                static const std::pair<const char *, int> kPosiciones[] = {
                    {"FP", 5}, {"CP", 6}, {"DP", 7}, {"OP", 8}, {"DA", 9}, {"FD", 13}};
                for (const auto &[tipoAnulado, posicion] : kPosiciones)
                    if (tipo.tipo == QLatin1String(tipoAnulado) && bloqueado(posicion))
                        return;
            }
            // The same routine annuls with "A" and deletes with "E". The list is reloaded when it
            // reports that something was done.
            if (Elimina(k, f, tipo, anulo ? QStringLiteral("A") : QStringLiteral("E"),
                        kTituloProveedores))
                refrescoLista();
        }
    } else if (codigo == QLatin1String("10") || codigo == QLatin1String("11")) {
        // Approval is the command that takes the whole selection; the others work on the current
        // row.
        if (Apruebo(filasSeleccionadas(), codigo == QLatin1String("10"), kTituloProveedores))
            refrescoLista();
    } else if (codigo == QLatin1String("15") || codigo == QLatin1String("17")) {
        (codigo == QLatin1String("15") ? m_soloCabezas : m_soloConSaldo) ^= true;
        // The two filters are independent and may be on together; flipping one rebuilds the ledger
        // query with the other as it was.
        reabroLibro();
    } else if (codigo == QLatin1String("13") || codigo == QLatin1String("14")) {
        (codigo == QLatin1String("13") ? m_marcaCabezas : m_marcaNegativos) ^= true;
        // Marks concern just the look of the rows already loaded, so they are redrawn without a
        // new query.
        RutinasGrilla::MarcoFilasLibro(*m_tabla, m_marcaCabezas, m_marcaNegativos);
    } else if (codigo == QLatin1String("16")) {
        muestroDetalle(fila);
    } else if (codigo == QLatin1String("18")) {
        // The key ties attachments to a voucher, so its form must not change for those already
        // stored: "CP", the supplier as read, then the internal number and the code, trimmed and
        // joined by hyphens. Supplier 1001 with number 000100001234 and code FC gives
        // CP1001-000100001234-FC.
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("CP") + fila.proveedor +
                                               QLatin1Char('-') + fila.Interno().trimmed() +
                                               QLatin1Char('-') + fila.Codigo().trimmed());
    }
    // Commands that opened the entry panel have hidden the list, and then the focus stays where
    // they put it.
    if (m_panelLista->isVisible())
        GrillaVisible()->Vista()->setFocus();
}

// Opens the re-application dialog for a ledger row. The dialog receives the row's key through the
// shared text parameters, by position, and answers in RespuestaConsulta.
void FRMCtaCteProveedores::reaplico(const ClsCtapro &f, bool multiple)
{
    RutinasGenerales::LimpioParametros();
    auto &p = RutinasGenerales::ParametrosTexto;
    p[0] = f.Proveedor();
    p[1] = f.Cabeza();
    p[2] = f.CODCABEZA();
    p[3] = f.APLICADO();
    p[4] = f.CODAPLICAD();
    p[5] = QStringLiteral("P");
    // Tells the dialog whether one application or several are to be made; slot 6 is left blank.
    p[7] = multiple ? QStringLiteral("S") : QStringLiteral("N");
    // Cleared first, so that an "Aceptar" left by an earlier dialog is not taken for this one's
    // answer.
    RespuestaConsulta.clear();
    Ventanas::AbroDialogo(this, QStringLiteral("FRMReaplicacion"));
    // Cleared before the answer is tested, so that neither outcome leaves the key behind for the
    // next user of the shared parameters.
    RutinasGenerales::LimpioParametros();
    if (RespuestaConsulta != QLatin1String("Aceptar"))
        return;
    // f was read before the dialog opened, so the audit line records the application as it stood
    // before the change.
    RutinasSarvel::GraboAuditoria(QStringLiteral("CP"), QStringLiteral("R"),
                                  f.Proveedor() + f.Cabeza() + f.CODCABEZA() + f.APLICADO() +
                                      f.CODAPLICAD(),
                                  QString(), QStringLiteral("CTAPRO"));
    // Re-application starts from a ledger row, so the ledger is the list to reload, and its marks
    // are applied again to the new rows.
    if (m_listaCargada) {
        RutinasGrilla::RefrescoGrilla(m_grillas.EstadoLibro());
        RutinasGrilla::MarcoFilasLibro(*m_tabla, m_marcaCabezas, m_marcaNegativos);
    }
}

// Shows the voucher's detail. m_detalle is filled again for this row before it is read, and
// without a detail nothing opens.
void FRMCtaCteProveedores::muestroDetalle(const FilaProveedor &fila)
{
    if (!HayDetalles(fila, m_detalle))
        return;
    // Type "I" is looked up by the date, number and letter found in m_detalle.items; otherwise the
    // row's own accounting date and internal number are used with the letter found.
    if (m_detalle.tipo == QLatin1String("I"))
        RutinasGenerales::AbroDetalleComprobante(this, true, m_detalle.items.fecha, fila.Codigo(),
                                                 m_detalle.items.numero, m_detalle.items.letra);
    else
        RutinasGenerales::AbroDetalleComprobante(this, false, fila.contable, fila.Codigo(),
                                                 fila.Interno(), m_detalle.letra);
}

// Reverses a payment through its own dialog. An order already annulled or reversed is refused
// first, then one that still has vouchers applied to it, since those applications must be removed
// beforehand.
void FRMCtaCteProveedores::revierto(const FilaProveedor &fila, bool anulada)
{
    // Returns void, which allows "return digo(...)" to give the message and leave in a single
    // statement.
    const auto digo = [this](const char *texto) {
        Dialogos::MsgBox(QString::fromUtf8(texto), Dialogos::Icono::Informacion, windowTitle());
    };
    if (anulada)
        return digo("La Orden de Pago ya fue revertida o esta anulada.");
    if (RutinasSarvel::TieneAplicaciones(QStringLiteral("P"), fila.proveedor, fila.Interno(),
                                         fila.Codigo()))
        return digo("El comprobante tiene aplicaciones. Primero elimine las aplicaciones.");
    RutinasGenerales::LimpioParametros();
    // The slots are positional and belong to this dialog: 5 and 6 carry the supplier's name and
    // the real number, whereas for reaplico slot 5 is the account type.
    auto &p = RutinasGenerales::ParametrosTexto;
    p[0] = fila.proveedor;
    p[1] = fila.cabeza;
    p[2] = fila.codCabeza;
    p[3] = fila.aplicado;
    p[4] = fila.codAplicado;
    p[5] = fila.razonSocial;
    p[6] = fila.nroReal;
    RespuestaConsulta.clear();
    Ventanas::AbroDialogo(this, QStringLiteral("FRMRevertirOrdenPago"));
    RutinasGenerales::LimpioParametros();
    if (RespuestaConsulta == QLatin1String("Aceptar") && m_listaCargada) {
        RutinasGrilla::RefrescoGrilla(m_grillas.EstadoLibro());
        RutinasGrilla::MarcoFilasLibro(*m_tabla, m_marcaCabezas, m_marcaNegativos);
    }
}

// Builds the entry panel: the header with supplier and code, the tabs with their fields, the
// grids, and the dialogs that posting may need. Field order in the vectors decides the order on
// screen, and names given here are the ones used with control<>() elsewhere.
void FRMCtaCteProveedores::armoEntrada()
{
    std::vector<Campos::Campo> cabeza = {
        Campos::TextoSiempre("TXTProveedor", "&Proveedor", 15),
        Campos::Siempre("COMCodMov", "&Movimiento", Tipo::Combo),
        Campos::Siempre("CMDContinua", "C&ontinuar", Tipo::Boton),
    };
    // Position 2 is CMDContinua; a field inserted before it moves the index.
    cabeza[2].alLado = true;
    m_cabeza = std::make_unique<Campos::Tabla>(m_panelCabeza, std::move(cabeza));
    auto *numeros = new QHBoxLayout;
    QFont negrita = m_numero->font();
    negrita.setBold(true);
    m_numero->setFont(negrita);
    m_aplicacion->setFont(negrita);
    for (QLabel *l : {m_nombre, m_numero, m_aplicacion})
        numeros->addWidget(l);
    auto *cab = new QVBoxLayout(m_panelCabeza);
    cab->addLayout(m_cabeza->Disposicion());
    cab->addLayout(numeros);

    // Puts a field on a tab and, if given, in a titled frame. The title is also the key for
    // Marco(), spaces included; ajustes may show other words on a frame, but lookups go on using
    // the text written here.
    const auto en = [](Campos::Campo c, int ficha, const char *marco = "") {
        c.pestania = Uprov(kFichasProv[ficha]);
        c.marco = Uprov(marco);
        return c;
    };
    const auto alLado = [](Campos::Campo c) {
        c.alLado = true;
        return c;
    };
    // Fields of one frame are listed together, in reading order. Those common to both currencies
    // are on the data tab; the amounts for each currency are added by the loop further down.
    std::vector<Campos::Campo> datos = {
        en(Campos::Siempre("TXTFecContabilizacion", "C&ontabilización", Tipo::Fecha), 0, "Fechas"),
        en(Campos::Siempre("TXTFecEmision", "&Emisión", Tipo::Fecha), 0, "Fechas"),
        en(Campos::Siempre("TXTFecVencimiento", "&Vencimiento", Tipo::Fecha), 0, "Fechas"),
        en(Campos::Siempre("COMCondCompra", "C&ondición Compra", Tipo::Combo), 0, "Fechas"),
        en(Campos::Siempre("TXTFecDeveng", "Fecha Devengamiento", Tipo::Fecha), 0, "Fechas"),
        alLado(en(Campos::Siempre("OPTMonedaO", "&Origen", Tipo::Opciones), 0, "Moneda")),
        en(Campos::Siempre("OPTMonedaI", "&Impresión", Tipo::Opciones), 0, "Moneda"),
        en(Campos::Siempre("TXTCotizacion", "Coti&zación", Tipo::Numero, "#####0.0000"), 0,
           "Moneda"),
        en(Campos::Siempre("OPTLetra", "Le&tra", Tipo::Opciones), 0, "Comprobante"),
        en(Campos::TextoSiempre("TXTNroRealS", "&Número", 4), 0, "Comprobante"),
        en(Campos::TextoSiempre("TXTNroReal", "", 8, true), 0, "Comprobante"),
        en(Campos::Siempre("SPNHojas", "&Hojas", Tipo::Giro), 0, "Comprobante"),
        en(Campos::Siempre("COMFiscal", "", Tipo::Combo), 0, "Comprobante"),
        en(Campos::Siempre("TXTImporteML", "&Importe", Tipo::Moneda), 0, "Moneda Local"),
        en(Campos::Siempre("TXTSaldoML", "&Saldo", Tipo::Moneda), 0, "Moneda Local"),
        alLado(
            en(Campos::Siempre("TXTImporteME", "&Importe", Tipo::Moneda), 0, "Moneda Extranjera")),
        en(Campos::Siempre("TXTSaldoME", "&Saldo", Tipo::Moneda), 0, "Moneda Extranjera"),
        en(Campos::Siempre("COMOperacion", "&Operación", Tipo::Combo), 0),
        en(Campos::Siempre("COMClasificacion", "Cla&sificación", Tipo::Combo), 0),
        en(Campos::TextoSiempre("TXTObra", "&Obra", 15), 0),
        en(Campos::TextoSiempre("TXTDestinatario", "D&estinatario", 30, true), 0),
        en(Campos::TextoSiempre("TXTRemitoS", "R&emito", 4), 0, "Referencias"),
        en(Campos::TextoSiempre("TXTRemito", "", 8, true), 0, "Referencias"),
        en(Campos::TextoSiempre("TXTOrdenCompraS", "&Orden Compra", 4), 0, "Referencias"),
        en(Campos::TextoSiempre("TXTOrdenCompra", "", 8, true), 0, "Referencias"),
        en(Campos::TextoSiempre("TXTReferencia", "&Referencia", 15), 0, "Referencias"),
        alLado(en(Campos::TextoSiempre("TXTCAI", "&Número", 40), 0, "C.A.I./C.A.E.")),
        en(Campos::Siempre("TXTVTOCAI", "&Vencimiento", Tipo::Fecha), 0, "C.A.I./C.A.E."),
        en(Campos::TextoSiempre("TXTNOrden", "Control", 10), 0, "C.A.I./C.A.E."),
    };
    const ColumnaGrilla sinColumna;
    // The two currency tabs are built alike: amount boxes, rate grid, recalculation button and
    // received-items button. They differ in tab, in names and in the grid used.
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera}) {
        const int ficha = m == Moneda::Local ? kFichaLocal : kFichaExtranjera;
        for (int i = 0; i < kImportes; ++i) {
            Campos::Campo c = en(Campos::Siempre("", "", Tipo::Moneda), ficha);
            c.nombre = nombreImporteProv(m, i);
            c.etiqueta = QStringLiteral("Importe %1").arg(i);
            // The first nine amounts, 0 to 8, form one block of the tab and the rest a second one.
            c.bloque = i < 9 ? 0 : 1;
            datos.push_back(std::move(c));
        }
        GrillaArreglo *g = m == Moneda::Local ? m_tasasML : m_tasasME;
        Campos::Campo grilla = en(Campos::Siempre("", "", Tipo::Propio), ficha);
        grilla.nombre = g->objectName();
        // The grid was created by the constructor, which keeps its pointer; the table receives
        // that same object and not a new one.
        grilla.crear = [g] { return g; };
        grilla.celdas = 3;
        datos.push_back(std::move(grilla));
        Campos::Campo recalculo = en(Campos::Siempre("", "R&ecalcular", Tipo::Boton), ficha);
        recalculo.nombre = m == Moneda::Local ? QStringLiteral("CMDRecalculoML")
                                              : QStringLiteral("CMDRecalculoME");
        datos.push_back(std::move(recalculo));
        Campos::Campo items =
            alLado(en(Campos::Siempre("", "Items Recibidos", Tipo::Boton), ficha));
        // Index 0 is the local button and 1 the foreign one, matching the list index of
        // OPTMonedaO; reglaMonedaOrigen shows one of the two.
        items.nombre =
            m == Moneda::Local ? QStringLiteral("CMDItems(0)") : QStringLiteral("CMDItems(1)");
        datos.push_back(std::move(items));
    }
    datos.push_back(en(Campos::Siempre("COMCodRetGan", "&Código", Tipo::Combo),
                       kFichaRetencionesProv, " Ganancias "));
    // Each regime has a base and a percentage with the same index, 0 to 2. leoImportes and
    // muestroImportes walk the boxes by these indexes.
    const struct
    {
        const char *marco;
        int base, porcentaje;
    } retenciones[] = {{" Servicios Eventuales (R.G. 3983) ", 0, 0},
                       {" Constructoras (R.G. 4052) ", 1, 1},
                       {" Servicio Limpieza (R.G. 1556) ", 2, 2}};
    for (const auto &r : retenciones) {
        Campos::Campo base = en(Campos::Siempre("", "&Base Imponible", Tipo::Moneda),
                                kFichaRetencionesProv, r.marco);
        base.nombre = QStringLiteral("TXTOtrasRet(%1)").arg(r.base);
        datos.push_back(std::move(base));
        Campos::Campo porcentaje = en(Campos::Siempre("", "&Porcentaje", Tipo::Numero, "##0.00"),
                                      kFichaRetencionesProv, r.marco);
        porcentaje.nombre = QStringLiteral("TXTPorcRet(%1)").arg(r.porcentaje);
        datos.push_back(std::move(porcentaje));
        // The regime with index 1 has a second base, numbered 3. That makes four bases, 0 to 3,
        // against three percentages, 0 to 2.
        if (r.base == 1) {
            Campos::Campo segunda = en(Campos::Siempre("", "Base Imponible Arq.", Tipo::Moneda),
                                       kFichaRetencionesProv, r.marco);
            segunda.nombre = QStringLiteral("TXTOtrasRet(3)");
            datos.push_back(std::move(segunda));
        }
    }
    Campos::Campo asiento = en(Campos::Siempre("TDBImputaciones", "", Tipo::Propio), 4);
    asiento.crear = [this] { return m_imputaciones; };
    asiento.celdas = 4;
    datos.push_back(std::move(asiento));
    // Fields of the dispatch tab. eligoLetra switches the same seven on or off, so a field added
    // here is wanted in its list too.
    for (const auto &[nombre, titulo, tipo] :
         {std::tuple{"TXTImpAduanera", "&Imposición Aduanera", Tipo::Moneda},
          std::tuple{"TXTDespacho", "D&espacho", Tipo::Texto},
          std::tuple{"COMDestinacion", "D&estinación", Tipo::Combo},
          std::tuple{"TXTAnio", "Año D&espacho", Tipo::Texto},
          std::tuple{"TXTFechaDespacho", "&Fecha Despacho", Tipo::Fecha},
          std::tuple{"COMAduana", "Aduana &Ingreso", Tipo::Combo},
          std::tuple{"COMOrigen", "&Origen", Tipo::Combo}})
        datos.push_back(en(Campos::Siempre(nombre, titulo, tipo), kFichaDespachoProv));
    // The tables take over the field lists and create the widgets on the tabs; control<>() calls
    // for these fields work from this point.
    m_datos = std::make_unique<Campos::Tabla>(this, std::move(datos), m_tabs);
    for (const char *o : {"OPTMonedaO", "OPTMonedaI"}) {
        // Index 0 is local and 1 foreign. The code that turns the option into "L" or "E" relies on
        // this order.
        auto *opciones = control<ListaOpciones>(o);
        opciones->AddItem(QStringLiteral("Local"));
        opciones->AddItem(QStringLiteral("Extranjera"));
        opciones->setListIndex(0);
    }
    auto *letra = control<ListaOpciones>("OPTLetra");
    // Added one character at a time, in the order of kLetrasProv, so that the option's index is
    // the position of the letter in that string.
    for (const char *l = kLetrasProv; *l != '\0'; ++l)
        letra->AddItem(QString(QLatin1Char(*l)));
    letra->setListIndex(0);
    // CamposPone reads this range back to replace a stored sheet count that does not fit in it.
    control<QSpinBox>("SPNHojas")->setRange(1, 999);
    control<QLineEdit>("TXTAnio")->setMaxLength(4);
    // The label is tested first, so an amount without a caption is simply left as it is.
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
        if (QLabel *total = m_datos->Etiqueta(nombreImporteProv(m, kTotal)))
            total->setFont(negrita);
    armoGrillas();

    connect(m_aceptar2, &QPushButton::clicked, this, [this] { Aceptar(); });
    // Posting asks for a number through this. The voucher's series goes into the shared
    // parameters, character 15 of the restrictions among them, and the dialog's choice comes back;
    // cancelling returns nothing, which lets the caller tell it from a number.
    m_dialogosPosteo.PidoNumero = [this](const CtaCteProveedores::ComprobanteProveedor &c) {
        using RutinasGenerales::ParametrosEntero;
        using RutinasGenerales::ParametrosTexto;
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = c.codigo;
        ParametrosTexto[2] = c.letra;
        ParametrosTexto[3] = sucursalDeNumeracion();
        ParametrosTexto[4] = QStringLiteral("N");
        ParametrosTexto[5] = m_bloqueos.mid(14, 1);
        ParametrosTexto[6] = c.NroReal();
        ParametrosEntero[0] = c.tipo.contador;
        ParametrosEntero[1] = 1;
        FRMNumera numera(this);
        numera.SoloEligo();
        const bool elegido = numera.exec() == QDialog::Accepted;
        // Safe to clear before the result is read, because the chosen number is kept by the dialog
        // object and not by the shared parameters.
        RutinasGenerales::LimpioParametros();
        return elegido ? std::optional(numera.Elegido()) : std::nullopt;
    };
    // Asks for the particulars of an occasional supplier. The voucher offers its name and tax
    // number and the supplier's record the address; of what the user enters, the name and tax
    // number go back to the voucher here.
    m_dialogosPosteo.PidoOcasional = [this](CtaCteProveedores::ComprobanteProveedor &c) {
        DatosOcasional datos;
        datos.Codigo = c.proveedor;
        datos.RazonSocial = c.razonSocial;
        datos.Cuit = c.cuit;
        datos.Direccion = m_proveedor.Propiedad(QStringLiteral("DIRECCION")).toString();
        datos.Localidad = m_proveedor.Propiedad(QStringLiteral("LOCALIDAD")).toString();
        datos.CodPostal = m_proveedor.Propiedad(QStringLiteral("CODPOSTAL")).toString();
        datos.IngrBrutos = m_proveedor.Propiedad(QStringLiteral("IGRBRT")).toString();
        RutinasDorsel::PidoDatosOcasional(QStringLiteral("P"), datos);
        c.razonSocial = datos.RazonSocial;
        c.cuit = datos.Cuit;
    };
    // Asks for the legend, handing lines over in slots 1 onwards because slot 0 is the title.
    // Three lines fill slots 1 to 3, and the loops stop at the size of the shared array.
    m_dialogosPosteo.PidoLeyenda = [this](const QStringList &lineas, int cantidad,
                                          const QString &titulo) -> std::optional<QStringList> {
        auto &p = RutinasGenerales::ParametrosTexto;
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosEntero[0] = cantidad;
        p[0] = titulo;
        // A legend asked for by the print format names the action, so that a new voucher may
        // start from the saved default legend.
        p[100] = titulo.isEmpty() ? QStringLiteral("P") : QStringLiteral("P") + m_accion;
        for (int i = 0; i < lineas.size() && i + 1 < RutinasGenerales::kParametros; ++i)
            p[std::size_t(i + 1)] = lineas[i];
        // The dialog reports acceptance by raising this shared flag, so it is lowered before the
        // dialog opens.
        Encontrado = false;
        int devueltas = 0;
        {
            FRMLeyenda leyenda(this);
            leyenda.exec();
            // Read while the dialog still exists; it is destroyed at the end of this block.
            devueltas = leyenda.Lineas();
        }
        // Without a value the legend was cancelled; with an empty list it was accepted without
        // lines. The two must stay distinct for the caller.
        std::optional<QStringList> aceptadas;
        if (Encontrado) {
            aceptadas.emplace();
            for (int i = 1; i <= devueltas && i < RutinasGenerales::kParametros; ++i)
                aceptadas->append(p[std::size_t(i)]);
        }
        // The lines have been copied by now, so the shared slots can be emptied for the next user.
        RutinasGenerales::LimpioParametros();
        return aceptadas;
    };
    connect(m_cancelar2, &QPushButton::clicked, this, [this] { CancelarEntrada(); });
    // Done last, when the header, the tabs and the two buttons it puts together are ready.
    EntradaCuenta::ArmoPanel(*this, *m_panelEntrada, *m_panelCabeza, *m_tabs, *m_aceptar2,
                             *m_cancelar2, *m_datos);
}

// Prepares the rate grids of both currencies and the accounting grid: columns, saved layout, and
// what happens when a cell is typed.
void FRMCtaCteProveedores::armoGrillas()
{
    // The data fields are the column numbers of the rate array, written as text: "2" is the taxed
    // base and "4" the tax. ajustes counts on columns 0 and 1 coming before the four it may rename
    // or hide.
    const std::pair<const char *, const char *> tasas[] = {
        {"0", "Tasa"},         {"1", "Alícuota"},
        {"2", "Neto Gravado"}, {"3", "Neto No Gravado"},
        {"4", "I.V.A."},       {"5", "I.V.A. No Inscripto"}};
    // Two decimals give "##########,##0.00"; with none the point is left out as well. The foreign
    // grid keeps two decimals whatever the company's setting.
    const QString formatoML = DatosGenerales.DecimalImporte > 0
                                  ? QStringLiteral("##########,##0.") +
                                        QString(DatosGenerales.DecimalImporte, QLatin1Char('0'))
                                  : QStringLiteral("###########,##0");
    for (GrillaArreglo *g : {m_tasasML, m_tasasME})
        for (const auto &[campo, titulo] : tasas) {
            ColumnaGrilla c;
            c.DataField = QString::fromLatin1(campo);
            c.Caption = Uprov(titulo);
            // Compares the character itself: "0" and "1" are below "2", so the rate and its
            // percentage are locked and the amounts can be typed.
            c.Locked = *campo < '2';
            c.Width = *campo == '0' ? 600 : *campo == '1' ? 900 : 1500;
            c.NumberFormat = *campo == '0'    ? QString()
                             : *campo == '1'  ? QStringLiteral("#0.00")
                             : g == m_tasasML ? formatoML
                                              : QStringLiteral("##########,##0.00");
            g->AgregoColumna(c);
        }
    // The grids show these arrays directly and keep no copy. m_importes therefore has to change
    // them in place, after which Refresco is enough to show the new values.
    m_tasasML->Enlazo(&m_importes.tasasML);
    m_tasasME->Enlazo(&m_importes.tasasME);
    for (const auto &[g, nombre, moneda] :
         {std::tuple{m_tasasML, "Tasas Proveedores ML", Moneda::Local},
          std::tuple{m_tasasME, "Tasas Proveedores ME", Moneda::Extranjera}}) {
        // The user's layout is loaded once the columns exist. ajustes runs later, so a column the
        // country does not use is hidden whatever the layout says.
        ConfiguracionGrilla::CargoConfiguracionGrilla(*g, QString::fromLatin1(nombre));
        // A plain copy, because a C++17 lambda cannot capture a structured binding.
        const Moneda m = moneda;
        // Stores the typed text, recalculates from that cell and shows the outcome. The cell is
        // written when it lies within the array, and the answer is that the edit was accepted.
        g->setControlCelda([this, m](int fila, int columna, const QString &texto) {
            ArregloLineas &t = m_importes.tasas(m);
            if (fila < t.Filas() && columna < t.Columnas())
                t(fila, columna) = texto;
            // The amount boxes are read before the calculation because muestroImportes rewrites
            // them afterwards; a value typed but not yet read would be lost. The rates are not
            // touched by this reading, so the new cell survives.
            leoImportes();
            m_importes.ActualizoTasa(m, fila, columna);
            muestroImportes();
            return true;
        });
        RutinasGrilla::FiltroNumericoEnCeldas(*g);
        RutinasGrilla::ConectoMenuGrilla(*this, *g, QString::fromLatin1(nombre));
        g->Vista()->installEventFilter(this);
    }

    // What the accounting grid needs from this window is given as functions, so it sees the state
    // at the moment of use: whether the voucher may be changed, its currency and rate, and how to
    // rebuild the entry.
    CtaCteProveedores::GrillaAsiento::Servicios servicios;
    servicios.modificable = [this] { return m_modificable; };
    servicios.pedido = [this] {
        RenglonImputacion::Pedido p;
        p.moneda = m_importes.monedaOrigen;
        p.cotizacion = control<EditNumero>("TXTCotizacion")->Valor();
        return p;
    };
    // Lowering the suggested mark is what asks for the entry to be worked out afresh; the amounts
    // are read first so that the new entry matches the boxes.
    servicios.reconstruyo = [this](bool parcial) {
        m_asiento.sugerido = false;
        m_asiento.parcial = parcial;
        leoImportes();
        AsientoSugiere();
    };
    // The grid works on m_asiento itself, the same entry that the suggestion, the checks and the
    // posting use.
    m_grillaAsiento = new CtaCteProveedores::GrillaAsiento(
        *this, *m_imputaciones, m_asiento, QStringLiteral("Imputaciones Proveedores"),
        std::move(servicios));
}

// Loads the lists of the entry panel from their tables. It runs in the constructor before the
// combos are connected.
void FRMCtaCteProveedores::cargoCombos()
{
    auto *codigo = control<ComboMultiColumna>("COMCodMov");
    RutinasDorsel::CargoComboTablas(*codigo, QStringLiteral("12"), 2, 15, QStringLiteral("PM"));
    // Barred codes are removed before the loop below picks one, so a code the user may not use is
    // not offered.
    RutinasDorsel::QuitoItemsRestringidos(*codigo, QStringLiteral("P"), 2);
    // A new voucher is most often an invoice: the first invoice code is offered, not whichever
    // code sorts first.
    for (int i = 0; i < codigo->count(); ++i)
        if (RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") +
                                            codigo->Columna(i, codigo->ColumnaValor()).trimmed())
                .mid(15, 2) == QLatin1String("FP")) {
            // The first match wins; if no code is of kind "FP", the combo stays on the item it had
            // after loading.
            codigo->setCurrentIndex(i);
            break;
        }
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMCondCompra"),
                                    QStringLiteral("08"), 2, 20, QStringLiteral("C"));
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMOperacion"),
                                    QStringLiteral("25"), 2, 20, QString());
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMOrigen"), QStringLiteral("10"),
                                    2, 20, QString());
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMAduana"), QStringLiteral("06"),
                                    2, 30, QString());
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMDestinacion"),
                                    QStringLiteral("13"), 4, 30, QString());
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMCodRetGan"),
                                    QStringLiteral("49"), 1, 15, QString());
    RutinasDorsel::CargoComboClasificacionCompra(*control<ComboMultiColumna>("COMClasificacion"));
    auto *fiscal = control<ComboMultiColumna>("COMFiscal");
    fiscal->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    RutinasDorsel::CargoComboTipoFiscal(*fiscal, true, DatosGenerales.PAIS);
}

// Adapts the panel to the country and the installation, once, when the window is built. An empty
// caption in the settings means that the field or column is not used and is hidden.
void FRMCtaCteProveedores::ajustes()
{
    m_ajustes = AjustesDelPanel(DatosGenerales.PAIS, DatosGenerales.NMOD.trimmed(),
                                DatosGenerales.RG2682 == QLatin1String("S"));
    const AjustesPanel &a = m_ajustes;
    // The same caption serves both currencies, so an amount is hidden or renamed on the two tabs
    // together.
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
        for (int i = 0; i < kImportes; ++i) {
            const QString nombre = nombreImporteProv(m, i);
            if (a.rotulos[std::size_t(i)].isEmpty())
                m_datos->Oculto(nombre);
            else
                m_datos->Etiqueta(nombre)->setText(a.rotulos[std::size_t(i)]);
        }
    for (GrillaArreglo *g : {m_tasasML, m_tasasME})
        for (int k = 0; k < kColumnasRotuladas; ++k) {
            // The four amount columns follow the two locked ones, so caption 0 belongs to grid
            // column 2, the taxed base.
            ColumnaGrilla c = g->Columna(k + 2);
            if (a.columnasTasas[std::size_t(k)].isEmpty())
                c.Visible = false;
            else
                c.Caption = a.columnasTasas[std::size_t(k)];
            // c is a copy, so the change does not reach the grid until it is set back.
            g->setColumna(k + 2, c);
        }
    // Whether the tab exists for this installation. Whether a given voucher may use it is a
    // separate matter, decided by Continuar and abroComprobante through the enabled state.
    m_tabs->setTabVisible(kFichaRetencionesProv, a.retencionesVisible);
    const auto marco = [this](const char *titulo) { return m_datos->Marco(Uprov(titulo)); };
    for (const char *otras : {" Servicios Eventuales (R.G. 3983) ", " Constructoras (R.G. 4052) ",
                              " Servicio Limpieza (R.G. 1556) "})
        marco(otras)->setVisible(a.otrasRetencionesVisible);
    // Changes just the title on screen; Continuar goes on finding the frame by its original text.
    marco(" Ganancias ")->setTitle(a.marcoGanancias);
    marco(" Constructoras (R.G. 4052) ")->setTitle(a.marcoConstructoras);
    if (!a.porcentajeConstructorasVisible)
        m_datos->Oculto(QStringLiteral("TXTPorcRet(1)"));
    if (!a.rotuloBaseConstructoras.isEmpty())
        m_datos->Etiqueta(QStringLiteral("TXTOtrasRet(1)"))->setText(a.rotuloBaseConstructoras);
    if (a.rotuloSegundaBase.isEmpty())
        m_datos->Oculto(QStringLiteral("TXTOtrasRet(3)"));
    else
        m_datos->Etiqueta(QStringLiteral("TXTOtrasRet(3)"))->setText(a.rotuloSegundaBase);
    // The number, its expiry and the control field share this frame, so hiding it hides the three
    // at once.
    QGroupBox *autorizacion = marco("C.A.I./C.A.E.");
    autorizacion->setVisible(a.autorizacionVisible);
    autorizacion->setTitle(a.marcoAutorizacion);
    if (!a.rotuloNumeroCAI.isEmpty())
        m_datos->Etiqueta(QStringLiteral("TXTCAI"))->setText(a.rotuloNumeroCAI);
    if (a.rotuloControlCAI.isEmpty())
        m_datos->Oculto(QStringLiteral("TXTNOrden"));
    else
        m_datos->Etiqueta(QStringLiteral("TXTNOrden"))->setText(a.rotuloControlCAI);
    if (!a.fiscalVisible) {
        m_datos->Oculto(QStringLiteral("COMFiscal"));
        m_datos->Oculto(QStringLiteral("SPNHojas"));
    }
    auto *cai = control<QLineEdit>("TXTCAI");
    if (a.largoCAI > 0)
        cai->setMaxLength(a.largoCAI);
    // The allowed characters are taken one by one: they are escaped, so "0-9" would admit 0, the
    // hyphen and 9, not a range of digits. The star also admits an empty box.
    if (!a.caracteresCAI.isEmpty())
        cai->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QLatin1Char('[') + QRegularExpression::escape(a.caracteresCAI) +
                               QStringLiteral("]*")),
            cai));
    // With this mask text() includes the hyphen: 0102 reads back as "01-02". ItemsRecibidos
    // removes it before searching by delivery note.
    if (!a.mascaraSucursal.isEmpty())
        for (const char *s : {"TXTNroRealS", "TXTRemitoS", "TXTOrdenCompraS"})
            control<QLineEdit>(s)->setInputMask(QStringLiteral("99-99"));
    if (!a.letraVisible)
        m_datos->Oculto(QStringLiteral("OPTLetra"));
    if (!a.operacionVisible)
        m_datos->Oculto(QStringLiteral("COMOperacion"));
    if (a.obraVisible) {
        m_datos->Etiqueta(QStringLiteral("TXTObra"))->setText(a.rotuloObra);
        if (a.largoObra > 0)
            control<QLineEdit>("TXTObra")->setMaxLength(a.largoObra);
    } else {
        m_datos->Oculto(QStringLiteral("TXTObra"));
    }
    if (a.destinatarioVisible) {
        QLabel *destinatario = m_datos->Etiqueta(QStringLiteral("TXTDestinatario"));
        if (!a.rotuloDestinatario.isEmpty())
            destinatario->setText(a.rotuloDestinatario);
        // Shown for information: the caption goes red and the box is closed. CamposLimpio does not
        // list this box among those it reopens, so it stays closed for later vouchers.
        if (a.destinatarioSoloLectura) {
            destinatario->setStyleSheet(QStringLiteral("color: #ff0000"));
            control<QLineEdit>("TXTDestinatario")->setEnabled(false);
        }
    } else {
        m_datos->Oculto(QStringLiteral("TXTDestinatario"));
    }
    if (!a.fechaDevengamientoVisible)
        m_datos->Oculto(QStringLiteral("TXTFecDeveng"));
    if (a.largoReferencia > 0)
        control<QLineEdit>("TXTReferencia")->setMaxLength(a.largoReferencia);
    m_tabs->setCurrentIndex(kFichaDatos);
}

// Finds a control by name in the list, the header and the data tables, and then among the window's
// children. The first match wins, so names must not repeat between tables. An unknown name gives
// null, and callers that use the result directly count on the name existing.
QWidget *FRMCtaCteProveedores::Control(const QString &nombre) const
{
    // The tables are tested for null because controls are already looked up while the panels are
    // being built, when the later tables do not exist yet.
    for (const Campos::Tabla *t : {m_lista.get(), m_cabeza.get(), m_datos.get()})
        if (t != nullptr)
            if (QWidget *c = t->Control(nombre))
                return c;
    return findChild<QWidget *>(nombre);
}

// Relies on the window's layout being the stacked one that EntradaCuenta::Apilo installed in the
// constructor.
void FRMCtaCteProveedores::muestroEntrada(bool entrada)
{
    qobject_cast<QStackedLayout *>(layout())->setCurrentWidget(entrada ? m_panelEntrada
                                                                       : m_panelLista);
}

// Connects the header and the data tab: lookups on the right button, rules that follow a choice,
// and what is completed when a box is left.
void FRMCtaCteProveedores::conectoCabecera()
{
    auto *proveedor = control<QLineEdit>("TXTProveedor");
    // A supplier chosen from the lookup takes the same path as Enter in the box. The focus moves
    // on just when AlEnter says so, that is, when the supplier could be read.
    AlClicDerecho(proveedor, [this, proveedor](Qt::KeyboardModifiers teclas) {
        if (CajaProveedor::Consulto(*proveedor, teclas) &&
            AlEnter(proveedor) == EfectoEnter::Siguiente)
            RutinasGenerales::PasoSiguienteControl(this);
    });
    connect(control<QPushButton>("CMDContinua"), &QPushButton::clicked, this,
            [this] { Continuar(); });
    connect(control<ComboMultiColumna>("COMCondCompra"), &QComboBox::currentIndexChanged, this,
            [this] {
                // While the panel is hidden, filling the combo must not recalculate the due date.
                // CamposPone, which fills it behind the list, calls leoCondCompra itself.
                if (m_panelEntrada->isVisible())
                    leoCondCompra();
            });
    connect(control<ComboMultiColumna>("COMClasificacion"), &QComboBox::currentIndexChanged, this,
            [this] { reglaClasificacion(); });
    connect(control<ListaOpciones>("OPTMonedaO"), &ListaOpciones::Cambio, this,
            [this] { reglaMonedaOrigen(); });
    connect(control<ListaOpciones>("OPTLetra"), &ListaOpciones::Cambio, this,
            [this](int i) { eligoLetra(i); });
    // textEdited comes from typing and not from setText, so dates put in by the program do not
    // count as changed by the user. The double click in eventFilter raises the mark by hand for
    // that reason.
    connect(control<EditFecha>("TXTFecContabilizacion"), &QLineEdit::textEdited, this,
            [this] { m_fechaCambiada = true; });
    for (const char *nombre : {"TXTFecContabilizacion", "TXTFecEmision", "TXTFecVencimiento",
                               "TXTFecDeveng", "TXTFechaDespacho"})
        control<EditFecha>(nombre)->installEventFilter(this);
    control<QLineEdit>("TXTAnio")->installEventFilter(this);
    RutinasGenerales::AlDejarCampo(*control<EditFecha>("TXTFecEmision"),
                                   [this] { salgoDeEmision(); });
    RutinasGenerales::AlDejarCampo(*control<EditFecha>("TXTFechaDespacho"), [this] {
        const QDate despacho = control<EditFecha>("TXTFechaDespacho")->Valor();
        // An invalid or empty date leaves the year as it was.
        if (despacho.isValid())
            control<QLineEdit>("TXTAnio")->setText(QString::number(despacho.year()));
    });
    RutinasGenerales::AlDejarCampo(*control<QLineEdit>("TXTCAI"), [this] {
        // Someone leaving the box for Cancel is giving up the voucher, so the code is not read and
        // nothing else is filled in.
        if (QApplication::focusWidget() != m_cancelar2)
            leoCAI();
    });
    // The number boxes take their zeros when left: the real number's branch also when empty.
    const auto relleno = [this](const char *nombre, int largo, bool vacio) {
        // Pads the box with zeros on the left up to its length: "12" in a box of 4 becomes "0012".
        // With vacio false an empty box stays empty, which keeps a voucher without delivery note
        // or order from getting one.
        auto *caja = control<QLineEdit>(nombre);
        caja->setText(RellenoCeros(caja->text(), largo, vacio));
    };
    RutinasGenerales::AlDejarCampo(*control<QLineEdit>("TXTNroRealS"),
                                   [relleno] { relleno("TXTNroRealS", 4, true); });
    // Leaving the number also completes the branch, since the user may have come to it without
    // passing through the branch box.
    RutinasGenerales::AlDejarCampo(*control<QLineEdit>("TXTNroReal"), [relleno] {
        relleno("TXTNroRealS", 4, true);
        relleno("TXTNroReal", 8, true);
    });
    for (const auto &[sucursal, numero] :
         {std::pair{"TXTRemitoS", "TXTRemito"}, std::pair{"TXTOrdenCompraS", "TXTOrdenCompra"}}) {
        const char *s = sucursal;
        const char *n = numero;
        RutinasGenerales::AlDejarCampo(*control<QLineEdit>(s),
                                       [relleno, s] { relleno(s, 4, false); });
        RutinasGenerales::AlDejarCampo(*control<QLineEdit>(n), [relleno, s, n] {
            relleno(s, 4, false);
            relleno(n, 8, false);
        });
    }
    // The supplier's purchase orders, on the right button of either order box.
    for (const char *nombre : {"TXTOrdenCompraS", "TXTOrdenCompra"})
        AlClicDerecho(control<QLineEdit>(nombre), [this](Qt::KeyboardModifiers) {
            const QString orden = FRMConsVarias::Consulto(
                this, QStringLiteral("OC"), control<QLineEdit>("TXTProveedor")->text().trimmed());
            if (orden.trimmed().isEmpty())
                return;
            // The lookup returns one text, branch first: 000100000456 goes as 0001 and 00000456
            // into the two boxes.
            control<QLineEdit>("TXTOrdenCompraS")->setText(orden.left(4));
            control<QLineEdit>("TXTOrdenCompra")->setText(orden.mid(4).trimmed());
            // The focus is put on the second box first, so the step forward starts from there even
            // when the click was on the branch.
            control<QLineEdit>("TXTOrdenCompra")->setFocus(Qt::OtherFocusReason);
            RutinasGenerales::PasoSiguienteControl(this);
        });
    // The general lookup of a kind ("X" the supplier's order notes, "K" the contracts) for the
    // box, with the supplier it is asked for: true when a code was chosen into the box.
    const auto consulto = [this](QLineEdit &caja, const QString &tipo) {
        // The shared parameters are cleared before and after, so the lookup sees the supplier
        // alone and leaves nothing for the next one.
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[0] = control<QLineEdit>("TXTProveedor")->text().trimmed();
        const bool elegido = RutinasPemrin::ConsultoGeneral(caja, tipo);
        RutinasGenerales::LimpioParametros();
        return elegido;
    };
    // The installation's order note: its balance beside it.
    AlClicDerecho(control<QLineEdit>("TXTObra"), [this, consulto](Qt::KeyboardModifiers) {
        auto *obra = control<QLineEdit>("TXTObra");
        // For other installations the first test ends the condition, and the lookup does not open.
        if (DatosGenerales.NMOD.trimmed() != QLatin1String("ZALK") ||
            !consulto(*obra, QStringLiteral("X")))
            return;
        control<QLineEdit>("TXTDestinatario")
            ->setText(SaldoNotaPedido(control<QLineEdit>("TXTProveedor")->text().trimmed(),
                                      obra->text()));
        RutinasGenerales::PasoSiguienteControl(this);
    });
    // The installation's contracts, as the reference.
    AlClicDerecho(control<QLineEdit>("TXTReferencia"), [this, consulto](Qt::KeyboardModifiers) {
        if (DatosGenerales.NMOD.trimmed() == QLatin1String("PELN") &&
            consulto(*control<QLineEdit>("TXTReferencia"), QStringLiteral("K")))
            RutinasGenerales::PasoSiguienteControl(this);
    });
    // The tabs follow the focus from field to field, skipping those that are disabled for the
    // present voucher.
    RutinasGenerales::PestaniasSiguenAlFoco(
        *m_tabs, [this](int ficha) { return m_tabs->isTabEnabled(ficha); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int ficha) { cambioDeFicha(ficha); });
}

// Connects the amounts. The pattern is the same throughout: read the boxes into m_importes,
// calculate there, and show the outcome.
void FRMCtaCteProveedores::conectoImportes()
{
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
        for (int i = 0; i < kImportes; ++i) {
            auto *caja = qobject_cast<QLineEdit *>(m_datos->Control(nombreImporteProv(m, i)));
            // Typing marks the amount as entered by the user; values written by muestroImportes do
            // not pass this way.
            connect(caja, &QLineEdit::textEdited, this,
                    [this, m, i] { m_importes.Modifico(m, i); });
            RutinasGenerales::AlDejarCampo(*caja, [this, m, i] { salgoDeImporte(m, i); });
        }
    // Taking the focus is what opens the perceptions window for this box, so it needs the event
    // filter and not just the leaving rule.
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
        Control(nombreImporteProv(m, kPercepcionIB))->installEventFilter(this);
    for (const auto &[nombre, moneda] : {std::pair{"TXTImporteML", Moneda::Local},
                                         std::pair{"TXTImporteME", Moneda::Extranjera}}) {
        const Moneda m = moneda;
        RutinasGenerales::AlDejarCampo(*control<QLineEdit>(nombre), [this, m] {
            // Showing amounts can set off further leave events; while another amount is being
            // worked out they are ignored.
            if (m_pasando)
                return;
            leoImportes();
            // A true answer asks for a new accounting entry. The suggested mark is lowered first,
            // so that the earlier suggestion does not stand.
            const bool sugiero = m_importes.SalgoDeTotalComprobante(m, m_aplicado);
            if (sugiero) {
                m_asiento.sugerido = false;
                AsientoSugiere();
            }
            muestroImportes();
        });
    }
    // Works the local amounts out of the foreign ones. reglaMonedaOrigen shows this button when
    // the voucher's currency is foreign, and its counterpart below when it is local.
    connect(control<QPushButton>("CMDRecalculoML"), &QPushButton::clicked, this, [this] {
        leoImportes();
        m_importes.RecalculoML();
        muestroImportes();
    });
    connect(control<QPushButton>("CMDRecalculoME"), &QPushButton::clicked, this, [this] {
        leoImportes();
        m_importes.RecalculoME();
        muestroImportes();
    });
    for (const char *items : {"CMDItems(0)", "CMDItems(1)"}) {
        auto *boton = control<QPushButton>(items);
        boton->setToolTip(Uprov("Presione aquí para ingresar los precios de los items recibidos "
                                "en el remito"));
        // Both buttons run the same method, which takes the currency from OPTMonedaO and not from
        // the button pressed.
        connect(boton, &QPushButton::clicked, this, [this] { ItemsRecibidos(); });
    }
    // A double click on a base fills in its default; eventFilter recognises the four boxes by
    // these names.
    for (int i = 0; i < 4; ++i) {
        auto *base = control<QLineEdit>(QStringLiteral("TXTOtrasRet(%1)").arg(i).toLatin1());
        base->installEventFilter(this);
    }
    control<QLineEdit>("TXTPorcRet(2)")->installEventFilter(this);
}

// Starts an unapplied voucher. The panel is cleared before it is shown, and the focus is set after
// that, since a hidden control cannot take it.
void FRMCtaCteProveedores::Nuevo()
{
    m_accion = QStringLiteral("N");
    m_modificable = true;
    m_cabezaAplicada = kSinAplicar;
    m_codigoAplicado.clear();
    CamposLimpio();
    muestroEntrada(true);
    control<QLineEdit>("TXTProveedor")->setFocus(Qt::OtherFocusReason);
}

namespace {

// A number of 12 as the panel's number labels show it.
QString numeroEtiqueta(const QString &numero)
{
    // 000100001234 becomes 0001-00001234.
    return numero.left(4) + QLatin1Char('-') + numero.mid(4);
}

} // namespace

// Fills the panel from the voucher and ledger records already read into the members, for a change
// or a reprint. It expects CamposLimpio to have run and m_tipo to be loaded. False means the
// supplier could not be read, and the callers then leave the list on screen.
bool FRMCtaCteProveedores::CamposPone()
{
    const ClsCtaprocomp &k = m_comprobante;
    const ClsCtapro &f = m_filaLibro;
    const auto texto = [this](const char *nombre, const QString &valor) {
        control<QLineEdit>(nombre)->setText(valor.trimmed());
    };
    const auto combo = [this](const char *nombre, const QString &valor) {
        control<ComboMultiColumna>(nombre)->setValor(valor.trimmed());
    };
    const auto fecha = [this](const char *nombre, const QDate &valor) {
        control<EditFecha>(nombre)->setValor(valor);
    };
    // The supplier comes first: reading it writes its own authorisation code, fiscal type and
    // perhaps defaults into the panel, and the voucher's stored values must be the ones that
    // remain.
    texto("TXTProveedor", k.Proveedor());
    if (!leoProveedor(false))
        return false;
    m_codigoAplicado = f.CODCABEZA().trimmed();
    // A head carries its own number in Cabeza. An applied row carries it in APLICADO, and there
    // Cabeza is the number of the voucher it is applied to. The two labels and m_cabezaAplicada
    // follow from this.
    const bool cabeza = f.APLICADO() == kSinAplicar;
    m_cabezaAplicada = cabeza ? kSinAplicar : f.Cabeza();
    m_numero->setText(QStringLiteral("Número ") +
                      numeroEtiqueta(cabeza ? f.Cabeza() : f.APLICADO()));
    m_aplicacion->setText(QStringLiteral("Aplicado ") + numeroEtiqueta(m_cabezaAplicada));
    combo("COMCodMov", f.CODAPLICAD());
    control<ListaOpciones>("OPTLetra")->setListIndex(IndiceLetra(k.Letra()));
    const QString real = k.NroReal().trimmed();
    auto *realS = control<QLineEdit>("TXTNroRealS");
    auto *realN = control<QLineEdit>("TXTNroReal");
    // Branch and number share one stored text and are cut by the boxes' lengths: 000100001234
    // gives 0001 on the left and 00001234 on the right.
    realS->setText(real.left(realS->maxLength()));
    realN->setText(real.right(realN->maxLength()));
    combo("COMCondCompra", k.CONDCOMPRA());
    combo("COMOperacion", k.OPERACION());
    combo("COMClasificacion", k.CLASIFICACION());
    // Called directly because a class equal to the one already chosen causes no change signal, and
    // the rule would not be applied.
    reglaClasificacion();
    // "E" selects the foreign option; other values, blank included, select local.
    const auto moneda = [](const QString &m) { return m.trimmed() == QLatin1String("E") ? 1 : 0; };
    control<ListaOpciones>("OPTMonedaI")->setListIndex(moneda(k.MONEDAIMP()));
    control<ListaOpciones>("OPTMonedaO")->setListIndex(moneda(f.MONEDAORIG()));
    fecha("TXTFecContabilizacion", k.FECCONTAB());
    fecha("TXTFecEmision", k.FECEMISION());
    fecha("TXTFecVencimiento", k.FECVENC());
    const QString orden = k.ORDENCPRA().trimmed(), remito = k.REMITO().trimmed();
    texto("TXTOrdenCompraS", orden.left(4));
    texto("TXTOrdenCompra", orden.mid(4));
    texto("TXTRemitoS", remito.left(4));
    texto("TXTRemito", remito.mid(4));
    texto("TXTReferencia", k.REFERENCIA());
    texto("TXTCAI", k.Cai());
    fecha("TXTVTOCAI", k.VTOCAI());
    if (DatosGenerales.PAIS == QLatin1String("B"))
        texto("TXTNOrden", k.NROORDEN());
    // A voucher stored without a fiscal type is shown as "N", the same value CamposLimpio gives a
    // new one.
    combo("COMFiscal", k.FISCAL().trimmed().isEmpty() ? QStringLiteral("N") : k.FISCAL());
    auto *hojas = control<QSpinBox>("SPNHojas");
    // A stored count outside 1 to 999, such as 0, is shown as 1.
    hojas->setValue(k.Hojas() >= hojas->minimum() && k.Hojas() <= hojas->maximum()
                        ? k.Hojas()
                        : hojas->minimum());
    texto("TXTDespacho", k.DESPACHO());
    combo("COMOrigen", k.Origen());
    combo("COMAduana", k.ADUANA());
    combo("COMDestinacion", k.DESTINACION());
    texto("TXTAnio", k.ANIODESP());
    fecha("TXTFechaDespacho", k.FECHADESP());
    control<EditNumero>("TXTImpAduanera")->setValor(k.IMPADUANERA());
    control<EditNumero>("TXTCotizacion")->setValor(k.Cotizacion());
    combo("COMCodRetGan", k.CODRETGAN());
    control<EditNumero>("TXTSaldoML")->setValor(f.SALDOML());
    control<EditNumero>("TXTSaldoME")->setValor(f.SALDOME());
    // Payment-like vouchers have no purchase data: those fields are emptied and closed so that
    // nothing is typed or checked there. CamposLimpio opens them again for the next voucher.
    if (m_tipo.PagoSimilar()) {
        for (const char *n : {"COMCondCompra", "COMOperacion", "COMClasificacion"}) {
            control<ComboMultiColumna>(n)->setCurrentIndex(-1);
            control<ComboMultiColumna>(n)->setEnabled(false);
        }
        for (const char *n : {"TXTOrdenCompraS", "TXTOrdenCompra", "TXTRemitoS", "TXTRemito"})
            control<QLineEdit>(n)->clear();
        m_datos->Marco(QStringLiteral("Comprobante"))->setEnabled(false);
        m_datos->Marco(QStringLiteral("Referencias"))->setEnabled(false);
        combo("COMFiscal", QStringLiteral("N"));
        control<ComboMultiColumna>("COMFiscal")->setEnabled(false);
        control<QSpinBox>("SPNHojas")->setEnabled(false);
        for (const char *n : {"TXTCAI", "TXTNOrden"}) {
            control<QLineEdit>(n)->clear();
            control<QLineEdit>(n)->setEnabled(false);
        }
        fecha("TXTVTOCAI", QDate());
        control<EditFecha>("TXTVTOCAI")->setEnabled(false);
    } else {
        auto *operacion = control<ComboMultiColumna>("COMOperacion");
        // When the stored operation is not in the list, the first one is proposed, since the
        // voucher needs one.
        if (operacion->currentIndex() < 0 && operacion->count() > 0)
            operacion->setCurrentIndex(0);
        // The panel is still hidden, so the combo's signal did not do this. It loads m_condicion,
        // from which comprobante() later takes the zero-balance setting, and passes the due date
        // through the condition's calculation.
        leoCondCompra();
    }
    // The key that links the voucher with its items; comprobante() hands it on when the voucher is
    // accepted.
    m_claveItems =
        BuscoClaveItems(k.Proveedor(), k.NroReal(), k.CODIGO(), k.Letra(), k.FECCONTAB());
    // The legend as stored, and the amounts, rates and perceptions.
    m_leyenda = k.Concepto();
    // Trailing blanks are dropped, while leading ones and inner line breaks stay as stored.
    while (!m_leyenda.isEmpty() && m_leyenda.back().isSpace())
        m_leyenda.chop(1);
    // Loads the stored amounts first, then the action and the kind that later calculations
    // consult.
    m_importes.CargoComprobante(k, m_proveedor.CALCPIBPR());
    m_importes.datos.accion = m_accion;
    m_importes.datos.tipo = m_tipo.tipo;
    // What some installations keep of the voucher in XFILLER.
    const QString &nmod = DatosGenerales.NMOD;
    // One free field holds different things by installation. For "BOMU" it is two pieces of six:
    // ABC001DEF002 fills TXTObra with ABC001 and TXTDestinatario with DEF002. The other branches
    // take a single piece of their own length.
    const QString xfiller = k.XFILLER();
    if (nmod == QLatin1String("BOMU")) {
        texto("TXTObra", xfiller.left(6));
        texto("TXTDestinatario", xfiller.mid(6, 6));
    } else if (nmod == QLatin1String("GUXO") || nmod == QLatin1String("WELO")) {
        texto("TXTObra", xfiller.left(8).toUpper());
    } else if (nmod == QLatin1String("TUGA") || nmod == QLatin1String("LOFZ")) {
        texto("TXTObra", xfiller.left(nmod == QLatin1String("TUGA") ? 12 : 13));
    } else if (nmod == QLatin1String("ZALK") || nmod == QLatin1String("FUSK")) {
        texto("TXTObra", xfiller.left(8));
    } else if (nmod == QLatin1String("YELB")) {
        fecha("TXTFecDeveng", k.FECDEVENG());
    }
    // Comes last, when m_importes is complete, because it overwrites the amount boxes of both
    // currencies.
    muestroImportes();
    return true;
}

// Opens a stored voucher for change, or for consultation when a restriction or its own state
// forbids changing it. The records are those Procesar has just read; CamposLimpio does not touch
// them.
void FRMCtaCteProveedores::abroComprobante(const FilaProveedor &fila)
{
    m_accion = QStringLiteral("M");
    CamposLimpio();
    // On failure the list is still in front, as the panel has not been shown yet.
    if (!CamposPone())
        return;
    // The same position 3 that makes the menu say "Consultar" instead of "Modificar".
    m_modificable = m_bloqueos.mid(2, 1) != QLatin1String("S");
    muestroEntrada(true);
    // Supplier and code identify a stored voucher, so the header cannot be edited here.
    m_panelCabeza->setEnabled(false);
    DatosProveedorContinuo datos;
    datos.retServicios = m_proveedor.RETSUS();
    datos.retConstructoras = m_proveedor.RETCONSTRU();
    datos.retLimpieza = m_proveedor.RETLIM();
    datos.calculoPercepciones = m_proveedor.CALCPIBPR();
    // The tabs the voucher's kind shows; the barred and petty cash kinds are refused only to
    // new vouchers.
    const Continuacion c = DisposicionContinuo(m_tipo, m_accion, DatosGenerales.PAIS, datos);
    // All tabs are opened first and then closed one by one as the voucher's kind requires; tab 0
    // is skipped because it stays open throughout.
    for (int p = 1; p < m_tabs->count(); ++p)
        m_tabs->setTabEnabled(p, true);
    m_tabs->setTabEnabled(kFichaRetencionesProv, c.retenciones && m_ajustes.retencionesVisible);
    m_tabs->setTabEnabled(kFichaDespachoProv, c.despacho);
    // The accounting tab is open just for kinds whose entry option is "P".
    const bool conAsiento = m_tipo.opcionAsiento == QLatin1String("P");
    m_tabs->setTabEnabled(kFichaImputaciones, conAsiento);
    m_imputaciones->setEnabled(conAsiento);
    const bool pagoSimilar = m_tipo.PagoSimilar();
    for (const char *n : {"TXTFecContabilizacion", "TXTNroRealS", "TXTNroReal", "TXTFecEmision",
                          "TXTFecVencimiento"})
        Control(QString::fromLatin1(n))->setEnabled(!pagoSimilar);
    m_datos->Marco(QStringLiteral("Moneda"))->setEnabled(!pagoSimilar);
    // The voucher's state is examined when the user may change vouchers at all. A text in reply is
    // the reason for consultation alone: it is shown once and m_modificable is lowered.
    const QString motivo = m_modificable
                               ? SoloConsulta(m_comprobante, m_filaLibro, m_tipo, fila, m_bloqueos)
                               : QString();
    if (!motivo.isEmpty()) {
        Dialogos::MsgBox(motivo, Dialogos::Icono::Informacion, windowTitle());
        m_modificable = false;
    }
    // The voucher totals are typed when it is created; on a stored one they are shown closed.
    for (const char *n : {"TXTImporteML", "TXTImporteME"})
        Control(QString::fromLatin1(n))->setEnabled(false);
    habilitoImportes(!pagoSimilar, c.percepcionIB && !pagoSimilar);
    // The buttons that rewrite amounts are closed for payment-like vouchers and for consultation.
    const bool recalculoML = !pagoSimilar && m_modificable;
    for (const char *n : {"CMDRecalculoML", "CMDRecalculoME", "CMDItems(0)", "CMDItems(1)"})
        control<QPushButton>(n)->setEnabled(recalculoML);
    m_aceptar2->setEnabled(m_modificable);
    // The entry is read as stored and not suggested again, so lines adjusted by hand earlier are
    // preserved.
    AsientoLee(m_asiento, m_comprobante.Proveedor(), m_comprobante.NROINTERNO(),
               m_comprobante.CODIGO());
    m_imputaciones->Refresco();
    totalizoAsiento();
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("ZALK"))
        control<QLineEdit>("TXTObra")->setEnabled(m_tipo.ConImportes());
    if (RutinasGenerales::VerificoInhabilitacion(11, m_bloqueos))
        Control(QStringLiteral("TXTFecContabilizacion"))->setEnabled(false);
    if (RutinasGenerales::VerificoInhabilitacion(18, m_bloqueos))
        m_datos->Etiqueta(QStringLiteral("TXTCotizacion"))->setEnabled(false);
    QWidget *foco =
        Control(pagoSimilar ? QStringLiteral("TXTFecEmision") : QStringLiteral("COMCondCompra"));
    // Brings the tab that holds the field to the front before the focus is given.
    RutinasGenerales::MuestroPaginaDe(foco);
    foco->setFocus(Qt::OtherFocusReason);
}

// Starts a voucher applied to the row chosen in the list. Currency, exchange rate, conditions and
// references are proposed from that voucher, and the amounts from what is still owed on it. The
// user then picks the code and continues.
void FRMCtaCteProveedores::nuevoAplicado()
{
    m_accion = QStringLiteral("A");
    m_modificable = true;
    CamposLimpio();
    muestroEntrada(true);
    auto *proveedor = control<QLineEdit>("TXTProveedor");
    proveedor->setText(m_comprobante.Proveedor().trimmed());
    // The voucher has to belong to the same supplier as the one it is applied to; CamposLimpio
    // reopens the box for the next one.
    proveedor->setEnabled(false);
    if (!leoProveedor(true))
        return;
    const ClsCtaprocomp &k = m_comprobante;
    const ClsCtapro &f = m_filaLibro;
    // The head's number and code are kept for comprobante(), which writes them as the application.
    m_cabezaAplicada = f.Cabeza();
    m_codigoAplicado = f.CODCABEZA().trimmed();
    m_aplicacion->setText(QStringLiteral("Aplicado ") + numeroEtiqueta(m_cabezaAplicada));
    // A record of its own for the voucher applied to: the proportional amounts and its real number
    // are taken from it later.
    m_aplicado.Leer(k.Proveedor(), k.NROINTERNO(), k.CODIGO(), true);
    const auto moneda = [](const QString &m) { return m.trimmed() == QLatin1String("E") ? 1 : 0; };
    control<ListaOpciones>("OPTMonedaO")->setListIndex(moneda(f.MONEDAORIG()));
    control<ListaOpciones>("OPTMonedaI")->setListIndex(moneda(k.MONEDAIMP()));
    control<EditNumero>("TXTCotizacion")->setValor(k.Cotizacion());
    // The outstanding balance is proposed without its sign: a balance of -1500 is offered as 1500.
    m_importes.importeME = std::abs(f.SALDOME());
    m_importes.importeML = std::abs(f.SALDOML());
    control<EditNumero>("TXTSaldoME")->setValor(m_importes.importeME);
    control<EditNumero>("TXTSaldoML")->setValor(m_importes.importeML);
    // Copied from the head's record as a starting point; the fields remain open to change once the
    // user continues.
    for (const auto &[nombre, valor] :
         {std::pair{"COMCondCompra", k.CONDCOMPRA()}, std::pair{"COMOperacion", k.OPERACION()},
          std::pair{"COMClasificacion", k.CLASIFICACION()}, std::pair{"COMOrigen", k.Origen()},
          std::pair{"COMAduana", k.ADUANA()}, std::pair{"COMDestinacion", k.DESTINACION()},
          std::pair{"COMCodRetGan", k.CODRETGAN()}})
        control<ComboMultiColumna>(nombre)->setValor(valor.trimmed());
    const QString orden = k.ORDENCPRA().trimmed(), remito = k.REMITO().trimmed();
    for (const auto &[nombre, valor] :
         {std::pair{"TXTOrdenCompraS", orden.left(4)}, std::pair{"TXTOrdenCompra", orden.mid(4)},
          std::pair{"TXTRemitoS", remito.left(4)}, std::pair{"TXTRemito", remito.mid(4)},
          std::pair{"TXTReferencia", k.REFERENCIA().trimmed()},
          std::pair{"TXTDespacho", k.DESPACHO().trimmed()},
          std::pair{"TXTAnio", k.ANIODESP().trimmed()}})
        control<QLineEdit>(nombre)->setText(valor);
    control<EditFecha>("TXTFechaDespacho")->setValor(k.FECHADESP());
    control<EditNumero>("TXTImpAduanera")->setValor(k.IMPADUANERA());
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("ZALK"))
        control<QLineEdit>("TXTObra")->setText(k.XFILLER().left(8));
    // Writes the proposed totals into the boxes. Until this runs a leoImportes would replace them
    // with the zeros of the cleared panel.
    muestroImportes();
    control<ComboMultiColumna>("COMCodMov")->setFocus(Qt::OtherFocusReason);
}

// Prints a stored voucher again. The panel has to be filled and shown because comprobante() takes
// the voucher from its controls; everything is closed meanwhile, and the list comes back when
// printing ends.
void FRMCtaCteProveedores::reimprimo()
{
    m_accion = QStringLiteral("7");
    CamposLimpio();
    if (!CamposPone())
        return;
    muestroEntrada(true);
    m_panelCabeza->setEnabled(false);
    m_tabs->setEnabled(false);
    m_aceptar2->setEnabled(false);
    // Cancel is closed along with the rest, so the panel cannot be emptied while the voucher is
    // being printed from it.
    m_cancelar2->setEnabled(false);
    // The accounting entry is handed to the printing too, so it is read from storage first.
    AsientoLee(m_asiento, m_comprobante.Proveedor(), m_comprobante.NROINTERNO(),
               m_comprobante.CODIGO());
    CtaCteProveedores::ComprobanteProveedor c = comprobante();
    ImprimoComprobante(c, m_importes, m_asiento, windowTitle());
    m_tabs->setEnabled(true);
    m_cancelar2->setEnabled(true);
    m_cancelar2->setShortcut(QKeySequence(Qt::Key_Escape));
    muestroEntrada(false);
    refrescoLista();
}

// Returns the panel to its starting state, whichever voucher was shown before. New, applied,
// changed and reprinted vouchers all start here, and Aceptar ends here after saving. The action,
// m_comprobante and m_filaLibro are left alone, because callers set or read them beforehand.
void FRMCtaCteProveedores::CamposLimpio()
{
    // First of all, a number held for the voucher being abandoned goes back.
    devuelvoTomado();
    m_leyenda.clear();
    m_importes.Limpio();
    m_asiento.Limpio();
    m_lectura = LecturaProveedor();
    control<QLineEdit>("TXTProveedor")->clear();
    m_nombre->clear();
    // Accounting starts at the company's working date; the other four dates start at today's.
    control<EditFecha>("TXTFecContabilizacion")->setValor(DatosGenerales.FechaTrabajo);
    for (const char *f : {"TXTFecEmision", "TXTFecVencimiento", "TXTFecDeveng", "TXTFechaDespacho"})
        control<EditFecha>(f)->setValor(QDate::currentDate());
    control<QLineEdit>("TXTAnio")->setText(QString::number(QDate::currentDate().year()));
    control<ListaOpciones>("OPTLetra")->setListIndex(0);
    m_condicion = CondicionCompra();
    for (const char *t : {"TXTRemitoS", "TXTRemito", "TXTOrdenCompraS", "TXTOrdenCompra",
                          "TXTReferencia", "TXTNroRealS", "TXTNroReal", "TXTCAI", "TXTNOrden",
                          "TXTDespacho", "TXTObra", "TXTDestinatario"})
        control<QLineEdit>(t)->clear();
    control<EditFecha>("TXTVTOCAI")->setValor(QDate());
    control<ComboMultiColumna>("COMFiscal")->setValor(QStringLiteral("N"));
    control<QSpinBox>("SPNHojas")->setValue(1);
    // Depends on the emission date, so it comes after the dates have been set.
    control<EditNumero>("TXTCotizacion")
        ->setValor(CotizacionDelDia(control<EditFecha>("TXTFecEmision")->Valor()));
    control<ListaOpciones>("OPTMonedaO")->setListIndex(0);
    control<ListaOpciones>("OPTMonedaI")->setListIndex(0);
    for (const char *n : {"TXTImpAduanera", "TXTSaldoML", "TXTSaldoME"})
        control<EditNumero>(n)->setValor(0);
    m_numero->setText(QStringLiteral("Número"));
    m_aplicacion->setText(QStringLiteral("Aplicado 0000-00000000"));
    // Reopens what an earlier voucher may have closed: payment-like kinds, applied vouchers,
    // restrictions and public-service classes each close some of these. A control that a rule
    // disables elsewhere has to be listed here, or it stays closed for the next voucher.
    for (const char *c : {"OPTMonedaO",     "OPTMonedaI",
                          "TXTCotizacion",  "TXTFecContabilizacion",
                          "TXTFecEmision",  "TXTFecVencimiento",
                          "TXTProveedor",   "CMDRecalculoML",
                          "CMDRecalculoME", "CMDItems(0)",
                          "CMDItems(1)",    "COMCondCompra",
                          "COMOperacion",   "COMClasificacion",
                          "OPTLetra",       "TXTNroRealS",
                          "TXTNroReal",     "TXTRemitoS",
                          "TXTRemito",      "TXTOrdenCompraS",
                          "TXTOrdenCompra", "TXTReferencia",
                          "COMFiscal",      "SPNHojas",
                          "TXTVTOCAI",      "TXTCAI",
                          "TXTNOrden"})
        Control(QString::fromLatin1(c))->setEnabled(true);
    // A payment-like voucher shown before closed these frames.
    for (const char *marco : {"Moneda", "Comprobante", "Referencias"})
        m_datos->Marco(QString::fromLatin1(marco))->setEnabled(true);
    m_panelCabeza->setEnabled(true);
    // Accept stays closed until Continuar or abroComprobante has established what the voucher may
    // contain.
    m_aceptar2->setEnabled(false);
    // Tab 0 remains open, as it holds the fields shown first.
    for (int p = 1; p < m_tabs->count(); ++p)
        m_tabs->setTabEnabled(p, false);
    m_tabs->setCurrentIndex(kFichaDatos);
    m_cancelar2->setShortcut(QKeySequence(Qt::Key_Escape));
    m_fechaCambiada = false;
    m_items.clear();
    // Forgets the received items, so the next visit reads them again for the new supplier and
    // delivery note.
    m_itemsLeidos = false;
    m_actualizaRecepciones = false;
    // This installation accepts a tax number in the supplier box. Continuar and AlEnter skip that
    // search when the box equals NUMERO, so the previous supplier's number must not stay behind.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("VORP"))
        m_proveedor.setNUMERO(QString());
    // Called directly: if the currency was already local, setting it again may give no signal.
    reglaMonedaOrigen();
    muestroImportes();
}

// Reads the typed supplier and spreads its data over the panel and over m_importes. On failure the
// name is cleared and the rest stays as it was, with false as the answer. Later steps, such as the
// letter in Continuar, take their values from m_lectura.
bool FRMCtaCteProveedores::leoProveedor(bool sobreescribo)
{
    auto *caja = control<QLineEdit>("TXTProveedor");
    QString codigo = caja->text().trimmed();
    // codigo goes in as typed and is written back to the box afterwards, in the form in which the
    // supplier was found.
    if (!LeoProveedor(m_proveedor, codigo, sobreescribo, m_lectura)) {
        m_nombre->clear();
        return false;
    }
    caja->setText(codigo);
    m_nombre->setText(m_lectura.nombre);
    // The supplier's defaults. A supplier without a voucher code or purchase condition leaves
    // what is chosen; its income-tax regime and class are its own, none included.
    if (m_lectura.conDefectos) {
        RutinasGenerales::PropongoCombo(*control<ComboMultiColumna>("COMCodMov"),
                                        m_lectura.codigoMovimiento);
        RutinasGenerales::PropongoCombo(*control<ComboMultiColumna>("COMCondCompra"),
                                        m_lectura.condicionCompra);
        control<ComboMultiColumna>("COMCodRetGan")->setValor(m_lectura.retencionGanancias);
        control<ComboMultiColumna>("COMClasificacion")->setValor(m_lectura.clasificacion);
    }
    // Filled in whether or not defaults were asked for, which is why CamposPone calls this method
    // before writing the voucher's own code.
    control<QLineEdit>("TXTCAI")->setText(m_lectura.cai);
    // A text that is not a date in this form gives a null date and empties the box.
    control<EditFecha>("TXTVTOCAI")
        ->setValor(QDate::fromString(m_lectura.vencimientoCAI, QStringLiteral("dd/MM/yyyy")));
    if (m_lectura.ocasional)
        control<QLineEdit>("TXTNOrden")->clear();
    control<ComboMultiColumna>("COMFiscal")->setValor(m_lectura.fiscal);
    // The rates, letters and perception setting that m_importes calculates with are the
    // supplier's, so they change along with it.
    m_importes.datos.tasas = m_lectura.tasas;
    m_importes.datos.letras = m_lectura.letras;
    m_importes.datos.calculoPercepciones = m_proveedor.CALCPIBPR();
    return true;
}

// Keeps the whole condition in m_condicion and recalculates the due date; comprobante() uses its
// zero-balance setting too.
void FRMCtaCteProveedores::leoCondCompra()
{
    const QString codigo = control<ComboMultiColumna>("COMCondCompra")->Valor().trimmed();
    m_condicion = LeoCondCompra(codigo);
    calculaFecVto();
}

// Works the due date out from the condition and the emission date. The present due date and the
// absence of a condition are passed along, so the calculation can take both into account.
void FRMCtaCteProveedores::calculaFecVto()
{
    const bool conCondicion =
        !control<ComboMultiColumna>("COMCondCompra")->Valor().trimmed().isEmpty();
    auto *vencimiento = control<EditFecha>("TXTFecVencimiento");
    vencimiento->setValor(CalculaFecVto(m_condicion, conCondicion,
                                        control<EditFecha>("TXTFecEmision")->Valor(),
                                        vencimiento->Valor()));
}

void FRMCtaCteProveedores::leoCotizacion()
{
    // Takes the last eight characters of the label: "Aplicado 0001-00001234" gives 00001234, and
    // an unapplied voucher gives 00000000.
    const QString aplicado = m_aplicacion->text().right(8);
    if (TomaCotizacion(m_tipo.tipo, aplicado))
        control<EditNumero>("TXTCotizacion")
            ->setValor(CotizacionDelDia(control<EditFecha>("TXTFecEmision")->Valor()));
}

// The emission date governs three things: the due date, the exchange rate where the kind takes the
// day's, and the expiry of an electronic authorisation. The expiry is replaced when a valid date
// comes back; otherwise the one typed stays.
void FRMCtaCteProveedores::salgoDeEmision()
{
    calculaFecVto();
    leoCotizacion();
    const QDate cai =
        VencimientoCAIElectronico(control<ComboMultiColumna>("COMFiscal")->Valor().trimmed(),
                                  control<EditFecha>("TXTFecEmision")->Valor());
    if (cai.isValid())
        control<EditFecha>("TXTVTOCAI")->setValor(cai);
}

// Applies a letter: it is remembered, the number box accepts what that letter allows, and the
// dispatch fields follow their tab. Call it after the tabs have been enabled, as Continuar does.
void FRMCtaCteProveedores::eligoLetra(int indice)
{
    const QString letra = LetraDeIndice(indice);
    m_lectura.letra = letra;
    // The supplier's own number takes digits only on invoices and notes not of letter "E".
    auto *numero = control<QLineEdit>("TXTNroReal");
    const bool digitos = m_tipo.ConImportes() && letra != QLatin1String("E");
    // Typing is restricted from now on, but a text already in the box is not altered. The
    // validator belongs to the box.
    numero->setValidator(digitos ? new QRegularExpressionValidator(
                                       QRegularExpression(QStringLiteral("[0-9]*")), numero)
                                 : nullptr);
    const bool despacho = m_tabs->isTabEnabled(kFichaDespachoProv);
    for (const char *c : {"TXTImpAduanera", "TXTDespacho", "COMDestinacion", "TXTAnio",
                          "TXTFechaDespacho", "COMAduana", "COMOrigen"})
        Control(QString::fromLatin1(c))->setEnabled(despacho);
}

// Class "SP" closes the authorisation fields and the fiscal type; other classes open them.
void FRMCtaCteProveedores::reglaClasificacion()
{
    const bool servicioPublico =
        control<ComboMultiColumna>("COMClasificacion")->Valor().trimmed() == QLatin1String("SP");
    for (const char *c : {"TXTCAI", "TXTVTOCAI", "COMFiscal", "TXTNOrden"})
        Control(QString::fromLatin1(c))->setEnabled(!servicioPublico);
}

// Shows the buttons that fit the voucher's currency. A foreign voucher recalculates its local
// amounts and prices its items on the foreign tab; a local one does the reverse.
void FRMCtaCteProveedores::reglaMonedaOrigen()
{
    const bool extranjera = control<ListaOpciones>("OPTMonedaO")->ListIndex() == 1;
    control<QPushButton>("CMDRecalculoML")->setVisible(extranjera);
    control<QPushButton>("CMDRecalculoME")->setVisible(!extranjera);
    control<QPushButton>("CMDItems(0)")->setVisible(!extranjera);
    control<QPushButton>("CMDItems(1)")->setVisible(extranjera);
}

// The box accepts a plain code or a scanned bar code. The code is written back in both cases; when
// a bar code was recognised, its expiry date and branch are filled in as well.
void FRMCtaCteProveedores::leoCAI()
{
    auto *caja = control<QLineEdit>("TXTCAI");
    const CodigoBarrasCAI r = LeoCodigoBarrasCAI(caja->text());
    caja->setText(r.cai);
    if (!r.leido)
        return;
    control<EditFecha>("TXTVTOCAI")
        ->setValor(QDate::fromString(r.vencimiento, QStringLiteral("dd/MM/yyyy")));
    control<QLineEdit>("TXTNroRealS")->setText(r.sucursal);
}

// Opens or closes the amounts of both currencies and tells m_importes, so that calculation and
// screen agree. The gross income perception needs its own permission besides the general one.
void FRMCtaCteProveedores::habilitoImportes(bool habilitado, bool percepcionIB)
{
    for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
        for (int i = 0; i < kImportes; ++i)
            Control(nombreImporteProv(m, i))
                ->setEnabled(i == kPercepcionIB ? habilitado && percepcionIB : habilitado);
    m_tasasML->setEnabled(habilitado);
    m_tasasME->setEnabled(habilitado);
    m_importes.datos.habilitadoML = habilitado;
    m_importes.datos.habilitadoME = habilitado;
}

// Second step of a new or applied voucher: confirms supplier and code, closes the header and opens
// the tabs and fields that combination allows, with the supplier's proposals in them. Until it
// succeeds, Accept and the tabs after the first remain closed.
void FRMCtaCteProveedores::Continuar()
{
    auto *proveedor = control<QLineEdit>("TXTProveedor");
    const bool vorp = DatosGenerales.NMOD.trimmed() == QLatin1String("VORP");
    if (vorp && m_accion == QLatin1String("N") &&
        proveedor->text().trimmed() != m_proveedor.NUMERO().trimmed()) {
        // The box holds a tax number unless it already matches the supplier read. Without a
        // supplier for it the user stays on the header.
        const QString numero = ProveedorPorCuit(proveedor->text());
        if (numero.isEmpty())
            return;
        proveedor->setText(numero);
    }
    if (!leoProveedor(false)) {
        proveedor->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto *codigo = control<ComboMultiColumna>("COMCodMov");
    if (!LeoCodMovimiento(codigo->Valor().trimmed(), m_tipo))
        return;
    DatosProveedorContinuo datos;
    datos.retServicios = m_proveedor.RETSUS();
    datos.retConstructoras = m_proveedor.RETCONSTRU();
    datos.retLimpieza = m_proveedor.RETLIM();
    datos.calculoPercepciones = m_proveedor.CALCPIBPR();
    const Continuacion c = Continuo(m_tipo, m_accion, DatosGenerales.PAIS, datos, m_bloqueos);
    // A refused kind leaves the header open with the focus on the code, so that another can be
    // chosen.
    if (c.barrado || c.fondoFijo) {
        codigo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The rest of the panel depends on this supplier and code, so they are closed until
    // CamposLimpio.
    m_panelCabeza->setEnabled(false);
    for (int p = 1; p < m_tabs->count(); ++p)
        m_tabs->setTabEnabled(p, true);
    m_aceptar2->setEnabled(true);
    // Two conditions: the voucher's kind must allow withholdings and the installation must use the
    // tab.
    m_tabs->setTabEnabled(kFichaRetencionesProv, c.retenciones && m_ajustes.retencionesVisible);
    Control(QStringLiteral("COMCodRetGan"))->setEnabled(c.retenciones);
    // Each regime's frame is opened by itself, according to what the supplier is subject to.
    const std::pair<const char *, bool> otras[] = {
        {" Servicios Eventuales (R.G. 3983) ", c.servicios},
        {" Constructoras (R.G. 4052) ", c.constructoras},
        {" Servicio Limpieza (R.G. 1556) ", c.limpieza}};
    for (const auto &[marco, abierto] : otras)
        m_datos->Marco(Uprov(marco))->setEnabled(abierto);
    m_tabs->setTabEnabled(kFichaImputaciones, c.imputaciones);
    m_tabs->setTabEnabled(kFichaDespachoProv, c.despacho);
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("ZALK")) {
        auto *obra = control<QLineEdit>("TXTObra");
        if (!m_tipo.ConImportes())
            obra->clear();
        obra->setEnabled(m_tipo.ConImportes());
    }
    // Proposals from the supplier's record, for an unapplied voucher. This block passes over an
    // applied one, whose proposals come from its head.
    if (m_accion == QLatin1String("N")) {
        RutinasGenerales::PropongoCombo(*control<ComboMultiColumna>("COMCondCompra"),
                                        m_proveedor.CONDCPA());
        control<ComboMultiColumna>("COMCodRetGan")->setValor(m_proveedor.RETGAN().trimmed());
        control<ComboMultiColumna>("COMClasificacion")->setValor(m_proveedor.SERVICIOS().trimmed());
    }
    QWidget *foco = nullptr;
    // Two courses: a purchase voucher gets its operation, class rule and due date, while a
    // payment-like one has its purchase fields emptied and closed, as CamposPone does for a stored
    // one.
    if (!m_tipo.PagoSimilar()) {
        if (m_proveedor.VTOCAI().isValid())
            control<EditFecha>("TXTVTOCAI")->setValor(m_proveedor.VTOCAI());
        auto *operacion = control<ComboMultiColumna>("COMOperacion");
        if (operacion->currentIndex() < 0 && operacion->count() > 0)
            operacion->setCurrentIndex(0);
        reglaClasificacion();
        // Direct call, because proposing the condition that is already chosen gives no signal.
        leoCondCompra();
        foco = Control(QStringLiteral("COMCondCompra"));
    } else {
        for (const char *n : {"COMCondCompra", "COMOperacion", "COMClasificacion"}) {
            auto *combo = control<ComboMultiColumna>(n);
            combo->setCurrentIndex(-1);
            combo->setEnabled(false);
        }
        for (const char *n : {"TXTOrdenCompraS", "TXTOrdenCompra", "TXTRemitoS", "TXTRemito"})
            control<QLineEdit>(n)->clear();
        m_datos->Marco(QStringLiteral("Comprobante"))->setEnabled(false);
        m_datos->Marco(QStringLiteral("Referencias"))->setEnabled(false);
        for (const char *n : {"TXTCAI", "TXTNOrden"}) {
            control<QLineEdit>(n)->clear();
            control<QLineEdit>(n)->setEnabled(false);
        }
        control<EditFecha>("TXTVTOCAI")->setValor(QDate());
        control<EditFecha>("TXTVTOCAI")->setEnabled(false);
        control<ComboMultiColumna>("COMFiscal")->setValor(QStringLiteral("N"));
        control<ComboMultiColumna>("COMFiscal")->setEnabled(false);
        control<QSpinBox>("SPNHojas")->setEnabled(false);
        foco = Control(QStringLiteral("TXTFecContabilizacion"));
    }
    auto *origen = control<ListaOpciones>("OPTMonedaO");
    // Some codes dictate the currency; the option is then set from the code and closed.
    if (c.monedaFija) {
        origen->setListIndex(m_tipo.moneda == QLatin1String("E") ? 1 : 0);
        origen->setEnabled(false);
    }
    leoCotizacion();
    // Writes into the first local amount box when there is something to propose. It is done before
    // leoImportes below, which then takes the value into the calculation.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("KEMA"))
        if (const std::optional<double> neto = NetoGravadoAsistido(
                codigo->Valor(), m_aplicacion->text().right(8), m_importes.datos.tasas[0]))
            qobject_cast<EditNumero *>(Control(nombreImporteProv(Moneda::Local, 0)))
                ->setValor(*neto);
    // The user's restrictions come after the general opening of fields, so that they have the last
    // word.
    const bool fechaBloqueada = RutinasGenerales::VerificoInhabilitacion(11, m_bloqueos);
    Control(QStringLiteral("TXTFecContabilizacion"))->setEnabled(!fechaBloqueada);
    if (RutinasGenerales::VerificoInhabilitacion(18, m_bloqueos))
        m_datos->Etiqueta(QStringLiteral("TXTCotizacion"))->setEnabled(false);
    for (const char *n : {"TXTImporteML", "TXTImporteME"})
        Control(QString::fromLatin1(n))->setEnabled(c.importeComprobante);
    habilitoImportes(c.importes, c.percepcionIB);
    reglaMonedaOrigen();
    auto *letra = control<ListaOpciones>("OPTLetra");
    // The letter belongs to the supplier. eligoLetra is called as well, since an unchanged index
    // gives no signal, and its look at the dispatch tab needs the tab settled above.
    letra->setListIndex(IndiceLetra(m_lectura.letra));
    eligoLetra(letra->ListIndex());
    control<QPushButton>("CMDRecalculoML")->setEnabled(c.importes);
    control<QPushButton>("CMDRecalculoME")->setEnabled(c.importes);
    control<QPushButton>("CMDItems(0)")->setEnabled(c.items);
    control<QPushButton>("CMDItems(1)")->setEnabled(c.items);

    // The boxes are taken into m_importes before the proportional values are worked out;
    // afterwards muestroImportes writes everything back.
    leoImportes();
    m_importes.datos.accion = m_accion;
    m_importes.datos.tipo = m_tipo.tipo;
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("P"), m_proveedor.NUMERO(),
                                           m_proveedor.CALCPIBPR(), m_importes.percepciones);
    // True means amounts were derived from the voucher applied to, so a new accounting entry has
    // to be suggested for them.
    if (m_importes.ProporcionaValores(m_aplicado)) {
        m_asiento.sugerido = false;
        AsientoSugiere();
    }
    muestroImportes();
    // The field may have been closed by a restriction, as the accounting date with position 11;
    // then the focus is left where it is.
    if (foco != nullptr && foco->isEnabled()) {
        RutinasGenerales::MuestroPaginaDe(foco);
        foco->setFocus(Qt::OtherFocusReason);
    }
}

// Checks the accounting entry against the present amounts. The answer also goes to the shared
// flag, and a failed check lowers the suggested mark so that the entry can be worked out again.
bool FRMCtaCteProveedores::AceptarEntrada()
{
    leoImportes();
    totalizoAsiento();
    Encontrado = AsientoCheck(m_asiento, m_tipo, m_importes, windowTitle());
    if (!Encontrado)
        m_asiento.sugerido = false;
    return Encontrado;
}

// Gathers the voucher as the panel shows it, for checking, posting and printing. It changes
// nothing in the window. Amounts and accounting entry are not included: callers pass m_importes
// and m_asiento beside it.
CtaCteProveedores::ComprobanteProveedor FRMCtaCteProveedores::comprobante() const
{
    using CtaCteProveedores::ComprobanteProveedor;
    const auto texto = [this](const char *nombre) { return control<QLineEdit>(nombre)->text(); };
    const auto combo = [this](const char *nombre) {
        return control<ComboMultiColumna>(nombre)->Valor().trimmed();
    };
    const auto fecha = [this](const char *nombre) { return control<EditFecha>(nombre)->Valor(); };
    ComprobanteProveedor c;
    c.accion = m_accion;
    c.proveedor = texto("TXTProveedor").trimmed();
    c.razonSocial = m_proveedor.RAZONSOC().trimmed();
    c.cuit = m_lectura.cuit;
    c.codigo = combo("COMCodMov");
    c.tipo = m_tipo;
    c.letra = LetraDeIndice(control<ListaOpciones>("OPTLetra")->ListIndex());
    c.fiscal = combo("COMFiscal");
    // A number kept from a failed posting belongs to the series it was drawn from: once the
    // code or the letter differs, it is left out and a new one is asked.
    if (m_pendiente && m_numeroTomadoPara == serieDeNumeracion(c)) {
        // The held number has 12 characters: the first four are the branch, the rest the number.
        const QString &tomado = m_pendiente->Leido().numero;
        c.numeroS = tomado.left(4);
        c.numero = tomado.mid(4);
        c.pendiente = m_pendiente;
    }
    // A stored voucher keeps its internal number. What was known of the record when it was read
    // goes along, so that posting can tell whether another workstation has changed it since.
    if (!c.Nuevo()) {
        const QString interno = m_comprobante.NROINTERNO();
        c.numeroS = interno.left(4);
        c.numero = interno.mid(4);
        c.comprobanteLeido = m_comprobante.LoConocido();
    }
    // An unapplied new voucher has no head to name; other actions pass on the one set when the
    // panel was opened.
    if (m_accion != QLatin1String("N")) {
        c.aplicado = m_cabezaAplicada;
        c.codigoAplicado = m_codigoAplicado;
    }
    c.concepto = m_leyenda;
    if (m_accion == QLatin1String("A"))
        c.nroRealAplicado = m_aplicado.NroReal().trimmed();
    c.nroRealS = texto("TXTNroRealS");
    c.nroReal = texto("TXTNroReal");
    c.condicion = combo("COMCondCompra");
    c.saldoCero = m_condicion.saldoCero == QLatin1String("S");
    c.contable = fecha("TXTFecContabilizacion");
    c.emision = fecha("TXTFecEmision");
    c.vencimiento = fecha("TXTFecVencimiento");
    c.vencimientoCAI = fecha("TXTVTOCAI");
    c.referencia = texto("TXTReferencia");
    const auto moneda = [this](const char *nombre) {
        // The posting side works with "L" and "E", not with list indexes.
        return control<ListaOpciones>(nombre)->ListIndex() == 1 ? QStringLiteral("E")
                                                                : QStringLiteral("L");
    };
    c.monedaOrigen = moneda("OPTMonedaO");
    c.monedaImpresion = moneda("OPTMonedaI");
    c.ordenCompraS = texto("TXTOrdenCompraS");
    c.ordenCompra = texto("TXTOrdenCompra");
    c.remitoS = texto("TXTRemitoS");
    c.remito = texto("TXTRemito");
    c.retencionGanancias = combo("COMCodRetGan");
    c.operacion = combo("COMOperacion");
    c.clasificacion = combo("COMClasificacion");
    c.cai = texto("TXTCAI").trimmed();
    c.nroOrden = texto("TXTNOrden").trimmed();
    c.hojas = control<QSpinBox>("SPNHojas")->value();
    c.obra = texto("TXTObra");
    c.destinatario = texto("TXTDestinatario");
    c.items = m_claveItems;
    c.devengamiento = fecha("TXTFecDeveng");
    // The supplier's own code and expiry go beside the typed ones, so that the checks can compare
    // them.
    c.caiProveedor = m_lectura.cai;
    c.vencimientoCaiProveedor =
        QDate::fromString(m_lectura.vencimientoCAI, QStringLiteral("dd/MM/yyyy"));
    c.inhabilitado = m_proveedor.FECINHAB();
    c.bloqueos = m_bloqueos;
    c.fechaContableCambiada = m_fechaCambiada;
    c.retieneServicios = m_proveedor.RETSUS().trimmed();
    c.retieneConstruccion = m_proveedor.RETCONSTRU().trimmed();
    c.retieneLimpieza = m_proveedor.RETLIM().trimmed();
    // The checks learn from these what applies: a combo or a tab that is closed for this kind of
    // voucher need not be filled in. A tab must be both enabled and visible to count.
    c.conOperacion = control<ComboMultiColumna>("COMOperacion")->isEnabled();
    c.conClasificacion = control<ComboMultiColumna>("COMClasificacion")->isEnabled();
    c.conRetenciones = m_tabs->isTabEnabled(3) && m_tabs->isTabVisible(3);
    c.conDespacho = m_tabs->isTabEnabled(5) && m_tabs->isTabVisible(5);
    c.despacho = texto("TXTDespacho");
    c.origen = combo("COMOrigen");
    c.aduana = combo("COMAduana");
    c.destinacion = combo("COMDestinacion");
    c.fechaDespacho = fecha("TXTFechaDespacho");
    c.anioDespacho = texto("TXTAnio");
    return c;
}

// Completes the amounts, checks the voucher, posts it, prints it and prepares the panel for what
// comes next. It returns true just when the voucher was registered. A check that fails leaves the
// panel as typed, with the focus on the field to correct.
bool FRMCtaCteProveedores::Aceptar()
{
    using namespace CtaCteProveedores;
    leoImportes();
    // The rates are brought into line with the amounts first and the other currency is worked out
    // from the result; then both are shown and the entry is totalled, so that the checks see one
    // consistent set.
    m_importes.TasasDeImportes();
    m_importes.RecalculoOtraMoneda();
    muestroImportes();
    totalizoAsiento();
    ComprobanteProveedor c = comprobante();
    const auto parada = ControloComprobante(c, m_importes, m_asiento, windowTitle());
    // What the checks completed goes back to the panel: the zero-filled numbers, the
    // authorisation code's fields.
    control<QLineEdit>("TXTNroRealS")->setText(c.nroRealS);
    control<QLineEdit>("TXTNroReal")->setText(c.nroReal);
    control<QLineEdit>("TXTCAI")->setText(c.cai);
    control<EditFecha>("TXTVTOCAI")->setValor(c.vencimientoCAI);
    control<QLineEdit>("TXTNOrden")->setText(c.nroOrden);
    control<QLineEdit>("TXTObra")->setText(c.obra);
    if (parada) {
        // A stop at this field or on the accounting tab means that the entry has to be suggested
        // again. The mark is lowered before the tab changes, because the change itself may ask for
        // the suggestion.
        if (parada->foco == QLatin1String("TXTObra"))
            m_asiento.sugerido = false;
        if (parada->ficha == kFichaImputaciones)
            m_asiento.sugerido = false;
        // A negative tab means that the problem belongs to none, and the present one stays in
        // front.
        if (parada->ficha >= 0)
            m_tabs->setCurrentIndex(parada->ficha);
        if (QWidget *foco = parada->foco.isEmpty() ? nullptr : Control(parada->foco))
            foco->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Asked once the checks have passed; the earlier answer is handed in and replaced by the new
    // one.
    m_actualizaRecepciones = ConfirmoRecepciones(c, m_items, m_actualizaRecepciones, windowTitle());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Posting may open dialogs, and these keep events flowing; with both buttons closed, a second
    // posting or a cancellation cannot begin meanwhile.
    m_aceptar2->setEnabled(false);
    m_cancelar2->setEnabled(false);
    // A number held for another code, letter or branch goes back before a new one is asked.
    if (m_pendiente && !c.pendiente)
        devuelvoTomado();
    // Posteo receives the voucher by reference: the reservation and the legend are read back from
    // c afterwards.
    const FinPosteo fin = Posteo(c, m_importes, m_asiento, m_items, m_actualizaRecepciones,
                                 m_dialogosPosteo, windowTitle());
    // Keeps what reservation the posting left. After a failure the next attempt can use the same
    // number; CamposLimpio gives back whatever is still held.
    m_pendiente = c.pendiente;
    m_aceptar2->setEnabled(true);
    m_cancelar2->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (fin != FinPosteo::Registrado) {
        // A change refused for another workstation's: the voucher is read again and shown as
        // stored, so that the next Accept compares against what is stored now.
        if (fin == FinPosteo::Ajeno && c.accion == QLatin1String("M")) {
            // Procesar reads the row again and reopens the panel with it. What the user had typed
            // is replaced by the stored voucher.
            Procesar(QStringLiteral("M"));
            return false;
        }
        // Remembers the series the number was drawn for, so that comprobante() reuses it on the
        // next attempt if code, letter and branch are unchanged.
        m_numeroTomadoPara = serieDeNumeracion(c);
        // The legend as it stood in the posting is kept for the next attempt.
        m_leyenda = c.concepto;
        return false;
    }
    // The voucher stands saved: whatever the printing does leaves it so.
    ImprimoComprobante(c, m_importes, m_asiento, windowTitle());
    // After printing and not before, since the printing still needs m_importes and m_asiento.
    CamposLimpio();
    if (c.accion == QLatin1String("M")) {
        // A change saved goes back to the list, which shows it.
        muestroEntrada(false);
        refrescoLista();
        return true;
    }
    // After other actions the panel stays open and empty, ready for the next voucher.
    control<QLineEdit>("TXTProveedor")->setFocus(Qt::OtherFocusReason);
    return true;
}

// Cancels one step at a time: an open quick lookup is closed first; a new voucher with a supplier
// typed is then emptied, staying in the panel; and with nothing typed, or for other actions, the
// list comes back.
void FRMCtaCteProveedores::CancelarEntrada()
{
    auto *proveedor = control<QLineEdit>("TXTProveedor");
    if (m_consultaRapida->CierroSiAbierta())
        return;
    if (m_accion == QLatin1String("N") && !proveedor->text().trimmed().isEmpty()) {
        CamposLimpio();
        proveedor->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Escape is released while the list is in front; CamposLimpio assigns it again when a voucher
    // is opened.
    m_cancelar2->setShortcut(QKeySequence());
    muestroEntrada(false);
    control<QPushButton>("CMDNuevo")->setFocus(Qt::OtherFocusReason);
}

// Copies the boxes into m_importes: amounts of both currencies, totals, exchange rate, currency
// and withholding bases. The rate tables are not read because their grids write to the arrays
// directly. Call it before a calculation, or the calculation works on old values.
void FRMCtaCteProveedores::leoImportes()
{
    ImportesProveedor &m = m_importes;
    for (int i = 0; i < kImportes; ++i) {
        m.ml[std::size_t(i)] =
            qobject_cast<EditNumero *>(Control(nombreImporteProv(Moneda::Local, i)))->Valor();
        m.me[std::size_t(i)] =
            qobject_cast<EditNumero *>(Control(nombreImporteProv(Moneda::Extranjera, i)))->Valor();
    }
    m.importeML = control<EditNumero>("TXTImporteML")->Valor();
    m.importeME = control<EditNumero>("TXTImporteME")->Valor();
    m.cotizacion = control<EditNumero>("TXTCotizacion")->Valor();
    m.monedaOrigen = control<ListaOpciones>("OPTMonedaO")->ListIndex() == 1 ? QStringLiteral("E")
                                                                            : QStringLiteral("L");
    // Four bases but three percentages: the second construction base has no percentage of its own.
    for (int i = 0; i < 4; ++i)
        m.basesRetencion[std::size_t(i)] =
            qobject_cast<EditNumero *>(Control(QStringLiteral("TXTOtrasRet(%1)").arg(i)))->Valor();
    for (int i = 0; i < 3; ++i)
        m.porcentajesRetencion[std::size_t(i)] =
            qobject_cast<EditNumero *>(Control(QStringLiteral("TXTPorcRet(%1)").arg(i)))->Valor();
}

// The reverse of leoImportes: writes the results to the boxes, refreshes the rate grids and totals
// the accounting entry. The exchange rate and the currency are not written back, as they belong to
// the user. Text typed since the last reading is overwritten.
void FRMCtaCteProveedores::muestroImportes()
{
    const ImportesProveedor &m = m_importes;
    for (int i = 0; i < kImportes; ++i) {
        qobject_cast<EditNumero *>(Control(nombreImporteProv(Moneda::Local, i)))
            ->setValor(m.ml[std::size_t(i)]);
        qobject_cast<EditNumero *>(Control(nombreImporteProv(Moneda::Extranjera, i)))
            ->setValor(m.me[std::size_t(i)]);
    }
    control<EditNumero>("TXTImporteML")->setValor(m.importeML);
    control<EditNumero>("TXTImporteME")->setValor(m.importeME);
    for (int i = 0; i < 4; ++i)
        qobject_cast<EditNumero *>(Control(QStringLiteral("TXTOtrasRet(%1)").arg(i)))
            ->setValor(m.basesRetencion[std::size_t(i)]);
    for (int i = 0; i < 3; ++i)
        qobject_cast<EditNumero *>(Control(QStringLiteral("TXTPorcRet(%1)").arg(i)))
            ->setValor(m.porcentajesRetencion[std::size_t(i)]);
    m_tasasML->Refresco();
    m_tasasME->Refresco();
    totalizoAsiento();
}

// Recalculates what depends on an amount when its box is left. The flag stops a second pass that
// would begin if showing the results made another box report that it was left.
void FRMCtaCteProveedores::salgoDeImporte(Moneda moneda, int importe)
{
    if (m_pasando)
        return;
    m_pasando = true;
    leoImportes();
    m_importes.SalgoDeImporte(moneda, importe);
    muestroImportes();
    m_pasando = false;
}

// Opens the perceptions window for the amount that just received the focus, exchanging data
// through the shared parameters. The flag drops requests that arrive while the window is open.
void FRMCtaCteProveedores::abroPercepciones(Moneda moneda)
{
    if (m_abriendoPercepciones)
        return;
    m_abriendoPercepciones = true;
    RutinasGenerales::LimpioParametros();
    leoImportes();
    m_importes.EntregoPercepciones(moneda);
    Encontrado = false;
    // Both are needed: the window must have opened, and the user must have accepted in it.
    // Otherwise the amounts stay as they were.
    if (Ventanas::AbroDialogo(this, QStringLiteral("FRMPercepciones")) && Encontrado) {
        m_importes.TomoPercepciones(moneda);
        muestroImportes();
    }
    RutinasGenerales::LimpioParametros();
    // Moves on from the box whether accepted or cancelled, because opening the window is all that
    // entering this box is for.
    RutinasGenerales::PasoSiguienteControl(this);
    m_abriendoPercepciones = false;
}

// Leaving the data tab settles the currency and dates before amounts are typed. Going to the data
// tab itself, or changes made while the panel is hidden, need nothing.
void FRMCtaCteProveedores::cambioDeFicha(int ficha)
{
    if (ficha <= kFichaDatos || !m_panelEntrada->isVisible())
        return;
    leoImportes();
    auto *origen = control<ListaOpciones>("OPTMonedaO");
    const CambioFicha r =
        m_importes.CambioDeFicha(ficha, m_datos->Marco(QStringLiteral("Moneda"))->isEnabled(),
                                 control<EditFecha>("TXTFecEmision")->Valor(),
                                 control<EditFecha>("TXTFecVencimiento")->Valor());
    // From this point amounts exist in the voucher's currency, so that choice can be closed.
    if (r.cierroMonedaOrigen)
        origen->setEnabled(false);
    muestroImportes();
    // A refusal goes back to the data tab with the focus on the due date. Changing the tab calls
    // this method again, which returns at once for that tab.
    if (!r.aceptado) {
        m_tabs->setCurrentIndex(kFichaDatos);
        control<EditFecha>("TXTFecVencimiento")->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (r.sugieroAsiento)
        AsientoSugiere();
}

// Fills m_asiento with the entry suggested for the kind, the amounts and the received items, and
// shows it. Callers that want an existing suggestion replaced lower its mark first.
void FRMCtaCteProveedores::AsientoSugiere()
{
    DatosAsiento datos;
    datos.proveedor = m_proveedor.NUMERO();
    datos.obra = control<QLineEdit>("TXTObra")->text();
    // A pointer to the member, used for the length of this call.
    datos.items = &m_items;
    datos.actualizaRecepciones = m_actualizaRecepciones;
    // Qualified, because the member function of the same name would otherwise hide it.
    CtaCteProveedores::AsientoSugiere(m_asiento, m_tipo, m_importes, datos);
    m_imputaciones->Refresco();
    totalizoAsiento();
}

// Lets the user price the items received with a delivery note and turns the outcome into the
// voucher's amounts. The dialog works on m_items itself, so selections and prices are still there
// when it is opened again for the same note.
void FRMCtaCteProveedores::ItemsRecibidos()
{
    leoImportes();
    // Paraguay's branch mask shows a dash that the reception's number does not hold.
    const QString remito = control<QLineEdit>("TXTRemitoS")->text().remove(u'-').trimmed() +
                           control<QLineEdit>("TXTRemito")->text().trimmed();
    const Moneda origen =
        m_importes.monedaOrigen == QLatin1String("E") ? Moneda::Extranjera : Moneda::Local;
    auto *boton = control<QPushButton>(origen == Moneda::Local ? "CMDItems(0)" : "CMDItems(1)");
    // Read again when the note differs from the last one or after CamposLimpio; otherwise the
    // earlier selection would be lost.
    if (!m_itemsLeidos || remito != m_remitoItems) {
        m_items = LeoItemsRecibidos(m_proveedor.NUMERO(),
                                    control<ComboMultiColumna>("COMCodMov")->Valor().trimmed(),
                                    remito, m_importes.monedaOrigen, m_importes.cotizacion);
        m_remitoItems = remito;
        m_itemsLeidos = true;
        // The new items have not been accepted yet, so they must not update the receptions.
        m_actualizaRecepciones = false;
    }
    if (m_items.empty()) {
        Dialogos::MsgBox(MensajeSinItems(remito), Dialogos::Icono::Informacion, windowTitle());
        boton->setFocus(Qt::OtherFocusReason);
        return;
    }
    DatosItems datos;
    datos.impuestoProveedor = m_proveedor.IMPUESTO();
    datos.provincia = m_proveedor.PROVINCIA();
    datos.moneda = m_importes.monedaOrigen;
    datos.aplicado = m_aplicacion->text().right(8);
    datos.emision = control<EditFecha>("TXTFecEmision")->Valor();
    datos.vencimiento = control<EditFecha>("TXTFecVencimiento")->Valor();
    datos.cotizacion = m_importes.cotizacion;
    datos.percepcionIvaAplicada = m_importes.datos.percepcionIvaAplicada;
    // The customs perception already typed in this currency is given to the dialog to start from.
    datos.percepcionAduana = m_importes.importes(origen)[kPercepcionAduana];
    {
        FRMCtaCteItems dialogo(this, m_items, datos);
        dialogo.exec();
    }
    // Cancelled: the voucher's amounts stay untouched.
    if (!Encontrado)
        return;
    m_actualizaRecepciones = true;
    // This installation records which items were accepted but keeps the amounts as typed.
    if (DatosGenerales.NMOD.trimmed() != QLatin1String("QELM")) {
        const auto &n = RutinasGenerales::ParametrosNumero;
        ArregloLineas &tasas = m_importes.tasas(origen);
        for (int f = 0; f < tasas.Filas(); ++f) {
            // Rates are numbered 1 to 7 in the shared array; a row with another number has no
            // place there and is skipped.
            const int t = int(ApoyoRutinas::Numero(tasas, f, RutinasDorsel::kTasaNumero));
            if (t < 1 || t > 7)
                continue;
            for (int k = 0; k < 4; ++k) {
                // Four values per rate from slot 21: rate 1 takes 21 to 24, rate 2 takes 25 to 28,
                // and rate 7 ends at 48.
                const double v = n[std::size_t(21 + 4 * (t - 1) + k)];
                tasas(f, RutinasDorsel::kTasaGravado + k) =
                    v == 0 ? QString() : RutinasGenerales::TextoNumero(v);
            }
        }
        auto &importes = m_importes.importes(origen);
        // The amounts from kInternos on use the same index in the shared array and in m_importes.
        for (int p = kInternos; p < kImportes; ++p)
            importes[std::size_t(p)] = n[std::size_t(p)];
        // The totals are worked out and the taxed amount is then treated as if the user had typed
        // it and left the box, so the same rules apply. The other currency follows, since it
        // derives from the finished one.
        m_importes.CalculoS(origen);
        m_importes.Modifico(origen, kGravado);
        m_importes.SalgoDeImporte(origen, kGravado);
        if (origen == Moneda::Local)
            m_importes.RecalculoME();
        else
            m_importes.RecalculoML();
    }
    // Not before this point: n refers to the shared array itself, and clearing it earlier would
    // erase the values still to be copied.
    RutinasGenerales::LimpioParametros();
    muestroImportes();
}

void FRMCtaCteProveedores::totalizoAsiento()
{
    m_grillaAsiento->Totalizo();
}

void FRMCtaCteProveedores::Imputaciones(const QString &comando)
{
    m_grillaAsiento->Imputaciones(comando);
}

// The date offered for a field on a double click or in place of an invalid one. The range takes
// the limits of the supplier period, accounting the working date, and other fields today.
QDate FRMCtaCteProveedores::fechaPropuesta(const QString &campo) const
{
    if (campo == QLatin1String("TXTDesde"))
        return DatosGenerales.PeriodoProveedores.IngresoDesde;
    if (campo == QLatin1String("TXTHasta"))
        return DatosGenerales.PeriodoProveedores.IngresoHasta;
    return campo == QLatin1String("TXTFecContabilizacion") ? DatosGenerales.FechaTrabajo
                                                           : QDate::currentDate();
}

// Decides what Enter does in a control: go on to the next, stay, or leave the key to the control.
// The parameter hides the control<>() helper in this method, hence the explicit casts.
EfectoEnter FRMCtaCteProveedores::AlEnter(QWidget *control)
{
    if (control == nullptr)
        return EfectoEnter::Siguiente;
    // Grids and lists handle Enter themselves.
    if (qobject_cast<QAbstractItemView *>(control) != nullptr)
        return EfectoEnter::DelControl;
    const QString nombre = control->objectName();
    if (nombre == QLatin1String("TXTProveedor")) {
        auto *proveedor = qobject_cast<QLineEdit *>(control);
        const QPoint abajo = proveedor->mapTo(this, QPoint(0, proveedor->height()));
        // A text that is a description opens the lookup below the box, and Enter stays there. This
        // comes before the text is tried as a tax number or a code.
        if (RutinasGrilla::BuscoPorDescripcion(*this, m_estadoConsulta, QLatin1Char('P'),
                                               *proveedor, QStringLiteral("CC"), abajo.x(),
                                               abajo.y()))
            return EfectoEnter::Queda;
        // The same tax-number rule as in Continuar; an unknown number keeps the focus in the box.
        if (DatosGenerales.NMOD.trimmed() == QLatin1String("VORP") &&
            m_accion == QLatin1String("N") &&
            proveedor->text().trimmed() != m_proveedor.NUMERO().trimmed()) {
            const QString numero = ProveedorPorCuit(proveedor->text());
            if (numero.isEmpty())
                return EfectoEnter::Queda;
            proveedor->setText(numero);
        }
        return leoProveedor(true) ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    // An entry that fails its control holds the focus; otherwise the field follows the general
    // rule below.
    if (nombre == QLatin1String("TXTObra") &&
        !ControloPelicula(qobject_cast<QLineEdit *>(control)->text(), windowTitle()))
        return EfectoEnter::Queda;
    return m_datos->AlEnter(control);
}

// Handles the events of the filtered controls, from the most specific to the general. True means
// the event was dealt with and goes no further; false lets the control have it as well.
bool FRMCtaCteProveedores::eventFilter(QObject *objeto, QEvent *evento)
{
    // A right click on a date's caption chooses the column the range applies to.
    if ((objeto == m_lista->Etiqueta(QStringLiteral("TXTDesde")) ||
         objeto == m_lista->Etiqueta(QStringLiteral("TXTHasta"))) &&
        evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
        menuFechas();
        return true;
    }
    // The browser's keys: Insert a new voucher, Delete the current one.
    if ((objeto == m_tabla->Vista() || objeto == m_unicos->Vista()) &&
        evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Insert || tecla == Qt::Key_Delete) {
            // Keys use the same codes as the popup, so they pass through the restrictions tested
            // in Procesar.
            Procesar(tecla == Qt::Key_Insert ? QStringLiteral("N") : QStringLiteral("E"));
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Procesar(QStringLiteral("M"));
            return true;
        }
        // Other keys go to the grid unchanged and skip the tests below, which concern the entry
        // panel.
        return false;
    }
    // The accounting date's double click gives the working date, not today; the dispatch year's
    // the dispatch date's year.
    if (evento->type() == QEvent::MouseButtonDblClick &&
        (objeto == Control(QStringLiteral("TXTFecContabilizacion")) ||
         objeto == Control(QStringLiteral("TXTAnio")))) {
        if (objeto == Control(QStringLiteral("TXTAnio"))) {
            const QDate despacho = control<EditFecha>("TXTFechaDespacho")->Valor();
            if (despacho.isValid())
                control<QLineEdit>("TXTAnio")->setText(QString::number(despacho.year()));
        } else {
            control<EditFecha>("TXTFecContabilizacion")->setValor(DatosGenerales.FechaTrabajo);
            // setValor does not count as typing, so the change is recorded here by hand.
            m_fechaCambiada = true;
        }
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    // Deals with an invalid date being left. Going to either Cancel button is exempt, so that one
    // can always give up. When the date was handled the event still continues to the box.
    if (EntradaCuenta::FechaInvalida(
            *this, objeto, evento->type(),
            [this](const QWidget *destino) {
                return destino == m_cancelar2 || destino == Control(QStringLiteral("CMDCancelar"));
            },
            [this](EditFecha &campo) {
                if (fechaQueSeRepone(campo.objectName()))
                    campo.setValor(fechaPropuesta(campo.objectName()));
                else if (campo.objectName() == QLatin1String("TXTFechaDespacho"))
                    m_tabs->setCurrentIndex(kFichaDespachoProv);
            }))
        return false;
    if (evento->type() == QEvent::FocusIn)
        for (const Moneda m : {Moneda::Local, Moneda::Extranjera})
            if (objeto == Control(nombreImporteProv(m, kPercepcionIB))) {
                // Opened from the event loop and not from within the event, so that the change of
                // focus is complete before a modal window takes it.
                QTimer::singleShot(0, this, [this, m] { abroPercepciones(m); });
                return false;
            }
    if (evento->type() == QEvent::MouseButtonDblClick) {
        // A double click on one of the four bases proposes its default amount. The boxes are read
        // first, since the default depends on the present amounts, and the event is consumed.
        for (int i = 0; i < 4; ++i)
            if (objeto == Control(QStringLiteral("TXTOtrasRet(%1)").arg(i))) {
                leoImportes();
                m_importes.BaseRetencionPorDefecto(i);
                muestroImportes();
                return true;
            }
        if (objeto == Control(QStringLiteral("TXTPorcRet(2)"))) {
            leoImportes();
            m_importes.PorcentajeLimpiezaPorDefecto();
            muestroImportes();
            return true;
        }
    }
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    for (GrillaArreglo *g : {m_tasasML, m_tasasME})
        if (objeto == g->Vista() && tecla->key() == Qt::Key_I) {
            // The number typed so far is a gross amount of the line: split into base and tax.
            const Moneda m = g == m_tasasML ? Moneda::Local : Moneda::Extranjera;
            ArregloLineas &t = m_importes.tasas(m);
            const int fila = g->FilaActual();
            // Without a current row there is nothing to split; the key is still consumed below, so
            // no letter reaches the cell.
            if (fila >= 0 && fila < t.Filas()) {
                leoImportes();
                // The cell is replaced by the base, and ActualizoTasa then completes the line from
                // it. leoImportes does not read the rates, so the typed amount is still in the
                // array at this point.
                t(fila, RutinasDorsel::kTasaGravado) =
                    m_importes.DesglosoTotal(m, fila, t(fila, RutinasDorsel::kTasaGravado));
                m_importes.ActualizoTasa(m, fila, RutinasDorsel::kTasaGravado);
                muestroImportes();
            }
            return true;
        }
    return QWidget::eventFilter(objeto, evento);
}
