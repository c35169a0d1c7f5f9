/*
 * Lets the user pick and price the received goods that a supplier voucher invoices, and shows the
 * totals they give. The items are the real data; the line array holds only their text for the
 * grid, row for row in the same order. Typing, double clicks, the space bar and the check box meet
 * in CambioCelda, which alters the item, has the calculator rework it and rewrites its row.
 * Opening the totals tab recalculates them, and accepting closes the dialog only if the calculator
 * agrees.
 */
#include "FRMCtaCteItems.h"

#include "Botonera.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "RutinasDorselColumnas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"

#include <QApplication>
#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

using namespace CtaCteProveedores;

namespace {

// The titles carry accented letters, which a Latin-1 conversion of the UTF-8 source text would
// break into two characters each.
QString Uitems(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The position is the meaning: the constructor sets decimals, hides rows and renames labels by
// these indexes, and Calcular fills the boxes by them. Entries 10 and 13 end in a space because a
// currency name is appended.
const char *const kTitulosTotales[] = {"Sub-Total",
                                       "Descuento Artículo",
                                       "Recargo Financiero",
                                       "Bonificación",
                                       "I.V.A.",
                                       "Liberado/No Inscripto",
                                       "Impuesto Interno",
                                       "Percepción I.V.A.",
                                       "Percepción Aduana",
                                       "Percepción Ing.Brutos",
                                       "TOTAL ",
                                       "TOTAL BULTOS",
                                       "TOTAL UNIDADES",
                                       "TOTAL "};

// An invalid date shows as an empty cell.
QString fechaItems(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The data fields of the line array's columns, in its order: the reception's own data first
// (what installation QELM shows alone), the sizes, then the selection and the work columns.
const QStringList &camposDeItems()
{
    // This order is shared by the captions in armoColumnas, the cells in muestroFila and the
    // column constants used in CambioCelda. A field inserted in one place alone would shift the
    // values under the wrong titles.
    static const QStringList campos = [] {
        QStringList c{
            QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"),     QStringLiteral("NROCOMP"),
            QStringLiteral("LETRA"),      QStringLiteral("NROCOMPROV"), QStringLiteral("NROPEDIDO"),
            QStringLiteral("NROREMITO"),  QStringLiteral("NROREF"),     QStringLiteral("ITEM"),
            QStringLiteral("ARTICULO"),   QStringLiteral("DESCART"),    QStringLiteral("REGISTRO"),
            QStringLiteral("PRESENTA"),   QStringLiteral("BULTOS"),     QStringLiteral("UNIDADES"),
            QStringLiteral("DESPACHO"),   QStringLiteral("PARTIDA")};
        // The size fields count from zero with two digits, CANTALLE00 and CANTALLE01, while their
        // captions start at "Talle 1".
        for (int t = 0; t < ClsItitems::kTalles; ++t)
            c << QStringLiteral("CANTALLE%1").arg(t, 2, 10, QLatin1Char('0'));
        c << QStringLiteral("SELECCIONADO") << QStringLiteral("DESCUENTO")
          << QStringLiteral("PRECIO") << QStringLiteral("INTERNO") << QStringLiteral("TOTAL")
          << QStringLiteral("PRECIOOC");
        return c;
    }();
    return campos;
}

// How many of the fields are the reception's own data.
constexpr int kDatosRecepcion = 17;

// The selection shown as a check box; a click on the cell toggles it.
class CasillaItemsRecibidos final : public QStyledItemDelegate
{
public:
    // The delegate keeps no state and does not write to the model: it only reports the row
    // clicked, and the callback changes the item and refreshes the grid.
    CasillaItemsRecibidos(QObject *padre, std::function<void(int)> cambio)
        : QStyledItemDelegate(padre), m_cambio(std::move(cambio))
    {
    }

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcion,
               const QModelIndex &indice) const override
    {
        QStyleOptionViewItem celda = opcion;
        initStyleOption(&celda, indice);
        // The cell's text is the stored "S" or "N"; clearing it leaves the background and the
        // selection colour to be drawn without the letter under the box.
        celda.text.clear();
        const QWidget *vista = celda.widget;
        QStyle *estilo = vista != nullptr ? vista->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &celda, pintor, vista);
        QStyleOptionButton casilla;
        // The style gives the size of its check box, and the box is then centred in the cell.
        casilla.rect = estilo->subElementRect(QStyle::SE_CheckBoxIndicator, &casilla, vista);
        casilla.rect.moveCenter(celda.rect.center());
        casilla.state =
            QStyle::State_Enabled |
            (indice.data(Qt::EditRole).toString() == QLatin1String("S") ? QStyle::State_On
                                                                        : QStyle::State_Off);
        estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &casilla, pintor, vista);
    }

