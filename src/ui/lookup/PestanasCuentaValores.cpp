/*
 * Builds two grid tabs, account vouchers and values, inside a tab widget of the host window, and
 * refreshes them on request. A refresh checks the tab's two dates, turns side, party code, period
 * and popup filter into one condition, and uses it both to open the grid and to sum the two
 * balances. Buttons and popup menus end in the same two refresh methods, so dates and filters
 * carry over from one party to the next. Vacio only clears, and the next refresh is a separate
 * call. An event filter on the date fields restores invalid dates and handles the optional mouse
 * shortcuts.
 */
#include "PestanasCuentaValores.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Columns by field and caption; the voucher numbers show as branch and number.
void ColumnasPestana(BrowseGrid &grilla,
                     const std::vector<std::pair<const char *, const char *>> &columnas)
{
    // The grid receives its columns in the order of the vector, so the caller decides the initial
    // layout.
    for (const auto &[campo, titulo] : columnas) {
        const QString nombre = QString::fromLatin1(campo);
        // Just these two fields get the mask of four characters, a dash and eight more:
        // 000100001234 shows as 0001-00001234. Other fields, NROVALOR and NUMERO among them, get
        // an empty format.
        const bool numero = nombre == QLatin1String("CABEZA") || nombre == QLatin1String("NROREAL");
        grilla.AgregoColumna(
            {.DataField = nombre,
             .Caption = QString::fromUtf8(titulo),
             .NumberFormat = numero ? QStringLiteral("&&&&-&&&&&&&&") : QString()});
    }
}

// Creates the two date fields and stores them in the caller's array, which holds no usable
// pointers before this runs. Index 0 is the start and 1 the end of the period, an order that
// EsDesde and the refresh methods rely on. The object names carry the index, as in
// TXTFechaCuenta_0 and TXTFechaCuenta_1.
QHBoxLayout *FilaFechas(EditFecha *(&fechas)[2], const char *nombre, QPushButton *boton)
{
    auto *fila = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        fechas[i] = new EditFecha;
        fechas[i]->setObjectName(QLatin1String(nombre) + QLatin1Char('_') + QString::number(i));
        fila->addWidget(RutinasGenerales::Rotulo(
            i == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"), fechas[i]));
        fila->addWidget(fechas[i]);
    }
    fila->addWidget(boton);
    fila->addStretch();
    return fila;
}

// The label starts without a parent or text; the page it is laid out in adopts it, and
// MuestroSaldos fills it.
QLabel *EtiquetaSuma(const char *nombre)
{
    auto *etiqueta = new QLabel;
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etiqueta;
}

// The row of the two sums; with captions of their own unless each label carries its caption.
QHBoxLayout *FilaSumas(QLabel *local, QLabel *extranjero, bool rotulados)
{
    auto *fila = new QHBoxLayout;
    fila->addStretch();
    // This test has to agree with MuestroSaldos, which writes the caption into the label itself
    // when rotulados is set; otherwise a caption would show twice or not at all.
    if (!rotulados)
        fila->addWidget(new QLabel(QStringLiteral("Saldo ML")));
    fila->addWidget(local);
    if (!rotulados)
        fila->addWidget(new QLabel(QStringLiteral("Saldo ME")));
    fila->addWidget(extranjero);
    return fila;
}

} // namespace

// The page's layout takes over both rows and makes the grid a child of the page, so whoever
// receives the page owns everything in it.
QWidget *PaginaGrilla(QLayout *arriba, BrowseGrid *grilla, QLayout *abajo)
{
    auto *pagina = new QWidget;
    auto *todo = new QVBoxLayout(pagina);
    if (arriba)
        todo->addLayout(arriba);
    // The stretch of 1 gives the spare height to the grid, while the rows keep their natural size.
    todo->addWidget(grilla, 1);
    if (abajo)
        todo->addLayout(abajo);
    return pagina;
}

void MenuImagenes(const BrowseGrid &tabla, const QString &prefijo)
{
    QMenu menu;
    QAction *imagenes = menu.addAction(QStringLiteral("Imagenes o Adjuntos"));
    // Without a current code the entry is shown but cannot be chosen, so the prefix is not sent
    // alone as a document key.
    imagenes->setEnabled(!MenuABM::CodigoActual(tabla).isEmpty());
    if (menu.exec(QCursor::pos()) == imagenes)
        RutinasGenerales::AbroImagenesAdjuntos(prefijo + MenuABM::CodigoActual(tabla));
}

