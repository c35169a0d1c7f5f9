/*
 * Shows one customer's credit exposure and keeps the parts of the window in step with the customer
 * grid's current row. A change of row recomputes the balances, the values and the limit held in
 * members, paints the available balance from them and empties the risk table, which stays empty
 * until ActualizoRiesgo runs. The mode chosen in the currency combo decides the decimals, whether
 * a rate is needed and the currency of the available balance. The table's texts live in an array
 * bound to the risk grid, and the export to a workbook reads those texts, not the computed
 * numbers.
 */
#include "FRMRiesgoCrediticio.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "FormatoFecha.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselColumnas.h"
#include "RutinasDorselCredito.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"
#include "SalidaListado.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace RiesgoCrediticio;

// The constructor reads the window's position from this section and closeEvent writes it back, so
// both must use the same text.
const QString kSeccionRiesgo = QStringLiteral("Riesgo Crediticio\\");
// Background of the available balance while it is above zero, and also while there is no amount to
// show; CalcularSaldoDisponible turns it red otherwise.
const QColor kVerde(128, 255, 128);

// The mask of the risk table's footers at the mode's decimals.
QString MascaraRiesgo(int decimales)
{
    // Zero decimals must lose the point as well as the digits, so that mask is written apart; 2
    // decimals give "###,###,##0.00" below.
    if (decimales <= 0)
        return QStringLiteral("###,###,###");
    return QStringLiteral("###,###,##0.") + QString(decimales, QLatin1Char('0'));
}

// A failed step of the export as the user is told it.
QString TextoFalloExcel(const FalloPlanilla &fallo)
{
    return QStringLiteral("Error Nº: ") + QString::number(fallo.numero) +
           QStringLiteral("\n\n   ") + fallo.descripcion + QStringLiteral("\n\n   (Origen: ") +
           fallo.origen + QStringLiteral(")\n\n");
}

// The customer grid's columns: every column of the customer that the window shows.
const std::pair<const char *, const char *> kColumnasClientes[] = {
    {"NUMERO", "Número"},
    {"RAZONSOC", "Razón Social"},
    {"DIRECCION", "Domicilio"},
    {"LOCALIDAD", "Localidad"},
    {"CODPOSTAL", "Código Postal"},
    {"PROVINCIA", "Provincia"},
    {"FACTURABLE", "Facturable"},
    {"IMPUESTO", "Impuesto"},
    {"CUIT", "C.U.I.T."},
    {"IGRBRT", "Ingresos Brutos"},
    {"TELEFONOS", "Teléfonos"},
    {"DESCUENTO", "Bonificación"},
    {"CODFACT", "C.Fac."},
    {"CONDVTA", "C.Vta."},
    {"TRANSPORTE", "Transporte"},
    {"FECULTVTA", "Ultima Venta"},
    {"IMPUTACML", "Imputación M.L."},
    {"IMPUTACME", "Imputación M.E."},
    {"CCOSTOSML", "Costos M.L."},
    {"CCOSTOSME", "Costos M.E."},
    {"EMAIL", "E-Mail"},
    {"WEB", "WEB"},
    {"AGRUPA", "Agrupación"},
    {"CONSTANCIA", "Constancia"},
    {"DOMENTREGA", "Entrega"},
    {"CONTACTO", "Contacto"},
    {"COBRANZAS", "Cobranzas"},
    {"FECCREDITO", "Fecha Crédito"},
    {"IMPCREDITO", "Importe Crédito"},
    {"VENDEDOR", "Vendedor"},
    {"FECINHAB", "Inhabilitación"},
    {"LISTAPREC", "Lista"},
    {"MONEMISION", "Moneda"},
    {"COBRADOR", "Cobrador"},
    {"IVALIBERAD", "I.V.A. Liberado"},
    {"CALCPIBPR", "Percepción I.B."},
    {"GENERAEST", "Estadísticas"},
    {"CODIGOCUIT", "Código C.U.I.T."},
    {"NUMCTACTE", "Número Cta.Cte."},
    {"FECALTA", "Fecha Alta"},
    {"USUARIO", "Usuario Alta"},
    {"FECMOD", "Fecha Modificación"},
    {"USRMOD", "Usuario Modificación"}};

} // namespace

