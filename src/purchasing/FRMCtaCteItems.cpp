/*
 * Shows the received items of a supplier document in a grid, lets the user mark them and change
 * discount, price and internal tax, and shows the resulting totals on a second page. The items are
 * the data and the grid's array only their text: an edit enters through CambioCelda, changes the
 * item, passes through the calculator m_calculo and is then written back to the row. The totals
 * are worked out when their page is opened. Accepting closes the window only if the calculator
 * agrees.
 */
#include "FRMCtaCteItems.h"

#include "Botonera.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"

#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace CtaCteProveedores;

namespace {

// The titles contain accented letters, so their bytes are read as UTF-8.
QString Uitems(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The position is the index of the total in m_totales and in the calculator's result, so the order
// must not change alone. Entries 10 and 13 end in a space because a currency name is added to
// them.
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

// An invalid date leaves the cell empty.
QString fechaItems(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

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

    // The document's currency decides the column suffix, the format of the total column and which
    // currency name goes on each of the two grand totals.
    const bool extranjera = datos.moneda == QLatin1String("E");
    const QString sufijo = extranjera ? QStringLiteral(" ME") : QStringLiteral(" ML");
    const QString formatoImporte =
        extranjera ? QStringLiteral("##########,##0.00") : DatosGenerales.FormatoImportes;
    // The order here defines the column numbers: 0 to 16 are the item's texts, 17 to 31 the
    // fifteen sizes and 32 to 37 the mark and the amounts. muestroFila writes by the same
    // positions, so a column added here needs its value there and the constants moved.
    std::vector<std::pair<QString, int>> columnas;
    for (const char *t :
         {"Emisión", "Código", "Comprobante", "Letra", "Comp.Proveedor", "Orden Compra", "Remito",
          "Nro. Referencia", "Item", "Artículo", "Descripción", "Depósito", "Presentación",
          "Bultos", "Unidades", "Despacho", "Partida"})
        columnas.emplace_back(Uitems(t), 1100);
    // Column 10 is the description, which needs more room.
    columnas[10].second = 2600;
    for (int t = 1; t <= 15; ++t)
        columnas.emplace_back(QStringLiteral("Talle %1").arg(t), 700);
    columnas.emplace_back(QStringLiteral("Seleccionar"), 1000);
    columnas.emplace_back(QStringLiteral("Descuento"), 1000);
    columnas.emplace_back(QStringLiteral("Precio") + sufijo, 1300);
    columnas.emplace_back(QStringLiteral("Impuesto Interno") + sufijo, 1300);
    columnas.emplace_back(QStringLiteral("Total") + sufijo, 1400);
    columnas.emplace_back(QStringLiteral("Precio Orden Compra") + sufijo, 1400);
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        ColumnaGrilla col;
        col.Caption = columnas[c].first;
        col.Width = columnas[c].second;
        const int n = int(c);
        // The three unlocked columns are the ones CambioCelda accepts as typed values. The
        // internal tax may still be refused there for a particular item.
        col.Locked = n != kDescuento && n != kPrecio && n != kInterno;
        if (n == kDescuento)
            col.NumberFormat = QStringLiteral("##0.00");
        else if (n == kTotal)
            col.NumberFormat = formatoImporte;
        // From the packages on, everything is aligned as a number except the selection mark.
        if (n >= 13 && n != kSeleccionar)
            col.Alignment = Qt::AlignRight;
        // The sizes are shown only where an item holds one.
        col.Visible = n < 17 || n > 31;
        m_grilla->AgregoColumna(col);
    }
    m_grilla->Enlazo(&m_lineas);
    muestroFilas();
    RutinasGrilla::FiltroNumericoEnCeldas(*m_grilla);
    // Typed values go to CambioCelda, whose result says whether the change was taken.
    m_grilla->setControlCelda([this](int fila, int columna, const QString &texto) {
        return CambioCelda(fila, columna, texto);
    });
    // Lets this window see Space and the context menu before the grid's view handles them.
    m_grilla->Vista()->installEventFilter(this);
    // The mark's column is locked against typing, so it is switched by double click or Space. The
    // text passed is empty because CambioCelda ignores it for this column.
    connect(m_grilla->Vista(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &indice) {
                if (indice.column() == kSeleccionar)
                    CambioCelda(indice.row(), kSeleccionar, {});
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
        // Totals 11 and 12 are quantities. Total 13 is in the other currency: local decimals when
        // the document is foreign, two when it is local. The rest use the calculator's decimals.
        caja->setFmtDecDigits(i == 11 || i == 12 ? DatosGenerales.DecimalCantidades
                              : i == 13          ? (extranjera ? DatosGenerales.DecimalImporte : 2)
                                                 : m_calculo.DecimalesImporte());
        QString titulo = Uitems(kTitulosTotales[i]);
        // Total 10 is in the document's currency and 13 in the other one, so a foreign document
        // names the foreign currency first and the local one last.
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
    // Each renamed row is one that its country keeps visible: 6 for B, 5 for U and 4 for Z. The
    // labels are found because addRow created them from the titles.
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

    // The two discounts are taken from the first item. Without items, front() would be undefined,
    // so the boxes are left alone.
    if (!m_items.empty()) {
        m_bonif1->setValor(m_items.front().bonif1);
        m_bonif2->setValor(m_items.front().bonif2);
    }
    m_aduana->setValor(datos.percepcionAduana);
    // Page 1 is the totals page because it was added second. A page inserted before it would need
    // this number changed.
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

// Rewrites the whole row from its item, so formatting and derived amounts are renewed after any
// change. The row number must be a valid index of m_items. The grid is not refreshed here, which
// lets muestroFilas write every row and refresh once.
void FRMCtaCteItems::muestroFila(int fila)
{
    const ItemRecibido &i = m_items[std::size_t(fila)];
    const ClsItitems &r = *i.item;
    const auto numero = [](double v, qint16 decimales) {
        return RutinasGenerales::FormateoNumero(v, decimales);
    };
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
    // One counter runs through the fixed texts and then the sizes, so these must be written
    // without skipping a column.
    int c = 0;
    for (const QString &t : celdas)
        m_lineas(fila, c++) = t.trimmed();
    // The size headings are fifteen, so kTalles has to agree with them for the quantities to fall
    // under their titles.
    for (int t = 0; t < ClsItitems::kTalles; ++t)
        m_lineas(fila, c++) = numero(r.CANTALLE(t), DatosGenerales.DecimalCantidades);
    // From here on the columns are addressed by constant, and the mark is shown as S or N.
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

// The single way in for a change to one item, whether typed, double-clicked or made with Space.
// Returns false, leaving the item untouched, for a row out of range, a column that can't be edited
// or a refused internal tax.
bool FRMCtaCteItems::CambioCelda(int fila, int columna, const QString &texto)
{
    // Also covers a key pressed with no current row, where the row number may be negative.
    if (fila < 0 || fila >= int(m_items.size()))
        return false;
    ItemRecibido &i = m_items[std::size_t(fila)];
    const double valor = RutinasGenerales::ConviertoNumero(texto);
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
    case kSeleccionar:
        // The mark is switched rather than set, so the converted text plays no part.
        i.seleccionado = !i.seleccionado;
        break;
    default:
        return false;
    }
    // The calculator runs before the row is redrawn, so the row shows its results. The flag tells
    // it that only the mark changed.
    m_calculo.CambioItem(i, columna == kSeleccionar);
    muestroFila(fila);
    m_grilla->Refresco();
    return true;
}

// Mode 1 marks all items, mode 2 those whose price is not zero, and mode 3 none. Mode 2 also
// removes the mark from items without a price, even if the user had set it.
void FRMCtaCteItems::Seleccionar(int modo)
{
    for (ItemRecibido &i : m_items) {
        // The new mark is set before the line total is asked for, so TotalLinea receives the item
        // in its final state. Mode 3 puts zero without asking.
        i.seleccionado = modo == 1 || (modo == 2 && i.precio != 0);
        i.total = modo == 3 ? 0 : m_calculo.TotalLinea(i);
    }
    muestroFilas();
}

// Reads the boxes as they stand now, so changes made on the items page count when the totals page
// is opened again.
void FRMCtaCteItems::Calcular()
{
    m_datos.percepcionAduana = m_aduana->Valor();
    const TotalesItems t = m_calculo.Calcular(m_items, m_bonif1->Valor(), m_bonif2->Valor());
    for (std::size_t i = 0; i < m_totales.size(); ++i)
        m_totales[i]->setValor(t.totales[i]);
}

void FRMCtaCteItems::Acepto()
{
    // When the calculator refuses, the window stays open with the focus back on the grid, so the
    // user can correct the items.
    if (!m_calculo.Acepto(m_items, m_bonif1->Valor(), m_bonif2->Valor(), windowTitle())) {
        m_grilla->Vista()->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

// Only the grid's view is of interest; events of other objects go to the base class.
bool FRMCtaCteItems::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != m_grilla->Vista())
        return QDialog::eventFilter(objeto, evento);
    const int fila = m_grilla->FilaActual();
    const int columna = m_grilla->Vista()->currentIndex().column();
    // Space is taken only in the mark's column. In the others it must reach the grid, where it may
    // be part of typing.
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space && columna == kSeleccionar) {
        CambioCelda(fila, kSeleccionar, {});
        return true;
    }
    if (evento->type() == QEvent::ContextMenu) {
        QMenu menu;
        const QAction *todos = menu.addAction(QStringLiteral("Seleccionar Todos"));
        const QAction *conPrecio = menu.addAction(QStringLiteral("Seleccionar Todos con Precio"));
        menu.addAction(QStringLiteral("Desmarcar Todos"));
        // Closing the menu without a choice returns null and changes nothing. The third action
        // needs no pointer, as it is what remains when the other two don't match.
        const QAction *elegida = menu.exec(QCursor::pos());
        if (elegida != nullptr)
            Seleccionar(elegida == todos ? 1 : elegida == conPrecio ? 2 : 3);
        // Consumed even when nothing was chosen, so the request does not travel on to the view.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
