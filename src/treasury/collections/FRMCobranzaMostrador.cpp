/*
 * Edits one cheque or card line held in the shared RenglonCobro: the constructor fills the fields
 * from it and Aceptar writes them back through AceptoRenglon. The fields come in two groups, index
 * 0 for a cheque and 1 for a card, and the value code chosen decides which is shown and read.
 * eventFilter proposes numbers and amounts as the focus reaches a field. RenglonCobro has to carry
 * its rate, amounts, currency and branch before the dialog is built, and nothing else should
 * change it while the dialog is open.
 */
#include "FRMCobranzaMostrador.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The text is both the group's title in the field table and the key by which FRACheque and
// FRATarjeta find its box, so both uses have to share one constant.
const QString kMarcoCheque = QStringLiteral("Cheque");
const QString kMarcoTarjeta = QStringLiteral("Tarjeta");

} // namespace

FRMCobranzaMostrador::FRMCobranzaMostrador(QWidget *padre)
    : QDialog(padre), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMCobranzaMostrador"));
    NombroAceptarCancelar(m_aceptar, m_cancelar, true);
    using Campos::Tipo;
    // The mask and the option letters follow from the type, which leaves the table below with only
    // what differs between fields.
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo, int largo,
                          const QString &marco, bool alLado = false) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .mascara = tipo == Tipo::Moneda ? QStringLiteral("###########0.00")
                                                             : QString(),
                             .largo = largo,
                             .letras = tipo == Tipo::Opciones ? QStringLiteral("LE") : QString(),
                             .modos = Campos::kSiempre,
                             .alLado = alLado,
                             .marco = marco};
    };
    const QString importes = QStringLiteral("Importes");
    // These names are the keys for the Control lookups that follow, so a field renamed here must
    // be renamed there. The final 0 or 1 is the group's index in the arrays.
    m_campos = std::make_unique<Campos::Tabla>(
        this, std::vector<Campos::Campo>{
                  campo("COMValor", "Códi&go de Valor", Tipo::Combo, 0, {}),
                  campo("COMBanco0", "&Banco", Tipo::Combo, 0, kMarcoCheque),
                  campo("TXTClearing", "C&learing (en días)", Tipo::Texto, 2, kMarcoCheque),
                  campo("TXTNumero0", "&Número", Tipo::Texto, 8, kMarcoCheque),
                  campo("TXTTalon", "&Talón", Tipo::Texto, 12, kMarcoCheque),
                  campo("TXTFecVencimiento0", "&Vencimiento", Tipo::Fecha, 0, kMarcoCheque),
                  campo("COMBanco1", "&Tarjeta", Tipo::Combo, 0, kMarcoTarjeta, true),
                  campo("TXTNumero1", "&Número", Tipo::Texto, 8, kMarcoTarjeta),
                  campo("TXTCupon", "C&upón", Tipo::Texto,
                        DatosGenerales.PAIS == QLatin1String("P") ? 12 : 8, kMarcoTarjeta),
                  campo("TXTCuotas", "Cuota&s", Tipo::Texto, 2, kMarcoTarjeta),
                  campo("TXTNroTarjeta", "N&ro.Tarjeta", Tipo::Texto, 16, kMarcoTarjeta),
                  campo("TXTAutorizacion", "Aut&orización", Tipo::Texto, 6, kMarcoTarjeta),
                  campo("TXTFecVencimiento1", "&Vencimiento", Tipo::Fecha, 0, kMarcoTarjeta),
                  campo("TXTImporteML", "&Local", Tipo::Moneda, 0, importes),
                  campo("TXTImporteME", "&Extranjera", Tipo::Moneda, 0, importes, true),
                  campo("OPTMonedaO", "&Moneda", Tipo::Opciones, 0, importes, true)});
    const Campos::Tabla &t = *m_campos;
    m_valor = t.Control<ComboMultiColumna>(QStringLiteral("COMValor"));
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i);
        m_banco[i] = t.Control<ComboMultiColumna>(QStringLiteral("COMBanco") + n);
        m_numero[i] = t.Control<QLineEdit>(QStringLiteral("TXTNumero") + n);
        m_vencimiento[i] = t.Control<EditFecha>(QStringLiteral("TXTFecVencimiento") + n);
    }
    m_talon = t.Control<QLineEdit>(QStringLiteral("TXTTalon"));
    m_clearing = t.Control<QLineEdit>(QStringLiteral("TXTClearing"));
    m_cupon = t.Control<QLineEdit>(QStringLiteral("TXTCupon"));
    m_cuotas = t.Control<QLineEdit>(QStringLiteral("TXTCuotas"));
    m_tarjeta = t.Control<QLineEdit>(QStringLiteral("TXTNroTarjeta"));
    m_autorizacion = t.Control<QLineEdit>(QStringLiteral("TXTAutorizacion"));
    m_local = t.Control<EditNumero>(QStringLiteral("TXTImporteML"));
    m_extranjero = t.Control<EditNumero>(QStringLiteral("TXTImporteME"));
    m_moneda = t.Control<ListaOpciones>(QStringLiteral("OPTMonedaO"));
    // The order matters: index 0 is local and 1 is foreign, both when the line is loaded and when
    // Aceptar reads the choice.
    m_moneda->AddItem(QStringLiteral("Local"));
    m_moneda->AddItem(QStringLiteral("Extranjera"));
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(t.Disposicion());
    todo->addLayout(FilaALaDerecha({m_aceptar, m_cancelar}));

    // Opening.
    RutinasGenerales::InicializoFormulario(this);
    setWindowTitle(QStringLiteral("Ingrese el medio de Cobro"));
    // Both groups start at today; an existing line then replaces the date of its own group only.
    for (EditFecha *f : m_vencimiento)
        f->setValor(QDate::currentDate());
    m_local->setFmtDecDigits(DatosGenerales.DecimalImporte);
    for (ComboMultiColumna *b : m_banco)
        RutinasDorsel::CargoComboTablas(*b, QStringLiteral("35"), 3, 30, QString());
    // Loaded once and kept, because valor() hands out pointers into this list.
    m_codigos = CobroFacturacion::CodigosValor();
    for (const CobroFacturacion::CodigoValor &v : m_codigos)
        m_valor->AddItem(v.codigo + QLatin1Char(';') + v.nombre);
    // A new line starts with the first code chosen; an existing one replaces it just below.
    if (m_valor->ListCount() > 0)
        m_valor->setListIndex(0);
    const RenglonDeCobro &r = RenglonCobro;
    if (!r.Vacio()) {
        m_valor->setValor(r.codigo.trimmed());
        // Any type other than "C" is loaded into the card's group.
        const int k = r.tipo == QLatin1String("C") ? 0 : 1;
        m_numero[k]->setText(r.numero.trimmed());
        m_banco[k]->setValor(r.banco.trimmed());
        m_vencimiento[k]->setValor(
            QDate::fromString(r.vencimiento.trimmed(), QStringLiteral("dd/MM/yyyy")));
        if (k == 0) {
            m_talon->setText(r.talon.trimmed());
            m_clearing->setText(r.clearing.trimmed());
        } else {
            // A card keeps its coupon where a cheque keeps its talón, and its instalments where a
            // cheque keeps its clearing. Aceptar pairs them the same way.
            m_cupon->setText(r.talon.trimmed());
            m_cuotas->setText(r.clearing.trimmed());
            m_tarjeta->setText(r.tarjeta.trimmed());
            m_autorizacion->setText(r.autorizacion.trimmed());
        }
    }
    // Outside the block above because a new line also brings amounts: the balance proposed by
    // RenglonNuevo.
    m_local->setValor(r.local);
    m_extranjero->setValor(r.extranjero);
    // The line keeps its currency: a foreign one edited stays foreign.
    m_moneda->setListIndex(r.moneda == QLatin1String("E") ? 1 : 0);
    m_sucursal = r.sucursal;
    // Called directly because the signal is connected only afterwards; without it, the groups
    // would not match the code until the user changed it.
    cambioValor();

    connect(m_valor, &QComboBox::currentIndexChanged, this, &FRMCobranzaMostrador::cambioValor);
    // Shows on leaving the field the same padding AceptoRenglon applies when it stores the line.
    // The coupon is left out, as its width is kept as typed there too.
    for (QLineEdit *n : {m_numero[0], m_numero[1], m_talon})
        RutinasGenerales::AlDejarCampo(*n, [n] {
            if (!n->text().trimmed().isEmpty())
                n->setText(n->text().trimmed().rightJustified(8, QLatin1Char('0')));
        });
    for (QWidget *w : std::initializer_list<QWidget *>{m_numero[0], m_numero[1], m_talon, m_cupon,
                                                       m_local, m_extranjero})
        w->installEventFilter(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, t, m_cancelar);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMCobranzaMostrador::Aceptar);
    // Cancelling needs no undoing: RenglonCobro is written only by an accepted line.
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

