/*
 * Shows the result of one of several queries in a grid and returns the chosen key through the
 * shared value CodigoConsulta. Consulto sets the shared request values and opens the dialog; the
 * constructor takes and clears them, has ConsultasVarias turn them into m_pedido, and lays out the
 * grid from that. From then on m_pedido decides the columns, the titles, whether the option frame
 * shows and whether Acepto returns one row or several. The request must be set before the dialog
 * is constructed, since it is not read again afterwards.
 */
#include "FRMConsVarias.h"

#include "BrowseGrid.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "DialogoDeGrilla.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace {

using DisenoColumna = DialogoDeGrilla::DisenoColumna;

// Four places, a dash and eight places, used for the columns that hold document numbers.
constexpr const char *kMascaraNumero = "&&&&-&&&&&&&&";
constexpr const char *kMascaraPorcentaje = "##0.00";

// Gives the column layout for a grid number. The lists are static, so the returned reference stays
// valid and they are built only once. Column 0 must remain the key of the row: the double click
// tests it for blank and the multiple answer is gathered from it.
const std::vector<DisenoColumna> &columnasConsultaVarias(int grilla)
{
    // Each entry is a heading, a data field and a mask. PEDREM has no heading here because it
    // depends on the request; DisenoGrilla supplies it for each dialog without touching this
    // shared list.
    static const std::vector<DisenoColumna> pedidos = {
        {"Numero", "NROPED", kMascaraNumero},
        {"Razón Social", "RAZONSOC", ""},
        {"Codigo", "CODIGO", ""},
        {"Fecha Emision", "FECEMISION", ""},
        {"Fecha Entrega", "FECRECEP", ""},
        {"Cond.Venta", "CONDVENTA", ""},
        {"% Actualizacion", "ACTUALIZA", kMascaraPorcentaje},
        {"Bonificacion 1", "BONIFICA1", kMascaraPorcentaje},
        {"Bonificacion 2", "BONIFICA2", kMascaraPorcentaje},
        {"Vendedor", "VENDEDOR", ""},
        {"Transporte", "TRANSPORTE", ""},
        {"Referencia", "REFERENCIA", ""},
        {"Congela Precio", "CONGELA", ""},
        {"Entrega", "ENTREGA", ""},
        {"Moneda Ingreso", "MONEDAINGR", ""},
        {"Moneda Emision", "MONEDAEMIS", ""},
        {"Estado", "ESTADO", ""},
        {"", "PEDREM", kMascaraNumero},
        {"Factura", "FACTURA", kMascaraNumero},
        {"Congela Cotización", "CONGELACOT", ""},
        {"Cotización", "COTIZACION", ""},
        {"Usuario Anulación", "USRANULACION", ""},
        {"Fecha Anulación", "FECANULACION", ""}};
    // Two pairs of columns share a heading, Comprobante and Razon Social, so they can be told
    // apart only by data field, for example COMENTRADA and COMSALIDA.
    static const std::vector<DisenoColumna> series = {{"Numero", "NUMERO", ""},
                                                      {"Entrada", "FECENTRADA", ""},
                                                      {"Comprobante", "COMENTRADA", kMascaraNumero},
                                                      {"Deposito", "DEPOSITO", ""},
                                                      {"Vencimiento", "FECHAVTO", ""},
                                                      {"Proveedor", "PROVEEDOR", ""},
                                                      {"Razon Social", "RAZSOCPROV", ""},
                                                      {"Salida", "FECSALIDA", ""},
                                                      {"Comprobante", "COMSALIDA", kMascaraNumero},
                                                      {"Cliente", "CLIENTE", ""},
                                                      {"Razon Social", "RAZSOCCLI", ""},
                                                      {"Despacho", "DESPACHO", ""},
                                                      {"Partida", "PARTIDA", ""},
                                                      {"Observaciones", "OBSER", ""}};
    // Much like the orders list, but the key field is NUMERO instead of NROPED, the delivery note
    // and invoice have fixed headings, and the approval user and date are added.
    static const std::vector<DisenoColumna> compras = {
        {"Número", "NUMERO", kMascaraNumero},
        {"Razón Social", "RAZONSOC", ""},
        {"Código", "CODIGO", ""},
        {"Fecha Emisión", "FECEMISION", ""},
        {"Fecha Recepción", "FECRECEP", ""},
        {"Cond.Compra", "CONDCOMPRA", ""},
        {"% Actualización", "ACTUALIZA", kMascaraPorcentaje},
        {"Bonificación 1", "BONIFICA1", kMascaraPorcentaje},
        {"Bonificación 2", "BONIFICA2", kMascaraPorcentaje},
        {"Transporte", "TRANSPORTE", ""},
        {"Referencia", "REFERENCIA", ""},
        {"Congela Precios", "CONGELA", ""},
        {"Entrega", "ENTREGA", ""},
        {"M.Ingreso", "MONEDAINGR", ""},
        {"M.Emisión", "MONEDAEMIS", ""},
        {"Remito", "REMITO", kMascaraNumero},
        {"Factura", "FACTURA", kMascaraNumero},
        {"Congela Cotización", "CONGELACOT", ""},
        {"Cotización", "COTIZACION", ""},
        {"Usuario Anulación", "USRANULACION", ""},
        {"Fecha Anulación", "FECANULACION", ""},
        {"Usuario Aprobó", "USRAPROB", ""},
        {"Fecha Aprobación", "FECAPROB", ""}};
    static const std::vector<DisenoColumna> motos = {
        {"Modelo", "Modelo", ""},          {"Número Cuadro", "Cuadro", ""},
        {"Número Motor", "Motor", ""},     {"Nro  de Gtía", "Garantia", ""},
        {"Fecha Venta", "FechaVenta", ""}, {"Remito", "Remito", ""},
        {"Factura", "Factura", ""},        {"Despacho", "Despacho", ""},
        {"Dealer", "Dealer", ""},          {"Fecha Compra", "FechaCompra", ""},
        {"Nombre", "Nombre", ""}};
    static const std::vector<DisenoColumna> ninguna;
    switch (grilla) {
    case 0:
        return pedidos;
    case 2:
        return series;
    case 3:
        return compras;
    case 4:
        return motos;
    // A number without a layout, 1 included, gives a grid with no columns instead of an error.
    default:
        return ninguna;
    }
}

} // namespace