// The order of the steps matters. The columns are added before the stored grid layouts are loaded,
// and the combo is filled and set before its signal is connected, so CambioMoneda does not run
// during construction. The customers' query is left to a timer at the end, which gives Mostrar the
// chance to narrow it first.
FRMRiesgoCrediticio::FRMRiesgoCrediticio(QWidget *padre)
    : QWidget(padre), m_arreglo(kFilas, kColumnas), TabDatos(new QTabWidget),
      m_tabla(new BrowseGrid), m_riesgo(new GrillaArreglo), sivbLB1(new QLabel),
      COMMoneda(new ComboMultiColumna), FRACotizacion(new QGroupBox(QStringLiteral("Coti&zación"))),
      TXTCotizacion(new EditNumero), CMDRiesgo(new QPushButton(QStringLiteral("&Actualizar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMRiesgoCrediticio"));
    setWindowTitle(QStringLiteral("Riesgo Crediticio"));
    TabDatos->setObjectName(QStringLiteral("TabDatos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_riesgo->setObjectName(QStringLiteral("Tabla4"));
    COMMoneda->setObjectName(QStringLiteral("COMMoneda"));
    COMMoneda->setColumnasVisibles(1);
    TXTCotizacion->setObjectName(QStringLiteral("TXTCotizacion"));
    TXTCotizacion->setFmtDecDigits(4);
    CMDRiesgo->setObjectName(QStringLiteral("CMDRiesgo"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    CMDCancelar->setProperty("Tag", QStringLiteral("EXIT"));
    sivbLB1->setObjectName(QStringLiteral("sivbLB1"));
    // A label does not paint its own background by default; without this the green and red set in
    // its palette would not be seen.
    sivbLB1->setAutoFillBackground(true);

    // The customer panel under the tabs.
    auto *panel = new QGridLayout;
    // The first three labels, name, address and town, have no caption and span two columns. The
    // other three stand to their right with one: i = 4 goes to row 1, its caption in column 2 and
    // its label in column 3.
    const char *const rotulos[] = {nullptr,         nullptr,           nullptr,
                                   "Fecha Crédito", "Importe Crédito", "Ultima Venta"};
    for (int i = 0; i < 6; ++i) {
        LBLTexto[std::size_t(i)] = new QLabel;
        LBLTexto[std::size_t(i)]->setObjectName(QStringLiteral("LBLTexto_") + QString::number(i));
        if (i < 3) {
            panel->addWidget(LBLTexto[std::size_t(i)], i, 0, 1, 2);
        } else {
            panel->addWidget(new QLabel(QString::fromUtf8(rotulos[i])), i - 3, 2);
            panel->addWidget(LBLTexto[std::size_t(i)], i - 3, 3);
        }
    }
    panel->addWidget(sivbLB1, 0, 4, 3, 1);

    // The order of the pages is relied on elsewhere: index 0 must be the customers, for the focus
    // handler below, and index 3 the risk page, which Mostrar selects by number. The pages of
    // PestanasCuentaValores come between them, so it is built here, before the risk page is added.
    TabDatos->addTab(PaginaGrilla(nullptr, m_tabla), QStringLiteral("C&lientes"));
    m_pestanas = new PestanasCuentaValores(
        *this, *TabDatos,
        {.boton = QStringLiteral("&Actualizar"),
         .selectCuenta =
             QStringLiteral("SELECT CABEZA,CODCABEZA,NROREAL,LETRA,FECEMISION,FECVENC,VENDEDOR,"
                            "TOTALML,SALDOML,MONEDAORIG,COTIZACION,TOTALME,SALDOME FROM CTACLI"),
         .ordenCuenta = QStringLiteral(" ORDER BY CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
         .monedaPrimero = true,
         .importeLocal = "Importe M.Local",
         .nombre = QStringLiteral("Riesgo Crediticio"),
         .rotulados = true,
         .atajosFecha = true},
        [this] { return MenuABM::CodigoActual(*m_tabla); }, CMDCancelar);

    auto *pagina = new QWidget;
    auto *riesgo = new QVBoxLayout(pagina);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(COMMoneda);
    (new QHBoxLayout(FRACotizacion))->addWidget(TXTCotizacion);
    arriba->addWidget(FRACotizacion);
    arriba->addWidget(CMDRiesgo);
    arriba->addStretch();
    riesgo->addLayout(arriba);
    auto *tabla = new QHBoxLayout;
    // The boxes stand beside the rows they switch on (the subtotal rows have none): the rows
    // keep one height and the boxes start under the headings.
    QTableView *vista = m_riesgo->Vista();
    const int alto = vista->verticalHeader()->defaultSectionSize();
    vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto *casillas = new QVBoxLayout;
    casillas->setSpacing(0);
    // An empty spacer as tall as the table's headings. Its height is set in showEvent, because the
    // headings are not laid out yet at this point.
    m_margenCasillas = new QWidget;
    casillas->addWidget(m_margenCasillas);
    // Two counters run here: fila walks the table's rows, subtotals included, while i advances
    // only when a box is made. The rows that are not subtotals must therefore not exceed the six
    // entries of CHKRiesgo, and their order is the one in which ActualizoRiesgo hands the boxes
    // over.
    for (int fila = 0, i = 0; fila < kFilas; ++fila) {
        auto *lugar = new QWidget;
        lugar->setFixedHeight(alto);
        casillas->addWidget(lugar);
        // The empty place has already been added to the column, so a subtotal row still takes its
        // height; leaving it out would move the boxes below up by one row.
        if (fila == SubtotalCuenta || fila == SubtotalCheques || fila == SubtotalPedidos)
            continue;
        CHKRiesgo[std::size_t(i)] = new QCheckBox(lugar);
        CHKRiesgo[std::size_t(i)]->setObjectName(QStringLiteral("CHKRiesgo_") + QString::number(i));
        auto *centro = new QVBoxLayout(lugar);
        centro->setContentsMargins(0, 0, 0, 0);
        centro->addWidget(CHKRiesgo[std::size_t(i++)], 0, Qt::AlignCenter);
    }
    // Takes up the spare height, so that the boxes stay against the rows when the table is taller
    // than its contents.
    casillas->addStretch();
    tabla->addLayout(casillas);
    tabla->addWidget(m_riesgo, 1);
    riesgo->addLayout(tabla, 1);
    TabDatos->addTab(pagina, QStringLiteral("&Riesgo Crediticio"));

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TabDatos, 1);
    todo->addLayout(panel);
    auto *botones = FilaALaDerecha({CMDCancelar});
    for (QPushButton *b : {CMDRiesgo, CMDCancelar})
        b->setAutoDefault(false);
    todo->addLayout(botones);
    resize(860, 560);

    // Field names are plain ASCII, but the captions have accents and must go through fromUtf8;
    // read as Latin-1, "Número" would come out garbled.
    for (const auto &[campo, titulo] : kColumnasClientes)
        m_tabla->AgregoColumna(
            {.DataField = QString::fromLatin1(campo), .Caption = QString::fromUtf8(titulo)});
    // The rows come from m_arreglo and not from a query, so a column's field is its number as
    // text. The concept column is the widest and the Mas120 one comes next.
    for (int c = 0; c < kColumnas; ++c)
        m_riesgo->AgregoColumna({.DataField = QString::number(c),
                                 .Caption = Titulos().at(c),
                                 .Width = c == 0        ? 1900
                                          : c == Mas120 ? 1500
                                                        : 1250,
                                 .Locked = true});
    m_riesgo->setSoloLectura(true);
    // Set once: BlanqueaRiesgo and ActualizoRiesgo write the footers from column 1 on, so this
    // caption stays.
    m_riesgo->PongoPie(0, QStringLiteral("TOTAL GENERAL"));

    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::LeoPosicionVentana(this, kSeccionRiesgo);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("Riesgo Crediticio"));
    RutinasDorsel::AdaptoColumnasGrilla(QStringLiteral("C"), DatosGenerales.PAIS, *m_tabla);

    // The position in the combo is what counts: ModoActual takes the index plus one. The order
    // must match the number after each semicolon, so "Convertido a M.Local;3" has to stay at index
    // 2.
    for (const char *item : {"Moneda Local;1", "Moneda Extranjera;2", "Convertido a M.Local;3",
                             "Convertido a M.Extranjera;4"})
        COMMoneda->AddItem(QString::fromLatin1(item));
    COMMoneda->setListIndex(0);
    // Done by hand because CambioMoneda is not connected yet; the first mode, local currency, uses
    // no rate.
    FRACotizacion->setEnabled(false);
    CodigoConsulta.clear();
    BlanqueaRiesgo();

    // The query is kept in pieces, each later one starting with a space so that they can be
    // joined. With no where part the grid lists all the customers; Mostrar adds that part and its
    // value. The connection is a plain pointer, so it must outlive this window.
    m_estado = {.grilla = m_tabla,
                .conexion = ConexionGestionData.get(),
                .select = QStringLiteral("SELECT * FROM CLIENTES"),
                .orden = QStringLiteral(" ORDER BY NUMERO"),
                .nombre = QStringLiteral("Riesgo Crediticio")};
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, &FRMRiesgoCrediticio::CambioCliente);
    connect(CMDRiesgo, &QPushButton::clicked, this, &FRMRiesgoCrediticio::ActualizoRiesgo);
    connect(CMDCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(COMMoneda, &QComboBox::currentIndexChanged, this, &FRMRiesgoCrediticio::CambioMoneda);
    connect(TabDatos, &QTabWidget::currentChanged, this, [this](int pestana) {
        if (pestana == 0)
            m_tabla->setFocus();
    });
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuImagenes(*m_tabla, QStringLiteral("C"));
    });
    // The risk table is no statement's: with Shift the toolkit's menu has its rows' exports,
    // under the grid's layout name.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_riesgo,
                                                  QStringLiteral("Riesgo Crediticio/Riesgo"));
    RutinasGrilla::ConectoMenuGrilla(*this, *m_riesgo, QStringLiteral("Riesgo Crediticio/Riesgo"),
                                     [this] { MenuRiesgo(); });

    // From the menu every customer is listed; Mostrar narrows the grid to one before that.
    QTimer::singleShot(0, this, [this] {
        // The timer fires when control is back in the event loop, after a caller that builds the
        // window and calls Mostrar at once. By then m_cliente is set and the grid opened, and the
        // full list must not be opened over it.
        if (m_cliente.isEmpty())
            RutinasGrilla::AbroGrilla(*this, m_estado);
    });
}