FRMCobranzaMostrador::~FRMCobranzaMostrador()
{
    // The focus leaves its field while the fields' table and rules still stand, not while the
    // children are being deleted.
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
}

QGroupBox *FRMCobranzaMostrador::FRACheque() const
{
    return m_campos->Marco(kMarcoCheque);
}

QGroupBox *FRMCobranzaMostrador::FRATarjeta() const
{
    return m_campos->Marco(kMarcoTarjeta);
}

// Points into m_codigos, or is null when the combo's value matches no code, so callers have to
// check it.
const CobroFacturacion::CodigoValor *FRMCobranzaMostrador::valor() const
{
    const QString codigo = m_valor->Valor().trimmed();
    for (const CobroFacturacion::CodigoValor &v : m_codigos)
        if (v.codigo == codigo)
            return &v;
    return nullptr;
}

// Without a known code the answer is false, which makes the cheque's group the one shown by
// default.
bool FRMCobranzaMostrador::tarjeta() const
{
    const CobroFacturacion::CodigoValor *v = valor();
    return v != nullptr && v->tipo == QLatin1String("T");
}

// Hiding a group does not clear it, so what was typed is still there if the user goes back to the
// former code.
void FRMCobranzaMostrador::cambioValor()
{
    FRACheque()->setVisible(!tarjeta());
    FRATarjeta()->setVisible(tarjeta());
}

