/*
 * Lists production orders in a grid and, in a second grid beneath it, the items of the order on
 * the current row. The view kept in m_vista supplies the condition of the orders query; the menu
 * changes it, the orders are then read again, and the items follow. The view is taken from the
 * user's settings on opening and written back when the dialog ends. ElijoPara runs the same window
 * as a picker for another form, with the chosen number passed through the global CodigoConsulta.
 */
#include "FRMConsultaOrdProd.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesBusqueda.h"
#include "Ventanas.h"

#include <QCursor>
#include <QKeyEvent>
#include <QTableView>

#include <utility>

namespace {

namespace COP = ConsultaOrdenesProduccion;

const QString kGrilla = QStringLiteral("CONSULTA ORDEN PRODUCCION");
const QString kGrillaItems = QStringLiteral("CONSULTA ORDEN PRODUCCION ITEMS");

struct ColumnaConsulta
{
    // Read as Latin-1, while the caption is read as UTF-8 because it carries accents.
    const char *campo;
    const char *caption;
    int ancho; // twips
    // True gives the column the quantity mask and right alignment; false leaves it unformatted and
    // on the left.
    bool cantidad;
};

void agregoColumnas(BrowseGrid &grilla, std::initializer_list<ColumnaConsulta> columnas)
{
    // The decimals follow DecimalCantidades: 2 gives "#########,##0.00", while 0 leaves out the
    // point as well and gives "#########,##0".
    const QString mascara =
        QStringLiteral("#########,##0") +
        (DatosGenerales.DecimalCantidades > 0
             ? QStringLiteral(".") + QString(DatosGenerales.DecimalCantidades, QLatin1Char('0'))
             : QString());
    for (const ColumnaConsulta &c : columnas)
        grilla.AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                              .Caption = QString::fromUtf8(c.caption),
                              .Width = c.ancho,
                              .NumberFormat = c.cantidad ? mascara : QString(),
                              .Alignment = c.cantidad ? Qt::AlignRight : Qt::AlignLeft});
}

} // namespace

FRMConsultaOrdProd::FRMConsultaOrdProd(QWidget *padre)
    : ConsultaEnLista(padre, QStringLiteral("FRMConsultaOrdProd"),
                      QStringLiteral("Consulta Ordenes de Producción")),
      m_items(new BrowseGrid(this)), m_vista(COP::Vista::DelUsuario())
{
    agregoColumnas(*Tabla(), {{"NUMERO", "Numero", 1100, false},
                              {"ARTICULO", "Producto", 1600, false},
                              {"DESCRIP", "Descripción", 3000, false},
                              {"APRODUCIR", "A Producir", 1300, true},
                              {"UTILIZADO", "Producido", 1300, true},
                              {"UTILIZADOP", "Producido Parcial", 1800, true},
                              {"DEPOSITO", "Depósito", 900, false},
                              {"FECEMISION", "Fecha Emisión", 1300, false},
                              {"FECTERMIN", "Terminación", 1300, false},
                              {"FECCIERRE", "Fecha Cierre", 1300, false},
                              {"OBSERVACIONES", "Observaciones", 3000, false},
                              {"FECAPROBADA", "Aprobada", 1200, false},
                              {"FECCOMIENZO", "Comienzo", 1200, false},
                              {"REFERENCIA", "Referencia", 2000, false}});
    m_items->setObjectName(QStringLiteral("Tabla2"));
    agregoColumnas(*m_items, {{"ITEM", "Item", 700, false},
                              {"ARTICULO", "Materia Prima", 1600, false},
                              {"DESCRIP", "Descripción", 3000, false},
                              {"APRODUCIR", "Fórmula", 1300, true},
                              {"AUTILIZAR", "A Utilizar", 1300, true},
                              {"UTILIZADO", "Utilizado", 1300, true},
                              {"UTILIZADOP", "Parcial", 1300, true}});
    AgregoDebajo(m_items);
    m_estadoItems = {.grilla = m_items, .conexion = &Gestion(), .nombre = kGrillaItems};
    resize(900, 520);
    // The function gives a row's value as its NUMERO, trimmed.
    AbroLista(COP::Ordenes(m_vista), kGrilla, [](const ModeloGrilla &m, int fila) {
        return m.Valor(fila, QStringLiteral("NUMERO")).toString().trimmed();
    });
    RutinasGrilla::ConectoGrilla(*this, Estado(), true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoItems);
    connect(Tabla(), &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            Menu();
    });
    // Connected once the list is already open, so the constructor calls Items itself to fill the
    // lower grid for the first row.
    connect(Tabla(), &BrowseGrid::FilaActualCambiada, this, [this] { Items(); });
    Items();
}