FRMRiesgoCrediticio::~FRMRiesgoCrediticio() = default;

// Looks for the window in three places before making one: the MDI area found by climbing the
// parents of desde, the top-level windows, and last a new window. A null desde skips the climb and
// goes on with the top-level windows.
FRMRiesgoCrediticio *FRMRiesgoCrediticio::AbroPara(QWidget *desde, const QString &cliente)
{
    QMdiArea *area = nullptr;
    for (QWidget *w = desde; w != nullptr && area == nullptr; w = w->parentWidget())
        area = qobject_cast<QMdiArea *>(w);
    FRMRiesgoCrediticio *ventana = nullptr;
    if (area != nullptr && Ventanas::AbroHija(area, QStringLiteral("FRMRiesgoCrediticio")))
        for (QMdiSubWindow *hija : area->subWindowList())
            if (auto *abierta = qobject_cast<FRMRiesgoCrediticio *>(hija->widget()))
                ventana = abierta;
    // Reached without an area, or when the area gave no such child. It finds a window left open by
    // an earlier call that had no area, so a second one is not made for another customer.
    if (ventana == nullptr) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *abierta = qobject_cast<FRMRiesgoCrediticio *>(w))
                ventana = abierta;
    }
    if (ventana == nullptr) {
        ventana = new FRMRiesgoCrediticio;
        // This window has no parent that would delete it, so it must free itself when closed.
        ventana->setAttribute(Qt::WA_DeleteOnClose);
    }
    ventana->Mostrar(cliente);
    return ventana;
}

