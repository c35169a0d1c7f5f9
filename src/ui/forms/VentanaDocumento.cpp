/*
 * Builds and drives a document window: two panels share one layout, a browse by range of codes and
 * dates, and a document with a header strip and three tabs (fields, items, totals). `Armo` creates
 * both from a `Descripcion` and has to run first, since the other methods of the window use the
 * controls it makes. In the browse, `ConsultoRango` turns the range into a query, and a double
 * click or a key leads to `abro` or `nuevo`. In the document, leaving the first tab has to pass
 * `dejoCabecera`, and the items grid leads to `CambioItem`, `AgregoItem` or `eliminoItems`. The
 * free functions make field definitions and column lists, while `Totales` and `Talles` fill the
 * amounts and the grid by size.
 */
#include "VentanaDocumento.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "TablasBusquedas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace VentanaDocumento {

// What is not set here keeps the defaults of `Campos::Campo`, so the field takes typing in
// `kEdicion` and not in `Consulta`. The caption and the frame are read as UTF-8 to keep their
// accents; the name is read as Latin-1. An empty `marco` means no frame. The initializers have to
// follow the order in which the struct declares its members.
Campos::Campo Campo(const char *nombre, const char *etiqueta, Campos::Tipo tipo, const char *marco,
                    bool alLado)
{
    return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                         .etiqueta = QString::fromUtf8(etiqueta),
                         .tipo = tipo,
                         .alLado = alLado,
                         .marco = QString::fromUtf8(marco)};
}

Campos::Campo Numero(const char *nombre, const char *etiqueta, const char *mascara, bool alLado)
{
    Campos::Campo c = Campo(nombre, etiqueta, Campos::Tipo::Numero, "", alLado);
    c.mascara = QString::fromLatin1(mascara);
    return c;
}

// Ten places for the integer part, then a point and one "0" per decimal: 2 gives "#########0.00".
// Zero or less gives "#########0", with no point left hanging.
QString MascaraNumero(int decimales)
{
    return QStringLiteral("#########0") +
           (decimales > 0 ? QStringLiteral(".") + QString(decimales, u'0') : QString());
}

// A `largo` of 0 sets no limit on what is typed.
Campos::Campo Texto(const char *nombre, const char *etiqueta, int largo, bool alLado)
{
    Campos::Campo c = Campo(nombre, etiqueta, Campos::Tipo::Texto, "", alLado);
    c.largo = largo;
    return c;
}

// The panel comes back without a parent and the caller has to place it. The range table comes back
// in a `unique_ptr`, apart from the panel, and has to be kept for as long as its fields are read.
Browse ArmoBrowse(const char *prefijoRango, const char *tercero)
{
    Browse b;
    b.panel = new QWidget;
    b.panel->setObjectName(QStringLiteral("Panel_0"));
    // The two ends are named from the prefix, so "TXTCodigo" would give "TXTCodigo_0" and
    // "TXTCodigo_1"; `ConsultoRango` reads them by the same suffixes. The arrays are named
    // variables because `constData()` points into them until the fields are built.
    const QByteArray desde = QByteArray(prefijoRango) + "_0";
    const QByteArray hasta = QByteArray(prefijoRango) + "_1";
    // Two frames side by side: the codes in the one captioned `tercero`, the dates in the other.
    // The first date is also `alLado`, which puts its frame beside the previous one instead of
    // below it. The mnemonics differ (D, H, E, A) so that each field can be reached with its own
    // key.
    b.rango = std::make_unique<Campos::Tabla>(
        b.panel, std::vector<Campos::Campo>{
                     Campo(desde.constData(), "&Desde", Campos::Tipo::Texto, tercero),
                     Campo(hasta.constData(), "&Hasta", Campos::Tipo::Texto, tercero, true),
                     Campo("TXTDesde", "D&esde", Campos::Tipo::Fecha, "Fecha de Emisión", true),
                     Campo("TXTHasta", "H&asta", Campos::Tipo::Fecha, "Fecha de Emisión", true)});
    b.continuar = new QPushButton(QStringLiteral("&Aceptar"));
    b.cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    b.cabezas = new BrowseGrid;
    b.cabezas->setObjectName(QStringLiteral("TablaC"));
    b.items = new BrowseGrid;
    b.items->setObjectName(QStringLiteral("TablaI"));
    b.items->Bloqueo();
    auto *arriba = new QHBoxLayout;
    arriba->addLayout(b.rango->Disposicion(), 1);
    arriba->addLayout(Botonera(b.continuar, b.cancelar));
    // Being the panel's own layout, it makes the grids its children, so they are deleted with it.
    // Both have stretch 1 and share the spare height equally.
    auto *todo = new QVBoxLayout(b.panel);
    todo->addLayout(arriba);
    todo->addWidget(b.cabezas, 1);
    todo->addWidget(b.items, 1);
    return b;
}

