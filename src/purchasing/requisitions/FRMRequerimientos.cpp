/*
 * Runs the requisitions window, which has a browse side with headers above their items and an
 * entry side with one requisition. Consulto() lists the headers, and the current header row
 * decides which items are shown. Menus, keys and double clicks on the browse side end in
 * Procesar(), which opens the entry, deletes, prints or runs an approval action by its code. The
 * entry works on m_sesion, whose item array the entry grid displays directly. A new requisition
 * must have its header accepted, which takes its number, before items can be entered and Grabo()
 * can store it.
 */
#include "FRMRequerimientos.h"

#include "Auditoria.h"
#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "ClsReqitems.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "DosPaneles.h"
#include "EditFecha.h"
#include "FRMArtREQCarga.h"
#include "FRMComentario.h"
#include "GrillaArreglo.h"
#include "ImpresionRequerimiento.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "ModificacionesTextos.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Requerimientos;

namespace {

// The position in this list is also the index into kFiltrosCondicion, so both lists must keep the
// same order and length.
const char *const kCondiciones[] = {"Todos", "Aprobados 1er Nivel", "Aprobados 2do Nivel",
                                    "No Aprobados 1er Nivel", "No Aprobados 2do Nivel"};
// Each text is appended to a WHERE that already has conditions, hence the leading AND. A
// requisition that needs no second approval (REQAPROB2='N') comes out under index 2 even with
// USRAPROB2 null; if USRAPROB1 is set, it also comes out under index 1.
const char *const kFiltrosCondicion[] = {"", " AND USRAPROB1 IS NOT NULL AND USRAPROB2 IS NULL",
                                         " AND (USRAPROB2 IS NOT NULL OR REQAPROB2='N')",
                                         " AND USRAPROB1 IS NULL",
                                         " AND (USRAPROB2 IS NULL AND REQAPROB2='S')"};

// Names are plain column-like identifiers; captions are read as UTF-8 because they carry accents,
// as in "C&ondición".
Campos::Campo campo(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                    bool alLado = false)
{
    return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                         .etiqueta = QString::fromUtf8(etiqueta),
                         .tipo = tipo,
                         .alLado = alLado};
}

// The number format of a column with the decimals the company keeps for it.
QString formato(int decimales)
{
    // With 2 decimals this gives "#,##0.00"; with 0 it gives "#,##0", without a trailing point.
    return QStringLiteral("#,##0") +
           (decimales > 0 ? QStringLiteral(".") + QString(decimales, u'0') : QString());
}

// The first eight characters of the profile, without padding, used to load the user's departments
// and to build the menus.
QString usuario()
{
    return PerfilUsuario.left(8).trimmed();
}

void informo(const QString &texto, QWidget *ventana)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, ventana->windowTitle());
}

// The preselected answer is No, so a hasty Enter does not confirm a deletion.
bool pregunto(const QString &texto, QWidget *ventana)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, ventana->windowTitle(),
                            Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace

FRMRequerimientos::FRMRequerimientos(QWidget *padre) : VentanaDosPaneles(padre)
{
    setObjectName(QStringLiteral("FRMRequerimientos"));
    setWindowTitle(kTitulo);
    QString leido;
    // This string of marks is read by position in barrada() and is also handed to the menus and to
    // the approval actions.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(leido, QStringLiteral("RQ"), PerfilUsuario);

    // The browse panel by its filters; the entry panel takes the header and the items.
    QVBoxLayout *entrada = ArmoPaneles(
        DosPaneles::ArmoConsulta({campo("COMCondicion", "C&ondición", Campos::Tipo::Combo),
                                  campo("TXTDesde", "&Desde", Campos::Tipo::Fecha, true),
                                  campo("TXTHasta", "&Hasta", Campos::Tipo::Fecha, true)},
                                 3, 2));
    PNLCabeza = new QWidget;
    PNLCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    Campos::Campo observaciones = campo("TXTObservaciones", "&Observaciones", Campos::Tipo::Propio);
    // The control is created here, so the rest of the class reads and writes it through
    // QPlainTextEdit and not through Valor() and setValor().
    observaciones.crear = [] { return new QPlainTextEdit; };
    // A text of several lines under its caption, which the window's own control does not take.
    observaciones.marco = QStringLiteral("Observaciones");
    Campos::Campo npi = campo("TXTNPI", "&Nota de Pedido Interna", Campos::Tipo::Texto);
    npi.largo = 20;
    m_cabeza = std::make_unique<Campos::Tabla>(
        PNLCabeza, std::vector<Campos::Campo>{
                       campo("COMSector", "&Departamento", Campos::Tipo::Combo),
                       campo("TXTFechaEmision", "&Fecha Emisión", Campos::Tipo::Fecha, true),
                       observaciones, npi});
    LBLNumero = new QLabel;
    LBLNumero->setObjectName(QStringLiteral("LBLNumero"));
    QFont negrita = LBLNumero->font();
    negrita.setBold(true);
    LBLNumero->setFont(negrita);
    CMDAceptar = new QPushButton(QStringLiteral("Ac&eptar"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    auto *cabeza = new QHBoxLayout(PNLCabeza);
    cabeza->addLayout(m_cabeza->Disposicion(), 1);
    cabeza->addWidget(new QLabel(QStringLiteral("Numero")));
    cabeza->addWidget(LBLNumero);
    cabeza->addWidget(CMDAceptar);
    PNLDatos = new QWidget;
    PNLDatos->setObjectName(QStringLiteral("PNLDatos"));
    TBLElementos = new GrillaArreglo;
    TBLElementos->setObjectName(QStringLiteral("TBLElementos"));
    // The same column holds a different datum by installation: the internal order note for ZAPU,
    // otherwise the heading is "Bien de Uso". EditoFila() makes the same distinction when it fills
    // kPropia1.
    const bool zapu = DatosGenerales.NMOD == QLatin1String("ZAPU");
    const char *const titulos[kColumnas] = {"Item",
                                            "Articulo",
                                            "Descripción",
                                            "Descripción Adicional",
                                            "Prs.",
                                            "Bultos",
                                            "Cantidad",
                                            "Vencimiento",
                                            "Proveedor",
                                            "Razón Social",
                                            "Sector",
                                            "Comprador",
                                            "Solicitante",
                                            "Imputación",
                                            "Centro de Costos",
                                            "Area de Negocio",
                                            zapu ? "NPI" : "Bien de Uso",
                                            "AFE"};
    // The loop stops after the own columns the installation has: with one of them "AFE" gets no
    // column, with two it does. The field name is the column number as text, so the headings must
    // follow the order of the k constants that index the item array.
    for (int c = 0; c < kPropia1 + ColumnasPropias(); ++c) {
        ColumnaGrilla columna{.DataField = QString::number(c),
                              .Caption = QString::fromUtf8(titulos[c]),
                              .Alignment =
                                  c == kBultos || c == kCantidad ? Qt::AlignRight : Qt::AlignLeft,
                              .Locked = true};
        // Packages and units as the company writes them; the texts wide enough to read.
        if (c == kBultos)
            columna.NumberFormat = formato(DatosGenerales.DecimalBultos);
        else if (c == kCantidad)
            columna.NumberFormat = formato(DatosGenerales.DecimalCantidades);
        else if (c == kDescripcion || c == kDesAdic || c == kRazonSocial)
            columna.Width = 2800;
        TBLElementos->AgregoColumna(columna);
    }
    // Nothing is typed into the cells; changes go through the dialog of EditoFila(), which keeps
    // the columns of a row consistent.
    TBLElementos->setSoloLectura(true);
    TBLElementos->setAyudaEnColumnas({kDesAdic});
    // The grid displays the session's own array and holds no second copy, so code that changes the
    // items calls refrescoEntrada() afterwards.
    TBLElementos->Enlazo(&m_sesion.items);
    auto *datos = new QVBoxLayout(PNLDatos);
    datos->addWidget(TBLElementos);
    entrada->addWidget(PNLCabeza);
    entrada->addWidget(PNLDatos, 1);

    // The headers over the user's departments; the items with their names and amounts.
    for (const auto &[c, t] :
         {std::pair{"DEPARTAMENTO", "Departamento"}, std::pair{"NUMERO", "Número"},
          std::pair{"FECEMISION", "Fecha Emisión"}, std::pair{"FECAPROB1", "Aprobación 1er Nivel"},
          std::pair{"USRAPROB1", "Usuario 1er Nivel"},
          std::pair{"REQAPROB2", "Requiere Aprob. 2do Nivel"},
          std::pair{"FECAPROB2", "Aprobación 2do Nivel"},
          std::pair{"USRAPROB2", "Usuario 2do Nivel"}, std::pair{"USRRECHAZO", "Usuario Rechazó"},
          std::pair{"FECRECHAZO", "Fecha Recházo"}, std::pair{"USUARIO", "Usuario Alta"},
          std::pair{"FECALTA", "Fecha Alta"}, std::pair{"OBSER", "Observaciones"},
          std::pair{"NPI", "Nota Pedido Interna"}})
        Tabla->AgregoColumna(
            {.DataField = QString::fromLatin1(c), .Caption = QString::fromUtf8(t)});
    RutinasGrilla::AyudaEnColumnas(*Tabla, {QStringLiteral("OBSER")});
    for (const auto &[c, t] :
         {std::pair{"ITEM", "Item"}, std::pair{"ARTICULO", "Artículo"},
          std::pair{"DESCRIP", "Descripción"}, std::pair{"DESADIC", "Descripción Adicional"},
          std::pair{"BULTOS", "Bultos"}, std::pair{"CANTIDAD", "Cantidad"},
          std::pair{"FECVENC", "Fecha Vencimiento"}, std::pair{"PROVEEDOR", "Proveedor"},
          std::pair{"RAZONSOC", "Razón Social"}, std::pair{"SECTOR", "Sector"},
          std::pair{"COMPRADOR", "Comprador"}, std::pair{"PRECIO", "Precio"},
          std::pair{"IMPORTE", "Importe"}, std::pair{"ESTADO", "Estado"},
          std::pair{"NOMSEC", "Nombre Sector"}, std::pair{"SOLICITANTE", "Solicitante"},
          std::pair{"USRRECHAZO", "Usuario Rechazó"}, std::pair{"FECRECHAZO", "Fecha Recházo"}}) {
        const QString campoItem = QString::fromLatin1(c);
        ColumnaGrilla columna{.DataField = campoItem, .Caption = QString::fromUtf8(t)};
        if (campoItem == QLatin1String("BULTOS"))
            columna.NumberFormat = formato(DatosGenerales.DecimalBultos);
        else if (campoItem == QLatin1String("CANTIDAD"))
            columna.NumberFormat = formato(DatosGenerales.DecimalCantidades);
        else if (campoItem == QLatin1String("PRECIO"))
            columna.NumberFormat = formato(DatosGenerales.DecimalPrecios);
        else if (campoItem == QLatin1String("IMPORTE"))
            columna.NumberFormat = formato(DatosGenerales.DecimalImporte);
        // The word stands under the price, just left of the amount column whose footer receives
        // the sum in muestroItemsConsulta().
        if (campoItem == QLatin1String("PRECIO"))
            columna.FooterText = QStringLiteral("Total");
        Tabla2->AgregoColumna(columna);
    }
    RutinasGrilla::AyudaEnColumnas(*Tabla2, {QStringLiteral("DESADIC")});

    auto *departamentos = m_cabeza->Control<ComboMultiColumna>(QStringLiteral("COMSector"));
    // This list does double duty: it offers the department of a new requisition, and Consulto()
    // takes from it the departments whose headers may be listed.
    RutinasDorsel::CargoComboDepartamentos(*departamentos, usuario());
    auto *condicion = m_filtros->Control<ComboMultiColumna>(QStringLiteral("COMCondicion"));
    // The items are added in array order, because Consulto() uses the chosen index to pick the
    // filter.
    for (const char *c : kCondiciones)
        condicion->AddItem(QString::fromLatin1(c));
    condicion->setCurrentIndex(0);
    m_filtros->setValor(QStringLiteral("TXTDesde"), DatosGenerales.PeriodoStock.IngresoDesde);
    m_filtros->setValor(QStringLiteral("TXTHasta"), DatosGenerales.PeriodoStock.IngresoHasta);
    // A bound of the list that is no date is told and takes the default date back.
    for (const auto &[nombre, defecto] :
         {std::pair{"TXTDesde", &DatosGenerales.PeriodoStock.IngresoDesde},
          std::pair{"TXTHasta", &DatosGenerales.PeriodoStock.IngresoHasta}})
        RutinasGenerales::PreparoFecha(
            *this, *m_filtros->Control<EditFecha>(QString::fromLatin1(nombre)), CMDCancelar,
            Dialogos::Icono::Informacion, [fecha = defecto] { return *fecha; },
            RutinasGenerales::AlInvalidar::VuelveAlDefecto);
    RutinasGenerales::PreparoFecha(*this,
                                   *m_cabeza->Control<EditFecha>(QStringLiteral("TXTFechaEmision")),
                                   CMDCancelar2, Dialogos::Icono::Exclamacion);

    // The SELECT and the ORDER BY are given apart so that the WHERE set at each query can go
    // between them.
    m_estadoC = DosPaneles::Estado(Tabla, QStringLiteral("SELECT * FROM REQCABEZA "),
                                   QStringLiteral(" ORDER BY DEPARTAMENTO,NUMERO"),
                                   QStringLiteral("REQUERIMIENTOS CABEZA"));
    // The supplier and sector names come from subselects, so an item without a match keeps its row
    // with a null name. The article is an inner join: an item whose article is not in ARTICULO
    // does not appear. Columns that exist in several tables carry the table name to avoid
    // ambiguity.
    m_estadoI = DosPaneles::Estado(
        Tabla2,
        QStringLiteral("SELECT REQITEMS.*, (REQITEMS.PRECIO * REQITEMS.CANTIDAD) AS IMPORTE, "
                       "ARTICULO.DESCRIP, ARTICULO.IMAGEN, (SELECT RAZONSOC FROM PROVEEDO WHERE "
                       "NUMERO = REQITEMS.PROVEEDOR) AS RAZONSOC, (SELECT ALFA01 FROM TABLAS "
                       "WHERE TABLAS.CLAVE = ") +
            ConexionGestionData->Concatenar(QStringLiteral("'SI751'"),
                                            QStringLiteral("REQITEMS.SECTOR")) +
            QStringLiteral(") AS NOMSEC FROM REQITEMS INNER JOIN ARTICULO ON REQITEMS.ARTICULO = "
                           "ARTICULO.NUMERO "),
        QStringLiteral(" ORDER BY REQITEMS.DEPARTAMENTO,REQITEMS.NUMERO,REQITEMS.ITEM"),
        QStringLiteral("REQUERIMIENTOS ITEMS"));

    DosPaneles::Conecto(
        *this, m_estadoC, m_estadoI, [this] { muestroItemsConsulta(); }, [this] { menuCabezas(); },
        [this] { menuItems(); });
    // The grid that was clicked is noted before Procesar() runs. "M" opens the requisition of the
    // current header from either grid.
    for (BrowseGrid *g : {Tabla, Tabla2})
        connect(g->Vista(), &QTableView::doubleClicked, this, [this, g] {
            m_itemsConFoco = g == Tabla2;
            Procesar(QStringLiteral("M"));
        });
    // Lets eventFilter() catch Enter, Insert and Delete before the entry table handles them
    // itself.
    TBLElementos->Vista()->installEventFilter(this);
    connect(TBLElementos, &GrillaArreglo::ClicDerecho, this, &FRMRequerimientos::menuEntrada);
    connect(TBLElementos->Vista(), &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { EditoFila(i.row()); });
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMRequerimientos::Consulto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMRequerimientos::AceptoCabecera);
    connect(CMDAceptar2, &QPushButton::clicked, this, &FRMRequerimientos::Grabo);
    connect(CMDCancelar2, &QPushButton::clicked, this, &FRMRequerimientos::Cancelo);
    // The comment dialog is kept as a callable member that imprimo() passes on to the printing
    // routine, which thereby needs no knowledge of this window.
    PidoComentario = [this] {
        FRMComentario comentario(this);
        comentario.exec();
    };
    // Widths are first fitted to the headings; the entry grid's configuration is loaded
    // afterwards, so that it has the last word.
    for (Grilla *g : std::initializer_list<Grilla *>{Tabla, Tabla2, TBLElementos})
        RutinasGrilla::AnchoParaTitulos(*g);
    DosPaneles::Inicializo(*this, m_estadoC, m_estadoI);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*TBLElementos,
                                                  QStringLiteral("REQUERIMIENTOS ITEMS ITEMS"));
}

