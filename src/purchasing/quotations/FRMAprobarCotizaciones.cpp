/*
 * Shows purchase sheets in an upper grid and the lines of the current one below, and swaps that
 * query panel for a comparison panel when a sheet is to be viewed or acted on. Consulto builds the
 * WHERE text of the upper grid, and each change of its current row leads to muestroLineas. The
 * menu, built from the approval columns of the current row, yields a code that goes to Procesar.
 * Procesar keeps that code in m_modo and fills m_comparacion, from which Acepto later takes the
 * action and the sheet. Cancelo is the common way back to the query panel.
 */
#include "FRMAprobarCotizaciones.h"

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "FRMLeyenda.h"
#include "GrillaComparacion.h"
#include "LineasDePedido.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesBusqueda.h"
#include "TablaDeCampos.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using LineasDePedido::Columna;

// The position of each text here is the index used to pick its SQL in kFiltrosPlanilla, so both
// arrays must keep the same length and order.
const char *const kCondicionesPlanilla[] = {"Todos",
                                            "Aprobados 1er Nivel",
                                            "Aprobados 2do Nivel",
                                            "Aprobados 3er Nivel",
                                            "No Aprobados 1er Nivel",
                                            "No Aprobados 2do Nivel",
                                            "No Aprobados 3er Nivel"};
// Each entry starts with its own AND because it is appended to a finished WHERE. Index 4, "No
// Aprobados 1er Nivel", adds the test that USRAPROB1 is null, while index 0 adds nothing. The
// entries containing OR carry outer parentheses; without them the OR would escape the date and
// department conditions.
const char *const kFiltrosPlanilla[] = {
    "",
    " AND ((REQPROV.USRAPROB1 IS NOT NULL AND REQPROV.USRAPROB2 IS NULL) OR "
    "REQPROV.REQAPROB2='N')",
    " AND ((REQPROV.USRAPROB2 IS NOT NULL AND REQPROV.USRAPROB3 IS NULL) OR "
    "REQPROV.REQAPROB3='N')",
    " AND (REQPROV.USRAPROB3 IS NOT NULL OR REQPROV.REQAPROB3='N')",
    " AND REQPROV.USRAPROB1 IS NULL",
    " AND (REQPROV.USRAPROB2 IS NULL AND REQPROV.REQAPROB2='S')",
    " AND (REQPROV.USRAPROB3 IS NULL AND REQPROV.REQAPROB3='S')"};

// Department, sector and menu rights are all looked up with this key: the first eight characters
// of the profile name, without surrounding blanks. A ten-character name therefore loses its last
// two.
QString usuarioAprobador()
{
    return PerfilUsuario.left(8).trimmed();
}

// The legend dialog asked for up to ten lines of reason: the lines typed, or none when
// cancelled.
std::optional<QString> pidoMotivoPlanilla(QWidget *padre)
{
    // The dialog and this function talk through shared globals: slot 0 of the integers carries the
    // line limit and slot 0 of the texts the title. They are cleared first so that nothing from an
    // earlier use is taken for an answer.
    auto &p = RutinasGenerales::ParametrosTexto;
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosEntero[0] = 10;
    p[0] = QStringLiteral("Planilla de Compras");
    // Lowered before the dialog opens, so that a value left over from another search cannot pass
    // for an acceptance.
    Encontrado = false;
    int lineas = 0;
    {
        // The inner block destroys the dialog before its answer is gathered, so the line count has
        // to be copied out while it still exists.
        FRMLeyenda leyenda(padre);
        leyenda.exec();
        lineas = leyenda.Lineas();
    }
    // The typed lines start at slot 1, since slot 0 holds the title: a count of 3 reads slots 1, 2
    // and 3. The second bound keeps the loop inside the parameter array whatever count comes back.
    QStringList devueltas;
    for (int i = 1; i <= lineas && i < RutinasGenerales::kParametros; ++i)
        devueltas << p[std::size_t(i)];
    // The lines and the flag are copied to locals before the globals are cleared again for the
    // next user.
    const bool aceptada = Encontrado;
    RutinasGenerales::LimpioParametros();
    if (!aceptada)
        return std::nullopt;
    return AprobacionPlanillas::UnoMotivo(devueltas);
}

} // namespace