void FRMRiesgoCrediticio::Mostrar(const QString &cliente)
{
    // Set before anything else: a filled m_cliente keeps the constructor's pending timer from
    // opening the full list.
    m_cliente = cliente;
    // Inside an MDI area the subwindow around the form holds the minimized or maximized state;
    // standing alone, the form holds it itself.
    QWidget *marco = parentWidget() ? parentWidget() : this;
    if (marco->isMinimized() || marco->isMaximized())
        marco->showNormal();
    show();
    // The filter stays in m_estado, so the grid keeps to this customer whenever it is opened again
    // from that state. The code travels as a parameter and not inside the text.
    m_estado.where = QStringLiteral(" WHERE NUMERO=?");
    m_estado.valoresWhere = {RutinasBaseDatos::ValorTexto(cliente)};
    RutinasGrilla::AbroGrilla(*this, m_estado);
    // Called outright instead of trusting the grid's signal, so the panel belongs to this customer
    // even when opening the query reports no change of row.
    CambioCliente();
    activateWindow();
    setFocus();
    TabDatos->setCurrentIndex(3);
}

int FRMRiesgoCrediticio::ModoActual() const
{
    // Mode 1 is local currency, 2 foreign, 3 converted to local and 4 converted to foreign. With
    // nothing selected the index is -1, which gives 0 and is raised to 1, so callers always get a
    // mode from 1 to 4.
    return std::clamp(COMMoneda->ListIndex() + 1, 1, 4);
}