// The object is a child of the window and is destroyed with it. It keeps a reference to the window
// and calls codigo again at each refresh, so whatever that function captures must live as long as
// this object. Forma's importeLocal has no default value and must be set by the caller.
PestanasCuentaValores::PestanasCuentaValores(QWidget &ventana, QTabWidget &pestanas,
                                             const Forma &forma, std::function<QString()> codigo,
                                             QWidget *salida)
    : QObject(&ventana), m_ventana(ventana), m_forma(forma), m_codigo(std::move(codigo)),
      m_salida(salida), m_cuenta(new BrowseGrid), m_valores(new BrowseGrid),
      m_botonCuenta(new QPushButton(forma.boton)), m_botonValores(new QPushButton(forma.boton)),
      LBLSaldoML(EtiquetaSuma("LBLSaldoML")), LBLSaldoME(EtiquetaSuma("LBLSaldoME")),
      LBLSaldoVML(EtiquetaSuma("LBLSaldoVML")), LBLSaldoVME(EtiquetaSuma("LBLSaldoVME"))
{
    m_cuenta->setObjectName(QStringLiteral("Tabla2"));
    m_valores->setObjectName(QStringLiteral("Tabla3"));
    m_botonCuenta->setObjectName(QStringLiteral("CMDCuenta"));
    m_botonValores->setObjectName(QStringLiteral("CMDValores"));
    // In a dialog, push buttons are auto-default and could be pressed by Enter typed in a date
    // field; this prevents it.
    for (QPushButton *b : {m_botonCuenta, m_botonValores})
        b->setAutoDefault(false);
    // FilaFechas fills m_fechasCuenta during this call, so the code that touches the dates has to
    // stay below the two addTab calls.
    pestanas.addTab(PaginaGrilla(FilaFechas(m_fechasCuenta, "TXTFechaCuenta", m_botonCuenta),
                                 m_cuenta, FilaSumas(LBLSaldoML, LBLSaldoME, forma.rotulados)),
                    QStringLiteral("C&uentas Corrientes"));
    pestanas.addTab(PaginaGrilla(FilaFechas(m_fechasValores, "TXTFechaValores", m_botonValores),
                                 m_valores, FilaSumas(LBLSaldoVML, LBLSaldoVME, forma.rotulados)),
                    QStringLiteral("&Valores"));
    const std::pair<const char *, const char *> moneda[] = {{"MONEDAORIG", "Moneda"},
                                                            {"COTIZACION", "Cotización"}};
    const std::pair<const char *, const char *> importes[] = {{"TOTALML", "Total M.L."},
                                                              {"SALDOML", "Saldo M.L."},
                                                              {"TOTALME", "Total M.E."},
                                                              {"SALDOME", "Saldo M.E."}};
    std::vector<std::pair<const char *, const char *>> columnas{
        {"CABEZA", "Cabeza"},       {"CODCABEZA", "Código"},   {"LETRA", "Letra"},
        {"NROREAL", "Número Real"}, {"FECEMISION", "Emisión"}, {"FECVENC", "Vencimiento"}};
    // A customer's vouchers show their seller, a supplier's the date they were booked.
    if (forma.lado == ConsultaCuentaValores::Lado::Cliente)
        columnas.emplace_back("VENDEDOR", "Vendedor");
    else
        columnas.emplace_back("FECCONTAB", "Contabilización");
    // The currency pair goes in once, either here or after the amounts. Both layouts end with
    // thirteen columns: seven descriptive ones, two for currency and four amounts.
    if (forma.monedaPrimero)
        columnas.insert(columnas.end(), std::begin(moneda), std::end(moneda));
    columnas.insert(columnas.end(), std::begin(importes), std::end(importes));
    if (!forma.monedaPrimero)
        columnas.insert(columnas.end(), std::begin(moneda), std::end(moneda));
    ColumnasPestana(*m_cuenta, columnas);
    ColumnasPestana(*m_valores, {{"CODVALOR", "C.V."},
                                 {"SUCVALOR", "Sucursal"},
                                 {"NROVALOR", "Número"},
                                 {"FECHA", "Emisión"},
                                 {"CODIGO", "Cód."},
                                 {"CASA", "Sucursal"},
                                 {"NUMERO", "Comprobante"},
                                 {"RNG", "Rng."},
                                 {"TALON", "Talón"},
                                 {"BANCO", "Banco"},
                                 {"CLEARING", "Clearing"},
                                 {"FVTO", "Vencimiento"},
                                 {"CANTCUOTAS", "Cuotas"},
                                 {"IMPLOCAL", forma.importeLocal},
                                 {"IMPEXTR", "Importe M.Ext."},
                                 {"CDE", "CDE"},
                                 {"CDT", "CDT"},
                                 {"MONEDA", "Moneda"},
                                 {"FECDEN", "F.Dep./Ent."},
                                 {"CTAORIGEN", "Cta.Orig."},
                                 {"ORIGEN", "Origen"},
                                 {"CTADESTINO", "Cta.Dest."},
                                 {"DESTINO", "Destino"},
                                 {"CODRECH", "Rech."},
                                 {"AUTORIZ", "Autoriz."},
                                 {"NUMTARJ", "Nro.Tarjeta"}});
    // The window's stem plus a suffix keeps the two layouts apart, and the same text goes into the
    // grid state below, so both uses must keep the same name.
    const QString cuenta = forma.nombre + QStringLiteral("/CtaCte");
    const QString valores = forma.nombre + QStringLiteral("/Valores");
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_cuenta, cuenta);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_valores, valores);
    // Both tabs start with the same default period, but afterwards their dates are independent.
    for (EditFecha *desde : {m_fechasCuenta[0], m_fechasValores[0]})
        desde->setValor(DatosGenerales.PeriodoFondos.IngresoDesde);
    for (EditFecha *hasta : {m_fechasCuenta[1], m_fechasValores[1]})
        hasta->setValor(DatosGenerales.PeriodoFondos.IngresoHasta);
    // The filter goes on the four date fields alone, after they hold valid starting dates.
    for (EditFecha *fecha :
         {m_fechasCuenta[0], m_fechasCuenta[1], m_fechasValores[0], m_fechasValores[1]})
        fecha->installEventFilter(this);
    // The fixed parts of the query are set once here; where and valoresWhere are filled by
    // ActualizoCuenta before it opens the grid.
    m_estadoCuenta = {.grilla = m_cuenta,
                      .conexion = ConexionGestionData.get(),
                      .select = forma.selectCuenta,
                      .orden = forma.ordenCuenta,
                      .nombre = cuenta};
    m_estadoValores = {.grilla = m_valores,
                       .conexion = ConexionGestionData.get(),
                       .select = QStringLiteral("SELECT * FROM VALOR"),
                       .orden = QStringLiteral(" ORDER BY CODVALOR,SUCVALOR,NROVALOR"),
                       .nombre = valores};
    // Zero in the company's masks, with their captions, until a party's sums are asked for.
    MuestroSaldos(LBLSaldoML, LBLSaldoME, {});
    MuestroSaldos(LBLSaldoVML, LBLSaldoVME, {});
    RutinasGrilla::ConectoGrilla(ventana, m_estadoCuenta, true);
    RutinasGrilla::ConectoGrilla(ventana, m_estadoValores, true);
    connect(m_botonCuenta, &QPushButton::clicked, this, &PestanasCuentaValores::ActualizoCuenta);
    connect(m_botonValores, &QPushButton::clicked, this, &PestanasCuentaValores::ActualizoValores);
    // A popup request made with Shift held is ignored by this handler, here and in the values
    // grid.
    connect(m_cuenta, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuCuenta();
    });
    connect(m_valores, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuValores();
    });
}

