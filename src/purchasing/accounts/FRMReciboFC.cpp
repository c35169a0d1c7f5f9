/*
 * Assigns a credit invoice receipt to a supplier's voucher, or removes it, in two stages switched
 * by Trabajando. In the first only the supplier can be typed; Continuo validates it, loads its
 * vouchers into the grid and opens the second stage, with the receipt data and the grid.
 * CambioFila decides from the current row which of the two operations is available, and Proceso
 * gathers the screen into a request, has it checked and carries it out. After that the window
 * returns to the first stage, so the rows on show are never used for a second operation without
 * being read again.
 */
#include "FRMReciboFC.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "ModeloGrilla.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

namespace RFC = ReciboFacturaCredito;

// The grid's columns that the assignment reads, in the order of the columns.
enum Columna { kNroInterno, kCodigo, kNroReal = 3, kContabilizacion, kNroRecibo = 7 };

// Names both the saved grid configuration and the grid state, so the two must keep sharing it.
const QString kLayout = QStringLiteral("Recibo Factura Credito");

QLabel *rotulo(int i)
{
    auto *l = new QLabel;
    l->setObjectName(QStringLiteral("LBLTexto") + QString::number(i));
    l->setMinimumWidth(300);
    return l;
}

// A branch or number left empty stays empty, for the checks to tell; one typed is zero-filled.
void Completo(QLineEdit &campo, QString (*completo)(const QString &))
{
    if (!campo.text().trimmed().isEmpty())
        campo.setText(completo(campo.text()));
}

} // namespace