// Runs on each change of row and from Mostrar. It gathers the amounts in local and foreign
// currency once, so that CalcularSaldoDisponible can show them in another mode without reading the
// database again.
void FRMRiesgoCrediticio::CambioCliente()
{
    // Cleared before the customer is known, so that an empty grid does not keep the amounts of the
    // one shown before.
    m_saldoML = m_saldoME = m_valoresML = m_valoresME = m_limite = 0;
    const QString codigo = MenuABM::CodigoActual(*m_tabla);
    if (!codigo.isEmpty()) {
        RutinasDorsel::CalculoSaldoCliente(codigo, m_saldoML, m_saldoME);
        QDate hoy;
        RutinasDorsel::CalculoValoresCliente(codigo, hoy, m_valoresML, m_valoresME);
        Recordset rst;
        clsConexion &cn = *ConexionGestion;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,FECCREDITO,"
                           "IMPCREDITO,FECULTVTA FROM CLIENTES WHERE NUMERO=?"),
            {RutinasBaseDatos::ValorTexto(codigo)}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // Both helpers give an empty text when the query brought no row, so the labels below need
        // no check of their own.
        const auto texto = [&rst](const char *c) {
            return rst.Eof() ? QString() : rst.Texto(QString::fromLatin1(c)).trimmed();
        };
        const auto fecha = [&rst](const char *c) {
            return rst.Eof() ? QString()
                             : FormatoFecha::Texto(rst.Fields(QString::fromLatin1(c)).toDate());
        };
        LBLTexto[0]->setText(texto("RAZONSOC").left(35));
        LBLTexto[1]->setText(texto("DIRECCION"));
        LBLTexto[2]->setText(texto("LOCALIDAD") + QStringLiteral(" - ") + texto("CODPOSTAL"));
        LBLTexto[3]->setText(fecha("FECCREDITO"));
        // Label 4, the credit limit, is missing here on purpose: its currency depends on the mode,
        // and CalcularSaldoDisponible writes it.
        LBLTexto[5]->setText(fecha("FECULTVTA"));
        // Without a row the limit starts from 0. It is held in local currency, whatever the mode.
        m_limite = RiesgoCrediticio::LimiteLocal(
            rst.Eof() ? 0 : rst.Fields(QStringLiteral("IMPCREDITO")).toDouble());
        // Must come after the two balances, the two values and the limit are set, since it works
        // from those members alone.
        CalcularSaldoDisponible();
    } else {
        sivbLB1->setText(QStringLiteral("Saldo Disponible "));
        sivbLB1->setToolTip({});
        QPalette paleta = sivbLB1->palette();
        paleta.setColor(QPalette::Window, kVerde);
        // The text colour is taken from the window and not from the label, whose own may still be
        // the white that goes with red.
        paleta.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        sivbLB1->setPalette(paleta);
        for (QLabel *l : LBLTexto)
            l->clear();
    }
    // The table belongs to the customer shown before; its figures are not computed again until the
    // user asks.
    BlanqueaRiesgo();
    // Without a customer the sums go back to zero; with one they keep what they showed.
    m_pestanas->Vacio(codigo.isEmpty());
}