// Defined here, where Campos::Tabla is a complete type, as the unique_ptr m_cabeza needs for
// deleting it.
FRMRequerimientos::~FRMRequerimientos() = default;

// Positions count from 1, so barrada(4) looks at index 3: "NNNS" bars it, "NNNN" does not. A
// string shorter than the position gives an empty piece and therefore counts as not barred.
bool FRMRequerimientos::barrada(int posicion) const
{
    return m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S");
}

// Gives an empty text when the list has no rows, no model or no current row. Callers use an empty
// DEPARTAMENTO as the sign that no requisition is selected.
QString FRMRequerimientos::valorCabeza(const char *campo) const
{
    if (Tabla->CantidadFilas() == 0 || Tabla->Modelo() == nullptr || Tabla->FilaActual() < 0)
        return {};
    return Tabla->Modelo()
        ->Valor(Tabla->FilaActual(), QString::fromLatin1(campo))
        .toString()
        .trimmed();
}

// The values are matched to the structure by position, so their order here must follow its
// declaration. It is a snapshot of the row as listed; the database may have moved on since, which
// is why the deletions check approval again.
MenusRequerimientos::Cabeza FRMRequerimientos::cabezaActual() const
{
    return {valorCabeza("DEPARTAMENTO"), valorCabeza("USRAPROB1"), valorCabeza("USRAPROB2"),
            valorCabeza("REQAPROB2"), valorCabeza("USRRECHAZO")};
}