FRMReciboFC::FRMReciboFC(QWidget *padre)
    : QWidget(padre), m_tabla(new BrowseGrid), LBLTexto{rotulo(0), rotulo(1), rotulo(2)},
      CMDAceptar(new QPushButton(QStringLiteral("&Asignar"))),
      CMDDesasignar(new QPushButton(QStringLiteral("&Desasignar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMReciboFC"));
    setWindowTitle(RFC::kTitulo);
    m_proveedor.setConexionActiva(*ConexionGestion);
    using Campos::Tipo;
    // Wraps a label that already exists, so the panel places it instead of creating a control. The
    // field takes its name from the label, which is why rotulo names it first.
    const auto propio = [](QLabel *l) {
        return Campos::Campo{
            .nombre = l->objectName(), .tipo = Tipo::Propio, .crear = [l] { return l; }};
    };
    m_cabeza = new Campos::Panel({
        {.nombre = QStringLiteral("TXTProveedor"),
         .etiqueta = QStringLiteral("&Proveedor"),
         .largo = 7},
        {.nombre = QStringLiteral("CMDContinua"),
         .etiqueta = QStringLiteral("C&ontinuar"),
         .tipo = Tipo::Boton,
         .alLado = true},
        propio(LBLTexto[0]),
        propio(LBLTexto[1]),
        propio(LBLTexto[2]),
    });
    m_cabeza->setObjectName(QStringLiteral("PNLProveedor"));
    const QString recibo = QStringLiteral("Recibo Factura de Crédito");
    // The letters and the options added to the list further down must keep the same order:
    // position 0 is R and position 1 is X.
    Campos::Campo letra{.nombre = QStringLiteral("OPTLetra"),
                        .etiqueta = QStringLiteral("&Letra"),
                        .tipo = Tipo::Opciones,
                        .letras = QStringLiteral("RX"),
                        .alLado = true,
                        .filas = 2,
                        .marco = recibo};
    m_recibo = new Campos::Panel({
        {.nombre = QStringLiteral("TXTNroFCS"),
         .etiqueta = QStringLiteral("&Número"),
         .largo = 4,
         .marco = recibo},
        {.nombre = QStringLiteral("TXTNroFC"),
         .largo = 8,
         .alLado = true,
         .marco = recibo,
         .enCelda = true},
        letra,
        {.nombre = QStringLiteral("TXTFecEmision"),
         .etiqueta = QStringLiteral("&Fecha de Emisión"),
         .tipo = Tipo::Fecha,
         .marco = recibo},
        {.nombre = QStringLiteral("TXTCAI"),
         .etiqueta = QStringLiteral("C.A.&I."),
         .largo = 20,
         .marco = recibo},
        {.nombre = QStringLiteral("TXTFechaSub"),
         .etiqueta = QStringLiteral("F&echa Crédito Fiscal"),
         .tipo = Tipo::Fecha,
         .alLado = true,
         .marco = recibo},
    });
    m_recibo->setObjectName(QStringLiteral("PNLRecibo"));
    for (Campos::Panel *p : {m_cabeza, m_recibo})
        p->TablaCampos().Habilito(Campos::Nuevo);
    const Campos::Tabla &cabeza = m_cabeza->TablaCampos();
    const Campos::Tabla &datos = m_recibo->TablaCampos();
    // The controls are looked up by the names given in the panels above, so a name changed there
    // must be changed here too. From here on the window works with these pointers.
    TXTProveedor = cabeza.Control<QLineEdit>(QStringLiteral("TXTProveedor"));
    CMDContinua = cabeza.Control<QPushButton>(QStringLiteral("CMDContinua"));
    TXTNroFCS = datos.Control<QLineEdit>(QStringLiteral("TXTNroFCS"));
    TXTNroFC = datos.Control<QLineEdit>(QStringLiteral("TXTNroFC"));
    TXTFecEmision = datos.Control<EditFecha>(QStringLiteral("TXTFecEmision"));
    TXTCAI = datos.Control<QLineEdit>(QStringLiteral("TXTCAI"));
    TXTFechaSub = datos.Control<EditFecha>(QStringLiteral("TXTFechaSub"));
    auto *letras = datos.Control<ListaOpciones>(QStringLiteral("OPTLetra"));
    letras->AddItem(QStringLiteral("Letra R"));
    letras->AddItem(QStringLiteral("Letra X"));
    letras->setListIndex(0);

    m_tabla->setObjectName(QStringLiteral("Tabla1"));
    // Room for the eleven columns of a voucher without scrolling.
    m_tabla->setMinimumWidth(900);
    m_marcoGrilla = Campos::MarcoEnFila(QStringLiteral("Factura del Proveedor"), {m_tabla});
    m_marcoGrilla->setObjectName(QStringLiteral("FRAFactura"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_cabeza);
    todo->addWidget(m_recibo);
    todo->addWidget(m_marcoGrilla, 1);
    CMDDesasignar->setObjectName(QStringLiteral("CMDDesasignar"));
    NombroAceptarCancelar(CMDAceptar, CMDCancelar);
    CMDDesasignar->setAutoDefault(false);
    todo->addLayout(FilaALaDerecha({CMDAceptar, CMDDesasignar, CMDCancelar}));

    // Four places, a dash and eight places, the same split as the branch and number fields. It
    // also marks the columns that get the wider size below, by comparison with their format.
    const QString numero = QStringLiteral("&&&&-&&&&&&&&");
    // The first eight positions must agree with the Columna values: NROREAL is at 3 and NRORECFC
    // at 7. Data is tied to each column by field name, so the SELECT may list its fields in
    // another order, as it does with FECEMISION and FECCONTAB.
    const struct
    {
        const char *campo, *titulo;
        QString formato;
    } columnas[] = {{"NROINTERNO", "Número Interno", numero},
                    {"CODIGO", "Código", {}},
                    {"LETRA", "Letra", {}},
                    {"NROREAL", "Número Real", numero},
                    {"FECCONTAB", "Contabilización", {}},
                    {"FECEMISION", "Emisión", {}},
                    {"FECVENC", "Vencimiento", {}},
                    {"NRORECFC", "Nro. R.F.C.", numero},
                    {"FECSUB", "Crédito Fiscal", {}},
                    {"TOTALML", "Total ML", QStringLiteral("###########0.00")},
                    {"TOTALME", "Total ME", {}}};
    // The masked numbers take a wider column than the others, to show whole.
    for (const auto &c : columnas)
        m_tabla->AgregoColumna({.DataField = QLatin1String(c.campo),
                                .Caption = QString::fromUtf8(c.titulo),
                                .Width = c.formato == numero ? 1700 : 1200,
                                .NumberFormat = c.formato});

    RutinasGenerales::InicializoFormulario(this);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, kLayout);
    // The state is completed before ConectoGrilla receives it, but with no supplier condition yet:
    // Continuo adds that and only then opens the grid.
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = kLayout;
    m_estado.select = QStringLiteral("SELECT NROINTERNO,CODIGO,LETRA,NROREAL,FECEMISION,FECCONTAB,"
                                     "FECVENC,TOTALML,TOTALME,NRORECFC,FECSUB FROM CTAPROCOMP");
    m_estado.orden = QStringLiteral(" ORDER BY NROINTERNO,CODIGO");
    RutinasGrilla::ConectoGrilla(*this, m_estado);
    TXTFecEmision->setValor(QDate::currentDate());

    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, &FRMReciboFC::CambioFila);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, &FRMReciboFC::TomoCreditoFiscal);
    connect(CMDContinua, &QPushButton::clicked, this, &FRMReciboFC::Continuo);
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Proceso(RFC::Operacion::Asignar); });
    connect(CMDDesasignar, &QPushButton::clicked, this,
            [this] { Proceso(RFC::Operacion::Desasignar); });
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMReciboFC::Cancelo);
    AlClicDerecho(TXTProveedor, [this](Qt::KeyboardModifiers) {
        if (!RutinasPemrin::ConsultoGeneral(*TXTProveedor, QStringLiteral("P"),
                                            QStringLiteral("FRMConsultaProveedores")))
            return;
        // A supplier chosen from the query is treated as if typed and confirmed with Enter:
        // AlEnter reads it and fills the labels, and the focus moves on only if it exists.
        TXTProveedor->setFocus();
        if (AlEnter(TXTProveedor) == EfectoEnter::Siguiente)
            RutinasGenerales::PasoSiguienteControl(this);
    });
    RutinasGenerales::AlDejarCampo(*TXTNroFCS, [this] { Completo(*TXTNroFCS, &RFC::Sucursal); });
    RutinasGenerales::AlDejarCampo(*TXTNroFC, [this] {
        // Leaving the number completes the branch as well, so both are filled whichever way the
        // user reached this field.
        Completo(*TXTNroFCS, &RFC::Sucursal);
        Completo(*TXTNroFC, &RFC::Numero);
    });
    RutinasGenerales::PreparoFechasYNumeros(*this, datos, CMDCancelar,
                                            Dialogos::Icono::Exclamacion);
    // The receipt's issue date is written with it: left empty or half typed it is no date
    // either (the tax-credit date may stay empty, for the checks to tell).
    RutinasGenerales::AlDejarCampo(*TXTFecEmision, [this] {
        // Going to "&Cancelar" is let through, otherwise an incomplete date would hold the user in
        // the field with no way to give up.
        if (!TXTFecEmision->Completa() && !CMDCancelar->hasFocus()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             windowTitle());
            TXTFecEmision->setFocus();
        }
    });
    // Comes last because it enables panels and buttons and goes through CambioFila, which need
    // everything above to exist. The window starts in the supplier stage.
    Trabajando(false);
}