// Prepares the rate field for the new mode and nothing more: the table and the available balance
// keep the former mode's figures until ActualizoRiesgo runs.
void FRMRiesgoCrediticio::CambioMoneda()
{
    const int modo = ModoActual();
    const bool conCotizacion = modo == 3 || modo == 4;
    FRACotizacion->setEnabled(conCotizacion);
    double cotizacion = 0;
    if (conCotizacion) {
        // The lookup also hands back these two values, which are not used here.
        double segunda = 0;
        QString funcion;
        RutinasSarvel::BuscoCotizacionFecha(
            QDate::currentDate().toString(QStringLiteral("yyyyMMdd")), cotizacion, segunda,
            funcion);
    }
    // Replaces whatever the user had typed, even when going from mode 3 to 4. Modes 1 and 2 leave
    // a zero, and a zero in mode 3 or 4 stops ActualizoRiesgo until a rate is entered.
    TXTCotizacion->setValor(cotizacion);
}

// Empties the computed table and its texts together, so that neither outlives the other. The
// concepts in column 0 are written again, and the grid is bound once more after the change.
void FRMRiesgoCrediticio::BlanqueaRiesgo()
{
    m_tablaRiesgo = {};
    for (int f = 0; f < kFilas; ++f) {
        m_arreglo(f, 0) = Conceptos().at(f);
        for (int c = 1; c < kColumnas; ++c)
            m_arreglo(f, c).clear();
    }
    for (int c = 1; c < kColumnas; ++c)
        m_riesgo->PongoPie(c, {});
    m_riesgo->Enlazo(&m_arreglo);
}