// Asking for a number takes it, so a field that already has one is left alone; otherwise each
// return of the focus would use up another.
void FRMCobranzaMostrador::ActualizaNumeracion(QLineEdit *numero)
{
    const CobroFacturacion::CodigoValor *v = valor();
    if (v == nullptr || !numero->text().trimmed().isEmpty())
        return;
    numero->setText(CobroFacturacion::ProximoNumero(*v, m_sucursal));
}

void FRMCobranzaMostrador::Aceptar()
{
    const bool cheque = !tarjeta();
    const int k = cheque ? 0 : 1;
    CobroFacturacion::Tipeado t;
    // With no code found, `t.valor` stays empty and AceptoRenglon refuses the line at its first
    // check.
    if (const CobroFacturacion::CodigoValor *v = valor())
        t.valor = *v;
    t.numero = m_numero[k]->text();
    t.talon = cheque ? m_talon->text() : m_cupon->text();
    t.clearing = cheque ? m_clearing->text() : m_cuotas->text();
    // Passed for a cheque too; AceptoRenglon blanks them in that case.
    t.tarjeta = m_tarjeta->text();
    t.autorizacion = m_autorizacion->text();
    t.banco = m_banco[k]->Valor();
    t.vencimiento = m_vencimiento[k]->Texto();
    t.moneda = m_moneda->ListIndex() == 1 ? QStringLiteral("E") : QStringLiteral("L");
    t.local = m_local->Valor();
    t.extranjero = m_extranjero->Valor();
    // Writes straight into the shared line. A refusal leaves that line as it was and the dialog
    // open, so the user can correct and accept again.
    const auto rechazo = CobroFacturacion::AceptoRenglon(t, RenglonCobro);
    if (!rechazo) {
        accept();
        return;
    }
    // A missing code or bank comes without a message: the focus alone points to it.
    if (!rechazo->mensaje.isEmpty())
        Dialogos::MsgBox(rechazo->mensaje, Dialogos::Icono::Informacion, windowTitle());
    using C = CobroFacturacion::CampoRenglon;
    // The code's combo is the starting value, so its own case has nothing to assign.
    QWidget *foco = m_valor;
    switch (rechazo->campo) {
    case C::Valor:
        break;
    case C::ImporteML:
        foco = m_local;
        break;
    case C::Numero:
        foco = m_numero[k];
        break;
    // Only a card is refused for its card number and only a cheque for its talón, so the field
    // that gets the focus is in the visible group.
    case C::Tarjeta:
        foco = m_tarjeta;
        break;
    case C::Talon:
        foco = m_talon;
        break;
    case C::Banco:
        foco = m_banco[k];
        break;
    }
    RutinasGenerales::DoyFoco(foco);
}

bool FRMCobranzaMostrador::eventFilter(QObject *objeto, QEvent *evento)
{
    // The rate belongs to the line being edited, and the amounts below are converted with it.
    const double tasa = RenglonCobro.cotizacion;
    // These proposals run before the field handles the event, which then goes on to the base
    // class. The talón and the coupon copy their group's number each time the focus enters,
    // replacing what they held. An amount is worked out only when it is 0 or less: at rate 40, a
    // foreign 10 proposes 400 in the local field.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == m_numero[0] || objeto == m_numero[1])
            ActualizaNumeracion(static_cast<QLineEdit *>(objeto));
        else if (objeto == m_talon)
            m_talon->setText(m_numero[0]->text());
        else if (objeto == m_cupon)
            m_cupon->setText(m_numero[1]->text());
        else if (objeto == m_local && m_local->Valor() <= 0)
            m_local->setValor(RutinasGenerales::RedondeoImportes(m_extranjero->Valor() * tasa));
        // Without a rate there is no foreign amount to work out.
        else if (objeto == m_extranjero && m_extranjero->Valor() <= 0 && tasa != 0)
            m_extranjero->setValor(RutinasGenerales::RedondeoDosDecimales(m_local->Valor() / tasa));
    }
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (objeto == m_numero[0] || objeto == m_numero[1]) {
            auto *numero = static_cast<QLineEdit *>(objeto);
            // Cleared first because ActualizaNumeracion skips a field with text; this is how the
            // user asks for another number.
            numero->clear();
            ActualizaNumeracion(numero);
            // The event ends here, so the field does not go on to select the word under the
            // pointer.
            return true;
        }
        if (objeto == m_local || objeto == m_extranjero) {
            // Brings back the amount the line had when the dialog opened, since RenglonCobro does
            // not change until the line is accepted.
            static_cast<EditNumero *>(objeto)->setValor(
                objeto == m_local ? RenglonCobro.local : RenglonCobro.extranjero);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