FRMReciboFC::~FRMReciboFC() = default;

// Reads the typed supplier into m_proveedor and tells whether it exists. The labels show name,
// address and "locality - postal code"; when it is not found they are emptied, so they cannot go
// on showing the previous supplier. There must be a text here for each label in LBLTexto.
bool FRMReciboFC::LeoProveedor()
{
    const bool existe = m_proveedor.Leer(TXTProveedor->text().trimmed(), true);
    const QString textos[] = {m_proveedor.RAZONSOC().trimmed(), m_proveedor.DIRECCION().trimmed(),
                              m_proveedor.LOCALIDAD().trimmed() + QStringLiteral(" - ") +
                                  m_proveedor.CODPOSTAL().trimmed()};
    for (std::size_t i = 0; i < LBLTexto.size(); ++i)
        LBLTexto[i]->setText(existe ? textos[i] : QString());
    return existe;
}

void FRMReciboFC::Continuo()
{
    if (!LeoProveedor()) {
        TXTProveedor->setFocus();
        return;
    }
    // Keeps the supplier the rows were read for. pedido() uses this value, not the text field, so
    // the request and the grid speak of the same supplier. The query takes it as a bound
    // parameter, not as part of its text.
    m_leido = TXTProveedor->text().trimmed();
    m_estado.where = QStringLiteral(" WHERE PROVEEDOR = ?");
    m_estado.valoresWhere = {m_leido};
    RutinasGrilla::AbroGrilla(*this, m_estado);
    // Must follow AbroGrilla, because it sets the buttons from the current row of the grid just
    // loaded.
    Trabajando(true);
    TXTNroFCS->setFocus();
}

void FRMReciboFC::Trabajando(bool conComprobantes)
{
    m_cabeza->setEnabled(!conComprobantes);
    m_recibo->setEnabled(conComprobantes);
    m_marcoGrilla->setEnabled(conComprobantes);
    // The grid's frame has to be enabled or disabled before this call, since CambioFila checks it.
    // Passing -1 means no row and turns both operations off.
    CambioFila(conComprobantes ? m_tabla->FilaActual() : -1);
}

// With a usable row exactly one operation is enabled: assigning if the voucher has no receipt
// number, removing if it has one. A receipt is therefore replaced in two steps, removing it first.
// While the grid's frame is disabled both buttons stay off, even if the current row changes. The
// cell text is read only once the row is known to be valid.
void FRMReciboFC::CambioFila(int fila)
{
    const bool hay = fila >= 0 && m_marcoGrilla->isEnabled();
    const bool conRecibo = hay && !m_tabla->Texto(fila, kNroRecibo).trimmed().isEmpty();
    CMDAceptar->setEnabled(hay && !conRecibo);
    CMDDesasignar->setEnabled(conRecibo);
}

