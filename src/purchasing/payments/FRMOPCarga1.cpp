/*
 * Lets the user choose a voucher of one supplier, or an advance without voucher, and the amount to
 * pay in a payment order. The constructor copies the request from the shared ParametrosTexto and
 * ParametrosNumero into members. A voucher is taken by typing its number and pressing Enter or by
 * moving through the browse, and both paths meet in TomoFila. Aceptar reads the voucher again,
 * applies the user's restrictions and writes the result to the same shared arrays, with Encontrado
 * telling the caller that there is one.
 */
#include "FRMOPCarga1.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "CalculoRetenciones.h"
#include "ComprobantesOrdenPago.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "ListaOpciones.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using RutinasGenerales::ParametrosNumero;
using RutinasGenerales::ParametrosTexto;

// This text is the key of the saved grid configuration and of the user's sort option, as well as
// the name of the query. Changing it would detach users from their saved settings.
const QString kSeccionOrden = QStringLiteral("Alta Ordenes de Pago");
const QString kTituloCarga = QStringLiteral("Comprobante a Pagar");
// Four digits of branch and eight of number, all zero, stand for an advance: a payment that
// cancels no voucher. Many methods branch on this comparison, so both fields must be padded before
// it is made.
const QString kCeros = QStringLiteral("000000000000");

// Each text bound to a query in this class passes through here.
QVariant txtCarga(const QString &t)
{
    return RutinasBaseDatos::ValorTexto(t);
}

// Digits only: the branch and number reach the statements bound, and nothing else is typed.
QLineEdit *campoDeDigitos(const char *nombre, int largo)
{
    auto *c = new QLineEdit;
    c->setObjectName(QString::fromLatin1(nombre));
    c->setMaxLength(largo);
    c->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(largo)), c));
    return c;
}

} // namespace