// Opens the header list for the user's departments, the date range and the chosen condition, then
// shows the items of its current row.
void FRMRequerimientos::Consulto()
{
    // Sorting and filtering left on the grid by the user are dropped first; otherwise an old
    // filter would still narrow the new query.
    RutinasGrilla::LimpioSeleccionGrilla(*Tabla, m_estadoC.orden);
    RutinasGrilla::LimpioFiltroGrilla(*Tabla, m_estadoC.filtro, m_estadoC.valoresFiltro);
    // The departments are read from the combo of the entry panel, whatever is selected in it, so
    // the query stays within those loaded for this user.
    QStringList departamentos;
    const auto *combo = m_cabeza->Control<ComboMultiColumna>(QStringLiteral("COMSector"));
    for (int i = 0; i < combo->ListCount(); ++i)
        departamentos << combo->Columna(i, 0).trimmed();
    QVariantList valores;
    QString where = QStringLiteral(" WHERE ") +
                    RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("DEPARTAMENTO"),
                                                         departamentos, valores) +
                    QStringLiteral(" AND FECEMISION >= ? AND FECEMISION <= ?");
    // The dates are appended after the department values because the question marks are matched in
    // order: codes first, then the lower and the upper date.
    valores << m_filtros->Valor(QStringLiteral("TXTDesde")).toDate()
            << m_filtros->Valor(QStringLiteral("TXTHasta")).toDate();
    const int condicion =
        m_filtros->Control<ComboMultiColumna>(QStringLiteral("COMCondicion"))->currentIndex();
    where += QString::fromLatin1(kFiltrosCondicion[std::max(condicion, 0)]);
    m_estadoC.where = where;
    m_estadoC.valoresWhere = valores;
    RutinasGrilla::AbroGrilla(*this, m_estadoC);
    Tabla->Vista()->setFocus();
    muestroItemsConsulta();
}

// Called after anything that may change the current header or its items, to bring the lower grid
// and its total into line.
void FRMRequerimientos::muestroItemsConsulta()
{
    const QString departamento = valorCabeza("DEPARTAMENTO");
    if (departamento.isEmpty()) {
        // Without this the items of the previously shown requisition would stay below an empty
        // header list.
        Tabla2->Enlazo(nullptr);
        return;
    }
    m_estadoI.where = QStringLiteral(" WHERE REQITEMS.DEPARTAMENTO = ? AND REQITEMS.NUMERO = ?");
    m_estadoI.valoresWhere = {departamento, valorCabeza("NUMERO")};
    RutinasGrilla::AbroGrilla(*this, m_estadoI);
    // The total of the items not rejected, brought to the amount decimals as it runs.
    double total = 0;
    // Rounding each amount before adding keeps the total equal to the sum of the figures shown.
    // With 2 decimals, two amounts of 10.004 give 10.00 + 10.00 = 20.00, where the unrounded sum
    // 20.008 would show 20.01. Rounding the running total as well removes the residue of binary
    // fractions.
    if (const ModeloGrilla *m = Tabla2->Modelo())
        for (int f = 0; f < m->rowCount(); ++f)
            if (m->Valor(f, QStringLiteral("USRRECHAZO")).toString().trimmed().isEmpty())
                total = RutinasGenerales::RedondeoDecimales(
                    total + RutinasGenerales::RedondeoDecimales(
                                m->Valor(f, QStringLiteral("IMPORTE")).toDouble(),
                                DatosGenerales.DecimalImporte),
                    DatosGenerales.DecimalImporte);
    // 12 is the zero-based position of IMPORTE in the order in which the constructor adds the
    // columns; a column inserted before it moves this number. Without a model the footer shows the
    // total of zero.
    Tabla2->PongoPie(12, RutinasGenerales::TextoNumero(total));
}

// Carries the header fields into the session, the reverse of muestroRequerimiento(). Items need no
// copying because they are edited in the session's array. The observations keep their spaces and
// line breaks; the other texts are trimmed.
void FRMRequerimientos::mandoCampos()
{
    ClsReqcabeza &c = m_sesion.cabeza;
    c.setDepartamento(m_cabeza->Valor(QStringLiteral("COMSector")).toString().trimmed());
    c.setNUMERO(LBLNumero->text().trimmed());
    c.setFECEMISION(m_cabeza->Valor(QStringLiteral("TXTFechaEmision")).toDate());
    c.setOBSER(
        m_cabeza->Control<QPlainTextEdit>(QStringLiteral("TXTObservaciones"))->toPlainText());
    c.setNPI(m_cabeza->Valor(QStringLiteral("TXTNPI")).toString().trimmed());
}

// Empties the session and the entry fields but leaves the chosen department, so the next
// requisition starts with the same one. The emission date goes back to today.
void FRMRequerimientos::limpio()
{
    m_sesion.Limpio();
    m_cabeza->Control<QPlainTextEdit>(QStringLiteral("TXTObservaciones"))->clear();
    m_cabeza->setValor(QStringLiteral("TXTNPI"), QString());
    m_cabeza->setValor(QStringLiteral("TXTFechaEmision"), QDate::currentDate());
    // An empty number label is what Cancelo() takes as "no number taken yet", so it has to be
    // cleared together with the session.
    LBLNumero->clear();
    refrescoEntrada();
}

void FRMRequerimientos::refrescoEntrada()
{
    TBLElementos->Refresco();
}

// Fills the entry from a header that has already been read into the session; the items are brought
// in by MuestroItems() and must be there before the grid is refreshed.
void FRMRequerimientos::muestroRequerimiento()
{
    const ClsReqcabeza &c = m_sesion.cabeza;
    m_cabeza->setValor(QStringLiteral("COMSector"), c.Departamento().trimmed());
    LBLNumero->setText(c.NUMERO().trimmed());
    m_cabeza->Control<QPlainTextEdit>(QStringLiteral("TXTObservaciones"))->setPlainText(c.OBSER());
    m_cabeza->setValor(QStringLiteral("TXTNPI"), c.NPI().trimmed());
    m_cabeza->setValor(QStringLiteral("TXTFechaEmision"), c.FECEMISION());
    m_sesion.MuestroItems();
    refrescoEntrada();
}

