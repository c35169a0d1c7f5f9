/*
 * Shows the rows of FACCRED for a customer and date range in a grid and runs cancels, reprints and
 * a purge on them. Acepto keeps the range of the fields in m_leido, turns it into the condition of
 * m_estado and opens the grid with it. The pop-up menu, the double click and the keys all end in
 * Procesar, which checks the user's rights, hands over the chosen rows and rereads the grid where
 * the operation calls for it. The purge works on m_leido and not on the fields, so it follows what
 * was last read even if the fields were edited since.
 */
#include "FRMProcesoFacturasCredito.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "MenuABM.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesOpciones.h"
#include "Sistema.h"
#include "TablaDeCampos.h"

#include <QCursor>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The grid's columns that the operations read, in the order of the columns.
enum Columna { kCliente, kRazonSocial, kFactura, kNumero, kCodFactura = 25 };

// One name serves both the stored grid configuration and the grid state, so the two stay tied to
// the same layout.
const QString kLayout = QStringLiteral("Facturas Credito");

} // namespace

FRMProcesoFacturasCredito::FRMProcesoFacturasCredito(QWidget *padre)
    : QWidget(padre), m_tabla(new BrowseGrid),
      CMDContinuar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMProcesoFacturasCredito"));
    setWindowTitle(ProcesoFacturasCredito::kTitulo);
    using Campos::Tipo;
    const QString clientes = QStringLiteral("Clientes");
    const QString fechas = QStringLiteral("Fecha de Emisión");
    m_panel = new Campos::Panel({
        {.nombre = QStringLiteral("TXTDHCliente0"),
         .etiqueta = QStringLiteral("&Desde"),
         .largo = 7,
         .marco = clientes},
        {.nombre = QStringLiteral("TXTDHCliente1"),
         .etiqueta = QStringLiteral("&Hasta"),
         .largo = 7,
         .alLado = true,
         .marco = clientes},
        {.nombre = QStringLiteral("TXTDesde"),
         .etiqueta = QStringLiteral("D&esde"),
         .tipo = Tipo::Fecha,
         .marco = fechas},
        {.nombre = QStringLiteral("TXTHasta"),
         .etiqueta = QStringLiteral("H&asta"),
         .tipo = Tipo::Fecha,
         .alLado = true,
         .marco = fechas},
    });
    m_panel->setObjectName(QStringLiteral("PANEL"));
    m_panel->TablaCampos().Habilito(Campos::Nuevo);
    const Campos::Tabla &campos = m_panel->TablaCampos();
    // The controls are looked up by the names given in the panel's list: renaming a field there
    // means renaming it here too.
    TXTDHCliente0 = campos.Control<QLineEdit>(QStringLiteral("TXTDHCliente0"));
    TXTDHCliente1 = campos.Control<QLineEdit>(QStringLiteral("TXTDHCliente1"));
    TXTDesde = campos.Control<EditFecha>(QStringLiteral("TXTDesde"));
    TXTHasta = campos.Control<EditFecha>(QStringLiteral("TXTHasta"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    // Wide enough for the customer, the name and both masked numbers at a glance.
    m_tabla->setMinimumWidth(900);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(Botonera(CMDContinuar, CMDCancelar));
    // This window's "&Aceptar" reads the rows: it keeps the name it was designed with.
    CMDContinuar->setObjectName(QStringLiteral("CMDContinuar"));

    // Four characters, a dash and eight more. The same text also picks the wider column in the
    // loop below, so a column given another format gets the normal width.
    const QString numero = QStringLiteral("&&&&-&&&&&&&&");
    // The order here is the column index that Columna relies on: CLIENTE is 0, RAZSOCIAL 1,
    // FACTURA 2 and NUMERO 3. These 25 entries take 0 to 24, which leaves 25 for the hidden
    // CODFACTURA added after them. Inserting or moving an entry means changing the enum, or the
    // operations would read another column's text.
    const struct
    {
        const char *campo, *titulo;
        QString formato;
    } columnas[] = {{"CLIENTE", "Cliente", {}},
                    {"RAZSOCIAL", "Razón Social", {}},
                    {"FACTURA", "Factura", numero},
                    {"NUMERO", "Factura Crédito", numero},
                    {"CUOTA", "Cuota", {}},
                    {"CODIGO", "Código", {}},
                    {"LETRA", "Letra", {}},
                    {"MONEDAIMP", "M.Impresión", {}},
                    {"MONEDAORIG", "M.Origen", {}},
                    {"FECEMISION", "Emisión", {}},
                    {"FECVENC", "Vencimiento", {}},
                    {"IMPORTEML", "Importe ML", DatosGenerales.FormatoImportes},
                    {"ANTICIPOML", "Anticipo ML", DatosGenerales.FormatoImportes},
                    {"TOTALML", "Total ML", DatosGenerales.FormatoImportes},
                    {"RETENCIONML", "Retención ML", DatosGenerales.FormatoImportes},
                    {"IMPORTEME", "Importe ME", DatosGenerales.FormatoImportes},
                    {"ANTICIPOME", "Anticipo ME", DatosGenerales.FormatoImportes},
                    {"TOTALME", "Total ME", DatosGenerales.FormatoImportes},
                    {"RETENCIONME", "Retención ME", DatosGenerales.FormatoImportes},
                    {"COTIZACION", "Cotización", {}},
                    {"NROREALCLI", "Cliente Real", {}},
                    {"FECFACTURA", "Fecha Factura", {}},
                    {"ESTADO", "Estado", {}},
                    {"FECALTA", "Alta", {}},
                    {"USUARIO", "Usuario", {}}};
    // The captions carry accents and are decoded as UTF-8; the field names are plain ASCII, so
    // Latin-1 is enough for them.
    for (const auto &c : columnas)
        m_tabla->AgregoColumna({.DataField = QLatin1String(c.campo),
                                .Caption = QString::fromUtf8(c.titulo),
                                .Width = c.formato == numero ? 1700 : 1200,
                                .NumberFormat = c.formato});
    // The invoice's code, which the operations by invoice need.
    m_tabla->AgregoColumna({.DataField = QStringLiteral("CODFACTURA"),
                            .Caption = QStringLiteral("Código Factura"),
                            .Visible = false});

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // The rights string is read once, when the window is built, and Procesar consults it by
    // position; a change of rights shows in the next window opened.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("PF"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, kLayout);
    // A span this wide lets the first reading take in practically any issue date without the user
    // touching the fields.
    TXTDesde->setValor(QDate(1990, 1, 1));
    TXTHasta->setValor(QDate(2050, 12, 31));
    // The fixed parts of the query are set once here; the condition and its values are filled in
    // by Acepto before each opening.
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = kLayout;
    m_estado.select = QStringLiteral("SELECT * FROM FACCRED ");
    m_estado.orden = QStringLiteral(" ORDER BY CLIENTE,FACTURA,NUMERO");
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            return;
        // With no current row fila gives an empty customer, and the entries are shown disabled.
        // Procesar repeats the test, since the keys and the double click don't pass through this
        // menu.
        const bool conFila = !fila(m_tabla->FilaActual()).cliente.isEmpty();
        const QString opcion = MenuABM::MuestroOpciones(
            QCursor::pos(),
            {{.titulo = QStringLiteral("Anular Seleccionadas"), .habilitado = conFila},
             {.titulo = QStringLiteral("Anular Por Factura"), .habilitado = conFila},
             {.titulo = QStringLiteral("Reimprimir Seleccionadas"), .habilitado = conFila},
             {.titulo = QStringLiteral("Reimprimir Por Factura"), .habilitado = conFila},
             {.separador = true},
             {.titulo = QStringLiteral("Depurar"), .habilitado = conFila}});
        if (!opcion.isEmpty())
            Procesar(opcion);
    });
    // The press of a double click leaves only a cell chosen, no row: the row clicked joins the
    // choice, or the reprint would never find one. The cell is let go first, so that the row is
    // chosen whole.
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, [this](const QModelIndex &celda) {
        m_tabla->Vista()->selectionModel()->select(celda, QItemSelectionModel::Deselect);
        m_tabla->SeleccionoFilas({celda.row()});
        Procesar(QStringLiteral("M"));
    });
    // The filter goes on the inner view, which receives the keys, and not on the grid widget;
    // eventFilter compares against that same object.
    m_tabla->Vista()->installEventFilter(this);
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMProcesoFacturasCredito::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QWidget::close);
    CorridaListado::PreparoCodigos(*this, *TXTDHCliente0, *TXTDHCliente1, CorridaListado::kClientes,
                                   true);
    // The limit is given as a function, so it is read from DatosGenerales when the check asks for
    // it and not frozen at the value it had when the window was built.
    RutinasGenerales::PreparoFecha(
        *this, *TXTDesde, CMDCancelar, Dialogos::Icono::Exclamacion,
        [] { return DatosGenerales.PeriodoClientes.IngresoDesde; },
        RutinasGenerales::AlInvalidar::VuelveAlDefecto);
    RutinasGenerales::PreparoFecha(
        *this, *TXTHasta, CMDCancelar, Dialogos::Icono::Exclamacion,
        [] { return DatosGenerales.PeriodoClientes.IngresoHasta; },
        RutinasGenerales::AlInvalidar::VuelveAlDefecto);
}