FRMOPCarga1::FRMOPCarga1(QWidget *padre)
    : QDialog(padre), m_sucursal(campoDeDigitos("TXTNumS", 4)),
      m_numero(campoDeDigitos("TXTNum", 8)), m_numeroReal(new QLabel), m_moneda(new ListaOpciones),
      m_importe(new EditNumero), m_sujeto(new EditNumero),
      m_buscar(new QPushButton(QStringLiteral("&Buscar"))), m_tabla(new BrowseGrid(this))
{
    setObjectName(QStringLiteral("FRMOPCarga1"));
    setWindowTitle(kTituloCarga);
    m_numeroReal->setObjectName(QStringLiteral("LBLNumero"));
    QFont negrita = m_numeroReal->font();
    negrita.setBold(true);
    m_numeroReal->setFont(negrita);
    m_moneda->setObjectName(QStringLiteral("OPTMonedaO"));
    m_moneda->AddItem(QStringLiteral("Local"));
    m_moneda->AddItem(QStringLiteral("Extranjera"));
    m_importe->setObjectName(QStringLiteral("TXTImporte"));
    m_sujeto->setObjectName(QStringLiteral("TXTSujeto"));
    m_buscar->setObjectName(QStringLiteral("CMDBuscar2"));
    m_tabla->setObjectName(QStringLiteral("Tabla1"));
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));

    auto *fila1 = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("C&omprobante"));
    titulo->setBuddy(m_sucursal);
    fila1->addWidget(titulo);
    fila1->addWidget(m_sucursal);
    fila1->addWidget(m_numero);
    fila1->addWidget(m_numeroReal, 1);
    fila1->addWidget(m_buscar);
    auto *fila2 = new QHBoxLayout;
    auto *moneda = new QLabel(QStringLiteral("&Moneda"));
    moneda->setBuddy(m_moneda);
    fila2->addWidget(moneda);
    fila2->addWidget(m_moneda);
    auto *importe = new QLabel(QStringLiteral("&Importe"));
    importe->setBuddy(m_importe);
    fila2->addWidget(importe);
    fila2->addWidget(m_importe);
    auto *sujeto = new QLabel(QStringLiteral("&Sujeto a Retención"));
    sujeto->setObjectName(QStringLiteral("LABEL3"));
    sujeto->setBuddy(m_sujeto);
    fila2->addWidget(sujeto);
    fila2->addWidget(m_sujeto);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(fila1);
    todo->addLayout(fila2);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(Botonera(aceptar, cancelar));
    // The browse, when shown, lists a dozen vouchers under the fields.
    m_tabla->setMinimumHeight(m_tabla->Vista()->verticalHeader()->defaultSectionSize() * 13);
    m_tabla->hide();
    // The second member of each pair is the column name in CTAPRO. PoneCampos reads several of
    // them by the same name, so a renamed field must change in both places.
    for (const auto &[caption, campo] :
         std::initializer_list<std::pair<const char *, const char *>>{
             {"Cabeza", "CABEZA"},
             {"Código", "CODCABEZA"},
             {"Letra", "LETRA"},
             {"Número Real", "NROREAL"},
             {"Cond. Compra", "CONDCOMPRA"},
             {"M. Origen", "MONEDAORIG"},
             {"Contabilización", "FECCONTAB"},
             {"Emisión", "FECEMISION"},
             {"Vencimiento", "FECVENC"},
             {"Total ML", "TOTALML"},
             {"SALDO ML", "SALDOML"},
             {"Total ME", "TOTALME"},
             {"SALDO ME", "SALDOME"},
             {"Cotización", "COTIZACION"},
             {"Referencia", "REFERENCIA"},
             {"Fecha Aprobación", "FECAPROB"},
             {"Usuario Aprobación", "USRAPROB"}})
        RutinasGrilla::AgregoColumnaGrilla(*m_tabla, QString::fromUtf8(caption),
                                           QString::fromLatin1(campo));

    connect(aceptar, &QPushButton::clicked, this, &FRMOPCarga1::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &FRMOPCarga1::Cancelar);
    connect(m_buscar, &QPushButton::clicked, this, &FRMOPCarga1::Buscar);
    connect(m_moneda, &ListaOpciones::Cambio, this, &FRMOPCarga1::CambioMoneda);
    connect(m_sucursal, &QLineEdit::editingFinished, this, &FRMOPCarga1::PadNumero);
    connect(m_numero, &QLineEdit::editingFinished, this, &FRMOPCarga1::PadNumero);
    // editingFinished comes when the user leaves the field or presses Enter, not when code sets
    // the amount. Methods that set the amount therefore call RecalculoBase themselves.
    connect(m_importe, &QLineEdit::editingFinished, this, &FRMOPCarga1::RecalculoBase);
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this] { PoneCampos(); });
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, [this] { AlImporte(); });
    RutinasGenerales::CalculadoraConClicDerecho({m_importe, m_sujeto});
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, kSeccionOrden);
    // The filter gives special keys and clicks to these three widgets; see eventFilter.
    m_numero->installEventFilter(this);
    m_importe->installEventFilter(this);
    m_tabla->Vista()->installEventFilter(this);
    RutinasGenerales::InicializoFormulario(this);

    QString usuario;
    // The option string must be loaded before ArmoConsulta, which asks Barrada whether only
    // approved vouchers may be listed.
    m_opciones = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("OP"), PerfilUsuario);
    m_porFecha =
        RutinasGenerales::LeoOpcionUsuario(kSeccionOrden, QStringLiteral("OrdenarPorFecha"));
    // "M" means that a line already in the order is being modified. Anything else is a new line.
    m_nueva = CodigoConsulta != u"M";
    m_codigo = ParametrosTexto[0];
    m_descripcion = ParametrosTexto[1];
    m_sucursal->setText(ParametrosTexto[2]);
    m_numero->setText(ParametrosTexto[3]);
    m_moneda->setListIndex(ParametrosTexto[4] == u"E" ? 1 : 0);
    m_codCabeza = ParametrosTexto[5];
    m_nroReal = ParametrosTexto[6];
    m_monedaOrigen = ParametrosTexto[7];
    m_clase = ParametrosTexto[9].isEmpty() ? QStringLiteral("OP") : ParametrosTexto[9];
    m_proveedor = ParametrosTexto[19];
    m_regimen = ParametrosTexto[21].trimmed();
    m_importe->setValor(ParametrosNumero[0]);
    m_sujeto->setValor(ParametrosNumero[1]);
    m_retconspor = ParametrosNumero[5];
    m_retcons = ParametrosNumero[6];
    m_retconsarq = ParametrosNumero[9];
    (ParametrosTexto[4] == u"E" ? m_totalME : m_totalML) = ParametrosNumero[7];
    m_cotizacionComprobante = ParametrosNumero[8];
    m_cotizacion = ParametrosNumero[20];
    m_saldoOrden = ParametrosNumero[21];
    m_minimoNoImponible = ParametrosNumero[22];
    m_numeroReal->setText(
        RutinasDorsel::FormateoNumeroComprobante(m_nroReal, DatosGenerales.PAIS.trimmed()));
    // The decimals of both amounts depend on the currency just set, so they are fixed here once
    // more for the request's values.
    CambioMoneda();
    m_sujeto->setEnabled(m_sucursal->text() + m_numero->text() == kCeros);
    // When modifying, the voucher and its currency are fixed and only the amounts can change. To
    // pay another voucher the user needs another line.
    if (!m_nueva)
        for (QWidget *w :
             std::initializer_list<QWidget *>{m_sucursal, m_numero, m_buscar, m_moneda})
            w->setEnabled(false);
    ArmoConsulta();
    // The browse sorts and filters as every list does, and its menu with Shift is the grid's;
    // without Shift it offers only the order by date.
    RutinasGrilla::ConectoGrilla(*this, m_grilla, true);
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuOrden();
    });
    // The request does not carry the taxed amounts of the voucher. Without this read a change of
    // the amount would recalculate the base from zero.
    if (m_sucursal->text() + m_numero->text() != kCeros) {
        Recordset rst;
        clsConexion &cn = Gestion();
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT GRAVGANML,GRAVGANME FROM CTAPROCOMP WHERE PROVEEDOR = ? "
                               "AND NROINTERNO = ? AND CODIGO = ?"),
                {txtCarga(m_proveedor), txtCarga(m_sucursal->text() + m_numero->text()),
                 txtCarga(m_codCabeza)},
                cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0) {
            m_gravadoML = rst.Fields(QStringLiteral("GRAVGANML")).toDouble();
            m_gravadoME = rst.Fields(QStringLiteral("GRAVGANME")).toDouble();
        }
    }
    // Set at the end so that closing the dialog by any way other than Aceptar leaves the caller
    // without a result.
    Encontrado = false;
}