// Sets which half of the entry is open. A new requisition starts with the header open and the
// items and the save button closed; AceptoCabecera() reverses that. For an existing one it is the
// other way round, and Procesar() then adjusts the panels for its own case.
void FRMRequerimientos::muestroEntrada(bool nuevo)
{
    MuestroEntrada();
    CMDAceptar2->setEnabled(!nuevo);
    CMDCancelar2->setEnabled(true);
    PNLCabeza->setEnabled(nuevo);
    m_cabeza->Control(QStringLiteral("COMSector"))->setEnabled(nuevo);
    PNLDatos->setEnabled(!nuevo);
    // The emission date of a user barred from changing it stays as it is.
    m_cabeza->Control(QStringLiteral("TXTFechaEmision"))->setEnabled(!barrada(4));
}

// The items are queried again because the entry may have stored or deleted some of them while the
// list was hidden.
void FRMRequerimientos::vuelvoAlBrowse()
{
    VuelvoAConsulta();
    muestroItemsConsulta();
}

// Single entry point for the codes of menus, keys and double clicks. m_modo keeps the code, since
// saving, cancelling and printing later depend on it; m_itemsConFoco must be set before the call,
// because "E" means the items or the whole requisition according to it.
void FRMRequerimientos::Procesar(const QString &codigo)
{
    m_modo = codigo;
    m_sesion.itemsCambiados = false;
    const MenusRequerimientos::Cabeza fila = cabezaActual();
    // Every code except "N" works on the current header row, so without one there is nothing to
    // do.
    if (codigo != QLatin1String("N") && fila.departamento.isEmpty())
        return;
    // Codes that stand for an approval action skip this check; ejecuto() passes the user's marks
    // along to the action itself.
    if (const int bloqueo = MenusRequerimientos::Bloqueo(codigo);
        bloqueo > 0 && !MenusRequerimientos::AccionDe(codigo) &&
        RutinasGenerales::VerificoInhabilitacion(bloqueo, m_bloqueos))
        return;
    if (codigo == QLatin1String("N")) {
        limpio();
        muestroEntrada(true);
        m_cabeza->Control(QStringLiteral("COMSector"))->setFocus();
    } else if (codigo == QLatin1String("E")) {
        if (m_itemsConFoco)
            eliminoItemsConsulta();
        else
            eliminoRequerimiento();
    } else if (codigo == QLatin1String("M")) {
        // The header is read afresh from the database and not taken from the list, which may be
        // out of date. If the read fails the browse side stays in view.
        if (!m_sesion.cabeza.Leer(fila.departamento, valorCabeza("NUMERO"), true))
            return;
        muestroEntrada(false);
        PNLCabeza->setEnabled(true);
        // Department and number identify the stored requisition, so the department stays locked
        // while the rest of the header can be edited.
        m_cabeza->Control(QStringLiteral("COMSector"))->setEnabled(false);
        PNLDatos->setEnabled(true);
        // Accepting the header serves to take a number, which an existing requisition already has.
        CMDAceptar->setEnabled(false);
        muestroRequerimiento();
        m_cabeza->Control(QStringLiteral("TXTObservaciones"))->setFocus();
    } else if (codigo == QLatin1String("C")) {
        if (!m_sesion.cabeza.Leer(fila.departamento, valorCabeza("NUMERO"), true))
            return;
        // Printing works from the session, so the requisition is loaded and shown in the entry
        // with both panels closed, then the window returns to the list.
        muestroEntrada(false);
        PNLCabeza->setEnabled(false);
        PNLDatos->setEnabled(false);
        muestroRequerimiento();
        {
            const Sistema::RelojDeArena reloj;
            imprimo();
        }
        vuelvoAlBrowse();
    } else if (codigo == QLatin1String("14")) {
        RutinasGenerales::AbroImagenesAdjuntos(
            MenusRequerimientos::ClaveAdjuntos(fila.departamento, valorCabeza("NUMERO")));
    } else if (MenusRequerimientos::AccionDe(codigo)) {
        // The code is known to have an action here, which is what lets ejecuto() dereference
        // AccionDe() without a test.
        ejecuto(codigo);
    } else {
        Tabla->Vista()->setFocus();
    }
}

// Runs an approval action on the current header, handing over the numbers of the items selected in
// the lower grid; the list is empty when none is selected.
void FRMRequerimientos::ejecuto(const QString &codigo)
{
    QStringList items;
    if (const ModeloGrilla *m = Tabla2->Modelo())
        for (int f : Tabla2->FilasSeleccionadas())
            items << m->Valor(f, QStringLiteral("ITEM")).toString().trimmed();
    // The action checks again, inside its transaction, that the requisition is still as the
    // menu saw it.
    AprobacionRequerimientos::Ejecuto(*MenusRequerimientos::AccionDe(codigo),
                                      valorCabeza("DEPARTAMENTO"), valorCabeza("NUMERO"),
                                      m_bloqueos, items);
    // The list is refreshed whatever the outcome, so a row changed by another workstation is shown
    // as it is now.
    RutinasGrilla::RefrescoGrilla(m_estadoC);
    muestroItemsConsulta();
    Tabla->Vista()->setFocus();
}