void FRMReciboFC::TomoCreditoFiscal()
{
    const int fila = m_tabla->FilaActual();
    if (fila < 0)
        return;
    // Taken by field name from the model's value, not from the text shown, so it does not depend
    // on the column's position or date format. FechaCreditoFiscal settles the proposal from this
    // date and the receipt's issue date, and it replaces whatever was in the field.
    const QDate contabilizacion =
        ModeloGrilla::FechaDelValor(m_tabla->Modelo()->Valor(fila, QStringLiteral("FECCONTAB")))
            .date();
    TXTFechaSub->setValor(RFC::FechaCreditoFiscal(contabilizacion, TXTFecEmision->Valor()));
}

// Needs a current row, which Proceso checks before calling. Voucher data comes from that row and
// receipt data from the fields as they stand; the validation is left to RFC::Controles.
RFC::Pedido FRMReciboFC::pedido() const
{
    const int fila = m_tabla->FilaActual();
    const auto texto = [this, fila](int columna) {
        return m_tabla->Texto(fila, columna).trimmed();
    };
    RFC::Pedido p;
    p.proveedor = m_leido;
    p.nroInterno = texto(kNroInterno);
    p.codigo = texto(kCodigo);
    p.nroReal = texto(kNroReal);
    p.sucursal = TXTNroFCS->text();
    p.numero = TXTNroFC->text();
    p.letra = m_recibo->TablaCampos().Letra(QStringLiteral("OPTLetra"));
    p.cai = TXTCAI->text();
    p.emision = TXTFecEmision->Valor();
    p.creditoFiscal = TXTFechaSub->Valor();
    return p;
}

void FRMReciboFC::Proceso(RFC::Operacion operacion)
{
    if (m_tabla->FilaActual() < 0)
        return;
    const RFC::Pedido p = pedido();
    // Controles answers with the place to correct, or Ninguno to go on. The table turns that
    // answer into a control to focus, so a new Foco value needs its own entry; without one the
    // operation still stops, but the focus does not move.
    if (const RFC::Foco foco = RFC::Controles(operacion, p); foco != RFC::Foco::Ninguno) {
        const std::pair<RFC::Foco, QWidget *> focos[] = {{RFC::Foco::Sucursal, TXTNroFCS},
                                                         {RFC::Foco::Numero, TXTNroFC},
                                                         {RFC::Foco::CreditoFiscal, TXTFechaSub},
                                                         {RFC::Foco::Grilla, m_tabla}};
        for (const auto &[donde, control] : focos)
            if (donde == foco)
                control->setFocus();
        return;
    }
    // Everything that could start another operation or change the request is switched off during
    // the work, "&Cancelar" included.
    const QList<QWidget *> quietos{m_recibo, m_marcoGrilla, CMDAceptar, CMDDesasignar, CMDCancelar};
    for (QWidget *w : quietos)
        w->setEnabled(false);
    {
        // The inner block limits the life of this object to the call, so it is destroyed before
        // the window is enabled again.
        Sistema::RelojDeArena reloj;
        RFC::Procesar(operacion, p);
    }
    // The grid shows the values it read: the next voucher starts by choosing the supplier.
    Trabajando(false);
    // Trabajando does not touch this button, so it has to be switched back on here. The supplier
    // is still in its field at this point: pressing it clears the screen for the next voucher.
    CMDCancelar->setEnabled(true);
    CMDCancelar->setFocus();
}

// Works in two steps. With a supplier typed it empties the texts and goes back to the supplier
// stage; with that field empty it closes the window. So from a loaded voucher the first press
// clears and the second closes. The dates and the letter keep their values.
void FRMReciboFC::Cancelo()
{
    if (TXTProveedor->text().trimmed().isEmpty()) {
        close();
        return;
    }
    for (QLineEdit *campo : {TXTProveedor, TXTNroFCS, TXTNroFC, TXTCAI})
        campo->clear();
    for (QLabel *l : LBLTexto)
        l->clear();
    Trabajando(false);
    TXTProveedor->setFocus();
}

// Says what Enter does in each control. In the supplier field it reads the record and stays there
// if it does not exist; in the grid the key is left to the view; elsewhere it moves to the next
// control.
EfectoEnter FRMReciboFC::AlEnter(QWidget *control)
{
    if (control == TXTProveedor)
        return LeoProveedor() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == m_tabla->Vista())
        return EfectoEnter::DelControl;
    return EfectoEnter::Siguiente;
}