// The sort option is saved on destruction, so it is kept whether the dialog was accepted or
// cancelled.
FRMOPCarga1::~FRMOPCarga1()
{
    RutinasGenerales::GraboOpcionUsuario(kSeccionOrden, QStringLiteral("OrdenarPorFecha"),
                                         m_porFecha);
}

// Positions count from 1, so position 17 reads index 16 of the option string. A position beyond
// its end yields an empty text and counts as not barred.
bool FRMOPCarga1::Barrada(int posicion) const
{
    return m_opciones.mid(posicion - 1, 1) == u"S";
}

// Index 1 is the foreign currency; any other index, including no selection, counts as local.
QString FRMOPCarga1::Moneda() const
{
    return m_moneda->ListIndex() == 1 ? QStringLiteral("E") : QStringLiteral("L");
}

// Prepares the browse without opening it. The query takes head rows of the supplier, those with
// APLICADO in zeros, that still have a balance in their own currency. The balance is rounded
// first, so with two decimals a remainder of 0.004 is not listed.
void FRMOPCarga1::ArmoConsulta()
{
    m_grilla.grilla = m_tabla;
    m_grilla.conexion = &Gestion();
    m_grilla.nombre = kSeccionOrden;
    m_grilla.select = QStringLiteral("SELECT * FROM CTAPRO");
    m_grilla.where =
        QStringLiteral(" WHERE PROVEEDOR = ? AND APLICADO = '000000000000' AND ((MONEDAORIG='L' "
                       "AND ROUND(SALDOML,%1) <> 0) OR (MONEDAORIG='E' AND ROUND(SALDOME,2) <> "
                       "0))")
            .arg(DatosGenerales.DecimalImporte);
    // With option 17 set, only vouchers with an approval date can be paid. LeoComprobante and
    // Aceptar repeat the condition, and the three must change together.
    if (Barrada(17))
        m_grilla.where += QStringLiteral(" AND FECAPROB IS NOT NULL");
    m_grilla.valoresWhere = {txtCarga(m_proveedor)};
    OrdenoPorFecha(m_porFecha);
}