// Writes one pair of sums, each currency with its own company mask. A default Saldos is what the
// constructor and Vacio pass to reset the labels.
void PestanasCuentaValores::MuestroSaldos(QLabel *local, QLabel *extranjero,
                                          const ConsultaCuentaValores::Saldos &s)
{
    const QString ml = m_forma.rotulados ? QStringLiteral("Saldo ML: ") : QString();
    const QString me = m_forma.rotulados ? QStringLiteral("Saldo ME: ") : QString();
    local->setText(ml + RutinasGenerales::FormateoPatron(s.local, DatosGenerales.FormatoImportes));
    extranjero->setText(
        me + RutinasGenerales::FormateoPatron(s.extranjero, DatosGenerales.FormatoImportes2));
}

// Dates, filters and query states are left alone, so the next refresh applies them to the new
// party. With sumas false the labels keep the former sums until that refresh.
void PestanasCuentaValores::Vacio(bool sumas)
{
    if (sumas) {
        MuestroSaldos(LBLSaldoML, LBLSaldoME, {});
        MuestroSaldos(LBLSaldoVML, LBLSaldoVME, {});
    }
    // A grid that is already empty is not unbound again.
    for (BrowseGrid *g : {m_cuenta, m_valores})
        if (g->CantidadFilas() > 0)
            g->Enlazo(nullptr);
}