void FRMRiesgoCrediticio::ActualizoRiesgo()
{
    const int modo = ModoActual();
    // A conversion cannot be made with a zero rate: the user is sent to the field and the table
    // stays as it was.
    if ((modo == 3 || modo == 4) && TXTCotizacion->Valor() == 0) {
        TXTCotizacion->setFocus();
        return;
    }
    Sistema::RelojDeArena reloj;
    RiesgoCrediticio::Pedido p;
    p.cliente = MenuABM::CodigoActual(*m_tabla);
    for (std::size_t i = 0; i < CHKRiesgo.size(); ++i)
        p.casillas[i] = CHKRiesgo[i]->isChecked();
    p.modo = modo;
    p.cotizacion = TXTCotizacion->Valor();
    // Mask and decimals are taken from the same mode as the request, so the footers match the
    // figures computed.
    const int decimales = Decimales(modo);
    const QString mascara = MascaraRiesgo(decimales);
    BlanqueaRiesgo();
    m_tablaRiesgo = Calculo(p);
    // An amount that was not computed stays blank, which lleno tells apart from one that came to
    // zero.
    for (int f = 0; f < kFilas; ++f)
        for (int c = 1; c < kColumnas; ++c)
            if (m_tablaRiesgo.lleno[std::size_t(f)][std::size_t(c)])
                m_arreglo(f, c) = RutinasGenerales::TextoNumero(
                    m_tablaRiesgo.importe[std::size_t(f)][std::size_t(c)]);
    // The footers have no such distinction: each column gets its total, even a zero.
    for (int c = 1; c < kColumnas; ++c)
        m_riesgo->PongoPie(
            c,
            RutinasGenerales::FormateoPatron(m_tablaRiesgo.pie[std::size_t(c)], mascara).trimmed());
    m_riesgo->Enlazo(&m_arreglo);
    // The mode may have changed since the last calculation, and CambioMoneda does not refresh this
    // balance.
    CalcularSaldoDisponible();
}

void FRMRiesgoCrediticio::CalcularSaldoDisponible()
{
    const int modo = ModoActual();
    // The conversion uses the day's rate from DatosGenerales, not the one typed for the table, so
    // typing another rate changes the table and leaves this balance alone.
    const RiesgoCrediticio::Disponible d =
        CalculoDisponible(modo, m_limite, m_saldoML, m_saldoME, m_valoresML, m_valoresME,
                          DatosGenerales.CotizacionDia);
    // Modes 1 and 3 end in local currency and take its format; 2 and 4 end in foreign currency and
    // take the second one.
    const QString mascara =
        modo == 1 || modo == 3 ? DatosGenerales.FormatoImportes : DatosGenerales.FormatoImportes2;
    const auto formato = [&mascara](double v) {
        return RutinasGenerales::FormateoPatron(v, mascara).trimmed();
    };
    QPalette paleta = sivbLB1->palette();
    if (!d.conImportes) {
        LBLTexto[4]->clear();
        sivbLB1->setText(QStringLiteral("Saldo Disponible "));
        sivbLB1->setToolTip({});
        paleta.setColor(QPalette::Window, kVerde);
        paleta.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        sivbLB1->setPalette(paleta);
        return;
    }
    LBLTexto[4]->setText(formato(d.limite));
    sivbLB1->setText(QStringLiteral("Saldo Disponible ") + formato(d.disponible));
    sivbLB1->setToolTip(QStringLiteral("Saldo Cta.Cte.: ") + formato(d.cuenta) +
                        QStringLiteral("  Saldo Valores: ") + formato(d.valores));
    // Exactly zero counts as used up: 0.01 available is still green, while 0 and below turn red
    // with white text.
    paleta.setColor(QPalette::Window, d.disponible > 0 ? kVerde : QColor(255, 0, 0));
    paleta.setColor(QPalette::WindowText,
                    d.disponible > 0 ? palette().color(QPalette::WindowText) : QColor(Qt::white));
    sivbLB1->setPalette(paleta);
}

void FRMRiesgoCrediticio::MenuRiesgo()
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("PopUpRiesgo"));
    QAction *excel = menu.addAction(QStringLiteral("Enviar a Excel"));
    excel->setEnabled(VersionExcel != 0);
    // The choice is only noted while the menu is open, and the export starts once exec has
    // returned, so its message boxes do not appear with the menu still up.
    bool elegido = false;
    connect(excel, &QAction::triggered, &menu, [&elegido] { elegido = true; });
    menu.exec(QCursor::pos());
    if (elegido)
        EnviarExcel();
}

