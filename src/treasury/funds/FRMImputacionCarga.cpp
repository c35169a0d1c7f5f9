/*
 * Edits one accounting line (account, cost centre, business area, debit or credit, concept and two
 * amounts) and hands it over through the shared ParametrosTexto and ParametrosNumero arrays, which
 * carry both the input and the result. The constructor reads them and, when CodigoConsulta is "M",
 * fills the fields from them; Aceptar() validates again and writes them back with Encontrado set
 * to true. Codes go through the Lee methods, reached from Enter, from a right-click lookup or from
 * a row picked in the embedded list. The account comes first, because reading it decides whether
 * the centre and area frames are enabled.
 */
#include "FRMImputacionCarga.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "ListaOpciones.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasDorselCentrosCostos.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasSarvelCuentas.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FRMImputacionCarga::FRMImputacionCarga(QWidget *padre)
    : QDialog(padre), m_consulta(new BrowseGrid(this)), m_aceptar(new QPushButton(u"&Aceptar"_s)),
      m_cancelar(new QPushButton(u"&Cancelar"_s))
{
    setObjectName(u"FRMImputacionCarga"_s);
    setWindowTitle(u"Carga del renglón"_s);
    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo = Tipo::Texto,
                          int largo = 0, const char *mascara = "") {
        return Campos::Abierto(nombre, etiqueta, tipo, mascara, largo);
    };
    // The caption set here is also the key that Marco() is asked for later on, so changing one
    // means changing each lookup that uses it.
    const auto marco = [](Campos::Campo c, const char *caption) {
        c.marco = QString::fromUtf8(caption);
        return c;
    };
    Campos::Campo quarlin = campo("COMQuarlin", "", Tipo::Combo);
    quarlin.alLado = true;
    m_campos = std::make_unique<Campos::Tabla>(
        this, std::vector<Campos::Campo>{
                  marco(campo("TXTImputacion", "&Imputación", Tipo::Texto, 12), "Cuenta"),
                  marco(campo("TXTCCosto", "C&entro de Costo", Tipo::Texto, 12), "Centro de Costo"),
                  marco(campo("TXTANegocio", "Area &Negocio", Tipo::Texto, 12), "Area de Negocio"),
                  campo("OPTTipo", "&Tipo", Tipo::Opciones),
                  campo("TXTConcepto", "C&oncepto", Tipo::Texto, 30),
                  quarlin,
                  campo("TXTImporteML", "Importe M&L", Tipo::Numero, 0, "##########0.00"),
                  campo("TXTImporteME", "Importe M&E", Tipo::Numero, 0, "##########0.00"),
              });
    // The order matters: index 0 is the debit and index 1 the credit, and both the loading from
    // t[4] and Aceptar() translate by these positions.
    OPTTipo()->AddItem(u"Débito"_s);
    OPTTipo()->AddItem(u"Crédito"_s);
    OPTTipo()->setListIndex(0);
    // The labels have no parent until addWidget() puts them in their frame's layout, which makes
    // the frame their owner. Index 0 is the account name, 1 the centre and 2 the area, here and in
    // the Lee methods.
    for (int i = 0; i < 3; ++i) {
        m_nombres[i] = new QLabel;
        m_nombres[i]->setObjectName(u"LBLTexto%1"_s.arg(i));
    }
    m_campos->Marco(u"Cuenta"_s)->layout()->addWidget(m_nombres[0]);
    m_campos->Marco(u"Centro de Costo"_s)->layout()->addWidget(m_nombres[1]);
    m_campos->Marco(u"Area de Negocio"_s)->layout()->addWidget(m_nombres[2]);
    COMQuarlin()->hide();
    // This grid is in no layout, so nothing else gives it a size here; it stays hidden until a
    // search by description needs it.
    m_consulta->setObjectName(u"TablaConsulta"_s);
    m_consulta->hide();
    m_consulta->resize(460, 200);
    QHBoxLayout *botones = Botonera(m_aceptar, m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    for (QLineEdit *codigo : {TXTImputacion(), TXTCCosto(), TXTANegocio()})
        codigo->setToolTip(u"Haga click derecho para ver las cuentas"_s);
    RutinasGenerales::PongoAyudaBusqueda(u"I"_s, *TXTImputacion());
    // The local amount takes its decimals from the general settings, while the foreign one is
    // fixed at two, in line with the two-decimal rounding in DejoImporte().
    TXTImporteML()->setFmtDecDigits(DatosGenerales.DecimalImporte);
    TXTImporteME()->setFmtDecDigits(2);
    const auto &t = RutinasGenerales::ParametrosTexto;
    const auto &n = RutinasGenerales::ParametrosNumero;
    // The rate is copied once, at construction; later changes to n[2] do not reach the conversions
    // of this dialog.
    m_cotizacion = n[2];
    // A blank currency counts as local, "L". In funds mode LeeImputacion() may replace it with the
    // currency of the account.
    m_moneda = t[6].trimmed().isEmpty() ? u"L"_s : t[6].trimmed();
    m_modoFondos = t[20].trimmed() == QLatin1String("CTASFONDOS");
    if (CodigoConsulta == QLatin1String("M")) {
        TXTImputacion()->setText(t[0].left(12).trimmed());
        TXTCCosto()->setText(t[2].left(12).trimmed());
        TXTANegocio()->setText(t[3].left(12).trimmed());
        // Anything that does not start with "H" is loaded as a debit, so an empty t[4] gives index
        // 0.
        OPTTipo()->setListIndex(t[4].left(1) == QLatin1String("H") ? 1 : 0);
        TXTConcepto()->setText(t[5].left(30));
        TXTImporteML()->setValor(n[0]);
        TXTImporteME()->setValor(n[1]);
        // The centre and area are read only after a valid account, since that call enables or
        // clears their frames. With an invalid account their codes stay as loaded, without names.
        if (LeeImputacion()) {
            LeeCCosto();
            LeeANegocio();
        }
        // The combo is filled while the account is read, so the stored concept can be selected
        // only now, cut to the same 30 characters as the text field.
        if (m_conceptos)
            COMQuarlin()->setCurrentText(t[5].left(30).trimmed());
    }
    RutinasGenerales::CalculadoraConClicDerecho({TXTImporteML(), TXTImporteME()});
    AlClicDerecho(TXTImputacion(),
                  [this](Qt::KeyboardModifiers) { consulto(TXTImputacion(), u"CTA"_s); });
    AlClicDerecho(TXTCCosto(), [this](Qt::KeyboardModifiers) { consulto(TXTCCosto(), u"CC"_s); });
    AlClicDerecho(TXTANegocio(), [this](Qt::KeyboardModifiers) {
        if (DatosGenerales.ImpProv == QLatin1String("C"))
            consulto(TXTANegocio(), u"AN"_s);
    });
    // The filter serves two purposes on the amounts: a double click brings in a suggested value,
    // and losing the focus triggers the currency conversion.
    for (QWidget *w : std::initializer_list<QWidget *>{TXTImporteML(), TXTImporteME()})
        w->installEventFilter(this);
    m_consulta->Vista()->installEventFilter(this);
    connect(m_consulta->Vista(), &QAbstractItemView::doubleClicked, this,
            [this] { eligoDeConsulta(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    // Set last, so that the caller sees no result unless Aceptar() gets to its end.
    Encontrado = false;
}

FRMImputacionCarga::~FRMImputacionCarga() = default;

QLineEdit *FRMImputacionCarga::TXTImputacion() const
{
    return m_campos->Control<QLineEdit>(u"TXTImputacion"_s);
}
QLineEdit *FRMImputacionCarga::TXTCCosto() const
{
    return m_campos->Control<QLineEdit>(u"TXTCCosto"_s);
}
QLineEdit *FRMImputacionCarga::TXTANegocio() const
{
    return m_campos->Control<QLineEdit>(u"TXTANegocio"_s);
}
ListaOpciones *FRMImputacionCarga::OPTTipo() const
{
    return m_campos->Control<ListaOpciones>(u"OPTTipo"_s);
}
QLineEdit *FRMImputacionCarga::TXTConcepto() const
{
    return m_campos->Control<QLineEdit>(u"TXTConcepto"_s);
}
ComboMultiColumna *FRMImputacionCarga::COMQuarlin() const
{
    return m_campos->Control<ComboMultiColumna>(u"COMQuarlin"_s);
}
EditNumero *FRMImputacionCarga::TXTImporteML() const
{
    return m_campos->Control<EditNumero>(u"TXTImporteML"_s);
}
EditNumero *FRMImputacionCarga::TXTImporteME() const
{
    return m_campos->Control<EditNumero>(u"TXTImporteME"_s);
}

// Disabling a frame also empties its code and name; otherwise a centre typed for the previous
// account would still be written to t[2] by Aceptar().
void FRMImputacionCarga::habilitoMarcos(bool centro, bool area)
{
    m_campos->Marco(u"Centro de Costo"_s)->setEnabled(centro);
    m_campos->Marco(u"Area de Negocio"_s)->setEnabled(area);
    if (!centro) {
        TXTCCosto()->clear();
        m_nombres[1]->clear();
    }
    if (!area) {
        TXTANegocio()->clear();
        m_nombres[2]->clear();
    }
}

// Swaps the free concept text for a combo when the account has concepts of its own, and back when
// it has none. m_conceptos records which of the two Aceptar() must take the concept from.
bool FRMImputacionCarga::cargoConceptos(const QString &cuenta)
{
    // Kept before clear() empties the combo, so that reading the same account again, as Aceptar()
    // does, does not lose the user's choice.
    const QString anterior = COMQuarlin()->currentText();
    const QStringList conceptos = LineaImputacion::ConceptosCuenta(cuenta);
    m_conceptos = !conceptos.isEmpty();
    if (m_conceptos) {
        COMQuarlin()->clear();
        COMQuarlin()->addItems(conceptos);
        COMQuarlin()->setCurrentText(anterior);
    }
    COMQuarlin()->setVisible(m_conceptos);
    TXTConcepto()->setVisible(!m_conceptos);
    return m_conceptos;
}

// Validates the account and applies what depends on it: the number as the lookup returns it, the
// name, the currency in funds mode, the concepts and the frames. On failure only the name is
// cleared; the typed code stays for correction and the frames keep their previous state.
bool FRMImputacionCarga::LeeImputacion()
{
    const LineaImputacion::Cuenta c = LineaImputacion::LeoCuenta(TXTImputacion()->text(), fondos());
    if (!c.valida) {
        m_nombres[0]->clear();
        Dialogos::MsgBox(u"No Existe la Cuenta o es No Imputable."_s, Dialogos::Icono::Exclamacion,
                         windowTitle());
        RutinasGenerales::DoyFoco(TXTImputacion());
        return false;
    }
    TXTImputacion()->setText(c.numero);
    m_nombres[0]->setText(c.nombre);
    if (fondos() && !c.moneda.isEmpty())
        m_moneda = c.moneda;
    if (!fondos() && DatosGenerales.NMOD == QLatin1String("GISP"))
        cargoConceptos(c.numero);
    habilitoMarcos(c.exigeCentro, c.exigeArea);
    return true;
}

// A disabled frame counts as valid without any lookup, because the account does not ask for a
// centre. On failure the focus returns to the field, and callers need only stop.
bool FRMImputacionCarga::LeeCCosto()
{
    if (!m_campos->Marco(u"Centro de Costo"_s)->isEnabled())
        return true;
    QString codigo = TXTCCosto()->text();
    QString nombre;
    if (!RutinasSarvel::LeoCentroCostos(codigo, nombre, true)) {
        RutinasGenerales::DoyFoco(TXTCCosto());
        return false;
    }
    TXTCCosto()->setText(codigo);
    m_nombres[1]->setText(nombre);
    return true;
}

bool FRMImputacionCarga::LeeANegocio()
{
    if (!m_campos->Marco(u"Area de Negocio"_s)->isEnabled())
        return true;
    QString codigo = TXTANegocio()->text();
    QString nombre;
    if (!RutinasSarvel::LeoAreaNegocio(codigo, nombre, true)) {
        RutinasGenerales::DoyFoco(TXTANegocio());
        return false;
    }
    TXTANegocio()->setText(codigo);
    m_nombres[2]->setText(nombre);
    return true;
}

// Everything is validated again because a field can be edited and left without Enter. Each pair
// check comes after its own code has been read, so it compares the codes as the lookup left them.
// The first failure returns before any shared parameter is written.
void FRMImputacionCarga::Aceptar()
{
    if (!LeeImputacion() || !LeeCCosto())
        return;
    if (!RutinasDorsel::ControloCuentaCentroCostos(TXTImputacion()->text(), TXTCCosto()->text())) {
        RutinasGenerales::DoyFoco(TXTCCosto());
        return;
    }
    if (!LeeANegocio())
        return;
    if (!RutinasDorsel::ControloCuentaAreaNegocio(TXTImputacion()->text(), TXTANegocio()->text())) {
        RutinasGenerales::DoyFoco(TXTANegocio());
        return;
    }
    if (m_conceptos) {
        if (COMQuarlin()->currentText().trimmed().isEmpty()) {
            RutinasGenerales::DoyFoco(COMQuarlin());
            return;
        }
        // Copied into the text field, hidden at this point, so that t[5] has a single source
        // below.
        TXTConcepto()->setText(COMQuarlin()->currentText().trimmed());
    }
    auto &t = RutinasGenerales::ParametrosTexto;
    auto &n = RutinasGenerales::ParametrosNumero;
    t[0] = TXTImputacion()->text().trimmed();
    t[1] = m_nombres[0]->text();
    t[2] = TXTCCosto()->text().trimmed();
    t[3] = TXTANegocio()->text().trimmed();
    t[4] = OPTTipo()->ListIndex() == 1 ? u"H"_s : u"D"_s;
    t[5] = TXTConcepto()->text().trimmed();
    t[6].clear();
    n[0] = TXTImporteML()->Valor();
    n[1] = TXTImporteME()->Valor();
    Encontrado = true;
    accept();
}

// Works in two steps: with the list open it closes only the list and gives back the emptied field
// that opened it; with the list closed it leaves the dialog without a result.
void FRMImputacionCarga::Cancelar()
{
    if (m_consulta->isVisible()) {
        cierroConsulta();
        if (m_objetivo != nullptr) {
            m_objetivo->setEnabled(true);
            m_objetivo->clear();
            RutinasGenerales::DoyFoco(m_objetivo);
        }
        return;
    }
    Encontrado = false;
    reject();
}

// accept() and reject() both end here, so the funds marker is cleared however the dialog closes
// and the next opening does not inherit it.
void FRMImputacionCarga::done(int resultado)
{
    RutinasGenerales::ParametrosTexto[20].clear();
    QDialog::done(resultado);
}

// CodigoConsulta carries the request out and the answer back: "CTA" goes in and the chosen code
// comes out. If it returns empty or still "CTA", nothing was chosen and the field is left as it
// was.
void FRMImputacionCarga::consulto(QLineEdit *campo, const QString &tipo)
{
    CodigoConsulta = tipo;
    campo->setEnabled(false);
    Ventanas::AbroDialogo(this, fondos() && campo == TXTImputacion() ? u"FRMConsultaCtaFondos"_s
                                                                     : u"FRMConsultaCtaCC"_s);
    // Enabled again before DoyFoco(), since a disabled widget cannot take the focus.
    campo->setEnabled(true);
    const QString elegido = std::exchange(CodigoConsulta, QString()).trimmed();
    RutinasGenerales::DoyFoco(campo);
    if (elegido.isEmpty() || elegido == tipo)
        return;
    campo->setText(elegido);
    const bool valido = campo == TXTImputacion() ? LeeImputacion()
                        : campo == TXTCCosto()   ? LeeCCosto()
                                                 : LeeANegocio();
    if (valido)
        RutinasGenerales::PasoSiguienteControl(this);
}

// Puts the chosen code in the field that opened the list and then runs AlEnter() on it, so a
// picked code passes the same validation as a typed one.
void FRMImputacionCarga::eligoDeConsulta()
{
    const int fila = m_consulta->FilaActual();
    const QString codigo = fila >= 0 ? m_consulta->Texto(fila, 0).trimmed() : QString();
    if (codigo.isEmpty() || m_objetivo == nullptr)
        return;
    QLineEdit *campo = m_objetivo;
    // The code has already been copied out of the grid, because closing the list changes its
    // model.
    cierroConsulta();
    campo->setEnabled(true);
    campo->setText(codigo);
    RutinasGenerales::DoyFoco(campo);
    if (AlEnter(campo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

void FRMImputacionCarga::cierroConsulta()
{
    m_consulta->hide();
    m_consulta->TomoModelo();
}

// Tells the caller what to do with the focus after Enter: leave the key to the list, stay, or go
// on to the next control.
EfectoEnter FRMImputacionCarga::AlEnter(QWidget *control)
{
    if (control == m_consulta || m_consulta->isAncestorOf(control))
        return EfectoEnter::DelControl;
    const auto codigo = [&](QLineEdit *campo, QChar entidad, const std::function<bool()> &lee) {
        // Remembered even when no list opens, because Cancelar() and eligoDeConsulta() act on this
        // field.
        m_objetivo = campo;
        const bool esFondos = fondos() && campo == TXTImputacion();
        m_estado.grilla = m_consulta;
        // Only the account in funds mode is searched in the management database; centres and areas
        // use the accounting one in either mode. Without a connection the search is skipped and
        // the code is validated directly.
        m_estado.conexion = esFondos ? ConexionGestionData.get() : ConexionContabilidadData.get();
        const QPoint lugar = campo->mapTo(this, QPoint(0, 0));
        if (m_estado.conexion != nullptr &&
            RutinasGrilla::BuscoPorDescripcion(*this, m_estado, entidad, *campo,
                                               esFondos ? u"CF"_s : u"IC"_s, lugar.x(), lugar.y()))
            return EfectoEnter::Queda;
        return lee() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    };
    if (control == TXTImputacion())
        return codigo(TXTImputacion(), u'I', [this] { return LeeImputacion(); });
    if (control == TXTCCosto())
        return codigo(TXTCCosto(), u'S', [this] { return LeeCCosto(); });
    if (control == TXTANegocio())
        return codigo(TXTANegocio(), u'N', [this] { return LeeANegocio(); });
    if (control == OPTTipo()) {
        // The focus goes to whichever concept control cargoConceptos() left visible. Queda is
        // returned because the move is already done, and a further step would skip that control.
        RutinasGenerales::DoyFoco(TXTConcepto()->isVisible() ? static_cast<QWidget *>(TXTConcepto())
                                                             : COMQuarlin());
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

bool FRMImputacionCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (objeto == m_consulta->Vista()) {
        if (tipo == QEvent::KeyPress && RutinasGenerales::EsEnter(evento)) {
            eligoDeConsulta();
            return true;
        }
        // While the target field is disabled the list stays open on losing the focus. A click on
        // Cancel therefore still finds it visible, and Cancelar() closes the list instead of the
        // whole dialog.
        if (tipo == QEvent::FocusOut && !m_consulta->isAncestorOf(QApplication::focusWidget()) &&
            m_objetivo != nullptr && m_objetivo->isEnabled())
            cierroConsulta();
        return false;
    }
    const auto &n = RutinasGenerales::ParametrosNumero;
    if (tipo == QEvent::MouseButtonDblClick && objeto == TXTImporteML()) {
        // The suggested amounts, n[3] local and n[4] foreign, may carry a sign; the field takes
        // the absolute value, so -150.25 is entered as 150.25. Debit or credit is left to OPTTipo.
        TXTImporteML()->setValor(qAbs(n[3]));
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    if (tipo == QEvent::MouseButtonDblClick && objeto == TXTImporteME()) {
        TXTImporteME()->setValor(qAbs(n[4]));
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    // Not consumed: the event goes on to the base class, so the field still handles its own loss
    // of focus.
    if (tipo == QEvent::FocusOut && (objeto == TXTImporteML() || objeto == TXTImporteME()))
        DejoImporte(objeto == TXTImporteML());
    return QDialog::eventFilter(objeto, evento);
}

// Only the amount in the currency of the line drives the other. With "L" and a rate of 4, leaving
// a local 1000 sets the foreign amount to 250; with "E", leaving a foreign 50 sets the local one
// to 200. Leaving the other field converts nothing, so a figure adjusted by hand there is kept
// until the driving amount loses the focus again.
void FRMImputacionCarga::DejoImporte(bool local)
{
    // No rate, no conversion: the other amount stays as typed.
    if (local && m_moneda == QLatin1String("L") && m_cotizacion != 0)
        TXTImporteME()->setValor(
            RutinasGenerales::RedondeoDosDecimales(TXTImporteML()->Valor() / m_cotizacion));
    if (!local && m_moneda == QLatin1String("E"))
        TXTImporteML()->setValor(
            RutinasGenerales::RedondeoImportes(TXTImporteME()->Valor() * m_cotizacion));
}