FRMAprobarCotizaciones::FRMAprobarCotizaciones(QWidget *padre) : VentanaDosPaneles(padre)
{
    setObjectName(QStringLiteral("FRMAprobarCotizaciones"));
    setWindowTitle(QStringLiteral("Planilla de Compras"));

    QVBoxLayout *entrada = ArmoPaneles(LineasDePedido::ArmoPanelConsulta(true));
    TBLElementos = new GrillaComparacion;
    entrada->addWidget(TBLElementos, 1);

    for (const auto &[c, t] :
         {std::pair{"PLANILLA", "Planilla"}, std::pair{"FECPLANILLA", "Fecha Planilla"},
          std::pair{"PROVEEDOR", "Proveedor"}, std::pair{"RAZONSOC", "Razón Social"},
          std::pair{"NROPCO", "Pedido Cotización"}, std::pair{"FECHAPCO", "Fecha Cotización"},
          std::pair{"FECAPROB1", "Aprobación 1er Nivel"},
          std::pair{"USRAPROB1", "Usuario 1er Nivel"},
          std::pair{"REQAPROB2", "Requiere Aprob. 2do Nivel"},
          std::pair{"FECAPROB2", "Aprobación 2do Nivel"},
          std::pair{"USRAPROB2", "Usuario 2do Nivel"},
          std::pair{"REQAPROB3", "Requiere Aprob. 3er Nivel"},
          std::pair{"FECAPROB3", "Aprobación 3er Nivel"},
          std::pair{"USRAPROB3", "Usuario 3er Nivel"}})
        Tabla->AgregoColumna(Columna(c, t));
    for (const ColumnaGrilla &c : LineasDePedido::ColumnasDelItem())
        Tabla2->AgregoColumna(c);
    for (const ColumnaGrilla &c :
         {Columna("MONEDA", "M"), Columna("PRECIO", "Precio", DatosGenerales.FormatoPreciosME),
          Columna("PRECIOML", "Precio ML", DatosGenerales.FormatoPrecios),
          Columna("IMPORTE", "Importe ML", DatosGenerales.FormatoImportes),
          Columna("SECTOR", "Sector"), Columna("COMPRADOR", "Comprador"),
          Columna("ESTADO", "Estado"), Columna("SUGERIDO", "Sugerido"),
          Columna("COMPRAR", "Comprar"),
          [] {
              // The order number gets a mask of four characters, a hyphen and eight more. The
              // lambda exists because the format has to be changed on a column already built, in
              // the middle of the list.
              ColumnaGrilla o = Columna("NROOCPRA", "Orden Compra");
              o.NumberFormat = QStringLiteral("&&&&-&&&&&&&&");
              return o;
          }(),
          Columna("FECENTREGA", "Entrega"), Columna("MOTIVOSUG", "Motivo Sugerir"),
          Columna("MOTIVOCOM", "Motivo Comprar")})
        Tabla2->AgregoColumna(c);
    RutinasGrilla::AyudaEnColumnas(*Tabla2, {QStringLiteral("DESADIC"), QStringLiteral("MOTIVOSUG"),
                                             QStringLiteral("MOTIVOCOM")});

    // The combo is filled from the array, so its index can be used directly as the filter index in
    // Consulto.
    auto *condicion = m_filtros->Control<ComboMultiColumna>(QStringLiteral("COMCondicion"));
    for (const char *c : kCondicionesPlanilla)
        condicion->AddItem(QString::fromLatin1(c));
    condicion->setCurrentIndex(0);

    // The join with REQITEMS would repeat a supplier's quotation once per item; DISTINCT folds
    // those rows into one as long as the selected columns agree. REQITEMS is joined because the
    // department and sector conditions test its columns. The WHERE that ties the three tables
    // together is supplied by Consulto.
    m_estadoC = DosPaneles::Estado(
        Tabla,
        QStringLiteral(
            "SELECT DISTINCT REQPROV.PROVEEDOR,REQPROV.NROPCO,REQPROV.FECHAPCO,PROVEEDO.RAZONSOC,"
            "REQPROV.PLANILLA,REQPROV.FECPLANILLA,REQPROV.FECAPROB1,REQPROV.FECAPROB2,"
            "REQPROV.FECAPROB3,REQPROV.REQAPROB2,REQPROV.REQAPROB3,REQPROV.USRAPROB1,"
            "REQPROV.USRAPROB2,REQPROV.USRAPROB3 FROM REQPROV,PROVEEDO,REQITEMS"),
        QStringLiteral(" ORDER BY REQPROV.PLANILLA,REQPROV.PROVEEDOR,REQPROV.NROPCO"),
        QStringLiteral("Planilla Compras Cabeza"));
    // IMPORTE is not a stored column but is worked out by the query: a PRECIOML of 12.5 and a
    // CANTIDAD of 40 give 500.
    m_estadoI = DosPaneles::Estado(
        Tabla2,
        QStringLiteral(
            "SELECT REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM,REQPROV.CONDCOMPRA,"
            "REQPROV.BULTOS,REQPROV.CANTIDAD,REQPROV.PRESENT,REQPROV.MONEDA,REQPROV.PRECIO,"
            "REQPROV.PRECIOML,(REQPROV.PRECIOML * REQPROV.CANTIDAD) AS IMPORTE,REQPROV.ESTADO,"
            "REQPROV.COMPRAR,REQPROV.NROOCPRA,REQPROV.SUGERIDO,REQPROV.FECENTREGA,REQPROV."
            "MOTIVOSUG,"
            "REQPROV.MOTIVOCOM,REQITEMS.ARTICULO,REQITEMS.DESADIC,REQITEMS.SECTOR,REQITEMS.FECVENC,"
            "REQITEMS.COMPRADOR,ARTICULO.DESCRIP FROM REQPROV, REQITEMS, ARTICULO "),
        QStringLiteral(" ORDER BY REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM"),
        QStringLiteral("Planilla Compras Items"));

    DosPaneles::Conecto(
        *this, m_estadoC, m_estadoI, [this] { muestroLineas(); }, [this] { menuPlanillas(); });
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMAprobarCotizaciones::Consulto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(CMDAceptar2, &QPushButton::clicked, this, &FRMAprobarCotizaciones::Acepto);
    connect(CMDCancelar2, &QPushButton::clicked, this, &FRMAprobarCotizaciones::Cancelo);
    // The default way to obtain a reason is the dialog above. As a public member it can be
    // replaced after construction, and Acepto uses whatever it holds at that moment.
    PidoMotivo = [this] { return pidoMotivoPlanilla(this); };
    DosPaneles::Inicializo(*this, m_estadoC, m_estadoI);
}