Totales::Totales(QWidget &pestania, const std::array<const char *, kEtiquetas> &titulos)
{
    auto *rejilla = new QGridLayout(&pestania);
    for (int i = 0; i < kEtiquetas; ++i) {
        // References to the array slots, so that the assignments below store the new labels in the
        // members.
        QLabel *&titulo = m_titulos[std::size_t(i)];
        QLabel *&valor = m_valores[std::size_t(i)];
        titulo = new QLabel(QString::fromUtf8(titulos[std::size_t(i)]));
        valor = new QLabel;
        valor->setObjectName(QStringLiteral("LBLTotales_") + QString::number(i));
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(160);
        rejilla->addWidget(titulo, i, 0);
        rejilla->addWidget(valor, i, 1);
    }
    // An empty column and an empty row past the last label take the spare room and keep the
    // figures together at the top left.
    rejilla->setColumnStretch(2, 1);
    rejilla->setRowStretch(kEtiquetas, 1);
}

// The row keeps its number: `Muestro` goes on writing to the hidden labels, and the rows after it
// do not shift.
void Totales::Oculto(int i) const
{
    m_titulos[std::size_t(i)]->hide();
    m_valores[std::size_t(i)]->hide();
}

// Row 9 is the total in the document's currency and row 10 the total in the other one. A foreign
// document uses two decimals in all its rows. A local one uses `FormatoImportes`, except in row
// 10, which holds foreign currency and so takes two decimals. With `sinItems`, amounts that are
// exactly zero are left blank rather than shown as 0.00.
void Totales::Muestro(const std::array<double, kEtiquetas> &e, bool extranjera, bool sinItems) const
{
    const QString dos = QStringLiteral("##########,##0.00");
    const QString formato = extranjera ? dos : DatosGenerales.FormatoImportes;
    for (int i = 0; i < kEtiquetas; ++i)
        m_valores[std::size_t(i)]->setText(
            sinItems && e[std::size_t(i)] == 0
                ? QString()
                : RutinasGenerales::FormateoPatron(e[std::size_t(i)],
                                                   i == 10 && !extranjera ? dos : formato));
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    const QString ext = DatosGenerales.MonedaExt.trimmed();
    // These replace the captions given to the constructor for rows 9 and 10, since which currency
    // comes first depends on the document shown.
    m_titulos[9]->setText(QStringLiteral("TOTAL ") + (extranjera ? ext : local));
    m_titulos[10]->setText(QStringLiteral("TOTAL ") + (extranjera ? local : ext));
}

// Zero gives an empty text, so that a grid of quantities shows figures only where there are some.
QString Cantidad(double v)
{
    return v == 0 ? QString()
                  : RutinasGenerales::FormateoPatron(v, DatosGenerales.FormatoCantidades);
}

