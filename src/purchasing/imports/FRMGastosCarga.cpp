/*
 * Edits one expense concept in a modal dialog over a record held by reference. The constructor
 * copies the concept into the fields and locks those that certain concept codes fix. While the
 * user types, leaving an amount recalculates the totals, and the additional amounts can be
 * converted between currencies at the record's rate. Only Aceptar writes to the record, so any
 * other way out leaves it as it came.
 */
#include "FRMGastosCarga.h"

#include "DatosGenerales.h"
#include "DialogoImportacion.h"
#include "EditNumero.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using OrdenesImportacion::GastoOrdenImportacion;

namespace {

// Base for the dialog's field descriptions. Fields that share a marco text are meant for the same
// frame, which is how the local and foreign amounts are kept apart.
Campos::Campo campoGasto(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                         const char *marco = "", bool alLado = false)
{
    Campos::Campo c = Campos::Abierto(nombre, etiqueta, tipo, "", 0, alLado);
    c.marco = QString::fromUtf8(marco);
    return c;
}

// Wraps a label that already exists. The name is taken from the label, so etiquetaTotal must have
// set it first, and crear returns that same pointer so totalizo can go on writing to it.
Campos::Campo totalGasto(QLabel *etiqueta, const char *marco)
{
    Campos::Campo c = campoGasto("", "", Campos::Tipo::Propio, marco, true);
    c.nombre = etiqueta->objectName();
    c.crear = [etiqueta] { return etiqueta; };
    c.enCelda = true;
    return c;
}

Campos::Campo rotuloTotal(const char *nombre, const char *marco)
{
    Campos::Campo c = campoGasto(nombre, "TOTAL", Campos::Tipo::Rotulo, marco);
    return c;
}

QLabel *etiquetaTotal(const char *nombre)
{
    auto *l = new QLabel;
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

FRMGastosCarga::FRMGastosCarga(GastoOrdenImportacion &registro, QWidget *padre)
    : QDialog(padre), m_registro(registro), LBLTotalML(etiquetaTotal("LBLTotalML")),
      LBLTotalME(etiquetaTotal("LBLTotalME")),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    using Campos::Tipo;
    setObjectName(QStringLiteral("FRMGastosCarga"));
    setWindowTitle(QStringLiteral("Gastos"));
    auto *texto = new QLabel;
    texto->setObjectName(QStringLiteral("LBLTexto"));
    QFont negrita = texto->font();
    negrita.setBold(true);
    texto->setFont(negrita);
    Campos::Campo nombre = campoGasto("LBLTexto", "", Tipo::Propio);
    // The label is made beforehand because its text is set further down, once the fields are
    // built.
    nombre.crear = [texto] { return texto; };
    nombre.celdas = 3;
    Campos::Campo observaciones = campoGasto("TXTObservaciones", "&Observaciones", Tipo::Texto);
    observaciones.largo = 30;
    observaciones.celdas = 3;
    const char *local = "Moneda Local";
    const char *extranjera = "Moneda Extranjera";
    m_campos = std::make_unique<Campos::Tabla>(
        this, std::vector<Campos::Campo>{
                  std::move(nombre), campoGasto("SPNAtributo", "A&tributo", Tipo::Giro),
                  campoGasto("TXTPorcentaje", "&Porcentaje", Tipo::Numero, "", true),
                  campoGasto("TXTCalculadoML", "Ca&lculado", Tipo::Numero, local),
                  campoGasto("TXTAdicionalML", "Ad&icional", Tipo::Numero, local),
                  rotuloTotal("RTLTotalML", local), totalGasto(LBLTotalML, local),
                  campoGasto("TXTCalculadoME", "Calculado", Tipo::Numero, extranjera, true),
                  campoGasto("TXTAdicionalME", "Adicional", Tipo::Numero, extranjera),
                  rotuloTotal("RTLTotalME", extranjera), totalGasto(LBLTotalME, extranjera),
                  campoGasto("CHKDistribuible", "&Distribuible", Tipo::Casilla),
                  std::move(observaciones)});
    DialogoImportacion::Armo(*this, *m_campos, *CMDAceptar, *CMDCancelar, [this] { Aceptar(); });
    RutinasGenerales::InicializoFormulario(this);

    // Percentages take 3 decimals, local amounts the configured number and foreign amounts 2. The
    // foreign setting agrees with the 2 decimals of totalizo and the two-decimal rounding in
    // Aceptar.
    numero("TXTPorcentaje")->setFmtDecDigits(3);
    numero("TXTCalculadoML")->setFmtDecDigits(DatosGenerales.DecimalImporte);
    numero("TXTAdicionalML")->setFmtDecDigits(DatosGenerales.DecimalImporte);
    numero("TXTCalculadoME")->setFmtDecDigits(2);
    numero("TXTAdicionalME")->setFmtDecDigits(2);
    auto *atributo = m_campos->Control<QSpinBox>(QStringLiteral("SPNAtributo"));
    atributo->setMaximum(5);
    atributo->setMinimum(registro.minimoAtributo);
    RutinasGenerales::CalculadoraConClicDerecho({numero("TXTPorcentaje"), numero("TXTCalculadoML"),
                                                 numero("TXTAdicionalML"), numero("TXTCalculadoME"),
                                                 numero("TXTAdicionalME")});

    // The concept as the window hands it.
    const RutinasImportacion::GastoImportacion &g = registro.gasto;
    texto->setText(g.descripcion.trimmed());
    // The range is set above, before the value, because the value is adjusted against this spin
    // box.
    atributo->setValue(RutinasGenerales::AjustoValorSpin(*atributo, g.atributo));
    numero("TXTPorcentaje")->setValor(g.porcentaje);
    numero("TXTCalculadoML")->setValor(g.calculadoML);
    numero("TXTAdicionalML")->setValor(g.adicionalML);
    numero("TXTCalculadoME")->setValor(g.calculadoME);
    numero("TXTAdicionalME")->setValor(g.adicionalME);
    auto *distribuible = m_campos->Control<QCheckBox>(QStringLiteral("CHKDistribuible"));
    distribuible->setChecked(g.distribuible == QLatin1String("S"));
    m_campos->setValor(QStringLiteral("TXTObservaciones"), g.observaciones.trimmed());
    const QString codigo = g.item.trimmed();
    // These three concepts have a fixed percentage, base and distributable mark. Code 01 gets 100
    // percent and loses both additional amounts; 04 and 05 get 0 percent and keep the additional
    // amounts open. The values are forced here even if the record came with others.
    if (codigo == QLatin1String("01") || codigo == QLatin1String("04") ||
        codigo == QLatin1String("05")) {
        const bool fob = codigo == QLatin1String("01");
        numero("TXTPorcentaje")->setValor(fob ? 100 : 0);
        numero("TXTPorcentaje")->setEnabled(false);
        atributo->setEnabled(false);
        distribuible->setChecked(true);
        distribuible->setEnabled(false);
        numero("TXTAdicionalML")->setEnabled(!fob);
        numero("TXTAdicionalME")->setEnabled(!fob);
    }
    // Runs after the amounts are loaded, so the labels are right before the first edit.
    totalizo();

    // The foreign additional amount is left out of this list because it has its own handler below,
    // which may fill the local amount before it totals.
    for (const char *campo : {"TXTCalculadoML", "TXTAdicionalML", "TXTCalculadoME"})
        RutinasGenerales::AlDejarCampo(*numero(campo), [this] { totalizo(); });
    EditNumero *adicionalME = numero("TXTAdicionalME");
    // A foreign additional amount proposes the local one, but only where the local one is 0, so a
    // typed local amount is never replaced. A rate of 0 skips the conversion.
    RutinasGenerales::AlDejarCampo(*adicionalME, [this] {
        if (numero("TXTAdicionalML")->Valor() == 0 && m_registro.cotizacion != 0)
            numero("TXTAdicionalML")
                ->setValor(OrdenesImportacion::LocalDeExtranjera(numero("TXTAdicionalME")->Valor(),
                                                                 m_registro.cotizacion));
        totalizo();
    });
    adicionalME->installEventFilter(this);
    numero("TXTAdicionalML")->installEventFilter(this);
}

FRMGastosCarga::~FRMGastosCarga() = default;

QString FRMGastosCarga::Muestro(GastoOrdenImportacion &registro, QWidget *padre)
{
    return DialogoImportacion::Muestro<FRMGastosCarga>(registro, padre);
}

EditNumero *FRMGastosCarga::numero(const char *nombre) const
{
    return m_campos->Control<EditNumero>(QString::fromLatin1(nombre));
}

// Enter moves on from whichever control has it, so it does not accept the dialog by itself.
EfectoEnter FRMGastosCarga::AlEnter(QWidget *)
{
    return EfectoEnter::Siguiente;
}

// Shows the sums of calculated and additional amounts per currency. With 100 and 25.5 in the
// foreign fields the label gets 125.5 formatted with 2 decimals. The sums are not stored here;
// Aceptar works out the record's totals again.
void FRMGastosCarga::totalizo()
{
    const double ml = numero("TXTCalculadoML")->Valor() + numero("TXTAdicionalML")->Valor();
    const double me = numero("TXTCalculadoME")->Valor() + numero("TXTAdicionalME")->Valor();
    LBLTotalML->setText(RutinasGenerales::FormateoNumero(ml, DatosGenerales.DecimalImporte));
    LBLTotalME->setText(RutinasGenerales::FormateoNumero(me, 2));
}

bool FRMGastosCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *campo = qobject_cast<EditNumero *>(objeto);
    const bool extranjera = campo == numero("TXTAdicionalME");
    const double cotizacion = m_registro.cotizacion;
    if (campo == nullptr)
        return QDialog::eventFilter(objeto, evento);
    if (extranjera && cotizacion != 0 &&
        ((evento->type() == QEvent::FocusIn && campo->Valor() == 0) ||
         evento->type() == QEvent::MouseButtonDblClick)) {
        campo->setValor(
            OrdenesImportacion::ExtranjeraDeLocal(numero("TXTAdicionalML")->Valor(), cotizacion));
        // The double click is consumed, but a focus event must go on to the base class so the
        // field still handles gaining the focus.
        if (evento->type() == QEvent::MouseButtonDblClick)
            return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        // Upper-casing lets i and y work as well. The event is consumed, so the letter never
        // reaches the number field, and the focus moves on as if the entry were complete.
        const QString tecla = static_cast<QKeyEvent *>(evento)->text().toUpper();
        if (tecla == QLatin1String("I") || tecla == QLatin1String("Y")) {
            campo->setValor(
                OrdenesImportacion::SinRecargo(campo->Valor(), tecla.front(), !extranjera));
            totalizo();
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Checks the percentage before it touches the record: 100 passes, while 100.5 puts the focus back
// on the field and leaves the dialog open. After that every field is copied and the answer is set
// before the dialog closes.
void FRMGastosCarga::Aceptar()
{
    EditNumero *porcentaje = numero("TXTPorcentaje");
    if (porcentaje->Valor() > 100) {
        porcentaje->setFocus();
        return;
    }
    totalizo();
    RutinasImportacion::GastoImportacion &g = m_registro.gasto;
    g.atributo =
        QString::number(m_campos->Control<QSpinBox>(QStringLiteral("SPNAtributo"))->value());
    g.porcentaje = porcentaje->Valor();
    g.calculadoML = numero("TXTCalculadoML")->Valor();
    g.adicionalML = numero("TXTAdicionalML")->Valor();
    // The totals are rounded from the two parts at this point, local with RedondeoImportes and
    // foreign to two decimals, rather than read back from the labels.
    g.totalML = RutinasGenerales::RedondeoImportes(g.calculadoML + g.adicionalML);
    g.calculadoME = numero("TXTCalculadoME")->Valor();
    g.adicionalME = numero("TXTAdicionalME")->Valor();
    g.totalME = RutinasGenerales::RedondeoDosDecimales(g.calculadoME + g.adicionalME);
    g.distribuible = m_campos->Control<QCheckBox>(QStringLiteral("CHKDistribuible"))->isChecked()
                         ? QStringLiteral("S")
                         : QStringLiteral("N");
    g.observaciones = m_campos->Valor(QStringLiteral("TXTObservaciones")).toString().trimmed();
    // Muestro's callers compare the answer with this text, so it is set only once the record is
    // complete.
    CodigoConsulta = QStringLiteral("Aceptar");
    accept();
}