FRMAprobarCotizaciones::~FRMAprobarCotizaciones() = default;

QString FRMAprobarCotizaciones::valor(const char *campo) const
{
    return LineasDePedido::Valor(*Tabla, campo);
}

// Invalid dates end the query before anything is touched, so the grids keep their former content.
// The user's selection and grid filter are dropped next, so that they do not carry over to the new
// result.
void FRMAprobarCotizaciones::Consulto()
{
    if (!LineasDePedido::FechasValidas(*m_filtros, windowTitle()))
        return;
    RutinasGrilla::LimpioSeleccionGrilla(*Tabla, m_estadoC.orden);
    RutinasGrilla::LimpioFiltroGrilla(*Tabla, m_estadoC.filtro, m_estadoC.valoresFiltro);
    // The fixed text ends in AND, so the department condition appended to it must be a complete
    // expression. Its two question marks are the date limits.
    QString where =
        QStringLiteral(
            " WHERE REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND REQITEMS.NUMERO=REQPROV.NUMERO"
            " AND REQITEMS.ITEM=REQPROV.ITEM AND REQPROV.PROVEEDOR=PROVEEDO.NUMERO"
            " AND REQPROV.FECPLANILLA>=? AND REQPROV.FECPLANILLA<=? AND ") +
        RutinasDorsel::ArmoCondicionDepartamentos(usuarioAprobador(),
                                                  QStringLiteral("REQITEMS.DEPARTAMENTO"), {});
    // In this installation the user is also limited by sector, on top of the departments.
    if (DatosGenerales.NMOD == QLatin1String("GISP"))
        where += QStringLiteral(" AND ") +
                 RutinasDorsel::ArmoCondicionSectores(usuarioAprobador(),
                                                      QStringLiteral("REQITEMS.SECTOR"), {});
    const int condicion =
        m_filtros->Control<ComboMultiColumna>(QStringLiteral("COMCondicion"))->currentIndex();
    where += QString::fromLatin1(kFiltrosPlanilla[std::max(condicion, 0)]);
    m_estadoC.where = where;
    // The values are bound by position: the start date first, then the end date, as in the text
    // above.
    m_estadoC.valoresWhere = {m_filtros->Valor(QStringLiteral("TXTDesde")).toDate(),
                              m_filtros->Valor(QStringLiteral("TXTHasta")).toDate()};
    RutinasGrilla::AbroGrilla(*this, m_estadoC);
    Tabla->Vista()->setFocus();
    muestroLineas();
}