// Deletes the selected items as one unit. Approval is tested twice: on the listed row, to refuse
// at once, and inside the transaction through SinAprobar(), because the requisition may have been
// approved while the question was on screen.
void FRMRequerimientos::eliminoItemsConsulta()
{
    const MenusRequerimientos::Cabeza fila = cabezaActual();
    if (!fila.usrAprob1.isEmpty() || !fila.usrAprob2.isEmpty()) {
        informo(QStringLiteral("No se puede eliminar un Item de un Requerimiento Aprobado."), this);
        return;
    }
    const ModeloGrilla *m = Tabla2->Modelo();
    if (m == nullptr || !pregunto(QStringLiteral("Está seguro que desea eliminar el(los) item(s) "
                                                 "seleccionado(s) ?"),
                                  this))
        return;
    const QString numero = valorCabeza("NUMERO");
    Transaccion transaccion(*ConexionGestion);
    // A transaction that did not start and an approved requisition both leave bien false, so the
    // loop ends before its first deletion; aprobado tells the two apart for the message below.
    bool bien = transaccion.Iniciada();
    const bool aprobado = bien && !SinAprobar(fila.departamento, numero);
    bien = bien && !aprobado;
    for (int f : Tabla2->FilasSeleccionadas()) {
        if (!bien)
            break;
        const QString item = m->Valor(f, QStringLiteral("ITEM")).toString().trimmed();
        ClsReqitems registro;
        registro.setConexionActiva(*ConexionGestion);
        // The supplier assignments of the item go first and the item second; if the first deletion
        // fails, the && keeps the second from running.
        bien =
            RutinasBaseDatos::EjecutoSentencia(
                ConexionGestion->DeleteFrom +
                    QStringLiteral(" REQPROV WHERE DEPARTAMENTO = ? AND NUMERO = ? AND ITEM = ?"),
                {fila.departamento, numero, item}, *ConexionGestion,
                QStringLiteral("Eliminación Asignacion")) &&
            registro.Eliminar(fila.departamento, numero, item);
        // The audit entry is written per item, under department, number and item joined into one
        // key.
        if (bien)
            RutinasSarvel::GraboAuditoria(QStringLiteral("RQ"), QStringLiteral("E"),
                                          fila.departamento + numero + item, {},
                                          QStringLiteral("REQITEMS"));
    }
    // All or nothing: if the second of three items fails, the first one, already deleted, comes
    // back with the rollback.
    if (bien)
        transaccion.commit();
    else
        transaccion.rollback();
    // Approved meanwhile: the list shows it as it is now.
    if (aprobado) {
        informo(QStringLiteral("No se puede eliminar un Item de un Requerimiento Aprobado."), this);
        RutinasGrilla::RefrescoGrilla(m_estadoC);
    }
    muestroItemsConsulta();
    Tabla2->Vista()->setFocus();
}

// Deletes the whole requisition, with the same double approval test as for single items.
void FRMRequerimientos::eliminoRequerimiento()
{
    const MenusRequerimientos::Cabeza fila = cabezaActual();
    if (!fila.usrAprob1.isEmpty() || !fila.usrAprob2.isEmpty()) {
        informo(QStringLiteral("No se puede eliminar un Requerimiento Aprobado."), this);
        return;
    }
    const QString numero = valorCabeza("NUMERO");
    ClsReqcabeza cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    // A header that can no longer be read ends the deletion before the user is asked anything.
    if (!cabeza.Leer(fila.departamento, numero, true))
        return;
    if (!pregunto(QStringLiteral("Desea eliminar Todo el Requerimiento ") + numero +
                      QStringLiteral("\ndel Departamento ") + fila.departamento +
                      QStringLiteral("?"),
                  this))
        return;
    // Started after the answer, so that no transaction stays open while the question waits for the
    // user.
    Transaccion transaccion(*ConexionGestion);
    const bool iniciada = transaccion.Iniciada();
    const bool aprobado = iniciada && !SinAprobar(fila.departamento, numero);
    if (iniciada && !aprobado && EliminoRequerimiento(fila.departamento, numero)) {
        RutinasSarvel::GraboAuditoria(QStringLiteral("RQ"), QStringLiteral("E"),
                                      fila.departamento + numero, {}, QStringLiteral("REQCABEZA"));
        transaccion.commit();
    } else {
        transaccion.rollback();
    }
    // Told after the rollback, so the message does not hold the transaction open either.
    if (aprobado)
        informo(QStringLiteral("No se puede eliminar un Requerimiento Aprobado."), this);
    RutinasGrilla::RefrescoGrilla(m_estadoC);
    muestroItemsConsulta();
    Tabla->Vista()->setFocus();
}

void FRMRequerimientos::menuCabezas()
{
    const QString opcion = MenuABM::MuestroOpciones(
        QCursor::pos(), MenusRequerimientos::MenuCabeza(cabezaActual(), usuario(), m_bloqueos));
    if (!opcion.isEmpty()) {
        // The option belongs to the header menu, so "E" must delete the requisition even if the
        // items had the focus before.
        m_itemsConFoco = false;
        Procesar(opcion);
    }
}

void FRMRequerimientos::menuItems()
{
    const ModeloGrilla *m = Tabla2->Modelo();
    const int f = Tabla2->FilaActual();
    // Stays empty when no item row is current; the menu is still built from the header, with an
    // empty item.
    MenusRequerimientos::Item item;
    QString imagen, articulo;
    if (m != nullptr && f >= 0 && f < m->rowCount()) {
        item = {m->Valor(f, QStringLiteral("ITEM")).toString().trimmed(),
                m->Valor(f, QStringLiteral("USRRECHAZO")).toString().trimmed()};
        imagen = m->Valor(f, QStringLiteral("IMAGEN")).toString();
        articulo = m->Valor(f, QStringLiteral("ARTICULO")).toString();
    }
    const QString respuesta = MenuABM::MuestroOpciones(
        QCursor::pos(), MenusRequerimientos::MenuItems(cabezaActual(), item, usuario()));
    // Opens the attachments of the article and ends here: this answer is not one of the codes for
    // Procesar().
    if (respuesta == QLatin1String("I")) {
        RutinasGenerales::AbroImagenesAdjuntos(
            MenusRequerimientos::ClaveAdjuntosItem(imagen, articulo));
        return;
    }
    if (!respuesta.isEmpty()) {
        // Set before Procesar() so that a deletion asked for in this menu applies to the items.
        m_itemsConFoco = true;
        Procesar(MenusRequerimientos::CodigoDeItems(respuesta));
    }
}

// An empty row offers "Nuevo", a filled one "Eliminar" and "Modificar". The answers compared below
// are the first letters of those captions. "Nuevo" adds after the last used row, not necessarily
// on the row clicked.
void FRMRequerimientos::menuEntrada()
{
    const int fila = TBLElementos->FilaActual();
    const bool conItem = fila >= 0 && fila < kFilas && !m_sesion.items.Vacia(fila);
    const QString respuesta = MenuABM::MuestroOpciones(
        QCursor::pos(), {{.titulo = QStringLiteral("Nuevo"), .visible = !conItem},
                         {.titulo = QStringLiteral("Eliminar"), .visible = conItem},
                         {.titulo = QStringLiteral("Modificar"), .visible = conItem},
                         {.titulo = QStringLiteral("Copiar"), .visible = false},
                         {.titulo = QStringLiteral("Imagenes o Adjuntos"), .visible = false}});
    if (respuesta == QLatin1String("N"))
        AgregoItem();
    else if (respuesta == QLatin1String("E"))
        EliminoFila(fila);
    else if (respuesta == QLatin1String("M"))
        EditoFila(fila);
}