// One row per type, with the type's name in column 0 and the sizes in columns 1 to `kTalles`. The
// grid is given the address of `m_filas`, so this object must not be moved while the grid is in
// use. The columns have to be added before `Limpio`, which reads and changes them by number.
Talles::Talles(QVBoxLayout &columna, const QStringList &tipos)
    : m_tipos(tipos), m_filas(int(tipos.size()), kTalles + 1), m_grilla(new GrillaArreglo)
{
    m_grilla->setObjectName(QStringLiteral("TalleT"));
    m_grilla->AgregoColumna({.DataField = QStringLiteral("0"), .Caption = QStringLiteral("Tipo")});
    for (int t = 1; t <= kTalles; ++t)
        m_grilla->AgregoColumna({.DataField = QString::number(t),
                                 .Width = 600,
                                 .Alignment = Qt::AlignRight,
                                 .Locked = true});
    m_grilla->setSoloLectura(true);
    m_grilla->Enlazo(&m_filas);
    // Room for two text heights per row, counting two rows more than there are types: 3 types ask
    // for 2 * (3 + 2) = 10 text heights.
    m_grilla->setMinimumHeight(m_grilla->fontMetrics().height() * 2 * (int(tipos.size()) + 2));
    columna.addWidget(m_grilla, 1);
    Limpio();
}

// `Muestro` without captions hides every size column, so the loop shows them again: a cleared grid
// keeps its columns, without captions, instead of shrinking to the types alone.
void Talles::Limpio()
{
    Muestro({}, {});
    for (int t = 1; t <= kTalles; ++t) {
        ColumnaGrilla c = m_grilla->Columna(t);
        c.Visible = true;
        m_grilla->setColumna(t, c);
    }
}

// Size `t` counts from 0 and goes in column `t + 1`, after the type's name. With the captions "S"
// and "M", columns 1 and 2 are shown and the rest hidden. Captions beyond `kTalles` are ignored.
void Talles::Muestro(const QStringList &rotulos,
                     const std::function<double(int tipo, int talle)> &cantidad)
{
    m_filas.Redimensiono(int(m_tipos.size()), kTalles + 1);
    for (int r = 0; r < m_tipos.size(); ++r)
        m_filas(r, 0) = m_tipos[r];
    for (int t = 0; t < kTalles; ++t) {
        // `value` gives an empty text past the end of the list, so a short list simply hides the
        // remaining columns.
        const QString rotulo = rotulos.value(t);
        // An empty `cantidad` would throw if called; `Limpio` passes one, and the captions and
        // visibility are still set.
        if (!rotulo.isEmpty() && cantidad)
            for (int r = 0; r < m_tipos.size(); ++r)
                m_filas(r, t + 1) = Cantidad(cantidad(r, t));
        ColumnaGrilla c = m_grilla->Columna(t + 1);
        c.Caption = rotulo;
        c.Visible = !rotulo.isEmpty();
        m_grilla->setColumna(t + 1, c);
    }
    // The cells were written straight into the array, so the grid has to be told to show them
    // again.
    m_grilla->Refresco();
}

const std::vector<ColumnaBrowse> &ColumnasAltaItems()
{
    static const std::vector<ColumnaBrowse> columnas{{"FECALTA", "Fecha Alta"},
                                                     {"USUARIO", "Usuario Alta"},
                                                     {"FECMOD", "Fecha Modificación"},
                                                     {"USRMOD", "Usuario Modificación"},
                                                     {"DESCART", "Descripción Ingresada"}};
    return columnas;
}

// The six common columns take numbers 0 to 5, so the first of `propias` is number 6. Code that
// addresses the items array by column depends on this order.
std::vector<ColumnaItem> ColumnasItems(std::initializer_list<ColumnaItem> propias)
{
    std::vector<ColumnaItem> c{{"Item"}, {"Artículo"}, {"Descripción", 3000},
                               {"Prs."}, {"% Dto."},   {"DP"}};
    c.insert(c.end(), propias);
    return c;
}

// The positions matter: `Totales::Muestro` rewrites the captions of 9 and 10 and formats 10 by its
// own rule. Only the pointers are kept, so both arguments have to stay alive until `Totales`
// copies the texts into its labels.
std::array<const char *, Totales::kEtiquetas> TitulosTotales(const char *percepcionIB,
                                                             const char *otraMoneda)
{
    return {"Sub Total",
            "Descuento Artículo",
            "Recargo Financiero",
            "Bonificación",
            "I.V.A.",
            "Liberado/No Inscripto",
            "Impuesto Interno",
            "Percepción de I.V.A.",
            percepcionIB,
            "TOTAL",
            otraMoneda};
}