// A browse that is not on screen only keeps the new order, which Buscar applies when it opens the
// grid. This lets the constructor call it before anything is shown.
void FRMOPCarga1::OrdenoPorFecha(bool porFecha)
{
    m_porFecha = porFecha;
    // Both orders end with the head row's key, so that the browse pages by a unique key.
    m_grilla.orden = porFecha ? QStringLiteral(" ORDER BY FECEMISION,CABEZA,CODCABEZA")
                              : QStringLiteral(" ORDER BY CABEZA,CODCABEZA");
    if (m_tabla->isVisible())
        RutinasGrilla::AbroGrilla(*this, m_grilla);
}

void FRMOPCarga1::MenuOrden()
{
    // The general menu is reused: its first entry becomes the checkable sort option and the rest
    // are hidden. Only the answer "N" toggles the order.
    const QString opcion = MenuABM::Muestro(QCursor::pos(), false, [this](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        for (qsizetype i = 1; i < items.size(); ++i)
            items.at(i)->setVisible(false);
        items.at(0)->setText(QStringLiteral("Ordenado Por Fecha"));
        items.at(0)->setCheckable(true);
        items.at(0)->setChecked(m_porFecha);
    });
    if (opcion != u"N")
        return;
    // The selection is cleared against the current order before OrdenoPorFecha writes the new one
    // and reopens the browse.
    RutinasGrilla::LimpioSeleccionGrilla(*m_tabla, m_grilla.orden);
    OrdenoPorFecha(!m_porFecha);
}

// Moves on to the amount only when the current row holds a voucher. With no model, no current row
// or a blank CABEZA the focus stays where it is.
void FRMOPCarga1::AlImporte()
{
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    if (m != nullptr && fila >= 0 && fila < m->Cantidad() &&
        !m->Valor(fila, QStringLiteral("CABEZA")).toString().trimmed().isEmpty())
        RutinasGenerales::DoyFoco(m_importe);
}

// Works as a toggle: the first press opens the browse and the next one closes it. The grid is
// queried again at each opening, so balances are as fresh as the last press.
void FRMOPCarga1::Buscar()
{
    // The dialog is as tall as what it shows: the fields alone, or the fields and the browse.
    const auto ajustoAlto = [this] {
        // The layout has to be recomputed first, or the size hint would still count the browse as
        // it was before being shown or hidden.
        layout()->activate();
        resize(width(), sizeHint().height());
    };
    if (m_tabla->isHidden()) {
        m_buscar->setText(QStringLiteral("Ce&rrar"));
        m_tabla->show();
        ajustoAlto();
        RutinasGrilla::AbroGrilla(*this, m_grilla);
        RutinasGenerales::DoyFoco(m_tabla);
        return;
    }
    m_buscar->setText(QStringLiteral("&Buscar"));
    m_tabla->hide();
    ajustoAlto();
}

// Brings both fields to full width so they can be joined into the 12-digit key: "1" and "25"
// become "0001" and "00000025". Empty fields become zeros, that is, an advance. Only an advance
// lets the user type the base subject to withholding, because a voucher's base is calculated.
void FRMOPCarga1::PadNumero()
{
    m_sucursal->setText(m_sucursal->text().rightJustified(4, u'0'));
    m_numero->setText(m_numero->text().rightJustified(8, u'0'));
    m_sujeto->setEnabled(m_sucursal->text() + m_numero->text() == kCeros);
}

// Foreign amounts use two decimals and local ones the configured number. RecalculoBase rounds with
// the digits set here, so this must run before it when the currency changes.
void FRMOPCarga1::CambioMoneda()
{
    const int decimales = Moneda() == u"E" ? 2 : DatosGenerales.DecimalImporte;
    m_importe->setFmtDecDigits(decimales);
    m_sujeto->setFmtDecDigits(decimales);
}

// The base is the same share of the taxed amount as the payment is of the voucher's total. With a
// total of 1210 and 1000 taxed, paying 605 gives 605 / 1210 * 1000 = 500. A total of zero gives a
// base of zero, and an advance keeps the base typed by the user.
void FRMOPCarga1::RecalculoBase()
{
    const bool extranjera = Moneda() == u"E";
    const double total = extranjera ? m_totalME : m_totalML;
    const double gravado = extranjera ? m_gravadoME : m_gravadoML;
    if (m_sucursal->text() + m_numero->text() == kCeros)
        return;
    m_sujeto->setValor(
        total != 0 ? RutinasGenerales::RedondeoDecimales(m_importe->Valor() / total * gravado,
                                                         qint16(m_sujeto->FmtDecDigits()))
                   : 0);
}