FRMConsVarias::FRMConsVarias(QWidget *padre)
    : DialogoDeGrilla(padre), Frame(new QGroupBox(QStringLiteral("&Opción"))),
      OPTOpcion0(new QRadioButton(QStringLiteral("Pedidos"))),
      OPTOpcion1(new QRadioButton(QStringLiteral("Presupuestos")))
{
    setWindowTitle(QStringLiteral("Consulta Varias"));
    Sistema::RelojDeArena reloj;
    Frame->setObjectName(QStringLiteral("Frame"));
    OPTOpcion0->setObjectName(QStringLiteral("OPTOpcion0"));
    OPTOpcion1->setObjectName(QStringLiteral("OPTOpcion1"));
    auto *opciones = new QHBoxLayout(Frame);
    opciones->addWidget(OPTOpcion0);
    opciones->addWidget(OPTOpcion1);
    // Set before the signals are connected, so choosing the initial option does not run a query.
    OPTOpcion0->setChecked(true);
    Armo(QStringLiteral("FRMConsVarias"), *Frame);

    // The three shared values are copied and then emptied before anything else can use them.
    // CodigoConsulta carries the request in and the answer out, so emptying it here is what makes
    // a cancelled dialog return an empty answer.
    const QString modo = SubtipoConsulta;
    const QString pedido = CodigoConsulta;
    const QString seleccion = RutinasGenerales::ParametrosTexto[0];
    CodigoConsulta.clear();
    SubtipoConsulta.clear();
    RutinasGenerales::ParametrosTexto[0].clear();
    m_pedido = ConsultasVarias::ArmoConsulta(
        modo, pedido, seleccion, DatosGenerales.FacSoloPedidos == QLatin1String("S"), m_estado);
    // A request without a title of its own keeps the general one set above.
    if (!m_pedido.titulo.isEmpty())
        setWindowTitle(m_pedido.titulo);
    Frame->setVisible(m_pedido.conOpcion);
    // Needs m_pedido filled, as both the choice of columns and the PEDREM heading come from it.
    // The saved grid configuration is loaded afterwards, onto columns that are already laid out.
    DisenoGrilla();
    RutinasGenerales::InicializoFormulario(this);
    if (!m_pedido.nombre.isEmpty())
        ConfiguracionGrilla::CargoConfiguracionGrilla(*Table1, m_pedido.nombre);
    Abro(m_pedido.modo != ConsultasVarias::Modo::Ninguno);
    // A double click accepts only when the current row has something in its first column, so a
    // blank row does not close the dialog.
    connect(Table1->Vista(), &QTableView::doubleClicked, this, [this] {
        if (!Table1->Texto(Table1->FilaActual(), 0).trimmed().isEmpty())
            Acepto();
    });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConsVarias::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Uses clicked and not toggled: changing the option toggles both buttons and would run the
    // query twice. Clicking the option already chosen runs it again.
    connect(OPTOpcion0, &QRadioButton::clicked, this, &FRMConsVarias::CambioOpcion);
    connect(OPTOpcion1, &QRadioButton::clicked, this, &FRMConsVarias::CambioOpcion);
}