// Compares by identity with the two start fields; another pointer counts as an end date, so
// callers pass one of the four fields.
bool PestanasCuentaValores::EsDesde(const EditFecha *fecha) const
{
    return fecha == m_fechasCuenta[0] || fecha == m_fechasValores[0];
}

// The valid date goes in before the message box opens: the box takes the focus, and the event
// filter would otherwise find the same invalid date again. The focus returns to the field once the
// box is closed.
void PestanasCuentaValores::ReponoFecha(EditFecha *fecha)
{
    fecha->setValor(EsDesde(fecha) ? DatosGenerales.PeriodoFondos.IngresoDesde
                                   : DatosGenerales.PeriodoFondos.IngresoHasta);
    Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion,
                     m_ventana.windowTitle());
    fecha->setFocus();
}

// Stops at the first invalid date, so the user gets one message at a time and the refresh is
// abandoned with the former rows and sums still shown.
bool PestanasCuentaValores::FechasValidas(EditFecha *desde, EditFecha *hasta)
{
    for (EditFecha *f : {desde, hasta})
        if (!f->Valor().isValid()) {
            ReponoFecha(f);
            return false;
        }
    return true;
}

void PestanasCuentaValores::ActualizoCuenta()
{
    if (!FechasValidas(m_fechasCuenta[0], m_fechasCuenta[1]))
        return;
    // The party code is read at this moment, not when the list moved. One parte serves both the
    // grid and the sums, so they rest on the same condition.
    const auto parte =
        ConsultaCuentaValores::WhereCuenta(m_forma.lado, m_codigo(), m_fechasCuenta[0]->Valor(),
                                           m_fechasCuenta[1]->Valor(), m_filtroCuenta);
    // The text and its bound values belong together and must both be replaced before AbroGrilla
    // runs the query.
    m_estadoCuenta.where = parte.where;
    m_estadoCuenta.valoresWhere = parte.valores;
    RutinasGrilla::AbroGrilla(m_ventana, m_estadoCuenta);
    MuestroSaldos(LBLSaldoML, LBLSaldoME, ConsultaCuentaValores::SumoCuenta(m_forma.lado, parte));
}

void PestanasCuentaValores::ActualizoValores()
{
    if (!FechasValidas(m_fechasValores[0], m_fechasValores[1]))
        return;
    // Works as in ActualizoCuenta, with the dates and filter of this tab; whether the period
    // applies to issue or due date travels inside m_filtroValores.
    const auto parte = ConsultaCuentaValores::WhereValores(
        m_forma.lado, m_codigo(), m_fechasValores[0]->Valor(), m_fechasValores[1]->Valor(),
        m_filtroValores);
    m_estadoValores.where = parte.where;
    m_estadoValores.valoresWhere = parte.valores;
    RutinasGrilla::AbroGrilla(m_ventana, m_estadoValores);
    MuestroSaldos(LBLSaldoVML, LBLSaldoVME, ConsultaCuentaValores::SumoValores(parte));
}

void PestanasCuentaValores::ElijoFiltroCuenta(int item)
{
    // The filter changes before the dates are checked. If a date is invalid the refresh stops, but
    // the choice stays and applies to the next one.
    ConsultaCuentaValores::ElijoFiltroCuenta(m_filtroCuenta, item);
    ActualizoCuenta();
}