    bool editorEvent(QEvent *evento, QAbstractItemModel *, const QStyleOptionViewItem &,
                     const QModelIndex &indice) override
    {
        // Acting on the release of the left button alone gives one toggle per click; reacting to
        // the press as well would toggle twice and leave the selection as it was.
        if (evento->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent *>(evento)->button() != Qt::LeftButton)
            return false;
        m_cambio(indice.row());
        return true;
    }

private:
    std::function<void(int)> m_cambio;
};

} // namespace

FRMCtaCteItems::FRMCtaCteItems(QWidget *padre, std::vector<ItemRecibido> &items,
                               const DatosItems &datos)
    : QDialog(padre), m_items(items), m_datos(datos), m_calculo(datos),
      m_lineas(int(items.size()), kColumnas), m_tabs(new QTabWidget), m_grilla(new GrillaArreglo),
      m_bonif1(new EditNumero), m_bonif2(new EditNumero), m_aduana(new EditNumero),
      CMDContinuar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMCtaCteItems"));
    setWindowTitle(Uitems("Items de Recepción"));
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    m_grilla->setObjectName(QStringLiteral("TablaI"));
    m_bonif1->setObjectName(QStringLiteral("TXTBonif1"));
    m_bonif2->setObjectName(QStringLiteral("TXTBonif2"));
    m_aduana->setObjectName(QStringLiteral("TXTPercAduana"));
    CMDContinuar->setObjectName(QStringLiteral("CMDContinuar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));

    const bool extranjera = datos.moneda == QLatin1String("E");
    // The columns must exist before the array is bound, the rows are shown and the grid's
    // configuration is loaded, since these work on them.
    armoColumnas();
    m_grilla->Enlazo(&m_lineas);
    muestroFilas();
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, QStringLiteral("Cta.Cte. Items"));
    RutinasGrilla::FiltroNumericoEnCeldas(*m_grilla);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grilla, QStringLiteral("Cta.Cte. Items"),
                                     [this] { menuItems(); });
    // A sort moves the items with their lines: their selections, prices and amounts go with
    // them, and the voucher takes them in the order shown.
    RutinasGrilla::ConectoOrdenGrilla(*this, *m_grilla, [this](const std::vector<int> &orden) {
        // Position n of `orden` holds the old row that now goes in place n: {2, 0, 1} puts the
        // third item first. Items are moved out of the old list, so an index must not come twice.
        std::vector<ItemRecibido> ordenados;
        ordenados.reserve(orden.size());
        for (const int f : orden)
            ordenados.push_back(std::move(m_items[std::size_t(f)]));
        m_items = std::move(ordenados);
    });
    // The grid reports its own column position, which is turned into the field name because
    // columns may have been removed and positions then differ from the array's. A false answer
    // refuses the text typed.
    m_grilla->setControlCelda([this](int fila, int columna, const QString &texto) {
        return CambioCelda(fila, m_grilla->Columna(columna).DataField, texto);
    });
    // The filter catches the space bar before the view handles it; see eventFilter.
    m_grilla->Vista()->installEventFilter(this);
    connect(m_grilla->Vista(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &indice) {
                if (indice.column() == ColumnaDe(QStringLiteral("SELECCIONADO")))
                    CambioCelda(indice.row(), QStringLiteral("SELECCIONADO"), {});
            });

    auto *paginaItems = new QWidget;
    auto *encabezado = new QHBoxLayout;
    for (const auto &[caja, titulo] :
         {std::pair{m_bonif1, "&Bonificación 1"}, std::pair{m_bonif2, "&Bonificación 2"},
          std::pair{m_aduana, "&Percepción de Aduana"}}) {
        auto *rotulo = new QLabel(Uitems(titulo));
        rotulo->setBuddy(caja);
        caja->setFmtDecDigits(2);
        encabezado->addWidget(rotulo);
        encabezado->addWidget(caja);
    }
    auto *columnaItems = new QVBoxLayout(paginaItems);
    columnaItems->addWidget(m_grilla, 1);
    columnaItems->addLayout(encabezado);
    m_tabs->addTab(paginaItems, QStringLiteral("&Items"));

    auto *totales = new QWidget;
    auto *forma = new QFormLayout(totales);
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    const QString otra = DatosGenerales.MonedaExt.trimmed();
    for (std::size_t i = 0; i < m_totales.size(); ++i) {
        auto *caja = new EditNumero;
        caja->setObjectName(QStringLiteral("TXTTotales(%1)").arg(i));
        caja->setReadOnly(true);
        // Packages and units take the quantity decimals. Entry 13 is the total in the other
        // currency: for a foreign voucher that is the local one, with its amount decimals, and for
        // a local voucher the foreign one, with 2.
        caja->setFmtDecDigits(i == 11 || i == 12 ? DatosGenerales.DecimalCantidades
                              : i == 13          ? (extranjera ? DatosGenerales.DecimalImporte : 2)
                                                 : m_calculo.DecimalesImporte());
        QString titulo = Uitems(kTitulosTotales[i]);
        // Entry 10 is named after the voucher's own currency and entry 13 after the other, so a
        // foreign voucher shows the foreign total first and the local one last.
        if (i == 10)
            titulo += extranjera ? otra : local;
        if (i == 13)
            titulo += extranjera ? local : otra;
        m_totales[i] = caja;
        forma->addRow(titulo, caja);
    }
    m_tabs->addTab(totales, QStringLiteral("&Totales"));
    // Countries without these taxes leave their totals out.
    const auto oculto = [forma, this](std::initializer_list<int> cuales) {
        // Only the form row is hidden, label included; the box still exists and Calcular goes on
        // filling it, so the indexes hold in every country.
        for (const int i : cuales)
            forma->setRowVisible(m_totales[std::size_t(i)], false);
    };
    const QString &pais = DatosGenerales.PAIS;
    if (pais == QLatin1String("P") || pais == QLatin1String("R") || pais == QLatin1String("M"))
        oculto({2, 5, 6, 7, 8, 9});
    else if (pais == QLatin1String("B"))
        oculto({2, 5, 7, 8, 9});
    else if (pais == QLatin1String("U"))
        oculto({2, 6, 7, 8, 9});
    else if (pais == QLatin1String("Z"))
        oculto({2, 5, 6, 7, 8, 9});
    // The renamed entry is one that the lists above leave visible for that country: 6 for "B", 5
    // for "U" and 4 for "Z".
    if (pais == QLatin1String("B"))
        qobject_cast<QLabel *>(forma->labelForField(m_totales[6]))->setText(QStringLiteral("I.T."));
    else if (pais == QLatin1String("U"))
        qobject_cast<QLabel *>(forma->labelForField(m_totales[5]))
            ->setText(QStringLiteral("C.O.F.I.S."));
    else if (pais == QLatin1String("Z"))
        qobject_cast<QLabel *>(forma->labelForField(m_totales[4]))
            ->setText(QStringLiteral("I.C.M.S."));
    if (pais == QLatin1String("B") || pais == QLatin1String("P") || pais == QLatin1String("R") ||
        pais == QLatin1String("M") || pais == QLatin1String("U") || pais == QLatin1String("Z"))
        m_aduana->setVisible(false);

    // One pair of discounts serves the whole list, so the first item's values fill the boxes.
    // Without items there is no first one to read and the boxes are left as they are.
    if (!m_items.empty()) {
        m_bonif1->setValor(m_items.front().bonif1);
        m_bonif2->setValor(m_items.front().bonif2);
    }
    m_aduana->setValor(datos.percepcionAduana);
    // Tab 1 is the totals. They are worked out on entering it and not at each edit, so changes to
    // prices, selections or discounts appear the next time it is opened.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int ficha) {
        if (ficha == 1)
            Calcular();
    });
    connect(CMDContinuar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        Encontrado = false;
        reject();
    });
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabs, 1);
    todo->addLayout(Botonera(CMDContinuar, CMDCancelar, {}));
    resize(980, 560);
    Encontrado = false;
    RutinasGenerales::InicializoFormulario(this);
}

