/*
 * Edits one retention in a dialog whose input and output travel through the shared ParametrosTexto
 * and ParametrosNumero slots. The constructor loads the slots into the fields, and the rule of the
 * type decides, then and at each later change of type, which fields are open. Accepting checks the
 * fields, completes the two amounts with the rate and writes the slots back. The slots must be
 * filled before the dialog is constructed, because nothing reads them later.
 */
#include "FRMRetencionesCarga.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "SesionRecibo.h"
#include "TablaDeCampos.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FRMRetencionesCarga::FRMRetencionesCarga(QWidget *padre) : QDialog(padre)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(u"FRMRetencionesCarga"_s);
    setWindowTitle(u"Retenciones"_s);
    using Campos::Tipo;
    // The names double as keys: the accessors below and Oculto find the controls by these same
    // strings, so a renamed field must change in both places.
    m_campos = std::make_unique<Campos::Tabla>(
        this,
        std::vector<Campos::Campo>{
            {.nombre = u"COMTipo"_s, .etiqueta = u"&Retención"_s, .tipo = Tipo::Combo},
            {.nombre = u"COMJurisdiccion"_s, .etiqueta = u"&Jurisdicción"_s, .tipo = Tipo::Combo},
            {.nombre = u"TXTCertificado"_s, .etiqueta = u"C&ertificado"_s, .largo = 20},
            {.nombre = u"TXTCodRegimen"_s, .etiqueta = u"&Régimen"_s, .largo = 3},
            {.nombre = u"TXTImporteML"_s,
             .etiqueta = u"Importe M&L"_s,
             .tipo = Tipo::Numero,
             .mascara = u"##########0.00"_s},
            {.nombre = u"TXTImporteME"_s,
             .etiqueta = u"Importe M&E"_s,
             .tipo = Tipo::Numero,
             .mascara = u"##########0.00"_s},
        });
    m_aceptar = new QPushButton(u"&Aceptar"_s, this);
    m_aceptar->setObjectName(u"CMDAceptar"_s);
    // Push buttons in a QDialog are auto-default, so Enter in a field would otherwise press one of
    // them.
    m_aceptar->setAutoDefault(false);
    m_cancelar = new QPushButton(u"&Cancelar"_s, this);
    m_cancelar->setObjectName(u"CMDCancelar"_s);
    m_cancelar->setAutoDefault(false);
    auto *botones = FilaALaDerecha({m_aceptar, m_cancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    RutinasDorsel::CargoComboRetencionesSufridas(*COMTipo());
    // A blank country code stands for Argentina, the one case with jurisdiction and regime.
    m_argentina = DatosGenerales.PAIS.trimmed().isEmpty();
    if (m_argentina) {
        RutinasDorsel::CargoComboJurisdicciones(*COMJurisdiccion(), false, false, false);
    } else {
        m_campos->Oculto(u"COMJurisdiccion"_s);
        m_campos->Oculto(u"TXTCodRegimen"_s);
    }
    TXTImporteML()->setFmtDecDigits(DatosGenerales.DecimalImporte);
    TXTImporteME()->setFmtDecDigits(2);
    if (DatosGenerales.PAIS != QLatin1String("P"))
        m_campos->Oculto(u"TXTImporteME"_s);
    RutinasGenerales::CalculadoraConClicDerecho({TXTImporteML(), TXTImporteME()});

    const auto &texto = RutinasGenerales::ParametrosTexto;
    const auto &numero = RutinasGenerales::ParametrosNumero;
    // This slot brings the province in and takes the type's name out, so the caller has to fill it
    // again before each opening.
    m_provincia = texto[3].trimmed();
    m_cotizacion = numero[2];
    if (!texto[0].trimmed().isEmpty()) {
        // The type goes in before the jurisdiction because its rule may propose the province. With
        // type "B", province "01" and stored jurisdiction "02", the rule sets "01" and the row's
        // "02" then replaces it.
        COMTipo()->setValor(texto[0].trimmed());
        reglaDelTipo();
        // A row without a jurisdiction ("00") keeps what the type proposed.
        const QString jurisdiccion = texto[1].trimmed();
        if (m_argentina && !jurisdiccion.isEmpty() && jurisdiccion != QLatin1String("00"))
            COMJurisdiccion()->setValor(jurisdiccion);
        TXTCertificado()->setText(texto[2].trimmed());
        TXTCodRegimen()->setText(texto[5].trimmed());
        TXTImporteML()->setValor(numero[0]);
        TXTImporteME()->setValor(numero[1]);
    } else {
        reglaDelTipo();
    }
    // Set before the dialog is shown, so closing it by any way other than Aceptar reads as
    // cancelled.
    Encontrado = false;

    // Connected after the load, which calls the rule by hand; from here on, choosing "B" replaces
    // the jurisdiction with the province.
    connect(COMTipo(), &QComboBox::currentIndexChanged, this, [this] { reglaDelTipo(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    QApplication::restoreOverrideCursor();
}

// Defined here, where Campos::Tabla is complete; the header only declares it and unique_ptr needs
// the full type to delete it.
FRMRetencionesCarga::~FRMRetencionesCarga() = default;

ComboMultiColumna *FRMRetencionesCarga::COMTipo() const
{
    return m_campos->Control<ComboMultiColumna>(u"COMTipo"_s);
}
ComboMultiColumna *FRMRetencionesCarga::COMJurisdiccion() const
{
    return m_campos->Control<ComboMultiColumna>(u"COMJurisdiccion"_s);
}
EditTexto *FRMRetencionesCarga::TXTCertificado() const
{
    return m_campos->Control<EditTexto>(u"TXTCertificado"_s);
}
EditTexto *FRMRetencionesCarga::TXTCodRegimen() const
{
    return m_campos->Control<EditTexto>(u"TXTCodRegimen"_s);
}
EditNumero *FRMRetencionesCarga::TXTImporteML() const
{
    return m_campos->Control<EditNumero>(u"TXTImporteML"_s);
}
EditNumero *FRMRetencionesCarga::TXTImporteME() const
{
    return m_campos->Control<EditNumero>(u"TXTImporteME"_s);
}

void FRMRetencionesCarga::reglaDelTipo()
{
    const QString tipo = COMTipo()->Valor();
    const bool ingresosBrutos = tipo == QLatin1String("B");
    // The enabled state is also the record of the rule: Aceptar asks it whether jurisdiction and
    // regime count, so a value left in a disabled field is not used.
    COMJurisdiccion()->setEnabled(ingresosBrutos);
    TXTCodRegimen()->setEnabled(tipo == QLatin1String("G") || tipo == QLatin1String("I"));
    if (m_argentina && ingresosBrutos && !m_provincia.isEmpty())
        COMJurisdiccion()->setValor(m_provincia);
}

// The slots are written only after the checks pass; a missing value gets the focus and leaves the
// dialog open with the slots untouched.
void FRMRetencionesCarga::Aceptar()
{
    if (COMTipo()->Valor().trimmed().isEmpty()) {
        COMTipo()->setFocus();
        return;
    }
    const bool conJurisdiccion = m_argentina && COMJurisdiccion()->isEnabled();
    if (conJurisdiccion && COMJurisdiccion()->Valor().trimmed().isEmpty()) {
        COMJurisdiccion()->setFocus();
        return;
    }
    if (!m_argentina || !TXTCodRegimen()->isEnabled())
        TXTCodRegimen()->clear();
    else
        TXTCodRegimen()->setText(RetencionSufrida::Regimen(TXTCodRegimen()->text()));
    if (TXTCertificado()->text().trimmed().isEmpty()) {
        TXTCertificado()->setFocus();
        return;
    }
    auto &texto = RutinasGenerales::ParametrosTexto;
    auto &numero = RutinasGenerales::ParametrosNumero;
    texto[0] = COMTipo()->Valor();
    texto[3] = COMTipo()->Columna(COMTipo()->currentIndex(), 1);
    if (conJurisdiccion) {
        texto[1] = COMJurisdiccion()->Valor();
        texto[4] = COMJurisdiccion()->Columna(COMJurisdiccion()->currentIndex(), 1);
    } else {
        // The constructor recognises this code when the row is edited again and then selects no
        // jurisdiction from it.
        texto[1] = u"00"_s;
        texto[4].clear();
    }
    texto[2] = TXTCertificado()->text().trimmed();
    texto[5] = TXTCodRegimen()->text();
    double local = TXTImporteML()->Valor();
    double extranjero = TXTImporteME()->Valor();
    RetencionSufrida::CompletoImportes(local, extranjero, m_cotizacion);
    numero[0] = local;
    numero[1] = extranjero;
    Encontrado = true;
    accept();
}

void FRMRetencionesCarga::Cancelar()
{
    Encontrado = false;
    reject();
}

// The shared handler sees the key first and can call Cancelar; what it does not take goes on to
// QDialog.
void FRMRetencionesCarga::keyPressEvent(QKeyEvent *evento)
{
    if (!RutinasGenerales::TeclaDeCarga(this, evento, [this] { Cancelar(); }))
        QDialog::keyPressEvent(evento);
}