void PestanasCuentaValores::MenuCuenta()
{
    auto &filtro = m_filtroCuenta;
    QMenu menu;
    // The flags, the captions below and the item numbers share one order: Saldo > 0 is position 2
    // in all three, and ElijoFiltroCuenta receives that 2. Reorder them together.
    const bool banderas[] = {filtro.todos, filtro.menor, filtro.mayor, filtro.igual,
                             filtro.distinto};
    int i = 0;
    for (const char *texto : {"Todos", "Saldo < 0", "Saldo > 0", "Saldo = 0", "Saldo <> 0"}) {
        QAction *a = menu.addAction(QString::fromLatin1(texto));
        a->setCheckable(true);
        a->setChecked(banderas[i]);
        a->setData(i++);
    }
    // Dismissing the menu gives a null action, and the tab is not refreshed.
    if (QAction *elegida = menu.exec(QCursor::pos()))
        ElijoFiltroCuenta(elegida->data().toInt());
}

void PestanasCuentaValores::MenuValores()
{
    auto &f = m_filtroValores;
    QMenu menu;
    const auto item = [&menu](const QString &texto, bool marcado) {
        QAction *a = menu.addAction(texto);
        a->setCheckable(true);
        a->setChecked(marcado);
        return a;
    };
    QAction *cheques = item(QStringLiteral("Cheques"), f.cheques);
    QAction *documentos = item(QStringLiteral("Documentos"), f.documentos);
    QAction *tarjetas = item(QStringLiteral("Tarjetas"), f.tarjetas);
    menu.addSeparator();
    // These two entries are opposite views of one flag, so exactly one is checked. Choosing the
    // checked one changes nothing but still refreshes.
    QAction *emision = item(QStringLiteral("Por Fecha &Emision"), !f.porVencimiento);
    QAction *vencimiento = item(QStringLiteral("Por Fecha &Vencimiento"), f.porVencimiento);
    // Only a customer's values may have left the portfolio.
    QAction *cartera = nullptr;
    if (m_forma.lado == ConsultaCuentaValores::Lado::Cliente) {
        menu.addSeparator();
        cartera = item(QStringLiteral("En Cartera"), f.enCartera);
    }
    QAction *elegida = menu.exec(QCursor::pos());
    // This has to come before the comparisons: on the supplier side cartera is null too, and a
    // dismissed menu would match it and flip enCartera.
    if (elegida == nullptr)
        return;
    // The three kinds toggle independently, so several can be on, or none.
    if (elegida == cheques)
        f.cheques = !f.cheques;
    else if (elegida == documentos)
        f.documentos = !f.documentos;
    else if (elegida == tarjetas)
        f.tarjetas = !f.tarjetas;
    else if (elegida == emision || elegida == vencimiento)
        f.porVencimiento = elegida == vencimiento;
    else if (elegida == cartera)
        f.enCartera = !f.enCartera;
    ActualizoValores();
}

// Returning true consumes the event, which the shortcuts do so that the field does not also act on
// the click; the focus check lets the event continue.
bool PestanasCuentaValores::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *fecha = qobject_cast<EditFecha *>(objeto);
    if (fecha == nullptr)
        return QObject::eventFilter(objeto, evento);
    // A double click restores this field's default end of the period and moves on to the next
    // control, when the window allows shortcuts.
    if (m_forma.atajosFecha && evento->type() == QEvent::MouseButtonDblClick) {
        fecha->setValor(EsDesde(fecha) ? DatosGenerales.PeriodoFondos.IngresoDesde
                                       : DatosGenerales.PeriodoFondos.IngresoHasta);
        RutinasGenerales::PasoSiguienteControl(&m_ventana);
        return true;
    }
    // The calendar takes the place of the field's own context menu.
    if (m_forma.atajosFecha && evento->type() == QEvent::ContextMenu) {
        RutinasGenerales::AbroCalendario(&m_ventana, *fecha);
        return true;
    }
    // A date left invalid is put back, unless the user is leaving.
    if (evento->type() == QEvent::FocusOut && !(m_salida && m_salida->hasFocus()) &&
        fecha->Completa() && !fecha->Valor().isValid())
        QTimer::singleShot(0, this, [this, fecha] { ReponoFecha(fecha); });
    // The focus change goes on normally. The zero timer delays ReponoFecha until this event is
    // over, because it opens a box and moves the focus; having this object as context cancels the
    // call if the object dies first. A half-typed date is not corrected here but left to
    // FechasValidas.
    return QObject::eventFilter(objeto, evento);
}