FRMCtaCteItems::~FRMCtaCteItems() = default;

void FRMCtaCteItems::armoColumnas()
{
    // The suffix tells in the captions which currency the prices and amounts are in: " ME" for a
    // foreign voucher, " ML" otherwise.
    const bool extranjera = m_datos.moneda == QLatin1String("E");
    const QString sufijo = extranjera ? QStringLiteral(" ME") : QStringLiteral(" ML");
    const QString formatoImporte =
        extranjera ? QStringLiteral("##########,##0.00") : DatosGenerales.FormatoImportes;
    // One caption per column, in the order of camposDeItems; both lists are read with the same
    // index below, so they must have the same length.
    QStringList titulos;
    for (const char *t :
         {"Emisión", "Código", "Comprobante", "Letra", "Comp.Proveedor", "Orden Compra", "Remito",
          "Nro. Referencia", "Item", "Artículo", "Descripción", "Depósito", "Presentación",
          "Bultos", "Unidades", "Despacho", "Partida"})
        titulos << Uitems(t);
    for (int t = 1; t <= ClsItitems::kTalles; ++t)
        titulos << QStringLiteral("Talle %1").arg(t);
    titulos << QStringLiteral("Seleccionar") << QStringLiteral("Descuento")
            << QStringLiteral("Precio") + sufijo << QStringLiteral("Impuesto Interno") + sufijo
            << QStringLiteral("Total") + sufijo << QStringLiteral("Precio Orden Compra") + sufijo;
    const QString &instalacion = DatosGenerales.NMOD;
    // QELM drops the columns after the reception's data except the selection. The loop that does
    // so goes from right to left, so removing a column does not shift the ones still to be looked
    // at.
    const bool soloSeleccion = instalacion.trimmed() == QLatin1String("QELM");
    const bool cantidades = instalacion.trimmed() == QLatin1String("DAVR");
    // The selection and the work columns.
    static const int kAnchos[] = {1000, 1000, 1300, 1300, 1400, 1400};
    // Here n is both the array column and the grid position; that equality ends once columns are
    // removed.
    for (int n = 0; n < kColumnas; ++n) {
        ColumnaGrilla col;
        col.DataField = camposDeItems().at(n);
        col.Caption =
            soloSeleccion && n == kSeleccionar ? QStringLiteral("Seleccionado") : titulos.at(n);
        // Column 10 is the article's description and gets the widest cell. From the selection on,
        // the width comes from kAnchos counted from there: the price, two columns later, takes
        // 1300.
        col.Width = n == 10               ? 2600
                    : n < kDatosRecepcion ? 1100
                    : n < kSeleccionar    ? 700
                                          : kAnchos[n - kSeleccionar];
        // Discount, price and internal tax can be typed, and packages and units only on
        // installation DAVR. CambioCelda consults this same flag for the quantities, so the rule
        // is kept in one place.
        col.Locked = n != kDescuento && n != kPrecio && n != kInterno &&
                     !(cantidades && (n == kBultos || n == kUnidades));
        if (n == kDescuento)
            col.NumberFormat = QStringLiteral("##0.00");
        else if (n == kTotal)
            col.NumberFormat = formatoImporte;
        if (n >= kBultos && n != kSeleccionar)
            col.Alignment = Qt::AlignRight;
        // The sizes are shown only where an item holds one.
        col.Visible = n < kDatosRecepcion || n >= kSeleccionar;
        m_grilla->AgregoColumna(col);
    }
    // Installation QELM takes only the selection of the reception's items.
    if (soloSeleccion)
        for (int c = m_grilla->CantidadColumnas() - 1; c >= kDatosRecepcion; --c)
            if (c != kSeleccionar)
                m_grilla->QuitoColumna(c);
    // Runs after the removals and before the delegate is set, and the selection column is then
    // looked up by name, as its grid position is no longer its array column.
    RutinasDorsel::AdaptoColumnasGrilla(QStringLiteral("AMI"), DatosGenerales.PAIS, *m_grilla);
    if (soloSeleccion)
        m_grilla->Vista()->setItemDelegateForColumn(
            ColumnaDe(QStringLiteral("SELECCIONADO")),
            new CasillaItemsRecibidos(m_grilla, [this](int fila) {
                CambioCelda(fila, QStringLiteral("SELECCIONADO"), {});
            }));
}