Ventana::Ventana(QWidget *padre, int filas, int columnas)
    : QWidget(padre), m_lineas(filas, columnas)
{
}

// The prefix and the party's field name are kept because `ConsultoRango` and `closeEvent` look up
// controls by them later. The document panel starts hidden, so the window opens on the browse.
void Ventana::Armo(const Descripcion &d)
{
    setObjectName(QString::fromLatin1(d.nombre));
    m_prefijoRango = QString::fromLatin1(d.prefijoRango);
    m_campoTercero = QString::fromLatin1(d.campoTercero);
    Panel_0 = armoBrowse(d);
    Panel_1 = armoDocumento(d);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel_0, 1);
    todo->addWidget(Panel_1, 1);
    Panel_1->hide();
}

// The window takes over the range table and keeps plain pointers to the controls, which belong to
// the panel.
QWidget *Ventana::armoBrowse(const Descripcion &d)
{
    Browse b = ArmoBrowse(d.prefijoRango, d.tercero);
    m_rango = std::move(b.rango);
    CMDContinuar = b.continuar;
    CMDCancelar = b.cancelar;
    TablaC = b.cabezas;
    TablaI = b.items;
    connect(CMDCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(TablaC, &BrowseGrid::FilaActualCambiada, this, [this] { RefrescoItemsConsulta(); });
    // A row without a document starts a new one, as Enter does in `eventFilter`.
    connect(TablaC->Vista(), &QTableView::doubleClicked, this, [this] {
        if (hayDocumento())
            abro();
        else
            nuevo();
    });
    // The view inside the grid is what receives the keys, so the filter goes on it and not on the
    // grid.
    TablaC->Vista()->installEventFilter(this);
    return b.panel;
}

QWidget *Ventana::armoDocumento(const Descripcion &d)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel_1"));
    auto *cabeza = new QWidget;
    cabeza->setObjectName(QStringLiteral("PNLCabeza"));
    // The party's code takes at most 7 characters. Its field is named by `campoTercero`, the name
    // `closeEvent` uses to tell whether a document is in hand.
    m_cabeza = std::make_unique<Campos::Tabla>(
        cabeza, std::vector<Campos::Campo>{
                    Texto(d.campoTercero, d.etiquetaTercero, 7),
                    Campo("COMSucursal", "&Sucursal", Campos::Tipo::Combo, "", true)});
    LBLNumero = new QLabel;
    LBLNumero->setObjectName(QStringLiteral("LBLNumero"));
    CMDAceptar = new QPushButton(QStringLiteral("Ac&eptar"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    auto *fila = new QHBoxLayout;
    fila->addLayout(m_cabeza->Disposicion());
    fila->addWidget(new QLabel(QStringLiteral("Número")));
    fila->addWidget(LBLNumero);
    fila->addStretch();
    fila->addWidget(CMDAceptar);
    auto *columna = new QVBoxLayout(cabeza);
    columna->addLayout(fila);
    for (std::size_t i = 0; i < LBLTexto.size(); ++i) {
        LBLTexto[i] = new QLabel;
        LBLTexto[i]->setObjectName(QStringLiteral("LBLTexto_") + QString::number(i));
        columna->addWidget(LBLTexto[i]);
    }

    TabDatos = new QTabWidget;
    TabDatos->setObjectName(QStringLiteral("TabDatos"));
    auto *datos = new QWidget;
    m_datos = std::make_unique<Campos::Tabla>(datos, d.campos);
    auto *disposicion = new QVBoxLayout(datos);
    disposicion->addLayout(m_datos->Disposicion());
    disposicion->addStretch();
    // This page has to be added first: the check on leaving the header and
    // `MuestroDocumentoAbierto` both take it to be tab 0.
    TabDatos->addTab(datos, QStringLiteral(" &Datos Generales"));

    auto *items = new QWidget;
    Tabla = new GrillaArreglo;
    Tabla->setObjectName(QStringLiteral("Tabla"));
    // Each column's `DataField` is its position as text, which ties it to the column of the same
    // number in `m_lineas`.
    for (std::size_t c = 0; c < d.columnas.size(); ++c)
        Tabla->AgregoColumna({.DataField = QString::number(c),
                              .Caption = QString::fromUtf8(d.columnas[c].titulo),
                              .Width = d.columnas[c].ancho,
                              .Alignment = d.columnas[c].derecha ? Qt::AlignRight : Qt::AlignLeft,
                              .Locked = true});
    Tabla->setSoloLectura(true);
    Tabla->Enlazo(&m_lineas);
    Tabla->Vista()->installEventFilter(this);
    connect(Tabla->Vista(), &QTableView::doubleClicked, this, [this](const QModelIndex &indice) {
        if (filaEnUso(indice.row()))
            CambioItem(indice.row());
        else
            AgregoItem();
    });
    auto *columnaItems = new QVBoxLayout(items);
    columnaItems->addWidget(Tabla, 3);
    // Lets the window add its own controls under the items. A `Talles` built on this layout has
    // stretch 1 against the grid's 3, so it gets a quarter of the spare height.
    if (d.debajoDeItems)
        d.debajoDeItems(*columnaItems);
    TabDatos->addTab(items, QStringLiteral("&Items"));

    auto *totales = new QWidget;
    m_totales = std::make_unique<Totales>(*totales, d.titulosTotales);
    TabDatos->addTab(totales, QStringLiteral("&Totales"));

    CMDAceptar2 = new QPushButton(QStringLiteral("&Aceptar"));
    CMDCancelar2 = new QPushButton(QStringLiteral("&Cancelar"));
    auto *todo = new QVBoxLayout(panel);
    todo->addWidget(cabeza);
    todo->addWidget(TabDatos, 1);
    todo->addLayout(Botonera(CMDAceptar2, CMDCancelar2));
    // The panel's pair keeps its own names apart from the header strip's "Ac&eptar".
    CMDAceptar2->setObjectName(QStringLiteral("CMDAceptar2"));
    CMDCancelar2->setObjectName(QStringLiteral("CMDCancelar2"));
    // Connected once the tabs are in, because adding the first one already emits `currentChanged`.
    // Only leaving tab 0 is checked. When `dejoCabecera` refuses, `m_pestania` stays at 0, so the
    // next attempt is checked again; moves between the other tabs go straight to
    // `alCambiarPestania`.
    connect(TabDatos, &QTabWidget::currentChanged, this, [this](int pestania) {
        if (m_pestania == 0 && pestania != 0 && !dejoCabecera(pestania))
            return;
        m_pestania = pestania;
        alCambiarPestania(pestania);
    });
    return panel;
}

// Positions count from 1: with "NSN", position 2 is barred and 3 is not. A position past the end
// gives an empty text and so is not barred.
bool Ventana::barrada(int posicion) const
{
    return m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S");
}

// `where` and `valores` come by value, so the caller's own conditions are extended here without
// changing its copies. The values have to stay in the order of the "?" marks in the text.
void Ventana::ConsultoRango(const QString &columna, const QString &estructura, QString where,
                            QVariantList valores, const QString &orden)
{
    RutinasGrilla::LimpioSeleccionGrilla(*TablaC, m_estadoC.orden);
    RutinasGrilla::LimpioFiltroGrilla(*TablaC, m_estadoC.filtro, m_estadoC.valoresFiltro);
    RutinasSarvel::LeoEstructuraNiveles(estructura);
    const QString desde =
        m_rango->Valor(m_prefijoRango + QStringLiteral("_0")).toString().trimmed();
    // A partial code is padded as well: with a length of 7, "12" becomes "12zzzzz", which takes in
    // the longer codes that begin with 12. The `max` below keeps a text longer than that length
    // from being cut.
    QString hasta = m_rango->Valor(m_prefijoRango + QStringLiteral("_1")).toString().trimmed();
    // An empty "to" is every code: all "z", which sets no bound.
    hasta =
        hasta.leftJustified(std::max<int>(LongitudNiveles, int(hasta.size())), QLatin1Char('z'));
    where += RutinasBaseDatos::ArmoRangoWhere(columna, desde, hasta, where, valores);
    where += (where.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral(" AND")) +
             QStringLiteral(" FECEMISION >= ? AND FECEMISION <= ?");
    // Added last because their two marks are the last in the condition. Both days are included in
    // the range.
    valores << m_rango->Valor(QStringLiteral("TXTDesde")).toDate()
            << m_rango->Valor(QStringLiteral("TXTHasta")).toDate();
    m_estadoC.where = where;
    m_estadoC.valoresWhere = valores;
    // Without an order of its own, the query keeps what `LimpioSeleccionGrilla` left in the state.
    if (!orden.isEmpty())
        m_estadoC.orden = orden;
    RutinasGrilla::AbroGrilla(*this, m_estadoC);
    TablaC->Vista()->setFocus();
    RefrescoItemsConsulta();
}

// Columns are appended to `TablaC` in the order `propias`, the common ones, `despues`, so this
// needs `Armo` done and a second call would add them all again.
void Ventana::ColumnasCabezas(const std::vector<ColumnaBrowse> &propias,
                              const std::vector<ColumnaBrowse> &despues, const QStringList &numeros)
{
    static const std::vector<ColumnaBrowse> comunes{{"CONGELACOT", "Congela Cotización"},
                                                    {"COTIZACION", "Cotización"},
                                                    {"FECALTA", "Fecha Alta"},
                                                    {"USUARIO", "Usuario Alta"},
                                                    {"FECMOD", "Fecha Modificación"},
                                                    {"USRMOD", "Usuario Modificación"},
                                                    {"USRANULACION", "Usuario Anulación"},
                                                    {"FECANULACION", "Fecha Anulación"},
                                                    {"COMENTARIO", "Comentario"}};
    for (const auto *lista : {&propias, &comunes, &despues})
        for (const ColumnaBrowse &c : *lista) {
            const QString campo = QString::fromLatin1(c.campo);
            QString formato;
            // Being in `numeros` is tested first, so a column listed there takes the voucher
            // pattern even if its name begins with "BONIFICA".
            if (numeros.contains(campo))
                formato = QStringLiteral("&&&&-&&&&&&&&");
            else if (campo.startsWith(QLatin1String("BONIFICA")) ||
                     campo == QLatin1String("ACTUALIZA"))
                formato = QStringLiteral("##0.00");
            // A voucher's number and the party's name wide enough to read.
            const int ancho = numeros.contains(campo)              ? 1800
                              : campo == QLatin1String("RAZONSOC") ? 2800
                                                                   : ColumnaGrilla{}.Width;
            TablaC->AgregoColumna({.DataField = campo,
                                   .Caption = QString::fromUtf8(c.titulo),
                                   .Width = ancho,
                                   .NumberFormat = formato});
        }
}

// The party and the branch are closed while the document is open, along with the header's own
// button. `acepta` decides only whether the lower accept button works.
void Ventana::MuestroDocumentoAbierto(bool acepta)
{
    Panel_0->hide();
    Panel_1->show();
    for (const Campos::Campo &c : m_cabeza->Definiciones())
        m_cabeza->Control(c.nombre)->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDAceptar2->setEnabled(acepta);
    TabDatos->setEnabled(true);
    // Set by hand because `setCurrentIndex` emits nothing when tab 0 is already the current one.
    m_pestania = 0;
    TabDatos->setCurrentIndex(0);
    // The search also returns labels and the inner parts of controls; `Definicion` picks out the
    // table's own fields. They are all set alike, whatever their `modos`, so a field that has to
    // stay closed must be closed after this call.
    for (QWidget *w : TabDatos->widget(0)->findChildren<QWidget *>())
        if (m_datos->Definicion(w))
            w->setEnabled(m_editable);
}

// With the signals blocked, the return does not run the tab handler or `alCambiarPestania`.
// `m_pestania` is not touched, which suits a call from `dejoCabecera`, when it is still 0.
void Ventana::VuelvoACabecera(const QString &foco)
{
    QSignalBlocker quieto(TabDatos);
    TabDatos->setCurrentIndex(0);
    if (QWidget *w = m_datos->Control(foco))
        w->setFocus();
}

// Chooses the entry only where there is nothing to choose between: a combo that already has a
// value, or has no entries or several, is left as it is. A name whose control is not a combo is
// skipped.
void Ventana::PropongoUnicas(std::initializer_list<const char *> combos)
{
    for (const char *nombre : combos) {
        auto *combo = m_datos->Control<ComboMultiColumna>(QString::fromLatin1(nombre));
        if (combo != nullptr && combo->Valor().trimmed().isEmpty() && combo->ListCount() == 1)
            combo->setListIndex(0);
    }
}

void Ventana::MuestroTercero(const QString &nombre, const QString &direccion, const QString &lugar)
{
    LBLTexto[0]->setText(nombre);
    LBLTexto[1]->setText(direccion);
    LBLTexto[2]->setText(lugar);
}

// The date goes as text, so 5 March 2024 is asked for as "20240305". Both rates start at 0, which
// is the result when the lookup sets none.
double Ventana::CotizacionDelDia(bool segunda) const
{
    double primera = 0;
    double otra = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(
        m_datos->Valor(QStringLiteral("TXTEmision")).toDate().toString(QStringLiteral("yyyyMMdd")),
        primera, otra, funcion);
    return segunda ? otra : primera;
}

void Ventana::CongeloCotizacion(bool segunda, std::function<void()> habilito)
{
    auto *congela = m_datos->Control<QCheckBox>(QStringLiteral("CHKCongelaCot"));
    // `clicked` answers only the user, unlike `toggled`: ticking the box from code, as when a
    // record is shown, does not overwrite the rate. Unticking sets the rate to 0. `habilito` runs
    // after the new rate is in place and must not be empty.
    connect(congela, &QCheckBox::clicked, this,
            [this, segunda, habilito = std::move(habilito)](bool tildada) {
                m_datos->setValor(QStringLiteral("TXTCotizacion"),
                                  tildada ? CotizacionDelDia(segunda) : 0.0);
                habilito();
            });
}

// The first format is for prices and the second for amounts.
std::pair<QString, QString> Ventana::FormatosItems(bool extranjera)
{
    return {extranjera ? DatosGenerales.FormatoPreciosME : DatosGenerales.FormatoPrecios,
            extranjera ? QStringLiteral("##########,##0.00") : DatosGenerales.FormatoImportes};
}

// Returning true keeps the key from the view, which would otherwise act on it too. Enter changes
// the item on a row in use and adds one on a free row; Insert adds one wherever the cursor is.
// Keys not handled here go on as usual.
bool Ventana::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (objeto == Tabla->Vista() && (enter || tecla == Qt::Key_Insert)) {
            const int fila = Tabla->FilaActual();
            if (enter && filaEnUso(fila))
                CambioItem(fila);
            else
                AgregoItem();
            return true;
        }
        if (objeto == Tabla->Vista() && tecla == Qt::Key_Delete) {
            eliminoItems();
            return true;
        }
        if (objeto == TablaC->Vista() && (enter || tecla == Qt::Key_Insert)) {
            if (enter && hayDocumento())
                abro();
            else
                nuevo();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void Ventana::closeEvent(QCloseEvent *evento)
{
    // A document in hand is confirmed or left by its own buttons, and the close box says so; a
    // panel cleared for the next document holds nothing to lose.
    if (Panel_1->isVisible() && !m_cabeza->Valor(m_campoTercero).toString().trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Hay un documento en curso: confírmelo con \"Aceptar\" "
                                        "o déjelo con \"Cancelar\" antes de cerrar la ventana."),
                         Dialogos::Icono::Informacion, windowTitle());
        evento->ignore();
        return;
    }
    // Reached only when the close goes ahead, so a refused close writes nothing. Each option is
    // read and written back under the window's own section.
    for (const char *opcion : {"Items", "NoCumplidos"})
        RutinasGenerales::GraboOpcionUsuario(
            m_seccionOpciones, QString::fromLatin1(opcion),
            RutinasGenerales::LeoOpcionUsuario(m_seccionOpciones, QString::fromLatin1(opcion)));
    QWidget::closeEvent(evento);
}

} // namespace VentanaDocumento