// Proposes an amount from the balance of the order, which is in local currency. A negative balance
// is proposed without its sign: -500 gives 500, or 10 in foreign currency at a rate of 50. For a
// new line with a balance of zero or more nothing changes.
void FRMOPCarga1::ProponeImporte()
{
    const bool extranjera = Moneda() == u"E";
    const double importe = m_importe->Valor();
    if (m_saldoOrden < 0) {
        if (!extranjera)
            m_importe->setValor(std::abs(m_saldoOrden));
        else if (m_cotizacion != 0)
            m_importe->setValor(
                RutinasGenerales::RedondeoDosDecimales(std::abs(m_saldoOrden / m_cotizacion)));
    } else if (!m_nueva) {
        // When modifying, the amount already in the line enters the calculation: 300 in the line
        // and a balance of 100 give 200. In foreign currency the line is first converted: 10 at a
        // rate of 50 is 500, against 100 leaves 400, and that returns as 8. With a rate of zero
        // the amount stays as it was.
        if (!extranjera)
            m_importe->setValor(
                RutinasGenerales::RedondeoImportes(std::abs(importe - m_saldoOrden)));
        else if (m_cotizacion != 0)
            m_importe->setValor(
                RutinasGenerales::RedondeoDosDecimales(RutinasGenerales::RedondeoImportes(std::abs(
                                                           m_saldoOrden - importe * m_cotizacion)) /
                                                       m_cotizacion));
    } else {
        return;
    }
    RecalculoBase();
}

// Forgets the voucher's identity, withholdings and taxed amounts. The typed branch, number and
// amount stay in their fields, so the user can correct the number.
void FRMOPCarga1::LimpioComprobante()
{
    m_codCabeza.clear();
    m_nroReal.clear();
    m_monedaOrigen.clear();
    m_numeroReal->clear();
    m_sujeto->clear();
    m_sujeto->setEnabled(true);
    m_retconspor = m_retcons = m_retconsarq = 0;
    m_gravadoML = m_gravadoME = 0;
}

// Loads a voucher into the fields and members, from the browse or from a typed number alike.
// Cabeza is the 12-digit key: "000100000025" splits into "0001" and "00000025". The order of the
// steps matters, since RecalculoBase needs the currency, number, total, taxed amount and payment
// already in place.
void FRMOPCarga1::TomoFila(const QString &cabeza, const QString &codCabeza, const QString &moneda,
                           const QString &nroReal, double totalML, double totalME, double saldoML,
                           double saldoME)
{
    m_moneda->setListIndex(moneda == u"E" ? 1 : 0);
    CambioMoneda();
    m_sucursal->setText(cabeza.left(4));
    m_numero->setText(cabeza.mid(4, 8));
    m_codCabeza = codCabeza;
    m_nroReal = nroReal;
    m_numeroReal->setText(
        RutinasDorsel::FormateoNumeroComprobante(nroReal, DatosGenerales.PAIS.trimmed()));
    m_monedaOrigen = Moneda();
    m_sujeto->setEnabled(false);
    m_totalML = RutinasGenerales::RedondeoImportes(totalML);
    m_totalME = RutinasGenerales::RedondeoDosDecimales(totalME);
    // Everything read from CTAPROCOMP is reset first, so that a voucher with no row there does not
    // inherit the figures of the one chosen before.
    m_gravadoML = m_gravadoME = m_retconspor = m_retcons = m_retconsarq = 0;
    m_cotizacionComprobante = 0;
    Recordset rst;
    clsConexion &cn = Gestion();
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT GRAVGANML,GRAVGANME,RETCONSPOR,RETCONS,RETCONSARQ,COTIZACION "
                           "FROM CTAPROCOMP WHERE PROVEEDOR = ? AND NROINTERNO = ? AND CODIGO = ?"),
            {txtCarga(m_proveedor), txtCarga(cabeza), txtCarga(codCabeza)}, cn.TipoDeCursor,
            cn.UbicacionCursor, cn) != 0) {
        m_gravadoML = rst.Fields(QStringLiteral("GRAVGANML")).toDouble();
        m_gravadoME = rst.Fields(QStringLiteral("GRAVGANME")).toDouble();
        m_retconspor = rst.Fields(QStringLiteral("RETCONSPOR")).toDouble();
        m_retcons = rst.Fields(QStringLiteral("RETCONS")).toDouble();
        m_retconsarq = rst.Fields(QStringLiteral("RETCONSARQ")).toDouble();
        m_cotizacionComprobante = rst.Fields(QStringLiteral("COTIZACION")).toDouble();
    }
    // The whole balance is proposed as the payment, rounded as its currency requires.
    m_importe->setValor(moneda == u"E" ? RutinasGenerales::RedondeoDosDecimales(saldoME)
                                       : RutinasGenerales::RedondeoImportes(saldoML));
    RecalculoBase();
    // The class is the two characters at positions 15 and 16, counted from 0, of the table row for
    // this code; without a row it is "OP". Aceptar uses it to decide whether withholding codes are
    // compared.
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codCabeza);
    m_clase = fila.isEmpty() ? QStringLiteral("OP") : fila.mid(15, 2).trimmed();
}

