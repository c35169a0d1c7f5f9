/*
 * Asks for up to six gross-income jurisdictions with their regimes, and an amount to deduct,
 * before an order's withholdings are worked out. It talks to its caller through shared globals:
 * ParametrosTexto holds the jurisdictions in 0 to 5, the regimes in 6 to 11 and the deduction
 * switch in 12, and ParametrosNumero[0] returns the amount. The constructor reads those slots, so
 * they must be filled before the dialog is created. Accepting writes them back, and Encontrado
 * tells whether the user accepted.
 */
#include "FRMDeducciones.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FRMDeducciones::FRMDeducciones(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMDeducciones"));
    setWindowTitle(QStringLiteral("Retenciones"));
    const bool bolivia = DatosGenerales.PAIS.trimmed() == u"B";
    auto *marcoIIBB =
        new QGroupBox(bolivia ? QStringLiteral("IT") : QStringLiteral("Ingresos Brutos"));
    marcoIIBB->setObjectName(QStringLiteral("Frame0"));
    auto *rejilla = new QGridLayout(marcoIIBB);
    for (int columna : {0, 2}) {
        rejilla->addWidget(new QLabel(QStringLiteral("Jurisdicción")), 0, columna);
        rejilla->addWidget(new QLabel(QStringLiteral("Código")), 0, columna + 1);
    }
    for (int i = 0; i < 6; ++i) {
        auto *jurisdiccion = new ComboMultiColumna;
        jurisdiccion->setObjectName(QStringLiteral("COMJurisdiccion%1").arg(i));
        jurisdiccion->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
        jurisdiccion->setColumnasVisibles(2);
        auto *regimen = new ComboMultiColumna;
        regimen->setObjectName(QStringLiteral("COMIngresosBrutos%1").arg(i));
        regimen->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
        regimen->setColumnasVisibles(2);
        m_jurisdiccion[std::size_t(i)] = jurisdiccion;
        m_regimen[std::size_t(i)] = regimen;
        // The six pairs fill two blocks of three rows, below the headings in row 0. Index 4 lands
        // in row 1 + 4 % 3 = 2 and columns 2 and 3.
        rejilla->addWidget(jurisdiccion, 1 + i % 3, (i / 3) * 2);
        rejilla->addWidget(regimen, 1 + i % 3, (i / 3) * 2 + 1);
    }
    m_marcoDeduccion = new QGroupBox(QStringLiteral("Importe a deducir retención Constructoras"));
    m_marcoDeduccion->setObjectName(QStringLiteral("Frame1"));
    m_deducir = new EditNumero;
    m_deducir->setObjectName(QStringLiteral("TXTDeducirConst"));
    m_deducir->setFmtDecDigits(DatosGenerales.DecimalImporte);
    (new QVBoxLayout(m_marcoDeduccion))->addWidget(m_deducir);
    m_marcoDeduccion->setVisible(!bolivia);
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(marcoIIBB);
    todo->addWidget(m_marcoDeduccion);
    todo->addLayout(Botonera(aceptar, cancelar));
    connect(aceptar, &QPushButton::clicked, this, &FRMDeducciones::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &FRMDeducciones::Cancelar);
    RutinasGenerales::InicializoFormulario(this);

    QString usuario;
    const QString opciones =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("OP"), PerfilUsuario);
    // The deduction applies only to R.G. 4052/95.
    m_marcoDeduccion->setEnabled(RutinasGenerales::ParametrosTexto[12].trimmed() == u"S" &&
                                 DatosGenerales.RG2682 != u"S");
    // The order matters: the jurisdiction is set first, its regimes are then loaded, and only then
    // can the stored regime be selected. The signal is connected last, so filling the combo does
    // not load the regimes a second time.
    for (int i = 0; i < 6; ++i) {
        ComboMultiColumna *j = m_jurisdiccion[std::size_t(i)];
        RutinasDorsel::CargoComboJurisdicciones(*j, true, false, false);
        j->setValor(RutinasGenerales::ParametrosTexto[std::size_t(i)].trimmed());
        CambioJurisdiccion(i);
        m_regimen[std::size_t(i)]->setValor(
            RutinasGenerales::ParametrosTexto[std::size_t(6 + i)].trimmed());
        // Index 8 is the ninth option, Jurisdicciones in OpcionOrdenPago. An "S" locks the
        // jurisdiction but leaves its regime open to change.
        j->setEnabled(opciones.mid(8, 1) != u"S");
        connect(j, &ComboMultiColumna::currentIndexChanged, this,
                [this, i] { CambioJurisdiccion(i); });
    }
    // Set at the start so that closing the dialog by the Escape key or the window frame, which
    // does not go through Cancelar, still reads as not accepted.
    Encontrado = false;
}

// Reloads the regime list to match the jurisdiction, both during construction and on each later
// change. With nothing selected the index is -1, which also leaves the regime disabled.
void FRMDeducciones::CambioJurisdiccion(int i)
{
    ComboMultiColumna *j = m_jurisdiccion[std::size_t(i)];
    ComboMultiColumna *r = m_regimen[std::size_t(i)];
    RutinasDorsel::CargoComboRegimenesIIBB(j->Valor().trimmed(), *r);
    // The first item, "NO RETENER", withholds nothing in this order.
    r->setEnabled(j->currentIndex() > 0);
}

void FRMDeducciones::Aceptar()
{
    // All six pairs are checked before anything is written, so a refusal leaves the shared slots
    // as the caller filled them. The focus goes to the first regime missing; a blank jurisdiction
    // needs none.
    for (int i = 0; i < 6; ++i) {
        ComboMultiColumna *r = m_regimen[std::size_t(i)];
        if (!m_jurisdiccion[std::size_t(i)]->Valor().trimmed().isEmpty() &&
            r->Valor().trimmed().isEmpty()) {
            RutinasGenerales::DoyFoco(r);
            return;
        }
    }
    for (int i = 0; i < 6; ++i) {
        RutinasGenerales::ParametrosTexto[std::size_t(i)] =
            m_jurisdiccion[std::size_t(i)]->Valor().trimmed();
        RutinasGenerales::ParametrosTexto[std::size_t(6 + i)] =
            m_regimen[std::size_t(i)]->Valor().trimmed();
    }
    // An amount in a disabled box does not count and is returned as 0, which also overwrites any
    // number left in the slot by an earlier use.
    RutinasGenerales::ParametrosNumero[0] = m_marcoDeduccion->isEnabled() ? m_deducir->Valor() : 0;
    Encontrado = true;
    accept();
}

void FRMDeducciones::Cancelar()
{
    Encontrado = false;
    reject();
}