// Closes the header and opens the items. For a new requisition this is the moment its number is
// taken.
void FRMRequerimientos::AceptoCabecera()
{
    const QString departamento = m_cabeza->Valor(QStringLiteral("COMSector")).toString().trimmed();
    if (departamento.isEmpty()) {
        informo(QStringLiteral("Departamento Inexistente"), this);
        m_cabeza->Control(QStringLiteral("COMSector"))->setFocus();
        return;
    }
    if (m_modo == QLatin1String("N")) {
        Sistema::RelojDeArena reloj;
        // The session must hold the header before it takes the number. If no number is obtained,
        // the header stays open so the user can try again.
        mandoCampos();
        if (!m_sesion.TomoNumero(departamento)) {
            CMDAceptar->setFocus();
            return;
        }
        LBLNumero->setText(m_sesion.cabeza.NUMERO());
    }
    // From here on the number belongs to the chosen department, so the header is closed to
    // changes.
    PNLCabeza->setEnabled(false);
    PNLDatos->setEnabled(true);
    CMDAceptar2->setEnabled(true);
    TBLElementos->Vista()->setFocus();
}

// Stores the session, prints it and then either starts another new requisition or returns to the
// list. On failure the entry is opened again with what was typed.
void FRMRequerimientos::Grabo()
{
    const bool nuevo = m_modo == QLatin1String("N");
    GrabacionRegistro::Resultado r;
    {
        Sistema::RelojDeArena reloj;
        // Items and buttons are disabled while saving, so a second click cannot start another save
        // or cancel this one.
        PNLDatos->setEnabled(false);
        CMDAceptar2->setEnabled(false);
        CMDCancelar2->setEnabled(false);
        // The header of a new requisition went into the session in AceptoCabecera() and has been
        // closed since; that of an existing one was open until now and must be copied.
        if (!nuevo)
            mandoCampos();
        r = m_sesion.Grabo(nuevo);
    }
    if (!r) {
        // The entry stays as typed; after another workstation's change the user may have asked
        // to see the requisition as it is now.
        if (r.releer() && m_sesion.cabeza.Leer())
            muestroRequerimiento();
        PNLDatos->setEnabled(true);
        CMDAceptar2->setEnabled(true);
        CMDCancelar2->setEnabled(true);
        return;
    }
    // Printed before the entry is cleared, because limpio() empties the session the printing
    // reads.
    imprimo();
    if (nuevo) {
        limpio();
        PNLCabeza->setEnabled(true);
        PNLDatos->setEnabled(false);
        CMDAceptar2->setEnabled(false);
        CMDCancelar2->setEnabled(true);
        m_cabeza->Control(QStringLiteral("COMSector"))->setFocus();
    } else {
        vuelvoAlBrowse();
    }
}

void FRMRequerimientos::imprimo()
{
    Requerimientos::ImprimoRequerimiento(m_sesion, m_modo, PidoComentario);
}

// Returns to the list at once for an existing requisition or for a new one without a number. A new
// one that has its number is undone first, and the entry then stays open for another.
void FRMRequerimientos::Cancelo()
{
    if (m_modo != QLatin1String("N") || LBLNumero->text().trimmed().isEmpty()) {
        vuelvoAlBrowse();
        return;
    }
    CMDAceptar2->setEnabled(false);
    CMDCancelar2->setEnabled(false);
    PNLDatos->setEnabled(false);
    // Has to come before limpio(), which empties the session that tells which requisition to undo.
    m_sesion.EliminoNuevo();
    limpio();
    PNLCabeza->setEnabled(true);
    CMDCancelar2->setEnabled(true);
    m_cabeza->Control(QStringLiteral("COMSector"))->setFocus();
}