void FRMRiesgoCrediticio::EnviarExcel()
{
    Sistema::RelojDeArena reloj;
    // The export can stop at message boxes. Meanwhile the customer, the mode and the table must
    // not change, nor the Cancel button close the window.
    TabDatos->setEnabled(false);
    CMDCancelar->setEnabled(false);
    // Every failed step is the user's to try again, to skip or to end the export with.
    const RespuestaFallo alFallar = [](const FalloPlanilla &fallo) {
        // Abort is the default button, and whatever is neither retry nor ignore ends the export.
        switch (Dialogos::MsgBox(
            TextoFalloExcel(fallo), Dialogos::Icono::Critico, QStringLiteral("Enviar a Excel"),
            Dialogos::Botones::AnularReintentarOmitir, Dialogos::Respuesta::Anular)) {
        case Dialogos::Respuesta::Reintentar:
            return TrasFallo::Reintento;
        case Dialogos::Respuesta::Omitir:
            return TrasFallo::Sigo;
        default:
            return TrasFallo::Termino;
        }
    };
    std::shared_ptr<SalidaListado> libro;
    // Without a workbook there is no step to go on with: only trying again makes one.
    for (bool otraVez = true; !libro && otraVez;) {
        FalloPlanilla fallo;
        libro = CreoSalidaPlanilla(kColumnas, alFallar, &fallo);
        // The short circuit matters: the user is asked only when there is no workbook. Ignoring
        // ends the loop just as aborting does.
        otraVez = !libro && alFallar(fallo) == TrasFallo::Reintento;
    }
    if (libro) {
        RegistroListado r;
        bool terminado = false;
        // Writes one line through the shared CeldasListado, with an empty cell put in front so
        // that the first column falls at index 1. A value returned by EscriboLinea means the
        // export was ended; terminado then stays true and no further line is written.
        const auto escribo = [&](std::vector<CeldaListado> celdas) {
            celdas.insert(celdas.begin(), CeldaListado());
            CeldasListado = std::move(celdas);
            terminado = terminado || libro->EscriboLinea(r).has_value();
        };
        std::vector<CeldaListado> titulos;
        for (const QString &t : Titulos())
            titulos.emplace_back(QLatin1Char('$') + t);
        escribo(std::move(titulos));
        for (int f = 0; f < kFilas && !terminado; ++f) {
            std::vector<CeldaListado> celdas{QString(QLatin1Char('$') + m_arreglo(f, 0))};
            // The numbers as the table shows them: the mode may have changed since they were
            // computed, and with it the decimals.
            for (int c = 1; c < kColumnas; ++c)
                celdas.push_back(
                    CeldaListado::Numero(RutinasGenerales::ConviertoNumero(m_arreglo(f, c))));
            escribo(std::move(celdas));
        }
        // Also reached when the user ended the export halfway; terminado tells the closing step
        // which of the two happened.
        libro->Cierro(r, terminado);
    }
    // CeldasListado is shared with other listings, so no line of this one is left in it. These
    // last steps also run when no workbook could be made, which gives the controls back to the
    // user.
    CeldasListado.clear();
    TabDatos->setEnabled(true);
    CMDCancelar->setEnabled(true);
}

void FRMRiesgoCrediticio::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // The headings have their height once the grid is shown.
    QTimer::singleShot(0, this, [this] {
        const QTableView *vista = m_riesgo->Vista();
        // The distance from the top of the risk grid to its first row: the view's offset, its
        // frame and its headings. With an offset of 0, a frame of 1 and headings of 24 the spacer
        // is 25 high, and the first box lines up with row 0.
        m_margenCasillas->setFixedHeight(vista->mapTo(m_riesgo, QPoint(0, 0)).y() +
                                         vista->frameWidth() + vista->horizontalHeader()->height());
    });
}

void FRMRiesgoCrediticio::closeEvent(QCloseEvent *evento)
{
    // Stored while the window still has its final place and size, before the base class goes on
    // with the closing.
    RutinasGenerales::GraboPosicionVentana(this, kSeccionRiesgo);
    SubtipoConsulta.clear();
    QWidget::closeEvent(evento);
}