// Runs whenever the current row of the browse changes. With no valid row the fields are left
// alone, while a row with a blank CABEZA clears the voucher.
void FRMOPCarga1::PoneCampos()
{
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return;
    const auto valor = [&](const char *campo) { return m->Valor(fila, QLatin1String(campo)); };
    const QString cabeza = valor("CABEZA").toString().trimmed();
    if (cabeza.isEmpty()) {
        LimpioComprobante();
        m_clase = QStringLiteral("OP");
        return;
    }
    TomoFila(cabeza, valor("CODCABEZA").toString().trimmed(),
             valor("MONEDAORIG").toString().trimmed(), valor("NROREAL").toString().trimmed(),
             valor("TOTALML").toDouble(), valor("TOTALME").toDouble(), valor("SALDOML").toDouble(),
             valor("SALDOME").toDouble());
}

// Looks up the typed number and returns false only when no voucher with a balance matches, after
// clearing the previous one. An advance returns true without a query. If several codes share the
// number, the first by CODCABEZA is taken.
bool FRMOPCarga1::LeoComprobante()
{
    PadNumero();
    const QString cabeza = m_sucursal->text() + m_numero->text();
    if (cabeza == kCeros)
        return true;
    QString sentencia = QStringLiteral(
        "SELECT CABEZA,CODCABEZA,MONEDAORIG,NROREAL,TOTALML,TOTALME,SALDOML,SALDOME FROM CTAPRO "
        "WHERE PROVEEDOR = ? AND CABEZA = ? AND APLICADO = '000000000000' AND (SALDOML <> 0 OR "
        "SALDOME <> 0)");
    if (Barrada(17))
        sentencia += QStringLiteral(" AND FECAPROB IS NOT NULL");
    sentencia += QStringLiteral(" ORDER BY CODCABEZA");
    Recordset rst;
    clsConexion &cn = Gestion();
    if (RutinasBaseDatos::AbroRecordset(rst, sentencia, {txtCarga(m_proveedor), txtCarga(cabeza)},
                                        cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0) {
        LimpioComprobante();
        return false;
    }
    TomoFila(cabeza, rst.Texto(QStringLiteral("CODCABEZA")).trimmed(),
             rst.Texto(QStringLiteral("MONEDAORIG")).trimmed(),
             rst.Texto(QStringLiteral("NROREAL")).trimmed(),
             rst.Fields(QStringLiteral("TOTALML")).toDouble(),
             rst.Fields(QStringLiteral("TOTALME")).toDouble(),
             rst.Fields(QStringLiteral("SALDOML")).toDouble(),
             rst.Fields(QStringLiteral("SALDOME")).toDouble());
    return true;
}

// Checks everything before publishing anything: a rejected choice shows its reason, sets the focus
// and leaves the shared results untouched. The dialog is disabled on success, so a second call
// does nothing.
void FRMOPCarga1::Aceptar()
{
    if (!isEnabled())
        return;
    PadNumero();
    const QString cabeza = m_sucursal->text() + m_numero->text();
    const auto rechazo = [this](const QString &texto, QWidget *foco) {
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTituloCarga);
        setEnabled(true);
        RutinasGenerales::DoyFoco(foco);
    };
    if (cabeza != kCeros) {
        // The voucher is read again because its balance or approval may have changed since it was
        // chosen. The join with TABLAS brings the description and the class of its code.
        QString sentencia = QStringLiteral(
            "SELECT CTAPRO.LETRA,CTAPRO.TOTALML,CTAPRO.SALDOML,CTAPRO.SALDOME,TABLAS.ALFA01,"
            "TABLAS.ALFA02 FROM CTAPRO,TABLAS "
            "WHERE CTAPRO.PROVEEDOR = ? AND CTAPRO.CABEZA = ? AND CTAPRO.CODCABEZA = ? AND "
            "CTAPRO.APLICADO = '000000000000' AND CTAPRO.CODAPLICAD = ? AND (CTAPRO.SALDOML <> 0 "
            "OR CTAPRO.SALDOME <> 0)");
        if (Barrada(17))
            sentencia += QStringLiteral(" AND CTAPRO.FECAPROB IS NOT NULL");
        sentencia += QStringLiteral(" AND TABLAS.CLAVE=") +
                     RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                                    QStringLiteral("CTAPRO.CODAPLICAD"));
        Recordset rst;
        clsConexion &cn = Gestion();
        if (RutinasBaseDatos::AbroRecordset(rst, sentencia,
                                            {txtCarga(m_proveedor), txtCarga(cabeza),
                                             txtCarga(m_codCabeza), txtCarga(m_codCabeza)},
                                            cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0) {
            rechazo(QStringLiteral("No existe el comprobante seleccionado o no tiene saldo."),
                    m_numero);
            return;
        }
        Recordset comp;
        RutinasBaseDatos::AbroRecordset(
            comp,
            QStringLiteral("SELECT IVAT1ML,IVANOIT1ML,CODRETGAN,XFILLER FROM CTAPROCOMP WHERE "
                           "PROVEEDOR = ? AND NROINTERNO = ? AND CODIGO = ?"),
            {txtCarga(m_proveedor), txtCarga(cabeza), txtCarga(m_codCabeza)}, cn.TipoDeCursor,
            cn.UbicacionCursor, cn);
        // Option 16 bars paying vouchers whose code has class "OP" in the table, which are the
        // advances entered earlier.
        if (Barrada(16) && rst.Texto(QStringLiteral("ALFA02")).trimmed() == u"OP") {
            rechazo(QStringLiteral("Ud. no está habilitado para cancelar anticipos.\nConsulte con "
                                   "el ADMINISTRADOR."),
                    m_numero);
            return;
        }
        // The voucher must carry the same withholding code as the order, and a blank code on the
        // voucher also counts as different. The comparison is skipped for class "DA", when the
        // general setting is "N" or when the order has no code.
        if (m_clase != u"DA" && DatosGenerales.ValidarRetenciones.trimmed() != u"N" &&
            !m_regimen.isEmpty() &&
            comp.Texto(QStringLiteral("CODRETGAN")).trimmed() != m_regimen) {
            rechazo(QStringLiteral("Los códigos de retención del comprobante no coinciden con "
                                   "los de la orden de pago"),
                    m_numero);
            return;
        }
        // Share of the two tax amounts in the total, used below to split the payment. With 210 of
        // tax in 1210, a payment of 605 carries 105.
        const double totalML = rst.Fields(QStringLiteral("TOTALML")).toDouble();
        m_proporcionIva = totalML != 0 ? (comp.Fields(QStringLiteral("IVAT1ML")).toDouble() +
                                          comp.Fields(QStringLiteral("IVANOIT1ML")).toDouble()) /
                                             totalML
                                       : 0;
        const QString nmod = DatosGenerales.NMOD.trimmed().toUpper();
        // For these two settings the voucher must belong to the same film as the order. Text 22 is
        // read here and not in the constructor, so it must still hold the caller's value at this
        // point.
        if ((nmod == u"GUXO" || nmod == u"WELO") &&
            comp.Texto(QStringLiteral("XFILLER")).left(8).trimmed().toUpper() !=
                ParametrosTexto[22].trimmed().toUpper()) {
            rechazo(QStringLiteral("El comprobante corresponde a otra pelicula."), m_numero);
            return;
        }
        m_letra = rst.Texto(QStringLiteral("LETRA")).trimmed();
        m_saldoML = rst.Fields(QStringLiteral("SALDOML")).toDouble();
        m_saldoME = rst.Fields(QStringLiteral("SALDOME")).toDouble();
        // The line's code and description are replaced only after the last check. Until then
        // m_codigo keeps the code of the request, which an advance would need.
        m_codigo = m_codCabeza;
        m_descripcion = rst.Texto(QStringLiteral("ALFA01")).trimmed();
    } else {
        if (Barrada(10)) {
            rechazo(QStringLiteral("Ud. no está habilitado para ingresar anticipos.\nConsulte con "
                                   "el ADMINISTRADOR."),
                    m_sucursal);
            return;
        }
        // An advance has no voucher to derive the base from, so the user must type it. It is
        // demanded only when the order has a withholding code and its minimum is below
        // kSinRetencion.
        if (m_sujeto->isEnabled() && !m_regimen.isEmpty() &&
            m_minimoNoImponible < CalculoRetenciones::kSinRetencion && m_sujeto->Valor() == 0) {
            rechazo(QStringLiteral("Ingrese el Importe Sujeto a Retención para el Cálculo de las "
                                   "Retenciones."),
                    m_sujeto);
            return;
        }
        // An advance takes the code that came in the request and drops whatever a previously
        // chosen voucher left behind, or its withholdings and totals would travel with the result.
        m_codCabeza = m_codigo;
        m_nroReal.clear();
        m_monedaOrigen = Moneda();
        m_letra.clear();
        m_numeroReal->clear();
        m_retconspor = m_retcons = m_retconsarq = 0;
        m_totalML = m_totalME = m_cotizacionComprobante = 0;
        m_clase = QStringLiteral("OP");
        m_proporcionIva = 0;
        m_saldoML = m_saldoME = 0;
    }
    setEnabled(false);
    Encontrado = true;
    ParametrosTexto[0] = m_codigo;
    ParametrosTexto[1] = m_descripcion;
    ParametrosTexto[2] = m_sucursal->text();
    ParametrosTexto[3] = m_numero->text();
    ParametrosTexto[4] = Moneda();
    ParametrosTexto[5] = m_codCabeza;
    ParametrosTexto[6] = m_nroReal;
    ParametrosTexto[7] = m_monedaOrigen;
    ParametrosTexto[8] = m_letra;
    ParametrosTexto[9] = m_clase;
    // The positions are an agreement with the caller and mostly match those of the request. Number
    // 3 is the tax contained in the payment, zero for an advance, and number 7 is the total in the
    // currency of the line.
    ParametrosNumero[0] = m_importe->Valor();
    ParametrosNumero[1] = m_sujeto->Valor();
    ParametrosNumero[3] = RutinasGenerales::RedondeoDecimales(m_importe->Valor() * m_proporcionIva,
                                                              qint16(m_importe->FmtDecDigits()));
    ParametrosNumero[5] = m_retconspor;
    ParametrosNumero[6] = m_retcons;
    ParametrosNumero[9] = m_retconsarq;
    ParametrosNumero[7] = Moneda() == u"E" ? m_totalME : m_totalML;
    ParametrosNumero[8] = m_cotizacionComprobante;
    ParametrosNumero[10] = m_saldoML;
    ParametrosNumero[11] = m_saldoME;
    accept();
}

void FRMOPCarga1::Cancelar()
{
    Encontrado = false;
    reject();
}

// Enter in the number looks the voucher up and is swallowed if none is found, so the user stays in
// the field. If one is found the key continues its normal course.
bool FRMOPCarga1::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_numero && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && !LeoComprobante())
            return true;
    }
    // Enter on the browse behaves like a double click on it. It is consumed even when the row is
    // blank, so it goes no further.
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress &&
        RutinasGenerales::EsEnter(evento)) {
        AlImporte();
        return true;
    }
    // A double click on the amount asks for the proposal instead of selecting text in the field.
    if (objeto == m_importe && evento->type() == QEvent::MouseButtonDblClick) {
        ProponeImporte();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