// Edits the item of a row, or enters a new one on an empty row. The row is copied into an
// ItemCompra, the dialog changes that copy, and the copy is written back on acceptance, so a
// cancelled dialog leaves the row as it was.
void FRMRequerimientos::EditoFila(int fila)
{
    if (fila < 0 || fila >= kFilas)
        return;
    const ArregloLineas &l = m_sesion.items;
    const bool conItem = !l.Vacia(fila);
    // An approved requisition takes no new items; its existing ones still open, with the dialog
    // told through restringido.
    if (!conItem && m_sesion.Aprobado())
        return;
    ItemCompra item;
    item.departamento = m_cabeza->Valor(QStringLiteral("COMSector")).toString().trimmed();
    item.emision = m_cabeza->Valor(QStringLiteral("TXTFechaEmision")).toDate();
    item.restringido = m_sesion.Aprobado();
    if (conItem) {
        item.articulo = l(fila, kArticulo);
        item.descripcion = l(fila, kDescripcion);
        item.desAdic = l(fila, kDesAdic);
        item.presentacion = l(fila, kPresentacion);
        // The array holds texts, so amounts and dates are converted for the dialog here and turned
        // back into text below.
        item.bultos = RutinasGenerales::ConviertoNumero(l(fila, kBultos));
        item.cantidad = RutinasGenerales::ConviertoNumero(l(fila, kCantidad));
        item.vencimiento =
            RutinasGenerales::ConviertoFecha(l(fila, kVencimiento), QStringLiteral("D"));
        item.proveedor = l(fila, kProveedor);
        item.razonSocial = l(fila, kRazonSocial);
        item.sector = l(fila, kSector);
        item.comprador = l(fila, kComprador);
        item.solicitante = l(fila, kSolicitante);
        item.imputacion = l(fila, kImputacion);
        item.ccostos = l(fila, kCCostos);
        item.anegocio = l(fila, kANegocio);
    }
    const QString nmod = DatosGenerales.NMOD;
    if (nmod == QLatin1String("GISP") && conItem) {
        item.bienUso = l(fila, kPropia1);
        item.afe = l(fila, kPropia2);
    } else if (nmod == QLatin1String("ZAPU")) {
        // A new item takes the internal order note of the row above it.
        item.npi = conItem ? l(fila, kPropia1) : fila > 0 ? l(fila - 1, kPropia1) : QString();
    }
    // Installation SULD: the row's extra description lines travel with the item through the
    // dialog, which may take the article's own instead.
    const TextosItem textos = m_sesion.TextosDeFila(fila);
    // Cleared first so that lines left from an earlier item do not reach the dialog along with
    // this row's.
    LineasTexto = {};
    std::copy(textos.begin(), textos.end(), LineasTexto.begin());
    FRMArtREQCarga dialogo(item, this);
    if (dialogo.exec() != QDialog::Accepted) {
        TBLElementos->Vista()->setFocus();
        return;
    }
    // Tested on the article the dialog returned and before anything is written; a refusal
    // therefore leaves the row and the itemsCambiados mark untouched.
    if (nmod == QLatin1String("GISP") && !m_sesion.InventarioCompatible(fila, item.articulo)) {
        Dialogos::MsgBox(QStringLiteral("No se pueden incluir en un requerimiento articulos de "
                                        "inventario con no inventario."),
                         Dialogos::Icono::Informacion, kTitulo);
        TBLElementos->Vista()->setFocus();
        return;
    }
    m_sesion.itemsCambiados = true;
    ArregloLineas &e = m_sesion.items;
    // The item number follows from the row, so editing a row again gives it the same number.
    e(fila, kItem) = ItemDeFila(fila);
    e(fila, kArticulo) = item.articulo.trimmed();
    e(fila, kDescripcion) = item.descripcion.trimmed();
    e(fila, kDesAdic) = item.desAdic.trimmed();
    e(fila, kPresentacion) = item.presentacion.trimmed();
    e(fila, kBultos) = RutinasGenerales::TextoNumero(item.bultos);
    e(fila, kCantidad) = RutinasGenerales::TextoNumero(item.cantidad);
    // An invalid date is stored as an empty text.
    e(fila, kVencimiento) = item.vencimiento.isValid()
                                ? item.vencimiento.toString(QStringLiteral("dd/MM/yyyy"))
                                : QString();
    e(fila, kProveedor) = item.proveedor.trimmed();
    e(fila, kRazonSocial) = item.razonSocial.trimmed();
    e(fila, kSector) = item.sector.trimmed();
    e(fila, kComprador) = item.comprador.trimmed();
    e(fila, kSolicitante) = item.solicitante.trimmed();
    e(fila, kImputacion) = item.imputacion.trimmed();
    e(fila, kCCostos) = item.ccostos.trimmed();
    e(fila, kANegocio) = item.anegocio.trimmed();
    if (nmod == QLatin1String("GISP")) {
        e(fila, kPropia1) = item.bienUso.trimmed();
        e(fila, kPropia2) = item.afe.trimmed();
    } else if (nmod == QLatin1String("ZAPU")) {
        e(fila, kPropia1) = item.npi.trimmed();
    }
    // Editing row 2 when the last used row is 5 leaves 5; accepting a new item on row 6 makes it
    // 6, and AgregoItem() then continues with 7.
    m_sesion.ultimaFila = std::max(m_sesion.ultimaFila, fila);
    TextosItem tomados{};
    std::copy_n(LineasTexto.begin(), kLineasTexto, tomados.begin());
    // Stored under the same row as the item, so that TextosDeFila() finds the lines at the next
    // edit.
    m_sesion.GraboTextos(fila, tomados);
    refrescoEntrada();
    TBLElementos->setFilaActual(fila);
    TBLElementos->Vista()->setFocus();
}

// Opens the dialog on the row after the last used one: with ultimaFila at 4 that is row 5.
// EditoFila() advances ultimaFila on acceptance, so a cancelled item leaves no gap and the next
// attempt uses the same row.
void FRMRequerimientos::AgregoItem()
{
    if (!m_sesion.PuedoAgregar())
        return;
    const int fila = m_sesion.ultimaFila + 1;
    TBLElementos->setFilaActual(fila);
    EditoFila(fila);
}

// Ignores rows out of range or empty and refuses approved requisitions without a message; the user
// confirms before the session deletes the item.
void FRMRequerimientos::EliminoFila(int fila)
{
    if (fila < 0 || fila >= kFilas || m_sesion.items.Vacia(fila) || m_sesion.Aprobado())
        return;
    if (!pregunto(QStringLiteral("Desea eliminar el Item ") + m_sesion.items(fila, kItem) +
                      QStringLiteral(" ?"),
                  this))
        return;
    if (m_sesion.EliminoItem(fila)) {
        refrescoEntrada();
        // The deletion is stored already: there is nothing left to cancel.
        if (m_modo != QLatin1String("N"))
            CMDCancelar2->setEnabled(false);
    }
    TBLElementos->Vista()->setFocus();
}

// Tracks which browse grid has the focus and turns keys into actions. Focus events are only noted
// and then passed on, so the grids still receive them.
bool FRMRequerimientos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == Tabla->Vista())
            m_itemsConFoco = false;
        else if (objeto == Tabla2->Vista())
            m_itemsConFoco = true;
    }
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    // Returning true consumes the key, so the table does not also act on it; the rest go on to the
    // base class.
    if (objeto == TBLElementos->Vista()) {
        const int fila = TBLElementos->FilaActual();
        switch (tecla.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            EditoFila(fila);
            return true;
        case Qt::Key_Insert:
            AgregoItem();
            return true;
        case Qt::Key_Delete:
            EliminoFila(fila);
            return true;
        default:
            return QWidget::eventFilter(objeto, evento);
        }
    }
    for (BrowseGrid *g : {Tabla, Tabla2})
        if (objeto == g->Vista() && MenuABM::Tecla(tecla, *g, [this, g](const QString &codigo) {
                // The grid is noted before Procesar(), as with the double click, so that a delete
                // key acts on the grid where it was pressed.
                m_itemsConFoco = g == Tabla2;
                Procesar(codigo);
            }))
            return true;
    return QWidget::eventFilter(objeto, evento);
}

// Enter normally moves to the next field. The grids keep it for their own actions, and the
// observations keep it because there it begins a new line.
EfectoEnter FRMRequerimientos::AlEnter(QWidget *control)
{
    if (control == Tabla->Vista() || control == Tabla2->Vista() ||
        control == TBLElementos->Vista() ||
        control == m_cabeza->Control(QStringLiteral("TXTObservaciones")))
        return EfectoEnter::DelControl;
    return EfectoEnter::Siguiente;
}
