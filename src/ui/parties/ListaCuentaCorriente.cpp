/*
 * Manages the grids of an account window: the ledger (m_libro), the vouchers (m_unicos) and a
 * further one over the vouchers' table (m_comp). Armo builds each grid's query state from a Lado,
 * and Conecto then wires the first two to the window, so Armo must come first. LeoFila turns the
 * current row of the visible list into the key of a voucher or ledger entry, along with a Fila for
 * reading its other columns.
 */
#include "ListaCuentaCorriente.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ModeloGrilla.h"

#include <QAbstractItemView>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <iterator>

// Keeps a pointer to the model and a row number, not the values. It must not outlive the model,
// and after the list is read again the same number may stand for another row.
ListaCuentaCorriente::Fila::Fila(const ModeloGrilla &modelo, int fila, bool recorto)
    : m_modelo(&modelo), m_fila(fila), m_recorto(recorto)
{
}

QVariant ListaCuentaCorriente::Fila::Valor(const char *columna) const
{
    // Without a model, as in the empty row LeoFila returns, this is a null QVariant, which Texto
    // turns into an empty string.
    return m_modelo != nullptr ? m_modelo->Valor(m_fila, QString::fromLatin1(columna)) : QVariant();
}

QString ListaCuentaCorriente::Fila::Texto(const char *columna) const
{
    const QString texto = Valor(columna).toString();
    return m_recorto ? texto.trimmed() : texto;
}

ListaCuentaCorriente::Fila ListaCuentaCorriente::LeoFila(bool comprobantes, FilaCuenta &clave,
                                                         bool recorto) const
{
    const BrowseGrid *grilla = Visible(comprobantes);
    // Set before the row is checked, so the caller knows which list was meant even when there is
    // no row. The other fields of `clave` then keep what they had.
    clave.libro = !comprobantes;
    const ModeloGrilla *modelo = grilla->Modelo();
    const int actual = grilla->FilaActual();
    // The current row can be negative, or past the end of the model; an empty Fila is returned
    // instead of reading it.
    if (modelo == nullptr || actual < 0 || actual >= modelo->rowCount())
        return {};
    const Fila fila(*modelo, actual, recorto);
    clave.nroInterno = fila.Texto("NROINTERNO");
    clave.letra = fila.Texto("LETRA");
    clave.nroReal = fila.Texto("NROREAL");
    // A ledger row is told by its head and applied codes as well, a voucher by its CODIGO. The
    // fields of the other kind are not cleared.
    if (clave.libro) {
        clave.cabeza = fila.Texto("CABEZA");
        clave.codCabeza = fila.Texto("CODCABEZA");
        clave.aplicado = fila.Texto("APLICADO");
        clave.codAplicado = fila.Texto("CODAPLICAD");
    } else {
        clave.codigo = fila.Texto("CODIGO");
    }
    return fila;
}

// Adds the local amounts of all the concepts first, then the foreign ones: TOTAL and IVAT1 give
// TOTALML, IVAT1ML, TOTALME, IVAT1ME, with captions such as "Total ML".
void ListaCuentaCorriente::ColumnasImporte(BrowseGrid &grilla,
                                           std::initializer_list<const char *> conceptos,
                                           const QString &mascaraTotal)
{
    static const std::pair<const char *, const char *> kTitulos[] = {
        {"TOTAL", "Total"},
        {"GRAVT1", "Neto Gravado"},
        {"NOGRAVT1", "Neto No Gravado"},
        {"IVAT1", "I.V.A."},
        {"IVANOIT1", "I.V.A. No Inscripto"},
        {"COMISION", "Comisión"},
        {"GRAVGAN", "Gravado Ganancias"},
        {"PERCIB", "Percepción IB"},
        {"PERCIVA", "Percepción I.V.A."},
        {"IMPINT", "Impuestos Internos"},
        {"RECFIN", "Recargo Financiero"},
        {"BONIFIC", "Bonificación"},
        {"DESCART", "Desc. Art."},
        {"PERCADU", "Percepción Aduana"}};
    for (const char *moneda : {"ML", "ME"})
        for (const char *concepto : conceptos) {
            const auto titulo =
                std::find_if(std::begin(kTitulos), std::end(kTitulos),
                             [concepto](const auto &t) { return qstrcmp(t.first, concepto) == 0; });
            // Each concept must have its caption in kTitulos. The assertion is compiled out of
            // release builds, so a new concept needs its line in the table first.
            Q_ASSERT(titulo != std::end(kTitulos));
            ColumnaGrilla c;
            c.DataField = QLatin1String(concepto) + QLatin1String(moneda);
            c.Caption =
                QString::fromUtf8(titulo->second) + QLatin1Char(' ') + QLatin1String(moneda);
            // Only the local total takes the caller's mask; the other amounts keep the column's
            // default format.
            if (c.DataField == QLatin1String("TOTALML"))
                c.NumberFormat = mascaraTotal;
            grilla.AgregoColumna(c);
        }
}