int FRMCtaCteItems::ColumnaDe(const QString &campo) const
{
    // Needed wherever a grid position is wanted, because the array constants do not follow removed
    // columns. It gives -1 when the grid does not have the field, which callers must allow for.
    for (int c = 0; c < m_grilla->CantidadColumnas(); ++c)
        if (m_grilla->Columna(c).DataField == campo)
            return c;
    return -1;
}

void FRMCtaCteItems::menuItems()
{
    // The callback reshapes the shared menu: its first five actions are hidden, not removed, so
    // the numbering of the options stays the same, and the three of this dialog are appended.
    const QString opcion = MenuABM::Muestro(QCursor::pos(), false, [](QMenu &menu) {
        const QList<QAction *> a = menu.actions();
        for (qsizetype i = 0; i < 5 && i < a.size(); ++i)
            a.at(i)->setVisible(false);
        for (const char *t :
             {"Seleccionar Todos", "Seleccionar Todos con Precio", "Desmarcar Todos"})
            menu.addAction(QString::fromLatin1(t));
    });
    // The dialog's items follow the menu's five and its separator.
    const int modo = opcion.toInt() - 6;
    // The first option added is number 7 and gives mode 1, the last is 9 and gives mode 3. A menu
    // closed without a choice must fall outside this range: an empty text converts to 0 and gives
    // -6.
    if (modo >= 1 && modo <= 3)
        Seleccionar(modo);
}