// Replaces just the condition and its values, which must change together; the rest of the grid's
// state stays as it was. The current row may differ after reopening, so the items are read again.
void FRMConsultaOrdProd::Ordenes()
{
    const MovimientosStock::ConsultaLista c = COP::Ordenes(m_vista);
    Estado().where = c.condicion;
    Estado().valoresWhere = c.valores;
    Reabro();
    Items();
}

// With no model, or a current row outside it, the number stays empty and the query is still run
// with it, so the lower grid doesn't keep the items of the order shown before.
void FRMConsultaOrdProd::Items()
{
    const ModeloGrilla *m = Tabla()->Modelo();
    const int fila = Tabla()->FilaActual();
    const QString numero = m != nullptr && fila >= 0 && fila < m->rowCount()
                               ? m->Valor(fila, QStringLiteral("NUMERO")).toString()
                               : QString();
    const MovimientosStock::ConsultaLista c = COP::Items(numero);
    m_estadoItems.select = c.seleccion;
    m_estadoItems.where = c.condicion;
    m_estadoItems.orden = c.orden;
    m_estadoItems.valoresWhere = c.valores;
    RutinasGrilla::AbroGrilla(*this, m_estadoItems);
}

// Takes the menu position counted from 1, as Menu works it out.
void FRMConsultaOrdProd::Alterno(int entrada)
{
    m_vista.Alterno(entrada);
    Ordenes();
}

void FRMConsultaOrdProd::Menu()
{
    const QString elegida = MenuABM::MuestroOpciones(
        QCursor::pos(),
        {{.titulo = QStringLiteral("Mostrar Solo las Aprobadas"), .marcado = m_vista.aprobadas},
         {.titulo = QStringLiteral("Mostrar Solo las Aprobadas y No Cerradas"),
          .marcado = m_vista.aprobadasNoCerradas},
         {.titulo = QStringLiteral("Mostrar Solo las Cerradas"), .marcado = m_vista.cerradas},
         {.titulo = {}, .visible = false},
         {.titulo = {}, .visible = false}});
    // The answer is a letter, turned into the position of the entry: "E", for example, gives 2,
    // the approved and not closed orders. Any other answer gives 0 and the view is left alone,
    // with no new query.
    const int entrada = elegida == QLatin1String("N")   ? 1
                        : elegida == QLatin1String("E") ? 2
                        : elegida == QLatin1String("M") ? 3
                                                        : 0;
    if (entrada > 0)
        Alterno(entrada);
}

// Accepting and rejecting a QDialog both come through here, so the view is saved whichever way the
// window ends.
void FRMConsultaOrdProd::done(int resultado)
{
    m_vista.Grabo();
    ConsultaEnLista::done(resultado);
}

// The base class goes first and what it consumes stops there. Of the rest, only key presses on the
// view of one of the two grids go to the search, each with its own grid.
bool FRMConsultaOrdProd::eventFilter(QObject *objeto, QEvent *evento)
{
    if (ConsultaEnLista::eventFilter(objeto, evento))
        return true;
    if (evento->type() != QEvent::KeyPress)
        return false;
    for (BrowseGrid *grilla : {Tabla(), m_items})
        if (objeto == grilla->Vista())
            return RutinasGenerales::TeclaDeBusqueda(*static_cast<QKeyEvent *>(evento), *grilla);
    return false;
}

// Does nothing if the number's control is disabled or the window isn't registered. Otherwise it
// opens the dialog and, if an order was chosen, hands its number to pongo and treats it as if
// Enter had been pressed on the control.
void FRMConsultaOrdProd::ElijoPara(QWidget &ventana, VentanaConEnter &enter, QWidget &numero,
                                   const std::function<void(const QString &)> &pongo)
{
    if (!numero.isEnabled() || !Ventanas::Registrado(QStringLiteral("FRMConsultaOrdProd")))
        return;
    // Emptied before opening so that a number left by an earlier query isn't taken as the choice
    // when the dialog is cancelled; the exchange below empties it again after reading.
    CodigoConsulta.clear();
    Ventanas::AbroDialogo(&ventana, QStringLiteral("FRMConsultaOrdProd"));
    const QString elegida = std::exchange(CodigoConsulta, QString()).trimmed();
    numero.setFocus(Qt::OtherFocusReason);
    if (elegida.isEmpty())
        return;
    // The number has to be in place before AlEnter runs, since that handles the control's content.
    // Focus moves on only when it answers Siguiente; otherwise it stays on the number.
    pongo(elegida);
    if (enter.AlEnter(&numero) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(&ventana);
}