FRMProcesoFacturasCredito::~FRMProcesoFacturasCredito() = default;

ProcesoFacturasCredito::Rango FRMProcesoFacturasCredito::rango() const
{
    return {TXTDHCliente0->text(), TXTDHCliente1->text(), TXTDesde->Valor(), TXTHasta->Valor()};
}

void FRMProcesoFacturasCredito::Acepto()
{
    // Kept before anything else, so that the condition below and a later purge come from the same
    // range.
    m_leido = rango();
    const ProcesoFacturasCredito::Condicion c = ProcesoFacturasCredito::CondicionDe(m_leido);
    // The text and its values come from one condition and are replaced together; changing only one
    // would pair the placeholders with the values of an earlier reading.
    m_estado.where = c.texto;
    m_estado.valoresWhere = c.valores;
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_tabla->setFocus();
}

// A negative index gives an empty row, and callers take an empty customer as "no row". The texts
// are trimmed, and they are returned in the order of Fila's members (customer, number, invoice),
// which is not that of the columns, where the invoice comes before the number.
ProcesoFacturasCredito::Fila FRMProcesoFacturasCredito::fila(int indice) const
{
    if (indice < 0)
        return {};
    const auto texto = [this, indice](int columna) {
        return m_tabla->Texto(indice, columna).trimmed();
    };
    return {texto(kCliente), texto(kNumero), texto(kFactura), texto(kCodFactura),
            texto(kRazonSocial)};
}