// Rewrites the array row from the item and does not repaint; the caller refreshes the grid, once
// for one row or once for the whole list.
void FRMCtaCteItems::muestroFila(int fila)
{
    const ItemRecibido &i = m_items[std::size_t(fila)];
    const ClsItitems &r = *i.item;
    const auto numero = [](double v, qint16 decimales) {
        return RutinasGenerales::FormateoNumero(v, decimales);
    };
    // These texts must follow the first 17 fields of camposDeItems one by one, because they are
    // stored by counting and not by name.
    const QString celdas[] = {fechaItems(r.FECEMISION()),
                              r.CODMOV(),
                              r.NROCOMP(),
                              r.LETRA(),
                              i.nroCompProv,
                              i.nroPedido,
                              i.nroRemito,
                              i.nroRef,
                              r.ITEM(),
                              r.ARTICULO(),
                              i.descripcion,
                              r.REGISTRO(),
                              r.PRESENTA(),
                              numero(r.BULTOS(), DatosGenerales.DecimalBultos),
                              numero(r.UNIDADES(), DatosGenerales.DecimalCantidades),
                              r.DESPACHO(),
                              r.PARTIDA()};
    int c = 0;
    for (const QString &t : celdas)
        m_lineas(fila, c++) = t.trimmed();
    // The counter goes on from where the texts ended, so the sizes fall right after the
    // reception's data. The columns after them are addressed by their constants.
    for (int t = 0; t < ClsItitems::kTalles; ++t)
        m_lineas(fila, c++) = numero(r.CANTALLE(t), DatosGenerales.DecimalCantidades);
    // The item keeps a flag and the array a letter; the check box delegate reads this "S" to draw
    // its mark.
    m_lineas(fila, kSeleccionar) = i.seleccionado ? QStringLiteral("S") : QStringLiteral("N");
    m_lineas(fila, kDescuento) = numero(i.descuento, 2);
    m_lineas(fila, kPrecio) = numero(i.precio, m_calculo.DecimalesPrecio());
    m_lineas(fila, kInterno) = numero(i.interno, m_calculo.DecimalesPrecio());
    m_lineas(fila, kTotal) = numero(i.total, m_calculo.DecimalesImporte());
    m_lineas(fila, kPrecioOC) = numero(i.precioOC, m_calculo.DecimalesPrecio());
}

