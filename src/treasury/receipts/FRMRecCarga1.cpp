/*
 * Edits one line of a receipt: the voucher to be collected or an advance, with its amount,
 * currency, rate and optional credit note. The constructor unpacks the request from CodigoConsulta
 * into m_pedido and the controls, and Aceptar returns the result through ParametrosTexto,
 * ParametrosNumero and Encontrado. A voucher arrives either typed, through LeoComprobante, or from
 * the search grid, through pongoCampos; both end in muestro, which fills the fields and the
 * members that have no control of their own. The regla methods enable or reset fields according to
 * number and note mode, and run again when these change. The database conditions and the
 * calculations are left to ComprobanteACobrar.
 */
#include "FRMRecCarga1.h"

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "FilasGrilla.h"
#include "ImpresoraFiscal.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SesionRecibo.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Window heights with the search grid hidden and shown; Buscar switches between them and keeps the
// width.
constexpr int kAltoCerrado = 150;
constexpr int kAltoAbierto = 405;
const QString kSeccionAlta = u"Alta Recibos"_s;

// Index 1 is the foreign currency "E"; any other index, including -1 for no choice, counts as
// local "L".
QString letraMoneda(int indice)
{
    return indice == 1 ? u"E"_s : u"L"_s;
}

} // namespace

FRMRecCarga1::FRMRecCarga1(QWidget *padre)
    : QDialog(padre), m_tabla(new BrowseGrid), m_aceptar(new QPushButton(u"&Aceptar"_s)),
      m_cancelar(new QPushButton(u"&Cancelar"_s)), m_buscar(new QPushButton(u"&Buscar"_s))
{
    Sistema::RelojDeArena reloj;
    setObjectName(u"FRMRecCarga1"_s);
    setWindowTitle(u"Comprobante a Cobrar"_s);
    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo, int largo = 0,
                          const char *mascara = "") {
        return Campos::Abierto(nombre, etiqueta, tipo, mascara, largo);
    };
    Campos::Campo numero = campo("TXTNum", "", Tipo::Texto, 8);
    numero.alLado = true;
    Campos::Campo porcentaje = campo("TXTPorcentaje", "Porcenta&je", Tipo::Numero, 0, "##0.00");
    porcentaje.marco = u"Descuento"_s;
    Campos::Campo codigoNota = campo("COMCodigo", "Código &NC", Tipo::Combo);
    codigoNota.marco = u"Descuento"_s;
    Campos::Campo nota = campo("OPTNotaCredito", "Nota de &Crédito", Tipo::Opciones);
    nota.marco = u"Descuento"_s;
    // The object names given here are the keys the accessors below pass to Control, so a field
    // renamed in one place must be renamed in the other.
    m_campos = std::make_unique<Campos::Tabla>(
        this,
        std::vector<Campos::Campo>{
            campo("TXTNumS", "C&omprobante", Tipo::Texto, 4),
            numero,
            campo("OPTMonedaO", "&Moneda", Tipo::Opciones),
            campo("TXTImporte", "&Importe", Tipo::Numero, 0, "##########0.00"),
            campo("TXTImporteSI", "Importe &sin Impuestos", Tipo::Numero, 0, "##########0.00"),
            nota,
            codigoNota,
            porcentaje,
        });
    for (const char *m : {"Local", "Extranjera"})
        OPTMonedaO()->AddItem(QString::fromLatin1(m));
    for (const char *m : {"No Generar", "Según Saldo", "Por Porcentaje"})
        OPTNotaCredito()->AddItem(QString::fromUtf8(m));
    m_tabla->setObjectName(u"Tabla2"_s);
    m_tabla->hide();
    for (const auto &[titulo, campo] : std::initializer_list<std::pair<const char *, const char *>>{
             {"Cabeza", "CABEZA"},
             {"Código", "CODCABEZA"},
             {"Letra", "LETRA"},
             {"Número Real", "NROREAL"},
             {"Cond. Compra", "CONDCOMPRA"},
             {"M. Origen", "MONEDAORIG"},
             {"Emisión", "FECEMISION"},
             {"Vencimiento", "FECVENC"},
             {"Vendedor", "VENDEDOR"},
             {"Total ML", "TOTALML"},
             {"SALDO ML", "SALDOML"},
             {"Total ME", "TOTALME"},
             {"SALDO ME", "SALDOME"},
             {"Cotización", "COTIZACION"},
             {"Referencia", "REFERENCIA"}}) {
        ColumnaGrilla columna{.DataField = QString::fromLatin1(campo),
                              .Caption = QString::fromUtf8(titulo)};
        // Amount columns are recognised by the start of their field name and their currency by its
        // end: SALDOME takes FormatoImportes2, TOTALML takes FormatoImportes. COTIZACION matches
        // neither prefix and keeps the default format and alignment.
        if (columna.DataField.startsWith(QLatin1String("TOTAL")) ||
            columna.DataField.startsWith(QLatin1String("SALDO"))) {
            columna.NumberFormat = columna.DataField.endsWith(QLatin1String("ME"))
                                       ? DatosGenerales.FormatoImportes2
                                       : DatosGenerales.FormatoImportes;
            columna.Alignment = Qt::AlignRight;
        }
        m_tabla->AgregoColumna(columna);
    }
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, kSeccionAlta);
    m_buscar->setObjectName(u"CMDBuscar2"_s);
    m_aceptar->setObjectName(u"CMDAceptar"_s);
    m_cancelar->setObjectName(u"CMDCancelar"_s);
    // QDialog presses an auto-default button on Enter; with that off, Enter stays free for reading
    // the voucher and moving between fields.
    for (QPushButton *b : {m_buscar, m_aceptar, m_cancelar})
        b->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_buscar);
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);
    todo->addWidget(m_tabla, 1);

    RutinasGenerales::InicializoFormulario(this);
    m_porFecha = RutinasGenerales::LeoOpcionUsuario(kSeccionAlta, u"OrdenarPorFecha"_s);
    QString usuario;
    m_opciones = RutinasDorsel::LeoOpcionesUsuario(usuario, u"RC"_s, PerfilUsuario);
    // An "S" in the fifth character of the user's options rules out credit notes: the code list is
    // left unloaded here and reglaNota keeps the mode at "No Generar".
    if (m_opciones.mid(4, 1) != QLatin1String("S")) {
        RutinasDorsel::CargoComboTablas(*COMCodigo(), u"12"_s, 2, 15, u"NCSIC"_s);
        RutinasDorsel::QuitoItemsRestringidos(*COMCodigo(), u"C"_s, 2);
    }
    // CodigoConsulta carries the request in, so it has to be set before the dialog is created.
    m_pedido = ComprobanteACobrar::Pedido::DeParametros(CodigoConsulta);
    const ComprobanteACobrar::Pedido &p = m_pedido;
    TXTNumS()->setText(p.sucursal);
    TXTNum()->setText(p.numero);
    OPTMonedaO()->setListIndex(p.moneda == QLatin1String("E") ? 1 : 0);
    // Called directly because the change signals are connected only further down, and placed
    // before the amounts so that they are set with the decimals of their currency.
    cambioMoneda();
    TXTImporte()->setValor(p.importe);
    TXTImporteSI()->setValor(p.importeSinImpuestos);
    // The inverse of modoNota: "S" selects index 1, "P" index 2, and anything else index 0, no
    // note.
    OPTNotaCredito()->setListIndex(p.modoNota == QLatin1String("S")   ? 1
                                   : p.modoNota == QLatin1String("P") ? 2
                                                                      : 0);
    TXTPorcentaje()->setValor(RutinasGenerales::ConviertoNumero(p.porcentaje));
    if (!p.codigoNota.isEmpty())
        COMCodigo()->setValor(p.codigoNota);
    // Identity and rate of the voucher, which no control shows. Taken from the request, they let
    // Aceptar return a line whose voucher was not read again.
    m_cotizacion = p.cotizacion;
    m_codCabeza = p.codCabeza;
    m_nroReal = p.nroReal;
    m_monedaOrig = p.monedaOrig;
    // When an existing line is changed, its voucher and currency stay fixed: number, search and
    // currency are locked, while the amount can still be edited.
    if (p.cambio)
        for (QWidget *w :
             std::initializer_list<QWidget *>{TXTNumS(), TXTNum(), m_buscar, OPTMonedaO()})
            w->setEnabled(false);
    // The rules read the values loaded above, so they must follow them; run earlier they would
    // decide on empty fields.
    reglaSinImpuestos();
    reglaNota();
    reglaDescuento();

    // The query is only prepared here. Nothing is read for the grid until Buscar opens it, so
    // typing a known number does not pay for the search.
    const ComprobanteACobrar::Sentencia s = ComprobanteACobrar::Grilla(p, m_porFecha);
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.select = s.select;
    m_estado.where = s.where;
    m_estado.orden = s.orden;
    m_estado.valoresWhere = s.valores;
    m_estado.nombre = kSeccionAlta;

    RutinasGenerales::CalculadoraConClicDerecho({TXTImporte(), TXTImporteSI(), TXTPorcentaje()});
    for (QLineEdit *n : {TXTNumS(), TXTNum()})
        n->installEventFilter(this);
    TXTImporte()->installEventFilter(this);
    TXTImporteSI()->installEventFilter(this);
    m_tabla->Vista()->installEventFilter(this);
    m_tabla->Vista()->viewport()->installEventFilter(this);
    // Connected after the initial load, so filling the controls above does not set off the
    // handlers halfway through, with part of the request still missing.
    connect(TXTNum(), &QLineEdit::textChanged, this, [this] { reglaNota(); });
    connect(OPTMonedaO(), &ListaOpciones::Cambio, this, [this] { cambioMoneda(); });
    connect(OPTNotaCredito(), &ListaOpciones::Cambio, this, [this] { reglaDescuento(); });
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this] { pongoCampos(); });
    // The row's data was already loaded when it became current, so the double click only has to
    // move the focus to the amount.
    connect(m_tabla->Vista(), &QAbstractItemView::doubleClicked, this,
            [this] { RutinasGenerales::DoyFoco(TXTImporte()); });
    connect(m_buscar, &QPushButton::clicked, this, [this] { Buscar(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    resize(width(), kAltoCerrado);
    Encontrado = false;
}

FRMRecCarga1::~FRMRecCarga1() = default;

// This and the following accessors look the control up by name in m_campos, so none may be called
// before the constructor has built that table.
QLineEdit *FRMRecCarga1::TXTNumS() const
{
    return m_campos->Control<QLineEdit>(u"TXTNumS"_s);
}
QLineEdit *FRMRecCarga1::TXTNum() const
{
    return m_campos->Control<QLineEdit>(u"TXTNum"_s);
}
ListaOpciones *FRMRecCarga1::OPTMonedaO() const
{
    return m_campos->Control<ListaOpciones>(u"OPTMonedaO"_s);
}
EditNumero *FRMRecCarga1::TXTImporte() const
{
    return m_campos->Control<EditNumero>(u"TXTImporte"_s);
}
EditNumero *FRMRecCarga1::TXTImporteSI() const
{
    return m_campos->Control<EditNumero>(u"TXTImporteSI"_s);
}
ListaOpciones *FRMRecCarga1::OPTNotaCredito() const
{
    return m_campos->Control<ListaOpciones>(u"OPTNotaCredito"_s);
}
ComboMultiColumna *FRMRecCarga1::COMCodigo() const
{
    return m_campos->Control<ComboMultiColumna>(u"COMCodigo"_s);
}
EditNumero *FRMRecCarga1::TXTPorcentaje() const
{
    return m_campos->Control<EditNumero>(u"TXTPorcentaje"_s);
}

// The 12-digit key of the voucher, padded even while the fields are still unpadded: "1" and "25"
// give "000100000025", and two blank fields give twelve zeros.
QString FRMRecCarga1::cabeza() const
{
    return TXTNumS()->text().trimmed().rightJustified(4, u'0') +
           TXTNum()->text().trimmed().rightJustified(8, u'0');
}

QString FRMRecCarga1::moneda() const
{
    return letraMoneda(OPTMonedaO()->ListIndex());
}

// Falls back to "N" for index 0 and for no selection, so an unset list never asks for a note.
QString FRMRecCarga1::modoNota() const
{
    switch (OPTNotaCredito()->ListIndex()) {
    case 1:
        return u"S"_s;
    case 2:
        return u"P"_s;
    default:
        return u"N"_s;
    }
}

// The amount without taxes can be entered only for an advance, and then only when the request has
// a commission code and its comisionCobrador is "S".
void FRMRecCarga1::reglaSinImpuestos()
{
    TXTImporteSI()->setEnabled(cabeza() == ComprobanteACobrar::kAnticipo &&
                               !m_pedido.comisionCodigo.isEmpty() &&
                               m_pedido.comisionCobrador == QLatin1String("S"));
}

// A note needs a voucher number other than zero, no fiscal printer on this terminal and a user
// whose options allow it. Otherwise the mode returns to index 0, so a choice made for an earlier
// number cannot survive. With installation "DAST" an allowed note is set to "Según Saldo" each
// time this runs, which includes every change of the number's text.
void FRMRecCarga1::reglaNota()
{
    const QString numero = TXTNum()->text().trimmed().rightJustified(8, u'0');
    const bool puede = !ImpresoraFiscalTerminal && numero != QLatin1String("00000000") &&
                       m_opciones.mid(4, 1) != QLatin1String("S");
    OPTNotaCredito()->setEnabled(puede);
    if (!puede)
        OPTNotaCredito()->setListIndex(0);
    else if (DatosGenerales.NMOD == QLatin1String("DAST"))
        OPTNotaCredito()->setListIndex(1);
    // Called explicitly so that the code and percentage fields follow the mode during construction
    // too, when the list's signal is not yet connected.
    reglaDescuento();
}

// The code is needed by both note modes, the percentage only by "P". Leaving "P" sets the
// percentage to zero, so muestro does not discount the next voucher by a value the user can no
// longer edit.
void FRMRecCarga1::reglaDescuento()
{
    const QString modo = modoNota();
    COMCodigo()->setEnabled(modo != QLatin1String("N"));
    TXTPorcentaje()->setEnabled(modo == QLatin1String("P"));
    if (modo != QLatin1String("P"))
        TXTPorcentaje()->setValor(0);
}

// Foreign amounts use two decimals and local ones the configured DecimalImporte; both amount
// fields change together.
void FRMRecCarga1::cambioMoneda()
{
    const int decimales = moneda() == QLatin1String("E") ? 2 : DatosGenerales.DecimalImporte;
    TXTImporte()->setFmtDecDigits(decimales);
    TXTImporteSI()->setFmtDecDigits(decimales);
}

// Common end of the typed and the grid path. Currency and number are set before the amount because
// their handlers act on what follows: the currency sets the decimals, and the number runs
// reglaNota, which may zero the percentage that ImporteConDescuento reads.
void FRMRecCarga1::muestro(const ComprobanteACobrar::Comprobante &c)
{
    OPTMonedaO()->setListIndex(c.moneda == QLatin1String("E") ? 1 : 0);
    TXTNumS()->setText(c.cabeza.left(4));
    TXTNum()->setText(c.cabeza.mid(4, 8));
    m_codCabeza = c.codCabeza;
    m_nroReal = RutinasDorsel::FormateoNumeroComprobante(c.nroReal, DatosGenerales.PAIS);
    m_monedaOrig = c.moneda;
    m_saldoML = c.saldoML;
    m_saldoME = c.saldoME;
    TXTImporte()->setValor(ComprobanteACobrar::ImporteConDescuento(c, TXTPorcentaje()->Valor()));
    // The rate is worked out again from the request, the voucher and its own rate, and this
    // result, not the voucher's plain rate, is what Aceptar checks and returns.
    m_cotizacion = ComprobanteACobrar::RecalculoCotizacion(m_pedido, c.cabeza, c.cotizacion);
}

// Reads the typed voucher; true means the focus may move on. The fields are padded first so that
// the screen shows the same number that is looked up.
bool FRMRecCarga1::LeoComprobante()
{
    TXTNumS()->setText(TXTNumS()->text().trimmed().rightJustified(4, u'0'));
    TXTNum()->setText(TXTNum()->text().trimmed().rightJustified(8, u'0'));
    reglaSinImpuestos();
    const QString numero = cabeza();
    // An advance has no voucher to read, so it is accepted without a query.
    if (numero == ComprobanteACobrar::kAnticipo)
        return true;
    const auto c = ComprobanteACobrar::LeoComprobante(m_pedido, numero);
    // An unknown number empties the fields and the stored identity, so that Aceptar cannot return
    // the code of the voucher read before it.
    if (!c) {
        TXTNumS()->clear();
        TXTNum()->clear();
        m_codCabeza.clear();
        m_nroReal.clear();
        m_monedaOrig.clear();
        return false;
    }
    // Checked before muestro, so a voucher of another seller is refused without its balance and
    // rate being loaded.
    if (ComprobanteACobrar::ValidaCobrador() && c->vendedor != m_pedido.cobrador) {
        Dialogos::MsgBox(u"La Factura seleccionada corresponde a un Vendedor diferente al "
                         "Cobrador seleccionado."_s,
                         Dialogos::Icono::Informacion, windowTitle());
        return false;
    }
    muestro(*c);
    return true;
}

// Runs whenever the current grid row changes, so moving through the rows with the keyboard fills
// the fields above as well. Without a row only the stored identity is cleared; the visible fields
// keep their contents.
void FRMRecCarga1::pongoCampos()
{
    const QString numero = FilasGrilla::CampoActual(*m_tabla, u"CABEZA"_s);
    if (numero.isEmpty()) {
        m_codCabeza.clear();
        m_nroReal.clear();
        m_monedaOrig.clear();
        return;
    }
    ComprobanteACobrar::Comprobante c;
    c.cabeza = numero;
    c.codCabeza = FilasGrilla::CampoActual(*m_tabla, u"CODCABEZA"_s);
    c.nroReal = FilasGrilla::CampoActual(*m_tabla, u"NROREAL"_s);
    c.moneda = FilasGrilla::CampoActual(*m_tabla, u"MONEDAORIG"_s);
    // The grid hands its fields over as text, so balances and rate are converted to numbers before
    // muestro calculates with them.
    c.saldoML =
        RutinasGenerales::ConviertoNumeroPunto(FilasGrilla::CampoActual(*m_tabla, u"SALDOML"_s));
    c.saldoME =
        RutinasGenerales::ConviertoNumeroPunto(FilasGrilla::CampoActual(*m_tabla, u"SALDOME"_s));
    c.cotizacion =
        RutinasGenerales::ConviertoNumeroPunto(FilasGrilla::CampoActual(*m_tabla, u"COTIZACION"_s));
    muestro(c);
    // A row of the grid is a voucher and not an advance, so the amount without taxes does not
    // apply and is zeroed and locked.
    TXTImporteSI()->setValor(0);
    TXTImporteSI()->setEnabled(false);
}

// Opens or closes the search. The query runs on every opening, so the rows are fresh and follow
// the order last chosen in m_estado.
void FRMRecCarga1::Buscar()
{
    if (m_tabla->isHidden()) {
        RutinasGrilla::AbroGrilla(*this, m_estado);
        m_buscar->setText(u"Ce&rrar"_s);
        m_tabla->show();
        resize(width(), kAltoAbierto);
        RutinasGenerales::DoyFoco(m_tabla->Vista());
    } else {
        m_buscar->setText(u"&Buscar"_s);
        m_tabla->hide();
        resize(width(), kAltoCerrado);
    }
}

// Started by a double click on the amount. ComprobanteACobrar may have no suggestion for this
// currency, amount and rate, and then the amount typed is kept.
void FRMRecCarga1::SugieroImporte()
{
    const auto importe =
        ComprobanteACobrar::Sugerencia(m_pedido, moneda(), TXTImporte()->Valor(), m_cotizacion);
    if (importe)
        TXTImporte()->setValor(*importe);
}

// Checks the line and returns it. Every failed check puts the focus on the field concerned and
// leaves the dialog open; the globals are written only after all have passed, so a refused attempt
// changes none of them.
void FRMRecCarga1::Aceptar()
{
    // The dialog is disabled once the checks have passed, so a second Accept arriving after that
    // is ignored.
    if (!isEnabled())
        return;
    const QString titulo = windowTitle();
    const QString numero = cabeza();
    const auto aceptacion = ComprobanteACobrar::Acepto(m_pedido, numero, m_codCabeza, m_opciones);
    if (!aceptacion.mensaje.isEmpty()) {
        Dialogos::MsgBox(aceptacion.mensaje, Dialogos::Icono::Informacion, titulo);
        RutinasGenerales::DoyFoco(TXTNum());
        return;
    }
    const bool anticipo = numero == ComprobanteACobrar::kAnticipo;
    // An advance carries no note. The list is reset before modoNota is read, so the checks and the
    // values returned below both see "N".
    if (anticipo)
        OPTNotaCredito()->setListIndex(0);
    const QString modo = modoNota();
    // A note without its code, or a percentage note at zero or less, is stopped without a message;
    // the focus shows what is missing.
    if (modo != QLatin1String("N") && COMCodigo()->Valor().isEmpty()) {
        RutinasGenerales::DoyFoco(COMCodigo());
        return;
    }
    if (modo == QLatin1String("P") && TXTPorcentaje()->Valor() <= 0) {
        RutinasGenerales::DoyFoco(TXTPorcentaje());
        return;
    }
    // A foreign voucher is applied at its kept rate, which the totals divide and multiply by.
    if (moneda() == QLatin1String("E") && m_cotizacion <= 0) {
        Dialogos::MsgBox(u"La cotización no puede ser Cero."_s, Dialogos::Icono::Informacion,
                         titulo);
        RutinasGenerales::DoyFoco(TXTImporte());
        return;
    }
    setEnabled(false);
    auto &t = RutinasGenerales::ParametrosTexto;
    auto &n = RutinasGenerales::ParametrosNumero;
    // The caller reads these by position, so the indexes are a contract. An advance takes code and
    // name from the request, has no real number and uses the currency chosen; a voucher takes them
    // from what was read. Number "000100000025" is returned as "0001" in t[2] and "00000025" in
    // t[3]. Index 10 of the texts and 1 to 7 of the numbers are not written here.
    t[0] = anticipo ? m_pedido.codigo : m_codCabeza;
    t[1] = anticipo ? m_pedido.nombreCodigo : aceptacion.nombreCodigo;
    t[2] = numero.left(4);
    t[3] = numero.mid(4, 8);
    t[4] = moneda();
    t[5] = anticipo ? m_pedido.codigo : m_codCabeza;
    t[6] = anticipo ? QString() : m_nroReal;
    t[7] = anticipo ? moneda() : m_monedaOrig;
    t[8] = aceptacion.vencimiento;
    t[9] = aceptacion.emision;
    t[11] = SesionRecibo::TextoNota(modo, TXTPorcentaje()->Valor());
    t[12] = modo;
    // Percentage and note code are returned empty when the mode does not use them, whatever the
    // controls still hold.
    t[13] = modo == QLatin1String("P") ? RutinasGenerales::TextoNumero(TXTPorcentaje()->Valor())
                                       : QString();
    t[14] = modo == QLatin1String("N") ? QString() : COMCodigo()->Valor();
    n[0] = TXTImporte()->Valor();
    n[8] = TXTImporteSI()->Valor();
    n[9] = m_cotizacion;
    n[10] = m_saldoML;
    n[11] = m_saldoME;
    Encontrado = true;
    accept();
}

// Borrows the main window's shared context menu: all entries but the first are hidden and the
// first becomes a checkable "Ordenado Por Fecha". Without a main window or that menu, nothing is
// shown.
void FRMRecCarga1::menuOrden()
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QMenu *menu = principal != nullptr ? principal->MenuContextual(u"PopUpABM"_s) : nullptr;
    if (menu == nullptr)
        return;
    // Emptied before the menu opens, so an option left from an earlier menu is not taken for a
    // choice when the user dismisses this one.
    OpcionMenuContextual.clear();
    const QList<QAction *> items = menu->actions();
    for (qsizetype i = 1; i < items.size(); ++i)
        items[i]->setVisible(false);
    items[0]->setText(u"Ordenado Por Fecha"_s);
    items[0]->setCheckable(true);
    items[0]->setChecked(m_porFecha);
    menu->exec(QCursor::pos());
    // exec returns once the menu is closed; only then can the shared menu be put back as the other
    // windows expect it.
    RutinasGenerales::RestablezcoMenuContextual();
    if (std::exchange(OpcionMenuContextual, QString()) == QLatin1String("N"))
        CambioOrden();
}

// Only the ORDER BY part changes; conditions and their values stay. A hidden grid is not queried,
// since Buscar opens it later with the new order.
void FRMRecCarga1::CambioOrden()
{
    m_porFecha = !m_porFecha;
    m_estado.orden = ComprobanteACobrar::Grilla(m_pedido, m_porFecha).orden;
    if (m_tabla->isVisible())
        RutinasGrilla::AbroGrilla(*this, m_estado);
}

void FRMRecCarga1::Cancelar()
{
    Encontrado = false;
    reject();
}

// Both accept and reject end here, so the chosen order is remembered even when the line is
// cancelled.
void FRMRecCarga1::done(int resultado)
{
    RutinasGenerales::GraboOpcionUsuario(kSeccionAlta, u"OrdenarPorFecha"_s, m_porFecha);
    QDialog::done(resultado);
}

bool FRMRecCarga1::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // Pads a number field as the user leaves it, so "25" in TXTNum becomes "00000025"; a blank one
    // stays blank. Returning false lets the field process its own loss of focus.
    if (tipo == QEvent::FocusOut && (objeto == TXTNumS() || objeto == TXTNum())) {
        auto *campo = static_cast<QLineEdit *>(objeto);
        if (!campo->text().trimmed().isEmpty())
            campo->setText(
                campo->text().trimmed().rightJustified(objeto == TXTNumS() ? 4 : 8, u'0'));
        return false;
    }
    if (tipo == QEvent::KeyPress && RutinasGenerales::EsEnter(evento)) {
        // Enter on the number reads the voucher and moves on only if it was accepted. The key is
        // consumed either way, so the dialog does not handle it too.
        if (objeto == TXTNum()) {
            if (LeoComprobante())
                RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        if (objeto == m_tabla->Vista()) {
            if (!FilasGrilla::CampoActual(*m_tabla, u"CABEZA"_s).isEmpty())
                RutinasGenerales::DoyFoco(TXTImporte());
            return true;
        }
    }
    if (tipo == QEvent::MouseButtonPress && objeto == m_tabla->Vista()->viewport() &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
        // Shift with the right button opens the general grid menu, and the plain right button the
        // order menu.
        if (static_cast<QMouseEvent *>(evento)->modifiers() & Qt::ShiftModifier)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estado);
        else
            menuOrden();
        return true;
    }
    if (tipo == QEvent::MouseButtonDblClick && objeto == TXTImporte()) {
        SugieroImporte();
        return true;
    }
    // Entering the amount without taxes while it is zero proposes the full amount as a starting
    // value; a value already entered is left alone. The event goes on to the field, which still
    // needs it to take the focus.
    if (tipo == QEvent::FocusIn && objeto == TXTImporteSI() && TXTImporteSI()->Valor() == 0)
        TXTImporteSI()->setValor(TXTImporte()->Valor());
    return QDialog::eventFilter(objeto, evento);
}

// TeclaDeCarga gets the key first, with Cancelar as the action for leaving; keys it does not take
// go on to QDialog.
void FRMRecCarga1::keyPressEvent(QKeyEvent *evento)
{
    if (!RutinasGenerales::TeclaDeCarga(this, evento, [this] { Cancelar(); }))
        QDialog::keyPressEvent(evento);
}