// Both kinds of operation, on the chosen rows and by invoice, receive this same list.
std::vector<ProcesoFacturasCredito::Fila> FRMProcesoFacturasCredito::elegidas() const
{
    std::vector<ProcesoFacturasCredito::Fila> filas;
    for (int f : m_tabla->FilasSeleccionadas())
        filas.push_back(fila(f));
    return filas;
}

void FRMProcesoFacturasCredito::Procesar(const QString &operacion)
{
    // This holds for the purge too: without a current row nothing runs, whatever range was read.
    if (fila(m_tabla->FilaActual()).cliente.isEmpty())
        return;
    namespace P = ProcesoFacturasCredito;
    // The user's rights of the window: 1 cancel, 2 reprint, 3 purge.
    const struct
    {
        const char *letra;
        int posicion;
        bool (*corro)(const std::vector<P::Fila> &);
        // Whether the grid is read again after the operation succeeds; only the reprint by invoice
        // leaves it as it is.
        bool refresco;
    } operaciones[] = {{"N", 1, &P::AnuloSeleccionadas, true},
                       {"E", 1, &P::AnuloPorFactura, true},
                       {"M", 2, &P::ReimprimoSeleccionadas, true},
                       {"C", 2, &P::ReimprimoPorFactura, false}};
    for (const auto &o : operaciones) {
        if (operacion != QLatin1String(o.letra))
            continue;
        // A true answer means the right is barred: the operation is skipped, but the focus still
        // goes back to the grid.
        if (!RutinasGenerales::VerificoInhabilitacion(o.posicion, m_bloqueos)) {
            // The range fields stay locked while the operation runs and are freed whether or not
            // it succeeded.
            m_panel->setEnabled(false);
            // The hourglass lives only inside this lambda, so it is gone before the panel is
            // enabled and the grid refreshed.
            const bool hecho = [&] {
                Sistema::RelojDeArena reloj;
                return o.corro(elegidas());
            }();
            m_panel->setEnabled(true);
            if (hecho && o.refresco)
                RutinasGrilla::RefrescoGrilla(m_estado);
        }
        m_tabla->setFocus();
        return;
    }
    // The right is asked first, so a barred user never gets as far as Depuro.
    if (operacion == QLatin1String("6") &&
        !RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos) && P::Depuro(m_leido))
        RutinasGrilla::RefrescoGrilla(m_estado);
    m_tabla->setFocus();
}

// Enter in the grid is left to the grid, where eventFilter turns it into a reprint; in the other
// controls it moves on to the next one.
EfectoEnter FRMProcesoFacturasCredito::AlEnter(QWidget *control)
{
    return control == m_tabla->Vista() ? EfectoEnter::DelControl : EfectoEnter::Siguiente;
}

bool FRMProcesoFacturasCredito::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type is tested before the cast below, which is valid only for key events.
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto &tecla = *static_cast<QKeyEvent *>(evento);
        // Insert adds nothing here; Delete cancels the chosen ones, Enter reprints them.
        if (tecla.key() == Qt::Key_Insert)
            return true;
        // Delete arrives from MenuABM as "E", a letter that for Procesar means cancelling by whole
        // invoice. It is changed to "N" so that the key cancels just the chosen rows; the other
        // modes pass unchanged.
        if (MenuABM::Tecla(tecla, *m_tabla, [this](const QString &modo) {
                Procesar(modo == QLatin1String("E") ? QStringLiteral("N") : modo);
            }))
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