// Only references are kept, so the three grids must outlive this object.
ListaCuentaCorriente::ListaCuentaCorriente(BrowseGrid &libro, BrowseGrid &unicos, BrowseGrid &comp)
    : m_libro(libro), m_unicos(unicos), m_comp(comp)
{
    m_libro.setObjectName(QStringLiteral("Tabla"));
    m_unicos.setObjectName(QStringLiteral("TablaUnicos"));
    m_comp.setObjectName(QStringLiteral("TablaComp"));
}

// The grids must have their columns already, because the vouchers' select is made from them. Each
// state is assigned whole, so a where part or filter set earlier is lost. The selects end in a
// space, ready for the clauses that follow.
void ListaCuentaCorriente::Armo(const Lado &lado)
{
    ConfiguracionGrilla::CargoConfiguracionGrilla(m_libro, lado.nombreLibro);
    ConfiguracionGrilla::CargoConfiguracionGrilla(m_unicos, lado.nombreComprobantes);
    m_estadoLibro = {.grilla = &m_libro,
                     .conexion = ConexionGestionData.get(),
                     .select = QStringLiteral("SELECT * FROM ") + lado.libro + QLatin1Char(' '),
                     .orden = lado.ordenLibro,
                     .nombre = lado.nombreLibro};
    // The vouchers' list reads only its columns.
    QStringList datos;
    // Hidden columns are included too. Columns NROINTERNO and LETRA give "SELECT NROINTERNO,LETRA
    // FROM ...", so a field that LeoFila reads from this list, such as CODIGO, has to be one of
    // its columns.
    for (int i = 0; i < m_unicos.CantidadColumnas(); ++i)
        datos << m_unicos.Columna(i).DataField;
    m_estadoUnicos = {.grilla = &m_unicos,
                      .conexion = ConexionGestionData.get(),
                      .select = QStringLiteral("SELECT ") + datos.join(QLatin1Char(',')) +
                                QStringLiteral(" FROM ") + lado.comprobantes + QLatin1Char(' '),
                      .orden = lado.ordenComprobantes,
                      .nombre = lado.nombreComprobantes};
    m_estadoComp = {.grilla = &m_comp,
                    .conexion = ConexionGestionData.get(),
                    .select =
                        QStringLiteral("SELECT * FROM ") + lado.comprobantes + QLatin1Char(' ')};
}

// The handlers keep pointers to the member states, so this object must stay where it is while the
// window lives. `menu` and `abro` are copied into them and may be temporaries. m_comp is not wired
// here.
void ListaCuentaCorriente::Conecto(QWidget &ventana, const std::function<void()> &menu,
                                   const std::function<void()> &abro)
{
    for (EstadoGrilla *e : {&m_estadoLibro, &m_estadoUnicos}) {
        RutinasGrilla::ConectoOrdenYFiltro(ventana, *e);
        QObject::connect(e->grilla, &BrowseGrid::MenuPedido, &ventana,
                         [&ventana, e, menu](bool conShift) {
                             if (conShift)
                                 RutinasGrilla::ProcesoMenuGrilla(ventana, *e);
                             else
                                 menu();
                         });
        QObject::connect(e->grilla->Vista(), &QAbstractItemView::doubleClicked, &ventana,
                         [abro] { abro(); });
        // The view's events pass through the window's own eventFilter, where it can handle the
        // list's keys.
        e->grilla->Vista()->installEventFilter(&ventana);
    }
}

void ListaCuentaCorriente::LimpioSelecciones()
{
    RutinasGrilla::LimpioSeleccionGrilla(m_libro, m_estadoLibro.orden);
    RutinasGrilla::LimpioSeleccionGrilla(m_unicos, m_estadoUnicos.orden);
}

// Shows or hides the two applied-voucher columns of the ledger. Its query reads every field, so
// hiding them does not take them out of what is read.
void ListaCuentaCorriente::MuestroAplicaciones(bool visibles)
{
    for (int i = 0; i < m_libro.CantidadColumnas(); ++i) {
        ColumnaGrilla c = m_libro.Columna(i);
        if (c.DataField == QLatin1String("APLICADO") ||
            c.DataField == QLatin1String("CODAPLICAD")) {
            c.Visible = visibles;
            // `c` is a copy, so the change reaches the grid only when it is written back.
            m_libro.setColumna(i, c);
        }
    }
}