void FRMCtaCteItems::muestroFilas()
{
    for (int f = 0; f < int(m_items.size()); ++f)
        muestroFila(f);
    m_grilla->Refresco();
}

bool FRMCtaCteItems::CambioCelda(int fila, const QString &campo, const QString &texto)
{
    // The space bar passes the grid's current row, which need not be a row of the list, so the
    // range is checked before indexing.
    if (fila < 0 || fila >= int(m_items.size()))
        return false;
    ItemRecibido &i = m_items[std::size_t(fila)];
    // For the selection the text arrives empty and this value is not used.
    const double valor = RutinasGenerales::ConviertoNumero(texto);
    // The field name gives the array column whatever the grid shows. An unknown name gives -1,
    // matches no case and is refused by the default.
    const int columna = int(camposDeItems().indexOf(campo));
    switch (columna) {
    case kDescuento:
        i.descuento = valor;
        break;
    case kPrecio:
        i.precio = valor;
        break;
    case kInterno:
        // Only an article with a fixed internal tax takes one typed.
        if (i.internoFijo != QLatin1String("S"))
            return false;
        i.interno = valor;
        break;
    case kBultos:
    // Checked here as well as in the grid, since the quantity is written straight into the
    // received item: a column that is absent or locked refuses the change.
    case kUnidades:
        // The quantities are typed only where the installation lets them be.
        if (const int c = ColumnaDe(campo); c < 0 || m_grilla->Columna(c).Locked)
            return false;
        if (columna == kBultos)
            i.item->setBULTOS(valor);
        else
            i.item->setUNIDADES(valor);
        break;
    // A toggle and not an assignment, so each gesture must call this once.
    case kSeleccionar:
        i.seleccionado = !i.seleccionado;
        break;
    default:
        return false;
    }
    // Reached only by accepted changes, as refusals have already returned. The calculator is told
    // whether the selection changed or a figure was typed, and the row is rewritten afterwards so
    // that it shows what the calculator left in the item.
    m_calculo.CambioItem(i, columna == kSeleccionar);
    muestroFila(fila);
    m_grilla->Refresco();
    return true;
}

// Mode 1 selects the whole list, 2 only the items with a price and 3 none.
void FRMCtaCteItems::Seleccionar(int modo)
{
    for (ItemRecibido &i : m_items) {
        // The flag is assigned and not added to: in mode 2 an item with price 0 that was already
        // selected loses its selection. Mode 3 meets neither condition and clears them.
        i.seleccionado = modo == 1 || (modo == 2 && i.precio != 0);
        // The flag is set before the total because TotalLinea receives the item with its new
        // state. Clearing the selection sets the line total to 0 without asking the calculator.
        i.total = modo == 3 ? 0 : m_calculo.TotalLinea(i);
    }
    muestroFilas();
}

void FRMCtaCteItems::Calcular()
{
    m_datos.percepcionAduana = m_aduana->Valor();
    const TotalesItems t = m_calculo.Calcular(m_items, m_bonif1->Valor(), m_bonif2->Valor());
    // The totals arrive in the order of kTitulosTotales, so box i takes total i, hidden rows
    // included.
    for (std::size_t i = 0; i < m_totales.size(); ++i)
        m_totales[i]->setValor(t.totales[i]);
}

// The calculator decides with the items and the two discounts as they stand in the boxes. When it
// refuses, the dialog stays open with the edits intact and the focus returns to the grid.
void FRMCtaCteItems::Acepto()
{
    if (!m_calculo.Acepto(m_items, m_bonif1->Valor(), m_bonif2->Valor(), windowTitle())) {
        m_grilla->Vista()->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

// Space toggles the selection only when the grid's view has the key and the current column is the
// selection; elsewhere it keeps its usual effect.
bool FRMCtaCteItems::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space &&
        m_grilla->ColumnaActual() == ColumnaDe(QStringLiteral("SELECCIONADO"))) {
        // Returning true after the toggle stops the view from also handling the key, for instance
        // as typed text.
        CambioCelda(m_grilla->FilaActual(), QStringLiteral("SELECCIONADO"), {});
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