FRMConsVarias::~FRMConsVarias() = default;

// The callback is handed the columns as they are laid out and changes only PEDREM, whose heading
// is the request's titulo17.
void FRMConsVarias::DisenoGrilla()
{
    Columnas(columnasConsultaVarias(m_pedido.grilla), [this](ColumnaGrilla &c) {
        if (c.DataField == QLatin1String("PEDREM"))
            c.Caption = m_pedido.titulo17;
    });
}

// Switches the same grid between orders ("P") and quotations ("E"). CambioTipo works on the
// request and the grid state and returns the new window title. The filter is cleared before the
// grid is opened again, so that values typed for one list do not narrow the other. The columns are
// not laid out again, so both options share one layout.
void FRMConsVarias::CambioOpcion()
{
    setWindowTitle(ConsultasVarias::CambioTipo(
        m_pedido, OPTOpcion0->isChecked() ? QStringLiteral("P") : QStringLiteral("E"), m_estado));
    RutinasGrilla::LimpioFiltroGrilla(*Table1, m_estado.filtro, m_estado.valoresFiltro);
    RutinasGrilla::AbroGrilla(*this, m_estado);
}

void FRMConsVarias::Acepto()
{
    // Several rows: their first-column texts are joined in the order in which the user selected
    // them, not in grid order, and the dialog closes with whatever RespuestaVarias makes of the
    // list.
    if (m_pedido.multiple) {
        Sistema::RelojDeArena reloj;
        QStringList numeros;
        for (int fila : Table1->FilasEnOrdenDeSeleccion())
            numeros << Table1->Texto(fila, 0);
        CodigoConsulta = ConsultasVarias::RespuestaVarias(numeros);
        accept();
        return;
    }
    const int fila = Table1->FilaActual();
    // RespuestaUna asks for the fields it needs by name, and the callback reads them from the
    // current row. A field that the present layout does not have gives an empty text, so the same
    // code serves every grid.
    const QString respuesta = ConsultasVarias::RespuestaUna(m_pedido, [&](const QString &campo) {
        const int columna = Table1->ColumnaDe(campo);
        return columna < 0 ? QString() : Table1->Texto(fila, columna);
    });
    // With no answer to give, the dialog stays open and CodigoConsulta stays empty.
    if (respuesta.isEmpty())
        return;
    CodigoConsulta = respuesta;
    accept();
}

bool FRMConsVarias::TeclaDeGrilla(const QKeyEvent &tecla)
{
    return RutinasGenerales::TeclaDeBusqueda(tecla, *Table1);
}

void FRMConsVarias::keyPressEvent(QKeyEvent *evento)
{
    // Enter never closes the window by itself.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        return;
    // Other keys keep their usual meaning, so Escape still cancels.
    QDialog::keyPressEvent(evento);
}

QString FRMConsVarias::Consulto(QWidget *padre, const QString &subtipo, const QString &pedido,
                                bool varias)
{
    // The dialog's constructor reads these values, so they must be in place before it is opened.
    SubtipoConsulta = subtipo;
    CodigoConsulta = pedido;
    if (varias)
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("SM");
    Ventanas::AbroDialogo(padre, QStringLiteral("FRMConsVarias"));
    SubtipoConsulta.clear();
    if (varias)
        RutinasGenerales::ParametrosTexto[0].clear();
    // Returns the answer and empties the shared value in one step, so a later query does not take
    // this answer for its own request.
    return std::exchange(CodigoConsulta, QString());
}

QString FRMConsVarias::EligoDocumento(QWidget *padre, QLineEdit &sucursal, QLineEdit &numero,
                                      const QString &subtipo, const QString &pedido)
{
    sucursal.setEnabled(false);
    numero.setEnabled(false);
    const QString respuesta = Consulto(padre, subtipo, pedido);
    // The boxes are enabled again before the focus is set, because a disabled widget does not
    // accept focus.
    sucursal.setEnabled(true);
    numero.setEnabled(true);
    numero.setFocus(Qt::OtherFocusReason);
    return respuesta;
}