// The lines are found by supplier and quotation number, not by sheet number. Both come from the
// current row of the upper grid, so this has to run again whenever that row or its content
// changes.
void FRMAprobarCotizaciones::muestroLineas()
{
    LineasDePedido::AbroLineas(*this, m_estadoI, valor("PROVEEDOR"), valor("NROPCO"), 14);
}

// The sheet number, three approving users and two requirement flags are handed over in the order
// of Fila's fields. Closing the menu without a choice gives an empty code and nothing happens.
void FRMAprobarCotizaciones::menuPlanillas()
{
    const AprobacionPlanillas::Fila fila{valor("PLANILLA"),  valor("USRAPROB1"),
                                         valor("USRAPROB2"), valor("USRAPROB3"),
                                         valor("REQAPROB2"), valor("REQAPROB3")};
    const QString opcion = MenuABM::MuestroOpciones(
        QCursor::pos(), AprobacionPlanillas::Menu(fila, usuarioAprobador()));
    if (!opcion.isEmpty())
        Procesar(opcion);
}

// Without a current sheet every code is ignored. "C" runs at once and stays in the query panel,
// "N" opens the comparison just to look, and any other code must be one AccionDe knows.
void FRMAprobarCotizaciones::Procesar(const QString &codigo)
{
    const QString planilla = valor("PLANILLA");
    if (planilla.isEmpty())
        return;
    m_modo = codigo;
    if (codigo == QLatin1String("C")) {
        // Withdrawing a suggestion needs neither the comparison nor a reason, hence the null
        // pointer and the empty callback. The upper grid is refreshed because its approval columns
        // may have changed.
        AprobacionPlanillas::Ejecuto(AprobacionPlanillas::Accion::DesSugerir, planilla, nullptr,
                                     {});
        RutinasGrilla::RefrescoGrilla(m_estadoC);
        Tabla->Vista()->setFocus();
        return;
    }
    if (codigo != QLatin1String("N") && !AprobacionPlanillas::AccionDe(codigo))
        return;
    // The comparison is loaded before the panel is switched. When it cannot be filled, Cancelo
    // restores the query state and the entry panel is not shown.
    if (!m_comparacion.LlenoGrilla(planilla, codigo)) {
        Cancelo();
        return;
    }
    // The grid receives the address of this window's own comparison, so what is edited there is
    // what Acepto checks and executes.
    TBLElementos->Muestro(&m_comparacion);
    MuestroEntrada();
    CMDAceptar2->setEnabled(codigo != QLatin1String("N"));
    CMDCancelar2->setEnabled(true);
    TBLElementos->setFocus();
}

// The action comes from the code kept by Procesar, and the sheet from the comparison itself, not
// from the current row of the grid. A failed check leaves the panel open with its data, so the
// user can correct it.
void FRMAprobarCotizaciones::Acepto()
{
    const auto accion = AprobacionPlanillas::AccionDe(m_modo);
    if (!accion)
        return;
    if (!m_comparacion.Controlar()) {
        TBLElementos->setFocus();
        return;
    }
    AprobacionPlanillas::Ejecuto(*accion, m_comparacion.Planilla(), &m_comparacion, PidoMotivo);
    Cancelo();
}

// Serves the cancel button, the end of Acepto and a failed load in Procesar, so it must also work
// when the entry panel was never shown. The comparison is detached from the grid before the query
// panel returns.
void FRMAprobarCotizaciones::Cancelo()
{
    CMDAceptar2->setEnabled(false);
    CMDCancelar2->setEnabled(false);
    TBLElementos->Muestro(nullptr);
    VuelvoAConsulta();
    muestroLineas();
    Tabla->Vista()->setFocus();
}

// Keys that the search routine uses on either grid are swallowed by returning true; other events
// go on to normal handling.
bool FRMAprobarCotizaciones::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress)
        for (BrowseGrid *g : {Tabla, Tabla2})
            if (objeto == g->Vista() &&
                RutinasGenerales::TeclaDeBusqueda(*static_cast<QKeyEvent *>(evento), *g))
                return true;
    return QWidget::eventFilter(objeto, evento);
}

// The grids, the comparison and the condition combo deal with Enter themselves; from any other
// control it moves to the next one.
EfectoEnter FRMAprobarCotizaciones::AlEnter(QWidget *control)
{
    if (control == Tabla->Vista() || control == Tabla2->Vista() || control == TBLElementos ||
        control == m_filtros->Control(QStringLiteral("COMCondicion")))
        return EfectoEnter::DelControl;
    return EfectoEnter::Siguiente;
}
